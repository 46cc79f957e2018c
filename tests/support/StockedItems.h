#pragma once
// Items I1 .. In ("Item 1" ..., cost 5, sale rate 10, MRP 12, 18 % tax), each with a stock of
// 10^9 received on 1-Apr-2026 by purchase 1: enough for any number of bills of a timing or a
// stress run.

#include "core/db/Db.h"

namespace sdtest {

void stockedItems(sd::Db& db, int n);

}  // namespace sdtest
