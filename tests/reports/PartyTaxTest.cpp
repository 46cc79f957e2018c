// The party-wise tax statement and the monthly tax summary on both engines, over a few bills,
// purchases and returns written as the saves leave them.
#include "KindsRegistered.h"

#include "core/AppState.h"
#include "reports/statements/Statements.h"
#include "support/TestEnv.h"

using namespace reports::statements;

namespace {

constexpr qint64 kArun = 901, kBinu = 902, kDeepa = 903, kSupplier = 950;

struct Line {
    double taxPer = 0, taxable = 0, tax = 0;
};

class PartyTaxTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        kinds_.start();
        RegisterStatements();
        party(kArun, "ARUN STORES", 10, "Main Rd\r\nKochi", "0484-1");
        party(kBinu, "BINU MART", 10, "", "");
        party(kDeepa, "DEEPA & CO", 10, "", "");
        party(kSupplier, "KERALA DIST", 11, "Depot", "");
        sd::Transaction tx(db());
        // Arun: one bill at 4 % and 14.5 % with cess; a cancelled bill at 12.5 %.
        sale(1, QDate(2027, 1, 10), kArun, "Sales", "VAT", {{4, 100, 4}, {14.5, 200, 29}}, 1.5);
        sale(2, QDate(2027, 1, 12), kArun, "Sales", "VAT", {{12.5, 100, 12.5}}, 0, true);
        // Binu: a bill at 4 % only, and a bill of another tax type at 0 %.
        sale(3, QDate(2027, 1, 11), kBinu, "Sales Cash", "VAT", {{4, 50, 2}});
        sale(4, QDate(2027, 1, 15), kBinu, "Sales", "O'SEAS", {{0, 20, 0}});
        // Deepa: a CST sale in April, another year's month.
        sale(5, QDate(2026, 4, 3), kDeepa, "Sales", "CST", {{2, 500, 10}});
        purchase(1, QDate(2026, 5, 20), kSupplier, {{4, 1000, 40}, {0, 60, 0}});
        // A sales return of three lines counted once: 300.00 with 36.00 tax.
        journal(1, "Sales Return", QDate(2027, 1, 20), {{12.5, 100, 12}, {12.5, 100, 12}, {12.5, 100, 12}});
        journal(2, "Purchase Return", QDate(2026, 5, 25), {{4, 100, 4}, {0, 10, 0}});
        tx.commit();
    }
    void TearDown() override
    {
        kinds_.end();
        sdtest::DbTest::TearDown();
    }
    reportstest::KindsRegistered kinds_;

    void party(qint64 id, const QString& name, int group, const QString& address, const QString& fax)
    {
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Address, Fax) VALUES (?, ?, ?, ?, ?, ?)",
                  {id, name, name, group, address, fax});
    }
    void sale(qint64 id, const QDate& day, qint64 ledger, const QString& type, const QString& taxType, const QVector<Line>& lines,
              double cess = 0, bool cancelled = false)
    {
        double taxable = 0, nonTaxable = 0, tax = 0;
        for (const Line& l : lines) {
            (l.taxPer > 0 ? taxable : nonTaxable) += l.taxable;
            tax += l.tax;
        }
        db().exec("INSERT INTO tblSales (InvID, InvNo, AutoNum, SortNumber, InvDate, VchType, LedgerID, TaxType, Taxable, "
                  "NonTaxable, TaxAmt, CessOnTax, BillAmt, Cancelled) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {id, QString::number(id), id, id, day, type, ledger, taxType, taxable, nonTaxable, tax, cess,
                   taxable + nonTaxable + tax + cess, cancelled ? 1 : 0});
        int slno = 1;
        for (const Line& l : lines)
            db().exec("INSERT INTO tblSalesItem (slno, InvID, ItemID, Qty, Rate, TaxPer, TaxAmount, Amount, iTaxableAmount) "
                      "VALUES (?, ?, 1, 1, ?, ?, ?, ?, ?)",
                      {slno++, id, l.taxable, l.taxPer, l.tax, l.taxable, l.taxable});
    }
    // As the purchase save writes them: a line's amount is its taxable value, the bill's holds the tax.
    void purchase(qint64 id, const QDate& day, qint64 ledger, const QVector<Line>& lines)
    {
        double bill = 0, tax = 0;
        for (const Line& l : lines) {
            bill += l.taxable + l.tax;
            tax += l.tax;
        }
        db().exec("INSERT INTO tblPurchase (InvID, InvNo, AutoNumber, SortNumber, InvDate, StockDate, VchType, LedgerID, "
                  "TaxType, Tax, CessOnTax, BillAmount) VALUES (?, ?, ?, ?, ?, ?, 'Purchase', ?, 'VAT', ?, 0, ?)",
                  {id, QStringLiteral("P-%1").arg(id), id, id, day, day, ledger, tax, bill});
        int slno = 1;
        for (const Line& l : lines)
            db().exec("INSERT INTO tblPurchaseItem (slno, InvID, ItemID, Qty, TaxPer, TaxAmount, Amount, iTaxableAmount) "
                      "VALUES (?, ?, 1, 1, ?, ?, ?, ?)",
                      {slno++, id, l.taxPer, l.tax, l.taxable, l.taxable});
    }
    void journal(qint64 id, const QString& type, const QDate& day, const QVector<Line>& lines)
    {
        double amount = 0, tax = 0;
        for (const Line& l : lines) {
            amount += l.taxable;
            tax += l.tax;
        }
        db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchDate, VchType, TaxType, Amount, TaxAmt) "
                  "VALUES (?, ?, ?, ?, 'VAT', ?, ?)",
                  {id, QString::number(id), day, type, amount + tax, tax});
        for (const Line& l : lines)
            db().exec("INSERT INTO tblStockJournalDetail (VchID, ItemID, TaxPer, TaxAmount, Amount) VALUES (?, 1, ?, ?, ?)",
                      {id, l.taxPer, l.tax, l.taxable});
    }

    reports::ReportTable compute(const QString& kind, const QDate& from, const QDate& to, const QVariantMap& options = {},
                                 const QStringList& vchTypes = {})
    {
        reports::ReportRequest r;
        r.kind = kind;
        r.from = from;
        r.to = to;
        r.options = options;
        r.vchTypes.names = vchTypes;
        return reports::ComputeReport(db(), r);
    }
    static QStringList captions(const reports::ReportTable& t)
    {
        QStringList out;
        for (int c = 0; c < t.columnCount(); ++c)
            out << t.caption(c);
        return out;
    }
    static QStringList cells(const reports::ReportTable& t, int r)
    {
        QStringList out;
        for (int c = 0; c < t.columnCount(); ++c)
            out << t.text(r, c);
        return out;
    }
    static int rowOf(const reports::ReportTable& t, int col, const QString& text)
    {
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, col) == text)
                return r;
        return -1;
    }

    const QDate kJan1{2027, 1, 1}, kJan31{2027, 1, 31};
};

}  // namespace

