// Accounts vouchers through their engine: the rows, postings and numbers a save leaves, the
// refusals that leave nothing, cheques, and saves that fail half way.
#include "AccountsFixture.h"

#include "books/Accounts.h"
#include "core/db/Connections.h"
#include "support/SavingAtOnce.h"

#include <algorithm>

using namespace accountstest;

// Adds nothing to its base; it exists because TEST_P names its suite after a fixture class, so
// these tests get a suite of their own.
class AccountsSaveTest : public AccountsDbTest {};
SD_DB_TEST_SUITE(AccountsSaveTest);

// Follows one voucher from a first save through a reopen to a second save, checking after both
// saves the rows in tblNotes, the postings in tblVoucher and the ledger balances.
TEST_P(AccountsSaveTest, PaymentOfTwoLinesIsOneVoucherOfTwoRowsAndTwoPostingsAndReSavesInPlace)
{
    // The two lines add up to 1200 + 300.50 = 1500.50, the sum that cash has to be credited with
    // below.
    VchTypeClass vch = type("Payment");
    auto v = fresh(vch, kCash, books::kCr, {{kRent, "1200"}, {kElectricity, "300.50"}});
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
    // The whole list is compared, so a second prompt would fail the test just as a missing one
    // would.
    EXPECT_EQ(script->prompts, std::vector<QString>{"Please enter the starting invoice no"});

    // A line of the voucher is a row of tblNotes; the rows belong together by sharing VchId and
    // VchNo.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes"), 2);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT VchId) FROM tblNotes"), 1);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT VchNo) FROM tblNotes WHERE VchNo = '1' AND AutoNum = 1 AND VchType = 'Payment'"), 1);
    // "Cr": each line ledger debited, cash credited.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE CrLid = 3 AND DrLid IN (201, 202) AND DRCR = 'Cr'"), 2);
    // The postings carry the voucher's number, drawn with them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Payment' AND Particulars = ? AND Narration = '1'",
                    {QString::number(v.VchID)}),
              4);
    // Balances are debit less credit, so the ledger that pays goes below zero.
    EXPECT_DOUBLE_EQ(balance(kCash), -1500.50);
    EXPECT_DOUBLE_EQ(balance(kRent), 1200);
    EXPECT_EQ(books::AccountsEngine::NextNumber(db(), "Payment"), 2);
    // The action is looked up through ActionTypeWord rather than spelled out, and the count of
    // exactly 1 also catches a log row written per line.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmReceipt' AND TypeofAction = ?",
                    {mdlMain::ActionTypeWord(2)}),
              1);

    // Reopened, ELECTRICITY set to 350 and saved: the same voucher with the new amounts.
    books::AccountsVoucher loaded;
    // The same vch serves the load and the second save with edit mode on; the first save ran with
    // the flag as type() gave it.
    vch.blnEditMode = true;
    ASSERT_TRUE(books::AccountsEngine::Load(db(), vch, "Payment", v.VchID, loaded));
    ASSERT_EQ(loaded.Lines.size(), 2);
    EXPECT_EQ(loaded.Lines[1].Amount, "300.50");
    EXPECT_EQ(loaded.DrCr, books::kCr);
    EXPECT_EQ(loaded.LedgerID, kCash);
    loaded.Lines[1].Amount = "350";
    ASSERT_EQ(save(loaded, vch), books::AccountsSave::Result::Saved);
    // Rows added beside the old ones instead of replacing them would show here as four notes, and
    // further down as eight postings and a cash balance of -1500.50 - 1550 = -3050.50.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT VchId) FROM tblNotes"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchNo = '1' AND AutoNum = 1"), 2);
    EXPECT_DOUBLE_EQ(balance(kCash), -1550);
    EXPECT_DOUBLE_EQ(balance(kElectricity), 350);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher"), 4);
}

