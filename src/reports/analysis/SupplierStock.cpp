// Purchase lines set against the sales of their batches, first in first out, and the supplier's
// purchase day book with its bills' hidden line blocks. Each reads its rows in one statement and
// the batches' figures in one grouped statement each, not a look-up per line.
#include "reports/analysis/SupplierStock.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "reports/accounts/DrillStatements.h"
#include "reports/accounts/Statement.h"
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/engine/GridOps.h"

#include <QHash>
#include <QPair>

#include <optional>

namespace reports::analysis {

namespace {

using accounts::DateText;
using accounts::Step;
using accounts::Total;
using BatchKey = QPair<qint64, QString>;  // item and batch code

// The purchase lines a report covers, as a condition over tblPurchase p and tblPurchaseItem pi;
// batch, when set, is the one batch code they all hold.
struct Scope {
    // Spliced as it stands into the listing and into byBatch's inner SELECT, so it may name only p
    // and pi, and its placeholders must match params in number and order.
    QString where;
    sd::Params params;
    // Left unset, the figures cover every batch of the scope's items. StockDetailsBatchWise sets
    // it, which also narrows the grouped passes to that one code.
    std::optional<QString> batch;
};

// A figure of the rows of `from` (its batch columns those of `alias`) meeting `where`, by batch,
// for the scope's items (and its batch) in one grouped pass; batches the lines lack are read too
// and never looked at.
QHash<BatchKey, double> byBatch(sd::Db& db, const Scope& scope, const QString& figure, const QString& from, const QString& alias,
                                const QString& where, const sd::Params& whereParams)
{
    // Values are bound in the order their placeholders stand in the SQL: the inner SELECT's first,
    // then those of `where`, and last the batch code, if there is one.
    sd::Params params = scope.params;
    params += whereParams;
    // The items are joined through a DISTINCT list, so an item bought on three lines still meets
    // each of its stock or sales rows once; joined to the lines directly, its sum would come out
    // threefold. Each arg() fills only its own literal, so the condition and figure texts are
    // never searched for place markers.
    QString sql = QStringLiteral("SELECT %1.ItemID, %1.BatchCode, ").arg(alias) + figure + QStringLiteral(" FROM ") + from +
                  QStringLiteral(" JOIN (SELECT DISTINCT pi.ItemID FROM tblPurchase p JOIN tblPurchaseItem pi ON p.InvID = pi.InvID WHERE ") +
                  scope.where + QStringLiteral(") k ON k.ItemID = %1.ItemID WHERE ").arg(alias) + where;
    // Added with AND after `where`, so a condition with an OR at its top level must come in its
    // own brackets.
    if (scope.batch) {
        sql += QStringLiteral(" AND %1.BatchCode = ?").arg(alias);
        params << *scope.batch;
    }
    sql += QStringLiteral(" GROUP BY %1.ItemID, %1.BatchCode").arg(alias);
    QHash<BatchKey, double> out;
    // The grouping yields one row per item and batch. A batch with no matching rows gets no entry,
    // and callers read that as zero.
    for (const sd::Row& r : db.rows(sql, params))
        out.insert({r.value(0).toLongLong(), r.text(1)}, r.num(2));
    return out;
}

// Each batch's quantity sold in the period (cancelled bills left out) beyond what it held before
// the period: the sales are met from that stock first. From the start of the year on, the stock
// before also takes in the batch's counts, adjustments and openings of any date.
QHash<BatchKey, double> soldBeyondOpening(sd::Db& db, const Scope& scope, const QDate& from, const QDate& to)
{
    // Starts as the whole quantity sold in the period; the stock held before is taken off below.
    QHash<BatchKey, double> remaining =
        byBatch(db, scope, QStringLiteral("SUM(si.Qty)"), QStringLiteral("tblSales s JOIN tblSalesItem si ON s.InvID = si.InvID"),
                QStringLiteral("si"), QStringLiteral("COALESCE(s.Cancelled, 0) = 0 AND s.InvDate BETWEEN ? AND ?"), {from, to});

    sd::Params op;
    // The date goes in first because its placeholder stands before the voucher types in the
    // condition built below.
    op << from;
    QString before = QStringLiteral("h.VchDate < ?");
    // These types count whatever their date, even inside the period or after it, but only when the
    // period starts on or before the first day of the financial year.
    if (from <= AppState.gdtFYStart) {
        const VoucherTypeFilter counts{{QStringLiteral("PhysicalStock"), QStringLiteral("Stock Adjustment"), QStringLiteral("OpeningStock")}};
        QString in = counts.condition(QStringLiteral("h.VchType"), op);
        in.chop(5);  // the condition's trailing " AND "
        // The brackets keep the OR together when byBatch adds its batch condition behind it.
        before = QStringLiteral("(h.VchDate < ? OR ") + in + u')';
    }
    const QHash<BatchKey, double> held =
        byBatch(db, scope, QStringLiteral("SUM(h.QtyIN) - SUM(h.QtyOut)"), QStringLiteral("tblStockHistory h"), QStringLiteral("h"), before, op);
    // With 30 sold and 12 held, 18 remain to be set against the purchases; with 10 sold and 12
    // held the result is -2, and listAndAssign gives such a batch nothing. A batch held but not
    // sold starts from the 0 that operator[] inserts.
    for (auto it = held.constBegin(); it != held.constEnd(); ++it)
        remaining[it.key()] -= it.value();
    return remaining;
}

// Column numbers of the two listings.
enum Col { cTag, cId, cType, cSlNo, cVchNo, cDate, cName, cCode, cBatch, cQty, cRate, cSaleQty, cBalance, cLedger };

// The listing pass, then the assignment: each batch's remainder goes to its item's lines of the
// batch in listing order (by date), wherever they stand, and is never carried to another batch.
void listAndAssign(sd::Db& db, ReportTable& t, const QString& listing, const sd::Params& params, const Scope& scope,
                   const QDate& from, const QDate& to, bool withLedger)
{
    // Row 0 is the heading and row 1 a blank one. Each line fills the last row and then adds a new
    // blank, so a spare row always stands at the end.
    t.setRowCount(2);
    struct Line {
        BatchKey batch;
        double qty;
    };
    // Keeps the unformatted quantities and the batch keys for the second pass, since the cells
    // hold only formatted text.
    std::vector<Line> lines;
    for (const sd::Row& r : db.rows(listing, params)) {
        const int row = t.rowCount() - 1;
        // The indexes here follow the column order of listingColumns(), so the two must change
        // together.
        const double qty = r.num(9);
        t.setText(row, cTag, QStringLiteral("OpenTrans"));
        t.setText(row, cId, r.text(0));
        t.setText(row, cType, r.text(1));
        t.setText(row, cSlNo, QString::number(row));
        t.setText(row, cVchNo, r.text(2));
        t.setText(row, cDate, DateText(r.date(3)));
        t.setText(row, cName, r.text(4));
        t.setText(row, cCode, r.text(5));
        t.setText(row, cBatch, r.text(6));
        t.setText(row, cQty, fig::qty(qty));
        t.setText(row, cRate, fig::qty(r.num(8)));
        // Only the batch listing selects an eleventh value, the ledger's name; the supplier
        // listing has no index 10 to read.
        if (withLedger)
            t.setText(row, cLedger, r.text(10));
        // The row carries the item's ID, while the bill's ID and voucher type stand in the
        // zero-width columns.
        t.row(row).rowData = r.value(7).toLongLong();
        lines.push_back({{r.value(7).toLongLong(), r.text(6)}, qty});
        t.addRow();
    }

    QHash<BatchKey, double> remaining = soldBeyondOpening(db, scope, from, to);
    Total qty, sold, balance;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Line i stands in row i + 1, below the heading; this holds because the first pass added
        // exactly one row per line.
        const int row = static_cast<int>(i) + 1;
        const Line& l = lines[i];
        double saleQty = 0;
        t.setText(row, cSaleQty, QStringLiteral("0.00"));
        // A reference into the hash, so what this line takes is gone for later lines of the same
        // batch. A batch without an entry gets 0. Nothing else may be inserted into the hash while
        // the reference is in use.
        double& left = remaining[l.batch];
        if (left > 0) {
            // With 12 left and lines of 10 and 5, the first takes 10 and shows balance 0, the
            // second takes 2 and shows 3. Whatever remains after the batch's last line is shown
            // nowhere.
            saleQty = std::min(left, l.qty);
            left -= saleQty;
            t.setText(row, cSaleQty, fig::qty(saleQty));
        }
        t.setText(row, cBalance, fig::qty(l.qty - saleQty));
        qty.add(l.qty);
        sold.add(saleQty);
        balance.add(l.qty - saleQty);
    }

