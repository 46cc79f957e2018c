#pragma once
// The daily attendance register: one line per active employee for a date (forenoon and
// afternoon presence, working time, the day's advances), saved as the date's day sheet with its
// advances posted as one "SalaryAdvance" voucher (cash paid to each employee's ledger). No widget.

#include "core/db/Db.h"
#include "core/users/Permission.h"

#include <QDate>
#include <QStringList>
#include <QVector>

namespace masters {

struct AttendanceLine {
    qint64 EmpID = 0;
    QString Employee;  // code, first and last name
    QString Forenoon, Afternoon;  // only "Present" counts as present
    QString Timing;
    QString SalaryAdvance, IncentiveAdvance, AllowanceAdvance;  // as typed
    qint64 LedgerID = 0;
};

struct AttendanceSheet {
    QDate Date;
    qint64 SheetID = 0;     // the date's sheet when one is saved
    bool EditMode = false;  // some employee of the date has a saved line
    QVector<AttendanceLine> Lines;
};

namespace AttendanceEngine {

inline const QString kPresent = QStringLiteral("Present");
inline const QString kTiming = QStringLiteral("9.00 - 7.00");
inline constexpr int kVchTypeID = 45;

// The active employees (the default salesman left out) with the date's saved lines; without
// one a line shows absentText ("Abscent" or "Present") twice and the usual timing.
AttendanceSheet Fill(sd::Db& db, const QDate& Date, const QString& absentText);

struct SaveOutcome {
    bool saved = false;
    QString message;          // why not
    int line = -1, column = -1;  // the cell to go to
    qint64 sheetId = 0;
    QStringList unlinked;     // employees whose advance was not posted (no ledger)
};

// One transaction: the date's lines (under its sheet id, or the next one), the sheet's advances
// posted again, the log row. A user who is no administrator saves only the working date.
// Advances that are no numbers stop the save before anything is written. Throws sd::DbError.
SaveOutcome Save(sd::Db& db, AttendanceSheet& Sheet, const mdlMain::UserLogEntry& Log);

}  // namespace AttendanceEngine
}  // namespace masters
