#pragma once
// The stock valuation rates: one rate per item for a costing and an as-on date, which
// mdlStock::CalcStockValuationRates (books/Stock.h) computes into a temporary table of the
// connection. Each connection (each computer, each report's worker) holds the rates it asked
// for and no other's: a reader joins them with ValuationRateJoin and reads ValuationRate, right
// after making sure they are those of its costing (CalcStockValuationRates, which skips the work
// when this connection holds them already and no stock moved since).

#include "core/db/Db.h"

#include <QString>

namespace mdlStock {

// " LEFT JOIN <this connection's rates> vr ON vr.ItemID = <item>.ItemID", for a query whose
// item master row has the alias `item`.
QString ValuationRateJoin(const QString& item = QStringLiteral("i"));
// The item's valuation rate in such a query: the one computed, else (an item the computation
// has not seen) its purchase rate.
QString ValuationRate(const QString& item = QStringLiteral("i"));

// Whether this connection holds valuation rates (of whatever costing and date).
bool HoldsValuationRates(sd::Db& db);

// Sets this connection's rates from every item's purchase layers as their unsold balances
// stand (the cost rate's average, no date; the purchase rate where that is 0 or none), in the
// caller's unit of work.
void ValuationRatesFromHeldLayers(sd::Db& db);

}  // namespace mdlStock
