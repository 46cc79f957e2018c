#pragma once
// Stock posting and costing. Every window that moves goods posts each line through
// PostStockEntry inside its own save transaction; nothing here opens a transaction, and every
// failure throws (sd::DbError or books::BooksError) so the caller rolls the whole voucher back.
//
// Stock on hand of a batch is the sum of QtyIN - QtyOut of its tblStockHistory rows (same
// ItemID and BatchUnique); tblStock.Qty keeps it through the stock triggers, and checks read it there.

#include "books/BooksError.h"
#include "books/StockItemClass.h"
#include "books/VchTypeClass.h"

#include <QDate>
#include <QHash>
#include <QVector>
#include <functional>
#include <memory>

namespace mdlStock {

enum StockMode { StockIn = 1, StockOut = 2, StockRemove = 5 };

class KeptMovements;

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

// The stock on hand (tblStock.Qty) of the batch rows a voucher's lines post to, as read before
// anything of the lines is written.
QString BatchKey(qint64 ItemID, const QString& BatchUnique);
struct StockOnHand {
    QHash<QString, double> batches;  // by BatchKey
    QHash<qint64, double> items;     // all batch rows of the item
    double batch(qint64 ItemID, const QString& BatchUnique) const;
    double item(qint64 ItemID) const;
};
// Runs once the lines' batch rows are read (and, on the server, locked against other savers);
// throws to stop the voucher before anything of its lines is written.
using StockCheck = std::function<void(const StockOnHand&)>;

// Posts all lines of a voucher (Mode 1 in, 2 out) as PostStockEntry posts each, in a number of
// statements that does not grow with the lines: their batch rows read at once, in key order and
// locked on the server; the stock-changed mark set once; movements, cost layers and serial
// numbers written with one statement each. A line whose batch key belongs to another item, or
// that needs a batch row, is settled on its own as PostStockEntry does. Without blnKeepRows the
// voucher's earlier movements of the lines' items go first. Lines are cleared as PostStockEntry
// clears its line.
void PostStockEntries(sd::Db& db, const QString& VchType, int Mode, qint64 RefID, const QString& AdnlRefID,
                      QVector<StockItemClass>& Lines, const QDate& VchDate, bool blnKeepRows, bool blnAutoBatch,
                      bool blnSkipBatchCheck, bool blnUpdateRates, const StockCheck& check = {});
// PostStockEntries in two steps, for a voucher save that sends the batch rows' read in one
// message with what else it draws (its own id, say) and writes the movements once it knows them.
// ReadStockRows prepares the lines' batch keys and dates, reads their batch rows (locked on the
// server) and runs the check; WriteStockEntries then writes what PostStockEntries would, from
// that read and the same lines. Nothing is written by the read.
struct StockRowsRead {
    struct Data;
    std::shared_ptr<Data> d;
};
// What a voucher takes out of one batch of an item, or out of all its batches together.
struct StockNeed {
    qint64 ItemID = 0;
    bool AllBatches = false;
    QString BatchUnique;
    double Qty = 0;
};
// How the read holds the batch rows on the server. By default they are locked as they are read
// and stay locked to the commit. With atWrite they are read without a lock, so that other savers
// of the same items do not wait for this voucher's round trips and work; WriteStockEntries locks
// them (in key order, before any of its movements) in the message it goes with, and checks there
// that each need is still covered by the stock of its locked rows. A need not covered fails that
// message, and so the unit, with kStockShortState (companydb/steps/Steps.h): the voucher then saves
// again with the rows locked at the read. Nothing changes on SQLite, whose writer holds the whole
// database from the unit's start.
// With byMovements as well and no needs, no lock is taken ahead of the movements: they are written
// in key order and each locks its own batch row as its trigger moves it, so the rows are held only
// from the movements to the commit. For a unit that changes no batch row before its movements (a
// new voucher); WriteStockEntries locks ahead as before when it has rows to take out, rates to
// update or another item's batch code to resolve.
struct StockRowLocking {
    bool atWrite = false;
    bool byMovements = false;
    QVector<StockNeed> needs;
};
// An edited voucher whose old movements are kept (books/KeptMovements.h) passes them to both: the
// read checks the stock as their removal would leave it, and the write writes only the movements
// no old one repeats (with blnKeepRows, and none of its lines with serial numbers).
StockRowsRead ReadStockRows(sd::Db& db, QVector<StockItemClass>& Lines, const StockCheck& check = {},
                            const StockRowLocking& locking = {}, KeptMovements* kept = nullptr);
void WriteStockEntries(sd::Db& db, const StockRowsRead& Read, const QString& VchType, int Mode, qint64 RefID,
                       const QString& AdnlRefID, QVector<StockItemClass>& Lines, const QDate& VchDate, bool blnKeepRows,
                       bool blnAutoBatch, bool blnSkipBatchCheck, bool blnUpdateRates, KeptMovements* kept = nullptr);
// A line's movement row (the columns of KeptMovements::MovementColumns()) and, for a line received,
// its cost layer's row (LayerColumns()), as WriteStockEntries writes them: for a line whose batch
// code and key are settled, into (in) or out of its batch. Expiry is MovementExpiry's.
void AppendMovementRow(sd::Params& row, const StockItemClass& Line, const QString& VchType, qint64 RefID,
                       const QString& AdnlRefID, const QDate& VchDate, bool in, const QDate& expiry);
const QStringList& LayerColumns();
void AppendLayerRow(sd::Params& row, const StockItemClass& Line, const QString& VchType, qint64 RefID, const QDate& VchDate);
// The expiry date a movement keeps for a line's: a date that does not read as one is 31-12-2020.
QDate MovementExpiry(const QString& ExpiryDate);
// Mode 5 without the movements, for a voucher that keeps them (KeptMovements): its batch rows
// locked, its cost layers and serial numbers removed, stock marked changed.
void RemoveStockBesideMovements(sd::Db& db, const QString& VchType, qint64 RefID);
// On the server, locks the batch rows of these items and of the voucher's saved movements in the
// order PostStockEntries takes them: an edited voucher calls it before its movements are removed,
// so it never waits for a row while holding others out of order. Nothing on SQLite.
void LockBatchRows(sd::Db& db, const QString& VchType, qint64 RefID, const QVector<qint64>& ItemIDs);

// A quantity or rate to the five decimals the stock columns keep.
double Round5(double v);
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

// Sets the company setting DATACHANGED to "1" (stock changed since the last valuation); every
// posting does it.
void MarkStockChanged(sd::Db& db);

// Called after a receipt changed an item's last rates, so an open item picker can patch its row.
using PickerRatesHook = std::function<void(qint64 ItemID, double PRate, double SRate, double MRP)>;
void SetPickerRatesHook(PickerRatesHook hook);

// Costing.
// An item's purchase layer (tblItemRates) as the first-in-first-out pass read it.
struct ItemRateLayer {
    qint64 autoId = 0;
    QDate date;
    QString vchType;
    double qty = 0, prate = 0, crate = 0, srate = 0, mrp = 0;
    double balance = 0;     // the unsold quantity as it was read
    double newBalance = 0;  // as the pass left it
};
// How the pass reads and writes an item's layers.
struct LayerPass {
    QDate upTo;          // layers and issues dated to this day; invalid: every one
    QString layerOrder;  // the layers' ORDER BY, oldest first
    bool zeroStockWrites = true;  // a stock of 0 sets the balances like a shortage; false: writes nothing
    QDate openingDate;   // the date of the opening layer an item without layers gets
};
// Sets the unsold balance of each of the item's layers from its issues, first in first out (whole
// issues taken per layer; a stock below 0 carried by the last layer), within the caller's unit of
// work. An item without layers gets an opening layer of 0 at its master rates first. Returns the
// layers read.
QVector<ItemRateLayer> RebalanceItemLayers(sd::Db& db, qint64 ItemID, double QOH, const LayerPass& pass);
// The unsold balance of each layer (quantities oldest first) after the issues (in the order they
// went out) as that pass leaves them, for an item with QOH on hand: no stock leaves every layer
// 0 and the last one QOH.
QVector<double> FifoBalances(const QVector<double>& layerQty, const QVector<double>& issues, double QOH);
// Runs FIFO consumption of the item's layers up to VchDate and returns its average cost rate
// (0 when nothing is in stock). SRate and MRP, when 0, get the rates of the first layer in stock.
double CalcFIFORate(sd::Db& db, qint64 ItemID, int Criterion, double QOH, const QDate& VchDate, double& SRate,
                    double& MRP);
// Sets this connection's valuation rate of every item (books/ValuationRates.h) by the criterion
// (0 Prate, 1 FIFO Prate, 2 FIFO Crate, 3 SRate, 4 MRP; with batch codes the batches' stock-weighted
// purchase rate whatever the criterion) as on the date, in a unit of its own. Skips the work when
// this connection holds the rates of that criterion and date, no stock moved since they were
// computed, DATACHANGED is not "1" (which it clears) and blnForce is false. AsOnDate invalid: the
// working date. Returns true when it computed them; a failure is told in a warning and leaves
// the connection's rates as they were.
bool CalcStockValuationRates(sd::Db& db, int Criterion, const QDate& AsOnDate, bool blnForce);
// Proposes PRate (cost), SRate and MRP for the line's item and fills its RateList from the
// purchase lots; with blnUpdateAll sets this connection's valuation rates from every item's
// layers as they stand (ValuationRatesFromHeldLayers) and returns the item's layer cost.
double GetItemCostRate(sd::Db& db, StockItemClass& Line, bool blnUpdateAll);
// Recreates the stock triggers and recomputes every batch's quantity.
void CreateStockTriggers(sd::Db& db);

int DaysInMonth(const QDate& d);
bool HasNoSymbols(const QString& Text);

}  // namespace mdlStock
