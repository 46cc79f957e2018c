#pragma once
// Registers the report display (frmReportsDisplay) and the accounts display (frmAccDisplay) with
// the window registry; the program calls it at start-up.

namespace reportwin {

void registerWindows();

}  // namespace reportwin
