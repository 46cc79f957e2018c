// The report engine on a year of a busy shop: 1,000,000 journal rows (about three pairs a
// voucher, 1,000 ledgers in 20 groups, half the rows on 10 busy ledgers, a month of 30,000
// vouchers), on SQLite and PostgreSQL: the fill; the final accounts' yardstick (every ledger's
// balance on a day) from the journal rows and from the ledgers' day totals; the busiest ledger's
// statement of 100,000 rows: its first page from the stream, its whole table, its workbook; the
// final accounts (trial balances, balance sheet, profit and loss) warm and cold, against the
// yardstick, with the `ledger` tool's cross-check of the whole journal where it is installed; the
// same statement in the accounts display (its first page on the screen, the view scrolled to the
// end, the window closed); the ledger statements (the busiest ledger's and an ordinary ledger's
// year, the bill-wise ageing of every customer) and the busiest ledger's statement in the display;
// the day books of the busy month; the tax statements over a year's bills (a date-wise tax split
// at 4 rates, the VAT computation, the cash balance); the party statements of 20,000 customers
// (the outstanding statement, the column ageing) and the cheque register of a year
// (SD_BENCH_PART=party runs these alone, SD_BENCH_PART=ageing the bill-wise ageing alone); the
// registers on the same journal: negative balances over all ledgers, the counter sales of a busy
// month and a serial register of 100,000 serial rows (SD_BENCH_PART=registers runs them alone);
// and the process's peak resident memory. SD_BENCH_PART=drill runs the drill-down from the trial
// balance to the group and the busiest ledger alone; SD_BENCH_PART=daybook the day books alone.
// SD_BENCH_PART=statements2 runs, alone, the party-wise tax, the tax split day book, the bill-wise
// outstanding and an item's stock history on a million bills (see statementsTwo).
// SD_BENCH_PART=stock runs, alone, the stock of a large store: 10,000,000 movements of 100,000
// items in 300,000 batches (SD_BENCH_STOCK_MOVEMENTS= fewer for a trial, 100 an item): the
// valuation rates of every item at each costing, and every item's balance on a day from the item
// month totals beside the GROUP BY over the movements.
// SD_BENCH_PART=sales runs, alone, the sales reports over SD_BENCH_SALES bills (1,000,000 by
// default) of 3 lines with their salesmen, users and cash desk tenders: a month's day book, the
// item-wise summary, the items per user, one customer's day book and the cash desk detail, each
// beside the raw read of the same rows. SD_BENCH_ONLY=daybook, items, users, customer or cashdesk
// times that report alone; SD_BENCH_KEEP (a file name, one company per engine beside it) keeps the
// filled company for a later run to time again without the fill.
// SD_BENCH_PART=selectors runs, alone, the opening of the analysis report window over the stock
// movements of SD_BENCH_STOCK_MOVEMENTS (10,000,000 by default): its list of the movements'
// voucher types read by one index seek a type, beside the SELECT DISTINCT over every movement.
// SD_BENCH_PART=supplierstock runs, alone, the analysis window's supplier stock reports, statistics
// and daily sales sheet (see supplierStockReports).
// SD_BENCH_PART=returns runs, alone, the stock movement and return reports of a year (see its head).
// SD_BENCH_PART=purchase runs, alone, the purchase reports over SD_BENCH_PURCHASES bills (200,000
// by default) of 5 lines: a month's day book, day book detail, category summary and tax statement.
// SD_BENCH_PART=orders runs, alone, a year's item-wise sales order list over SD_BENCH_ORDERS orders
// (50,000 by default) of 5 lines and "Service Wise" over SD_BENCH_SERVICES service receipts (20,000
// by default) of 3 lines, each beside the raw read and a plain aggregate of the same rows.
// SD_BENCH_PART=profit runs, alone, the profit reports (see profitReports).
#include "books/Stock.h"
#include "books/StockBalances.h"
#include "books/Accounts.h"
#include "core/AppState.h"
#include "core/reports/ExportGrid.h"
#include "core/db/Connections.h"
#include "core/db/JitOff.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/DrillDown.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/accounts/LedgerRows.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Registers.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/ReportQuery.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/sales/SalesReports.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockValueReports.h"
#include "reports/stock/StockWorkTable.h"
#include "reports/purchase/PurchaseReports.h"
#include "reports/window/ReportFill.h"
#include "reports/window/ReportModel.h"
#include "reports/window/Registration.h"
#include "reports/window/frmReportsDisplay.h"
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/SupplierStock.h"
#include "reports/statements/PartyStatements.h"
#include "reports/analysis/ReturnReports.h"
#include "reports/analysis/StockMovementReports.h"
#include "reports/statements/Statements.h"
#include "support/BenchBills.h"
#include "support/BenchJournal.h"
#include "support/BenchStock.h"
#include "reports/analysis/OrderServiceReports.h"
#include "reports/analysis/SelectorCatalogues.h"
#include "reports/analysis/ListsAndSummaries.h"
#include "reports/analysis/ProfitReports.h"
#include "reports/window/CatalogueSelector.h"
#include "support/LedgerOracle.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <optional>
#include <vector>

namespace {

constexpr qint64 kVouchers = 166333;  // with the openings, 999,998 rows

using sdtest::ms;
using sdtest::timed;

double peakMb() { return sdtest::PeakResidentMb(); }
double residentMb()
{
    malloc_trim(0);
    return sdtest::StatusMb("VmRSS:");
}

// The statement in the accounts display, on gcnCompany: the first page on the screen, the whole
// read, the view scrolled to the end a page at a time, and the memory the rows take and give back.
void showRequestInWindow(const char* name, const reports::ReportRequest& r)
{
    const double before = residentMb();
    // Three windows opened on it in turn, as a user opens the statement; the last one is kept.
    reportwin::frmReportsDisplay* w = nullptr;
    std::vector<double> firsts, wholes;
    bool read = true;
    for (int i = 0; i < 3; ++i) {
        if (w) {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        w = new reportwin::frmReportsDisplay(reportwin::DisplayOptions::Accounts());
        w->resize(1366, 700);
        w->show();
        QCoreApplication::processEvents();
        const auto from = std::chrono::steady_clock::now();
        auto since = [&] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count(); };
        w->ShowReport(r);
        read = QTest::qWaitFor([w] { return w->model()->rowCount() > 0; }, 600000) && read;
        w->msgDetails->viewport()->repaint();
        firsts.push_back(since());
        read = QTest::qWaitFor([w] { return !w->isFilling(); }, 600000) && read;
        wholes.push_back(since());
    }
    std::sort(firsts.begin(), firsts.end());
    std::sort(wholes.begin(), wholes.end());
    const int rows = w->model()->tableRows();
    const int heldAfterFill = w->model()->rowCount();
    const double full = residentMb();
    // Scrolled to the end: each step may add one page to what the view holds, never more.
    QScrollBar* bar = w->msgDetails->verticalScrollBar();
    int steps = 0, most = 0;
    bool onlyPages = true;
    const double scrolled = sdtest::ms([&] {
        while (w->model()->rowCount() < rows && steps < rows) {
            const int had = w->model()->rowCount();
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents();
            most = std::max(most, w->model()->rowCount() - had);
            onlyPages = onlyPages && w->model()->rowCount() - had <= reportwin::ReportModel::kPage;
            ++steps;
        }
    });
    const int heldAtEnd = w->model()->rowCount();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    reportwin::WaitForFills(60000);
    const double after = residentMb();
    std::printf("%s, the accounts display: %s%d rows, first page on the screen median %.0f ms (worst %.0f), whole read "
                "median %.0f ms (worst %.0f), the view held %d rows then; scrolled to the end in %d steps (%.0f ms), at "
                "most %d rows a step%s, %d rows held at the end; resident memory %.0f MB before, %.0f MB with the "
                "report, %.0f MB after closing it\n",
                name, read ? "" : "(not read in time) ", rows, firsts[1], firsts[2], wholes[1], wholes[2], heldAfterFill,
                steps, scrolled, most, onlyPages ? "" : " (more than a page)", heldAtEnd, before, full, after);
}

void showInWindow(const char* name, const reports::ReportQuery& q)
{
    reports::RegisterReport(reports::QueryReport(QStringLiteral("BenchLedger"), [q](const reports::ReportRequest&) { return q; }));
    reports::ReportRequest r;
    r.kind = QStringLiteral("BenchLedger");
    r.title = QStringLiteral("Busiest ledger");
    showRequestInWindow(name, r);
    reports::UnregisterReport(QStringLiteral("BenchLedger"));
}

// The `ledger` tool's balance of every ledger of the journal on yearEnd against the trial
// balance's ledger rows; with busiest, also against the closing of that ledger's statement.
void ledgerToolCheck(const char* name, sd::Db& db, const QDate& fyStart, const QDate& yearEnd, qint64 busiest = 0)
{
    namespace fa = reports::accounts;
    if (!sdtest::LedgerToolInstalled()) {
        std::printf("%s: %s\n", name, sdtest::kLedgerMissing);
        return;
    }
    QTemporaryDir dir;
    const QString journal = dir.filePath(QStringLiteral("bench.ledger"));
    QString error;
    std::optional<QHash<qint64, double>> tool;
    const double oracle = ms([&] {
        sdtest::WriteLedgerJournal(db, journal);
        tool = sdtest::LedgerToolBalances(journal, yearEnd, &error);
    });
    if (!tool) {
        std::printf("%s: the ledger tool failed: %s\n", name, qPrintable(error));
        return;
    }
    const reports::ReportTable t = fa::TrialBalance(db, fyStart, yearEnd, true).table;
    int compared = 0, differ = 0;
    for (int r = 1; r < t.rowCount(); ++r) {
        if (t.text(r, 4) != QLatin1String("LEDGER"))
            continue;
        ++compared;
        const double ours = reports::LeadingNumber(t.text(r, 1).trimmed()) - reports::LeadingNumber(t.text(r, 2).trimmed());
        if (std::fabs(ours - tool->value(t.text(r, 3).toLongLong())) > 0.005)
            ++differ;
    }
    if (busiest > 0) {
        reports::ReportTable statement;
        fa::FillLedger(db, statement, busiest, fyStart, yearEnd, false);
        for (int r = statement.rowCount() - 1; r > 0; --r) {
            if (statement.text(r, 7) != QLatin1String("Balance"))
                continue;
            const QString closing = statement.text(r, 8);
            const double ours = reports::LeadingNumber(closing) * (closing.endsWith(QLatin1String("Dr")) ? 1 : -1);
            std::printf("%s: the statement of ledger %lld closes at %s, the ledger tool says %.2f (%s)\n", name, busiest,
                        qPrintable(closing), tool->value(busiest),
                        std::fabs(ours - tool->value(busiest)) > 0.005 ? "DIFFER" : "agree");
            break;
        }
    }
    std::printf("%s: the ledger tool on the whole journal: %.0f ms; %d trial balance ledger rows compared, %d differ; "
                "peak resident memory so far %.0f MB (the tool's own not counted)\n",
                name, oracle, compared, differ, peakMb());
}

// The final accounts on the whole journal: each statement's median and worst of five warm runs and
// its ratio to the yardstick (every ledger's balance from the journal rows), a trial balance first
// thing on a new connection (as after a login), then the `ledger` tool's balance of every ledger
// of the journal against the trial balance's ledger rows.
void finalAccounts(const char* name, sdtest::ScratchDb& scratch, double yardstick)
{
    namespace fa = reports::accounts;
    sd::Db& db = scratch.db();
    const QDate fyStart = AppState.gdtFYStart, yearEnd = fyStart.addYears(1).addDays(-1);
    const QDate may(fyStart.year(), 5, 1), mayEnd(fyStart.year(), 5, 31);
    const double cold = ms([&] {
        const std::unique_ptr<sd::Db> login = scratch.openAnother();
        fa::TrialBalance(*login, fyStart, yearEnd, false);
    });
    const struct {
        const char* what;
        std::function<void()> run;
    } statements[] = {
        {"trial balance (cumulative)", [&] { fa::TrialBalance(db, fyStart, yearEnd, true); }},
        {"trial balance (May)", [&] { fa::TrialBalance(db, may, mayEnd, true); }},
        {"trial balance with openings (May)", [&] { fa::TrialBalanceOpening(db, may, mayEnd, true); }},
        {"balance sheet", [&] { fa::BalanceSheet(db, fyStart, yearEnd, true); }},
        {"profit and loss", [&] { fa::PandLAccount(db, fyStart, yearEnd, true, false); }},
    };
    QStringList figures;
    for (const auto& s : statements) {
        const auto t = timed(5, s.run);
        figures << QStringLiteral("%1 median %2 ms (worst %3, %4 x the yardstick)")
                       .arg(QLatin1String(s.what))
                       .arg(t.first, 0, 'f', 1)
                       .arg(t.second, 0, 'f', 1)
                       .arg(t.first / yardstick, 0, 'f', 2);
    }
    std::printf("%s: final accounts: %s; a trial balance first thing after login %.1f ms; peak resident memory so far %.0f MB\n",
                name, qPrintable(figures.join(QStringLiteral("; "))), cold, peakMb());
    std::fflush(stdout);

    ledgerToolCheck(name, db, fyStart, yearEnd);
}

// A statement's first page (from the stream) and whole table, median and worst of three runs.
struct StatementTimes {
    double firstMedian = 0, firstWorst = 0, wholeMedian = 0, wholeWorst = 0;
    int rows = 0;
};

StatementTimes timeStatement(sd::Db& db, const reports::ReportRequest& request)
{
    std::vector<double> firsts, wholes;
    StatementTimes out;
    for (int i = 0; i < 3; ++i) {
        const auto from = std::chrono::steady_clock::now();
        double first = -1;
        reports::ReportTable t;
        wholes.push_back(ms([&] {
            t = reports::ComputeReport(db, request, [&](const reports::ReportTable&, int) {
                if (first < 0)
                    first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
                return true;
            });
        }));
        firsts.push_back(first);
        out.rows = t.rowCount() - 1;
    }
    std::sort(firsts.begin(), firsts.end());
    std::sort(wholes.begin(), wholes.end());
    out.firstMedian = firsts[1];
    out.firstWorst = firsts[2];
    out.wholeMedian = wholes[1];
    out.wholeWorst = wholes[2];
    return out;
}

// The ledger statements: the busiest ledger's year (its first page from the first month read), an
// ordinary ledger's year, and the bill-wise ageing of every customer over 100,000 bills.
void ageingStatement(const char* name, sd::Db& db, const QDate& fyStart, const QDate& yearEnd);

void ledgerStatements(const char* name, sd::Db& db, const QDate& fyStart, const QDate& yearEnd)
{
    namespace la = reports::accounts;
    la::RegisterLedgerStatements();
    auto ledger = [&](qint64 id) {
        reports::ReportRequest r;
        r.kind = QLatin1String(la::kFillLedger);
        r.from = fyStart;
        r.to = yearEnd;
        r.ids = {id};
        return r;
    };
    const StatementTimes busiest = timeStatement(db, ledger(sdtest::kBenchBusiest));
    const StatementTimes ordinary = timeStatement(db, ledger(sdtest::kBenchFirstLedger + 500));
    std::printf("%s: ledger statements: the busiest ledger's year (%d rows): first page median %.1f ms (worst %.1f), whole "
                "median %.0f ms (worst %.0f); an ordinary ledger's year (%d rows): whole median %.1f ms (worst %.1f)\n",
                name, busiest.rows, busiest.firstMedian, busiest.firstWorst, busiest.wholeMedian, busiest.wholeWorst, ordinary.rows,
                ordinary.wholeMedian, ordinary.wholeWorst);
    ageingStatement(name, db, fyStart, yearEnd);
}

// 100,000 bills of the customers' ledgers (the bench ledgers of group 10), a third settled in
// full, a third in part.
void addAgeingBills(sd::Db& db, const QDate& fyStart)
{
    const QString day = db.isPostgres() ? QStringLiteral("CAST(? AS DATE) + CAST(x % 365 AS INTEGER)")
                                        : QStringLiteral("date(?, '+' || (x % 365) || ' days')");
    sd::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO tblAgeingSettlement (InvNo, InvID, VchTypeID, BIllAmount, LedgerID, InvDate, SA) "
                           "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 100000) "
                           "SELECT CAST(x AS TEXT), x, 1, 100 + x % 900, %1 + 20 * (x % 50), %2, "
                           "CASE x % 3 WHEN 0 THEN 100 + x % 900 WHEN 1 THEN 0 ELSE 50 END FROM n")
                .arg(sdtest::kBenchFirstLedger + 8)
                .arg(day),
            {fyStart});
    tx.commit();
}

