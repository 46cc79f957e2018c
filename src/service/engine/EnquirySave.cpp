/*
 * Saves an enquiry through the steps of a VoucherSave, and deletes one. checks refuses incomplete
 * input and collects the lines to store in items_, which writeRows inserts later, so checks has to
 * run first. A stored enquiry has its header locked and its old lines removed by removeOld, then
 * writeRows updates the header in place; a new one gets its id from drawIds and its number in
 * writeRows. keep and restore guard the id and number, the fields of e_ that these steps change.
 * DeleteEnquiry asks and checks before DeleteEntry removes the rows.
 */
#include "service/engine/EnquirySave.h"

#include "core/Figures.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"

namespace service {
namespace {

// The header's columns as the save writes them, the enquiry's id and its sale's mark apart.
voucher::RunningNumber::Columns headerColumns(const Enquiry& e, const QString& number)
{
    // The flag columns hold 1 or 0, and LoadEnquiry reads a flag as set only when it finds exactly
    // 1.
    auto flag = [](bool on) { return qint64(on ? 1 : 0); };
    return {{QStringLiteral("EnqDate"), e.EnqDate},
            {QStringLiteral("EnqNo"), number},
            {QStringLiteral("CustomerName"), e.CustomerName.trimmed()},
            {QStringLiteral("LandPhone"), e.LandPhone.trimmed()},
            {QStringLiteral("MObilePhone"), e.MObilePhone.trimmed()},
            {QStringLiteral("Profession"), e.Profession.trimmed()},
            {QStringLiteral("Business"), e.Business.trimmed()},
            {QStringLiteral("blnSMS"), flag(e.SMS)},
            {QStringLiteral("blnMail"), flag(e.Mail)},
            {QStringLiteral("blnPhone"), flag(e.Phone)},
            {QStringLiteral("SalesManID"), e.SalesManID.value_or(0)},
            {QStringLiteral("NExtFollowUP"), e.NextFollowUp},
            {QStringLiteral("Followupstaff"), QStringLiteral("0")},
            {QStringLiteral("PreviousFollowupHIstory"), QStringLiteral("0")},
            {QStringLiteral("Remarks"), e.Remarks.trimmed()},
            {QStringLiteral("ItemIDS"), QStringLiteral("0")},
            {QStringLiteral("blnLoan"), flag(e.Loan)},
            {QStringLiteral("blnOldasset"), flag(e.OldAsset)},
            {QStringLiteral("valueofOldAsset"), fig::value(e.OldAssetValue)},
            {QStringLiteral("LoanAmount"), fig::value(e.LoanAmount)},
            {QStringLiteral("PurchasePeriod"), fig::value(e.PurchasePeriod)},
            {QStringLiteral("EstimatedBillAmount"), 0.0},
            {QStringLiteral("Emailid"), e.Emailid.trimmed()},
            {QStringLiteral("AgentID"), e.AgentID.value_or(0)},
            {QStringLiteral("Status"), e.Status.trimmed()},
            {QStringLiteral("CustAddress"), e.CustAddress.trimmed()}};
}

}  // namespace

// The texts name the enquiry, its number and a competing enquiry for the base class;
// kEnquiryNumbers tells it which table and columns carry the numbering.
EnquirySave::EnquirySave(sd::Db& db, Enquiry& e)
    : VoucherSave(db, kEnquiryNumbers,
                  {QStringLiteral("enquiry"), QStringLiteral("enquiry number"), QStringLiteral("another enquiry")}),
      e_(e)
{
}

void EnquirySave::keep()
{
    kept_ = e_;
}

// Puts back only the id and the number. The steps of this class write to no other field of e_, so
// what the user entered needs no restoring.
void EnquirySave::restore()
{
    e_.EnqID = kept_.EnqID;
    e_.EnqNo = kept_.EnqNo;
}

// Returns false in every case, so a check can show its message, name the field to return to and
// stop in one statement.
bool EnquirySave::refuse(const QString& text, sd::MsgIcon icon, const QString& focus)
{
    sd::MsgBox(text, sd::MsgButtons::Ok, icon);
    focusHint = focus;
    return false;
}

// Stops at the first thing that is wrong, so the user sees one message at a time. A processed
// enquiry is turned away before permissions are even asked.
bool EnquirySave::checks()
{
    if (e_.EditMode && e_.Processed)
        return refuse(kProcessedText, sd::MsgIcon::Exclamation, QString());
    if (!allowed(e_.EditMode, kEnquiryRights, QDate()))
        return false;
    // A name or a number of blanks is something typed.
    const auto warn = sd::MsgIcon::Exclamation, stop = sd::MsgIcon::Critical;
    if (e_.CustomerName.isEmpty())
        return refuse(QStringLiteral("Enter CustomerName"), warn, QStringLiteral("txtCustomerName"));
    if (e_.MObilePhone.isEmpty())
        return refuse(QStringLiteral("Enter mobile numbers"), warn, QStringLiteral("txtMobilePhoneNUmbers"));
    // The three choices are tested for being present, not for being above 0: an agent with id 0,
    // the "<NONE>" entry, passes.
    if (!e_.SalesManID)
        return refuse(QStringLiteral("Select SalesMan"), warn, QStringLiteral("cboSalesMan"));
    if (!e_.StaffChoice)
        return refuse(QStringLiteral("Select Staff"), warn, QStringLiteral("cboStaff"));
    if (!e_.AgentID)
        return refuse(QStringLiteral("Please Select agent"), stop, QStringLiteral("cboAgent"));
    if (e_.Status.trimmed().isEmpty())
        return refuse(QStringLiteral("Please set the Status"), stop, QStringLiteral("cboStatus"));
    // The lines saved are those with an item; each keeps the number its row showed.
    items_.clear();
    // Works on a copy of each line, so the numbers given below do not show up in e_.Items.
    for (qsizetype i = 0; i < e_.Items.size(); ++i) {
        EnquiryItem l = e_.Items[i];
        if (l.ItemName.trimmed().isEmpty())
            continue;
        // A line without a number takes its position in the full list, skipped rows included: if
        // row 1 has no item name and row 2 does, row 2 is stored as SlNo 2.
        if (l.SlNo <= 0)
            l.SlNo = i + 1;
        items_ << l;
    }
    if (items_.isEmpty()) {
        // refuse only names the grid; the row and column to return to are set after it.
        refuse(QStringLiteral("Please enter items to save the voucher"), sd::MsgIcon::Information, QStringLiteral("msgItems"));
        focusRow = 0;
        focusCol = 1;
        return false;
    }
    if (e_.EditMode) {
        // A stored enquiry's number may be typed over: its digits, none (or 0) being 1, within what
        // the books hold.
        const QString typed = e_.EnqNo.trimmed();
        // The size is checked before the conversion, because toLongLong gives 0 for digits beyond
        // its range and the line below would turn that into number 1.
        if (!numberFits(typed, QString(), typed, QStringLiteral("txtEnquiryNo")))
            return false;
        QString digits;
        for (const QChar ch : typed)
            if (ch >= u'0' && ch <= u'9')
                digits += ch;
        // Leading zeros go as well: the digits "0012" become 12. Afterwards EnqNo is a plain
        // number, which removeOld depends on when it compares it with the stored ones.
        const qint64 n = digits.toLongLong();
        e_.EnqNo = QString::number(n == 0 ? 1 : n);
    }
    return true;
}

// Prepares a stored enquiry for rewriting. Both reasons to stop are tested before the first
// delete, and each is thrown as a SaveStop with the message to show.
void EnquirySave::removeOld()
{
    // Under the numbering lock, so a number typed over is checked against every other saver's; the
    // row locked as it is read, so a sale taking the enquiry over waits for this save (or this
    // save for the sale). The header is then changed in place (writeRows), never taken out and
    // put back, so the sale's mark on it survives either way.
    db_.lockTable(QLatin1String(kEnquiryNumbers.table));
    const auto held = db_.first(QStringLiteral("SELECT EnqID FROM tblEnquiry WHERE EnqID = ?") + db_.rowLock(), {e_.EnqID});
    if (!held)
        throw voucher::SaveStop{kEnquiryMissingText, sd::MsgIcon::Critical};
    // The enquiry's own row is left out of the count, so saving without changing the number is no
    // clash.
    if (db_.scalar(QStringLiteral("SELECT COUNT(*) FROM tblEnquiry WHERE EnqNo = ? AND EnqID <> ?"), {e_.EnqNo.toLongLong(), e_.EnqID})
            .toLongLong() > 0)
        throw voucher::SaveStop{kEnquiryNoTakenText, sd::MsgIcon::Exclamation, QStringLiteral("txtEnquiryNo")};
    // The lines are deleted outright because writeRows inserts the full set again from the record.
    db_.write(QStringLiteral("DELETE FROM tblEnquiryDetails WHERE EnqID = ?"), {e_.EnqID});
    db_.write(QStringLiteral("DELETE FROM tblEnquiryItem WHERE EnqID = ?"), {e_.EnqID});
}

// Only the id is drawn here; the number of a new enquiry follows in writeRows.
void EnquirySave::drawIds()
{
    e_.EnqID = db_.nextId(QLatin1String(kEnquiryNumbers.table), QLatin1String(kEnquiryNumbers.id));
}

// Writes the header first, then the items, then the follow-ups. The lines carry e_.EnqID, so it
// must be set by now, from the load of a stored enquiry or from drawIds for a new one.
void EnquirySave::writeRows()
{
    if (e_.EditMode) {
        // Every column but the sale's mark, which stays as the sale left it.
        const auto columns = headerColumns(e_, e_.EnqNo);
        // Names and values are gathered in the same loop so that each placeholder meets its own
        // value. The id is added last, for the WHERE at the end of the statement.
        QStringList sets;
        sd::Params values;
        for (const auto& [name, value] : columns) {
            sets << name + QStringLiteral(" = ?");
            values << value;
        }
        values << e_.EnqID;
        db_.write(QStringLiteral("UPDATE tblEnquiry SET %1 WHERE EnqID = ?").arg(sets.join(QStringLiteral(", "))), values);
    } else {
        // The drawn number replaces the one offered on screen, and it has to be in e_ before the
        // header columns are built, as EnqNo is one of them.
        number_.draw(QString(), voucher::NumberRule(), e_.EnqID);
        e_.EnqNo = number_.number();
        auto columns = headerColumns(e_, e_.EnqNo);
        columns.prepend({QStringLiteral("EnqID"), e_.EnqID});
        columns.append({QStringLiteral("ProcessedToSales"), qint64(0)});
        number_.writeNumbered(columns);
    }
    if (afterHeaderHook)
        afterHeaderHook();

    // One flat list with five values per item, in the order of the column names below: two items
    // make ten values. It is never empty, since checks refuses an enquiry without items.
    sd::Params items;
    for (const EnquiryItem& l : std::as_const(items_))
        items << e_.EnqID << l.ItemID << fig::value(l.Qty) << fig::value(l.Rate) << l.SlNo;
    db_.insertRows(QStringLiteral("tblEnquiryItem"),
                   {QStringLiteral("EnqID"), QStringLiteral("ItemID"), QStringLiteral("Qty"), QStringLiteral("Rate"),
                    QStringLiteral("SlNo")},
                   items);

    // A new enquiry asks only for its next follow-up: that is its first one, planned, so no member
    // of staff has made it yet. A stored one keeps the lines that have a date and a staff member,
    // numbered afresh.
    sd::Params followUps;
    if (!e_.EditMode) {
        followUps << e_.EnqID << qint64(1) << e_.NextFollowUp << qint64(0) << QString();
    } else {
        // Counts only the lines that are kept: if the second of three has no staff member, the
        // first and third are stored as 1 and 2.
        qint64 line = 0;
        for (const EnquiryFollowUp& f : std::as_const(e_.FollowUps)) {
            const QDate d = f.date();
            if (!d.isValid() || f.StaffID == 0)
                continue;
            followUps << e_.EnqID << ++line << d << f.StaffID << f.Remarks;
        }
    }
    // A stored enquiry may have no follow-up left that qualifies; then nothing is inserted and it
    // is stored without any.
    if (!followUps.isEmpty())
        db_.insertRows(QStringLiteral("tblEnquiryDetails"),
                       {QStringLiteral("EnqID"), QStringLiteral("SlNo"), QStringLiteral("FollowupDate"), QStringLiteral("StaffID"),
                        QStringLiteral("Remarks")},
                       followUps);
}

// Has to run after writeRows, since Summary then holds the number really drawn. An edit also logs
// the summary from before the change; a new enquiry has none.
void EnquirySave::logRow()
{
    mdlMain::InsertUserLog(db_, e_.EditMode ? 1 : 2, kEnquiryRights, kEnquiryWindow, e_.EditMode ? e_.OpeningSummary : QString(),
                           e_.Summary(), e_.Snapshot, QString(), QString::number(e_.EnqID));
}

// A new enquiry names the header row its save adds. An edit adds no header row, so its proof is
// empty.
voucher::VoucherSave::Proof EnquirySave::proof() const
{
    return e_.EditMode ? Proof()
                       : Proof{QLatin1String(kEnquiryNumbers.table), QLatin1String(kEnquiryNumbers.id), e_.EnqID};
}

// Deletes without asking for rights or confirmation; DeleteEnquiry does that first. The deletes
// and the log row share one transaction with the commit last, so an error in any of them skips the
// commit and the function reports false.
bool DeleteEntry(sd::Db& db, const Enquiry& e)
{
    try {
        sd::Transaction tx(db);
        for (const char* table : {"tblEnquiry", "tblEnquiryDetails", "tblEnquiryItem"})
            db.write(QStringLiteral("DELETE FROM %1 WHERE EnqID = ?").arg(QLatin1String(table)), {e.EnqID});
        // The opening summary is preferred, so the log describes the enquiry as stored and not
        // with changes typed since.
        mdlMain::InsertUserLog(db, 4, kEnquiryRights, kEnquiryWindow, QString(),
                               e.OpeningSummary.isEmpty() ? e.Summary() : e.OpeningSummary, QString(), QString(),
                               QString::number(e.EnqID));
        tx.commit();
        return true;
    } catch (const sd::DbError& err) {
        sd::MsgBox(QStringLiteral("Entry deletion terminated abnormally\n") + err.message(), sd::MsgButtons::Ok,
                   sd::MsgIcon::Critical);
        return false;
    }
}

// Goes from rights to edit mode to the question, so a user who may not delete is never asked to
// confirm. Declined is kept apart from NotDone: the first means the user said no, the second that
// the deletion was refused or failed.
EnquiryDeleteResult DeleteEnquiry(sd::Db& db, const Enquiry& e, const QString& question)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, kEnquiryRights, false, QDate()))
        return EnquiryDeleteResult::NotDone;
    if (!e.EditMode || e.EnqID <= 0) {
        sd::MsgBox(QStringLiteral("Select the entry at edit mode and try to delete"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return EnquiryDeleteResult::NotDone;
    }
    // Anything but a clear Yes counts as declined.
    if (sd::MsgBox(question, sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return EnquiryDeleteResult::Declined;
    return DeleteEntry(db, e) ? EnquiryDeleteResult::Deleted : EnquiryDeleteResult::NotDone;
}

}  // namespace service
