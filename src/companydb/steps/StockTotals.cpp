// The stock movements' totals per item and month (tblItemMonthTotal), kept by the database
// itself so that every path that writes tblStockHistory keeps them right, and the stamps of the
// last change (tblStockChange) that tell a reader whether any stock moved since it last looked.
#include "companydb/MovementKinds.h"
#include "companydb/steps/Steps.h"

namespace companydb::steps {

namespace {

const QStringList kTotalsTriggers = {"Trig_ItemMonthInsert", "Trig_ItemMonthDelete", "Trig_ItemMonthUpdate",
                                     "Trig_ItemMonthTruncate"};
// The movement columns the totals count: a change to any other leaves them alone.
const QStringList kMovementColumns = {"ItemID", "VchDate", "VchType", "QtyIN", "QtyOut"};

// The class of a movement's kind (1 for the first of kinds::movementClasses(), 0 for none),
// found once a row: on the server the kind's name lowered once (the case-blind type would lower
// both sides at every comparison).
QString classOf(const sd::Db& db, const QString& kind)
{
    QString sql = QStringLiteral("CASE");
    if (db.isPostgres())
        sql += QStringLiteral(" lower(CAST(%1 AS TEXT))").arg(kind);
    int n = 0;
    for (const kinds::MovementClass& c : kinds::movementClasses()) {
        ++n;
        if (db.isPostgres()) {
            for (const QString& name : *c.kinds)
                sql += QStringLiteral(" WHEN %1 THEN %2").arg(kinds::sqlList({name.toLower()})).arg(n);
        } else {
            sql += QStringLiteral(" WHEN %1 IN (%2) THEN %3").arg(kind, kinds::sqlList(*c.kinds)).arg(n);
        }
    }
    return sql + QStringLiteral(" ELSE 0 END");
}

// The rows of src with the class of each (Cls).
QString classed(const sd::Db& db, const QString& src)
{
    return QStringLiteral("(SELECT r.*, %1 AS Cls FROM %2 r)").arg(classOf(db, QStringLiteral("r.VchType")), src);
}

// The totals' value columns, each with the expression of one movement s (its sign in s.sgn, or
// sign the SQL text of +1 or -1) that it adds; its class is s.Cls (a row of classed()), or the
// class its kind's name tells.
struct ValueColumn {
    QString name, expr;
};
QVector<ValueColumn> valueColumns(const QString& s, const QString& sign, bool byCls = true)
{
    const QString in = QStringLiteral("%1 * %2").arg(sign, stockUnits(s + QStringLiteral(".QtyIN")));
    const QString out = QStringLiteral("%1 * %2").arg(sign, stockUnits(s + QStringLiteral(".QtyOut")));
    QVector<ValueColumn> cols = {{QStringLiteral("QtyIn"), in}, {QStringLiteral("QtyOut"), out}};
    int n = 0;
    for (const kinds::MovementClass& c : kinds::movementClasses()) {
        const QString of = byCls ? QStringLiteral("%1.Cls = %2").arg(s).arg(++n)
                                 : QStringLiteral("%1.VchType IN (%2)").arg(s, kinds::sqlList(*c.kinds));
        const QString when = QStringLiteral("CASE WHEN %1 THEN %2 ELSE 0 END");
        cols.push_back({QLatin1String(c.column) + QStringLiteral("In"), when.arg(of, in)});
        cols.push_back({QLatin1String(c.column) + QStringLiteral("Out"), when.arg(of, out)});
    }
    return cols;
}

QString monthOf(const sd::Db& db, const QString& date)
{
    return db.isPostgres() ? QStringLiteral("CAST(date_trunc('month', %1) AS DATE)").arg(date)
                           : QStringLiteral("date(%1, 'start of month')").arg(date);
}

QString upsert(const QVector<ValueColumn>& cols)
{
    QStringList set;
    for (const ValueColumn& c : cols)
        set << QStringLiteral("%1 = tblItemMonthTotal.%1 + excluded.%1").arg(c.name);
    return QStringLiteral(" ON CONFLICT (ItemID, MonthStart, Slot) DO UPDATE SET ") + set.join(QStringLiteral(", "));
}

QString insertColumns(const QVector<ValueColumn>& cols)
{
    QStringList names = {QStringLiteral("ItemID"), QStringLiteral("MonthStart"), QStringLiteral("Slot")};
    for (const ValueColumn& c : cols)
        names << c.name;
    return QStringLiteral("INSERT INTO tblItemMonthTotal (%1) ").arg(names.join(QStringLiteral(", ")));
}

// The movements of src (with a sign column sgn) added to the totals, one row per item and month
// in key order (two statements adding to the same keys lock them in the same order).
QString addMonthTotals(const sd::Db& db, const QString& src, const QString& slot)
{
    const QVector<ValueColumn> cols = valueColumns(QStringLiteral("s"), QStringLiteral("s.sgn"));
    const QString rows = classed(db, src);
    QStringList sums, any;
    for (const ValueColumn& c : cols) {
        sums << QStringLiteral("SUM(%1)").arg(c.expr);
        any << QStringLiteral("SUM(%1) <> 0").arg(c.expr);
    }
    const QString month = monthOf(db, QStringLiteral("s.VchDate"));
    return insertColumns(cols) +
           QStringLiteral("SELECT s.ItemID, %1, %2, %3 FROM %4 s WHERE s.ItemID IS NOT NULL AND s.VchDate IS NOT NULL "
                          "GROUP BY s.ItemID, %1 HAVING %5 ORDER BY 1, 2")
               .arg(month, slot, sums.join(QStringLiteral(", ")), rows, any.join(QStringLiteral(" OR "))) +
           upsert(cols);
}

// On the server a statement that wrote movements (when) stamps its session's slot with its
// transaction's id (see stockChangeMarkSql): a row a slot, so that savers on other slots never
// wait for it, and apart from the totals, whose rows then change in place. It is taken before
// the slot's totals, so that two sessions that share a slot never hold one each of the other's.
const QString kServerStamp = QStringLiteral("CAST(CAST(pg_current_xact_id() AS TEXT) AS BIGINT)");
QString stampServerSlot(const QString& slot, const QString& when)
{
    return QStringLiteral("INSERT INTO tblStockChange (Slot, Stamp) SELECT %1, %2 WHERE %3 "
                          "ON CONFLICT (Slot) DO UPDATE SET Stamp = excluded.Stamp")
        .arg(slot, kServerStamp, when);
}
// SQLite, one writer at a time: its one row counts the changes.
const QString kSqliteStamp = QStringLiteral("UPDATE tblStockChange SET Stamp = Stamp + 1 WHERE Slot = 0;");

// SQLite: one movement's part (OLD or NEW, sign "+" or "-") added to its item and month.
QString sqliteRow(const sd::Db& db, const QString& row, const QString& sign)
{
    const QVector<ValueColumn> cols = valueColumns(row, sign + QStringLiteral("1"), false);
    QStringList values;
    for (const ValueColumn& c : cols)
        values << c.expr;
    return insertColumns(cols) +
           QStringLiteral("SELECT %1.ItemID, %2, 0, %3 WHERE %1.ItemID IS NOT NULL AND %1.VchDate IS NOT NULL AND (%4 <> 0 OR %5 <> 0)")
               .arg(row, monthOf(db, row + QStringLiteral(".VchDate")), values.join(QStringLiteral(", ")),
                    stockUnits(row + QStringLiteral(".QtyIN")), stockUnits(row + QStringLiteral(".QtyOut"))) +
           upsert(cols) + u';';
}

// Every item and month's totals from the movements there are, in slot 0, and a change stamped
// where there are any (a company made afresh keeps the stamp it started with, as its copies do).
void refill(sd::Db& db)
{
    db.exec(QStringLiteral("DELETE FROM tblItemMonthTotal"));
    db.exec(addMonthTotals(db, QStringLiteral("(SELECT h.*, 1 AS sgn FROM tblStockHistory h)"), QStringLiteral("0")));
    if (db.isPostgres())
        db.exec(stampServerSlot(QStringLiteral("0"), QStringLiteral("EXISTS (SELECT 1 FROM tblStockHistory)")));
    else
        db.exec(kSqliteStamp.chopped(1) + QStringLiteral(" AND EXISTS (SELECT 1 FROM tblStockHistory)"));
}

}  // namespace

QString stockUnits(const QString& column)
{
    return QStringLiteral("CAST(ROUND(COALESCE(%1, 0) * 100000) AS BIGINT)").arg(column);
}

void dropItemMonthTotalTriggers(sd::Db& db)
{
    for (const QString& n : kTotalsTriggers)
        db.execDdl(db.isPostgres() ? QStringLiteral("DROP TRIGGER IF EXISTS %1 ON tblStockHistory").arg(n)
                                   : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(n));
}

void createItemMonthTotals(sd::Db& db)
{
    dropItemMonthTotalTriggers(db);
    if (db.isSQLite()) {
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemMonthInsert AFTER INSERT ON tblStockHistory BEGIN %1 %2 END")
                       .arg(sqliteRow(db, QStringLiteral("NEW"), QStringLiteral("+")), kSqliteStamp));
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemMonthDelete AFTER DELETE ON tblStockHistory BEGIN %1 %2 END")
                       .arg(sqliteRow(db, QStringLiteral("OLD"), QStringLiteral("-")), kSqliteStamp));
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemMonthUpdate AFTER UPDATE OF %1 ON tblStockHistory BEGIN %2 %3 %4 END")
                       .arg(kMovementColumns.join(QStringLiteral(", ")), sqliteRow(db, QStringLiteral("OLD"), QStringLiteral("-")),
                            sqliteRow(db, QStringLiteral("NEW"), QStringLiteral("+")), kSqliteStamp));
        refill(db);
        return;
    }
    // A save's movements go in one statement: the statement's trigger writes each item and month
    // it touches once, to the session's own slot (fnDaySlot, as the ledger day totals).
    const QString slot = QStringLiteral("fnDaySlot()");
    auto adding = [&](const QString& rows) {
        return stampServerSlot(slot, QStringLiteral("EXISTS (SELECT 1 FROM %1 r)").arg(rows)) + QStringLiteral("; ") +
               addMonthTotals(db, rows, slot);
    };
    triggerFunction(db, QStringLiteral("fnItemMonthInsert"), adding(newTriggerRows()));
    triggerFunction(db, QStringLiteral("fnItemMonthDelete"), adding(oldTriggerRows()));
    triggerFunction(db, QStringLiteral("fnItemMonthUpdateRow"), adding(updatedTriggerRow()));
    // Emptied whole: every total goes to 0, and readers see a change.
    QStringList zero;
    for (const ValueColumn& c : valueColumns(QStringLiteral("s"), QStringLiteral("1")))
        zero << c.name + QStringLiteral(" = 0");
    triggerFunction(db, QStringLiteral("fnItemMonthTruncate"),
                    QStringLiteral("%1; UPDATE tblItemMonthTotal SET %2")
                        .arg(stampServerSlot(slot, QStringLiteral("TRUE")), zero.join(QStringLiteral(", "))));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemMonthInsert AFTER INSERT ON tblStockHistory REFERENCING NEW TABLE AS "
                              "new_rows FOR EACH STATEMENT EXECUTE FUNCTION fnItemMonthInsert()"));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemMonthDelete AFTER DELETE ON tblStockHistory REFERENCING OLD TABLE AS "
                              "old_rows FOR EACH STATEMENT EXECUTE FUNCTION fnItemMonthDelete()"));
    QStringList changed;
    for (const QString& c : kMovementColumns)
        changed << QStringLiteral("OLD.%1 IS DISTINCT FROM NEW.%1").arg(c);
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemMonthUpdate AFTER UPDATE OF %1 ON tblStockHistory FOR EACH ROW "
                              "WHEN (%2) EXECUTE FUNCTION fnItemMonthUpdateRow()")
                   .arg(kMovementColumns.join(QStringLiteral(", ")), changed.join(QStringLiteral(" OR "))));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemMonthTruncate AFTER TRUNCATE ON tblStockHistory "
                              "FOR EACH STATEMENT EXECUTE FUNCTION fnItemMonthTruncate()"));
    refill(db);
}

