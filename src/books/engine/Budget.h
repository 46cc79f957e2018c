#pragma once
// The company's one budget: an amount per budgeted account group and month over one period,
// every row under ID 1. A save replaces the whole budget in one transaction.

#include "core/db/Db.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

namespace books::budget {

struct Month {
    int month = 0;
    int year = 0;
    QString heading;  // "Apr-2024"
};
// The months from the month of from to the month of to; none when to comes first.
QVector<Month> Months(const QDate& from, const QDate& to);

struct BudgetGroup {
    qint64 id = 0;
    QString name;
};
// The account groups marked for budgeting, by name.
QVector<BudgetGroup> BudgetGroups(sd::Db& db);

struct Period {
    QDate from, to;
};
// The saved budget's period; nothing when no budget is saved.
std::optional<Period> SavedPeriod(sd::Db& db);

struct Cell {
    qint64 groupId = 0;
    int month = 0;
    int year = 0;
    QString amount;  // as typed; only a number above 0 is kept
};
QVector<Cell> SavedAmounts(sd::Db& db);

// Replaces the budget with the cells whose amount is a number above 0, under the period, after
// the New right on "BudgetControl". False (after a message, nothing changed) otherwise.
bool Save(sd::Db& db, const Period& period, const QVector<Cell>& cells);

}  // namespace books::budget
