#pragma once
// The font dialog of the scheme designer, reachable through a sink as the common dialogs of
// platform/Dialogs are: the program shows Qt's font dialog, tests answer from a script.

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace printing {

struct FontChoice {
    QString name;
    double size = 8;
    bool bold = false;
    QColor color;  // the dialog's text colour (the font colour swatch)
};

// A font chosen starting from start, its size kept within minSize to maxSize; nothing when the
// user cancels.
std::optional<FontChoice> ChooseFont(const FontChoice& start, int minSize, int maxSize);

using FontDialogSink = std::function<std::optional<FontChoice>(const FontChoice& start)>;
FontDialogSink setFontDialogSink(FontDialogSink sink);  // returns the previous sink

}  // namespace printing
