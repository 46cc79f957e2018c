// The voucher search: criteria as the shop types them, and a found voucher opened in its window.
#include "books/AccountsFixture.h"

#include "books/window/frmReceipt.h"
#include "core/Settings.h"
#include "core/reports/GridWorkbook.h"
#include "core/ui/WindowRegistry.h"
#include "shell/editwindow/frmEditWindow.h"
#include "shell/search/VoucherSearch.h"
#include "shell/search/frmSearch.h"
#include "support/XlsxReader.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace accountstest;
using namespace shell::search;

// Checks the voucher search at two levels: straight through Find(), which turns a voucher kind and
// a Criteria into rows, and through the frmSearch window driven by keys and clicks. For Find(),
// bill() writes sales rows directly into the tables; the tests that open or export a found voucher
// save a Credit Note first and list it with F5. SetUp registers the windows because opening one by
// its class name needs that, and TearDown deletes the forms still open so that a later test does
// not meet them among the top-level widgets.
class VoucherSearchTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to leave by
        // itself before it registers windows for a test that will not run.
        if (IsSkipped())
            return;
        shell::registerEditAndSearch();
        books::registerWindows();
    }
    void TearDown() override
    {
        // The forms are gathered before any is deleted, because deleting one may take another with
        // it. The QPointer to such a form turns null, and deleting null does nothing.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(u"frm"))
                windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        AccountsDbTest::TearDown();
    }
    // AutoNum is the bill number read as a number, so "10" is stored as 10. The bill gets two item
    // lines, the second without a serial number, so a search that listed a bill once a line would
    // show it twice in the results.
    void bill(qint64 id, const QString& no, double amount, const QString& narration, const QString& serial = {})
    {
        db().exec("INSERT INTO tblSales (InvId, InvNo, AutoNum, InvDate, VchType, LedgerId, Party, BillAmt, UserNarration) "
                  "VALUES (?, ?, ?, ?, 'Sales', ?, 'X', ?, ?)",
                  {id, no, no.toLongLong(), AppState.gdtAppDate, kCustomer, amount, narration});
        db().exec("INSERT INTO tblSalesItem (InvID, slno, ItemId, SerialNos) VALUES (?, 1, 1, ?)", {id, serial});
        db().exec("INSERT INTO tblSalesItem (InvID, slno, ItemId, SerialNos) VALUES (?, 2, 1, '')", {id});
    }
    // Gives the first cell of each found row in the order Find() returned them; the cases compare
    // whole lists, so order and repeats count too.
    QStringList numbers(const QString& kind, const Criteria& c)
    {
        QStringList out;
        for (const FoundRow& r : Find(db(), kind, c).rows)
            out << r.cells.value(0);
        return out;
    }
};
SD_DB_TEST_SUITE(VoucherSearchTest);

TEST_P(VoucherSearchTest, NarrationsAndNumbersFindOnlyWhatTheySay)
{
    bill(1, "9", 150.5, "O'Brien paid");
    bill(2, "10", 99, "50% off");
    bill(3, "11", 10, "plain", "SN-%7");
    struct Case {
        Criteria c;
        QStringList found;
    };
    auto narr = [](int op, const QString& t) {
        Criteria c;
        c.narrationOp = op;
        c.narration = t;
        return c;
    };
    auto num = [](int op, const QString& a, const QString& b = {}) {
        Criteria c;
        c.numberOp = op;
        c.numberFrom = a;
        c.numberTo = b;
        return c;
    };
    Criteria amount;
    amount.amountOp = Equals;
    amount.amountFrom = "150.50";
    Criteria letters;
    // Read as 0, the bound lets through all three amounts: 150.5, 99 and 10.
    letters.amountOp = Greater;
    letters.amountFrom = "abc";  // no number: 0
    // As a wild card "%" would find all three bills and "_" would too; taken literally, "%" is
    // only in "50% off" and in the serial "SN-%7", and "_" is nowhere. Compared as text, "9" would
    // come after "10" and Less would miss it. Between takes in both its ends.
    const Case cases[] = {
        {narr(kContains, "'"), {"9"}},
        {narr(kContains, "%"), {"10", "11"}},  // the narration, or a line's serial number
        {narr(kContains, "50%"), {"10"}},
        {narr(kContains, "_"), {}},
        {narr(Equals, "plain"), {"11"}},
        {num(Less, "10"), {"9"}},  // running numbers compare as numbers
        {num(Between, "9", "10"), {"9", "10"}},
        {num(Equals, "10"), {"10"}},
        {amount, {"9"}},
        {letters, {"9", "10", "11"}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(numbers("Sales", k.c), k.found) << k.c.narration.toStdString() << k.c.numberFrom.toStdString();
    // A kind of no family finds nothing.
    EXPECT_TRUE(Find(db(), "Counter Sale", {}).rows.isEmpty());
}

TEST_P(VoucherSearchTest, ACreditNoteFoundOpensInTheAccountsVoucherWindow)
{
    VchTypeClass vch = type("Credit Note");
    books::AccountsVoucher v = fresh(vch, kRent, 0, {{kCustomer, "125"}});
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);

    sd::OpenRequest r;
    r.windowClass = "frmSearch";
    r.options.insert("Node", "Credit Note");
    // The window is opened through the registry, with the voucher kind passed as the "Node"
    // option; the cast gives null if another class of window came back.
    auto* w = qobject_cast<frmSearch*>(sd::openRegisteredWindow(r));
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(w->mstrVchType, "Credit Note");
    EXPECT_FALSE(w->cboTaxCriteria->isEnabled());
    // An empty list has nothing to open.
    w->lsvMain->setFocus();
    QTest::keyClick(w->lsvMain, Qt::Key_Return);
    EXPECT_EQ(msgs().last(), "There are no items to display");

    QTest::keyClick(w->lsvMain, Qt::Key_F5);
    ASSERT_EQ(w->lsvMain->topLevelItemCount(), 1);
    EXPECT_EQ(w->lsvMain->topLevelItem(0)->text(2), "RENT");
    w->lsvMain->setCurrentItem(w->lsvMain->topLevelItem(0));
    QTest::keyClick(w->lsvMain, Qt::Key_Return);
    // The key press hands no window back, so the opened voucher is looked for among the visible
    // top-level widgets.
    frmReceipt* found = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmReceipt*>(t); f && f->isVisible())
            found = f;
    ASSERT_TRUE(found);
    // Edit mode and the same number show that the saved voucher was loaded, not a blank one
    // started.
    EXPECT_TRUE(found->editMode());
    EXPECT_EQ(found->txtVchNo->text(), v.VchNo);
}