TEST_P(AccountsSaveTest, RefusedVouchersWriteNothing)
{
    // One way to spoil a voucher that would otherwise save, with the message the user must then
    // see.
    struct Case {
        const char* what;
        std::function<void(books::AccountsVoucher&)> change;
        const char* message;
    };
    // 2147483648 is one more than a signed 32-bit integer can hold. Lines are given as ledger id,
    // text and amount, so an id of 0 leaves the text to name the ledger. In the last case "0" and
    // an empty amount both count as nothing, which brings the total to zero.
    const Case cases[] = {
        {"empty number", [](books::AccountsVoucher& v) { v.VchNo.clear(); }, "Please enter VchNo"},
        {"number too large", [](books::AccountsVoucher& v) { v.VchNo = "2147483648"; },
         "Value 2147483648 is an abnormal value. Unable to proceed"},
        {"no header ledger", [](books::AccountsVoucher& v) { v.LedgerID = 0; }, "Please enter Ledger"},
        {"no salesman", [](books::AccountsVoucher& v) { v.SalesManID = 0; }, "Please enter SalesMan"},
        {"a line naming no ledger", [](books::AccountsVoucher& v) { v.Lines[0] = {0, "NO SUCH LEDGER", "10"}; },
         "Please Select the Ledgers Properly"},
        {"an amount without a ledger", [](books::AccountsVoucher& v) { v.Lines[0] = {0, "", "10"}; },
         "Please Select ledgers"},
        {"nothing to pay", [](books::AccountsVoucher& v) { v.Lines[0].Amount = "0"; v.Lines[1].Amount = ""; },
         "This is a Zero value Voucher. Please enter an amount to proceed"},
    };
    // The voucher is built anew for each case, but the tables are not emptied in between: rows
    // left by one refusal would make the cases after it fail too, so look at the first failing
    // trace.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VchTypeClass vch = type("Payment");
        auto v = fresh(vch, kCash, books::kCr, {{kRent, "100"}, {kElectricity, "20"}});
        c.change(v);
        // Without this, saw() could find a message left by the case before.
        msgs().clear();
        // Stopped is the answer when the voucher's own contents are refused; a save that breaks
        // off on a database error answers Failed, as the "disk full" test shows.
        EXPECT_EQ(save(v, vch), books::AccountsSave::Result::Stopped);
        EXPECT_TRUE(msgs().saw(c.message)) << msgs().last().toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher"), 0);
    }
}

TEST_P(AccountsSaveTest, TypedNumberStaysListTextResolvesAndCrSwapsTheLedgers)
{
    // An ordinary first voucher gives the kind a number to count from before one is typed by hand.
    VchTypeClass vch = type("Journal");
    auto first = fresh(vch, kCash, books::kDr, {{kRent, "10"}});
    ASSERT_EQ(save(first, vch), books::AccountsSave::Result::Saved);

    auto v = fresh(vch, kCash, books::kDr, {{kCustomer, "75"}});
    // The typed text is kept with its zeros as VchNo, while AutoNum holds its value 45, from which
    // the next number is counted.
    v.VchNo = "0045";
    // The line as the list shows it: alias, two blanks, the name after a no-break dash.
    v.Lines[0] = {0, QStringLiteral("RAVI  \u00a0-\u00a0RAVI KUMAR"), "75"};
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
    // With kDr the header ledger, cash (3), is debited and the line's ledger credited. The line
    // carried id 0, so finding kCustomer here proves that its text was resolved.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchNo = '0045' AND AutoNum = 45 AND DrLid = 3 AND CrLid = ?",
                    {kCustomer}),
              1);

    // The same two ledgers with kCr must land on the opposite sides. The number offered follows
    // the typed one: 45 + 1 = 46, without the leading zeros.
    auto swapped = fresh(vch, kCash, books::kCr, {{kCustomer, "5"}});
    ASSERT_EQ(save(swapped, vch), books::AccountsSave::Result::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchId = ? AND DrLid = ? AND CrLid = 3", {swapped.VchID, kCustomer}), 1);
    EXPECT_EQ(swapped.VchNo, "46");
}

