/*
 * Saves an order on screen as one tblOrder row plus its tblOrderItem rows, and reopens, cancels or
 * deletes saved ones. cmdSave() hands control to the inherited run(), which works through the
 * overrides here. They share the voucher v_ and the delivery state delivered_ and processed_:
 * removeOld() fills that state for a reopened order, drawIds() empties it for a new one, and
 * writeRows() needs one of them to have run first. Load() fills the same voucher and sets
 * EditMode, on which the save, the checks and CancelOrDelete() all branch. The static methods need
 * no OrderSave object and work directly on the database and voucher passed in.
 */
#include "purchase/order/OrderSave.h"

#include "books/Accounts.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "voucher/BillRoutines.h"
#include "platform/Messages.h"
#include "purchase/order/OrderCalc.h"

#include <QHash>

namespace orders {

namespace {
// Column 0 is not looked at, so a row with text only there still counts as blank. Cells holding
// nothing but spaces count as empty too.
bool rowBlank(const voucher::ItemGrid& g, int r)
{
    for (int c = 1; c < kCols; ++c)
        if (!g.text(r, c).trimmed().isEmpty())
            return false;
    return true;
}
}  // namespace

// The voucher, settings and voucher type are held by reference, so they must outlive this object,
// and the save changes the caller's voucher directly.
OrderSave::OrderSave(sd::Db& db, OrderVoucher& v, const OrderSettings& s, const VchTypeClass& vch)
    : VoucherSave(db, voucher::kOrderNumbers, {QStringLiteral("order"), QStringLiteral("order number"), QStringLiteral("another order")}),
      v_(v), s_(s), vch_(vch)
{
}

// The number is only an offer for display and is not reserved. The one that is stored is drawn in
// writeRows(), so the two can differ when another order is saved in between.
qint64 OrderSave::NextRunningNumber(sd::Db& db, const QString& MVchType)
{
    return voucher::RunningNumber::Offered(db, voucher::kOrderNumbers, MVchType);
}

// Remembers the three fields the save overwrites before its outcome is known: drawIds() sets
// InvID, and writeRows() sets VchNo and AutoNum.
void OrderSave::keep()
{
    oldInvID_ = v_.InvID;
    oldVchNo_ = v_.VchNo;
    oldAutoNum_ = v_.AutoNum;
}

// Puts back only what keep() took. Other changes made by checks(), such as a defaulted payment
// mode or removed blank rows, stay in the voucher. A field that writeRows() newly overwrites has
// to be added to both methods.
void OrderSave::restore()
{
    v_.InvID = oldInvID_;
    v_.VchNo = oldVchNo_;
    v_.AutoNum = oldAutoNum_;
}

// A reopened order hands over its loaded date beside the shown one; a new order has no earlier
// date and passes a null QDate.
QVector<voucher::VoucherSave::VoucherDate> OrderSave::dates() const
{
    return {{v_.VchDate, v_.EditMode ? v_.LoadedDate : QDate(), QStringLiteral("dtpVchDate")}};
}

// Runs from refusals that need no figures to those that do, and fills in missing choices on the
// way. A refusal returns false before anything is written, in some cases with focusHint naming the
// control to go to. Types for which rightsKeyOf() has no key skip the rights question.
bool OrderSave::checks()
{
    const QString key = rightsKeyOf(v_.MVchType);
    if (!key.isEmpty() && !allowed(v_.EditMode, key, v_.VchDate))
        return false;
    // A cancelled order stays cancelled, and one delivered in full is only looked at.
    if (v_.EditMode && v_.Cancelled) {
        sd::MsgBox(QStringLiteral("This order is cancelled and can't be saved again."), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return false;
    }
    if (v_.EditMode && v_.Processed) {
        sd::MsgBox(QStringLiteral("This order has been delivered in full and can't be changed."), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return false;
    }
    OrderCalc(v_, s_, vch_.BLNFREETAX).CalcAmounts();
    if (v_.AgentIdx < 0 || v_.AgentIdx >= v_.Agents.size()) {
        sd::MsgBox(QStringLiteral("Please Select agent"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
    if (v_.VchNo.trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Please enter the VoucherNumber"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("txtVchNo");
        return false;
    }
    // Unset choices get a default here because the row stores them as text: mopText() and
    // taxModeText() return an empty string for -1, and mopOfText() would read that back as Credit.
    if (v_.MOP < 0)
        v_.MOP = MopCash;
    if (v_.SalesManIdx < 0 && !v_.SalesMen.isEmpty())
        v_.SalesManIdx = 0;
    if (v_.TaxModeIdx < 0)
        v_.TaxModeIdx = TaxNone;
    // Credit needs a real party account. Ids up to 101 count as one-time customers, and clear()
    // starts an order at 100, so an untouched party is refused for credit while it passes the test
    // for other payment modes, which only rejects 0.
    if (v_.MOP == MopCredit && v_.PartyID <= 101) {
        sd::MsgBox(QStringLiteral(".Credit order can't be done to One time customer. Create a party account and select a "
                                  "party for the credit "),
                   sd::MsgButtons::Ok, sd::MsgIcon::Information);
        focusHint = QStringLiteral("txtParty");
        if (openPartyPicker)
            openPartyPicker();
        return false;
    }
    if (v_.MOP != MopCredit && v_.PartyID == 0) {
        sd::MsgBox(QStringLiteral("Select the Party Properly"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("txtParty");
        return false;
    }
    // The duplicate check comes first, and the || keeps lineChecks() from removing rows or asking
    // questions once it has failed.
    if (!voucher::CheckDupIngrid(v_.msg) || !lineChecks())
        return false;
    // A reopened order whose loaded running number does not fit gets its own id as running number.
    // writeRows() draws no number for a reopened order, so this value is what reaches AutoNum.
    if (v_.EditMode && !loadedNumberFits(v_.AutoNum))
        v_.AutoNum = v_.InvID;
    return true;
}

// Cleans the grid, then judges what is left. Row 0 is the heading and the last row is the empty
// entry row, so order lines run from 1 to rows() - 2. On a refusal, focusRow and focusCol point at
// the line concerned where there is one.
bool OrderSave::lineChecks()
{
    voucher::ItemGrid& g = v_.msg;
    if (!figuresTaken(g, {{colQty, QStringLiteral("quantity"), true},
                          {colFree, QStringLiteral("free quantity"), true},
                          {colRate, QStringLiteral("rate"), true}}))
        return false;
    // Going from the bottom up keeps the indexes of rows still to be visited valid when one is
    // removed.
    for (int r = g.rows() - 2; r >= 1; --r)
        if (rowBlank(g, r))
            g.removeRow(r);
    for (int r = g.rows() - 2; r >= 1; --r) {
        // A row without an item id can't be stored as an order line, whatever text it holds. With
        // 7 rows, removing one leaves 6; r becomes 5, the loop's --r makes it 4, and that is the
        // new last line.
        if (g.rowData(r) == 0) {
            g.removeRow(r);
            r = g.rows() - 1;  // from the new last line again
            continue;
        }
        // Quantity and free quantity are added, so a line with 0 ordered and 2 free passes this
        // part, but a zero rate still raises the question. Yes accepts this line only and the loop
        // goes on to the one above; any other answer stops the save.
        if (g.num(r, colQty) + g.num(r, colFree) == 0 || g.num(r, colRate) == 0 ||
            g.num(r, colNetAmt) + g.num(r, colTaxShown) == 0 || g.text(r, colItemCode).trimmed().isEmpty()) {
            focusRow = r;
            focusCol = colItemCode;
            if (sd::MsgBox(QStringLiteral("Some Required fields of the item are missing. Do you want to continue any way"),
                           sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes) {
                focusHint = QStringLiteral("msg");
                return false;
            }
        }
    }
    // Two rows are just the heading and the entry row, so no order line is left.
    if (g.rows() <= 2) {
        sd::MsgBox(QStringLiteral("Please enter items to save the voucher"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        focusHint = QStringLiteral("msg");
        focusRow = focusCol = 1;
        return false;
    }
    // The totals from checks() were computed before rows were removed, so they are worked out
    // again before NetAmt is tested and later stored.
    OrderCalc(v_, s_, vch_.BLNFREETAX).CalcAmounts();
    if (v_.NetAmt == 0) {
        sd::MsgBox(QStringLiteral("Required Fields are not filled properly. Can't Save Now"), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return false;
    }
    return numberFits(v_.VchNo, QString(), v_.VchNo.trimmed());
}

// Clears the way for writing a reopened order again under the same id. Both reads must come before
// RemoveOrder(), which deletes the rows they read from.
void OrderSave::removeOld()
{
    // What conversions delivered of the order's items, so that saving it again keeps it.
    delivered_.clear();
    // The delivered quantity is kept per item and not per line, because lines may have been moved,
    // split or removed since loading. An item with lines of Qty 10, BalQty 4 and Qty 5, BalQty 5
    // gives 6 + 0 = 6.
    for (const sd::Row& r : db_.rows(QStringLiteral("SELECT ItemId, SUM(Qty - BalQty) AS Done FROM tblOrderItem "
                                                    "WHERE InvID = ? GROUP BY ItemId"),
                                     {v_.InvID}))
        if (r.num(QStringLiteral("Done")) > 0)
            delivered_.insert(r.id(QStringLiteral("ItemId")), r.num(QStringLiteral("Done")));
    processed_ = db_.scalar(QStringLiteral("SELECT Processed FROM tblOrder WHERE InvId = ?"), {v_.InvID});
    RemoveOrder(db_, v_.InvID, false);
    mdlAccounts::DeleteAccounts(db_, v_.MVchType, QString::number(v_.InvID));
}

// Resets the delivery state so that nothing from an earlier save with this object reaches a new
// order. The id has to be set here because insertLines() writes it into each line before the order
// row exists.
void OrderSave::drawIds()
{
    delivered_.clear();
    processed_ = QVariant();
    v_.InvID = db_.nextId(QStringLiteral("tblOrder"), QStringLiteral("InvId"));
}

// The lines go in first and need only InvID. The number must be drawn before orderColumns() is
// called, since that copies VchNo and AutoNum out of the voucher; a reopened order keeps both.
void OrderSave::writeRows()
{
    insertLines();
    // The first order of a kind keeps the number typed; every later one takes the next running number.
    if (!v_.EditMode) {
        voucher::NumberRule rule;
        rule.first = v_.VchNo.trimmed();
        rule.firstRunning = mdlAccounts::GetVchNumber(v_.VchNo, QString());
        number_.draw(v_.MVchType, rule, v_.InvID);
        v_.VchNo = number_.number();
        v_.AutoNum = number_.running();
    }
    // The list is given an entry first so that the upper bound is never -1. The default position
    // is then forced into range: with 3 lists, 5 becomes 2 and -1 becomes 0.
    if (v_.PriceListIdx < 0) {
        if (v_.PriceLists.isEmpty())
            v_.PriceLists.push_back({0, QStringLiteral("NONE")});
        v_.PriceListIdx = qBound(0, vch_.DEFPRICELISTID, int(v_.PriceLists.size()) - 1);
    }
    number_.writeNumbered(orderColumns());
}

// The action codes are 1 for a changed order and 2 for a new one; CancelOrDelete() uses 3 for
// cancel and 4 for delete. The old text is the summary Load() took, and it is empty for a new
// order.
void OrderSave::logRow()
{
    mdlMain::InsertUserLog(db_, v_.EditMode ? 1 : 2, v_.MVchType, QStringLiteral("frmOrder"),
                           v_.EditMode ? v_.OldLogText : QString(), v_.LogSummary(), windowSnapshot, QString(),
                           QString::number(v_.InvID));
}

// Only a new order can be recognised by its row being there. A reopened one keeps its id, so
// finding that id would say nothing about this save, and an empty Proof is returned.
voucher::VoucherSave::Proof OrderSave::proof() const
{
    return v_.EditMode ? Proof() : Proof{QStringLiteral("tblOrder"), QStringLiteral("InvId"), v_.InvID};
}

// Changed is cleared here and not in writeRows(), so a save that fails leaves the order marked as
// changed.
void OrderSave::afterCommit()
{
    if (!v_.EditMode) {
        v_.VchNo = number_.number();
        v_.AutoNum = number_.running();
    }
    v_.Changed = false;
}

// Reads the voucher as it stands at the call, so the id, number, totals and defaulted choices must
// be settled by then. Cancelled can be a fixed 0 because checks() refuses to save a cancelled
// order. The agent's id is stored without its sign, which Load() allows for when it looks the
// agent up. Processed is what removeOld() read, or an empty value for a new order.
voucher::RunningNumber::Columns OrderSave::orderColumns() const
{
    return {{"InvId", v_.InvID},
            {"InvNo", v_.VchNo.trimmed()},
            {"AutoNum", v_.AutoNum},
            {"InvDate", v_.VchDate},
            {"VchType", v_.MVchType},
            {"MOP", mopText(v_.MOP)},
            {"LedgerId", v_.PartyID},
            {"Party", v_.Party},
            {"Discount", fig::value(v_.DiscountAmt)},
            {"PriceListID", 0},
            {"TaxType", taxModeText(v_.TaxModeIdx)},
            {"TaxAmt", v_.TaxAmt},
            {"Astamt", v_.AstAmt},
            {"GrossAmt", v_.Gross},
            {"BillAmt", v_.NetAmt},
            // The voucher search and the order reports read the amount under this name.
            {"BillAmount", v_.NetAmt},
            {"Card", 0},
            {"OtherExpense", v_.OtherExp},
            {"ComputerName", AppState.gstrSystemName},
            {"SalesMan", v_.SalesManText()},
            {"Taxable", v_.TaxableAmt},
            {"NonTaxable", v_.NTaxableAmt},
            {"UsConversion", 0},
            {"UsAmount", 0},
            {"WRate", QString()},
            {"OrderInfo", QString()},
            {"DespatchInfo", QString()},
            {"ItemDiscountTotal", v_.ItemDiscount},
            {"CreditCardAmt", 0},
            {"CreditCardNo", QString()},
            {"UserNarration", v_.Narration},
            {"SalesManID", v_.SalesManID()},
            {"Cancelled", 0},
            {"ServiceTax", v_.ServiceTax},
            {"Cess", v_.Cess},
            {"ServiceRefID", 0},
            {"ServiceAmt", v_.ServiceAmt},
            {"RoundOFF", v_.RoundOff},
            {"deliveryNoteNo", QString()},
            {"terms", v_.Terms},
            {"PLID", v_.PLID()},
            {"OutStandingAmt", v_.OutStanding},
            {"ReceiptAmt", v_.Receipt},
            {"ReceiptID", v_.ReceiptID},
            {"CessOnTax", v_.CessOnTax},
            {"DiscPer", fig::value(v_.DiscPer)},
            {"CustDiscPer", v_.CustDiscPer},
            {"AgentID", qAbs(v_.AgentID())},
            {"UserID", fig::value(AppState.gstrUserID)},
            {"Accounts", 0},
            {"NoteIds", QStringLiteral("0")},
            {"vchtypeID", v_.VchTypeID},
            {"Processed", processed_}};
}

// Collects the values of all lines into one flat parameter list, so the order of the << chain must
// match the column list exactly. A column added to one needs its value at the same place in the
// other.
void OrderSave::insertLines()
{
    static const QStringList columns = {
        "slno", "InvID", "ItemId", "Qty", "BalQty", "Rate", "UnitId", "Batch", "TaxPer", "TaxAmount", "AstAmount",
        "Amount", "Conversion", "Discount", "MRP", "Prate", "HSerialNos", "SerialNos", "ScheduleNo", "RateInclusive",
        "BatchCode", "ItemDiscount", "ItemDiscountPer", "Free", "iTaxableAmount", "BLNTaxOnMRP", "ICessOnTax"};
    // The loop uses up the quantities, so it works on a copy and delivered_ stays as removeOld()
    // read it.
    QHash<qint64, double> delivered = delivered_;
    const voucher::ItemGrid& g = v_.msg;
    sd::Params p;
    for (int r = 1; r <= v_.lastLine(); ++r) {
        // Serial numbers are kept in their own column; the item name never stands in for them.
        const QString serials = storedSerials(g.text(r, colSerialNos));
        // The same serial numbers are stored in two forms: "A1æA2æ" goes to HSerialNos, and
        // SerialNos gets them with a line break in place of each separator.
        QString serialLines = serials;
        serialLines.replace(QChar(0x00E6), QStringLiteral("\r\n"));
        const double qty = g.num(r, colQty);
        // Delivered quantity is given to the item's lines from the top down. With 12 delivered and
        // lines of 10 and 5, the first takes 10 and keeps a BalQty of 0, and the second takes the
        // remaining 2 and keeps 3. An item with no delivery is added to the hash as 0, so its
        // BalQty equals its Qty.
        double& done = delivered[g.rowData(r)];
        const double taken = std::min(qty, std::max(0.0, done));
        done -= taken;
        p << g.num(r, colSlNo) << v_.InvID << g.rowData(r) << qty << qty - taken << g.num(r, colRate) << 0
          << g.text(r, colMRP) << g.num(r, colTaxPer) << g.num(r, colTaxAmt) << g.num(r, colAstAmt) << g.num(r, colNetAmt)
          << 1 << g.num(r, colBillDisc) << g.num(r, colMRPNum) << g.num(r, colPRate) << serials << serialLines
          << g.text(r, colScheduleNo) << (g.text(r, colRateInclusive).trimmed().toUpper() == u"YES" ? 1 : 0)
          << g.text(r, colSlNo) << g.num(r, colDiscAmt) << g.num(r, colDiscPer) << g.num(r, colFree)
          << g.num(r, colNetAmt) << g.num(r, colTaxOnMRP) << g.num(r, colCessOnTax);
    }
    // Many lines to one statement: the save's messages do not grow with its lines.
    db_.insertRows(QStringLiteral("tblOrderItem"), columns, p);
}

// Opens no transaction itself. Deleting takes two statements, so the caller must hold one, or a
// failure between them would leave lines without their order.
void OrderSave::RemoveOrder(sd::Db& db, qint64 InvID, bool blnCancelOnly)
{
    if (blnCancelOnly) {
        db.exec(QStringLiteral("UPDATE tblOrder SET Cancelled = 1 WHERE InvId = ?"), {InvID});
        return;
    }
    db.exec(QStringLiteral("DELETE FROM tblOrder WHERE InvId = ?"), {InvID});
    db.exec(QStringLiteral("DELETE FROM tblOrderItem WHERE InvID = ?"), {InvID});
}

// Refusals come in the order right, edit mode, delivery, question, and nothing is written until
// all are passed. False covers a refusal, a declined question and a failed write alike, so the
// caller can't tell them apart.
bool OrderSave::CancelOrDelete(sd::Db& db, const OrderVoucher& v, const VchTypeClass& vch, bool blnDelete,
                               const QString& snapshot, const QString& question)
{
    const QString key = rightsKeyOf(v.MVchType);
    if (!key.isEmpty() &&
        !mdlControlManager::CheckPermission(blnDelete ? mdlRights::Delete : mdlRights::Cancel, key, false, v.VchDate))
        return false;
    if (!v.EditMode) {
        sd::MsgBox(QStringLiteral("Select the entry at edit mode and try to delete"), sd::MsgButtons::Ok,
                   sd::MsgIcon::Critical);
        return false;
    }
    // What a sale or a purchase took over stays an order: its lines are counted there.
    bool delivered = v.Processed || v.PartDelivered;
    try {
        // The flags date from loading, and a conversion may have taken quantity since, so the
        // tables are asked again. A flag that is already set skips both queries. COALESCE counts a
        // NULL Processed as not delivered.
        delivered = delivered ||
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblOrderItem WHERE InvID = ? AND BalQty < Qty"), {v.InvID})
                            .toLongLong() > 0 ||
                    db.scalar(QStringLiteral("SELECT COALESCE(Processed, 0) FROM tblOrder WHERE InvId = ?"), {v.InvID})
                            .toLongLong() != 0;
    } catch (const sd::DbError&) {
    }
    if (delivered) {
        sd::MsgBox(QStringLiteral("This order has been delivered in part or in full and can't be cancelled or deleted."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    const QString asked = !question.isEmpty() ? question
                          : blnDelete        ? QStringLiteral("Are you sure to delete this entry")
                                             : QStringLiteral("Are you sure to Cancel this entry");
    if (sd::MsgBox(asked, sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return false;
    try {
        // The order, its account entries and the log row change together: commit comes last, so a
        // database error in any step before it skips the commit and ends in the message below.
        sd::Transaction tx(db);
        RemoveOrder(db, v.InvID, !blnDelete);
        mdlAccounts::DeleteAccounts(db, v.MVchType, QString::number(v.InvID));
        const QString no = v.VchNo;
        if (blnDelete)
            mdlMain::InsertUserLog(db, 4, vch.VchType.isEmpty() ? v.MVchType : vch.VchType, QStringLiteral("frmOrder"),
                                   QStringLiteral("BillNo : ") + no + QStringLiteral(" Deleted "),
                                   QStringLiteral("BillNo : ") + no + QStringLiteral(" Deleted"), snapshot, QString(),
                                   QString::number(v.InvID));
        else
            mdlMain::InsertUserLog(db, 3, vch.VchType.isEmpty() ? v.MVchType : vch.VchType, QStringLiteral("frmOrder"),
                                   QStringLiteral("BillNo : ") + no + QStringLiteral(" cancelled"),
                                   QStringLiteral("BillNo : ") + no + QStringLiteral(" cancelled"), snapshot, QString(),
                                   QString::number(v.InvID));
        tx.commit();
    } catch (const sd::DbError&) {
        sd::MsgBox(QStringLiteral("Entry deletion terminated abnormally"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
    return true;
}

// Replaces the voucher's contents with the stored order. The row must match both id and type, so
// an id of another order type is not found. In that case the voucher is still untouched, because
// clear() runs only after the row has been read.
bool OrderSave::Load(sd::Db& db, OrderVoucher& v, const OrderSettings& s, const VchTypeClass& vch, qint64 id)
{
    const auto o = db.first(QStringLiteral("SELECT * FROM tblOrder WHERE VchType = ? AND InvId = ?"), {v.MVchType, id});
    if (!o) {
        sd::MsgBox(QStringLiteral("The voucher you are trying to edit Could not be located. Changing to New Mode."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
    const QString type = v.MVchType;
    const int typeId = v.VchTypeID;
    auto lists = std::make_tuple(v.SalesMen, v.Agents, v.PriceLists);
    v.clear();
    std::tie(v.SalesMen, v.Agents, v.PriceLists) = lists;
    v.MVchType = type;
    v.VchTypeID = typeId;
    v.EditMode = true;
    v.VchNo = o->text(QStringLiteral("InvNo"));
    v.InvID = o->id(QStringLiteral("InvId"));
    v.AutoNum = o->id(QStringLiteral("AutoNum"));
    v.VchDate = v.LoadedDate = o->date(QStringLiteral("InvDate"));
    v.MOP = mopOfText(o->text(QStringLiteral("MOP")));
    v.Cancelled = o->integer(QStringLiteral("Cancelled")) == 1;
    v.Processed = o->integer(QStringLiteral("Processed")) == 1;
    if (v.Cancelled)
        sd::MsgBox(QStringLiteral("This is a cancelled Order."), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    const qint64 plid = o->id(QStringLiteral("PLID"));
    // A NULL PLID leaves the chosen list as it is. A stored list that is not among those offered
    // is looked up and appended, so the order keeps its own: with 3 lists offered it becomes
    // position 3. If the lookup finds nothing, the choice does not change either.
    if (!o->isNull(QStringLiteral("PLID"))) {
        int at = -1;
        for (int i = 0; i < v.PriceLists.size(); ++i)
            if (v.PriceLists[i].id == plid)
                at = i;
        if (at < 0)
            if (const auto pl = db.first(QStringLiteral("SELECT DISTINCT PLID, PriceList FROM tblPricelist WHERE PLID > 0 "
                                                        "AND PLID = ?"),
                                         {plid})) {
                v.PriceLists.push_back({plid, pl->text(QStringLiteral("PriceList"))});
                at = int(v.PriceLists.size()) - 1;
            }
        if (at >= 0)
            v.PriceListIdx = at;
    }
    // An unknown text gives -1, which checks() turns into TaxNone at the next save.
    v.TaxModeIdx = taxModeOfText(o->text(QStringLiteral("TaxType")));
    v.PartyID = o->id(QStringLiteral("LedgerId"));
    // Address and contact numbers come from the ledger as it is now, while the party's name comes
    // from the order row, so a later renaming does not alter the order.
    if (const auto l = db.first(QStringLiteral("SELECT Address, Phone, Fax, SMSSchID FROM tblLedger WHERE LID = ?"), {v.PartyID})) {
        v.PartyAddress = l->text(QStringLiteral("Address")) + QStringLiteral("  ") + l->text(QStringLiteral("Phone")) +
                         QStringLiteral("  ") + l->text(QStringLiteral("Fax"));
        v.SMSSchID = l->id(QStringLiteral("SMSSchID"));
    }
    v.Party = o->text(QStringLiteral("Party"));
    v.OtherExp = o->num(QStringLiteral("OtherExpense"));
    v.Narration = o->text(QStringLiteral("UserNarration"));
    v.ServiceTax = o->num(QStringLiteral("ServiceTax"));
    v.Cess = o->num(QStringLiteral("Cess"));
    v.ServiceAmt = o->num(QStringLiteral("ServiceAmt"));
    v.RoundOff = o->num(QStringLiteral("RoundOFF"));
    v.Terms = o->text(QStringLiteral("terms"));
    v.Receipt = o->text(QStringLiteral("ReceiptAmt"));
    v.OutStanding = o->text(QStringLiteral("OutStandingAmt"));
    v.ReceiptID = o->id(QStringLiteral("ReceiptID"));
    v.DiscPer = fig::amount(o->num(QStringLiteral("DiscPer")));
    v.DiscountAmt = fig::amount(o->num(QStringLiteral("Discount")));
    v.CustDiscPer = o->num(QStringLiteral("CustDiscPer"));
    // The stored id has no sign, so the list's ids are compared by absolute value: a stored 7
    // matches an agent listed as -7.
    const qint64 agent = o->id(QStringLiteral("AgentID"));
    for (int i = 0; i < v.Agents.size(); ++i)
        if (qAbs(v.Agents[i].id) == agent)
            v.AgentIdx = i;
    if (v.AgentIdx < 0 && !v.Agents.isEmpty())
        v.AgentIdx = 0;
    const qint64 salesman = o->id(QStringLiteral("SalesManID"));
    for (int i = 0; i < v.SalesMen.size(); ++i)
        if (v.SalesMen[i].id == salesman)
            v.SalesManIdx = i;

    voucher::ItemGrid& g = v.msg;
    g.clearLines();
    int r = 0;
    // Code, name, unit and schedule number are taken from the item master, not from the order
    // line. The alias MasterSchedule is needed because si.* brings in a ScheduleNo column as well.
    for (const sd::Row& l : db.rows(QStringLiteral("SELECT si.*, i.ItemCode, i.Description, i.ItemName AS MasterName, "
                                                   "i.ScheduleNo AS MasterSchedule, i.Unit, i.ProductTypeID "
                                                   "FROM tblOrderItem si JOIN tblItemMaster i ON i.ItemID = si.ItemId "
                                                   "WHERE si.InvID = ? ORDER BY si.slno"),
                                    {id})) {
        r = g.rows() - 1;
        g.setRowData(r, l.id(QStringLiteral("ItemId")));
        g.setText(r, colSlNo, QString::number(r));
        g.setText(r, colItemCode, l.text(QStringLiteral("ItemCode")));
        g.setText(r, colItemName, l.text(QStringLiteral("MasterName")));
        g.setText(r, colMRP, fig::amount(l.num(QStringLiteral("MRP"))));
        g.setText(r, colQty, fig::qty(l.num(QStringLiteral("Qty"))));
        if (!l.isNull(QStringLiteral("Free")))
            g.setText(r, colFree, fig::qty(l.num(QStringLiteral("Free"))));
        g.setText(r, colRate, fig::amount(l.num(QStringLiteral("Rate"))));
        g.setText(r, colDiscPer, fig::amount(l.num(QStringLiteral("ItemDiscountPer"))));
        g.setText(r, colDiscAmt, fig::amount(l.num(QStringLiteral("ItemDiscount"))));
        g.setText(r, colTaxPer, fig::amount(l.num(QStringLiteral("TaxPer"))));
        // The shown tax is the sum of two stored amounts: 10 tax and 2 additional give 12. Both
        // are also kept in their own columns, from which insertLines() writes them back.
        g.setText(r, colTaxShown, fig::amount(l.num(QStringLiteral("AstAmount")) + l.num(QStringLiteral("TaxAmount"))));
        g.setText(r, colNetAmt, fig::amount(l.num(QStringLiteral("Amount"))));
        g.setText(r, colRateInclusive, l.num(QStringLiteral("RateInclusive")) != 0 ? QStringLiteral("YES") : QStringLiteral("NO"));
        g.setText(r, colTaxAmt, fig::amount(l.num(QStringLiteral("TaxAmount"))));
        g.setText(r, colAstAmt, fig::amount(l.num(QStringLiteral("AstAmount"))));
        g.setText(r, colScheduleNo, l.text(QStringLiteral("MasterSchedule")));
        g.setText(r, colMRPNum, fig::amount(l.num(QStringLiteral("MRP"))));
        g.setText(r, colPRate, fig::amount(l.num(QStringLiteral("Prate"))));
        // A missing value is shown as "0", which storedSerials() reads as no serial numbers when
        // the line is saved again.
        g.setText(r, colSerialNos, l.isNull(QStringLiteral("HSerialNos")) ? QStringLiteral("0") : l.text(QStringLiteral("HSerialNos")));
        g.setText(r, colBillDisc, mdlMain::NumberText(l.num(QStringLiteral("Discount"))));
        g.setText(r, colUnit, l.text(QStringLiteral("Unit")));
        g.setText(r, colDescription, l.text(QStringLiteral("Description")));
        g.setText(r, colItemName2, l.text(QStringLiteral("MasterName")));
        g.setText(r, colProductType, QString::number(l.id(QStringLiteral("ProductTypeID"))));
        g.setText(r, colItemCode2, l.text(QStringLiteral("ItemCode")));
        g.setText(r, colTaxOnMRP, mdlMain::NumberText(l.num(QStringLiteral("BLNTaxOnMRP"))));
        g.setText(r, colCessOnTax, mdlMain::NumberText(l.num(QStringLiteral("ICessOnTax"))));
        // One line with less balance than quantity is enough to mark the order, and
        // CancelOrDelete() then refuses it.
        if (l.num(QStringLiteral("BalQty")) < l.num(QStringLiteral("Qty")))
            v.PartDelivered = true;
        g.addRow();
    }
    // Must come before LogSummary(), which prints Balance: clear() set that to 0 and nothing above
    // fills it. Changed is reset last, so a freshly loaded order starts out unchanged.
    OrderCalc(v, s, vch.BLNFREETAX).CalcAmounts();
    v.VchNoEnabled = true;
    v.OldLogText = v.LogSummary();
    v.Changed = false;
    return true;
}

}  // namespace orders
