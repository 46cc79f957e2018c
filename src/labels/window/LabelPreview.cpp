/*
 * Draws labels page by page onto a surface, for the picture on the screen and for a printer or PDF
 * file. renderPages copies the settings into sheet_, then has drawPage put each ticked object of
 * the tree over the label positions of a page. A preview run counts pages_ and paints the page in
 * view into PicDocument; an output run takes over the count the preview left, which is why
 * renderToOutput makes a preview first when there are no pages. The first barcode problem met on
 * the way is kept and told once, at the end of the run.
 */
#include "labels/window/LabelPreview.h"

#include "labels/engine/Code39.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "printing/graphical/SurfaceDrawing.h"

#include <QFileInfo>
#include <QPainter>

namespace labels {

using printing::DrawOp;
using printing::kTwipsPerInch;
using printing::numberIn;
using printing::PrintObjectRecord;
using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;

namespace {
constexpr int kCode128Auto = 5;      // the symbology drawn when none is chosen
constexpr double kCode39Module = 17;  // device units
constexpr double kCode39Height = 450;
}  // namespace

QString LabelPreview::GetVariableString(const QString& StrKey, const QString& StrFillVariable, int Position) const
{
    return LabelValue(LabelPrintRecord, StrKey, StrFillVariable, Position);
}

QImage LabelPreview::logo()
{
    const QString path = sd::textfile::localPath(settings.txtLogoPath);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QImage();
    // Each path is read from disk once. A file that cannot be decoded is kept too, as a null
    // image, which drawPage passes over.
    if (!logos_.contains(path))
        logos_.insert(path, QImage(path));
    return logos_.value(path);
}

bool LabelPreview::drawPage(int page, printing::Surface& s, bool preview)
{
    const double paperW = numberIn(settings.txtPaperWidth), paperH = numberIn(settings.txtPaperHeight);
    if (preview) {
        // The sheet's border helps place labels on the screen; it is never printed.
        const double thickness = numberIn(settings.txtLineThickNess);
        const double k = kTwipsPerInch * MdblZoom;
        // Whole units, at least 1: a thickness of 0.2 gives 1, and 2.7 gives 2.
        s.lineWidth = thickness < 1 ? 1 : int(thickness);
        s.foreColor = Qt::black;
        s.box((sheet_.leftMargin + 0.2) * k, 0.2 * k, (paperW - 0.4) * k, (paperH - 0.2) * k);
    }
    // Positions count from 0, so with 10 labels the last is 9; a page that is only partly filled
    // ends there.
    const int last = qMin(sheet_.lastOnPage(page), sheet_.positions - 1);
    // Tree entries count from 1. Their order is the drawing order, so a later object lies over an
    // earlier one.
    for (int i = 1; i <= trvPrint.count(); ++i) {
        const printing::TreeNode& n = trvPrint.node(i);
        const PrintObjectRecord r(n.tag);
        if (!r.isObject() || !n.checked || n.key == QLatin1String("Header"))
            continue;
        using namespace printing;
        // A record may be too short to hold a colour; 0 is used then.
        const qint64 colour = r.fieldCount() > fForeColor ? r.color(fForeColor) : 0;
        double size = r.num(fSize);
        const bool bold = r.num(fBold) != 0;
        const QString font = r.text(fFont), objectCaption = r.text(fCaption);
        const bool isLogo = n.key == QLatin1String("LOGO"), isBarcode = n.key == QLatin1String("BarCode");
        const QImage picture = isLogo ? logo() : QImage();
        if (isLogo && picture.isNull())
            continue;  // a missing logo is passed over
        bool fontSet = false;
        for (int q = sheet_.firstOnPage(page); q <= last; ++q) {
            // A skipped label of a part-used sheet stays blank: no caption, no logo.
            if (LabelPrintRecord.isBlank(q))
                continue;
            // Positions and cells come in inches; the factor k turns the cell into zoomed device
            // units for clipping.
            const QPointF at = sheet_.at(q, r.num(fLeft), r.num(fTop));
            const QString value = GetVariableString(n.key, objectCaption, q);
            // What a label holds stays inside its label: nothing runs into the next one.
            const QRectF cell = sheet_.cell(q);
            const double k = kTwipsPerInch * MdblZoom;
            const QRectF clip(cell.left() * k, cell.top() * k, cell.width() * k, cell.height() * k);
            if (isLogo) {
                if (value.trimmed().isEmpty())
                    break;
                s.picture(QRectF(at.x() * kTwipsPerInch, at.y() * kTwipsPerInch, r.num(fWidth) * kTwipsPerInch,
                                 r.num(fHeight) * kTwipsPerInch),
                          picture);
                continue;
            }
            if (!fontSet) {
                SetSurfaceFont(&s, font, size, bold);
                fontSet = true;
            }
            if (isBarcode) {
                // The choice is written back into the settings, so the window's list shows what
                // was drawn.
                if (settings.cboSymbology < 0)
                    settings.cboSymbology = kCode128Auto;
                // Bars of their natural size while the label has room, narrower rather than past it.
                const double room = cell.right() - at.x();
                // With no room left between the bars' start and the label's right edge nothing is
                // drawn, and no problem is noted. Starting at 3.0 inches in a label ending at 4.0
                // leaves a room of 1 inch.
                const QString problem = room > 0 ? DrawBarcode(&s, settings.cboSymbology, value, at.x(), at.y(),
                                                               r.num(fHeight), room)
                                                 : QString();
                if (!problem.isEmpty() && barcodeProblem_.isEmpty())
                    barcodeProblem_ = QStringLiteral("The barcode \"%1\" cannot be drawn as %2: %3")
                                          .arg(value, SymbologyList().value(settings.cboSymbology).trimmed(), problem);
                continue;
            }
            int align = int(r.num(fAlign));
            // The font has to be on the surface before textWidth can measure. Sizes up to 7 are
            // not scaled: at half zoom a size of 8 measures as 4, but 7 stays 7. align is read
            // anew for each label, so one long text does not move the others.
            if (align == AlignCentre || align == AlignRight) {
                // A text wider than its box starts at the box's left rather than before the label's.
                s.setFontName(font);
                s.setFontSize(size > 7 ? size * MdblZoom : size);
                s.setBold(bold);
                if (s.textWidth(value) > r.num(fWidth) * k)
                    align = AlignLeft;
            }
            const TextPlace place{at.x(), at.y(), r.num(fWidth), align, MdblZoom, 10, 20, clip};
            if (!DrawTextAt(&s, value, place, colour, 0, font, size, bold))
                break;
        }
    }
    return true;
}

bool LabelPreview::renderPages(printing::PagedOutput* out)
{
    // The zoom set here holds for output as well as for the preview.
    if (cboZoom < 0)
        cboZoom = kZoom100;
    MdblZoom = numberIn(printing::ZoomList().value(cboZoom)) / 100;
    if (MdblZoom == 0)
        MdblZoom = 1;
    cmdSaveEnabled = true;
    MblnPrinting = out != nullptr;
    MblnRendering = true;
    // A render withdraws the selection box, so an object must be selected again afterwards to get
    // it back.
    objResize.visible = false;
    if (numberIn(settings.txtNoOfLines) == 0)
        settings.txtNoOfLines = QStringLiteral("10");
    // The printing window's own "BarCode Per row" box decides; the company's setting otherwise.
    const std::optional<int> perRow =
        LabelPrintRecord.perRow > 0 ? std::optional<int>(LabelPrintRecord.perRow) : LabelsPerRow(*db_);
    // Leaves before sheet_ and pages_ are touched; the zoom and the save flag have already changed
    // by now.
    if (!perRow) {
        MblnPrinting = MblnRendering = false;
        return false;
    }
    sheet_.perRow = *perRow;
    // A value such as 0.5 passes the test for 0 above but is cut to 0 here, so it is lifted to 1.
    sheet_.rowsPerPage = qMax(1, int(numberIn(settings.txtNoOfLines)));
    // txtItemTop holds the height of a label, not a top.
    sheet_.labelHeight = numberIn(settings.txtItemTop);
    sheet_.paperWidth = numberIn(settings.txtPaperWidth);
    sheet_.leftMargin = numberIn(settings.txtLeftMargin);
    sheet_.positions = LabelPrintRecord.count();
    if (!out) {
        pages_ = sheet_.pages();
        txtPage = 1;
        MdblPageWidth = settings.chkLandScape ? 12.5 : 8.5;
        MdblPageHeight = settings.chkLandScape ? 8.5 : 12.5;
    }
    barcodeProblem_.clear();
    bool ok = true;
    for (int p = 0; p < pages_ && ok; ++p) {
        if (!out) {
            if (p == txtPage - 1)
                paintPage(p);
            else {
                // Pages out of view are run through without a painter, so their drawings reach the
                // log and their barcodes are tried as well.
                printing::Surface measuring(nullptr, p + 1, drawLog);
                drawPage(p, measuring, true);
            }
            continue;
        }
        // The output starts on its first page; a new one is asked for from the second on.
        if (p > 0 && !out->newPage()) {
            ok = false;
            break;
        }
        printing::Surface s(out->painter(), p + 1, drawLog);
        drawPage(p, s, false);
        // The preview follows the pages as they print.
        txtPage = p + 1;
        if (pageShown)
            pageShown(txtPage);
    }
    // finish() stands first so that it runs even after a failed page.
    if (out)
        ok = out->finish() && ok;
    MblnPrinting = MblnRendering = false;
    // A barcode that cannot be drawn is reported but does not make the render fail.
    if (!barcodeProblem_.isEmpty())
        MsgBox(barcodeProblem_ + u'.', MsgButtons::Ok, MsgIcon::Exclamation);
    return ok;
}

void LabelPreview::paintPage(int page)
{
    // Pages shown at screen resolution (96 to the inch) times the zoom.
    const double scale = 96.0 * MdblZoom;
    // At 100 % a page of 8.5 by 12.5 inches is 816 by 1200 pixels. At least one pixel is kept, as
    // a painter cannot work on an empty image.
    PicDocument = QImage(qMax(1, int(MdblPageWidth * scale)), qMax(1, int(MdblPageHeight * scale)),
                         QImage::Format_RGB32);
    PicDocument.fill(Qt::white);
    QPainter painter(&PicDocument);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Only device units to pixels: drawPage puts the zoom into its coordinates, and scaling by it
    // here would apply it twice.
    painter.scale(96.0 / kTwipsPerInch, 96.0 / kTwipsPerInch);
    printing::Surface s(&painter, page + 1, drawLog);
    drawPage(page, s, true);
}

bool LabelPreview::cmdApply_Click() { return renderPages(nullptr); }

bool LabelPreview::renderToOutput(printing::PagedOutput& out)
{
    if (pages_ == 0 && !cmdApply_Click())
        return false;
    return renderPages(&out);
}

void LabelPreview::SetPages(int CurrentActivePage)
{
    // With 3 pages, 7 becomes 3 and 0 becomes 1. Without pages txtPage is 1 and the picture stays
    // as it was.
    txtPage = qBound(1, CurrentActivePage, qMax(1, pages_));
    if (pages_ > 0)
        paintPage(txtPage - 1);
}

void LabelPreview::ConvertPrintBarcode(printing::Surface& s, const QString& InputString, double& leftside,
                                       double linetop) const
{
    const QString modules = Code39Modules(InputString);
    if (modules.isEmpty())
        return;
    s.lineWidth = MblnPrinting ? 6 : 1;
    // Each module is one vertical line, black for '1' and white otherwise. The modules "101" from
    // 100 are drawn at 100, 117 and 134, and leftside ends at 151.
    for (QChar m : modules) {
        s.foreColor = m == u'1' ? Qt::black : Qt::white;
        s.line(leftside, linetop, leftside, linetop + kCode39Height);
        leftside += kCode39Module;
    }
    s.foreColor = Qt::black;
}

}  // namespace labels
