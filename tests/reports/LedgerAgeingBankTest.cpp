// Bill-wise ageing (bills, settlements, ages, open cheques, parties without bill lines taken out)
// and the bank reconciliation statement.
#include "Golden.h"
#include "LedgerStatementFixture.h"

#include "books/engine/BankReconciliation.h"

#include <QUuid>

using namespace ledgertest;
namespace la = reports::accounts;

namespace {

// Ledger ids these tests save themselves. Only the digits matter: kLandlord's 915 is used again as
// kA in a test that saves no landlord.
constexpr qint64 kP = 911, kQ = 912, kS = 913, kCityBank = 914, kLandlord = 915;
const QDate kJuneEnd(2026, 6, 30);

// Adds seeding to the statement fixture. The settlement and cheque rows go straight into their
// tables by SQL, so a test sets exactly the figures the ageing reads without saving invoices or
// receipts first.
class LedgerAgeingBankTest : public LedgerStatementTest {
protected:
    // Writes one settlement row. The invoice id is the number without its first character ("B12"
    // gives 12), so a number must be one letter followed by digits, and two bills must not share
    // them.
    void bill(qint64 party, const QString& no, const QDate& day, double amount, double settled = 0)
    {
        // A bill with nothing settled gets Null for the settling voucher and its date, and 0 for
        // its type. Otherwise the settling voucher is R5 of 01-Jun-2026, type 7, whatever the
        // bill's own date.
        db().exec("INSERT INTO tblAgeingSettlement (InvNo, InvID, VchTypeID, BIllAmount, LedgerID, InvDate, SA, SInvNo, SDate, "
                  "SBvchTypeID) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?)",
                  {no, no.mid(1).toInt(), amount, party, day, settled, settled ? QVariant("R5") : QVariant(),
                   settled ? QVariant(QDate(2026, 6, 1)) : QVariant(), settled ? 7 : 0});
    }
    // Two customers in group 10 and a supplier in group 11. P keeps 700 and 800 open plus a bill
    // of nothing, Q's only bill is settled in full, and S owes nothing to us but has 450 open on
    // the other side.
    void ageingBooks()
    {
        using sdtest::golden::SaveLedger;
        SaveLedger(db(), kP, "P STORES", "P", 10, 0, "Dr");
        SaveLedger(db(), kQ, "Q STORES", "Q", 10, 0, "Dr");
        SaveLedger(db(), kS, "S TRADERS", "S", 11, 0, "Cr");
        bill(kP, "B1", QDate(2026, 5, 21), 1200, 500);
        bill(kP, "B2", QDate(2026, 6, 25), 800);
        bill(kP, "B3", QDate(2026, 6, 26), 0);
        bill(kQ, "B4", QDate(2026, 5, 2), 300, 300);
        bill(kS, "B5", QDate(2026, 6, 2), 450);
        // P's cheque is dated 05-Jul, after kJuneEnd, while its voucher is of 28-Jun. The ageing
        // is expected to list it all the same, so its date alone does not keep it out.
        db().exec("INSERT INTO tblNotes (VchId, VchNo, Vchdate, DRCR, DrLid, CrLid, amount, VchType, vchtypeid, ChequeNo, "
                  "ChequeDate, ChequeStatus, BankName, GuidNotes) VALUES (1, '9', ?, 'Cr', 3, ?, 700, 'Receipt', 7, 'CH-77', ?, "
                  "'Holding', 'CANARA', ?)",
                  {QDate(2026, 6, 28), kP, QDate(2026, 7, 5), QUuid::createUuid().toString(QUuid::WithoutBraces)});
    }
    // Joins the cells of a row from the first column to the last, both included. Empty cells keep
    // their place between the separators, so a figure that slips into another column shows as a
    // difference.
    static QString line(const reports::ReportTable& t, int r, int from, int to)
    {
        QStringList cells;
        for (int c = from; c <= to; ++c)
            cells << t.text(r, c);
        return cells.join(" / ");
    }
};

}  // namespace

