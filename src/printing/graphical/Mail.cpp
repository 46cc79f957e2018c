// The bill as pictures and as a PDF mailed to the party.
#include "core/AppState.h"
#include "core/Mail.h"
#include "core/db/Connections.h"
#include "core/print/BillPrintRecord.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "printing/graphical/PdfOutline.h"
#include "printing/graphical/WindowsPrint.h"
#include "printing/graphical/cImage.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>

namespace printing {

using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;

// ---- cImage

bool cImage::Create(int w, int h, int bitCount)
{
    // Both members are cleared before the checks, so a refused depth or size leaves an empty
    // picture and not the one held before.
    image_ = QImage();
    bits_ = 0;
    QImage::Format f;
    switch (bitCount) {
    case 1: f = QImage::Format_Mono; break;
    case 4:
    // QImage has no four-bit format, so depth 4 is stored a byte a pixel, while bits_ still says 4
    // and the colour table holds 16 entries.
    case 8: f = QImage::Format_Indexed8; break;
    case 24: f = QImage::Format_RGB888; break;
    default: return false;
    }
    if (w <= 0 || h <= 0)
        return false;
    image_ = QImage(w, h, f);
    if (image_.isNull())
        return false;
    // The palette depths get an even grey ramp from black to white: depth 1 has 0 and 255, depth 4
    // has 16 greys 17 apart (index 3 is 51), and at depth 8 index and grey are equal.
    if (bitCount < 24) {
        const int n = 1 << bitCount;
        QVector<QRgb> table(n);
        for (int i = 0; i < n; ++i) {
            const int g = qRound(i * 255.0 / (n - 1));
            table[i] = qRgb(g, g, g);
        }
        image_.setColorTable(table);
    }
    image_.fill(0);
    bits_ = bitCount;
    return true;
}

// The row length at the nominal depth, rounded up to four bytes as a Windows bitmap lays it out;
// it is worked out from bits_, not asked of QImage. A width of 10 gives 4 bytes at depth 1, 8 at
// depth 4, 12 at depth 8 and 32 at depth 24.
int cImage::BytesPerScanLine() const
{
    const int w = Width();
    switch (bits_) {
    case 1: return ((w - 1) / 8 + 4) & ~3;
    case 4: return ((w - 1) / 2 + 4) & ~3;
    case 8: return (w + 3) & ~3;
    default: return (w * 3 + 3) & ~3;
    }
}

// iBitCount is read and written: 0 asks for the picture's own depth, and the caller gets back the
// depth used. With 0, a 32-bit picture comes back as 24.
bool cImage::CopyStdPicture(const QImage& picture, int& iBitCount)
{
    if (picture.isNull())
        return false;
    if (iBitCount == 0)
        iBitCount = picture.depth() > 8 ? 24 : picture.depth();
    if (iBitCount == 16)
        iBitCount = 24;
    // Create checks depth and size and sets bits_. Its blank image is then replaced, but its grey
    // table still serves an indexed copy of a picture that brings no colour table.
    if (!Create(picture.width(), picture.height(), iBitCount))
        return false;
    if (iBitCount == 24)
        image_ = picture.convertToFormat(QImage::Format_RGB888);
    else if (iBitCount == 1)
        image_ = picture.convertToFormat(QImage::Format_Mono);
    else
        image_ = picture.convertToFormat(QImage::Format_Indexed8, picture.colorTable().isEmpty()
                                                                       ? image_.colorTable()
                                                                       : picture.colorTable());
    return true;
}

// Grayscale8 works out the grey levels; mapping them onto the 256-step ramp then makes each index
// equal to its grey. An empty source is refused by Create and comes back as an empty picture.
cImage cImage::Greyscale() const
{
    cImage g;
    if (g.Create(Width(), Height(), 8))
        g.image_ = image_.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_Indexed8,
                                                                                     g.image_.colorTable());
    return g;
}

// At an unchanged size the image is taken over as it is, which spares it the smoothing. Otherwise
// w and h are used as given, and the proportions may change.
cImage cImage::Resample(int w, int h) const
{
    cImage r;
    r.bits_ = bits_;
    r.image_ = (w == Width() && h == Height()) ? image_ : image_.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return r;
}

cImage cImage::Mirror(bool vertical) const
{
    cImage m;
    m.bits_ = bits_;
    // QImage takes the horizontal flag first, so vertical swaps top and bottom, and its absence
    // swaps left and right.
    m.image_ = image_.mirrored(!vertical, vertical);
    return m;
}

