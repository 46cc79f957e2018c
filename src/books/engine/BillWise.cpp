/*
 * Allocates a voucher's amount over the open bills of its party and records the outcome. The
 * dialog's list comes from fillPendingBills and goes back, with typed amounts, to SaveupdateTrans,
 * which checks it first against the figures passed in and then, inside a transaction, against the
 * voucher and bills as locked and read again. A bill's row in tblAgeingSettlement has ten slots,
 * the first without a number and the others numbered 1 to 9, each with a voucher id, a voucher
 * type and an amount. Amounts pass through fig::amount and fig::value before they are compared, so
 * both sides carry the same rounding.
 */
#include "books/engine/BillWise.h"

#include "books/Accounts.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "platform/Messages.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace books::BillWise {

namespace {

QString pendingExpr() { return mdlAccounts::PendingSql(QStringLiteral("a")); }

// Half of the smallest amount the format can show, counted from the characters after its dot:
// "0.00" has two, which gives 0.005, and a format without a dot gives 0.5. OpenBillCount takes it
// as the least pending amount that still rounds to something.
double halfUnit()
{
    const qsizetype dot = AppState.gstrAmountFormat.indexOf(u'.');
    const int decimals = dot < 0 ? 0 : static_cast<int>(AppState.gstrAmountFormat.size() - dot - 1);
    return 0.5 / std::pow(10.0, decimals);
}

// Table and column names cannot be bound as parameters and are put into the SQL text itself, so
// SaveupdateTrans lets a name through to lockVoucher and to its UPDATE after this test. An empty
// name or one that begins with a digit fails.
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
    // The vector is a copy, so sorting it leaves the caller's order alone, which mergedList still
    // uses.
    std::sort(allocated.begin(), allocated.end(),
              [](const PendingBill* a, const PendingBill* b) { return a->AgeingID < b->AgeingID; });
    QVector<qint64> ids;
    for (const PendingBill* b : std::as_const(allocated))
        ids << b->AgeingID;
    // Parameters must follow the question marks from left to right: an id and a type for each of
    // the ten slots, then the bill ids in the WHERE clause. The first pair is put in here, so the
    // loop adds pairs from slot 1 on.
    sd::Params params{v.InvID, v.VchTypeID};
    QString own = QStringLiteral("0");
    for (int i = 0; i < 10; ++i) {
        const QString n = i == 0 ? QString() : QString::number(i);
        // A bill with 200 pending in which this voucher already holds 300 comes out with 500
        // available, so raising the allocation from 300 to 400 passes.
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
        // An allocation equal to what is available passes, which settles the bill in full.
        if (fig::value(b->Allocated) > now)
            return QStringLiteral("Another user settled the bill %1 meanwhile: %2 is pending on it now. Nothing was "
                                  "settled; please settle again.")
                .arg(bill, fig::amount(std::max(0.0, now)));
    }
    return {};
}

}  // namespace

