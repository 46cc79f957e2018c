#pragma once
// The voucher windows' key table is the windows' own (core/ui/KeyTable.h); these names stay for
// the voucher windows written against them.

#include "core/ui/KeyTable.h"

namespace voucher {

using WindowKey = sdui::WindowKey;
using KeyTable = sdui::KeyTable;

}  // namespace voucher
