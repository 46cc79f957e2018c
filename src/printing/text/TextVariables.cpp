// The bridge of the text engine to the bill: header placeholders and item columns, fitted to
// the width their place in the template gives them.
#include "printing/text/PrintDesigner.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/print/BillPrintRecord.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "printing/graphical/PrintObjectRecord.h"

#include <QHash>
#include <QTime>
#include <cmath>

namespace printing {

namespace {

using Field = QString BillPrintRecordType::*;

// Header keys that stand for one record field unchanged.
const QHash<QString, Field>& plainFields()
{
    // Built once, on first use. The table holds pointers to members and not values, so each lookup
    // reads what BillPrintRecord contains at that moment.
    static const QHash<QString, Field> m = [] {
        QHash<QString, Field> h;
        auto add = [&h](std::initializer_list<const char*> keys, Field f) {
            // Inserting a key a second time replaces the first entry, so a key listed twice would
            // print the later field.
            for (const char* k : keys)
                h.insert(QString::fromLatin1(k), f);
        };
        using R = BillPrintRecordType;
        // Key and field names need not match: ChequeDate prints AccountsDet, and RealisedDate
        // further down prints QtyTotal. A change to how a field is filled therefore shows under
        // every key listed with it.
        add({"ChequeDate", "AccountsDet"}, &R::AccountsDet);
        add({"Agent"}, &R::Agent);
        // Lookup is case-sensitive, which is why Termsofdelivery and TermsofDelivery both have to
        // be listed.
        add({"RefNo", "Termsofdelivery", "ChequeNo", "TermsofDelivery", "RealisedBank"}, &R::TermsOfDelivery);
        add({"ServiceTax"}, &R::ServiceTax);
        add({"ServiceAmt"}, &R::ServiceAmt);
        add({"CessAmt", "CessOnTax"}, &R::CessAmount);
        add({"AccountsDet1"}, &R::AccountsDet1);
        add({"AccountsDet2"}, &R::AccountsDet2);
        add({"AccountsDet3"}, &R::AccountsDet3);
        add({"AccountsDet4"}, &R::AccountsDet4);
        add({"AccountsDet5"}, &R::AccountsDet5);
        add({"PartyName", "DrLedger", "CFPartyName"}, &R::PartyName);
        add({"PCD"}, &R::PartyCreditDays);
        add({"PartyCode", "CFPartyCode"}, &R::PartyCode);
        add({"DrLedgerCode", "PartyPhone", "CFPartyPhone"}, &R::PartyPhone);
        add({"PartyAddress", "CFPartyAddress"}, &R::PartyAddress);
        add({"PartyAddress1", "CFPartyAddress1"}, &R::PartyAddress1);
        add({"PartyAddress2", "CFPartyAddress2"}, &R::PartyAddress2);
        add({"PartyAddress3", "CFPartyAddress3"}, &R::PartyAddress3);
        add({"PartyEmail"}, &R::PartyEmail);
        add({"PartyTaxNo", "CFPartyTaxNo", "TaxNo"}, &R::PartyTaxNo);
        add({"CFPartyNotes"}, &R::PartyNotes);
        add({"CashBill", "CFCashBill"}, &R::CashBill);
        add({"InvDate", "VchDate", "CFInvDate", "CFVchDate"}, &R::InvDate);
        add({"InvNo", "VchNo", "CFInvNo", "CFVchNo"}, &R::InvNo);
        add({"InvTime", "VchTime", "CFInvTime", "CFVchTime"}, &R::InvTime);
        add({"DeliveryNoteNo"}, &R::DeliveryNote);
        add({"OrderDetails"}, &R::OrderDetails);
        add({"DespatchDetails", "Notes"}, &R::DespatchDetails);
        add({"BillAmount"}, &R::BillAmount);
        add({"SPDisPer"}, &R::SPDisPer);
        add({"SPDiscount"}, &R::SPDiscount);
        add({"AdnlDisPer"}, &R::AdnlDisPer);
        add({"AdnlDiscount"}, &R::AdnlDiscount);
        add({"DisPer"}, &R::DisPer);
        add({"CashDisPer"}, &R::CashDisPer);
        add({"RateDiscount"}, &R::RateDiscount);
        add({"CashDiscount"}, &R::CashDiscount);
        add({"Discount"}, &R::Discount);
        add({"ItemDiscount", "ItmDisc"}, &R::ItemDiscount);
        add({"OtherExpense"}, &R::OtherExpense);
        add({"GrAmtINC"}, &R::GrAmtInc);
        add({"GrAmt", "GrossAmount"}, &R::GrossAmount);
        add({"NAmt", "TxblT"}, &R::TaxableTotal);
        add({"Savings"}, &R::Savings);
        add({"TAmt", "TTa"}, &R::TaxAmount);
        add({"RoundOff"}, &R::RoundOff);
        add({"TotalAmount", "TotAmt"}, &R::NetAmount);
        add({"TotAmtC"}, &R::TotalCSum);
        add({"Inwords"}, &R::Inwords);
        add({"SalesMan"}, &R::SalesMan);
        add({"User"}, &R::UserName);
        add({"OutstandingAmt"}, &R::OutstandingAmt);
        add({"BalanceInfo"}, &R::BalanceInfo);
        add({"CustomerPoint"}, &R::CustomerPoint);
        add({"CashDesk"}, &R::CashDesk);
        add({"Accounts"}, &R::Accounts);
        add({"Coolie"}, &R::Coolie);
        add({"ServCharge"}, &R::ServCharge);
        add({"TaxSplit"}, &R::TaxSplit);
        add({"MRPTotal"}, &R::MRPTotal);
        add({"MRPValue"}, &R::MRPValue);
        add({"Narration"}, &R::Narration);
        add({"QtyTotal", "QtyTot", "RealisedDate"}, &R::QtyTotal);
        add({"FQtyTot"}, &R::FreeTotal);
        return h;
    }();
    return m;
}

// Keys of the service-outsourcing card that put the caption before their field.
const QHash<QString, Field>& captionFields()
{
    static const QHash<QString, Field> m = [] {
        using R = BillPrintRecordType;
        // The card borrows fields that carry other figures on a bill: DealerName prints Discount
        // and Damages prints GrAmtInc. Check both tables before changing what such a field holds.
        // GetVariableString searches plainFields first, so a key added to both would lose its
        // caption.
        const QList<QPair<const char*, Field>> list = {
            {"Warranty", &R::Coolie},           {"Staff", &R::SalesMan},
            {"Party", &R::PartyName},           {"Address", &R::PartyAddress},
            {"MobileNo", &R::PartyPhone},       {"Email", &R::PartyEmail},
            {"Product", &R::OrderDetails},      {"SerialNo", &R::DespatchDetails},
            {"PartNumber", &R::DeliveryNote},   {"ProductDescription", &R::TermsOfDelivery},
            {"Complaint", &R::RefNo},           {"DealerName", &R::Discount},
            {"PurchaseDate", &R::ItemDiscount}, {"BillNo", &R::OtherExpense},
            {"AccessoriesTaken", &R::GrossAmount}, {"Damages", &R::GrAmtInc},
            {"ComplaintDescription", &R::QtyTotal}, {"ReturnProduct", &R::FreeTotal},
            {"ReturnProductSerialNo", &R::RateTotal}, {"ReturnStatus", &R::TaxableTotal},
            {"FinalServiceCharge", &R::ServCharge}, {"RepeatJob", &R::NonTaxableTotal},
            {"EstimatedDeliveryDate", &R::CessAmount}, {"Balance", &R::BalanceInfo},
            {"Advance", &R::CashDesk}};
        QHash<QString, Field> h;
        for (const auto& [k, f] : list)
            h.insert(QString::fromLatin1(k), f);
        return h;
    }();
    return m;
}

// The value a text begins with, as the voucher windows write their figures.
double valueOf(const QString& text) { return numberIn(text); }

}  // namespace

// Finds the text for one header placeholder and fits it to AvailableLength. The plain fields are
// tried first, then the captioned ones, then the computed keys, and an unknown key falls back to
// the caption. StrFillVariable is that caption; the plain fields ignore it.
QString PrintDesigner::GetVariableString(const QString& StrKey, const QString& StrFillVariable, int AvailableLength,
                                         int align) const
{
    // "<InvNo>" becomes "InvNo", the form in which the tables hold their keys. Blanks inside a key
    // stay, so "TIN No" and "TINNo" are different keys here.
    QString key = StrKey;
    key.remove(u'<');
    key.remove(u'>');
    const BillPrintRecordType& r = BillPrintRecord;
    const auto& app = AppState;
    QString value;
    if (auto f = plainFields().constFind(key); f != plainFields().cend()) {
        // Applies the stored member pointer to the record to fetch the field's text.
        value = r.*(*f);
    } else if (auto c = captionFields().constFind(key); c != captionFields().cend()) {
        value = StrFillVariable + r.*(*c);
    } else if (key == QLatin1String("ServiceTaxPer")) {
        value = mdlMain::NumberText(r.ServiceTaxPer);
    } else if (key == QLatin1String("CessPer")) {
        value = mdlMain::NumberText(r.CessPerBill);
    } else if (key == QLatin1String("InvoiceHeader")) {
        // This is the voucher type set by loadPrintTemplate, so a template has to be loaded before
        // the heading can be filled.
        value = MVchType;
    } else if (key == QLatin1String("TIN No") || key == QLatin1String("TINNo")) {
        // The tree offers <TINNo>; both spellings print the company's number.
        value = sd::registry::GetSetting(app.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("KGST")).trimmed();
    } else if (key == QLatin1String("CST No") || key == QLatin1String("CSTNo")) {
        value = sd::registry::GetSetting(app.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("CST")).trimmed();
    } else if (key == QLatin1String("SwInfo")) {
        value = QStringLiteral("Software by www.storedesk.example");
    } else if (key == QLatin1String("BillTime")) {
        // This is the clock at the moment of printing, unlike InvTime, which comes from the
        // record. Hours run to 23 and the suffix is added to them: five past two in the afternoon
        // gives "14:05: PM".
        const QTime now = QTime::currentTime();
        value = StrFillVariable + now.toString(QStringLiteral("HH:mm: ")) +
                (now.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
    } else if (key == QLatin1String("BillAmountF")) {
        // The record keeps its figures as text, so the amount is turned into a number before it is
        // grouped. The key BillAmount prints the same field as it stands.
        value = mdlMain::FormatAmountGrouped(valueOf(r.BillAmount), app.gstrAmountFormat);
    } else if (key == QLatin1String("TxbNT")) {
        // Adds the non-taxable and taxable totals: "20" and "80" give 100, written in the amount
        // format.
        value = mdlMain::FormatNumber(valueOf(r.NonTaxableTotal) + valueOf(r.TaxableTotal), app.gstrAmountFormat);
    } else if (key == QLatin1String("F+QtyTot")) {
        // Billed and free quantity together, in the quantity format: 10 and 2 give 12.
        value = mdlMain::FormatNumber(valueOf(r.QtyTotal) + valueOf(r.FreeTotal), app.gstrQtyFormat);
    } else {
        value = StrFillVariable;  // PageNo and every unknown key: the caption alone
    }
    // Text with a carriage return runs over several lines, so one width cannot apply to it. It
    // goes back neither cut nor padded.
    if (value.contains(u'\r'))
        return value;
    const int shortfall = AvailableLength - int(value.size());
    // Text that fills or exceeds the width is cut on the right: "INVOICE" in 4 places gives
    // "INVO". A zero or negative width gives an empty string.
    if (shortfall <= 0)
        return value.left(qMax(0, AvailableLength));
    // 3 sets the text to the left and 4 to the right, the same codes that cellText hands out;
    // other values centre it. "AB" in 5 places becomes "AB" and three blanks for 3, or three
    // blanks and "AB" for 4.
    if (align == 3)
        return value + QString(shortfall, u' ');
    if (align == 4)
        return QString(shortfall, u' ') + value;
    const int half = int(std::nearbyint(shortfall / 2.0));  // halves to even
    return QString(half, u' ') + value + QString(half, u' ');
}

// Returns the text of one column on one bill line, not yet fitted to a width. align tells the
// caller which side to set it on, and known tells a real column that happens to be empty from a
// key that does not exist.
QString PrintDesigner::cellText(const QString& key, int line, int& align, bool& known) const
{
    const BillPrintRecordType& r = BillPrintRecord;
    const int i = line - 1;  // line 0: a blank line past the bill's end
    auto at = [i](const QStringList& list) { return i < 0 ? QString() : list.value(i); };
    known = true;
    // Right alignment is the default; the left table and S1 change it to 3. The computed columns
    // at the end keep 4.
    align = 4;
    // Columns set to the left, mostly names and codes. Several keys may share one list: ItemName,
    // CrLedger and Service all print the ItemName entries.
    static const QHash<QString, QStringList BillPrintRecordType::*> left = [] {
        using R = BillPrintRecordType;
        QHash<QString, QStringList R::*> h;
        const QList<QPair<const char*, QStringList R::*>> list = {
            {"SlNo", &R::SlNo},         {"ItemName", &R::ItemName},         {"CrLedger", &R::ItemName},
            {"Service", &R::ItemName},  {"ScheduleNo", &R::ScheduleNo},     {"ItemCode", &R::ItemCode},
            {"CrLedgerCode", &R::ItemCode}, {"Expiry", &R::Expiry},         {"BatchCode", &R::BatchCode},
            {"SerialNumber", &R::SerialNumber}, {"iRack", &R::Rack},        {"Description", &R::Description}};
        for (const auto& [k, f] : list)
            h.insert(QString::fromLatin1(k), f);
        return h;
    }();
    // Columns set to the right, so figures of different length line up at their last character. A
    // new key belongs in one table only, since the left one is searched first and would hide the
    // other.
    static const QHash<QString, QStringList BillPrintRecordType::*> right = [] {
        using R = BillPrintRecordType;
        QHash<QString, QStringList R::*> h;
        const QList<QPair<const char*, QStringList R::*>> list = {
            {"MRP", &R::MRP},           {"UNIT", &R::Unit},         {"TPer", &R::TaxPer},
            {"TaxPer", &R::TaxPer},     {"Tax", &R::TaxPer},        {"PRate", &R::PRate},
            {"SRate", &R::SRate},       {"Rate", &R::Rate},         {"ARate", &R::RateA},
            {"RateINC", &R::RateInc},   {"RDPer", &R::RateDisPer},  {"RDAmt", &R::RateDisAmt},
            {"Qty", &R::Qty},           {"Free", &R::FreeQty},      {"iSaving", &R::Saving},
            {"TotalC", &R::TotalC},     {"TotalR", &R::Gross},      {"GrossVal", &R::GrossVal},
            {"Gross", &R::GrossVal},    {"DiscAmt", &R::DiscAmt},   {"Disc", &R::DiscAmt},
            {"IDisP", &R::ItemDisPer},  {"IDisAmt", &R::ItemDiscAmt}, {"IDisc", &R::ItemDiscAmt},
            {"NetVal", &R::NetVal},     {"Txble", &R::NetVal},      {"CessAmt", &R::CessAmt},
            {"TaxAmt", &R::TaxAmt},     {"Total", &R::Total},       {"Amount", &R::Total}};
        for (const auto& [k, f] : list)
            h.insert(QString::fromLatin1(k), f);
        return h;
    }();
    if (auto f = left.constFind(key); f != left.cend()) {
        align = 3;
        return at(r.*(*f));
    }
    if (auto f = right.constFind(key); f != right.cend())
        return at(r.*(*f));
    // S1 and S2 print a blank whatever the line, and differ only in their alignment.
    if (key == QLatin1String("S1")) {
        align = 3;
        return QStringLiteral(" ");
    }
    if (key == QLatin1String("S2"))
        return QStringLiteral(" ");
    if (key == QLatin1String("TotalB")) {
        // Adds the discount back to the line total: 10 and 90 give 100. A zero sum prints as
        // nothing, which keeps the filler lines of a page free of zeros.
        const double sum = valueOf(at(r.DiscAmt)) + valueOf(at(r.Total));
        return sum == 0 ? QString() : mdlMain::NumberText(sum);
    }
    if (key == QLatin1String("GrossINC")) {
        // Rate times quantity, so 2.5 and 4 give 10 in the amount format. A zero product prints as
        // nothing, as above.
        const double product = valueOf(at(r.RateInc)) * valueOf(at(r.Qty));
        return product == 0 ? QString() : mdlMain::FormatNumber(product, AppState.gstrAmountFormat);
    }
    // FillItemDetails leaves out an unknown key together with its width and bar, whereas a known
    // but empty cell still takes its full width.
    known = false;
    return QString();
}

// Expands the item row of the template, ItemKey, once for each line of the requested page and puts
// the result in its place in StrDetails. The return value is the number of pages the whole bill
// needs, not the page just filled.
int PrintDesigner::FillItemDetails(const QString& ItemKey, QString& StrDetails, int CurrentPageNo, const QString&,
                                   const QString&) const
{
    const int lineCount = qMax(0, BillPrintRecord.LineCount);
    // Zero or less means no page limit: all lines go on one page and CurrentPageNo is not used.
    const int perPage = int(numberIn(settings.txtNoOfLines));
    int pages = 1, first = 1, last = lineCount;
    if (perPage > 0) {
        pages = lineCount / perPage + (lineCount % perPage ? 1 : 0);
        first = perPage * (CurrentPageNo - 1) + 1;
        last = perPage * CurrentPageNo;
    }
    // Each ">" ends a column, and what stands before it, blanks included, is that column's piece.
    const QStringList pieces = ItemKey.split(u'>');
    // Without a ">" there is no row to expand. StrDetails stays untouched, but the caller still
    // gets the page count.
    if (pieces.size() < 2)
        return pages;
    QString out;
    for (int n = first; n <= last; ++n) {
        // Lines past the bill's last line come out blank, so every page has as many lines.
        const int line = n <= lineCount ? n : 0;
        for (const QString& piece : pieces) {
            const QString separator = piece.contains(u'|') ? QStringLiteral("|") : QString();
            // Starts a second printed row within the same bill line. The "<" is not stripped from
            // the key below, so a bare "<ROW1" matches no column and adds nothing but this break.
            if (piece.contains(QLatin1String("<ROW1")))
                out += QStringLiteral("\r\n");
            QString key = piece;
            // The bar, blanks and line breaks only shape the layout, so they are removed from a
            // copy for the lookup. The piece itself stays whole because its length is needed
            // below.
            key.remove(u'|');
            key.remove(u' ');
            key.remove(QStringLiteral("\r\n"));
            key = key.trimmed();
            int align = 3;
            bool known = false;
            const QString cell = cellText(key, line, align, known);
            // Text that is not a column key is dropped from the output, as is the empty piece
            // after a final ">".
            if (!known)
                continue;
            // The width is the length of the whole piece, so blanks typed after a key widen its
            // column. "|Qty  " has 6 characters: the bar is printed first, then the quantity is
            // aligned in 6 places.
            out += separator + mdlMain::AlignTextLines(cell, int(piece.size()), align);
        }
        // No break follows the last line, so the template's own text after the item row carries on
        // from there.
        if (n < last)
            out += QStringLiteral("\r\n");
    }
    // Replaces every occurrence of the row in StrDetails. When the loop made no lines, the row is
    // simply removed.
    StrDetails.replace(ItemKey, out);
    return pages;
}

}  // namespace printing
