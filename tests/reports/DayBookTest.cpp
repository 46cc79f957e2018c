// The day books over small books of the test company's year from 01-Apr-2026: the day book
// (detailed, condensed, a voucher type, summarising, the cash-book format), the cash book, the
// day book with the accounts split and the daily sales sheet, compared with golden files on both
// engines.
#include "Golden.h"
#include "LedgerStatementFixture.h"

#include "core/Settings.h"
#include "reports/accounts/DayBookRows.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/LedgerStatements.h"

#include <stdexcept>

using namespace ledgertest;
namespace la = reports::accounts;

namespace {

// books() posts nothing on kApr1, so a report from that date shows that the blocks start at the
// first date with postings.
const QDate kApr1{2026, 4, 1}, kApr2{2026, 4, 2}, kApr3{2026, 4, 3};

// Registers the day book kinds around each test and offers one small set of books. A test calls
// books() itself, because several need other postings or an empty company. Ledger 3 is the cash
// whose running balance the tests follow: 2000.00 brought forward, 2500.00 after 02-Apr and
// 2650.00 after 03-Apr.
class DayBookTest : public LedgerStatementTest {
protected:
    void SetUp() override
    {
        LedgerStatementTest::SetUp();
        la::RegisterDayBooks();
    }
    void TearDown() override
    {
        // The kinds are registered outside the fixture object, so they would outlive the test if
        // they were not taken out here.
        for (const QString& kind : la::DayBookKinds())
            reports::UnregisterReport(kind);
        LedgerStatementTest::TearDown();
    }
    // 2,000.00 in cash brought forward; on 02-Apr 500.00 received from X in cash and two credit
    // sales to him (300.00 and 200.00); on 03-Apr a cash sale of 150.00.
    void books()
    {
        using namespace sdtest::golden;
        // The ledger has a long and a short name, and the reports differ in which they print: the
        // day book shows X, the cash book X STORES.
        SaveLedger(db(), kX, "X STORES", "X", 10, 0, "Dr");
        // Dated the day before the year starts, so it lies before every From date used with these
        // books and reaches a report only as cash brought forward.
        post("Opening", "C0", {{AppState.gdtFYStart.addDays(-1), 3, 0, 2000}});
        SaveAccountsVoucher(db(), "Receipt", kApr2, 3, books::kDr, {{kX, "500"}});
        post("Sales", "S1", {{kApr2, kX, 1, 300}});
        post("Sales", "S2", {{kApr2, kX, 1, 200}});
        post("Sales", "S3", {{kApr3, 3, 1, 150}});
    }
    // summarise is false by default so that no question comes up. Passing std::nullopt leaves the
    // choice to the user, who is asked once the book has more than ten rows.
    reports::ReportTable dayBook(bool detail, const QStringList& types = {}, std::optional<bool> summarise = false)
    {
        return la::FillDayBook(db(), kApr1, kApr3, reports::VoucherTypeFilter{types}, detail, {}, la::DayBookForm::Standard,
                               summarise);
    }
};

// The cells of a row from its first column to its balance, joined.
QString line(const reports::ReportTable& t, int r)
{
    QStringList cells;
    for (int c = 0; c <= 8; ++c)
        cells << t.text(r, c);
    return cells.join(u'|');
}

std::string joined(const QStringList& l) { return l.join(u'\n').toStdString(); }

// Knows only the underscore rules of the ledger column. The amount columns draw theirs with
// hyphens and equals signs, which this does not match.
bool isRule(const QString& cell) { return cell.startsWith(u'_'); }

}  // namespace

