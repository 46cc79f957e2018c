// The outstanding statement, the column ageing, the customer history and the cheque register on
// both engines, over a few customers of two areas posted through the books engine.
#include "KindsRegistered.h"
#include "Golden.h"
#include "StatementTest.h"

#include "books/Accounts.h"
#include "core/AppState.h"
#include "reports/engine/GridOps.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/Statements.h"
#include "support/LedgerOracle.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <QUuid>

using namespace reports::statements;

namespace {

constexpr qint64 kAnand = 701, kBindu = 702, kCharu = 703, kDev = 704, kEkta = 705, kKiran = 801;
const QDate kAsOn(2026, 6, 30);

class PartyStatementsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        kinds_.start();
        RegisterStatements();
        party(kAnand, "ANAND TRADERS", "CUSTOMER", "NORTH", "12 Hill Rd\r\nPune");
        party(kBindu, "BINDU STORES", "CUSTOMER", "NORTH", "Market St");
        party(kCharu, "CHARU & SONS", "CUSTOMER", "O'NEIL", "");
        party(kDev, "DEV AGENCIES", "CUSTOMER", "SOUTH", "");
        party(kEkta, "EKTA MART", "CUSTOMER", "NORTH", "");
        party(kKiran, "KIRAN SUPPLY", "SUPPLIER", "NORTH", "Depot 4");
        sd::Transaction tx(db());
        // Anand: sales of 600.00 on 10-May and 400.00 on 20-Jun, 700.00 received on 25-Jun; a
        // cheque not yet cleared and a sale of July count in no balance.
        post("Sales", QDate(2026, 5, 10), kAnand, 1, "S-1", 600);
        post("Sales", QDate(2026, 6, 20), kAnand, 1, "S-2", 400);
        post("Receipt", QDate(2026, 6, 25), 3, kAnand, "R-1", 700);
        post("Receipt Cheque", QDate(2026, 6, 26), 4, kAnand, "R-2", 90, 1);
        post("Sales", QDate(2026, 7, 2), kAnand, 1, "S-9", 5000);
        // Bindu paid 250.00 in advance; Charu and Dev bought; Ekta's sale is paid in full.
        post("Receipt", QDate(2026, 6, 12), 3, kBindu, "7", 250);
        post("Sales", QDate(2026, 6, 1), kCharu, 1, "S-3", 100);
        post("Sales", QDate(2026, 6, 1), kDev, 1, "S-4", 50);
        post("Sales", QDate(2026, 6, 3), kEkta, 1, "S-5", 100);
        post("Receipt", QDate(2026, 6, 3), 3, kEkta, "R-3", 100);
        post("Purchase", QDate(2026, 6, 5), 2, kKiran, "P-1", 1000);
        tx.commit();
    }
    void TearDown() override
    {
        kinds_.end();
        sdtest::DbTest::TearDown();
    }
    reportstest::KindsRegistered kinds_;

    void party(qint64 id, const QString& name, const QString& group, const QString& area, const QString& address)
    {
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, GroupName, AccountGroupID, Area, Address) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {id, name, name, group, group == "CUSTOMER" ? 10 : 11, area, address});
    }
    void post(const QString& type, const QDate& day, qint64 dr, qint64 cr, const QString& no, double amount, int optional = 0)
    {
        mdlAccounts::PostAccounts(db(), type, day, dr, cr, no, no, amount, {}, 0, optional);
    }

    static reports::ReportRequest request(const QString& kind, const QDate& from, const QDate& to, const QVariantMap& options = {})
    {
        reports::ReportRequest r;
        r.kind = kind;
        r.from = from;
        r.to = to;
        r.options = options;
        return r;
    }
    reports::ReportTable compute(const reports::ReportRequest& r) { return reports::ComputeReport(db(), r); }

    static int rowOf(const reports::ReportTable& t, int col, const QString& text)
    {
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, col) == text)
                return r;
        return -1;
    }
    static QStringList row(const reports::ReportTable& t, int r, int from, int to)
    {
        QStringList cells;
        for (int c = from; c <= to; ++c)
            cells << t.text(r, c);
        return cells;
    }
};

}  // namespace

TEST_P(PartyStatementsTest, OutstandingOfAnAreaListsEachCustomersBalanceWithTheLastEntries)
{
    const reports::ReportTable t = compute(request(kOutstanding, kAsOn, kAsOn, {{kOptArea, "NORTH"}}));
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(t.title, "Sales Outstanding Statement as on : 30-Jun-2026  NORTH");
    // Anand 300.00 (the July sale and the open cheque left out), Bindu in credit, Ekta at 0.
    const int anand = rowOf(t, 1, "ANAND TRADERS"), bindu = rowOf(t, 1, "BINDU STORES"), ekta = rowOf(t, 1, "EKTA MART");
    ASSERT_EQ(anand, 1);
    ASSERT_EQ(bindu, 2);
    ASSERT_EQ(ekta, 3);
    EXPECT_EQ(row(t, anand, 0, 7), (QStringList{"1", "ANAND TRADERS", "12 Hill Rd,Pune", "NORTH", "701", "300.00",
                                                 "Receipt - 25-Jun-2026 - R-1 - Amt :700.00",
                                                 "Sales - 20-Jun-2026 - S-2 - Amt :400.00"}));
    EXPECT_EQ(t.text(bindu, 5), "-250.00");
    EXPECT_EQ(t.text(bindu, 6), "Receipt - 12-Jun-2026 - 7 - Amt :250.00");
    EXPECT_EQ(t.text(bindu, 7), "");
    EXPECT_EQ(t.text(ekta, 5), "0.00");
    EXPECT_EQ(rowOf(t, 1, "DEV AGENCIES"), -1);
    EXPECT_EQ(rowOf(t, 1, "KIRAN SUPPLY"), -1);
    // An empty row, then the rules around the algebraic sum.
    ASSERT_EQ(t.rowCount(), 8);
    EXPECT_EQ(t.text(4, 1), "");
    EXPECT_EQ(t.text(5, 5), QString(19, '-'));
    EXPECT_EQ(t.text(6, 5), "50.00");
    EXPECT_EQ(t.text(7, 5), QString(19, '='));
    EXPECT_TRUE(reportstest::MatchesGolden("outstanding_north", t.toText()));
}

