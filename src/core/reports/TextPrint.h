#pragma once
// A report table printed as plain text on a dot-matrix printer: the shown columns in fixed
// widths under the company name and the caption, page after page, each page one raw job with
// the printer's codes around it. The small text operations it is built of serve other text
// prints too. Codes ride in the text as the characters of their bytes.

#include "core/reports/ReportTable.h"

#include <QString>

namespace mdlReports {

inline constexpr const char* kInvalidPrintSettings = "Invalid print settings. Please verify the Settings.";

// The text fitted to Width: alignment 1 left, 2 right, 3 centred (half the spare width, rounded,
// on the left). A longer text is cut to Width; a negative width gives ""; a width or alignment
// of 0 aligns left; any other alignment gives "".
QString AlignText(const QString& text, int Width, int Alignment);
// The text between the codes of a print style: 1 double width, 2 italic, 3 underline, 4 bold,
// 5 double strike, 6 superscript, 7 subscript, 8 condensed, 9 condensed cancelled; any other
// style leaves the text.
QString ApplyPrintStyle(const QString& text, int Style);
// Quality (1 draft, 2 roman, 3 sans serif) and pitch (by size and mode "BIG" or "SMALL") before
// the text, the print's own draft quality and 12 per inch after it.
QString GetPrinterCodes(const QString& text, int Quality, int Size, const QString& Mode);
// The text in a box of InnerWidth characters (0: 5) and LineCount lines (0: 1): style 1 single
// lines, 2 double lines, any other no border. Every line is InnerWidth + 2 characters wide.
QString FramePrintText(const QString& text, int InnerWidth, int LineCount, int BoxStyle, int Alignment);

// Prints the table's shown columns, LinesPerPage rows a page (more rows than that: pages
// numbered "Page No: n of m"), each page one raw job on PrinterName (blank: the default
// printer). FirstPage and LastPage above 0 print only those pages. Title is not printed.
void PrintGridText(const reports::ReportTable& grid, const QString& SubHeading, int LinesPerPage, int BottomMargin,
                   int FirstPage, int LastPage, const QString& Title, const QString& PrinterName);

}  // namespace mdlReports
