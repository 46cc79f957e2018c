#pragma once
// The demo company's records: a few items with opening stock and two customers, so that a new
// user can bill at once.

#include "core/db/Db.h"

namespace sales::demo {

void SeedDemoCompany(sd::Db& db);

}  // namespace sales::demo
