#include "SalesFixture.h"
#include "core/Figures.h"

#include "platform/Tray.h"
#include "sales/window/frmEasySales.h"

#include <QLineEdit>
#include <QTableWidget>

using namespace salestest;
using namespace sales;

class SalesLinesTest : public SalesDbTest {
protected:
    SalesLines lines() { return SalesLines(db(), bill, vch); }
};
SD_DB_TEST_SUITE(SalesLinesTest);

TEST_P(SalesLinesTest, RowFillFromThePickersHandBack)
{
    pickItem(1, "A1", 118, 50, 130, 18);
    ASSERT_TRUE(lines().FillRowFromPicker(1));
    EXPECT_FALSE(gcolSelectedItem);
    EXPECT_EQ(bill.msg.rowData(1), 1);
    EXPECT_EQ(bill.msg.text(1, colItemName), "A1 name");
    EXPECT_EQ(bill.msg.text(1, bill.msg.colItemCode), "A1");
    EXPECT_EQ(bill.msg.text(1, colRate), "118.00");
    EXPECT_EQ(bill.msg.text(1, colMRP), "130.00");
    EXPECT_EQ(bill.msg.text(1, colOriginalMRP), "130.00");
    EXPECT_EQ(bill.msg.text(1, colPRate), "50.00");
    EXPECT_EQ(bill.msg.text(1, colTaxPer), "18");
    EXPECT_EQ(bill.msg.text(1, colRateInclusive), "NO");
    EXPECT_EQ(bill.msg.rows(), 3);  // a new entry row below the line
    EXPECT_DOUBLE_EQ(bill.NetAmt, 139.24);
    // Without tax mode the tax is 0 whatever the picker says; an empty hand-back fills nothing.
    bill.TaxModeIdx = TaxNone;
    gcolSelectedItem = ItemChoice{};
    gcolSelectedItem->ItemID = 2;
    gcolSelectedItem->GstPer = 12;
    ASSERT_TRUE(lines().FillRowFromPicker(2));
    EXPECT_EQ(bill.msg.text(2, colTaxPer), "0");
    EXPECT_FALSE(lines().FillRowFromPicker(3));
}

TEST_P(SalesLinesTest, BatchFillFindsReusesAndClears)
{
    AppState.gblnBatchCode = true;
    {
        sd::Transaction tx(db());
        StockItemClass l;
        l.ItemID = 2;
        l.BatchCode = "B7";
        l.Qty = 5;
        l.PRate = l.CRate = 20;
        l.SRate = 55;
        l.MRP = 60;
        l.VchNo = "P2";
        mdlStock::PostStockEntry(db(), "Purchase", mdlStock::StockIn, 902, QString(), l, QDate(2026, 6, 1), true,
                                 false, false, false);
        tx.commit();
    }
    bill.msg.setText(1, bill.msg.colBatchCode, "B7");
    ASSERT_TRUE(lines().FillBatchDetails(1));
    EXPECT_EQ(bill.msg.rowData(1), 2);
    EXPECT_EQ(bill.msg.text(1, colRate), "55.00");
    EXPECT_EQ(bill.msg.text(1, colCostRate), "20.00");
    EXPECT_EQ(bill.msg.text(1, colBatchKey), "B7");
    EXPECT_EQ(bill.msg.text(1, colQty), "1.00");
    // The same text again leaves a changed line alone.
    bill.msg.setText(1, colQty, "3");
    EXPECT_TRUE(lines().FillBatchDetails(1));
    EXPECT_EQ(bill.msg.text(1, colQty), "3");
    // A batch deleted since (inactive) or unknown clears the line: nothing to save.
    db().exec("UPDATE tblStock SET Active = 0 WHERE BatchCode = 'B7'");
    bill.msg.setText(1, colBatchKey, "");
    EXPECT_FALSE(lines().FillBatchDetails(1));
    EXPECT_TRUE(bill.msg.text(1, colItemName).isEmpty());
    EXPECT_TRUE(bill.msg.text(1, colRate).isEmpty());
    bill.msg.setText(1, bill.msg.colBatchCode, "NOPE'X");
    EXPECT_FALSE(lines().FillBatchDetails(1));
    EXPECT_DOUBLE_EQ(bill.NetAmt, 0);
}

