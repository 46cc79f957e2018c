#include "shell/pickers/ItemSearchIndex.h"

#include "companydb/steps/Steps.h"
#include "core/Helpers.h"
#include "shell/pickers/ItemPickerEngine.h"
#include "shell/pickers/PickerSql.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <iterator>
#include <mutex>
#include <numeric>
#include <thread>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace pickers {

namespace {

const QString kIndexColumns = QStringLiteral(
    "SELECT ItemID, ItemCode, ItemName, Manufacturer, MRP, ProductTypeID FROM tblItemMaster WHERE ActiveStatus = 1");

// The same of one item, with the stamp of its last change.
const QString kItemWithStamp = QStringLiteral(
    "SELECT ItemID, ItemCode, ItemName, Manufacturer, MRP, ProductTypeID, ChangeStamp FROM tblItemMaster "
    "WHERE ActiveStatus = 1 AND ItemID = ?");

// Items per block: a patch writes this many items' texts again.
constexpr int kBlock = 1024;

// Changes read at once at most: more (a price update over every item on another computer, say)
// are taken by reading the whole index again, as patching each costs a look through the index.
constexpr int kMaxChanges = 1000;

enum FieldId { fCode, fName, fNameKey, fMrp, kFields };

QByteArray upperUtf8(const QString& s) { return s.toUpper().toUtf8(); }

QByteArray withoutBlanks(QByteArray s)
{
    s.replace(' ', QByteArray());
    return s;
}

// The order of the index: codes lower-cased and compared by code point, as the database orders
// them (case-blind text compares lower(a) with lower(b)); ties by id.
QByteArray orderKey(const QString& code) { return code.toLower().toUtf8(); }

bool isAscii(QByteArrayView s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

QByteArray lowered(QByteArrayView s)
{
    if (isAscii(s))
        return QByteArray(s.data(), s.size()).toLower();
    return QString::fromUtf8(s).toLower().toUtf8();
}

int compareKeys(QByteArrayView a, qint64 ida, QByteArrayView b, qint64 idb)
{
    const int n = static_cast<int>(std::min(a.size(), b.size()));
    const int c = n > 0 ? std::memcmp(a.data(), b.data(), static_cast<size_t>(n)) : 0;
    if (c != 0)
        return c;
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return ida < idb ? -1 : (ida > idb ? 1 : 0);
}

// The literal fragments between the unescaped % of a LIKE pattern, upper-cased.
QList<QByteArray> likePieces(const QString& pattern)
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
    QList<QByteArray> out;
    for (const QString& p : std::as_const(fragments))
        out << upperUtf8(p);
    return out;
}

bool likeMatch(QByteArrayView text, const QList<QByteArray>& fragments, bool anchored)
{
    qsizetype at = 0;
    for (int i = 0; i < fragments.size(); ++i) {
        const QByteArray& p = fragments.at(i);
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

bool contains(QByteArrayView text, QByteArrayView needle)
{
    if (needle.isEmpty())
        return true;
    return memmem(text.data(), static_cast<size_t>(text.size()), needle.data(), static_cast<size_t>(needle.size())) !=
           nullptr;
}

// The first place of a needle in a long text, as memmem finds it, but many bytes at a time: every
// code holds the same few letters and digits, so memmem stops at almost every item to compare;
// here a place is compared only where the needle's first, middle and last bytes all stand.
#if defined(__x86_64__)
// The first of the places marked in bits (a bit a byte from at) where the whole needle stands.
const char* firstOf(unsigned bits, const char* at, const char* needle, size_t m)
{
    for (; bits != 0; bits &= bits - 1) {
        const auto k = static_cast<size_t>(__builtin_ctz(bits));
        if (std::memcmp(at + k, needle, m) == 0)
            return at + k;
    }
    return nullptr;
}

const char* findSse2(const char* hay, size_t n, const char* needle, size_t m)
{
    const size_t mid = m / 2;
    const __m128i first = _mm_set1_epi8(needle[0]), middle = _mm_set1_epi8(needle[mid]), last = _mm_set1_epi8(needle[m - 1]);
    size_t i = 0;
    for (; i + m - 1 + 16 <= n; i += 16) {
        const __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i)), first);
        const __m128i b = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + mid)), middle);
        const __m128i c = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + m - 1)), last);
        const auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_and_si128(a, b), c)));
        if (const char* found = firstOf(bits, hay + i, needle, m))
            return found;
    }
    return static_cast<const char*>(memmem(hay + i, n - i, needle, m));
}

