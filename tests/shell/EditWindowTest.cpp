// The Edit Window as a shop uses it: lists of every kind, records opened, created, deleted and
// merged, and the list as a spreadsheet.
#include "EditWindowFixture.h"

#include "books/window/frmReceipt.h"
#include "core/Settings.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "masters/Windows.h"
#include "masters/ledgers/LedgerRecord.h"
#include "masters/items/frmItem.h"
#include "masters/ledgers/frmLedger.h"
#include "masters/payroll/Attendance.h"
#include "masters/payroll/Employee.h"
#include "shell/editwindow/EditActions.h"
#include "shell/editwindow/EditList.h"
#include "shell/editwindow/frmEditWindow.h"
#include "shell/explorer/ExplorerLists.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "support/XlsxReader.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

using namespace accountstest;
using namespace shell::editwin;

class EditWindowTest : public EditWindowDbTest {
protected:
    // Writes the tblSales row alone, without item lines or postings. A test that uses it sets
    // checkBooksAtEnd to false, and posts the amount itself if it needs a balance.
    void bill(qint64 id, const QString& no, const QDate& date, qint64 party, double amount, const QString& narration = {})
    {
        db().exec("INSERT INTO tblSales (InvId, InvNo, AutoNum, InvDate, VchType, LedgerId, Party, BillAmt, UserNarration) "
                  "VALUES (?, ?, ?, ?, 'Sales', ?, 'X', ?, ?)",
                  {id, no, id, date, party, amount, narration});
    }
    // Goes through the real voucher save, so the payment has its postings as well. The id is read
    // from the voucher after the save.
    qint64 payment(qint64 expense, const QString& amount)
    {
        VchTypeClass vch = type("Payment");
        books::AccountsVoucher v = fresh(vch, kCash, 1, {{expense, amount}});
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
        return v.VchID;
    }
};
SD_DB_TEST_SUITE(EditWindowTest);

TEST_P(EditWindowTest, CustomersListedUnderTheirCaptionOpenInTheCustomerViewAndNewSupplierStartsInItsGroup)
{
    db().exec("UPDATE tblLedger SET AccountGroupID = 10 WHERE LID = 47");  // a technical ledger never listed
    frmEditWindow* w = open("Customer");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->windowTitle().endsWith("[Customer]"));
    EXPECT_EQ(w->model()->columns().first().header, "Code");
    EXPECT_GE(rowOf(w, "RAVI"), 0);
    EXPECT_GE(rowOf(w, "ANITHA"), 0);
    // Ledger 47 was just moved to group 10, the customers' group, so its absence shows that the
    // list does not go by the group alone.
    EXPECT_EQ(rowOf(w, "<DELIVERY NOTE DEBTORS>"), -1);
    EXPECT_EQ(rowOf(w, "MEGA"), -1);
    EXPECT_TRUE(w->action("SMS")->isVisible());

    select(w, rowOf(w, "RAVI"));
    // The keys below are sent to the list, which is to act on its selected row.
    w->lsvMain->setFocus();
    QTest::keyClick(w->lsvMain, Qt::Key_F2);
    frmLedger* ledger = shown<frmLedger>();
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->windowTitle(), "CUSTOMER");
    EXPECT_EQ(ledger->txtAliasName->text(), "RAVI");
    // shown() returns the first visible window of the class, so the customer's window must go
    // before the new supplier's is looked for.
    delete ledger;

    w->DisplayEditData("Supplier");
    QTest::keyClick(w->lsvMain, Qt::Key_N, Qt::ControlModifier);
    ledger = shown<frmLedger>();
    ASSERT_TRUE(ledger);
    // Group 11 is filled in from the kind listed, and the box is locked so that a new supplier
    // cannot be put in another group.
    EXPECT_EQ(ledger->cboAccountGroup->currentData().toLongLong(), 11);
    EXPECT_FALSE(ledger->cboAccountGroup->isEnabled());
}

