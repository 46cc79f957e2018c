/*
 * Builds and updates the designers' widgets from the property boxes and the selection box.
 * PlaceSelectionBox lays a line edit over the page picture, and shares its style sheet with
 * FocusLookOfSelectionBox: whichever ran last decides the look, so the focus is checked first.
 */
#include "printing/graphical/DesignerWidgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace printing {

namespace {
constexpr qint64 kSelectionGreen = 65280;
constexpr qint64 kSelectionFocus = 16574390;

Qt::Alignment boxAlignment(int code)
{
    if (code == AlignLeft)
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (code == AlignRight)
        return Qt::AlignRight | Qt::AlignVCenter;
    // Centred and justified text both end here, as a one-line edit does not spread its text.
    return Qt::AlignHCenter | Qt::AlignVCenter;
}
}  // namespace

QLineEdit* DesignerBox(const QString& text, const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QPushButton* DesignerButton(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

void SetBoxText(QLineEdit* e, const QString& t)
{
    // setText moves the caret to the end and drops the undo history, which would disturb someone
    // typing in the box.
    if (e->text() != t)
        e->setText(t);
}

void PaintSwatch(QPushButton* b, qint64 stored)
{
    b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(colorOf(stored).name()));
}

QComboBox* AlignmentList(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QStringLiteral("cboAlignment"));
    c->addItem(QStringLiteral("Left"), AlignLeft);
    c->addItem(QStringLiteral("Right"), AlignRight);
    c->addItem(QStringLiteral("Centre"), AlignCentre);
    c->addItem(QStringLiteral("Justified"), AlignJustified);
    return c;
}

void PlaceSelectionBox(QLineEdit* view, const SelectionBox& o, const PropertyBoxes& boxes, double zoom)
{
    if (!o.visible) {
        view->hide();
        return;
    }
    // At zoom 1 an inch of 1440 units is 96 pixels, at zoom 0.5 it is 48.
    const double k = 96.0 * zoom / kTwipsPerInch;  // pixels of the page picture per unit
    view->setGeometry(qRound(o.left * k), qRound(o.top * k), qMax(1, qRound(o.width * k)), qMax(1, qRound(o.height * k)));
    if (view->text() != o.text)
        view->setText(o.text);
    QFont f(boxes.txtFont);
    // Scaled with the picture, and never below 1, since Qt refuses a point size of zero or less.
    f.setPointSizeF(qMax(1.0, numberIn(boxes.txtSize) * zoom));
    f.setBold(boxes.chkBold);
    view->setFont(f);
    view->setAlignment(boxAlignment(boxes.cboAlignment));
    // A box being edited keeps its focus look while it is moved or sized.
    if (!view->hasFocus())
        view->setStyleSheet(
            QStringLiteral("QLineEdit { background-color: %1; border: none; }").arg(colorOf(kSelectionGreen).name()));
    view->show();
    view->raise();
}

void FocusLookOfSelectionBox(QLineEdit* view)
{
    view->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; border: 1px solid black; }")
                            .arg(colorOf(kSelectionFocus).name()));
}

}  // namespace printing
