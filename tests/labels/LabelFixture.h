#pragma once
// Label scheme files as the tests write and read them: whole files of bytes under the data folder.

#include "labels/engine/LabelSchemeStore.h"
#include "printing/graphical/PrintObjectRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace labeltest {

inline QByteArray BytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// The company's file of a print file name ("Label-Printing" when none is given).
inline QString CompanyFile(const QString& printFile = QStringLiteral("Label-Printing"))
{
    return *labels::SchemeFilePath(QStringLiteral("TESTCO"), printFile);
}

// A record of the given fields, each followed by "£".
inline QString Record(const QStringList& fields) { return printing::PrintObjectRecord::compose(fields); }

// The text as a file holds it: one byte a character.
inline QByteArray Latin(const QString& text) { return text.toLatin1(); }

}  // namespace labeltest
