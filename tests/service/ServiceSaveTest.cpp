// Service receipts through their save: the totals, the first number, the rows and postings, an
// edit, a failure, computers saving at once and the delete.
#include "ServiceFixture.h"

#include "core/Figures.h"
#include "core/users/Permission.h"
#include "platform/Registry.h"
#include "core/Settings.h"
#include "support/SavingAtOnce.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace servicetest;
using service::ServiceSave;

// CalcTotal works on lines and rates alone, so this is a plain TEST without a database. Exclusive
// amounts are the gross: 240 gives tax 28.80, cess 3 % of the tax = 0.864 and net 269.66.
// Inclusive amounts are the net, and the gross is found by dividing by 1 + tax + tax x cess: 240 /
// 1.1236 = 213.60, whose tax is 25.632 and cess 0.769.
TEST(ServiceTotalsTest, GrossTaxCessAndNetOfTheLines)
{
    struct Case {
        // Amounts are text as they stand in the grid, so the calculation has to cope with empty
        // and non-numeric ones.
        QStringList amounts;
        double tax, cess;
        bool inclusive;
        // Gross and net are shown with two decimals, tax and cess with three. With no service tax
        // the last two are empty texts, not zeros.
        const char *gross, *st, *cessText, *net;
    } cases[] = {
        {{"200", "40"}, 12, 3, false, "240.00", "28.800", "0.864", "269.66"},
        {{"200", "40"}, 12, 3, true, "213.60", "25.632", "0.769", "240.00"},
        {{"100", "50"}, 10, 2, false, "150.00", "15.000", "0.300", "165.30"},
        {{"100", "50"}, 10, 2, true, "136.12", "13.612", "0.272", "150.00"},
        // No service tax: no tax, no cess, whatever the cess percent.
        {{"100"}, 0, 2, false, "100.00", "", "", "100.00"},
        // What is no number counts nothing.
        {{"abc", "", "25"}, 10, 0, false, "25.00", "2.500", "0.000", "27.50"},
    };
    for (const Case& c : cases) {
        QVector<service::ServiceLine> lines;
        for (const QString& a : c.amounts)
            lines.push_back({0, QStringLiteral("S"), QString(), a});
        const service::ReceiptTotals t = service::CalcTotal(lines, c.tax, c.cess, c.inclusive);
        SCOPED_TRACE(c.amounts.join(u',').toStdString() + (c.inclusive ? " inclusive" : ""));
        EXPECT_EQ(t.grossText(), c.gross);
        EXPECT_EQ(t.taxText(), c.st);
        EXPECT_EQ(t.cessText(), c.cessText);
        EXPECT_EQ(t.netText(), c.net);
        // The net saved is the sum of what is posted.
        EXPECT_DOUBLE_EQ(t.SavedNet, t.SavedGross + t.SavedTax + t.SavedCess);
    }
}

