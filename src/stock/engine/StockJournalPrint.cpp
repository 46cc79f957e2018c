/*
 * Turns a stock voucher into formatted text in the shared BillPrintRecord. FillPrintData sizes the
 * line lists first, then sets the head, the party block and the amounts, reads the lines' item
 * rows in one query and walks the grid. Database reads run inside PassOver, and the values they
 * fill are emptied or defaulted beforehand, so a failed read leaves a blank and not another bill's
 * data. The grid row and the print line are counted apart, because one item can take several print
 * lines.
 */
#include "stock/engine/StockJournalPrint.h"

#include "core/AmountInWords.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/print/BillPrintRecord.h"
#include "platform/RawText.h"
#include "sales/engine/SalesPrint.h"
#include "shell/pickers/PickerSql.h"
#include "stock/engine/StockJournalLabels.h"
#include "voucher/BillRoutines.h"

#include <QHash>
#include <QLocale>

namespace stock {

namespace {

namespace billprint = sales::SalesPrint;
const QString kCrLf = QStringLiteral("\r\n");

// Item master texts that are read by ItemID for printing; a default one, all blank, stands in when
// the item query failed.
struct PrintedItem {
    QString regional, unit, color, size;
};

}  // namespace

int PrintRateColumn(const StockJournalVoucher& v, const VchTypeClass& vch)
{
    // BLNSHOWITEMPRATE matters for delivery notes alone; a sales return takes the sales rate
    // whatever the type says.
    if (v.mode == ModeDeliveryNote)
        return vch.BLNSHOWITEMPRATE ? colPRate : colSRate;
    return v.mode == ModeSalesReturn ? colSRate : colPRate;
}

void FillPrintData(sd::Db& db, const StockJournalVoucher& v, const VchTypeClass& vch, const PrintScreen& screen,
                   bool testPrint)
{
    BillPrintRecordType& p = BillPrintRecord;
    const voucher::ItemGrid& g = v.msg;
    // The 200 lines beyond the grid's rows are for continuation lines: a grid of 30 rows gives
    // room for 230. Text past the room is dropped by put, and LineCount is held to the same limit.
    const int room = g.rows() + 200;
    p.SizeLines(room);

    p.SetHead(mopText(v.MOP), v.VchDate, v.VchNo, screen.printedAt.toString(QStringLiteral("hh:mm:ss AP")), screen.caption);
    p.ServiceTax = QStringLiteral("NOT APPLICABLE");
    // A kind without a party (an adjustment, opening stock) prints none, not the window's hidden default.
    p.PartyName = hasParty(v.mode) ? v.Party : QString();
    p.RefNo = v.RefNo;
    p.TermsOfDelivery = v.RefNo;

    // A party without a ledger row prints no address: nothing of the last bill's party stays.
    p.PartyAddress.clear();
    p.PartyPhone.clear();
    p.PartyTaxNo.clear();
    p.PartyCode.clear();
    p.PartyCreditDays.clear();
    billprint::PassOver("party", [&] {
        const auto r = db.first(QStringLiteral("SELECT Address, Phone, Fax, LAliasName AS AliasName, CreditDays FROM tblLedger "
                                               "WHERE LID = ?"),
                                {v.PartyID});
        // PartyID can hold the hidden default even for a kind without a party, so a ledger row
        // that was found is still ignored then and the cleared fields stay empty.
        if (!r || !hasParty(v.mode))
            return;
        p.PartyAddress = r->text(QStringLiteral("Address"));
        p.PartyPhone = r->text(QStringLiteral("Phone"));
        // The ledger keeps the tax number in its fax column.
        p.PartyTaxNo = r->text(QStringLiteral("Fax"));
        p.PartyCode = r->text(QStringLiteral("AliasName"));
        p.PartyCreditDays = r->text(QStringLiteral("CreditDays"));
    });
    // An address stored as a bare 0 counts as none; this comes before the split so that the 0 does
    // not reach the address lines.
    if (p.PartyAddress.trimmed() == u"0")
        p.PartyAddress.clear();
    p.PartyAddress1.clear();
    p.PartyAddress2.clear();
    p.PartyAddress3.clear();
    mdlSalesPrint::SplitAddressLines(p.PartyAddress, p.PartyAddress1, p.PartyAddress2, p.PartyAddress3);
    p.OrderDetails.clear();

    p.CashDiscount = fig::amount(v.CashDisc);
    p.BillAmount = billprint::PrintedBillAmount(v.Balance);
    // The bill discount and its percentage are held as text, so they are read as numbers and
    // formatted again like the other amounts.
    p.Discount = fig::amount(fig::value(v.DiscountAmt));
    p.DisPer = fig::amount(fig::value(v.DiscPer));
    p.ItemDiscount = fig::amount(v.ItemDisc);
    p.OtherExpense = fig::amount(v.OtherExp);
    p.TaxableTotal = fig::amount(v.TaxableAmt);
    p.TaxAmount = fig::amount(v.TaxAmount);
    p.CessAmount = fig::amount(v.CessBox);
    p.SaleAmount = fig::amount(v.Sales);
    p.NetAmount = fig::amount(v.NetAmt);
    p.Agent = QStringLiteral("<NA>");
    // The words are made from the bill amount as printed, not from v.Balance, so figure and words
    // agree on paper.
    p.Inwords = AmountInWords::PrintedWords(fig::value(p.BillAmount));
    p.SalesMan = screen.salesMan;
    p.Savings = QStringLiteral("NA");
    p.MRPValue = QStringLiteral("NA");

    p.CashDesk.clear();
    // The cash desk text is looked up only for a non-zero bill marked CASH with the setting at 1;
    // otherwise the field stays cleared.
    if (fig::value(p.BillAmount) != 0 && p.CashBill == u"CASH")
        billprint::PassOver("cash desk", [&] {
            if (mdlMain::AppSetting(db, QStringLiteral("BLNCASHDESK"), false, QStringLiteral("0")).trimmed() != u"1")
                return;
            p.CashDesk = billprint::CashDeskText(db, vch.VchType, v.VchID);
        });
    p.TaxSplit = v.TaxSplit;

    p.AccountsDet.clear();
    if (vch.blnExtraAccounts)
        for (const auto& l : v.Accounts)
            if (l.Amount > 0)
                p.AccountsDet += billprint::AccountLine(l) + kCrLf;
    p.Accounts = fig::amount(v.AccountsBalance);
    p.OutstandingAmt.clear();
    p.Narration = v.UserNarration;
    // A round-off of zero prints as blank, not as a zero amount.
    p.RoundOff = v.RoundOff != 0 ? fig::amount(v.RoundOff) : QString();

    billprint::SchemeOptions scheme;
    billprint::PassOver("scheme options", [&] { scheme = billprint::ReadSchemeOptions(db, vch.VchType, screen.schemeName); });

    // The lines' items in one read; a line whose item is gone prints nothing.
    QHash<qint64, PrintedItem> items;
    // Tells a missing item from a failed read. After a good read, a line whose item was not found
    // is skipped; after a failed one, every line still prints, with the regional name, unit,
    // colour and size blank.
    bool itemsRead = false;
    billprint::PassOver("items", [&] {
        QList<qint64> ids;
        // Repeated items are asked for once and rows without an item are left out. With no ids the
        // query is skipped, yet the read still counts as done.
        for (int r = 1; r <= v.lastLine(); ++r)
            if (g.rowData(r) > 0 && !ids.contains(g.rowData(r)))
                ids << g.rowData(r);
        if (!ids.isEmpty()) {
            sd::Params params;
            const QString in = pickers::IdListCondition(db, QStringLiteral("ItemID"), ids, params);
            db.each(QStringLiteral("SELECT ItemID, Malayalam, Unit, Color, Size FROM tblItemMaster WHERE ") + in, params,
                    [&](const sd::Row& r) {
                        items.insert(r.id(QStringLiteral("ItemID")),
                                     {r.text(QStringLiteral("Malayalam")), r.text(QStringLiteral("Unit")).trimmed(),
                                      r.text(QStringLiteral("Color")), r.text(QStringLiteral("Size"))});
                        return true;
                    });
        }
        itemsRead = true;
    });

    // Line n of a field (1 for the first); lines beyond the room are not stored.
    const auto put = [](QStringList& field, int n, const QString& value) {
        if (n >= 1 && n <= field.size())
            field[n - 1] = value;
    };
    const int rateCol = PrintRateColumn(v, vch);
    double gross = 0, netVal = 0, qtyTotal = 0, rateTotal = 0, totalC = 0;
    int n = 1;
    for (int r = 1; r <= v.lastLine(); ++r) {
        if (g.text(r, 1).trimmed().isEmpty())
            continue;
        const auto found = items.constFind(g.rowData(r));
        if (itemsRead && found == items.constEnd())
            continue;
        const PrintedItem item = found == items.constEnd() ? PrintedItem{} : *found;
        put(p.SlNo, n, mdlMain::FormatNumber(g.num(r, colSlNo), QStringLiteral("#0")));
        put(p.ScheduleNo, n, g.text(r, colScheduleNo).trimmed());
        put(p.ItemName, n, testPrint ? QStringLiteral("TestPrint") : g.text(r, colItemName).trimmed());
        put(p.ItemCode, n, g.text(r, v.colItemCode()).trimmed());
        put(p.RegionalName, n, item.regional);
        put(p.BatchCode, n, g.text(r, v.colBatch()).trimmed());
        put(p.SerialNumber, n, g.text(r, colSerialNo).trimmed());
        put(p.Description, n, g.text(r, colDescription).trimmed());
        put(p.MRP, n, fig::amount(g.num(r, colMRP)));
        put(p.Unit, n, item.unit);
        put(p.TaxPer, n, mdlMain::FormatNumber(g.num(r, colTaxPer), QStringLiteral("#0.0")));
        put(p.Color, n, item.color);
        put(p.Size, n, item.size);
        put(p.MfgDate, n, PrintedLineDate(g.text(r, colMfgDate)));
        put(p.Expiry, n, PrintedLineDate(g.text(r, colExpiry)));

        // The rate is rounded as shown before any tax is taken out of it. RateInc prints this
        // shown rate, while Rate and the gross value use the tax-exclusive one when the line is
        // marked YES.
        const double shownRate = fig::value(fig::amount(g.num(r, rateCol)));
        put(p.PRate, n, fig::amount(g.num(r, colPRate)));
        put(p.SRate, n, fig::amount(g.num(r, colSRate)));
        double rate = shownRate;
        if (g.text(r, colRateInclusive).trimmed().compare(u"YES", Qt::CaseInsensitive) == 0)
            rate = mdlMain::GetTaxExclusiveAmount(shownRate, g.num(r, colTaxPer),
                                                  vch.blnCessOnTaxIncl ? g.num(r, colCessPer) : 0);
        put(p.RateInc, n, fig::amount(shownRate));
        const QString qty = fig::qty(g.num(r, colQtyIn) + g.num(r, colQtyOut));
        put(p.Qty, n, qty);
        // The gross value takes the rate before it is rounded for printing.
        const QString grossVal = fig::amount(rate * fig::value(qty));
        put(p.GrossVal, n, grossVal);
        put(p.FreeQty, n, fig::qty(g.num(r, colFree)));
        put(p.ItemDisPer, n, fig::amount(g.num(r, colDiscPer)));
        put(p.ItemDiscAmt, n, fig::amount(g.num(r, colItemDisc)));
        put(p.DiscAmt, n, fig::amount(g.num(r, colBillDisc)));
        const QString lineNet = fig::amount(g.num(r, colTaxable));
        put(p.NetVal, n, lineNet);
        put(p.TaxAmt, n, fig::amount(g.num(r, colTaxAmt)));
        const double cess = g.num(r, colCessAmt);
        put(p.CessAmt, n, fig::text(cess));
        put(p.CessPer, n, fig::text(g.num(r, colCessPer)));
        QString total = fig::amount(g.num(r, colNetAmt));
        // Must be worked out while total is still a plain number, since a service line's total
        // becomes text with a prefix further down.
        const QString lineC = fig::amount(fig::value(total) - cess);
        put(p.TotalC, n, lineC);

        // The net, quantity, gross and TotalC sums add the figures read back from their printed
        // text, so the foot equals the column above it. Only the rate total adds the unrounded
        // rate.
        netVal = fig::roundAmount(netVal + fig::value(lineNet));
        qtyTotal = fig::value(fig::qty(qtyTotal + fig::value(qty)));
        rateTotal = fig::roundAmount(rateTotal + rate);
        totalC = fig::roundAmount(totalC + fig::value(lineC));
        gross = fig::roundAmount(gross + fig::value(grossVal));

        // A line of no quantity and no value is a service: its taxable amount stands for the total.
        if (fig::value(total) == 0 && fig::value(qty) == 0)
            total = QStringLiteral("(S)-") + fig::amount(g.num(r, colTaxable));
        put(p.Total, n, total);
        put(p.Rate, n, fig::amount(rate));

        // The description and the serial numbers under the line, a print line per piece.
        const QString description = g.text(r, colDescription).trimmed();
        const QString serials = g.text(r, colSerialNo).trimmed();
        const QString descPart = scheme.showDescription && !description.isEmpty() ? description + QStringLiteral(", ") : QString();
        const QString serialPart = scheme.showSerial ? serials : QString();
        QString under = descPart + serialPart;
        if ((scheme.showDescription || scheme.showSerial) && !under.trimmed().isEmpty()) {
            const QStringList pieces =
                voucher::GetSerialNumbers(under, scheme.width, voucher::counterColumns()).split(billprint::kWrapMark);
            // Printing starts at the second piece; whatever stands before the first wrap mark is
            // not printed. Each further piece moves n on, so the next item starts below the last
            // of them.
            for (int k = 1; k < pieces.size(); ++k) {
                ++n;
                put(p.ItemName, n, pieces[k]);
                put(p.SlNo, n, QStringLiteral("  "));
                billprint::ClearPrintLine(p, n);
            }
        }
        ++n;
    }
    p.NetValAmt = fig::amount(netVal);
    p.QtyTotal = fig::qty(qtyTotal);
    p.RateTotal = fig::amount(rateTotal);
    p.TotalCSum = fig::amount(totalC);
    p.GrossAmount = fig::amount(gross);
    // n already points past the last line written, hence the minus one; a voucher without
    // printable lines gives 0.
    p.LineCount = qMin(n - 1, room);
}

}  // namespace stock