__attribute__((target("avx2"))) const char* findAvx2(const char* hay, size_t n, const char* needle, size_t m)
{
    const size_t mid = m / 2;
    const __m256i first = _mm256_set1_epi8(needle[0]), middle = _mm256_set1_epi8(needle[mid]),
                  last = _mm256_set1_epi8(needle[m - 1]);
    size_t i = 0;
    for (; i + m - 1 + 32 <= n; i += 32) {
        const __m256i a = _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i)), first);
        const __m256i b = _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i + mid)), middle);
        const __m256i c = _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i + m - 1)), last);
        const auto bits = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(_mm256_and_si256(a, b), c)));
        if (const char* found = firstOf(bits, hay + i, needle, m))
            return found;
    }
    return findSse2(hay + i, n - i, needle, m);
}
#endif

const char* findText(const char* hay, size_t n, const char* needle, size_t m)
{
    if (m == 0 || m > n)
        return m == 0 ? hay : nullptr;
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 ? findAvx2(hay, n, needle, m) : findSse2(hay, n, needle, m);
#else
    return static_cast<const char*>(memmem(hay, n, needle, m));
#endif
}

}  // namespace

// One item as the index keeps it.
struct ItemSearchIndex::Entry {
    qint64 id = 0;
    qint32 classId = 0;
    QByteArray texts[kFields];
    QByteArray maker;
    QByteArray key;  // order key when it is not the code field lowered (a code with blanks, say)
};

namespace {

using Entry = ItemSearchIndex::Entry;

Entry entryFrom(qint64 id, const QString& code, const QString& name, const QString& maker, double mrp, qint64 classId)
{
    Entry e;
    e.id = id;
    e.classId = static_cast<qint32>(classId);
    e.texts[fCode] = withoutBlanks(upperUtf8(code));
    e.texts[fName] = upperUtf8(name);
    e.texts[fNameKey] = withoutBlanks(e.texts[fName]);
    e.texts[fMrp] = mdlMain::NumberText(mrp).toUtf8();
    e.maker = upperUtf8(maker);
    const QByteArray key = orderKey(code);
    if (key != lowered(e.texts[fCode]))
        e.key = key;
    return e;
}

// One field of a block's items: '\n' before each item's text, starts[i] where item i's text begins.
struct Field {
    QByteArray text;
    std::vector<quint32> starts;
    QByteArrayView at(int i) const
    {
        const qsizetype from = starts[static_cast<size_t>(i)];
        const qsizetype to = static_cast<size_t>(i) + 1 < starts.size() ? starts[static_cast<size_t>(i) + 1] - 1 : text.size();
        return QByteArrayView(text.constData() + from, to - from);
    }
    void append(QByteArrayView s)
    {
        text += '\n';
        starts.push_back(static_cast<quint32>(text.size()));
        text += s;
    }
};

struct Block {
    std::vector<qint64> ids;
    std::vector<qint32> classes;
    std::vector<quint32> makers;
    Field fields[kFields];
    int size() const { return static_cast<int>(ids.size()); }
};

// Where an item stands: block and place in it; ordered as the index.
struct Pos {
    int block = 0, index = 0;
    bool operator<(const Pos& o) const { return block < o.block || (block == o.block && index < o.index); }
    bool operator==(const Pos& o) const { return block == o.block && index == o.index; }
};

}  // namespace

struct ItemSearchIndex::Data {
    std::vector<Block> blocks;
    std::vector<QByteArray> makers;
    QHash<QByteArray, quint32> makerIds;
    QHash<qint64, QByteArray> keys;  // order keys that are not the code field lowered
    qint64 maxId = 0;
    int count = 0;
    // The change mark: changes stamped at or above it, or with one of the running stamps, are
    // still to be read (see itemChangeMark).
    qint64 since = 0;
    QList<qint64> running;
    // Items patched, by the stamp of the row taken: a change that comes again (an item saved
    // here, patched at once, comes with the next change read too) is not patched twice.
    QHash<qint64, qint64> applied;

    // From a row of a change read (or the index's first read).
    void setMark(const sd::Row& r)
    {
        since = r.id(QStringLiteral("ChangeMark"));
        running = ParseIdList(r.text(QStringLiteral("ChangeRunning")));
    }

    quint32 makerId(const QByteArray& m)
    {
        const auto it = makerIds.constFind(m);
        if (it != makerIds.constEnd())
            return *it;
        const auto id = static_cast<quint32>(makers.size());
        makers.push_back(m);
        makerIds.insert(m, id);
        return id;
    }

    QByteArray keyOf(const Block& b, int i) const
    {
        const auto it = keys.constFind(b.ids[static_cast<size_t>(i)]);
        return it != keys.constEnd() ? *it : lowered(b.fields[fCode].at(i));
    }

