// Sales enquiries through their save: a new one with its lines and first follow-up, the checks in
// their order, a stored one rewritten, the sale's mark kept against a save, computers saving at
// once, stepping between enquiries and the delete.
#include "EnquiryFixture.h"

#include "core/users/Permission.h"
#include "sales/engine/SalesConversions.h"
#include "support/SavingAtOnce.h"

#include <QDateTime>
#include <atomic>
#include <thread>

using namespace enquirytest;
using service::EnquirySave;

// Fills a service::Enquiry in memory, runs it through EnquirySave and reads the tables, the
// messages and the focus hint to see what the save did. A save writes the id and number it used
// back into the object, so later steps take e.EnqID from there. LoadEnquiry turns stored rows into
// an object that can be changed and saved again, which also lets a test hold a copy that has gone
// stale while another connection changed the row.
class EnquirySaveTest : public EnquiryDbTest {};
SD_DB_TEST_SUITE(EnquirySaveTest);

TEST_P(EnquirySaveTest, ANewEnquiryKeepsItsTextsItsItemRowsAndOneFollowUp)
{
    // The empty middle row still counts in the fixture's numbering, so the two items carry line
    // numbers 1 and 3, and the save must not close the gap.
    service::Enquiry e = enquiry({{41, "1"}, {0, ""}, {42, "2"}});
    EXPECT_EQ(e.EnqNo, "1");
    // Quotes, percent signs, a semicolon and non-Latin letters have to come back as typed; only
    // the blanks at the ends of the name and before the mail address are dropped.
    e.CustomerName = QStringLiteral("  O'Neil 100% \u0BAE\u0BC0\u0BB0\u0BBE ");
    e.CustAddress = QStringLiteral("12, \"Rose\" Villa; DROP TABLE tblEnquiry;--");
    e.Emailid = QStringLiteral("   meera@example.in");
    e.Business = QStringLiteral("Tea % shop");
    e.LoanAmount = QStringLiteral("50000");
    // Text that is no number does not stop the save; the amount is stored as 0.
    e.OldAssetValue = QStringLiteral("abc");
    e.Loan = e.SMS = true;
    ASSERT_EQ(save(e), EnquirySave::Result::Saved);

    EXPECT_EQ(e.EnqID, 1);
    EXPECT_EQ(e.EnqNo, "1");
    const auto h = db().first("SELECT * FROM tblEnquiry WHERE EnqID = 1");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->text("CustomerName"), QStringLiteral("O'Neil 100% \u0BAE\u0BC0\u0BB0\u0BBE"));
    EXPECT_EQ(h->text("CustAddress"), "12, \"Rose\" Villa; DROP TABLE tblEnquiry;--");
    EXPECT_EQ(h->text("Emailid"), "meera@example.in");
    EXPECT_EQ(h->text("Business"), "Tea % shop");
    EXPECT_EQ(h->text("Status"), "To Be Processed");
    EXPECT_EQ(h->id("EnqNo"), 1);
    EXPECT_EQ(h->date("EnqDate"), QDate(2027, 2, 5));
    EXPECT_EQ(h->date("NExtFollowUP"), QDate(2027, 2, 12));
    EXPECT_DOUBLE_EQ(h->num("LoanAmount"), 50000);
    EXPECT_DOUBLE_EQ(h->num("valueofOldAsset"), 0);
    EXPECT_EQ(h->integer("blnLoan") + h->integer("blnSMS") + h->integer("blnMail"), 2);
    EXPECT_EQ(h->id("AgentID"), 7);
    EXPECT_EQ(h->integer("ProcessedToSales"), 0);
    // The item rows keep the numbers their rows showed.
    const auto items = db().rows("SELECT ItemID, Qty, SlNo FROM tblEnquiryItem WHERE EnqID = 1 ORDER BY SlNo");
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].id("SlNo"), 1);
    EXPECT_EQ(items[1].id("SlNo"), 3);
    EXPECT_EQ(items[1].id("ItemID"), 42);
    EXPECT_DOUBLE_EQ(items[1].num("Qty"), 2);
    // Its first follow-up: the next follow-up date, planned, so made by no member of staff yet.
    const auto f = db().rows("SELECT SlNo, FollowupDate, StaffID, Remarks FROM tblEnquiryDetails WHERE EnqID = 1");
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0].id("SlNo"), 1);
    EXPECT_EQ(f[0].date("FollowupDate"), QDate(2027, 2, 12));
    EXPECT_EQ(f[0].id("StaffID"), 0);
    EXPECT_EQ(f[0].text("Remarks"), "");
    // A first save is logged under action word 2; the tests below look for a rewrite under 1 and a
    // delete under 4.
    EXPECT_EQ(counted(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmEnquiry' AND TypeofAction = ? AND "
                          "NewData = 'EnqNo : 1 , Date : 05-Feb-2027'",
                    {mdlMain::ActionTypeWord(2)}),
              1);
    EXPECT_EQ(service::OfferedEnquiryNo(db()), 2);

    // Read back as stored: the lines in their order, the blank one gone.
    service::Enquiry stored;
    ASSERT_TRUE(service::LoadEnquiry(db(), 1, stored));
    EXPECT_EQ(stored.CustomerName, h->text("CustomerName"));
    ASSERT_EQ(stored.Items.size(), 2);
    EXPECT_EQ(stored.Items[1].ItemCode, "FRIDGE");
    EXPECT_EQ(stored.Items[1].SlNo, 3);
    ASSERT_EQ(stored.FollowUps.size(), 1);
    EXPECT_EQ(stored.FollowUps[0].Staff, "");
    EXPECT_EQ(stored.FollowUps[0].StaffID, 0);
    EXPECT_EQ(stored.FollowUps[0].date(), QDate(2027, 2, 12));
}

