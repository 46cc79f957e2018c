// Job cards through their save: a new card and its number, the status each stage gives it, the
// postings of every stage, the checks that write nothing, a renumbered card, failures, computers
// saving at once, the delete and cards of older books.
#include "JobCardFixture.h"

#include "books/Accounts.h"
#include "core/users/Permission.h"
#include "support/SavingAtOnce.h"

#include <gtest/gtest.h>

using namespace jobcardtest;
using service::JobCardSave;

// Adds nothing to the fixture. The tests build a card with card(), save it with save(), reopen it
// with stored() and read its money back with postings(), which lists just the rows with a positive
// AmountD. A posting is stored as two voucher rows, so direct counts of tblVoucher come out at
// twice what postings() shows.
class JobCardSaveTest : public JobCardDbTest {};
SD_DB_TEST_SUITE(JobCardSaveTest);

TEST_P(JobCardSaveTest, ANewCardTakesTheNextNumberPostsItsAdvanceAndIsLogged)
{
    service::JobCard c = card();
    // A new card as the window starts it.
    EXPECT_EQ(c.VchNo, "1");
    EXPECT_EQ(c.VchID, 0);
    // All five dates start on the same day, 15 June 2026, which the expected postings below rely
    // on. Only the estimated delivery differs: 15 + 7 days = 22 June.
    for (const QDate& d : {c.VchDate, c.PurchaseDate, c.CourierDate, c.ReturnDate, c.DeliveryDate})
        EXPECT_EQ(d, QDate(2026, 6, 15));
    EXPECT_EQ(c.EstimatedDeliveryDate, QDate(2026, 6, 22));
    // The three payment modes start as CASH, so a test that sets a charge and no mode expects a
    // cash posting against ledger 3.
    EXPECT_EQ((QStringList{c.Priority, c.Warranty, c.MOP, c.ReturnMOP, c.DeliveryMOP, c.ServiceStatus}),
              (QStringList{"NORMAL", "On Paid Service", "CASH", "CASH", "CASH", "Onsite Support Booked"}));
    // Texts as users type them.
    c.Party = QStringLiteral("D'Souza \"50%\" Ωμέγα");
    c.Complaint = QStringLiteral("No charging ഫോൺ");
    c.Advance = "200";
    // The save has to carry this text unchanged into the log's RECREATEDATANEW column, where it is
    // compared below.
    c.Snapshot = "TXTVCHNO<<<<1<<==##";
    ASSERT_EQ(save(c), JobCardSave::Result::Saved);
    EXPECT_EQ(c.VchID, 1);
    EXPECT_EQ(c.VchNo, "1");

    const auto row = db().first("SELECT VchID, AutoNum, VchNo, ServiceStatus, Advance, Balance, StaffID, CourierLedgerID "
                                "FROM tblServiceOutSourcing");
    ASSERT_TRUE(row);
    // The list is in the order VchID, AutoNum, StaffID, CourierLedgerID. With no courier chosen,
    // the ledger is stored as 0.
    EXPECT_EQ((QList<qint64>{row->id("VchID"), row->id("AutoNum"), row->id("StaffID"), row->id("CourierLedgerID")}),
              (QList<qint64>{1, 1, 7, 0}));
    EXPECT_EQ(row->text("VchNo"), "1");
    // The status the user left stays whatever is filled in.
    EXPECT_EQ(row->text("ServiceStatus"), "Onsite Support Booked");
    EXPECT_DOUBLE_EQ(row->num("Advance"), 200);
    // The balance is the final charge less the advance. There is no charge yet, so 0 - 200 = -200:
    // money held for the customer.
    EXPECT_DOUBLE_EQ(row->num("Balance"), -200);
    EXPECT_EQ(postings(1), QStringList{"2026-06-15 3>205 200"});
    // One posting, two rows. Both carry the card's number as narration, which is why a renumbered
    // card has to rewrite them.
    EXPECT_EQ(tally("SELECT COUNT(*) FROM tblVoucher WHERE Narration = '1'"), 2);

    const auto log = db().first("SELECT TypeofAction, Action, NewData, RECREATEDATANEW, RefID FROM tblUserLog "
                                "WHERE FormName = 'frmServiceOutSourcing'");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->text("TypeofAction"), mdlMain::ActionTypeWord(2));
    EXPECT_EQ(log->text("Action"), "ServiceOutsourcing");
    // BillAmt in the log is the balance, not the charge. The quotes and the percent sign in the
    // name must arrive unaltered.
    EXPECT_EQ(log->text("NewData"), "VchNo : 1,Party : D'Souza \"50%\" Ωμέγα , Date : 15/Jun/2026 , BillAmt : -200");
    EXPECT_EQ(log->text("RECREATEDATANEW"), "TXTVCHNO<<<<1<<==##");
    EXPECT_EQ(log->id("RefID"), 1);

    // Read back from the database, so the texts in other scripts are checked after a full round
    // trip and not just in the object that was saved.
    const service::JobCard back = stored(1);
    EXPECT_EQ(back.Party, c.Party);
    EXPECT_EQ(back.Complaint, c.Complaint);
    EXPECT_EQ(back.Advance, "200");
    EXPECT_TRUE(back.EditMode);
    // The next card is proposed the next number.
    EXPECT_EQ(card().VchNo, "2");
}

