/*
 * Reads and replaces the rows of tblBudget under ID 1, and lists the months and account groups a
 * budget can cover. Every row repeats the period, so SavedPeriod takes it from a single row, while
 * SavedAmounts returns a cell for each row. Save checks the right first, then deletes and inserts
 * inside one transaction. When no cell qualifies it still commits, and SavedPeriod then finds no
 * budget.
 */
#include "books/engine/Budget.h"

#include "core/Figures.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"

#include <QLocale>

namespace books::budget {

QVector<Month> Months(const QDate& from, const QDate& to)
{
    QVector<Month> out;
    if (!from.isValid() || !to.isValid())
        return out;
    // Whole months between the two, days ignored: Nov 2023 to Feb 2024 gives 12 + (2 - 11) = 3,
    // and the inclusive loop yields four months. A negative count yields none.
    const int n = (to.year() - from.year()) * 12 + (to.month() - from.month());
    // Counting from the 1st keeps addMonths from shortening a day such as the 31st.
    const QDate first(from.year(), from.month(), 1);
    for (int i = 0; i <= n; ++i) {
        const QDate d = first.addMonths(i);
        out.push_back({d.month(), d.year(), QLocale::c().toString(d, QStringLiteral("MMM-yyyy"))});
    }
    return out;
}

QVector<BudgetGroup> BudgetGroups(sd::Db& db)
{
    QVector<BudgetGroup> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT AccountGroupID, AccountGroup FROM tblAccountGroup "
                                                   "WHERE MaintainBudget = 1 ORDER BY AccountGroup")))
        out.push_back({r.id(QStringLiteral("AccountGroupID")), r.text(QStringLiteral("AccountGroup"))});
    return out;
}

std::optional<Period> SavedPeriod(sd::Db& db)
{
    const auto r = db.first(QStringLiteral("SELECT BudgetStartDate, BudgetEndDate FROM tblBudget WHERE ID = 1 "
                                           "ORDER BY YearVal, MonthVal LIMIT 1"));
    if (!r)
        return std::nullopt;
    const Period p{r->date(QStringLiteral("BudgetStartDate")), r->date(QStringLiteral("BudgetEndDate"))};
    if (!p.from.isValid() || !p.to.isValid())
        return std::nullopt;
    return p;
}

QVector<Cell> SavedAmounts(sd::Db& db)
{
    QVector<Cell> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT AccountgroupID, MonthVal, YearVal, BudgetAmount FROM tblBudget "
                                                   "WHERE ID = 1 ORDER BY YearVal, MonthVal")))
        out.push_back({r.id(QStringLiteral("AccountgroupID")), r.integer(QStringLiteral("MonthVal")),
                       r.integer(QStringLiteral("YearVal")), fig::textUpTo(r.num(QStringLiteral("BudgetAmount")), 6)});
    return out;
}

bool Save(sd::Db& db, const Period& period, const QVector<Cell>& cells)
{
    if (!mdlControlManager::CheckPermission(mdlRights::New, QStringLiteral("BudgetControl"), false, QDate()))
        return false;
    try {
        sd::Transaction tx(db);
        db.exec(QStringLiteral("DELETE FROM tblBudget WHERE ID = 1"));
        for (const Cell& c : cells) {
            double amount = 0;
            // A cell that fails is passed over without a message, and as the old rows are already
            // deleted, its earlier amount goes too.
            if (!fig::parse(c.amount, amount) || amount <= 0 || c.groupId <= 0)
                continue;
            db.exec(QStringLiteral("INSERT INTO tblBudget (ID, BudgetStartDate, BudgetEndDate, MonthVal, YearVal, "
                                   "AccountgroupID, BudgetAmount) VALUES (1, ?, ?, ?, ?, ?, ?)"),
                    {period.from, period.to, c.month, c.year, c.groupId, amount});
        }
        tx.commit();
    } catch (const sd::DbError& e) {
        sd::ShowWarning(QStringLiteral("The budget could not be saved; the saved budget is unchanged.\r\n") + e.message());
        return false;
    }
    return true;
}

}  // namespace books::budget