TEST_P(EnquirySaveTest, TheChecksRefuseInTheirOrderAndWriteNothing)
{
    using Change = std::function<void(service::Enquiry&)>;
    // Each of the first six cases breaks its own check and the next one as well. The first clears
    // both name and mobile number and expects only the name to be asked for, which fixes the order
    // of the two.
    const struct Case {
        Change change;
        const char* told;
        sd::MsgIcon icon;
        const char* focus;
    } cases[] = {
        {[](service::Enquiry& e) { e.CustomerName.clear(); e.MObilePhone.clear(); }, "Enter CustomerName",
         sd::MsgIcon::Exclamation, "txtCustomerName"},
        {[](service::Enquiry& e) { e.MObilePhone.clear(); e.SalesManID.reset(); }, "Enter mobile numbers",
         sd::MsgIcon::Exclamation, "txtMobilePhoneNUmbers"},
        {[](service::Enquiry& e) { e.SalesManID.reset(); e.StaffChoice.reset(); }, "Select SalesMan",
         sd::MsgIcon::Exclamation, "cboSalesMan"},
        {[](service::Enquiry& e) { e.StaffChoice.reset(); e.AgentID.reset(); }, "Select Staff", sd::MsgIcon::Exclamation,
         "cboStaff"},
        {[](service::Enquiry& e) { e.AgentID.reset(); e.Status.clear(); }, "Please Select agent", sd::MsgIcon::Critical,
         "cboAgent"},
        {[](service::Enquiry& e) { e.Status.clear(); e.Items.clear(); }, "Please set the Status", sd::MsgIcon::Critical,
         "cboStatus"},
        {[](service::Enquiry& e) { e.Items.clear(); }, "Please enter items to save the voucher", sd::MsgIcon::Information,
         "msgItems"},
        // A line with a quantity but no item is no item.
        {[](service::Enquiry& e) { e.Items = {service::EnquiryItem{0, QString(), QString(), "3", QString(), 1}}; },
         "Please enter items to save the voucher", sd::MsgIcon::Information, "msgItems"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        service::Enquiry e = enquiry();
        c.change(e);
        msgs().clear();
        EXPECT_EQ(save(e), EnquirySave::Result::Stopped);
        // One message only: the save stops at the first check that fails.
        ASSERT_EQ(msgs().messages.size(), 1u);
        EXPECT_EQ(msgs().last(), c.told);
        EXPECT_EQ(msgs().messages.back().icon, c.icon);
        EXPECT_EQ(focus, c.focus);
        // Counts cannot be negative, so a sum of 0 means all four tables are empty, the user log
        // included: a refused save is not logged either.
        EXPECT_EQ(counted(db(), "SELECT (SELECT COUNT(*) FROM tblEnquiry) + (SELECT COUNT(*) FROM tblEnquiryItem) + "
                              "(SELECT COUNT(*) FROM tblEnquiryDetails) + (SELECT COUNT(*) FROM tblUserLog)"),
                  0);
    }
    // Blanks are something typed: the name is stored empty.
    service::Enquiry e = enquiry();
    // The check looks at the text as typed, so three blanks pass where the cleared name above was
    // refused; they are trimmed away only in what is stored.
    e.CustomerName = QStringLiteral("   ");
    EXPECT_EQ(save(e), EnquirySave::Result::Saved);
    EXPECT_EQ(db().scalar("SELECT CustomerName FROM tblEnquiry").toString(), "");
}

TEST_P(EnquirySaveTest, AStoredEnquiryIsRewrittenWithTheFollowUpsThatHaveADateAndAStaffMember)
{
    service::Enquiry first = enquiry();
    ASSERT_EQ(save(first), EnquirySave::Result::Saved);
    service::Enquiry second = enquiry({{42, "1"}});
    ASSERT_EQ(save(second), EnquirySave::Result::Saved);
    ASSERT_EQ(second.EnqNo, "2");

    service::Enquiry e;
    ASSERT_TRUE(service::LoadEnquiry(db(), first.EnqID, e));
    // Only the first and last can be kept: the second has a readable date but staff 0, the third
    // has staff 2 but no readable date. The last one moves up from fourth place to SlNo 2.
    e.FollowUps = {{"12-Feb-2027", 1, "GENERAL", "called, wants a demo"},
                   {"14/2/2027", 0, "", "no one followed"},
                   {"not a date", 2, "ANIL", "?"},
                   {"20-Feb-2027", 2, "ANIL", "O'Neil's 10% offer"}};
    e.Items = {{41, "A-PHONE", "A-PHONE name", "3", "11500", 1}};
    e.StaffChoice = 1;

    // A number another enquiry holds is refused, and nothing changes.
    e.EnqNo = QStringLiteral("2");
    EXPECT_EQ(save(e), EnquirySave::Result::Stopped);
    EXPECT_EQ(msgs().last(), service::kEnquiryNoTakenText);
    EXPECT_EQ(focus, "txtEnquiryNo");
    // e now has one item line, so finding the two old ones shows that the refused save did not
    // replace them.
    EXPECT_EQ(counted(db(), "SELECT COUNT(*) FROM tblEnquiryItem WHERE EnqID = ?", {first.EnqID}), 2);

    e.EnqNo = QStringLiteral("7");
    e.Status = QStringLiteral("Active");
    ASSERT_EQ(save(e), EnquirySave::Result::Saved);
    EXPECT_EQ(counted(db(), "SELECT COUNT(*) FROM tblEnquiry"), 2);
    EXPECT_EQ(db().scalar("SELECT EnqNo FROM tblEnquiry WHERE EnqID = ?", {first.EnqID}).toLongLong(), 7);
    EXPECT_EQ(db().scalar("SELECT Status FROM tblEnquiry WHERE EnqID = ?", {first.EnqID}).toString(), "Active");
    const auto f = db().rows("SELECT SlNo, FollowupDate, StaffID, Remarks FROM tblEnquiryDetails WHERE EnqID = ? ORDER BY SlNo",
                             {first.EnqID});
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[1].id("SlNo"), 2);
    EXPECT_EQ(f[1].date("FollowupDate"), QDate(2027, 2, 20));
    EXPECT_EQ(f[1].text("Remarks"), "O'Neil's 10% offer");
    EXPECT_EQ(counted(db(), "SELECT COUNT(*) FROM tblEnquiryItem WHERE EnqID = ?", {first.EnqID}), 1);
    EXPECT_EQ(counted(db(), "SELECT COUNT(*) FROM tblEnquiryItem WHERE EnqID = ?", {second.EnqID}), 1);
    EXPECT_EQ(counted(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmEnquiry' AND TypeofAction = ? AND "
                          "OldData = 'EnqNo : 1 , Date : 05-Feb-2027' AND NewData = 'EnqNo : 7 , Date : 05-Feb-2027'",
                    {mdlMain::ActionTypeWord(1)}),
              1);
    // A new enquiry after it takes the number after the highest.
    EXPECT_EQ(service::OfferedEnquiryNo(db()), 8);
}

