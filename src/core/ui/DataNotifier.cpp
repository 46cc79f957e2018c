/*
 * Creates the shared notifier on first use and returns that same object afterwards.
 */
#include "core/ui/DataNotifier.h"

namespace sd {

DataNotifier& DataNotifier::instance()
{
    static DataNotifier notifier;
    return notifier;
}

}  // namespace sd
