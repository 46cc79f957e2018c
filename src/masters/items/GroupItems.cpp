/*
 * Turns the text list of a group item's materials into members and back, checks the members and
 * stores them. Parse and Format are counterparts: "12å2£15å1£" stands for item 12 with quantity
 * "2" and item 15 with "1". Save does not call Check, so the caller must do that first.
 */
#include "masters/items/GroupItems.h"

namespace masters::GroupItemsEngine {

namespace {
const QChar kQtySep(0x00E5);    // å
const QChar kEntryEnd(0x00A3);  // £
}  // namespace

QVector<GroupMember> Parse(const QString& text)
{
    QVector<GroupMember> out;
    QStringList entries = text.split(kEntryEnd);
    // split() gives at least one part even for empty text, so there is one to remove.
    entries.removeLast();  // what follows the last "£" does not count
    for (const QString& e : entries) {
        const int at = e.indexOf(kQtySep);
        bool ok = false;
        // An entry without "å" is read as a bare id with an empty quantity.
        const qint64 id = (at < 0 ? e : e.left(at)).trimmed().toLongLong(&ok);
        if (!ok || id <= 0)
            continue;
        out.append({id, at < 0 ? QString() : e.mid(at + 1)});
    }
    return out;
}

QString Format(const QVector<GroupMember>& Members)
{
    QString s;
    for (const GroupMember& m : Members)
        if (m.ItemID > 0)
            s += QString::number(m.ItemID) + kQtySep + m.Qty + kEntryEnd;
    return s;
}

// The shortest entry Format writes, such as "5å£", has three characters.
bool IsGroupItem(const QString& ProductGroupIDs) { return ProductGroupIDs.size() > 2; }

int FindDuplicate(const QVector<GroupMember>& Members)
{
    for (int i = 0; i < Members.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (Members[i].ItemID > 0 && Members[i].ItemID == Members[j].ItemID)
                return i;
    return -1;
}

QString Check(qint64 ParentID, const QVector<GroupMember>& Members)
{
    // Only the first row must be filled; Format leaves out later rows without an id.
    if (Members.isEmpty() || Members.first().ItemID <= 0)
        return QStringLiteral("Enter items.");
    if (FindDuplicate(Members) >= 0)
        return QStringLiteral("Remove duplicate item.");
    for (const GroupMember& m : Members)
        if (m.ItemID == ParentID)
            return QStringLiteral("Parent item appears as subitem also");
    return QString();
}

void Save(sd::Db& db, qint64 ParentID, const QVector<GroupMember>& Members)
{
    sd::Transaction tx(db);
    db.exec(QStringLiteral("UPDATE tblItemMaster SET ProductGroupIDs = ? WHERE ItemID = ?"),
            {Format(Members).left(kMaxListLength), ParentID});
    tx.commit();
}

}  // namespace masters::GroupItemsEngine
