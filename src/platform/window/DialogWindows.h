#pragma once
// The dialogs of platform/Dialogs.h on the screen: Qt's input box, colour and file dialogs.

namespace sd {
void installScreenDialogs();
}