TEST_P(LedgerAgeingBankTest, AgeingListsOpenBillsWithTheirAgesAndThePartysCheques)
{
    ageingBooks();
    // The party argument 0 asks for every customer, -2 (further down) for the suppliers, and a
    // ledger id for that party alone.
    const reports::ReportTable t = la::ShowBillWiseAgeing(db(), AppState.gdtFYStart, kJuneEnd, 0, false, false);
    EXPECT_EQ(t.text(1, 2) + t.text(1, 3), "Party : P");
    // Bill amount, settled, left, running total, age: 1200 - 500 leaves 700, and from 21-May to
    // 30-Jun are 40 days.
    EXPECT_EQ(line(t, RowWith(t, 2, "B1"), 5, 9), "1200.00 / 500.00 / 700.00 / 700.00 / 40");
    // The fourth figure runs on within the party: 700 left of B1 and 800 of B2 make 1500. The age
    // is 25-Jun to 30-Jun, 5 days.
    EXPECT_EQ(line(t, RowWith(t, 2, "B2"), 5, 9), "800.00 / 0.00 / 800.00 / 1500.00 / 5");
    EXPECT_EQ(RowWith(t, 2, "B3"), -1);  // a bill of nothing never shows
    const int totals = RowWith(t, 0, "Total");
    // Sums of the rows shown, B1 and B2: 1200 + 800 billed, 500 settled, 1500 left.
    EXPECT_EQ(line(t, totals, 5, 7), "2000.00 / 500.00 / 1500.00");
    EXPECT_EQ(t.text(totals + 2, 2), "PDC details");
    // The cheque rows are found by their distance from the totals: the heading two rows below, the
    // first cheque four. A row added between them moves these checks.
    EXPECT_EQ(line(t, totals + 4, 5, 8), "05-Jul-2026 / CANARA / CH-77 / 700.00");
    // Q settled in full is taken out, heading, totals and cheques; a supplier is no customer.
    EXPECT_EQ(RowWith(t, 3, "Q"), -1);
    EXPECT_EQ(RowWith(t, 3, "S"), -1);
    EXPECT_TRUE(t.column(0).hidden);
    EXPECT_TRUE(reportstest::MatchesGolden("ledger_billwise_ageing", t.toText()));

    // Every invoice shows Q's settled bill; the detail variant names the settling voucher.
    const reports::ReportTable all = la::ShowBillWiseAgeing(db(), AppState.gdtFYStart, kJuneEnd, 0, true, true);
    // Q's row must exist before its cells are read, as RowWith answers -1 when nothing matches.
    const int b4 = RowWith(all, 2, "B4");
    ASSERT_GT(b4, 0);
    EXPECT_EQ(all.text(b4, 7), "0.00");
    // The text is put together from the settlement row: voucher number, its date, the name of type
    // 7 and the amount settled.
    EXPECT_EQ(all.text(b4, 10), "R5, 01-Jun-2026, Receipt, 300.00");
    // Asking for every invoice brings back settled bills, not a bill whose amount is zero.
    EXPECT_EQ(RowWith(all, 2, "B3"), -1);

    const reports::ReportTable suppliers = la::ShowBillWiseAgeing(db(), AppState.gdtFYStart, kJuneEnd, -2, false, false);
    EXPECT_EQ(suppliers.text(1, 3), "S");
    EXPECT_EQ(RowWith(suppliers, 3, "P"), -1);
}

TEST_P(LedgerAgeingBankTest, AFirstPartyWithoutBillLinesIsTakenOutToo)
{
    ageingBooks();
    // Of P's bills only B1 of 21-May lies in this period. Q's B4 of 2-May counts as settled
    // although its settlement is dated 01-Jun, a day after the last day asked for.
    const reports::ReportTable t = la::ShowBillWiseAgeing(db(), QDate(2026, 5, 1), QDate(2026, 5, 31), 0, false, false);
    // In May P has a bill still open and Q one settled in full: P stays, Q goes; alone, Q is the
    // first party and goes all the same.
    EXPECT_EQ(RowWith(t, 3, "Q"), -1);
    // Row 1 holds the first party's heading, so P there means that nothing of a removed party is
    // left above it.
    EXPECT_EQ(t.text(1, 3), "P");
    const reports::ReportTable onlyQ = la::ShowBillWiseAgeing(db(), QDate(2026, 5, 1), QDate(2026, 5, 31), kQ, false, false);
    // Only row 0 is left, the column headings: the party's heading, totals and cheques are all
    // gone.
    EXPECT_EQ(onlyQ.rowCount(), 1);
}

