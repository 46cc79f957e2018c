#pragma once
// The banded reports drawn: the laid-out pages of a report on the graphical engine's surface,
// as preview pictures, on a printer or into a PDF file, through the outputs the bills use.

#include "core/reports/BandedReport.h"
#include "printing/graphical/PrintOutput.h"
#include "printing/graphical/Surface.h"

#include <QImage>
#include <QVector>
#include <vector>

namespace printing {

// Draws one page (1-based pageNo) of the report on a surface.
void DrawBandedPage(const reports::BandedReport& report, const reports::BandedPage& page, Surface& surface);
// Draws every page on out; the drawings go to log when given. Returns the pages drawn, 0 when
// the output failed.
int RenderBandedReport(const reports::BandedReport& report, const std::vector<reports::BandedPage>& pages,
                       PagedOutput& out, std::vector<DrawOp>* log = nullptr);
// One page (1-based pageNo) as a picture of dotsPerInch for the preview.
QImage PreviewBandedPage(const reports::BandedReport& report, const reports::BandedPage& page, int pageNo, int dotsPerInch = 96);
// The pages as pictures of dotsPerInch for the preview.
QVector<QImage> PreviewBandedReport(const reports::BandedReport& report, const std::vector<reports::BandedPage>& pages,
                                    int dotsPerInch = 96);
// Prints the pages on the printer the request names, or writes them into its PDF file. False
// when that failed (told to the user).
bool PrintBandedReport(const reports::BandedReport& report, const std::vector<reports::BandedPage>& pages,
                       const OutputRequest& request);

// Prints on the printer the user chooses in the printer dialog (false when cancelled or failed);
// without any printer installed the report is written as a PDF file under the data folder and
// the path told.
bool PrintBandedReportOnChosenPrinter(const reports::BandedReport& report, const std::vector<reports::BandedPage>& pages);

// A report closing gives the keyboard back to the report tree ("trvMain") of the window that
// opens it, when that window is open; nothing otherwise.
void BandedReportClosed(const reports::BandedReport& report);

}  // namespace printing
