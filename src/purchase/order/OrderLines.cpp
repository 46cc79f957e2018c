/*
 * Fills the order's lines and header from the database. A picked item goes into its row in steps,
 * master figures first, then cost layers, then the price list, where a later step may replace the
 * rate of an earlier one. A group item is instead split into components, which FillOrderRow loads
 * and OrderCalc prices one by one. The party and the selection lists are written to the same
 * voucher, and the indexes into those lists are brought back into range when the lists are
 * reloaded.
 */
#include "purchase/order/OrderLines.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "purchase/order/OrderCalc.h"
#include "sales/engine/SalesSave.h"

namespace orders {

namespace {
QString yesNo(bool b) { return b ? QStringLiteral("Yes") : QStringLiteral("No"); }
}  // namespace

// The tax mode decides which percent the line gets. GstPer comes with the picked item, but CstPer
// has to be fetched from the master, where a null counts as 0. In the remaining modes the shown
// tax is cleared too, so that no figure of an earlier item stays in the row.
void OrderLines::applyTax(int row, double gstPer, qint64 itemId)
{
    voucher::ItemGrid& g = v_.msg;
    switch (v_.TaxModeIdx) {
    case TaxVAT:
    case TaxOnMRP: g.setText(row, colTaxPer, mdlMain::NumberText(gstPer)); break;
    case TaxCST:
        g.setText(row, colTaxPer,
                  mdlMain::NumberText(db_.scalar(QStringLiteral("SELECT CstPer FROM tblItemMaster WHERE ItemID = ?"), {itemId})
                                          .toDouble()));
        break;
    default:
        g.setText(row, colTaxPer, QStringLiteral("0"));
        g.setText(row, colTaxShown, QStringLiteral("0"));
        break;
    }
}

void OrderLines::applyPriceList(int row, qint64 itemId)
{
    // DEFPRICELISTID is used as a position in PriceLists, not as a PLID, hence the check against
    // the list's size.
    if (v_.PLID() <= 0 && vch_.DEFPRICELISTID >= 0 && vch_.DEFPRICELISTID < v_.PriceLists.size())
        v_.PriceListIdx = vch_.DEFPRICELISTID;
    // The "<None>" entry has the id 0, so an id below 1 means that no list applies.
    if (!s_.PriceList || v_.PLID() < 1)
        return;
    const auto pl = db_.first(QStringLiteral("SELECT blnPercentage, PLSrate FROM tblPricelist WHERE PLID = ? AND ItemID = ?"),
                              {v_.PLID(), itemId});
    // An item that is not in the list keeps the rate it already has.
    if (!pl)
        return;
    voucher::ItemGrid& g = v_.msg;
    g.setText(row, colRate, fig::rate(pl->integer(QStringLiteral("blnPercentage")) == 0 ? pl->num(QStringLiteral("PLSrate"))
                                                                                      : g.num(row, colRate)));
}

int OrderLines::TakePickedItem(int row, const ItemChoice& item, QStringList* FifoLayers)
{
    voucher::ItemGrid& g = v_.msg;
    // The row may lie beyond the grid's end, so rows are added until it exists.
    while (g.rows() <= row)
        g.addRow();
    // Components are separated by U+00A3, and within each the item id and quantity by U+00E5. Only
    // two or more parts make a group; a single part or an empty text is taken as an ordinary item.
    const QStringList parts = item.ProductGroupIDs.split(QChar(0x00A3));
    if (parts.size() > 1) {
        // A group item: its components, each on a row of its own from the picked row on.
        OrderCalc calc(v_, s_, vch_.BLNFREETAX);
        // r moves on only for a component that is really filled, so skipped ones leave no gap.
        // With ids 12, 0 and 15 picked on row 3, item 12 goes to row 3 and item 15 to a new row 4,
        // which is returned.
        int r = row;
        bool first = true;
        for (const QString& part : parts) {
            const QStringList piece = part.split(QChar(0x00E5));
            const qint64 id = mdlMain::ParseNumber(piece.value(0)).value_or(0);
            if (id <= 0)
                continue;
            if (!first)
                g.insertRow(++r);
            first = false;
            FillOrderRow(id, r);
            // cellTyped takes its text by reference and may change it, so it needs a variable of
            // its own.
            QString qty = piece.value(1).trimmed();
            calc.cellTyped(r, colQty, qty);
        }
        // CalcAmounts leaves out the grid's last row. A component that landed there was missing
        // from the totals so far, so the entry row is added first and the totals are then taken
        // once more.
        g.ensureEntryRow();
        calc.CalcAmounts();
        return r;
    }
    g.setText(row, colItemCode, item.ItemCode);
    // The kind is compared without regard to case; a kind other than the purchase order starts
    // from the sales rate.
    g.setText(row, colRate, fig::amount(v_.MVchType.compare(kPurchaseOrder, Qt::CaseInsensitive) == 0 ? item.PRate : item.SRate));
    g.setText(row, colMRP, fig::amount(item.MRP));
    g.setText(row, colItemName, item.ItemName);
    // The item's id travels as row data, not in a cell; the print looks up the regional name with
    // it.
    g.setRowData(row, item.ItemID);
    applyTax(row, item.GstPer, item.ItemID);
    g.setText(row, colRateInclusive, yesNo(item.RateInclusive));
    g.setText(row, colScheduleNo, item.ScheduleNo);
    g.setText(row, colMRPNum, fig::amount(item.MRP));
    g.setText(row, colPRate, fig::amount(item.PRate));
    g.setText(row, colUnit, item.Unit);
    g.setText(row, colDescription, item.Description);
    g.setText(row, colItemName2, item.ItemName);
    g.setText(row, colProductType, QString::number(item.ProductType));
    g.setText(row, colItemCode2, item.ItemCode);
    g.setText(row, colTaxOnMRP, item.TaxOnMRP ? QStringLiteral("1") : QStringLiteral("0"));
    // The line goes in with the item's own figures and is read back after the call, so a figure
    // the call does not change stays as picked. The MRP and rates written above are replaced by
    // the result.
    if (s_.ShowFIFORates) {
        StockItemClass line;
        line.ItemID = item.ItemID;
        line.Qty = item.QOH;
        line.MRP = item.MRP;
        line.SRate = item.SRate;
        line.PRate = item.PRate;
        mdlStock::GetItemCostRate(db_, line, false);
        g.setText(row, colMRPNum, mdlMain::NumberText(line.MRP));
        g.setText(row, colMRP, mdlMain::NumberText(line.MRP));
        g.setText(row, colRate, mdlMain::NumberText(line.SRate));
        g.setText(row, colPRate, mdlMain::NumberText(line.PRate));
        // The caller may pass no list. A given one is emptied first, so it never mixes the layers
        // of two items.
        if (FifoLayers) {
            FifoLayers->clear();
            for (const QString& l : std::as_const(line.RateList))
                if (!l.trimmed().isEmpty())
                    *FifoLayers << l;
        }
    }
    // Runs after the master and cost layer rates because a list price has to replace them. No
    // totals are computed on this path; they follow when a figure is typed or CalcAmounts is
    // called.
    applyPriceList(row, item.ItemID);
    g.ensureEntryRow();
    return row;
}

void OrderLines::FillOrderRow(qint64 itemId, int row)
{
    voucher::ItemGrid& g = v_.msg;
    // A component without a category is still an item of the group.
    const auto it = db_.first(QStringLiteral("SELECT i.BlnTaxONMRP, i.Description, i.ItemCode, i.Unit, i.ItemName, i.MRP, "
                                             "i.SRate, i.PRate, i.GstPer, i.CstPer, i.ScheduleNo, i.RateInclusive "
                                             "FROM tblItemMaster i LEFT JOIN tblCategories c ON c.CategoryID = i.CategoryID "
                                             "WHERE i.ItemID = ?"),
                              {itemId});
    // If the master has no such item, only the purchase rate below is written.
    if (it) {
        g.setRowData(row, itemId);
        g.setText(row, colSlNo, QString::number(row));
        g.setText(row, colItemCode, it->text(QStringLiteral("ItemCode")));
        g.setText(row, colRate, mdlMain::NumberText(it->num(QStringLiteral("SRate"))));
        g.setText(row, colMRP, mdlMain::NumberText(it->num(QStringLiteral("MRP"))));
        g.setText(row, colItemName, it->text(QStringLiteral("ItemName")));
        // The same choice by tax mode as in applyTax, but CstPer is already in the row read above,
        // so no second query is needed.
        switch (v_.TaxModeIdx) {
        case TaxVAT:
        case TaxOnMRP: g.setText(row, colTaxPer, mdlMain::NumberText(it->num(QStringLiteral("GstPer")))); break;
        case TaxCST: g.setText(row, colTaxPer, mdlMain::NumberText(it->num(QStringLiteral("CstPer")))); break;
        default:
            g.setText(row, colTaxPer, QStringLiteral("0"));
            g.setText(row, colTaxShown, QStringLiteral("0"));
            break;
        }
        g.setText(row, colRateInclusive, yesNo(it->integer(QStringLiteral("RateInclusive")) == 1));
        g.setText(row, colScheduleNo, it->text(QStringLiteral("ScheduleNo")));
        g.setText(row, colMRPNum, mdlMain::NumberText(it->num(QStringLiteral("MRP"))));
        g.setText(row, colUnit, it->text(QStringLiteral("Unit")));
        g.setText(row, colDescription, it->text(QStringLiteral("Description")));
        g.setText(row, colItemName2, it->text(QStringLiteral("ItemName")));
        g.setText(row, colItemCode2, it->text(QStringLiteral("ItemCode")));
        g.setText(row, colTaxOnMRP, mdlMain::NumberText(it->num(QStringLiteral("BlnTaxONMRP"))));
    }
    // The average purchase rate of the item's purchases, else the master's.
    const QVariant avg = db_.scalar(QStringLiteral("SELECT AVG(Prate) FROM tblPurchaseItem WHERE ItemID = ?"), {itemId});
    g.setText(row, colPRate,
              mdlMain::NumberText(avg.isNull() ? (it ? it->num(QStringLiteral("PRate")) : 0) : avg.toDouble()));
}

QVector<sd::Row> OrderLines::ItemHistory(qint64 itemId) const
{
    if (itemId == 0)
        return {};
    // InvId settles the order of orders with the same date. The party is the voucher's present
    // one, so TakeParty has to come before.
    return db_.rows(QStringLiteral("SELECT o.InvNo, o.InvDate, i.BatchCode, i.Rate, i.MRP, i.ItemDiscount, i.Qty, i.Free "
                                   "FROM tblOrder o JOIN tblOrderItem i ON i.InvID = o.InvId "
                                   "WHERE i.ItemId = ? AND o.LedgerId = ? ORDER BY o.InvDate DESC, o.InvId DESC LIMIT 8"),
                    {itemId, v_.PartyID});
}

void OrderLines::TakeParty(const PartyChoice& party)
{
    v_.Party = party.Name;
    v_.PartyID = party.LedgerID;
    v_.PartyAddress = party.Address + u' ' + party.TaxNo + u' ' + party.Phone;
    if (const auto l = db_.first(QStringLiteral("SELECT DiscPer, SMSSchID FROM tblLedger WHERE LID = ?"), {party.LedgerID})) {
        v_.CustDiscPer = l->num(QStringLiteral("DiscPer"));
        v_.SMSSchID = l->id(QStringLiteral("SMSSchID"));
    }
    // The percent alone changes nothing in the totals, so they are recomputed at once with the
    // party's discount.
    if (s_.InvoiceDiscount) {
        v_.DiscPer = mdlMain::NumberText(v_.CustDiscPer);
        OrderCalc(v_, s_, vch_.BLNFREETAX).CalcAmounts();
    }
    // The balance is asked for the voucher's date, which must therefore be set by now. An order
    // being edited also passes its own id and kind; a new one passes empty texts.
    const double balance = mdlAccounts::GetLedgerBalance(db_, party.LedgerID, v_.VchDate,
                                                              v_.EditMode ? QString::number(v_.InvID) : QString(),
                                                              v_.EditMode ? v_.MVchType : QString());
    v_.OutStanding = fig::amount(balance);
}

int OrderLines::RowAfterPricedLines() const
{
    const voucher::ItemGrid& g = v_.msg;
    // Searches from the bottom, so gaps are passed over: with rows 1, 2 and 4 priced it returns 5.
    // The result can equal rows(), a row that does not exist yet; TakePickedItem adds it.
    for (int r = g.rows() - 1; r >= 1; --r)
        if (g.num(r, colNetAmt) > 0)
            return r + 1;
    return 1;
}

void OrderLines::RefreshLists()
{
    // Salesmen: the voucher type may limit them to its staff; the ids are taken as numbers only.
    QString sql = QStringLiteral("SELECT DISTINCT EmpID, EmpCode FROM tblEmployeeMaster WHERE active = 1");
    sd::Params p;
    QStringList marks;
    // Each id that parses gets a placeholder and a bound value, so the text of StaffIDS never
    // enters the SQL itself.
    for (const QString& s : vch_.StaffIDS.split(u',', Qt::SkipEmptyParts))
        if (const auto n = mdlMain::ParseNumber(s)) {
            marks << QStringLiteral("?");
            p << qint64(*n);
        }
    // A limit without one usable id has to give an empty list. Leaving the condition out would
    // offer the whole staff instead.
    if (!vch_.StaffIDS.trimmed().isEmpty())
        sql += marks.isEmpty() ? QStringLiteral(" AND 1 = 0") : QStringLiteral(" AND EmpID IN (") + marks.join(u',') + u')';
    sql += QStringLiteral(" ORDER BY EmpCode");
    v_.SalesMen.clear();
    for (const sd::Row& r : db_.rows(sql, p))
        v_.SalesMen.push_back({r.id(QStringLiteral("EmpID")), r.text(QStringLiteral("EmpCode"))});
    // Agents: an agent that posts no accounts carries its id negative.
    v_.Agents.clear();
    // Agent 5 with blnPOstAccounts 0 is listed as -5, so a reader of the id must allow for the
    // sign.
    for (const sd::Row& r : db_.rows(QStringLiteral("SELECT AgentID, AgentCode, blnPOstAccounts FROM tblAgent ORDER BY AgentCode")))
        v_.Agents.push_back({r.id(QStringLiteral("AgentID")) * (r.integer(QStringLiteral("blnPOstAccounts")) == 0 ? -1 : 1),
                             r.text(QStringLiteral("AgentCode"))});
    // Keeps the list from being empty, so that index 0 is valid below.
    if (v_.Agents.isEmpty())
        v_.Agents.push_back({0, QStringLiteral("<NONE>")});
    if (v_.AgentIdx < 0 || v_.AgentIdx >= v_.Agents.size())
        v_.AgentIdx = 0;
    // "<None>" takes position 0, so the first list from the database stands at 1.
    v_.PriceLists = {{0, QStringLiteral("<None>")}};
    for (const sd::Row& r : db_.rows(QStringLiteral("SELECT DISTINCT PLID, PriceList FROM tblPricelist WHERE PLID > 0 "
                                                    "AND ActiveStatus = 1 ORDER BY PriceList")))
        v_.PriceLists.push_back({r.id(QStringLiteral("PLID")), r.text(QStringLiteral("PriceList"))});
    // A refresh drops the user's choice and goes back to the voucher type's default, or to
    // "<None>" if that is out of range.
    v_.PriceListIdx = vch_.DEFPRICELISTID >= 0 && vch_.DEFPRICELISTID < v_.PriceLists.size() ? vch_.DEFPRICELISTID : 0;
    // Only an index past the end is corrected, to the first salesman or to -1 when there is none;
    // a -1 stays as it is.
    if (v_.SalesManIdx >= v_.SalesMen.size())
        v_.SalesManIdx = v_.SalesMen.isEmpty() ? -1 : 0;
}

QVector<ListEntry> OrderLines::PrintSchemes(sd::Db& db, const QString& MVchType)
{
    QVector<ListEntry> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT BlnDoS, SchemeName FROM tblPrintScheme WHERE VchType = ? "
                                                   "ORDER BY SchemeName"),
                                    {MVchType}))
        out.push_back({r.integer(QStringLiteral("BlnDoS")) == 1 ? 1 : 0, r.text(QStringLiteral("SchemeName"))});
    // Ensures a choice of at least two entries: no scheme gives the two general ones, one scheme
    // gives three entries.
    if (out.size() < 2) {
        out.push_back({0, QStringLiteral("WINDOWS PRINT")});
        out.push_back({1, QStringLiteral("DOS PRINT")});
    }
    return out;
}

}  // namespace orders
