// Tables of items, group items, price lists, ledgers and account groups.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

namespace {

// The columns the pickers' item index keeps, and ActiveStatus (an inactive item leaves it): a
// change to any of them gives the row a new stamp; rates and the like, which the pickers read
// afresh with their rows, leave it alone (and leave the stamp's index untouched).
const QStringList kStampedColumns = {"ItemID", "ItemCode", "ItemName", "Manufacturer", "MRP", "ProductTypeID",
                                     "ActiveStatus"};

// Every item row carries the stamp of its last change, kept by the database itself so that a
// change from any computer or path is seen: another computer's item index reads the rows
// stamped at or above its mark (itemChangeMark) at its next search. A row deleted, or moved
// to another id, leaves its id in tblItemDeleted with the stamp of that change.
// PostgreSQL: the stamp is the id of the writing transaction. Transactions commit in another
// order than they draw ids, so a reader marks where it stands with what the server says of the
// statement's own view: every transaction below its upper bound has ended and is in what it
// read, but those the view lists as still running. Next time it reads the rows stamped from that
// bound on and those of the listed transactions: a change committed late with an early id is not
// missed, and a transaction left open for long does not make every read take all changes since.
// SQLite: one writer at a time, and it writes on the latest data: each change takes the highest
// stamp so far plus one, so stamps grow in the order changes commit.
void itemChangeStamps(sd::Db& db)
{
    db.execDdl(QStringLiteral("ALTER TABLE tblItemMaster ADD COLUMN ChangeStamp {INT} DEFAULT 0"));
    db.execDdl(QStringLiteral("CREATE INDEX IX_tblItemMaster_ChangeStamp ON tblItemMaster (ChangeStamp)"));
    db.execDdl(QStringLiteral("CREATE TABLE tblItemDeleted (ItemID {INT} NOT NULL PRIMARY KEY, ChangeStamp {INT} NOT NULL)"));
    db.execDdl(QStringLiteral("CREATE INDEX IX_tblItemDeleted_ChangeStamp ON tblItemDeleted (ChangeStamp)"));
    // Compared as they are stored (byte for byte), not case-blind as the columns compare.
    QStringList changed;
    for (const QString& c : kStampedColumns)
        changed << (db.isPostgres() ? QStringLiteral("CAST(OLD.%1 AS TEXT) IS DISTINCT FROM CAST(NEW.%1 AS TEXT)")
                                    : QStringLiteral("OLD.%1 IS NOT NEW.%1 COLLATE BINARY"))
                       .arg(c);
    const QString anyChanged = changed.join(QStringLiteral(" OR "));
    const QString columns = kStampedColumns.join(QStringLiteral(", "));
    const QString tombstone = QStringLiteral("INSERT INTO tblItemDeleted (ItemID, ChangeStamp) VALUES (OLD.ItemID, %1) "
                                             "ON CONFLICT (ItemID) DO UPDATE SET ChangeStamp = excluded.ChangeStamp;");
    if (db.isSQLite()) {
        const QString next = itemChangeMark(db);  // the highest stamp so far plus one
        const QString stamp = QStringLiteral("UPDATE tblItemMaster SET ChangeStamp = %1 WHERE ItemID = NEW.ItemID;").arg(next);
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemStampInsert AFTER INSERT ON tblItemMaster BEGIN %1 END").arg(stamp));
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemStampUpdate AFTER UPDATE OF %1 ON tblItemMaster WHEN %2 BEGIN %3 END")
                       .arg(columns, anyChanged, stamp));
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemStampDelete AFTER DELETE ON tblItemMaster BEGIN %1 END")
                       .arg(tombstone.arg(next)));
        db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemStampMove AFTER UPDATE OF ItemID ON tblItemMaster "
                                  "WHEN OLD.ItemID IS NOT NEW.ItemID BEGIN %1 END")
                       .arg(tombstone.arg(next)));
        return;
    }
    const QString xid = QStringLiteral("CAST(CAST(pg_current_xact_id() AS TEXT) AS BIGINT)");
    db.execDdl(QStringLiteral("CREATE OR REPLACE FUNCTION fnItemStamp() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                              "NEW.ChangeStamp := %1; RETURN NEW; END $$")
                   .arg(xid));
    db.execDdl(QStringLiteral("CREATE OR REPLACE FUNCTION fnItemGone() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                              "%1 RETURN NULL; END $$")
                   .arg(tombstone.arg(xid)));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemStampInsert BEFORE INSERT ON tblItemMaster FOR EACH ROW "
                              "EXECUTE FUNCTION fnItemStamp()"));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemStampUpdate BEFORE UPDATE OF %1 ON tblItemMaster FOR EACH ROW "
                              "WHEN (%2) EXECUTE FUNCTION fnItemStamp()")
                   .arg(columns, anyChanged));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemStampDelete AFTER DELETE ON tblItemMaster FOR EACH ROW "
                              "EXECUTE FUNCTION fnItemGone()"));
    db.execDdl(QStringLiteral("CREATE TRIGGER Trig_ItemStampMove AFTER UPDATE OF ItemID ON tblItemMaster FOR EACH ROW "
                              "WHEN (OLD.ItemID IS DISTINCT FROM NEW.ItemID) EXECUTE FUNCTION fnItemGone()"));
}

}  // namespace

