/*
 * Keeps, for each area of vouchers, a running count of the stock movements whose voucher does not
 * exist, using triggers inside the database. The table of areas drives everything: SQL fragments
 * are filled from it and put together as SQLite triggers or PostgreSQL trigger functions. Creating
 * the triggers also counts the orphans once; from then on each change only adds or subtracts. The
 * triggers and that first count must therefore apply the same test for an orphan, or the figure
 * drifts.
 */
#include "companydb/Integrity.h"

namespace companydb::integrity {

// No kind appears in two areas, so a movement counts in one at most, even where two areas share
// tblStockJournal. Names go unquoted into trigger and function names and must be plain
// identifiers. Each also needs its row in tblDataIntegrity, because the count is only ever
// updated, never inserted.
const std::vector<Area>& Areas()
{
    static const std::vector<Area> all = {
        {QStringLiteral("STOCKJOURNAL"),
         {"Purchase Return", "Sales Return", "Delivery Note", "ReceiptNote", "Receipt Note"},
         QStringLiteral("tblStockJournal"),
         QStringLiteral("VchID")},
        {QStringLiteral("OPENINGSTOCK"), {"OpeningStock"}, QStringLiteral("tblStockJournal"), QStringLiteral("VchID")},
        {QStringLiteral("SALES"),
         {"POS Billing", "Sales", "Quotation", "Sales Cash", "Sales Credit", "Estimate", "Sales Advanced"},
         QStringLiteral("tblSales"),
         QStringLiteral("InvId")},
        {QStringLiteral("PURCHASE"),
         {"Purchase", "Local Purchase", "Purchase Cash", "Purchase Credit", "LocalPurchase"},
         QStringLiteral("tblPurchase"),
         QStringLiteral("InvId")},
    };
    return all;
}

// Trigger bodies cannot take bound parameters, so the kinds are written as literals with
// apostrophes doubled: Purchase and Buyer's become 'Purchase', 'Buyer''s'. An empty list gives an
// empty string, which PostgreSQL rejects inside IN (), so an area needs at least one kind.
QString KindList(const QStringList& kinds)
{
    QStringList quoted;
    for (const QString& k : kinds)
        quoted << QStringLiteral("'") + QString(k).replace(u'\'', QStringLiteral("''")) + QStringLiteral("'");
    return quoted.join(QStringLiteral(", "));
}

namespace {

QString triggerName(const Area& a, const QString& suffix) { return QStringLiteral("TR") + a.name + suffix; }

// A movement of the area coming (sign +) or going (sign -) changes the count by one when its
// voucher is not there: one look-up by the voucher's key, never a count of all movements.
QString movementPart(const Area& a, const QString& row, const QString& sign)
{
    const QString kinds = KindList(a.kinds);
    // With no voucher 7 in tblSales, inserting a Sales movement with RefId 7 takes Orphans from 0
    // to 1, and deleting it takes it back to 0. The voucher's kind need only belong to the same
    // area, not equal the movement's. A movement with a NULL RefId matches no voucher and counts
    // as an orphan.
    return QStringLiteral("UPDATE tblDataIntegrity SET Orphans = COALESCE(Orphans, 0) %1 1 WHERE Checkingarea = '%2' "
                          "AND %3.VchType IN (%4) AND NOT EXISTS (SELECT 1 FROM %5 v WHERE v.%6 = %3.RefId "
                          "AND v.VchType IN (%4));")
        .arg(sign, a.name, row, kinds, a.voucherTable, a.idColumn);
}

// A voucher going (+) or coming (-) turns its movements into orphans or back.
QString voucherPart(const Area& a, const QString& row, const QString& sign)
{
    const QString kinds = KindList(a.kinds);
    // Deleting voucher 7 while three movements of the area refer to it adds 3; inserting it again
    // subtracts 3.
    return QStringLiteral("UPDATE tblDataIntegrity SET Orphans = COALESCE(Orphans, 0) %1 (SELECT COUNT(*) FROM "
                          "tblStockHistory h WHERE h.VchType IN (%4) AND h.RefId = %3.%5) WHERE Checkingarea = '%2' "
                          "AND %3.VchType IN (%4);")
        .arg(sign, a.name, row, kinds, a.idColumn);
}

// Goes only into the triggers on tblStockHistory. A voucher change alone moves Orphans, and
// BlnErrors follows at the next movement written, of whatever kind, since this statement tests
// none.
QString copyCount(const Area& a)
{
    return QStringLiteral("UPDATE tblDataIntegrity SET BlnErrors = COALESCE(Orphans, 0) WHERE Checkingarea = '%1';").arg(a.name);
}

// Used for SQLite, which needs a trigger per event. The suffixes must match the names given in
// CreateIntegrityTriggers, or the drop would miss some.
const QStringList kEvents = {QStringLiteral("_INS"), QStringLiteral("_DEL"), QStringLiteral("_UPD")};

}  // namespace

void DropIntegrityTriggers(sd::Db& db)
{
    for (const Area& a : Areas()) {
        if (db.isSQLite()) {
            for (const QString& e : kEvents) {
                db.execDdl(QStringLiteral("DROP TRIGGER IF EXISTS ") + triggerName(a, e));
                db.execDdl(QStringLiteral("DROP TRIGGER IF EXISTS ") + triggerName(a, QStringLiteral("_VCH") + e));
            }
        } else {
            // PostgreSQL finds a trigger by its table as well as its name, and one trigger covers
            // all three events. The functions stay behind; CREATE OR REPLACE renews them.
            db.execDdl(QStringLiteral("DROP TRIGGER IF EXISTS %1 ON tblStockHistory").arg(triggerName(a, QString())));
            db.execDdl(QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(triggerName(a, QStringLiteral("_VCH")), a.voucherTable));
        }
    }
}

bool IntegrityTriggersActive(sd::Db& db)
{
    // One trigger of the first area stands for the whole set, because CreateIntegrityTriggers
    // makes them all in a single transaction.
    const QString name = triggerName(Areas().front(), db.isSQLite() ? QStringLiteral("_INS") : QString());
    if (db.isSQLite())
        return db.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND name = ? COLLATE NOCASE"), {name})
            .isValid();
    // PostgreSQL folds unquoted names to lower case, so TRSTOCKJOURNAL is stored as
    // trstockjournal. The schema test keeps another company's triggers in the same database from
    // answering.
    return db.scalar(QStringLiteral("SELECT 1 FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid JOIN pg_namespace n "
                                    "ON n.oid = c.relnamespace WHERE n.nspname = current_schema() AND t.tgname = lower(?)"),
                     {name})
        .isValid();
}

void CreateIntegrityTriggers(sd::Db& db)
{
    // Dropping, creating and counting are committed together, so no change to a movement can slip
    // in between the new triggers and their starting count. Running it again is allowed and counts
    // afresh.
    sd::Transaction tx(db);
    DropIntegrityTriggers(db);
    for (const Area& a : Areas()) {
        const QString ins = movementPart(a, QStringLiteral("NEW"), QStringLiteral("+"));
        const QString del = movementPart(a, QStringLiteral("OLD"), QStringLiteral("-"));
        // The signs are the reverse of the movements': a voucher that arrives removes orphans, one
        // that goes leaves them.
        const QString vchIns = voucherPart(a, QStringLiteral("NEW"), QStringLiteral("-"));
        const QString vchDel = voucherPart(a, QStringLiteral("OLD"), QStringLiteral("+"));
        if (db.isSQLite()) {
            db.execDdl(QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON tblStockHistory BEGIN %2 %3 END")
                           .arg(triggerName(a, QStringLiteral("_INS")), ins, copyCount(a)));
            db.execDdl(QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON tblStockHistory BEGIN %2 %3 END")
                           .arg(triggerName(a, QStringLiteral("_DEL")), del, copyCount(a)));
            // An update is the old row going and the new one coming. Moving a movement from
            // missing voucher 7 to existing voucher 8 subtracts 1 and adds nothing.
            db.execDdl(QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE ON tblStockHistory BEGIN %2 %3 %4 END")
                           .arg(triggerName(a, QStringLiteral("_UPD")), del, ins, copyCount(a)));
            db.execDdl(QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 BEGIN %3 END")
                           .arg(triggerName(a, QStringLiteral("_VCH_INS")), a.voucherTable, vchIns));
            db.execDdl(QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 BEGIN %3 END")
                           .arg(triggerName(a, QStringLiteral("_VCH_DEL")), a.voucherTable, vchDel));
            // Only the key and the kind decide which movements belong to a voucher, so other edits
            // skip both counts. When neither really changes, the two parts cancel out.
            db.execDdl(QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %3, VchType ON %2 BEGIN %4 %5 END")
                           .arg(triggerName(a, QStringLiteral("_VCH_UPD")), a.voucherTable, a.idColumn, vchDel, vchIns));
        } else {
            const QString fn = QStringLiteral("fnIntegrity") + a.name;
            // The TG_OP tests keep OLD out of an insert and NEW out of a delete, where they hold
            // no row. An AFTER row trigger's result is ignored, hence RETURN NULL.
            db.execDdl(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                      "IF TG_OP IN ('UPDATE', 'DELETE') THEN %2 END IF; "
                                      "IF TG_OP IN ('UPDATE', 'INSERT') THEN %3 END IF; %4 RETURN NULL; END $$")
                           .arg(fn, del, ins, copyCount(a)));
            db.execDdl(QStringLiteral("CREATE TRIGGER %1 AFTER INSERT OR UPDATE OR DELETE ON tblStockHistory FOR EACH ROW "
                                      "EXECUTE FUNCTION %2()")
                           .arg(triggerName(a, QString()), fn));
            db.execDdl(QStringLiteral("CREATE OR REPLACE FUNCTION %1Vch() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                      "IF TG_OP IN ('UPDATE', 'DELETE') THEN %2 END IF; "
                                      "IF TG_OP IN ('UPDATE', 'INSERT') THEN %3 END IF; RETURN NULL; END $$")
                           .arg(fn, vchDel, vchIns));
            db.execDdl(QStringLiteral("CREATE TRIGGER %1 AFTER INSERT OR DELETE OR UPDATE OF %3, VchType ON %2 FOR EACH ROW "
                                      "EXECUTE FUNCTION %4Vch()")
                           .arg(triggerName(a, QStringLiteral("_VCH")), a.voucherTable, a.idColumn, fn));
        }
        // Where the count starts: the area's orphans as they are now, counted once.
        const QString kinds = KindList(a.kinds);
        // Repeats the orphan test of movementPart; change both together. It overwrites the old
        // figure, so earlier drift is not carried over.
        db.exec(QStringLiteral("UPDATE tblDataIntegrity SET Orphans = (SELECT COUNT(*) FROM tblStockHistory h "
                               "WHERE h.VchType IN (%1) AND NOT EXISTS (SELECT 1 FROM %2 v WHERE v.%3 = h.RefId "
                               "AND v.VchType IN (%1))) WHERE Checkingarea = ?")
                    .arg(kinds, a.voucherTable, a.idColumn),
                {a.name});
    }
    tx.commit();
}

}  // namespace companydb::integrity
