// Tables of the main window, the launcher and the pickers.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

namespace {

// The item columns the pickers list and search. The item master widens the table too; a column
// it has added already is left alone.
void addPickerItemColumns(sd::Db& db)
{
    const QList<QPair<QString, QString>> cols = {
        {"Rack", "{TEXT}"},          {"Description", "{TEXT}"}, {"ProductGroupIDs", "{TEXT}"},
        {"Manufacturer", "{TEXT}"},  {"ProductType", "{TEXT}"},
    };
    // Adding a column twice is an error, so each is checked by itself: with Rack already present,
    // the other four are still added. Only the name is compared, not the type. There is no
    // default, so existing items read NULL in the new columns.
    for (const auto& c : cols)
        if (!db.columnExists(QStringLiteral("tblItemMaster"), c.first))
            db.execDdl(QStringLiteral("ALTER TABLE tblItemMaster ADD COLUMN %1 %2").arg(c.first, c.second));
}

}  // namespace

// Prepares what the pickers read: the statements create price lists, categories and pictures if
// they are missing, then the function widens the item master and adds search indexes to the item,
// ledger and stock tables, which must exist by then.
SchemaSteps shell()
{
    return {
        {"shell.001 picker columns, price lists, categories and pictures",
         {"CREATE TABLE IF NOT EXISTS tblPriceList (ID {IDENTITY}, PLID {INT} NOT NULL, PriceList {TEXT}, "
          "blnPercentage {INT} DEFAULT 0, ItemID {INT} DEFAULT 0, Srate {FLOAT} DEFAULT 0, SrPercent {FLOAT} DEFAULT 0, "
          "PLSrate {FLOAT} DEFAULT 0, MRP {FLOAT} DEFAULT 0, MRPPercent {FLOAT} DEFAULT 0, PLMRP {FLOAT} DEFAULT 0, "
          "CatchAll {FLOAT} DEFAULT 0, ActiveStatus {INT} DEFAULT 1, Description {TEXT}, CalculationType {TEXT}, "
          "BlnShowAsDiscount {INT} DEFAULT 0, ServChargePer {FLOAT} DEFAULT 0, SlNo {INT})",
          "CREATE INDEX IF NOT EXISTS IX_tblPriceList_Item ON tblPriceList (ItemID, PLID)",
          "CREATE TABLE IF NOT EXISTS tblCategories (CategoryID {INT} NOT NULL PRIMARY KEY, Category {TEXT})",
          "CREATE TABLE IF NOT EXISTS tblImageData (ID {IDENTITY}, TemplateID {INT}, ImageName {TEXT}, "
          "SourceWindow {TEXT}, Picture {BLOB})",
          "CREATE INDEX IF NOT EXISTS IX_tblImageData_Source ON tblImageData (SourceWindow, TemplateID)"},
         [](sd::Db& db) {
             addPickerItemColumns(db);
             // The pickers search these; ordered reads by code and name walk the indexes.
             db.execDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_tblItemMaster_Active ON tblItemMaster (ActiveStatus, ItemCode)"));
             db.execDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_tblItemMaster_Name ON tblItemMaster (ItemName)"));
             // Led by the category, so the items of one category come out already sorted by name.
             db.execDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_tblItemMaster_Category ON tblItemMaster (CategoryID, ItemName)"));
             db.execDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_tblLedger_Name ON tblLedger (LName)"));
             // Same lower-cased prefix index as in sales.004, but as a plain condition instead of
             // an early return, because the ledger index after it is needed on both engines.
             if (db.isPostgres())
                 db.execDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_tblStock_CodePrefix ON tblStock "
                                           "(LOWER(CAST(BatchCode AS TEXT)) text_pattern_ops)"));
             // Serves a search within one group, with its aliases in order; an alias without its
             // group gets little from it.
             db.execDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_tblLedger_GroupAlias ON tblLedger (GroupName, LAliasName)"));
         }},
    };
}

}  // namespace companydb::steps
