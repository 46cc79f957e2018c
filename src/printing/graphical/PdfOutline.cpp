/*
 * Adds one bookmark a page to a finished PDF and can read such bookmarks back. AddPageBookmarks
 * parses the file with PdfObjects, appends an outline and a new catalogue behind the untouched
 * original bytes, and writes the result to a file beside it. That file goes through
 * ReadPageBookmarks, the same parser again, and replaces the original only if pages, titles and
 * targets agree. The parser understands classic cross-reference tables only, and must have run
 * read with success before its page list and root mean anything.
 */
#include "printing/graphical/PdfOutline.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cstdio>
#include <algorithm>
#include <map>
#include <optional>

namespace printing {

namespace {

// A PDF's objects as its cross-reference tables place them, the newest revision first, and what
// its outline and page tree are made of. Only what an outline needs is read: dictionaries, not
// streams.
class PdfObjects {
public:
    explicit PdfObjects(QByteArray data) : data_(std::move(data)) {}

    bool read(QString* error)
    {
        // Each revision of a PDF ends with its own startxref, so the last one in the file belongs
        // to the newest.
        const qsizetype at = data_.lastIndexOf("startxref");
        if (at < 0)
            return fail(error, QStringLiteral("it has no cross-reference"));
        bool ok = false;
        startxref_ = data_.mid(at + 9, 32).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
        if (!ok)
            return fail(error, QStringLiteral("its cross-reference is not where it says"));
        qint64 section = startxref_;
        bool newest = true;
        // Follows the chain of older tables through "/Prev". A missing "/Prev" gives -1 and ends
        // it, and the limit of 64 ends a chain that runs in a circle.
        for (int guard = 0; section >= 0 && guard < 64; ++guard) {
            if (section >= data_.size() || !data_.mid(section, 4).startsWith("xref"))
                return fail(error, QStringLiteral("its cross-reference is not a table this can read"));
            const qsizetype trailerAt = data_.indexOf("trailer", section);
            if (trailerAt < 0)
                return fail(error, QStringLiteral("it has no trailer"));
            const QList<QByteArray> words = data_.mid(section + 4, trailerAt - section - 4).simplified().split(' ');
            // After a first number and a count come the entries, three words each: "4 1 0000000200
            // 00000 n" puts object 4 at byte 200. Entries not marked "n" are passed over.
            for (qsizetype i = 0; i + 1 < words.size();) {
                const int first = words[i].toInt(), count = words[i + 1].toInt();
                i += 2;
                // The newest table is read first, so a place already known is kept and an older
                // table cannot bring back a replaced object.
                for (int k = 0; k < count && i + 2 < words.size() + 0; ++k, i += 3)
                    if (words[i + 2] == "n" && !offsets_.count(first + k))
                        offsets_[first + k] = words[i].toLongLong();
            }
            const QByteArray trailer = dictionaryAt(trailerAt + 7);
            // Size, root and info are taken from the newest trailer; the older ones only lead
            // further back.
            if (newest) {
                trailer_ = trailer;
                newest = false;
            }
            section = reference(trailer, "Prev", true).value_or(-1);
        }
        size_ = int(number(trailer_, "Size").value_or(0));
        root_ = int(reference(trailer_, "Root").value_or(0));
        if (size_ <= 0 || root_ <= 0 || object(root_).isEmpty())
            return fail(error, QStringLiteral("its catalogue cannot be found"));
        pages_.clear();
        collectPages(int(reference(object(root_), "Pages").value_or(0)), 0);
        if (pages_.empty())
            return fail(error, QStringLiteral("it has no pages"));
        return true;
    }

    // The dictionary text of object n ("<< ... >>"), empty when it is not there.
    QByteArray object(int n) const
    {
        const auto at = offsets_.find(n);
        if (at == offsets_.end() || at->second < 0 || at->second >= data_.size())
            return {};
        // The text at the offset must start with the object's own number, so a wrong offset gives
        // an empty result and not some other object's dictionary.
        const QByteArray head = QByteArray::number(n) + ' ';
        if (!data_.mid(at->second, head.size()) .startsWith(head))
            return {};
        const qsizetype open = data_.indexOf("obj", at->second);
        return open < 0 ? QByteArray() : dictionaryAt(open + 3);
    }

