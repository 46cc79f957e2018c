#include "sales/engine/SalesPrint.h"

#include "core/AmountInWords.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "platform/Messages.h"
#include "platform/RawText.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/SerialText.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <cmath>

namespace sales::SalesPrint {

namespace {

using money::fmtAmt;
using money::fmtQty;
using money::plain;

const QString kCrLf = QStringLiteral("\r\n");

// Writes line n (1 for the first) of a line field; a line beyond the arrays is dropped.
void put(QStringList& field, int n, const QString& value)
{
    if (n >= 1 && n <= field.size())
        field[n - 1] = value;
}

QString lineOf(const QStringList& field, int n) { return n >= 1 && n <= field.size() ? field[n - 1] : QString(); }

// A step of the fill that fails is passed over; the record keeps what earlier steps wrote.
template <typename F>
void step(const char* what, F&& f)
{
    try {
        f();
    } catch (const sd::DbError& e) {
        qWarning() << "bill print data:" << what << "passed over:" << e.message();
    }
}

QString gridDate(const QString& text)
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
    return d.toString(AppState.gblnExpiryDateWise ? QStringLiteral("MM/yy") : QStringLiteral("dd/MM/yy"));
}

// "h:n: AMPM": hour and minute without leading zeros, a colon and AM or PM.
QString billTime(const QString& stored)
{
    QTime t = QLocale::c().toTime(stored.trimmed(), QStringLiteral("h:mm AP"));
    if (!t.isValid())
        t = QTime::currentTime();
    const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QStringLiteral("%1:%2: %3").arg(h12).arg(t.minute()).arg(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString accountLine(const mdlAccounts::ExtraAccountLine& l)
{
    return mdlMain::AlignTextLines(l.LedgerName, 30, 3) + QStringLiteral("  =  ") +
           mdlMain::AlignTextLines(fmtAmt(l.Amount), 12, 4);
}

struct ItemMaster {
    QString unit, rack, description, color, size, regional;
};

// The item master rows of the bill's lines in one read (with expiry dates in use, only the items
// whose batch is in stock, as the lines are read by item and batch).
QHash<QString, ItemMaster> readItems(sd::Db& db, const ItemGrid& g)
{
    QHash<QString, ItemMaster> out;
    QSet<qint64> ids;
    for (int r = 1; r <= g.rows() - 2; ++r)
        if (g.rowData(r) > 0)
            ids.insert(g.rowData(r));
    if (ids.isEmpty())
        return out;
    sd::Params params;
    QStringList marks;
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
    QSet<QString> inStock;
    if (AppState.gblnExpiry)
        for (const auto& r : db.rows(QStringLiteral("SELECT DISTINCT ItemID, BatchCode FROM tblStock WHERE ItemID IN (") +
                                         marks.join(u',') + u')',
                                     params))
            inStock.insert(QString::number(r.id(QStringLiteral("ItemID"))) + u'\t' + r.text(QStringLiteral("BatchCode")));
    for (int r = 1; r <= g.rows() - 2; ++r) {
        const qint64 id = g.rowData(r);
        const QString key = QString::number(id) + u'\t' + g.text(r, g.colBatchCode);
        if (!byId.contains(id) || (AppState.gblnExpiry && !inStock.contains(key)))
            continue;
        out.insert(key, byId.value(id));
    }
    return out;
}

}  // namespace

QString SplitFixedWidth(const QString& Text, int Width)
{
    if (Width <= 0 || Text.size() <= Width)
        return Text;
    const double exact = double(Text.size()) / Width;
    int count = int(std::nearbyint(exact));  // halves go to the even count
    if (Text.size() % Width != 0)
        ++count;
    QString out;
    for (int k = 0; k < count; ++k)
        out += kWrapMark + Text.mid(k * Width, Width).trimmed();
    return out;
}

void ClearPrintLine(BillPrintRecordType& Record, int LineIndex)
{
    BillPrintRecordType& p = Record;
    for (QStringList* f : {&p.ScheduleNo, &p.RegionalName, &p.Color, &p.Size, &p.MfgDate, &p.Expiry, &p.BatchCode,
                           &p.SerialNumber, &p.Description, &p.MRP, &p.Unit, &p.TaxPer, &p.Rate, &p.RateInc, &p.Qty,
                           &p.FreeQty, &p.GrossVal, &p.TotalC, &p.DiscAmt, &p.ItemDiscAmt, &p.ItemDisPer, &p.NetVal,
                           &p.TaxAmt, &p.CessPer, &p.CessAmt, &p.Total})
        put(*f, LineIndex, QStringLiteral(" "));
}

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
                g.setText(i, c, plain(g.num(i, c) + g.num(j, c)));
            g.setText(j, colItemName, QStringLiteral("DELETE"));
            g.setText(j, colQty, QStringLiteral("0"));
        }
    }
    for (int r = last; r >= 1; --r)
        if (deleted(r))
            g.removeRow(r);
    for (int r = 1; r < g.rows() - 1; ++r)
        g.setText(r, colSlNo, QString::number(r));
}