TEST_P(EditWindowTest, KindsNamedByEntriesGroupsAndVoucherNumbers)
{
    checkBooksAtEnd = false;  // its bills are written by hand, without lines
    // The three numbers of 15 June differ only in their middle character: a quote, a percent sign
    // and a plain digit.
    bill(1, "A'1", QDate(2026, 6, 15), kCustomer, 100);
    bill(2, "A%1", QDate(2026, 6, 15), kCustomer, 200);
    bill(3, "A11", QDate(2026, 6, 15), kCustomer, 300);
    bill(4, "A12", QDate(2026, 5, 1), kCustomer, 400);  // outside the period
    const QDate day(2026, 6, 15);
    struct Case {
        const char* text;
        const char* number;
        QStringList bills;
    };
    // The number is matched anywhere in the voucher number, so "1" finds all three of the day. The
    // quote must not break the SQL, and an empty text sets no filter.
    const Case cases[] = {
        {"Sales (Counter bills)", "", {"A'1", "A%1", "A11"}},
        {"Sales", "'", {"A'1"}},
        {"Sales", "%", {"A%1"}},  // the user's % is a character, not "anything"
        {"Sales", "1", {"A'1", "A%1", "A11"}},
    };
    for (const Case& c : cases) {
        // The path a list takes: KindOf cuts the tree's text down to the kind, PlanFor makes the
        // plan for period and number, ListKeys finds the records and ListCells fetches the cells
        // for the ids given.
        const ListPlan p = PlanFor(KindOf(c.text), day, day, c.number);
        QStringList got;
        const QVector<RowRef> keys = ListKeys(db(), p);
        QVector<qint64> ids;
        for (const RowRef& r : keys)
            ids << r.key;
        const auto cells = ListCells(db(), p, ids);
        // The cells are looked up by record key; the first column is the bill number.
        for (const RowRef& r : keys)
            got << cells.value(r.key).value(0).toString();
        // Both sides are sorted because the order of the rows is not what is tested here.
        got.sort();
        QStringList want = c.bills;
        want.sort();
        EXPECT_EQ(got, want) << c.text << " " << c.number;
    }
    frmEditWindow* w = open("Sales (Counter bills)");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->windowTitle().endsWith("[Sales]"));
    EXPECT_EQ(w->model()->rowCount(), 3);  // the period is the working date's, 15 June
    EXPECT_TRUE(w->txtSearch->isVisible());
    // Moving the start back to 1 May brings in the fourth bill, so the count goes from 3 to 4.
    w->dtpFrom->setDate(QDate(2026, 5, 1));
    w->tbToolBar_ButtonClick("Refresh");
    EXPECT_EQ(w->model()->rowCount(), 4);
    // A group of the tree lists nothing; "Transactions" hides the list.
    w->DisplayEditData("Masters");
    EXPECT_EQ(w->model()->rowCount(), 0);
    EXPECT_EQ(w->model()->columns().first().header, "InvNo");  // the headers stay
    w->DisplayEditData("Transactions");
    EXPECT_FALSE(w->lsvMain->isVisible());
    // After "Transactions" has hidden the list, a kind with records must show it again.
    w->DisplayEditData("Items");
    EXPECT_TRUE(w->lsvMain->isVisible());
    msgs().clear();
    // No item exists in this test, so nothing is selected, and the message takes in the kind's
    // name as it stands.
    w->tbToolBar_ButtonClick("Edit");
    EXPECT_EQ(msgs().last(), "Select a Items to edit.");
}

TEST_P(EditWindowTest, ClosingAListOfMoreThanTenRowsAsks)
{
    for (int i = 0; i < 8; ++i)
        addLedger(300 + i, QStringLiteral("CUST %1").arg(i), QStringLiteral("C%1").arg(i), 10);
    frmEditWindow* w = open("Customer");  // 8 + RAVI, ANITHA and the general customer: 11 rows
    ASSERT_EQ(w->model()->rowCount(), 11);
    // No keeps the window open, and close() reports that by returning false.
    msgs().answers.push_back(sd::MsgResult::No);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(msgs().saw("Are you sure to unload this window"));
    // One customer fewer makes 10 rows. That is no longer more than ten, so the window closes
    // without a question.
    db().exec("DELETE FROM tblLedger WHERE LID = 300");
    w->tbToolBar_ButtonClick("Refresh");
    msgs().clear();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(msgs().messages.empty());
}

