#pragma once
// The searchable texts of every active item, kept in memory in code order so that a keystroke
// in the item picker scans memory instead of the whole item table (LIKE '%x%' can use no
// index). Filled on first use and by Refresh, patched by item saves (DataNotifier), and topped
// up with items other computers added (ids above the highest known) on every search.

#include "core/db/Db.h"

#include <QList>
#include <QString>
#include <vector>

namespace pickers {

struct ItemFilter;

class ItemSearchIndex {
public:
    static ItemSearchIndex& instance();

    // Ids of the matching items in code order, at most limit (all when limit < 0).
    QList<qint64> search(sd::Db& db, const ItemFilter& f, int limit);
    void reload(sd::Db& db);
    // Re-reads one item (a save); an inactive or deleted item leaves the index.
    void patch(sd::Db& db, qint64 itemId);
    void invalidate() { connection_.clear(); }
    // Ids, in code order, of the items whose code or name (blanks removed) matches a LIKE
    // pattern with % wild cards and \ escapes (a trailing % is implied); anchored: from the start.
    QList<qint64> matchCodeOrName(sd::Db& db, const QString& likePattern, bool anchored);
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        qint64 id = 0;
        qint64 classId = 0;
        QString sortKey;   // code upper-cased, for the order
        QString code;      // upper-cased, blanks removed
        QString name, manufacturer, mrp;
        QString nameKey;   // name upper-cased, blanks removed
    };
    static Entry entryFrom(const sd::Row& r);
    void ensure(sd::Db& db);
    void topUp(sd::Db& db);
    void insertSorted(Entry e);
    // One field of every entry joined by '\n' (each entry preceded by one), so a search is one
    // scan over contiguous memory; starts[i] is where entry i's text begins.
    struct Haystack {
        QString text;
        std::vector<qsizetype> starts;
    };
    void buildHaystacks();
    // Indexes of the entries whose field contains the needle (atStart: begins with it), ascending;
    // at most maxCount when that is not negative.
    std::vector<int> scan(const Haystack& hay, const QString& needle, bool atStart, int maxCount = -1) const;

    Haystack codes_, names_, nameKeys_;
    bool stale_ = true;
    QString connection_;
    std::vector<Entry> entries_;
    qint64 maxId_ = 0;
};

}  // namespace pickers
