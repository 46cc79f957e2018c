#pragma once
// Per-user settings of the original's registry ("application", "section", "key"), kept in
// INI files under the data folder's Registry folder, one file per application name.

#include <QString>
#include <QVariant>

namespace sd::registry {

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);
void DeleteSetting(const QString& appName, const QString& section, const QString& key = QString());

}  // namespace sd::registry
