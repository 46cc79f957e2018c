// Tables of stock, postings, ageing, extra accounts and customer points.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

namespace {

QString slot(const QString& column, int i)
{
    return i == 0 ? column : column + QString::number(i);
}

// A bill row with its ten settlement slotCols, and the view with one row per slot.
void createAgeingTables(sd::Db& db)
{
    QStringList slotCols;
    QStringList views;
    for (int i = 0; i < 10; ++i) {
        slotCols << QStringLiteral("%1 {FLOAT} DEFAULT 0, %2 {INT}, %3 {TEXT}, %4 {INT} DEFAULT 0, %5 {DATE}")
                     .arg(slot("SA", i), slot("SInvID", i), slot("SInvNo", i), slot("SBvchTypeID", i), slot("SDate", i));
        views << QStringLiteral("SELECT AgeingID, %1 AS SDate, %2 AS InvNo, %3 AS SA, %4 AS SbVchtypeID, %5 AS SlotNo "
                                "FROM tblAgeingSettlement")
                     .arg(slot("SDate", i), slot("SInvNo", i), slot("SA", i), slot("SBvchTypeID", i))
                     .arg(i);
    }
    db.execDdl(QStringLiteral("CREATE TABLE tblAgeingSettlement (AgeingID {IDENTITY}, InvNo {TEXT}, InvID {INT}, "
                              "VchTypeID {INT}, BIllAmount {FLOAT} DEFAULT 0, LedgerID {INT}, InvDate {DATE}, CCID {INT}, "
                              "BlnCustomer {INT} DEFAULT 1, %1, CONSTRAINT IX_tblAgeingSettlement_Bill UNIQUE (VchTypeID, InvID))")
                   .arg(slotCols.join(QStringLiteral(", "))));
    db.execDdl(QStringLiteral("CREATE INDEX IX_tblAgeingSettlement_Ledger ON tblAgeingSettlement (LedgerID)"));
    db.execDdl(QStringLiteral("CREATE VIEW vwBillWiseAgeing AS ") + views.join(QStringLiteral(" UNION ALL ")));
}

// The accounts kinds' default side of the header ledger, its lock, and the account groups their
// header and line ledgers come from. A kind the company has set up already is left alone.
void seedAccountsKinds(sd::Db& db)
{
    const char* receipt = "24,18,2,3,10,6,7,20,8,9,1,5,12,13,14,19,11,15";
    const char* all = "16,24,17,18,2,3,10,6,7,20,8,9,1,5,12,13,14,19,11,15";
    struct Kind {
        int id, side, locked;
        const char *header, *lines;
    };
    const Kind kinds[] = {
        {7, 0, 1, "16,17", receipt}, {8, 1, 0, "16,17", all},   {9, 0, 0, "16,17", "16,17"}, {10, 0, 0, all, all},
        {80, 0, 1, "16", "10"},      {81, 0, 1, "16", "10,11"}, {82, 1, 1, "17", "16"},     {83, 0, 1, "16,17", "20"},
        {84, 0, 1, "17", "6,9"},     {85, 0, 1, "16,17", "2"},  {86, 0, 0, "11", "7,1"},    {87, 0, 0, "6,9", "10"},
    };
    for (const Kind& k : kinds)
        db.exec(QStringLiteral("UPDATE tblVchType SET DEFMOPID = ?, BLNLOCKMOP = ?, DebitGroupIDs = ?, CreditGroupIDs = ? "
                               "WHERE VchTypeID = ? AND DebitGroupIDs IS NULL AND CreditGroupIDs IS NULL"),
                {k.side, k.locked, QString::fromLatin1(k.header), QString::fromLatin1(k.lines), k.id});
    // The cheque kinds show their cheque tab from the start.
    db.exec(QStringLiteral("UPDATE tblVchType SET GeneralSettings = 'BLNCHEQUEDETAILS;' WHERE VchTypeID IN (80, 81) "
                           "AND COALESCE(GeneralSettings, '') = ''"));
}

// Internal ids of postings and movements come from the engine; ledger balances read an index alone.
void engineIdsAndBalanceIndexes(sd::Db& db)
{
    engineNumbersColumn(db, QStringLiteral("tblStockHistory"), QStringLiteral("StockHisId"));
    engineNumbersColumn(db, QStringLiteral("tblExtraAccounts"), QStringLiteral("AccID"));
    // A pair's TrID is shared by its two rows, so it is no row id: a sequence on the server; on
    // SQLite the largest one plus one, read from an index of its own.
    if (db.isPostgres())
        engineNumbersColumn(db, QStringLiteral("tblVoucher"), QStringLiteral("TrID"));
    else
        db.execDdl(QStringLiteral("CREATE INDEX IX_tblVoucher_TrIDs ON tblVoucher (TrID)"));
    // A ledger's balance by its debit rows (with what the save's outstanding check leaves out) and
    // by its credit rows, read from the index without the table.
    db.execDdl(QStringLiteral("DROP INDEX IF EXISTS IX_tblVoucher_Ledger"));
    db.execDdl(QStringLiteral("DROP INDEX IF EXISTS IX_tblVoucher_Contra"));
    if (db.isPostgres()) {
        db.execDdl(QStringLiteral("CREATE INDEX IX_tblVoucher_Ledger ON tblVoucher (DrLID, TrDate) "
                                  "INCLUDE (Optional, AmountD, AmountC, TrType, Particulars)"));
        db.execDdl(QStringLiteral("CREATE INDEX IX_tblVoucher_Contra ON tblVoucher (CrLID, TrDate) "
                                  "INCLUDE (Optional, DrLID, AmountD, AmountC)"));
    } else {
        db.execDdl(QStringLiteral("CREATE INDEX IX_tblVoucher_Ledger ON tblVoucher "
                                  "(DrLID, TrDate, Optional, AmountD, AmountC, TrType, Particulars)"));
        db.execDdl(QStringLiteral("CREATE INDEX IX_tblVoucher_Contra ON tblVoucher "
                                  "(CrLID, TrDate, Optional, DrLID, AmountD, AmountC)"));
    }
}

// The ledger indexes again, with Optional among the keys so that a balance seeks its rows
// instead of testing each one, and the debit index no longer carrying the voucher's type and
// number: the save's outstanding check now takes its own voucher's rows off by that voucher's
// index, not row by row over the whole ledger.
void ledgerIndexesByOptional(sd::Db& db)
{
    db.execDdl(QStringLiteral("DROP INDEX IF EXISTS IX_tblVoucher_Ledger"));
    db.execDdl(QStringLiteral("DROP INDEX IF EXISTS IX_tblVoucher_Contra"));
    if (db.isPostgres()) {
        db.execDdl(QStringLiteral("CREATE INDEX IX_tblVoucher_Ledger ON tblVoucher (DrLID, Optional, TrDate) "
                                  "INCLUDE (AmountD, AmountC)"));
        db.execDdl(QStringLiteral("CREATE INDEX IX_tblVoucher_Contra ON tblVoucher (CrLID, Optional, TrDate) "
                                  "INCLUDE (DrLID, AmountD, AmountC)"));
    } else {
        db.execDdl(QStringLiteral("CREATE INDEX IX_tblVoucher_Ledger ON tblVoucher (DrLID, Optional, TrDate, AmountD, AmountC)"));
        db.execDdl(QStringLiteral("CREATE INDEX IX_tblVoucher_Contra ON tblVoucher "
                                  "(CrLID, Optional, TrDate, DrLID, AmountD, AmountC)"));
    }
}

// The server's vacuum marks the journal's pages all-visible, which lets a balance read the
// ledger index alone; rows added since the last vacuum each cost a read of the table too. By
// default the server waits for a fifth of the table to be new (200,000 rows at a million) before
// it vacuums for inserts, so a busy ledger's recent months were read from the table as well.
// Vacuum the journal for every 10,000 new rows instead: such a vacuum reads only the pages
// written since the last one.
void journalVacuumedForInserts(sd::Db& db)
{
    if (db.isPostgres())
        db.execDdl(QStringLiteral("ALTER TABLE tblVoucher SET (autovacuum_vacuum_insert_threshold = 10000, "
                                  "autovacuum_vacuum_insert_scale_factor = 0)"));
}

// A busy ledger's balance read by parallel workers waits on them whenever the counters keep the
// server's cores busy: four to ten times as long as one process reading the index alone. The
// journal is read by one process per statement.
void journalReadWithoutParallelWorkers(sd::Db& db)
{
    if (db.isPostgres())
        db.execDdl(QStringLiteral("ALTER TABLE tblVoucher SET (parallel_workers = 0)"));
}

// The first key of the session locks that hold day-total slots ("SD"); the numbering locks take
// keys of one number, which never meet keys of two.
constexpr int kDaySlotLockClass = 0x5344;

// The journal rows a day total counts, their debit ledger a ledger of the books, and the upsert
// that adds a row of totals to its key's.
const QString kCounted = QStringLiteral("%1.Optional = 0 AND %1.TrDate IS NOT NULL");
const QString kIsLedger = QStringLiteral("EXISTS (SELECT 1 FROM tblLedger l WHERE l.LID = %1.DrLID)");
const QString kDayTotalUpsert = QStringLiteral(" ON CONFLICT (LedgerID, TrDate, Slot) DO UPDATE SET "
                                               "Balance = tblLedgerDayTotal.Balance + excluded.Balance, "
                                               "Contra = tblLedgerDayTotal.Contra + excluded.Contra, "
                                               "ContraRows = tblLedgerDayTotal.ContraRows + excluded.ContraRows");

// The rows of src (with a sign column sgn) added to the totals, one row per key in key order (so
// two statements adding to the same keys lock them in the same order); balance false for the
// Contra of rows whose debit ledger was just made or removed.
QString addDayTotals(const QString& src, const QString& slot, bool balance)
{
    QString parts;
    if (balance)
        parts = QStringLiteral("SELECT s.DrLID AS k, s.TrDate AS d, s.sgn * %1 AS b, 0 AS c, 0 AS n FROM %2 s "
                               "WHERE %3 AND s.DrLID IS NOT NULL UNION ALL ")
                    .arg(journalUnits(QStringLiteral("s")), src, kCounted.arg("s"));
    parts += QStringLiteral("SELECT s.CrLID AS k, s.TrDate AS d, 0 AS b, s.sgn * %1 AS c, s.sgn AS n FROM %2 s "
                            "WHERE %3 AND s.CrLID IS NOT NULL AND %4")
                 .arg(journalUnits(QStringLiteral("s")), src, kCounted.arg("s"), balance ? kIsLedger.arg("s") : QStringLiteral("TRUE"));
    return QStringLiteral("INSERT INTO tblLedgerDayTotal (LedgerID, TrDate, Slot, Balance, Contra, ContraRows) "
                          "SELECT k, d, %1, SUM(b), SUM(c), SUM(n) FROM (%2) t GROUP BY k, d "
                          "HAVING SUM(b) <> 0 OR SUM(c) <> 0 OR SUM(n) <> 0 ORDER BY k, d")
               .arg(slot, parts) +
           kDayTotalUpsert;
}

const QString kOldRows = oldTriggerRows();
const QString kNewRows = newTriggerRows();
const QString kUpdatedRow = updatedTriggerRow();


// A ledger made or removed changes which rows count towards their credit ledger's Contra.
void ledgerChangeFunction(sd::Db& db, const QString& slot)
{
    const QString ledgerRows = QStringLiteral("(SELECT v.*, %1 AS sgn FROM tblVoucher v WHERE v.DrLID = %2.LID)");
    triggerFunction(db, QStringLiteral("fnLedgerDayLedger"),
                    QStringLiteral("IF TG_OP IN ('UPDATE', 'DELETE') THEN %1; END IF; IF TG_OP IN ('UPDATE', 'INSERT') "
                                   "THEN %2; END IF")
                        .arg(addDayTotals(ledgerRows.arg("-1", "OLD"), slot, false),
                             addDayTotals(ledgerRows.arg("1", "NEW"), slot, false)));
}

// A ledger's balance to a date read from totals per ledger and day instead of every journal row
// of the ledger (a busy ledger has hundreds of thousands). Kept by the database itself, so every
// path that writes the journal keeps them right. Amounts are currency of four decimals: the totals
// count whole ten-thousandths in an integer, so they add exactly however often a row comes and
// goes. Balance: debits less credits of the rows the ledger is the debit ledger of; Contra: the
// same of the rows it is the credit ledger of whose debit ledger is a ledger (the two ways the
// balance routines read a ledger), with the count of those rows (a ledger without any shows no
// Dr or Cr). Rows marked optional or without a date count in neither.
// On the server each session adds to a slot of its own (of eight), so two counters posting to
// one cash ledger on one day do not queue on one row; SQLite has a single writer and one slot.
void ledgerDayTotals(sd::Db& db)
{
    db.execDdl(QStringLiteral("CREATE TABLE tblLedgerDayTotal (LedgerID {INT} NOT NULL, TrDate {DATE} NOT NULL, "
                              "Slot {INT} NOT NULL, Balance {INT} NOT NULL DEFAULT 0, Contra {INT} NOT NULL DEFAULT 0, "
                              "ContraRows {INT} NOT NULL DEFAULT 0, "
                              "CONSTRAINT PK_tblLedgerDayTotal PRIMARY KEY (LedgerID, TrDate, Slot))") +
               (db.isPostgres() ? QStringLiteral(" WITH (fillfactor = 70)") : QString()));
    // What is there already, in slot 0.
    db.execDdl(addDayTotals(QStringLiteral("(SELECT v.*, 1 AS sgn FROM tblVoucher v)"), QStringLiteral("0"), true));
    if (db.isSQLite()) {
        // One row's part of the totals, added or taken off (sign), under its debit and its credit ledger.
        auto row = [&](const QString& r, const QString& sign) {
            const QString amount = sign + journalUnits(r);
            return QStringLiteral("INSERT INTO tblLedgerDayTotal (LedgerID, TrDate, Slot, Balance, Contra, ContraRows) "
                                  "SELECT %1.DrLID, %1.TrDate, 0, %2, 0, 0 WHERE %3 AND %1.DrLID IS NOT NULL%4; "
                                  "INSERT INTO tblLedgerDayTotal (LedgerID, TrDate, Slot, Balance, Contra, ContraRows) "
                                  "SELECT %1.CrLID, %1.TrDate, 0, 0, %2, %6 1 WHERE %3 AND %1.CrLID IS NOT NULL AND %5%4;")
                .arg(r, amount, kCounted.arg(r), kDayTotalUpsert, kIsLedger.arg(r), sign);
        };
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_LedgerDayInsert AFTER INSERT ON tblVoucher BEGIN %1 END")
                       .arg(row("NEW", "+")));
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_LedgerDayDelete AFTER DELETE ON tblVoucher BEGIN %1 END")
                       .arg(row("OLD", "-")));
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_LedgerDayUpdate AFTER UPDATE OF DrLID, CrLID, TrDate, Optional, "
                                  "AmountD, AmountC ON tblVoucher BEGIN %1 %2 END")
                       .arg(row("OLD", "-"), row("NEW", "+")));
        // A ledger made or removed changes which rows count towards their credit ledger's Contra.
        auto contra = [&](const QString& lid, const QString& sign) {
            return QStringLiteral("INSERT INTO tblLedgerDayTotal (LedgerID, TrDate, Slot, Balance, Contra, ContraRows) "
                                  "SELECT v.CrLID, v.TrDate, 0, 0, %1SUM(%2), %1COUNT(*) FROM tblVoucher v "
                                  "WHERE v.DrLID = %3 AND %4 "
                                  "AND v.CrLID IS NOT NULL GROUP BY v.CrLID, v.TrDate%5;")
                .arg(sign, journalUnits(QStringLiteral("v")), lid, kCounted.arg("v"), kDayTotalUpsert);
        };
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_LedgerDayLedgerInsert AFTER INSERT ON tblLedger BEGIN %1 END")
                       .arg(contra("NEW.LID", "")));
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_LedgerDayLedgerDelete AFTER DELETE ON tblLedger BEGIN %1 END")
                       .arg(contra("OLD.LID", "-")));
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_LedgerDayLedgerUpdate AFTER UPDATE OF LID ON tblLedger "
                                  "WHEN OLD.LID IS NOT NEW.LID BEGIN %1 %2 END")
                       .arg(contra("OLD.LID", "-"), contra("NEW.LID", "")));
        return;
    }
    // On the server once per statement, from the statement's rows: a save's postings go in one
    // statement, so each ledger and day it touches is one row written.
    const QString slot = QStringLiteral("pg_backend_pid() % 8");
    triggerFunction(db, QStringLiteral("fnLedgerDayInsert"), addDayTotals(kNewRows, slot, true));
    triggerFunction(db, QStringLiteral("fnLedgerDayDelete"), addDayTotals(kOldRows, slot, true));
    triggerFunction(db, QStringLiteral("fnLedgerDayUpdate"),
                    addDayTotals(QStringLiteral("(SELECT * FROM %1 a UNION ALL SELECT * FROM %2 b)").arg(kOldRows, kNewRows),
                                 slot, true));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_LedgerDayInsert AFTER INSERT ON tblVoucher REFERENCING NEW TABLE AS "
                              "new_rows FOR EACH STATEMENT EXECUTE FUNCTION fnLedgerDayInsert()"));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_LedgerDayDelete AFTER DELETE ON tblVoucher REFERENCING OLD TABLE AS "
                              "old_rows FOR EACH STATEMENT EXECUTE FUNCTION fnLedgerDayDelete()"));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_LedgerDayUpdate AFTER UPDATE ON tblVoucher REFERENCING OLD TABLE AS "
                              "old_rows NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION fnLedgerDayUpdate()"));
    db.execDdl(QStringLiteral("CREATE OR REPLACE FUNCTION fnLedgerDayTruncate() RETURNS trigger LANGUAGE plpgsql AS $$ "
                              "BEGIN DELETE FROM tblLedgerDayTotal; RETURN NULL; END $$"));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_LedgerDayTruncate AFTER TRUNCATE ON tblVoucher "
                              "FOR EACH STATEMENT EXECUTE FUNCTION fnLedgerDayTruncate()"));
    ledgerChangeFunction(db, slot);
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_LedgerDayLedgerInsert AFTER INSERT OR DELETE ON tblLedger "
                              "FOR EACH ROW EXECUTE FUNCTION fnLedgerDayLedger()"));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_LedgerDayLedgerUpdate AFTER UPDATE OF LID ON tblLedger FOR EACH ROW "
                              "WHEN (OLD.LID IS DISTINCT FROM NEW.LID) EXECUTE FUNCTION fnLedgerDayLedger()"));
}