    void appendTo(Block& b, const Entry& e)
    {
        b.ids.push_back(e.id);
        b.classes.push_back(e.classId);
        b.makers.push_back(makerId(e.maker));
        for (int f = 0; f < kFields; ++f)
            b.fields[f].append(e.texts[f]);
        if (!e.key.isEmpty())
            keys.insert(e.id, e.key);
        else
            keys.remove(e.id);
    }

    // Item i of a block back as an entry.
    Entry entryAt(const Block& b, int i) const
    {
        Entry e;
        e.id = b.ids[static_cast<size_t>(i)];
        e.classId = b.classes[static_cast<size_t>(i)];
        for (int f = 0; f < kFields; ++f)
            e.texts[f] = b.fields[f].at(i).toByteArray();
        e.maker = makers[b.makers[static_cast<size_t>(i)]];
        e.key = keys.value(e.id);
        return e;
    }

    // The block written again with item `at` replaced by e, taken out (no e), or e put before it.
    void rewrite(int blockNo, int at, const Entry* e, bool insert)
    {
        const Block& old = blocks[static_cast<size_t>(blockNo)];
        Block b;
        const int n = old.size() + (insert ? 1 : (e ? 0 : -1));
        b.ids.reserve(static_cast<size_t>(n));
        b.classes.reserve(static_cast<size_t>(n));
        b.makers.reserve(static_cast<size_t>(n));
        for (int f = 0; f < kFields; ++f) {
            b.fields[f].text.reserve(old.fields[f].text.size() + (e ? e->texts[f].size() + 1 : 0));
            b.fields[f].starts.reserve(static_cast<size_t>(n));
        }
        auto copy = [&](int i) {
            b.ids.push_back(old.ids[static_cast<size_t>(i)]);
            b.classes.push_back(old.classes[static_cast<size_t>(i)]);
            b.makers.push_back(old.makers[static_cast<size_t>(i)]);
            for (int f = 0; f < kFields; ++f)
                b.fields[f].append(old.fields[f].at(i));
        };
        for (int i = 0; i <= old.size(); ++i) {
            if (i == at && e)
                appendTo(b, *e);
            if (i < old.size() && !(i == at && !insert))
                copy(i);
        }
        count += b.size() - old.size();
        blocks[static_cast<size_t>(blockNo)] = std::move(b);
        if (blocks[static_cast<size_t>(blockNo)].size() == 0) {
            blocks.erase(blocks.begin() + blockNo);
        } else if (blocks[static_cast<size_t>(blockNo)].size() > 2 * kBlock) {
            // A block grown by many new items is split in two.
            Block& full = blocks[static_cast<size_t>(blockNo)];
            Block first, second;
            for (int i = 0; i < full.size(); ++i) {
                Block& to = i < full.size() / 2 ? first : second;
                to.ids.push_back(full.ids[static_cast<size_t>(i)]);
                to.classes.push_back(full.classes[static_cast<size_t>(i)]);
                to.makers.push_back(full.makers[static_cast<size_t>(i)]);
                for (int f = 0; f < kFields; ++f)
                    to.fields[f].append(full.fields[f].at(i));
            }
            full = std::move(first);
            blocks.insert(blocks.begin() + blockNo + 1, std::move(second));
        }
    }

    std::optional<Pos> find(qint64 id) const
    {
        for (int b = 0; b < static_cast<int>(blocks.size()); ++b) {
            const auto& ids = blocks[static_cast<size_t>(b)].ids;
            const auto it = std::find(ids.begin(), ids.end(), id);
            if (it != ids.end())
                return Pos{b, static_cast<int>(it - ids.begin())};
        }
        return std::nullopt;
    }

    // The same for an item whose order key is known: found by halves where the key is the one
    // the index holds (its code unchanged), else looked for in every block.
    std::optional<Pos> find(qint64 id, const QByteArray& key) const
    {
        if (!blocks.empty()) {
            const Pos p = insertionPoint(key, id);
            const Block& b = blocks[static_cast<size_t>(p.block)];
            if (p.index < b.size() && b.ids[static_cast<size_t>(p.index)] == id)
                return p;
        }
        return find(id);
    }

