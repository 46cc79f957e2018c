/*
 * Builds and runs the queries that list, search and step through saved vouchers. Table and column
 * names from a NavigationConfig go into the SQL text, while the caller's values are bound to its
 * question marks in order, so each function adds parameters in the order its conditions appear.
 * BillList and SearchByNumber build a condition and hand it to listRows; Step and FindByNumber
 * read a single id, and StepFromNew goes through Step. Nothing is kept between calls except the
 * fixed configurations of navigationFor.
 */
#include "voucher/BillNavigation.h"

#include "core/Figures.h"
#include "core/Helpers.h"
#include "reports/engine/PendingCopies.h"
#include "shell/pickers/PickerSql.h"

#include <limits>

namespace voucher::navigation {

namespace {
QString amountColumn(const NavigationConfig& cfg)
{
    // A table without a configured column falls back by name, so tblOrder gets BillAmt as tblSales
    // does. listRows asks for it only when the list text holds an amount, so physical stock can
    // leave it empty.
    if (!cfg.amountColumn.isEmpty())
        return cfg.amountColumn;
    return cfg.table.compare(QStringLiteral("tblPurchase"), Qt::CaseInsensitive) == 0 ? QStringLiteral("BillAmount")
                                                                                      : QStringLiteral("BillAmt");
}

// The condition that keeps a read to the type, with its parameter; none for a table of one kind.
QString listedType(const NavigationConfig& cfg, const QString& vchType, sd::Params& p)
{
    // The text ends in AND, so the caller must put a further condition behind it, and its question
    // mark comes first, so this runs before other parameters are added.
    if (cfg.typeColumn.isEmpty())
        return QString();
    p << vchType;
    return cfg.typeColumn + QStringLiteral(" = ? AND ");
}

// The number as the list shows it: a sale or purchase copied in from the paired company and not
// yet posted is listed as pending.
QString numberShown(const NavigationConfig& cfg)
{
    if (cfg.table.compare(QStringLiteral("tblSales"), Qt::CaseInsensitive) == 0)
        return reports::kPendingSales.number(QString(), cfg.numberColumn);
    if (cfg.table.compare(QStringLiteral("tblPurchase"), Qt::CaseInsensitive) == 0)
        return reports::kPendingPurchases.number(QString(), cfg.numberColumn);
    // Getting the bare column back is how listRows knows that the number shown is the stored one.
    return cfg.numberColumn;
}

QVector<BillEntry> listRows(sd::Db& db, const NavigationConfig& cfg, const QString& where, const sd::Params& p)
{
    const QString shown = numberShown(cfg);
    // The aliases let the rows be read alike for every table. For service receipts this begins
    // SELECT DISTINCT VchId AS InvId, VchNo AS InvNo, which folds the lines of one voucher into
    // one entry as long as they carry the same number.
    QString sql = QStringLiteral("SELECT %3%1 AS InvId, %2 AS InvNo")
                      .arg(cfg.idColumn, shown, cfg.rowPerLine ? QStringLiteral("DISTINCT ") : QString());
    if (cfg.numberPartyAmount)
        sql += QStringLiteral(", Party");
    if (cfg.numberPartyAmount || cfg.numberAmount)
        sql += QStringLiteral(", ") + amountColumn(cfg) + QStringLiteral(" AS Amount");
    sql += QStringLiteral(" FROM ") + cfg.table + QStringLiteral(" WHERE ") + where + QStringLiteral(" ORDER BY ");
    if (cfg.newestIdFirst) {
        sql += cfg.idColumn + QStringLiteral(" DESC");
    } else {
        // In the ordering below, a bare InvNo could mean the alias, which is the shown text, so
        // the table name is put before it when the two differ. The id settles the order of equal
        // numbers.
        if (cfg.sortNumberFirst)
            sql += QStringLiteral("SortNumber, ");
        // Ordered by the stored number, not the number shown.
        sql += (shown == cfg.numberColumn ? cfg.numberColumn : cfg.table + u'.' + cfg.numberColumn) + QStringLiteral(" DESC, ") +
               cfg.idColumn + QStringLiteral(" DESC");
    }
    QVector<BillEntry> out;
    for (const sd::Row& r : db.rows(sql, p)) {
        QString text = r.text(QStringLiteral("InvNo"));
        if (cfg.numberPartyAmount)
            text += QStringLiteral(" - ") + r.text(QStringLiteral("Party")) + QStringLiteral(" - ") +
                    mdlMain::NumberText(r.num(QStringLiteral("Amount")));
        else if (cfg.numberAmount)
            text += QStringLiteral(" - ") + fig::amount(r.num(QStringLiteral("Amount")));
        out.push_back({r.id(QStringLiteral("InvId")), text});
    }
    return out;
}
}  // namespace

const NavigationConfig& navigationFor(NavWindow w)
{
    // The values are matched to the fields of NavigationConfig by position, so a field added in
    // the middle there shifts every list here.
    static const NavigationConfig counterCfg{QStringLiteral("tblSales"), false, false,
                                             {QStringLiteral("<New>"), QStringLiteral("<PrevBill>"), QStringLiteral("<NextBill>")},
                                             false};
    static const NavigationConfig purchaseCfg{QStringLiteral("tblPurchase"), true, true, {QStringLiteral("<New>")}, true};
    static const NavigationConfig orderCfg{QStringLiteral("tblOrder"), false, false, {QStringLiteral("<New>")}, false};
    static const NavigationConfig stockJournalCfg{QStringLiteral("tblStockJournal"), false, false, {QStringLiteral("<New>")},
                                                  false, QStringLiteral("VchID"), QStringLiteral("VchNo"),
                                                  QStringLiteral("VchDate"), QStringLiteral("NetAmount"), true, true};
    // Physical stock counts: their numbers alone, newest first.
    static const NavigationConfig physicalStockCfg{QStringLiteral("tblStockJournal"), false, false, {QStringLiteral("<New>")},
                                                   false, QStringLiteral("VchID"), QStringLiteral("VchNo"),
                                                   QStringLiteral("VchDate"), QString(), false, true};
    // Service receipts: one series for the table, a row per line, listed by number (the id) newest first.
    static const NavigationConfig serviceCfg = [] {
        NavigationConfig c{QStringLiteral("tblService"), false, false, {QStringLiteral("<New>")}, false, QStringLiteral("VchId"),
                           QStringLiteral("VchNo"), QStringLiteral("Vchdate"), QString(), false, true};
        // With no type column listedType adds neither condition nor parameter, and with no
        // computer column BillList ignores the computer it is given.
        c.typeColumn.clear();
        c.computerColumn.clear();
        c.rowPerLine = true;
        return c;
    }();
    switch (w) {
    case NavWindow::Counter: return counterCfg;
    case NavWindow::ServiceReceipt: return serviceCfg;
    case NavWindow::Purchase: return purchaseCfg;
    case NavWindow::StockJournal: return stockJournalCfg;
    case NavWindow::PhysicalStock: return physicalStockCfg;
    // Order has no case of its own and lands here, as would a new window added without one.
    default: return orderCfg;
    }
}

QVector<BillEntry> BillList(sd::Db& db, const NavigationConfig& cfg, const QString& vchType, const QDate& fromDate,
                            const QString& computer)
{
    sd::Params p;
    // For a sale with a computer given this grows to VchType = ? AND InvDate >= ? AND ComputerName
    // = ?, with the type, the date and the computer bound in that order.
    QString where = listedType(cfg, vchType, p) + cfg.dateColumn + QStringLiteral(" >= ?");
    p << fromDate;
    if (!computer.isEmpty() && !cfg.computerColumn.isEmpty()) {
        where += QStringLiteral(" AND ") + cfg.computerColumn + QStringLiteral(" = ?");
        p << computer;
    }
    QVector<BillEntry> out;
    for (const QString& f : cfg.fixedEntries)
        out.push_back({0, f});
    out += listRows(db, cfg, where, p);
    return out;
}

QVector<BillEntry> SearchByNumber(sd::Db& db, const NavigationConfig& cfg, const QString& vchType, const QString& typed)
{
    sd::Params p;
    const QString type = listedType(cfg, vchType, p);
    // Kept apart from the type's condition because both calls are handed p, and C++ does not fix
    // which side of a + runs first.
    const QString like = db.likeCondition(cfg.numberColumn, pickers::LikeAnywhere(typed), p);
    return listRows(db, cfg, type + like, p);
}

std::optional<qint64> Step(sd::Db& db, const NavigationConfig& cfg, const QString& vchType, qint64 currentId, bool up)
{
    // Up is the next higher id in every window, down the next lower one.
    sd::Params p;
    const QString type = listedType(cfg, vchType, p);
    p << currentId;
    // With ids 38, 41 and 45 and 41 current, up gives 45 and down gives 38. The strict comparison
    // passes over gaps and over the other rows of a voucher kept one row per line.
    const QString sql = up ? QStringLiteral("SELECT %2 FROM %1 WHERE %3%2 > ? ORDER BY %2 ASC LIMIT 1")
                           : QStringLiteral("SELECT %2 FROM %1 WHERE %3%2 < ? ORDER BY %2 DESC LIMIT 1");
    const QVariant id = db.scalar(sql.arg(cfg.table, cfg.idColumn, type), p);
    // Without this test a missing voucher would come back as id 0, which stands for a fixed entry
    // in the lists.
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

std::optional<qint64> FindByNumber(sd::Db& db, const NavigationConfig& cfg, const QString& vchType, const QString& number)
{
    sd::Params p;
    const QString type = listedType(cfg, vchType, p);
    p << number.trimmed();
    const QVariant id = db.scalar(QStringLiteral("SELECT %2 FROM %1 WHERE %3%4 = ? ORDER BY %2 DESC LIMIT 1")
                                      .arg(cfg.table, cfg.idColumn, type, cfg.numberColumn),
                                  p);
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

std::optional<qint64> StepFromNew(sd::Db& db, const NavigationConfig& cfg, const QString& vchType)
{
    // Every smaller id lies below the largest qint64, so stepping down from it gives the highest
    // id of the type, or none when the type has no voucher.
    return Step(db, cfg, vchType, std::numeric_limits<qint64>::max(), false);
}

}  // namespace voucher::navigation