QString itemChangeMark(const sd::Db& db)
{
    if (db.isPostgres())
        return QStringLiteral("CAST(CAST(pg_snapshot_xmax(pg_current_snapshot()) AS TEXT) AS BIGINT)");
    return QStringLiteral("(SELECT COALESCE(MAX(s), 0) + 1 FROM (SELECT MAX(ChangeStamp) AS s FROM tblItemMaster "
                          "UNION ALL SELECT MAX(ChangeStamp) FROM tblItemDeleted))");
}

QString itemChangesRunning(const sd::Db& db)
{
    if (db.isPostgres())
        return QStringLiteral("(SELECT string_agg(CAST(x AS TEXT), ',') FROM pg_snapshot_xip(pg_current_snapshot()) AS x)");
    return QStringLiteral("CAST(NULL AS TEXT)");
}

SchemaSteps masters()
{
    return {
        {"masters.001 item master columns of the item window",
         {"ALTER TABLE tblItemMaster ADD COLUMN LedgerID {INT} DEFAULT 101",
          "ALTER TABLE tblItemMaster ADD COLUMN MalayalamEnglish {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN Malayalam {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN Rack {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN Description {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN Manufacturer {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN Discount {FLOAT} DEFAULT 0",
          "ALTER TABLE tblItemMaster ADD COLUMN ProductType {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN CommCode {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN ProductGroupIDs {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN Schemedetails {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN Coolie {FLOAT} DEFAULT 0",
          "ALTER TABLE tblItemMaster ADD COLUMN Color {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN Size {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN SubCategory {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN PLUNo {INT} DEFAULT 0",
          "ALTER TABLE tblItemMaster ADD COLUMN GVInt {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN BaseUnit {TEXT}",
          "ALTER TABLE tblItemMaster ADD COLUMN MaxStock {INT} DEFAULT 0",
          "ALTER TABLE tblItemMaster ADD COLUMN MaxDiscPer {FLOAT} DEFAULT 0",
          "ALTER TABLE tblItemMaster ADD COLUMN BlnMfgBatchcode {INT} DEFAULT 0"}},

        {"masters.002 categories",
         {"CREATE TABLE tblCategories (CategoryID {INT} NOT NULL PRIMARY KEY, Category {TEXT} NOT NULL, Remarks {TEXT}, "
          "CONSTRAINT IX_tblCategories UNIQUE (Category))",
          "INSERT INTO tblCategories (CategoryID, Category, Remarks) VALUES (1, 'GENERAL', '')"}},

        {"masters.003 price lists",
         {"CREATE TABLE tblPricelist (SlNo {IDENTITY}, PLID {INT} NOT NULL, PriceList {TEXT} NOT NULL, "
          "blnPercentage {INT} DEFAULT 0, ItemID {INT} NOT NULL DEFAULT 0, SRate {FLOAT} DEFAULT 0, "
          "SrPercent {FLOAT} DEFAULT 0, PLSrate {FLOAT} DEFAULT 0, MRP {FLOAT} DEFAULT 0, MRPPercent {FLOAT} DEFAULT 0, "
          "PLMRP {FLOAT} DEFAULT 0, CatchAll {INT} DEFAULT 0, ActiveStatus {INT} DEFAULT 1, Description {TEXT}, "
          "CalculationType {TEXT}, BlnShowAsDiscount {INT} DEFAULT 0, ServChargePer {FLOAT} DEFAULT 0, "
          "CONSTRAINT IX_tblPricelist_Item UNIQUE (PLID, ItemID))",
          "CREATE INDEX IX_tblPricelist_ItemID ON tblPricelist (ItemID)"}},

        {"masters.004 pictures",
         {"CREATE TABLE tblImageData (ID {IDENTITY}, TemplateID {INT} NOT NULL, ImageName {TEXT}, SourceWindow {TEXT}, "
          "Picture {BLOB})",
          "CREATE INDEX IX_tblImageData_Template ON tblImageData (SourceWindow, TemplateID)"}},

        // The salesman window keeps the name, sex, marital status, e-mail and remarks of every
        // employee; the older name column keeps the first name for the lists that read it.
        {"masters.005 salesmen, payroll and board rates",
         {"ALTER TABLE tblEmployeeMaster ADD COLUMN EmpFname {TEXT}",
          "ALTER TABLE tblEmployeeMaster ADD COLUMN EmpMname {TEXT}",
          "ALTER TABLE tblEmployeeMaster ADD COLUMN EmpLNAme {TEXT}",
          "ALTER TABLE tblEmployeeMaster ADD COLUMN Sex {TEXT}",
          "ALTER TABLE tblEmployeeMaster ADD COLUMN Maritialstatus {TEXT}",
          "ALTER TABLE tblEmployeeMaster ADD COLUMN Email {TEXT}",
          "ALTER TABLE tblEmployeeMaster ADD COLUMN Edn {TEXT}",
          "ALTER TABLE tblEmployeeMaster ADD COLUMN DesId {INT} DEFAULT 0",
          "UPDATE tblEmployeeMaster SET EmpFname = EmpName WHERE EmpFname IS NULL",
          "CREATE INDEX IX_tblEmployeeMaster_Code ON tblEmployeeMaster (EmpCode)",
          "CREATE INDEX IX_tblAttendance_Date ON tblAttendance (TrDate, EmpID)",
          "CREATE INDEX IX_tblAttendance_ID ON tblAttendance (ID)",
          "CREATE INDEX IX_tblSalaryStatement_Date ON tblSalaryStatement (TRDate, EmpID)",
          "CREATE INDEX IX_tblSalaryStatement_ID ON tblSalaryStatement (ID)",
          "CREATE INDEX IX_tblBoardRateMaster_Date ON tblBoardRateMaster (Vchdate)",
          "CREATE INDEX IX_tblBoardRateMaster_Item ON tblBoardRateMaster (ItemID, Vchdate)"},
         [](sd::Db& db) {
             if (!db.columnExists(QStringLiteral("tblCategories"), QStringLiteral("Remarks")))
                 db.execDdl(QStringLiteral("ALTER TABLE tblCategories ADD COLUMN Remarks {TEXT}"));
         }},

        {"masters.006 item change stamps", {}, itemChangeStamps},
    };
}

}  // namespace companydb::steps
