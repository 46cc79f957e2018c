#pragma once
// The small books of the final accounts' tests: the test company's year from 01-Apr-2026 with
// openings CASH 5,000.00 Dr and CAPITAL (Capital Account, nature Capital) 3,000.00 Cr, then
// 1,250.50 received crediting SALES on 12-Apr, 800.00 paid to PURCHASE on 15-Apr and 300.00 to
// RENT (InDirect Expense) on 20-Apr; no stock. Rows are found by what a reader sees in them.

#include "books/engine/AccountsVoucher.h"
#include "core/AppState.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/engine/GridOps.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

namespace finalaccts {

inline constexpr qint64 kCapital = 801, kRentLedger = 802;
inline const QDate kQuarterEnd{2026, 6, 30};

// The quarter's books above.
inline void QuarterBooks(sd::Db& db)
{
    using sdtest::golden::SaveAccountsVoucher;
    using sdtest::golden::SaveLedger;
    SaveLedger(db, 3, "CASH", "CASH", 17, 5000, "Dr");
    SaveLedger(db, kCapital, "CAPITAL", "CAPITAL", 4, 3000, "Cr");
    SaveLedger(db, kRentLedger, "RENT", "RENT", 9, 0, "Dr");
    SaveAccountsVoucher(db, "Receipt", QDate(2026, 4, 12), 3, books::kDr, {{1, "1250.50"}});
    SaveAccountsVoucher(db, "Payment", QDate(2026, 4, 15), 3, books::kCr, {{2, "800"}});
    SaveAccountsVoucher(db, "Payment", QDate(2026, 4, 20), 3, books::kCr, {{kRentLedger, "300"}});
}

// The first data row whose cell in col, trimmed, is text; -1 when none.
inline int RowOf(const reports::ReportTable& t, int col, const QString& text)
{
    for (int r = 1; r < t.rowCount(); ++r)
        if (t.text(r, col).trimmed() == text)
            return r;
    return -1;
}

// The last data row holding anything.
inline int LastFilledRow(const reports::ReportTable& t)
{
    for (int r = t.rowCount() - 1; r >= 1; --r)
        for (int c = 0; c < t.columnCount(); ++c)
            if (!t.text(r, c).trimmed().isEmpty())
                return r;
    return 0;
}

// The trial balance with openings adds up as a bookkeeper checks it: on every group row and on
// the opening difference's row the opening and the period's movement give the closing; over
// those rows the opening and the closing columns come to nothing (the books balance on every
// day); the movement's totals are those of the rows and agree with each other.
inline void ExpectOpeningTrialBalanceAgrees(const reports::ReportTable& t)
{
    auto signedOf = [](const QString& text) {
        const double v = reports::LeadingNumber(text.trimmed());
        return text.contains(" Cr") ? -v : v;
    };
    double opening = 0, closing = 0, debit = 0, credit = 0;
    int rows = 0;
    for (int r = 1; r < t.rowCount(); ++r) {
        if (t.text(r, 6) != "GROUP" && t.text(r, 0) != "DIFFERENCE IN OPENING BALANCE")
            continue;
        ++rows;
        const double o = signedOf(t.text(r, 1)), c = signedOf(t.text(r, 4));
        const double d = reports::LeadingNumber(t.text(r, 2)), k = reports::LeadingNumber(t.text(r, 3));
        EXPECT_NEAR(o + d - k, c, 0.005) << "row " << r << " " << t.text(r, 0).toStdString();
        opening += o;
        closing += c;
        debit += d;
        credit += k;
    }
    EXPECT_GT(rows, 2) << t.title.toStdString();
    const int totals = LastFilledRow(t) - 1;
    EXPECT_NEAR(opening, 0, 0.005) << t.title.toStdString();
    EXPECT_NEAR(closing, 0, 0.005) << t.title.toStdString();
    EXPECT_NEAR(reports::LeadingNumber(t.text(totals, 2)), debit, 0.005) << t.title.toStdString();
    EXPECT_NEAR(reports::LeadingNumber(t.text(totals, 3)), credit, 0.005) << t.title.toStdString();
    EXPECT_NEAR(debit, credit, 0.005) << t.title.toStdString();
}

class FinalAccountsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        reports::accounts::RegisterFinalAccounts();
    }
    void TearDown() override
    {
        // Other tests find only the kinds they register themselves.
        for (const QString& kind : reports::accounts::FinalAccountsKinds())
            reports::UnregisterReport(kind);
        sdtest::DbTest::TearDown();
    }
    void quarterBooks() { QuarterBooks(db()); }
    static int rowOf(const reports::ReportTable& t, int col, const QString& text) { return RowOf(t, col, text); }
    static int lastFilledRow(const reports::ReportTable& t) { return LastFilledRow(t); }
};

}  // namespace finalaccts
