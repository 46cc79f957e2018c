// Vouchers deleted from the Edit Window: each kind through its own delete (its right, its
// question, one unit and its log row), the books left as they were before the voucher was saved,
// and a voucher its kind will not delete left whole.
#include "EditWindowFixture.h"

#include "counter/window/frmPOS.h"
#include "purchase/engine/PurchaseVoucher.h"
#include "purchase/order/OrderVoucher.h"
#include "purchase/order/frmOrder.h"
#include "purchase/window/frmPurchase.h"
#include "sales/engine/SalesBill.h"
#include "sales/window/frmEasySales.h"
#include "service/window/frmService.h"
#include "stock/engine/StockJournalVoucher.h"
#include "stock/window/frmStockJournal.h"
#include "support/GoldenBooks.h"

#include <QTest>

namespace golden = sdtest::golden;

namespace {

// Saves a voucher of each kind through the golden helpers, deletes it from the Edit Window's list
// and compares the books before and after. books() turns the row counts of the voucher tables and
// the full stock rows into text, so one comparison tells whether a delete undid all that the save
// did. The log rows are counted apart, because a delete must add one. The second test takes the
// refusals, where the books must stay as they were even though a Yes is waiting.
class EditWindowDeleteTest : public EditWindowDbTest {
protected:
    static constexpr qint64 kCustomer = accountstest::kCustomer, kSupplier = accountstest::kSupplier, kSoapId = 701,
                            kServiceItem = 711;

    void SetUp() override
    {
        EditWindowDbTest::SetUp();
        // Nothing below may touch the database when the base fixture failed or was skipped.
        if (HasFatalFailure() || IsSkipped())
            return;
        // The base fixture registers the Edit Window and the windows of books and masters; the
        // kinds tested here also need those of the other modules.
        sales::registerWindows();
        orders::registerWindows();
        purchase::registerWindows();
        counter::registerWindows();
        stock::registerWindows();
        service::registerWindows();
        golden::SaveItem(db(), kSoapId, "SOAP", "SOAP", 10, 12.5, 0);
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, MRP, ProductType, ProductTypeID) "
                  "VALUES (?, 'SERVICING', 'GENERAL SERVICING', 200, 'SERVICE', 3)",
                  {kServiceItem});
        // Fifty SOAP at 10 give the later vouchers stock to draw on. The books therefore already
        // hold a purchase when a test starts.
        buy("P0", "50", "10");
    }
    static QDate day() { return AppState.gdtAppDate; }
    // What a voucher of any kind leaves in the books: its rows, lines, movements, stock, postings
    // and bills.
    QStringList books()
    {
        QStringList out;
        for (const char* table : {"tblSales", "tblSalesItem", "tblOrder", "tblOrderItem", "tblPurchase", "tblPurchaseItem",
                                  "tblStockJournal", "tblStockJournalDetail", "tblNotes", "tblService", "tblVoucher",
                                  "tblStockHistory", "tblAgeingSettlement", "tblCCardLedger"})
            out << QString::fromLatin1(table) + u' ' + db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toString();
        // A row count cannot show a quantity that was not put back, so the stock is listed in
        // full, in a fixed order to keep two listings comparable.
        out << sdtest::RowsAsText(db(), "SELECT ItemID, BatchCode, Qty FROM tblStock ORDER BY StockID");
        return out;
    }
    // Kept out of books(), which must return to its earlier state while the log grows.
    int logRows() { return db().scalar("SELECT COUNT(*) FROM tblUserLog").toInt(); }
    // The text of the first question asked since the messages were cleared.
    QString question()
    {
        // Notices without a Yes and No are passed over. An empty result means nothing was asked,
        // which is how the refusals are checked.
        for (const sd::Message& m : msgs().messages)
            if (m.buttons == sd::MsgButtons::YesNo)
                return m.text;
        return QString();
    }
    // Gives the id of the voucher just saved, as long as ids rise and nothing else was saved
    // since. The names are put into the SQL as they are, so pass fixed table and column names
    // only.
    qint64 last(const char* table, const char* id) { return db().scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(id, table)).toLongLong(); }
    // A credit bill of two SOAP to RAVI of a sales voucher type; its id.
    qint64 sale(int type)
    {
        golden::DeskBill b;
        b.type = type;
        b.day = day();
        b.mop = sales::MopCredit;
        b.party = kCustomer;
        b.partyName = QStringLiteral("RAVI");
        b.lines = {{QStringLiteral("SOAP"), QStringLiteral("2")}};
        return golden::SaveDeskBill(db(), b);
    }
    void buy(const QString& invNo, const QString& qty, const QString& rate)
    {
        golden::PurchaseLine line;
        line.item = kSoapId;
        line.name = QStringLiteral("SOAP");
        line.qty = qty;
        line.rate = rate;
        golden::SavePurchase(db(), day(), day(), invNo, kSupplier, purchase::TaxVAT, {line});
    }
};
SD_DB_TEST_SUITE(EditWindowDeleteTest);

