#include "voucher/window/VoucherQuestions.h"

#include "platform/Messages.h"

#include <QString>

namespace voucher {

bool mayDropVoucher(bool unsaved)
{
    return !unsaved ||
           sd::MsgBox(QStringLiteral("You are in the middle of a transaction. are you sure to close it now"),
                      sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) == sd::MsgResult::Yes;
}

}  // namespace voucher
