// The VAT returns on a busy shop's year: 1,000,002 sales lines (333,334 bills of 3 lines at five
// rates) and 20,000 purchases of 5 lines from sdtest::AddBenchBills, on SQLite and PostgreSQL.
// Form 10's and Form 100's Refresh for June (their fill steps, the grids made) each beside the
// same statements run raw in the same run, alternating which goes first; and each form's workbook
// written from the filled return. Medians of 5, with the process's peak resident memory.
// SD_BENCH_VAT_BILLS sets the sales bills (a tenth of the year: 33334), the purchases following.
#include "core/AppState.h"
#include "support/BenchBills.h"
#include "support/BenchJournal.h"
#include "support/TestEnv.h"
#include "vat/engine/Form10Schedules.h"
#include "vat/engine/Form100Boxes.h"
#include "vat/engine/Form100Sheet.h"
#include "vat/engine/Form10Sheet.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A Refresh and the raw read of its statements, five times each, taking turns at going first.
struct Timed {
    std::vector<double> refreshes, raws, ratios;
    QString line() const
    {
        return QStringLiteral("median %1 ms (worst %2), its statements raw median %3 ms, ratio median %4 (%5 to %6)")
            .arg(median(refreshes), 0, 'f', 0)
            .arg(*std::max_element(refreshes.begin(), refreshes.end()), 0, 'f', 0)
            .arg(median(raws), 0, 'f', 0)
            .arg(median(ratios), 0, 'f', 2)
            .arg(*std::min_element(ratios.begin(), ratios.end()), 0, 'f', 2)
            .arg(*std::max_element(ratios.begin(), ratios.end()), 0, 'f', 2);
    }
};

Timed timeRefresh(const std::function<void()>& refresh, const std::function<void()>& raw)
{
    refresh();  // statements prepared once before anything counts
    Timed t;
    for (int i = 0; i < 5; ++i) {
        double r = 0, w = 0;
        if (i % 2 == 0) {
            r = sdtest::ms(refresh);
            w = sdtest::ms(raw);
        } else {
            w = sdtest::ms(raw);
            r = sdtest::ms(refresh);
        }
        t.refreshes.push_back(r);
        t.raws.push_back(w);
        t.ratios.push_back(w > 0 ? r / w : 0);
    }
    return t;
}

// A form's sheet made and written five times (the i-th with its own name and file).
std::vector<double> timeWorkbook(const std::function<mdlReports::SheetModel(int)>& sheet)
{
    QTemporaryDir dir;
    std::vector<double> times;
    for (int i = 0; i < 5; ++i)
        times.push_back(sdtest::ms([&] { sheet(i).write(dir.filePath(QStringLiteral("w%1.xlsx").arg(i))); }));
    return times;
}

void rawRead(sd::Db& db, const QVector<vat::Statement>& statements)
{
    for (const vat::Statement& st : statements)
        db.each(st.first, st.second, [](const sd::Row&) { return true; });
}

vat::Form10Return returnOf(const vat::Form10Fill& f)
{
    vat::Form10Return r;
    r.state = QStringLiteral("KERALA");
    r.sales = f.sales.grid;
    r.notes = f.notes;
    r.purchases = f.purchases.grid;
    r.transfers = f.transfers;
    for (reports::ReportTable* t : {&r.kgst, &r.reverseTax, &r.capitalGoods})
        t->setColumnCount(7);
    r.specialRebate.setColumnCount(10);
    r.payments.setColumnCount(4);
    r.taxPayCaptions = vat::TaxPayCaptions();
    for (int i = 0; i < vat::kTaxPayRows; ++i)
        r.taxPayAmounts << QStringLiteral("0.00");
    r.enclosures = vat::Enclosures();
    r.enclosed = QVector<bool>(r.enclosures.size(), true);
    r.declaration2 = vat::Declaration2(r.state);
    return r;
}