TEST_P(EditWindowTest, MasterDeletesGuardedAndDoneWhole)
{
    checkBooksAtEnd = false;  // its bills are written by hand, without lines
    MasterDelete d(db());
    // A salesman with attendance stays.
    masters::EmployeeRecord e;
    e.EmpCode = "S1";
    e.EmpFname = "Suresh";
    // The save also fills in EmpID and LedgerID, which the checks below use.
    ASSERT_TRUE(masters::EmployeeEngine::Save(db(), e, true, 0, {}).saved);
    db().exec("INSERT INTO tblAttendance (ID, EmpID, TrDate, FNBlnPresent, AnBLNPresent) VALUES (1, ?, ?, 1, 1)",
              {e.EmpID, QDate(2026, 6, 1)});
    // No answer is queued: the attendance row stops the delete.
    EXPECT_EQ(d.Run("SalesMan", e.EmpID, "S1"), DeleteResult::Refused);
    EXPECT_EQ(msgs().last(), "This  SalesMan  is associated with Attendance. You can't delete this.");
    // Without it, the salesman goes with its unused ledger.
    db().exec("DELETE FROM tblAttendance");
    msgs().answers.push_back(sd::MsgResult::Yes);
    EXPECT_EQ(d.Run("SalesMan", e.EmpID, "S1"), DeleteResult::Deleted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblEmployeeMaster WHERE EmpID = ?", {e.EmpID}), 0);
    // The ledger came into being with the employee and has no transactions, so it goes in the same
    // delete.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE LID = ?", {e.LedgerID}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'SalesMan' AND TypeofAction = 'Delete'"), 1);

    // A category names its items' number only after the question.
    db().exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (5, 'SOAPS')");
    for (int i = 1; i <= 3; ++i)
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, CategoryID) VALUES (?, ?, ?, 5)",
                  {i, QStringLiteral("S%1").arg(i), QStringLiteral("Soap %1").arg(i)});
    msgs().clear();
    // The category is asked about first and checked after, so even a Yes ends in a refusal, and
    // two messages are expected.
    msgs().answers.push_back(sd::MsgResult::Yes);
    EXPECT_EQ(d.Run("Category", 5, "SOAPS"), DeleteResult::Refused);
    ASSERT_EQ(msgs().messages.size(), 2u);
    EXPECT_EQ(msgs().messages[0].text, "Are you sure to delete this Category");
    EXPECT_EQ(msgs().messages[1].text, "This Category is associated with 3 Items. Can't Delete now");

    struct Case {
        const char* kind;
        qint64 id;
        const char* row;
        // Null stands for the longer text about transactions, which is put together in the check
        // below.
        const char* message;
    };
    const Case refusals[] = {
        {"Ledger", 101, "<GEN SUPP>", "You can't Delete the default ledger"},
        {"Customer", kCustomer, "RAVI", nullptr},  // named below by a bill
        {"PriceList", 7, "mrp=auto", "Default pricelist can't be deleted"},
        {"Account Group", 19, "LOANS AND ADVANCES", "You cant delete the default Accountgroup"},
        {"Account Group", 10, "CUSTOMER", "There are Ledgers Under this account group. This can't be deleted now"},
    };
    // Gives RAVI a bill, the reason for the refusal of the Customer case.
    bill(9, "9", QDate(2026, 6, 15), kCustomer, 10);
    for (const Case& c : refusals) {
        msgs().clear();
        EXPECT_EQ(d.Run(c.kind, c.id, c.row), DeleteResult::Refused) << c.kind;
        EXPECT_EQ(msgs().last(), c.message ? QString::fromLatin1(c.message)
                                           : QStringLiteral("This  Ledger/Supplier/Customer  is associated with transactions. "
                                                            "You can't delete this."));
    }
}

