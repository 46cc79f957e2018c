// Bills, purchases and masters copied from a company into its paired company (a second company
// of the same engine): what the destination holds afterwards, and that a refused or failing copy
// leaves it as it was.
#include "core/AppState.h"
#include "maintenance/engine/Migration.h"
#include "SourceBills.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

using namespace transform;
using sdtest::transfer::item;
using sdtest::transfer::ledger;
using sdtest::transfer::Line;

// Ids in tblVchType that the pairings map between. The copied headers show the names behind two of
// them: 49 arrives as Sales Cash and 52 as Purchase Cash. The purchase rows inserted by hand
// further down write the 2 out as a literal, so it has to stay equal to kPurchase.
constexpr qint64 kSales = 1, kSalesCash = 49, kPurchase = 2, kPurchaseCash = 52;

// Each test works on two databases: the fixture's own is the source, and a scratch one beside it
// is the destination. Masters are put in by id on both sides, because a copied bill keeps the ids
// of its party and items, and a test decides by what it leaves out or changes there whether the
// copy goes through.
class TransferTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it is
        // asked for again before a second database is made.
        if (IsSkipped() || HasFatalFailure())
            return;
        // GetParam gives the engine of the current run, so both companies are on the same one.
        other_ = std::make_unique<sdtest::ScratchDb>(GetParam());
        // The hook outlives a single test. It is cleared here and again in TearDown, so that one
        // which throws cannot fail the copies of the next test.
        setAfterHeaderHook(nullptr);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown after a skipped or failed SetUp as well, so other_ may still be
        // null here; resetting it then does nothing.
        setAfterHeaderHook(nullptr);
        other_.reset();
        sdtest::DbTest::TearDown();
    }
    sd::Db& src() { return db(); }
    sd::Db& dest() { return other_->db(); }

    // Saves a pairing with a single type mapping into the source, which is where the copy looks
    // for the destination type. It has to run before a copy that is meant to succeed. The
    // discounts are percentages: 15 turns a rate of 80 into 68.
    void pair(qint64 from, qint64 to, double sRate = 0, double mrp = 0, const QString& taxMode = kSameTaxMode)
    {
        Pairing p;
        p.destCode = QStringLiteral("DEST");
        p.sRateDiscount = sRate;
        p.mrpDiscount = mrp;
        p.taxMode = taxMode;
        p.types = {{from, to}};
        SavePairing(src(), p, QStringLiteral("TESTCO"), QString());
    }
    // Hides the helper of the same name, hence the qualified call inside. It always writes to the
    // source and leaves the day at the helper's default, 10 June 2026.
    void bill(qint64 id, qint64 type, const QString& no, qint64 party, const QString& partyName, double amount,
              const QVector<Line>& lines, int cancelled = 0)
    {
        sdtest::transfer::bill(src(), id, type, no, party, partyName, amount, lines, cancelled);
    }
    // The text goes straight into the SQL after FROM, so a condition can come along with the table
    // name, as in "tblLedger WHERE LID = 410".
    int count(sd::Db& d, const QString& table) { return d.scalar("SELECT COUNT(*) FROM " + table).toInt(); }

    // Owned by the fixture, and null when SetUp returned early.
    std::unique_ptr<sdtest::ScratchDb> other_;
};