    // The rule goes on the spare row left by the listing pass, so it needs no row of its own, even
    // when there were no lines.
    DrawLineOnGrid(t, t.rowCount() - 1, 0);
    const int total = t.addRow();
    t.setText(total, cTag, QStringLiteral("Total:"));
    t.setText(total, cQty, fig::amount(qty.value()));
    t.setText(total, cSaleQty, fig::amount(sold.value()));
    t.setText(total, cBalance, fig::amount(balance.value()));
    DrawLineOnGrid(t, t.addRow(), 0);
    t.addRow();
}

QString listingColumns()
{
    // The place marker is the rate column, which each report picks for itself. Further columns
    // must go after pi.Qty, or the indexes read in listAndAssign shift.
    return QStringLiteral("SELECT p.InvID, p.VchType, p.InvNo, p.InvDate, i.ItemName, i.ItemCode, pi.BatchCode, pi.ItemID, %1, pi.Qty");
}

}  // namespace

// Sets up the grid, then leaves the rows to listAndAssign. The same scope feeds the listing and
// the batch figures, so both cover the same purchases.
ReportTable ShowStockBalanceSupplierWiseFIFO(sd::Db& db, qint64 supplier, const QDate& from, const QDate& to, const QString& caption)
{
    ReportTable t;
    t.kind = QLatin1String(kSupplierStockFifo);
    t.title = caption;
    // Two more columns than the listing fills: the last two stay empty and have zero width.
    t.setColumnCount(15);
    t.setFormatString(QStringLiteral("|||<SlNo|<Vchno|<InvDate|<ItemName|<ItemCode|<BatchCode|>Qty|>SRate|>SaleQty|>Balance|>Srate|>Srate"));
    MangeColumnWidth(t, false, {0, 0, 0, -1, 1000, 1500, 3000, 1500, 1500, 1500, 1500, 1500, 1500, 0, 0});
    Step(sd::MsgIcon::Information, [&] {
        Scope scope{QStringLiteral("p.LedgerID = ? AND p.InvDate BETWEEN ? AND ?"), {}};
        scope.params << supplier << from << to;
        // The order decides the result as well as the look: earlier bills take the sold quantity
        // first, with the bill's ID and the line number settling ties within a day.
        const QString sql = listingColumns().arg(QStringLiteral("pi.Srate")) +
                            QStringLiteral(" FROM tblPurchase p JOIN tblPurchaseItem pi ON p.InvID = pi.InvID "
                                           "JOIN tblItemMaster i ON i.ItemID = pi.ItemID WHERE ") +
                            scope.where + QStringLiteral(" ORDER BY p.InvDate, p.InvID, pi.SLNO");
        listAndAssign(db, t, sql, scope.params, scope, from, to, false);
    });
    return t;
}

