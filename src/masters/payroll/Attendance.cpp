/*
 * Builds the attendance sheet of one day and writes it back together with the cash advances paid
 * on it. Fill lists the active employees and lays any saved rows over the defaults; Save checks
 * every amount, removes what was stored for the day, then inserts the rows and posts the advances
 * under the sheet's id. SheetID and EditMode link the two: Fill sets them when it finds saved
 * rows, and Save uses them to keep the id and sets them again after the commit.
 */
#include "masters/payroll/Attendance.h"

#include "books/Accounts.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Ids.h"

#include <QHash>
#include <QSet>

namespace masters::AttendanceEngine {

namespace {
// Ledger id placed next to the employee's ledger in each advance posting.
constexpr qint64 kCash = 3;
// With nine values a row, one INSERT binds at most 450 parameters.
constexpr int kRowsPerInsert = 50;
}  // namespace

AttendanceSheet Fill(sd::Db& db, const QDate& Date, const QString& absentText)
{
    AttendanceSheet s;
    s.Date = Date;
    QHash<qint64, sd::Row> saved;
    // The half-open range also finds rows whose TrDate has a time of day. Inserting in ID order
    // lets the highest ID win when an employee has several rows for the day.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT * FROM tblAttendance WHERE TrDate >= ? AND TrDate < ? ORDER BY ID"),
                                    {Date, Date.addDays(1)}))
        saved.insert(r.id(QStringLiteral("EmpID")), r);
    // Employee id 1 and inactive employees are left out of the sheet.
    for (const sd::Row& e : db.rows(QStringLiteral("SELECT EmpID, EmpCode, EmpFname, EmpLNAme, LedgerID FROM tblEmployeeMaster "
                                                   "WHERE EmpID > 1 AND active = 1 ORDER BY SortOrder, EmpLNAme, EmpID"))) {
        AttendanceLine l;
        l.EmpID = e.id(QStringLiteral("EmpID"));
        l.Employee = e.text(QStringLiteral("EmpCode")) + u' ' + e.text(QStringLiteral("EmpFname")) + u' ' +
                     e.text(QStringLiteral("EmpLNAme"));
        l.LedgerID = e.id(QStringLiteral("LedgerID"));
        // Defaults for an employee without a saved row; absentText is the caller's choice, while
        // saved rows show "Absent".
        l.Forenoon = l.Afternoon = absentText;
        l.Timing = kTiming;
        if (const auto it = saved.constFind(l.EmpID); it != saved.constEnd()) {
            const sd::Row& a = *it;
            l.Forenoon = a.integer(QStringLiteral("FNBlnPresent")) == 1 ? kPresent : QStringLiteral("Absent");
            l.Afternoon = a.integer(QStringLiteral("AnBLNPresent")) == 1 ? kPresent : QStringLiteral("Absent");
            l.Timing = a.text(QStringLiteral("Timings"));
            // A null advance leaves the cell empty, while a stored zero is shown as a number.
            for (auto [col, field] : {std::pair{"SalaryAdvance", &AttendanceLine::SalaryAdvance},
                                      std::pair{"INcentiveAdvance", &AttendanceLine::IncentiveAdvance},
                                      std::pair{"AllowanceAdvance", &AttendanceLine::AllowanceAdvance}})
                if (!a.isNull(QString::fromLatin1(col)))
                    l.*field = fig::text(a.num(QString::fromLatin1(col)));
            // One saved row among the listed employees is enough to make this an edit. If rows of
            // several sheets match, the last listed employee's sheet id stays.
            s.SheetID = a.id(QStringLiteral("ID"));
            s.EditMode = true;
        }
        s.Lines << l;
    }
    return s;
}

