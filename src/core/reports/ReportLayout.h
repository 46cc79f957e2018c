#pragma once
// The page set-up every banded report takes when it starts: the company's heading, margins,
// logo and number formats from the company settings, and the program's export formats; and the
// exports themselves.

#include "core/reports/BandedReport.h"

namespace mdlReports {

inline constexpr double kDefaultReportMargin = 100;  // twips

// Adds "Excel", "Word" and "Rich Text Format" to the report's formats (a key it has is left).
void GetExportFormats(reports::BandedReport& report);
// Formats, margins (INTREPORT_LEFT, _RIGHT, _TOP, _BOTTOM), the company name and address in the
// first band (BLNSHOWCOMPANYNAME, BLNSHOWCOMPANYADDRESS), the logo (REPORTLOGOPATH), and the
// company's quantity, amount and date formats for the tags "QALQTY", "QALAMT" and "QALDATE".
// A step that cannot be done (no such control, no picture) is left and the rest still done.
void SetReportLayout(reports::BandedReport& report);

// Writes the laid-out report in one of its export formats to Path, the file the user chose:
// "Excel" as a workbook (a real one, so named .xlsx), "Word" and "Rich Text Format" as the
// report's text in Unicode (UTF-16 with its byte-order mark). Returns the path written, "" when
// it failed (the reason has been shown).
QString ExportBandedReport(const reports::BandedReport& report, const std::vector<reports::BandedPage>& pages,
                           const QString& FormatKey, const QString& Path);

}  // namespace mdlReports
