/*
 * Runs the read-only queries behind the counter's touch buttons and the pad's search list, and
 * turns a cell width text into a button size. The item queries start from fixed column names,
 * choose a condition and an order for the kind of list wanted, and cap the rows with a bound
 * limit. The functions keep no state between calls, so they can be called in any order.
 */
#include "counter/engine/ItemButtons.h"

#include "core/db/Db.h"
#include "core/db/LikeOrder.h"
#include "shell/pickers/PickerSql.h"

#include <QMap>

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

QVector<ButtonItem> ButtonItemList(sd::Db& db, const QString& text, ItemsBy by, bool byCode)
{
    QVector<ButtonItem> out;
    if (text.isEmpty() && by != ItemsBy::Opening)
        return out;
    // Serves the first-letter and prefix lists only; the category and opening cases put their own
    // order over it.
    const QString column = byCode ? QStringLiteral("i.ItemCode") : QStringLiteral("i.ItemName");
    QString where = QStringLiteral("1 = 1");
    QString order = column;
    int limit = 100;
    sd::Params params;
    switch (by) {
    case ItemsBy::Category:
        where = QStringLiteral("i.CategoryID IN (SELECT CategoryID FROM tblCategories WHERE Category = ?)");
        order = QStringLiteral("i.ItemCode");
        params << text;
        break;
    case ItemsBy::FirstLetter:
        where = QStringLiteral("SUBSTR(%1, 1, 1) = ?").arg(column);
        params << text.left(1);
        break;
    case ItemsBy::Starting:
        // A prefix the column's index serves on both engines.
        where = db.likeCondition(column, pickers::LikeStarting(text), params);
        order = sd::likeOrder(db, column);
        break;
    case ItemsBy::Opening:
        order = QStringLiteral("i.ItemName");
        limit = 80;
        break;
    }
    // The limit is added after the switch because its placeholder stands last in the statement,
    // behind the one the chosen case may have added.
    params << limit;
    // ItemID settles ties between equal codes or names, so the same items make the cut on every
    // call.
    db.each(QStringLiteral("SELECT i.ItemID, i.ItemCode, i.Malayalam FROM tblItemMaster i WHERE i.ActiveStatus = 1 AND ") + where +
                QStringLiteral(" ORDER BY ") + order + QStringLiteral(", i.ItemID LIMIT ?"),
            params, [&](const sd::Row& r) {
                out.push_back({r.id(QStringLiteral("ItemID")), r.text(QStringLiteral("ItemCode")), r.text(QStringLiteral("Malayalam"))});
                return true;
            });
    return out;
}

QStringList ButtonItems(sd::Db& db, const QString& text, ItemsBy by, bool byCode)
{
    QStringList out;
    for (const ButtonItem& b : ButtonItemList(db, text, by, byCode))
        out << b.code;
    return out;
}

QStringList ButtonFirstLetters(sd::Db& db)
{
    QStringList out;
    db.each(QStringLiteral("SELECT DISTINCT UPPER(SUBSTR(ItemCode, 1, 1)) AS Alphabet FROM tblItemMaster ORDER BY 1"), {},
            [&](const sd::Row& r) {
                out << r.text(QStringLiteral("Alphabet"));
                return true;
            });
    return out;
}

QVector<PadEntry> PadSearch(sd::Db& db, const QString& text, PadSearchFor what, int limit)
{
    QVector<PadEntry> out;
    if (text.isEmpty())
        return out;
    const bool items = what == PadSearchFor::Items;
    const QString code = items ? QStringLiteral("ItemCode") : QStringLiteral("LAliasName");
    const QString name = items ? QStringLiteral("ItemName") : QStringLiteral("LName");
    const QString from = items ? QStringLiteral("tblItemMaster WHERE ActiveStatus = 1")
                               : QStringLiteral("tblLedger WHERE AccountGroupID IN (10, 11)");
    // By code and by name apart, so each prefix is read through its own index.
    QMap<QString, PadEntry> found;
    for (const QString& column : {code, name}) {
        sd::Params params;
        const QString like = db.likeCondition(column, pickers::LikeStarting(text), params);
        params << limit;
        db.each(QStringLiteral("SELECT %1, %2 FROM %3 AND %4 ORDER BY %5 LIMIT ?").arg(code, name, from, like, sd::likeOrder(db, column)),
                params,
                [&](const sd::Row& r) {
                    const QString c = r.text(code);
                    // The upper-case code sorts without regard to case, and the code after the tab
                    // keeps codes apart that differ only in case: "ab1" is filed under "AB1", a
                    // tab, "ab1". A row found by both code and name lands on the same key and is
                    // listed once.
                    found.insert(c.toUpper() + u'\t' + c, {c, c + QStringLiteral(" - ") + r.text(name)});
                    return true;
                });
    }
    // The two passes can bring up to twice the limit, so the merged list is cut again here.
    for (auto it = found.cbegin(); it != found.cend() && out.size() < limit; ++it)
        out << it.value();
    return out;
}

QSize ButtonSize(const QString& POSCellWidth)
{
    const QStringList parts = POSCellWidth.toUpper().split(u'X');
    const auto part = [&](int i) {
        // A missing part or one that is no number reads as 0 and so becomes 1500: "1200x900" gives
        // 1200 by 900, "1200" gives 1200 by 1500.
        const int v = parts.value(i).trimmed().toInt();
        return v < 300 ? 1500 : v;
    };
    return {part(0), part(1)};
}

}  // namespace counter
