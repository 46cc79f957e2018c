/*
 * Converts text to and from Windows-1252 bytes, finds the local file that a Windows path stands
 * for, and reads, replaces or appends whole files on top of both. ReadWriteTextFile resolves the
 * path first, then either decodes what it read or encodes the full text before it opens the file
 * for writing. localPathInHome builds on the same path mapping and adds the check that the result
 * lies below the data folder.
 */
#include "platform/TextFile.h"

#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sd::textfile {

namespace {

// The characters 0x80-0x9F of Windows-1252, for builds whose converters lack that code page.
const char16_t kCp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                  0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

bool isWindowsPath(const QString& p) { return p.contains(u'\\') || (p.size() >= 2 && p.at(1) == u':'); }
}  // namespace

QByteArray encode(const QString& text, bool* ok)
{
    QByteArray out;
    out.reserve(text.size());
    bool good = true;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        // The index in the table gives the byte: the euro sign U+20AC is at 0, so it becomes 0x80.
        // The 0xFFFD slots are skipped, else a U+FFFD in the text would pass as an undefined byte
        // instead of failing.
        int found = -1;
        for (int i = 0; i < 32; ++i)
            if (kCp1252High[i] == u && u != 0xFFFD)
                found = i;
        if (found >= 0) {
            out.append(char(0x80 + found));
        } else if (u >= 0x80 && u < 0xA0) {
            out.append(char(u));  // a control byte passed through as it came
        } else {
            out.append('?');
            good = false;
        }
    }
    if (ok)
        *ok = good;
    return out;
}

// Works on the result of decode, where a defined byte of 0x80-0x9F has already become a character
// above that range; what is still inside it came from an undefined byte such as 0x81.
bool holdsBinary(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7F && u < 0xA0))
            return true;
    }
    return false;
}

QString decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0 && kCp1252High[b - 0x80] != 0xFFFD)
            out.append(QChar(kCp1252High[b - 0x80]));
        else
            out.append(QChar(b));
    }
    return out;
}

QString localPath(const QString& path)
{
    const QString p = path.trimmed();
    if (!isWindowsPath(p))
        return p;
    // Windows names ignore case ("\reSOURCES\x.txt"): take the folder or file that exists.
    const QString home = QDir::cleanPath(sd::paths::home());
    const QString mapped = QDir::cleanPath(sd::paths::mapWindowsPath(p));
    QString result = home;
    for (const QString& part : mapped.mid(home.size()).split(u'/', Qt::SkipEmptyParts)) {
        QDir dir(result);
        QString name = part;
        // An exact name wins over one that differs in case. A part that matches nothing keeps its
        // spelling, so the path of a file still to be created comes out usable.
        if (!dir.exists(part)) {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString& e : entries)
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    name = e;
                    break;
                }
        }
        result += u'/' + name;
    }
    return result;
}

std::optional<QString> localPathInHome(const QString& path)
{
    const QString p = path.trimmed();
    if (p.isEmpty())
        return std::nullopt;
    const QString home = QDir::cleanPath(sd::paths::home());
    const QString local = QDir::cleanPath(isWindowsPath(p) ? localPath(p) : QDir(home).filePath(p));
    // cleanPath has already folded any "..", and the added slash keeps a neighbour out: with home
    // "/data", "/data2/x" fails. The home folder itself fails too.
    if (!local.startsWith(home + u'/'))
        return std::nullopt;
    return local;
}

}  // namespace sd::textfile

namespace mdlSalesPrint {

QString ReadWriteTextFile(const QString& Path, bool blnRead, const QString& Text, bool blnAppend)
{
    const QString path = sd::textfile::localPath(Path);
    if (path.isEmpty())
        return {};
    QFile f(path);
    if (blnRead) {
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return sd::textfile::decode(f.readAll());
    }
    if (!QFileInfo(path).absoluteDir().exists())
        return {};
    const bool exists = f.exists();
    const QString text = (blnAppend && exists)
        ? QStringLiteral("\r\n") + kAppendSeparator + QStringLiteral("\r\n") + Text
        : Text;
    // Encoding comes before the open because Truncate would empty an existing file even when the
    // text is then refused.
    bool ok = false;
    const QByteArray bytes = sd::textfile::encode(text, &ok);
    if (!ok)
        return {};
    const QIODevice::OpenMode mode = (blnAppend && exists) ? QIODevice::Append : (QIODevice::WriteOnly | QIODevice::Truncate);
    if (!f.open(mode))
        return {};
    f.write(bytes);
    return {};
}

}  // namespace mdlSalesPrint
