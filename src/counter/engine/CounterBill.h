#pragma once
// A counter bill: a sales bill of the type "POS Billing" shown through the counter's 38 grid
// columns, with the cash desk the cashier counts on. Amounts, save, reopening and cancelling are
// the sales bill's, with the counter's seams; no widget.

#include "books/VchTypeClass.h"
#include "core/PickerChoices.h"
#include "sales/engine/CashDesk.h"
#include "sales/engine/SalesBill.h"
#include "sales/engine/SalesSave.h"

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace sd {
class Db;
}

namespace counter {

inline constexpr qint64 kPosTypeId = 44;
inline constexpr int kCounterCols = 38;

// One column of the counter's grid: its caption, the sales bill's column that holds it and its
// width (twips) once the window has opened.
struct CounterColumn {
    QString caption;
    int sales = 0;
    int width = 0;
};
// The counter's columns in their order, 0 to 37, for the grid's layout (item code, batch code and
// serial numbers sit where the layout puts them).
QVector<CounterColumn> counterColumns(const voucher::ItemGrid& g, bool batchCodes);

class CounterBill {
public:
    sales::SalesBill bill;
    sales::CashDesk desk;
    VchTypeClass vch;
    // The bill as reopened, for the user log ("VchNo : ..."); empty for a new bill.
    QString OldLogText;

    // The type's record, its lists, defaults and locks (F8), and the grid's layout.
    void Open(sd::Db& db);
    void Refresh(sd::Db& db);
    // A new bill: the next number of the type (open for typing on the type's first bill), the
    // working date, the one-time customer, the type's payment mode and an empty desk.
    void newEntry(sd::Db& db);
    // Reopens saved bill InvID; SelItemID as SalesLines::LoadBill. False (after the message) when
    // the type holds no such bill.
    bool LoadWindow(sd::Db& db, qint64 InvID, qint64* SelItemID = nullptr);

    // Item entry. lblMessage: what the window tells under the item box.
    QString Message;
    enum class Entry { NotFound, ChooseBatch, Added, QtyRefused };
    // A code or name typed into the item box with the quantity typed (empty or 0: one): the item's
    // batches offered to choose from (batch codes in use) or its line added from the item master.
    // A quantity that is negative, no plain number or above the ceiling of a line's figures adds
    // nothing (QtyRefused, told as the quantity cell of a line tells it).
    Entry addItem(sd::Db& db, const QString& text, const QString& qty);
    // One line from a scanned code (a batch code, or a weighing-scale label when the scale is in
    // use), or from an item id when code is empty, with the quantity as addItem takes it; false
    // (told) when nothing matched or the quantity was refused.
    bool FillItemByCode(sd::Db& db, qint64 itemId, const QString& code, const QString& qty);
    // The weighing scale of this computer, its label pattern and its bill label pattern.
    bool WeighingMachine = false;
    QString BarcodePattern, BillBarcodePattern;
    double WeightFactor = 0;
    // Set while a scale bill's lines are loaded: no batch lookup starts meanwhile.
    bool mblnScaleBillLoading = false;
    // The line the window makes current after an entry: the last line of a scale bill (0: the
    // window's own choice).
    int CurrentLine = 0;
private:
    // The quantity typed for a new line (empty or 0: one); nothing, with Message, when refused.
    std::optional<double> typedQuantity(const QString& qty);
    // A scale's bill label: its logged lines go below those on the bill from row r. Refused (the
    // reason in Message) when the label does not fit the bill label pattern.
    enum class ScaleBill { NoBillLabel, Loaded, Refused };
    ScaleBill loadScaleBill(sd::Db& db, int r, const QString& code);
    // A scale's item label too short for its pattern: what the cashier is told (else empty).
    QString ShortScaleLabel(const QString& code) const;
    // A scale's item label: the item's code, its weight (or count) in quantity; any other code
    // unchanged, quantity untouched.
    QString scaleLabelCode(const QString& code, double& quantity) const;
public:
    // A batch code handed over for line row (the pad's batch mode; the entry row when no line is
    // chosen): the line filled from that batch by the sales lines' batch fill. The batch the line
    // already carries changes nothing; false then, and when no batch matched (Message).
    // With this computer's scale and the type's batch codes as barcodes, a scale's item label
    // typed there fills the line from its code with its weight, and a scale's bill label loads
    // that bill's lines.
    bool FillBatchDetails(sd::Db& db, int row, const QString& code);
    // Text typed into the batch box over line row's batch cell: the line takes the batch of its
    // item that the text names (its rates, MRP, tax and price list; quantity 1 on a new bill); a
    // text that names none of the item's batches empties the line's MRP, quantity, rate and
    // amounts. Nothing while batch codes are off.
    void BatchTyped(sd::Db& db, int row, const QString& text);

    // The party. A customer code typed into the party box: its ledger becomes the bill's party and
    // its name the message (PartyName too); an unknown code is told and the party stays.
    QString PartyName;
    bool LookupCustomerCode(sd::Db& db, const QString& text);
    // The party picker's choice: the bill's party, with its address and standing discount.
    void TakeParty(sd::Db& db, const PartyChoice& choice);

    // The bill's amounts, as the sales bill computes them, each line keeping its own sale rate.
    void CalcAmounts();
    // The lines' tax and cess percent read again for the tax mode, then the amounts.
    void ChangeTaxPercentages(sd::Db& db);
    QString GetTaxSplitString() const;

    // What the window hands the save: opening the pad on the party, a failure forced after the
    // lines (tests), and the window as the log keeps it.
    struct SaveHooks {
        std::function<void()> openPartyPad;
        std::function<void()> afterLines;
        QString windowData;
    };
    sales::SalesSave::Result Save(sd::Db& db, const SaveHooks& hooks = {});
    // Focus asked for by the last refused save ("txtVchNo", "txtParty", "msg" with row and column).
    QString focusHint;
    int focusRow = 0, focusCol = 0;

    // Cancels (the bill and its lines kept, marked) or deletes the reopened bill in one unit of
    // work; false when refused or failed (told).
    bool DeleteEntry(sd::Db& db, bool blnCancelOnly, const QString& windowData = QString());
};

}  // namespace counter
