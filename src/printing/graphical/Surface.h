#pragma once
// The drawing surface of the graphical engine: a page picture or a printer page, in device
// units of 1/1440 inch from the page's top left. It keeps what the drawing routines need of a
// surface (font, colours, line width, a text cursor that moves to the next line after each
// text) and paints through a QPainter when it has one. Every drawing can be recorded, so
// tests read what went where instead of looking at pixels.

#include "printing/graphical/PrintObjectRecord.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace printing {

struct DrawOp {
    enum Kind { Text, Line, Box, Picture, Bar };
    Kind kind = Text;
    int page = 0;          // 1-based page the surface belongs to
    QRectF rect;           // device units; a Line runs from rect.topLeft() to rect.bottomRight()
    QString text;
    QString fontName;
    double fontSize = 0;   // points
    bool bold = false;
    QColor color;
    QRectF clip;           // a text's box it may not leave, device units (invalid: none)
};

class Surface {
public:
    // painter may be null (measuring and recording only). The painter's coordinates must already
    // be in device units of 1/1440 inch.
    Surface(QPainter* painter, int page, std::vector<DrawOp>* log);

    // Font, as a surface keeps it.
    QString fontName() const { return family_; }
    double fontSize() const { return size_; }
    bool bold() const { return bold_; }
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setStrikeOut(bool on);

    QColor foreColor = Qt::black;
    QColor backColor;          // invalid: texts are drawn without a background
    int lineWidth = 1;         // whole units of the surface's line width
    double currentX = 0, currentY = 0;

    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    // Prints text at the cursor (its top at currentY), then moves the cursor to the start of the
    // next line. clip, when valid, is the box the text may not leave.
    void print(const QString& text, const QRectF& clip = QRectF());
    // Prints text at the cursor and leaves the cursor after it on the same line.
    void printInline(const QString& text, const QRectF& clip = QRectF());
    void line(double x1, double y1, double x2, double y2);
    void box(double x1, double y1, double x2, double y2);
    void picture(const QRectF& rect, const QImage& image);
    // One dark module of a barcode.
    void bar(const QRectF& rect);

    int page() const { return page_; }
    bool painting() const { return painter_ != nullptr; }

private:
    QFont font() const;
    void drawText(const QString& text, const QRectF& clip);
    void record(DrawOp::Kind kind, const QRectF& rect, const QString& text = QString());

    QPainter* painter_;
    int page_;
    std::vector<DrawOp>* log_;
    QString family_ = QStringLiteral("Tahoma");
    double size_ = 8;
    bool bold_ = false, italic_ = false, underline_ = false, strike_ = false;
};

}  // namespace printing