TEST_P(TransferTest, SalesBillArrivesWholeUnderTheDestinationsNextNumber)
{
    item(src(), 501, "SOAP");
    item(dest(), 501, "SOAP");
    ledger(src(), 301, "D'Costa & Sons");
    ledger(dest(), 301, "D'Costa & Sons");
    // The first line has no original MRP and holds two serials joined by U+00E6; the second has an
    // original MRP of 45 and no serials. Between them they take both branches of each column. The
    // bill amount of 168 is given on its own and is not the sum of the lines.
    bill(7, kSales, "7", 301, "D'Costa & Sons", 168,
         {{501, 80, 100, QVariant(), QStringLiteral("a") + QChar(0x00E6) + QStringLiteral("b")}, {501, 20, 50, 45.0}});
    pair(kSales, kSalesCash, 15, 10);
    // The expected number is built from the type's own prefix, so the test does not depend on what
    // that prefix is. It is read from the source but compared with a number made in the
    // destination, so both must start with the same one.
    const auto prefix = src().scalar("SELECT Prefix FROM tblVchType WHERE VchTypeID = ?", {kSalesCash}).toString();

    ASSERT_TRUE(SalesInsert(src(), dest(), 7, kSales, ItemClass::All)) << msgs().last().toStdString();

    const auto h = dest().first("SELECT * FROM tblSales");
    ASSERT_TRUE(h);
    // The destination had no bills, so source bill 7 becomes 1 there, and its number and AutoNum
    // start at 1 too.
    EXPECT_EQ(h->id("InvId"), 1);
    EXPECT_EQ(h->text("InvNo"), prefix + "1");
    EXPECT_EQ(h->id("AutoNum"), 1);
    EXPECT_EQ(h->text("VchType"), "Sales Cash");
    EXPECT_EQ(h->id("vchtypeID"), kSalesCash);
    EXPECT_EQ(h->text("WRate"), "TRANSFER");
    EXPECT_EQ(h->text("Party"), "D'Costa & Sons");
    EXPECT_EQ(h->text("TaxType"), "VAT");
    // The total is carried over as saved, although the line rates below it are discounted.
    EXPECT_DOUBLE_EQ(h->num("BillAmt"), 168);
    EXPECT_EQ(h->date("InvDate"), QDate(2026, 6, 10));
    // A missing narration must arrive as Null, not as empty text.
    EXPECT_TRUE(h->isNull("UserNarration"));

    const auto lines = dest().rows("SELECT * FROM tblSalesItem ORDER BY slno");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_DOUBLE_EQ(lines[0].num("rate"), 68);     // 80 less 15 %
    EXPECT_DOUBLE_EQ(lines[0].num("Amount"), 80);   // amounts stay as the source had them
    EXPECT_DOUBLE_EQ(lines[0].num("mrp"), 90);      // 100 less 10 %
    EXPECT_DOUBLE_EQ(lines[0].num("OriginalMRP"), 100);  // none in the source: its undiscounted MRP
    EXPECT_DOUBLE_EQ(lines[1].num("OriginalMRP"), 45);
    // The helper writes 41.237 on each line, and the copy holds it rounded to two decimals.
    EXPECT_DOUBLE_EQ(lines[0].num("Prate"), 41.24);
    // The U+00E6 between the serials becomes a line break in the destination.
    EXPECT_EQ(lines[0].text("SerialNos"), "a\r\nb");
    EXPECT_TRUE(lines[1].isNull("SerialNos"));
    // Lines have to point at the new header's id, not at 7, the id the bill had in the source.
    EXPECT_EQ(lines[0].id("InvID"), 1);

    // No stock moved and nothing posted until the destination finalises the copy; a log row there.
    EXPECT_EQ(count(dest(), "tblStockHistory"), 0);
    EXPECT_EQ(count(dest(), "tblVoucher"), 0);
    EXPECT_EQ(dest().scalar("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'FrmtransactionTransformation'").toInt(), 1);

    // The same bill again is a second bill under the next id and number.
    ASSERT_TRUE(SalesInsert(src(), dest(), 7, kSales, ItemClass::All));
    const auto second = dest().first("SELECT InvId, InvNo FROM tblSales WHERE InvId = 2");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text("InvNo"), prefix + "2");
}

