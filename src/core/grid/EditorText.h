#pragma once
// Carrying a grid cell's text into an editor control and back, for each kind of editor.

#include <QString>

class QWidget;

namespace GridCellEditor::detail {

void setEditorText(QWidget* editor, const QString& text);
QString editorText(QWidget* editor);

}  // namespace GridCellEditor::detail
