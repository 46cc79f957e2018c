/*
 * Asks for a font, through Qt's dialog or through a sink set in its place, and returns the choice
 * with its size held within the caller's limits.
 */
#include "printing/graphical/DesignerDialogs.h"

#include <QApplication>
#include <QFontDialog>

namespace printing {

namespace {
FontDialogSink& sink()
{
    static FontDialogSink s;
    return s;
}
}  // namespace

FontDialogSink setFontDialogSink(FontDialogSink s)
{
    FontDialogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

std::optional<FontChoice> ChooseFont(const FontChoice& start, int minSize, int maxSize)
{
    std::optional<FontChoice> chosen;
    if (sink()) {
        chosen = sink()(start);
    } else {
        // Qt's dialog needs a widget application; without one the answer is the same as a cancel.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return std::nullopt;
        QFont f(start.name);
        f.setPointSizeF(qBound(double(minSize), start.size, double(maxSize)));
        f.setBold(start.bold);
        bool ok = false;
        const QFont picked = QFontDialog::getFont(&ok, f, QApplication::activeWindow());
        if (!ok)
            return std::nullopt;
        // Qt's dialog has no colour of its own: the text keeps the swatch's colour.
        chosen = FontChoice{picked.family(), picked.pointSizeF(), picked.bold(), start.color};
    }
    // Applied to a sink's answer too, and to the -1 that pointSizeF gives for a font sized in
    // pixels.
    if (chosen)
        chosen->size = qBound(double(minSize), chosen->size, double(maxSize));
    return chosen;
}

}  // namespace printing
