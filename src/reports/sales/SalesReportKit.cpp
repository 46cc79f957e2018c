/*
 * Lays query results out as report grids, supplies the SQL pieces and texts the sales reports
 * share, and registers reports by kind. Rows read from a query run through LaidOut into a Shaper,
 * which settles the columns first, then writes each row in its final form while adding up the
 * totals, and closes with the total row. A table that is already complete takes the LaidOut
 * overload that does these steps over the whole table. Both paths keep pending copies out of the
 * totals and end in the same four closing rows, so a change to one has to be weighed for the
 * other.
 */
#include "reports/sales/SalesReportKit.h"

#include "reports/accounts/Statement.h"
#include "reports/accounts/DrillDown.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/PendingCopies.h"
#include "reports/sales/SalesReports.h"

#include <algorithm>
#include <stdexcept>

namespace reports::sales {

namespace {

// The total row's percentage figures, from the rows above it (row 1 up to the rule before it).
// leftOut: the rows that are in no total (a copy not yet posted).
void percentsOfTotals(ReportTable& t, int totalRow, const std::vector<PercentOfTotals>& percents, const std::vector<int>& leftOut = {})
{
    // The figure is the ratio of the sums, not the mean of the rows' ratios: parts 10 and 40 of
    // wholes 100 and 300 at scale 100 give 12.5. The loop stops before totalRow - 1, which is the
    // rule. A whole of 0 leaves the cell blank. The binary search needs leftOut in rising order,
    // and both callers collect it that way.
    for (const PercentOfTotals& p : percents) {
        double part = 0, whole = 0;
        for (int r = 1; r < totalRow - 1; ++r) {
            if (std::binary_search(leftOut.begin(), leftOut.end(), r))
                continue;
            part += LeadingNumber(t.textView(r, p.part));
            whole += LeadingNumber(t.textView(r, p.whole));
        }
        t.setText(totalRow, p.column,
                  whole == 0 ? QString() : mdlMain::FormatNumber(part / whole * p.scale, AppState.gstrAmountFormat));
    }
}

// A column outside the table is skipped here, whereas an invalid date or total column makes the
// Shaper throw.
void showStored(ReportTable& t, int r, const GridLayout& g)
{
    for (const auto& [c, shown] : g.shownAs)
        if (c >= 0 && c < t.columnCount())
            t.setText(r, c, shown(t.textView(r, c)));
}

// The grid laid out as its rows are read: each read cell goes straight to its column after the
// moves, dates and figures to be totalled in their final form, every second row striped from the
// heading on as the display's styling does, so a row handed on never changes; the totals follow
// the last row.
class Shaper {
public:
    // The table, the layout and the callback are held by reference and must outlive the Shaper.
    Shaper(ReportTable& t, const GridLayout& g, const RowsArrived& onRows) : t_(t), g_(g), onRows_(onRows) {}

