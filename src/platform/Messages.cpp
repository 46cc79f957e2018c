/*
 * Routes each message to the one installed sink, or to the log when there is none. The Show
 * functions and AskYesNo are thin calls of MsgBox, which fills in a blank text or title before the
 * sink sees the message.
 */
#include "platform/Messages.h"

#include <QDebug>

namespace sd {

namespace {
MessageSink& sink()
{
    // A local static is built at first use, so a sink can be set even while other statics are
    // being initialised.
    static MessageSink s;
    return s;
}

MsgResult firstButton(MsgButtons b)
{
    switch (b) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgResult::Yes;
    case MsgButtons::AbortRetryIgnore:
        return MsgResult::Abort;
    case MsgButtons::RetryCancel:
        return MsgResult::Retry;
    default:
        return MsgResult::Ok;
    }
}
}  // namespace

QString applicationTitle() { return QStringLiteral("StoreDesk"); }

MessageSink setMessageSink(MessageSink s)
{
    MessageSink old = std::move(sink());
    // The moved-from function has no defined content, so it must be assigned again; an empty s
    // goes back to logging.
    sink() = std::move(s);
    return old;
}

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                 std::optional<MsgResult> defaultButton)
{
    // A box is never shown empty: a failure that brought no text of its own still says something.
    const QString shown = text.trimmed().isEmpty() ? QStringLiteral("An error occurred that gave no description.") : text;
    Message m{shown, buttons, icon, title.isEmpty() ? applicationTitle() : title, defaultButton};
    if (sink())
        return sink()(m);
    qWarning().noquote() << "[" << m.title << "]" << m.text;
    // With no sink and no default a Yes/No question is answered Yes, so AskYesNo returns true.
    return defaultButton.value_or(firstButton(buttons));
}

void ShowInfo(const QString& text, const QString& title) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information, title); }
void ShowWarning(const QString& text, const QString& title) { MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, title); }
void ShowError(const QString& text, const QString& title) { MsgBox(text, MsgButtons::Ok, MsgIcon::Critical, title); }
bool AskYesNo(const QString& text, const QString& title)
{
    return MsgBox(text, MsgButtons::YesNo, MsgIcon::Question, title) == MsgResult::Yes;
}

}  // namespace sd