ReportTable StockDetailsBatchWise(sd::Db& db, const QString& batch, const QDate& from, const QDate& to, const QString& caption)
{
    ReportTable t;
    t.kind = QLatin1String(kStockDetailsBatchWise);
    t.title = caption;
    t.setColumnCount(14);
    t.setFormatString(QStringLiteral("|||<SlNo|<Vchno|<InvDate|<ItemName|<ItemCode|<BatchCode|>Qty|>Rate|>SaleQty|>Balance|<Ledger"));
    MangeColumnWidth(t, false, {0, 0, 0, -1, 1000, 1500, 3000, 1500, 1500, 1500, 1500, 1500, 2500, 2500});
    Step(sd::MsgIcon::Information, [&] {
        // The third member hands the code to byBatch as well. Without it the passes would read
        // every batch of the items that hold this code.
        Scope scope{QStringLiteral("pi.BatchCode = ? AND p.InvDate BETWEEN ? AND ?"), {}, batch};
        scope.params << batch << from << to;
        // The ledger's name is appended last, at index 10. Being an inner join, it drops a
        // purchase whose ledger has no row in tblLedger.
        const QString sql = listingColumns().arg(QStringLiteral("pi.Amount")) +
                            QStringLiteral(", l.LAliasName FROM tblPurchase p JOIN tblPurchaseItem pi ON p.InvID = pi.InvID "
                                           "JOIN tblItemMaster i ON i.ItemID = pi.ItemID JOIN tblLedger l ON l.LID = p.LedgerID WHERE ") +
                            scope.where + QStringLiteral(" ORDER BY p.InvDate, p.InvNo, i.ItemName, p.InvID, pi.SLNO");
        // The cells are written by Col's numbers, so the ledger column may be moved only after
        // this; from then on Col no longer matches the grid from the item name onwards.
        listAndAssign(db, t, sql, scope.params, scope, from, to, true);
    });
    // The supplier shows after the bill's date.
    accounts::MoveColumn(t, cLedger, 6);
    return t;
}

