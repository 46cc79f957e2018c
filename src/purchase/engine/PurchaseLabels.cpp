#include "purchase/engine/PurchaseLabels.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/reports/RateCode.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "platform/RawText.h"
#include "platform/TextFile.h"
#include "purchase/engine/PurchasePrint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace purchase {

namespace {
QString templatePath() { return sd::paths::resources() + QStringLiteral("/Template.ini"); }
QString printerFile() { return sd::paths::resources() + QStringLiteral("/barCodePrinter.txt"); }

// The whole template; nothing, with the user told which file and why, when it cannot be read
// (a folder of that name, say) or holds nothing to fill.
std::optional<QString> readTemplate()
{
    const QString shown = QDir::toNativeSeparators(templatePath());
    QFile f(templatePath());
    if (QFileInfo(f).isDir() || !f.open(QIODevice::ReadOnly)) {
        const QString why = QFileInfo(f).isDir() ? QStringLiteral("it is a folder") : f.errorString();
        sd::MsgBox(QStringLiteral("The label template %1 cannot be read: %2.").arg(shown, why), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return std::nullopt;
    }
    const QString text = sd::textfile::decode(f.readAll());
    if (text.trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("The label template %1 is empty. Please put the label's printer commands in it.").arg(shown),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return std::nullopt;
    }
    return text;
}

// Column text with double blanks made single, its first 30 characters, in upper case.
QString labelText(QString t)
{
    while (t.contains(QStringLiteral("  ")))
        t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t.left(30).toUpper();
}
}  // namespace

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

int LabelRows(double qty, double free, int perRow)
{
    const long long labels = static_cast<long long>(std::trunc(qty + free));
    if (perRow <= 0 || labels <= 0)
        return 0;
    return static_cast<int>(labels % perRow == 0 ? labels / perRow : labels / perRow + 1);
}

QString BuildLabels(sd::Db& db, const PurchaseVoucher& v, const QString& tmpl, int perRow, bool printAll)
{
    const voucher::ItemGrid& g = v.msg;
    const QLocale c = QLocale::c();
    const QString partyCode =
        db.scalar(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"), {v.PartyID}).toString();
    QString out;
    for (int r = 1; r <= v.lastLine(); ++r) {
        if (g.rowData(r) < 1 || (g.num(r, colMnfBatch) != 0 && !printAll))
            continue;
        const auto it = db.first(QStringLiteral("SELECT Unit, Manufacturer, Description, CommCode, ScheduleNo, Rack, "
                                                "Color, Size FROM tblItemMaster WHERE ItemID = ?"),
                                 {g.rowData(r)});
        auto item = [&it](const char* name) { return it ? it->text(QString::fromLatin1(name)) : QString(); };
        const QString price = fig::amount(g.num(r, colSRate)).trimmed();
        const QString prate = fig::amount(g.num(r, colPRate)).trimmed();
        const QList<std::pair<const char*, QString>> tags = {
            {"<COMPANYNAME>", AppState.gstrCompanyName},
            {"<BCODE>", g.text(r, colBatchCode)},
            {"<ItemName>", labelText(g.text(r, colItemName))},
            {"<ItemCode>", labelText(g.text(r, colItemCode))},
            {"<PRICE>", price},
            {"<PRICEENC>", mdlReports::GetPrateCode(price)},
            {"<PRATE>", prate},
            {"<PRATEENC>", mdlReports::GetPrateCode(prate)},
            {"<MRP>", fig::amount(g.num(r, colMRP)).trimmed()},
            {"<PKDATE>", c.toString(v.VchDate, QStringLiteral("MM/yy"))},
            {"<PKDATE2>", c.toString(v.VchDate, QStringLiteral("dd/MM/yy"))},
            {"<UNIT>", item("Unit")},
            {"<MNF>", item("Manufacturer")},
            {"<DESC>", item("Description")},
            {"<COMMCODE>", item("CommCode")},
            {"<SCHNO>", item("ScheduleNo")},
            {"<SERIALNO>", g.text(r, colSerialNos)},
            {"<RACK>", item("Rack")},
            {"<PARTY>", v.Party},
            {"<PARTYCODE>", partyCode},
            {"<STOCKDATE>", c.toString(v.StockDate, QStringLiteral("dd-MMM-yyyy"))},
            {"<SLNO>", mdlMain::NumberText(g.num(r, colSlNo))},
            {"<COLOR>", item("Color")},
            {"<SIZE>", item("Size")},
            {"<MFGDATE>", PrintedLineDate(g.text(r, colMfgDate))},
            {"<EXPIRYDATE>", PrintedLineDate(g.text(r, colExpiry))},
            {"<N>", QString::number(LabelRows(g.num(r, colQty), g.num(r, colFree), perRow))},
        };
        QString label = tmpl;
        for (const auto& [tag, value] : tags)
            label.replace(QString::fromLatin1(tag), value);
        out += label;
    }
    return out;
}

QString LabelCopyPath()
{
    return sd::paths::mapWindowsPath(QStringLiteral("C:\\SDData\\BarCode.txt"));
}

bool PrintBarCode(sd::Db& db, const PurchaseVoucher& v)
{
    const QString setting = mdlMain::AppSetting(db, QStringLiteral("BARCODELABELS"), false, QStringLiteral("4"));
    const auto perRow = LabelsPerRow(setting);
    if (!perRow) {
        sd::MsgBox(QStringLiteral("The number of labels in a row (setting BARCODELABELS) is \"") + setting +
                       QStringLiteral("\". Please set it to a whole number above 0 to print labels."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    if (!QFile::exists(templatePath())) {
        sd::MsgBox(QStringLiteral("Template File not found"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return false;
    }
    const auto tmpl = readTemplate();
    if (!tmpl)
        return false;
    const bool printAll =
        mdlMain::ParseNumber(mdlMain::AppSetting(db, QStringLiteral("BLNPrintUserBarCodes"), false, QStringLiteral("0")))
            .value_or(0) != 0;
    const QString out = BuildLabels(db, v, *tmpl, *perRow, printAll);
    const QString printer =
        QFile::exists(printerFile()) ? mdlSalesPrint::ReadWriteTextFile(printerFile(), true).trimmed() : QString();
    bool printed = false;
    if (out.trimmed().isEmpty())
        sd::MsgBox(QStringLiteral("No data is available to print"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    else
        printed = mdlSalesPrint::PrintRawText(out, printer);
    // What was sent (or nothing) is kept for the user to look at.
    const QString copy = LabelCopyPath();
    sd::paths::ensureDir(QFileInfo(copy).absolutePath());
    QFile::remove(copy);
    mdlSalesPrint::ReadWriteTextFile(copy, false, out);
    return printed;
}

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
