#pragma once
// The VAT return windows the launcher and the "VAT Return" menu entry open.

namespace vat {

void registerWindows();

}  // namespace vat