// Bill 1 has one ordinary and one local item, bill 2 only an ordinary one. Default takes the items
// with IntLocal 0, Local those with 1, and All takes both.
TEST_P(TransferTest, TaxModeAndItemClassDecideWhatIsCopied)
{
    item(src(), 501, "SOAP", 0);
    item(src(), 502, "LOCALRICE", 1);
    item(dest(), 501, "SOAP", 0);
    item(dest(), 502, "LOCALRICE", 1);
    // Party 1, CASH, is not inserted by the test: the copies pass only because a new database
    // already holds that ledger.
    bill(1, kSales, "1", 1, "CASH", 30, {{501, 10, 10}, {502, 20, 20}});
    bill(2, kSales, "2", 1, "CASH", 10, {{501, 10, 10}});
    // The trailing space is deliberate: the copied bill must show the tax type as "CST" without
    // it.
    pair(kSales, kSales, 0, 0, QStringLiteral("CST "));

    struct Case {
        qint64 bill;
        ItemClass items;
        int lines;  // -1: no bill written
    } cases[] = {{1, ItemClass::Default, 1}, {1, ItemClass::Local, 1}, {2, ItemClass::Local, -1}, {2, ItemClass::All, 1}};
    // Each case starts from empty tables, so the counts are those of one copy alone.
    for (const Case& c : cases) {
        dest().exec("DELETE FROM tblSalesItem");
        dest().exec("DELETE FROM tblSales");
        // True is expected for bill 2 with Local as well: a bill with no line of the wanted class
        // is passed over without a header, and that is not a failure.
        EXPECT_TRUE(SalesInsert(src(), dest(), c.bill, kSales, c.items));
        EXPECT_EQ(count(dest(), "tblSales"), c.lines < 0 ? 0 : 1) << c.bill;
        // The -1 that stands for no bill becomes 0 lines here.
        EXPECT_EQ(count(dest(), "tblSalesItem"), std::max(c.lines, 0)) << c.bill;
        if (c.lines > 0)
            EXPECT_EQ(dest().scalar("SELECT TaxType FROM tblSales").toString(), "CST");
    }
    // What is left in the table comes from the last case, bill 2 with all items, so the one row is
    // item 501.
    const auto local = dest().rows("SELECT ItemId FROM tblSalesItem");
    ASSERT_EQ(local.size(), 1);
    EXPECT_EQ(local[0].num(0), 501);
}

// The refusals are met in turn on one bill. Each step supplies what the step before lacked, so the
// order matters: the mapping first, then the missing masters, and only then can a copy get as far
// as its header.
TEST_P(TransferTest, RefusedAndFailingCopiesLeaveTheDestinationUntouched)
{
    item(src(), 501, "SOAP");
    item(src(), 502, "SUGAR");
    item(dest(), 501, "SOAP");
    ledger(src(), 301, "RAVI");
    bill(1, kSales, "1", 301, "RAVI", 30, {{501, 10, 10}, {502, 20, 20}});

    // No mapping row for the type: told, nothing written.
    EXPECT_FALSE(SalesInsert(src(), dest(), 1, kSales, ItemClass::All));
    EXPECT_TRUE(msgs().saw("No destination voucher type is set for Sales"));

    // The destination lacks the party and an item: both named.
    pair(kSales, kSales);
    // Cleared so that the checks below meet only the messages of this attempt.
    msgs().clear();
    EXPECT_FALSE(SalesInsert(src(), dest(), 1, kSales, ItemClass::All));
    // SOAP is in the destination already, so SUGAR is the only item named.
    EXPECT_TRUE(msgs().saw("lacks the party ledger RAVI and the items SUGAR")) << msgs().last().toStdString();

    // A failure after the header is written takes the header back with it.
    ledger(dest(), 301, "RAVI");
    // Without this item the copy would be refused before the header, and the hook below would not
    // be reached.
    item(dest(), 502, "SUGAR");
    // Stands in for a database error between the header and the lines. The copy has to catch it,
    // tell the user and return false; an exception let through would fail the test.
    setAfterHeaderHook([] { throw sd::DbError(sd::DbError::Kind::Other, QStringLiteral("disk full")); });
    msgs().clear();
    EXPECT_FALSE(SalesInsert(src(), dest(), 1, kSales, ItemClass::All));
    EXPECT_FALSE(msgs().messages.empty());
    EXPECT_EQ(count(dest(), "tblSales"), 0);
    EXPECT_EQ(count(dest(), "tblSalesItem"), 0);
    // The log row belongs to the same unit of work as the bill, so it must not remain either.
    EXPECT_EQ(dest().scalar("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'FrmtransactionTransformation'").toInt(), 0);

    // A bill deleted meanwhile: false, nothing written.
    setAfterHeaderHook(nullptr);
    // Mapping, masters and hook are all in order by now, so the missing bill 99 is the one reason
    // left for false.
    EXPECT_FALSE(SalesInsert(src(), dest(), 99, kSales, ItemClass::All));
    EXPECT_EQ(count(dest(), "tblSales"), 0);
}

