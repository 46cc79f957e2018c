/*
 * Writes report tables and text sheets as workbooks through libxlsxwriter. Each writer makes the
 * workbook, adds one sheet, fills it and ends in closeWorkbook, where the file is really produced
 * and a failure to write shows. Formats belong to their workbook, so the pointers Formats hands
 * out are good only until that close. WriteGridWorkbook chooses cell by cell between a rule, a
 * number and a text; WriteTextSheet writes texts only.
 */
#include "core/reports/GridWorkbook.h"

#include "platform/AppPaths.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <stdexcept>
#include <xlsxwriter.h>

namespace mdlReports {

namespace {

// A cell's text as a number when the whole text is one (grouping commas allowed).
bool asNumber(const QString& text, double& out)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Commas go wherever they stand, so any grouping is read: "1,500.50" gives 1500.5 and
    // "1,50,000" gives 150000.
    t.remove(u',');
    bool ok = false;
    out = t.toDouble(&ok);
    return ok && !t.contains(u'e', Qt::CaseInsensitive) && !t.startsWith(u'+');
}

// Counts the characters after the first point, so it expects a text asNumber has accepted:
// "1,500.50" gives 2, "12" gives 0.
int decimalsOf(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(u'.');
    return point < 0 ? 0 : int(t.size() - point - 1);
}

// How a column shows its figures: as many decimals as the most its figures show, grouped when
// they are ("1,500.50" gives #,##0.00).
QString columnFormat(const reports::ReportTable& grid, int c)
{
    int decimals = 0;
    bool grouped = false;
    double v = 0;
    // Starts below the heading, so a caption like "2024" has no say. Rows the grid hides do count.
    // "1,500.5" and "20.25" together give #,##0.00: grouping from the first, two decimals from the
    // second.
    for (int r = 1; r < grid.rowCount(); ++r) {
        const QString text = grid.text(r, c);
        if (!asNumber(text, v))
            continue;
        decimals = std::max(decimals, decimalsOf(text));
        grouped = grouped || text.contains(u',');
    }
    return (grouped ? QStringLiteral("#,##0") : QStringLiteral("0")) +
           (decimals > 0 ? u'.' + QString(decimals, u'0') : QString());
}

}  // namespace

QString DefaultExportPath(const QString& Title, const QString& Extension)
{
    QString name;
    for (QChar ch : Title.trimmed())
        name += (ch.isLetterOrNumber() || ch == u' ' || ch == u'-' || ch == u'_') ? ch : QChar(u'_');
    // Trims the name and folds runs of blanks into one. "Sales/Purchase: May" has become
    // "Sales_Purchase_ May" by here.
    name = name.simplified();
    if (name.isEmpty())
        name = QStringLiteral("Report");
    name = name.left(80);
    const QString folder = sd::paths::ensureDir(sd::paths::home() + QStringLiteral("/Exports"));
    // The time goes down to the second, so later exports of the same title get files of their own.
    return folder + u'/' + name + u'_' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
           u'.' + Extension;
}

