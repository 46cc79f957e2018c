// The party picker and the customer card.
#include "PickerFixture.h"

#include "core/ui/DataNotifier.h"
#include "shell/pickers/CustomerCard.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSummary.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace pickertest;

namespace {

// A line edit inside a shown widget plays the form that asks for a party, and the picker is opened
// on it. Parties 200 and 201 go into group 11 and serve as suppliers; 300 and 301 go into group 10
// and serve as customers.
class PartyPickerTest : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        // instance() hands out one shared picker, so it is dropped before the test as well as
        // after it: typed text or list rows left by another test would change what this one sees.
        frmLedgerSubWindow::destroy();
        caller = std::make_unique<QWidget>();
        box = new QLineEdit(caller.get());
        box->setText("typed before");
        caller->show();
        party(200, "ACME", "Acme Traders", 11, "Mill Road", "0484-1", "9811");
        party(201, "ABC", "Abc Stores", 11, "Canal Road", "0484-2", "9822");
        party(300, "CUST1", "First Customer", 10, "Main Street", "", "9833");
        party(301, "O'BRIEN", "Irish Customer", 10, "Harbour", "", "9844");
        // The technical ledgers never show, whatever group they carry.
        db().exec("UPDATE tblLedger SET AccountGroupID = 10 WHERE LID IN (45, 46, 47, 48)");
    }
    void TearDown() override
    {
        // The picker goes first, while the line edit it was opened on still exists; resetting
        // caller deletes box along with it.
        frmLedgerSubWindow::destroy();
        caller.reset();
        PickerTest::TearDown();
    }
    frmLedgerSubWindow& picker() { return frmLedgerSubWindow::instance(); }
    // Reads column 0 from top to bottom, so a comparison with an expected list checks the order of
    // the rows too.
    QStringList aliases(QTreeWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << l->topLevelItem(i)->text(0);
        return out;
    }
    std::unique_ptr<QWidget> caller;
    // Owned by caller as its Qt parent, so it must not be used once caller is reset.
    QLineEdit* box = nullptr;
};

TEST_P(PartyPickerTest, SupplierOkReturnsAliasAsLedgerNameAndNameAsAliasName)
{
    // With true as the last argument the picker shows lsvGlobalList, where the suppliers are; with
    // false the customers come up in lsvSupList, whatever the names suggest.
    picker().OpenFor(box, "Purchase", true);
    EXPECT_EQ(picker().shownList(), picker().lsvGlobalList);
    QTest::keyClicks(picker().txtItem, "ACM");
    ASSERT_EQ(picker().lsvGlobalList->currentItem()->text(0), "ACME");
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    ASSERT_TRUE(gcolSelectedParty);
    EXPECT_EQ(gcolSelectedParty->LedgerID, 200);
    // Code is filled from the alias and Name from the ledger name. TaxNo comes out as TIN1, which
    // the fixture stores in the Fax column.
    EXPECT_EQ(gcolSelectedParty->Code, "ACME");
    EXPECT_EQ(gcolSelectedParty->Name, "Acme Traders");
    EXPECT_EQ(gcolSelectedParty->Address, "Mill Road");
    EXPECT_EQ(gcolSelectedParty->Phone, "0484-1");
    EXPECT_EQ(gcolSelectedParty->TaxNo, "TIN1");
    // Taking a party hides the picker and empties its search box, so the next opening does not
    // start on old text.
    EXPECT_FALSE(picker().isVisible());
    EXPECT_TRUE(picker().txtItem->text().isEmpty());
}

TEST_P(PartyPickerTest, CustomerPhoneKeyHoldsTheCreditLimit)
{
    picker().OpenFor(box, "Sales", false);
    // The apostrophe has to reach the search as plain text; read as the end of an SQL string it
    // would break the query.
    QTest::keyClicks(picker().txtItem, "O'B");
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    ASSERT_TRUE(gcolSelectedParty);
    EXPECT_EQ(gcolSelectedParty->Code, "O'BRIEN");
    // O'BRIEN has no phone number. The 500 is the TargetAmt the fixture gives its ledgers, so for
    // a customer Phone carries an amount.
    EXPECT_EQ(gcolSelectedParty->Phone, "500");
}

