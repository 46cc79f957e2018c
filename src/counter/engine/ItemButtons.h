#pragma once
// What the counter's touch buttons show: the categories that have items, and the items of a
// category, of a first letter or starting with a typed text (at most 100, by code or name).

#include <QSize>
#include <QStringList>
#include <QVector>

namespace sd {
class Db;
}

namespace counter {

// The categories that hold items, by name.
QStringList ButtonCategories(sd::Db& db);

enum class ItemsBy { Category, FirstLetter, Starting, Opening };
// An item button: the item, its code and its regional name.
struct ButtonItem {
    qint64 id = 0;
    QString code, regional;
};
// The active items for the buttons: of the category named, or whose code (byCode) or name starts
// with text, at most 100 in that order; the opening list is the first 80 by name. Empty text, no
// items (but for the opening list).
QVector<ButtonItem> ButtonItemList(sd::Db& db, const QString& text, ItemsBy by, bool byCode = true);
// Their codes.
QStringList ButtonItems(sd::Db& db, const QString& text, ItemsBy by, bool byCode = true);
// The first characters of the item codes, for the first-letter buttons.
QStringList ButtonFirstLetters(sd::Db& db);

// One line of the pad's search list: the code the pad takes and the line shown ("code - name").
struct PadEntry {
    QString code, text;
};
enum class PadSearchFor { Items, Customers };
// The active items whose code or name starts with text, by code, or the customers and suppliers
// whose code or name does, by code; at most limit of them, none for an empty text.
QVector<PadEntry> PadSearch(sd::Db& db, const QString& text, PadSearchFor what, int limit = 100);

// A button's size in twips from the type's "widthXheight" text; a part below 300 or missing is 1500.
QSize ButtonSize(const QString& POSCellWidth);

}  // namespace counter
