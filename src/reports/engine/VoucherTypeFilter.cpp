/*
 * Builds an SQL condition with one bound mark per voucher type name: two names give " VchType IN
 * (?,?) AND ".
 */
#include "reports/engine/VoucherTypeFilter.h"

namespace reports {

QString VoucherTypeFilter::condition(const QString& column, sd::Params& params) const
{
    if (all())
        return {};
    QStringList marks;
    for (const QString& n : names) {
        marks << QStringLiteral("?");
        params << n;
    }
    return QStringLiteral(" %1 IN (%2) AND ").arg(column, marks.join(u','));
}

}  // namespace reports