TEST_P(EditWindowTest, ALedgerDeleteThatFailsLeavesTheLedgerItsOpeningAndItsRow)
{
    masters::LedgerRecord l;
    l.LName = l.LAliasName = "SHORT LIVED";
    l.AccountGroupID = 10;
    l.Type = "Dr";
    // The opening balance is kept as two Opening rows in tblVoucher whose Particulars hold the
    // ledger's id, which is how they are found below.
    l.OpBalance = 500;
    const qint64 id = masters::LedgerEngine::Save(db(), l, false);
    frmEditWindow* w = open("Customer");
    const int row = rowOf(w, "SHORT LIVED");
    ASSERT_GE(row, 0);
    select(w, row);
    const int rows = w->model()->rowCount();

    MasterDelete d(db());
    // Throws just before the log row is written, when the delete's own work is already done, so
    // everything up to there has to be undone.
    d.beforeLogRow = [] { throw sd::DbError(sd::DbError::Kind::Other, "forced"); };
    msgs().answers.push_back(sd::MsgResult::Yes);
    // Failed is kept apart from Refused: the delete was allowed and begun, but an error stopped
    // it.
    EXPECT_EQ(d.Run("Customer", id, "SHORT LIVED"), DeleteResult::Failed);
    EXPECT_TRUE(msgs().saw("Nothing was changed"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE LID = ?", {id}), 1);
    // Both opening rows are back with the ledger, which shows that they share one unit of work.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Opening' AND Particulars = ?", {QString::number(id)}), 2);

    // Through the window the same delete goes whole, and the row with it.
    msgs().answers.push_back(sd::MsgResult::Yes);
    // The hook was set on the local MasterDelete only, so the delete started from the window runs
    // to its end.
    QTest::keyClick(w->lsvMain, Qt::Key_Delete);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE LID = ?", {id}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Opening' AND Particulars = ?", {QString::number(id)}), 0);
    EXPECT_EQ(w->model()->rowCount(), rows - 1);
    EXPECT_EQ(rowOf(w, "SHORT LIVED"), -1);
}

TEST_P(EditWindowTest, AnItemWithMovementsIsOnlyDeactivatedOneWithoutGoesWithItsBarcodeBatch)
{
    checkBooksAtEnd = false;  // its movements are written by hand
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, mfgBarcode) VALUES (1, 'SOLD', 'Sold item', '')");
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, mfgBarcode) VALUES (2, 'NEW', 'New item', '8901')");
    // Two batches for the new item: one carries the item's own barcode, 8901, the other is B2.
    db().exec("INSERT INTO tblStock (ItemID, BatchCode, BatchUnique) VALUES (2, '8901', '8901@0.00'), (2, 'B2', 'B2@0.00')");
    // This one row is what makes the first item count as used; the second has stock batches but no
    // movement.
    db().exec("INSERT INTO tblStockHistory (StockHisId, ItemID, QtyIN, QtyOut, BatchUnique) VALUES (1, 1, 5, 0, 'X@0.00')");
    frmEditWindow* w = open("Items");
    ASSERT_EQ(w->model()->rowCount(), 2);

    select(w, rowOf(w, "SOLD"));
    // Yes is answered, yet the item is kept: its movements turn the delete into a deactivation.
    msgs().answers.push_back(sd::MsgResult::Yes);
    w->tbToolBar_ButtonClick("Delete");
    EXPECT_TRUE(msgs().saw("You can't Delete the this Item <SOLD> as One or more vouchers are associalted with this item"));
    EXPECT_EQ(count("SELECT ActiveStatus FROM tblItemMaster WHERE ItemID = 1"), 0);
    // The row stays in the list and changes colour, and the colour is looked up by the record's
    // key, not by the row number.
    EXPECT_EQ(w->model()->rowColor(w->model()->keyAt(rowOf(w, "SOLD"))), QColor(Qt::darkGreen));
    // Logged as a Cancel and not as a Delete, since the record is still there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = 'Cancel' AND FormName = 'Item : SOLD'"), 1);

    select(w, rowOf(w, "NEW"));
    msgs().answers.push_back(sd::MsgResult::Yes);
    w->tbToolBar_ButtonClick("Delete");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblItemMaster WHERE ItemID = 2"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock WHERE ItemID = 2 AND BatchCode = '8901'"), 0);
    // Only the batch under the barcode goes with the item; the other one stays in the stock table.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock WHERE ItemID = 2 AND BatchCode = 'B2'"), 1);
    EXPECT_EQ(w->model()->rowCount(), 1);
}

