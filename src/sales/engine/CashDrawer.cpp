#include "sales/engine/CashDrawer.h"

#include "platform/RawText.h"

#include <QString>

namespace sales {

void OpenCashDrawer()
{
    // ESC p on connector pin 2, sent twice with the two pulse lengths drawers are known to need.
    static const char pulse1[] = "\x1b\x70\x00\x19\xfa";
    static const char pulse2[] = "\x1b\x70\x30\x37\xf8";
    mdlSalesPrint::PrintRawText(QString::fromLatin1(pulse1, 5));
    mdlSalesPrint::PrintRawText(QString::fromLatin1(pulse2, 5));
}

}  // namespace sales
