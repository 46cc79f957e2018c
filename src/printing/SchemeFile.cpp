#include "printing/SchemeFile.h"

#include "platform/TextFile.h"
#include "printing/PrintSchemeStore.h"
#include "printing/graphical/PrintObjectRecord.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace printing {

namespace {

// More than a scheme could ever hold: past this a file is only looked at for binary data.
constexpr qint64 kReadAtMost = 1024 * 1024;

QString keyOf(const QString& item) { return item.left(item.indexOf(u'=')); }

// The keys of the settings items of a scheme text that are there whole, as the window's loading
// finds them; nothing when the text never reaches its settings.
QSet<QString> finishedKeys(const QString& text, bool textMode)
{
    QSet<QString> keys;
    if (textMode) {
        const QStringList parts = text.split(kTextPartSep);
        if (parts.size() < 3)
            return keys;
        const QStringList items = parts[2].split(kTextItemSep);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString& item = items[i];
            // The last item has no mark after it: cut inside its value, nothing of the value is left.
            if (!item.contains(u'=') || (i == items.size() - 1 && item.mid(item.indexOf(u'=') + 1).trimmed().isEmpty()))
                continue;
            keys.insert(keyOf(item));
        }
        return keys;
    }
    const qsizetype sep = text.indexOf(kSectionSep);
    if (sep < 0)
        return keys;
    QStringList items = text.mid(sep + 1).split(kSettingSep);
    items.removeLast();  // what follows the last closing mark is no finished item
    for (const QString& item : items)
        if (item.contains(u'='))
            keys.insert(keyOf(item));
    return keys;
}

bool whole(const QString& text, bool textMode, const QString& model)
{
    const QSet<QString> needed = finishedKeys(model, textMode);
    return !needed.isEmpty() && finishedKeys(text, textMode).contains(needed);
}

// How the settings of each kind begin: enough to know a file of the other kind.
bool ofOtherKind(const QString& text, bool textMode)
{
    return textMode ? text.contains(kSectionSep + QStringLiteral("LINETHICKNESS="))
                    : text.contains(kTextPartSep + QStringLiteral("CharWidth="));
}

// A file that set out as a scheme of the kind: its object records, or its tags (empty ones, each
// closed by "Ü") and what follows them.
bool begun(const QString& text, bool textMode)
{
    if (textMode)
        return text.contains(kTextPartSep) || (text.startsWith(kObjectSep) && !text.contains(kFieldSep));
    return text.contains(kFieldSep) && text.contains(kObjectSep);
}

}  // namespace

SchemeFile ReadSchemeFile(const QString& path, bool textMode, const QString& model)
{
    const QString name = QFileInfo(path).fileName();
    const QString kind = textMode ? QStringLiteral("text print template") : QStringLiteral("graphical print scheme");
    const QString other = textMode ? QStringLiteral("graphical print scheme") : QStringLiteral("text print template");
    SchemeFile out;
    QFile f(path);
    if (QFileInfo(path).isDir()) {
        out.problem = QStringLiteral("%1 cannot be read: it is a folder.").arg(name);
        return out;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        out.problem = QStringLiteral("%1 cannot be read: %2.").arg(name, f.errorString());
        return out;
    }
    const QByteArray bytes = f.read(kReadAtMost + 1);
    const QString text = sd::textfile::decode(bytes);
    const bool isWhole = bytes.size() <= kReadAtMost && whole(text, textMode, model);
    if (sd::textfile::holdsBinary(text))
        out.problem = QStringLiteral("%1 holds binary data, not a %2.").arg(name, kind);
    else if (text.trimmed().isEmpty())
        out.problem = QStringLiteral("%1 is empty.").arg(name);
    else if (bytes.size() > kReadAtMost || (isWhole && text.size() > PrintSchemeStore::kLargestScheme))
        out.problem = QStringLiteral("%1 is too large for a %2: at most %3 characters are kept.")
                          .arg(name, kind)
                          .arg(PrintSchemeStore::kLargestScheme);
    else if (isWhole)
        out.text = text;
    else if (ofOtherKind(text, textMode))
        out.problem = QStringLiteral("%1 is a %2, not a %3.").arg(name, other, kind);
    else if (begun(text, textMode))
        out.problem = QStringLiteral("%1 is not a whole %2: it ends before its last settings (the file was cut short).")
                          .arg(name, kind);
    else
        out.problem = QStringLiteral("%1 holds no %2.").arg(name, kind);
    return out;
}

}  // namespace printing
