#pragma once
// Opening a stock voucher: a new entry with its offered number and id and the generic party, a
// saved voucher's header and lines read back, and deleting a voucher whole. The voucher list,
// number search and stepping are the shared navigation's (voucher::navigation, NavWindow::
// StockJournal). Knows no widget.

#include "stock/engine/StockJournalVoucher.h"
#include "voucher/BillNavigation.h"

#include <optional>

namespace stock {

class StockJournalLoad {
public:
    StockJournalLoad(sd::Db& db, StockJournalVoucher& v, const VchTypeClass& vch) : db_(db), v_(v), vch_(vch) {}

    // Clears the voucher to a new one: the working date (opening stock: the day before the year),
    // the type's next running number (by the type's name) and the next id; the party is left.
    void newEntry();
    // newEntry and the generic party of the kind (100 "<GEN CUSTOMER>" or 101 "<GEN SUPPLIER>").
    void newVoucher();
    // Reads saved voucher VchID into the voucher (cleared first); false when it is not there (or its
    // party ledger is missing). Lines whose item is gone are not shown. With SelItemID the row of
    // that item's first line comes back in selectedRow.
    bool open(qint64 VchID, qint64 SelItemID = 0);
    int selectedRow = 0;
    // Whether the reopened voucher is marked processed (the window warns).
    bool processed = false;

    // A return against a sales bill: the uncancelled bills whose number holds the typed text (taken
    // literally), as "type - number - party - amount", by type, sort number and number descending.
    QVector<voucher::navigation::BillEntry> salesBills(const QString& typed) const;
    // Copies sales bill InvID into the voucher: its party, figures and lines (sold quantities as
    // quantities in), the bill number as RefNo, the working date; nothing is computed again. False,
    // with one message, when the bill cannot be read whole; the voucher is then as it was.
    bool takeSalesBill(qint64 InvID);

    // Deletes the voucher shown (rows, stock, layers, serials, postings, extra accounts, the
    // settlements it made) with its user-log row, in one unit of work. False, with "Entry deletion
    // terminated abnormally" told, when it failed; nothing is removed then.
    static bool DeleteEntry(sd::Db& db, const VchTypeClass& vch, const StockJournalVoucher& v);

    // The voucher's settled bills as the Accounts tab lists them, and their tag.
    void settledBills();

private:
    void lines(qint64 VchID, qint64 SelItemID);
    sd::Db& db_;
    StockJournalVoucher& v_;
    const VchTypeClass& vch_;
};

}  // namespace stock
