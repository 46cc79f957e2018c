#include "printing/graphical/Surface.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

namespace printing {

namespace {
// A face that prints letters as letters: some symbol faces claim the Latin script all the same.
bool writesLetters(const QString& family)
{
    static const QRegularExpression symbolic(QStringLiteral("dingbat|symbol|^d050000l"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    return systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol) &&
           !symbolic.match(family).hasMatch();
}

// The face a scheme names, or, when this computer lacks it (or it writes no letters), a text face
// it has: left to the font system a missing face may come out in a symbol face.
QString textFamily(const QString& family)
{
    static QHash<QString, QString> chosen;
    if (const auto it = chosen.constFind(family); it != chosen.constEnd())
        return *it;
    QString use = family;
    if (!family.trimmed().isEmpty() &&
        (!QFontDatabase::families().contains(family, Qt::CaseInsensitive) || !writesLetters(family))) {
        QFont asked(family);
        asked.setStyleHint(QFont::SansSerif);
        const QString offered = QFontInfo(asked).family();
        use = writesLetters(offered) ? offered : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }
    return *chosen.insert(family, use);
}

// Fonts are sized in device units (20 to the point) so that measuring does not depend on the
// screen or the printer; hinting is off so that widths grow in proportion with the size.
QFont makeFont(const QString& family, double size, bool bold, bool italic, bool underline, bool strike)
{
    QFont f(textFamily(family));
    f.setPixelSize(qMax(1, qRound(size * kTwipsPerInch / 72.0)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strike);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

struct MetricsCache {
    QFont font;
    QFontMetricsF metrics{QFont()};
};
MetricsCache& cache()
{
    static MetricsCache c;
    return c;
}
const QFontMetricsF& metricsOf(const QFont& f)
{
    MetricsCache& c = cache();
    if (!(c.font == f)) {
        c.font = f;
        c.metrics = QFontMetricsF(f);
    }
    return c.metrics;
}
}  // namespace

Surface::Surface(QPainter* painter, int page, std::vector<DrawOp>* log) : painter_(painter), page_(page), log_(log) {}

void Surface::setFontName(const QString& name) { family_ = name; }
void Surface::setFontSize(double points) { size_ = points; }
void Surface::setBold(bool on) { bold_ = on; }
void Surface::setItalic(bool on) { italic_ = on; }
void Surface::setUnderline(bool on) { underline_ = on; }
void Surface::setStrikeOut(bool on) { strike_ = on; }

QFont Surface::font() const { return makeFont(family_, size_, bold_, italic_, underline_, strike_); }

double Surface::textWidth(const QString& text) const { return metricsOf(font()).horizontalAdvance(text); }

double Surface::textHeight(const QString& text) const
{
    return metricsOf(font()).height() * double(1 + text.count(u'\n'));
}

void Surface::record(DrawOp::Kind kind, const QRectF& rect, const QString& text)
{
    if (!log_)
        return;
    DrawOp op;
    op.kind = kind;
    op.page = page_;
    op.rect = rect;
    op.text = text;
    op.fontName = textFamily(family_);
    op.fontSize = size_;
    op.bold = bold_;
    op.color = foreColor;
    log_->push_back(op);
}

void Surface::drawText(const QString& text, const QRectF& clip)
{
    const QFont f = font();
    const QFontMetricsF& fm = metricsOf(f);
    const double w = fm.horizontalAdvance(text);
    const QRectF where(currentX, currentY, w, fm.height());
    record(DrawOp::Text, where, text);
    if (log_ && clip.isValid())
        log_->back().clip = clip;
    if (!painter_ || text.isEmpty())
        return;
    painter_->save();
    if (clip.isValid())
        painter_->setClipRect(clip, Qt::IntersectClip);
    if (backColor.isValid())
        painter_->fillRect(where, backColor);
    painter_->setFont(f);
    painter_->setPen(foreColor);
    painter_->drawText(QPointF(currentX, currentY + fm.ascent()), text);
    painter_->restore();
}

void Surface::print(const QString& text, const QRectF& clip)
{
    drawText(text, clip);
    currentY += metricsOf(font()).height();
    currentX = 0;
}

void Surface::printInline(const QString& text, const QRectF& clip)
{
    drawText(text, clip);
    currentX += textWidth(text);
}

void Surface::line(double x1, double y1, double x2, double y2)
{
    record(DrawOp::Line, QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    if (!painter_)
        return;
    // One unit of line width is one pixel of a screen page: 15 device units.
    painter_->setPen(QPen(foreColor, lineWidth * 15.0, Qt::SolidLine, Qt::FlatCap));
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Surface::box(double x1, double y1, double x2, double y2)
{
    const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    record(DrawOp::Box, r);
    if (!painter_)
        return;
    painter_->setPen(QPen(foreColor, lineWidth * 15.0));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(r);
}

void Surface::picture(const QRectF& rect, const QImage& image)
{
    record(DrawOp::Picture, rect);
    if (painter_ && !image.isNull())
        painter_->drawImage(rect, image);
}

void Surface::bar(const QRectF& rect)
{
    record(DrawOp::Bar, rect);
    if (painter_)
        painter_->fillRect(rect, Qt::black);
}

}  // namespace printing