TEST_P(DayBookTest, TheDetailedDayBookListsEachPostingBesideTheRunningCash)
{
    books();
    const reports::ReportTable t = dayBook(true);
    EXPECT_EQ(t.kind, la::kDayBookDetail);
    EXPECT_EQ(t.title.toStdString(), "DayBook from :01-Apr-2026  To   03-Apr-2026 ");
    // The cash brought forward opens the first date of postings, which is after the From date.
    EXPECT_EQ(line(t, 1).toStdString(), "02-Apr-2026|Opening Balance |||||2000.00|0.00|");
    const int receipt = RowWith(t, 2, "Receipt");
    ASSERT_GT(receipt, 0);
    EXPECT_EQ(t.text(receipt, 1), "X");
    EXPECT_EQ(t.text(receipt, 6), "500.00");
    // 2000.00 brought forward and 500.00 received.
    EXPECT_EQ(t.text(receipt, 8), "2500.00 Dr");
    // A credit sale shows in both columns and leaves the cash as it was.
    int sale = -1;
    // Both lines of the sale carry the number S1. Keeping the first match gives the party's line,
    // and the SALES line is the one right after it.
    for (int r = 1; r < t.rowCount(); ++r)
        if (t.text(r, 3) == "S1")
            sale = sale < 0 ? r : sale;
    ASSERT_GT(sale, 0);
    // section('|', 1) drops the date, so only the cells from the ledger onwards are compared.
    EXPECT_EQ(line(t, sale).section('|', 1).toStdString(), "X|Sales|S1||S1|0.00|300.00|2500.00 Dr");
    EXPECT_EQ(line(t, sale + 1).section('|', 1).toStdString(), "SALES|Sales|S1||S1|300.00|0.00|2500.00 Dr");
    // The next date opens with the balance carried from the one before.
    const int second = RowWith(t, 0, "03-Apr-2026");
    ASSERT_GT(second, 0);
    // The block of 02-Apr ends with its totals four rows above the next date and its closing
    // balance two rows above. The debit column adds up to 2000 + 500 + 300 + 200 = 3000, the
    // credit column to 300 + 200 = 500, and the difference of 2500 is the closing.
    EXPECT_EQ((t.text(second - 4, 6) + "|" + t.text(second - 4, 7)).toStdString(), "3000.00|500.00");
    EXPECT_EQ(t.text(second - 2, 6).toStdString(), "2500.00");
    EXPECT_EQ(t.text(second, 1), "Opening Balance ");
    EXPECT_EQ(t.text(second + 1, 8), "2650.00 Dr");
    EXPECT_TRUE(reportstest::MatchesGolden("daybook_detail", t.toText()));
}

TEST_P(DayBookTest, TheCondensedDayBookSumsPostingsOfOneDatePairAndNarration)
{
    books();
    const reports::ReportTable t = dayBook(false);
    EXPECT_EQ(t.kind, la::kDayBook);
    // The condensed form has no running balance to show. Either way of putting the column out of
    // sight is accepted.
    EXPECT_TRUE(t.column(8).width == 0 || t.column(8).hidden);
    QStringList sales;
    // The test on column 7 keeps X's line for the credit sales and leaves out his receipt, which
    // has 0.00 there. S1 and S2 become one line of 300 + 200 = 500, while S3 stands alone because
    // its date differs.
    for (int r = 1; r < t.rowCount(); ++r)
        if (t.text(r, 1) == "SALES" || (t.text(r, 1) == "X" && t.text(r, 7) != "0.00"))
            sales << t.text(r, 0) + "|" + t.text(r, 1) + "|" + t.text(r, 6) + "|" + t.text(r, 7);
    EXPECT_EQ(sales.join('\n').toStdString(), QStringList({"|SALES|500.00|0.00", "02-Apr-2026|X|0.00|500.00", "|SALES|150.00|0.00"}).join('\n').toStdString());
    EXPECT_TRUE(reportstest::MatchesGolden("daybook_condensed", t.toText()));
}

