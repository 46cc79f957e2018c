// A reopened bill printed with F6 through the graphical engine, inside the main window: once the
// engine is done the sales window is in front again with the keyboard.
#include "sales/SalesWindowFixture.h"

#include "core/print/PrintService.h"
#include "printing/PrintFixture.h"
#include "printing/graphical/frmWindowsPrint.h"
#include "shell/mainwindow/frmMDIMain.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using namespace salestest;

// Saves a bill, reopens it in a sales window held by a real main window, prints it with F6 and
// checks that activation and the keyboard come back to the sales window. The print handler and the
// program-end callback are process-wide, so the test keeps the previous ones in the fixture.
// TearDown puts them back once the main window is gone and before the base fixture cleans up.
class PrintedBillWindowTest : public SalesWindowDbTest {
protected:
    void TearDown() override
    {
        main_.reset();  // the sales window with it
        // The reset above leaves this inherited pointer dangling, so it is cleared before the base
        // TearDown runs.
        w = nullptr;
        sd::print::setHandler(std::move(previous_));
        frmMDIMain::setProgramEnd(previousEnd_);
        SalesWindowDbTest::TearDown();
    }
    std::unique_ptr<frmMDIMain> main_;
    sd::print::PrintHandler previous_;
    frmMDIMain::ProgramEnd previousEnd_;
};
SD_DB_TEST_SUITE(PrintedBillWindowTest);

TEST_P(PrintedBillWindowTest, AfterF6TheSalesWindowIsInFrontWithTheKeyboard)
{
    type("A1", "2");
    ASSERT_EQ(save(), sales::SalesSave::Result::Saved);
    shell::registerShell();
    previousEnd_ = frmMDIMain::setProgramEnd([] {});
    // The exchange returns the handler in use. It is taken before the engines are installed, so
    // what TearDown restores is the earlier one.
    previous_ = sd::print::setHandler({});
    printing::InstallPrintEngines();
    printtest::NoPrinters printers;
    main_ = std::make_unique<frmMDIMain>();
    main_->show();
    QApplication::setActiveWindow(main_.get());
    w = qobject_cast<frmEasySales*>(sd::openRegisteredWindow({"frmEasySales", "Sales"}));
    ASSERT_TRUE(w);
    QMdiSubWindow* sub = main_->showChild(w);
    ASSERT_TRUE(w->LoadWindow("Sales", true, bill.InvID));
    auto* schemes = w->findChild<QComboBox*>("cboInvScheme");
    // Looks for the entry whose data is 0, which need not be row 0. Without one the result is -1,
    // which the assertion below stops.
    const int graphical = schemes->findData(0);
    ASSERT_GE(graphical, 0) << "a graphical scheme";
    schemes->setCurrentIndex(graphical);
    QTest::keyClick(w->grid(), Qt::Key_F6);
    EXPECT_EQ(QApplication::activeWindow(), main_.get());
    EXPECT_EQ(main_->mdiArea->activeSubWindow(), sub);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_TRUE(w->isEnabled());
    // False for the window itself and when nothing has the focus, so a control inside the window
    // must hold it.
    EXPECT_TRUE(w->isAncestorOf(QApplication::focusWidget()));
}

}  // namespace
