#pragma once

#include "companydb/SchemaStep.h"

namespace companydb {

// Every step of a company database, in order.
const SchemaSteps& modelCompany();

// The step that makes tblVersionHistory, which the upgrade makes again when it is missing.
inline constexpr const char* kVersionHistoryStep = "core.004 version history";

// Applies the steps the database lacks, in order, and records them; returns how many ran.
// Safe to run from several computers at once; a second run changes nothing. Throws
// sd::DbError naming the step that failed (that step is rolled back, earlier ones stay).
int databaseupdation(sd::Db& db, const SchemaSteps& steps);
// The model company's steps; then tblVersionHistory made again when it is missing.
int databaseupdation(sd::Db& db);

// The ids of the steps this database has.
QStringList appliedSteps(sd::Db& db);

}  // namespace companydb
