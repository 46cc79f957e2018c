#include "core/db/JitOff.h"

namespace sd {

JitOff::JitOff(Db& db) : db_(db)
{
    if (!db.isPostgres())
        return;
    // One round trip that reads the setting before changing it; a server without it returns no row.
    if (const auto r = db.first(QStringLiteral("SELECT setting, set_config('jit', 'off', false) FROM pg_settings WHERE name = 'jit'")))
        before_ = r->text(0);
}

JitOff::~JitOff()
{
    if (before_.isEmpty() || before_ == QLatin1String("off"))
        return;
    try {
        db_.first(QStringLiteral("SELECT set_config('jit', ?, false)"), {before_});
    } catch (const DbError&) {
        // A lost connection is told by the next statement; a new session starts with its default.
    }
}

}  // namespace sd
