#include "platform/TimeZone.h"

#include <QFileInfo>
#include <QtGlobal>
#include <time.h>

namespace sd {

void readTimeZoneOnce()
{
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo(QStringLiteral("/etc/localtime")).isReadable())
        return;
    // The form Qt also takes for the computer's own zone.
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

}  // namespace sd
