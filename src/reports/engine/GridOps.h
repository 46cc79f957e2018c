#pragma once
// The operations report procedures run on a filled report table: flattening, colouring and
// striping, widths, dates, totals, rules, a heading row and the next free row of a two-sided
// statement. The accounts display keeps the same operations with a shorter rule and striping
// from row 2 (GridStyle::Accounts). Errors are told as the grids told them and end the
// operation; what it changed stays.

#include "core/reports/ReportTable.h"

#include <vector>

namespace reports {

enum class GridStyle { Reports, Accounts };

inline constexpr qint64 kReportBackColor = 15709052;  // light blue
inline constexpr qint64 kStripeColor = 14737632;      // light grey
inline constexpr qint64 kSearchMarkColor = 65280;     // green
inline constexpr int kRuleHeight = 250;               // twips

// The leading number of a cell's text ("12 pcs" is 12, "-4.5kg" -4.5); 0 when it has none.
double LeadingNumber(const QString& text);
double LeadingNumber(QStringView text);
// The decimals a "#0.00" style format writes (the zeros after its point), as FormatNumber takes it.
int FormatDecimals(const QString& format);

// Flattens a banded grid (band b has bandColumns[b] columns, side by side in source) into dest:
// the captions of every band, one row per source row, one empty column at the end. A single
// band keeps the cells' looks too.
void CloneGridWithBand(const ReportTable& source, const std::vector<int>& bandColumns, ReportTable& dest);
// The report back colour, and the stripe colour in every second row's columns wider than 50 twips.
void FillStyletoFlexGrid(ReportTable& grid, GridStyle style = GridStyle::Reports);
// Entry i sets column i: negative leaves it, else twips (or with Percentage a share of the view's
// width); 0 hides. Entries past the last column are told and end it; false then.
bool MangeColumnWidth(ReportTable& grid, bool Percentage, const std::vector<double>& ColumnWidth);
// The listed columns ("3,5") from StartRow on: a date followed by a blank and more becomes the
// date alone as dd-MMM-yyyy; anything else stays.
void FormatDateinGrid(ReportTable& grid, int StartRow, const QString& StrCols);
// A rule, a "Total:" row with the columns' sums (every cell rewritten in its column's format:
// quantities where the heading says QTY), a rule and an empty row.
void SumupCols(ReportTable& grid, int StartRow, const std::vector<int>& ColNo, GridStyle style = GridStyle::Reports);
// The same, leaving out of the sums the rows whose numberColumn shows a copied bill not yet
// posted (reports/engine/PendingCopies.h).
void SumupColsPosted(ReportTable& grid, int StartRow, const std::vector<int>& ColNo, int numberColumn);
// The same with the columns as text; an empty list adds only the rule and the "Total:" row, and
// column 0 (or a word that is no number) is neither formatted nor summed.
void SumupColsStr(ReportTable& grid, int StartRow, const QString& StrCols, GridStyle style = GridStyle::Reports);
// Underscores in every cell of the row from startCol on (90, the accounts' 81); 250 twips high.
void DrawLineOnGrid(ReportTable& grid, int RowToLine, int startCol, GridStyle style = GridStyle::Reports);
// A row at position 1 holding the table's title in its first cell.
void AddHeading(ReportTable& grid);
// Two-sided statements: the row under the last one whose left (column 0) or right (column 5)
// side holds text (1 when none); an empty row is then appended when the grid has that row.
int GetNextFreeRow(ReportTable& grid, bool leftSide);

// The accounts display's cell helpers: the look of one cell copied (not its text), a cell made
// bold, and a run of cells given a back colour (a colour number as text), bold and italic.
void CloneCell(const ReportTable& source, ReportTable& dest, int SourceCol, int SourceRow, int DestCol, int DestRow);
void SetCellFont(ReportTable& grid, int row, int col);
void Stylegrid(ReportTable& grid, int StartColum, int row, int EndColum, const QString& CellBackcolor, bool BlnBold,
               bool blnItalics);

}  // namespace reports
