// The ledger statement of one customer: its lines, netting, the combination filter, the uncleared
// total, append mode and the group lists, compared with a golden file on both engines.
#include "Golden.h"
#include "LedgerStatementFixture.h"

#include "shell/pickers/CustomerCard.h"

#include <QRegularExpression>

using namespace ledgertest;
namespace la = reports::accounts;

namespace {
// Gives this file's tests a suite name of their own; the books and helpers come from the fixture.
class LedgerStatementLinesTest : public LedgerStatementTest {};
}  // namespace

// X's opening of 1000 Dr, a journal of 2360 and a receipt of 1500, followed line by line to the
// closing balance.
TEST_P(LedgerStatementLinesTest, ACustomersStatementShowsEachVoucherWithItsRunningBalance)
{
    customerBooks();
    // An uncleared posting stays out of the lines and is added after the closing balance.
    post("Receipt", "U1", {{QDate(2026, 5, 20), kX, 3, 200, {}, 0, 1}});
    const reports::ReportTable t = statement(kX, AppState.gdtFYStart, kMayEnd);
    EXPECT_EQ(t.title, "LEDGER BALANCE :X[ X STORES ] 01/Apr/2026  To   31/May/2026");
    EXPECT_EQ(t.text(2, 1), "X [ X STORES ]");
    const int opening = RowWith(t, 1, "Opening Balance");
    ASSERT_GT(opening, 0);
    EXPECT_EQ(t.text(opening, 6), "1000.00");
    // The journal credits two ledgers, 2000 and 360, yet is one line: their names joined by a
    // comma and the sum 2360 as debit.
    const int sale = RowWith(t, 1, "To SALES,VAT COLLECTED");
    ASSERT_GT(sale, 0);
    EXPECT_EQ(t.text(sale, 6), "2360.00");
    // 1000 + 2360. A running balance has a blank before Dr, the closing one below has none.
    EXPECT_EQ(t.text(sale, 8), "3360.00 Dr");
    const int cash = RowWith(t, 1, "By CASH");
    ASSERT_GT(cash, 0);
    EXPECT_EQ(t.text(cash, 7), "1500.00");
    EXPECT_EQ(t.text(cash, 8), "1860.00 Dr");
    // The narration has a row of its own under its voucher, set in by two blanks.
    EXPECT_EQ(t.text(cash + 1, 1), "  part payment");
    EXPECT_TRUE(t.style(cash + 1, 1).italic.value_or(false));
    const int balance = RowWith(t, 7, "Balance");
    ASSERT_GT(balance, 0);
    // The debit total takes in the opening: 1000 + 2360. The receipt of 200 left uncleared is not
    // in it.
    EXPECT_EQ(t.text(balance - 2, 6), "3360.00");
    EXPECT_EQ(t.text(balance - 2, 7), "1500.00");
    EXPECT_EQ(t.text(balance, 8), "1860.00Dr");
    const int uncleared = RowWith(t, 1, "Total Uncleared Balance");
    // Searched from the top, so a row number above the balance would mean the uncleared total came
    // too early.
    ASSERT_GT(uncleared, balance);
    EXPECT_EQ(t.text(uncleared, 6), "200.00");
    // 1860 + 200 debited but not cleared.
    EXPECT_EQ(t.text(uncleared, 8), "2060.00Dr");
    EXPECT_TRUE(reportstest::MatchesGolden("ledger_statement", t.toText()));
}

TEST_P(LedgerStatementLinesTest, AVoucherThatDebitsAndCreditsTheLedgerShowsWhatIsLeftOfTheCredit)
{
    customerBooks();
    // One voucher with X on both sides: debited 40 against SALES, credited 90 against CASH.
    post("Journal", "77", {{QDate(2026, 5, 15), kX, 1, 40}, {QDate(2026, 5, 15), 3, kX, 90}});
    const reports::ReportTable t = statement(kX, AppState.gdtFYStart, kMayEnd);
    const int netted = RowWith(t, 3, "77");
    ASSERT_GT(netted, 0);
    // Both opposite ledgers are named, and the line keeps its "To" although a credit is what
    // remains.
    EXPECT_EQ(t.text(netted, 1), "To SALES,CASH");
    // The side netted away reads "0", not "0.00"; the other holds 90 - 40 = 50.
    EXPECT_EQ(t.text(netted, 6), "0");
    EXPECT_EQ(t.text(netted, 7), "50.00");
    EXPECT_EQ(t.text(netted, 8), "1810.00 Dr");
    const int balance = RowWith(t, 7, "Balance");
    EXPECT_EQ(t.text(balance - 2, 6), "3360.00");
    // The totals take the netted figure, 1500 + 50, and the debit side gains nothing: not 3400 and
    // 1590.
    EXPECT_EQ(t.text(balance - 2, 7), "1550.00");
    EXPECT_EQ(t.text(balance, 8), "1810.00Dr");
}