// The bill-wise ageing of every customer over 100,000 bills.
void ageingStatement(const char* name, sd::Db& db, const QDate& fyStart, const QDate& yearEnd)
{
    namespace la = reports::accounts;
    la::RegisterLedgerStatements();
    const double fill = ms([&] { addAgeingBills(db, fyStart); });
    reports::ReportRequest ageing;
    ageing.kind = QLatin1String(la::kBillWiseAgeing);
    ageing.from = fyStart;
    ageing.to = yearEnd;
    ageing.ids = {0};
    const StatementTimes aged = timeStatement(db, ageing);
    std::printf("%s: the bill-wise ageing of every customer over 100,000 bills (fill %.0f ms, %d rows): median %.0f ms "
                "(worst %.0f); peak resident memory so far %.0f MB\n",
                name, fill, aged.rows, aged.wholeMedian, aged.wholeWorst, peakMb());
    std::fflush(stdout);
}

// The day books of the busy month (May, its 30,000 vouchers): the detailed day book's first page
// and whole month with its closing rows, one day of it, and the cash book of the month.
void dayBooks(const char* name, sd::Db& db)
{
    namespace la = reports::accounts;
    la::RegisterDayBooks();
    auto request = [](const char* kind, const QDate& from, const QDate& to) {
        reports::ReportRequest r;
        r.kind = QLatin1String(kind);
        r.from = from;
        r.to = to;
        r.options.insert(QLatin1String(la::kOptSummarise), false);
        return r;
    };
    const QDate may1(2026, 5, 1), may31(2026, 5, 31);
    const StatementTimes month = timeStatement(db, request(la::kDayBookDetail, may1, may31));
    const StatementTimes day = timeStatement(db, request(la::kDayBookDetail, QDate(2026, 5, 15), QDate(2026, 5, 15)));
    const StatementTimes cash = timeStatement(db, request(la::kCashBook, may1, may31));
    std::printf("%s: day books of May: the detailed day book of the month (%d rows): first page median %.0f ms (worst %.0f), "
                "whole with its closing rows median %.0f ms (worst %.0f); one day (%d rows): whole median %.0f ms (worst %.0f); "
                "the cash book of the month (%d rows): whole median %.0f ms (worst %.0f); peak resident memory so far %.0f MB\n",
                name, month.rows, month.firstMedian, month.firstWorst, month.wholeMedian, month.wholeWorst, day.rows,
                day.wholeMedian, day.wholeWorst, cash.rows, cash.wholeMedian, cash.wholeWorst, peakMb());
    std::fflush(stdout);
}

// The tax statements over a year of 100,000 sales bills of 3 lines and 10,000 purchases of 5.
void taxStatements(const char* name, sd::Db& db, const QDate& fyStart, const QDate& yearEnd)
{
    namespace st = reports::statements;
    const double fill = ms([&] {
        sdtest::AddBenchBills(db, fyStart, 100000, 10000);
        sdtest::AnalyzeTables(db, {"tblSales", "tblSalesItem", "tblPurchase", "tblPurchaseItem"});
    });
    st::RegisterStatements();
    auto request = [&](const char* kind, const QStringList& types = {}) {
        reports::ReportRequest r;
        r.kind = QLatin1String(kind);
        r.from = fyStart;
        r.to = yearEnd;
        r.vchTypes.names = types;
        return r;
    };
    const StatementTimes split = timeStatement(db, request(st::kTaxSplitSales, {QStringLiteral("Sales")}));
    const StatementTimes vat = timeStatement(db, request(st::kVatComputation));
    const StatementTimes cash = timeStatement(db, request(st::kCashBalance));
    std::printf("%s: tax statements over 100,000 sales bills (300,000 lines) and 10,000 purchases (50,000 lines), fill "
                "%.0f ms; the year's date-wise sales tax split at 4 rates (%d rows): first page median %.0f ms (worst "
                "%.0f), whole median %.0f ms (worst %.0f); the VAT computation of the year (%d rows): first page median "
                "%.0f ms (worst %.0f), whole median %.0f ms (worst %.0f); the cash balance of the year (%d rows): first "
                "page median %.0f ms (worst %.0f), whole median %.0f ms (worst %.0f); peak resident memory so far %.0f MB\n",
                name, fill, split.rows, split.firstMedian, split.firstWorst, split.wholeMedian, split.wholeWorst, vat.rows,
                vat.firstMedian, vat.firstWorst, vat.wholeMedian, vat.wholeWorst, cash.rows, cash.firstMedian,
                cash.firstWorst, cash.wholeMedian, cash.wholeWorst, peakMb());
}

// 20,000 customers (LID 100001 on) with `bills` sales (200,000 by default) and three receipts for
// every ten of them over the year from fyStart, and 10,000 cheques.
void fillPartyJournal(sdtest::ScratchDb& scratch, const QDate& fyStart, qint64 bills = 200000)
{
    sd::Db& db = scratch.db();
    const QString day = db.isPostgres() ? QStringLiteral("CAST(? AS DATE) + CAST(x % 365 AS INTEGER)")
                                        : QStringLiteral("date(?, '+' || (x % 365) || ' days')");
    const QString guid = db.isPostgres() ? QStringLiteral("gen_random_uuid()") : QStringLiteral("lower(hex(randomblob(16)))");
    {
        sd::Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO tblLedger (LID, LName, LAliasName, GroupName, AccountGroupID, Area, Address) "
                               "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 20000) "
                               "SELECT 100000 + x, 'CUSTOMER ' || CAST(x AS TEXT), 'CUSTOMER ' || CAST(x AS TEXT), "
                               "'CUSTOMER', 10, CASE x % 4 WHEN 0 THEN 'NORTH' WHEN 1 THEN 'SOUTH' WHEN 2 THEN 'EAST' "
                               "ELSE 'WEST' END, 'Street ' || CAST(x AS TEXT) FROM n"));
        db.exec(QStringLiteral("INSERT INTO tblNotes (VchId, VchNo, Vchdate, DRCR, DrLid, CrLid, amount, VchType, ChequeNo, "
                               "ChequeDate, ChequeStatus, BankName, GuidNotes) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL "
                               "SELECT x + 1 FROM n WHERE x < 10000) SELECT x, CAST(x AS TEXT), %1, 'Dr', 4, 100000 + x, "
                               "100 + x % 900, 'Receipt Cheque', '00' || CAST(x AS TEXT), %1, CASE x % 3 WHEN 0 THEN "
                               "'Pending' ELSE 'Cleared' END, 'CANARA', %2 FROM n")
                    .arg(day, guid),
                {fyStart, fyStart});
        tx.commit();
    }
    sdtest::JournalShape sales;
    sales.firstPair = 1;
    sales.lastPair = bills;
    sales.firstDay = fyStart;
    sales.day = QStringLiteral("x % 365");
    sales.debit = QStringLiteral("100001 + x % 20000");
    sales.credit = QStringLiteral("1");
    sales.amount = QStringLiteral("100 + x % 50");
    sdtest::FillJournal(db, sales, [&] { return scratch.openAnother(); });
    sdtest::JournalShape receipts = sales;
    receipts.firstPair = bills + 1;
    receipts.lastPair = bills + bills * 3 / 10;
    receipts.trType = QStringLiteral("'Receipt'");
    receipts.debit = QStringLiteral("3");
    receipts.credit = QStringLiteral("100001 + x % 20000");
    receipts.amount = QStringLiteral("150");
    sdtest::FillJournal(db, receipts, [&] { return scratch.openAnother(); });
    sdtest::AnalyzeTables(db, {"tblVoucher", "tblLedgerDayTotal", "tblLedger", "tblNotes"});
}

