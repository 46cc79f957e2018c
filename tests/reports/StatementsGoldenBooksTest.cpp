// The tax statements and one customer's outstanding over the golden books with their June of tax
// (a purchase and bills at several rates, a cancelled bill, returns through the stock journal),
// each compared whole with its golden file on both engines.
#include "Golden.h"
#include "KindsRegistered.h"

#include "reports/statements/PartyStatements.h"
#include "reports/statements/Statements.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

using namespace reports::statements;

namespace {

class StatementsGoldenBooksTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        kinds_.start();
        RegisterStatements();
        sdtest::golden::BuildTaxStatements(db());
    }
    void TearDown() override
    {
        kinds_.end();
        sdtest::DbTest::TearDown();
    }
    // The sales kinds ticked as a clerk ticks them for a tax statement: the quotation is no sale.
    reports::ReportTable compute(const char* kind, const QDate& from, const QDate& to, const QVariantMap& options = {})
    {
        reports::ReportRequest r;
        r.kind = QLatin1String(kind);
        r.from = from;
        r.to = to;
        r.options = options;
        r.vchTypes.names = {"Sales", "Petty Sales", "Sales Cash", "Sales Credit"};
        return reports::ComputeReport(db(), r);
    }
    static int columnOf(const reports::ReportTable& t, const QString& caption)
    {
        for (int c = 0; c < t.columnCount(); ++c)
            if (t.caption(c) == caption)
                return c;
        return -1;
    }
    reportstest::KindsRegistered kinds_;
    const QDate kApril{2026, 4, 1}, kJune1{2026, 6, 1}, kJune30{2026, 6, 30};
};

}  // namespace

TEST_P(StatementsGoldenBooksTest, TaxStatementsOfTheQuarter)
{
    const reports::ReportTable party = compute(kCustomerWiseTax, kApril, kJune30);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // The cancelled bill's 12 % is in no column.
    EXPECT_EQ(columnOf(party, "12 Per Taxable "), -1);
    EXPECT_TRUE(reportstest::MatchesGolden("party_tax_sales", party.toText()));

    const reports::ReportTable summary = compute(kTaxSummary, kApril, kJune30);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // June's purchase (420.00 at 18 %, 800.00 at 5 %, 450.00 at 12 %): its taxable values as billed.
    EXPECT_EQ(summary.text(19, 2), "1670.00");
    EXPECT_EQ(summary.text(21, 2), "1839.60");
    EXPECT_TRUE(reportstest::MatchesGolden("tax_summary", summary.toText()));

    const reports::ReportTable dayBook = compute(kTaxSplitDayBookSales, kJune1, kJune30);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // The rate only the cancelled bill used keeps its columns, with nothing in them.
    const int twelve = columnOf(dayBook, "12  Taxable");
    ASSERT_GT(twelve, 16);
    EXPECT_EQ(dayBook.text(dayBook.rowCount() - 2, twelve), "0.00");
    EXPECT_TRUE(reportstest::MatchesGolden("tax_split_day_book_sales", dayBook.toText()));
}

TEST_P(StatementsGoldenBooksTest, OutstandingOfOneCustomer)
{
    reports::ReportTable t = compute(kOutstandingBills, kJune30, kJune30,
                                     {{kOptLedger, sdtest::golden::kAnitha}, {kOptCriteria, " Customer : ANITHA STORES"}});
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(t.text(2, 0), "ANITHA STORES [ANITHA]");
    // The last payment names its voucher by the id each engine draws in its own way: checked
    // against the journal here, written as "<id>" in the golden file.
    const QString id = db().scalar("SELECT Particulars FROM tblVoucher WHERE CrLID = ? AND TrType = 'Receipt' AND TrDate = ?",
                                   {sdtest::golden::kAnitha, QDate(2026, 6, 12)})
                           .toString();
    ASSERT_FALSE(id.isEmpty());
    const QString last = QStringLiteral("Receipt  %1 Dated :  12-Jun-2026 Amt :: 500.00");
    ASSERT_EQ(t.text(4, 10), last.arg(id));
    t.setText(4, 10, last.arg("<id>"));
    EXPECT_TRUE(reportstest::MatchesGolden("outstanding_bills_one_customer", t.toText()));
}

SD_DB_TEST_SUITE(StatementsGoldenBooksTest);