SaveOutcome Save(sd::Db& db, AttendanceSheet& s, const mdlMain::UserLogEntry& log)
{
    SaveOutcome out;
    // Only an admin may save a sheet for a day other than the application date.
    if (s.Date != AppState.gdtAppDate && !AppState.gblnAdminUser) {
        out.message = QStringLiteral("Authentication failed.contact admin");
        return out;
    }
    // Every advance is a number (or empty) before anything is written.
    struct Amounts {
        double salary = 0, incentive = 0, allowance = 0;
    };
    // Runs parallel to s.Lines by index, so the write loop below must use the same i even for
    // lines it skips.
    QVector<Amounts> amounts(s.Lines.size());
    for (int i = 0; i < s.Lines.size(); ++i) {
        const AttendanceLine& l = s.Lines[i];
        const QString* cells[] = {&l.SalaryAdvance, &l.IncentiveAdvance, &l.AllowanceAdvance};
        double* into[] = {&amounts[i].salary, &amounts[i].incentive, &amounts[i].allowance};
        for (int k = 0; k < 3; ++k) {
            // An empty cell stays at 0 and is not an error.
            if (cells[k]->trimmed().isEmpty())
                continue;
            const auto v = fig::parse(*cells[k]);
            if (!v) {
                out.message = QStringLiteral("The advance \"%1\" of %2 is not a number.").arg(cells[k]->trimmed(), l.Employee.trimmed());
                out.line = i;
                // The advances sit in columns 4 to 6, so a bad incentive (k = 1) reports column 5.
                out.column = 4 + k;
                return out;
            }
            *into[k] = *v;
        }
    }

    sd::Transaction tx(db);
    db.lockTable(QStringLiteral("tblAttendance"));
    const QDate day = s.Date, next = s.Date.addDays(1);
    // Sheets saved for the date (under any id) go with their advances.
    QSet<qint64> sheets;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT ID FROM tblAttendance WHERE TrDate >= ? AND TrDate < ?"), {day, next}))
        sheets.insert(r.id(QStringLiteral("ID")));
    // An edited sheet keeps its id, and 0 means that none has been given yet.
    qint64 id = s.EditMode && s.SheetID != 0 ? s.SheetID : 0;
    if (id == 0)
        id = mdlControlManager::GetNextID(db, QStringLiteral("tblAttendance"), QStringLiteral("ID"));
    // The sheet's own id is added even if it has no rows on this day. With sheets 7 and 9 on the
    // day and 7 being edited, both are removed and everything is saved again under 7.
    sheets.insert(id);
    for (qint64 old : std::as_const(sheets)) {
        db.exec(QStringLiteral("DELETE FROM tblAttendance WHERE ID = ?"), {old});
        // Advances are found by this type name and the sheet id as text, so PostAccountsMany below
        // must use the same pair.
        mdlAccounts::DeleteAccounts(db, QStringLiteral("SalaryAdvance"), QString::number(old));
    }
    db.exec(QStringLiteral("DELETE FROM tblAttendance WHERE TrDate >= ? AND TrDate < ?"), {day, next});

    QVector<sd::Params> rows;
    QVector<mdlAccounts::Posting> postings;
    QSet<qint64> ledgers;
    // Ledgers that may receive an advance: those in group 20 and those linked to an employee.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT LID FROM tblLedger WHERE AccountGroupID = 20 OR LID IN "
                                                   "(SELECT LedgerID FROM tblEmployeeMaster)")))
        ledgers.insert(r.id(QStringLiteral("LID")));
    for (int i = 0; i < s.Lines.size(); ++i) {
        const AttendanceLine& l = s.Lines[i];
        if (l.EmpID <= 0)
            continue;
        const Amounts& a = amounts[i];
        rows.push_back({id, l.EmpID, day, l.Forenoon == kPresent ? 1 : 0, l.Afternoon == kPresent ? 1 : 0, l.Timing, a.salary,
                        a.incentive, a.allowance});
        // The three advances become one posting: 500 salary, 0 incentive and 250 allowance post
        // 750. A total of zero or less posts nothing, though the attendance row is still stored.
        const double advance = a.salary + a.incentive + a.allowance;
        if (advance <= 0)
            continue;
        // Without a usable ledger the row keeps its advance but nothing is posted, and the
        // employee is named in out.unlinked for the caller to report.
        if (l.LedgerID > 0 && ledgers.contains(l.LedgerID))
            postings.push_back({day, l.LedgerID, kCash, advance, QString(), 0, 0});
        else
            out.unlinked << l.Employee.trimmed();
    }
    // 120 rows go out as 50, 50 and 20. With no rows the loop does not run, which avoids an INSERT
    // with an empty VALUES list.
    for (int from = 0; from < rows.size(); from += kRowsPerInsert) {
        QStringList marks;
        sd::Params params;
        for (int k = from; k < std::min<int>(rows.size(), from + kRowsPerInsert); ++k) {
            marks << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?)");
            params += rows[k];
        }
        db.exec(QStringLiteral("INSERT INTO tblAttendance (ID, EmpID, TrDate, FNBlnPresent, AnBLNPresent, Timings, SalaryAdvance, "
                               "INcentiveAdvance, AllowanceAdvance) VALUES ") +
                    marks.join(QStringLiteral(", ")),
                params);
    }
    mdlAccounts::PostAccountsMany(db, QStringLiteral("SalaryAdvance"), QString::number(id), QString(), postings);
    // Reads EditMode before it is set to true below; otherwise a new sheet would be logged as an
    // edit.
    mdlMain::InsertUserLog(s.EditMode ? 1 : 2, log.Action, log.FormName, log.OldData, log.NewData, log.RecreateNew,
                           log.RecreateOld, QString::number(id));
    tx.commit();
    // Changed only after the commit, so a database error thrown earlier leaves the caller's sheet
    // as it was.
    s.SheetID = id;
    s.EditMode = true;
    out.saved = true;
    out.sheetId = id;
    return out;
}

}  // namespace masters::AttendanceEngine
