#pragma once
// The widgets the bill and the label designers build alike: a named box whose text is set only
// when it differs, a colour swatch, the alignment list with its codes, and the selection box laid
// over the page picture.

#include "printing/graphical/DesignerBoxes.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace printing {

QLineEdit* DesignerBox(const QString& text, const char* name, QWidget* parent);
// A named toolbar or panel button that Enter in a box never presses.
QPushButton* DesignerButton(const QString& text, const char* name, QWidget* parent);
void SetBoxText(QLineEdit* box, const QString& text);
void PaintSwatch(QPushButton* swatch, qint64 stored);
// "cboAlignment": "Left", "Right", "Centre" and "Justified" with their codes as item data.
QComboBox* AlignmentList(QWidget* parent);

// The selection box over a page picture drawn at 96 pixels to the inch times zoom: placed and
// sized, with the caption, font and alignment of the boxes, green while it has not the focus;
// hidden when the box is.
void PlaceSelectionBox(QLineEdit* view, const SelectionBox& box, const PropertyBoxes& boxes, double zoom);
// Its look when it gets or loses the focus: a single border on the focus colour.
void FocusLookOfSelectionBox(QLineEdit* view);

}  // namespace printing
