/*
 * Turns stored colour texts into QColor and lays them over a window and its grid; an invalid
 * QColor means "no colour" all the way through.
 */
#include "core/ui/TypeColours.h"

#include "core/ui/Controls.h"

#include <QTableWidget>

namespace sdui {

QColor storedColour(const QString& stored)
{
    const QString v = stored.trimmed();
    if (v.isEmpty())
        return {};
    if (v.startsWith(u'#'))
        return QColor(v);
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < 0 || n > 0xFFFFFF)
        return {};
    // Lowest byte first: 255 gives pure red, 16711680 (0xFF0000) pure blue.
    return QColor(static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF), static_cast<int>((n >> 16) & 0xFF));
}

QColor typeColour(const QString& stored)
{
    // storedColour would read "0" as black, so it is caught first.
    return stored.trimmed() == QLatin1String("0") ? QColor() : storedColour(stored);
}

void applyTypeColours(QWidget* window, QTableWidget* grid, const QString& windowColour, const QString& gridColour,
                      const QString& textColour)
{
    mdlControlManager::ApplyWindowStyle(window, typeColour(windowColour));
    if (gridColour.trimmed() == QLatin1String("0"))
        return;
    // Works on a copy of the palette, so roles without a valid colour keep theirs.
    QPalette p = grid->palette();
    if (const QColor back = typeColour(gridColour); back.isValid()) {
        p.setColor(QPalette::Base, back);
        p.setColor(QPalette::Window, back);
    }
    if (const QColor text = typeColour(textColour); text.isValid())
        p.setColor(QPalette::Text, text);
    grid->setPalette(p);
}

}  // namespace sdui