// A save on the server writes its postings before it takes the number's lock and fills in only
// their narration (the voucher number) under it, which must stay cheap. On the server the totals
// ran for every update of the journal, whatever it changed; now only for an update of a column
// they count, one row at a time (a statement trigger that reads the statement's rows cannot be
// limited to columns). The narration leaves the date index, so that filling it in rewrites no
// index entry, and the journal's pages keep room for the new row versions. SQLite's trigger was
// limited to those columns already.
void journalNarrationFilledUnderTheLock(sd::Db& db)
{
    if (!db.isPostgres())
        return;
    db.execDdl(QStringLiteral("DROP TRIGGER IF EXISTS Trig_LedgerDayUpdate ON tblVoucher"));
    db.execDdl(QStringLiteral("DROP FUNCTION IF EXISTS fnLedgerDayUpdate()"));
    triggerFunction(db, QStringLiteral("fnLedgerDayUpdateRow"),
                    addDayTotals(kUpdatedRow, QStringLiteral("pg_backend_pid() % 8"), true));
    QStringList changed;
    for (const char* c : {"DrLID", "CrLID", "TrDate", "Optional", "AmountD", "AmountC"})
        changed << QStringLiteral("OLD.%1 IS DISTINCT FROM NEW.%1").arg(QLatin1String(c));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_LedgerDayUpdate AFTER UPDATE OF DrLID, CrLID, TrDate, Optional, AmountD, "
                              "AmountC ON tblVoucher FOR EACH ROW WHEN (%1) EXECUTE FUNCTION fnLedgerDayUpdateRow()")
                   .arg(changed.join(QStringLiteral(" OR "))));
    db.execDdl(QStringLiteral("DROP INDEX IF EXISTS IX_tblVoucher_Date"));
    db.execDdl(QStringLiteral("CREATE INDEX IX_tblVoucher_Date ON tblVoucher (TrDate, Particulars)"));
    db.execDdl(QStringLiteral("ALTER TABLE tblVoucher SET (fillfactor = 90)"));
}

