// The voucher list of a window (F3) and the stepping: the list comes up on its first entry without
// loading it and goes again with the same key; a browsing list loads each entry the arrows reach, a
// choosing one only the entry Enter picks, and only when the window may drop what it shows.
#include "core/db/Db.h"
#include "core/ui/BillListNavigator.h"
#include "support/TestEnv.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A small window wired as a real one would be: a number box, and a panel with the list, hidden
// until it is asked for. The callbacks only write down what the navigator asks for, ids in loaded
// and Enter in entered, so a test can check both what was loaded and in which order.
class ListWindow : public QWidget {
public:
    explicit ListWindow(bool browse)
    {
        number = new QLineEdit(this);
        panel = new QWidget(this);
        auto* list = new QListWidget(panel);
        (new QVBoxLayout(panel))->addWidget(list);
        auto* v = new QVBoxLayout(this);
        v->addWidget(number);
        v->addWidget(panel);
        panel->hide();
        nav = new sdui::BillListNavigator(this, list, panel);
        // Row 0 is the new voucher with id 0, rows 1 and 2 are ids 7 and 5, and id 3 comes only
        // when all are asked for. The expected lists below follow from these rows.
        nav->entries = [](bool all) {
            QVector<sdui::ListedVoucher> out{{0, QStringLiteral("<New>")}, {7, QStringLiteral("7")}, {5, QStringLiteral("5")}};
            if (all)
                out.push_back({3, QStringLiteral("3")});
            return out;
        };
        nav->load = [this](qint64 id) { loaded << id; };
        nav->browse = browse;
        nav->backTo = number;
        nav->afterEnter = [this] { ++entered; };
        resize(300, 400);
    }
    QListWidget* list() const { return nav->lstBillNos; }
    sdui::BillListNavigator* nav = nullptr;
    QLineEdit* number = nullptr;
    QWidget* panel = nullptr;
    QList<qint64> loaded;
    int entered = 0;

    void open()
    {
        // A widget has the focus only in an active window, so the focus checks need this wait. A
        // failed ASSERT_TRUE ends open() alone, not the test that called it.
        show();
        activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this, 10000));
    }
};

TEST(BillListNavigatorTest, TheListComesUpOnItsFirstEntryAndGoesWithTheSameKey)
{
    sdtest::MessageRecorder msgs;
    for (const bool browse : {true, false}) {
        ListWindow w(browse);
        w.open();
        w.nav->FillBillList(true);
        ASSERT_TRUE(w.panel->isVisible());
        EXPECT_EQ(w.list()->count(), 4);
        EXPECT_EQ(w.list()->currentRow(), 0);
        EXPECT_TRUE(w.list()->hasFocus());
        EXPECT_TRUE(w.loaded.isEmpty()) << "nothing is loaded until the user chooses";
        // The list is up, so this call closes it, though its argument differs from the one that
        // opened it.
        w.nav->FillBillList(false);
        EXPECT_FALSE(w.panel->isVisible());
        EXPECT_TRUE(w.number->hasFocus());
    }
    EXPECT_TRUE(msgs.messages.empty());
}

TEST(BillListNavigatorTest, BrowsingLoadsWhatTheArrowsReachChoosingWhatEnterPicks)
{
    sdtest::MessageRecorder msgs;
    {
        ListWindow w(true);
        w.open();
        w.nav->FillBillList(false);
        QTest::keyClick(w.list(), Qt::Key_Down);
        QTest::keyClick(w.list(), Qt::Key_Down);
        // The list came up on row 0, so two steps down reach rows 1 and 2, ids 7 and 5; row 0
        // itself was never loaded.
        EXPECT_EQ(w.loaded, (QList<qint64>{7, 5}));
        EXPECT_TRUE(w.list()->hasFocus());
        QTest::keyClick(w.list(), Qt::Key_Return);
        EXPECT_EQ(w.loaded, (QList<qint64>{7, 5})) << "Enter leaves the shown voucher as it is";
        EXPECT_FALSE(w.panel->isVisible());
        EXPECT_EQ(w.entered, 1);
    }
    {
        ListWindow w(false);
        // Caught by reference, so the window's answer can be changed further down without wiring
        // it again.
        bool mayDrop = false;
        w.nav->mayReplace = [&] { return mayDrop; };
        w.open();
        w.nav->FillBillList(false);
        QTest::keyClick(w.list(), Qt::Key_Down);
        EXPECT_TRUE(w.loaded.isEmpty());
        QTest::keyClick(w.list(), Qt::Key_Return);
        EXPECT_TRUE(w.loaded.isEmpty()) << "the window kept its voucher";
        // A refusal still closes the list, which is why it is filled again before the next try.
        EXPECT_FALSE(w.panel->isVisible());
        w.nav->FillBillList(false);
        mayDrop = true;
        // The list has come up on its first entry again, so one step down reaches id 7, not 5.
        QTest::keyClick(w.list(), Qt::Key_Down);
        QTest::keyClick(w.list(), Qt::Key_Return);
        EXPECT_EQ(w.loaded, (QList<qint64>{7}));
        w.nav->FillBillList(false);
        QTest::keyClick(w.list(), Qt::Key_Escape);
        EXPECT_FALSE(w.panel->isVisible());
        EXPECT_EQ(w.loaded, (QList<qint64>{7}));
    }
    EXPECT_TRUE(msgs.messages.empty());
}

