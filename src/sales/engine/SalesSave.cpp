#include "sales/engine/SalesSave.h"

#include "books/Accounts.h"
#include "books/OrderFulfilment.h"
#include "books/Stock.h"
#include "companydb/steps/Steps.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/SaveFailure.h"
#include "core/VoucherChecks.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "platform/Tray.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesDelete.h"
#include "voucher/BillRoutines.h"
#include "voucher/SerialText.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace sales {

namespace {
// Which of the lines' items are still in the item master.
const QString kItemsRead = QStringLiteral("SELECT ItemID FROM tblItemMaster WHERE ItemID IN (%1)");

// The batch code a line moves: its code part, or the code of its batch cell when nothing filled
// the part (a line taken from a sales order or from delivery notes), as the posting takes it.
QString lineBatchCode(const ItemGrid& g, int r)
{
    const QString part = g.text(r, colBatchCodePart).trimmed();
    return mdlStock::GetBatchCode(part.isEmpty() ? g.text(r, g.colBatchCode).trimmed() : part);
}

QTime parseBillTime(const QString& t)
{
    // The form the save itself writes ("9:05 PM") read by hand: the locale reads its format text
    // anew at every call.
    const QStringView s = QStringView(t).trimmed();
    const qsizetype colon = s.indexOf(u':');
    if ((colon == 1 || colon == 2) && s.size() == colon + 6 && s[colon + 3] == u' ' && s[colon + 5] == u'M' &&
        (s[colon + 4] == u'A' || s[colon + 4] == u'P')) {
        auto digit = [&](qsizetype i) { return s[i] >= u'0' && s[i] <= u'9' ? s[i].unicode() - u'0' : -1; };
        const int h = colon == 1 ? digit(0) : (digit(0) < 0 || digit(1) < 0 ? -1 : digit(0) * 10 + digit(1));
        const int m = digit(colon + 1) < 0 || digit(colon + 2) < 0 ? -1 : digit(colon + 1) * 10 + digit(colon + 2);
        if (h >= 1 && h <= 12 && m >= 0 && m <= 59)
            return QTime(h % 12 + (s[colon + 4] == u'P' ? 12 : 0), m);
    }
    for (const char* f : {"h:mm AP", "hh:mm AP", "h:m AP", "h:mm ap", "hh:mm:ss"}) {
        const QTime tm = QLocale::c().toTime(t.trimmed(), QString::fromLatin1(f));
        if (tm.isValid())
            return tm;
    }
    return QTime();
}

}  // namespace

void SalesSave::DeleteTrans(sd::Db& db, const VchTypeClass& vch, qint64 InvID, bool blnCancelOnly, bool blnKeepCashDesk)
{
    sd::Transaction tx(db);
    Removal(db, vch, InvID, blnCancelOnly, blnKeepCashDesk).finish();
    tx.commit();
}

SalesSave::Removal::Removal(sd::Db& db, const VchTypeClass& vch, qint64 InvID, bool blnCancelOnly, bool blnKeepCashDesk,
                            bool removeStock)
    : db_(db),
      cancelOnly_(blnCancelOnly),
      // The delivery notes the bill was saved from, as stored (read as numbers, never as SQL), with
      // the order deliveries' read.
      notes_(db, QStringLiteral("SELECT (SELECT NoteIDs FROM tblSales WHERE InvId = ?) AS NoteIDs"), {InvID}),
      // What the bill delivered of its order is open again.
      release_(db, vch.VchType, InvID)
{
    if (blnCancelOnly) {
        db.write(QStringLiteral("UPDATE tblSales SET Cancelled = 1 WHERE InvId = ?"), {InvID});
        db.write(QStringLiteral("DELETE FROM tblCCardLedger WHERE VchType = ? AND InvID = ?"), {vch.VchType, InvID});
    } else {
        db.write(QStringLiteral("DELETE FROM tblSalesItem WHERE InvID = ?"), {InvID});
        db.write(QStringLiteral("DELETE FROM tblSales WHERE InvId = ?"), {InvID});
        // An edited bill is saved again under its own id and keeps the money taken at the desk.
        if (!blnKeepCashDesk) {
            db.write(QStringLiteral("DELETE FROM tblCashDeskDetail WHERE ID IN (SELECT ID FROM tblCashDesk WHERE VchType = ? AND InvID = ?)"),
                     {vch.VchType, InvID});
            db.write(QStringLiteral("DELETE FROM tblCashDesk WHERE VchType = ? AND InvID = ?"), {vch.VchType, InvID});
        }
        db.write(QStringLiteral("DELETE FROM tblCCardLedger WHERE VchType = ? AND InvID = ?"), {vch.VchType, InvID});
    }
    // The bill's own movements only: a bill made from delivery notes moves stock just for what it
    // adds to them, and the notes' movements are theirs.
    if (!removeStock)
        return;
    StockItemClass none;
    mdlStock::PostStockEntry(db, vch.VchType, mdlStock::StockRemove, InvID, QString(), none, QDate(), false, false, false,
                             false);
}

void SalesSave::Removal::finish()
{
    release_.finish();
    if (cancelOnly_)
        return;
    for (const qint64 note : IdList(notes_.value().toString())) {
        db_.write(QStringLiteral("UPDATE tblStockJournal SET ProcessedToSales = 0 WHERE VchID = ?"), {note});
        db_.write(QStringLiteral("UPDATE tblVoucher SET Optional = 0 WHERE TrType = 'Delivery Note' AND Particulars = ?"),
                  {QString::number(note)});
    }
}

SalesSave::SalesSave(sd::Db& db, SalesBill& bill, VchTypeClass& vch)
    : VoucherSave(db, voucher::kSalesNumbers, {QStringLiteral("bill"), QStringLiteral("bill number"), QStringLiteral("another bill")}),
      b_(bill), vch_(vch)
{
}

SalesSave::Result SalesSave::SaveupdateTrans(bool blnWithConvert)
{
    Q_UNUSED(blnWithConvert);
    return run();
}

void SalesSave::keep()
{
    // Identity as it was, so a failed save leaves the bill on screen exactly as entered.
    oldInvID_ = b_.InvID;
    oldVchNo_ = b_.VchNo;
    oldEditMode_ = vch_.blnEditMode;
}

void SalesSave::restore()
{
    b_.InvID = oldInvID_;
    b_.VchNo = oldVchNo_;
    vch_.blnEditMode = oldEditMode_;
}

QVector<voucher::VoucherSave::VoucherDate> SalesSave::dates() const
{
    // A copy saved of a bill is a new bill: it keeps no date outside the year.
    const bool kept = vch_.blnEditMode && !b_.SaveAs;
    return {{b_.VchDate, kept ? b_.LoadedDate : QDate(), QStringLiteral("dtpVchDate")}};
}

