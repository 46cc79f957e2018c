/*
 * Fills the lines of a sales bill from a picked item, a typed or chosen batch, a price list or a
 * saved bill. The methods share the bill b_: its grid b_.msg holds the cells, and b_.BatchChoices
 * holds the batches offered for a line. A fill writes the item id as row data and the rates before
 * it applies the price list, because that step reads them back, and CalcAmounts then recalculates
 * the bill. The batch key cell records the code a line was filled for and decides whether that
 * code is looked up again.
 */
#include "sales/engine/SalesLines.h"
#include "core/Figures.h"
#include "sales/engine/WeighingScale.h"

#include "books/Accounts.h"
#include "books/Stock.h"
#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/db/Db.h"
#include "platform/Messages.h"
#include "platform/Tray.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesSave.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace sales {

namespace {
// One stock row of vwStockQty as an entry of the batch choice list.
BatchChoice choiceOf(const sd::Row& s)
{
    BatchChoice c;
    c.SRate = s.num(QStringLiteral("Srate"));
    c.MRP = s.num(QStringLiteral("MRP"));
    c.CRate = s.num(QStringLiteral("CRate"));
    c.PRate = s.num(QStringLiteral("Prate"));
    c.QOH = s.num(QStringLiteral("QOH"));
    const QDate exp = s.date(QStringLiteral("ExpiryDate"));
    // An invalid or missing expiry date becomes an empty text, so the choice list shows a blank.
    c.Expiry = exp.isValid() ? exp.toString(QStringLiteral("dd/MMM/yyyy")) : QString();
    c.BatchUnique = s.text(QStringLiteral("BatchUnique"));
    c.ItemID = s.id(QStringLiteral("ItemID"));
    return c;
}
// The name of the price list that sells at MRP. It is compared with the whole list name, case
// included.
QString mrpAutoList()
{
    return QStringLiteral("MRP=AUTO");
}
// A missing row or a column the row does not have gives 0, so callers can read a master row
// without testing each column first.
double rowNum(const std::optional<sd::Row>& row, const char* col)
{
    return row && row->has(QString::fromLatin1(col)) ? row->num(QString::fromLatin1(col)) : 0;
}
// The text counterpart of rowNum: a missing row or column gives an empty text.
QString rowText(const std::optional<sd::Row>& row, const char* col)
{
    return row && row->has(QString::fromLatin1(col)) ? row->text(QString::fromLatin1(col)) : QString();
}
}  // namespace

// Writes the tax percentage that fits the bill's tax mode. Only TaxNone also sets the tax amount
// to 0. For an item with GST 18 and CST 2, TaxVAT and TaxOnMRP give 18, TaxCST gives 2, and
// TaxCSTCForm gives the company setting because the CST is above 0.
void SalesLines::setTax(int r, double gstPer, double cstPer)
{
    ItemGrid& g = b_.msg;
    switch (b_.TaxModeIdx) {
    case TaxNone:
        g.setText(r, colTaxPer, QStringLiteral("0"));
        g.setText(r, colTaxAmt, QStringLiteral("0"));
        break;
    case TaxVAT:
    case TaxOnMRP: g.setText(r, colTaxPer, fig::text(gstPer)); break;
    case TaxCST: g.setText(r, colTaxPer, fig::text(cstPer)); break;
    case TaxCSTCForm:
        // The company's C-form rate for items that carry CST; others keep their percentage.
        if (cstPer > 0)
            g.setText(r, colTaxPer,
                      fig::text(fig::value(mdlMain::AppSetting(db_, QStringLiteral("DBLCFORMCST"), false, QStringLiteral("0")))));
        break;
    default: break;
    }
}

// Call this after colBlnCessOnTax has been written, because that cell is read here and a value
// other than 1 gives a cess of 0. Mode 0 gives 0, mode 1 the item's percentage, mode 2 the
// company's, and another mode keeps what the cell holds.
void SalesLines::setCess(int r, bool applies, double itemCessPer)
{
    ItemGrid& g = b_.msg;
    QString cess = QStringLiteral("0");
    if (applies && g.num(r, colBlnCessOnTax) == 1) {
        if (AppState.gintCessMode == 1)
            cess = fig::text(itemCessPer);
        else if (AppState.gintCessMode == 2)
            cess = fig::text(companyCessPer());
        else if (AppState.gintCessMode != 0)
            cess = g.text(r, colCessPer);
    }
    g.setText(r, colCessPer, cess);
}

bool SalesLines::FillRowFromPicker(int r, const StepFailure& onFailure)
{
    if (!gcolSelectedItem)
        return false;
    // Copied out before the reset, since the pick is used up by this call: a second call without a
    // new pick returns false.
    const ItemChoice c = *gcolSelectedItem;
    gcolSelectedItem.reset();
    return FillRowFromChoice(r, c, onFailure);
}

