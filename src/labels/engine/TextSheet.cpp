/*
 * Turns the label grid into the bytes of a dot-matrix print. BuildTextSheet encodes each label's
 * values and lays them out four to a band; TextSheetJob then puts the reverse feed and the left
 * margin round that sheet. Width, spacing and margin are read leniently from typed text, while a
 * reverse feed that is not a number stops the job. Values are encoded before they are cut or
 * padded, so a cell's width in bytes is also its width in printed characters. Nothing is kept
 * between calls: the caller holds the sheet and passes it on.
 */
#include "labels/engine/TextSheet.h"

#include "core/Figures.h"
#include "platform/TextFile.h"

#include <cmath>

namespace labels {

namespace {

const QByteArray kCondensed("\x1b\x0f", 2);
const QByteArray kDouble("\x0e", 1);
const QByteArray kCrLf("\r\n", 2);
constexpr char kCancelCondensed = 18;
constexpr int kPerBand = 4;

// The leading number of a box ("12abc" 12), 0 when there is none: what a typed setting means.
double leading(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    while (end < t.size() && (t[end].isDigit() || t[end] == u'.' || (end == 0 && (t[end] == u'-' || t[end] == u'+'))))
        ++end;
    return fig::parse(t.left(end)).value_or(0);
}

// Ties go to the even number in the default rounding mode: 5.5 gives 6, 2.5 gives 2.
int halfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// Text in the printer's code page, cut or padded with blanks to width.
QByteArray cell(const QByteArray& text, int width)
{
    if (width <= 0)
        return {};
    QByteArray c = text.left(width);
    if (c.size() < width)
        c.append(QByteArray(width - c.size(), ' '));
    return c;
}

// Values in the program's single-byte code page, as every raw job takes them.
QByteArray bytesOf(const QString& text) { return sd::textfile::encode(text); }

QByteArray rightTrimmed(QByteArray line)
{
    while (line.endsWith(' '))
        line.chop(1);
    return line;
}

struct Label {
    QByteArray caption, name, code, price;
};

}  // namespace

CellWidths SheetCellWidths(const QString& width)
{
    int w = static_cast<int>(std::trunc(leading(width)));
    if (w <= 0)
        w = 22;
    // W 22 gives big 19 (from 18.7), small 38 (37.62), batch 6 (5.5) and price 13 (13.2). Batch
    // and price stand side by side in double width, so together they take about the room of one
    // big cell.
    return {halfEven(w * 0.85), halfEven(w * 1.71), halfEven(w * 0.5 / 2), halfEven(w * 1.2 / 2)};
}

QByteArray BuildTextSheet(const LabelGrid& g, const SheetSettings& s)
{
    if (s.format == SheetFormat::None)
        return {};
    const CellWidths w = SheetCellWidths(s.width);
    QVector<Label> labels;
    for (int r : ExpandLabels(g, true)) {
        labels.push_back({bytesOf(s.caption), bytesOf(g.cell(r, colItemName)), bytesOf(g.cell(r, colBatchCode).toUpper()),
                          bytesOf(QStringLiteral("Rs.") + fig::amount(fig::value(g.cell(r, colMRP))))});
    }
    // The last band takes what is left over and may hold no label: 3 labels make one band, 4 make
    // two, and a grid without labels still gives one band of bare line ends.
    const int bands = int(labels.size()) / kPerBand + 1;
    const int spacing = qMax(0, static_cast<int>(std::trunc(leading(s.spacing))));
    QByteArray bars(8, ' ');
    for (unsigned char b : {179, 221, 219, 179, 221, 219, 179})
        bars.append(char(b));
    QByteArray out;
    out.reserve(bands * 4 * (kPerBand * (w.small + 4) + 2));
    for (int band = 0; band < bands; ++band) {
        QByteArray line[4];
        for (int slot = 0; slot < kPerBand; ++slot) {
            const int i = band * kPerBand + slot;
            if (i >= labels.size())
                break;
            const Label& l = labels[i];
            if ((l.name + l.code + l.price).trimmed().isEmpty())
                continue;
            const QByteArray code = l.code.trimmed(), price = l.price.trimmed();
            switch (s.format) {
            case SheetFormat::Default:
                line[0] += kCondensed + kDouble + cell(l.caption, w.big);
                line[1] += kCondensed + cell(l.name, w.small);
                line[2] += kCondensed + kDouble + cell(code, w.big);
                line[3] += kCondensed + kDouble + cell(price, w.big);
                break;
            // Pads code and price as they stand, blanks in front included, where the other formats
            // trim them first.
            case SheetFormat::Short:
                line[0] += kCondensed + kDouble + cell(l.code, w.big);
                line[1] += kCondensed + kDouble + cell(l.price, w.big);
                line[2] += kCondensed + cell(l.caption, w.small);
                line[3] += kCondensed + cell(QByteArray(), w.big);
                break;
            case SheetFormat::BarCode:
                line[0] += kCondensed + kDouble + cell(l.caption, w.big);
                line[1] += kCondensed + cell(l.name, w.small);
                line[2] += kCondensed + cell(bars, w.small);
                line[3] += kCondensed + kDouble + cell(code, w.batch) + cell(price, w.price);
                break;
            case SheetFormat::None:
                break;
            }
        }
        // Padding behind the last cell of a line is dropped; padding between cells stays, as it
        // keeps the labels in their columns.
        for (const QByteArray& l : line)
            out += rightTrimmed(l) + kCrLf;
        for (int k = 0; k < spacing; ++k)
            out += kCrLf;
    }
    return out;
}

QByteArray WithLeftMargin(const QByteArray& sheet, const QString& leftMargin)
{
    const int m = static_cast<int>(std::trunc(leading(leftMargin)));
    if (m <= 0)
        return sheet;
    const QByteArray blanks(m, ' ');
    // The margin also follows the last line end: with 2, "A" CR LF becomes two blanks, "A", CR LF
    // and two more blanks.
    QByteArray out = blanks;
    out += QByteArray(sheet).replace(kCrLf, kCrLf + blanks);
    return out;
}

std::optional<QByteArray> TextSheetJob(const QByteArray& sheet, const QString& reverse, const QString& leftMargin,
                                       QString* error)
{
    const auto r = fig::parse(reverse.trimmed().isEmpty() ? QStringLiteral("0") : reverse.trimmed());
    if (!r) {
        if (error)
            *error = QStringLiteral("The reverse feed \"%1\" is not a number.").arg(reverse);
        return std::nullopt;
    }
    QByteArray job;
    const long long feed = static_cast<long long>(std::trunc(*r));
    // Lines of 1/6 inch fed back in steps of at most seven (252/216 inch).
    const long long steps = feed >= 0 ? static_cast<long long>(std::floor(feed / 7.0 + 0.45 + 0.5)) : 0;
    // Adding 0.95 before rounding down rounds the steps up: 10 lines give 2 steps (1.43 + 0.95 =
    // 2.38), sent as 252 for seven lines and 108 (3 * 36) for the other three. Zero or below gives
    // no step.
    long long rest = feed;
    for (long long k = 0; k < steps; ++k) {
        job += "\x1bj";
        if (rest >= 8) {
            job += char(252);
            rest -= 7;
        } else {
            job += char(static_cast<unsigned char>(qBound(0LL, rest, 7LL) * 36));
        }
    }
    job += kCancelCondensed;
    job += WithLeftMargin(sheet, leftMargin);
    return job;
}

}  // namespace labels
