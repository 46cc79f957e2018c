// The report table against a plain grid of texts and looks put through the same changes: cells
// written over until their old characters are cleared away, short texts many cells show written
// over in one of them, a run of a row's cells given one text, texts too long for a block, more looks
// than are searched one by one, figures written straight in, rows and columns put in, taken out and
// moved, copies and slices.
// Its canonical text must be the plain grid's; and the report formatter's dates and amounts are
// those of the program's own conversions.
#include "CoreFixture.h"

#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/reports/CellFormat.h"
#include "core/reports/ReportTable.h"

#include <cmath>
#include <optional>
#include <random>

namespace {

struct Plain {
    std::vector<std::vector<QString>> texts{{}};
    std::vector<std::vector<reports::CellStyle>> looks{{}};
    int columns = 0;

    int rows() const { return static_cast<int>(texts.size()); }
    void setColumns(int n)
    {
        columns = n;
        for (auto& r : texts)
            r.resize(static_cast<size_t>(n));
        for (auto& r : looks)
            r.resize(static_cast<size_t>(n));
    }
    void insertRow(int at)
    {
        texts.insert(texts.begin() + at, std::vector<QString>(static_cast<size_t>(columns)));
        looks.insert(looks.begin() + at, std::vector<reports::CellStyle>(static_cast<size_t>(columns)));
    }
    void removeRow(int at)
    {
        texts.erase(texts.begin() + at);
        looks.erase(looks.begin() + at);
    }
    // The same as a report table made cell by cell.
    reports::ReportTable table() const
    {
        reports::ReportTable t;
        t.setColumnCount(columns);
        t.setRowCount(rows());
        for (int r = 0; r < rows(); ++r)
            for (int c = 0; c < columns; ++c) {
                t.setText(r, c, texts[size_t(r)][size_t(c)]);
                t.setStyle(r, c, looks[size_t(r)][size_t(c)]);
            }
        return t;
    }
};

void expectSame(const reports::ReportTable& t, const Plain& p, const char* after)
{
    ASSERT_EQ(t.rowCount(), p.rows()) << after;
    ASSERT_EQ(t.columnCount(), p.columns) << after;
    for (int r = 0; r < p.rows(); ++r)
        for (int c = 0; c < p.columns; ++c) {
            ASSERT_EQ(t.text(r, c), p.texts[size_t(r)][size_t(c)]) << after << " cell " << r << ", " << c;
            ASSERT_TRUE(t.style(r, c) == p.looks[size_t(r)][size_t(c)]) << after << " look " << r << ", " << c;
        }
    EXPECT_EQ(t.toText(), p.table().toText()) << after;
}

}  // namespace