TEST_P(JobCardSaveTest, EachStageSavedGivesItsStatusAndLeavesOneRowAndOneSetOfPostings)
{
    // A stage's fill changes only its own fields; whatever earlier stages filled in stays on the
    // card. The expected number of postings is therefore the total so far, not what the stage
    // adds.
    struct Stage {
        const char* what;
        std::function<void(service::JobCard&)> fill;
        const char* status;
        int postings;
    };
    // The totals grow as 100 advance (1), 60 courier (2), 300 to the service centre (3), then two
    // more at closing: the customer is billed 500 and pays the remaining 400. "Informed Customer"
    // gives way to the status the filled fields imply, while "Awaiting Response from Technician"
    // is kept as set.
    const Stage stages[] = {
        {"received", [](service::JobCard& c) { c.ServiceStatus = "Received From Customer"; c.Advance = "100"; },
         "Received From Customer", 1},
        {"sent", [](service::JobCard& c) { c.Supplier = "FIXIT"; c.SupplierLedgerID = 310; c.CourierCharge = "60"; },
         "Sent to Service Centre", 2},
        {"returned", [](service::JobCard& c) { c.RepairStatus = "Replaced"; c.ServiceChargePaid = "300"; },
         "Returned from Service Centre", 3},
        {"told", [](service::JobCard& c) { c.ServiceStatus = "Informed Customer"; }, "Returned from Service Centre", 3},
        {"awaiting", [](service::JobCard& c) { c.ServiceStatus = "Awaiting Response from Technician"; },
         "Awaiting Response from Technician", 3},
        {"closed",
         [](service::JobCard& c) {
             // The stage before left a status that the save keeps. Setting this one lets the
             // delivery details move the card on to "Service Closed".
             c.ServiceStatus = "Informed Customer";
             c.ProductDeliveredTo = "Ravi";
             c.FinalServiceCharge = "500";
         },
         "Service Closed", 5},
    };
    service::JobCard c = card();
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.what);
        s.fill(c);
        ASSERT_EQ(save(c), JobCardSave::Result::Saved);
        // The save writes the derived status back into the card as well as into the row, so the
        // window and the books agree.
        EXPECT_EQ(c.ServiceStatus, s.status);
        EXPECT_EQ(tally("SELECT COUNT(*) FROM tblServiceOutSourcing"), 1);
        EXPECT_EQ(db().scalar("SELECT ServiceStatus FROM tblServiceOutSourcing").toString(), s.status);
        // An exact count shows that a save replaces the card's earlier postings. Had it added to
        // them, the second stage would find 3 instead of 2.
        EXPECT_EQ(postings(1).size(), s.postings);
        // The next stage works on the card as reopened, with EditMode set, so its save changes the
        // row instead of adding another.
        c = stored(1);
    }
    EXPECT_EQ(c.VchNo, "1");
    // Six stages were saved. The first made the card and is logged as new, which leaves five
    // changes.
    EXPECT_EQ(tally("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmServiceOutSourcing' AND TypeofAction = ?",
                    {mdlMain::ActionTypeWord(1)}),
              5);
}

