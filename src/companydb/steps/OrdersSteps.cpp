// Tables of sales and purchase orders.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

SchemaSteps orders()
{
    return {
        // InvId is the order across both kinds and (VchType, AutoNum) its running number within a
        // kind: both keyed, so two computers that ever drew the same number fail loudly instead of
        // writing a duplicate. Processed stays NULL while an order waits to be delivered; BalQty is
        // what each line still has to deliver. BillAmount, AdvanceAmt, OrderExecDate, empid and CCID
        // are read by the order reports.
        {"orders.001 sales and purchase orders",
         {"CREATE TABLE tblOrder (InvId {INT} NOT NULL PRIMARY KEY, InvNo {TEXT}, AutoNum {INT} DEFAULT 0, "
          "InvDate {DATE}, VchType {TEXT} NOT NULL, MOP {TEXT}, LedgerId {INT} DEFAULT 0, Party {TEXT}, "
          "Discount {FLOAT} DEFAULT 0, PriceListID {INT} DEFAULT 0, TaxType {TEXT}, TaxAmt {FLOAT} DEFAULT 0, "
          "Astamt {FLOAT} DEFAULT 0, GrossAmt {FLOAT} DEFAULT 0, BillAmt {FLOAT}, Card {FLOAT} DEFAULT 0, "
          "OtherExpense {FLOAT} DEFAULT 0, ComputerName {TEXT}, SalesMan {TEXT}, Taxable {FLOAT} DEFAULT 0, "
          "NonTaxable {FLOAT} DEFAULT 0, UsConversion {FLOAT} DEFAULT 0, UsAmount {FLOAT} DEFAULT 0, WRate {TEXT}, "
          "OrderInfo {TEXT}, DespatchInfo {TEXT}, ItemDiscountTotal {FLOAT} DEFAULT 0, CreditCardAmt {FLOAT} DEFAULT 0, "
          "CreditCardNo {TEXT}, UserNarration {TEXT}, SalesManID {INT} DEFAULT 0, Cancelled {INT} DEFAULT 0, "
          "ServiceTax {FLOAT} DEFAULT 0, Cess {FLOAT} DEFAULT 0, ServiceRefID {INT} DEFAULT 0, ServiceAmt {FLOAT} DEFAULT 0, "
          "RoundOFF {FLOAT} DEFAULT 0, deliveryNoteNo {TEXT}, terms {TEXT}, PLID {INT} DEFAULT 0, OutStandingAmt {TEXT}, "
          "ReceiptAmt {TEXT}, ReceiptID {INT} DEFAULT 0, CessOnTax {FLOAT} DEFAULT 0, DiscPer {FLOAT} DEFAULT 0, "
          "CustDiscPer {FLOAT} DEFAULT 0, AgentID {INT} DEFAULT 0, UserID {INT} DEFAULT 0, Accounts {FLOAT} DEFAULT 0, "
          "NoteIds {TEXT}, vchtypeID {INT} DEFAULT 0, Processed {INT}, DrCrNote {FLOAT}, SortNumber {INT}, "
          "BillAmount {FLOAT}, AdvanceAmt {FLOAT} DEFAULT 0, OrderExecDate {DATE}, empid {INT} DEFAULT 0, "
          "CCID {INT} DEFAULT 0, MyGuid {GUID} NOT NULL, "
          "CONSTRAINT IX_tblOrder_Number UNIQUE (VchType, AutoNum))",
          "CREATE INDEX IX_tblOrder_InvDate ON tblOrder (InvDate, InvId)",
          "CREATE INDEX IX_tblOrder_Type ON tblOrder (VchType, InvId)",
          "CREATE INDEX IX_tblOrder_Party ON tblOrder (LedgerId, VchType)",
          "CREATE TABLE tblOrderItem (MyGuid {GUID} NOT NULL PRIMARY KEY, slno {INT} DEFAULT 0, InvID {INT} NOT NULL, "
          "ItemId {INT}, Qty {FLOAT} DEFAULT 0, BalQty {FLOAT} DEFAULT 0, Rate {FLOAT} DEFAULT 0, UnitId {INT} DEFAULT 0, "
          "Batch {TEXT}, TaxPer {FLOAT} DEFAULT 0, TaxAmount {FLOAT} DEFAULT 0, AstAmount {FLOAT} DEFAULT 0, "
          "Amount {FLOAT} DEFAULT 0, Conversion {FLOAT} DEFAULT 1, Discount {FLOAT} DEFAULT 0, MRP {FLOAT} DEFAULT 0, "
          "Prate {FLOAT} DEFAULT 0, HSerialNos {TEXT}, SerialNos {TEXT}, ScheduleNo {TEXT}, RateInclusive {INT} DEFAULT 0, "
          "BatchCode {TEXT}, ItemDiscount {FLOAT} DEFAULT 0, ItemDiscountPer {FLOAT} DEFAULT 0, Free {FLOAT} DEFAULT 0, "
          "iTaxableAmount {FLOAT} DEFAULT 0, BLNTaxOnMRP {INT} DEFAULT 0, ICessOnTax {FLOAT} DEFAULT 0, Dummy1 {TEXT}, "
          "Dummy2 {TEXT}, Dummy3 {TEXT}, PTR {FLOAT})",
          "CREATE INDEX IX_tblOrderItem_Inv ON tblOrderItem (InvID, slno)",
          "CREATE INDEX IX_tblOrderItem_Item ON tblOrderItem (ItemId)"},
         // Order ids come from the engine, so a save draws its id without waiting for the
         // numbering lock.
         [](sd::Db& db) { engineNumbersColumn(db, QStringLiteral("tblOrder"), QStringLiteral("InvId")); }},

        // What each sale or purchase delivered of an order's items, so that deleting or saving
        // that voucher again gives the quantities back to the order.
        {"orders.002 order deliveries",
         {"CREATE TABLE tblOrderDelivery (ID {IDENTITY}, OrderID {INT} NOT NULL, ItemID {INT} NOT NULL, "
          "VchType {TEXT} NOT NULL, VchID {INT} NOT NULL, Qty {FLOAT} DEFAULT 0)",
          "CREATE INDEX IX_tblOrderDelivery_Vch ON tblOrderDelivery (VchType, VchID)",
          "CREATE INDEX IX_tblOrderDelivery_Order ON tblOrderDelivery (OrderID)"}},

        // The bill list of a day and the step to the next or previous voucher of a type, in the
        // order and counter windows, each read from an index of the type.
        {"orders.003 voucher navigation by type",
         {"CREATE INDEX IX_tblOrder_TypeDate ON tblOrder (VchType, InvDate)",
          "CREATE INDEX IX_tblSales_TypeDate ON tblSales (VchType, InvDate)",
          "CREATE INDEX IX_tblSales_TypeId ON tblSales (VchType, InvId)"}},

        // Orders saved before the save wrote the amount under both names, so that the voucher
        // search shows and finds them by it.
        {"orders.004 order amount under both names",
         {"UPDATE tblOrder SET BillAmount = BillAmt WHERE BillAmount IS NULL AND BillAmt IS NOT NULL"}},
    };
}

}  // namespace companydb::steps
