/*
 * Takes the highest TrDate of a company's vouchers and stores it in that company's catalogue row,
 * either for given connections or for the open company.
 */
#include "companydb/LastEntry.h"

#include "companydb/Companies.h"
#include "core/db/Connections.h"

namespace companydb {

void RecordLastEntryDate(sd::Db& company, sd::Db& catalogue, const QString& code)
{
    QDateTime last;
    if (company.tableExists(QStringLiteral("tblVoucher"))) {
        const QVariant v = company.scalar(QStringLiteral("SELECT MAX(TrDate) FROM tblVoucher"));
        if (v.isValid() && !v.isNull()) {
            const QDate d = v.toDate();
            // Whatever converts to a date is kept at midnight, so a voucher's time of day does not
            // reach the catalogue.
            last = d.isValid() ? QDateTime(d, QTime(0, 0)) : v.toDateTime();
        }
    }
    SetLastEntryDate(catalogue, code, last);
}

void RecordOpenCompanysLastEntry()
{
    try {
        if (sd::hasCompanyConnection() && sd::hasStartupConnection() && !gstrDatabaseName.isEmpty())
            RecordLastEntryDate(sd::gcnCompany(), sd::gcnStartup(), gstrDatabaseName);
    } catch (const sd::DbError&) {
    }
}

}  // namespace companydb
