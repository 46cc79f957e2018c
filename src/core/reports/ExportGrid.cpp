/*
 * Exports grids and sheets as workbooks and tells the user how it went. A grid widget is first
 * copied into a report table, so both grid exports end in the same writer. The writers throw on
 * failure; the export functions catch that, show the reason and return an empty path, while a
 * written file is opened and its path shown.
 */
#include "core/reports/ExportGrid.h"

#include "core/AppState.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <stdexcept>
#include <xlsxwriter.h>

namespace mdlReports {

namespace {

QString headerText(QTableWidget* g, int c)
{
    const QTableWidgetItem* h = g->horizontalHeaderItem(c);
    return h ? h->text().trimmed() : QString();
}

}  // namespace

reports::ReportTable TableFromWidget(QTableWidget* Grid)
{
    reports::ReportTable t;
    if (!Grid)
        return t;
    t.setColumnCount(Grid->columnCount());
    // One row more than the widget has: row 0 stands for the headings, so widget row r lands in
    // table row r + 1.
    t.setRowCount(Grid->rowCount() + 1);
    constexpr int kTwipsPerPixel = 15;
    for (int c = 0; c < Grid->columnCount(); ++c) {
        t.setCaption(c, headerText(Grid, c));
        t.column(c).hidden = Grid->isColumnHidden(c);
        // A column 100 pixels wide becomes 1500 twips. A hidden one gets width 0 besides its flag,
        // and the workbook writer skips a column for either.
        t.column(c).width = Grid->isColumnHidden(c) ? 0 : Grid->columnWidth(c) * kTwipsPerPixel;
    }
    for (int r = 0; r < Grid->rowCount(); ++r)
        for (int c = 0; c < Grid->columnCount(); ++c) {
            const QTableWidgetItem* it = Grid->item(r, c);
            if (!it)
                continue;
            t.setText(r + 1, c, it->text());
            // Only a font set on the item itself is copied; without this test font() would hand
            // back a default font and each cell would carry a style of its own.
            if (it->data(Qt::FontRole).isValid()) {
                const QFont f = it->font();
                auto s = t.style(r + 1, c);
                s.bold = f.bold();
                s.italic = f.italic();
                s.underline = f.underline();
                s.fontName = f.family();
                // A font sized in pixels reports -1 points, so its size is left unset.
                if (f.pointSizeF() > 0)
                    s.fontSize = f.pointSizeF();
            }
            if (it->data(Qt::ForegroundRole).isValid()) {
                const QColor col = it->foreground().color();
                // Red goes into the lowest byte and blue into the third: pure red is 255, pure
                // blue 16711680. Formats::get turns the order round again for the workbook.
                t.style(r + 1, c).foreColor = qint64(col.red()) | qint64(col.green()) << 8 | qint64(col.blue()) << 16;
            }
        }
    return t;
}

void WriteGridWorkbook(QTableWidget* Grid, const QString& Title1, const QString& Title2, const QString& Path)
{
    // Throws where ExportGridToExcel shows a warning, so a caller of this one has to catch.
    if (!Grid)
        throw std::runtime_error("There is no grid to export.");
    WriteGridWorkbook(TableFromWidget(Grid), Title1, Title2, Path);
}


namespace {
void tellWritten(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (sd::OpenDocument(path))
        sd::ShowInfo(QStringLiteral("The spreadsheet is saved as ") + shown);
    else
        sd::ShowInfo(QStringLiteral("The spreadsheet is saved as ") + shown +
                     QStringLiteral(". No program to open it was found on this computer."));
}
}  // namespace

QString ExportTextSheet(const TextSheet& Sheet, const QString& SavePath)
{
    // Worked out once, because a default path carries the time: the file written, opened and
    // returned must be the same one.
    const QString path = SavePath.trimmed().isEmpty() ? DefaultExportPath(Sheet.Title) : SavePath;
    try {
        WriteTextSheet(Sheet, path);
    } catch (const std::exception& e) {
        sd::ShowWarning(QString::fromUtf8(e.what()));
        return QString();
    }
    tellWritten(path);
    return path;
}

QString ExportSheet(const SheetModel& Sheet, const QString& Path)
{
    // Path is taken as given; unlike the other exports, this one makes no default for an empty
    // path.
    try {
        Sheet.write(Path);
    } catch (const std::exception& e) {
        sd::ShowWarning(QString::fromUtf8(e.what()));
        return QString();
    }
    tellWritten(Path);
    return Path;
}

QString ExportGridToExcel(const reports::ReportTable& Grid, const QString& Title1, const QString& Title2,
                          const QString& SavePath)
{
    const QString path = SavePath.trimmed().isEmpty() ? DefaultExportPath(Title1) : SavePath;
    try {
        WriteGridWorkbook(Grid, Title1, Title2, path);
    } catch (const std::exception& e) {
        sd::ShowWarning(QString::fromUtf8(e.what()));
        return QString();
    }
    // Stands outside the try block, so that only a failure to write is reported as one.
    tellWritten(path);
    return path;
}

QString ExportGridToExcel(QTableWidget* Grid, const QString& Title1, const QString& Title2, const QString& SavePath)
{
    // Tested here because TableFromWidget answers a null grid with an unfilled table, which would
    // otherwise be exported.
    if (!Grid) {
        sd::ShowWarning(QStringLiteral("There is no grid to export."));
        return QString();
    }
    return ExportGridToExcel(TableFromWidget(Grid), Title1, Title2, SavePath);
}

}  // namespace mdlReports
