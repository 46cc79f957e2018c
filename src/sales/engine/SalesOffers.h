#pragma once
// The shop's offers applied to a bill: free quantities, rate discounts, fixed prices and free
// items on lines of their own.

#include "sales/engine/SalesBill.h"

namespace sd {
class Db;
}

namespace sales {

class SalesOffers {
public:
    SalesOffers(sd::Db& db, SalesBill& bill, const VchTypeClass& vch) : db_(db), b_(bill), vch_(vch) {}
    // The Offers button: lines an earlier run added are removed, the lines as they are now kept
    // for a revert, then every line with an offer valid on the bill date gets it. Free quantity
    // is (Qty \ BUyQty) x OfferQty.
    void ApplyOffers();
    // The revert of applied offers: the lines as they were before.
    void RevertOffers();
    // The first line of the item whose batch code and MRP are these; 0 when none.
    static int checkItemRowPos(const ItemGrid& g, qint64 ItemID, const QString& BatchCode, double MRP);

private:
    void applyFreeItems(int source, const QString& offerItems, double buyQty, double offerQty, double rateDisc,
                        double fixedPrice);
    sd::Db& db_;
    SalesBill& b_;
    const VchTypeClass& vch_;
};

// The free quantity an offer gives on qty bought: whole multiples of the buy quantity, each
// worth the offer quantity.
double OfferFreeQty(double qty, double buyQty, double offerQty);

}  // namespace sales
