// The shell's main window for start-up, and openers of the windows the launcher reaches in the
// shell and the core.
#include "books/Stock.h"
#include "companydb/window/CompanyTasks.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/Startup.h"
#include "core/users/Login.h"
#include "core/users/Rights.h"
#include "core/ui/UserWindows.h"
#include "core/ui/WindowRegistry.h"
#include "shell/editwindow/frmEditWindow.h"
#include <QAction>
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/ShellWindows.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/ItemSearchIndex.h"
#include "shell/pickers/frmSubWindow.h"
#include "shell/settings/frmOptions.h"

#include <QPointer>

namespace shell {

namespace {

// A single-instance window: the open one comes to the front, else a new one.
template <class W>
sd::WindowOpener single()
{
    return [](const sd::OpenRequest&) -> QWidget* {
        static QPointer<W> w;
        if (!w)
            w = new W;
        return w;
    };
}

}  // namespace

void registerShell()
{
    mdlMain::setMainWindowFactory([] { return new frmMDIMain; });
    // What windows of the lower areas ask of the launcher and the main window.
    sd::launcher::Hooks hooks;
    hooks.openKey = [](const QString& key) {
        if (frmMDIMain* m = frmMDIMain::instance())
            m->explorer()->FillListBox(true, true, key);
    };
    hooks.rebuild = [] { RebuildExplorer(); };
    hooks.show = [](QWidget* w) {
        if (frmMDIMain* m = frmMDIMain::instance())
            m->showChild(w);
        else
            w->show();
    };
    hooks.closeAll = [] {
        frmMDIMain* m = frmMDIMain::instance();
        return !m || m->CloseAllWindows();
    };
    hooks.logIn = [](const QString& code) {
        if (frmMDIMain* m = frmMDIMain::instance())
            m->LogInAgain(code);
    };
    hooks.menuShown = [](const QString& name) {
        frmMDIMain* m = frmMDIMain::instance();
        const QAction* a = m ? m->command(name) : nullptr;
        return !a || a->isVisible();
    };
    sd::launcher::setHooks(std::move(hooks));
    // Rights the launcher checks that no window of its own offers to the group window.
    for (const char* key : {"Backup Database", "Restore Database", "Command Window"})
        mdlRights::RegisterRightsKey(QString::fromLatin1(key));
    sd::registerWindow(QStringLiteral("frmDisplayPeriod"), single<frmDisplayPeriod>());
    companydb::ui::registerWindows();
    registerEditAndSearch();
    // New rates posted with a voucher reach an open item picker's rows at once.
    mdlStock::SetPickerRatesHook([](qint64 itemId, double prate, double srate, double mrp) {
        if (frmSubWindow::exists())
            frmSubWindow::instance().UpdateItemRates(itemId, prate, srate, mrp);
    });
    // The item picker's search index is read on a worker at login; the main window comes at once.
    // When it is in, the picker's read is made ready on the company connection.
    mdlLogin::setLoggedInHook([](sd::Db& db) {
        pickers::ItemSearchIndex::instance().loadInBackground(
            db, [] { return sd::hasCompanyConnection() ? &sd::gcnCompany() : nullptr; });
    });
    // The pickers as browsers: they show themselves and hand nothing back.
    sd::registerWindow(QStringLiteral("frmSubWindow"), [](const sd::OpenRequest&) -> QWidget* {
        frmSubWindow::instance().OpenFor(nullptr, QStringLiteral("ItemView"), QString());
        return nullptr;
    });
    sd::registerWindow(QStringLiteral("frmLedgerSubWindow"), [](const sd::OpenRequest& r) -> QWidget* {
        frmLedgerSubWindow::instance().OpenFor(nullptr, QStringLiteral("Sales"),
                                               r.options.value(QStringLiteral("Suppliers")).toBool());
        return nullptr;
    });
    sd::registerWindow(QStringLiteral("frmVersionHistory"), single<frmVersionHistory>());
    sd::registerWindow(QStringLiteral("frmOptions"), [](const sd::OpenRequest&) -> QWidget* {
        static QPointer<frmOptions> w;
        const bool fresh = !w;
        if (fresh)
            w = new frmOptions;
        // Opened again while it holds changes not applied, it keeps them.
        if (fresh || !w->changed())
            w->LoadSettings();
        return w;
    });
    sd::registerWindow(QStringLiteral("frmUserGroups"), single<frmUserGroups>());
    sd::registerWindow(QStringLiteral("frmUserActivityMonitor"), single<frmUserActivityMonitor>());
    sd::registerWindow(QStringLiteral("frmUsers"), [](const sd::OpenRequest& r) -> QWidget* {
        static QPointer<frmUsers> w;
        if (!w)
            w = new frmUsers;
        if (!w->LoadWindow(r.id, r.editMode)) {
            delete w;
            return nullptr;
        }
        return w;
    });
    // The password change is modal: it is done when the opener returns.
    sd::registerWindow(QStringLiteral("frmUserPasswordChange"), [](const sd::OpenRequest&) -> QWidget* {
        frmUserPasswordChange dlg;
        dlg.exec();
        return nullptr;
    });
}

}  // namespace shell
