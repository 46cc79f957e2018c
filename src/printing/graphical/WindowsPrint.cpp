/*
 * Renders a bill scheme, the checked objects of the tree trvPrint, from the shared
 * BillPrintRecord, into page images for the preview or onto a PagedOutput. setFormType() builds
 * the tree and its node ranges first; renderPages() then draws border, header objects and item
 * columns page by page, and the footer objects on the last page. GetVariableString() supplies the
 * texts of header and footer, cellText() those of the item cells. While a page is drawn MobjPrn
 * points at its Surface, and the item columns leave their lower end in MdblItemsBottom, from which
 * the footer's shift is worked out.
 */
#include "printing/graphical/WindowsPrint.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/print/BillPrintRecord.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"

#include <QFileInfo>
#include <QLocale>
#include <QPainter>

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <cmath>

namespace printing {

using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;

const QStringList& CopyWords()
{
    static const QStringList l = {"",           "Duplicate",   "Triplicate",  "Quadruplicate", "Quintuplicate",
                                  "Sextuplicate", "Septuplicate", "Octuplicate", "Nonuplicate",  "Decuplicate"};
    return l;
}

// Copy 1 gives an empty string, copy 2 "Duplicate", and copy 12 is capped to 10 and gives
// "Decuplicate"; 0 and below give an empty string too.
QString CopyWord(int copy)
{
    if (copy < 1)
        return QString();
    return CopyWords().value(qMin(copy, 10) - 1);
}

namespace {
// Keys of the texts the renderer draws, by class.
const QSet<QString>& keySet(std::initializer_list<const char*> keys, QSet<QString>& store)
{
    // The set is filled on the first call only and later calls ignore keys, so each caller passes
    // its own static store and a fixed list.
    if (store.isEmpty())
        for (const char* k : keys)
            store.insert(QString::fromLatin1(k));
    return store;
}
bool in(const QString& key, std::initializer_list<const char*> keys)
{
    for (const char* k : keys)
        if (key == QLatin1String(k))
            return true;
    return false;
}

// drawHeaderPass() tests this set first and draws its keys as text blocks in colour 0 instead of
// the record's fore colour.
const QSet<QString>& serviceTexts()
{
    static QSet<QString> s;
    return keySet({"VchDate", "vchNo", "Warranty", "Staff", "Party", "Address", "MobileNo", "Email", "Product",
                   "SerialNo", "PartNumber", "ProductDescription", "Complaint", "DealerName", "PurchaseDate", "BillNo",
                   "AccessoriesTaken", "Damages", "ComplaintDescription", "SupplierAddress", "SupplierName",
                   "ReturnProduct", "ReturnProductSerialNo", "ReturnStatus", "FinalServiceCharge", "Advance"},
                  s);
}
// Keys drawHeaderPass() draws with the record's fore colour but without its back colour; a key
// that no branch there names falls to the last one, which uses both.
const QSet<QString>& pageTexts()
{
    static QSet<QString> s;
    return keySet({"PageNo", "PartyCreditDays", "PartyEmail", "PartyCode", "PrintCopy", "PartyName", "PhoneNo", "TaxNo",
                   "InvDate", "InvNo", "RefNo", "InvTime", "CashBill", "TaxDeclaration", "CompanyAddress", "CST No",
                   "TIN No", "CompanyName", "DrLedgerCode", "DrLedger", "ChequeDate", "VchNo", "VchTime"},
                  s);
}
// renderPages() skips an item object whose key is not listed here, and a key listed here needs its
// line in cellText() or its cells stay empty. CessPer and CessAmt are footer keys as well: as
// columns they show a line's value, in the footer the bill's.
const QSet<QString>& itemColumns()
{
    static QSet<QString> s;
    return keySet({"Regional Language", "SlNo", "Service", "CrLedgerCode", "CrLedger", "ItemName", "ScheduleNo",
                   "ItemImage", "Rack", "ItemCode", "Expiry", "BatchCode", "SerialNumber", "Description", "MRP", "UNIT",
                   "TaxPer", "PRate", "SRate", "Rate", "RateA", "RateINC", "RateDisPer", "RateDisAmt", "FreeQty", "Qty",
                   "GrossVal", "DiscAmt", "ItemDisPer", "ItemDiscAmt", "NetVal", "TaxAmt", "CessPer", "CessAmt", "Total",
                   "TotalB", "TotalC", "Amount", "iSaving"},
                  s);
}
// drawFooterPass() ends at the first checked object it does not know, so a new footer text has to
// be listed here both to be drawn and to let the objects before it in the tree be reached.
const QSet<QString>& footerB()
{
    static QSet<QString> s;
    return keySet({"GrossAmount", "ServiceTaxPer", "CessPer", "CessAmt", "ServiceTax", "ServiceAmt", "BalanceInfo",
                   "CustomerPoint", "OutstandingAmt", "SalesMan", "CashDesk", "BillAmountFormatted", "BillAmount",
                   "DisPer", "Discount", "ItemDiscount", "OtherExpense", "ITotAmount", "NetValAmt", "TaxAmount",
                   "TotalAmount", "CessOnTax", "Agent", "NetAmount", "CashDisPer", "RateDiscount", "CashDiscount",
                   "SPDisPer", "SPDiscount", "AdnlDisPer", "AdnlDiscount", "SaleAmount", "AuthorisedSignature",
                   "Footer1", "Footer2", "Footer3", "InvConditions", "Savings", "SwInfo", "Narration", "FooterLine",
                   "QtyTotal", "FreeTotal", "Free+QtyTotal", "RateTotal", "RoundOff", "RefNo", "Notes", "ChequeNo",
                   "IssuingBank", "RealisedBank", "RealisedDate", "Accounts", "TaxSplit", "AccountsDet", "MRPValue",
                   "TaxableTotal", "MRPTotal", "TotalCSum", "TotalBSum", "Coolie", "ServCharge", "UserName"},
                  s);
}
// The keys GetMaxFooterTop() may walk past. Inwords and the boxes are among them, which
// drawFooterPass() handles outside footerB(); a new footer text belongs in both sets so that its
// top counts.
const QSet<QString>& footerTopKeys()
{
    static QSet<QString> s;
    return keySet({"MRPValue", "TotalCSum", "TotalBSum", "MRPTotal", "ServCharge", "Coolie", "OtherExpense", "CashDesk",
                   "Inwords", "ChequeNo", "GrossAmount", "ServiceTaxPer", "CessPer", "CessAmt", "ServiceAmt",
                   "ServiceTax", "CustomerPoint", "OutstandingAmt", "SalesMan", "BillAmount", "BillAmountFormatted",
                   "DisPer", "Discount", "ItemDiscount", "ITotAmount", "NetValAmt", "TaxAmount", "TotalAmount",
                   "CessOnTax", "Agent", "NetAmount", "CashDisPer", "RateDiscount", "SPDisPer", "SPDiscount",
                   "AdnlDisPer", "AdnlDiscount", "CashDiscount", "SaleAmount", "AuthorisedSignature", "Footer1",
                   "Footer2", "Footer3", "InvConditions", "SwInfo", "Narration", "FooterLine", "Savings", "QtyTotal",
                   "FreeTotal", "Free+QtyTotal", "RateTotal", "RoundOff", "RefNo", "Notes", "IssuingBank",
                   "RealisedBank", "RealisedDate", "Accounts", "TaxSplit", "AccountsDet", "TaxableTotal", "Box1",
                   "Box2", "Box3", "Box4", "Box5", "Box6", "Box7", "Box8", "Box9", "Box10"},
                  s);
}
// "Box10" passes for the prefix "Box"; "Box11" is out of range, "Box" has no number, and "PHBox3"
// starts differently, so header and footer boxes stay apart.
bool isBox(const QString& key, const char* prefix)
{
    const QString p = QString::fromLatin1(prefix);
    if (!key.startsWith(p))
        return false;
    bool ok = false;
    const int n = key.mid(p.size()).toInt(&ok);
    return ok && n >= 1 && n <= 10;
}
// A bill value on one line: line breaks a value brings cannot add lines to a single-line object.
QString oneLine(QString v)
{
    // The pair goes first: "A\r\nB" becomes "A B", where replacing the single characters alone
    // would leave two spaces.
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    return v;
}
double val(const QString& s) { return numberIn(s); }
}  // namespace

WindowsPrint::WindowsPrint() : PrintSchemeStore(schemeFormat()) {}

// Has to run before rendering: it builds the tree and finds the node ranges, and renderPages()
// refuses to draw while the header range is 0. An empty scheme name or voucher type leaves the
// former one in place.
void WindowsPrint::setFormType(const QString& kind, const QString& PrintSchemeName, const QString& VchType)
{
    StrFormtype = kind;
    TreeRanges r{MintHeaderStart, MintHeaderEnd, MintItemStart, MintItemEnd};
    BuildObjectTree(kind, trvPrint, r);
    MintHeaderStart = r.MintHeaderStart;
    MintHeaderEnd = r.MintHeaderEnd;
    MintItemStart = r.MintItemStart;
    MintItemEnd = r.MintItemEnd;
    if (!PrintSchemeName.isEmpty())
        MstrSchemeName = PrintSchemeName;
    if (!VchType.isEmpty())
        MVchType = VchType;
}

bool WindowsPrint::isItemDetails(int node) const
{
    return trvPrint.valid(node) && trvPrint.parentKey(node) == QLatin1String("ItemDetails");
}

// Filled on first use and then read from company_. The login's name and address go in first and
// the row with the lowest CompanyID overwrites them; without a database or a row, or after a
// failed query, they remain, and KGST and CST come back empty.
QString WindowsPrint::companyField(const QString& column)
{
    if (company_.isEmpty()) {
        company_.insert(QStringLiteral("CompanyName"), AppState.gstrCompanyName);
        company_.insert(QStringLiteral("Address"), AppState.gstrCompanyAddress);
        if (db_) {
            try {
                if (auto row = db_->first(QStringLiteral("SELECT CompanyName, Address, KGST, CST FROM tblCompanyMaster "
                                                         "ORDER BY CompanyID"))) {
                    for (const char* c : {"CompanyName", "Address", "KGST", "CST"})
                        company_.insert(QString::fromLatin1(c), row->text(QString::fromLatin1(c)));
                }
            } catch (const sd::DbError&) {
                // The values of the login stand in.
            }
        }
    }
    return company_.value(column);
}

// Compares the key with the known ones and, for most, returns the caption followed by the bill's
// value; an unknown key returns its caption alone. Several keys may share one field: GrossAmount
// and AccessoriesTaken both print b.GrossAmount, so a change to what a field holds shows under all
// its keys.
QString WindowsPrint::GetVariableString(const QString& k, const QString& StrFillVariable)
{
    const QString caption = placeholders(StrFillVariable);
    const BillPrintRecordType& b = BillPrintRecord;
    auto with = [&](const QString& v) { return caption + oneLine(v); };
    auto company = [&](const char* column) {
        // A caption without <DEFAULT> is printed as typed, so a scheme can replace the company's
        // own value: "TIN: <DEFAULT>" is filled in, "TIN: 123" stays.
        if (!caption.contains(QLatin1String("<DEFAULT>")))
            return caption;
        return QString(caption).replace(QLatin1String("<DEFAULT>"), companyField(QString::fromLatin1(column)));
    };
    // The four cheque keys return the value alone; a caption set for them is not printed.
    if (k == QLatin1String("CheQ_Date"))
        return oneLine(b.ChequeDateText);
    if (k == QLatin1String("CheQ_Amount"))
        return oneLine(b.ChequeAmount);
    if (k == QLatin1String("CheQ_Inwords"))
        return oneLine(b.ChequeInwords);
    if (k == QLatin1String("CheQ_Party"))
        return oneLine(b.ChequeParty);
    if (k == QLatin1String("TIN No"))
        return company("KGST");
    if (k == QLatin1String("CST No"))
        return company("CST");
    if (k == QLatin1String("CompanyName"))
        return company("CompanyName");
    if (k == QLatin1String("CompanyAddress"))
        return company("Address");
    if (in(k, {"InvoiceHeader", "PageNo"}))
        return caption;
    if (k == QLatin1String("Agent")) return with(b.Agent);
    if (k == QLatin1String("CashDisPer")) return with(b.CashDisPer);
    if (k == QLatin1String("CashDiscount")) return with(b.CashDiscount);
    if (k == QLatin1String("RateDiscount")) return with(b.RateDiscount);
    if (k == QLatin1String("SPDisPer")) return with(b.SPDisPer);
    if (k == QLatin1String("SPDiscount")) return with(b.SPDiscount);
    if (k == QLatin1String("AdnlDisPer")) return with(b.AdnlDisPer);
    if (k == QLatin1String("AdnlDiscount")) return with(b.AdnlDiscount);
    if (k == QLatin1String("SaleAmount")) return with(b.SaleAmount);
    if (k == QLatin1String("UserName")) return with(b.UserName);
    if (in(k, {"RefNo", "Termsofdelivery", "ChequeNo", "ProductDescription"})) return with(b.TermsOfDelivery);
    if (k == QLatin1String("ServiceTaxPer")) return with(mdlMain::NumberText(b.ServiceTaxPer));
    if (k == QLatin1String("CessPer")) return with(mdlMain::NumberText(b.CessPerBill));
    if (k == QLatin1String("ServiceAmt")) return with(b.ServiceAmt);
    if (k == QLatin1String("ServiceTax")) return with(b.ServiceTax);
    if (in(k, {"CessAmt", "CessOnTax", "EstimatedDeliveryDate"})) return with(b.CessAmount);
    if (in(k, {"PartyEmail", "Email"})) return with(b.PartyEmail);
    if (k == QLatin1String("PartyCode")) return with(b.PartyCode);
    if (k == QLatin1String("PartyCreditDays")) return with(b.PartyCreditDays);
    if (k == QLatin1String("PrintCopy")) return with(MstrCopyCaption);
    if (in(k, {"PartyName", "DrLedger", "Party"})) return with(b.PartyName);
    if (in(k, {"PhoneNo", "DrLedgerCode", "MobileNo"})) return with(b.PartyPhone);
    if (k == QLatin1String("TaxNo")) return with(b.PartyTaxNo);
    // The address is a block that wraps in its own box, so its line breaks stay.
    if (in(k, {"PartyAddress", "Address"})) return caption + b.PartyAddress;
    if (k == QLatin1String("CashBill")) return with(b.CashBill);
    if (in(k, {"InvDate", "VchDate"})) return with(b.InvDate);
    if (in(k, {"ChequeDate", "AccountsDet"})) return with(b.AccountsDet);
    if (in(k, {"InvNo", "VchNo", "BarCodeInvNo", "InvNoBarCode"})) return with(b.InvNo);
    if (in(k, {"InvTime", "VchTime"})) return with(b.InvTime);
    if (k == QLatin1String("BillTime"))
        return caption + QLocale::c().toString(QTime::currentTime(), QStringLiteral("hh:mm: AP"));
    // The fields of these three lines, and TaxSplit below, skip oneLine() as the address does, so
    // their line breaks reach the drawing routine.
    if (in(k, {"OrderDetails", "Product"})) return caption + b.OrderDetails;
    if (in(k, {"DespatchDetails", "Notes", "SerialNo"})) return caption + b.DespatchDetails;
    if (in(k, {"DeliveryNote", "IssuingBank", "PartNumber"})) return caption + b.DeliveryNote;
    if (k == QLatin1String("BillAmountFormatted"))
        return caption + mdlMain::FormatAmountGrouped(val(b.BillAmount), AppState.gstrAmountFormat);
    if (k == QLatin1String("BillAmount")) return with(b.BillAmount);
    if (k == QLatin1String("DisPer")) return with(b.DisPer);
    if (in(k, {"Discount", "DealerName"})) return with(b.Discount);
    if (in(k, {"ItemDiscount", "PurchaseDate"})) return with(b.ItemDiscount);
    if (in(k, {"OtherExpense", "BillNo"})) return with(b.OtherExpense);
    if (in(k, {"Coolie", "Warranty"})) return with(b.Coolie);
    if (in(k, {"ServCharge", "FinalServiceCharge"})) return with(b.ServCharge);
    if (in(k, {"GrossAmount", "AccessoriesTaken"})) return with(b.GrossAmount);
    if (k == QLatin1String("NetValAmt")) return with(b.NetValAmt);
    if (k == QLatin1String("TotalCSum")) return with(b.TotalCSum);
    if (k == QLatin1String("TotalBSum")) return QString();
    if (in(k, {"TaxableTotal", "ReturnStatus"})) return with(b.TaxableTotal);
    if (k == QLatin1String("TaxAmount")) return with(b.TaxAmount);
    if (in(k, {"NetAmount", "TotalAmount"})) return with(b.NetAmount);
    if (k == QLatin1String("Inwords")) return with(b.Inwords);
    if (in(k, {"SalesMan", "Staff"})) return with(b.SalesMan);
    if (in(k, {"BalanceInfo", "Balance"})) return with(b.BalanceInfo);
    if (k == QLatin1String("OutstandingAmt")) return with(b.OutstandingAmt);
    if (k == QLatin1String("CustomerPoint")) return with(b.CustomerPoint);
    if (k == QLatin1String("SwInfo")) return QStringLiteral("Software by StoreDesk, storedesk.example");
    if (k == QLatin1String("Narration")) return with(b.Narration);
    if (k == QLatin1String("Savings")) return with(b.Savings);
    if (k == QLatin1String("RoundOff")) return with(b.RoundOff);
    if (in(k, {"QtyTotal", "RealisedDate"})) return oneLine(b.QtyTotal);
    if (k == QLatin1String("ComplaintDescription")) return with(b.QtyTotal);
    if (k == QLatin1String("FreeTotal")) return oneLine(b.FreeTotal);
    if (k == QLatin1String("ReturnProduct")) return with(b.FreeTotal);
    if (k == QLatin1String("Free+QtyTotal")) return mdlMain::NumberText(val(b.QtyTotal) + val(b.FreeTotal));
    if (in(k, {"RateTotal", "RealisedBank"})) return oneLine(b.RateTotal);
    if (k == QLatin1String("ReturnProductSerialNo")) return with(b.RateTotal);
    if (k == QLatin1String("Accounts")) return with(b.Accounts);
    if (in(k, {"CashDesk", "Advance"})) return with(b.CashDesk);
    if (k == QLatin1String("TaxSplit")) return caption + b.TaxSplit;
    if (k == QLatin1String("MRPTotal")) return with(b.MRPTotal);
    if (k == QLatin1String("MRPValue")) return with(b.MRPValue);
    if (k == QLatin1String("Complaint")) return with(b.RefNo);
    if (k == QLatin1String("Damages")) return with(b.GrAmtInc);
    if (k == QLatin1String("SupplierName")) return with(b.AccountsDet1);
    if (k == QLatin1String("SupplierAddress")) return with(b.AccountsDet2);
    if (k == QLatin1String("RepeatJob")) return with(b.NonTaxableTotal);
    return caption;
}

QString WindowsPrint::placeholders(QString text)
{
    // The company's tax numbers, wherever a caption names them.
    if (text.contains(QLatin1String("<TINNo>")))
        text.replace(QLatin1String("<TINNo>"), companyField(QStringLiteral("KGST")));
    if (text.contains(QLatin1String("<CSTNo>")))
        text.replace(QLatin1String("<CSTNo>"), companyField(QStringLiteral("CST")));
    return text;
}

// n counts lines from 1, the record's lists from 0. A line past a list's end gives an empty
// string, because QStringList::value() does not fail on a bad index, and FillItemDetails() counts
// on that when it looks beyond the last line.
QString WindowsPrint::cellText(const QString& k, int n) const
{
    const BillPrintRecordType& b = BillPrintRecord;
    auto at = [n](const QStringList& l) { return oneLine(l.value(n - 1)); };
    if (k == QLatin1String("Regional Language")) return at(b.RegionalName);
    if (k == QLatin1String("SlNo")) return at(b.SlNo);
    if (k == QLatin1String("ItemImage")) return at(b.ItemImage);
    if (in(k, {"ItemName", "CrLedger", "Service"})) return at(b.ItemName);
    if (k == QLatin1String("ScheduleNo")) return at(b.ScheduleNo);
    if (in(k, {"ItemCode", "CrLedgerCode"})) return at(b.ItemCode);
    if (k == QLatin1String("Rack")) return at(b.Rack);
    if (k == QLatin1String("Expiry")) return at(b.Expiry);
    if (k == QLatin1String("BatchCode")) return at(b.BatchCode);
    if (k == QLatin1String("SerialNumber")) return at(b.SerialNumber);
    if (k == QLatin1String("Description")) return at(b.Description);
    if (k == QLatin1String("MRP")) return at(b.MRP);
    if (k == QLatin1String("UNIT")) return at(b.Unit);
    if (k == QLatin1String("TaxPer")) return at(b.TaxPer);
    if (k == QLatin1String("PRate")) return at(b.PRate);
    if (k == QLatin1String("SRate")) return at(b.SRate);
    if (k == QLatin1String("Rate")) return at(b.Rate);
    if (k == QLatin1String("RateA")) return at(b.RateA);
    if (k == QLatin1String("RateINC")) return at(b.RateInc);
    if (k == QLatin1String("Qty")) return at(b.Qty);
    if (k == QLatin1String("FreeQty")) return at(b.FreeQty);
    if (k == QLatin1String("GrossVal")) return at(b.GrossVal);
    if (k == QLatin1String("RateDisPer")) return at(b.RateDisPer);
    if (k == QLatin1String("RateDisAmt")) return at(b.RateDisAmt);
    if (k == QLatin1String("DiscAmt")) return at(b.DiscAmt);
    if (k == QLatin1String("ItemDisPer")) return at(b.ItemDisPer);
    if (k == QLatin1String("ItemDiscAmt")) return at(b.ItemDiscAmt);
    if (k == QLatin1String("NetVal")) return at(b.NetVal);
    if (k == QLatin1String("TaxAmt")) return at(b.TaxAmt);
    if (in(k, {"Total", "Amount"})) return at(b.Total);
    if (k == QLatin1String("CessPer")) return at(b.CessPer);
    if (k == QLatin1String("CessAmt")) return at(b.CessAmt);
    if (k == QLatin1String("TotalC")) return at(b.TotalC);
    if (k == QLatin1String("iSaving")) return at(b.Saving);
    if (k == QLatin1String("TotalB")) {
        // A total of 90 and a discount of 10 give 100; a sum of 0 leaves the cell empty, so that
        // FillItemDetails() still sees a blank line as blank.
        const double sum = val(b.Total.value(n - 1)) + val(b.DiscAmt.value(n - 1));
        return sum == 0 ? QString() : mdlMain::FormatNumber(sum, AppState.gstrAmountFormat);
    }
    return QString();
}

// An id is stored after its first lookup even when no picture was found, so the null image answers
// later calls without another query.
QImage WindowsPrint::itemPicture(qint64 id)
{
    if (pictures_.contains(id))
        return pictures_.value(id);
    QImage img;
    if (db_) {
        try {
            const QVariant v =
                db_->scalar(QStringLiteral("SELECT Picture FROM tblImageData WHERE TemplateID = ?"), {id});
            if (!v.isNull())
                img.loadFromData(v.toByteArray());
        } catch (const sd::DbError&) {
            // No picture table or row: the cell stays without a picture.
        }
    }
    pictures_.insert(id, img);
    return img;
}

int WindowsPrint::FillItemDetails(const QString& ItemKey, const QStringList& SplitVar, qint64 Mycolor, int page)
{
    const int perPage = int(numberIn(settings.txtNoOfLines));
    const int lineCount = BillPrintRecord.LineCount;
    int pages = 1;
    // Rounded up: 25 lines at 10 a page give (25 + 9) / 10 = 3 pages; no lines give 0, which
    // renderPages() raises to 1. With variable lines the count stays 1.
    if (!MblnVariableLines)
        pages = perPage <= 0 ? 1 : (lineCount + perPage - 1) / perPage;
    if (SplitVar.size() <= 1)
        return pages;
    const PrintObjectRecord r(PrintObjectRecord::compose(SplitVar));
    const double itemTop = numberIn(settings.txtItemTop), itemHeight = numberIn(settings.txtItemHeight),
                 headHeight = numberIn(settings.txtItemHeadHeight), paperWidth = numberIn(settings.txtPaperWidth);
    const double left = r.num(fLeft) + MsngLeftMargin, width = r.num(fWidth), height = r.num(fHeight);
    double size = r.num(fSize);
    const bool bold = r.num(fBold) != 0;
    const int align = int(r.num(fAlign));
    const QString font = ItemKey == QLatin1String("Regional Language") ? QStringLiteral("Tahoma") : r.text(fFont);
    SetFont(font, size, bold);
    DrawText(r.text(fCaption), left + 0.04, itemTop + 0.06, width - 0.04, height, 0, 0, align, font, size, bold, false);
    double y = itemTop + headHeight + 0.1;
    // With a fixed line count the column's rule gets its full length at once, two rows more than
    // perPage: 10 lines of 0.25 make 3 inches.
    if (!MblnVariableLines)
        drawLine(left, itemTop, itemHeight * (perPage + 2), 0);
    drawLine(left, itemTop, 0, paperWidth - 0.4);
    drawLine(left, itemTop + headHeight + 0.06, 0, paperWidth - 0.4);
    const int first = MblnVariableLines ? 1 : perPage * (page - 1) + 1;
    const int last = MblnVariableLines ? qMax(100, lineCount) : perPage * page;
    const BillPrintRecordType& b = BillPrintRecord;
    clipCells_ = true;
    for (int n = first; n <= last; ++n) {
        const QString text = cellText(ItemKey, n);
        if (text.isEmpty() && MdblItemsBottom == 0)
            MdblItemsBottom = n * itemHeight + itemTop + 0.12;
        // A single line without number and text does not end the column; the number of the line
        // after it, at index n, must be missing too.
        if (b.SlNo.value(n - 1).isEmpty() && text.isEmpty() && b.SlNo.value(n).isEmpty())
            break;
        if (text.contains(QLatin1String("IMAGEID"), Qt::CaseInsensitive)) {
            // "IMAGEID57" yields the id 57: the 7 skips the marker's own length.
            const QImage pic = itemPicture(qint64(numberIn(text.mid(text.indexOf(QLatin1String("IMAGEID"), 0,
                                                                                    Qt::CaseInsensitive) + 7))));
            if (!pic.isNull())
                PaintPictureBox(left + 0.04, y, width - 0.04, height, pic);
        } else if (ItemKey.contains(QLatin1String("REGIONAL"), Qt::CaseInsensitive)) {
            DrawTextUNI(text, left + 0.04, y, width - 0.04, height, Mycolor, 0, align, font, size, bold, false);
        } else {
            DrawText(text, left + 0.04, y, width - 0.04, height, Mycolor, 0, align, font, size, bold, false);
        }
        // Index n is the following line. When that has neither quantity nor free quantity, it is
        // placed the heading's height below instead of a full row, and no separator is drawn.
        if (val(b.Qty.value(n)) + val(b.FreeQty.value(n)) == 0) {
            y += headHeight;
        } else {
            y += itemHeight;
            if (settings.chklinesbetweenItems)
                drawLine(left, y, 0, paperWidth - 0.4);
        }
        if (MblnVariableLines)
            SetFont(font, size, bold);
        if (!MblnPreview && MblnVariableLines)
            break;
    }
    clipCells_ = false;
    if (MblnVariableLines)
        drawLine(left, MdblItemsBottom, 0, paperWidth - 0.4);
    else
        drawLine(left, itemTop + itemHeight * (perPage + 2), 0, paperWidth - 0.4);
    return pages;
}

// Smallest top among the checked footer objects, and at most 5. The walk starts at the tree's end
// and stops at the first checked object outside footerTopKeys(), so it relies on the footer
// objects standing last. Tops of 4.5 and 4.8 give 4.5; tops of 7 and 8 give 5.
double WindowsPrint::GetMaxFooterTop() const
{
    double top = 5;
    for (int i = trvPrint.count(); i >= 1; --i) {
        const TreeNode& n = trvPrint.node(i);
        const PrintObjectRecord r(n.tag);
        if (!r.isObject() || !n.checked)
            continue;
        if (!footerTopKeys().contains(n.key))
            break;
        top = qMin(top, r.num(fTop));
    }
    return top;
}

void WindowsPrint::DrawBarcode(const QString& text, double left, double top, double /*width*/, double height)
{
    // Entry 5 is "5 - Code 128 Auto"; it is written into the settings and so stays chosen.
    if (settings.cboSymbology < 0)
        settings.cboSymbology = 5;
    // The namespace is needed because this method's name hides the free function.
    printing::DrawBarcode(MobjPrn, settings.cboSymbology, text, left, top, height);
}

// In inches. The left margin is already in the box, so callers must not add it again; the top is
// the record's own.
QRectF WindowsPrint::objectBox(const PrintObjectRecord& r) const
{
    return QRectF(r.num(fLeft) + MsngLeftMargin, r.num(fTop), r.num(fWidth), r.num(fHeight));
}

// Loaded once for each path, as given or, if no such file exists, as mapped by mapWindowsPath(). A
// file that cannot be read leaves a null image in the cache, so callers test isNull().
QImage WindowsPrint::logo(const QString& path)
{
    if (path.trimmed().isEmpty())
        return QImage();
    if (!logos_.contains(path)) {
        const QString file = QFileInfo::exists(path) ? path : sd::paths::mapWindowsPath(path);
        logos_.insert(path, QImage(file));
    }
    return logos_.value(path);
}

// Draws the checked objects in the header's node range, in tree order, choosing the drawing
// routine by key. False means that a box or a text of the last branch failed and the rest of the
// header was left out; renderPages() goes on to the items all the same.
bool WindowsPrint::drawHeaderPass(int p, int pages)
{
    for (int i = MintHeaderStart; i <= MintHeaderEnd && trvPrint.valid(i); ++i) {
        TreeNode& n = trvPrint.node(i);
        const PrintObjectRecord r(n.tag);
        if (!r.isObject() || !n.checked)
            continue;
        const QString& k = n.key;
        const QRectF box = objectBox(r);
        double size = r.num(fSize);
        const bool bold = r.num(fBold) != 0;
        const int align = int(r.num(fAlign));
        const qint64 fore = r.color(fForeColor), back = r.color(fBackColor);
        QString caption = r.text(fCaption);
        if (in(k, {"Border", "HSeperator", "PHSeperator", "ItemDetails", "IDSeperator1"}))
            continue;
        if (serviceTexts().contains(k)) {
            mdlWindowsPrint::DrawTextBlock(MobjPrn, GetVariableString(k, caption), box.left(), box.top(), box.width(),
                                           box.height(), 0, 0, align, r.text(fFont), size, bold, MdblZoom);
        } else if (in(k, {"CheQ_Date", "CheQ_Amount", "CheQ_Inwords", "CheQ_Party", "PartyAddress"})) {
            mdlWindowsPrint::DrawTextBlock(MobjPrn, GetVariableString(k, caption), box.left(), box.top(), box.width(),
                                           box.height(), fore, 0, align, r.text(fFont), size, bold, MdblZoom);
        } else if (k == QLatin1String("InvNoBarCode")) {
            // The caption is left out, as anything before the number would be encoded into the
            // barcode too.
            DrawBarcode(GetVariableString(k, QString()), box.left(), box.top(), box.width(), box.height());
        } else if (k == QLatin1String("LOGO") || k == QLatin1String("LOGO1")) {
            const QImage img = logo(k == QLatin1String("LOGO") ? settings.txtLogoPath : settings.txtLogoPath2);
            if (!img.isNull())
                PaintPictureBox(box.left(), box.top(), box.width(), box.height(), img);
        } else if (pageTexts().contains(k)) {
            if (k == QLatin1String("PageNo"))
                caption = QStringLiteral("Page %1 of %2").arg(p).arg(pages);
            SetFont(r.text(fFont), size, bold);
            DrawText(GetVariableString(k, caption), box.left(), box.top(), box.width(), box.height(), fore, 0, align,
                     r.text(fFont), size, bold, false);
        } else if (in(k, {"OrderDetails", "DespatchDetails", "DeliveryNote", "Termsofdelivery"})) {
            SetFont(r.text(fFont), size, bold);
            mdlWindowsPrint::DrawTextBlock(MobjPrn, GetVariableString(k, caption), box.left(), box.top(), box.width(),
                                           box.height(), fore, 0, align, r.text(fFont), size, bold, MdblZoom);
        } else if (isBox(k, "PHBox")) {
            if (!DrawBox(box.left(), box.top(), box.right(), box.height()))
                return false;
        } else {
            SetFont(r.text(fFont), size, bold);
            if (!DrawText(GetVariableString(k, caption), box.left(), box.top(), box.width(), box.height(), fore, back,
                          align, r.text(fFont), size, bold, false))
                return false;
        }
    }
    return true;
}

// Walks backwards from the tree's last node and ends at the first checked object that is no footer
// key or whose drawing fails. renderPages() sets MdblFooterShift just before, once the last page's
// columns are done.
void WindowsPrint::drawFooterPass()
{
    for (int i = trvPrint.count(); i >= 1; --i) {
        TreeNode& n = trvPrint.node(i);
        const PrintObjectRecord r(n.tag);
        if (!r.isObject() || !n.checked)
            continue;
        const QString& k = n.key;
        const QRectF box = objectBox(r);
        const double size = r.num(fSize);
        const bool bold = r.num(fBold) != 0;
        const int align = int(r.num(fAlign));
        const qint64 fore = r.color(fForeColor), back = r.color(fBackColor);
        bool ok = true;
        // Only with variable lines do these two go through DrawText() with its last argument true,
        // as the other footer texts do; with a fixed line count they are drawn as text blocks
        // straight at their record's place.
        if (in(k, {"TaxDeclarationFooter", "Inwords"})) {
            if (MblnVariableLines)
                ok = DrawText(GetVariableString(k, r.text(fCaption)), box.left(), box.top(), box.width(),
                              box.height(), fore, 0, align, r.text(fFont), size, bold, true);
            else
                mdlWindowsPrint::DrawTextBlock(MobjPrn, GetVariableString(k, r.text(fCaption)), box.left(), box.top(),
                                               box.width(), box.height(), fore, 0, align, r.text(fFont), size, bold,
                                               MdblZoom);
        } else if (footerB().contains(k)) {
            ok = DrawText(GetVariableString(k, r.text(fCaption)), box.left(), box.top(), box.width(), box.height(),
                          fore, back, align, r.text(fFont), size, bold, true);
        } else if (isBox(k, "Box")) {
            ok = DrawBox(box.left(), box.top(), box.right(), box.height());
        } else {
            return;
        }
        if (!ok)
            return;
    }
}

void WindowsPrint::cmdApply_Click() { renderPages(nullptr); }

bool WindowsPrint::renderToOutput(PagedOutput& out) { return renderPages(&out); }

// Draws the pages into PicDocument when out is null and otherwise onto out; false means that the
// header range is missing or that finish() failed. The order matters: zoom, flags and margin
// first, since the steps after them read these, then page by page, and the footer while the last
// page's surface is still alive.
bool WindowsPrint::renderPages(PagedOutput* out)
{
    if (cboZoom < 0)
        cboZoom = 2;
    MdblZoom = numberIn(ZoomList().value(cboZoom)) / 100;
    // An index past the list gives an empty string instead of a percentage; a zoom of 0 would
    // collapse the page and divide by zero in the painter's scale below.
    if (MdblZoom == 0)
        MdblZoom = 1;
    MblnToPrinter = out != nullptr;
    MblnRendering = true;
    MblnVariableLines = settings.chkVariable || numberIn(settings.txtNoOfLines) == 0;
    objResize.visible = false;
    MsngLeftMargin = numberIn(settings.txtLeftMargin);
    MdblLineThickness = numberIn(settings.txtLineThickNess);
    int pages = FillItemDetails(QString(), {}, 0, 0);
    if (pages <= 0)
        pages = 1;
    // The preview makes new page images for the count just found; an output takes its count from
    // pageCount() instead.
    if (!out)
        SetPages(pages, 1);
    else
        pages = qMax(1, pageCount());
    if (MintHeaderStart == 0 || MintHeaderEnd == 0) {
        MsgBox(QStringLiteral("Error identying vchtype. unable to proceed"), MsgButtons::Ok, MsgIcon::Critical);
        MblnRendering = false;
        MblnToPrinter = false;
        return false;
    }
    const double paperW = numberIn(settings.txtPaperWidth), paperH = numberIn(settings.txtPaperHeight);
    std::unique_ptr<QPainter> imagePainter;
    std::unique_ptr<Surface> surface;
    for (int p = 1; p <= pages; ++p) {
        QPainter* painter = nullptr;
        if (out) {
            if (p > 1 && !out->newPage())
                break;
            painter = out->painter();
        } else {
            QImage& img = PicDocument[p - 1];
            imagePainter = std::make_unique<QPainter>(&img);
            imagePainter->setRenderHint(QPainter::Antialiasing);
            imagePainter->setRenderHint(QPainter::TextAntialiasing);
            // The zoom cancels out here: 8.5 inches at 150% make an image 1224 pixels wide, and
            // 1224 / (8.5 * 1440 * 1.5) = 1/15, the same as at 100%. It takes effect through the
            // coordinates instead, which DrawTextAt(), for one, multiplies by the zoom.
            imagePainter->scale(img.width() / (MdblPageWidth * kTwipsPerInch * MdblZoom),
                                img.height() / (MdblPageHeight * kTwipsPerInch * MdblZoom));
            painter = imagePainter.get();
        }
        surface = std::make_unique<Surface>(painter, p, drawLog);
        MobjPrn = surface.get();
        if (!settings.chkHideBorder && !MblnVariableLines) {
            if (!DrawBox(MsngLeftMargin + 0.2, 0.2, paperW - 0.4, paperH - 0.4))
                break;
        }
        drawHeaderPass(p, pages);
        // FillItemDetails() sets this only while it is 0, so a value left from the page before
        // would stay.
        MdblItemsBottom = 0;
        if (MintItemStart > 0) {
            for (int i = MintItemStart; i <= MintItemEnd && trvPrint.valid(i); ++i) {
                const TreeNode& n = trvPrint.node(i);
                const PrintObjectRecord r(n.tag);
                if (!r.isObject() || !n.checked || !itemColumns().contains(n.key))
                    continue;
                FillItemDetails(n.key, r.fields(), r.color(fForeColor), p);
            }
        }
        txtPage = p;
        // The surface holds the bare painter pointer, so it goes first, and the image's painter
        // ends before the next page begins. The last page keeps both alive for the footer.
        if (p < pages) {
            surface.reset();
            MobjPrn = nullptr;
            imagePainter.reset();
        }
    }
    // Negative when the items end above the footer's place: items down to 4.12 and a footer top of
    // 4.5 give -0.38.
    MdblFooterShift = MdblItemsBottom - GetMaxFooterTop();
    // MobjPrn is null here when the output refused a further page, and then no footer is drawn.
    if (MobjPrn)
        drawFooterPass();
    MobjPrn = nullptr;
    surface.reset();
    imagePainter.reset();
    bool ok = true;
    if (out)
        ok = out->finish();
    MblnToPrinter = false;
    MblnRendering = false;
    cmdSaveEnabled = true;
    caption_ = QStringLiteral("WindowsPrint-%1(%2)").arg(MstrSchemeName, MVchType);
    return ok;
}

// A PageCount of 0 keeps the page images and only changes the current page, which is never set
// below 1.
void WindowsPrint::SetPages(int PageCount, int CurrentActivePage)
{
    if (PageCount > 0) {
        LayoutPage();
        // Pages drawn at screen resolution (96 to the inch) times the zoom.
        const double scale = 96.0 * MdblZoom;
        // A page of 8.5 by 12.5 inches at 100% gives 816 by 1200 pixels; the minimum of 1 keeps
        // the image paintable.
        QImage blank(qMax(1, int(MdblPageWidth * scale)), qMax(1, int(MdblPageHeight * scale)),
                     QImage::Format_RGB32);
        blank.fill(MblnPreview ? QColor(Qt::white) : QColor(182, 231, 252));
        // The entries share one blank image until a painter opens on a page, which then gets
        // pixels of its own.
        PicDocument = QVector<QImage>(PageCount, blank);
    }
    txtPage = qMax(1, CurrentActivePage);
}

// Works from the settings instead of MblnVariableLines, so it does not depend on renderPages()
// having set that. Sizes are in inches; landscape with variable lines matches no branch and keeps
// the size set before.
void WindowsPrint::LayoutPage()
{
    const bool landscape = settings.chkLandScape;
    const bool variable = settings.chkVariable || numberIn(settings.txtNoOfLines) == 0;
    if (landscape && !variable) {
        MdblPageWidth = 12.5;
        MdblPageHeight = 8.5;
    } else if (variable && !landscape) {
        MdblPageWidth = 8.5;
        MdblPageHeight = 25.5;
    } else if (!landscape) {
        MdblPageWidth = 8.5;
        MdblPageHeight = 12.5;
    }
}

// Writes the widths in msgResize back into the scheme: each column starts where the visible ones
// before it end, the first at 0.2, and both its own tag and its tree node get the new place.
// Widths of 500 and 2000 become 0.5 and 2 inches, with left edges at 0.2 and 0.7.
void WindowsPrint::ApplyColumnResize()
{
    if (!chkResize)
        return;
    double runningLeft = 0.2;
    for (ResizeColumn& c : msgResize) {
        PrintObjectRecord r(c.tag);
        if (r.fieldCount() <= 13)
            r = PrintObjectRecord(c.tag + c.tag);
        if (!r.isObject())
            continue;
        const QString width = mdlMain::NumberText(c.width / 1000.0, 10);
        QStringList f = r.fields();
        while (f.size() < 15)
            f << QString();
        // Padded above and cut here, so the record written back has exactly 15 fields.
        f = f.mid(0, 15);
        f[fLeft] = mdlMain::NumberText(runningLeft, 10);
        f[fWidth] = width;
        c.tag = PrintObjectRecord::compose(f);
        // indexOf() gives 0 for a key the tree lacks, as nodes count from 1.
        const int node = trvPrint.indexOf(f[fKey]);
        if (node)
            trvPrint.node(node).tag = c.tag;
        // Maps a column to its footer total, which follows the column's left edge and width. The
        // flag tells whether it takes over the alignment too: ITotAmount does under Total,
        // QtyTotal keeps its own under Qty.
        static const QHash<QString, QPair<QString, bool>> totals = {
            {"Total", {"ITotAmount", true}},      {"Qty", {"QtyTotal", false}},
            {"Rate", {"RateTotal", false}},       {"GrossVal", {"GrossAmount", false}},
            {"DiscAmt", {"Discount", true}},      {"ItemDiscAmt", {"ItemDiscount", true}},
            {"NetVal", {"NetValAmt", true}},      {"TaxAmt", {"TaxAmount", true}}};
        if (totals.contains(f[fKey])) {
            const auto& [totalKey, columnAlign] = totals.value(f[fKey]);
            const int t = trvPrint.indexOf(totalKey);
            PrintObjectRecord tr(t ? trvPrint.node(t).tag : QString());
            if (tr.isObject()) {
                QStringList tf = tr.fields().mid(0, 15);
                while (tf.size() < 15)
                    tf << QString();
                tf[fLeft] = f[fLeft];
                tf[fWidth] = width;
                if (columnAlign)
                    tf[fAlign] = f[fAlign];
                trvPrint.node(t).tag = PrintObjectRecord::compose(tf);
            }
        }
        // A hidden column adds nothing, so the next one gets the same left edge.
        if (f[fVisible] == QLatin1String("1"))
            runningLeft += numberIn(width);
    }
}

}  // namespace printing