    // The first match in the dictionary text is taken, whatever its nesting. White space must
    // follow the key, so a longer key that begins the same way does not match.
    static std::optional<qint64> number(const QByteArray& dict, const char* key)
    {
        const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)").arg(QLatin1String(key)));
        const auto m = re.match(QString::fromLatin1(dict));
        if (!m.hasMatch())
            return std::nullopt;
        return m.captured(1).toLongLong();
    }
    // "/Key n 0 R" (or, with plain, "/Key n").
    static std::optional<qint64> reference(const QByteArray& dict, const char* key, bool plain = false)
    {
        // The plain form is for "/Prev", which holds a byte offset: "/Prev 5120" gives 5120, while
        // "/Root 12 0 R" gives object 12.
        const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)%2").arg(QLatin1String(key), plain ? QString() : QStringLiteral("\\s+\\d+\\s+R")));
        const auto m = re.match(QString::fromLatin1(dict));
        if (!m.hasMatch())
            return std::nullopt;
        return m.captured(1).toLongLong();
    }

    const QByteArray& data() const { return data_; }
    qint64 startxref() const { return startxref_; }
    const QByteArray& trailer() const { return trailer_; }
    int size() const { return size_; }
    int root() const { return root_; }
    const std::vector<int>& pages() const { return pages_; }

private:
    static bool fail(QString* error, const QString& why)
    {
        if (error)
            *error = why;
        return false;
    }
    // The "<< ... >>" that starts at or after from, nested dictionaries included.
    QByteArray dictionaryAt(qsizetype from) const
    {
        const qsizetype start = data_.indexOf("<<", from);
        if (start < 0)
            return {};
        int depth = 0;
        // Brackets are taken in pairs and both characters are skipped, so ">>>>" closes two
        // levels. A single "<" of a hexadecimal string does not change the depth. Text that ends
        // before the depth is back at 0 gives an empty result.
        for (qsizetype i = start; i + 1 < data_.size(); ++i) {
            if (data_[i] == '<' && data_[i + 1] == '<') {
                ++depth;
                ++i;
            } else if (data_[i] == '>' && data_[i + 1] == '>') {
                ++i;
                if (--depth == 0)
                    return data_.mid(start, i + 1 - start);
            }
        }
        return {};
    }
    // Goes down the page tree in the order of "/Kids", so pages_ ends up in reading order. A node
    // not marked "/Pages" counts as a page. The depth limit stops a tree that refers back to
    // itself.
    void collectPages(int node, int depth)
    {
        const QByteArray dict = object(node);
        if (dict.isEmpty() || depth > 32)
            return;
        if (!QRegularExpression(QStringLiteral("/Type\\s*/Pages\\b")).match(QString::fromLatin1(dict)).hasMatch()) {
            pages_.push_back(node);
            return;
        }
        const auto kids = QRegularExpression(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]")).match(QString::fromLatin1(dict));
        auto refs = QRegularExpression(QStringLiteral("(\\d+)\\s+\\d+\\s+R")).globalMatch(kids.captured(1));
        while (refs.hasNext())
            collectPages(refs.next().captured(1).toInt(), depth + 1);
    }

    QByteArray data_;
    std::map<int, qint64> offsets_;
    QByteArray trailer_;
    qint64 startxref_ = -1;
    int size_ = 0, root_ = 0;
    std::vector<int> pages_;
};

// A title as a PDF text string: UTF-16 with its byte-order mark, in hexadecimal.
QByteArray textString(const QString& title)
{
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : title) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