TEST_P(EditWindowTest, APaymentIsDeletedByItsOwnWindowPostingsAndAll)
{
    // Saved through the engine, so there is a row in tblNotes and postings in tblVoucher for the
    // delete to remove.
    const qint64 id = payment(kRent, "750");
    frmEditWindow* w = open("Payment");
    ASSERT_EQ(w->model()->rowCount(), 1);
    select(w, 0);
    msgs().answers.push_back(sd::MsgResult::Yes);
    w->tbToolBar_ButtonClick("Delete");
    EXPECT_TRUE(msgs().saw("Are you sure to delete this Voucher"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchId = ?", {id}), 0);
    // This was the only payment, so no posting of that type may be left at all.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Payment'"), 0);
    EXPECT_EQ(w->model()->rowCount(), 0);
}

TEST_P(EditWindowTest, MergeAsksTheCompanysCodeMovesEveryRowAndBalances)
{
    checkBooksAtEnd = false;  // its bills are written by hand, without lines
    VchTypeClass vch = type("Receipt");
    books::AccountsVoucher r = fresh(vch, kCash, 0, {{kCustomer2, "300"}});
    ASSERT_EQ(save(r, vch), books::AccountsSave::Result::Saved);
    bill(1, "1", QDate(2026, 6, 15), kCustomer2, 300);
    // bill() posts nothing, so the sale of 300 is posted here. Together with the receipt of 300
    // the two customers' balances come to nil once merged.
    mdlAccounts::PostAccounts(db(), "Sales", QDate(2026, 6, 15), kCustomer2, 1, "1", "1", 300);
    Merge m(db());

    // No code set: the merge says so.
    EXPECT_EQ(m.Run("Customer", kCustomer2, kCustomer), MergeResult::NotSet);
    EXPECT_TRUE(msgs().saw("MergeAccessCode"));
    mdlMain::AppSetting(db(), "MergeAccessCode", true, "12345678901234567890");
    // A wrong code changes and shows nothing.
    msgs().clear();
    script->inputs.push_back(QStringLiteral("1111"));
    EXPECT_EQ(m.Run("Customer", kCustomer2, kCustomer), MergeResult::WrongCode);
    EXPECT_TRUE(msgs().messages.empty());
    // Both rows that debit the source ledger are still there, so the wrong code moved nothing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE DrLID = ?", {kCustomer2}), 2);
    // Rows under the spelling "SUPPLIER" cannot be merged.
    script->inputs.push_back(QStringLiteral("12345678901234567890"));
    // The right code is queued and the kind is still turned down.
    EXPECT_EQ(m.Run("SUPPLIER", kSupplier, 101), MergeResult::NotAvailable);
    EXPECT_EQ(msgs().last(), "Merge feature is not available for this data");

    script->inputs.push_back(QStringLiteral("12345678901234567890"));
    // After the right code there is still a question to answer before anything is moved.
    msgs().answers.push_back(sd::MsgResult::Yes);
    EXPECT_EQ(m.Run("Customer", kCustomer2, kCustomer), MergeResult::Merged);
    EXPECT_EQ(msgs().last(), "Transfered Data to Destination Ledger");
    // Each statement takes two values. The one for tblSales names LedgerId twice so that the same
    // pair fits all three.
    for (const char* sql : {"SELECT COUNT(*) FROM tblVoucher WHERE DrLID = ? OR CrLID = ?",
                            "SELECT COUNT(*) FROM tblNotes WHERE DrLid = ? OR CrLid = ?",
                            "SELECT COUNT(*) FROM tblSales WHERE LedgerId = ? OR LedgerId = ?"})
        EXPECT_EQ(count(sql, {kCustomer2, kCustomer2}), 0) << sql;
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSales WHERE LedgerId = ?", {kCustomer}), 1);
    EXPECT_DOUBLE_EQ(balance(kCustomer), 0);  // 300 sold, 300 received
    // Moving rows from one ledger to another must leave the total of debits equal to the total of
    // credits.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) - SUM(AmountC) FROM tblVoucher").toDouble(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE LID = ?", {kCustomer2}), 1);  // the source stays
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE OldData LIKE 'Merged Customer%'"), 1);

    // A ledger with an opening balance is not merged: its balance would be lost or counted twice.
    masters::LedgerRecord l;
    l.LName = l.LAliasName = "OLD DUPLICATE";
    l.AccountGroupID = 10;
    l.Type = "Dr";
    l.OpBalance = 90;
    const qint64 old = masters::LedgerEngine::Save(db(), l, false);
    // The code is asked for again on every run, so it has to be queued anew.
    script->inputs.push_back(QStringLiteral("12345678901234567890"));
    EXPECT_EQ(m.Run("Customer", old, kCustomer), MergeResult::Refused);
    // The opening row still names the old ledger, so the refusal came before any row was moved.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Opening' AND DrLID = ?", {old}), 1);
}

TEST_P(EditWindowTest, PaymentListAsASpreadsheetUnderItsTitle)
{
    // The working date and the start of the year are set before the payments are saved, because
    // the list below looks for both of them in May 2025.
    AppState.gdtAppDate = QDate(2025, 5, 10);
    AppState.gdtFYStart = QDate(2025, 4, 1);
    payment(kRent, "1200");
    payment(kElectricity, "300.50");
    frmEditWindow* w = open("Payment");
    w->dtpFrom->setDate(QDate(2025, 5, 1));
    w->dtpTo->setDate(QDate(2025, 5, 31));
    w->tbToolBar_ButtonClick("Refresh");
    ASSERT_EQ(w->model()->rowCount(), 2);
    // The export asks before it writes, so the answer has to be waiting.
    msgs().answers.push_back(sd::MsgResult::Yes);
    w->tbToolBar_ButtonClick("ExportToExcel");
    EXPECT_TRUE(msgs().saw("Do you want to export the displayed data to 'Excel'."));
    // The file is read back from disk, so the checks see what a spreadsheet program would open.
    const sdtest::Sheet s = sdtest::ReadXlsx(w->lastExport());
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.name, "Payment");
    // The title is in row 2 with the period as day, month and two-digit year; the headers are in
    // row 4 and the data begins in row 5.
    EXPECT_EQ(s.cells.value("A2"), "Payment From:01/05/25 To:31/05/25");
    EXPECT_EQ(s.cells.value("A4"), "Voucher No");
    EXPECT_EQ(s.cells.value("C4"), "DRLedger");
    EXPECT_EQ(s.cells.value("A5"), "1");
    EXPECT_EQ(s.cells.value("C5"), "RENT");
    // The amount entered as 300.50 is read back without its last zero.
    EXPECT_EQ(s.cells.value("E6"), "300.5");
    // Two payments fill rows 5 and 6, so nothing may follow in row 7.
    EXPECT_FALSE(s.cells.contains("A7"));
}

TEST_P(EditWindowTest, TheKeysWalkTheKindsAndEnterGoesIntoTheList)
{
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (5, 'SOAP', 'Bath soap')");
    frmEditWindow* w = open("Customer");
    ASSERT_TRUE(w);
    QTreeWidget* tree = w->trvMain;
    tree->setFocus();
    tree->setCurrentItem(tree->topLevelItem(1));  // "Masters"
    // Each node the arrows reach is listed at once.
    for (int steps = 0; KindOf(tree->currentItem()->text(0)) != u"Items"; ++steps) {
        // On the last node the Down key leaves the current item where it is, so without this limit
        // the loop would never end if Items were missing.
        ASSERT_LT(steps, 30) << "no Items entry under Masters";
        QTest::keyClick(tree, Qt::Key_Down);
        // The window's kind must follow each single step, not just the last one.
        EXPECT_EQ(w->mstrMenuText, KindOf(tree->currentItem()->text(0)));
    }
    // The only item stands in the first row, the row Enter is to open below.
    EXPECT_EQ(rowOf(w, "SOAP"), 0);
    // Enter on a kind with records goes into its list, and there Enter opens the record.
    QTest::keyClick(tree, Qt::Key_Return);
    // Enter in the tree may only move the focus; a window for a new item would be wrong here.
    EXPECT_FALSE(shown<frmItem>()) << "no new item";
    EXPECT_TRUE(w->lsvMain->hasFocus());
    QTest::keyClick(w->lsvMain, Qt::Key_Return);
    frmItem* item = shown<frmItem>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->txtItemCode->text(), "SOAP");
}