TEST(ReportTableTest, KeepsWhatAPlainGridKeepsThroughEveryChange)
{
    std::mt19937 rnd(68);
    const auto pick = [&](int n) { return n <= 0 ? 0 : static_cast<int>(rnd() % static_cast<unsigned>(n)); };
    const auto someText = [&]() -> QString {
        switch (pick(40)) {
        case 0:
        case 1:
        case 2:
            return {};
        case 3:
            return QString(65536 + pick(100), QChar(u'a' + pick(26)));  // too long for the blocks of characters
        case 4:
            return QStringLiteral("a|b\nc\\d");
        default:
            return QString(1 + pick(300), QChar(u'A' + pick(26))) + QString::number(pick(1000));
        }
    };
    reports::ReportTable t;
    Plain p;
    t.setColumnCount(6);
    p.setColumns(6);
    for (int i = 0; i < 40; ++i) {
        t.addRow();
        p.insertRow(p.rows());
    }
    for (int step = 0; step < 4000; ++step) {
        const int r = pick(p.rows()), c = pick(p.columns);
        switch (pick(20)) {
        case 0:
            t.insertRow(r);
            p.insertRow(r);
            break;
        case 1:
            if (r > 0) {
                t.removeRow(r);
                p.removeRow(r);
            }
            break;
        case 2: {
            const int n = std::max(1, p.columns + pick(3) - 1);
            t.setColumnCount(n);
            p.setColumns(n);
            break;
        }
        case 3: {
            const int other = pick(p.columns);
            t.swapColumns(c, other);
            for (int row = 0; row < p.rows(); ++row) {
                std::swap(p.texts[size_t(row)][size_t(c)], p.texts[size_t(row)][size_t(other)]);
                std::swap(p.looks[size_t(row)][size_t(c)], p.looks[size_t(row)][size_t(other)]);
            }
            break;
        }
        case 4: {
            const int to = pick(p.columns);
            t.moveColumn(c, to);
            for (int row = 0; row < p.rows(); ++row) {
                auto& texts = p.texts[size_t(row)];
                auto& looks = p.looks[size_t(row)];
                const QString text = texts[size_t(c)];
                const reports::CellStyle look = looks[size_t(c)];
                texts.erase(texts.begin() + c);
                looks.erase(looks.begin() + c);
                texts.insert(texts.begin() + to, text);
                looks.insert(looks.begin() + to, look);
            }
            break;
        }
        case 5: {
            if (r < 1)
                break;
            const int last = std::min(p.rows() - 1, r + pick(5));
            // A slice holds the heading and those rows.
            const reports::ReportTable part = t.slice(r, last);
            ASSERT_EQ(part.rowCount(), last - r + 2);
            for (int row = r; row <= last; ++row)
                for (int col = 0; col < p.columns; ++col) {
                    ASSERT_EQ(part.text(row - r + 1, col), p.texts[size_t(row)][size_t(col)]);
                    ASSERT_TRUE(part.style(row - r + 1, col) == p.looks[size_t(row)][size_t(col)]);
                }
            // The rows of another table, its looks numbered its own way (backwards), appended.
            Plain other;
            other.setColumns(p.columns);
            for (int row = last; row >= r; --row) {
                other.texts.push_back(p.texts[size_t(row)]);
                other.looks.push_back(p.looks[size_t(row)]);
            }
            const reports::ReportTable from = other.table();
            t.appendRows(from, 1, from.rowCount() - 1);
            for (int row = 1; row < other.rows(); ++row) {
                p.texts.push_back(other.texts[size_t(row)]);
                p.looks.push_back(other.looks[size_t(row)]);
            }
            break;
        }
        case 6: {
            // A copy changed afterwards leaves the table it was copied from as it was.
            reports::ReportTable copy = t;
            copy.setText(r, c, QStringLiteral("only the copy"));
            copy.style(r, c).italic = true;
            ASSERT_EQ(t.text(r, c), p.texts[size_t(r)][size_t(c)]);
            ASSERT_TRUE(t.style(r, c) == p.looks[size_t(r)][size_t(c)]);
            t = std::move(copy);
            p.texts[size_t(r)][size_t(c)] = QStringLiteral("only the copy");
            p.looks[size_t(r)][size_t(c)].italic = true;
            break;
        }
        case 7:
        case 8: {
            // More colours than the looks searched one by one.
            const qint64 colour = 0x010101 * pick(40);
            t.style(r, c).backColor = colour;
            p.looks[size_t(r)][size_t(c)].backColor = colour;
            if (pick(3) == 0) {
                t.style(r, c).bold = true;
                p.looks[size_t(r)][size_t(c)].bold = true;
            }
            break;
        }
        case 9:
            t.setStyle(r, c, {});
            p.looks[size_t(r)][size_t(c)] = {};
            break;
        case 10: {
            // A figure written straight into the store, over a longer or a shorter text.
            const double figures[] = {0, -0.004, 1234.5, -98765.4321, 1e16, std::nan(""), 0.125};
            const double v = figures[pick(7)];
            const int decimals = pick(4);
            t.setNumber(r, c, v, decimals);
            p.texts[size_t(r)][size_t(c)] = mdlMain::NumberText(v, decimals);
            break;
        }
        case 11: {
            // A run of a row's cells given one look.
            const int last = c + pick(p.columns - c);
            reports::CellStyle look;
            look.backColor = 0x010101 * pick(40);
            t.setStyle(r, c, last, look);
            for (int col = c; col <= last; ++col)
                p.looks[size_t(r)][size_t(col)] = look;
            break;
        }
        case 12:
        case 13: {
            // Short texts many cells of a column show (kept once), then some written over by a
            // shorter text, a longer one or a figure: the cells sharing them keep theirs.
            static const QString shared[] = {QStringLiteral("0.00"), QStringLiteral("01-May-2026"), QStringLiteral("OpenTrans"),
                                             QStringLiteral("Sales"), QStringLiteral("S")};
            for (int row = r; row < std::min(p.rows(), r + 8); ++row) {
                const QString& text = shared[pick(5)];
                t.setText(row, c, text);
                p.texts[size_t(row)][size_t(c)] = text;
            }
            break;
        }
        case 14: {
            // A run of a row's cells given one text (a rule), kept once for all of them; later
            // steps write over some of them, and the others keep it.
            const int last = c + pick(p.columns - c);
            const QString text = pick(4) == 0 ? t.text(pick(p.rows()), pick(p.columns)) : someText();
            t.setText(r, c, last, text);
            for (int col = c; col <= last; ++col)
                p.texts[size_t(r)][size_t(col)] = text;
            break;
        }
        default: {
            // Cells written over and over, their own text among what they take.
            const QString text = pick(10) == 0 ? t.text(pick(p.rows()), pick(p.columns)) : someText();
            t.setText(r, c, text);
            p.texts[size_t(r)][size_t(c)] = text;
            break;
        }
        }
        if (step % 500 == 0)
            expectSame(t, p, qPrintable(QStringLiteral("step %1").arg(step)));
    }
    expectSame(t, p, "the last step");
}

