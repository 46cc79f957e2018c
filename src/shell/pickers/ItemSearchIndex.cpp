#include "shell/pickers/ItemSearchIndex.h"

#include "shell/pickers/ItemPickerEngine.h"
#include "shell/pickers/PickerSql.h"

#include <algorithm>

namespace pickers {

namespace {
const QString kIndexColumns =
    QStringLiteral("SELECT ItemID, ItemCode, ItemName, Manufacturer, MRP, ProductTypeID FROM tblItemMaster WHERE ActiveStatus = 1");

// The literal fragments between the unescaped % of a LIKE pattern, upper-cased.
QStringList likePieces(const QString& pattern)
{
    QStringList fragments{QString()};
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\\' && i + 1 < pattern.size())
            fragments.last() += pattern.at(++i);
        else if (c == u'%')
            fragments << QString();
        else
            fragments.last() += c;
    }
    for (QString& p : fragments)
        p = p.toUpper();
    return fragments;
}

bool likeMatch(const QString& text, const QStringList& fragments, bool anchored)
{
    qsizetype at = 0;
    for (int i = 0; i < fragments.size(); ++i) {
        const QString& p = fragments.at(i);
        if (p.isEmpty())
            continue;
        if (i == 0 && anchored) {
            if (!text.startsWith(p))
                return false;
            at = p.size();
            continue;
        }
        const qsizetype found = text.indexOf(p, at);
        if (found < 0)
            return false;
        at = found + p.size();
    }
    return true;
}

bool lessEntry(const QString& a, qint64 ida, const QString& b, qint64 idb)
{
    const int c = a.compare(b);
    return c < 0 || (c == 0 && ida < idb);
}
}  // namespace

ItemSearchIndex& ItemSearchIndex::instance()
{
    static ItemSearchIndex index;
    return index;
}

ItemSearchIndex::Entry ItemSearchIndex::entryFrom(const sd::Row& r)
{
    Entry e;
    e.id = r.id("ItemID");
    e.classId = r.id("ProductTypeID");
    e.sortKey = r.text("ItemCode").toUpper();
    e.code = e.sortKey;
    e.code.remove(u' ');
    e.name = r.text("ItemName").toUpper();
    e.nameKey = e.name;
    e.nameKey.remove(u' ');
    e.manufacturer = r.text("Manufacturer").toUpper();
    e.mrp = QString::number(r.num("MRP"), 'g', 15);
    return e;
}

void ItemSearchIndex::reload(sd::Db& db)
{
    entries_.clear();
    maxId_ = 0;
    db.each(kIndexColumns, {}, [&](const sd::Row& r) {
        entries_.push_back(entryFrom(r));
        maxId_ = std::max(maxId_, entries_.back().id);
        return true;
    });
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return lessEntry(a.sortKey, a.id, b.sortKey, b.id); });
    const QVariant top = db.scalar(QStringLiteral("SELECT MAX(ItemID) FROM tblItemMaster"));
    maxId_ = std::max(maxId_, top.toLongLong());
    connection_ = db.connectionName();
}

void ItemSearchIndex::ensure(sd::Db& db)
{
    if (connection_ != db.connectionName())
        reload(db);
    else
        topUp(db);
}

void ItemSearchIndex::topUp(sd::Db& db)
{
    for (const sd::Row& r : db.rows(kIndexColumns + QStringLiteral(" AND ItemID > ?"), {maxId_})) {
        Entry e = entryFrom(r);
        maxId_ = std::max(maxId_, e.id);
        insertSorted(std::move(e));
    }
}

void ItemSearchIndex::insertSorted(Entry e)
{
    auto at = std::lower_bound(entries_.begin(), entries_.end(), e,
                               [](const Entry& a, const Entry& b) { return lessEntry(a.sortKey, a.id, b.sortKey, b.id); });
    entries_.insert(at, std::move(e));
}

void ItemSearchIndex::patch(sd::Db& db, qint64 itemId)
{
    if (connection_ != db.connectionName())
        return;  // loaded afresh on the next search anyway
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == itemId; }),
                   entries_.end());
    if (const auto r = db.first(kIndexColumns + QStringLiteral(" AND ItemID = ?"), {itemId}))
        insertSorted(entryFrom(*r));
    maxId_ = std::max(maxId_, itemId);
}

QList<qint64> ItemSearchIndex::matchCodeOrName(sd::Db& db, const QString& likePattern, bool anchored)
{
    ensure(db);
    const QStringList fragments = likePieces(likePattern);
    QList<qint64> out;
    for (const Entry& e : entries_)
        if (likeMatch(e.code, fragments, anchored) || likeMatch(e.nameKey, fragments, anchored))
            out << e.id;
    return out;
}

QList<qint64> ItemSearchIndex::search(sd::Db& db, const ItemFilter& f, int limit)
{
    ensure(db);
    QString code = f.code.trimmed().toUpper();
    code.remove(u' ');
    const QString name = f.name.toUpper();
    const QString manufacturer = f.manufacturer.toUpper();
    const QString mrp = f.mrp;
    QList<qint64> classes;
    const bool byClass = !f.classIds.trimmed().isEmpty();
    if (byClass) {
        classes = ParseIdList(f.classIds);
        if (classes.isEmpty())
            return {};
    }
    QList<qint64> out;
    for (const Entry& e : entries_) {
        if (!code.isEmpty() && !e.code.contains(code))
            continue;
        if (!name.isEmpty() && !e.name.contains(name))
            continue;
        if (!manufacturer.isEmpty() && !e.manufacturer.contains(manufacturer))
            continue;
        if (!mrp.isEmpty() && !e.mrp.contains(mrp))
            continue;
        if (byClass && !classes.contains(e.classId))
            continue;
        out << e.id;
        if (limit >= 0 && out.size() >= limit)
            break;
    }
    return out;
}

}  // namespace pickers
