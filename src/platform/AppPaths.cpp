/*
 * Derives the program's folders from home(), which reads the environment again at each call, and
 * makes a folder when its path is asked for. mapWindowsPath only composes a path under home(): the
 * folders inside it are not made.
 */
#include "platform/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace sd::paths {

QString ensureDir(const QString& path)
{
    QDir().mkpath(path);
    return path;
}

QString home()
{
    QString h = qEnvironmentVariable("STOREDESK_HOME");
    if (h.isEmpty())
        h = QDir::homePath() + QStringLiteral("/.local/share/StoreDesk");
    return ensureDir(QDir::cleanPath(h));
}

QString resources() { return ensureDir(home() + QStringLiteral("/Resources")); }
QString temp() { return ensureDir(home() + QStringLiteral("/Temp")); }
QString graphics() { return ensureDir(home() + QStringLiteral("/Graphics")); }
QString data() { return ensureDir(home() + QStringLiteral("/Data")); }
QString backup() { return ensureDir(home() + QStringLiteral("/Backup")); }

QString mapWindowsPath(const QString& windowsPath)
{
    QString p = windowsPath.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The drive letter is dropped, so paths from different drives land in the same tree.
    if (p.size() >= 2 && p.at(1) == QLatin1Char(':'))
        p = p.mid(2);
    while (p.startsWith(QLatin1Char('/')))
        p.remove(0, 1);
    // Nothing may climb out of the data folder.
    QStringList parts;
    for (const QString& part : p.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Dropped, not resolved: D:\Books\..\a.txt becomes home/Books/a.txt, not home/a.txt.
        if (part == QLatin1String(".."))
            continue;
        if (part != QLatin1String("."))
            parts << part;
    }
    return home() + u'/' + parts.join(QLatin1Char('/'));
}

}  // namespace sd::paths
