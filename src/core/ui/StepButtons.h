#pragma once
// The up and down arrows beside a voucher's number: a click steps to the next (up) or the
// previous voucher, with both arrows disabled and the wait cursor shown while it loads.

#include <functional>

class QAbstractButton;

namespace sdui {

void wireStepButtons(QAbstractButton* up, QAbstractButton* down, std::function<void(bool up)> step);

}  // namespace sdui
