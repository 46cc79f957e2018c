/*
 * Compares figures that the company's tables hold in more than one place and lists where they
 * disagree: journal and day totals, stock and movements, lines and postings, bills and the
 * vouchers that settle them, orders and deliveries. CheckBooks runs the checks one after another;
 * each reads with SELECT statements and adds one line of text per finding to its own list in
 * BooksCheck. No check uses the result of another, so their order is free. clean() and report()
 * then work from the filled lists. Journal amounts are compared in whole units, quantities and
 * settled amounts with a small tolerance.
 */
#include "books/engine/BooksCheck.h"

#include "companydb/steps/Steps.h"
#include "core/Figures.h"

#include <QHash>
#include <QSet>

namespace books {

namespace {

// Wraps the signed units of a journal row in a sum, so that a group of rows that balances comes to
// exactly 0.
const QString kUnits = QStringLiteral("SUM(%1)");

// Turns a column summed in ten-thousandths back into an amount: 12500 reads as 1.25. The text is
// rounded to the amount format, so a difference of one unit is still reported although it may read
// as zero.
QString money(const sd::Row& r, const QString& column)
{
    return fig::amount(r.num(column) / companydb::steps::kJournalUnitsPerAmount);
}

// The rows of one voucher share TrType and Particulars, and their units must cancel out. The sum
// is written out again in HAVING because PostgreSQL does not accept the alias Off there. A
// negative figure in the message means that the credits are the larger side.
void unbalancedVouchers(sd::Db& db, BooksCheck& out)
{
    const QString units = companydb::steps::journalUnits(QStringLiteral("v"));
    for (const sd::Row& r :
         db.rows(QStringLiteral("SELECT v.TrType, v.Particulars, MIN(v.Narration) AS No, %1 AS Off FROM tblVoucher v "
                                "GROUP BY v.TrType, v.Particulars HAVING %1 <> 0 ORDER BY v.TrType, v.Particulars")
                     .arg(kUnits.arg(units))))
        out.unbalanced << QStringLiteral("%1 %2 (id %3): debits exceed credits by %4")
                              .arg(r.text(QStringLiteral("TrType")), r.text(QStringLiteral("No")),
                                   r.text(QStringLiteral("Particulars")), money(r, QStringLiteral("Off")));
}

// The totals per ledger and day less what the journal's rows add up to, as the database's
// triggers count them: nothing is left where they agree.
void dayTotals(sd::Db& db, BooksCheck& out)
{
    // Without the table there are no stored totals to compare, and the list stays empty.
    if (!db.tableExists(QStringLiteral("tblLedgerDayTotal")))
        return;
    const QString units = companydb::steps::journalUnits(QStringLiteral("v"));
    // Optional and undated rows have no part in the day totals, so counting them here would report
    // differences that are none.
    const QString counted = QStringLiteral("v.Optional = 0 AND v.TrDate IS NOT NULL");
    // Stored totals enter with a plus and journal rows with a minus, so a ledger's day that agrees
    // sums to 0: a stored balance of 500 against rows of 300 and 200 is dropped by HAVING. A union
    // rather than a join also brings out a day found on one side alone. Balance is gathered by the
    // debit ledger; the contra amount and its row count by the credit ledger, and there just for
    // rows whose debit ledger exists in tblLedger.
    const QString sql =
        QStringLiteral("SELECT k, d, SUM(b) AS B, SUM(c) AS C, SUM(n) AS N FROM ("
                       "SELECT LedgerID AS k, TrDate AS d, Balance AS b, Contra AS c, ContraRows AS n FROM tblLedgerDayTotal "
                       "UNION ALL SELECT v.DrLID, v.TrDate, -%1, 0, 0 FROM tblVoucher v WHERE %2 AND v.DrLID IS NOT NULL "
                       "UNION ALL SELECT v.CrLID, v.TrDate, 0, -%1, -1 FROM tblVoucher v WHERE %2 AND v.CrLID IS NOT NULL "
                       "AND EXISTS (SELECT 1 FROM tblLedger l WHERE l.LID = v.DrLID)) t "
                       "GROUP BY k, d HAVING SUM(b) <> 0 OR SUM(c) <> 0 OR SUM(n) <> 0 ORDER BY k, d")
            .arg(units, counted);
    // The figures are stored less journal, so a positive one means that the stored total is too
    // high and a negative one that it is too low.
    for (const sd::Row& r : db.rows(sql))
        out.dayTotals << QStringLiteral("ledger %1 on %2: totals off the journal by %3 (balance), %4 (contra), %5 rows")
                             .arg(r.text(QStringLiteral("k")), r.date(QStringLiteral("d")).toString(Qt::ISODate),
                                  money(r, QStringLiteral("B")), money(r, QStringLiteral("C")), r.text(QStringLiteral("N")));
}

// Compares each item and batch in tblStock with the sum of what came in less what went out. The
// first half starts from the stock rows, taking 0 where there are no movements; the second adds
// movements whose item and batch have no stock row, which the left join cannot see. A stock of 10
// against 15 in and 4 out is reported as 10 in stock and 11 by its movements.
void stock(sd::Db& db, BooksCheck& out)
{
    // Rounded to five decimals so that residue from adding fractions does not pass for a quantity
    // in the test for movements without stock.
    const QString moved = QStringLiteral("(SELECT ItemID, BatchUnique, ROUND(SUM(COALESCE(QtyIN, 0) - COALESCE(QtyOut, 0)), 5) "
                                         "AS Q FROM tblStockHistory GROUP BY ItemID, BatchUnique)");
    for (const sd::Row& r :
         db.rows(QStringLiteral("SELECT s.ItemID, s.BatchUnique, COALESCE(s.Qty, 0) AS Qty, COALESCE(h.Q, 0) AS Moved "
                                "FROM tblStock s LEFT JOIN %1 h ON h.ItemID = s.ItemID AND h.BatchUnique = s.BatchUnique "
                                "WHERE ABS(COALESCE(s.Qty, 0) - COALESCE(h.Q, 0)) > 0.00001 "
                                "UNION ALL SELECT h.ItemID, h.BatchUnique, 0, h.Q FROM %1 h WHERE h.Q <> 0 AND NOT EXISTS "
                                "(SELECT 1 FROM tblStock s WHERE s.ItemID = h.ItemID AND s.BatchUnique = h.BatchUnique) "
                                "ORDER BY 1, 2")
                     .arg(moved)))
        out.stock << QStringLiteral("item %1 batch %2: %3 in stock, %4 by its movements")
                         .arg(r.text(QStringLiteral("ItemID")), r.text(QStringLiteral("BatchUnique")),
                              r.text(QStringLiteral("Qty")), r.text(QStringLiteral("Moved")));
}

// An accounts voucher of a type that posts has a posting pair per line with an amount, for the
// line's amount; postings of such a voucher without lines count too.
void linesAndPostings(sd::Db& db, BooksCheck& out)
{
    // Each amount becomes whole ten-thousandths before it is summed, 12.34 giving 123400, so the
    // two sums can be compared for equality. A line counts by its size whatever its sign.
    const QString lineUnits = QStringLiteral("CAST(ROUND(ABS(COALESCE(n.amount, 0)) * 10000) AS BIGINT)");
    const QString postUnits = QStringLiteral("CAST(ROUND(COALESCE(v.AmountD, 0) * 10000) AS BIGINT)");
    // One row per accounts voucher. Lines without an amount are left out, as are postings of 0
    // below, so neither upsets the count.
    const QString lines = QStringLiteral("(SELECT n.VchType, n.VchId, MIN(n.VchNo) AS VchNo, MIN(n.vchtypeid) AS TypeID, "
                                         "COUNT(*) AS Lines, SUM(%1) AS Units FROM tblNotes n WHERE n.amount <> 0 "
                                         "GROUP BY n.VchType, n.VchId)")
                              .arg(lineUnits);
    // Restricted to the types that occur in tblNotes, since the journal also holds postings of
    // other vouchers, which have no lines there.
    const QString posts = QStringLiteral("(SELECT v.TrType, v.Particulars, COUNT(*) AS Pairs, SUM(%1) AS Units FROM tblVoucher v "
                                         "WHERE v.AmountD <> 0 AND v.TrType IN (SELECT VchType FROM tblNotes) "
                                         "GROUP BY v.TrType, v.Particulars)")
                              .arg(postUnits);
    // Count and sum must both agree: lines of 100 and 50 against a single posting of 150 have
    // equal sums but are reported, as 2 lines and 1 posting. A type that is missing from
    // tblVchType, or has no value in IntAccountsPosting, is taken as one that posts. VchId is cast
    // to text to match Particulars, in which the journal keeps the voucher's id.
    const QString sql =
        QStringLiteral("SELECT l.VchType, l.VchNo, CAST(l.VchId AS TEXT) AS Id, l.Lines, COALESCE(p.Pairs, 0) AS Pairs "
                       "FROM %1 l LEFT JOIN %2 p ON p.TrType = l.VchType AND p.Particulars = CAST(l.VchId AS TEXT) "
                       "LEFT JOIN tblVchType t ON t.VchTypeID = l.TypeID WHERE COALESCE(t.IntAccountsPosting, 1) > 0 "
                       "AND (p.Pairs IS NULL OR p.Pairs <> l.Lines OR p.Units <> l.Units) "
                       "UNION ALL SELECT p.TrType, '', p.Particulars, 0, p.Pairs FROM %2 p WHERE NOT EXISTS "
                       "(SELECT 1 FROM tblNotes n WHERE n.VchType = p.TrType AND CAST(n.VchId AS TEXT) = p.Particulars) "
                       "ORDER BY 1, 3")
            .arg(lines, posts);
    // The message gives counts alone, so equal numbers of lines and postings in it mean that the
    // amounts differ.
    for (const sd::Row& r : db.rows(sql))
        out.linesAndPostings << QStringLiteral("%1 %2 (id %3): %4 lines, %5 postings")
                                    .arg(r.text(QStringLiteral("VchType")), r.text(QStringLiteral("VchNo")),
                                         r.text(QStringLiteral("Id")), r.text(QStringLiteral("Lines")),
                                         r.text(QStringLiteral("Pairs")));
}

// Every bill a settling voucher lists holds a settlement of that voucher.
void ageingIDs(sd::Db& db, BooksCheck& out)
{
    if (!db.tableExists(QStringLiteral("tblAgeingSettlement")))
        return;
    // The three columns of each of the ten slots, the first slot without a number, so that a
    // single query brings all settlements of all bills.
    QStringList columns;
    for (int i = 0; i < 10; ++i) {
        const QString n = i == 0 ? QString() : QString::number(i);
        columns << QStringLiteral("SInvID%1, SBvchTypeID%1, SA%1").arg(n);
    }
    QHash<qint64, QSet<QPair<qint64, qint64>>> holders;  // bill -> (voucher id, voucher type) of its slots
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT AgeingID, %1 FROM tblAgeingSettlement").arg(columns.join(u','))))
        for (int i = 0; i < 10; ++i) {
            const QString n = i == 0 ? QString() : QString::number(i);
            // Taking the entry with [] creates it even for a bill whose slots are all free. The
            // messages below depend on this: a bill without an entry is gone, one with an empty
            // set is there but holds nothing.
            auto& held = holders[r.id(QStringLiteral("AgeingID"))];
            // A slot counts as held when it names a voucher and its amount is not 0. The type is
            // stored beside the id because both must match the voucher that lists the bill.
            if (!r.isNull(QStringLiteral("SInvID") + n) && r.num(QStringLiteral("SA") + n) != 0)
                held.insert({r.id(QStringLiteral("SInvID") + n), r.id(QStringLiteral("SBvchTypeID") + n)});
        }
    struct Settling {
        const char *table, *id, *type, *number;
    };
    // The key and number columns are named differently from table to table, so each entry brings
    // its own.
    const Settling tables[] = {{"tblNotes", "VchId", "vchtypeid", "VchNo"},
                               {"tblPurchase", "InvId", "VchTypeID", "InvNo"},
                               {"tblStockJournal", "VchID", "VchTypeID", "VchNo"}};
    for (const Settling& t : tables) {
        const QString table = QString::fromLatin1(t.table);
        // A table that is missing, or has no AgeingIDs column, has no lists to check and is passed
        // over.
        if (!db.tableExists(table) || !db.columnExists(table, QStringLiteral("AgeingIDs")))
            continue;
        // A voucher can have several rows that carry the same list; DISTINCT reports a wrong bill
        // once instead of once per row.
        const auto rows = db.rows(QStringLiteral("SELECT DISTINCT %1 AS Id, %2 AS TypeID, %3 AS No, AgeingIDs FROM %4 "
                                                 "WHERE AgeingIDs IS NOT NULL AND AgeingIDs <> '' ORDER BY 1")
                                      .arg(QLatin1String(t.id), QLatin1String(t.type), QLatin1String(t.number), table));
        for (const sd::Row& r : rows) {
            const qint64 id = r.id(QStringLiteral("Id")), type = r.id(QStringLiteral("TypeID"));
            for (const QString& part : r.text(QStringLiteral("AgeingIDs")).split(u',', Qt::SkipEmptyParts)) {
                // Text that is no number becomes 0 and fails the test for at least 1, so it is
                // reported too. With the list "12,15,", where bill 12 holds a settlement of this
                // voucher and bill 15 exists without one, just 15 is reported.
                const qint64 bill = part.trimmed().toLongLong();
                const auto found = holders.constFind(bill);
                if (bill >= 1 && found != holders.constEnd() && found->contains({id, type}))
                    continue;
                out.ageingIDs << QStringLiteral("%1 %2 (id %3) names bill %4, %5")
                                     .arg(table, r.text(QStringLiteral("No")), QString::number(id), part.trimmed(),
                                          found == holders.constEnd() ? QStringLiteral("which is gone")
                                                                      : QStringLiteral("which holds no settlement of it"));
            }
        }
    }
}

// Adds up the ten slots of each bill, an empty one as 0. The margin of 0.005 lets rounding pass: a
// bill of 100 settled for 100.004 is accepted, for 100.01 it is reported. The test for more than 0
// keeps out a bill with a negative amount and no settlement, which would otherwise count as over
// its amount.
void overSettled(sd::Db& db, BooksCheck& out)
{
    if (!db.tableExists(QStringLiteral("tblAgeingSettlement")))
        return;
    QStringList parts;
    for (int i = 0; i < 10; ++i)
        parts << QStringLiteral("COALESCE(SA%1, 0)").arg(i == 0 ? QString() : QString::number(i));
    const QString settled = parts.join(u'+');
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT AgeingID, InvNo, BIllAmount, %1 AS Settled FROM tblAgeingSettlement "
                                                   "WHERE %1 > 0 AND %1 > BIllAmount + 0.005 ORDER BY AgeingID")
                                        .arg(settled)))
        out.overSettled << QStringLiteral("bill %1 (ageing row %2) of %3 settled for %4")
                               .arg(r.text(QStringLiteral("InvNo")), r.text(QStringLiteral("AgeingID")),
                                    fig::amount(r.num(QStringLiteral("BIllAmount"))), fig::amount(r.num(QStringLiteral("Settled"))));
}

