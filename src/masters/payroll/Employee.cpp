/*
 * Reads one employee row into a record and writes a record back together with the ledger it is
 * tied to. Load fills gaps in the stored row and, where no ledger id is stored, looks for a ledger
 * by name. Save tests the typed fields, then locks the employee table in one transaction, settles
 * which ledger to use, writes the ledger, the employee row and the log row, and commits. The
 * ledger comes before the employee row because that row stores the ledger's id.
 */
#include "masters/payroll/Employee.h"

#include "core/Ids.h"
#include "masters/ledgers/LedgerRecord.h"

namespace masters::EmployeeEngine {

// The code is trimmed first, so "A12 " gives "A12[SM]". Load's search by name and Save's naming
// both go through here; a changed suffix would stop Load from finding ledgers already stored under
// the present one.
QString LedgerName(const QString& Code)
{
    return Code.trimmed() + QStringLiteral("[SM]");
}

std::optional<EmployeeRecord> Load(sd::Db& db, qint64 EmpID)
{
    const auto r = db.first(QStringLiteral("SELECT * FROM tblEmployeeMaster WHERE EmpID = ?"), {EmpID});
    if (!r)
        return std::nullopt;
    EmployeeRecord e;
    e.EmpID = r->id(QStringLiteral("EmpID"));
    e.EmpCode = r->text(QStringLiteral("EmpCode"));
    // Only a null first name falls back to EmpName; an empty one is kept as it is. Save writes the
    // same text to both columns.
    e.EmpFname = r->isNull(QStringLiteral("EmpFname")) ? r->text(QStringLiteral("EmpName")) : r->text(QStringLiteral("EmpFname"));
    e.Sex = r->text(QStringLiteral("Sex"));
    e.Maritialstatus = r->text(QStringLiteral("Maritialstatus")).trimmed().isEmpty() ? QStringLiteral("Single")
                                                                                     : r->text(QStringLiteral("Maritialstatus"));
    e.Address = r->text(QStringLiteral("Address"));
    e.Phone = r->text(QStringLiteral("Phone"));
    e.Email = r->text(QStringLiteral("Email"));
    e.Edn = r->text(QStringLiteral("Edn"));
    e.SalaryPErMonth = r->num(QStringLiteral("SalaryPErMonth"));
    // Without a stored order the id serves as one, so employee 7 sorts at 7. A stored 0 stays 0.
    e.SortOrder = r->isNull(QStringLiteral("SortOrder")) ? static_cast<double>(e.EmpID) : r->num(QStringLiteral("SortOrder"));
    e.Holidays = r->num(QStringLiteral("HoliDays"));
    e.TargetAmount = r->num(QStringLiteral("TargetAmount"));
    e.CommissionPer = r->num(QStringLiteral("CommissionPer"));
    e.Active = r->integer(QStringLiteral("active")) == 1;
    e.LedgerID = r->id(QStringLiteral("LedgerID"));
    // The name with the suffix wins over a ledger named by the bare code. The id found is set only
    // in the record and reaches the table at the next Save; when neither name exists it stays 0.
    if (e.LedgerID == 0) {
        // An employee saved before ledgers were tied by id: the ledger named after its code.
        const auto l = db.first(QStringLiteral("SELECT LID FROM tblLedger WHERE LName IN (?, ?) ORDER BY "
                                               "CASE WHEN LName = ? THEN 0 ELSE 1 END LIMIT 1"),
                                {LedgerName(e.EmpCode), e.EmpCode, LedgerName(e.EmpCode)});
        if (l)
            e.LedgerID = l->id(QStringLiteral("LID"));
    }
    return e;
}

namespace {

// Runs inside Save's transaction with the id Save has just taken, so the ledger and the employee
// row pointing to it are committed together.
void insertLedger(sd::Db& db, qint64 lid, const EmployeeRecord& e)
{
    const QString name = LedgerName(e.EmpCode);
    db.exec(QStringLiteral("INSERT INTO tblLedger (LID, LName, LAliasName, GroupName, Type, OpBalance, AppearIn, Address, Phone, "
                           "AccountGroupID, DummyLName) VALUES (?, ?, ?, 'Employee', 'Dr', 0, '', ?, ?, ?, ?)"),
            {lid, name, name, e.Address.trimmed(), e.Phone.trimmed(), kEmployeeGroup, LedgerEngine::DummyName(name, name)});
}

}  // namespace

// Each refusal returns with saved still false and comes before the first insert or update. The
// caller's record is changed on the way: code and name are trimmed, and EmpID and LedgerID take
// the values written.
SaveOutcome Save(sd::Db& db, EmployeeRecord& e, bool blnNew, qint64 ChosenLedger, const mdlMain::UserLogEntry& log)
{
    SaveOutcome out;
    e.EmpCode = e.EmpCode.trimmed();
    e.EmpFname = e.EmpFname.trimmed();
    // The focus follows the order code, name, sex, so with both name and sex empty it goes to the
    // name.
    if (e.EmpCode.isEmpty() || e.EmpFname.isEmpty() || e.Sex.trimmed().isEmpty()) {
        out.message = QStringLiteral("Required fields are not filled properly. Fill the items properly");
        out.focus = e.EmpCode.isEmpty() ? QStringLiteral("txtempcode")
                                        : e.EmpFname.isEmpty() ? QStringLiteral("txtfname") : QStringLiteral("cbosex");
        return out;
    }
    // Only an edit can meet this rule, since a new employee gets its id further down.
    if (!blnNew && e.EmpID == kDefaultSalesman) {
        out.message = QStringLiteral("Default Salesman can't be changed");
        return out;
    }
    const QString ledgerName = LedgerName(e.EmpCode);
    sd::Transaction tx(db);
    // Locked before the code is looked up and the next id is taken, so that two saves at the same
    // time do not both find the code free or take the same id.
    db.lockTable(QStringLiteral("tblEmployeeMaster"));
    qint64 ledger = 0;
    if (blnNew) {
        if (db.first(QStringLiteral("SELECT 1 FROM tblEmployeeMaster WHERE EmpCode = ?"), {e.EmpCode})) {
            out.message = QStringLiteral("The emplyee code already exists .Please choose another one");
            out.focus = QStringLiteral("txtempcode");
            return out;
        }
    } else {
        // The chosen ledger wins over the linked one: choice 0 with link 310 keeps 310, while 0
        // and 0 leads to a new ledger.
        ledger = ChosenLedger != 0 ? ChosenLedger : e.LedgerID;
        if (ledger != 0) {
            // The employee's own row is left out of the search, otherwise keeping one's own ledger
            // would be refused.
            const auto owner = db.first(QStringLiteral("SELECT EmpCode FROM tblEmployeeMaster WHERE LedgerID = ? AND EmpID <> ?"),
                                        {ledger, e.EmpID});
            if (owner) {
                out.message = QStringLiteral("The ledger you chose belongs to the salesman %1. Choose the salesman's own ledger "
                                             "or \"Autocreate ledger\".")
                                  .arg(owner->text(QStringLiteral("EmpCode")));
                out.focus = QStringLiteral("cboEmployeeLedger");
                return out;
            }
            // A link to a ledger that is gone counts as none, so a new ledger is made instead of
            // an update that would match no row.
            if (!db.first(QStringLiteral("SELECT 1 FROM tblLedger WHERE LID = ?"), {ledger}))
                ledger = 0;
        }
    }
    // The ledger's id goes along, 0 for one still to be made, because an edit that keeps its code
    // would otherwise meet the name of its own ledger.
    if (LedgerEngine::AliasTaken(db, ledgerName, ledger)) {
        out.message = QStringLiteral("A ledger named %1 exists already. Please choose another code.").arg(ledgerName);
        out.focus = QStringLiteral("txtempcode");
        return out;
    }
    if (blnNew)
        e.EmpID = mdlControlManager::GetNextID(db, QStringLiteral("tblEmployeeMaster"), QStringLiteral("EmpID"));
    if (ledger == 0) {
        ledger = mdlControlManager::GetNextID(db, QStringLiteral("tblLedger"), QStringLiteral("LID"));
        insertLedger(db, ledger, e);
    } else {
        // The ledger keeps its balance, contacts and every other field it has.
        db.exec(QStringLiteral("UPDATE tblLedger SET LName = ?, LAliasName = ?, Address = ?, Phone = ?, AccountGroupID = ?, "
                               "GroupName = 'Employee', DummyLName = ? WHERE LID = ?"),
                {ledgerName, ledgerName, e.Address.trimmed(), e.Phone.trimmed(), kEmployeeGroup,
                 LedgerEngine::DummyName(ledgerName, ledgerName), ledger});
    }
    e.LedgerID = ledger;
    // The order must match the placeholders of both statements below. The name stands twice, for
    // EmpName and EmpFname; the id is added last for the update's WHERE and first for the insert.
    const sd::Params values{e.EmpCode,    e.EmpFname,      e.EmpFname, e.Sex.trimmed(), e.Maritialstatus.trimmed(),
                            e.Address.trimmed(), e.Phone.trimmed(), e.Email.trimmed(), e.Edn.trimmed(), e.SalaryPErMonth,
                            e.Active ? 1 : 0, e.SortOrder, e.LedgerID, e.Holidays, e.TargetAmount, e.CommissionPer};
    // An edit whose row no longer exists falls through to the insert and is written again under
    // its old id.
    if (!blnNew && db.first(QStringLiteral("SELECT 1 FROM tblEmployeeMaster WHERE EmpID = ?"), {e.EmpID})) {
        db.exec(QStringLiteral("UPDATE tblEmployeeMaster SET EmpCode = ?, EmpName = ?, EmpFname = ?, EmpMname = '', EmpLNAme = '', "
                               "DesId = 0, Sex = ?, Maritialstatus = ?, Address = ?, Phone = ?, Email = ?, Edn = ?, "
                               "SalaryPErMonth = ?, active = ?, SortOrder = ?, LedgerID = ?, HoliDays = ?, TargetAmount = ?, "
                               "CommissionPer = ? WHERE EmpID = ?"),
                values + sd::Params{e.EmpID});
    } else {
        db.exec(QStringLiteral("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, EmpName, EmpFname, EmpMname, EmpLNAme, DesId, Sex, "
                               "Maritialstatus, Address, Phone, Email, Edn, SalaryPErMonth, active, SortOrder, LedgerID, HoliDays, "
                               "TargetAmount, CommissionPer) VALUES (?, ?, ?, ?, '', '', 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                sd::Params{e.EmpID} + values);
    }
    mdlMain::InsertUserLog(blnNew ? 2 : 1, log.Action, log.FormName, log.OldData, log.NewData, log.RecreateNew, log.RecreateOld,
                           QString::number(e.EmpID));
    tx.commit();
    out.saved = true;
    return out;
}

}  // namespace masters::EmployeeEngine