namespace {

// What has become of each batch of the scope, over every date: its stock, all that was billed from
// it (cancelled bills too), and its net movement by vouchers other than purchases and sales.
struct BatchFates {
    // Keyed by item and batch. A batch missing from one of them reads as 0 through value().
    QHash<BatchKey, double> balance, sales, otherAdjustments;
};

// Three grouped statements for the whole scope, however many bills it has.
BatchFates fatesOf(sd::Db& db, const Scope& scope)
{
    BatchFates f;
    const QString history = QStringLiteral("tblStockHistory h"), moved = QStringLiteral("SUM(h.QtyIN - h.QtyOut)");
    // byBatch always writes a WHERE, so "1 = 1" stands in where every row counts.
    f.balance = byBatch(db, scope, moved, history, QStringLiteral("h"), QStringLiteral("1 = 1"), {});
    f.sales = byBatch(db, scope, QStringLiteral("SUM(si.Qty)"), QStringLiteral("tblSalesItem si"), QStringLiteral("si"),
                      QStringLiteral("1 = 1"), {});
    sd::Params op;
    // Besides purchases and sales the list names quotations and estimates, so their movements stay
    // out of the other adjustments too. A voucher type not listed here counts as an adjustment.
    const VoucherTypeFilter billed{{QStringLiteral("Purchase"), QStringLiteral("Local Purchase"), QStringLiteral("Purchase Cash"),
                                    QStringLiteral("Purchase Credit"), QStringLiteral("POS Billing"), QStringLiteral("Sales"),
                                    QStringLiteral("Quotation"), QStringLiteral("Sales Cash"), QStringLiteral("Sales Credit"),
                                    QStringLiteral("Estimate"), QStringLiteral("Sales Advanced"), QStringLiteral("PettySales")}};
    QString in = billed.condition(QStringLiteral("h.VchType"), op);
    in.chop(5);  // the condition's trailing " AND "
    f.otherAdjustments = byBatch(db, scope, moved, history, QStringLiteral("h"), QStringLiteral("NOT ") + in, op);
    return f;
}

void boldRow(ReportTable& t, int row)
{
    for (int c = 0; c < t.columnCount(); ++c)
        t.style(row, c).bold = true;
}

// A row of the bill's hidden block.
int blockRow(ReportTable& t, qint64 bill)
{
    const int row = t.addRow();
    // The same bill ID as on the visible row above, which ties the block to its bill.
    t.row(row).rowData = bill;
    t.row(row).height = 0;
    return row;
}

}  // namespace

