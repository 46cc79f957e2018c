#include "core/print/PrintService.h"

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
    if (slot())
        return slot()(job);
    MsgBox(QString::fromLatin1(kNotAvailable), MsgButtons::Ok, MsgIcon::Information);
    return false;
}

bool Available()
{
    return static_cast<bool>(slot());
}

bool BringPreviewToFront(EngineKind engine)
{
    const QString name = engine == EngineKind::TextMode ? QStringLiteral("frmPrintDesigner") : QStringLiteral("frmWindowsPrint");
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) {
            w->activateWindow();
            w->setFocus();
            return true;
        }
    return false;
}

}  // namespace sd::print
