#include "platform/window/DialogWindows.h"

#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>

namespace sd {

namespace {
QString titleOr(const QString& title) { return title.isEmpty() ? applicationTitle() : title; }

std::optional<QString> chosen(const QString& file)
{
    if (file.isEmpty())
        return std::nullopt;
    return file;
}
}  // namespace

void installScreenDialogs()
{
    ScreenDialogs d;
    d.inputBox = [](const QString& prompt, const QString& title, const QString& defaultText) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), titleOr(title), prompt, QLineEdit::Normal,
                                                   defaultText, &ok);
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
    setScreenDialogs(std::move(d));
}

}  // namespace sd
