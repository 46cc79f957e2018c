/*
 * Saves and deletes job cards together with their account postings and a log row. The save is a
 * set of steps that VoucherSave runs: the checks change nothing in the card, an edit first removes
 * the stored row and postings, a new card draws its id, and then the row, the postings and the log
 * are written. The steps share the card c_, whose VchID ties row, postings and log together.
 * JobCardPostings turns a card into its postings without touching the database, and DeleteJobCard
 * is a separate path with its own transaction.
 */
#include "service/engine/JobCardSave.h"

#include "core/Figures.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"

namespace service {

namespace {
bool paidIn(const QString& mode, const QString& which)
{
    // Case and outer spaces are ignored, so a stored "Cash" counts as CASH.
    return mode.trimmed().compare(which, Qt::CaseInsensitive) == 0;
}

// The card's amounts as saved and posted, and which stages post.
struct Stages {
    double advance, courier, paid, final;
    bool courierPosts, paidPosts, finalPosts;
};
Stages stagesOf(const JobCard& c)
{
    // Rounded before the tests below, so an amount that rounds to 0 posts nothing.
    Stages s{fig::roundAmount(c.advance()), fig::roundAmount(c.courierCharge()), fig::roundAmount(c.serviceChargePaid()),
             fig::roundAmount(c.finalCharge()), false, false, false};
    // With the mode NONE a charge is still stored on the card but not posted. The advance has no
    // mode: it posts as cash whenever it is above 0.
    s.courierPosts = s.courier > 0 && !paidIn(c.MOP, kNoPayment);
    s.paidPosts = s.paid > 0 && !paidIn(c.ReturnMOP, kNoPayment);
    s.finalPosts = s.final > 0 && !paidIn(c.DeliveryMOP, kNoPayment);
    return s;
}
}  // namespace

QVector<mdlAccounts::Posting> JobCardPostings(const JobCard& c)
{
    // A customer typed without the picker has no ledger, so the general customer stands in. A
    // delivery on credit never gets that far in a save, because checks() refuses it without a
    // ledger.
    const qint64 customer = c.LedgerID > 0 ? c.LedgerID : kGeneralCustomer;
    const Stages s = stagesOf(c);
    QVector<mdlAccounts::Posting> posts;
    // The arguments run debit first, then credit; swapping them reverses the entry.
    auto post = [&](const QDate& day, qint64 debit, qint64 credit, double amount) {
        mdlAccounts::Posting p;
        p.TrDate = day;
        p.DrLID = debit;
        p.CrLID = credit;
        p.Amount = amount;
        posts.push_back(p);
    };
    if (s.advance > 0)
        post(c.VchDate, kCashLedger, customer, s.advance);
    // Any mode but cash credits the courier's ledger; checks() has refused a credit charge for
    // which that ledger is 0.
    if (s.courierPosts)
        post(c.CourierDate, kFreightLedger, paidIn(c.MOP, kCash) ? kCashLedger : c.CourierLedgerID, s.courier);
    // Works as for the courier: the expense is debited, and either cash is credited or the
    // supplier is owed.
    if (s.paidPosts)
        post(c.ReturnDate, kServiceChargePaidLedger, paidIn(c.ReturnMOP, kCash) ? kCashLedger : c.SupplierLedgerID, s.paid);
    if (s.finalPosts) {
        // Advance 200, final charge 1000, cash: the customer is credited 200 above, debited 1000
        // here and credited the remaining 800 on the next entry, which brings the customer to 0
        // and cash to 1000. Posting the full 1000 to cash would count the advance twice. Without
        // an advance, the single entry in the else branch takes cash straight to the service
        // ledger.
        if (paidIn(c.DeliveryMOP, kCash) && s.advance > 0) {
            // Billed on the card's day, the rest of the cash taken at delivery.
            post(c.VchDate, customer, kServiceLedger, s.final);
            post(c.DeliveryDate, kCashLedger, customer, s.final - s.advance);
        } else {
            // On credit the customer owes the whole charge: the advance already stands to the
            // customer's credit.
            post(c.DeliveryDate, paidIn(c.DeliveryMOP, kCash) ? kCashLedger : customer, kServiceLedger, s.final);
        }
    }
    return posts;
}

JobCardSave::JobCardSave(sd::Db& db, JobCard& c)
    : VoucherSave(db, kJobCardNumbers,
                  {QStringLiteral("job card"), QStringLiteral("job card number"), QStringLiteral("another job card")}),
      c_(c)
{
}

void JobCardSave::keep()
{
    kept_ = c_;
}

void JobCardSave::restore()
{
    // These are the four fields the save steps overwrite: the id in drawIds, the others in
    // writeRows. A further field changed there must be put back here too, or a failed save leaves
    // its new value in the card.
    c_.VchID = kept_.VchID;
    c_.AutoNum = kept_.AutoNum;
    c_.VchNo = kept_.VchNo;
    c_.ServiceStatus = kept_.ServiceStatus;
}

QVector<voucher::VoucherSave::VoucherDate> JobCardSave::dates() const
{
    // The card's own day; the stages' days follow it (checked in order), and a card carried into
    // the next books keeps the days its stages had.
    return {{c_.VchDate, editing() ? c_.LoadedDate : QDate(), QStringLiteral("dtpVchDate")}};
}

// The result is always false, so a check can show its message, name the box to return to and leave
// in one statement.
bool JobCardSave::refuse(const QString& text, sd::MsgIcon icon, const QString& focus)
{
    sd::MsgBox(text, sd::MsgButtons::Ok, icon);
    focusHint = focus;
    return false;
}

bool JobCardSave::checks()
{
    // The first failure ends the checks, so the clerk gets one message at a time.
    if (!allowed(editing(), kJobCardRights, QDate()))
        return false;
    const auto warn = sd::MsgIcon::Exclamation;
    // Equal days pass: a card of the 5th may go to the courier on the 5th but not on the 4th. An
    // unset QDate sorts before every valid one, so a missing stage date is refused as well.
    if (c_.CourierDate < c_.VchDate)
        return refuse(QStringLiteral(" Please check courier date "), warn, QStringLiteral("dtpCourierDate"));
    if (c_.ReturnDate < c_.VchDate || c_.ReturnDate < c_.CourierDate)
        return refuse(QStringLiteral(" Please check Retrun date "), warn, QStringLiteral("dtpReturnDate"));
    if (c_.DeliveryDate < c_.VchDate || c_.DeliveryDate < c_.ReturnDate || c_.DeliveryDate < c_.CourierDate)
        return refuse(QStringLiteral(" Please check delivery date "), warn, QStringLiteral("DtpDeliveryDate"));
    // The raw texts are tested, because the card's accessors read an entry that is no number as 0
    // and the save would store that. Both service charges carry the same name in the message; the
    // box tells them apart.
    const struct {
        const QString& text;
        const char* name;
        const char* box;
    } figures[] = {{c_.Advance, "advance", "txtAdvance"},
                   {c_.CourierCharge, "courier charge", "txtCourierCharge"},
                   {c_.ServiceChargePaid, "service charge", "txtServiceChargePaid"},
                   {c_.FinalServiceCharge, "service charge", "txtFinalServicecharge"}};
    for (const auto& f : figures)
        if (const auto refused = voucher::RefusedFigure(f.text, {0, QLatin1String(f.name)}, 0))
            return refuse(refused->text, refused->icon, QLatin1String(f.box));
    // This check and the next look at the mode alone, so CREDIT without a ledger is refused even
    // when the charge is empty. The courier check further down applies only to a charge above 0.
    if (paidIn(c_.ReturnMOP, kCredit) && c_.SupplierLedgerID == 0)
        return refuse(QStringLiteral("Please choose supplier for crediting service charge"), warn, QStringLiteral("txtSupplier"));
    if (paidIn(c_.DeliveryMOP, kCredit) && c_.LedgerID == 0)
        return refuse(QStringLiteral("Please choose Party for crediting service charge"), warn, QStringLiteral("txtParty"));
    // A charge on credit needs a courier company to owe it to.
    if (c_.courierCharge() > 0 && paidIn(c_.MOP, kCredit) && c_.CourierLedgerID == 0)
        return refuse(QStringLiteral("Please choose the courier company for crediting courier charge"), warn,
                      QStringLiteral("cboCourierService"));
    const auto error = sd::MsgIcon::Critical;
    // Trimmed first, so a box holding only spaces counts as empty.
    if (c_.Party.trimmed().isEmpty())
        return refuse(QStringLiteral("Please enter the Customer"), error, QStringLiteral("txtParty"));
    if (c_.Product.trimmed().isEmpty())
        return refuse(QStringLiteral("Please enter the Product"), error, QStringLiteral("txtProduct"));
    if (c_.Complaint.trimmed().isEmpty())
        return refuse(QStringLiteral("Please enter the Complaint"), error, QStringLiteral("cboComplaint"));
    return true;
}

void JobCardSave::removeOld()
{
    // The stored row, held to the commit: a card deleted meanwhile on another computer is not
    // brought back.
    const auto held = db_.first(QStringLiteral("SELECT VchID FROM tblServiceOutSourcing WHERE VchID = ?") + db_.rowLock(),
                                {c_.VchID});
    // The method has no result to return, so the missing card ends the save by an exception,
    // before anything is deleted.
    if (!held) {
        voucher::SaveStop stop;
        stop.text = kMissingText;
        stop.icon = sd::MsgIcon::Critical;
        throw stop;
    }
    // The row is deleted and written again, not updated: a column missing from the list in
    // writeRows loses its stored value on each edit.
    db_.write(QStringLiteral("DELETE FROM tblServiceOutSourcing WHERE VchID = ?"), {c_.VchID});
    // Must use the same type and id text as the posting call in writeRows, or the old postings
    // would stay beside the new ones.
    mdlAccounts::DeleteAccounts(db_, kJobCardPostings, QString::number(c_.VchID));
}

void JobCardSave::drawIds()
{
    // Replaces whatever id the card had, so it is a step for new cards only. It has to come before
    // writeRows, where the number draw, the row and the postings use this id.
    c_.VchID = db_.nextId(QLatin1String(kJobCardNumbers.table), QLatin1String(kJobCardNumbers.id));
}

void JobCardSave::writeRows()
{
    // An edited card keeps its number. For a new one the drawn number replaces the proposal shown
    // in the window.
    if (!editing()) {
        number_.draw(QString(), voucher::NumberRule(), c_.VchID);
        c_.VchNo = number_.number();
    }
    // Derived from VchNo, so it must follow the draw.
    c_.AutoNum = mdlAccounts::GetVchNumber(c_.VchNo, QString());
    // Written back to the card as well as to the row, so the final status can be compared with the
    // chosen one, as StatusReplacedNote does.
    c_.ServiceStatus = DerivedStatus(c_.ServiceStatus, c_.Supplier, c_.RepairStatus, c_.ProductDeliveredTo);
    // The same rounding as in stagesOf, so the stored charges equal the posted ones.
    auto amount = [](double v) { return fig::roundAmount(v); };
    // The names must match those LoadJobCard reads. The courier charge is the one amount stored as
    // text, and of the staff only the id is kept.
    const voucher::RunningNumber::Columns columns{
        {"VchID", c_.VchID},
        {"AutoNum", c_.AutoNum},
        {"VchNo", c_.VchNo},
        {"Party", c_.Party},
        {"LedgerID", c_.LedgerID},
        {"PartyAddress", c_.PartyAddress},
        {"ContactNo", c_.ContactNo},
        {"Priority", c_.Priority},
        {"VchDate", c_.VchDate},
        {"email", c_.Email},
        {"Product", c_.Product},
        {"ItemID", c_.ItemID},
        {"ProductDescription", c_.ProductDescription},
        {"Accessories", c_.Accessories},
        {"ComplainTDescription", c_.ComplaintDescription},
        {"SerialNo", c_.SerialNo},
        {"Damages", c_.Damages},
        {"Complaint", c_.Complaint},
        {"DeliveryMOP", c_.DeliveryMOP},
        {"MOP", c_.MOP},
        {"ProductDeliveredTo", c_.ProductDeliveredTo},
        {"FinalServicecharge", amount(c_.finalCharge())},
        {"returnMOP", c_.ReturnMOP},
        {"Supplier", c_.Supplier},
        {"SupplierledgerID", c_.SupplierLedgerID},
        {"ShippingAddress", c_.ShippingAddress},
        {"ServiceChargePaid", amount(c_.serviceChargePaid())},
        {"REturnproduct", c_.ReturnProduct},
        {"ReturnSerialNumber", c_.ReturnSerialNumber},
        {"CourierCharge", fig::text(amount(c_.courierCharge()))},
        {"RackNUmber", c_.RackNumber},
        {"RepaidStatus", c_.RepairStatus},
        {"CourierNumber", c_.CourierNumber},
        {"CourierService", CourierName(c_.CourierService)},
        {"CourierDate", c_.CourierDate},
        {"ReturnDate", c_.ReturnDate},
        {"DeliveryDate", c_.DeliveryDate},
        {"PurchaseDate", c_.PurchaseDate},
        {"DealerName", c_.DealerName},
        {"BillNo", c_.BillNo},
        {"ServiceStatus", c_.ServiceStatus},
        {"PartNumber", c_.PartNumber},
        {"CourierLedgerID", c_.CourierLedgerID},
        {"StaffID", c_.StaffID},
        {"EstimatedDeliveryDate", c_.EstimatedDeliveryDate},
        {"RepeatJob", c_.RepeatJob},
        {"Advance", amount(c_.advance())},
        {"Balance", amount(c_.balance())},
        {"Warranty", c_.Warranty},
    };
    number_.writeNumbered(columns);
    // Called between the row and its postings, so a failure raised here strikes a half-written
    // card.
    if (afterRowHook)
        afterRowHook();
    // Posted after the number is settled, since the postings carry VchNo as well as the id.
    mdlAccounts::PostAccountsMany(db_, kJobCardPostings, QString::number(c_.VchID), c_.VchNo, JobCardPostings(c_), false);
}

void JobCardSave::logRow()
{
    // 1 marks an edit and 2 a new card; DeleteJobCard logs with 4.
    mdlMain::InsertUserLog(db_, editing() ? 1 : 2, kJobCardKind, kJobCardWindow, QString(), c_.LogSummary(), c_.Snapshot,
                           QString(), QString::number(c_.VchID));
}

voucher::VoucherSave::Proof JobCardSave::proof() const
{
    // The id of a new card shows whether its row arrived, and is known only after drawIds. An
    // edited card's id was in the table before the save and would prove nothing, so its proof is
    // empty.
    return editing() ? Proof() : Proof{QLatin1String(kJobCardNumbers.table), QLatin1String(kJobCardNumbers.id), c_.VchID};
}

DeleteResult DeleteJobCard(sd::Db& db, qint64 id, const QString& question)
{
    // A card not yet saved has nothing to delete and is turned away without a message.
    if (id <= 0)
        return DeleteResult::NotDone;
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, kJobCardRights))
        return DeleteResult::NotDone;
    // No is the default answer, so a stray Enter does not delete.
    if (sd::MsgBox(question.isEmpty() ? QStringLiteral("Do you want to Delete this voucher") : question, sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(),
                   sd::MsgResult::No) != sd::MsgResult::Yes)
        return DeleteResult::Declined;
    try {
        sd::Transaction tx(db);
        JobCard c;
        // The row is locked before it is loaded, so the summary logged below describes the card as
        // it is deleted, not an earlier state.
        if (!db.first(QStringLiteral("SELECT VchID FROM tblServiceOutSourcing WHERE VchID = ?") + db.rowLock(), {id}) ||
            !LoadJobCard(db, id, c)) {
            sd::MsgBox(kMissingText, sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            return DeleteResult::NotDone;
        }
        db.write(QStringLiteral("DELETE FROM tblServiceOutSourcing WHERE VchID = ?"), {id});
        mdlAccounts::DeleteAccounts(db, kJobCardPostings, QString::number(id));
        mdlMain::InsertUserLog(db, 4, kJobCardKind, kJobCardWindow, c.LogSummary(), QString(), QString(), QString(),
                               QString::number(id));
        // Row, postings and log entry take effect together here; Deleted is returned only once the
        // commit has gone through.
        tx.commit();
        return DeleteResult::Deleted;
    } catch (const sd::DbError& e) {
        // A database error skips the commit and is shown to the user; other exceptions pass on to
        // the caller.
        sd::MsgBox(e.message());
        return DeleteResult::NotDone;
    }
}

}  // namespace service
