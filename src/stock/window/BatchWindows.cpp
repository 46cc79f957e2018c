#include "core/ui/WindowRegistry.h"
#include "stock/window/frmBarCodePrint.h"
#include "stock/window/frmBatchChanger.h"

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
    sd::registerWindow(QStringLiteral("frmBarCodePrint"), [](const sd::OpenRequest&) -> QWidget* {
        auto* w = new frmBarCodePrint;
        if (!w->LoadWindow()) {
            delete w;
            return nullptr;
        }
        return w;
    });
}

}  // namespace stock