// A long report's table: more cells and characters than one of its blocks holds (several of
// each), every text read back from the table, from a copy outliving it, and after the table
// is cut short and grown again (the new rows' cells empty).
TEST(ReportTableTest, KeepsEveryTextOfATableOfManyBlocks)
{
    constexpr int kColumns = 30, kRows = 20000;
    const auto textOf = [](int r, int c) {
        // Texts a column shows again (kept once) among texts of their own.
        return c % 3 == 0 ? QStringLiteral("same %1").arg(c) : QStringLiteral("%1:%2 of many").arg(r).arg(c);
    };
    std::optional<reports::ReportTable> t(std::in_place);
    t->setColumnCount(kColumns);
    for (int r = 1; r <= kRows; ++r) {
        ASSERT_EQ(t->addRow(), r);
        for (int c = 0; c < kColumns; ++c)
            if ((r + c) % 7 != 0)
                t->setText(r, c, textOf(r, c));
    }
    const auto expectTexts = [&](const reports::ReportTable& table, int rows, const char* which) {
        ASSERT_EQ(table.rowCount(), rows + 1) << which;
        for (int r = 1; r <= rows; ++r)
            for (int c = 0; c < kColumns; ++c)
                ASSERT_EQ(table.text(r, c), (r + c) % 7 != 0 ? textOf(r, c) : QString()) << which << " cell " << r << ", " << c;
    };
    expectTexts(*t, kRows, "the table");
    const reports::ReportTable copy = *t;
    t.reset();
    expectTexts(copy, kRows, "the copy");

    reports::ReportTable cut = copy;
    cut.setRowCount(1 + 100);
    expectTexts(cut, 100, "cut short");
    cut.setRowCount(1 + kRows);
    for (int r = 101; r <= kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            ASSERT_TRUE(cut.text(r, c).isEmpty()) << "grown again, cell " << r << ", " << c;
    expectTexts(copy, kRows, "the copy after the other changed");
}

TEST(ReportTableTest, TheFormatterWritesDatesAndAmountsAsTheProgramDoes)
{
    reports::CellFormat format;
    const QDate dates[] = {QDate(2026, 4, 5),  QDate(2026, 4, 5),  QDate(1999, 12, 31), QDate(2024, 2, 29),
                           QDate(1, 1, 1),     QDate(999, 11, 30), QDate(9999, 12, 31), QDate(-5, 3, 1),
                           QDate(10000, 1, 1), QDate(),            QDate(2026, 4, 5)};
    for (const QDate& d : dates)
        EXPECT_EQ(format.date(d), d.toString(QLatin1String(mdlMain::kShortDateFormat))) << d.toString(Qt::ISODate).toStdString();
    for (const double v : {0.0, -0.004, 0.005, 1234.5, -1234.565, 99999999.995, 1e12, -0.0})
        EXPECT_EQ(format.amount(v), fig::amount(v)) << v;
}
