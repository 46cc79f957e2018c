#pragma once
// Opening a physical stock count: a new count with its offered number and id, a saved count read
// back as stored, the F3 list and stepping to the next or previous count. Knows no widget.

#include "core/db/Db.h"
#include "stock/engine/PhysicalStockVoucher.h"
#include "voucher/BillNavigation.h"

#include <QVector>
#include <optional>

namespace physical {

struct CountEntry {
    qint64 id = 0;  // 0 for "<New>"
    QString text;
};

class CountLoad {
public:
    CountLoad(sd::Db& db, CountVoucher& v) : db_(db), v_(v) {}

    // A new count on the working date: the next id over every stock journal voucher and the type's
    // next number, both only offered (the save draws them).
    void newEntry();
    // Saved count VchID as stored; false when it is not there. The row of SelItemID's first line
    // comes back in selectedRow.
    bool open(qint64 VchID, qint64 SelItemID = 0);
    int selectedRow = 0;
    // Up: the next higher count of the type; down: the next lower one; nothing past either end
    // (the shared navigation of the voucher windows).
    std::optional<qint64> step(bool up) const;
    // "<New>" and the counts of the type, newest first.
    QVector<CountEntry> list() const;
    static const voucher::navigation::NavigationConfig& navigation();
    // The salesmen (Empid, EmpCode), by the type's staff list when it has one.

private:
    sd::Db& db_;
    CountVoucher& v_;
};

}  // namespace physical