bool SalesSave::checks()
{
    callersUnit_ = db_.inTransaction() || mblnSupressBeginTrans;
    // Save As is settled first: the right checked is the one for what the save finally does, and
    // a copy of a bill is a new bill.
    if (b_.SaveAs && vch_.blnEditMode &&
        sd::AskYesNo(QStringLiteral("You have opted 'SaveAs' feature. Do you want to Create a copy of this Bill.")))
        vch_.blnEditMode = false;
    copy_ = oldEditMode_ && !vch_.blnEditMode;
    if (!billChecks())
        return false;
    // A bill without a time takes the time of its save.
    if (b_.BillTime.trimmed().isEmpty() || b_.BillTime.trimmed() == u"12:00 AM")
        b_.BillTime = QLocale::c().toString(QTime::currentTime(), QStringLiteral("h:mm AP"));
    // The questions come before anything is removed, so a No leaves the saved bill, and a
    // caller's transaction, exactly as they were.
    if (vch_.blnEditMode) {
        loadedNumberFits(b_.LoadedAutoNum);
        if (!vch_.Prefix.isEmpty() && !b_.VchNo.contains(vch_.Prefix) &&
            sd::MsgBox(QStringLiteral("You have changed prefix. ignore this warning if you have changed it "
                                      "deliberately and press YES to continue."),
                       sd::MsgButtons::YesNo, sd::MsgIcon::Critical) != sd::MsgResult::Yes)
            return false;
    }
    // A new bill in a unit of its own on the server locks its batch rows only with its commit
    // (see readStock); should another counter have taken the stock it refuses to sell short
    // meanwhile, that message fails whole and the save runs again locking them at the read, which
    // tells the shortfall as before. A caller's unit cannot run again, and an edited bill locks
    // them before its old movements go.
    numberChecked_ = numberKept_ = false;
    stockLockedAtRead_ = !db_.isPostgres() || callersUnit_ || vch_.blnEditMode;
    return true;
}

SalesCalc SalesSave::calc() const
{
    SalesCalc c(b_, vch_);
    c.SpreadBillChargesOverSaleRates = counterDesk == nullptr;
    return c;
}

