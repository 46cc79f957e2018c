// The order lists of the order report window: the orders of a period one row each (for every
// party or one), and their lines item by item with each item's pending quantity. Both write
// their rows one by one and close with a ruled "Total:" row; a period without orders leaves the
// grid as it started, an empty heading row and nothing else.
#include "reports/analysis/OrderServiceReports.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/sales/SalesReportKit.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace reports::analysis {

// File-local: the folder's files are compiled together.
namespace orderlists {
namespace {

using accounts::Total;

// The order lists put their dates into captions as the order window's pickers show them.
QString pickerDate(const QDate& d) { return d.toString(QStringLiteral("dd/MMM/yyyy")); }

QString option(const ReportRequest& r, const char* name) { return r.options.value(QLatin1String(name)).toString(); }

// The caption: the criteria, then with a party or item chosen the chosen text up to its first
// line break (nothing when it has none) and the period's words.
QString Caption(const ReportRequest& r)
{
    const QString criteria = option(r, kOptCriteria) + u' ';
    if (r.ids.isEmpty())
        return criteria + pickerDate(r.from) + QStringLiteral(" To ") + pickerDate(r.to);
    const QString chosen = option(r, kOptChosenText);
    const qsizetype cr = chosen.indexOf(u'\r');
    return criteria + (cr < 0 ? QString() : chosen.left(cr + 1)) + QStringLiteral(" From ") + pickerDate(r.from) +
           QStringLiteral(" To ") + pickerDate(r.to);
}

// A cell as an amount: its text, and the value that text reads back as (what totals add up).
QString amountCell(QStringView cell, double& asShown)
{
    return fig::amount(fig::value(cell.toString()), &asShown);
}

void boldTotal(ReportTable& t, int row, int col, const Total& total)
{
    t.setText(row, col, fig::amount(total.value()));
    CellStyle s;
    s.bold = true;
    s.underline = true;
    t.setStyle(row, col, s);
}

void ruleRow(ReportTable& t, int length, std::initializer_list<int> columns)
{
    const int row = t.addRow();
    const QString rule(length, u'=');
    for (const int c : columns)
        t.setText(row, c, rule);
}

void totalCaption(ReportTable& t, int row)
{
    t.setText(row, 3, QStringLiteral("Total:"));
    t.style(row, 3).bold = true;
}

ReportTable newGrid(const ReportRequest& r, int columns)
{
    ReportTable t;
    t.title = Caption(r);
    t.kind = r.kind;
    t.setColumnCount(columns);
    return t;
}

// The period's orders of the request's kind (for one party when it names one), by date and party.
ReportTable CustomerWiseOrderList(sd::Db& db, const ReportRequest& r)
{
    ReportTable t = newGrid(r, 12);
    ReportQuery q;
    q.sql = QStringLiteral("SELECT o.InvId, o.VchType, o.InvNo, o.InvDate, l.LAliasName, o.UserNarration, "
                           "COALESCE(o.BillAmount, o.BillAmt) AS BillAmount, o.AdvanceAmt "
                           "FROM tblOrder o JOIN tblLedger l ON l.LID = o.LedgerId WHERE ");
    q.sql += r.vchTypes.condition(QStringLiteral("o.VchType"), q.params);
    if (!r.ids.isEmpty()) {
        q.sql += QStringLiteral("l.LID = ? AND ");
        q.params << r.ids.first();
    }
    q.sql += QStringLiteral("o.InvDate BETWEEN ? AND ? ORDER BY o.InvDate, l.LAliasName, o.InvId");
    q.params << r.from << r.to;
    Total bills, advances;
    EachQueryRow(db, q,
                 {[](const QStringList&, const QStringList&) {},
                  [&](const std::vector<QStringView>& c, bool) {
                      const int row = t.addRow();
                      t.setText(row, 0, QStringLiteral("OpenTrans"));
                      t.setText(row, 1, c[0]);
                      t.setText(row, 2, c[1]);
                      t.setText(row, 3, c[3]);
                      t.setText(row, 5, c[4]);
                      t.setText(row, 6, c[2]);
                      t.setText(row, 7, c[5]);
                      double bill = 0, advance = 0;
                      t.setText(row, 10, amountCell(c[6], bill));
                      t.setText(row, 11, amountCell(c[7], advance));
                      bills.add(bill);
                      advances.add(advance);
                      return true;
                  }});
    if (t.rowCount() <= 1)
        return t;
    t.setFormatString(QStringLiteral("|||<InvDate|<|<Party|<Inv No|<Narration|<Status|<DespatchDetails|>BillAmount|>AdvanceAmt"));
    MangeColumnWidth(t, true, {0, 0, 0, 0.1, 0, 0.2, 0.075, 0.1, 0, 0.2, 0.1, 0.1});
    ruleRow(t, 80, {10, 11});
    const int total = t.addRow();
    totalCaption(t, total);
    boldTotal(t, total, 10, bills);
    boldTotal(t, total, 11, advances);
    t.addRow();
    return t;
}

// An item's running figures: its heading row, the balance still pending (kept whole as it
// grows) and the subtotals of its lines.
struct ItemGroup {
    int heading = -1;
    double pending = 0;
    Total qty, rate, balance;
};

// The dates of the lines in the program's date format: a year holds a few hundred, each read once.
class DateCells {
public:
    const QString& operator()(QStringView cell)
    {
        const auto it = texts_.constFind(cell.toString());
        if (it != texts_.constEnd())
            return *it;
        const QDate d = ParseDateText(cell.toString());
        return *texts_.insert(cell.toString(), d.isValid() ? d.toString(AppState.gstrDateFormat) : QString());
    }

private:
    QHash<QString, QString> texts_;
};

// The period's order lines of the request's kind (for one item when it names one), item by item:
// a heading row with the item's pending quantity, its lines by date, a subtotal row.
ReportTable ItemWiseOrderList(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportTable t = newGrid(r, 14);
    // Captions and widths first, so that the first rows handed on show as the last will.
    t.setFormatString(
        QStringLiteral("|||<Item Name|<Pending Qty|<Inv No|<Party|<Inv Date|<ExecutionDate|<Status|>Quantity|>Rate|>Balance Qty"));
    MangeColumnWidth(t, true, {0, 0, 0, 0.2, 0, 0.085, 0.2, 0.085, 0, 0, 0.085, 0, 0, 0});
    ReportQuery q;
    q.sql = QStringLiteral("SELECT o.InvId, o.VchType, o.InvNo, o.InvDate, l.LAliasName, i.ItemID, i.ItemName, "
                           "o.OrderExecDate, oi.Qty, oi.Rate, oi.BalQty "
                           "FROM tblOrder o JOIN tblLedger l ON l.LID = o.LedgerId "
                           "JOIN tblOrderItem oi ON oi.InvID = o.InvId JOIN tblItemMaster i ON i.ItemID = oi.ItemId WHERE ");
    q.sql += r.vchTypes.condition(QStringLiteral("o.VchType"), q.params);
    if (!r.ids.isEmpty()) {
        q.sql += QStringLiteral("i.ItemID = ? AND ");
        q.params << r.ids.first();
    }
    q.sql += QStringLiteral("o.InvDate BETWEEN ? AND ? ORDER BY i.ItemName, i.ItemID, o.InvDate, o.InvId, oi.slno");
    q.params << r.from << r.to;

    ItemGroup group;
    DateCells dateCell;
    Total qtys, rates, balances;
    QString item;
    // An item's rows are handed on once its group is closed: its heading takes the pending
    // quantity last.
    int pageStart = 1;
    bool stopped = false;
    const auto handOn = [&](bool last) {
        if (!onRows || stopped || (!last && t.rowCount() - pageStart < 200))
            return;
        stopped = !onRows(t, pageStart);
        pageStart = t.rowCount();
    };
    const auto closeGroup = [&] {
        const int row = t.addRow();
        boldTotal(t, row, 10, group.qty);
        boldTotal(t, row, 11, group.rate);
        boldTotal(t, row, 12, group.balance);
        t.setText(group.heading, 4, QString::number(static_cast<qint64>(group.pending)));
        handOn(false);
    };
    EachQueryRow(db, q,
                 {[](const QStringList&, const QStringList&) {},
                  [&](const std::vector<QStringView>& c, bool) {
                      if (stopped)
                          return false;
                      if (group.heading < 0 || c[5] != item) {
                          if (group.heading >= 0)
                              closeGroup();
                          group = ItemGroup();
                          item = c[5].toString();
                          group.heading = t.addRow();
                          t.setText(group.heading, 0, QStringLiteral("OpenHistory"));
                          t.setText(group.heading, 1, item);
                          t.setText(group.heading, 3, c[6]);
                          t.setText(group.heading, 4, QStringLiteral("0"));
                      }
                      const int row = t.addRow();
                      t.setText(row, 0, QStringLiteral("OpenTrans"));
                      t.setText(row, 1, c[0]);
                      t.setText(row, 2, c[1]);
                      t.setText(row, 5, c[2]);
                      t.setText(row, 6, c[4]);
                      t.setText(row, 7, dateCell(c[3]));
                      t.setText(row, 8, dateCell(c[7]));
                      double qty = 0, rate = 0, balance = 0;
                      t.setText(row, 10, fig::qty(fig::value(c[8].toString()), &qty));
                      t.setText(row, 11, amountCell(c[9], rate));
                      t.setText(row, 12, amountCell(c[10], balance));
                      // The pending quantity is kept whole, rounded at each line as it is added.
                      group.pending = std::nearbyint(group.pending + balance);
                      group.qty.add(qty);
                      group.rate.add(rate);
                      group.balance.add(balance);
                      qtys.add(qty);
                      rates.add(rate);
                      balances.add(balance);
                      return true;
                  }});
    if (group.heading < 0) {
        // No line: the grid as it started, without captions.
        return newGrid(r, 14);
    }
    closeGroup();
    ruleRow(t, 73, {10, 11, 12});
    const int total = t.addRow();
    totalCaption(t, total);
    boldTotal(t, total, 10, qtys);
    boldTotal(t, total, 11, rates);
    boldTotal(t, total, 12, balances);
    t.addRow();
    t.addRow();
    handOn(true);
    return t;
}

const QString kCustomerKeys[] = {QStringLiteral("Sales Order DayBook Detail Customer"),
                                 QStringLiteral("Purchase Order DayBook Detail Supplier")};
const QString kItemKeys[] = {QStringLiteral("Sales Order Item wise"), QStringLiteral("Purchase Order Item wise")};

}  // namespace
}  // namespace orderlists