TEST_P(JobCardSaveTest, EachStagePostsItsMoneyOnItsDay)
{
    // Each stage gets a day of its own, different from the card's 15 June, so the date in a
    // posting shows which date the save used. One case is special: a cash charge after an advance
    // is billed to the customer on the card's day, and only the rest is received on the delivery
    // day.
    const QDate courier(2026, 6, 16), back(2026, 6, 20), delivered(2026, 6, 25);
    struct Case {
        const char* what;
        std::function<void(service::JobCard&)> fill;
        QStringList posted;
    } cases[] = {
        {"courier paid in cash", [](service::JobCard& c) { c.CourierCharge = "60"; }, {"2026-06-16 41>3 60"}},
        {"courier on credit",
         [](service::JobCard& c) { c.CourierCharge = "60"; c.MOP = "CREDIT"; c.CourierLedgerID = 320; },
         {"2026-06-16 41>320 60"}},
        {"service centre on credit",
         [](service::JobCard& c) { c.ServiceChargePaid = "300"; c.ReturnMOP = "CREDIT"; c.SupplierLedgerID = 310; },
         {"2026-06-20 53>310 300"}},
        {"final on credit", [](service::JobCard& c) { c.FinalServiceCharge = "900"; c.DeliveryMOP = "CREDIT"; },
         {"2026-06-25 205>13 900"}},
        {"final on credit after an advance",
         [](service::JobCard& c) { c.Advance = "200"; c.FinalServiceCharge = "750"; c.DeliveryMOP = "CREDIT"; },
         {"2026-06-15 3>205 200", "2026-06-25 205>13 750"}},
        {"final in cash after an advance",
         [](service::JobCard& c) { c.Advance = "100"; c.FinalServiceCharge = "500"; },
         {"2026-06-15 3>205 100", "2026-06-15 205>13 500", "2026-06-25 3>205 400"}},
        {"final in cash", [](service::JobCard& c) { c.FinalServiceCharge = "500"; }, {"2026-06-25 3>13 500"}},
        {"nothing paid at any stage",
         [](service::JobCard& c) {
             // The charges are filled in and just the modes say NONE, so it is the mode that keeps
             // them out of the books.
             c.CourierCharge = "60";
             c.MOP = "NONE";
             c.ServiceChargePaid = "300";
             c.ReturnMOP = "NONE";
             c.FinalServiceCharge = "900";
             c.DeliveryMOP = "NONE";
         },
         {}},
        {"charges of 0", [](service::JobCard& c) { c.CourierCharge = "0"; c.FinalServiceCharge = "0"; }, {}},
    };
    // Each case saves a new card and the earlier ones stay, so customer 205 gathers the balance
    // checked after the loop. A cash charge without an advance goes straight from ledger 3 to 13
    // and leaves that balance alone.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        service::JobCard c = card();
        // The dates are set before fill, so a case could still override them.
        c.CourierDate = courier;
        c.ReturnDate = back;
        c.DeliveryDate = delivered;
        k.fill(c);
        ASSERT_EQ(save(c), JobCardSave::Result::Saved);
        EXPECT_EQ(postings(c.VchID), k.posted);
    }
    // The customer owes what is billed less the advance given: 900 + 750 - 200 + 500 - 100 - 400.
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 205), 1450);

    // A walk-in's advance stands to the general customer.
    service::JobCard walkIn = card(0);
    walkIn.Advance = "150";
    ASSERT_EQ(save(walkIn), JobCardSave::Result::Saved);
    EXPECT_EQ(postings(walkIn.VchID), QStringList{"2026-06-15 3>100 150"});
    // Ledger 100 appears only in the posting. The card itself still says it has no customer
    // ledger.
    EXPECT_EQ(db().scalar("SELECT LedgerID FROM tblServiceOutSourcing WHERE VchID = ?", {walkIn.VchID}).toLongLong(), 0);
}

