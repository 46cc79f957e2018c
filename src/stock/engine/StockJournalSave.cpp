/*
 * Checks a stock voucher and writes it through the steps of VoucherSave. The checks tidy the grid
 * and recalculate; writeRows then splits the lines into stock in and stock out, reads and writes
 * the stock, draws the number of a new voucher, and stores lines, postings and finally the header.
 * stockRows_, stockLines_ and stockRead_ carry the split between those steps, with index 0 for in
 * and 1 for out. The rows and postings are built by functions that only read the voucher and its
 * type, so they must run after the id, number and batch codes are settled.
 */
#include "stock/engine/StockJournalSave.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/VoucherChecks.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseSave.h"
#include "stock/engine/StockJournalCalc.h"
#include "voucher/SerialText.h"

#include <cmath>

namespace stock {

namespace {

bool isNote(int mode)
{
    return mode == ModeDeliveryNote || mode == ModeReceiptNote;
}

// A line's date as typed: with dates by month the month's last day.
QDate lineDate(const QString& text)
{
    return purchase::PurchaseSave::lineDate(text, AppState.gblnExpiryDateWise);
}
}  // namespace

// The voucher and its type are held by reference: the save changes the caller's own voucher,
// including its grid, and both must outlive this object.
StockJournalSave::StockJournalSave(sd::Db& db, StockJournalVoucher& v, VchTypeClass& vch)
    : VoucherSave(db, kStockJournalNumbers,
                  {QStringLiteral("voucher"), QStringLiteral("voucher number"), QStringLiteral("another voucher")}),
      v_(v), vch_(vch)
{
}

// Remembers the three header values that writeRows overwrites, so that restore can give a voucher
// that was not stored its old id and numbers back.
void StockJournalSave::keep()
{
    oldId_ = v_.VchID;
    oldNo_ = v_.VchNo;
    oldAuto_ = v_.AutoNum;
}

void StockJournalSave::restore()
{
    v_.VchID = oldId_;
    v_.VchNo = oldNo_;
    v_.AutoNum = oldAuto_;
}

// A new voucher hands over an invalid date as its earlier one; only an edited voucher has a loaded
// date to compare with.
QVector<voucher::VoucherSave::VoucherDate> StockJournalSave::dates() const
{
    return {{v_.VchDate, v_.EditMode ? v_.LoadedDate : QDate(), QStringLiteral("dtpVchDate"), voucherDaysOf(v_.mode)}};
}

// Runs from the cheapest refusals to the line checks and stops at the first that fails. It also
// changes the voucher: it fills in a missing loaded date and party, drops empty rows and
// recalculates, so the figures are current when it returns true.
bool StockJournalSave::checks()
{
    partyPickerWanted = false;
    // Yes answers to the stock question hold for one save only. A repeat of the writing after a
    // Yes relies on them, so clearing them there would bring the same question back.
    shortAccepted_.clear();
    const Kind* kind = kindOf(v_.mode);
    if (!kind)
        return false;
    // The rights check below looks at the loaded date, which a new voucher may not have yet; its
    // own date stands in.
    if (!v_.LoadedDate.isValid())
        v_.LoadedDate = v_.VchDate;
    if (!allowed(v_.EditMode, QLatin1String(kind->rightsKey), v_.LoadedDate))
        return false;
    // Parties 100 and 101 are the generic customer and supplier. The test also catches 0, so a
    // credit voucher with no party is refused here before the next step could turn it into 100.
    if (v_.MOP == MopCredit && v_.PartyID <= 101) {
        sd::MsgBox(QStringLiteral("Credit Sales can't be done to One time customer. Create a party account and select a "
                                  "party for the credit sale"),
                   sd::MsgButtons::Ok, sd::MsgIcon::Information);
        focusHint = QStringLiteral("txtParty");
        partyPickerWanted = true;
        return false;
    }
    if (v_.PartyID == 0)
        v_.PartyID = 100;
    if (!figuresTaken(v_.msg,
                      {{colQtyIn, QStringLiteral("quantity")}, {colQtyOut, QStringLiteral("quantity")},
                       {colFree, QStringLiteral("free quantity")}, {colPRate, QStringLiteral("rate")},
                       {colSRate, QStringLiteral("sales rate")}, {colMRP, QStringLiteral("MRP")}},
                      negativeText(*kind)))
        return false;
    // Recalculated first, because the limit and the zero-value check both read Balance and must
    // see the grid as it stands now.
    StockJournalCalc(v_, vch_).CalcAmounts();
    if (!mdlMain::AmountWithinLimit(v_.Balance, QStringLiteral("unable to process values above  ")))
        return false;
    if (v_.Damaged)
        sd::MsgBox(QStringLiteral("Please Note that you have entering a Damaged Stock. It won't be included in Saleable stock"),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    if (vch_.BLNREJECTZEROVALUEVOUCHER && v_.Balance == 0) {
        sd::MsgBox(QStringLiteral("Zero value voucher can't be saved"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    // Extra-accounts rows without a ledger go; the voucher is calculated again and looked at.
    if (vch_.blnExtraAccounts) {
        bool dropped = false;
        // Walks backwards because removing a row shifts the ones behind it. After a drop the save
        // ends without a message, so the new total is seen first; saving again finds nothing to
        // drop and goes on.
        for (qsizetype i = v_.Accounts.size() - 1; i >= 0; --i)
            if (v_.Accounts[i].LedgerID < 1 || v_.Accounts[i].LedgerName.trimmed().isEmpty()) {
                v_.Accounts.removeAt(i);
                dropped = true;
            }
        if (dropped) {
            StockJournalCalc(v_, vch_).CalcAmounts();
            return false;
        }
    }
    if (!lineChecks())
        return false;
    // lineChecks may have removed rows, so the totals are worked out once more before anything is
    // written from them.
    StockJournalCalc(v_, vch_).CalcAmounts();
    return true;
}

// The %1 is left in the text for the line number. The article follows the first letter of the
// kind's name, so the rights key must not be empty.
QString StockJournalSave::negativeText(const Kind& kind)
{
    // Which way stock moves is the kind's and its column's: no figure of a line is negative.
    const QString name = QString::fromLatin1(kind.rightsKey).toLower();
    const QString article = QStringView(u"aeiou").contains(name.front()) ? QStringLiteral("an ") : QStringLiteral("a ");
    return QStringLiteral("Line %1: ") + article + name + QStringLiteral(" takes no negative quantity, free quantity or rate.");
}

// Removes empty lines first, so later checks and the focus row refer to the rows that remain. The
// first failure sets the focus and returns false.
bool StockJournalSave::lineChecks()
{
    voucher::ItemGrid& g = v_.msg;
    auto focus = [this](int r, int c) {
        focusHint = QStringLiteral("msg");
        focusRow = r;
        focusCol = c;
    };
    // Lines without an item or without a quantity hold nothing to move.
    for (int r = v_.lastLine(); r >= 1; --r)
        if (g.rowData(r) == 0 || g.num(r, colQtyIn) + g.num(r, colQtyOut) == 0)
            g.removeRow(r);
    if (AppState.gblnBatchCode) {
        for (int r = 1; r <= v_.lastLine(); ++r) {
            if (g.num(r, colQtyIn) + g.num(r, colQtyOut) + g.num(r, colFree) > 0 &&
                g.text(r, v_.colBatch()).trimmed().isEmpty()) {
                sd::MsgBox(QStringLiteral("Please Select or Enter a valid BarCode to proceed"), sd::MsgButtons::Ok,
                           sd::MsgIcon::Critical);
                focus(r, v_.colBatch());
                return false;
            }
            // An expiry date is asked for only where batch codes and expiry are both switched on
            // and the item's flag is 1; elsewhere the date may stay blank.
            if (AppState.gblnExpiry && g.num(r, colExpiryFlag) == 1 && !lineDate(g.text(r, colExpiry)).isValid()) {
                sd::MsgBox(QStringLiteral("The item [") + g.text(r, colItemName) +
                               QStringLiteral("] is an expiry applicable item. Please enter expiry date in a valid format"),
                           sd::MsgButtons::Ok, sd::MsgIcon::Critical);
                focus(r, colExpiry);
                return false;
            }
        }
    }
    // The same condition stands in checkStock, apart from the group, and the two should change
    // together. Edited vouchers and the other kinds are not held to the stock on hand.
    const bool stockChecked = (v_.mode == ModeDeliveryNote || v_.mode == ModePurchaseReturn) && !v_.EditMode &&
                              (vch_.NegativeBalance == 1 || vch_.NegativeBalance == 2);
    if (stockChecked && vch_.BLNREJECTZEROVALUEITEMENTRY)
        for (int r = v_.lastLine(); r >= 1; --r)
            if (g.num(r, colQtyIn) + g.num(r, colQtyOut) + g.num(r, colFree) == 0 ||
                g.num(r, colNetAmt) + g.num(r, colAmount) == 0) {
                sd::MsgBox(QStringLiteral("Some Required fields of the item are missing. Do you want to continue any way"),
                           sd::MsgButtons::Ok, sd::MsgIcon::Critical);
                focus(r, 1);
                return false;
            }
    if (v_.VchNo.trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Please Enter The voucher Number"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        focusHint = QStringLiteral("txtVchNo");
        return false;
    }
    // Tested after the removal above, so a grid holding only blank or zero-quantity lines counts
    // as empty too.
    if (v_.lastLine() < 1) {
        sd::MsgBox(QStringLiteral("Please Enter Items to save."), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focus(v_.msg.rows() - 1, 1);
        return false;
    }
    // The serial column holds 5000 characters: a longer list would fail inside the save.
    for (int r = 1; r <= v_.lastLine(); ++r)
        if (g.text(r, colHSerialNos).trimmed().size() > 5000) {
            sd::MsgBox(QStringLiteral("serial numbers are too lengthy. please split the stock to two one more entries"),
                       sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            focus(r, colSerialNo);
            return false;
        }
    return true;
}

// Takes away what the voucher stored earlier so that writeRows can write it afresh. The batch rows
// are locked before the removal touches stock; a type that posts no stock needs no lock.
void StockJournalSave::removeOld()
{
    if (vch_.IntStockPosting) {
        QVector<qint64> items;
        for (int r = 1; r <= v_.lastLine(); ++r)
            items << v_.msg.rowData(r);
        mdlStock::LockBatchRows(db_, vch_.VchType, v_.VchID, items);
    }
    store::RemoveVoucher(db_, vch_.VchType, v_.VchID);
    mdlAccounts::ClearSettlements(db_, v_.AgeingIDs, v_.VchID, vch_.VchTypeID);
}

// Asks ahead for one id of the same table and column from which writeRows takes it with nextId.
void StockJournalSave::drawIds()
{
    db_.drawIdsAhead(QStringLiteral("tblStockJournal"), QStringLiteral("VchID"), 1);
}

// Splits the lines by direction into parallel lists: entry i of stockLines_ belongs to grid row
// stockRows_[dir][i]. With row 1 in, row 2 out and row 3 in, the in list holds rows 1 and 3 and
// the out list row 2. Everything is cleared first, because a save repeated after the stock
// question comes through here again and would otherwise post each line twice.
void StockJournalSave::prepareStock()
{
    voucher::ItemGrid& g = v_.msg;
    for (int dir : {0, 1}) {
        stockRows_[dir].clear();
        stockLines_[dir].clear();
        stockRead_[dir] = {};
    }
    for (int r = 1; r <= v_.lastLine(); ++r) {
        const int col = v_.colBatch();
        // The trimmed code is put back into the grid, so the stock line and the stored voucher
        // line start from the same text.
        g.setText(r, col, g.text(r, col).trimmed());
        const int dir = g.num(r, colQtyIn) > 0 ? 0 : 1;
        stockRows_[dir] << r;
        stockLines_[dir] << StockLine(v_, r);
    }
}

// Builds the posting line for one grid row. Qty includes the free quantity, which is also given by
// itself: 10 sold with 2 free gives Qty 12 and FreeQty 2. The direction is not in the line;
// writeStock passes it for the whole group.
StockItemClass StockJournalSave::StockLine(const StockJournalVoucher& v, int r)
{
    const voucher::ItemGrid& g = v.msg;
    StockItemClass line;
    line.ItemID = g.rowData(r);
    line.BatchCode = g.text(r, v.colBatch());
    line.ExpiryDate = store::LineDateText(lineDate(g.text(r, colExpiry)));
    line.MfgDate = store::LineDateText(lineDate(g.text(r, colMfgDate)));
    line.Qty = g.num(r, colQtyIn) + g.num(r, colQtyOut) + g.num(r, colFree);
    line.PRate = g.num(r, colPRate);
    line.SRate = g.num(r, colSRate);
    line.MRP = g.num(r, colMRP);
    // The cost leaves the tax out only when the rate holds it.
    const bool inclusive = g.text(r, colRateInclusive).trimmed().toUpper() == u"YES";
    // Cess is passed as 0, so only the tax percentage is taken out of an inclusive purchase rate.
    line.CRate = inclusive ? mdlMain::GetTaxExclusiveAmount(line.PRate, g.num(r, colTaxPer), 0) : line.PRate;
    line.blnDamaged = v.Damaged ? 1 : 0;
    line.FreeQty = g.num(r, colFree);
    line.SerialNos = voucher::SerialNosForPosting(g.text(r, colHSerialNos));
    line.BlnExpiry = g.num(r, colExpiryFlag) == 1;
    line.VchNo = v.VchNo;
    return line;
}

// Called while the stock is read, before any of it is written. It compares each outgoing line with
// what is held and leaves by an exception on a short one: setting 2 stops the save, setting 1
// asks. Lines are taken from the last upwards, one short line at a time, until all are enough or
// accepted.
void StockJournalSave::checkStock(const mdlStock::StockOnHand& onHand, int group)
{
    const bool checked = group == 1 && (v_.mode == ModeDeliveryNote || v_.mode == ModePurchaseReturn) && !v_.EditMode &&
                         (vch_.NegativeBalance == 1 || vch_.NegativeBalance == 2);
    if (!checked)
        return;
    const voucher::ItemGrid& g = v_.msg;
    const QVector<int>& rows = stockRows_[1];
    const QVector<StockItemClass>& lines = stockLines_[1];
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        const int r = rows[i];
        // Grid row numbers serve as keys, which works only while no row is added or removed
        // between the question and the repeated save.
        if (shortAccepted_.contains(r))
            continue;
        // Keyed as the posting keys the batch: under several rates per batch the MRP is part of it.
        const double held = AppState.gblnBatchCode ? onHand.batch(lines[i].ItemID, lines[i].BatchUnique)
                                                   : onHand.item(lines[i].ItemID);
        const double entered = g.num(r, colQtyIn) + g.num(r, colQtyOut);
        // The small margin absorbs floating-point noise: 0.1 + 0.2 entered against 0.3 held is not
        // short. With 5 held, 5 passes and 6 does not.
        if (entered <= held + 1e-9)
            continue;
        const QString told = QStringLiteral("The Actual Qty on hand is ") + fig::text(held) + QStringLiteral("\r\n") +
                             QStringLiteral(" The Entered Qty is ") + fig::text(entered) + QStringLiteral("\r\n");
        const QString code = g.text(r, v_.colItemCode());
        if (vch_.NegativeBalance == 2)
            throw voucher::SaveStop{told + code + QStringLiteral("Please correct Qty to proceed"),
                                    sd::MsgIcon::Exclamation, QStringLiteral("msg"), r, 1};
        // Asked with nothing held: the unit is rolled back first and saved again on Yes.
        throw voucher::SaveAgain{[this, told, code, r] {
            if (sd::MsgBox(told + QStringLiteral("PROCEED"), sd::MsgButtons::YesNo, sd::MsgIcon::Question, code) ==
                sd::MsgResult::Yes) {
                shortAccepted_.insert(r);
                return true;
            }
            focusHint = QStringLiteral("msg");
            focusRow = r;
            focusCol = 1;
            return false;
        }};
    }
}

// Reads the stock of both directions before either is written. Without stock posting nothing is
// read, and the empty stockRead_ entries make writeStock skip the posting.
void StockJournalSave::readStock()
{
    if (!vch_.IntStockPosting)
        return;
    // With lines in both directions there are two reads, so the rows of all items are locked in
    // one call before the first. A new voucher has no id yet and passes 0.
    if (!stockRows_[0].isEmpty() && !stockRows_[1].isEmpty()) {
        QVector<qint64> items;
        for (const auto& lines : stockLines_)
            for (const StockItemClass& l : lines)
                items << l.ItemID;
        mdlStock::LockBatchRows(db_, vch_.VchType, v_.EditMode ? v_.VchID : 0, items);
    }
    for (int dir : {0, 1})
        if (!stockRows_[dir].isEmpty())
            stockRead_[dir] = mdlStock::ReadStockRows(db_, stockLines_[dir],
                                                      [this, dir](const mdlStock::StockOnHand& h) { checkStock(h, dir); });
}

// Posts each direction that was read, using the voucher id, which must be set by now. Each read
// result is emptied once used. FinishLines runs even when no stock is posted, because the stored
// lines need its columns either way.
void StockJournalSave::writeStock()
{
    voucher::ItemGrid& g = v_.msg;
    for (int dir : {0, 1}) {
        if (!stockRead_[dir].d)
            continue;
        mdlStock::WriteStockEntries(db_, stockRead_[dir], vch_.VchType, dir == 0 ? mdlStock::StockIn : mdlStock::StockOut,
                                    v_.VchID, QString(), stockLines_[dir], v_.VchDate, true, false, false,
                                    vch_.BlnupdateItemMasterRates);
        stockRead_[dir] = {};
        for (int i = 0; i < stockRows_[dir].size(); ++i)
            TakePostedCode(v_, stockRows_[dir][i], stockLines_[dir][i].BatchCode);
    }
    FinishLines(v_);
}

// Compares the posted code with the batch code taken from the typed text, ignoring case. If they
// match, the typed text stays exactly as it is.
void StockJournalSave::TakePostedCode(StockJournalVoucher& v, int r, const QString& postedCode)
{
    // A batch code the posting gave replaces the one typed.
    voucher::ItemGrid& g = v.msg;
    if (postedCode.compare(mdlStock::GetBatchCode(g.text(r, v.colBatch())), Qt::CaseInsensitive) != 0)
        g.setText(r, v.colBatch(), postedCode);
}

// Derives the columns that LineRows stores, and so must follow TakePostedCode: the hidden batch
// code has to come from the final one. In serial mode 2 an empty colHSerialNos takes over
// colSerialNo.
void StockJournalSave::FinishLines(StockJournalVoucher& v)
{
    voucher::ItemGrid& g = v.msg;
    for (int r = 1; r <= v.lastLine(); ++r) {
        if (AppState.gintSerialNoMode == 2 && g.text(r, colHSerialNos).trimmed().isEmpty())
            g.setText(r, colHSerialNos, g.text(r, colSerialNo));
        g.setText(r, colBatchHidden, mdlStock::GetBatchCode(g.text(r, v.colBatch()).trimmed()));
    }
}

// The order matters. Reading the stock can stop or repeat the save, so it comes before the id is
// taken; the stock posting needs the id and may change batch codes, so it comes before the lines;
// postings and header carry the number, so they follow the draw.
void StockJournalSave::writeRows()
{
    v_.VchNo = v_.VchNo.trimmed();
    prepareStock();
    readStock();
    if (!v_.EditMode)
        v_.VchID = db_.nextId(QStringLiteral("tblStockJournal"), QStringLiteral("VchID"));
    writeStock();
    if (!v_.EditMode) {
        // If 125 was proposed and left alone, both flags are set and the number drawn is whatever
        // is next by now; if 90 was typed over it, neither is set and 90 stays.
        voucher::NumberRule rule;
        // An untouched proposal takes the type's next number now; a number typed stays as typed.
        rule.showsNext = rule.runsNext = v_.VchNo == v_.ProposedVchNo.trimmed();
        rule.typed = v_.VchNo;
        rule.typedRunning = mdlAccounts::GetVchNumber(v_.VchNo, QString());
        number_.draw(vch_.VchType, rule, v_.VchID);
        v_.VchNo = number_.number();
        v_.AutoNum = number_.running();
    } else {
        // An edited voucher draws nothing; its running number is read again from the number text,
        // which may have been changed.
        v_.AutoNum = mdlAccounts::GetVchNumber(v_.VchNo, QString());
    }
    store::WriteLines(db_, v_.VchID, LineRows(v_));
    if (afterLinesHook)
        afterLinesHook();
    QVector<mdlAccounts::Posting> posts = Postings(v_, vch_);
    if (vch_.IntAccountsPosting > 0 && vch_.blnExtraAccounts && hasMopAndTaxMode(v_.mode)) {
        // The same choice as P in Postings, so the extra accounts meet the same party ledger as
        // the rest of the voucher.
        qint64 party = v_.MOP == MopCredit ? v_.PartyID : 3;
        mdlAccounts::SaveExtraAccounts(db_, vch_.VchType, v_.VchID, v_.Accounts, party, 0, v_.VchDate, v_.VchNo,
                                       v_.SalesManID, v_.mode == ModePurchaseReturn, &posts);
    }
    if (!posts.isEmpty())
        mdlAccounts::PostAccountsMany(db_, vch_.VchType, QString::number(v_.VchID), v_.VchNo, posts, false);
    // Comes last because the header takes the final id, number and running number from the
    // voucher.
    number_.writeNumbered(store::HeaderColumns(Header(v_, vch_)));
}

// Lists the debit and credit pairs without writing them. The two notes post their whole balance as
// one pair. The other kinds with a payment mode split it into main value, tax, other expense and,
// in mode 2, round-off and cash discount. Extra accounts are not in this list; writeRows adds them
// through SaveExtraAccounts.
QVector<mdlAccounts::Posting> StockJournalSave::Postings(const StockJournalVoucher& v, const VchTypeClass& vch)
{
    QVector<mdlAccounts::Posting> posts;
    const int mode = vch.IntAccountsPosting;
    if (mode <= 0)
        return posts;
    const QDate d = v.VchDate;
    const QString narr = v.UserNarration;
    auto add = [&](qint64 dr, qint64 cr, double amount, const QString& un, qint64 sm) {
        // Rounds to four decimals, turns a negative amount into a positive one with the sides
        // exchanged, and drops zero. So debit 47, credit 45 with -20 becomes debit 45, credit 47
        // with 20.
        amount = mdlMain::RoundTo(amount, 4);
        if (amount < 0) {
            std::swap(dr, cr);
            amount = -amount;
        }
        if (amount != 0)
            posts.push_back({d, dr, cr, amount, un, sm, 0});
    };
    if (v.mode == ModeDeliveryNote) {
        add(47, 45, v.Balance, narr, 0);
        return posts;
    }
    if (v.mode == ModeReceiptNote) {
        add(46, 48, v.Balance, narr, 0);
        return posts;
    }
    if (!hasMopAndTaxMode(v.mode))
        return posts;
    // Cess goes with the tax, as a sale posts it: the party then carries the voucher's amount.
    const double cess = v.CessBox;
    const double tax = v.TaxModeIdx == TaxVAT || v.TaxModeIdx == TaxCST ? v.TaxAmount + cess : 0;
    // Take tax 18, cash discount 2 and balance 116. Mode 1 leaves the discount inside the main
    // value, 116 - 18 = 98. Mode 2 posts it apart, so the main value is 116 - (18 - 2) = 100.
    // Either way the party ends at 116: 98 + 18, or 100 + 18 - 2.
    const double main = mode == 1 ? v.Balance - v.TaxAmount - cess - v.OtherExp - v.AccountsBalance
                                  : v.Balance - (v.TaxAmount + cess + v.OtherExp + v.AccountsBalance - v.CashDisc + v.RoundOff);
    const qint64 P = v.MOP == MopCredit ? v.PartyID : 3;
    const qint64 F = v.FreightLedger;
    const qint64 sm = v.SalesManID;
    const bool vat = v.TaxModeIdx == TaxVAT;
    if (v.mode == ModeSalesReturn) {
        // A sales return credits the party. The absolute value keeps the sides fixed by the kind,
        // so add cannot exchange them here.
        add(6, P, std::abs(main), narr, 0);
        add(vat ? 35 : 36, P, std::abs(tax), narr, 0);
        if (v.OtherExp > 0)
            add(F, P, v.OtherExp, narr, sm);
        else if (v.OtherExp < 0)
            add(P, F, -v.OtherExp, narr, sm);
        if (mode == 2) {
            // A positive round-off adds to the party's credit and a positive cash discount reduces
            // it. With balance 118.40, tax 18 and round-off 0.40, the credits are 100, 18 and
            // 0.40.
            if (v.RoundOff < 0)
                add(P, 51, -v.RoundOff, QStringLiteral("Being Round off posted "), sm);
            else if (v.RoundOff > 0)
                add(51, P, v.RoundOff, QStringLiteral("Being round off posted "), sm);
            if (v.CashDisc > 0)
                add(P, 52, v.CashDisc, QStringLiteral("Being Cash discount posted "), sm);
            else if (v.CashDisc < 0)
                add(52, P, -v.CashDisc, QStringLiteral("Being Cash discount posted "), sm);
        }
    } else {
        // The mirror of the sales return: here the party is debited, a positive round-off adds to
        // that debit and a positive cash discount is credited against it.
        add(P, 7, std::abs(main), narr, 0);
        add(P, vat ? 38 : 37, std::abs(tax), narr, 0);
        if (v.OtherExp > 0)
            add(P, F, v.OtherExp, narr, sm);
        else if (v.OtherExp < 0)
            add(F, P, -v.OtherExp, narr, sm);
        if (mode == 2) {
            if (v.RoundOff > 0)
                add(P, 20, v.RoundOff, QStringLiteral("Being Round off posted "), sm);
            else if (v.RoundOff < 0)
                add(20, P, -v.RoundOff, QStringLiteral("Being round off posted "), sm);
            if (v.CashDisc < 0)
                add(P, 12, -v.CashDisc, QStringLiteral("Being Cash discount posted "), sm);
            else if (v.CashDisc > 0)
                add(12, P, v.CashDisc, QStringLiteral("Being Cash discount posted "), sm);
        }
    }
    return posts;
}

// Turns the grid into rows for storing, one for each line up to the last. Run it after
// FinishLines, since Batch, BatchCode and HSerialNos are taken as they then stand.
QVector<LineRow> StockJournalSave::LineRows(const StockJournalVoucher& v)
{
    const voucher::ItemGrid& g = v.msg;
    QVector<LineRow> out;
    out.reserve(v.lastLine());
    for (int r = 1; r <= v.lastLine(); ++r) {
        LineRow l;
        l.SlNo = int(g.num(r, colSlNo));
        l.ItemID = g.rowData(r);
        l.QtyIN = g.num(r, colQtyIn);
        l.QtyOut = g.num(r, colQtyOut);
        l.Free = g.num(r, colFree);
        l.Prate = g.num(r, colPRate);
        l.SRate = g.num(r, colSRate);
        l.MRP = g.num(r, colMRP);
        // Amount and iTaxableAmount both take the taxable value; the grid's own amount column goes
        // to iGrossAmount.
        l.Amount = l.iTaxableAmount = g.num(r, colTaxable);
        l.Batch = g.text(r, v.colBatch());
        l.BatchCode = g.text(r, colBatchHidden);
        l.TaxPer = g.num(r, colTaxPer);
        l.TaxAmount = g.num(r, colTaxAmt);
        l.DisPer = g.num(r, colDiscPer);
        l.DisAmount = g.num(r, colItemDisc);
        l.HSerialNos = g.text(r, colHSerialNos);
        l.blnCessOnTax = int(g.num(r, colTaxOnMRP));
        l.iCessOnTax = g.num(r, colCessAmt);
        l.BillDisAmount = g.num(r, colBillDisc);
        l.iNetAmount = g.num(r, colNetAmt);
        l.iGrossAmount = g.num(r, colAmount);
        l.iCessPer = g.num(r, colCessPer);
        l.TaxInclusive = g.text(r, colRateInclusive).trimmed().toUpper() == u"YES" ? 1 : 0;
        // Converted just as in StockLine, so the stored line and its stock posting carry the same
        // dates.
        l.ExpiryDate = store::LineDateText(lineDate(g.text(r, colExpiry)));
        l.MfgDate = store::LineDateText(lineDate(g.text(r, colMfgDate)));
        out << l;
    }
    return out;
}

// Some columns differ from what their names suggest: Narration holds the reference number and
// UserNarration the typed narration, NetAmount takes Sales, and Amount takes the balance. The
// processed mark is stored as -1, the damaged mark as 1.
HeaderRow StockJournalSave::Header(const StockJournalVoucher& v, const VchTypeClass& vch)
{
    HeaderRow h;
    h.VchID = v.VchID;
    h.VchNo = v.VchNo;
    h.VchType = vch.VchType;
    h.VchDate = v.VchDate;
    h.LedgerID = v.PartyID;
    h.OtherExp = v.OtherExp;
    h.OtherDisc = fig::value(v.DiscountAmt);
    h.TaxAmt = v.TaxAmount;
    h.GrossAmount = v.GrossAmount;
    h.NetAmount = v.Sales;
    h.Amount = v.Balance;
    h.MOP = mopText(v.MOP);
    h.AutoNum = v.AutoNum;
    h.TaxType = taxModeText(v.TaxModeIdx);
    h.Narration = v.RefNo;
    h.UserNarration = v.UserNarration;
    h.TaxableAmount = v.TaxableAmt;
    h.SalesManID = v.SalesManID;
    h.BillDisPer = fig::value(v.DiscPer);
    h.NonTaxableAmount = v.NTaxableAmt;
    h.ProcessedToSales = v.Processed ? -1 : 0;
    h.Accounts = v.AccountsBalance;
    h.RoundOff = v.RoundOff;
    h.CashDiscount = v.CashDisc;
    h.ItemDiscountTotal = v.ItemDisc;
    h.CessOnTax = v.CessBox;
    h.Party = v.Party;
    h.VchTypeID = vch.VchTypeID;
    h.blnDamaged = v.Damaged ? 1 : 0;
    return h;
}

// The action code is 1 for an edited voucher and 2 for a new one. The id is part of the row, so a
// new voucher must have received its own before this runs.
void StockJournalSave::logRow()
{
    mdlMain::InsertUserLog(db_, v_.EditMode ? 1 : 2, vch_.VchType, QStringLiteral("frmStockJournal"), v_.LogOldData,
                           v_.LogSummary(), windowSnapshot, v_.OpenedSnapshot, QString::number(v_.VchID));
}

// A new voucher is proved by its row under the new id. An edited one had its row before the save,
// so finding it would show nothing and the proof is left empty.
voucher::VoucherSave::Proof StockJournalSave::proof() const
{
    return v_.EditMode ? Proof() : Proof{QStringLiteral("tblStockJournal"), QStringLiteral("VchID"), v_.VchID};
}

// The stock store gets the first chance to explain the error; the general message follows only
// when it did not, so one failure is told once.
void StockJournalSave::tellFailure(const sd::DbError& e)
{
    if (!store::TellFailure(e))
        VoucherSave::tellFailure(e);
}

// Sets the number and running number of a new voucher from the draw once more after the commit. An
// edited voucher drew none, so it keeps its own.
void StockJournalSave::afterCommit()
{
    if (!v_.EditMode) {
        v_.VchNo = number_.number();
        v_.AutoNum = number_.running();
    }
}

}  // namespace stock
