// The customer's points ledger from the sales window: the accounts display has no such statement
// in this version, and the cashier is told so plainly.
#include "SalesWindowFixture.h"

#include "reports/window/Registration.h"
#include "reports/window/frmReportsDisplay.h"

#include <QLabel>

using namespace salestest;

namespace {

class SalesPointsLedgerTest : public SalesWindowDbTest {};
SD_DB_TEST_SUITE(SalesPointsLedgerTest);

TEST_P(SalesPointsLedgerTest, ThePointsLedgerIsSaidToBeUnavailableAndNothingOpens)
{
    reportwin::registerWindows();
    open();
    msgs().clear();
    QTest::mouseClick(w->findChild<QLabel*>("lblPoints"), Qt::LeftButton);
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(msgs().last(), "The Customer Wise Point Ledger window is not available in this version.");
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<reportwin::frmReportsDisplay*>(top)) << "no display window opens";
}

}  // namespace
