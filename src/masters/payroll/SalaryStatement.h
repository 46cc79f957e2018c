#pragma once
// The monthly salary statement: per active employee the salary, incentive and allowance, the
// days of the month and days present (half days count one half), leave, the month's advances,
// the deduction for leave and the balance to pay; saved as the month's statement with each
// employee's earned salary posted from "SALARY To EMPLOYEES" to the employee's ledger. No widget.

#include "core/db/Db.h"
#include "core/users/Permission.h"

#include <QDate>
#include <QStringList>
#include <QVector>
#include <array>

namespace masters {

// The statement's columns, as the window's grid numbers them.
enum SalaryColumn {
    kSalary = 1, kIncentive, kAllowance, kWorkingDays, kDaysWorked, kLeavesCredit, kExtraLeave, kSalaryAdvance,
    kIncentiveAdvance, kAllowanceAdvance, kLeaveDeductions, kBalanceSalary, kSalaryColumns
};

struct SalaryLine {
    qint64 EmpID = 0;
    QString Employee;
    std::array<double, kSalaryColumns> v{};  // v[kSalary] .. v[kBalanceSalary]; v[0] unused
    qint64 LedgerID = 0;
};

struct SalarySheet {
    QDate Date;              // the last day of the month
    qint64 StatementID = 0;  // the month's statement when one is saved
    bool Exists = false;
    QVector<SalaryLine> Lines;
};

namespace SalaryEngine {

inline constexpr qint64 kSalaryLedger = 43;
inline constexpr int kVchTypeID = 46;

QDate MonthEnd(const QDate& d);
// The month's statement: computed afresh (blnRefreshNew), or the saved values where an employee
// has a saved row. Employee 1, the default salesman, is left out.
SalarySheet Fill(sd::Db& db, const QDate& Date, bool blnRefreshNew);

// One rule for the first fill and every change: the gross (salary + incentive + allowance) is
// cut for the extra leave (working days less days worked less leave credit, never below 0) by
// gross / days of the month per day; the balance is the gross less all advances and that
// deduction, never below 0.
void Recalculate(SalaryLine& Line, int DaysInMonth);
// What the employee earned for the month (gross less the leave deduction): the amount posted.
double Earned(const SalaryLine& Line);
double Total(const SalarySheet& Sheet);  // the balances

struct SaveOutcome {
    qint64 statementId = 0;
    QStringList unlinked;  // employees without a ledger: nothing posted for them
};

// One transaction: the month's rows and salary postings replaced under the statement's id (or
// the next one), the log row. Throws sd::DbError.
SaveOutcome Save(sd::Db& db, SalarySheet& Sheet, const mdlMain::UserLogEntry& Log);

}  // namespace SalaryEngine

namespace PaySlips {

// The text trimmed, fitted to intLen: align 3 right-aligned, 4 left-aligned; longer than intLen
// it stays whole unless longer than 50, when it is cut to intLen.
QString Aligntext(const QString& textVal, int intLen, int align);

struct Slip {
    qint64 ID = 0;
    QString Header, Particulars, Caption, SLNO;
    int PaySlipSlNo = 0;
};

// The slips of a statement as shown: captions are the grid's headers (0 to 12), cells each
// employee's texts (0 to 12). An employee no longer in the master gets a slip without heading.
QVector<Slip> Compose(sd::Db& db, const QStringList& Captions, const QVector<std::pair<qint64, QStringList>>& Rows,
                      const QDate& Month, const QString& Company);
// Replaces the stored run with these slips in one transaction.
void Store(sd::Db& db, const QVector<Slip>& Slips);
// The stored run as pages of fixed-width text, one slip after another.
QString StoredText(sd::Db& db);

}  // namespace PaySlips
}  // namespace masters
