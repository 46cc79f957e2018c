// The cheque register: the notes with a cheque number whose cheque date lies in the period, with
// both ledgers, by cheque date. The filters are bound values; the number matches anywhere in it.
#include "reports/engine/CellText.h"
#include "reports/statements/PartyStatements.h"
#include "shell/pickers/PickerSql.h"

namespace reports::statements {

// Builds the register from one query: a caption per field, the filled-in filters joined to a fixed
// condition, then a grid row per note returned. Column 0, of zero width, carries a key made of the
// voucher's and the note's ids, and ChequeRegisterVoucherId takes the voucher's id back out of
// such a key. An empty filter adds no condition, but the two dates always apply.
ReportTable FillChequeRegister(sd::Db& db, const ChequeFilter& filter)
{
    ReportTable t;
    t.kind = QStringLiteral("Cheque Register");
    t.title = QStringLiteral("Cheque Register");
    const QStringList fields{QStringLiteral("Expr1"),    QStringLiteral("VchNo"),       QStringLiteral("VchType"),
                             QStringLiteral("CreditLedger"), QStringLiteral("DebitLedger"), QStringLiteral("Vchdate"),
                             QStringLiteral("ChequeDate"), QStringLiteral("amount"),     QStringLiteral("DrCr"),
                             QStringLiteral("ChequeNo"),  QStringLiteral("BankName"),    QStringLiteral("ChequeStatus"),
                             QStringLiteral("Notes")};
    t.setColumnCount(static_cast<int>(fields.size()));
    for (int c = 0; c < fields.size(); ++c) {
        t.setCaption(c, fields[c]);
        t.column(c).width = c == 0 ? 0 : 2000;
    }
    // The dates go in first because their marks stand before the optional conditions; a new filter
    // must add its text and its value at the same point.
    sd::Params p{filter.from, filter.to};
    QString where;
    if (!filter.chequeNo.trimmed().isEmpty())
        where += QStringLiteral(" AND ") + db.likeCondition(QStringLiteral("n.ChequeNo"), pickers::LikeAnywhere(filter.chequeNo), p);
    if (!filter.vchType.isEmpty()) {
        where += QStringLiteral(" AND n.VchType = ?");
        p << filter.vchType;
    }
    if (!filter.status.isEmpty()) {
        where += QStringLiteral(" AND n.ChequeStatus = ?");
        p << filter.status;
    }
    // Both joins are inner, so a note lacking either ledger drops out. With DISTINCT, PostgreSQL
    // sorts only by selected columns, which n.ID must therefore stay among.
    const QString sql =
        QStringLiteral("SELECT DISTINCT n.VchId, n.ID, n.VchNo, n.VchType, c.LName AS CreditLedger, d.LName AS DebitLedger, "
                       "n.Vchdate, n.ChequeDate, n.amount, n.DrCr, n.ChequeNo, n.BankName, n.ChequeStatus, n.Notes FROM tblNotes n "
                       "JOIN tblLedger d ON n.DrLid = d.LID JOIN tblLedger c ON n.CrLid = c.LID WHERE n.ChequeNo <> '' AND "
                       "n.ChequeDate BETWEEN ? AND ?") +
        where + QStringLiteral(" ORDER BY n.ChequeDate, n.VchType, n.amount, n.VchNo, n.ID");
    for (const sd::Row& r : db.rows(sql, p)) {
        const int row = t.addRow();
        t.setText(row, 0, QStringLiteral("%1Key%2Key").arg(r.id(QStringLiteral("VchId"))).arg(r.id(QStringLiteral("ID"))));
        // From column 1 on, the captions double as the query's column names, so the two must
        // change together.
        for (int c = 1; c < fields.size(); ++c)
            t.setText(row, c, CellText(r.value(fields[c])));
    }
    return t;
}

qint64 ChequeRegisterVoucherId(const QString& key)
{
    // "12Key7Key" gives 12; without "Key" the whole text is converted, and text that is no number
    // gives 0.
    const int end = key.indexOf(QLatin1String("Key"));
    return key.left(end < 0 ? key.size() : end).toLongLong();
}

}  // namespace reports::statements
