#pragma once
// The console's query analyser: an administrator's statement run on the open company. A query
// runs so that it can only read; a statement that would change data or schema runs only when
// the administrator has allowed it (a tick and their own password), inside one unit of work
// whose rows the administrator confirms before it commits.

#include "core/db/Db.h"

#include <functional>

namespace maintenance {

struct StatementRun {
    enum class Outcome { Read, Refused, Committed, RolledBack, Failed };
    Outcome outcome = Outcome::Failed;
    QVector<sd::Row> rows;  // a query's rows
    QStringList columns;    // a query's column names, also when it found no row
    int affected = 0;       // rows a change touched
    QString message;        // the refusal or the error
};

// The administrator's leave for a change: given, or why not.
enum class Leave { Given, NotAllowed /* "Allow changes" not ticked */, WrongPassword, Cancelled };

struct StatementGuards {
    // Asked once a statement is found to change something.
    std::function<Leave()> allowChange;
    // Asked when a change touched rows: true commits, false rolls back.
    std::function<bool(int affected)> confirmAffected;
};

// "This will affect n Records. Are you sure you want to continue"
QString AffectQuestion(int affected);
// What a change without leave is told, and a change whose password was not the administrator's.
QString ChangeRefusal();
QString WrongPasswordRefusal();

// The statement as the user log keeps it: a quoted text after PASSWORD, or given to a column
// whose name holds "pwd" or "password", shown as '***'.
QString MaskSecrets(const QString& sql);
// A result column whose values the grid hides ("pwd", "password" and the like).
bool IsSecretColumn(const QString& name);

StatementRun RunStatement(sd::Db& db, const QString& sql, const StatementGuards& guards);

}  // namespace maintenance
