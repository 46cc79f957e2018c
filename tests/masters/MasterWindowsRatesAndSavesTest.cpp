// The item window's rates as a user types them, and what every master window says on a save.
#include "core/Settings.h"
#include "masters/items/frmGroupItems.h"
#include "masters/items/frmItem.h"
#include "masters/ledgers/frmAccountGroup.h"
#include "masters/ledgers/frmLedger.h"
#include "masters/payroll/frmAgent.h"
#include "masters/payroll/frmEmployee.h"
#include "masters/pricing/RateGrid.h"
#include "masters/pricing/frmPriceList.h"
#include "masters/pricing/frmPriceListColumnar.h"
#include "platform/Tray.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <functional>

namespace {

// Collects the status messages the windows show in notices, so that a test can read what the user
// was told after a save.
class MasterWindowsRatesAndSavesTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns only from that function, so it has
        // to be tested here before going on.
        if (HasFatalFailure() || IsSkipped())
            return;
        Module2::SetTrayDisabled(true);
        // The hook captures this and would point to a dead fixture after the test, so TearDown
        // puts the previous one back.
        prevHook_ = Module2::SetStatusMessageHook([this](const QString& t) { notices << t; });
    }
    void TearDown() override
    {
        Module2::SetStatusMessageHook(prevHook_);
        Module2::SetTrayDisabled(false);
        sdtest::DbTest::TearDown();
    }
    static void show(QWidget& w)
    {
        w.show();
        // Qt gives the focus only to a widget in the active window, and the tests below compare
        // focusWidget().
        QApplication::setActiveWindow(&w);
    }
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        // With the old text selected, the typed text replaces it. Key clicks count as edits by the
        // user, which setText does not, and these tests depend on that difference.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QStringList notices;
    Module2::StatusMessageHook prevHook_;
};
SD_DB_TEST_SUITE(MasterWindowsRatesAndSavesTest);

}  // namespace

TEST_P(MasterWindowsRatesAndSavesTest, EnterGoesFromThePurchaseRateToTheSalesRateAndATypedRateStays)
{
    frmItem w;
    // For this window true means a new item, and false with an id opens a stored one. The flag
    // isn't the same in the other windows: frmPriceList takes true for an edit.
    ASSERT_TRUE(w.LoadWindow(true, 0));
    show(w);
    typeInto(w.txtPrate, "10");
    QTest::keyClick(w.txtPrate, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.txtSRate);
    QTest::keyClick(w.txtSRate, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.txtMRP);

    // A percentage makes the rate; a rate typed afterwards is the user's and stays.
    typeInto(w.txtsRatePer, "20");
    // 10 + 20% = 12. After 15 is typed and the purchase rate goes to 11, the percentage would give
    // 13.2, but the typed rate must win.
    EXPECT_EQ(w.txtSRate->text(), "12");
    typeInto(w.txtSRate, "15");
    typeInto(w.txtPrate, "11");
    EXPECT_EQ(w.txtSRate->text(), "15");
    typeInto(w.txtMrpPer, "50");
    // 11 + 50% = 16.5, worked out from the purchase rate as it stands now.
    EXPECT_EQ(w.txtMRP->text(), "16.5");
    typeInto(w.txtMRP, "18");
    typeInto(w.txtPrate, "12");
    EXPECT_EQ(w.txtMRP->text(), "18");

    // Stored items: a percentage that still gives the stored rate keeps the margin, a stale one
    // never moves the rate.
    struct Case {
        double srate, sratePer, typedPrate;
        const char* shownAfter;
    };
    // Both items are stored with a purchase rate of 10 and 20%, which makes 12. The first has 12,
    // so at 11 it follows to 13.2. The second has 15, so its percentage is stale and 15 must stay.
    const Case cases[] = {{12, 20, 11, "13.2"}, {15, 20, 11, "15"}};
    int id = 50;
    for (const Case& c : cases) {
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, CategoryID, Prate, Srate, SratePer) "
                  "VALUES (?, ?, ?, 1, 10, ?, ?)",
                  {id, QString("R%1").arg(id), QString("Rated %1").arg(id), c.srate, c.sratePer});
        frmItem e;
        // The id is raised only after use, so the window opens the row just inserted and the next
        // round gets a new id and code.
        ASSERT_TRUE(e.LoadWindow(false, id++));
        show(e);
        typeInto(e.txtPrate, QString::number(c.typedPrate));
        EXPECT_EQ(e.txtSRate->text(), c.shownAfter) << "stored sales rate " << c.srate;
    }
}