// An amount entered with its tax in it is what the customer pays: the net is that amount, and the
// gross, tax and cess posted add up to it, whatever the amount and the rates.
TEST(ServiceTotalsTest, AnInclusiveReceiptNetsExactlyWhatWasEntered)
{
    // The pair {0, 2} has a cess but no tax to take it from, so the whole amount must stay gross.
    const struct {
        double tax, cess;
    } rates[] = {{10, 2}, {12, 3}, {12.36, 0}, {5, 2}, {18, 0}, {0, 2}};
    QStringList amounts;
    // Whole amounts from 1 to 1000 meet many different rounding remainders, which a few chosen
    // examples could miss. The fractions added after them cover amounts of a few cents and ones
    // that do not end on a whole number.
    for (int a = 1; a <= 1000; ++a)
        amounts << QString::number(a);
    amounts << "0.01" << "0.05" << "99.99" << "1234.56" << "7.35";
    for (const auto& rate : rates) {
        // Misses are gathered per rate and reported together, as a check per amount could flood
        // the output with a thousand failures.
        QStringList wrong;
        for (const QString& a : std::as_const(amounts)) {
            const service::ReceiptTotals t =
                service::CalcTotal({{0, QStringLiteral("S"), QString(), a}}, rate.tax, rate.cess, true);
            // The posted parts are added before formatting, so a cent lost in rounding them one by
            // one shows up as a difference from the net.
            const QString parts = fig::amount(t.SavedGross + t.SavedTax + t.SavedCess);
            // The tax posted is the tax of the gross posted, to the cent.
            const bool taxFits = std::fabs(t.SavedTax - t.SavedGross * rate.tax / 100) <= 0.0101;
            // An amount passes when the net is the amount entered, the posted parts add up to that
            // net, and the tax lies within a cent of the gross times its rate. The cent is needed
            // because the parts are rounded and still have to add up: at 10 % and 2 %, 100 has a
            // tax of 9.07 against a gross of 90.75, a tenth of which is 9.075.
            if (t.netText() != fig::amount(a.toDouble()) || parts != t.netText() || !taxFits)
                wrong << a + " nets " + t.netText() + " of " + t.grossText() + " + " + t.taxText() + " + " + t.cessText();
        }
        EXPECT_TRUE(wrong.isEmpty()) << rate.tax << " % and " << rate.cess << " %: " << wrong.size() << " wrong, "
                                     << wrong.mid(0, 5).join("; ").toStdString();
    }
    // Several lines net their sum.
    const service::ReceiptTotals two = service::CalcTotal(
        {{0, QStringLiteral("A"), QString(), QStringLiteral("2")}, {0, QStringLiteral("B"), QString(), QStringLiteral("8")}}, 10,
        2, true);
    EXPECT_EQ(two.netText(), "10.00");
    // The gross comes from the sum of the lines: 2 + 8 = 10, and 10 / 1.102 = 9.074.
    EXPECT_EQ(two.grossText(), "9.07");
}

// The tests share one path: receipt() builds a receipt, save() runs it through ServiceSave, and
// SQL then checks tblService and tblVoucher. posted() takes the voucher, the debit ledger and the
// credit ledger, where 13 takes the gross, 14 the tax and 15 the cess.
class ServiceSaveTest : public ServiceDbTest {};
SD_DB_TEST_SUITE(ServiceSaveTest);

TEST_P(ServiceSaveTest, TheFirstReceiptTakesTheNumberGivenAndPostsItsThreeAmounts)
{
    // Has to be set before the save, which asks for the number when no receipt is stored yet.
    startingNumber = QStringLiteral("75");
    service::ServiceReceipt r = receipt({"0", "80", "20"});
    // A new receipt shows a provisional 1. The number answered during the save replaces it, both
    // in VchNo and in VchID.
    EXPECT_EQ(r.VchNo, "1");
    // Texts as users type them.
    r.Party = QStringLiteral("O'Brien \"50%\" Ωμέγα");
    r.Narration = QStringLiteral("it's 100% done");
    // Quotes, percent signs and letters of other scripts must come back unchanged from the
    // database. They would break if the texts were pasted into the SQL or passed through a
    // narrower encoding.
    r.Lines[1].Service = QStringLiteral("SCREEN 'FIX' ഫോൺ");
    r.Lines[1].Narration = QStringLiteral("back % cover");
    ASSERT_EQ(save(r), ServiceSave::Result::Saved);
    EXPECT_EQ(asked, QStringList{"Enter the  starting Number"});
    EXPECT_EQ(r.VchID, 75);
    EXPECT_EQ(r.VchNo, "75");

    // The line of 0 is not kept: the others keep their grid rows.
    QStringList rows;
    for (const sd::Row& row : db().rows("SELECT VchId, VchNo, SLNo, Amount, StAmount, ASTAMT, NETAMOUNT, VchTypeID FROM "
                                        "tblService ORDER BY SLNo"))
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                    .arg(row.id("VchId"))
                    .arg(row.text("VchNo"))
                    .arg(row.id("SLNo"))
                    .arg(row.num("Amount"))
                    .arg(row.num("StAmount"))
                    .arg(row.num("ASTAMT"))
                    .arg(row.num("NETAMOUNT"))
                    .arg(row.id("VchTypeID"));
    // Amount belongs to the line, while tax, cess and net are those of the whole receipt and stand
    // on both rows: 80 + 20 = 100, tax 12, cess 0.36, net 112.36. Adding up NETAMOUNT over the
    // rows would therefore count the receipt twice.
    EXPECT_EQ(rows, (QStringList{"75 75 2 80 12 0.36 112.36 11", "75 75 3 20 12 0.36 112.36 11"}));
    // The condition on AmountD picks the debit side of the postings: one for the gross, one for
    // the tax and one for the cess, however many lines the receipt has.
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'ServiceReceipt' AND Particulars = '75' AND "
                          "Narration = '75' AND AmountD > 0"),
              3);
    EXPECT_DOUBLE_EQ(posted(75, 3, 13), 100);
    EXPECT_DOUBLE_EQ(posted(75, 3, 14), 12);
    EXPECT_DOUBLE_EQ(posted(75, 3, 15), 0.36);
    EXPECT_TRUE(db().scalar("SELECT NewData FROM tblUserLog WHERE FormName = 'frmService' AND TypeofAction = ?",
                            {mdlMain::ActionTypeWord(2)})
                    .toString()
                    .startsWith("VchNo : 75,Party : O'Brien"));

    service::ServiceReceipt back;
    ASSERT_TRUE(service::LoadReceipt(db(), 75, back));
    EXPECT_EQ(back.Party, r.Party);
    EXPECT_EQ(back.Narration, r.Narration);
    // Loaded lines are packed: the line entered second comes back as the first, since the line of
    // 0 was not stored. The two indexes below differ for that reason.
    EXPECT_EQ(back.Lines.size(), 2);
    EXPECT_EQ(back.Lines[0].Service, r.Lines[1].Service);
    EXPECT_EQ(back.Lines[0].Narration, r.Lines[1].Narration);

    // The next receipt follows without a question.
    service::ServiceReceipt next = receipt({"10"});
    // Taken from the stored 75, so the provisional number of a later receipt is already the real
    // one as long as nobody saves in between.
    EXPECT_EQ(next.VchNo, "76");
    ASSERT_EQ(save(next), ServiceSave::Result::Saved);
    EXPECT_EQ(next.VchID, 76);
    EXPECT_EQ(asked.size(), 1);
}

