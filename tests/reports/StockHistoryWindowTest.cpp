// The stock history window from the keyboard: the cheque register shown, filtered and opened
// row by row through the window registry, exported after its question; the stock mode's Show
// lists an item's movements.
#include "core/AppState.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Dialogs.h"
#include "reports/window/Registration.h"
#include "reports/window/frmStockHistory.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUuid>

using reportwin::frmStockHistory;

namespace {

class StockHistoryWindowTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the code below would still run for a skipped test.
        if (IsSkipped())
            return;
        reportwin::registerWindows();
        // The receipt window stands in by its request.
        sd::registerWindow("frmReceipt", [this](const sd::OpenRequest& r) -> QWidget* {
            opened.push_back(r);
            return nullptr;
        });
        // Ledger 701 is the credit side of both cheques and, in the stock test, the supplier on
        // the purchase. Its name is what the party column is expected to show.
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, GroupName, AccountGroupID) VALUES (701, 'ANAND', 'ANAND', "
                  "'CUSTOMER', 10)");
        // The two cheques differ in number, date and status, so one filter can tell them apart:
        // "45" occurs in 004512 but not in 7788, and only 7788 is Cleared.
        note(31, "Receipt Cheque", "004512", QDate(2026, 6, 10), "Pending");
        note(32, "Receipt Cheque", "7788", QDate(2026, 6, 12), "Cleared");
        // The export test sets only the From date and expects a period ending 30/06/26, which
        // comes from this day.
        AppState.gdtAppDate = QDate(2026, 6, 30);
    }
    // Stores one 500.00 note whose number is its id as text. The voucher date is 1 June for every
    // note, so a cheque date in the list cannot be mistaken for it.
    void note(qint64 vch, const QString& type, const QString& no, const QDate& chequeDate, const QString& status)
    {
        db().exec("INSERT INTO tblNotes (VchId, VchNo, Vchdate, DRCR, DrLid, CrLid, amount, VchType, ChequeNo, ChequeDate, "
                  "ChequeStatus, BankName, GuidNotes) VALUES (?, ?, ?, 'Dr', 4, 701, 500, ?, ?, ?, ?, 'CANARA', ?)",
                  {vch, QString::number(vch), QDate(2026, 6, 1), type, no, chequeDate, status,
                   QUuid::createUuid().toString(QUuid::WithoutBraces)});
    }
    // Opens the window through the registry and returns null if the registry gives none or one of
    // another class, so callers assert the result before using it. The two fixed options go in
    // after the caller's and replace entries of the same name in more.
    frmStockHistory* open(bool cheques, const QVariantMap& more = {})
    {
        sd::OpenRequest r;
        r.windowClass = "frmStockHistory";
        r.options = more;
        r.options.insert("ChequeRegister", cheques);
        r.options.insert("CloseFirst", true);
        auto* w = qobject_cast<frmStockHistory*>(sd::openRegisteredWindow(r));
        if (w) {
            w->show();
            // A widget reports hasFocus() only inside the active window, and the F9 check depends
            // on that.
            w->activateWindow();
        }
        return w;
    }
    // Column 8 of the register holds the cheque number. A list without rows gives an empty
    // QStringList, which is how a filter that matches nothing is checked.
    static QStringList numbers(const frmStockHistory* w)
    {
        QStringList out;
        for (int i = 0; i < w->lvwHistory->topLevelItemCount(); ++i)
            out << w->lvwHistory->topLevelItem(i)->text(8);
        return out;
    }
    std::vector<sd::OpenRequest> opened;
};

}  // namespace