TEST_P(DayBookTest, AVoucherTypeLimitsTheLinesNeverTheCashBroughtForward)
{
    books();
    // A typed type holding a quote is a name like any other.
    for (const QString& type : {QString("Receipt"), QString("Sal'es")}) {
        SCOPED_TRACE(type.toStdString());
        // If the type were pasted into the SQL as it is, the quote would end the string early and
        // the statement would fail instead of finding no lines.
        const reports::ReportTable t = dayBook(true, {type});
        EXPECT_EQ(t.title.toStdString(), "DayBook from :01-Apr-2026  To   03-Apr-2026 " + type.toStdString());
        EXPECT_EQ(RowWith(t, 2, "Sales"), -1);
        EXPECT_EQ(RowWith(t, 2, "Receipt") > 0, type == "Receipt");
        // The 2000.00 was posted under the type Opening, which neither run asks for, and it is
        // still brought forward.
        EXPECT_EQ(t.text(1, 6), "2000.00");
    }
}

TEST_P(DayBookTest, OverTenRowsTheRepeatedLedgersOfADateMaySummarise)
{
    books();
    sdtest::MessageRecorder msgs;
    // The answer must be waiting before the fill, because the question is put while FillDayBook
    // runs.
    msgs.answers = {sd::MsgResult::Yes};
    const reports::ReportTable t = dayBook(true, {}, std::nullopt);
    ASSERT_TRUE(msgs.saw("Do you want to Summarise Duplicate Ledger"));
    // The date's later lines of X go into its first (the receipt), the sales' credits written as
    // plain numbers; the balances are not worked out again.
    const int receipt = RowWith(t, 2, "Receipt");
    EXPECT_EQ(t.text(receipt, 6).toStdString(), "500.00");
    // The receipt line had no credit of its own. It takes 300 from S1 and 200 from S2, and the
    // missing decimals tell a summed cell from one that was filled normally.
    EXPECT_EQ(t.text(receipt, 7).toStdString(), "500");
    const int s2 = RowWith(t, 3, "S2");
    ASSERT_GT(s2, 0);
    // A merged line stays in the table with no height and no ledger name, so the row numbers of
    // the other lines do not move.
    EXPECT_EQ(t.row(s2).height, 0);
    EXPECT_EQ(t.text(s2, 1).toStdString(), "");
    // The row after S2's party line is its SALES line, which went into the SALES line of S1.
    EXPECT_EQ(t.row(s2 + 1).height, 0);
    const int sales = RowWith(t, 1, "SALES");
    EXPECT_EQ(t.text(sales, 3).toStdString(), "S1");
    EXPECT_EQ(t.text(sales, 6).toStdString(), "500.00");
    EXPECT_EQ(t.text(sales, 8).toStdString(), "2500.00 Dr");
    // The other date's SALES stays its own line.
    EXPECT_EQ(t.text(RowWith(t, 3, "S3"), 6), "150.00");

    // Otherwise the question recorded in the first run would still be found by the check below.
    msgs.clear();
    // A day book of ten rows or fewer is not asked about.
    la::FillDayBook(db(), kApr3, kApr3, {}, true, {}, la::DayBookForm::Standard, std::nullopt);
    EXPECT_FALSE(msgs.saw("Summarise"));
}

TEST_P(DayBookTest, TheCashBookFormatPutsTheCreditColumnLeft)
{
    books();
    // With this setting the receipt's 500.00 stands in column 7 in both forms, where the detailed
    // day book of the first test has it in column 6.
    mdlMain::AppSetting(db(), "BLNDAYBOOKFORMAT", true, "0");
    for (const auto form : {la::DayBookForm::Standard, la::DayBookForm::New}) {
        const reports::ReportTable t = la::FillDayBook(db(), kApr1, kApr3, {}, true, {}, form, false);
        const int receipt = RowWith(t, 2, "Receipt");
        EXPECT_EQ(t.text(receipt, 7), "500.00");
        EXPECT_EQ(t.text(receipt, 6), "0.00");
        // Only the Standard form swaps the captions along with the figures. The New form keeps
        // Debit|Credit over them, and it reports the plain kind even when detail is asked for.
        EXPECT_EQ(t.caption(6) + "|" + t.caption(7), form == la::DayBookForm::Standard ? "Credit|Debit" : "Debit|Credit");
        EXPECT_EQ(t.kind, form == la::DayBookForm::Standard ? la::kDayBookDetail : la::kDayBook);
    }
}

