/*
 * Checks that raw print jobs reach the printer byte for byte, from the low-level job calls up to
 * the text functions that bills use. The fixture installs a capture that stands in for the print
 * service and collects finished jobs in a vector, which the tests then compare. A job is opened,
 * written in parts and closed, and shows up in the vector only when it is finished. The last two
 * tests use no fixture: one splits addresses, the other runs against a print service that cannot
 * be reached.
 */
#include "platform/RawPrinter.h"
#include "platform/RawText.h"
#include "support/TestEnv.h"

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
        // The callback stores into this fixture object, so TearDown must take the capture away
        // before the object is destroyed.
        c.onJob = [this](const QString& p, const QString& n, const QByteArray& b) { jobs.push_back({p, n, b}); };
        previous = sd::rawprint::setCapture(c);
    }
    void TearDown() override { sd::rawprint::setCapture(previous); }

    std::vector<CapturedJob> jobs;
    // Holds what was installed before SetUp; an empty optional means that no capture was active.
    std::optional<sd::rawprint::Capture> previous;
};

TEST_F(RawPrinterTest, AJobCarriesExactlyTheBytesGiven)
{
    // A cash-drawer pulse: a NUL and bytes above 127 must reach the printer untouched.
    const QByteArray pulse("\x1bp\x00\x19\xfa", 5);
    ASSERT_TRUE(sd::rawprint::printRaw("labels", "SDBill", pulse).ok()) << "printer names ignore case";
    ASSERT_EQ(jobs.size(), 1u);
    // The name is matched without regard to case but handed on as the caller wrote it.
    EXPECT_EQ(jobs[0].printer, "labels");
    EXPECT_EQ(jobs[0].name, "SDBill");
    EXPECT_EQ(jobs[0].bytes, pulse);
    // The pulse was built with an explicit length of 5; without it the literal would end at the
    // NUL, after two bytes.
    EXPECT_EQ(jobs[0].bytes.size(), 5);
}

TEST_F(RawPrinterTest, UnknownOrBlankPrinterPrintsNothing)
{
    // An empty or blank name is refused at this level. Falling back to the default printer is left
    // to PrintRawText, tested below.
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
        // The inner block sets the job's lifetime: its end destroys the object while the second
        // job is still open.
        sd::rawprint::Job job;
        EXPECT_FALSE(job.write("early").ok()) << "nothing is written before open";
        EXPECT_FALSE(job.close().ok());
        ASSERT_TRUE(job.open("Counter-TM", "Tavrel").ok());
        EXPECT_FALSE(job.open("Counter-TM", "Tavrel").ok()) << "one job at a time";
        job.write("line 1\r\n");
        // An empty part adds nothing and does not end the job, as the joined bytes below show.
        job.write(QByteArray());
        job.write("line 2\r\n");
        EXPECT_TRUE(jobs.empty()) << "the job is handed over when it is finished";
        ASSERT_TRUE(job.close().ok());
        EXPECT_FALSE(job.write("late").ok());

        ASSERT_TRUE(job.open("Labels", "Tavrel").ok()) << "a closed job object can start the next job";
        // No close follows, so the destructor has to hand this job over; the second entry in jobs
        // proves it.
        job.write("tail");
    }
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].bytes, "line 1\r\nline 2\r\n");
    EXPECT_EQ(jobs[1].printer, "Labels");
    EXPECT_EQ(jobs[1].bytes, "tail");
}

TEST_F(RawPrinterTest, RawTextGoesOutAsSingleBytesInOneJob)
{
    sdtest::MessageRecorder msgs;
    ASSERT_TRUE(mdlSalesPrint::PrintRawText(QString("\x1b@Hi\r\n"), "   ")) << "blank name: the default printer";
    // Built character by character because a plain literal would stop at the NUL; 27, 112, 0, 25,
    // 250 are the bytes 1B 70 00 19 FA.
    const QString pulse = QString(QChar(27)) + QChar(112) + QChar(0) + QChar(25) + QChar(250);
    ASSERT_TRUE(mdlSalesPrint::PrintRawText(pulse, "Labels"));
    ASSERT_TRUE(mdlSalesPrint::PrintRawText(QString::fromUtf8("Caf\u00e9 \u20ac"), ""));
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].printer, "Counter-TM");
    EXPECT_EQ(jobs[0].name, "SDBill");
    EXPECT_EQ(jobs[0].bytes, QByteArray("\x1b@Hi\r\n"));
    EXPECT_EQ(jobs[1].bytes, QByteArray("\x1bp\x00\x19\xfa", 5)) << "the cash-drawer pulse byte for byte";
    EXPECT_EQ(jobs[2].bytes, QByteArray("Caf\xe9 \x80")) << "one byte per character, never UTF-8";
    EXPECT_TRUE(msgs.messages.empty());

    EXPECT_FALSE(mdlSalesPrint::PrintRawText("x", "Office"));
    EXPECT_EQ(msgs.last(), "The Printer configured is not recognized by SD Brevane.");
    // The refused print adds no job, so the count stays at three.
    EXPECT_EQ(jobs.size(), 3u);
}