TEST_P(PartyTaxTest, PartyWiseTaxHasAPairPerRateABillPerRowAndTotalsPerParty)
{
    const reports::ReportTable t = compute(kCustomerWiseTax, kJan1, kJan31);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(t.kind, "CustomerTaxSales");
    // The cancelled bill's 12.5 % has no columns; rates as the user reads them.
    EXPECT_EQ(captions(t), (QStringList{"InvNo", "InvDate", "Non Taxable ", "4 Per Taxable ", "4 Per TaxAmt ", "14.5 Per Taxable ",
                                        "14.5 Per TaxAmt ", " Total TaxAmt ", " Total CessOnTax ", " Total BillAmt "}));
    // Arun first, his two rates in one row.
    EXPECT_EQ(t.text(1, 0), "ARUN STORES, Main Rd,Kochi, 0484-1");
    EXPECT_EQ(t.row(1).rowData.toLongLong(), kArun);
    EXPECT_EQ(cells(t, 2), (QStringList{"1", "10/Jan/27", "", "100.00", "4.00", "200.00", "29.00", "33.00", "1.50", "334.50"}));
    EXPECT_EQ(t.row(2).rowData.toLongLong(), 1);
    EXPECT_TRUE(t.text(3, 3).contains('_'));
    EXPECT_EQ(cells(t, 4), (QStringList{"TOTAL", "", "0.00", "100.00", "4.00", "200.00", "29.00", "33.00", "1.50", "334.50"}));
    EXPECT_EQ(rowOf(t, 0, "2"), -1) << "the cancelled bill";
    // Binu bought at 4 % only: blank 14.5 % cells, 0.00 in his total.
    const int binu = rowOf(t, 0, "BINU MART, , ");
    ASSERT_GT(binu, 4);
    EXPECT_EQ(cells(t, binu + 1), (QStringList{"3", "11/Jan/27", "", "50.00", "2.00", "", "", "2.00", "0.00", "52.00"}));
    EXPECT_EQ(cells(t, binu + 2), (QStringList{"4", "15/Jan/27", "20.00", "", "", "", "", "0.00", "0.00", "20.00"}));
    EXPECT_EQ(cells(t, binu + 4), (QStringList{"TOTAL", "", "20.00", "50.00", "2.00", "0.00", "0.00", "2.00", "0.00", "72.00"}));
    const int grand = rowOf(t, 1, "GRAND TOTAL  :     ");
    ASSERT_GT(grand, binu);
    EXPECT_EQ(cells(t, grand).mid(2), (QStringList{"20.00", "150.00", "6.00", "200.00", "29.00", "35.00", "1.50", "406.50"}));
    EXPECT_EQ(grand, t.rowCount() - 2) << "a rule under the grand total";

    // Summary: the bills hidden, no rule between them and the total.
    const reports::ReportTable s = compute(kCustomerWiseTax, kJan1, kJan31, {{kOptSummary, true}});
    EXPECT_EQ(s.row(2).height, 0);
    EXPECT_EQ(s.text(3, 0), "TOTAL");
    EXPECT_EQ(s.text(1, 0), t.text(1, 0));
}

