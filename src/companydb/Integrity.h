#pragma once
// The integrity counts of tblDataIntegrity: per checking area, the stock movements of the area's
// kinds whose voucher is gone. The console switches the triggers that keep them on; the self
// diagnosis asks the same questions of the books.

#include "core/db/Db.h"

#include <QStringList>
#include <vector>

namespace companydb::integrity {

struct Area {
    QString name;         // tblDataIntegrity.Checkingarea
    QStringList kinds;    // tblStockHistory.VchType of the area (both spellings of the older names)
    QString voucherTable; // where the movements' vouchers are
    QString idColumn;
};

// The four areas in the order the console makes their triggers.
const std::vector<Area>& Areas();

// "'a', 'b'" for an IN list of constant kinds (the lists are the program's own texts).
QString KindList(const QStringList& kinds);

// Drops and makes the triggers of every area, then counts each area's orphan movements once;
// from then on every change to a movement or a voucher keeps the count, and each change to
// tblStockHistory copies it into BlnErrors.
void CreateIntegrityTriggers(sd::Db& db);
// Takes them away again (the counts stay as they were).
void DropIntegrityTriggers(sd::Db& db);
bool IntegrityTriggersActive(sd::Db& db);

}  // namespace companydb::integrity
