#include "core/reports/ReportTable.h"

#include "core/Helpers.h"

#include <algorithm>

namespace reports {

namespace {
const CellStyle kNoStyle;

// A cell's text on one line of the canonical text: line breaks and the separator spelt out.
QString oneLine(QString s)
{
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(u'\r', QStringLiteral("\\r"));
    s.replace(u'\n', QStringLiteral("\\n"));
    s.replace(u'|', QStringLiteral("\\|"));
    return s;
}

QString variantText(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::Double)
        return mdlMain::NumberText(v.toDouble());
    return v.toString();
}

QString marks(const CellStyle& s)
{
    QString m;
    if (s.bold)
        m += *s.bold ? QStringLiteral("{b}") : QStringLiteral("{-b}");
    if (s.italic)
        m += *s.italic ? QStringLiteral("{i}") : QStringLiteral("{-i}");
    if (s.underline)
        m += *s.underline ? QStringLiteral("{u}") : QStringLiteral("{-u}");
    if (s.fontName)
        m += QStringLiteral("{f:%1}").arg(*s.fontName);
    if (s.fontSize)
        m += QStringLiteral("{s:%1}").arg(mdlMain::NumberText(*s.fontSize));
    if (s.fontWidth)
        m += QStringLiteral("{w:%1}").arg(mdlMain::NumberText(*s.fontWidth));
    if (s.foreColor)
        m += QStringLiteral("{fc:%1}").arg(ColorName(*s.foreColor));
    if (s.backColor)
        m += QStringLiteral("{bc:%1}").arg(ColorName(*s.backColor));
    return m;
}
}  // namespace

QString ColorName(qint64 bgr)
{
    const int r = int(bgr & 0xFF), g = int((bgr >> 8) & 0xFF), b = int((bgr >> 16) & 0xFF);
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QChar(u'0'))
        .arg(g, 2, 16, QChar(u'0'))
        .arg(b, 2, 16, QChar(u'0'));
}

void ReportTable::setColumnCount(int n)
{
    n = std::max(0, n);
    columns_.resize(static_cast<size_t>(n));
    for (Row& r : rows_)
        r.cells.resize(static_cast<size_t>(n));
}

void ReportTable::setRowCount(int n)
{
    n = std::max(1, n);
    const size_t old = rows_.size();
    rows_.resize(static_cast<size_t>(n));
    for (size_t i = old; i < rows_.size(); ++i)
        rows_[i].cells.resize(columns_.size());
}

QString ReportTable::text(int r, int c) const
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount())
        return {};
    return rows_[static_cast<size_t>(r)].cells[static_cast<size_t>(c)].text;
}

void ReportTable::setText(int r, int c, const QString& text)
{
    rows_.at(static_cast<size_t>(r)).cells.at(static_cast<size_t>(c)).text = text;
}

const CellStyle& ReportTable::style(int r, int c) const
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount())
        return kNoStyle;
    return rows_[static_cast<size_t>(r)].cells[static_cast<size_t>(c)].style;
}

CellStyle& ReportTable::style(int r, int c)
{
    return rows_.at(static_cast<size_t>(r)).cells.at(static_cast<size_t>(c)).style;
}

int ReportTable::addRow()
{
    rows_.emplace_back();
    rows_.back().cells.resize(columns_.size());
    return rowCount() - 1;
}

void ReportTable::insertRow(int r)
{
    r = std::clamp(r, 0, rowCount());
    Row row;
    row.cells.resize(columns_.size());
    rows_.insert(rows_.begin() + r, std::move(row));
}

void ReportTable::removeRow(int r)
{
    if (r > 0 && r < rowCount())
        rows_.erase(rows_.begin() + r);
}

void ReportTable::setFormatString(const QString& format)
{
    const QStringList parts = format.split(u'|');
    if (parts.size() > columnCount())
        setColumnCount(static_cast<int>(parts.size()));
    for (int c = 0; c < parts.size(); ++c) {
        QString caption = parts[c];
        if (!caption.isEmpty() && (caption[0] == u'<' || caption[0] == u'>' || caption[0] == u'^')) {
            column(c).align = caption[0];
            caption.remove(0, 1);
        }
        setCaption(c, caption);
    }
}

QString ReportTable::toText() const
{
    QStringList out;
    out << QStringLiteral("title: %1").arg(oneLine(title));
    out << QStringLiteral("kind: %1").arg(oneLine(kind));
    QString grid = QStringLiteral("columns: %1, rows: %2, fixed rows: %3").arg(columnCount()).arg(rowCount() - 1).arg(fixedRows);
    if (bands.size() > 1) {
        QStringList b;
        for (const int n : bands)
            b << QString::number(n);
        grid += QStringLiteral(", bands: %1").arg(b.join(u'+'));
    }
    if (backColor)
        grid += QStringLiteral(", back colour: %1").arg(ColorName(*backColor));
    if (wordWrap)
        grid += QStringLiteral(", word wrap");
    out << grid;
    for (int c = 0; c < columnCount(); ++c) {
        const Column& col = column(c);
        QString line = QStringLiteral("column %1: %2%3 width %4").arg(c).arg(col.align).arg(oneLine(caption(c))).arg(col.width);
        line += marks(style(0, c));
        if (col.hidden)
            line += QStringLiteral(" hidden");
        if (!variantText(col.colData).isEmpty())
            line += QStringLiteral(" data %1").arg(oneLine(variantText(col.colData)));
        out << line;
    }
    for (int r = 1; r < rowCount(); ++r) {
        const Row& row = rows_[static_cast<size_t>(r)];
        QStringList cells;
        for (const Cell& cell : row.cells)
            cells << marks(cell.style) + oneLine(cell.text);
        QString line = QString::number(r) + QStringLiteral(": ") + cells.join(QStringLiteral(" | "));
        if (row.height >= 0)
            line += QStringLiteral("  [height %1]").arg(row.height);
        if (!variantText(row.rowData).isEmpty())
            line += QStringLiteral("  [data %1]").arg(oneLine(variantText(row.rowData)));
        out << line;
    }
    return out.join(u'\n') + u'\n';
}

}  // namespace reports