namespace {

// One format per look a cell needs, made once per workbook.
class Formats {
public:
    explicit Formats(lxw_workbook* wb) : wb_(wb) {}
    lxw_format* get(const reports::CellStyle& style, const QString& numberFormat)
    {
        // The control character parts the number format from the look, so that two different pairs
        // do not run together into one key.
        const QString key = numberFormat + u'\x1f' + styleKey(style);
        if (lxw_format* f = made_.value(key))
            return f;
        lxw_format* f = workbook_add_format(wb_);
        if (!numberFormat.isEmpty())
            format_set_num_format(f, numberFormat.toUtf8().constData());
        // What the style leaves unset is not touched, so the cell keeps the library's default for
        // it.
        if (style.bold.value_or(false))
            format_set_bold(f);
        if (style.italic.value_or(false))
            format_set_italic(f);
        if (style.underline.value_or(false))
            format_set_underline(f, LXW_UNDERLINE_SINGLE);
        if (style.fontName && !style.fontName->isEmpty())
            format_set_font_name(f, style.fontName->toUtf8().constData());
        if (style.fontSize && *style.fontSize > 0)
            format_set_font_size(f, *style.fontSize);
        if (style.foreColor) {
            const qint64 bgr = *style.foreColor;
            // The table keeps red in the lowest byte, the library wants it in the highest of
            // three: 0x0000FF, red in the table, becomes 0xFF0000.
            format_set_font_color(f, static_cast<lxw_color_t>((bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF)));
        }
        made_.insert(key, f);
        return f;
    }

private:
    static QString styleKey(const reports::CellStyle& s)
    {
        // Unset and false give the same key because they give the same format. An unset colour is
        // written as -1 to keep it apart from black, which is 0. A property that get() comes to
        // apply must be added here too, or cells that differ in it would share a format.
        return QStringLiteral("%1%2%3|%4|%5|%6")
            .arg(s.bold.value_or(false))
            .arg(s.italic.value_or(false))
            .arg(s.underline.value_or(false))
            .arg(s.fontName.value_or(QString()))
            .arg(s.fontSize.value_or(0))
            .arg(s.foreColor.value_or(-1));
    }
    lxw_workbook* wb_;
    QHash<QString, lxw_format*> made_;
};

// workbook_close assembles the file and frees the workbook whatever it returns, so neither the
// workbook nor its formats may be used afterwards.
void closeWorkbook(lxw_workbook* wb, const QString& path)
{
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw std::runtime_error(QStringLiteral("The spreadsheet %1 could not be written: %2")
                                     .arg(path, QString::fromUtf8(lxw_strerror(err)))
                                     .toStdString());
}

}  // namespace

void WriteGridWorkbook(const reports::ReportTable& Grid, const QString& Title1, const QString& Title2, const QString& Path)
{
    const QByteArray file = QFile::encodeName(Path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb)
        throw std::runtime_error(QStringLiteral("The spreadsheet %1 could not be made.").arg(Path).toStdString());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    auto title = [&](double size) {
        lxw_format* f = workbook_add_format(wb);
        format_set_bold(f);
        format_set_font_size(f, size);
        format_set_align(f, LXW_ALIGN_CENTER);
        return f;
    };
    worksheet_merge_range(ws, 0, 0, 0, 7, Title1.toUtf8().constData(), title(15));
    worksheet_merge_range(ws, 1, 0, 1, 7, Title2.toUtf8().constData(), title(11));
    Formats formats(wb);
    const QString textFormat = QStringLiteral("@");
    lxw_format* rule = workbook_add_format(wb);
    format_set_bottom(rule, LXW_BORDER_THIN);
    // The columns the grid shows, side by side: its hidden keys and working columns stay out.
    QVector<int> shown;
    for (int c = 0; c < Grid.columnCount(); ++c)
        if (!Grid.column(c).hidden && Grid.column(c).width > 0)
            shown << c;
    // From here on i is the sheet column and shown[i] the grid column. Widths, texts, styles and
    // alignment are looked up by the grid column, formatOf by i, so it must get one entry for each
    // shown column in the same order.
    QStringList formatOf;
    for (int i = 0; i < shown.size(); ++i) {
        // The library measures widths in characters: 1500 twips make a column 10 wide.
        worksheet_set_column(ws, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i), Grid.column(shown[i]).width / 150.0,
                             nullptr);
        formatOf << columnFormat(Grid, shown[i]);
    }
    // What the grid shows: a row it hides (no height) stays out, a rule is drawn as a line.
    lxw_row_t row = 3;
    for (int r = 0; r < Grid.rowCount(); ++r) {
        // The sheet row is counted apart from r, so a hidden row leaves no gap. The heading is
        // written even when its height is 0.
        if (r > 0 && Grid.row(r).height == 0)
            continue;
        for (int i = 0; i < shown.size(); ++i) {
            const int c = shown[i];
            const lxw_col_t col = static_cast<lxw_col_t>(i);
            const QString text = Grid.text(r, c);
            const reports::CellStyle& style = Grid.style(r, c);
            // A heading made of underscores stays a text. The blank cell needs the rule format, as
            // the library leaves out a blank without one.
            if (r > 0 && IsRuleText(text)) {
                worksheet_write_blank(ws, row, col, rule);
                continue;
            }
            double v = 0;
            // A figure of a column of figures (aligned right) or one with decimals (an amount, a
            // quantity, a rate) is a number the spreadsheet adds up, in the column's format; a
            // whole number elsewhere (a code, days) stays the text it is.
            const bool figures = Grid.column(c).align == u'>' || text.contains(u'.');
            // In a column aligned right, "1,500" is written as the number 1500 in the column's
            // format. In one aligned left, "0042" goes to the next branch and keeps its zeros.
            if (r > 0 && asNumber(text, v) && figures) {
                worksheet_write_number(ws, row, col, v, formats.get(style, formatOf[i]));
            } else if (asNumber(text, v)) {
                // The "@" format marks the cell as text, so the spreadsheet does not make a number
                // of it when the cell is edited.
                lxw_format* f = formats.get(style, textFormat);
                worksheet_write_string(ws, row, col, text.trimmed().toUtf8().constData(), f);
            } else {
                lxw_format* f = formats.get(style, textFormat);
                const QString trimmed = text.trimmed();
                if (trimmed.isEmpty())
                    worksheet_write_blank(ws, row, col, f);
                else
                    worksheet_write_string(ws, row, col, trimmed.toUtf8().constData(), f);
            }
        }
        ++row;
    }
    closeWorkbook(wb, Path);
}

