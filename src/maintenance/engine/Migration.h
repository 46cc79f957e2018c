#pragma once
// Bringing the masters the copied bills need into the paired company, checking both companies'
// masters for clashes, and the bill copies of a whole selection, each written as lines of a log.
// Each kind of master goes in one destination unit of work; a destination master that its own
// vouchers use is never deleted or replaced (its clash line is written and it stays).

#include "core/db/Db.h"
#include "maintenance/engine/BillCopy.h"

#include <QDate>
#include <functional>

namespace transform {

enum class BillKind { Sales, Purchase };

// Where the runs write their progress and clash lines, and whether the user asked to stop
// (looked at between bills).
struct RunLog {
    std::function<void(const QString&)> line;
    std::function<bool()> cancelled;
    void operator()(const QString& text) const
    {
        if (line)
            line(text);
    }
    bool stop() const { return cancelled && cancelled(); }
};

// The items of the chosen bills (none chosen: no item), then every category, agent, ledger above
// 100, salesman and price list. Returns false when a kind failed (told, its unit rolled back).
bool MigrateMasters(sd::Db& src, sd::Db& dest, BillKind kind, const QVector<qint64>& billIds, const RunLog& log);

// The masters of this company against the destination's: item codes and category names under
// another id, ledger aliases under another id and ledger ids under another alias.
void VerifyMasters(sd::Db& src, sd::Db& dest, const RunLog& log);

// The chosen bills copied one by one, each whole or not at all; stops between bills when asked.
// Returns the number of bills copied.
struct CopyRun {
    BillKind kind = BillKind::Sales;
    qint64 sourceType = 0;
    ItemClass items = ItemClass::All;
    PurchaseDiscounts discounts;  // purchases only
};
int MigrateBills(sd::Db& src, sd::Db& dest, const CopyRun& run, const QVector<qint64>& billIds, const RunLog& log);

// One bill of the selection lists: its id, the text shown and its amount, kept beside the text.
struct ListedBill {
    qint64 id = 0;
    QString text;
    double amount = 0;
};
// The bills of a voucher type between two days: sales (cancelled ones left out) by their sort
// number, purchases by id.
QVector<ListedBill> ListBills(sd::Db& db, BillKind kind, const QString& vchType, const QDate& from, const QDate& to);

// The selection toward a target value: three passes over the entries from the second (the first
// entry is never chosen), each stopping once the running total passes the target.
QVector<bool> SelectBills(const QVector<double>& amounts, double target);

}  // namespace transform
