// The end of a period on the golden books (stock, bills, job cards) carried into a new company,
// and the run's refusals and failures, each of which leaves no new company behind.
#include "../reports/Golden.h"

#include "books/Accounts.h"
#include "books/engine/AccountsVoucher.h"
#include "books/engine/BillWise.h"
#include "books/engine/BooksCheck.h"
#include "companydb/Attach.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "period/engine/CarryOver.h"
#include "period/engine/EndOfPeriod.h"
#include "period/engine/MasterCopy.h"
#include "period/engine/SplitProof.h"
#include "period/engine/SplitStaging.h"
#include "reports/accounts/FinalAccounts.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"
#include "stock/engine/BatchChanger.h"
#include "support/CompanyAdmin.h"
#include "support/GoldenBooks.h"

#include <QDir>
#include <QMap>
#include <QTest>
#include <algorithm>
#include <csignal>

namespace {

using namespace sdtest::golden;
namespace fa = reports::accounts;

const QDate kSplit{2027, 4, 1};
const QDate kLastDay{2027, 3, 31};
constexpr qint64 kLamp = 704, kFan = 705;
const QString kNewCode = QStringLiteral("SHOP27");

class EndOfPeriodTest : public sdtest::CompanyAdminTest {
protected:
    void SetUp() override
    {
        sdtest::CompanyAdminTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        sd::setCompanyConnection(open(QStringLiteral("TESTCO")));
        AppState.gdtAppDate = kSplit;
    }
    void TearDown() override
    {
        period::setSplitStepHook(nullptr);
        sd::setCompanyConnection(nullptr);
        sdtest::CompanyAdminTest::TearDown();
    }
    sd::Db& old() { return sd::gcnCompany(); }

    // The golden books with two fans sold on credit to ANITHA for 1,180.00 of which 590.00 was
    // received against the bill, lamps taken into stock in three batches (batch codes on from
    // there), the third moved by the batch changer into a fourth, and two job cards, one closed.
    void buildBooks()
    {
        Build(old());
        SaveItem(old(), kFan, QStringLiteral("FAN"), QStringLiteral("TABLE FAN"), 400, 500, 18);
        SavePurchase(old(), QDate(2026, 10, 1), QDate(2026, 10, 1), QStringLiteral("MT-201"), kMega, 0,
                     {{kFan, QStringLiteral("FAN"), QStringLiteral("2"), QStringLiteral("400")}});
        bill = SaveCreditSale(old(), QDate(2026, 10, 5), kAnitha, {{QStringLiteral("FAN"), QStringLiteral("2")}});
        SaveItem(old(), kLamp, QStringLiteral("LAMP"), QStringLiteral("TABLE LAMP"), 300, 500, 18);
        AppState.gblnBatchCode = true;
        lampLots();
        changeBatch("L3", "L4");
        settle(old(), QDate(2026, 10, 20), 590);
        old().exec("INSERT INTO tblServiceOutSourcing (VchID, VchNo, Party, LedgerID, VchDate, Product, ServiceStatus) "
                   "VALUES (1, '1', 'RAVI', ?, ?, 'MIXER', 'Pending'), (2, '2', 'RAVI', ?, ?, 'FAN', 'Service Closed')",
                   {kRavi, QDate(2027, 2, 10), kRavi, QDate(2027, 2, 12)});
        // RAVI's points: 12 earned, 2 redeemed.
        old().exec("INSERT INTO tblCCardLedger (CustomerCardID, InvID, DrPoint, CrPoint, CustomerID, InvDate, VchType) "
                   "VALUES (1, 1, 12, 0, ?, ?, 'Sales'), (1, 2, 0, 2, ?, ?, 'Sales')",
                   {kRavi, QDate(2026, 4, 8), kRavi, QDate(2026, 6, 10)});
    }

    // Three lots of lamps taken into stock, each a batch of its own rate.
    void lampLots() { adjustLamps(QDate(2026, 7, 1), {{"L1", "4", "", "300"}, {"L2", "3", "", "320"}, {"L3", "2", "", "340"}}); }

