/*
 * Turns lines of goods into one raw text job for the label printer. A purchase, or a single batch
 * from a panel, is first reduced to LabelLine rows and LabelOptions. PrintLabels then settles the
 * labels per row and the template, has BuildLabels fill that template once per line, sends the
 * joined text and keeps a copy on disk. Copies are not made by repeating text: LabelRows works out
 * a number, and the template's N tag carries it. The functions keep no state between calls.
 */
#include "purchase/engine/PurchaseLabels.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/reports/RateCode.h"
#include "labels/engine/LabelSheet.h"
#include "labels/engine/LabelTemplates.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "platform/RawText.h"
#include "platform/TextFile.h"
#include "purchase/engine/PurchasePrint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace purchase {

namespace {
// Column text with double blanks made single, its first 30 characters, in upper case.
QString labelText(QString t)
{
    // One pass only halves a run of blanks: four become two, and the next pass makes them one.
    // Squeezing comes before the cut, so that padding does not use up the 30 characters.
    while (t.contains(QStringLiteral("  ")))
        t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t.left(30).toUpper();
}
}  // namespace

// Both quantities are added before rounding, so 1.5 and 1.5 give 3 labels, not 2. With three
// labels a row, 7 labels fill 7 / 3 = 2 rows and need one more for the remainder, hence 3.
// halfEven matters only for fractions: 3.5 counts as 4 with it and 3 without, while 2.5 gives 2
// either way.
int LabelRows(double qty, double free, int perRow, bool halfEven)
{
    // nearbyint rounds half to even in the default rounding mode.
    const long long labels = static_cast<long long>(halfEven ? std::nearbyint(qty + free) : std::trunc(qty + free));
    // Keeps a row size of zero out of the division below, and gives no rows for a zero or negative
    // quantity.
    if (perRow <= 0 || labels <= 0)
        return 0;
    return static_cast<int>(labels % perRow == 0 ? labels / perRow : labels / perRow + 1);
}

QString BuildLabels(sd::Db& db, const QVector<LabelLine>& lines, const LabelOptions& o, const QString& tmpl, int perRow)
{
    // The C locale keeps month names in English whatever the user's system language, so a stock
    // date reads like 05-Mar-2024.
    const QLocale c = QLocale::c();
    QString out;
    for (const LabelLine& l : lines) {
        if (l.itemId < 1)
            continue;
        const auto it = db.first(QStringLiteral("SELECT Unit, Manufacturer, Description, CommCode, ScheduleNo, Rack, "
                                                "Color, Size FROM tblItemMaster WHERE ItemID = ?"),
                                 {l.itemId});
        // Without knownItemsOnly, an item missing from the master still gets its block, and the
        // tags read from the master are then empty.
        if (!it && o.knownItemsOnly)
            continue;
        auto item = [&it](const char* name) { return it ? it->text(QString::fromLatin1(name)) : QString(); };
        // Each rate is formatted once, so that the encoded tag stands for exactly the text its
        // plain tag shows.
        const QString price = fig::amount(l.salesRate).trimmed();
        const QString prate = fig::amount(l.purchaseRate).trimmed();
        // A packedText that is set but empty still replaces the date and leaves both packing tags
        // blank.
        const QString packed = o.packedText ? *o.packedText : c.toString(o.date, QStringLiteral("MM/yy"));
        const QString packed2 = o.packedText ? *o.packedText : c.toString(o.date, QStringLiteral("dd/MM/yy"));
        // In the N entry, count already includes the free quantity, so LabelRows gets 0 for it;
        // passing it again would ask for too many rows.
        const QList<std::pair<const char*, QString>> tags = {
            {"<COMPANYNAME>", AppState.gstrCompanyName},
            {"<BCODE>", l.batchCode},
            {"<ItemName>", o.plainNames ? l.itemName.trimmed().toUpper() : labelText(l.itemName)},
            {"<ItemCode>", o.plainNames ? l.itemCode.trimmed().toUpper() : labelText(l.itemCode)},
            {"<PRICE>", price},
            {"<PRICEENC>", mdlReports::GetPrateCode(price)},
            {"<PRATE>", prate},
            {"<PRATEENC>", mdlReports::GetPrateCode(prate)},
            {"<MRP>", fig::amount(l.mrp).trimmed()},
            {"<PKDATE>", packed},
            {"<PKDATE2>", packed2},
            {"<UNIT>", item("Unit")},
            {"<MNF>", item("Manufacturer")},
            {"<DESC>", item("Description")},
            {"<COMMCODE>", item("CommCode")},
            {"<SCHNO>", item("ScheduleNo")},
            {"<SERIALNO>", l.serialNos},
            {"<RACK>", item("Rack")},
            {"<PARTY>", o.party},
            {"<PARTYCODE>", o.partyCode},
            {"<STOCKDATE>", c.toString(o.stockDate, QStringLiteral("dd-MMM-yyyy"))},
            {"<SLNO>", l.slNo},
            {"<COLOR>", item("Color")},
            {"<SIZE>", item("Size")},
            {"<MFGDATE>", l.mfgDate},
            {"<EXPIRYDATE>", l.expiryDate},
            {"<N>", QString::number(LabelRows(l.count, 0, perRow, o.countHalfEven))},
        };
        labels::TagValues values;
        values.reserve(tags.size());
        for (const auto& [tag, value] : tags)
            values.push_back({QString::fromLatin1(tag), value});
        // The lead goes before every block, the first one included. A line adds one block whatever
        // its count.
        out += o.blockLead + labels::FillTags(tmpl, values);
    }
    return out;
}

