#pragma once
// The console's re-posting and accounts repairs: the sales and return postings written again
// with their fixed ledgers, vouchers posted again through their kinds' saves (all of them, the
// migrated ones, the sales whose movements disagree with their lines) and postings of cash and
// note vouchers that no longer exist taken out. Each is a unit of work (RepairSupport.h); each
// voucher posted again is a unit of its own.

#include "maintenance/engine/RepairSupport.h"
#include "maintenance/engine/Repost.h"

namespace maintenance {

QString FixSalesQuestion();         // "Are you sure to Fix Sales Accounting Entries"
QString FixReturnsQuestion();       // "Are you sure to Fix Purchase / Sales Returns "
QString FixLostSalesQuestion();     // "Do you want to Fix Disparities between sales and StockHistory "

// "Fix Sales": the postings of every uncancelled 'Sales' bill written again: the sales amount to
// ledger 1, its tax to 35 (VAT, tax on MRP) or 36 (CST), other expenses to 23, each from the
// party (a credit bill) or cash (3). A bill with tax whose tax type is none of those is left
// without postings and listed in failed.
RepairResult FixSalesPostings(sd::Db& db);

// "Fix Sales Return": return movements without their voucher taken out and the postings of
// every sales and purchase return written again with the fixed ledgers.
RepairResult FixReturnPostings(sd::Db& db);

// "Sales Discount": every uncancelled sale, every purchase and every cash or note voucher posted again.
RepairResult RepostEveryVoucher(sd::Db& db, const RepostProgress& progress = nullptr);

// "Update Migrated": the sales (WRate 'TRANSFER', tax % read again) and purchases (VatClass
// 'TRANSFER') brought in from the paired company posted again.
RepairResult RepostMigrated(sd::Db& db, const RepostProgress& progress = nullptr);

// The sales whose movements disagree with their lines (quantity and free quantity per item), as
// "type|id", by id; and "Fix Lost Sales from StockHistory", which posts them again.
QVector<VoucherRef> SalesDisagreeingWithStock(sd::Db& db);
RepairResult FixLostSales(sd::Db& db, const RepostProgress& progress = nullptr);

// "fix Voucher (recept credit note)": the credit-note kind named one way, the postings of
// receipts, payments and credit notes whose voucher is gone taken out; the vouchers that are
// left without postings are named in failed.
RepairResult FixNoteVouchers(sd::Db& db);

// "Cust Card Patch": bills from 2013 on posted to a ledger below 101 whose party name is a
// ledger's alias take that ledger and its customer card; bills whose ledger holds a card take
// it. Each bill is changed and posted again in a unit of its own, after a backup.
QString CustCardQuestion();  // "Are you sure you want to update all Customer Card Sales Invoices "
RepairResult CustCardPatch(sd::Db& db, const RepostProgress& progress = nullptr);

}  // namespace maintenance
