#pragma once
// The small common dialogs (input box, colour choice, file to open) and handing a written file
// to the desktop, reachable from code that knows no widget. The program shows real dialogs;
// tests install a sink that answers from a script and records what was asked.

#include <QColor>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class QThread;

namespace sd {

// One line of text asked for; nothing when the user cancels.
std::optional<QString> InputBox(const QString& prompt, const QString& title = QString(),
                                const QString& defaultText = QString());
// A colour chosen starting from start; nothing when the user cancels.
std::optional<QColor> ChooseColor(const QColor& start);
// A file chosen to open from folder (filter as Qt writes it, e.g. "Voucher files (*.tra)").
std::optional<QString> ChooseOpenFile(const QString& folder, const QString& filter = QString(),
                                      const QString& title = QString());
// A file to write, starting at start (a folder or a file); nothing when the user cancels.
std::optional<QString> ChooseSaveFile(const QString& start, const QString& filter = QString(),
                                      const QString& title = QString());
// Opens a written file with the desktop's program for it; false when that could not be done.
bool OpenDocument(const QString& path);

// Runs work on a thread of its own and waits for it with the screen alive: a small window says
// what is being done (title, text) and offers Cancel, which turns the flag work is handed to
// true; the window stays until work has ended. Without a screen the events are served until
// then. work must touch no widget and no database connection of this thread. True when the
// user cancelled.
bool RunWhileWaiting(const QString& title, const QString& text, const std::function<void(const std::atomic<bool>& cancel)>& work);

// What tests (or another front end) put in place of the dialogs.
struct DialogSink {
    std::function<std::optional<QString>(const QString& prompt, const QString& defaultText)> inputBox;
    std::function<std::optional<QColor>(const QColor& start)> chooseColor;
    std::function<std::optional<QString>(const QString& folder)> chooseOpenFile;
    std::function<std::optional<QString>(const QString& start)> chooseSaveFile;
    std::function<bool(const QString& path)> openDocument;
    // Asked before chooseOpenFile when set: the file chosen among those the dialog's filter shows.
    std::function<std::optional<QString>(const QString& folder, const QString& filter)> chooseOpenFileOf;
};
DialogSink setDialogSink(DialogSink sink);  // returns the previous sink

// The dialogs on the screen, which the program's windows put in (platform/window/DialogWindows.h);
// asked when no sink answers and the program has a screen.
struct ScreenDialogs {
    std::function<std::optional<QString>(const QString& prompt, const QString& title, const QString& defaultText)> inputBox;
    std::function<std::optional<QColor>(const QColor& start)> chooseColor;
    std::function<std::optional<QString>(const QString& folder, const QString& filter, const QString& title)> chooseOpenFile;
    std::function<std::optional<QString>(const QString& start, const QString& filter, const QString& title)> chooseSaveFile;
    // Shows the waiting window until worker has finished; cancel is called on the user's Cancel.
    std::function<void(const QString& title, const QString& text, QThread& worker, const std::function<void()>& cancel)> waitFor;
};
void setScreenDialogs(ScreenDialogs dialogs);

}  // namespace sd
