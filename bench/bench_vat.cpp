// The VAT returns on a busy shop's year: 1,000,002 sales lines (333,334 bills of 3 lines at five
// rates) and 20,000 purchases of 5 lines from sdtest::AddBenchBills, on SQLite and PostgreSQL.
// Form 10's Refresh for June (its four fill steps, the grids made) beside the same statements run
// raw in the same run, alternating which goes first; and the Form 10 workbook written from the
// filled return. Medians of 5, with the process's peak resident memory.
#include "core/AppState.h"
#include "support/BenchBills.h"
#include "support/BenchJournal.h"
#include "support/TestEnv.h"
#include "vat/engine/Form10Schedules.h"
#include "vat/engine/Form10Sheet.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    const QDate fyStart(2026, 4, 1);
    const vat::Period june{QDate(2026, 6, 1), QDate(2026, 6, 30)};
    const vat::Form10Options options{false, true};
    try {
        const double fill = sdtest::ms([&] {
            sdtest::AddBenchBills(db, fyStart, 333334, 20000);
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
        auto refresh = [&] { filled = vat::FillForm10(db, june, options); };
        auto raw = [&] {
            for (const vat::Statement& st : vat::Form10Statements(db, june, options))
                db.each(st.first, st.second, [](const sd::Row&) { return true; });
        };
        refresh();  // statements prepared once before anything counts
        std::vector<double> refreshes, raws, ratios;
        for (int i = 0; i < 5; ++i) {
            double r = 0, w = 0;
            if (i % 2 == 0) {
                r = sdtest::ms(refresh);
                w = sdtest::ms(raw);
            } else {
                w = sdtest::ms(raw);
                r = sdtest::ms(refresh);
            }
            refreshes.push_back(r);
            raws.push_back(w);
            ratios.push_back(w > 0 ? r / w : 0);
        }
        QTemporaryDir dir;
        const vat::Form10Return form = returnOf(filled);
        std::vector<double> books;
        for (int i = 0; i < 5; ++i)
            books.push_back(sdtest::ms([&] {
                vat::Form10Sheet(form, vat::Form10SheetName(QDate(2026, 6, 30), QTime(10, 0, i)))
                    .write(dir.filePath(QStringLiteral("f%1.xlsx").arg(i)));
            }));
        std::printf("%s: %d sales lines (%d in June) filled in %.0f ms; Form 10's Refresh for June (output tax %s, "
                    "input tax %s): median %.0f ms (worst %.0f), its statements raw median %.0f ms, ratio median %.2f "
                    "(%.2f to %.2f); the Form 10 workbook median %.1f ms (worst %.1f); peak resident memory %.0f MB\n",
                    name, lines, juneLines, fill, qPrintable(filled.sales.outputTax.value_or("-")),
                    qPrintable(filled.purchases.inputTax.value_or("-")), median(refreshes),
                    *std::max_element(refreshes.begin(), refreshes.end()), median(raws), median(ratios),
                    *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()),
                    median(books), *std::max_element(books.begin(), books.end()), sdtest::PeakResidentMb());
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