    // Has to run once, before the first row: it sizes the per-column buffers that row() indexes,
    // and it appends to dates_, formats_ and decimals_, so a second call would double them.
    void columns(const QStringList& parent, const QStringList& child, bool banded)
    {
        read_ = static_cast<int>(parent.size() + child.size()) + 1;
        t_.setColumnCount(read_);
        if (banded)
            t_.bands = {static_cast<int>(parent.size()), static_cast<int>(child.size())};
        int c = 0;
        for (const QStringList* names : {&parent, &child})
            for (const QString& n : *names) {
                // The position is kept in read order, before any move, because pendingIn looks at
                // the cells as they were read. The first matching name counts.
                if (pendingAt_ < 0 && !g_.pendingNumber.isEmpty() && n.compare(g_.pendingNumber, Qt::CaseInsensitive) == 0)
                    pendingAt_ = c;
                t_.setCaption(c++, n);
            }
        FillStyletoFlexGrid(t_);
        // Where each read column ends up: the moves applied to the columns' order.
        std::vector<int> order(static_cast<size_t>(read_));
        // order[at] is the read column now standing at place at. The moves 3 to 0, 4 to 1 and 5 to
        // 2 turn 0 1 2 3 4 5 into 3 4 5 0 1 2. A move to itself or outside the read columns leaves
        // the order alone.
        for (int i = 0; i < read_; ++i)
            order[size_t(i)] = i;
        for (const auto& [from, to] : g_.moves) {
            t_.moveColumn(from, to);
            if (from == to || from < 0 || to < 0 || from >= read_ || to >= read_)
                continue;
            // The moved column lands at its target and those in between shift by one place, to the
            // left or to the right according to the direction.
            if (from < to)
                std::rotate(order.begin() + from, order.begin() + from + 1, order.begin() + to + 1);
            else
                std::rotate(order.begin() + to, order.begin() + from, order.begin() + from + 1);
        }
        // Inverts the order, so that a cell's destination is one lookup: in the example above read
        // column 0 goes to place 3 and read column 3 to place 0.
        place_.assign(static_cast<size_t>(read_), 0);
        for (int at = 0; at < read_; ++at)
            place_[size_t(order[size_t(at)])] = at;
        // Widening waits until the moves are done, and the buffers below are sized after it, so
        // that they cover the added columns too.
        if (t_.columnCount() < static_cast<int>(g_.widths.size()))
            t_.setColumnCount(static_cast<int>(g_.widths.size()));
        if (!g_.format.isEmpty())
            t_.setFormatString(g_.format);
        MangeColumnWidth(t_, true, g_.widths);
        const auto needColumn = [this](int c) {
            if (c < 0 || c >= t_.columnCount())
                throw std::out_of_range(QStringLiteral("Invalid column: %1").arg(c).toStdString());
        };
        special_.assign(static_cast<size_t>(t_.columnCount()), false);
        for (const QString& part : g_.dates.split(u',', Qt::SkipEmptyParts)) {
            const int c = static_cast<int>(LeadingNumber(part));
            needColumn(c);
            dates_.push_back(c);
            special_[size_t(c)] = true;
        }
        for (const int c : g_.totals) {
            needColumn(c);
            // The caption standing after the format string is set decides between quantity and
            // amount format, so renaming a heading in a layout can change the decimals of its
            // figures.
            const bool qty = t_.caption(c).toUpper().contains(QStringLiteral("QTY"));
            formats_.push_back(qty ? AppState.gstrQtyFormat : AppState.gstrAmountFormat);
            decimals_.push_back(FormatDecimals(formats_.back()));
            special_[size_t(c)] = true;
        }
        // There is one sum per entry of totals, not per column, so a column listed twice is added
        // up in two places.
        sums_.assign(g_.totals.size(), 0);
        texts_.assign(static_cast<size_t>(t_.columnCount()), QStringView());
        dateTexts_.assign(static_cast<size_t>(t_.columnCount()), QString());
        stripe_.backColor = kStripeColor;
    }

    // A copy not yet posted, by the number its whole row (parent and child) shows.
    bool pendingIn(const std::vector<QStringView>& cells) const
    {
        return pendingAt_ >= 0 && size_t(pendingAt_) < cells.size() && IsPendingNumber(cells[size_t(pendingAt_)]);
    }

