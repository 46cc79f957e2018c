#pragma once
// The print options' fast print: with "DOS" chosen a grid goes to a dot-matrix printer as text
// pages (PrintGridText) with the values of the "Fast" boxes as the user typed them. The boxes'
// printer, bottom margin and lines a page are remembered for the next print.

#include "core/reports/ReportTable.h"

#include <QString>

namespace mdlReports {

struct FastPrintBoxes {
    QString printerName;   // "&Default Printer:"
    QString pagesToPrint;  // "Pages T&o Print:", "3" or a range "1-10"
    QString linesPerPage;  // "&Lines Per Page:"
    QString bottomMargin;  // "&Bottom Margin:"
};

// The remembered printer, bottom margin (default 5) and lines a page (default 59); no pages.
FastPrintBoxes LoadFastPrintBoxes();
void SaveFastPrintBoxes(const FastPrintBoxes& boxes);

// A box's leading number rounded to a whole one, halves to the even one ("3-5" 3, "2.5" 2, "" 0).
int LeadingWholeNumber(const QString& text);

// Prints the grid as text: the lines a page and bottom margin of the boxes, only the page the
// pages box starts with (all pages when it is empty), on the boxes' printer.
void PrintGridFast(const reports::ReportTable& grid, const QString& subHeadings, const FastPrintBoxes& boxes);

}  // namespace mdlReports
