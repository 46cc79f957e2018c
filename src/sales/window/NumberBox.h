#pragma once

class QLineEdit;
class QWidget;

namespace sales::window {

// A box for a plain number (up to four decimals, no group separators, whatever the desktop's
// locale), as the scheme windows take their quantities, rates and points.
QLineEdit* numberBox(QWidget* parent, const char* name);
// The box's number; an empty or unreadable box counts as 0.
double boxNumber(const QLineEdit* box);

}  // namespace sales::window
