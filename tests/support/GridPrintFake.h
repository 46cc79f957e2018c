#pragma once
// A printer whose text measures are plain figures (a character is size x 10 twips wide, a line
// size x 20 twips high), report tables of cells named by their row and column, and the drawings
// of a print as text for golden files.

#include "printing/graphical/GridPageRender.h"

#include <cmath>
#include <vector>

namespace gridprinttest {

class FakeMetrics : public printing::PaperMetrics {
public:
    FakeMetrics(double width, double height, QRectF printable = QRectF())
        : PaperMetrics(QSizeF(width, height), printable.isValid() ? printable : QRectF(0, 0, width, height))
    {
    }
    double textWidth(const printing::GridFont& f, const QString& text) const override { return text.size() * f.size * 10; }
    double textHeight(const printing::GridFont& f, const QString& text) const override
    {
        return double(text.count(u'\n') + 1) * f.size * 20;
    }
};

// cols columns of the given width (twips) under captions C0, C1, ...; rows rows of "R<r>C<c>".
inline reports::ReportTable grid(int cols, int width, int rows)
{
    reports::ReportTable t;
    t.setColumnCount(cols);
    for (int c = 0; c < cols; ++c) {
        t.column(c).width = width;
        t.setCaption(c, QStringLiteral("C%1").arg(c));
    }
    for (int r = 1; r <= rows; ++r) {
        const int row = t.addRow();
        for (int c = 0; c < cols; ++c)
            t.setText(row, c, QStringLiteral("R%1C%2").arg(r).arg(c));
    }
    return t;
}

// Every page the layout counted, drawn into a log (no output).
inline std::vector<printing::DrawOp> DrawPages(printing::GridPageLayout& l)
{
    std::vector<printing::DrawOp> log;
    printing::GridPageRenderer r(l, nullptr, &log);
    for (int p = 1; p <= r.totalPages(); ++p)
        r.printPage(p);
    return log;
}

// A line a drawing: page, kind, where (whole twips; a text by its corner only, its width being
// the font's), bold and the text.
inline QString DrawLogText(const std::vector<printing::DrawOp>& log)
{
    QStringList lines;
    for (const printing::DrawOp& op : log) {
        const auto n = [](double v) { return QString::number(std::lround(v)); };
        QString line = QStringLiteral("p%1 ").arg(op.page);
        if (op.kind == printing::DrawOp::Text)
            line += QStringLiteral("text %1,%2%3 \"%4\"").arg(n(op.rect.x()), n(op.rect.y()), op.bold ? " bold" : "", op.text);
        else
            line += QStringLiteral("box %1,%2 %3x%4").arg(n(op.rect.x()), n(op.rect.y()), n(op.rect.width()), n(op.rect.height()));
        lines << line;
    }
    return lines.join(u'\n') + u'\n';
}

}  // namespace gridprinttest
