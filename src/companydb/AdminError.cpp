/*
 * Shows an AdminError to the user, choosing between archive wording and a plain warning.
 */
#include "companydb/AdminError.h"

#include "platform/Messages.h"

namespace companydb {

void Tell(const AdminError& e)
{
    if (e.zipFailure() != sd::zip::Failure::None)
        sd::zip::Tell(sd::zip::Result{e.zipFailure(), e.message()});
    else
        sd::ShowWarning(e.message());
}

}  // namespace companydb
