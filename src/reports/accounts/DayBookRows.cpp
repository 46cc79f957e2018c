#include "reports/accounts/DayBookRows.h"

#include "companydb/steps/Steps.h"
#include "reports/accounts/LedgerLines.h"

#include <algorithm>

namespace reports::accounts {

namespace {

constexpr qint64 kCashLedger = 3;
// The rows the day book lists: the cash ledger's own rows never.
const QString kListed = QStringLiteral("v.Optional = 0 AND v.TrType <> 'Opening' AND v.DrLID <> 3 AND ");

bool before(const DayBookRow& a, const DayBookRow& b, bool nullsFirst)
{
    if (a.typeRank != b.typeRank)
        return a.typeRank < b.typeRank;
    if (a.noSortOrder != b.noSortOrder)
        return nullsFirst ? a.noSortOrder : b.noSortOrder;
    if (!a.noSortOrder && a.sortOrder != b.sortOrder)
        return a.sortOrder < b.sortOrder;
    return a.mainId < b.mainId;
}

}  // namespace

DayBookRows::DayBookRows(sd::Db& db, bool detail, const VoucherTypeFilter& types) : db_(db), detail_(detail)
{
    vchCondition_ = types.condition(QStringLiteral("v.TrType"), typeParams_);
    const auto from = [&](const char* index) {
        return QStringLiteral(" FROM tblVoucher v%1 JOIN tblLedger lD ON v.DrLID = lD.LID JOIN tblLedger lC ON v.CrLID = lC.LID WHERE ")
                   .arg(db.indexedBy(QLatin1String(index))) +
               kListed + vchCondition_ + QStringLiteral("v.TrDate = ?");
    };
    if (detail) {
        const QString select =
            QStringLiteral("SELECT v.TrType AS TrType, %1 AS AmountD, %2 AS AmountC, v.CrLID AS CrLID, v.Narration AS Narration, "
                           "v.Particulars AS Particulars, lD.LAliasName AS DAliasName, v.UserNarration AS UserNarration, "
                           "v.SortOrder AS SortOrder, v.MainID AS MainID")
                .arg(AmountUnits(QStringLiteral("v.AmountD")), AmountUnits(QStringLiteral("v.AmountC")));
        sql_ = select + from("IX_tblVoucher_Date");
        // The head walks the day-order index, whose keys are these words: no read of the whole date.
        // (NULL orders first on SQLite, last on PostgreSQL, as the rest is sorted below.)
        headSql_ = select + from("IX_tblVoucher_DayOrder") +
                   QStringLiteral(" ORDER BY %1, %2, v.SortOrder, v.MainID LIMIT %3")
                       .arg(companydb::steps::dayBookKindRank(QStringLiteral("v.TrType")), db.sortKey(QStringLiteral("v.TrType")))
                       .arg(kHeadRows);
        return;
    }
    sql_ = QStringLiteral("SELECT '' AS TrType, CAST(SUM(%1) AS BIGINT) AS AmountD, CAST(SUM(%2) AS BIGINT) AS AmountC, "
                          "v.CrLID AS CrLID, '' AS Narration, '' AS Particulars, lD.LAliasName AS DAliasName, "
                          "v.UserNarration AS UserNarration")
               .arg(AmountUnits(QStringLiteral("v.AmountD")), AmountUnits(QStringLiteral("v.AmountC"))) +
           from("IX_tblVoucher_Date") +
           QStringLiteral(" GROUP BY v.DrLID, v.CrLID, lC.LAliasName, lD.LAliasName, v.UserNarration, v.TrDate "
                          "ORDER BY %1, %2, %3")
               .arg(db.sortKey(QStringLiteral("lD.LAliasName")), db.sortKey(QStringLiteral("lC.LAliasName")),
                    db.sortKey(QStringLiteral("v.UserNarration")));
}

namespace {

// The columns by their places in the statements: only what a row shows or is ordered by (the date
// is the one asked for; the other side's names only join).
enum { kTrType, kAmountD, kAmountC, kCrLid, kNarration, kParticulars, kDAlias, kUserNarration, kSortOrder, kMainId };

}  // namespace

void DayBookRows::take(const sd::Row& r, const QDate& date, std::vector<DayBookRow>& into) const
{
    DayBookRow& row = into.emplace_back();
    row.date = date;
    // Seen from the credit-side ledger: its debit is the row's AmountC.
    row.debit = r.value(kAmountC).toLongLong();
    row.credit = r.value(kAmountD).toLongLong();
    row.cash = r.value(kCrLid).toLongLong() == kCashLedger;
    row.trType = r.text(kTrType);
    row.vchNo = r.text(kNarration);
    row.particulars = r.text(kParticulars);
    row.name = r.text(kDAlias);
    row.narration = r.text(kUserNarration);
    if (detail_) {
        const QVariant sortOrder = r.value(kSortOrder);
        row.noSortOrder = sortOrder.isNull();
        row.sortOrder = sortOrder.toLongLong();
        row.mainId = r.value(kMainId).toLongLong();
    }
}

QDate DayBookRows::next(const QDate& from, const QDate& to, std::vector<DayBookRow>& rows)
{
    rows.clear();
    QDate date = rest_;
    rest_ = QDate();
    if (!date.isValid()) {
        // The first date with a posting listed, found from the date index.
        sd::Params probe = typeParams_;
        probe << from << to;
        const auto first = db_.first(QStringLiteral("SELECT MIN(v.TrDate) AS TrDate FROM tblVoucher v%1 WHERE ")
                                             .arg(db_.indexedBy(QStringLiteral("IX_tblVoucher_Date"))) +
                                         kListed + vchCondition_ + QStringLiteral("v.TrDate BETWEEN ? AND ?"),
                                     probe);
        date = first ? first->date(0) : QDate();
        if (!date.isValid())
            return date;
        handed_.clear();
    }
    sd::Params p = typeParams_;
    p << date;
    if (detail_ && !headRead_) {
        headRead_ = true;
        db_.eachAsSent(headSql_, p, [&](const sd::Row& r) {
            take(r, date, rows);
            handed_.insert(rows.back().mainId);
            return true;
        });
        if (rows.size() == size_t(kHeadRows))
            rest_ = date;
        return date;
    }
    std::vector<DayBookRow>& read = detail_ ? read_ : rows;
    read.clear();
    db_.eachAsSent(sql_, p, [&](const sd::Row& r) {
        take(r, date, read);
        if (!handed_.isEmpty() && handed_.contains(read.back().mainId))
            read.pop_back();
        return true;
    });
    handed_.clear();
    if (detail_) {
        // The rows stay where they were read; their order is sorted, then they are moved along it.
        rankTypes(read_);
        const bool nullsFirst = db_.isSQLite();
        order_.resize(read_.size());
        for (size_t i = 0; i < order_.size(); ++i)
            order_[i] = static_cast<int>(i);
        std::sort(order_.begin(), order_.end(),
                  [&](int a, int b) { return before(read_[size_t(a)], read_[size_t(b)], nullsFirst); });
        rows.reserve(read_.size());
        for (const int i : order_)
            rows.push_back(std::move(read_[size_t(i)]));
    }
    return date;
}

// The kinds a date names ranked as the server orders them (its case-blind comparison and
// order of texts), asked again only when a date names a kind not ranked yet.
void DayBookRows::rankTypes(std::vector<DayBookRow>& rows)
{
    QStringList kinds;
    for (const DayBookRow& r : rows)
        if (!ranks_.contains(r.trType) && !kinds.contains(r.trType))
            kinds << r.trType;
    if (!kinds.isEmpty()) {
        kinds += ranks_.keys();
        sd::Params p;
        QStringList marks;
        for (const QString& k : std::as_const(kinds)) {
            marks << QStringLiteral("(?)");
            p << k;
        }
        const QString typed = db_.isPostgres() ? QStringLiteral("CAST(column1 AS CITEXT)") : QStringLiteral("CAST(column1 AS TEXT) COLLATE NOCASE");
        const QVector<sd::Row> ranked = db_.rows(
            QStringLiteral("SELECT t.Kind AS Kind, DENSE_RANK() OVER (ORDER BY %1, %2) AS Rnk FROM (SELECT %3 AS Kind FROM (VALUES %4) x) t")
                .arg(companydb::steps::dayBookKindRank(QStringLiteral("t.Kind")), db_.sortKey(QStringLiteral("t.Kind")), typed, marks.join(u',')),
            p);
        ranks_.clear();
        for (const sd::Row& r : ranked)
            ranks_.insert(r.text(0), static_cast<int>(r.num(1)));
    }
    for (DayBookRow& r : rows)
        r.typeRank = ranks_.value(r.trType);
}

}  // namespace reports::accounts