std::optional<Dispatch> DispatchOrder(const OrderChoices& c)
{
    const auto among = [&c](const auto& keys) { return std::find(std::begin(keys), std::end(keys), c.key) != std::end(keys); };
    const bool partyWise = among(orderlists::kCustomerKeys), itemWise = among(orderlists::kItemKeys);
    // A root node has no parent to name the orders' kind: nothing to show.
    if ((!partyWise && !itemWise) || c.groupTag.isEmpty())
        return std::nullopt;
    Dispatch d;
    d.windowClass = QStringLiteral("frmReportsDisplay");
    ReportRequest& r = d.request;
    r.kind = QLatin1String(partyWise ? kCustomerWiseOrderList : kItemWiseOrderList);
    r.from = c.from;
    r.to = c.to;
    r.vchTypes.names = {c.groupTag};
    // A box of blanks chooses nothing, whatever id it still holds.
    const bool chosen = !c.searchText.trimmed().isEmpty();
    const qint64 id = chosen ? c.searchTag.trimmed().toLongLong() : -1;
    if (id != -1)
        r.ids = {id};
    // The party-wise list names its caption after the node when a party is chosen.
    r.options.insert(QLatin1String(kOptCriteria), partyWise && chosen ? c.caption : c.key);
    r.options.insert(QLatin1String(kOptChosenText), chosen ? c.searchText : QString());
    r.options.insert(QLatin1String(kOptReportName), c.caption);
    // An empty list is an empty grid, not a message.
    r.options.insert(QLatin1String(kOptQuietWhenEmpty), true);
    r.title = orderlists::Caption(r);
    return d;
}

void RegisterOrderReports()
{
    sales::DefinePeriodReport(QLatin1String(kCustomerWiseOrderList), orderlists::CustomerWiseOrderList);
    sales::DefinePeriodReport(QLatin1String(kItemWiseOrderList), orderlists::ItemWiseOrderList);
}

}  // namespace reports::analysis
