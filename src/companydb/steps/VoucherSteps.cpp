// What every voucher kind's save shares: running numbers drawn per voucher type, ids from the engine.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

SchemaSteps voucher()
{
    return {
        // A running number counts per voucher type, and so does its lock: counters billing on
        // other types never wait for it. The function takes the lock of the key it is given and
        // then reads the type's highest number in a query of its own, so it sees what the
        // lock's last holder committed; each table's read is its own (planned once), from the
        // index that keys the type's numbers. Accounts vouchers draw their ids from the engine,
        // as the other kinds do, so that no save waits for a lock to learn its id.
        {"voucher.001 running numbers per voucher type",
         {},
         [](sd::Db& db) {
             engineNumbersColumn(db, QStringLiteral("tblNotes"), QStringLiteral("VchId"));
             if (!db.isPostgres())
                 return;
             QString reads;
             const char* const tables[][2] = {
                 {"tblSales", "AutoNum"}, {"tblPurchase", "AutoNumber"}, {"tblOrder", "AutoNum"}, {"tblNotes", "AutoNum"}};
             for (const auto& t : tables)
                 reads += QStringLiteral("%1 tableName = '%2' THEN SELECT %3 INTO highest FROM %4 WHERE VchType = numberType "
                                         "AND %3 IS NOT NULL ORDER BY %3 DESC LIMIT 1; ")
                              .arg(reads.isEmpty() ? QStringLiteral("IF") : QStringLiteral("ELSIF"),
                                   QString::fromLatin1(t[0]).toLower(), QLatin1String(t[1]), QLatin1String(t[0]));
             db.execDdl(QStringLiteral("CREATE OR REPLACE FUNCTION %1(lockKey TEXT, tableName TEXT, numberType {TEXT}) "
                                       "RETURNS BIGINT LANGUAGE plpgsql VOLATILE AS $$ DECLARE highest BIGINT; BEGIN "
                                       "PERFORM pg_advisory_xact_lock(hashtext(lockKey)); %2"
                                       "ELSE RAISE EXCEPTION 'No running number is kept in %', tableName; END IF; "
                                       "RETURN COALESCE(highest, 0) + 1; END $$")
                            .arg(QLatin1String(kNextRunningNumberFunction), reads));
         }},
        // An accounts voucher's lines find their ledgers by the text the lists show (see
        // books::kListedLedgerText) through an index of that text, not by reading every ledger:
        // a shop's ledgers are its customers and suppliers too, thousands of them.
        {"voucher.002 ledgers found by the text the lists show",
         {"CREATE INDEX IX_tblLedger_ListedText ON tblLedger ((UPPER(TRIM(LAliasName || '  ' || COALESCE(DummyLName, '')))))"}},
    };
}

}  // namespace companydb::steps
