#pragma once
// Dot-matrix (ESC/P) codes the text prints share: the pitch a character size asks for. The text
// bills and the text print of a report table take it from here, so both agree on the codes.

#include <QByteArray>

namespace sd::escp {

// The pitch code of a size: up to 8 the narrowest, 10 the middle one, 12 or more the widest;
// condensed print moves each size one pitch narrower (8: 12 per inch, 10: 10 per inch, 12 or
// more: 15 per inch). Sizes 9 and 11 have none.
//   plain:     <= 8 ESC "g", 10 ESC "M", >= 12 ESC "P"
//   condensed: <= 8 ESC "M", 10 ESC "P", >= 12 ESC "g"
QByteArray PitchCode(int size, bool condensed);

}  // namespace sd::escp