TEST_P(AccountsSaveTest, FirstVoucherOfAKindStartsWhereTheUserSays)
{
    // The answer must be queued before the save, because the save itself asks for the starting
    // number.
    script->inputs.push_back(QStringLiteral("100"));
    VchTypeClass vch = type("Contra");
    auto v = fresh(vch, kCash, books::kDr, {{kBank, "500"}});
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
    // The save fills in v.VchID, so the row can be looked up by it; the answer 100 is taken as
    // this voucher's number and the next one offered is 101.
    EXPECT_EQ(count("SELECT AutoNum FROM tblNotes WHERE VchId = ?", {v.VchID}), 100);
    EXPECT_EQ(books::AccountsEngine::NextNumber(db(), "Contra"), 101);
}

// Takes one cheque through three saves: not collected, collected, and saved again unchanged. The
// Optional flag on its postings decides whether the balances count them.
TEST_P(AccountsSaveTest, OpenChequeStaysOutOfBalancesUntilCollectedAndKeepsItsCollectedDate)
{
    VchTypeClass vch = type("Receipt Cheque");
    // Without cheque details on this kind, the checks below would not be testing cheques, so the
    // test ends here if the fixture's type differs.
    ASSERT_EQ(vch.VchType, "Receipt Cheque");
    ASSERT_TRUE(vch.BLNCHEQUEDETAILS);
    auto v = fresh(vch, kBank, books::kDr, {{kCustomer, "250"}});
    v.ChequeNo = "778812";
    v.ChequeStatus = "Bounced";
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
    // One line gives a pair of postings, and for a status other than "Collected" both are marked
    // Optional, which leaves the customer's balance at 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE Optional = 1"), 2);
    EXPECT_DOUBLE_EQ(balance(kCustomer), 0);

    vch.blnEditMode = true;
    books::AccountsVoucher loaded;
    // The kind is written here without its blank, unlike the "Receipt Cheque" held in vch.VchType,
    // and the voucher is still found.
    ASSERT_TRUE(books::AccountsEngine::Load(db(), vch, "ReceiptCheque", v.VchID, loaded));
    EXPECT_EQ(loaded.ColDate, books::kNotReconciled);
    // Status and date are set together: the status makes the postings count, and the date text is
    // what ReconcileDate must hold as 20 June 2026.
    loaded.ChequeStatus = "Collected";
    loaded.ColDate = "20/Jun/2026";
    ASSERT_EQ(save(loaded, vch), books::AccountsSave::Result::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE Optional = 0 AND Reconciled = 1 AND ReconcileDate = ?",
                    {QDate(2026, 6, 20)}),
              2);
    // The receipt credits the customer, and debit less credit gives 0 - 250 = -250.
    EXPECT_DOUBLE_EQ(balance(kCustomer), -250);

    // Saved again as loaded: the date stays.
    ASSERT_TRUE(books::AccountsEngine::Load(db(), vch, "ReceiptCheque", v.VchID, loaded));
    EXPECT_EQ(loaded.ColDate, "20/Jun/2026");
    ASSERT_EQ(save(loaded, vch), books::AccountsSave::Result::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE Reconciled = 1 AND ReconcileDate = ?", {QDate(2026, 6, 20)}), 2);
}