struct KindCase {
    const char* kind;             // as the Edit Window lists it
    // Called twice for each kind, so each call must save a new voucher.
    std::function<qint64()> save;  // one voucher of the kind; its id
    const char* question;         // asked before anything is deleted
};

TEST_P(EditWindowDeleteTest, EachKindIsDeletedByItsOwnDeleteAndLeavesTheBooksAsBeforeIt)
{
    const KindCase cases[] = {
        {"Quotation", [this] { return sale(18); }, "Are you sure to delete this entry"},
        {"Estimate", [this] { return sale(51); }, "Are you sure to delete this entry"},
        {"Sales", [this] { return sale(1); }, "Are you sure to delete this Sales entry"},
        {"Petty Sales", [this] { return sale(12); }, "Are you sure to delete this Sales entry"},
        {"POS Billing", [this] { return sale(44); }, "Are you sure to delete this POS entry"},
        {"Sales Order",
         [this] { return golden::SaveOrder(db(), orders::kSalesOrder, day(), kCustomer, {{kSoapId, "3", "12.5"}}); },
         "Are you sure to delete this Sales Order entry"},
        {"Purchase Order",
         [this] { return golden::SaveOrder(db(), orders::kPurchaseOrder, day(), kSupplier, {{kSoapId, "9", "10"}}); },
         "Are you sure to delete this Purchase Order entry"},
        {"Purchase",
         [this] {
             buy("P1", "5", "11");
             return last("tblPurchase", "InvId");
         },
         "Are you sure to delete this entry"},
        {"Stock Adjustment",
         [this] {
             golden::SaveStockVoucher(db(), stock::ModeStockAdjustment, day(), 0, {{kSoapId, "0", "1", "10"}});
             return last("tblStockJournal", "VchID");
         },
         "Are you sure to delete this entry"},
        {"Sales Return",
         [this] {
             golden::SaveStockVoucher(db(), stock::ModeSalesReturn, day(), kCustomer, {{kSoapId, "1", "0", "12.5"}});
             return last("tblStockJournal", "VchID");
         },
         "Are you sure to delete this entry"},
        // The accounts voucher's and the service receipt's own windows ask.
        {"Receipt",
         [this] {
             golden::SaveAccountsVoucher(db(), "Receipt", day(), 3, books::kDr, {{kCustomer, "40"}});
             return last("tblNotes", "VchID");
         },
         "Are you sure to delete this Voucher"},
        {"Service Receipt",
         [this] { return golden::SaveServiceReceipt(db(), day(), "RAVI", false, {{kServiceItem, "200", "Fan"}}); },
         "Are you sure to delete this ServiceReceipt Voucher 2"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        c.save();  // one of the kind that stays
        // Taken with the first voucher already in, so a delete that removed more than the selected
        // one would not get back to this state.
        const QStringList before = books();
        // This is the second of its kind, which is why the service receipt's question ends in
        // "Voucher 2".
        const qint64 id = c.save();
        const QStringList saved = books();
        // Counted after both saves, so that only the delete can add to it.
        const int logged = logRows();
        // If the save changed nothing, the comparison after the delete would hold without proving
        // anything.
        ASSERT_NE(saved, before);
        frmEditWindow* w = open(c.kind);
        ASSERT_TRUE(w);
        ASSERT_TRUE(selectId(w, id));
        const int listed = w->model()->rowCount();

        msgs().clear();
        msgs().answers = {sd::MsgResult::No};
        QTest::keyClick(w->lsvMain, Qt::Key_Delete);
        EXPECT_EQ(question().toStdString(), c.question);
        // After No the books are compared with the state that includes the second voucher, not
        // with the one before it.
        EXPECT_EQ(books(), saved) << "No keeps the voucher";
        EXPECT_FALSE(msgs().saw("not available"));

        // question() returns the first question since the last clear, so the one answered No has
        // to go before the next is read.
        msgs().clear();
        msgs().answers = {sd::MsgResult::Yes};
        // Selected again by id, so the second delete does not depend on what the refused one did
        // to the selection.
        ASSERT_TRUE(selectId(w, id));
        QTest::keyClick(w->lsvMain, Qt::Key_Delete);
        EXPECT_EQ(question().toStdString(), c.question);
        EXPECT_EQ(books(), before) << "rows, lines, movements, stock and postings go, the other voucher of the kind stays";
        EXPECT_EQ(logRows(), logged + 1) << "its log row";
        EXPECT_EQ(w->model()->rowCount(), listed - 1);
    }
}

TEST_P(EditWindowDeleteTest, WhatTheKindRefusesStaysWhole)
{
    // A bill the user may not delete, an order delivered in part, and the batch changer, which
    // only says it is processing.
    const qint64 bill = sale(1);
    const qint64 order = golden::SaveOrder(db(), orders::kSalesOrder, day(), kCustomer, {{kSoapId, "3", "12.5"}});
    // Marks the order as delivered by hand, without a bill made from it.
    db().exec("UPDATE tblOrder SET Processed = 1 WHERE InvId = ?", {order});
    db().exec("INSERT INTO tblBatchManagement (VchID, VchNo, VchDate) VALUES (1, '1', ?)", {day()});
    // Taken after the rows above were changed by hand, so only a delete that went through could
    // make the last comparison fail.
    const QStringList saved = books();
    // tblBatchManagement is not among the tables of books(), so its row is counted separately.
    const auto batchRows = [&] { return db().scalar("SELECT COUNT(*) FROM tblBatchManagement").toInt(); };

    frmEditWindow* w = open("Sales");
    // The list is opened and the bill selected while the user is still an administrator; the
    // rights are taken away only for the delete itself.
    ASSERT_TRUE(w && selectId(w, bill));
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    // Nobody gives leave in the clerk's place: the prompt returns no value, and no window waits
    // for one.
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    AppState.gstrUserRights = "SALES=110000000;";
    // The answers are Yes on purpose. If the refusal did not come first, the delete would go on
    // and show in the books.
    msgs().answers = {sd::MsgResult::Yes, sd::MsgResult::Yes};
    w->tbToolBar_ButtonClick("Delete");
    EXPECT_TRUE(msgs().saw("User Permission denied"));
    EXPECT_EQ(question(), QString()) << "refused before it asks";
    // Prompt and administrator flag are put back so that the next refusal comes from the order's
    // own state and not from missing rights.
    mdlControlManager::setAuthorisePrompt(previous);
    AppState.gblnAdminUser = true;

    msgs().clear();
    w->DisplayEditData("Sales Order");
    ASSERT_TRUE(selectId(w, order));
    msgs().answers = {sd::MsgResult::Yes, sd::MsgResult::Yes};
    w->tbToolBar_ButtonClick("Delete");
    EXPECT_TRUE(msgs().saw("This order has been delivered in part or in full and can't be cancelled or deleted."));
    EXPECT_EQ(question(), QString());
    EXPECT_EQ(w->model()->rowCount(), 1);

    msgs().clear();
    w->DisplayEditData("BarCodeChanger");
    ASSERT_EQ(w->model()->rowCount(), 1);
    w->lsvMain->setCurrentIndex(w->model()->index(0, 0));
    w->tbToolBar_ButtonClick("Delete");
    // Exactly one message, so no question was asked either.
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(msgs().last(), "Processing");
    EXPECT_EQ(batchRows(), 1);
    // One comparison for all three attempts: neither the bill nor the order lost anything.
    EXPECT_EQ(books(), saved);
}

}  // namespace