TEST_P(JobCardSaveTest, ACheckThatRefusesWritesNothing)
{
    // The message is compared letter for letter, spaces included, and focus names the field the
    // window should go to. The credit cases leave the ledger id at 0: the supplier case has a name
    // typed in, and that alone is not enough. In the last case all four dates move together, so
    // the order of the stages holds and only the accounting period can refuse the card.
    struct Case {
        std::function<void(service::JobCard&)> fill;
        const char* told;
        const char* focus;
    } cases[] = {
        {[](service::JobCard& c) { c.CourierDate = c.VchDate.addDays(-1); }, " Please check courier date ", "dtpCourierDate"},
        {[](service::JobCard& c) { c.ReturnDate = c.VchDate.addDays(-1); }, " Please check Retrun date ", "dtpReturnDate"},
        {[](service::JobCard& c) {
             // Return on 17 June is after the card's day but before the courier on 18 June.
             // Delivery, still on 15 June, is out of order too, so the message also shows that the
             // return date is checked first.
             c.CourierDate = c.VchDate.addDays(3);
             c.ReturnDate = c.VchDate.addDays(2);
         },
         " Please check Retrun date ", "dtpReturnDate"},
        {[](service::JobCard& c) {
             // Delivery on 16 June is later than the card but earlier than the return on 17 June,
             // so comparing it with the card's day alone would let it through.
             c.ReturnDate = c.VchDate.addDays(2);
             c.DeliveryDate = c.VchDate.addDays(1);
         },
         " Please check delivery date ", "DtpDeliveryDate"},
        {[](service::JobCard& c) { c.Party = "  "; }, "Please enter the Customer", "txtParty"},
        {[](service::JobCard& c) { c.Product.clear(); }, "Please enter the Product", "txtProduct"},
        {[](service::JobCard& c) { c.Complaint.clear(); }, "Please enter the Complaint", "cboComplaint"},
        {[](service::JobCard& c) { c.DeliveryMOP = "CREDIT"; c.LedgerID = 0; c.FinalServiceCharge = "900"; },
         "Please choose Party for crediting service charge", "txtParty"},
        {[](service::JobCard& c) { c.ReturnMOP = "CREDIT"; c.Supplier = "FIXIT"; },
         "Please choose supplier for crediting service charge", "txtSupplier"},
        {[](service::JobCard& c) { c.MOP = "CREDIT"; c.CourierCharge = "60"; },
         "Please choose the courier company for crediting courier charge", "cboCourierService"},
        {[](service::JobCard& c) { c.Advance = "2a00"; }, "\"2a00\" is not a number. Please enter the advance in digits, with a point for decimals (12.50).", "txtAdvance"},
        {[](service::JobCard& c) { c.VchDate = c.CourierDate = c.ReturnDate = c.DeliveryDate = QDate(2027, 4, 1); },
         "The transaction date must be between the accounting period,Please check the date", "dtpVchDate"},
    };
    for (const Case& k : cases) {
        service::JobCard c = card();
        // Gives every case money to post, so finding no voucher rows means something. It comes
        // before fill because one case replaces it with text that is not a number.
        c.Advance = "100";
        k.fill(c);
        SCOPED_TRACE(k.told);
        // Built here instead of through the fixture's save(), because focusHint has to be read
        // from the object after the save.
        service::JobCardSave s(db(), c);
        EXPECT_EQ(s.cmdSave(), JobCardSave::Result::Stopped);
        EXPECT_EQ(msgs().last(), k.told);
        EXPECT_EQ(s.focusHint, k.focus);
        // Covers cards, vouchers and log rows together; a refused save may not leave even a log
        // entry.
        EXPECT_EQ(written(), 0);
        EXPECT_EQ(c.VchID, 0);
    }
    // Every stage on the card's own day passes.
    service::JobCard sameDay = card();
    sameDay.CourierCharge = "60";
    sameDay.FinalServiceCharge = "500";
    EXPECT_EQ(save(sameDay), JobCardSave::Result::Saved);

    // A user without the right to make cards.
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    // This prompt answers with nothing, so nobody steps in to authorise the user and the refusal
    // stands. The earlier prompt is put back below so that later tests don't inherit this one.
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    AppState.gstrUserRights = "SERVICE OUTSOURCING=010011100;";
    service::JobCard refused = card();
    EXPECT_EQ(save(refused), JobCardSave::Result::Stopped);
    EXPECT_TRUE(msgs().saw("User Permission denied"));
    mdlControlManager::setAuthorisePrompt(previous);
    // The one row is the sameDay card saved above.
    EXPECT_EQ(tally("SELECT COUNT(*) FROM tblServiceOutSourcing"), 1);
}

