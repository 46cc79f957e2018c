#pragma once
// The model company as an ordered list of schema steps. A company database records in
// tblSchemaStep which steps it has; the upgrade applies the missing ones in list order, each
// in its own transaction. A step that has landed is never edited: a change is a new step.

#include "core/db/Db.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace companydb {

struct SchemaStep {
    QString id;                                    // unique for ever, e.g. "core.006 voucher types"
    QStringList sql;                               // run in order; DDL type words are expanded
    std::function<void(sd::Db&)> code = nullptr;   // runs after sql when set
};
using SchemaSteps = std::vector<SchemaStep>;

// Inserts constant seed rows with bound values.
void seedRows(sd::Db& db, const QString& table, const QStringList& columns, const std::vector<sd::Params>& rows);

}  // namespace companydb
