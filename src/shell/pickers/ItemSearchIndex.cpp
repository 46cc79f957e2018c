#include "shell/pickers/ItemSearchIndex.h"

#include "core/Helpers.h"
#include "shell/pickers/ItemPickerEngine.h"
#include "shell/pickers/PickerSql.h"

#include <algorithm>
#include <iterator>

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
    e.mrp = mdlMain::NumberText(r.num("MRP"));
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
    stale_ = true;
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
    stale_ = true;
}

void ItemSearchIndex::patch(sd::Db& db, qint64 itemId)
{
    if (connection_ != db.connectionName())
        return;  // loaded afresh on the next search anyway
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == itemId; }),
                   entries_.end());
    stale_ = true;
    if (const auto r = db.first(kIndexColumns + QStringLiteral(" AND ItemID = ?"), {itemId}))
        insertSorted(entryFrom(*r));
    maxId_ = std::max(maxId_, itemId);
}

void ItemSearchIndex::buildHaystacks()
{
    auto build = [&](Haystack& h, QString Entry::*field) {
        qsizetype size = 0;
        for (const Entry& e : entries_)
            size += (e.*field).size() + 1;
        h.text.clear();
        h.text.reserve(size);
        h.starts.clear();
        h.starts.reserve(entries_.size());
        for (const Entry& e : entries_) {
            h.text += u'\n';
            h.starts.push_back(h.text.size());
            h.text += e.*field;
        }
    };
    build(codes_, &Entry::code);
    build(names_, &Entry::name);
    build(nameKeys_, &Entry::nameKey);
    stale_ = false;
}

std::vector<int> ItemSearchIndex::scan(const Haystack& hay, const QString& needle, bool atStart, int maxCount) const
{
    std::vector<int> out;
    const QString what = atStart ? u'\n' + needle : needle;
    qsizetype from = 0;
    while (maxCount < 0 || static_cast<int>(out.size()) < maxCount) {
        const qsizetype at = hay.text.indexOf(what, from);
        if (at < 0)
            break;
        const qsizetype textAt = atStart ? at + 1 : at;
        // The entry whose text holds the match; a needle has no line break, so it stays inside one.
        const auto it = std::upper_bound(hay.starts.begin(), hay.starts.end(), textAt);
        const int index = static_cast<int>(it - hay.starts.begin()) - 1;
        out.push_back(index);
        from = index + 1 < static_cast<int>(hay.starts.size()) ? hay.starts[index + 1] - 1 : hay.text.size();
    }
    return out;
}

QList<qint64> ItemSearchIndex::matchCodeOrName(sd::Db& db, const QString& likePattern, bool anchored)
{
    ensure(db);
    if (stale_)
        buildHaystacks();
    const QStringList fragments = likePieces(likePattern);
    // The first literal fragment narrows the entries; the whole pattern then decides.
    QString first;
    bool firstAnchored = anchored;
    for (int i = 0; i < fragments.size() && first.isEmpty(); ++i) {
        first = fragments.at(i);
        if (i > 0)
            firstAnchored = false;
    }
    std::vector<int> candidates;
    if (first.isEmpty()) {
        candidates.resize(entries_.size());
        for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
            candidates[i] = i;
    } else {
        const std::vector<int> a = scan(codes_, first, firstAnchored);
        const std::vector<int> b = scan(nameKeys_, first, firstAnchored);
        std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(candidates));
    }
    // One literal fragment: the haystack has decided already.
    const bool decided = fragments.size() - fragments.count(QString()) == 1;
    QList<qint64> out;
    for (int i : candidates) {
        const Entry& e = entries_[i];
        if (decided || likeMatch(e.code, fragments, anchored) || likeMatch(e.nameKey, fragments, anchored))
            out << e.id;
    }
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
    if (stale_)
        buildHaystacks();
    // The code or the name narrows the entries through its haystack; the rest is checked per entry.
    std::vector<int> candidates;
    if (!code.isEmpty() || !name.isEmpty()) {
        // With nothing else to check, the first `limit` found are the answer.
        const bool alone = (code.isEmpty() || name.isEmpty()) && manufacturer.isEmpty() && mrp.isEmpty() && !byClass;
        candidates = code.isEmpty() ? scan(names_, name, false, alone ? limit : -1)
                                    : scan(codes_, code, false, alone ? limit : -1);
    } else {
        candidates.resize(entries_.size());
        for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
            candidates[i] = i;
    }
    QList<qint64> out;
    for (int i : candidates) {
        const Entry& e = entries_[i];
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