TEST_P(SalesLinesTest, MissingBillIsReported)
{
    EXPECT_FALSE(lines().LoadBill(77));
    EXPECT_TRUE(msgs().saw("The voucher you are trying to edit Could not be located"));
}

TEST_P(SalesLinesTest, LoadedBillKeepsItsSavedDiscountAndFindsTheChosenItem)
{
    type("A1", "1");
    type("B2", "2");
    bill.DiscountAmt = 10;
    bill.DiscPerEnabled = false;
    ASSERT_EQ(SalesSave(db(), bill, vch).SaveupdateTrans(), SalesSave::Result::Saved);
    SalesBill again;
    bill = again;
    qint64 sel = 2;
    ASSERT_TRUE(lines().LoadBill(1, &sel));
    EXPECT_EQ(sel, -2);
    EXPECT_DOUBLE_EQ(bill.DiscountAmt, 10);
    EXPECT_EQ(bill.MOP, MopCash);
    EXPECT_EQ(bill.TaxModeIdx, TaxVAT);
    EXPECT_EQ(bill.PartyID, 100);
    EXPECT_EQ(bill.msg.lineCount(), 2);
    EXPECT_EQ(bill.msg.text(2, colQty), "2.00");
}

namespace {
// A receipt of an item at its own cost, sale rate and MRP (a FIFO layer).
void receiveAt(sd::Db& db, qint64 item, double qty, double cost, double srate, double mrp, qint64 ref, const QDate& d)
{
    sd::Transaction tx(db);
    StockItemClass l;
    l.ItemID = item;
    l.Qty = qty;
    l.PRate = l.CRate = cost;
    l.SRate = srate;
    l.MRP = mrp;
    l.VchNo = "P" + QString::number(ref);
    mdlStock::PostStockEntry(db, "Purchase", mdlStock::StockIn, ref, QString(), l, d, true, false, false, false);
    tx.commit();
}
}  // namespace

TEST_P(SalesLinesTest, FifoRatesPriceThePickedLineFromTheOldestLayerInStock)
{
    addItem(db(), 3, "C3", 40);
    receiveAt(db(), 3, 5, 10, 30, 35, 910, QDate(2026, 5, 1));
    receiveAt(db(), 3, 5, 20, 45, 50, 911, QDate(2026, 5, 2));
    vch.BLNSHOWFIFORATES = true;
    pickItem(3, "C3", 40, 20, 50, 0, 10);
    ASSERT_TRUE(lines().FillRowFromPicker(1));
    // Rate and MRP of the oldest layer with stock left; cost the layers' average.
    EXPECT_DOUBLE_EQ(bill.msg.num(1, colRate), 30);
    EXPECT_DOUBLE_EQ(bill.msg.num(1, colMRP), 35);
    EXPECT_DOUBLE_EQ(bill.msg.num(1, colOriginalMRP), 35);
    EXPECT_DOUBLE_EQ(bill.msg.num(1, colCostRate), 15);
    EXPECT_TRUE(bill.FifoRatesShown);
    ASSERT_GE(bill.FifoRateRows.size(), 2);
    EXPECT_TRUE(bill.FifoRateRows.last().isEmpty());  // the list ends on its empty row
    EXPECT_TRUE(bill.FifoRateRows.first().startsWith(QString::number(bill.FifoRateRows.size() - 1) + "\t"));

    // Without the switch the picker's own rates stand.
    vch.BLNSHOWFIFORATES = false;
    bill.FifoRatesShown = false;
    pickItem(3, "C3", 40, 20, 50, 0, 10);
    ASSERT_TRUE(lines().FillRowFromPicker(2));
    EXPECT_EQ(bill.msg.text(2, colRate), "40.00");
    EXPECT_EQ(bill.msg.text(2, colMRP), "50.00");
    EXPECT_FALSE(bill.FifoRatesShown);
}

