#pragma once
// The order of the index that serves Db::likeCondition's prefix, for an ORDER BY: the column's
// case-blind order, on PostgreSQL its lower-cased text by byte (the same order: SQLite's
// case-blind collation compares lower-cased code points). The first rows of a prefix then come
// through that index without sorting every match.

#include <QString>

namespace sd {

class Db;
QString likeOrder(const Db& db, const QString& column);

}  // namespace sd