// The database compares the unrounded pending amount with half a unit, which stands in for the
// rounding that fillPendingBills does in code: with two decimals 0.005 counts and 0.004 does not.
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
        // Rounded before the test, so a remainder too small to show, such as 0.004 with two
        // decimals, becomes 0 and the bill is left out, as is one settled beyond its amount.
        b.Pending = fig::value(fig::amount(r.num(QStringLiteral("Pending"))));
        if (b.Pending <= 0)
            continue;
        b.AgeingID = r.id(QStringLiteral("AgeingID"));
        b.VchType = r.text(QStringLiteral("VchType"));
        b.BillAmount = r.num(QStringLiteral("BIllAmount"));
        b.InvNo = r.text(QStringLiteral("InvNo"));
        // A bill without a date gets today's, but keeps the place the database gave it, so it need
        // not stand in date order.
        b.InvDate = r.isNull(QStringLiteral("InvDate")) ? QDate::currentDate() : r.date(QStringLiteral("InvDate"));
        out.push_back(b);
    }
    // Earlier allocations of the voucher: "id|amount/" entries; text after the last "/" is not one.
    const QString pass = IDPassString.trimmed();
    if (!pass.isEmpty()) {
        QStringList entries = pass.split(u'/');
        // "12|500/15|20/" splits into "12|500", "15|20" and an empty piece, which goes here. The
        // split of a text that is not empty has at least one piece, so there is one to remove.
        entries.removeLast();
        for (const QString& e : std::as_const(entries)) {
            const QStringList parts = e.split(u'|');
            const qint64 id = static_cast<qint64>(fig::value(parts.value(0)));
            // An entry whose bill is not in the list, because nothing is pending on it, has no
            // effect, and of two entries for one bill the later one stays. An entry without "|"
            // leaves Allocated empty, as value(1) gives an empty string for a missing part.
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
    // The braces fill BillSettlement by position, so the order here must follow the order of its
    // fields: SA goes to Amount and InvNo to VchNo.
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

namespace {

// The settling voucher as the unit finds it, its rows locked: its amount now, the bills its list
// names, and what it settles in each bill it holds a slot of.
struct VoucherNow {
    bool found = false;
    double amount = 0;
    QString list;
    // Bill id to the amount this voucher holds in that bill, over all its slots there.
    QHash<qint64, double> settles;
};

// Locks the voucher's rows, then reads without a lock which bills it settles; settledMeanwhile
// locks the bills being allocated afterwards. When no row is found, found stays false and the
// caller ends with NoVoucher.
VoucherNow lockVoucher(sd::Db& db, const SettlingVoucher& v)
{
    VoucherNow now;
    // An accounts voucher's rows in the order its save locks them.
    const QString order = v.TableName.compare(QLatin1String("tblNotes"), Qt::CaseInsensitive) == 0 ? QStringLiteral("ID")
                                                                                                   : v.KeyColumn;
    const QString sql =
        QStringLiteral("SELECT Amount, AgeingIDs FROM %1 WHERE %2 = ? ORDER BY %3").arg(v.TableName, v.KeyColumn, order) +
        db.rowLock();
    QVector<sd::Row> rows = db.rows(sql, {v.InvID});
    // A voucher saved again on another computer meanwhile has new rows; the server lets a locking
    // read that waited for that save skip the rows it removed without seeing those it wrote.
    if (rows.isEmpty() && db.isPostgres())
        rows = db.rows(sql, {v.InvID});
    if (rows.isEmpty())
        return now;
    now.found = true;
    // A voucher can have several rows, one per line, so lines of 300 and 200 make an amount of
    // 500.
    for (const sd::Row& r : std::as_const(rows))
        now.amount += r.num(QStringLiteral("Amount"));
    now.amount = fig::value(fig::amount(now.amount));
    // One row is enough, since SaveupdateTrans writes the same list to every row of the voucher.
    now.list = rows.first().text(QStringLiteral("AgeingIDs"));
    // The marks in own stand in the SELECT and those in where come later, so ownParams must be
    // bound before whereParams.
    QStringList own, where;
    sd::Params ownParams, whereParams;
    for (int i = 0; i < 10; ++i) {
        const QString n = i == 0 ? QString() : QString::number(i);
        own << QStringLiteral("CASE WHEN SInvID%1 = ? AND SBvchTypeID%1 = ? THEN COALESCE(SA%1, 0) ELSE 0 END").arg(n);
        where << QStringLiteral("(SInvID%1 = ? AND SBvchTypeID%1 = ?)").arg(n);
        ownParams << v.InvID << v.VchTypeID;
        whereParams << v.InvID << v.VchTypeID;
    }
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT AgeingID, %1 AS Own FROM tblAgeingSettlement WHERE %2")
                                        .arg(own.join(QStringLiteral(" + ")), where.join(QStringLiteral(" OR "))),
                                    ownParams + whereParams))
        if (r.num(QStringLiteral("Own")) != 0)
            now.settles.insert(r.id(QStringLiteral("AgeingID")), r.num(QStringLiteral("Own")));
    return now;
}

// The voucher's list of settled bills after this settlement: the bills it named before that it
// still settles, then those settled now, then any other it settles; each once.
QString mergedList(const VoucherNow& now, const QVector<const PendingBill*>& allocated)
{
    // With the list "12,15,18,", settlements held in 12 and 20, and 15 and 30 allocated now, the
    // result is "12,15,30,20,": 18 is dropped because the voucher no longer settles it.
    QVector<qint64> ids;
    // Text that is no number converts to 0 and is left out here.
    auto add = [&ids](qint64 id) {
        if (id > 0 && !ids.contains(id))
            ids << id;
    };
    QSet<qint64> settledNow;
    for (const PendingBill* b : allocated)
        settledNow.insert(b->AgeingID);
    for (const QString& part : now.list.split(u',', Qt::SkipEmptyParts)) {
        const qint64 id = part.trimmed().toLongLong();
        if (settledNow.contains(id) || now.settles.contains(id))
            add(id);
    }
    for (const PendingBill* b : allocated)
        add(b->AgeingID);
    // A QHash gives its keys in no fixed order; sorting makes the same settlements give the same
    // text.
    QVector<qint64> others = now.settles.keys().toVector();
    std::sort(others.begin(), others.end());
    for (const qint64 id : std::as_const(others))
        add(id);
    QString list;
    for (const qint64 id : std::as_const(ids))
        list += QString::number(id) + u',';
    return list;
}

// The reason follows a colon, so it begins in lower case and ends with its own full stop.
QString changedMeanwhile(const QString& why)
{
    return QStringLiteral("The voucher was changed on another computer after its settlement opened: %1 Nothing was "
                          "settled; please open the voucher again.")
        .arg(why);
}

}  // namespace