// Grid rows run from 1 through lastLine, both included. A row's item id is kept in its row data,
// and a row without one gives no label.
QVector<LabelLine> PurchaseLabelLines(const PurchaseVoucher& v, bool printAll)
{
    const voucher::ItemGrid& g = v.msg;
    QVector<LabelLine> out;
    for (int r = 1; r <= v.lastLine(); ++r) {
        if (g.rowData(r) < 1 || (g.num(r, colMnfBatch) != 0 && !printAll))
            continue;
        LabelLine l;
        l.itemId = g.rowData(r);
        l.slNo = mdlMain::NumberText(g.num(r, colSlNo));
        l.itemCode = g.text(r, colItemCode);
        l.itemName = g.text(r, colItemName);
        l.batchCode = g.text(r, colBatchCode);
        l.serialNos = g.text(r, colSerialNos);
        l.salesRate = g.num(r, colSRate);
        l.purchaseRate = g.num(r, colPRate);
        l.mrp = g.num(r, colMRP);
        l.mfgDate = PrintedLineDate(g.text(r, colMfgDate));
        l.expiryDate = PrintedLineDate(g.text(r, colExpiry));
        // The sum stays unrounded here; LabelRows rounds it once.
        l.count = g.num(r, colQty) + g.num(r, colFree);
        out.push_back(l);
    }
    return out;
}

