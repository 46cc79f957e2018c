/*
 * Reads back the first worksheet of an xlsx file so that tests can compare its cells, formats,
 * merges and column widths. The file is unzipped whole into memory, then the XML parts are read in
 * the order they depend on each other: shared strings and styles first, since the cells refer to
 * both by index. A part that is not in the zip reads as empty XML and adds nothing to the result.
 */
#include "support/XlsxReader.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <QVector>
#include <cmath>
#include <zlib.h>

namespace sdtest {

namespace {

// Zip fields are stored low byte first: the bytes 10 27 00 00 (hex) give 0x2710 = 10000. The
// caller must see to it that four bytes exist from at onwards.
quint32 u32(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 u16(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// The entries of a zip file, inflated.
QHash<QString, QByteArray> unzip(const QByteArray& zip)
{
    QHash<QString, QByteArray> out;
    // The record that closes a zip stands at its end, so it is looked for from the back; it tells
    // how many entries there are and where their directory begins. Without it the result is empty.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return out;
    const int entries = u16(zip, end + 10);
    qsizetype at = u32(zip, end + 16);
    // Stops early if the directory does not continue with another entry's signature, whatever the
    // count says.
    for (int i = 0; i < entries && zip.mid(at, 4) == QByteArray("PK\x01\x02", 4); ++i) {
        const int method = u16(zip, at + 10);
        // The sizes are taken from the directory because a local header may hold zeros when the
        // writer put the sizes after the data.
        const quint32 packed = u32(zip, at + 20), size = u32(zip, at + 24);
        const int nameLen = u16(zip, at + 28), extraLen = u16(zip, at + 30), commentLen = u16(zip, at + 32);
        const quint32 local = u32(zip, at + 42);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLen));
        // An entry is 46 fixed bytes and three variable fields: for "xl/workbook.xml", with no
        // extra field or comment, 46 + 15 = 61 bytes on.
        at += 46 + nameLen + extraLen + commentLen;
        // The local header has its own name and extra lengths, and its extra field may differ from
        // the directory's, so both are read again to find where the data starts.
        const qsizetype data = local + 30 + u16(zip, local + 26) + u16(zip, local + 28);
        const QByteArray raw = zip.mid(data, packed);
        if (method == 0) {
            out.insert(name, raw);
            continue;
        }
        QByteArray plain(size, '\0');
        z_stream z{};
        // Negative window bits tell zlib to expect bare deflate data, as zip stores it, without a
        // zlib header and checksum.
        inflateInit2(&z, -MAX_WBITS);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
        z.avail_in = static_cast<uInt>(raw.size());
        z.next_out = reinterpret_cast<Bytef*>(plain.data());
        z.avail_out = static_cast<uInt>(plain.size());
        // The output buffer has the full unpacked size, so one call can finish the entry.
        inflate(&z, Z_FINISH);
        inflateEnd(&z);
        out.insert(name, plain);
    }
    return out;
}

QString builtInFormat(int id)
{
    switch (id) {
    case 0: return QStringLiteral("General");
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 49: return QStringLiteral("@");
    // A built-in id without a name here stays visible to the test: 14 reads as "#14".
    default: return QStringLiteral("#%1").arg(id);
    }
}

// The cell formats of styles.xml in their order (a cell's "s" is the index).
QVector<CellLook> readStyles(const QByteArray& xml)
{
    QHash<int, QString> numFmts;
    QVector<CellLook> fonts, out;
    QXmlStreamReader x(xml);
    // font and xf elements also occur in other sections of styles.xml; counting those would shift
    // the indexes, so they are taken just inside fonts and cellXfs.
    enum { None, Fonts, Xfs } in = None;
    while (!x.atEnd()) {
        const auto token = x.readNext();
        if (token == QXmlStreamReader::EndElement && (x.name() == u"fonts" || x.name() == u"cellXfs"))
            in = None;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = x.attributes();
        const auto name = x.name();
        if (name == u"numFmt") {
            numFmts.insert(a.value(QStringLiteral("numFmtId")).toInt(), a.value(QStringLiteral("formatCode")).toString());
        } else if (name == u"fonts") {
            in = Fonts;
        } else if (name == u"cellXfs") {
            in = Xfs;
        } else if (in == Fonts && name == u"font") {
            fonts.push_back(CellLook());
        } else if (in == Fonts && !fonts.isEmpty()) {
            // The child elements describe the font begun last. A colour is stored with its alpha
            // first, so "FF1F4E79" becomes "#1f4e79"; one without an rgb attribute leaves the
            // default.
            CellLook& f = fonts.last();
            if (name == u"b")
                f.bold = true;
            else if (name == u"i")
                f.italic = true;
            else if (name == u"u")
                f.underline = true;
            else if (name == u"sz")
                f.size = a.value(QStringLiteral("val")).toDouble();
            else if (name == u"name")
                f.fontName = a.value(QStringLiteral("val")).toString();
            else if (name == u"color" && a.hasAttribute(QStringLiteral("rgb")))
                f.color = u'#' + a.value(QStringLiteral("rgb")).toString().right(6).toLower();
        } else if (in == Xfs && name == u"xf") {
            // The look starts as a copy of the font the xf points to; an index outside the list
            // gives a default look.
            CellLook l = fonts.value(a.value(QStringLiteral("fontId")).toInt());
            const int fmt = a.value(QStringLiteral("numFmtId")).toInt();
            l.numberFormat = numFmts.contains(fmt) ? numFmts.value(fmt) : builtInFormat(fmt);
            out.push_back(l);
        } else if (in == Xfs && name == u"alignment" && !out.isEmpty()) {
            // alignment is a child of xf, so it belongs to the look just added.
            out.last().centred = a.value(QStringLiteral("horizontal")) == u"center";
        }
    }
    return out;
}

}  // namespace

Sheet ReadXlsx(const QString& path)
{
    Sheet s;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return s;
    const QHash<QString, QByteArray> files = unzip(f.readAll());
    QStringList shared;
    QXmlStreamReader strings(files.value(QStringLiteral("xl/sharedStrings.xml")));
    // One entry per si element, with the text of its formatted runs joined, keeps the list in step
    // with the indexes the cells use.
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == u"si")
            shared << strings.readElementText(QXmlStreamReader::IncludeChildElements);
    QXmlStreamReader book(files.value(QStringLiteral("xl/workbook.xml")));
    while (!book.atEnd())
        if (book.readNext() == QXmlStreamReader::StartElement && book.name() == u"sheet" && s.name.isEmpty())
            s.name = book.attributes().value(QStringLiteral("name")).toString();
    const QVector<CellLook> styles = readStyles(files.value(QStringLiteral("xl/styles.xml")));
    QXmlStreamReader sheet(files.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, type;
    while (!sheet.atEnd()) {
        if (sheet.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = sheet.attributes();
        if (sheet.name() == u"c") {
            ref = a.value(QStringLiteral("r")).toString();
            type = a.value(QStringLiteral("t")).toString();
            // The look is kept even for a cell without a value, so looks can hold references that
            // cells lacks. A cell without an "s" counts as style 0.
            s.looks.insert(ref, styles.value(a.value(QStringLiteral("s")).toInt()));
        } else if (sheet.name() == u"mergeCell") {
            s.merges << a.value(QStringLiteral("ref")).toString();
        } else if (sheet.name() == u"col") {
            // Stored widths carry the spreadsheet's padding (5 pixels of a 7-pixel digit).
            const double stored = a.value(QStringLiteral("width")).toDouble();
            // A stored width of 10.71 gives (74.97 - 5) / 7 = 9.996, rounded to 10.
            const double shown = stored <= 1 ? 0 : std::round((stored * 7 - 5) / 7 * 100) / 100;
            // One col element can cover a run of columns: min 2 and max 4 set columns 2, 3 and 4.
            for (int c = a.value(QStringLiteral("min")).toInt(); c <= a.value(QStringLiteral("max")).toInt(); ++c) {
                s.widths.insert(c, shown);
                s.hidden.insert(c, a.value(QStringLiteral("hidden")) == u"1");
            }
        } else if (sheet.name() == u"v") {
            const QString v = sheet.readElementText();
            // v is nested in c, so ref and type are still those of its cell. For type "s" the
            // value is an index into the shared strings and not the text itself.
            s.cells.insert(ref, type == u"s" ? shared.value(v.toInt()) : v);
            if (type.isEmpty() || type == u"n")
                s.numbers.insert(ref, v.toDouble());
        }
    }
    // Tells that the zip gave at least one entry, not that a worksheet was among them.
    s.ok = !files.isEmpty();
    return s;
}

}  // namespace sdtest