TEST_P(ServiceSaveTest, AReceiptOfNothingIsRefusedAndWritesNothing)
{
    // A zero, an empty text and a text that is no number all count as nothing, so the receipt has
    // no line worth keeping.
    service::ServiceReceipt r = receipt({"0", "", "abc"});
    EXPECT_EQ(save(r), ServiceSave::Result::Stopped);
    EXPECT_EQ(msgs().last(), "Please enter a valid Transaction");
    // The refusal comes before the question for a starting number, so the user is not asked about
    // a receipt that cannot be saved.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(tally(db(), "SELECT (SELECT COUNT(*) FROM tblService) + (SELECT COUNT(*) FROM tblVoucher)"), 0);
}

TEST_P(ServiceSaveTest, TheDebitIsThePartyOnCreditElseCashAndAClearedReceiptHasNoParty)
{
    // On credit the party's ledger 205 is debited. In cash it is ledger 3, even with a party
    // chosen. Credit without a party falls back to ledger 100.
    struct Case {
        const char* mop;
        qint64 party;
        qint64 debit;
    } cases[] = {{"Credit", 205, 205}, {"Cash", 205, 3}, {"Credit", 0, 100}};
    service::ServiceReceipt r = receipt({"100"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mop);
        // As the window clears a receipt after a save: the last party does not stay.
        service::NewReceipt(db(), r);
        // Without this reset the third case, which sets no party, would still hold 205 from the
        // second and debit the wrong ledger.
        EXPECT_EQ(r.LedgerID, 0);
        r.Lines = {{0, "Visit", QString(), "100"}};
        r.MOP = c.mop;
        if (c.party)
            r.LedgerID = c.party;
        ASSERT_EQ(save(r), ServiceSave::Result::Saved);
        EXPECT_DOUBLE_EQ(posted(r.VchID, c.debit, 13), 100);
        // Checks that gross, tax and cess share one debit ledger; the check above looks at the
        // gross alone.
        EXPECT_EQ(tally(db(), "SELECT COUNT(DISTINCT DrLID) FROM tblVoucher WHERE Particulars = ? AND AmountD > 0",
                        {QString::number(r.VchID)}),
                  1);
    }
}

