#pragma once
// Every date box of the program takes a date typed as digits ("15122026", "15/12/2026",
// "15-12-26"; core/TypedDate.h): the first digit typed starts the text, which is read when Enter,
// Tab or another key leaves it, or the box loses the focus. Text that is no date (or a date
// outside the box's range) is refused with a message and the box keeps its date. Letters typed
// first still go to the box's own month part. One filter of the application serves every box,
// grid editors included; the program and the window tests install it at their start.

namespace sdui {

void InstallDateTyping();

}  // namespace sdui
