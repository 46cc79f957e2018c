/*
 * Tests the cash desk of a bill as an engine with plain fields and as a window driven by key
 * events. An engine test loads a CashDesk, sets the tendered amounts or the piece counts as text,
 * calls Save and reads tblCashDesk and tblCashDeskDetail back. The window tests type into boxes
 * found by object name, then look at the labels and the same two tables. The denominations are
 * read while a desk loads, so a test that wants its own list stores the setting first.
 */
#include "SalesFixture.h"

#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/grid/GridCellEditor.h"
#include "sales/engine/CashDesk.h"
#include "sales/window/frmCashDesk.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

using namespace salestest;
using sales::CashDesk;

class CashDeskTest : public sdtest::DbTest {
protected:
    int rowsOf(const QString& table) { return db().scalar("SELECT COUNT(*) FROM " + table).toInt(); }
    CashDesk newDesk(const QString& bill, qint64 invID = 31)
    {
        CashDesk d;
        d.LoadWindow(db(), "Sales", false, invID);
        d.billAmount = bill;
        return d;
    }
    // Pieces by denomination as typed into the grid.
    static void pieces(CashDesk& d, const QString& denomination, const QString& count)
    {
        // Listed denominations carry a leading blank, as in " 1000", so they are trimmed before
        // the compare. A denomination that is not in the list changes nothing. Only the count is
        // set here; the amounts follow in CalcTotals.
        for (auto& r : d.rows)
            if (r.denomination.trimmed() == denomination)
                r.pieces = count;
    }
};

TEST_P(CashDeskTest, DenominationsAddUpToTheCashAndEveryListedOneIsKept)
{
    CashDesk d;
    d.LoadWindow(db(), "Sales", false, 31);
    ASSERT_EQ(d.rows.size(), 11) << "the default list";
    EXPECT_EQ(d.rows.first().denomination, " 1000");
    EXPECT_EQ(d.rows.last().denomination, " .10");

    // Must come before newDesk: the desk above was loaded without this setting and holds the 11
    // default rows, while the new one gets three.
    mdlMain::AppSetting(db(), "DENOMINATIONS", true, "500,100,10");
    d = newDesk("250.00");
    pieces(d, "100", "2");
    pieces(d, "10", "5");
    d.CalcTotals();
    EXPECT_EQ(d.rows[1].amount, "200.00");
    EXPECT_EQ(d.cash, "250.00");
    EXPECT_EQ(d.total, "250.00");
    EXPECT_EQ(d.balance, "0.00");
    ASSERT_EQ(d.Save(db()), CashDesk::SaveResult::Saved);
    const auto head = db().first("SELECT * FROM tblCashDesk");
    ASSERT_TRUE(head);
    EXPECT_EQ(rowsOf("tblCashDesk"), 1);
    EXPECT_EQ(head->num("CashValueTotal"), 250);
    EXPECT_EQ(head->num("BalanceCash"), 0);
    EXPECT_EQ(head->num("PaidTotal"), 250);
    EXPECT_EQ(head->text("VchType"), "Sales");
    EXPECT_EQ(head->id("InvID"), 31);
    // SLNo follows the list order (the 10 is third of 500, 100, 10), so sorting by it lets the
    // checks below index the lines by denomination.
    const auto lines = db().rows("SELECT Denomination, Pieces, Amount, SLNo FROM tblCashDeskDetail WHERE ID = ? ORDER BY SLNo",
                                 {head->id("ID")});
    ASSERT_EQ(lines.size(), 3) << "a zero-piece denomination is a line too";
    EXPECT_EQ(lines[0].num("Pieces"), 0);
    EXPECT_EQ(lines[1].num("Amount"), 200);
    EXPECT_EQ(lines[2].num("Denomination"), 10);
    EXPECT_EQ(lines[2].id("SLNo"), 3);

    // Cleared pieces leave the cash as it was typed last.
    pieces(d, "100", "0");
    pieces(d, "10", "0");
    d.CalcTotals();
    EXPECT_EQ(d.cash, "250.00");
}

