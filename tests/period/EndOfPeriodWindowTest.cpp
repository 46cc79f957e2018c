// The end-of-period window as a user meets it: the split date, the code and name, the capital
// ledger offered; a refusal told with nothing made, then Start from the keyboard through to the
// new company in the list.
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/WindowRegistry.h"
#include "period/window/FrmEndofPeriod.h"
#include "support/CompanyAdmin.h"
#include "support/GoldenBooks.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

class EndOfPeriodWindowTest : public sdtest::CompanyAdminTest {
protected:
    void SetUp() override
    {
        sdtest::CompanyAdminTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this check the lines below would run on a half-built fixture.
        if (IsSkipped() || HasFatalFailure())
            return;
        sd::currentServer() = server;
        sd::setStartupConnection(companydb::OpenCatalogue(server, false));
        sd::setCompanyConnection(open(QStringLiteral("TESTCO")));
        AppState.gstrCompanyName = QStringLiteral("Test Company");
        // The first day after the year that began on 01-Apr-2026, so the window can offer this
        // same date as the split and Start can go through.
        AppState.gdtAppDate = QDate(2027, 4, 1);
        using namespace sdtest::golden;
        // Cash 5000 Dr and capital 5000 Cr keep the opening balances equal; rent opens at nil and
        // gets its amount from the voucher below.
        SaveLedger(sd::gcnCompany(), 3, "CASH", "CASH", 17, 5000, "Dr");
        SaveLedger(sd::gcnCompany(), kCapital, "PROPRIETOR CAPITAL", "CAPITAL", 24, 5000, "Cr");
        SaveLedger(sd::gcnCompany(), kRent, "SHOP RENT", "RENT", 9, 0, "Dr");
        // This posting's date is the boundary the second test relies on: a split on 01-May-2026 is
        // refused, one on 02-May-2026 is accepted.
        SaveAccountsVoucher(sd::gcnCompany(), "Payment", QDate(2026, 5, 1), 3, 1, {{kRent, "300"}});
        // Must run before a test opens the window, since the tests look it up by its registered
        // name.
        period::registerWindows();
    }
    void TearDown() override
    {
        // The window goes before the connections are closed, so it never outlives them. If it was
        // never opened or is already gone, the QPointer is null and the delete does nothing.
        delete window_.data();
        sd::closeConnections();
        sdtest::CompanyAdminTest::TearDown();
    }
    QPointer<FrmEndofPeriod> window_;
};
SD_DB_TEST_SUITE(EndOfPeriodWindowTest);

TEST_P(EndOfPeriodWindowTest, StartFromTheKeyboardMakesTheNewCompanyAfterARefusalMadeNothing)
{
    window_ = qobject_cast<FrmEndofPeriod*>(sd::openRegisteredWindow({QStringLiteral("FrmEndofPeriod")}));
    ASSERT_TRUE(window_);
    window_->show();
    // Qt gives keyboard focus only within the active window, so the setFocus calls below depend on
    // this.
    QApplication::setActiveWindow(window_);
    EXPECT_EQ(window_->dtpSplitDate->date(), QDate(2027, 4, 1));
    EXPECT_EQ(window_->txtCompName->text(), "Test Company");
    EXPECT_EQ(window_->cmbCapital->currentText(), "PROPRIETOR CAPITAL");
    // Income and expense ledgers are not offered for the result.
    EXPECT_EQ(window_->cmbCapital->findText("SHOP RENT"), -1);

    // No code yet: told, nothing made.
    QTest::mouseClick(window_->cmdStart, Qt::LeftButton);
    EXPECT_TRUE(msgs->saw("may hold only letters")) << msgs->last().toStdString();
    EXPECT_EQ(listed(), QStringList{"TESTCO"});

    window_->txtCompCode->setFocus();
    QTest::keyClicks(window_->txtCompCode, "SHOP27");
    window_->cmdStart->setFocus();
    // Space activates a focused push button on release; keyClick sends both press and release.
    QTest::keyClick(window_->cmdStart, Qt::Key_Space);
    EXPECT_TRUE(msgs->saw("The new company Test Company (SHOP27) starts on 01-Apr-2027")) << msgs->last().toStdString();
    EXPECT_EQ(window_->prgSplit->value(), 100);
    EXPECT_EQ(window_->lblStep->text(), "Done");
    EXPECT_EQ(listed(), (QStringList{"SHOP27", "TESTCO"}));
    EXPECT_TRUE(window_->cmdStart->isEnabled());
}

TEST_P(EndOfPeriodWindowTest, ADateTheSplitWouldRefuseIsToldBeforeStart)
{
    // Still inside the year: its end is offered, and the window says at once why it cannot be
    // taken yet.
    AppState.gdtAppDate = QDate(2027, 3, 15);
    window_ = qobject_cast<FrmEndofPeriod*>(sd::openRegisteredWindow({QStringLiteral("FrmEndofPeriod")}));
    ASSERT_TRUE(window_);
    window_->show();
    EXPECT_EQ(window_->dtpSplitDate->date(), QDate(2027, 4, 1));
    EXPECT_TRUE(window_->lblDateNote->isVisible());
    EXPECT_EQ(window_->lblDateNote->text(), "The split date 01-Apr-2027 is after the working date 15-Mar-2027: a period "
                                            "is closed once its last day is over.");
    // The working date itself is accepted, as only a later split date is refused. The period's
    // first day is refused because nothing would lie before it.
    const struct {
        QDate date;
        const char* told;  // empty: the split takes it
    } cases[] = {
        {QDate(2027, 3, 15), ""},
        {QDate(2026, 4, 1), "must come after the period's first day (01-Apr-2026)"},
        {QDate(2026, 5, 1), "postings or stock movements dated on or after 01-May-2026"},
        {QDate(2026, 5, 2), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        window_->dtpSplitDate->setDate(c.date);
        // An empty string is contained in any text, so for the accepted dates the visibility check
        // below is the one that decides.
        EXPECT_TRUE(window_->lblDateNote->text().contains(QLatin1String(c.told))) << window_->lblDateNote->text().toStdString();
        // A child widget reports visible only while its window is shown, hence the show() above.
        EXPECT_EQ(window_->lblDateNote->isVisible(), *c.told != 0);
    }
    // Refused dates are told in the label alone, with no message box and no company made.
    EXPECT_TRUE(msgs->messages.empty());
    EXPECT_EQ(listed(), QStringList{"TESTCO"});
}

}  // namespace