// The angle is first brought into 0 to 359, so -90 counts as 270 and 450 as 90. What is then not a
// quarter, half or three-quarter turn gives nullopt, and that includes 0 and 360.
std::optional<cImage> cImage::Rotate(int degrees) const
{
    int d = degrees % 360;
    if (d < 0)
        d += 360;
    if (d != 90 && d != 180 && d != 270)
        return std::nullopt;
    cImage r;
    r.bits_ = bits_;
    // The picture turned counter-clockwise by the angle, as the corner points of the copy place it.
    r.image_ = image_.transformed(QTransform().rotate(-d));
    return r;
}

// ---- pages as pictures and as a mailed PDF

namespace {
QString logPath() { return sd::paths::mapWindowsPath(QStringLiteral("C:\\ErrFile.txt")); }
void logLine(const QString& text) { mdlSalesPrint::ReadWriteTextFile(logPath(), false, text, true); }
QString picturePath(int n, const char* ext)
{
    return QDir(sd::paths::home()).filePath(QStringLiteral("Bill%1.%2").arg(n).arg(QLatin1String(ext)));
}

// The page picture as a BMP and its JPEG at quality 50.
bool savePage(const QImage& page, int n)
{
    if (!page.save(picturePath(n, "bmp"), "BMP"))
        return false;
    logLine(QStringLiteral("bmp %1 saved ").arg(n));
    // The file names depend on the page number alone, so an earlier bill's JPEG may lie here; it
    // goes first, so that it cannot pass for this page if the save fails.
    QFile::remove(picturePath(n, "jpg"));
    cImage img;
    // Zero lets CopyStdPicture choose the depth from the bitmap just read back.
    int bits = 0;
    const QImage loaded(picturePath(n, "bmp"));
    if (loaded.isNull()) {
        MsgBox(QStringLiteral("Can not load picture file\n\"%1\"").arg(picturePath(n, "bmp")), MsgButtons::Ok,
               MsgIcon::Exclamation, QStringLiteral("File Load Error"));
        return false;
    }
    if (!img.CopyStdPicture(loaded, bits) || !img.image().save(picturePath(n, "jpg"), "JPG", 50))
        return false;
    logLine(QStringLiteral("jpeg %1 saved ").arg(n));
    return true;
}
}  // namespace

bool WindowsPrint::SavePagesAsImages()
{
    bool ok = true;
    for (int n = 0; n < PicDocument.size(); ++n) {
        // savePage stands before ok in the condition, so a failed page does not keep the later
        // ones from being saved.
        ok = savePage(PicDocument[n], n) && ok;
        logLine(QStringLiteral("PDF End page"));
    }
    return ok;
}

QString WindowsPrint::mailPdfPath() const
{
    QString name = MVchType + BillPrintRecord.InvNo;
    // The invoice number becomes part of a file name, so a character such as a slash must not
    // split the path: "Sales" with "A/12" gives "SalesA_12.pdf". Letters of other scripts are
    // kept.
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' || c == u'.'))
            c = u'_';
    return QDir(sd::paths::home()).filePath(name + QStringLiteral(".pdf"));
}