TEST_P(ServiceSaveTest, AmountsInclusiveOfTaxPostTheirPartsAndTheNetTheyMake)
{
    // 240 / 1.1236 gives a gross of 213.60, then 25.63 of tax and 0.77 of cess, which add up to
    // 240.00 again. The postings carry these parts, while the rows keep the lines as typed.
    service::ServiceReceipt r = receipt({"200", "40"}, "Credit", 205);
    r.Inclusive = true;
    ASSERT_EQ(save(r), ServiceSave::Result::Saved);
    EXPECT_DOUBLE_EQ(posted(r.VchID, 205, 13), 213.60);
    EXPECT_DOUBLE_EQ(posted(r.VchID, 205, 14), 25.63);
    EXPECT_DOUBLE_EQ(posted(r.VchID, 205, 15), 0.77);
    // MAX picks the net once, as both rows of the receipt repeat it.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT MAX(NETAMOUNT) FROM tblService").toDouble(), 240.00);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(Amount) FROM tblService").toDouble(), 240.00);  // as entered
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblService WHERE INCLUSIVE = 1"), 2);

    // 100.00 at 10 % and 2 %: the cash taken, the net kept and what is posted are the 100.00 entered.
    service::ServiceReceipt hundred = receipt({"100"});
    hundred.Inclusive = true;
    hundred.STPer = 10;
    hundred.CessPer = 2;
    ASSERT_EQ(save(hundred), ServiceSave::Result::Saved);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT MAX(NETAMOUNT) FROM tblService WHERE VchId = ?", {hundred.VchID}).toDouble(), 100);
    // Three doubles are added here, so the sum may miss 100 by a rounding error far below a cent.
    EXPECT_NEAR(posted(hundred.VchID, 3, 13) + posted(hundred.VchID, 3, 14) + posted(hundred.VchID, 3, 15), 100, 1e-9);
    EXPECT_DOUBLE_EQ(posted(hundred.VchID, 3, 14), 9.07);
}

TEST_P(ServiceSaveTest, AStoredReceiptSavedAgainKeepsItsNumberItsSaleAndOneSetOfRows)
{
    service::ServiceReceipt r = receipt({"100", "50"});
    ASSERT_EQ(save(r), ServiceSave::Result::Saved);
    EXPECT_EQ(r.VchID, 1);  // the starting number's own default
    // Attaches the receipt to a sale directly in the table, so that no sale has to be entered for
    // this test.
    db().exec("UPDATE tblService SET SalesRefID = 9");

    service::ServiceReceipt stored;
    stored.FromSales = true;  // from its sale: it may be saved
    // The load fills the receipt in place and must leave FromSales as set above, since the save
    // further down depends on it.
    ASSERT_TRUE(service::LoadReceipt(db(), 1, stored));
    EXPECT_EQ(stored.SalesRefID, 9);
    stored.Lines[1].Amount = "70";
    stored.MOP = "Credit";
    stored.LedgerID = 205;
    ASSERT_EQ(save(stored), ServiceSave::Result::Saved);
    EXPECT_EQ(stored.VchID, 1);
    EXPECT_EQ(stored.VchNo, "1");
    // The edit writes the rows anew, so the number and the link to the sale have to be carried
    // over from the loaded receipt. The next check shows that no old rows remain beside them.
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblService WHERE VchId = 1 AND VchNo = '1' AND SalesRefID = 9"), 2);
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblService"), 2);
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblVoucher WHERE AmountD > 0"), 3);
    // 100 + 70 = 170 now stands on the party. The earlier 150 in cash must be gone, or the money
    // would be counted in both ledgers.
    EXPECT_DOUBLE_EQ(posted(1, 205, 13), 170);
    EXPECT_DOUBLE_EQ(posted(1, 3, 13), 0);
    // Still the one question of the first save: a stored receipt keeps its number and asks for
    // none.
    EXPECT_EQ(asked.size(), 1);

    // Deleted meanwhile on another computer: saving it again does not bring it back.
    db().exec("DELETE FROM tblService");
    // The postings go too, as a real delete would take both, so the count of 0 below shows that
    // the refused save wrote nothing.
    db().exec("DELETE FROM tblVoucher");
    EXPECT_EQ(save(stored), ServiceSave::Result::Stopped);
    EXPECT_EQ(msgs().last(), service::kMissingText);
    EXPECT_EQ(tally(db(), "SELECT (SELECT COUNT(*) FROM tblService) + (SELECT COUNT(*) FROM tblVoucher)"), 0);
}