TEST_P(EnquirySaveTest, ASaleTakingTheEnquiryOverIsNeverUndoneByASaveOfIt)
{
    service::Enquiry e = enquiry();
    ASSERT_EQ(save(e), EnquirySave::Result::Saved);
    auto taken = [&] { return db().scalar("SELECT ProcessedToSales FROM tblEnquiry WHERE EnqID = ?", {e.EnqID}).toInt(); };
    auto takeOver = [&](sd::Db& conn) {
        sd::Transaction tx(conn);
        conn.exec("UPDATE tblEnquiry SET ProcessedToSales = 1 WHERE EnqID = ?", {e.EnqID});
        tx.commit();
    };

    // The sales window offers it by its number, date and customer until a sale takes it.
    const auto offered = sales::convert::OpenEnquiries(db());
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.first().text, "1 [ 5 / 2 / 2027 ] MEERA");

    // Loaded before the sale, saved after it.
    service::Enquiry loaded;
    ASSERT_TRUE(service::LoadEnquiry(db(), e.EnqID, loaded));
    takeOver(*scratch().openAnother());
    loaded.StaffChoice = 1;
    loaded.AgentID = 7;
    loaded.Remarks = QStringLiteral("saved after the sale");
    // This copy was read while the mark was 0. Writing that 0 back would offer the enquiry to a
    // second sale, so the save must leave the mark as it finds it.
    ASSERT_EQ(save(loaded), EnquirySave::Result::Saved);
    EXPECT_EQ(taken(), 1);
    EXPECT_TRUE(sales::convert::OpenEnquiries(db()).isEmpty());

    // The sale's mark made while the save holds the enquiry: it waits for the save, and stays.
    db().exec("UPDATE tblEnquiry SET ProcessedToSales = 0");
    ASSERT_TRUE(service::LoadEnquiry(db(), e.EnqID, loaded));
    loaded.StaffChoice = 1;
    loaded.AgentID = 7;
    // Shared by the two threads, hence atomic: holding lets the sale start, saleGone tells that
    // its commit has returned.
    std::atomic<bool> holding = false, saleGone = false;
    // The sale may not begin before the save is under way, or it would simply repeat the case
    // above. It opens its own connection, because the save is using db().
    std::thread sale([&] {
        while (!holding)
            std::this_thread::yield();
        auto conn = scratch().openAnother();
        takeOver(*conn);
        saleGone = true;
    });
    const auto result = save(loaded, [&] {
        holding = true;
        // Waiting on a lock is looked for only on PostgreSQL; elsewhere the test goes by the end
        // result alone.
        if (isPostgres()) {
            EXPECT_TRUE(sdtest::seenWaitingForLocks(scratch())) << "the sale never waited for the save";
        }
    });
    sale.join();
    EXPECT_EQ(result, EnquirySave::Result::Saved);
    EXPECT_TRUE(saleGone);
    EXPECT_EQ(taken(), 1);
    EXPECT_EQ(counted(db(), "SELECT COUNT(*) FROM tblEnquiry"), 1);

    // Now frozen: opened again, it is not saved.
    ASSERT_TRUE(service::LoadEnquiry(db(), e.EnqID, loaded));
    // The refusal goes by what the copy was loaded with: the copy read before the sale was saved
    // although the mark was already set, while this one, read after it, is stopped.
    EXPECT_TRUE(loaded.Processed);
    EXPECT_EQ(save(loaded), EnquirySave::Result::Stopped);
    EXPECT_EQ(msgs().last(), service::kProcessedText);
}