// Tries the hexadecimal form that textString writes, then the bracketed form with its backslashes
// undone. Without the byte-order mark the bytes are read as Latin-1, and a missing title gives an
// empty string.
QString titleOf(const QByteArray& dict)
{
    const auto hex = QRegularExpression(QStringLiteral("/Title\\s*<([0-9A-Fa-f\\s]*)>")).match(QString::fromLatin1(dict));
    if (hex.hasMatch()) {
        const QByteArray bytes = QByteArray::fromHex(hex.captured(1).toLatin1());
        if (bytes.startsWith("\xFE\xFF"))
            return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
        return QString::fromLatin1(bytes);
    }
    const auto literal = QRegularExpression(QStringLiteral("/Title\\s*\\(((?:[^()\\\\]|\\\\.)*)\\)")).match(QString::fromLatin1(dict));
    QString t = literal.captured(1);
    t.replace(QStringLiteral("\\("), QStringLiteral("(")).replace(QStringLiteral("\\)"), QStringLiteral(")"));
    return t.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

std::vector<PdfBookmark> bookmarksOf(const PdfObjects& pdf)
{
    std::vector<PdfBookmark> out;
    const auto outlines = PdfObjects::reference(pdf.object(pdf.root()), "Outlines");
    if (!outlines)
        return out;
    std::optional<qint64> item = PdfObjects::reference(pdf.object(int(*outlines)), "First");
    // Entries are chained by "/Next"; the limit ends a chain that closes on itself. Only the top
    // level is walked.
    for (int guard = 0; item && guard < 100000; ++guard) {
        const QByteArray dict = pdf.object(int(*item));
        if (dict.isEmpty())
            break;
        PdfBookmark b;
        b.title = titleOf(dict);
        const auto dest = QRegularExpression(QStringLiteral("/Dest\\s*\\[\\s*(\\d+)\\s+\\d+\\s+R")).match(QString::fromLatin1(dict));
        const int page = dest.captured(1).toInt();
        const auto at = std::find(pdf.pages().begin(), pdf.pages().end(), page);
        // The target is an object number and is turned into a page number by its place in the page
        // list. A target that is not found there gives 0.
        b.page = at == pdf.pages().end() ? 0 : int(at - pdf.pages().begin()) + 1;
        out.push_back(b);
        item = PdfObjects::reference(dict, "Next");
    }
    return out;
}

// The format wants exactly 20 bytes an entry, because readers may jump to one by its number: 10
// digits, a space, 5 digits, a space, the letter and a two-byte line end.
QByteArray xrefEntry(qint64 offset) { return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n\r\n"; }

}  // namespace

std::vector<PdfBookmark> ReadPageBookmarks(const QString& pdfPath, int* pages)
{
    QFile f(pdfPath);
    // Set before anything can fail, so a caller can tell an unreadable file (0 pages) from one
    // that has pages but no bookmarks.
    if (pages)
        *pages = 0;
    if (!f.open(QIODevice::ReadOnly))
        return {};
    PdfObjects pdf(f.readAll());
    if (!pdf.read(nullptr))
        return {};
    if (pages)
        *pages = int(pdf.pages().size());
    return bookmarksOf(pdf);
}

bool AddPageBookmarks(const QString& pdfPath, const QStringList& titles, QString* error)
{
    QString why;
    QFile in(pdfPath);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = pdfPath + QStringLiteral(" cannot be read");
        return false;
    }
    PdfObjects pdf(in.readAll());
    in.close();
    if (!pdf.read(&why)) {
        if (error)
            *error = pdfPath + QStringLiteral(" was left without bookmarks: ") + why;
        return false;
    }
    // Titles beyond the last page are dropped, and pages beyond the last title get no bookmark.
    // With nothing to add the file stays as it is and this counts as success.
    const int count = int(std::min<qsizetype>(titles.size(), qsizetype(pdf.pages().size())));
    if (count == 0)
        return true;

    // The update: the outline, its entries, and the catalogue again with the outline in it.
    QByteArray update = "\n";
    // The update goes behind the old bytes, so the place of a new object is the old length plus
    // what the update holds so far. begin must therefore be called just before the object's text
    // is added.
    const qint64 base = pdf.data().size();
    std::vector<std::pair<int, qint64>> placed;
    const auto begin = [&](int n) {
        placed.emplace_back(n, base + update.size());
        update += QByteArray::number(n) + " 0 obj\n";
    };
    // "/Size" is one more than the highest object number, so it is the first free one. With a size
    // of 20 and three titles the outline is 20, the entries are 21 to 23 and the new size is 24.
    const int outline = pdf.size(), first = outline + 1, last = outline + count;
    begin(outline);
    update += "<< /Type /Outlines /First " + QByteArray::number(first) + " 0 R /Last " + QByteArray::number(last) +
              " 0 R /Count " + QByteArray::number(count) + " >>\nendobj\n";
    for (int i = 0; i < count; ++i) {
        begin(first + i);
        update += "<< /Title " + textString(titles[i]) + " /Parent " + QByteArray::number(outline) + " 0 R";
        if (i > 0)
            update += " /Prev " + QByteArray::number(first + i - 1) + " 0 R";
        if (i + 1 < count)
            update += " /Next " + QByteArray::number(first + i + 1) + " 0 R";
        update += " /Dest [" + QByteArray::number(pdf.pages()[size_t(i)]) + " 0 R /Fit] >>\nendobj\n";
    }
    // The catalogue keeps its number and is written again; the newer table makes this copy count.
    // The three keys set below are taken out first, so that none stands in it twice.
    QString catalogue = QString::fromLatin1(pdf.object(pdf.root()));
    catalogue.remove(QRegularExpression(QStringLiteral("/Outlines\\s+\\d+\\s+\\d+\\s+R")));
    catalogue.remove(QRegularExpression(QStringLiteral("/PageMode\\s*/\\w+")));
    catalogue.remove(QRegularExpression(QStringLiteral("/OpenAction\\s*(\\[[^\\]]*\\]|\\d+\\s+\\d+\\s+R)")));
    catalogue.chop(2);  // its closing ">>"
    // Opened on the bookmark pane, the first page fitted to the window's width.
    catalogue += QStringLiteral(" /Outlines %1 0 R /PageMode /UseOutlines /OpenAction [%2 0 R /FitH null] >>")
                     .arg(outline)
                     .arg(pdf.pages().front());
    // The catalogue must be the last object begun: the table below takes it from the end of placed
    // and the others, in number order, from the front.
    begin(pdf.root());
    update += catalogue.toLatin1() + "\nendobj\n";

    const qint64 xref = base + update.size();
    // Two runs, since the catalogue's number does not adjoin the new ones. With root 1, size 20
    // and three titles they are headed "1 1" and "20 4".
    update += "xref\n" + QByteArray::number(pdf.root()) + " 1\n" + xrefEntry(placed.back().second);
    update += QByteArray::number(outline) + ' ' + QByteArray::number(count + 1) + '\n';
    for (size_t i = 0; i + 1 < placed.size(); ++i)
        update += xrefEntry(placed[i].second);
    update += "trailer\n<< /Size " + QByteArray::number(last + 1) + " /Root " + QByteArray::number(pdf.root()) + " 0 R";
    // Readers start from the newest trailer, so the title and creator are pointed to again here.
    // "/Prev" leads on to the old table, where the unchanged objects are still found.
    if (const auto info = PdfObjects::reference(pdf.trailer(), "Info"))
        update += " /Info " + QByteArray::number(*info) + " 0 R";
    update += " /Prev " + QByteArray::number(pdf.startxref()) + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";

    // Written beside the file and read back from there; only a whole one takes its place.
    const QString part = pdfPath + QStringLiteral(".part");
    QFile out(part);
    // The byte counts are compared and the data flushed, so a full disk shows up here, before the
    // original is touched.
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(pdf.data()) == pdf.data().size() &&
                   out.write(update) == update.size() && out.flush();
    out.close();
    if (written) {
        int pages = 0;
        const std::vector<PdfBookmark> back = ReadPageBookmarks(part, &pages);
        // The copy must have as many pages as the original and the wanted number of bookmarks, and
        // the loop then checks that bookmark i has its title and leads to page i + 1.
        written = pages == int(pdf.pages().size()) && int(back.size()) == count;
        for (int i = 0; written && i < count; ++i)
            written = back[size_t(i)].title == titles[i] && back[size_t(i)].page == i + 1;
        why = QStringLiteral("the bookmarks did not read back");
    } else {
        why = out.errorString();
    }
    // QFile::rename refuses a target that exists, while the POSIX rename puts the new file in its
    // place in one step. On failure the copy is removed and the original stays.
    if (!written || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(pdfPath).constData()) != 0) {
        QFile::remove(part);
        if (error)
            *error = pdfPath + QStringLiteral(" was left without bookmarks: ") + why;
        return false;
    }
    return true;
}

}  // namespace printing