TEST_P(DayBookTest, AnEmptyPeriodShowsTheCashBroughtForwardAndZeroTotals)
{
    books();
    // The day lies after the last posting, so all the cash movements are brought forward: 2000 +
    // 500 + 150 = 2650.
    const reports::ReportTable t = la::FillDayBook(db(), QDate(2026, 4, 10), QDate(2026, 4, 10), {}, true, {}, la::DayBookForm::Standard, false);
    QStringList rows;
    for (int r = 1; r < t.rowCount(); ++r)
        rows << t.text(r, 1) + "|" + t.text(r, 6) + "|" + t.text(r, 7);
    // Only the first six rows are compared. The caption has no trailing space here, while the
    // opening line of a date with postings does have one.
    EXPECT_EQ(joined(rows.mid(0, 6)), joined({"Opening Balance|2650.00|", "|------------------|------------------", "|0.00|0.00",
                                           "|------------------|------------------", "||0.00",
                                           "|===================|==================="}));
}

TEST_P(DayBookTest, RefreshRunsTheDayBookInTheViewOfTheDetailButton)
{
    reports::ReportRequest shown;
    shown.kind = la::kDayBook;
    shown.vchTypes.names = {"Sales"};
    // The kind says condensed and the flag says detailed. The rerun must follow the flag, keep the
    // voucher types and take the new dates.
    shown.detail = true;
    const auto again = reports::RerunRequest(shown, kApr2, kApr3);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->kind, la::kDayBookDetail);
    EXPECT_EQ(again->vchTypes.names, QStringList{"Sales"});
    EXPECT_EQ(again->from, kApr2);
}

TEST_P(DayBookTest, TheFirstPageIsHandedOnBeforeTheRestIsRead)
{
    QVector<mdlAccounts::Posting> many;
    // Spreads the postings over the twenty dates from 02-Apr to 21-Apr, seven or eight on each, so
    // the report is much longer than its first page.
    for (int i = 0; i < 150; ++i)
        many.push_back({kApr2.addDays(i % 20), 3, 1, 10.0 + i});
    post("Sales", "S1", many);
    std::vector<int> pages;
    // Notes how many rows the table had at each call. Returning true asks for the rest.
    const reports::RowsArrived onRows = [&](const reports::ReportTable& t, int) {
        pages.push_back(t.rowCount());
        return true;
    };
    const reports::ReportTable whole = la::FillDayBook(db(), kApr1, QDate(2026, 4, 30), {}, true, onRows, la::DayBookForm::Standard, false);
    ASSERT_GE(pages.size(), 1u);
    // The first call must come more than twenty rows before the end, which a single call with the
    // finished table could not satisfy.
    EXPECT_LT(pages.front(), whole.rowCount() - 20);
    // A receiver that wants no more stops the reading.
    const reports::ReportTable stopped = la::FillDayBook(
        db(), kApr1, QDate(2026, 4, 30), {}, true, [](const reports::ReportTable&, int) { return false; }, la::DayBookForm::Standard,
        false);
    // Stopping is not an error: the rows read so far still come back as a table.
    EXPECT_LT(stopped.rowCount(), whole.rowCount() - 20);
}

