/*
 * Composes the notice's text and passes it on to the tray module.
 */
#include "core/ui/SavedNotice.h"

#include "platform/Tray.h"

namespace sdui {

void TellSaved(const QString& what)
{
    Module2::ShowTrayInfo(QStringLiteral("Saved"), what + QStringLiteral(" saved."));
}

}  // namespace sdui
