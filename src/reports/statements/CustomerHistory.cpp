// The customer history: every document of one ledger in a period (sales not cancelled,
// purchases, stock vouchers and the cash vouchers of either of their ledgers), with the item lines
// of each under it when Detail is pressed. Read per run from the tables themselves.
#include "core/AppState.h"
#include "core/Helpers.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/PendingCopies.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/StatementKit.h"

namespace reports::statements {

namespace {

// Gathers one ledger's documents from four tables into a single dated list and writes each as a
// shaded grid row, adding up the amounts as it goes. When detail is asked for, the document's type
// picks a line query, which is run with the document's id and written below it under a small
// heading. The loop keeps one empty row ready throughout: the next document fills it, or the total
// does at the end. Rows are handed on through the pager, which can end the run early.
constexpr qint64 kDocumentShade = 12632256;  // light grey

// The match is exact and minds case and spaces, which is why the lists below carry both "Petty
// Sales" and "PettySales".
bool oneOf(const QString& type, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (type == QLatin1String(n))
            return true;
    return false;
}

// The lines of a document of the type, as (ItemName, ItemCode, Qty, Rate, Amount); none for a
// type without lines.
QString lineQuery(const QString& type)
{
    // Free pieces count in the quantity shown: 10 sold with 2 free reads 12, while Rate and Amount
    // stay as stored. COALESCE is needed since a null Free would make the whole sum null.
    if (oneOf(type, {"Sales", "Petty Sales", "PettySales", "Sales Cash", "SalesCash", "Sales Credit", "SalesCredit", "Estimate",
                     "Quotation", "Sales Advanced", "SalesAdvanced", "POS Billing"}))
        return QStringLiteral("SELECT i.ItemName, i.ItemCode, s.Qty + COALESCE(s.Free, 0) AS Qty, s.Rate, s.Amount FROM tblSalesItem s "
                              "JOIN tblItemMaster i ON i.ItemID = s.ItemID WHERE s.InvID = ? ORDER BY s.SLno");
    if (oneOf(type, {"Purchase", "LocalPurchase", "Local Purchase", "Purchase Cash", "PurchaseCash", "Purchase Credit",
                     "PurchaseCredit"}))
        return QStringLiteral("SELECT i.ItemName, i.ItemCode, p.Qty + COALESCE(p.FreeQty, 0) AS Qty, p.Prate AS Rate, p.Amount "
                              "FROM tblPurchaseItem p JOIN tblItemMaster i ON i.ItemID = p.ItemID WHERE p.InvID = ? ORDER BY p.SLNO");
    // Goods in and goods out are added, so one query serves both directions: 0 in, 5 out and 1
    // free reads 6.
    if (oneOf(type, {"Sales Return", "Purchase Return", "ReceiptNote", "Receipt Note", "DeliveryNote", "Delivery Note"}))
        return QStringLiteral("SELECT i.ItemName, i.ItemCode, d.QtyIN + d.QtyOut + COALESCE(d.Free, 0) AS Qty, d.Prate AS Rate, "
                              "d.Amount FROM tblStockJournalDetail d JOIN tblItemMaster i ON i.ItemID = d.ItemID WHERE d.VchID = ? "
                              "ORDER BY d.ID");
    // Cash vouchers have no items, so the ledger's alias fills both the name and the code, with
    // zero quantity and rate, to fit the same columns as the item queries.
    if (oneOf(type, {"Receipt Cheque", "Receipt", "Payment Salary", "Petty Cash Payments", "Assets Purchase", "CashDeposit",
                     "Payment Cheque", "Payment", "Contra", "Journal"}))
        // The voucher's credited ledgers and their amounts.
        return QStringLiteral("SELECT DISTINCT l.LAliasName AS ItemName, l.LAliasName AS ItemCode, 0 AS Qty, 0 AS Rate, n.Amount "
                              "FROM tblNotes n JOIN tblLedger l ON l.LID = n.CrLID WHERE n.VchID = ? ORDER BY n.Amount, "
                              "l.LAliasName");
    // The empty text tells the caller to write neither heading nor lines. A type added above needs
    // a query with the same five column names and a single mark for the document's id.
    return {};
}

}  // namespace

ReportTable FillCustomerHistory(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    // With no id in the request this is 0, and the query then looks for ledger 0.
    const qint64 ledger = request.ids.value(0);
    ReportTable t;
    t.kind = QLatin1String(kCustomerHistory);
    t.title = QStringLiteral("Customer History between ") + CellText(request.from) + QStringLiteral(" To  ") + CellText(request.to);
    t.setFormatString(QStringLiteral("OpenTrans |InvID|<VchDate    |<Party      |<VchType   |>VchNo |<MOP |< |>BillAmount"));
    MangeColumnWidth(t, true, {0, 0, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1});
    try {
        // A note whose both ledgers are the party is listed once: the union drops the copy.
        const sd::Params p{ledger, request.from, request.to, ledger, request.from, request.to, ledger, request.from,
                           request.to, ledger, request.from, request.to, ledger, request.from, request.to};
        // Each of the five branches takes ledger, from and to, in that order, so a branch added or
        // moved needs its three values at the same place in p. The outer query uses the column
        // names of the first branch; the others only have to match it in number and order.
        const QString sql = QStringLiteral(
            "SELECT h.InvID, h.InvNo, h.VchType, h.InvDate, h.MOP, h.BillAmt, l.LAliasName FROM ("
            "SELECT InvID, %1 AS InvNo, VchType, InvDate, MOP, BillAmt, LedgerID FROM tblSales WHERE Cancelled = 0 AND LedgerID = ? AND "
            "InvDate BETWEEN ? AND ? "
            "UNION SELECT InvID, %2 AS InvNo, VchType, InvDate, MOP, BillAmount, LedgerID FROM tblPurchase WHERE LedgerID = ? AND "
            "InvDate BETWEEN ? AND ? "
            "UNION SELECT VchID, VchNo, VchType, VchDate, MOP, Amount, LedgerID FROM tblStockJournal WHERE LedgerID = ? AND "
            "VchDate BETWEEN ? AND ? "
            "UNION SELECT VchID, VchNo, VchType, VchDate, 'CASH', Amount, DrLid FROM tblNotes WHERE DrLid = ? AND "
            "VchDate BETWEEN ? AND ? "
            "UNION SELECT VchID, VchNo, VchType, VchDate, 'CASH', Amount, CrLid FROM tblNotes WHERE CrLid = ? AND "
            "VchDate BETWEEN ? AND ?) h JOIN tblLedger l ON l.LID = h.LedgerID ORDER BY h.InvDate, h.VchType, h.InvID")
                                .arg(kPendingSales.number(), kPendingPurchases.number());
        // The documents are read in full before the loop, which runs a further query for each
        // document that has lines.
        const QVector<sd::Row> documents = db.rows(sql, p);
        double total = 0;
        Pager pager(onRows, 1);
        int row = t.addRow();
        for (const sd::Row& d : documents) {
            const QString type = d.text(QStringLiteral("VchType"));
            t.setText(row, 0, QStringLiteral("OpenTrans"));
            t.setText(row, 1, QString::number(d.id(QStringLiteral("InvID"))));
            t.setText(row, 2, CellText(d.date(QStringLiteral("InvDate"))));
            t.setText(row, 3, d.text(QStringLiteral("LAliasName")));
            t.setText(row, 4, type);
            t.setText(row, 5, d.text(QStringLiteral("InvNo")));
            t.setText(row, 6, d.text(QStringLiteral("MOP")).trimmed().toUpper());
            // The amount is written before the total is taken, as the total reads it back from
            // this cell and so adds up the figures as shown.
            t.setText(row, 8, Amount(d.num(QStringLiteral("BillAmt"))));
            // Shading starts at column 1, as column 0 has no width. The lines below stay unshaded,
            // which sets the documents apart.
            for (int c = 1; c < t.columnCount(); ++c)
                t.style(row, c).backColor = kDocumentShade;
            // A copy not yet posted is in no total: the books hold nothing for it.
            if (IsPendingNumber(t.textView(row, 5)))
                ShowAsPending(t, row);
            else
                total += LeadingNumber(t.text(row, 8));
            // The type is taken as stored, not trimmed or changed in case, so a spelling missing
            // from the lists shows its document without lines.
            const QString lines = request.detail ? lineQuery(type) : QString();
            if (!lines.isEmpty()) {
                // A document at row 1 with two lines has its heading at row 2, the lines at 3 and
                // 4, an empty row at 5, and the next document at 6. Without a line query the next
                // document is at row 2.
                row = t.addRow();
                const QStringList heading{QString(7, u' '), QStringLiteral("ItemName "), QStringLiteral("ItemCode "),
                                          QStringLiteral("Qty "), QStringLiteral("Rate "), QStringLiteral("Amount")};
                // The six headings fall in columns 2 to 7, the first of them only blanks, so that
                // ItemName stands over column 3, where the names are written.
                for (int c = 0; c < heading.size(); ++c)
                    t.setText(row, c + 2, heading[c]);
                const QString pad(5, u' ');
                for (const sd::Row& l : db.rows(lines, {d.id(QStringLiteral("InvID"))})) {
                    row = t.addRow();
                    t.setText(row, 3, l.text(QStringLiteral("ItemName")));
                    t.setText(row, 4, l.text(QStringLiteral("ItemCode")));
                    t.setText(row, 5, pad + mdlMain::FormatNumber(l.num(QStringLiteral("Qty")), AppState.gstrQtyFormat));
                    t.setText(row, 6, pad + Amount(l.num(QStringLiteral("Rate"))));
                    t.setText(row, 7, pad + Amount(l.num(QStringLiteral("Amount"))));
                }
                // An empty row keeps the lines apart from the next document.
                row = t.addRow();
            }
            row = t.addRow();
            // The pager is asked once per document, after its lines, so a document is never cut in
            // two. When it says stop, the table goes back without a total row.
            if (!pager.added(t))
                return t;
        }
        // This fills the row left ready by the loop; with no documents that is the first row
        // added, and the total is 0.
        t.setText(row, 6, QStringLiteral("Total:"));
        t.setText(row, 8, Amount(total));
        pager.end(t);
    } catch (const std::exception& e) {
        // The rows written before the failure stay in the table, which is still returned.
        Tell(e);
    }
    return t;
}

}  // namespace reports::statements
