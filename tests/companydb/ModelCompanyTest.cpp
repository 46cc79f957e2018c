/*
 * Checks what the ordered schema steps of the model company build and how they are applied to a
 * database. Each step has an id that is recorded once it has run; databaseupdation runs the steps
 * not yet recorded and returns how many it ran. The tests look at the tables and seeded rows of a
 * finished company, then at repeated, partial and failing upgrades. A change to a seeded id or
 * text shows up here as an exact mismatch.
 */
#include "companydb/ModelCompany.h"
#include "support/TestEnv.h"

using namespace sd;

class ModelCompanyTest : public sdtest::DbTest {};
SD_DB_TEST_SUITE(ModelCompanyTest);

TEST_P(ModelCompanyTest, NewCompanyHasEveryBaseTable)
{
    // Each name is a separate expectation with the name as its message, so one run reports every
    // table that is missing.
    for (const char* t : {"tblAppSettings", "tblSettings", "tblUserMaster", "tblUserGroup", "tblUserLog",
                          "tblVersionHistory", "tblCompanyMaster", "tblVchType", "tblAccountGroup", "tblLedger",
                          "tblEmployeeMaster", "tblAgent", "tblAttendance", "tblSalaryStatement", "tblPaySlipPrint",
                          "tblBoardRateMaster", "tblBudget", "tblPrintScheme", "tblCashDesk", "tblCashDeskDetail",
                          "tbltransSMSScheme", "tblSMSTemplates", "tblSMSformats", "tblEnquiry", "tblEnquiryItem",
                          "tblEnquiryDetails", "tblService", "tblServiceOutSourcing", "tbltransformation",
                          "tblDataIntegrity", "tblBatchManagement"})
        EXPECT_TRUE(db().tableExists(t)) << t;
}

TEST_P(ModelCompanyTest, ReservedLedgersGroupsAndVoucherKindsAreSeeded)
{
    // A sample of the seeded ledgers, looked up by fixed id. LID 0 is a real ledger here, so zero
    // cannot be used to mean no ledger. Name and alias differ just in the last two rows.
    struct {
        int id;
        const char* name;
        const char* alias;
        int group;
    } ledgers[] = {
        {0, "OPENING BALANCE", "OPENING BALANCE", 24}, {3, "CASH", "CASH", 17}, {4, "BANK", "BANK", 16},
        {23, "OTHER EXPENSES", "OTHER EXPENSES", 9}, {35, "VAT COLLECTED", "VAT COLLECTED", 15},
        {43, "SALARY To EMPLOYEES", "SALARY To EMPLOYEES", 9}, {45, "(SALES BILLS TO MAKE)", "(SALES BILLS TO MAKE)", 2},
        {48, "<RECEIPT NOTE CREDITORS>", "<RECEIPT NOTE CREDITORS>", 3},
        {100, "<GENERAL CUSTOMER>", "<GEN CUST>", 10}, {101, "<General Supplier>  [Cr]", "<GEN SUPP>", 11},
    };
    for (const auto& l : ledgers) {
        auto r = db().first("SELECT LName, LAliasName, AccountGroupID FROM tblLedger WHERE LID = ?", {l.id});
        // Ends the test when the row is missing, because r is dereferenced right below.
        ASSERT_TRUE(r) << l.id;
        EXPECT_EQ(r->text("LName"), l.name);
        EXPECT_EQ(r->text("LAliasName"), l.alias);
        EXPECT_EQ(r->integer("AccountGroupID"), l.group);
    }
    EXPECT_EQ(db().scalar("SELECT Nature FROM tblAccountGroup WHERE AccountGroupID = 3").toString(), "Current Liability");
    // Nature and AccountGroup spell the words differently, and the comparison is exact: changing
    // the stored group name in the seed would fail here.
    EXPECT_EQ(db().scalar("SELECT AccountGroup FROM tblAccountGroup WHERE AccountGroupID = 3").toString(), "Current Liablity");

    const std::pair<int, const char*> kinds[] = {{1, "Sales"}, {2, "Purchase"}, {12, "Petty Sales"}, {44, "POS Billing"},
                                                 {45, "Attendance Register"}, {46, "Salary Statement"},
                                                 {88, "BarCodeChanger"}, {1005, "OpeningStock"}, {1006, "Sales Advanced"}};
    for (auto [id, name] : kinds)
        EXPECT_EQ(db().scalar("SELECT VchType FROM tblVchType WHERE VchTypeID = ?", {id}).toString(), name);
    // Selecting the constant 1 means that an invalid result can come just from there being no row,
    // not from a column that is NULL.
    EXPECT_FALSE(db().scalar("SELECT 1 FROM tblVchType WHERE VchTypeID = 16").isValid());
    EXPECT_EQ(db().scalar("SELECT GeneralSettings FROM tblVchType WHERE VchTypeID = 11").toString(),
              "BLNSHOWPREVIEW;BLNREJECTZEROVALUEVOUCHER;");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblPrintScheme WHERE BlnDefault = 1").toInt(), 12);
    EXPECT_EQ(db().scalar("SELECT UserName FROM tblUserMaster WHERE UserID = 1").toString(), "ADMIN");
}