TEST_P(LedgerStatementLinesTest, AVouchersRowsAgainstOneLedgerAreOneLineAsTheirTextsCompare)
{
    customerBooks();
    // SALES, VAT COLLECTED, then SALES again under one voucher: the two SALES rows are one line
    // when their narrations compare equal without regard to case (letters beyond ASCII too), and
    // the lines keep the order the rows were written in.
    const struct {
        // The debit is 40 + 5 + 60 = 105.00 in every case: merging two rows changes how often
        // SALES is named, not the sum.
        QString first, second;
        QString particulars, debit;
    } cases[] = {
        {"Cash sale", "Cash sale", "To SALES,VAT COLLECTED", "105.00"},
        {"Cash sale", "CASH SALE", "To SALES,VAT COLLECTED", "105.00"},
        {"\u00dcmit", "\u00fcmit", "To SALES,VAT COLLECTED", "105.00"},
        {"Cash sale", "Card sale", "To SALES,VAT COLLECTED,SALES", "105.00"},
        {"\u00dcmit", "\u00dcmid", "To SALES,VAT COLLECTED,SALES", "105.00"},
        {"Cash\tsale", "CASH\tSALE", "To SALES,VAT COLLECTED", "105.00"},
        {"\u00e7ay", "\u00c7AY", "To SALES,VAT COLLECTED", "105.00"},
    };
    // The three rows of a case share one transaction id, which also serves as the voucher number
    // the line is found by.
    qint64 trId = 90000;
    int day = 11;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.toStdString() + " / " + c.second.toStdString());
        // Each case has a day to itself, 12 to 18 May, and the statement covers that day alone, so
        // the vouchers of other cases reach it only in the opening.
        const QDate date(2026, 5, ++day);
        ++trId;
        // The VAT row stands between the two SALES rows, so joining only neighbouring rows would
        // not be enough.
        post("Journal", QString::number(trId),
             {{date, kX, 1, 40, c.first, 0, 0, trId}, {date, kX, 35, 5, {}, 0, 0, trId}, {date, kX, 1, 60, c.second, 0, 0, trId}});
        const reports::ReportTable t = statement(kX, date, date);
        const int line = RowWith(t, 3, QString::number(trId));
        ASSERT_GT(line, 0);
        EXPECT_EQ(t.text(line, 1), c.particulars);
        EXPECT_EQ(t.text(line, 6), c.debit);
    }
}

