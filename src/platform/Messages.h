#pragma once
// Message boxes, reachable from code that knows no widget. The program installs a sink that
// shows real message boxes; tests install one that records the texts and gives scripted answers.

#include <QString>
#include <functional>
#include <optional>

namespace sd {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
enum class MsgResult { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

struct Message {
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QString title;
    std::optional<MsgResult> defaultButton;  // what Enter answers; none: the first button
};

using MessageSink = std::function<MsgResult(const Message&)>;

// Shows a message and returns the answer. Without a sink the message goes to the log and
// the default button (else the first) is taken as the answer.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                 const QString& title = QString(), std::optional<MsgResult> defaultButton = std::nullopt);

// Shorthands for the common kinds.
void ShowInfo(const QString& text, const QString& title = QString());
void ShowWarning(const QString& text, const QString& title = QString());
void ShowError(const QString& text, const QString& title = QString());
bool AskYesNo(const QString& text, const QString& title = QString());

MessageSink setMessageSink(MessageSink sink);  // returns the previous sink
QString applicationTitle();                    // "StoreDesk"

}  // namespace sd
