// The rebuild of an item's rate layers: the unsold balance of each purchase layer recomputed from
// the item's issues over every date, by the stock valuation's own first-in-first-out pass.
#include "books/Stock.h"
#include "reports/engine/CellText.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/StatementKit.h"

namespace reports::statements {

ReportTable RebuildItemRates(sd::Db& db, qint64 itemId, int rateMode, double quantityOnHand)
{
    ReportTable t;
    t.kind = QStringLiteral("RebuildItemRates");
    t.setFormatString(QStringLiteral("SlNo     |<Date              |<VchType             |<Qty         |>Prate        |>Srate       "
                                     "|>MRP          |>Balance  "));
    t.setColumnCount(10);
    if (itemId == 0)
        return t;
    try {
        // Every layer and every issue whatever its date; a stock of 0 leaves the balances alone.
        mdlStock::LayerPass pass;
        pass.layerOrder = QStringLiteral("Vchdate, VchType, Prate, RefID, AutoID");
        pass.zeroStockWrites = false;
        pass.openingDate = QDate::currentDate();
        sd::Transaction tx(db);
        const QVector<mdlStock::ItemRateLayer> layers = mdlStock::RebalanceItemLayers(db, itemId, quantityOnHand, pass);
        tx.commit();
        for (const mdlStock::ItemRateLayer& l : layers) {
            const int row = t.addRow();
            const double balance = quantityOnHand == 0 ? l.balance : l.newBalance;
            const QStringList cells{QString::number(l.autoId), CellText(l.date), l.vchType, CellText(l.qty), CellText(l.prate),
                                    CellText(l.srate), CellText(l.mrp), CellText(balance), CellText(l.crate),
                                    CellText(rateMode < 2 ? l.prate : l.crate)};
            for (int c = 0; c < cells.size(); ++c)
                t.setText(row, c, cells[c]);
        }
    } catch (const std::exception& e) {
        Tell(e);
    }
    return t;
}

}  // namespace reports::statements