TEST_P(CashDeskTest, ShortPaymentIsRefusedChangeDueAndDecimalTendersAreTaken)
{
    // The balance is the bill less the sum of the six tenders, and a balance above 0 refuses the
    // save. Cash 100 and cheque 100 leave 50.00 of 250.00 open; 300 in cash gives -50.00; 100 + 50
    // + 50.25 + 49.75 meets the bill exactly.
    struct Case {
        QString cash, card, cheque, parking, gift, misc;
        bool saved;
        QString balance;
    } cases[] = {
        {"100", "", "100", "", "", "", false, "50.00"},
        {"150.50", "99.50", "", "", "", "", true, "0.00"},
        {"300", "", "", "", "", "", true, "-50.00"},  // change to give back
        {"100", "", "", "50", "50.25", "49.75", true, "0.00"},
    };
    for (const Case& c : cases) {
        // Both tables are emptied so that the counts at the end of the loop belong to this case
        // alone.
        db().exec("DELETE FROM tblCashDesk");
        db().exec("DELETE FROM tblCashDeskDetail");
        CashDesk d = newDesk("250.00");
        d.cash = c.cash;
        d.cardAmount = c.card;
        d.cheque = c.cheque;
        d.parking = c.parking;
        d.gift = c.gift;
        d.misc = c.misc;
        EXPECT_EQ(d.Save(db()) == CashDesk::SaveResult::Saved, c.saved) << c.cash.toStdString();
        // CalcTotals is not called here: Save works the balance out itself and leaves it readable
        // when it refuses.
        EXPECT_EQ(d.balance, c.balance) << c.cash.toStdString();
        EXPECT_EQ(rowsOf("tblCashDesk"), c.saved ? 1 : 0);
        // The 11 default denominations are written as lines though no pieces were counted; a
        // refused save writes neither header nor lines.
        EXPECT_EQ(rowsOf("tblCashDeskDetail"), c.saved ? 11 : 0);
    }
    EXPECT_EQ(db().scalar("SELECT GiftAmount FROM tblCashDesk").toDouble(), 50.25);
}

TEST_P(CashDeskTest, AnEditedBillReplacesItsRowUnderTheSameIdAndMasksTheCard)
{
    // A row of another bill with its own id, so that a save that reused an id or replaced the
    // wrong row would show.
    db().exec("INSERT INTO tblCashDesk (ID, SlNo, VchType, VchTypeID, InvID, CashValueTotal, BillAmount, PaidTotal, BalanceCash) "
              "VALUES (7, 0, 'Sales', 0, 99, 10, 10, 10, 0)");
    CashDesk d = newDesk("250.00", 31);
    d.cash = "250";
    d.cardNo = "4111 1111 1111 1234 / coupon 5";
    ASSERT_EQ(d.Save(db()), CashDesk::SaveResult::Saved);
    const qint64 id = db().scalar("SELECT ID FROM tblCashDesk WHERE InvID = 31").toLongLong();
    // The engine's next id: never the other bill's.
    EXPECT_GT(id, 0);
    EXPECT_NE(id, 7);
    // Only the last four digits of the number are kept; the text after it goes into the column
    // unchanged.
    EXPECT_EQ(db().scalar("SELECT cardNUmber FROM tblCashDesk WHERE ID = ?", {id}).toString(), "XXXX1234 / coupon 5");

    CashDesk again;
    ASSERT_TRUE(again.LoadWindow(db(), "Sales", true, 31));
    EXPECT_EQ(again.loadedID, id);
    EXPECT_EQ(again.cash, "250.00");
    EXPECT_EQ(again.billAmount, "250.00");
    EXPECT_EQ(again.rows.size(), 11);
    again.billAmount = "300.00";
    again.cash = "300";
    // Without pieces the typed 300 stands as the cash, since an empty count does not overwrite it.
    for (auto& r : again.rows)
        r.pieces.clear();
    ASSERT_EQ(again.Save(db()), CashDesk::SaveResult::Saved);
    EXPECT_EQ(rowsOf("tblCashDesk"), 2) << "the other bill's row stays";
    EXPECT_EQ(db().scalar("SELECT ID FROM tblCashDesk WHERE InvID = 31").toLongLong(), id) << "the header keeps its id";
    EXPECT_EQ(db().scalar("SELECT BillAmount FROM tblCashDesk WHERE InvID = 31").toDouble(), 300);
    // Still 11 and not 22: the lines of the first save are replaced, not added to.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblCashDeskDetail WHERE ID = ?", {id}).toInt(), 11);

    // An edited bill that had no row gets one with a new id.
    CashDesk none;
    // False means that no row was found for the bill. The desk is usable all the same and keeps
    // the bill id 55 for the save.
    EXPECT_FALSE(none.LoadWindow(db(), "Sales", true, 55));
    none.billAmount = "5";
    none.cash = "5";
    ASSERT_EQ(none.Save(db()), CashDesk::SaveResult::Saved);
    const qint64 third = db().scalar("SELECT ID FROM tblCashDesk WHERE InvID = 55").toLongLong();
    EXPECT_GT(third, 0);
    EXPECT_NE(third, 7);
    EXPECT_NE(third, id);
}