TEST_P(LedgerStatementLinesTest, ADaysLinesFollowTheirKindsFromTheLastThenTheirOrderThenAsWritten)
{
    customerBooks();
    // Written in an order of their own: the kinds compare without regard to case (a kind beyond
    // ASCII as the server lowers it), and a kind met first in a later month takes its place too.
    const QDate may20(2026, 5, 20), june3(2026, 6, 3);
    // Same ledgers and same amount throughout, so kind, sort order and order of writing are all
    // that can place a line.
    const struct {
        QString kind, number;
        QDate date;
        QVariant sortOrder;
    } written[] = {
        {"Journal", "J1", may20, 1},   {"sales", "S1", may20, 1},       {"Payment", "P1", may20, 1},
        {"Receipt", "R1", may20, 1},   {"Sales", "S2", may20, 0},       {"\u00dcbertrag", "U1", may20, 1},
        {"Journal", "J2", may20, {}},  {"Journal", "J3", june3, 1},     {"Contra", "C1", june3, 1},
        {"SALES", "S3", june3, 1},
    };
    for (const auto& w : written) {
        // A posting carries no sort order here, so it is set afterwards on the rows just written,
        // found by their number.
        post(w.kind, w.number, {{w.date, kX, 1, 10}});
        db().exec("UPDATE tblVoucher SET SortOrder = ? WHERE Particulars = ?", {w.sortOrder, w.number});
    }
    // An order of Null comes before every other on SQLite, after them on PostgreSQL.
    const QStringList journals = db().isPostgres() ? QStringList{"J1", "J2"} : QStringList{"J2", "J1"};
    // Dates come first. Within 20-May the kinds run backwards, U, S, R, P, J; "sales" and "Sales"
    // are one kind, so S2 with order 0 precedes S1 with 1. June then starts over with its own
    // kinds.
    const QStringList expected = QStringList{"U1", "S2", "S1", "R1", "P1"} + journals + QStringList{"S3", "J3", "C1"};
    // Starts on 20-May, which leaves the vouchers of customerBooks in the opening and out of the
    // lines.
    const reports::ReportTable t = statement(kX, may20, QDate(2026, 6, 30));
    QStringList numbers;
    // The lines end at the rule of underscores; the column headings are skipped by their own text.
    for (int r = 1; r < t.rowCount() && !t.text(r, 0).startsWith("_"); ++r)
        if (!t.text(r, 3).isEmpty() && t.text(r, 3) != "VchNo")
            numbers << t.text(r, 3);
    EXPECT_EQ(numbers.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

TEST_P(LedgerStatementLinesTest, OnlyPostingsAgainstTheCombinationCountInTheOpeningToo)
{
    customerBooks();
    // An opening row dated inside the year still counts in the opening, never as a line.
    post("Opening", "X2", {{QDate(2026, 5, 12), 0, kX, 100}});
    // An empty opening means that no opening line may appear at all.
    const struct {
        QDate from;
        QString combination;
        QString opening, balance;  // the opening's Debit and Credit
        bool saleListed;
    } cases[] = {
        {QDate(2026, 5, 11), {}, "1760.00|0.00", "1760.00Dr", false},
        {QDate(2026, 5, 11), "3", "0.00|1500.00", "1500.00Cr", false},
        {AppState.gdtFYStart, "3", {}, "1500.00Cr", false},
        {AppState.gdtFYStart, "1, 35", {}, "2360.00Dr", true},
    };
    // Unfiltered from 11-May: 1000 + 2360 - 1500 - 100 = 1760 Dr. Against CASH (3) only the
    // receipt counts, 1500 Cr, in the opening or as a line depending on the start. Against "1,
    // 35", with its blank, 2000 + 360 = 2360 Dr. X's own opening of 1000 drops out under a
    // combination.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combination.toStdString() + " from " + c.from.toString(Qt::ISODate).toStdString());
        const reports::ReportTable t = statement(kX, c.from, kMayEnd, c.combination);
        const int opening = RowWith(t, 1, "Opening Balance");
        if (c.opening.isEmpty()) {
            EXPECT_EQ(opening, -1);
        } else {
            ASSERT_GT(opening, 0);
            EXPECT_EQ(t.text(opening, 6) + "|" + t.text(opening, 7), c.opening);
        }
        // Column 2 holds the voucher's kind, so this finds an opening row that was listed as a
        // line.
        EXPECT_EQ(RowWith(t, 2, "Opening"), -1);
        EXPECT_EQ(RowWith(t, 1, "To SALES,VAT COLLECTED") > 0, c.saleListed);
        EXPECT_EQ(t.text(RowWith(t, 7, "Balance"), 8), c.balance);
    }
}

TEST_P(LedgerStatementLinesTest, ALedgerWithoutFiguresLeavesNothing)
{
    customerBooks();
    // A new statement keeps its two empty rows.
    EXPECT_EQ(statement(kY, AppState.gdtFYStart, kMayEnd).rowCount(), 2);
    // A statement already filled, to which the empty ledger is then appended.
    reports::ReportTable t = statement(kX, AppState.gdtFYStart, kMayEnd);
    const int rows = t.rowCount();
    const QString last = t.text(rows - 1, 0);
    // The short name comes back even when nothing is added. The row count and last row prove that
    // no heading of Y stays behind.
    EXPECT_EQ(la::FillLedger(db(), t, kY, AppState.gdtFYStart, kMayEnd, true), "Y");
    EXPECT_EQ(t.rowCount(), rows);
    EXPECT_EQ(t.text(rows - 1, 0), last);
}

TEST_P(LedgerStatementLinesTest, GroupListsAppendEachLedgerWithFiguresByABoundName)
{
    customerBooks();
    // Z has only an opening balance, which is figure enough to be listed; Y has none.
    sdtest::golden::SaveLedger(db(), 903, "Z STORES", "Z", 10, 250, "Cr");
    // A group name holding a quote is a name like any other.
    db().exec("UPDATE tblLedger SET GroupName = 'O''NEIL CUSTOMERS' WHERE LID IN (?, ?, ?)", {kX, kY, 903});
    const reports::ReportTable byName = la::ShowGroupLedger(db(), {"O'NEIL CUSTOMERS"}, AppState.gdtFYStart, kMayEnd);
    QStringList titles;
    // Each ledger's part starts with a "Ledger " row, trailing blank included, so the titles give
    // both the ledgers listed and their order.
    for (int r = 1; r < byName.rowCount(); ++r)
        if (byName.text(r, 0) == "Ledger ")
            titles << byName.text(r, 1);
    EXPECT_EQ(titles, QStringList({"X [ X STORES ]", "Z [ Z STORES ]"}));
    EXPECT_EQ(byName.kind, la::kGroupLedger);

    // The update above changed only the group's name on the ledgers, so they are still found by
    // group id 10.
    const reports::ReportTable byId = la::ShowLedgersOnGroup(db(), 10, AppState.gdtFYStart, kMayEnd);
    EXPECT_GT(RowWith(byId, 1, "X [ X STORES ]"), 0);
    EXPECT_GT(RowWith(byId, 1, "Z [ Z STORES ]"), 0);
    EXPECT_EQ(RowWith(byId, 1, "Y [ Y STORES ]"), -1);
}

TEST_P(LedgerStatementLinesTest, RefreshRunsTheSameLedgerForNewDatesWithoutTheCombination)
{
    // Only the request is worked on, so no books are needed. Ledger and kind carry over, the dates
    // are the new ones, and the combination is dropped.
    reports::ReportRequest shown;
    shown.kind = la::kFillLedger;
    shown.ids = {kX};
    shown.options.insert(la::kOptCombination, "3");
    const auto again = reports::RerunRequest(shown, QDate(2026, 5, 1), kMayEnd);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ids, QVector<qint64>{kX});
    EXPECT_EQ(again->from, QDate(2026, 5, 1));
    EXPECT_FALSE(again->options.contains(la::kOptCombination));
}