TEST_P(PartyPickerTest, TechnicalLedgersNeverListed)
{
    AppState.gblnItemsPreloaded = true;  // the full load reads every party
    picker().cmdRefresh_Click();
    for (QTreeWidget* l : {picker().lsvSupList, picker().lsvGlobalList})
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            // A row keeps its ledger id in column 0 as the number followed by Key, so ledger 45 is
            // 45Key.
            const QString key = l->topLevelItem(i)->data(0, Qt::UserRole).toString();
            EXPECT_FALSE(key == "45Key" || key == "46Key" || key == "47Key" || key == "48Key") << key.toStdString();
        }
    // Ledger 49 has a bracketed name but not one of the technical ids. Finding it shows that a
    // bracket in the name is not what keeps the others out.
    party(49, "(CONTROL)", "(CONTROL)", 10);
    pickers::PartyFilter f;
    f.name = "(";
    const auto found = pickers::FilterLedgers(db(), f);
    ASSERT_EQ(found.size(), 1);  // the technical ones are named "(...)" or "<...>" too
    EXPECT_EQ(found.first().lid, 49);
}

TEST_P(PartyPickerTest, SearchThatFindsNothingKeepsTheListsAndOkWithoutRowChangesNothing)
{
    picker().OpenFor(box, "Sales", false);
    QTest::keyClicks(picker().txtPartyName, "Irish");
    EXPECT_EQ(aliases(picker().lsvSupList), QStringList{"O'BRIEN"});
    // keyClicks adds to what is there, so the box now reads Irishzzz. No party matches, and the
    // list keeps its last result instead of going empty.
    QTest::keyClicks(picker().txtPartyName, "zzz");
    EXPECT_EQ(aliases(picker().lsvSupList), QStringList{"O'BRIEN"});
    // Qt keeps the selected rows and the current row apart. Both are cleared, since a current row
    // left behind could still be taken by Enter.
    picker().lsvSupList->clearSelection();
    picker().lsvSupList->setCurrentItem(nullptr);
    QTest::keyClick(picker().txtPartyName, Qt::Key_Return);
    EXPECT_FALSE(gcolSelectedParty);
    EXPECT_EQ(box->text(), "typed before");
}

TEST_P(PartyPickerTest, PreloadedFieldSearchSelectsTheFirstMatch)
{
    AppState.gblnItemsPreloaded = true;
    picker().cmdRefresh_Click();
    picker().OpenFor(box, "Purchase", true);
    // Lower case canal finds Canal Road, and the row of ABC becomes current without a click.
    QTest::keyClicks(picker().txtAddress, "canal");
    ASSERT_TRUE(picker().lsvGlobalList->currentItem());
    EXPECT_EQ(picker().lsvGlobalList->currentItem()->text(0), "ABC");
    EXPECT_TRUE(picker().fieldSearchMode());
    picker().txtAddress->clear();
    // 9811 is the mobile number of ACME, whose Phone is 0484-1, so the phone box searches the
    // mobile number as well.
    QTest::keyClicks(picker().txtPhone, "9811");
    EXPECT_EQ(picker().lsvGlobalList->currentItem()->text(0), "ACME");
}

// The customer picker opens on a list to choose from; F8 reads the parties again and keeps to what
// is typed, the row outlined being the one Enter takes.
TEST_P(PartyPickerTest, ItOpensOnAListAndF8KeepsTheTypedFilter)
{
    picker().OpenFor(box, "Sales", false);
    // <GEN CUST> is not added by SetUp; the database already has it. ACME and ABC are missing
    // because they are in the supplier group.
    EXPECT_EQ(aliases(picker().lsvSupList), (QStringList{"<GEN CUST>", "CUST1", "O'BRIEN"}));
    QTest::keyClicks(picker().txtPartyName, "Irish");
    EXPECT_EQ(aliases(picker().lsvSupList), QStringList{"O'BRIEN"});
    QTest::keyClick(picker().txtPartyName, Qt::Key_F8);
    EXPECT_EQ(aliases(picker().lsvSupList), QStringList{"O'BRIEN"});
    QTreeWidgetItem* outlined = picker().lsvSupList->currentItem();
    ASSERT_TRUE(outlined);
    // Being current does not make a row selected. Checking both makes sure the row Enter takes is
    // also the one marked for the user.
    EXPECT_TRUE(outlined->isSelected());
    QTest::keyClick(picker().txtPartyName, Qt::Key_Return);
    ASSERT_TRUE(gcolSelectedParty);
    EXPECT_EQ(gcolSelectedParty->LedgerID, 301);
}