    // Where an entry with this order key goes.
    Pos insertionPoint(const QByteArray& key, qint64 id) const
    {
        int lo = 0, hi = static_cast<int>(blocks.size());
        // The first block whose last item comes after the entry.
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            const Block& b = blocks[static_cast<size_t>(mid)];
            if (compareKeys(keyOf(b, b.size() - 1), b.ids.back(), key, id) < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (blocks.empty())
            return {0, 0};
        if (lo == static_cast<int>(blocks.size()))
            return {lo - 1, blocks.back().size()};
        const Block& b = blocks[static_cast<size_t>(lo)];
        int l = 0, h = b.size();
        while (l < h) {
            const int mid = (l + h) / 2;
            if (compareKeys(keyOf(b, mid), b.ids[static_cast<size_t>(mid)], key, id) < 0)
                l = mid + 1;
            else
                h = mid;
        }
        return {lo, l};
    }

    void insertSorted(const Entry& e)
    {
        const QByteArray key = e.key.isEmpty() ? lowered(e.texts[fCode]) : e.key;
        // No block is ever kept empty; the first item makes one.
        const Pos p = blocks.empty() ? Pos{0, 0} : insertionPoint(key, e.id);
        if (blocks.empty())
            blocks.emplace_back();
        rewrite(p.block, p.index, &e, true);
        maxId = std::max(maxId, e.id);
    }

    void remove(qint64 id)
    {
        if (const auto p = find(id)) {
            rewrite(p->block, p->index, nullptr, false);
            keys.remove(id);
        }
    }

    qint64 bytes() const
    {
        qint64 n = sizeof(*this);
        for (const Block& b : blocks) {
            n += sizeof(Block) + static_cast<qint64>(b.ids.capacity() * sizeof(qint64) + b.classes.capacity() * sizeof(qint32) +
                                                     b.makers.capacity() * sizeof(quint32));
            for (const Field& f : b.fields)
                n += f.text.capacity() + static_cast<qint64>(f.starts.capacity() * sizeof(quint32));
        }
        for (const QByteArray& m : makers)
            n += m.capacity() + 32;
        n += makerIds.capacity() * 48 + keys.capacity() * 48 + applied.capacity() * 32;
        for (const QByteArray& k : keys)
            n += k.capacity();
        return n;
    }

    // Reads every active item in code order; sorts only when the database's order is not the index's.
    static std::unique_ptr<Data> read(sd::Db& db)
    {
        auto d = std::make_unique<Data>();
        // The change mark before the items are read: an item changed between the two reads is
        // then read again with the changes (or was read changed); the other way round it could be
        // missed for good.
        const auto mark = db.first(QStringLiteral("SELECT MAX(ItemID) AS MaxID, %1 AS ChangeMark, %2 AS ChangeRunning "
                                                  "FROM tblItemMaster")
                                       .arg(companydb::steps::itemChangeMark(db), companydb::steps::itemChangesRunning(db)));
        if (mark) {
            d->maxId = mark->id(QStringLiteral("MaxID"));
            d->setMark(*mark);
        }
        std::vector<Entry> unsorted;
        bool sorted = true;
        QByteArray lastKey;
        qint64 lastId = 0;
        db.eachValues(kIndexColumns + QStringLiteral(" ORDER BY ItemCode, ItemID"), {}, [&](const QSqlQuery& q) {
            Entry e = entryFrom(q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                q.value(4).toDouble(), q.value(5).toLongLong());
            d->maxId = std::max(d->maxId, e.id);
            if (sorted) {
                const QByteArray key = e.key.isEmpty() ? lowered(e.texts[fCode]) : e.key;
                if (d->count > 0 && compareKeys(lastKey, lastId, key, e.id) > 0) {
                    // The database orders codes differently (a collation of its own): the
                    // index sorts what it read so far and what follows.
                    sorted = false;
                    for (const Block& b : d->blocks)
                        for (int i = 0; i < b.size(); ++i)
                            unsorted.push_back(d->entryAt(b, i));
                    d->blocks.clear();
                } else {
                    lastKey = key;
                    lastId = e.id;
                    if (d->blocks.empty() || d->blocks.back().size() >= kBlock)
                        d->blocks.emplace_back();
                    d->appendTo(d->blocks.back(), e);
                    ++d->count;
                    return true;
                }
            }
            unsorted.push_back(std::move(e));
            return true;
        });
        if (!sorted) {
            auto keyOf = [](const Entry& e) { return e.key.isEmpty() ? lowered(e.texts[fCode]) : e.key; };
            std::vector<QByteArray> keys;
            keys.reserve(unsorted.size());
            for (const Entry& e : unsorted)
                keys.push_back(keyOf(e));
            std::vector<size_t> order(unsorted.size());
            std::iota(order.begin(), order.end(), size_t{0});
            std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                return compareKeys(keys[a], unsorted[a].id, keys[b], unsorted[b].id) < 0;
            });
            d->count = 0;
            d->keys.clear();
            for (size_t i : order) {
                if (d->blocks.empty() || d->blocks.back().size() >= kBlock)
                    d->blocks.emplace_back();
                d->appendTo(d->blocks.back(), unsorted[i]);
                ++d->count;
            }
        }
        return d;
    }
};