TEST_P(EditWindowTest, NewCustomerGroupOpensTheCategoryThenTheGroupItem)
{
    QStringList keys;
    // The first hook collects the keys in place of opening windows. It refers to the local list,
    // so the former hooks are put back before the test ends.
    const sd::launcher::Hooks previous = sd::launcher::setHooks({[&keys](const QString& k) { keys << k; }, {}, {}});
    frmEditWindow* w = open("CustomerGroup");
    ASSERT_TRUE(w);
    QTest::keyClick(w->lsvMain, Qt::Key_N, Qt::ControlModifier);
    sd::launcher::setHooks(previous);
    // The order counts: the category comes before the group item.
    EXPECT_EQ(keys, (QStringList{"Category", "GroupItems"}));
}

TEST_P(EditWindowTest, TheSpreadsheetLeavesOutTheCostsTheListHides)
{
    // The two costs, 17.25 and 16.75, appear in no other column, so finding either in the exported
    // row means that a cost got out.
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Srate, Prate, ROL, TempRate) "
              "VALUES (5, 'SOAP', 'Bath soap', 25, 17.25, 4, 16.75)");
    // Set before the window opens, so that the list is built with the costs hidden.
    AppState.gblnHideProfit = true;
    frmEditWindow* w = open("Items");
    ASSERT_EQ(w->model()->rowCount(), 1);
    msgs().answers.push_back(sd::MsgResult::Yes);
    w->tbToolBar_ButtonClick("ExportToExcel");
    const sdtest::Sheet s = sdtest::ReadXlsx(w->lastExport());
    ASSERT_TRUE(s.ok);
    QStringList headers, row;
    // Headers and values are read for the same letters, so one index serves both lists; a cell
    // that is not in the sheet gives an empty text.
    for (char c = 'A'; c <= 'Z'; ++c) {
        headers << s.cells.value(QChar(c) + QStringLiteral("4"));
        row << s.cells.value(QChar(c) + QStringLiteral("5"));
    }
    EXPECT_FALSE(headers.contains("Prate"));
    EXPECT_FALSE(headers.contains("TempRate"));
    // The values are checked as well as the headers, because leaving out a heading alone would
    // still give the cost away.
    EXPECT_FALSE(row.contains("17.25"));
    EXPECT_FALSE(row.contains("16.75"));
    // The columns left keep their own values.
    const int rol = headers.indexOf("ROL");
    ASSERT_GE(rol, 0);
    // If a hidden column were dropped from the headers but not from the data, ROL would show its
    // neighbour's value and not its own 4.
    EXPECT_EQ(row.value(rol), "4");
    EXPECT_EQ(row.value(headers.indexOf("Srate")), "25");
}