TEST_P(PartyPickerTest, PercentAndUnderscoreMatchThemselves)
{
    // As SQL wild cards, C50% would match both codes and C5_0 would match C500. Taken literally,
    // the first finds ledger 400 alone and the second finds nothing.
    party(400, "C50%", "Fifty Percent", 10);
    party(401, "C500", "Five Hundred", 10);
    pickers::PartyFilter f;
    f.code = "C50%";
    ASSERT_EQ(pickers::FilterLedgers(db(), f).size(), 1);
    EXPECT_EQ(pickers::FilterLedgers(db(), f).first().lid, 400);
    f.code = "C5_0";
    EXPECT_TRUE(pickers::FilterLedgers(db(), f).isEmpty());
}

TEST_P(PartyPickerTest, SearchIgnoresCaseInEveryScript)
{
    party(310, QString::fromUtf8("ÉCOLE"), QString::fromUtf8("Café Élan"), 10);
    party(311, QString::fromUtf8("ШАРМА"), QString::fromUtf8("Шарма Медикал"), 10);
    party(312, "SOFIA", QString::fromUtf8("Σοφία Φάρμακα"), 10);
    // The typed letters differ in case from the stored ones, as МЕДИК does from Медикал. An empty
    // code or name sets no condition, so the other field alone decides.
    const struct {
        const char* code;
        const char* name;
        qint64 lid;
    } cases[] = {{"éco", "", 310}, {"", "élan", 310}, {"шар", "", 311}, {"", "МЕДИК", 311}, {"", "ΣΟΦΊΑ", 312}};
    for (const auto& c : cases) {
        pickers::PartyFilter f;
        f.code = QString::fromUtf8(c.code);
        f.name = QString::fromUtf8(c.name);
        const auto rows = pickers::FilterLedgers(db(), f);
        ASSERT_EQ(rows.size(), 1) << c.code << c.name;
        EXPECT_EQ(rows.first().lid, c.lid);
        // The full list and the first match are separate calls and must agree on the ledger.
        EXPECT_EQ(pickers::FindFirstParty(db(), false, f), c.lid);
    }
}

TEST_P(PartyPickerTest, ArrowsMoveEscKeepsTheCollection)
{
    gcolSelectedParty = PartyChoice{7, "EARLIER", "Earlier Choice", {}, {}, {}};
    picker().OpenFor(box, "Purchase", true);
    QTest::keyClicks(picker().txtItem, "A");  // ABC and ACME
    ASSERT_EQ(picker().lsvGlobalList->topLevelItemCount(), 2);
    // Rows stand in alias order, so ABC comes before ACME although its ledger id is the higher
    // one.
    EXPECT_EQ(picker().lsvGlobalList->currentItem()->text(0), "ABC");
    QTest::keyClick(picker().txtItem, Qt::Key_Down);
    // Down moves the current row and also writes its alias into the search box.
    EXPECT_EQ(picker().txtItem->text(), "ACME");
    QTest::keyClick(picker().txtItem, Qt::Key_Escape);
    EXPECT_FALSE(picker().isVisible());
    ASSERT_TRUE(gcolSelectedParty);
    EXPECT_EQ(gcolSelectedParty->LedgerID, 7);
}

TEST_P(PartyPickerTest, F12SwitchesListsAndCloseIsRefusedUntilUnload)
{
    picker().OpenFor(box, "Sales", false);
    QTest::keyClick(picker().txtItem, Qt::Key_F12);
    EXPECT_EQ(picker().shownList(), picker().lsvGlobalList);
    EXPECT_EQ(picker().lblPArty->text(), "Customer [F12]");
    // close() leaves the picker open until the Tag property of lsvGlobalList reads Unload; that
    // property is the way to really shut it.
    picker().close();
    EXPECT_TRUE(picker().isVisible());
    picker().lsvGlobalList->setProperty("Tag", "Unload");
    picker().close();
    EXPECT_FALSE(picker().isVisible());
}

