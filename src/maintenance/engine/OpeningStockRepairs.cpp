/*
 * Repairs opening stock in three ways: opening vouchers are posted afresh, item-wise openings are
 * made from the item master, or item-wise movements are gathered into one voucher. Each repair
 * runs as a callback of RunRepair and lists what it did in the RepairResult. Two of them first ask
 * their refusal function, which goes by the batch and serial settings in AppState, and return its
 * text as the error without starting. The opening day, one day before the financial year, is
 * shared by the two that write new openings.
 */
#include "maintenance/engine/OpeningStockRepairs.h"

#include "books/Stock.h"
#include "books/VchTypeClass.h"
#include "core/AppState.h"
#include "core/Ids.h"
#include "maintenance/engine/Repost.h"

namespace maintenance {

QString FixOpeningStockRefusal()
{
    // Both conditions are needed: batch codes on and a serial number mode other than 0. Either one
    // missing gives the refusal.
    return AppState.gblnBatchCode && AppState.gintSerialNoMode != 0 ? QString() : QStringLiteral("NOt valid");
}

QString OpeningVoucherRefusal()
{
    return AppState.gblnBatchCode ? QStringLiteral("if batch is enabled this patch is not required") : QString();
}

QString FixOpeningStockQuestion() { return QStringLiteral("Are you sure to Fix openint stock Entries"); }

QString RecreateOpeningQuestion() { return QStringLiteral("Do you want to import opening stock "); }

QString OpeningVoucherQuestion()
{
    return QStringLiteral("This will create an opening Stock in stock journal. This patch is for OLD item wise OP Stock entry . "
                          "converted to voucher wise op stock entry. Proceed ?");
}

namespace {
QDate openingDay() { return AppState.gdtFYStart.addDays(-1); }
}  // namespace

RepairResult FixOpeningStock(sd::Db& db)
{
    // The refusal is tested here as well, so a caller that did not ask beforehand still cannot
    // start the repair.
    if (const QString refusal = FixOpeningStockRefusal(); !refusal.isEmpty()) {
        RepairResult r;
        r.error = refusal;
        return r;
    }
    return RunRepair(db, QStringLiteral("Fixopeningstock"), true, [&](RepairResult& r) {
        LogRepair(db, 4, QStringLiteral("Command Window"),
                  QStringLiteral("Unauthorised opening stock deletion-Fix opening Stcok button"));
        // Clears every opening movement, including those that belong to no voucher. The loop below
        // brings back only what the opening vouchers in tblStockJournal hold.
        RepairStep(db, r, QStringLiteral("opening movements removed"),
                   QStringLiteral("DELETE FROM tblStockHistory WHERE VchType = 'OpeningStock'"));
        int posted = 0;
        for (const sd::Row& v : db.rows(QStringLiteral("SELECT VchID FROM tblStockJournal WHERE VchType = 'OpeningStock' "
                                                       "ORDER BY VchID"))) {
            // A voucher that cannot be posted throws, which ends the loop and the whole repair, so
            // the count below is reached only when all have gone through.
            RepostOrThrow(db, {VoucherFamily::StockJournal, static_cast<qint64>(v.num(0)), QString()});
            ++posted;
        }
        r.changes << QStringLiteral("opening vouchers posted again: %1").arg(posted);
    });
}

RepairResult RecreateOpeningStock(sd::Db& db)
{
    // The items are listed in full before the first posting, so entries made in the loop do not
    // alter the list. An item with an opening is left out, which makes a second run pass over
    // those already done.
    return RunRepair(db, QStringLiteral("Recreate Opening Stock"), false, [&](RepairResult& r) {
        // An item holds an opening already when any opening movement of it is there, however many.
        const QVector<sd::Row> items = db.rows(QStringLiteral(
            "SELECT i.ItemID, i.Discount, i.Srate, i.Prate, i.MRP FROM tblItemMaster i WHERE i.Discount > 0 AND NOT EXISTS "
            "(SELECT 1 FROM tblStockHistory h WHERE h.VchType = 'OpeningStock' AND h.ItemID = i.ItemID) ORDER BY i.ItemCode"));
        for (const sd::Row& it : items) {
            const qint64 item = it.id(QStringLiteral("ItemID"));
            StockItemClass none;
            // A removal with an empty line goes ahead of the posting for the same item and day.
            mdlStock::PostStockEntry(db, QStringLiteral("OpeningStock"), mdlStock::StockRemove, item, QString(), none,
                                     openingDay(), false, true, true, true);
            StockItemClass line;
            line.ItemID = item;
            line.SRate = it.num(QStringLiteral("Srate"));
            // The opening quantity is taken from the item's Discount column, which the query has
            // already limited to values above 0.
            line.Qty = it.num(QStringLiteral("Discount"));
            line.FreeQty = 0;
            line.MRP = it.num(QStringLiteral("MRP"));
            line.BatchCode = QStringLiteral("OpeningStockInported");
            line.PRate = it.num(QStringLiteral("Prate"));
            mdlStock::PostStockEntry(db, QStringLiteral("OpeningStock"), mdlStock::StockIn, item, QString(), line, openingDay(),
                                     true, true, false, true);
        }
        // With no item to post, no change is listed.
        if (!items.isEmpty())
            r.changes << QStringLiteral("item-wise openings posted: %1").arg(items.size());
    });
}

RepairResult RecreateOpeningVoucher(sd::Db& db)
{
    if (const QString refusal = OpeningVoucherRefusal(); !refusal.isEmpty()) {
        RepairResult r;
        r.error = refusal;
        return r;
    }
    // Reads the item-wise movements, writes a voucher head and a detail line for each, then points
    // the movements at the voucher. RefId equal to ItemID marks a movement as item-wise, so it may
    // change only after the rows have been read.
    return RunRepair(db, QStringLiteral("RecreateOPStockVoucher"), false, [&](RepairResult& r) {
        // Only item-wise openings (filed under their item's id) are gathered: the movements of an
        // opening voucher have theirs already, and without any there is nothing to make.
        const QVector<sd::Row> itemWise = db.rows(QStringLiteral(
            "SELECT ItemID, BAtch, QtyIN, QtyOut, Prate, Srate, MRP, BatchCode, Expirydate FROM tblStockHistory WHERE "
            "VchType = 'OpeningStock' AND ItemID = RefId ORDER BY StockHisId"));
        // Leaving before an id is drawn keeps an empty voucher from being made.
        if (itemWise.isEmpty())
            return;
        // One number serves as the voucher's id, its printed number and its running number.
        const qint64 n = mdlControlManager::GetNextID(db, QStringLiteral("tblStockJournal"), QStringLiteral("VchID"));
        db.exec(QStringLiteral("INSERT INTO tblStockJournal (VchID, VchNo, AutoNum, VchType, VchDate, LedgerID, VchTypeID) "
                               "VALUES (?, ?, ?, 'OpeningStock', ?, 101, ?)"),
                {n, QString::number(n), n, openingDay(), VchKind::OpeningStock});
        int lines = 0;
        for (const sd::Row& m : itemWise) {
            // An expiry that is missing or not a date is written as empty text; a valid one reads
            // like 31/Mar/2025.
            const QDate expiry = m.date(QStringLiteral("Expirydate"));
            const QString expiryText = expiry.isValid() ? expiry.toString(QStringLiteral("dd/MMM/yyyy")) : QString();
            db.write(QStringLiteral("INSERT INTO tblStockJournalDetail (VchID, SlNo, ItemID, Batch, QtyIN, QtyOut, Prate, "
                                    "Srate, mrp, BatchCode, ExpiryDate, MfgDate) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {n, m.id(QStringLiteral("ItemID")), m.text(QStringLiteral("BAtch")), m.num(QStringLiteral("QtyIN")),
                      m.num(QStringLiteral("QtyOut")), m.num(QStringLiteral("Prate")), m.num(QStringLiteral("Srate")),
                      m.num(QStringLiteral("MRP")), m.text(QStringLiteral("BatchCode")), expiryText, expiryText});
            ++lines;
        }
        // Only the item-wise opening movements move into the voucher.
        const int moved = db.exec(QStringLiteral("UPDATE tblStockHistory SET RefId = ? WHERE VchType = 'OpeningStock' AND "
                                                 "ItemID = RefId"),
                                  {n});
        // Lines and moved come from the same condition, once in the SELECT and once in the UPDATE.
        // Change one and the other must follow, or the voucher's lines and its movements no longer
        // match.
        r.changes << QStringLiteral("opening voucher %1 made with %2 lines; %3 movements moved into it").arg(n).arg(lines).arg(moved);
    });
}

}  // namespace maintenance