// A load on the worker thread and what it hands over.
struct ItemSearchIndex::Load {
    std::thread worker;
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::unique_ptr<Data> data;
    QString connection;  // the connection whose database it reads
    bool refresh = false; // an index in use serves meanwhile, and stays if the read fails
};

ItemSearchIndex::ItemSearchIndex() = default;

ItemSearchIndex::~ItemSearchIndex() { waitForLoad(); }

ItemSearchIndex& ItemSearchIndex::instance()
{
    static ItemSearchIndex index;
    return index;
}

int ItemSearchIndex::size() const { return data_ ? data_->count : 0; }

qint64 ItemSearchIndex::memoryBytes() const { return data_ ? data_->bytes() : 0; }

void ItemSearchIndex::reload(sd::Db& db)
{
    waitForLoad();
    load_.reset();
    data_.reset();
    data_ = Data::read(db);
    connection_ = db.connectionName();
    pendingPatches_.clear();
}

void ItemSearchIndex::loadInBackground(sd::Db& db, std::function<sd::Db*()> connection)
{
    waitForLoad();
    pendingPatches_.clear();
    takeOverConnection_ = connection;
    startLoad(db, std::move(connection), false);
}

void ItemSearchIndex::startLoad(sd::Db& db, std::function<sd::Db*()> connection, bool refresh)
{
    auto load = std::make_shared<Load>();
    load->refresh = refresh;
    load->connection = db.connectionName();
    const sd::ConnectionConfig cfg = db.config();
    // The event loop of the thread that asked is told when the load is in (a load taken over by a
    // search before then, or replaced, makes the notice do nothing).
    QCoreApplication* app = connection && QCoreApplication::instance() &&
                                    QThread::currentThread() == QCoreApplication::instance()->thread()
                                ? QCoreApplication::instance()
                                : nullptr;
    load->worker = std::thread([load, cfg, app, connection = std::move(connection)] {
        std::unique_ptr<Data> data;
        try {
            // A connection of the worker's own, closed on the worker.
            auto conn = sd::Db::open(cfg);
            data = Data::read(*conn);
        } catch (...) {
            // The first search then reads the index itself and says what went wrong.
        }
        {
            std::lock_guard<std::mutex> g(load->m);
            load->data = std::move(data);
            load->done = true;
            load->cv.notify_all();
        }
        if (app)
            QMetaObject::invokeMethod(
                app, [which = std::weak_ptr<Load>(load), connection] { instance().takeOverLoaded(which, connection); },
                Qt::QueuedConnection);
    });
    load_ = std::move(load);
}

void ItemSearchIndex::takeOverLoaded(const std::weak_ptr<Load>& which, const std::function<sd::Db*()>& connection)
{
    const std::shared_ptr<Load> load = which.lock();
    if (!load || load != load_)
        return;
    // Not in the middle of a unit of work (a question asked during a save runs the event loop):
    // the first search takes the index over instead.
    sd::Db* db = connection();
    if (!db || db->connectionName() != load->connection || db->inTransaction())
        return;
    try {
        adopt(*db);
        if (data_ && connection_ == db->connectionName()) {
            PrepareItemReads(*db);
            catchUp(*db);  // the look the voucher windows' item lookups make, ready for them too
        }
    } catch (const sd::DbError&) {
        // Nothing is lost: the first keystroke does the same and says what went wrong.
    }
}

bool ItemSearchIndex::waitForLoad()
{
    if (!load_)
        return false;
    {
        std::unique_lock<std::mutex> g(load_->m);
        load_->cv.wait(g, [&] { return load_->done; });
    }
    if (load_->worker.joinable())
        load_->worker.join();
    return true;
}

void ItemSearchIndex::adopt(sd::Db& db)
{
    waitForLoad();
    std::shared_ptr<Load> load = std::move(load_);
    if (load->data && load->connection == db.connectionName()) {
        data_ = std::move(load->data);
        connection_ = load->connection;
        // Items saved while it was read may have been read before their save.
        const QList<qint64> saved = std::exchange(pendingPatches_, {});
        for (qint64 id : saved)
            patch(db, id);
    } else if (!load->refresh) {
        connection_.clear();
    }
}

void ItemSearchIndex::invalidate()
{
    waitForLoad();
    load_.reset();
    pendingPatches_.clear();
    connection_.clear();
    data_.reset();
}

bool ItemSearchIndex::refreshing(const sd::Db& db) const
{
    if (!load_ || !load_->refresh || load_->connection != db.connectionName())
        return false;
    std::lock_guard<std::mutex> g(load_->m);
    return !load_->done;
}