// Reads the bills, their lines and the batches' figures first, then writes each bill as one
// visible row followed by zero-height rows: a heading, the lines, a total and a blank.
ReportTable PurchaseDayBookDetailSupplier(sd::Db& db, qint64 supplier, const QDate& from, const QDate& to, const QString& caption)
{
    ReportTable t;
    t.kind = QLatin1String(kSupplierPurchaseDayBook);
    t.title = caption;
    t.setColumnCount(11);
    t.setFormatString(QStringLiteral("<SlNo|<Vchno|<InvDate|<Discount|>OtherExpense|>BillAmount|>|>|>"));
    // The format string names only nine columns, so the count is set again after it; the block's
    // last column, number 9, needs its place and gets its alignment by hand below.
    t.setColumnCount(11);
    MangeColumnWidth(t, false, {-1, 2500, 2500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 0});
    t.column(9).align = u'>';
    t.setRowCount(2);
    // Declared outside the step because the closing total row is written after it.
    Total discount, expense, billed;
    Step(sd::MsgIcon::Information, [&] {
        Scope scope{QStringLiteral("p.LedgerID = ? AND p.InvDate BETWEEN ? AND ?"), {}};
        scope.params << supplier << from << to;
        const QString scoped = QStringLiteral(" FROM tblPurchase p JOIN tblLedger l ON l.LID = p.LedgerID ");
        const QVector<sd::Row> bills =
            db.rows(QStringLiteral("SELECT p.InvID, p.InvDate, p.InvNo, p.Discount, p.OtherExpense, p.BillAmount") + scoped +
                        QStringLiteral("WHERE ") + scope.where + QStringLiteral(" ORDER BY p.InvDate, p.InvID"),
                    scope.params);
        // Lines are gathered by bill in one read; appending keeps them in line-number order within
        // each bill.
        QHash<qint64, QVector<sd::Row>> linesOf;
        for (const sd::Row& r :
             db.rows(QStringLiteral("SELECT pi.InvID, pi.Qty, pi.ItemID, i.ItemName, i.ItemCode, pi.BatchCode, pi.Prate FROM tblPurchase p "
                                    "JOIN tblPurchaseItem pi ON p.InvID = pi.InvID JOIN tblItemMaster i ON pi.ItemID = i.ItemID WHERE ") +
                         scope.where + QStringLiteral(" ORDER BY pi.InvID, pi.SLNO"),
                     scope.params))
            linesOf[r.value(0).toLongLong()].push_back(r);
        const BatchFates fates = fatesOf(db, scope);

        int number = 0;
        for (const sd::Row& b : bills) {
            const qint64 bill = b.value(0).toLongLong();
            // The blank row left by the previous bill, or row 1 for the first.
            int row = t.rowCount() - 1;
            t.setText(row, 0, QString::number(++number));
            t.setText(row, 1, b.text(2));
            t.setText(row, 2, DateText(b.date(1)));
            t.setText(row, 3, fig::amount(b.num(3)));
            t.setText(row, 4, fig::amount(b.num(4)));
            t.setText(row, 5, fig::amount(b.num(5)));
            t.row(row).rowData = bill;
            discount.add(b.num(3));
            expense.add(b.num(4));
            billed.add(b.num(5));

            row = blockRow(t, bill);
            // Ten headings for columns 0 to 9; the loop's bound must change with them. The block
            // shares the grid's columns with the bill rows, so under the bill's Discount column,
            // for example, it shows the batch code.
            const char* heading[] = {"SlNo", "ItemCode", "ItemName", "BatchCode", "Rate", "Qty", "Sales", "Oth Adj", "Balance", "P Value"};
            for (int c = 0; c < 10; ++c)
                t.setText(row, c, QLatin1String(heading[c]));
            boldRow(t, row);
            Total qty, sales, other, balance, value;
            int line = 0;
            // A bill without lines yields an empty list, and its block then shows just the heading
            // and a zero total.
            for (const sd::Row& l : linesOf.value(bill)) {
                const BatchKey batch{l.value(2).toLongLong(), l.text(5)};
                const double q = l.num(1), rate = l.num(6);
                // These are the batch's whole figures over all dates, not a share for this line as
                // in listAndAssign.
                const double s = fates.sales.value(batch), o = fates.otherAdjustments.value(batch), bal = fates.balance.value(batch);
                row = blockRow(t, bill);
                t.setText(row, 0, QString::number(++line));
                t.setText(row, 1, l.text(4));
                t.setText(row, 2, l.text(3));
                t.setText(row, 3, l.text(5));
                t.setText(row, 4, fig::amount(rate));
                t.setText(row, 5, fig::qty(q));
                t.setText(row, 6, fig::qty(s));
                t.setText(row, 7, fig::qty(o));
                t.setText(row, 8, fig::qty(bal));
                // Quantity times purchase rate: 12 at 2.50 gives 30. The bill's discount and other
                // expense do not enter.
                t.setText(row, 9, fig::qty(q * rate));
                qty.add(q);
                sales.add(s);
                other.add(o);
                balance.add(bal);
                value.add(q * rate);
            }
            row = blockRow(t, bill);
            t.setText(row, 0, QStringLiteral("Total:"));
            t.setText(row, 5, fig::qty(qty.value()));
            t.setText(row, 6, fig::qty(sales.value()));
            t.setText(row, 7, fig::qty(other.value()));
            t.setText(row, 8, fig::qty(balance.value()));
            // The bill's worth is its lines' worth.
            t.setText(row, 9, fig::qty(value.value()));
            boldRow(t, row);
            blockRow(t, bill);
            // An ordinary row at normal height, for the next bill or, after the last one, for the
            // closing rule.
            t.addRow();
        }
    });
    // Draws on the row left blank by the last bill; with no bills that is row 1.
    DrawLineOnGrid(t, t.rowCount() - 1, 0);
    const int total = t.addRow();
    t.setText(total, 0, QStringLiteral("Total:"));
    t.setText(total, 3, fig::amount(discount.value()));
    t.setText(total, 4, fig::amount(expense.value()));
    t.setText(total, 5, fig::amount(billed.value()));
    DrawLineOnGrid(t, t.addRow(), 0);
    t.addRow();
    return t;
}

