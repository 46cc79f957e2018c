/*
 * Small reads with which a return is filled. A bill series goes through three steps: the voucher
 * kind's name is looked up by id, that name and the period make the statement, and the two bill
 * numbers found are set into a line of text. The schedules' tax is instead read back from the
 * texts of a finished table, so it agrees with the figures shown there.
 */
#include "vat/engine/ReturnBooks.h"

#include "books/VchTypeClass.h"
#include "platform/Messages.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/PendingCopies.h"

namespace vat {

QString KindName(sd::Db& db, int id, const char* fallback)
{
    const QString name = db.scalar(QStringLiteral("SELECT VchType FROM tblVchType WHERE VchTypeID = ?"), {id}).toString();
    return name.isEmpty() ? QString::fromLatin1(fallback) : name;
}

Statement BillSeriesStatement(const QString& type, const Period& period)
{
    // The last day counts whatever time a bill carries; a copy not yet posted is no bill of the
    // return's books.
    return {QStringLiteral("SELECT MIN(InvNo) AS FirstNo, MAX(InvNo) AS LastNo FROM tblSales WHERE VchType = ? AND "
                           "Cancelled = 0 AND InvDate >= ? AND InvDate < ? AND ") +
                reports::kPendingSales.posted(),
            {type, period.from, period.dayAfter()}};
}

QString BillSeries(sd::Db& db, const QString& type, const Period& period, const QString& words)
{
    // Throws before any query runs when the period's dates are refused by dayAfter.
    const Statement st = BillSeriesStatement(type, period);
    const auto r = db.first(st.first, st.second);
    return words + (r ? r->text(QStringLiteral("FirstNo")) : QString()) + QStringLiteral(" To ") +
           (r ? r->text(QStringLiteral("LastNo")) : QString());
}

QString PettySalesSeries(sd::Db& db, const Period& period)
{
    return BillSeries(db, KindName(db, VchKind::PettySales, "Petty Sales"), period,
                      QStringLiteral("Sales BIll 2 Series From  "));
}

double SubTotalTax(const reports::ReportTable& schedule)
{
    double tax = 0;
    // Row 0 is the heading, so the sum starts at row 1. A table of eight columns or fewer has no
    // column 8 and gives 0.
    for (int r = 1; r < schedule.rowCount(); ++r)
        if (schedule.columnCount() > 8 && schedule.text(r, 0) == QLatin1String("Sub total"))
            tax += reports::LeadingNumber(schedule.text(r, 8));
    return tax;
}

void TellStep(const std::exception& e)
{
    // A database error is told by its own message(), any other exception by its what() text.
    const auto* db = dynamic_cast<const sd::DbError*>(&e);
    sd::MsgBox(db ? db->message() : QString::fromLocal8Bit(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Information,
               sd::applicationTitle());
}

}  // namespace vat
