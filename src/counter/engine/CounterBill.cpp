/*
 * Holds the counter's bill and carries it from an empty entry through its lines to saving,
 * cancelling or deleting. Open sets up the voucher type and must come first; newEntry or
 * LoadWindow then fills the shared bill, vch and desk. Items arrive through addItem,
 * FillItemByCode, FillBatchDetails or BatchTyped, which leave the pricing of a line to SalesLines
 * and then recalculate the whole bill. Refusals are told through Message, while CurrentLine names
 * the last line a scale's bill filled, or 0. Saving and deleting are handed to the sales engine
 * with the counter's own log texts.
 */
#include "counter/engine/CounterBill.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/users/Permission.h"
#include "platform/Registry.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesDelete.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/SalesParty.h"
#include "sales/engine/SalesLists.h"
#include "sales/engine/WeighingScale.h"
#include "voucher/BillRoutines.h"
#include "voucher/LineFigures.h"
#include "voucher/RunningNumber.h"

namespace counter {

using namespace sales;

// Gives for each counter column its caption, the sales grid column it shows and its width. The
// item code, batch code and serial number positions are read from the grid because they are
// members of it and not constants.
QVector<CounterColumn> counterColumns(const voucher::ItemGrid& g, bool batchCodes)
{
    QVector<CounterColumn> cols(kCounterCols);
    cols[0] = {QString(), colSlNo, 200};
    cols[g.colItemCode] = {QStringLiteral("Item Code"), g.colItemCode, 2000};
    cols[g.colBatchCode] = {QStringLiteral("Batch Code"), g.colBatchCode, batchCodes ? 1500 : 0};
    cols[g.colSerialNo] = {QStringLiteral("Serial Number"), g.colSerialNo, 0};
    // The row for 6 says that counter column 6 shows the sales grid's colQty. The tables in
    // BillRoutines.cpp use the same counter numbers, so the two have to change together.
    const struct {
        int counter;
        const char* caption;
        int sales, width;
    } fixed[] = {
        {4, "Item Name", colItemName, 2500},
        {5, "MRP", colMRP, 0},
        {6, "Qty", colQty, 500},
        {7, "Free", colFree, 0},
        {8, "Rate", colRate, 500},
        {9, "Item Disc%", colItemDiscPer, 0},
        {10, "Item Disc Amount", colItemDiscAmt, 0},
        {11, "Amount", colAmount, 0},
        {12, "Bill Discount", colBillDiscount, 0},
        {13, "Tax %", colTaxPer, 0},
        {14, "Taxable Amount", colTaxableAmt, 0},
        {15, "Tax Amount", colTaxAmt, 0},
        {16, "CessAmt onTax", colCessAmt, 0},
        {17, "Cess %", colCessPer, 0},
        {18, "Free TaxAmt", colFreeTaxAmt, 0},
        {19, "Net Amt", colNetAmt, 1000},
        {20, "", colRateInclusive, 0},
        {21, "", colScheduleNo, 0},
        {22, "", colCostRate, 0},
        {23, "HSerialNos", colHSerialNos, 0},
        {24, "unit", colUnit, 0},
        {25, "Description", colDescription, 0},
        {26, "SRateExcl", colSaleRate, 0},
        {27, "cProductTypeID", colProductTypeID, 0},
        {28, "CBlnCessOntax", colBlnCessOnTax, 0},
        {29, "", colBatchKey, 0},
        {30, "", colSchemeDetails, 0},
        {31, "", colBatchCodePart, 0},
        {32, "Prate Excl", colPRate, 0},
        {33, "", colCostValue, 0},
        {34, "", colSaleValue, 0},
        {35, "", colExpiry, 0},
        {36, "", colMfgDate, 0},
        {37, "", colIsExpiryApplicable, 0},
    };
    // The highest counter number is 37, so kCounterCols must be at least 38 or this writes past
    // the end.
    for (const auto& f : fixed)
        cols[f.counter] = {QString::fromLatin1(f.caption), f.sales, f.width};
    return cols;
}

void CounterBill::Open(sd::Db& db)
{
    vch = VchTypeClass();
    vch.VchTypeID = kPosTypeId;
    mdlStock::FillVchTypeClass(db, kPosTypeId, vch);
    // Set after the fill so that this name stands. It is the key for the running number, the
    // registry section, the desk record and the user log.
    vch.VchType = QStringLiteral("POS Billing");
    bill.msg.setLayout(vch.BlnUseBatchCodeasBarCode && AppState.gblnBatchCode);
    // Any value but "0" switches the scale on. The label patterns are read only then, so a change
    // to these settings takes effect at the next Open.
    WeighingMachine = mdlMain::SystemSetting(db, QStringLiteral("EnableWeighngMachine"), false, QStringLiteral("0")) != u"0";
    if (WeighingMachine) {
        BarcodePattern = mdlMain::AppSetting(db, QStringLiteral("barCodePattern"), false,
                                             QStringLiteral("222/111,Bcode=4,Weight=5,Rate=6"));
        WeightFactor = fig::value(mdlMain::AppSetting(db, QStringLiteral("FACTOR"), false, QString()));
        BillBarcodePattern = mdlMain::AppSetting(db, QStringLiteral("barCodePattern2"), false, QString());
    }
    // Refresh sets the type's default tax mode and newEntry then replaces it with the one kept in
    // the registry. In the other order the default would win.
    Refresh(db);
    newEntry(db);
}

void CounterBill::Refresh(sd::Db& db)
{
    SalesLists::Refresh(db, bill, vch);
    bill.MOP = vch.DEFMOPID;
    bill.TaxModeIdx = AppState.gblnTaxEnabled ? vch.DEFTAXMODEID : TaxNone;
}

void CounterBill::newEntry(sd::Db& db)
{
    bill.clear();
    vch.blnEditMode = false;
    // A new bill has no earlier state, so the text of the bill shown before must not reach its log
    // row.
    OldLogText.clear();
    bill.VchDate = AppState.gdtAppDate;
    bill.PartyID = 100;
    bill.TaxModeIdx =
        sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings") + vch.VchType, QStringLiteral("SalesTaxMode"),
                                 QStringLiteral("1"))
            .toInt();
    // Index 0 is selected next, so the list needs at least one entry; "<NONE>" stands for no agent
    // with id 0.
    if (bill.Agents.items.isEmpty())
        bill.Agents.items.push_back({0, QStringLiteral("<NONE>")});
    bill.Agents.index = 0;
    bill.AgentID = bill.Agents.id();
    bill.MOP = vch.DEFMOPID;
    // The company's other-expense ledger and card bank, until this bill chooses its own.
    bill.OtherExpenseLID = mdlMain::AppSetting(db, QStringLiteral("OtherExpense"), false, QStringLiteral("23")).toLongLong();
    bill.CardBankID = mdlMain::AppSetting(db, QStringLiteral("BankLedger"), false, QStringLiteral("0")).toLongLong();
    // The number offered; the save draws it again. The type's first bill may be numbered by hand.
    const qint64 next = voucher::RunningNumber::Offered(db, voucher::kSalesNumbers, vch.VchType);
    // With prefix "P" and 5 as the next number the bill shows "P5" and its number cannot be
    // edited; only a next number of 1 opens the field. ProposedVchNo keeps the offer so that a
    // number typed by hand can be told from it.
    bill.VchNo = vch.Prefix + QString::number(next);
    bill.ProposedVchNo = bill.VchNo;
    bill.VchNoEnabled = next == 1;
    desk.LoadWindow(db, vch.VchType, false, 0);
}