TEST_P(TransferTest, ABillWhoseIdsAreOtherMastersThereIsRefusedNamingThem)
{
    // The same ids, other masters: RAVI's bill of SOAP would become MEGA STORES' bill of CEMENT.
    item(src(), 501, "SOAP");
    // SUGAR is the counterexample: it has the same id on both sides and differs only in case, so
    // the message must not list it among the clashes.
    item(src(), 502, "SUGAR");
    ledger(src(), 301, "RAVI");
    item(dest(), 501, "CEMENT");
    item(dest(), 502, "sugar");  // the same code in other letters is the same item
    ledger(dest(), 301, "MEGA STORES");
    bill(1, kSales, "1", 301, "RAVI", 30, {{501, 10, 10}, {502, 20, 20}});
    pair(kSales, kSales);

    EXPECT_FALSE(SalesInsert(src(), dest(), 1, kSales, ItemClass::All));
    EXPECT_TRUE(msgs().saw("Bill 1 was not copied")) << msgs().last().toStdString();
    // All clashes are gathered into one message, party first, so the user need not meet them one
    // attempt at a time.
    EXPECT_TRUE(msgs().saw("the party RAVI is MEGA STORES there; the item SOAP is CEMENT there")) << msgs().last().toStdString();
    EXPECT_FALSE(msgs().saw("SUGAR is"));
    EXPECT_EQ(count(dest(), "tblSales"), 0);
    EXPECT_EQ(count(dest(), "tblSalesItem"), 0);

    // A purchase is met the same way: only the item differs here.
    dest().exec("UPDATE tblLedger SET LAliasName = 'RAVI' WHERE LID = 301");
    // The id 4 and the number MT-77 differ on purpose: the refusal must name the purchase by its
    // number. Type 2 is kPurchase.
    src().exec("INSERT INTO tblPurchase (InvId, InvNo, AutoNumber, InvDate, VchType, VchTypeID, LedgerId, Party, BillAmount) "
               "VALUES (4, 'MT-77', 77, ?, 'Purchase', 2, 301, 'RAVI', 10)",
               {QDate(2026, 6, 3)});
    src().exec("INSERT INTO tblPurchaseItem (SLNO, InvID, ItemId, Qty, Prate, Amount) VALUES (1, 4, 501, 1, 10, 10)");
    pair(kPurchase, kPurchase);
    msgs().clear();
    // The empty braces stand for no discounts.
    EXPECT_FALSE(CopyPurchase(src(), dest(), 4, kPurchase, ItemClass::All, {}));
    EXPECT_TRUE(msgs().saw("Purchase MT-77 was not copied")) << msgs().last().toStdString();
    EXPECT_TRUE(msgs().saw("the item SOAP is CEMENT there"));
    EXPECT_EQ(count(dest(), "tblPurchase"), 0);
}

