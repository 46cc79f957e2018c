/*
 * Turns plain journal rows into merged postings: each row is copied out of the cursor, the rows
 * are sorted once the read is over, and those that agree are summed before they reach the
 * callback. LedgerRows does the first two steps and feeds LedgerRowGroups, which relies on that
 * order because it holds only one bucket at a time. Both compare texts through the one BlindFolds
 * the groups own, so a text the server folded for the ranking is not asked for again in the
 * merging. Call take for the rows of a read, then finish, which empties the rows but keeps the
 * kinds for the next read.
 */
#include "reports/accounts/LedgerRows.h"

#include "core/db/Dialect.h"
#include "core/db/RowCells.h"
#include "reports/accounts/LedgerLines.h"

#include <algorithm>

namespace reports::accounts {

namespace {

// The columns by their places in LedgerRowColumns.
enum {
    // A change to the select list must be made here too, since cells are read by number. The names
    // differ from the columns: kRefNo is v.Particulars and kVchNo is v.Narration.
    kLid,
    kRefNo,
    kUserNarration,
    kAlias,
    kTrType,
    kVchNo,
    kSortOrder,
    kTrDate,
    kTrId,
    kCredit,
    kDebit,
    kMainId
};

// Folds A to Z only, so it gives the right answer just for texts that printableAscii has accepted.
bool asciiBlindEqual(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        // Capitals lie 32 below their small letters: 'A' is 65 and becomes 97, 'a'.
        if (x >= u'A' && x <= u'Z')
            x += 32;
        if (y >= u'A' && y <= u'Z')
            y += 32;
        if (x != y)
            return false;
    }
    return true;
}

QString asciiLower(QString s)
{
    for (QChar& c : s)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return s;
}

// Printable ASCII alone: folded here, whatever the engine.
bool printableAscii(QStringView s)
{
    for (const QChar c : s)
        if (c.unicode() < u' ' || c.unicode() > u'~')
            return false;
    return true;
}

// One row of each kind met, by the server's own key of the kind from the last: the rows' places
// are the kinds' places in the statement.
QString kindOrderSql(const sd::Db& db, int kinds)
{
    // One placeholder for each kind. The count must be at least 1, as an empty IN list is not
    // valid SQL in every engine; rankKinds asks only when it has met a kind.
    QStringList marks;
    for (int i = 0; i < kinds; ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("SELECT v.MainID FROM tblVoucher v WHERE v.MainID IN (%1) ORDER BY %2 DESC")
        .arg(marks.join(QStringLiteral(", ")), db.sortKey(QStringLiteral("v.TrType")));
}

// A Null counts as 0, so callers that must tell the two apart look at the cell's kind themselves.
qint64 integerAt(const sd::RowCells& r, int i)
{
    const sd::CellView c = r.cell(i);
    if (c.kind == sd::CellView::Kind::Integer)
        return c.integer;
    if (c.kind == sd::CellView::Kind::Null)
        return 0;
    return r.value(i).toLongLong();
}

// Keeps Null apart from an empty text, because BlindFolds::same treats them as different.
BlindText blindAt(const sd::RowCells& r, int text)
{
    BlindText b;
    b.null = r.cell(text).kind == sd::CellView::Kind::Null;
    if (!b.null)
        b.text = r.text(text);
    return b;
}

}  // namespace

QString LedgerRowColumns()
{
    return QStringLiteral("l.LID, v.Particulars, v.UserNarration, l.LAliasName, v.TrType, v.Narration, v.SortOrder, v.TrDate, "
                          "v.TrID, %1, %2, v.MainID")
        .arg(AmountUnits(QStringLiteral("v.AmountC")), AmountUnits(QStringLiteral("v.AmountD")));
}

bool BlindFolds::same(const BlindText& a, const BlindText& b)
{
    // Two Nulls are the same; a Null and an empty text are not.
    if (a.null || b.null)
        return a.null == b.null;
    if (a.text == b.text)
        return true;
    const bool aPlain = printableAscii(a.text), bPlain = printableAscii(b.text);
    if (aPlain && bPlain)
        return asciiBlindEqual(a.text, b.text);
    // Each side is folded by its own rule, and the conditional yields a copy. That matters when
    // both go to the server: the second call may insert into folds_ and move the entry the first
    // reference pointed to.
    return (aPlain ? asciiLower(a.text) : serverFold(a.text)) == (bPlain ? asciiLower(b.text) : serverFold(b.text));
}

const QString& BlindFolds::serverFold(const QString& text)
{
    const auto known = folds_.constFind(text);
    if (known != folds_.cend())
        return *known;
    // The statement is built on first use and kept; the text is bound once, as column t of the
    // inner select.
    if (sql_.isEmpty())
        sql_ = QStringLiteral("SELECT %1 AS Folded FROM (SELECT ? AS t) x")
                   .arg(sd::dialect::foldBeyondAscii(db_.engine(), QStringLiteral("x.t")));
    // The server folds only texts beyond ASCII; the rest are folded here, as a column's are.
    const QVariant folded = db_.scalar(sql_, {text});
    // A Null answer falls back to the ASCII fold and is remembered like any other, so the text is
    // not asked for twice.
    return *folds_.insert(text, folded.isNull() ? asciiLower(text) : folded.toString());
}

// Expects sorted rows: a change of date, kind or order closes the bucket, and a row that came back
// to an earlier bucket would start a second posting instead of joining the first.
void LedgerRowGroups::add(const LedgerRow& r)
{
    const bool sameBucket = open_ && r.date == date_ && r.sortOrderNull == sortOrderNull_ &&
                            (sortOrderNull_ || r.sortOrder == sortOrder_) && folds_.same(r.type, type_);
    if (!sameBucket) {
        flush();
        open_ = true;
        date_ = r.date;
        type_ = r.type;
        sortOrder_ = r.sortOrder;
        sortOrderNull_ = r.sortOrderNull;
    }
    const auto last = lastOfVoucher_.constFind(r.trId);
    // Walks back through the bucket's parts with this voucher id, newest first, until -1. With
    // parts 0 and 4 of voucher 7 the walk is 4, 0, -1. Rows with a Null id share the chain of id
    // 0, hence the trIdNull test.
    for (int i = last == lastOfVoucher_.cend() ? -1 : *last; i >= 0; i = parts_[static_cast<size_t>(i)].nextOfVoucher) {
        Part& p = parts_[static_cast<size_t>(i)];
        if (p.trIdNull == r.trIdNull && p.posting.otherLedger == r.otherLedger && folds_.same(p.ref, r.ref) &&
            folds_.same(p.user, r.user) && folds_.same(p.vch, r.vch)) {
            // Only the amounts grow; the alias and the spelling of the texts remain those of the
            // first row.
            p.posting.credit += r.credit;
            p.posting.debit += r.debit;
            return;
        }
    }
    Part p;
    p.posting.otherLedger = r.otherLedger;
    p.posting.alias = r.alias;
    p.posting.refNo = r.ref.text;
    p.posting.userNarration = r.user.text;
    p.posting.trType = r.type.text;
    p.posting.vchNo = r.vch.text;
    if (!r.trIdNull)
        p.posting.trId = QString::number(r.trId);
    p.posting.date = r.date;
    p.posting.credit = r.credit;
    p.posting.debit = r.debit;
    p.trId = r.trId;
    p.trIdNull = r.trIdNull;
    p.ref = r.ref;
    p.user = r.user;
    p.vch = r.vch;
    // Links are indexes and not pointers, since parts_ may move its elements as it grows. The
    // index taken on the next line is right only before the push_back.
    p.nextOfVoucher = last == lastOfVoucher_.cend() ? -1 : *last;
    lastOfVoucher_.insert(r.trId, static_cast<int>(parts_.size()));
    parts_.push_back(std::move(p));
}

// Postings leave in the order their first rows came. Calling it with nothing held does no harm,
// and the folds are kept for later buckets.
void LedgerRowGroups::flush()
{
    for (const Part& p : parts_)
        onPosting_(p.posting);
    parts_.clear();
    lastOfVoucher_.clear();
    open_ = false;
}

LedgerRows::LedgerRows(sd::Db& db, LedgerRowGroups& groups)
    : db_(db), groups_(groups), nullsFirst_(sd::dialect::nullsFirst(db.engine()))
{
}

void LedgerRows::take(const sd::RowCells& r)
{
    LedgerRow row;
    row.otherLedger = integerAt(r, kLid);
    row.ref = blindAt(r, kRefNo);
    row.user = blindAt(r, kUserNarration);
    // The other ledger's alias and the kind repeat from row to row: the texts held are shared.
    row.alias = alias_.text(r, kAlias);
    row.type.text = type_.text(r, kTrType);
    // Read straight after text(), as it tells of the cell just read.
    row.type.null = type_.null();
    row.vch = blindAt(r, kVchNo);
    const sd::CellView sortOrder = r.cell(kSortOrder);
    row.sortOrderNull = sortOrder.kind == sd::CellView::Kind::Null;
    row.sortOrder = integerAt(r, kSortOrder);
    const sd::CellView date = r.cell(kTrDate);
    if (date.kind == sd::CellView::Kind::Date)
        row.date = date.date;
    else if (date.kind == sd::CellView::Kind::Text) {
        // A slice's rows share a few dates: the last one's text is read once.
        const QStringView day = date.text.left(10);
        // Ten characters hold an ISO date, so a time behind it is dropped. Text that is no date
        // gives an invalid QDate, which finish sorts along with the Nulls.
        if (day != QStringView(dateText_)) {
            dateText_ = day.toString();
            dateRead_ = QDate::fromString(day, Qt::ISODate);
        }
        row.date = dateRead_;
    }
    else if (date.kind != sd::CellView::Kind::Null)
        row.date = sd::dateOf(r.value(kTrDate));
    row.trIdNull = r.cell(kTrId).kind == sd::CellView::Kind::Null;
    row.trId = integerAt(r, kTrId);
    row.credit = integerAt(r, kCredit);
    row.debit = integerAt(r, kDebit);
    row.mainId = integerAt(r, kMainId);
    rows_.push_back(std::move(row));
}

// Returns an index into kinds_, not a rank. The kind of the previous row is tried first, which
// spares the search while a kind repeats.
int LedgerRows::kindOf(const LedgerRow& r)
{
    if (lastKind_ < kinds_.size() && groups_.folds().same(kinds_[lastKind_].type, r.type))
        return static_cast<int>(lastKind_);
    for (size_t k = 0; k < kinds_.size(); ++k)
        if (groups_.folds().same(kinds_[k].type, r.type))
            return static_cast<int>(lastKind_ = k);
    kinds_.push_back({r.type, -1, r.mainId});
    return static_cast<int>(lastKind_ = kinds_.size() - 1);
}

void LedgerRows::rankKinds()
{
    bool unranked = false;
    for (LedgerRow& r : rows_) {
        const int k = kindOf(r);
        Kind& kind = kinds_[static_cast<size_t>(k)];
        // The kinds are asked for by rows of this slice, which are there now; a kind of an earlier
        // slice alone whose row has gone since is left unranked until it is met again.
        kind.mainId = r.mainId;
        unranked = unranked || kind.rank < 0;
        r.kindRank = k;  // the kind's number until the kinds are ranked
    }
    if (unranked) {
        // All ranks are dropped because a new kind can fall between old ones: with Sales 0 and
        // Purchase 1, a newly met Receipt takes 1 and Purchase moves to 2.
        for (Kind& kind : kinds_)
            kind.rank = -1;
        sd::Params ids;
        QHash<qint64, size_t> byRow;
        for (size_t k = 0; k < kinds_.size(); ++k) {
            ids << kinds_[k].mainId;
            byRow.insert(kinds_[k].mainId, k);
        }
        int place = 0;
        for (const sd::Row& r : db_.rows(kindOrderSql(db_, static_cast<int>(ids.size())), ids))
            kinds_[byRow.value(r.value(0).toLongLong())].rank = place++;
    }
    // Replaces the kind's number with its rank; the sort in finish needs the rank, so rankKinds
    // must run first.
    for (LedgerRow& r : rows_)
        r.kindRank = kinds_[static_cast<size_t>(r.kindRank)].rank;
}

void LedgerRows::finish()
{
    rankKinds();
    // Indexes are sorted in place of the rows, which would be costlier to swap.
    std::vector<quint32> order(rows_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<quint32>(i);
    // As the server orders them: a Null before every value or after it, as the engine has it.
    const auto nullsApart = [this](bool aNull, bool bNull) { return nullsFirst_ ? aNull && !bNull : !aNull && bNull; };
    std::sort(order.begin(), order.end(), [&](quint32 x, quint32 y) {
        const LedgerRow& a = rows_[x];
        const LedgerRow& b = rows_[y];
        const bool aNoDate = !a.date.isValid(), bNoDate = !b.date.isValid();
        if (aNoDate != bNoDate)
            return nullsApart(aNoDate, bNoDate);
        if (a.date != b.date)
            return a.date < b.date;
        if (a.kindRank != b.kindRank)
            return a.kindRank < b.kindRank;
        if (a.sortOrderNull != b.sortOrderNull)
            return nullsApart(a.sortOrderNull, b.sortOrderNull);
        if (a.sortOrder != b.sortOrder)
            return a.sortOrder < b.sortOrder;
        // std::sort does not keep equal elements in their order, so the row id settles ties and
        // gives the order as written.
        return a.mainId < b.mainId;
    });
    for (const quint32 i : order)
        groups_.add(rows_[i]);
    // Closes the last bucket, so rows of the next read never merge into postings of this one.
    groups_.flush();
    rows_.clear();
}

}  // namespace reports::accounts