TEST_P(PartyPickerTest, LedgerSavedAppearsAtOnce)
{
    picker().OpenFor(box, "Sales", false);
    // The row goes straight into the table, so the open picker learns of it through the
    // ledgerSaved signal.
    party(302, "NEWCUST", "New Customer", 10, "New Lane");
    emit sd::DataNotifier::instance().ledgerSaved(302);
    // The list is read right after the emit, with no wait between, so the picker has to handle the
    // signal at once.
    const QList<QTreeWidgetItem*> found = picker().lsvSupList->findItems("NEWCUST", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first()->text(1), "New Customer");
    EXPECT_EQ(found.first()->text(2), "New Lane");
    // The new ledger also becomes the current row, which is why Return takes it with nothing
    // typed.
    EXPECT_EQ(picker().lsvSupList->currentItem(), found.first());
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    ASSERT_TRUE(gcolSelectedParty);
    EXPECT_EQ(gcolSelectedParty->LedgerID, 302);
}

// ---- customer card ----

class CustomerCardTest : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        party(300, "CUST1", "First Customer", 10, "Main Street");
        party(310, "SALESAC", "Sales Account", 11);
        party(311, "TAXAC", "Tax Account", 11);
    }
    // Writes one voucher row with customer 300 fixed as CrLID and the other ledger as DrLID. Mind
    // the order: toParty lands in AmountC and fromParty in AmountD, so a sale of 100 is passed as
    // 100, 0 and a receipt of 118 as 0, 118.
    void post(qint64 trId, const QString& type, const QDate& d, qint64 contra, double toParty, double fromParty,
              const QString& ref, const QString& narration = QString())
    {
        db().exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, Narration, AmountD, AmountC, "
                  "UserNarration, SortOrder, Optional) VALUES (?, ?, ?, ?, 300, ?, ?, ?, ?, ?, 1, 0)",
                  {trId, type, d, contra, ref, ref, fromParty, toParty, narration});
    }
};

TEST_P(CustomerCardTest, NoSalesSaysSoAndCloses)
{
    // The card may delete itself on closing, so it is watched through a QPointer, and the wait
    // below accepts either a deleted or a hidden window.
    QPointer<frmSummary> card = frmSummary::Open(300);
    EXPECT_TRUE(msgs().saw("No transactions to show"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return card.isNull() || !card->isVisible(); }, 30000));
}

TEST_P(CustomerCardTest, VoucherAgainstTwoLedgersIsOneLineAndEqualTotalsCloseAtZeroCr)
{
    db().exec("INSERT INTO tblSales (InvID, InvNo, VchType, InvDate, LedgerID, BillAmt, BillProfit, MOP) VALUES "
              "(1, '1', 'Sales', ?, 300, 118, 20, 'CASH')",
              {QDate(2026, 5, 2)});
    // Both rows carry TrID 1 and together make the bill of 118, as 100 to SALESAC and 18 to TAXAC.
    // The card has to join them into one line.
    post(1, "Sales", QDate(2026, 5, 2), 310, 100, 0, "1", "first bill");
    post(1, "Sales", QDate(2026, 5, 2), 311, 18, 0, "1");
    post(2, "Receipt", QDate(2026, 5, 3), 3, 0, 118, "R1");
    const auto card = pickers::BuildCustomerCard(db(), 300, QDate(2026, 6, 15), QDate(2026, 4, 1), "#0.00");
    ASSERT_TRUE(card.hasSales);
    EXPECT_EQ(card.lines[3].cells[0], "CASH Sales");
    QStringList particulars;
    // Picks the voucher lines by their date, which begins with 0 for 2 and 3 May, and the
    // narration lines by their style. A voucher dated with a leading 1 would slip through this
    // test.
    for (const auto& l : card.lines)
        if (l.cells[0].startsWith("0") || l.style == pickers::CardLine::Narration)
            particulars << l.cells[1];
    EXPECT_EQ(particulars, (QStringList{"To SALESAC,TAXAC", "first bill  ", "By CASH"}));
    // 118 billed less 118 received leaves nothing, and a zero balance is written with Cr. The line
    // above it holds the total of 118.00.
    EXPECT_EQ(card.lines.last().cells[4], "0.00Cr");
    EXPECT_EQ(card.lines[card.lines.size() - 2].cells[3], "118.00");

    frmSummary* w = frmSummary::Open(300);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblDetails[0]->text(), "First Customer");
    EXPECT_TRUE(w->msgdetails->isColumnHidden(6));
    w->close();
}

SD_DB_TEST_SUITE(PartyPickerTest);
SD_DB_TEST_SUITE(CustomerCardTest);

}  // namespace
