/*
 * Lays a banded report out on pages and reads such pages back as text. The sequence function lists
 * the bands to print with the rows each one covers, Evaluator makes their texts, and
 * LayoutBandedReport stacks them down the pages; page footers and page numbers follow once the
 * number of pages is known. Row 0 of the table is its heading, so data starts at row 1. A placed
 * band keeps one text per control, in the order of the controls, so pages must be read with the
 * same report they were laid out from.
 */
#include "core/reports/BandedReport.h"

#include "core/Helpers.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <numeric>

namespace reports {

BandControl* Band::control(const QString& wanted)
{
    for (BandControl& c : controls)
        if (c.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

Band* BandedReport::band(Band::Kind kind, int nth)
{
    // The count goes down only on a band of the wanted kind, so nth starts at 0: 1 gives the
    // second band of that kind.
    for (Band& b : bands)
        if (b.kind == kind && nth-- == 0)
            return &b;
    return nullptr;
}

const Band* BandedReport::band(Band::Kind kind, int nth) const
{
    // The cast is harmless because the other overload changes nothing in the report.
    return const_cast<BandedReport*>(this)->band(kind, nth);
}

BandControl* BandedReport::control(const QString& wanted)
{
    for (Band& b : bands)
        if (BandControl* c = b.control(wanted))
            return c;
    return nullptr;
}

namespace {

bool isNumberFormat(const QString& format)
{
    // A date letter outweighs the digits' signs: "#,##0.00" is a number format, "dd/MM/yy" is not.
    return (format.contains(u'#') || format.contains(u'0')) && !format.contains(u'd') && !format.contains(u'M') &&
           !format.contains(u'y');
}

bool isDateFormat(const QString& format)
{
    return format.contains(u'd') || format.contains(u'M') || format.contains(u'y');
}

QDate dateIn(const QString& text)
{
    const QString t = text.trimmed();
    const QString day = t.section(u' ', 0, 0);
    // Only the part before the first space is tried, so a time after the date does not matter. The
    // first format that fits wins, which makes their order count for texts that fit several.
    for (const char* f : {mdlMain::kShortDateFormat, "yyyy-MM-dd", "dd/MMM/yyyy", "dd/MM/yyyy", "d-MMM-yyyy"}) {
        const QDate d = QDate::fromString(day, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    // Catches a date and time joined by "T", which has no space to split at.
    const QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
    return dt.isValid() ? dt.date() : QDate();
}

// The column of a name, without regard to case; -1 when the rows have none. A parent and its
// child may both have a column of the name: last takes the child's.
int columnOf(const ReportTable& rows, const QString& field, bool last = false)
{
    int found = -1;
    for (int c = 0; c < rows.columnCount(); ++c)
        if (rows.caption(c).compare(field, Qt::CaseInsensitive) == 0) {
            found = c;
            if (!last)
                break;
        }
    return found;
}

// Flattened rows repeat a parent's values on each of its child rows: a parent's column counts
// once per parent, on the row where the parent's values change.
bool parentColumn(const ReportTable& rows, int c) { return rows.bands.size() > 1 && c < rows.bands.front(); }

// The first count of the parent's columns is rows.bands.front(), so this may be called only when
// that list is not empty. The scope's first row always starts a parent; after it, neighbouring
// rows with equal parent columns belong to one parent. A parent amount of 100 repeated on two
// child rows, then 50 on the next parent's row, therefore sums to 150.
bool startsParent(const ReportTable& rows, int r, int first)
{
    if (r == first)
        return true;
    for (int c = 0; c < rows.bands.front(); ++c)
        if (rows.text(r, c) != rows.text(r - 1, c))
            return true;
    return false;
}

// Text that is no number counts as 0, so one odd cell does not spoil a sum.
double numberIn(const QString& text) { return mdlMain::ParseNumber(text.trimmed()).value_or(0); }

// One band to be printed, with the rows its sums and counts run over.
struct Instance {
    int band;
    // 0 when there is no data row, as for page bands; their fields then come out empty.
    int row;
    // Both ends belong to the range; last below first means no rows.
    int first, last;
};

// Keeps references only, so the report and the table must outlive it.
class Evaluator {
public:
    Evaluator(const BandedReport& r, const ReportTable& rows) : report_(r), rows_(rows) {}

    QStringList texts(const Instance& in) const
    {
        QStringList out;
        for (const BandControl& c : report_.bands[static_cast<size_t>(in.band)].controls)
            out << text(c, in);
        return out;
    }

private:
    // A column the table lacks, or a row outside the data, gives empty text rather than an error.
    QString cell(int row, const QString& field, bool child) const
    {
        const int c = columnOf(rows_, field, child);
        return c < 0 || row <= 0 || row >= rows_.rowCount() ? QString() : rows_.text(row, c);
    }
    // The rows of the scope a sum or count takes a column's value from.
    template <typename Fn>
    void eachValue(const QString& field, const Instance& in, Fn fn) const
    {
        // Where parent and child share the name, the child's column is taken, and then every row
        // counts.
        const int col = columnOf(rows_, field, true);
        if (col < 0)
            return;
        const bool parent = parentColumn(rows_, col);
        for (int r = std::max(in.first, 1); r <= in.last && r < rows_.rowCount(); ++r)
            if (!parent || startsParent(rows_, r, in.first))
                fn(rows_.text(r, col));
    }
    QString text(const BandControl& c, const Instance& in) const
    {
        const Band::Kind kind = report_.bands[static_cast<size_t>(in.band)].kind;
        switch (c.kind) {
        case BandControl::Label:
        // The caption goes out with its placeholders; they are replaced after all pages exist.
        case BandControl::PageNumber:
            return c.caption;
        case BandControl::Field:
            return FormatBandValue(cell(in.row, c.field, kind == Band::Detail), c.format);
        case BandControl::Sum: {
            double sum = 0;
            eachValue(c.field, in, [&](const QString& v) { sum += numberIn(v); });
            return FormatBandValue(mdlMain::NumberText(sum), c.format);
        }
        case BandControl::Count: {
            int n = 0;
            // Empty cells are not counted, so this is the number of filled values, not of rows.
            eachValue(c.field, in, [&](const QString& v) { n += v.isEmpty() ? 0 : 1; });
            return QString::number(n);
        }
        case BandControl::Image:
        case BandControl::Line:
            return QString();
        }
        return QString();
    }
    const BandedReport& report_;
    const ReportTable& rows_;
};

// Values are upper-cased, so a difference in case alone starts no new group. The separator keeps
// "AB" with "C" apart from "A" with "BC".
QString groupKey(const ReportTable& rows, int r, const QStringList& fields)
{
    QString key;
    for (const QString& f : fields) {
        const int c = columnOf(rows, f);
        key += (c < 0 ? QString() : rows.text(r, c).toUpper()) + QChar(0x1f);
    }
    return key;
}

// The bands in print order over the rows: the report header, for each row the footers of the
// groups it closes (inner first) and the headers of those it opens (outer first), its detail,
// then the last footers and the report footer.
std::vector<Instance> sequence(const BandedReport& report, const ReportTable& rows)
{
    std::vector<int> headers, footers, details;
    for (int i = 0; i < static_cast<int>(report.bands.size()); ++i)
        if (report.bands[static_cast<size_t>(i)].kind == Band::GroupHeader)
            headers.push_back(i);
        else if (report.bands[static_cast<size_t>(i)].kind == Band::Detail)
            details.push_back(i);
    // Pairs each header with the footer that has the same groupBy, the last one if there are
    // several, and -1 if there is none. Both lists then share the level as index, 0 being the
    // outermost.
    for (const int h : headers) {
        int f = -1;
        for (int i = 0; i < static_cast<int>(report.bands.size()); ++i)
            if (report.bands[static_cast<size_t>(i)].kind == Band::GroupFooter &&
                report.bands[static_cast<size_t>(i)].groupBy == report.bands[static_cast<size_t>(h)].groupBy)
                f = i;
        footers.push_back(f);
    }
    const int last = rows.rowCount() - 1;
    const int levels = static_cast<int>(headers.size());
    std::vector<Instance> out;
    auto each = [&](Band::Kind kind, int row, int first, int lastRow) {
        for (int i = 0; i < static_cast<int>(report.bands.size()); ++i)
            if (report.bands[static_cast<size_t>(i)].kind == kind)
                out.push_back({i, row, first, lastRow});
    };
    // With no data rows last is 0, so the range 1 to 0 is empty and sums give 0.
    each(Band::ReportHeader, last >= 1 ? 1 : 0, 1, last);
    std::vector<QString> keys(static_cast<size_t>(levels));
    // For each level, the first row of the open group and the place of its header in the output.
    // An index is kept, not a pointer, because the output vector moves as it grows.
    std::vector<int> starts(static_cast<size_t>(levels), 1), headerAt(static_cast<size_t>(levels), -1);
    auto close = [&](int from, int lastRow) {
        for (int l = levels - 1; l >= from; --l) {
            // The header went out when only its first row was known; its range is extended now, so
            // that a sum in a header covers the whole group.
            if (headerAt[static_cast<size_t>(l)] >= 0)
                out[static_cast<size_t>(headerAt[static_cast<size_t>(l)])].last = lastRow;
            if (footers[static_cast<size_t>(l)] >= 0)
                out.push_back({footers[static_cast<size_t>(l)], lastRow, starts[static_cast<size_t>(l)], lastRow});
        }
    };
    for (int r = 1; r <= last; ++r) {
        // Becomes the outermost level whose key differs from the row before; levels means that no
        // group changed. With rows North/A, North/B, South/B, row 2 gives 1 and reopens only the
        // inner group, while row 3 gives 0 and reopens both, although B stays the same.
        int changed = levels;
        QString outer;
        for (int l = 0; l < levels; ++l) {
            outer += groupKey(rows, r, report.bands[static_cast<size_t>(headers[static_cast<size_t>(l)])].groupBy) + u'\x1e';
            if (changed == levels && (r == 1 || outer != keys[static_cast<size_t>(l)]))
                changed = l;
            // Stored for every level, also after a change was found, so the next row is compared
            // with this one.
            keys[static_cast<size_t>(l)] = outer;
        }
        // Must run before the headers below, since closing still needs the old starts and header
        // places. Row 1 has nothing to close.
        if (r > 1)
            close(changed, r - 1);
        for (int l = changed; l < levels; ++l) {
            starts[static_cast<size_t>(l)] = r;
            headerAt[static_cast<size_t>(l)] = static_cast<int>(out.size());
            out.push_back({headers[static_cast<size_t>(l)], r, r, r});
        }
        for (const int d : details)
            out.push_back({d, r, r, r});
    }
    // Without data no group was opened, so no group footer may be printed.
    if (last >= 1)
        close(0, last);
    each(Band::ReportFooter, last >= 1 ? last : 0, 1, last);
    return out;
}

}  // namespace

QString FormatBandValue(const QString& text, const QString& format)
{
    if (format.isEmpty() || text.isEmpty())
        return text;
    if (isNumberFormat(format)) {
        const auto n = mdlMain::ParseNumber(text.trimmed());
        // Text that cannot be read as a number is shown as it stands.
        return n ? mdlMain::FormatNumber(*n, format) : text;
    }
    // Has to come before the date test, because the M in QALAMT would pass for a month.
    if (format.compare(QLatin1String("QALQTY"), Qt::CaseInsensitive) == 0 ||
        format.compare(QLatin1String("QALAMT"), Qt::CaseInsensitive) == 0 ||
        format.compare(QLatin1String("QALDATE"), Qt::CaseInsensitive) == 0)
        return text;  // a tag the page set-up has not replaced
    if (isDateFormat(format)) {
        const QDate d = dateIn(text);
        return d.isValid() ? d.toString(format) : text;
    }
    return text;
}

// Returns at least one page, even for a table without data. Bands are placed in sequence order and
// never split.
std::vector<BandedPage> LayoutBandedReport(const BandedReport& report, const ReportTable& rows)
{
    const Evaluator eval(report, rows);
    const std::vector<Instance> all = sequence(report, rows);
    int pageHeader = -1, pageFooter = -1;
    for (int i = 0; i < static_cast<int>(report.bands.size()); ++i) {
        if (report.bands[static_cast<size_t>(i)].kind == Band::PageHeader && pageHeader < 0)
            pageHeader = i;
        if (report.bands[static_cast<size_t>(i)].kind == Band::PageFooter && pageFooter < 0)
            pageFooter = i;
    }
    auto height = [&](int b) { return b < 0 ? 0.0 : report.bands[static_cast<size_t>(b)].height; };
    // The footer's height is set aside on every page. With a page height of 1000, a bottom margin
    // of 100 and a footer of 50, bands may reach down to 850.
    const double bottom = report.pageHeight - report.bottomMargin - height(pageFooter);

    std::vector<BandedPage> pages;
    double y = 0;
    bool holdsRows = false;
    auto place = [&](int band, int row, const QStringList& texts) {
        pages.back().bands.push_back({band, y, row, texts});
        y += height(band);
    };
    // Does not check for room: the caller decides when a page is full.
    auto newPage = [&](bool withHeader) {
        pages.emplace_back();
        y = report.topMargin;
        holdsRows = false;
        if (withHeader && pageHeader >= 0)
            place(pageHeader, 0, eval.texts({pageHeader, 0, 1, rows.rowCount() - 1}));
    };
    newPage(false);
    bool headerDue = true;  // page 1: the report header first, then the page header
    for (const Instance& in : all) {
        const bool reportHeader = report.bands[static_cast<size_t>(in.band)].kind == Band::ReportHeader;
        if (!reportHeader && headerDue) {
            headerDue = false;
            if (pageHeader >= 0)
                place(pageHeader, 0, eval.texts({pageHeader, 0, 1, rows.rowCount() - 1}));
        }
        // A band that ends exactly at the bottom still fits. The flag lets a band taller than the
        // page go onto a fresh page as it is; without it, such a band would first leave behind a
        // page holding nothing but its header.
        if (holdsRows && y + height(in.band) > bottom)
            newPage(true);
        place(in.band, in.row, eval.texts(in));
        holdsRows = true;
    }
    // Reached with the header still due when the report printed nothing except report headers, or
    // no band at all.
    if (headerDue && pageHeader >= 0)
        place(pageHeader, 0, eval.texts({pageHeader, 0, 1, rows.rowCount() - 1}));
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
        BandedPage& page = pages[static_cast<size_t>(p)];
        if (pageFooter >= 0) {
            // The footer is placed from the page's lower edge, not below the last band, so it sits
            // at the same height on every page.
            y = report.pageHeight - report.bottomMargin - height(pageFooter);
            page.bands.push_back({pageFooter, y, 0, eval.texts({pageFooter, 0, 1, rows.rowCount() - 1})});
        }
        for (PlacedBand& pb : page.bands) {
            const Band& band = report.bands[static_cast<size_t>(pb.band)];
            // The case of the placeholder matters: "Page %p of %P" on the second of five pages
            // becomes "Page 2 of 5".
            for (size_t c = 0; c < band.controls.size(); ++c)
                if (band.controls[c].kind == BandControl::PageNumber)
                    pb.texts[static_cast<qsizetype>(c)] =
                        QString(band.controls[c].caption).replace(QLatin1String("%p"), QString::number(p + 1)).replace(QLatin1String("%P"), QString::number(count));
        }
    }
    return pages;
}

// Gives the first field name the table has no column for, or an empty text when none is missing.
// Hidden controls are checked too.
QString MissingBandField(const BandedReport& report, const ReportTable& rows)
{
    // A table without columns would make every field look missing, so it is not judged.
    if (rows.columnCount() == 0)
        return QString();
    for (const Band& band : report.bands)
        for (const BandControl& c : band.controls)
            if ((c.kind == BandControl::Field || c.kind == BandControl::Sum || c.kind == BandControl::Count) &&
                columnOf(rows, c.field) < 0)
                return c.field;
    return QString();
}

// Gives one line per placed band, page headers and footers included, with the cells parted by
// tabs.
QStringList BandedReportText(const BandedReport& report, const std::vector<BandedPage>& pages)
{
    QStringList lines;
    for (const BandedPage& page : pages)
        for (const PlacedBand& pb : page.bands) {
            const Band& band = report.bands[static_cast<size_t>(pb.band)];
            std::vector<size_t> order(band.controls.size());
            std::iota(order.begin(), order.end(), size_t(0));
            // Controls whose tops differ by at most 120 are compared as one line, by their left
            // edge. Tops of 100 and 200 with lefts of 3000 and 500 put the second control first;
            // tops of 100 and 250 go by height instead.
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                return band.controls[a].top + 120 < band.controls[b].top ||
                       (std::abs(band.controls[a].top - band.controls[b].top) <= 120 && band.controls[a].left < band.controls[b].left);
            });
            QStringList cells;
            // The order holds control indexes, not texts, so each cell still finds its text at the
            // control's own place.
            for (const size_t c : order)
                if (band.controls[c].visible && band.controls[c].kind != BandControl::Image && band.controls[c].kind != BandControl::Line)
                    cells << pb.texts[static_cast<qsizetype>(c)];
            lines << cells.join(u'\t');
        }
    return lines;
}

}  // namespace reports