TEST_P(AccountsSaveTest, TextsRoundTripAndAFailureHalfWayLeavesNothing)
{
    VchTypeClass vch = type("Payment");
    auto v = fresh(vch, kCash, books::kCr, {{kRent, "10"}, {kElectricity, "20"}});
    // The apostrophe and double quotes would upset SQL pasted together from text, the percent sign
    // is a LIKE wildcard, and the letters outside Latin are lost if any step narrows the text.
    const QString odd = QStringLiteral("O'Brien 50% \u0d35\u0d3e\u0d1f\u0d15 \"x\"");
    v.Narration = odd;
    v.RefNo = odd;
    v.BankName = odd;
    v.Notes = odd + "\nline two";
    {
        // The save object is built by hand here, not through the save() helper, because the hook
        // has to be set on it before Save() runs.
        books::AccountsSave s(db(), v, vch);
        // Throws the kind of error the database layer raises. Save() must catch it, show its text
        // and answer Failed rather than let it reach the caller.
        s.afterLinesHook = [] { throw sd::DbError(sd::DbError::Kind::Other, "disk full"); };
        EXPECT_EQ(s.Save(), books::AccountsSave::Result::Failed);
    }
    EXPECT_TRUE(msgs().saw("disk full"));
    // Notes, postings and the log row belong to one unit of work, so none of the three may outlast
    // the failure.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog"), 0);
    EXPECT_EQ(v.VchNo, v.LoadedVchNo);  // the voucher stays as it was on screen

    // The very same object is saved again, which works only if the failed attempt left no
    // half-finished state in it.
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
    books::AccountsVoucher loaded;
    vch.blnEditMode = true;
    ASSERT_TRUE(books::AccountsEngine::Load(db(), vch, "Payment", v.VchID, loaded));
    EXPECT_EQ(loaded.Narration, odd);
    EXPECT_EQ(loaded.RefNo, odd);
    EXPECT_EQ(loaded.BankName, odd);
    EXPECT_EQ(loaded.Notes, odd + "\nline two");
    // A bank name typed on a voucher is afterwards offered in the list of banks, here as its first
    // entry.
    EXPECT_EQ(books::AccountsLists::Banks(db()).value(0).text, odd);
}

TEST_P(AccountsSaveTest, DeleteRemovesTheVoucherAndItsPostings)
{
    VchTypeClass vch = type("Receipt");
    auto v = fresh(vch, kCash, books::kDr, {{kCustomer, "40"}});
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
    // The function passed in answers the question whether to delete. A no gives Declined and
    // leaves the row, so the same voucher can still be deleted on the next call.
    EXPECT_EQ(books::AccountsSave::Delete(db(), v, vch, [] { return false; }), books::AccountsSave::DeleteResult::Declined);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes"), 1);
    EXPECT_EQ(books::AccountsSave::Delete(db(), v, vch, [] { return true; }), books::AccountsSave::DeleteResult::Deleted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher"), 0);
    // Exactly one log row: the declined attempt must not have written any.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ?", {mdlMain::ActionTypeWord(4)}), 1);
}

TEST_P(AccountsSaveTest, NavigationListsAndNumberLookup)
{
    VchTypeClass vch = type("Receipt");
    QVector<qint64> ids;
    for (int i = 0; i < 3; ++i) {
        auto v = fresh(vch, kCash, books::kDr, {{kCustomer, "5"}});
        // The three vouchers are dated the day before the working date, on it and the day after,
        // and take the numbers 1, 2 and 3 in that order.
        v.VchDate = AppState.gdtAppDate.addDays(i - 1);
        ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
        ids << v.VchID;
    }
    // True steps to the following voucher and false to the one before; 0 means that there is none
    // further on.
    EXPECT_EQ(books::AccountsEngine::UpdownInvoices(db(), "Receipt", ids[1], true), ids[2]);
    EXPECT_EQ(books::AccountsEngine::UpdownInvoices(db(), "Receipt", ids[1], false), ids[0]);
    EXPECT_EQ(books::AccountsEngine::UpdownInvoices(db(), "Receipt", ids[2], true), 0);
    // On or after the working date, highest number first.
    const auto list = books::AccountsEngine::VoucherList(db(), "Receipt", AppState.gdtAppDate);
    // Voucher 1 lies a day before the working date and drops out, which leaves 3 and 2.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].text, "3");
    EXPECT_EQ(list[1].text, "2");
    EXPECT_EQ(books::AccountsEngine::FindNumber(db(), "Receipt", "2"), ids[1]);
    // The number exists among the receipts, but the lookup keeps to the kind it is given and
    // answers 0.
    EXPECT_EQ(books::AccountsEngine::FindNumber(db(), "Payment", "2"), 0);
}

TEST_P(AccountsSaveTest, CountersSavingAtOnceNeverShareAnIdOrNumber)
{
    // The two kinds have different numbers of lines, two and one, so the row check at the end has
    // to use the count of its own kind.
    struct Kind {
        const char* type;
        int side;
        QVector<std::pair<qint64, QString>> lines;
    } kinds[] = {{"Payment", books::kCr, {{kRent, "1"}, {kElectricity, "1"}}}, {"Receipt", books::kDr, {{kCustomer, "5"}}}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.type);
        // The kind's first voucher (the starting number asked) before the counters start.
        VchTypeClass vch = type(k.type);
        // Kept unsaved as the pattern for the counters below; what is saved first is a copy,
        // because a save writes its id and number into the voucher.
        const books::AccountsVoucher prepared = fresh(vch, kCash, k.side, k.lines);
        auto first = prepared;
        ASSERT_EQ(save(first, vch), books::AccountsSave::Result::Saved);
        const sdtest::SavingAtOnce run{voucher::kAccountsNumbers};
        // The callback gets a connection and makes its own vch and voucher from it, so counters
        // running at once share nothing that a save changes.
        sdtest::expectSavedAtOnce(scratch(), db(), run, [&](sd::Db& conn) {
            VchTypeClass own;
            mdlStock::FillVchTypeClass(conn, vch.VchTypeID, own);
            books::AccountsVoucher v = prepared;  // each offered the number the first one took
            // An id of 0 makes it a new voucher, for which the save has to draw an id.
            v.VchID = 0;
            books::AccountsSave s(conn, v, own);
            // Replaces the log writing with nothing, so these saves leave no log rows.
            s.writeLogRow = [](const books::AccountsVoucher&) {};
            return s.Save() == books::AccountsSave::Result::Saved ? sdtest::SavedVoucher{v.VchID, v.VchNo}
                                                                  : sdtest::SavedVoucher{};
        });
        // Two payments given the same VchId would merge into one group of 4 rows instead of 2. The
        // query counts such groups, and there must be none.
        EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT VchId FROM tblNotes WHERE VchType = ? GROUP BY VchId "
                        "HAVING COUNT(*) <> ?) x",
                        {k.type, static_cast<int>(k.lines.size())}),
                  0);
    }
}