    // A stock adjustment of lamps, a line a batch: taken in (at the rate) or out.
    struct LampLine {
        const char* batch;
        const char* in;
        const char* out;
        const char* rate;
    };
    void adjustLamps(const QDate& day, const QVector<LampLine>& lines)
    {
        using namespace stock;
        StockJournalVoucher v(ModeStockAdjustment);
        VchTypeClass vch;
        vch.VchTypeID = kindOf(ModeStockAdjustment)->vchTypeID;
        mdlStock::FillVchTypeClass(old(), vch.VchTypeID, vch);
        StockJournalLoad(old(), v, vch).newVoucher();
        v.VchDate = day;
        for (const LampLine& line : lines) {
            voucher::ItemGrid& g = v.msg;
            const int r = g.rows() - 1;
            g.setRowData(r, kLamp);
            g.setText(r, v.colItemCode(), "LAMP");
            g.setText(r, colItemName, "TABLE LAMP");
            g.setText(r, colQtyIn, line.in);
            g.setText(r, colQtyOut, line.out);
            g.setText(r, colPRate, line.rate);
            g.setText(r, colSRate, "500");
            g.setText(r, colMRP, "600");
            g.setText(r, colRateInclusive, "NO");
            g.setText(r, colTaxPer, "0");
            g.setText(r, v.colBatch(), line.batch);
            g.addRow();
        }
        ASSERT_EQ(StockJournalSave(old(), v, vch).cmdSave(), voucher::SaveResult::Saved) << msgs->last().toStdString();
    }

    // The batch changer moves a batch's stock into a batch of a new code.
    void changeBatch(const QString& from, const QString& to)
    {
        VchTypeClass vch;
        mdlStock::FillVchTypeClass(old(), VchKind::BarCodeChanger, vch);
        stock::BatchChange c;
        stock::NewBatchChange(old(), c);
        c.VchDate = QDate(2026, 8, 1);
        c.BatchText = from;
        const auto b = stock::FindBatch(old(), from);
        ASSERT_TRUE(b);
        c.takeBatch(*b);
        c.NewBatchCode = to;
        ASSERT_EQ(stock::BatchChangeSave(old(), c, vch).cmdSave(), voucher::SaveResult::Saved) << msgs->last().toStdString();
    }

    // A cash receipt from ANITHA settled against the lamp's bill.
    void settle(sd::Db& db, const QDate& day, double amount)
    {
        SaveAccountsVoucher(db, QStringLiteral("Receipt"), day, 3, books::kDr, {{kAnitha, QString::number(amount)}});
        const auto receipt = db.first("SELECT VchID, VchNo, VchTypeID FROM tblNotes ORDER BY VchID DESC LIMIT 1");
        ASSERT_TRUE(receipt);
        QVector<books::PendingBill> bills = books::BillWise::fillPendingBills(db, kAnitha, QString());
        for (books::PendingBill& b : bills)
            if (b.InvNo == bill.second)
                b.Allocated = QString::number(amount);
        ASSERT_EQ(books::BillWise::SaveupdateTrans(db, {receipt->text("VchNo"), receipt->id("VchID"), receipt->integer("VchTypeID"),
                                                        day, amount},
                                                   bills),
                  books::BillWise::Result::Saved)
            << msgs->last().toStdString();
    }
    double pendingOnLampBill(sd::Db& db)
    {
        for (const books::PendingBill& b : books::BillWise::fillPendingBills(db, kAnitha, QString()))
            if (b.InvNo == bill.second)
                return b.Pending;
        return 0;
    }

