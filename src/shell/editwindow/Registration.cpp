// The Edit Window and the voucher search as the launcher and other windows open them.
#include "core/ui/WindowRegistry.h"
#include "shell/editwindow/frmEditWindow.h"
#include "shell/search/frmSearch.h"

#include <QPointer>

namespace shell {

void registerEditAndSearch()
{
    // One Edit Window: opened again it lists the kind it is given (an Explorer entry, a master
    // window's kind, a voucher window's type).
    sd::registerWindow(QStringLiteral("frmEditWindow"), [](const sd::OpenRequest& r) -> QWidget* {
        static QPointer<frmEditWindow> w;
        if (!w)
            w = new frmEditWindow;
        for (const char* key : {"DisplayEditData", "key", "cboVchType"}) {
            const QString kind = r.options.value(QString::fromLatin1(key)).toString();
            if (!kind.trimmed().isEmpty()) {
                w->DisplayEditData(kind);
                break;
            }
        }
        return w;
    });
    // One search window; a voucher window's search button chooses its own kind.
    sd::registerWindow(QStringLiteral("frmSearch"), [](const sd::OpenRequest& r) -> QWidget* {
        static QPointer<frmSearch> w;
        if (!w)
            w = new frmSearch;
        const QString kind = r.options.value(QStringLiteral("Node"), r.vchType).toString();
        if (!kind.isEmpty())
            w->SelectKind(kind);
        return w;
    });
}

}  // namespace shell
