/*
 * Keeps string settings in INI files through QSettings, which each call opens anew. The
 * application name picks the file, the section its group and the key the entry.
 */
#include "platform/Registry.h"

#include "platform/AppPaths.h"

#include <QRegularExpression>
#include <QSettings>

namespace sd::registry {

namespace {
QString fileFor(const QString& appName)
{
    QString safe = appName;
    // "My App" becomes "My_App", so the name cannot lead out of the folder; names differing just
    // in replaced characters share a file.
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    if (safe.isEmpty())
        safe = QStringLiteral("StoreDesk");
    return paths::ensureDir(paths::home() + QStringLiteral("/Registry")) + u'/' + safe + QStringLiteral(".ini");
}

QString groupFor(const QString& section)
{
    QString g = section;
    // QSettings nests groups by slash, so section "A\B" becomes group B inside A.
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return g;
}
}  // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    QSettings s(fileFor(appName), QSettings::IniFormat);
    s.beginGroup(groupFor(section));
    return s.value(key, defaultValue).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    QSettings s(fileFor(appName), QSettings::IniFormat);
    s.beginGroup(groupFor(section));
    s.setValue(key, value);
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    QSettings s(fileFor(appName), QSettings::IniFormat);
    s.beginGroup(groupFor(section));
    // Removing an empty key inside a group deletes the whole group, its subgroups included.
    if (key.isEmpty())
        s.remove(QString());
    else
        s.remove(key);
}

}  // namespace sd::registry
