// "Reindex Vch Nos": the vouchers of a kind numbered afresh in date order, each old number kept
// in ReindexedBillNos and the postings narrated with the new one.
#include "maintenance/engine/NumberTaxFixes.h"

#include "core/Helpers.h"

#include <QSet>
#include <QSqlQuery>
#include <cmath>

namespace maintenance {

namespace {

// Where a family of kinds keeps its vouchers.
struct VoucherTable {
    QString table, id, number, autoNum, date;
    QString renumbered;  // the vouchers renumbered (the others keep their numbers)
    bool prefixed;
};

std::optional<VoucherTable> tableOfKind(const QString& kind)
{
    static const QStringList sales = {"Sales", "Petty Sales", "Quotation"};
    static const QStringList notes = {"Receipt Cheque", "Receipt",     "Payment",             "Journal",         "Contra",
                                      "Debit Note",     "Credit Note", "Payment Salary",      "Petty Cash Payments",
                                      "Assets Purchase", "CashDeposit", "Payment Cheque"};
    static const QStringList journal = {"Delivery Note", "Receipt Note", "Sales Return", "Purchase Return"};
    if (sales.contains(kind))
        return VoucherTable{"tblSales", "InvId", "InvNo", "AutoNum", "InvDate", "COALESCE(Cancelled, 0) = 0", true};
    if (notes.contains(kind))
        return VoucherTable{"tblNotes", "VchId", "VchNo", "AutoNum", "Vchdate", "1 = 1", false};
    if (journal.contains(kind))
        return VoucherTable{"tblStockJournal", "VchID", "VchNo", "AutoNum", "VchDate", "1 = 1", false};
    return std::nullopt;
}

struct Renumbering {
    qint64 id;
    QString oldNo, newNo;
    qint64 newAuto;
    bool kept = false;  // its new number is another's that keeps it
};

// The vouchers of the kind in their order with their new numbers. A new number that a voucher
// keeping its own holds (a cancelled bill, or one left as it is for that reason) cannot be
// given: that voucher keeps its number too, until no new number meets a kept one.
std::vector<Renumbering> plan(sd::Db& db, const VoucherTable& t, const ReindexOptions& o, QSet<QString>& keptNumbers)
{
    std::vector<Renumbering> out;
    qint64 n = ReindexStart(o.start);
    const QString prefix = t.prefixed ? o.prefix.trimmed() : QString();
    db.eachValues(QStringLiteral("SELECT %1, MIN(%2), MIN(%3), MIN(%4) FROM %5 WHERE VchType = ? AND %6 GROUP BY %1 "
                                 "ORDER BY MIN(%4), MIN(%3), %1")
                      .arg(t.id, t.number, t.autoNum, t.date, t.table, t.renumbered),
                  {o.kind}, [&](const QSqlQuery& q) {
                      out.push_back({q.value(0).toLongLong(), q.value(1).toString(), prefix + QString::number(n), n});
                      ++n;
                      return true;
                  });
    db.eachValues(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE VchType = ? AND NOT (%3) AND %1 IS NOT NULL")
                      .arg(t.number, t.table, t.renumbered),
                  {o.kind}, [&](const QSqlQuery& q) {
                      keptNumbers.insert(q.value(0).toString().toLower());
                      return true;
                  });
    for (bool again = !keptNumbers.isEmpty(); again;) {
        again = false;
        for (Renumbering& v : out)
            if (!v.kept && keptNumbers.contains(v.newNo.toLower())) {
                v.kept = true;
                keptNumbers.insert(v.oldNo.toLower());
                again = true;
            }
    }
    return out;
}

}  // namespace

QStringList ReindexKinds()
{
    return {"Sales", "Petty Sales", "Quotation", "Receipt", "Payment", "Journal", "Contra", "Debit Note", "Credit Note",
            "Delivery Note", "Receipt Note", "Sales Return", "Purchase Return"};
}

QString ReindexWarning()
{
    return QStringLiteral("This option is to Reindex Voucher Numbers. You wont be able to reproduce old voucher numberes later "
                          ".please backup your database to before attempting. Please enter the password to proceed");
}

QString ReindexQuestion()
{
    return QStringLiteral("You opted to Reindex transactions of this Voucher . you may not be able to reproduce old voucher "
                          "numberes  later.Are you sure to proceed");
}

QString ReindexDoneText() { return QStringLiteral("Reindexed voucher numbers."); }

qint64 ReindexStart(const QString& typed)
{
    const std::optional<double> v = mdlMain::ParseNumber(typed);
    // Its whole part, within what a running number holds.
    if (!v || std::fabs(*v) >= 9.0e15)
        return 0;
    return static_cast<qint64>(std::trunc(*v));
}

RepairResult ReindexVoucherNumbers(sd::Db& db, const ReindexOptions& options, const RepostProgress& progress)
{
    const std::optional<VoucherTable> family = tableOfKind(options.kind);
    if (!family) {
        RepairResult r;
        r.changes << QStringLiteral("\"%1\" is no kind whose numbers are reindexed: nothing was renumbered").arg(options.kind);
        return r;
    }
    const VoucherTable& t = *family;
    auto goOn = [&](int done) { return !progress || progress(done, 4); };
    return RunRepair(db, QStringLiteral("Reindex Vch Nos ") + options.kind, true, [&](RepairResult& r) {
        for (const char* table : {"tblSales", "tblNotes", "tblPurchase", "tblStockJournal"})
            RepairAddColumn(db, r, QLatin1String(table), QStringLiteral("ReindexedBillNos"), QStringLiteral("{TEXT}"));
        QSet<QString> kept;
        const std::vector<Renumbering> vouchers = plan(db, t, options, kept);
        if (!goOn(1)) {
            r.cancelled = true;
            return;
        }
        db.execDdl(QStringLiteral("DROP TABLE IF EXISTS tmpReindexNumbers"));
        // Postings find their voucher by its id as text (Ref), through an index of its own.
        db.execDdl(QStringLiteral("CREATE TEMP TABLE tmpReindexNumbers (VchID {INT} NOT NULL PRIMARY KEY, Ref {TEXT} NOT NULL "
                                  "UNIQUE, NewNo {TEXT} NOT NULL, NewAuto {INT} NOT NULL)"));
        std::vector<const Renumbering*> moving;
        moving.reserve(vouchers.size());
        int keeping = 0;
        for (const Renumbering& v : vouchers) {
            if (!v.kept) {
                moving.push_back(&v);
                continue;
            }
            // A few are named; the rest counted, so that the message stays readable.
            if (++keeping <= 20)
                r.changes << QStringLiteral("%1 %2 keeps its number: %3 is another's").arg(options.kind, v.oldNo, v.newNo);
        }
        if (keeping > 20)
            r.changes << QStringLiteral("%1 more keep their numbers").arg(keeping - 20);
        db.insertRowsOf(QStringLiteral("tmpReindexNumbers"), {"VchID", "Ref", "NewNo", "NewAuto"}, int(moving.size()),
                        [&](int i, sd::Params& p) {
                            const Renumbering& v = *moving[size_t(i)];
                            p << v.id << QString::number(v.id) << v.newNo << v.newAuto;
                        });
        // The server plans the updates below by the numbers' true size.
        if (!db.isSQLite())
            db.exec(QStringLiteral("ANALYZE tmpReindexNumbers"));
        if (!goOn(2)) {
            r.cancelled = true;
            return;
        }
        const QString mine = QStringLiteral("VchType = ? AND %1 IN (SELECT VchID FROM tmpReindexNumbers)").arg(t.id);
        // Every number a provisional one of its own first, so that no new number meets an old one
        // that is still to change.
        RepairStep(db, r, QStringLiteral("%1: old numbers kept in ReindexedBillNos").arg(t.table),
                   QStringLiteral("UPDATE %1 SET ReindexedBillNos = COALESCE(ReindexedBillNos, '') || ',' || COALESCE(%2, ''), "
                                  "%2 = CAST(? AS TEXT) || CAST(%3 AS TEXT) WHERE %4")
                       .arg(t.table, t.number, t.id, mine),
                   {QStringLiteral("#reindex#"), options.kind});
        RepairStep(db, r, QStringLiteral("%1: %2 numbered afresh").arg(t.table, options.kind),
                   QStringLiteral("UPDATE %1 SET %2 = (SELECT n.NewNo FROM tmpReindexNumbers n WHERE n.VchID = %1.%3), %4 = "
                                  "(SELECT n.NewAuto FROM tmpReindexNumbers n WHERE n.VchID = %1.%3) WHERE %5")
                       .arg(t.table, t.number, t.id, t.autoNum, mine),
                   {options.kind});
        if (!goOn(3)) {
            r.cancelled = true;
            return;
        }
        RepairStep(db, r, QStringLiteral("postings' narration"),
                   QStringLiteral("UPDATE tblVoucher SET Narration = (SELECT n.NewNo FROM tmpReindexNumbers n WHERE n.Ref = "
                                  "tblVoucher.Particulars) WHERE TrType = ? AND Particulars IN (SELECT Ref FROM "
                                  "tmpReindexNumbers)"),
                   {options.kind});
        db.execDdl(QStringLiteral("DROP TABLE tmpReindexNumbers"));
        if (!moving.empty())
            r.changes << QStringLiteral("%1: %2 vouchers numbered %3 to %4")
                             .arg(options.kind)
                             .arg(moving.size())
                             .arg(moving.front()->newNo, moving.back()->newNo);
        if (!goOn(4))
            r.cancelled = true;
    });
}

}  // namespace maintenance
