// The barcode printer's template jobs, captured as the printer would receive them.
#include "purchase/PurchaseFixture.h"

#include "core/Settings.h"
#include "labels/engine/LabelTemplates.h"
#include "platform/AppPaths.h"
#include "platform/RawPrinter.h"
#include "platform/TextFile.h"
#include "purchase/engine/PurchaseLabels.h"

#include <QDir>
#include <QFile>

using namespace purchasetest;
using labels::LabelGrid;

class LabelTemplatesTest : public PurchaseDbTest {
protected:
    void SetUp() override
    {
        PurchaseDbTest::SetUp();
        if (IsSkipped())
            return;
        checkBooksAtEnd = false;
        QDir().mkpath(sd::paths::resources());
        sd::rawprint::Capture c;
        c.printers = {"Office", "Zebra"};
        c.defaultPrinter = "Office";
        c.onJob = [this](const QString& printer, const QString&, const QByteArray& b) { jobs.push_back({printer, b}); };
        previous = sd::rawprint::setCapture(c);
        AppState.gstrCompanyName = "Rosewood Stores";
    }
    void TearDown() override
    {
        sd::rawprint::setCapture(previous);
        PurchaseDbTest::TearDown();
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A grid of one row: item code, batch code, labels.
    LabelGrid grid(const QString& item, const QString& code, const QString& count)
    {
        LabelGrid g = labels::FillFromPurchase(db(), 0);
        g.setCell(1, labels::colItemCode, item);
        g.setCell(1, labels::colBatchCode, code);
        g.setCell(1, labels::colPrintQty, count);
        return g;
    }
    std::vector<std::pair<QString, QByteArray>> jobs;
    std::optional<sd::rawprint::Capture> previous;
};
SD_DB_TEST_SUITE(LabelTemplatesTest);

// Three labels, two a row: two jobs, each header + the row's labels + footer with <N> as 1; the
// job file keeps both, joined by the append separator.
TEST_P(LabelTemplatesTest, AdvancedTemplateSendsOneJobPerRowOfLabels)
{
    mdlMain::AppSetting(db(), "BARCODELABELS", true, "2");
    write(labels::TemplateAdvPath(), "HDR<SPLIT>{<ItemCode>}<SPLIT>{<BCODE>}<SPLIT>END<N>");
    const labels::TemplateAdv t = labels::LoadTemplateAdv();
    EXPECT_EQ(t.positions, 2);
    EXPECT_EQ(t.boxes[5], "END<N>");

    ASSERT_TRUE(labels::PrintTemplateAdv(db(), grid("itx1", "B9", "3"), t));
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].first, "Office");
    EXPECT_EQ(jobs[0].second, "HDR{ITX1}{B9}END1");
    EXPECT_EQ(jobs[1].second, "HDR{ITX1}END1");
    EXPECT_EQ(read(labels::LabelJobPath()), "HDR{ITX1}{B9}END1\r\n*======================================*\r\nHDR{ITX1}END1");
}

// A row without a batch code leaves its positions blank; a bytes template with a value in the
// program's code page goes out as the same bytes; more labels a row than the template has
// places, or none, are refused and nothing is sent.
TEST_P(LabelTemplatesTest, AdvancedTemplateBlanksAndRefusals)
{
    const QByteArray label = "[<ItemName>|<PRICE>|<DESC>]<SPLIT>";
    write(labels::TemplateAdvPath(), "\x02L<SPLIT>" + label + label + label + label + "E\xA7<N>");
    const labels::TemplateAdv t = labels::LoadTemplateAdv();
    EXPECT_EQ(t.positions, 4);
    LabelGrid g = grid("i1", "", "2");
    g.setCell(2, labels::colBatchCode, "K1");
    g.setCell(2, labels::colItemName, QString::fromUtf8("Caf\xc3\xa9"));
    g.setCell(2, labels::colSRate, " 12.5 ");
    g.setCell(2, labels::colDescription, "Roast");
    g.setCell(2, labels::colPrintQty, "1");
    g.addRow();
    mdlMain::AppSetting(db(), "BARCODELABELS", true, "4");
    ASSERT_TRUE(labels::PrintTemplateAdv(db(), g, t));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].second, QByteArray("\x02L[CAF\xC9|12.5|Roast]E\xA7" "1"));

    jobs.clear();
    for (const char* perRow : {"5", "0"}) {
        mdlMain::AppSetting(db(), "BARCODELABELS", true, perRow);
        msgs().clear();
        EXPECT_FALSE(labels::PrintTemplateAdv(db(), g, t)) << perRow;
        EXPECT_EQ(msgs().messages.size(), 1u) << perRow;
    }
    EXPECT_TRUE(msgs().saw("BARCODELABELS"));
    EXPECT_TRUE(jobs.empty());

    // A missing advanced template is made from the plain one, and its boxes stay empty.
    QFile::remove(labels::TemplateAdvPath());
    write(labels::TemplatePath(), "PLAIN");
    EXPECT_EQ(labels::LoadTemplateAdv().positions, 0);
    EXPECT_EQ(read(labels::TemplateAdvPath()), "PLAIN");
}

