#pragma once
// What a final-accounts statement hands the accounts display: its table (the caption in title,
// the report kind in kind), what the pickers show, the help topic, the toolbar buttons it shows
// or hides, and its figure (the net profit, the excess of income). Statements are computed
// without a window; the display only shows what they return.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "platform/Messages.h"
#include "reports/engine/ReportRegistry.h"

#include <QDate>
#include <functional>
#include <optional>

namespace reports::accounts {

// The accounts display's toolbar: a button set to shown or hidden, or left as it was.
struct Toolbar {
    std::optional<bool> dayBook, refresh, detail, print, excel, advanced;
};

struct Statement {
    ReportTable table;
    QDate from, to;        // the pickers
    int helpContext = -1;  // -1: left as it was
    Toolbar toolbar;
    double result = 0;       // the net profit (a loss negative), the excess of income
    double grossProfit = 0;  // the profit and loss account's gross profit
    bool drawn = true;       // false: nothing was drawn and the grid keeps what it showed
};

// The request option that asks a report the accounts side and the analysis window both open for
// the analysis window's form of it (true).
inline constexpr char kOptAnalysisForm[] = "AnalysisForm";

// The accounts display's picker and caption form of a date (dd-MMM-yyyy).
QString DateText(const QDate& d);
// An amount in the company's amount format.
QString Amount(double value);
// "#0,0.00": two decimals with the thousands grouped ("5,150.50").
QString ThousandsAmount(double value);
// A group or ledger name as the statements show it: "OPENING BALANCE" for none ("" or "NONE").
QString ShownName(const QString& name);
// Whether the company shows its final accounts in vertical form (BLNVERTICAL other than 0).
bool VerticalWanted(sd::Db& db);
// The numeric value of a cell's text (0 when it holds none), for side totals read back from the grid.
double CellValue(const QString& text);

// The sum of a column's cell values over rows first..last (row 0, the captions, never counts).
double ColumnTotal(const ReportTable& t, int column, int first, int last);

// Sums of amounts read back from cells, kept in millionths so that a total or a difference of
// them carries no binary fraction left over.
class Total {
public:
    void add(double v);
    double value() const;

private:
    qint64 micro_ = 0;
};

// The trial balance's grid of ten columns (Particulars, Debit, Credit, the row's key and tag),
// row 1 the first data row; the group summary shows its rows in it too.
void SetupTrialGrid(ReportTable& t);
// The trial grid's closing block: an empty row, a rule, the debit and credit totals in
// debitColumn and the next one (plain numbers), a rule.
void CloseWithTotals(ReportTable& t, int debitColumn, const Total& debit, const Total& credit);

// A report definition of the kind whose table compute draws (handing rows on as it reads them),
// the whole table handed on once more at the end; no re-run.
using TableCompute = std::function<ReportTable(sd::Db&, const ReportRequest&, const RowsArrived&)>;
ReportDefinition TableDefinition(const char* kind, TableCompute compute, QStringList toolbar);

// Runs one step of a statement: a failure shows its text (with the statement's icon) and the
// statement goes on with its next step.
void Step(sd::MsgIcon icon, const std::function<void()>& step);

}  // namespace reports::accounts
