/*
 * Turns each Message into a modal QMessageBox and the button clicked back into a MsgResult. Once
 * installMessageBoxSink has run, MsgBox passes its messages to showOnWindowThread, which calls
 * show at once on the application's thread or hands it over there and blocks the calling thread.
 * The two button switches are inverses of each other, so a new MsgResult needs an entry in both.
 */
#include "platform/MessageBoxSink.h"

#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

namespace sd {

namespace {
QMessageBox::StandardButton standardButton(MsgResult r)
{
    switch (r) {
    case MsgResult::Ok: return QMessageBox::Ok;
    case MsgResult::Cancel: return QMessageBox::Cancel;
    case MsgResult::Yes: return QMessageBox::Yes;
    case MsgResult::No: return QMessageBox::No;
    case MsgResult::Abort: return QMessageBox::Abort;
    case MsgResult::Retry: return QMessageBox::Retry;
    case MsgResult::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::NoButton;
}

MsgResult show(const Message& m)
{
    // The active window becomes the parent, so the box stays in front of it; with no active window
    // the parent is null and the box stands alone.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(m.title);
    box.setText(m.text);
    switch (m.icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::None: break;
    }
    switch (m.buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case MsgButtons::AbortRetryIgnore: box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore); break;
    case MsgButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    }
    // A default that is not among the box's buttons makes box.button return null, and Qt's own
    // choice of default then stays.
    if (m.defaultButton)
        if (auto* b = qobject_cast<QPushButton*>(box.button(standardButton(*m.defaultButton))))
            box.setDefaultButton(b);
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    default: return MsgResult::Ok;
    }
}

// A box is a widget of the window thread: a message told on another thread (a report computed
// on a worker) is shown there and waited for, unless the program is closing.
MsgResult showOnWindowThread(const Message& m)
{
    QCoreApplication* app = QCoreApplication::instance();
    // The same-thread case must be taken here, since a blocking queued call to one's own thread
    // would wait for itself forever.
    if (!app || QThread::currentThread() == app->thread())
        return show(m);
    // While the application closes, its event loop may no longer take queued calls, so waiting
    // could hang the worker; the default answer is given instead.
    if (QCoreApplication::closingDown())
        return m.defaultButton.value_or(MsgResult::Ok);
    MsgResult answer = m.defaultButton.value_or(MsgResult::Ok);
    // Capturing by reference works because the blocking connection keeps this frame, with m and
    // answer, alive until the lambda has run.
    QMetaObject::invokeMethod(app, [&] { answer = show(m); }, Qt::BlockingQueuedConnection);
    return answer;
}
}  // namespace

void installMessageBoxSink() { setMessageSink(showOnWindowThread); }

}  // namespace sd
