/*
 * Holds the conversions and defaults that the order's saving and loading rely on. Payment mode,
 * tax mode and serial numbers each have a stored text form, and the function pairs here turn the
 * window's values into it and back. OrderSettings::Read() gathers the calculation and display
 * settings in one go, and OrderVoucher::clear() gives the blank state that Load() fills.
 */
#include "purchase/order/OrderVoucher.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Settings.h"

#include <QRegularExpression>

namespace orders {

// An empty result means the type has no rights key, and OrderSave then asks for no permission. A
// new order type therefore needs its entry here to be covered by the rights check.
QString rightsKeyOf(const QString& MVchType)
{
    if (MVchType.compare(kSalesOrder, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Sales Order");
    if (MVchType.compare(kPurchaseOrder, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Purchase Order");
    return QString();
}

QString taxModeText(int mode)
{
    switch (mode) {
    case TaxNone: return QStringLiteral("<None>");
    case TaxVAT: return QStringLiteral("VAT");
    case TaxCST: return QStringLiteral("CST");
    case TaxOnMRP: return QStringLiteral("TaxOnMRP");
    default: return QString();
    }
}

// Accepts any letter case and outer spaces. KGST is read as VAT, so such an order is stored as VAT
// when saved again. Unknown text gives -1, not TaxNone.
int taxModeOfText(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    if (t == u"TAXONMRP")
        return TaxOnMRP;
    if (t == u"VAT" || t == u"KGST")
        return TaxVAT;
    if (t == u"<NONE>")
        return TaxNone;
    if (t == u"CST")
        return TaxCST;
    return -1;
}

QString mopText(int mop)
{
    switch (mop) {
    case MopCash: return QStringLiteral("Cash");
    case MopCredit: return QStringLiteral("Credit");
    case MopCard: return QStringLiteral("Card");
    default: return QString();
    }
}

// Anything other than cash or card, an empty text included, is read as Credit.
int mopOfText(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    if (t == u"CASH")
        return MopCash;
    if (t == u"CARD")
        return MopCard;
    return MopCredit;
}

OrderSettings OrderSettings::Read()
{
    // A setting that is not a number counts as 0, so it also reads as off in the switches below.
    auto num = [](const char* key, const QString& def) {
        return mdlMain::ParseNumber(mdlMain::AppSetting(QString::fromLatin1(key), false, def)).value_or(0);
    };
    auto on = [&](const char* key, const QString& def) { return num(key, def) != 0; };
    OrderSettings s;
    s.InvoiceDiscount = on("BLNSalesItemDISCOUNT", QStringLiteral("1"));
    s.ServiceTaxPer = num("DBLSERVICETAX", QStringLiteral("10"));
    s.CessPer = num("DBLCESS", QStringLiteral("2"));
    // Only exactly 1 switches this on; a 2 gives 0 here, though on() would take it as set.
    s.CessIncl = num("BLNCessOnTaxIncl", QStringLiteral("0")) == 1 ? 1 : 0;
    s.ShowRates = on("BLNSHOWRATES", QStringLiteral("0"));
    s.FreeSales = on("BLNFREESALES", QStringLiteral("0"));
    s.EditSaleRate = on("BLNEDITSALERATE", QString());
    s.ShowFIFORates = on("BLNSHOWFIFORATES", QStringLiteral("0"));
    s.PriceList = on("BLNPRICELIST", QStringLiteral("0"));
    s.TaxOnMRP = on("BLNTAXONMRP", QStringLiteral("0"));
    s.SalesSummary = on("BLNSALESSUMMARY", QStringLiteral("0"));
    s.RoundOffBlock = num("DBLRoundOffBlock", QStringLiteral("0.5"));
    s.RoundOffMode = int(num("DBLRoundOffMode", QStringLiteral("0")));
    s.CessPerCompany = num("DBLASTPER", QString());
    return s;
}

// Leaves the voucher type, date, pick lists and chosen positions alone. PartyID starts at 100,
// which OrderSave accepts for cash but refuses for credit.
void OrderVoucher::clear()
{
    msg.clearLines();
    EditMode = false;
    VchNo.clear();
    InvID = AutoNum = 0;
    LoadedDate = QDate();
    VchNoEnabled = false;
    PartyID = 100;
    Party.clear();
    PartyAddress.clear();
    SMSSchID = 0;
    DiscPer.clear();
    DiscountAmt.clear();
    CustDiscPer = OtherExp = RoundOff = 0;
    Narration.clear();
    Terms.clear();
    ServiceTax = Cess = ServiceAmt = 0;
    OutStanding.clear();
    Receipt.clear();
    ReceiptID = 0;
    Gross = GrossTag = DiscountPerTag = ItemDiscount = TaxableAmt = NTaxableAmt = TaxAmt = AstAmt = CessOnTax = NetAmt =
        Balance = TotQty = MRPValue = 0;
    Cancelled = Processed = PartDelivered = Changed = false;
    OldLogText.clear();
}

// The amount comes from Balance, so the totals must be calculated before this is called.
QString OrderVoucher::LogSummary() const
{
    return QStringLiteral("VchNo : ") + VchNo + QStringLiteral(",Party : ") + Party + QStringLiteral(" , Date : ") +
           VchDate.toString(QStringLiteral("dd/MMM/yyyy")) + QStringLiteral(" , BillAmt : ") + fig::amount(Balance);
}

// Ends each number with æ: "A1, A2;A3" becomes "A1æA2æA3æ". Text that already contains æ is only
// trimmed, so converting twice does no harm.
QString storedSerials(const QString& cell)
{
    const QString t = cell.trimmed();
    if (t.isEmpty() || t == u"0")
        return QString();
    if (t.contains(QChar(0x00E6)))
        return t;
    QString out;
    for (const QString& n : t.split(QRegularExpression(QStringLiteral("[,:;]")), Qt::SkipEmptyParts))
        if (!n.trimmed().isEmpty())
            out += n.trimmed() + QChar(0x00E6);
    return out;
}

// Goes through storedSerials() first, so typed and stored text both work. The colon it joins with
// is a separator there, so "A1 : A2" converts back to the same numbers.
QString shownSerials(const QString& stored)
{
    QStringList numbers = storedSerials(stored).split(QChar(0x00E6), Qt::SkipEmptyParts);
    return numbers.join(QStringLiteral(" : "));
}

}  // namespace orders
