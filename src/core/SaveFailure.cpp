/*
 * Chooses the message box for a failed save from the kind of database error; the tests run in
 * order, so an error that counts as both busy and something else gets the plain busy message.
 */
#include "core/SaveFailure.h"

#include "platform/Messages.h"

namespace sd {

void TellSaveFailure(const DbError& e, const QString& what)
{
    if (e.isBusy())
        MsgBox(DbError::busyMessage(), MsgButtons::Ok, MsgIcon::Information);
    else if (e.isConnection())
        MsgBox(QStringLiteral("The %1 was not saved: the connection to the database server was lost. The %1 is still on "
                              "the screen; press F5 to save it again.")
                   .arg(what),
               MsgButtons::Ok, MsgIcon::Exclamation);
    else if (e.isUniqueViolation())
        MsgBox(DbError::busyMessage() + QStringLiteral("\r\n") + e.message(), MsgButtons::Ok, MsgIcon::Information);
    else
        MsgBox(e.message(), MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace sd
