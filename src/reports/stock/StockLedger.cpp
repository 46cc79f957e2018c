// The stock ledger of an item or of a category's items: the stock held before the period, then
// each movement of the period with its voucher's party and number, the quantity in or out and the
// running balance, and the closing balance. The vouchers come with the movements in one read.
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "reports/accounts/DrillDown.h"
#include "reports/engine/GridOps.h"
#include "reports/stock/StockReportKit.h"
#include "reports/stock/StockReports.h"

#include <cmath>

namespace reports::stock {

namespace {

// Builds one table for either an item or a category, told apart by a flag fixed when each kind is
// registered. The opening stock sets the running sums of quantity in and out, and each movement of
// the period then adds to them, so the order of the rows decides every balance shown. Each
// movement is read together with whatever purchase, sale and journal share its reference number,
// and its kind picks which of the three supplies the party and number. The closing line is the
// last state of the same two sums.
enum class Lookup { Purchase, Sales, Return, Repacking, Other };

// The voucher a movement's kind names, as the kinds are written (blanks and case matter).
Lookup lookupOf(const QString& kind)
{
    // contains compares the whole text exactly, so "sales cash" finds no entry and ends as Other.
    // Both lists are static and are built on the first call.
    static const QStringList purchase = {"Purchase", "Local Purchase", "Purchase Cash", "PurchaseCash", "Purchase Credit", "PurchaseCredit"};
    static const QStringList sales = {"Sales",        "Petty Sales",  "PettySales", "Sales Cash",     "SalesCash",     "Sales Credit",
                                      "SalesCredit",  "Estimate",     "Quotation",  "Sales Advanced", "SalesAdvanced", "POS Billing"};
    if (purchase.contains(kind))
        return Lookup::Purchase;
    if (sales.contains(kind))
        return Lookup::Sales;
    // Both returns take their party and number from the stock journal, not from the purchase or
    // the sale.
    if (kind == QLatin1String("Sales Return") || kind == QLatin1String("Purchase Return"))
        return Lookup::Return;
    // A repacking voucher is kept with the purchases.
    if (kind == QLatin1String("Repacking"))
        return Lookup::Repacking;
    // An unlisted kind is looked up in the stock journal as well, but gets a dash for its party.
    return Lookup::Other;
}

// The sign goes behind the figure: 10 in and 12.5 out give -2.5, shown as 2.5 with (-). A balance
// of exactly 0 also takes (-), since only b > 0 gives (+).
QString balanceText(double in, double out)
{
    const double b = in - out;
    return b > 0 ? fig::textUpTo(b, 6) + QStringLiteral(" (+)") : fig::textUpTo(std::fabs(b), 6) + QStringLiteral(" (-)");
}

QString amountText(double v) { return mdlMain::FormatNumber(v, AppState.gstrAmountFormat); }

ReportTable ledger(sd::Db& db, const ReportRequest& r, bool category)
{
    const qint64 id = r.ids.value(0);
    // Both forms hold exactly one ? and are added after the date conditions, so id is the last
    // value of either statement.
    const QString filter = category ? QStringLiteral(" AND h.ItemID IN (SELECT ItemID FROM tblItemMaster WHERE CategoryID = ?)")
                                    : QStringLiteral(" AND h.ItemID = ?");
    ReportTable t;
    t.kind = QLatin1String(category ? kProductLedgerCategory : kProductLedger);
    t.title = (category ? QStringLiteral("Product Ledger CategoryWise ") : QStringLiteral("Product Ledger ")) +
              r.options.value(QLatin1String(kOptName)).toString() + QStringLiteral("  From :") + Dated(r.from) + QStringLiteral("  To   ") +
              Dated(r.to);
    t.setColumnCount(10);
    t.setFormatString(QStringLiteral("<VchDate|<Particulars  |>VchType  |>VchNo  |SkipX||>Plus  |>Minus|>Balance||"));
    // Columns 4, 5 and 9 have no width, though 4 and 5 still get a fixed text on each movement
    // line.
    MangeColumnWidth(t, true, {0.10, 0.30, 0.10, 0.10, 0, 0, 0.13, 0.13, 0.13, 0});
    t.setRowCount(2);

    // An item's stock before the period from its movement totals; a category's from its movements.
    QVariant opening;
    if (category) {
        // The opening stops before r.from and the movements below start on it, so a movement of
        // the first day is counted once. SUM over no rows is NULL, which leaves opening null.
        opening = db.scalar(QStringLiteral("SELECT SUM(h.QtyIN) - SUM(h.QtyOut) FROM tblStockHistory h WHERE h.VchDate < ?") + filter,
                            {r.from, id});
    } else {
        sd::Params p;
        const QString sql = FiguresSql({{QStringLiteral("Qty"), Figure::Span::Before, Figure::Side::InLessOut, {}, {}, {}}}, r.from, r.to, id, p);
        if (const auto row = db.first(sql, p))
            opening = row->value(QStringLiteral("Qty"));
    }
    double in = 0, out = 0;
    int row = 1;
    // Without an earlier figure there is no Opening line, while earlier stock that nets to 0 still
    // gets one.
    if (!opening.isNull() && opening.isValid()) {
        // The net opening goes to one side only: -4 sets in to 0 and out to 4, and the running
        // balance starts from there.
        const double q = opening.toDouble();
        in = q > 0 ? q : 0;
        out = q < 0 ? -q : 0;
        t.setText(row, 0, Dated(r.from));
        t.setText(row, 1, QStringLiteral("Opening"));
        t.setText(row, 6, fig::text(in));
        t.setText(row, 7, fig::text(out));
        t.setText(row, 8, balanceText(in, out));
        row = t.addRow();
    }

    // Receipts before issues within a day, and movements of one voucher in the order it wrote them.
    const QString sql = QStringLiteral(
        "SELECT h.VchDate AS VchDate, h.VchType AS VchType, h.RefId AS RefID, h.QtyIN AS QtyIN, h.QtyOut AS QtyOut, "
        "p.InvId AS PID, p.InvNo AS PNo, pl.LID AS PLID, pl.LAliasName AS PParty, sa.InvNo AS SNo, sl.LID AS SLID, "
        "sl.LAliasName AS SParty, j.VchID AS JID, j.VchNo AS JNo, jl.LID AS JLID, jl.LAliasName AS JParty "
        "FROM tblStockHistory h LEFT JOIN tblPurchase p ON p.InvId = h.RefId LEFT JOIN tblLedger pl ON pl.LID = p.LedgerID "
        "LEFT JOIN tblSales sa ON sa.InvId = h.RefId LEFT JOIN tblLedger sl ON sl.LID = sa.LedgerID "
        "LEFT JOIN tblStockJournal j ON j.VchID = h.RefId LEFT JOIN tblLedger jl ON jl.LID = j.LedgerID "
        "WHERE h.VchDate >= ? AND h.VchDate <= ?") +
                        filter + QStringLiteral(" ORDER BY h.VchDate, h.QtyOut, h.StockHisId");
    // Sorting by QtyOut puts movements with nothing out first in their day; the issues then follow
    // from the smallest to the largest. The LEFT JOINs keep a movement whose voucher is not found.
    db.each(sql, {r.from, r.to, id}, [&](const sd::Row& m) {
        const QString kind = m.text(QStringLiteral("VchType"));
        QString party, number;
        // RefId is matched against three tables at once, so number 12 may find a purchase, a sale
        // and a journal. Only the movement's kind tells which one is meant.
        switch (lookupOf(kind)) {
        case Lookup::Purchase:
            // Party and number are filled together: if the voucher or its ledger is not found,
            // both stay blank. Sales and returns follow the same rule.
            if (!m.value(QStringLiteral("PLID")).isNull())
                party = m.text(QStringLiteral("PParty")), number = m.text(QStringLiteral("PNo"));
            break;
        case Lookup::Sales:
            if (!m.value(QStringLiteral("SLID")).isNull())
                party = m.text(QStringLiteral("SParty")), number = m.text(QStringLiteral("SNo"));
            break;
        case Lookup::Return:
            if (!m.value(QStringLiteral("JLID")).isNull())
                party = m.text(QStringLiteral("JParty")), number = m.text(QStringLiteral("JNo"));
            break;
        case Lookup::Repacking:
            // No ledger is named here, so it is enough that the voucher itself was found.
            if (!m.value(QStringLiteral("PID")).isNull())
                party = QStringLiteral("-"), number = m.text(QStringLiteral("PNo"));
            break;
        case Lookup::Other:
            if (!m.value(QStringLiteral("JID")).isNull())
                party = QStringLiteral("-"), number = m.text(QStringLiteral("JNo"));
            break;
        }
        // The totals add the quantities as the grid shows them.
        const QString plus = amountText(m.num(QStringLiteral("QtyIN"))), minus = amountText(m.num(QStringLiteral("QtyOut")));
        in += fig::roundAmount(m.num(QStringLiteral("QtyIN")));
        out += fig::roundAmount(m.num(QStringLiteral("QtyOut")));
        t.setText(row, 0, Dated(m.date(QStringLiteral("VchDate"))));
        t.setText(row, 1, party);
        t.setText(row, 2, kind);
        t.setText(row, 3, number);
        t.setText(row, 4, QStringLiteral("Purchase"));
        t.setText(row, 5, QStringLiteral("Opening"));
        t.setText(row, 6, plus);
        t.setText(row, 7, minus);
        // in and out already hold this movement: after an opening of 10, an issue of 3 shows 7
        // with (+).
        t.setText(row, 8, balanceText(in, out));
        // Set on movement lines only; the opening and closing lines carry no voucher.
        t.row(row).rowData = m.id(QStringLiteral("RefID"));
        row = t.addRow();
        return true;
    });
    DrawLineOnGrid(t, row, 6);
    row = t.addRow();
    t.setText(row, 1, QStringLiteral("Closing Balance"));
    // With no movement in the period this repeats the opening balance.
    t.setText(row, 8, balanceText(in, out));
    row = t.addRow();
    DrawLineOnGrid(t, row, 6);
    FillStyletoFlexGrid(t);
    return t;
}

}  // namespace

// The id goes first in ids, where ledger reads it; the name is used in the title alone.
ReportRequest ProductLedgerRequest(qint64 itemId, const QDate& from, const QDate& to, const QString& itemName)
{
    ReportRequest r;
    r.kind = QLatin1String(kProductLedger);
    r.ids = {itemId};
    r.from = from;
    r.to = to;
    r.options.insert(QLatin1String(kOptName), itemName);
    return r;
}

ReportRequest ProductLedgerCategoryRequest(qint64 categoryId, const QDate& from, const QDate& to, const QString& categoryName)
{
    // Only the kind changes: the same place in ids is read as a category because that kind is
    // registered with the flag set.
    ReportRequest r = ProductLedgerRequest(categoryId, from, to, categoryName);
    r.kind = QLatin1String(kProductLedgerCategory);
    return r;
}

void RegisterStockLedgers()
{
    // Each definition keeps its own copy of the flag, so one compute function serves both kinds.
    for (const bool category : {false, true}) {
        ReportDefinition d;
        d.kind = QLatin1String(category ? kProductLedgerCategory : kProductLedger);
        d.compute = [category](sd::Db& db, const ReportRequest& r, const RowsArrived&) { return ledger(db, r, category); };
        d.drillDown = accounts::AccountsDrillDown;
        RegisterReport(std::move(d));
    }
}

}  // namespace reports::stock