// Unlike a sales bill, a purchase keeps its number, and its discounts come with the call, not from
// the pairing, which is saved here with none.
TEST_P(TransferTest, PurchaseKeepsItsNumberAndTakesTheBoxDiscounts)
{
    item(src(), 501, "SOAP");
    item(dest(), 501, "SOAP");
    src().exec("INSERT INTO tblPurchase (InvId, InvNo, AutoNumber, InvDate, VchType, VchTypeID, LedgerId, Party, BillAmount, "
               "NoteIDS, VatClass) VALUES (4, 'MT-77', 77, ?, 'Purchase', 2, 1, 'CASH', 200, '5,6', 'VAT')",
               {QDate(2026, 6, 3)});
    // HSerialNos is the source column; the copy is looked for in SerialNos, with the separator
    // turned into a line break as on a sales bill.
    src().exec("INSERT INTO tblPurchaseItem (SLNO, InvID, ItemId, Qty, Prate, Srate, MRP, Amount, HSerialNos, Conversion) "
               "VALUES (1, 4, 501, 2, 100, 150, 200, 200, ?, NULL)",
               {QStringLiteral("x") + QChar(0x00E6) + QStringLiteral("y")});
    pair(kPurchase, kPurchaseCash);

    // The discounts stand in the order purchase rate, sales rate, MRP: 100 less 10 % is 90, 150
    // less 20 % is 120, and the MRP of 200 stays.
    ASSERT_TRUE(CopyPurchase(src(), dest(), 4, kPurchase, ItemClass::All, {10, 20, 0})) << msgs().last().toStdString();
    const auto h = dest().first("SELECT * FROM tblPurchase");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->text("InvNo"), "MT-77");
    EXPECT_EQ(h->id("AutoNumber"), 77);
    EXPECT_EQ(h->text("VchType"), "Purchase Cash");
    // Purchases carry the TRANSFER mark in VatClass, over the source's own value; sales bills
    // carry it in WRate.
    EXPECT_EQ(h->text("VatClass"), "TRANSFER");
    // The source's '5,6' is not taken along.
    EXPECT_EQ(h->text("NoteIDS"), "");
    const auto l = dest().first("SELECT * FROM tblPurchaseItem");
    ASSERT_TRUE(l);
    EXPECT_DOUBLE_EQ(l->num("Prate"), 90);
    EXPECT_DOUBLE_EQ(l->num("Srate"), 120);
    EXPECT_DOUBLE_EQ(l->num("MRP"), 200);
    // Still the source's amount: 2 at the new rate of 90 would be 180.
    EXPECT_DOUBLE_EQ(l->num("Amount"), 200);
    EXPECT_EQ(l->text("SerialNos"), "x\r\ny");
    EXPECT_EQ(l->integer("BlnMNFCode"), 1);
    EXPECT_DOUBLE_EQ(l->num("Conversion"), 0);

    // The same purchase again would hold the same number twice in its type: refused whole.
    msgs().clear();
    EXPECT_FALSE(CopyPurchase(src(), dest(), 4, kPurchase, ItemClass::All, {}));
    EXPECT_FALSE(msgs().messages.empty());
    EXPECT_EQ(count(dest(), "tblPurchase"), 1);
    // The refused second attempt must leave the first copy and its line as they were.
    EXPECT_EQ(count(dest(), "tblPurchaseItem"), 1);
}

