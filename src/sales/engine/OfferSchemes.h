#pragma once
// The offer master: a named offer valid between two dates on chosen stock batches (the buy
// items), with a buy and an offer quantity, a rate discount, a fixed price and, optionally,
// other batches given free (the offer items). One tblOffers row per buy batch.

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

namespace sd {
class Db;
}

namespace sales::offers {

struct OfferScheme {
    qint64 OfferID = 0;
    QString OfferName;
    QDate StartDate, EndDate;
    double BuyQty = 0, OfferQty = 0, RateDiscountPer = 0, FixedPrice = 0;
};

// One stock batch as the offer window lists it.
struct StockBatch {
    qint64 ItemID = 0;
    QString ItemName, ItemCode, BatchCode, Manufacturer, Category;
    double QOH = 0, CRate = 0, SRate = 0, PRate = 0, MRP = 0;
    bool Checked = false;
};

// Batches in stock whose item name, code, batch code, manufacturer or category holds the text.
QVector<StockBatch> SearchBatches(sd::Db& db, const QString& text);
// A saved offer with its buy batches and its free batches (all checked); none when it is gone.
std::optional<OfferScheme> Load(sd::Db& db, qint64 OfferID, QVector<StockBatch>& buy, QVector<StockBatch>& get);
// "||" + item id + "//" + batch code + "//" + MRP for every checked free batch.
QString OfferItemsText(const QVector<StockBatch>& get);
// Saves the offer (its checked buy batches) in one unit of work with its user-log row, after
// the "Offers" right for a new or an edited offer. A new offer takes the next id. False when the
// right is refused or nothing is offered ("Please enter a offer"); a database failure throws and
// leaves the offer as it was.
bool Save(sd::Db& db, OfferScheme& scheme, const QVector<StockBatch>& buy, const QVector<StockBatch>& get, bool edit);

}  // namespace sales::offers