TEST_P(MasterWindowsRatesAndSavesTest, EverySaveSaysItWasSaved)
{
    // KIT and PART serve the group items case. The MEMBERS list below guarantees the price updater
    // at least one rate column to type into.
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, CategoryID) VALUES (5, 'KIT', 'Kit', 1), "
              "(6, 'PART', 'Part', 1)");
    masters::PriceListRecord members;
    members.PriceList = "MEMBERS";
    masters::PriceListEngine::Save(db(), members, false);
    struct Case {
        const char* window;
        std::function<bool()> save;
        const char* notice;
    };
    // The cases share one database and run in this order, so a later one also sees what the
    // earlier ones saved. Each lambda builds its own window and returns what Save returned.
    const std::vector<Case> cases = {
        {"item", [] {
             frmItem w;
             w.LoadWindow(true, 0);
             w.txtItemName->setText("Soap");
             w.txtItemCode->setText("SOAP1");
             return w.Save();
         }, "Item SOAP1 (Soap) saved."},
        {"ledger", [] {
             frmLedger w;
             w.LoadWindow(0, false, frmLedger::CustomerView);
             w.txtLedgerName->setText("SHARMA MEDICALS");
             w.txtAliasName->setText("SHARMA");
             return w.Save();
         }, "Customer SHARMA saved."},
        {"price list", [] {
             frmPriceList w;
             w.LoadWindow(false, 0);
             w.txtPriceList->setText("Wholesale");
             return w.Save();
         }, "Price list Wholesale saved."},
        {"account group", [] {
             frmAccountGroup w;
             w.LoadWindow(false, 0);
             w.txtAccgroup->setText("RETAILERS");
             return w.Save();
         }, "Account group RETAILERS saved."},
        {"group items", [] {
             frmGroupItems w;
             w.LoadWindow(true, 5);
             // The grid row is filled directly: column 1 shows the code, column 3 the quantity,
             // and the item id sits in the row header under Qt::UserRole.
             w.msgGroupItems->setItem(0, 1, new QTableWidgetItem("PART"));
             // The header item has to be created first, because verticalHeaderItem returns null
             // for a row that has none.
             w.msgGroupItems->setVerticalHeaderItem(0, new QTableWidgetItem);
             w.msgGroupItems->verticalHeaderItem(0)->setData(Qt::UserRole, 6);
             w.msgGroupItems->setItem(0, 3, new QTableWidgetItem("2"));
             return w.Save();
         }, "The raw materials of KIT saved."},
        {"salesman", [] {
             frmEmployee w;
             w.LoadWindow(0, false);
             w.txtempcode->setText("RAJ");
             w.txtfname->setText("Raj Kumar");
             return w.Save();
         }, "Salesman RAJ saved."},
        {"agent", [] {
             frmAgent w;
             w.LoadWindow(0, false, "Agent");
             w.txtCode->setText("BABU");
             w.txtName->setText("Babu Agencies");
             return w.Save();
         }, "Agent BABU [Agent] saved."},
        {"price updater", [] {
             frmPriceListColumnar w;
             w.LoadWindow(false, 0);
             // The grid has to be filled before a cell can be set. Rate columns follow the fixed
             // ones, so kFixedColumns is the index of the first of them.
             w.ShowItems();
             masters::ui::RateGrid::setCell(w.msg, 0, frmPriceListColumnar::kFixedColumns, "44");
             return w.Save();
         }, "The price list rates saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Without this, a notice from an earlier case could satisfy the check.
        notices.clear();
        // If the save is refused, the last message box text is printed, which tells why.
        EXPECT_TRUE(c.save()) << msgs().last().toStdString();
        EXPECT_TRUE(notices.join("\n").contains(c.notice)) << notices.join(" | ").toStdString();
    }
}
