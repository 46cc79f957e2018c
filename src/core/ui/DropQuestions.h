#pragma once
// The questions a window asks before the work on its screen is given up: Esc, close, PageUp or
// PageDown to another voucher, a pick from the bill list. Each window keeps its words and the
// answer Enter gives.

#include "core/ui/KeyTable.h"
#include "platform/Messages.h"

#include <QString>
#include <functional>
#include <optional>

namespace sdui {

struct DropQuestion {
    QString text;
    std::optional<sd::MsgResult> enter;  // the default button; none: Yes
};

// "You are in the middle of a transaction. are you sure to close it now"
DropQuestion closeQuestion(std::optional<sd::MsgResult> enter = sd::MsgResult::No);
// "Do you want to clear this entry and load new Transaction" (up), "... previous Transaction".
DropQuestion stepQuestion(bool up, std::optional<sd::MsgResult> enter);

// True when the window may let its work go: nothing unsaved, or the user says Yes.
bool mayDrop(bool unsaved, const DropQuestion& q);

// PageUp (the next voucher) and PageDown (the previous one) of a window: asked, then stepped.
struct Stepping {
    std::function<void(bool up)> step = {};
    std::optional<sd::MsgResult> enter = {};                 // the question's default button; none: Yes
    std::function<bool(WindowKey::Held held)> applies = {};  // false leaves the key to the control
    std::function<bool()> quiet = {};                        // true takes the key without asking
    std::function<bool()> unsaved = {};  // asked only while it says work would be lost; none: asked every time
};
void addStepping(KeyTable& keys, Stepping s);

}  // namespace sdui