ItemGrid FillGridForPrint(const ItemGrid& msg, const VchTypeClass& vch, const QVector<ServiceLine>& services)
{
    ItemGrid clone = msg;
    if (vch.BlnSummariseInPrint)
        summariseToClonegrid(msg, clone);
    for (const ServiceLine& s : services) {
        if (s.description.trimmed().isEmpty())
            break;
        const int r = clone.rows() - 1;
        clone.setText(r, colSlNo, QString::number(r));
        for (int c : {1, int(colItemName), clone.colItemCode})
            clone.setText(r, c, s.description);
        clone.setText(r, clone.colSerialNo, s.reference);
        for (int c : {int(colAmount), int(colRate), int(colNetAmt)})
            clone.setText(r, c, fmtAmt(s.amount));
        clone.setRowData(r, s.id);
        clone.addRow();
    }
    return clone;
}

void FillPrintData(sd::Db& db, const SalesBill& b, const VchTypeClass& vch, const PrintScreen& screen, ItemGrid& clone,
                   bool blnTestPrint)
{
    BillPrintRecordType& p = BillPrintRecord;

    // Room for every grid row and 200 more lines (wrapped names, serials, descriptions).
    p.LineCount = clone.rows() + 200;
    p.SizeLines(p.LineCount);

    const QString mop = mopText(b.MOP);
    p.CashBill = mop.toUpper();
    p.InvDate = QLocale::c().toString(b.VchDate, QStringLiteral("dd/MMM/yy"));
    p.InvNo = b.VchNo;
    p.UserName = screen.userName;
    p.InvTime = billTime(b.BillTime);
    p.VchCaption = screen.caption.toUpper();
    p.ServiceTax = QStringLiteral("Service Tax @") + plain(screen.serviceTaxPer) + QStringLiteral("% : ") +
                   screen.serviceTaxCaption + QStringLiteral(", Cess @") + plain(screen.serviceCessPer) +
                   QStringLiteral("% on Service Tax : ") + screen.serviceCessCaption;
    p.PartyName = b.Party;
    p.PartyAddress = b.PartyAddress.trimmed() == u"0" ? QString() : b.PartyAddress;
    mdlSalesPrint::SplitAddressLines(p.PartyAddress, p.PartyAddress1, p.PartyAddress2, p.PartyAddress3);
    p.Coolie = plain(b.Coolie);
    p.ServCharge = fmtAmt(b.ServiceCharge);
    p.OrderDetails = b.Order;
    p.DespatchDetails = b.Despatch;
    p.DeliveryNote = b.DeliveryNote;
    p.TermsOfDelivery = b.Terms;
    const double billAmount = money::amt(b.Balance);
    p.BillAmount = AppState.gstrCompanyState.compare(u"KERALA", Qt::CaseInsensitive) == 0 ? mdlMain::NumberText(billAmount, 2)
                                                                                          : fmtAmt(billAmount);
    p.Discount = fmtAmt(b.DiscountAmt);
    p.DisPer = fmtAmt(b.DiscPer);
    p.ItemDiscount = fmtAmt(b.ItemDisc);
    p.OtherExpense = fmtAmt(b.OtherExp);
    p.TaxableTotal = fmtAmt(b.TaxableAmt);
    p.NonTaxableTotal = fmtAmt(b.NTaxableAmt);
    p.TaxAmount = fmtAmt(b.TaxAmount);
    p.CessAmount = fmtAmt(b.CessOnTax);
    p.SaleAmount = fmtAmt(b.SaleAmt);
    p.NetAmount = fmtAmt(b.NetAmt);
    p.Agent = b.Agents.text();
    p.SalesMan = b.SalesMan;
    p.CashDiscount = fmtAmt(b.CashDisc);
    p.CashDisPer = fmtAmt(b.CashDiscPer);
    p.SPDisPer = fmtAmt(b.SpecialDiscPer);
    p.SPDiscount = fmtAmt(b.SpecialDisc);
    p.AdnlDisPer = fmtAmt(b.AddnlDiscPer);
    p.AdnlDiscount = fmtAmt(b.AddnlDisc);
    p.Inwords = AmountInWords::PrintedWords(val(p.BillAmount));
    p.Savings = fmtAmt(SalesLines::GetSavings(b.msg));
    p.MRPValue = fmtAmt(b.MRPValueTag);
    p.MRPTotal = fmtAmt(b.MRPValue);
    p.ServiceAmt = fmtAmt(b.ServiceDetails);
    p.TaxSplit = b.TaxSplit;
    p.Accounts = fmtAmt(b.AccountsBalance);
    p.Narration = b.Narration;
    p.RoundOff = fmtAmt(b.RoundOff);

    // The party's ledger details; a one-time or general customer keeps the typed name.
    p.PartyCreditDays.clear();
    p.PartyTaxNo.clear();
    p.PartyNotes.clear();
    p.PartyPhone.clear();
    p.PartyCode.clear();
    p.PartyEmail.clear();
    step("party", [&] {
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
    if (val(p.BillAmount) != 0 && mop.compare(u"CASH", Qt::CaseInsensitive) == 0 && vch.BLNCASHDESK)
        step("cash desk", [&] {
            const auto r = db.first(QStringLiteral("SELECT CashValueTotal, cardNUmber, CardAmount, ChequeAmount, ParkingAmount, "
                                                   "BalanceCash FROM tblCashDesk WHERE VchType = ? AND InvID = ? ORDER BY ID"),
                                    {vch.VchType, b.InvID});
            if (!r)
                return;
            QString t = QStringLiteral("CashReceived :") + fmtAmt(r->num(QStringLiteral("CashValueTotal")));
            if (!r->text(QStringLiteral("cardNUmber")).trimmed().isEmpty())
                t += QStringLiteral(", Card Number : ") + r->text(QStringLiteral("cardNUmber"));
            const std::pair<const char*, const char*> amounts[] = {{"CardAmount", ", Card Amount : "},
                                                                   {"ChequeAmount", ", Cheque Amount : "},
                                                                   {"ParkingAmount", ", Parking Amount : "}};
            for (const auto& [col, label] : amounts)
                if (r->num(QLatin1String(col)) != 0)
                    t += QLatin1String(label) + fmtAmt(r->num(QLatin1String(col)));
            p.CashDesk = t + QStringLiteral("  Balance : ") + fmtAmt(r->num(QStringLiteral("BalanceCash")));
        });

    // Extra accounts: all lines with an amount, and the first five whatever their amount.
    p.AccountsDet.clear();
    if (vch.blnExtraAccounts)
        for (const auto& l : b.Accounts)
            if (l.Amount > 0)
                p.AccountsDet += accountLine(l) + kCrLf;
    QString* det[] = {&p.AccountsDet1, &p.AccountsDet2, &p.AccountsDet3, &p.AccountsDet4, &p.AccountsDet5};
    for (int k = 0; k < 5; ++k)
        *det[k] = k < b.Accounts.size() ? accountLine(b.Accounts[k]) : QString();

    // The party's outstanding with this bill and the receipt taken against it.
    {
        const double credit = b.MOP == MopCredit ? b.Balance : 0;
        const double previous = val(b.OutStanding), receipt = val(b.ReceiptAmt);
        const double total = previous + credit, balance = total - receipt;
        p.OutstandingAmt = QStringList{QStringLiteral("Previous Balance : ") + b.OutStanding, QString(10, u'-'),
                                       QStringLiteral("Total Outstanding : ") + fmtAmt(total), QString(10, u'='),
                                       QStringLiteral("Current Receipt : ") + b.ReceiptAmt,
                                       QStringLiteral("Current Balance : ") + fmtAmt(balance)}
                               .join(kCrLf);
        p.BalanceInfo = QStringLiteral(" Total Outstanding : ") + fmtAmt(total) + QStringLiteral(" Current Receipt : ") +
                        b.ReceiptAmt + QStringLiteral(" Current Balance : ") + fmtAmt(balance);
    }

    // Loyalty points: the card's balance, what this bill earned and what it settled.
    {
        const auto two = [](double v) { return mdlMain::NumberText(v, 2); };
        const double previous = b.PointsBalance, current = val(b.PointsEarned), adjusted = b.PointSettlement;
        QString t = QStringLiteral("Prev Points : ") + two(previous) + kCrLf + QStringLiteral("Cur  Points : ") + two(current) + kCrLf;
        if (adjusted != 0)
            t += QStringLiteral("Adjusted  Points : ") + two(adjusted) + kCrLf;
        p.CustomerPoint = t + QStringLiteral("Balance Points : ") + two(previous + current - adjusted);
    }

    // The scheme's wish for serial numbers and descriptions under the lines.
    bool showDescription = false, showSerial = false;
    int width = 43;
    step("scheme options", [&] {
        const auto r = db.first(QStringLiteral("SELECT CharWidthSerialNo, BlnShowSerialNo, BlnShowDescription FROM tblPrintScheme "
                                               "WHERE VchType = ? AND SchemeName = ?"),
                                {vch.VchType.trimmed(), screen.schemeName});
        if (!r)
            return;
        showDescription = r->integer(QStringLiteral("BlnShowDescription")) == 1;
        showSerial = r->integer(QStringLiteral("BlnShowSerialNo")) == 1;
        if (!r->isNull(QStringLiteral("CharWidthSerialNo")))
            width = r->integer(QStringLiteral("CharWidthSerialNo"));
    });

    QHash<QString, ItemMaster> items;
    step("items", [&] { items = readItems(db, clone); });

    double qtyTotal = 0, freeTotal = 0, rateTotal = 0, netValAmt = 0, totalCSum = 0, grossAmount = 0, rateDiscount = 0,
           grAmtInc = 0;
    int n = 1;
    int lastLine = 0;
    ItemGrid& g = clone;
    for (int r = 1; r <= g.rows() - 2; ++r) {
        if (g.text(r, 1).trimmed().isEmpty())
            continue;
        const auto found = items.constFind(QString::number(g.rowData(r)) + u'\t' + g.text(r, g.colBatchCode));
        const ItemMaster master = found == items.constEnd() ? ItemMaster{} : *found;

        const double slNo = std::round(g.num(r, colSlNo));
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
        put(p.Expiry, n, gridDate(g.text(r, colExpiry)));
        put(p.MfgDate, n, gridDate(g.text(r, colMfgDate)));
        put(p.MRP, n, fmtAmt(val(g.text(r, colMRP).trimmed())));
        put(p.TaxPer, n, mdlMain::NumberText(g.num(r, colTaxPer), 1));

        const double qty = g.num(r, colQty), rateEntered = g.num(r, colRate), taxPer = g.num(r, colTaxPer),
                     cessPer = g.num(r, colCessPer);
        const bool inclusive = g.text(r, colRateInclusive).trimmed().compare(u"YES", Qt::CaseInsensitive) == 0;
        double rate;
        QString rateInc;
        if (inclusive) {
            rate = mdlMain::GetTaxExclusiveAmount(rateEntered, taxPer, b.BlnCessIncl ? cessPer : 0);
            rateInc = fmtAmt(rateEntered);
        } else {
            rate = money::amt(rateEntered);
            const double tax = rate * taxPer / 100;
            rateInc = fmtAmt(rate + tax + tax * cessPer / 100);
        }
        put(p.RateInc, n, rateInc);
        put(p.Saving, n, plain(qty * g.num(r, colMRP) - qty * rateEntered));
        const QString grossVal = fmtAmt(rate * qty);
        put(p.GrossVal, n, grossVal);
        put(p.Qty, n, fmtQty(qty));
        put(p.FreeQty, n, fmtQty(g.num(r, colFree)));
        put(p.ItemDisPer, n, fmtAmt(g.num(r, colItemDiscPer)));
        put(p.ItemDiscAmt, n, fmtAmt(g.num(r, colItemDiscAmt)));
        put(p.RateDisPer, n, fmtAmt(g.num(r, colRateDiscPer)));
        put(p.RateDisAmt, n, fmtAmt(g.num(r, colRateDiscount)));
        put(p.DiscAmt, n, fmtAmt(g.num(r, colBillDiscount)));
        const QString netVal = fmtAmt(g.num(r, colTaxableAmt));
        put(p.NetVal, n, netVal);
        if (val(fmtQty(qty)) != 0)
            put(p.RateA, n, fmtAmt(val(netVal) / val(fmtQty(qty))));
        put(p.TaxAmt, n, fmtAmt(g.num(r, colTaxAmt)));
        const double cessAmt = g.num(r, colCessAmt);
        put(p.CessAmt, n, plain(cessAmt));
        put(p.CessPer, n, plain(cessPer));
        QString total = fmtAmt(g.num(r, colNetAmt));
        const QString totalC = fmtAmt(val(total) - cessAmt);
        put(p.TotalC, n, totalC);
        put(p.Gross, n, fmtAmt(qty * rateEntered));
        g.setText(r, colDescription, master.description);

        grAmtInc = money::amt(grAmtInc + val(rateInc) * qty);
        rateDiscount = money::amt(rateDiscount + g.num(r, colRateDiscount));
        netValAmt = money::amt(netValAmt + val(netVal));
        if (qty > 0)
            qtyTotal = val(fmtQty(qtyTotal + val(fmtQty(qty))));
        freeTotal = val(fmtQty(freeTotal + g.num(r, colFree)));
        rateTotal = money::amt(rateTotal + rate);
        totalCSum = money::amt(totalCSum + val(totalC));
        grossAmount = money::amt(grossAmount + val(grossVal));

        // Both sides in the quantity format: a free quantity the format rounds is no mismatch.
        if (fmtQty(val(lineOf(p.FreeQty, n))) != fmtQty(g.num(r, colFree))) {
            sd::MsgBox(QStringLiteral("Free Qty iS missing Please verify"));
            put(p.FreeQty, n, fmtQty(g.num(r, colFree)));
        }
        if (val(total) == 0 && qty == 0)
            total = QStringLiteral("(S)-") + fmtAmt(g.num(r, colTaxableAmt));
        put(p.Total, n, total);
        put(p.Rate, n, fmtAmt(rate));
        lastLine = n;

        // Continuation lines: the rest of a long name, then the description and serial numbers.
        if (showSerial || showDescription) {
            const QString descText = showDescription && !g.text(r, colDescription).trimmed().isEmpty()
                                         ? g.text(r, colDescription) + QStringLiteral(", ")
                                         : QString();
            QString serialText = showSerial ? g.text(r, g.colSerialNo).trimmed() : QString();
            const QString name = lineOf(p.ItemName, n);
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
            serialText.remove(kWrapMark);
            QString text = descText + serialText;
            if (!text.trimmed().isEmpty()) {
                const QString pieces = GetSerialNumbers(text, width);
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
            lastLine = n;
        }
        ++n;
    }
    p.GrAmtInc = fmtAmt(grAmtInc);
    p.RateDiscount = fmtAmt(rateDiscount);
    p.NetValAmt = fmtAmt(netValAmt);
    p.QtyTotal = fmtQty(qtyTotal);
    p.FreeTotal = fmtQty(freeTotal);
    p.RateTotal = fmtAmt(rateTotal);
    p.TotalCSum = fmtAmt(totalCSum);
    p.GrossAmount = fmtAmt(grossAmount);
    p.LineCount = lastLine;
}

}  // namespace sales::SalesPrint
