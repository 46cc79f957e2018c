#pragma once
// The voucher types a report is limited to, kept as names: a statement puts them into its SQL as
// bound values, and the drill-down of the shown report reuses the same filter. No names: every type.

#include "core/db/Db.h"

#include <QStringList>

namespace reports {

struct VoucherTypeFilter {
    QStringList names;

    bool all() const { return names.isEmpty(); }
    // "column IN (?,?) AND " with the names added to params, or "" for every type; a statement
    // puts it in front of a further condition.
    QString condition(const QString& column, sd::Params& params) const;
    bool operator==(const VoucherTypeFilter&) const = default;
};

}  // namespace reports