// The options not set here keep their defaults: items missing from the master still print, and the
// shop's own template and label printer are used.
LabelOptions PurchaseLabelOptions(sd::Db& db, const PurchaseVoucher& v)
{
    LabelOptions o;
    o.date = v.VchDate;
    o.stockDate = v.StockDate;
    o.party = v.Party;
    o.partyCode = db.scalar(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"), {v.PartyID}).toString();
    return o;
}

// Gives the job text without printing it, from the same lines and options that PrintBarCode uses
// for the same printAll.
QString BuildLabels(sd::Db& db, const PurchaseVoucher& v, const QString& tmpl, int perRow, bool printAll)
{
    return BuildLabels(db, PurchaseLabelLines(v, printAll), PurchaseLabelOptions(db, v), tmpl, perRow);
}

QString LabelCopyPath()
{
    return labels::LabelJobPath();
}

// The checks come before any output, so an early return leaves the copy of the previous job as it
// was.
bool PrintLabels(sd::Db& db, const QVector<LabelLine>& lines, const LabelOptions& o)
{
    const auto perRow = labels::LabelsPerRow(db);
    if (!perRow)
        return false;
    // The voucher's own template wins only when its file exists; otherwise the shop's template is
    // taken without a message.
    const QString own = o.ownTemplate.isEmpty() ? QString() : sd::paths::resources() + u'/' + o.ownTemplate;
    const QString path = !own.isEmpty() && QFile::exists(own) ? own : labels::TemplatePath();
    if (!QFile::exists(path)) {
        sd::MsgBox(labels::MissingTemplateMessage(path), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return false;
    }
    const auto tmpl = labels::ReadLabelTemplate(path);
    if (!tmpl)
        return false;
    const QString out = BuildLabels(db, lines, o, *tmpl, *perRow);
    const QString printer = o.printerFile ? labels::LabelPrinterName() : QString();
    bool printed = false;
    // A job made only of blanks and line breaks counts as empty, so a template without visible
    // text sends nothing to the printer.
    if (out.trimmed().isEmpty())
        sd::MsgBox(QStringLiteral("No data is available to print"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    else
        printed = mdlSalesPrint::PrintRawText(out, printer);
    // What was sent (or nothing) is kept for the user to look at.
    const QString copy = LabelCopyPath();
    // The old copy is removed before the new text is written, so that it cannot pass for this job.
    // This also runs after a failed print, while the result still reports the failure.
    sd::paths::ensureDir(QFileInfo(copy).absolutePath());
    QFile::remove(copy);
    mdlSalesPrint::ReadWriteTextFile(copy, false, out);
    return printed;
}

// A BLNPrintUserBarCodes setting that is missing or not a number counts as 0, which leaves out the
// lines with a non-zero colMnfBatch.
bool PrintBarCode(sd::Db& db, const PurchaseVoucher& v)
{
    const bool printAll =
        mdlMain::ParseNumber(mdlMain::AppSetting(db, QStringLiteral("BLNPrintUserBarCodes"), false, QStringLiteral("0")))
            .value_or(0) != 0;
    return PrintLabels(db, PurchaseLabelLines(v, printAll), PurchaseLabelOptions(db, v));
}

// Builds a job of one line from the panel's texts. The party, serial number and stock date tags
// come out empty, because nothing sets them here. An item id below 1 yields no block, so the user
// gets the message that there is no data.
bool PrintSingleBatch(sd::Db& db, const SingleBatchLabel& b)
{
    LabelLine l;
    l.itemId = b.itemId;
    l.itemName = b.itemName;
    l.itemCode = b.itemCode;
    l.batchCode = mdlStock::GetBatchCode(b.batchText).trimmed();
    l.salesRate = fig::value(b.salesRate);
    l.purchaseRate = fig::value(b.purchaseRate);
    l.mrp = fig::value(b.mrp);
    l.mfgDate = b.mfgDate;
    l.expiryDate = b.expiryDate;
    l.count = std::trunc(fig::value(b.qty));
    LabelOptions o;
    // Set even when the panel's field is empty, so the date left unset in these options is not
    // used for the packing tags.
    o.packedText = b.packed;
    o.plainNames = true;
    const bool printed = PrintLabels(db, {l}, o);
    // An old job file of the program's own is not left to be sent again by mistake.
    QFile::remove(sd::paths::resources() + QStringLiteral("/BarCode.Txt"));
    return printed;
}

// This list is separate from the one in BuildLabels: a new tag must be added there to be filled
// and here to be shown.
QString BarCodeTagHelp()
{
    return QStringList{QStringLiteral("<COMPANYNAME>"), QStringLiteral("<BCODE>"), QStringLiteral("<ItemName>"),
                       QStringLiteral("<ItemCode>"), QStringLiteral("<PRICE>"), QStringLiteral("<PRICEENC>"),
                       QStringLiteral("<PRATE>"), QStringLiteral("<PRATEENC>"), QStringLiteral("<MRP>"),
                       QStringLiteral("<PKDATE> eg[10/11]"), QStringLiteral("<PKDATE2> eg[1/10/11] "),
                       QStringLiteral("<UNIT>"), QStringLiteral("<MNF>"), QStringLiteral("<DESC>  "),
                       QStringLiteral("<COMMCODE>"), QStringLiteral("<SCHNO>"), QStringLiteral("<COLOR>"),
                       QStringLiteral("<SIZE>"), QStringLiteral("<MFGDATE>"), QStringLiteral("<EXPIRYDATE>"),
                       QStringLiteral("PrateENC and SrateENC will be encrypted to alpahabets.Use Resources\\EncryptPrate.ini "
                                      "file for custom Prate encryptions. Default Encryption method is ") +
                           mdlReports::DefaultRateCodeTable()}
        .join(u'\n');
}

}  // namespace purchase
