#pragma once
// The one way a report table is printed or written as PDF: a display window hands its table,
// the company name and its caption to the grid-print service. The printing area installs the
// grid print with its options window at start-up; without it the service says plainly that
// printing is not available.

#include "core/reports/ReportTable.h"

#include <QString>
#include <functional>

namespace sd::gridprint {

struct GridPrintJob {
    const reports::ReportTable* table = nullptr;
    QString reportTitle;    // the company name
    QString subHeadings;    // lines split at carriage returns (line feeds are taken out)
    int copies = 1;
    double titleFontSize = 14;
    double topMargin = 0.5, bottomMargin = 0.5, leftMargin = 0.1, rightMargin = 0.1;  // inches
    bool centreTitle = true;           // "Centre Justify"
    bool numberPagesAfterFirst = true;  // "Number pages after first"
    bool gridLines = true;             // "Print &Grid Lines"
    bool textColours = false;          // "Print &Text Colours"
    QString pdfPath;  // not empty: written as a PDF file there instead of printed
    // The print's choices as one word (the report windows pass 1951): its bit 1 shows the print
    // options before a print (never before a PDF file).
    int settingsWord = 1951;
    // The user's selection in the table's rows and columns (row 0 the heading); -1: none. The
    // options window offers "Selected &Range" by selectionRule (0 means 1): 1 when it is more than
    // one cell, 2 when it spans columns, 4 rows; 8 chooses it; 16 never offers it.
    int selectionFirstRow = -1, selectionFirstCol = -1, selectionLastRow = -1, selectionLastCol = -1;
    int selectionRule = 0;
};

// True when the job reached a printer or its file.
using GridPrintHandler = std::function<bool(const GridPrintJob&)>;
GridPrintHandler setHandler(GridPrintHandler handler);  // returns the previous one
bool Run(const GridPrintJob& job);
bool Available();

// The job the display windows print with: the company name as title, the caption without its
// line feeds as sub-headings, one copy, the options they always set.
GridPrintJob DisplayJob(const reports::ReportTable& table, const QString& companyName, const QString& caption);

inline constexpr const char* kNotAvailable = "Printing is not available in this version: the print engines are not installed.";

}  // namespace sd::gridprint
