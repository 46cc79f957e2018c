// What a cashier waits for at a touch counter with 200,000 items: a category tap filling 100 item
// buttons with their pictures (the items read, the page's pictures read at once, decoded and fitted
// to the button), a keystroke of the pad's item search, and the print data of a 100-line counter
// bill; on SQLite and on PostgreSQL.
#include "support/TestEnv.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/print/BillPrintRecord.h"
#include "counter/engine/CounterPrint.h"
#include "counter/engine/ItemButtons.h"
#include "masters/items/ItemRecord.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <map>

namespace {

constexpr int kItems = 200000;

// The scratch database owns what db points to, so the pointer is good only as long as scratch
// lives. A null db marks a company not yet made.
struct Company {
    std::unique_ptr<sdtest::ScratchDb> scratch;
    sd::Db* db = nullptr;
};

void fill(sd::Db& db)
{
    sd::Transaction tx(db);
    // Counts from 1 up to the number put in for %1, letting the database make the rows itself
    // instead of receiving each from here.
    const QString series = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) ");
    db.exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (901, 'GROCERY'), (902, 'OTHERS')");
    // Everything about an item follows from its number x: item 100 is IC100, SOAP 100, with rates
    // 3, 8 and 13, in GROCERY and inactive. Items 1 to 150 are the grocery ones, of which 50, 100
    // and 150 are inactive.
    db.exec(QStringLiteral("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Unit, Prate, Srate, MRP, CategoryID, "
                           "ActiveStatus) ") +
            series.arg(kItems) +
            QStringLiteral("SELECT x, 'IC' || CAST(x AS TEXT), CASE x % 3 WHEN 0 THEN 'SUGAR ' WHEN 1 THEN 'SOAP ' ELSE 'RICE ' END "
                           "|| CAST(x AS TEXT), 'NOS', x % 97, x % 97 + 5, x % 97 + 10, CASE WHEN x <= 150 THEN 901 ELSE 902 END, "
                           "CASE x % 50 WHEN 0 THEN 0 ELSE 1 END FROM n"));
    // The grocery items have pictures of a camera's size.
    QImage photo(320, 240, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    // Encoded once and stored 150 times; the benchmark still decodes each item's copy separately.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPG");
    for (int id = 1; id <= 150; ++id)
        masters::StorePicture(db, "ITEM", id, "item.jpg", jpeg);
    tx.commit();
    // Gives the query planner statistics on the new rows, without which it could choose plans
    // unlike those of a company in use.
    db.exec(QStringLiteral("ANALYZE"));
}

// Makes and fills an engine's company at first use and hands the same one to later calls. The
// library may call a benchmark function several times to settle its iteration count, so the fill
// must not be repeated. After a null the caller has to return without entering its loop.
sd::Db* company(benchmark::State& state, sd::Engine engine)
{
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL unreachable");
        return nullptr;
    }
    static std::map<sd::Engine, Company> companies;
    auto& c = companies[engine];
    if (!c.db) {
        c.scratch = std::make_unique<sdtest::ScratchDb>(engine);
        c.db = &c.scratch->db();
        fill(*c.db);
    }
    return c.db;
}

const char* label(sd::Engine e) { return e == sd::Engine::SQLite ? "SQLite" : "PostgreSQL"; }

void BM_CategoryTap(benchmark::State& state)
{
    // The engine travels as the integer given to Arg at registration.
    const auto engine = static_cast<sd::Engine>(state.range(0));
    sd::Db* db = company(state, engine);
    if (!db)
        return;
    // Whole-number division: a button of 100 by 83 pixels.
    const QSize cell(1500 / 15, (1500 - 250) / 15);
    int shown = 0;
    for (auto _ : state) {
        const auto items = counter::ButtonItemList(*db, "GROCERY", counter::ItemsBy::Category);
        QList<qint64> ids;
        for (const auto& b : items)
            ids << b.id;
        const auto pictures = masters::ItemEngine::LoadPictures(*db, "ITEM", ids);
        // Set to 0 for each tap, so the reported counter is the buttons of one tap and not a
        // running total.
        shown = 0;
        for (const auto& b : items) {
            // An item without a picture yields empty data and so a null image, which is passed
            // over and not counted.
            const QImage picture = QImage::fromData(pictures.value(b.id));
            if (!picture.isNull())
                shown += !picture.scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).isNull();
        }
        benchmark::DoNotOptimize(shown);
    }
    state.counters["buttons_with_pictures"] = shown;
    state.SetLabel(label(engine));
}

void BM_PadSearchKeystroke(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    sd::Db* db = company(state, engine);
    if (!db)
        return;
    // Taken in turn, so the time is a mean over short and long name beginnings, a code, and ZZ,
    // which occurs in no name or code made by fill.
    const QStringList typed = {"S", "SU", "SUG", "SUGAR 1", "IC19", "ZZ"};
    int k = 0, found = 0;
    for (auto _ : state) {
        found = counter::PadSearch(*db, typed[k++ % typed.size()], counter::PadSearchFor::Items).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(label(engine));
}

void BM_CounterFillPrintData(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    sd::Db* db = company(state, engine);
    if (!db)
        return;
    sdtest::MessageRecorder quiet;
    counter::CounterBill c;
    // The type and the lines are set directly instead of through typed entry, since only the
    // making of the print data is measured.
    mdlStock::FillVchTypeClass(*db, counter::kPosTypeId, c.vch);
    c.vch.VchType = "POS Billing";
    auto& g = c.bill.msg;
    for (int i = 0; i < 100; ++i) {
        // The last row is the empty one: it is filled, then a new empty row is added after it. The
        // first turn writes IC1 with row data 1, matching the item id that fill gave that code.
        const int r = g.rows() - 1;
        g.setText(r, g.colItemCode, QString("IC%1").arg(i + 1));
        g.setText(r, sales::colItemName, QString("SOAP %1 with a name long enough to wrap").arg(i + 1));
        g.setText(r, sales::colQty, "2");
        g.setText(r, sales::colRate, "10.00");
        g.setText(r, sales::colMRP, "12.00");
        g.setText(r, sales::colTaxableAmt, "20.00");
        g.setText(r, sales::colNetAmt, "20.00");
        g.setRowData(r, i + 1);
        g.addRow();
    }
    // The totals are worked out once, after the last line and before the loop, so they are not
    // part of the time.
    c.CalcAmounts();
    qint64 trips = 0;
    for (auto _ : state) {
        // Measured afresh in each iteration; the counter shows the round trips of the last one,
        // not their sum.
        const qint64 before = db->roundTrips();
        counter::FillPrintData(*db, c, {"POS Billing", "RAVI", "WINDOWS PRINT"}, false);
        trips = db->roundTrips() - before;
        benchmark::DoNotOptimize(BillPrintRecord.LineCount);
    }
    state.counters["round_trips"] = static_cast<double>(trips);
    state.counters["print_lines"] = BillPrintRecord.LineCount;
    state.SetLabel(label(engine));
}

BENCHMARK(BM_CategoryTap)->Arg(int(sd::Engine::SQLite))->Arg(int(sd::Engine::PostgreSQL))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PadSearchKeystroke)->Arg(int(sd::Engine::SQLite))->Arg(int(sd::Engine::PostgreSQL))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CounterFillPrintData)->Arg(int(sd::Engine::SQLite))->Arg(int(sd::Engine::PostgreSQL))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform when the application object is made, so this has to come first; no
    // display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    sdtest::resetAppState();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