bool CounterBill::LoadWindow(sd::Db& db, qint64 InvID, qint64* SelItemID)
{
    SalesLines lines(db, bill, vch);
    lines.OwnCessPer = 0;
    // When the bill cannot be loaded, the edit mode, the desk and the old log text stay as they
    // were.
    if (!lines.LoadBill(InvID, SelItemID))
        return false;
    SalesLists::SelectSaved(db, bill);
    vch.blnEditMode = true;
    bill.SaveAs = false;
    // A bill without a desk record keeps the empty desk of a new bill, its amounts as stored.
    if (desk.LoadWindow(db, vch.VchType, true, InvID))
        CalcAmounts();
    // Taken after the recalculation, so it describes the bill as the user first sees it. Save and
    // its log row use it as the state before the change.
    OldLogText = bill.LogSummary(QStringLiteral("dd/MMM/yyyy"));
    return true;
}

// Looks up a typed item code or name and puts the item on the bill. With batch codes in use it
// stops at the list of batches and adds nothing; the quantity is checked but not kept, so the
// caller has to pass it again with the chosen batch.
CounterBill::Entry CounterBill::addItem(sd::Db& db, const QString& text, const QString& qty)
{
    const QString code = text.trimmed();
    if (!typedQuantity(qty))
        return Entry::QtyRefused;
    const QString nameColumn = vch.BLNSHOWLANGUAGE ? QStringLiteral("Malayalam") : QStringLiteral("ItemName");
    // The name is matched in the column the type displays. When several items match, the lowest
    // ItemID is taken.
    const QVariant id = db.scalar(QStringLiteral("SELECT ItemID FROM tblItemMaster WHERE ItemCode = ? OR %1 = ? ORDER BY ItemID")
                                      .arg(nameColumn),
                                  {code, code});
    // Cleared only after the quantity check, whose refusal is itself told through Message.
    Message.clear();
    if (id.isNull()) {
        Message = QStringLiteral("Invalid Item Code. please check");
        return Entry::NotFound;
    }
    if (AppState.gblnBatchCode) {
        bill.BatchChoices.clear();
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT BatchCode, MRP FROM tblStock WHERE ItemID = ? ORDER BY BatchCode"),
                                        {id.toLongLong()})) {
            BatchChoice b;
            b.ItemID = id.toLongLong();
            b.BatchUnique = r.text(QStringLiteral("BatchCode"));
            b.MRP = r.num(QStringLiteral("MRP"));
            bill.BatchChoices.push_back(b);
        }
        // An item without batches still answers ChooseBatch, but the list is not shown.
        bill.BatchChoicesShow = !bill.BatchChoices.isEmpty();
        Message = QStringLiteral("Please choose the batch..");
        return Entry::ChooseBatch;
    }
    // The empty code makes FillItemByCode price the line from the item master instead of a batch.
    return FillItemByCode(db, id.toLongLong(), QString(), qty) ? Entry::Added : Entry::NotFound;
}

