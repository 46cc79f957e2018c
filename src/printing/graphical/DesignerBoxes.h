#pragma once
// What a scheme designer edits, without a widget: the property boxes of the selected object, the
// selection box that stands for it on the page, and how the mouse moves and sizes that box. The
// bill's print window and the label print window both edit their objects through these.

#include "printing/graphical/PrintObjectRecord.h"

#include <QEvent>
#include <QPointF>
#include <QString>
#include <optional>

namespace printing {

// The designer's property boxes of the selected object.
struct PropertyBoxes {
    QString txtCaption;
    QString txtFont = QStringLiteral("Tahoma");
    QString txtSize = QStringLiteral("30");
    bool chkBold = false;
    int cboAlignment = AlignLeft;  // item data of the chosen entry
    QString txtTop = QStringLiteral(".10"), txtLeft = QStringLiteral("0"), txtWidth = QStringLiteral("8"),
            txtHeight = QStringLiteral("1.5");
    qint64 shpFontColor = 0, shpBackColor = 0;
};

// The designer's selection box on the page, in device units at 100% zoom.
struct SelectionBox {
    double left = 0, top = 0, width = 0, height = 0;
    QString text;
    bool visible = false;
};

// The boxes of an object that has no record yet: its key as the caption, "Tahoma" 8, left
// aligned, at top 0, left 1 and 2 wide (the height box is the caller's).
void DefaultBoxes(const QString& key, PropertyBoxes& boxes);
// The boxes from an object's record: a size below 2 shows 8, an alignment code the list lacks
// leaves the box as it was, and the colours come only from a record that holds them.
void BoxesFromRecord(const PrintObjectRecord& record, PropertyBoxes& boxes);
// The object's record from the boxes, as both designers store it: the numbers in plain decimal
// form, the caption as typed (kept safe by the record), the scheme's lines, item height and item
// top, the fore colour and, withBackColour, the back colour.
QString RecordFromBoxes(const QString& key, const PropertyBoxes& boxes, bool visible, const QString& lines,
                        const QString& itemHeight, const QString& itemTop, bool withBackColour);
// The selection box over the object as the boxes place it (at 100 %), its caption as its text.
void SelectionFromBoxes(const PropertyBoxes& boxes, SelectionBox& box);

// The selection box's place and size into the boxes, in inches to two decimals (the page is
// edited at 100 % only), and its text into the caption.
void BoxesFromSelection(const SelectionBox& box, PropertyBoxes& boxes);

// The mouse on the page and on the selection box, in device units of the page at 100 %. Near the
// box's right edge a press sizes its width, near its bottom edge its height; a press elsewhere on
// the page hides the box; a press on the box drags it, the grab point staying under the pointer.
class SelectionMouse {
public:
    // What the window does after an event, in this order: writes the object's record from the
    // box, shows the box as it now is, sets the pointer's shape.
    struct Effect {
        bool store = false;
        bool show = false;
        bool consumed = false;  // the event goes no further
        std::optional<Qt::CursorShape> cursor;
    };
    Effect onPage(QEvent::Type type, Qt::MouseButton button, QPointF at, SelectionBox& box);
    Effect onBox(QEvent::Type type, Qt::MouseButton button, QPointF at, SelectionBox& box);
    void reset() { *this = SelectionMouse(); }

    bool mouseDown = false;
    bool nearRightEdge = false, nearBottomEdge = false, sizingWidth = false, sizingHeight = false;
    double grabX = 0, grabY = 0;  // where the box was grabbed, inside it

private:
    void nearEdges(QPointF at, const SelectionBox& box);
};

}  // namespace printing