// On the server a payment of 50 lines is saved in as few messages as one of 5, and in at most 3.
// On the server: its ledgers looked up with the ids it draws, then the commit.
TEST_P(AccountsSaveTest, APaymentOfFiftyLinesTakesAsFewRoundTripsAsOneOfFive)
{
    VchTypeClass vch = type("Payment");
    QHash<int, books::AccountsVoucher> offered;  // as the window offers them, read before the count
    for (const int lines : {5, 50}) {
        QVector<std::pair<qint64, QString>> each;
        // The lines alternate between two ledgers, so the vouchers differ in their number of lines
        // and not in how many ledgers they name.
        for (int i = 0; i < lines; ++i)
            each.push_back({i % 2 ? kRent : kElectricity, "10"});
        offered.insert(lines, fresh(vch, kCash, books::kCr, each));
    }
    expectRoundTripsAtAnyLength([&](int lines) {
        // value() hands out a copy, so what the save writes into it does not reach the voucher
        // kept in offered.
        auto v = offered.value(lines);
        // Offered as the window offers it once the kind has vouchers (the save takes the next).
        v.VchNo = v.LoadedVchNo = "2";
        EXPECT_EQ(save(v, vch), books::AccountsSave::Result::Saved) << msgs().last().toStdString();
    }, 2);
}