// Fills the first free line from a scanned code, or from the item master when code is empty. A
// scanned code is tried as a scale's whole bill, then as a scale label that is too short, then as
// an item label or plain batch code.
bool CounterBill::FillItemByCode(sd::Db& db, qint64 itemId, const QString& code, const QString& qty)
{
    ItemGrid& g = bill.msg;
    // Row data holds the item id, 0 on a free line. With four rows and items on row 1 only, the
    // search stops at row 2; it does not go beyond the last row.
    int r = 1;
    while (r < g.rows() - 1 && g.rowData(r) != 0)
        ++r;
    const std::optional<double> typed = typedQuantity(qty);
    if (!typed)
        return false;
    double quantity = *typed;
    SalesLines lines(db, bill, vch);
    lines.OwnCessPer = 0;
    QString scanned = code.trimmed();
    CurrentLine = 0;
    // A label for a whole bill fills its own lines, so the single-line steps below must not run
    // after it, whether it was loaded or refused.
    if (const auto scale = loadScaleBill(db, r, scanned); scale != ScaleBill::NoBillLabel)
        return scale == ScaleBill::Loaded;
    Message = ShortScaleLabel(scanned);
    if (!Message.isEmpty())
        return false;
    // A label that carries a weight overwrites quantity: a typed 2 with a label of 0.75 sells
    // 0.75.
    scanned = scaleLabelCode(scanned, quantity);
    // Stays false for an unknown batch and for an itemId without a master row. COALESCE turns a
    // missing MRP into 0, so a null result there can only mean that no row was found.
    bool found = false;
    if (!scanned.isEmpty()) {
        // A scanned code is a batch code: the batch's own rates, by the sales lines' batch fill.
        g.setText(r, g.colBatchCode, scanned);
        found = lines.FillBatchDetails(r) && g.rowData(r) > 0;
    } else if (const QVariant mrp = db.scalar(QStringLiteral("SELECT COALESCE(MRP, 0) FROM tblItemMaster WHERE ItemID = ?"), {itemId});
               !mrp.isNull()) {
        // The item master's rates, its MRP kept on the line.
        // One pricing for a typed, scanned or picked item: the chosen list as the batch fill applies it.
        lines.GetItemDetails(itemId, r, QString(), fig::text(mrp.toDouble()));
        // This list sells at MRP, so the rate is copied from the line just filled; the other lists
        // are applied by ApplyPriceList.
        if (bill.PriceLists.chosen() && bill.PriceLists.text() == u"MRP=AUTO")
            g.setText(r, colRate, g.text(r, colMRP));
        else
            lines.ApplyPriceList(r);
        found = true;
    }
    if (!found) {
        // The attempt may have filled part of the line. Emptying it and setting the row data to 0
        // keeps it out of the totals and lets the next item use the same row.
        for (int c = 0; c < g.columns(); ++c)
            g.setText(r, c, QString());
        g.setRowData(r, 0);
        Message = QStringLiteral("Wrong Item paramaters ");
        CalcAmounts();
        return false;
    }
    // A quantity of 0, as when none was given, sells one.
    g.setText(r, colQty, fig::qty(quantity > 0 ? quantity : 1));
    g.ensureEntryRow();
    Message.clear();
    CalcAmounts();
    return true;
}

