/*
 * Works out what an item costs from its rate layers in tblItemRates and from past receipts. The
 * QtyBalance column is the state the steps share: RebalanceItemLayers sets it from the stock on
 * hand, with FifoBalances doing the arithmetic, and layerAverage weights the rates by it, so an
 * average has to be read after the balances are written. CalcFIFORate runs these steps for one
 * item up to a date. GetItemCostRate instead walks the receipts from the newest back to fill the
 * line's rates and rate list, and reads the layer average only on request.
 */
#include "books/Stock.h"
#include "books/ValuationRates.h"

#include "companydb/steps/Steps.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/db/Connections.h"

#include <QDateTime>
#include <cmath>

namespace mdlStock {

namespace {

// The layer average of the item's layers still in stock: {rate, quantity}.
std::pair<double, double> layerAverage(sd::Db& db, qint64 ItemID, const QString& rateColumn)
{
    // HAVING leaves no row when the balances sum to zero or the item has no layer, and that
    // becomes {0, 0} below. Layers of 10 at rate 5 and 30 at rate 7 give (50 + 210) / 40 = 6.5.
    const auto r = db.first(QStringLiteral("SELECT SUM(%1 * QtyBalance) / SUM(QtyBalance) AS AverageRate, SUM(QtyBalance) AS Qty "
                                           "FROM tblItemRates WHERE ItemID = ? HAVING SUM(QtyBalance) <> 0")
                                .arg(rateColumn),
                            {ItemID});
    if (!r)
        return {0, 0};
    return {r->num("AverageRate"), r->num("Qty")};
}

bool tablesExist(sd::Db& db, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (!db.tableExists(QString::fromLatin1(n)))
            return false;
    return true;
}

}  // namespace

QVector<ItemRateLayer> RebalanceItemLayers(sd::Db& db, qint64 ItemID, double QOH, const LayerPass& pass)
{
    const QString dateCond = pass.upTo.isValid() ? QStringLiteral("AND Vchdate <= ? ") : QString();
    // The layer query and the issue query below both bind this list, so each must take the item
    // first and then, if there is a limit, the date.
    sd::Params params{ItemID};
    if (pass.upTo.isValid())
        params << pass.upTo;
    const QString layerSql = QStringLiteral("SELECT AutoID, Vchdate, VchType, Qty, QtyBalance, Prate, Crate, SRate, MRP "
                                            "FROM tblItemRates WHERE ItemID = ? %1ORDER BY %2")
                                 .arg(dateCond, pass.layerOrder);
    QVector<sd::Row> rows = db.rows(layerSql, params);
    // An item without a layer in range gets an 'Opening' layer of zero quantity with the item
    // master's rates, so that there is a row to carry a balance. The new row must pass the date
    // limit, so openingDate may not lie after upTo. An item missing from the master inserts
    // nothing, and the count of tries ends the loop.
    for (int tries = 0; rows.isEmpty() && tries < 3; ++tries) {
        db.exec(QStringLiteral("INSERT INTO tblItemRates (ItemID, Vchdate, VchType, RefID, Qty, QtyUsed, QtyBalance, Prate, "
                               "Crate, SRate, MRP, AvarageRate) SELECT ItemID, ?, 'Opening', 0, 0, 0, 0, Prate, Prate, Srate, "
                               "MRP, 0 FROM tblItemMaster WHERE ItemID = ?"),
                {pass.openingDate, ItemID});
        rows = db.rows(layerSql, params);
    }
    QVector<ItemRateLayer> layers;
    // The stored balance goes in twice: newBalance is replaced below, while balance keeps what the
    // table held before this pass.
    for (const sd::Row& r : rows)
        layers.push_back({r.id("AutoID"), r.date("Vchdate"), r.text("VchType"), r.num("Qty"), r.num("Prate"), r.num("Crate"),
                          r.num("SRate"), r.num("MRP"), r.num("QtyBalance"), r.num("QtyBalance")});
    // On this exit nothing is written to the balances, and newBalance still equals the stored one.
    if (layers.isEmpty() || (QOH == 0 && !pass.zeroStockWrites))
        return layers;

    const QString setBalance = QStringLiteral("UPDATE tblItemRates SET QtyBalance = ? WHERE AutoID = ?");
    QVector<double> quantities;
    for (const ItemRateLayer& l : std::as_const(layers))
        quantities << l.qty;
    // Without positive stock the whole quantity sits on the last layer read: -3 over three layers
    // gives 0, 0, -3. The clearing covers all layers of the item, also those after upTo, and must
    // come before the last one is set.
    if (QOH <= 0) {
        db.exec(QStringLiteral("UPDATE tblItemRates SET QtyBalance = 0 WHERE ItemID = ?"), {ItemID});
        db.exec(setBalance, {QOH, layers.last().autoId});
        const QVector<double> balances = FifoBalances(quantities, {}, QOH);
        for (int i = 0; i < layers.size(); ++i)
            layers[i].newBalance = balances[i];
        return layers;
    }
    QVector<double> issues;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT QtyOut FROM tblStockHistory WHERE QtyOut > 0 AND ItemID = ? "
                                                   "%1ORDER BY VchDate, VchType, PvalueOut, RefId")
                                        .arg(pass.upTo.isValid() ? QStringLiteral("AND VchDate <= ? ") : QString()),
                                    params))
        issues.push_back(r.num("QtyOut"));
    const QVector<double> balances = FifoBalances(quantities, issues, QOH);
    for (int i = 0; i < layers.size(); ++i) {
        db.exec(setBalance, {balances[i], layers[i].autoId});
        layers[i].newBalance = balances[i];
    }
    return layers;
}

