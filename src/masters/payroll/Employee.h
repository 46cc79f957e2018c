#pragma once
// A salesman (an employee of tblEmployeeMaster) and its save. Every salesman owns a ledger in
// account group 20 named after its code with "[SM]"; the payroll posts advances and salaries to
// it. No widget here: frmEmployee fills the record and calls these.

#include "core/db/Db.h"
#include "core/users/Permission.h"

#include <QString>
#include <optional>

namespace masters {

struct EmployeeRecord {
    qint64 EmpID = 0;
    QString EmpCode, EmpFname;
    QString Sex = QStringLiteral("Male");
    QString Maritialstatus = QStringLiteral("Single");
    QString Address, Phone, Email, Edn;
    double SalaryPErMonth = 0, SortOrder = 0, Holidays = 0, TargetAmount = 0, CommissionPer = 0;
    bool Active = true;
    qint64 LedgerID = 0;  // the ledger the employee is tied to (0: none yet)
};

namespace EmployeeEngine {

inline constexpr qint64 kDefaultSalesman = 1;
inline constexpr qint64 kEmployeeGroup = 20;

// "code[SM]", the employee's ledger's name and alias.
QString LedgerName(const QString& Code);

// The employee with its ledger: the stored LedgerID, else the ledger named after its code.
std::optional<EmployeeRecord> Load(sd::Db& db, qint64 EmpID);

struct SaveOutcome {
    bool saved = false;
    QString message;  // why not (shown by the caller)
    QString focus;    // the control to focus: "txtempcode", "txtfname", "cbosex", "cboEmployeeLedger"
};

// New: the next id, and a new ledger in the same transaction. Edit: the row rewritten under its
// id; ChosenLedger (0: the linked one, or a new one when there is none) gets only its name,
// alias, address, phone and group from the employee, and a ledger another employee owns is
// refused. The user-log row is written in the transaction. Throws sd::DbError on failure.
SaveOutcome Save(sd::Db& db, EmployeeRecord& Employee, bool blnNew, qint64 ChosenLedger, const mdlMain::UserLogEntry& Log);

}  // namespace EmployeeEngine
}  // namespace masters
