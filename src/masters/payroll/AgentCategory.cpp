/*
 * Loads and saves agents and item categories, reporting a refused entry through MasterOutcome with
 * a message and mostly the field to focus. Both Save functions check the input first, then open a
 * transaction, lock a table, look for duplicates, write the rows and the log entry, and commit
 * last. An agent is written twice, as a tblAgent row and as a tblLedger row under the same id, so
 * the two tables have to stay in step. The record passed in is changed on the way, with normalised
 * texts and, for a new entry, its id.
 */
#include "masters/payroll/AgentCategory.h"

#include "core/Ids.h"
#include "masters/ledgers/LedgerRecord.h"

namespace masters {

namespace AgentEngine {

// Gives the same result however often it is applied: "Ravi" and "Ravi [Agent]" both become "Ravi
// [Agent]". Save can therefore take a loaded name as it is. The second trim drops spaces left
// where the suffix was cut out.
QString WithSuffix(const QString& Text)
{
    QString t = Text.trimmed();
    t.remove(kSuffix);
    return t.trimmed() + kSuffix;
}

std::optional<AgentRecord> Load(sd::Db& db, qint64 AgentID)
{
    const auto r = db.first(QStringLiteral("SELECT * FROM tblAgent WHERE AgentID = ?"), {AgentID});
    if (!r)
        return std::nullopt;
    // Code and name come back with their suffix, as stored. Only the value 1 in blnPOstAccounts
    // reads as true.
    return AgentRecord{r->id(QStringLiteral("AgentID")), r->text(QStringLiteral("AgentCode")), r->text(QStringLiteral("AgentName")),
                       r->text(QStringLiteral("Area")), r->num(QStringLiteral("Commission")),
                       r->integer(QStringLiteral("blnPOstAccounts")) == 1};
}

MasterOutcome Save(sd::Db& db, AgentRecord& a, bool blnNew, const mdlMain::UserLogEntry& log)
{
    MasterOutcome out;
    // The emptiness checks must come before WithSuffix, which would turn an empty text into a
    // non-empty suffix.
    if (a.AgentCode.trimmed().isEmpty()) {
        out.message = QStringLiteral("Enter Agent Code");
        out.focus = QStringLiteral("txtCode");
        return out;
    }
    if (a.AgentName.trimmed().isEmpty()) {
        out.message = QStringLiteral("Enter Agent Name");
        out.focus = QStringLiteral("txtName");
        return out;
    }
    // Applies to edits only, since a new agent's AgentID is not yet set here and is replaced
    // below.
    if (!blnNew && a.AgentID == kDefaultAgent) {
        out.message = QStringLiteral("Default Agent can't be modified");
        return out;
    }
    // Done before the duplicate checks so that they compare the same form that is stored.
    a.AgentCode = WithSuffix(a.AgentCode);
    a.AgentName = WithSuffix(a.AgentName);
    sd::Transaction tx(db);
    // Taken before the next id is read, so that id and the duplicate checks still hold when the
    // rows are written.
    db.lockTable(QStringLiteral("tblLedger"));
    // The id must be free in both tables because LID and AgentID share it. If the next ledger id
    // is 57 and the next agent id 12, both rows get 57.
    if (blnNew)
        a.AgentID = std::max(mdlControlManager::GetNextID(db, QStringLiteral("tblLedger"), QStringLiteral("LID")),
                             mdlControlManager::GetNextID(db, QStringLiteral("tblAgent"), QStringLiteral("AgentID")));
    // Leaving out the agent's own id lets an edit keep its code unchanged.
    if (db.first(QStringLiteral("SELECT 1 FROM tblAgent WHERE AgentCode = ? AND AgentID <> ?"), {a.AgentCode, a.AgentID})) {
        out.message = QStringLiteral("The agent code %1 exists already. Please choose another one.").arg(a.AgentCode);
        out.focus = QStringLiteral("txtCode");
        return out;
    }
    if (LedgerEngine::AliasTaken(db, a.AgentName, a.AgentID)) {
        out.message = QStringLiteral("A ledger named %1 exists already. Please choose another name.").arg(a.AgentName);
        out.focus = QStringLiteral("txtName");
        return out;
    }
    // Three cases: no ledger under this id, so one is made; a ledger marked with kLedgerMark,
    // which is renamed; any other ledger, which is left untouched.
    const auto ledger = db.first(QStringLiteral("SELECT TargetAmt FROM tblLedger WHERE LID = ?"), {a.AgentID});
    if (!ledger) {
        // LName takes the agent's code and LAliasName the agent's name. TargetAmt carries the mark
        // that lets a later edit recognise this ledger as its own.
        db.exec(QStringLiteral("INSERT INTO tblLedger (LID, LName, LAliasName, GroupName, Type, OpBalance, Address, CreditDays, "
                               "Phone, Fax, AccountGroupID, Email, MobileNo, DiscPer, Area, Notes, SMSSchID, TargetAmt, DummyLName) "
                               "VALUES (?, ?, ?, 'Current Liablity', 'Dr', 0, '', 0, '', '', 3, '', '', 0, '', '', 0, ?, ?)"),
                {a.AgentID, a.AgentCode, a.AgentName, kLedgerMark, LedgerEngine::DummyName(a.AgentName, a.AgentCode)});
    } else if (ledger->num(QStringLiteral("TargetAmt")) == kLedgerMark) {
        // The ledger keeps its postings and every other field.
        db.exec(QStringLiteral("UPDATE tblLedger SET LName = ?, LAliasName = ?, DummyLName = ? WHERE LID = ?"),
                {a.AgentCode, a.AgentName, LedgerEngine::DummyName(a.AgentName, a.AgentCode), a.AgentID});
    }
    // Both statements below share this order: the UPDATE appends the id for its WHERE, the INSERT
    // puts it in front. A new column has to be added in the same place in all three.
    const sd::Params values{a.AgentCode, a.AgentName, a.Area, a.Commission, a.PostAccounts ? 1 : 0};
    // An edit whose agent row is gone falls through to the INSERT and keeps its id.
    if (!blnNew && db.first(QStringLiteral("SELECT 1 FROM tblAgent WHERE AgentID = ?"), {a.AgentID}))
        db.exec(QStringLiteral("UPDATE tblAgent SET AgentCode = ?, AgentName = ?, Area = ?, Commission = ?, blnPOstAccounts = ? "
                               "WHERE AgentID = ?"),
                values + sd::Params{a.AgentID});
    else
        db.exec(QStringLiteral("INSERT INTO tblAgent (AgentID, AgentCode, AgentName, Area, Commission, blnPOstAccounts) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                sd::Params{a.AgentID} + values);
    // Action code 2 stands for a new record and 1 for an edit. The call comes before the commit so
    // that the log entry belongs to the same transaction.
    mdlMain::InsertUserLog(blnNew ? 2 : 1, log.Action, log.FormName, log.OldData, log.NewData, log.RecreateNew, log.RecreateOld,
                           QString::number(a.AgentID));
    tx.commit();
    out.saved = true;
    out.id = a.AgentID;
    return out;
}

}  // namespace AgentEngine

namespace CategoryEngine {

std::optional<CategoryRecord> Load(sd::Db& db, qint64 CategoryID)
{
    const auto r = db.first(QStringLiteral("SELECT * FROM tblCategories WHERE CategoryID = ?"), {CategoryID});
    if (!r)
        return std::nullopt;
    return CategoryRecord{r->id(QStringLiteral("CategoryID")), r->text(QStringLiteral("Category")),
                          r->text(QStringLiteral("Remarks"))};
}

MasterOutcome Save(sd::Db& db, CategoryRecord& c, bool blnNew, const mdlMain::UserLogEntry& log)
{
    MasterOutcome out;
    // Trimmed in the caller's record, so a name of spaces counts as empty and the duplicate check
    // sees the text that will be stored.
    c.Category = c.Category.trimmed();
    c.Remarks = c.Remarks.trimmed();
    if (c.Category.isEmpty()) {
        out.message = QStringLiteral("Enter Category Name");
        out.focus = QStringLiteral("txtName");
        return out;
    }
    sd::Transaction tx(db);
    db.lockTable(QStringLiteral("tblCategories"));
    // A new entry compares against id -1 instead of c.CategoryID, which may still hold the id of
    // an earlier record; a leftover 5 would hide category 5 from the check.
    if (db.first(QStringLiteral("SELECT 1 FROM tblCategories WHERE Category = ? AND CategoryID <> ?"),
                 {c.Category, blnNew ? qint64(-1) : c.CategoryID})) {
        out.message = QStringLiteral("Category already exists");
        out.focus = QStringLiteral("txtName");
        return out;
    }
    if (blnNew) {
        // Read under the table lock, and only once the name has been accepted.
        c.CategoryID = mdlControlManager::GetNextID(db, QStringLiteral("tblCategories"), QStringLiteral("CategoryID"));
        db.exec(QStringLiteral("INSERT INTO tblCategories (CategoryID, Category, Remarks) VALUES (?, ?, ?)"),
                {c.CategoryID, c.Category, c.Remarks});
    } else {
        db.exec(QStringLiteral("UPDATE tblCategories SET Category = ?, Remarks = ? WHERE CategoryID = ?"),
                {c.Category, c.Remarks, c.CategoryID});
    }
    mdlMain::InsertUserLog(blnNew ? 2 : 1, log.Action, log.FormName, log.OldData, log.NewData, log.RecreateNew, log.RecreateOld,
                           QString::number(c.CategoryID));
    tx.commit();
    out.saved = true;
    out.id = c.CategoryID;
    return out;
}

}  // namespace CategoryEngine
}  // namespace masters