// Quantities in and out of each item and month, in whole hundred-thousandths (the quantity
// column's precision) so that they add exactly however often a movement comes and goes, in
// total and split by the classes of voucher kinds (companydb/MovementKinds.h). Movements
// without an item or a date count nowhere. On the server each session adds to a slot of its
// own, so two savers of one item in one month do not queue on one row; SQLite has one slot.
// Every change of the movements is stamped in tblStockChange (stockChangeMarkSql). Balances on
// a day read the whole months here and the rest of the day's month from the movements, by date.
void itemMonthTotals(sd::Db& db)
{
    QStringList cols;
    for (const ValueColumn& c : valueColumns(QStringLiteral("s"), QStringLiteral("1")))
        cols << c.name + QStringLiteral(" {INT} NOT NULL DEFAULT 0");
    db.execDdl(QStringLiteral("CREATE TABLE tblItemMonthTotal (ItemID {INT} NOT NULL, MonthStart {DATE} NOT NULL, "
                              "Slot {INT} NOT NULL, %1, CONSTRAINT PK_tblItemMonthTotal PRIMARY KEY (ItemID, MonthStart, Slot))")
                   .arg(cols.join(QStringLiteral(", "))) +
               (db.isPostgres() ? QStringLiteral(" WITH (fillfactor = 70)") : QString()));
    db.execDdl(QStringLiteral("CREATE INDEX IX_tblItemMonthTotal_Month ON tblItemMonthTotal (MonthStart)"));
    db.execDdl(QStringLiteral("CREATE TABLE tblStockChange (Slot {INT} NOT NULL PRIMARY KEY, Stamp {INT} NOT NULL DEFAULT 0)"));
    db.exec(QStringLiteral("INSERT INTO tblStockChange (Slot, Stamp) VALUES (0, 0)"));
    // The part of a month before a day, for every item at once.
    db.execDdl(QStringLiteral("CREATE INDEX IX_tblStockHistory_Day ON tblStockHistory (VchDate)"));
    createItemMonthTotals(db);
}

