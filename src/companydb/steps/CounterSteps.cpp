// Tables of the counter's cash desk.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

SchemaSteps counter()
{
    return {
        // A cash-desk record's id comes from the engine, so that no counter holds a lock on the
        // table to its commit; its unique key makes a clash fail the save instead of keeping two
        // records (and their denomination lines) under one id.
        {"counter.001 cash-desk record ids",
         {},
         [](sd::Db& db) {
             if (db.isPostgres())
                 db.execDdl(QStringLiteral("ALTER TABLE tblCashDesk ALTER COLUMN ID SET NOT NULL"));
             engineNumbersColumn(db, QStringLiteral("tblCashDesk"), QStringLiteral("ID"));
             db.execDdl(QStringLiteral("CREATE UNIQUE INDEX UX_tblCashDesk_ID ON tblCashDesk (ID)"));
         }},
    };
}

}  // namespace companydb::steps
