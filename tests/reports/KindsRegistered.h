#pragma once
// The report kinds a test registers, taken out again as it ends: the other tests of the program
// find only the kinds they register themselves.

#include "reports/engine/ReportRegistry.h"

namespace reportstest {

class KindsRegistered {
public:
    void start() { before_ = reports::RegisteredKinds(); }
    void end() const
    {
        for (const QString& kind : reports::RegisteredKinds())
            if (!before_.contains(kind))
                reports::UnregisterReport(kind);
    }

private:
    QStringList before_;
};

}  // namespace reportstest
