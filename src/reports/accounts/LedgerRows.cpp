#include "reports/accounts/LedgerRows.h"

#include "core/db/Dialect.h"
#include "reports/accounts/LedgerLines.h"

#include <algorithm>

namespace reports::accounts {

namespace {

// The columns by their places in LedgerRowColumns.
enum {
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
    kTypeFold,
    kRefFold,
    kUserFold,
    kVchFold,
    kMainId
};

bool asciiBlindEqual(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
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

// The server's fold of a text that has characters beyond ASCII; null for one of ASCII alone,
// which is folded here.
QString serverFold(const sd::Db& db, const QString& column) { return sd::dialect::foldBeyondAscii(db.engine(), column); }

// One row of each kind met, by the server's own key of the kind from the last: the rows' places
// are the kinds' places in the statement.
QString kindOrderSql(const sd::Db& db, int kinds)
{
    QStringList marks;
    for (int i = 0; i < kinds; ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("SELECT v.MainID FROM tblVoucher v WHERE v.MainID IN (%1) ORDER BY %2 DESC")
        .arg(marks.join(QStringLiteral(", ")), db.sortKey(QStringLiteral("v.TrType")));
}

BlindText blindAt(const sd::Row& r, int text, int folded)
{
    BlindText b;
    const QVariant v = r.value(text);
    b.null = v.isNull();
    if (!b.null)
        b.text = v.toString();
    const QVariant f = r.value(folded);
    if (!f.isNull())
        b.folded = f.toString();
    return b;
}

}  // namespace

QString LedgerRowColumns(const sd::Db& db)
{
    return QStringLiteral("l.LID, v.Particulars, v.UserNarration, l.LAliasName, v.TrType, v.Narration, v.SortOrder, v.TrDate, "
                          "v.TrID, %1, %2, %3, %4, %5, %6, v.MainID")
        .arg(AmountUnits(QStringLiteral("v.AmountC")), AmountUnits(QStringLiteral("v.AmountD")),
             serverFold(db, QStringLiteral("v.TrType")), serverFold(db, QStringLiteral("v.Particulars")),
             serverFold(db, QStringLiteral("v.UserNarration")), serverFold(db, QStringLiteral("v.Narration")));
}

bool BlindText::operator==(const BlindText& o) const
{
    if (null || o.null)
        return null == o.null;
    if (folded.isNull() && o.folded.isNull())
        return asciiBlindEqual(text, o.text);
    return (folded.isNull() ? asciiLower(text) : folded) == (o.folded.isNull() ? asciiLower(o.text) : o.folded);
}

void LedgerRowGroups::add(const LedgerRow& r)
{
    const bool sameBucket = open_ && r.date == date_ && r.sortOrderNull == sortOrderNull_ &&
                            (sortOrderNull_ || r.sortOrder == sortOrder_) && r.type == type_;
    if (!sameBucket) {
        flush();
        open_ = true;
        date_ = r.date;
        type_ = r.type;
        sortOrder_ = r.sortOrder;
        sortOrderNull_ = r.sortOrderNull;
    }
    const auto last = lastOfVoucher_.constFind(r.trId);
    for (int i = last == lastOfVoucher_.cend() ? -1 : *last; i >= 0; i = parts_[static_cast<size_t>(i)].nextOfVoucher) {
        Part& p = parts_[static_cast<size_t>(i)];
        if (p.trIdNull == r.trIdNull && p.posting.otherLedger == r.otherLedger && p.ref == r.ref && p.user == r.user &&
            p.vch == r.vch) {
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
    p.nextOfVoucher = last == lastOfVoucher_.cend() ? -1 : *last;
    lastOfVoucher_.insert(r.trId, static_cast<int>(parts_.size()));
    parts_.push_back(std::move(p));
}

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

void LedgerRows::take(const sd::Row& r)
{
    LedgerRow row;
    row.otherLedger = r.value(kLid).toLongLong();
    row.ref = blindAt(r, kRefNo, kRefFold);
    row.user = blindAt(r, kUserNarration, kUserFold);
    row.alias = r.text(kAlias);
    row.type = blindAt(r, kTrType, kTypeFold);
    row.vch = blindAt(r, kVchNo, kVchFold);
    const QVariant sortOrder = r.value(kSortOrder);
    row.sortOrderNull = sortOrder.isNull();
    row.sortOrder = sortOrder.toLongLong();
    row.date = r.date(kTrDate);
    const QVariant trId = r.value(kTrId);
    row.trIdNull = trId.isNull();
    row.trId = trId.toLongLong();
    row.credit = r.value(kCredit).toLongLong();
    row.debit = r.value(kDebit).toLongLong();
    row.mainId = r.value(kMainId).toLongLong();
    rows_.push_back(std::move(row));
}

int LedgerRows::kindOf(const LedgerRow& r)
{
    if (lastKind_ < kinds_.size() && kinds_[lastKind_].type == r.type)
        return static_cast<int>(lastKind_);
    for (size_t k = 0; k < kinds_.size(); ++k)
        if (kinds_[k].type == r.type)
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
    for (LedgerRow& r : rows_)
        r.kindRank = kinds_[static_cast<size_t>(r.kindRank)].rank;
}

void LedgerRows::finish()
{
    rankKinds();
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
        return a.mainId < b.mainId;
    });
    for (const quint32 i : order)
        groups_.add(rows_[i]);
    groups_.flush();
    rows_.clear();
}

}  // namespace reports::accounts