bool SalesSave::billChecks()
{
    // The type as the save knows it, and the right for what it does.
    if (vch_.VchType.isEmpty())
        mdlStock::FillVchTypeClass(db_, vch_.VchTypeID, vch_);
    if (!b_.LoadedDate.isValid())
        b_.LoadedDate = b_.VchDate;
    if (!allowed(vch_.blnEditMode, vch_.VchType, vch_.blnEditMode ? b_.LoadedDate : b_.VchDate))
        return false;
    // The figures as typed, before the bill is calculated from them; a return line's are negative.
    if (!figuresTaken(b_.msg, {{colQty, QStringLiteral("quantity"), true},
                               {colFree, QStringLiteral("free quantity"), true},
                               {colRate, QStringLiteral("rate"), true}}))
        return false;
    // A card part needs its bank; a quick receipt needs a party to come from.
    if ((b_.MOP == MopCard || b_.MOP == MopMixed) && b_.CardBankID == 0) {
        sd::MsgBox(QStringLiteral("Please Select bank ledger for card "), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    if (b_.QuickCashReceipt > 0 && b_.MOP == MopCash && b_.PartyID < 101) {
        sd::MsgBox(QStringLiteral("Please choose party account to post Quick receipt"), sd::MsgButtons::Ok,
                   sd::MsgIcon::Critical);
        return false;
    }
    calc().CalcAmounts();
    // The window's agent list (callers without lists keep the ids they set).
    if (b_.ListsLoaded) {
        PickList& a = b_.Agents;
        if (a.items.isEmpty()) {
            a.items.push_back({0, QStringLiteral("<NONE>")});
            a.index = 0;
        } else if (!a.chosen()) {
            a.index = 0;
        }
        if (!a.chosen()) {
            sd::MsgBox(QStringLiteral("Please Select agent"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            return false;
        }
        b_.AgentID = a.id();
    }
    // Blanks around a typed number make no other number: "12 " is bill 12.
    b_.VchNo = b_.VchNo.trimmed();
    if (b_.VchNo.isEmpty()) {
        sd::MsgBox(QStringLiteral("Please enter the VoucherNumber"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("txtVchNo");
        return false;
    }
    if (counterDesk && b_.Balance <= 0) {
        sd::MsgBox(QStringLiteral("Please Save a bill with valid Amount"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    // The salesman and price list chosen on the window.
    if (b_.ListsLoaded) {
        PickList& s = b_.SalesMen;
        if (!s.chosen()) {
            if (s.items.isEmpty()) {
                sd::MsgBox(QStringLiteral("Please select a salesman"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
                return false;
            }
            s.index = 0;
        }
        b_.SalesManID = s.id();
        b_.SalesMan = s.text();
        b_.PriceListID = b_.PriceLists.id();
        b_.PriceListText = b_.PriceLists.text();
    }
    // A bill the books cannot hold, a zero bill the type refuses.
    if (!mdlMain::AmountWithinLimit(b_.Balance, QStringLiteral("unable to process values above  ")))
        return false;
    if (!discountsWithinBill())
        return false;
    if (vch_.BLNREJECTZEROVALUEVOUCHER && b_.Balance == 0) {
        sd::MsgBox(QStringLiteral("Zero value voucher can't be saved"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    // Credit only to a party of the books; cash needs some party.
    if (b_.MOP == MopCredit) {
        if (b_.PartyID <= 101) {
            sd::MsgBox(counterDesk ? QStringLiteral("Credit Sales can't be done to One time customer. Create a party account "
                                                    "and select a party for the credit sale")
                                   : QStringLiteral(".Sales Credit can't be done to One time customer. Create a party "
                                                    "account and select a party for the credit sale"),
                       sd::MsgButtons::Ok, sd::MsgIcon::Information);
            if (openPartyPicker)
                openPartyPicker();
            return false;
        }
    } else if (b_.PartyID == 0) {
        // The counter falls back to its one-time customer for the next attempt.
        if (counterDesk)
            b_.PartyID = 100;
        sd::MsgBox(QStringLiteral("Select the Party Properly"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("txtParty");
        return false;
    }
    return lineChecks();
}

bool SalesSave::lineChecks()
{
    ItemGrid& g = b_.msg;
    // Expired batches, zero lines the type refuses, rows that hold no line.
    for (int r = g.rows() - 2; r >= 1; --r) {
        const QString expiry = g.text(r, colExpiry).trimmed();
        const QDate exp = mdlStock::ParseLineDate(expiry);
        if (g.num(r, colIsExpiryApplicable) == 1 && exp.isValid() && !vch_.BLNIGNOREEXPIRY && AppState.gblnBatchCode &&
            AppState.gblnExpiry && exp < b_.VchDate) {
            sd::MsgBox(QStringLiteral(" The item ") + g.text(r, colItemName) + QStringLiteral("  Batch ") +
                           g.text(r, g.colBatchCode) + QStringLiteral(" is Expired on ") + expiry +
                           QStringLiteral(" Expired Items cant be sold"),
                       sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            return false;
        }
        // The counter asks on every bill about a line without quantity, rate or code; the
        // sales window when its type refuses lines of no value.
        const bool noQtyOrRate = g.num(r, colQty) + g.num(r, colFree) == 0 || g.num(r, colRate) == 0;
        const bool incomplete = counterDesk ? g.rowData(r) != 0 && (noQtyOrRate || g.text(r, 1).trimmed().isEmpty())
                                            : vch_.BLNREJECTZEROVALUEITEMENTRY &&
                                                  (noQtyOrRate || g.num(r, colNetAmt) + g.num(r, colAmount) == 0);
        if (incomplete) {
            if (!sd::AskYesNo(QStringLiteral("Some Required fields of the item are missing. Do you want to continue any way"))) {
                focusHint = QStringLiteral("msg");
                focusRow = r;
                focusCol = 1;
                return false;
            }
        }
        const bool invalid = g.rowEmpty(r) || (AppState.gblnBatchCode && g.text(r, 1).trimmed().isEmpty() &&
                                               g.num(r, colNetAmt) == 0);
        if (invalid) {
            if (g.rowData(r) == 0) {
                g.removeRow(r);
                continue;
            }
            if (sd::MsgBox(QStringLiteral("This row Seems invalid ") + QString::number(r) +
                               QStringLiteral(" Do you want to remove the row"),
                           sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes) {
                g.removeRow(r);
                continue;
            }
            if (g.text(r, g.colBatchCode).trimmed().isEmpty()) {
                sd::MsgBox(QStringLiteral("Please Remove the Item ") + g.text(r, g.colItemCode) +
                               QStringLiteral(" (Alt+DEL) and try again."),
                           sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
                focusHint = QStringLiteral("msg");
                focusRow = r;
                focusCol = colQty;
                return false;
            }
        }
        if (AppState.gblnBatchCode && g.num(r, colNetAmt) + g.num(r, colFree) > 0 &&
            g.text(r, g.colBatchCode).trimmed().isEmpty()) {
            sd::MsgBox(QStringLiteral("Please Select or Enter a valid BarCode to proceed"), sd::MsgButtons::Ok,
                       sd::MsgIcon::Critical);
            focusHint = QStringLiteral("msg");
            focusRow = r;
            focusCol = g.colBatchCode;
            return false;
        }
    }
    // Extra-accounts lines without a ledger are dropped and shown for a second look.
    if (vch_.blnExtraAccounts && extraAccountsDropped(b_.Accounts, QStringLiteral("Accounts details changed. please confirm it."))) {
        SalesCalc c = calc();
        c.CalcAccounts();
        c.CalcAmounts();
        return false;
    }
    const int rowsBefore = g.rows();
    if (!itemsExist())
        return false;
    // Lines without an item, or with a batch the stock does not know, are taken off the bill.
    if (!mblnSupressBeginTrans) {
        for (int r = g.rows() - 2; r >= 1; --r) {
            bool wrong = g.rowData(r) <= 0;
            if (!wrong && AppState.gblnBatchCode)
                wrong = !batchCodes_.contains(mdlStock::BatchKey(g.rowData(r), lineBatchCode(g, r)));
            if (wrong) {
                sd::MsgBox(QStringLiteral("This Item ") + g.text(r, g.colItemCode) +
                               QStringLiteral(" seems wrong . removing it automatically"),
                           sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
                g.removeRow(r);
                r = g.rows() - 1;  // start again from the last line
            }
        }
    }
    // Duplicate lines merged when the type asks; the stock check sums the rest by batch.
    if (vch_.BLNSUMMARISESALES)
        summariseItems(g);
    // The bill is calculated once per save, again only when lines went or were merged here.
    if (g.rows() != rowsBefore)
        calc().CalcAmounts();
    readLines();
    if (!stockQuestions())
        return false;
    // A bill needs lines.
    if (g.rows() <= 2) {
        Module2::ShowBalloon(QStringLiteral("Please enter items to save the voucher"));
        focusHint = QStringLiteral("msg");
        focusRow = 1;
        focusCol = 1;
        return false;
    }
    if (b_.NetAmt == 0)
        Module2::ShowBalloon(QStringLiteral("its a zero value sales."));
    // The party's credit limit.
    if (b_.MOP > MopCash && vch_.CreditLImit > 0 && b_.PartyID > 101) {
        const double limit =
            db_.scalar(QStringLiteral("SELECT TargetAmt FROM tblLedger WHERE LID = ?"), {b_.PartyID}).toDouble();
        if (limit > 0) {
            const double balance = mdlAccounts::GetLedgerBalance(db_, b_.PartyID, AppState.gdtAppDate, QString::number(b_.InvID),
                                                    vch_.VchType);
            if (limit < b_.Balance + balance) {
                if (vch_.CreditLImit == 1) {
                    if (!sd::AskYesNo(QStringLiteral("The customer exceeds the credit limit ") + fig::text(limit) +
                                      QStringLiteral(". Are you sure to continue any way.")))
                        return false;
                } else {
                    sd::MsgBox(QStringLiteral("The customer exceeds the credit limit. the bill can't be processed"),
                               sd::MsgButtons::Ok, sd::MsgIcon::Critical);
                    return false;
                }
            }
        }
    }
    // A card bank only for card parts; a running number the books can hold.
    if (b_.MOP != MopCard && b_.MOP != MopMixed)
        b_.CardBankID = 0;
    return numberFits(b_.VchNo, vch_.Prefix, b_.VchNo);
}

bool SalesSave::discountsWithinBill()
{
    const ItemGrid& g = b_.msg;
    bool returns = false;
    for (int r = 1; r <= g.rows() - 2; ++r) {
        const double qty = g.num(r, colQty);
        returns = returns || qty < 0;
        if (qty * g.num(r, colRate) > 0 && g.num(r, colAmount) < 0) {
            sd::MsgBox(QStringLiteral("The discount on line ") + QString::number(r) + QStringLiteral(" (") +
                           g.text(r, colItemName) +
                           QStringLiteral(") is more than the line is worth. Please correct the discount to save."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            focusHint = QStringLiteral("msg");
            focusRow = r;
            focusCol = 1;
            return false;
        }
    }
    // Goods sold for less than nothing: the sale would be posted negative while the stock goes
    // out. A bill with return lines may come to less than zero.
    const double lowest = std::min({b_.NetAmt, b_.SaleAmt, b_.Balance});
    if (!returns && lowest < 0) {
        sd::MsgBox(QStringLiteral("The discounts are more than the bill: it would come to ") + fig::amount(lowest) +
                       QStringLiteral(". Please correct the discounts to save."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    return true;
}

bool SalesSave::itemsExist()
{
    // A line whose item was deleted meanwhile is refused: its stock would be posted for no item.
    ItemGrid& g = b_.msg;
    QStringList marks;
    sd::Params ids;
    for (int r = 1; r <= g.rows() - 2; ++r)
        if (g.rowData(r) > 0) {
            marks << QStringLiteral("?");
            ids << g.rowData(r);
        }
    itemsDeferred_ = false;
    if (ids.isEmpty())
        return true;
    // With batch codes the items' batch codes come in the same read, for the check of the lines' batches.
    QSet<qint64> known;
    batchCodes_.clear();
    const bool codes = AppState.gblnBatchCode && !mblnSupressBeginTrans;
    if (!codes && !itemsReadNow_ && itemsMayWait()) {
        itemsDeferred_ = true;
        return true;
    }
    const QString sql = codes ? QStringLiteral("SELECT i.ItemID, s.BatchCode FROM tblItemMaster i LEFT JOIN tblStock s "
                                               "ON s.ItemID = i.ItemID WHERE i.ItemID IN (%1)")
                              : kItemsRead;
    for (const sd::Row& row : db_.rows(sql.arg(marks.join(u',')), ids)) {
        const qint64 id = row.id(QStringLiteral("ItemID"));
        known.insert(id);
        if (codes && !row.isNull(QStringLiteral("BatchCode")))
            batchCodes_.insert(mdlStock::BatchKey(id, row.text(QStringLiteral("BatchCode"))));
    }
    for (int r = 1; r <= g.rows() - 2; ++r)
        if (g.rowData(r) > 0 && !known.contains(g.rowData(r))) {
            sd::MsgBox(itemGoneText(r), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            focusHint = QStringLiteral("msg");
            focusRow = r;
            focusCol = 1;
            return false;
        }
    return true;
}

QString SalesSave::itemGoneText(int r) const
{
    const ItemGrid& g = b_.msg;
    return QStringLiteral("The item ") + g.text(r, g.colItemCode) + QStringLiteral(" on line ") + QString::number(r) +
           QStringLiteral(" is no longer in the item master. Please remove the line (Alt+DEL) and enter the item again.");
}

bool SalesSave::itemsMayWait() const
{
    // With nothing between this check and the stock rows' read that asks or tells the user
    // anything or moves the lines, the items are read in the same message as the stock rows and
    // a line whose item went shows the same message, with nothing saved: a new bill saved on the
    // server in a unit of its own (which then runs again to tell it), or a bill saved in its
    // caller's unit (told there, the unit rolled back whole).
    const bool ownUnit = db_.isPostgres() && !callersUnit_ && !vch_.blnEditMode;
    if (!(ownUnit || callersUnit_) || !vch_.IntStockPosting || vch_.blnFromDeliveryNote || vch_.BLNSUMMARISESALES || b_.NetAmt == 0 ||
        (stockChecked() && vch_.NegativeBalance == 1) || (b_.MOP > MopCash && vch_.CreditLImit > 0 && b_.PartyID > 101))
        return false;
    const ItemGrid& g = b_.msg;
    for (int r = 1; r <= g.rows() - 2; ++r)
        if (g.rowData(r) <= 0)
            return false;
    // The running number's check comes after this one and stops the save too.
    return runningFits(b_.VchNo, vch_.Prefix);
}

int SalesSave::itemGoneLine() const
{
    if (!itemsRead_)
        return 0;
    QSet<qint64> known;
    for (const sd::Row& row : std::as_const(*itemsRead_))
        known.insert(row.id(QStringLiteral("ItemID")));
    for (const Line& l : lines_)
        if (l.itemId > 0 && !known.contains(l.itemId))
            return l.row;
    return 0;
}

void SalesSave::holdItemsRead()
{
    itemsRead_.reset();
    if (!itemsDeferred_)
        return;
    // Goes with the stock rows' read; looked at before the stock is.
    QVector<qint64> items;
    for (const Line& l : std::as_const(lines_))
        if (l.itemId > 0)
            items << l.itemId;
    sd::Params params;
    const QString marks = sd::idMarks(items, params);
    itemsRead_ = db_.writeReturning(kItemsRead.arg(marks), params);
}

bool SalesSave::stockChecked() const
{
    return vch_.NegativeBalance > 0 && !vch_.blnFromDeliveryNote && vch_.IntStockPosting;
}

QVector<SalesSave::StockSum> SalesSave::stockSums() const
{
    // Lines of one item and batch are summed before they are compared with the stock.
    QVector<StockSum> sums;
    for (const Line& l : lines_) {
        if (l.productTypeId != 0 || l.itemId <= 0)
            continue;
        QString code = l.batchCodePart.trimmed();
        if (code.isEmpty())
            code = mdlStock::GetBatchCode(l.batch);
        // The batch the posting will take the goods from: keyed by the MRP the line was filled
        // with, not by an MRP changed on the line afterwards.
        const double mrp = l.originalMRP != 0 ? l.originalMRP : l.mrp;
        const QString key = mdlStock::BuildBatchUnique(code, mrp, l.isExpiry == 1, l.expiry);
        const double q = l.qty + l.free;
        bool found = false;
        for (StockSum& s : sums)
            if (s.item == l.itemId && (!AppState.gblnBatchCode || s.key.compare(key, Qt::CaseInsensitive) == 0)) {
                s.qty += q;
                found = true;
            }
        if (!found)
            sums.append({l.itemId, key, l.itemCode, q, l.row});
    }
    return sums;
}

QVector<SalesSave::StockShortfall> SalesSave::shortfalls(const mdlStock::StockOnHand& onHand) const
{
    const QVector<StockSum> sums = stockSums();
    QVector<StockShortfall> out;
    for (int i = sums.size() - 1; i >= 0; --i) {
        const StockSum& s = sums[i];
        const double qoh = AppState.gblnBatchCode ? onHand.batch(s.item, s.key) : onHand.item(s.item);
        if (s.qty > qoh)
            out.append({s.row, s.code,
                        QStringLiteral("The Actual Qty on hand is ") + fig::text(qoh) +
                            QStringLiteral("\r\n The Entered Qty is ") + fig::text(s.qty) + QStringLiteral("\r\n")});
    }
    return out;
}

QVector<SalesSave::StockShortfall> SalesSave::stockShortfalls()
{
    QStringList marks;
    sd::Params p;
    QSet<qint64> items;
    for (const Line& l : lines_)
        if (l.productTypeId == 0 && l.itemId > 0 && !items.contains(l.itemId)) {
            items.insert(l.itemId);
            marks << QStringLiteral("?");
            p << l.itemId;
        }
    if (items.isEmpty())
        return {};
    // The stock on hand of every batch of the bill's items in one read; an edited bill's own saved
    // lines go back to it.
    QString sql = QStringLiteral("SELECT ItemID, BatchUnique, Qty AS QOH FROM tblStock WHERE ItemID IN (%1)").arg(marks.join(u','));
    if (vch_.blnEditMode && b_.InvID > 0) {
        sql += QStringLiteral(" UNION ALL SELECT ItemID, BatchUnique, SUM(QtyOut) - SUM(QtyIN) FROM tblStockHistory "
                              "WHERE VchType = ? AND RefId = ? GROUP BY ItemID, BatchUnique");
        p << vch_.VchType << b_.InvID;
    }
    mdlStock::StockOnHand onHand;
    for (const sd::Row& r : db_.rows(sql, p)) {
        const qint64 item = r.id(QStringLiteral("ItemID"));
        const double qty = r.num(QStringLiteral("QOH"));
        onHand.batches[mdlStock::BatchKey(item, r.text(QStringLiteral("BatchUnique")))] += qty;
        onHand.items[item] += qty;
    }
    return shortfalls(onHand);
}

bool SalesSave::stockQuestions()
{
    // A type that only warns asks here, before the save takes its lock: nobody waits on an answer.
    if (!stockChecked() || vch_.NegativeBalance != 1)
        return true;
    for (const StockShortfall& s : stockShortfalls())
        if (sd::MsgBox(s.text + QStringLiteral("PROCEED"), sd::MsgButtons::YesNo, sd::MsgIcon::Question, s.code) !=
            sd::MsgResult::Yes) {
            focusHint = QStringLiteral("msg");
            focusRow = s.row;
            focusCol = 1;
            return false;
        }
    return true;
}

void SalesSave::summariseItems(ItemGrid& g)
{
    // Only lines that are the same sale merge: one item, one batch, one MRP, rate and discount,
    // their serial numbers kept together. Two items that merely share a name stay apart.
    voucher::MergeColumns cols{colSlNo, colItemName, colMRP, colRate, colItemDiscPer, colQty, colTaxPer,
                      {colQty, colFree, colItemDiscAmt, colBillDiscount, colTaxAmt, colTaxableAmt, colNetAmt, colCessAmt}};
    cols.sameItem = true;
    cols.batchColumns = {colBatchKey, g.colBatchCode};
    cols.serialColumns = {g.colSerialNo, colHSerialNos};
    voucher::summariseItems(g, cols);
}

void SalesSave::removeOld()
{
    kept_.reset();
    holdItemsRead();
    // The batch rows the old lines and the new ones touch, locked in the order every save takes
    // them before the old movements go.
    if (!vch_.blnFromDeliveryNote && vch_.IntStockPosting) {
        QVector<qint64> items;
        for (const Line& l : std::as_const(lines_))
            if (l.itemId > 0)
                items << l.itemId;
        mdlStock::LockBatchRows(db_, vch_.VchType, b_.InvID, items);
    }
    // A credit bill keeps what receipts settled against it: it cannot go below that or change
    // hands under them.
    if (const auto own = mdlAccounts::LockAgeingBill(db_, b_.InvID, vch_.VchTypeID)) {
        const QString why = mdlAccounts::BillChangeRefusal(db_, *own, b_.MOP == MopCredit ? b_.PartyID : 0, b_.Balance);
        if (!why.isEmpty())
            throw voucher::SaveStop{why};
    }
    // Finished once the stock rows' read has carried what it reads. The old movements stay until
    // the new ones are written, and only those the new ones do not repeat go then.
    const bool keep = vch_.IntStockPosting;
    removal_.emplace(db_, vch_, b_.InvID, false, true, !keep);
    if (keep)
        kept_ = std::make_unique<mdlStock::KeptMovements>(db_, vch_.VchType, b_.InvID);
    mdlAccounts::DeleteAccounts(db_, vch_.VchType, QString::number(b_.InvID));
    if (b_.MOP != MopCredit)
        mdlAccounts::SaveAgeingBill(db_, b_.VchNo, b_.InvID, vch_.VchTypeID, b_.Balance, true, b_.PartyID, b_.VchDate, 0,
                                    true);
}

void SalesSave::drawIds()
{
    kept_.reset();
    holdItemsRead();
    deskId_ = 0;
    if (counterDesk && (copy_ || !vch_.blnEditMode || counterDesk->loadedID == 0))
        db_.drawIdsAhead(QStringLiteral("tblCashDesk"), QStringLiteral("ID"), 1);
    if (vch_.blnExtraAccounts) {
        // The extra accounts' rows carry the bill's id as its postings are made.
        b_.InvID = db_.nextId(QStringLiteral("tblSales"), QStringLiteral("InvId"));
    } else {
        // On the server the bill's id is drawn in the message of the stock rows' read below.
        b_.InvID = 0;
        db_.drawIdsAhead(QStringLiteral("tblSales"), QStringLiteral("InvId"), 1);
    }
}

void SalesSave::writeRows()
{
    posts_.clear();
    commission_ = 0;
    if (vch_.IntAccountsPosting > 0) {
        posts_ = postings(commission_);
        // Their ids go with the stock rows' read below rather than in a message of their own.
        mdlAccounts::DrawTrIDsAhead(db_, posts_);
    }

    // The stock rows are read last before the number. On the server this read is the save's
    // one round trip before its commit message; the bill's id and the postings' ids come with
    // it, and every row written after it is held back to go with the commit. Refused stock is
    // checked against the batch rows as read for the posting, with an edited bill's old lines
    // taken out; where the rows are locked only with the commit, the server checks it again
    // there (see stockLockedAtRead_), so counters saving at once each see what the others
    // took. A refusal rolls back what went before.
    try {
        readStock();
    } catch (const StockShortfall& sh) {
        throw voucher::SaveStop{sh.text + sh.code + QStringLiteral(" Please correct Qty to proceed"), sd::MsgIcon::Critical,
                                QStringLiteral("msg"), sh.row};
    } catch (const ItemsGone& gone) {
        // Told as the check before the save tells it, with nothing of the bill kept: in the
        // caller's unit at once, in the save's own by the check run again.
        if (callersUnit_)
            throw voucher::SaveStop{itemGoneText(gone.row), sd::MsgIcon::Exclamation, QStringLiteral("msg"), gone.row};
        throw voucher::SaveAgain{[this] {
            itemsRead_.reset();
            itemsDeferred_ = false;
            itemsReadNow_ = true;
            return itemsExist();
        }};
    }
    if (removal_) {
        removal_->finish();
        removal_.reset();
    }
    if (!vch_.blnEditMode && b_.InvID == 0)
        b_.InvID = db_.nextId(QStringLiteral("tblSales"), QStringLiteral("InvId"));
    insertLines();
    if (afterLinesHook)
        afterLinesHook();
    // Customer points earned and settled.
    const auto earned = mdlAccounts::PostCustomerPoints(db_, b_.PartyID, b_.CustomerCardID, true, b_.InvID, b_.VchDate,
                                                        b_.Balance, b_.PointsPercent, vch_.VchType, 0);
    b_.PointsEarned = earned ? fig::text(*earned) : QString();
    if (b_.PointSettlement != 0)
        mdlAccounts::PostCustomerPoints(db_, b_.PartyID, b_.CustomerCardID, false, b_.InvID, b_.VchDate, b_.Balance, 100,
                                        vch_.VchType, b_.PointSettlement);
    if (counterDesk)
        writeDesk();
    if (vch_.IntAccountsPosting > 0)
        mdlAccounts::DrawTrIDs(db_, posts_);
    // The delivery notes and the enquiry the bill was made from are marked billed with it, in
    // the same unit: a bill is never in the books with its notes still open.
    for (const qint64 note : IdList(b_.NoteIDs)) {
        db_.write(QStringLiteral("UPDATE tblStockJournal SET ProcessedToSales = 1 WHERE VchID = ?"), {note});
        db_.write(QStringLiteral("UPDATE tblVoucher SET Optional = 1 WHERE TrType = 'Delivery Note' AND Particulars = ?"),
                  {QString::number(note)});
    }
    for (const qint64 enq : IdList(b_.EnqIds))
        db_.write(QStringLiteral("UPDATE tblEnquiry SET ProcessedToSales = 1 WHERE EnqID = ?"), {enq});
    // What the bill delivers comes off its order's open quantities (the order is done with once
    // nothing is left); cancelling or deleting the bill gives it back.
    if (b_.OrderID > 0) {
        QVector<mdlOrders::Delivered> delivered;
        for (const Line& l : std::as_const(lines_))
            if (l.itemId > 0 && l.qty > 0)
                delivered.push_back({l.itemId, l.qty});
        mdlOrders::Deliver(db_, b_.OrderID, vch_.VchType, b_.InvID, delivered);
    }

    // The running number, drawn under the lock of the bill's type, which lasts to the commit. An
    // editable number left as offered is drawn again: another counter may have taken it
    // meanwhile. A number typed by hand, or an edited bill's, is checked under the lock against
    // the type's other bills.
    voucher::NumberRule rule;
    rule.prefix = vch_.Prefix;
    rule.showsNext = rule.runsNext =
        !vch_.blnEditMode && (vch_.numberingCode < 1 || (vch_.numberingCode == 1 && !b_.ProposedVchNo.isEmpty() &&
                                                         b_.VchNo == b_.ProposedVchNo));
    rule.typed = b_.VchNo;
    rule.typedRunning = mdlAccounts::GetVchNumber(QString(b_.VchNo), vch_.Prefix);
    rule.refuseTaken = true;
    rule.copyOf = copy_ ? oldInvID_ : 0;
    // An edited bill keeping the number it was loaded with holds it already: the type's unique
    // number refuses it should another bill hold it by the commit, and the save then checks it.
    rule.kept = numberKept_ = vch_.blnEditMode && !numberChecked_ && !b_.LoadedVchNo.isEmpty() && b_.VchNo == b_.LoadedVchNo;
    if (counterDesk && rule.showsNext) {
        rule.first = b_.VchNo;
        rule.firstRunning = rule.typedRunning;
    }
    number_.draw(vch_.VchType, rule, b_.InvID);
    b_.VchNo = number_.number();
    // The rows that carry the number.
    if (b_.ListsLoaded && !b_.PriceLists.chosen()) {
        if (b_.PriceLists.items.isEmpty())
            b_.PriceLists.items.push_back({0, QStringLiteral("NONE")});
        b_.PriceLists.select(vch_.DEFPRICELISTID);
        b_.PriceListID = b_.PriceLists.id();
        b_.PriceListText = b_.PriceLists.text();
    }
    // Drawn by the server, the postings go before the statement that takes the lock, with a
    // stand-in for the number in their narration that this statement fills in: their day totals
    // (rows shared with other counters, locked in key order) are written outside the lock.
    if (vch_.IntAccountsPosting > 0)
        postBeforeNumber(vch_.VchType, b_.InvID, b_.VchNo, posts_);
    // The batch rows are the rows counters selling the same items queue on: written last before
    // the number, they stay locked only for the number and the commit.
    writeStock();
    if (kept_) {
        kept_->finish();
        kept_.reset();
    }
    number_.writeNumbered(billColumns(commission_));
    // A credit bill in the party's bill-wise ageing.
    if (vch_.IntAccountsPosting > 0 && AppState.gblnBillwiseAgeing && b_.MOP == MopCredit)
        mdlAccounts::SaveAgeingBill(db_, b_.VchNo, b_.InvID, vch_.VchTypeID, b_.Balance, false, b_.PartyID, b_.VchDate, 0,
                                    true);
}

void SalesSave::logRow()
{
    if (writeLogRow)
        writeLogRow();
}

voucher::VoucherSave::Proof SalesSave::proof() const
{
    return vch_.blnEditMode ? Proof() : Proof{QStringLiteral("tblSales"), QStringLiteral("InvId"), b_.InvID};
}

bool SalesSave::numberOnServer() const
{
    // A new bill whose number is the next of its type. Numbers typed by hand, copies and a prefix
    // with digits (whose running number the program works out from the whole number) draw on
    // this side under the lock, as SQLite (whose writer holds the whole database from the save's
    // start anyway) and a caller's unit do.
    if (copy_)
        return false;
    for (const QChar c : vch_.Prefix)
        if (c >= u'0' && c <= u'9')
            return false;
    return vch_.numberingCode < 1 ||
           (vch_.numberingCode == 1 && !b_.ProposedVchNo.isEmpty() && b_.VchNo == b_.ProposedVchNo);
}

bool SalesSave::again(const sd::DbError& e)
{
    // A kept number refused: saved again with it checked, which tells the user whose it is. A
    // caller's unit cannot run again; it fails as it is.
    if (numberKept_ && e.isUniqueViolation() && !callersUnit_) {
        numberChecked_ = true;
        numberKept_ = false;
        return true;
    }
    if (stockLockedAtRead_ || e.nativeCode() != QLatin1String(companydb::steps::kStockShortState))
        return false;
    stockLockedAtRead_ = true;
    return true;
}

void SalesSave::writeDesk()
{
    // The desk of the bill as saved: its amount and the balance to pay back as they stand now,
    // not as they stood at the last count.
    CashDesk& d = *counterDesk;
    d.vchType = vch_.VchType;
    d.InvID = b_.InvID;
    d.billAmount = fig::amount(b_.Balance);
    d.CalcTotals();
    deskId_ = d.Write(db_, vch_.blnEditMode ? d.loadedID : 0);
}

void SalesSave::afterCommit()
{
    b_.ProposedVchNo.clear();
    if (counterDesk) {
        counterDesk->loadedID = deskId_;
        counterDesk->editMode = true;
    }
    // The number the server drew, as it stands in the committed bill.
    if (number_.onServer())
        b_.VchNo = number_.number();
    // Links to the documents the bill came from, written once the bill is safe.
    if (b_.ServiceRefID > 0 && !mblnSupressBeginTrans) {
        try {
            db_.exec(QStringLiteral("UPDATE tblService SET SalesRefID = ? WHERE VchID = ?"), {b_.InvID, b_.ServiceRefID});
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
    }
    linkReceipt();
}

void SalesSave::readLines()
{
    ItemGrid& g = b_.msg;
    lines_.clear();
    lines_.reserve(g.lineCount());
    for (int r = 1; r <= g.rows() - 2; ++r) {
        Line l;
        l.row = r;
        l.itemId = g.rowData(r);
        l.slno = g.num(r, colSlNo);
        l.qty = g.num(r, colQty);
        l.free = g.num(r, colFree);
        l.rate = g.num(r, colRate);
        l.mrp = g.num(r, colMRP);
        l.originalMRP = g.num(r, colOriginalMRP);
        l.taxPer = g.num(r, colTaxPer);
        l.taxAmt = g.num(r, colTaxAmt);
        l.cessAmt = g.num(r, colCessAmt);
        l.cessPer = g.num(r, colCessPer);
        l.taxableAmt = g.num(r, colTaxableAmt);
        l.billDiscount = g.num(r, colBillDiscount);
        l.costRate = g.num(r, colCostRate);
        l.itemDiscAmt = g.num(r, colItemDiscAmt);
        l.itemDiscPer = g.num(r, colItemDiscPer);
        l.blnCessOnTax = g.num(r, colBlnCessOnTax);
        l.saleRate = g.num(r, colSaleRate);
        l.netAmt = g.num(r, colNetAmt);
        l.agentCommPer = g.num(r, colAgentCommPer);
        l.agentCommAmt = g.num(r, colAgentCommAmt);
        l.pRate = g.num(r, colPRate);
        l.costValue = g.num(r, colCostValue);
        l.saleValue = g.num(r, colSaleValue);
        l.coolie = g.num(r, colCoolie);
        l.rateDiscount = g.num(r, colRateDiscount);
        l.rateDiscPer = g.num(r, colRateDiscPer);
        l.isExpiry = g.num(r, colIsExpiryApplicable);
        l.productTypeId = g.num(r, colProductTypeID);
        l.itemCode = g.text(r, g.colItemCode);
        l.batch = g.text(r, g.colBatchCode);
        l.serial = g.text(r, g.colSerialNo).trimmed();
        l.hSerialNos = g.text(r, colHSerialNos);
        l.scheduleNo = g.text(r, colScheduleNo);
        l.expiry = g.text(r, colExpiry);
        l.mfgDate = g.text(r, colMfgDate);
        l.rateInclusive = g.text(r, colRateInclusive).trimmed().toUpper() == u"YES";
        // A line that moves stock stores the batch code it moved, taken from its batch key.
        l.batchCodePart = g.text(r, colBatchCodePart);
        if (!vch_.blnFromDeliveryNote && l.itemId > 0 && l.batchCodePart.trimmed().isEmpty()) {
            l.batchCodePart = mdlStock::GetBatchCode(l.batch);
            g.setText(r, colBatchCodePart, l.batchCodePart);
        }
        lines_.append(l);
    }
}

void SalesSave::readStock()
{
    stock_.clear();
    stockRows_ = {};
    if (!vch_.IntStockPosting)
        return;
    // A bill made from delivery notes: the notes took their goods out already. What the bill
    // sells beyond them (a line added, a quantity raised) leaves stock with the bill.
    QHash<qint64, double> fromNotes;
    if (vch_.blnFromDeliveryNote) {
        const QVector<qint64> notes = IdList(b_.NoteIDs);
        if (!notes.isEmpty()) {
            QStringList marks;
            sd::Params p;
            for (const qint64 n : notes) {
                marks << QStringLiteral("?");
                p << n;
            }
            for (const sd::Row& r : db_.rows(QStringLiteral("SELECT ItemID, SUM(QtyOut + QtyIN + Free) AS Qty FROM "
                                                            "tblStockJournalDetail WHERE VchID IN (%1) GROUP BY ItemID")
                                                 .arg(marks.join(u',')),
                                             p))
                fromNotes[r.id(QStringLiteral("ItemID"))] = r.num(QStringLiteral("Qty"));
        }
    }
    QVector<StockItemClass>& stock = stock_;
    for (const Line& l : std::as_const(lines_)) {
        if (l.itemId <= 0)
            continue;
        double qty = l.qty + l.free, free = l.free;
        if (vch_.blnFromDeliveryNote) {
            double& left = fromNotes[l.itemId];
            const double covered = std::min(qty, std::max(0.0, left));
            left -= covered;
            qty -= covered;
            free = 0;
            if (qty <= 1e-9)
                continue;
        }
        StockItemClass line;
        line.ItemID = l.itemId;
        line.SRate = l.rate;
        line.Qty = qty;
        line.FreeQty = free;
        line.MRP = l.originalMRP;
        line.VchNo = b_.VchNo;
        line.PRate = line.CRate = l.costRate;
        line.ExpiryDate = l.expiry;
        line.BlnExpiry = l.isExpiry == 1;
        line.SerialNos = voucher::SerialNosForPosting(l.hSerialNos);
        line.BatchCode = (vch_.blnEnableWeighingmachine ? l.batchCodePart : l.batch).trimmed();
        stock.append(line);
    }
    mdlStock::StockCheck check;
    const bool refuses = stockChecked() && vch_.NegativeBalance == 2;
    if (refuses || itemsRead_)
        check = [this, refuses](const mdlStock::StockOnHand& onHand) {
            // The items' read came in the same message, and goes first as it did before.
            if (const int gone = itemGoneLine())
                throw ItemsGone{gone};
            if (!refuses)
                return;
            if (const auto shorts = shortfalls(onHand); !shorts.isEmpty())
                throw shorts.first();
        };
    // Read without a lock, the rows are locked with the commit, where what a refusing type would
    // refuse is checked again against the stock they hold then.
    mdlStock::StockRowLocking locking;
    locking.atWrite = !stockLockedAtRead_;
    // A new bill has moved no batch row before its movements; an edited one takes its old ones out.
    locking.byMovements = !vch_.blnEditMode;
    if (locking.atWrite && refuses)
        for (const StockSum& s : stockSums())
            locking.needs.push_back({s.item, !AppState.gblnBatchCode, s.key, s.qty});
    stockRows_ = mdlStock::ReadStockRows(db_, stock, check, locking, kept_.get());
}

void SalesSave::writeStock()
{
    if (!stockRows_.d)
        return;
    mdlStock::WriteStockEntries(db_, stockRows_, vch_.VchType, mdlStock::StockOut, b_.InvID, QString(), stock_, b_.VchDate,
                                true, false, false, false, kept_.get());
    stockRows_ = {};
}

void SalesSave::insertLines()
{
    static const QStringList columns = {
        "slno", "InvID", "ItemId", "Qty", "rate", "Batch", "TaxPer", "TaxAmount", "AstAmount", "Amount", "Conversion",
        "Discount", "mrp", "Prate", "HSerialNos", "SerialNos", "ScheduleNo", "RateInclusive", "BatchCode", "ItemDiscount",
        "ItemDiscountPer", "Free", "iTaxableAmount", "BLNTaxOnMRP", "ICessOnTax", "SRateTaxExclusive", "iNetAmt",
        "iCessPer", "iAgentCommPer", "iAgentCommAmt", "IPRate", "iCostValuePR", "iSaleValuePR", "Icoolie", "iRateDiscount",
        "iRateDiscPer", "ExpiryDate", "MfgDate", "BlnExpiry", "OriginalMRP"};
    ItemGrid& g = b_.msg;
    sd::Params values;
    values.reserve(lines_.size() * columns.size());
    for (const Line& l : std::as_const(lines_)) {
        // The serial numbers as typed go back to the grid as the saved line holds them.
        g.setText(l.row, colHSerialNos, l.serial);
        QString serialLines = l.serial;
        serialLines.replace(QChar(0x00E6), QStringLiteral("\r\n"));
        values << l.slno << b_.InvID << l.itemId << l.qty << l.rate << l.batch << l.taxPer << l.taxAmt << l.cessAmt
               << l.taxableAmt << 1 << l.billDiscount << l.mrp << fig::roundAmount(l.costRate) << l.serial << serialLines
               << l.scheduleNo << (l.rateInclusive ? 1 : 0) << l.batchCodePart << l.itemDiscAmt << l.itemDiscPer << l.free
               << l.taxableAmt << l.blnCessOnTax << l.cessAmt << fig::roundAmount(l.saleRate) << l.netAmt << l.cessPer
               << l.agentCommPer << l.agentCommAmt << l.pRate << l.costValue << l.saleValue << l.coolie << l.rateDiscount
               << l.rateDiscPer << l.expiry << l.mfgDate << l.isExpiry << l.originalMRP;
    }
    db_.insertRows(QStringLiteral("tblSalesItem"), columns, values);
}

voucher::RunningNumber::Columns SalesSave::billColumns(double commission) const
{
    const int dpType = b_.DiscAmtEnabled && b_.DiscPerEnabled ? 3 : (b_.DiscAmtEnabled ? 1 : 0);
    const QTime tm = parseBillTime(b_.BillTime);
    const QDateTime billTime(b_.VchDate, tm.isValid() ? tm : QTime(0, 0));
    return {
               {"InvId", b_.InvID},
               {"InvNo", b_.VchNo},
               {"AutoNum", 0},
               {"InvDate", b_.VchDate},
               {"VchType", vch_.VchType},
               {"MOP", mopText(b_.MOP)},
               {"LedgerId", b_.PartyID},
               {"Party", b_.Party},
               {"Discount", b_.DiscountAmt},
               {"PriceListID", 0},
               {"TaxType", taxModeText(b_.TaxModeIdx)},
               {"TaxAmt", b_.TaxAmount},
               {"Astamt", b_.AstAmt},
               {"GrossAmt", b_.GrossAmount},
               {"NetAmount", b_.NetAmt},
               {"SaleAmount", b_.SaleAmt},
               {"BillAmt", b_.Balance},
               {"Card", 0},
               {"OtherExpense", b_.OtherExp},
               {"ComputerName", AppState.gstrSystemName},
               {"SalesMan", b_.SalesMan},
               {"Taxable", b_.TaxableAmt},
               {"NonTaxable", b_.NTaxableAmt},
               {"UsConversion", b_.UsRate},
               {"UsAmount", b_.UsAmt},
               {"WRate", QStringLiteral("WRATE")},
               {"OrderInfo", b_.Order},
               {"OrderID", b_.OrderID},
               {"DespatchInfo", b_.Despatch},
               {"ItemDiscountTotal", b_.ItemDisc},
               {"UserNarration", b_.Narration},
               {"SalesManID", b_.SalesManID},
               {"Cancelled", 0},
               {"ServiceTax", b_.ServiceTax},
               {"Cess", b_.Cess},
               {"ServiceRefID", b_.ServiceRefID},
               {"ServiceAmt", b_.ServiceDetails},
               {"RoundOFF", b_.RoundOff},
               {"deliveryNoteNo", b_.DeliveryNote},
               {"terms", b_.Terms},
               {"PLID", b_.PriceListID},
               {"OutStandingAmt", b_.OutStanding},
               {"ReceiptAmt", b_.ReceiptAmt},
               {"ReceiptID", b_.ReceiptID},
               {"CessOnTax", b_.CessOnTax},
               {"DiscPer", b_.DiscPer},
               {"CustDiscPer", b_.DiscPerTag},
               {"AgentID", std::abs(b_.AgentID)},
               {"UserID", fig::value(AppState.gstrUserID)},
               {"Accounts", b_.AccountsBalance},
               {"NoteIDs", b_.NoteIDs},
               {"MRPValue", b_.MRPValueTag},
               {"EnqIds", b_.EnqIds},
               {"SortNUmber", 0},
               {"CashDiscount", b_.CashDisc},
               {"DPerType_ManualCalc_Customer", dpType},
               {"CardLedgerID", b_.CardBankID},
               {"CustomerCardID", b_.CustomerCardID},
               {"SettledPoints", b_.PointSettlement},
               {"CostValuePR", b_.CostValuePr},
               {"SaleValuePR", b_.SaleValuePR},
               {"ProfitPer", b_.ProfitPer},
               {"coolieAmt", b_.Coolie},
               {"CashPaid", b_.CashPaid},
               {"CardPaid", b_.CardPaid},
               {"CreditCardDetails", b_.CardDetailsForStorage()},
               {"CouponLID", b_.CouponLID},
               {"CouponDenominations", b_.CouponDenominationsText()},
               {"CouponAmt", b_.CouponAmt},
               {"PrevPoints", b_.PrevPoints},
               {"BillTime", billTime},
               {"ServChargeper", b_.ServChargePer},
               {"ServChargeAmt", b_.ServiceCharge},
               {"CashDiscPer", b_.CashDiscPer},
               {"QuickcashReceipt", b_.QuickCashReceipt},
               {"vchtypeID", vch_.VchTypeID},
               {"SpecialDiscPer", b_.SpecialDiscPer},
               {"SpecialDisc", b_.SpecialDisc},
               {"AddnlDiscPer", b_.AddnlDiscPer},
               {"AddnlDisc", b_.AddnlDisc},
               {"BillProfit", b_.ProfitAfterDiscount},
               {"AgentCommAmt", commission}};
}

QVector<mdlAccounts::Posting> SalesSave::postings(double& commission)
{
    commission = 0;
    // The side the bill is paid from: cash, the party, or the card's bank.
    qint64 D = 0;
    switch (b_.MOP) {
    case MopCredit: D = b_.PartyID; break;
    case MopCash: D = 3; break;
    case MopCard:
        D = b_.CardBankID;
        if (D == 0)
            sd::MsgBox(QStringLiteral("failed to get Bank ledger"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        break;
    default: D = b_.PartyID; break;
    }
    if (D == 0)
        throw books::BooksError(QStringLiteral("failed to get Bank ledger"));
    const qint64 T = (b_.TaxModeIdx == TaxVAT || b_.TaxModeIdx == TaxOnMRP) ? 35 : 36;
    // Sales, tax and charges split out of the bill amount.
    auto cur = [](double v) { return mdlMain::RoundTo(v, 4); };
    const double tax = cur(b_.TaxAmount + b_.CessOnTax);
    const double service = b_.Cess + b_.ServiceTax + b_.ServiceDetails;
    double salesAmt = b_.Balance - service -
                      (b_.TaxAmount + b_.CessOnTax + b_.AstAmt + b_.Coolie + b_.OtherExp + b_.AccountsBalance);
    // Detailed postings show every bill discount on its own ledger, so all three go back into the
    // sales amount; the party is then debited the bill amount.
    if (vch_.IntAccountsPosting == 2)
        salesAmt = b_.Balance - service -
                   (b_.TaxAmount + b_.CessOnTax + b_.AstAmt + b_.Coolie + b_.OtherExp + b_.AccountsBalance -
                    b_.CashDisc - b_.SpecialDisc - b_.AddnlDisc + b_.RoundOff);
    salesAmt = cur(salesAmt);
    const QString narr = b_.Narration;
    QVector<mdlAccounts::Posting> out;
    auto postAcc = [&](qint64 dr, qint64 cr, double amount, const QString& un) {
        mdlAccounts::Posting p;
        p.TrDate = b_.VchDate;
        p.DrLID = dr;
        p.CrLID = cr;
        p.Amount = amount;
        p.UserNarration = un;
        p.SalesManID = b_.SalesManID;
        out << p;
    };
    // An amount that must be posted: one that comes to nothing as currency would post to no account.
    auto mustPost = [&](qint64 dr, qint64 cr, double amount, const QString& un, const QString& why) {
        if (!(amount > 0))
            return;
        if (dr <= 0 || std::round(amount * 10000.0) == 0)
            throw books::BooksError(why);
        postAcc(dr, cr, amount, un);
    };
    if (b_.OtherExpenseLID == 0)
        b_.OtherExpenseLID = 23;
    if (b_.OtherExp > 0)
        postAcc(D, b_.OtherExpenseLID, b_.OtherExp, narr);
    else if (b_.OtherExp < 0)
        postAcc(b_.OtherExpenseLID, D, -b_.OtherExp, narr);
    if (b_.Coolie > 0)
        postAcc(D, 22, b_.Coolie, QStringLiteral("Being Coolie posted "));
    else if (b_.Coolie < 0)
        postAcc(22, D, -b_.Coolie, QStringLiteral("Being Coolie posted "));
    if (salesAmt > 0)
        postAcc(D, 1, salesAmt, narr);
    else
        postAcc(1, D, -salesAmt, narr);
    if (tax > 0)
        postAcc(D, T, tax, narr);
    else
        postAcc(T, D, -tax, narr);
    if (vch_.IntAccountsPosting == 2) {
        if (b_.RoundOff > 0)
            postAcc(D, 51, b_.RoundOff, QStringLiteral("Being Round off posted "));
        else if (b_.RoundOff < 0)
            postAcc(51, D, -b_.RoundOff, QStringLiteral("Being round off posted "));
        const double disc = b_.CashDisc + b_.SpecialDisc + b_.AddnlDisc;
        if (disc < 0)
            postAcc(D, 52, -disc, QStringLiteral("Being Cash discount posted "));
        else if (disc > 0)
            postAcc(52, D, disc, QStringLiteral("Being Cash discount posted "));
    }
    // The extra accounts' rows; their amounts go with the bill's.
    if (vch_.blnExtraAccounts)
        mdlAccounts::SaveExtraAccounts(db_, vch_.VchType, b_.InvID, b_.Accounts, D, 0, b_.VchDate, b_.VchNo, b_.SalesManID,
                                       true, &out);
    // Agent commission.
    if (AppState.gblnAgent && (b_.AgentID > 0 || vch_.BLNSALESSTAFF)) {
        const qint64 agent = std::abs(b_.AgentID);
        double amount = 0;
        if (vch_.BLNSALESSTAFF)
            amount = b_.AgentTag;
        else
            amount = b_.Balance *
                     db_.scalar(QStringLiteral("SELECT Commission FROM tblAgent WHERE AgentID = ?"), {agent}).toDouble() / 100;
        if (amount != 0 && agent > 100) {
            postAcc(44, agent, amount, narr);
            commission = amount;
        }
    }
    // Mixed payment: each part settles its share of the party's debit; a part without its ledger
    // (card bank, coupon provider) would post to no account.
    if (b_.MOP == MopMixed) {
        const QString why = QStringLiteral("The mixed payment could not be posted.");
        mustPost(3, D, b_.CashPaid, narr, why);
        mustPost(b_.CardBankID, D, b_.CardPaid, narr, why);
        mustPost(b_.CouponLID, D, b_.CouponAmt, narr, why);
    }
    // A quick receipt against the party.
    if (b_.QuickCashReceipt > 0)
        mustPost(3, b_.PartyID, b_.QuickCashReceipt, QStringLiteral("QuickReceipt"),
                 QStringLiteral("The quick receipt could not be posted."));
    return out;
}

void SalesSave::linkReceipt()
{
    // A receipt taken through the bill's receipt button belongs to the bill from now on.
    if (b_.ReceiptID <= 0 || mblnSupressBeginTrans)
        return;
    try {
        db_.exec(QStringLiteral("UPDATE tblNotes SET ConnectedSalesID = ? WHERE VchId = ?"), {b_.InvID, b_.ReceiptID});
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

}  // namespace sales