TEST_P(SalesLinesTest, AFailingFillStepIsToldAndIgnoreGoesOnToTheNextStep)
{
    vch.BLNSHOWFIFORATES = true;
    vch.BLNPRICELLIST = true;
    bill.PriceLists.items = {{0, "<None>"}, {3, "MRP=AUTO"}};
    bill.PriceLists.index = 1;
    db().exec("ALTER TABLE tblItemRates RENAME TO tblItemRatesGone");  // the FIFO step cannot run
    struct Case {
        bool ignore;
        const char* rate;  // the MRP when the price-list step still ran, else the picker's rate
    } cases[] = {{true, "130.00"}, {false, "118.00"}};
    int row = 1;
    for (const Case& c : cases) {
        QStringList told;
        pickItem(1, "A1", 118, 50, 130, 18);
        ASSERT_TRUE(lines().FillRowFromPicker(row, [&](const QString& m) {
            told << m;
            return c.ignore;
        }));
        EXPECT_EQ(told.size(), 1) << c.ignore;
        EXPECT_EQ(bill.msg.text(row, colItemName), "A1 name");  // cells written before the failure stay
        EXPECT_EQ(bill.msg.text(row, colRate), c.rate) << c.ignore;
        EXPECT_FALSE(gcolSelectedItem);
        ++row;
    }
    // Without a listener the failure reaches the caller.
    pickItem(1, "A1", 118, 50, 130, 18);
    EXPECT_ANY_THROW(lines().FillRowFromPicker(row));
}

namespace {
// Tray notices shown while it lives, as "title: text".
struct TrayRecorder {
    TrayRecorder()
    {
        Module2::SetTrayDisabled(true);
        previous = Module2::SetStatusMessageHook([this](const QString& t) { seen << t; });
    }
    ~TrayRecorder()
    {
        Module2::SetStatusMessageHook(std::move(previous));
        Module2::SetTrayDisabled(false);
    }
    QStringList seen;
    Module2::StatusMessageHook previous;
};

// Every column of every row of a table except its GUID key and the columns named, as text, in a
// stable order.
QStringList tableRows(sd::Db& db, const QString& sql, const QStringList& without = {})
{
    QStringList out;
    for (const sd::Row& r : db.rows(sql)) {
        QStringList cells;
        for (int i = 0; i < r.count(); ++i) {
            const QString name = r.name(i).toLower();
            if (name.startsWith("guid") || name.endsWith("guid") || without.contains(name))
                continue;
            const QVariant v = r.value(i);
            QString shown = v.isNull() ? QStringLiteral("<null>") : v.toString();
            bool isNumber = false;
            const double d = v.toDouble(&isNumber);
            if (!v.isNull() && isNumber && v.typeId() != QMetaType::QString)
                shown = QString::number(d, 'f', 6);
            cells << name + "=" + shown;
        }
        out << cells.join(", ");
    }
    return out;
}
}  // namespace

class SalesBatchFillTest : public SalesLinesTest {
protected:
    void SetUp() override
    {
        SalesLinesTest::SetUp();
        if (IsSkipped())
            return;
        AppState.gblnBatchCode = true;
        AppState.gblnMultiBatchRates = true;
    }
    // Row r's batch cell typed anew (the line forgets the batch it was filled from).
    bool fill(int r, const QString& text)
    {
        bill.msg.setText(r, bill.msg.colBatchCode, text);
        bill.msg.setText(r, colBatchKey, "");
        return lines().FillBatchDetails(r);
    }
};
SD_DB_TEST_SUITE(SalesBatchFillTest);