// What a receipt, payment or return settles in all the bills it holds slots of is at most its own
// amount: an accounts voucher's lines together, a stock voucher's amount.
void settledBeyond(sd::Db& db, BooksCheck& out)
{
    if (!db.tableExists(QStringLiteral("tblAgeingSettlement")))
        return;
    // Turns the ten slots of a bill into rows of their own, so that they can be summed by voucher.
    // UNION ALL is needed: the rows do not carry the bill, and a plain UNION would merge two equal
    // settlements of one voucher into one.
    QStringList slotRows;
    for (int i = 0; i < 10; ++i)
        slotRows << QStringLiteral("SELECT SInvID%1 AS Id, SBvchTypeID%1 AS TypeID, SA%1 AS SA FROM tblAgeingSettlement "
                                   "WHERE SInvID%1 IS NOT NULL AND SA%1 <> 0")
                        .arg(i == 0 ? QString() : QString::number(i));
    const QString settled = QStringLiteral("(SELECT Id, TypeID, SUM(SA) AS Settled FROM (%1) x GROUP BY Id, TypeID)")
                                .arg(slotRows.join(QStringLiteral(" UNION ALL ")));
    // Lines of an accounts voucher are added up, while a row of tblStockJournal already stands for
    // a whole voucher. The join below takes id and type together, and a settlement by a voucher
    // found in neither table is not judged here.
    const QString vouchers = QStringLiteral(
        "(SELECT VchId AS Id, vchtypeid AS TypeID, MIN(VchType) AS Kind, MIN(VchNo) AS No, SUM(amount) AS Amount "
        "FROM tblNotes GROUP BY VchId, vchtypeid "
        "UNION ALL SELECT VchID, VchTypeID, VchType, VchNo, COALESCE(Amount, 0) FROM tblStockJournal)");
    // An accounts voucher with lines of 300 and 200 that settles 400 in one bill and 150 in
    // another is reported as 500 settling 550.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT v.Kind, v.No, s.Id, s.Settled, v.Amount FROM %1 s JOIN %2 v "
                                                   "ON v.Id = s.Id AND v.TypeID = s.TypeID "
                                                   "WHERE s.Settled > v.Amount + 0.005 ORDER BY s.Id, s.TypeID")
                                        .arg(settled, vouchers)))
        out.settledBeyond << QStringLiteral("%1 %2 (id %3) of %4 settles %5")
                                 .arg(r.text(QStringLiteral("Kind")), r.text(QStringLiteral("No")), r.text(QStringLiteral("Id")),
                                      fig::amount(r.num(QStringLiteral("Amount"))),
                                      fig::amount(r.num(QStringLiteral("Settled"))));
}

