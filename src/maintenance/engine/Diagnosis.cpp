/*
 * Looks for broken references among a company's postings, ledgers, items, vouchers, stock
 * movements and batches, and reports them as text; its own statements only read. StartChecking
 * goes through the checks in a fixed order and gathers one log, raising the alarm for missing
 * ledgers, missing items and movements whose voucher is gone, while the later steps just add
 * lines. SQL conditions needed more than once are built by the helpers at the top. The two list
 * functions at the end can be called alone, and one of them also feeds a step of the log.
 */
#include "maintenance/engine/Diagnosis.h"

#include "companydb/Integrity.h"
#include "core/AppState.h"
#include "core/Figures.h"

namespace maintenance {

namespace {

using companydb::integrity::Area;
using companydb::integrity::KindList;

// Finds an area by its exact name. An unknown name gives the first area instead of an error, so a
// misspelt one would silently check other kinds of voucher. The result refers into the list
// Areas() returns, which must therefore outlive the call and hold at least one area.
const Area& area(const QString& name)
{
    for (const Area& a : companydb::integrity::Areas())
        if (a.name == name)
            return a;
    return companydb::integrity::Areas().front();
}

QString dateText(const QDate& d) { return d.isValid() ? d.toString(AppState.gstrDateFormat) : QString(); }

// A Null gives empty text and is not read as a number.
QString figure(const sd::Row& r, const QString& col) { return r.isNull(col) ? QString() : fig::text(r.num(col)); }

// The kinds of sale the sales check takes, with the petty sale's older spelling.
const QString kSaleKinds = QStringLiteral("'Sales', 'PettySales', 'Petty Sales'");

// A movement and a batch are the same when batch code and MRP match (both present).
QString batchMissing(const QString& h)
{
    // The argument is the alias of tblStockHistory in the outer query and must not be "s", which
    // the inner query uses. A movement of batch B1 at MRP 50 counts as missing when tblStock holds
    // B1 at 45 only. Movements with a Null batch code or MRP are left out, and the item is not
    // compared.
    return QStringLiteral("%1.BatchCode IS NOT NULL AND %1.MRP IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tblStock s "
                          "WHERE s.BatchCode = %1.BatchCode AND s.Mrp = %1.MRP)")
        .arg(h);
}

// Movements of an area's kinds whose voucher is gone.
QString orphanMovements(const Area& a)
{
    // The kinds are put in twice, once for the movement and once for the voucher. The two need not
    // be the same kind: a voucher of any kind of the area with the movement's RefId is enough to
    // keep the movement out of the result.
    const QString kinds = KindList(a.kinds);
    return QStringLiteral("SELECT h.VchDate, h.RefId, h.VchType FROM tblStockHistory h WHERE h.VchType IN (%1) AND "
                          "NOT EXISTS (SELECT 1 FROM %2 v WHERE v.%3 = h.RefId AND v.VchType IN (%1)) "
                          "ORDER BY h.VchDate, h.RefId")
        .arg(kinds, a.voucherTable, a.idColumn);
}

}  // namespace

Diagnosis StartChecking(sd::Db& db, bool withOpeningStock)
{
    // The log is a reference to the lines of d, so whatever is added to it is returned with d.
    Diagnosis d;
    QStringList& log = d.lines;
    // Sets the alarm along with the line. A check that should alert the user must report through
    // this; one that writes to the log directly only informs.
    auto finding = [&](const QString& line) {
        log << line;
        d.alarm = true;
    };
    // With the voucher gone, the movement's own date, RefId and kind are all there is to name it
    // by.
    auto orphans = [&](const Area& a) {
        for (const sd::Row& r : db.rows(orphanMovements(a)))
            finding(dateText(r.date(QStringLiteral("VchDate"))) + QStringLiteral("  ") + r.text(QStringLiteral("RefId")) +
                    QStringLiteral("  ") + r.text(QStringLiteral("VchType")) + QStringLiteral(" is not removed from stock ..."));
    };
    log << QStringLiteral("Start checking voucher...") << QStringLiteral("Start checking voucher...");
    // Looks at DrLID alone. A posting whose DrLID is Null equals no ledger and is therefore listed
    // as well.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT v.DrLID, v.TrType, v.TrDate FROM tblVoucher v WHERE NOT EXISTS "
                                                   "(SELECT 1 FROM tblLedger l WHERE l.LID = v.DrLID) ORDER BY v.TrDate, v.DrLID")))
        finding(r.text(QStringLiteral("DrLID")) + QStringLiteral(" is missing  from ledger master ...") +
                r.text(QStringLiteral("TrType")) + QStringLiteral(" - ") + dateText(r.date(QStringLiteral("TrDate"))));
    log << QStringLiteral("Voucher Checking finished.") << QStringLiteral("Stock checking started.")
        << QStringLiteral("Step 1 of 10 Item checking started.");
    // One line for each movement, not for each item: an item gone from the master with three
    // movements left gives the same line three times.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT h.ItemID FROM tblStockHistory h WHERE NOT EXISTS (SELECT 1 FROM "
                                                   "tblItemMaster i WHERE i.ItemID = h.ItemID) ORDER BY h.ItemID")))
        finding(r.text(QStringLiteral("ItemID")) + QStringLiteral(" is missing  from Item master ..."));
    log << QStringLiteral(" Item integrity checking finished. Item Checking finished.") << QString()
        << QStringLiteral("Step 2 of 10 Item checking Sales with stock started.");
    orphans(area(QStringLiteral("SALES")));
    log << QStringLiteral(" Sales PettySales Quotation integrity checking finished. Item Checking finished.")
        << QStringLiteral("Step 3 of 10 Item checking StockJournals with stock started.");
    orphans(area(QStringLiteral("STOCKJOURNAL")));
    log << QStringLiteral(" Sales PettySales Quotation integrity checking finished. Item Checking finished.") << QString();
    // Opening stock is checked on request only; its orphans raise the alarm like those of the two
    // areas before.
    if (withOpeningStock) {
        log << QStringLiteral("Step 3 of 10 Item checking StockJournals, opening stock with stock started.");
        orphans(area(QStringLiteral("OPENINGSTOCK")));
        log << QStringLiteral(" stockJournal integrity checking finished. Item Checking finished.") << QString();
    }
    log << QStringLiteral("Step 4 of 10 Item checking Min Max dates. from accounts");
    // MIN and MAX without grouping give one row even for an empty table, with Null dates, so
    // having a row does not mean there are postings.
    if (const auto r = db.first(QStringLiteral("SELECT MIN(TrDate) AS MinDate, MAX(TrDate) AS MaxDate FROM tblVoucher")))
        log << dateText(r->date(QStringLiteral("MinDate"))) + QStringLiteral("  ") + dateText(r->date(QStringLiteral("MaxDate"))) +
                   QStringLiteral("  ...");
    log << QStringLiteral(" stockJournal integrity checking finished. Item Checking finished.") << QString();
    log << QStringLiteral("Step 4 of 10 Item checking Min Max dates from stock.");
    if (const auto r = db.first(QStringLiteral("SELECT MIN(VchDate) AS MinDate, MAX(VchDate) AS MaxDate FROM tblStockHistory")))
        log << dateText(r->date(QStringLiteral("MinDate"))) + QStringLiteral("  ") + dateText(r->date(QStringLiteral("MaxDate"))) +
                   QStringLiteral(" ...");
    log << QString();
    log << QStringLiteral("Step 5 of 10 Item checking Sales and stock integrity");
    // A Null in Cancelled counts as not cancelled. One movement is enough for a bill to pass: a
    // bill of five lines with a single movement is not listed.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT s.InvNo FROM tblSales s WHERE COALESCE(s.Cancelled, 0) = 0 AND "
                                                   "s.VchType IN (%1) AND NOT EXISTS (SELECT 1 FROM tblStockHistory h "
                                                   "WHERE h.RefId = s.InvId AND h.VchType IN (%1)) ORDER BY s.InvId")
                                        .arg(kSaleKinds)))
        log << QStringLiteral(" Update Sales Invoice ") + r.text(QStringLiteral("InvNo"));
    log << QString();
    log << QStringLiteral("Step 6 of 10 Item checking Purchase and stock integrity");
    // The entries are read by position: 0 the kind, 1 the date, 2 the voucher's id. The kind is
    // not narrowed, so movements of any voucher type show up here, not purchases alone.
    for (const QStringList& m : MovementsWithoutBatch(db))
        log << QStringLiteral("Update ") + m.value(0) + QStringLiteral(" Invoice ID ") + m.value(2) + QStringLiteral(" Dated ") +
                   m.value(1);
    log << QString();
    // The reverse of steps 6 and 8: batches that no movement names. The inner query drops Null
    // batch codes, so a Null h.BatchCode after the join can only mean that no movement matched.
    log << QStringLiteral("Step 7 of 10 Item checking Unused Stock Batches ");
    // The movements' batches are gathered once: the movements have no index on batch code, and a
    // look-up per batch would read them all again for each.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT s.StockID, s.ItemID, s.Mrp, s.BatchCode FROM tblStock s LEFT JOIN "
                                                   "(SELECT DISTINCT BatchCode, MRP FROM tblStockHistory WHERE BatchCode IS NOT "
                                                   "NULL AND MRP IS NOT NULL) h ON h.BatchCode = s.BatchCode AND h.MRP = s.Mrp "
                                                   "WHERE s.BatchCode IS NOT NULL AND s.Mrp IS NOT NULL AND h.BatchCode IS NULL "
                                                   "ORDER BY s.StockID")))
        log << QStringLiteral("unused Stock entries ") + r.text(QStringLiteral("StockID")) + QStringLiteral(" ItemID ") +
                   r.text(QStringLiteral("ItemID")) + QStringLiteral(" Batch@MRP ") + r.text(QStringLiteral("BatchCode")) +
                   QStringLiteral("@") + figure(r, QStringLiteral("Mrp"));
    log << QStringLiteral("Step 8 of 10 Item checking batches missing from tblStock  ");
    // The same condition as step 6, but by movement instead of by voucher: three movements of one
    // voucher without a batch give one line there and three here, each with its item, batch and
    // MRP.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT h.RefId, h.VchType, h.ItemID, h.MRP, h.BatchCode FROM "
                                                   "tblStockHistory h WHERE %1 ORDER BY h.StockHisId")
                                        .arg(batchMissing(QStringLiteral("h")))))
        log << QStringLiteral("Orphan Stockhistory Entries ") + r.text(QStringLiteral("RefId")) + QStringLiteral(" Vchtype ") +
                   r.text(QStringLiteral("VchType")) + QStringLiteral(" ItemID ") + r.text(QStringLiteral("ItemID")) +
                   QStringLiteral(" Batch@MRP ") + r.text(QStringLiteral("BatchCode")) + QStringLiteral("@") +
                   figure(r, QStringLiteral("MRP"));
    log << QStringLiteral("diagnosis finished.");
    return d;
}