TEST_P(TransferTest, MastersArriveByTheReplaceRuleAndUsedOnesStay)
{
    item(src(), 501, "SOAP");
    src().exec("INSERT INTO tblCategories (CategoryID, Category, Remarks) VALUES (7, 'SOAPS', NULL)");
    // The space after AG1, like the one before SM1 in the next insert, is there to show that codes
    // are trimmed on the way.
    src().exec("INSERT INTO tblAgent (AgentID, AgentCode, AgentName) VALUES (3, 'AG3', 'ANIL'), (5, 'AG1 ', 'ARUN')");
    src().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, EmpName) VALUES (4, ' SM1', 'SUNIL')");
    src().exec("INSERT INTO tblPricelist (PLID, PriceList, ItemID, PLSrate) VALUES (2, 'WHOLESALE', 501, 9), "
               "(2, 'WHOLESALE', 502, 8)");
    ledger(src(), 301, "RAVI");
    ledger(src(), 302, "MEERA");
    ledger(src(), 303, "JOSE");
    // The destination: MEERA's alias under another id, unused, and JOSE's under another id, used by a bill.
    ledger(dest(), 410, "MEERA");
    ledger(dest(), 411, "JOSE");
    // This one bill makes ledger 411 a used master, which is the only difference between JOSE and
    // MEERA. The bill further down does the same for agent 3.
    dest().exec("INSERT INTO tblSales (InvId, InvNo, VchType, LedgerId) VALUES (1, '1', 'Sales', 411)");
    // An item whose code the destination holds under another id; the category's id under another
    // name, unused, and the agent's id under another code on a destination bill.
    item(dest(), 900, "SOAP");
    dest().exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (7, 'OLDCAT')");
    dest().exec("INSERT INTO tblAgent (AgentID, AgentCode, AgentName) VALUES (3, 'AGX', 'XAVIER')");
    dest().exec("INSERT INTO tblSales (InvId, InvNo, VchType, AgentID) VALUES (2, '2', 'Sales', 3)");
    // The ledgers this test adds all lie above 100, so this counts the ones the destination
    // started with. The same count at the end shows that the replacing did not add or remove any
    // of them.
    const int destLedgersBefore = count(dest(), "tblLedger WHERE LID <= 100");

    QStringList log;
    RunLog sink{[&](const QString& l) { log << l; }, {}};
    // No bill chosen: every master kind but the items.
    EXPECT_TRUE(MigrateMasters(src(), dest(), BillKind::Sales, {}, sink));
    // The heading is logged even though no bill was chosen and so no item is brought.
    EXPECT_EQ(log.first(), "Migrating Items");
    EXPECT_EQ(log.last(), "Master migration completed. Started to migrate Transactions");
    EXPECT_EQ(count(dest(), "tblItemMaster WHERE ItemID = 501"), 0);
    EXPECT_EQ(dest().scalar("SELECT Remarks FROM tblCategories WHERE CategoryID = 7").toString(), "");
    EXPECT_EQ(dest().scalar("SELECT Category FROM tblCategories WHERE CategoryID = 7").toString(), "SOAPS");
    // Agent 3 is on a destination bill, so AGX stays and AG3 is not written over it; the log line
    // names the destination's code.
    EXPECT_EQ(dest().scalar("SELECT AgentCode FROM tblAgent WHERE AgentID = 3").toString(), "AGX");
    // Name and code both get the suffix [Agent], the code after trimming: "AG1 " becomes "AG1
    // [Agent]".
    EXPECT_EQ(dest().scalar("SELECT AgentName FROM tblAgent WHERE AgentID = 5").toString(), "ARUN [Agent]");
    EXPECT_EQ(dest().scalar("SELECT AgentCode FROM tblAgent WHERE AgentID = 5").toString(), "AG1 [Agent]");
    EXPECT_TRUE(log.contains("Agent AGX Conflicts ID"));
    EXPECT_EQ(dest().scalar("SELECT EmpCode FROM tblEmployeeMaster WHERE EmpID = 4").toString(), "SM1");
    // A price list has one row for each item under a shared PLID, so both rows have to arrive.
    EXPECT_EQ(count(dest(), "tblPricelist WHERE PLID = 2"), 2);
    EXPECT_EQ(count(dest(), "tblLedger WHERE LID IN (301, 302)"), 2);
    EXPECT_EQ(count(dest(), "tblLedger WHERE LID = 410"), 0);  // replaced: nothing of the destination used it
    EXPECT_EQ(count(dest(), "tblLedger WHERE LID = 411"), 1);  // kept: a bill of the destination names it
    EXPECT_EQ(count(dest(), "tblLedger WHERE LID = 303"), 0);
    EXPECT_TRUE(log.contains("Ledger JOSE Conflicts with JOSE Dest")) << log.join('|').toStdString();
    EXPECT_EQ(count(dest(), "tblLedger WHERE LID <= 100"), destLedgersBefore);

    // With a bill chosen its items come too; the clash check then tells what still differs.
    bill(1, kSales, "1", 301, "RAVI", 10, {{501, 10, 10}});
    log.clear();
    MigrateMasters(src(), dest(), BillKind::Sales, {1}, sink);
    // Nothing here uses item 900 in the destination, yet 501 is not brought in: an item whose code
    // sits under another id is reported, where an unused ledger like MEERA's is replaced.
    EXPECT_TRUE(log.contains("Item SOAP Conflicts ID")) << log.join('|').toStdString();
    EXPECT_EQ(count(dest(), "tblItemMaster WHERE ItemID = 501"), 0);
    log.clear();
    VerifyMasters(src(), dest(), sink);
    // The whole log is compared. Category 7 no longer differs after the migration, and agent 3 is
    // not mentioned because this check covers items, categories and ledgers only.
    EXPECT_EQ(log, (QStringList{"checking Items", "Item SOAP Conflicts ID", "Checking Categories", "Checking Ledger",
                                "Ledger JOSE Conflicts with JOSE Dest", "Master Checking completed. "}));
}