TEST_P(StockHistoryWindowTest, TheChequeRegisterListsFiltersAndOpensItsReceipts)
{
    frmStockHistory* w = open(true);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Cheque Register");
    // Both cheque dates, 10 and 12 June, and the common voucher date of 1 June fall on or after
    // this day.
    w->dtpFrom->setDate(QDate(2026, 6, 1));
    QTest::mouseClick(w->cmdShow, Qt::LeftButton);
    ASSERT_EQ(w->lvwHistory->topLevelItemCount(), 2);
    const QTreeWidgetItem* first = w->lvwHistory->topLevelItem(0);
    EXPECT_EQ(first->text(1), "Receipt Cheque");
    EXPECT_EQ(first->text(2), "ANAND");
    // The cheque's own date, not the voucher's 1 June.
    EXPECT_EQ(first->text(5), "10-Jun-2026");
    EXPECT_EQ(first->text(6), "500");
    EXPECT_EQ(first->text(10), "Pending");
    // "45" in the number box lists that cheque; another status hides it.
    w->txtItem->setText("45");
    QTest::mouseClick(w->cmdShow, Qt::LeftButton);
    EXPECT_EQ(numbers(w), QStringList{"004512"});
    // The number box still holds "45", so both filters apply together: 004512 is Pending and 7788
    // lacks "45", which leaves no row.
    w->cboSerialNO->setCurrentIndex(w->cboSerialNO->findText("Cleared"));
    QTest::mouseClick(w->cmdShow, Qt::LeftButton);
    EXPECT_EQ(numbers(w), QStringList{});
    // Nothing to open in an empty list; Enter on a row opens the receipt on its voucher.
    w->lvwHistory->setFocus();
    QTest::keyClick(w->lvwHistory, Qt::Key_Return);
    EXPECT_TRUE(opened.empty());
    // The first status entry lets the Pending cheque back in. "45" is still typed, so row 0 is
    // voucher 31, the id expected below.
    w->cboSerialNO->setCurrentIndex(0);
    QTest::mouseClick(w->cmdShow, Qt::LeftButton);
    w->lvwHistory->setCurrentItem(w->lvwHistory->topLevelItem(0));
    QTest::keyClick(w->lvwHistory, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].vchType, "Receipt Cheque");
    EXPECT_EQ(opened[0].id, 31);
    EXPECT_TRUE(opened[0].editMode);
    EXPECT_TRUE(w->lvwHistory->isEnabled());
    // F9 from any box puts the focus on the list.
    w->txtItem->setFocus();
    QTest::keyClick(w->txtItem, Qt::Key_F9);
    // The focus may move only once events are processed, so the check polls for up to five seconds
    // instead of reading it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->lvwHistory->hasFocus(); }, 5000));
}

TEST_P(StockHistoryWindowTest, ExportAsksFirstAndWritesTheRegisterUnderItsPeriod)
{
    frmStockHistory* w = open(true);
    ASSERT_TRUE(w);
    w->dtpFrom->setDate(QDate(2026, 6, 1));
    QTest::mouseClick(w->cmdShow, Qt::LeftButton);
    std::vector<QString> files;
    sd::DialogSink sink;
    sink.openDocument = [&](const QString& p) {
        files.push_back(p);
        return true;
    };
    const sd::DialogSink previous = sd::setDialogSink(sink);
    // With No the question is still asked, but no file may reach the sink. The same click with Yes
    // then has to produce exactly one.
    msgs().answers = {sd::MsgResult::No};
    QTest::mouseClick(w->cmdExport, Qt::LeftButton);
    EXPECT_TRUE(msgs().saw("Do you want to export the displayed data to 'Excel'."));
    EXPECT_TRUE(files.empty());
    msgs().answers = {sd::MsgResult::Yes};
    QTest::mouseClick(w->cmdExport, Qt::LeftButton);
    // Put back before the ASSERT lines, which leave the test at once on failure. The sink's lambda
    // refers to files, a local that ends with this test.
    sd::setDialogSink(previous);
    ASSERT_EQ(files.size(), 1u);
    ASSERT_TRUE(QFile::exists(files[0]));
    QProcess unzip;
    // An Excel workbook is a zip archive. The -p switch writes the contents of all its parts to
    // standard output, so the texts are found whichever part holds them.
    unzip.start("unzip", {"-p", files[0]});
    // Also false when the program cannot be started. The checks on the question and on the file
    // have already run by then; only the reading of the texts is skipped.
    if (!unzip.waitForFinished(30000))
        GTEST_SKIP() << "unzip is not at hand: the workbook's texts not read";
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(xml.contains("Cheque Register From:01/06/26 To:30/06/26")) << xml.left(400).toStdString();
    // The same period with dots in place of slashes, as a sheet name may not contain a slash.
    EXPECT_TRUE(xml.contains("Sheet1 (01.06.26-30.06.26)"));
    EXPECT_TRUE(xml.contains("004512"));
}