// 20,000 customers with 200,000 sales and 60,000 receipts over a year, and 10,000 cheques: the
// outstanding statement of every customer, their column ageing and the year's cheque register.
void partyStatements(sd::Engine engine)
{
    namespace st = reports::statements;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    try {
        const QDate fyStart(2026, 4, 1), yearEnd(2027, 3, 31);
        const double fill = ms([&] { fillPartyJournal(scratch, fyStart); });
        st::RegisterStatements();
        reports::ReportRequest outstanding;
        outstanding.kind = QLatin1String(st::kOutstanding);
        outstanding.from = outstanding.to = yearEnd;
        const StatementTimes owed = timeStatement(db, outstanding);
        reports::ReportRequest ageing = outstanding;
        ageing.kind = QLatin1String(st::kColumnAgeing);
        const StatementTimes aged = timeStatement(db, ageing);
        int cheques = 0;
        const auto register_ = timed(3, [&] {
            cheques = st::FillChequeRegister(db, {fyStart, yearEnd, {}, {}, {}}).rowCount() - 1;
        });
        std::printf("%s: party statements of 20,000 customers (260,000 postings, fill %.0f ms): the outstanding statement "
                    "(%d rows): first page median %.0f ms (worst %.0f), whole median %.0f ms (worst %.0f); the column ageing "
                    "(%d rows): first page median %.0f ms (worst %.0f), whole median %.0f ms (worst %.0f); the cheque register "
                    "of a year (%d cheques): median %.0f ms (worst %.0f); peak resident memory so far %.0f MB\n",
                    name, fill, owed.rows, owed.firstMedian, owed.firstWorst, owed.wholeMedian, owed.wholeWorst, aged.rows,
                    aged.firstMedian, aged.firstWorst, aged.wholeMedian, aged.wholeWorst, cheques, register_.first,
                    register_.second, peakMb());
    } catch (const std::exception& e) {
        std::printf("%s: the party statements benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

// The CPU time of this process, its workers included (ms).
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The year's journal written and the statistics taken; its time in ms.
double fillYear(sdtest::ScratchDb& scratch, const QDate& fyStart)
{
    sd::Db& db = scratch.db();
    return ms([&] {
        sdtest::AddBenchLedgers(db);
        sdtest::FillJournal(db, sdtest::BenchJournal(fyStart, kVouchers), [&] { return scratch.openAnother(); });
        if (db.isPostgres()) {
            db.exec(QStringLiteral("VACUUM ANALYZE tblVoucher"));
            db.exec(QStringLiteral("VACUUM ANALYZE tblLedgerDayTotal"));
        } else {
            db.exec(QStringLiteral("ANALYZE"));
        }
    });
}

// The drill-down from the trial balance of the year to the busiest ledger's group and on to its
// statement of 100,000 rows, as a user double clicks: the time from the click to each new
// window's first page on the screen (three walks, median and worst), and the CPU time they took.
void drillDown(sd::Engine engine)
{
    namespace fa = reports::accounts;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    try {
        const QDate fyStart(2026, 4, 1), yearEnd(2027, 3, 31);
        const double fill = fillYear(scratch, fyStart);
        const qint64 group = scratch.db()
                                 .scalar(QStringLiteral("SELECT AccountGroupID FROM tblLedger WHERE LID = ?"), {sdtest::kBenchBusiest})
                                 .toLongLong();
        fa::RegisterFinalAccounts();
        fa::RegisterLedgerStatements();
        fa::RegisterDayBooks();
        fa::RegisterDrillDowns();
        reportwin::registerWindows();
        sd::setCompanyConnection(scratch.take());
        auto* tb = new reportwin::frmReportsDisplay(reportwin::DisplayOptions::Accounts());
        tb->resize(1366, 700);
        tb->show();
        reports::ReportRequest r;
        r.kind = QStringLiteral("TrialBalance");
        r.from = fyStart;
        r.to = yearEnd;
        tb->ShowReport(r);
        bool read = QTest::qWaitFor([tb] { return !tb->isFilling(); }, 600000);
        // The click on the row carrying the id (the statements keep it in different columns; amounts
        // always show decimals, so a bare whole number is the id); the new window once its first page is up.
        auto click = [&read](reportwin::frmReportsDisplay* w, const QString& text, double& took) -> reportwin::frmReportsDisplay* {
            const reports::ReportTable* t = w->table();
            int row = -1;
            for (int i = 1; t && i < t->rowCount() && row < 0; ++i)
                for (int c = 1; c < t->columnCount() && row < 0; ++c)
                    if (t->text(i, c).trimmed() == text)
                        row = i;
            if (row < 0) {
                std::printf("no row carries %s in the %s\n", qPrintable(text), qPrintable(w->windowTitle()));
                read = false;
                return nullptr;
            }
            QSet<QWidget*> had;
            for (QWidget* x : QApplication::topLevelWidgets())
                had.insert(x);
            const auto from = std::chrono::steady_clock::now();
            w->OpenRow(row, 0);
            reportwin::frmReportsDisplay* opened = nullptr;
            read = QTest::qWaitFor([&] {
                for (QWidget* x : QApplication::topLevelWidgets())
                    if (!had.contains(x) && qobject_cast<reportwin::frmReportsDisplay*>(x))
                        opened = qobject_cast<reportwin::frmReportsDisplay*>(x);
                return opened && opened->model()->rowCount() > 0;
            }, 60000) && read;
            if (!opened) {
                std::printf("no window opened from row %d of the %s; new windows:", row, qPrintable(w->windowTitle()));
                for (QWidget* x : QApplication::topLevelWidgets())
                    if (!had.contains(x))
                        std::printf(" %s '%s'", x->metaObject()->className(), qPrintable(x->windowTitle()));
                std::printf("\n");
            }
            if (opened)
                opened->msgDetails->viewport()->repaint();
            took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
            return opened;
        };
        std::vector<double> toGroup, toLedger;
        int ledgerRows = 0;
        const double cpuBefore = processCpuMs();
        for (int i = 0; i < 3; ++i) {
            double g = 0, l = 0;
            reportwin::frmReportsDisplay* gw = click(tb, QString::number(group), g);
            reportwin::frmReportsDisplay* lw = gw ? click(gw, QString::number(sdtest::kBenchBusiest), l) : nullptr;
            toGroup.push_back(g);
            toLedger.push_back(l);
            if (lw) {
                read = QTest::qWaitFor([lw] { return !lw->isFilling(); }, 600000) && read;
                ledgerRows = lw->model()->tableRows();
                lw->close();
            }
            if (gw)
                gw->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            reportwin::WaitForFills(600000);
        }
        const double cpu = processCpuMs() - cpuBefore;
        std::sort(toGroup.begin(), toGroup.end());
        std::sort(toLedger.begin(), toLedger.end());
        std::printf("%s: drill-down on the year's journal (fill %.0f ms)%s: trial balance to the busiest ledger's group, first "
                    "page of the new window median %.0f ms (worst %.0f); group to the ledger's statement (%d rows), first "
                    "page median %.0f ms (worst %.0f); CPU %.0f ms for the three walks; peak resident memory %.0f MB\n",
                    name, fill, read ? "" : " (not read in time)", toGroup[1], toGroup[2], ledgerRows, toLedger[1], toLedger[2], cpu, peakMb());
        tb->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        reportwin::WaitForFills(600000);
        sd::setCompanyConnection(nullptr);
    } catch (const std::exception& e) {
        std::printf("%s: the drill-down benchmark failed: %s\n", name, e.what());
        sd::setCompanyConnection(nullptr);
    }
    std::fflush(stdout);
}

// The registers on the year's journal: the negative balances of the year (from the ledgers' day
// totals) and as on its end (from the journal rows); the counter sales of May with 30,000 bills
// of 10 users on 4 computers, per user, per computer and bill by bill; and the serial register of
// 50,000 serial numbers received over the year and issued in May (100,000 serial rows), of every
// item and of one.
void registers(sd::Engine engine)
{
    namespace la = reports::accounts;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    try {
        const QDate fyStart(2026, 4, 1), yearEnd(2027, 3, 31), may1(2026, 5, 1), may31(2026, 5, 31);
        const auto day = [&](const QString& offset) {
            return db.isPostgres() ? QStringLiteral("CAST(? AS DATE) + CAST(%1 AS INTEGER)").arg(offset)
                                   : QStringLiteral("date(?, '+' || (%1) || ' days')").arg(offset);
        };
        const QString upTo = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) ");
        const double fill = ms([&] {
            sdtest::AddBenchLedgers(db);
            sdtest::FillJournal(db, sdtest::BenchJournal(fyStart, kVouchers), [&] { return scratch.openAnother(); });
            sd::Transaction tx(db);
            db.exec(upTo.arg(10) + QStringLiteral("INSERT INTO tblUserMaster (UserID, UserName) SELECT 100 + x, "
                                                  "'CLERK ' || CAST(x AS TEXT) FROM n"));
            db.exec(upTo.arg(30000) +
                        QStringLiteral("INSERT INTO tblSales (InvId, InvNo, AutoNum, InvDate, VchType, MOP, LedgerId, Party, "
                                       "BillAmt, CashPaid, CardPaid, CouponAmt, SettledPoints, ComputerName, UserID, Cancelled) "
                                       "SELECT 900000 + x, CAST(x AS TEXT), x, %1, 'POS Billing', CASE x % 3 WHEN 0 THEN 'CASH' "
                                       "WHEN 1 THEN 'Credit' ELSE 'Mixed' END, 3, 'CASH', 100 + x % 400, CASE x % 3 WHEN 2 "
                                       "THEN 50 ELSE 0 END, CASE x % 3 WHEN 2 THEN 50 + x % 400 ELSE 0 END, x % 7, x % 11, "
                                       "'TILL-' || CAST(x % 4 AS TEXT), 101 + x % 10, CASE WHEN x % 97 = 0 THEN 1 ELSE 0 END FROM n")
                            .arg(day(QStringLiteral("x % 31"))),
                    {may1});
            db.exec(upTo.arg(1000) + QStringLiteral("INSERT INTO tblPurchase (InvId, InvNo, InvDate, VchType, LedgerId) SELECT x, "
                                                    "'P-' || CAST(x AS TEXT), %1, 'Purchase', %2 FROM n")
                                         .arg(day(QStringLiteral("x % 300")))
                                         .arg(sdtest::kBenchFirstLedger),
                    {fyStart});
            db.exec(upTo.arg(200) + QStringLiteral("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) SELECT 5000 + x, "
                                                   "'SN' || CAST(1000 + x AS TEXT), 'SERIAL ITEM ' || CAST(x AS TEXT) FROM n"));
            // Each serial number's receipt (movement x) and, in May, its sale (movement 50,000 + x).
            db.exec(upTo.arg(100000) +
                        QStringLiteral("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, QtyOut) "
                                       "SELECT 800000 + x, CASE WHEN x <= 50000 THEN %1 ELSE %2 END, CASE WHEN x <= 50000 THEN "
                                       "'Purchase' ELSE 'POS Billing' END, CASE WHEN x <= 50000 THEN 1 + x % 1000 ELSE 900001 + "
                                       "x % 30000 END, 5001 + x % 200, CASE WHEN x <= 50000 THEN 1 ELSE 0 END, CASE WHEN x <= "
                                       "50000 THEN 0 ELSE 1 END FROM n")
                            .arg(day(QStringLiteral("x % 300")), day(QStringLiteral("x % 31"))),
                    {fyStart, may1});
            db.exec(QStringLiteral("INSERT INTO tblStockHistorySerialNo (StkHisID, VchType, RefId, SerialNo, QtyIN, QtyOut, ItemID) "
                                   "SELECT StockHisId, VchType, RefId, 'S' || CAST(1000000 + (StockHisId - 800000 - 1) % 50000 AS "
                                   "TEXT), QtyIN, QtyOut, ItemID FROM tblStockHistory WHERE StockHisId > 800000"));
            tx.commit();
            sdtest::AnalyzeTables(db, {"tblVoucher", "tblLedgerDayTotal", "tblSales", "tblStockHistory", "tblStockHistorySerialNo"});
        });
        la::RegisterRegisters();
        auto request = [](const char* kind, const QDate& from, const QDate& to, const QVariantMap& options = {}) {
            reports::ReportRequest r;
            r.kind = QLatin1String(kind);
            r.from = from;
            r.to = to;
            r.options = options;
            return r;
        };
        const StatementTimes period = timeStatement(db, request(la::kNegativeLedger, fyStart.addDays(-1), yearEnd));
        const StatementTimes asOn = timeStatement(db, request(la::kNegativeBalance, yearEnd, yearEnd));
        const StatementTimes users = timeStatement(db, request(la::kSalesCounterReport, may1, may31, {{la::kOptReportType, "USERWISE"}}));
        const StatementTimes tills =
            timeStatement(db, request(la::kSalesCounterReport, may1, may31, {{la::kOptReportType, "COMPUTERWISE"}, {la::kOptComputerName, "<ALL>"}}));
        const StatementTimes bills =
            timeStatement(db, request(la::kSalesCounterReportDetail, may1, may31, {{la::kOptReportType, "USERWISE"}}));
        const StatementTimes serials = timeStatement(db, request(la::kSerialNoStock, fyStart, yearEnd, {{la::kOptItemID, "0"}}));
        const StatementTimes item = timeStatement(db, request(la::kSerialNoStock, fyStart, yearEnd, {{la::kOptItemID, "5001"}}));
        std::printf("%s: registers (fill %.0f ms): negative balances of the year over every ledger (%d rows) median %.0f ms "
                    "(worst %.0f), as on the year's end from the journal (%d rows) median %.0f ms (worst %.0f); counter sales "
                    "of May's 30,000 bills per user (%d rows) median %.0f ms (worst %.0f), per computer (%d rows) median %.0f "
                    "ms (worst %.0f), bill by bill (%d rows) median %.0f ms (worst %.0f); the serial register of 100,000 "
                    "serial rows (%d rows) median %.0f ms (worst %.0f), of one item (%d rows) median %.0f ms (worst %.0f); "
                    "peak resident memory %.0f MB\n",
                    name, fill, period.rows, period.wholeMedian, period.wholeWorst, asOn.rows, asOn.wholeMedian, asOn.wholeWorst,
                    users.rows, users.wholeMedian, users.wholeWorst, tills.rows, tills.wholeMedian, tills.wholeWorst, bills.rows,
                    bills.wholeMedian, bills.wholeWorst, serials.rows, serials.wholeMedian, serials.wholeWorst, item.rows,
                    item.wholeMedian, item.wholeWorst, peakMb());
    } catch (const std::exception& e) {
        std::printf("%s: the registers benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

// The stock of a large store: the valuation rates of every item at each costing (computed anew,
// then asked again with nothing moved), and the balance of every item on a day from the totals
// beside the GROUP BY over every movement, on a month's last day and in the middle of a month.
void stockValuation(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    try {
        sdtest::ScratchDb scratch(engine);
        sd::Db& db = scratch.db();
        const QDate fyStart(2026, 4, 1);
        const qint64 movements = qEnvironmentVariableIsSet("SD_BENCH_STOCK_MOVEMENTS")
                                     ? qgetenv("SD_BENCH_STOCK_MOVEMENTS").toLongLong()
                                     : 10000000;
        const qint64 items = std::max<qint64>(1, movements / 100);
        const double fill = ms([&] { sdtest::AddBenchStock(db, fyStart, items, movements); });
        const qint64 totals = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblItemMonthTotal")).toLongLong();
        const qint64 layers = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblItemRates")).toLongLong();
        std::printf("%s: stock of %lld items in %lld batches, %lld movements, %lld cost layers, %lld item month totals; "
                    "written in %.0f ms; peak resident memory so far %.0f MB\n",
                    name, items, items * 3, movements, layers, totals, fill, peakMb());
        std::fflush(stdout);

        const QDate asOn(2027, 3, 31);
        auto value = [&](const QString& what, int costing, bool batchCodes) {
            AppState.gblnBatchCode = batchCodes;
            const double before = peakMb();
            const auto fresh = timed(3, [&] { mdlStock::CalcStockValuationRates(db, costing, asOn, true); });
            const auto again = timed(5, [&] { mdlStock::CalcStockValuationRates(db, costing, asOn, false); });
            std::printf("%s: valuation rates of %lld items at the %s: computed median %.0f ms (worst %.0f), asked again "
                        "median %.1f ms; peak resident memory %.0f MB before, %.0f MB after\n",
                        name, items, qPrintable(what), fresh.first, fresh.second, again.first, before, peakMb());
            std::fflush(stdout);
        };
        const char* costings[] = {"purchase rate (costing 0)", "first in first out purchase rate (1)",
                                  "first in first out cost rate (2)", "sales rate (3)", "MRP (4)"};
        for (int c = 0; c <= 4; ++c)
            value(QLatin1String(costings[c]), c, false);
        value(QStringLiteral("batches' stock-weighted purchase rate (batch codes on)"), 0, true);
        AppState.gblnBatchCode = false;

        // A month's last day (the totals alone), the first half of a month (its movements from
        // the 1st), the second half (the month's totals less its movements after the day).
        for (const QDate& day : {QDate(2026, 12, 31), QDate(2027, 1, 10), QDate(2027, 1, 20)}) {
            QHash<qint64, double> raw, fromTotals;
            const auto grouped = timed(5, [&] {
                raw.clear();
                db.eachValues(QStringLiteral("SELECT ItemID, SUM(QtyIN - QtyOut) FROM tblStockHistory WHERE VchDate <= ? "
                                             "GROUP BY ItemID"),
                              {day}, [&](const QSqlQuery& q) {
                                  raw.insert(q.value(0).toLongLong(), q.value(1).toDouble());
                                  return true;
                              });
            });
            const auto summed = timed(5, [&] {
                fromTotals.clear();
                sd::Params p;
                const QString sql = mdlStock::StockOnHandSql(day, p);
                db.eachValues(sql, p, [&](const QSqlQuery& q) {
                    fromTotals.insert(q.value(0).toLongLong(), q.value(1).toDouble());
                    return true;
                });
            });
            qint64 differ = std::abs(raw.size() - fromTotals.size());
            for (auto it = raw.cbegin(); it != raw.cend(); ++it)
                if (std::fabs(fromTotals.value(it.key(), -1e9) - it.value()) > 1e-6)
                    ++differ;
            std::printf("%s: every item's balance on %s (%lld items, %lld differ): the GROUP BY over the movements median "
                        "%.0f ms (worst %.0f), from the month totals median %.0f ms (worst %.0f): %.1f x as fast; peak "
                        "resident memory so far %.0f MB\n",
                        name, qPrintable(day.toString(Qt::ISODate)), qint64(raw.size()), differ, grouped.first, grouped.second,
                        summed.first, summed.second, grouped.first / std::max(summed.first, 0.001), peakMb());
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::printf("%s: the stock benchmark failed: %s\n", name, e.what());
    }
    AppState.gblnBatchCode = false;
    std::fflush(stdout);
}

// ---- The long statements beside the raw read of their rows ----

// The process's peak resident memory is counted afresh from here: the kernel's high-water mark
// is set back to what the process holds now.
void resetPeak()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The statement's rows read as the server sends them and each value taken, nothing kept: what
// reading them costs before any report is made of them.
int rawRead(sd::Db& db, const QString& sql, const sd::Params& p)
{
    int rows = 0;
    db.eachAsSent(sql, p, [&](const sd::Row& r) {
        for (int i = 0; i < r.count(); ++i)
            (void)r.value(i).toString();
        ++rows;
        return true;
    });
    return rows;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A report and the raw read of its rows, in turn, three times: the medians of the times, of the
// first rows handed on and of the peak memory of each.
struct Beside {
    double raw = 0, statement = 0, whole = 0, first = 0, rawPeak = 0, peak = 0, before = 0, narrow = 0;
    int rawRows = 0, rows = 0;
};

// rawSql reads the report's rows plainly; statementSql as the report's statement words it
// (in the report's order), over the whole period at once, with the server compiling nothing
// where the report reads so (plainPlans). narrowSql, where given, is a read of fewer of the rows'
// columns that earlier figures stood beside, timed in the same turns.
Beside beside(sd::Db& db, const QString& rawSql, const QString& statementSql, const sd::Params& p,
              const reports::ReportRequest& request, bool plainPlans = false, const QString& narrowSql = {})
{
    std::vector<double> raws, statements, wholes, firsts, rawPeaks, peaks, befores, narrows;
    Beside b;
    for (int i = 0; i < 3; ++i) {
        resetPeak();
        befores.push_back(residentMb());
        raws.push_back(ms([&] { b.rawRows = rawRead(db, rawSql, p); }));
        rawPeaks.push_back(peakMb());
        if (!narrowSql.isEmpty())
            narrows.push_back(ms([&] { rawRead(db, narrowSql, p); }));
        statements.push_back(ms([&] {
            std::optional<sd::JitOff> off;
            if (plainPlans)
                off.emplace(db);
            rawRead(db, statementSql, p);
        }));
        resetPeak();
        const auto from = std::chrono::steady_clock::now();
        double first = -1;
        wholes.push_back(ms([&] {
            const reports::ReportTable t = reports::ComputeReport(db, request, [&](const reports::ReportTable&, int) {
                if (first < 0)
                    first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
                return true;
            });
            b.rows = t.rowCount() - 1;
            peaks.push_back(peakMb());
        }));
        firsts.push_back(first);
    }
    b.raw = median(raws);
    b.statement = median(statements);
    b.whole = median(wholes);
    b.first = median(firsts);
    b.rawPeak = median(rawPeaks);
    b.peak = median(peaks);
    b.before = median(befores);
    b.narrow = narrows.empty() ? 0 : median(narrows);
    return b;
}

void printBeside(const char* name, const char* what, const Beside& b)
{
    std::printf("%s: %s: %d rows read, %d table rows; raw read median %.0f ms, peak %.0f MB; the statement's own SQL read "
                "median %.0f ms; the report whole median %.0f ms (%.2f x the raw read, %.2f x its SQL read), first rows handed "
                "on %.0f ms, peak %.0f MB (%.0f MB over the raw read's, %.1f MB a 100,000 rows read; %.0f MB held before)\n",
                name, what, b.rawRows, b.rows, b.raw, b.rawPeak, b.statement, b.whole, b.whole / b.raw, b.whole / b.statement,
                b.first, b.peak, b.peak - b.rawPeak, (b.peak - b.rawPeak) * 100000.0 / std::max(1, b.rawRows), b.before);
    if (b.narrow > 0)
        std::printf("%s: %s: the narrower read of fewer of its columns median %.0f ms (the report whole %.2f x that)\n", name, what,
                    b.narrow, b.whole / b.narrow);
    std::fflush(stdout);
}

// The busiest ledger's year, the day book of May and the bill-wise ageing of every customer on
// the journal of SD_BENCH_VOUCHERS vouchers (166,333 by default: a million rows; 1,666,666 make
// ten million), each beside the raw read of its rows; the final accounts beside the journal's
// GROUP BY; then the ledger's statement and the day book in the accounts display.
void scale(sd::Engine engine)
{
    namespace la = reports::accounts;
    namespace fa = reports::accounts;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    // SD_BENCH_KEEP names a file that remembers the filled company: a later run with the same file
    // measures it again without the fill (a quiet machine for the timing, a busy one for the fill).
    const QString keepNote = qEnvironmentVariable("SD_BENCH_KEEP");
    sd::ConnectionConfig keptConfig;
    std::unique_ptr<sd::Db> kept = keepNote.isEmpty() ? nullptr : sdtest::KeptBenchDb(keepNote, &keptConfig);
    if (kept && keptConfig.engine != engine)
        kept.reset();
    std::optional<sdtest::ScratchDb> scratch;
    if (!kept)
        scratch.emplace(engine);
    sd::Db& db = kept ? *kept : scratch->db();
    try {
        const QDate fyStart(2026, 4, 1), yearEnd(2027, 3, 31), may1(2026, 5, 1), may31(2026, 5, 31);
        const qint64 vouchers = qEnvironmentVariableIsSet("SD_BENCH_VOUCHERS") ? qgetenv("SD_BENCH_VOUCHERS").toLongLong() : kVouchers;
        double fill = kept ? 0 : ms([&] {
            sdtest::AddBenchLedgers(db);
            sdtest::FillJournal(db, sdtest::BenchJournal(fyStart, vouchers), [&] { return scratch->openAnother(); });
        });
        if (scratch && !keepNote.isEmpty())
            scratch->keep(keepNote);
        const double analyse = ms([&] {
            if (db.isPostgres()) {
                db.exec(QStringLiteral("VACUUM ANALYZE tblVoucher"));
                db.exec(QStringLiteral("VACUUM ANALYZE tblLedgerDayTotal"));
            } else {
                db.exec(QStringLiteral("ANALYZE"));
            }
        });
        const qint64 rows = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblVoucher")).toLongLong();
        std::printf("%s: %lld journal rows written in %.0f ms (statistics %.0f ms); load %s\n", name, rows, fill, analyse,
                    qPrintable(sdtest::LoadText()));
        std::fflush(stdout);
        la::RegisterLedgerStatements();
        la::RegisterDayBooks();
        fa::RegisterFinalAccounts();
        // SD_BENCH_ONLY=ledger, daybook or ageing times that statement alone, =statements the three.
        const QByteArray only = qgetenv("SD_BENCH_ONLY");
        const auto wanted = [&](const char* part) { return only.isEmpty() || only == part || only == "statements"; };

        reports::ReportRequest ledger;
        ledger.kind = QLatin1String(la::kFillLedger);
        ledger.from = fyStart;
        ledger.to = yearEnd;
        ledger.ids = {sdtest::kBenchBusiest};
        if (wanted("ledger"))
            printBeside(name, "the busiest ledger's year",
                    beside(db,
                           QStringLiteral("SELECT v.DrLID, v.Particulars, v.UserNarration, l.LAliasName, v.TrType, v.Narration, "
                                          "v.SortOrder, v.TrDate, v.TrID, v.AmountC, v.AmountD FROM tblVoucher v JOIN tblLedger l ON "
                                          "v.DrLID = l.LID WHERE v.Optional = 0 AND v.CrLID = ? AND v.TrDate BETWEEN ? AND ? "
                                          "ORDER BY v.TrDate, v.MainID"),
                           QStringLiteral("SELECT %1 FROM tblVoucher v%2 JOIN tblLedger l ON v.DrLID = l.LID WHERE v.Optional = 0 "
                                          "AND v.CrLID = ? AND v.TrDate BETWEEN ? AND ? AND v.TrType <> 'Opening'")
                               .arg(la::LedgerRowColumns(), db.indexedBy(QStringLiteral("IX_tblVoucher_Contra"))),
                           {sdtest::kBenchBusiest, fyStart, yearEnd}, ledger, true));

        reports::ReportRequest dayBook;
        dayBook.kind = QLatin1String(la::kDayBookDetail);
        dayBook.from = may1;
        dayBook.to = may31;
        dayBook.options.insert(QLatin1String(la::kOptSummarise), false);
        if (wanted("daybook"))
            printBeside(name, "the day book of May",
                    beside(db,
                           QStringLiteral("SELECT v.TrDate, v.TrType, v.AmountD, v.AmountC, v.DrLID, v.CrLID, v.Narration, "
                                          "v.Particulars, lC.LAliasName, lD.LAliasName, v.UserNarration FROM tblVoucher v JOIN "
                                          "tblLedger lD ON v.DrLID = lD.LID JOIN tblLedger lC ON v.CrLID = lC.LID WHERE v.Optional = 0 "
                                          "AND v.TrType <> 'Opening' AND v.DrLID <> 3 AND v.TrDate BETWEEN ? AND ? ORDER BY v.TrDate"),
                           QStringLiteral("SELECT v.TrDate AS TrDate, v.TrType AS TrType, CAST(ROUND(COALESCE(v.AmountD, 0) * 10000) "
                                          "AS BIGINT) AS AmountD, CAST(ROUND(COALESCE(v.AmountC, 0) * 10000) AS BIGINT) AS AmountC, "
                                          "v.DrLID AS DrLID, v.CrLID AS CrLID, v.Narration AS Narration, v.Particulars AS Particulars, "
                                          "lC.LAliasName AS CAliasName, lD.LAliasName AS DAliasName, v.UserNarration AS UserNarration "
                                          "FROM tblVoucher v%1 JOIN tblLedger lD ON v.DrLID = lD.LID JOIN tblLedger lC ON v.CrLID = "
                                          "lC.LID WHERE v.Optional = 0 AND v.TrType <> 'Opening' AND v.DrLID <> 3 AND v.TrDate BETWEEN "
                                          "? AND ? ORDER BY v.TrDate, CASE WHEN v.TrType = 'Receipt' OR v.TrType = 'Sales' OR v.TrType "
                                          "= 'Opening' OR v.TrType = 'Purchase Return' THEN 0 ELSE 1 END, %2, v.SortOrder, v.MainID")
                               .arg(db.indexedBy(QStringLiteral("IX_tblVoucher_Date")), db.sortKey(QStringLiteral("v.TrType"))),
                           {may1, may31}, dayBook));

        if (vouchers <= kVouchers && wanted("ageing")) {
            // A kept company has its bills from the run that filled it.
            const bool billed = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblAgeingSettlement")).toLongLong() > 0;
            const double bills = billed ? 0 : ms([&] { addAgeingBills(db, fyStart); });
            reports::ReportRequest ageing;
            ageing.kind = QLatin1String(la::kBillWiseAgeing);
            ageing.from = fyStart;
            ageing.to = yearEnd;
            ageing.ids = {0};
            std::printf("%s: 100,000 ageing bills written in %.0f ms\n", name, bills);
            printBeside(name, "the bill-wise ageing of every customer",
                        beside(db,
                               QStringLiteral("SELECT l.LID, a.InvNo, a.InvDate, t.VchType, a.BIllAmount, a.SA, a.AgeingID, "
                                              "l.LAliasName FROM tblAgeingSettlement a JOIN tblVchType t ON t.VchTypeID = a.VchTypeID "
                                              "JOIN tblLedger l ON a.LedgerID = l.LID WHERE l.AccountGroupID IN (10, 11) AND "
                                              "a.InvDate BETWEEN ? AND ? ORDER BY l.LName, a.InvDate, a.AgeingID"),
                               db.isSQLite()
                                   ? QStringLiteral("SELECT l.LID AS LID, a.InvNo AS InvNo, a.InvDate AS InvDate, t.VchType AS VchType, "
                                                    "a.BIllAmount AS BIllAmount, %1 AS Settled, a.AgeingID AS AgeingID, l.LAliasName AS "
                                                    "LAliasName FROM tblAgeingSettlement a JOIN tblVchType t ON t.VchTypeID = a.VchTypeID "
                                                    "JOIN tblLedger l ON +a.LedgerID = l.LID WHERE a.InvDate BETWEEN ? AND ? AND "
                                                    "l.AccountGroupID = 10 ORDER BY l.LName, a.InvDate, a.AgeingID")
                                         .arg(mdlAccounts::SettledSql(QStringLiteral("a")))
                                   : QStringLiteral("SELECT l.LID AS LID, a.InvNo AS InvNo, a.InvDate AS InvDate, t.VchType AS VchType, "
                                                    "a.BIllAmount AS BIllAmount, %1 AS Settled, a.AgeingID AS AgeingID, l.LAliasName AS "
                                                    "LAliasName FROM tblAgeingSettlement a JOIN tblVchType t ON t.VchTypeID = a.VchTypeID JOIN "
                                                    "(SELECT LID, LAliasName, AccountGroupID, DENSE_RANK() OVER (ORDER BY LName) AS NameRank "
                                                    "FROM tblLedger WHERE AccountGroupID IN (10, 11)) l ON a.LedgerID = l.LID WHERE a.InvDate "
                                                    "BETWEEN ? AND ? AND l.AccountGroupID = 10 ORDER BY l.NameRank, a.InvDate, a.AgeingID")
                                         .arg(mdlAccounts::SettledSql(QStringLiteral("a"))),
                               {fyStart, yearEnd}, ageing));
        }

        // SD_BENCH_ORACLE=1: the `ledger` tool's balances against the trial balance and the busiest
        // ledger's statement.
        if (qEnvironmentVariableIsSet("SD_BENCH_ORACLE"))
            ledgerToolCheck(name, db, fyStart, yearEnd, sdtest::kBenchBusiest);
        if (!only.isEmpty())
            return;
        // The final accounts read the ledgers' day totals; their yardstick is the journal's GROUP BY.
        const double groupBy = timed(3, [&] {
            db.rows(QStringLiteral("SELECT DrLID, SUM(AmountD - AmountC) FROM tblVoucher WHERE Optional = 0 AND TrDate <= ? "
                                   "GROUP BY DrLID"),
                    {yearEnd});
        }).first;
        const double trial = timed(3, [&] { fa::TrialBalance(db, fyStart, yearEnd, true); }).first;
        const double profit = timed(3, [&] { fa::PandLAccount(db, fyStart, yearEnd, true, false); }).first;
        const double sheet = timed(3, [&] { fa::BalanceSheet(db, fyStart, yearEnd, true); }).first;
        std::printf("%s: final accounts, medians of 3: the journal's GROUP BY %.0f ms; trial balance %.0f ms (%.2f x), profit and "
                    "loss %.0f ms (%.2f x), balance sheet %.0f ms (%.2f x)\n",
                    name, groupBy, trial, trial / groupBy, profit, profit / groupBy, sheet, sheet / groupBy);
        std::fflush(stdout);

        sd::setCompanyConnection(kept ? std::move(kept) : scratch->take());
        showRequestInWindow((QByteArray(name) + " the busiest ledger's year").constData(), ledger);
        showRequestInWindow((QByteArray(name) + " the day book of May").constData(), dayBook);
        sd::setCompanyConnection(nullptr);
    } catch (const std::exception& e) {
        std::printf("%s: the long statements benchmark failed: %s\n", name, e.what());
        sd::setCompanyConnection(nullptr);
    }
    std::fflush(stdout);
}

// The day books, the busiest ledger's statement (with its open cheques too) and the trial balance
// over 01-01-1900 to 31-12-9999 beside the same over the year that holds the postings (a journal of 10,000
// vouchers), medians of 3.
void widePeriod(sd::Engine engine)
{
    namespace la = reports::accounts;
    namespace fa = reports::accounts;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    try {
        const QDate fyStart(2026, 4, 1), yearEnd(2027, 3, 31), first(1900, 1, 1), last(9999, 12, 31);
        sdtest::AddBenchLedgers(db);
        sdtest::FillJournal(db, sdtest::BenchJournal(fyStart, 10000), [&] { return scratch.openAnother(); });
        db.exec(db.isPostgres() ? QStringLiteral("VACUUM ANALYZE tblVoucher") : QStringLiteral("ANALYZE"));
        la::RegisterLedgerStatements();
        la::RegisterDayBooks();
        const auto run = [&](const char* kind, const QDate& from, const QDate& to) {
            reports::ReportRequest r;
            r.kind = QLatin1String(kind);
            r.from = from;
            r.to = to;
            r.ids = {sdtest::kBenchBusiest};
            r.options.insert(QLatin1String(la::kOptSummarise), false);
            return timed(3, [&] { reports::ComputeReport(db, r); }).first;
        };
        QStringList figures;
        for (const char* kind : {la::kDayBook, la::kDayBookDetail, la::kDayBookAccountsSplit, la::kFillLedger, la::kLedgerUncleared}) {
            const double year = run(kind, fyStart, yearEnd), wide = run(kind, first, last);
            figures << QStringLiteral("%1 the year %2 ms, 1900-9999 %3 ms (%4 x)")
                           .arg(QLatin1String(kind))
                           .arg(year, 0, 'f', 0)
                           .arg(wide, 0, 'f', 0)
                           .arg(wide / year, 0, 'f', 2);
        }
        const double year = timed(3, [&] { fa::TrialBalance(db, fyStart, yearEnd, true); }).first;
        const double wide = timed(3, [&] { fa::TrialBalance(db, first, last, true); }).first;
        figures << QStringLiteral("trial balance the year %1 ms, 1900-9999 %2 ms (%3 x)")
                       .arg(year, 0, 'f', 0)
                       .arg(wide, 0, 'f', 0)
                       .arg(wide / year, 0, 'f', 2);
        std::printf("%s: wide periods on 60,000 journal rows, medians of 3: %s; load %s\n", name,
                    qPrintable(figures.join(QStringLiteral("; "))), qPrintable(sdtest::LoadText()));
    } catch (const std::exception& e) {
        std::printf("%s: the wide period benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    try {
        const QDate fyStart(2026, 4, 1), yearEnd(2027, 3, 31);
        const double fill = fillYear(scratch, fyStart);
        // SD_BENCH_PART=daybook: the day books alone on the generator's rows.
        if (qgetenv("SD_BENCH_PART") == "daybook") {
            std::printf("%s: journal filled in %.0f ms\n", name, fill);
            dayBooks(name, db);
            return;
        }
        const int rows = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblVoucher")).toInt();
        const int busiest = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblVoucher WHERE DrLID = ?"), {sdtest::kBenchBusiest}).toInt();
        const int may = db.scalar(QStringLiteral("SELECT COUNT(DISTINCT Particulars) FROM tblVoucher WHERE TrDate BETWEEN ? AND ? "
                                                 "AND TrType <> 'Opening'"),
                                  {QDate(2026, 5, 1), QDate(2026, 5, 31)})
                              .toInt();

        // The final accounts' yardstick: every ledger's balance on a day.
        int ledgers = 0;
        const auto journal = timed(5, [&] {
            ledgers = db.rows(QStringLiteral("SELECT DrLID, SUM(AmountD - AmountC) FROM tblVoucher WHERE Optional = 0 AND "
                                             "TrDate <= ? GROUP BY DrLID"),
                              {yearEnd})
                          .size();
        });
        const auto totals = timed(5, [&] {
            db.rows(QStringLiteral("SELECT LedgerID, SUM(Balance) FROM tblLedgerDayTotal WHERE TrDate <= ? GROUP BY LedgerID"),
                    {yearEnd});
        });

        // The busiest ledger's statement as a report: its first page from the stream, then the whole.
        reports::ReportQuery q;
        q.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", Particulars AS \"ID\", TrType AS \"vchtype\", TrDate AS "
                               "\"Date\", Narration AS \"VchNo\", CrLID AS \"Against\", AmountD AS \"Debit\", AmountC AS "
                               "\"Credit\" FROM tblVoucher WHERE DrLID = ? AND Optional = 0 ORDER BY TrDate, MainID");
        q.params = {sdtest::kBenchBusiest};
        std::vector<double> firstPages, wholes;
        reports::ReportTable table;
        for (int i = 0; i < 3; ++i) {
            const auto from = std::chrono::steady_clock::now();
            double first = -1;
            const double whole = ms([&] {
                table = reports::ReadQuery(db, q, false, [&](const reports::ReportTable&, int) {
                    if (first < 0)
                        first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
                    return true;
                }, 100);
            });
            firstPages.push_back(first);
            wholes.push_back(whole);
        }
        std::sort(firstPages.begin(), firstPages.end());
        std::sort(wholes.begin(), wholes.end());
        QTemporaryDir dir;
        const double workbook = ms([&] { mdlReports::WriteGridWorkbook(table, "BENCH", "Busiest ledger", dir.filePath("b.xlsx")); });
        const double workbookMb = QFile(dir.filePath("b.xlsx")).size() / 1048576.0;

        std::printf("%s: %d journal rows (%d on the busiest ledger, %d vouchers in May), fill %.0f ms; every ledger's "
                    "balance (%d ledgers) from the journal rows median %.1f ms (worst %.1f), from the day totals median "
                    "%.1f ms (worst %.1f); the busiest ledger's statement of %d rows: first page (100 rows) from the "
                    "stream median %.1f ms (worst %.1f), whole table median %.0f ms (worst %.0f), workbook %.0f ms "
                    "(%.1f MB); peak resident memory so far %.0f MB\n",
                    name, rows, busiest, may, fill, ledgers, journal.first, journal.second, totals.first, totals.second,
                    table.rowCount() - 1, firstPages[1], firstPages[2], wholes[1], wholes[2], workbook, workbookMb, peakMb());
        std::fflush(stdout);
        ledgerStatements(name, db, fyStart, yearEnd);
        dayBooks(name, db);
        finalAccounts(name, scratch, journal.first);
        table = {};
        // The window computes on a connection of its own, opened like the login's.
        sd::setCompanyConnection(scratch.take());
        showInWindow(name, q);
        {
            reports::ReportRequest r;
            r.kind = QLatin1String(reports::accounts::kFillLedger);
            r.from = fyStart;
            r.to = yearEnd;
            r.ids = {sdtest::kBenchBusiest};
            showRequestInWindow((QByteArray(name) + " ledger statement").constData(), r);
        }
        // The bills go in after the statement was timed, so they do not change it.
        taxStatements(name, sd::gcnCompany(), fyStart, yearEnd);
        std::printf("%s: peak resident memory %.0f MB\n", name, peakMb());
        sd::setCompanyConnection(nullptr);
    } catch (const std::exception& e) {
        std::printf("%s: the reports benchmark failed: %s\n", name, e.what());
        sd::setCompanyConnection(nullptr);
    }
    std::fflush(stdout);
}

// SD_BENCH_PART=statements2: on SD_BENCH_BILLS sales bills (1,000,000 by default; a tenth as many
// purchases) with a movement out a line, and the party journal of 20,000 customers (as many sales
// postings as bills, three receipts for every ten): a month's party-wise sales tax and tax split
// day book, the bill-wise outstanding of all customers and of one, and the busiest item's month of
// stock history, each beside the raw read of its rows. SD_BENCH_KEEP (a file name, one company per
// engine beside it) keeps the filled company for later runs; SD_BENCH_ONLY=outstanding times the
// bill-wise outstanding alone, SD_BENCH_ONLY=partytax, daybook or history the party-wise tax, the
// tax split day book or the stock history alone.
void statementsTwo(sd::Engine engine)
{
    namespace st = reports::statements;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    const QString keepBase = qEnvironmentVariable("SD_BENCH_KEEP");
    const QString keepNote = keepBase.isEmpty() ? QString() : keepBase + (engine == sd::Engine::SQLite ? QStringLiteral(".sqlite") : QStringLiteral(".postgresql"));
    std::unique_ptr<sd::Db> kept = keepNote.isEmpty() ? nullptr : sdtest::KeptBenchDb(keepNote);
    std::optional<sdtest::ScratchDb> scratch;
    if (!kept)
        scratch.emplace(engine);
    sd::Db& db = kept ? *kept : scratch->db();
    const QByteArray only = qgetenv("SD_BENCH_ONLY");
    const auto wanted = [&](const char* part) { return only.isEmpty() || only == part; };
    try {
        const QDate fyStart(2026, 4, 1), yearEnd(2027, 3, 31), may(2026, 5, 1), mayEnd(2026, 5, 31);
        const qint64 bills = qEnvironmentVariableIsSet("SD_BENCH_BILLS") ? qEnvironmentVariableIntValue("SD_BENCH_BILLS") : 1000000;
        const double fill = kept ? 0 : ms([&] {
            sdtest::AddBenchLedgers(db);
            if (!db.first(QStringLiteral("SELECT LID FROM tblLedger WHERE LID = 100")))
                db.exec(QStringLiteral("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (100, 'CASH CUSTOMER', "
                                       "'CASH CUSTOMER', 10)"));
            sdtest::AddBenchBills(db, fyStart, bills, bills / 10);
            sdtest::AddBenchBillMovements(db, bills);
            fillPartyJournal(*scratch, fyStart, bills);
            sdtest::AnalyzeTables(db, {"tblSales", "tblSalesItem", "tblPurchase", "tblPurchaseItem", "tblStockHistory"});
        });
        if (scratch && !keepNote.isEmpty())
            scratch->keep(keepNote);
        std::printf("%s: %lld sales bills, their %lld movements and %lld postings of 20,000 customers written in %.0f ms%s; load %s\n",
                    name, static_cast<long long>(bills), static_cast<long long>(bills * 3), static_cast<long long>(bills + bills * 3 / 10),
                    fill, kept ? " (kept from an earlier run)" : "", qPrintable(sdtest::LoadText()));
        st::RegisterStatements();
        auto request = [&](const char* kind, const QDate& from, const QDate& to) {
            reports::ReportRequest r;
            r.kind = QLatin1String(kind);
            r.from = from;
            r.to = to;
            return r;
        };
        const sd::Params month{may, mayEnd};
        if (wanted("partytax"))
            printBeside(name, "the party-wise sales tax of May",
                        beside(db,
                               QStringLiteral("SELECT b.InvID, b.InvNo, b.InvDate, b.LedgerID, b.BillAmt, i.TaxPer, i.iTaxableAmount, i.Amount, "
                                              "i.TaxAmount FROM tblSales b JOIN tblSalesItem i ON i.InvID = b.InvID WHERE b.InvDate BETWEEN ? AND ?"),
                               QStringLiteral("SELECT b.LedgerID, b.InvID, b.InvNo, b.InvDate, b.BillAmt, i.TaxPer, SUM(i.iTaxableAmount), "
                                              "SUM(i.Amount), SUM(i.TaxAmount) FROM tblSales b JOIN tblSalesItem i ON i.InvID = b.InvID "
                                              "JOIN tblLedger l ON l.LID = b.LedgerID WHERE b.Cancelled = 0 AND b.InvDate BETWEEN ? AND ? "
                                              "GROUP BY b.LedgerID, l.LName, b.InvID, b.InvNo, b.InvDate, b.BillAmt, i.TaxPer "
                                              "ORDER BY l.LName, b.LedgerID, b.InvDate, b.InvNo, b.InvID, i.TaxPer"),
                               month, request(st::kCustomerWiseTax, may, mayEnd)));
        if (wanted("daybook"))
            printBeside(name, "the tax split day book of May's sales",
                        beside(db,
                               QStringLiteral("SELECT b.*, i.TaxPer, i.iTaxableAmount, i.TaxAmount FROM tblSales b JOIN tblSalesItem i ON "
                                              "i.InvID = b.InvID WHERE b.InvDate BETWEEN ? AND ?"),
                               QStringLiteral("SELECT i.InvID, i.TaxPer, SUM(i.iTaxableAmount), SUM(i.TaxAmount) FROM tblSalesItem i JOIN "
                                              "tblSales b ON b.InvID = i.InvID WHERE b.Cancelled = 0 AND b.InvDate BETWEEN ? AND ? "
                                              "GROUP BY i.InvID, i.TaxPer"),
                               month, request(st::kTaxSplitDayBookSales, may, mayEnd)));
        const QString postings = QStringLiteral("SELECT v.CrLID, v.TrDate, v.TrType, v.Particulars, v.AmountC, v.AmountD FROM tblVoucher v "
                                                "WHERE v.Optional = 0 AND v.CrLID BETWEEN ? AND ? AND v.TrDate <= ?");
        const QString grouped = QStringLiteral("SELECT v.CrLID, v.Particulars, v.TrDate, v.TrType, SUM(v.AmountC) + SUM(v.AmountD) FROM "
                                               "tblVoucher v JOIN tblLedger l ON l.LID = v.CrLID WHERE v.Optional = 0 AND "
                                               "l.LID BETWEEN ? AND ? AND v.TrDate <= ? GROUP BY v.CrLID, v.Particulars, v.TrDate, "
                                               "v.TrType ORDER BY v.CrLID, v.TrDate");
        reports::ReportRequest all = request(st::kOutstandingBills, yearEnd, yearEnd);
        if (wanted("outstanding"))
            printBeside(name, "the bill-wise outstanding of 20,000 customers",
                    beside(db, postings, grouped, {100001, 120000, yearEnd}, all));
        reports::ReportRequest one = all;
        one.options.insert(QLatin1String(st::kOptLedger), 100001);
        if (wanted("outstanding"))
            printBeside(name, "the bill-wise outstanding of one customer", beside(db, postings, grouped, {100001, 100001, yearEnd}, one));

        // The statement's kept bills written again, beside one another: as multi-row inserts and
        // by the bulk copy, each in a unit of its own.
        if (wanted("outstanding")) {
            const QStringList columns{QStringLiteral("LedgerID"), QStringLiteral("BillNo"), QStringLiteral("Vchtype"),
                                      QStringLiteral("Vchdate"),  QStringLiteral("Amount"), QStringLiteral("paidamount"),
                                      QStringLiteral("Balance"),  QStringLiteral("DelayDays")};
            reports::ComputeReport(db, all);
            const QVector<sd::Row> keptRows = db.rows(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                                                      QStringLiteral(" FROM tblOutStandingForReport"));
            const auto fill = [&](int i, sd::Params& p) {
                for (int c = 0; c < columns.size(); ++c)
                    p << keptRows[i].value(c);
            };
            const auto write = [&](bool copy) {
                return timed(3, [&] {
                    sd::Transaction tx(db);
                    db.write(QStringLiteral("DELETE FROM tblOutStandingForReport"));
                    if (copy)
                        db.copyRows(QStringLiteral("tblOutStandingForReport"), columns, int(keptRows.size()), fill);
                    else
                        db.insertRowsOf(QStringLiteral("tblOutStandingForReport"), columns, int(keptRows.size()), fill);
                    tx.commit();
                });
            };
            const auto inserted = write(false), copied = write(true);
            std::printf("%s: the outstanding statement's %lld kept bills written by multi-row inserts median %.0f ms (worst %.0f), "
                        "by the bulk copy median %.0f ms (worst %.0f)\n",
                        name, static_cast<long long>(keptRows.size()), inserted.first, inserted.second, copied.first, copied.second);
            std::fflush(stdout);
        }
        if (!wanted("history"))
            return;
        // The busiest item's May: every bill moves items 1 to 3 alike.
        st::StockHistoryFilter f;
        f.itemId = 1;
        f.from = may;
        f.to = mayEnd;
        int rows = 0, rawRows = 0;
        const auto history = timed(3, [&] { rows = st::FillStockHistory(db, f).rows.rowCount() - 1; });
        const auto raw = timed(3, [&] {
            rawRows = rawRead(db, QStringLiteral("SELECT * FROM tblStockHistory WHERE ItemID = 1 AND VchDate BETWEEN ? AND ?"), month);
        });
        std::printf("%s: the stock history of the busiest item's May (%d rows): median %.0f ms (worst %.0f); the raw read of its %d "
                    "movements median %.0f ms (worst %.0f); peak resident memory so far %.0f MB\n",
                    name, rows, history.first, history.second, rawRows, raw.first, raw.second, peakMb());
    } catch (const std::exception& e) {
        std::printf("%s: the second statements benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

// A company filled once and measured by later runs too: with SD_BENCH_KEEP set, the file
// "<SD_BENCH_KEEP>.<engine>" names the company an earlier run of the same part kept, and a run
// that finds none fills one (fill) and keeps it there. `filled` tells which.
struct KeptCompany {
    std::optional<sdtest::ScratchDb> scratch;
    std::unique_ptr<sd::Db> kept;
    bool filled = false;
    double fill = 0;
    sd::Db& db() { return kept ? *kept : scratch->db(); }
    // The report display reads the login's company: this one, until the end of the call.
    void inDisplay(const std::function<void()>& show)
    {
        sd::setCompanyConnection(kept ? std::move(kept) : scratch->take());
        try {
            show();
        } catch (...) {
            sd::setCompanyConnection(nullptr);
            throw;
        }
        sd::setCompanyConnection(nullptr);
    }
};

void keptOrFilled(KeptCompany& c, sd::Engine engine, const std::function<void(sd::Db&)>& fill)
{
    const QString base = qEnvironmentVariable("SD_BENCH_KEEP");
    const QString note = base.isEmpty() ? QString() : base + (engine == sd::Engine::SQLite ? QStringLiteral(".sqlite") : QStringLiteral(".postgresql"));
    sd::ConnectionConfig config;
    if (!note.isEmpty())
        c.kept = sdtest::KeptBenchDb(note, &config);
    if (c.kept && config.engine != engine)
        c.kept.reset();
    if (c.kept)
        return;
    c.scratch.emplace(engine);
    c.filled = true;
    c.fill = ms([&] { fill(c.scratch->db()); });
    if (!note.isEmpty())
        c.scratch->keep(note);
}

// The sales reports of a month over a year of bills with the counter's side, each beside the raw
// read of the same rows.
void salesReports(sd::Engine engine)
{
    namespace rs = reports::sales;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    KeptCompany company;
    const QByteArray only = qgetenv("SD_BENCH_ONLY");
    const auto wanted = [&](const char* report) { return only.isEmpty() || only == report; };
    try {
        rs::RegisterSalesReports();
        const qint64 wantedBills = qEnvironmentVariableIsSet("SD_BENCH_SALES") ? qgetenv("SD_BENCH_SALES").toLongLong() : 1000000;
        const QDate fyStart(2026, 4, 1), may1(2026, 5, 1), may31(2026, 5, 31);
        keptOrFilled(company, engine, [&](sd::Db& filling) {
            sdtest::AddBenchLedgers(filling);
            sdtest::AddBenchBills(filling, fyStart, wantedBills, 0);
            sdtest::AddBenchDesk(filling, wantedBills);
            for (const char* table : {"tblSales", "tblSalesItem", "tblCashDesk"})
                filling.exec(QStringLiteral("ANALYZE ") + QLatin1String(table));
        });
        sd::Db& db = company.db();
        const qint64 bills = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSales")).toLongLong();
        std::printf("%s: sales reports: %lld bills of 3 lines with tenders %s %.0f ms; load %s\n", name, bills,
                    company.filled ? "written in" : "kept from an earlier run,", company.fill, qPrintable(sdtest::LoadText()));
        std::fflush(stdout);
        const auto request = [&](const char* key) {
            reports::ReportRequest r;
            r.kind = rs::KindOf(QLatin1String(key));
            r.from = may1;
            r.to = may31;
            return r;
        };
        const sd::Params month{may1, may31};
        if (wanted("daybook"))
            printBeside(name, "the day book of May",
                        beside(db, QStringLiteral("SELECT s.InvID, s.InvDate, s.InvNo, s.Party, s.MOP, s.BillAmt FROM tblSales s "
                                                  "WHERE s.cancelled = 0 AND s.InvDate BETWEEN ? AND ?"),
                               QStringLiteral("SELECT s.InvID, s.InvDate, s.InvNo, s.Party, s.MOP, s.BillAmt FROM tblSales s JOIN "
                                              "tblLedger l ON l.LID = s.LedgerId WHERE s.cancelled = 0 AND s.InvDate BETWEEN ? AND ? "
                                              "ORDER BY s.InvDate, s.AutoNum"),
                               month, request(rs::kDayBook)));
        const QString lines = QStringLiteral("FROM tblSales s JOIN tblSalesItem si ON si.InvID = s.InvId WHERE s.InvDate BETWEEN ? AND ?");
        if (wanted("items"))
            printBeside(name, "the item-wise summary of May",
                        beside(db, QStringLiteral("SELECT si.ItemId, si.Qty, si.Amount ") + lines + QStringLiteral(" AND s.cancelled = 0"),
                               QStringLiteral("SELECT si.ItemId, SUM(si.Qty), SUM(si.Amount) ") + lines +
                                   QStringLiteral(" AND s.cancelled = 0 GROUP BY si.ItemId"),
                               month, request(rs::kItemSummary)));
        if (wanted("users"))
            printBeside(name, "the items per user of May",
                        beside(db, QStringLiteral("SELECT si.ItemId, si.Qty ") + lines,
                               QStringLiteral("SELECT si.ItemId, SUM(si.Qty) ") + lines + QStringLiteral(" GROUP BY si.ItemId"), month,
                               request(rs::kUserWiseItem)));
        reports::ReportRequest customer = request(rs::kCustomerDayBook);
        customer.ids = {sdtest::kBenchCustomer};
        const sd::Params ofCustomer{sdtest::kBenchCustomer, may1, may31};
        if (wanted("customer"))
            printBeside(name, "one customer's day book of May",
                        beside(db, QStringLiteral("SELECT s.InvID, s.InvDate, s.InvNo, s.BillAmt FROM tblSales s WHERE s.LedgerID = ? "
                                                  "AND s.InvDate BETWEEN ? AND ? AND s.cancelled = 0"),
                               QStringLiteral("SELECT s.InvID, s.InvDate, s.InvNo, s.BillAmt FROM tblSales s WHERE s.LedgerID = ? AND "
                                              "s.InvDate BETWEEN ? AND ? AND s.cancelled = 0 ORDER BY s.InvDate, s.AutoNum, s.InvNo"),
                               ofCustomer, customer));
        if (wanted("cashdesk"))
            printBeside(name, "the cash desk detail of May",
                        beside(db, QStringLiteral("SELECT c.InvID, c.CardAmount, c.BillAmount FROM tblCashDesk c JOIN tblSales s ON "
                                                  "c.InvID = s.InvId AND c.VchType = s.VchType WHERE s.InvDate BETWEEN ? AND ?"),
                               QStringLiteral("SELECT c.InvID, s.InvNo, s.InvDate, c.CardAmount, c.BillAmount FROM tblCashDesk c JOIN "
                                              "tblSales s ON c.InvID = s.InvId AND c.VchType = s.VchType WHERE s.InvDate BETWEEN ? AND "
                                              "? ORDER BY s.InvDate, s.InvNo, c.InvID"),
                               month, request(rs::kCashDesk)));
        std::printf("%s: sales reports: peak resident memory %.0f MB\n", name, peakMb());
    } catch (const std::exception& e) {
        std::printf("%s: the sales reports benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

// The analysis window opened over a year of stock movements: its voucher-type list by one seek a
// type beside the SELECT DISTINCT over every movement, and the whole opening.
void selectorWindows(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    try {
        sdtest::ScratchDb scratch(engine);
        sd::Db& db = scratch.db();
        const qint64 movements = qEnvironmentVariableIsSet("SD_BENCH_STOCK_MOVEMENTS")
                                     ? qgetenv("SD_BENCH_STOCK_MOVEMENTS").toLongLong()
                                     : 10000000;
        const qint64 items = std::max<qint64>(1, movements / 100);
        const double fill = ms([&] { sdtest::AddBenchStock(db, QDate(2026, 4, 1), items, movements); });
        std::printf("%s: %lld stock movements of %lld items written in %.0f ms; peak resident memory so far %.0f MB\n", name,
                    movements, items, fill, peakMb());
        std::fflush(stdout);
        QStringList distinct, seeks;
        const auto scan = timed(3, [&] {
            distinct.clear();
            db.eachValues(QStringLiteral("SELECT DISTINCT VchType, VchType FROM tblStockHistory"), {}, [&](const QSqlQuery& q) {
                distinct << q.value(0).toString();
                return true;
            });
        });
        const auto seek = timed(5, [&] { seeks = reports::analysis::StockVoucherTypes(db); });
        distinct.removeAll(QString());
        std::sort(distinct.begin(), distinct.end());
        QStringList sortedSeeks = seeks;
        std::sort(sortedSeeks.begin(), sortedSeeks.end());
        const double before = peakMb();
        const auto opening = timed(3, [] { delete new reportwin::frmAnalysisReport; });
        std::printf("%s: the analysis window's %lld voucher types (%s the SELECT DISTINCT's): one seek a type median %.1f ms "
                    "(worst %.1f), SELECT DISTINCT over every movement median %.0f ms (worst %.0f); the window opened median "
                    "%.1f ms (worst %.1f); peak resident memory %.0f MB before, %.0f MB after\n",
                    name, qint64(seeks.size()), sortedSeeks == distinct ? "the same as" : "NOT the same as", seek.first, seek.second,
                    scan.first, scan.second, opening.first, opening.second, before, peakMb());
    } catch (const std::exception& e) {
        std::printf("%s: the selector windows benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

// SD_BENCH_PART=salesgroups: the detail day book, the category summary, the top customers, the
// salesmen's items and the sales tax statement of a month over SD_BENCH_SALES bills (1,000,000 by
// default) with salesmen, agents, categories and makers, each beside the raw read of its rows; the
// detail day book also in the report display (its first page on the screen). SD_BENCH_KEEP keeps
// the filled company for later runs (see KeptCompany); SD_BENCH_ONLY=detail, category, top,
// salesman, tax or display times that one alone.
void salesGroupReports(sd::Engine engine)
{
    namespace rs = reports::sales;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    KeptCompany company;
    try {
        rs::RegisterSalesReports();
        const qint64 bills = qEnvironmentVariableIsSet("SD_BENCH_SALES") ? qgetenv("SD_BENCH_SALES").toLongLong() : 1000000;
        const QDate fyStart(2026, 4, 1), may1(2026, 5, 1), may31(2026, 5, 31);
        keptOrFilled(company, engine, [&](sd::Db& filling) {
            sdtest::AddBenchLedgers(filling);
            sdtest::AddBenchBills(filling, fyStart, bills, 0);
            sdtest::AddBenchDesk(filling, bills);
            sdtest::AddBenchGroups(filling);
            for (const char* table : {"tblSales", "tblSalesItem", "tblItemMaster"})
                filling.exec(QStringLiteral("ANALYZE ") + QLatin1String(table));
        });
        sd::Db& db = company.db();
        const qint64 held = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSales")).toLongLong();
        std::printf("%s: sales group reports: %lld bills of 3 lines with salesmen, agents, categories and makers %s in %.0f ms; load %s\n",
                    name, held, company.filled ? "written" : "kept from an earlier run, read", company.fill,
                    qPrintable(sdtest::LoadText()));
        std::fflush(stdout);
        const auto request = [&](const char* key) {
            reports::ReportRequest r;
            r.kind = rs::KindOf(QLatin1String(key));
            r.from = may1;
            r.to = may31;
            return r;
        };
        const sd::Params month{may1, may31};
        const QString lines = QStringLiteral(" FROM tblSales s JOIN tblSalesItem si ON si.InvID = s.InvId WHERE s.cancelled = 0 AND "
                                             "s.InvDate BETWEEN ? AND ?");
        const QByteArray only = qgetenv("SD_BENCH_ONLY");
        const auto wanted = [&](const char* which) { return only.isEmpty() || only == which; };
        const auto printWanted = [&](const char* which, const char* what, const std::function<Beside()>& run) {
            if (wanted(which))
                printBeside(name, what, run());
        };
        printWanted("detail", "the detail day book of May", [&] {
            return beside(db, QStringLiteral("SELECT s.InvID, s.InvNo, s.BillAmt, si.ItemId, si.Qty, si.Amount") + lines,
                          QStringLiteral("SELECT si.InvID, si.ItemId, si.TaxPer, SUM(si.Qty), SUM(si.Amount)") + lines +
                              QStringLiteral(" GROUP BY si.InvID, si.ItemId, si.TaxPer"),
                          month, request(rs::kDetailDayBook));
        });
        printWanted("category", "the category summary of May", [&] {
            return beside(db, QStringLiteral("SELECT si.ItemId, si.Qty, si.Amount") + lines,
                          QStringLiteral("SELECT i.CategoryID, SUM(si.Qty), SUM(si.Amount)") +
                              QString(lines).replace(QStringLiteral(" WHERE"), QStringLiteral(" JOIN tblItemMaster i ON i.ItemID = si.ItemId WHERE")) +
                              QStringLiteral(" GROUP BY i.CategoryID"),
                          month, request(rs::kCategorySummary));
        });
        printWanted("top", "the top customers of May", [&] {
            return beside(db, QStringLiteral("SELECT s.LedgerID, s.BillAmt FROM tblSales s WHERE s.cancelled = 0 AND s.InvDate BETWEEN ? AND ?"),
                          QStringLiteral("SELECT s.LedgerID, SUM(s.BillAmt) FROM tblSales s WHERE s.cancelled = 0 AND s.InvDate BETWEEN ? "
                                         "AND ? GROUP BY s.LedgerID ORDER BY 2 DESC"),
                          month, request(rs::kTopCustomer));
        });
        printWanted("salesman", "the salesmen's items of May", [&] {
            return beside(db, QStringLiteral("SELECT s.SalesMan, s.InvDate, si.ItemId, si.Qty, si.Amount") + lines,
                          QStringLiteral("SELECT s.SalesMan, s.InvDate, si.ItemId, SUM(si.Qty), SUM(si.Amount)") + lines +
                              QStringLiteral(" GROUP BY s.SalesMan, s.InvDate, si.ItemId"),
                          month, request(rs::kSalesManItem));
        });
        printWanted("tax", "the sales tax statement of May", [&] {
            return beside(db, QStringLiteral("SELECT si.ItemId, si.TaxPer, si.Rate, si.Qty, si.Amount") + lines,
                          QStringLiteral("SELECT si.ItemId, si.TaxPer, si.Rate, SUM(si.Qty), SUM(si.Amount)") + lines +
                              QStringLiteral(" GROUP BY si.ItemId, si.TaxPer, si.Rate"),
                          month, request(rs::kTaxStatement));
        });
        if (wanted("display"))
            company.inDisplay([&] { showRequestInWindow(name, request(rs::kDetailDayBook)); });
        std::printf("%s: sales group reports: peak resident memory %.0f MB; load %s\n", name, peakMb(), qPrintable(sdtest::LoadText()));
    } catch (const std::exception& e) {
        std::printf("%s: the sales group reports benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

}  // namespace

namespace {

// The stock generator's SD_BENCH_STOCK_MOVEMENTS movements (10,000,000 by default) of a
// hundredth as many items, with 20 categories, written and told.
void fillBenchStock(sd::Db& db, const QDate& fyStart, const char* name, const char* what)
{
    const qint64 movements = qEnvironmentVariableIsSet("SD_BENCH_STOCK_MOVEMENTS") ? qgetenv("SD_BENCH_STOCK_MOVEMENTS").toLongLong()
                                                                                   : 10000000;
    const qint64 items = std::max<qint64>(1, movements / 100);
    const double fill = ms([&] { sdtest::AddBenchStock(db, fyStart, items, movements); });
    for (int c = 1; c <= 20; ++c)
        db.exec(QStringLiteral("INSERT INTO tblCategories (CategoryID, Category) SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM "
                               "tblCategories WHERE CategoryID = ?)"),
                {c, QStringLiteral("CATEGORY %1").arg(c), c});
    std::printf("%s: %s over %lld movements of %lld items, written in %.0f ms\n", name, what, movements, items, fill);
    std::fflush(stdout);
}

// SD_BENCH_PART=stockreports: the stock report window's reports on the stock generator's
// SD_BENCH_STOCK_MOVEMENTS movements (10,000,000 by default) of a hundredth as many items, each
// beside the raw read of the movements it stands on: a month's movement statement of every item,
// the work table's build for the month, the stock and sales report from it, the busiest item's
// ledger over the year and the item ageing at the year's end.
void stockReports(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    namespace rst = reports::stock;
    try {
        sdtest::ScratchDb scratch(engine);
        sd::Db& db = scratch.db();
        rst::RegisterStockReports();
        const QDate fyStart(2026, 4, 1);
        fillBenchStock(db, fyStart, name, "stock reports");

        const QDate from(2027, 1, 1), to(2027, 1, 31);
        const QString monthRaw = QStringLiteral("SELECT ItemID, VchDate, VchType, QtyIN, QtyOut, FreeQtyOut, SValueOut, PvalueIN "
                                                "FROM tblStockHistory WHERE VchDate >= ? AND VchDate <= ?");
        const sd::Params month = {from, to};
        auto request = [&](const QString& kind, QVariantMap options) {
            reports::ReportRequest r;
            r.kind = kind;
            r.from = from;
            r.to = to;
            options.insert(QLatin1String(rst::kOptItemClasses), QStringLiteral("0"));
            r.options = std::move(options);
            return r;
        };
        // The statement as it reads without the totals: every movement grouped by item.
        const QString everyMovement = QStringLiteral(
            "SELECT ItemID, SUM(CASE WHEN VchDate <= ? THEN QtyIN - QtyOut END), SUM(CASE WHEN VchDate < ? THEN QtyIN - QtyOut END), "
            "SUM(CASE WHEN VchDate >= ? AND VchDate <= ? THEN QtyOut - QtyIN END) FROM tblStockHistory GROUP BY ItemID");
        const sd::Params everyParams = {to, from, from, to};
        printBeside(name, "a month's \"Stock Report Item Wise\" of every item",
                    beside(db, monthRaw, monthRaw, month, request(rst::KindOf(QLatin1String(rst::kItemWise)), {})));
        const auto grouped = timed(3, [&] { rawRead(db, everyMovement, everyParams); });
        std::printf("%s: the same figures grouped from every movement instead of the totals: median %.0f ms\n", name, grouped.first);

        mdlStock::CalcStockValuationRates(db, 1, to, false);
        resetPeak();
        const auto build = timed(3, [&] { rst::BuildStockWorkTable(db, from, to); });
        const auto raw = timed(3, [&] { rawRead(db, monthRaw, month); });
        std::printf("%s: the work table's build for the month: median %.0f ms (worst %.0f), %lld rows; the month's movements "
                    "read raw median %.0f ms; peak %.0f MB\n",
                    name, build.first, build.second, db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblReportTemp")).toLongLong(),
                    raw.first, peakMb());
        std::fflush(stdout);
        printBeside(name, "\"Stock & Sales Report\" of the month from the work table",
                    // The work table is read whole; the month's dates only pass through its raw read.
                    beside(db, QStringLiteral("SELECT t.* FROM tblReportTemp t WHERE ? <= ?"), monthRaw, month,
                           request(rst::KindOf(QLatin1String(rst::kStockAndSales)),
                                   {{QLatin1String(rst::kOptAll), true}, {QLatin1String(rst::kOptCosting), 1}})));

        const qint64 busiest = db.scalar(QStringLiteral("SELECT ItemID FROM tblStockHistory GROUP BY ItemID ORDER BY COUNT(*) DESC, ItemID "
                                                        "LIMIT 1"))
                                   .toLongLong();
        reports::ReportRequest ledger = rst::ProductLedgerRequest(busiest, fyStart, fyStart.addYears(1).addDays(-1), QStringLiteral("BUSIEST"));
        printBeside(name, "the busiest item's ledger over the year",
                    beside(db, QStringLiteral("SELECT * FROM tblStockHistory WHERE ItemID = ?"),
                           QStringLiteral("SELECT * FROM tblStockHistory WHERE ItemID = ?"), {busiest}, ledger));

        const QDate yearEnd = fyStart.addYears(1).addDays(-1);
        printBeside(name, "\"Item Ageing\" of every item at the year's end",
                    beside(db, QStringLiteral("SELECT ItemID, VchDate, QtyIN, QtyOut FROM tblStockHistory WHERE VchDate <= ?"),
                           QStringLiteral("SELECT ItemID, SUM(QtyIN - QtyOut) FROM tblStockHistory WHERE VchDate <= ? GROUP BY ItemID"),
                           {yearEnd}, rst::StockAgeingRequest(false, yearEnd, 0, QStringLiteral("<ALL>"), QStringLiteral("<ALL>"))));
    } catch (const std::exception& e) {
        std::printf("%s: the stock reports benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

// SD_BENCH_PART=purchase: the purchase reports of a month over SD_BENCH_PURCHASES purchase bills
// of 5 lines (200,000 by default: a million lines), each beside the raw read of the same rows.
void purchaseReports(sd::Engine engine)
{
    namespace rp = reports::purchase;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    KeptCompany company;
    try {
        rp::RegisterPurchaseReports();
        const qint64 bills =
            qEnvironmentVariableIsSet("SD_BENCH_PURCHASES") ? qgetenv("SD_BENCH_PURCHASES").toLongLong() : 200000;
        const QDate fyStart(2026, 4, 1), may1(2026, 5, 1), may31(2026, 5, 31);
        keptOrFilled(company, engine, [&](sd::Db& filling) {
            sdtest::AddBenchLedgers(filling);
            sdtest::AddBenchBills(filling, fyStart, 0, bills);
            sdtest::AddBenchPurchaseItems(filling, bills);
            for (const char* table : {"tblPurchase", "tblPurchaseItem", "tblItemMaster"})
                filling.exec(QStringLiteral("ANALYZE ") + QLatin1String(table));
        });
        sd::Db& db = company.db();
        const qint64 held = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblPurchase")).toLongLong();
        std::printf("%s: purchase reports: %lld bills of 5 lines %s in %.0f ms; load %s\n", name, held,
                    company.filled ? "written" : "kept from an earlier run, read", company.fill, qPrintable(sdtest::LoadText()));
        std::fflush(stdout);
        const auto request = [&](const char* key) {
            reports::ReportRequest r;
            r.kind = rp::KindOf(QLatin1String(key));
            r.from = may1;
            r.to = may31;
            r.vchTypes.names = {QStringLiteral("Purchase"), QStringLiteral("Local Purchase")};
            return r;
        };
        const sd::Params month{may1, may31};
        // SD_BENCH_ONLY=daybook, detail, category, tax or display times that one alone.
        const QByteArray only = qgetenv("SD_BENCH_ONLY");
        const auto wanted = [&](const char* part) { return only.isEmpty() || only == part; };
        // The raw reads of the day books and the tax statement read the columns the report shows
        // (its rows' own), beside the narrower reads of a few of them that earlier figures stood beside.
        if (wanted("daybook"))
            printBeside(name, "the purchase day book of May",
                        beside(db,
                               QStringLiteral("SELECT p.InvId, p.VchType, p.InvDate, p.StockDate, p.InvNo, p.RefNo, l.LAliasName, l.Address, "
                                              "l.Fax, p.MOP, p.GrossAmount, p.Discount, p.TaxableAmount, p.NonTaxableAmount, p.TAx, "
                                              "p.CessOnTax, p.Accounts, p.OtherExpense, p.EntryTax, p.CashDiscount, p.RoundOff, p.BillAmount "
                                              "FROM tblPurchase p JOIN tblLedger l ON p.LedgerId = l.LID WHERE p.InvDate BETWEEN ? AND ?"),
                               QStringLiteral("SELECT p.InvId, p.InvDate, p.InvNo, l.LAliasName, p.BillAmount FROM tblPurchase p JOIN tblLedger l "
                                              "ON p.LedgerId = l.LID WHERE p.VchType IN ('Purchase', 'Local Purchase') AND p.InvDate "
                                              "BETWEEN ? AND ? ORDER BY p.InvDate, p.InvId"),
                               month, request(rp::kDayBook), false,
                               QStringLiteral("SELECT p.InvId, p.InvDate, p.InvNo, p.BillAmount FROM tblPurchase p WHERE p.InvDate BETWEEN ? AND ?")));
        const QString lines =
            QStringLiteral("FROM tblPurchase p JOIN tblPurchaseItem pi ON pi.InvID = p.InvId WHERE p.InvDate BETWEEN ? AND ?");
        const QString linesShown = QStringLiteral(
            "FROM tblPurchase p JOIN tblPurchaseItem pi ON pi.InvID = p.InvId JOIN tblLedger l ON p.LedgerId = l.LID JOIN tblItemMaster i ON "
            "i.ItemID = pi.ItemId WHERE p.InvDate BETWEEN ? AND ?");
        if (wanted("detail"))
            printBeside(name, "the purchase day book detail of May (first rows: the view's first page)",
                        beside(db,
                               QStringLiteral("SELECT p.StockDate, p.InvDate, p.InvNo, l.LAliasName, p.Discount, p.OtherExpense, p.EntryTax, "
                                              "p.BillAmount, p.InvId, p.VchType, i.ItemCode, i.ItemName, pi.Qty, pi.Prate, pi.TaxPer, "
                                              "pi.TaxAmount, pi.NetAmount ") +
                                   linesShown,
                               QStringLiteral("SELECT pi.InvID, pi.ItemId, pi.Qty, pi.NetAmount ") + lines +
                                   QStringLiteral(" ORDER BY pi.ItemId, pi.InvID, pi.SLNO"),
                               month, request(rp::kDetail), false, QStringLiteral("SELECT pi.InvID, pi.ItemId, pi.Qty, pi.NetAmount ") + lines));
        if (wanted("category"))
            printBeside(name, "the category summary of May",
                        beside(db, QStringLiteral("SELECT pi.ItemId, pi.Qty, pi.Prate, pi.NetAmount ") + lines,
                               QStringLiteral("SELECT i.CategoryID, SUM(pi.Qty), AVG(pi.Prate), SUM(pi.NetAmount) FROM tblPurchase p JOIN "
                                              "tblPurchaseItem pi ON pi.InvID = p.InvId JOIN tblItemMaster i ON i.ItemID = pi.ItemId "
                                              "WHERE p.InvDate BETWEEN ? AND ? GROUP BY i.CategoryID"),
                               month, request(rp::kCategorySummary)));
        if (wanted("tax"))
            printBeside(name, "the purchase tax statement of May",
                        beside(db,
                               QStringLiteral("SELECT i.ItemID, i.ItemName, i.ItemCode, pi.Qty, pi.Prate, pi.TaxPer, pi.iCessOnTax, "
                                              "pi.ItaxableAmount, pi.TaxAmount, pi.NetAmount ") +
                                   linesShown,
                               QStringLiteral("SELECT pi.ItemId, pi.Prate, pi.TaxPer, SUM(pi.Qty), SUM(pi.TaxAmount) ") + lines +
                                   QStringLiteral(" GROUP BY pi.ItemId, pi.Prate, pi.TaxPer"),
                               month, request(rp::kTaxStatement), false,
                               QStringLiteral("SELECT pi.ItemId, pi.Prate, pi.TaxPer, pi.Qty, pi.TaxAmount ") + lines));
        if (wanted("display"))
            company.inDisplay([&] { showRequestInWindow(name, request(rp::kDetail)); });
        std::printf("%s: purchase reports: peak resident memory %.0f MB; load %s\n", name, peakMb(), qPrintable(sdtest::LoadText()));
    } catch (const std::exception& e) {
        std::printf("%s: the purchase reports benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}


// SD_BENCH_PART=analysis2: the analysis window's month-end reports on the journal of
// SD_BENCH_VOUCHERS vouchers (100,000 by default) and SD_BENCH_SALES sales bills (300,000 by
// default) of 3 lines spread over 10,000 items: the monthly summary of May and of the year (both
// forms), the item sales summary of the year, and the accounts migration over the 1,000 ledgers;
// each beside a plain aggregate of the same rows.
void analysisLists(sd::Engine engine)
{
    namespace ra = reports::analysis;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    try {
        ra::RegisterListsAndSummaries();
        const qint64 vouchers = qEnvironmentVariableIsSet("SD_BENCH_VOUCHERS") ? qgetenv("SD_BENCH_VOUCHERS").toLongLong() : 100000;
        const qint64 bills = qEnvironmentVariableIsSet("SD_BENCH_SALES") ? qgetenv("SD_BENCH_SALES").toLongLong() : 300000;
        const qint64 items = 10000;
        const QDate fyStart(2026, 4, 1), yearEnd(2027, 3, 31), may1(2026, 5, 1), may31(2026, 5, 31);
        const double fill = ms([&] {
            sdtest::AddBenchLedgers(db);
            sdtest::FillJournal(db, sdtest::BenchJournal(fyStart, vouchers), [&] { return scratch.openAnother(); });
            sdtest::AddBenchBills(db, fyStart, bills, bills / 10);
            sdtest::AddBenchBillMovements(db, bills);
            sdtest::AddBenchItemSpread(db, items, bills);
            for (const char* table : {"tblVoucher", "tblSales", "tblSalesItem", "tblPurchase", "tblStockHistory", "tblItemMaster"})
                db.exec(QStringLiteral("ANALYZE ") + QLatin1String(table));
        });
        std::printf("%s: analysis reports: %lld vouchers, %lld sales bills over %lld items written in %.0f ms\n", name, vouchers,
                    bills, items, fill);
        std::fflush(stdout);
        const auto summary = [&](const QDate& from, const QDate& to, bool daily) {
            reports::ReportRequest r;
            r.kind = QLatin1String(ra::kMonthlySummary);
            r.from = from;
            r.to = to;
            r.detail = daily;
            return r;
        };
        const QString postings = QStringLiteral("SELECT TrDate, TrType, AmountD, AmountC FROM tblVoucher WHERE TrDate BETWEEN ? AND ?");
        const QString grouped = QStringLiteral("SELECT TrDate, TrType, SUM(AmountD), SUM(AmountC) FROM tblVoucher WHERE TrDate "
                                               "BETWEEN ? AND ? GROUP BY TrDate, TrType");
        printBeside(name, "the monthly summary of May", beside(db, postings, grouped, {may1, may31}, summary(may1, may31, false)));
        printBeside(name, "the monthly summary of the year", beside(db, postings, grouped, {fyStart, yearEnd}, summary(fyStart, yearEnd, false)));
        printBeside(name, "the daily summary of the year", beside(db, postings, grouped, {fyStart, yearEnd}, summary(fyStart, yearEnd, true)));
        reports::ReportRequest itemsYear;
        itemsYear.kind = QLatin1String(ra::kMonthlyAnalysisItem);
        itemsYear.from = fyStart;
        itemsYear.to = yearEnd;
        itemsYear.ids = {0};
        itemsYear.options.insert(QLatin1String(ra::kOptSales), true);
        printBeside(name, "the item sales summary of the year",
                    beside(db, QStringLiteral("SELECT ItemID, VchDate, QtyOut FROM tblStockHistory WHERE VchDate BETWEEN ? AND ?"),
                           QStringLiteral("SELECT ItemID, VchDate, SUM(QtyOut) FROM tblStockHistory WHERE VchDate BETWEEN ? AND ? "
                                          "GROUP BY ItemID, VchDate"),
                           {fyStart, yearEnd}, itemsYear));
        reports::ReportRequest accounts;
        accounts.kind = ra::InlineKind(QLatin1String(ra::kAccountsMigration));
        accounts.from = fyStart;
        accounts.to = yearEnd;
        printBeside(name, "the accounts migration",
                    beside(db, QStringLiteral("SELECT LedgerID, TrDate, Balance FROM tblLedgerDayTotal WHERE TrDate BETWEEN ? AND ?"),
                           QStringLiteral("SELECT LedgerID, SUM(Balance) FROM tblLedgerDayTotal WHERE TrDate BETWEEN ? AND ? "
                                          "GROUP BY LedgerID"),
                           {fyStart.addDays(-1), yearEnd}, accounts));
        std::printf("%s: analysis reports: peak resident memory %.0f MB\n", name, peakMb());
    } catch (const std::exception& e) {
        std::printf("%s: the analysis reports benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

}  // namespace

namespace {

// SD_BENCH_PART=profit: the profit reports over SD_BENCH_SALES sales bills (1,000,000 by default) of
// 3 lines and a tenth as many purchases of 5 lines, their lines spread over SD_BENCH_PROFIT_ITEMS
// items (10,000) with cost rates, rates without tax and 20 salesmen, and the stock generator's
// SD_BENCH_PROFIT_MOVEMENTS movements of those items (3,500,000): the item-wise profit statement
// of the year, the bill-wise and item profit statements of May, the salesmen's profit and the
// sales against purchases of the year, each beside a plain GROUP BY over the same rows.
void profitReports(sd::Engine engine)
{
    namespace ra = reports::analysis;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    try {
        ra::RegisterProfitReports();
        const auto env = [](const char* var, qint64 fallback) {
            return qEnvironmentVariableIsSet(var) ? qgetenv(var).toLongLong() : fallback;
        };
        const qint64 bills = env("SD_BENCH_SALES", 1000000), items = env("SD_BENCH_PROFIT_ITEMS", 10000);
        const qint64 movements = env("SD_BENCH_PROFIT_MOVEMENTS", 3500000);
        const QDate fyStart(2026, 4, 1), yearEnd(2027, 3, 31), may1(2026, 5, 1), may31(2026, 5, 31);
        const double fill = ms([&] {
            sdtest::AddBenchLedgers(db);
            sdtest::AddBenchStock(db, fyStart, items, movements);
            sdtest::AddBenchBills(db, fyStart, bills, bills / 10);
            sdtest::AddBenchProfit(db, bills, bills / 10, items);
            for (const char* table : {"tblSales", "tblSalesItem", "tblPurchase", "tblStockHistory", "tblItemMonthTotal", "tblItemMaster"})
                db.exec(QStringLiteral("ANALYZE ") + QLatin1String(table));
        });
        std::printf("%s: profit reports: %lld sales bills, %lld purchases, %lld items, %lld movements written in %.0f ms\n", name, bills,
                    bills / 10, items, movements, fill);
        std::fflush(stdout);
        const auto request = [&](const QString& kind, const QDate& from, const QDate& to) {
            reports::ReportRequest r;
            r.kind = kind;
            r.from = from;
            r.to = to;
            return r;
        };
        const sd::Params year{fyStart, yearEnd}, month{may1, may31};
        printBeside(name, "the item-wise profit statement of the year",
                    beside(db, QStringLiteral("SELECT h.ItemID, h.VchType, h.QtyIN, h.QtyOut, h.PvalueIN, h.PvalueOut, h.SValueOut "
                                              "FROM tblStockHistory h WHERE h.VchDate <= ? AND h.VchDate >= ?"),
                           QStringLiteral("SELECT h.ItemID, SUM(h.QtyIN - h.QtyOut), SUM(h.PvalueIN - h.PvalueOut), SUM(h.SValueOut) "
                                          "FROM tblStockHistory h WHERE h.VchDate <= ? AND h.VchDate >= ? GROUP BY h.ItemID"),
                           {yearEnd, fyStart}, request(QLatin1String(ra::kItemWiseProfit), fyStart, yearEnd)));
        const QString lines = QStringLiteral(" FROM tblSales s JOIN tblSalesItem si ON si.InvID = s.InvId WHERE s.Cancelled = 0 AND "
                                             "s.InvDate BETWEEN ? AND ?");
        printBeside(name, "the bill-wise profit statement of May",
                    beside(db, QStringLiteral("SELECT s.InvId, si.Qty, si.SRateTaxExclusive, si.Prate") + lines,
                           QStringLiteral("SELECT s.InvId, SUM(si.Qty * si.SRateTaxExclusive), SUM(si.Qty * si.Prate)") + lines +
                               QStringLiteral(" GROUP BY s.InvId"),
                           month, request(ra::InlineKind(QLatin1String(ra::kProfitBill)), may1, may31)));
        printBeside(name, "the item profit statement of May",
                    beside(db, QStringLiteral("SELECT si.ItemId, si.Qty, si.SRateTaxExclusive, si.Prate") + lines,
                           QStringLiteral("SELECT si.ItemId, SUM(si.Qty), SUM(si.Qty * si.SRateTaxExclusive), SUM(si.Qty * si.Prate)") + lines +
                               QStringLiteral(" GROUP BY si.ItemId"),
                           month, request(ra::InlineKind(QLatin1String(ra::kProfitItems)), may1, may31)));
        printBeside(name, "the salesmen's profit of the year",
                    beside(db, QStringLiteral("SELECT s.SalesMan, s.InvId, si.Qty, si.SRateTaxExclusive, si.Prate") + lines,
                           QStringLiteral("SELECT s.SalesMan, SUM(si.Qty * si.SRateTaxExclusive - si.Qty * si.Prate)") + lines +
                               QStringLiteral(" GROUP BY s.SalesMan"),
                           year, request(ra::InlineKind(QLatin1String(ra::kProfitSalesMan)), fyStart, yearEnd)));
        printBeside(name, "the sales against purchases of the year",
                    beside(db, QStringLiteral("SELECT s.InvDate, s.BillAmt FROM tblSales s WHERE s.InvDate BETWEEN ? AND ?"),
                           QStringLiteral("SELECT s.InvDate, SUM(s.BillAmt) FROM tblSales s WHERE s.InvDate BETWEEN ? AND ? GROUP BY s.InvDate"),
                           year, request(QLatin1String(ra::kSalesVsPurchaseProfit), fyStart, yearEnd)));
        std::printf("%s: profit reports: peak resident memory %.0f MB\n", name, peakMb());
    } catch (const std::exception& e) {
        std::printf("%s: the profit reports benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

}  // namespace

namespace {

// SD_BENCH_PART=stockvalues: the stock value reports on the stock generator's
// SD_BENCH_STOCK_MOVEMENTS movements (10,000,000 by default) of a hundredth as many items and
// three batches each, each beside the raw read of the movements it stands on: "All Items" as on a
// day in mid-month, "Stock Report Category Wise" on "<ALL>", the batch value statement, the items
// to reorder (every tenth item has a level) and the non-moving items of a month.
void stockValueReports(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    namespace rst = reports::stock;
    KeptCompany company;
    try {
        rst::RegisterStockReports();
        const QDate fyStart(2026, 4, 1);
        keptOrFilled(company, engine, [&](sd::Db& filling) {
            fillBenchStock(filling, fyStart, name, "stock value reports");
            filling.exec(QStringLiteral("UPDATE tblItemMaster SET ROL = 1000 WHERE ItemID % 10 = 0"));
        });
        sd::Db& db = company.db();
        if (!company.filled)
            std::printf("%s: stock value reports over the movements kept from an earlier run; load %s\n", name,
                        qPrintable(sdtest::LoadText()));
        // SD_BENCH_ONLY=all, category, batch, reorder or nonmoving times that one alone.
        const QByteArray only = qgetenv("SD_BENCH_ONLY");
        const auto wanted = [&](const char* part) { return only.isEmpty() || only == part; };

        const QDate from(2027, 1, 1), to(2027, 1, 15);
        auto request = [&](const char* key, QVariantMap options) {
            reports::ReportRequest r;
            r.kind = rst::KindOf(QLatin1String(key));
            r.from = from;
            r.to = to;
            options.insert(QLatin1String(rst::kOptItemClasses), QStringLiteral("0"));
            options.insert(QLatin1String(rst::kOptCosting), 0);
            options.insert(QLatin1String(rst::kOptAll), true);
            options.insert(QLatin1String(rst::kOptChoice), QStringLiteral("<ALL>"));
            r.options = std::move(options);
            return r;
        };
        // The rates are this connection's, computed once as a report of the day would.
        mdlStock::CalcStockValuationRates(db, 0, to, false);
        const QString upTo = QStringLiteral("SELECT ItemID, BatchUnique, QtyIN, QtyOut FROM tblStockHistory WHERE VchDate <= ?");
        if (wanted("all"))
            printBeside(name, "\"Stock Report value All Items\" as on a day in mid-month",
                        beside(db, upTo,
                               QStringLiteral("SELECT ItemID, SUM(QtyIN) - SUM(QtyOut) FROM tblStockHistory WHERE VchDate <= ? GROUP BY ItemID "
                                              "HAVING SUM(QtyIN) - SUM(QtyOut) <> 0"),
                               {to}, request(rst::kValueAllItems, {})));
        if (wanted("category"))
            printBeside(name, "\"Stock Report Category Wise\" on \"<ALL>\"",
                        beside(db, upTo,
                               QStringLiteral("SELECT i.CategoryID, SUM(h.QtyIN) - SUM(h.QtyOut) FROM tblStockHistory h JOIN tblItemMaster i "
                                              "ON i.ItemID = h.ItemID WHERE h.VchDate <= ? GROUP BY i.CategoryID"),
                               {to}, request(rst::kValueCategory, {})));
        if (wanted("batch"))
            printBeside(name, "\"Stock Report value All Items BatchCode\", every item and batch",
                        beside(db, upTo,
                               QStringLiteral("SELECT h.ItemID, h.BatchUnique, SUM(h.QtyIN) - SUM(h.QtyOut) FROM tblStockHistory h WHERE "
                                              "h.VchDate <= ? GROUP BY h.ItemID, h.BatchUnique"),
                               {to}, request(rst::kValueBatch, {{QLatin1String(rst::kOptBatchCode), false}, {QLatin1String(rst::kOptMultiRates), false}})));
        if (wanted("reorder"))
            printBeside(name, "\"Stock Reorder Category Wise\" on \"<ALL>\"",
                        beside(db, QStringLiteral("SELECT ItemID, QtyIN, QtyOut FROM tblStockHistory WHERE VchDate > ?"),
                               QStringLiteral("SELECT ItemID, SUM(QtyIN) - SUM(QtyOut) FROM tblStockHistory WHERE VchDate > ? GROUP BY ItemID"),
                               {QDate(2000, 1, 1)}, request(rst::kReorderCategory, {})));
        const QDate monthEnd(2027, 1, 31);
        reports::ReportRequest nonMoving = request(rst::kNonMoving, {});
        nonMoving.to = monthEnd;
        if (wanted("nonmoving"))
            printBeside(name, "\"Non-Moving Items\" of a month",
                        beside(db, QStringLiteral("SELECT ItemID, VchType FROM tblStockHistory WHERE VchDate >= ? AND VchDate <= ?"),
                               QStringLiteral("SELECT DISTINCT ItemID FROM tblStockHistory WHERE VchDate >= ? AND VchDate <= ?"), {from, monthEnd},
                               nonMoving));
    } catch (const std::exception& e) {
        std::printf("%s: the stock value reports benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

// SD_BENCH_PART=orders: a year of SD_BENCH_ORDERS orders (50,000 by default) of 5 lines and
// SD_BENCH_SERVICES service receipts (20,000 by default) of 3 lines; the item-wise sales order
// list and "Service Wise" of the year, each beside the raw read of its rows and a plain aggregate.
void orderServiceReports(sd::Engine engine)
{
    namespace ra = reports::analysis;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    try {
        ra::RegisterOrderServiceReports();
        const qint64 orders = qEnvironmentVariableIsSet("SD_BENCH_ORDERS") ? qgetenv("SD_BENCH_ORDERS").toLongLong() : 50000;
        const qint64 receipts = qEnvironmentVariableIsSet("SD_BENCH_SERVICES") ? qgetenv("SD_BENCH_SERVICES").toLongLong() : 20000;
        const QDate fyStart(2026, 4, 1), fyEnd(2027, 3, 31);
        const double fill = ms([&] {
            sdtest::AddBenchOrders(db, fyStart, orders);
            sdtest::AddBenchServiceReceipts(db, fyStart, receipts);
            for (const char* table : {"tblOrder", "tblOrderItem", "tblItemMaster", "tblService"})
                db.exec(QStringLiteral("ANALYZE ") + QLatin1String(table));
        });
        std::printf("%s: order and service reports: %lld orders of 5 lines and %lld receipts of 3 lines written in %.0f ms\n", name,
                    orders, receipts, fill);
        std::fflush(stdout);
        const sd::Params year{fyStart, fyEnd};
        const auto aggregate = [&](const char* what, const QString& sql, double report) {
            std::vector<double> runs;
            for (int i = 0; i < 3; ++i)
                runs.push_back(ms([&] { rawRead(db, sql, year); }));
            std::printf("%s: %s: a plain aggregate of the same rows median %.0f ms; the report %.2f x it\n", name, what, median(runs),
                        report / std::max(1.0, median(runs)));
            std::fflush(stdout);
        };

        reports::ReportRequest items;
        items.kind = QLatin1String(ra::kItemWiseOrderList);
        items.from = fyStart;
        items.to = fyEnd;
        items.vchTypes.names = {QStringLiteral("SalesOrder")};
        items.options.insert(QLatin1String(ra::kOptCriteria), QStringLiteral("Sales Order Item wise"));
        const QString lines = QStringLiteral("FROM tblOrder o JOIN tblOrderItem oi ON oi.InvID = o.InvId WHERE o.VchType = 'SalesOrder' "
                                             "AND o.InvDate BETWEEN ? AND ?");
        const Beside b = beside(db, QStringLiteral("SELECT oi.InvID, oi.ItemId, oi.Qty, oi.Rate, oi.BalQty ") + lines,
                                QStringLiteral("SELECT o.InvId, o.VchType, o.InvNo, o.InvDate, l.LAliasName, i.ItemID, i.ItemName, "
                                               "o.OrderExecDate, oi.Qty, oi.Rate, oi.BalQty FROM tblOrder o JOIN tblLedger l ON "
                                               "l.LID = o.LedgerId JOIN tblOrderItem oi ON oi.InvID = o.InvId JOIN tblItemMaster i ON "
                                               "i.ItemID = oi.ItemId WHERE o.VchType = 'SalesOrder' AND o.InvDate BETWEEN ? AND ? "
                                               "ORDER BY i.ItemName, i.ItemID, o.InvDate, o.InvId, oi.slno"),
                                year, items);
        printBeside(name, "the item-wise sales order list of the year", b);
        aggregate("the item-wise sales order list of the year",
                  QStringLiteral("SELECT oi.ItemId, COUNT(*), SUM(oi.Qty), SUM(oi.BalQty) ") + lines + QStringLiteral(" GROUP BY oi.ItemId"),
                  b.whole);

        const ra::ServiceDispatch d = ra::DispatchService({QStringLiteral("Service Wise"), fyStart, fyEnd, QStringLiteral("<ALL>"), 0, 0, false});
        if (!d.shown)
            throw std::runtime_error("no Service Wise request");
        const QString receiptLines = QStringLiteral("FROM tblService WHERE Vchdate BETWEEN ? AND ?");
        const Beside s = beside(db, QStringLiteral("SELECT VchId, VchNo, Vchdate, Party, Narration, Amount ") + receiptLines,
                                QStringLiteral("SELECT 'OpenTrans' AS opentype, VchId, 'ServiceReceipt', VchNo, Vchdate, Party, Narration, "
                                               "Amount + CASE INCLUSIVE WHEN 0 THEN (Amount * STPer / 100) + ((Amount * STPer / 100) * "
                                               "AstPer / 100) ELSE 0 END ") +
                                    receiptLines + QStringLiteral(" ORDER BY Vchdate, VchId, SLNo"),
                                year, d.shown->request);
        printBeside(name, "Service Wise of the year", s);
        aggregate("Service Wise of the year", QStringLiteral("SELECT COUNT(*), SUM(Amount) ") + receiptLines, s.whole);
        std::printf("%s: order and service reports: peak resident memory %.0f MB\n", name, peakMb());
    } catch (const std::exception& e) {
        std::printf("%s: the order and service reports benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

// SD_BENCH_PART=returns: the stock movement and return reports of a year over SD_BENCH_STOCK_VOUCHERS
// (50,000 by default) each of sales returns, purchase returns, delivery notes and receipt notes of
// two lines, each beside the raw read of the same rows.
void stockReturnReports(sd::Engine engine)
{
    namespace ra = reports::analysis;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    try {
        ra::RegisterStockMovementReports();
        ra::RegisterReturnReports();
        const qint64 perKind =
            qEnvironmentVariableIsSet("SD_BENCH_STOCK_VOUCHERS") ? qgetenv("SD_BENCH_STOCK_VOUCHERS").toLongLong() : 50000;
        const QDate fyStart(2026, 4, 1), fyEnd(2027, 3, 31);
        const double fill = ms([&] {
            sdtest::AddBenchLedgers(db);
            sdtest::AddBenchStockVouchers(db, fyStart, perKind);
            for (const char* table : {"tblStockJournal", "tblStockJournalDetail", "tblStockHistory", "tblItemMaster"})
                db.exec(QStringLiteral("ANALYZE ") + QLatin1String(table));
        });
        std::printf("%s: stock movement and return reports: %lld vouchers of each kind written in %.0f ms\n", name, perKind, fill);
        std::fflush(stdout);
        const auto year = [&](const QString& kind, QVariantMap options = {}) {
            reports::ReportRequest r;
            r.kind = kind;
            r.from = fyStart;
            r.to = fyEnd;
            r.options = std::move(options);
            return r;
        };
        const sd::Params period{fyStart, fyEnd};
        const QString returnLines = QStringLiteral(
            "FROM tblStockJournal sj JOIN tblStockJournalDetail d ON d.VchID = sj.VchID WHERE sj.VchType = 'Sales Return' AND "
            "sj.VchDate BETWEEN ? AND ?");
        printBeside(name, "the sales return day book detail of a year",
                    beside(db, QStringLiteral("SELECT sj.VchID, sj.VchDate, d.ItemID, d.QtyIN, d.Amount ") + returnLines,
                           QStringLiteral("SELECT sj.VchID, sj.VchDate, d.ItemID, d.QtyIN, d.Amount ") + returnLines +
                               QStringLiteral(" ORDER BY d.ItemID, sj.VchID"),
                           period,
                           year(ra::ReturnKind(QStringLiteral("Sales Return DayBook Detail")),
                                {{QLatin1String(ra::kOptTaxMode), QStringLiteral("VAT")}})));
        printBeside(name, "the sales return tax statement of a year",
                    beside(db, QStringLiteral("SELECT d.TaxPer, d.ItemID, d.QtyIN, d.TaxAmount, d.Amount ") + returnLines,
                           QStringLiteral("SELECT d.TaxPer, d.ItemID, SUM(d.QtyIN), SUM(d.TaxAmount), SUM(d.Amount) ") + returnLines +
                               QStringLiteral(" GROUP BY d.TaxPer, d.ItemID"),
                           period, year(ra::ReturnKind(QStringLiteral("Sales Return Tax Statement")))));
        printBeside(name, "the delivery note day book of a year",
                    beside(db, QStringLiteral("SELECT sj.VchID, sj.VchDate, sj.VchNo, sj.Amount FROM tblStockJournal sj WHERE "
                                              "sj.VchType = 'Delivery Note' AND sj.VchDate BETWEEN ? AND ?"),
                           QStringLiteral("SELECT sj.VchID, sj.VchDate, sj.VchNo, l.LAliasName, sj.Amount FROM tblStockJournal sj JOIN "
                                          "tblLedger l ON l.LID = sj.LedgerID WHERE sj.VchType = 'Delivery Note' AND sj.VchDate BETWEEN "
                                          "? AND ? ORDER BY sj.VchDate, sj.VchNo"),
                           period, year(ra::StockMovementKind(QStringLiteral("Delivery Note DayBook")))));
        printBeside(name, "the delivery note items of a year",
                    beside(db, QStringLiteral("SELECT d.ItemID, d.QtyOut, d.Amount FROM tblStockJournal sj JOIN tblStockJournalDetail d ON "
                                              "d.VchID = sj.VchID WHERE sj.VchType = 'Delivery Note' AND sj.VchDate BETWEEN ? AND ?"),
                           QStringLiteral("SELECT d.ItemID, SUM(d.QtyOut), SUM(d.Amount) FROM tblStockJournal sj JOIN tblStockJournalDetail "
                                          "d ON d.VchID = sj.VchID WHERE sj.VchType = 'Delivery Note' AND sj.VchDate BETWEEN ? AND ? "
                                          "GROUP BY d.ItemID"),
                           period, year(ra::StockMovementKind(QStringLiteral("Delivery Note Item")))));
        std::printf("%s: stock movement and return reports: peak resident memory %.0f MB\n", name, peakMb());
    } catch (const std::exception& e) {
        std::printf("%s: the stock movement and return reports benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

// SD_BENCH_PART=supplierstock: the analysis window's supplier stock reports and books of a year
// over SD_BENCH_SALES sales bills (365,000 by default: about 1,000 a day) and SD_BENCH_PURCHASES
// purchase bills (20,000), their lines and the sales' movements under 97 batch codes: the FIFO
// stock balance and the purchase day book of the busiest supplier, the transaction statistics of
// the year and the daily sales sheet of one day, each beside the raw read of the same rows.
void supplierStockReports(sd::Engine engine)
{
    namespace ra = reports::analysis;
    namespace la = reports::accounts;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    try {
        ra::RegisterSupplierStockReports();
        la::RegisterRegisters();
        la::RegisterDayBooks();
        const qint64 sales = qEnvironmentVariableIsSet("SD_BENCH_SALES") ? qgetenv("SD_BENCH_SALES").toLongLong() : 365000;
        const qint64 purchases = qEnvironmentVariableIsSet("SD_BENCH_PURCHASES") ? qgetenv("SD_BENCH_PURCHASES").toLongLong() : 20000;
        const QDate fyStart(2026, 4, 1), fyEnd(2027, 3, 31), day(2026, 9, 15);
        const double fill = ms([&] {
            sdtest::AddBenchLedgers(db);
            sdtest::AddBenchBills(db, fyStart, sales, purchases);
            sdtest::AddBenchBillMovements(db, sales);
            sdtest::AddBenchPurchaseItems(db, purchases);
            // A batch code a bill: the purchases' lines, the sales' lines and their movements.
            db.exec(QStringLiteral("UPDATE tblPurchaseItem SET BatchCode = 'B' || CAST(InvID % 97 AS VARCHAR(10))"));
            db.exec(QStringLiteral("UPDATE tblSalesItem SET BatchCode = 'B' || CAST(InvID % 97 AS VARCHAR(10))"));
            db.exec(QStringLiteral("UPDATE tblStockHistory SET BatchCode = 'B' || CAST(RefId % 97 AS VARCHAR(10))"));
            for (const char* table : {"tblPurchase", "tblPurchaseItem", "tblSales", "tblSalesItem", "tblStockHistory"})
                db.exec(QStringLiteral("ANALYZE ") + QLatin1String(table));
        });
        const qint64 supplier =
            db.scalar(QStringLiteral("SELECT LedgerID FROM tblPurchase GROUP BY LedgerID ORDER BY COUNT(*) DESC, LedgerID")).toLongLong();
        std::printf("%s: supplier stock: %lld sales and %lld purchase bills written in %.0f ms; the busiest supplier %lld\n", name, sales,
                    purchases, fill, supplier);
        std::fflush(stdout);
        const auto request = [&](const char* kind, const QDate& from, const QDate& to) {
            reports::ReportRequest r;
            r.kind = QLatin1String(kind);
            r.from = from;
            r.to = to;
            r.ids = {supplier};
            r.options.insert(QLatin1String(la::kOptAnalysisForm), true);
            return r;
        };
        const QString lines = QStringLiteral("FROM tblPurchase p JOIN tblPurchaseItem pi ON pi.InvID = p.InvID WHERE p.LedgerID = ? "
                                             "AND p.InvDate BETWEEN ? AND ?");
        const sd::Params year{supplier, fyStart, fyEnd};
        printBeside(name, "the supplier-wise FIFO stock balance of the year",
                    beside(db, QStringLiteral("SELECT pi.InvID, pi.ItemID, pi.BatchCode, pi.Qty ") + lines,
                           QStringLiteral("SELECT pi.InvID, pi.ItemID, pi.BatchCode, pi.Qty ") + lines +
                               QStringLiteral(" ORDER BY p.InvDate, p.InvID, pi.SLNO"),
                           year, request(ra::kSupplierStockFifo, fyStart, fyEnd)));
        printBeside(name, "the supplier's purchase day book of the year",
                    beside(db, QStringLiteral("SELECT pi.InvID, pi.ItemID, pi.BatchCode, pi.Qty ") + lines,
                           QStringLiteral("SELECT pi.InvID, pi.ItemID, pi.BatchCode, pi.Qty ") + lines +
                               QStringLiteral(" ORDER BY pi.InvID, pi.SLNO"),
                           year, request(ra::kSupplierPurchaseDayBook, fyStart, fyEnd)));
        printBeside(name, "the transaction statistics of the year",
                    beside(db, QStringLiteral("SELECT InvID FROM tblSales WHERE InvDate BETWEEN ? AND ?"),
                           QStringLiteral("SELECT COUNT(InvID) FROM tblSales WHERE InvDate BETWEEN ? AND ?"), {fyStart, fyEnd},
                           request(la::kTransactionStatistics, fyStart, fyEnd)));
        printBeside(name, "the daily sales sheet of a day",
                    beside(db, QStringLiteral("SELECT InvID, LedgerID, BillAmt FROM tblSales WHERE InvDate BETWEEN ? AND ?"),
                           QStringLiteral("SELECT InvID, LedgerID, BillAmt FROM tblSales WHERE InvDate BETWEEN ? AND ? "
                                          "AND COALESCE(Cancelled, 0) = 0 ORDER BY InvDate, InvNo, InvID"),
                           {day, day}, request(la::kSalesCashFlow, day, day)));
        std::printf("%s: supplier stock: peak resident memory %.0f MB\n", name, peakMb());
    } catch (const std::exception& e) {
        std::printf("%s: the supplier stock benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdtest::resetAppState();
    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    if (qgetenv("SD_BENCH_PART") == "drill") {
        sdtest::ForEachBenchEngine(drillDown);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "ageing") {
        sdtest::ForEachBenchEngine([](sd::Engine engine) {
            sdtest::ScratchDb scratch(engine);
            sdtest::AddBenchLedgers(scratch.db());
            ageingStatement(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL", scratch.db(), QDate(2026, 4, 1), QDate(2027, 3, 31));
        });
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "daybook") {
        sdtest::ForEachBenchEngine(run);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "stock") {
        sdtest::ForEachBenchEngine(stockValuation);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "scale") {
        sdtest::ForEachBenchEngine(scale);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "wide") {
        sdtest::ForEachBenchEngine(widePeriod);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "statements2") {
        sdtest::ForEachBenchEngine(statementsTwo);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "sales") {
        sdtest::ForEachBenchEngine(salesReports);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "salesgroups") {
        sdtest::ForEachBenchEngine(salesGroupReports);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "stockreports") {
        sdtest::ForEachBenchEngine(stockReports);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "purchase") {
        sdtest::ForEachBenchEngine(purchaseReports);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "registers") {
        sdtest::ForEachBenchEngine(registers);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "selectors") {
        sdtest::ForEachBenchEngine(selectorWindows);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "analysis2") {
        sdtest::ForEachBenchEngine(analysisLists);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "profit") {
        sdtest::ForEachBenchEngine(profitReports);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "stockvalues") {
        sdtest::ForEachBenchEngine(stockValueReports);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "orders") {
        sdtest::ForEachBenchEngine(orderServiceReports);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "returns") {
        sdtest::ForEachBenchEngine(stockReturnReports);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") == "supplierstock") {
        sdtest::ForEachBenchEngine(supplierStockReports);
        return 0;
    }
    if (qgetenv("SD_BENCH_PART") != "party")
        sdtest::ForEachBenchEngine(run);
    sdtest::ForEachBenchEngine(partyStatements);
    if (qgetenv("SD_BENCH_PART") != "party")
        sdtest::ForEachBenchEngine(registers);
    return 0;
}
