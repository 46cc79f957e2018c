/*
 * Copies masters and bills from one company's database into another, and also lists bills, picks
 * them toward a value and reports clashing masters. A table built by kinds() describes each sort
 * of master, and migrateKind applies one replace rule to whatever the table says. MigrateMasters
 * belongs before MigrateBills, since the copied bills refer to the masters; the bill copies
 * themselves are made by SalesInsert and CopyPurchase. Progress and clashes go to the caller's
 * RunLog, while database errors among the masters open a message box and do not reach the caller
 * as exceptions.
 */
#include "maintenance/engine/Migration.h"

#include "core/Figures.h"
#include "platform/Messages.h"

#include <QCoreApplication>

namespace transform {

namespace {

const QString kAssume = QStringLiteral(" We assume you have are migrating data between two different companies without any "
                                       "similarity in data");

using Value = std::function<QVariant(const sd::Row&)>;
struct Column {
    // The destination column, and also the source column that must exist for anything to be
    // written there, even where value ignores the source row, as fixed() does.
    QString name;
    Value value;  // the source's own value when empty
};

// One kind of master: its rows, the key that names a row in both companies, the value that decides
// whether two rows are the same master, the columns a copy writes, and the destination's vouchers
// that use a row (table, column).
struct MasterKind {
    QString progress, table, key, decide, clashWord;
    // Left empty for items, whose rows depend on the chosen bills; MigrateMasters then builds the
    // query itself.
    QString source;  // SELECT of the source rows
    QVector<Column> columns;
    QVector<QPair<QString, QString>> usedBy;
    bool aliasReplaced = false;  // ledgers: a destination row of the same alias under another key
};

// This and the helpers after it capture their argument by copy, because the functions they return
// stay in the static table of kinds() long after the call has ended.
Value trimmed(const QString& c)
{
    return [c](const sd::Row& r) { return QVariant(r.text(c).trimmed()); };
}
Value orZero(const QString& c)
{
    return [c](const sd::Row& r) { return r.isNull(c) ? QVariant(0) : r.value(c); };
}
Value orEmpty(const QString& c)
{
    return [c](const sd::Row& r) { return r.isNull(c) ? QVariant(QString()) : r.value(c); };
}
Value fixed(const QVariant& v)
{
    return [v](const sd::Row&) { return v; };
}
// The suffix becomes part of the deciding value as well. Source agent A1 is compared as "A1
// [Agent]", so a second run finds its own earlier copy equal and leaves it, while a destination
// agent coded plain A1 under the same id counts as a different one.
Value agentText(const QString& c)
{
    return [c](const sd::Row& r) { return QVariant(r.text(c).trimmed() + QStringLiteral(" [Agent]")); };
}

QVector<Column> plain(const QStringList& names)
{
    QVector<Column> out;
    for (const QString& n : names)
        out.push_back({n, {}});
    return out;
}

const QVector<MasterKind>& kinds()
{
    // Built on the first call and shared from then on; the order of the entries is the order in
    // which the kinds are copied. Items are committed before categories, so an item just copied
    // already counts as a use of its category id: if it belongs to category 4, a destination
    // category 4 with another name is kept and reported.
    static const QVector<MasterKind> k = [] {
        QVector<MasterKind> out;
        MasterKind items{QStringLiteral("Migrating Items"), QStringLiteral("tblItemMaster"), QStringLiteral("ItemID"),
                         QStringLiteral("ItemCode"), QStringLiteral("Item"), QString(), {}, {}};
        items.columns = plain({"ItemID",       "itemcode",      "ItemNAme",      "LedgerID",    "MalayalamEnglish",
                               "Malayalam",    "CAtegoryID",    "unit",          "MRP",         "ROL",
                               "Rack",         "Description",   "Srate",         "GSTPER",      "CSTPER",
                               "Prate",        "RateInclusive", "MAnufacturer",  "Discount",    "SratePer",
                               "MrpPer",       "PstPer",        "IntLocal",      "ScheduleNo",  "ProductType",
                               "PRoducttypeid", "ActiveStatus", "RateInclusivePurchase", "BLNTaxONMRP", "CommCode"});
        items.columns.push_back({QStringLiteral("ItemCessPer"), orZero(QStringLiteral("ItemCessPer"))});
        items.columns.push_back({QStringLiteral("ProductGroupIDs"), {}});
        items.columns.push_back({QStringLiteral("Schemedetails"), orEmpty(QStringLiteral("Schemedetails"))});
        items.columns += plain({"AgentCommPer", "Coolie", "sRatePerOnMRP"});
        items.columns.push_back({QStringLiteral("blnBoardRate"), orZero(QStringLiteral("blnBoardRate"))});
        items.columns += plain({"Color", "Size", "SubCategory", "blnExpiry", "mfgBarcode", "PLUNo", "GVInt", "BaseUnit",
                                "MaxStock", "MaxDiscPer", "DiscPer", "Expirydays"});
        // Stock movements count as a use too, so an item without any bill line is still kept when
        // it has a stock history.
        items.usedBy = {{"tblSalesItem", "ItemId"}, {"tblPurchaseItem", "ItemId"}, {"tblStockHistory", "ItemID"}};
        out.push_back(items);

        MasterKind cat{QStringLiteral("Migrating Categories"), QStringLiteral("tblCategories"), QStringLiteral("CategoryID"),
                       QStringLiteral("Category"), QStringLiteral("Category"), QStringLiteral("SELECT * FROM tblCategories"),
                       {}, {}};
        cat.columns = {{QStringLiteral("CategoryID"), {}}, {QStringLiteral("Category"), {}},
                       {QStringLiteral("Remarks"), orEmpty(QStringLiteral("Remarks"))}};
        cat.usedBy = {{"tblItemMaster", "CategoryID"}};
        out.push_back(cat);

        MasterKind agents{QStringLiteral("Migrating Agents"), QStringLiteral("tblAgent"), QStringLiteral("AgentID"),
                          QStringLiteral("AgentCode"), QStringLiteral("Agent"), QStringLiteral("SELECT * FROM tblAgent"),
                          {}, {}};
        agents.columns = {{QStringLiteral("AgentID"), {}},
                          {QStringLiteral("AgentCode"), agentText(QStringLiteral("AgentCode"))},
                          {QStringLiteral("AgentName"), agentText(QStringLiteral("AgentName"))},
                          {QStringLiteral("Area"), {}},
                          {QStringLiteral("Commission"), {}},
                          {QStringLiteral("blnPOstAccounts"), {}}};
        agents.usedBy = {{"tblSales", "AgentID"}};
        out.push_back(agents);

        MasterKind led{QStringLiteral("Migrating Ledger"), QStringLiteral("tblLedger"), QStringLiteral("LID"),
                       QStringLiteral("LAliasName"), QStringLiteral("Ledger"),
                       QStringLiteral("SELECT * FROM tblLedger WHERE LID > 100"), {}, {}};
        led.columns = {{QStringLiteral("LID"), {}},
                       {QStringLiteral("LName"), trimmed(QStringLiteral("LName"))},
                       {QStringLiteral("LAliasName"), trimmed(QStringLiteral("LAliasName"))},
                       {QStringLiteral("GroupName"), trimmed(QStringLiteral("GroupName"))},
                       {QStringLiteral("Type"), trimmed(QStringLiteral("Type"))},
                       {QStringLiteral("OpBalance"), {}},
                       {QStringLiteral("Address"), trimmed(QStringLiteral("Address"))},
                       {QStringLiteral("CreditDays"), orZero(QStringLiteral("CreditDays"))},
                       {QStringLiteral("Phone"), trimmed(QStringLiteral("Phone"))},
                       {QStringLiteral("Fax"), trimmed(QStringLiteral("Fax"))},
                       {QStringLiteral("AccountGroupID"), {}},
                       {QStringLiteral("Email"), {}},
                       {QStringLiteral("MobileNo"), orEmpty(QStringLiteral("MobileNo"))},
                       {QStringLiteral("Area"), {}},
                       {QStringLiteral("BlnBank"), orZero(QStringLiteral("BlnBank"))}};
        // A voucher can name a ledger on its debit or its credit side, so both columns are asked.
        led.usedBy = {{"tblSales", "LedgerId"}, {"tblPurchase", "LedgerId"}, {"tblVoucher", "DrLID"}, {"tblVoucher", "CrLID"}};
        led.aliasReplaced = true;
        out.push_back(led);

        MasterKind emp{QStringLiteral("Migrating Sales Man"), QStringLiteral("tblEmployeeMaster"), QStringLiteral("EmpID"),
                       QStringLiteral("EmpCode"), QStringLiteral("Sales Man"),
                       QStringLiteral("SELECT * FROM tblEmployeeMaster"), {}, {}};
        emp.columns = {{QStringLiteral("EmpID"), {}},
                       {QStringLiteral("EmpCode"), trimmed(QStringLiteral("EmpCode"))},
                       {QStringLiteral("EmpName"), {}},
                       {QStringLiteral("DesId"), fixed(0)},
                       {QStringLiteral("EmpFname"), trimmed(QStringLiteral("EmpFname"))},
                       {QStringLiteral("EmpMname"), fixed(QString())},
                       {QStringLiteral("EmpLNAme"), fixed(QString())}};
        emp.columns += plain({"Sex", "Maritialstatus", "Address", "Phone", "Email"});
        emp.columns.push_back({QStringLiteral("Edn"), trimmed(QStringLiteral("Edn"))});
        emp.columns += plain({"SalaryPErMonth", "active", "SortOrder", "LedgerID"});
        emp.columns.push_back({QStringLiteral("HoliDays"), orZero(QStringLiteral("HoliDays"))});
        emp.usedBy = {{"tblSales", "SalesManID"}};
        out.push_back(emp);

        MasterKind pl{QStringLiteral("Migrating pricelists"), QStringLiteral("tblPricelist"), QStringLiteral("PLID"),
                      QStringLiteral("PriceList"), QStringLiteral("Price List"),
                      QStringLiteral("SELECT * FROM tblPricelist ORDER BY PLID, ItemID"), {}, {}};
        pl.columns = {{QStringLiteral("PLID"), {}},
                      {QStringLiteral("PriceList"), {}},
                      {QStringLiteral("blnPercentage"),
                       [](const sd::Row& r) { return QVariant(r.num(QStringLiteral("blnPercentage")) != 0 ? 1 : 0); }}};
        pl.columns += plain({"ItemID", "Srate", "SrPercent", "PLSrate", "MRP", "MRPPercent", "PLMRP"});
        pl.columns.push_back({QStringLiteral("CatchAll"), fixed(0)});
        pl.columns.push_back({QStringLiteral("ActiveStatus"), {}});
        pl.columns.push_back({QStringLiteral("Description"), orEmpty(QStringLiteral("Description"))});
        pl.columns.push_back({QStringLiteral("CalculationType"), {}});
        pl.columns.push_back({QStringLiteral("BlnShowAsDiscount"),
                              [](const sd::Row& r) { return QVariant(r.isNull(QStringLiteral("BlnShowAsDiscount")) ? 0 : 1); }});
        pl.usedBy = {{"tblSales", "PLID"}};
        out.push_back(pl);
        return out;
    }();
    return k;
}

// Table and column names are put into the SQL text because only values can be bound; they come
// from kinds(), and the key is bound. The first hit settles the answer, and uses in the source
// company do not count.
bool usedInDest(sd::Db& dest, const MasterKind& k, const QVariant& key)
{
    for (const auto& [table, column] : k.usedBy)
        if (dest.first(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(table, column), {key}))
            return true;
    return false;
}

QString clashLine(const MasterKind& k, const QString& value) { return k.clashWord + u' ' + value + QStringLiteral(" Conflicts ID"); }

// A kind's rows into the destination by the replace rule, in one unit of work there.
void migrateKind(sd::Db& dest, const MasterKind& k, const QVector<sd::Row>& rows, const RunLog& log)
{
    // Each row meets two tests: the destination row with the same key, then one with the same
    // deciding value under another key. For source item 5 coded X, a destination item 5 coded X is
    // left alone, while one coded Y is deleted if unused and reported if used; a destination item
    // 8 coded X blocks the copy. An exception leaves before the commit, so the kind's rows are
    // undone, but log lines already written remain.
    sd::Transaction tx(dest);
    const bool priceList = k.table == u"tblPricelist";
    // Despite its name, replaced holds each key that got past the key test, whether or not
    // anything was deleted; kept holds keys whose destination row stays under another value. Both
    // are settled by the first row of a price list, so its later rows are not weighed against rows
    // this run has just written, and a clash is logged once per list.
    QSet<qint64> replaced, kept;  // price lists are many rows under one key
    for (const sd::Row& r : rows) {
        const QVariant key = r.value(k.key);
        QStringList names;
        sd::Params values;
        QString decided;
        for (const Column& c : k.columns) {
            // A source table without this column still copies the others, and the insert leaves
            // the column to the destination's default.
            if (!r.has(c.name))
                continue;
            names << c.name;
            values << (c.value ? c.value(r) : r.value(c.name));
            // Taken after the conversion, so that the comparison sees the value that would be
            // written. Case is ignored because the table spells names in different ways, such as
            // itemcode in the columns against ItemCode as the deciding one.
            if (c.name.compare(k.decide, Qt::CaseInsensitive) == 0)
                decided = values.last().toString();
        }
        const qint64 id = key.toLongLong();
        if (priceList && kept.contains(id))
            continue;
        if (!(priceList && replaced.contains(id))) {
            if (const auto there = dest.first(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1").arg(k.decide, k.table, k.key),
                                              {key})) {
                // An equal value means the same master, and the destination row then keeps all its
                // other columns even where the source differs. A price list goes on, since items
                // may be missing from it: if list 2 holds item 10 there and items 10 and 11 in the
                // source, item 11 is added.
                if (there->text(0) == decided) {
                    if (!priceList)
                        continue;
                } else if (usedInDest(dest, k, key)) {
                    log(clashLine(k, there->text(0)));
                    kept.insert(id);
                    continue;
                } else {
                    // For a price list the key is the PLID alone, so this clears the rows of all
                    // its items at once. It may therefore happen only at the list's first row;
                    // later it would remove what was just copied.
                    dest.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(k.table, k.key), {key});
                }
            }
            replaced.insert(id);
        }
        // Covers a list already there under the same name and also a pair repeated in the source:
        // the row that came first stays.
        if (priceList && dest.first(QStringLiteral("SELECT 1 FROM tblPricelist WHERE PLID = ? AND ItemID = ?"),
                                    {key, r.value(QStringLiteral("ItemID"))}))
            continue;
        // Another destination row holding the deciding value: a ledger's is replaced unless used;
        // any other stays, and the row is not copied.
        if (!priceList) {
            if (const auto other = dest.first(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %1 <> ? LIMIT 1")
                                                  .arg(k.key, k.table, k.decide),
                                              {decided, key})) {
                // The use of the other ledger's id is asked here, not that of the incoming one.
                // Source ledger 150 with alias CASH thus displaces an unused destination ledger
                // 210 with alias CASH, but is itself left out when a voucher uses 210.
                if (k.aliasReplaced && !usedInDest(dest, k, other->value(0))) {
                    dest.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(k.table, k.key), {other->value(0)});
                } else {
                    log(k.aliasReplaced ? QStringLiteral("Ledger %1 Conflicts with %1 Dest").arg(decided)
                                        : clashLine(k, decided));
                    continue;
                }
            }
        }
        dest.insertRows(k.table, names, values);
    }
    tx.commit();
}

