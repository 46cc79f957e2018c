#include "masters/Windows.h"

#include "core/ui/WindowRegistry.h"
#include "masters/items/frmGroupItems.h"
#include "masters/items/frmItem.h"
#include "masters/ledgers/frmAccountGroup.h"
#include "masters/ledgers/frmLedger.h"
#include "masters/pricing/frmPriceList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

namespace masters {

namespace {

template <class W>
QPointer<W>& current()
{
    static QPointer<W> w;
    return w;
}

// The open window of the class, or a new one; fresh closes an open one first.
template <class W>
W* instance(bool fresh)
{
    QPointer<W>& w = current<W>();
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

template <class W>
QWidget* refused(W* w)
{
    w->close();
    return nullptr;
}

QComboBox* comboOption(const sd::OpenRequest& r, const char* key)
{
    return qobject_cast<QComboBox*>(r.options.value(QString::fromLatin1(key)).value<QObject*>());
}

}  // namespace

void registerWindows()
{
    sd::registerWindow(QStringLiteral("frmItem"), [](const sd::OpenRequest& r) -> QWidget* {
        frmItem* w = instance<frmItem>(true);
        if (!w->LoadWindow(!r.editMode, r.id))
            return refused(w);
        w->ObjCtl = comboOption(r, "ObjCtl");
        if (r.options.contains(QStringLiteral("ItemName")))
            w->txtItemName->setText(r.options.value(QStringLiteral("ItemName")).toString());
        if (r.options.contains(QStringLiteral("ItemClass"))) {
            w->cboProductTYpe->setCurrentText(r.options.value(QStringLiteral("ItemClass")).toString());
            w->ApplyItemClassRules();
        }
        return w;
    });
    sd::registerWindow(QStringLiteral("frmGroupItems"), [](const sd::OpenRequest& r) -> QWidget* {
        frmGroupItems* w = instance<frmGroupItems>(false);
        return w->LoadWindow(r.editMode, r.id) ? w : refused(w);
    });
    sd::registerWindow(QStringLiteral("frmLedger"), [](const sd::OpenRequest& r) -> QWidget* {
        frmLedger* w = instance<frmLedger>(true);
        if (!w->LoadWindow(r.id, r.editMode, r.options.value(QStringLiteral("View"), r.options.value(QStringLiteral("view"), 0)).toInt()))
            return refused(w);
        w->CtlPassed = comboOption(r, "CtlPassed");
        w->mblnUnloadafterwork = r.options.value(QStringLiteral("UnloadAfterWork"), false).toBool();
        return w;
    });
    sd::registerWindow(QStringLiteral("frmAccountGroup"), [](const sd::OpenRequest& r) -> QWidget* {
        frmAccountGroup* w = instance<frmAccountGroup>(false);
        if (!w->LoadWindow(r.editMode, r.id))
            return refused(w);
        w->ObjCtl = comboOption(r, "ObjCtl");
        return w;
    });
    sd::registerWindow(QStringLiteral("frmPriceList"), [](const sd::OpenRequest& r) -> QWidget* {
        frmPriceList* w = instance<frmPriceList>(false);
        if (!w->LoadWindow(r.editMode, r.id))
            return refused(w);
        w->CtlPassed = comboOption(r, "CtlPassed");
        return w;
    });
}

}  // namespace masters
