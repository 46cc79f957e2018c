#pragma once
// Numbers of the master windows as text and back: the program's own (core/Figures.h).

#include "core/Figures.h"

namespace masters {
namespace fig = ::fig;
}
