/*
 * Generates the mirrored voucher rows inside the database with a recursive number series, so no
 * row is sent from the client.
 */
#include "support/JournalFill.h"

namespace sdtest {

void FillJournal(sd::Db& db, int first, int last, const QDate& from)
{
    // The offset wraps after 730 days: pair 731 falls one day after `from` and, being odd, uses
    // party 1000 + 131 = 1131.
    const QString day = db.isPostgres() ? QStringLiteral("CAST(? AS DATE) + CAST(x % 730 AS INTEGER)")
                                        : QStringLiteral("date(?, '+' || (x % 730) || ' days')");
    sd::Transaction tx(db);
    // Values bind in text order: the series' bounds, then `from` once for each SELECT, as %1 puts
    // a placeholder into both.
    db.exec(QStringLiteral("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, Narration, "
                           "AmountD, AmountC, Optional) WITH RECURSIVE n(x) AS (SELECT CAST(? AS INTEGER) "
                           "UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                           "SELECT x, 'Sales', %1, CASE WHEN x % 2 = 0 THEN 3 ELSE 1000 + x % 200 END, "
                           "1, CAST(x AS TEXT), CAST(x AS TEXT), 10.25, 0, 0 FROM n UNION ALL "
                           "SELECT x, 'Sales', %1, 1, CASE WHEN x % 2 = 0 THEN 3 ELSE 1000 + x % 200 "
                           "END, CAST(x AS TEXT), CAST(x AS TEXT), 0, 10.25, 0 FROM n")
                .arg(day),
            {first, last, from, from});
    tx.commit();
}

}  // namespace sdtest
