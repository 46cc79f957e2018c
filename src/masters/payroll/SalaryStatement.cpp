/*
 * Computes a month's salary lines from attendance, saves them with their ledger postings, and lays
 * out pay slips as fixed-width text. Fill sums the attendance, lets Recalculate derive leave,
 * deduction and balance, and lays saved values over the result; Save replaces the month's rows and
 * postings with the sheet's lines. Compose builds slips from the texts it is handed, Store keeps
 * them as the single print run, and StoredText reads that run back. The SalaryColumn numbers index
 * the line values, the table's column names and the slip cells alike, so their order has to change
 * in all of these together.
 */
#include "masters/payroll/SalaryStatement.h"

#include "books/Accounts.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Ids.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <cmath>

namespace masters {

namespace SalaryEngine {

namespace {

QDate monthStart(const QDate& d)
{
    return QDate(d.year(), d.month(), 1);
}

double round2(double v)
{
    return mdlMain::RoundTo(v, 2);
}

// Empty name parts are skipped, so a missing middle name leaves no double space.
QString fullName(const sd::Row& e)
{
    QStringList parts;
    for (const char* c : {"EmpFname", "EmpMname", "EmpLNAme"}) {
        const QString p = e.text(QString::fromLatin1(c)).trimmed();
        if (!p.isEmpty())
            parts << p;
    }
    return parts.join(u' ');
}

// Indexed by SalaryColumn. Slot 0 is null because the columns start at 1, so loops over it must
// start at kSalary. Some names differ from the enum: kLeavesCredit is stored as PermitedLeave,
// kLeaveDeductions as Deductions and kBalanceSalary as SalaryPaid.
constexpr const char* kColumns[] = {nullptr,         "Salary",        "Incentive",     "Allowance",
                                    "WorkingDays",   "daysWorked",    "PermitedLeave", "ExtraLeave",
                                    "SalaryAdvance", "IncentiveAdvance", "AllowanceAdvance", "Deductions",
                                    "SalaryPaid"};
// Each row binds 15 values, so a full insert carries 600 parameters.
constexpr int kRowsPerInsert = 40;

}  // namespace

QDate MonthEnd(const QDate& d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

// With a gross of 30000 in a 30-day month, 26 days worked and 1 day of credit, the extra leave is
// 30 - 26 - 1 = 3 days and the deduction 30000 / 30 * 3 = 3000; a salary advance of 5000 leaves a
// balance of 22000. The order matters, as each value feeds the next. A day count of 0 gives no
// deduction instead of a division by zero.
void Recalculate(SalaryLine& l, int days)
{
    auto& v = l.v;
    const double gross = v[kSalary] + v[kIncentive] + v[kAllowance];
    v[kExtraLeave] = std::max(0.0, v[kWorkingDays] - v[kDaysWorked] - v[kLeavesCredit]);
    v[kLeaveDeductions] = days > 0 ? round2(gross / days * v[kExtraLeave]) : 0;
    v[kBalanceSalary] =
        std::max(0.0, round2(gross - v[kSalaryAdvance] - (v[kIncentiveAdvance] + v[kAllowanceAdvance]) - v[kLeaveDeductions]));
}

// Advances are not taken off, because the attendance register posts them to the employee's ledger
// by its own voucher. For a gross of 30000, a deduction of 3000 and an advance of 5000 this gives
// 27000, though the balance to pay is 22000.
double Earned(const SalaryLine& l)
{
    return round2(l.v[kSalary] + l.v[kIncentive] + l.v[kAllowance] - l.v[kLeaveDeductions]);
}

double Total(const SalarySheet& s)
{
    double t = 0;
    for (const SalaryLine& l : s.Lines)
        t += l.v[kBalanceSalary];
    return round2(t);
}

SalarySheet Fill(sd::Db& db, const QDate& Date, bool blnRefreshNew)
{
    SalarySheet s;
    s.Date = MonthEnd(Date);
    // The range ends before the first day of the next month, so an entry on the last day counts
    // even if its date carries a time.
    const QDate from = monthStart(Date), to = from.addMonths(1);
    const int days = Date.daysInMonth();
    struct Month {
        double halves = 0, advance = 0, incentive = 0, allowance = 0;
    };
    QHash<qint64, Month> month;
    // Presence is counted in halves, with a null flag as absent: 20 full days and 3 half days make
    // 43 halves, which become 21.5 days below.
    for (const sd::Row& r :
         db.rows(QStringLiteral("SELECT EmpID, SUM(COALESCE(FNBlnPresent, 0) + COALESCE(AnBLNPresent, 0)) AS Halves, "
                                "SUM(SalaryAdvance) AS Advance, SUM(INcentiveAdvance) AS Incentive, "
                                "SUM(AllowanceAdvance) AS Allowance FROM tblAttendance WHERE TrDate >= ? AND TrDate < ? "
                                "GROUP BY EmpID"),
                 {from, to}))
        month.insert(r.id(QStringLiteral("EmpID")), {r.num(QStringLiteral("Halves")), r.num(QStringLiteral("Advance")),
                                                    r.num(QStringLiteral("Incentive")), r.num(QStringLiteral("Allowance"))});
    QHash<qint64, sd::Row> saved;
    // On a refresh this map stays empty, so the sheet comes out as not existing and Save takes a
    // new id. Rows are read in id order, so if an employee has several in the month, the one with
    // the highest id is kept.
    if (!blnRefreshNew)
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT * FROM tblSalaryStatement WHERE TRDate >= ? AND TRDate < ? ORDER BY ID"),
                                        {from, to}))
            saved.insert(r.id(QStringLiteral("EmpID")), r);
    for (const sd::Row& e : db.rows(QStringLiteral("SELECT EmpID, EmpFname, EmpMname, EmpLNAme, SalaryPErMonth, LedgerID "
                                                   "FROM tblEmployeeMaster WHERE EmpID > 1 AND active = 1 "
                                                   "ORDER BY SortOrder, EmpLNAme, EmpID"))) {
        SalaryLine l;
        l.EmpID = e.id(QStringLiteral("EmpID"));
        l.Employee = fullName(e);
        l.LedgerID = e.id(QStringLiteral("LedgerID"));
        // An employee without attendance gets zeros: no days worked, the whole month as extra
        // leave, a deduction equal to the gross and a balance of 0.
        const Month m = month.value(l.EmpID);
        l.v[kSalary] = e.num(QStringLiteral("SalaryPErMonth"));
        // Incentive and allowance are the amounts already advanced in the month, entered both as
        // earning and as advance. An incentive of 500 thus adds 500 to the gross and takes 500 off
        // the balance, but it still raises the deduction per day of leave.
        l.v[kIncentive] = l.v[kIncentiveAdvance] = round2(m.incentive);
        l.v[kAllowance] = l.v[kAllowanceAdvance] = round2(m.allowance);
        l.v[kWorkingDays] = days;
        l.v[kDaysWorked] = m.halves / 2.0;
        l.v[kLeavesCredit] = 0;
        l.v[kSalaryAdvance] = m.advance;
        Recalculate(l, days);
        // One saved row is enough to mark the sheet as existing. If the rows carry different ids,
        // the last employee listed decides which one the sheet keeps.
        if (const auto it = saved.constFind(l.EmpID); it != saved.constEnd()) {
            s.Exists = true;
            s.StatementID = it->id(QStringLiteral("ID"));
            // Saved values replace the computed ones, derived columns included, and are not
            // recalculated, so later changes in attendance show only after a refresh.
            for (int c = kSalary; c <= kBalanceSalary; ++c)
                l.v[c] = it->num(QString::fromLatin1(kColumns[c]));
            l.v[kBalanceSalary] = std::max(0.0, l.v[kBalanceSalary]);
        }
        s.Lines << l;
    }
    return s;
}

SaveOutcome Save(sd::Db& db, SalarySheet& s, const mdlMain::UserLogEntry& log)
{
    SaveOutcome out;
    const QDate from = monthStart(s.Date), to = from.addMonths(1);
    sd::Transaction tx(db);
    db.lockTable(QStringLiteral("tblSalaryStatement"));
    // Statements saved for the month (under any id) go with their postings.
    QSet<qint64> old;
    // The ids are collected before anything is deleted, since the postings are removed by id and
    // the rows are the only place here to learn them.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT ID FROM tblSalaryStatement WHERE TRDate >= ? AND TRDate < ?"),
                                    {from, to}))
        old.insert(r.id(QStringLiteral("ID")));
    qint64 id = s.Exists && s.StatementID != 0 ? s.StatementID : 0;
    if (id == 0)
        id = mdlControlManager::GetNextID(db, QStringLiteral("tblSalaryStatement"), QStringLiteral("ID"));
    // The sheet's own id is added too, so anything still stored under it is cleared before it is
    // used again; the set keeps it from being handled twice.
    old.insert(id);
    for (qint64 o : std::as_const(old)) {
        db.exec(QStringLiteral("DELETE FROM tblSalaryStatement WHERE ID = ?"), {o});
        mdlAccounts::DeleteAccounts(db, QStringLiteral("SalaryStatement"), QString::number(o));
    }
    db.exec(QStringLiteral("DELETE FROM tblSalaryStatement WHERE TRDate >= ? AND TRDate < ?"), {from, to});
    // Catches postings dated in the month whose statement id no longer has any row and so was not
    // in the set.
    db.exec(QStringLiteral("DELETE FROM tblVoucher WHERE TrType = 'SalaryStatement' AND TrDate >= ? AND TrDate < ?"), {from, to});
    // This one has no date limit: it removes salary postings with null or empty Particulars from
    // every month.
    db.exec(QStringLiteral("DELETE FROM tblVoucher WHERE TrType = 'SalaryStatement' AND COALESCE(Particulars, '') = ''"));

    // Ledgers that exist and are tied to an employee. A line's LedgerID alone does not prove that
    // the ledger is still there.
    QSet<qint64> ledgers;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT LID FROM tblLedger WHERE LID IN (SELECT LedgerID FROM tblEmployeeMaster)")))
        ledgers.insert(r.id(QStringLiteral("LID")));
    QVector<sd::Params> rows;
    QVector<mdlAccounts::Posting> postings;
    for (const SalaryLine& l : std::as_const(s.Lines)) {
        if (l.EmpID <= 0)
            continue;
        // The id, employee and date, then the twelve columns in enum order, matching the column
        // list and the 15 marks of the insert below.
        sd::Params p{id, l.EmpID, s.Date};
        for (int c = kSalary; c <= kBalanceSalary; ++c)
            p << l.v[c];
        rows << p;
        // The salary row is stored all the same; only the posting is left out, and the name is
        // reported to the caller.
        if (l.LedgerID == 0 || !ledgers.contains(l.LedgerID)) {
            out.unlinked << l.Employee;
            continue;
        }
        const double earned = Earned(l);
        if (earned != 0)
            postings.push_back({s.Date, kSalaryLedger, l.LedgerID, earned, QString(), 0, 0});
    }
    QString columns;
    for (int c = kSalary; c <= kBalanceSalary; ++c)
        columns += QStringLiteral(", ") + QString::fromLatin1(kColumns[c]);
    // 95 rows go out as 40, 40 and 15. Without rows no insert is run, as a VALUES list cannot be
    // empty.
    for (int at = 0; at < rows.size(); at += kRowsPerInsert) {
        QStringList marks;
        sd::Params params;
        for (int k = at; k < std::min<int>(rows.size(), at + kRowsPerInsert); ++k) {
            marks << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            params += rows[k];
        }
        db.exec(QStringLiteral("INSERT INTO tblSalaryStatement (ID, EmpID, TRDate") + columns + QStringLiteral(") VALUES ") +
                    marks.join(QStringLiteral(", ")),
                params);
    }
    mdlAccounts::PostAccountsMany(db, QStringLiteral("SalaryStatement"), QString::number(id), QStringLiteral(" "), postings);
    // Exists still tells the state before this save, which picks the log type; it must not be set
    // any earlier.
    mdlMain::InsertUserLog(s.Exists ? 1 : 2, log.Action, log.FormName, log.OldData, log.NewData, log.RecreateNew, log.RecreateOld,
                           QString::number(id));
    tx.commit();
    // The sheet is updated only after the commit, so a save that throws leaves its id and state as
    // they were.
    s.StatementID = id;
    s.Exists = true;
    out.statementId = id;
    return out;
}

}  // namespace SalaryEngine

