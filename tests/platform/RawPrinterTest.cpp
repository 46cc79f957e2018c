#include "platform/RawPrinter.h"

#include <gtest/gtest.h>

namespace {

struct CapturedJob {
    QString printer, name;
    QByteArray bytes;
};

// Installs a capture with two printers for one test and takes it away after.
class RawPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sd::rawprint::Capture c;
        c.printers = {"Counter-TM", "Labels"};
        c.defaultPrinter = "Counter-TM";
        c.onJob = [this](const QString& p, const QString& n, const QByteArray& b) { jobs.push_back({p, n, b}); };
        previous = sd::rawprint::setCapture(c);
    }
    void TearDown() override { sd::rawprint::setCapture(previous); }

    std::vector<CapturedJob> jobs;
    std::optional<sd::rawprint::Capture> previous;
};

TEST_F(RawPrinterTest, AJobCarriesExactlyTheBytesGiven)
{
    // A cash-drawer pulse: a NUL and bytes above 127 must reach the printer untouched.
    const QByteArray pulse("\x1bp\x00\x19\xfa", 5);
    ASSERT_TRUE(sd::rawprint::printRaw("labels", "SDBill", pulse).ok()) << "printer names ignore case";
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].printer, "labels");
    EXPECT_EQ(jobs[0].name, "SDBill");
    EXPECT_EQ(jobs[0].bytes, pulse);
    EXPECT_EQ(jobs[0].bytes.size(), 5);
}

TEST_F(RawPrinterTest, UnknownOrBlankPrinterPrintsNothing)
{
    for (const QString& name : {QString("Office"), QString(), QString("   ")}) {
        const auto r = sd::rawprint::printRaw(name, "SDBill", "x");
        EXPECT_EQ(r.status, sd::rawprint::Status::UnknownPrinter) << name.toStdString();
        EXPECT_FALSE(r.error.isEmpty());
    }
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(sd::rawprint::printers(), QStringList({"Counter-TM", "Labels"}));
    EXPECT_EQ(sd::rawprint::defaultPrinter(), "Counter-TM");
}

TEST_F(RawPrinterTest, AJobWrittenInPartsIsOneJobAndAnOpenJobIsFinishedWhenDropped)
{
    {
        sd::rawprint::Job job;
        EXPECT_FALSE(job.write("early").ok()) << "nothing is written before open";
        EXPECT_FALSE(job.close().ok());
        ASSERT_TRUE(job.open("Counter-TM", "Tavrel").ok());
        EXPECT_FALSE(job.open("Counter-TM", "Tavrel").ok()) << "one job at a time";
        job.write("line 1\r\n");
        job.write(QByteArray());
        job.write("line 2\r\n");
        EXPECT_TRUE(jobs.empty()) << "the job is handed over when it is finished";
        ASSERT_TRUE(job.close().ok());
        EXPECT_FALSE(job.write("late").ok());

        ASSERT_TRUE(job.open("Labels", "Tavrel").ok()) << "a closed job object can start the next job";
        job.write("tail");
    }
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].bytes, "line 1\r\nline 2\r\n");
    EXPECT_EQ(jobs[1].printer, "Labels");
    EXPECT_EQ(jobs[1].bytes, "tail");
}

TEST(RawPrinterCupsTest, WithoutAPrintServiceNoPrinterIsKnownAndNothingHangs)
{
    // The print service of a test machine is not reachable here; the calls must fail cleanly.
    qputenv("CUPS_SERVER", "/nonexistent/storedesk-test-cups.sock");
    EXPECT_FALSE(sd::rawprint::printerExists("Counter-TM"));
    const auto r = sd::rawprint::printRaw("Counter-TM", "SDBill", "x");
    EXPECT_EQ(r.status, sd::rawprint::Status::UnknownPrinter);
    sd::rawprint::Job job;
    EXPECT_FALSE(job.open("Counter-TM", "Tavrel").ok());
    EXPECT_FALSE(job.isOpen());
}

}  // namespace
