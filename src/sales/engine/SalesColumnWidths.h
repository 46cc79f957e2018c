#pragma once
// The item grid's column widths kept per voucher type in a text file the user may edit:
// Resources/<VchType>MSGWidthSettings.txt, one line per column from 1, "width=caption", each
// line ended by CR.

#include "sales/engine/SalesColumns.h"

namespace sales::ColumnWidths {

// The file of a voucher type; characters that would leave the folder are dropped from the name.
QString FilePath(const QString& VchType);
// The file's text for the grid's widths and captions (row 0).
QString Format(const ItemGrid& g);
// Sets the widths from the file's text by position; empty text changes nothing. A text with
// fewer lines than the grid has columns stops at the first missing line (error set); the
// columns set before keep their new widths. False on that error.
bool Apply(ItemGrid& g, const QString& text, QString* error = nullptr);
// Writes the grid's widths to the type's file; false when it could not be written.
bool Save(const ItemGrid& g, const QString& VchType);

}  // namespace sales::ColumnWidths
