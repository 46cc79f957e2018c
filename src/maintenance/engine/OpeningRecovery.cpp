/*
 * Replaces this company's opening stock movements with openings worked out from another company's
 * stock history. RecoverOpeningStock reads the older rows, takes a backup, then deletes and posts
 * inside one transaction that is committed at the end. An error on the way comes back as text in
 * the result and not as an exception.
 */
#include "maintenance/engine/OpeningRecovery.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "maintenance/engine/RepairSupport.h"

#include <cmath>

namespace maintenance {

QString RecoveryWord()
{
    return mdlMain::AppSetting(QStringLiteral("CONSOLERECOVERYWORD"), false, QStringLiteral("LANTERNXB"));
}

OpeningRecovery RecoverOpeningStock(sd::Db& db, sd::Db& older)
{
    OpeningRecovery out;
    try {
        // The older rows are read before anything here changes: a company that cannot be read
        // leaves this one as it was.
        const QVector<sd::Row> rows = older.rows(QStringLiteral(
            "SELECT ItemID, QtyIN - QtyOut AS QOH, PvalueIN, SValueIn, MrpValueIn FROM tblStockHistory "
            "WHERE VchType = 'OPENINGSTOCK' ORDER BY StockHisId"));
        // Taken before the transaction opens and the DELETE runs, so it holds the openings about
        // to go.
        out.backup = BackupBeforeRepair(db);
        sd::Transaction tx(db);
        out.removed = db.exec(QStringLiteral("DELETE FROM tblStockHistory WHERE VchType = 'OPENINGSTOCK'"));
        LogRepair(db, 4, QStringLiteral("Command Window-Recover OP"),
                  QStringLiteral("Unauthorised opening stock deletion Using recover OP"));
        const QDate day = AppState.gdtFYStart.addDays(-1);
        for (const sd::Row& r : rows) {
            // Net quantity, which may be negative. Skipping those that round to 0.00 also keeps
            // the divisions below from dividing by zero.
            const double qoh = r.num(QStringLiteral("QOH"));
            // An opening that rounds to nothing at two decimals is none.
            if (std::round(qoh * 100) == 0)
                continue;
            StockItemClass line;
            line.ItemID = r.id(QStringLiteral("ItemID"));
            // The history holds values for the whole quantity, the entry wants rates: 10 units
            // with a PvalueIN of 500 give 50. The sign goes into the stock-in or stock-out mode.
            line.Qty = std::abs(qoh);
            line.SRate = r.num(QStringLiteral("SValueIn")) / line.Qty;
            line.MRP = r.num(QStringLiteral("MrpValueIn")) / line.Qty;
            line.PRate = line.CRate = r.num(QStringLiteral("PvalueIN")) / line.Qty;
            line.FreeQty = 0;
            const int mode = qoh > 0 ? mdlStock::StockIn : mdlStock::StockOut;
            if (qoh < 0)
                ++out.outward;
            mdlStock::PostStockEntry(db, QStringLiteral("OpeningStock"), mode, line.ItemID, QString(), line, day, true, true,
                                     false, true);
            ++out.posted;
        }
        tx.commit();
    } catch (const sd::DbError& e) {
        // The counts tell of work that was not kept, so the result is cleared; only the backup's
        // path is saved across that.
        const QString backup = out.backup;
        out = OpeningRecovery{};
        out.backup = backup;
        out.error = e.message();
    } catch (const std::exception& e) {
        const QString backup = out.backup;
        out = OpeningRecovery{};
        out.backup = backup;
        out.error = QString::fromUtf8(e.what());
    }
    return out;
}

}  // namespace maintenance
