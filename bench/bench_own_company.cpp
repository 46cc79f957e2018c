// The transformation window's "Save" in this company on SQLite and PostgreSQL: quotations of
// three lines saved again as sales bills through the sales engine (transform::ResaveBills, each
// bill loaded and saved whole in a unit of its own), beside the sales save's own rate in the same
// run: as many three-line cash bills saved through sales::SalesSave as bench_sales_save saves
// them. Bills per second of each, their ratio, the resident memory every tenth of the run (flat:
// one bill at a time) and the peak, with the load.
//
// Scale: SD_BENCH_OWN_BILLS (default 10000 quotations; the plain sales save takes a tenth of them,
// at least 100); SD_BENCH_ENGINE=sqlite or postgresql for one engine.
#include "books/Stock.h"
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "maintenance/engine/OwnCompany.h"
#include "maintenance/engine/Pairing.h"
#include "sales/engine/SalesSave.h"
#include "support/BenchJournal.h"
#include "support/StockedItems.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using sdtest::ms;

constexpr int kItems = 50;
constexpr int kLines = 3;
constexpr qint64 kQuotation = 18, kSales = 1;

int bills()
{
    const int n = qEnvironmentVariable("SD_BENCH_OWN_BILLS", QStringLiteral("10000")).toInt();
    return n > 0 ? n : 10000;
}

// A bill of three lines as the window leaves it before the save (items in turn from `first`).
void fillBill(sales::SalesBill& b, int first)
{
    b.clear();
    b.VchDate = AppState.gdtAppDate;
    b.PartyID = 100;
    b.TaxModeIdx = sales::TaxVAT;
    for (int i = 0; i < kLines; ++i) {
        const int r = b.msg.rows() - 1;
        const int item = 1 + (first + i) % kItems;
        b.msg.setText(r, b.msg.colItemCode, QString("I%1").arg(item));
        b.msg.setText(r, sales::colItemName, QString("Item %1").arg(item));
        b.msg.setText(r, sales::colQty, "2");
        b.msg.setText(r, sales::colRate, "10.00");
        b.msg.setText(r, sales::colTaxPer, "18");
        b.msg.setText(r, sales::colRateInclusive, "NO");
        b.msg.setText(r, sales::colCostRate, "5.00");
        b.msg.setText(r, sales::colOriginalMRP, "12.00");
        b.msg.setRowData(r, item);
        b.msg.addRow();
    }
}

// n bills of the type saved through the sales engine; the ids of those saved.
QVector<qint64> saveBills(sd::Db& db, qint64 type, int n)
{
    VchTypeClass vch;
    vch.VchTypeID = static_cast<int>(type);
    mdlStock::FillVchTypeClass(db, vch.VchTypeID, vch);
    QVector<qint64> ids;
    sales::SalesBill bill;
    for (int i = 0; i < n; ++i) {
        fillBill(bill, i);
        bill.VchNo = bill.ProposedVchNo = QString::number(i + 1);
        vch.blnEditMode = false;
        if (sales::SalesSave(db, bill, vch).SaveupdateTrans() == sales::SalesSave::Result::Saved)
            ids << bill.InvID;
    }
    return ids;
}

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    std::printf("== %s (load %s)\n", name, qPrintable(sdtest::LoadText()));
    sdtest::ScratchDb company(engine);
    sd::Db& db = company.db();
    sdtest::stockedItems(db, kItems);
    const int n = bills(), plain = qMax(100, n / 10);

    // The sales save's own rate: three-line cash bills.
    const double sales = ms([&] { saveBills(db, kSales, plain); });
    QVector<qint64> quotations;
    const double quoting = ms([&] { quotations = saveBills(db, kQuotation, n); });

    transform::Pairing p;
    p.destCode = transform::kOwnCompany;
    p.types = {{kQuotation, kSales}};
    transform::SavePairing(db, p, QStringLiteral("TESTCO"), QString());
    QVector<transform::ListedId> listed;
    for (qint64 id : std::as_const(quotations))
        listed.push_back({id, QString::number(id)});
    const transform::OwnTarget target = transform::OwnTargetOf(db, kQuotation, QStringLiteral("Sales"));
    const int tenth = qMax(1, int(listed.size()) / 10);
    transform::OwnRunResult r;
    const double resaved = ms([&] {
        r = transform::ResaveBills(db, kQuotation, target, listed, [&](int i, const QString&) {
            if ((i + 1) % tenth == 0)
                std::printf("  after %d bills: resident %.0f MB\n", i + 1, sdtest::StatusMb("VmRSS:"));
        });
    });
    const books::BooksCheck check = books::CheckBooks(db);

    std::printf("%-48s %8.1f s  %8.1f bills/s  (%d bills)\n", "sales save: 3-line cash bills", sales / 1000,
                plain / (sales / 1000), plain);
    std::printf("%-48s %8.1f s  %8.1f bills/s  (%lld bills)\n", "sales save: 3-line quotations", quoting / 1000,
                quotations.size() / (quoting / 1000), qint64(quotations.size()));
    std::printf("%-48s %8.1f s  %8.1f bills/s  (%lld saved, stopped at '%s')\n", "own-company Save: quotations as sales",
                resaved / 1000, r.done.size() / (resaved / 1000), qint64(r.done.size()), qPrintable(r.stoppedAt));
    std::printf("own-company Save per bill / sales save per bill: %.2f x\n",
                (resaved / qMax<qsizetype>(1, r.done.size())) / (sales / plain));
    std::printf("books check: %s\n", check.clean() ? "clean" : qPrintable(check.report()));
    std::printf("peak memory %.0f MB; load after %s\n", sdtest::PeakResidentMb(), qPrintable(sdtest::LoadText()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    sdtest::resetAppState();
    AppState.gblnAdminUser = true;
    sdtest::ForEachBenchEngine(run);
    return 0;
}