TEST_P(DayBookTest, ADatesPostingsComeInTheServersOrderOfKindsWhateverTheirCase)
{
    // One date's rows of kinds in mixed case, with and without an order within their voucher,
    // written out of order; the day book lists them as the server orders them.
    struct Row {
        const char* kind;
        QVariant sortOrder;
    } rows[] = {{"Journal", 2},  {"sales", QVariant()}, {"Receipt", 1},        {"Contra", QVariant()}, {"JOURNAL", 1},
                {"Sales", 1},    {"Payment", 3},        {"Purchase Return", 2}, {"journal", QVariant()}, {"Credit Note", 1},
                {"RECEIPT", 2},  {"Sales", 1}};
    // More rows than the date's first page is read ahead with, so both parts of the date show.
    int n = 0;
    // The division rounds down and the <= adds one pass, so the rows always exceed kHeadRows. With
    // a head of 100 and these 12 kinds, 100 / 12 gives 8, so nine passes write 108 rows.
    for (int repeat = 0; repeat <= la::DayBookRows::kHeadRows / int(std::size(rows)); ++repeat)
        for (const Row& r : rows) {
            ++n;
            // Written straight into the table to control the case of the kind and an empty
            // SortOrder. The narrations V1, V2 and so on tell the rows apart, and the day book
            // shows them in column 3.
            db().exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, Narration, AmountD, AmountC, Optional, "
                      "SortOrder) VALUES (?, ?, ?, 1, 23, ?, ?, ?, 0, 0, ?)",
                      {1000 + n, r.kind, kApr2, QString::number(n), QStringLiteral("V%1").arg(n), 10.0 * n, r.sortOrder});
        }
    ASSERT_GT(n, la::DayBookRows::kHeadRows);
    QStringList server;
    // The expected order is asked of the server rather than written out, because engines differ in
    // how they compare case and where they put NULL. MainID comes last to settle ties, such as the
    // two rows of Sales with order 1 in each pass.
    for (const sd::Row& r : db().rows(QStringLiteral("SELECT v.Narration FROM tblVoucher v WHERE v.TrDate = ? ORDER BY CASE WHEN "
                                                     "v.TrType = 'Receipt' OR v.TrType = 'Sales' OR v.TrType = 'Opening' OR v.TrType = "
                                                     "'Purchase Return' THEN 0 ELSE 1 END, %1, v.SortOrder, v.MainID")
                                          .arg(db().sortKey("v.TrType")),
                                      {kApr2}))
        server << r.text(0);
    const reports::ReportTable t = dayBook(true);
    QStringList listed;
    for (int r = 1; r < t.rowCount(); ++r)
        if (t.text(r, 3).startsWith(u'V'))
            listed << t.text(r, 3);
    // Comparing the whole lists also catches a voucher that is lost or listed twice where the
    // first page meets the rest.
    EXPECT_EQ(listed, server) << joined(listed);
}