// The items' valuation rate is this connection's, of the company's costing, never what the
// column of the item master last kept.
TEST_P(EditWindowTest, TheItemsListShowsTheValuationRateOfTheCompanysCosting)
{
    // The stored TempRate of 16.75 differs from the MRP of 30, so the result tells which of the
    // two was used.
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Srate, Prate, MRP, TempRate) "
              "VALUES (5, 'SOAP', 'Bath soap', 25, 17.25, 30, 16.75)");
    mdlMain::WriteAppSetting(db(), "INTCOSTINGID", "4");  // valued at the MRP
    // Items are listed without a period, so both dates are left null.
    const ListPlan p = PlanFor("Items", {}, {});
    int column = -1;
    // The column is found by its header, so the test does not depend on its place in the list; -1
    // means it is missing.
    for (int c = 0; c < p.columns.size(); ++c)
        if (p.columns[c].header == "TempRate")
            column = c;
    ASSERT_GE(column, 0);
    const QVector<RowRef> keys = ListKeys(db(), p);
    ASSERT_EQ(keys.size(), 1);
    // The cells are keyed by ItemID, here 5. The rate shown is the MRP of 30 and not the 16.75
    // kept in the item master.
    EXPECT_DOUBLE_EQ(ListCells(db(), p, {keys[0].key}).value(5).value(column).toDouble(), 30);
}