// The bill-wise statement of the selector: the payments settle the oldest bills first; a party
// only in advance shows its payments against no bill; a party whose bills are paid is not listed.
TEST_P(PartyStatementsTest, OutstandingBillsSettleTheOldestBillsFirst)
{
    const reports::ReportTable t = compute(request(kOutstandingBills, kAsOn, kAsOn, {{kOptCriteria, " Customer : <ALL>"}}));
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(t.title, "Customer OutStanding : Customer : <ALL>  as on   30/Jun/2026");
    const int anand = rowOf(t, 0, "ANAND TRADERS [ANAND TRADERS]");
    ASSERT_EQ(anand, 2) << "under the heading's blank row";
    EXPECT_EQ(row(t, anand, 2, 3), (QStringList{"12 Hill Rd,Pune", "Cr Limit: 0"}));
    EXPECT_EQ(t.text(anand + 1, 6), "Amount") << "the column headings";
    // 700.00 received: the sale of 600.00 is settled and gone, 100.00 paid against the next.
    EXPECT_EQ(row(t, anand + 2, 0, 8), (QStringList{"20-Jun-2026", "To ANAND TRADERS", "Sales", "S-2", "S-2", "10",
                                                     "400.00", "100.00", "300.00"}));
    EXPECT_EQ(t.text(anand + 2, 10), "Receipt  R-1 Dated :  25-Jun-2026 Amt :: 700.00");
    EXPECT_EQ(row(t, anand + 3, 0, 8), (QStringList{"Total", "", "", "", "", "", "400.00", "100.00", "300.00"}));
    EXPECT_TRUE(t.text(anand + 4, 1).contains('_')) << "a rule under the block";
    const int bindu = rowOf(t, 0, "BINDU STORES [BINDU STORES]");
    ASSERT_GT(bindu, anand);
    EXPECT_EQ(row(t, bindu + 2, 6, 8), (QStringList{"0.00", "250.00", "-250.00"})) << "an advance";
    EXPECT_EQ(rowOf(t, 0, "EKTA MART [EKTA MART]"), -1) << "paid in full";
    EXPECT_EQ(rowOf(t, 0, "KIRAN SUPPLY [KIRAN SUPPLY]"), -1) << "a supplier";
    EXPECT_EQ(row(t, t.rowCount() - 1, 6, 8), (QStringList{"550.00", "350.00", "200.00"}));

    // The bills of chosen age periods only, both bounds taken in.
    const reports::ReportTable aged = compute(request(kOutstandingBills, kAsOn, kAsOn, {{kOptPeriods, QStringList{"0-45", "45-60"}}}));
    const int recent = rowOf(aged, 0, "Period 0-45"), older = rowOf(aged, 0, "Period 45-60");
    ASSERT_GT(recent, 0);
    EXPECT_EQ(older, recent + 5) << "the three bills of 10 and 29 days, each followed by a blank row";
    EXPECT_EQ(aged.text(recent + 1, 3), "S-2");
    EXPECT_EQ(aged.rowCount(), older + 2) << "no bill of 45 to 60 days is left unpaid";

    // The parties owing at least 100.00: Charu's exactly 100.00 stays, Dev's 50.00 and the
    // advance go with the grand total.
    const reports::ReportTable limited = compute(request(kOutstandingBills, kAsOn, kAsOn, {{kOptAmountLimit, 100.0}}));
    EXPECT_GT(rowOf(limited, 0, "ANAND TRADERS [ANAND TRADERS]"), 0);
    EXPECT_GT(rowOf(limited, 0, "CHARU & SONS [CHARU & SONS]"), 0);
    EXPECT_EQ(rowOf(limited, 0, "DEV AGENCIES [DEV AGENCIES]"), -1);
    EXPECT_EQ(rowOf(limited, 0, "BINDU STORES [BINDU STORES]"), -1);
    EXPECT_NE(limited.text(limited.rowCount() - 1, 6), "550.00");

    // A supplier's bills.
    const reports::ReportTable suppliers = compute(request(kOutstandingBills, kAsOn, kAsOn, {{kOptSupplier, true}}));
    const int kiran = rowOf(suppliers, 0, "KIRAN SUPPLY [KIRAN SUPPLY]");
    ASSERT_GT(kiran, 0);
    EXPECT_EQ(row(suppliers, kiran + 2, 1, 8), (QStringList{"By KIRAN SUPPLY", "Purchase", "P-1", "P-1", "25", "1000.00", "0.00", "1000.00"}));
}