// A sale reads its batch rows without locking them and locks them, in key order, only in its
// commit message: there it checks that they still hold what it takes, and this fails the message
// when one does not.
void stockShortFailsTheSave(sd::Db& db)
{
    if (!db.isPostgres())
        return;
    db.execDdl(QStringLiteral("CREATE OR REPLACE FUNCTION %1(item BIGINT) RETURNS INT LANGUAGE plpgsql AS $$ "
                              "BEGIN RAISE EXCEPTION 'The stock of item % was taken by another voucher.', item "
                              "USING ERRCODE = '%2'; END $$")
                   .arg(QLatin1String(kStockShortFunction), QLatin1String(kStockShortState)));
}

// On the server a session's day totals went to the slot of its process id modulo 8, so two
// counters could share one by chance and, with their postings written before the number's lock,
// queue on each other's rows to the commit. A session now holds a slot of its own while it lasts
// (a lock of the session, freed when it ends), taken at its first posting; a ninth session posting
// at once falls back to its process id. The slot is kept in a setting of the session, found again
// among its locks should a rolled-back transaction take the setting with it.
void dayTotalSlotPerSession(sd::Db& db)
{
    if (!db.isPostgres())
        return;
    db.execDdl(QStringLiteral(
        "CREATE OR REPLACE FUNCTION fnDaySlot() RETURNS int LANGUAGE plpgsql AS $$ "
        "DECLARE s int := NULLIF(current_setting('storedesk.day_slot', true), '')::int; "
        "BEGIN "
        "IF s IS NOT NULL THEN RETURN s; END IF; "
        "SELECT MIN(objid)::int INTO s FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid() "
        "AND classid = %1 AND objsubid = 2 AND granted; "
        "IF s IS NULL THEN "
        "FOR i IN 0..7 LOOP IF pg_try_advisory_lock(%1, i) THEN s := i; EXIT; END IF; END LOOP; "
        "END IF; "
        "IF s IS NULL THEN s := pg_backend_pid() % 8; END IF; "
        "PERFORM set_config('storedesk.day_slot', s::text, false); "
        "RETURN s; END $$")
                   .arg(kDaySlotLockClass));
    const QString slot = QStringLiteral("fnDaySlot()");
    triggerFunction(db, QStringLiteral("fnLedgerDayInsert"), addDayTotals(kNewRows, slot, true));
    triggerFunction(db, QStringLiteral("fnLedgerDayDelete"), addDayTotals(kOldRows, slot, true));
    triggerFunction(db, QStringLiteral("fnLedgerDayUpdateRow"), addDayTotals(kUpdatedRow, slot, true));
    ledgerChangeFunction(db, slot);
}

