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

        // The pad's customer search finds aliases and names by their start through an index:
        // SQLite's case-blind columns serve that already, PostgreSQL needs the lower-cased text.
        {"counter.002 customer aliases and names by their start",
         {},
         [](sd::Db& db) {
             if (!db.isPostgres())
                 return;
             db.execDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_tblLedger_AliasPrefix ON tblLedger "
                                       "(LOWER(CAST(LAliasName AS TEXT)) text_pattern_ops)"));
             db.execDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_tblLedger_NamePrefix ON tblLedger "
                                       "(LOWER(CAST(LName AS TEXT)) text_pattern_ops)"));
         }},
    };
}

}  // namespace companydb::steps
