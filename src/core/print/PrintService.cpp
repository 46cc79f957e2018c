#include "core/print/PrintService.h"

#include "platform/Messages.h"

namespace sd::print {

namespace {
PrintHandler& slot()
{
    static PrintHandler h;
    return h;
}
}  // namespace

PrintHandler setHandler(PrintHandler handler)
{
    PrintHandler old = std::move(slot());
    slot() = std::move(handler);
    return old;
}

bool Run(const PrintJob& job)
{
    if (slot())
        return slot()(job);
    MsgBox(QString::fromLatin1(kNotAvailable), MsgButtons::Ok, MsgIcon::Information);
    return false;
}

bool Available()
{
    return static_cast<bool>(slot());
}

}  // namespace sd::print