    period::SplitRequest request(const QString& code = kNewCode) const { return {kSplit, code, QStringLiteral("Shop 2027"), kCapital}; }
    period::SplitOutcome split(const period::SplitProgress& progress = {})
    {
        return period::SplitDB(server, *catalogue, old(), request(), progress);
    }
    // What the old company holds, as counts of what a user sees of it.
    QString oldRows()
    {
        QStringList out;
        for (const char* table : {"tblVoucher", "tblLedgerDayTotal", "tblSales", "tblPurchase", "tblStock", "tblStockHistory",
                                  "tblItemMonthTotal", "tblStockJournal", "tblAgeingSettlement", "tblNotes", "tblLedger",
                                  "tblItemMaster", "tblServiceOutSourcing", "tblCCardLedger", "tblBatchManagement"})
            out << QStringLiteral("%1 %2").arg(QLatin1String(table)).arg(old().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt());
        return out.join(u'\n');
    }
    void expectNoNewCompany()
    {
        EXPECT_EQ(listed(), QStringList{QStringLiteral("TESTCO")});
        EXPECT_FALSE(sd::Db::exists(server.company(kNewCode)));
    }
    // What Attach would offer: PostgreSQL's unlisted company schemas, SQLite's data files of the
    // data folder that no listed company has.
    QStringList attachable()
    {
        if (isPostgres())
            return companydb::UnlistedCompanies(*catalogue);
        QStringList files = QDir(server.sqliteFolder()).entryList({QStringLiteral("*.db")}, QDir::Files);
        files.removeAll(QFileInfo(server.catalogue().sqliteFile).fileName());
        for (const QString& code : listed())
            files.removeAll(code + QStringLiteral(".db"));
        return files;
    }
    // The split run in a process of its own that is killed outright (as kill -9) at `step`.
    void splitKilledAt(period::SplitStep step, const QString& code = kNewCode)
    {
        EXPECT_EXIT(
            {
                period::setSplitStepHook([step](period::SplitStep s, sd::Db&) {
                    if (s == step)
                        std::raise(SIGKILL);
                });
                // Connections of its own: the test's stay as they are.
                auto ownCatalogue = companydb::OpenCatalogue(server, false);
                auto ownOld = open(QStringLiteral("TESTCO"));
                period::SplitDB(server, *ownCatalogue, *ownOld, request(code));
            },
            ::testing::KilledBySignal(SIGKILL), "");
        if (isPostgres()) {
            // The server notices the killed program's sessions a moment later.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return !catalogue->scalar("SELECT 1 FROM pg_stat_activity WHERE application_name LIKE 'storedesk:sdsplit%'")
                                .isValid();
                },
                10000));
        }
    }

    // A company of the new period with the old one's masters, as the split makes it.
    std::unique_ptr<sd::Db> newCompany(const QString& code)
    {
        std::unique_ptr<sd::Db> db = sd::Db::create(server.company(code));
        companydb::InitialiseCompany(*db, {code, code, QString(), kSplit});
        const period::SourceCompany source(*db, old().config());
        for (const QString& table : period::MasterTables())
            period::CopyTable(*db, source, table, {}, {},
                              table == "tblStock" ? QHash<QString, QString>{{"Qty", "0"}} : QHash<QString, QString>{});
        return db;
    }
    // The batches as a clerk keys an opening stock and saves it through the stock journal's own
    // save, a voucher of at most `per` lines at a time, its amount taken out afterwards as the
    // split's vouchers have none.
    void keyOpeningStock(sd::Db& db, const QVector<period::BatchClosing>& batches, int per)
    {
        using namespace stock;
        VchTypeClass vch;
        vch.VchTypeID = kindOf(ModeOpeningStock)->vchTypeID;
        mdlStock::FillVchTypeClass(db, vch.VchTypeID, vch);
        for (int first = 0; first < batches.size(); first += per) {
            StockJournalVoucher v(ModeOpeningStock);
            period::KeyOpeningStock(v, db, vch, batches, first, std::min<int>(batches.size(), first + per), kSplit);
            ASSERT_EQ(StockJournalSave(db, v, vch).cmdSave(), voucher::SaveResult::Saved) << msgs->last().toStdString();
        }
        db.exec("UPDATE tblStockJournal SET Amount = 0 WHERE VchType = 'OpeningStock'");
    }
    // A table's rows as text in the given order, but for the columns a clock or the server fills.
    QStringList rowsOf(sd::Db& db, const QString& table, const QString& order, const QString& where = "1 = 1")
    {
        QStringList columns;
        for (const QString& c : period::TableColumns(db, table))
            if (!c.contains("guid", Qt::CaseInsensitive) && c.compare("DateOf", Qt::CaseInsensitive) != 0 &&
                c.compare("TimeOF", Qt::CaseInsensitive) != 0)
                columns << c;
        QStringList out;
        for (const sd::Row& r : db.rows(QString("SELECT %1 FROM %2 WHERE %3 ORDER BY %4").arg(columns.join(", "), table, where, order))) {
            QStringList cells;
            for (int i = 0; i < columns.size(); ++i)
                cells << columns[i] + "=" + r.value(i).toString();
            out << cells.join('|');
        }
        return out;
    }

    std::pair<qint64, QString> bill;
};
SD_DB_TEST_SUITE(EndOfPeriodTest);

