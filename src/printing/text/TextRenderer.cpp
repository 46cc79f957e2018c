// The text bill renderer: the template expanded into the preview page by page, and the preview
// turned into raw printer jobs with the dot-matrix (ESC/P) or thermal (ESC/POS) codes.
#include "printing/text/PrintDesigner.h"

#include "core/Helpers.h"
#include "core/print/BillPrintRecord.h"
#include "core/print/PrinterCodes.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "printing/graphical/PrintObjectRecord.h"

#include <QFile>
#include <initializer_list>
#include <optional>

namespace printing {

using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;

namespace {

const QString kTable = QStringLiteral("<TABLE>");

// Formatting tags, blanked while a field is measured so that positions stay.
const QStringList& formattingTags()
{
    static const QStringList l = {
        QStringLiteral("<BIG>"),    QStringLiteral("</BIG>"),    QStringLiteral("<SML>"),      QStringLiteral("</SML>"),
        QStringLiteral("<B>"),      QStringLiteral("</B>"),      QStringLiteral("<DH>"),       QStringLiteral("</DH>"),
        QStringLiteral("<STRONG>"), QStringLiteral("</STRONG>"), QStringLiteral("<ITALIC>"),   QStringLiteral("</ITALIC>"),
        QStringLiteral("<LINED>"),  QStringLiteral("</LINED>"),  QStringLiteral("<ROMAN>"),    QStringLiteral("</ROMAN>"),
        QStringLiteral("<DRAFT>"),  QStringLiteral("</DRAFT>"),  QStringLiteral("<SANSERIF>"), QStringLiteral("</SANSERIF>")};
    return l;
}

// Printer bytes as they ride in the text until the job is encoded.
QString code(std::initializer_list<int> bytes)
{
    // A byte b becomes the character kCodeBase + b, so RenderTextBill can tell a control byte from
    // bill text when it encodes the job.
    QString s;
    for (int b : bytes)
        s += QChar(char16_t(PrintDesigner::kCodeBase + b));
    return s;
}

// A whole number typed into a settings box: empty is 0, anything else must be a number.
std::optional<int> wholeNumber(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    const auto n = mdlMain::ParseNumber(text);
    if (!n)
        return std::nullopt;
    return qRound(*n);
}

QString notANumber(const QString& box, const QString& text)
{
    return QStringLiteral("The %1 \"%2\" is not a number.").arg(box, text);
}

// The header tags of the service-outsourcing card that only work above the table.
bool headerOnly(const QString& key)
{
    static const QStringList keys = {QStringLiteral("TINNo"),     QStringLiteral("CSTNo"),
                                     QStringLiteral("InvoiceHeader"), QStringLiteral("PrintCopy"),
                                     QStringLiteral("InvDate"),   QStringLiteral("InvNo"),
                                     QStringLiteral("EstimatedDeliveryDate"), QStringLiteral("Balance")};
    return keys.contains(key);
}

}  // namespace

// Moves "<" and the ASCII letters of a bill value up by kValueBase, out of reach of the tag
// searches that still follow. In a party named "<B>5" the "<" and the "B" are shifted while ">"
// and "5" stay, so it is neither filled as a field nor turned into a printer code. A private-use
// character becomes "?" and cannot be brought back. The length stays the same, so columns hold.
QString protectValue(const QString& value)
{
    QString v = value;
    for (QChar& c : v) {
        const char16_t u = c.unicode();
        if (u >= 0xE000 && u <= 0xF8FF)
            c = u'?';
        else if (u == u'<' || (u < 0x80 && c.isLetter()))
            c = QChar(char16_t(PrintDesigner::kValueBase + u));
    }
    return v;
}

QString releaseValues(const QString& text)
{
    QString t = text;
    for (QChar& c : t)
        if (c.unicode() >= PrintDesigner::kValueBase && c.unicode() < PrintDesigner::kValueBase + 0x80)
            c = QChar(char16_t(c.unicode() - PrintDesigner::kValueBase));
    return t;
}

PrintDesigner::PrintDesigner() : PrintSchemeStore(schemeFormat()) {}

void PrintDesigner::BuildTree(const QString& kind)
{
    StrFormtype = kind;
    BuildTagTree(kind, trvPrint, ranges);
}

bool PrintDesigner::isItemDetails(int node) const
{
    return trvPrint.valid(node) && trvPrint.parentKey(node) == QLatin1String("ItemDetails");
}

// Loads a scheme and shows it. The tree and its ranges have to be built before FillPreview, which
// walks them, and MVchType has to be set, since it selects the built-in template and goes into the
// caption. When loading fails, FillPreview is not run from here.
bool PrintDesigner::setFormType(const QString& kind, const QString& PrintSchemeName, const QString& VchType)
{
    BuildTree(kind);
    MVchType = VchType;
    MstrOpenedSchemeName = PrintSchemeName;
    if (!loadPrintTemplate(PrintSchemeName, 0, false, QString(), VchType))
        return false;
    return FillPreview();
}

// Returns the piece of text a tag may fill: the tag, the blanks after it and the "]" that closes
// the field. "<PartyName>    ]" gives 11 + 4 + 1 = 16 characters, so the bracket is overwritten
// with the rest. A "<" or a line end before any "]" means no reserved room, and the tag comes back
// alone.
QString PrintDesigner::FindReplaceString(const QString& FindString, const QString& basestring) const
{
    QString work = basestring;
    for (const QString& tag : formattingTags())
        work.replace(tag, QString(tag.size(), u' '));
    const qsizetype at = work.indexOf(FindString);
    if (at < 0 || FindString.isEmpty())
        return FindString;
    int blanks = 0;
    for (qsizetype i = at + FindString.size(); i < work.size(); ++i) {
        const QChar c = work[i];
        if (c == u' ')
            ++blanks;
        else if (c == u'<' || c == u'\r')
            return FindString;
        else if (c == u']')
            return FindString + QString(blanks, u' ') + u']';
    }
    return FindString + QString(blanks, u' ');
}

// Measures the field, passes its width to GetVariableString and replaces each occurrence of that
// exact field in basestring. The value is protected as it goes in, so the tags filled after this
// one do not match inside it.
void PrintDesigner::setPrintVariable(QString& basestring, const QString& TreTag, int align) const
{
    // Replacing an empty string would put the value between all the characters.
    if (TreTag.isEmpty())
        return;
    const QString field = FindReplaceString(TreTag, basestring);
    const QString value = GetVariableString(TreTag, QString(), int(field.size()), align);
    basestring.replace(field, protectValue(value));
}

// Fills the template in three parts: top (down to the item row), one item block per page, and
// bottom. Top and bottom are filled apart because they take their tags from different node ranges.
// txtPreview is assigned only after all the checks have passed.
bool PrintDesigner::FillPreview()
{
    // Blanks shown as "º" are blanks before anything is measured: a field's room is the blanks after it.
    const QString design = ShowSpaces(txtDesign, false);
    QString none;
    // This first call has no row to fill and serves for its page count; a bill without items still
    // gets one page.
    const int pages = qMax(1, FillItemDetails(QString(), none, 1));
    if (!design.contains(kTable)) {
        MsgBox(QStringLiteral("Please specify Table Tag <TABLE>"), MsgButtons::Ok, MsgIcon::Critical);
        cmdRestore_Click(false);
        return false;
    }
    const int footerLines = int(numberIn(settings.txtfooterLines));
    if (footerLines < 0) {
        MsgBox(QStringLiteral("FootrLines cannot be less than 0."), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    const qsizetype table = design.indexOf(kTable);
    const qsizetype afterTable = table + kTable.size();
    const qsizetype secondTable = design.indexOf(kTable, afterTable);
    QString top = design.left(table);
    QString bottom = design.mid(afterTable, secondTable < 0 ? -1 : secondTable - afterTable);
    QStringList blocks;
    bool hasItems = false;
    for (int i = ranges.MintItemStart; i && i <= ranges.MintItemEnd; ++i)
        hasItems = hasItems || isItemDetails(i);
    if (hasItems) {
        // The item row starts after "<TABLE>" and the line break that ends its line.
        const qsizetype start = table + 9;
        QString rowBlock, first = QStringLiteral(" "), second = QStringLiteral(" ");
        const qsizetype row2 = design.indexOf(QLatin1String("<ROW2>"));
        if (row2 >= 0) {
            if (row2 < start) {
                MsgBox(QStringLiteral("The tag <ROW2> must close the item rows below <TABLE>; it stands before them."),
                       MsgButtons::Ok, MsgIcon::Exclamation);
                return false;
            }
            // For a two-line item the text up to <ROW1> is the first half, and the text behind it,
            // 6 characters on, is the second. In the thermal receipt the second half thus begins
            // with the line break after <ROW1>. Without <ROW1> the whole block is the first half.
            rowBlock = design.mid(start, row2 - start);
            const qsizetype row1 = rowBlock.indexOf(QLatin1String("<ROW1>"));
            first = row1 < 0 ? rowBlock : rowBlock.left(row1);
            second = row1 < 0 ? QString() : rowBlock.mid(row1 + 6);
        } else {
            const qsizetype cr = design.indexOf(u'\r', start);
            if (cr < 0) {
                MsgBox(QStringLiteral("The item row below <TABLE> must end with a line break."), MsgButtons::Ok,
                       MsgIcon::Exclamation);
                return false;
            }
            rowBlock = design.mid(start, cr - start);
        }
        // Moves the split to the row itself: top now takes in "<TABLE>" and its line break, and
        // bottom starts right behind the row. Otherwise the unfilled row would print again under
        // the filled ones. With an empty row the split at <TABLE> stays.
        const qsizetype row = rowBlock.isEmpty() ? -1 : design.indexOf(rowBlock);
        if (row >= 0) {
            const qsizetype afterRow = row + rowBlock.size();
            const qsizetype again = design.indexOf(rowBlock, afterRow);
            top = design.left(row);
            bottom = design.mid(afterRow, again < 0 ? -1 : again - afterRow);
        }
        for (int p = 1; p <= pages; ++p) {
            QString block = rowBlock;
            FillItemDetails(rowBlock, block, p, first, second);
            blocks << protectValue(block);  // the lines hold bill values and separators only
        }
    }
    for (int i = ranges.MintHeaderStart; i && i <= ranges.MintHeaderEnd && trvPrint.valid(i); ++i)
        setPrintVariable(top, GetTagText(trvPrint.node(i).text), 3);
    // When both ranges start at the same node, the tags of the Header section also serve below the
    // table, except those headerOnly names. Otherwise only ReportFooter tags are filled there.
    const bool headerServesBelow = ranges.MintFooterStart == ranges.MintHeaderStart;
    for (int i = ranges.MintFooterStart; i && i <= ranges.MintFooterEnd && trvPrint.valid(i); ++i) {
        const QString section = trvPrint.parentKey(i);
        const bool footerTag = headerServesBelow
                                   ? section == QLatin1String("Header") && !headerOnly(trvPrint.node(i).key)
                                   : section == QLatin1String("ReportFooter");
        if (footerTag)
            setPrintVariable(bottom, GetTagText(trvPrint.node(i).text), 3);
    }
    QString out;
    // Each page repeats top, while bottom closes the last one. With 2 pages and 3 footer lines,
    // page 1 ends in "Continued to page .... 2", its line break and 3 more.
    for (int p = 1; p <= pages; ++p) {
        out += top + blocks.value(p - 1);
        if (p < pages)
            out += QStringLiteral("\r\nContinued to page .... ") + QString::number(p + 1) + QStringLiteral("\r\n") +
                   QStringLiteral("\r\n").repeated(footerLines);
    }
    out += bottom;
    out.replace(QChar(0x00BA), u' ');
    out.replace(kTable, QStringLiteral(" "));
    out.remove(QStringLiteral("<ROW2>"));
    txtPreview = out;
    caption_ = QStringLiteral("PrintDesignerDos-") + MstrSchemeName + u'(' + MVchType + u')';
    return true;
}

QString PrintDesigner::previewText() const
{
    return releaseValues(txtPreview);
}

QString PrintDesigner::paperText() const
{
    // The template's own printer tags become codes on paper, never text; a bill value that looks
    // like one is held apart (protectValue) and stays.
    QString t = txtPreview;
    // Tags go before the values are released; the other way round a bill value "<B>" would be
    // removed with them.
    for (const QString& tag : formattingTags())
        t.remove(tag);
    t.remove(QStringLiteral("<CASHDRAWER>"));
    return releaseValues(t);
}

// Turns txtPreview into the bytes of one job. Printer codes are put in as characters from
// kCodeBase on and become bytes only in the loop at the end, so text and codes can be handled as
// one string until then. An empty result means failure, with the reason in error when the caller
// passed one.
QByteArray PrintDesigner::RenderTextBill(bool blnThermal, QString* error) const
{
    const TextSettings& s = settings;
    const bool condensed = s.optCondensed;
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    const auto forward = wholeNumber(s.txtPaperFeeder);
    if (!forward)
        return fail(notANumber(QStringLiteral("forward feed"), s.txtPaperFeeder));
    if (*forward < 0)
        return fail(QStringLiteral("The forward feed cannot be less than 0."));
    // A font missing from the list gives -1 and takes the same branch as index 2; index 3 sends no
    // typeface code. On dot matrix the result also ends a <ROMAN>, <DRAFT> or <SANSERIF> stretch,
    // bringing back the chosen font.
    const int fontAt = TextFontList().indexOf(s.cboFont);
    QString typeface;
    if (fontAt == 0)
        typeface = code({0x1B, 0x78, 0x00, 0x1B, 0x78, 0x00});
    else if (fontAt == 1)
        typeface = code({0x1B, 0x78, 0x01, 0x1B, 0x6B, 0x01});
    else if (fontAt != 3)
        typeface = code({0x1B, 0x78, 0x01, 0x1B, 0x6B, 0x00});

    QString text = txtPreview;
    struct Tag {
        const char* tag;
        QString dotMatrix, thermal;  // a null text: the printer has no code for it
    };
    const QString asText;  // null
    // <SML> and </SML> are dropped in condensed mode, where the whole job is switched at its
    // start.
    const Tag tags[] = {
        {"<BIG>", code({0x1B, 0x12, 0x1B, 0x0E}), code({0x1B, 0x21, 0x20})},
        {"</BIG>", condensed ? code({0x1B, 0x0F}) : QStringLiteral(""), code({0x1B, 0x21, 0x00})},
        {"<SML>", condensed ? asText : code({0x1B, 0x0F}), condensed ? asText : code({0x1B, 0x21, 0x08})},
        {"</SML>", condensed ? asText : code({0x1B, 0x12}), condensed ? asText : code({0x1B, 0x21, 0x00})},
        {"<B>", code({0x1B, 0x57, 0x01}), code({0x1B, 0x21, 0x10})},
        {"</B>", code({0x1B, 0x57, 0x00}), code({0x1B, 0x21, 0x00})},
        {"<DH>", code({0x1B, 0x4D}), code({0x1B, 0x47, 0x01})},
        {"</DH>", code({0x1B, 0x4D}), code({0x1B, 0x47, 0x00})},
        {"<STRONG>", code({0x1B, 0x47}), code({0x1B, 0x45, 0x01})},
        {"</STRONG>", code({0x1B, 0x48}), code({0x1B, 0x45, 0x00})},
        {"<ITALIC>", code({0x1B, 0x22}), code({0x1B, 0x22})},
        {"</ITALIC>", code({0x1B, 0x23}), code({0x1B, 0x23})},
        {"<LINED>", code({0x1B, 0x2D, 0x01}), code({0x1B, 0x21, 0x80})},
        {"</LINED>", code({0x1B, 0x2D, 0x00}), code({0x1B, 0x21, 0x00})},
        {"<ROMAN>", code({0x1B, 0x78, 0x01, 0x1B, 0x6B, 0x00}), asText},
        {"</ROMAN>", typeface, asText},
        {"<DRAFT>", code({0x1B, 0x78, 0x00, 0x1B, 0x78, 0x00}), asText},
        {"</DRAFT>", typeface, asText},
        {"<SANSERIF>", code({0x1B, 0x78, 0x01, 0x1B, 0x6B, 0x01}), asText},
        {"</SANSERIF>", typeface, asText},
        {"<CASHDRAWER>", code({0x1B, 0x70, 0x30, 0x37, 0x79}), code({0x1B, 0x70, 0x30, 0x37, 0xF8})},
    };
    // A tag the printer has no code for is dropped: it never reaches the paper as text.
    for (const Tag& t : tags) {
        const QString& with = blnThermal ? t.thermal : t.dotMatrix;
        text.replace(QLatin1String(t.tag), with.isNull() ? QString() : with);
    }
    // These signs are swapped for printer bytes in the dot-matrix job only; a thermal job keeps
    // them as text.
    if (!blnThermal) {
        text.replace(u'_', QChar(char16_t(kCodeBase + 0xC4)));
        text.replace(u'=', QChar(char16_t(kCodeBase + 0xCD)));
        text.replace(u'|', QChar(char16_t(kCodeBase + 0xB3)));
        text.replace(QLatin1String(":)"), QString(QChar(char16_t(kCodeBase + 0xB3))));
        text.replace(u'`', QChar(char16_t(kCodeBase + 0xF0)));
    }
    const int left = int(numberIn(s.txtLeft));
    // The margin goes after each line break and before the first line: with 2, "A\r\nB" becomes "
    // A\r\n  B". The feeds are added later and so stay bare line breaks.
    if (left > 0) {
        const QString margin(left, u' ');
        text.replace(QLatin1String("\r\n"), QStringLiteral("\r\n") + margin);
        text.prepend(margin);
    }
    const QString feeds = QStringLiteral("\r\n").repeated(*forward);
    QString job;
    if (blnThermal) {
        job = code({0x1B, 0x40}) + (condensed ? code({0x1B, 0x21, 0x08}) : QString()) + text + feeds +
              code({0x1B, 0x69}) + code({0x1B, 0x70, 0x20, 0x30, 0x48, 0x48});
    } else {
        // Reverse feed and font size are read only in this branch, so a wrong entry in them does
        // not stop a thermal job.
        const auto reverse = wholeNumber(s.txtReverseFeed);
        if (!reverse)
            return fail(notANumber(QStringLiteral("reverse feed"), s.txtReverseFeed));
        const auto size = wholeNumber(s.cboFontSize);
        if (!size)
            return fail(notANumber(QStringLiteral("font size"), s.cboFontSize));
        // Counts 36 units a line, and the amount has to fit one byte: 0xFC is 252, or 7 lines, the
        // most that does. A setting of 10 sends 252 and then 3 * 36 = 108, together 360 or 10
        // lines. Zero or less sends nothing.
        for (int r = *reverse; r >= 1;) {
            if (r >= 8) {
                job += code({0x1B, 0x6A, 0xFC});
                r -= 7;
            } else {
                job += code({0x1B, 0x6A, r * 36});
                r = 0;
            }
        }
        job += code({0x1B, 0x40, 0x1B, 0x74, 0x01});
        // A blank size has become 0 and counts as 8. The cast keeps bytes from 0x80 up positive;
        // as a signed char they would fall below kCodeBase.
        for (const char b : sd::escp::PitchCode(*size == 0 ? 8 : *size, condensed))
            job += code({static_cast<unsigned char>(b)});
        job += typeface;
        job += condensed ? code({0x0F}) : code({0x12});
        job += text + feeds;
    }
    // Text in the printer's single-byte code page; codes as their bytes; a character the code
    // page cannot hold prints as "?".
    QByteArray bytes;
    bytes.reserve(job.size());
    QString run;
    // Encodes the text gathered so far. If the run fails as a whole, it is taken again character
    // by character, so that only the bad ones turn into "?". Asking for exactly one byte each
    // keeps the columns in line.
    auto flush = [&] {
        if (run.isEmpty())
            return;
        bool ok = true;
        const QByteArray enc = sd::textfile::encode(run, &ok);
        if (ok) {
            bytes += enc;
        } else {
            for (QChar c : run) {
                const QByteArray one = sd::textfile::encode(QString(c), &ok);
                bytes += ok && one.size() == 1 ? one : QByteArray("?");
            }
        }
        run.clear();
    };
    // A code character ends the run: the text before it is flushed first, so bytes leave in the
    // order of the job. Shifted value characters get their real form back here, after the last tag
    // search.
    for (QChar c : job) {
        const char16_t u = c.unicode();
        if (u >= kCodeBase && u <= kCodeBase + 0xFF) {
            flush();
            bytes += char(u - kCodeBase);
        } else {
            run += u >= kValueBase && u < kValueBase + 0x80 ? QChar(char16_t(u - kValueBase)) : c;
        }
    }
    flush();
    return bytes;
}

// Sends one job per copy and returns true only when all of them were sent or saved. A failed send
// returns at once, and copies sent before it stay sent.
bool PrintDesigner::cmdPrint_Click()
{
    int copies = int(numberIn(settings.txtPrintCopies));
    // A count of 0 or less becomes 1, and the setting is changed with it.
    if (copies <= 0) {
        settings.txtPrintCopies = QStringLiteral("1");
        copies = 1;
    }
    const bool thermal = settings.cboPrinterType == 1;
    // "0" in the built-in templates stands for the default printer, like a blank.
    QString printer = settings.cboPrinters.trimmed();
    if (printer == QLatin1String("0"))
        printer.clear();
    QStringList saved;
    bool all = true;
    for (int k = 1; k <= copies; ++k) {
        QString why;
        const QByteArray bytes = RenderTextBill(thermal, &why);
        if (bytes.isEmpty()) {
            // Every copy is rendered from the same preview: the others would fail alike.
            MsgBox(why);
            all = false;
            break;
        }
        const TextJobResult r = SendTextJob(printer, bytes);
        if (!r.ok) {
            MsgBox(r.message, MsgButtons::Ok, MsgIcon::Exclamation);
            return false;
        }
        if (!r.savedTo.isEmpty())
            saved << r.savedTo;
        if (!thermal) {
            // The last dot-matrix job, kept for a look at what the printer got.
            QFile copy(sd::paths::mapWindowsPath(QStringLiteral("c:\\BillTest.txt")));
            if (copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
                copy.write(bytes);
        }
    }
    if (!saved.isEmpty()) {
        lastJobFile = saved.last();
        MsgBox(QStringLiteral("No printer is installed. The bill was saved as ") + saved.join(QStringLiteral(", ")),
               MsgButtons::Ok, MsgIcon::Information);
    }
    return all;
}

}  // namespace printing
