#pragma once
// Reopening a saved purchase: its header, lines and receipt notes read into a cleared voucher,
// with the checks the window shows on the lines (a batch already sold elsewhere, later
// purchases of the same batch at other rates, an item no longer in the item master). Also the
// small lookups around reopening: the duplicate invoice number and an item's previous purchases.

#include "purchase/engine/PurchaseVoucher.h"

#include <optional>

namespace purchase {

struct ReceiptNoteEntry {
    qint64 id = 0;
    QString text;  // "number - d / m / yyyy"
};

struct PreviousPurchase {
    QString Supplier, InvoiceNo;
    QDate InvoiceDate;
    double PRate = 0, MRP = 0, Margin = 0, MarginPer = 0;
};

class PurchaseLoad {
public:
    PurchaseLoad(sd::Db& db, PurchaseVoucher& v, const VchTypeClass& vch) : db_(db), v_(v), vch_(vch) {}

    // Fills the voucher (cleared first) with purchase InvID of the type; false when there is no
    // such purchase of the type. Throws sd::DbError.
    bool LoadVoucher(qint64 InvID);

    // What the load found for the window to show.
    QVector<ReceiptNoteEntry> ReceiptNotes;
    // Lines whose item is no longer in the item master: kept as saved, named here.
    QStringList MissingItems;
    // Rows whose batch was bought again later at other rates (col 41 "1").
    QVector<int> LaterPurchaseRows;

    // True when the item's batch has a movement other than a purchase or opening stock.
    static bool BatchUsedElsewhere(sd::Db& db, qint64 ItemID, const QString& BatchCode);
    // The purchase of the type with this invoice number (other than exceptId), if there is one.
    static std::optional<qint64> SimilarNumber(sd::Db& db, const QString& VchType, const QString& InvNo,
                                               qint64 exceptId = 0);
    // The item's last 20 purchases, newest first.
    static QVector<PreviousPurchase> PreviousPurchases(sd::Db& db, qint64 ItemID);

private:
    void header(const sd::Row& p);
    QVector<sd::Row> readLines(qint64 InvID);
    void lines(const QVector<sd::Row>& rows);
    void receiptNotes();
    void batchChecks();

    sd::Db& db_;
    PurchaseVoucher& v_;
    const VchTypeClass& vch_;
};

}  // namespace purchase