TEST_F(RawPrinterTest, StreamedRawTextIsOneJobOnTheDefaultPrinter)
{
    sdtest::MessageRecorder msgs;
    ASSERT_TRUE(mdlSalesPrint::OpenRawPrinter());
    EXPECT_NE(mdlSalesPrint::WriteRawPrinter("\x1b" "E"), 0);
    EXPECT_NE(mdlSalesPrint::WriteRawPrinter("Total\r\n"), 0);
    EXPECT_NE(mdlSalesPrint::CloseRawPrinter(), 0);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].printer, "Counter-TM");
    EXPECT_EQ(jobs[0].name, "Tavrel");
    EXPECT_EQ(jobs[0].bytes, "\x1b" "ETotal\r\n");

    // Without a default printer the open says so; writes and the close then fail quietly.
    auto c = *sd::rawprint::setCapture(std::nullopt);
    // Removing the capture returned the one SetUp installed. Its copy keeps the same onJob, so a
    // stray job would still be counted in jobs.
    c.defaultPrinter.clear();
    sd::rawprint::setCapture(c);
    EXPECT_FALSE(mdlSalesPrint::OpenRawPrinter());
    EXPECT_EQ(msgs.last(), "The Printer Driver file is not supported. Please Reinstall printer driver");
    EXPECT_EQ(msgs.messages.back().icon, sd::MsgIcon::Critical);
    // Cleared so that the check below sees only what the write and the close report.
    msgs.clear();
    EXPECT_EQ(mdlSalesPrint::WriteRawPrinter("lost"), 0);
    EXPECT_EQ(mdlSalesPrint::CloseRawPrinter(), 0);
    EXPECT_TRUE(msgs.messages.empty());
    EXPECT_EQ(jobs.size(), 1u);
}

TEST(SplitAddressLinesTest, FirstLineSecondLineAndTheRest)
{
    // A carriage return ends a line. Lines from the third on are joined with a space after each,
    // so Kochi and Kerala become "Kochi Kerala " with the space at the end.
    struct Case {
        QString address, line1, line2, rest;
    } cases[] = {
        {"12 Main St\r\nNorth Ward\r\nKochi\r\nKerala", "12 Main St", "North Ward", "Kochi Kerala "},
        {"One line", "One line", "", ""},
        {"", "", "", ""},
        {"A\rB", "A", "B", ""},
        {"A\nstill A\r\nB", "A\nstill A", "B", ""},  // only the later lines lose their LF
    };
    for (const Case& c : cases) {
        // The old values show that all three outputs are overwritten, even when the address is
        // empty.
        QString l1 = "old", l2 = "old", rest = "old";
        mdlSalesPrint::SplitAddressLines(c.address, l1, l2, rest);
        EXPECT_EQ(l1, c.line1) << c.address.toStdString();
        EXPECT_EQ(l2, c.line2) << c.address.toStdString();
        EXPECT_EQ(rest, c.rest) << c.address.toStdString();
    }
}

TEST(RawPrinterCupsTest, WithoutAPrintServiceNoPrinterIsKnownAndNothingHangs)
{
    // The print service of a test machine is not reachable here; the calls must fail cleanly.
    qputenv("CUPS_SERVER", "/nonexistent/storedesk-test-cups.sock");
    // No capture is installed in this plain test, so the call goes to the CUPS path with the
    // socket set above.
    EXPECT_FALSE(sd::rawprint::printerExists("Counter-TM"));
    const auto r = sd::rawprint::printRaw("Counter-TM", "SDBill", "x");
    EXPECT_EQ(r.status, sd::rawprint::Status::UnknownPrinter);
    sd::rawprint::Job job;
    EXPECT_FALSE(job.open("Counter-TM", "Tavrel").ok());
    EXPECT_FALSE(job.isOpen());
}

}  // namespace
