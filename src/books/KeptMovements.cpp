#include "books/KeptMovements.h"

#include "books/Stock.h"

#include <cstring>
#include <iterator>

namespace mdlStock {

namespace {

// How a column's value is compared: a movement is kept only where every value is the same as
// the one its writer binds, so anything read that cannot be told equal leaves the row to go.
enum class MoveKind { Date, Text, Int, Real };

struct MoveColumn {
    const char* name;
    MoveKind kind;
};
const MoveColumn kMoveColumns[] = {
    {"VchDate", MoveKind::Date},    {"VchType", MoveKind::Text},     {"RefId", MoveKind::Int},
    {"AdnlRefID", MoveKind::Text},  {"ItemID", MoveKind::Int},       {"QtyIN", MoveKind::Real},
    {"QtyOut", MoveKind::Real},     {"BAtch", MoveKind::Text},       {"PvalueIN", MoveKind::Real},
    {"PvalueOut", MoveKind::Real},  {"SValueIN", MoveKind::Real},    {"SValueOut", MoveKind::Real},
    {"MrpValueIN", MoveKind::Real}, {"MrpValueOut", MoveKind::Real}, {"FreeQtyIn", MoveKind::Real},
    {"FreeQtyOut", MoveKind::Real}, {"BatchCode", MoveKind::Text},   {"Prate", MoveKind::Real},
    {"Srate", MoveKind::Real},      {"MRP", MoveKind::Real},         {"blnDamaged", MoveKind::Int},
    {"BatchUnique", MoveKind::Text}, {"Expirydate", MoveKind::Date}};
constexpr int kMoveCount = int(std::size(kMoveColumns));
constexpr int kMoveItem = 4;  // ItemID

// Columns the writer leaves empty: an old movement with any of them set is not one it would write.
const QStringList kUnwrittenMoveColumns = {QStringLiteral("PTRValueIn"), QStringLiteral("PTRValueOut"),
                                           QStringLiteral("VchTypeID"), QStringLiteral("ID")};

using Cell = KeptMovements::Cell;

// A bound value as the database keeps it (a null text and an invalid date go in as NULL).
Cell boundCell(const QVariant& v, MoveKind kind)
{
    Cell c;
    switch (kind) {
    case MoveKind::Date:
        c.date = v.toDate();
        c.null = !c.date.isValid();
        break;
    case MoveKind::Text:
        c.null = v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull());
        if (!c.null)
            c.text = v.toString();
        break;
    case MoveKind::Int:
        c.null = v.isNull();
        c.n = v.toLongLong();
        break;
    case MoveKind::Real:
        c.null = v.isNull();
        c.r = v.toDouble();
        break;
    }
    return c;
}

// A value as read.
Cell readCell(const QVariant& v, bool null, MoveKind kind)
{
    Cell c;
    c.null = null;
    if (null)
        return c;
    bool ok = true;
    switch (kind) {
    case MoveKind::Date:
        c.date = v.toDate();
        ok = c.date.isValid();
        break;
    case MoveKind::Text: c.text = v.toString(); break;
    case MoveKind::Int: c.n = v.toLongLong(&ok); break;
    case MoveKind::Real: c.r = v.toDouble(&ok); break;
    }
    c.readable = ok;
    return c;
}

// Equal as stored: numbers bit for bit (0 and -0 apart), texts exactly, case and all.
bool sameCell(const Cell& a, const Cell& b, MoveKind kind)
{
    if (!a.readable || !b.readable || a.null != b.null)
        return false;
    if (a.null)
        return true;
    switch (kind) {
    case MoveKind::Date: return a.date == b.date;
    case MoveKind::Text: return a.text == b.text;
    case MoveKind::Int: return a.n == b.n;
    case MoveKind::Real: return std::memcmp(&a.r, &b.r, sizeof a.r) == 0;
    }
    return false;
}

}  // namespace

const QStringList& KeptMovements::MovementColumns()
{
    static const QStringList c = [] {
        QStringList names;
        for (const MoveColumn& m : kMoveColumns)
            names << QLatin1String(m.name);
        return names;
    }();
    return c;
}

