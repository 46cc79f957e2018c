#pragma once
// Bills of one sales type turned into bills of another type of the same company, and the chosen
// source bills deleted. Each bill goes through the sales engine as a bill saved by hand would
// (loaded, then saved as a new bill of the destination type with that type's next number: every
// check, question, stock movement and posting of a sale), and each delete through its voucher
// kind's own delete; every bill is one unit of work. A bill that is no longer there is skipped;
// the first bill refused or failing ends the run with the ones done before it kept.

#include "core/db/Db.h"
#include "maintenance/engine/Migration.h"

#include <QDate>
#include <QStringList>
#include <QVector>
#include <functional>

namespace transform {

// Where the bills of a source type go: the type of its mapping row (none: id 0, empty name), the
// number prefix by the destination box's text ("Sales" SALESPREFIX, "Petty Sales" PETTYSALESPREFIX,
// "Quotation" QUOTATIONPREFIX, "Estimate" ESTIMATEPREFIX), replaced by the type's own prefix
// whenever the type's row exists.
struct OwnTarget {
    qint64 typeId = 0;
    QString name;
    QString prefix;
};
OwnTarget OwnTargetOf(sd::Db& db, qint64 sourceType, const QString& destinationText);

// A bill of a list as the window shows it.
struct ListedId {
    qint64 id = 0;
    QString text;
};

// What a run did: the bills done, in order (the new bills' numbers for a save, the entries' texts
// for a delete), those skipped because they were gone, and the entry it stopped at (empty when it
// ran to the end).
struct OwnRunResult {
    QStringList done;
    int skipped = 0;
    QString stoppedAt;
    bool refused = false;  // the right was refused before any bill
};

// The listed sales bills of sourceType saved as new bills of t, first to last. The New right of
// the destination type is asked once before the run; onDone hears each bill saved (its index in
// bills and the new bill's number).
OwnRunResult ResaveBills(sd::Db& db, qint64 sourceType, const OwnTarget& t, const QVector<ListedId>& bills,
                         const std::function<void(int index, const QString& number)>& onDone = {});

// The listed bills of sourceType (a sales or purchase type) deleted, first to last: the delete
// right of the type is asked for billDate, then confirm (false ends the run before any bill).
// onDone hears each bill deleted.
OwnRunResult DeleteBills(sd::Db& db, BillKind kind, qint64 sourceType, const QDate& billDate,
                         const QVector<ListedId>& bills, const std::function<bool()>& confirm,
                         const std::function<void(int index)>& onDone = {});

// What the user is told when a run stopped at a bill: the bill and the ones done before it.
QString StoppedText(const OwnRunResult& r, bool deleting);

}  // namespace transform
