#pragma once
// The date blocks the day books share: the cash brought forward on the first date, each date
// opening with the balance carried from the one before, closing with its totals under dashes and
// its balance, a running cash balance beside the lines, the last block closed under a rule; and
// afterwards the repeated ledgers of a date summed into their first line, and the two amount
// columns exchanged for the cash-book format. Amounts are in the journal's units.
//
// Columns: 0 the date, 1 the particulars, 6 Debit, 7 Credit, 8 the running balance.

#include "core/db/Db.h"
#include "core/reports/CellFormat.h"
#include "core/reports/ReportTable.h"
#include "reports/engine/ReportQuery.h"

#include <QDate>
#include <optional>

namespace reports::accounts {

class DayBookSheet {
public:
    // t is set to the day book's heading and one empty line.
    DayBookSheet(ReportTable& t, const QDate& from, const RowsArrived& onRows);

    // The cash brought forward on the From date's line (nothing when it is 0).
    void opening(qint64 balance);
    // A row of the given date whose Debit and Credit count in its date's totals: closes the block
    // before it when the date changed, opens the new one with the balance carried, and returns the
    // line the row is written on.
    int startRow(const QDate& date, qint64 debit, qint64 credit);
    // Whether the row just started is the first of its date.
    bool firstOfDate() const { return firstOfDate_; }
    // Cash moved by the row written on line: the running balance, shown on the line.
    void addCash(qint64 debit, qint64 credit);
    void showBalance(int line);
    // Ends the row: a new empty line; the rows so far are handed on every page.
    void endRow();
    // The last block closed, the rule and the empty lines.
    void close();
    // False once the rows' receiver wants no more.
    bool wanted() const { return more_; }
    // The report's dates and amounts as texts.
    CellFormat& format() { return format_; }
    // The company's amount decimals, as format().amount writes them.
    int decimals() const { return decimals_; }

private:
    void closeBlock();
    // Under dashes (framed) the two sums, dashes and the difference in its column; unframed the
    // difference alone, on the current line. Returns the difference's line.
    int writeTotals(qint64 debit, qint64 credit, bool framed, QString (*text)(qint64));
    void equalsLine();
    void handOn();

    ReportTable& t_;
    CellFormat format_;
    int decimals_ = 2;
    QDate from_;
    RowsArrived onRows_;
    bool openingLine_ = false;  // the From date's line waits for the first row
    qint64 blockDebit_ = 0, blockCredit_ = 0, runDebit_ = 0, runCredit_ = 0, carried_ = 0;
    QDate blockDate_, lastDate_;
    bool firstOfDate_ = false;
    int sinceHanded_ = 0, handed_ = 0;
    bool more_ = true;
};

// The day book's grid: its captions ("<VchDate|<Particulars  |>VchType  |...") and ten columns,
// widths of the detailed or the condensed view (in that the type, number, narration and balance
// are hidden).
void SetupDayBookGrid(ReportTable& t, bool detail);
// An amount of the journal's units in the company's amount format.
QString UnitsText(qint64 units);

// How the day book's repeated ledgers are summed and its columns named in its two forms.
struct SheetForm {
    bool clearMerged = true;   // a hidden line's particulars are cleared
    bool creditLeft = true;    // the exchanged columns are headed Credit, Debit (else Debit, Credit)
};
// Asks "Do you want to Summarise Duplicate Ledger" of a grid of more than ten rows (answer
// given ahead: not asked); on Yes sums each date's repeated particulars into their first line.
void SummariseDuplicates(ReportTable& t, std::optional<bool> answer, const SheetForm& form);
// With the company's BLNDAYBOOKFORMAT at 0 the Credit column goes left of the Debit column.
void ExchangeAmountColumns(sd::Db& db, ReportTable& t, const SheetForm& form);

}  // namespace reports::accounts