QString itemMonthTotalsOff(const sd::Db& db)
{
    const QVector<ValueColumn> cols = valueColumns(QStringLiteral("s"), QStringLiteral("-1"));
    QStringList kept, moved, sums, any;
    for (const ValueColumn& c : cols) {
        kept << QStringLiteral("t.%1 AS %1").arg(c.name);
        moved << c.expr;
        sums << QStringLiteral("SUM(%1) AS %1").arg(c.name);
        any << QStringLiteral("SUM(%1) <> 0").arg(c.name);
    }
    return QStringLiteral("SELECT ItemID, MonthStart, %1 FROM (SELECT t.ItemID AS ItemID, t.MonthStart AS MonthStart, %2 "
                          "FROM tblItemMonthTotal t UNION ALL SELECT s.ItemID, %3, %4 FROM %5 s "
                          "WHERE s.ItemID IS NOT NULL AND s.VchDate IS NOT NULL) x GROUP BY ItemID, MonthStart HAVING %6 "
                          "ORDER BY ItemID, MonthStart")
        .arg(sums.join(QStringLiteral(", ")), kept.join(QStringLiteral(", ")), monthOf(db, QStringLiteral("s.VchDate")),
             moved.join(QStringLiteral(", ")), classed(db, QStringLiteral("tblStockHistory")), any.join(QStringLiteral(" OR ")));
}

