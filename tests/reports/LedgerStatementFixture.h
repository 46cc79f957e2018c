#pragma once
// The small books of the ledger statements' tests, on the test company's year from 01-Apr-2026:
// customer X (opening 1,000.00 Dr), a journal of 02-May debiting him against SALES 2,000.00 and
// VAT COLLECTED 360.00, and 1,500.00 received from him in cash on 10-May ("part payment").

#include "books/Accounts.h"
#include "books/engine/AccountsVoucher.h"
#include "core/AppState.h"
#include "reports/accounts/LedgerStatements.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

namespace ledgertest {

inline constexpr qint64 kX = 901, kY = 902;
inline const QDate kMayEnd{2026, 5, 31};

class LedgerStatementTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        reports::accounts::RegisterLedgerStatements();
    }
    void TearDown() override
    {
        for (const QString& kind : reports::accounts::LedgerStatementKinds())
            reports::UnregisterReport(kind);
        sdtest::DbTest::TearDown();
    }
    void customerBooks()
    {
        using namespace sdtest::golden;
        SaveLedger(db(), kX, "X STORES", "X", 10, 1000, "Dr");
        SaveLedger(db(), kY, "Y STORES", "Y", 10, 0, "Dr");
        SaveAccountsVoucher(db(), "Journal", QDate(2026, 5, 2), kX, books::kDr, {{1, "2000"}, {35, "360"}});
        SaveAccountsVoucher(db(), "Receipt", QDate(2026, 5, 10), 3, books::kDr, {{kX, "1500"}}, "part payment");
    }
    // One voucher of postings written as the books write them.
    void post(const QString& kind, const QString& number, const QVector<mdlAccounts::Posting>& postings)
    {
        sd::Transaction tx(db());
        mdlAccounts::PostAccountsMany(db(), kind, number, number, postings);
        tx.commit();
    }
    reports::ReportTable statement(qint64 ledger, const QDate& from, const QDate& to, const QString& combination = {})
    {
        reports::ReportTable t;
        reports::accounts::FillLedger(db(), t, ledger, from, to, false, combination);
        return t;
    }
};

// The first row whose cell in col is text; -1 when none.
inline int RowWith(const reports::ReportTable& t, int col, const QString& text)
{
    for (int r = 1; r < t.rowCount(); ++r)
        if (t.text(r, col) == text)
            return r;
    return -1;
}

}  // namespace ledgertest
