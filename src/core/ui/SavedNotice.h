#pragma once
// After a save: "<what> saved." as a notice of the main window (tray or status bar), which stays
// to be read when the window closes or starts the next record, and asks for no answer, so the
// next record is typed at once.

#include <QString>

namespace sdui {

void TellSaved(const QString& what);

}  // namespace sdui