// One customer as the selector's "Customer Wise" asks for it: the oldest bill settled and gone, the
// next partly paid; the bills left in the connection's own table; the older form writes nothing.
TEST_P(PartyStatementsTest, OutstandingOfOneCustomerKeepsItsBillsInItsOwnConnectionsTable)
{
    constexpr qint64 kArun = 706;
    party(kArun, "ARUN STORES", "CUSTOMER", "EAST", "");
    {
        sd::Transaction tx(db());
        post("Sales", QDate(2027, 1, 1), kArun, 1, "A-1", 250);
        post("Sales", QDate(2027, 2, 10), kArun, 1, "A-2", 400);
        post("Sales", QDate(2027, 3, 5), kArun, 1, "A-3", 150);
        post("Receipt", QDate(2027, 3, 20), 3, kArun, "AR-1", 300);
        tx.commit();
    }
    const QDate asOn(2027, 3, 31);
    auto table = [](sd::Db& db) {
        QStringList rows;
        for (const sd::Row& r : db.rows("SELECT LedgerID, BillNo, Vchtype, Vchdate, Amount, paidamount, Balance, DelayDays "
                                        "FROM tblOutStandingForReport ORDER BY Vchdate"))
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                        .arg(r.id("LedgerID"))
                        .arg(r.text("BillNo"), r.text("Vchtype"), r.date("Vchdate").toString(Qt::ISODate))
                        .arg(r.num("Amount"))
                        .arg(r.num("paidamount"))
                        .arg(r.num("Balance"))
                        .arg(r.num("DelayDays"));
        return rows;
    };
    // Another computer runs the statement for another customer first.
    std::unique_ptr<sd::Db> other = scratch().openAnother();
    reports::ComputeReport(*other, request(kOutstandingBills, kAsOn, kAsOn, {{kOptLedger, kCharu}}));
    const QStringList otherRows = table(*other);

    const reports::ReportTable t =
        compute(request(kOutstandingBills, asOn, asOn, {{kOptLedger, kArun}, {kOptCriteria, " Customer : ARUN STORES"}}));
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(t.text(1, 0), "") << "the blank row under the heading";
    EXPECT_EQ(t.text(2, 0), "ARUN STORES [ARUN STORES]");
    EXPECT_EQ(row(t, 4, 0, 9), (QStringList{"10-Feb-2027", "To ARUN STORES", "Sales", "A-2", "A-2", "49", "400.00", "50.00",
                                            "350.00", ""}));
    EXPECT_EQ(row(t, 5, 0, 8), (QStringList{"05-Mar-2027", "To ARUN STORES", "Sales", "A-3", "A-3", "26", "150.00", "", "500.00"}));
    EXPECT_EQ(row(t, 6, 0, 8), (QStringList{"Total", "", "", "", "", "", "550.00", "50.00", "500.00"}));
    EXPECT_EQ(t.row(4).rowData.toLongLong(), kArun);
    EXPECT_EQ(row(t, t.rowCount() - 1, 6, 8), (QStringList{"550.00", "50.00", "500.00"}));
    // Each bill's own balance; the other connection keeps its own rows.
    const QStringList arunBills{"706 A-2 Sales 2027-02-10 400 50 350 49", "706 A-3 Sales 2027-03-05 150 0 150 26"};
    EXPECT_EQ(table(db()), arunBills);
    EXPECT_EQ(otherRows, QStringList{"703 S-3 Sales 2026-06-01 100 0 100 29"});
    EXPECT_EQ(table(*other), otherRows);

    // "Amount More Than:" 600: no party left, and no grand total.
    const reports::ReportTable limited = compute(request(kOutstandingBills, asOn, asOn, {{kOptLedger, kArun}, {kOptAmountLimit, 600.0}}));
    EXPECT_EQ(rowOf(limited, 0, "ARUN STORES [ARUN STORES]"), -1);
    for (int r = 1; r < limited.rowCount(); ++r)
        EXPECT_TRUE(limited.text(r, 6).isEmpty() || limited.text(r, 6).contains('_')) << r << ": " << limited.text(r, 6).toStdString();
    // A view that narrows the rows shown keeps every bill of the statement in the table all the same.
    EXPECT_EQ(table(db()), arunBills) << "after the amount limit";
    const reports::ReportTable aged =
        compute(request(kOutstandingBills, asOn, asOn, {{kOptLedger, kArun}, {kOptPeriods, QStringList{"0-45"}}}));
    EXPECT_NE(rowOf(aged, 3, "A-3"), -1);
    EXPECT_EQ(rowOf(aged, 3, "A-2"), -1);
    EXPECT_EQ(table(db()), arunBills) << "after the age periods";

    // The older form: the same figures, rows without their party, the table left as it was.
    db().exec("DELETE FROM tblOutStandingForReport");
    const reports::ReportTable old = compute(request(kOutstandingBillsOld, asOn, asOn, {{kOptLedger, kArun}}));
    EXPECT_EQ(row(old, 4, 5, 8), row(t, 4, 5, 8));
    EXPECT_EQ(old.row(4).rowData.toLongLong(), 0);
    EXPECT_TRUE(table(db()).isEmpty());
}