TEST_P(JobCardSaveTest, ARenumberedCardKeepsItsIdAndTakesTheDigitsOfItsNumber)
{
    service::JobCard c = card();
    c.Advance = "50";
    ASSERT_EQ(save(c), JobCardSave::Result::Saved);
    // A second copy, so that c keeps the id to compare with while edit carries the new number.
    service::JobCard edit = stored(c.VchID);
    edit.VchNo = "JC-0042";
    ASSERT_EQ(save(edit), JobCardSave::Result::Saved);
    const auto row = db().first("SELECT VchID, AutoNum, VchNo FROM tblServiceOutSourcing");
    EXPECT_EQ(row->id("VchID"), c.VchID);
    // AutoNum takes the digits of the number as a value: "JC-0042" gives 0042, stored as 42.
    EXPECT_EQ(row->id("AutoNum"), 42);
    EXPECT_EQ(row->text("VchNo"), "JC-0042");
    // Both rows of the posting carry the new number, and the total of 2 on the next line shows
    // that none are left under the old one.
    EXPECT_EQ(tally("SELECT COUNT(*) FROM tblVoucher WHERE Narration = 'JC-0042'"), 2);
    EXPECT_EQ(tally("SELECT COUNT(*) FROM tblVoucher"), 2);
    // The next card follows the highest running number.
    service::JobCard next = card();
    // Highest running number plus one, 42 + 1 = 43, even though just one card is stored.
    EXPECT_EQ(next.VchNo, "43");
    ASSERT_EQ(save(next), JobCardSave::Result::Saved);
    EXPECT_EQ(next.VchNo, "43");

    // Deleted meanwhile on another computer: saving it again does not bring it back.
    db().exec("DELETE FROM tblServiceOutSourcing WHERE VchID = ?", {c.VchID});
    // edit still holds its id and EditMode. The save has to notice that the row is gone and stop,
    // not insert it again.
    EXPECT_EQ(save(edit), JobCardSave::Result::Stopped);
    EXPECT_EQ(msgs().last(), service::kMissingText);
    EXPECT_EQ(tally("SELECT COUNT(*) FROM tblServiceOutSourcing WHERE VchID = ?", {c.VchID}), 0);
    // Just the row was deleted, so the 50 advance is still posted. The refused save has neither
    // removed nor repeated it.
    EXPECT_EQ(postings(c.VchID).size(), 1);  // as they were; the test takes them away
    // Particulars holds the card's id as text, which removes both rows of the posting at once.
    db().exec("DELETE FROM tblVoucher WHERE Particulars = ?", {QString::number(c.VchID)});
}

TEST_P(JobCardSaveTest, AFailureInTheSaveLeavesNothingAndTheCardAsEntered)
{
    // A unique violation is tried as well as a general error because two computers taking the same
    // number would cause one. Both must end as Failed with nothing kept.
    for (const auto kind : {sd::DbError::Kind::Other, sd::DbError::Kind::UniqueViolation}) {
        service::JobCard c = card();
        c.Advance = "100";
        c.ServiceStatus = "Received From Customer";
        // In the stages test, a card with this status and a supplier filled in is saved as "Sent
        // to Service Centre". Finding the old status below therefore shows that a failed save
        // leaves no derived status on the card.
        c.Supplier = "FIXIT";
        EXPECT_EQ(save(c, [kind] { throw sd::DbError(kind, QStringLiteral("disk full")); }), JobCardSave::Result::Failed);
        // An id left behind would make the card look stored, although its row was taken back.
        EXPECT_EQ(c.VchID, 0);
        EXPECT_EQ(c.VchNo, "1");
        EXPECT_EQ(c.ServiceStatus, "Received From Customer");
        EXPECT_EQ(written(), 0);
    }
}