TEST_P(StockHistoryWindowTest, ShowListsTheOpeningAndEveryMovementWithItsPartyAndTheTotals)
{
    // The expected cells are compared as text, so the number of decimals has to be fixed here.
    AppState.gstrQtyFormat = "0.00";
    AppState.gstrAmountFormat = "0.00";
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (5, 'K1', 'KETTLE')");
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (6, 'T1', 'TEAPOT')");
    db().exec("INSERT INTO tblStock (StockID, ItemID, BatchCode, BatchUnique, Qty) VALUES (60, 6, 'TP-9', 'TP-9', 0)");
    // Purchase 1 and sale 1 share an id on purpose of the lookup: a movement's RefID alone does
    // not name a voucher, its type has to pick the table.
    db().exec("INSERT INTO tblPurchase (InvID, InvNo, InvDate, VchType, LedgerID) VALUES (1, 'P-1', ?, 'Purchase', 701)",
              {QDate(2026, 4, 1)});
    db().exec("INSERT INTO tblSales (InvID, InvNo, InvDate, VchType, Party, LedgerID) VALUES (1, 'S-1', ?, 'Sales', 'CASH CUST', 100)",
              {QDate(2026, 5, 5)});
    // "Sales Cash" begins with "Sales", so the later filter on "Sales" fails if it matches by
    // prefix.
    db().exec("INSERT INTO tblSales (InvID, InvNo, InvDate, VchType, Party, LedgerID) VALUES (2, 'S-2', ?, 'Sales Cash', 'WALK IN', 100)",
              {QDate(2026, 5, 6)});
    // A stock journal whose ledger was deleted.
    db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchDate, VchType, LedgerID) VALUES (3, 'J-3', ?, 'Stock Adjustment', 999)",
              {QDate(2026, 5, 7)});
    // One movement with a single value per price kind. The insert below decides whether that value
    // belongs to the incoming or the outgoing side.
    struct Move {
        qint64 id, item;
        QString type;
        QDate day;
        double in, out, pValue, sValue, mrpValue;
        qint64 ref;
    };
    // The first movement lies before the May period and can appear only as the opening; the fifth
    // belongs to the other item and must stay out of the kettle's list.
    const Move moves[] = {{1, 5, "Purchase", QDate(2026, 4, 1), 10, 0, 1000, 1200, 1500, 1},
                          {2, 5, "Sales", QDate(2026, 5, 5), 0, 3, 300, 360, 450, 1},
                          {3, 5, "Sales Cash", QDate(2026, 5, 6), 0, 1, 100, 120, 150, 2},
                          {4, 5, "Stock Adjustment", QDate(2026, 5, 7), 0, 0, 0, 0, 0, 3},
                          {5, 6, "Purchase", QDate(2026, 5, 8), 2, 0, 40, 50, 60, 1}};
    // The values go to the side whose quantity is not zero, and the other side gets 0. Every row
    // stores the rates 99, 98 and 97, which differ from value divided by quantity, so the list
    // reveals which of the two it shows.
    for (const Move& m : moves)
        db().exec("INSERT INTO tblStockHistory (StockHisId, ItemID, VchType, VchDate, QtyIN, QtyOut, PvalueIN, PvalueOut, SValueIN, "
                  "SValueOut, MrpValueIN, MrpValueOut, Prate, Srate, MRP, RefID, AdnlRefID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                  "99, 98, 97, ?, '0')",
                  {m.id, m.item, m.type, m.day, m.in, m.out, m.in ? m.pValue : 0, m.out ? m.pValue : 0, m.in ? m.sValue : 0,
                   m.out ? m.sValue : 0, m.in ? m.mrpValue : 0, m.out ? m.mrpValue : 0, m.ref});

    frmStockHistory* w = open(false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Stock History");
    // Counted before anything is listed. The rows filled later also carry texts at 16 and 17, the
    // movement's RefID and AdnlRefID.
    EXPECT_EQ(w->lvwHistory->columnCount(), 16);
    QTest::mouseClick(w->cmdShow, Qt::LeftButton);
    EXPECT_TRUE(msgs().saw("Please select an item to show details"));
    EXPECT_EQ(w->lvwHistory->topLevelItemCount(), 0);
    // Drops the refusal just checked, so that the next check sees only messages from the Show that
    // follows.
    msgs().clear();
    w->SetItem(5, "KETTLE");
    w->dtpFrom->setDate(QDate(2026, 5, 1));
    w->dtpTo->setDate(QDate(2026, 5, 31));
    QTest::mouseClick(w->cmdShow, Qt::LeftButton);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    auto rows = [w] {
        QStringList out;
        for (int i = 0; i < w->lvwHistory->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < 18; ++c)
                cells << w->lvwHistory->topLevelItem(i)->text(c);
            out << cells.join('|');
        }
        return out;
    };
    // The purchase of 1 April becomes the opening, dated at the period's start, with rates worked
    // out from its values: 1000 / 10 = 100, 1200 / 10 = 120, 1500 / 10 = 150. The sale gives 300 /
    // 3 = 100 in the same way. The adjustment has no quantity to divide by and shows the stored
    // 99, 98 and 97; its missing ledger leaves both party and number as None.
    EXPECT_EQ(rows(), (QStringList{
                          "1|Opening(Calc)|01-May-2026|||10.00|0| 100.00|120.00|150.00|1000.00|0|1200.00|0|1500.00|0|0|0",
                          "2|Sales|05-May-2026|CASH CUST|S-1|0.00|3.00|100.00|120.00|150.00|0.00|300.00|0.00|360.00|0.00|450.00|1|0",
                          "3|Sales Cash|06-May-2026|WALK IN|S-2|0.00|1.00|100.00|120.00|150.00|0.00|100.00|0.00|120.00|0.00|150.00|2|0",
                          "4|Stock Adjustment|07-May-2026|None|None|0.00|0.00|99.00|98.00|97.00|0.00|0.00|0.00|0.00|0.00|0.00|3|0",
                      }));
    // The opening counts as incoming: 10 in, 3 + 1 = 4 out, 6 left.
    EXPECT_EQ(w->lblQtyIN->text(), "10.00");
    EXPECT_EQ(w->lblQtyOut->text(), "4.00");
    EXPECT_EQ(w->lblQtyBalance->text(), "6.00");
    EXPECT_TRUE(w->lvwHistory->isColumnHidden(16));

    // "Sales" is that type alone; nothing of it before the period, so no opening row.
    w->cboVchType->setCurrentIndex(w->cboVchType->findText("Sales"));
    QTest::mouseClick(w->cmdShow, Qt::LeftButton);
    ASSERT_EQ(w->lvwHistory->topLevelItemCount(), 1);
    EXPECT_EQ(w->lvwHistory->topLevelItem(0)->text(4), "S-1");
    // The opening 10 came from a purchase and is filtered out with its type, so the balance is 0 -
    // 3.
    EXPECT_EQ(w->lblQtyBalance->text(), "-3.00");

    // Another item's batch code switches the window to that item.
    w->cboVchType->setCurrentIndex(0);
    w->CboBatch->setEditText("TP-9");
    QTest::mouseClick(w->cmdShow, Qt::LeftButton);
    // Reached through a batch, the item shows by its code; SetItem was given the name KETTLE.
    EXPECT_EQ(w->txtItem->text(), "T1");
    ASSERT_EQ(w->lvwHistory->topLevelItemCount(), 1);
    // The purchase was stored without a party text, so the name comes from ledger 701. Nothing of
    // this item precedes May, hence a single row and no opening.
    EXPECT_EQ(w->lvwHistory->topLevelItem(0)->text(3), "ANAND");
    EXPECT_EQ(w->lvwHistory->topLevelItem(0)->text(4), "P-1");

    // The opening row (or none) opens nothing.
    w->lvwHistory->setCurrentItem(w->lvwHistory->topLevelItem(0));
    w->SetItem(5, "KETTLE");
    // Left in the box, TP-9 would take the window back to the teapot on the next Show.
    w->CboBatch->setEditText("");
    QTest::mouseClick(w->cmdShow, Qt::LeftButton);
    ASSERT_EQ(w->lvwHistory->topLevelItem(0)->text(1), "Opening(Calc)");
    w->OpenCurrentRow();
    EXPECT_TRUE(opened.empty());

    // As the item picker's History button opens it: on the item, listed at once.
    sd::OpenRequest r;
    r.windowClass = "frmStockHistory";
    r.id = 5;
    r.options = {{"ChequeRegister", false}, {"ItemName", "KETTLE"}, {"Show", true}, {"FromDate", QDate(2026, 5, 1)},
                 {"CloseFirst", true}};
    w = qobject_cast<frmStockHistory*>(sd::openRegisteredWindow(r));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtItem->text(), "KETTLE");
    // The list may fill after the call has returned, so it is waited for. Its first row then
    // carries the handed-over From date as the opening's day.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->lvwHistory->topLevelItemCount() > 0; }, 10000));
    EXPECT_EQ(w->lvwHistory->topLevelItem(0)->text(2), "01-May-2026");
}

