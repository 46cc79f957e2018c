// Every report the program asks for, by a launcher row (the menus and the Explorer go through the
// launcher) or by the accounts report selector, with the reports registered as the program
// registers them: each kind asked for is registered under that name, and opening it never says
// "not available".
#include "KindsRegistered.h"

#include "core/AppState.h"
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/ListsAndSummaries.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/DrillDown.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Registers.h"
#include "reports/statements/Statements.h"
#include "reports/window/Registration.h"
#include "reports/window/ReportFill.h"
#include "reports/window/ReportStatements.h"
#include "reports/window/frmAccountsReport.h"
#include "reports/window/frmReportsDisplay.h"
#include "shell/explorer/Launcher.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

namespace {

// Puts the report kinds in place for each test and takes them down again, with helpers that find
// the open displays, close them and collect any "not available" message. Each test follows the
// same round for one report: resolve the kind, clear the messages, open the window, wait for the
// fills, check, then close the displays so the next round starts with none on screen.
class EveryReportKindTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it is asked for
        // again here before anything is registered.
        if (IsSkipped())
            return;
        // Comes before the first Register call, and its end() after the last display is gone; a
        // new family of reports belongs between the two.
        kinds_.start();
        reportwin::registerWindows();
        reports::accounts::RegisterFinalAccounts();
        reports::accounts::RegisterLedgerStatements();
        reports::accounts::RegisterDayBooks();
        reports::accounts::RegisterRegisters();
        reports::statements::RegisterStatements();
        reports::analysis::RegisterListsAndSummaries();
        reports::accounts::RegisterDrillDowns();
    }
    void TearDown() override
    {
        // Displays go first, before the kinds and the base fixture they were opened under.
        closeDisplays();
        kinds_.end();
        sdtest::DbTest::TearDown();
    }
    // Only visible top-level displays count; a hidden one is left out. The list is a copy, so
    // callers may delete the widgets while walking it.
    static QList<reportwin::frmReportsDisplay*> displays()
    {
        QList<reportwin::frmReportsDisplay*> out;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<reportwin::frmReportsDisplay*>(top); d && d->isVisible())
                out << d;
        return out;
    }
    static void closeDisplays()
    {
        // EXPECT rather than ASSERT: a fill that runs out of time is reported, yet the displays
        // are still deleted.
        EXPECT_TRUE(reportwin::WaitForFills(60000));
        for (reportwin::frmReportsDisplay* d : displays())
            delete d;
    }
    QStringList saidNotAvailable() const
    {
        QStringList said;
        // The const_cast only lets this const helper reach msgs(); the messages are read, not
        // changed. The match is case-sensitive.
        for (const sd::Message& m : const_cast<EveryReportKindTest*>(this)->msgs().messages)
            if (m.text.contains(QLatin1String("not available")))
                said << m.text;
        return said;
    }
    reportstest::KindsRegistered kinds_;
};
SD_DB_TEST_SUITE(EveryReportKindTest);

TEST_P(EveryReportKindTest, EveryLauncherStatementIsRegisteredAndOpens)
{
    int opened = 0;
    for (const QString& key : shell::LauncherKeys()) {
        const auto target = shell::FindLaunchTarget(shell::ResolveLauncherKey(db(), key), AppState.gdtFYStart, AppState.gdtAppDate);
        // Rows that resolve to no target, or to a window opened without a Statement option, are no
        // concern of this test.
        if (!target || !target->request.options.contains(QStringLiteral("Statement")))
            continue;
        SCOPED_TRACE(key.toStdString());
        const QString kind = reportwin::StatementOf(target->request.options.value(QStringLiteral("Statement")).toString()).kind;
        EXPECT_TRUE(reports::FindReport(kind)) << "the kind \"" << kind.toStdString()
                                               << "\" is asked for and no report is registered by that name";
        msgs().clear();
        // QPointer turns null if the window is destroyed while the fills run, so the check below
        // sees a lost window instead of a dangling pointer.
        QPointer<QWidget> w = sd::openRegisteredWindow(target->request);
        ASSERT_TRUE(reportwin::WaitForFills(60000));
        EXPECT_TRUE(saidNotAvailable().isEmpty()) << saidNotAvailable().join('\n').toStdString();
        EXPECT_TRUE(w) << kind.toStdString();
        // Counted before closeDisplays(), which deletes the display and would leave w null.
        opened += w ? 1 : 0;
        closeDisplays();
    }
    // Without a floor the test would pass even if the loop skipped every key.
    EXPECT_GE(opened, 8);
}