void RegisterSupplierStockReports()
{
    // The first chosen ID, or 0 when none was chosen, as value() does not fail on an empty list.
    // The report lambdas hold it by copy because they outlive this function.
    const auto firstId = [](const ReportRequest& r) { return r.ids.value(0); };
    RegisterReport(accounts::TableDefinition(
        kSupplierStockFifo,
        [firstId](sd::Db& db, const ReportRequest& r, const RowsArrived&) {
            return ShowStockBalanceSupplierWiseFIFO(db, firstId(r), r.from, r.to, r.title);
        },
        {}));
    RegisterReport(accounts::TableDefinition(
        kStockDetailsBatchWise,
        [](sd::Db& db, const ReportRequest& r, const RowsArrived&) {
            // This report is picked by the batch code among the request's options and does not
            // look at its IDs.
            return StockDetailsBatchWise(db, r.options.value(QLatin1String(kOptBatchCode)).toString(), r.from, r.to, r.title);
        },
        {}));
    RegisterReport(accounts::TableDefinition(
        kSupplierPurchaseDayBook,
        [firstId](sd::Db& db, const ReportRequest& r, const RowsArrived&) {
            return PurchaseDayBookDetailSupplier(db, firstId(r), r.from, r.to, r.title);
        },
        {}));
}

}  // namespace reports::analysis
