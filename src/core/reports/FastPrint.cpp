/*
 * Keeps the fast print's printer, bottom margin and lines a page in the settings between prints,
 * and starts a text print from the boxes. The boxes stay texts until PrintGridFast reads their
 * numbers with LeadingWholeNumber, which ignores whatever follows the number.
 */
#include "core/reports/FastPrint.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/reports/TextPrint.h"
#include "platform/Registry.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace mdlReports {

namespace {
const QString kFastPrintSection = QStringLiteral("Settings");
}  // namespace

FastPrintBoxes LoadFastPrintBoxes()
{
    const QString app = AppState.gstrAppExeName;
    FastPrintBoxes b;
    b.printerName = sd::registry::GetSetting(app, kFastPrintSection, QStringLiteral("PrinterName"));
    b.bottomMargin = sd::registry::GetSetting(app, kFastPrintSection, QStringLiteral("BottomMargin"), QStringLiteral("5"));
    b.linesPerPage = sd::registry::GetSetting(app, kFastPrintSection, QStringLiteral("LinesPerPage"), QStringLiteral("59"));
    return b;
}

// The pages box is not saved, so loaded boxes come back with it empty.
void SaveFastPrintBoxes(const FastPrintBoxes& boxes)
{
    const QString app = AppState.gstrAppExeName;
    sd::registry::SaveSetting(app, kFastPrintSection, QStringLiteral("PrinterName"), boxes.printerName);
    sd::registry::SaveSetting(app, kFastPrintSection, QStringLiteral("BottomMargin"), boxes.bottomMargin);
    sd::registry::SaveSetting(app, kFastPrintSection, QStringLiteral("LinesPerPage"), boxes.linesPerPage);
}

// The value is held within a thousand million either way before the cast, since converting a
// double beyond the range of int is undefined.
int LeadingWholeNumber(const QString& text)
{
    // Anchored at the start: "abc 5" has no match and gives 0, and "1,500" stops at the comma and
    // gives 1.
    static const QRegularExpression leading(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = leading.match(text);
    if (!m.hasMatch())
        return 0;
    // Halves go to the even number, as the boxes were always read.
    return static_cast<int>(std::nearbyint(std::clamp(fig::value(m.captured(0)), -1e9, 1e9)));
}

void PrintGridFast(const reports::ReportTable& grid, const QString& subHeadings, const FastPrintBoxes& boxes)
{
    // One number serves as both ends of the page range: "4-9" gives 4 and 4, an empty box 0 and 0.
    const int page = LeadingWholeNumber(boxes.pagesToPrint);
    PrintGridText(grid, subHeadings, LeadingWholeNumber(boxes.linesPerPage), LeadingWholeNumber(boxes.bottomMargin), page, page,
                  QString(), boxes.printerName);
}

}  // namespace mdlReports