// Counts the different voucher ids behind each number, not the rows, since a voucher in tblNotes
// can have several. Numbers are compared within one VchType: number 7 under two types is no
// finding, under two ids of the same type it is.
void duplicates(sd::Db& db, BooksCheck& out)
{
    struct Numbered {
        const char *table, *id, *number;
    };
    const Numbered tables[] = {{"tblSales", "InvId", "InvNo"},
                               {"tblPurchase", "InvId", "AutoNumber"},
                               {"tblOrder", "InvId", "InvNo"},
                               {"tblNotes", "VchId", "VchNo"}};
    for (const Numbered& t : tables) {
        const QString table = QString::fromLatin1(t.table);
        if (!db.tableExists(table))
            continue;
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT VchType, %1 AS No, COUNT(DISTINCT %2) AS N FROM %3 "
                                                       "GROUP BY VchType, %1 HAVING COUNT(DISTINCT %2) > 1 ORDER BY 1, 2")
                                            .arg(QLatin1String(t.number), QLatin1String(t.id), table)))
            out.duplicates << QStringLiteral("%1 %2: %3 vouchers")
                                  .arg(r.text(QStringLiteral("VchType")), r.text(QStringLiteral("No")),
                                       r.text(QStringLiteral("N")));
    }
}

// What an order still has to deliver of an item is what was ordered less what vouchers delivered.
void orders(sd::Db& db, BooksCheck& out)
{
    if (!db.tableExists(QStringLiteral("tblOrderDelivery")))
        return;
    // The column Open holds what the order's lines count as delivered: 10 ordered with a balance
    // of 4 gives 6. Both sides are summed by order and item, as an item may stand on several lines
    // and be delivered by several vouchers, and an order without deliveries is compared with 0.
    for (const sd::Row& r : db.rows(QStringLiteral(
             "SELECT o.VchType, o.InvNo, o.InvId, i.ItemId, i.Open, COALESCE(d.Qty, 0) AS Delivered FROM tblOrder o "
             "JOIN (SELECT InvID, ItemId, SUM(Qty - BalQty) AS Open FROM tblOrderItem GROUP BY InvID, ItemId) i "
             "ON i.InvID = o.InvId "
             "LEFT JOIN (SELECT OrderID, ItemID, SUM(Qty) AS Qty FROM tblOrderDelivery GROUP BY OrderID, ItemID) d "
             "ON d.OrderID = o.InvId AND d.ItemID = i.ItemId "
             "WHERE ABS(i.Open - COALESCE(d.Qty, 0)) > 0.00001 ORDER BY o.InvId, i.ItemId")))
        out.orders << QStringLiteral("%1 %2 (id %3) item %4: %5 delivered by its lines, %6 by vouchers")
                          .arg(r.text(QStringLiteral("VchType")), r.text(QStringLiteral("InvNo")),
                               r.text(QStringLiteral("InvId")), r.text(QStringLiteral("ItemId")),
                               r.text(QStringLiteral("Open")), r.text(QStringLiteral("Delivered")));
}