TEST_P(CashDeskTest, TheWindowTakesNumbersOnlyAndSavesFromTheKeyboard)
{
    mdlMain::AppSetting(db(), "DENOMINATIONS", true, "500,100,10");
    QStringList pole;
    frmCashDesk w;
    w.LoadWindow("Sales", false, 31);
    w.setBill("250.00", 31);
    w.frmEasySalesNew = [&](const QString& t) { pole << t; };
    w.show();
    QApplication::setActiveWindow(&w);
    auto* cash = w.findChild<QLineEdit*>("txtCashTotal");
    auto* card = w.findChild<QLineEdit*>("txtCardAmount");
    cash->setFocus();
    QTest::keyClicks(cash, "1x00");
    EXPECT_EQ(cash->text(), "100") << "letters are refused as typed";
    QTest::keyClicks(card, "99.50");
    EXPECT_EQ(card->text(), "99.50") << "decimals in every amount box";
    auto* cardNo = w.findChild<QLineEdit*>("txtCardNo");
    cardNo->setFocus();
    QTest::keyClicks(cardNo, "5555555555554444");
    // Leaving the card number box is what masks it, so the focus is moved before the text is read.
    card->setFocus();
    EXPECT_EQ(cardNo->text(), "XXXX4444") << "the card number is masked once left";
    EXPECT_EQ(w.findChild<QLabel*>("txtBalance")->text(), "50.50");
    ASSERT_FALSE(pole.isEmpty());
    EXPECT_EQ(pole.last(), mdlMain::AlignTextLines("B:250.00", 10, 3) + mdlMain::AlignTextLines("P:199.50", 10, 4) +
                               mdlMain::AlignTextLines("Balance : 50.50", 20, 2));

    // Short: F5 is refused and nothing is written.
    sdtest::MessageRecorder seen;
    QTest::keyClick(cash, Qt::Key_F5);
    EXPECT_EQ(seen.last(), sales::kPaymentInsufficient);
    EXPECT_EQ(rowsOf("tblCashDesk"), 0);

    // F9 opens the denominations; two 100s and five 10s typed into the pieces column.
    QTest::keyClick(cash, Qt::Key_F9);
    auto* grid = w.findChild<QTableWidget*>("msgCash");
    ASSERT_TRUE(grid->isVisible());
    // Row 1 is the 100 of the list 500, 100, 10 and column 1 holds the pieces; making the cell
    // current brings up its editor.
    grid->setCurrentCell(1, 1);
    auto* pieces = qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(grid));
    ASSERT_TRUE(pieces);
    QTest::keyClicks(pieces, "2");
    QTest::keyClick(pieces, Qt::Key_Return);
    grid->setCurrentCell(2, 1);
    pieces = qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(grid));
    ASSERT_TRUE(pieces);
    QTest::keyClicks(pieces, "5");
    // No Return follows the 5: the cash is counted again as the digit is typed.
    EXPECT_EQ(cash->text(), "250.00");
    // The card's 99.50 would still count beside the 250.00 of cash, so it is set to 0 to bring the
    // balance to 0.00.
    card->clear();
    QTest::keyClicks(card, "0");
    EXPECT_EQ(w.findChild<QLabel*>("txtBalance")->text(), "0.00");
    // Enter in the cash box saves.
    cash->setFocus();
    QTest::keyClick(cash, Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(rowsOf("tblCashDesk"), 1);
    EXPECT_EQ(rowsOf("tblCashDeskDetail"), 3);
    EXPECT_EQ(db().scalar("SELECT SUM(Pieces) FROM tblCashDeskDetail").toDouble(), 7);
}

TEST_P(CashDeskTest, EscClosesWithoutWriting)
{
    frmCashDesk w;
    w.LoadWindow("Sales", false, 31);
    w.setBill("10.00", 31);
    w.show();
    auto* cash = w.findChild<QLineEdit*>("txtCashTotal");
    // The 10 covers the bill, so it is Esc and not a short payment that keeps the table empty.
    QTest::keyClicks(cash, "10");
    QTest::keyClick(cash, Qt::Key_Escape);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(rowsOf("tblCashDesk"), 0);
}

SD_DB_TEST_SUITE(CashDeskTest);

}  // namespace