TEST_P(ServiceSaveTest, AFailureInTheSaveLeavesNothingAndTheReceiptAsEntered)
{
    struct Case {
        sd::DbError::Kind kind;
        // A key already taken can be cured by saving again, so that message asks for it ahead of
        // the database's own text. Other errors show the database's text alone.
        const char* told;
    } cases[] = {{sd::DbError::Kind::Other, "disk full"},
                 {sd::DbError::Kind::UniqueViolation, "Database server is busy. Please save again to  proceed\r\nkey taken"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        service::ServiceReceipt r = receipt({"100", "50"});
        const QString text = c.kind == sd::DbError::Kind::Other ? QStringLiteral("disk full") : QStringLiteral("key taken");
        // The callback throws from inside the save, so whatever was written by then has to be
        // rolled back, the user log included.
        EXPECT_EQ(save(r, [&] { throw sd::DbError(c.kind, text); }), ServiceSave::Result::Failed);
        EXPECT_EQ(msgs().last(), c.told);
        // The receipt shows its provisional number again, so the user can correct the cause and
        // save once more. The second pass expects 1 as well: a failed save uses up no number.
        EXPECT_EQ(r.VchID, 1);
        EXPECT_EQ(r.VchNo, "1");
        EXPECT_EQ(r.Lines.size(), 2);
        EXPECT_EQ(tally(db(), "SELECT (SELECT COUNT(*) FROM tblService) + (SELECT COUNT(*) FROM tblVoucher) + "
                              "(SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmService')"),
                  0);
    }
}

TEST_P(ServiceSaveTest, FourComputersSavingAtOnceNeverShareAReceipt)
{
    // Saved beforehand so that the numbers are already running and none of the competing saves has
    // to ask for a starting number.
    service::ServiceReceipt first = receipt({"10"});
    ASSERT_EQ(save(first), ServiceSave::Result::Saved);
    sdtest::expectSavedAtOnce(scratch(), db(), {service::kServiceNumbers, true, 4, 25}, [](sd::Db& conn) {
        service::ServiceReceipt r;
        service::NewReceipt(conn, r);
        // Two lines per receipt make a mix visible: two receipts under one id would leave four
        // rows there.
        r.Lines = {{0, "Visit", QString(), "100"}, {0, "Cess", QString(), "5"}};
        r.STPer = 10;
        ServiceSave s(conn, r);
        // An empty SavedVoucher stands for a save that did not succeed. The lambda works on the
        // connection it is given and not on db(), as one connection per computer is what makes the
        // saves compete.
        return s.cmdSave() == ServiceSave::Result::Saved ? sdtest::SavedVoucher{r.VchID, r.VchNo} : sdtest::SavedVoucher{};
    });
    // Each receipt whole under its id: its two lines, never another's.
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM (SELECT VchId FROM tblService GROUP BY VchId HAVING COUNT(*) <> 2) x"), 1);
}

TEST_P(ServiceSaveTest, ADeleteNeedsItsRightAsksAndTakesRowsAndPostings)
{
    service::ServiceReceipt r = receipt({"100"});
    ASSERT_EQ(save(r), ServiceSave::Result::Saved);
    service::ServiceReceipt stored;
    ASSERT_TRUE(service::LoadReceipt(db(), r.VchID, stored));
    // Counts rows and postings together, so a delete that took just one of the two would show.
    auto kept = [&] { return tally(db(), "SELECT (SELECT COUNT(*) FROM tblService) + (SELECT COUNT(*) FROM tblVoucher)"); };
    const int all = kept();

    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    // Declines the request for somebody else's authorisation, so the user's own rights decide. The
    // prompt is shared by the whole program, which is why the previous one is put back below.
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    // This string and the one that lets the delete pass differ in the third digit alone, the one
    // for deleting.
    AppState.gstrUserRights = "SERVICE RECEIPT=110111100;";
    EXPECT_EQ(service::DeleteReceipt(db(), stored), service::DeleteResult::NotDone);
    EXPECT_TRUE(msgs().saw("User Permission denied"));
    EXPECT_EQ(kept(), all);
    AppState.gstrUserRights = "SERVICE RECEIPT=111111100;";
    mdlControlManager::setAuthorisePrompt(previous);

    msgs().answers = {sd::MsgResult::No};
    EXPECT_EQ(service::DeleteReceipt(db(), stored), service::DeleteResult::Declined);
    EXPECT_EQ(msgs().last(), "Are you sure to delete this ServiceReceipt Voucher 1");
    EXPECT_EQ(kept(), all);

    // Attached to a sale and not opened from it: not here.
    stored.SalesRefID = 4;
    msgs().clear();
    EXPECT_EQ(service::DeleteReceipt(db(), stored), service::DeleteResult::NotDone);
    // Refused without a word or a question. The messages were cleared just before, or the earlier
    // question would still be found here.
    EXPECT_TRUE(msgs().messages.empty());
    stored.SalesRefID = 0;

    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_EQ(service::DeleteReceipt(db(), stored), service::DeleteResult::Deleted);
    EXPECT_EQ(kept(), 0);
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmService' AND TypeofAction = ?",
                    {mdlMain::ActionTypeWord(3)}),
              1);
}

