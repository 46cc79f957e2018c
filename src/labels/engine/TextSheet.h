#pragma once
// Labels for a dot-matrix printer on continuous label stock: four text lines a label, four
// labels side by side in a band, with the printer's condensed (ESC SI), double-width (SO) and
// cancel-condensed (DC2) codes and its reverse feed (ESC "j" n). Built as bytes, sent as bytes.

#include "labels/engine/LabelGrid.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace labels {

enum class SheetFormat { None = -1, Default = 0, Short = 1, BarCode = 2 };

struct SheetSettings {
    QString caption;
    QString width = QStringLiteral("22");   // W, characters; 0, blank or below: 22
    QString spacing = QStringLiteral("2");  // S, empty lines after each band
    SheetFormat format = SheetFormat::Default;
};

// The cell widths of W: big (double width), small (condensed), the barcode line's batch and
// price parts, each rounded half to even.
struct CellWidths {
    int big = 0, small = 0, batch = 0, price = 0;
};
CellWidths SheetCellWidths(const QString& width);

// The sheet of the grid's labels (rows whose Qty is above 0 only), CR LF line ends.
QByteArray BuildTextSheet(const LabelGrid& grid, const SheetSettings& s);

// The job for the printer: the reverse feed of `reverse` lines of 1/6 inch in steps of at most
// seven, cancel condensed, then the sheet with `leftMargin` blanks before every line. Nothing,
// with why in *error, when the reverse feed is not a number.
std::optional<QByteArray> TextSheetJob(const QByteArray& sheet, const QString& reverse, const QString& leftMargin,
                                       QString* error = nullptr);
// The sheet with its left margin (what the preview shows after a print).
QByteArray WithLeftMargin(const QByteArray& sheet, const QString& leftMargin);

}  // namespace labels
