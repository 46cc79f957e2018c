#pragma once
// The price updater: the rates of a chosen set of items in every active price list at once, one
// column per list, and one save of every cell. No widget: frmPriceListColumnar shows the grid.

#include "core/db/Db.h"
#include "core/users/Permission.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace masters::PriceUpdater {

// One active price list (service-charge lists and "MRP=AUTO" have none).
struct ListColumn {
    qint64 PLID = 0;
    QString Name;
    bool Percentage = false;
    QString CalculationType;
    bool ShowAsDiscount = false;
    // "name-[%]-S-P": the method, based on the sales (S) or purchase (P) rate, shown as a
    // discount (D) or not (P).
    QString Header() const;
};

// One column per list, however its rows differ (the list's own header row decides).
QVector<ListColumn> Lists(sd::Db& db);

enum class Criteria { All, Category, Manufacturer, Type };
inline const QStringList kCriteria = {"<ALL>", "Category", "Manufacturer", "Type"};
// The choices of a criterion: (value, text); Type offers DEFAULT (0) and LOCAL (1).
QVector<std::pair<QVariant, QString>> Selections(sd::Db& db, Criteria c);

struct ItemRow {
    qint64 ItemID = 0;
    QString Code, Name;
    double MRP = 0, Srate = 0, CRate = 0, PRate = 0;
    QHash<qint64, double> Rates;  // PLID -> SrPercent of a percentage list, PLSrate of a fixed one
};
// The items of the criterion with their rates in the lists, in code order (two statements). A
// rate is read by its list's method, also from a row that says otherwise.
QVector<ItemRow> Items(sd::Db& db, Criteria c, const QVariant& selection, const QVector<ListColumn>& Lists);

// What the grid holds for one item at save: its MRP and sales rate, and one text per list.
struct RowCells {
    qint64 ItemID = 0;
    double MRP = 0, Srate = 0;
    QStringList Cells;  // in the order of the lists
};

struct SaveOutcome {
    bool saved = false;
    QString message;
    int row = -1, column = -1;  // the cell that stopped the save (column: index of the list)
    int written = 0, removed = 0;
};

// Every cell in one transaction: a rate is written (updated, or inserted with the item's MRP), an
// empty or 0 cell removes the item's row of that list; rows and lists go in a few multi-row
// statements. A cell that is no number stops the save before anything is written. The log row
// goes in the same transaction. Throws sd::DbError.
// beforeCommit runs last inside the transaction (tests force a failure through it).
SaveOutcome Save(sd::Db& db, const QVector<ListColumn>& Lists, const QVector<RowCells>& Rows,
                 const mdlMain::UserLogEntry& Log, const std::function<void()>& beforeCommit = {});

}  // namespace masters::PriceUpdater
