#include "PurchaseWindowFixture.h"

#include "core/PickerChoices.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Registry.h"
#include "platform/Tray.h"
#include "purchase/window/frmPurchase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace purchasetest;

class PurchaseWindowTest : public PurchaseWindowDbTest {
protected:
    void SetUp() override
    {
        PurchaseWindowDbTest::SetUp();
        if (IsSkipped())
            return;
        db().exec("UPDATE tblVchType SET Description = 'Goods in', ItemSearchMode = 1 WHERE VchTypeID = 2");
    }
};
SD_DB_TEST_SUITE(PurchaseWindowTest);

TEST_P(PurchaseWindowTest, ANewPurchaseFromTheKeyboardSavesAndOffersTheNextNumber)
{
    Module2::SetTrayDisabled(true);
    QStringList notices;
    auto previousHook = Module2::SetStatusMessageHook([&notices](const QString& t) { notices << t; });
    open();
    EXPECT_EQ(w->windowTitle(), "Purchase(Goods in)");
    EXPECT_EQ(w->txtVchNo->text(), "1");
    EXPECT_FALSE(w->txtVchNo->isEnabled());
    EXPECT_EQ(w->txtRefNo->text(), "1");
    gcolSelectedParty = PartyChoice{200, "SUPPLIER A", "SUPPLIER A", "", "", ""};
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(w->cboParty, &in);
    EXPECT_EQ(w->windowTitle(), "Purchase(Goods in) [ SUPPLIER A ] ");

    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");  // found: the line is filled, Enter goes on to Qty
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 1");
    EXPECT_EQ(w->grid()->currentColumn(), int(colQty));
    typeCell("6");
    EXPECT_EQ(w->grid()->currentColumn(), int(colFree));
    typeCell("1");
    EXPECT_EQ(w->grid()->currentColumn(), int(colPRate));
    typeCell("40");
    EXPECT_EQ(w->txtBalance->text(), "240.00");  // no tax mode: no tax
    w->cboMOP->setCurrentIndex(MopCash);
    QTest::keyClick(w, Qt::Key_F5);

    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE InvNo = '1' AND MOP = 'Cash' AND LedgerID = 200"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem"), 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 7);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountC) FROM tblVoucher WHERE DrLID = 3").toDouble(), 240);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmPurchase' AND RefID = '1'"), 1);
    // Told without a box to answer, so the next bill is typed at once.
    EXPECT_EQ(notices, QStringList({"Saved: Purchase 1 saved."}));
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    Module2::SetStatusMessageHook(std::move(previousHook));
    // A new voucher with the next number.
    EXPECT_EQ(w->txtVchNo->text(), "2");
    EXPECT_EQ(w->txtBalance->text(), "0.00");
    EXPECT_EQ(w->grid()->rowCount(), 2);
    EXPECT_EQ(w->cboParty->text(), "");
    EXPECT_EQ(w->windowTitle(), "Purchase(Goods in)");
}

TEST_P(PurchaseWindowTest, KeysRemoveLinesRefuseLettersInNumbersAndAskBeforeClosing)
{
    open();
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");
    typeCell("2");
    typeCell("0");
    typeCell("10");
    w->grid()->setCurrentCell(2, colItemCode);
    typeCell("I2");
    // Letters never reach a figure's cell: refused at the key, as is a second point or a minus.
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->objectName(), "txtfloat");
    editor()->selectAll();
    QTest::keyClicks(editor(), "a1b.5.-");
    EXPECT_EQ(editor()->text(), "1.5");
    editor()->selectAll();
    QTest::keyClicks(editor(), "abc");
    EXPECT_EQ(editor()->text(), "1.5");  // a refused key does not even replace the selection
    editor()->clear();
    QTest::keyClicks(editor(), "abc");
    EXPECT_EQ(editor()->text(), "");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(w->voucher().msg.num(2, colQty), 0);
    EXPECT_EQ(w->txtBalance->text(), "20.00");
    // Alt+Delete takes the current line away and recomputes.
    w->grid()->setCurrentCell(1, colItemName);
    QTest::keyClick(w, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 2");
    EXPECT_EQ(w->txtBalance->text(), "0.00");
    QTest::keyClick(w, Qt::Key_F7);
    EXPECT_TRUE(msgs().saw("Please select an existing purchase"));
    // Escape with a line on it asks; No keeps the window.
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(msgs().saw("You are in the middle of a transaction. are you sure to close it now"));
    EXPECT_TRUE(w->isVisible());
}

