// Every report the program asks for, by a launcher row (the menus and the Explorer go through the
// launcher) or by the accounts report selector, with the reports registered as the program
// registers them: each kind asked for is registered under that name, and opening it never says
// "not available".
#include "KindsRegistered.h"

#include "core/AppState.h"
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

class EveryReportKindTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        kinds_.start();
        reportwin::registerWindows();
        reports::accounts::RegisterFinalAccounts();
        reports::accounts::RegisterLedgerStatements();
        reports::accounts::RegisterDayBooks();
        reports::accounts::RegisterRegisters();
        reports::statements::RegisterStatements();
        reports::accounts::RegisterDrillDowns();
    }
    void TearDown() override
    {
        closeDisplays();
        kinds_.end();
        sdtest::DbTest::TearDown();
    }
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
        EXPECT_TRUE(reportwin::WaitForFills(60000));
        for (reportwin::frmReportsDisplay* d : displays())
            delete d;
    }
    QStringList saidNotAvailable() const
    {
        QStringList said;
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
        if (!target || !target->request.options.contains(QStringLiteral("Statement")))
            continue;
        SCOPED_TRACE(key.toStdString());
        const QString kind = reportwin::StatementOf(target->request.options.value(QStringLiteral("Statement")).toString()).kind;
        EXPECT_TRUE(reports::FindReport(kind)) << "the kind \"" << kind.toStdString()
                                               << "\" is asked for and no report is registered by that name";
        msgs().clear();
        QPointer<QWidget> w = sd::openRegisteredWindow(target->request);
        ASSERT_TRUE(reportwin::WaitForFills(60000));
        EXPECT_TRUE(saidNotAvailable().isEmpty()) << saidNotAvailable().join('\n').toStdString();
        EXPECT_TRUE(w) << kind.toStdString();
        opened += w ? 1 : 0;
        closeDisplays();
    }
    EXPECT_GE(opened, 8);
}

// Every report of the accounts report selector, with its first choices: none says "not available".
TEST_P(EveryReportKindTest, EverySelectorReportOpens)
{
    reportwin::frmAccountsReport selector;
    selector.show();
    QApplication::setActiveWindow(&selector);
    QStringList keys;
    for (QTreeWidgetItemIterator it(selector.trvMain); *it; ++it)
        if (const QString key = (*it)->data(0, Qt::UserRole).toString(); !key.isEmpty() && (*it)->childCount() == 0)
            keys << key;
    ASSERT_GE(keys.size(), 10);
    int shown = 0;
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(selector.selectKey(key));
        if (selector.lstSelect->isVisible() && selector.lstSelect->count() > 0)
            selector.lstSelect->item(0)->setSelected(true);
        if (selector.cboVchType->isVisible() && selector.cboVchType->count() > 0)
            selector.cboVchType->setCurrentIndex(0);
        msgs().clear();
        QTest::keyClick(selector.trvMain, Qt::Key_F6);
        ASSERT_TRUE(reportwin::WaitForFills(60000));
        EXPECT_TRUE(saidNotAvailable().isEmpty()) << saidNotAvailable().join('\n').toStdString();
        for (reportwin::frmReportsDisplay* d : displays()) {
            EXPECT_TRUE(reports::FindReport(d->ReportKind())) << d->ReportKind().toStdString();
            ++shown;
        }
        closeDisplays();
    }
    EXPECT_GE(shown, 10);
}

}  // namespace