TEST_P(JobCardSaveTest, FourComputersSavingAtOnceNeverShareAnIdOrANumber)
{
    service::JobCard first = card();
    ASSERT_EQ(save(first), JobCardSave::Result::Saved);
    // Everything inside the callback goes through conn. The fixture's card() and save() use db()
    // and would put all savers on one connection, so the card is built by hand here.
    sdtest::expectSavedAtOnce(scratch(), db(), {service::kJobCardNumbers, true, 4, 25}, [](sd::Db& conn) {
        service::JobCard c;
        service::NewJobCard(conn, c);
        c.Party = "RAVI KUMAR";
        c.LedgerID = 205;
        c.Product = "PHONE X";
        c.Complaint = "No charging";
        c.Advance = "10";
        service::JobCardSave s(conn, c);
        // An empty SavedVoucher reports a save that did not go through.
        return s.cmdSave() == JobCardSave::Result::Saved ? sdtest::SavedVoucher{c.VchID, c.VchNo} : sdtest::SavedVoucher{};
    });
    // 4 savers with 25 cards each, and one advance of 10 per card, make 100 postings. The first
    // card has no advance and adds none.
    EXPECT_EQ(tally("SELECT COUNT(*) FROM tblVoucher WHERE AmountD > 0"), 100);
}

TEST_P(JobCardSaveTest, ADeleteNeedsItsRightAsksAndTakesTheRowAndItsPostings)
{
    service::JobCard c = card();
    c.Advance = "100";
    c.FinalServiceCharge = "400";
    ASSERT_EQ(save(c), JobCardSave::Result::Saved);
    // The count before any attempt to delete; a refused or declined delete must leave exactly this
    // many rows, log included.
    const int all = written();

    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    // This string and the one set below differ only in the third digit. With 0 the delete is
    // refused, with 1 it goes on to its question.
    AppState.gstrUserRights = "SERVICE OUTSOURCING=110011100;";
    EXPECT_EQ(service::DeleteJobCard(db(), c.VchID), service::DeleteResult::NotDone);
    EXPECT_TRUE(msgs().saw("User Permission denied"));
    EXPECT_EQ(written(), all);
    AppState.gstrUserRights = "SERVICE OUTSOURCING=111011100;";
    mdlControlManager::setAuthorisePrompt(previous);

    msgs().answers = {sd::MsgResult::No};
    // Declined is kept apart from NotDone, so a caller can tell the user's own "No" from a delete
    // that could not be carried out.
    EXPECT_EQ(service::DeleteJobCard(db(), c.VchID), service::DeleteResult::Declined);
    EXPECT_EQ(msgs().last(), "Do you want to Delete this voucher");
    EXPECT_EQ(written(), all);

    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_EQ(service::DeleteJobCard(db(), c.VchID), service::DeleteResult::Deleted);
    EXPECT_EQ(tally("SELECT (SELECT COUNT(*) FROM tblServiceOutSourcing) + (SELECT COUNT(*) FROM tblVoucher)"), 0);
    const auto log = db().first("SELECT OldData, RefID FROM tblUserLog WHERE FormName = 'frmServiceOutSourcing' AND "
                                "TypeofAction = ?",
                                {mdlMain::ActionTypeWord(4)});
    ASSERT_TRUE(log);
    // The balance again: charge 400 less advance 100 gives 300.
    EXPECT_EQ(log->text("OldData"), "VchNo : 1,Party : RAVI KUMAR , Date : 15/Jun/2026 , BillAmt : 300");
    EXPECT_EQ(log->id("RefID"), c.VchID);

    // Gone already: told, nothing else.
    msgs().answers = {sd::MsgResult::Yes};
    // NotDone is also the result when the right is missing, so the message checked next is what
    // tells the two apart.
    EXPECT_EQ(service::DeleteJobCard(db(), c.VchID), service::DeleteResult::NotDone);
    EXPECT_EQ(msgs().last(), service::kMissingText);
}

