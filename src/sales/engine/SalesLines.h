#pragma once
// Filling bill lines: from the item picker's choice (gcolSelectedItem), from an item code
// typed into the item cell, and from a batch typed or scanned into the batch cell; and reading
// a saved bill back into the window's state.

#include "core/PickerChoices.h"
#include "sales/engine/SalesBill.h"

#include <functional>
#include <optional>

namespace sales {

class SalesLines {
public:
    SalesLines(sd::Db& db, SalesBill& bill, const VchTypeClass& vch) : db_(db), b_(bill), vch_(vch) {}
    // The cess percent of cess mode 2: the company's, unless the window keeps one of its own (the
    // counter charges none).
    std::optional<double> OwnCessPer;

    // Fills row r from the choice and the item master. onFailure hears a step that failed and
    // answers whether the fill goes on (true) or ends; without it the failure is thrown.
    using StepFailure = std::function<bool(const QString& message)>;
    bool FillRowFromChoice(int r, const ItemChoice& choice, const StepFailure& onFailure = {});
    // The same with the picker's choice, which it takes (gcolSelectedItem is empty after); false
    // when there is none.
    bool FillRowFromPicker(int r, const StepFailure& onFailure = {});
    // The typed search of the item cell: the text as an item code, an item name or a batch code,
    // exactly, then as the start, then anywhere (several words: every word contained, then all
    // but the last contained and the last as the MRP). Row r is emptied first and filled from the
    // first match; the matches with stock (every match with BlnShowZeroStockMRP) are listed in
    // BatchChoices, which waits to be shown when it holds more than one. False when nothing
    // matched (the row is emptied) or a step failed (told under "fillbatchdetails").
    bool FillItemInteli(int r, const QString& SearchText);
    // Tells (tray) when another line holds the batch code; true when one does.
    bool CheckRepeatedItem(int r, const QString& BatchCode);
    // Fills row Row from the item master (group members, free items of offers). A blank batch
    // code empties the batch cells and an MRP text that is no positive number is written as the
    // MRP; otherwise both are left for the caller to place.
    void GetItemDetails(qint64 ItemID, int Row, const QString& BatchCode, const QString& MRPText);
    // The party's last eight bill lines of row r's item, newest first: the captions, then one
    // row of texts per line.
    QVector<QStringList> FillLastRates(int r);
    // Cost and sale values of the lines and the profit against them and against the bill, as
    // the four lines of the profit message.
    QStringList GetExactProfit() const;
    // What the customer saves against the MRP: Qty x (MRP - Rate) over the lines with an MRP.
    static double GetSavings(const ItemGrid& msg);

    // The batch combo of row r: the batch keys of its item, in stock for a new bill (all of them
    // while a bill is edited or comes from delivery notes), by code and highest MRP first.
    QStringList BatchKeys(int r);
    // A batch key chosen in the combo fills the line's rates, MRP, cost and dates from the stock,
    // tells an expired batch and applies the chosen price list. A key no longer in the stock
    // changes only the batch cell.
    void ChooseBatch(int r, const QString& key);
    // Nothing chosen in the combo: the line's cost, MRP and original MRP are emptied.
    void ClearBatchChoice(int r);
    // Text typed into the batch combo that is no key of the list empties the line's MRP,
    // quantity, rate, amounts and dates; a key of the list is chosen.
    void BatchTyped(int r, const QString& text, const QStringList& keys);
    // Fills row r from the batch text in its batch cell (the batch code, or a full batch key with
    // "@"). False when no batch matches: the line is cleared and the bill recomputed. From the
    // batch box (blnFromCbo) only the batches of the line's item count, and a text that names none
    // of them leaves the line as it was (recomputed).
    bool FillBatchDetails(int r, bool blnFromCbo = false);

    // A scale bill's barcode in row r's batch cell: the lines its scale logged in KPRT_Logs for
    // that machine, bill and day become bill lines from row r on (a logged item without active
    // stock leaves its line empty), and the bill is recomputed. Returns the last row filled, 0
    // when nothing was pulled (the scanned text stays).
    int FillItemsFromSQLInjection(int r, const QString& BarCode, const QString& Pattern);
    // Which scale bill label the last call could not read and why; empty when it was read.
    QString ScaleLabelRefused;

    // The item's batches in stock (highest MRP first) as the batch choice list of row r; it waits
    // to be shown when there is more than one. Returns the number offered.
    int OfferBatches(int r);
    // The batch choice list: entry idx's rates go into row r, the chosen price list re-prices it,
    // and the batch fill confirms the line. False when idx is no entry.
    bool PickBatchChoice(int r, int idx);
    // The chosen price list (the type's default when none is) on row r as just filled, as a
    // scanned batch takes it: the list's rate, or its percentage on the sales or purchase rate,
    // the MRP raised alike.
    void ApplyPriceList(int r) { applyPriceListToLine(r, nullptr); }
    // Re-prices row Row (every row when 0) by the chosen price list, then recomputes the bill.
    void GetPriceListRate(int Row);
    // Re-reads the tax and cess % of every line from the item master for the bill's tax mode.
    void ChangeTaxPercentages();
    // A number typed into a line's cell, checked and written with what it derives (rate discount
    // and item discount %, the item's maximum discount, 100 % caps). False (after a message) when
    // the text is refused; the cell is then unchanged.
    bool NumberTyped(int r, int col, const QString& text);
    // A discount % as the line takes it: never above the item's maximum discount nor 100.
    QString CappedDiscountPer(int r, const QString& typed) const;
    // A group item's members as lines from row r on; false when the item is no group or the type
    // does not expand groups.
    bool FillGroupMembers(int r, qint64 itemId);

    // Reads saved bill InvID into the bill; false (after the message) when it is not there.
    bool LoadBill(qint64 InvID, qint64* SelItemID = nullptr);

    // Ledger name of a party for display; empty when none.
    QString partyAddress(qint64 lid);
    // The bill's party: its id and name as shown, its address and its balance on the bill date
    // (OutStanding, without the bill's own postings when it is being edited).
    void SetParty(qint64 LedgerID, const QString& Name);

private:
    double companyCessPer() const;
    void clearLine(int r, bool listB);
    bool fillBatch(int r, bool blnFromCbo);
    void setTax(int r, double gstPer, double cstPer);     // tax % by the bill's tax mode
    void setCess(int r, bool applies, double itemCessPer); // cess % by the company's cess mode
    // The chosen price list on a freshly filled line; true when a service-charge list took the
    // bill's service charge instead (the fill then ends).
    // picked: the picker's choice the line was just filled from (null for other fills).
    bool applyPriceListToLine(int r, const ItemChoice* picked);
    double baseSaleRate(int r, bool withMrp, bool secondTry);
    // Fills row r from one match of the typed search (an item-master or a stock-view row).
    bool fillFromMatch(int r, const sd::Row& m);
    void clearForSearch(int r, bool noMatch);
    void fillFifoRates(int r, const ItemChoice& c);  // the line priced from the cost layers, listed in FifoRateRows
    sd::Db& db_;
    SalesBill& b_;
    const VchTypeClass& vch_;
};

}  // namespace sales
