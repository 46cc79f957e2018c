#pragma once
// For the span of one read: a setting of the PostgreSQL session (a planner's cost, say) at another
// value, and the session's own value back afterwards (JitOff is one, for compiling). Nothing on
// SQLite, nor on a server that has no such setting.

#include "core/db/Db.h"

namespace sd {

class SessionSetting {
public:
    SessionSetting(Db& db, const QString& name, const QString& value);
    ~SessionSetting();
    SessionSetting(const SessionSetting&) = delete;
    SessionSetting& operator=(const SessionSetting&) = delete;

private:
    Db& db_;
    QString name_;
    QString before_;  // the session's value; empty: nothing was changed
};

}  // namespace sd