// Enter on a movement opens its voucher whatever made it: a counter bill in the counter's window,
// a sale of the shop's own voucher type as the sales bill it is; the dates show whole.
TEST_P(StockHistoryWindowTest, EnterOpensTheVoucherOfACounterBillAndOfTheShopsOwnTypeAndTheDatesShowWhole)
{
    for (const char* cls : {"frmPOS", "frmEasySales"})
        sd::registerWindow(cls, [this](const sd::OpenRequest& r) -> QWidget* {
            opened.push_back(r);
            return nullptr;
        });
    // The parent type is what ties the shop's own name to a sale.
    db().exec("INSERT INTO tblVchType (VchTypeID, VchType, ParentID) VALUES (901, 'Retail Sales', 'Sales')");
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (5, 'K1', 'KETTLE')");
    // The bill ids 7 and 8 differ from the movement ids 1 and 2, so the ids checked at the end
    // prove that the voucher's id was sent and not the movement's.
    const struct {
        qint64 id;
        const char* type;
        QDate day;
        qint64 bill;
    } moves[] = {{1, "POS Billing", QDate(2026, 9, 30), 7}, {2, "Retail Sales", QDate(2026, 12, 28), 8}};
    for (const auto& m : moves) {
        db().exec("INSERT INTO tblSales (InvID, InvNo, InvDate, VchType, Party, LedgerID) VALUES (?, '1', ?, ?, 'WALK IN', 100)",
                  {m.bill, m.day, QString::fromLatin1(m.type)});
        db().exec("INSERT INTO tblStockHistory (StockHisId, ItemID, VchType, VchDate, QtyIN, QtyOut, RefID, AdnlRefID) "
                  "VALUES (?, 5, ?, ?, 0, 1, ?, '0')",
                  {m.id, QString::fromLatin1(m.type), m.day, m.bill});
    }
    frmStockHistory* w = open(false);
    ASSERT_TRUE(w);
    w->SetItem(5, "KETTLE");
    w->dtpFrom->setDate(QDate(2026, 9, 1));
    w->dtpTo->setDate(QDate(2026, 12, 31));
    QTest::mouseClick(w->cmdShow, Qt::LeftButton);
    ASSERT_EQ(w->lvwHistory->topLevelItemCount(), 2);
    // As wide as its dates with their margins.
    EXPECT_GE(w->lvwHistory->columnWidth(2), static_cast<QAbstractItemView*>(w->lvwHistory)->sizeHintForColumn(2));
    w->lvwHistory->setFocus();
    for (int i = 0; i < 2; ++i) {
        w->lvwHistory->setCurrentItem(w->lvwHistory->topLevelItem(i));
        QTest::keyClick(w->lvwHistory, Qt::Key_Return);
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].windowClass, "frmPOS");
    EXPECT_EQ(opened[0].id, 7);
    EXPECT_EQ(opened[1].windowClass, "frmEasySales");
    EXPECT_EQ(opened[1].vchType, "Retail Sales");
    EXPECT_EQ(opened[1].id, 8);
}

