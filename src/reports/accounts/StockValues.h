#pragma once
// The stock figures of the final accounts: the value of the movements of valued items up to a
// date, at the batches' rates, at the items' valuation rates (this connection's, which the
// caller computes first with mdlStock::CalcStockValuationRates) or at their recorded purchase
// values. A movement is matched to its own batch row
// by its batch key (item and BatchUnique), so that a batch code held by several batch rows
// (one per MRP, say) values each movement once.

#include "core/db/Db.h"

#include <QDate>
#include <QVector>
#include <optional>
#include <vector>

namespace reports::accounts {

enum class Valuation {
    PurchaseValues,  // PvalueIN - PvalueOut as recorded
    BatchRate,       // (QtyIN - QtyOut) x the batch row's rate column
    ValuationRate,   // (QtyIN - QtyOut) x the item's valuation rate (books/ValuationRates.h)
};

enum class Movements {
    Before,           // VchDate before the date
    BeforeOrOpening,  // VchDate before the date, or an opening-stock voucher of any date
    UpTo,             // VchDate on or before the date
    OpeningOnly,      // the opening-stock vouchers alone
};

struct StockQuery {
    Valuation valuation = Valuation::ValuationRate;
    QString rateColumn = QStringLiteral("Prate");  // of tblStock, for BatchRate: Crate, Prate, SRate or MRP
    Movements movements = Movements::UpTo;
    QDate date;
    QVector<int> productTypes{0};
    bool showsRates = false;  // joins the valuation rates for a rate column beside other values
};

// The value; nothing when no movement counts.
std::optional<double> StockValue(sd::Db& db, const StockQuery& q);

struct CategoryValue {
    qint64 id = 0;
    QString name;
    double value = 0;
};
// The value per item category whose quantity is not 0, ordered by category.
std::vector<CategoryValue> StockValueByCategory(sd::Db& db, const StockQuery& q);

// The company's costing setting (INTCOSTINGID; 0 when empty).
int CostingId(sd::Db& db);
// For a list that shows each item's valuation rate beside its other rates (the Edit Window's
// items, the price updater): the rates this connection holds, or when it holds none those of the
// company's costing as on the working date, computed now (true). A list scrolled after a sale
// is not held up by a first-in-first-out valuation of every item.
bool CompanyValuationRates(sd::Db& db);
// The batch rate column of a costing setting: 5 Crate, 6 Prate, 7 SRate, 8 MRP, any other Prate.
QString BatchRateColumn(int costing);
// The closing stock on a day as the balance sheet values it under the costing setting: at the
// batches' rates with batch codes, else at the items' valuation rates, computed first for the day.
StockQuery ClosingStockQuery(sd::Db& db, int costing, const QDate& to);
// Whether the year starts no more than a day before `from` (the opening stock is then the
// recorded opening vouchers and the movements before it).
bool NearYearStart(const QDate& from);

// The movements' part of a stock query's SQL (FROM tblStockHistory h joined to the item i and,
// for batch rates, the batch row s, for valuation rates this connection's rates vr, and the
// category c when asked, then WHERE with the item types and movements), its values added to p;
// the value of one movement as SQL.
QString StockFrom(const StockQuery& q, sd::Params& p, bool withCategory = false);
QString StockValueExpr(const StockQuery& q);

}  // namespace reports::accounts
