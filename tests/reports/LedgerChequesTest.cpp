// The ledger statement with the ledger's open cheques: which cheques are listed, their totals and
// the closing balance joined with them.
#include "Golden.h"
#include "LedgerStatementFixture.h"

#include "books/engine/AccountsVoucher.h"

#include <QUuid>

using namespace ledgertest;
namespace la = reports::accounts;

namespace {

class LedgerChequesTest : public LedgerStatementTest {
protected:
    // Every cheque is a Receipt voucher of 01-May-2026, so what decides whether it is listed is
    // its cheque date, status and number, not the voucher's date. The voucher number must be
    // digits, as it also serves as VchId.
    void note(qint64 dr, qint64 cr, const char* drcr, double amount, const QString& chequeNo, const QDate& chequeDate,
              const QString& status, const QString& vchNo)
    {
        db().exec("INSERT INTO tblNotes (VchId, VchNo, Vchdate, DRCR, DrLid, CrLid, amount, VchType, vchtypeid, ChequeNo, "
                  "ChequeDate, ChequeStatus, BankName, GuidNotes) VALUES (?, ?, ?, ?, ?, ?, ?, 'Receipt', ?, ?, ?, ?, 'CANARA', ?)",
                  {vchNo.toInt(), vchNo, QDate(2026, 5, 1), QString(drcr), dr, cr, amount,
                   books::VoucherTypeIdOf(db(), "Receipt"), chequeNo, chequeDate, status,
                   QUuid::createUuid().toString(QUuid::WithoutBraces)});
    }
};

}  // namespace

TEST_P(LedgerChequesTest, OpenChequesUpToTheEndJoinTheClosingBalance)
{
    // An opening on the credit side, against cheques that are mostly debits, shows whether the two
    // are joined with their signs.
    sdtest::golden::SaveLedger(db(), kX, "X STORES", "X", 10, 300, "Cr");
    sdtest::golden::SaveLedger(db(), kY, "Y STORES", "Y", 10, 80, "Dr");
    note(kX, 3, "Dr", 250, "C-1", QDate(2026, 5, 20), "Holding", "11");
    // Dated before the year begins on 01-Apr and still expected: the period's end limits the
    // cheques, its start does not.
    note(3, kX, "Cr", 100, "C-2", QDate(2026, 3, 22), {}, "12");
    // Not listed: dated after the period, paid, or without a number.
    note(kX, 3, "Dr", 70, "C-3", QDate(2026, 6, 15), "Holding", "13");
    // The amounts left out, 70, 60 and 50, are all different from zero in any sum, so one counted
    // by mistake would move the debit total away from 250.00.
    note(kX, 3, "Dr", 60, "C-4", QDate(2026, 5, 2), "Paid", "14");
    note(kX, 3, "Dr", 50, "", QDate(2026, 5, 3), {}, "15");
    const reports::ReportTable t = la::FillLedgerOrvel(db(), kX, AppState.gdtFYStart, kMayEnd);
    EXPECT_EQ(t.kind, la::kFillLedger);
    EXPECT_EQ(RowWith(t, 8, "20-May-2026  |  C-1") > 0, true);
    EXPECT_EQ(RowWith(t, 1, " (Dr) X- (Cr) CASH") > 0, true);
    for (const char* gone : {"C-3", "C-4"})
        EXPECT_EQ(RowWith(t, 8, QString("15-Jun-2026  |  ") + gone), -1);
    // The line exists only when cheques are listed; the row is needed for the checks that follow.
    const int combined = RowWith(t, 1, "Total Uncleared Balance (Cheque date Wise)");
    ASSERT_GT(combined, 0);
    // Opening 300 Cr, cheques 250 Dr and 100 Cr: -300 + 250 - 100 = -150, written as 150.00Cr.
    EXPECT_EQ(t.text(combined, 8), "150.00Cr");
    EXPECT_EQ(t.style(combined, 8).backColor, 65280);
    EXPECT_TRUE(t.style(combined, 8).bold.value_or(false));
    const int totals = combined - 2;
    // The last figure is credit less debit, 100 - 250 = -150.00, the opposite sign to a balance
    // counted from the debit side.
    EXPECT_EQ(t.text(totals, 6) + " " + t.text(totals, 7) + " " + t.text(totals, 8), "250.00 100.00 -150.00");
    EXPECT_TRUE(reportstest::MatchesGolden("ledger_uncleared_cheques", t.toText()));

    // Without open cheques: a totals line of zeros and no combined line.
    const reports::ReportTable y = la::FillLedgerOrvel(db(), kY, AppState.gdtFYStart, kMayEnd);
    EXPECT_EQ(RowWith(y, 1, "Total Uncleared Balance (Cheque date Wise)"), -1);
    EXPECT_GT(RowWith(y, 8, "Cheque Date   |  Cheque Number "), 0);
    // There is no combined line to count back from, so the totals line is sought by its three
    // zeros.
    int zeros = -1;
    for (int r = 1; r < y.rowCount(); ++r)
        if (y.text(r, 6) == "0.00" && y.text(r, 7) == "0.00" && y.text(r, 8) == "0.00")
            zeros = r;
    EXPECT_GT(zeros, 0);
}

SD_DB_TEST_SUITE(LedgerChequesTest);