TEST_P(DayBookTest, APeriodOfCenturiesListsThePostingsOfTheYearAndTheFirstDateBothEnginesHoldIsTheEarliest)
{
    books();
    // ComputeReport is given only a kind, so the ledger statements have to be registered before it
    // can run them.
    la::RegisterLedgerStatements();
    // The voucher lines (those naming a voucher type) of a statement.
    const auto vouchers = [&](const char* kind, const QDate& from, const QDate& to) {
        reports::ReportRequest r;
        r.kind = kind;
        r.from = from;
        r.to = to;
        r.ids = {3};
        // The choice is made in advance, so a day book of more than ten rows does not stop to ask.
        r.options.insert(la::kOptSummarise, false);
        const reports::ReportTable t = reports::ComputeReport(db(), r);
        QStringList lines;
        // Leaves out openings, totals and rules, which name no voucher type, and the caption row
        // where it appears again among the lines. The date and the balance are cut off as well, so
        // only the vouchers themselves are compared.
        for (int row = 1; row < t.rowCount(); ++row)
            if (!t.text(row, 2).trimmed().isEmpty() && t.text(row, 2) != "VchType")
                lines << line(t, row).section(u'|', 1, 7);
        return lines;
    };
    for (const char* kind : {la::kDayBookDetail, la::kFillLedger, la::kLedgerUncleared}) {
        const QStringList year = vouchers(kind, AppState.gdtFYStart, AppState.gdtFYStart.addYears(1).addDays(-1));
        // Two empty lists would be equal too, so the year must first be shown to have lines.
        ASSERT_GE(year.size(), 2) << kind;
        EXPECT_EQ(vouchers(kind, QDate(1900, 1, 1), QDate(9999, 12, 30)), year) << kind;
        EXPECT_EQ(vouchers(kind, kApr2, kApr3), year) << kind << ": the first and last dates with postings";
    }
    // The days before and after the period are read too: the first of year 1 and the last of year
    // 9999 are refused in the report's own words.
    for (const char* kind : {la::kDayBook, la::kDayBookDetail, la::kDayBookAccountsSplit, la::kFillLedger, la::kLedgerUncleared}) {
        reports::ReportRequest r;
        r.kind = kind;
        r.ids = {3};
        r.options.insert(la::kOptSummarise, false);
        // Each impossible date is paired with a good one, so the lower and the upper limit are
        // refused separately.
        for (const auto& [from, to] : {std::pair{QDate(1, 1, 1), kApr3}, std::pair{kApr2, QDate(9999, 12, 31)}}) {
            r.from = from;
            r.to = to;
            try {
                reports::ComputeReport(db(), r);
                // Reached only when nothing was thrown. It records the failure and lets the other
                // kinds and dates go on.
                ADD_FAILURE() << kind << " ran from " << from.toString().toStdString() << " to " << to.toString().toStdString();
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Please enter dates from 02-Jan-0001 to 30-Dec-9999.") << kind;
            }
        }
        // The widest period allowed: the day before it is 01-Jan-0001 and the day after it is
        // 31-Dec-9999, both still valid dates.
        r.from = QDate(1, 1, 2);
        r.to = QDate(9999, 12, 30);
        EXPECT_GT(reports::ComputeReport(db(), r).rowCount(), 2) << kind;
    }
}

TEST_P(DayBookTest, ALongNarrationWrapsAndTheSecondFormNarrowsItsCharacters)
{
    const QString longText = "Counter sale of the whole Diwali stock";  // 38 characters
    post("Sales", "S1", {{kApr2, 3, 1, 100, "Short"}});
    // Wrapping is a property of the whole table, and one long narration is enough to turn it on.
    // "Short" alone leaves it off.
    EXPECT_FALSE(dayBook(true).wordWrap) << "no narration over 25 characters";
    post("Sales", "S2", {{kApr2, 3, 1, 150, longText}});
    for (la::DayBookForm form : {la::DayBookForm::Standard, la::DayBookForm::New}) {
        const auto t = la::FillDayBook(db(), kApr1, kApr3, {}, true, {}, form, false);
        EXPECT_TRUE(t.wordWrap);
        const int at = RowWith(t, 4, longText), shortAt = RowWith(t, 4, "Short");
        ASSERT_GT(at, 0);
        ASSERT_GT(shortAt, 0);
        EXPECT_FALSE(t.style(shortAt, 4).fontWidth);
        // The width factor is 10 divided by the length, here 10 / 38 or about 0.26. value_or(0)
        // turns a missing width into a failed comparison rather than an exception.
        if (form == la::DayBookForm::New)
            EXPECT_DOUBLE_EQ(t.style(at, 4).fontWidth.value_or(0), 10.0 / 38);
        else
            EXPECT_FALSE(t.style(at, 4).fontWidth);
    }
}

