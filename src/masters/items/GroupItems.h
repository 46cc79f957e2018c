#pragma once
// The raw-material list of a group item: tblItemMaster.ProductGroupIDs, entries of
// item id + "å" + quantity as typed + "£".

#include "core/db/Db.h"

#include <QString>
#include <QVector>
#include <optional>

namespace masters {

struct GroupMember {
    qint64 ItemID = 0;
    QString Qty;  // as typed
};

namespace GroupItemsEngine {

inline constexpr int kMaxListLength = 5000;

// Entries ended by "£"; an id of 0 or not a number is skipped.
QVector<GroupMember> Parse(const QString& ProductGroupIDs);
QString Format(const QVector<GroupMember>& Members);
// A plain item has fewer than three characters in its list.
bool IsGroupItem(const QString& ProductGroupIDs);
// The index of a member that repeats an earlier one, or -1.
int FindDuplicate(const QVector<GroupMember>& Members);
// The message that stops a save ("Enter items.", "Remove duplicate item.",
// "Parent item appears as subitem also"), or empty.
QString Check(qint64 ParentID, const QVector<GroupMember>& Members);
// Writes the list (cut to 5,000 characters) into the parent's row in one transaction.
void Save(sd::Db& db, qint64 ParentID, const QVector<GroupMember>& Members);

}  // namespace GroupItemsEngine
}  // namespace masters