TEST_P(ModelCompanyTest, UpgradeOfAnUpToDateCompanyChangesNothing)
{
    const QStringList before = companydb::appliedSteps(db());
    // A return of 0 means that no step ran, as all of them are already recorded.
    EXPECT_EQ(companydb::databaseupdation(db()), 0);
    EXPECT_EQ(companydb::appliedSteps(db()).size(), before.size());
    // Running the seed again could have added a second CASH ledger; the count shows that there is
    // still one.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblLedger WHERE LID = 3").toInt(), 1);
}

TEST_P(ModelCompanyTest, UpgradeOfAnOlderCompanyAddsJustTheMissingSteps)
{
    // With false the scratch database starts without the model company, so the first four steps
    // all count as missing.
    sdtest::ScratchDb older(GetParam(), false);
    const companydb::SchemaSteps& all = companydb::modelCompany();
    // Guards the slice below and makes sure that some steps are left for the second upgrade.
    ASSERT_GT(all.size(), 4u);
    const companydb::SchemaSteps firstFour(all.begin(), all.begin() + 4);
    EXPECT_EQ(companydb::databaseupdation(older.db(), firstFour), 4);
    EXPECT_FALSE(older.db().tableExists("tblLedger"));
    // Steps already recorded are passed over. With 10 steps in all, the first call returns 4, this
    // one 6 and the last one 0.
    EXPECT_EQ(companydb::databaseupdation(older.db()), static_cast<int>(all.size()) - 4);
    EXPECT_TRUE(older.db().tableExists("tblLedger"));
    EXPECT_EQ(older.db().scalar("SELECT COUNT(*) FROM tblUserMaster").toInt(), 1) << "early steps not run twice";
    EXPECT_EQ(companydb::databaseupdation(older.db()), 0);
}

TEST_P(ModelCompanyTest, FailingStepIsRolledBackAndNamed)
{
    // The second step fails at its second statement, after its CREATE TABLE has worked, so tHalf
    // shows whether a step is undone as a whole. {INT} is a placeholder that is filled in before
    // the statement reaches the engine.
    companydb::SchemaSteps steps = {
        {"test.001 good", {"CREATE TABLE tGood (ID {INT})"}},
        {"test.002 bad", {"CREATE TABLE tHalf (ID {INT})", "INSERT INTO tNoSuchTable VALUES (1)"}},
        {"test.003 after", {"CREATE TABLE tAfter (ID {INT})"}},
    };
    try {
        companydb::databaseupdation(db(), steps);
        FAIL() << "bad step accepted";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("test.002 bad")) << e.message().toStdString();
    }
    // Steps stand or fall one at a time: the one before the failure stays, the failing one leaves
    // neither table nor record, and the one after it is not run.
    EXPECT_TRUE(db().tableExists("tGood"));
    EXPECT_FALSE(db().tableExists("tHalf"));
    EXPECT_FALSE(db().tableExists("tAfter"));
    EXPECT_FALSE(companydb::appliedSteps(db()).contains("test.002 bad"));
}
