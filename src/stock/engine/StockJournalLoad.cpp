/*
 * Loads the stock voucher object from the database: as a blank entry, as a saved voucher, or as a
 * voucher prefilled from a sales bill; it also lists the sales bills to choose from and deletes a
 * voucher. Opening goes in a fixed order: header, lines, calculation, log summary, settled bills,
 * since each later step reads what the earlier ones put into the voucher. Taking a sales bill
 * works on a copy that replaces the voucher only at the end. Deletion runs in one transaction.
 */
#include "stock/engine/StockJournalLoad.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "shell/pickers/PickerSql.h"
#include "stock/engine/StockJournalCalc.h"
#include "stock/engine/StockJournalStore.h"
#include "voucher/SerialText.h"

#include <QLocale>

namespace stock {

namespace {

// A line date as the grid shows it ("dd-MMM-yy", or "MMM-yy" by month); empty for none.
QString gridDate(const QString& stored)
{
    // Stored text is parsed and written in the grid's form: 5 March 2025 becomes "05-Mar-25" or
    // "Mar-25". Text that does not parse gives an empty cell.
    const QDate d = mdlStock::ParseLineDate(stored);
    if (!d.isValid())
        return QString();
    return QLocale::c().toString(d, AppState.gblnExpiryDateWise ? QStringLiteral("dd-MMM-yy") : QStringLiteral("MMM-yy"));
}
}  // namespace

void StockJournalLoad::newEntry()
{
    // clear() would drop the party, so it is carried over; that way the next entry starts with the
    // same party.
    const qint64 party = v_.PartyID;
    const QString name = v_.Party;
    v_.clear();
    v_.PartyID = party;
    v_.Party = name;
    // Opening stock is dated the day before the financial year starts: a year from 1 April 2025
    // gives 31 March 2025. Other kinds take the application date.
    v_.VchDate = v_.mode == ModeOpeningStock ? AppState.gdtFYStart.addDays(-1) : AppState.gdtAppDate;
    v_.ProposedVchNo = v_.VchNo = QString::number(store::OfferedNumber(db_, vch_.VchType));
    v_.VchID = 0;
    // Run on the cleared voucher too, so that totals and written figures agree with the empty
    // grid.
    StockJournalCalc(v_, vch_).CalcAmounts();
}

void StockJournalLoad::newVoucher()
{
    // newEntry keeps whatever party it finds, so the old one is removed first.
    v_.PartyID = 0;
    v_.Party.clear();
    newEntry();
    // Set after newEntry, on the voucher it has just cleared. Kinds without a party keep ID 0 and
    // an empty name; the others start on the general ledger of their side.
    if (hasParty(v_.mode)) {
        const bool supplier = partyIsSupplier(v_.mode);
        v_.PartyID = supplier ? 101 : 100;
        v_.Party = supplier ? QStringLiteral("<GEN SUPPLIER>") : QStringLiteral("<GEN CUSTOMER>");
    }
}

bool StockJournalLoad::open(qint64 VchID, qint64 SelItemID)
{
    // Reset before the query, so a failed open does not leave the row or processed state of the
    // voucher opened before.
    selectedRow = 0;
    processed = false;
    // The plain join means that a voucher whose ledger is gone counts as not found.
    const auto h = db_.first(QStringLiteral("SELECT s.*, l.LAliasName, l.LName, l.Address AS LedgerAddress FROM "
                                            "tblStockJournal s JOIN tblLedger l ON l.LID = s.LedgerID WHERE s.VchID = ?"),
                             {VchID});
    // The voucher is cleared only after this check, so a failed open leaves its contents as they
    // were.
    if (!h)
        return false;
    v_.clear();
    v_.EditMode = true;
    v_.VchID = VchID;
    v_.VchNo = h->text(QStringLiteral("VchNo"));
    v_.AutoNum = h->id(QStringLiteral("AutoNum"));
    // LoadedDate keeps the date as saved while VchDate is the one the voucher works with.
    v_.VchDate = v_.LoadedDate = h->date(QStringLiteral("VchDate"));
    v_.PartyID = h->id(QStringLiteral("LedgerID"));
    v_.Party = h->text(QStringLiteral("LName"));
    v_.Address = h->text(QStringLiteral("LedgerAddress"));
    v_.OtherExp = h->num(QStringLiteral("OtherExp"));
    v_.DiscountAmt = fig::amount(h->num(QStringLiteral("OtherDisc")));
    // A stored null becomes an empty box, which is different from a stored 0 written as a figure.
    v_.DiscPer = h->isNull(QStringLiteral("BillDisPer")) ? QString() : fig::amount(h->num(QStringLiteral("BillDisPer")));
    // The bill discount of a saved voucher is changed through its amount.
    v_.DiscPerEnabled = false;
    // Trimmed and compared without regard to case, so " credit" counts as credit; any other text,
    // even an empty one, means cash.
    v_.MOP = h->text(QStringLiteral("MOP")).trimmed().compare(QLatin1String("Credit"), Qt::CaseInsensitive) == 0 ? MopCredit
                                                                                                                  : MopCash;
    v_.AgeingIDs = h->text(QStringLiteral("AgeingIDs"));
    v_.RefNo = h->text(QStringLiteral("Narration"));
    v_.UserNarration = h->text(QStringLiteral("UserNarration"));
    v_.SalesManID = h->id(QStringLiteral("SalesManID"));
    v_.RoundOff = h->num(QStringLiteral("RoundOff"));
    v_.CashDisc = h->num(QStringLiteral("CashDiscount"));
    v_.CessBox = h->num(QStringLiteral("CessOnTax"));
    // Has to be read before CalcAmounts below, because the calculation starts by filling the
    // values of these lines.
    if (vch_.blnExtraAccounts)
        v_.Accounts = mdlAccounts::LoadExtraAccounts(db_, vch_.VchType, VchID);
    v_.Damaged = h->num(QStringLiteral("blnDamaged")) == 1;
    v_.Processed = processed = h->num(QStringLiteral("ProcessedToSales")) != 0;
    // A tax type that is not recognised opens as no tax, so the voucher can still be shown;
    // takeSalesBill refuses in the same case.
    const int tax = taxModeOfText(h->text(QStringLiteral("TaxType")));
    v_.TaxModeIdx = tax < 0 ? TaxNone : tax;
    lines(VchID, SelItemID);
    // Needs the grid and the discount, expense and account values in place, because the totals are
    // worked out from them.
    StockJournalCalc(v_, vch_).CalcAmounts();
    // Taken after the calculation, so that the old state for the log is described with
    // recalculated figures and before anything is edited.
    v_.LogOldData = v_.LogSummary();
    // Relies on the AgeingIDs and VchID set above.
    settledBills();
    return true;
}

void StockJournalLoad::lines(qint64 VchID, qint64 SelItemID)
{
    voucher::ItemGrid& g = v_.msg;
    g.clearLines();
    const auto rows = db_.rows(
        QStringLiteral("SELECT s.*, i.ItemCode, i.ItemName, i.Unit, i.BlnExpiry FROM tblStockJournalDetail s JOIN "
                       "tblItemMaster i ON i.ItemID = s.ItemID WHERE s.VchID = ? ORDER BY s.SlNo, i.ItemCode"),
        {VchID});
    for (const sd::Row& l : rows) {
        // The last grid row is filled and a new one is added behind it at the end of the loop, so
        // the grid finishes with one unfilled row, also when there are no lines.
        const int r = g.rows() - 1;
        g.setRowData(r, l.id(QStringLiteral("ItemID")));
        // Numbered by grid row, not by the stored SlNo, which only decides the order; gaps in the
        // stored numbers disappear.
        g.setText(r, colSlNo, QString::number(r));
        const QString code = l.text(QStringLiteral("BatchCode")).toUpper();
        const QString batch = l.text(QStringLiteral("Batch"));
        // The visible cell prefers the saved batch text and falls back on the code. The two helper
        // columns below take the upper-cased code in either case.
        g.setText(r, v_.colBatch(), batch.isEmpty() ? code : batch);
        g.setText(r, colBatchLoaded, code);
        g.setText(r, colBatchHidden, code);
        g.setText(r, v_.colItemCode(), l.text(QStringLiteral("ItemCode")));
        g.setText(r, colItemName, l.text(QStringLiteral("ItemName")));
        g.setText(r, colUnit, l.text(QStringLiteral("Unit")));
        const bool expiry = l.num(QStringLiteral("BlnExpiry")) != 0;
        g.setText(r, colExpiryFlag, expiry ? QStringLiteral("1") : QStringLiteral("0"));
        const QString serials = l.text(QStringLiteral("HSerialNos"));
        g.setText(r, colHSerialNos, serials);
        // The full serial text stays in its own column and this cell shows only the form made from
        // it.
        g.setText(r, colSerialNo, voucher::ShownSerialNos(serials));
        g.setText(r, colQtyIn, fig::qty(l.num(QStringLiteral("QtyIN"))));
        g.setText(r, colQtyOut, fig::qty(l.num(QStringLiteral("QtyOut"))));
        g.setText(r, colFree, fig::qty(l.num(QStringLiteral("Free"))));
        g.setText(r, colPRate, fig::amount(l.num(QStringLiteral("Prate"))));
        g.setText(r, colSRate, fig::amount(l.num(QStringLiteral("SRate"))));
        g.setText(r, colMRP, fig::amount(l.num(QStringLiteral("MRP"))));
        g.setText(r, colTaxPer, fig::text(l.num(QStringLiteral("TaxPer")), 3));
        // The saved amounts are put on the line first; open then runs CalcAmounts over the whole
        // grid.
        g.setText(r, colTaxAmt, fig::text(l.num(QStringLiteral("TaxAmount"))));
        g.setText(r, colDiscPer, fig::text(l.num(QStringLiteral("DisPer"))));
        g.setText(r, colItemDisc, fig::text(l.num(QStringLiteral("DisAmount"))));
        g.setText(r, colBillDisc, fig::text(l.num(QStringLiteral("BillDisAmount"))));
        g.setText(r, colAmount, fig::text(l.num(QStringLiteral("iGrossAmount"))));
        g.setText(r, colTaxable, fig::text(l.num(QStringLiteral("iTaxableAmount"))));
        // The tax-on-MRP flag of a line is read from the column blnCessOnTax.
        g.setText(r, colTaxOnMRP, fig::text(l.num(QStringLiteral("blnCessOnTax"))));
        g.setText(r, colCessAmt, fig::text(l.num(QStringLiteral("iCessOnTax"))));
        g.setText(r, colCessPer, fig::text(l.num(QStringLiteral("iCessPer"))));
        g.setText(r, colNetAmt, fig::text(l.num(QStringLiteral("iNetAmount"))));
        g.setText(r, colRateInclusive, l.num(QStringLiteral("TaxInclusive")) == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
        // The item master's present expiry switch decides: dates stored on the line are not shown
        // once the item has the switch off.
        g.setText(r, colExpiry, expiry ? gridDate(l.text(QStringLiteral("ExpiryDate"))) : QString());
        g.setText(r, colMfgDate, expiry ? gridDate(l.text(QStringLiteral("MfgDate"))) : QString());
        // Only the first line with the wanted item is marked, so an item on rows 2 and 5 selects
        // row 2. A SelItemID of 0 selects nothing.
        if (SelItemID != 0 && selectedRow == 0 && g.rowData(r) == SelItemID)
            selectedRow = r;
        g.addRow();
    }
}

void StockJournalLoad::settledBills()
{
    // Cleared before the early returns, so a voucher without settlements does not keep the text of
    // another.
    v_.BillWiseDetails.clear();
    v_.BillWiseTag.clear();
    if (!AppState.gblnBillwiseAgeing || !hasMopAndTaxMode(v_.mode))
        return;
    QVector<qint64> ids;
    // Pieces that are empty or no number are dropped: "12,,x,15" gives 12 and 15.
    for (const QString& s : v_.AgeingIDs.split(u',', Qt::SkipEmptyParts))
        if (const auto n = mdlMain::ParseNumber(s))
            ids << qint64(*n);
    // Without IDs the statement below would have nothing inside its IN list.
    if (ids.isEmpty())
        return;
    sd::Params p;
    const QString in = sd::idMarks(ids, p);
    // The left join keeps a settlement whose voucher type is gone, with an empty type cell. A
    // settlement whose ledger is gone drops out.
    const auto rows = db_.rows(QStringLiteral("SELECT a.*, l.LAliasName, t.VchType AS TypeName FROM tblAgeingSettlement a "
                                              "JOIN tblLedger l ON l.LID = a.LedgerID LEFT JOIN tblVchType t ON "
                                              "t.VchTypeID = a.VchTypeID WHERE a.AgeingID IN (%1) ORDER BY a.AgeingID")
                                   .arg(in),
                               p);
    if (rows.isEmpty())
        return;
    // Pads each piece to a fixed width, so the columns line up only in a font with equal character
    // widths.
    auto cell = [](const QString& t, int w, int align) { return mdlMain::AlignTextLines(t, w, align, false); };
    const QString nl = QStringLiteral("\r\n");
    QString text = cell(QStringLiteral("InvDate"), 10, 3) + u'|' + cell(QStringLiteral("InvNo"), 10, 2) +
                   QStringLiteral(" |") + cell(QStringLiteral("CustomerName"), 20, 3) + u'|' +
                   cell(QStringLiteral("VchType"), 10, 3) + u'|' + cell(QStringLiteral("BillAmount"), 10, 4) + u'|' +
                   cell(QStringLiteral("SettledAmount"), 10, 4) + nl;
    double total = 0;
    for (const sd::Row& r : rows) {
        double settled = 0;
        // A settlement row holds up to ten bills in numbered column pairs, the first without a
        // number: SInvID with SA, then SInvID1 with SA1, up to SInvID9 with SA9. If SInvID2 is
        // this voucher, SA2 is its amount. The search stops at the first match; with none, the row
        // is still listed with 0.
        for (int slot = 0; slot < 10; ++slot) {
            const QString suffix = slot == 0 ? QString() : QString::number(slot);
            if (r.id(QStringLiteral("SInvID") + suffix) == v_.VchID) {
                settled = r.num(QStringLiteral("SA") + suffix);
                break;
            }
        }
        total += settled;
        text += cell(QLocale::c().toString(r.date(QStringLiteral("InvDate")), QStringLiteral("dd/MMM/yyyy")), 10, 3) + u'|' +
                cell(r.text(QStringLiteral("InvNo")), 10, 2) + u'|' + cell(r.text(QStringLiteral("LAliasName")), 20, 3) +
                u'|' + cell(r.text(QStringLiteral("TypeName")), 10, 3) + u'|' +
                cell(fig::text(r.num(QStringLiteral("BIllAmount")), 3), 10, 4) + u'|' + cell(fig::text(settled, 3), 10, 4) +
                nl;
        // One "id|amount/" piece for each settlement row, in AgeingID order, built alongside the
        // readable table. The slash also follows the last piece.
        v_.BillWiseTag += QString::number(r.id(QStringLiteral("AgeingID"))) + u'|' + fig::text(settled) + u'/';
    }
    // Blank cells fill the first columns so that the total stands at the right, near the settled
    // amounts it adds up.
    text += cell(QStringLiteral(" "), 10, 3) + u' ' + cell(QString(), 10, 2) + u' ' + cell(QString(), 20, 3) + u' ' +
            cell(QString(), 10, 3) + u' ' + cell(QStringLiteral("Total  :   "), 10, 4) + QStringLiteral("  ") +
            cell(fig::text(total, 3), 10, 4) + nl;
    v_.BillWiseDetails = text;
}

QVector<voucher::navigation::BillEntry> StockJournalLoad::salesBills(const QString& typed) const
{
    sd::Params p;
    // Matches the typed text at any place in the bill number. The condition adds its own
    // parameters to p, so p must go to the query together with this text.
    const QString like = db_.likeCondition(QStringLiteral("InvNo"), pickers::LikeAnywhere(typed), p);
    QVector<voucher::navigation::BillEntry> out;
    // COALESCE lets bills with a null Cancelled count as not cancelled. Each entry reads as type,
    // number, party and amount joined by " - ", with InvId as its key.
    for (const sd::Row& r : db_.rows(QStringLiteral("SELECT InvId, VchType, InvNo, Party, BillAmt FROM tblSales WHERE "
                                                    "COALESCE(Cancelled, 0) = 0 AND ") +
                                         like + QStringLiteral(" ORDER BY VchType, SortNumber, InvNo DESC, InvId DESC"),
                                     p))
        out.push_back({r.id(QStringLiteral("InvId")),
                       QStringList{r.text(QStringLiteral("VchType")), r.text(QStringLiteral("InvNo")),
                                   r.text(QStringLiteral("Party")), mdlMain::NumberText(r.num(QStringLiteral("BillAmt")))}
                           .join(QStringLiteral(" - "))});
    return out;
}

bool StockJournalLoad::takeSalesBill(qint64 InvID)
{
    // All changes go to this copy. If the bill is missing, its tax type is unknown or a query
    // fails, the catch below shows the message and the voucher on screen stays as it was.
    StockJournalVoucher taken = v_;
    try {
        const auto h = db_.first(QStringLiteral("SELECT * FROM tblSales WHERE InvId = ?"), {InvID});
        if (!h)
            throw sd::DbError(sd::DbError::Kind::Other, QStringLiteral("The sales bill is not there any more."));
        // Checked before anything is copied: a wrong guess at the tax mode would change the tax on
        // every line, so the bill is refused.
        const int tax = taxModeOfText(h->text(QStringLiteral("TaxType")));
        if (tax < 0)
            throw sd::DbError(sd::DbError::Kind::Other,
                              QStringLiteral("The sales bill's tax type \"%1\" is not known.").arg(h->text(QStringLiteral("TaxType"))));
        taken.RefNo = h->text(QStringLiteral("InvNo"));
        // The new voucher is dated on the application date; the bill is remembered through its
        // number in RefNo.
        taken.VchDate = AppState.gdtAppDate;
        taken.PartyID = h->id(QStringLiteral("LedgerId"));
        taken.Party = h->text(QStringLiteral("Party"));
        taken.OtherExp = h->num(QStringLiteral("OtherExpense"));
        taken.DiscountAmt = fig::amount(h->num(QStringLiteral("Discount")));
        // These four totals come straight from the bill. No calculation runs in this method, so
        // they stand until CalcAmounts is next called.
        taken.TaxAmount = h->num(QStringLiteral("TaxAmt"));
        taken.TaxableAmt = h->num(QStringLiteral("Taxable"));
        taken.Sales = h->num(QStringLiteral("GrossAmt"));
        taken.Balance = h->num(QStringLiteral("BillAmt"));
        taken.MOP = h->text(QStringLiteral("MOP")).trimmed().compare(QLatin1String("Credit"), Qt::CaseInsensitive) == 0
                        ? MopCredit
                        : MopCash;
        // A bill without a salesman leaves the one already on the voucher.
        if (!h->isNull(QStringLiteral("SalesManID")))
            taken.SalesManID = h->id(QStringLiteral("SalesManID"));
        taken.RoundOff = h->num(QStringLiteral("RoundOff"));
        taken.CashDisc = h->num(QStringLiteral("CashDiscount"));
        taken.TaxModeIdx = tax;

        voucher::ItemGrid& g = taken.msg;
        g.clearLines();
        const auto rows = db_.rows(QStringLiteral("SELECT d.*, i.ItemCode, i.ItemName, i.Unit, i.BlnExpiry FROM tblSalesItem d "
                                                  "JOIN tblItemMaster i ON i.ItemID = d.ItemID WHERE d.InvID = ? ORDER BY d.SlNo"),
                                   {InvID});
        const QString billDiscount = fig::text(h->num(QStringLiteral("Discount")));
        for (const sd::Row& l : rows) {
            // Same filling as in lines(): write to the last row, then add the next.
            const int r = g.rows() - 1;
            g.setRowData(r, l.id(QStringLiteral("ItemID")));
            g.setText(r, colSlNo, QString::number(r));
            const QString code = l.text(QStringLiteral("BatchCode")).toUpper();
            g.setText(r, taken.colBatch(), code);
            g.setText(r, colBatchLoaded, code);
            g.setText(r, colBatchHidden, code);
            g.setText(r, taken.colItemCode(), l.text(QStringLiteral("ItemCode")));
            g.setText(r, colItemName, l.text(QStringLiteral("ItemName")));
            g.setText(r, colUnit, l.text(QStringLiteral("Unit")));
            const bool expiry = l.num(QStringLiteral("BlnExpiry")) != 0;
            g.setText(r, colExpiryFlag, expiry ? QStringLiteral("1") : QStringLiteral("0"));
            // Here the dates are shown whatever the item's expiry switch says, unlike for a saved
            // voucher.
            g.setText(r, colExpiry, gridDate(l.text(QStringLiteral("ExpiryDate"))));
            g.setText(r, colMfgDate, gridDate(l.text(QStringLiteral("MfgDate"))));
            // The hidden serial text counts only when the bill line also has visible serials;
            // otherwise both serial cells get "0".
            const QString serials = l.text(QStringLiteral("SerialNos")).isEmpty() ? QString() : l.text(QStringLiteral("HSerialNos"));
            g.setText(r, colHSerialNos, serials.isEmpty() ? QStringLiteral("0") : serials);
            g.setText(r, colSerialNo, serials.isEmpty() ? QStringLiteral("0") : voucher::ShownSerialNos(serials));
            // The quantity sold goes into the quantity-in column, so the goods of the bill come
            // into stock.
            g.setText(r, colQtyIn, fig::qty(l.num(QStringLiteral("Qty"))));
            g.setText(r, colFree, fig::qty(l.num(QStringLiteral("Free"))));
            g.setText(r, colPRate, fig::amount(l.num(QStringLiteral("Prate"))));
            g.setText(r, colSRate, fig::amount(l.num(QStringLiteral("Rate"))));
            g.setText(r, colMRP, fig::amount(l.num(QStringLiteral("MRP"))));
            // A null leaves the cell blank instead of writing a zero; the three columns after it
            // are treated the same way.
            if (!l.isNull(QStringLiteral("TaxPer")))
                g.setText(r, colTaxPer, fig::text(l.num(QStringLiteral("TaxPer")), 3));
            if (!l.isNull(QStringLiteral("TaxAmount")))
                g.setText(r, colTaxAmt, fig::text(l.num(QStringLiteral("TaxAmount"))));
            if (!l.isNull(QStringLiteral("ItemDiscountPer")))
                g.setText(r, colDiscPer, fig::text(l.num(QStringLiteral("ItemDiscountPer"))));
            if (!l.isNull(QStringLiteral("ItemDiscount")))
                g.setText(r, colItemDisc, fig::text(l.num(QStringLiteral("ItemDiscount"))));
            g.setText(r, colBillDisc, billDiscount);
            g.setText(r, colTaxable, fig::text(l.num(QStringLiteral("iTaxableAmount"))));
            g.setText(r, colRateInclusive,
                      l.num(QStringLiteral("RateInclusive")) == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
            g.addRow();
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return false;
    }
    // The only place where the voucher changes, reached after every line was read without an
    // error.
    v_ = std::move(taken);
    return true;
}

bool StockJournalLoad::DeleteEntry(sd::Db& db, const VchTypeClass& vch, const StockJournalVoucher& v)
{
    try {
        // The checks, stock changes, settlements and log entry belong together; each throws its
        // way past the commit on a database error, so none of them is committed alone.
        sd::Transaction tx(db);
        // Exactly the voucher shown, or nothing.
        if (!db.scalar(QStringLiteral("SELECT 1 FROM tblStockJournal WHERE VchID = ? AND VchType = ?"), {v.VchID, vch.VchType})
                 .isValid())
            throw sd::DbError(sd::DbError::Kind::Other, QStringLiteral("The voucher is not there."));
        // The batch rows are locked before the voucher is removed, so this order has to stay.
        mdlStock::LockBatchRows(db, vch.VchType, v.VchID, {});
        store::RemoveVoucher(db, vch.VchType, v.VchID);
        // Uses the settlement IDs held by the voucher passed in, so they must still be those it
        // was loaded with.
        if (AppState.gblnBillwiseAgeing)
            mdlAccounts::ClearSettlements(db, v.AgeingIDs, v.VchID, vch.VchTypeID);
        // Logged inside the transaction, so the log has no entry for a deletion that did not go
        // through.
        mdlMain::InsertUserLog(db, 4, vch.VchType, QStringLiteral("frmStockJournal"), v.LogSummary(), QString(), QString(),
                               QString(), QStringLiteral("0"));
        tx.commit();
        return true;
    } catch (const sd::DbError&) {
        // The user gets the same general message for every database error, including a voucher
        // that is no longer there.
        sd::MsgBox(QStringLiteral("Entry deletion terminated abnormally"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
}

}  // namespace stock
