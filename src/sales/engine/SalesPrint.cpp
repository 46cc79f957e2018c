/*
 * Turns a finished bill into the texts a print layout draws from. FillGridForPrint makes a copy of
 * the item grid, merged by summariseToClonegrid if the voucher type asks for it, and adds the
 * service lines. FillPrintData takes that copy and fills the shared BillPrintRecord: first the
 * head, party, outstanding and points, then one or more print lines per grid row, then the totals.
 * Database reads for the extras run inside PassOver, so a failing one leaves its part out and the
 * print goes on.
 */
#include "sales/engine/SalesPrint.h"

#include "core/AmountInWords.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "platform/Messages.h"
#include "platform/RawText.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesLines.h"
#include "voucher/SerialText.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <cmath>

namespace sales::SalesPrint {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Writes line n (1 for the first) of a line field; a line beyond the arrays is dropped.
void put(QStringList& field, int n, const QString& value)
{
    if (n >= 1 && n <= field.size())
        field[n - 1] = value;
}

// The counterpart of put: a line that was dropped reads as empty.
QString lineOf(const QStringList& field, int n) { return n >= 1 && n <= field.size() ? field[n - 1] : QString(); }

// "h:n: AMPM": hour and minute without leading zeros, a colon and AM or PM.
QString billTime(const QString& stored)
{
    // "2:05 PM" comes out as "2:5: PM". A stored time that cannot be read is replaced by the
    // present time.
    QTime t = QLocale::c().toTime(stored.trimmed(), QStringLiteral("h:mm AP"));
    if (!t.isValid())
        t = QTime::currentTime();
    // Hours 0 and 12 both show as 12; 13 to 23 lose 12.
    const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QStringLiteral("%1:%2: %3").arg(h12).arg(t.minute()).arg(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// An item that was not found prints with a default one of these, so its texts are all empty.
struct ItemMaster {
    QString unit, rack, description, color, size, regional;
};

// The item master rows of the bill's lines in one read (with expiry dates in use, only the items
// whose batch is in stock, as the lines are read by item and batch).
QHash<QString, ItemMaster> readItems(sd::Db& db, const ItemGrid& g)
{
    QHash<QString, ItemMaster> out;
    QSet<qint64> ids;
    // The last row is the empty entry row, so the loops over the lines stop at rows() - 2. Rows
    // without an item id are left out of the query.
    for (int r = 1; r <= g.rows() - 2; ++r)
        if (g.rowData(r) > 0)
            ids.insert(g.rowData(r));
    if (ids.isEmpty())
        return out;
    sd::Params params;
    QStringList marks;
    // The same marks and values serve both reads, so they must keep equal counts.
    for (qint64 id : ids) {
        params << id;
        marks << QStringLiteral("?");
    }
    const auto rows = db.rows(QStringLiteral("SELECT ItemID, Unit, Rack, Description, Color, Size, Malayalam FROM tblItemMaster "
                                             "WHERE ItemID IN (") + marks.join(u',') + u')',
                              params);
    QHash<qint64, ItemMaster> byId;
    for (const auto& r : rows)
        byId.insert(r.id(QStringLiteral("ItemID")),
                    {r.text(QStringLiteral("Unit")), r.text(QStringLiteral("Rack")), r.text(QStringLiteral("Description")),
                     r.text(QStringLiteral("Color")), r.text(QStringLiteral("Size")), r.text(QStringLiteral("Malayalam"))});
    // Filled only when expiry dates are in use; without them the stock is not consulted.
    QSet<QString> inStock;
    if (AppState.gblnExpiry)
        for (const auto& r : db.rows(QStringLiteral("SELECT DISTINCT ItemID, BatchCode FROM tblStock WHERE ItemID IN (") +
                                         marks.join(u',') + u')',
                                     params))
            inStock.insert(QString::number(r.id(QStringLiteral("ItemID"))) + u'\t' + r.text(QStringLiteral("BatchCode")));
    for (int r = 1; r <= g.rows() - 2; ++r) {
        const qint64 id = g.rowData(r);
        // Item id, a tab and the batch text untrimmed. FillPrintData builds its lookup key the
        // same way, and a change on one side alone would leave the units, racks and descriptions
        // blank.
        const QString key = QString::number(id) + u'\t' + g.text(r, g.colBatchCode);
        if (!byId.contains(id) || (AppState.gblnExpiry && !inStock.contains(key)))
            continue;
        out.insert(key, byId.value(id));
    }
    return out;
}

}  // namespace

// Accepts the two month-name forms and ISO dates. "05/Mar/2025" prints as "03/25", or as
// "05/03/25" when expiry goes by day. Text that is none of these is printed as it is.
QString PrintedDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QDate d = QLocale::c().toDate(t, QStringLiteral("dd/MMM/yyyy"));
    if (!d.isValid())
        d = QLocale::c().toDate(t, QStringLiteral("dd-MMM-yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    if (!d.isValid())
        return t;
    return d.toString(AppState.gblnExpiryDateWise ? QStringLiteral("dd/MM/yy") : QStringLiteral("MM/yy"));
}

// Cuts a text into pieces of Width characters, each led by kWrapMark, so the result starts with a
// mark and splitting it yields an empty first part. A text that fits comes back without a mark.
QString SplitFixedWidth(const QString& Text, int Width)
{
    if (Width <= 0 || Text.size() <= Width)
        return Text;
    const double exact = double(Text.size()) / Width;
    // For 25 characters at width 10, 2.5 rounds to 2 and the remainder makes it 3 pieces. For 27,
    // 2.7 rounds to 3 and becomes 4, the last one empty; FillPrintData therefore skips empty parts
    // when it splits.
    int count = int(std::nearbyint(exact));  // halves go to the even count
    if (Text.size() % Width != 0)
        ++count;
    QString out;
    for (int k = 0; k < count; ++k)
        out += kWrapMark + Text.mid(k * Width, Width).trimmed();
    return out;
}

// Blanks the fields of a continuation line with a space, so that it does not repeat figures of its
// item. Serial number column and name are not touched here; the caller writes them next.
void ClearPrintLine(BillPrintRecordType& Record, int LineIndex)
{
    BillPrintRecordType& p = Record;
    for (QStringList* f : {&p.ScheduleNo, &p.RegionalName, &p.Color, &p.Size, &p.MfgDate, &p.Expiry, &p.BatchCode,
                           &p.SerialNumber, &p.Description, &p.MRP, &p.Unit, &p.TaxPer, &p.Rate, &p.RateInc, &p.Qty,
                           &p.FreeQty, &p.GrossVal, &p.TotalC, &p.DiscAmt, &p.ItemDiscAmt, &p.ItemDisPer, &p.NetVal,
                           &p.TaxAmt, &p.CessPer, &p.CessAmt, &p.Total})
        put(*f, LineIndex, QStringLiteral(" "));
}

// Merges lines of the same goods into the first of them. With batch codes in use, batch and item
// code must agree; without them, item code and rate. Two lines of 2 and 3 pieces become one of 5,
// with free quantity, tax, discounts and net amount added up. Cells that are not summed, such as
// the rate, stay those of the first line.
void summariseToClonegrid(const ItemGrid& Grid, ItemGrid& CloneGrid)
{
    CloneGrid = Grid;
    ItemGrid& g = CloneGrid;
    const int last = g.rows() - 1;
    const auto deleted = [&](int r) { return g.text(r, colItemName) == u"DELETE"; };
    for (int i = 1; i <= last; ++i) {
        if (g.rowData(i) <= 0 || deleted(i))
            continue;
        for (int j = i + 1; j <= last; ++j) {
            // Skips lines already merged and lines without any quantity, which also keeps the
            // empty entry row out.
            if (deleted(j) || g.num(j, colQty) + g.num(j, colFree) == 0)
                continue;
            const bool same = AppState.gblnBatchCode
                                  ? g.text(j, g.colBatchCode).trimmed() == g.text(i, g.colBatchCode).trimmed() &&
                                        g.text(j, g.colItemCode).trimmed() == g.text(i, g.colItemCode).trimmed()
                                  : g.text(j, g.colItemCode) == g.text(i, g.colItemCode) && g.num(j, colRate) == g.num(i, colRate);
            if (!same)
                continue;
            for (int c : {int(colQty), int(colFree), int(colNetAmt), int(colTaxableAmt), int(colTaxAmt), int(colBillDiscount),
                          int(colItemDiscAmt), int(colRateDiscount)})
                g.setText(i, c, fig::text(g.num(i, c) + g.num(j, c)));
            // The merged line is only marked here, since removing it would shift the rows both
            // loops are counting through. The mark also stops it from being merged a second time.
            g.setText(j, colItemName, QStringLiteral("DELETE"));
            g.setText(j, colQty, QStringLiteral("0"));
        }
    }
    // From the bottom up, so that a removal does not move rows still to be looked at.
    for (int r = last; r >= 1; --r)
        if (deleted(r))
            g.removeRow(r);
    // Closes the gaps in the numbering left by the removed lines; the entry row gets no number.
    for (int r = 1; r < g.rows() - 1; ++r)
        g.setText(r, colSlNo, QString::number(r));
}

// Works on a copy, so neither the merging nor the service lines reach the bill's own grid.
ItemGrid FillGridForPrint(const ItemGrid& msg, const VchTypeClass& vch, const QVector<ServiceLine>& services)
{
    ItemGrid clone = msg;
    if (vch.BlnSummariseInPrint)
        summariseToClonegrid(msg, clone);
    for (const ServiceLine& s : services) {
        // The first service without a description ends the list, even if later ones have text.
        if (s.description.trimmed().isEmpty())
            break;
        const int r = clone.rows() - 1;
        clone.setText(r, colSlNo, QString::number(r));
        // Column 1 must hold text, because FillPrintData passes over rows where it is blank.
        for (int c : {1, int(colItemName), clone.colItemCode})
            clone.setText(r, c, s.description);
        clone.setText(r, clone.colSerialNo, s.reference);
        for (int c : {int(colAmount), int(colRate), int(colNetAmt)})
            clone.setText(r, c, fig::amount(s.amount));
        clone.setRowData(r, s.id);
        // Keeps an empty row at the end; without it FillPrintData, which stops one row before the
        // last, would miss the final service.
        clone.addRow();
    }
    return clone;
}

// Runs a step whose data the print can do without. Only database errors are caught and logged; any
// other exception goes on to the caller. What the step had stored before it failed stays.
void PassOver(const char* what, const std::function<void()>& step)
{
    try {
        step();
    } catch (const sd::DbError& e) {
        qWarning() << "bill print data:" << what << "passed over:" << e.message();
    }
}

QString PrintedBillAmount(double billAmount)
{
    const double amount = fig::roundAmount(billAmount);
    // For a company in Kerala the amount is formatted with 2 decimals; elsewhere the usual amount
    // format applies.
    return AppState.gstrCompanyState.trimmed().compare(u"KERALA", Qt::CaseInsensitive) == 0 ? mdlMain::NumberText(amount, 2)
                                                                                           : fig::amount(amount);
}

QString AccountLine(const mdlAccounts::ExtraAccountLine& l)
{
    return mdlMain::AlignTextLines(l.LedgerName, 30, 3) + QStringLiteral("  =  ") +
           mdlMain::AlignTextLines(fig::amount(l.Amount), 12, 4);
}

// Describes the first cash desk entry of the bill, or gives an empty text when there is none. Cash
// received and balance are always shown, while the card number needs text and the other amounts
// must differ from 0.
QString CashDeskText(sd::Db& db, const QString& vchType, qint64 invId)
{
    const auto r = db.first(QStringLiteral("SELECT CashValueTotal, cardNUmber, CardAmount, ChequeAmount, ParkingAmount, "
                                           "BalanceCash FROM tblCashDesk WHERE VchType = ? AND InvID = ? ORDER BY ID"),
                            {vchType, invId});
    if (!r)
        return {};
    QString t = QStringLiteral("CashReceived :") + fig::amount(r->num(QStringLiteral("CashValueTotal")));
    if (!r->text(QStringLiteral("cardNUmber")).trimmed().isEmpty())
        t += QStringLiteral(", Card Number : ") + r->text(QStringLiteral("cardNUmber"));
    const std::pair<const char*, const char*> amounts[] = {
        {"CardAmount", ", Card Amount : "}, {"ChequeAmount", ", Cheque Amount : "}, {"ParkingAmount", ", Parking Amount : "}};
    for (const auto& [col, label] : amounts)
        if (r->num(QLatin1String(col)) != 0)
            t += QLatin1String(label) + fig::amount(r->num(QLatin1String(col)));
    return t + QStringLiteral("  Balance : ") + fig::amount(r->num(QStringLiteral("BalanceCash")));
}

// A scheme that is not in the table gives the defaults of SchemeOptions, and a null width keeps
// the default width.
SchemeOptions ReadSchemeOptions(sd::Db& db, const QString& vchType, const QString& schemeName)
{
    SchemeOptions o;
    const auto r = db.first(QStringLiteral("SELECT CharWidthSerialNo, BlnShowSerialNo, BlnShowDescription FROM tblPrintScheme "
                                           "WHERE VchType = ? AND SchemeName = ?"),
                            {vchType.trimmed(), schemeName});
    if (!r)
        return o;
    o.showDescription = r->integer(QStringLiteral("BlnShowDescription")) == 1;
    o.showSerial = r->integer(QStringLiteral("BlnShowSerialNo")) == 1;
    if (!r->isNull(QStringLiteral("CharWidthSerialNo")))
        o.width = r->integer(QStringLiteral("CharWidthSerialNo"));
    return o;
}

// Expects a grid from FillGridForPrint, with an empty last row, and writes into its description
// column. The result goes to the global BillPrintRecord, so each call replaces the data of the
// bill before. The n counter runs over print lines and r over grid rows; they part ways as soon as
// a row is skipped or needs continuation lines.
void FillPrintData(sd::Db& db, const SalesBill& b, const VchTypeClass& vch, const PrintScreen& screen, ItemGrid& clone,
                   bool blnTestPrint)
{
    BillPrintRecordType& p = BillPrintRecord;

    // Room for every grid row and 200 more lines (wrapped names, serials, descriptions).
    p.LineCount = clone.rows() + 200;
    // Must come before the first put, which silently drops lines beyond the arrays. Very long
    // descriptions or serial lists can use up the 200 spare lines, and the rest is then not
    // printed.
    p.SizeLines(p.LineCount);

    const QString mop = mopText(b.MOP);
    p.SetHead(mop, b.VchDate, b.VchNo, billTime(b.BillTime), screen.caption);
    p.UserName = screen.userName;
    p.ServiceTax = QStringLiteral("Service Tax @") + fig::text(screen.serviceTaxPer) + QStringLiteral("% : ") +
                   screen.serviceTaxCaption + QStringLiteral(", Cess @") + fig::text(screen.serviceCessPer) +
                   QStringLiteral("% on Service Tax : ") + screen.serviceCessCaption;
    p.PartyName = b.Party;
    // An address of "0" stands for none and prints empty; the split below works on this result.
    p.PartyAddress = b.PartyAddress.trimmed() == u"0" ? QString() : b.PartyAddress;
    mdlSalesPrint::SplitAddressLines(p.PartyAddress, p.PartyAddress1, p.PartyAddress2, p.PartyAddress3);
    p.Coolie = fig::text(b.Coolie);
    p.ServCharge = fig::amount(b.ServiceCharge);
    p.OrderDetails = b.Order;
    p.DespatchDetails = b.Despatch;
    p.DeliveryNote = b.DeliveryNote;
    p.TermsOfDelivery = b.Terms;
    p.BillAmount = PrintedBillAmount(b.Balance);
    p.Discount = fig::amount(b.DiscountAmt);
    p.DisPer = fig::amount(b.DiscPer);
    p.ItemDiscount = fig::amount(b.ItemDisc);
    p.OtherExpense = fig::amount(b.OtherExp);
    p.TaxableTotal = fig::amount(b.TaxableAmt);
    p.NonTaxableTotal = fig::amount(b.NTaxableAmt);
    p.TaxAmount = fig::amount(b.TaxAmount);
    p.CessAmount = fig::amount(b.CessOnTax);
    p.SaleAmount = fig::amount(b.SaleAmt);
    p.NetAmount = fig::amount(b.NetAmt);
    p.Agent = b.Agents.text();
    p.SalesMan = b.SalesMan;
    p.CashDiscount = fig::amount(b.CashDisc);
    p.CashDisPer = fig::amount(b.CashDiscPer);
    p.SPDisPer = fig::amount(b.SpecialDiscPer);
    p.SPDiscount = fig::amount(b.SpecialDisc);
    p.AdnlDisPer = fig::amount(b.AddnlDiscPer);
    p.AdnlDiscount = fig::amount(b.AddnlDisc);
    // The words are made from the printed amount, not from b.Balance, so words and figures agree
    // after rounding.
    p.Inwords = AmountInWords::PrintedWords(fig::value(p.BillAmount));
    p.Savings = fig::amount(SalesLines::GetSavings(b.msg));
    p.MRPValue = fig::amount(b.MRPValueTag);
    p.MRPTotal = fig::amount(b.MRPValue);
    p.ServiceAmt = fig::amount(b.ServiceDetails);
    p.TaxSplit = b.TaxSplit;
    p.Accounts = fig::amount(b.AccountsBalance);
    p.Narration = b.Narration;
    p.RoundOff = fig::amount(b.RoundOff);

    // The party's ledger details; a one-time or general customer keeps the typed name.
    p.PartyCreditDays.clear();
    p.PartyTaxNo.clear();
    p.PartyNotes.clear();
    p.PartyPhone.clear();
    p.PartyCode.clear();
    p.PartyEmail.clear();
    PassOver("party", [&] {
        const auto r = db.first(QStringLiteral("SELECT Notes, Email, Address, Phone, MobileNo, Fax, LName, LAliasName AS AliasName, "
                                               "CreditDays FROM tblLedger WHERE LID = ?"),
                                {b.PartyID});
        if (!r)
            return;
        if (!r->isNull(QStringLiteral("Phone")))
            p.PartyPhone = r->text(QStringLiteral("Phone")) + u' ' + r->text(QStringLiteral("MobileNo"));
        if (!r->isNull(QStringLiteral("Fax")))
            p.PartyTaxNo = r->text(QStringLiteral("Fax"));
        if (!r->isNull(QStringLiteral("AliasName")))
            p.PartyCode = r->text(QStringLiteral("AliasName"));
        if (!r->isNull(QStringLiteral("Email")))
            p.PartyEmail = r->text(QStringLiteral("Email"));
        if (!r->isNull(QStringLiteral("Notes")))
            p.PartyNotes = r->text(QStringLiteral("Notes"));
        p.PartyCreditDays = r->text(QStringLiteral("CreditDays"));
        if (b.PartyID > 101)
            p.PartyName = r->text(QStringLiteral("LName"));
    });

    // What the cash desk took for a cash bill.
    p.CashDesk.clear();
    // A bill printed as 0 has no cash desk text, even if it was paid in cash.
    if (fig::value(p.BillAmount) != 0 && mop.compare(u"CASH", Qt::CaseInsensitive) == 0 && vch.BLNCASHDESK)
        PassOver("cash desk", [&] { p.CashDesk = CashDeskText(db, vch.VchType, b.InvID); });

    // Extra accounts: all lines with an amount, and the first five whatever their amount.
    p.AccountsDet.clear();
    if (vch.blnExtraAccounts)
        for (const auto& l : b.Accounts)
            if (l.Amount > 0)
                p.AccountsDet += AccountLine(l) + kCrLf;
    QString* det[] = {&p.AccountsDet1, &p.AccountsDet2, &p.AccountsDet3, &p.AccountsDet4, &p.AccountsDet5};
    // With fewer than five accounts the remaining fields are emptied, which removes what an
    // earlier bill left there.
    for (int k = 0; k < 5; ++k)
        *det[k] = k < b.Accounts.size() ? AccountLine(b.Accounts[k]) : QString();

    // The party's outstanding with this bill and the receipt taken against it.
    {
        // Only a credit bill adds to the outstanding. With 500 before, a credit bill of 200 and a
        // receipt of 300, the total is 700 and the balance 400; the same bill paid in cash gives
        // 500 and 200.
        const double credit = b.MOP == MopCredit ? b.Balance : 0;
        const double previous = fig::value(b.OutStanding), receipt = fig::value(b.ReceiptAmt);
        const double total = previous + credit, balance = total - receipt;
        p.OutstandingAmt = QStringList{QStringLiteral("Previous Balance : ") + b.OutStanding, QString(10, u'-'),
                                       QStringLiteral("Total Outstanding : ") + fig::amount(total), QString(10, u'='),
                                       QStringLiteral("Current Receipt : ") + b.ReceiptAmt,
                                       QStringLiteral("Current Balance : ") + fig::amount(balance)}
                               .join(kCrLf);
        p.BalanceInfo = QStringLiteral(" Total Outstanding : ") + fig::amount(total) + QStringLiteral(" Current Receipt : ") +
                        b.ReceiptAmt + QStringLiteral(" Current Balance : ") + fig::amount(balance);
    }

    // Loyalty points: the card's balance, what this bill earned and what it settled.
    {
        const auto two = [](double v) { return mdlMain::NumberText(v, 2); };
        // With 120 points before, 15 earned and 50 settled, the balance line shows 85. The
        // adjusted line appears only when points were settled.
        const double previous = b.PointsBalance, current = fig::value(b.PointsEarned), adjusted = b.PointSettlement;
        QString t = QStringLiteral("Prev Points : ") + two(previous) + kCrLf + QStringLiteral("Cur  Points : ") + two(current) + kCrLf;
        if (adjusted != 0)
            t += QStringLiteral("Adjusted  Points : ") + two(adjusted) + kCrLf;
        p.CustomerPoint = t + QStringLiteral("Balance Points : ") + two(previous + current - adjusted);
    }

    // The scheme's wish for serial numbers and descriptions under the lines.
    SchemeOptions scheme;
    // If the read fails, scheme keeps its default options and the lines are still printed.
    PassOver("scheme options", [&] { scheme = ReadSchemeOptions(db, vch.VchType, screen.schemeName); });
    const bool showDescription = scheme.showDescription, showSerial = scheme.showSerial;
    const int width = scheme.width;

    QHash<QString, ItemMaster> items;
    PassOver("items", [&] { items = readItems(db, clone); });

    double qtyTotal = 0, freeTotal = 0, rateTotal = 0, netValAmt = 0, totalCSum = 0, grossAmount = 0, rateDiscount = 0,
           grAmtInc = 0;
    int n = 1;
    int lastLine = 0;
    ItemGrid& g = clone;
    for (int r = 1; r <= g.rows() - 2; ++r) {
        // A skipped row does not advance n, so the print has no gap.
        if (g.text(r, 1).trimmed().isEmpty())
            continue;
        // Service lines and items missing from the lookup get empty master texts.
        const auto found = items.constFind(QString::number(g.rowData(r)) + u'\t' + g.text(r, g.colBatchCode));
        const ItemMaster master = found == items.constEnd() ? ItemMaster{} : *found;

        const double slNo = std::round(g.num(r, colSlNo));
        // The line's own number is kept, rounded to a whole one; a line numbered 0 or not at all
        // shows its grid row.
        put(p.SlNo, n, slNo == 0 ? QString::number(r) : QString::number(qint64(slNo)));
        put(p.ScheduleNo, n, g.text(r, colScheduleNo).trimmed());
        put(p.ItemName, n, blnTestPrint ? QStringLiteral("TestPrint") : g.text(r, colItemName).trimmed());
        put(p.ItemCode, n, blnTestPrint ? QStringLiteral("TestPrint") : g.text(r, g.colItemCode).trimmed());
        put(p.BatchCode, n, g.text(r, g.colBatchCode).trimmed());
        put(p.SerialNumber, n, g.text(r, g.colSerialNo).trimmed());
        put(p.Unit, n, master.unit);
        put(p.Rack, n, master.rack);
        put(p.Description, n, master.description);
        put(p.Color, n, master.color);
        put(p.Size, n, master.size);
        put(p.RegionalName, n, master.regional);
        put(p.ItemImage, n, QString::number(g.rowData(r)) + QStringLiteral("_IMAGEID"));
        put(p.Expiry, n, PrintedDate(g.text(r, colExpiry)));
        put(p.MfgDate, n, PrintedDate(g.text(r, colMfgDate)));
        put(p.MRP, n, fig::amount(fig::value(g.text(r, colMRP).trimmed())));
        put(p.TaxPer, n, mdlMain::NumberText(g.num(r, colTaxPer), 1));

        const double qty = g.num(r, colQty), rateEntered = g.num(r, colRate), taxPer = g.num(r, colTaxPer),
                     cessPer = g.num(r, colCessPer);
        const bool inclusive = g.text(r, colRateInclusive).trimmed().compare(u"YES", Qt::CaseInsensitive) == 0;
        double rate;
        QString rateInc;
        // Both branches give a rate without and one with tax. An inclusive rate is taken back to
        // its net value, with cess only if the bill's rates include it. An exclusive rate of 100
        // with 5% tax and 1% cess on the tax gives 100 + 5 + 0.05 = 105.05.
        if (inclusive) {
            rate = mdlMain::GetTaxExclusiveAmount(rateEntered, taxPer, b.BlnCessIncl ? cessPer : 0);
            rateInc = fig::amount(rateEntered);
        } else {
            rate = fig::roundAmount(rateEntered);
            const double tax = rate * taxPer / 100;
            rateInc = fig::amount(rate + tax + tax * cessPer / 100);
        }
        put(p.RateInc, n, rateInc);
        put(p.Saving, n, fig::text(qty * g.num(r, colMRP) - qty * rateEntered));
        const QString grossVal = fig::amount(rate * qty);
        put(p.GrossVal, n, grossVal);
        put(p.Qty, n, fig::qty(qty));
        put(p.FreeQty, n, fig::qty(g.num(r, colFree)));
        put(p.ItemDisPer, n, fig::amount(g.num(r, colItemDiscPer)));
        put(p.ItemDiscAmt, n, fig::amount(g.num(r, colItemDiscAmt)));
        put(p.RateDisPer, n, fig::amount(g.num(r, colRateDiscPer)));
        put(p.RateDisAmt, n, fig::amount(g.num(r, colRateDiscount)));
        put(p.DiscAmt, n, fig::amount(g.num(r, colBillDiscount)));
        const QString netVal = fig::amount(g.num(r, colTaxableAmt));
        put(p.NetVal, n, netVal);
        // Tests the quantity as it is printed, because that is the divisor: one that rounds to 0
        // would otherwise divide by zero. The field is then not written.
        if (fig::value(fig::qty(qty)) != 0)
            put(p.RateA, n, fig::amount(fig::value(netVal) / fig::value(fig::qty(qty))));
        put(p.TaxAmt, n, fig::amount(g.num(r, colTaxAmt)));
        const double cessAmt = g.num(r, colCessAmt);
        put(p.CessAmt, n, fig::text(cessAmt));
        put(p.CessPer, n, fig::text(cessPer));
        QString total = fig::amount(g.num(r, colNetAmt));
        // The line total without cess, taken from the rounded total so that it fits the printed
        // one.
        const QString totalC = fig::amount(fig::value(total) - cessAmt);
        put(p.TotalC, n, totalC);
        put(p.Gross, n, fig::amount(qty * rateEntered));
        // Has to come before the continuation lines, which read the description back from this
        // cell.
        g.setText(r, colDescription, master.description);

        // The sums mostly take the values as formatted for the line, and are rounded after each
        // step, so that the printed totals match the printed lines and floating point remainders
        // do not pile up.
        grAmtInc = fig::roundAmount(grAmtInc + fig::value(rateInc) * qty);
        rateDiscount = fig::roundAmount(rateDiscount + g.num(r, colRateDiscount));
        netValAmt = fig::roundAmount(netValAmt + fig::value(netVal));
        // Lines with a negative quantity stay out of the quantity total, though their amounts
        // count in the other sums.
        if (qty > 0)
            qtyTotal = fig::value(fig::qty(qtyTotal + fig::value(fig::qty(qty))));
        freeTotal = fig::value(fig::qty(freeTotal + g.num(r, colFree)));
        rateTotal = fig::roundAmount(rateTotal + rate);
        totalCSum = fig::roundAmount(totalCSum + fig::value(totalC));
        grossAmount = fig::roundAmount(grossAmount + fig::value(grossVal));

        // Both sides in the quantity format: a free quantity the format rounds is no mismatch.
        if (fig::qty(fig::value(lineOf(p.FreeQty, n))) != fig::qty(g.num(r, colFree))) {
            sd::MsgBox(QStringLiteral("Free Qty iS missing Please verify"));
            put(p.FreeQty, n, fig::qty(g.num(r, colFree)));
        }
        // A line with neither total nor quantity shows its taxable amount behind "(S)-". TotalC
        // was worked out before, while total was still a number.
        if (fig::value(total) == 0 && qty == 0)
            total = QStringLiteral("(S)-") + fig::amount(g.num(r, colTaxableAmt));
        put(p.Total, n, total);
        put(p.Rate, n, fig::amount(rate));
        lastLine = n;

        // Continuation lines: the rest of a long name, then the description and serial numbers.
        if (showSerial || showDescription) {
            const QString descText = showDescription && !g.text(r, colDescription).trimmed().isEmpty()
                                         ? g.text(r, colDescription) + QStringLiteral(", ")
                                         : QString();
            QString serialText = showSerial ? g.text(r, g.colSerialNo).trimmed() : QString();
            const QString name = lineOf(p.ItemName, n);
            // At width 20 a name of 45 characters gives three pieces: the first replaces the name
            // on the item's own line, the other two take a line each. A width of 0 leaves the name
            // whole.
            if (name.size() > width && width > 0) {
                bool first = true;
                for (const QString& piece : SplitFixedWidth(name, width).split(kWrapMark, Qt::SkipEmptyParts)) {
                    if (!first) {
                        ++n;
                        ClearPrintLine(p, n);
                        put(p.SlNo, n, QStringLiteral(".  "));
                    }
                    put(p.ItemName, n, piece);
                    first = false;
                }
            }
            // Marks already in the serial text would be mistaken for the line breaks set by
            // GetSerialNumbers.
            serialText.remove(kWrapMark);
            QString text = descText + serialText;
            if (!text.trimmed().isEmpty()) {
                const QString pieces = voucher::GetSerialNumbers(text, width);
                // The wrap mark wins if the text was wrapped, then the colon, then the comma; only
                // one of them splits the text, so commas inside a wrapped piece stay.
                const QChar sep = pieces.contains(kWrapMark) ? kWrapMark : pieces.contains(u':') ? QChar(u':') : QChar(u',');
                for (const QString& piece : pieces.split(sep)) {
                    if (piece.trimmed().isEmpty())
                        continue;
                    ++n;
                    ClearPrintLine(p, n);
                    put(p.SlNo, n, QStringLiteral("  "));
                    put(p.ItemName, n, piece.trimmed());
                }
            }
            // Moves the end of the print down to the last continuation line; n itself goes on to
            // the next free line.
            lastLine = n;
        }
        ++n;
    }
    p.GrAmtInc = fig::amount(grAmtInc);
    p.RateDiscount = fig::amount(rateDiscount);
    p.NetValAmt = fig::amount(netValAmt);
    p.QtyTotal = fig::qty(qtyTotal);
    p.FreeTotal = fig::qty(freeTotal);
    p.RateTotal = fig::amount(rateTotal);
    p.TotalCSum = fig::amount(totalCSum);
    p.GrossAmount = fig::amount(grossAmount);
    // Until here LineCount was the room set aside; now it is the number of lines in use, 0 for a
    // bill without lines.
    p.LineCount = lastLine;
}

}  // namespace sales::SalesPrint