TEST_P(SalesBatchFillTest, ExpiredAndUndatedBatchesAreToldAndStillFilled)
{
    AppState.gblnExpiry = true;
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 1 WHERE ItemID = 2");
    receiveBatch(db(), 2, "EX", 5, 55, 60, 930);
    TrayRecorder tray;
    // Expiring on the bill's date: not yet expired.
    db().exec("UPDATE tblStock SET ExpiryDateDt = ? WHERE BatchCode = 'EX'", {bill.VchDate});
    ASSERT_TRUE(fill(1, "EX"));
    EXPECT_TRUE(tray.seen.isEmpty()) << tray.seen.join("|").toStdString();
    EXPECT_EQ(bill.msg.text(1, colExpiry), "15/Jun/2026");
    EXPECT_EQ(bill.msg.text(1, colIsExpiryApplicable), "1");
    // A day earlier: told, and the batch is still on the line.
    db().exec("UPDATE tblStock SET ExpiryDateDt = ? WHERE BatchCode = 'EX'", {bill.VchDate.addDays(-1)});
    ASSERT_TRUE(fill(1, "EX"));
    ASSERT_EQ(tray.seen.size(), 1);
    EXPECT_EQ(tray.seen[0], "Expired Item.:  The item B2 name  Batch EX is Expired on 14/Jun/2026");
    EXPECT_EQ(bill.msg.rowData(1), 2);
    EXPECT_TRUE(msgs().messages.empty());
    // No expiry date at all: the error box, and the line is filled all the same.
    db().exec("UPDATE tblStock SET ExpiryDateDt = NULL WHERE BatchCode = 'EX'");
    ASSERT_TRUE(fill(1, "EX"));
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(msgs().messages[0].text,
              "Wrong Expiry date/ No expirydate Detected. please remove this to avoid disparities in stock ");
    EXPECT_EQ(msgs().messages[0].icon, sd::MsgIcon::Critical);
    EXPECT_EQ(bill.msg.text(1, colRate), "55.00");
    // Companies without expiry dates never look at them.
    AppState.gblnExpiry = false;
    msgs().clear();
    bill.msg.setText(1, colExpiry, "");
    ASSERT_TRUE(fill(1, "EX"));
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_TRUE(bill.msg.text(1, colExpiry).isEmpty());
}

TEST_P(SalesBatchFillTest, StockFiltersDecideWhatFillsTheLineAndWhatIsOffered)
{
    checkBooksAtEnd = false;  // its batches are written by hand
    receiveBatch(db(), 2, "NZ", 3, 45, 80, 931);
    receiveBatch(db(), 2, "NZ", 4, 40, 70, 932);
    db().exec("UPDATE tblStock SET Qty = 0 WHERE BatchCode = 'NZ'");
    struct Case {
        bool negative, zeroMrp;
        const char* mrp;  // the line ends with the last batch read (lowest MRP)
        int offered;
        bool show;
    } cases[] = {
        {false, false, "70.00", 0, false},  // none in stock: read again without the filter, nothing to choose
        {false, true, "70.00", 2, true},    // zero-stock MRPs are offered when the type asks
        {true, false, "70.00", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.negative << c.zeroMrp);
        vch.BlnShowBatchWithNegativeQty = c.negative;
        vch.BlnShowZeroStockMRP = c.zeroMrp;
        ASSERT_TRUE(fill(1, "NZ"));
        EXPECT_EQ(bill.msg.text(1, colMRP), c.mrp);
        EXPECT_EQ(bill.BatchChoices.size(), c.offered);
        EXPECT_EQ(bill.BatchChoicesShow, c.show);
    }
    // One batch back in stock: without the negative switch only it is read.
    db().exec("UPDATE tblStock SET Qty = 2 WHERE BatchCode = 'NZ' AND MRP = 80");
    vch.BlnShowBatchWithNegativeQty = false;
    vch.BlnShowZeroStockMRP = true;
    ASSERT_TRUE(fill(1, "NZ"));
    EXPECT_EQ(bill.msg.text(1, colMRP), "80.00");
    EXPECT_EQ(bill.msg.text(1, colRate), "45.00");
    EXPECT_EQ(bill.BatchChoices.size(), 1);
    EXPECT_FALSE(bill.BatchChoicesShow);
    EXPECT_EQ(bill.QOHText, "QtyOnHand=2");
    // With it the batch without stock is read too and, lowest MRP last, ends on the line.
    vch.BlnShowBatchWithNegativeQty = true;
    ASSERT_TRUE(fill(1, "NZ"));
    EXPECT_EQ(bill.msg.text(1, colMRP), "70.00");
    EXPECT_EQ(bill.BatchChoices.size(), 2);
    EXPECT_TRUE(bill.BatchChoicesShow);
    // A full batch key finds that batch only.
    ASSERT_TRUE(fill(1, "NZ@80.00"));
    EXPECT_EQ(bill.msg.text(1, colMRP), "80.00");
    EXPECT_EQ(bill.msg.text(1, colBatchCodePart), "NZ");
    EXPECT_EQ(bill.BatchChoices.size(), 1);
}

