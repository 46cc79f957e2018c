/*
 * Answers dialog requests from an installed sink first, otherwise from the screen's dialogs or the
 * desktop; a dialog that cannot be shown gets a fixed answer. RunWhileWaiting asks no sink: it
 * puts the work on a thread of its own and serves this thread's events until the work ends.
 */
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QThread>
#include <QUrl>
#include <memory>

namespace sd {

namespace {
DialogSink& sink()
{
    static DialogSink s;
    return s;
}
ScreenDialogs& screen()
{
    static ScreenDialogs d;
    return d;
}
// Asked by class name, so no widget header is needed here.
bool haveScreen() { return QCoreApplication::instance() && QCoreApplication::instance()->inherits("QApplication"); }
}  // namespace

DialogSink setDialogSink(DialogSink s)
{
    DialogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void setScreenDialogs(ScreenDialogs dialogs) { screen() = std::move(dialogs); }

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (sink().inputBox)
        return sink().inputBox(prompt, defaultText);
    // Without a dialog the default text counts as accepted, whereas the choosers below answer as
    // if cancelled.
    if (!haveScreen() || !screen().inputBox)
        return defaultText;
    return screen().inputBox(prompt, title, defaultText);
}

std::optional<QColor> ChooseColor(const QColor& start)
{
    if (sink().chooseColor)
        return sink().chooseColor(start);
    if (!haveScreen() || !screen().chooseColor)
        return std::nullopt;
    return screen().chooseColor(start);
}

std::optional<QString> ChooseOpenFile(const QString& folder, const QString& filter, const QString& title)
{
    if (sink().chooseOpenFileOf)
        return sink().chooseOpenFileOf(folder, filter);
    if (sink().chooseOpenFile)
        return sink().chooseOpenFile(folder);
    if (!haveScreen() || !screen().chooseOpenFile)
        return std::nullopt;
    return screen().chooseOpenFile(folder, filter, title);
}

std::optional<QString> ChooseSaveFile(const QString& start, const QString& filter, const QString& title)
{
    if (sink().chooseSaveFile)
        return sink().chooseSaveFile(start);
    if (!haveScreen() || !screen().chooseSaveFile)
        return std::nullopt;
    return screen().chooseSaveFile(start, filter, title);
}

bool OpenDocument(const QString& path)
{
    if (sink().openDocument)
        return sink().openDocument(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool RunWhileWaiting(const QString& title, const QString& text, const std::function<void(const std::atomic<bool>& cancel)>& work)
{
    // The worker's lambda holds this flag and work by reference, so the function may not return
    // before the worker has ended.
    std::atomic<bool> cancelled{false};
    std::unique_ptr<QThread> worker(QThread::create([&] { work(cancelled); }));
    QEventLoop loop;
    // Queued to this thread, so the quit arrives while the loop below runs, never before it.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    if (haveScreen() && screen().waitFor)
        screen().waitFor(title, text, *worker, [&cancelled] { cancelled = true; });
    // Reached when no waiting window was shown or it returned early. User input stays queued
    // meanwhile, while other events are served.
    if (!worker->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished is emitted before the thread has fully ended, and a QThread must not be destroyed
    // while it runs.
    worker->wait();
    return cancelled;
}

}  // namespace sd
