#pragma once
// The report designer's query in the report display's shared window: the designed report is
// registered under its report name (which keys its saved column widths), shown without Refresh
// or period pickers, and Skip while it is read closes the window.

#include "reports/engine/DesignedQuery.h"

namespace reportwin {

class frmReportsDisplay;

// The shared report display showing the query (nullptr when the window could not be opened).
frmReportsDisplay* FillQueryReport(const reports::DesignedQuery& query);

// The request option that makes Skip close the window instead of keeping the rows read so far.
inline constexpr const char* kSkipCloses = "SkipCloses";

}  // namespace reportwin
