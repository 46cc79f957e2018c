// The day book: every posting of the period from the side of its credit-side ledger, date by
// date, with the cash balance brought forward, each date's totals and the running cash balance.
// Cash postings are listed once, on their cash side; the rest with both of their rows.
#include "books/Accounts.h"
#include "core/Figures.h"
#include "core/Settings.h"
#include "reports/accounts/DayBookRows.h"
#include "reports/accounts/DayBookSheet.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/LedgerLines.h"
#include "reports/accounts/Statement.h"
#include "reports/accounts/UnitsCells.h"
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

    DayBookRows days(db, detail, vchTypes);
    std::vector<DayBookRow> rows;
    for (QDate day = days.next(from, to, rows); day.isValid() && sheet.wanted(); day = days.next(day.addDays(1), to, rows)) {
        for (const DayBookRow& r : rows) {
            const int line = sheet.startRow(r.date, r.debit, r.credit);
            // The words are off by default: the name then goes in as it is, no string made for it.
            const QString* word = r.debit > 0 ? &words.to : r.credit > 0 ? &words.by : nullptr;
            if (word && !word->isEmpty())
                t.setText(line, 1, *word + r.name);
            else
                t.setText(line, 1, r.name);
            t.setText(line, 2, r.trType);
            t.setText(line, 3, r.vchNo);
            t.setText(line, 4, r.narration);
            if (r.narration.size() > kLongNarration) {
                t.wordWrap = true;
                // The second form narrows a long narration's characters as the text grows.
                if (isNew)
                    t.style(line, 4).fontWidth = 10.0 / double(r.narration.size());
            }
            t.setText(line, 5, r.particulars);
            SetUnits(t, line, 6, r.debit, sheet.decimals());
            SetUnits(t, line, 7, r.credit, sheet.decimals());
            if (r.cash)
                sheet.addCash(r.debit, r.credit);
            sheet.showBalance(line);
            sheet.endRow();
            if (!sheet.wanted())
                break;
        }
    }
    sheet.close();
    SummariseDuplicates(t, summarise, SheetForm{!isNew, !isNew});
    ExchangeAmountColumns(db, t, SheetForm{!isNew, !isNew});
    FillStyletoFlexGrid(t, GridStyle::Accounts);
    return t;
}

}  // namespace reports::accounts
