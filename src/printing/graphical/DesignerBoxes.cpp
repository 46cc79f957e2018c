/*
 * Carries a designer object between its stored record, the property boxes and the selection box on
 * the page. The property boxes hold places and sizes as text in inches, the selection box holds
 * them in page units, and kTwipsPerInch converts between the two. SelectionMouse changes only the
 * selection box and its own flags, and returns an Effect that tells the window what to store, show
 * or swallow. The pointer must reach both of its handlers in page coordinates, since onBox can
 * pass an event on to onPage.
 */
#include "printing/graphical/DesignerBoxes.h"

#include "core/Helpers.h"

namespace printing {

namespace {
constexpr double kNearRight = 90;   // device units beside the box's right edge that size its width
constexpr double kNearBottom = 42;  // and below its bottom edge that size its height
}  // namespace

void DefaultBoxes(const QString& key, PropertyBoxes& b)
{
    // The colours are not set here, so boxes reused from another object keep that object's
    // colours.
    b.txtCaption = key;
    b.txtFont = QStringLiteral("Tahoma");
    b.txtSize = QStringLiteral("8");
    b.chkBold = false;
    b.cboAlignment = AlignLeft;
    b.txtTop = QStringLiteral("0");
    b.txtLeft = QStringLiteral("1");
    b.txtWidth = QStringLiteral("2");
}

void BoxesFromRecord(const PrintObjectRecord& r, PropertyBoxes& b)
{
    // Records of two to ten fields have no caption: it reads empty.
    b.txtCaption = r.text(fCaption);
    b.txtFont = r.text(fFont);
    b.txtSize = r.num(fSize) < 2 ? QStringLiteral("8") : r.text(fSize);
    b.chkBold = r.num(fBold) != 0;
    const int align = int(r.num(fAlign));
    if (align == AlignLeft || align == AlignRight || align == AlignCentre || align == AlignJustified)
        b.cboAlignment = align;
    b.txtTop = plainNumber(r.num(fTop));
    b.txtLeft = plainNumber(r.num(fLeft));
    b.txtWidth = plainNumber(r.num(fWidth));
    b.txtHeight = plainNumber(r.num(fHeight));
    // RecordFromBoxes writes 15 fields without a back colour; reading such a record leaves
    // shpBackColor as it was.
    if (r.fieldCount() > fForeColor)
        b.shpFontColor = r.color(fForeColor);
    if (r.fieldCount() > fBackColor)
        b.shpBackColor = r.color(fBackColor);
}

void SelectionFromBoxes(const PropertyBoxes& b, SelectionBox& o)
{
    // With 1440 twips to the inch, "1.5" becomes 2160.
    o.left = numberIn(b.txtLeft) * kTwipsPerInch;
    o.top = numberIn(b.txtTop) * kTwipsPerInch;
    o.width = numberIn(b.txtWidth) * kTwipsPerInch;
    o.height = numberIn(b.txtHeight) * kTwipsPerInch;
    o.text = b.txtCaption;
    // The box marks the selection, so it shows even for an object whose record says it is not
    // printed.
    o.visible = true;
}

void BoxesFromSelection(const SelectionBox& box, PropertyBoxes& boxes)
{
    // Two decimals make the way back inexact: 1000 units show as 0.69 inches, which read back as
    // 993.6.
    auto inches = [](double units) { return mdlMain::FormatNumber(units / kTwipsPerInch, QStringLiteral("#0.00")); };
    boxes.txtTop = inches(box.top);
    boxes.txtLeft = inches(box.left);
    boxes.txtHeight = inches(box.height);
    boxes.txtWidth = inches(box.width);
    boxes.txtCaption = box.text;
}

void SelectionMouse::nearEdges(QPointF at, const SelectionBox& box)
{
    // Each edge is measured along one axis only. With the right edge at 4320, any x from 4230 to
    // 4410 is near it, at whatever height the pointer is. Both flags can hold at once, and a
    // hidden box has no edges.
    nearRightEdge = box.visible && qAbs(at.x() - (box.left + box.width)) <= kNearRight;
    nearBottomEdge = box.visible && qAbs(at.y() - (box.top + box.height)) <= kNearBottom;
}

SelectionMouse::Effect SelectionMouse::onPage(QEvent::Type type, Qt::MouseButton button, QPointF at, SelectionBox& box)
{
    Effect e;
    if (type == QEvent::MouseMove) {
        if (!mouseDown) {
            nearEdges(at, box);
            // Near both edges the pointer shows the height shape, though a press there sizes width
            // and height together.
            e.cursor = nearBottomEdge ? Qt::SizeVerCursor : nearRightEdge ? Qt::SizeHorCursor : Qt::ArrowCursor;
            return e;
        }
        // A pointer at or left of the box's left edge leaves the last width, so the width never
        // drops to zero or below while sizing.
        if (sizingWidth && at.x() > box.left) {
            box.width = at.x() - box.left;
            e.store = e.show = true;
        }
        if (sizingHeight && at.y() > box.top) {
            box.height = at.y() - box.top;
            e.store = e.show = true;
        }
        e.consumed = e.store;
        return e;
    }
    if (type == QEvent::MouseButtonPress) {
        if (button != Qt::LeftButton)
            return e;
        // Worked out afresh, as the last move may have been elsewhere or before the box changed.
        nearEdges(at, box);
        mouseDown = true;
        sizingWidth = nearRightEdge;
        sizingHeight = nearBottomEdge;
        // A hidden box no longer shows the record (the boxes have edited it since): it is not
        // stored back over the edit.
        e.store = box.visible;
        // The box is hidden only after store was taken from its visible flag; the other way round,
        // its last state would not be stored.
        if (!sizingWidth && !sizingHeight) {
            box.visible = false;
            e.show = true;
        }
        e.consumed = true;
        return e;
    }
    if (type == QEvent::MouseButtonRelease) {
        // Nothing is stored here, as each sizing move has already asked for it.
        mouseDown = sizingWidth = sizingHeight = false;
        e.consumed = true;
    }
    return e;
}

SelectionMouse::Effect SelectionMouse::onBox(QEvent::Type type, Qt::MouseButton button, QPointF at, SelectionBox& box)
{
    Effect e;
    if (type == QEvent::MouseButtonPress && button == Qt::LeftButton) {
        mouseDown = true;
        e.store = true;
        // Pressed at 1300 on a box whose left is 1000, grabX is 300; with the pointer at 1500 the
        // left becomes 1200.
        grabX = at.x() - box.left;
        grabY = at.y() - box.top;
        return e;  // the box takes the focus and the caret as usual
    }
    if (type == QEvent::MouseMove) {
        if (!mouseDown) {
            e.cursor = Qt::ArrowCursor;
            return e;
        }
        // A press beside an edge can lead the pointer over the box itself; the sizing then goes on
        // by the page's rules instead of turning into a drag.
        if (sizingWidth || sizingHeight)
            return onPage(type, button, at, box);
        // Dragged: the grab point stays under the pointer, and each move is stored.
        box.left = at.x() - grabX;
        box.top = at.y() - grabY;
        e.store = e.show = e.consumed = true;
        return e;
    }
    if (type == QEvent::MouseButtonRelease && mouseDown) {
        if (!sizingWidth && !sizingHeight) {
            box.left = at.x() - grabX;
            box.top = at.y() - grabY;
        }
        e.store = e.show = true;
        mouseDown = sizingWidth = sizingHeight = false;
    }
    return e;
}

QString RecordFromBoxes(const QString& key, const PropertyBoxes& b, bool visible, const QString& lines,
                        const QString& itemHeight, const QString& itemTop, bool withBackColour)
{
    auto number = [](const QString& box) { return plainNumber(numberIn(box)); };
    // The order is the record's layout, which BoxesFromRecord reads by field number, so a field
    // can't be moved here alone. The optional back colour comes last so that leaving it out shifts
    // no other field.
    QStringList fields = {key,          b.txtFont,          number(b.txtSize),  b.chkBold ? "1" : "0",
                          QString::number(b.cboAlignment), number(b.txtTop), number(b.txtLeft), number(b.txtWidth),
                          number(b.txtHeight), visible ? "1" : "0", b.txtCaption, lines,
                          itemHeight,   itemTop,            QString::number(b.shpFontColor)};
    if (withBackColour)
        fields << QString::number(b.shpBackColor);
    return PrintObjectRecord::compose(fields);
}

}  // namespace printing