// Gives the quantity as a number, or nothing with the reason in Message. Callers must therefore
// not clear Message between a refusal and showing it.
std::optional<double> CounterBill::typedQuantity(const QString& qty)
{
    double quantity = 0;
    if (const auto refused = voucher::RefusedFigure(qty, {colQty, QStringLiteral("quantity")}, 0, QString(), &quantity)) {
        Message = refused->text;
        return std::nullopt;
    }
    return quantity;
}

// Tells three cases apart: NoBillLabel lets the caller go on with the code as an item, Loaded
// means the lines are on the bill, and Refused leaves the reason in Message.
CounterBill::ScaleBill CounterBill::loadScaleBill(sd::Db& db, int r, const QString& code)
{
    if (code.isEmpty() || !WeighingMachine || BillBarcodePattern.isEmpty() || !IsScaleBillCode(code, BillBarcodePattern))
        return ScaleBill::NoBillLabel;
    // A scale's bill: its logged lines go below those already on the bill.
    ItemGrid& g = bill.msg;
    SalesLines lines(db, bill, vch);
    lines.OwnCessPer = 0;
    // While this is set, FillBatchDetails and BatchTyped return at once, so grid changes made by
    // the load cannot start another fill of the same lines.
    mblnScaleBillLoading = true;
    const int last = lines.FillItemsFromSQLInjection(r, code, BillBarcodePattern);
    mblnScaleBillLoading = false;
    Message = lines.ScaleLabelRefused;
    if (!Message.isEmpty())
        return ScaleBill::Refused;
    g.ensureEntryRow();
    CurrentLine = last;
    CalcAmounts();
    return ScaleBill::Loaded;
}

QString CounterBill::ShortScaleLabel(const QString& code) const
{
    // The qualified name is needed: without it the call would find this member, which takes one
    // argument, and would not compile.
    return WeighingMachine && !code.isEmpty() ? sales::ShortScaleLabel(code, BarcodePattern) : QString();
}

// Gives the item code held in a scale label, or the code unchanged when no label is recognised.
// quantity is replaced only when parsing gave a different code, so an ordinary code keeps the
// typed quantity.
QString CounterBill::scaleLabelCode(const QString& code, double& quantity) const
{
    if (code.isEmpty() || !WeighingMachine)
        return code;
    // factor is a local copy, so parsing cannot alter the WeightFactor that Open read.
    double weight = 0, rate = 0, factor = WeightFactor;
    const QString parsed = mdlMain::ParseWeighingBarcode(code, weight, rate, BarcodePattern, factor);
    if (!parsed.isEmpty() && parsed != code)
        quantity = weight;
    return parsed.isEmpty() ? code : parsed;
}

