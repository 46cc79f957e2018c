#pragma once
// The cash drawer behind the receipt printer, opened after a bill is saved.

namespace sales {

// Sends the drawer's opening pulses to the default printer as raw documents.
void OpenCashDrawer();

}  // namespace sales
