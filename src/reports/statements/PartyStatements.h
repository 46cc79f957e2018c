#pragma once
// The party statements of the report display (the outstanding statement, the column ageing in
// its three forms, the customer history), the cheque register of the stock history window and
// the rebuild of an item's rate layers, each computed without a window.

#include "reports/engine/ReportRegistry.h"

#include <QVector>
#include <optional>

namespace reports::statements {

// Report kinds.
inline constexpr char kOutstanding[] = "OUTSTANDING";
inline constexpr char kOutstandingBills[] = "OUTSTANDINGBILL";
inline constexpr char kOutstandingBillsOld[] = "FillOutstandingOld";
inline constexpr char kColumnAgeing[] = "FillColumnAgeing";
inline constexpr char kCustomerHistory[] = "Customer History";

// Request options, by name.
inline constexpr char kOptSalesSide[] = "BlnSales";     // outstanding: customers (default), else suppliers
inline constexpr char kOptArea[] = "AreaName";          // outstanding: "<ALL>" or empty for every area
inline constexpr char kOptAgeingBands[] = "AgeingBands";  // ageing: QVariantList of {"Value", "Ticked"} maps
inline constexpr char kOptAgeingForm[] = "AgeingForm";    // ageing: one of the forms below (default TORMA)
inline constexpr char kOptRouteName[] = "RouteName";      // ageing: shown in the caption

// The bill-wise outstanding's options, as the accounts report selector names them.
inline constexpr char kOptLedger[] = "LegerID";         // one party; 0 or none: every party of the side
inline constexpr char kOptSupplier[] = "Supplier";      // true: suppliers' bills, else customers'
inline constexpr char kOptSalesMan[] = "SalesManID";    // the postings of one salesman; 0 or none: any
inline constexpr char kOptCriteria[] = "Criteria";      // shown in the caption
inline constexpr char kOptPeriods[] = "Slabs";          // QStringList of age periods ("0-45", "180-More")
inline constexpr char kOptAmountLimit[] = "AmountLimit";  // above 0: the parties owing at least this
inline constexpr char kOptOldForm[] = "Old";            // the older form: bills per voucher and narration,
                                                        // rows without their party, nothing written

enum class AgeingForm { Torma, FiFo, Plain };
inline constexpr char kAgeingTorma[] = "FillColumnAgeingTORMA";
inline constexpr char kAgeingFiFo[] = "FillColumnAgeingFiFo";
inline constexpr char kAgeingPlain[] = "FillColumnAgeing";

// One entry of the age-band list: a boundary in days (the last two entries, "Rest" and
// "Credit", are no boundaries and are read for their place only).
struct AgeingBand {
    QString value;
    bool ticked = true;
};
// The sales report window's list: 45, 30, 15, 8, Rest and Credit, every entry ticked.
QVector<AgeingBand> StandardAgeingBands();

// Registers the kinds above (again, harmlessly).
void RegisterPartyStatements();

// Each customer's (or supplier's) bills as on `to` that their payments, oldest bill first, have
// not covered, party by party with a total; with kOptPeriods only the bills of those age periods,
// with kOptAmountLimit only the parties owing at least it. The bills older than `to` are left, each
// with its own balance, in the connection's temporary table tblOutStandingForReport.
ReportTable OutstandingBills(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});
// Each customer's (or supplier's) balance as on `to` with their last entry of each direction.
ReportTable Outstanding(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});
// The customers' balances to `to` spread over the age bands of their unpaid debits.
ReportTable FillColumnAgeingTORMA(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});
ReportTable FillColumnAgeingFiFo(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});
ReportTable FillColumnAgeing(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});
// Every document of the ledger (the request's first id) in the period; with detail its lines.
ReportTable FillCustomerHistory(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});

// The cheque register: the notes with a cheque number whose cheque date lies in the period.
struct ChequeFilter {
    QDate from, to;
    QString chequeNo;  // part of the number, anywhere in it; blank: every number
    QString vchType;   // a voucher type; empty: every type
    QString status;    // a cheque status; empty: every status
};
// Columns: the row's key (voucher id + "Key" + note id + "Key"), then VchNo, VchType,
// CreditLedger, DebitLedger, Vchdate, ChequeDate, amount, DrCr, ChequeNo, BankName,
// ChequeStatus, Notes.
ReportTable FillChequeRegister(sd::Db& db, const ChequeFilter& filter);
// The voucher id at the start of a register row's key.
qint64 ChequeRegisterVoucherId(const QString& key);

// The stock history window's listing of one item.
struct StockHistoryFilter {
    qint64 itemId = 0;
    QDate from, to;
    QString vchType;             // exactly this type; empty: every type
    QString batch;               // a batch key ("*" any text); empty or "<ALL>": every batch
    QString serialNo;            // as the box shows it; empty or "<ALL>": every serial number
    bool serialChosen = false;   // the serial number was chosen from the list (typed: no condition)
    bool batches = false;        // batches in use
    int serialMode = 0;          // above 0: serial numbers in use
};
struct StockHistory {
    // Columns "Sl No.", "VoucherType.", "Date", "Party", "VchNo", "Qty In", "Qty Out", "PRate", "SRate",
    // "MRP", the values in and out at the three rates, then the voucher id and its further id; row
    // data the row's key ("OpeningKey", or the movement id, "Key" and the row's number).
    ReportTable rows;
    double qtyIn = 0, qtyOut = 0;  // the opening counts in
};
// An opening row ("Opening(Calc)") of the movements before `from` when their quantity is not 0, then
// every movement of the period: by date and type (by type and date for a serial number), with the
// party and number of its voucher ("None" when the voucher or its ledger is not there). The rows are
// handed to onRows page by page as they are read (false from it stops the listing).
StockHistory FillStockHistory(sd::Db& db, const StockHistoryFilter& filter, const RowsArrived& onRows = {});
// The item of a batch code typed in place of a batch key (none when no batch has that code).
std::optional<qint64> ItemOfBatchCode(sd::Db& db, const QString& batchCode);

// Recomputes the unsold balance of every rate layer of the item from its issues, first in first
// out, in one unit of work (a failure is told and leaves every layer as it was). Returns the
// layers as the rebuild read them: AutoID, date, type, quantity, the rates and the balance it
// wrote (column 9 the purchase rate for a rate mode below 2, else the cost rate).
ReportTable RebuildItemRates(sd::Db& db, qint64 itemId, int rateMode, double quantityOnHand);

}  // namespace reports::statements
