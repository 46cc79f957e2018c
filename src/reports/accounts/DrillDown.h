#pragma once
// What a double click (or Enter) on a row of the accounts display opens, decided without a
// window: the voucher in its own window, the stock history of an item, or a statement in a new
// accounts display (a ledger, an account group, the profit and loss account, a stock value
// statement, the uncleared entries of a ledger, or one of the item and bill statements one level
// down). The window that shows the report carries out what the route says through the opener the
// report windows install; the route itself reads the grid and the database and writes nothing.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "reports/engine/ReportRegistry.h"

#include <QDate>
#include <functional>
#include <vector>

namespace reports::accounts {

// The shown request's option the display sets to the grid column the user clicked (a
// two-sided statement opens what stands on the clicked side).
inline constexpr char kOptClickedColumn[] = "ClickedColumn";

inline constexpr char kNoDrillDown[] = "No drilldown feature available";

struct DrillTarget {
    enum class Kind { Message, Statement, Voucher, StockHistory };
    Kind kind = Kind::Message;
    QString message;            // Message: told with the information icon
    ReportRequest statement;    // Statement: shown in a new accounts display
    QString vchKind;            // Voucher: the voucher kind as the row names it; StockHistory: the voucher type
    qint64 id = 0;              // Voucher: its id; StockHistory: the item
    QDate from, to;             // StockHistory: the period
};

// The accounts display's period and where the ledgers it opens start: a period starting no more
// than two days after the year start opens them on the day before its start, so that the opening
// balances (dated before the year start) fall inside.
QDate AdjustedStart(const QDate& from, const QDate& yearStart);

// What the row opens, in the order it opens them (empty: nothing). shown: the request of the
// report on the screen, with the clicked column as kOptClickedColumn and the window's local-item
// choice as "gblnLocal" and "gblnLocalVisible".
std::vector<DrillTarget> RouteDrillDown(sd::Db& db, const ReportTable& table, int row, const ReportRequest& shown);

// The rows a click on a head row of a day book with detail rows shows or hides (every row under
// it with the same row data), and whether the click goes on to open the row's voucher (the last
// group of the grid does).
struct RowToggle {
    std::vector<int> rows;
    bool goOn = true;
};
RowToggle ToggledRows(const ReportTable& table, int row, const QString& kind);

// Carries a target out; the report windows install it (tests a recording one).
using DrillOpener = std::function<void(const DrillTarget&)>;
DrillOpener setDrillOpener(DrillOpener opener);

// The accounts display's drill-down of a row: routed on the company's connection and carried out
// through the opener. False when the row opens nothing.
bool AccountsDrillDown(const ReportTable& table, int row, const ReportRequest& shown);

// The statements a row opens one level down, the uncleared entries of a ledger and the stock
// value statements behind the final accounts' stock rows, as report definitions; and the
// drill-down above attached to every kind of the accounts display that has none of its own.
QStringList DrillStatementKinds();
void RegisterDrillDowns();

}  // namespace reports::accounts