// Bills of several types one after another, whose particulars are their numbers or texts of their
// own: each row shows its own type, number and particulars.
TEST_P(PartyStatementsTest, OutstandingBillsShowEachBillsOwnTypeNumberAndParticulars)
{
    constexpr qint64 kMira = 707;
    party(kMira, "MIRA MART", "CUSTOMER", "WEST", "");
    const struct {
        const char* type;
        int day;
        const char* particulars;
        const char* number;
        double amount;
    } bills[] = {
        {"Sales", 1, "Counter sale", "M-1", 100},
        {"Sales", 2, "M-2", "M-2", 200},
        {"Debit Note", 3, "Short rate", "DN-3", 50},
        {"Debit Note", 4, "DN-4", "DN-4", 60},
        {"Sales", 5, "M-5", "M-5", 70},
    };
    {
        sd::Transaction tx(db());
        for (const auto& b : bills)
            mdlAccounts::PostAccounts(db(), b.type, QDate(2027, 1, b.day), kMira, 1, b.particulars, b.number, b.amount);
        tx.commit();
    }
    const QDate asOn(2027, 3, 31);
    const reports::ReportTable t = compute(request(kOutstandingBills, asOn, asOn, {{kOptArea, "WEST"}}));
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    const int mira = rowOf(t, 0, "MIRA MART [MIRA MART]");
    ASSERT_GT(mira, 0);
    for (int i = 0; i < int(std::size(bills)); ++i)
        EXPECT_EQ(row(t, mira + 2 + i, 2, 4), (QStringList{bills[i].type, bills[i].number, bills[i].particulars})) << bills[i].number;
}

// Hundreds of customers, read a run of parties at a time: every one owing is listed once, in
// name order (the reverse of their ids here), with its own balance; the rows handed on page by
// page are the statement's rows; each bill is kept in the connection's table.
TEST_P(PartyStatementsTest, OutstandingOfManyCustomersListsEachOnceInNameOrder)
{
    constexpr int kMany = 260;
    QStringList owing;
    QMap<QString, double> balanceOf;
    {
        sd::Transaction tx(db());
        for (int i = 1; i <= kMany; ++i) {
            const QString name = QStringLiteral("MANY %1").arg(1000 - i);
            party(2000 + i, name, "CUSTOMER", "WEST", "");
            post("Sales", QDate(2026, 6, 1), 2000 + i, 1, QStringLiteral("M-%1").arg(i), i);
            // Every 50th pays in full and drops out; every third pays 1.00.
            const double paid = i % 50 == 0 ? i : i % 3 == 0 ? 1 : 0;
            if (paid > 0)
                post("Receipt", QDate(2026, 6, 10), 3, 2000 + i, QStringLiteral("MR-%1").arg(i), paid);
            if (paid < i) {
                owing << name;
                balanceOf.insert(name, i - paid);
            }
        }
        tx.commit();
    }
    owing.sort();
    reports::ReportRequest r = request(kOutstandingBills, kAsOn, kAsOn, {{kOptArea, "WEST"}});
    QStringList handed;
    const reports::ReportTable t = reports::ComputeReport(db(), r, [&](const reports::ReportTable& part, int first) {
        for (int x = first; x < part.rowCount(); ++x)
            handed << part.text(x, 0) + u'|' + part.text(x, 8);
        return true;
    });
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    QStringList listed;
    double sum = 0;
    for (int x = 1; x < t.rowCount(); ++x) {
        if (!t.text(x, 0).startsWith(QLatin1String("MANY ")))
            continue;
        const QString name = t.text(x, 0).section(QStringLiteral(" ["), 0, 0);
        listed << name;
        ASSERT_EQ(t.text(x + 3, 0), "Total") << name.toStdString();
        EXPECT_EQ(t.text(x + 3, 8), QString::number(balanceOf.value(name), 'f', 2)) << name.toStdString();
        sum += balanceOf.value(name);
    }
    EXPECT_EQ(listed, owing);
    EXPECT_EQ(t.text(t.rowCount() - 1, 8), QString::number(sum, 'f', 2));
    QStringList rows;
    for (int x = 1; x < t.rowCount(); ++x)
        rows << t.text(x, 0) + u'|' + t.text(x, 8);
    EXPECT_EQ(handed, rows);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblOutStandingForReport").toInt(), owing.size());
}

TEST_P(PartyStatementsTest, OutstandingAreasSuppliersAndRefreshAsTheWindowsAskForThem)
{
    // An area holding a quote selects it; every area; the suppliers whatever area is passed.
    const reports::ReportTable quoted = compute(request(kOutstanding, kAsOn, kAsOn, {{kOptArea, "O'NEIL"}}));
    EXPECT_EQ(row(quoted, 1, 1, 5), (QStringList{"CHARU & SONS", "", "O'NEIL", "703", "100.00"}));
    EXPECT_EQ(quoted.text(4, 5), "100.00");
    const reports::ReportTable all = compute(request(kOutstanding, kAsOn, kAsOn, {{kOptArea, "<ALL>"}}));
    EXPECT_GT(rowOf(all, 1, "DEV AGENCIES"), 0);
    EXPECT_GT(rowOf(all, 1, "CHARU & SONS"), 0);
    const reports::ReportRequest supplierRequest =
        request(kOutstanding, kAsOn, kAsOn, {{kOptArea, "SOUTH"}, {kOptSalesSide, false}});
    const reports::ReportTable suppliers = compute(supplierRequest);
    EXPECT_EQ(suppliers.title, " Purchase Outstanding Statement as on : 30-Jun-2026  SOUTH");
    EXPECT_EQ(suppliers.column(3).width, 0);
    const int kiran = rowOf(suppliers, 1, "KIRAN SUPPLY");
    ASSERT_GT(kiran, 0);
    EXPECT_EQ(suppliers.text(kiran, 5), "1000.00");
    EXPECT_EQ(suppliers.text(kiran, 6), "Purchase - 05-Jun-2026 - P-1 - Amt :1000.00");
    // Refresh: the customers of every area to the picker's date.
    const auto again = reports::RerunRequest(supplierRequest, QDate(2026, 4, 1), QDate(2026, 6, 1));
    ASSERT_TRUE(again);
    const reports::ReportTable refreshed = compute(*again);
    EXPECT_EQ(refreshed.title, "Sales Outstanding Statement as on : 01-Jun-2026  ");
    EXPECT_EQ(refreshed.text(rowOf(refreshed, 1, "ANAND TRADERS"), 5), "600.00");
    EXPECT_GT(rowOf(refreshed, 1, "DEV AGENCIES"), 0);
    EXPECT_EQ(rowOf(refreshed, 1, "BINDU STORES"), -1);  // nothing posted yet
}

