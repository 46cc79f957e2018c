/*
 * Holds the one installed preview handler and passes each job on to it; without a handler, Show
 * tells the user and returns false.
 */
#include "core/print/BandedViewService.h"

#include "core/print/GridPrintService.h"
#include "platform/Messages.h"

namespace sd::bandedview {

namespace {
BandedViewHandler& slot()
{
    static BandedViewHandler h;
    return h;
}
}  // namespace

BandedViewHandler setHandler(BandedViewHandler handler)
{
    // The old handler is moved out first, so the caller can put it back later.
    BandedViewHandler old = std::move(slot());
    slot() = std::move(handler);
    return old;
}

bool Show(const BandedViewJob& job)
{
    if (slot())
        return slot()(job);
    MsgBox(QString::fromLatin1(sd::gridprint::kNotAvailable), MsgButtons::Ok, MsgIcon::Information);
    return false;
}

}  // namespace sd::bandedview
