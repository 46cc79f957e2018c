#pragma once
// The ledger statement's drawing shared by its forms: the plain statement and the one followed by
// the ledger's open cheques, which stops after the closing balance.

#include "core/reports/ReportTable.h"
#include "reports/engine/ReportQuery.h"

namespace reports::accounts {

inline constexpr qint64 kWhiteColor = 16777215;

struct DrawnLedger {
    QString alias;
    bool drawn = false;  // false: the ledger had no figures and left nothing
    qint64 closing = 0;  // debits less credits, in the journal's units
};

DrawnLedger DrawLedger(sd::Db& db, ReportTable& t, qint64 ledgerId, const QDate& from, const QDate& to, bool append,
                       const QString& combination, const RowsArrived& onRows, bool withCheques);

}  // namespace reports::accounts
