/*
 * Passes a print job to the installed engine handler and looks after the calling window meanwhile:
 * it is disabled during the call, then enabled and brought forward, with an open preview raised
 * above it.
 */
#include "core/print/PrintService.h"

#include "core/ui/WorkArea.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QWidget>

namespace sd::print {

namespace {
PrintHandler& slot()
{
    static PrintHandler h;
    return h;
}
}  // namespace

PrintHandler setHandler(PrintHandler handler)
{
    PrintHandler old = std::move(slot());
    slot() = std::move(handler);
    return old;
}

bool Run(const PrintJob& job)
{
    if (!slot()) {
        MsgBox(QString::fromLatin1(kNotAvailable), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    // Guarded pointers, because the window or its control may be deleted while the engine runs;
    // they then read as null.
    const QPointer<QWidget> window = job.window;
    QPointer<QWidget> focus;
    if (window) {
        QWidget* now = QApplication::focusWidget();
        // Read before the window is disabled, since disabling it takes the keyboard focus away. If
        // the focus is outside the window, the window's own last focus control is used.
        focus = window->isAncestorOf(now) ? now : window->focusWidget();
        window->setEnabled(false);
    }
    const bool reached = slot()(job);
    if (window) {
        // Disabled while the engine worked, the window may have lost its place in front.
        window->setEnabled(true);
        sd::ui::BringToFront(window, focus);
        // Comes after the window was brought forward, or the window would cover the preview.
        if (reached && (job.preview || job.design))
            BringPreviewToFront(job.engine);
    }
    return reached;
}

bool Available()
{
    return static_cast<bool>(slot());
}

bool BringPreviewToFront(EngineKind engine)
{
    // The engine's window is known only by its object name, so the two must stay the same.
    const QString name = engine == EngineKind::TextMode ? QStringLiteral("frmPrintDesigner") : QStringLiteral("frmWindowsPrint");
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) {
            w->raise();
            w->activateWindow();
            w->setFocus();
            return true;
        }
    return false;
}

}  // namespace sd::print