// Pure arithmetic, one balance per layer in the order given. A QOH above zero does not enter the
// result, which then comes from layers and issues alone. Layers 10, 5, 8 with issues 4, 9, 3: the
// first takes 13 and carries 3, the second reaches 6 and carries 1, the third keeps 7.
QVector<double> FifoBalances(const QVector<double>& layerQty, const QVector<double>& issues, double QOH)
{
    QVector<double> balances(layerQty.size(), 0.0);
    if (balances.isEmpty())
        return balances;
    if (QOH <= 0) {
        balances.last() = QOH;
        return balances;
    }
    // Oldest layer first: whole issues are taken until the layer is used up; the excess of the
    // last issue taken carries to the next layer (and shows as a negative balance on the last).
    int next = 0;
    double carry = 0;
    for (int i = 0; i < layerQty.size(); ++i) {
        double consumed = carry;
        carry = 0;
        // The strict comparison leaves the next issue for the next layer when this one is used up
        // exactly. A layer of zero quantity takes no issue and just passes the carry on.
        while (consumed < layerQty[i] && next < issues.size())
            consumed += issues[next++];
        double balance = 0;
        if (consumed <= layerQty[i])
            balance = layerQty[i] - consumed;
        else
            carry = consumed - layerQty[i];
        if (i == layerQty.size() - 1 && carry > 0)
            balance = -carry;
        balances[i] = balance;
    }
    return balances;
}

double CalcFIFORate(sd::Db& db, qint64 ItemID, int Criterion, double QOH, const QDate& VchDate, double& SRate, double& MRP)
{
    Q_UNUSED(Criterion);  // the result is the cost-rate average whatever the criterion
    if (ItemID == 0)
        return 0;
    // The opening layer is dated on the limit day itself, so the second read finds it. AutoID at
    // the end of the order settles ties, which keeps the split the same from run to run.
    const QVector<ItemRateLayer> layers =
        RebalanceItemLayers(db, ItemID, QOH, {VchDate, QStringLiteral("Vchdate, VchType, RefID, AutoID"), true, VchDate});
    if (layers.isEmpty())
        return 0;
    // Values the caller already has are kept; only zeros are filled. The two may come from
    // different layers when the first one with a balance lacks one of them.
    for (const ItemRateLayer& l : layers)
        if ((SRate == 0 || MRP == 0) && l.balance > 0) {
            if (SRate == 0)
                SRate = l.srate;
            if (MRP == 0)
                MRP = l.mrp;
        }
    const auto [rate, qty] = layerAverage(db, ItemID, QStringLiteral("Crate"));
    return qty > 0 ? rate : 0;
}

