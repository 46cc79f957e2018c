/*
 * Checks a purchase voucher, writes it with its stock, order, note and ledger effects, and can
 * load its header or delete it. PurchaseSave supplies the steps of a VoucherSave: checks come
 * first, then removeOld for an edited voucher or drawIds for a new one, then writeRows. These
 * steps hand work on through members: posts_ holds the ledger postings, the stockRows_,
 * stockLines_ and stockRead_ pairs hold the goods, and kept_, release_ and storedOrder_ carry what
 * an edit must preserve or give back. The grid in v_.msg is changed along the way, so the order of
 * the steps matters.
 */
#include "purchase/engine/PurchaseSave.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Ids.h"
#include "core/SaveFailure.h"
#include "core/VoucherChecks.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "books/OrderFulfilment.h"
#include "purchase/engine/PurchaseBatchCodes.h"
#include "purchase/engine/PurchaseCalc.h"
#include "purchase/engine/PurchaseConversion.h"

#include <QLocale>
#include <cmath>

namespace purchase {

namespace {
// Stands between the serial numbers of one line in the colHSerialNos cell. lineChecks counts by
// it, readStock splits by it and insertLines turns it into line breaks for the SerialNos column.
const QChar kSerialSep(0x00E6);

// The C locale keeps the month name in English whatever the machine's language, as in
// "30/Jun/2027". An invalid date gives empty text.
QString dayText(const QDate& d)
{
    return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd/MMM/yyyy")) : QString();
}

// Splits a comma-separated id list, dropping empty pieces and those ParseNumber does not accept,
// so "12,,15" gives 12 and 15. The ids stay text because tblVoucher matches them as text, while
// other uses convert them to numbers.
QStringList noteIdList(const QString& ids)
{
    QStringList out;
    for (const QString& s : ids.split(u',', Qt::SkipEmptyParts))
        if (mdlMain::ParseNumber(s))
            out << s.trimmed();
    return out;
}
}  // namespace

// Tries the readings from the most to the least definite: a full date, a month with a four-digit
// year, a month with a two-digit year, and last the text with "01/" put before it. The first valid
// reading wins. Empty or unreadable text gives an invalid date, which callers must test for or
// store as null.
QDate PurchaseSave::lineDate(const QString& text, bool byDay)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    QDate d = mdlStock::ParseLineDate(t);
    if (!d.isValid()) {
        // A month and a year: the first of that month, as "01/" + the text reads.
        for (const char* f : {"MMM/yyyy", "MMM-yyyy", "MMM yyyy", "MM/yyyy", "M/yyyy", "MM-yyyy", "MMMM yyyy"}) {
            d = QLocale::c().toDate(t, QString::fromLatin1(f));
            if (d.isValid())
                break;
        }
        // The window's own month-year text ("Jun-27"): two-digit years are this century's.
        for (const char* f : {"MMM-yy", "MMM/yy", "MMM yy", "MM/yy"}) {
            // Tested before parsing, so that a date found by the four-digit formats above is not
            // overwritten.
            if (d.isValid())
                break;
            // Qt reads a two-digit year as one of the 1900s, so "Jun-27" arrives as 1927 and is
            // moved on to 2027.
            d = QLocale::c().toDate(t, QString::fromLatin1(f));
            if (d.isValid() && d.year() < 1950)
                d = d.addYears(100);
        }
        if (!d.isValid())
            d = mdlStock::ParseLineDate(QStringLiteral("01/") + t);
    }
    if (!d.isValid())
        return QDate();
    // With dates by month the day is replaced by the last of the month, leap years included: 15
    // June 2027 becomes 30 June 2027, and February 2028 becomes the 29th.
    return byDay ? d : QDate(d.year(), d.month(), d.daysInMonth());
}

// Wraps removeRows in a transaction together with the order's release. The release is created
// while the voucher's rows still exist and finished after they are gone, the same order removeOld
// and writeRows keep for an edit.
void PurchaseSave::RemoveVoucherRows(sd::Db& db, const QString& VchType, qint64 InvID, const QString& NoteIDs)
{
    sd::Transaction tx(db);
    // What the voucher delivered of its purchase order is to come again.
    mdlOrders::LaterRelease release(db, VchType, InvID);
    removeRows(db, VchType, InvID, NoteIDs);
    release.finish();
    tx.commit();
}

// Deletes the lines and the header and reopens the receipt notes, without a transaction of its
// own, so the caller must hold one. With removeStock false the stock movements are left standing,
// which removeOld uses to compare them with the new ones.
void PurchaseSave::removeRows(sd::Db& db, const QString& VchType, qint64 InvID, const QString& NoteIDs, bool removeStock)
{
    db.write(QStringLiteral("DELETE FROM tblPurchaseItem WHERE InvID = ?"), {InvID});
    db.write(QStringLiteral("DELETE FROM tblPurchase WHERE InvId = ?"), {InvID});
    // The receipt notes the voucher was made from count as open again.
    for (const QString& id : noteIdList(NoteIDs)) {
        // The stock journal table may be absent from a database, hence the test. It is matched by
        // numeric id, whereas tblVoucher keeps the note's id as text in Particulars.
        if (db.tableExists(QStringLiteral("tblStockJournal")))
            db.write(QStringLiteral("UPDATE tblStockJournal SET ProcessedToSales = 0 WHERE VchID = ?"), {id.toLongLong()});
        db.write(QStringLiteral("UPDATE tblVoucher SET Optional = 0 WHERE TrType = 'Receipt Note' AND Particulars = ?"),
                 {id});
    }
    if (!removeStock)
        return;
    StockItemClass none;
    mdlStock::PostStockEntry(db, VchType, mdlStock::StockRemove, InvID, QString(), none, QDate(), false, false, false,
                             false);
}

