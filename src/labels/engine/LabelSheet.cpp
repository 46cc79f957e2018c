/*
 * Works out how many labels go across a sheet, where each one falls and what text an object shows
 * on it. The count is read from a setting's text, while the page arithmetic uses the fields of
 * LabelSheet, with positions counted from 0. The text comes from the record's lists, chosen by the
 * object's key and indexed by the same position.
 */
#include "labels/engine/LabelSheet.h"

#include "core/Settings.h"
#include "core/reports/RateCode.h"
#include "platform/Messages.h"
#include "printing/graphical/PrintObjectRecord.h"

#include <QHash>
#include <QRegularExpression>

namespace labels {

// "4 labels" and "4.5" both give 4. "-4" does not match, "0" is refused, and a number too large
// for an int fails in toInt.
std::optional<int> LabelsPerRow(const QString& setting)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*(\\d+)"));
    const auto m = lead.match(setting);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    if (!ok || n <= 0)
        return std::nullopt;
    return n;
}

std::optional<int> LabelsPerRow(sd::Db& db)
{
    const QString setting = mdlMain::AppSetting(db, QStringLiteral("BARCODELABELS"), false, QStringLiteral("4"));
    const auto perRow = LabelsPerRow(setting);
    if (!perRow)
        sd::MsgBox(QStringLiteral("The number of labels in a row (setting BARCODELABELS) is \"") + setting +
                       QStringLiteral("\". Please set it to a whole number above 0 to print labels."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    return perRow;
}

int LabelSheet::pages() const
{
    if (perRow <= 0 || rowsPerPage <= 0)
        return 1;
    // Both divisions round up: 57 positions at 4 a row are (57 + 3) / 4 = 15 rows, and at 14 rows
    // a page (15 + 13) / 14 = 2 pages. No positions still give 1 page.
    const int rows = (positions + perRow - 1) / perRow;
    return qMax(1, (rows + rowsPerPage - 1) / rowsPerPage);
}

QPointF LabelSheet::at(int position, double left, double top) const
{
    // perRow and rowsPerPage must be above 0, as they are divisors here. With 4 and 14, position
    // 61 is 61 % 56 = 5 on its page, so column 1 and row 1: 2.0625 inches across on paper 8.25
    // wide, and .75 down.
    const int onPage = position % (perRow * rowsPerPage);
    return {left + leftMargin + (onPage % perRow) * (paperWidth / perRow), top + (onPage / perRow) * labelHeight};
}

QRectF LabelSheet::cell(int position) const
{
    const QPointF origin = at(position, 0, 0);
    return {origin, QSizeF(paperWidth / perRow, labelHeight)};
}

QString LabelValue(const LabelPrintRecordType& r, const QString& key, const QString& caption, int position)
{
    if (position < 0 || position >= r.count())
        return QString();
    static const QHash<QString, QStringList LabelPrintRecordType::*> lists = {
        {"ItemCode", &LabelPrintRecordType::ItemCode},     {"BarCode", &LabelPrintRecordType::BarCode},
        {"CompanyName", &LabelPrintRecordType::CompanyName}, {"ItemName", &LabelPrintRecordType::ItemName},
        {"Rate", &LabelPrintRecordType::Rate},             {"MRP", &LabelPrintRecordType::MRP},
        {"BatchCode", &LabelPrintRecordType::BarCode},     {"PRate", &LabelPrintRecordType::PRate},
        {"PrateENC", &LabelPrintRecordType::PrateENC},     {"SerialNo", &LabelPrintRecordType::SerialNo},
        {"Mnf", &LabelPrintRecordType::Mnf},               {"ExpiryDate", &LabelPrintRecordType::ExpiryDate},
        {"MfgDate", &LabelPrintRecordType::MfgDate}};
    QString value;
    if (key == QLatin1String("BarCode")) {
        // Without batch codes a line has none: the label carries the item code a scan finds.
        value = r.BarCode.value(position).trimmed();
        if (value.isEmpty())
            value = r.ItemCode.value(position).trimmed().toUpper();
    } else if (const auto it = lists.constFind(key); it != lists.constEnd()) {
        value = (r.*(*it)).value(position);
    } else if (key == QLatin1String("SRateENC")) {
        // The rate goes through a number and back, so the code is made from its plain digits and
        // not from the text's formatting.
        value = mdlReports::GetPrateCode(printing::plainNumber(printing::numberIn(r.Rate.value(position))));
    } else {
        return caption;
    }
    // A caption that ends in a letter or digit would run into its value.
    if (!caption.isEmpty() && !value.isEmpty() && caption.back().isLetterOrNumber())
        return caption + u' ' + value;
    return caption + value;
}

}  // namespace labels