TEST_P(LedgerStatementLinesTest, TheCustomerCardShowsTheStatementsLines)
{
    customerBooks();
    // The voucher with X on both sides makes the card prove that it nets as the statement does.
    post("Journal", "77", {{QDate(2026, 5, 15), kX, 1, 40}, {QDate(2026, 5, 15), 3, kX, 90}});
    // The card's sales come from tblSales, which the journal of customerBooks does not fill;
    // without this row hasSales would be false.
    db().exec("INSERT INTO tblSales (InvID, InvNo, VchType, InvDate, LedgerID, BillAmt, BillProfit, MOP) VALUES "
              "(1, '1', 'Sales', ?, ?, 2360, 300, 'CREDIT')",
              {QDate(2026, 5, 2), kX});
    const QDate today(2026, 6, 15);
    const reports::ReportTable t = statement(kX, AppState.gdtFYStart, today);
    const auto card = pickers::BuildCustomerCard(db(), kX, today, AppState.gdtFYStart, "#0.00");
    ASSERT_TRUE(card.hasSales);
    QStringList ours, theirs;
    // Rows before 4 are headings. Date, particulars and credit are compared, up to the rule above
    // the totals.
    for (int r = 4; r < t.rowCount() && !t.text(r, 0).startsWith("_"); ++r)
        if (!t.text(r, 1).isEmpty())
            ours << t.text(r, 0) + "|" + t.text(r, 1).trimmed() + "|" + t.text(r, 7);
    // The card's header line is found by its style, as what stands above it may vary in length.
    const int header = [&] {
        for (int i = 0; i < card.lines.size(); ++i)
            if (card.lines[i].style == pickers::CardLine::Header)
                return i;
        return -1;
    }();
    ASSERT_GT(header, 0);
    // Skips the header and the line after it, and stops before the last two lines, the totals and
    // the closing balance, which are checked on their own below.
    for (int i = header + 2; i < card.lines.size() - 2; ++i)
        theirs << card.lines[i].cells[0] + "|" + card.lines[i].cells[1].trimmed() + "|" +
                      (card.lines[i].style == pickers::CardLine::Narration ? QString() : card.lines[i].cells[4]);
    // The card writes an empty side of the opening as "0".
    theirs.replaceInStrings(QRegularExpression("\\|0$"), "|0.00");
    // Opening, sale, receipt, its narration and voucher 77. The fixed count keeps two empty lists
    // from passing as equal.
    ASSERT_EQ(ours.size(), 5);
    EXPECT_EQ(theirs.join("\n").toStdString(), ours.join("\n").toStdString());
    EXPECT_EQ(card.lines[card.lines.size() - 2].cells[3], t.text(RowWith(t, 7, "Balance") - 2, 6));
    // 1860 less the 50 left of voucher 77.
    EXPECT_EQ(card.lines.last().cells[4], "1810.00Dr");
}

SD_DB_TEST_SUITE(LedgerStatementLinesTest);
