#pragma once
// The label grid of the two label printing windows: one row per bill line or batch typed at the
// desk, with the number of labels the row prints. Every output (Windows labels, the barcode
// printer's template jobs, the dot-matrix text sheets) reads this grid and nothing else. Row 0
// holds the headings; the grid ends with empty rows, which print nothing.

#include "core/db/Db.h"
#include "labels/engine/LabelPrintRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace labels {

// The barcode window's columns (23; the last three have no heading).
enum BarCodeColumn {
    colSlNo = 0, colBatchCode, colItemName, colQty, colPrintQty, colMRP, colSRate, colItemCode, colPRate, colMnf,
    colUnit, colBrand, colColor, colMaterial, colVchDate, colCommCode, colSchNo, colParty, colDescription, colCRate,
    colMfgDate, colExpiryDate, colPartyCode
};
inline constexpr int kBarCodeColumns = 23;
// "Label Printing"'s columns past the seventh (14 in all).
enum LabelPrintingColumn { lpItemCode = 7, lpPRate, lpMnf, lpSerialNos, lpPRateCode, lpExpiryDate, lpMfgDate };
inline constexpr int kLabelPrintingColumns = 14;

// The headings the grid shows until a bill is chosen, and those of a bill in the barcode window.
QString BuiltInHeadings();
QString BarCodeHeadings();

struct LabelGrid {
    int columns = 7;
    QVector<QStringList> rows;  // rows[0]: the headings; every row holds `columns` cells

    // Heading row from a "<A|>B|C" format (alignment marks dropped) and one empty row.
    void reset(int columnCount, const QString& format);
    void addRow();
    void widen(int columnCount);
    int rowCount() const { return int(rows.size()); }
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
};

// The grid before a bill is chosen ("None"): the built-in headings and two empty rows.
LabelGrid EmptyGrid();

// The bill lists: the barcode window's all purchases newest first; "Label Printing"'s purchases
// or repacking vouchers oldest first. The first entry is "None" ("<None>" for repacking), id 0.
enum class BillList { AllNewestFirst, Purchases, Repacking };
struct BillEntry {
    qint64 id = 0;
    QString text;
};
QVector<BillEntry> ReadBillList(sd::Db& db, BillList kind);

// A bill's lines in the barcode window's 23 columns (id 0: no lines), counted from the quantity
// without the free goods.
LabelGrid FillFromPurchase(sd::Db& db, qint64 invId);
// A stock journal voucher's lines the same way, counted from the quantity in and out.
LabelGrid FillFromStockJournal(sd::Db& db, qint64 vchId);
// "Label Printing"'s 14 columns: Qty shows quantity and free goods, the count the quantity.
LabelGrid FillForLabelPrinting(sd::Db& db, qint64 invId, bool repacking);

// The label count of a quantity: the whole number ("#0"); for goods sold by the metre ("MTR")
// above 1, half the quantity rounded half to even (a label per two metres).
QString LabelCount(double qty, const QString& unit, bool fromBill);

// A choice of the rate list offered when a code is held by several stock rows.
struct RateChoice {
    double srate = 0, mrp = 0, crate = 0;
    qint64 itemId = 0;
};
struct CodeEntry {
    bool found = false;          // at least one stock row holds the code
    QVector<RateChoice> rates;   // the stock rows' rates, in the order read
    bool offerRates() const { return rates.size() > 1; }
};
// A code typed into column 1 of row: the row filled from the stock rows holding it (the last
// one's values stay) and, in the barcode window, from the item master. A blank code empties the
// row's code, name, quantity, count and MRP. Nothing happens while batch codes are not in use.
CodeEntry EnterCode(sd::Db& db, LabelGrid& grid, int row, const QString& code, bool barCodeWindow);
// The rate list's choice taken into row: SRate, MRP and the cost rate.
void TakeRate(LabelGrid& grid, int row, const RateChoice& rate);

// The labels of the grid in order: for each label the grid row it copies. A row gives its count
// (column 4) rounded half to even; blank, non-numeric or not above 0: none. withQtyOnly also
// skips rows whose Qty (column 3) is not above 0 (the text sheets).
QVector<int> ExpandLabels(const LabelGrid& grid, bool withQtyOnly = false);

// Windows labels: one position of the label record per label, after the blank positions a
// starting point "row,column" leaves with perRow labels a row (none without a starting point).
// The barcode window's grid carries no serial numbers, rate codes or dates.
// "Label Printing" lays its labels with its own "BarCode Per row" box.
struct WindowsLabels {
    QString caption;
    QString startingPoint;  // "Label Printing" only
    QString perRow;
    bool labelPrinting = false;
    QString source;         // what the labels are of, for the PDF's name
};
int BlankPositions(const QString& startingPoint, const QString& perRow);
void FillLabelRecord(LabelPrintRecordType& record, const LabelGrid& grid, const WindowsLabels& o);

}  // namespace labels
