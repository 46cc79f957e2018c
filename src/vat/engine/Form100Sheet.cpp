/*
 * Sets a filled VAT 100 return out on a spreadsheet model and makes the names for its sheet and
 * file. The page is written from top to bottom: titles and general information at fixed rows, then
 * five grids under their headings, then the declaration. Each grid reports the row where the next
 * heading goes, so everything below the first one moves with the heights of the grids above it.
 */
#include "vat/engine/Form100Sheet.h"

#include "core/Helpers.h"

namespace vat {

using mdlReports::SheetModel;

namespace {
namespace form100 {

// Column numbers counted from 1, named by their spreadsheet letters.
constexpr int A = 1, E = 5, F = 6, I = 9, J = 10;
const QString kTimes = QStringLiteral("Times New Roman");

// Holds references to the return and the sheet, so both must outlive it; Form100Sheet uses it as a
// temporary for a single write() call.
class Layout {
public:
    Layout(const Form100Return& form, SheetModel& s) : f_(form), s_(s) {}

    void write()
    {
        s_.range(2, A, 2, I).merge().align(3);
        s_.cell(2, A).font(kTimes, 10, true).value(QStringLiteral("Government of Karnataka"));
        s_.cell(3, 4).font(kTimes, 10, true, true).value(QStringLiteral("(Department of Commercial Taxes)"));
        s_.cell(5, 4).font(kTimes, 14.5, true, true).value(QStringLiteral("FORM VAT 100 (See Rule 38)"));
        writeToExcel(QStringLiteral("1   General Information"), A, 7, true, 14.5, false, 1, A, J);
        writeToExcel(QStringLiteral("1.1 LVO CODE                          :"), A, 8, false, 10.5, false, 1, A, E);
        writeToExcel(f_.officeAddress, F, 8, false, 10.5, false, 1, F, J);
        // The address's first line on the first address row, the rest below it.
        const qsizetype cut = f_.dealerAddress.indexOf(u'\n');
        const QString address1 = cut < 0 ? f_.dealerAddress : f_.dealerAddress.left(cut);
        // An address of "Shop 4", "Market Road" and "Mysore" on three lines gives "Shop 4" and
        // then "Market Road, Mysore". With no line break the second text is empty, but its row is
        // still written, which keeps the rows below in place.
        const QString address2 = cut < 0 ? QString() : f_.dealerAddress.mid(cut + 1).split(u'\n').join(QStringLiteral(", "));
        const std::pair<const char*, QString> general[] = {
            {"Tax Period (Month/Quarter) :", f_.returnPeriod},
            {"Type of return                       :", QStringLiteral("Original / Corrected / Revised / Final")},
            {"Date of filing return              :", f_.date},
            {"TIN No.                                 :", f_.tin},
            {"Full Name of the dealer        :", f_.dealerName},
            {"Address of the dealer            :", address1},
            {"Address of the dealer            :", address2},
            {"Tax invoices issued in the month*::", f_.billNos},
        };
        // The eight entries take rows 9 to 16, label and value sharing a row; row++ stands in the
        // second call so that both use the same number.
        int row = 9;
        for (const auto& [label, value] : general) {
            writeToExcel(QString::fromLatin1(label), A, row, false, 10, false, 1, A, E);
            writeToExcel(value, F, row++, false, 10, false, 1, F, J);
        }
        // Fixed to leave row 17 blank after the general rows; a further entry above would need
        // this moved down.
        int h = 18;
        // The order of these calls is the order on the page, because each one needs the row
        // returned by the one before.
        h = block(h, QStringLiteral("PARTICULARS OF TURNOVERS"), 10, false, 3, f_.turnover, 6, J);
        h = block(h, QStringLiteral("4.  Net Tax Payable"), 12, true, 3, f_.netTax, 3, I);
        h = block(h, QStringLiteral("Details of Local Sales /  URD Purchases and Output Tax / Purchase Tax Payable"), 12,
                  true, 3, f_.local, 6, J);
        h = block(h, QStringLiteral("Details of Interstate Sales and CST Payable"), 12, true, 2, f_.interstate, 6, J);
        h = block(h, QStringLiteral("Details of Purchases and Input Tax"), 12, true, 3, f_.purchases, 6, J);
        declaration(h);
    }

private:
    // A text into (row, col) in Times New Roman (a number when it reads as one, as typed into the cell), then its row merged from `from` to `to`,
    // aligned by the code given and centred vertically.
    void writeToExcel(const QString& text, int col, int row, bool bold, double size, bool italic, int align, int from,
                      int to)
    {
        s_.cell(row, col).font(kTimes, size, bold, italic).value(SheetValue(text));
        // A merged range shows its top left cell, so the text's column has to equal `from`; every
        // call in this class keeps to that.
        s_.range(row, from, row, to).align(align).vAlign(3).merge();
    }

    // The heading in row h, the grid from the row below it in its box; the next heading's row.
    int block(int h, const QString& heading, double size, bool bold, int align, const reports::ReportTable& grid,
              int layout, int boxRight)
    {
        writeToExcel(heading, A, h, bold, size, false, align, A, J);
        const int below = CopyGridToSheet(s_, grid, h + 1, f_.gridFont, layout);
        DrawSheetBox(s_, h + 1, A, below, boxRight);
        // Leaves one blank row under the box: if it ends at row 30, the next heading goes into row
        // 32.
        return below + 2;
    }

    void declaration(int row)
    {
        writeToExcel(QStringLiteral("DECLARATION"), A, row, false, 12, true, 3, A, J);
        const char* const lines[] = {
            "I / We Declare that the particulars furnished above are true and complete in all respects.",
            "I / We hereby declare that I am / We are aware that there are penalties for making false declarations or "
            "incomplete returns.",
            "Place:                                                                                                       "
            "Signature:",
            "Date  :                                                                                                      "
            "Name and designation / Seal:",
        };
        // The row is raised before each line, so the first one lands directly under the heading.
        for (const char* line : lines)
            writeToExcel(QString::fromLatin1(line), A, ++row, false, 10, false, 2, A, J);
    }

    const Form100Return& f_;
    SheetModel& s_;
};

}  // namespace form100
}  // namespace

QString Form100SheetName(const QDate& workingDate, const QTime& now)
{
    // The name comes to exactly 31 characters, 14 + 8 + 1 + 8, which is the longest sheet name
    // Excel accepts, so the prefix cannot grow. Dashes separate the time because a colon is not
    // allowed in a sheet name.
    return QStringLiteral("VATFORMNo.100_") + workingDate.toString(QStringLiteral("dd-MM-yy")) + u'_' +
           now.toString(QStringLiteral("HH-mm-ss"));
}

QString Form100FileName(const QDate& workingDate, const QTime& now)
{
    // The short date format is not fixed here and may hold characters that Windows refuses in a
    // file name. They become dashes, so 05/04/24 turns into 05-04-24; the time is already written
    // with dashes.
    QString date = workingDate.toString(mdlMain::ShortDateFormat());
    for (QChar& c : date)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' ||
            c == u'|' || c.isSpace())
            c = u'-';
    return QStringLiteral("VAT_FORM_No.100_") + date + u'_' + now.toString(QStringLiteral("HH-mm-ss")) +
           QStringLiteral(".xlsx");
}

SheetModel Form100Sheet(const Form100Return& form, const QString& sheetName)
{
    SheetModel s;
    s.name = sheetName;
    form100::Layout(form, s).write();
    return s;
}

}  // namespace vat