void WriteTextSheet(const TextSheet& Sheet, const QString& Path)
{
    const QByteArray file = QFile::encodeName(Path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb)
        throw std::runtime_error(QStringLiteral("The spreadsheet %1 could not be made.").arg(Path).toStdString());
    const QByteArray name = Sheet.SheetName.trimmed().toUtf8();
    // The name is tried first because adding a sheet under a name the library refuses gives no
    // sheet at all; a null name lets the library choose.
    const bool nameOk = !name.isEmpty() && workbook_validate_sheet_name(wb, name.constData()) == LXW_NO_ERROR;
    lxw_worksheet* ws = workbook_add_worksheet(wb, nameOk ? name.constData() : nullptr);
    lxw_format* title = workbook_add_format(wb);
    format_set_bold(title);
    format_set_font_size(title, 15);
    format_set_align(title, LXW_ALIGN_CENTER);
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    // The widest row counts, not just the headers, so the title also spans rows longer than the
    // heading.
    int columns = static_cast<int>(Sheet.Headers.size());
    for (const QStringList& r : Sheet.Rows)
        columns = std::max(columns, static_cast<int>(r.size()));
    // TextSheet counts rows from 1 and the library from 0, so TitleRow 2 becomes index 1.
    const lxw_row_t titleRow = static_cast<lxw_row_t>(TextSheet::TitleRow - 1);
    const QByteArray titleText = Sheet.Title.toUtf8();
    // The library refuses to merge a single cell, so the title of a table of one column, or of
    // none, is written plainly.
    if (columns > 1)
        worksheet_merge_range(ws, titleRow, 0, titleRow, static_cast<lxw_col_t>(columns - 1), titleText.constData(), title);
    else
        worksheet_write_string(ws, titleRow, 0, titleText.constData(), title);
    lxw_row_t row = static_cast<lxw_row_t>(TextSheet::HeaderRow - 1);
    for (int c = 0; c < Sheet.Headers.size(); ++c)
        worksheet_write_string(ws, row, static_cast<lxw_col_t>(c), Sheet.Headers[c].toUtf8().constData(), bold);
    ++row;
    for (const QStringList& r : Sheet.Rows) {
        // Rows may differ in length. Empty texts are passed over but keep their place, since c
        // still counts them.
        for (int c = 0; c < r.size(); ++c)
            if (!r[c].isEmpty())
                worksheet_write_string(ws, row, static_cast<lxw_col_t>(c), r[c].toUtf8().constData(), nullptr);
        ++row;
    }
    closeWorkbook(wb, Path);
}

bool IsRuleText(QStringView text)
{
    const QStringView t = text.trimmed();
    // The size test keeps a lone "_" as a text and shuts out the empty text, for which all_of
    // would be true.
    return t.size() > 1 && std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'_'; });
}

}  // namespace mdlReports
