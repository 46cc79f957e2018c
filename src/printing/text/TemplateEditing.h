#pragma once
// Editing a text template as the designer does it, without a widget: a tag put in at the
// remembered caret over the blanks that follow it, blanks shown as "º" and back, and the column
// ruler over the template with its part up to the print width.

#include <QString>

namespace printing {

// A blank while the designer shows spaces; saving and the preview read it as a blank.
inline constexpr char16_t kShownBlankChar = 0x00BA;

// The column scale of kRulerColumns columns: "'" in each, "!" in each fifth and the last digit
// of its tens in each tenth ("''''!''''1" for the first ten).
inline constexpr int kRulerColumns = 397;
QString RulerText();
// The first columns of the ruler the print width covers: the whole number txtWidth begins with,
// none when it holds none, the whole ruler at most.
QString RulerSelectText(const QString& txtWidth);

// One tag put into the template: removed characters at `at` give way to `inserted`, and the caret
// goes to caretAfter (the end of the tag).
struct TagEdit {
    int at = 0;
    int removed = 0;
    QString inserted;
    int caretAfter = 0;
};
// The placeholder of nodeText (its hint after "[" dropped) at caret, over as many of the blanks
// (shown or not) right after the caret as the tag is long, so the columns to its right keep their
// place where there is room. A caret past the end of the text appends.
TagEdit InsertTagEdit(const QString& text, int caret, const QString& nodeText);
QString ApplyTagEdit(QString text, const TagEdit& edit);

// Every blank shown as "º" (shown true), or every "º" a blank again.
QString ShowSpaces(QString text, bool shown);

}  // namespace printing
