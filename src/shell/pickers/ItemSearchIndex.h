#pragma once
// The searchable texts of every active item, kept in memory in code order so that a keystroke
// in the item picker scans memory instead of the whole item table (LIKE '%x%' can use no
// index). Loaded at login on a worker thread with a connection of its own (the program stays
// usable; a search that comes first waits for it), by Refresh and on first use. An item saved
// is patched in place, and so are the items other computers added, changed or deleted: every
// search reads the items stamped with a change since the index last looked (masters.006). More
// changes at once than are worth patching one by one are read again on a worker, the index in
// use serving the searches until the new one is in.
//
// Only what the search reads is kept: per item its id, class and manufacturer (each distinct
// name once) and four texts as UTF-8 (code without blanks, name, name without blanks, MRP), in
// blocks of items whose texts lie one after another per field. A search scans contiguous memory
// block by block; a patch writes one block again.

#include "core/db/Db.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pickers {

struct ItemFilter;

class ItemSearchIndex {
public:
    static ItemSearchIndex& instance();
    ~ItemSearchIndex();
    ItemSearchIndex(const ItemSearchIndex&) = delete;
    ItemSearchIndex& operator=(const ItemSearchIndex&) = delete;

    // Ids of the matching items in code order, at most limit (all when limit < 0).
    QList<qint64> search(sd::Db& db, const ItemFilter& f, int limit);
    // The same without looking for changes made on other computers: the caller reads them itself
    // (changesSql) and hands them to applyChanges.
    QList<qint64> searchKnown(sd::Db& db, const ItemFilter& f, int limit);
    void reload(sd::Db& db);
    // Reads the index for db's database on a worker thread; the next use through db takes it
    // (waiting for it when it is not in yet). With `connection` (the connection the picker will
    // use when asked, null when there is none), the program's event loop takes the index over as
    // soon as it is in and runs the picker's read of its shown rows once on that connection: the
    // server reads the item table's description and plans the read then, not at the first keystroke.
    void loadInBackground(sd::Db& db, std::function<sd::Db*()> connection = {});
    // Waits for a load on the worker thread to end; true when one was under way.
    bool waitForLoad();
    // Re-reads one item (a save); an inactive or deleted item leaves the index.
    void patch(sd::Db& db, qint64 itemId);
    // The statement that reads the changes since the index's mark (its values added to params),
    // for the index in use through db (after searchKnown, say): a row per change with the columns
    // ChangeMark and ChangeRunning (the next mark), ChangedID and ChangedStamp, then `columns` of
    // tblItemMaster i, null for a deleted item. They must hold i.ItemID, ItemCode, ItemName,
    // Manufacturer, MRP, ProductTypeID and ActiveStatus.
    QString changesSql(const sd::Db& db, const QString& columns, sd::Params& params) const;
    // Patches the index with the rows of changesSql (every row of its result); true when the
    // index changed.
    bool applyChanges(sd::Db& db, const QVector<sd::Row>& rows);
    void invalidate();
    // Ids, in code order, of the items whose code or name (blanks removed) matches a LIKE
    // pattern with % wild cards and \ escapes (a trailing % is implied); anchored: from the start.
    QList<qint64> matchCodeOrName(sd::Db& db, const QString& likePattern, bool anchored);
    // Ids, in code order, of the items whose code (blanks removed) or name holds every word, with
    // an MRP within a paisa of mrp when one is given, of the classes when classIds is not blank;
    // at most limit (all when limit < 0). Case-blind: texts are compared upper-cased.
    QList<qint64> containingAll(sd::Db& db, bool byCode, const QStringList& words, std::optional<double> mrp,
                                const QString& classIds, int limit);
    int size() const;
    // Bytes held for the items (texts, ids and the tables beside them).
    qint64 memoryBytes() const;

    struct Data;
    struct Load;
    struct Entry;

private:
    ItemSearchIndex();
    void ensure(sd::Db& db, bool withCatchUp = true);
    QList<qint64> searchLoaded(const ItemFilter& f, int limit) const;
    void adopt(sd::Db& db);
    void catchUp(sd::Db& db);
    // Starts the worker's read; with `refresh` the index in use keeps serving until it is in.
    void startLoad(sd::Db& db, std::function<sd::Db*()> connection, bool refresh);
    bool refreshing(const sd::Db& db) const;
    void setEntry(qint64 itemId, const sd::Row* r);
    void takeOverLoaded(const std::weak_ptr<Load>& which, const std::function<sd::Db*()>& connection);

    std::unique_ptr<Data> data_;
    QString connection_;
    std::shared_ptr<Load> load_;   // a load on the worker thread, if any
    QList<qint64> pendingPatches_; // items saved while it ran
    std::function<sd::Db*()> takeOverConnection_;  // as given at login, for later reads too
};

}  // namespace pickers