TEST_P(PartyTaxTest, PartyWiseTaxFiltersByTaxTypeVoucherTypeAndPartySafely)
{
    struct Case {
        QVariantMap options;
        QStringList vchTypes;
        QStringList bills;  // column 0 of the bill rows, in order
    };
    const Case cases[] = {
        {{{kOptTaxType, "O'SEAS"}}, {}, {"4"}},
        {{{kOptTaxType, "<all>"}}, {}, {"1", "3", "4"}},
        {{{kOptTaxType, "VAT"}}, {}, {"1", "3"}},
        {{}, {"Sales Cash"}, {"3"}},
        {{{kOptLedgerID, kArun}}, {}, {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QVariant(c.options).toString().toStdString() + c.vchTypes.join(',').toStdString());
        const reports::ReportTable t = compute(kCustomerWiseTax, kJan1, kJan31, c.options, c.vchTypes);
        QStringList bills;
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.row(r).rowData.toLongLong() != 0 && !t.text(r, 1).isEmpty())
                bills << t.text(r, 0);
        EXPECT_EQ(bills, c.bills);
    }
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    const reports::ReportTable oseas = compute(kCustomerWiseTax, kJan1, kJan31, {{kOptTaxType, "O'SEAS"}});
    EXPECT_EQ(captions(oseas).mid(2, 1), QStringList{"Non Taxable "});

    // A period without bills: the headings and a grand total of zeros.
    const reports::ReportTable none = compute(kCustomerWiseTax, QDate(2027, 3, 1), QDate(2027, 3, 31));
    EXPECT_EQ(captions(none), (QStringList{"InvNo", "InvDate", " Total TaxAmt ", " Total CessOnTax ", " Total BillAmt "}));
    EXPECT_EQ(cells(none, 1), (QStringList{"", "GRAND TOTAL  :     ", "0.00", "0.00", "0.00"}));

    // The supplier's bills, the line's taxable value and its tax.
    const reports::ReportTable p = compute(kSupplierWiseTax, QDate(2026, 5, 1), QDate(2026, 5, 31));
    EXPECT_EQ(p.kind, "CustomerTaxPurchase");
    EXPECT_EQ(cells(p, 2), (QStringList{"P-1", "20/May/26", "60.00", "1000.00", "40.00", "40.00", "0.00", "1100.00"}));
}

