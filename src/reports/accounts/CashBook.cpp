// The cash book: the day book summed per date and ledger, the net cash received from (Debit) or
// paid to (Credit) each ledger, with the day's totals and the running cash balance. Its rows are
// computed for each run from the journal; nothing is kept in the company database.
#include "core/Figures.h"
#include "core/Settings.h"
#include "reports/accounts/DayBookSheet.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/LedgerLines.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/GridOps.h"

namespace reports::accounts {

namespace {

// The cash ledger's rows (every kind but fees receipts and automatic postings, openings and
// uncleared rows included) seen from the ledger on the other side.
const QString kCashRows = QStringLiteral("FROM tblVoucher v JOIN tblLedger l ON v.DrLID = l.LID WHERE v.CrLID = 3 "
                                         "AND v.TrType NOT IN ('FeesReceipt', 'AutoPosting') ");

QString cashUnits() { return QStringLiteral("CAST(SUM(%1 - %2) AS BIGINT)").arg(AmountUnits(QStringLiteral("v.AmountC")), AmountUnits(QStringLiteral("v.AmountD"))); }

}  // namespace

ReportTable FillSummarisedDayBook(sd::Db& db, const QDate& from, const QDate& to, const RowsArrived& onRows)
{
    ReportTable t;
    t.kind = QLatin1String(kCashBook);
    t.title = QStringLiteral("CashBook from :") + DateText(from) + QStringLiteral("  To   ") + DateText(to);
    SetupDayBookGrid(t, true);
    MangeColumnWidth(t, true, {0.1, 0.3, 0.1, 0, 0.1, 0, 0.1, 0.1, 0.1, 0});
    const auto toBy = fig::parse(mdlMain::AppSetting(db, QStringLiteral("BLNTOBYINDAYBOOK"), false, QStringLiteral("0")));
    const bool words = toBy && *toBy == 1;

    DayBookSheet sheet(t, from, onRows);
    sheet.opening(db.scalar(QStringLiteral("SELECT COALESCE(%1, 0) ").arg(cashUnits()) + kCashRows + QStringLiteral("AND v.TrDate < ?"),
                            {from})
                      .toLongLong());
    db.eachAsSent(QStringLiteral("SELECT v.TrDate AS VchDate, l.LName AS Particulars, %1 AS Amount ").arg(cashUnits()) + kCashRows +
                      QStringLiteral("AND v.TrDate BETWEEN ? AND ? GROUP BY v.TrDate, l.LName ORDER BY v.TrDate, l.LName"),
                  {from, to}, [&](const sd::Row& r) {
                      const qint64 amount = r.value(QStringLiteral("Amount")).toLongLong();
                      const qint64 debit = amount > 0 ? amount : 0, credit = amount <= 0 ? -amount : 0;
                      const int line = sheet.startRow(r.date(QStringLiteral("VchDate")), debit, credit);
                      QString name = r.text(QStringLiteral("Particulars"));
                      if (words && debit > 0)
                          name = QStringLiteral("To ") + name;
                      else if (words && credit > 0)
                          name = QStringLiteral("By ") + name;
                      t.setText(line, 1, name);
                      t.setText(line, amount > 0 ? 6 : 7, UnitsText(amount > 0 ? debit : credit));
                      sheet.addCash(debit, credit);
                      sheet.showBalance(line);
                      sheet.endRow();
                      return sheet.wanted();
                  });
    sheet.close();
    FillStyletoFlexGrid(t, GridStyle::Accounts);
    return t;
}

}  // namespace reports::accounts
