#include "core/reports/ExportGrid.h"

#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>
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
    t.remove(u',');
    bool ok = false;
    out = t.toDouble(&ok);
    return ok && !t.contains(u'e', Qt::CaseInsensitive) && !t.startsWith(u'+');
}

QString headerText(QTableWidget* g, int c)
{
    const QTableWidgetItem* h = g->horizontalHeaderItem(c);
    return h ? h->text().trimmed() : QString();
}

}  // namespace

QString DefaultExportPath(const QString& Title)
{
    QString name;
    for (QChar ch : Title.trimmed())
        name += (ch.isLetterOrNumber() || ch == u' ' || ch == u'-' || ch == u'_') ? ch : QChar(u'_');
    name = name.simplified();
    if (name.isEmpty())
        name = QStringLiteral("Report");
    name = name.left(80);
    const QString folder = sd::paths::ensureDir(sd::paths::home() + QStringLiteral("/Exports"));
    return folder + u'/' + name + u'_' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
           QStringLiteral(".xlsx");
}

void WriteGridWorkbook(QTableWidget* Grid, const QString& Title1, const QString& Title2, const QString& Path)
{
    if (!Grid)
        throw std::runtime_error("There is no grid to export.");
    const QByteArray file = QFile::encodeName(Path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb)
        throw std::runtime_error(QStringLiteral("The spreadsheet %1 could not be made.").arg(Path).toStdString());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    lxw_row_t row = 0;
    worksheet_write_string(ws, row++, 0, Title1.toUtf8().constData(), bold);
    if (!Title2.isEmpty())
        worksheet_write_string(ws, row++, 0, Title2.toUtf8().constData(), bold);
    ++row;  // a blank row under the titles
    QList<int> cols;
    for (int c = 0; c < Grid->columnCount(); ++c)
        if (!Grid->isColumnHidden(c) && Grid->columnWidth(c) > 0)
            cols << c;
    bool anyHeader = false;
    for (int c : cols)
        anyHeader = anyHeader || !headerText(Grid, c).isEmpty();
    if (anyHeader) {
        lxw_col_t out = 0;
        for (int c : cols)
            worksheet_write_string(ws, row, out++, headerText(Grid, c).toUtf8().constData(), bold);
        ++row;
    }
    for (int r = 0; r < Grid->rowCount(); ++r, ++row) {
        lxw_col_t out = 0;
        for (int c : cols) {
            const QTableWidgetItem* it = Grid->item(r, c);
            const QString text = it ? it->text() : QString();
            double v = 0;
            if (asNumber(text, v))
                worksheet_write_number(ws, row, out, v, nullptr);
            else if (!text.isEmpty())
                worksheet_write_string(ws, row, out, text.toUtf8().constData(), nullptr);
            ++out;
        }
    }
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw std::runtime_error(QStringLiteral("The spreadsheet %1 could not be written: %2")
                                     .arg(Path, QString::fromUtf8(lxw_strerror(err)))
                                     .toStdString());
}

void WriteTextSheet(const TextSheet& Sheet, const QString& Path)
{
    const QByteArray file = QFile::encodeName(Path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb)
        throw std::runtime_error(QStringLiteral("The spreadsheet %1 could not be made.").arg(Path).toStdString());
    const QByteArray name = Sheet.SheetName.trimmed().toUtf8();
    const bool nameOk = !name.isEmpty() && workbook_validate_sheet_name(wb, name.constData()) == LXW_NO_ERROR;
    lxw_worksheet* ws = workbook_add_worksheet(wb, nameOk ? name.constData() : nullptr);
    lxw_format* title = workbook_add_format(wb);
    format_set_bold(title);
    format_set_font_size(title, 15);
    format_set_align(title, LXW_ALIGN_CENTER);
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    int columns = static_cast<int>(Sheet.Headers.size());
    for (const QStringList& r : Sheet.Rows)
        columns = std::max(columns, static_cast<int>(r.size()));
    const lxw_row_t titleRow = static_cast<lxw_row_t>(std::max(1, Sheet.TitleRow) - 1);
    const QByteArray titleText = Sheet.Title.toUtf8();
    if (columns > 1)
        worksheet_merge_range(ws, titleRow, 0, titleRow, static_cast<lxw_col_t>(columns - 1), titleText.constData(), title);
    else
        worksheet_write_string(ws, titleRow, 0, titleText.constData(), title);
    lxw_row_t row = static_cast<lxw_row_t>(std::max(1, Sheet.HeaderRow) - 1);
    for (int c = 0; c < Sheet.Headers.size(); ++c)
        worksheet_write_string(ws, row, static_cast<lxw_col_t>(c), Sheet.Headers[c].toUtf8().constData(), bold);
    ++row;
    for (const QStringList& r : Sheet.Rows) {
        for (int c = 0; c < r.size(); ++c)
            if (!r[c].isEmpty())
                worksheet_write_string(ws, row, static_cast<lxw_col_t>(c), r[c].toUtf8().constData(), nullptr);
        ++row;
    }
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw std::runtime_error(QStringLiteral("The spreadsheet %1 could not be written: %2")
                                     .arg(Path, QString::fromUtf8(lxw_strerror(err)))
                                     .toStdString());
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

QString ExportGridToExcel(QTableWidget* Grid, const QString& Title1, const QString& Title2, const QString& SavePath)
{
    const QString path = SavePath.trimmed().isEmpty() ? DefaultExportPath(Title1) : SavePath;
    try {
        WriteGridWorkbook(Grid, Title1, Title2, path);
    } catch (const std::exception& e) {
        sd::ShowWarning(QString::fromUtf8(e.what()));
        return QString();
    }
    tellWritten(path);
    return path;
}

}  // namespace mdlReports
