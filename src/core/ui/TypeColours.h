#pragma once
// A voucher window in its voucher type's colours. The type keeps them as the old colour numbers
// (red in the low byte) or "#rrggbb"; "0" and empty mean the program's own look.

#include <QColor>
#include <QString>

class QTableWidget;
class QWidget;

namespace sdui {

// A stored colour number or "#rrggbb"; what is not a colour (negative: a system colour) is invalid.
QColor storedColour(const QString& stored);
// The same, "0" meaning none.
QColor typeColour(const QString& stored);

// The window in its colour and the item grid in the grid and text colours (a grid colour "0"
// keeps the grid's own look, text included).
void applyTypeColours(QWidget* window, QTableWidget* grid, const QString& windowColour, const QString& gridColour,
                      const QString& textColour);

}  // namespace sdui