TEST_P(LedgerAgeingBankTest, PartiesAreHandedOnAsTheyAreDrawnAndNoRowHandedOnChangesOrGoes)
{
    // A first party settled in full (it goes), P with 150 open bills, Q settled in full last.
    ageingBooks();
    // Its short name sorts before P, so the statement meets a party it must take out before it has
    // any row to keep.
    constexpr qint64 kA = 915;
    sdtest::golden::SaveLedger(db(), kA, "A STORES", "A", 10, 0, "Dr");
    bill(kA, "B6", QDate(2026, 5, 3), 90, 90);
    // B100 to B249 over 50 days from 01-May to 19-Jun, three bills to a day: B100, B150 and B200
    // all fall on 01-May, which tests the order within one date.
    for (int i = 0; i < 150; ++i)
        bill(kP, QStringLiteral("B%1").arg(100 + i), QDate(2026, 5, 1).addDays(i % 50), 10 + i);
    const reports::ReportTable whole = la::ShowBillWiseAgeing(db(), AppState.gdtFYStart, kJuneEnd, 0, false, false);
    std::vector<QStringList> handed;
    // Copies the rows below the headings as text. What was handed on is thereby kept as it was at
    // that moment, while the table itself goes on growing.
    const auto rowsOf = [](const reports::ReportTable& t) {
        QStringList rows;
        for (int r = 1; r < t.rowCount(); ++r)
            rows << line(t, r, 0, 10);
        return rows;
    };
    // The receiver gets the table as read so far; answering true lets the reading go on.
    const reports::ReportTable t = la::ShowBillWiseAgeing(db(), AppState.gdtFYStart, kJuneEnd, 0, false, false,
                                                          [&](const reports::ReportTable& read, int) {
                                                              handed.push_back(rowsOf(read));
                                                              return true;
                                                          });
    EXPECT_EQ(t.toText(), whole.toText()) << "the same statement with or without a receiver";
    // One call alone would be the finished statement, and the checks below would prove nothing
    // about rows handed on early.
    ASSERT_GE(handed.size(), 2u);
    EXPECT_LT(handed.front().size(), rowsOf(whole).size() - 20) << "the first rows come before the statement's end";
    // Eleven cells, columns 0 to 10, with only the third and fourth filled. Were A handed on
    // before being taken out, its heading would stand here.
    EXPECT_EQ(handed.front().first(), " /  / Party :  / P /  /  /  /  /  /  / ") << "the party settled in full never shows";
    const QStringList final = rowsOf(whole);
    // Each hand-over must be the beginning of the final statement, row for row. A row changed,
    // removed or inserted above the last one handed on breaks this.
    for (const QStringList& rows : handed)
        EXPECT_EQ(rows, final.mid(0, rows.size()));
    // P alone lists its bills as the statement of every customer does: by date, then as written.
    const auto billsOf = [](const reports::ReportTable& t) {
        // Bill rows are known by a number starting with B in column 2; headings, totals and cheque
        // rows drop out.
        QStringList bills;
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, 2).startsWith(u'B'))
                bills << t.text(r, 2) + u' ' + t.text(r, 3);
        return bills;
    };
    const QStringList ofP = billsOf(la::ShowBillWiseAgeing(db(), AppState.gdtFYStart, kJuneEnd, kP, false, false));
    // The 150 bills of the loop with B1 and B2. B3 has no amount and is not shown.
    ASSERT_EQ(ofP.size(), 152);
    EXPECT_EQ(ofP.mid(0, 3), QStringList({"B100 01-May-2026", "B150 01-May-2026", "B200 01-May-2026"}));
    EXPECT_EQ(ofP.last(), "B2 25-Jun-2026");
    // The statement of all customers gives the same list because A and Q are settled in full and S
    // is a supplier, so P's bills are the only ones left in it.
    EXPECT_EQ(ofP, billsOf(whole));
    // A receiver that wants no more stops the reading.
    const reports::ReportTable stopped = la::ShowBillWiseAgeing(db(), AppState.gdtFYStart, kJuneEnd, 0, false, false,
                                                                [](const reports::ReportTable&, int) { return false; });
    // The receiver refuses at its first call, so the table returned must lack well over the last
    // 20 rows of the whole one.
    EXPECT_LT(stopped.rowCount(), whole.rowCount() - 20);
}

