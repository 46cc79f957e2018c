/*
 * Builds the statement of one bank ledger from its voucher rows and stores the reconcile dates
 * entered on it. FillLedger nets a voucher's rows into one line and adds opening, totals and
 * closing lines; CalcTotal works on the shown cells, and Save turns the date cells back into
 * dates. A voucher line carries the MainID of its first row, which Save resolves to the type and
 * Particulars that name the whole voucher. Amounts swap sides on the way: the query matches the
 * bank as CrLID, so AmountC is shown as its debit and AmountD as its credit.
 */
#include "books/engine/BankReconciliation.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace books::bankrec {

namespace {

// The C locale keeps month names English on any machine, and ReadShownDate tries this same format
// first.
QString shown(const QDate& d) { return QLocale::c().toString(d, AppState.gstrDateFormat); }

QString runningBalance(double debitSum, double creditSum)
{
    // A zero balance falls to the Cr side; 500 debit against 800 credit gives 300 Cr.
    const double b = debitSum - creditSum;
    return b > 0 ? fig::amount(b) + QStringLiteral(" Dr") : fig::amount(std::fabs(b)) + QStringLiteral(" Cr");
}

}  // namespace

QStringList Criteria()
{
    // FillLedger depends on this order: the index modulo 3 picks the filter and 3 or more sorts by
    // reconcile date, so index 4 means reconciled rows by reconcile date.
    return {QStringLiteral("<ALL Sort by Voucher Date>"),          QStringLiteral("<RECONCILED Sort by Voucher Date>"),
            QStringLiteral("<NOT RECONCILED Sort by Voucher Date>"), QStringLiteral("<ALL Sort by Reconciled Date>"),
            QStringLiteral("<RECONCILED Sort by Reconciled Date>"), QStringLiteral("<NOT RECONCILED Sort by Reconciled Date>")};
}

QVector<ListEntry> Banks(sd::Db& db)
{
    QVector<ListEntry> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT LID, LAliasName FROM tblLedger WHERE AccountGroupID IN (16) "
                                                   "OR BlnBank = 1 ORDER BY LAliasName")))
        out.push_back({r.id(QStringLiteral("LID")), r.text(QStringLiteral("LAliasName"))});
    return out;
}