TEST_P(EndOfPeriodTest, TheNewCompanyOpensWithTheOldClosingAndTheOldOneStaysAsItWas)
{
    buildBooks();
    ASSERT_EQ(period::DefaultCapitalLedger(old()), kCapital);
    const QString rowsBefore = oldRows();
    const QString oldTrial = fa::TrialBalance(old(), AppState.gdtFYStart, kLastDay, true).table.toText();
    const double profit = fa::PandLAccount(old(), AppState.gdtFYStart, kLastDay, false, false).result;
    const fa::Statement oldSheet = fa::BalanceSheet(old(), AppState.gdtFYStart, kLastDay, false);
    EXPECT_TRUE(reportstest::MatchesGolden(QStringLiteral("EndOfPeriodOldSheet"), oldSheet.table.toText()));
    QHash<qint64, double> closing;
    for (const sd::Row& r : old().rows("SELECT LID FROM tblLedger WHERE LID <> 0"))
        closing.insert(r.id("LID"), mdlAccounts::LedgerBalance(old(), r.id("LID"), kLastDay));

    QVector<period::SplitStep> steps;
    const QDate yearStart = AppState.gdtFYStart;
    const period::SplitOutcome out = split([&](period::SplitStep s, qint64, qint64) {
        if (steps.isEmpty() || steps.last() != s)
            steps << s;
        // The other windows, which work while the progress is shown, see the login's year.
        EXPECT_EQ(AppState.gdtFYStart, yearStart);
        return true;
    });
    ASSERT_TRUE(out.made) << out.message.toStdString();
    EXPECT_EQ(AppState.gdtFYStart, yearStart);
    EXPECT_TRUE(out.message.contains(kNewCode)) << out.message.toStdString();
    EXPECT_TRUE(QFile::exists(out.backup));
    EXPECT_EQ(steps.first(), period::SplitStep::Backup);
    EXPECT_EQ(steps.last(), period::SplitStep::Done);
    EXPECT_EQ(listed(), (QStringList{kNewCode, QStringLiteral("TESTCO")}));

    // The old company: its books and rows as they were, the run in its log.
    EXPECT_EQ(oldRows(), rowsBefore);
    EXPECT_EQ(fa::TrialBalance(old(), AppState.gdtFYStart, kLastDay, true).table.toText(), oldTrial);
    EXPECT_EQ(old().scalar("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'FrmEndofPeriod'").toInt(), 1);

    const period::SheetFigures was = period::ReadSheet(old(), AppState.gdtFYStart, kLastDay);
    const std::unique_ptr<sd::Db> created = companydb::OpenCompany(server, kNewCode);
    const QDate oldStart = AppState.gdtFYStart, oldEnd = AppState.gdtFYEnd;
    AppState.gdtFYStart = kSplit;
    AppState.gdtFYEnd = kSplit.addYears(1).addDays(-1);
    EXPECT_EQ(created->scalar("SELECT FYStartDate FROM tblCompanyMaster").toDate(), kSplit);
    // Each balance-sheet ledger opens at its old closing, capital with the year's profit; no
    // income or expense ledger holds anything.
    const QHash<qint64, bool> income = period::LedgersOfIncome(*created);
    for (auto it = closing.begin(); it != closing.end(); ++it) {
        SCOPED_TRACE(mdlAccounts::GetLedgerName(*created, it.key()).toStdString());
        const double expected = income.value(it.key()) ? 0 : it.key() == kCapital ? it.value() - profit : it.value();
        EXPECT_NEAR(mdlAccounts::LedgerBalance(*created, it.key(), kSplit), expected, 0.005);
    }
    EXPECT_NE(profit, 0);
    const reports::ReportTable trial = fa::TrialBalance(*created, kSplit, kSplit, true).table;
    QList<qint64> shown;
    for (int r = 1; r < trial.rowCount(); ++r)
        if (trial.text(r, 4) == "LEDGER")
            shown << trial.text(r, 3).toLongLong();
    EXPECT_TRUE(shown.contains(kCapital) && shown.contains(kStateBank)) << trial.toText().toStdString();
    for (const qint64 lid : shown)
        EXPECT_FALSE(income.value(lid)) << lid;

    // The balance sheet agrees with the old one's totals and closing stock.
    const fa::Statement newSheet = fa::BalanceSheet(*created, kSplit, kSplit, false);
    EXPECT_TRUE(reportstest::MatchesGolden(QStringLiteral("EndOfPeriodNewSheet"), newSheet.table.toText()));
    const period::SheetFigures now = period::NewSheet(*created, kSplit);
    EXPECT_GT(was.closingStock, 0);
    EXPECT_NEAR(now.closingStock, was.closingStock, 0.005);
    EXPECT_NEAR(now.liabilities, was.liabilities, 0.005);
    EXPECT_NEAR(now.assets, was.assets, 0.005);

    // Stock per batch as it closed, on opening-stock vouchers of the first day.
    const QString stockSql = "SELECT ItemID, BatchUnique, SUM(QtyIN - QtyOut) AS Qty FROM tblStockHistory "
                             "GROUP BY ItemID, BatchUnique HAVING SUM(QtyIN - QtyOut) <> 0 ORDER BY ItemID, BatchUnique";
    QStringList oldStock, newStock;
    for (const sd::Row& r : old().rows(stockSql))
        oldStock << QStringLiteral("%1 %2 %3").arg(r.id("ItemID")).arg(r.text("BatchUnique")).arg(r.num("Qty"));
    for (const sd::Row& r : created->rows(stockSql))
        newStock << QStringLiteral("%1 %2 %3").arg(r.id("ItemID")).arg(r.text("BatchUnique")).arg(r.num("Qty"));
    EXPECT_EQ(newStock, oldStock);
    // Every batch's quantity as the old company holds it on the split date.
    auto batchQty = [](sd::Db& db) {
        QStringList out;
        for (const sd::Row& r : db.rows("SELECT ItemID, BatchUnique, Qty FROM tblStock ORDER BY ItemID, BatchUnique"))
            out << QStringLiteral("%1 %2 %3").arg(r.id("ItemID")).arg(r.text("BatchUnique")).arg(r.num("Qty"));
        return out;
    };
    EXPECT_EQ(batchQty(*created), batchQty(old()));
    EXPECT_EQ(created->scalar("SELECT COUNT(*) FROM tblStockJournal WHERE VchType <> 'OpeningStock' OR VchDate <> ? OR "
                              "LedgerID <> 100 OR Amount <> 0 OR MOP <> 'Cash' OR TaxType <> '<None>'",
                              {kSplit})
                  .toInt(),
              0);
    EXPECT_GE(created->scalar("SELECT COUNT(*) FROM tblStockJournal").toInt(), 1);
    // Every batch, the one the changer emptied too, and no change of the old period.
    EXPECT_EQ(old().scalar("SELECT COUNT(*) FROM tblStock WHERE ItemID = ?", {kLamp}).toInt(), 4);
    EXPECT_EQ(created->scalar("SELECT COUNT(*) FROM tblStock WHERE ItemID = ?", {kLamp}).toInt(), 4);
    EXPECT_EQ(old().scalar("SELECT COUNT(*) FROM tblBatchManagement").toInt(), 1);
    EXPECT_EQ(created->scalar("SELECT COUNT(*) FROM tblBatchManagement").toInt(), 0);

    // The lamp's bill is open for what was not received, and a receipt of the new year settles it.
    EXPECT_NEAR(pendingOnLampBill(*created), 590, 0.005);
    settle(*created, QDate(2027, 4, 2), 590);
    EXPECT_NEAR(pendingOnLampBill(*created), 0, 0.005);

    // RAVI's points carried as an opening, as the ledger window keeps one.
    const auto points = created->first("SELECT DrPoint, InvID, VchType FROM tblCCardLedger WHERE CustomerID = ?", {kRavi});
    ASSERT_TRUE(points);
    EXPECT_DOUBLE_EQ(points->num("DrPoint"), 10);
    EXPECT_EQ(points->id("InvID"), kRavi);
    EXPECT_EQ(points->text("VchType"), "Opening");
    EXPECT_DOUBLE_EQ(created->scalar("SELECT openingpoint FROM tblLedger WHERE LID = ?", {kRavi}).toDouble(), 10);

    // The open job card came over; the closed one stayed behind.
    EXPECT_EQ(created->scalar("SELECT COUNT(*) FROM tblServiceOutSourcing").toInt(), 1);
    EXPECT_EQ(created->scalar("SELECT Product FROM tblServiceOutSourcing").toString(), "MIXER");
    EXPECT_EQ(created->scalar("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'FrmEndofPeriod'").toInt(), 1);
    const books::BooksCheck check = books::CheckBooks(*created);
    EXPECT_TRUE(check.clean()) << check.report().toStdString();
    AppState.gdtFYStart = oldStart;
    AppState.gdtFYEnd = oldEnd;
}