// The checks before the transaction use the caller's figures and need no lock. The later ones
// return before the commit, each with its own Result, after a message.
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
    // Points into bills, which the caller keeps unchanged for the length of the call.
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
        // The voucher's rows first, then its bills: the order in which a save of the voucher takes
        // them (its rows, then its settlements cleared bill by bill in AgeingID order). What the
        // dialog was opened with is checked against the voucher as it is now.
        const VoucherNow now = lockVoucher(db, v);
        if (!now.found) {
            stop(changedMeanwhile(QStringLiteral("it was deleted.")));
            return Result::NoVoucher;
        }
        // What the voucher holds in bills outside this allocation stays and uses up its amount;
        // what it holds in the allocated ones is replaced. A voucher of 1000 that settles 300 in
        // bill 12 and 200 in bill 15, with bill 15 allocated again, has 700 left.
        double elsewhere = 0;
        for (auto it = now.settles.cbegin(); it != now.settles.cend(); ++it)
            if (std::none_of(allocated.cbegin(), allocated.cend(), [&](const PendingBill* b) { return b->AgeingID == it.key(); }))
                elsewhere += it.value();
        const double left = fig::value(fig::amount(now.amount - elsewhere));
        if (total > left) {
            const QString settledElsewhere =
                elsewhere == 0 ? QString()
                               : QStringLiteral(", %1 of it settled against other bills").arg(fig::amount(elsewhere));
            stop(changedMeanwhile(QStringLiteral("it is now for %1%2, and %3 cannot be settled against it.")
                                      .arg(fig::amount(now.amount), settledElsewhere, fig::amount(total))));
            return Result::Changed;
        }
        if (const QString taken = settledMeanwhile(db, v, allocated); !taken.isEmpty()) {
            stop(taken);
            return Result::Settled;
        }
        // A DbError from one of these calls skips the commit, so the bills settled before it in
        // this loop are not kept either.
        for (const PendingBill* b : std::as_const(allocated))
            mdlAccounts::SettleBill(db, b->AgeingID, v.InvID, v.VchTypeID, fig::value(b->Allocated), v.VchNo, v.Date);
        list = mergedList(now, allocated);
        db.exec(QStringLiteral("UPDATE %1 SET AgeingIDs = ? WHERE %2 = ?").arg(v.TableName, v.KeyColumn), {list, v.InvID});
        tx.commit();
    } catch (const sd::DbError& e) {
        // A busy database or a clash over a unique value is told as information with the busy
        // message; other errors show the database's own message as a warning.
        if (e.isBusy())
            sd::MsgBox(sd::DbError::busyMessage(), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        else if (e.isUniqueViolation())
            sd::MsgBox(e.message() + QStringLiteral("\r\n") + sd::DbError::busyMessage(), sd::MsgButtons::Ok,
                       sd::MsgIcon::Information);
        else
            sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return Result::Failed;
    }
    // Reached after the commit, so the caller's list stays as it was on any other result.
    if (AgeingIDs)
        *AgeingIDs = list;
    return Result::Saved;
}

}  // namespace books::BillWise