namespace PaySlips {

// Trimming comes first, so indents in the text are lost. At width 25 a text of 30 characters stays
// whole and pushes the rest of its line to the right, while one of 60 is cut to 25. Any align
// other than 3 pads on the right.
QString Aligntext(const QString& textVal, int intLen, int align)
{
    QString t = textVal.trimmed();
    if (t.size() > 50)
        t = t.left(intLen);
    if (t.size() >= intLen)
        return t;
    return align == 3 ? t.rightJustified(intLen, u' ') : t.leftJustified(intLen, u' ');
}

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString R(const QString& t, int n)
{
    return Aligntext(t, n, 3);
}

QString L(const QString& t, int n)
{
    return Aligntext(t, n, 4);
}

QString money(double v)
{
    return fig::text(v, 2);
}

}  // namespace

// Amounts are read back from the cell texts, so a slip shows what the caller displayed, saved or
// not; the database supplies only code and name. Lines without an employee id are skipped.
QVector<Slip> Compose(sd::Db& db, const QStringList& captions, const QVector<std::pair<qint64, QStringList>>& rows,
                      const QDate& month, const QString& company)
{
    QHash<qint64, sd::Row> employees;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT EmpID, EmpCode, EmpFname FROM tblEmployeeMaster")))
        employees.insert(r.id(QStringLiteral("EmpID")), r);
    // The width is that of a table line: 25 + 1 + 10 on each side and 3 for the separator make 75.
    // A change to one column width has to be carried into this rule, the headings and the net
    // salary line.
    const QString rule(75, u'_');
    auto caption = [&](int c) { return captions.value(c); };
    QVector<Slip> out;
    // This number counts each slip, while n counts only employees found in the master, so a slip
    // without heading leaves no gap in the printed serial numbers.
    qint64 rowId = 1;
    int n = 0;
    for (const auto& [empId, cells] : rows) {
        if (empId <= 0)
            continue;
        auto cell = [&](int c) { return cells.value(c); };
        // The earnings and deductions side by side: caption, amount, caption, amount.
        QVector<std::array<QString, 4>> table(2);
        double earnings = 0, deductions = 0;
        // Columns with 0 are left out. The first earning lands in row 2, behind the two blank rows
        // the table starts with.
        for (int c : {kSalary, kIncentive, kAllowance}) {
            const double v = fig::value(cell(c));
            if (v == 0)
                continue;
            table.push_back({QString(5, u' ') + caption(c), money(v), QString(), QString()});
            earnings += v;
        }
        // Deductions start again at row 2, beside the earnings, and add rows only when they
        // outnumber them: a salary alone with two deductions fills row 2 on both sides and row 3
        // on the right only.
        int d = 2;
        for (int c : {kSalaryAdvance, kIncentiveAdvance, kAllowanceAdvance, kLeaveDeductions}) {
            const double v = fig::value(cell(c));
            if (v == 0)
                continue;
            if (d >= table.size())
                table.push_back({});
            table[d][2] = QString(5, u' ') + caption(c);
            table[d][3] = money(v);
            deductions += v;
            ++d;
        }
        if (d >= table.size())
            table.push_back({});
        // Blank rows are skipped when the text is built, so they add no space; the gap above the
        // totals comes from the extra line break there.
        table.push_back({});
        table.push_back({QString(5, u' ') + QStringLiteral("Total Earnings   "), money(std::fabs(earnings)),
                         QString(5, u' ') + QStringLiteral("  Total Deductions   "), money(deductions)});
        table.push_back({});

        Slip slip;
        slip.ID = rowId++;
        slip.Caption = company;
        QString text;
        const auto e = employees.constFind(empId);
        if (e != employees.constEnd()) {
            ++n;
            slip.PaySlipSlNo = n;
            slip.Header = e->text(QStringLiteral("EmpCode")) + kCrLf;
            slip.SLNO = QStringLiteral("Sl No : ") + QString::number(n);
            // The month name is always English and does not follow the machine's language.
            const QString monthText = QLocale(QLocale::English).monthName(month.month()) + u'/' + QString::number(month.year());
            text += R(QStringLiteral("Emp No        : ") + e->text(QStringLiteral("EmpFname")), 45) +
                    QStringLiteral("Month       : ") + monthText + kCrLf;
            text += R(QStringLiteral("Working Days  : ") + cell(kWorkingDays), 45) + kCrLf;
            text += R(QStringLiteral("Days Worked   : ") + cell(kDaysWorked), 45) + kCrLf;
            text += R(QStringLiteral("Leaves Credit : ") + cell(kLeavesCredit), 45) + kCrLf;
            text += R(QStringLiteral("Extra Leave   : ") + cell(kExtraLeave), 45) + kCrLf;
        }
        text += rule + kCrLf;
        text += R(QStringLiteral("Earnings"), 25) + QStringLiteral("Amount(Rs.)") + QStringLiteral(" | ") +
                R(QStringLiteral("Deductions"), 25) + QStringLiteral("Amount(Rs.)") + kCrLf;
        text += rule + kCrLf;
        for (int r = 1; r < table.size(); ++r) {
            const auto& t = table[r];
            if (t[0].trimmed().isEmpty() && t[2].trimmed().isEmpty())
                continue;
            // The totals row is recognised by its caption, so this text and the one put into the
            // table above must change together.
            if (t[0].trimmed() == u"Total Earnings")
                text += kCrLf;
            // An empty left cell prints as a dot, an empty right one as blanks.
            text += R(t[0].trimmed().isEmpty() ? QStringLiteral(".") : t[0], 25) + u'|' +
                    L(t[1].trimmed().isEmpty() ? QStringLiteral(".") : t[1], 10) + QStringLiteral(" | ") + R(t[2], 25) + u'|' +
                    L(t[3], 10) + kCrLf;
        }
        // Net salary comes from the balance cell, not from earnings less deductions, so a balance
        // held at 0 prints as 0 even when the deductions are higher.
        text += kCrLf + u' ' + L(QStringLiteral("Net Salary"), 48) + QString(15, u' ') + u'|' +
                L(fig::amount(fig::value(cell(kBalanceSalary))), 10) + kCrLf;
        text += rule + kCrLf + kCrLf.repeated(6);
        // Done last so that each line after a break gets the left margin of seven spaces. The
        // first line has no break before it and stays at the edge.
        text.replace(kCrLf, kCrLf + QString(7, u' '));
        slip.Particulars = text;
        out << slip;
    }
    return out;
}

