// A customer's statement in the accounts display, and Refresh after a receipt from him.
#include "ReportWindowFixture.h"

#include "books/engine/AccountsVoucher.h"
#include "reports/accounts/LedgerStatements.h"
#include "support/GoldenBooks.h"

#include <QToolButton>

using reportwintest::ReportWindowTest;
namespace la = reports::accounts;

namespace {

class LedgerStatementWindowTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it must be checked
        // here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        la::RegisterLedgerStatements();
        kinds_ << la::LedgerStatementKinds();
    }
    // The last row whose Particulars are text, as "Credit | Balance".
    static QString lastLine(const reports::ReportTable& t, const QString& text)
    {
        // Stays empty when no row matches, which the test uses to show that a line is absent. The
        // search starts at row 1, below the headings.
        QString out;
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, 1) == text)
                out = t.text(r, 7) + " | " + t.text(r, 8);
        return out;
    }
};

}  // namespace

TEST_P(LedgerStatementWindowTest, RefreshShowsAReceiptSavedSinceWithTheBalanceLower)
{
    using namespace sdtest::golden;
    SaveLedger(db(), 901, "X STORES", "X", 10, 1000, "Dr");
    // Dated before the period asked for, so it appears only within the opening balance: 1000 +
    // 2000 + 360 = 3360 Dr.
    SaveAccountsVoucher(db(), "Journal", QDate(2026, 5, 2), 901, books::kDr, {{1, "2000"}, {35, "360"}});
    reports::ReportRequest r;
    r.kind = la::kFillLedger;
    r.ids = {901};
    r.from = QDate(2026, 5, 15);
    r.to = QDate(2026, 6, 15);
    reportwin::frmReportsDisplay* w = show(r, true);
    // Fatal, because the lines below dereference the table.
    ASSERT_TRUE(w->model()->table());
    EXPECT_EQ(lastLine(*w->model()->table(), "Opening Balance"), "0.00 | 3360.00 Dr");
    EXPECT_EQ(lastLine(*w->model()->table(), "By CASH"), "");
    EXPECT_TRUE(w->cmdRefresh->isVisible());

    // Dated inside the period, with 901 on the credit side, so it gets a line of its own and
    // lowers the balance: 3360 - 500 = 2860 Dr.
    SaveAccountsVoucher(db(), "Receipt", QDate(2026, 6, 1), 3, books::kDr, {{901, "500"}});
    w->cmdRefresh->click();
    filled(w);
    EXPECT_EQ(lastLine(*w->model()->table(), "By CASH"), "500.00 | 2860.00 Dr");
}

SD_DB_TEST_SUITE(LedgerStatementWindowTest);