// Form 100's Refresh and workbook on the same books.
void form100(sd::Db& db, const vat::Period& june)
{
    vat::Form100Fill filled;
    const Timed t = timeRefresh([&] { filled = vat::FillForm100(db, june); },
                                [&] { rawRead(db, vat::Form100Statements(db, june)); });
    vat::Form100Return form;
    form.turnover = filled.sales.turnover.value_or(reports::ReportTable());
    form.local = filled.sales.local.value_or(reports::ReportTable());
    form.interstate = filled.sales.interstate.value_or(reports::ReportTable());
    form.purchases = filled.purchases.grid.value_or(reports::ReportTable());
    form.netTax = filled.netTax;
    const std::vector<double> books = timeWorkbook(
        [&](int i) { return vat::Form100Sheet(form, vat::Form100SheetName(QDate(2026, 6, 30), QTime(10, 0, i))); });
    std::printf("  Form 100's Refresh for June (box 2 %s, box 4.1 %.2f, box 4.3 %.2f): %s; the Form 100 workbook median "
                "%.1f ms; peak resident memory %.0f MB\n",
                qPrintable(form.turnover.rowCount() > 1 ? form.turnover.text(1, 2) : QStringLiteral("-")), filled.outputTax,
                filled.inputCredit, qPrintable(t.line()), median(books), sdtest::PeakResidentMb());
}

void run(sd::Engine engine)
{
    const qint64 bills = qEnvironmentVariableIsSet("SD_BENCH_VAT_BILLS") ? qEnvironmentVariableIntValue("SD_BENCH_VAT_BILLS")
                                                                          : 333334;
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    const QDate fyStart(2026, 4, 1);
    const vat::Period june{QDate(2026, 6, 1), QDate(2026, 6, 30)};
    const vat::Form10Options options{false, true};
    try {
        const double fill = sdtest::ms([&] {
            sdtest::AddBenchBills(db, fyStart, bills, std::max<qint64>(1, bills * 20000 / 333334));
            // Every line a commodity of its item, the items 1 to 5 of the bills' lines.
            for (int item = 1; item <= 5; ++item)
                db.exec(QStringLiteral("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, CommCode, ScheduleNo) VALUES (?, ?, ?, ?, ?)"),
                        {item, QStringLiteral("B%1").arg(item), QStringLiteral("BENCH ITEM %1").arg(item),
                         QString::number(3000 + item), QString::number(item)});
            if (db.isPostgres()) {
                for (const char* table : {"tblSales", "tblSalesItem", "tblPurchase", "tblPurchaseItem", "tblItemMaster"})
                    db.exec(QStringLiteral("VACUUM ANALYZE ") + QLatin1String(table));
            } else {
                db.exec(QStringLiteral("ANALYZE"));
            }
        });
        const int lines = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSalesItem")).toInt();
        const int juneLines = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSalesItem i JOIN tblSales b ON b.InvId = "
                                                       "i.InvID WHERE b.InvDate >= ? AND b.InvDate < ?"),
                                        {june.from, june.to.addDays(1)})
                                  .toInt();
        vat::Form10Fill filled;
        const Timed form10 = timeRefresh([&] { filled = vat::FillForm10(db, june, options); },
                                         [&] { rawRead(db, vat::Form10Statements(db, june, options)); });
        const vat::Form10Return form = returnOf(filled);
        const std::vector<double> books = timeWorkbook(
            [&](int i) { return vat::Form10Sheet(form, vat::Form10SheetName(QDate(2026, 6, 30), QTime(10, 0, i))); });
        std::printf("%s: %d sales lines (%d in June) filled in %.0f ms; Form 10's Refresh for June (output tax %s, "
                    "input tax %s): %s; the Form 10 workbook median %.1f ms (worst %.1f); peak resident memory %.0f MB\n",
                    name, lines, juneLines, fill, qPrintable(filled.sales.outputTax.value_or("-")),
                    qPrintable(filled.purchases.inputTax.value_or("-")), qPrintable(form10.line()), median(books),
                    *std::max_element(books.begin(), books.end()), sdtest::PeakResidentMb());
        std::fflush(stdout);
        form100(db, june);
    } catch (const std::exception& e) {
        std::printf("%s: the VAT benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    sdtest::resetAppState();
    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
    return 0;
}