// A busy date holds tens of thousands of journal rows; the day book's first page wants the first
// hundred of them in its order. Without an index in that order the server reads and sorts the
// whole date first (seconds when its pages are not cached).
void journalDayOrderIndex(sd::Db& db)
{
    db.execDdl(QStringLiteral("CREATE INDEX IX_tblVoucher_DayOrder ON tblVoucher (TrDate, (%1), %2, SortOrder, MainID)")
                   .arg(dayBookKindRank(QStringLiteral("TrType")), db.sortKey(QStringLiteral("TrType"))));
}

}  // namespace

QString dayBookKindRank(const QString& column)
{
    return QStringLiteral("CASE WHEN %1 = 'Receipt' OR %1 = 'Sales' OR %1 = 'Opening' OR %1 = 'Purchase Return' THEN 0 ELSE 1 END")
        .arg(column);
}

void triggerFunction(sd::Db& db, const QString& name, const QString& body)
{
    db.execDdl(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN %2; "
                              "RETURN NULL; END $$")
                   .arg(name, body));
}

QString journalUnits(const QString& row)
{
    return QStringLiteral("(CAST(ROUND(COALESCE(%1.AmountD, 0) * 10000) AS BIGINT) - "
                          "CAST(ROUND(COALESCE(%1.AmountC, 0) * 10000) AS BIGINT))")
        .arg(row);
}