TEST_P(PartyStatementsTest, OutstandingAmountsAreTheLedgerToolsBalances)
{
    if (!sdtest::LedgerToolInstalled())
        GTEST_SKIP() << sdtest::kLedgerMissing;
    QTemporaryDir dir;
    const QString journal = dir.filePath("books.ledger");
    sdtest::WriteLedgerJournal(db(), journal);
    for (const QDate& day : {QDate(2026, 6, 1), kAsOn}) {
        QString error;
        const auto tool = sdtest::LedgerToolBalances(journal, day, &error);
        ASSERT_TRUE(tool) << error.toStdString();
        const reports::ReportTable t = compute(request(kOutstanding, day, day, {{kOptArea, "<ALL>"}}));
        int parties = 0;
        for (int r = 1; r < t.rowCount() && !t.text(r, 4).isEmpty(); ++r, ++parties)
            EXPECT_NEAR(t.text(r, 5).toDouble(), tool->value(t.text(r, 4).toLongLong()), 0.005) << t.text(r, 1).toStdString();
        EXPECT_GE(parties, 3);
    }
}

TEST_P(PartyStatementsTest, ColumnAgeingSpreadsTheUnpaidDebitsOverTheBands)
{
    reports::ReportRequest r = request(kColumnAgeing, kAsOn, kAsOn, {{kOptRouteName, "ALL"}});
    const QDate asked = r.to;
    const reports::ReportTable t = compute(r);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(r.to, asked);
    EXPECT_EQ(t.title, "SALES AGEING ANALYSIS ON 30/Jun/2026\r\n  MODE : ALL");
    EXPECT_EQ(t.fixedRows, 2);
    EXPECT_EQ(row(t, 1, 2, 6), (QStringList{"<=16-May-2026", ">16/05/26to31/05/26' ", ">31/05/26to15/06/26' ",
                                            ">15/06/26to22/06/26' ", ">22/06/26to30/06/26' "}));
    // Anand: 600 of 10-May and 400 of 20-Jun less 700 paid; the open cheque of 90 counts in the
    // Total and the oldest band takes it so the row adds up.
    const int anand = rowOf(t, 0, "ANAND TRADERS , 12 Hill Rd,Pune");
    ASSERT_EQ(anand, 2);
    EXPECT_EQ(t.row(anand).rowData.toLongLong(), kAnand);
    EXPECT_EQ(row(t, anand, 1, 7), (QStringList{"210.00", "-90.00", "", "", "300.00", "", ""}));
    // Bindu in credit: only Total and Credit.
    const int bindu = rowOf(t, 0, "BINDU STORES , Market St");
    ASSERT_GT(bindu, 0);
    EXPECT_EQ(row(t, bindu, 1, 7), (QStringList{"-250.00", "", "", "", "", "", "250.00"}));
    const int charu = rowOf(t, 0, "CHARU & SONS , ");
    ASSERT_GT(charu, 0);
    EXPECT_EQ(t.text(charu, 4), "100.00");
    EXPECT_EQ(rowOf(t, 0, "EKTA MART , "), -1);
    const int totals = t.rowCount() - 2;
    EXPECT_EQ(row(t, totals, 1, 7), (QStringList{"110.00", "-90.00", "0.00", "150.00", "300.00", "0.00", "250.00"}));
    EXPECT_TRUE(reportstest::MatchesGolden("column_ageing", t.toText()));
}

TEST_P(PartyStatementsTest, ColumnAgeingWithoutTheOpenChequeAndInItsOtherForms)
{
    db().exec("DELETE FROM tblVoucher WHERE Optional <> 0");
    const auto anandRow = [&](const reports::ReportTable& t) {
        const int r = rowOf(t, 0, "ANAND TRADERS , 12 Hill Rd,Pune");
        return r < 0 ? QStringList() : row(t, r, 1, 7);
    };
    const QVariantList noEight{QVariantMap{{"Value", "45"}}, QVariantMap{{"Value", "30"}}, QVariantMap{{"Value", "15"}},
                               QVariantMap{{"Value", "8"}, {"Ticked", false}}, QVariantMap{{"Value", "Rest"}},
                               QVariantMap{{"Value", "Credit"}}};
    struct Case {
        const char* form;
        QVariantList bands;
        QStringList anand;
    };
    const Case cases[] = {
        {kAgeingTorma, {}, {"300.00", "0", "", "", "300.00", "", ""}},
        // Without the 8-day boundary its column is hidden and the last 15 days show together.
        {kAgeingTorma, noEight, {"300.00", "0", "", "", "", "300.00", ""}},
        // Bands of 8, 15, 30 and 45 days one after the other; credits against columns 2 to 4 only.
        {kAgeingFiFo, {}, {"300.00", "", "", "0", "400.00", "", ""}},
        // Net sums newest first while the balance lasts, the rest to the oldest column.
        {kAgeingPlain, {}, {"300.00", "", "", "", "300.00", "", ""}},
    };
    for (const Case& c : cases) {
        const reports::ReportTable t =
            compute(request(kColumnAgeing, kAsOn, kAsOn, {{kOptAgeingForm, c.form}, {kOptAgeingBands, c.bands}}));
        EXPECT_EQ(anandRow(t), c.anand) << c.form << " " << c.bands.size();
    }
}

