/*
 * Fills a set of functions with Qt dialogs and hands it to setScreenDialogs, through which the
 * user can be asked for text, a colour or a file, or be shown a wait. A cancelled question comes
 * back as an empty optional, which keeps it apart from an answer. The wait is a modal window over
 * a worker thread; it closes on the thread's finished signal, and a cancel only passes the request
 * on.
 */
#include "platform/window/DialogWindows.h"

#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace sd {

namespace {
QString titleOr(const QString& title) { return title.isEmpty() ? applicationTitle() : title; }

// Qt's file dialogs return an empty string on Cancel, which becomes nullopt here.
std::optional<QString> chosen(const QString& file)
{
    if (file.isEmpty())
        return std::nullopt;
    return file;
}
// The window of work that runs on a thread of its own: what is done, a bar that moves while the
// screen is alive, and Cancel (Escape and the close box alike), which asks the work to stop and
// says so until it has.
class WaitWindow : public QDialog {
public:
    WaitWindow(const QString& title, const QString& text, QThread& worker, std::function<void()> cancel)
        : QDialog(QApplication::activeWindow()), cancel_(std::move(cancel))
    {
        setObjectName(QStringLiteral("frmWaiting"));
        setWindowTitle(titleOr(title));
        setModal(true);
        auto* v = new QVBoxLayout(this);
        text_ = new QLabel(text, this);
        text_->setObjectName(QStringLiteral("lblWaiting"));
        text_->setWordWrap(true);
        auto* bar = new QProgressBar(this);
        // A range of 0 to 0 makes Qt show a busy bar, as no progress is reported.
        bar->setRange(0, 0);
        cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
        cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
        v->addWidget(text_);
        v->addWidget(bar);
        v->addWidget(cmdCancel_, 0, Qt::AlignRight);
        connect(cmdCancel_, &QPushButton::clicked, this, &WaitWindow::reject);
        // The signal comes from the worker's thread; with this window as context the lambda runs
        // in the window's thread, and the connection ends with the window.
        connect(&worker, &QThread::finished, this, [this] {
            done_ = true;
            QDialog::accept();
        });
        resize(420, sizeHint().height());
    }
    // A Cancel, Escape or the close box only asks: the window goes when the work has ended.
    void reject() override
    {
        if (done_)
            return QDialog::reject();
        // The disabled button doubles as the mark that the request was made, so a second Escape
        // does not call cancel_ again. cancel_ runs in the window's thread while the worker may
        // still be busy. Without a cancel_ nothing happens and the window stays.
        if (cancel_ && cmdCancel_->isEnabled()) {
            cancel_();
            cmdCancel_->setEnabled(false);
            text_->setText(text_->text() + QStringLiteral("\nCancelling..."));
        }
    }

private:
    std::function<void()> cancel_;
    QLabel* text_;
    QPushButton* cmdCancel_;
    bool done_ = false;
};

}  // namespace

void installScreenDialogs()
{
    ScreenDialogs d;
    d.inputBox = [](const QString& prompt, const QString& title, const QString& defaultText) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), titleOr(title), prompt, QLineEdit::Normal,
                                                   defaultText, &ok);
        // ok, not the text, tells Cancel from an empty answer that was confirmed.
        if (!ok)
            return std::nullopt;
        return text;
    };
    d.chooseColor = [](const QColor& start) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(start, QApplication::activeWindow());
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    d.chooseOpenFile = [](const QString& folder, const QString& filter, const QString& title) {
        return chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), titleOr(title), folder, filter));
    };
    d.chooseSaveFile = [](const QString& start, const QString& filter, const QString& title) {
        return chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), titleOr(title), start, filter));
    };
    d.waitFor = [](const QString& title, const QString& text, QThread& worker, const std::function<void()>& cancel) {
        WaitWindow w(title, text, worker, cancel);
        // A thread that ended before the window was connected sends no further signal, and exec
        // would wait for ever. One that ends after this check has its signal handled inside exec.
        // The thread is not started here, so the caller must do that.
        if (!worker.isFinished())
            w.exec();
    };
    setScreenDialogs(std::move(d));
}

}  // namespace sd