TEST_P(JobCardSaveTest, ACardOfOlderBooksWithEmptyColumnsOpensAndSaves)
{
    db().exec("INSERT INTO tblServiceOutSourcing (VchID, VchNo, Party, Product, Complaint, VchDate) "
              "VALUES (9, '9', 'OLD CUSTOMER', 'RADIO', 'Noise', ?)",
              {QDate(2026, 5, 2)});
    service::JobCard c;
    // Neither id 0 nor an id that isn't stored loads anything, and c keeps its VchID of 0, so the
    // same card can be used for the load that works.
    EXPECT_FALSE(service::LoadJobCard(db(), 0, c));
    EXPECT_FALSE(service::LoadJobCard(db(), 8, c));
    EXPECT_EQ(c.VchID, 0);
    ASSERT_TRUE(service::LoadJobCard(db(), 9, c));
    // An amount that was never entered reads as an empty text, not as "0".
    EXPECT_EQ(c.Advance, "");
    EXPECT_EQ(c.StaffID, 0);
    EXPECT_EQ(c.AutoNum, 0);
    EXPECT_EQ((QStringList{c.Warranty, c.Priority, c.MOP, c.ServiceStatus}),
              (QStringList{"On Paid Service", "NORMAL", "CASH", "Onsite Support Booked"}));
    // The card is dated 2 May, but a missing stage date opens as the current day, 15 June.
    EXPECT_EQ(c.CourierDate, QDate(2026, 6, 15));
    c.FinalServiceCharge = "250";
    c.ProductDeliveredTo = "Self";
    c.ServiceStatus = "Informed Customer";
    ASSERT_EQ(save(c), JobCardSave::Result::Saved);
    const auto row = db().first("SELECT AutoNum, StaffID, ServiceStatus, Advance FROM tblServiceOutSourcing WHERE VchID = 9");
    // The missing running number is filled in by the save from the card's number: "9" gives 9.
    EXPECT_EQ(row->id("AutoNum"), 9);
    EXPECT_EQ(row->id("StaffID"), 0);
    EXPECT_EQ(row->text("ServiceStatus"), "Service Closed");
    // The charge is posted on 15 June and not on the card's 2 May, because the empty delivery date
    // was also opened as the current day. With no customer ledger and no advance it goes straight
    // from 3 to 13.
    EXPECT_EQ(postings(9), QStringList{"2026-06-15 3>13 250"});
}

TEST_P(JobCardSaveTest, TheListsOfferWhatTheBooksHold)
{
    auto texts = [](const QVector<books::ListEntry>& l) {
        QStringList out;
        for (const books::ListEntry& e : l)
            out << QStringLiteral("%1 %2").arg(e.id).arg(e.text);
        return out;
    };
    // Of the fixture's three ledgers only 320 is offered, the one in account group 18, and it is
    // shown by its alias.
    EXPECT_EQ(texts(service::Couriers(db())), QStringList{"320 SWIFT"});
    db().exec("DELETE FROM tblLedger WHERE LID = 320");
    // With no courier left, the list holds a single hint with id 0, the same value a card stores
    // when no courier is chosen.
    EXPECT_EQ(texts(service::Couriers(db())), QStringList{"0 Create a Courier company from ledger"});
    // "Replaced" comes twice to show that a repeated text is listed once, and the empty one to
    // show that blanks are left out. "Repaired" is saved after "Replaced" but expected first, so
    // the list is sorted and not in order of entry.
    for (const char* repair : {"Replaced", "Repaired", "Replaced", ""}) {
        service::JobCard c = card();
        c.RepairStatus = repair;
        c.Complaint = QString::fromUtf8(repair).isEmpty() ? "Dead" : "No charging";
        ASSERT_EQ(save(c), JobCardSave::Result::Saved);
    }
    EXPECT_EQ(service::RepairStatusesUsed(db()), (QStringList{"Repaired", "Replaced"}));
    EXPECT_EQ(service::ComplaintsUsed(db()), (QStringList{"Dead", "No charging"}));
    // Only asks that the fixture's staff member is among the entries, so others in the books do
    // not matter.
    EXPECT_TRUE(texts(service::StaffMembers(db())).contains("7 ANU"));
}