// A message box (the print question after a save) can leave the window without being made active
// again; the arrows typed into its list must still show the bills they reach.
TEST(BillListNavigatorTest, BrowsingLoadsWhatTheArrowsReachInAWindowNotMadeActiveAgain)
{
    sdtest::MessageRecorder msgs;
    ListWindow w(true);
    w.open();
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 10000));
    // keyClick hands the key straight to the list, so it arrives although the other window is the
    // active one.
    w.nav->FillBillList(false);
    ASSERT_TRUE(w.panel->isVisible());
    QTest::keyClick(w.list(), Qt::Key_Down);
    QTest::keyClick(w.list(), Qt::Key_Down);
    EXPECT_EQ(w.loaded, (QList<qint64>{7, 5}));
    EXPECT_TRUE(msgs.messages.empty());
}

TEST(BillListNavigatorTest, AClickLoadsItsEntryOnceTheOneTheListCameUpOnToo)
{
    sdtest::MessageRecorder msgs;
    for (const bool browse : {true, false}) {
        ListWindow w(browse);
        w.open();
        w.nav->FillBillList(false);
        const auto click = [&](int row) {
            // An item view takes its mouse events on the viewport, and visualItemRect answers in
            // the viewport's coordinates.
            QTest::mouseClick(w.list()->viewport(), Qt::LeftButton, {}, w.list()->visualItemRect(w.list()->item(row)).center());
        };
        // Row 0 is already current, so this click changes no row and must load all the same. The
        // click on row 1 both changes the row and clicks it, and may still load only once.
        click(0);
        EXPECT_EQ(w.loaded, (QList<qint64>{0})) << "browse " << browse;
        click(1);
        EXPECT_EQ(w.loaded, (QList<qint64>{0, 7})) << "browse " << browse;
        EXPECT_TRUE(w.panel->isVisible());
    }
    EXPECT_TRUE(msgs.messages.empty());
}

TEST(BillListNavigatorTest, SteppingPastTheLastSaysSoWhereTheWindowDoesAndAFailureLoadsNothing)
{
    sdtest::MessageRecorder msgs;
    ListWindow w(false);
    std::optional<qint64> found = 9;
    bool fails = false;
    // Stands for the search for the next voucher: an id when there is one, no value past the end,
    // or a database error.
    w.nav->step = [&](bool) -> std::optional<qint64> {
        if (fails)
            throw sd::DbError(sd::DbError::Kind::Connection, QStringLiteral("The server is out of reach"));
        return found;
    };
    w.nav->UpdownInvoices(true);
    found.reset();
    w.nav->UpdownInvoices(true);
    EXPECT_EQ(w.loaded, (QList<qint64>{9, 0})) << "past the last: a new voucher";
    EXPECT_TRUE(msgs.messages.empty());
    // From here on a step up with nothing found gives this text and still loads id 0.
    w.nav->noneHigher = QStringLiteral("No bills higher than current bill found");
    w.nav->UpdownInvoices(false);
    EXPECT_TRUE(msgs.messages.empty()) << "only stepping up says so";
    w.nav->UpdownInvoices(true);
    EXPECT_TRUE(msgs.saw("No bills higher than current bill found"));
    fails = true;
    w.nav->UpdownInvoices(true);
    EXPECT_EQ(msgs.last(), "The server is out of reach");
    // The zeros come from the three steps that found nothing: up without a text, down, and up with
    // it. The step that failed added none.
    EXPECT_EQ(w.loaded, (QList<qint64>{9, 0, 0, 0}));
}

}  // namespace
