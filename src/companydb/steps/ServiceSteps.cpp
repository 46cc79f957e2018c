// Tables of the service receipts.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

SchemaSteps service()
{
    return {
        // A receipt is its rows under one id, one row per line: the key keeps two savers from ever
        // writing into one receipt, and its end gives the highest id, which numbers the next one.
        // Rows of one receipt that share a line number (older books, whose savers could merge
        // two receipts) first take numbers after the receipt's last line.
        {"service.001 one row per line of a service receipt",
         {},
         [](sd::Db& db) {
             const auto shared = db.rows(QStringLiteral("SELECT VchId, SLNo FROM tblService WHERE VchId IS NOT NULL AND "
                                                        "SLNo IS NOT NULL GROUP BY VchId, SLNo HAVING COUNT(*) > 1"));
             for (const sd::Row& s : shared) {
                 const qint64 id = s.id(QStringLiteral("VchId"));
                 qint64 next =
                     db.scalar(QStringLiteral("SELECT MAX(SLNo) FROM tblService WHERE VchId = ?"), {id}).toLongLong() + 1;
                 const auto rows = db.rows(QStringLiteral("SELECT MyGuid FROM tblService WHERE VchId = ? AND SLNo = ? "
                                                          "ORDER BY MyGuid"),
                                           {id, s.id(QStringLiteral("SLNo"))});
                 for (qsizetype i = 1; i < rows.size(); ++i)
                     db.exec(QStringLiteral("UPDATE tblService SET SLNo = ? WHERE MyGuid = ?"),
                             {next++, rows[i].text(QStringLiteral("MyGuid"))});
             }
             db.execDdl(QStringLiteral("CREATE UNIQUE INDEX IX_tblService_VchId_SLNo ON tblService (VchId, SLNo)"));
         }},
    };
}

}  // namespace companydb::steps
