#pragma once
// Golden files of the reports: the expected text of a report table under tests/reports/golden,
// compared whole. SD_UPDATE_GOLDEN=1 writes the text the test produced instead, for review.

#include "core/reports/ReportTable.h"

#include <QString>
#include <gtest/gtest.h>

namespace reportstest {

QString GoldenPath(const QString& name);
// Fails the test (with both texts) when text differs from the golden file of that name.
::testing::AssertionResult MatchesGolden(const QString& name, const QString& text);

// The first row (below the heading) whose column c reads text; -1 when none.
int rowOf(const reports::ReportTable& t, int c, const QString& text);

}  // namespace reportstest