    // A row's cells go into the table as they were read; a date and a figure to total are
    // rewritten on the way, with no string made for them. A pending copy's row is in no total:
    // the books hold nothing for it.
    bool row(const std::vector<QStringView>& cells, bool pending)
    {
        const int r = t_.addRow();
        std::fill(texts_.begin(), texts_.end(), QStringView());
        // Ordinary cells are written at once. The text of a date or totalled column waits in
        // texts_, to be written a single time in its final form.
        for (size_t i = 0; i < cells.size() && i < place_.size(); ++i) {
            const int c = place_[i];
            if (special_[size_t(c)])
                texts_[size_t(c)] = cells[i];
            else if (!cells[i].isEmpty())
                t_.setText(r, c, cells[i]);
        }
        for (const int c : dates_) {
            QStringView& text = texts_[size_t(c)];
            // The text before the first blank is taken as the date, which cuts off a time of day.
            // Text without a blank, or one that gives no valid date, stays as it was read.
            const qsizetype blank = text.indexOf(u' ');
            if (blank < 0)
                continue;
            const QDate d = ParseDateText(text.left(blank).toString());
            // texts_ holds views, so the new string needs an owner: dateTexts_ keeps one per
            // column until the cell is written below.
            if (d.isValid())
                text = dateTexts_[size_t(c)] = d.toString(QLatin1String(mdlMain::kShortDateFormat));
        }
        for (size_t j = 0; j < g_.totals.size(); ++j) {
            const int c = g_.totals[j];
            // A column totalled twice reads the figure written the first time.
            const double v = LeadingNumber(texts_[size_t(c)].isNull() ? t_.textView(r, c) : texts_[size_t(c)]);
            if (!pending)
                sums_[j] += v;
            t_.setNumber(r, c, v, decimals_[j]);
            // Clearing the view keeps the loop below from writing the raw text over the finished
            // number.
            texts_[size_t(c)] = QStringView();
        }
        for (int c = 0; c < static_cast<int>(texts_.size()); ++c)
            if (special_[size_t(c)] && !texts_[size_t(c)].isEmpty())
                t_.setText(r, c, texts_[size_t(c)]);
        // Runs after the sums were taken, so a column shown in another form is still added up from
        // its stored value.
        showStored(t_, r, g_);
        if (r % 2 == 0 && read_ > 0)
            t_.setStyle(r, 0, read_ - 1, stripe_);
        // Row numbers are added as the table grows, which keeps leftOut_ in the rising order
        // percentsOfTotals needs.
        if (pending) {
            ShowAsPending(t_, r);
            leftOut_.push_back(r);
        }
        return handOn(false);
    }

    void finish()
    {
        // Hands on the rows since the last page. The second test gives an empty report one call as
        // well; when the last row just filled a page, no further call is made.
        if (t_.rowCount() > pageStart_ || pageStart_ == 1)
            handOn(true);
        // An empty report keeps its heading alone: the display says there is nothing to show.
        if (g_.totals.empty() || t_.rowCount() <= 1)
            return;
        // Rule, total, rule and a blank row close the grid. The percentages are worked out after
        // the first rule is in place, because percentsOfTotals counts back from the total row past
        // it.
        DrawLineOnGrid(t_, t_.addRow(), 0);
        const int total = t_.addRow();
        t_.setText(total, 0, QStringLiteral("Total:"));
        for (size_t j = 0; j < g_.totals.size(); ++j)
            t_.setText(total, g_.totals[j], mdlMain::FormatNumber(sums_[j], formats_[j]));
        percentsOfTotals(t_, total, g_.percents, leftOut_);
        DrawLineOnGrid(t_, t_.addRow(), 0);
        t_.addRow();
    }

private:
    // Passes the table and its first new row to the callback once 200 rows have gathered, or what
    // is left at the end. False means the receiver wants no more; that answer sticks, and row()
    // passes it on so that reading can stop.
    bool handOn(bool last)
    {
        if (!onRows_ || stopped_ || (!last && t_.rowCount() - pageStart_ < kPageRows))
            return !stopped_;
        stopped_ = !onRows_(t_, pageStart_);
        pageStart_ = t_.rowCount();
        return !stopped_;
    }

