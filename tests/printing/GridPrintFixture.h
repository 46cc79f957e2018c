#pragma once
// A printer whose text measures are plain figures (a character is size x 10 twips wide, a line
// size x 20 twips high) and report tables of cells named by their row and column.

#include "printing/graphical/GridPageLayout.h"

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

}  // namespace gridprinttest
