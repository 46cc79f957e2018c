// The price updater and the day's board rates with the weighing scales' rate file.
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/ui/WindowRegistry.h"
#include "masters/Windows.h"
#include "masters/pricing/BoardRates.h"
#include "masters/pricing/PriceListRecord.h"
#include "masters/pricing/PriceUpdater.h"
#include "masters/pricing/frmBoardRateFixer.h"
#include "masters/pricing/frmPriceListColumnar.h"
#include "masters/pricing/RateGrid.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace masters;
using masters::ui::RateGrid;

// Puts rates through the price updater and the board rate window, or straight through their
// engines, and checks where they end up: grid, tables, log and the scales' rate file. Every test
// makes its own items first, with batches or price lists where it needs them. SetUp has to
// register the windows before a test can open one by name, and TearDown deletes those left open
// before the base class clears up.
class PricingTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        masters::registerWindows();
    }
    void TearDown() override
    {
        // Guarded pointers, because deleting one window may also delete another in the list that
        // belongs to it; that entry turns null, and deleting null does nothing.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(u"frm"))
                windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        // The default locale belongs to the whole process, so the German one of the board rate
        // test would stay for later tests.
        QLocale::setDefault(QLocale::c());
        sdtest::DbTest::TearDown();
    }
    void item(qint64 id, const QString& code, double mrp, double srate, bool board = false, const QString& unit = "NOS")
    {
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, MRP, Srate, Prate, TempRate, BLNbOARDrATE, Unit, "
                  "CategoryID, PLUNo) VALUES (?, ?, ?, ?, ?, 1, 1, ?, ?, 1, ?)",
                  {id, code, code + " name", mrp, srate, board ? 1 : 0, unit, id + 100});
    }
    // SRate is 30 for whatever batch is made, so the average over an item's batches is 30 too,
    // however many it has.
    void batch(qint64 id, const QString& code, double qty)
    {
        db().exec("INSERT INTO tblStock (ItemID, BatchCode, BatchUnique, Qty, SRate, pRate, Crate) VALUES (?, ?, ?, ?, 30, 20, 21)",
                  {id, code, code + "@" + QString::number(id), qty});
    }
    qint64 list(const QString& name, bool percentage)
    {
        PriceListRecord p;
        p.PriceList = name;
        p.Percentage = percentage;
        return PriceListEngine::Save(db(), p, false);
    }
    int count(const QString& sql, const sd::Params& p = {}) { return db().scalar(sql, p).toInt(); }
    double num(const QString& sql, const sd::Params& p = {}) { return db().scalar(sql, p).toDouble(); }
};
SD_DB_TEST_SUITE(PricingTest);

