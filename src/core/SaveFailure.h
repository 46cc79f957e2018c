#pragma once
// What a user is told when a voucher's save failed and nothing of it was kept. Every save that
// writes a voucher in one unit of work tells its failure through here.

#include "core/db/Db.h"

namespace sd {

// Another computer held the rows or the number past the lock wait, or took the same number at
// the same moment: the server is busy and saving again will do (with the server's own text for a
// taken number). The connection to the server was lost: not saved, still on the screen, F5 saves
// it again; what names the voucher there ("bill", "purchase", "voucher"). Anything else: the
// error's own text.
void TellSaveFailure(const DbError& e, const QString& what);

}  // namespace sd