TEST_P(DayBookTest, TheCashBookNetsEachLedgersCashPerDateWithoutAutomaticPostings)
{
    books();
    // If this were counted, the cash of 03-Apr would be 999 too high.
    post("AutoPosting", "A1", {{kApr3, 3, 1, 999}});
    // X is debited and cash credited, so this is the one posting here that lowers the cash.
    post("Payment", "P1", {{kApr3, kX, 3, 40}});
    // The first run in a company: nothing is there to be dropped, and nothing is left behind.
    const reports::ReportTable t = la::FillSummarisedDayBook(db(), kApr1, kApr3);
    EXPECT_EQ(t.kind, la::kCashBook);
    EXPECT_EQ(t.title.toStdString(), "CashBook from :01-Apr-2026  To   03-Apr-2026");
    QStringList lines;
    for (int r = 1; r < t.rowCount(); ++r)
        if (!t.text(r, 1).isEmpty() && !isRule(t.text(r, 1)))
            lines << t.text(r, 0) + "|" + t.text(r, 1) + "|" + t.text(r, 6) + "|" + t.text(r, 7) + "|" + t.text(r, 8);
    // Only ledgers that met cash appear, so the credit sales S1 and S2 are absent from 02-Apr. The
    // balance runs 2000 + 500 = 2500, then 2500 + 150 = 2650, then 2650 - 40 = 2610.
    EXPECT_EQ(joined(lines), joined({"02-Apr-2026|Opening Balance |2000.00|0.00|", "|X STORES|500.00||2500.00 Dr",
                                  "03-Apr-2026|Opening Balance |2500.00||", "|SALES|150.00||2650.00 Dr",
                                  "03-Apr-2026|X STORES||40.00|2610.00 Dr"}));
    // Another connection reads its own period at the same time.
    auto other = sd::Db::open(db().config());
    const reports::ReportTable mine = la::FillSummarisedDayBook(*other, kApr3, kApr3);
    // This run starts a day later, so the receipt of 02-Apr is already part of its opening: 2000 +
    // 500.
    EXPECT_EQ(mine.text(1, 6), "2500.00");
    EXPECT_TRUE(reportstest::MatchesGolden("daybook_cash_book", t.toText()));
}

TEST_P(DayBookTest, TheAccountsSplitShowsEachComponentOfABillOnItsSide)
{
    // The bills have no postings in this test, so the components can come only from tblSales. The
    // first bill adds up as 400 + 20 - 0.30 = 419.70.
    db().exec("INSERT INTO tblSales (InvID, InvNo, VchType, InvDate, LedgerID, Party, MOP, BillAmt, Taxable, TaxAmt, RoundOff, "
              "Cancelled) VALUES (1, '1', 'Sales', ?, 3, 'CASH', 'CASH', 419.70, 400, 20, -0.30, 0), "
              "(2, '2', 'Sales', ?, 3, 'CASH', 'CASH', 99, 99, 0, 0, 1), "
              "(3, '3', 'Sales', ?, ?, 'X STORES', 'CREDIT', 105, 100, 5, 0, 0)",
              {kApr2, kApr2, kApr2, kX});
    const reports::ReportTable t = la::FillDayBookAccountsSplit(db(), kApr1, kApr3, false, false);
    QStringList lines;
    for (int r = 1; r < t.rowCount(); ++r)
        if (!t.text(r, 1).isEmpty() && !isRule(t.text(r, 1)))
            lines << t.text(r, 1) + "|" + t.text(r, 6) + "|" + t.text(r, 7);
    // The cancelled bill gives nothing; the credit bill's components stand under the party. The
    // first line keeps the zero closing of the empty block before it.
    EXPECT_EQ(joined(lines), joined({"Sales Tax|20.00|0.00", "Sales Taxable|400.00|", "RoundOff||0.30", "X STORES||5.00",
                                     "X STORES||100.00"}));
    EXPECT_EQ(t.title.toStdString(), "DayBook TaxSplit from :01-Apr-2026  To   03-Apr-2026 ");
    const reports::ReportTable detail = la::FillDayBookAccountsSplit(db(), kApr1, kApr3, true, false);
    EXPECT_EQ(detail.kind, la::kDayBookDetail);
    EXPECT_EQ(detail.text(RowWith(detail, 1, "Sales Taxable"), 3), "1");
    EXPECT_TRUE(reportstest::MatchesGolden("daybook_accounts_split", t.toText()));
}