TEST_P(PartyTaxTest, PartyWiseTaxListsAPartysBillsByDateThenNumberWhateverTheirOrderOfEntry)
{
    // Deepa's February, entered out of order: numbers that sort otherwise than the bills' ids, two
    // on one day; a bill of Arun's between them; an alike party (the same label) after her by ledger.
    constexpr qint64 kDeepaToo = 904;
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (?, 'DEEPA & CO', 'DEEPA 2', 10)", {kDeepaToo});
    struct Bill {
        qint64 id;
        QDate day;
        qint64 party;
        const char* number;
    };
    const Bill bills[] = {
        {20, QDate(2027, 2, 3), kDeepa, "D-7"},     {21, QDate(2027, 2, 2), kDeepa, "D-9"},
        {22, QDate(2027, 2, 3), kArun, "A-1"},      {23, QDate(2027, 2, 3), kDeepa, "D-5"},
        {24, QDate(2027, 2, 1), kDeepaToo, "E-1"},  {25, QDate(2027, 2, 4), kDeepa, "D-1"},
    };
    for (const Bill& b : bills) {
        sale(b.id, b.day, b.party, "Sales", "VAT", {{4, 10, 0.4}});
        db().exec("UPDATE tblSales SET InvNo = ? WHERE InvID = ?", {QString::fromLatin1(b.number), b.id});
    }
    const reports::ReportTable t = compute(kCustomerWiseTax, QDate(2027, 2, 1), QDate(2027, 2, 28));
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // Each party heading, then its bills' numbers and dates, as the statement shows them.
    QStringList shown;
    for (int r = 1; r < t.rowCount(); ++r) {
        if (t.row(r).rowData.toLongLong() == 0 || t.text(r, 0) == "TOTAL")
            continue;
        shown << (t.text(r, 1).isEmpty() ? t.text(r, 0) + " #" + t.row(r).rowData.toString() : t.text(r, 0) + " " + t.text(r, 1));
    }
    EXPECT_EQ(shown, (QStringList{"ARUN STORES, Main Rd,Kochi, 0484-1 #901", "A-1 03/Feb/27", "DEEPA & CO, ,  #903", "D-9 02/Feb/27",
                                  "D-5 03/Feb/27", "D-7 03/Feb/27", "D-1 04/Feb/27", "DEEPA & CO, ,  #904", "E-1 01/Feb/27"}));
}

// A bill entered late, dated mid-month, has an id after another month's bills: the month's
// statements take all of its lines, and none of the other month's bills between (no column for
// their rates either).
TEST_P(PartyTaxTest, AMonthsTaxStatementsTakeABillEnteredAfterAnotherMonthsWithAllItsLines)
{
    sale(6, QDate(2027, 2, 1), kBinu, "Sales", "VAT", {{5, 80, 4}});
    sale(7, QDate(2027, 1, 12), kBinu, "Sales", "VAT", {{4, 40, 1.6}, {4, 10, 0.4}});

    const reports::ReportTable t = compute(kCustomerWiseTax, kJan1, kJan31);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(captions(t).mid(2, 5),
              (QStringList{"Non Taxable ", "4 Per Taxable ", "4 Per TaxAmt ", "14.5 Per Taxable ", "14.5 Per TaxAmt "}));
    const int late = rowOf(t, 0, "7");
    ASSERT_GT(late, 0);
    EXPECT_EQ(cells(t, late), (QStringList{"7", "12/Jan/27", "", "50.00", "2.00", "", "", "2.00", "0.00", "52.00"}));
    EXPECT_EQ(rowOf(t, 0, "6"), -1);

    const reports::ReportTable d = compute(kTaxSplitDayBookSales, kJan1, kJan31);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(captions(d).mid(17, 6), (QStringList{"4  Taxable", "4  Tax", "12.5  Taxable", "12.5  Tax", "14.5  Taxable", "14.5  Tax"}));
    const int dayRow = rowOf(d, 2, "7");
    ASSERT_GT(dayRow, 0);
    EXPECT_EQ(cells(d, dayRow).mid(17, 2), (QStringList{"50.00", "2.00"}));
    EXPECT_EQ(rowOf(d, 2, "6"), -1);
}

