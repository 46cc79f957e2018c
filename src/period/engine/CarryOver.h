#pragma once
// What the new period takes over from the old one besides the masters: the ledgers' openings, the
// open bills, customers' points, the open job cards and the opening stock. Each reads the old
// company through the books, stock and report engines and writes the new one through the
// program's own routines, set statements or bulk copies. Those that read the old company open no
// unit of work (see SplitDB); the openings are written in one, the opening stock in another.

#include "books/VchTypeClass.h"
#include "core/db/Db.h"
#include "period/engine/MasterCopy.h"
#include "stock/engine/StockJournalVoucher.h"

#include <QDate>
#include <QHash>
#include <QVector>
#include <functional>

namespace period {

// Whether an account group's nature is one of the profit and loss account's.
bool IsIncomeOrExpense(const QString& nature);

// Every ledger but 0 with whether it belongs to the profit and loss account, by id.
QHash<qint64, bool> LedgersOfIncome(sd::Db& db);

// The debit balance (a credit negative) on `day` of every ledger of the balance sheet, from the
// books engine's ledger balances.
QHash<qint64, double> SheetBalances(sd::Db& db, const QDate& day);

// Sets every ledger's opening in the new company: those of `openings` (debit balances) as the
// ledger window writes an opening, on the day before the period, every other ledger at nothing.
void WriteOpenings(sd::Db& created, const QHash<qint64, double>& openings, const QDate& periodStart);

// The old company's bills with something pending, each with its pending amount as its amount and
// no settlement, so that the new period's receipts and payments settle them. Returns the bills.
int CarryOpenBills(sd::Db& created, const SourceCompany& source);

// Each customer's points as an opening row of the new period. Returns the customers.
int CarryCustomerPoints(sd::Db& created, const SourceCompany& source, const QDate& periodStart);

// The job cards that are not closed. Returns the cards carried.
int CarryOpenJobCards(sd::Db& created, const SourceCompany& source);

// One batch's closing in the old company.
struct BatchClosing {
    qint64 item = 0;
    QString batchUnique, batchCode, expiry, mfg;
    double qty = 0, value = 0, mrp = 0, srate = 0;
    bool expiryItem = false;
    QString itemCode, itemName;
    double rate() const { return qty != 0 ? value / qty : 0; }
};
// Every batch with stock (of the items the balance sheet values) on `day`, valued as the balance
// sheet values the closing stock, by item and batch key.
QVector<BatchClosing> ClosingStockByBatch(sd::Db& db, const QDate& day);

// The batches [first, last) on an opening-stock voucher dated day as the stock journal window holds
// one keyed by hand (v new): the general customer, cash, no tax, a line a batch at its valued rate.
void KeyOpeningStock(stock::StockJournalVoucher& v, sd::Db& db, VchTypeClass& vch, const QVector<BatchClosing>& batches,
                     qint64 first, qint64 last, const QDate& day);

// The batches' closing as opening-stock vouchers of the new company dated periodStart, of at most
// linesPerVoucher lines each: every row the stock journal's save writes for such a voucher (its
// header, lines, movements, cost layers and user-log row; ids and numbers in turn), each table
// written in bulk vouchersPerCopy vouchers at a time, the batches' quantities and the stock totals
// counted once at the end. One unit of work, for a new company nobody else uses yet. progress
// (lines done, total) returning false stops before the next slice; returns false then, with
// nothing of the opening stock kept.
bool WriteOpeningStock(sd::Db& created, const QVector<BatchClosing>& batches, const QDate& periodStart,
                       const std::function<bool(qint64, qint64)>& progress, int linesPerVoucher = 500,
                       int vouchersPerCopy = 50);

}  // namespace period