TEST_P(VoucherSearchTest, TheFoundListGoesToASpreadsheetLaidOutAsTheEditWindowsList)
{
    VchTypeClass vch = type("Credit Note");
    books::AccountsVoucher v = fresh(vch, kRent, 0, {{kCustomer, "125"}});
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
    frmSearch w;
    w.show();
    w.SelectKind("Credit Note");
    QTest::keyClick(w.lsvMain, Qt::Key_F5);
    ASSERT_EQ(w.lsvMain->topLevelItemCount(), 1);
    w.cmdExcel->click();
    // The export asks for no file name here, so the sheet is read from the default path for the
    // kind.
    const sdtest::Sheet s = sdtest::ReadXlsx(mdlReports::DefaultExportPath("Credit Note"));
    ASSERT_TRUE(s.ok);
    // Title in row 2, the list's headers in row 4, its rows from row 5.
    EXPECT_EQ(s.cells.value("A2"), "Credit Note");
    EXPECT_EQ(s.cells.value("A4"), w.lsvMain->headerItem()->text(0));
    EXPECT_EQ(s.cells.value("C5"), "RENT");
    EXPECT_FALSE(s.cells.contains("A1"));
    EXPECT_FALSE(s.cells.contains("A3"));
    // One voucher was found, so row 5 is the last one filled.
    EXPECT_FALSE(s.cells.contains("A6"));
}

TEST_P(VoucherSearchTest, CriteriaEnableTheirValuesAsTheyAreChosen)
{
    frmSearch w;
    w.show();
    w.SelectKind("Sales");
    EXPECT_TRUE(w.cmdPrint->isVisible());
    w.cboDateCriteria->setCurrentIndex(Between);
    EXPECT_TRUE(w.dtpFrom->isEnabled());
    EXPECT_TRUE(w.dtpTo->isEnabled());
    w.cboDateCriteria->setCurrentIndex(Equals);
    EXPECT_TRUE(w.dtpFrom->isEnabled());
    EXPECT_FALSE(w.dtpTo->isEnabled());
    w.cboAmtCriteria->setCurrentIndex(Greater);
    // The box takes 1, 2, the point, 5 and 0 from these keys, which leaves "12.50".
    QTest::keyClicks(w.txtFromAmt, "1a2.5.0");  // letters and a second point are refused
    EXPECT_EQ(w.txtFromAmt->text(), "12.50");
    // "TaxOnMRP" joins the tax values at each Clear while the company taxes on MRP.
    mdlMain::AppSetting(db(), "BLNTAXONMRP", true, "1");
    // Cleared twice on purpose: the entry must be added once only, so it stays at index 3 and the
    // box at five entries.
    w.Clear();
    w.Clear();
    EXPECT_EQ(w.cboTaxMode->findText("TaxOnMRP"), 3);
    EXPECT_EQ(w.cboTaxMode->count(), 5);
}
