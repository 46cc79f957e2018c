#pragma once
// The sign check of the grid cell editor: what a column that takes no negative figures refuses.

#include <QString>
#include <functional>

class QLineEdit;

namespace GridCellEditor::detail {

// A text that is, or begins, a negative figure ("-5", " -0.5", "-").
bool negativeText(const QString& text);

// Puts a validator on the editor that refuses a negative text while refusing() says so; the
// editor's own validator, if it had one, still judges every other text. Installed once.
void guardSign(QLineEdit* editor, std::function<bool()> refusing);

}  // namespace GridCellEditor::detail