double GetItemCostRate(sd::Db& db, StockItemClass& Line, bool blnUpdateAll)
{
    Line.RateList = QStringList();
    // Filled to 101 blank entries because the lots are stored by index below.
    for (int i = 0; i <= 100; ++i)
        Line.RateList << QString();
    // The cost stays a QVariant so that a null cost can be told from a cost of 0.
    struct Lot {
        double qty;
        QVariant cost;
        double prate, srate, mrp;
    };
    auto lotOf = [](const sd::Row& r) {
        return Lot{r.num("PQty"), r.value("CostRate"), r.num("Prate"), r.num("Srate"), r.num("MRP")};
    };
    auto take = [&](const Lot& lot) {
        // PRate receives the lot's cost rate, not its purchase rate; with a null cost the line
        // keeps the PRate it came with.
        if (!lot.cost.isNull())
            Line.PRate = lot.cost.toDouble();
        Line.SRate = lot.srate;
        Line.MRP = lot.mrp;
    };
    const bool havePurchases = tablesExist(db, {"tblPurchase", "tblPurchaseItem"});

    if (Line.Qty > 0) {
        QVector<Lot> lots;
        if (havePurchases)
            for (const sd::Row& r : db.rows(QStringLiteral("SELECT SUM(pi.Qty) AS PQty, pi.CostRate, pi.Prate, pi.Srate, pi.MRP, "
                                                           "p.InvDate, p.InvID FROM tblPurchaseItem pi INNER JOIN tblPurchase p "
                                                           "ON pi.InvID = p.InvID WHERE pi.ItemID = ? GROUP BY pi.Prate, "
                                                           "pi.Srate, pi.MRP, p.InvDate, p.InvID, pi.CostRate "
                                                           "ORDER BY p.InvDate DESC, p.InvID DESC"),
                                            {Line.ItemID}))
                lots.push_back(lotOf(r));
        // Receipt notes count only when no purchase was found, and the item master only when
        // neither gave a lot.
        if (lots.isEmpty() && tablesExist(db, {"tblStockJournal", "tblStockJournalDetail"}))
            for (const sd::Row& r : db.rows(QStringLiteral("SELECT SUM(d.QtyIN + d.QtyOut) AS PQty, d.Prate AS CostRate, d.Prate, "
                                                           "d.SRate AS Srate, d.MRP, j.VchDate, j.VchID FROM tblStockJournalDetail d "
                                                           "INNER JOIN tblStockJournal j ON d.VchID = j.VchID WHERE "
                                                           "j.VchType = 'Receipt Note' AND d.ItemID = ? GROUP BY d.Prate, d.SRate, "
                                                           "d.MRP, j.VchDate, j.VchID ORDER BY j.VchDate DESC, j.VchID DESC"),
                                            {Line.ItemID}))
                lots.push_back(lotOf(r));
        if (lots.isEmpty())
            if (auto r = db.first(QStringLiteral("SELECT 0 AS PQty, Prate AS CostRate, Prate, Srate, MRP FROM tblItemMaster "
                                                 "WHERE ItemID = ?"),
                                  {Line.ItemID}))
                lots.push_back(lotOf(*r));
        double rest = Line.Qty;
        int n = 0;
        for (const Lot& lot : lots) {
            if (n > 100)
                break;  // the list holds 101 lines
            // The newest lots are taken to be the ones still held. For a quantity of 12 and lots
            // of 5, 4 and 10 the list shows 5, 4 and 3, and the line gets the third lot's rates.
            const double q = std::min(rest, lot.qty);
            Line.RateList[n++] = QStringLiteral("%1\t%2\t%3\t%4\t%5")
                                     .arg(mdlMain::NumberText(q),
                                          mdlMain::NumberText(lot.cost.isNull() ? lot.prate : lot.cost.toDouble()),
                                          mdlMain::NumberText(lot.prate), mdlMain::NumberText(lot.srate),
                                          mdlMain::NumberText(lot.mrp));
            if (rest <= lot.qty) {
                take(lot);
                break;
            }
            rest -= lot.qty;
        }
    } else {
        std::optional<sd::Row> r;
        if (havePurchases)
            r = db.first(QStringLiteral("SELECT pi.Prate, pi.Srate, pi.MRP, pi.CostRate, 0 AS PQty FROM tblPurchaseItem pi "
                                        "INNER JOIN tblPurchase p ON pi.InvID = p.InvID WHERE pi.ItemID = ? "
                                        "ORDER BY p.InvDate DESC LIMIT 1"),
                         {Line.ItemID});
        if (!r)
            r = db.first(QStringLiteral("SELECT Prate, Srate, MRP, Prate AS CostRate, 0 AS PQty FROM tblItemMaster WHERE ItemID = ?"),
                         {Line.ItemID});
        if (r)
            take(lotOf(*r));
    }

    // Without the update the rates and list are filled but CRate is left alone, so this 0 is not a
    // cost.
    if (!blnUpdateAll)
        return 0;
    sd::Transaction tx(db);
    ValuationRatesFromHeldLayers(db);
    // Read after the valuation pass and before the commit, so the average sees what that pass
    // left.
    const auto [rate, qty] = layerAverage(db, Line.ItemID, QStringLiteral("Crate"));
    tx.commit();
    // A negative total still yields a rate here, unlike in CalcFIFORate: -3 at rate 5 is -15 / -3
    // = 5.
    Line.CRate = qty != 0 ? rate : 0;
    return Line.CRate;
}

void CreateStockTriggers(sd::Db& db)
{
    companydb::steps::createStockTriggers(db);
}

int DaysInMonth(const QDate& d)
{
    if (!d.isValid())
        return 0;
    // The same day number one month later; a day the next month lacks runs over into the month after.
    const QDate first = QDate(d.year(), d.month(), 1).addMonths(1);
    // The day number cancels out, so the result is the length of d's own month: 31 January 2023
    // leads to 3 March, 31 days later.
    const QDate later = first.addDays(d.day() - 1);
    return static_cast<int>(d.daysTo(later));
}

bool HasNoSymbols(const QString& Text)
{
    // Only these characters are refused; an empty text passes, and so do others such as "+" or
    // "_".
    for (QChar c : QStringLiteral("~@#$%^&*()-=/"))
        if (Text.contains(c))
            return false;
    return true;
}

}  // namespace mdlStock