TEST_P(PricingTest, PriceUpdaterShowsOneColumnPerListAndSavesEveryCellAtOnce)
{
    item(1, "TEA", 50, 45);
    item(2, "SUGAR", 42, 40);
    auto* w = qobject_cast<frmPriceListColumnar*>(sd::openRegisteredWindow({"frmPriceListColumnar"}));
    ASSERT_TRUE(w);
    w->show();
    w->ShowItems();
    EXPECT_EQ(msgs().last(), "No pricelist created yet.Please try after creating a pricelist");

    const qint64 wholesale = list("WHOLESALE", false);
    const qint64 members = list("MEMBERS", true);
    // The 39 is also SUGAR's stored wholesale rate: row 0 shows it below, and this row has to be
    // gone once the cell is emptied and saved.
    db().exec("INSERT INTO tblPricelist (PLID, PriceList, blnPercentage, ItemID, PLSrate, CalculationType) "
              "VALUES (?, 'WHOLESALE', 1, 2, 39, 'BasedonPRate')",
              {wholesale});  // a row that disagrees with its list still makes no second column
    w->ShowItems();
    ASSERT_EQ(w->msg->columnCount(), frmPriceListColumnar::kFixedColumns + 2);
    EXPECT_EQ(w->msg->horizontalHeaderItem(7)->text(), "WHOLESALE-[Amt]-S-P");
    EXPECT_EQ(w->msg->horizontalHeaderItem(8)->text(), "MEMBERS-[%]-S-P");
    ASSERT_EQ(w->msg->rowCount(), 3);  // two items and the spare row
    EXPECT_EQ(RateGrid::cell(w->msg, 1, 1), "TEA");  // in code order: SUGAR, TEA
    EXPECT_EQ(RateGrid::cell(w->msg, 0, 7), "39");

    // Typed as a user types: 44 for TEA wholesale, Down copies it, -10 % for SUGAR members.
    w->msg->setFocus();
    // Row 1 is TEA. Return moves the editor to the next list column of the same row, so the -10
    // typed after it is TEA's MEMBERS rate, as the row read back below shows.
    w->msg->setCurrentCell(1, 7);
    QTest::keyClicks(w->txtFloat, "44");
    QTest::keyClick(w->txtFloat, Qt::Key_Return);
    QTest::keyClicks(w->txtFloat, "-1x0");
    EXPECT_EQ(w->txtFloat->text(), "-10");
    w->msg->setCurrentCell(0, 7);
    w->txtFloat->selectAll();
    QTest::keyClick(w->txtFloat, Qt::Key_Backspace);  // emptied: SUGAR leaves the wholesale list
    w->msg->setCurrentCell(0, 8);
    QTest::keyClicks(w->txtFloat, "150");  // a percentage of 100 or more is no rate
    // The whole entry is dropped, not just the digit that made it too large, so the 5 typed next
    // starts in an empty cell.
    EXPECT_EQ(w->txtFloat->text(), "");
    QTest::keyClicks(w->txtFloat, "5");
    // The 5 is still in the editor when F5 is pressed, so the save must take it in with the cells
    // already left.
    QTest::keyClick(w->txtFloat, Qt::Key_F5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblPricelist WHERE ItemID = 2 AND PLID = ?", {wholesale}), 0);
    EXPECT_DOUBLE_EQ(num("SELECT PLSrate FROM tblPricelist WHERE ItemID = 1 AND PLID = ?", {wholesale}), 44);
    EXPECT_DOUBLE_EQ(num("SELECT MRP FROM tblPricelist WHERE ItemID = 1 AND PLID = ?", {wholesale}), 50);
    const auto tea = db().first("SELECT * FROM tblPricelist WHERE ItemID = 1 AND PLID = ?", {members});
    ASSERT_TRUE(tea);
    EXPECT_DOUBLE_EQ(tea->num("SrPercent"), -10);
    EXPECT_EQ(tea->integer("blnPercentage"), 1);
    EXPECT_DOUBLE_EQ(num("SELECT SrPercent FROM tblPricelist WHERE ItemID = 2 AND PLID = ?", {members}), 5);
    EXPECT_EQ(w->msg->rowCount(), 1);  // emptied for the next selection
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmPriceListColumnar'"), 1);

    // "Yes" keeps the rows shown and adds the new selection after them.
    w->cboCriteria->setCurrentIndex(0);
    w->ShowItems();
    w->msg->setCurrentCell(0, 7);
    // This 7 is not saved, so it can be in the grid afterwards only if the row was kept and not
    // read again.
    QTest::keyClicks(w->txtFloat, "7");
    item(3, "RICE", 60, 55);
    msgs().answers.push_back(sd::MsgResult::Yes);
    w->ShowItems();
    // SUGAR and TEA are kept, RICE follows and the spare row closes the grid: 2 + 1 + 1 = 4, with
    // no item listed twice.
    ASSERT_EQ(w->msg->rowCount(), 4);
    EXPECT_EQ(RateGrid::cell(w->msg, 0, 7), "7");
    EXPECT_EQ(RateGrid::cell(w->msg, 2, 1), "RICE");
}

// The cost rate shown is this connection's valuation rate of the company's costing, never what
// the column of the item master last kept.
TEST_P(PricingTest, ThePriceUpdatersCostRateIsTheValuationRateOfTheCompanysCosting)
{
    item(1, "TEA", 50, 45);
    mdlMain::WriteAppSetting(db(), "INTCOSTINGID", "3");  // valued at the sales rate
    const QVector<PriceUpdater::ItemRow> rows = PriceUpdater::Items(db(), PriceUpdater::Criteria::All, {}, {});
    ASSERT_EQ(rows.size(), 1);
    // The item has MRP 50, Prate 1 and no batch, so 45 can only be its sales rate.
    EXPECT_DOUBLE_EQ(rows[0].CRate, 45);
}

TEST_P(PricingTest, APriceUpdaterSaveThatFailsStoresNoCell)
{
    item(1, "TEA", 50, 45);
    const qint64 pl = list("WHOLESALE", false);
    const QVector<PriceUpdater::ListColumn> lists = PriceUpdater::Lists(db());
    QVector<PriceUpdater::RowCells> rows = {{1, 50, 45, {"44"}}};
    // The callback throws from inside the save, in place of a database fault. The error has to
    // reach the caller, and the count of 0 shows that no row stays behind.
    EXPECT_THROW(PriceUpdater::Save(db(), lists, rows, {}, [] { throw sd::DbError(sd::DbError::Kind::Other, "forced"); }),
                 sd::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblPricelist WHERE ItemID = 1"), 0);
    rows[0].Cells = {"4a"};
    const auto out = PriceUpdater::Save(db(), lists, rows, {});
    EXPECT_FALSE(out.saved);
    // The row reported is the index in rows, 0, and not the ItemID, which is 1.
    EXPECT_EQ(out.row, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblPricelist WHERE PLID = ? AND ItemID > 0", {pl}), 0);
}

TEST_P(PricingTest, BoardRatesOfTheDayReachItemBatchesAndTheScalesFile)
{
    item(1, "TOMATO", 40, 38, true, "KG");
    item(2, "ONION", 30, 28, true);
    item(3, "GARLIC", 90, 85, true);  // no stock: not listed
    item(4, "SOAP", 20, 18);          // no board rate
    batch(1, "T1", 10);
    batch(1, "T2", 5);
    batch(2, "O1", 7);
    batch(4, "S1", 9);
    QVector<BoardRates::Line> lines = BoardRates::Fill(db(), "Board Rate");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].Code, "ONION");
    EXPECT_EQ(lines[1].Code, "TOMATO");
    EXPECT_DOUBLE_EQ(lines[1].Qty, 15);  // the stock, not its batches' average
    EXPECT_EQ(lines[1].SRate, "30.00");   // no board rate yet: the batches' average sales rate
    EXPECT_EQ(lines[1].MRP, "40.00");

    const QDir dir(sd::paths::home());  // the rate file is written in the data folder
    // In German a point groups thousands, so neither the rates typed with a point below nor the
    // 42.5 in the file may go through the default locale.
    QLocale::setDefault(QLocale(QLocale::German));  // a decimal comma on this computer
    auto* w = qobject_cast<frmBoardRateFixer*>(sd::openRegisteredWindow({"frmBoardRateFixer"}));
    ASSERT_TRUE(w);
    w->show();
    w->txtPath->setText(dir.filePath("rates.csv"));
    w->cboBrand->setCurrentIndex(0);
    ASSERT_EQ(w->msg->rowCount(), 3);
    w->msg->setFocus();
    // Row 1 is TOMATO and column 6 its sales rate. Return leads on to the MRP, so the 45.00 typed
    // next is stored there.
    w->msg->setCurrentCell(1, 6);
    w->txtFloat->selectAll();
    QTest::keyClicks(w->txtFloat, "42.50");
    QTest::keyClick(w->txtFloat, Qt::Key_Return);
    w->txtFloat->selectAll();
    QTest::keyClicks(w->txtFloat, "45.00");
    QTest::keyClick(w->txtFloat, Qt::Key_F5);
    const QDate day = AppState.gdtAppDate;
    // The range stops short of the next day, so a Vchdate with a time of day still counts. ONION
    // was not touched but is saved as well, which makes 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBoardRateMaster WHERE Vchdate >= ? AND Vchdate < ?", {day, day.addDays(1)}), 2);
    EXPECT_DOUBLE_EQ(num("SELECT SRate FROM tblBoardRateMaster WHERE ItemID = 1"), 42.5);
    EXPECT_DOUBLE_EQ(num("SELECT Srate FROM tblItemMaster WHERE ItemID = 1"), 42.5);
    EXPECT_DOUBLE_EQ(num("SELECT MRP FROM tblItemMaster WHERE ItemID = 1"), 45);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock WHERE ItemID = 1 AND SRate = 42.5"), 2);
    EXPECT_DOUBLE_EQ(num("SELECT SRate FROM tblStock WHERE ItemID = 4"), 30);
    EXPECT_EQ(msgs().last(), "Exported to " + QDir::toNativeSeparators(dir.filePath("rates.csv")));
    QFile f(dir.filePath("rates.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray file = f.readAll();
    // The rate has a point and no trailing zero, 101 is the PLUNo, and of the two batches only T1
    // is named. The 1 goes with the unit KG, as the 2 below goes with NOS.
    EXPECT_TRUE(file.contains("TOMATO,TOMATO name,,42.5,1,101,T1\r\n")) << file.constData();
    EXPECT_TRUE(file.contains("ONION,ONION name,,30,2,102,O1\r\n")) << file.constData();
    EXPECT_TRUE(file.contains("GARLIC,GARLIC name,,85,2,103,\r\n")) << file.constData();  // out of stock, still in the file

    // A second save of the date leaves one set: the new one.
    lines = BoardRates::Fill(db(), "Board Rate");
    EXPECT_EQ(lines[1].SRate, "42.50");  // the latest board rate
    lines[1].SRate = "41";
    ASSERT_TRUE(BoardRates::Save(db(), day, lines, {}).saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBoardRateMaster"), 2);
    EXPECT_DOUBLE_EQ(num("SELECT SRate FROM tblBoardRateMaster WHERE ItemID = 1"), 41);

    // An unwritable path is told, not reported as written.
    const auto bad = BoardRates::SaveRateFile(db(), 0, dir.filePath("missing/folder/rates.csv"));
    EXPECT_FALSE(bad.written);
    EXPECT_TRUE(bad.message.startsWith("The rate file could not be written"));
}

TEST_P(PricingTest, ATypedRateFilePathWritesUnderTheDataFolderOrIsRefused)
{
    item(1, "TOMATO", 40, 38, true, "KG");
    const QString home = sd::paths::home();
    QDir(home).mkpath("SDData/scales");
    const QString outside = "is outside the data folder " + QDir::toNativeSeparators(home) +
                            ". Please choose a file in the data folder.";
    // A real folder that can be written to, so a refusal is for its place and not for a failed
    // write.
    QTemporaryDir elsewhere;
    // A typed drive counts as the data folder itself: C:\SDData\Scales\rates.csv lands in
    // SDData/scales, under the name the folder already has. Steps up from a drive's root go
    // nowhere, so c:\..\..\rates3.csv lands as rates3.csv, while ../../rates.csv without a drive
    // leads out and is refused.
    struct Case {
        QString typed;
        QString lands;  // under the data folder; empty: refused
    } cases[] = {
        {"rates.csv", "rates.csv"},
        {"SDData/scales/rates.csv", "SDData/scales/rates.csv"},
        {"SDData/../rates2.csv", "rates2.csv"},
        {"C:\\SDData\\Scales\\rates.csv", "SDData/scales/rates.csv"},
        {"c:\\..\\..\\rates3.csv", "rates3.csv"},
        {home + "/SDData/rates4.csv", "SDData/rates4.csv"},
        {"../../rates.csv", ""},
        {"SDData/../../rates.csv", ""},
        {elsewhere.filePath("rates.csv"), ""},
        {home + "/../rates.csv", ""},
    };
    for (const Case& c : cases) {
        const auto out = BoardRates::SaveRateFile(db(), 0, c.typed);
        if (c.lands.isEmpty()) {
            EXPECT_FALSE(out.written) << c.typed.toStdString();
            EXPECT_EQ(out.message.toStdString(),
                      ("The weighing machine file " + c.typed + " " + outside).toStdString());
            continue;
        }
        const QString file = home + "/" + c.lands;
        EXPECT_TRUE(out.written) << c.typed.toStdString() << ": " << out.message.toStdString();
        EXPECT_EQ(out.message.toStdString(), ("Exported to " + QDir::toNativeSeparators(file)).toStdString());
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll().startsWith("TOMATO,")) << c.typed.toStdString();
        // Two cases land on SDData/scales/rates.csv; a file left by the first would let the second
        // pass without writing anything.
        f.remove();
    }
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir::cleanPath(home + "/../rates.csv")));

    // Browse refuses a file chosen outside the data folder and keeps the path it had.
    auto* w = qobject_cast<frmBoardRateFixer*>(sd::openRegisteredWindow({"frmBoardRateFixer"}));
    ASSERT_TRUE(w);
    w->txtPath->setText("rates.csv");
    QString started;
    sd::DialogSink sink;
    sink.chooseSaveFile = [&](const QString& start) {
        started = start;
        return std::optional<QString>(elsewhere.filePath("rates.csv"));
    };
    const sd::DialogSink old = sd::setDialogSink(sink);
    msgs().clear();
    w->cmdBrowse->click();
    // Put back right after the click, because the sink refers to started and elsewhere, which end
    // with this test.
    sd::setDialogSink(old);
    EXPECT_EQ(started, home + "/rates.csv");
    EXPECT_EQ(msgs().last().toStdString(),
              ("The weighing machine file " + elsewhere.filePath("rates.csv") + " " + outside).toStdString());
    EXPECT_EQ(w->txtPath->text(), "rates.csv");
    EXPECT_EQ(mdlMain::AppSetting(QString::fromLatin1(BoardRates::kFileSetting), false, QString()), "");
}

TEST_P(PricingTest, RateFileLayouts)
{
    item(1, "TOMATO", 40, 38, true, "KG");
    item(2, "ONION", 30, 28.25, true);
    // A comma in the name would split the field, so the file has a space in its place, next to the
    // one already there. Rack and Description show where they are used: R1 in layouts 1 and 2, D2
    // only in 1.
    db().exec("UPDATE tblItemMaster SET ItemName = 'Onion, red', Rack = 'R1', Description = 'D2' WHERE ItemID = 2");
    struct Case {
        int layout;
        const char* text;
    };
    // Layouts 0 and 1 go by item code, ONION first, while layout 2 starts with TOMATO. Layout 0
    // has 1 for KG and 2 for NOS, layout 1 has 1 for both. Without batches the last field of
    // layout 0 is empty.
    const Case cases[] = {
        {0, "ONION,Onion  red,,28.25,2,102,\r\nTOMATO,TOMATO name,,38,1,101,\r\n"},
        {1, "ONION,Onion  red,R1,28.25,1,D2\r\nTOMATO,TOMATO name,,38,1,\r\n"},
        {2, "1,TOMATO,TOMATO name,,0,0,40,38,,101\r\n2,ONION,Onion  red,R1,0,0,30,28.25,,102\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardRates::RateFileText(db(), c.layout), QString::fromLatin1(c.text)) << c.layout;
}