TEST_P(EndOfPeriodTest, TheNewCompanyOpensWithEveryBatchsQuantityOfTheOldOneOnTheSplitDate)
{
    buildBooks();
    // Beside the batches that hold stock: one taken out below nothing, one in and out again.
    adjustLamps(QDate(2026, 11, 2), {{"L1", "", "1", "300"}, {"L2", "", "5", "320"}, {"L5", "6", "", "360"}});
    adjustLamps(QDate(2027, 3, 31), {{"L5", "", "6", "360"}});
    // Every batch's quantity from the old company's movements before the split date.
    auto quantities = [](sd::Db& db, const QString& where, const sd::Params& p) {
        QMap<QString, double> out;
        for (const sd::Row& r : db.rows("SELECT ItemID, BatchUnique, SUM(COALESCE(QtyIN, 0) - COALESCE(QtyOut, 0)) AS Qty FROM "
                                        "tblStockHistory WHERE " + where + " GROUP BY ItemID, BatchUnique", p))
            out.insert(QStringLiteral("%1 %2").arg(r.id("ItemID")).arg(r.text("BatchUnique")), r.num("Qty"));
        return out;
    };
    const QMap<QString, double> before = quantities(old(), "VchDate < ?", {kSplit});
    ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](double q) { return q < 0; }));
    ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](double q) { return q == 0; }));

    const period::SplitOutcome out = split();
    ASSERT_TRUE(out.made) << out.message.toStdString();
    const std::unique_ptr<sd::Db> created = companydb::OpenCompany(server, kNewCode);
    const QMap<QString, double> opening = quantities(*created, "1 = 1", {});
    QMap<QString, double> onHand;
    for (const sd::Row& r : created->rows("SELECT ItemID, BatchUnique, Qty FROM tblStock"))
        onHand.insert(QStringLiteral("%1 %2").arg(r.id("ItemID")).arg(r.text("BatchUnique")), r.num("Qty"));
    for (auto it = before.begin(); it != before.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_NEAR(opening.value(it.key()), it.value(), 1e-9);
        ASSERT_TRUE(onHand.contains(it.key()));
        EXPECT_NEAR(onHand.value(it.key()), it.value(), 1e-9);
    }
    // Nothing but those batches moves in the new company.
    for (auto it = opening.begin(); it != opening.end(); ++it)
        EXPECT_TRUE(before.contains(it.key())) << it.key().toStdString();
}