TEST_P(ServiceSaveTest, WithItsSaleAReceiptGoesOrStaysInTheSalesUnit)
{
    service::ServiceReceipt r = receipt({"100"});
    ASSERT_EQ(save(r), ServiceSave::Result::Saved);
    db().exec("UPDATE tblService SET SalesRefID = 9");
    auto kept = [&] { return tally(db(), "SELECT (SELECT COUNT(*) FROM tblService) + (SELECT COUNT(*) FROM tblVoucher)"); };
    const int all = kept();
    {
        // The sale's unit fails after the receipt went: the receipt is back whole.
        sd::Transaction tx(db());
        // No commit follows, so the transaction rolls back as the block ends. RemoveWithSale must
        // therefore work within its caller's transaction and not commit by itself.
        service::RemoveWithSale(db(), r.VchID);
    }
    EXPECT_EQ(kept(), all);
    {
        sd::Transaction tx(db());
        // The other way out for a sale that goes: the receipt stays and loses its link, with
        // SalesRefID back at 0.
        service::LetGoOfSale(db(), r.VchID);
        tx.commit();
    }
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblService WHERE SalesRefID = 0"), 1);
    {
        sd::Transaction tx(db());
        service::RemoveWithSale(db(), r.VchID);
        tx.commit();
    }
    EXPECT_EQ(kept(), 0);
}

TEST_P(ServiceSaveTest, TheCompanysPercentagesComeBeforeTheUsersOwn)
{
    // With nothing set by company or user, the built-in 10 and 2 apply.
    service::Percentages p = service::DefaultPercentages(db());
    EXPECT_EQ(p.serviceTax, "10");
    EXPECT_EQ(p.cess, "2");
    service::KeepPercentages({"8", "1"});
    p = service::DefaultPercentages(db());
    EXPECT_EQ(p.serviceTax, "8");
    EXPECT_EQ(p.cess, "1");
    // The user's 8 and 1 are still kept at this point, so getting 12 and 3 shows which of the two
    // wins.
    mdlMain::AppSetting(db(), "DBLSERVICETAX", true, "12");
    mdlMain::AppSetting(db(), "DBLCESS", true, "3");
    p = service::DefaultPercentages(db());
    EXPECT_EQ(p.serviceTax, "12");
    EXPECT_EQ(p.cess, "3");
}

TEST_P(ServiceSaveTest, TheTypeNamesItsSalesmenByWholeNumbersOnly)
{
    // Number 9 is inactive and must not show, even when a list names it.
    for (const auto& [id, code, active] : {std::tuple{3, "RAJ", 1}, std::tuple{5, "ANU", 1}, std::tuple{7, "BEN", 1},
                                           std::tuple{9, "OLD", 0}})
        db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, EmpName, active) VALUES (?, ?, ?, ?)", {id, code, code, active});
    struct Case {
        // An empty list means everybody active, but a list without a single whole number means
        // nobody. In the last case 7 is found, x is dropped, and 5.5 is not cut down to 5, which
        // would have added ANU. The codes come back in alphabetical order, not in the order of the
        // list.
        const char* staff;
        QStringList shown;
    } cases[] = {{"", {"ANU", "BEN", "GENERAL", "RAJ"}},
                 {"3,5,9", {"ANU", "RAJ"}},
                 {"3) OR (1=1", {}},
                 {"7, x, 5.5", {"BEN"}}};
    for (const Case& c : cases) {
        QStringList shown;
        for (const service::SalesMan& s : service::SalesMen(db(), c.staff))
            shown << s.code;
        EXPECT_EQ(shown, c.shown) << c.staff;
    }
}