QString stockChangeMarkSql(const sd::Db& db)
{
    // The server's view as a statement sees it: every transaction below its upper bound has ended
    // and is in what it read, but those it lists as still running (see itemChangeMark).
    if (db.isPostgres())
        return QStringLiteral("SELECT CAST(CAST(pg_snapshot_xmax(pg_current_snapshot()) AS TEXT) AS BIGINT) AS At, "
                              "(SELECT string_agg(CAST(x AS TEXT), ',') FROM pg_snapshot_xip(pg_current_snapshot()) AS x) "
                              "AS Running");
    return QStringLiteral("SELECT COALESCE(MAX(Stamp), 0) AS At, CAST(NULL AS TEXT) AS Running FROM tblStockChange");
}

QString stockChangedSince(const sd::Db& db, qint64 at, const QString& running, sd::Params& params)
{
    if (db.isSQLite()) {
        params << at;
        return QStringLiteral("EXISTS (SELECT 1 FROM tblStockChange WHERE Stamp > ?)");
    }
    params << at << running;
    return QStringLiteral("EXISTS (SELECT 1 FROM tblStockChange WHERE Stamp >= ? OR "
                          "Stamp = ANY(CAST(string_to_array(CAST(? AS TEXT), ',') AS BIGINT[])))");
}

}  // namespace companydb::steps
