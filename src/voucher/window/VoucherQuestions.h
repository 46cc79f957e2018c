#pragma once
// The question every voucher window asks before work on the screen is given up (Esc, close).

namespace voucher {

// True when the window may let the voucher go: nothing unsaved on it, or the user says Yes
// (No is the default answer). The window tells what unsaved means for it.
bool mayDropVoucher(bool unsaved);

}  // namespace voucher