// Lists the numbers of sales bills that have no movement of a sale kind. Cancelled bills are
// included, whereas step 5 of StartChecking leaves them out, so the two lists can differ. A bill
// without a number appears as "0", and so cannot be told from others like it.
QStringList SalesWithoutStock(sd::Db& db)
{
    QStringList out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT s.InvNo FROM tblSales s WHERE s.VchType IN (%1) AND NOT EXISTS "
                                                   "(SELECT 1 FROM tblStockHistory h WHERE h.RefId = s.InvId AND "
                                                   "h.VchType IN (%1)) ORDER BY s.InvId")
                                        .arg(kSaleKinds)))
        out << (r.isNull(QStringLiteral("InvNo")) ? QStringLiteral("0") : r.text(QStringLiteral("InvNo")));
    return out;
}

QVector<QStringList> MovementsWithoutBatch(sd::Db& db)
{
    QVector<QStringList> out;
    // DISTINCT folds the movements of one voucher into one entry. The columns sorted by must stay
    // in the select list, as PostgreSQL refuses DISTINCT with a sort on others.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT h.VchType, h.VchDate, h.RefId FROM tblStockHistory h "
                                                   "WHERE %1 ORDER BY h.VchDate, h.VchType, h.RefId")
                                        .arg(batchMissing(QStringLiteral("h")))))
        out << QStringList{r.text(QStringLiteral("VchType")), dateText(r.date(QStringLiteral("VchDate"))),
                           r.isNull(QStringLiteral("RefId")) ? QStringLiteral("0") : r.text(QStringLiteral("RefId"))};
    return out;
}

}  // namespace maintenance