TEST_P(SalesBatchFillTest, RepeatedBatchIsToldQuantityKeptWhileEditingAndUnknownClearsAll)
{
    receiveBatch(db(), 2, "RB", 5, 55, 60, 933);
    TrayRecorder tray;
    ASSERT_TRUE(fill(1, "RB"));
    SalesCalc(bill, vch).CalcAmounts();
    EXPECT_TRUE(tray.seen.isEmpty());
    ASSERT_TRUE(fill(2, "rb"));
    ASSERT_EQ(tray.seen.size(), 1);
    EXPECT_EQ(tray.seen[0], "Item Repeated. :  The item [B2 name] is already entered at 1 position ");
    EXPECT_EQ(bill.msg.rowData(2), 2);  // filled all the same
    EXPECT_EQ(bill.msg.text(2, colQty), "1.00");

    // A saved bill being edited keeps the quantity a line has; an empty one becomes 1.
    vch.blnEditMode = true;
    bill.msg.setText(2, colQty, "4");
    ASSERT_TRUE(fill(2, "RB"));
    EXPECT_EQ(bill.msg.text(2, colQty), "4");
    bill.msg.setText(2, colQty, "");
    ASSERT_TRUE(fill(2, "RB"));
    EXPECT_EQ(bill.msg.text(2, colQty), "1.00");

    // An unknown code clears the line, its item code too.
    EXPECT_FALSE(fill(2, "ZZ"));
    EXPECT_TRUE(bill.msg.text(2, bill.msg.colItemCode).isEmpty());
    EXPECT_TRUE(bill.msg.text(2, colItemName).isEmpty());
    EXPECT_EQ(bill.msg.text(2, colCessPer), "0");
    // An emptied cell clears the line and looks nothing up: items kept without batch codes stay out.
    EXPECT_FALSE(fill(1, ""));
    EXPECT_TRUE(bill.msg.text(1, bill.msg.colItemCode).isEmpty());
    EXPECT_TRUE(bill.msg.text(1, colItemName).isEmpty());
    EXPECT_TRUE(bill.msg.text(1, colRate).isEmpty());
    EXPECT_DOUBLE_EQ(bill.NetAmt, 0);
}

TEST_P(SalesBatchFillTest, ServiceChargeListEndsTheFillAtTheFirstBatch)
{
    receiveBatch(db(), 2, "SC", 2, 110, 120, 934);
    receiveBatch(db(), 2, "SC", 2, 90, 100, 935);
    vch.BLNPRICELLIST = true;
    db().exec("INSERT INTO tblPricelist (PLID, PriceList, blnPercentage, ItemID, ServChargePer, ActiveStatus) "
              "VALUES (6, 'HALL-ServCharge', 0, 0, 5, 1)");
    bill.PriceLists.items = {{0, "<None>"}, {6, "HALL-ServCharge"}};
    bill.PriceLists.index = 1;
    ASSERT_TRUE(fill(1, "SC"));
    EXPECT_DOUBLE_EQ(bill.ServChargePer, 5);
    EXPECT_EQ(bill.msg.text(1, colMRP), "120.00");  // the remaining batches are not visited
    EXPECT_TRUE(bill.BatchChoices.isEmpty());
    EXPECT_FALSE(bill.BatchChoicesShow);
    // Once the bill has its charge the batches fill as usual.
    ASSERT_TRUE(fill(1, "SC"));
    EXPECT_EQ(bill.msg.text(1, colMRP), "100.00");
    EXPECT_EQ(bill.BatchChoices.size(), 2);
}

TEST_P(SalesBatchFillTest, FailingLookupIsToldUnderItsOwnTitle)
{
    db().exec("DROP VIEW vwStockQty");
    EXPECT_FALSE(fill(1, "ANY"));
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(msgs().messages[0].title, "fillbatchdetails");
    EXPECT_EQ(msgs().messages[0].icon, sd::MsgIcon::Information);
}

