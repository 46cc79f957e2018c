// Tables of purchase vouchers.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

SchemaSteps purchase()
{
    return {
        // InvId is the voucher across every purchase kind and (VchType, AutoNumber) its running number
        // within a type: both keyed, so two computers that ever drew the same number fail loudly
        // instead of writing a duplicate. The invoice number is the supplier's and may repeat.
        {"purchase.001 purchase vouchers",
         {"CREATE TABLE tblPurchase (InvId {INT} NOT NULL PRIMARY KEY, InvNo {TEXT}, AutoNumber {INT}, InvDate {DATE}, "
          "VchType {TEXT} NOT NULL, MOP {TEXT}, LedgerId {INT} DEFAULT 0, Discount {FLOAT} DEFAULT 0, "
          "OtherExpense {FLOAT} DEFAULT 0, TAx {FLOAT} DEFAULT 0, TaxTYpe {TEXT}, BillAmount {FLOAT} DEFAULT 0, "
          "Party {TEXT}, StockDate {DATE}, refNo {TEXT}, OrderDet {TEXT}, EntryTax {FLOAT} DEFAULT 0, "
          "RoundOff {FLOAT}, CostFactor {FLOAT} DEFAULT 0, TaxableAmount {FLOAT}, NonTaxableAmount {FLOAT}, "
          "CessOnTax {FLOAT}, Accounts {FLOAT} DEFAULT 0, CashDiscount {FLOAT}, DiscPer {FLOAT}, GrossAmount {FLOAT}, "
          "ItemDiscountTotal {FLOAT}, NoteIDS {TEXT}, VchTypeID {INT}, AssValue {FLOAT}, EDAmtTot {FLOAT}, "
          "EDCessAmtTot {FLOAT}, SortNumber {INT}, AgeingIDs {TEXT}, AgentID {INT}, UserID {INT}, VatClass {TEXT}, "
          "DPerType_ManualCalc_Customer {INT}, ReindexedBillNos {TEXT}, GuidPurch {GUID} NOT NULL, "
          "CONSTRAINT IX_tblPurchase_Number UNIQUE (VchType, AutoNumber))",
          "CREATE INDEX IX_tblPurchase_ClIndex ON tblPurchase (InvDate, InvNo, InvId)",
          "CREATE INDEX IX_tblPurchase_InvNo ON tblPurchase (VchType, InvNo)",
          "CREATE TABLE tblPurchaseItem (GuidPurchItem {GUID} NOT NULL PRIMARY KEY, SLNO {INT} DEFAULT 0, "
          "InvID {INT} NOT NULL, ItemId {INT}, FreeQty {FLOAT} DEFAULT 0, Qty {FLOAT} DEFAULT 0, BAtch {TEXT}, "
          "Prate {FLOAT} DEFAULT 0, Srate {FLOAT} DEFAULT 0, MRP {FLOAT} DEFAULT 0, TaxPer {FLOAT} DEFAULT 0, "
          "TaxAmount {FLOAT} DEFAULT 0, Amount {FLOAT} DEFAULT 0, HSerialNos {TEXT}, SerialNos {TEXT}, BatchCode {TEXT}, "
          "Discount {FLOAT} DEFAULT 0, RateInclusive {INT} DEFAULT 0, CostRate {FLOAT} DEFAULT 0, "
          "BlnTaxONMRP {INT} DEFAULT 0, BlnMNFCode {INT} DEFAULT 0, ItaxableAmount {FLOAT} DEFAULT 0, "
          "ItemDiscount {FLOAT}, ItemDiscountPer {FLOAT}, iCessPer {FLOAT} DEFAULT 0, NetAmount {FLOAT} DEFAULT 0, "
          "EDPer {FLOAT} DEFAULT 0, EDAmt {FLOAT} DEFAULT 0, EDCessAmt {FLOAT} DEFAULT 0, expirydate {DATE}, "
          "mfgdate {DATE}, Conversion {FLOAT} DEFAULT 1, stockID {INT}, Free {FLOAT}, PTR {FLOAT}, iCessOnTax {FLOAT})",
          "CREATE INDEX IX_tblPurchaseItem_Inv ON tblPurchaseItem (InvID, SLNO)",
          "CREATE INDEX IX_tblPurchaseItem_Item ON tblPurchaseItem (ItemId)",
          // The purchase window's typed search tries manufacturer barcodes and MRPs exactly.
          "CREATE INDEX IX_tblItemMaster_MfgBarcode ON tblItemMaster (mfgBarcode)",
          "CREATE INDEX IX_tblItemMaster_MRP ON tblItemMaster (MRP)"}},
        // Voucher ids come from the engine, so a save draws its id without waiting for the
        // numbering lock.
        {"purchase.002 engine ids", {}, [](sd::Db& db) {
             engineNumbersColumn(db, QStringLiteral("tblPurchase"), QStringLiteral("InvId"));
         }},
        // The bill list of the search panel shows this computer's purchases first.
        {"purchase.003 computer of a purchase",
         {"ALTER TABLE tblPurchase ADD COLUMN ComputerName {TEXT}",
          "CREATE INDEX IX_tblPurchase_Type ON tblPurchase (VchType, InvDate)"}},
        // The purchase order a purchase delivers, so that deleting or saving the purchase again
        // gives the order its quantities back.
        {"purchase.005 the order a purchase delivers", {}, [](sd::Db& db) {
             if (!db.columnExists(QStringLiteral("tblPurchase"), QStringLiteral("OrderID")))
                 db.execDdl(QStringLiteral("ALTER TABLE tblPurchase ADD COLUMN OrderID {INT} DEFAULT 0"));
         }},
        // What a purchase reads of the receipt notes it takes over: the notes' cess and bill
        // discount, the lines' numbers, serial numbers, tax inclusion and cess. The stock journal
        // widens these tables too; a column already there is left alone.
        {"purchase.006 receipt-note columns a purchase reads", {}, [](sd::Db& db) {
             const QList<QPair<QString, QString>> cols = {
                 {"tblStockJournal", "cessOntax {FLOAT} DEFAULT 0"},  {"tblStockJournal", "BillDisPer {FLOAT}"},
                 {"tblStockJournalDetail", "SlNo {INT} DEFAULT 0"},   {"tblStockJournalDetail", "SerialNos {TEXT}"},
                 {"tblStockJournalDetail", "RateInclusive {INT} DEFAULT 0"},
                 {"tblStockJournalDetail", "BlnTaxONMRP {INT} DEFAULT 0"},
                 {"tblStockJournalDetail", "iCessOnTax {FLOAT} DEFAULT 0"}};
             for (const auto& c : cols)
                 if (!db.columnExists(c.first, c.second.section(u' ', 0, 0)))
                     db.execDdl(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(c.first, c.second));
         }},
        // The purchase reports read a period by the stock date, and one supplier's bills by date.
        {"purchase.reports.001 stock date and supplier indexes",
         {"CREATE INDEX IX_tblPurchase_StockDate ON tblPurchase (StockDate)",
          "CREATE INDEX IX_tblPurchase_Ledger ON tblPurchase (LedgerId, InvDate)"}},
        // The detail reports read a period's bills and their lines in the bills' order (the invoice or
        // the stock date, then the id), so each bill goes out as its lines arrive.
        {"purchase.reports.002 bills in the detail reports' order",
         {"CREATE INDEX IX_tblPurchase_DateId ON tblPurchase (InvDate, InvId)",
          "CREATE INDEX IX_tblPurchase_StockDateId ON tblPurchase (StockDate, InvId)",
          // The tax statement lists every rate bought at: each found as the next above the last.
          "CREATE INDEX IX_tblPurchaseItem_TaxPer ON tblPurchaseItem (TaxPer)"}},
    };
}

}  // namespace companydb::steps