bool WindowsPrint::CreatePDF(const QString& pdfFile, const QStringList& jpegs)
{
    QPdfWriter pdf(pdfFile);
    pdf.setTitle(MVchType + u' ' + BillPrintRecord.InvNo);
    pdf.setCreator(QStringLiteral("StoreDesk"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Portrait);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    // At this resolution an A4 page is about 595 by 842 units, so the picture below, from 10 to
    // 590 across and 10 to 830 down, fits with a narrow border.
    pdf.setResolution(72);  // one unit a point
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    for (int i = 0; i < jpegs.size(); ++i) {
        // The writer starts with a page already open, so a new one is asked for from the second
        // picture on.
        if (i > 0)
            pdf.newPage();
        p.drawImage(QRectF(10, 10, 580, 820), QImage(jpegs[i]));
        logLine(QStringLiteral("Image wrote to PDF document"));
        logLine(QStringLiteral("PDF End page"));
    }
    // Ending the painter completes the PDF; this has to come before the bookmarks, which are added
    // by reading the finished file.
    if (!p.end())
        return false;
    // A bookmark a page; without them the bill still goes, and the log says why.
    QString why;
    if (!AddPageBookmarks(pdfFile, QStringList(jpegs.size(), QLatin1String(kPageBookmark)), &why))
        logLine(why);
    return true;
}

void WindowsPrint::SendBillByEmail(const QString& emailID, const std::function<void(const sd::BillMailed&)>& mailed)
{
    // Told here, or handed to the caller that tells many bills together.
    sd::BillMailed outcome;
    // With a callback the text is ignored and only outcome is handed over, so its fields must be
    // filled before each call. Without one the text is shown, and an empty text shows nothing.
    auto tell = [&](const QString& text) {
        if (mailed)
            mailed(outcome);
        else if (!text.isEmpty())
            MsgBox(text, MsgButtons::Ok, MsgIcon::Information);
    };
    QFile::remove(logPath());
    mdlSalesPrint::ReadWriteTextFile(logPath(), false, QString());
    logLine(QStringLiteral("Started Analysis"));
    logLine(QStringLiteral("Validating email"));
    QString address = emailID;
    // The user is asked only when a bill is mailed alone; a batch must not stop for a question. A
    // cancelled box gives an empty address, which the check for "@" below refuses.
    if (address.isEmpty() && !mailed)
        address = sd::InputBox(QStringLiteral("Please enter emailid"), QStringLiteral("EmailID"),
                               BillPrintRecord.PartyEmail)
                      .value_or(QString());
    outcome.address = address;
    if (!address.contains(u'@')) {
        outcome.why = QStringLiteral("Invalid email address.");
        return tell(outcome.why);
    }
    logLine(QStringLiteral("Validating email ends"));
    logLine(QStringLiteral("Fetched vchtrype : ") + MVchType);
    // Pages that are already there are used again; cmdApply_Click runs only when there are none.
    if (PicDocument.isEmpty())
        cmdApply_Click();
    QStringList jpegs;
    // The PDF is made from the JPEG files, so a page joins the list only once its file is written.
    for (int n = 0; n < PicDocument.size(); ++n)
        if (savePage(PicDocument[n], n))
            jpegs << picturePath(n, "jpg");
    const QString pdf = mailPdfPath();
    if (!CreatePDF(pdf, jpegs) || !QFile::exists(pdf)) {
        outcome.why = QStringLiteral("The bill could not be written as a PDF: ") + pdf;
        return tell(QString());  // nothing said when alone, as before
    }
    logLine(QStringLiteral("PDF doc end"));
    // The body is HTML, so the party, number and company are escaped: a name with "&" or "<" would
    // otherwise be read as markup. The subject below is plain text and is not escaped.
    const QString body =
        QStringLiteral("Dear ") + BillPrintRecord.PartyName.toHtmlEscaped() + QStringLiteral(",<br>") +
        QStringLiteral("&nbsp;").repeated(8) + QStringLiteral("Your bill number  \"") +
        BillPrintRecord.InvNo.toHtmlEscaped() +
        QStringLiteral("\"  has been generated. Attaching pdf copies along with this mail . If pdf viewer is not "
                       "installed in your machine please download pdf viewer from this link. "
                       "<a href=\"https://www.pdfreaders.org\">https://www.pdfreaders.org</a>") +
        QStringLiteral(" <br><br> This mail was generated from storedesk software storedesk.example <br><br> ") +
        QStringLiteral("Regards <br>") + AppState.gstrCompanyName.toHtmlEscaped();
    const QString subject = AppState.gstrCompanyName + caption();
    mdlwinHook::MailResult r;
    // A database error is turned into the text of the result, so it is told like a refusal from
    // the sender and the callback still gets its call.
    try {
        r = mdlwinHook::DeliverMail(db_ ? *db_ : sd::gcnCompany(), address, subject, body, pdf);
    } catch (const sd::DbError& e) {
        r.error = e.message();
    }
    // The lambda reads outcome by reference, so the result is copied into it before the last tell.
    outcome.sent = r.sent;
    outcome.cancelled = r.cancelled;
    outcome.why = r.error;
    if (!mailed && !r.sent)
        MsgBox(r.error, MsgButtons::Ok, MsgIcon::Information);  // the sender's reason first, as the mail sender tells it
    tell((r.sent ? QStringLiteral("Exported and mailed to ") : QStringLiteral("Mail sending failed to ")) + address);
}

}  // namespace printing
