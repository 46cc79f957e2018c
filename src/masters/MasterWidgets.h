#pragma once
// Small helpers the master windows share: named controls with their captions, numeric boxes,
// the picture box and the camera hand-over.

#include <QByteArray>
#include <QString>

class QWidget;
class QLineEdit;
class QLabel;
class QGridLayout;
class QPushButton;
class QHBoxLayout;

namespace masters::ui {

// obj->setObjectName(name); returns obj.
template <class W>
W* named(W* obj, const char* name)
{
    obj->setObjectName(QString::fromLatin1(name));
    return obj;
}
QPushButton* button(QWidget* parent, const char* name, const QString& caption);
// The Save and Close buttons at the right of one row; Close closes the window.
QHBoxLayout* saveCloseRow(QWidget* window, const QString& saveCaption, QPushButton*& save, QPushButton*& close);
// Digits, one point and Backspace only (AllowNumericKey); with blnMinus a leading "-" too.
void numericBox(QLineEdit* box, bool blnMinus = false);
// Shows picture bytes stretched in the label; false (label emptied) when they are no picture.
bool showPicture(QLabel* label, const QByteArray& bytes);

// The camera program is the per-computer setting "CAMERACOMMAND" (a program and its
// arguments); it is started without a shell with the cleaned name as its last argument and
// leaves each capture in Graphics/CapImages/Recent.jpeg.
inline const QString kCameraSetting = QStringLiteral("CAMERACOMMAND");
// The name without blanks, single quotes, dollar and at signs.
QString CameraArgument(const QString& name);
// Starts the program; false after a plain message when none is set or it does not start.
bool StartCamera(const QString& name);
// A capture waiting: copied to CapImages/<id>.jpeg (overwriting), Recent.jpeg removed; the
// copy's path, or empty when there is none.
QString TakeCapture(qint64 id);

}  // namespace masters::ui