TEST_P(PartyStatementsTest, CustomerHistoryListsEveryDocumentWithItsLinesUnderDetail)
{
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (1, 'P1', 'PEN'), (2, 'B2', 'BAG')");
    const QString guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    db().exec("INSERT INTO tblSales (InvId, InvNo, InvDate, VchType, MOP, LedgerId, BillAmt, Cancelled) VALUES "
              "(1, '11', ?, 'Sales', 'credit ', ?, 130, 0), (2, '12', ?, 'Sales', 'Cash', ?, 999, 1)",
              {QDate(2026, 5, 2), kAnand, QDate(2026, 5, 3), kAnand});
    db().exec("INSERT INTO tblSalesItem (GuidSaleItem, slno, InvID, ItemId, Qty, Free, rate, Amount) VALUES (?, 1, 1, 1, 2, 1, 10, 30), "
              "(?, 2, 1, 2, 1, 0, 100, 100)",
              {guid, QUuid::createUuid().toString(QUuid::WithoutBraces)});
    db().exec("INSERT INTO tblPurchase (InvId, InvNo, InvDate, VchType, MOP, LedgerId, BillAmount) VALUES "
              "(1, 'NA-1', ?, 'Local Purchase', 'Cash', ?, 40)",
              {QDate(2026, 5, 4), kAnand});
    db().exec("INSERT INTO tblPurchaseItem (GuidPurchItem, SLNO, InvID, ItemId, Qty, FreeQty, Prate, Amount) "
              "VALUES (?, 1, 1, 2, 4, 0, 10, 40)",
              {QUuid::createUuid().toString(QUuid::WithoutBraces)});
    // A journal between two of the party's own accounts is listed once.
    db().exec("INSERT INTO tblNotes (VchId, VchNo, Vchdate, DRCR, DrLid, CrLid, amount, VchType, GuidNotes) VALUES "
              "(40, '3', ?, 'Dr', ?, ?, 25, 'Journal', ?)",
              {QDate(2026, 5, 5), kAnand, kAnand, QUuid::createUuid().toString(QUuid::WithoutBraces)});
    reports::ReportRequest r = request(kCustomerHistory, QDate(2026, 5, 2), QDate(2026, 5, 5));
    r.ids = {kAnand};
    r.detail = true;
    const reports::ReportTable t = compute(r);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(t.title, "Customer History between 02-May-2026 To  05-May-2026");
    EXPECT_EQ(row(t, 1, 0, 8), (QStringList{"OpenTrans", "1", "02-May-2026", "ANAND TRADERS", "Sales", "11", "CREDIT", "", "130.00"}));
    EXPECT_EQ(t.style(1, 1).backColor, 12632256);
    EXPECT_EQ(row(t, 2, 2, 7), (QStringList{"       ", "ItemName ", "ItemCode ", "Qty ", "Rate ", "Amount"}));
    EXPECT_EQ(row(t, 3, 3, 7), (QStringList{"PEN", "P1", "     3.00", "     10.00", "     30.00"}));
    EXPECT_EQ(row(t, 4, 3, 7), (QStringList{"BAG", "B2", "     1.00", "     100.00", "     100.00"}));
    EXPECT_EQ(row(t, 5, 0, 8), QStringList(9, ""));
    EXPECT_EQ(t.text(6, 4), "Local Purchase");
    EXPECT_EQ(row(t, 8, 3, 7), (QStringList{"BAG", "B2", "     4.00", "     10.00", "     40.00"}));
    EXPECT_EQ(rowOf(t, 4, "Journal"), 10);
    EXPECT_EQ(t.text(12, 3), "ANAND TRADERS");
    EXPECT_EQ(rowOf(t, 5, "12"), -1);  // the cancelled sale
    const int total = t.rowCount() - 1;
    EXPECT_EQ(t.text(total, 6), "Total:");
    EXPECT_EQ(t.text(total, 8), "195.00");
    EXPECT_TRUE(reportstest::MatchesGolden("customer_history_detail", t.toText()));

    // Without documents: the heading and the total of nothing.
    r.ids = {kDev};
    const reports::ReportTable none = compute(r);
    ASSERT_EQ(none.rowCount(), 2);
    EXPECT_EQ(row(none, 1, 6, 8), (QStringList{"Total:", "", "0.00"}));
}

