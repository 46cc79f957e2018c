#include "counter/engine/ItemButtons.h"

#include "core/db/Db.h"
#include "shell/pickers/PickerSql.h"

namespace counter {

QStringList ButtonCategories(sd::Db& db)
{
    QStringList out;
    db.each(QStringLiteral("SELECT DISTINCT c.Category FROM tblCategories c JOIN tblItemMaster i ON i.CategoryID = c.CategoryID "
                           "ORDER BY c.Category"),
            {}, [&](const sd::Row& r) {
                out << r.text(QStringLiteral("Category"));
                return true;
            });
    return out;
}

QStringList ButtonItems(sd::Db& db, const QString& text, ItemsBy by, bool byCode)
{
    QStringList out;
    if (text.isEmpty())
        return out;
    const QString column = byCode ? QStringLiteral("i.ItemCode") : QStringLiteral("i.ItemName");
    QString where;
    QString value = text;
    switch (by) {
    case ItemsBy::Category:
        where = QStringLiteral("i.CategoryID IN (SELECT CategoryID FROM tblCategories WHERE Category = ?)");
        break;
    case ItemsBy::FirstLetter:
        where = QStringLiteral("SUBSTR(%1, 1, 1) = ?").arg(column);
        value = text.left(1);
        break;
    case ItemsBy::Starting:
        where = column + QStringLiteral(" LIKE ?") + pickers::kEscape;
        value = pickers::LikeStarting(text);
        break;
    }
    const QString order = by == ItemsBy::Category ? QStringLiteral("i.ItemCode") : column;
    db.each(QStringLiteral("SELECT i.ItemCode FROM tblItemMaster i WHERE i.ActiveStatus = 1 AND ") + where +
                QStringLiteral(" ORDER BY ") + order + QStringLiteral(", i.ItemID LIMIT 100"),
            {value}, [&](const sd::Row& r) {
                out << r.text(QStringLiteral("ItemCode"));
                return true;
            });
    return out;
}

QSize ButtonSize(const QString& POSCellWidth)
{
    const QStringList parts = POSCellWidth.toUpper().split(u'X');
    const auto part = [&](int i) {
        const int v = parts.value(i).trimmed().toInt();
        return v < 300 ? 1500 : v;
    };
    return {part(0), part(1)};
}

}  // namespace counter
