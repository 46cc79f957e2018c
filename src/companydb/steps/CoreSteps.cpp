// The base tables of every company database and the rows the program relies on.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

namespace {

// Builds one tblVchType row for each entry of the local table and hands the batch to seedRows. It
// is the code part of step core.006, whose CREATE TABLE has to come first. The rows go in with
// both posting switches at 1 whatever the kind; core.017 later clears them by id. A kind added
// here that should post no stock or no accounts therefore needs its id handled in a step as well,
// because nothing in this method tells the kinds apart in that respect.
void seedVoucherKinds(sd::Db& db)
{
    // Plain character pointers are enough here because every entry is a literal that lives as long
    // as the program. The texts are pure ASCII, which is why fromLatin1 converts them without
    // loss; a literal with other characters in UTF-8 would come out garbled.
    struct Kind {
        // The id is the primary key and is written out rather than counted, since the numbering
        // has gaps: 15 is followed by 17, and 88 by 1003. Step core.017 selects rows by these
        // numbers, so renumbering a kind here would leave that step changing the wrong row or
        // none.
        int id;
        const char* name;
        // Stored in ParentID, which despite its name is a text column. Several kinds share a
        // parent: Petty Sales, Quotation, Estimate and Sales Cash all carry "Sales". The value
        // need not equal any VchType, as Sales Return has the parent "SalesReturn" without the
        // space, so joining it to VchType would lose rows.
        const char* parent;
        // A list of flag names, each closed by a semicolon, including the last one. An empty
        // literal means the kind starts with no flags. Keep the closing semicolon when adding a
        // flag, so that the stored text has one form throughout.
        const char* settings;
    };
    // The position in this table is data too, because it becomes the SortOrder. Inserting an entry
    // in the middle shifts the number of all that follow. Names must differ from one another, as
    // IX_tblVchType allows a VchType only once, and so must the ids.
    static const Kind kinds[] = {
        {1, "Sales", "Sales", "BLNPRINTIMMEDIATELY;BLNPRINTCONFIRMATION;BLNEDITSRATE;BLNEDITMRP;"},
        {2, "Purchase", "Purchase", ""},
        {3, "Sales Return", "SalesReturn", ""},
        {4, "Purchase Return", "PurchaseReturn", ""},
        {5, "Delivery Note", "DeliveryNote", ""},
        {6, "Receipt Note", "ReceiptNote", ""},
        {7, "Receipt", "Receipt", ""},
        {8, "Payment", "Payment", ""},
        {9, "Contra", "Contra", ""},
        {10, "Journal", "Journal", ""},
        {11, "Service Receipt", "ServiceReceipt", "BLNSHOWPREVIEW;BLNREJECTZEROVALUEVOUCHER;"},
        {12, "Petty Sales", "Sales", "BLNPRINTIMMEDIATELY;BLNPRINTCONFIRMATION;BLNEDITSRATE;BLNEDITMRP;"},
        {13, "Local Purchase", "Purchase", ""},
        {14, "Sales Order", "SalesOrder", ""},
        {15, "Purchase Order", "PurchaseOrder", ""},
        {17, "Stock Adjustment", "StockAdjustment", ""},
        {18, "Quotation", "Sales", "BLNEDITSRATE;BLNEDITMRP;"},
        {20, "Repacking", "Repacking", ""},
        {41, "Physical Stock", "PhysicalStock", ""},
        {44, "POS Billing", "POS Billing", ""},
        {45, "Attendance Register", "AttendanceRegister", ""},
        {46, "Salary Statement", "SalaryStatement", ""},
        {47, "Sales Enquiry", "SalesEnquiry", ""},
        {48, "Service Outsourcing", "ServiceOutsourcing", ""},
        {49, "Sales Cash", "Sales", "BLNPRINTIMMEDIATELY;BLNPRINTCONFIRMATION;BLNEDITSRATE;BLNEDITMRP;"},
        {50, "Sales Credit", "Sales", "BLNPRINTIMMEDIATELY;BLNPRINTCONFIRMATION;BLNEDITSRATE;BLNEDITMRP;"},
        {51, "Estimate", "Sales", "BLNEDITSRATE;BLNEDITMRP;"},
        {52, "Purchase Cash", "Purchase", ""},
        {53, "Purchase Credit", "Purchase", ""},
        {80, "Receipt Cheque", "Receipt Cheque", ""},
        {81, "Payment Cheque", "Payment Cheque", ""},
        {82, "Cash Deposit", "Cash Deposit", ""},
        {83, "Payment Salary", "Payment Salary", ""},
        {84, "Petty Cash Payments", "Petty Cash Payments", ""},
        {85, "Assets Purchase", "Assets Purchase", ""},
        {86, "Debit Note", "Debit Note", ""},
        {87, "Credit Note", "Credit Note", ""},
        {88, "BarCodeChanger", "BarCodeChanger", ""},
        {1003, "CounterBilling", "CounterBilling", ""},
        {1005, "OpeningStock", "OpeningStock", ""},
        {1006, "Sales Advanced", "Sales", "BLNEDITSRATE;BLNEDITMRP;"},
    };
    std::vector<sd::Params> rows;
    // Counts entries, not ids. It is raised before use, so Sales gets 1, and the two part at the
    // first gap: Stock Adjustment has id 17 but SortOrder 16, and Sales Advanced has id 1006 but
    // SortOrder 41.
    int order = 0;
    for (const Kind& k : kinds) {
        const QString name = QString::fromLatin1(k.name);
        // The eighteen values are matched to the column list below by position alone, so a value
        // and its column must be added or moved together. For Quotation the row begins 18,
        // "Quotation", "Sales", "Quotation", the name serving as Description too. The fixed
        // numbers, from numberingCode 0 through RoundOffBlock 0.5 to ActiveStatus 1, repeat the
        // column defaults in core.006; a change to one should be weighed against the other.
        rows.push_back({k.id, name, QString::fromLatin1(k.parent), name, 0, QString(), QString(),
                        QString::fromLatin1(k.settings), 0, 0, 0, 0.5, 0, 1, 1, 0, 1, ++order});
    }
    // Columns that are not listed take what the CREATE TABLE gives them. Sufix, the DEF and
    // BLNLOCK pairs and the colour columns have no default there, so they start as NULL, and code
    // that reads them has to expect that.
    seedRows(db, QStringLiteral("tblVchType"),
             {"VchTypeID", "VchType", "ParentID", "Description", "numberingCode", "Prefix", "ItemClassIDS",
              "GeneralSettings", "DiscountMode", "NegativeBalance", "CreditLImit", "RoundOffBlock", "RoundOffMode",
              "IntAccountsPosting", "IntStockPosting", "ItemSearchMode", "ActiveStatus", "SortOrder"},
             rows);
}

// Fills tblAccountGroup for step core.007. The ids are fixed because seedLedgers refers to them:
// its ledger CASH points at group 17 and its ledger BANK at group 16. This step must stand before
// core.008, which reads the names back from the table.
void seedAccountGroups(sd::Db& db)
{
    // Nature is a text that classifies the group, not a link to another row. CUSTOMER and BANK
    // both have the nature "Current Asset", which is also the name of group 2, while "Capital" is
    // the nature of group 4 and of group 24. Group names must be unique under IX_tblAccountGroup;
    // natures may repeat. Ids 21 to 23 are not used by the seeds.
    seedRows(db, QStringLiteral("tblAccountGroup"), {"AccountGroupID", "AccountGroup", "Nature", "MaintainBudget"},
             {
                 {1, "InDirect Income", "InDirect Income", 0},
                 {2, "Current Asset", "Current Asset", 0},
                 {3, "Current Liablity", "Current Liability", 0},
                 {4, "Capital Account", "Capital", 0},
                 {5, "LongTerm Liability", "LongTerm Liability", 0},
                 {6, "Direct Expense", "Direct Expense", 0},
                 {7, "Direct Income", "Direct Income", 0},
                 {8, "Fixed Asset", "Fixed Asset", 0},
                 {9, "InDirect Expense", "InDirect Expense", 0},
                 {10, "CUSTOMER", "Current Asset", 0},
                 {11, "SUPPLIER", "Current Liability", 0},
                 {12, "PURCHASE", "Direct Expense", 0},
                 {13, "SALES", "Direct Income", 0},
                 {14, "SERVICE", "Direct Income", 0},
                 {15, "TAX COLLECTED", "Current Liability", 0},
                 {16, "BANK", "Current Asset", 0},
                 {17, "CASH", "Current Asset", 0},
                 {18, "COURIER COMPANY", "Current Asset", 0},
                 {19, "LOANS AND ADVANCES", "Current Asset", 0},
                 {20, "EMPLOYEE", "InDirect Expense", 0},
                 {24, "Capital", "Capital", 0},
             });
}

// Inserts the fixed ledgers for step core.008. Each entry names its group by id only, and the
// group's name is looked up in the database and stored beside the id. That makes tblAccountGroup,
// already filled by core.007, a precondition: without its rows the ledgers would be built with
// empty group names.
void seedLedgers(sd::Db& db)
{
    struct L {
        // Starts at 0, with OPENING BALANCE, so 0 is a real ledger and cannot serve as a mark for
        // "no ledger". LID is a plain integer key rather than an identity column, which lets these
        // chosen numbers be inserted as they are.
        int id;
        const char* name;
        const char* alias;  // nullptr: the name
        // Must be an id that exists in tblAccountGroup. The table declares no foreign key, so a
        // wrong number would not be refused by the database; it would only show as an empty
        // GroupName.
        int group;
        // Goes into the Type column as "Dr" or "Cr". It has to be given for each ledger because
        // the group does not settle it: SALES and SALES RETURN are both in group 13 but stand on
        // opposite sides, and so do VAT COLLECTED and VAT PAID in group 15.
        const char* side;
    };
    // The alias, or the name where no alias is given, has to be unique, since IX_tblLedger covers
    // LAliasName and not LName. Two entries could share a name only if their aliases differ.
    static const L ledgers[] = {
        {0, "OPENING BALANCE", nullptr, 24, "Cr"},
        {1, "SALES", nullptr, 13, "Cr"},
        {2, "PURCHASE", nullptr, 12, "Dr"},
        {3, "CASH", nullptr, 17, "Dr"},
        {4, "BANK", nullptr, 16, "Dr"},
        {6, "SALES RETURN", nullptr, 13, "Dr"},
        {7, "PURCHASE RETURN", nullptr, 12, "Cr"},
        {12, "DISC RECEIVED", nullptr, 1, "Cr"},
        {13, "SERVICE", nullptr, 14, "Cr"},
        {14, "SERVICE TAX", nullptr, 14, "Cr"},
        {15, "CESS - SERVICE TAX", nullptr, 14, "Cr"},
        {20, "ROUND OFF", nullptr, 9, "Dr"},
        {22, "OTHER INCOME", nullptr, 1, "Cr"},
        {23, "OTHER EXPENSES", nullptr, 9, "Dr"},
        {35, "VAT COLLECTED", nullptr, 15, "Cr"},
        {36, "CST COLLECTED", nullptr, 15, "Cr"},
        {37, "CST PAID", nullptr, 15, "Dr"},
        {38, "VAT PAID", nullptr, 15, "Dr"},
        {41, "FREIGHT & COOLY", nullptr, 6, "Dr"},
        {43, "SALARY To EMPLOYEES", nullptr, 9, "Dr"},
        {44, "AGENT COMMISSION", nullptr, 9, "Dr"},
        {45, "(SALES BILLS TO MAKE)", nullptr, 2, "Dr"},
        {46, "(PURCHASE BILLS PENDING)", nullptr, 3, "Cr"},
        {47, "<DELIVERY NOTE DEBTORS>", nullptr, 2, "Dr"},
        {48, "<RECEIPT NOTE CREDITORS>", nullptr, 3, "Cr"},
        {51, "ROUND OFF Sales", nullptr, 9, "Dr"},
        {52, "DISCOUNT ALLOWED", nullptr, 9, "Dr"},
        {53, "SERVICE CHARGE PAID", nullptr, 6, "Dr"},
        {100, "<GENERAL CUSTOMER>", "<GEN CUST>", 10, "Dr"},
        {101, "<General Supplier>  [Cr]", "<GEN SUPP>", 11, "Cr"},
    };
    // One query loads all group names, so the loop below needs no query per ledger. Taking them
    // from the table instead of repeating the texts here keeps GroupName equal to what the group
    // is called when the step runs. It is a copy, though: renaming a group later does not by
    // itself change the ledger rows.
    QHash<int, QString> groupNames;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT AccountGroupID, AccountGroup FROM tblAccountGroup")))
        groupNames.insert(r.integer(QStringLiteral("AccountGroupID")), r.text(QStringLiteral("AccountGroup")));
    std::vector<sd::Params> rows;
    for (const L& l : ledgers) {
        const QString name = QString::fromLatin1(l.name);
        // A null alias has to become the name here, because LAliasName is NOT NULL and is the
        // column that must be unique.
        const QString alias = l.alias ? QString::fromLatin1(l.alias) : name;
        // value() returns an empty string for an unknown group id instead of failing. DummyLName
        // is filled only when the alias differs from the name, with a dash between two no-break
        // spaces in front of the full name. SALES gives 1, "SALES", "SALES", "SALES", 13, "Cr",
        // 0.0 and a null text, the fourth value being the name of group 13. Ledger 100 has its own
        // alias, so it gets group name "CUSTOMER", group 10, "Dr", 0.0 and the dash followed by
        // its long name.
        rows.push_back({l.id, name, alias, groupNames.value(l.group), l.group, QString::fromLatin1(l.side), 0.0,
                        alias == name ? QString() : QStringLiteral("\u00a0-\u00a0") + name});
    }
    // The order of these names must follow the order of the values pushed above. Columns left out,
    // such as CreditDays, DiscPer and blnbillwise, start at the defaults of the CREATE TABLE, and
    // those without one, such as Address and RouteID, at NULL.
    seedRows(db, QStringLiteral("tblLedger"),
             {"LID", "LName", "LAliasName", "GroupName", "AccountGroupID", "Type", "OpBalance", "DummyLName"}, rows);
}

// Crosses three voucher types with four schemes and inserts the twelve rows for step core.011. The
// primary key is the pair of SchemeName and VchType, so the same scheme name may return under each
// type but only once within it.
void seedPrintSchemes(sd::Db& db)
{
    std::vector<sd::Params> rows;
    // These are VchType names as seeded by seedVoucherKinds, not parents. Petty Sales and
    // Quotation have the parent "Sales" and still get rows of their own. The link is by text, so a
    // name changed there has to be changed here too.
    for (const char* vchType : {"Sales", "Petty Sales", "Quotation"}) {
        // The last two values are BlnDoS and BlnDefault. The FAST schemes set BlnDoS to 1 and the
        // WINDOWS schemes below set it to 0, while BlnDefault is 1 in all of them.
        rows.push_back({"RETAIL -FAST", vchType, 1, 1});
        rows.push_back({"WHOLESALE -FAST", vchType, 1, 1});
        rows.push_back({"RETAIL -WINDOWS", vchType, 0, 1});
        rows.push_back({"WHOLESALE -WINDOWS", vchType, 0, 1});
    }
    // SettingsStr and its two companions are not listed and so begin as NULL, while
    // CharWidthSerialNo takes its default of 43.
    seedRows(db, QStringLiteral("tblPrintScheme"), {"SchemeName", "VchType", "BlnDoS", "BlnDefault"}, rows);
}

}  // namespace

