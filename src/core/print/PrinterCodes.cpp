/*
 * Picks the pitch letter for a character size and returns it behind the ESC byte, or nothing for
 * sizes 9 and 11.
 */
#include "core/print/PrinterCodes.h"

namespace sd::escp {

QByteArray PitchCode(int size, bool condensed)
{
    char pitch = 0;
    if (size <= 8)
        pitch = condensed ? 'M' : 'g';
    else if (size == 10)
        pitch = condensed ? 'P' : 'M';
    else if (size >= 12)
        pitch = condensed ? 'g' : 'P';
    if (!pitch)
        return {};
    return QByteArray("\x1b", 1) + pitch;
}

}  // namespace sd::escp
