#include "books/engine/BankReconciliation.h"

#include "books/engine/Figures.h"
#include "core/AppState.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"

#include <QHash>
#include <QLocale>
#include <cmath>

namespace books::bankrec {

namespace {

QString shown(const QDate& d) { return QLocale::c().toString(d, AppState.gstrDateFormat); }

QString runningBalance(double debitSum, double creditSum)
{
    const double b = debitSum - creditSum;
    return b > 0 ? fig::amount(b) + QStringLiteral(" Dr") : fig::amount(std::fabs(b)) + QStringLiteral(" Cr");
}

}  // namespace

QStringList Criteria()
{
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
        const QVariant opening = db.scalar(
            QStringLiteral("SELECT SUM(v.AmountD) - SUM(v.AmountC) FROM tblVoucher v INNER JOIN tblLedger l ON v.DrLID = l.LID "
                           "WHERE v.Optional = 0 AND v.CrLID = ? AND (v.TrDate < ? OR v.TrType = 'Opening')"),
            {LedgerID, FromDate});
        const double bal = opening.isNull() ? 0 : opening.toDouble();
        if (!opening.isNull() && bal != 0) {
            StatementRow r;
            r.cells[colVchDate] = shown(FromDate);
            r.cells[colParticulars] = QStringLiteral("Opening Balance");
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
    // Undated lines first either way, and a voucher's rows together so that they make one line.
    const QString order = criterion >= 3 ? QStringLiteral("CASE WHEN v.ReconcileDate IS NULL THEN 0 ELSE 1 END, v.ReconcileDate")
                                         : QStringLiteral("v.TrDate");
    const QString sql =
        QStringLiteral("SELECT v.ReconcileDate, v.MainID, l.LID, v.Particulars AS refno, l.LAliasName AS AliasName, v.TrType, "
                       "v.Narration AS VchNo, v.SortOrder, v.TrDate, v.TrID, v.AmountC AS Credit, v.AmountD AS debit "
                       "FROM tblVoucher v INNER JOIN tblLedger l ON v.DrLID = l.LID WHERE v.Optional = 0") +
        filter +
        QStringLiteral(" AND v.CrLID = ? AND v.TrDate BETWEEN ? AND ? AND v.TrType <> 'Opening' ORDER BY ") + order +
        QStringLiteral(", v.TrType DESC, v.SortOrder, v.Particulars, v.MainID");
    QString prevRef, prevType;
    bool first = true;
    StatementRow* line = nullptr;
    double d7 = 0, d8 = 0;  // the current line's bank debit and credit
    db.each(sql, {LedgerID, FromDate, ToDate}, [&](const sd::Row& r) {
        const QString ref = r.text(QStringLiteral("refno"));
        const QString type = r.text(QStringLiteral("TrType"));
        const double credit = r.num(QStringLiteral("Credit"));  // the bank debited
        const double debit = r.num(QStringLiteral("debit"));    // the bank credited
        const QString alias = r.text(QStringLiteral("AliasName"));
        debitSum += credit;
        creditSum += debit;
        if (first || ref != prevRef || type != prevType) {
            rows.push_back(StatementRow{});
            line = &rows.last();
            line->mainId = r.id(QStringLiteral("MainID"));
            const QDate rec = r.date(QStringLiteral("ReconcileDate"));
            if (rec.isValid() && rec > QDate(1975, 1, 1))
                line->cells[colReconcileDate] = shown(rec);
            line->cells[colVchDate] = shown(r.date(QStringLiteral("TrDate")));
            line->cells[colVchType] = type;
            line->cells[colVchNo] = r.text(QStringLiteral("VchNo"));
            line->cells[colTrID] = r.text(QStringLiteral("TrID"));
            line->cells[colRef] = ref;
            line->cells[colParticulars] = (debit <= 0 ? QStringLiteral("To ") : QStringLiteral("By ")) + alias;
            d7 = credit;
            d8 = debit;
        } else {
            line->cells[colParticulars] += u',' + alias;
            d8 += debit;
            d7 += credit;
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
        prevRef = ref;
        prevType = type;
        first = false;
        return true;
    });
    rows.push_back({});
    rows.push_back({});
    StatementRow totals;
    totals.cells[colDebit] = fig::fixed(debitSum, 2);
    totals.cells[colCredit] = fig::fixed(creditSum, 2);
    rows.push_back(totals);
    rows.push_back({});
    rows.push_back({});
    StatementRow closing;
    const double bal = debitSum - creditSum;
    closing.cells[colCredit] = QStringLiteral("Balance");
    closing.cells[colBalance] = bal > 0 ? fig::fixed(bal, 2) + QStringLiteral("Dr") : fig::fixed(std::fabs(bal), 2) + QStringLiteral("Cr");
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
        const double amount = fig::value(r.cells[colDebit]) + fig::value(r.cells[colCredit]);
        (r.cells[colReconcileDate].isEmpty() ? t.notReconciled : t.reconciled) += amount;
    }
    t.balance = t.notReconciled - t.reconciled;
    return t;
}

QDate ReadShownDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    for (const QString& f : {AppState.gstrDateFormat, QStringLiteral("dd/MMM/yyyy"), QStringLiteral("d/M/yyyy"),
                             QStringLiteral("dd/MM/yyyy"), QStringLiteral("dd-MMM-yyyy"), QStringLiteral("d-M-yyyy"),
                             QStringLiteral("yyyy-MM-dd"), QStringLiteral("d/M/yy"), QStringLiteral("dd/MMM/yy")}) {
        QDate d = QLocale::c().toDate(t, f);
        if (d.isValid()) {
            if (f.endsWith(QLatin1String("/yy")) && d.year() < 1950)
                d = d.addYears(100);
            return d;
        }
    }
    return QDate();
}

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

int Save(sd::Db& db, const QVector<StatementRow>& rows, const QString& bankName)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Edit, QStringLiteral("Bank Reconciliation"), false, QDate()))
        return -1;
    int dated = 0;
    try {
        sd::Transaction tx(db);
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

std::optional<VoucherRef> VoucherOfLine(sd::Db& db, qint64 MainID)
{
    const auto r = db.first(QStringLiteral("SELECT TrType, Particulars FROM tblVoucher WHERE MainID = ?"), {MainID});
    if (!r)
        return std::nullopt;
    return VoucherRef{r->text(QStringLiteral("TrType")), r->text(QStringLiteral("Particulars"))};
}

}  // namespace books::bankrec
