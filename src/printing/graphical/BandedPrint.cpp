/*
 * Draws laid-out banded reports and sends the same drawing to preview pictures, to a printer or
 * into a PDF file. Both previews and prints go through DrawBandedPage, which walks the placed
 * bands of a page and puts each visible control at its band's top plus its own offset, so they
 * share one layout. A print goes from the printer choice to PrintBandedReport, which opens the
 * output, and on to RenderBandedReport, which parts the pages and finishes the document. A count
 * of 0 pages is the sign of failure that the message to the user depends on. The answers about
 * installed fonts and the name of the chosen printer outlive a call.
 */
#include "printing/graphical/BandedPrint.h"

#include "core/reports/GridWorkbook.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QWidget>
#include <memory>

namespace printing {

namespace {

// Whether the computer has the face; asked of the font database once a face, not once a control.
bool installed(const QString& family)
{
    // Kept until the program ends, so a font installed meanwhile is not noticed for a face already
    // asked about.
    static QHash<QString, bool> known;
    const auto it = known.constFind(family);
    if (it != known.constEnd())
        return *it;
    return *known.insert(family, QFont(family).exactMatch());
}

// The report's own fonts, and a face every computer has when it lacks them.
void useFont(Surface& s, const reports::BandControl& c)
{
    s.setFontName(installed(c.fontName) ? c.fontName : QStringLiteral("Arial"));
    s.setFontSize(c.fontSize);
    s.setBold(c.bold);
}

void drawControl(const reports::BandedReport& report, const reports::BandControl& c, const QString& text, double top,
                 Surface& s)
{
    if (!c.visible)
        return;
    const double x = report.leftMargin + c.left, y = top + c.top;
    if (c.kind == reports::BandControl::Image) {
        // A picture pixel counts as 15 page units, and width and height are capped separately: a
        // 100 by 100 picture in a control 3000 wide and 600 high is drawn 1500 by 600, while one
        // smaller than its control keeps its own size.
        if (!c.picture.isNull())
            s.picture(QRectF(x, y, std::min<double>(c.width, c.picture.width() * 15.0), std::min<double>(c.height, c.picture.height() * 15.0)),
                      c.picture);
        return;
    }
    // A rule runs level from the control's top left, and its height plays no part.
    if (c.kind == reports::BandControl::Line) {
        s.foreColor = Qt::black;
        s.line(x, y, x + c.width, y);
        return;
    }
    useFont(s, c);
    const QStringList lines = text.split(u'\n');
    // A control lower than its font (the heading's name) still shows its text whole.
    double needed = 0;
    for (const QString& line : lines)
        needed += s.textHeight(line.isEmpty() ? QStringLiteral("X") : line);
    // The box only grows downwards: two lines of 180 in a control 200 high get a box of 360, while
    // the width stays the control's.
    const QRectF box(x, y, c.width, std::max(c.height, needed));
    double lineY = y;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            lineY += s.textHeight(QStringLiteral("X"));
            continue;
        }
        const double w = s.textWidth(line);
        double lineX = x;
        if (c.align == u'>')
            lineX = x + c.width - w;
        else if (c.align == u'^')
            lineX = x + (c.width - w) / 2;
        // A line wider than its control would start left of it when right aligned or centred. Held
        // at x, it keeps its beginning in view.
        s.currentX = std::max(lineX, x);
        s.currentY = lineY;
        s.print(line, box);
        lineY += s.textHeight(line);
    }
}

}  // namespace

void DrawBandedPage(const reports::BandedReport& report, const reports::BandedPage& page, Surface& surface)
{
    for (const reports::PlacedBand& pb : page.bands) {
        // The band number is used unchecked, so the pages must have been laid out from this same
        // report.
        const reports::Band& band = report.bands[static_cast<size_t>(pb.band)];
        // Texts are matched to controls by position. A control without a text gets an empty one
        // and draws nothing, unless it is a picture or a rule.
        for (size_t c = 0; c < band.controls.size(); ++c)
            drawControl(report, band.controls[c], pb.texts.value(static_cast<qsizetype>(c)), pb.top, surface);
    }
}

int RenderBandedReport(const reports::BandedReport& report, const std::vector<reports::BandedPage>& pages,
                       PagedOutput& out, std::vector<DrawOp>* log)
{
    if (!out.painter())
        return 0;
    int drawn = 0;
    for (const reports::BandedPage& page : pages) {
        // The output starts with its first page open, so a new page is asked for only between
        // pages. If that fails the count is 0, however many pages were already drawn, and finish
        // is not called.
        if (drawn > 0 && !out.newPage())
            return 0;
        Surface s(out.painter(), ++drawn, log);
        DrawBandedPage(report, page, s);
    }
    if (pages.empty()) {
        Surface s(out.painter(), 1, log);  // an empty page rather than no document
        // Counted as one page, as 0 would be read as a failure.
        drawn = 1;
    }
    return out.finish() ? drawn : 0;
}