TEST_P(StockHistoryWindowTest, AVoucherTypeHandedOverIsChosenFromTheListAndNoneTakesTheFirst)
{
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (5, 'K1', 'KETTLE')");
    // The id is the highest one so far plus 1; COALESCE makes it 1 in an empty table, where MAX
    // gives null.
    for (const char* kind : {"Purchase", "Sales"})
        db().exec("INSERT INTO tblStockHistory (StockHisId, ItemID, VchType, VchDate, QtyIN, QtyOut, RefID) "
                  "VALUES ((SELECT COALESCE(MAX(StockHisId), 0) + 1 FROM tblStockHistory), 5, ?, ?, 1, 0, 1)",
                  {QString::fromLatin1(kind), QDate(2026, 5, 2)});
    struct Case {
        QString handed, chosen;
    };
    // "sales " finds "Sales" in spite of its case and trailing space. An empty type and one the
    // list does not have both fall back to the first entry.
    for (const Case& c : {Case{"sales ", "Sales"}, Case{"", "<All Vouchers>"}, Case{"Repacking", "<All Vouchers>"}}) {
        SCOPED_TRACE(c.handed.toStdString());
        sd::OpenRequest r;
        r.windowClass = "frmStockHistory";
        r.id = 5;
        r.vchType = c.handed;
        r.options = {{"ItemName", "KETTLE"}};
        auto* w = qobject_cast<frmStockHistory*>(sd::openRegisteredWindow(r));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->cboVchType->currentText(), c.chosen);
    }
}

// The window has no Close button: Esc from its list or its item box leaves it.
TEST_P(StockHistoryWindowTest, EscLeavesTheWindowFromTheListAndFromABox)
{
    for (const bool fromList : {true, false}) {
        // The pointer turns null if Esc deletes the window, so the wait accepts a deleted window
        // as well as a hidden one without touching freed memory.
        QPointer<frmStockHistory> w = open(false);
        ASSERT_TRUE(w);
        QWidget* at = fromList ? static_cast<QWidget*>(w->lvwHistory) : w->dtpFrom;
        at->setFocus();
        QTest::keyClick(at, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull() || !w->isVisible(); }, 5000)) << (fromList ? "list" : "box");
        // A window that was only hidden still exists, and is removed before the next pass opens
        // its own.
        if (w)
            delete w;
    }
}

SD_DB_TEST_SUITE(StockHistoryWindowTest);
