#pragma once
// Stock posting and costing. Every window that moves goods posts each line through
// PostStockEntry inside its own save transaction; nothing here opens a transaction, and every
// failure throws (sd::DbError or books::BooksError) so the caller rolls the whole voucher back.
//
// Stock on hand of a batch is the sum of QtyIN - QtyOut of its tblStockHistory rows (same
// ItemID and BatchUnique); tblStock.Qty mirrors it through the stock triggers.

#include "books/BooksError.h"
#include "books/StockItemClass.h"
#include "books/VchTypeClass.h"

#include <QDate>
#include <functional>

namespace mdlStock {

enum StockMode { StockIn = 1, StockOut = 2, StockRemove = 5 };

// Posts one line (Mode 1 in, 2 out) or removes every movement, layer and serial row of the
// voucher (Mode 5, Line empty). Other modes post nothing.
//  blnKeepRows        true: keep this item's earlier movements of the voucher (callers that removed
//                     the voucher with Mode 5 first, or post a new voucher)
//  blnAutoBatch       a batch row created here gets a generated code from its batch number
//  blnSkipBatchCheck  do not ask when the batch key belongs to another item
//  blnUpdateRates     rewrite an existing batch's rates and dates, and the item's last rates on receipts
// Throws books::BatchDeclined when the user refuses a new code for a clashing batch.
void PostStockEntry(sd::Db& db, const QString& VchType, int Mode, qint64 RefID, const QString& AdnlRefID,
                    StockItemClass& Line, const QDate& VchDate, bool blnKeepRows, bool blnAutoBatch,
                    bool blnSkipBatchCheck, bool blnUpdateRates);
void PostStockEntry(const QString& VchType, int Mode, qint64 RefID, const QString& AdnlRefID, StockItemClass& Line,
                    const QDate& VchDate, bool blnKeepRows, bool blnAutoBatch, bool blnSkipBatchCheck,
                    bool blnUpdateRates);

// The batch code of a batch key: the text before the first "@".
QString GetBatchCode(const QString& Text);
// The batch key of a line as posting builds it (batch codes in use).
QString BuildBatchUnique(const QString& BatchCode, double MRP, bool BlnExpiry, const QString& ExpiryDate);
// A generated batch code: prefix + number + suffix of the company ("<YEARMONTH>", "<INVDATE>").
QString FormatBatchCode(const QString& Number, const QDate& InvDate);
// The next generated batch number: max(batchID) + 1 over batchID > 0.
qint64 NextBatchNumber(sd::Db& db);
// A date typed in a grid ("dd/MMM/yyyy", "dd-MMM-yyyy", "dd/MM/yyyy", ISO); invalid when it is none.
QDate ParseLineDate(const QString& text);

// Called after a receipt changed an item's last rates, so an open item picker can patch its row.
using PickerRatesHook = std::function<void(qint64 ItemID, double PRate, double SRate, double MRP)>;
void SetPickerRatesHook(PickerRatesHook hook);

// Costing.
// Runs FIFO consumption of the item's layers up to VchDate and returns its average cost rate
// (0 when nothing is in stock). SRate and MRP, when 0, get the rates of the first layer in stock.
double CalcFIFORate(sd::Db& db, qint64 ItemID, int Criterion, double QOH, const QDate& VchDate, double& SRate,
                    double& MRP);
// Sets tblItemMaster.TempRate of every item by the criterion (0 Prate, 1 FIFO Prate, 2 FIFO Crate,
// 3 SRate, 4 MRP); recalculates only when the date or criterion changed, DATACHANGED is "1", or
// blnForce. AsOnDate invalid: the working date. Returns true when it recalculated.
bool CalcStockValuationRates(sd::Db& db, int Criterion, const QDate& AsOnDate, bool blnForce);
// Proposes PRate (cost), SRate and MRP for the line's item and fills its RateList from the
// purchase lots; with blnUpdateAll refreshes every TempRate and returns the item's layer cost.
double GetItemCostRate(sd::Db& db, StockItemClass& Line, bool blnUpdateAll);
// Recreates the stock triggers and recomputes every batch's quantity.
void CreateStockTriggers(sd::Db& db);

int DaysInMonth(const QDate& d);
bool HasNoSymbols(const QString& Text);

}  // namespace mdlStock