QVector<StatementRow> FillLedger(sd::Db& db, qint64 LedgerID, const QDate& FromDate, const QDate& ToDate, int criterion)
{
    QVector<StatementRow> rows;
    double debitSum = 0, creditSum = 0;
    if (LedgerID > 0) {
        // Sums what was posted before FromDate plus the Opening rows of any date, which the
        // statement query leaves out so that they don't count twice. The criterion isn't applied
        // here. Without matching rows the sum is null and no opening line is made.
        const QVariant opening = db.scalar(
            QStringLiteral("SELECT SUM(v.AmountD) - SUM(v.AmountC) FROM tblVoucher v INNER JOIN tblLedger l ON v.DrLID = l.LID "
                           "WHERE v.Optional = 0 AND v.CrLID = ? AND (v.TrDate < ? OR v.TrType = 'Opening')"),
            {LedgerID, FromDate});
        const double bal = opening.isNull() ? 0 : opening.toDouble();
        if (!opening.isNull() && bal != 0) {
            StatementRow r;
            r.cells[colVchDate] = shown(FromDate);
            r.cells[colParticulars] = QStringLiteral("Opening Balance");
            // bal is AmountD less AmountC, the bank's credit less its debit: 300 and 1000 give
            // -700, shown as a debit of 700.
            debitSum = bal < 0 ? std::fabs(bal) : 0;
            creditSum = bal > 0 ? bal : 0;
            r.cells[colDebit] = fig::amount(debitSum);
            r.cells[colCredit] = fig::amount(creditSum);
            r.cells[colBalance] = runningBalance(debitSum, creditSum);
            rows.push_back(r);
        }
    }
    static const char* const filters[] = {"", " AND v.Reconciled = 1", " AND COALESCE(v.Reconciled, 0) <> 1"};
    const QString filter = QString::fromLatin1(filters[qBound(0, criterion, 5) % 3]);
    struct Posting {
        QDate reconciled, trDate;
        qint64 mainId = 0;
        QString ref, alias, type, vchNo, trId;
        int sortOrder = 0;
        double credit = 0, debit = 0;  // the bank debited, the bank credited
    };
    QVector<Posting> postings;
    // The callback reads columns by position, so the SELECT list and the indexes 0 to 10 must
    // change together.
    db.each(QStringLiteral("SELECT v.ReconcileDate, v.MainID, v.Particulars, l.LAliasName, v.TrType, v.Narration, "
                           "v.SortOrder, v.TrDate, v.TrID, v.AmountC, v.AmountD FROM tblVoucher v INNER JOIN tblLedger l "
                           "ON v.DrLID = l.LID WHERE v.Optional = 0") +
                filter + QStringLiteral(" AND v.CrLID = ? AND v.TrDate BETWEEN ? AND ? AND v.TrType <> 'Opening'"),
            {LedgerID, FromDate, ToDate}, [&](const sd::Row& r) {
                auto date = [&r](int i) {
                    const QVariant v = r.value(i);
                    if (v.isNull())
                        return QDate();
                    if (v.typeId() == QMetaType::QDate)
                        return v.toDate();
                    if (v.typeId() == QMetaType::QDateTime)
                        return v.toDateTime().date();
                    return QDate::fromString(v.toString().left(10), Qt::ISODate);
                };
                Posting p;
                p.reconciled = date(0);
                p.mainId = r.value(1).toLongLong();
                p.ref = r.value(2).toString();
                p.alias = r.value(3).toString();
                p.type = r.value(4).toString();
                p.vchNo = r.value(5).toString();
                p.sortOrder = r.value(6).toInt();
                p.trDate = date(7);
                p.trId = r.value(8).toString();
                p.credit = r.value(9).toDouble();
                p.debit = r.value(10).toDouble();
                postings.push_back(std::move(p));
                return true;
            });
    // By voucher date, or undated first then by reconcile date; within a day the kinds in
    // reverse order, and a voucher's rows together so that they make one line. Sorted here, so
    // that both engines give the same order whatever their collations.
    const bool byReconcile = criterion >= 3;
    // The loop below compares a posting with the one just before it, so this order decides which
    // rows share a line. The query has no ORDER BY; the later keys settle ties down to MainID.
    std::stable_sort(postings.begin(), postings.end(), [byReconcile](const Posting& a, const Posting& b) {
        if (byReconcile) {
            if (a.reconciled.isValid() != b.reconciled.isValid())
                return !a.reconciled.isValid();
            if (a.reconciled != b.reconciled)
                return a.reconciled < b.reconciled;
        } else if (a.trDate != b.trDate) {
            return a.trDate < b.trDate;
        }
        if (const int t = a.type.compare(b.type, Qt::CaseInsensitive))
            return t > 0;
        if (a.sortOrder != b.sortOrder)
            return a.sortOrder < b.sortOrder;
        if (const int r = a.ref.compare(b.ref, Qt::CaseInsensitive))
            return r < 0;
        return a.mainId < b.mainId;
    });
    StatementRow* line = nullptr;
    double d7 = 0, d8 = 0;  // the current line's bank debit and credit
    for (int i = 0; i < postings.size(); ++i) {
        const Posting& p = postings[i];
        debitSum += p.credit;
        creditSum += p.debit;
        // A change of Particulars or type starts a line; further rows add their ledger to the text
        // and their amounts to d7 and d8.
        if (i == 0 || p.ref != postings[i - 1].ref || p.type != postings[i - 1].type) {
            rows.push_back(StatementRow{});
            line = &rows.last();
            line->mainId = p.mainId;
            // A stored date up to 1 Jan 1975 is shown as none, and CalcTotal then counts the line
            // as not reconciled.
            if (p.reconciled.isValid() && p.reconciled > QDate(1975, 1, 1))
                line->cells[colReconcileDate] = shown(p.reconciled);
            line->cells[colVchDate] = shown(p.trDate);
            line->cells[colVchType] = p.type;
            line->cells[colVchNo] = p.vchNo;
            line->cells[colTrID] = p.trId;
            line->cells[colRef] = p.ref;
            line->cells[colParticulars] = (p.debit <= 0 ? QStringLiteral("To ") : QStringLiteral("By ")) + p.alias;
            d7 = p.credit;
            d8 = p.debit;
        } else {
            line->cells[colParticulars] += u',' + p.alias;
            d8 += p.debit;
            d7 += p.credit;
            // The smaller side is netted off: a row of 1000 debit and one of 200 credit leave d7
            // at 800 and d8 at 0. Both sums drop by the same 200, so the totals match the shown
            // lines and the running balance is unchanged. Equal sides, say 500 and 500, meet
            // neither test and both stay.
            if (d7 > 0 && d7 < d8) {
                d8 -= d7;
                debitSum -= d7;
                creditSum -= d7;
                d7 = 0;
            } else if (d8 > 0 && d8 < d7) {
                d7 -= d8;
                debitSum -= d8;
                creditSum -= d8;
                d8 = 0;
            }
        }
        line->cells[colDebit] = fig::amount(d7);
        line->cells[colCredit] = fig::amount(d8);
        line->cells[colBalance] = runningBalance(debitSum, creditSum);
    }
    rows.push_back({});
    rows.push_back({});
    // Neither this row nor the closing one gets a voucher date, which is how CalcTotal leaves them
    // out.
    StatementRow totals;
    totals.cells[colDebit] = fig::text(debitSum, 2);
    totals.cells[colCredit] = fig::text(creditSum, 2);
    rows.push_back(totals);
    rows.push_back({});
    rows.push_back({});
    StatementRow closing;
    const double bal = debitSum - creditSum;
    closing.cells[colCredit] = QStringLiteral("Balance");
    closing.cells[colBalance] = bal > 0 ? fig::text(bal, 2) + QStringLiteral("Dr") : fig::text(std::fabs(bal), 2) + QStringLiteral("Cr");
    closing.bold = true;
    rows.push_back(closing);
    rows.push_back({});
    return rows;
}

