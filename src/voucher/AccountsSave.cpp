#include "voucher/AccountsSave.h"

#include "books/Accounts.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Ids.h"
#include "core/VoucherChecks.h"
#include "core/users/Permission.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QSet>
#include <cmath>

namespace books {

namespace {

constexpr int kCustomers = 10, kSuppliers = 11;

// Locks the saved voucher's rows as the save or delete finds them and returns the bills it
// settled as stored. Another computer's save or delete since the window loaded the voucher
// refuses this one: its lines would be written over, or written twice.
QString lockLoadedVoucher(sd::Db& db, const AccountsVoucher& v, const QString& nothingDone)
{
    const auto rows =
        db.rows(QStringLiteral("SELECT ID, AgeingIDs FROM tblNotes WHERE VchId = ? ORDER BY ID") + db.rowLock(), {v.VchID});
    qint64 version = 0;
    QString settled;
    for (const sd::Row& r : rows) {
        version = std::max(version, r.id(QStringLiteral("ID")));
        if (settled.isEmpty())
            settled = r.text(QStringLiteral("AgeingIDs"));
    }
    if (rows.isEmpty() || version != v.Version)
        throw voucher::SaveStop{QStringLiteral("Another computer changed or deleted this voucher after you opened it. ") +
                                    nothingDone + QStringLiteral(" Please open the voucher again to see it as it is now."),
                                sd::MsgIcon::Exclamation, QString(), 0, 1, voucher::SaveResult::Failed};
    return settled;
}

}  // namespace

LineParty PartyOfLine(qint64 drLID, qint64 crLID, const std::function<int(qint64)>& groupOf)
{
    const int dr = groupOf(drLID);
    if (dr == kCustomers || dr == kSuppliers)
        return {drLID, dr == kCustomers};  // a customer debited is billed
    const int cr = groupOf(crLID);
    if (cr == kCustomers || cr == kSuppliers)
        return {crLID, cr == kSuppliers};  // a supplier credited bills us
    return {};
}

int AccountsSave::OptionalFlag(const AccountsVoucher& v)
{
    if (v.ChequeNo.trimmed().isEmpty())
        return 0;
    const QString status = v.ChequeStatus.trimmed().toUpper();
    return status == QLatin1String("COLLECTED") || status == QLatin1String("PAID") ? 0 : 1;
}

AccountsSave::AccountsSave(sd::Db& db, AccountsVoucher& v, VchTypeClass& vch)
    : VoucherSave(db, voucher::kAccountsNumbers,
                  {QStringLiteral("voucher"), QStringLiteral("voucher number"), QStringLiteral("another voucher")}),
      v_(v), vch_(vch)
{
}

AccountsSave::Result AccountsSave::Save()
{
    focusLine = -1;
    wasNew_ = !vch_.blnEditMode;
    return run();
}

void AccountsSave::keep()
{
    takesNext_ = !vch_.blnEditMode && v_.VchNo.trimmed() == v_.LoadedVchNo.trimmed();
    oldId_ = v_.VchID;
    oldVersion_ = v_.Version;
    oldNo_ = v_.VchNo;
}

void AccountsSave::restore()
{
    v_.VchID = oldId_;
    v_.VchNo = oldNo_;
    v_.Version = oldVersion_;
}

QVector<voucher::VoucherSave::VoucherDate> AccountsSave::dates() const
{
    // The dates the voucher is written and posted under.
    const bool edit = vch_.blnEditMode;
    QVector<VoucherDate> out{{v_.VchDate, edit ? v_.LoadedDate : QDate(), QStringLiteral("dtpVchDate")}};
    if (v_.PostOnDate)
        out.push_back({v_.AccDate, edit ? v_.LoadedAccDate : QDate(), QStringLiteral("dtpAccDate")});
    return out;
}

bool AccountsSave::checks()
{
    if (!v_.LoadedDate.isValid())
        v_.LoadedDate = v_.VchDate;
    if (!allowed(vch_.blnEditMode, AccountsRightsKey(vch_), v_.LoadedDate))
        return false;
    auto mandatory = [this](bool empty, const char* name) {
        if (!empty)
            return true;
        sd::MsgBox(QStringLiteral("Please enter ") + QString::fromLatin1(name + 3), sd::MsgButtons::Ok,
                   sd::MsgIcon::Information);
        focusHint = QString::fromLatin1(name);
        return false;
    };
    if (!mandatory(v_.VchNo.trimmed().isEmpty(), "txtVchNo") || !mandatory(v_.LedgerID == 0, "cboLedger") ||
        !mandatory(v_.SalesManID == 0, "cboSalesMan"))
        return false;
    if (!numberFits(v_.VchNo, QString(), v_.VchNo, QStringLiteral("txtVchNo")))
        return false;
    if (v_.Total() == 0) {
        sd::MsgBox(QStringLiteral("This is a Zero value Voucher. Please enter an amount to proceed"), sd::MsgButtons::Ok,
                   sd::MsgIcon::Critical);
        focusHint = QStringLiteral("msg");
        return false;
    }
    double largest = std::fabs(v_.Total());
    for (const AccountsLine& l : std::as_const(v_.Lines))
        largest = std::max(largest, std::fabs(fig::value(l.Amount)));
    if (!mdlMain::AmountWithinLimit(largest)) {
        focusHint = QStringLiteral("msg");
        return false;
    }
    for (int i = v_.Lines.size() - 1; i >= 0; --i) {
        const AccountsLine& l = v_.Lines[i];
        if (l.LedgerID == 0 && l.LedgerText.trimmed().isEmpty() && l.Amount.trimmed().isEmpty())
            v_.Lines.removeAt(i);
    }
    // On the server a new voucher's ledgers are looked up in its unit's first message (drawIds),
    // with the ids it draws; what would be told or asked there sends the save back here. The
    // kind's first voucher, which asks where its numbers start, looks them up here.
    lookupDeferred_ = db_.isPostgres() && !db_.inTransaction() && !vch_.blnEditMode &&
                      !(takesNext() && v_.LoadedVchNo.trimmed() == QLatin1String("1"));
    return lookupDeferred_ || ledgersKnown();
}

QString AccountsSave::lookupSql(sd::Params& p) const
{
    // The lines' texts as the list shows them, looked up together with the header's account
    // group and, for a new voucher left at the offered number, whether it is the kind's first.
    QStringList marks;
    QString first;
    if (takesNext()) {
        first = QStringLiteral(", COALESCE(%1, 0) AS Highest").arg(voucher::RunningNumber::highestSql(voucher::kAccountsNumbers));
        p << vch_.VchType;
    }
    for (const AccountsLine& l : std::as_const(v_.Lines))
        if (!l.LedgerText.trimmed().isEmpty()) {
            marks << QStringLiteral("?");
            p << l.LedgerText.trimmed().toUpper();
        }
    p << v_.LedgerID;
    const QString text = QLatin1String(kListedLedgerText);
    return QStringLiteral("SELECT LID, AccountGroupID, %1 AS T%2 FROM tblLedger WHERE %3LID = ?")
        .arg(text, first, marks.isEmpty() ? QString() : QStringLiteral("%1 IN (%2) OR ").arg(text, marks.join(u',')));
}

bool AccountsSave::ledgersKnown()
{
    sd::Params p;
    const QString sql = lookupSql(p);
    return takeLookup(db_.rows(sql, p), false);
}

bool AccountsSave::takeLookup(const QVector<sd::Row>& found, bool quiet)
{
    QHash<QString, qint64> listed;
    groups_.clear();
    startingNumber_.reset();
    std::optional<qint64> highest;
    for (const sd::Row& r : found) {
        listed.insert(r.text(QStringLiteral("T")), r.id(QStringLiteral("LID")));
        groups_.insert(r.id(QStringLiteral("LID")), r.integer(QStringLiteral("AccountGroupID")));
        if (takesNext())
            highest = r.id(QStringLiteral("Highest"));
    }
    // Texts the list does not show as typed are looked up one by one.
    for (int i = v_.Lines.size() - 1; i >= 0; --i) {
        AccountsLine& l = v_.Lines[i];
        focusLine = i;
        // An amount without its ledger would count in the total and post nowhere.
        if (l.LedgerText.trimmed().isEmpty()) {
            if (quiet)
                return false;
            sd::MsgBox(QStringLiteral("Please Select ledgers"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            focusHint = QStringLiteral("msg");
            return false;
        }
        qint64 id = listed.value(l.LedgerText.trimmed().toUpper(), 0);
        if (id <= 0) {
            if (quiet)
                return false;
            id = AccountsEngine::getLedgerIDFromName(db_, l.LedgerText);
        }
        if (id == 0) {
            sd::MsgBox(QStringLiteral("Please Select the Ledgers Properly"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            focusHint = QStringLiteral("msg");
            return false;
        }
        l.LedgerID = id;
    }
    focusLine = -1;
    if (!ageingChecks(quiet))
        return false;
    // The first voucher of a kind asks where its numbers start, before anything is written.
    if (takesNext() && (quiet && !highest))
        return false;
    if (takesNext() && (highest ? *highest : AccountsEngine::NextNumber(db_, vch_.VchType) - 1) == 0) {
        if (quiet)
            return false;
        const auto answer = sd::InputBox(QStringLiteral("Please enter the starting invoice no"), QString(),
                                         QStringLiteral("1"));
        // Cancelled (Esc): nothing is saved, the voucher stays as typed.
        if (!answer) {
            focusHint = QStringLiteral("txtVchNo");
            return false;
        }
        double n = 0;
        if (!fig::parse(*answer, n, false) || n < 1 || n > voucher::kMaxRunningNumber)
            n = 1;
        startingNumber_ = static_cast<qint64>(n);
    }
    return true;
}

bool AccountsSave::ageingChecks(bool quiet)
{
    billParty_ = 0;
    if (!AppState.gblnBillwiseAgeing)
        return true;
    // The groups the lines' lookup did not bring.
    QSet<qint64> ids{v_.LedgerID};
    for (const AccountsLine& l : std::as_const(v_.Lines))
        ids.insert(l.LedgerID);
    QVector<qint64> missing;
    for (const qint64 id : std::as_const(ids))
        if (!groups_.contains(id))
            missing << id;
    if (!missing.isEmpty()) {
        if (quiet)
            return false;
        sd::Params p;
        const QString marks = sd::idMarks(missing, p);
        for (const sd::Row& r : db_.rows(QStringLiteral("SELECT LID, AccountGroupID FROM tblLedger WHERE LID IN (%1)").arg(marks), p))
            groups_.insert(r.id(QStringLiteral("LID")), r.integer(QStringLiteral("AccountGroupID")));
    }
    // The voucher is one bill: of one party, for its whole amount.
    QList<qint64> billed;
    for (const AccountsLine& l : std::as_const(v_.Lines)) {
        const qint64 dr = v_.DrCr == kCr ? l.LedgerID : v_.LedgerID;
        const qint64 cr = v_.DrCr == kCr ? v_.LedgerID : l.LedgerID;
        const LineParty lp = PartyOfLine(dr, cr, [this](qint64 id) { return groups_.value(id); });
        if (lp.makesBill && !billed.contains(lp.party))
            billed << lp.party;
    }
    billParty_ = billed.value(0);
    if (billed.size() < 2)
        return true;
    if (quiet)
        return false;
    QStringList names;
    for (qint64 id : billed.mid(0, 2))
        names << db_.scalar(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"), {id}).toString();
    sd::MsgBox(QStringLiteral("This voucher would be a bill of two parties (%1 and %2). Please enter a separate voucher "
                              "for each party.")
                   .arg(names.value(0), names.value(1)),
               sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    focusHint = QStringLiteral("msg");
    return false;
}

void AccountsSave::buildLines()
{
    const QString drcr = v_.DrCr == kCr ? QStringLiteral("Cr") : QStringLiteral("Dr");
    const QDate postingDate = v_.PostingDate();
    const QVariant passDate = v_.PostOnDate && v_.AccDate.isValid() ? QVariant(v_.AccDate) : QVariant(QMetaType(QMetaType::QDate));
    const int optional = OptionalFlag(v_);
    const QString narration = v_.Narration.trimmed();
    rows_.clear();
    postings_.clear();
    for (const AccountsLine& l : std::as_const(v_.Lines)) {
        if (l.LedgerID == 0)
            continue;
        const qint64 dr = v_.DrCr == kCr ? l.LedgerID : v_.LedgerID;
        const qint64 cr = v_.DrCr == kCr ? v_.LedgerID : l.LedgerID;
        const double amount = fig::value(l.Amount);
        rows_.push_back({v_.VchDate, drcr, dr, cr, amount, v_.RefNo, QString(), v_.SalesManID, narration, vch_.VchType,
                         v_.ChequeNo, v_.BankName, v_.ChequeStatus, v_.Notes, v_.ChequeDate,
                         QVariant(QMetaType(QMetaType::QDate)), 0, AppState.gstrUserID.toLongLong(), vch_.VchTypeID,
                         passDate, v_.ConnectedSalesID});
        postings_.push_back({postingDate, dr, cr, amount, narration, v_.SalesManID, optional});
    }
    if (rows_.isEmpty())
        throw books::BooksError(QStringLiteral("The voucher has no line to save."));
}

void AccountsSave::drawAhead()
{
    // The rows' ids and the postings' go with the unit's next message.
    db_.drawIdsAhead(QStringLiteral("tblNotes"), QStringLiteral("ID"), static_cast<int>(rows_.size()));
    if (vch_.IntAccountsPosting > 0)
        mdlAccounts::DrawTrIDsAhead(db_, postings_);
}

void AccountsSave::removeOld()
{
    buildLines();
    drawAhead();
    // The voucher's own bill row, as this save found it. An edited voucher keeps it, and with it
    // what other vouchers settled against it: its row is updated in place below.
    const QString settled = lockLoadedVoucher(db_, v_, QStringLiteral("Nothing was saved."));
    ownBill_ = mdlAccounts::LockAgeingBill(db_, v_.VchID, vch_.VchTypeID);
    if (ownBill_) {
        const QString why = mdlAccounts::BillChangeRefusal(db_, *ownBill_, billParty_, v_.Total());
        if (!why.isEmpty())
            throw voucher::SaveStop{why, sd::MsgIcon::Exclamation, QStringLiteral("msg")};
    }
    const QString id = QString::number(v_.VchID);
    db_.exec(QStringLiteral("DELETE FROM tblNotes WHERE VchId = ?"), {v_.VchID});
    mdlAccounts::DeleteAccounts(db_, vch_.VchType, id);
    mdlAccounts::ClearSettlements(db_, settled, v_.VchID, vch_.VchTypeID);
    v_.AgeingIDs.clear();
}

void AccountsSave::drawIds()
{
    ownBill_.reset();
    if (lookupDeferred_) {
        db_.drawIdsAhead(QStringLiteral("tblNotes"), QStringLiteral("VchId"), 1);
        db_.drawIdsAhead(QStringLiteral("tblNotes"), QStringLiteral("ID"), static_cast<int>(v_.Lines.size()));
        if (vch_.IntAccountsPosting > 0) {
            QVector<mdlAccounts::Posting> amounts;
            for (const AccountsLine& l : std::as_const(v_.Lines))
                amounts.push_back({QDate(), 0, 0, fig::value(l.Amount)});
            mdlAccounts::DrawTrIDsAhead(db_, amounts);
        }
        sd::Params p;
        const QString sql = lookupSql(p);
        if (!takeLookup(db_.rows(sql, p), true))
            throw voucher::SaveAgain{[this] {
                lookupDeferred_ = false;
                return ledgersKnown();
            }};
        buildLines();
        v_.VchID = db_.nextId(QStringLiteral("tblNotes"), QStringLiteral("VchId"));
        return;
    }
    buildLines();
    drawAhead();
    v_.VchID = db_.nextId(QStringLiteral("tblNotes"), QStringLiteral("VchId"));
}

void AccountsSave::writeRows()
{
    const QString type = vch_.VchType;
    const QDate postingDate = v_.PostingDate();
    const double total = v_.Total();
    // The number left as offered is the type's next, drawn with the rows; one typed stays.
    if (takesNext()) {
        voucher::NumberRule rule;
        if (startingNumber_) {
            rule.first = QString::number(*startingNumber_);
            rule.firstRunning = *startingNumber_;
        }
        number_.draw(type, rule, v_.VchID);
        v_.VchNo = number_.number();
    }
    // On the server the number is a stand-in here, with no digits: the statement that draws it
    // writes the rows (their ids drawn beforehand) and fills it into the postings' narration,
    // which go before it so that the ledgers' day totals are written outside the number's lock.
    const qint64 autoNum = mdlAccounts::GetVchNumber(v_.VchNo, QString());
    const QStringList columns{"VchId",      "VchNo",    "AutoNum",  "Vchdate",      "DRCR",      "DrLid",     "CrLid",
                              "amount",     "RefNo",    "Reason",   "SalesManID",   "narration", "VchType",   "ChequeNo",
                              "BankName",   "ChequeStatus", "Notes", "ChequeDate",  "ColDate",   "ColBankID", "UserID",
                              "vchtypeid",  "PASSDATE", "ConnectedSalesID"};
    const bool server = number_.onServer();
    QVector<qint64> ids;
    sd::Params values;
    if (server)
        ids = db_.nextIds(QStringLiteral("tblNotes"), QStringLiteral("ID"), static_cast<int>(rows_.size()));
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        if (server)
            values << ids[i];
        values << v_.VchID << v_.VchNo << autoNum << rows_[i];
    }
    if (!server)
        ids = db_.insertRowsWithIds(QStringLiteral("tblNotes"), columns, values, QStringLiteral("ID"));
    // The rows' new IDs are the voucher's version from now on, and tell whether a commit whose
    // answer the connection lost is in (no other save writes rows under them).
    v_.Version = ids.isEmpty() ? 0 : *std::max_element(ids.cbegin(), ids.cend());
    firstRowId_ = ids.value(0);
    if (afterLinesHook)
        afterLinesHook();
    if (vch_.IntAccountsPosting > 0) {
        mdlAccounts::DrawTrIDs(db_, postings_);
        postBeforeNumber(type, v_.VchID, v_.VchNo, postings_);
    }
    if (server)
        number_.writeNumbered(QStringList{QStringLiteral("ID")} + columns, values);

    settlementParty_ = 0;
    madeOwnBill_ = false;
    if (AppState.gblnBillwiseAgeing) {
        qint64 party = 0;
        for (const mdlAccounts::Posting& p : std::as_const(postings_)) {
            const LineParty lp = PartyOfLine(p.DrLID, p.CrLID, [this](qint64 id) { return groups_.value(id); });
            if (lp.party > 0)
                party = lp.party;
            if (lp.makesBill)
                mdlAccounts::SaveAgeingBill(db_, v_.VchNo, v_.VchID, vch_.VchTypeID, total, false, lp.party, postingDate,
                                            0, groups_.value(lp.party) == kCustomers);
            madeOwnBill_ = lp.makesBill;
        }
        settlementParty_ = madeOwnBill_ ? 0 : party;
        // A voucher that is no bill any more takes its bill row away (nothing settles it: see above).
        if (ownBill_ && billParty_ == 0)
            mdlAccounts::SaveAgeingBill(db_, v_.VchNo, v_.VchID, vch_.VchTypeID, total, true, 0, postingDate, 0, true);
    }
    const QDate collected = v_.CollectedDate();
    if (collected.isValid())
        db_.write(QStringLiteral("UPDATE tblVoucher SET ReconcileDate = ?, Reconciled = 1 WHERE Particulars = ? AND TrType = ?"),
                  {collected, QString::number(v_.VchID), type});
}

void AccountsSave::logRow()
{
    if (writeLogRow)
        writeLogRow(v_);
    else
        mdlMain::InsertUserLog(db_, vch_.blnEditMode ? 1 : 2, vch_.VchType, QStringLiteral("frmReceipt"), v_.OldLogText,
                               v_.LogText(), QString(), QString(), QString::number(v_.VchID));
}

voucher::VoucherSave::Proof AccountsSave::proof() const
{
    return firstRowId_ > 0 ? Proof{QStringLiteral("tblNotes"), QStringLiteral("ID"), firstRowId_} : Proof();
}

void AccountsSave::afterCommit()
{
    if (takesNext())
        v_.VchNo = number_.number();
}

AccountsSave::DeleteResult AccountsSave::Delete(sd::Db& db, const AccountsVoucher& v, const VchTypeClass& vch,
                                               const std::function<bool()>& confirm)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, AccountsRightsKey(vch), false,
                                            v.LoadedDate.isValid() ? v.LoadedDate : v.VchDate))
        return DeleteResult::Refused;
    if (confirm && !confirm())
        return DeleteResult::Declined;
    try {
        sd::Transaction tx(db);
        const QString settled = lockLoadedVoucher(db, v, QStringLiteral("Nothing was deleted."));
        // A bill that other vouchers settled stays: their settlements would name a bill that is gone.
        if (const auto bill = mdlAccounts::LockAgeingBill(db, v.VchID, vch.VchTypeID)) {
            const QString why = mdlAccounts::BillChangeRefusal(db, *bill, 0, 0);
            if (!why.isEmpty())
                throw voucher::SaveStop{why};
        }
        const QString id = QString::number(v.VchID);
        db.exec(QStringLiteral("DELETE FROM tblNotes WHERE VchId = ?"), {v.VchID});
        mdlAccounts::DeleteAccounts(db, vch.VchType, id);
        if (AppState.gblnBillwiseAgeing) {
            mdlAccounts::ClearSettlements(db, settled, v.VchID, vch.VchTypeID);
            mdlAccounts::SaveAgeingBill(db, v.VchNo, v.VchID, vch.VchTypeID, v.Total(), true, 0, v.VchDate, 0, true);
        }
        mdlMain::InsertUserLog(db, 4, vch.VchType, QStringLiteral("frmReceipt"),
                               QStringLiteral("  VoucherNo : ") + v.VchNo + QStringLiteral(" Updated"), v.OldLogText,
                               v.LogText(), QString(), QStringLiteral("0"));
        tx.commit();
    } catch (const voucher::SaveStop& r) {
        sd::MsgBox(r.text, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return DeleteResult::Failed;
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return DeleteResult::Failed;
    }
    return DeleteResult::Deleted;
}

}  // namespace books
