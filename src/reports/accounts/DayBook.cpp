// The day book: every posting of the period from the side of its credit-side ledger, date by
// date, with the cash balance brought forward, each date's totals and the running cash balance.
// Cash postings are listed once, on their cash side; the rest with both of their rows.
#include "books/Accounts.h"
#include "core/Figures.h"
#include "core/Settings.h"
#include "reports/accounts/DayBookSheet.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/LedgerLines.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/GridOps.h"

#include <cmath>

namespace reports::accounts {

namespace {

constexpr qint64 kCash = 3;
// A narration longer than this wraps in its cell.
constexpr qsizetype kLongNarration = 25;

struct Words {
    QString to, by;
};

Words toByWords(sd::Db& db)
{
    const auto v = fig::parse(mdlMain::AppSetting(db, QStringLiteral("BLNTOBYINDAYBOOK"), false, QStringLiteral("0")));
    if (v && *v == 1)
        return {QStringLiteral("To "), QStringLiteral("By ")};
    return {};
}

// The month's rows in the day book's order: within a date receipts, sales, openings and purchase
// returns before every other kind. The cash ledger's own rows are never listed.
QString monthQuery(sd::Db& db, bool detail, const QString& vchCondition)
{
    const QString from = QStringLiteral(" FROM tblVoucher v%1 JOIN tblLedger lD ON v.DrLID = lD.LID JOIN tblLedger lC ON "
                                        "v.CrLID = lC.LID WHERE v.Optional = 0 AND v.TrType <> 'Opening' AND v.DrLID <> 3 AND ")
                             .arg(db.indexedBy(QStringLiteral("IX_tblVoucher_Date")));
    const QString dates = QStringLiteral("v.TrDate BETWEEN ? AND ?");
    if (detail)
        return QStringLiteral("SELECT v.TrDate AS TrDate, v.TrType AS TrType, %1 AS AmountD, %2 AS AmountC, v.DrLID AS DrLID, "
                              "v.CrLID AS CrLID, v.Narration AS Narration, v.Particulars AS Particulars, "
                              "lC.LAliasName AS CAliasName, lD.LAliasName AS DAliasName, v.UserNarration AS UserNarration")
                   .arg(AmountUnits(QStringLiteral("v.AmountD")), AmountUnits(QStringLiteral("v.AmountC"))) +
               from + vchCondition + dates +
               QStringLiteral(" ORDER BY v.TrDate, CASE WHEN v.TrType = 'Receipt' OR v.TrType = 'Sales' OR v.TrType = 'Opening' "
                              "OR v.TrType = 'Purchase Return' THEN 0 ELSE 1 END, %1, v.SortOrder, v.MainID")
                   .arg(db.sortKey(QStringLiteral("v.TrType")));
    return QStringLiteral("SELECT v.TrDate AS TrDate, '' AS TrType, CAST(SUM(%1) AS BIGINT) AS AmountD, "
                          "CAST(SUM(%2) AS BIGINT) AS AmountC, v.DrLID AS DrLID, v.CrLID AS CrLID, '' AS Narration, "
                          "'' AS Particulars, lC.LAliasName AS CAliasName, lD.LAliasName AS DAliasName, "
                          "v.UserNarration AS UserNarration")
               .arg(AmountUnits(QStringLiteral("v.AmountD")), AmountUnits(QStringLiteral("v.AmountC"))) +
           from + vchCondition + dates +
           QStringLiteral(" GROUP BY v.DrLID, v.CrLID, lC.LAliasName, lD.LAliasName, v.UserNarration, v.TrDate "
                          "ORDER BY v.TrDate, %1, %2, %3")
               .arg(db.sortKey(QStringLiteral("lD.LAliasName")), db.sortKey(QStringLiteral("lC.LAliasName")),
                    db.sortKey(QStringLiteral("v.UserNarration")));
}

}  // namespace

ReportTable FillDayBook(sd::Db& db, const QDate& from, const QDate& to, const VoucherTypeFilter& vchTypes, bool detail,
                        const RowsArrived& onRows, DayBookForm form, std::optional<bool> summarise)
{
    const bool isNew = form == DayBookForm::New;
    ReportTable t;
    t.kind = QLatin1String(detail && !isNew ? kDayBookDetail : kDayBook);
    t.helpContext = 126;
    t.title = (isNew ? QStringLiteral("Day Book from :") : QStringLiteral("DayBook from :")) + DateText(from) +
              QStringLiteral("  To   ") + DateText(to) + u' ' + vchTypes.names.join(u',');
    SetupDayBookGrid(t, detail);
    const Words words = toByWords(db);

    DayBookSheet sheet(t, from, onRows);
    // The cash brought forward from the cash ledger's day totals, whatever the voucher types shown.
    sheet.opening(std::llround(mdlAccounts::LedgerBalance(db, kCash, from.addDays(-1)) * 10000));

    for (QDate start = from; start.isValid() && start <= to && sheet.wanted();) {
        // The first day on its own: the first page need not wait for the server to sort a month.
        const QDate end = start == from ? from : std::min(QDate(start.year(), start.month(), start.daysInMonth()), to);
        sd::Params p;
        const QString vchCondition = vchTypes.condition(QStringLiteral("v.TrType"), p);
        p << start << end;
        db.eachAsSent(monthQuery(db, detail, vchCondition), p, [&](const sd::Row& r) {
            // Seen from the credit-side ledger: its debit is the row's AmountC.
            const qint64 debit = r.value(QStringLiteral("AmountC")).toLongLong();
            const qint64 credit = r.value(QStringLiteral("AmountD")).toLongLong();
            const int line = sheet.startRow(r.date(QStringLiteral("TrDate")), debit, credit);
            QString name = r.text(QStringLiteral("DAliasName"));
            if (debit > 0)
                name = words.to + name;
            else if (credit > 0)
                name = words.by + name;
            t.setText(line, 1, name);
            t.setText(line, 2, r.text(QStringLiteral("TrType")));
            t.setText(line, 3, r.text(QStringLiteral("Narration")));
            const QString narration = r.text(QStringLiteral("UserNarration"));
            t.setText(line, 4, narration);
            if (narration.size() > kLongNarration) {
                t.wordWrap = true;
                // The second form narrows a long narration's characters as the text grows.
                if (isNew)
                    t.style(line, 4).fontWidth = 10.0 / double(narration.size());
            }
            t.setText(line, 5, r.text(QStringLiteral("Particulars")));
            t.setText(line, 6, UnitsText(debit));
            t.setText(line, 7, UnitsText(credit));
            if (r.value(QStringLiteral("CrLID")).toLongLong() == kCash)
                sheet.addCash(debit, credit);
            sheet.showBalance(line);
            sheet.endRow();
            return sheet.wanted();
        });
        start = end.addDays(1);
    }
    sheet.close();
    SummariseDuplicates(t, summarise, SheetForm{!isNew, !isNew});
    ExchangeAmountColumns(db, t, SheetForm{!isNew, !isNew});
    FillStyletoFlexGrid(t, GridStyle::Accounts);
    return t;
}

}  // namespace reports::accounts