    static constexpr int kPageRows = 200;
    ReportTable& t_;
    const GridLayout& g_;
    const RowsArrived& onRows_;
    int read_ = 0;
    std::vector<int> place_;     // a read column's place in the grid
    std::vector<bool> special_;  // a date or totalled column: its text is rewritten
    std::vector<int> dates_;
    std::vector<QString> formats_;
    std::vector<int> decimals_;
    std::vector<double> sums_;
    std::vector<QStringView> texts_;  // the date and figure cells of the row being laid out
    std::vector<QString> dateTexts_;
    CellStyle stripe_;
    std::vector<int> leftOut_;  // the rows of pending copies, in order
    int pendingAt_ = -1;  // the read column of the bill's number, when the layout names it
    int pageStart_ = 1;
    bool stopped_ = false;
};

}  // namespace

ReportTable LaidOut(sd::Db& db, const ReportQuery& q, const ReportRequest& r, const QString& title, const GridLayout& layout,
                    const RowsArrived& onRows)
{
    // A query with a child is marked as banded, which makes the Shaper record how many columns
    // belong to the parent and how many to the child.
    return LaidOut([&](const QueryRows& sink) { EachQueryRow(db, q, sink); }, q.child.has_value(), r, title, layout, onRows);
}

ReportTable LaidOut(const std::function<void(const QueryRows&)>& read, bool banded, const ReportRequest& r, const QString& title,
                    const GridLayout& layout, const RowsArrived& onRows)
{
    ReportTable t;
    t.title = title;
    t.kind = r.kind;
    Shaper shaper(t, layout, onRows);
    QueryRows sink;
    sink.columns = [&](const QStringList& parent, const QStringList& child) { shaper.columns(parent, child, banded); };
    const size_t parents = static_cast<size_t>(std::max(0, layout.parentColumns));
    std::vector<QStringView> part;
    sink.row = [&](const std::vector<QStringView>& cells, bool first) {
        // Judged on the whole row before it is split, since the number may stand in just one of
        // the two halves.
        const bool pending = shaper.pendingIn(cells);
        // A flat layout, or a parent without child values, gives one row. Cells no longer than
        // parentColumns end here too, as the range tested is then empty, so the fills below stay
        // within bounds.
        if (parents == 0 || std::all_of(cells.begin() + std::min(parents, cells.size()), cells.end(),
                                        [](QStringView v) { return v.isEmpty(); }))
            return shaper.row(cells, pending);
        // The parent's own row comes once, ahead of its first child. If the receiver stops at it,
        // the child row is not laid out.
        if (first) {
            part.assign(cells.begin(), cells.end());
            std::fill(part.begin() + static_cast<std::ptrdiff_t>(parents), part.end(), QStringView());
            if (!shaper.row(part, pending))
                return false;
        }
        part.assign(cells.begin(), cells.end());
        std::fill(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(std::min(parents, part.size())), QStringView());
        return shaper.row(part, pending);
    };
    // finish() runs even when reading was cut short; the totals then cover the rows read so far.
    read(sink);
    shaper.finish();
    return t;
}

// The condition names the alias s, so a statement using it must call tblSales s. It binds no value
// and ends without a connective, which leaves the AND to the caller.
QString CountedSales() { return QStringLiteral("s.cancelled = 0 AND ") + kPendingSales.posted(QStringLiteral("s")); }

ReportTable LaidOut(sd::Db& db, const ReportQuery& q, const ReportRequest& r, const QString& title, const GridLayout& layout)
{
    return LaidOut(db, q, r, title, layout, {});
}

// Order matters here: the number column is looked up by the query's own caption before the format
// string puts new headings in, and the moves come first so that the position found is the final
// one.
ReportTable LaidOut(ReportTable t, const ReportRequest& r, const QString& title, const GridLayout& layout)
{
    t.title = title;
    t.kind = r.kind;
    FillStyletoFlexGrid(t);
    for (const auto& [from, to] : layout.moves)
        t.moveColumn(from, to);
    // A pending copy's row stands in its own look and out of the totals, as on a grid laid out
    // while it is read.
    int numberColumn = -1;
    std::vector<int> leftOut;
    for (int c = 0; c < t.columnCount() && !layout.pendingNumber.isEmpty(); ++c)
        if (t.caption(c).compare(layout.pendingNumber, Qt::CaseInsensitive) == 0) {
            numberColumn = c;
            break;
        }
    // Inside these loops r is a row and hides the request of the same name.
    for (int r = 1; numberColumn >= 0 && r < t.rowCount(); ++r)
        if (IsPendingNumber(t.textView(r, numberColumn))) {
            ShowAsPending(t, r);
            leftOut.push_back(r);
        }
    if (t.columnCount() < static_cast<int>(layout.widths.size()))
        t.setColumnCount(static_cast<int>(layout.widths.size()));
    if (!layout.format.isEmpty())
        t.setFormatString(layout.format);
    MangeColumnWidth(t, true, layout.widths);
    for (int r = 1; r < t.rowCount(); ++r)
        showStored(t, r, layout);
    if (!layout.dates.isEmpty())
        FormatDateinGrid(t, 1, layout.dates);
    // An empty report keeps its heading alone: the display says there is nothing to show.
    if (!layout.totals.empty() && t.rowCount() > 1) {
        // The closing rows are in place after this call, so the total row is the third from the
        // end. Percentages are filled in just when the layout has totals.
        SumupColsPosted(t, 1, layout.totals, numberColumn);
        percentsOfTotals(t, t.rowCount() - 3, layout.percents, leftOut);
    }
    return t;
}

// HOLDER|**** 1111|04|27 is shown as HOLDER **** 1111 04/27. Missing parts are skipped, and with
// the month or the year alone the slash goes too.
QString CardDetailsShown(QStringView stored)
{
    // Holder | masked number | month | year | | (the security code is never kept).
    const QList<QStringView> part = stored.split(u'|');
    const auto at = [&](int i) { return i < part.size() ? part[i].trimmed().toString() : QString(); };
    const QString expiry = at(2).isEmpty() || at(3).isEmpty() ? at(2) + at(3) : at(2) + u'/' + at(3);
    QStringList shown;
    for (const QString& p : {at(0), at(1), expiry})
        if (!p.isEmpty())
            shown << p;
    return shown.join(u' ');
}

// 100|2/50|0/|/20|3 is shown as 100 x 2, 20 x 3: a pair without a value or with a count of 0 is
// left out.
QString CouponsShown(QStringView stored)
{
    // Denomination | count, four pairs apart by "/".
    QStringList shown;
    for (QStringView pair : stored.split(u'/')) {
        const qsizetype bar = pair.indexOf(u'|');
        const QString value = pair.left(bar < 0 ? pair.size() : bar).trimmed().toString();
        const QString count = bar < 0 ? QString() : pair.mid(bar + 1).trimmed().toString();
        if (!value.isEmpty() && LeadingNumber(value) != 0 && LeadingNumber(count) != 0)
            shown << value + QStringLiteral(" x ") + count;
    }
    return shown.join(QStringLiteral(", "));
}

void DefineSalesReport(const char* key, std::function<ReportTable(sd::Db&, const ReportRequest&)> compute)
{
    DefinePeriodReport(KindOf(QLatin1String(key)), std::move(compute));
}

void DefinePeriodReport(const QString& kind, std::function<ReportTable(sd::Db&, const ReportRequest&)> compute)
{
    // The wrapper takes the callback and ignores it. Its three parameters select the other
    // overload; with two it would call this function again without end.
    DefinePeriodReport(kind, [compute = std::move(compute)](sd::Db& db, const ReportRequest& r, const RowsArrived&) { return compute(db, r); });
}

void DefineSalesReport(const char* key, std::function<ReportTable(sd::Db&, const ReportRequest&, const RowsArrived&)> compute)
{
    DefinePeriodReport(KindOf(QLatin1String(key)), std::move(compute));
}

void DefinePeriodReport(const QString& kind, std::function<ReportTable(sd::Db&, const ReportRequest&, const RowsArrived&)> compute)
{
    ReportDefinition d;
    d.kind = kind;
    d.compute = std::move(compute);
    // Only the dates change; ids, options and voucher types carry over from the request shown.
    d.rerun = [](const ReportRequest& shown, const QDate& from, const QDate& to) {
        ReportRequest again = shown;
        again.from = from;
        again.to = to;
        return std::optional<ReportRequest>(again);
    };
    // Rows name what they open in their leading columns, as every report of the display does.
    d.drillDown = accounts::AccountsDrillDown;
    d.toolbar = {QStringLiteral("Refresh")};
    RegisterReport(std::move(d));
}

// The counters just say how many widths of 0.1 to add, so first should equal the length of lead:
// five leading widths with 5 and 10 give eleven.
std::vector<double> Widths(std::initializer_list<double> lead, int first, int last, std::initializer_list<double> tail)
{
    std::vector<double> w(lead);
    for (int c = first; c <= last; ++c)
        w.push_back(0.1);
    w.insert(w.end(), tail);
    return w;
}

std::vector<int> Columns(int first, int last)
{
    std::vector<int> v;
    for (int c = first; c <= last; ++c)
        v.push_back(c);
    return v;
}

QString Dated(const QDate& d) { return accounts::DateText(d); }

QString Period(const ReportRequest& r) { return Dated(r.from) + QStringLiteral(" To ") + Dated(r.to); }

QString Text(const ReportRequest& r, const char* option) { return r.options.value(QLatin1String(option)).toString(); }

// A missing option reads as 0, which IdFilter takes as no filter.
qint64 Id(const ReportRequest& r, const char* option) { return r.options.value(QLatin1String(option)).toLongLong(); }

// The returned text opens with AND, so it must follow another condition. Its value is bound during
// the call, so calls have to be made in the order of the text. The column name is pasted in as
// SQL; the value alone is bound.
QString TextFilter(const ReportRequest& r, const char* option, const QString& column, sd::Params& params)
{
    const QString v = Text(r, option);
    if (v.isEmpty())
        return {};
    params << v;
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
}

QString IdFilter(const ReportRequest& r, const char* option, const QString& column, sd::Params& params)
{
    const qint64 id = Id(r, option);
    if (id == 0)
        return {};
    params << id;
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
}

// Steps from one rate to the next higher one instead of collecting distinct values over all lines:
// rates 5, 5, 12, 18, 18 give 5, 12, 18. The passes function runs once per part of the statement,
// two or three times, and must bind its values on each run.
QString RatesInUse(const QString& lines, const QString& rate, const std::function<QString(sd::Params&)>& passes, sd::Params& params,
                   bool withNull)
{
    // One line of the rate condition given that passes: its rate.
    const auto first = [&](const QString& condition) {
        QString sql = QStringLiteral("SELECT ") + rate + QStringLiteral(" FROM ") + lines + QStringLiteral(" WHERE ") + condition +
                      QStringLiteral(" AND ");
        sql += passes(params);
        return sql + QStringLiteral(" ORDER BY ") + rate + QStringLiteral(" LIMIT 1");
    };
    QString sql = QStringLiteral("WITH RECURSIVE rates(rate) AS (SELECT (");
    sql += first(rate + QStringLiteral(" IS NOT NULL"));
    sql += QStringLiteral(") UNION ALL SELECT (");
    sql += first(rate + QStringLiteral(" > rates.rate"));
    // When no higher rate is left the inner select gives null. The test inside stops the recursion
    // there, as it would otherwise add nulls without end, and the outer one drops that last null.
    sql += QStringLiteral(") FROM rates WHERE rates.rate IS NOT NULL) SELECT rate AS \"GSTPER\" FROM rates WHERE rate IS NOT NULL");
    if (withNull) {
        sql += QStringLiteral(" UNION ALL SELECT NULL WHERE EXISTS (");
        sql += first(rate + QStringLiteral(" IS NULL"));
        sql += QStringLiteral(")");
    }
    return sql + QStringLiteral(" ORDER BY 1");
}

// The text starts with a comma, so it continues a WITH list already begun. Names sort by place
// from 1 on, with equal names in the order of their ItemID.
QString ItemsInNameOrder(const QString& rows)
{
    return QStringLiteral(", items AS (SELECT i.ItemID AS ItemID, i.ItemName AS ItemName, i.ItemCode AS ItemCode, ROW_NUMBER() OVER "
                          "(ORDER BY i.ItemName, i.ItemID) AS place FROM tblItemMaster i WHERE i.ItemID IN (SELECT ItemId FROM ") +
           rows + QStringLiteral("))");
}

// The query is built once for the whole period and again for each part with nothing but the dates
// changed, so the function passed must take its period from the request it is given.
ReportQuery ReadInParts(const ReportRequest& r, const std::function<ReportQuery(const ReportRequest&)>& query)
{
    ReportQuery q = query(r);
    q.parts = PeriodParts(r.from, r.to, [&](const QDate& from, const QDate& to) {
        ReportRequest part = r;
        part.from = from;
        part.to = to;
        return query(part);
    });
    return q;
}

}  // namespace reports::sales