TEST_P(SalesBatchFillTest, EnterOnAChoiceTakesItsRatesIntoTheLine)
{
    receiveBatch(db(), 2, "CH", 2, 110, 120, 936);
    receiveBatch(db(), 2, "CH", 2, 90, 100, 937);
    db().exec("UPDATE tblStock SET Crate = 33, pRate = 31 WHERE BatchUnique = 'CH@120.00'");
    ASSERT_TRUE(fill(1, "CH"));
    ASSERT_EQ(bill.BatchChoices.size(), 2);
    bill.msg.setText(1, colQty, "2");
    ASSERT_TRUE(lines().PickBatchChoice(1, 0));
    EXPECT_EQ(bill.msg.text(1, colRate), "110.00");
    EXPECT_EQ(bill.msg.text(1, colMRP), "120.00");
    EXPECT_EQ(bill.msg.text(1, colOriginalMRP), "120.00");
    EXPECT_DOUBLE_EQ(bill.msg.num(1, colCostRate), 33);
    EXPECT_DOUBLE_EQ(bill.msg.num(1, colPRate), 31);
    EXPECT_EQ(bill.msg.text(1, colQty), "2");           // the line is kept, only its rates change
    EXPECT_EQ(bill.msg.text(1, bill.msg.colBatchCode), "CH");
    EXPECT_FALSE(bill.BatchChoicesShow);
    EXPECT_TRUE(bill.BatchChoices.isEmpty());
    EXPECT_DOUBLE_EQ(bill.Balance, 220);
}

TEST_P(SalesBatchFillTest, LoadedBillShowsEveryColumnAndSavesBackTheSameRows)
{
    AppState.gblnExpiry = true;
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 1, Description = 'Blue pack', MaxDiscPer = 12, Unit = 'BOX' "
              "WHERE ItemID = 2");
    receiveBatch(db(), 2, "LB", 5, 55, 60, 938);
    db().exec("UPDATE tblStock SET ExpiryDateDt = ?, MfgDateDt = ? WHERE BatchCode = 'LB'",
              {QDate(2027, 1, 31), QDate(2026, 1, 1)});
    ASSERT_TRUE(fill(1, "LB"));
    bill.msg.setText(1, colQty, "3");
    bill.msg.setText(1, colFree, "1");
    bill.msg.setText(1, colItemDiscPer, "5");
    receiveBatch(db(), 1, "LA", 5, 118, 130, 939);
    ASSERT_TRUE(fill(2, "LA"));
    bill.msg.setText(2, colQty, "2");
    bill.msg.setText(2, colRateDiscPer, "10");
    bill.Narration = "as asked";
    bill.DiscountAmt = 7;
    bill.DiscPerEnabled = false;
    bill.OtherExp = 4;
    SalesCalc(bill, vch).CalcAmounts();
    ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    const QString billSql = "SELECT * FROM tblSales ORDER BY InvId";
    const QString lineSql = "SELECT * FROM tblSalesItem ORDER BY InvID, slno";
    const QStringList bills = tableRows(db(), billSql), saved = tableRows(db(), lineSql, {"salesitemid"});
    const double stock = onHand(db(), 2);
    ASSERT_EQ(bills.size(), 1);
    ASSERT_EQ(saved.size(), 2);

    SalesBill fresh;
    bill = fresh;
    ASSERT_TRUE(lines().LoadBill(1));
    vch.blnEditMode = true;
    ItemGrid& g = bill.msg;
    ASSERT_EQ(g.lineCount(), 2);
    EXPECT_EQ(g.text(1, g.colBatchCode), "LB");
    EXPECT_EQ(g.text(1, colBatchKey), "LB");
    EXPECT_EQ(g.text(1, colBatchCodePart), "LB");
    EXPECT_EQ(g.text(1, g.colItemCode), "B2");
    EXPECT_EQ(g.text(1, colItemName), "B2 name");
    EXPECT_EQ(g.text(1, colDescription), "Blue pack");
    EXPECT_EQ(g.text(1, colUnit), "BOX");
    EXPECT_EQ(g.text(1, colMaxDiscPer), "12");
    EXPECT_EQ(g.text(1, colQty), "3.00");
    EXPECT_EQ(g.text(1, colFree), "1.00");
    EXPECT_EQ(g.text(1, colItemDiscPer), "5.00");
    EXPECT_EQ(g.text(1, colExpiry), "31/Jan/2027");
    EXPECT_EQ(g.text(1, colMfgDate), "01/Jan/2026");
    EXPECT_EQ(g.text(2, colExpiry), "");  // no expiry on this item
    EXPECT_EQ(g.text(2, colMaxDiscPer), "0");
    EXPECT_EQ(g.text(2, colRateInclusive), "NO");
    EXPECT_EQ(bill.Narration, "as asked");
    EXPECT_DOUBLE_EQ(bill.DiscountAmt, 7);
    EXPECT_FALSE(bill.Cancelled);

    // Saved again unchanged: the same rows, and the stock as it was.
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_EQ(tableRows(db(), billSql), bills);
    EXPECT_EQ(tableRows(db(), lineSql, {"salesitemid"}), saved);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), stock);
}

