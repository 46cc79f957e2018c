#include "core/db/SessionSetting.h"

namespace sd {

SessionSetting::SessionSetting(Db& db, const QString& name, const QString& value) : db_(db), name_(name)
{
    if (!db.isPostgres())
        return;
    // One round trip that reads the value before changing it; a server without the setting returns no row.
    const auto r = db.first(QStringLiteral("SELECT setting, set_config(name, ?, false) FROM pg_settings WHERE name = ?"), {value, name});
    if (r && r->text(0) != value)
        before_ = r->text(0);
}

SessionSetting::~SessionSetting()
{
    if (before_.isEmpty())
        return;
    try {
        db_.first(QStringLiteral("SELECT set_config(?, ?, false)"), {name_, before_});
    } catch (const DbError&) {
        // A lost connection is told by the next statement; a new session starts with its default.
    }
}

}  // namespace sd
