#pragma once
// What the statements filled line by line share: amounts as the grid shows them, column totals
// kept from the shown figures, the tax-type condition, the widths of statements whose columns
// follow the data, rows handed on page by page, and errors told as these statements tell them.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "platform/Messages.h"
#include "reports/engine/ReportQuery.h"

#include <map>
#include <optional>

namespace reports::statements {

// An amount in the company's amount format.
QString Amount(double value);
// A percentage as a heading or a caption shows it ("5", "12.5").
QString Percent(double value);

// The bills and lines of one side of the tax ("b" the bill, "i" its line): which tables, the date
// a bill counts on (a purchase by the day its goods were taken into stock when asked), its
// amounts, and what keeps a cancelled sale out. A purchase line saved without a taxable value
// counts with its amount.
struct TaxSide {
    bool purchase = false;
    QString linesTable, bills, lines, date, billAmount, nonTaxable, taxable, lineTaxable;
    // "<condition> AND " on a bill ("b") that a sum counts: no cancelled sale, no copy from the
    // paired company not yet posted (the books hold nothing for it).
    QString counted;
    static TaxSide of(bool purchase, bool byStockDate = false);
};

// The lines ("i") of the bills ("b") whose dateColumn falls in the period, bounded by the span of
// those bills' ids where the engine needs it (see sd::KeySpan): a condition, its values added to
// params. Bills are numbered as they are entered, so a month's lines lie together in the index of
// their bill's id.
QString LinesOfPeriod(sd::Db& db, const QString& bills, const QString& dateColumn, const QDate& from, const QDate& to,
                      sd::Params& params);

// The same span (the values LinesOfPeriod added, in span) on the bills' own ids: a read that stops
// at its first line then walks the bills' key from the span's start, not from the first bill
// ever entered. " 1 = 1" where the engine bounds nothing.
QString BillsOfSpan(const sd::Params& span, sd::Params& params);

// The tax rates of the lines ("i") of the bills ("b") that where picks (its values in params, the
// lines' span among them), ascending, each value once; a line without a rate counts as 0, first
// (see sd::DistinctValues: a few probes in place of reading the period's lines).
QVector<double> RatesOfLines(sd::Db& db, const TaxSide& side, const QString& where, const sd::Params& params);

// " column = ? AND " for a tax type, nothing for "<ALL>" or none; put in front of a further condition.
QString TaxTypeCondition(const QString& taxType, const QString& column, sd::Params& params);

// Running totals per column of the figures written into the rows, read back as shown (so a total
// is the sum of what the column shows). A column nothing was added to has no total.
class ColumnTotals {
public:
    // Writes text into (row, col) and adds its figure to the column's total.
    void put(ReportTable& t, int row, int col, const QString& text);
    std::optional<double> total(int col) const;
    // Column `col`'s total in the given format, empty when it has none.
    QString text(int col, const QString& format) const;

private:
    std::map<int, double> sums_;
};

// From firstCol to the last column: a column whose heading is blank gets width 0, every other
// column the view's width over the number of columns (the share rounded to two decimals).
void SpreadWidths(ReportTable& t, int firstCol);

// Hands the rows on page by page as a statement adds them (see RowsArrived).
class Pager {
public:
    Pager(const RowsArrived& onRows, int firstRow, int pageRows = 200);
    // After a row was added: false when the reader wants no more.
    bool added(const ReportTable& t);
    // Once at the end, with whatever rows came after the last page.
    void end(const ReportTable& t);
    bool stopped() const { return stopped_; }

private:
    const RowsArrived& onRows_;
    int pageStart_, pageRows_;
    bool stopped_ = false;
};

// The columns of a rate laid out by its text (Percent), found by the rate's value as read: the
// same text may come of values a little apart, and a month's lines give the same few values over
// and over, each found by its text once. -1 for a rate without columns.
class RateColumns {
public:
    explicit RateColumns(const QHash<QString, int>& byText) : byText_(byText) {}
    int of(double rate)
    {
        const auto known = byValue_.constFind(rate);
        if (known != byValue_.constEnd())
            return *known;
        const int c = byText_.value(Percent(rate), -1);
        byValue_.insert(rate, c);
        return c;
    }

private:
    const QHash<QString, int>& byText_;
    QHash<double, int> byValue_;
};

// A long statement's dates as text: rows come a day at a time, so the text is written once for
// each run of rows on one day and handed out again (writing a date costs more than the rest of a cell).
class DayText {
public:
    explicit DayText(QString (*write)(const QDate&)) : write_(write) {}
    const QString& of(const QDate& day)
    {
        if (!made_ || day != day_) {
            day_ = day;
            text_ = write_(day);
            made_ = true;
        }
        return text_;
    }

private:
    QString (*write_)(const QDate&);
    QDate day_;
    QString text_;
    bool made_ = false;
};

// A failed statement tells the error's text and keeps what it filled.
void Tell(const std::exception& e, sd::MsgIcon icon = sd::MsgIcon::Exclamation);

}  // namespace reports::statements
