#include "platform/Dialogs.h"

#include "platform/Messages.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QUrl>

namespace sd {

namespace {
DialogSink& sink()
{
    static DialogSink s;
    return s;
}
bool haveScreen() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }
}  // namespace

DialogSink setDialogSink(DialogSink s)
{
    DialogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (sink().inputBox)
        return sink().inputBox(prompt, defaultText);
    if (!haveScreen())
        return defaultText;
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title.isEmpty() ? applicationTitle() : title,
                                               prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QColor> ChooseColor(const QColor& start)
{
    if (sink().chooseColor)
        return sink().chooseColor(start);
    if (!haveScreen())
        return std::nullopt;
    const QColor c = QColorDialog::getColor(start, QApplication::activeWindow());
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QString> ChooseOpenFile(const QString& folder, const QString& filter, const QString& title)
{
    if (sink().chooseOpenFile)
        return sink().chooseOpenFile(folder);
    if (!haveScreen())
        return std::nullopt;
    const QString file = QFileDialog::getOpenFileName(QApplication::activeWindow(),
                                                      title.isEmpty() ? applicationTitle() : title, folder, filter);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

std::optional<QString> ChooseSaveFile(const QString& start, const QString& filter, const QString& title)
{
    if (sink().chooseSaveFile)
        return sink().chooseSaveFile(start);
    if (!haveScreen())
        return std::nullopt;
    const QString file = QFileDialog::getSaveFileName(QApplication::activeWindow(),
                                                      title.isEmpty() ? applicationTitle() : title, start, filter);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

bool OpenDocument(const QString& path)
{
    if (sink().openDocument)
        return sink().openDocument(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace sd