// Every line belongs to a voucher, and every voucher (one cancelled keeps its lines) has lines.
void lines(sd::Db& db, BooksCheck& out)
{
    struct Kind {
        const char *table, *lines, *number;
    };
    const Kind kinds[] = {{"tblSales", "tblSalesItem", "InvNo"},
                          {"tblPurchase", "tblPurchaseItem", "InvNo"},
                          {"tblOrder", "tblOrderItem", "InvNo"}};
    for (const Kind& k : kinds) {
        const QString table = QLatin1String(k.table), lines = QLatin1String(k.lines);
        // Lines whose voucher is missing; DISTINCT gives one finding per missing voucher, however
        // many lines it left.
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT l.InvID FROM %1 l WHERE NOT EXISTS "
                                                       "(SELECT 1 FROM %2 v WHERE v.InvId = l.InvID) ORDER BY 1")
                                            .arg(lines, table)))
            out.lines << QStringLiteral("%1 lines of voucher id %2, which is not in %3")
                             .arg(lines, r.text(QStringLiteral("InvID")), table);
        // The other direction: vouchers for which the lines table has no row.
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT v.VchType, v.%1 AS No, v.InvId FROM %2 v WHERE NOT EXISTS "
                                                       "(SELECT 1 FROM %3 l WHERE l.InvID = v.InvId) ORDER BY v.InvId")
                                            .arg(QLatin1String(k.number), table, lines)))
            out.lines << QStringLiteral("%1 %2 (id %3) has no lines")
                             .arg(r.text(QStringLiteral("VchType")), r.text(QStringLiteral("No")),
                                  r.text(QStringLiteral("InvId")));
    }
}

}  // namespace