// Escape asks whenever anything was typed into the new purchase, even a line without an item;
// an untouched purchase goes without a word.
TEST_P(PurchaseWindowTest, EscapeAsksOnceAnythingWasTyped)
{
    const QString asked = "You are in the middle of a transaction. are you sure to close it now";
    const struct {
        const char* typed;
        std::function<void(frmPurchase*)> type;
    } cases[] = {
        {"a supplier", [](frmPurchase* p) {
             gcolSelectedParty = PartyChoice{200, "SUPPLIER A", "SUPPLIER A", "", "", ""};
             QFocusEvent in(QEvent::FocusIn);
             QApplication::sendEvent(p->cboParty, &in);
         }},
        {"a quantity without an item", [](frmPurchase* p) {
             p->grid()->setFocus();
             p->grid()->setCurrentCell(1, colQty);
             auto* e = qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(p->grid()));
             ASSERT_TRUE(e);
             QTest::keyClicks(e, "3");
             QTest::keyClick(e, Qt::Key_Return);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        c.type(w);
        msgs().clear();
        msgs().answers = {sd::MsgResult::No};
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(msgs().saw(asked));
        EXPECT_TRUE(w->isVisible());
        w->voucher().Changed = false;
        w->voucher().msg.clearLines();
        delete w;
        w = nullptr;
    }
    open();
    msgs().clear();
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(msgs().saw(asked));
    EXPECT_FALSE(w->isVisible());
}

TEST_P(PurchaseWindowTest, TypedFiguresRecomputeAtOnceLockedRowsTakeNoEditorRateInclusiveIsYesOrNo)
{
    db().exec("UPDATE tblVchType SET GeneralSettings = COALESCE(GeneralSettings, '') || ';BlnChangeTaxInclExcl;', "
              "DiscountMode = 2 WHERE VchTypeID = 2");
    open();
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");
    typeCell("4");  // Qty; Free next
    typeCell("0");
    EXPECT_EQ(w->grid()->currentColumn(), int(colRateInclusive));
    auto* inclusive = qobject_cast<QComboBox*>(GridCellEditor::ShownEditor(w->grid()));
    ASSERT_TRUE(inclusive);
    EXPECT_EQ(inclusive->objectName(), "cboRateInclusive");
    // Neither word: said, and the cell is left all the same.
    inclusive->lineEdit()->selectAll();
    QTest::keyClicks(inclusive->lineEdit(), "MAYBE");
    QTest::keyClick(inclusive->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(msgs().saw("Please Enter Yes Or No"));
    EXPECT_EQ(w->grid()->currentColumn(), int(colPRate));

    // The amount follows the rate while it is typed, before the cell is left.
    ASSERT_TRUE(editor());
    editor()->selectAll();
    QTest::keyClicks(editor(), "50");
    EXPECT_EQ(w->txtBalance->text(), "200.00");
    QTest::keyClick(editor(), Qt::Key_Return);

    // A discount percent above 100 is kept to 100 in the box and the cell.
    w->grid()->setCurrentCell(1, colItemDiscPer);
    ASSERT_TRUE(editor());
    editor()->selectAll();
    QTest::keyClicks(editor(), "150");
    EXPECT_EQ(editor()->text(), "100");
    EXPECT_EQ(w->grid()->item(1, colItemDiscPer)->text(), "100");
    EXPECT_EQ(w->txtBalance->text(), "0.00");

    // "YES" makes the typed rate one with tax in it.
    w->grid()->setCurrentCell(1, colItemDiscPer);
    editor()->selectAll();
    QTest::keyClicks(editor(), "0");
    w->grid()->setCurrentCell(1, colRateInclusive);
    inclusive = qobject_cast<QComboBox*>(GridCellEditor::ShownEditor(w->grid()));
    ASSERT_TRUE(inclusive);
    inclusive->lineEdit()->selectAll();
    QTest::keyClicks(inclusive->lineEdit(), "YES");
    EXPECT_EQ(w->grid()->item(1, colRateInclusive)->text(), "YES");
    EXPECT_EQ(w->voucher().msg.text(1, colCRate).toDouble(), w->voucher().msg.text(1, colPRate).toDouble() /
                                                                 (1 + w->voucher().msg.num(1, colTaxPer) / 100));

    // Without "Edit SRate %" the margin column takes no editor.
    w->chkAutoCalcSRate->setChecked(true);
    EXPECT_FALSE(w->grid()->isColumnHidden(colSRatePer));
    w->grid()->setCurrentCell(1, colSRatePer);
    EXPECT_EQ(GridCellEditor::ShownEditor(w->grid()), nullptr);
    w->chkeditSratePer->setChecked(true);
    w->grid()->setCurrentCell(1, colSRate);
    w->grid()->setCurrentCell(1, colSRatePer);
    EXPECT_EQ(GridCellEditor::ShownEditor(w->grid()), w->txtfloat);

    // A line marked as not to be edited takes no editor in any column.
    w->grid()->item(1, colLocked)->setText("1");
    for (int col : {int(colItemCode), int(colQty), int(colPRate), int(colRateInclusive)}) {
        w->grid()->setCurrentCell(1, col);
        EXPECT_EQ(GridCellEditor::ShownEditor(w->grid()), nullptr) << "column " << col;
    }
    w->grid()->setCurrentCell(2, colItemCode);
    EXPECT_EQ(GridCellEditor::ShownEditor(w->grid()), w->cbo);
    EXPECT_TRUE(w->isVisible());
}

TEST_P(PurchaseWindowTest, AmountBoxesTakeFiguresOnlyAndEachRecomputesTheBill)
{
    AppState.gintCessMode = 1;
    db().exec("UPDATE tblVchType SET GeneralSettings = COALESCE(GeneralSettings, '') || ';BLNOTHEREXPENSE;' "
              "WHERE VchTypeID = 2");
    open();
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");
    typeCell("10");
    typeCell("0");
    typeCell("100");
    ASSERT_EQ(w->txtBalance->text(), "1000.00");
    // Typed over what a box holds: letters never stay, a minus only where the amount may be negative.
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* kept;
        const char* balance;
    } cases[] = {
        {w->txtCashDisc, "1x2", "12", "988.00"},      {w->txtCashDisc, "-5", "5", "995.00"},
        {w->txtOtherExp, "-5a", "-5", "995.00"},      {w->txtEntryTax, "2e1", "21", "1021.00"},
        {w->txtRoundOff, "-0.5", "-0.5", "999.50"},   {w->txtCostFactor, "abc", "", "1000.00"},
        {w->txtCessOnTax, "7q", "7", "1007.00"},      {w->txtDiscountAmt, "1,5", "15", "985.00"},
        {w->txtDiscPer, "10%", "10", "900.00"},
    };
    for (const Case& c : cases) {
        c.box->setFocus();
        c.box->selectAll();
        QTest::keyClicks(c.box, c.typed);
        EXPECT_EQ(c.box->text(), c.kept) << c.box->objectName().toStdString() << " " << c.typed;
        EXPECT_EQ(w->txtBalance->text(), c.balance) << c.box->objectName().toStdString() << " " << c.typed;
        c.box->selectAll();
        QTest::keyClick(c.box, Qt::Key_Backspace);
        EXPECT_EQ(w->txtBalance->text(), "1000.00") << c.box->objectName().toStdString();
    }
    // A bill discount above 100 percent is 100: the box shows it and the bill follows it.
    w->txtDiscPer->setFocus();
    QTest::keyClicks(w->txtDiscPer, "150");
    EXPECT_EQ(w->txtDiscPer->text(), "100");
    EXPECT_EQ(w->txtDiscountAmt->text(), "1000.00");
    EXPECT_EQ(w->txtBalance->text(), "0.00");
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(w->grid(), Qt::Key_F5);
    EXPECT_TRUE(msgs().saw("BIll amount is Zero. are you sure you want to Save Now"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE BillAmount = 0 AND DiscPer = 100 AND Discount = 1000"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
}

TEST_P(PurchaseWindowTest, TheTaxModeShowsTheExciseColumnsAndF8TakesTheTypesDefaultsAgain)
{
    db().exec("UPDATE tblVchType SET DEFPRINTID = 1, DEFTAXMODEID = 1 WHERE VchTypeID = 2");
    open();
    // The user's own choice in the list, one step down from the mode before it.
    const struct {
        int mode;
        bool excise;
    } modes[] = {{TaxVATExDuty, true}, {TaxCSTExDuty, true}, {TaxCSTCForm, false}, {TaxVAT, false}};
    for (const auto& m : modes) {
        w->cboTaxMode->setFocus();
        w->cboTaxMode->setCurrentIndex(m.mode - 1);
        QTest::keyClick(w->cboTaxMode, Qt::Key_Down);
        ASSERT_EQ(w->cboTaxMode->currentIndex(), m.mode);
        for (int c : {int(colAssValue), int(colEDPer), int(colEDAmt), int(colEDCess)})
            EXPECT_EQ(w->grid()->isColumnHidden(c), !m.excise) << "mode " << m.mode << " column " << c;
    }

    // F8: the type's print scheme and tax mode; a negative default is the scheme this user last had.
    const QString lastHad = "PrintScheme" + AppState.gstrCompanyCode + "2";
    sd::registry::SaveSetting(QApplication::applicationName(), "Settings", lastHad, "2");
    for (const auto& [defPrint, scheme] : {std::pair{1, "Purchase Invoice"}, {-1, "BAR CODE ADVANCED"}}) {
        db().exec("UPDATE tblVchType SET DEFPRINTID = ? WHERE VchTypeID = 2", {defPrint});
        ASSERT_TRUE(w->LoadWindow("Purchase"));
        w->cboInvScheme->setCurrentIndex(0);
        w->cboTaxMode->setCurrentIndex(TaxCST);
        QTest::keyClick(w, Qt::Key_F8);
        EXPECT_EQ(w->cboInvScheme->currentText(), scheme) << defPrint;
        EXPECT_EQ(w->cboTaxMode->currentIndex(), int(TaxVAT));
    }
}

// The header and the amounts from the keyboard: Enter moves on from each box as Tab does, Tab
// and Shift+Tab leave the item grid, and without batch codes Shift in the item cell sets no
// scanner mode.
TEST_P(PurchaseWindowTest, EnterMovesOnFromTheBoxesTabLeavesTheGridShiftSetsNoScannerMode)
{
    db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'BLNOTHEREXPENSE;' WHERE VchTypeID = 2");
    open();
    const char* boxes[] = {"txtRefNo", "dtpStockdate", "cboTaxMode", "txtCashDisc", "txtOtherExp"};
    for (const char* name : boxes) {
        SCOPED_TRACE(name);
        auto* box = w->findChild<QWidget*>(name);
        ASSERT_TRUE(box);
        if (auto* page = qobject_cast<QTabWidget*>(w->findChild<QTabWidget*>()); page && !box->isVisible())
            for (int i = 0; i < page->count() && !box->isVisible(); ++i)
                page->setCurrentIndex(i);
        ASSERT_TRUE(box->isVisible() && box->isEnabled());
        box->setFocus();
        QWidget* typing = QApplication::focusWidget();
        ASSERT_TRUE(typing == box || box->isAncestorOf(typing));
        QTest::keyClick(typing, Qt::Key_Return);
        QWidget* now = QApplication::focusWidget();
        EXPECT_TRUE(now && now != box && !box->isAncestorOf(now)) << "Enter left the focus where it was";
    }

    w->grid()->setFocus();
    w->grid()->setCurrentCell(1, colItemCode);
    ASSERT_TRUE(editor());
    QTest::keyClick(editor(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(w->lblSearchMode->text(), "") << "no scanner without batch codes";
    QTest::keyClick(editor(), Qt::Key_Tab);
    QWidget* after = QApplication::focusWidget();
    EXPECT_TRUE(after && after != w->grid() && !w->grid()->isAncestorOf(after)) << "Tab stayed in the grid";
    EXPECT_EQ(GridCellEditor::ShownEditor(w->grid()), nullptr);
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(editor());
    EXPECT_TRUE(editor()->hasFocus()) << "Shift+Tab comes back into the cell";
    QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    QWidget* before = QApplication::focusWidget();
    EXPECT_TRUE(before && before != w->grid() && !w->grid()->isAncestorOf(before)) << "Shift+Tab stayed in the grid";
}
