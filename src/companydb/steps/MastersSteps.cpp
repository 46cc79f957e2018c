// Tables of items, group items, price lists, ledgers and account groups.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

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
    };
}

}  // namespace companydb::steps