TEST_P(PartyStatementsTest, ChequeRegisterListsNumberedChequesByChequeDateAndTakesFiltersAsText)
{
    const auto note = [&](qint64 vch, const QString& type, qint64 dr, qint64 cr, double amount, const QString& no,
                          const QDate& chequeDate, const QString& status) {
        db().exec("INSERT INTO tblNotes (VchId, VchNo, Vchdate, DRCR, DrLid, CrLid, amount, VchType, ChequeNo, ChequeDate, "
                  "ChequeStatus, BankName, GuidNotes) VALUES (?, ?, ?, 'Dr', ?, ?, ?, ?, ?, ?, ?, 'CANARA', ?)",
                  {vch, QString::number(vch), QDate(2026, 6, 1), dr, cr, amount, type, no, chequeDate, status,
                   QUuid::createUuid().toString(QUuid::WithoutBraces)});
    };
    note(21, "Receipt Cheque", 4, kAnand, 500, "004512", QDate(2026, 6, 10), "Pending");
    note(22, "Payment Cheque", kKiran, 4, 800, "77%1", QDate(2026, 6, 5), "Cleared");
    note(23, "Receipt Cheque", 4, kBindu, 100, "O'45", QDate(2026, 6, 20), "Pending");
    note(24, "Receipt", 3, kBindu, 60, "", QDate(2026, 6, 7), "");
    note(25, "Receipt Cheque", 4, kCharu, 90, "9451", QDate(2026, 7, 1), "Pending");
    ChequeFilter f{QDate(2026, 6, 1), kAsOn, {}, {}, {}};
    const reports::ReportTable t = FillChequeRegister(db(), f);
    ASSERT_EQ(t.rowCount(), 4);
    EXPECT_EQ(row(t, 1, 0, 12), (QStringList{"22Key2Key", "22", "Payment Cheque", "BANK", "KIRAN SUPPLY", "01-Jun-2026",
                                             "05-Jun-2026", "800", "Dr", "77%1", "CANARA", "Cleared", ""}));
    EXPECT_EQ(ChequeRegisterVoucherId(t.text(2, 0)), 21);
    EXPECT_EQ(row(t, 2, 3, 4), (QStringList{"ANAND TRADERS", "BANK"}));
    EXPECT_TRUE(reportstest::MatchesGolden("cheque_register", t.toText()));
    const auto numbers = [&](ChequeFilter filter) {
        QStringList out;
        const reports::ReportTable r = FillChequeRegister(db(), filter);
        for (int i = 1; i < r.rowCount(); ++i)
            out << r.text(i, 9);
        return out;
    };
    struct Case {
        QString no, type, status;
        QStringList expected;
    };
    const Case cases[] = {{"45", {}, {}, {"004512", "O'45"}},
                          {"O'4", {}, {}, {"O'45"}},
                          {"%", {}, {}, {"77%1"}},
                          {"_", {}, {}, {}},
                          {"45", {}, "Cleared", {}},
                          {{}, "Receipt Cheque", "Pending", {"004512", "O'45"}},
                          {"  ", {}, {}, {"77%1", "004512", "O'45"}}};
    for (const Case& c : cases) {
        f.chequeNo = c.no;
        f.vchType = c.type;
        f.status = c.status;
        EXPECT_EQ(numbers(f), c.expected) << c.no.toStdString() << "/" << c.status.toStdString();
    }
}