// Every report of the accounts report selector, with its first choices: none says "not available".
TEST_P(EveryReportKindTest, EverySelectorReportOpens)
{
    reportwin::frmAccountsReport selector;
    selector.show();
    // Qt matches a window's shortcuts only while that window is active, and F6 is pressed below.
    QApplication::setActiveWindow(&selector);
    QStringList keys;
    // Takes the leaves that carry a key; a heading with children is passed over even if it has
    // one. Keys are gathered first, so selecting them later cannot disturb the iterator.
    for (QTreeWidgetItemIterator it(selector.trvMain); *it; ++it)
        if (const QString key = (*it)->data(0, Qt::UserRole).toString(); !key.isEmpty() && (*it)->childCount() == 0)
            keys << key;
    ASSERT_GE(keys.size(), 10);
    int shown = 0;
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(selector.selectKey(key));
        // isVisible() tells whether this report offers the list, and holds only because the
        // selector itself was shown.
        if (selector.lstSelect->isVisible() && selector.lstSelect->count() > 0)
            selector.lstSelect->item(0)->setSelected(true);
        if (selector.cboVchType->isVisible() && selector.cboVchType->count() > 0)
            selector.cboVchType->setCurrentIndex(0);
        msgs().clear();
        QTest::keyClick(selector.trvMain, Qt::Key_F6);
        ASSERT_TRUE(reportwin::WaitForFills(60000));
        EXPECT_TRUE(saidNotAvailable().isEmpty()) << saidNotAvailable().join('\n').toStdString();
        // A key press returns no window, so the results are looked up on screen.
        for (reportwin::frmReportsDisplay* d : displays()) {
            EXPECT_TRUE(reports::FindReport(d->ReportKind())) << d->ReportKind().toStdString();
            ++shown;
        }
        closeDisplays();
    }
    // Counts displays over all keys together, not keys.
    EXPECT_GE(shown, 10);
}

// Every statement a window asks the report displays for by its name (not through the launcher or
// a selector): it is registered, it opens, and where a selector asks for the same report it is
// that report's one kind, not a second name of it.
TEST_P(EveryReportKindTest, EveryStatementAWindowAsksForByNameIsTheOneKindOfItsReport)
{
    // The expected kind is taken from the analysis dispatch itself, not spelled out here, so the
    // comparison follows whatever name that route uses.
    reports::analysis::AnalysisChoices points;
    points.key = QLatin1String(reports::analysis::kPointLedger);
    points.from = AppState.gdtFYStart;
    points.to = AppState.gdtAppDate;
    const auto analysisPoints = reports::analysis::DispatchAnalysis(points);
    ASSERT_TRUE(analysisPoints);
    struct Asked {
        const char* window;
        sd::OpenRequest request;
        QString sameAs;  // the kind a selector asks for the same report by; empty: none does
    };
    // Builds the option map of a request; a key given twice keeps its last value.
    const auto options = [](std::initializer_list<std::pair<QString, QVariant>> list) {
        QVariantMap m;
        for (const auto& [k, v] : list)
            m.insert(k, v);
        return m;
    };
    const QDate to = AppState.gdtAppDate;
    // The name travels under "Statement" for frmAccDisplay and under "Report" for
    // frmReportsDisplay. The ledger's month starts at addMonths(-1), which keeps to the month's
    // end: 31-May gives 30-Apr.
    const Asked asked[] = {
        {"the sales window's points label",
         {"frmAccDisplay", {}, false, 0,
          options({{"Statement", "CustomerPointLedger"}, {"LedgerID", 100}, {"PartyText", "<GEN CUST>"}, {"ToDate", to}})},
         analysisPoints->request.kind},
        {"the receipt window's F9 and the party list's statement",
         {"frmAccDisplay", {}, false, 0,
          options({{"Statement", "FillLedger"}, {"LedgerID", 3}, {"FromDate", to.addMonths(-1)}, {"ToDate", to},
                   {"AliasName", "CASH"}})},
         QLatin1String(reports::accounts::kFillLedger)},
        {"the budget's variance", {"frmReportsDisplay", {}, false, 0, options({{"Report", "VarianceAnalysis"}})}, {}},
    };
    for (const Asked& a : asked) {
        SCOPED_TRACE(a.window);
        // StatementNamed takes the whole request, since the option holding the name differs
        // between the rows.
        const QString kind = reportwin::StatementOf(reportwin::StatementNamed(a.request)).kind;
        if (!a.sameAs.isEmpty())
            EXPECT_EQ(kind.toStdString(), a.sameAs.toStdString()) << "one report, one name";
        EXPECT_TRUE(reports::FindReport(kind)) << kind.toStdString();
        msgs().clear();
        QPointer<QWidget> w = sd::openRegisteredWindow(a.request);
        ASSERT_TRUE(reportwin::WaitForFills(60000));
        EXPECT_TRUE(saidNotAvailable().isEmpty()) << saidNotAvailable().join('\n').toStdString();
        // The cast gives null both for no window and for one of another class, so even the
        // frmAccDisplay requests must end in a frmReportsDisplay.
        auto* d = qobject_cast<reportwin::frmReportsDisplay*>(w.data());
        ASSERT_TRUE(d);
        // The display must hold the kind worked out from the request, not merely some registered
        // one.
        EXPECT_EQ(d->ReportKind(), kind);
        closeDisplays();
    }
}

}  // namespace