// Fills a line from the batch code entered on it. False covers a refusal, with the reason in
// Message, and also a call that had nothing to do, so the caller should look at Message before
// reporting an error.
bool CounterBill::FillBatchDetails(sd::Db& db, int row, const QString& code)
{
    ItemGrid& g = bill.msg;
    if (mblnScaleBillLoading)
        return false;
    // A row outside the lines means the last row, the entry row at the end of the grid.
    if (row < 1 || row >= g.rows())
        row = g.rows() - 1;
    QString typed = code.trimmed();
    // A scale's label typed from its print, as the scanner would have read it; its weight is the
    // line's quantity.
    double weight = 0;
    CurrentLine = 0;
    // Scale labels are read here only when the type uses the batch code as its bar code; otherwise
    // the text is taken as a batch code as it stands.
    if (vch.BlnUseBatchCodeasBarCode) {
        if (const auto scale = loadScaleBill(db, row, typed); scale != ScaleBill::NoBillLabel)
            return scale == ScaleBill::Loaded;
        Message = ShortScaleLabel(typed);
        if (!Message.isEmpty())
            return false;
        typed = scaleLabelCode(typed, weight);
    }
    // The line already holds this batch. Filling it again would replace a rate or quantity changed
    // since.
    if (!typed.isEmpty() && typed == g.text(row, colBatchKey).trimmed())
        return false;
    if (!typed.isEmpty())
        g.setText(row, g.colBatchCode, typed);
    SalesLines lines(db, bill, vch);
    lines.OwnCessPer = 0;
    if (!lines.FillBatchDetails(row) || g.rowData(row) <= 0) {
        // Unlike FillItemByCode, this does not empty the line, so the typed code stays there to be
        // corrected.
        Message = QStringLiteral("Wrong Item paramaters ");
        CalcAmounts();
        return false;
    }
    // Written after the batch fill so that the label's weight is the quantity that stands. Without
    // a label weight is 0 and the fill's own quantity is kept.
    if (weight > 0)
        g.setText(row, colQty, fig::qty(weight));
    g.ensureEntryRow();
    Message.clear();
    CalcAmounts();
    return true;
}

// Follows the batch code of a line while it is being typed. An incomplete code is normal here, so
// nothing is reported; the line just loses its price until a batch matches.
void CounterBill::BatchTyped(sd::Db& db, int row, const QString& text)
{
    ItemGrid& g = bill.msg;
    if (!AppState.gblnBatchCode || mblnScaleBillLoading || row < 1 || row >= g.rows())
        return;
    const QString typed = text.trimmed();
    g.setText(row, g.colBatchCode, typed);
    SalesLines lines(db, bill, vch);
    lines.OwnCessPer = 0;
    // An empty text is tested first and skips the batch fill altogether.
    if (typed.isEmpty() || !lines.FillBatchDetails(row, true) || g.rowData(row) <= 0) {
        // No batch of the line's item: the line shows no price until the code names one.
        for (int c : {colMRP, colQty, colRate, colTaxableAmt, colNetAmt})
            g.setText(row, c, QString());
    }
    Message.clear();
    CalcAmounts();
}

// Recalculates the bill by the counter's rules. Each method that changes lines ends here, because
// the totals and the tax split are not kept up to date in any other way.
void CounterBill::CalcAmounts()
{
    SalesCalc calc(bill, vch);
    calc.SpreadBillChargesOverSaleRates = false;
    calc.CalcAmounts();
    // Built last, since it reads the taxable, tax and cess amounts that the calculation has just
    // written to the lines.
    bill.TaxSplit = GetTaxSplitString();
}

void CounterBill::ChangeTaxPercentages(sd::Db& db)
{
    SalesLines lines(db, bill, vch);
    lines.OwnCessPer = 0;
    // The lines get their new percentages first; the amounts still rest on the old ones until the
    // recalculation.
    lines.ChangeTaxPercentages();
    CalcAmounts();
}

