#pragma once
// The queries behind moving between the saved bills of a voucher type: the list of recent bills,
// the typed search by number, and the next or previous bill by id. One set of queries for the
// sales window's search panel and the counter, purchase, order and stock journal windows'
// navigation, set up by the table of what differs between them (navigationFor). Knows no widget.

#include "core/db/Db.h"

#include <QDate>
#include <QStringList>
#include <QVector>
#include <optional>

namespace voucher::navigation {

struct NavigationConfig {
    QString table;                   // tblSales, tblPurchase, tblOrder
    bool numberPartyAmount = false;  // list text "number - party - amount"
    bool sortNumberFirst = false;    // SortNumber ascending before the number
    QStringList fixedEntries;        // listed first: "<New>" (+ "<PrevBill>", "<NextBill>" in the counter window)
    bool sayNoneHigher = false;      // stepping up past the last says so (purchase)
    // The table's columns: voucher id, number, date; the amount (empty: BillAmount or BillAmt).
    QString idColumn = QStringLiteral("InvId"), numberColumn = QStringLiteral("InvNo"),
            dateColumn = QStringLiteral("InvDate"), amountColumn;
    bool numberAmount = false;   // list text "number - amount", the amount in the company's format
    bool newestIdFirst = false;  // listed by id descending in place of the number text
    // The column of the voucher type (empty: the table is one kind, whatever type is asked for)
    // and of the computer that saved it (empty: every computer's); a voucher kept in several rows
    // (one per line) is listed once.
    QString typeColumn = QStringLiteral("VchType"), computerColumn = QStringLiteral("ComputerName");
    bool rowPerLine = false;
};

// What differs between the counter, purchase and order windows.
enum class NavWindow { Counter, Purchase, Order, StockJournal, PhysicalStock, ServiceReceipt };
const NavigationConfig& navigationFor(NavWindow w);

struct BillEntry {
    qint64 id = 0;  // 0 for a fixed entry
    QString text;
};

// The vouchers of the type dated on or after fromDate, this computer's only unless computer is
// empty, as the list shows them (number text descending), the fixed entries first.
QVector<BillEntry> BillList(sd::Db& db, const NavigationConfig& cfg, const QString& vchType, const QDate& fromDate,
                            const QString& computer);
// The number search: every voucher of the type whose number holds the text, any date, any computer.
QVector<BillEntry> SearchByNumber(sd::Db& db, const NavigationConfig& cfg, const QString& vchType, const QString& typed);
// The voucher of the type numbered exactly number (the newest of them); none when there is none.
std::optional<qint64> FindByNumber(sd::Db& db, const NavigationConfig& cfg, const QString& vchType, const QString& number);
// The next voucher of the type above (up) or below the current id; none when there is none.
std::optional<qint64> Step(sd::Db& db, const NavigationConfig& cfg, const QString& vchType, qint64 currentId, bool up);
// The same from a voucher not saved yet, which stands after every saved one: either way leads to
// the newest saved voucher, as nothing newer than the new voucher on screen is there to show.
std::optional<qint64> StepFromNew(sd::Db& db, const NavigationConfig& cfg, const QString& vchType);

}  // namespace voucher::navigation
