// One filled company per engine for the window benchmarks, made on first use; its connection
// can be lent to gcnCompany while a window is measured and taken back after.
#pragma once

#include "support/TestEnv.h"

#include <functional>
#include <map>
#include <memory>

namespace benchkit {

struct FilledCompany {
    std::unique_ptr<sdtest::ScratchDb> scratch;
    std::unique_ptr<sd::Db> owned;  // lent to gcnCompany while a window is measured
    sd::Db* db = nullptr;
};

inline FilledCompany& companyOf(sd::Engine engine)
{
    static std::map<sd::Engine, FilledCompany> companies;
    return companies[engine];
}

// The engine's company, filled by fill the first time it is asked for.
inline sd::Db* filledCompany(sd::Engine engine, const std::function<void(sd::Db&)>& fill)
{
    FilledCompany& c = companyOf(engine);
    if (!c.db) {
        c.scratch = std::make_unique<sdtest::ScratchDb>(engine);
        c.owned = c.scratch->take();
        c.db = c.owned.get();
        fill(*c.db);
    }
    return c.db;
}

}  // namespace benchkit
