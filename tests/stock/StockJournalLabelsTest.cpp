/*
 * Checks that a stock voucher's lines become barcode labels, both as a raw print job and as rows
 * of the label grid. The fixture puts a capture in place of the raw printer, so each job's bytes
 * land in a list the tests can compare. The template and copy files lie on disk outside the test
 * database, so they are removed before a test and the template again after it. The first test
 * prints the voucher in memory, while the second has to save it first, as the grid is filled by
 * voucher id.
 */
#include "StockJournalFixture.h"

#include "core/Settings.h"
#include "platform/AppPaths.h"
#include "platform/RawPrinter.h"
#include "labels/engine/LabelGrid.h"
#include "stock/engine/StockJournalLabels.h"

#include <QDir>
#include <QFile>

using namespace stocktest;

namespace {
QString templatePath() { return sd::paths::resources() + "/Template.ini"; }
}  // namespace

class StockJournalLabelsTest : public StockJournalDbTest {
protected:
    void SetUp() override
    {
        StockJournalDbTest::SetUp();
        if (IsSkipped())
            return;
        // A template left by an earlier run would spoil the case without one, and an old copy file
        // could pass for this run's.
        QFile::remove(templatePath());
        QFile::remove(purchase::LabelCopyPath());
        sd::rawprint::Capture c;
        c.printers = {"Office"};
        c.defaultPrinter = "Office";
        // The callback holds this fixture, so the capture must not outlive it; TearDown puts the
        // previous one back.
        c.onJob = [this](const QString&, const QString&, const QByteArray& b) { jobs.push_back(b); };
        previous = sd::rawprint::setCapture(c);
    }
    void TearDown() override
    {
        sd::rawprint::setCapture(previous);
        QFile::remove(templatePath());
        StockJournalDbTest::TearDown();
    }
    std::vector<QByteArray> jobs;
    std::optional<sd::rawprint::Capture> previous;
};
SD_DB_TEST_SUITE(StockJournalLabelsTest);

// The stock voucher's labels: counted from in + out + free rounded half to even, the item code
// upper-case, one raw job and the copy file; no template or no labels a row: nothing printed.
TEST_P(StockJournalLabelsTest, LabelsCountEveryQuantityAndGoAsOneRawJob)
{
    useMode(ModeReceiptNote);
    v.VchDate = QDate(2026, 6, 3);
    // 6 in and 1 free are 7 labels, which take 3 rows of three. The 2.5 below rounds to 2 and
    // takes 1 row. These are the 3 and the 1 in the expected job.
    typeLine(v, {1, "6", "", "20", "0", "NO", "1"});
    typeLine(v, {2, "2.5", "", "20"});
    // Lower-case on purpose: the job has to show AB12.
    v.msg.setText(1, v.colItemCode(), "ab12");
    mdlMain::AppSetting(db(), "BARCODELABELS", true, "3");

    EXPECT_FALSE(stock::PrintBarCode(db(), v));
    EXPECT_TRUE(msgs().saw("Template File not found"));
    EXPECT_TRUE(jobs.empty());

    QDir().mkpath(sd::paths::resources());
    QFile t(templatePath());
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("<ItemCode>|<N>|<PKDATE2>|<PARTY>;");
    // Closed before printing, so that the text is on disk when the template is read.
    t.close();
    EXPECT_TRUE(stock::PrintBarCode(db(), v));
    ASSERT_EQ(jobs.size(), 1u);
    // One job holds both items, one after the other. The voucher names no party, and OPENING
    // stands in that place.
    EXPECT_EQ(jobs[0], "AB12|3|03/06/26|OPENING;I2|1|03/06/26|OPENING;");
    QFile copy(purchase::LabelCopyPath());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), jobs[0]);
    copy.close();

    for (const char* bad : {"0", "four"}) {
        msgs().clear();
        mdlMain::AppSetting(db(), "BARCODELABELS", true, bad);
        EXPECT_FALSE(stock::PrintBarCode(db(), v)) << bad;
        EXPECT_TRUE(msgs().saw("BARCODELABELS")) << bad;
    }
    // Still the one job from before: zero and a word that is no number are both refused before
    // anything reaches the printer.
    EXPECT_EQ(jobs.size(), 1u);
}

// The label grid of a saved receipt note: its lines in order, counted from the quantity in, the
// party's alias as the party code.
TEST_P(StockJournalLabelsTest, TheLabelGridFillsFromASavedVoucher)
{
    useMode(ModeReceiptNote);
    v.PartyID = 200;
    v.Party = "PARTY A";
    v.TaxModeIdx = TaxVAT;
    typeLine(v, {1, "6", "", "20"});
    typeLine(v, {2, "2", "", "30"});
    ASSERT_EQ(save(), StockJournalSave::Result::Saved) << msgs().last().toStdString();
    // No id is asked for by number, since this is the one voucher the test has saved.
    const qint64 id = db().scalar("SELECT VchID FROM tblStockJournal").toLongLong();
    const labels::LabelGrid g = labels::FillFromStockJournal(db(), id);
    ASSERT_EQ(g.rowCount(), 1 + 2 + 2);
    EXPECT_EQ(g.cell(1, labels::colItemName), "Item 1");
    EXPECT_EQ(g.cell(1, labels::colPrintQty), "6");
    EXPECT_EQ(g.cell(2, labels::colPrintQty), "2");
    EXPECT_EQ(g.cell(2, labels::colPartyCode), "PARTY A");
    // One entry for each label and not for each line: 6 + 2 = 8.
    EXPECT_EQ(labels::ExpandLabels(g).size(), 8);
}
