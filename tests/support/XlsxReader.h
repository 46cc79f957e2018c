#pragma once
// Reads back what a test wrote as a spreadsheet: the cells of its first sheet as texts and the
// sheet's name.

#include <QHash>
#include <QString>

namespace sdtest {

struct Sheet {
    QString name;
    QHash<QString, QString> cells;  // "A2" -> text
    bool ok = false;
};
Sheet ReadXlsx(const QString& path);

}  // namespace sdtest