void engineNumbersColumn(sd::Db& db, const QString& table, const QString& column)
{
    if (!db.isPostgres())
        return;
    db.execDdl(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 ADD GENERATED BY DEFAULT AS IDENTITY").arg(table, column));
    db.scalar(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), COALESCE((SELECT MAX(%1) FROM %2), 0) + 1, false)")
                  .arg(column, table),
              {table.toLower(), column.toLower()});
}

void dropStockTriggers(sd::Db& db)
{
    for (const char* n : {"Trig_StockDelete", "Trig_StockInsert", "Trig_StockUpdate"})
        db.execDdl(db.isSQLite() ? QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(n))
                                 : QStringLiteral("DROP TRIGGER IF EXISTS %1 ON tblStockHistory").arg(QLatin1String(n)));
}

void createStockTriggers(sd::Db& db)
{
    dropStockTriggers(db);
    if (db.isSQLite()) {
        // Each movement moves its own batch's quantity, rounded as the quantity column keeps it.
        const QString add = QStringLiteral(
            "UPDATE tblStock SET Qty = ROUND(COALESCE(Qty, 0) + %1(COALESCE(%2.QtyIN, 0) - COALESCE(%2.QtyOut, 0)), 5) "
            "WHERE ItemID = %2.ItemID AND BatchUnique = %2.BatchUnique;");
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_StockInsert AFTER INSERT ON tblStockHistory BEGIN %1 END")
                       .arg(add.arg(QStringLiteral("+"), QStringLiteral("NEW"))));
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_StockDelete AFTER DELETE ON tblStockHistory BEGIN %1 END")
                       .arg(add.arg(QStringLiteral("-"), QStringLiteral("OLD"))));
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_StockUpdate AFTER UPDATE OF QtyIN, QtyOut, ItemID, BatchUnique "
                                  "ON tblStockHistory BEGIN %1 %2 END")
                       .arg(add.arg(QStringLiteral("-"), QStringLiteral("OLD")), add.arg(QStringLiteral("+"), QStringLiteral("NEW"))));
        db.execDdl(QStringLiteral("UPDATE tblStock SET Qty = COALESCE((SELECT ROUND(SUM(h.QtyIN - h.QtyOut), 5) "
                                  "FROM tblStockHistory h WHERE h.ItemID = tblStock.ItemID "
                                  "AND h.BatchUnique = tblStock.BatchUnique), 0)"));
        return;
    }
    const QString add = QStringLiteral(
        "UPDATE tblStock SET Qty = ROUND(CAST(COALESCE(Qty, 0) %1 (COALESCE(%2.QtyIN, 0) - COALESCE(%2.QtyOut, 0)) "
        "AS NUMERIC), 5) WHERE ItemID = %2.ItemID AND BatchUnique = %2.BatchUnique;");
    db.execDdl(QStringLiteral("CREATE OR REPLACE FUNCTION fnStockQty() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                              "IF TG_OP IN ('UPDATE', 'DELETE') THEN %1 END IF; "
                              "IF TG_OP IN ('UPDATE', 'INSERT') THEN %2 END IF; RETURN NULL; END $$")
                   .arg(add.arg(QStringLiteral("-"), QStringLiteral("OLD")), add.arg(QStringLiteral("+"), QStringLiteral("NEW"))));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_StockInsert AFTER INSERT ON tblStockHistory FOR EACH ROW "
                              "EXECUTE FUNCTION fnStockQty()"));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_StockDelete AFTER DELETE ON tblStockHistory FOR EACH ROW "
                              "EXECUTE FUNCTION fnStockQty()"));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_StockUpdate AFTER UPDATE OF QtyIN, QtyOut, ItemID, BatchUnique "
                              "ON tblStockHistory FOR EACH ROW EXECUTE FUNCTION fnStockQty()"));
    db.execDdl(QStringLiteral("UPDATE tblStock SET Qty = COALESCE((SELECT ROUND(CAST(SUM(h.QtyIN - h.QtyOut) AS NUMERIC), 5) "
                              "FROM tblStockHistory h WHERE h.ItemID = tblStock.ItemID "
                              "AND h.BatchUnique = tblStock.BatchUnique), 0)"));
}

