#pragma once
// Moving between the saved vouchers of a window's type without leaving the window: the bill
// list of recent vouchers, stepping to the previous or next voucher by id, choosing one from
// the list, and the number search of the purchase panel. One component for the counter,
// purchase and order windows, set up by the table of what differs between them.

#include "core/db/Db.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <functional>
#include <optional>

class QListWidget;
class QWidget;

namespace counter {

struct NavigationConfig {
    QString table;                 // tblSales, tblPurchase, tblOrder
    bool numberPartyAmount = false;  // list text "number - party - amount" (purchase)
    bool sortNumberFirst = false;    // SortNumber ascending before the number (purchase)
    QStringList fixedEntries;        // "<New>" (+ "<PrevBill>", "<NextBill>" in the counter window)
    bool sayNoneHigher = false;      // stepping up past the last says so (purchase)
};
enum class NavWindow { Counter, Purchase, Order };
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
// The next voucher of the type above (up) or below the current id; none when there is none.
std::optional<qint64> Step(sd::Db& db, const NavigationConfig& cfg, const QString& vchType, qint64 currentId, bool up);

// The list and the stepping of one window. The window supplies what it shows and how it loads.
class VoucherNavigator : public QObject {
    Q_OBJECT
public:
    VoucherNavigator(QWidget* window, NavWindow kind);

    std::function<QString()> typeName;     // the window's voucher type name
    std::function<QDate()> shownDate;      // the date the list starts from
    std::function<qint64()> currentId;     // the shown voucher's id (the next free id for a new one)
    std::function<void(qint64 id)> load;   // a saved voucher (id) or a new one (0)
    // Asked before a chosen voucher replaces one with unsaved changes; false keeps it.
    std::function<bool()> mayReplace;

    QListWidget* lstBillNos = nullptr;

    // Shows the list, or hides it when it is shown.
    void FillBillList(bool blnAllComputers);
    // Shows the next (up) or the previous voucher of the type.
    void UpdownInvoices(bool BlnUP);
    // Loads the entry of the list at row.
    void choose(int row);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPointer<QWidget> window_;
    NavWindow kind_;
};

}  // namespace counter