TEST_P(DayBookTest, TheDailySalesSheetEndsWithTheCashSummary)
{
    using namespace sdtest::golden;
    // Run before any bill exists, to show that the summary is written in full with zeros.
    const reports::ReportTable empty = la::FillSalesCashFlow(db(), kApr1, kApr3);
    QStringList summary;
    // The summary labels are in column 8, but "Total :" is in column 6 and its line has an amount
    // in column 8. Joining both cells gives "Total :0.00" for that line and the bare label for the
    // others.
    for (int r = 1; r < empty.rowCount(); ++r)
        if (empty.text(r, 8).endsWith(u':') || empty.text(r, 6) == "Total :")
            summary << empty.text(r, 6) + empty.text(r, 8) + "|" + empty.text(r, 9);
    EXPECT_EQ(joined(summary), joined({"Total :0.00|0.00", "Credit Sales :|0.00", "Cash Sales :|0.00", "Receipt:|0.00", "Payment:|0.00",
                                    "Cash Balance:|0.00"}));

    SaveLedger(db(), kX, "X Stores", "X", 10, 0, "Dr");
    db().exec("INSERT INTO tblSales (InvID, InvNo, VchType, InvDate, LedgerID, Party, MOP, BillAmt, Discount, ItemDiscountTotal, "
              "Cancelled) VALUES (1, '1', 'Sales', ?, 3, 'Cash', 'CASH', 400, 10, 0, 0), (2, '2', 'Sales', ?, 3, 'Cash', 'CASH', "
              "250, 0, 0, 0), (3, '3', 'Sales', ?, ?, 'X Stores', 'CREDIT', 1000, 0, 5, 0), (4, '4', 'Sales', ?, 4, 'Bank', "
              "'CARD', 300, 0, 0, 0)",
              {kApr2, kApr2, kApr2, kX, kApr3});
    // The credit bill is posted to X's ledger as well, because the last column of the sheet shows
    // what he owes and not only what was billed.
    post("Sales", "3", {{kApr2, kX, 1, 1000}});
    SaveAccountsVoucher(db(), "Receipt", kApr3, 3, books::kDr, {{kX, "200"}});
    SaveAccountsVoucher(db(), "Payment", kApr3, 3, books::kCr, {{kX, "100"}});
    const reports::ReportTable t = la::FillSalesCashFlow(db(), kApr1, kApr3);
    EXPECT_EQ(t.title.toStdString(), "Daily Sales Sheet 01-Apr-2026 - 03-Apr-2026");
    const auto amountOf = [&](const QString& label) { return t.text(RowWith(t, 8, label), 9); };
    EXPECT_EQ(amountOf("Credit Sales :"), "1000.00");
    // The two cash bills, 400 + 250. The card bill of 300 counts neither here nor under credit
    // sales.
    EXPECT_EQ(amountOf("Cash Sales :"), "650.00");
    EXPECT_EQ(amountOf("Receipt:"), "200.00");
    EXPECT_EQ(amountOf("Payment:"), "100.00");
    // 650 of cash sales + 200 received - 100 paid = 750.
    EXPECT_EQ(amountOf("Cash Balance:"), "750.00");
    // This sheet has the bill number in column 4, while the day book has it in column 3.
    const int credit = RowWith(t, 4, "3");
    EXPECT_EQ(t.text(credit, 5), "X STORES");
    // The billed 1000 with the item discount of 5 added back.
    EXPECT_EQ(t.text(credit, 7), "1005.00");
    // X's balance after all his postings: 1000 - 200 received + 100 paid = 900.
    EXPECT_EQ(t.text(credit, 10), "900.00");
    EXPECT_TRUE(reportstest::MatchesGolden("daybook_daily_sales_sheet", t.toText()));
}

// GoogleTest runs TEST_P cases only for a suite that has been instantiated, so the fixture has to
// be named here.
SD_DB_TEST_SUITE(DayBookTest);
