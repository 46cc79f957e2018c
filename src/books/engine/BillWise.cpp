#include "books/engine/BillWise.h"

#include "books/Accounts.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "platform/Messages.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace books::BillWise {

namespace {

QString pendingExpr() { return mdlAccounts::PendingSql(QStringLiteral("a")); }

double halfUnit()
{
    const qsizetype dot = AppState.gstrAmountFormat.indexOf(u'.');
    const int decimals = dot < 0 ? 0 : static_cast<int>(AppState.gstrAmountFormat.size() - dot - 1);
    return 0.5 / std::pow(10.0, decimals);
}

bool isName(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

void stop(const QString& text) { sd::MsgBox(text, sd::MsgButtons::Ok, sd::MsgIcon::Critical); }

// The bills allocated to, locked in AgeingID order and read again: the first one that no longer
// has its allocation pending (another user settled it since the dialog read it, or it is gone),
// told; empty when every one still has it. What the voucher itself holds in a bill is pending
// for it, as its settlement takes that slot again.
QString settledMeanwhile(sd::Db& db, const SettlingVoucher& v, QVector<const PendingBill*> allocated)
{
    std::sort(allocated.begin(), allocated.end(),
              [](const PendingBill* a, const PendingBill* b) { return a->AgeingID < b->AgeingID; });
    QVector<qint64> ids;
    for (const PendingBill* b : std::as_const(allocated))
        ids << b->AgeingID;
    sd::Params params{v.InvID, v.VchTypeID};
    QString own = QStringLiteral("0");
    for (int i = 0; i < 10; ++i) {
        const QString n = i == 0 ? QString() : QString::number(i);
        own += QStringLiteral(" + CASE WHEN a.SInvID%1 = ? AND a.SBvchTypeID%1 = ? THEN COALESCE(a.SA%1, 0) ELSE 0 END").arg(n);
        if (i > 0)
            params << v.InvID << v.VchTypeID;
    }
    const QString marks = sd::idMarks(ids, params);
    QHash<qint64, double> available;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT a.AgeingID, ") + pendingExpr() + QStringLiteral(" + ") + own +
                                        QStringLiteral(" AS Available FROM tblAgeingSettlement a WHERE a.AgeingID IN (") +
                                        marks + QStringLiteral(") ORDER BY a.AgeingID") + db.rowLock(),
                                    params))
        available.insert(r.id(QStringLiteral("AgeingID")), fig::value(fig::amount(r.num(QStringLiteral("Available")))));
    for (const PendingBill* b : std::as_const(allocated)) {
        const QString bill = QStringLiteral("%1 %2").arg(b->VchType, b->InvNo);
        if (!available.contains(b->AgeingID))
            return QStringLiteral("The bill %1 is no longer there: another user removed it. Nothing was settled; please "
                                  "settle again.")
                .arg(bill);
        const double now = available.value(b->AgeingID);
        if (fig::value(b->Allocated) > now)
            return QStringLiteral("Another user settled the bill %1 meanwhile: %2 is pending on it now. Nothing was "
                                  "settled; please settle again.")
                .arg(bill, fig::amount(std::max(0.0, now)));
    }
    return {};
}

}  // namespace

int OpenBillCount(sd::Db& db, qint64 LedgerID)
{
    return db.scalar(QStringLiteral("SELECT COUNT(a.InvNo) FROM tblAgeingSettlement a INNER JOIN tblVchType t "
                                    "ON a.VchTypeID = t.VchTypeID WHERE a.LedgerID = ? AND ") +
                         pendingExpr() + QStringLiteral(" >= ?"),
                     {LedgerID, halfUnit()})
        .toInt();
}

QVector<PendingBill> fillPendingBills(sd::Db& db, qint64 LedgerID, const QString& IDPassString)
{
    QVector<PendingBill> out;
    const auto rows = db.rows(QStringLiteral("SELECT a.AgeingID, a.InvNo, a.InvDate, t.VchType, a.BIllAmount, ") + pendingExpr() +
                                  QStringLiteral(" AS Pending FROM tblAgeingSettlement a INNER JOIN tblVchType t "
                                                 "ON a.VchTypeID = t.VchTypeID WHERE a.LedgerID = ? ORDER BY a.InvDate, a.AgeingID"),
                              {LedgerID});
    for (const sd::Row& r : rows) {
        PendingBill b;
        b.Pending = fig::value(fig::amount(r.num(QStringLiteral("Pending"))));
        if (b.Pending <= 0)
            continue;
        b.AgeingID = r.id(QStringLiteral("AgeingID"));
        b.VchType = r.text(QStringLiteral("VchType"));
        b.BillAmount = r.num(QStringLiteral("BIllAmount"));
        b.InvNo = r.text(QStringLiteral("InvNo"));
        b.InvDate = r.isNull(QStringLiteral("InvDate")) ? QDate::currentDate() : r.date(QStringLiteral("InvDate"));
        out.push_back(b);
    }
    // Earlier allocations of the voucher: "id|amount/" entries; text after the last "/" is not one.
    const QString pass = IDPassString.trimmed();
    if (!pass.isEmpty()) {
        QStringList entries = pass.split(u'/');
        entries.removeLast();
        for (const QString& e : std::as_const(entries)) {
            const QStringList parts = e.split(u'|');
            const qint64 id = static_cast<qint64>(fig::value(parts.value(0)));
            for (PendingBill& b : out)
                if (b.AgeingID == id)
                    b.Allocated = parts.value(1).trimmed();
        }
    }
    return out;
}

