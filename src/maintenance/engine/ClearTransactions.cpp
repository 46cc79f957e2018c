#include "maintenance/engine/ClearTransactions.h"

#include "core/AppState.h"
#include "core/db/EmptyTable.h"

namespace maintenance {

namespace {

// One statement of a variant: the table it works on, and its statement (empty: the table emptied).
struct ClearStep {
    QString table;
    QString sql;
};

ClearStep emptied(const char* table) { return {QString::fromLatin1(table), QString()}; }

// The tables every variant empties after its own, in the order the console has always run them.
QVector<ClearStep> commonTail(bool keepBatches)
{
    // What sales and purchases delivered of the orders goes with both: kept, it would count against
    // the new orders that take the emptied orders' ids.
    QVector<ClearStep> s = {emptied("tblCCardLedger"), emptied("tblSales"), emptied("tblSalesItem"), emptied("tblOrder"),
                            emptied("tblOrderItem"), emptied("tblOrderDelivery")};
    if (!keepBatches)
        s << emptied("tblStock");
    return s;
}

QVector<ClearStep> restAfterMovements()
{
    return {emptied("tblNotes"),
            emptied("tblItemRates"),
            emptied("tblUserLog"),
            emptied("tblVoucher"),
            emptied("tblService"),
            // The opening quantity the item master holds goes with the opening stock.
            {QStringLiteral("tblItemMaster"), QStringLiteral("UPDATE tblItemMaster SET Discount = 0")},
            emptied("tblAttendance"),
            emptied("tblSalaryStatement"),
            emptied("tblAssetRegister"),
            emptied("tblBudget"),
            emptied("tblCashDesk"),
            emptied("tblCashDeskDetail"),
            emptied("tblEnquiry"),
            emptied("tblEnquiryDetails"),
            emptied("tblEnquiryItem"),
            emptied("tblExtraAccounts"),
            emptied("tblMessageHistory"),
            emptied("tblReports"),
            emptied("tblReportTemp"),
            emptied("tblSettings"),
            emptied("tblSMSScheme")};
}

// Runs one step; a failure names its statement. Returns the rows it touched.
qint64 runStep(sd::Db& db, RepairResult& r, const ClearStep& step)
{
    const QString sql = step.sql.isEmpty() ? sd::emptyTableStatement(db, step.table) : step.sql;
    qint64 n = 0;
    try {
        if (!step.sql.isEmpty()) {
            n = db.exec(step.sql);
        } else if (step.table == QLatin1String("tblVoucher")) {
            // The ledgers' day totals of an empty journal are none: emptied with it rather than
            // taken down posting by posting.
            n = sd::emptyTableWithoutRowTriggers(db, step.table);
            if (db.tableExists(QStringLiteral("tblLedgerDayTotal")))
                sd::emptyTable(db, QStringLiteral("tblLedgerDayTotal"));
        } else {
            n = sd::emptyTable(db, step.table);
        }
    } catch (const sd::DbError& e) {
        throw sd::DbError(e.kind(), QStringLiteral("The statement \"%1\" failed: %2").arg(sql, e.message()));
    }
    if (n > 0)
        r.changes << QStringLiteral("%1: %2 rows").arg(step.table).arg(n);
    return n;
}

QVector<ClearStep> ClearSteps(ClearKind kind)
{
    QVector<ClearStep> s;
    if (kind == ClearKind::ExceptOpening) {
        // The opening stock vouchers with their lines and movements, and the 'Opening' postings, stay.
        s << ClearStep{QStringLiteral("tblStockHistory"),
                       QStringLiteral("DELETE FROM tblStockHistory WHERE VchType <> 'OpeningStock'")}
          << ClearStep{QStringLiteral("tblStockJournal"),
                       QStringLiteral("DELETE FROM tblStockJournal WHERE VchType <> 'OpeningStock'")}
          << ClearStep{QStringLiteral("tblStockJournalDetail"),
                       QStringLiteral("DELETE FROM tblStockJournalDetail WHERE VchID NOT IN (SELECT VchID FROM tblStockJournal "
                                      "WHERE VchType = 'OpeningStock')")}
          << ClearStep{QStringLiteral("tblStockHistorySerialNo"),
                       QStringLiteral("DELETE FROM tblStockHistorySerialNo WHERE VchType <> 'OpeningStock'")}
          << ClearStep{QStringLiteral("tblVoucher"), QStringLiteral("DELETE FROM tblVoucher WHERE TrType <> 'Opening'")}
          << emptied("tblPurchase") << emptied("tblPurchaseItem") << commonTail(true);
        for (const ClearStep& step : restAfterMovements())
            if (step.table != QLatin1String("tblVoucher"))
                s << step;
        return s;
    }
    s << emptied("tblPurchase") << emptied("tblPurchaseItem") << emptied("tblAgeingSettlement")
      << ClearStep{QStringLiteral("tblLedger"), QStringLiteral("UPDATE tblLedger SET Opbalance = 0")}
      << emptied("tblStockJournal") << emptied("tblStockJournalDetail") << commonTail(kind == ClearKind::WithoutBatch)
      << emptied("tblStockHistorySerialNo") << emptied("tblStockHistory") << restAfterMovements();
    return s;
}

}  // namespace

QString ClearCaption(ClearKind kind)
{
    switch (kind) {
    case ClearKind::All: return QStringLiteral("Clear Transactions");
    case ClearKind::WithoutBatch: return QStringLiteral("Clear Transactions Without Batch");
    case ClearKind::ExceptOpening: return QStringLiteral("Clear Transactions Except Openng");
    }
    return QString();
}

QString ClearNotice()
{
    return QStringLiteral("This option is to delete all transactions of your company.All data will be permanently deleted. you "
                          "wont be able to recove it anymore.please backup your database to prevent data loss. Please enter "
                          "the password to proceed");
}

QString ClearQuestion()
{
    return QStringLiteral("You opted to deltete all transactions of this company. you may not be able to reproduce it later.Are "
                          "you sure to proceed");
}

QString ClearDoneWord() { return QStringLiteral("All transaction are deleted successfully"); }

bool ClearChecksDatabase(ClearKind kind) { return kind != ClearKind::ExceptOpening; }

RepairResult ClearTransactions(sd::Db& db, ClearKind kind, const RepostProgress& progress)
{
    if (!AppState.gblnAdminUser) {
        RepairResult refused;
        refused.error = QStringLiteral("Clearing transactions is open to administrators only.");
        return refused;
    }
    const QVector<ClearStep> steps = ClearSteps(kind);
    // The log row recording the clear is written by the unit after the log was emptied.
    return RunRepair(db, ClearCaption(kind), true, [&](RepairResult& r) {
        const bool keepBatches = kind == ClearKind::WithoutBatch;
        for (int i = 0; i < steps.size(); ++i) {
            if (progress && !progress(i, int(steps.size()))) {
                r.cancelled = true;
                return;
            }
            const ClearStep& step = steps[i];
            // A table an older schema lacks is passed over.
            if (!db.tableExists(step.table))
                continue;
            const bool asideBatches = keepBatches && step.table == QLatin1String("tblStockHistory") && db.tableExists(QStringLiteral("tblStock"));
            // The batch rows keep their last quantities: they step aside (their item negated) while
            // the movements go, so that the stock triggers take nothing out of them.
            if (asideBatches)
                db.exec(QStringLiteral("UPDATE tblStock SET ItemID = -ItemID"));
            runStep(db, r, step);
            if (asideBatches)
                db.exec(QStringLiteral("UPDATE tblStock SET ItemID = -ItemID"));
        }
        if (progress)
            progress(int(steps.size()), int(steps.size()));
    });
}

}  // namespace maintenance
