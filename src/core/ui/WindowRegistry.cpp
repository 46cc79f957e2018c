/*
 * Keeps callbacks by window class name in three maps: one to open a window, one to delete a
 * voucher, one to mail a bill. The register functions fill the maps; the calling functions look
 * the class up and hand the request on unchanged. Registration must therefore come first: an
 * unknown class gives nullptr, NotAvailable or an unsent result with its reason. Registering a
 * class again replaces its callback.
 */
#include "core/ui/WindowRegistry.h"

#include <QHash>

namespace sd {

namespace {
// Built on the first call, so a registration made while another file's statics are initialised
// finds the map ready.
QHash<QString, WindowOpener>& openers()
{
    static QHash<QString, WindowOpener> map;
    return map;
}

QHash<QString, VoucherDeleter>& deleters()
{
    static QHash<QString, VoucherDeleter> map;
    return map;
}

QHash<QString, BillMailer>& mailers()
{
    static QHash<QString, BillMailer> map;
    return map;
}
}  // namespace

void registerWindow(const QString& windowClass, WindowOpener opener) { openers().insert(windowClass, std::move(opener)); }

bool isWindowRegistered(const QString& windowClass) { return openers().contains(windowClass); }

QWidget* openRegisteredWindow(const OpenRequest& request)
{
    const auto it = openers().constFind(request.windowClass);
    return it == openers().constEnd() ? nullptr : (*it)(request);
}

// The order is arbitrary, as QHash does not sort its keys.
QStringList registeredWindows() { return openers().keys(); }

void forgetRegisteredWindows()
{
    openers().clear();
    deleters().clear();
    mailers().clear();
}

void registerVoucherDeleter(const QString& windowClass, VoucherDeleter deleter)
{
    deleters().insert(windowClass, std::move(deleter));
}

DeleteOutcome deleteVoucher(const OpenRequest& request)
{
    const auto it = deleters().constFind(request.windowClass);
    return it == deleters().constEnd() ? DeleteOutcome::NotAvailable : (*it)(request);
}

void registerBillMailer(const QString& windowClass, BillMailer mailer) { mailers().insert(windowClass, std::move(mailer)); }

bool isBillMailerRegistered(const QString& windowClass) { return mailers().contains(windowClass); }

BillMailed mailBill(const OpenRequest& request)
{
    const auto it = mailers().constFind(request.windowClass);
    if (it != mailers().constEnd())
        return (*it)(request);
    BillMailed none;
    none.why = QStringLiteral("Sending bills by e-mail is not available in this version.");
    return none;
}

}  // namespace sd