// The imbalance can be compared with 0 exactly because it comes from a sum of whole units. A
// further list has to be added here and in report(), or its findings would go unnoticed.
bool BooksCheck::clean() const
{
    return journalImbalance == 0 && unbalanced.isEmpty() && dayTotals.isEmpty() && stock.isEmpty() &&
           linesAndPostings.isEmpty() && ageingIDs.isEmpty() && overSettled.isEmpty() && settledBeyond.isEmpty() &&
           duplicates.isEmpty() && orders.isEmpty() && lines.isEmpty();
}

// Gives one block for each list that has findings, its heading first and the findings indented
// below; the text is empty when there is nothing to tell.
QString BooksCheck::report() const
{
    QString out;
    if (journalImbalance != 0)
        out += QStringLiteral("The journal's debits exceed its credits by %1\n").arg(fig::amount(journalImbalance));
    // Holds pointers to this object's own lists, so no findings are copied; they are used within
    // this call alone.
    const QList<QPair<const char*, const QStringList*>> parts = {
        {"Vouchers whose postings do not balance", &unbalanced},
        {"Ledger totals per day that differ from the journal", &dayTotals},
        {"Batches whose stock differs from their movements", &stock},
        {"Accounts vouchers whose lines differ from their postings", &linesAndPostings},
        {"Settled bills a voucher names without its settlement", &ageingIDs},
        {"Bills settled for more than their amount", &overSettled},
        {"Vouchers that settle more than their amount", &settledBeyond},
        {"Voucher numbers used twice", &duplicates},
        {"Orders whose open quantities differ from their deliveries", &orders},
        {"Lines and vouchers apart", &lines}};
    for (const auto& [heading, found] : parts)
        if (!found->isEmpty())
            out += QString::fromLatin1(heading) + QStringLiteral(":\n  ") + found->join(QStringLiteral("\n  ")) + u'\n';
    return out;
}

// The imbalance of the whole journal does not replace the check by voucher: one voucher off by 5
// and another by -5 leave it at 0, yet both appear in unbalanced. A database error is not caught
// here, so the caller gets either the complete result or the exception.
BooksCheck CheckBooks(sd::Db& db)
{
    BooksCheck out;
    // In whole ten-thousandths, as the ledger totals count: a sum of doubles would not come to 0.
    out.journalImbalance =
        db.scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM tblVoucher v").arg(companydb::steps::journalUnits(QStringLiteral("v"))))
            .toDouble() /
        companydb::steps::kJournalUnitsPerAmount;
    unbalancedVouchers(db, out);
    dayTotals(db, out);
    stock(db, out);
    linesAndPostings(db, out);
    ageingIDs(db, out);
    overSettled(db, out);
    settledBeyond(db, out);
    duplicates(db, out);
    orders(db, out);
    lines(db, out);
    return out;
}

}  // namespace books
