// The budget, the bank reconciliation and the asset register: what each stores and shows.
#include "AccountsFixture.h"

#include "books/engine/AssetRegister.h"
#include "books/engine/BankReconciliation.h"
#include "books/engine/Budget.h"
#include "books/window/frmAssetRegister.h"
#include "books/window/frmBankReconciliation.h"
#include "books/window/frmBudget.h"
#include "core/grid/GridCellEditor.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace accountstest;

// A month counts as soon as the period touches it: 15 December to 2 January gives two headings. A
// period that ends before it starts gives none.
TEST(BudgetMonthsTest, ThePeriodGivesItsMonths)
{
    // Reduces the months to their headings, so that each case compares plain text in order.
    auto headings = [](const QDate& from, const QDate& to) {
        QStringList out;
        for (const auto& m : books::budget::Months(from, to))
            out << m.heading;
        return out;
    };
    EXPECT_EQ(headings(QDate(2025, 1, 1), QDate(2025, 3, 31)), (QStringList{"Jan-2025", "Feb-2025", "Mar-2025"}));
    EXPECT_EQ(headings(QDate(2025, 12, 15), QDate(2026, 1, 2)), (QStringList{"Dec-2025", "Jan-2026"}));
    EXPECT_EQ(headings(QDate(2025, 5, 1), QDate(2025, 5, 31)), QStringList{"May-2025"});
    EXPECT_TRUE(headings(QDate(2025, 5, 1), QDate(2025, 4, 30)).isEmpty());
}

// Shared by the budget and the asset register tests, which both need a user with limited rights.
class BooksWindowsTest : public AccountsDbTest {
protected:
    // Turns the session into an ordinary user holding just the given rights string. The tests call
    // it while a window is already open, so the rights must be read at the moment of saving.
    void denyAllBut(const QString& rights)
    {
        AppState.gblnAdminUser = false;
        AppState.gstrUserName = "CLERK";
        AppState.gstrUserRights = rights;
    }
};
SD_DB_TEST_SUITE(BooksWindowsTest);

TEST_P(BooksWindowsTest, BudgetKeepsPositiveAmountsAndReopensOnItsPeriod)
{
    // Only groups marked for budgeting are wanted in the grid; the two marked here are the rows 0
    // and 1 filled below.
    db().exec("UPDATE tblAccountGroup SET MaintainBudget = 1 WHERE AccountGroupID IN (6, 9)");
    auto* w = new frmBudget;
    EXPECT_EQ(w->dtpFrom->date(), AppState.gdtFYStart);  // nothing saved yet: the financial year
    w->dtpFrom->setDate(QDate(2025, 1, 1));
    w->dtpTo->setDate(QDate(2025, 3, 31));
    w->cmdSettingsClick();
    // Columns 1 to 3 are the months of the period and column 0 is the group name. Asserted so that
    // the header items read next exist.
    ASSERT_EQ(w->msgBudget->columnCount(), 5);
    EXPECT_EQ(w->msgBudget->horizontalHeaderItem(1)->text(), "Jan-2025");
    EXPECT_EQ(w->msgBudget->horizontalHeaderItem(3)->text(), "Mar-2025");
    ASSERT_EQ(w->msgBudget->item(0, 0)->text(), "Direct Expense");
    // Of the four amounts entered, 1000 and 250.5 are positive and get stored. The 0 and the -5
    // are dropped, which leaves the two rows counted after the save.
    w->msgBudget->setItem(0, 1, new QTableWidgetItem("1000"));
    w->msgBudget->setItem(0, 2, new QTableWidgetItem("0"));
    w->msgBudget->setItem(1, 2, new QTableWidgetItem("-5"));
    w->msgBudget->setItem(1, 3, new QTableWidgetItem("250.5"));
    ASSERT_TRUE(w->cmdSaveClick());
    // The window is destroyed so that the next one can show only what was stored.
    delete w;
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBudget WHERE ID = 1"), 2);
    // Each stored row carries the whole period, which is what lets the window reopen on it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBudget WHERE BudgetStartDate = ? AND BudgetEndDate = ?",
                    {QDate(2025, 1, 1), QDate(2025, 3, 31)}),
              2);

    w = new frmBudget;
    // With a budget stored, the window opens on its period and no longer on the financial year,
    // and fills the months without a click on the settings.
    EXPECT_EQ(w->dtpFrom->date(), QDate(2025, 1, 1));
    EXPECT_EQ(w->msgBudget->horizontalHeaderItem(1)->text(), "Jan-2025");
    EXPECT_EQ(w->msgBudget->item(0, 1)->text(), "1000");
    EXPECT_EQ(w->msgBudget->item(1, 3)->text(), "250.5");
    // The dropped -5 may come back as no item at all or as an empty one; both are accepted.
    EXPECT_FALSE(w->msgBudget->item(1, 2) && !w->msgBudget->item(1, 2)->text().isEmpty());
    // The save runs under the budget's one rights key.
    denyAllBut("BUDGETCONTROL=000010000;");
    EXPECT_FALSE(w->cmdSaveClick());
    EXPECT_TRUE(msgs().saw("User Permission denied for Creating New."));
    // The refused save must leave the two stored rows alone, neither adding to them nor removing
    // them first.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBudget"), 2);
    delete w;
}

