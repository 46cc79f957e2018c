/*
 * Shared pieces for drawing statements: dates and amounts become cell text, cell text is read back
 * and summed in whole millionths, and the trial grid is laid out first, filled by its caller, then
 * closed with totals. TableDefinition wraps a table function as a report, and Step turns an
 * exception into a message box so that its caller carries on.
 */
#include "reports/accounts/Statement.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "reports/engine/GridOps.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace reports::accounts {

QString DateText(const QDate& d) { return d.toString(QLatin1String(mdlMain::kShortDateFormat)); }

QString Amount(double value) { return mdlMain::FormatNumber(value, AppState.gstrAmountFormat); }

QString ThousandsAmount(double value)
{
    QString digits = mdlMain::NumberText(std::fabs(value), 2);
    // Tested on the rounded text, so that -0.004 shows as 0.00 without a minus sign.
    const bool negative = value < 0 && digits != QLatin1String("0.00");
    // Works leftwards from the decimal point: 1234567.80 has it at 7, so commas go in at 4 and 1,
    // giving 1,234,567.80. Stopping at 0 keeps 123456.00 from starting with a comma.
    for (qsizetype at = digits.indexOf(u'.') - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return negative ? u'-' + digits : digits;
}

QString ShownName(const QString& name)
{
    return name.isEmpty() || name == QLatin1String("NONE") ? QStringLiteral("OPENING BALANCE") : name;
}

bool VerticalWanted(sd::Db& db)
{
    const auto v = mdlMain::ParseNumber(mdlMain::AppSetting(db, QStringLiteral("BLNVERTICAL"), false, QStringLiteral("0")));
    // Text that doesn't parse as a number counts as not wanted.
    return v && *v != 0;
}

double CellValue(const QString& text) { return LeadingNumber(text); }

// Each amount is rounded to a whole millionth before it is added: 0.1 and 0.2 become 100000 +
// 200000, read back as 0.3.
void Total::add(double v) { micro_ += std::llround(v * 1e6); }

double Total::value() const { return static_cast<double>(micro_) / 1e6; }

double ColumnTotal(const ReportTable& t, int column, int first, int last)
{
    Total sum;
    for (int r = std::max(first, 1); r <= last && r < t.rowCount(); ++r)
        sum.add(CellValue(t.text(r, column)));
    return sum.value();
}

void SetupTrialGrid(ReportTable& t)
{
    t.setColumnCount(10);
    t.setFormatString(QStringLiteral("<Particulars|>Debit  |>Credit  |>VchNo  |SkipX||>Debit  |>Credit|||"));
    MangeColumnWidth(t, true, {0.5, 0.2, 0.2, 0, 0, 0, 0, 0, 0, 0});
    t.setRowCount(2);
    t.fixedRows = 1;
}

void CloseWithTotals(ReportTable& t, int debitColumn, const Total& debit, const Total& credit)
{
    t.addRow();
    DrawLineOnGrid(t, t.addRow(), 1, GridStyle::Accounts);
    const int row = t.addRow();
    t.setText(row, debitColumn, mdlMain::NumberText(debit.value()));
    t.setText(row, debitColumn + 1, mdlMain::NumberText(credit.value()));
    DrawLineOnGrid(t, t.addRow(), 1, GridStyle::Accounts);
}

ReportDefinition TableDefinition(const char* kind, TableCompute compute, QStringList toolbar)
{
    ReportDefinition d;
    d.kind = QLatin1String(kind);
    d.toolbar = std::move(toolbar);
    d.compute = [compute = std::move(compute)](sd::Db& db, const ReportRequest& r, const RowsArrived& onRows) {
        ReportTable t = compute(db, r, onRows);
        // onRows may be empty, and calling an empty std::function throws.
        if (onRows)
            onRows(t, 1);
        return t;
    };
    return d;
}

void Step(sd::MsgIcon icon, const std::function<void()>& step)
{
    try {
        step();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, icon);
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, icon);
    }
}

}  // namespace reports::accounts
