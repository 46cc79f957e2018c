#pragma once
// The main window with the print engines installed and no printer: a voucher window shown in its
// frame prints as on a shop's computer, a preview opening over it.

#include "core/print/PrintService.h"
#include "printing/PrintFixture.h"
#include "printing/graphical/frmWindowsPrint.h"
#include "shell/mainwindow/frmMDIMain.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

namespace printtest {

class PrintedWindow {
public:
    PrintedWindow()
    {
        shell::registerShell();
        end_ = frmMDIMain::setProgramEnd([] {});
        previous_ = sd::print::setHandler({});
        printing::InstallPrintEngines();
        main = std::make_unique<frmMDIMain>();
        main->show();
        QApplication::setActiveWindow(main.get());
    }
    ~PrintedWindow()
    {
        delete preview();
        main.reset();  // the windows in its frames with it
        sd::print::setHandler(std::move(previous_));
        frmMDIMain::setProgramEnd(end_);
    }
    QMdiSubWindow* show(QWidget* window) { return main->showChild(window); }
    QMdiSubWindow* front() const { return main->mdiArea->activeSubWindow(); }
    // The graphical engine's preview left open, if any.
    static QWidget* preview()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"frmWindowsPrint" && w->isVisible())
                return w;
        return nullptr;
    }

    NoPrinters printers;
    std::unique_ptr<frmMDIMain> main;

private:
    sd::print::PrintHandler previous_;
    frmMDIMain::ProgramEnd end_;
};

}  // namespace printtest
