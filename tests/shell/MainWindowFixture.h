#pragma once
// The main window over the test installation, for windows tried as a logged-in user moves between
// companies: shown and made active, the program's end caught, and torn down with the connections.

#include "core/db/Connections.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "support/CompanyAdmin.h"

#include <QApplication>

#include <memory>

namespace sdtest {

class MainWindowOverCompanies : public CompanyAdminTest {
protected:
    void showMain(frmMDIMain::ProgramEnd end = [] {})
    {
        prevEnd_ = frmMDIMain::setProgramEnd(std::move(end));
        main_ = std::make_unique<frmMDIMain>();
        main_->show();
        QApplication::setActiveWindow(main_.get());
    }
    void TearDown() override
    {
        main_.reset();
        frmMDIMain::setProgramEnd(prevEnd_);
        sd::setCompanyConnection(nullptr);
        sd::setStartupConnection(nullptr);
        CompanyAdminTest::TearDown();
    }

    std::unique_ptr<frmMDIMain> main_;
    frmMDIMain::ProgramEnd prevEnd_;
};

}  // namespace sdtest