TEST_P(TransferTest, SelectionPassesAndListing)
{
    // The chosen positions count from 0. The target is not a strict limit either way: 65 gives 10
    // + 30 = 40, while 100 gives 10 + 30 + 40 + 50 = 130. Position 0 is not chosen in any of these
    // cases, not even as the lone 25 against 500.
    struct Case {
        double target;
        QVector<int> chosen;
        QVector<double> amounts = {0, 10, 20, 30, 40, 50};
    } cases[] = {{65, {1, 3}},
                 {100, {1, 3, 4, 5}},
                 {1e9, {1, 2, 3, 4, 5}},
                 {0, {}},
                 {45, {1, 3, 4}, {0, 10, 10, 10, 10}},
                 {500, {}, {25}}};
    for (const Case& c : cases) {
        const QVector<bool> sel = SelectBills(c.amounts, c.target);
        QVector<int> got;
        for (int i = 0; i < sel.size(); ++i)
            if (sel[i])
                got << i;
        EXPECT_EQ(got, c.chosen) << c.target;
    }

    // The listing needs no item lines, so none are written.
    bill(1, kSales, "S1", 1, "A VERY LONG PARTY NAME BEYOND TWENTY", 1234567.5, {});
    bill(2, kSales, "S2", 1, "CASH", 10, {}, 1);
    const auto listed = ListBills(src(), BillKind::Sales, "Sales", QDate(2026, 6, 10), QDate(2026, 6, 10));
    ASSERT_EQ(listed.size(), 1);  // the cancelled bill is left out
    // The party name is cut to 20 characters, and the amount is written with two decimals after
    // padding.
    EXPECT_EQ(listed[0].text, "S1 - A VERY LONG PARTY NA-   1234567.50");
    EXPECT_DOUBLE_EQ(listed[0].amount, 1234567.5);
    // The range above began and ended on the bill's own day, so both ends count; starting one day
    // later finds nothing.
    EXPECT_TRUE(ListBills(src(), BillKind::Sales, "Sales", QDate(2026, 6, 11), QDate(2026, 6, 30)).isEmpty());
}

// A pairing is kept as one row for each mapped type, with the common settings repeated, so saving
// has to replace all its rows together or none.
TEST_P(TransferTest, PairingSavedWholeAndReadBack)
{
    Pairing p = LoadPairing(src());
    EXPECT_TRUE(p.types.isEmpty());
    EXPECT_EQ(p.items, "TRANSFER ALL ITEMS");
    EXPECT_EQ(p.taxMode, kSameTaxMode);

    p.destCode = "DEST";
    p.items = "TRANSFER LOCAL ITEMS";
    p.pRateDiscount = 5;
    p.types = {{1, 49}, {2, 52}};
    SavePairing(src(), p, "TESTCO", "Ctrl+F5");
    // Puts a Null in every row of the pairing, to see how reading deals with it.
    src().exec("UPDATE tbltransformation SET TAXMODE = NULL");
    const Pairing back = LoadPairing(src());
    EXPECT_EQ(back.destCode, "DEST");
    EXPECT_EQ(back.items, "TRANSFER LOCAL ITEMS");
    EXPECT_DOUBLE_EQ(back.pRateDiscount, 5);
    EXPECT_EQ(back.taxMode, kSameTaxMode);  // Null reads as the source's own
    ASSERT_EQ(back.types.size(), 2);
    EXPECT_EQ(back.types[1].destination, 52);
    EXPECT_EQ(src().scalar("SELECT valueName FROM tblAppSettings WHERE KeyName = 'AlterCompanyCodeKey'").toString(), "Ctrl+F5");

    // A save that fails midway keeps the pairing there was (its rows are taken out first).
    src().exec("ALTER TABLE tbltransformation DROP COLUMN TAXMODE");
    Pairing other = back;
    other.destCode = "ELSEWHERE";
    EXPECT_THROW(SavePairing(src(), other, "TESTCO", ""), sd::DbError);
    // Two rows, one for each type mapped above, must be back after the failure.
    EXPECT_EQ(src().scalar("SELECT COUNT(*) FROM tbltransformation WHERE DESTCOMPANYCODE = 'DEST'").toInt(), 2);
    // The failed save passed an empty key; the earlier one has to survive with the pairing.
    EXPECT_EQ(src().scalar("SELECT valueName FROM tblAppSettings WHERE KeyName = 'AlterCompanyCodeKey'").toString(), "Ctrl+F5");

    EXPECT_EQ(shortKeyTexts().size(), 35);
    // Positions count from 0, so this is the tenth key of the list.
    EXPECT_EQ(shortKeyTexts().at(9), "Ctrl+B");
    EXPECT_EQ(shortKeyTexts().last(), "Ctrl+F12");
}

SD_DB_TEST_SUITE(TransferTest);

}  // namespace