void ItemSearchIndex::ensure(sd::Db& db, bool withCatchUp)
{
    // While the index is read afresh the one in use serves the keystrokes; the changes it has
    // not seen come in with the new one.
    if (refreshing(db) && data_ && connection_ == db.connectionName())
        return;
    if (load_ && load_->connection == db.connectionName())
        adopt(db);
    if (connection_ != db.connectionName() || !data_)
        reload(db);
    else if (withCatchUp)
        catchUp(db);
}

QString ItemSearchIndex::changesSql(const sd::Db& db, const QString& columns, sd::Params& params) const
{
    auto changed = [&] {
        params << data_->since;
        if (data_->running.isEmpty())
            return QStringLiteral("ChangeStamp >= ?");
        return QStringLiteral("(ChangeStamp >= ? OR %1)")
            .arg(IdListCondition(db, QStringLiteral("ChangeStamp"), data_->running, params));
    };
    const QString items = changed(), deleted = changed();
    // The mark comes with the changes only: without any, the mark the index has still holds.
    return QStringLiteral("SELECT %1 AS ChangeMark, %2 AS ChangeRunning, c.ItemID AS ChangedID, c.Stamp AS ChangedStamp, "
                          "%3 FROM (SELECT ItemID, ChangeStamp AS Stamp FROM tblItemMaster WHERE %4 UNION ALL "
                          "SELECT ItemID, ChangeStamp FROM tblItemDeleted WHERE %5 LIMIT %6) c "
                          "LEFT JOIN tblItemMaster i ON i.ItemID = c.ItemID")
        .arg(companydb::steps::itemChangeMark(db), companydb::steps::itemChangesRunning(db), columns, items, deleted,
             QString::number(kMaxChanges + 1));
}

void ItemSearchIndex::catchUp(sd::Db& db)
{
    sd::Params params;
    const QString sql = changesSql(
        db, QStringLiteral("i.ItemID, i.ItemCode, i.ItemName, i.Manufacturer, i.MRP, i.ProductTypeID, i.ActiveStatus"), params);
    applyChanges(db, db.rows(sql, params));
}

bool ItemSearchIndex::applyChanges(sd::Db& db, const QVector<sd::Row>& rows)
{
    ensure(db, false);
    if (rows.isEmpty() || refreshing(db))
        return false;
    // Too many to patch one by one (a price change over every item, say): the index is read
    // again on the worker, and the counter goes on searching the one it has meanwhile.
    if (rows.size() > kMaxChanges) {
        waitForLoad();
        startLoad(db, takeOverConnection_, true);
        return false;
    }
    bool patched = false;
    for (const sd::Row& r : rows) {
        const qint64 id = r.id(QStringLiteral("ChangedID")), stamp = r.id(QStringLiteral("ChangedStamp"));
        const auto seen = data_->applied.constFind(id);
        if (seen != data_->applied.constEnd() && *seen == stamp)
            continue;
        // A deleted item has no row; an inactive one leaves the index too.
        const bool active = !r.isNull(QStringLiteral("ItemID")) && r.num(QStringLiteral("ActiveStatus")) == 1;
        setEntry(id, active ? &r : nullptr);
        data_->applied.insert(id, stamp);
        patched = true;
    }
    data_->setMark(rows.first());
    // A change below the mark and not running is read no more.
    data_->applied.removeIf([this](const auto& it) { return it.value() < data_->since && !data_->running.contains(it.value()); });
    return patched;
}

void ItemSearchIndex::setEntry(qint64 itemId, const sd::Row* r)
{
    if (!r) {
        data_->remove(itemId);
    } else {
        Entry e = entryFrom(itemId, r->text("ItemCode"), r->text("ItemName"), r->text("Manufacturer"), r->num("MRP"),
                            r->id("ProductTypeID"));
        const QByteArray key = e.key.isEmpty() ? lowered(e.texts[fCode]) : e.key;
        // No item above the highest known id is in the index yet.
        const auto at = itemId <= data_->maxId ? data_->find(itemId, key) : std::nullopt;
        if (at && data_->keyOf(data_->blocks[static_cast<size_t>(at->block)], at->index) == key) {
            // Same place in the order: the item's block is written again with it.
            data_->rewrite(at->block, at->index, &e, false);
        } else {
            if (at) {
                data_->rewrite(at->block, at->index, nullptr, false);
                data_->keys.remove(itemId);
            }
            data_->insertSorted(e);
        }
    }
    data_->maxId = std::max(data_->maxId, itemId);
}