QString CounterBill::GetTaxSplitString() const
{
    // The counter's split names each rate's cess too.
    return voucher::GetTaxSplitString(bill.msg, voucher::TaxSplitColumns{colTaxPer, colTaxableAmt, colTaxAmt, colCessAmt});
}

// Hands the bill to the sales engine with the counter's desk, the window's hooks and a log row of
// its own, then takes back where the cursor should go.
sales::SalesSave::Result CounterBill::Save(sd::Db& db, const SaveHooks& hooks)
{
    SalesSave save(db, bill, vch);
    save.counterDesk = &desk;
    save.openPartyPicker = hooks.openPartyPad;
    save.afterLinesHook = hooks.afterLines;
    // The summary is taken when the row is written and not when Save begins, so it shows what the
    // save has changed by then. InsertUserLog throws on failure, which lets the save roll back
    // with it.
    save.writeLogRow = [&] {
        mdlMain::InsertUserLog(db, vch.blnEditMode ? 1 : 2, vch.VchType, QStringLiteral("frmPOS"),
                               vch.blnEditMode ? OldLogText : QString(), bill.LogSummary(QStringLiteral("dd-MMM-yyyy")),
                               hooks.windowData, QString(), QStringLiteral("0"));
    };
    const auto result = save.SaveupdateTrans();
    // save ends with this method, so its focus position is copied out for the window to read.
    focusHint = save.focusHint;
    focusRow = save.focusRow;
    focusCol = save.focusCol;
    return result;
}

bool CounterBill::DeleteEntry(sd::Db& db, bool blnCancelOnly, const QString& windowData)
{
    DeleteRequest req;
    req.InvID = bill.InvID;
    req.CancelOnly = blnCancelOnly;
    // The date the bill was loaded with counts before the one now on the screen, which the user
    // may have changed since.
    req.BillDate = bill.LoadedDate.isValid() ? bill.LoadedDate : bill.VchDate;
    req.FormName = QStringLiteral("frmPOS");
    req.WindowData = windowData;
    // For bill P12 a cancellation is described as "BillNo : P12 cancelled". A deletion also fills
    // the old log text, which a cancellation leaves empty.
    if (blnCancelOnly) {
        req.Description = QStringLiteral("BillNo : ") + bill.VchNo + QStringLiteral(" cancelled");
    } else {
        req.OldLogText = QStringLiteral("BillNo : ") + bill.VchNo + QStringLiteral(" Deleted ");
        req.Description = QStringLiteral("BillNo : ") + bill.VchNo + QStringLiteral(" Deleted");
    }
    return SalesDelete::DeleteEntry(db, vch, req);
}

}  // namespace counter

namespace counter {

bool CounterBill::LookupCustomerCode(sd::Db& db, const QString& text)
{
    // Emptied first so that a failed lookup does not leave the previous customer's name. The party
    // on the bill itself stays unchanged then.
    PartyName.clear();
    const auto hit = sales::FindCustomerCode(db, text);
    if (!hit) {
        Message = QStringLiteral("Invalid Customer Code. please check");
        return false;
    }
    PartyName = hit->Name;
    Message = hit->Name;
    bill.Party = text;
    // Only the party is set here; the customer's discount and the recalculation belong to
    // TakeParty.
    bill.PartyID = hit->LID;
    return true;
}

// Puts the chosen party on the bill. The discount depends on the party and the totals on the
// discount, so the three steps must keep this order.
void CounterBill::TakeParty(sd::Db& db, const PartyChoice& choice)
{
    sales::SalesLines(db, bill, vch).SetParty(choice.LedgerID, choice.Name);
    // Empty parts still add their blank: address "A", no tax number and phone "5" give "A", two
    // blanks and "5".
    bill.PartyAddress = QStringList{choice.Address, choice.TaxNo, choice.Phone}.join(u' ');
    sales::SalesCustomer(db, bill, vch).FillCustomerDiscount();
    // The counter's own rules for its lines.
    CalcAmounts();
}

}  // namespace counter