KeptMovements::KeptMovements(sd::Db& db, const QString& VchType, qint64 RefID) : db_(db)
{
    RemoveStockBesideMovements(db, VchType, RefID);
    // One row at least (the voucher may have no movement): an empty answer is one not yet come.
    QStringList cols;
    for (const QString& c : MovementColumns() + kUnwrittenMoveColumns)
        cols << QStringLiteral("h.") + c;
    rows_ = db.writeReturning(QStringLiteral("SELECT h.StockHisId, %1 FROM (SELECT 1 AS Here) x LEFT JOIN tblStockHistory h "
                                             "ON h.VchType = ? AND h.RefId = ? ORDER BY h.StockHisId")
                                  .arg(cols.join(QStringLiteral(", "))),
                              {VchType, RefID});
}

const QVector<sd::Row>& KeptMovements::read()
{
    if (rows_->isEmpty())
        db_.scalar(QStringLiteral("SELECT 1"));  // sends what the unit holds, the read among it
    return *rows_;
}

double KeptMovements::withoutOld(qint64 ItemID, const QString& BatchUnique, double qty)
{
    // Each old movement's quantity taken back as its removal's trigger takes it, rounded alike.
    const QString key = BatchKey(ItemID, BatchUnique);
    for (const sd::Row& r : read()) {
        if (r.isNull(0) || r.id(QStringLiteral("ItemID")) != ItemID ||
            BatchKey(ItemID, r.text(QStringLiteral("BatchUnique"))) != key)
            continue;
        qty = Round5(qty - (r.num(QStringLiteral("QtyIN")) - r.num(QStringLiteral("QtyOut"))));
    }
    return qty;
}

QVector<int> KeptMovements::unmatched(const QVector<sd::Params>& rows)
{
    const int n = kMoveCount;
    if (!indexed_) {
        indexed_ = true;
        for (const sd::Row& r : read()) {
            if (r.isNull(0))
                continue;
            Old o;
            o.id = r.id(QStringLiteral("StockHisId"));
            o.matchable = true;
            for (int u = 0; u < kUnwrittenMoveColumns.size() && o.matchable; ++u)
                o.matchable = r.isNull(1 + n + u);
            o.cells.reserve(n);
            for (int c = 0; c < n && o.matchable; ++c) {
                o.cells << readCell(r.value(1 + c), r.isNull(1 + c), kMoveColumns[c].kind);
                o.matchable = o.cells.last().readable;
            }
            old_ << o;
        }
    }
    // The item first: a voucher's movements differ in it more than in anything else.
    QVector<int> write;
    QVector<Cell> cells(n);
    for (int i = 0; i < rows.size(); ++i) {
        for (int c = 0; c < n; ++c)
            cells[c] = boundCell(rows[i].value(c), kMoveColumns[c].kind);
        bool kept = false;
        for (Old& o : old_) {
            if (o.taken || !o.matchable || !sameCell(o.cells[kMoveItem], cells[kMoveItem], MoveKind::Int))
                continue;
            bool all = true;
            for (int c = 0; c < n && all; ++c)
                all = sameCell(o.cells[c], cells[c], kMoveColumns[c].kind);
            if (all) {
                o.taken = kept = true;
                break;
            }
        }
        if (!kept)
            write << i;
    }
    return write;
}

void KeptMovements::finish()
{
    if (finished_)
        return;
    finished_ = true;
    QVector<qint64> gone;
    if (indexed_) {
        for (const Old& o : std::as_const(old_))
            if (!o.taken)
                gone << o.id;
    } else {
        for (const sd::Row& r : read())
            if (!r.isNull(0))
                gone << r.id(QStringLiteral("StockHisId"));
    }
    if (gone.isEmpty())
        return;
    sd::Params p;
    const QString marks = sd::idMarks(gone, p);
    db_.write(QStringLiteral("DELETE FROM tblStockHistory WHERE StockHisId IN (%1)").arg(marks), p);
}

}  // namespace mdlStock