class BankTest : public AccountsDbTest {
protected:
    QString mainOf(const QString& type, qint64 id)
    {
        return QString::number(mdlAccounts::GetVoucherMainID(db(), type, QString::number(id)));
    }
    // The statement's voucher lines alone: rows such as the opening balance carry no voucher id
    // and are left out. Criterion 0 gives all of them, 1 the reconciled and 2 those still open.
    QVector<books::bankrec::StatementRow> lines(int criterion)
    {
        QVector<books::bankrec::StatementRow> out;
        for (const auto& r : books::bankrec::FillLedger(db(), kBank, AppState.gdtFYStart, AppState.gdtAppDate, criterion))
            if (r.mainId > 0)
                out << r;
        return out;
    }
};
SD_DB_TEST_SUITE(BankTest);

// The bank's story in numbers: 1000 brought forward, 150 paid out, 300 received and a net 70 from
// the journal, so the balance ends at 1000 - 150 + 300 + 70 = 1220 on the debit side.
TEST_P(BankTest, AVoucherIsOneLineWithItsLedgersAndItsNetAmount)
{
    // Opening: cash banked before the year.
    mdlAccounts::PostAccounts(db(), "Contra", AppState.gdtFYStart.addDays(-5), kBank, kCash, "900", "1", 1000);
    VchTypeClass pay = type("Payment");
    // Two ledgers on one voucher must give one statement line of 100 + 50 = 150, with both ledger
    // names joined.
    auto p = fresh(pay, kBank, books::kCr, {{kRent, "100"}, {kElectricity, "50"}});
    ASSERT_EQ(save(p, pay), books::AccountsSave::Result::Saved);
    VchTypeClass rec = type("Receipt");
    auto r = fresh(rec, kBank, books::kDr, {{kCustomer, "300"}});
    ASSERT_EQ(save(r, rec), books::AccountsSave::Result::Saved);
    // One voucher that debits and credits the bank.
    mdlAccounts::PostAccounts(db(), "Journal", AppState.gdtAppDate, kBank, kRent, "77", "5", 100);
    // Same type, number and id as the posting before it, so both belong to one voucher: 100 in
    // less 30 out is shown as a net debit of 70.
    mdlAccounts::PostAccounts(db(), "Journal", AppState.gdtAppDate, kRent, kBank, "77", "5", 30);

    const auto rows = books::bankrec::FillLedger(db(), kBank, AppState.gdtFYStart, AppState.gdtAppDate, 0);
    // At least the opening row and three vouchers; asserted before rows are indexed from both
    // ends.
    ASSERT_GE(rows.size(), 4);
    // The posting dated five days before the year is not listed as a voucher but goes into the
    // opening balance.
    EXPECT_EQ(rows[0].cells[books::bankrec::colParticulars], "Opening Balance");
    EXPECT_EQ(rows[0].cells[books::bankrec::colDebit], "1000.00");
    const auto v = lines(0);
    ASSERT_EQ(v.size(), 3);
    // Looking up by type is enough here, as each of the three vouchers has a different one.
    auto find = [&](const QString& type) {
        for (const auto& l : v)
            if (l.cells[books::bankrec::colVchType] == type)
                return l;
        return books::bankrec::StatementRow{};
    };
    // Money out of the bank reads "By" with the ledgers debited, money in reads "To" with the
    // ledger credited.
    EXPECT_EQ(find("Payment").cells[books::bankrec::colParticulars], "By RENT,ELECTRICITY");
    EXPECT_EQ(find("Payment").cells[books::bankrec::colCredit], "150.00");
    EXPECT_EQ(find("Receipt").cells[books::bankrec::colParticulars], "To RAVI");
    EXPECT_EQ(find("Receipt").cells[books::bankrec::colDebit], "300.00");
    EXPECT_EQ(find("Journal").cells[books::bankrec::colDebit], "70.00");
    EXPECT_EQ(find("Journal").cells[books::bankrec::colCredit], "0.00");
    EXPECT_EQ(rows.last().cells[books::bankrec::colBalance].isEmpty(), true);
    // The last row has no balance, so the final running balance stands in the row before it.
    EXPECT_EQ(rows[rows.size() - 2].cells[books::bankrec::colBalance], "1220.00Dr");

    // Dated lines are reconciled; an undated one stores no date.
    auto all = books::bankrec::FillLedger(db(), kBank, AppState.gdtFYStart, AppState.gdtAppDate, 0);
    // Counts the vouchers given a date, here the payment and the journal, to compare with what the
    // save returns.
    int dated = 0;
    for (auto& row : all)
        if (row.mainId > 0 && row.cells[books::bankrec::colVchType] != "Receipt") {
            row.cells[books::bankrec::colReconcileDate] = AppState.gdtAppDate.toString("dd/MMM/yyyy");
            ++dated;
        }
    // The result counts vouchers, not the posting rows marked behind them.
    EXPECT_EQ(books::bankrec::Save(db(), all, "BANK"), dated);
    // The payment has two lines, each posted as a debit row and a credit row. All 4 rows are
    // marked, not only those that touch the bank.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Payment' AND Reconciled = 1 AND ReconcileDate = ?",
                    {AppState.gdtAppDate}),
              4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Receipt' AND (Reconciled <> 0 OR ReconcileDate IS NOT NULL)"), 0);
    const auto open = lines(2);
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].cells[books::bankrec::colVchType], "Receipt");
    EXPECT_EQ(lines(1).size(), 2);
    // Debits and credits are added up without sign: reconciled is 150 + 70 = 220. The rest is the
    // receipt's 300 plus the opening 1000, so the opening row counts as not reconciled.
    const auto t = books::bankrec::CalcTotal(all);
    EXPECT_DOUBLE_EQ(t.reconciled, 220);
    EXPECT_DOUBLE_EQ(t.notReconciled, 1300);

    // A date cleared and saved takes the voucher back out.
    for (auto& row : all)
        row.cells[books::bankrec::colReconcileDate].clear();
    // No line is dated, so the count is 0, but the save must still write the emptied dates to the
    // vouchers.
    EXPECT_EQ(books::bankrec::Save(db(), all, "BANK"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE Reconciled = 1 OR ReconcileDate IS NOT NULL"), 0);
}

TEST_P(BankTest, TheWindowRefusesADateBeforeTheVoucherAndExportsTheStatement)
{
    VchTypeClass rec = type("Receipt");
    auto r = fresh(rec, kBank, books::kDr, {{kCustomer, "300"}});
    ASSERT_EQ(save(r, rec), books::AccountsSave::Result::Saved);
    auto* w = new frmBankReconciliation;
    w->cboLedger->setCurrentIndex(w->cboLedger->findText("BANK"));
    w->cmdShowClick();
    int line = -1;
    // Some rows have no item in the type column, hence the test for null before the text is read.
    // The line stays -1 when no receipt is found.
    for (int i = 0; i < w->msgDetails->rowCount(); ++i)
        if (w->msgDetails->item(i, books::bankrec::colVchType) &&
            w->msgDetails->item(i, books::bankrec::colVchType)->text() == "Receipt")
            line = i;
    ASSERT_GE(line, 0);
    // Setting the item sets off the window's own check, as typing would: a date one day before the
    // voucher brings the message and the cell is emptied.
    w->msgDetails->setItem(line, 1, new QTableWidgetItem(AppState.gdtAppDate.addDays(-1).toString("dd/MMM/yyyy")));
    EXPECT_TRUE(msgs().saw("Reconciliation date invalid"));
    EXPECT_TRUE(w->msgDetails->item(line, 1)->text().isEmpty());
    // A valid date may be typed in a shorter form; the window rewrites it in the one form the
    // statement uses.
    w->msgDetails->setItem(line, 1, new QTableWidgetItem(AppState.gdtAppDate.toString("d/M/yyyy")));
    EXPECT_EQ(w->msgDetails->item(line, 1)->text(), AppState.gdtAppDate.toString("dd/MMM/yyyy"));
    // The total follows the accepted date at once, before anything is saved.
    EXPECT_EQ(w->txtReconciled->text(), "300.00");
    EXPECT_EQ(w->cmdSaveClick(), 1);
    EXPECT_TRUE(msgs().saw("Reconciled 1 Transactions "));

    w->cmdExportClick();
    // The test environment records the file the window asks to open, which is how the exported
    // workbook is found.
    ASSERT_EQ(script->opened.size(), 1u);
    QFile f(script->opened[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), "PK");  // a workbook is a zip archive
    EXPECT_TRUE(script->opened[0].contains("Bank Reconciliation Statement BANK"));
    EXPECT_TRUE(msgs().saw("The spreadsheet is saved as"));
    delete w;
}

// Covers the register without an asset ledger, then typing, saving, saving again and saving
// without the right to edit.
TEST_P(BooksWindowsTest, AssetRegisterKeepsTheLedgersAssetsAndRefusesLetters)
{
    {
        // Before an asset ledger exists the list holds just a placeholder. Choosing it must not
        // pass as choosing a ledger, so the save is refused.
        auto* w = new frmAssetRegister;
        ASSERT_EQ(w->cboLedger->count(), 1);
        EXPECT_EQ(w->cboLedger->itemText(0), "<NO ASSETS>");
        w->cboLedger->setCurrentIndex(0);
        EXPECT_FALSE(w->cmdsaveClick());
        EXPECT_TRUE(msgs().saw("Asset Ledger is not selected Properly"));
        delete w;
    }
    addLedger(300, "FURNITURE", "FURNITURE", 8);
    // A new window is opened after the ledger is added, so that its list includes it.
    auto* w = new frmAssetRegister;
    w->show();
    w->cboLedger->setCurrentIndex(w->cboLedger->findText("FURNITURE"));
    w->loadLedger();
    // Quantity typed with letters in it: the letters are refused.
    w->msgAsset->setFocus();
    // Making the cell current brings the number editor over it. That is asserted before typing,
    // since the keys are sent to that editor directly.
    w->msgAsset->setCurrentCell(0, books::assets::colQty);
    ASSERT_EQ(GridCellEditor::ShownEditor(w->msgAsset), w->txtfloat);
    // The digits get through and the letters don't, so "1a2b" leaves 12; the Return key then puts
    // it in the cell.
    QTest::keyClicks(w->txtfloat, "1a2b");
    QTest::keyClick(w->txtfloat, Qt::Key_Return);
    EXPECT_EQ(w->msgAsset->item(0, books::assets::colQty)->text(), "12");
    // The editor leaves the quantity cell before the other cells are set directly.
    GridCellEditor::MoveEditor(w->msgAsset, GridCellEditor::LeaveCell, {});
    // An apostrophe and a percent sign must reach the table unchanged, as must the acquisition
    // date below, which is free text and is not parsed.
    w->msgAsset->setItem(0, books::assets::colDescription, new QTableWidgetItem("O'Neil desk 50%"));
    w->msgAsset->setItem(0, books::assets::colValue, new QTableWidgetItem("4500"));
    w->msgAsset->setItem(0, books::assets::colAcquiredOn, new QTableWidgetItem("1st of May"));
    ASSERT_TRUE(w->cmdsaveClick());
    const qint64 first = db().scalar("SELECT AssetID FROM tblAssetRegister").toLongLong();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAssetRegister WHERE LedgerID = 300 AND Qty = 12 AND Value = 4500 "
                    "AND AssetDescription = 'O''Neil desk 50%' AND AcquiredOn = '1st of May'"),
              1);
    // Saving again replaces the rows; a user without the Edit right cannot.
    ASSERT_TRUE(w->cmdsaveClick());
    // A higher id with the same single asset shows that a save inserts new rows in place of the
    // old ones. Nothing else should therefore hold on to an AssetID across saves.
    EXPECT_GT(db().scalar("SELECT AssetID FROM tblAssetRegister").toLongLong(), first);
    denyAllBut("ASSETREGISTER=100010000;");
    EXPECT_FALSE(w->cmdsaveClick());
    EXPECT_TRUE(msgs().saw("User Permission denied for Updation."));
    // The refusal has to come before the old rows are removed, or the asset would be lost.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAssetRegister"), 1);
    delete w;
}