TEST_P(SalesBatchFillTest, LoadReadsOnlyThisTypesBillAndTellsACancelledOne)
{
    AppState.gblnBatchCode = false;
    type("A1", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    db().exec("UPDATE tblSales SET Cancelled = 1, TaxType = 'KGST' WHERE InvId = 1");
    TrayRecorder tray;
    SalesBill fresh;
    bill = fresh;
    ASSERT_TRUE(lines().LoadBill(1));
    EXPECT_TRUE(bill.Cancelled);
    EXPECT_EQ(tray.seen, QStringList{"This is a cancelled Sales."});
    EXPECT_EQ(bill.TaxModeIdx, TaxVAT);
    EXPECT_EQ(bill.msg.lineCount(), 1);
    // The same id under another voucher type is not this window's bill.
    VchTypeClass other = vch;
    other.VchType = "Petty Sales";
    msgs().clear();
    EXPECT_FALSE(SalesLines(db(), bill, other).LoadBill(1));
    EXPECT_TRUE(msgs().saw("The voucher you are trying to edit Could not be located"));
    EXPECT_EQ(msgs().messages[0].icon, sd::MsgIcon::Critical);
}

TEST_P(SalesBatchFillTest, LoadedCreditBillWithExtraAccountsPostsTheSameAgain)
{
    AppState.gblnBatchCode = false;
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (210, 'FREIGHT', 'FREIGHT', 22)");
    vch.blnExtraAccounts = true;
    type("B2", "2");
    type("A1", "1");
    bill.Accounts = {mdlAccounts::ExtraAccountLine{210, "FREIGHT", "SalesValue", QString(), "+", 10, 0}};
    bill.MOP = MopCredit;
    bill.PartyID = 200;
    bill.Party = "PARTY A";
    bill.DiscPer = 5;
    bill.Order = "by phone";
    bill.Terms = "30 days";
    SalesCalc(bill, vch).CalcAmounts();
    ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    const QString billSql = "SELECT * FROM tblSales ORDER BY InvId";
    const QString lineSql = "SELECT * FROM tblSalesItem ORDER BY InvID, slno";
    const QString postSql = "SELECT * FROM tblVoucher ORDER BY TrType, TrID, DrLID, CrLID, AmountD, AmountC, Narration";
    const QString extraSql = "SELECT * FROM tblExtraAccounts ORDER BY InvID, LedgerID";
    const QStringList bills = tableRows(db(), billSql), saved = tableRows(db(), lineSql, {"salesitemid"}),
                      posts = tableRows(db(), postSql, {"mainid", "trid"}), extras = tableRows(db(), extraSql, {"accid"});
    ASSERT_FALSE(extras.isEmpty());
    ASSERT_FALSE(posts.isEmpty());

    SalesBill fresh;
    bill = fresh;
    ASSERT_TRUE(lines().LoadBill(1));
    vch.blnEditMode = true;
    EXPECT_EQ(bill.MOP, MopCredit);
    EXPECT_EQ(bill.PartyAddress, "Main road");
    ASSERT_EQ(bill.Accounts.size(), 1);
    EXPECT_DOUBLE_EQ(bill.AccountsBalance, db().scalar("SELECT Accounts FROM tblSales").toDouble());
    ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    EXPECT_EQ(tableRows(db(), billSql), bills);
    EXPECT_EQ(tableRows(db(), lineSql, {"salesitemid"}), saved);
    EXPECT_EQ(tableRows(db(), postSql, {"mainid", "trid"}), posts);
    EXPECT_EQ(tableRows(db(), extraSql, {"accid"}), extras);
}

TEST_P(SalesBatchFillTest, WindowKeepsTheBillAsReadForTheLogOfItsUpdate)
{
    AppState.gblnBatchCode = false;
    type("A1", "2");
    type("B2", "1");
    bill.PartyID = 200;
    bill.Party = "PARTY A";
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    const QString billAmt = fig::amount(db().scalar("SELECT BillAmt FROM tblSales").toDouble());
    auto w = std::make_unique<frmEasySales>();
    // The cursor goes to the chosen item's first line.
    ASSERT_TRUE(w->LoadWindow("Sales", true, 1, QString(), false, 2));
    w->SetWindow("Sales");
    EXPECT_EQ(w->grid()->currentRow(), 1);
    EXPECT_EQ(w->grid()->currentColumn(), 1);
    const QString asRead = "VchNo : 1,Party : PARTY A , Date : 15/Jun/2026 , BillAmt : " + billAmt;
    EXPECT_EQ(w->vchType().strOldLogText, asRead);
    const QString snapshot = w->vchType().strOldWindowData;
    EXPECT_TRUE(snapshot.contains("TXTPARTY<<<<PARTY A<<")) << snapshot.left(200).toStdString();
    EXPECT_TRUE(snapshot.contains("B2 name"));
    // The update logs the bill as read beside the bill as saved.
    w->grid()->setCurrentCell(1, colQty);
    w->bill().msg.setText(2, colQty, "3");
    ASSERT_TRUE(w->SaveupdateTrans());
    const auto log = db().first("SELECT * FROM tblUserLog WHERE FormName = 'frmEasySales' ORDER BY ID DESC LIMIT 1");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->text("OldData"), asRead);
    EXPECT_EQ(log->text("RECREATEDATAOLD"), snapshot);
    EXPECT_NE(log->text("NewData"), asRead);

    // A bill that is not there: told, and the window does not open.
    auto missing = std::make_unique<frmEasySales>();
    msgs().clear();
    EXPECT_FALSE(missing->LoadWindow("Sales", true, 99));
    EXPECT_TRUE(msgs().saw("The voucher you are trying to edit Could not be located"));
}