// Runs the steps in a fixed order: group members, the item's own cells, FIFO rates, price list.
// Each later step builds on cells written earlier. The totals are recalculated even after a failed
// step. The result is true when the item was a group or its master row was read, so a failure in a
// later step does not turn it to false.
bool SalesLines::FillRowFromChoice(int r, const ItemChoice& c, const StepFailure& onFailure)
{
    ItemGrid& g = b_.msg;
    const qint64 itemId = c.ItemID;
    // Each step of the fill runs on its own: a failing step is told and the caller says whether
    // the next ones still run (the cells written so far stay). Without a caller it is thrown.
    bool stopped = false;
    auto step = [&](const auto& work) {
        if (stopped)
            return;
        try {
            work();
        } catch (const std::exception& e) {
            const QString what = QString::fromUtf8(e.what());
            if (!onFailure)
                throw;
            // A message that contains the word "argument" stops the remaining steps without asking
            // the caller, because the || then skips onFailure.
            if (what.contains(QStringLiteral("argument"), Qt::CaseInsensitive) || !onFailure(what))
                stopped = true;
        }
    };
    bool grouped = false;
    step([&] { grouped = FillGroupMembers(r, itemId); });
    // FillGroupMembers has already written the member lines and recalculated, so the group item
    // itself gets no line.
    if (grouped)
        return true;
    std::optional<sd::Row> master;
    step([&] { master = db_.first(QStringLiteral("SELECT * FROM tblItemMaster WHERE ItemID = ?"), {itemId}); });
    // Without a master row these cells stay as they were, while the FIFO and price list steps
    // below can still run.
    if (master)
        step([&] {
        b_.QOHText = QStringLiteral("Qty : ") + fig::text(c.QOH);
        g.setText(r, colItemName, c.ItemName);
        g.setText(r, g.colItemCode, c.ItemCode);
        g.setText(r, colROL, fig::text(rowNum(master, "ROL")));
        // The rates come from the picked choice and not from the master row, so the line shows the
        // prices the choice carried.
        g.setText(r, colRate, fig::amount(c.SRate));
        g.setText(r, colPRate, fig::amount(c.PRate));
        g.setText(r, colMRP, fig::amount(c.MRP));
        g.setText(r, colOriginalMRP, fig::amount(c.MRP));
        g.setText(r, colAgentCommPer, fig::text(rowNum(master, "AgentCommPer")));
        g.setText(r, colIsExpiryApplicable, fig::text(rowNum(master, "BlnExpiry")));
        // The item's standing discount is filled in only while the discount column is visible; a
        // hidden column would apply a discount the user cannot see.
        if (g.width(colItemDiscPer) > 0)
            g.setText(r, colItemDiscPer, fig::text(rowNum(master, "DiscPer")));
        g.setText(r, colMaxDiscPer, fig::text(rowNum(master, "MaxDiscPer")));
        // The item id must be set before the price list step, which looks the item up by this row
        // data.
        g.setRowData(r, itemId);
        setTax(r, c.GstPer, rowNum(master, "CstPer"));
        g.setText(r, colCoolie, fig::text(rowNum(master, "Coolie")));
        const QString scheme = rowText(master, "Schemedetails");
        // A stored "0" stands for no scheme and is shown as an empty cell.
        g.setText(r, colSchemeDetails, scheme == u"0" ? QString() : scheme);
        g.setText(r, colRateInclusive, rowNum(master, "RateInclusive") == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
        g.setText(r, colScheduleNo, rowText(master, "ScheduleNo"));
        if (master->has(QStringLiteral("LCrate"))) {
            // No landed cost (0) keeps a cost the line already has; an empty cell takes the
            // purchase rate, or the bill would cost the goods at 0.
            const bool empty = g.text(r, colCostRate).trimmed().isEmpty();
            // A null cost takes the purchase rate even over a cost already in the cell, unlike a
            // 0. With a purchase rate of 80, null gives 80, 0 on an empty cell gives 80, 0 on a
            // cell holding 75 leaves 75, and 78 gives 78.
            if (master->isNull(QStringLiteral("LCrate")) || (empty && rowNum(master, "LCrate") == 0))
                g.setText(r, colCostRate, fig::amount(c.PRate));
            else if (rowNum(master, "LCrate") > 0)
                g.setText(r, colCostRate, fig::amount(rowNum(master, "LCrate")));
        }
        g.setText(r, colUnit, rowText(master, "Unit"));
        g.setText(r, colDescription, rowText(master, "Description"));
        g.setText(r, colProductTypeID, fig::text(rowNum(master, "ProductTypeID")));
        const bool taxOnMrp = b_.TaxModeIdx == TaxVAT || b_.TaxModeIdx == TaxOnMRP;
        // Written just before setCess, which reads this cell. Outside the two modes tested above
        // it is 0, and the cess becomes 0 with it.
        g.setText(r, colBlnCessOnTax, taxOnMrp ? fig::text(rowNum(master, "BlnTaxONMRP")) : QStringLiteral("0"));
        setCess(r, true, rowNum(master, "ItemCessPer"));
        // A quantity already typed on the line is kept; only an empty cell becomes 1.
        if (g.text(r, colQty).trimmed().isEmpty())
            g.setText(r, colQty, fig::qty(1));
        });
    // Has to run before the price list step, because it overwrites the rate and MRP cells and
    // would wipe out a list price.
    if (vch_.BLNSHOWFIFORATES)
        step([&] { fillFifoRates(r, c); });
    step([&] { applyPriceListToLine(r, &c); });
    g.ensureEntryRow();
    SalesCalc(b_, vch_).CalcAmounts();
    return master.has_value();
}

// Replaces the MRP, cost and sale rate written from the choice. The rates are worked out for the
// whole stock on hand, c.QOH, and not for the quantity on the line.
void SalesLines::fillFifoRates(int r, const ItemChoice& c)
{
    const qint64 itemId = c.ItemID;
    // The line is priced from the oldest cost layers that cover the stock on hand, and the
    // layers are listed beside the bill, the newest lot at the bottom.
    ItemGrid& g = b_.msg;
    const double qoh = c.QOH;
    double sRate = 0, mrp = 0;
    // The call fills sRate and mrp besides returning the cost. A 0 left in either one starts the
    // fallback below.
    const double cost = mdlStock::CalcFIFORate(db_, itemId, 3, qoh, b_.VchDate, sRate, mrp);
    if (sRate == 0 || mrp == 0) {
        // Balances stored before this run can all be 0 (layers never consumed yet): the rates
        // then come from the oldest layer the run left in stock, never a rate of 0.
        if (const auto layer = db_.first(QStringLiteral("SELECT SRate, MRP FROM tblItemRates WHERE ItemID = ? AND "
                                                        "Vchdate <= ? AND QtyBalance > 0 ORDER BY Vchdate, VchType, "
                                                        "RefID, AutoID LIMIT 1"),
                                         {itemId, b_.VchDate})) {
            // Each rate is tested by itself, so one that the run did find is kept.
            if (sRate == 0)
                sRate = layer->num(QStringLiteral("SRate"));
            if (mrp == 0)
                mrp = layer->num(QStringLiteral("MRP"));
        }
    }
    g.setText(r, colMRP, fig::text(mrp));
    g.setText(r, colOriginalMRP, fig::text(mrp));
    g.setText(r, colCostRate, fig::text(cost));
    g.setText(r, colRate, fig::text(sRate));
    // This object serves only to get the list of layers: its RateList is read after the call, and
    // the cells of the bill line are not touched again.
    StockItemClass line;
    line.ItemID = itemId;
    line.Qty = qoh;
    line.MRP = c.MRP;
    line.SRate = c.SRate;
    line.PRate = c.PRate;
    mdlStock::GetItemCostRate(db_, line, false);
    // Starts with one blank entry, then each row is numbered by the current size and put in front.
    // Rows A and B end up as "2 B", "1 A" and the blank. Blank rows in RateList are skipped and
    // use up no number.
    b_.FifoRateRows = QStringList{QString()};
    for (const QString& l : std::as_const(line.RateList))
        if (!l.trimmed().isEmpty())
            b_.FifoRateRows.prepend(QString::number(b_.FifoRateRows.size()) + u'\t' + l);
    b_.FifoRatesShown = true;
}

// Empties one of two overlapping sets of cells. Both hold the name, quantity, rate, tax and batch
// key. listB adds the item code; the other set adds discounts, cess, dates, unit and purchase
// rate. Neither set touches the batch code cell or the item id kept as row data.
void SalesLines::clearLine(int r, bool listB)
{
    ItemGrid& g = b_.msg;
    QList<int> cols{colItemName, colMRP, colOriginalMRP, colQty, colFree, colRate, colTaxPer, colTaxAmt, colTaxableAmt,
                    colRateInclusive, colCessAmt, colScheduleNo, colCostRate, colBatchKey, colAgentCommPer};
    if (listB) {
        cols << g.colItemCode;
        for (int c : cols)
            g.setText(r, c, QString());
        g.setText(r, colCessPer, QStringLiteral("0"));
    } else {
        cols << colItemDiscPer << colItemDiscAmt << colCessPer << colExpiry << colMfgDate << colUnit << colPRate;
        for (int c : cols)
            g.setText(r, c, QString());
        g.setText(r, colIsExpiryApplicable, QStringLiteral("0"));
        g.setText(r, colMaxDiscPer, QStringLiteral("0"));
    }
}

// Runs fillBatch and turns an exception into a message box and a result of false. False also
// stands for an emptied cell, an unknown code or a refused scale label, so a caller cannot tell
// these apart by the result.
bool SalesLines::FillBatchDetails(int r, bool blnFromCbo)
{
    // A failing step ends the fill with its description; the cells written so far stay.
    try {
        return fillBatch(r, blnFromCbo);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Information, QStringLiteral("fillbatchdetails"));
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Information,
                   QStringLiteral("fillbatchdetails"));
    }
    return false;
}

