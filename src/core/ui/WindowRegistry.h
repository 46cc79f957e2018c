#pragma once
// How the launcher reaches windows of areas built above it: each area registers an opener per
// window class ("frmItem", "frmLedger", "frmEasySales", ...) at start-up; the launcher looks the
// class up and shows what the opener returns inside the main window.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class QWidget;

namespace sd {

struct OpenRequest {
    QString windowClass;  // "frmEasySales"
    QString vchType{};    // voucher windows: the voucher type's name (a user type's own name)
    bool editMode = false;
    qint64 id = 0;        // record or voucher id to open, 0 for new
    QVariantMap options{};  // anything further a window's LoadWindow takes
};

// Makes (or finds) the window, runs its LoadWindow (rights first) and SetWindow, and returns the
// window to show, or nullptr when LoadWindow said no (the opener has told the user why).
using WindowOpener = std::function<QWidget*(const OpenRequest&)>;

void registerWindow(const QString& windowClass, WindowOpener opener);
bool isWindowRegistered(const QString& windowClass);
// nullptr when the class is not registered or its LoadWindow refused.
QWidget* openRegisteredWindow(const OpenRequest& request);
QStringList registeredWindows();
// Forgets every opener and deleter: the tests start each test as a program of its own does.
void forgetRegisteredWindows();

// Deleting a saved voucher as its own window deletes it (its right, its question, one unit of
// work and its log row), for windows that delete on another's behalf (the Edit Window). The
// voucher window's area registers it; the request names the voucher type and id, and may name in
// the option "Question" the question to ask in place of the kind's own.
enum class DeleteOutcome { Deleted, NotDeleted, NotAvailable };
using VoucherDeleter = std::function<DeleteOutcome(const OpenRequest&)>;
void registerVoucherDeleter(const QString& windowClass, VoucherDeleter deleter);
// NotAvailable when no deleter is registered for the class.
DeleteOutcome deleteVoucher(const OpenRequest& request);

// Mailing a saved bill as its own window mails it (its right, its mail to the party), for windows
// that mail on another's behalf (the voucher search). The outcome is handed back, not told.
struct BillMailed {
    bool sent = false;
    bool cancelled = false;  // the user stopped the mail
    QString address;         // where it went, or was to go
    QString why;             // not sent: the reason
};
using BillMailer = std::function<BillMailed(const OpenRequest&)>;
void registerBillMailer(const QString& windowClass, BillMailer mailer);
bool isBillMailerRegistered(const QString& windowClass);
// Not sent, with the reason, when no mailer is registered for the class.
BillMailed mailBill(const OpenRequest& request);

// The open window of a class that keeps one at a time, or a new one that deletes itself on
// close; fresh closes an open one first, so that a window opened on a record starts clean.
template <class W>
W* singleWindow(bool fresh)
{
    static QPointer<W> w;
    if (w && fresh) {
        w->close();
        w.clear();
    }
    if (!w) {
        w = new W;
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
    return w;
}

}  // namespace sd