TEST_P(SalesLinesTest, CostRateOfAPickedLineByLandedCost)
{
    // Landed cost 0 (every item before its first purchase): an empty cost cell takes the purchase
    // rate and the bill stores it; a cost the line already has is kept.
    pickItem(1, "A1", 118, 50, 130, 18);
    ASSERT_TRUE(lines().FillRowFromPicker(1));
    EXPECT_EQ(bill.msg.text(1, colCostRate), "50.00");
    bill.msg.setText(1, colCostRate, "47.00");
    pickItem(1, "A1", 118, 55, 130, 18);
    ASSERT_TRUE(lines().FillRowFromPicker(1));
    EXPECT_EQ(bill.msg.text(1, colCostRate), "47.00");
    // A landed cost wins; none at all (null) gives the purchase rate.
    db().exec("UPDATE tblItemMaster SET LCrate = 61 WHERE ItemID = 1");
    pickItem(1, "A1", 118, 55, 130, 18);
    ASSERT_TRUE(lines().FillRowFromPicker(1));
    EXPECT_EQ(bill.msg.text(1, colCostRate), "61.00");
    db().exec("UPDATE tblItemMaster SET LCrate = NULL WHERE ItemID = 1");
    pickItem(1, "A1", 118, 55, 130, 18);
    ASSERT_TRUE(lines().FillRowFromPicker(1));
    EXPECT_EQ(bill.msg.text(1, colCostRate), "55.00");
    bill.msg.setText(1, colQty, "2");
    sales::SalesCalc(bill, vch).CalcAmounts();
    ASSERT_EQ(sales::SalesSave(db(), bill, vch).SaveupdateTrans(false), sales::SalesSave::Result::Saved);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Prate FROM tblSalesItem").toDouble(), 55);
}