TEST_P(EndOfPeriodTest, TheOpeningStockIsWrittenRowForRowAsTheStockJournalSavesItsVouchers)
{
    buildBooks();
    QVector<period::BatchClosing> closing = period::ClosingStockByBatch(old(), kLastDay);
    ASSERT_GE(closing.size(), 4);
    // A batch sold below nothing goes out of stock on a line of its own kind.
    closing[1].qty = -3;
    closing[1].value = -960;
    const QDate oldStart = AppState.gdtFYStart, oldEnd = AppState.gdtFYEnd;
    AppState.gdtFYStart = kSplit;
    AppState.gdtFYEnd = kSplit.addYears(1).addDays(-1);
    // Two lines a voucher, two vouchers a copy: several of each.
    const std::unique_ptr<sd::Db> bulk = newCompany("BULK");
    QVector<qint64> told;
    ASSERT_TRUE(period::WriteOpeningStock(*bulk, closing, kSplit, [&](qint64 done, qint64) {
        told << done;
        return true;
    }, 2, 2));
    EXPECT_EQ(told, (QVector<qint64>{0, 4, qint64(closing.size())}));
    const std::unique_ptr<sd::Db> keyed = newCompany("KEYED");
    keyOpeningStock(*keyed, closing, 2);
    AppState.gdtFYStart = oldStart;
    AppState.gdtFYEnd = oldEnd;
    const struct {
        const char* table;
        const char* order;
        const char* where;
    } tables[] = {
        {"tblStockJournal", "VchID", "1 = 1"},
        {"tblStockJournalDetail", "VchID, SlNo", "1 = 1"},
        {"tblStockHistory", "StockHisId", "1 = 1"},
        {"tblItemRates", "AutoID", "1 = 1"},
        {"tblStock", "StockID", "1 = 1"},
        {"tblUserLog", "ID", "1 = 1"},
        {"tblAppSettings", "KeyName", "KeyName = 'DATACHANGED'"},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        const QStringList written = rowsOf(*bulk, t.table, t.order, t.where);
        EXPECT_EQ(written, rowsOf(*keyed, t.table, t.order, t.where));
        EXPECT_FALSE(written.isEmpty());
    }
    // The month totals alike, whichever session's slot holds them.
    auto totals = [](sd::Db& db) {
        QStringList out;
        for (const sd::Row& r : db.rows("SELECT ItemID, MonthStart, SUM(QtyIn) AS QtyIn, SUM(QtyOut) AS QtyOut FROM "
                                        "tblItemMonthTotal GROUP BY ItemID, MonthStart ORDER BY ItemID, MonthStart"))
            out << QStringLiteral("%1 %2 %3 %4").arg(r.id("ItemID")).arg(r.date("MonthStart").toString()).arg(r.num("QtyIn")).arg(r.num("QtyOut"));
        return out;
    };
    EXPECT_EQ(totals(*bulk), totals(*keyed));
    EXPECT_FALSE(totals(*bulk).isEmpty());
    EXPECT_EQ(bulk->scalar("SELECT COUNT(*) FROM tblStockJournal").toInt(), (closing.size() + 1) / 2);
    EXPECT_TRUE(books::CheckBooks(*bulk).clean());
}

