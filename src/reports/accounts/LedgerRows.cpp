#include "reports/accounts/LedgerRows.h"

#include "core/db/Dialect.h"
#include "reports/accounts/LedgerLines.h"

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
    kVchFold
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

bool sameValue(const sd::Row& r, int column, const QVariant& held)
{
    const QVariant v = r.value(column);
    if (v.isNull() || held.isNull())
        return v.isNull() == held.isNull();
    return v.toLongLong() == held.toLongLong();
}

}  // namespace

QString LedgerRowColumns(const sd::Db& db)
{
    // The kind is folded by PostgreSQL, which orders by that fold anyway.
    return QStringLiteral("l.LID, v.Particulars, v.UserNarration, l.LAliasName, v.TrType, v.Narration, v.SortOrder, v.TrDate, "
                          "v.TrID, %1, %2, %3, %4, %5, %6")
        .arg(AmountUnits(QStringLiteral("v.AmountC")), AmountUnits(QStringLiteral("v.AmountD")),
             db.isPostgres() ? db.sortKey(QStringLiteral("v.TrType")) : serverFold(db, QStringLiteral("v.TrType")),
             serverFold(db, QStringLiteral("v.Particulars")), serverFold(db, QStringLiteral("v.UserNarration")),
             serverFold(db, QStringLiteral("v.Narration")));
}

QString LedgerRowOrder(const sd::Db& db)
{
    // Rows alike in date, kind and order keep the order they were written in.
    return QStringLiteral(" ORDER BY v.TrDate ASC, %1 DESC, v.SortOrder, v.MainID").arg(db.sortKey(QStringLiteral("v.TrType")));
}

bool LedgerRowGroups::Blind::operator==(const Blind& o) const
{
    if (null || o.null)
        return null == o.null;
    if (folded.isNull() && o.folded.isNull())
        return asciiBlindEqual(text, o.text);
    return (folded.isNull() ? asciiLower(text) : folded) == (o.folded.isNull() ? asciiLower(o.text) : o.folded);
}

LedgerRowGroups::Blind LedgerRowGroups::blindAt(const sd::Row& r, int text, int folded)
{
    Blind b;
    const QVariant v = r.value(text);
    b.null = v.isNull();
    if (!b.null)
        b.text = v.toString();
    const QVariant f = r.value(folded);
    if (!f.isNull())
        b.folded = f.toString();
    return b;
}

void LedgerRowGroups::add(const sd::Row& r)
{
    const Blind type = blindAt(r, kTrType, kTypeFold);
    const QDate date = r.date(kTrDate);
    const bool sameBucket = open_ && date == date_ && type == type_ && sameValue(r, kSortOrder, sortOrder_);
    if (!sameBucket) {
        flush();
        open_ = true;
        date_ = date;
        type_ = type;
        sortOrder_ = r.value(kSortOrder);
    }
    const QVariant trIdValue = r.value(kTrId);
    const qint64 trId = trIdValue.toLongLong();
    const bool trIdNull = trIdValue.isNull();
    const qint64 lid = r.value(kLid).toLongLong();
    const Blind ref = blindAt(r, kRefNo, kRefFold), user = blindAt(r, kUserNarration, kUserFold),
                vch = blindAt(r, kVchNo, kVchFold);
    const qint64 credit = r.value(kCredit).toLongLong(), debit = r.value(kDebit).toLongLong();

    const auto last = lastOfVoucher_.constFind(trId);
    for (int i = last == lastOfVoucher_.cend() ? -1 : *last; i >= 0; i = parts_[static_cast<size_t>(i)].nextOfVoucher) {
        Part& p = parts_[static_cast<size_t>(i)];
        if (p.trIdNull == trIdNull && p.posting.otherLedger == lid && p.ref == ref && p.user == user && p.vch == vch) {
            p.posting.credit += credit;
            p.posting.debit += debit;
            return;
        }
    }
    Part p;
    p.posting.otherLedger = lid;
    p.posting.alias = r.text(kAlias);
    p.posting.refNo = ref.text;
    p.posting.userNarration = user.text;
    p.posting.trType = type.text;
    p.posting.vchNo = vch.text;
    p.posting.trId = r.text(kTrId);
    p.posting.date = date;
    p.posting.credit = credit;
    p.posting.debit = debit;
    p.trId = trId;
    p.trIdNull = trIdNull;
    p.ref = ref;
    p.user = user;
    p.vch = vch;
    p.nextOfVoucher = last == lastOfVoucher_.cend() ? -1 : *last;
    lastOfVoucher_.insert(trId, static_cast<int>(parts_.size()));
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

}  // namespace reports::accounts
