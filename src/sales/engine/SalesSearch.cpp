/*
 * Answers the sales window's bill lookups by handing each one to the shared voucher navigation
 * together with one fixed description of tblSales, then reshaping the bills found into list
 * entries. The functions keep no search state between calls: the voucher type and the starting
 * point come in with each one.
 */
#include "sales/engine/SalesSearch.h"

#include "voucher/BillNavigation.h"

namespace sales::search {

namespace {
// The search panel lists "number - party - amount", sort numbers first.
const voucher::navigation::NavigationConfig& salesList()
{
    static const voucher::navigation::NavigationConfig cfg{QStringLiteral("tblSales"), true, true, {}, false};
    return cfg;
}

QVector<ListEntry> entries(const QVector<voucher::navigation::BillEntry>& bills)
{
    QVector<ListEntry> out;
    out.reserve(bills.size());
    for (const auto& b : bills)
        out.push_back({b.id, b.text});
    return out;
}
}  // namespace

QVector<ListEntry> FillBillList(sd::Db& db, const QString& VchType, const QDate& From, const QString& Computer)
{
    return entries(voucher::navigation::BillList(db, salesList(), VchType, From, Computer));
}

QVector<ListEntry> SearchBills(sd::Db& db, const QString& VchType, const QString& Typed)
{
    return entries(voucher::navigation::SearchByNumber(db, salesList(), VchType, Typed));
}

qint64 NextInvoice(sd::Db& db, const QString& VchType, qint64 CurrentID, bool up)
{
    // The id one past the largest stands for the unsaved bill: with 57 as the top InvId the step
    // starts from 58, in an empty table from 1.
    if (CurrentID <= 0)
        CurrentID = db.scalar(QStringLiteral("SELECT COALESCE(MAX(InvId), 0) + 1 FROM tblSales")).toLongLong();
    return voucher::navigation::Step(db, salesList(), VchType, CurrentID, up).value_or(0);
}

}  // namespace sales::search
