// Ways out of the sales window: a bill with lines is never dropped without a word, and the
// window goes quietly whatever a box still holds.
#include "SalesWindowFixture.h"

#include "platform/AppPaths.h"
#include "platform/TextFile.h"
#include "shell/mainwindow/frmMDIMain.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <functional>

using namespace salestest;

// Takes a sales window through its exits and checks whether the bill survives, what was asked and
// what reached tblSales. Each test starts from a window with the first item cell current, so
// typeLine() can type at once. Answers are queued in msgs() before the action that asks, and the
// recorded messages are read afterwards. The fixture deletes w in open() and TearDown(), so a
// window that may delete itself, or that belongs to an MDI frame, is held in a QPointer while w is
// null.
class SalesWindowClosingTest : public SalesWindowDbTest {
protected:
    void SetUp() override
    {
        SalesWindowDbTest::SetUp();
        // A skip in the base SetUp() returns only from that function, so this one has to stop by
        // itself before it touches a window.
        if (IsSkipped())
            return;
        open();
        w->grid()->setCurrentCell(0, 1);
    }
    void typeLine(const QString& code, const QString& qty)
    {
        typeCell(code);
        // at() carries the row in x and the column in y. Where the type shows an MRP column the
        // cursor stops there first, and one more Return takes it on to the quantity.
        if (at().y() == sales::colMRP)
            QTest::keyClick(editor(), Qt::Key_Return);
        typeCell(qty);
    }
};
SD_DB_TEST_SUITE(SalesWindowClosingTest);

TEST_P(SalesWindowClosingTest, DeletedWhileAnAmountBoxHoldsTypedTextGoesQuietly)
{
    typeLine("A1", "2");
    for (const char* box : {"txtNarration", "txtDiscountAmt", "txtDiscPer"}) {
        auto* e = w->findChild<QLineEdit*>(box);
        ASSERT_TRUE(e) << box;
        e->setFocus();
        // No Return follows, so the text is typed but not confirmed, and the last box still has
        // the focus when the window is deleted.
        QTest::keyClicks(e, "5");
    }
    delete w;
    // TearDown() deletes w as well, so the pointer must not outlive the window.
    w = nullptr;
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
}

TEST_P(SalesWindowClosingTest, ABillWithLinesAsksBeforeItGoesAndAnEmptyOrSavedOneDoesNot)
{
    const QString question = "You are in the middle of a transaction. are you sure to close it now";
    EXPECT_TRUE(w->close());  // an empty new bill
    EXPECT_TRUE(msgs().messages.empty());

    open();
    w->grid()->setCurrentCell(0, 1);
    typeLine("A1", "2");
    msgs().answers.push_back(sd::MsgResult::No);
    EXPECT_FALSE(w->close());
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(msgs().messages[0].text, question);
    // With No as the default, a stray Enter on the question keeps the bill.
    EXPECT_EQ(msgs().messages[0].defaultButton, sd::MsgResult::No);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->bill().msg.rowData(1), 1);

    msgs().answers.push_back(sd::MsgResult::Yes);
    EXPECT_TRUE(w->close());
    // Two of A1 at 100 each give the 200.00; the rest of the entry is left unchecked.
    EXPECT_TRUE(mdlSalesPrint::ReadWriteTextFile(sd::paths::home() + "/" + gstrDatabaseName + "ClosedSalesLog.txt", true)
                    .startsWith("Bill With amount 200.00 is closed "));

    // Saved and closed with Shift+F5: the lines are in the books, nothing to ask.
    open();
    w->grid()->setCurrentCell(0, 1);
    typeLine("A1", "1");
    msgs().clear();
    QPointer<frmEasySales> saved = w;
    // Shift+F5 may destroy the window, so w is given up before the key is sent.
    w = nullptr;
    QTest::keyClick(saved, Qt::Key_F5, Qt::ShiftModifier);
    QTest::qWait(0);
    EXPECT_TRUE(saved.isNull() || !saved->isVisible());
    EXPECT_FALSE(msgs().saw("You are in the middle of a transaction"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);

    // A saved bill reopened for editing is still in the books: it closes at once.
    open();
    w->grid()->setCurrentCell(0, 1);
    typeLine("A1", "2");
    QTest::keyClick(w, Qt::Key_F5);
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 2);
    delete w;
    // open() passes only the type, so the newest bill is opened here by its InvID.
    w = qobject_cast<frmEasySales*>(
        sd::openRegisteredWindow({"frmEasySales", "Sales", true, db().scalar("SELECT MAX(InvID) FROM tblSales").toLongLong()}));
    ASSERT_TRUE(w);
    w->show();
    msgs().clear();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(msgs().messages.empty());
}

TEST_P(SalesWindowClosingTest, EveryWayOutOfTheProgramAsksAndNoKeepsTheBill)
{
    delete w;
    w = nullptr;
    int ends = 0;
    // Closing the main window would reach the real program end; the counter stands in for it and
    // shows whether it was called.
    const auto prevEnd = frmMDIMain::setProgramEnd([&] { ++ends; });
    {
        // The inner scope destroys the main window while the counter is still in place.
        frmMDIMain main;
        main.setWindowState(Qt::WindowNoState);
        main.resize(1366, 728);
        main.show();
        QApplication::setActiveWindow(&main);
        struct Way {
            const char* name;
            std::vector<sd::MsgResult> answers;
            std::function<void(QMdiSubWindow*, frmEasySales*)> leave;
        };
        const std::vector<Way> ways = {
            {"Escape", {sd::MsgResult::No}, [](QMdiSubWindow*, frmEasySales* s) {
                 QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : s, Qt::Key_Escape);
             }},
            {"Ctrl+F4", {sd::MsgResult::No}, [](QMdiSubWindow*, frmEasySales* s) {
                 QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : s, Qt::Key_F4, Qt::ControlModifier);
             }},
            {"the frame's close button", {sd::MsgResult::No}, [](QMdiSubWindow* sub, frmEasySales*) { sub->close(); }},
            {"closing the program", {sd::MsgResult::Yes, sd::MsgResult::No}, [&](QMdiSubWindow*, frmEasySales*) { main.close(); }},
        };
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            QPointer<frmEasySales> sales = qobject_cast<frmEasySales*>(sd::openRegisteredWindow({"frmEasySales", "Sales"}));
            ASSERT_TRUE(sales);
            QMdiSubWindow* sub = main.showChild(sales);
            // typeLine() works on w, so the window is lent to it for the typing and taken back
            // before the frame can delete it.
            w = sales;
            w->grid()->setCurrentCell(0, 1);
            typeLine("B2", "1");
            w = nullptr;
            msgs().clear();
            msgs().answers.clear();
            for (sd::MsgResult a : way.answers)
                msgs().answers.push_back(a);
            way.leave(sub, sales);
            EXPECT_TRUE(msgs().saw("You are in the middle of a transaction"));
            ASSERT_TRUE(sales);
            EXPECT_TRUE(sub->isVisible());
            EXPECT_EQ(sales->bill().msg.rowData(1), 2);
            EXPECT_TRUE(main.isVisible());
            EXPECT_EQ(ends, 0);
            // Yes lets it go.
            msgs().answers.push_back(sd::MsgResult::Yes);
            sub->close();
            QTest::qWait(0);
            EXPECT_TRUE(sales.isNull());
        }
    }
    frmMDIMain::setProgramEnd(prevEnd);
}
