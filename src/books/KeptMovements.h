#pragma once
// An edited voucher saved again mostly writes the movements it had: deleting them all and writing
// them again costs the stock triggers (batch quantities, item-month totals, the change stamp) twice
// over for rows that end as they were. Its saved movements are left in place instead; each new
// movement equal in every column to an old one takes that old one's place unwritten (equal lines
// match one to one, as a multiset), and only the old ones no new one matched are removed at the
// end. The batch quantities, totals and movements end as removing all and writing all leaves them.

#include "core/db/Db.h"

#include <QDate>
#include <QStringList>
#include <QVector>
#include <memory>

namespace mdlStock {

class KeptMovements {
public:
    // Removes what hangs on the voucher's movements (cost layers, serial numbers) and locks their
    // batch rows, as removing the voucher's stock does, and reads its movements with the unit's
    // next message; the movements stay.
    KeptMovements(sd::Db& db, const QString& VchType, qint64 RefID);

    // A batch's quantity on hand as read, less what the voucher's old movements moved in it: what
    // the batch would hold had they been removed before the read.
    double withoutOld(qint64 ItemID, const QString& BatchUnique, double qty);
    // The movements the writer would write (values in MovementColumns() order), given as the
    // indexes of those no old movement matches; the matched old ones are kept for them.
    QVector<int> unmatched(const QVector<sd::Params>& rows);
    // Removes the old movements no new one took (all of them when none was matched).
    void finish();

    // The columns a movement is written with, in order.
    static const QStringList& MovementColumns();

    // One value of a movement as the database keeps it.
    struct Cell {
        bool null = true;
        bool readable = true;  // false: read as something its column's kind cannot be
        qint64 n = 0;
        double r = 0;
        QString text;
        QDate date;
    };

private:
    struct Old {
        qint64 id = 0;
        bool matchable = false;  // every value readable, and nothing the writer leaves empty set
        bool taken = false;
        QVector<Cell> cells;
    };
    const QVector<sd::Row>& read();

    sd::Db& db_;
    std::shared_ptr<const QVector<sd::Row>> rows_;
    QVector<Old> old_;  // in id order; made by the first unmatched()
    bool indexed_ = false;
    bool finished_ = false;
};

}  // namespace mdlStock