SchemaSteps books()
{
    return {
        {"books.001 items read by the books",
         {"CREATE TABLE tblItemMaster (ItemID {INT} NOT NULL PRIMARY KEY, ItemCode {TEXT}, ItemName {TEXT}, Unit {TEXT}, "
          "Prate {FLOAT} DEFAULT 0, Srate {FLOAT} DEFAULT 0, MRP {FLOAT} DEFAULT 0, LCrate {FLOAT} DEFAULT 0, "
          "TempRate {FLOAT}, ROL {FLOAT} DEFAULT 0, DiscPer {FLOAT} DEFAULT 0, AgentCommPer {FLOAT} DEFAULT 0, "
          "GstPer {FLOAT} DEFAULT 0, CstPer {FLOAT} DEFAULT 0, PSTPER {FLOAT} DEFAULT 0, ItemCessPer {FLOAT} DEFAULT 0, "
          "RateInclusive {INT} DEFAULT 0, RateInclusivePurchase {INT} DEFAULT 0, ScheduleNo {TEXT}, "
          "BlnTaxONMRP {INT} DEFAULT 0, BlnExpiry {INT} DEFAULT 0, Expirydays {INT} DEFAULT 0, sRatePer {FLOAT} DEFAULT 0, "
          "MRPPer {FLOAT} DEFAULT 0, sRatePerOnMRP {FLOAT} DEFAULT 0, BLNbOARDrATE {INT} DEFAULT 0, mfgBarcode {TEXT}, "
          "ProductTypeID {INT} DEFAULT 0, IntLocal {INT} DEFAULT 0, ActiveStatus {INT} DEFAULT 1, CategoryID {INT} DEFAULT 0, "
          "CONSTRAINT IX_tblItemMaster_Code UNIQUE (ItemCode))"}},

        {"books.002 stock",
         {"CREATE TABLE tblStock (StockID {IDENTITY}, ItemID {INT} NOT NULL, BAtch {TEXT}, BatchCode {TEXT}, batchID {INT}, "
          "pRate {FLOAT} DEFAULT 0, SRate {FLOAT} DEFAULT 0, Mrp {FLOAT} DEFAULT 0, Crate {FLOAT} DEFAULT 0, PTR {FLOAT}, "
          "Active {INT} DEFAULT 1, ExpiryDateDt {DATE}, MfgDateDt {DATE}, ExpiryDate {TEXT}, MfgDate {TEXT}, "
          "BatchUnique {TEXT} NOT NULL, LastEnteredVchtype {TEXT}, LastEnteredVchNo {TEXT}, Qty {FLOAT} DEFAULT 0, "
          "GuidStock {GUID}, CONSTRAINT IX_tblStock_BatchUnique UNIQUE (BatchUnique))",
          "CREATE INDEX IX_tblStock_Item ON tblStock (ItemID, BatchCode)",
          "CREATE INDEX IX_tblStock_Code ON tblStock (BatchCode)",
          "CREATE TABLE tblStockHistory (StockHisId {INT} NOT NULL PRIMARY KEY, VchDate {DATE}, VchType {TEXT}, RefId {INT}, "
          "AdnlRefID {TEXT}, ItemID {INT}, QtyIN {FLOAT} DEFAULT 0, QtyOut {FLOAT} DEFAULT 0, BAtch {TEXT}, "
          "PvalueIN {FLOAT} DEFAULT 0, PvalueOut {FLOAT} DEFAULT 0, SValueIN {FLOAT} DEFAULT 0, SValueOut {FLOAT} DEFAULT 0, "
          "MrpValueIN {FLOAT} DEFAULT 0, MrpValueOut {FLOAT} DEFAULT 0, FreeQtyIn {FLOAT} DEFAULT 0, "
          "FreeQtyOut {FLOAT} DEFAULT 0, BatchCode {TEXT}, Prate {FLOAT} DEFAULT 0, Srate {FLOAT} DEFAULT 0, "
          "MRP {FLOAT} DEFAULT 0, blnDamaged {INT} DEFAULT 0, BatchUnique {TEXT}, Expirydate {DATE}, PTRValueIn {FLOAT}, "
          "PTRValueOut {FLOAT}, VchTypeID {INT}, ID {INT}, GuidstockHistory {GUID})",
          "CREATE INDEX IX_tblStockHistory_Vch ON tblStockHistory (VchType, RefId)",
          "CREATE INDEX IX_tblStockHistory_Batch ON tblStockHistory (ItemID, BatchUnique)",
          "CREATE INDEX IX_tblStockHistory_Date ON tblStockHistory (ItemID, VchDate)",
          "CREATE TABLE tblItemRates (AutoID {IDENTITY}, ItemID {INT}, Vchdate {DATE}, VchType {TEXT}, RefID {INT}, "
          "Qty {FLOAT} DEFAULT 0, QtyUsed {FLOAT} DEFAULT 0, QtyBalance {FLOAT} DEFAULT 0, Prate {FLOAT} DEFAULT 0, "
          "Crate {FLOAT} DEFAULT 0, SRate {FLOAT} DEFAULT 0, MRP {FLOAT} DEFAULT 0, AvarageRate {FLOAT} DEFAULT 0, "
          "MyGuid {GUID})",
          "CREATE INDEX IX_tblItemRates_Item ON tblItemRates (ItemID, Vchdate)",
          "CREATE INDEX IX_tblItemRates_Vch ON tblItemRates (VchType, RefID)",
          "CREATE TABLE tblStockHistorySerialNo (ID {IDENTITY}, StkHisID {INT}, VchType {TEXT}, RefId {INT}, "
          "SerialNo {TEXT}, QtyIN {FLOAT} DEFAULT 0, QtyOut {FLOAT} DEFAULT 0, ItemID {INT})",
          "CREATE INDEX IX_tblStockHistorySerialNo_Vch ON tblStockHistorySerialNo (VchType, RefId)",
          "CREATE INDEX IX_tblStockHistorySerialNo_No ON tblStockHistorySerialNo (SerialNo)",
          "CREATE VIEW vwStockQty AS SELECT s.StockID, s.ItemID, i.ItemCode, i.ItemName, i.Unit, i.ROL, i.DiscPer, "
          "i.AgentCommPer, s.BAtch, s.BatchCode, s.BatchUnique, s.batchID, s.Qty AS QOH, s.pRate AS Prate, "
          "s.SRate AS Srate, s.Mrp AS MRP, s.Crate AS CRate, s.ExpiryDateDt AS ExpiryDate, s.MfgDateDt AS MfgDate, "
          "s.Active AS active, i.BlnExpiry, i.Expirydays, i.BlnTaxONMRP, i.PSTPER, i.GstPer, i.CstPer, i.RateInclusive, "
          "i.RateInclusivePurchase, i.ScheduleNo, i.ItemCessPer, i.sRatePer, i.MRPPer, i.sRatePerOnMRP, i.BLNbOARDrATE, "
          "i.mfgBarcode, i.IntLocal, i.ActiveStatus FROM tblStock s INNER JOIN tblItemMaster i ON i.ItemID = s.ItemID "
          "WHERE COALESCE(i.ProductTypeID, 0) = 0",
          "INSERT INTO tblAppSettings (KeyName, ValueName) VALUES ('DATACHANGED', '1')"},
         createStockTriggers},

        {"books.003 journal",
         {"CREATE TABLE tblVoucher (MainID {IDENTITY}, TrID {INT} NOT NULL, TrType {TEXT} NOT NULL, TrDate {DATE}, "
          "DrLID {INT}, CrLID {INT}, Particulars {TEXT}, Narration {TEXT}, AmountD {FLOAT} DEFAULT 0, "
          "AmountC {FLOAT} DEFAULT 0, UserNarration {TEXT} DEFAULT '', SortOrder {INT} DEFAULT 1, SalesManID {INT}, "
          "Optional {INT} DEFAULT 0, Reconciled {INT} DEFAULT 0, ReconcileDate {DATE}, VchTypeID {INT}, CCID {INT}, "
          "GuidVoucher {GUID})",
          "CREATE INDEX IX_tblVoucher_Vch ON tblVoucher (TrType, Particulars)",
          "CREATE INDEX IX_tblVoucher_Particulars ON tblVoucher (Particulars)",
          "CREATE INDEX IX_tblVoucher_TrID ON tblVoucher (TrType, TrID)",
          "CREATE INDEX IX_tblVoucher_Ledger ON tblVoucher (DrLID, TrDate)",
          "CREATE INDEX IX_tblVoucher_Contra ON tblVoucher (CrLID, TrDate)",
          "CREATE INDEX IX_tblVoucher_Date ON tblVoucher (TrDate, Particulars, Narration)"}},

        {"books.004 bill-wise ageing", {}, createAgeingTables},

        {"books.005 extra accounts and customer points",
         {"CREATE TABLE tblExtraAccounts (AccID {INT} NOT NULL PRIMARY KEY, LedgerID {INT}, ApplyOn {TEXT}, AddSub {TEXT}, "
          "BaseValue {TEXT}, Percentage {FLOAT} DEFAULT 0, Amount {FLOAT} DEFAULT 0, VchType {TEXT}, InvID {INT})",
          "CREATE INDEX IX_tblExtraAccounts_Vch ON tblExtraAccounts (VchType, InvID)",
          "CREATE TABLE tblCCardLedger (ID {IDENTITY}, CustomerCardID {INT}, InvID {INT}, DrPoint {FLOAT} DEFAULT 0, "
          "CrPoint {FLOAT} DEFAULT 0, CustomerID {INT}, InvDate {DATE}, VchType {TEXT}, MyGuid {GUID})",
          "CREATE INDEX IX_tblCCardLedger_Customer ON tblCCardLedger (CustomerID)",
          "CREATE INDEX IX_tblCCardLedger_Vch ON tblCCardLedger (VchType, InvID)"}},

        // One row per line of a receipt, payment, contra, journal, cheque or note voucher; the
        // rows of a voucher share VchId, number, date, kind and header data. The collected date
        // of a cheque lives on the voucher's tblVoucher rows (ReconcileDate).
        {"books.006 accounts vouchers",
         {"CREATE TABLE tblNotes (ID {IDENTITY}, VchId {INT} NOT NULL, VchNo {TEXT}, Vchdate {DATE}, DRCR {TEXT}, "
          "DrLid {INT}, CrLid {INT}, amount {FLOAT} DEFAULT 0, RefNo {TEXT}, Reason {TEXT}, SalesManID {INT}, "
          "narration {TEXT}, VchType {TEXT} NOT NULL, AutoNum {INT} DEFAULT 0, ChequeNo {TEXT}, BankName {TEXT}, "
          "ChequeStatus {TEXT}, Notes {TEXT}, ChequeDate {DATE}, ColDate {DATE}, ColBankID {INT} DEFAULT 0, "
          "UserID {INT}, vchtypeid {INT}, PASSDATE {DATE}, AgeingIDs {TEXT}, ConnectedSalesID {INT} DEFAULT 0, "
          "AgentID {INT}, gridValues {TEXT}, ReindexedBillNos {TEXT}, GuidNotes {GUID} NOT NULL, "
          "CONSTRAINT PK_tblNotes UNIQUE (GuidNotes))",
          "CREATE INDEX IX_tblNotes_Vch ON tblNotes (VchId)",
          "CREATE INDEX IX_tblNotes_AutoNum ON tblNotes (VchType, AutoNum)",
          "CREATE INDEX IX_tblNotes_VchNo ON tblNotes (VchType, VchNo)",
          "CREATE INDEX IX_tblNotes_Date ON tblNotes (Vchdate, VchType)"}},

        // The physical assets behind each fixed-asset ledger; informational, never posted.
        {"books.007 asset register",
         {"CREATE TABLE tblAssetRegister (AssetID {IDENTITY}, LedgerID {INT} NOT NULL, AssetDescription {TEXT}, "
          "Qty {FLOAT} DEFAULT 0, Value {FLOAT} DEFAULT 0, SerialNo {TEXT}, Location {TEXT}, "
          "DepreciationPercent {TEXT}, Remarks {TEXT}, AcquiredOn {TEXT}, LifeTime {FLOAT} DEFAULT 0, "
          "MarketValue {FLOAT} DEFAULT 0)",
          "CREATE INDEX IX_tblAssetRegister_Ledger ON tblAssetRegister (LedgerID)"}},

        // The company keeps one budget, every row under ID 1: ID can no longer be an identity.
        {"books.008 budget of one period",
         {"CREATE TABLE tblBudgetOne (ID {INT} NOT NULL DEFAULT 1, BudgetStartDate {DATE}, BudgetEndDate {DATE}, "
          "YearVal {INT}, MonthVal {INT}, AccountgroupID {INT}, BudgetAmount {FLOAT})",
          "INSERT INTO tblBudgetOne (ID, BudgetStartDate, BudgetEndDate, YearVal, MonthVal, AccountgroupID, BudgetAmount) "
          "SELECT 1, BudgetStartDate, BudgetEndDate, YearVal, MonthVal, AccountgroupID, BudgetAmount FROM tblBudget",
          "DROP TABLE tblBudget",
          "ALTER TABLE tblBudgetOne RENAME TO tblBudget",
          "CREATE INDEX IX_tblBudget_ID ON tblBudget (ID, YearVal, MonthVal)"}},

        {"books.009 accounts voucher kinds", {}, seedAccountsKinds},

        {"books.010 engine ids and ledger balance indexes", {}, engineIdsAndBalanceIndexes},

        {"books.011 ledger balance indexes keyed by optional", {}, ledgerIndexesByOptional},

        {"books.012 journal vacuumed for its inserts", {}, journalVacuumedForInserts},

        {"books.013 journal read without parallel workers", {}, journalReadWithoutParallelWorkers},

        {"books.014 ledger totals per day", {}, ledgerDayTotals},

        {"books.015 journal narration filled in under the number's lock", {}, journalNarrationFilledUnderTheLock},
        {"books.016 a day-total slot held by each server session", {}, dayTotalSlotPerSession},
        {"books.018 a batch's stock found taken at the commit fails the save", {}, stockShortFailsTheSave},
        {"books.019 item movement totals per month", {}, itemMonthTotals},
        // The integrity triggers keep the orphan movements counted here and copy the count into
        // BlnErrors at each movement's change, so no change counts all movements again.
        {"maintenance.001 integrity counts kept by the movements and vouchers",
         {"ALTER TABLE tblDataIntegrity ADD COLUMN Orphans {INT} DEFAULT 0"}},
        {"books.020 journal indexed in the day book's order", {}, journalDayOrderIndex},
    };
}

}  // namespace companydb::steps
