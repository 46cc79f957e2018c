/*
 * Fills the launcher's window registry with one opener for each master window. An opener takes an
 * OpenRequest, gets or creates the window, hands it the id and the edit flag through LoadWindow or
 * a date through FillEmployeeDate, and then copies the caller's options into it. Where LoadWindow
 * reports failure, the opener closes the window and gives the launcher a null pointer. Options are
 * applied after loading, so they overwrite what the load put into the boxes. Combo boxes travel in
 * the options as QObject pointers and are stored in the window.
 */
#include "masters/Windows.h"

#include "core/ui/Controls.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Rights.h"
#include "masters/items/frmGroupItems.h"
#include "masters/items/frmItem.h"
#include "masters/ledgers/frmAccountGroup.h"
#include "masters/ledgers/frmLedger.h"
#include "masters/payroll/frmAgent.h"
#include "masters/payroll/frmEmployee.h"
#include "masters/payroll/frmSalaryStatement.h"
#include "masters/payroll/frmattendance.h"
#include "masters/pricing/frmBoardRateFixer.h"
#include "masters/pricing/frmPriceList.h"
#include "masters/pricing/frmPriceListColumnar.h"

#include <QComboBox>
#include <QLineEdit>

namespace masters {

namespace {

// Ends an opening that LoadWindow turned down: the window is closed and null is returned, so the
// opener's result tells the launcher that there is nothing to show.
template <class W>
QWidget* refused(W* w)
{
    w->close();
    return nullptr;
}

// Gives null when the key is missing or the object is not a QComboBox, so callers may pass no
// combo at all. The key must match in case here, unlike in option().
QComboBox* comboOption(const sd::OpenRequest& r, const char* key)
{
    return qobject_cast<QComboBox*>(r.options.value(QString::fromLatin1(key)).value<QObject*>());
}

// An option under its name as callers spell it ("Mode" or "mode").
QVariant option(const sd::OpenRequest& r, const char* key)
{
    // A map lookup would be case-sensitive, so the keys are walked one by one and the first match
    // in key order wins. With no match the invalid QVariant turns into an empty string in
    // toString().
    const QString k = QString::fromLatin1(key);
    for (auto it = r.options.constBegin(); it != r.options.constEnd(); ++it)
        if (it.key().compare(k, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

}  // namespace

void registerWindows()
{
    for (const char* key : {"SalesMan", "Agent", "Category", "PriceList", "AttendanceRegister", "SalaryStatement"})
        mdlRights::RegisterRightsKey(QString::fromLatin1(key));
    sd::registerWindow(QStringLiteral("frmItem"), [](const sd::OpenRequest& r) -> QWidget* {
        // The item and ledger openers pass true, the others that use singleWindow pass false.
        frmItem* w = sd::singleWindow<frmItem>(true);
        // This LoadWindow takes a "new item" flag, hence the negation; the other windows take
        // editMode as it is.
        if (!w->LoadWindow(!r.editMode, r.id))
            return refused(w);
        w->ObjCtl = comboOption(r, "ObjCtl");
        // Tested with contains(), so that a request without the option leaves the loaded name
        // alone instead of blanking it.
        if (r.options.contains(QStringLiteral("ItemName")))
            w->txtItemName->setText(r.options.value(QStringLiteral("ItemName")).toString());
        if (r.options.contains(QStringLiteral("ItemClass"))) {
            w->cboProductTYpe->setCurrentText(r.options.value(QStringLiteral("ItemClass")).toString());
            // Has to follow the change of class above, because the rules depend on the class now
            // chosen.
            w->ApplyItemClassRules();
        }
        return w;
    });
    sd::registerWindow(QStringLiteral("frmGroupItems"), [](const sd::OpenRequest& r) -> QWidget* {
        frmGroupItems* w = sd::singleWindow<frmGroupItems>(false);
        return w->LoadWindow(r.editMode, r.id) ? w : refused(w);
    });
    sd::registerWindow(QStringLiteral("frmLedger"), [](const sd::OpenRequest& r) -> QWidget* {
        frmLedger* w = sd::singleWindow<frmLedger>(true);
        // Here the id comes before the edit flag, the reverse of frmGroupItems and frmPriceList.
        // Both convert silently between number and bool, so a swapped call would still compile.
        // "View" wins over "view", and with neither the window opens as 0, a plain ledger.
        if (!w->LoadWindow(r.id, r.editMode, r.options.value(QStringLiteral("View"), r.options.value(QStringLiteral("view"), 0)).toInt()))
            return refused(w);
        w->CtlPassed = comboOption(r, "CtlPassed");
        w->mblnUnloadafterwork = r.options.value(QStringLiteral("UnloadAfterWork"), false).toBool();
        // A new supplier or ledger starts in its group; a supplier's group cannot be changed.
        if (!r.editMode && r.options.contains(QStringLiteral("AccountGroupID")))
            mdlControlManager::SelectComboItem(w->cboAccountGroup, r.options.value(QStringLiteral("AccountGroupID")).toLongLong());
        // Unlike the starting group, the lock does not look at editMode, so it also holds for an
        // existing ledger. A missing option reads as false.
        if (r.options.value(QStringLiteral("LockAccountGroup")).toBool())
            w->cboAccountGroup->setEnabled(false);
        return w;
    });
    sd::registerWindow(QStringLiteral("frmAccountGroup"), [](const sd::OpenRequest& r) -> QWidget* {
        frmAccountGroup* w = sd::singleWindow<frmAccountGroup>(false);
        if (!w->LoadWindow(r.editMode, r.id))
            return refused(w);
        w->ObjCtl = comboOption(r, "ObjCtl");
        return w;
    });
    sd::registerWindow(QStringLiteral("frmPriceList"), [](const sd::OpenRequest& r) -> QWidget* {
        frmPriceList* w = sd::singleWindow<frmPriceList>(false);
        if (!w->LoadWindow(r.editMode, r.id))
            return refused(w);
        w->CtlPassed = comboOption(r, "CtlPassed");
        return w;
    });
    sd::registerWindow(QStringLiteral("frmEmployee"), [](const sd::OpenRequest& r) -> QWidget* {
        frmEmployee* w = sd::singleWindow<frmEmployee>(false);
        // The id goes first here too, as in frmLedger.
        return w->LoadWindow(r.id, r.editMode) ? w : refused(w);
    });
    // Every opening gives an agent and category window of its own.
    sd::registerWindow(QStringLiteral("frmAgent"), [](const sd::OpenRequest& r) -> QWidget* {
        auto* w = new frmAgent;
        // The mode is found in either spelling. No result is tested here, so this opener has no
        // refusal path.
        w->LoadWindow(r.id, r.editMode, option(r, "Mode").toString());
        w->ObjCtl = comboOption(r, "ObjCtl");
        return w;
    });
    sd::registerWindow(QStringLiteral("frmPriceListColumnar"), [](const sd::OpenRequest& r) -> QWidget* {
        frmPriceListColumnar* w = sd::singleWindow<frmPriceListColumnar>(false);
        return w->LoadWindow(r.editMode, r.id) ? w : refused(w);
    });
    sd::registerWindow(QStringLiteral("frmBoardRateFixer"), [](const sd::OpenRequest& r) -> QWidget* {
        frmBoardRateFixer* w = sd::singleWindow<frmBoardRateFixer>(false);
        return w->LoadWindow(r.editMode, r.id) ? w : refused(w);
    });
    // The payroll windows open on the working date, or on the date of the row the Edit Window names.
    sd::registerWindow(QStringLiteral("frmattendance"), [](const sd::OpenRequest& r) -> QWidget* {
        frmattendance* w = sd::singleWindow<frmattendance>(false);
        // A missing or unreadable date gives an invalid QDate; the window then keeps the date it
        // already shows.
        const QDate d = r.options.value(QStringLiteral("Date")).toDate();
        if (d.isValid())
            w->FillEmployeeDate(d);
        return w;
    });
    sd::registerWindow(QStringLiteral("frmSalaryStatement"), [](const sd::OpenRequest& r) -> QWidget* {
        frmSalaryStatement* w = sd::singleWindow<frmSalaryStatement>(false);
        const QDate d = r.options.value(QStringLiteral("Date")).toDate();
        if (d.isValid())
            w->FillEmployeeDate(d, false);
        return w;
    });
}

}  // namespace masters
