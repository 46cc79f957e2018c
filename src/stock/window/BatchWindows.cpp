/*
 * Registers the functions that open three windows by name. The batch changer is built anew for
 * each request, while the other two are kept in a static QPointer and handed out again as long as
 * they live. A window whose LoadWindow fails is deleted and null is returned.
 */
#include "core/ui/WindowRegistry.h"
#include "stock/window/frmBarCodePrint.h"
#include "stock/window/frmBatchChanger.h"
#include "labels/window/frmLabelPrinting.h"

#include <QPointer>

namespace stock {

void registerBatchWindows()
{
    sd::registerWindow(QStringLiteral("frmBatchChanger"), [](const sd::OpenRequest& req) -> QWidget* {
        auto* w = new frmBatchChanger;
        if (!w->LoadWindow(req.id, req.editMode)) {
            delete w;
            return nullptr;
        }
        return w;
    });
    // One barcode window: a voucher asking for it again finds it with its bill list as it was read.
    sd::registerWindow(QStringLiteral("frmBarCodePrint"), [](const sd::OpenRequest& req) -> QWidget* {
        // The pointer turns null once the window is destroyed, so the next request builds and
        // loads a new one.
        static QPointer<frmBarCodePrint> open;
        if (!open) {
            auto* w = new frmBarCodePrint;
            if (!w->LoadWindow()) {
                delete w;
                return nullptr;
            }
            open = w;
        }
        open->applyRequest(req);
        return open;
    });
    sd::registerWindow(QStringLiteral("frmLabelPrinting"), [](const sd::OpenRequest&) -> QWidget* {
        static QPointer<labels::frmLabelPrinting> open;
        if (!open) {
            auto* w = new labels::frmLabelPrinting;
            if (!w->LoadWindow()) {
                delete w;
                return nullptr;
            }
            open = w;
        }
        return open;
    });
}

}  // namespace stock