TEST_P(PartyTaxTest, TaxSummaryHasAColumnPerMonthOfTheBooksAndFiveSections)
{
    const reports::ReportTable t = compute(kTaxSummary, kJan1, kJan31);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(t.kind, "COMMISSION TABLE");
    EXPECT_EQ(t.rowCount(), 75);
    // Every month with a bill, whatever the period: April and May 2026, January 2027.
    EXPECT_EQ(captions(t), (QStringList{"Month", "April", "May", "January"}));
    EXPECT_EQ(t.column(1).colData.toInt(), 2026);
    EXPECT_EQ(t.column(3).colData.toInt(), 2027);
    struct Figure {
        int row;
        QString caption;
        int col;
        QString text;
    };
    const Figure figures[] = {
        {1, "Sales Taxable", 3, "350.00"},  // the cancelled bill and the other tax type left out
        {2, "Sales Taxamount", 3, "35.00"},
        {3, "Sales Total (Tax Inclusive)", 3, "385.00"},
        {4, "Sales NonTaxable", 3, "0.00"},
        {5, "Sales Total ", 3, "386.50"},
        {7, "Sales CST Taxable", 1, "500.00"},
        {11, "Sales CST Total ", 1, "510.00"},
        {11, "Sales CST Total ", 3, "0.00"},
        {13, "Sales Return Taxable", 3, "300.00"},  // the lines' taxable values, as saved
        {14, "Sales Return Taxamount", 3, "36.00"},  // the voucher counted once
        {17, "Sales Return BillAmt", 3, "336.00"},
        {19, "Purchase Taxable", 2, "1000.00"},
        {20, "Purchase Taxamount", 2, "40.00"},
        {22, "Purchase NonTaxable", 2, "60.00"},
        {23, "Purchase BillAmt", 2, "1100.00"},
        {25, "Purchase Return Taxable", 2, "100.00"},
        {28, "Purchase Return NonTaxable", 2, "10.00"},
        {29, "Purchase Return BillAmt", 2, "114.00"},
        {29, "Purchase Return BillAmt", 1, "0.00"},  // a sum over no rows
        {6, "", 1, ""},
    };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.row);
        EXPECT_EQ(t.text(f.row, 0), f.caption);
        EXPECT_EQ(t.text(f.row, f.col), f.text);
    }

    // A voucher type changes the two sales sections alone; the period only the caption.
    const reports::ReportTable cash = compute(kTaxSummary, QDate(2026, 4, 1), QDate(2026, 4, 30), {}, {"Sales Cash"});
    EXPECT_NE(cash.title, t.title);
    EXPECT_EQ(cash.text(5, 3), "52.00");
    EXPECT_EQ(cash.text(11, 1), "0.00");
    for (int r = 12; r < 75; ++r)
        for (int c = 0; c < t.columnCount(); ++c)
            ASSERT_EQ(cash.text(r, c), t.text(r, c)) << r << "," << c;
}

