#pragma once
// A service receipt saved on the voucher save (voucher/VoucherSave.h): its rows, one per line
// with an amount, and its postings (the party, or cash, debited; service, service tax and cess
// credited) in one unit of work with its log row. A new receipt's id is its number, drawn under
// the table's numbering lock; the first one of a company takes the number the user gives.

#include "service/engine/ServiceReceipt.h"
#include "voucher/VoucherSave.h"

#include <functional>

namespace service {

// The ledgers a receipt posts to.
inline constexpr qint64 kCashLedger = 3, kServiceLedger = 13, kServiceTaxLedger = 14, kCessLedger = 15,
                        kGeneralCustomer = 100;

class ServiceSave : public voucher::VoucherSave {
public:
    ServiceSave(sd::Db& db, ServiceReceipt& r);
    Result cmdSave() { return run(); }
    // Runs after the receipt's first row is written (tests force a failure through it).
    std::function<void()> afterFirstRowHook;
    // The totals as saved, once saved.
    ReceiptTotals saved;

private:
    void keep() override;
    void restore() override;
    bool checks() override;
    bool editing() const override { return r_.EditMode; }
    void removeOld() override;
    void drawIds() override {}
    void writeRows() override;
    void logRow() override;
    Proof proof() const override;

    ServiceReceipt& r_;
    ServiceReceipt kept_;
    voucher::NumberRule rule_;
    qint64 salesRef_ = 0;  // an edited receipt keeps the sale it is attached to
};

// The delete of a stored receipt, for its window and the Edit Window: nothing while it is
// attached to a sale it was not opened from; else its right under "Service Receipt" with its
// date, the question, then its rows, postings and log row in one unit.
enum class DeleteResult { Deleted, Declined /* the user said No */, NotDone /* refused, or failed and told */ };
DeleteResult DeleteReceipt(sd::Db& db, const ServiceReceipt& r);
// What a sale's delete does with its receipt, inside the sale's unit: the receipt removed with its
// postings and a log row, or kept and no longer attached.
void RemoveWithSale(sd::Db& db, qint64 id);
void LetGoOfSale(sd::Db& db, qint64 id);

}  // namespace service
