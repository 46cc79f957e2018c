#include "sales/engine/SalesSearch.h"

#include "sales/engine/SalesCalc.h"
#include "shell/pickers/PickerSql.h"

namespace sales::search {

namespace {
const QString kList = QStringLiteral("SELECT InvId, InvNo, Party, BillAmt, SortNUmber FROM tblSales WHERE VchType = ? ");
const QString kOrder = QStringLiteral(" ORDER BY SortNUmber, InvNo DESC");

QVector<ListEntry> entries(const QVector<sd::Row>& rows)
{
    QVector<ListEntry> out;
    out.reserve(rows.size());
    for (const sd::Row& r : rows)
        out.push_back({r.id(QStringLiteral("InvId")), r.text(QStringLiteral("InvNo")) + QStringLiteral(" - ") +
                                                          r.text(QStringLiteral("Party")) + QStringLiteral(" - ") +
                                                          money::plain(r.num(QStringLiteral("BillAmt")))});
    return out;
}

}  // namespace

QVector<ListEntry> FillBillList(sd::Db& db, const QString& VchType, const QDate& From, const QString& Computer)
{
    sd::Params p{VchType, From};
    QString sql = kList + QStringLiteral("AND InvDate >= ?");
    if (!Computer.isEmpty()) {
        sql += QStringLiteral(" AND ComputerName = ?");
        p << Computer;
    }
    return entries(db.rows(sql + kOrder, p));
}

QVector<ListEntry> SearchBills(sd::Db& db, const QString& VchType, const QString& Typed)
{
    sd::Params p{VchType};
    const QString like = db.likeCondition(QStringLiteral("InvNo"), pickers::LikeAnywhere(Typed), p);
    return entries(db.rows(kList + QStringLiteral("AND ") + like + kOrder, p));
}

qint64 NextInvoice(sd::Db& db, const QString& VchType, qint64 CurrentID, bool up)
{
    if (CurrentID <= 0)
        CurrentID = db.scalar(QStringLiteral("SELECT COALESCE(MAX(InvId), 0) + 1 FROM tblSales")).toLongLong();
    const QString sql = up ? QStringLiteral("SELECT InvId FROM tblSales WHERE VchType = ? AND InvId > ? ORDER BY InvId LIMIT 1")
                           : QStringLiteral("SELECT InvId FROM tblSales WHERE VchType = ? AND InvId < ? ORDER BY InvId DESC LIMIT 1");
    return db.scalar(sql, {VchType, CurrentID}).toLongLong();
}

}  // namespace sales::search
