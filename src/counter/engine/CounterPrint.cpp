/*
 * Copies a counter bill's figures and grid lines into the shared print record as ready-made text.
 * The fill runs in order: head, party, bill amounts, cash desk text, the print scheme's options,
 * then the lines with their running totals. Database reads inside the fill are wrapped so that a
 * failed one is logged and the rest still goes on. Grid rows and print lines are counted apart,
 * because blank rows are dropped and one row may take several print lines.
 */
#include "counter/engine/CounterPrint.h"

#include "core/AmountInWords.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/print/BillPrintRecord.h"
#include "platform/RawText.h"
#include "sales/engine/SalesLists.h"
#include "shell/pickers/PickerSql.h"
#include "sales/engine/SalesPrint.h"
#include "voucher/BillRoutines.h"

#include <QDebug>
#include <QHash>
#include <QLocale>

namespace counter {

using namespace sales;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A statement of the fill that fails leaves its fields as they were.
template <typename F>
void step(const char* what, F&& f)
{
    // Only database errors stop here; any other exception goes on to the caller. Fields that must
    // not keep the previous bill's values are therefore cleared before the step, not inside it.
    try {
        f();
    } catch (const sd::DbError& e) {
        qWarning() << "counter print data:" << what << "passed over:" << e.message();
    }
}

// These defaults stand when the scheme has no record or its read fails: no serial numbers, no
// description, names wrapped at 43 characters.
struct Scheme {
    bool serial = false, description = false;
    int width = 43;
};

Scheme schemeOptions(sd::Db& db, const QString& vchType, const QString& name)
{
    Scheme s;
    step("scheme options", [&] {
        const auto r = db.first(QStringLiteral("SELECT BlnShowSerialNo, blnShowDescription, CharWidthSerialNo FROM tblPrintScheme "
                                               "WHERE VchType = ? AND SchemeName = ?"),
                                {vchType.trimmed(), name});
        if (!r)
            return;
        s.serial = r->integer(QStringLiteral("BlnShowSerialNo")) == 1;
        s.description = r->integer(QStringLiteral("blnShowDescription")) == 1;
        // A null width keeps the 43; a stored 0 is taken as it is and turns the wrapping of names
        // off.
        if (!r->isNull(QStringLiteral("CharWidthSerialNo")))
            s.width = r->integer(QStringLiteral("CharWidthSerialNo"));
    });
    return s;
}

}  // namespace

// Gives one text with line breaks inside, or an empty one when the bill amount is zero, the
// payment mode is not cash, the type has no cash desk or no desk record was saved. It reads the
// saved record, not the desk held in the bill, so the bill must be saved first. Database errors
// are not caught here; FillPrintData wraps the call.
QString CashDeskSummary(sd::Db& db, const CounterBill& c, double billAmount)
{
    if (billAmount == 0 || mopText(c.bill.MOP).compare(u"CASH", Qt::CaseInsensitive) != 0 || !c.vch.BLNCASHDESK)
        return {};
    const auto r = db.first(QStringLiteral("SELECT CashValueTotal, cardNUmber, CardAmount, ChequeAmount, ParkingAmount, BalanceCash "
                                           "FROM tblCashDesk WHERE VchType = ? AND InvID = ? ORDER BY ID"),
                            {c.vch.VchType, c.bill.InvID});
    if (!r)
        return {};
    QString t = QStringLiteral("CashReceived :") + fig::amount(r->num(QStringLiteral("CashValueTotal")));
    // Stored masked already; masked again so a number kept whole elsewhere never prints.
    const QString card = CashDesk::MaskedCardNo(r->text(QStringLiteral("cardNUmber")).trimmed());
    if (!card.isEmpty())
        t += kCrLf + QStringLiteral("Card Number : ") + card;
    const std::pair<const char*, const char*> amounts[] = {
        {"CardAmount", "Card Amount : "}, {"ChequeAmount", "Cheque Amount : "}, {"ParkingAmount", "Parking Amount : "}};
    // Card, cheque and parking amounts get a line only when they are not zero, while cash received
    // and balance are printed even at zero.
    for (const auto& [col, label] : amounts)
        if (r->num(QLatin1String(col)) != 0)
            t += kCrLf + QLatin1String(label) + fig::amount(r->num(QLatin1String(col)));
    return t + kCrLf + QStringLiteral("  Balance : ") + fig::amount(r->num(QStringLiteral("BalanceCash")));
}