// Returns the steps in the order they depend on. Each entry has a name, a list of SQL statements
// and, where SQL alone is not enough, a function that works on the open database. Order matters in
// several places: core.008 reads the groups of core.007, core.016 rebuilds indexes made by earlier
// steps, and core.017 updates rows that core.006 inserted. A step that alters existing tables or
// rows belongs after the one that creates them.
SchemaSteps core()
{
    // Column types are written as placeholders in braces, such as {TEXT} or {IDENTITY}, which have
    // to be replaced by real types before a database can run the statement; new columns should use
    // the same ones. Tables with an {INT} or {GUID} key expect the caller to supply it. In
    // core.017 the ids decide the outcome: Quotation, 18, ends with both posting switches at 0,
    // Receipt, 7, keeps accounts at 1 and loses stock, and Sales, 1, is in neither list and keeps
    // both.
    return {
        {"core.001 settings",
         {"CREATE TABLE tblAppSettings (KeyName {TEXT} NOT NULL PRIMARY KEY, ValueName {TEXT})",
          "CREATE TABLE tblSettings (ID {IDENTITY}, KeyName {TEXT} NOT NULL, ValueName {TEXT}, SystemName {TEXT} NOT NULL, "
          "DrCr {TEXT}, CONSTRAINT IX_tblSettings UNIQUE (KeyName, SystemName))"}},

        {"core.002 users and groups",
         {"CREATE TABLE tblUserGroup (ID {INT} NOT NULL PRIMARY KEY, GroupName {TEXT} NOT NULL, Rights {TEXT}, "
          "blnAdmin {INT} DEFAULT 0, CONSTRAINT IX_tblUserGroup UNIQUE (GroupName))",
          "CREATE TABLE tblUserMaster (UserID {INT} NOT NULL PRIMARY KEY, UserName {TEXT} NOT NULL, pwd {TEXT}, "
          "GroupID {INT}, status {INT} DEFAULT 1, changepwdonlogon {INT} DEFAULT 0, FullName {TEXT}, "
          "CreatedOn {DATETIME}, CONSTRAINT IX_tblUserMaster UNIQUE (UserName))",
          "INSERT INTO tblUserGroup (ID, GroupName, Rights, blnAdmin) VALUES (1, 'ADMINISTRATOR', '', 1)",
          "INSERT INTO tblUserGroup (ID, GroupName, Rights, blnAdmin) VALUES (2, 'USERS', '', 0)",
          "INSERT INTO tblUserMaster (UserID, UserName, GroupID, status, changepwdonlogon) VALUES (1, 'ADMIN', 1, 1, 0)"}},

        {"core.003 user log",
         {"CREATE TABLE tblUserLog (ID {IDENTITY}, SystemName {TEXT}, LoginName {TEXT}, DateOf {DATE}, Action {TEXT}, "
          "TimeOF {DATETIME}, TypeofAction {TEXT}, OldData {TEXT}, NewData {TEXT}, RECREATEDATAOLD {TEXT}, "
          "RECREATEDATANEW {TEXT}, FormName {TEXT}, RefID {TEXT})",
          "CREATE INDEX IX_tblUserLog_DateOf ON tblUserLog (DateOf)"}},

        {"core.004 version history",
         {"CREATE TABLE tblVersionHistory (ID {IDENTITY}, UpdateDate {DATETIME}, Application {TEXT}, Version {TEXT}, "
          "SystemName {TEXT}, ServerName {TEXT}, UpdateTime {DATETIME}, ActiveVersion {INT})"}},

        {"core.005 company master",
         {"CREATE TABLE tblCompanyMaster (CompanyID {INT} NOT NULL PRIMARY KEY, CompanyCode {TEXT}, CompanyName {TEXT}, "
          "Address {TEXT}, Phone {TEXT}, Email {TEXT}, KGST {TEXT}, CST {TEXT}, FYStartDate {DATE}, FYEndDate {DATE})"}},

        {"core.006 voucher types",
         {"CREATE TABLE tblVchType (VchTypeID {INT} NOT NULL PRIMARY KEY, VchType {TEXT} NOT NULL, ParentID {TEXT}, "
          "Description {TEXT}, numberingCode {INT} DEFAULT 0, Prefix {TEXT}, Sufix {TEXT}, ItemClassIDS {TEXT}, "
          "GeneralSettings {TEXT}, DiscountMode {INT} DEFAULT 0, NegativeBalance {INT} DEFAULT 0, "
          "CreditLImit {INT} DEFAULT 0, RoundOffBlock {FLOAT} DEFAULT 0.5, RoundOffMode {INT} DEFAULT 0, "
          "DEFMOPID {INT}, BLNLOCKMOP {INT}, DEFTAXMODEID {INT}, BLNLOCKTAXMODE {INT}, DEFAGENTID {INT}, "
          "BLNLOCKAGENT {INT}, DEFPRICELISTID {INT}, BLNLOCKPRICELIST {INT}, DEFSALESMANID {INT}, "
          "BLNLOCKSALESMAN {INT}, DEFPRINTID {INT}, BLNLOCKPRINT {INT}, IntAccountsPosting {INT} DEFAULT 1, "
          "IntStockPosting {INT} DEFAULT 1, ItemSearchMode {INT} DEFAULT 0, ColumPerRow {INT}, POSCellWidth {TEXT}, "
          "CreditGroupIDs {TEXT}, DebitGroupIDs {TEXT}, Colwidthstr {TEXT}, StaffIDS {TEXT}, GridColor {TEXT}, "
          "windowColor {TEXT}, textcolor {TEXT}, ActiveStatus {INT} DEFAULT 1, SortOrder {INT}, "
          "ExtraAccountsGroupIDS {TEXT}, gridHeaderColor {TEXT}, CONSTRAINT IX_tblVchType UNIQUE (VchType))"},
         seedVoucherKinds},

        {"core.007 account groups",
         {"CREATE TABLE tblAccountGroup (AccountGroupID {INT} NOT NULL, AccountGroup {TEXT} NOT NULL, Nature {TEXT}, "
          "MaintainBudget {INT} DEFAULT 0, CONSTRAINT PK_tblAccountGroup PRIMARY KEY (AccountGroupID), "
          "CONSTRAINT IX_tblAccountGroup UNIQUE (AccountGroup))"},
         seedAccountGroups},

        {"core.008 ledgers",
         {"CREATE TABLE tblLedger (LID {INT} NOT NULL PRIMARY KEY, LName {TEXT}, LAliasName {TEXT} NOT NULL, "
          "GroupName {TEXT}, AccountGroupID {INT}, Type {TEXT}, OpBalance {FLOAT} DEFAULT 0, Address {TEXT}, "
          "CreditDays {INT} DEFAULT 0, Phone {TEXT}, Fax {TEXT}, Email {TEXT}, MobileNo {TEXT}, DiscPer {FLOAT} DEFAULT 0, "
          "Notes {TEXT}, SMSSchID {INT} DEFAULT 0, RouteID {INT}, InterestPer {FLOAT} DEFAULT 0, "
          "openingpoint {FLOAT} DEFAULT 0, BlnBank {INT} DEFAULT 0, BlnCoupon {INT} DEFAULT 0, DummyLName {TEXT}, "
          "CustomerCardID {INT} DEFAULT 0, Area {TEXT}, TargetAmt {FLOAT} DEFAULT 0, AppearIn {TEXT}, "
          "blnbillwise {INT} DEFAULT 0, CONSTRAINT IX_tblLedger UNIQUE (LAliasName))",
          "CREATE INDEX IX_tblLedger_IC_Index ON tblLedger (LID, LAliasName, LName)",
          "CREATE INDEX IX_tblLedger_Group ON tblLedger (AccountGroupID)"},
         seedLedgers},

        {"core.009 staff, agents and payroll",
         {"CREATE TABLE tblEmployeeMaster (EmpID {INT} NOT NULL PRIMARY KEY, EmpCode {TEXT}, EmpName {TEXT}, "
          "Address {TEXT}, Phone {TEXT}, TargetAmount {FLOAT} DEFAULT 0, CommissionPer {FLOAT} DEFAULT 0, "
          "SortOrder {FLOAT}, SalaryPErMonth {FLOAT} DEFAULT 0, LedgerID {INT}, HoliDays {INT} DEFAULT 0, "
          "active {INT} DEFAULT 1)",
          "CREATE TABLE tblAgent (AgentID {INT} NOT NULL PRIMARY KEY, AgentCode {TEXT}, AgentName {TEXT}, Area {TEXT}, "
          "Commission {FLOAT} DEFAULT 0, blnPOstAccounts {INT} DEFAULT 1, CONSTRAINT IX_tblAgent UNIQUE (AgentCode))",
          "CREATE TABLE tblAttendance (GuidAttend {GUID} NOT NULL PRIMARY KEY, ID {INT}, EmpID {INT}, TrDate {DATETIME}, "
          "FNBlnPresent {INT}, AnBLNPresent {INT}, Timings {TEXT}, SalaryAdvance {FLOAT}, INcentiveAdvance {FLOAT}, "
          "AllowanceAdvance {FLOAT})",
          "CREATE TABLE tblSalaryStatement (MyGuid {GUID} NOT NULL PRIMARY KEY, ID {INT}, EmpID {INT}, Salary {FLOAT}, "
          "WorkingDays {FLOAT}, PermitedLeave {FLOAT}, ExtraLeave {FLOAT}, SalaryAdvance {FLOAT}, Deductions {FLOAT}, "
          "Commission {FLOAT}, SalaryPaid {FLOAT}, Incentive {FLOAT}, Allowance {FLOAT}, IncentiveAdvance {FLOAT}, "
          "AllowanceAdvance {FLOAT}, daysWorked {FLOAT}, TRDate {DATETIME})",
          "CREATE TABLE tblPaySlipPrint (MyGuid {GUID} NOT NULL PRIMARY KEY, ID {INT}, Header {TEXT}, Particulars {TEXT}, "
          "Footer {TEXT}, Caption {TEXT}, SLNO {TEXT}, PayslipFooter {TEXT}, PaySlipSlNo {INT})"}},

        {"core.010 board rates and budgets",
         {"CREATE TABLE tblBoardRateMaster (ID {IDENTITY}, Vchdate {DATETIME}, ItemID {INT}, SRate {FLOAT}, MRP {FLOAT})",
          "CREATE TABLE tblBudget (ID {IDENTITY}, BudgetStartDate {DATE}, BudgetEndDate {DATE}, YearVal {INT}, "
          "MonthVal {INT}, AccountgroupID {INT}, BudgetAmount {FLOAT})"}},

        {"core.011 print schemes",
         {"CREATE TABLE tblPrintScheme (SchemeName {TEXT} NOT NULL, VchType {TEXT} NOT NULL, BlnDoS {INT} DEFAULT 0, "
          "BlnDefault {INT} DEFAULT 0, SettingsStr {TEXT}, SettingsStr1 {TEXT}, SettingsStr2 {TEXT}, "
          "BlnShowSerialNo {INT} DEFAULT 0, BlnShowDescription {INT} DEFAULT 0, CharWidthSerialNo {INT} DEFAULT 43, "
          "PRIMARY KEY (SchemeName, VchType))"},
         seedPrintSchemes},

        {"core.012 cash desk",
         {"CREATE TABLE tblCashDesk (GuidcashDesk {GUID} NOT NULL PRIMARY KEY, ID {INT}, SlNo {INT}, VchType {TEXT}, "
          "VchTypeID {INT}, InvID {INT}, CashValueTotal {FLOAT}, cardNUmber {TEXT}, CardAmount {FLOAT}, "
          "cardNUmber2 {TEXT}, CardAmount2 {TEXT}, BillAmount {FLOAT}, PaidTotal {FLOAT}, BalanceCash {FLOAT}, "
          "ChequeAmount {FLOAT}, ParkingAmount {FLOAT}, GiftAmount {FLOAT}, MiscAmount {FLOAT})",
          "CREATE INDEX IX_tblCashDesk_Inv ON tblCashDesk (VchType, InvID)",
          "CREATE TABLE tblCashDeskDetail (GuidcashDeskdet {GUID} NOT NULL PRIMARY KEY, ID {INT}, Denomination {FLOAT}, "
          "Pieces {FLOAT}, Amount {FLOAT}, SLNo {INT})"}},

        {"core.013 SMS",
         {"CREATE TABLE tbltransSMSScheme (ID {IDENTITY}, SMSSchID {INT}, SMSName {TEXT} NOT NULL, "
          "SendingScenario {TEXT}, SenderCompany {TEXT}, productName {TEXT}, SendingScenarioID {INT} NOT NULL, "
          "SMSTemplate {TEXT}, MobileNUmber {TEXT}, APIString {TEXT}, BalanceAPI {TEXT}, ApprovalID {INT}, "
          "VchTypeID {INT} NOT NULL DEFAULT 0, CONSTRAINT PK_tbltransSMSScheme UNIQUE (SMSName, SendingScenarioID, VchTypeID), "
          "CONSTRAINT IX_tbltransSMSScheme UNIQUE (SMSSchID, SendingScenarioID, VchTypeID))",
          "CREATE TABLE tblSMSTemplates (SMSTemplateID {INT} NOT NULL PRIMARY KEY, ApprovalID {TEXT}, SMSText {TEXT})",
          "CREATE TABLE tblSMSformats (ID {IDENTITY}, message {TEXT} NOT NULL)"}},

        {"core.014 enquiries and service",
         {"CREATE TABLE tblEnquiry (EnqID {INT} NOT NULL PRIMARY KEY, EnqDate {DATETIME}, EnqNo {INT}, "
          "CustomerName {TEXT}, LandPhone {TEXT}, MObilePhone {TEXT}, Profession {TEXT}, Business {TEXT}, blnSMS {INT}, "
          "blnMail {INT}, blnPhone {INT}, SalesManID {INT}, NExtFollowUP {DATETIME}, Followupstaff {TEXT}, "
          "PreviousFollowupHIstory {TEXT}, Remarks {TEXT}, ItemIDS {TEXT}, blnLoan {INT}, blnOldasset {INT}, "
          "valueofOldAsset {FLOAT}, LoanAmount {FLOAT}, PurchasePeriod {FLOAT}, EstimatedBillAmount {FLOAT}, "
          "CustAddress {TEXT}, Emailid {TEXT}, AgentID {INT}, Status {TEXT}, ProcessedToSales {INT}, blnProcessed {INT}, "
          "FollowupDate {DATETIME}, CONSTRAINT IX_tblEnquiry_EnqNo UNIQUE (EnqNo))",
          "CREATE TABLE tblEnquiryItem (EnqID {INT} NOT NULL, ItemID {INT} NOT NULL, Qty {FLOAT}, Rate {FLOAT}, SlNo {INT})",
          "CREATE TABLE tblEnquiryDetails (MyGuid {GUID} NOT NULL PRIMARY KEY, EnqID {INT} NOT NULL, SlNo {INT} NOT NULL, "
          "FollowupDate {DATETIME}, Staff {TEXT}, Remarks {TEXT}, StaffID {INT} DEFAULT 1)",
          "CREATE TABLE tblService (MyGuid {GUID} NOT NULL PRIMARY KEY, VchId {INT}, VchNo {TEXT}, Vchdate {DATETIME}, "
          "MOP {TEXT}, Party {TEXT}, LedgerID {INT}, Particulars {TEXT}, ItemID {INT}, ServiceNarration {TEXT}, "
          "Amount {FLOAT}, INCLUSIVE {INT}, STPer {FLOAT}, StAmount {FLOAT}, AstPer {FLOAT}, ASTAMT {FLOAT}, "
          "NETAMOUNT {FLOAT}, Narration {TEXT}, RefNO {TEXT}, SalesManID {INT}, SLNo {INT}, blnQuotation {INT}, "
          "VchTypeID {INT}, SalesRefID {INT})",
          "CREATE INDEX IX_tblService_VchId ON tblService (VchId)",
          "CREATE TABLE tblServiceOutSourcing (VchID {INT} NOT NULL, VchNo {TEXT}, Party {TEXT}, LedgerID {INT}, "
          "PartyAddress {TEXT}, ContactNo {TEXT}, Priority {TEXT}, VchDate {DATETIME}, email {TEXT}, Product {TEXT}, "
          "ItemID {INT}, ProductDescription {TEXT}, Accessories {TEXT}, ComplainTDescription {TEXT}, SerialNo {TEXT}, "
          "Damages {TEXT}, Complaint {TEXT}, DeliveryMOP {TEXT}, MOP {TEXT}, ProductDeliveredTo {TEXT}, "
          "FinalServicecharge {FLOAT}, returnMOP {TEXT}, Supplier {TEXT}, SupplierledgerID {INT}, ShippingAddress {TEXT}, "
          "ServiceChargePaid {FLOAT}, REturnproduct {TEXT}, ReturnSerialNumber {TEXT}, CourierCharge {TEXT}, "
          "RackNUmber {TEXT}, RepaidStatus {TEXT}, CourierNumber {TEXT}, CourierService {TEXT}, CourierDate {DATETIME}, "
          "ReturnDate {DATETIME}, DeliveryDate {DATETIME}, PurchaseDate {DATETIME}, DealerName {TEXT}, BillNo {TEXT}, "
          "AutoNum {INT}, StaffID {INT}, ServiceStatus {TEXT}, PartNumber {TEXT}, CourierLedgerID {INT}, "
          "EstimatedDeliveryDate {DATETIME}, RepeatJob {TEXT}, Advance {FLOAT}, Balance {FLOAT}, Warranty {TEXT}, "
          "CONSTRAINT PK_ID_ServiceOutSourcing PRIMARY KEY (VchID))"}},

        {"core.015 maintenance tables",
         {"CREATE TABLE tbltransformation (TransformID {IDENTITY}, DESTCOMPANYCODE {TEXT}, SOURCEVCHTYPEID {INT}, "
          "DESTINATIONVCHTYPEID {INT}, ITEMS {TEXT}, PRATEDISCOUNT {FLOAT}, SRATEDISCOUNT {FLOAT}, MRPDISCOUNT {FLOAT}, "
          "SOURCECOMPANYCODE {TEXT})",
          "CREATE TABLE tblDataIntegrity (Checkingarea {TEXT} NOT NULL PRIMARY KEY, BlnErrors {INT} DEFAULT 0)",
          "INSERT INTO tblDataIntegrity (Checkingarea, BlnErrors) VALUES ('OPENINGSTOCK', 0)",
          "INSERT INTO tblDataIntegrity (Checkingarea, BlnErrors) VALUES ('SALES', 0)",
          "INSERT INTO tblDataIntegrity (Checkingarea, BlnErrors) VALUES ('PURCHASE', 0)",
          "INSERT INTO tblDataIntegrity (Checkingarea, BlnErrors) VALUES ('STOCKJOURNAL', 0)",
          "CREATE TABLE tblBatchManagement (vchID {INT}, Vchtype {TEXT}, VchNo {TEXT}, VchDate {DATETIME}, StaffID {INT}, "
          "Narration {TEXT}, ItemID {INT}, BatchCode {TEXT}, ExpiryDate {DATETIME}, Mfgdate {DATETIME}, MRP {FLOAT}, "
          "SRate {FLOAT}, PRate {FLOAT}, Qty {FLOAT}, NewbatchCode {TEXT}, NewExpirydate {DATETIME}, "
          "NewMfgDate {DATETIME}, NewMRP {FLOAT}, NewSRate {FLOAT}, NewPRate {FLOAT}, NewQty {FLOAT})"}},

        // SQLite's text now compares without case in every script (the database layer's NOCASE):
        // indexes built when only A to Z folded are put in the new order.
        {"core.016 text order in every script",
         {},
         [](sd::Db& db) {
             // An index keeps the order its collation gave when it was built. If the comparison
             // changes underneath it, lookups can miss rows that are there and a unique index can
             // let duplicates in. Naming the collation makes SQLite rebuild every index that uses
             // it, including those behind UNIQUE constraints. The rebuild fails if two stored
             // values in a unique index have become equal under the new folding. The statement is
             // SQLite's own form, hence the test; on another engine the step does nothing.
             if (db.isSQLite())
                 db.exec(QStringLiteral("REINDEX NOCASE"));
         }},

        // Each seeded kind posts what it is: an estimate, a quotation, an order or an enquiry is a
        // paper for the customer and moves no goods and no money; accounts vouchers move no goods.
        {"core.017 posting switches of the seeded voucher kinds",
         {"UPDATE tblVchType SET IntStockPosting = 0, IntAccountsPosting = 0 WHERE VchTypeID IN (14, 15, 18, 47, 51)",
          "UPDATE tblVchType SET IntStockPosting = 0 WHERE VchTypeID IN (7, 8, 9, 10, 45, 46, 80, 81, 82, 83, 84, 85, 86, 87)"}},
    };
}

// Gives the steps for the list of companies, kept apart from core(), so a database built from
// core() alone has no tblCompany. No rows are seeded, and an empty list of companies is the
// starting state.
SchemaSteps catalogue()
{
    // CompanyID and CompanyCode must be supplied on insert: neither may be NULL, neither has a
    // default, and each must be unique. ApplicationID and active fall back to 31 and 1 when left
    // out, and the name and both dates may stay NULL.
    return {
        {"catalogue.001 companies",
         {"CREATE TABLE tblCompany (CompanyID {INT} NOT NULL PRIMARY KEY, CompanyCode {TEXT} NOT NULL, "
          "CompanyName {TEXT}, ApplicationID {INT} DEFAULT 31, active {INT} DEFAULT 1, LASTENTRYDATE {DATETIME}, "
          "CreatedOn {DATETIME}, CONSTRAINT IX_tblCompany_Code UNIQUE (CompanyCode))"}},
    };
}

}  // namespace companydb::steps
