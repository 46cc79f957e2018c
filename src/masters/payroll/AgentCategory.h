#pragma once
// Commission agents (tblAgent, each with its own ledger in group 3 under the agent's id) and
// item categories (tblCategories), the two masters of the agent and category window. No widget.

#include "core/db/Db.h"
#include "core/users/Permission.h"

#include <QString>
#include <optional>

namespace masters {

struct AgentRecord {
    qint64 AgentID = 0;
    QString AgentCode, AgentName, Area;
    double Commission = 0;
    bool PostAccounts = false;
};

struct CategoryRecord {
    qint64 CategoryID = 0;
    QString Category, Remarks;
};

struct MasterOutcome {
    bool saved = false;
    QString message;  // why not
    QString focus;    // "txtCode" or "txtName"
    qint64 id = 0;
};

namespace AgentEngine {

inline constexpr qint64 kDefaultAgent = 1;
inline constexpr double kLedgerMark = -333;  // TargetAmt of an agent's ledger
inline const QString kSuffix = QStringLiteral(" [Agent]");

// Trimmed, every " [Agent]" taken out, then one put at the end.
QString WithSuffix(const QString& Text);
std::optional<AgentRecord> Load(sd::Db& db, qint64 AgentID);
// New: the next ledger id for agent and ledger. Edit: the agent keeps its id; its own ledger
// (the one marked as an agent's) takes the new code and name, or is made when missing. One
// transaction with the log row; throws sd::DbError on failure.
MasterOutcome Save(sd::Db& db, AgentRecord& Agent, bool blnNew, const mdlMain::UserLogEntry& Log);

}  // namespace AgentEngine

namespace CategoryEngine {

std::optional<CategoryRecord> Load(sd::Db& db, qint64 CategoryID);
// A name another category has is refused ("Category already exists"). One transaction.
MasterOutcome Save(sd::Db& db, CategoryRecord& Category, bool blnNew, const mdlMain::UserLogEntry& Log);

}  // namespace CategoryEngine
}  // namespace masters
