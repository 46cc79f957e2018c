#pragma once
// Customer card (loyalty points) schemes: a name, a validity, a sales value and the points it
// earns, and the points a customer needs for a discount.

#include <QDate>
#include <QString>
#include <optional>

namespace sd {
class Db;
}

namespace sales::cards {

struct CardScheme {
    qint64 CustomerCardID = 0;  // 0 for a new scheme
    QString Customercard;
    QDate ValidFrom, ValidTo;
    double SalesValue = 0, PointforSV = 0, targetPoints = 0;
};

std::optional<CardScheme> Load(sd::Db& db, qint64 id);
// The checks a save makes first: a name, and a sales value the points can be reckoned against.
// The message to show, or empty when the scheme may be saved.
QString Refusal(const CardScheme& s);
// Writes the scheme and its user-log row in one unit of work; a new one takes the next id, 5
// at least. Throws sd::DbError (nothing written). oldSnapshot / newSnapshot: the window's
// snapshot as loaded and as saved.
void Save(sd::Db& db, CardScheme& s, const QString& caption, const QString& newSnapshot, const QString& oldSnapshot);

}  // namespace sales::cards
