#pragma once
// The one way a banded report reaches the screen: a report window hands the report as it
// started (its heading set) and how its rows are read; the printing area installs the preview
// window at start-up. Without it the service says plainly that printing is not available.

#include "core/reports/BandedReport.h"

#include <functional>

namespace sd::bandedview {

struct BandedViewJob {
    reports::BandedReport report;
    // Reads the report's rows; what it throws is the report's error.
    std::function<reports::ReportTable()> rows;
};

// True when the report is on the screen.
using BandedViewHandler = std::function<bool(const BandedViewJob&)>;
BandedViewHandler setHandler(BandedViewHandler handler);  // returns the previous one
bool Show(const BandedViewJob& job);

}  // namespace sd::bandedview