TEST_P(EndOfPeriodTest, AMismatchAFailureOrCancelLeavesNoNewCompanyAndTheOldOneUntouched)
{
    buildBooks();
    const QString rowsBefore = oldRows();
    struct Case {
        const char* name;
        std::function<void(period::SplitStep, sd::Db&)> hook;
        bool cancelAtStock;
        const char* told;
    } cases[] = {
        {"a ledger that no longer agrees",
         [](period::SplitStep s, sd::Db& db) {
             if (s == period::SplitStep::Ledgers)
                 mdlAccounts::PostAccounts(db, "Journal", kSplit, kStateBank, 3, "1", "1", 100);
         },
         false, "Ledger STATE BANK"},
        {"a failure in the stock step",
         [](period::SplitStep s, sd::Db& db) {
             if (s == period::SplitStep::Ledgers)
                 // The report views read the table; PostgreSQL drops them with it only when told.
                 db.execDdl(db.isPostgres() ? "DROP TABLE tblStockJournalDetail CASCADE" : "DROP TABLE tblStockJournalDetail");
         },
         false, "The opening stock could not be written: "},
        {"a failure after the stock step",
         [](period::SplitStep s, sd::Db&) {
             if (s == period::SplitStep::Stock)
                 throw sd::DbError(sd::DbError::Kind::Other, "The disk is full.");
         },
         false, "The disk is full."},
        {"cancel", {}, true, "cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        period::setSplitStepHook(c.hook);
        const period::SplitOutcome out = split([&](period::SplitStep s, qint64, qint64) {
            return !(c.cancelAtStock && s == period::SplitStep::Stock);
        });
        EXPECT_FALSE(out.made);
        EXPECT_EQ(out.cancelled, c.cancelAtStock);
        EXPECT_TRUE(out.message.contains(QLatin1String(c.told))) << out.message.toStdString();
        expectNoNewCompany();
        EXPECT_EQ(oldRows(), rowsBefore);
    }
    EXPECT_EQ(old().scalar("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'FrmEndofPeriod'").toInt(), 0);
}

TEST_P(EndOfPeriodTest, ASplitKilledLeavesNoCompanyListedOrToAttachAndTheNextStartAndTheSameSplitSettleIt)
{
    buildBooks();
    const QString stockSql = "SELECT ItemID, BatchUnique, SUM(QtyIN - QtyOut) AS Qty FROM tblStockHistory "
                             "GROUP BY ItemID, BatchUnique HAVING SUM(QtyIN - QtyOut) <> 0 ORDER BY ItemID, BatchUnique";
    auto stockOf = [&](sd::Db& db) {
        QStringList out;
        for (const sd::Row& r : db.rows(stockSql))
            out << QStringLiteral("%1 %2 %3").arg(r.id("ItemID")).arg(r.text("BatchUnique")).arg(r.num("Qty"));
        return out;
    };
    const QStringList oldStock = stockOf(old());
    auto start = [&] { companydb::EnsureFirstRun(server); };  // the program's start

    // Killed as the opening stock is written: nothing listed, nothing to attach, and what it left
    // goes at the next start.
    splitKilledAt(period::SplitStep::Stock);
    expectNoNewCompany();
    EXPECT_EQ(attachable(), QStringList());
    EXPECT_EQ(leftovers().size(), 1);
    start();
    EXPECT_EQ(leftovers(), QStringList());
    expectNoNewCompany();

    // Killed again: the same split clears what it left and runs whole.
    splitKilledAt(period::SplitStep::Stock);
    const period::SplitOutcome out = split();
    ASSERT_TRUE(out.made) << out.message.toStdString();
    EXPECT_EQ(listed(), (QStringList{kNewCode, "TESTCO"}));
    EXPECT_EQ(leftovers(), QStringList());
    EXPECT_EQ(attachable(), QStringList());
    EXPECT_EQ(stockOf(*companydb::OpenCompany(server, kNewCode)), oldStock);

    // Killed once the new company has its name, before its row. PostgreSQL gives both in one
    // unit: nothing was named, and the start clears it. A SQLite file renamed into place passed
    // every check: the start lists it.
    const QString other = QStringLiteral("SHOP27B");
    splitKilledAt(period::SplitStep::Listing, other);
    EXPECT_EQ(listed(), (QStringList{kNewCode, "TESTCO"}));
    EXPECT_EQ(attachable(), isPostgres() ? QStringList() : QStringList{other + ".db"});
    start();
    EXPECT_EQ(leftovers(), QStringList());
    EXPECT_EQ(attachable(), QStringList());
    if (isPostgres()) {
        EXPECT_EQ(listed(), (QStringList{kNewCode, "TESTCO"}));
        return;
    }
    EXPECT_EQ(listed(), (QStringList{kNewCode, other, "TESTCO"}));
    const std::unique_ptr<sd::Db> made = companydb::OpenCompany(server, other);
    EXPECT_EQ(stockOf(*made), oldStock);
    EXPECT_TRUE(books::CheckBooks(*made).clean());
}

TEST_P(EndOfPeriodTest, BadInputIsRefusedInPlainWordsAndNothingIsMade)
{
    SaveLedger(old(), kCapital, "PROPRIETOR CAPITAL", "CAPITAL", 24, 1000, "Cr");
    SaveLedger(old(), kRent, "SHOP RENT", "RENT", 9, 0, "Dr");
    struct Case {
        const char* name;
        std::function<void(period::SplitRequest&)> change;
        const char* told;
    } cases[] = {
        {"on the year's first day", [](auto& r) { r.splitDate = QDate(2026, 4, 1); }, "must come after the period's first day"},
        {"after the working date", [](auto&) {}, "after the working date"},
        {"long after the year", [](auto& r) { r.splitDate = QDate(2027, 6, 1); }, "no later than 01-Apr-2027"},
        {"a code taken", [](auto& r) { r.code = "TESTCO"; }, "exists already"},
        {"a code that is no code", [](auto& r) { r.code = "27 SHOP"; }, "may hold only letters"},
        {"no name", [](auto& r) { r.name = " "; }, "name"},
        {"no capital ledger", [](auto& r) { r.capitalLedger = 0; }, "Choose the capital ledger"},
        {"an expense ledger", [](auto& r) { r.capitalLedger = kRent; }, "income or expense ledger"},
    };
    AppState.gdtAppDate = QDate(2027, 6, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState.gdtAppDate = QString(c.name) == "after the working date" ? kLastDay : QDate(2027, 6, 1);
        period::SplitRequest r = request();
        c.change(r);
        const period::SplitOutcome out = period::SplitDB(server, *catalogue, old(), r);
        EXPECT_FALSE(out.made);
        EXPECT_TRUE(out.message.contains(QLatin1String(c.told))) << out.message.toStdString();
        expectNoNewCompany();
    }
    // A voucher of the new period already in the old company would be lost: refused too.
    AppState.gdtFYEnd = kSplit;
    SaveAccountsVoucher(old(), "Payment", kSplit, 3, books::kCr, {{kRent, "10"}});
    AppState.gdtFYEnd = kLastDay;
    AppState.gdtAppDate = kSplit;
    const period::SplitOutcome out = split();
    EXPECT_FALSE(out.made);
    EXPECT_TRUE(out.message.contains("dated on or after 01-Apr-2027")) << out.message.toStdString();
    expectNoNewCompany();
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

}  // namespace