// The statement of every customer reads all but its first few in one pass in name order: each
// customer's block there is the block of its own statement, whatever the order of ids, the case
// of names, several bills a day or payments that settle some of them.
TEST_P(PartyStatementsTest, OutstandingOfAllCustomersShowsEachAsItsOwnStatementDoes)
{
    constexpr int kMany = 70;  // more than are read ahead by their ids
    QStringList owing;
    {
        sd::Transaction tx(db());
        for (int i = 1; i <= kMany; ++i) {
            const qint64 id = 3000 + i;
            // Names against the order of ids, half in lower case: listed without regard to case.
            const QString name = (i % 2 ? QStringLiteral("east %1") : QStringLiteral("EAST %1")).arg(200 - 2 * i);
            party(id, name, "CUSTOMER", "EAST", "");
            double balance = 0;
            for (int k = 0; k <= i % 4; ++k) {
                // Two bills of a day now and then, numbered against their order of entry.
                const QDate day(2026, 5, 1 + (i + k / 2) % 20);
                const double amount = 10 * (k + 1) + i;
                post("Sales", day, id, 1, QStringLiteral("E-%1-%2").arg(i).arg(9 - k), amount);
                balance += amount;
            }
            if (i % 3 == 0) {
                post("Receipt", QDate(2026, 6, 2), 3, id, QStringLiteral("ER-%1").arg(i), 15);
                balance -= 15;
            }
            if (i % 5 == 0) {
                post("Receipt", QDate(2026, 6, 9), 3, id, QStringLiteral("ES-%1").arg(i), 12);
                balance -= 12;
            }
            // A sale after the date owes nothing on it.
            if (i % 7 == 0)
                post("Sales", kAsOn.addDays(3), id, 1, QStringLiteral("EL-%1").arg(i), 99);
            if (std::round(balance * 100) != 0)
                owing << name;
        }
        tx.commit();
    }
    std::sort(owing.begin(), owing.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    const reports::ReportTable all = compute(request(kOutstandingBills, kAsOn, kAsOn, {{kOptArea, "EAST"}}));
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    const int kept = db().scalar("SELECT COUNT(*) FROM tblOutStandingForReport").toInt();
    const auto cells = [](const reports::ReportTable& t, int r) {
        QStringList out{t.row(r).rowData.toString()};
        for (int c = 0; c < t.columnCount(); ++c)
            out << t.text(r, c);
        return out.join(u'|');
    };
    QStringList listed;
    int keptAlone = 0;
    for (int x = 1; x < all.rowCount(); ++x) {
        if (!all.text(x, 0).contains(QLatin1String(" [")))
            continue;
        listed << all.text(x, 0).section(QStringLiteral(" ["), 0, 0);
        SCOPED_TRACE(listed.back().toStdString());
        const reports::ReportTable alone = compute(request(kOutstandingBills, kAsOn, kAsOn, {{kOptLedger, all.row(x).rowData}}));
        keptAlone += db().scalar("SELECT COUNT(*) FROM tblOutStandingForReport").toInt();
        // Its own statement: the blank row, the block, the grand total.
        ASSERT_GE(alone.rowCount(), 6);
        for (int r = 2; r < alone.rowCount() - 1; ++r)
            ASSERT_EQ(cells(all, x + r - 2), cells(alone, r)) << "row " << r;
    }
    EXPECT_EQ(listed, owing);
    EXPECT_EQ(kept, keptAlone);
}

// Customers whose names come in another order by their letters' case and by their bytes ("_"
// falls between the capitals and the small letters) are listed without regard to case, and every
// one of them shows its own bills in the statement of all customers, also past the first ones
// read, where the bills come in one read in the order of the names.
TEST_P(PartyStatementsTest, OutstandingOfAllCustomersShowsEachWithItsOwnBillsWhateverTheCaseOfItsName)
{
    struct Named {
        qint64 id;
        const char* name;
        double bill;
    };
    // Ids against the order of the names.
    const Named named[] = {{5209, "PAIRA", 9}, {5203, "Paira2", 3}, {5207, "pair_1", 7}, {5201, "PAIR_2", 1}, {5205, "pAIR", 5}};
    {
        sd::Transaction tx(db());
        // Customers whose names come first fill the first run read by their ids.
        for (int i = 1; i <= 55; ++i) {
            party(5000 + i, QStringLiteral("FIRST %1").arg(i, 2, 10, QLatin1Char('0')), "CUSTOMER", "PAIRS", "");
            post("Sales", QDate(2026, 5, 2), 5000 + i, 1, QStringLiteral("F-%1").arg(i), 10);
        }
        for (const Named& n : named) {
            party(n.id, QLatin1String(n.name), "CUSTOMER", "PAIRS", "");
            post("Sales", QDate(2026, 5, 4), n.id, 1, QStringLiteral("PB-%1").arg(n.id), n.bill);
        }
        tx.commit();
    }
    const reports::ReportTable all = compute(request(kOutstandingBills, kAsOn, kAsOn, {{kOptArea, "PAIRS"}}));
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // Each heading with the number of the one bill under it and its Total.
    QStringList shown;
    for (int x = 1; x + 3 < all.rowCount(); ++x)
        if (all.row(x).rowData.toLongLong() > 5200 && all.text(x, 0).contains(QLatin1String(" [")))
            shown << QStringLiteral("%1|%2|%3").arg(all.text(x, 0), all.text(x + 2, 3), all.text(x + 3, 8));
    EXPECT_EQ(shown, QStringList({"pAIR [pAIR]|PB-5205|5.00", "pair_1 [pair_1]|PB-5207|7.00", "PAIR_2 [PAIR_2]|PB-5201|1.00",
                                  "PAIRA [PAIRA]|PB-5209|9.00", "Paira2 [Paira2]|PB-5203|3.00"}));
}

// What the payments leave over, whether they cover every bill, stop exactly at one, or reach one
// only as a sum of parts of a cent: the same in the statement of one customer and in that of all,
// where these customers come after the first ones read.
TEST_P(PartyStatementsTest, OutstandingBillsShowWhatThePaymentsLeaveOver)
{
    struct Case {
        const char* name;
        std::vector<double> bills, payments;
        QStringList rows;  // amount|paid|balance of each open bill, then of the Total row
    };
    const Case cases[] = {
        {"TURN ALL PAID", {100, 50}, {180}, {"0.00|30.00|-30.00"}},
        {"TURN EXACT", {100, 200, 300}, {60, 40}, {"200.00|0.00|200.00", "300.00||500.00", "500.00|0.00|500.00"}},
        {"TURN PART", {100, 200}, {250}, {"200.00|150.00|50.00", "200.00|150.00|50.00"}},
        {"TURN CENTS", {0.1, 0.2, 5}, {0.3}, {"5.00|0.00|5.00", "5.00|0.00|5.00"}},
        {"TURN NONE", {70, 30}, {}, {"70.00|0.00|70.00", "30.00||100.00", "100.00|0.00|100.00"}},
    };
    {
        sd::Transaction tx(db());
        // Customers whose names come first fill the first run read by their ids.
        for (int i = 1; i <= 55; ++i) {
            party(4000 + i, QStringLiteral("AHEAD %1").arg(i, 2, 10, QLatin1Char('0')), "CUSTOMER", "TURN", "");
            post("Sales", QDate(2026, 5, 2), 4000 + i, 1, QStringLiteral("H-%1").arg(i), 10);
        }
        qint64 id = 4100;
        for (const Case& c : cases) {
            party(++id, c.name, "CUSTOMER", "TURN", "");
            int day = 0;
            for (const double amount : c.bills)
                post("Sales", QDate(2026, 5, 3 + day++), id, 1, QStringLiteral("T-%1-%2").arg(id).arg(day), amount);
            for (const double amount : c.payments)
                post("Receipt", QDate(2026, 6, 3 + day++), 3, id, QStringLiteral("TR-%1-%2").arg(id).arg(day), amount);
        }
        tx.commit();
    }
    const auto block = [&](const reports::ReportTable& t, const char* name) {
        QStringList rows;
        const int at = rowOf(t, 0, QStringLiteral("%1 [%1]").arg(QLatin1String(name)));
        if (at < 0)
            return rows;
        for (int r = at + 2; r < t.rowCount(); ++r) {
            rows << row(t, r, 6, 8).join(u'|');
            if (t.text(r, 0) == QLatin1String("Total"))
                break;
        }
        return rows;
    };
    const reports::ReportTable all = compute(request(kOutstandingBills, kAsOn, kAsOn, {{kOptArea, "TURN"}}));
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    qint64 id = 4100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(block(all, c.name), c.rows) << "among all";
        EXPECT_EQ(block(compute(request(kOutstandingBills, kAsOn, kAsOn, {{kOptLedger, ++id}})), c.name), c.rows) << "alone";
    }
}

SD_DB_TEST_SUITE(PartyStatementsTest);
