/*
 * Lays the day books out in a report table as blocks of dates, then reworks the finished table.
 * The table's last row is kept as the empty line that the next text goes on. For a row, startRow()
 * closes the earlier date's block and opens the new one, addCash() and showBalance() keep the
 * running balance, and endRow() adds the next empty line and may hand a page on. opening() comes
 * before the first row and close() after the last. Rows must arrive grouped by date, the From
 * date's first. SummariseDuplicates() and ExchangeAmountColumns() work on the cells, not on the
 * sheet's sums.
 */
#include "reports/accounts/DayBookSheet.h"

#include "core/Figures.h"
#include "core/Settings.h"
#include "platform/Messages.h"
#include "reports/accounts/LedgerLines.h"
#include "reports/accounts/Statement.h"
#include "reports/accounts/UnitsCells.h"
#include "reports/engine/GridOps.h"

#include <QHash>
#include <cstdlib>

namespace reports::accounts {

namespace {

constexpr int kDebit = 6, kCredit = 7, kBalance = 8;
constexpr int kPageRows = 100;
const QString kDashes = QStringLiteral("------------------");
const QString kEquals = QStringLiteral("===================");

// "#0.00", the totals between the dates.
QString plainTwo(qint64 units) { return fig::text(UnitsAmount(units), 2); }

}  // namespace

QString UnitsText(qint64 units) { return fig::amount(UnitsAmount(units)); }

void SetupDayBookGrid(ReportTable& t, bool detail)
{
    t.setColumnCount(10);
    t.setFormatString(QStringLiteral("<VchDate|<Particulars  |>VchType  |>VchNo  |Narration||>Debit  |>Credit|>Balance||"));
    // The captions split at their bars into eleven parts, so the count is set to ten again after
    // them.
    t.setColumnCount(10);
    // Column 5 has no width in either view, yet RouteDrillDown() reads the clicked row's id from
    // it.
    if (detail)
        MangeColumnWidth(t, true, {0.1, 0.3, 0.1, 0.1, 0.1, 0, 0.1, 0.1, 0.1, 0});
    else
        MangeColumnWidth(t, true, {0.1, 0.5, 0, 0, 0, 0, 0.1, 0.1, 0, 0});
    t.fixedRows = 1;
    t.setRowCount(2);
}

DayBookSheet::DayBookSheet(ReportTable& t, const QDate& from, const RowsArrived& onRows)
    : t_(t), decimals_(fig::amountDecimals()), from_(from), onRows_(onRows)
{
    t_.setRowCount(2);
}

void DayBookSheet::opening(qint64 balance)
{
    if (balance == 0)
        return;
    const int line = t_.rowCount() - 1;
    t_.setText(line, 0, format_.date(from_));
    t_.setText(line, 1, QStringLiteral("Opening Balance"));
    t_.setText(line, balance > 0 ? kDebit : kCredit, UnitsText(std::llabs(balance)));
    carried_ = balance;
    t_.addRow();
    openingLine_ = true;
}

// Starts on the current empty line. Framed sums of 700 and 300 take four lines: dashes, the sums,
// dashes, then 400 under Debit. Equal sums put their zero under Credit.
int DayBookSheet::writeTotals(qint64 debit, qint64 credit, bool framed, QString (*text)(qint64))
{
    int line = t_.rowCount() - 1;
    if (framed) {
        t_.setText(line, kDebit, kDashes);
        t_.setText(line, kCredit, kDashes);
        line = t_.addRow();
        t_.setText(line, kDebit, text(debit));
        t_.setText(line, kCredit, text(credit));
        line = t_.addRow();
        t_.setText(line, kDebit, kDashes);
        t_.setText(line, kCredit, kDashes);
        line = t_.addRow();
    }
    if (debit - credit > 0)
        t_.setText(line, kDebit, text(debit - credit));
    else
        t_.setText(line, kCredit, text(credit - debit));
    return line;
}

void DayBookSheet::equalsLine()
{
    const int line = t_.addRow();
    t_.setText(line, kDebit, kEquals);
    t_.setText(line, kCredit, kEquals);
}

void DayBookSheet::closeBlock()
{
    const qint64 debit = blockDebit_, credit = blockCredit_;
    // A block without amounts gets no frame and no new line, so the next row is written over the
    // line that holds its zero.
    const bool any = debit + credit > 0;
    writeTotals(debit, credit, any, plainTwo);
    // A balance brought forward and not yet shown stays the one the next date opens with.
    if (carried_ == 0)
        carried_ = debit - credit;
    if (any) {
        equalsLine();
        t_.addRow();
    }
    blockDebit_ = blockCredit_ = 0;
    blockDate_ = QDate();
}

int DayBookSheet::startRow(const QDate& date, qint64 debit, qint64 credit)
{
    if (openingLine_) {
        // The row takes the From date's line over.
        t_.removeRow(t_.rowCount() - 1);
        openingLine_ = false;
    }
    // The From date never closes a block, as nothing can come before it. A first row on a later
    // date does close one, an empty one, which leaves the opening balance in carried_ for the code
    // below.
    if (date != from_ && date != blockDate_)
        closeBlock();
    blockDebit_ += debit;
    blockCredit_ += credit;
    if (!blockDate_.isValid())
        blockDate_ = date;
    int line = t_.rowCount() - 1;
    t_.setText(line, 0, format_.date(date));
    // The carried balance counts in the new date's totals and restarts the running sums. With 500
    // carried, a debit of 200 and a credit of 300 the block closes on 700 and 300, and 400 is
    // carried on. Clearing carried_ is what lets closeBlock() store that new figure.
    if (carried_ != 0) {
        t_.setText(line, 1, QStringLiteral("Opening Balance "));
        const qint64 amount = std::llabs(carried_);
        if (carried_ > 0) {
            t_.setText(line, kDebit, UnitsText(amount));
            runDebit_ = amount;
            runCredit_ = 0;
            blockDebit_ += amount;
        } else {
            t_.setText(line, kCredit, UnitsText(amount));
            runDebit_ = 0;
            runCredit_ = amount;
            blockCredit_ += amount;
        }
        carried_ = 0;
        line = t_.addRow();
    }
    firstOfDate_ = date != lastDate_;
    lastDate_ = date;
    if (firstOfDate_ && line > 1)
        t_.style(line - 1, kBalance).bold = true;
    return line;
}

// Call it after startRow(), which sets the running sums anew when a balance is carried and would
// wipe out an amount added earlier.
void DayBookSheet::addCash(qint64 debit, qint64 credit)
{
    runDebit_ += debit;
    runCredit_ += credit;
}

// The balance as the day books show it: the amount and " Dr" (also for 0) or " Cr".
void DayBookSheet::showBalance(int line)
{
    const qint64 balance = runDebit_ - runCredit_;
    SetUnitsWith(t_, line, kBalance, std::llabs(balance), decimals_, balance >= 0 ? QLatin1StringView(" Dr") : QLatin1StringView(" Cr"));
}

void DayBookSheet::handOn()
{
    if (!onRows_ || !more_)
        return;
    // Handed on without the empty last line the next row is written into.
    t_.removeRow(t_.rowCount() - 1);
    more_ = onRows_(t_, handed_ + 1);
    handed_ = t_.rowCount() - 1;
    t_.addRow();
}

void DayBookSheet::endRow()
{
    t_.addRow();
    // Counts rows, not lines, so a page also holds the opening and total lines written between
    // them. The empty line must be added first, because handOn() takes it off.
    if (++sinceHanded_ >= kPageRows) {
        sinceHanded_ = 0;
        handOn();
    }
}

void DayBookSheet::close()
{
    writeTotals(blockDebit_, blockCredit_, true, UnitsText);
    equalsLine();
    DrawLineOnGrid(t_, t_.addRow(), 0, GridStyle::Accounts);
    t_.addRow();
}

void SummariseDuplicates(ReportTable& t, std::optional<bool> answer, const SheetForm& form)
{
    if (t.rowCount() <= 10)
        return;
    const bool yes = answer ? *answer
                            : sd::MsgBox(QStringLiteral("Do you want to Summarise Duplicate Ledger"), sd::MsgButtons::YesNo,
                                         sd::MsgIcon::Question) == sd::MsgResult::Yes;
    if (!yes)
        return;
    // Each date's first line of a name takes the amounts of its later lines, which are hidden.
    QHash<QString, int> first;
    const auto hide = [&](int r) {
        t.row(r).height = 0;
        if (form.clearMerged)
            t.setText(r, 1, QString());
    };
    // Rows are hidden by height and never removed, so the line numbers kept in first stay valid.
    // Amounts are read back from the cell texts: two debits of 100 and 50 under one name leave 150
    // on the first line and "0" on the second.
    for (int r = 1; r < t.rowCount(); ++r) {
        // The line of equals signs ends a date, so names are not merged across dates.
        if (t.text(r, kCredit).contains(u'=')) {
            first.clear();
            continue;
        }
        const QString name = t.text(r, 1);
        if (name.trimmed().isEmpty())
            continue;
        const double debit = CellValue(t.text(r, kDebit)), credit = CellValue(t.text(r, kCredit));
        if (const auto it = first.constFind(name); it != first.constEnd()) {
            const int into = *it;
            if (debit > 0) {
                Total sum;
                sum.add(CellValue(t.text(into, kDebit)));
                sum.add(debit);
                t.setText(into, kDebit, fig::amount(sum.value()));
                t.setText(r, kDebit, QStringLiteral("0"));
            } else if (credit > 0) {
                Total sum;
                sum.add(CellValue(t.text(into, kCredit)));
                sum.add(credit);
                t.setText(into, kCredit, fig::text(sum.value()));
                t.setText(r, kCredit, QStringLiteral("0"));
            }
            t.row(r).height = 0;
            if (CellValue(t.text(r, kDebit)) == 0 && CellValue(t.text(r, kCredit)) == 0)
                hide(r);
            continue;
        }
        // A line with nothing in either column is hidden too (the sheet's first line excepted).
        if (r > 1 && debit == 0 && credit == 0) {
            // Such a line is not remembered, so a later line of that name with an amount becomes
            // the one summed into.
            hide(r);
            continue;
        }
        first.insert(name, r);
    }
}

void ExchangeAmountColumns(sd::Db& db, ReportTable& t, const SheetForm& form)
{
    const auto v = fig::parse(mdlMain::AppSetting(db, QStringLiteral("BLNDAYBOOKFORMAT"), false, QStringLiteral("1")));
    if (!v || *v != 0)
        return;
    // From here kDebit's place holds the credits, so code that finds amounts by these constants
    // has to run before the exchange.
    t.swapColumns(kDebit, kCredit);
    t.setCaption(kDebit, form.creditLeft ? QStringLiteral("Credit") : QStringLiteral("Debit"));
    t.setCaption(kCredit, form.creditLeft ? QStringLiteral("Debit") : QStringLiteral("Credit"));
}

}  // namespace reports::accounts
