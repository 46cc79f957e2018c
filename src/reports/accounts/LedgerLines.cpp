#include "reports/accounts/LedgerLines.h"

#include "companydb/steps/Steps.h"
#include "core/db/JitOff.h"
#include "core/db/RowCells.h"
#include "reports/accounts/LedgerRows.h"

#include <cmath>

namespace reports::accounts {

namespace {

// " AND v.DrLID IN (?, ?)" for the combination, its ids bound.
QString combinationCondition(const LedgerRange& range, sd::Params& p)
{
    if (range.combination.isEmpty())
        return {};
    QStringList marks;
    for (const qint64 id : range.combination) {
        marks << QStringLiteral("?");
        p << id;
    }
    return QStringLiteral(" AND v.DrLID IN (%1)").arg(marks.join(QStringLiteral(", ")));
}

}  // namespace

QString AmountUnits(const QString& column)
{
    return QStringLiteral("CAST(ROUND(COALESCE(%1, 0) * 10000) AS BIGINT)").arg(column);
}

double UnitsAmount(qint64 units) { return static_cast<double>(units) / companydb::steps::kJournalUnitsPerAmount; }

QVector<qint64> CombinationIds(const QString& list)
{
    QVector<qint64> ids;
    for (const QString& part : list.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

qint64 LedgerOpening(sd::Db& db, const LedgerRange& range)
{
    if (range.ledgerId <= 0)
        return 0;
    const QString units = companydb::steps::journalUnits(QStringLiteral("v"));
    qint64 credit = 0;  // the rows' debits less credits: a credit balance of the ledger
    if (!range.combination.isEmpty()) {
        // The day totals do not split a ledger's rows by the other ledger: these are read, from
        // the ledger's credit-side index.
        sd::Params p{range.ledgerId, range.from};
        const QString only = combinationCondition(range, p);
        credit = db.scalar(QStringLiteral("SELECT CAST(COALESCE(SUM(%1), 0) AS BIGINT) FROM tblVoucher v "
                                          "JOIN tblLedger l ON v.DrLID = l.LID WHERE v.CrLID = ? AND v.Optional = 0 "
                                          "AND (v.TrDate < ? OR v.TrType = 'Opening')%2")
                                .arg(units, only),
                            p)
                     .toLongLong();
        return -credit;
    }
    credit = db.scalar(QStringLiteral("SELECT CAST(COALESCE(SUM(Contra), 0) AS BIGINT) FROM tblLedgerDayTotal "
                                      "WHERE LedgerID = ? AND TrDate < ?"),
                       {range.ledgerId, range.from})
                 .toLongLong();
    // Openings dated inside the period or later, found among the few "Opening" rows. The journal
    // comes first and by its kind: with statistics SQLite would rather walk every ledger and read
    // each one's later rows, the whole journal.
    credit += db.scalar(QStringLiteral("SELECT CAST(COALESCE(SUM(%1), 0) AS BIGINT) FROM tblVoucher v%2 "
                                       "CROSS JOIN tblLedger l WHERE v.DrLID = l.LID AND v.TrType = 'Opening' AND +v.CrLID = ? "
                                       "AND v.Optional = 0 AND (v.TrDate >= ? OR v.TrDate IS NULL)")
                            .arg(units, db.indexedBy(QStringLiteral("IX_tblVoucher_TrID"))),
                        {range.ledgerId, range.from})
                  .toLongLong();
    return -credit;
}

LedgerSums ReadLedgerLines(sd::Db& db, const LedgerRange& range, const std::function<void(const LedgerLine&)>& onLine,
                           const std::function<bool()>& sliceDone)
{
    LedgerSums sums;
    const qint64 opening = LedgerOpening(db, range);
    if (opening != 0) {
        LedgerLine o;
        o.opening = true;
        o.date = range.from;
        o.particulars = QStringLiteral("Opening Balance");
        o.debit = opening > 0 ? opening : 0;
        o.credit = opening < 0 ? -opening : 0;
        sums.debit += o.debit;
        sums.credit += o.credit;
        o.balance = sums.balance();
        sums.anyLine = true;
        onLine(o);
    }

    std::optional<LedgerLine> line;
    const auto finish = [&] {
        if (line) {
            onLine(*line);
            line.reset();
        }
    };
    QString lastType, lastRef;
    const auto take = [&](const LedgerPosting& r) {
        // Seen from the ledger's credit-side rows: the field Credit is its debit, Debit its credit.
        const qint64 toLedger = r.credit;
        const qint64 fromLedger = r.debit;
        sums.debit += toLedger;
        sums.credit += fromLedger;
        sums.anyLine = true;
        const QString& trType = r.trType;
        const QString& refNo = r.refNo;
        const bool sameVoucher = line && trType == lastType && refNo == lastRef;
        const QString& alias = r.alias;
        if (sameVoucher) {
            line->particulars += u',' + alias;
            line->debit += toLedger;
            line->credit += fromLedger;
            line->netted = false;
        } else {
            finish();
            line.emplace();
            line->particulars = (fromLedger <= 0 ? QStringLiteral("To ") : QStringLiteral("By ")) + alias;
            line->debit = toLedger;
            line->credit = fromLedger;
        }
        line->date = r.date;
        line->trType = trType;
        line->vchNo = r.vchNo;
        line->trId = r.trId;
        line->refNo = refNo;
        line->balance = sums.balance();
        // A voucher that both debits and credits the ledger shows what is left of the larger
        // credit; the debit comes off both totals, so the balance stays.
        if (line->debit > 0 && line->credit > 0 && line->debit < line->credit) {
            line->credit -= line->debit;
            sums.debit -= line->debit;
            sums.credit -= line->debit;
            line->debit = 0;
            line->netted = true;
        }
        // A posting without a narration does not blank the voucher's.
        const QString& narration = r.userNarration;
        if (!narration.trimmed().isEmpty() || line->narration.trimmed().isEmpty())
            line->narration = narration;
        lastType = trType;
        lastRef = refNo;
    };

    // The plain rows of each slice as the server finds them, put in the statement's order and
    // merged into postings here; the server's own compiling of the statement costs more than it
    // saves on a read this long.
    LedgerRowGroups groups(db, take);
    LedgerRows rows(db, groups);
    const sd::JitOff plainPlans(db);
    const QString select = QStringLiteral("SELECT %1 FROM tblVoucher v%2 JOIN tblLedger l ON v.DrLID = l.LID "
                                          "WHERE v.Optional = 0 AND v.CrLID = ?")
                               .arg(LedgerRowColumns(), db.indexedBy(QStringLiteral("IX_tblVoucher_Contra")));
    const auto read = [&](const QString& dates, sd::Params p) {
        const QString only = combinationCondition(range, p);
        sd::eachCells(db, select + dates + only, p, [&](const sd::RowCells& r) {
            rows.take(r);
            return true;
        });
        rows.finish();
    };
    if (range.ledgerId == 0) {
        // The openings' counter-ledger: every row, of any date and kind.
        read(QString(), {range.ledgerId});
    } else {
        // Only the days between the ledger's first and last posting of the period are read: a
        // period of centuries costs no more than the years that hold its postings.
        const auto held = db.first(QStringLiteral("SELECT MIN(TrDate) AS First, MAX(TrDate) AS Last FROM tblLedgerDayTotal "
                                                  "WHERE LedgerID = ? AND TrDate BETWEEN ? AND ?"),
                                   {range.ledgerId, range.from, range.to});
        const QDate first = held ? held->date(0) : QDate(), last = held ? held->date(1) : QDate();
        for (QDate start = first; start.isValid() && start <= last;) {
            const QDate monthEnd(start.year(), start.month(), start.daysInMonth());
            // The first posting date on its own: a busy ledger's first page need not wait for its
            // first week or month.
            const QDate end = std::min({monthEnd, last, start == first ? start : monthEnd});
            read(QStringLiteral(" AND v.TrDate BETWEEN ? AND ? AND v.TrType <> 'Opening'"), {range.ledgerId, start, end});
            if (sliceDone && !sliceDone())
                return sums;
            start = end.addDays(1);
        }
    }
    finish();
    return sums;
}

std::optional<qint64> UnclearedBalance(sd::Db& db, qint64 ledgerId)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT CAST(SUM(%1) AS BIGINT) FROM tblVoucher v WHERE v.DrLID = ? AND v.Optional <> 0")
                                     .arg(companydb::steps::journalUnits(QStringLiteral("v"))),
                                 {ledgerId});
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

}  // namespace reports::accounts