QVector<BillSettlement> fillbilldetails(sd::Db& db, qint64 AgeingID)
{
    QVector<BillSettlement> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT t.VchType, w.SDate, w.InvNo, w.SA FROM vwBillWiseAgeing w "
                                                   "INNER JOIN tblVchType t ON w.SbVchtypeID = t.VchTypeID "
                                                   "WHERE w.AgeingID = ? AND w.SA <> 0 ORDER BY w.SDate"),
                                    {AgeingID}))
        out.push_back({r.date(QStringLiteral("SDate")), r.num(QStringLiteral("SA")), r.text(QStringLiteral("VchType")),
                       r.text(QStringLiteral("InvNo"))});
    return out;
}

double CalcTotal(const QVector<PendingBill>& bills)
{
    double t = 0;
    for (const PendingBill& b : bills)
        t += fig::value(b.Allocated);
    return fig::value(fig::amount(t));
}

Result SaveupdateTrans(sd::Db& db, const SettlingVoucher& v, const QVector<PendingBill>& bills, QString* AgeingIDs)
{
    const double total = CalcTotal(bills);
    if (total > fig::value(fig::amount(v.Amount))) {
        stop(QStringLiteral("Please settle a lower amount"));
        return Result::Refused;
    }
    if (total == 0) {
        stop(QStringLiteral("Please Enter a value"));
        return Result::Refused;
    }
    QVector<const PendingBill*> allocated;
    for (const PendingBill& b : bills) {
        const double amount = fig::value(b.Allocated);
        if (amount <= 0)
            continue;
        if (amount > b.Pending) {
            stop(QStringLiteral("Please enter a smaller value"));
            return Result::Refused;
        }
        allocated << &b;
    }
    if (!isName(v.TableName) || !isName(v.KeyColumn)) {
        stop(QStringLiteral("Settlement not successful"));
        return Result::Refused;
    }
    QString list;
    try {
        sd::Transaction tx(db);
        // The voucher's row first, then its bills: the order in which a save of the voucher takes
        // them (its rows, then its settlements cleared bill by bill in AgeingID order).
        if (db.rows(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(v.TableName, v.KeyColumn) + db.rowLock(), {v.InvID})
                .isEmpty()) {
            stop(QStringLiteral("Settlement not successful"));
            return Result::NoVoucher;
        }
        if (const QString taken = settledMeanwhile(db, v, allocated); !taken.isEmpty()) {
            stop(taken);
            return Result::Settled;
        }
        for (const PendingBill& b : bills) {
            const double amount = fig::value(b.Allocated);
            if (amount <= 0)
                continue;
            mdlAccounts::SettleBill(db, b.AgeingID, v.InvID, v.VchTypeID, amount, v.VchNo, v.Date);
            list += QString::number(b.AgeingID) + u',';
        }
        const int changed = db.exec(QStringLiteral("UPDATE %1 SET AgeingIDs = ? WHERE %2 = ?").arg(v.TableName, v.KeyColumn),
                                    {list, v.InvID});
        if (changed == 0) {
            stop(QStringLiteral("Settlement not successful"));
            return Result::NoVoucher;  // rolled back: no settlement without its voucher's list
        }
        tx.commit();
    } catch (const sd::DbError& e) {
        if (e.isBusy())
            sd::MsgBox(sd::DbError::busyMessage(), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        else if (e.isUniqueViolation())
            sd::MsgBox(e.message() + QStringLiteral("\r\n") + sd::DbError::busyMessage(), sd::MsgButtons::Ok,
                       sd::MsgIcon::Information);
        else
            sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return Result::Failed;
    }
    if (AgeingIDs)
        *AgeingIDs = list;
    return Result::Saved;
}

}  // namespace books::BillWise