TEST_P(AccountsSaveTest, ALineNamesItsLedgerByListTextAliasOrPartOfTheAlias)
{
    // Gives "RAV" a second ledger to match. Its texts contain "RAVI" as well, yet the exact alias
    // RAVI must still find the customer without the message about duplicates.
    addLedger(206, "RAVI TRADING", "RAVINDRA", 10);
    struct Case {
        const char* text;
        qint64 ledger;
        bool duplicates;
    };
    // "rent  " shows that case and trailing blanks do not matter. As LIKE patterns, "%" would
    // match any alias and "_ENT" would match RENT; both must find nothing. Empty text is part of
    // every alias and must still give 0.
    const Case cases[] = {
        {"RENT", kRent, false},
        {"rent  ", kRent, false},
        {"RAVI  \u00a0-\u00a0RAVI KUMAR", kCustomer, false},
        {"RAVI - anything after the dash", kCustomer, false},
        {"ECTRIC", kElectricity, false},  // part of one alias
        {"RAV", kCustomer, true},         // part of two: the first, and the user is told
        {"%", 0, false},                  // a wildcard is a plain character here
        {"_ENT", 0, false},
        {"", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        msgs().clear();
        // The texts are narrow literals holding UTF-8, in which the no-break blank takes two
        // bytes; read as Latin-1 it would become two characters.
        EXPECT_EQ(books::AccountsEngine::getLedgerIDFromName(db(), QString::fromUtf8(c.text)), c.ledger);
        EXPECT_EQ(msgs().saw("Duplicates LedgerNames found"), c.duplicates);
    }
}

// Two computers open one payment; the other one saves or deletes it first, then this one saves.
TEST_P(AccountsSaveTest, AnEditOfAVoucherAnotherComputerChangedOrDeletedIsRefused)
{
    for (const bool otherDeletes : {false, true}) {
        SCOPED_TRACE(otherDeletes ? "deleted" : "changed");
        VchTypeClass vch = type("Payment");
        auto p = fresh(vch, kCash, books::kCr, {{kRent, "100"}, {kElectricity, "50"}});
        ASSERT_EQ(save(p, vch), books::AccountsSave::Result::Saved);
        vch.blnEditMode = true;
        // Both copies are loaded before either is written, so they start from the same state of
        // the voucher.
        books::AccountsVoucher mine, theirs;
        ASSERT_TRUE(books::AccountsEngine::Load(db(), vch, "Payment", p.VchID, mine));
        const auto other = scratch().openAnother();
        ASSERT_TRUE(books::AccountsEngine::Load(*other, vch, "Payment", p.VchID, theirs));
        if (otherDeletes) {
            ASSERT_EQ(books::AccountsSave::Delete(*other, theirs, vch, [] { return true; }),
                      books::AccountsSave::DeleteResult::Deleted);
        } else {
            theirs.Lines[0].Amount = "120";
            ASSERT_EQ(books::AccountsSave(*other, theirs, vch).Save(), books::AccountsSave::Result::Saved);
        }
        msgs().clear();
        // 130 occurs nowhere else in this voucher, so a row with it could have come only from the
        // save that must be refused.
        mine.Lines[0].Amount = "130";
        EXPECT_EQ(save(mine, vch), books::AccountsSave::Result::Failed);
        EXPECT_TRUE(msgs().saw("Another computer changed or deleted this voucher after you opened it. Nothing was saved."))
            << msgs().last().toStdString();
        // After a change the other computer's two rows stand; after a deletion the refused save
        // must not bring the voucher back.
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchId = ?", {p.VchID}), otherDeletes ? 0 : 2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchId = ? AND amount = 130", {p.VchID}), 0);
        EXPECT_EQ(booksProblems(), "");
        // Deleting it from here is refused alike.
        if (!otherDeletes) {
            // The question is answered yes, so Failed comes from the voucher having changed and
            // not from the user declining.
            EXPECT_EQ(books::AccountsSave::Delete(db(), mine, vch, [] { return true; }),
                      books::AccountsSave::DeleteResult::Failed);
            EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchId = ?", {p.VchID}), 2);
        }
    }
}