TEST_P(EnquirySaveTest, ComputersSavingAtOnceNeverShareAnIdOrANumber)
{
    service::Enquiry first = enquiry();
    ASSERT_EQ(save(first), EnquirySave::Result::Saved);
    // Taken once and copied for each save, so all of them start with the same offered number and
    // it is up to the save to give each its own.
    const service::Enquiry prepared = enquiry();
    sdtest::expectSavedAtOnce(scratch(), db(), {service::kEnquiryNumbers, true, 4, 20}, [&prepared](sd::Db& conn) {
        service::Enquiry e = prepared;
        // Built directly on the given connection, since the fixture's save() would use db() and
        // write focus, which are shared.
        EnquirySave s(conn, e);
        return s.cmdSave() == EnquirySave::Result::Saved ? sdtest::SavedVoucher{e.EnqID, e.EnqNo} : sdtest::SavedVoucher{};
    });
    // Each enquiry whole under its id: its two items and one follow-up, never another's.
    EXPECT_EQ(counted(db(), "SELECT COUNT(*) FROM (SELECT EnqID FROM tblEnquiryItem GROUP BY EnqID HAVING COUNT(*) = 2) x"), 81);
    EXPECT_EQ(counted(db(), "SELECT COUNT(*) FROM (SELECT EnqID FROM tblEnquiryDetails GROUP BY EnqID HAVING COUNT(*) = 1) x"),
              81);
}

TEST_P(EnquirySaveTest, ALostConnectionAtTheCommitIsToldByWhatTheServerHolds)
{
    service::Enquiry e = enquiry();
    // The commit never reaches the server, so nothing is stored, and e keeps its number and can be
    // saved again below.
    sd::Db::dropConnectionAtNextCommit(sd::Db::CommitDrop::BeforeSending);
    EXPECT_EQ(save(e), EnquirySave::Result::Failed);
    EXPECT_TRUE(msgs().saw("connection to the database server was lost")) << msgs().last().toStdString();
    EXPECT_EQ(counted(db(), "SELECT COUNT(*) FROM tblEnquiry"), 0);
    EXPECT_EQ(e.EnqNo, "1");

    msgs().clear();
    // Here the commit arrives and only the answer is lost. The save has to find the enquiry stored
    // and report Saved with no message; a reported failure could lead the user to enter it twice.
    sd::Db::dropConnectionAtNextCommit(sd::Db::CommitDrop::AfterSending);
    ASSERT_EQ(save(e), EnquirySave::Result::Saved);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(counted(db(), "SELECT COUNT(*) FROM tblEnquiry WHERE EnqID = ?", {e.EnqID}), 1);
}