// Overwrites the one print record in place, so a second call replaces the first bill's data. A
// test print changes only the item names and codes; quantities and amounts stay the bill's own.
void FillPrintData(sd::Db& db, const CounterBill& c, const PrintScreen& screen, bool testPrint)
{
    BillPrintRecordType& p = BillPrintRecord;
    const SalesBill& b = c.bill;
    ItemGrid g = SalesPrint::FillGridForPrint(b.msg, c.vch);
    // The 200 spare lines are for wrapped names, descriptions and serial numbers: a grid of 12
    // rows gets room for 212 print lines.
    const int room = g.rows() + 200;
    p.SizeLines(room);

    p.SetHead(mopText(b.MOP), b.VchDate, b.VchNo, screen.printedAt.toString(QStringLiteral("hh:mm:ss AP")), screen.caption);
    p.UserName = screen.userName;
    p.PartyName = b.Party;
    p.PartyAddress.clear();
    p.PartyPhone.clear();
    p.PartyTaxNo.clear();
    // The three fields were emptied above, so a party without a ledger record, or a failed read,
    // prints blank instead of showing the previous bill's party.
    step("party", [&] {
        const auto l = db.first(QStringLiteral("SELECT Address, Phone, Fax FROM tblLedger WHERE LID = ?"), {b.PartyID});
        if (!l)
            return;
        const QString address = l->text(QStringLiteral("Address"));
        // An address stored as "0" counts as no address.
        p.PartyAddress = address.trimmed() == u"0" ? QString() : address;
        p.PartyPhone = l->text(QStringLiteral("Phone"));
        // The party's tax number is read from the ledger's Fax column.
        p.PartyTaxNo = l->text(QStringLiteral("Fax"));
    });
    p.PartyAddress1.clear();
    p.PartyAddress2.clear();
    p.PartyAddress3.clear();
    mdlSalesPrint::SplitAddressLines(p.PartyAddress, p.PartyAddress1, p.PartyAddress2, p.PartyAddress3);
    // Must be set before the words and the cash desk text below, which both read this printed
    // figure back and so agree with it.
    p.BillAmount = SalesPrint::PrintedBillAmount(b.Balance);
    p.Discount = fig::amount(b.DiscountAmt);
    p.DisPer = fig::amount(b.DiscPer);
    p.ItemDiscount = fig::amount(b.ItemDisc);
    p.OtherExpense = fig::amount(b.OtherExp);
    p.TaxableTotal = fig::amount(b.TaxableAmt);
    p.TaxAmount = fig::amount(b.TaxAmount);
    p.CessAmount = fig::amount(b.CessOnTax);
    p.SaleAmount = fig::amount(b.SaleAmt);
    p.NetAmount = fig::amount(b.NetAmt);
    p.CashDiscount = fig::amount(b.CashDisc);
    p.Agent = b.Agents.text();
    p.SalesMan = b.SalesMen.text();
    p.Inwords = AmountInWords::PrintedWords(fig::value(p.BillAmount));
    p.Savings = fig::amount(voucher::GetSavings(b.msg, voucher::counterColumns()));
    p.MRPValue = fig::amount(b.MRPValueTag);
    p.MRPTotal = fig::amount(b.MRPValue);
    p.CashDesk.clear();
    step("cash desk", [&] { p.CashDesk = CashDeskSummary(db, c, fig::value(p.BillAmount)); });
    p.TaxSplit = c.GetTaxSplitString();
    p.RoundOff = fig::amount(b.RoundOff);

    const Scheme scheme = schemeOptions(db, c.vch.VchType, screen.schemeName);
    double gross = 0, netVal = 0, qtyTotal = 0, rateTotal = 0, totalC = 0;
    // Line n of a field (1 for the first); lines beyond the room are not filled.
    const auto put = [&](QStringList& field, int n, const QString& v) {
        // Lines outside the record are dropped silently, so the loop below may count n past the
        // room without harm.
        if (n >= 1 && n <= field.size())
            field[n - 1] = v;
    };
    // The lines' regional names, colours and sizes in one read.
    QHash<qint64, QStringList> masters;
    step("items", [&] {
        QList<qint64> ids;
        for (int i = 1; i <= g.rows() - 2; ++i)
            if (g.rowData(i) > 0)
                ids << g.rowData(i);
        // Without any item id there is nothing to look up, and the condition is not built from an
        // empty list.
        if (ids.isEmpty())
            return;
        sd::Params params;
        const QString in = pickers::IdListCondition(db, QStringLiteral("ItemID"), ids, params);
        db.each(QStringLiteral("SELECT ItemID, Malayalam, Color, Size FROM tblItemMaster WHERE ") + in, params, [&](const sd::Row& r) {
            masters.insert(r.id(QStringLiteral("ItemID")),
                           {r.text(QStringLiteral("Malayalam")), r.text(QStringLiteral("Color")), r.text(QStringLiteral("Size"))});
            return true;
        });
    });
    // n is the print line and i the grid row; they part at the first blank row or the first
    // continuation line.
    int n = 0;
    for (int i = 1; i <= g.rows() - 2; ++i) {
        if (g.text(i, 1).trimmed().isEmpty())
            continue;
        ++n;
        if (const auto m = masters.constFind(g.rowData(i)); m != masters.constEnd()) {
            put(p.RegionalName, n, m->at(0));
            put(p.Color, n, m->at(1));
            put(p.Size, n, m->at(2));
        }
        const double slNo = std::round(g.num(i, colSlNo));
        put(p.SlNo, n, slNo == 0 ? QString::number(i) : QString::number(qint64(slNo)));
        put(p.ScheduleNo, n, g.text(i, colScheduleNo).trimmed());
        const QString name = testPrint ? QStringLiteral("TestPrint") : g.text(i, colItemName).trimmed();
        put(p.ItemName, n, name);
        put(p.ItemCode, n, testPrint ? QStringLiteral("TestPrint") : g.text(i, g.colItemCode).trimmed());
        put(p.MfgDate, n, SalesPrint::PrintedDate(g.text(i, colMfgDate)));
        put(p.Expiry, n, SalesPrint::PrintedDate(g.text(i, colExpiry)));
        put(p.BatchCode, n, g.text(i, g.colBatchCode).trimmed());
        put(p.SerialNumber, n, g.text(i, g.colSerialNo).trimmed());
        put(p.Description, n, g.text(i, colDescription).trimmed());
        put(p.MRP, n, fig::amount(g.num(i, colMRP)));
        put(p.Unit, n, g.text(i, colUnit).trimmed());
        put(p.TaxPer, n, mdlMain::FormatNumber(g.num(i, colTaxPer), QStringLiteral("#0.0")));
        const double qty = g.num(i, colQty);
        double rate = g.num(i, colRate);
        // RateInc keeps the rate as entered, while the rate without tax goes on into the gross
        // value, the Rate field and the rate total. For other lines both fields show the same
        // rate, rounded first to its printed form.
        if (g.text(i, colRateInclusive).trimmed().compare(u"YES", Qt::CaseInsensitive) == 0) {
            put(p.RateInc, n, fig::amount(rate));
            rate = mdlMain::GetTaxExclusiveAmount(rate, g.num(i, colTaxPer), 0);
        } else {
            rate = fig::value(fig::amount(rate));
            put(p.RateInc, n, fig::amount(rate));
        }
        const QString grossVal = fig::amount(rate * qty);
        put(p.GrossVal, n, grossVal);
        put(p.Qty, n, fig::qty(qty));
        put(p.FreeQty, n, fig::qty(g.num(i, colFree)));
        put(p.ItemDisPer, n, fig::amount(g.num(i, colItemDiscPer)));
        put(p.ItemDiscAmt, n, fig::amount(g.num(i, colItemDiscAmt)));
        put(p.DiscAmt, n, fig::amount(g.num(i, colBillDiscount)));
        put(p.NetVal, n, fig::amount(g.num(i, colTaxableAmt)));
        put(p.TaxAmt, n, fig::amount(g.num(i, colTaxAmt)));
        const double cess = g.num(i, colCessAmt);
        put(p.CessAmt, n, fig::text(cess));
        put(p.CessPer, n, fig::text(g.num(i, colCessPer)));
        QString total = fig::amount(g.num(i, colNetAmt));
        // The line's net amount less its cess: 105 with a cess of 5 gives 100.
        const QString lineC = fig::amount(fig::value(total) - cess);
        put(p.TotalC, n, lineC);
        netVal = fig::roundAmount(netVal + g.num(i, colTaxableAmt));
        // Adds the quantities as printed, so the total matches the sum of the figures on paper.
        qtyTotal = fig::value(fig::qty(qtyTotal + fig::value(fig::qty(qty))));
        rateTotal = fig::roundAmount(rateTotal + rate);
        totalC = fig::roundAmount(totalC + fig::value(lineC));
        gross = fig::roundAmount(gross + fig::value(grossVal));
        // Done after the totals have taken the plain figure, since the marked text is no longer a
        // number.
        if (fig::value(total) == 0 && qty == 0)
            total = QStringLiteral("(S)-") + fig::amount(g.num(i, colTaxableAmt));
        put(p.Total, n, total);
        put(p.Rate, n, fig::amount(rate));
        // With both options off the row ends here, so long names are wrapped only when the scheme
        // shows serial numbers or descriptions.
        if (!scheme.serial && !scheme.description)
            continue;
        // A long name goes on over the next lines, numbered ".  ".
        if (scheme.width > 0 && name.size() > scheme.width) {
            bool first = true;
            for (const QString& piece : SalesPrint::SplitFixedWidth(name, scheme.width).split(SalesPrint::kWrapMark)) {
                if (piece.trimmed().isEmpty())
                    continue;
                // The first piece replaces the full name on the item's own line; each further
                // piece moves n on by one, so a name in three pieces takes two extra lines.
                if (!first)
                    ++n;
                put(p.ItemName, n, piece);
                // Index n - 1 is this same print line; a serial number already standing there is
                // kept.
                if (!first && fig::value(p.SlNo.value(n - 1)) == 0)
                    put(p.SlNo, n, QStringLiteral(".  "));
                first = false;
            }
        }
        // Then the description and the serial numbers, a print line per piece.
        const QString descPart = scheme.description && !g.text(i, colDescription).trimmed().isEmpty()
                                     ? g.text(i, colDescription).trimmed() + QStringLiteral(", ")
                                     : QString();
        const QString serialPart = scheme.serial ? g.text(i, g.colSerialNo).trimmed() : QString();
        // The description comes first: "Blue" with serial "A1" gives "Blue, A1", which is then cut
        // into pieces.
        QString under = descPart + serialPart;
        if (under.trimmed().isEmpty())
            continue;
        const QStringList pieces = voucher::GetSerialNumbers(under, 45, voucher::counterColumns()).split(SalesPrint::kWrapMark);
        // Starts at 1, so the text before the first wrap mark gets no print line.
        for (int k = 1; k < pieces.size(); ++k) {
            ++n;
            // Emptied first, so that the line carries nothing but the piece and a blank serial
            // number.
            SalesPrint::ClearPrintLine(p, n);
            put(p.ItemName, n, pieces[k]);
            put(p.SlNo, n, QStringLiteral("  "));
        }
    }
    p.GrossAmount = fig::amount(gross);
    p.NetValAmt = fig::amount(netVal);
    p.QtyTotal = fig::qty(qtyTotal);
    p.RateTotal = fig::amount(rateTotal);
    p.TotalCSum = fig::amount(totalC);
    // Counts continuation lines too, and is held to the room because n goes on counting where put
    // no longer writes: 230 lines in a room of 212 give 212.
    p.LineCount = qMin(n, room);
}

}  // namespace counter
