// The two display windows as the launcher and the other windows open them.
#include "reports/window/Registration.h"
#include "reports/window/frmReportDesigner.h"

#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Messages.h"
#include "reports/window/AccountsDrill.h"
#include "reports/window/ReportStatements.h"
#include "reports/window/frmAccountsReport.h"
#include "reports/window/frmReportsDisplay.h"
#include "reports/window/frmSalesReport.h"
#include "reports/window/frmStockReport.h"
#include "reports/window/frmStockHistory.h"

#include <QPointer>

namespace reportwin {

namespace {

// A request names a statement: a new window for it ("NewInstance"), else the window's one shared
// instance, which shows it in place of what it showed. A request without one shows the window.
QWidget* open(const sd::OpenRequest& r, const DisplayOptions& options, QPointer<frmReportsDisplay>& shared)
{
    // An unknown statement is refused before a window is made or the shared one is touched, so
    // whatever that one shows stays in place.
    const QString named = StatementNamed(r);
    if (!named.isEmpty()) {
        const Statement s = StatementOf(named);
        if (!reports::FindReport(s.kind)) {
            sd::ShowInfo(sd::launcher::NotAvailableText(s.name));
            return nullptr;
        }
    }
    frmReportsDisplay* w = nullptr;
    // A window made this way is not put into shared, so later requests without the option do not
    // reuse it.
    if (r.options.value(QStringLiteral("NewInstance")).toBool()) {
        w = new frmReportsDisplay(options);
    } else {
        // The QPointer turns null when its window is destroyed, so the next request makes a new
        // window instead of using a dead pointer.
        if (!shared)
            shared = new frmReportsDisplay(options);
        w = shared;
    }
    // The window's present value is the default: a request that leaves the option out changes
    // nothing on a shared window that is already open.
    w->gblnLocal = r.options.value(QStringLiteral("gblnLocal"), w->gblnLocal).toBool();
    w->gblnLocalVisible = r.options.value(QStringLiteral("gblnLocalVisible"), w->gblnLocalVisible).toBool();
    if (r.options.contains(QStringLiteral("HelpContext")))
        w->setProperty("HelpContext", r.options.value(QStringLiteral("HelpContext")));
    if (!named.isEmpty())
        w->ShowReport(RequestOf(r));
    return w;
}

}  // namespace

void registerWindows()
{
    sd::registerWindow(QStringLiteral("frmReportsDisplay"), [](const sd::OpenRequest& r) -> QWidget* {
        // This static belongs to this lambda and the one below to the other, so the two classes
        // run the same code but never share a window: a statement opened in frmAccDisplay does not
        // replace the one in frmReportsDisplay.
        static QPointer<frmReportsDisplay> shared;
        return open(r, DisplayOptions::Reports(), shared);
    });
    sd::registerWindow(QStringLiteral("frmAccDisplay"), [](const sd::OpenRequest& r) -> QWidget* {
        static QPointer<frmReportsDisplay> shared;
        return open(r, DisplayOptions::Accounts(), shared);
    });
    registerStockHistory();
    reports::accounts::setDrillOpener(OpenDrillTarget);
    sd::registerWindow(QStringLiteral("frmAccountsReport"), [](const sd::OpenRequest&) -> QWidget* {
        // One selector is kept while it lives and made again after it is destroyed; the request's
        // options are not read.
        static QPointer<frmAccountsReport> selector;
        if (!selector)
            selector = new frmAccountsReport;
        return selector;
    });
    registerSalesReport();
    registerStockReport();
    registerReportDesigner();
}

}  // namespace reportwin