// Deleting and inserting share one transaction, so a failed insert does not cost the earlier run.
// An empty list leaves the table empty.
void Store(sd::Db& db, const QVector<Slip>& slips)
{
    sd::Transaction tx(db);
    db.exec(QStringLiteral("DELETE FROM tblPaySlipPrint"));
    constexpr int kPerInsert = 50;
    for (int at = 0; at < slips.size(); at += kPerInsert) {
        QStringList marks;
        sd::Params params;
        for (int k = at; k < std::min<int>(slips.size(), at + kPerInsert); ++k) {
            const Slip& s = slips[k];
            marks << QStringLiteral("(?, ?, ?, '', ?, ?, ?, '')");
            // The order follows the insert's columns, with Footer and PayslipFooter given as empty
            // literals in the marks instead of values here.
            params << s.ID << s.Header << s.Particulars << s.Caption << s.SLNO << s.PaySlipSlNo;
        }
        db.exec(QStringLiteral("INSERT INTO tblPaySlipPrint (ID, Header, Particulars, Footer, Caption, SLNO, PaySlipSlNo, "
                               "PayslipFooter) VALUES ") +
                    marks.join(QStringLiteral(", ")),
                params);
    }
    tx.commit();
}

QString StoredText(sd::Db& db)
{
    QString out;
    // Slips without heading carry serial number 0 and so come before the numbered ones, in id
    // order.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT * FROM tblPaySlipPrint ORDER BY PaySlipSlNo, ID"))) {
        out += r.text(QStringLiteral("Caption")) + kCrLf;
        // No line break is added here because Compose ends a filled header with its own.
        out += r.text(QStringLiteral("Header"));
        out += r.text(QStringLiteral("SLNO")) + kCrLf + kCrLf;
        out += r.text(QStringLiteral("Particulars")) + kCrLf;
        out += QString(75, u'-') + kCrLf;
    }
    return out;
}

}  // namespace PaySlips
}  // namespace masters