void ItemSearchIndex::patch(sd::Db& db, qint64 itemId)
{
    if (load_ && load_->connection == db.connectionName()) {
        pendingPatches_ << itemId;  // applied when the load is taken
        if (!load_->refresh)
            return;
    }
    if (connection_ != db.connectionName() || !data_)
        return;  // loaded afresh on the next search anyway
    const auto r = db.first(kItemWithStamp, {itemId});
    setEntry(itemId, r ? &*r : nullptr);
    // The change read at the next search brings the same row again: not patched twice. Inside a
    // unit of work the row may yet change under the same stamp, or be rolled back.
    if (r && !db.inTransaction())
        data_->applied.insert(itemId, r->id(QStringLiteral("ChangeStamp")));
}

namespace {

// The items of a field that contain the needle (atStart: begin with it), in index order; at most
// maxCount when that is not negative.
std::vector<Pos> scan(const std::vector<Block>& blocks, int field, const QByteArray& needle, bool atStart, int maxCount)
{
    std::vector<Pos> out;
    const QByteArray what = atStart ? '\n' + needle : needle;
    for (int bn = 0; bn < static_cast<int>(blocks.size()); ++bn) {
        const Field& f = blocks[static_cast<size_t>(bn)].fields[field];
        const char* base = f.text.constData();
        const qsizetype size = f.text.size();
        qsizetype from = 0;
        while (maxCount < 0 || static_cast<int>(out.size()) < maxCount) {
            const char* hit = findText(base + from, static_cast<size_t>(size - from), what.constData(),
                                       static_cast<size_t>(what.size()));
            if (!hit)
                break;
            const qsizetype at = hit - base;
            const qsizetype textAt = atStart ? at + 1 : at;
            // The item whose text holds the match; a needle has no line break, so it stays inside one.
            const auto it = std::upper_bound(f.starts.begin(), f.starts.end(), static_cast<quint32>(textAt));
            const int index = static_cast<int>(it - f.starts.begin()) - 1;
            out.push_back({bn, index});
            from = static_cast<size_t>(index) + 1 < f.starts.size() ? f.starts[static_cast<size_t>(index) + 1] - 1 : size;
        }
        if (maxCount >= 0 && static_cast<int>(out.size()) >= maxCount)
            break;
    }
    return out;
}

std::vector<Pos> everything(const std::vector<Block>& blocks)
{
    size_t count = 0;
    for (const Block& b : blocks)
        count += static_cast<size_t>(b.size());
    std::vector<Pos> out;
    out.reserve(count);
    for (int bn = 0; bn < static_cast<int>(blocks.size()); ++bn)
        for (int i = 0; i < blocks[static_cast<size_t>(bn)].size(); ++i)
            out.push_back({bn, i});
    return out;
}

}  // namespace

QList<qint64> ItemSearchIndex::matchCodeOrName(sd::Db& db, const QString& likePattern, bool anchored)
{
    ensure(db);
    const auto& blocks = data_->blocks;
    const QList<QByteArray> fragments = likePieces(likePattern);
    // The first literal fragment narrows the items; the whole pattern then decides.
    QByteArray first;
    bool firstAnchored = anchored;
    for (int i = 0; i < fragments.size() && first.isEmpty(); ++i) {
        first = fragments.at(i);
        if (i > 0)
            firstAnchored = false;
    }
    std::vector<Pos> candidates;
    if (first.isEmpty()) {
        candidates = everything(blocks);
    } else {
        const std::vector<Pos> a = scan(blocks, fCode, first, firstAnchored, -1);
        const std::vector<Pos> b = scan(blocks, fNameKey, first, firstAnchored, -1);
        std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(candidates));
    }
    // One literal fragment: the scan has decided already.
    const bool decided = fragments.size() - fragments.count(QByteArray()) == 1;
    QList<qint64> out;
    for (const Pos& p : candidates) {
        const Block& b = blocks[static_cast<size_t>(p.block)];
        if (decided || likeMatch(b.fields[fCode].at(p.index), fragments, anchored) ||
            likeMatch(b.fields[fNameKey].at(p.index), fragments, anchored))
            out << b.ids[static_cast<size_t>(p.index)];
    }
    return out;
}

