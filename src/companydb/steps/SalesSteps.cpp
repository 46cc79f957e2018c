// Tables of sales bills.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

// Builds the list of schema steps for sales: each entry is a name, its SQL statements and, where
// the work depends on the engine, a function run on the database. The braces such as {INT} or
// {FLOAT} are placeholders, not SQL, so they must be replaced before a statement reaches either
// engine. sales.001 has to come before the steps of other lists that build on tblSales, such as
// the indexes of orders.003 and the view of statements.001.
SchemaSteps sales()
{
    // Bill numbers are unique per type, so number 12 may stand once under each of two VchTypes,
    // while AutoNum is only indexed and may repeat. No foreign key ties tblSalesItem to tblSales,
    // so whoever deletes a bill must delete its lines too. Cancelled defaults to 0 because
    // vwSalesLedger keeps only rows equal to 0, and a NULL would drop the bill. The general
    // salesman goes in only when the staff table is empty: one existing employee with id 7 is
    // enough to stop it, and id 1 is then not created. An offer with three buy batches takes three
    // rows sharing one OfferID.
    return {
        // InvId is the bill across every sales kind and (VchType, InvNo) the number shown within a type:
        // both keyed, so two counters that ever drew the same number fail loudly instead of duplicating.
        {"sales.001 sales bills",
         {"CREATE TABLE tblSales (InvId {INT} NOT NULL PRIMARY KEY, InvNo {TEXT} NOT NULL, AutoNum {INT} DEFAULT 0, "
          "InvDate {DATE}, VchType {TEXT} NOT NULL, MOP {TEXT}, LedgerId {INT} DEFAULT 0, Party {TEXT}, "
          "Discount {FLOAT} DEFAULT 0, PriceListID {INT} DEFAULT 0, TaxType {TEXT}, TaxAmt {FLOAT} DEFAULT 0, "
          "Astamt {FLOAT} DEFAULT 0, GrossAmt {FLOAT} DEFAULT 0, NetAmount {FLOAT} DEFAULT 0, SaleAmount {FLOAT} DEFAULT 0, "
          "BillAmt {FLOAT} DEFAULT 0, Card {FLOAT} DEFAULT 0, OtherExpense {FLOAT} DEFAULT 0, ComputerName {TEXT}, "
          "SalesMan {TEXT}, Taxable {FLOAT} DEFAULT 0, NonTaxable {FLOAT} DEFAULT 0, UsConversion {FLOAT} DEFAULT 0, "
          "UsAmount {FLOAT} DEFAULT 0, WRate {TEXT}, OrderInfo {TEXT}, DespatchInfo {TEXT}, "
          "ItemDiscountTotal {FLOAT} DEFAULT 0, UserNarration {TEXT}, SalesManID {INT} DEFAULT 0, "
          "Cancelled {INT} DEFAULT 0, ServiceTax {FLOAT} DEFAULT 0, Cess {FLOAT} DEFAULT 0, ServiceRefID {INT} DEFAULT 0, "
          "ServiceAmt {FLOAT} DEFAULT 0, RoundOFF {FLOAT} DEFAULT 0, deliveryNoteNo {TEXT}, terms {TEXT}, "
          "PLID {INT} DEFAULT 0, OutStandingAmt {TEXT}, ReceiptAmt {TEXT}, ReceiptID {INT} DEFAULT 0, "
          "CessOnTax {FLOAT} DEFAULT 0, DiscPer {FLOAT} DEFAULT 0, CustDiscPer {FLOAT} DEFAULT 0, AgentID {INT} DEFAULT 0, "
          "UserID {INT} DEFAULT 0, Accounts {FLOAT} DEFAULT 0, NoteIDs {TEXT}, MRPValue {FLOAT} DEFAULT 0, EnqIds {TEXT}, "
          "SortNUmber {INT} DEFAULT 0, CashDiscount {FLOAT} DEFAULT 0, DPerType_ManualCalc_Customer {INT} DEFAULT 0, "
          "CardLedgerID {INT} DEFAULT 0, CustomerCardID {INT} DEFAULT 0, SettledPoints {FLOAT} DEFAULT 0, "
          "CostValuePR {FLOAT} DEFAULT 0, SaleValuePR {FLOAT} DEFAULT 0, ProfitPer {FLOAT} DEFAULT 0, "
          "coolieAmt {FLOAT} DEFAULT 0, CashPaid {FLOAT} DEFAULT 0, CardPaid {FLOAT} DEFAULT 0, CreditCardDetails {TEXT}, "
          "CouponLID {FLOAT} DEFAULT 0, CouponDenominations {TEXT}, CouponAmt {FLOAT} DEFAULT 0, PrevPoints {FLOAT}, "
          "BillTime {DATETIME}, ServChargeper {FLOAT} DEFAULT 0, ServChargeAmt {FLOAT} DEFAULT 0, "
          "CashDiscPer {FLOAT} DEFAULT 0, QuickcashReceipt {FLOAT} DEFAULT 0, vchtypeID {INT} DEFAULT 0, "
          "SpecialDiscPer {FLOAT} DEFAULT 0, SpecialDisc {FLOAT} DEFAULT 0, AddnlDiscPer {FLOAT} DEFAULT 0, "
          "AddnlDisc {FLOAT} DEFAULT 0, BillProfit {FLOAT} DEFAULT 0, AgentCommAmt {FLOAT} DEFAULT 0, "
          "GuidSale {GUID}, AgeingIDs {TEXT}, CouponNos {FLOAT}, CreditCardAmt {FLOAT} DEFAULT 0, "
          "CreditCardNo {TEXT} DEFAULT '', DrCrNote {FLOAT}, ReindexedBillNos {TEXT}, "
          "CONSTRAINT IX_tblSales_Number UNIQUE (VchType, InvNo))",
          "CREATE INDEX IX_tblSales_InvDate_ClIndex ON tblSales (InvDate, InvId, InvNo)",
          "CREATE INDEX IX_tblSales_AutoNum ON tblSales (VchType, AutoNum)",
          "CREATE TABLE tblSalesItem (GuidSaleItem {GUID} NOT NULL PRIMARY KEY, slno {INT} DEFAULT 0, InvID {INT} NOT NULL, "
          "ItemId {INT}, Qty {FLOAT} DEFAULT 0, rate {FLOAT} DEFAULT 0, Batch {TEXT}, TaxPer {FLOAT} DEFAULT 0, "
          "TaxAmount {FLOAT} DEFAULT 0, AstAmount {FLOAT} DEFAULT 0, Amount {FLOAT} DEFAULT 0, Conversion {FLOAT} DEFAULT 1, "
          "Discount {FLOAT} DEFAULT 0, mrp {FLOAT} DEFAULT 0, Prate {FLOAT} DEFAULT 0, HSerialNos {TEXT}, SerialNos {TEXT}, "
          "ScheduleNo {TEXT}, RateInclusive {INT} DEFAULT 0, BatchCode {TEXT}, ItemDiscount {FLOAT} DEFAULT 0, "
          "ItemDiscountPer {FLOAT} DEFAULT 0, Free {FLOAT} DEFAULT 0, iTaxableAmount {FLOAT} DEFAULT 0, "
          "BLNTaxOnMRP {INT} DEFAULT 0, ICessOnTax {FLOAT} DEFAULT 0, SRateTaxExclusive {FLOAT} DEFAULT 0, "
          "iNetAmt {FLOAT} DEFAULT 0, iCessPer {FLOAT} DEFAULT 0, iAgentCommPer {FLOAT} DEFAULT 0, "
          "iAgentCommAmt {FLOAT} DEFAULT 0, IPRate {FLOAT} DEFAULT 0, iCostValuePR {FLOAT} DEFAULT 0, "
          "iSaleValuePR {FLOAT} DEFAULT 0, Icoolie {FLOAT} DEFAULT 0, iRateDiscount {FLOAT} DEFAULT 0, "
          "iRateDiscPer {FLOAT} DEFAULT 0, ExpiryDate {TEXT}, MfgDate {TEXT}, BlnExpiry {INT} DEFAULT 0, "
          "OriginalMRP {FLOAT} DEFAULT 0, PTR {FLOAT})",
          "CREATE INDEX IX_tblSalesItem_Inv ON tblSalesItem (InvID, slno)",
          "CREATE INDEX IX_tblSalesItem_Item ON tblSalesItem (ItemId)"}},

        // A bill names its salesman; a company without staff gets the general one (id 1) so the
        // counter can bill from the first day.
        {"sales.002 general salesman",
         {"INSERT INTO tblEmployeeMaster (EmpID, EmpCode, EmpName, active) SELECT 1, 'GENERAL', 'GENERAL', 1 "
          "WHERE NOT EXISTS (SELECT 1 FROM tblEmployeeMaster)"}},

        // Loyalty-card schemes the ledgers name, and the offers of stock batches: one row per buy
        // batch of an offer, every row of an offer repeating its terms.
        {"sales.003 customer card schemes and offers",
         {"CREATE TABLE IF NOT EXISTS tblCustomerCard (CustomerCardID {INT} NOT NULL PRIMARY KEY, Customercard {TEXT}, "
          "ValidFrom {DATE}, ValidTo {DATE}, SalesValue {FLOAT} DEFAULT 0, PointforSV {FLOAT} DEFAULT 0, "
          "targetPoints {FLOAT} DEFAULT 0)",
          "CREATE TABLE IF NOT EXISTS tblOffers (ID {IDENTITY}, OfferID {INT} NOT NULL, OfferName {TEXT}, StartDate {DATE}, "
          "EndDate {DATE}, ItemID {INT}, BatchCode {TEXT}, MRP {FLOAT} DEFAULT 0, BUyQty {FLOAT} DEFAULT 0, "
          "OfferQty {FLOAT} DEFAULT 0, RateDiscountPer {FLOAT} DEFAULT 0, FixedPrice {FLOAT} DEFAULT 0, OfferItems {TEXT})",
          "CREATE INDEX IF NOT EXISTS IX_tblOffers_Batch ON tblOffers (ItemID, BatchCode)",
          "CREATE INDEX IF NOT EXISTS IX_tblOffers_Offer ON tblOffers (OfferID)"}},

        // The item cell's typed search finds codes and names by their start through an index:
        // SQLite's case-blind columns serve that already, PostgreSQL needs the lower-cased text.
        {"sales.004 item codes and names by their start",
         {},
         [](sd::Db& db) {
             // SQLite has no text_pattern_ops and would reject both statements below, so the
             // function leaves before them. An index meant for both engines has to be created
             // above this return, or SQLite companies would go without it.
             if (!db.isPostgres())
                 return;
             // text_pattern_ops compares character by character, which lets PostgreSQL use the
             // index for LIKE 'ab%' whatever the database's collation. Code 'AB12' is held as
             // 'ab12' and is found in the range from 'ab' up to 'ac'. A query gains from it only
             // if it repeats this very expression and lower-cases the typed text; a pattern that
             // starts with a wildcard, such as '%12', cannot use the range.
             db.execDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_tblItemMaster_CodePrefix ON tblItemMaster "
                                       "(LOWER(CAST(ItemCode AS TEXT)) text_pattern_ops)"));
             // Names get an index of their own, since in a joint one led by the code a search by
             // name alone would have no range to start from. IF NOT EXISTS looks at the index name
             // only: changing the expression under the same name does nothing where the index
             // already exists.
             db.execDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_tblItemMaster_NamePrefix ON tblItemMaster "
                                       "(LOWER(CAST(ItemName AS TEXT)) text_pattern_ops)"));
         }},
    };
}

}  // namespace companydb::steps
