#include "books/ValuationRates.h"

#include "books/Stock.h"
#include "companydb/steps/Steps.h"
#include "core/AppState.h"
#include "core/db/EmptyTable.h"
#include "core/Settings.h"
#include "platform/Messages.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>

namespace mdlStock {

namespace {

// Items whose purchase layers are read together by the first-in-first-out pass.
constexpr int kItemsAtOnce = 5000;

// This connection's rates, and what they were computed for: made by the program at the
// connection's first valuation, and again should a lost connection have taken them with it.
void ensureTables(sd::Db& db)
{
    db.execDdl(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS tmpValuationRate (ItemID {INT} NOT NULL PRIMARY KEY, Rate {FLOAT})"));
    db.execDdl(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS tmpValuationHeld (Criterion {INT}, AsOn {DATE}, BatchCodes {INT}, "
                              "MarkAt {INT}, MarkRunning {TEXT})"));
}

struct Mark {
    qint64 at = 0;
    QString running;
};

struct Held {
    int criterion = 0;
    QDate asOn;
    bool batchCodes = false;
    Mark mark;
};

Mark markNow(sd::Db& db)
{
    const auto r = db.first(companydb::steps::stockChangeMarkSql(db));
    return r ? Mark{r->value(0).toLongLong(), r->text(QStringLiteral("Running"))} : Mark{};
}

std::optional<Held> held(sd::Db& db)
{
    const auto r = db.first(QStringLiteral("SELECT Criterion, AsOn, BatchCodes, MarkAt, MarkRunning FROM tmpValuationHeld"));
    if (!r)
        return std::nullopt;
    return Held{r->integer(QStringLiteral("Criterion")), r->date(QStringLiteral("AsOn")), r->integer(QStringLiteral("BatchCodes")) != 0,
                {r->value(3).toLongLong(), r->text(QStringLiteral("MarkRunning"))}};
}

bool movedSince(sd::Db& db, const Mark& m)
{
    sd::Params p;
    const QString moved = companydb::steps::stockChangedSince(db, m.at, m.running, p);
    return db.scalar(QStringLiteral("SELECT CASE WHEN %1 THEN 1 ELSE 0 END").arg(moved), p).toInt() == 1;
}

void hold(sd::Db& db, int criterion, const QDate& asOn, bool batchCodes, const Mark& m)
{
    db.exec(QStringLiteral("DELETE FROM tmpValuationHeld"));
    db.exec(QStringLiteral("INSERT INTO tmpValuationHeld (Criterion, AsOn, BatchCodes, MarkAt, MarkRunning) VALUES (?, ?, ?, ?, ?)"),
            {criterion, asOn, batchCodes ? 1 : 0, m.at, m.running});
}

void clearRates(sd::Db& db)
{
    // Emptied whole on the server: a temporary table is never vacuumed, and deleted rows would pile up.
    db.exec(sd::emptyTableStatement(db, QStringLiteral("tmpValuationRate")));
}

// Items the computation gave no rate (or 0) take their purchase rate.
void restAtPurchaseRate(sd::Db& db)
{
    db.exec(QStringLiteral("INSERT INTO tmpValuationRate (ItemID, Rate) SELECT i.ItemID, i.Prate FROM tblItemMaster i "
                           "WHERE NOT EXISTS (SELECT 1 FROM tmpValuationRate r WHERE r.ItemID = i.ItemID)"));
}

// With batch codes: the stock-weighted purchase rate of the item's batches on hand, else the
// plain average of its batches' purchase rates, else (or where that is 0) the item's own.
void ratesOfBatches(sd::Db& db)
{
    db.exec(QStringLiteral("INSERT INTO tmpValuationRate (ItemID, Rate) SELECT i.ItemID, COALESCE(NULLIF(COALESCE(w.Rate, a.Rate), 0), "
                           "i.Prate) FROM tblItemMaster i LEFT JOIN (SELECT v.ItemID, COALESCE(SUM(v.QOH * v.Prate) / SUM(v.QOH), 0) "
                           "AS Rate FROM vwStockQty v GROUP BY v.ItemID HAVING SUM(v.QOH) <> 0) w ON w.ItemID = i.ItemID "
                           "LEFT JOIN (SELECT s.ItemID, AVG(s.pRate) AS Rate FROM tblStock s GROUP BY s.ItemID) a "
                           "ON a.ItemID = i.ItemID"));
}

// The rate of each item whose layers up to the date still hold stock once its issues up to the
// date consumed them first in, first out (mdlStock::FifoBalances, as an item's own pass
// computes them): the layers' rate weighted by what each still holds. Read a slice of items at
// a time; nothing is written to the layers.
QHash<qint64, double> firstInFirstOut(sd::Db& db, const QString& rateColumn, const QDate& date)
{
    QHash<qint64, double> onHand;  // the items that moved up to the date
    db.eachValues(QStringLiteral("SELECT ItemID, COALESCE(SUM(QtyIN - QtyOut), 0) FROM tblStockHistory WHERE VchDate <= ? "
                                 "GROUP BY ItemID"),
                  {date}, [&](const QSqlQuery& q) {
                      onHand.insert(q.value(0).toLongLong(), q.value(1).toDouble());
                      return true;
                  });
    QVector<qint64> items;
    db.eachValues(QStringLiteral("SELECT DISTINCT ItemID FROM tblItemRates WHERE Vchdate <= ? AND ItemID IS NOT NULL ORDER BY ItemID"),
                  {date}, [&](const QSqlQuery& q) {
                      items << q.value(0).toLongLong();
                      return true;
                  });
    struct Layers {
        QVector<double> qty, rate;
        QVector<bool> rated;
    };
    QHash<qint64, double> out;
    for (qsizetype from = 0; from < items.size(); from += kItemsAtOnce) {
        const qint64 first = items[from], last = items[std::min(items.size(), from + kItemsAtOnce) - 1];
        QHash<qint64, Layers> layers;
        db.eachValues(QStringLiteral("SELECT ItemID, Qty, %1 FROM tblItemRates WHERE Vchdate <= ? AND ItemID BETWEEN ? AND ? "
                                     "ORDER BY ItemID, Vchdate, VchType, RefID, AutoID")
                          .arg(rateColumn),
                      {date, first, last}, [&](const QSqlQuery& q) {
                          Layers& l = layers[q.value(0).toLongLong()];
                          l.qty << q.value(1).toDouble();
                          l.rate << q.value(2).toDouble();
                          l.rated << !q.value(2).isNull();
                          return true;
                      });
        QHash<qint64, QVector<double>> issues;
        db.eachValues(QStringLiteral("SELECT ItemID, QtyOut FROM tblStockHistory WHERE QtyOut > 0 AND VchDate <= ? AND ItemID "
                                     "BETWEEN ? AND ? ORDER BY ItemID, VchDate, VchType, PvalueOut, RefId"),
                      {date, first, last}, [&](const QSqlQuery& q) {
                          issues[q.value(0).toLongLong()] << q.value(1).toDouble();
                          return true;
                      });
        for (auto it = layers.cbegin(); it != layers.cend(); ++it) {
            const Layers& l = it.value();
            const auto stock = onHand.constFind(it.key());
            // An item that has not moved up to the date keeps its layers whole.
            const QVector<double> balances =
                stock == onHand.constEnd() ? l.qty : FifoBalances(l.qty, issues.value(it.key()), *stock);
            double value = 0, held = 0;
            bool rated = false;
            for (qsizetype i = 0; i < balances.size(); ++i) {
                held += balances[i];
                if (l.rated[i]) {
                    value += l.rate[i] * balances[i];
                    rated = true;
                }
            }
            if (held != 0 && rated && value / held != 0)
                out.insert(it.key(), value / held);
        }
    }
    return out;
}

void ratesFirstInFirstOut(sd::Db& db, const QString& rateColumn, const QDate& date)
{
    const QHash<qint64, double> rates = firstInFirstOut(db, rateColumn, date);
    QVector<qint64> ids = rates.keys();
    std::sort(ids.begin(), ids.end());
    db.insertRowsOf(QStringLiteral("tmpValuationRate"), {QStringLiteral("ItemID"), QStringLiteral("Rate")}, int(ids.size()),
                    [&](int k, sd::Params& row) { row << ids[k] << rates.value(ids[k]); });
    restAtPurchaseRate(db);
}

void fill(sd::Db& db, int criterion, const QDate& date)
{
    clearRates(db);
    if (AppState.gblnBatchCode) {
        ratesOfBatches(db);
        return;
    }
    switch (criterion) {
    case 0:
        db.exec(QStringLiteral("INSERT INTO tmpValuationRate (ItemID, Rate) SELECT ItemID, Prate FROM tblItemMaster"));
        break;
    case 1:
        ratesFirstInFirstOut(db, QStringLiteral("Prate"), date);
        break;
    case 2:
        ratesFirstInFirstOut(db, QStringLiteral("Crate"), date);
        break;
    case 3:
        db.exec(QStringLiteral("INSERT INTO tmpValuationRate (ItemID, Rate) SELECT ItemID, Srate FROM tblItemMaster"));
        break;
    case 4:
        db.exec(QStringLiteral("INSERT INTO tmpValuationRate (ItemID, Rate) SELECT ItemID, MRP FROM tblItemMaster"));
        break;
    default:
        break;  // a costing without rates of its own: every item at its purchase rate
    }
}

}  // namespace

QString ValuationRateJoin(const QString& item)
{
    return QStringLiteral(" LEFT JOIN tmpValuationRate vr ON vr.ItemID = %1.ItemID").arg(item);
}

QString ValuationRate(const QString& item)
{
    return QStringLiteral("(CASE WHEN vr.ItemID IS NULL THEN %1.Prate ELSE vr.Rate END)").arg(item);
}

bool CalcStockValuationRates(sd::Db& db, int Criterion, const QDate& AsOnDate, bool blnForce)
{
    const QDate date = AsOnDate.isValid() ? AsOnDate : AppState.gdtAppDate;
    const bool batchCodes = AppState.gblnBatchCode;
    auto dataChanged = [&] {
        // A company without the setting counts as changed.
        return mdlMain::AppSetting(db, QStringLiteral("DATACHANGED"), false, QStringLiteral("1")) == QLatin1String("1");
    };
    try {
        ensureTables(db);
        // A look first, outside a unit of work (which on SQLite takes the write lock): holding
        // the rates asked for is the usual case. With batch codes the rates follow the batches'
        // rates, which change without a movement: they are computed every time.
        if (!blnForce && !batchCodes) {
            const std::optional<Held> h = held(db);
            if (h && h->criterion == Criterion && h->asOn == date && !h->batchCodes && !movedSince(db, h->mark) && !dataChanged())
                return false;
        }
        sd::Transaction tx(db);
        // Where the stock stands before anything is read: a movement written while the rates are
        // computed makes the next call compute them again.
        const Mark now = markNow(db);
        if (!batchCodes && dataChanged())
            mdlMain::AppSetting(db, QStringLiteral("DATACHANGED"), true, QStringLiteral("0"));
        fill(db, Criterion, date);
        hold(db, Criterion, date, batchCodes, now);
        tx.commit();
        return true;
    } catch (const std::exception& e) {
        // The unit is rolled back: this connection keeps the rates it had, whole.
        const auto* dbError = dynamic_cast<const sd::DbError*>(&e);
        sd::ShowWarning(dbError ? dbError->message() : QString::fromUtf8(e.what()));
        try {
            ensureTables(db);  // a lost connection took them: the readers find none and use the purchase rates
        } catch (const std::exception&) {
        }
        return false;
    }
}

bool HoldsValuationRates(sd::Db& db)
{
    ensureTables(db);
    return held(db).has_value();
}

void ValuationRatesFromHeldLayers(sd::Db& db)
{
    ensureTables(db);
    const Mark now = markNow(db);
    clearRates(db);
    db.exec(QStringLiteral("INSERT INTO tmpValuationRate (ItemID, Rate) SELECT i.ItemID, COALESCE(NULLIF(l.Rate, 0), i.Prate) "
                           "FROM tblItemMaster i LEFT JOIN (SELECT ItemID, SUM(Crate * QtyBalance) / SUM(QtyBalance) AS Rate "
                           "FROM tblItemRates GROUP BY ItemID HAVING SUM(QtyBalance) <> 0) l ON l.ItemID = i.ItemID"));
    hold(db, 2, QDate(), AppState.gblnBatchCode, now);
}

}  // namespace mdlStock