Totals CalcTotal(const QVector<StatementRow>& rows)
{
    Totals t;
    for (const StatementRow& r : rows) {
        if (r.cells[colVchDate].isEmpty())
            continue;
        // Debit and credit are added without sign, and an empty reconcile cell decides the side.
        // The opening line has a voucher date but no reconcile date, so it counts as not
        // reconciled.
        const double amount = fig::value(r.cells[colDebit]) + fig::value(r.cells[colCredit]);
        (r.cells[colReconcileDate].isEmpty() ? t.notReconciled : t.reconciled) += amount;
    }
    // Reconciled 1000 and not reconciled 300 give -700.
    t.balance = t.notReconciled - t.reconciled;
    return t;
}

QDate ReadShownDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    // The first format that fits wins. The fixed ones with slashes put the day first, so 5/6/2026
    // is 5 June unless the set date format reads it otherwise.
    for (const QString& f : {AppState.gstrDateFormat, QStringLiteral("dd/MMM/yyyy"), QStringLiteral("d/M/yyyy"),
                             QStringLiteral("dd/MM/yyyy"), QStringLiteral("dd-MMM-yyyy"), QStringLiteral("d-M-yyyy"),
                             QStringLiteral("yyyy-MM-dd"), QStringLiteral("d/M/yy"), QStringLiteral("dd/MMM/yy")}) {
        QDate d = QLocale::c().toDate(t, f);
        if (d.isValid()) {
            // A two-digit year is read as 19yy: 15/6/26 comes as 1926 and is moved to 2026, while
            // 15/6/75 stays 1975.
            if (f.endsWith(QLatin1String("/yy")) && d.year() < 1950)
                d = d.addYears(100);
            return d;
        }
    }
    return QDate();
}