QString idList(const QVector<qint64>& ids)
{
    QStringList t;
    for (qint64 id : ids)
        t << QString::number(id);
    // The closing 0 keeps IN (...) well formed when no bill is chosen: ids 4 and 9 give "4,9,0",
    // an empty list gives "0".
    t << QStringLiteral("0");
    return t.join(u',');
}

}  // namespace

bool MigrateMasters(sd::Db& src, sd::Db& dest, BillKind kind, const QVector<qint64>& billIds, const RunLog& log)
{
    bool ok = true;
    const QString lines = kind == BillKind::Sales ? QStringLiteral("tblSalesItem") : QStringLiteral("tblPurchaseItem");
    // The try stands inside the loop so that a failure costs one kind only: those before it stay
    // committed, and those after it still run.
    for (const MasterKind& k : kinds()) {
        log(k.progress);
        try {
            const QVector<sd::Row> rows =
                k.source.isEmpty()
                    ? src.rows(QStringLiteral("SELECT * FROM tblItemMaster WHERE ItemID IN (SELECT DISTINCT ItemId FROM %1 "
                                              "WHERE InvID IN (%2)) ORDER BY ItemID")
                                   .arg(lines, idList(billIds)))
                    : src.rows(k.source);
            migrateKind(dest, k, rows, log);
        } catch (const sd::DbError& e) {
            ok = false;
            sd::MsgBox(e.message() + kAssume, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        }
    }
    // Written after a failed kind as well; the caller learns of failures from the return value.
    log(QStringLiteral("Master migration completed. Started to migrate Transactions"));
    return ok;
}

// Agents, salesmen and price lists are not compared. A master missing from the destination gives
// no line, as only a match under another id, or for ledgers an id under another alias, is a clash.
// One try covers all the checks, so a database error ends the rest and the closing line is not
// logged.
void VerifyMasters(sd::Db& src, sd::Db& dest, const RunLog& log)
{
    try {
        log(QStringLiteral("checking Items"));
        for (const sd::Row& r : src.rows(QStringLiteral("SELECT ItemID, ItemCode FROM tblItemMaster ORDER BY ItemID"))) {
            // Looked up by code, then compared by id: X1 as item 5 here and item 8 there is
            // logged, while X1 as item 5 in both is not.
            const auto d = dest.first(QStringLiteral("SELECT ItemID FROM tblItemMaster WHERE ItemCode = ?"), {r.value(1)});
            if (d && qint64(d->num(0)) != qint64(r.num(0)))
                log(QStringLiteral("Item ") + r.text(1) + QStringLiteral(" Conflicts ID"));
        }
        log(QStringLiteral("Checking Categories"));
        for (const sd::Row& r : src.rows(QStringLiteral("SELECT CategoryID, Category FROM tblCategories ORDER BY CategoryID"))) {
            const auto d = dest.first(QStringLiteral("SELECT CategoryID FROM tblCategories WHERE Category = ?"), {r.value(1)});
            if (d && qint64(d->num(0)) != qint64(r.num(0)))
                log(QStringLiteral("Category ") + r.text(1) + QStringLiteral(" Conflicts ID"));
        }
        log(QStringLiteral("Checking Ledger"));
        for (const sd::Row& r :
             src.rows(QStringLiteral("SELECT LID, LAliasName FROM tblLedger WHERE LID > 100 ORDER BY LID"))) {
            // A ledger can clash in both ways and then gets two lines. With CASH as ledger 150
            // here, a destination ledger 210 called CASH gives the first, and a destination ledger
            // 150 called BANK gives the second.
            if (const auto d = dest.first(QStringLiteral("SELECT LID, LAliasName FROM tblLedger WHERE LAliasName = ?"),
                                          {r.value(1)});
                d && qint64(d->num(0)) != qint64(r.num(0)))
                log(QStringLiteral("Ledger ") + r.text(1) + QStringLiteral(" Conflicts with ") + d->text(1) +
                    QStringLiteral(" Dest"));
            if (const auto d = dest.first(QStringLiteral("SELECT LID, LAliasName FROM tblLedger WHERE LID = ?"), {r.value(0)});
                d && d->text(1) != r.text(1))
                log(QStringLiteral("Ledger of ") + r.text(1) + QStringLiteral(" Conflicts with ") + d->text(1) +
                    QStringLiteral(" Dest"));
        }
        log(QStringLiteral("Master Checking completed. "));
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message() + kAssume, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

int MigrateBills(sd::Db& src, sd::Db& dest, const CopyRun& run, const QVector<qint64>& billIds, const RunLog& log)
{
    const bool sales = run.kind == BillKind::Sales;
    log(sales ? QStringLiteral("Migrating Sales") : QStringLiteral("Migrating Purchase"));
    int copied = 0;
    const QString kindName = sales ? QStringLiteral("Sales") : QStringLiteral("Purchase");
    for (qint64 id : billIds) {
        // Asked before each bill, so one already under way is finished. The bills copied up to
        // then stay in the destination, and the count returned covers just those.
        if (log.stop()) {
            log(QStringLiteral("Stopped by the user: %1 of %2 bills copied.").arg(copied).arg(billIds.size()));
            return copied;
        }
        QString number;
        // The number serves the log alone, so a failed read does not hold up the copy; the line
        // shows the bill's id instead.
        try {
            number = src.scalar(sales ? QStringLiteral("SELECT InvNo FROM tblSales WHERE InvId = ?")
                                      : QStringLiteral("SELECT InvNo FROM tblPurchase WHERE InvId = ?"),
                                {id})
                         .toString();
        } catch (const sd::DbError&) {
        }
        // Kept apart from the result because a copy can succeed without writing: a bill with no
        // line of the chosen item class returns true with written still false, and is not counted.
        bool written = false;
        const bool ok = sales ? SalesInsert(src, dest, id, run.sourceType, run.items, &written)
                              : CopyPurchase(src, dest, id, run.sourceType, run.items, run.discounts, &written);
        copied += written ? 1 : 0;
        const QString bill = QStringLiteral("%1 %2").arg(kindName, number.isEmpty() ? QString::number(id) : number);
        log(written ? bill + QStringLiteral(" copied, to be posted by Update Migrated there")
            : ok    ? bill + QStringLiteral(" has no line of the items chosen: nothing copied")
                    : bill + QStringLiteral(" not copied"));
    }
    log(QStringLiteral("Migrating %1 Over: %2 of %3 bills copied.").arg(kindName).arg(copied).arg(billIds.size()));
    return copied;
}

QVector<ListedBill> ListBills(sd::Db& db, BillKind kind, const QString& vchType, const QDate& from, const QDate& to)
{
    // Both queries return the same four columns in the same order, with the differing amount
    // columns renamed, because the loop reads them by position.
    const QString sql =
        kind == BillKind::Sales
            ? QStringLiteral("SELECT InvID, InvNo, Party, BillAmt AS Amount FROM tblSales WHERE Cancelled = 0 AND VchType = ? "
                             "AND InvDate >= ? AND InvDate < ? ORDER BY SortNumber, InvID")
            : QStringLiteral("SELECT InvID, InvNo, Party, BillAmount AS Amount FROM tblPurchase WHERE VchType = ? "
                             "AND InvDate >= ? AND InvDate < ? ORDER BY InvID");
    QVector<ListedBill> out;
    // The upper bound is the day after the last one and is itself excluded, so a bill with a time
    // of day on the last day is still listed: up to 31 March means before 1 April.
    for (const sd::Row& r : db.rows(sql, {vchType, from, to.addDays(1)})) {
        ListedBill b;
        b.id = qint64(r.num(0));
        b.amount = r.num(3);
        b.text = r.text(1) + QStringLiteral(" - ") + r.text(2).left(20) + QStringLiteral("-   ") + fig::amount(b.amount);
        out.push_back(b);
    }
    return out;
}

// For amounts 10, 20, 30, 40, 50 and target 100, the first pass takes positions 1 and 3 (total
// 60). The pass in steps of 3 counts position 1 again (80) and takes position 4 (130), which ends
// it, and the last pass does not run. Positions 1, 3 and 4 are chosen. With fewer than two entries
// nothing is chosen.
QVector<bool> SelectBills(const QVector<double>& amounts, double target)
{
    const qsizetype n = amounts.size();
    QVector<bool> chosen(n, false);
    double t = 0;
    for (qsizetype i = 1; i < n; i += 2) {
        t += amounts[i];
        // Passing the target here ends the whole selection, not just this pass, so smaller entries
        // further on are not tried: with the same amounts and target 50, the 40 would make 60, and
        // only the 20 stays chosen.
        if (t > target)
            return chosen;  // this entry stays out, its amount counted
        chosen[i] = true;
    }
    // The later passes count an entry chosen before once more, as the running total always has.
    for (int step : {3, 1}) {
        // A total that meets the target exactly also stops here, though within a pass only going
        // beyond it does.
        if (t >= target)
            break;
        for (qsizetype i = 1; i < n; i += step) {
            // Marked before the total is tested, unlike in the first pass, so the entry that
            // carries the total past the target stays chosen.
            chosen[i] = true;
            t += amounts[i];
            if (t > target)
                break;
        }
    }
    return chosen;
}

}  // namespace transform
