// The scheme designer on the built-in wholesale layout with a 36-line bill: the page rendered
// again after an edit in the property boxes, and one mouse move of a dragged selection box
// (the record stored from the box, the boxes and the box on the page brought up to date). A
// drag must keep up with the mouse: a move well under a screen frame. On SQLite; the database
// is only read when the scheme loads.
#include "core/AppState.h"
#include "core/print/BillPrintRecord.h"
#include "printing/graphical/frmWindowsPrint.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void fillBill(int lines)
{
    BillPrintRecord = BillPrintRecordType();
    BillPrintRecord.SizeLines(lines);
    BillPrintRecord.LineCount = lines;
    for (int i = 0; i < lines; ++i) {
        BillPrintRecord.SlNo[i] = QString::number(i + 1);
        BillPrintRecord.ItemName[i] = QStringLiteral("Item %1 Bath Soap 100g").arg(i + 1);
        BillPrintRecord.Qty[i] = QStringLiteral("2");
        BillPrintRecord.Rate[i] = QStringLiteral("10.00");
        BillPrintRecord.GrossVal[i] = BillPrintRecord.NetVal[i] = BillPrintRecord.TotalC[i] = QStringLiteral("20.00");
    }
    BillPrintRecord.PartyName = QStringLiteral("Anu Stores");
    BillPrintRecord.InvNo = QStringLiteral("125");
    BillPrintRecord.BillAmount = QStringLiteral("720.00");
}

struct Setup {
    std::unique_ptr<sdtest::ScratchDb> scratch;
    std::unique_ptr<printing::frmWindowsPrint> window;
};

Setup prepare()
{
    sdtest::resetAppState();
    Setup s;
    s.scratch = std::make_unique<sdtest::ScratchDb>(sd::Engine::SQLite);
    sd::setCompanyConnection(s.scratch->take());
    fillBill(36);
    s.window = std::make_unique<printing::frmWindowsPrint>();
    s.window->setAttribute(Qt::WA_DeleteOnClose, false);
    printing::WindowsPrint& e = s.window->engine;
    e.setFormType("Sales", "WHOLESALE -WINDOWS", "Sales");
    e.loadPrintTemplate("WHOLESALE -WINDOWS", "Sales", true);
    e.settings.txtNoOfLines = QStringLiteral("36");
    s.window->schemeLoaded();
    s.window->show();
    s.window->picSplit_Click(true);
    s.window->MblnNodeClickEnabled = true;
    s.window->trvPrint_NodeClick(e.trvPrint.indexOf(QStringLiteral("CompanyName")));
    s.window->MblnNodeClickEnabled = false;
    return s;
}

void BM_RenderAfterEdit36Lines(benchmark::State& state)
{
    Setup s = prepare();
    int size = 14;
    for (auto _ : state) {
        s.window->engine.props.txtSize = QString::number(size = size == 14 ? 15 : 14);
        s.window->engine.SaveInTreTag();
        s.window->cmdApply_Click();
        benchmark::DoNotOptimize(s.window->engine.pageCount());
    }
    sd::closeConnections();
}

void BM_DragMove(benchmark::State& state)
{
    Setup s = prepare();
    QLineEdit* box = s.window->objResize;
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent ev(type, at, box->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(box, &ev);
    };
    send(QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton);
    int dx = 1;
    for (auto _ : state) {
        send(QEvent::MouseMove, QPoint(10 + dx, 5), Qt::LeftButton);
        dx = -dx;
    }
    send(QEvent::MouseButtonRelease, QPoint(10, 5), Qt::NoButton);
    sd::closeConnections();
}

}  // namespace

BENCHMARK(BM_RenderAfterEdit36Lines)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DragMove)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdtest::MessageRecorder quiet;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