QImage PreviewBandedPage(const reports::BandedReport& report, const reports::BandedPage& page, int pageNo, int dotsPerInch)
{
    const double scale = dotsPerInch / kTwipsPerInch;
    // Fractions of a pixel are cut off: at 96 dots, 12250 twips make 816.67 and so 816 pixels.
    QImage img(static_cast<int>(report.pageWidth * scale), static_cast<int>(report.pageHeight * scale), QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on the drawing works in the report's own units, as it does on paper.
    p.scale(scale, scale);
    Surface s(&p, pageNo, nullptr);
    DrawBandedPage(report, page, s);
    // Painting has to end before the picture is handed out.
    p.end();
    return img;
}

QVector<QImage> PreviewBandedReport(const reports::BandedReport& report, const std::vector<reports::BandedPage>& pages,
                                    int dotsPerInch)
{
    QVector<QImage> out;
    int n = 0;
    for (const reports::BandedPage& page : pages)
        out << PreviewBandedPage(report, page, ++n, dotsPerInch);
    return out;
}

bool PrintBandedReport(const reports::BandedReport& report, const std::vector<reports::BandedPage>& pages,
                       const OutputRequest& request)
{
    OutputRequest req = request;
    if (req.title.isEmpty())
        req.title = report.caption.isEmpty() ? report.name : report.caption;
    // The paper follows the report, whatever size the request carried.
    req.paperInches = QSizeF(report.pageWidth / kTwipsPerInch, report.pageHeight / kTwipsPerInch);
    std::unique_ptr<PagedOutput> out = printerPlatform().open(req);
    // No output at all and an output that drew 0 pages are the same failure here. An empty printer
    // name marks the request as one for a PDF file.
    if (!out || RenderBandedReport(report, pages, *out) == 0) {
        sd::MsgBox(req.printerName.isEmpty() ? QStringLiteral("The PDF file could not be written: ") + req.pdfPath
                                             : QStringLiteral("The report could not be sent to the printer."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    return true;
}

bool PrintBandedReportOnChosenPrinter(const reports::BandedReport& report, const std::vector<reports::BandedPage>& pages)
{
    const PrinterPlatform& platform = printerPlatform();
    OutputRequest req;
    if (platform.printers().isEmpty()) {
        // Named after the caption as the exports are, so it stays under the data folder.
        req.pdfPath = mdlReports::DefaultExportPath(report.caption.isEmpty() ? report.name : report.caption, QStringLiteral("pdf"));
        // PrintBandedReport has already told the user of the failure, so no second message
        // follows.
        if (!PrintBandedReport(report, pages, req))
            return false;
        sd::MsgBox(QStringLiteral("No printer is installed. The report was saved as ") + req.pdfPath, sd::MsgButtons::Ok,
                   sd::MsgIcon::Information);
        return true;
    }
    QString current = currentPrinterName();
    if (current.isEmpty())
        current = platform.defaultPrinter();
    const std::optional<PrinterSetup> chosen = platform.choosePrinter(current);
    // Cancelling is silent and leaves the remembered printer as it was.
    if (!chosen)
        return false;
    req.printerName = chosen->printerName;
    req.landscape = chosen->landscape;
    req.setup = chosen;
    // Remembered before printing, so the choice stands for the next report even when this print
    // fails.
    currentPrinterName() = chosen->printerName;
    return PrintBandedReport(report, pages, req);
}

void BandedReportClosed(const reports::BandedReport& report)
{
    if (report.returnFocusTo.isEmpty())
        return;
    // Class names carry their namespace, so the name may follow "::". With the colons in the
    // suffix, "Main" matches "a::Main" but not "a::OtherMain".
    const QString suffix = QStringLiteral("::") + report.returnFocusTo;
    for (QWidget* w : QApplication::allWidgets()) {
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        if (w->objectName() != report.returnFocusTo && cls != report.returnFocusTo && !cls.endsWith(suffix))
            continue;
        // A matching widget without a visible tree does not end the search, as another match may
        // hold it.
        if (QWidget* tree = w->findChild<QWidget*>(QStringLiteral("trvMain")); tree && tree->isVisible()) {
            w->activateWindow();
            tree->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

}  // namespace printing
