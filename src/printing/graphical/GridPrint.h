#pragma once
// The plain print of a report table until the grid printing window comes: the company name as
// title, the caption's lines as sub-headings, the heading row on every page, grid lines, pages
// numbered after the first; on the printer, or as a PDF file when there is none.

#include "core/print/GridPrintService.h"
#include "printing/graphical/PrintOutput.h"
#include "printing/graphical/Surface.h"

#include <vector>

namespace printing {

// The title as the print centres it: half its length in blanks before it (halves to even).
QString GridPrintTitle(const QString& companyName);

// Draws the job's table on out, page after page; the drawings go to log when given. Returns the
// number of pages, 0 when the output failed.
int RenderGrid(const sd::gridprint::GridPrintJob& job, PagedOutput& out, std::vector<DrawOp>* log = nullptr);

// The installed handler: prints the copies, or writes the PDF file (job.pdfPath, or under the
// data folder's PDF/ when there is no printer, its path told).
bool PrintGrid(const sd::gridprint::GridPrintJob& job);

}  // namespace printing