TEST_P(EnquirySaveTest, TheArrowsStepOneEnquiryAtATime)
{
    // The ids have gaps and the numbers are the ids plus 100, so counting down by one or returning
    // a number would show: from 4 up the answer is 2, not 3 or 102.
    for (const qint64 id : {2, 4, 10})
        db().exec("INSERT INTO tblEnquiry (EnqID, EnqNo, EnqDate, CustomerName) VALUES (?, ?, ?, 'X')",
                  {id, id + 100, QDate(2027, 2, 1)});
    // No value means nothing further that way; the steps do not wrap round. From 0 down gives none
    // although 2, 4 and 10 are all greater, so 0 is a case of its own and not just a low id. The
    // id 3 is not stored, yet stepping down from it finds 4.
    const struct {
        qint64 from;
        bool up;
        std::optional<qint64> to;
    // A new enquiry (0) stands after the last: up (PageUp) reaches the one just saved.
    } cases[] = {{4, true, 2}, {4, false, 10}, {2, true, std::nullopt}, {10, false, std::nullopt},
                 {0, true, 10}, {0, false, std::nullopt}, {3, false, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.up ? " up" : " down"));
        EXPECT_EQ(service::NeighbourEnquiry(db(), c.from, c.up), c.to);
    }
}

TEST_P(EnquirySaveTest, ADeleteNeedsItsRightAStoredEnquiryAndAYes)
{
    service::Enquiry e = enquiry();
    // Two days before the fixture's date, so that the log row at the end shows the enquiry's own
    // date and not the day of the delete.
    e.EnqDate = QDate(2027, 2, 3);
    ASSERT_EQ(save(e), EnquirySave::Result::Saved);
    service::Enquiry stored;
    ASSERT_TRUE(service::LoadEnquiry(db(), e.EnqID, stored));
    // One enquiry, two item lines and one follow-up make 4.
    auto rows = [&] {
        return counted(db(), "SELECT (SELECT COUNT(*) FROM tblEnquiry) + (SELECT COUNT(*) FROM tblEnquiryItem) + "
                           "(SELECT COUNT(*) FROM tblEnquiryDetails)");
    };
    const QString question = QStringLiteral("Are you sure to delete this entry");

    service::Enquiry fresh;
    service::NewEnquiry(db(), fresh);
    EXPECT_EQ(service::DeleteEnquiry(db(), fresh, question), service::EnquiryDeleteResult::NotDone);
    EXPECT_EQ(msgs().last(), "Select the entry at edit mode and try to delete");

    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    // Answers the authorise prompt with nothing, so the missing right ends in a denial.
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    // Differs from the string granted below only in the third digit, 0 here and 1 there, so that
    // digit decides about the delete.
    AppState.gstrUserRights = "SALES ENQUIRY=110111100;";
    EXPECT_EQ(service::DeleteEnquiry(db(), stored, question), service::EnquiryDeleteResult::NotDone);
    EXPECT_TRUE(msgs().saw("User Permission denied"));
    AppState.gstrUserRights = "SALES ENQUIRY=111111100;";
    // Put back so that later code does not meet the replaced prompt; only EXPECTs stand in
    // between, so a failed check cannot skip this line.
    mdlControlManager::setAuthorisePrompt(previous);

    msgs().answers = {sd::MsgResult::No};
    EXPECT_EQ(service::DeleteEnquiry(db(), stored, question), service::EnquiryDeleteResult::Declined);
    EXPECT_EQ(msgs().last(), question);
    // No is the default button, so pressing Enter without reading does not delete.
    EXPECT_EQ(msgs().messages.back().defaultButton, sd::MsgResult::No);
    EXPECT_EQ(rows(), 4);

    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_EQ(service::DeleteEnquiry(db(), stored, question), service::EnquiryDeleteResult::Deleted);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(counted(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmEnquiry' AND TypeofAction = ? AND "
                          "NewData = 'EnqNo : 1 , Date : 03-Feb-2027'",
                    {mdlMain::ActionTypeWord(4)}),
              1);
}