QList<qint64> ItemSearchIndex::containingAll(sd::Db& db, bool byCode, const QStringList& words, std::optional<double> mrp,
                                            const QString& classIds, int limit)
{
    ensure(db);
    QList<QByteArray> needles;
    for (const QString& w : words) {
        QString t = w;
        if (byCode)
            t.remove(u' ');
        needles << upperUtf8(t);
    }
    // The longest word narrows the items (it is the rarest, as a rule); the others are checked per item.
    std::sort(needles.begin(), needles.end(), [](const QByteArray& a, const QByteArray& b) { return a.size() > b.size(); });
    QList<qint64> classes;
    const bool byClass = !classIds.trimmed().isEmpty();
    if (byClass) {
        classes = ParseIdList(classIds);
        if (classes.isEmpty())
            return {};
    }
    const int field = byCode ? fCode : fName;
    const auto& blocks = data_->blocks;
    const std::vector<Pos> candidates = needles.isEmpty() || needles.first().isEmpty()
                                            ? everything(blocks)
                                            : scan(blocks, field, needles.first(), false, -1);
    QList<qint64> out;
    for (const Pos& p : candidates) {
        const Block& b = blocks[static_cast<size_t>(p.block)];
        const auto i = static_cast<size_t>(p.index);
        const QByteArrayView text = b.fields[field].at(p.index);
        if (!std::all_of(needles.begin(), needles.end(), [&](const QByteArray& n) { return contains(text, n); }))
            continue;
        // The MRP is kept as its text: read back, it is the stored value to many more places than two.
        if (mrp && std::fabs(QByteArray(b.fields[fMrp].at(p.index).toByteArray()).toDouble() - *mrp) > 0.0101)
            continue;
        if (byClass && !classes.contains(b.classes[i]))
            continue;
        out << b.ids[i];
        if (limit >= 0 && out.size() >= limit)
            break;
    }
    return out;
}

QList<qint64> ItemSearchIndex::search(sd::Db& db, const ItemFilter& f, int limit)
{
    ensure(db);
    return searchLoaded(f, limit);
}

QList<qint64> ItemSearchIndex::searchKnown(sd::Db& db, const ItemFilter& f, int limit)
{
    ensure(db, false);
    return searchLoaded(f, limit);
}

QList<qint64> ItemSearchIndex::searchLoaded(const ItemFilter& f, int limit) const
{
    QString codeText = f.code.trimmed();
    codeText.remove(u' ');
    const QByteArray code = upperUtf8(codeText);
    const QByteArray name = upperUtf8(f.name);
    const QByteArray manufacturer = upperUtf8(f.manufacturer);
    const QByteArray mrp = f.mrp.toUtf8();
    QList<qint64> classes;
    const bool byClass = !f.classIds.trimmed().isEmpty();
    if (byClass) {
        classes = ParseIdList(f.classIds);
        if (classes.isEmpty())
            return {};
    }
    const auto& blocks = data_->blocks;
    // The manufacturers that match, once for all items.
    std::vector<char> makerMatches;
    if (!manufacturer.isEmpty()) {
        makerMatches.resize(data_->makers.size());
        for (size_t i = 0; i < data_->makers.size(); ++i)
            makerMatches[i] = contains(data_->makers[i], manufacturer) ? 1 : 0;
    }
    QList<qint64> out;
    // Whether an item holds the texts; true once `limit` items are taken.
    auto take = [&](const Block& b, int index) {
        const auto i = static_cast<size_t>(index);
        if (!code.isEmpty() && !contains(b.fields[fCode].at(index), code))
            return false;
        if (!name.isEmpty() && !contains(b.fields[fName].at(index), name))
            return false;
        if (!manufacturer.isEmpty() && !makerMatches[b.makers[i]])
            return false;
        if (!mrp.isEmpty() && !contains(b.fields[fMrp].at(index), mrp))
            return false;
        if (byClass && !classes.contains(b.classes[i]))
            return false;
        out << b.ids[i];
        return limit >= 0 && out.size() >= limit;
    };
    // The code, the name or else the MRP narrows the items through its field; the rest is checked per item.
    std::vector<Pos> candidates;
    if (!code.isEmpty() || !name.isEmpty()) {
        // With nothing else to check, the first `limit` found are the answer.
        const bool alone = (code.isEmpty() || name.isEmpty()) && manufacturer.isEmpty() && mrp.isEmpty() && !byClass;
        candidates = code.isEmpty() ? scan(blocks, fName, name, false, alone ? limit : -1)
                                    : scan(blocks, fCode, code, false, alone ? limit : -1);
    } else if (!mrp.isEmpty()) {
        const bool alone = manufacturer.isEmpty() && !byClass;
        candidates = scan(blocks, fMrp, mrp, false, alone ? limit : -1);
    } else {
        // Every item is looked at where it lies, without a list of them all first (8 bytes an item
        // of fresh memory, its pages faulted in at every keystroke); a manufacturer no item has ends it.
        if (!manufacturer.isEmpty() && std::find(makerMatches.begin(), makerMatches.end(), 1) == makerMatches.end())
            return {};
        for (const Block& b : blocks)
            for (int i = 0; i < b.size(); ++i)
                if (take(b, i))
                    return out;
        return out;
    }
    for (const Pos& p : candidates)
        if (take(blocks[static_cast<size_t>(p.block)], p.index))
            break;
    return out;
}

}  // namespace pickers
