/*
 * Supplies the launcher's registry with functions that turn an OpenRequest into a window, or into
 * nullptr when none is to stay open, and installs the voucher SMS sender.
 */
#include "messaging/Windows.h"

#include "core/messaging/Sms.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Rights.h"
#include "messaging/frmEmail.h"
#include "messaging/frmSMSScheme.h"
#include "messaging/frmSendSMS.h"
#include "messaging/frmSmsSender.h"

#include <QPlainTextEdit>
#include <QLineEdit>
#include <QTableWidget>

namespace messaging {

void registerWindows()
{
    mdlRights::RegisterRightsKey(QStringLiteral("SmsScheme"));
    sd::registerWindow(QStringLiteral("frmSMSScheme"), [](const sd::OpenRequest& r) -> QWidget* {
        frmSMSScheme* w = sd::singleWindow<frmSMSScheme>(true);
        // A new scheme is loaded with id 0. When LoadWindow declines, the window is closed and
        // nullptr tells the caller there is nothing to show.
        if (w->LoadWindow(r.editMode ? r.id : 0, r.editMode))
            return w;
        w->close();
        return nullptr;
    });
    sd::registerWindow(QStringLiteral("frmSmsSender"), [](const sd::OpenRequest& r) -> QWidget* {
        frmSmsSender* w = sd::singleWindow<frmSmsSender>(false);
        w->LoadWindow();
        // Options go in after LoadWindow, so it cannot overwrite them; a key that is absent leaves
        // its box as LoadWindow left it.
        if (r.options.contains(QStringLiteral("txtmobileNUmbers")))
            w->txtmobileNUmbers->setText(r.options.value(QStringLiteral("txtmobileNUmbers")).toString());
        if (r.options.contains(QStringLiteral("txtMessage")))
            w->txtMEssage->setPlainText(r.options.value(QStringLiteral("txtMessage")).toString());
        return w;
    });
    sd::registerWindow(QStringLiteral("SendReportEmail"), [](const sd::OpenRequest& r) -> QWidget* {
        const QString title = r.options.value(QStringLiteral("Title")).toString();
        const QString kind = r.options.value(QStringLiteral("ReportKind")).toString();
        const QString to = r.options.value(QStringLiteral("Email")).toString();
        const QVariant table = r.options.value(QStringLiteral("Table"));
        // A table is preferred to a grid. For a missing Grid or an object of another class
        // qobject_cast yields null, and nothing is mailed.
        if (table.canConvert<reports::ReportTable>())
            mdlSMS::SendReportEmail(table.value<reports::ReportTable>(), title, kind, to);
        else if (auto* grid = qobject_cast<QTableWidget*>(r.options.value(QStringLiteral("Grid")).value<QObject*>()))
            mdlSMS::SendReportEmail(grid, title, kind, to);
        return nullptr;
    });
}

void installSender()
{
    mdlSMS::SetSender(&SendVoucherSmsNow);
}

}  // namespace messaging
