// Repacking: saving a voucher of 20 packed and 100 raw lines on SQLite and PostgreSQL beside the
// raw replay of the rows its save wrote (one multi-row INSERT per table in one unit), and the raw
// grid filled from 20 group items of 10 components each.
//
//   SD_BENCH_ROUNDS / SD_BENCH_ROUND_BILLS: rounds of the save beside raw (15 of 20 each).
#include "BenchKit.h"
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "platform/TimeZone.h"
#include "stock/engine/RepackingLines.h"
#include "stock/engine/RepackingLoad.h"
#include "stock/engine/RepackingSave.h"
#include "support/StockedItems.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

using namespace repack;
// Measures two parts of repacking on a scratch company per engine: filling the raw grid from the
// group items, and saving a full voucher beside a replay of its rows. Both start with company,
// which stocks the items and gives the first 20 their component lists, and then use fill to build
// the voucher. The raw line count passed to fill separates them: 100 for the save, none where
// FillRawMaterials is to supply the lines.
constexpr int kPacked = 20, kRaw = 100, kComponents = 10, kFirstRaw = 101;

// Items 1 .. 20 group items of ten components each (101 ...), all items stocked.
void company(sd::Db& db)
{
    // Stocks items 1 to 301, which covers the component IDs 101 to 300 used below.
    sdtest::stockedItems(db, kFirstRaw + kPacked * kComponents);
    sd::Transaction tx(db);
    for (int g = 1; g <= kPacked; ++g) {
        QString list;
        // Group item 1 gets components 101 to 110 and item 20 gets 291 to 300, so no component is
        // shared. Each entry is the ID, the U+00E5 character, the quantity 0.5 and a closing
        // U+00A3.
        for (int k = 0; k < kComponents; ++k)
            list += QString::number(kFirstRaw + (g - 1) * kComponents + k) + QChar(0x00E5) + "0.5" + QChar(0x00A3);
        db.exec("UPDATE tblItemMaster SET ProductGroupIDs = ? WHERE ItemID = ?", {list, g});
    }
    tx.commit();
}

// Starts a new entry and writes each line into the last row of its grid, adding a row after it, so
// both grids end with an unused row. With raw at 0 the raw grid keeps only what NewEntry gave it.
// CalcTotals runs last, once the lines and the cost factor are in place.
void fill(sd::Db& db, RepackingVoucher& v, int raw)
{
    NewEntry(db, v);
    for (int i = 0; i < kPacked; ++i) {
        const int r = v.packed.rows() - 1;
        v.packed.setRowData(r, i + 1);
        v.packed.setText(r, colItemCode, QString("I%1").arg(i + 1));
        v.packed.setText(r, colQty, "2");
        v.packed.setText(r, colPRate, "5.00");
        v.packed.setText(r, colSRate, "10.00");
        v.packed.setText(r, colMRP, "12.00");
        v.packed.addRow();
    }
    for (int i = 0; i < raw; ++i) {
        const int r = v.raw.rows() - 1;
        v.raw.setRowData(r, kFirstRaw + i);
        v.raw.setText(r, colItemCode, QString("I%1").arg(kFirstRaw + i));
        v.raw.setText(r, colQty, "1");
        v.raw.setText(r, colPRate, "5.00");
        v.raw.setText(r, colAmount, "5.00");
        v.raw.addRow();
    }
    v.CostFactor = "20";
    CalcTotals(v);
}

void saveBesideReplay()
{
    sdtest::MessageRecorder quiet;
    for (const sd::Engine engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
            std::printf("repacking beside raw: PostgreSQL is not running\n");
            continue;
        }
        sdtest::ScratchDb co(engine);
        sd::Db& db = co.db();
        company(db);
        VchTypeClass vch;
        LoadType(db, vch);
        RepackingVoucher v;
        const QString t = "Repacking";
        // The three callbacks work in turn on the same voucher: the first fills it, the second
        // saves it and returns its ID, or 0 if it was not saved, and the third names the rows
        // written under that ID so they can be replayed.
        benchkit::saveBesideItsReplay(
            db, co.config(), QString("repacking %1 packed + %2 raw lines").arg(kPacked).arg(kRaw),
            [&] { fill(db, v, kRaw); },
            [&]() -> qint64 {
                return RepackingSave(db, v, vch).cmdsave_Click() == RepackingSave::Result::Saved ? v.InvId : 0;
            },
            [&](qint64 id) {
                // Stock history and item rates are matched on voucher type as well as ID, since
                // other voucher types write to the same tables. The user log is matched with the
                // ID as text.
                return QVector<benchkit::RowsOf>{{"tblPurchase", "InvId = ?", {id}},
                                                 {"tblPurchaseItem", "InvID = ?", {id}},
                                                 {"tblStockHistory", "VchType = ? AND RefId = ?", {t, id}},
                                                 {"tblItemRates", "VchType = ? AND RefID = ?", {t, id}},
                                                 {"tblUserLog", "FormName = 'frmRepacking' AND RefID = ?", {QString::number(id)}}};
            },
            "RawRepacking");
        // Checks the books in the same database after the timed rounds; the result is printed and
        // does not stop the run.
        const books::BooksCheck check = books::CheckBooks(db);
        std::printf("    books %s\n", check.clean() ? "clean" : qPrintable("NOT clean:\n" + check.report()));
        std::fflush(stdout);
    }
}

void fillRawMaterials()
{
    for (const sd::Engine engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable())
            continue;
        sdtest::ScratchDb co(engine);
        sd::Db& db = co.db();
        company(db);
        RepackingVoucher v;
        fill(db, v, 0);
        // Lines begin at row 1, so row r holds group item r and takes that item's component list.
        // The lists are read here, before the timing starts.
        for (int r = 1; r <= kPacked; ++r)
            v.packed.setText(r, colGroupList, db.scalar("SELECT ProductGroupIDs FROM tblItemMaster WHERE ItemID = ?", {r}).toString());
        v.FillMaterials = true;
        std::vector<double> ms;
        for (int i = 0; i < 30; ++i)
            ms.push_back(benchkit::timed([&] {
                             FillRawMaterials(db, v);
                             // 20 items of 10 components make 200 lines, plus the two extra rows
                             // of the grid, so 202 is expected. The count has to be the same on
                             // all 30 passes, which holds only if a pass replaces the earlier
                             // lines and does not add to them.
                             return v.raw.rows() == kPacked * kComponents + 2;
                         }).wall);
        std::printf("FillRawMaterials, %d group items of %d components, %s: median %.2f ms (raw lines %d)\n", kPacked,
                    kComponents, qPrintable(sd::dbTypeName(engine)), benchkit::median(ms), v.raw.rows() - 2);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    sd::readTimeZoneOnce();
    QCoreApplication app(argc, argv);
    sdtest::resetAppState();
    fillRawMaterials();
    saveBesideReplay();
    return 0;
}
