#pragma once
// For the span of a long read of many plain rows: the PostgreSQL server compiles none of its
// statements to machine code. Its planner asks for that by the rows it expects, and for a read of
// a few hundred thousand rows the compiling (an inlining and optimising pass per statement) costs
// more than the rows it then evaluates faster. The session's own setting comes back afterwards.
// Nothing on SQLite, nor on a server that has no such setting.

#include "core/db/SessionSetting.h"

namespace sd {

class JitOff : public SessionSetting {
public:
    explicit JitOff(Db& db) : SessionSetting(db, QStringLiteral("jit"), QStringLiteral("off")) {}
};

}  // namespace sd