TEST_P(LedgerAgeingBankTest, BankReconciliationAgreesWithTheBankWhenAllIsClearedAndDiffersByWhatIsNot)
{
    using sdtest::golden::SaveAccountsVoucher;
    // The books close May at 10000 + 2500 received - 1200 paid = 11300 Dr, the figure each case
    // below starts from.
    sdtest::golden::SaveLedger(db(), kCityBank, "CITY BANK", "CITY", 16, 10000, "Dr");
    sdtest::golden::SaveLedger(db(), kX, "X STORES", "X", 10, 0, "Dr");
    sdtest::golden::SaveLedger(db(), kLandlord, "LANDLORD", "LANDLORD", 11, 0, "Cr");
    SaveAccountsVoucher(db(), "Receipt", QDate(2026, 5, 5), kCityBank, books::kDr, {{kX, "2500"}});
    SaveAccountsVoucher(db(), "Payment", QDate(2026, 5, 8), kCityBank, books::kCr, {{kLandlord, "1200"}});
    // After the statement's last day: in neither balance, never listed.
    SaveAccountsVoucher(db(), "Receipt", QDate(2026, 6, 10), kCityBank, books::kDr, {{kX, "400"}});

    // The bank's clearing dates as the reconciliation window saves them (empty: not cleared).
    auto clear = [this](const QString& receipt, const QString& payment) {
        // Read up to the end of June, so the receipt of 10-June is among the rows as well and is
        // saved back with no clearing date.
        auto rows = books::bankrec::FillLedger(db(), kCityBank, AppState.gdtFYStart, kJuneEnd, 0);
        for (auto& r : rows) {
            // Rows without a positive mainId are handed back to Save as they were filled.
            if (r.mainId <= 0)
                continue;
            const QString type = r.cells[books::bankrec::colVchType];
            const bool may = r.cells[books::bankrec::colVchDate].contains("May");
            // Both May vouchers get a date, or an empty one, on every call, so a case does not
            // lean on the dates the case before it saved.
            r.cells[books::bankrec::colReconcileDate] = !may ? QString() : type == "Receipt" ? receipt : payment;
        }
        ASSERT_GE(books::bankrec::Save(db(), rows, "CITY"), 0);
    };
    // Bank balance = 11300 + payments not cleared - receipts not cleared. With neither cleared
    // 11300 + 1200 - 2500 = 10000; with both 11300; with only the receipt cleared by 31-May 11300
    // + 1200 = 12500.
    struct Case {
        const char *receipt, *payment;
        const char* listed;  // the lines under each heading, "name type amount"
        const char* bank;
    } cases[] = {
        {"", "", "up: LANDLORD Payment 1200.00; down: CITY BANK Receipt 2500.00", "10000.00"},
        {"06/May/2026", "20/May/2026", "up: ; down: ", "11300.00"},
        // A clearing after the last day is not one by then.
        {"06/May/2026", "02/Jun/2026", "up: LANDLORD Payment 1200.00; down: ", "12500.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.receipt) + " / " + c.payment);
        clear(c.receipt, c.payment);
        const reports::ReportTable t = la::BankReconciliation(db(), QDate(2026, 5, 1), kMayEnd);
        EXPECT_EQ(t.title, "Bank Reconciliation statement as between 01-May-2026 and 31-May-2026");
        EXPECT_EQ(t.text(1, 0) + t.text(1, 6), "Closing Balance as per Books 11300.00");
        // The heading ends in a blank and RowWith compares whole cells, so the blank belongs to
        // the text looked for.
        const int up = RowWith(t, 0, "Entries that increases Bank Balance ");
        const int bank = RowWith(t, 0, "Bank Balance");
        ASSERT_GT(up, 0);
        QStringList upLines, downLines;
        // Points at the list being filled. It starts with the increases and moves to the other
        // list when the loop meets the second heading, so the order of the two headings matters.
        QStringList* into = &upLines;
        for (int r = up + 1; r < bank; ++r) {
            if (t.text(r, 0) == "Entries that Decreases Bank Balance ")
                into = &downLines;
            else if (t.text(r, 5) == "Posted")
                *into << t.text(r, 0).trimmed() + " " + t.text(r, 1) + " " + t.text(r, 6);
        }
        EXPECT_EQ("up: " + upLines.join(", ") + "; down: " + downLines.join(", "), c.listed);
        EXPECT_EQ(t.text(bank, 6), c.bank);
        // One golden file holds one text. It is compared in the case with nothing cleared, the one
        // where both headings have a line under them.
        if (QString(c.receipt).isEmpty())
            EXPECT_TRUE(reportstest::MatchesGolden("ledger_bank_reconciliation", t.toText()));
    }
}

SD_DB_TEST_SUITE(LedgerAgeingBankTest);
