#include "core/ui/DropQuestions.h"

namespace sdui {

DropQuestion closeQuestion(std::optional<sd::MsgResult> enter)
{
    return {QStringLiteral("You are in the middle of a transaction. are you sure to close it now"), enter};
}

DropQuestion stepQuestion(bool up, std::optional<sd::MsgResult> enter)
{
    return {up ? QStringLiteral("Do you want to clear this entry and load new Transaction")
               : QStringLiteral("Do you want to clear this entry and load previous Transaction"),
            enter};
}

bool mayDrop(bool unsaved, const DropQuestion& q)
{
    return !unsaved ||
           sd::MsgBox(q.text, sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), q.enter) == sd::MsgResult::Yes;
}

void addStepping(KeyTable& keys, Stepping s)
{
    for (const bool up : {true, false}) {
        WindowKey& k = keys.add(up ? Qt::Key_PageUp : Qt::Key_PageDown, [s, up](WindowKey::Held) {
            if (s.quiet && s.quiet())
                return;
            // The screen is cleared whether or not it holds work: the user is asked every time,
            // unless the window can tell that nothing would be lost.
            if (mayDrop(!s.unsaved || s.unsaved(), stepQuestion(up, s.enter)))
                s.step(up);
        });
        if (s.applies)
            k.onlyWhen(s.applies);
    }
}

}  // namespace sdui