// Works down a list of cases: an empty cell clears the line, a scale label is handled apart, a
// code already loaded is left alone, and the rest is looked up in vwStockQty. blnFromCbo means the
// batch was chosen in the box: the first two cases are skipped and the lookup is tied to the
// line's item id.
bool SalesLines::fillBatch(int r, bool blnFromCbo)
{
    ItemGrid& g = b_.msg;
    const QString cell = g.text(r, g.colBatchCode).trimmed();
    if (!blnFromCbo && cell.isEmpty()) {
        clearLine(r, false);
        // An emptied cell names no batch: looking up the empty code would fill the line with
        // whatever item is kept without batch codes.
        clearLine(r, true);
        g.setText(r, colBatchCodePart, QString());
        SalesCalc(b_, vch_).CalcAmounts();
        return false;
    }
    const QString key = cell;
    // Scale labels are looked for only in typed codes, and only when both settings are on. This
    // has to come before the stock lookup, which would search for the whole label as a batch code.
    if (!blnFromCbo && vch_.blnEnableWeighingmachine && vch_.BlnUseBatchCodeasBarCode) {
        const QString pattern = mdlMain::AppSetting(db_, QStringLiteral("barCodePattern2"), false, QString());
        if (IsScaleBillCode(cell, pattern)) {
            FillItemsFromSQLInjection(r, cell, pattern);
            // The call reports through ScaleLabelRefused: an empty text means the label was
            // accepted, and the line needs no stock lookup.
            if (ScaleLabelRefused.isEmpty())
                return true;
            // A label the pattern cannot read is said, not dropped without a word.
            sd::ShowWarning(ScaleLabelRefused);
            clearLine(r, true);
            SalesCalc(b_, vch_).CalcAmounts();
            return false;
        }
    }
    g.setText(r, colBatchCodePart, mdlStock::GetBatchCode(key));
    // A line whose key equals its cell is already filled, so its figures are left alone.
    // PickBatchChoice and LoadBill depend on this: without it, rates they had just written would
    // be replaced from stock.
    if (!g.text(r, colBatchKey).trimmed().isEmpty() && g.text(r, colBatchKey).trimmed() == cell)
        return true;
    // By default only batches with stock are read. A typed code that finds none is read again
    // below without this condition, so a batch at 0 can still be billed.
    const QString filter = vch_.BlnShowBatchWithNegativeQty ? QString() : QStringLiteral(" AND QOH > 0");
    QVector<sd::Row> rows;
    if (blnFromCbo) {
        // The batch box names a batch of the line's item by its code (or its full key): that
        // batch's rates, not those of whichever batch of the item comes first.
        rows = db_.rows(QStringLiteral("SELECT * FROM vwStockQty WHERE active = 1 AND ItemID = ? AND (BatchCode = ? OR "
                                       "BatchUnique = ?) ORDER BY MRP DESC"),
                        {g.rowData(r), key, key});
    } else {
        // An @ in the text marks a full key, which is compared with BatchUnique. Text without it
        // is compared with BatchCode, which several rows may share, and that is how one code can
        // lead to a choice of batches.
        const QString col = key.contains(u'@') ? QStringLiteral("BatchUnique") : QStringLiteral("BatchCode");
        const QString base = QStringLiteral("SELECT * FROM vwStockQty WHERE active = 1 AND %1 = ?").arg(col);
        rows = db_.rows(base + filter + QStringLiteral(" ORDER BY MRP DESC"), {key});
        if (rows.isEmpty())
            rows = db_.rows(base + QStringLiteral(" ORDER BY MRP DESC"), {key});
    }
    // Emptied before the result is checked, so that a failed lookup is not taken for a loaded
    // batch the next time.
    g.setText(r, colBatchKey, QString());
    b_.BatchChoices.clear();
    b_.BatchChoicesShow = false;
    if (rows.isEmpty()) {
        // A typed code that finds nothing clears the line; a choice from the box that finds
        // nothing costs the line only its key.
        if (!blnFromCbo)
            clearLine(r, true);
        SalesCalc(b_, vch_).CalcAmounts();
        return false;
    }
    CheckRepeatedItem(r, cell);
    // Brought up to date before the loop, which compares PriceListText to choose between the MRP
    // and the sale rate.
    if (b_.PriceLists.chosen()) {
        b_.PriceListID = b_.PriceLists.id();
        b_.PriceListText = b_.PriceLists.text();
    }
    // Highest MRP first: the line ends with the lowest-MRP batch, every batch with stock is offered.
    for (const sd::Row& s : rows) {
        // Each pass writes over the same line r. Rows with MRP 120, 100 and 90 leave the line
        // showing the batch at 90, while the choice list can hold all three.
        g.setText(r, colItemName, s.text(QStringLiteral("ItemName")));
        g.setText(r, g.colItemCode, s.text(QStringLiteral("ItemCode")));
        g.setText(r, colROL, fig::text(s.num(QStringLiteral("ROL"))));
        if (g.width(colItemDiscPer) > 0)
            g.setText(r, colItemDiscPer, fig::text(s.num(QStringLiteral("DiscPer"))));
        g.setText(r, colUnit, s.text(QStringLiteral("Unit")));
        // A purchase rate that includes tax counts without it, as the line's cost does.
        const double prate = s.num(QStringLiteral("RateInclusivePurchase")) == 1
                                 ? mdlMain::GetTaxExclusiveAmount(s.num(QStringLiteral("Prate")), s.num(QStringLiteral("PSTPER")), 0)
                                 : s.num(QStringLiteral("Prate"));
        g.setText(r, colPRate, fig::text(fig::roundAmount(prate)));
        g.setText(r, colAgentCommPer, fig::text(s.num(QStringLiteral("AgentCommPer"))));
        // Stores the code as it stands in the cell, not the row's BatchUnique, because later
        // checks compare this key with the cell text.
        g.setText(r, colBatchKey, cell);
        b_.QOHText = QStringLiteral("QtyOnHand=") + fig::text(s.num(QStringLiteral("QOH")));
        // On a new bill the quantity goes back to 1. In edit mode a quantity other than 0 is kept,
        // so filling the line again does not lose what was sold.
        if (!vch_.blnEditMode || g.num(r, colQty) == 0)
            g.setText(r, colQty, fig::qty(1));
        g.setText(r, colMRP, fig::amount(s.num(QStringLiteral("MRP"))));
        g.setText(r, colOriginalMRP, fig::amount(s.num(QStringLiteral("MRP"))));
        // Rate and MRP are written afresh from each row before the price list is applied. A list
        // percentage therefore does not pile up from one pass to the next.
        g.setText(r, colRate, fig::amount(b_.PriceListText == mrpAutoList() ? s.num(QStringLiteral("MRP"))
                                                                            : s.num(QStringLiteral("Srate"))));
        g.setRowData(r, s.id(QStringLiteral("ItemID")));
        setTax(r, s.num(QStringLiteral("GstPer")), s.num(QStringLiteral("CstPer")));
        g.setText(r, colRateInclusive, s.num(QStringLiteral("RateInclusive")) == 1 ? QStringLiteral("YES")
                                                                                   : QStringLiteral("NO"));
        if (!s.isNull(QStringLiteral("ScheduleNo")))
            g.setText(r, colScheduleNo, s.text(QStringLiteral("ScheduleNo")));
        g.setText(r, colCostRate, fig::amount(s.num(QStringLiteral("CRate"))));
        g.setText(r, colBlnCessOnTax, s.isNull(QStringLiteral("BlnTaxONMRP")) ? QStringLiteral("0") : QStringLiteral("1"));
        g.setText(r, colIsExpiryApplicable, fig::text(s.num(QStringLiteral("BlnExpiry"))));
        // Dates are filled only when the item has expiry turned on and the application uses it;
        // otherwise the two cells are left as they were.
        if (s.num(QStringLiteral("BlnExpiry")) == 1 && AppState.gblnExpiry) {
            const QDate exp = s.date(QStringLiteral("ExpiryDate"));
            const QDate mfg = s.date(QStringLiteral("MfgDate"));
            g.setText(r, colExpiry, exp.isValid() ? exp.toString(QStringLiteral("dd/MMM/yyyy")) : QString());
            g.setText(r, colMfgDate, mfg.isValid() ? mfg.toString(QStringLiteral("dd/MMM/yyyy")) : QString());
            // Compared with the bill's date and not with today. A batch expiring on the day of the
            // bill still passes. The user is told of an expired batch, but the line is filled all
            // the same.
            if (exp.isValid() && exp < b_.VchDate)
                Module2::ShowTrayInfo(QStringLiteral("Expired Item."),
                                      QStringLiteral(" The item ") + g.text(r, colItemName) + QStringLiteral("  Batch ") +
                                          cell + QStringLiteral(" is Expired on ") + g.text(r, colExpiry));
            else if (!exp.isValid())
                sd::MsgBox(QStringLiteral("Wrong Expiry date/ No expirydate Detected. please remove this to avoid "
                                          "disparities in stock "),
                           sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        }
        // Tests for other than 0, so a batch with negative stock is offered too when the lookup
        // returned it.
        if (vch_.BlnShowZeroStockMRP || s.num(QStringLiteral("QOH")) != 0) {
            b_.BatchChoices.push_back(choiceOf(s));
        }
        // Needs the cess flag written above from the same row.
        setCess(r, b_.TaxModeIdx == TaxVAT || b_.TaxModeIdx == TaxOnMRP, s.num(QStringLiteral("ItemCessPer")));
        // True comes back only when the service charge was taken, and the totals were recalculated
        // as part of that, so this way out does not call CalcAmounts again.
        if (applyPriceListToLine(r, nullptr)) {
            // A service-charge list took the bill's charge: the other batches are not visited.
            b_.BatchChoices.clear();
            g.ensureEntryRow();
            return true;
        }
    }
    // A single batch leaves nothing to choose, and a batch taken from the box has been chosen
    // already.
    b_.BatchChoicesShow = b_.BatchChoices.size() > 1 && !blnFromCbo;
    g.ensureEntryRow();
    SalesCalc(b_, vch_).CalcAmounts();
    return true;
}

namespace {
// Trimmed and put in capitals, so a stored text matches whatever its case or outer spaces. The
// text it is compared with must be in capitals too.
QString upper(const sd::Row& row, const char* col)
{
    return row.text(QString::fromLatin1(col)).trimmed().toUpper();
}
}  // namespace

// Applies the bill's price list to one line. A null picked means the call comes from the batch
// fill, otherwise from the item picker. The result is true only when the batch fill took the
// list's service charge; a call from the picker gets false. The item id, rate, MRP and purchase
// rate must already be on the line.
bool SalesLines::applyPriceListToLine(int r, const ItemChoice* picked)
{
    const bool fromPicker = picked != nullptr;
    ItemGrid& g = b_.msg;
    // With no list selected, the default one is selected first, so a new bill is priced by it from
    // its first line.
    if (b_.PriceLists.index < 1)
        b_.PriceLists.select(vch_.DEFPRICELISTID);
    if (b_.PriceLists.chosen()) {
        b_.PriceListID = b_.PriceLists.id();
        b_.PriceListText = b_.PriceLists.text();
    }
    if (!vch_.BLNPRICELLIST || b_.PriceListID < 1)
        return false;
    const QString name = b_.PriceListText;
    const bool servCharge = name.contains(QStringLiteral("-ServCharge"));
    auto takeServiceCharge = [&] {
        // Takes a charge only from a "-ServCharge" list and only while the bill has none. Once a
        // charge other than 0 is set, later lines go past this without recalculating.
        if (!servCharge || b_.ServChargePer != 0)
            return false;
        // The row with ItemID 0 belongs to the list as a whole, not to an item, and holds the
        // charge for the bill.
        const auto general =
            db_.first(QStringLiteral("SELECT * FROM tblPricelist WHERE PLID = ? AND ItemID = 0"), {b_.PriceListID});
        if (!general)
            return false;
        b_.ServChargePer = general->num(QStringLiteral("ServChargePer"));
        SalesCalc(b_, vch_).CalcAmounts();
        return true;
    };
    // From the picker the charge is settled first and its result ignored, so the item's own price
    // in the list is still applied below. A list without a service charge sets the bill's charge
    // back to 0.
    if (fromPicker) {
        if (!servCharge)
            b_.ServChargePer = 0;
        else
            takeServiceCharge();
    }
    // The batch fill has already put the MRP in the rate cell for this list, so only the picker
    // has to copy it here.
    if (name == mrpAutoList()) {
        if (fromPicker)
            g.setText(r, colRate, fig::rate(g.num(r, colMRP)));
        return false;
    }
    const auto pl = db_.first(QStringLiteral("SELECT * FROM tblPricelist WHERE PLID = ? AND ItemID = ?"),
                              {b_.PriceListID, g.rowData(r)});
    // An item the list does not name keeps its rate. Only on the batch path can the service charge
    // be taken instead.
    if (!pl)
        return !fromPicker && takeServiceCharge();
    // A fixed price replaces the rate outright, with no percentage involved.
    if (pl->integer(QStringLiteral("blnPercentage")) == 0) {
        g.setText(r, colRate, fig::rate(pl->num(QStringLiteral("PLSrate"))));
        return false;
    }
    if (picked && picked->SRateSLECT && picked->PLID != b_.PriceListID) {
        // The picker priced the item under another list: its chosen rate stands.
        g.setText(r, colRate, fig::rate(*picked->SRateSLECT));
        return false;
    }
    const double per = pl->num(QStringLiteral("SrPercent"));
    const double rate = g.num(r, colRate);
    // Here the rate stays and the percentage goes into the discount column without its sign, so
    // -10 is shown as a discount of 10. A hidden column is widened so that the discount can be
    // seen.
    if (pl->integer(QStringLiteral("BlnShowAsDiscount")) == 1) {
        g.setText(r, colRate, fig::rate(rate));
        g.setText(r, colItemDiscPer, fig::rate(std::abs(per)));
        if (g.width(colItemDiscPer) == 0)
            g.setWidth(colItemDiscPer, 1000);
    } else {
        // The percentage is added to the sale rate or, for another calculation type, to the
        // purchase rate. A sale rate of 200 with -10 gives 180; a purchase rate of 150 with 20
        // gives 180 as well.
        const double base = upper(*pl, "CalculationType") == u"BASEDONSRATE" ? rate : g.num(r, colPRate);
        g.setText(r, colRate, fig::rate(base + base * per / 100));
        // The list's MRP is what the line shows; the original MRP keeps naming the batch the
        // goods go out of.
        if (!fromPicker)
            g.setText(r, colMRP, fig::text(g.num(r, colMRP) + g.num(r, colMRP) * per / 100));
    }
    return false;
}

// Lists the batches of the line's item, so the item id must be set before the call. The count is
// returned even when the list is not shown: 0 means no batch passed the stock condition, 1 that
// there is nothing to choose. The cells of the line are not changed.
int SalesLines::OfferBatches(int r)
{
    const QString filter = vch_.BlnShowBatchWithNegativeQty ? QString() : QStringLiteral(" AND QOH > 0");
    b_.BatchChoices.clear();
    for (const sd::Row& s : db_.rows(QStringLiteral("SELECT * FROM vwStockQty WHERE active = 1 AND ItemID = ?") + filter +
                                         QStringLiteral(" ORDER BY MRP DESC"),
                                     {b_.msg.rowData(r)})) {
        b_.BatchChoices.push_back(choiceOf(s));
    }
    b_.BatchChoicesShow = b_.BatchChoices.size() > 1;
    return b_.BatchChoices.size();
}

// Takes entry idx of the offered list for line r. There are three cases: an item found by the
// search with no batch, a batch other than the one loaded, and another row under the batch code
// already on the line. An index outside the list returns false and changes nothing.
bool SalesLines::PickBatchChoice(int r, int idx)
{
    if (idx < 0 || idx >= b_.BatchChoices.size())
        return false;
    ItemGrid& g = b_.msg;
    // A copy and not a reference, because the list is cleared below while the choice is still
    // being used.
    const BatchChoice c = b_.BatchChoices[idx];
    if (c.FromSearch && c.BatchUnique.isEmpty()) {
        // An item the typed search found: another item refills the line, and the line takes its rates.
        if (c.ItemID > 0 && c.ItemID != g.rowData(r)) {
            // The query adds QOH and CRate under the names a stock row uses, with 0 for the stock
            // and the purchase rate for the cost.
            if (const auto m = db_.first(QStringLiteral("SELECT i.*, 0 AS QOH, i.Prate AS CRate FROM tblItemMaster i "
                                                        "WHERE ItemID = ?"),
                                         {c.ItemID}))
                fillFromMatch(r, *m);
        }
        // Written after the refill so that the rates shown in the choice list stand, and before
        // GetPriceListRate, which may work from the purchase rate and MRP cells.
        g.setText(r, colRate, fig::amount(c.SRate));
        g.setText(r, colMRP, fig::amount(c.MRP));
        g.setText(r, colOriginalMRP, fig::amount(c.MRP));
        g.setText(r, colCostRate, fig::text(c.CRate));
        g.setText(r, colPRate, fig::text(c.PRate));
        if (b_.PriceLists.index > 0)
            GetPriceListRate(r);
        b_.BatchChoices.clear();
        b_.BatchChoicesShow = false;
        SalesCalc(b_, vch_).CalcAmounts();
        return true;
    }
    const QString key = g.text(r, colBatchKey).trimmed();
    // The line has to be filled afresh when it has no key, when the cell no longer matches the
    // key, or when the search named another batch.
    if (key.isEmpty() || key != g.text(r, g.colBatchCode).trimmed() || (c.FromSearch && c.BatchUnique != key)) {
        // Offered for an item typed by its code: the chosen batch fills the line.
        g.setText(r, g.colBatchCode, c.BatchUnique);
        // The old offer is dropped first, because the fill builds its own list and may offer
        // batches again.
        b_.BatchChoices.clear();
        b_.BatchChoicesShow = false;
        return FillBatchDetails(r, false);
    }
    // The code is already loaded, so only the rates and expiry of the chosen row change. Item, tax
    // and quantity stay.
    g.setText(r, colRate, fig::amount(c.SRate));
    g.setText(r, colMRP, fig::amount(c.MRP));
    g.setText(r, colOriginalMRP, fig::amount(c.MRP));
    g.setText(r, colCostRate, fig::text(c.CRate));
    g.setText(r, colPRate, fig::text(c.PRate));
    g.setText(r, colExpiry, c.Expiry);
    if (b_.PriceLists.index > 0)
        GetPriceListRate(r);
    // The key still matches the cell, so for a code that is not a scale label the fill stops at
    // its already-loaded check and the rates written above are kept.
    if (FillBatchDetails(r, false)) {
        b_.BatchChoicesShow = false;
        b_.BatchChoices.clear();
    }
    SalesCalc(b_, vch_).CalcAmounts();
    return true;
}

// Reads the stored sale rate of the line's item, the rate before a price list is applied. With
// batch codes in use it comes from the stock row, and secondTry allows the item master as a second
// source. When nothing is found the result is -1 with secondTry and 0 without it.
double SalesLines::baseSaleRate(int r, bool withMrp, bool secondTry)
{
    ItemGrid& g = b_.msg;
    const qint64 item = g.rowData(r);
    std::optional<sd::Row> row;
    if (AppState.gblnBatchCode) {
        QString sql = QStringLiteral("SELECT Srate FROM tblStock WHERE BatchCode = ? AND ItemID = ?");
        sd::Params p{g.text(r, g.colBatchCode).trimmed(), item};
        // Where one batch code may carry several rates, the MRP on the line picks the row. Both
        // sides are rounded to two places, so 99.999 matches 100.
        if (AppState.gblnMultiBatchRates) {
            sql += QStringLiteral(" AND ROUND(MRP, 2) = ROUND(CAST(? AS DOUBLE PRECISION), 2)");
            p << g.num(r, colMRP);
        }
        row = db_.first(sql, p);
        if (!row && secondTry)
            row = db_.first(QStringLiteral("SELECT Srate FROM tblItemMaster WHERE ItemID = ?"), {item});
    } else {
        row = db_.first(QStringLiteral("SELECT Srate FROM tblItemMaster WHERE ItemID = ?"), {item});
    }
    Q_UNUSED(withMrp);
    // The -1 lets the caller tell an item that was not found from one whose rate really is 0.
    if (!row)
        return secondTry ? -1 : 0;
    return row->num(QStringLiteral("Srate"));
}

// Applies the selected price list again to lines already on the bill: to line Row when it is above
// 0, otherwise to the whole bill. Unlike applyPriceListToLine it starts from the stored sale rate,
// so the call can be repeated.
void SalesLines::GetPriceListRate(int Row)
{
    if (!b_.PriceLists.chosen())
        return;
    b_.PriceListID = b_.PriceLists.id();
    b_.PriceListText = b_.PriceLists.text();
    const qint64 plid = b_.PriceListID;
    ItemGrid& g = b_.msg;
    if (!b_.PriceListText.contains(QStringLiteral("-ServCharge")) || b_.ServChargePer != 0) {
        b_.ServChargePer = 0;
        SalesCalc(b_, vch_).CalcAmounts();
    } else if (const auto general =
                   db_.first(QStringLiteral("SELECT * FROM tblPricelist WHERE PLID = ? AND ItemID = 0"), {plid})) {
        // The charge concerns the bill as a whole, so the call ends here without touching the line
        // rates. When the list has no general row, control goes on to the lines below.
        b_.ServChargePer = general->num(QStringLiteral("ServChargePer"));
        SalesCalc(b_, vch_).CalcAmounts();
        return;
    }
    // Without this setting, changing the list leaves the rates already on the bill as they are.
    if (!vch_.BLNPRICELISTAUTOCHANGE)
        return;
    // Lines are counted from 1. The loop also tests the row count, so a Row past the end does
    // nothing.
    const int first = Row > 0 ? Row : 1, last = Row > 0 ? Row : g.rows() - 1;
    for (int r = first; r <= last && r < g.rows(); ++r) {
        if (b_.PriceListText == mrpAutoList()) {
            if (g.rowData(r) > 0)
                g.setText(r, colRate, g.text(r, colMRP));
            continue;
        }
        // Rows without an item, such as the blank entry row, have no price to look up.
        if (g.rowData(r) <= 0)
            continue;
        const auto pl = db_.first(QStringLiteral("SELECT * FROM tblPricelist WHERE PLID = ? AND ItemID = ?"),
                                  {plid, g.rowData(r)});
        // An item the new list does not name goes back to its stored rate, so the price from an
        // earlier list does not stay on the line. A result of -1 leaves the cell alone.
        if (!pl) {
            const double base = baseSaleRate(r, true, true);
            if (base >= 0)
                g.setText(r, colRate, fig::text(base));
        } else if (pl->integer(QStringLiteral("blnPercentage")) == 0) {
            g.setText(r, colRate, fig::rate(pl->num(QStringLiteral("PLSrate"))));
        } else {
            // Worked out from the stored rate and not from the cell, so percentages do not pile
            // up: 200 with -10 gives 180, and a second call gives 180 again instead of 162.
            const double base = baseSaleRate(r, true, false);
            const double per = pl->num(QStringLiteral("SrPercent"));
            if (pl->integer(QStringLiteral("BlnShowAsDiscount")) == 1) {
                g.setText(r, colRate, fig::rate(base));
                g.setText(r, colItemDiscPer, fig::rate(std::abs(per)));
                if (g.width(colItemDiscPer) == 0)
                    g.setWidth(colItemDiscPer, 1000);
            } else if (upper(*pl, "CalculationType") == u"BASEDONSRATE") {
                g.setText(r, colRate, fig::rate(base + base * per / 100));
            } else {
                // For other calculation types the percentage is added to the purchase rate on the
                // line: 150 with 20 gives 180.
                g.setText(r, colRate, fig::rate(g.num(r, colPRate) + g.num(r, colPRate) * per / 100));
            }
        }
    }
    SalesCalc(b_, vch_).CalcAmounts();
}

// Reworks tax and cess on the lines after the bill's tax mode has changed. The percentages are
// read again from the item master, because the cells hold only the figure for the former mode and
// the others cannot be worked out from it.
void SalesLines::ChangeTaxPercentages()
{
    ItemGrid& g = b_.msg;
    for (int r = 1; r < g.rows(); ++r) {
        if (b_.TaxModeIdx == TaxNone) {
            g.setText(r, colTaxPer, QStringLiteral("0"));
            continue;
        }
        const auto it = db_.first(QStringLiteral("SELECT GstPer, CstPer, ItemCessPer, BlnTaxONMRP FROM tblItemMaster "
                                                 "WHERE ItemID = ?"),
                                  {g.rowData(r)});
        // A row without an item, or with an item no longer in the master, keeps its percentages.
        if (!it)
            continue;
        if (b_.TaxModeIdx == TaxVAT || b_.TaxModeIdx == TaxOnMRP) {
            g.setText(r, colTaxPer, fig::text(it->num(QStringLiteral("GstPer"))));
            g.setText(r, colBlnCessOnTax, fig::text(it->num(QStringLiteral("BlnTaxONMRP"))));
            QString cess = QStringLiteral("0");
            // Reads the flag written two lines up, so that order matters. A cess mode other than 1
            // or 2 gives 0 here, whereas setCess can keep the percentage in the cell.
            if (g.num(r, colBlnCessOnTax) == 1) {
                if (AppState.gintCessMode == 1)
                    cess = fig::text(it->num(QStringLiteral("ItemCessPer")));
                else if (AppState.gintCessMode == 2)
                    cess = fig::text(companyCessPer());
            }
            g.setText(r, colCessPer, cess);
        } else {
            // CST, or under a C form the company's C-form rate, as the item search gives it.
            setTax(r, it->num(QStringLiteral("GstPer")), it->num(QStringLiteral("CstPer")));
            // Cess is charged only in the TaxVAT and TaxOnMRP modes, so flag and percentage are
            // both set to 0 here, as in the item fill.
            g.setText(r, colBlnCessOnTax, QStringLiteral("0"));
            g.setText(r, colCessPer, QStringLiteral("0"));
        }
    }
    SalesCalc(b_, vch_).CalcAmounts();
}

// Limits a discount percentage to the item's maximum and then to 100. With a maximum of 15, a
// typed 20 becomes 15 and a typed 10 stays 10. A maximum of 0 means the item sets no limit, so 120
// becomes 100. Within the limits the text comes back as typed.
QString SalesLines::CappedDiscountPer(int r, const QString& typed) const
{
    const double maxDisc = b_.msg.num(r, colMaxDiscPer);
    const QString capped = maxDisc > 0 && maxDisc <= fig::value(typed) ? fig::text(maxDisc) : typed;
    return fig::value(capped) > 100 ? QStringLiteral("100") : capped;
}

// Takes a number typed into a cell: it is checked, capped, written, and then the cells that depend
// on it are worked out. False means the text was refused and the cell was not changed.
bool SalesLines::NumberTyped(int r, int col, const QString& typed)
{
    ItemGrid& g = b_.msg;
    static const QRegularExpression number(QStringLiteral("^[-+]?\\d*\\.?\\d*$"));
    const QString t = typed.trimmed();
    // The pattern lets digits be absent, so that "5." and ".5" pass. A sign or point alone would
    // pass as well and is therefore refused by name. Text such as 1,000 or 1e3 does not match.
    if (!t.isEmpty() && (!number.match(t).hasMatch() || t == u"-" || t == u"." || t == u"+")) {
        sd::MsgBox(QStringLiteral("Please enter a number."), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    double v = fig::value(t);
    // Only the quantity may be negative, and only when the setting allows it.
    if (v < 0 && !(col == colQty && vch_.BlnNegativeQtyRequired)) {
        sd::MsgBox(QStringLiteral("Negative values are not allowed here."), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return false;
    }
    const QString text = (col == colRateDiscPer || col == colItemDiscPer) ? CappedDiscountPer(r, t) : t;
    v = fig::value(text);
    // Written before quantity and rate are read back, because the typed cell may be one of those
    // two.
    g.setText(r, col, text);
    const double qty = g.num(r, colQty), rate = g.num(r, colRate);
    // A discount typed as an amount gives its percentage and takes the same caps (the item's
    // maximum discount, 100 %): the amount comes down with it.
    auto capAmount = [&](int perCol, double base) {
        // With a rate or quantity of 0 there is no amount to take a percentage of, and the
        // division below would fail.
        if (base == 0 || qty == 0)
            return;
        // At a rate of 200 and a quantity of 5, a typed 150 is 150 / 1000 * 100 = 15 %. If the
        // item allows 10, the percentage becomes 10 and the amount comes down to 100.
        const double per = g.num(r, col) / (base * qty) * 100;
        const double capped = fig::value(CappedDiscountPer(r, fig::text(per)));
        g.setText(r, perCol, fig::amount(capped));
        if (capped < per)
            g.setText(r, col, fig::amount(base * qty * capped / 100));
    };
    if (col == colRateDiscount)
        capAmount(colRateDiscPer, rate);
    // The item discount is taken from the rate without tax, so a rate that includes tax is reduced
    // first. Cess is taken out with it only when the bill's rates include cess.
    if (col == colItemDiscAmt) {
        double base = rate;
        if (g.text(r, colRateInclusive).toUpper() == u"YES")
            base = mdlMain::GetTaxExclusiveAmount(rate, g.num(r, colTaxPer), b_.BlnCessIncl ? g.num(r, colCessPer) : 0);
        capAmount(colItemDiscPer, base);
    }
    // This is only a notice: the rate stays even when it is below the purchase rate. An equal rate
    // gives no notice.
    if (col == colRate && g.num(r, colPRate) > v)
        Module2::ShowBalloon(QStringLiteral("Please check rates of this Item . This item is selling on loss. ignore "
                                            "if u are already aware of it. ") +
                             g.text(r, colPRate));
    g.ensureEntryRow();
    SalesCalc(b_, vch_).CalcAmounts();
    return true;
}

// Replaces a group item by its members, one line each, starting at line r. It returns false when
// the setting is off or the list has no £ mark, and the caller then fills the item as an ordinary
// one.
bool SalesLines::FillGroupMembers(int r, qint64 itemId)
{
    if (!vch_.blnFillRawMaterials)
        return false;
    const QString list =
        db_.scalar(QStringLiteral("SELECT ProductGroupIDs FROM tblItemMaster WHERE ItemID = ?"), {itemId}).toString();
    // Members as "ItemID" + "\u00e5" + "qty", each followed by "\u00a3".
    const QStringList pieces = list.split(QChar(0x00A3));
    // Each member ends with the mark, so a real list splits into at least two pieces and the last
    // one is empty. "12å2£15å1£" gives three pieces and two members: item 12 with quantity 2 on
    // line r, item 15 with quantity 1 on the next.
    if (pieces.size() <= 1)
        return false;
    ItemGrid& g = b_.msg;
    int row = r;
    for (int k = 0; k + 1 < pieces.size(); ++k) {
        const QStringList part = pieces[k].split(QChar(0x00E5));
        const qint64 member = part.value(0).trimmed().toLongLong();
        // A piece without a valid item id is passed over before a row is added, so it leaves no
        // gap between the lines.
        if (member <= 0)
            continue;
        g.addRow();
        GetItemDetails(member, row, QString(), QString());
        // Written after the item's details so that the quantity from the group list is the one
        // that stands.
        g.setText(row, colQty, part.value(1).trimmed());
        ++row;
    }
    g.ensureEntryRow();
    SalesCalc(b_, vch_).CalcAmounts();
    return true;
}

QString SalesLines::partyAddress(qint64 lid)
{
    return db_.scalar(QStringLiteral("SELECT Address FROM tblLedger WHERE LID = ?"), {lid}).toString();
}

// Sets the customer with address and outstanding balance. The balance is taken as of the bill's
// date, or the application's date when the bill has none.
void SalesLines::SetParty(qint64 LedgerID, const QString& Name)
{
    b_.PartyID = LedgerID;
    b_.Party = Name;
    b_.PartyAddress = partyAddress(LedgerID);
    // Only a saved bill being edited passes its id and voucher type to the balance call; a new
    // bill passes empty texts.
    const bool edit = vch_.blnEditMode && b_.InvID > 0;
    b_.OutStanding = fig::amount(mdlAccounts::GetLedgerBalance(db_, LedgerID, b_.VchDate.isValid() ? b_.VchDate : AppState.gdtAppDate,
                                                        edit ? QString::number(b_.InvID) : QString(),
                                                        edit ? vch_.VchType : QString()));
}

// OwnCessPer, when it is set, goes before the application-wide rate. What counts is whether it is
// set and not its value, so a rate of 0 also goes first.
double SalesLines::companyCessPer() const
{
    return OwnCessPer ? *OwnCessPer : AppState.gdblCessPer;
}

bool SalesLines::LoadBill(qint64 InvID, qint64* SelItemID)
{
    // The bill of this window's voucher type only: another type's bill with the id is not this one.
    // The party's address comes with the bill rather than in a read of its own, and inside a unit
    // of work the bill's row goes to the server in one message with its lines' read.
    const QString head = QStringLiteral("SELECT s.*, p.Address AS LoadedPartyAddress FROM tblSales s "
                                        "LEFT JOIN tblLedger p ON p.LID = s.LedgerId WHERE ");
    // An empty voucher type looks the bill up by its id alone.
    const auto heads = vch_.VchType.isEmpty()
                           ? db_.writeReturning(head + QStringLiteral("s.InvId = ?"), {InvID})
                           : db_.writeReturning(head + QStringLiteral("s.VchType = ? AND s.InvId = ?"), {vch_.VchType, InvID});
    // The M prefix keeps the item master's columns apart from the bill line's own columns of the
    // same name. The left join keeps a line whose item is no longer in the master.
    const auto lines = db_.rows(QStringLiteral("SELECT l.*, i.ItemCode AS MItemCode, i.ItemName AS MItemName, "
                                               "i.Unit AS MUnit, i.ProductTypeID AS MProductTypeID, i.Description AS MDescription, "
                                               "i.MaxDiscPer AS MMaxDiscPer FROM tblSalesItem l "
                                               "LEFT JOIN tblItemMaster i ON i.ItemID = l.ItemId WHERE l.InvID = ? "
                                               "ORDER BY l.slno"),
                                {InvID});
    // The header is opened only after the lines have been asked for, so that both can travel in
    // one message. s points into heads, which must stay alive while s is used, down to the end of
    // the method.
    const sd::Row* s = heads->isEmpty() ? nullptr : &heads->first();
    if (!s) {
        sd::MsgBox(QStringLiteral("The voucher you are trying to edit Could not be located"), sd::MsgButtons::Ok,
                   sd::MsgIcon::Critical);
        return false;
    }
    // Cleared only now that the bill has been found, and before the first field is set. Fields not
    // set below keep the value that clear gives them.
    b_.clear();
    // The Loaded fields keep the number, serial and date as saved, next to VchNo and VchDate,
    // which can still be edited.
    b_.VchNo = b_.LoadedVchNo = s->text(QStringLiteral("InvNo"));
    b_.InvID = s->id(QStringLiteral("InvId"));
    b_.LoadedAutoNum = s->id(QStringLiteral("AutoNum"));
    b_.VchDate = s->date(QStringLiteral("InvDate"));
    b_.LoadedDate = b_.VchDate;
    const QDateTime bt = s->dateTime(QStringLiteral("BillTime"));
    // The C locale gives AM or PM whatever the language of the system. A bill without a time shows
    // the current one.
    b_.BillTime = QLocale::c().toString(bt.isValid() ? bt.time() : QTime::currentTime(), QStringLiteral("hh:mm AP"));
    const QString mop = s->text(QStringLiteral("MOP")).toUpper();
    // Matched by text without regard to case. An unknown text leaves the payment mode as clear set
    // it.
    for (int i = 0; i < 4; ++i)
        if (mop == mopText(i).toUpper())
            b_.MOP = i;
    b_.CardBankID = s->id(QStringLiteral("CardLedgerID"));
    b_.CashPaid = s->num(QStringLiteral("CashPaid"));
    b_.CardPaid = s->num(QStringLiteral("CardPaid"));
    b_.ServChargePer = s->num(QStringLiteral("ServChargeper"));
    b_.ServiceCharge = s->num(QStringLiteral("ServChargeAmt"));
    b_.CouponLID = s->id(QStringLiteral("CouponLID"));
    // Up to four pairs, divided by slashes: "100|2/50|4" gives denomination 100 with number 2 and
    // denomination 50 with number 4. Text without a slash is not read, and a piece without a bar
    // leaves its slot empty.
    const QStringList den = s->text(QStringLiteral("CouponDenominations")).split(u'/');
    for (int k = 0; k < 4 && den.size() >= 2 && k < den.size(); ++k) {
        const QStringList parts = den[k].split(u'|');
        if (parts.size() >= 2) {
            b_.Denomination[k] = parts[0];
            b_.CouponNos[k] = parts[1];
        }
    }
    b_.CouponAmt = s->num(QStringLiteral("CouponAmt"));
    const QStringList card = s->text(QStringLiteral("CreditCardDetails")).split(u'|');
    // The card details are taken only when all five fields are present, so a shorter text does not
    // fill them in part.
    if (card.size() >= 5)
        for (int k = 0; k < 5; ++k)
            b_.CardDet[k] = card[k];
    b_.PrevPoints = s->num(QStringLiteral("PrevPoints"));
    b_.Cancelled = s->integer(QStringLiteral("Cancelled")) == 1;
    if (b_.Cancelled)
        Module2::ShowBalloon(QStringLiteral("This is a cancelled Sales."));
    b_.PriceListID = s->id(QStringLiteral("PLID"));
    const int tm = taxModeOfText(s->text(QStringLiteral("TaxType")));
    // A tax text that is not recognised gives a negative number and leaves the mode as it was
    // after clear.
    if (tm >= 0)
        b_.TaxModeIdx = tm;
    b_.CustomerCardID = s->id(QStringLiteral("CustomerCardID"));
    b_.PartyID = s->id(QStringLiteral("LedgerId"));
    b_.Party = s->text(QStringLiteral("Party"));
    b_.PartyAddress = s->text(QStringLiteral("LoadedPartyAddress"));
    b_.TaxAmount = s->num(QStringLiteral("TaxAmt"));
    b_.AstAmt = s->num(QStringLiteral("Astamt"));
    b_.OtherExp = s->num(QStringLiteral("OtherExpense"));
    b_.UsRate = s->num(QStringLiteral("UsConversion"));
    b_.Narration = s->text(QStringLiteral("UserNarration"));
    b_.PointSettlement = s->num(QStringLiteral("SettledPoints"));
    b_.Order = s->text(QStringLiteral("OrderInfo"));
    b_.Despatch = s->text(QStringLiteral("DespatchInfo"));
    b_.ServiceTax = s->num(QStringLiteral("ServiceTax"));
    b_.Cess = s->num(QStringLiteral("Cess"));
    b_.ServiceDetails = s->num(QStringLiteral("ServiceAmt"));
    b_.RoundOff = s->num(QStringLiteral("RoundOFF"));
    b_.DeliveryNote = s->text(QStringLiteral("deliveryNoteNo"));
    b_.Terms = s->text(QStringLiteral("terms"));
    b_.ReceiptAmt = s->text(QStringLiteral("ReceiptAmt"));
    b_.OutStanding = s->text(QStringLiteral("OutStandingAmt"));
    b_.ReceiptID = s->id(QStringLiteral("ReceiptID"));
    b_.ServiceRefID = s->id(QStringLiteral("ServiceRefID"));
    // The attached service receipt's lines and percentages, printed with the bill.
    b_.ServiceLines.clear();
    b_.ServiceTaxPer = b_.ServiceCessPer = 0;
    if (b_.ServiceRefID > 0)
        for (const sd::Row& l : db_.rows(QStringLiteral("SELECT Particulars, ServiceNarration, Amount, ItemID, STPer, AstPer "
                                                        "FROM tblService WHERE VchId = ? ORDER BY SLNo"),
                                         {b_.ServiceRefID})) {
            b_.ServiceLines.push_back({l.text(QStringLiteral("Particulars")), l.text(QStringLiteral("ServiceNarration")),
                                       l.num(QStringLiteral("Amount")), l.id(QStringLiteral("ItemID"))});
            // Overwritten by each line, so the percentages of the receipt's last line are the ones
            // that stay.
            b_.ServiceTaxPer = l.num(QStringLiteral("STPer"));
            b_.ServiceCessPer = l.num(QStringLiteral("AstPer"));
        }
    b_.SpecialDiscPer = s->num(QStringLiteral("SpecialDiscPer"));
    b_.SpecialDisc = s->num(QStringLiteral("SpecialDisc"));
    b_.AddnlDiscPer = s->num(QStringLiteral("AddnlDiscPer"));
    b_.AddnlDisc = s->num(QStringLiteral("AddnlDisc"));
    b_.CashDiscPer = s->num(QStringLiteral("CashDiscPer"));
    b_.CashDisc = s->num(QStringLiteral("CashDiscount"));
    b_.QuickCashReceipt = s->num(QStringLiteral("QuickcashReceipt"));
    b_.DiscPer = s->num(QStringLiteral("DiscPer"));
    b_.DiscPerTag = s->num(QStringLiteral("CustDiscPer"));
    const int dp = s->integer(QStringLiteral("DPerType_ManualCalc_Customer"));
    // 0 and 2 open the percentage field and close the amount, 1 does the reverse. Another value
    // leaves both as clear set them.
    if (dp == 0 || dp == 2) {
        b_.DiscPerEnabled = true;
        b_.DiscAmtEnabled = false;
    } else if (dp == 1) {
        b_.DiscPerEnabled = false;
        b_.DiscAmtEnabled = true;
    }
    b_.DiscountAmt = s->num(QStringLiteral("Discount"));
    b_.AgentID = s->id(QStringLiteral("AgentID"));
    b_.SalesManID = s->id(QStringLiteral("SalesManID"));
    b_.SalesMan = s->text(QStringLiteral("SalesMan"));
    b_.Coolie = s->num(QStringLiteral("coolieAmt"));
    b_.NoteIDs = s->text(QStringLiteral("NoteIDs"));
    b_.OrderID = s->id(QStringLiteral("OrderID"));
    b_.EnqIds = s->text(QStringLiteral("EnqIds"));

    // Lines
    ItemGrid& g = b_.msg;
    g.clearLines();
    int n = 0;
    for (const sd::Row& l : lines) {
        // The line goes into the last row, and addRow at the end of the pass gives the next one.
        // After the loop a blank row is left for new entries.
        const int r = g.rows() - 1;
        ++n;
        // Numbered afresh from 1, so gaps in the saved slno do not show.
        g.setText(r, colSlNo, QString::number(n));
        if (AppState.gblnBatchCode) {
            g.setText(r, g.colBatchCode, l.text(QStringLiteral("Batch")));
            // Set equal to the batch cell, so fillBatch takes the line as already loaded and does
            // not replace the saved prices with today's stock rates.
            g.setText(r, colBatchKey, l.text(QStringLiteral("Batch")));
            g.setText(r, colBatchCodePart,
                      mdlStock::GetBatchCode(vch_.blnEnableWeighingmachine ? l.text(QStringLiteral("BatchCode"))
                                                                           : l.text(QStringLiteral("Batch"))));
        }
        g.setText(r, colItemName, l.text(QStringLiteral("MItemName")));
        const QString code = l.text(QStringLiteral("MItemCode"));
        // An item without a code, or one missing from the master, shows "0".
        g.setText(r, g.colItemCode, code.isEmpty() ? QStringLiteral("0") : code);
        const QString hs = l.text(QStringLiteral("HSerialNos"));
        if (!hs.isEmpty()) {
            // A copy is changed, because replace works in place and hs is needed again below.
            // "A1æA2" is shown as "A1 : A2".
            QString shown = hs;
            g.setText(r, g.colSerialNo, l.text(QStringLiteral("SerialNos")).isEmpty()
                                            ? QStringLiteral("0")
                                            : shown.replace(QChar(0x00E6), QStringLiteral(" : ")));
        }
        g.setText(r, colMRP, fig::amount(l.num(QStringLiteral("mrp"))));
        // Lines saved without an original MRP take their MRP, so the cell that names the batch
        // still has a value.
        g.setText(r, colOriginalMRP, fig::amount(l.isNull(QStringLiteral("OriginalMRP")) ? l.num(QStringLiteral("mrp"))
                                                                                   : l.num(QStringLiteral("OriginalMRP"))));
        g.setText(r, colQty, fig::qty(l.num(QStringLiteral("Qty"))));
        if (!l.isNull(QStringLiteral("Free")))
            g.setText(r, colFree, fig::qty(l.num(QStringLiteral("Free"))));
        // Rates, discounts and tax come from the saved line and not from the item master, so
        // opening a bill does not reprice it.
        g.setText(r, colRate, fig::amount(l.num(QStringLiteral("rate"))));
        g.setText(r, colRateDiscPer, l.text(QStringLiteral("iRateDiscPer")));
        g.setText(r, colRateDiscount, l.text(QStringLiteral("iRateDiscount")));
        g.setText(r, colItemDiscPer, fig::amount(l.num(QStringLiteral("ItemDiscountPer"))));
        g.setText(r, colItemDiscAmt, fig::amount(l.num(QStringLiteral("ItemDiscount"))));
        g.setText(r, colBillDiscount, fig::text(l.num(QStringLiteral("Discount"))));
        g.setText(r, colTaxPer, fig::amount(l.num(QStringLiteral("TaxPer"))));
        g.setText(r, colTaxableAmt, fig::amount(l.num(QStringLiteral("Amount"))));
        g.setText(r, colTaxAmt, fig::amount(l.num(QStringLiteral("TaxAmount"))));
        g.setText(r, colCessAmt, fig::text(l.num(QStringLiteral("ICessOnTax"))));
        g.setText(r, colCessPer, fig::text(l.num(QStringLiteral("iCessPer"))));
        g.setText(r, colNetAmt, fig::amount(l.num(QStringLiteral("iNetAmt"))));
        g.setText(r, colRateInclusive, l.integer(QStringLiteral("RateInclusive")) ? QStringLiteral("YES") : QStringLiteral("NO"));
        g.setText(r, colScheduleNo, l.text(QStringLiteral("ScheduleNo")));
        g.setText(r, colCostRate, fig::amount(l.num(QStringLiteral("Prate"))));
        QString hsn = hs.isEmpty() ? QStringLiteral("0") : hs;
        // The hidden cell holds the serials divided by æ, so colons in the stored text are changed
        // to it, and "0" stands for none.
        g.setText(r, colHSerialNos, hsn.replace(u':', QChar(0x00E6)));
        g.setText(r, colUnit, l.text(QStringLiteral("MUnit")));
        g.setText(r, colDescription, l.text(QStringLiteral("MDescription")));
        g.setText(r, colSaleRate, l.text(QStringLiteral("SRateTaxExclusive")));
        g.setText(r, colProductTypeID, fig::text(l.num(QStringLiteral("MProductTypeID"))));
        g.setText(r, colBlnCessOnTax, fig::text(l.num(QStringLiteral("BLNTaxOnMRP"))));
        g.setText(r, colAgentCommPer, fig::text(l.num(QStringLiteral("iAgentCommPer"))));
        g.setText(r, colAgentCommAmt, fig::text(l.num(QStringLiteral("iAgentCommAmt"))));
        g.setText(r, colPRate, fig::text(l.num(QStringLiteral("IPRate"))));
        g.setText(r, colCoolie, fig::amount(l.num(QStringLiteral("Icoolie"))));
        g.setText(r, colCostValue, fig::text(l.num(QStringLiteral("iCostValuePR"))));
        g.setText(r, colSaleValue, fig::text(l.num(QStringLiteral("iSaleValuePR"))));
        g.setText(r, colIsExpiryApplicable, fig::text(l.num(QStringLiteral("BlnExpiry"))));
        // The maximum discount comes from the item master as it is now, so a discount typed later
        // is held to the current limit.
        g.setText(r, colMaxDiscPer, fig::text(l.num(QStringLiteral("MMaxDiscPer"))));
        if (l.num(QStringLiteral("BlnExpiry")) != 0) {
            g.setText(r, colExpiry, l.text(QStringLiteral("ExpiryDate")));
            g.setText(r, colMfgDate, l.text(QStringLiteral("MfgDate")));
        }
        g.setRowData(r, l.id(QStringLiteral("ItemId")));
        // Once a line is found the value is negative and the first test fails, so the first line
        // with the item wins.
        if (SelItemID && *SelItemID > 0 && *SelItemID == l.id(QStringLiteral("ItemId")))
            *SelItemID = -r;
        g.addRow();
    }
    // The bill's extra accounts, so an update posts them again.
    if (vch_.blnExtraAccounts)
        b_.Accounts = mdlAccounts::LoadExtraAccounts(db_, vch_.VchType, b_.InvID);
    SalesCalc(b_, vch_).CalcAmounts();
    // Set a second time because the recalculation just above may change it; the discount saved
    // with the bill is the one that has to stand.
    b_.DiscountAmt = s->num(QStringLiteral("Discount"));
    b_.VchNoEnabled = true;
    return true;
}

}  // namespace sales
