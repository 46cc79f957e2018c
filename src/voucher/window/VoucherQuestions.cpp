/*
 * Puts the shared close question to the shared drop check.
 */
#include "voucher/window/VoucherQuestions.h"

#include "core/ui/DropQuestions.h"

namespace voucher {

bool mayDropVoucher(bool unsaved)
{
    return sdui::mayDrop(unsaved, sdui::closeQuestion());
}

}  // namespace voucher
