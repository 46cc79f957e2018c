/*
 * Registers both VAT return windows by name, each with a function that builds the window on
 * request.
 */
#include "vat/window/Registration.h"

#include "core/ui/WindowRegistry.h"
#include "vat/window/frmVATForm10.h"
#include "vat/window/frmVATForm10BANG.h"

namespace vat {

namespace {

template <typename Window>
void registerReturn(const char* name)
{
    sd::registerWindow(QString::fromLatin1(name), [](const sd::OpenRequest&) -> QWidget* {
        auto* w = new Window;
        // A window that fails to load is deleted here, so the opener gets a loaded window or null.
        if (!w->LoadWindow()) {
            delete w;
            return nullptr;
        }
        return w;
    });
}

}  // namespace

void registerWindows()
{
    registerReturn<frmVATForm10>("frmVATForm10");
    registerReturn<frmVATForm10BANG>("frmVATForm10BANG");
}

}  // namespace vat
