#pragma once
// The registers of the accounts display: the counter takings per user or computer and bill by
// bill, the ledgers whose balance runs against their group's nature, the serial-number stock
// register and the transaction statistics. Each is computed without a window and registered
// by its kind (RegisterRegisters).

#include "reports/accounts/Statement.h"
#include "reports/engine/ReportRegistry.h"

namespace reports::accounts {

inline constexpr char kSalesCounterReport[] = "SalesCounterREport";              // per user or computer
inline constexpr char kSalesCounterReportDetail[] = "SalesCounterReportDetail";  // bill by bill
inline constexpr char kNegativeLedger[] = "NegativeLedger";                      // the period, under each group
inline constexpr char kNegativeBalance[] = "NegativeBalance";                    // as on a date, one list
inline constexpr char kSerialNoStock[] = "SERIALNOSTOCK";
inline constexpr char kTransactionStatistics[] = "TransactionStatistics";

// Options of the counter sales requests, by name.
inline constexpr char kOptComputerName[] = "ComputerName";  // "", "<ALL>" or a computer
inline constexpr char kOptUserID[] = "UserID";              // 0: every user
inline constexpr char kOptReportType[] = "ReportType";      // "USERWISE" or "COMPUTERWISE"
inline constexpr char kOptInvRange[] = "InvRange";          // the bill-number range as typed
// Of the serial register: the item (0 or none: every item) and its name for the caption.
inline constexpr char kOptItemID[] = "ItemID";
inline constexpr char kOptItemName[] = "ItemName";

// The bill numbers a range text names: "45-50" and "45 50" are 45 to 50, "48" is 48 alone;
// limits() is false (every bill) unless both ends are other than 0, as for "45 - 50".
struct BillRange {
    double first = 0, last = 0;
    bool limits() const { return first != 0 && last != 0; }
};
BillRange ReadBillRange(const QString& text);

struct CounterSalesFilter {
    QString computerName;
    qint64 userId = 0;
    QString reportType;  // "USERWISE" or "COMPUTERWISE"; another runs no statement
    QString invRange;
};
// Cash, credit and card takings of the period's bills (not cancelled) per user or computer, or
// bill by bill (detail), with the "Total:" line.
ReportTable SalesCounterREport(sd::Db& db, const QDate& from, const QDate& to, const CounterSalesFilter& filter,
                               const VoucherTypeFilter& vchTypes, bool detail);

// The period's movement of every ledger against its group's nature, under its group (group
// names only when groupsOnly); the window's caption, pickers and Detail go with it.
Statement FillNegativeBalance(sd::Db& db, const QDate& from, const QDate& to, bool groupsOnly);
// Every ledger's balance as on `to` (uncleared postings counted) against its group's nature.
Statement NegativeBalance(sd::Db& db, const QDate& to);

// The serial-numbered movements of the period of one item (0: every item), grouped by item with
// its totals, each serial number standing alone in the period marked "UnSold".
ReportTable SerialNoStock(sd::Db& db, const QDate& from, const QDate& to, qint64 itemId);

// The number of masters of each kind and of the period's vouchers of each kind. The analysis
// window's form counts the vouchers' rows (a line each where a table keeps lines), takes every
// item for a group item and only the plain payments for "Payment".
ReportTable FillTransactionStatistics(sd::Db& db, const QDate& from, const QDate& to, bool analysisForm = false);

QStringList RegistersKinds();
void RegisterRegisters();

}  // namespace reports::accounts