// Two computers save their edits of one payment at the same moment: one wins, the other is told,
// and the voucher has its lines once with their postings.
TEST_P(AccountsSaveTest, TwoComputersSavingOnePaymentAtOnceLeaveOneVersion)
{
    VchTypeClass vch = type("Payment");
    auto p = fresh(vch, kCash, books::kCr, {{kRent, "100"}, {kElectricity, "50"}});
    ASSERT_EQ(save(p, vch), books::AccountsSave::Result::Saved);
    vch.blnEditMode = true;
    std::vector<std::unique_ptr<sd::Db>> conns;
    // Sized before the threads start, so each works on an element of its own and the vector does
    // not move under them.
    std::vector<books::AccountsVoucher> edits(2);
    for (int c = 0; c < 2; ++c) {
        conns.push_back(scratch().openAnother());
        ASSERT_TRUE(books::AccountsEngine::Load(*conns[c], vch, "Payment", p.VchID, edits[c]));
        // The edits set 200 and 201, so both change the saved 100 and differ from each other.
        edits[c].Lines[0].Amount = QString::number(200 + c);
    }
    books::AccountsSave::Result results[2];
    sdtest::MessagesTold told;
    const QStringList thrown = sdtest::runTogether(2, [&](int c) {
        // A copy for each thread, so neither save can alter the vch the other is using.
        VchTypeClass mine = vch;
        results[c] = books::AccountsSave(*conns[c], edits[c], mine).Save();
    });
    const QStringList texts = told.stop();
    EXPECT_TRUE(thrown.isEmpty()) << thrown.join("; ").toStdString();
    // Which of the two wins is left open; the test fixes only that one does, and that the other
    // gives the single message.
    EXPECT_EQ(std::count(results, results + 2, books::AccountsSave::Result::Saved), 1);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("Another computer changed or deleted this voucher")) << texts[0].toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchId = ?", {p.VchID}), 2);
    // Two lines with two postings each make 4; both versions side by side would make 8.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Payment' AND Particulars = ?", {QString::number(p.VchID)}), 4);
    EXPECT_EQ(booksProblems(), "");
}

// The connection lost while the commit's answer is read: the save says saved or not saved by
// what the server holds, so F5 is never pressed for a voucher that is there.
TEST_P(AccountsSaveTest, ASaveWhoseCommitAnswerIsLostIsToldByWhatTheServerHolds)
{
    VchTypeClass vch = type("Payment");
    auto first = fresh(vch, kCash, books::kCr, {{kRent, "10"}});
    ASSERT_EQ(save(first, vch), books::AccountsSave::Result::Saved);
    // Arrived, the commit saved the voucher; lost on its way, it saved nothing and F5 saves it.
    auto arrived = fresh(vch, kCash, books::kCr, {{kRent, "20"}});
    msgs().clear();
    // Set right before the save, after fresh() has done its reading, because it strikes the next
    // commit that comes along.
    sd::Db::dropConnectionAtNextCommit(sd::Db::CommitDrop::AfterSending);
    EXPECT_EQ(save(arrived, vch), books::AccountsSave::Result::Saved);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchId = ?", {arrived.VchID}), 1);

    auto lost = fresh(vch, kCash, books::kCr, {{kRent, "30"}});
    // This time the commit does not reach the server, so the open transaction is lost with the
    // connection and nothing of the voucher may be found.
    sd::Db::dropConnectionAtNextCommit(sd::Db::CommitDrop::BeforeSending);
    EXPECT_EQ(save(lost, vch), books::AccountsSave::Result::Failed);
    EXPECT_TRUE(msgs().saw("The voucher was not saved")) << msgs().last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE amount = 30"), 0);
    // The same object and the same db() are used again: the retry must work on a connection that
    // was cut a moment ago, and must write the voucher once.
    EXPECT_EQ(save(lost, vch), books::AccountsSave::Result::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE amount = 30"), 1);

    // An edit whose answer is lost is told saved too, and saves again as the same version.
    vch.blnEditMode = true;
    lost.Lines[0].Amount = "35";
    sd::Db::dropConnectionAtNextCommit(sd::Db::CommitDrop::AfterSending);
    EXPECT_EQ(save(lost, vch), books::AccountsSave::Result::Saved);
    // Edited again without a reload. Had the save before not brought the voucher's version up to
    // date, this one would be refused as changed by another computer.
    lost.Lines[0].Amount = "36";
    EXPECT_EQ(save(lost, vch), books::AccountsSave::Result::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE amount = 36 AND VchId = ?", {lost.VchID}), 1);
    EXPECT_EQ(booksProblems(), "");
}