// The single batch: Template.ini with the panel's values and <N> the label rows, to the printer
// named in barCodePrinter.txt; without the template, or with a blank job, a message and nothing sent.
TEST_P(LabelTemplatesTest, SingleBatchGoesToTheLabelPrinter)
{
    mdlMain::AppSetting(db(), "BARCODELABELS", true, "4");
    purchase::SingleBatchLabel b;
    b.itemId = 1;
    b.itemName = " item 1 ";
    b.batchText = "B7@3";
    b.qty = "10";
    b.packed = "12/26";
    QFile::remove(labels::TemplatePath());
    EXPECT_FALSE(purchase::PrintSingleBatch(db(), b));
    EXPECT_TRUE(msgs().saw("Template File not found"));

    write(labels::TemplatePath(), "Q=<N>;<COMPANYNAME>;<BCODE>;<ItemName>;<PKDATE2>");
    write(labels::PrinterFilePath(), "Zebra\r\n");
    ASSERT_TRUE(purchase::PrintSingleBatch(db(), b));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].first, "Zebra");
    EXPECT_EQ(jobs[0].second, "Q=3;Rosewood Stores;B7;ITEM 1;12/26");

    // No item chosen: a blank job, told and not sent; a blank template is refused as such.
    b.itemId = 0;
    msgs().clear();
    EXPECT_FALSE(purchase::PrintSingleBatch(db(), b));
    EXPECT_TRUE(msgs().saw("No data is available to print"));
    write(labels::TemplatePath(), "   ");
    b.itemId = 1;
    msgs().clear();
    EXPECT_FALSE(purchase::PrintSingleBatch(db(), b));
    EXPECT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(jobs.size(), 1u);
}

// A template file that is no template (binary, or far larger than a label's commands) is refused
// with its name, read no further and printed from never; a printer language's own control codes pass.
TEST_P(LabelTemplatesTest, ABinaryOrHugeTemplateIsRefused)
{
    purchase::SingleBatchLabel b;
    b.itemId = 1;
    b.itemName = "Item 1";
    b.batchText = "B7";
    b.qty = "4";
    const struct Case {
        const char* what;
        QByteArray bytes;
        const char* told;  // nullptr: printed
    } cases[] = {
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(64, '\0'), "binary data"},
        {"tens of megabytes", QByteArray(20 * 1024 * 1024, 'A') + "<BCODE>", "larger than a label template can be"},
        {"a printer language's codes", QByteArray("\x02L\x1b@<BCODE>\x0c\x03"), nullptr},
    };
    for (const Case& c : cases) {
        write(labels::TemplatePath(), c.bytes);
        jobs.clear();
        msgs().clear();
        const bool printed = purchase::PrintSingleBatch(db(), b);
        if (!c.told) {
            EXPECT_TRUE(printed) << c.what;
            ASSERT_EQ(jobs.size(), 1u) << c.what;
            EXPECT_EQ(jobs[0].second, QByteArray("\x02L\x1b@B7\x0c\x03")) << c.what;
            continue;
        }
        EXPECT_FALSE(printed) << c.what;
        EXPECT_TRUE(jobs.empty()) << c.what;
        EXPECT_TRUE(msgs().saw(c.told)) << c.what << ": " << msgs().last().toStdString();
        EXPECT_TRUE(msgs().saw(QDir::toNativeSeparators(labels::TemplatePath()))) << c.what;
    }
}

