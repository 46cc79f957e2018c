#include "vat/window/Registration.h"

#include "core/ui/WindowRegistry.h"
#include "vat/window/frmVATForm10.h"

namespace vat {

void registerWindows()
{
    sd::registerWindow(QStringLiteral("frmVATForm10"), [](const sd::OpenRequest&) -> QWidget* {
        auto* w = new frmVATForm10;
        if (!w->LoadWindow()) {
            delete w;
            return nullptr;
        }
        return w;
    });
}

}  // namespace vat