// Removes the voucher, its ageing row and its ledger entries and writes the log in one
// transaction, so a database error part way undoes the lot, shows a message and returns false. The
// caller passes the window snapshot for the log. True means the deletion was committed.
bool PurchaseSave::DeleteEntry(sd::Db& db, const VchTypeClass& vch, const PurchaseVoucher& v, const QString& snapshot)
{
    try {
        sd::Transaction tx(db);
        // Exactly the purchase shown, or nothing: an id that is not a saved purchase of the type
        // (deleted meanwhile, or never loaded) removes nothing and logs nothing.
        if (!db.scalar(QStringLiteral("SELECT 1 FROM tblPurchase WHERE InvId = ? AND VchType = ?"), {v.InvID, vch.VchType})
                 .isValid()) {
            sd::MsgBox(QStringLiteral("Please select an existing purchase"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
            return false;
        }
        // LoadedNoteIDs holds the notes the stored voucher took over. NoteIDs may have changed in
        // the window since, and would reopen the wrong ones.
        RemoveVoucherRows(db, vch.VchType, v.InvID, v.LoadedNoteIDs);
        // A deletion is logged as action 4, where logRow uses 1 for an edit and 2 for a new
        // voucher.
        mdlMain::InsertUserLog(db, 4, vch.VchType, QStringLiteral("frmPurchase"), v.OldLogText, v.LogSummary(), snapshot,
                               QString(), QString::number(v.InvID));
        // Every purchase kind keeps its ageing row; it goes with the voucher.
        mdlAccounts::SaveAgeingBill(db, v.VchNo, v.InvID, vch.VchTypeID, v.Balance, true, v.PartyID, v.VchDate, 0,
                                    false);
        mdlAccounts::DeleteAccounts(db, vch.VchType, QString::number(v.InvID));
        mdlAccounts::DeleteAccounts(db, QStringLiteral("PurchaseDiscount"), QString::number(v.InvID));
        if (vch.blnExtraAccounts) {
            // The same choice of party as in writeRows: the supplier on credit, otherwise the cash
            // ledger, 3. The list of accounts passed below is empty, where writeRows passes the
            // voucher's own.
            qint64 party = v.MOP == MopCredit ? v.PartyID : 3;
            mdlAccounts::SaveExtraAccounts(db, vch.VchType, v.InvID, {}, party, 0, v.StockDate, v.VchNo, 1, false);
        }
        tx.commit();
        return true;
    } catch (const sd::DbError& e) {
        sd::MsgBox(QStringLiteral("Entry deletion terminated abnormally") + u'\n' + e.message(), sd::MsgButtons::Ok,
                   sd::MsgIcon::Critical);
        return false;
    }
}

// Reads the header fields below from tblPurchase; the lines are not read here. When the id is not
// found it returns false before touching v, so the voucher on screen stays as it was.
bool PurchaseSave::LoadHeader(sd::Db& db, qint64 InvID, PurchaseVoucher& v)
{
    const auto row = db.first(QStringLiteral("SELECT InvNo, AutoNumber, InvDate, StockDate, MOP, LedgerId, Party, "
                                             "BillAmount, NoteIDS FROM tblPurchase WHERE InvId = ?"),
                              {InvID});
    if (!row)
        return false;
    v.InvID = InvID;
    v.VchNo = row->text(QStringLiteral("InvNo"));
    v.AutoNumber = row->integer(QStringLiteral("AutoNumber"));
    v.VchDate = v.LoadedDate = row->date(QStringLiteral("InvDate"));
    // A missing stock date falls back to the invoice date read just above, so InvDate has to be
    // taken first.
    v.StockDate = row->date(QStringLiteral("StockDate")).isValid() ? row->date(QStringLiteral("StockDate")) : v.VchDate;
    // Text other than the credit wording, in whatever letter case, is read as cash.
    v.MOP = row->text(QStringLiteral("MOP")).compare(mopText(MopCredit), Qt::CaseInsensitive) == 0 ? MopCredit : MopCash;
    v.PartyID = row->id(QStringLiteral("LedgerId"));
    v.Party = row->text(QStringLiteral("Party"));
    v.Balance = row->num(QStringLiteral("BillAmount"));
    // Two copies are taken: NoteIDs may change while the voucher is edited, and LoadedNoteIDs
    // tells removeOld and DeleteEntry which notes to reopen.
    v.NoteIDs = v.LoadedNoteIDs = row->text(QStringLiteral("NoteIDS"));
    v.FromReceiptNote = !v.NoteIDs.trimmed().isEmpty();
    // Taken after the fields above are filled, so that the log of a later edit or deletion shows
    // the voucher as it was stored.
    v.OldLogText = v.LogSummary();
    return true;
}

PurchaseSave::PurchaseSave(sd::Db& db, PurchaseVoucher& v, VchTypeClass& vch)
    : VoucherSave(db, voucher::kPurchaseNumbers,
                  {QStringLiteral("purchase"), QStringLiteral("purchase number"), QStringLiteral("another purchase")}),
      v_(v), vch_(vch)
{
}

// Remembers the id and number before the save changes them: drawIds sets the id to 0, and
// writeRows assigns a new id and possibly another number. restore puts both back. Clearing
// positions_ keeps an earlier attempt's stock position out of a later failure message.
void PurchaseSave::keep()
{
    oldInvID_ = v_.InvID;
    oldVchNo_ = v_.VchNo;
    positions_.clear();
}

// Needs keep to have run first. It puts back the id and number only, so changes the steps made to
// the grid, such as batch codes, remain.
void PurchaseSave::restore()
{
    v_.InvID = oldInvID_;
    v_.VchNo = oldVchNo_;
}

// Each voucher date is paired with the one stored before the edit, or with an invalid date for a
// new voucher, and with the name of the control it is entered in.
QVector<voucher::VoucherSave::VoucherDate> PurchaseSave::dates() const
{
    // The invoice date and the stock date the books are posted on.
    const bool edit = vch_.blnEditMode;
    return {{v_.VchDate, edit ? v_.LoadedDate : QDate(), QStringLiteral("dtpVchDate")},
            {v_.StockDate, edit ? v_.LoadedStockDate : QDate(), QStringLiteral("dtpStockdate")}};
}

// Runs the refusals from cheap to costly and stops at the first, leaving focusHint for the window
// where a field is at fault. It also changes the voucher: amounts are recalculated, empty rows
// removed and, for a new voucher, batch codes reassigned. True means the figures are final for the
// save.
bool PurchaseSave::checks()
{
    // A new voucher has no loaded date, and the rights check below needs one.
    if (!v_.LoadedDate.isValid())
        v_.LoadedDate = v_.VchDate;
    // Every purchase kind is checked under its own type's name, with the voucher's date.
    if (!allowed(vch_.blnEditMode, vch_.VchType, v_.LoadedDate))
        return false;
    // The limit check below, and the zero-bill question in lineChecks, rely on a fresh Balance.
    PurchaseCalc(v_, vch_).CalcAmounts();
    if (!mdlMain::AmountWithinLimit(v_.Balance))
        return false;
    if (v_.VchNo.trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Please enter the Invoice Number"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("txtVchNo");
        return false;
    }
    if (v_.MOP != MopCash && v_.MOP != MopCredit) {
        sd::MsgBox(QStringLiteral("Please Select the Mode of Payment "), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("cboMOP");
        return false;
    }
    if (v_.MOP == MopCredit) {
        // A credit purchase needs a party id of 102 or more: 101 is refused here. A cash purchase
        // only needs one other than 0.
        if (v_.PartyID < 102) {
            sd::MsgBox(QStringLiteral("Please select a party for the Credit Transaction"), sd::MsgButtons::Ok,
                       sd::MsgIcon::Information);
            focusHint = QStringLiteral("cboParty");
            return false;
        }
    } else if (v_.PartyID == 0) {
        // The party is filled in but this attempt still stops, so the user sees the choice. Saving
        // again then passes this check with party 100.
        v_.PartyID = 100;
        sd::MsgBox(QStringLiteral("Select the Party "), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("cboParty");
        return false;
    }
    if (vch_.blnExtraAccounts && extraAccountsDropped(v_.Accounts, QStringLiteral("Accounts details changed. please confirm it. "))) {
        // The amounts include the extra accounts, so they are worked out again after that list has
        // changed and before the user is asked to confirm.
        PurchaseCalc(v_, vch_).CalcAmounts();
        return false;
    }
    if (!lineChecks())
        return false;
    // An edited voucher keeps the codes its goods already carry; only a new one has them
    // renumbered just before the save.
    if (!vch_.blnEditMode && AppState.gblnBatchCode) {
        // The member of this name is an optional replacement and goes first when set. It hides the
        // free function of the same name, which is why the call below is qualified with the
        // namespace.
        if (ReAssignBatchCodes)
            ReAssignBatchCodes();
        else
            purchase::ReAssignBatchCodes(db_, v_);
    }
    // Repeated because lineChecks may have removed rows since the amounts were last worked out.
    PurchaseCalc(v_, vch_).CalcAmounts();
    return true;
}

// Drops rows without an item, then tests the rest and stops at the first refusal, mostly with the
// cell to correct in focusRow and focusCol. The negative figures are refused early because later
// tests add quantity and free quantity together and would otherwise see 5 and -5 as nothing. Some
// tests only ask, and the user's answer decides whether the save goes on.
bool PurchaseSave::lineChecks()
{
    voucher::ItemGrid& g = v_.msg;
    auto focus = [this](int r, int c) {
        focusHint = QStringLiteral("msg");
        focusRow = r;
        focusCol = c;
    };
    // Rows without an item hold no line.
    for (int r = v_.lastLine(); r >= 1; --r)
        if (g.rowData(r) == 0)
            g.removeRow(r);
    // Goods sent back go on a purchase return of their own: a line here only brings stock in.
    const QVector<voucher::FigureColumn> figures{{colQty, QStringLiteral("quantity")},
                                                 {colFree, QStringLiteral("free quantity")},
                                                 {colPRate, QStringLiteral("rate")},
                                                 {colSRate, QStringLiteral("sales rate")},
                                                 {colMRP, QStringLiteral("MRP")}};
    if (!figuresTaken(g, figures,
                      QStringLiteral("Line %1: a purchase takes no negative quantity, free quantity or rate. Goods sent "
                                     "back are entered as a purchase return.")))
        return false;
    if (AppState.gblnBatchCode) {
        for (int r = 1; r <= v_.lastLine(); ++r) {
            const QString name = g.text(r, colItemName);
            // A line marked as locked needs a Yes before its rate may change. The Yes is logged at
            // once, ahead of the remaining checks, and another answer ends the save.
            if (g.num(r, colLocked) == 1) {
                if (sd::MsgBox(QStringLiteral("The Rate of  ") + name + QStringLiteral("  is going to change. Click Yes to confirm "),
                               sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes)
                    return false;
                mdlMain::LogUserAction(1, vch_.VchType, QStringLiteral("frmPurchase"),
                                       QStringLiteral("The Rate of  ") + name + QStringLiteral("  is confirmed By user"),
                                       QString(), QString(), QString(), QStringLiteral("0"));
            }
            // Runs before checks() reassigns codes, so a line meant for an automatic code must
            // already hold one too.
            if (g.num(r, colQty) + g.num(r, colFree) > 0 && g.text(r, colBatchCode).trimmed().isEmpty()) {
                sd::MsgBox(QStringLiteral("Please Select or Enter a valid BarCode to proceed"), sd::MsgButtons::Ok,
                           sd::MsgIcon::Critical);
                focus(r, colBatchCode);
                return false;
            }
            // Only whether the date can be read matters here, so the by-day reading is asked for
            // whatever the setting; insertLines applies the setting when it stores the date.
            if (AppState.gblnExpiry && g.num(r, colExpiryFlag) == 1 &&
                !lineDate(g.text(r, colExpiry), true).isValid()) {
                sd::MsgBox(QStringLiteral("The item [") + name +
                               QStringLiteral("] is an expiry applicable item. Please enter expiry date in a valid format"),
                           sd::MsgButtons::Ok, sd::MsgIcon::Critical);
                focus(r, colExpiry);
                return false;
            }
        }
    }
    // Free quantity alone is enough, but a rate is needed even then: 0 bought and 5 free at rate
    // 10 passes, while 5 bought at rate 0 is refused. The search starts at the bottom, so the
    // lowest bad line gets the focus.
    for (int r = v_.lastLine(); r >= 1; --r)
        if (g.num(r, colQty) + g.num(r, colFree) == 0 || g.num(r, colPRate) == 0) {
            focus(r, colSlNo);
            sd::MsgBox(QStringLiteral("Please Correct or remove this invalid Entry"), sd::MsgButtons::Ok,
                       sd::MsgIcon::Exclamation);
            return false;
        }
    // When a batch cannot have several rates, each pair of lines with the same item and code,
    // ignoring letter case, must agree on sales rate and MRP. With three lines the pairs are 1-2,
    // 1-3 and 2-3. Yes goes back to correct the pair; No carries on with the rates as they are.
    if (AppState.gblnBatchCode && !AppState.gblnMultiBatchRates) {
        for (int r = 1; r <= v_.lastLine(); ++r)
            for (int s = r + 1; s <= v_.lastLine(); ++s) {
                if (g.rowData(r) != g.rowData(s) ||
                    g.text(r, colBatchCode).trimmed().compare(g.text(s, colBatchCode).trimmed(), Qt::CaseInsensitive) != 0)
                    continue;
                if (g.num(r, colSRate) == g.num(s, colSRate) && g.num(r, colMRP) == g.num(s, colMRP))
                    continue;
                if (sd::MsgBox(QStringLiteral("The Item ") + g.text(r, colItemName).toUpper() +
                                   QStringLiteral(" with batch ") + g.text(s, colBatchCode).toUpper() +
                                   QStringLiteral(" has been repeated with diffrent Rates (") + QString::number(r) +
                                   QStringLiteral(" and ") + QString::number(s) +
                                   QStringLiteral(" Positions) . Do you want Correct it now "),
                               sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes) {
                    focus(r, colBatchCode);
                    return false;
                }
            }
    }
    // Tested after the empty rows are gone. Lines start at row 1, and a grid of two rows or fewer
    // counts as having no items.
    if (g.rows() <= 2) {
        sd::MsgBox(QStringLiteral("Please enter items to save the voucher"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focus(1, colItemCode);
        return false;
    }
    if (v_.Balance == 0 &&
        sd::MsgBox(QStringLiteral("BIll amount is Zero. are you sure you want to Save Now"), sd::MsgButtons::YesNo,
                   sd::MsgIcon::Question) != sd::MsgResult::Yes)
        return false;
    // Serial numbers that outnumber the units would receive numbers that were never bought: refused.
    for (int r = 1; r <= v_.lastLine(); ++r) {
        QString serials = g.text(r, colHSerialNos);
        if (serials.trimmed().isEmpty())
            continue;
        // Serial numbers count single units, so the quantity is converted first: 2 boxes and 1
        // free box of 10 allow 30 numbers, and 31 are refused. Fewer numbers than units are
        // accepted. An empty pack size counts as 1, as readStock later sets it.
        const double conv = g.num(r, colPackInBox) == 0 ? 1 : g.num(r, colPackInBox);
        const int n = serials.split(kSerialSep, Qt::SkipEmptyParts).size();
        if (n > (g.num(r, colQty) + g.num(r, colFree)) * conv) {
            sd::MsgBox(g.text(r, colItemCode) + QStringLiteral(" - Serial Numbers and quantities does not match. "),
                       sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            focus(r, colQty);
            return false;
        }
    }
    return true;
}

// Clears the way for saving an edited voucher again. Locks come first, then the ageing refusal,
// and only then the deletions; what must outlive the deletions (the stored order, its deliveries,
// the old movements and the running number) is set aside in members for writeRows.
void PurchaseSave::removeOld()
{
    // Drops movements a failed earlier attempt may have left here, so that they are not compared
    // with this save's.
    kept_.reset();
    posts_ = postings();
    // Their ids go with the batch rows' lock below rather than in a message of their own.
    mdlAccounts::DrawTrIDsAhead(db_, posts_);
    // The batch rows of the old lines and the new ones, locked in the order every save takes
    // them, before the old movements go.
    if (vch_.IntStockPosting) {
        QVector<qint64> items;
        for (int r = 1; r <= v_.lastLine(); ++r)
            items << v_.msg.rowData(r);
        mdlStock::LockBatchRows(db_, vch_.VchType, v_.InvID, items);
    }
    // A credit purchase keeps what payments settled against it (see BillChangeRefusal).
    if (const auto own = mdlAccounts::LockAgeingBill(db_, v_.InvID, vch_.VchTypeID)) {
        // A voucher that is no longer on credit is passed as party 0. The reason is thrown before
        // the deletions below, so a refused change has removed no rows.
        const QString why = mdlAccounts::BillChangeRefusal(db_, *own, v_.MOP == MopCredit ? v_.PartyID : 0, v_.Balance);
        if (!why.isEmpty())
            throw books::BooksError(why);
    }
    // The order it delivers stays its order when it is saved again: read, with what it delivered
    // of that order, in the message of writeRows' batch rows' read, and taken there.
    storedOrder_.reset();
    // Asked only when the voucher names no order itself. It must stand before removeRows, which
    // deletes the header it reads. The outer SELECT gives one row even if the purchase is not
    // found, and a missing order counts as 0.
    if (v_.OrderID <= 0)
        storedOrder_.emplace(db_, QStringLiteral("SELECT (SELECT COALESCE(OrderID, 0) FROM tblPurchase WHERE InvId = ?) AS OrderID"),
                             sd::Params{v_.InvID});
    release_.emplace(db_, vch_.VchType, v_.InvID);
    // The old movements stay until the new ones are written; only those these do not repeat go then.
    const bool keep = vch_.IntStockPosting;
    // Without stock posting writeStock has nothing to write and no movements are kept, so the old
    // ones are removed here instead.
    removeRows(db_, vch_.VchType, v_.InvID, v_.LoadedNoteIDs, !keep);
    if (keep)
        kept_ = std::make_unique<mdlStock::KeptMovements>(db_, vch_.VchType, v_.InvID);
    mdlAccounts::DeleteAccounts(db_, vch_.VchType, QString::number(v_.InvID));
    // A voucher not on credit has no bill to settle, so its ageing row goes. A credit voucher's
    // row is left for writeRows to update, because payments may be settled against it.
    if (v_.MOP != MopCredit)
        mdlAccounts::SaveAgeingBill(db_, v_.VchNo, v_.InvID, vch_.VchTypeID, v_.Balance, true, v_.PartyID, v_.VchDate, 0,
                                    false);
    // The header row is written afresh, so the running number has to be carried over for
    // voucherColumns.
    autoNumber_ = v_.AutoNumber;
}

// The counterpart of removeOld for a new voucher: there are no old rows to remove, only ids to
// announce. InvID stays 0 until writeRows takes the announced id with nextId, and restore brings
// the earlier value back if the save fails.
void PurchaseSave::drawIds()
{
    kept_.reset();
    posts_ = postings();
    // On the server the voucher's id and the postings' go with the batch rows' read below.
    mdlAccounts::DrawTrIDsAhead(db_, posts_);
    db_.drawIdsAhead(QStringLiteral("tblPurchase"), QStringLiteral("InvId"), 1);
    v_.InvID = 0;
}

// Writes the voucher in an order that its parts depend on. The id comes before the stock and lines
// that refer to it; the stock comes before the lines, since posting may give batch codes the lines
// must store; the extra accounts come before the posting ids are drawn, since they add postings.
// The number is drawn late and the header, which holds it, is written after that.
void PurchaseSave::writeRows()
{
    v_.VchNo = v_.VchNo.trimmed();
    // The stock posting marks batches with this number, so it is kept to find those marks again if
    // the drawn number turns out different.
    const QString offeredVchNo = v_.VchNo;
    readStock();
    // An edited voucher's old deliveries given back, and its order kept, before it delivers anew.
    if (release_) {
        release_->finish();
        release_.reset();
    }
    if (storedOrder_) {
        v_.OrderID = storedOrder_->value().toLongLong();
        storedOrder_.reset();
    }
    // An edited voucher keeps its id, so references to it from elsewhere still hold.
    if (!vch_.blnEditMode)
        v_.InvID = db_.nextId(QStringLiteral("tblPurchase"), QStringLiteral("InvId"));
    writeStock();
    if (kept_) {
        kept_->finish();
        kept_.reset();
    }
    insertLines();
    // The ticked notes (the list's tag) are taken over with the voucher.
    QVector<qint64> notes = v_.ReceiptNotes;
    // Joins the two lists without repeats: ticked notes 12 and 15 with NoteIDs "15,18" give 12, 15
    // and 18.
    for (const QString& id : noteIdList(v_.NoteIDs))
        if (!notes.contains(id.toLongLong()))
            notes << id.toLongLong();
    // The reverse of what removeRows does: the same columns are set to 1 here and back to 0 there,
    // so a change to one needs the same change in the other.
    for (qint64 note : std::as_const(notes)) {
        if (db_.tableExists(QStringLiteral("tblStockJournal")))
            db_.write(QStringLiteral("UPDATE tblStockJournal SET ProcessedToSales = 1 WHERE VchID = ?"), {note});
        db_.write(QStringLiteral("UPDATE tblVoucher SET Optional = 1 WHERE TrType = 'Receipt Note' AND Particulars = ?"),
                  {QString::number(note)});
    }
    convert::DeliverOrder(db_, v_, vch_);
    WriteItemBarcodes(db_, v_);
    // Runs once the lines, the order delivery and the item barcodes are done, but before the
    // postings and the header are written.
    if (afterLinesHook)
        afterLinesHook();
    // The extra accounts' rows; their amounts are posted with the voucher's.
    qint64 party = v_.MOP == MopCredit ? v_.PartyID : 3;
    if (vch_.blnExtraAccounts)
        mdlAccounts::SaveExtraAccounts(db_, vch_.VchType, v_.InvID, v_.Accounts, party, 0, v_.StockDate, v_.VchNo, 1,
                                       false, &posts_);
    // Must follow SaveExtraAccounts, which is handed posts_ to add to; the ids drawn ahead earlier
    // were asked for before those postings existed.
    mdlAccounts::DrawTrIDs(db_, posts_);

    // The running number of a new voucher; an edited one keeps its own.
    if (!vch_.blnEditMode) {
        voucher::NumberRule rule;
        rule.prefix = vch_.Prefix;
        rule.showsNext = vch_.numberingCode == 0;
        rule.typed = v_.VchNo;
        number_.draw(vch_.VchType, rule, v_.InvID);
        v_.VchNo = number_.number();
        autoNumber_ = number_.running();
        // The batches the lines received were marked with the number offered on screen.
        if (vch_.IntStockPosting) {
            const QString type = vch_.VchType;
            const qint64 id = v_.InvID;
            // Builds the one UPDATE used both ways: number is the SQL text for the new number,
            // either "?" or the expression number_ supplies. The parameters are appended in the
            // order of the remaining question marks, so one for the number itself must already be
            // in front. The subquery limits the change to batches this voucher moved, leaving
            // alone others marked with the same offered number.
            auto marked = [type, offeredVchNo, id](const QString& number, sd::Params& params) {
                params << type << offeredVchNo << type << id;
                return QStringLiteral("UPDATE tblStock SET LastEnteredVchNo = %1 WHERE LastEnteredVchtype = ? AND "
                                      "LastEnteredVchNo = ? AND StockID IN (SELECT s.StockID FROM tblStock s JOIN "
                                      "tblStockHistory h ON h.ItemID = s.ItemID AND h.BatchUnique = s.BatchUnique WHERE "
                                      "h.VchType = ? AND h.RefId = ?)")
                    .arg(number);
            };
            if (number_.onServer()) {
                // Here the number is settled on the server, so the marks are filled in through
                // number_. Otherwise the number is known already, and the marks need changing only
                // if it differs from the one offered.
                number_.fill(marked);
            } else if (v_.VchNo != offeredVchNo) {
                sd::Params params{v_.VchNo};
                db_.write(marked(QStringLiteral("?"), params), params);
            }
        }
    }
    if (!posts_.isEmpty())
        postBeforeNumber(vch_.VchType, v_.InvID, v_.VchNo, posts_);
    // Also writes the header of an edited voucher, whose old row removeOld deleted. voucherColumns
    // reads VchNo and autoNumber_, so both must be settled by now.
    number_.writeNumbered(voucherColumns());
    if (v_.MOP == MopCredit && AppState.gblnBillwiseAgeing)
        mdlAccounts::SaveAgeingBill(db_, v_.VchNo, v_.InvID, vch_.VchTypeID, v_.Balance, false, v_.PartyID, v_.VchDate,
                                    0, false);
}

// An edit is logged as action 1 with the old summary beside the new one, a new voucher as action 2
// with the old summary empty.
void PurchaseSave::logRow()
{
    mdlMain::InsertUserLog(db_, vch_.blnEditMode ? 1 : 2, vch_.VchType, QStringLiteral("frmPurchase"),
                           vch_.blnEditMode ? v_.OldLogText : QString(), v_.LogSummary(), windowSnapshot, QString(),
                           QString::number(v_.InvID));
}

// Names the row that shows a new voucher was stored. An edited voucher's id was in the table
// before the save, so finding it would prove nothing and an empty proof is returned.
voucher::VoucherSave::Proof PurchaseSave::proof() const
{
    return vch_.blnEditMode ? Proof() : Proof{QStringLiteral("tblPurchase"), QStringLiteral("InvId"), v_.InvID};
}

// positions_ is filled only while writeStock is inside the stock posting, so text in it means the
// error came from there and names the lines concerned. It is cleared at the end so that the next
// failure is not blamed on the same lines.
void PurchaseSave::tellFailure(const sd::DbError& e)
{
    // A wait for another counter's rows, a lost connection or a number taken at the same moment
    // is no fault of the stock posting: told as every save tells it.
    if (!positions_.isEmpty() && e.kind() == sd::DbError::Kind::Other) {
        sd::MsgBox(QStringLiteral("Stock module generated an unexpected error. AT POSITION ") + positions_ +
                       QStringLiteral("  Aborting Save"),
                   sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        sd::MsgBox(QStringLiteral("Unexpected database error."), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    } else {
        VoucherSave::tellFailure(e);
    }
    positions_.clear();
}

// Puts the final number of a new voucher into the window's voucher, read again from number_ now
// that the save is done. An edited voucher keeps its number.
void PurchaseSave::afterCommit()
{
    if (!vch_.blnEditMode)
        v_.VchNo = number_.number();
    v_.AutoNumber = autoNumber_ = vch_.blnEditMode ? autoNumber_ : number_.running();
    v_.Changed = false;
}

// Maps a header record to column names and values. The running number also goes into SortNumber,
// and the user and computer come from AppState rather than from the record.
voucher::RunningNumber::Columns PurchaseSave::HeaderColumns(const PurchaseHeaderRow& h)
{
    voucher::RunningNumber::Columns cols = {{"InvId", h.InvId},
            {"InvNo", h.InvNo},
            {"AutoNumber", h.AutoNumber},
            {"InvDate", h.InvDate},
            {"VchType", h.VchType},
            {"MOP", h.MOP},
            {"LedgerId", h.LedgerId},
            {"Discount", h.Discount},
            {"OtherExpense", h.OtherExpense},
            {"TAx", h.TAx},
            {"TaxTYpe", h.TaxTYpe},
            {"BillAmount", h.BillAmount},
            {"Party", h.Party},
            {"StockDate", h.StockDate},
            {"refNo", h.refNo},
            {"OrderDet", h.OrderDet},
            {"EntryTax", h.EntryTax},
            {"RoundOff", h.RoundOff},
            {"CostFactor", h.CostFactor},
            {"TaxableAmount", h.TaxableAmount},
            {"NonTaxableAmount", h.NonTaxableAmount},
            {"CessOnTax", h.CessOnTax},
            {"Accounts", h.Accounts},
            {"CashDiscount", h.CashDiscount},
            {"DiscPer", h.DiscPer},
            {"GrossAmount", h.GrossAmount},
            {"ItemDiscountTotal", h.ItemDiscountTotal},
            {"NoteIDS", h.NoteIDS},
            {"VchTypeID", h.VchTypeID},
            {"AssValue", h.AssValue},
            {"EDAmtTot", h.EDAmtTot},
            {"EDCessAmtTot", h.EDCessAmtTot},
            {"SortNumber", h.AutoNumber},
            {"UserID", fig::value(AppState.gstrUserID)},
            {"ComputerName", AppState.gstrSystemName}};
    // The order it delivers, for its edits to deliver it again.
    if (h.OrderID > 0)
        cols.append({"OrderID", h.OrderID});
    return cols;
}

// The values form one flat list matched to columns by position, 32 for each line, so 3 lines give
// 96. A new column must be added at the same place in both lists. An empty set of lines sends
// nothing.
void PurchaseSave::WriteLineRows(sd::Db& db, const QVector<PurchaseLineRow>& lines)
{
    static const QStringList columns = {
        "SLNO", "InvID", "ItemId", "FreeQty", "Qty", "BAtch", "Prate", "Srate", "MRP", "TaxPer", "TaxAmount", "Amount",
        "HSerialNos", "SerialNos", "BatchCode", "Discount", "RateInclusive", "CostRate", "BlnTaxONMRP", "BlnMNFCode",
        "ItaxableAmount", "ItemDiscount", "ItemDiscountPer", "iCessPer", "NetAmount", "EDPer", "EDAmt", "EDCessAmt",
        "expirydate", "mfgdate", "Conversion", "stockID"};
    // A missing date is stored as a null that still carries the date type, not as an empty text.
    auto dateOrNull = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); };
    sd::Params p;
    for (const PurchaseLineRow& l : lines)
        p << l.SLNO << l.InvID << l.ItemId << l.FreeQty << l.Qty << l.BAtch << l.Prate << l.Srate << l.MRP << l.TaxPer
          << l.TaxAmount << l.Amount << l.HSerialNos << l.SerialNos << l.BatchCode << l.Discount << l.RateInclusive
          << l.CostRate << l.BlnTaxONMRP << l.BlnMNFCode << l.ItaxableAmount << l.ItemDiscount << l.ItemDiscountPer
          << l.iCessPer << l.NetAmount << l.EDPer << l.EDAmt << l.EDCessAmt << dateOrNull(l.expirydate)
          << dateOrNull(l.mfgdate) << l.Conversion
          << (l.stockID.isValid() ? l.stockID : QVariant(QMetaType(QMetaType::Int)));
    // Many lines to one statement, sent with the unit's next message: the save's messages do not
    // grow with its lines.
    if (!lines.isEmpty())
        db.insertRows(QStringLiteral("tblPurchaseItem"), columns, p);
}

// Collects the header from the voucher as it stands, so it must be called after the number is
// drawn and the amounts are final. Discount and its percent are kept as text in the voucher and
// turned into numbers here.
voucher::RunningNumber::Columns PurchaseSave::voucherColumns() const
{
    PurchaseHeaderRow h;
    h.InvId = v_.InvID;
    h.InvNo = v_.VchNo;
    h.AutoNumber = autoNumber_;
    h.InvDate = v_.VchDate;
    h.VchType = vch_.VchType;
    h.MOP = mopText(v_.MOP);
    h.LedgerId = v_.PartyID;
    h.Discount = fig::value(v_.DiscountAmt);
    h.OtherExpense = v_.OtherExp;
    h.TAx = v_.TaxAmount;
    h.TaxTYpe = taxModeText(v_.TaxModeIdx);
    h.BillAmount = v_.Balance;
    h.Party = v_.Party;
    h.StockDate = v_.StockDate;
    h.refNo = v_.RefNo;
    h.OrderDet = v_.OrderDetails;
    h.EntryTax = v_.EntryTax;
    h.RoundOff = v_.RoundOff;
    h.CostFactor = v_.CostFactor;
    h.TaxableAmount = v_.TaxableAmt;
    h.NonTaxableAmount = v_.NTaxableAmt;
    h.CessOnTax = v_.CessOnTax;
    h.Accounts = v_.AccountsBalance;
    h.CashDiscount = v_.CashDisc;
    h.DiscPer = fig::value(v_.DiscPer);
    h.GrossAmount = v_.GrossAmount;
    h.ItemDiscountTotal = v_.ItemDisc;
    h.NoteIDS = v_.NoteIDs;
    h.VchTypeID = vch_.VchTypeID;
    h.AssValue = v_.AssValue;
    h.EDAmtTot = v_.ExciseDutyTot;
    h.EDCessAmtTot = v_.EDCessTot;
    h.OrderID = v_.OrderID;
    return HeaderColumns(h);
}

// Reads the lines from the grid after writeStock, which puts the final batch codes there and fills
// the hidden serial cell. readStock has by then set an empty pack size to 1. SLNO is the row's
// position in the grid, not the text of its number cell.
void PurchaseSave::insertLines()
{
    const voucher::ItemGrid& g = v_.msg;
    const bool byDay = AppState.gblnExpiryDateWise;
    QVector<PurchaseLineRow> rows;
    rows.reserve(v_.lastLine());
    for (int r = 1; r <= v_.lastLine(); ++r) {
        PurchaseLineRow l;
        l.SLNO = r;
        l.InvID = v_.InvID;
        l.ItemId = g.rowData(r);
        l.FreeQty = g.num(r, colFree);
        l.Qty = g.num(r, colQty);
        l.BAtch = l.BatchCode = g.text(r, colBatchCode);
        l.Prate = g.num(r, colPRate);
        l.Srate = g.num(r, colSRate);
        l.MRP = g.num(r, colMRP);
        l.TaxPer = g.num(r, colTaxPer);
        l.TaxAmount = g.num(r, colTaxAmt);
        l.Amount = l.ItaxableAmount = g.num(r, colTaxable);
        l.HSerialNos = g.text(r, colHSerialNos);
        l.SerialNos = l.HSerialNos;
        // Both columns hold the same serial numbers: HSerialNos with the separator as in the grid,
        // SerialNos with one to a line.
        l.SerialNos.replace(kSerialSep, QStringLiteral("\r\n"));
        l.Discount = g.num(r, colBillDisc);
        l.RateInclusive = g.text(r, colRateInclusive).trimmed().toUpper() == u"YES" ? 1 : 0;
        l.CostRate = g.num(r, colCRate);
        l.BlnTaxONMRP = int(g.num(r, colTaxOnMRP));
        l.BlnMNFCode = int(g.num(r, colMnfBatch));
        l.ItemDiscount = g.num(r, colItemDisc);
        l.ItemDiscountPer = g.num(r, colItemDiscPer);
        l.iCessPer = g.num(r, colCessPer);
        l.NetAmount = g.num(r, colNetAmt);
        l.EDPer = g.num(r, colEDPer);
        l.EDAmt = g.num(r, colEDAmt);
        l.EDCessAmt = g.num(r, colEDCess);
        l.expirydate = lineDate(g.text(r, colExpiry), byDay);
        l.mfgdate = lineDate(g.text(r, colMfgDate), byDay);
        l.Conversion = g.num(r, colPackInBox);
        rows << l;
    }
    WriteLineRows(db_, rows);
}

// Turns the totals into debit and credit pairs against P, the paying side. In mode 2, a balance of
// 1200.40 with tax 180, freight 50, cash discount 30 and round off 0.40 leaves 1000 for the
// purchase; P is credited 1230.40 and debited 30, which nets to the balance. In other modes
// discount and round off have no entry and stay in the purchase amount, here 970.40. A mode of 0
// or below posts nothing. Extra accounts are left to SaveExtraAccounts.
QVector<mdlAccounts::Posting> PurchaseSave::postings() const
{
    QVector<mdlAccounts::Posting> posts;
    const int mode = vch_.IntAccountsPosting;
    if (mode <= 0)
        return posts;
    // The side the voucher is paid from: the supplier on credit, else cash.
    const qint64 P = v_.MOP == MopCredit ? v_.PartyID : 3;
    auto cur = [](double x) { return mdlMain::RoundTo(x, 4); };
    const double taxTotal = cur(v_.TaxAmount + v_.CessOnTax);
    const double purchaseAmt =
        mode == 2 ? cur(v_.Balance - (taxTotal + v_.OtherExp + v_.EntryTax + v_.AccountsBalance - v_.CashDisc + v_.RoundOff))
                  : cur(v_.Balance - (v_.AccountsBalance + v_.TaxAmount + v_.CessOnTax + v_.OtherExp + v_.EntryTax));
    const QDate d = v_.StockDate;
    const QString narr = v_.OrderDetails;
    // Zero amounts make no posting. Where a figure may be negative the callers swap the two sides
    // and pass it as positive: other expenses of -25 become 25 debited to P and credited to the
    // freight ledger.
    auto add = [&](qint64 dr, qint64 cr, double amount, const QString& un, qint64 sm) {
        if (amount != 0)
            posts.push_back({d, dr, cr, amount, un, sm, 0});
    };
    add(2, P, purchaseAmt, narr, 0);
    add(taxLedgerOf(v_.TaxModeIdx), P, taxTotal, narr, 0);
    if (v_.OtherExp >= 0)
        add(v_.FreightLedger, P, v_.OtherExp, narr, 0);
    else
        add(P, v_.FreightLedger, -v_.OtherExp, narr, 0);
    if (v_.EntryTax >= 0)
        add(v_.EntryTaxLedger, P, v_.EntryTax, narr, 0);
    else
        add(P, v_.EntryTaxLedger, -v_.EntryTax, narr, 0);
    if (mode == 2) {
        if (v_.RoundOff > 0)
            add(20, P, v_.RoundOff, QStringLiteral("Being round off posted "), 1);
        else if (v_.RoundOff < 0)
            add(P, 20, -v_.RoundOff, QStringLiteral("Being Round off posted "), 1);
        if (v_.CashDisc > 0)
            add(P, 12, v_.CashDisc, QStringLiteral("Being Cash discount posted "), 1);
        else if (v_.CashDisc < 0)
            add(12, P, -v_.CashDisc, QStringLiteral("Being Cash discount posted "), 1);
    }
    return posts;
}

// Prepares the stock posting without writing it. Lines are sorted into group 0, which keep their
// code, and group 1, which may be given one, and the batch rows each group needs are read. It also
// trims the codes and fills empty pack sizes in the grid, and it clears what an earlier attempt
// left.
void PurchaseSave::readStock()
{
    voucher::ItemGrid& g = v_.msg;
    // Lines with the maker's batch code keep it; the others may be given one by the posting.
    for (int autoBatch : {0, 1}) {
        stockRows_[autoBatch].clear();
        stockLines_[autoBatch].clear();
        stockRead_[autoBatch] = {};
    }
    for (int r = 1; r <= v_.lastLine(); ++r) {
        // The rates below are divided by the pack size, and insertLines stores it, so 0 may not
        // remain.
        if (g.num(r, colPackInBox) == 0)
            g.setText(r, colPackInBox, QStringLiteral("1"));
        // A receipt note's line brought its goods in already; a line typed beside it did not.
        if (IsNoteLine(v_, r))
            continue;
        g.setText(r, colBatchCode, g.text(r, colBatchCode).trimmed());
        const double conv = g.num(r, colPackInBox);
        StockItemClass line;
        line.ItemID = g.rowData(r);
        line.BatchCode = g.text(r, colBatchCode);
        line.ExpiryDate = dayText(lineDate(g.text(r, colExpiry), AppState.gblnExpiryDateWise));
        line.MfgDate = dayText(lineDate(g.text(r, colMfgDate), AppState.gblnExpiryDateWise));
        // Stock is kept in single units: 2 packs and 1 free pack of 10 bring in 30, and a pack
        // rate of 500 becomes 50 a unit.
        line.Qty = (g.num(r, colQty) + g.num(r, colFree)) * conv;
        line.PRate = g.num(r, colPRate) / conv;
        line.CRate = g.num(r, colCRate) / conv;
        line.SRate = g.num(r, colSRate) / conv;
        line.MRP = g.num(r, colMRP) / conv;
        line.FreeQty = g.num(r, colFree);
        line.SerialNos = g.text(r, colHSerialNos).split(kSerialSep);
        line.BlnExpiry = g.num(r, colExpiryFlag) == 1;
        line.VchNo = v_.VchNo;
        // A code of the line's own (chosen, typed or converted) is posted as it is, flagged or not.
        const int autoBatch =
            int(g.num(r, colMnfBatch)) == MnfAuto && g.text(r, colBatchHidden).trimmed().isEmpty() ? 1 : 0;
        // The row number and the line go in at the same index of their lists; writeStock relies on
        // this to put each code back on its own row.
        stockRows_[autoBatch] << r;
        stockLines_[autoBatch] << line;
    }
    // The grid changes above stand even without stock posting, but stockRead_ stays empty, which
    // makes writeStock pass over both groups.
    if (!vch_.IntStockPosting)
        return;
    // Two postings take their batch rows together first, in the order every save takes them.
    if (!stockRows_[0].isEmpty() && !stockRows_[1].isEmpty()) {
        QVector<qint64> items;
        for (const auto& lines : stockLines_)
            for (const StockItemClass& l : lines)
                items << l.ItemID;
        mdlStock::LockBatchRows(db_, vch_.VchType, v_.InvID, items);
    }
    for (int autoBatch : {0, 1})
        if (!stockRows_[autoBatch].isEmpty())
            stockRead_[autoBatch] = mdlStock::ReadStockRows(db_, stockLines_[autoBatch]);
}

// Posts what readStock prepared, first the lines with their own codes and then the automatic ones,
// and copies the resulting codes back to the grid for insertLines. It needs the voucher's id, so
// it runs after nextId. kept_ is given along so that old movements the new ones repeat can stay;
// it is empty for a new voucher.
void PurchaseSave::writeStock()
{
    voucher::ItemGrid& g = v_.msg;
    for (int autoBatch : {0, 1}) {
        if (!stockRead_[autoBatch].d)
            continue;
        const QVector<int>& rows = stockRows_[autoBatch];
        positions_ = g.text(rows.first(), colSlNo);
        if (rows.size() > 1)
            positions_ += QStringLiteral(" - ") + g.text(rows.last(), colSlNo);
        // An automatic line's code is the posting's to give: a code taken meanwhile is passed
        // over without asking, as the renumbering before the save passes over taken codes.
        mdlStock::WriteStockEntries(db_, stockRead_[autoBatch], vch_.VchType, mdlStock::StockIn, v_.InvID, QString(),
                                    stockLines_[autoBatch], v_.StockDate, true, autoBatch == 1, autoBatch == 1,
                                    vch_.BlnupdateItemMasterRates, kept_.get());
        stockRead_[autoBatch] = {};
        positions_.clear();
    }
    for (int autoBatch : {0, 1})
        for (int i = 0; i < stockRows_[autoBatch].size(); ++i)
            g.setText(stockRows_[autoBatch][i], colBatchCode, stockLines_[autoBatch][i].BatchCode);
    // A line without hidden serial numbers takes over the text of the visible cell, in time for
    // insertLines to store it.
    for (int r = 1; r <= v_.lastLine(); ++r)
        if (g.text(r, colHSerialNos).trimmed().isEmpty())
            g.setText(r, colHSerialNos, g.text(r, colSerialNos));
}

}  // namespace purchase
