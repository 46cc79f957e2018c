/*
 * Turns a designed query into an ordinary report request and shows it in the shared display,
 * brought to the front.
 */
#include "reports/window/QueryReport.h"

#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "reports/window/frmReportsDisplay.h"

namespace reportwin {

frmReportsDisplay* FillQueryReport(const reports::DesignedQuery& query)
{
    // Registered first, because the request built below carries only the query's names, not the
    // query itself.
    reports::RegisterDesignedQuery(query);
    sd::OpenRequest open;
    open.windowClass = QStringLiteral("frmReportsDisplay");
    auto* w = qobject_cast<frmReportsDisplay*>(sd::openRegisteredWindow(open));
    if (!w)
        return nullptr;
    reports::ReportRequest r;
    r.kind = query.reportName;
    r.title = query.displayName;
    r.options.insert(QLatin1String(kSkipCloses), true);
    w->setWindowTitle(query.displayName);
    sd::launcher::Show(w);
    w->activateWindow();
    w->ShowReport(r);
    return w;
}

}  // namespace reportwin
