#pragma once
// Re-posting a saved voucher: read back through its kind's own loader and saved again through the
// kind's save (voucher::VoucherSave), so that its rows, movements and postings are written as a
// user's save writes them, never by hand. A re-post joins the caller's unit of work when there is
// one; on its own it is a unit of its own. The repairs of the console call it.

#include "core/db/Db.h"

#include <functional>

namespace sales {
struct SalesBill;
}
namespace purchase {
struct PurchaseVoucher;
}

namespace maintenance {

enum class VoucherFamily {
    Sales,         // tblSales, by InvId
    Purchase,      // tblPurchase, by InvId
    Notes,         // tblNotes (receipts, payments, journals, notes), by VchId
    StockJournal,  // tblStockJournal (opening stock, adjustments, returns ...), by VchID
};

struct VoucherRef {
    VoucherFamily family = VoucherFamily::Sales;
    qint64 id = 0;
    QString name;  // how a failure names it ("Sales 12"); made from the voucher when empty
};

struct RepostOptions {
    // Sales: the lines' tax and cess % read again from the item master before the save.
    bool rereadTax = false;
    // The loaded voucher changed before it is saved again (a repair's own change).
    std::function<void(sales::SalesBill&)> adjustSale;
    std::function<void(purchase::PurchaseVoucher&)> adjustPurchase;
};

// Re-posts one voucher. Empty when it was saved again; otherwise why not (the voucher did not load,
// or its save refused or failed: the messages it gave). A failure inside a caller's unit has rolled
// that unit back; the caller must end it (RepostOrThrow does).
QString RepostVoucher(sd::Db& db, const VoucherRef& v, const RepostOptions& options = {});
// The same inside a caller's unit: a failure throws sd::DbError naming the voucher.
void RepostOrThrow(sd::Db& db, const VoucherRef& v, const RepostOptions& options = {});

// The progress of a run over many vouchers: done of total; false cancels what is not done yet.
using RepostProgress = std::function<bool(int done, int total)>;

struct RepostRun {
    int reposted = 0;
    QStringList failed;  // "Sales 12: why", one a voucher that failed (its unit rolled back)
    bool cancelled = false;
};

// Re-posts each voucher in a unit of its own; a failure is listed and the run goes on.
RepostRun RepostVouchers(sd::Db& db, const QVector<VoucherRef>& vouchers, const RepostOptions& options = {},
                         const RepostProgress& progress = nullptr);

// The voucher type id of a type name (a fixed kind's name, else the type's own row); 0 when unknown.
int VoucherTypeId(sd::Db& db, const QString& vchType);

}  // namespace maintenance
