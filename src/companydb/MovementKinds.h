#pragma once
// The voucher kinds as a stock movement names them (tblStockHistory.VchType, the voucher type's
// name as the save writes it: "Sales Return", never "SalesReturn"), in the lists the stock
// statements count by, and the classes the item month totals (tblItemMonthTotal) split the
// movements into. The statements' lists differ a little from one another (some count "Petty
// Sales" or "POS" among the sales, some the old "LocalPurchase" among the purchases): each list
// is a union of whole classes, so that every statement can be read from the totals.
// The totals' triggers were made from these classes by a schema step: a change to a class needs
// a new step that makes the triggers again and refills the totals.

#include <QString>
#include <QStringList>
#include <vector>

namespace companydb::kinds {

// Sales that move stock out (a counter's bills among them).
inline const QStringList kSales = {"POS Billing", "Sales", "Quotation", "Sales Cash", "Sales Credit", "Estimate",
                                   "Sales Advanced"};
inline const QStringList kPettySales = {"Petty Sales"};
inline const QStringList kPos = {"POS"};
// Purchases that take stock in.
inline const QStringList kPurchase = {"Purchase", "Local Purchase", "Purchase Cash", "Purchase Credit"};
// The local purchase's name without the blank, as older books wrote it.
inline const QStringList kLocalPurchaseUnspaced = {"LocalPurchase"};
// Returns and notes.
inline const QStringList kSalesReturn = {"Sales Return"};
inline const QStringList kPurchaseReturn = {"Purchase Return"};
inline const QStringList kReceiptNote = {"Receipt Note"};
inline const QStringList kDeliveryNote = {"Delivery Note"};
// Adjustments: each counts its in side and its out side apart.
inline const QStringList kAdjustments = {"Repacking", "PhysicalStock", "Stock Adjustment"};
// The opening stock's vouchers (valued at their recorded purchase values near the year start).
inline const QStringList kOpeningStock = {"OpeningStock", "OpeningStockLocal"};

// A class of the totals: its columns are <column>In and <column>Out (quantities in and out).
struct MovementClass {
    const char* column;
    const QStringList* kinds;
};
inline const std::vector<MovementClass>& movementClasses()
{
    static const std::vector<MovementClass> classes = {
        {"Sales", &kSales},
        {"PettySales", &kPettySales},
        {"Pos", &kPos},
        {"Purchase", &kPurchase},
        {"LocalPurchase", &kLocalPurchaseUnspaced},
        {"SalesReturn", &kSalesReturn},
        {"PurchaseReturn", &kPurchaseReturn},
        {"ReceiptNote", &kReceiptNote},
        {"DeliveryNote", &kDeliveryNote},
        {"Adjustment", &kAdjustments},
    };
    return classes;
}

// The names as an SQL list of quoted texts ("'Sales', 'Sales Cash'"); the names are the
// program's own, never a user's text.
inline QString sqlList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& n : names)
        quoted << u'\'' + QString(n).replace(u'\'', QStringLiteral("''")) + u'\'';
    return quoted.join(QStringLiteral(", "));
}

}  // namespace companydb::kinds
