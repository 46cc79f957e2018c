// The ledger statement followed by the ledger's open cheques dated up to the period's end, their
// totals and the closing balance joined with them.
#include "core/Figures.h"
#include "reports/accounts/LedgerDraw.h"
#include "reports/accounts/LedgerLines.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/GridOps.h"

namespace reports::accounts {

namespace {

constexpr qint64 kChequeLineColor = 11386106, kCombinedColor = 65280;

void chequeRule(ReportTable& t, int row) { DrawLineOnGrid(t, row, 0, GridStyle::Accounts); }

}  // namespace

// Draws the ledger through DrawLedger first, then appends below it the cheque heading, one row per
// open cheque, the totals and, where the cheque register has figures, a combined balance. Every
// part is added at the end of the same table, so the order of the steps is the order on the page.
ReportTable FillLedgerOrvel(sd::Db& db, qint64 ledgerId, const QDate& from, const QDate& to)
{
    ReportTable t;
    const DrawnLedger ledger = DrawLedger(db, t, ledgerId, from, to, false, {}, {}, true);
    // A ledger without figures ends here: no cheque is read for it, even if it has open ones.
    if (!ledger.drawn)
        return t;
    chequeRule(t, t.addRow());
    chequeRule(t, t.addRow());
    t.addRow();
    chequeRule(t, t.addRow());
    const int heading = t.addRow();
    const QStringList captions = {QStringLiteral("VchDate"), QStringLiteral("Particulars"), QStringLiteral("VchType"),
                                  QStringLiteral("VchNo"),   QString(),                    QString(),
                                  QStringLiteral("Debit"),   QStringLiteral("Credit"),     QStringLiteral("Cheque Date   |  Cheque Number ")};
    for (int c = 0; c < captions.size(); ++c)
        t.setText(heading, c, captions[c]);
    Stylegrid(t, 0, heading, 8, QString::number(kWhiteColor), true, false);
    // This empty row takes the first cheque. Each pass of the loop fills the last row and adds the
    // next empty one, so a row is left over at the end, and with no cheques it is this one.
    t.addRow();

    qint64 debit = 0, credit = 0;
    // Amounts are summed as whole numbers of 1/10000, so adding many cheques gathers no rounding
    // error: 12.5 becomes 125000. A null amount counts as 0.
    const QString units = QStringLiteral("CAST(ROUND(COALESCE(n.amount, 0) * 10000) AS BIGINT)");
    // The ledger may stand on either side of the note, but the note's own drcr decides the column.
    // A cheque without a date fails the date condition and is not listed.
    for (const sd::Row& r : db.rows(
             QStringLiteral("SELECT t.VchType AS VchType, n.Vchdate AS Vchdate, n.VchId AS VchID, n.VchNo AS VchNo, "
                            "d.LAliasName AS DebitLedger, c.LAliasName AS CreditLEdger, "
                            "CASE WHEN n.drcr = 'Dr' THEN %1 ELSE 0 END AS Debit, CASE WHEN n.drcr = 'Cr' THEN %1 ELSE 0 END AS Credit, "
                            "n.ChequeNo AS ChequeNo, n.ChequeDate AS ChequeDate, n.ChequeStatus AS ChequeStatus FROM tblNotes n "
                            "JOIN tblLedger d ON d.LID = n.DrLid JOIN tblLedger c ON c.LID = n.CrLid "
                            "JOIN tblVchType t ON t.VchTypeID = n.vchtypeid "
                            "WHERE n.ChequeDate <= ? AND (n.DrLid = ? OR n.CrLid = ?) AND n.ChequeNo <> '' "
                            "AND (n.ChequeStatus IS NULL OR UPPER(n.ChequeStatus) NOT IN ('PAID', 'COLLECTED')) ORDER BY n.ChequeDate, n.ID")
                 .arg(units),
             {to, ledgerId, ledgerId})) {
        const int row = t.rowCount() - 1;
        const qint64 dr = r.value(QStringLiteral("Debit")).toLongLong(), cr = r.value(QStringLiteral("Credit")).toLongLong();
        t.setText(row, 0, DateText(r.date(QStringLiteral("Vchdate"))));
        t.setText(row, 1, QStringLiteral(" (Dr) ") + r.text(QStringLiteral("DebitLedger")) + QStringLiteral("- (Cr) ") +
                              r.text(QStringLiteral("CreditLEdger")));
        t.setText(row, 2, r.text(QStringLiteral("VchType")));
        t.setText(row, 3, r.text(QStringLiteral("VchNo")));
        // The voucher id goes into columns 4 and 5 alike, whose captions are empty.
        t.setText(row, 4, r.text(QStringLiteral("VchID")));
        t.setText(row, 5, r.text(QStringLiteral("VchID")));
        t.setText(row, 6, fig::amount(UnitsAmount(dr)));
        t.setText(row, 7, fig::amount(UnitsAmount(cr)));
        t.setText(row, 8, DateText(r.date(QStringLiteral("ChequeDate"))) + QStringLiteral("  |  ") + r.text(QStringLiteral("ChequeNo")));
        Stylegrid(t, 0, row, 8, QString::number(kChequeLineColor), false, false);
        debit += dr;
        credit += cr;
        t.addRow();
    }
    // The rule goes into the empty row the loop left over.
    chequeRule(t, t.rowCount() - 1);
    t.addRow();
    const int totals = t.addRow();
    t.setText(totals, 6, fig::text(UnitsAmount(debit), 2));
    t.setText(totals, 7, fig::text(UnitsAmount(credit), 2));
    t.setText(totals, 8, fig::text(UnitsAmount(credit - debit), 2));
    t.addRow();
    t.addRow();

    // Only whether this sum is null matters: its value is not shown. SUM over no rows gives null,
    // and then the statement ends without the combined balance, while a sum of 0 still draws it.
    const QVariant open = db.scalar(QStringLiteral("SELECT SUM(Debit - Credit) FROM vwChequeRegister WHERE DrLid = ? AND ChequeDate <= ?"),
                                    {ledgerId, to});
    if (open.isNull()) {
        t.addRow();
        t.addRow();
        return t;
    }
    const int combined = t.rowCount() - 1;
    // The closing balance joins the cheques on its own side.
    const qint64 debitSide = debit + std::max<qint64>(ledger.closing, 0);
    const qint64 creditSide = credit + std::max<qint64>(-ledger.closing, 0);
    // Closing is debits less credits, so a debit closing of 500000 units with cheques of 200000
    // debit and 1000000 credit gives 700000 against 1000000, and f = 300000 is marked Cr. An f of
    // 0 is marked Dr.
    const qint64 f = creditSide - debitSide;
    t.setText(combined, 1, QStringLiteral("Total Uncleared Balance (Cheque date Wise)"));
    t.setText(combined, 8, f > 0 ? fig::text(UnitsAmount(f), 2) + QStringLiteral("Cr") : fig::text(UnitsAmount(-f), 2) + QStringLiteral("Dr"));
    Stylegrid(t, 0, combined, 8, QString::number(kCombinedColor), true, false);
    t.addRow();
    t.addRow();
    return t;
}

}  // namespace reports::accounts
