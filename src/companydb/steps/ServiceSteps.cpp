// Tables of the service receipts and the job cards.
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
        // A job card's id is the engine's (on the server its identity, so that savers never wait
        // for one another for it); the number read from the end of its index; the search lists
        // cards by day.
        {"service.002 job cards numbered by the engine",
         {"CREATE INDEX IX_tblServiceOutSourcing_AutoNum ON tblServiceOutSourcing (AutoNum)",
          "CREATE INDEX IX_tblServiceOutSourcing_VchDate ON tblServiceOutSourcing (VchDate, VchID)"},
         [](sd::Db& db) { engineNumbersColumn(db, QStringLiteral("tblServiceOutSourcing"), QStringLiteral("VchID")); }},
        // The service reports read a period's receipt lines by day, receipt and line.
        {"service.003 service report lines by day",
         {"CREATE INDEX IX_tblService_Day ON tblService (Vchdate, VchId, SLNo)"}},
    };
}

}  // namespace companydb::steps
