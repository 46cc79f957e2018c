#pragma once
// The display windows over small reports the tests register: a report of numbered rows made
// without the database, one of any length read from the database, and a gate that holds a
// report after its first page until the test lets it go on.

#include "core/AppState.h"
#include "reports/engine/ReportQuery.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/window/ReportFill.h"
#include "reports/window/ReportModel.h"
#include "reports/window/Registration.h"
#include "reports/window/frmReportsDisplay.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <condition_variable>
#include <mutex>

namespace reportwintest {

// Holds a report's worker until the test opens it (or a minute passes).
class Gate {
public:
    void open()
    {
        std::lock_guard<std::mutex> g(m_);
        open_ = true;
        cv_.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> g(m_);
        cv_.wait_for(g, std::chrono::seconds(60), [this] { return open_; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false;
};

// Columns: three hidden keys (tag, id, type), "Party", ">Amount", "Note" and the request's option
// "Extra" empty columns more. Row i names "PARTY i", its amount is i, its note the request's
// option "Note<i>" when given. Widths in whole pixels (15 twips each).
inline reports::ReportTable NumberedRows(const reports::ReportRequest& r, int rows, const reports::RowsArrived& onRows,
                                         Gate* holdAfterFirstPage = nullptr)
{
    reports::ReportTable t;
    t.title = r.title.isEmpty() ? QStringLiteral("Numbered Rows") : r.title;
    QString format = QStringLiteral("|||<Party|>Amount|<Note");
    for (int e = 1; e <= r.options.value(QStringLiteral("Extra")).toInt(); ++e)
        format += QStringLiteral("|X%1").arg(e);
    t.setFormatString(format);
    for (int c = 0; c < t.columnCount(); ++c)
        t.column(c).width = c < 3 ? 0 : 1050;
    t.column(3).width = 2010;
    t.column(4).width = 1200;
    t.column(5).width = 3000;
    for (int i = 1; i <= rows; ++i) {
        const int row = t.addRow();
        t.setText(row, 0, QStringLiteral("OpenTrans"));
        t.setText(row, 1, QString::number(1000 + i));
        t.setText(row, 2, QStringLiteral("Sales"));
        t.setText(row, 3, QStringLiteral("PARTY %1").arg(i));
        t.setText(row, 4, QString::number(i));
        t.setText(row, 5, r.options.value(QStringLiteral("Note%1").arg(i)).toString());
        if (onRows && i % 200 == 0) {
            if (!onRows(t, i - 199))
                return t;
            if (holdAfterFirstPage && i == 200)
                holdAfterFirstPage->wait();
        }
    }
    if (onRows)
        onRows(t, t.rowCount());
    return t;
}

class ReportWindowTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Each test starts as a program of its own: kinds that another suite of this program
        // registered and left are not there.
        for (const QString& kind : reports::RegisteredKinds())
            reports::UnregisterReport(kind);
        reportwin::registerWindows();
        AppState.gstrAppExeName = QStringLiteral("TESTCO");
        // "ROWS": as many numbered rows as the option "Rows" asks (20 when none), re-run by Refresh.
        reports::ReportDefinition rows;
        rows.kind = QStringLiteral("ROWS");
        rows.compute = [this](sd::Db&, const reports::ReportRequest& r, const reports::RowsArrived& onRows) {
            {
                std::lock_guard<std::mutex> g(m_);
                computed_.push_back(r);
            }
            return NumberedRows(r, r.options.value(QStringLiteral("Rows"), 20).toInt(), onRows, gate_.get());
        };
        rows.rerun = [](const reports::ReportRequest& shown, const QDate& from, const QDate& to) {
            reports::ReportRequest again = shown;
            again.from = from;
            again.to = to;
            return std::optional<reports::ReportRequest>(again);
        };
        rows.drillDown = [this](const reports::ReportTable& t, int row, const reports::ReportRequest&) {
            opened_ << t.text(row, 1);
            return true;
        };
        rows.toolbar = {QStringLiteral("Refresh"), QStringLiteral("Detail")};
        register_(rows);
    }
    void TearDown() override
    {
        if (gate_)
            gate_->open();
        for (const QPointer<QWidget>& w : windows_)
            delete w.data();
        EXPECT_TRUE(reportwin::WaitForFills(60000)) << "a report was still being read";
        for (const QString& kind : kinds_)
            reports::UnregisterReport(kind);
        sdtest::DbTest::TearDown();
    }
    void register_(const reports::ReportDefinition& d)
    {
        reports::RegisterReport(d);
        kinds_ << d.kind;
    }
    // A window of its own showing the request, shown and in front, once the report is read.
    reportwin::frmReportsDisplay* show(const reports::ReportRequest& r, bool accounts = false, bool wait = true)
    {
        auto* w = new reportwin::frmReportsDisplay(accounts ? reportwin::DisplayOptions::Accounts()
                                                            : reportwin::DisplayOptions::Reports());
        keep(w);
        w->resize(1200, 600);
        w->show();
        QApplication::setActiveWindow(w);
        // The window's shortcuts (Ctrl+F) work once it is the active one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, 60000));
        w->ShowReport(r);
        if (wait) {
            filled(w);
            // A busy machine may deliver an earlier window's activation late; the keys go to this one.
            if (QApplication::activeWindow() != w) {
                w->activateWindow();
                QApplication::setActiveWindow(w);
                EXPECT_TRUE(QTest::qWaitForWindowActive(w, 60000));
            }
        }
        return w;
    }
    void keep(QWidget* w) { windows_ << w; }
    // A selector window of the type, shown and active, closed with the test.
    template <class Window>
    Window* selector()
    {
        auto* w = new Window;
        keep(w);
        w->show();
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, 60000));
        return w;
    }
    // The display windows open now, each once its report is read.
    QList<reportwin::frmReportsDisplay*> displays()
    {
        QList<reportwin::frmReportsDisplay*> out;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<reportwin::frmReportsDisplay*>(top); d && d->isVisible())
                out << d;
        for (reportwin::frmReportsDisplay* d : out) {
            keep(d);
            filled(d);
        }
        return out;
    }
    static void filled(reportwin::frmReportsDisplay* w)
    {
        EXPECT_TRUE(QTest::qWaitFor([w] { return !w->isFilling(); }, 60000)) << "the report was not read";
    }
    static reports::ReportRequest rows(int n = 20, const QString& kind = QStringLiteral("ROWS"))
    {
        reports::ReportRequest r;
        r.kind = kind;
        r.title = QStringLiteral("Numbered Rows");
        r.from = QDate(2026, 4, 1);
        r.to = QDate(2026, 6, 15);
        r.options.insert(QStringLiteral("Rows"), n);
        return r;
    }
    QStringList seenTexts()
    {
        QStringList out;
        for (const sd::Message& m : msgs().messages)
            out << m.text;
        return out;
    }
    std::vector<reports::ReportRequest> computed()
    {
        std::lock_guard<std::mutex> g(m_);
        return computed_;
    }
    std::unique_ptr<Gate> gate_;
    QStringList opened_;
    QStringList kinds_;
    QList<QPointer<QWidget>> windows_;
    std::mutex m_;
    std::vector<reports::ReportRequest> computed_;
};

}  // namespace reportwintest