TEST_P(PartyTaxTest, TaxSplitDayBookHasABillPerRowAPairPerRateAndTotalsInTwoDecimals)
{
    AppState.gstrAmountFormat = "0.000";
    const reports::ReportTable t = compute(kTaxSplitDayBookSales, kJan1, kJan31);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // The cancelled bill's 12.5 % has its columns, with 0 in every row.
    EXPECT_EQ(captions(t).mid(13), (QStringList{"NonTaxable", "TaxableAmt", "CessOnTax", "Vchtype", "4  Taxable", "4  Tax",
                                                "12.5  Taxable", "12.5  Tax", "14.5  Taxable", "14.5  Tax", "", "", "BillAmount", ""}));
    EXPECT_EQ(t.column(1).width, 0) << "sales have no stock date";
    EXPECT_EQ(t.column(16).width, 0);
    EXPECT_EQ(t.column(23).width, 0);
    const QStringList bill1 = cells(t, 1);
    EXPECT_EQ(bill1.mid(0, 3), (QStringList{"10-Jan-2027", "10-Jan-2027", "1"}));
    EXPECT_EQ(bill1.mid(13), (QStringList{"0.000", "300.000", "1.500", "Sales", "100.000", "4.000", "0.000", "0.000", "200.000",
                                          "29.000", "", "", "334.500", ""}));
    EXPECT_EQ(t.row(1).rowData.toLongLong(), 1);
    EXPECT_EQ(t.text(2, 2), "3");
    EXPECT_EQ(t.text(2, 16), "Sales Cash");
    EXPECT_EQ(t.text(3, 2), "4");
    EXPECT_EQ(t.rowCount(), 7) << "three bills, a rule, the totals and a rule";
    EXPECT_TRUE(t.text(4, 1).contains('_'));
    EXPECT_EQ(cells(t, 5).mid(13), (QStringList{"20.00", "350.00", "1.50", "", "150.00", "6.00", "0.00", "0.00", "200.00", "29.00",
                                                "", "", "406.50", ""}));
    EXPECT_EQ(cells(t, 5).mid(0, 7), QStringList(7, ""));

    // "<ALL>" is every tax type only as written; a voucher type narrows the bills, not the rates.
    struct Case {
        QVariantMap options;
        QStringList vchTypes;
        QStringList bills;
    };
    const Case cases[] = {
        {{{kOptTaxType, "<ALL>"}}, {}, {"1", "3", "4"}},
        {{{kOptTaxType, "<all>"}}, {}, {}},
        {{{kOptTaxType, "O'SEAS"}}, {}, {"4"}},
        {{}, {"Sales Cash"}, {"3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QVariant(c.options).toString().toStdString() + c.vchTypes.join(',').toStdString());
        const reports::ReportTable f = compute(kTaxSplitDayBookSales, kJan1, kJan31, c.options, c.vchTypes);
        QStringList bills;
        for (int r = 1; r < f.rowCount(); ++r)
            if (f.row(r).rowData.toLongLong() != 0)
                bills << f.text(r, 2);
        EXPECT_EQ(bills, c.bills);
        EXPECT_EQ(f.columnCount(), t.columnCount());
    }

    // A purchase by its stock date, its other expenses with the entry tax.
    db().exec("UPDATE tblPurchase SET StockDate = ?, OtherExpense = 5, EntryTax = 2", {QDate(2026, 6, 2)});
    const reports::ReportTable p =
        compute(kTaxSplitDayBookPurchase, QDate(2026, 6, 1), QDate(2026, 6, 30), {{kOptStockDate, true}});
    ASSERT_EQ(p.rowCount(), 5);
    EXPECT_EQ(cells(p, 1).mid(0, 3), (QStringList{"20-May-2026", "02-Jun-2026", "P-1"}));
    EXPECT_EQ(p.text(1, 12), "7.000");
    EXPECT_EQ(p.text(1, 17), "1000.000");
    EXPECT_GT(p.column(1).width, 0);
    EXPECT_EQ(compute(kTaxSplitDayBookPurchase, QDate(2026, 6, 1), QDate(2026, 6, 30)).rowCount(), 4) << "by the bill's date: none";
}

// A long period is read a part at a time (its first day alone, then longer spans): every bill
// comes once, in date order whatever its order of entry, on the first and last day of the period
// and of each part, the party's alone when asked, and the totals are the whole period's.
TEST_P(PartyTaxTest, TaxSplitDayBookListsEveryDaysBillsOnceInDateOrder)
{
    // Entered out of date order, so that no bill's id follows its date; a bill's amount is 10.4 times its id.
    const struct {
        qint64 id;
        QDate day;
        qint64 party;
    } more[] = {
        {31, {2027, 1, 31}, kBinu}, {21, {2027, 1, 1}, kArun}, {28, {2027, 1, 8}, kBinu}, {22, {2027, 1, 2}, kBinu},
        {27, {2027, 1, 7}, kArun},  {20, {2027, 2, 1}, kArun}, {23, {2027, 1, 3}, kArun}, {24, {2027, 1, 4}, kBinu},
        {26, {2027, 1, 16}, kArun}, {19, {2026, 12, 31}, kBinu},
    };
    for (const auto& b : more)
        sale(b.id, b.day, b.party, "Sales", "VAT", {{4, 10.0 * b.id, 0.4 * b.id}});
    struct Case {
        const char* what;
        QDate from, to;
        qint64 party;
        QStringList bills;
        QString total;
    } cases[] = {
        {"January", kJan1, kJan31, 0, {"21", "22", "23", "24", "27", "28", "1", "3", "4", "26", "31"}, "2507.30"},
        {"its first day", kJan1, kJan1, 0, {"21"}, "218.40"},
        {"a week from its second day", {2027, 1, 2}, {2027, 1, 8}, 0, {"22", "23", "24", "27", "28"}, "1289.60"},
        {"Binu's January", kJan1, kJan31, kBinu, {"22", "24", "28", "3", "4", "31"}, "1164.00"},
        {"the year's end to February", {2026, 12, 31}, {2027, 2, 1}, 0,
         {"19", "21", "22", "23", "24", "27", "28", "1", "3", "4", "26", "31", "20"}, "2912.90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QVariantMap options;
        if (c.party != 0)
            options.insert(kOptLedgerID, c.party);
        const reports::ReportTable t = compute(kTaxSplitDayBookSales, c.from, c.to, options);
        ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
        QStringList bills;
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.row(r).rowData.toLongLong() != 0)
                bills << t.text(r, 2);
        EXPECT_EQ(bills.join(' ').toStdString(), c.bills.join(' ').toStdString());
        EXPECT_EQ(t.text(t.rowCount() - 2, int(captions(t).indexOf("BillAmount"))), c.total);
    }
}

SD_DB_TEST_SUITE(PartyTaxTest);
