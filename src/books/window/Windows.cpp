// The books windows as the launcher opens them.
#include "books/window/frmAssetRegister.h"
#include "books/window/frmBankReconciliation.h"
#include "books/window/frmBudget.h"
#include "books/window/frmReceipt.h"
#include "books/window/frmVoucherType.h"
#include "core/db/Connections.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Rights.h"

#include <QLabel>
#include <QPointer>

namespace books {

namespace {

// One window of the class: the open one comes to the front, else a new one.
template <class W>
W* single()
{
    static QPointer<W> w;
    if (!w)
        w = new W;
    return w;
}

}  // namespace

void registerWindows()
{
    for (const char* key : {"VoucherType", "BudgetControl", "Bank Reconciliation", "Asset Register", "Qal Search"})
        mdlRights::RegisterRightsKey(QString::fromLatin1(key));

    // Every opening gives a window of its own: several vouchers can be open at once.
    sd::registerWindow(QStringLiteral("frmReceipt"), [](const sd::OpenRequest& r) -> QWidget* {
        // A user type arrives under its parent kind's key with its own name beside it.
        const QString type = r.options.value(QStringLiteral("VchTypeName"), r.vchType).toString();
        auto* w = new frmReceipt;
        if (!w->LoadWindow(type, r.editMode, r.id, QString(), false, r.options.value(QStringLiteral("FromSales")).toBool())) {
            delete w;
            return nullptr;
        }
        w->SetWindow();
        if (auto* label = qobject_cast<QLabel*>(r.options.value(QStringLiteral("ObjControl")).value<QObject*>()))
            w->objcontrol = label;
        return w;
    });
    // A voucher deleted for another window (the Edit Window): loaded without showing it, deleted
    // by its own Delete button (its right, its question, one transaction), the window closed.
    sd::registerVoucherDeleter(QStringLiteral("frmReceipt"), [](const sd::OpenRequest& r) {
        QPointer<frmReceipt> w = new frmReceipt;
        if (!w->LoadWindow(r.vchType, true, r.id, QString(), true, false)) {
            delete w.data();
            return sd::DeleteOutcome::NotDeleted;
        }
        w->SetWindow();
        w->cmdcancelClick();
        if (w)
            w->close();
        const bool gone = !sd::gcnCompany().first(QStringLiteral("SELECT 1 FROM tblNotes WHERE VchId = ?"), {r.id});
        return gone ? sd::DeleteOutcome::Deleted : sd::DeleteOutcome::NotDeleted;
    });
    sd::registerWindow(QStringLiteral("frmVoucherType"), [](const sd::OpenRequest& r) -> QWidget* {
        auto* w = new frmVoucherType;
        if (!w->LoadWindow(r.editMode, r.id, false)) {
            delete w;
            return nullptr;
        }
        return w;
    });
    sd::registerWindow(QStringLiteral("frmBudget"), [](const sd::OpenRequest&) -> QWidget* { return single<frmBudget>(); });
    sd::registerWindow(QStringLiteral("frmBankReconciliation"),
                       [](const sd::OpenRequest&) -> QWidget* { return single<frmBankReconciliation>(); });
    sd::registerWindow(QStringLiteral("frmAssetRegister"),
                       [](const sd::OpenRequest&) -> QWidget* { return single<frmAssetRegister>(); });
}

}  // namespace books