// An empty or unreadable text and a date before the voucher both give nullopt; beforeVoucher tells
// them apart. The voucher's own day is accepted, and without a valid vchDate the order isn't
// checked.
std::optional<QDate> ReadReconcileDate(const QString& text, const QDate& vchDate, bool* beforeVoucher)
{
    if (beforeVoucher)
        *beforeVoucher = false;
    const QDate d = ReadShownDate(text);
    if (!d.isValid())
        return std::nullopt;
    if (vchDate.isValid() && d < vchDate) {
        if (beforeVoucher)
            *beforeVoucher = true;
        return std::nullopt;
    }
    return d;
}

// Returns -1 when the right is refused or the database fails, else the number of lines with a
// readable date, which can be 0.
int Save(sd::Db& db, const QVector<StatementRow>& rows, const QString& bankName)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Edit, QStringLiteral("Bank Reconciliation"), false, QDate()))
        return -1;
    int dated = 0;
    try {
        sd::Transaction tx(db);
        // Covers the rows of all ledgers, not those of this bank alone, and brings the flag in
        // line with a missing date before the lines are stored.
        db.exec(QStringLiteral("UPDATE tblVoucher SET Reconciled = 0 WHERE ReconcileDate IS NULL AND Reconciled <> 0"));
        // The voucher behind each line, read for all lines at once.
        QHash<qint64, VoucherRef> vouchers;
        QVector<qint64> ids;
        for (const StatementRow& r : rows)
            if (r.mainId > 0)
                ids << r.mainId;
        constexpr int kChunk = 500;
        for (int from = 0; from < ids.size(); from += kChunk) {
            QStringList marks;
            sd::Params p;
            for (int i = from; i < std::min<int>(ids.size(), from + kChunk); ++i) {
                marks << QStringLiteral("?");
                p << ids[i];
            }
            for (const sd::Row& v : db.rows(QStringLiteral("SELECT MainID, TrType, Particulars FROM tblVoucher WHERE MainID IN (") +
                                                marks.join(u',') + u')',
                                            p))
                vouchers.insert(v.id(QStringLiteral("MainID")),
                                {v.text(QStringLiteral("TrType")), v.text(QStringLiteral("Particulars"))});
        }
        for (const StatementRow& r : rows) {
            if (r.mainId <= 0)
                continue;
            const QDate d = ReadShownDate(r.cells[colReconcileDate]);
            if (d.isValid())
                ++dated;
            const auto it = vouchers.constFind(r.mainId);
            if (it == vouchers.constEnd())
                continue;
            // Matching on type and Particulars stamps every row of the voucher, those under other
            // ledgers included. An empty or unreadable date cell writes null and 0, so clearing a
            // date takes the reconciliation back.
            db.exec(QStringLiteral("UPDATE tblVoucher SET ReconcileDate = ?, Reconciled = ? WHERE TrType = ? AND Particulars = ?"),
                    {d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)), d.isValid() ? 1 : 0, it->trType,
                     it->particulars});
        }
        mdlMain::InsertUserLog(2, QStringLiteral("Bank Reconciliation"), QStringLiteral("frmBankReconciliation"),
                               QStringLiteral("BankReconciliation BankName : ") + bankName,
                               QStringLiteral("Bank : ") + bankName, QString(), QString(), QStringLiteral("0"));
        tx.commit();
    } catch (const sd::DbError& e) {
        sd::MsgBox(QStringLiteral("The reconciliation could not be saved; nothing was changed.\r\n") + e.message(),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return -1;
    }
    return dated;
}

// Gives the same pair Save updates by; nullopt when no row has that MainID, as after the voucher
// was saved anew under new IDs.
std::optional<VoucherRef> VoucherOfLine(sd::Db& db, qint64 MainID)
{
    const auto r = db.first(QStringLiteral("SELECT TrType, Particulars FROM tblVoucher WHERE MainID = ?"), {MainID});
    if (!r)
        return std::nullopt;
    return VoucherRef{r->text(QStringLiteral("TrType")), r->text(QStringLiteral("Particulars"))};
}

}  // namespace books::bankrec
