#pragma once
// Everything the repacking window shows of one repacking voucher, without a widget: the packed
// goods that come into stock, the raw materials that go out (two grids of 21 text columns), the
// header and the totals. The voucher is kept in the purchase tables under its voucher type.

#include "voucher/ItemGrid.h"

#include <QDate>
#include <QString>

namespace repack {

inline constexpr int kCols = 21;
inline constexpr int kVchTypeID = 20;
inline const QString kRightsKey = QStringLiteral("Repacking");

// The columns of both grids (the raw grid keeps its discount in colGroupList and uses neither
// colMnfCode nor colInclusive's packed meaning).
enum Col {
    colSlNo = 0, colItemCode = 1, colItemName = 2, colBatch = 3, colSerials = 4, colMfgDate = 5, colExpiry = 6,
    colQty = 7, colPRate = 8, colCRate = 9, colSRate = 10, colMRP = 11, colAmount = 12,
    colSerialList = 13,   // serial numbers, each followed by "æ"
    colUsedElsewhere = 14,  // "-1" when the batch has movements of other voucher kinds
    colChosen = 15,       // "1" when the batch was chosen (batch frame, raw batch list)
    colInclusive = 16,    // raw: "YES"/"NO", tax-inclusive rate
    colMnfCode = 17,      // packed: the chosen batch code; empty takes an automatic one
    colGroupList = 18,    // packed: the item's raw-material list; raw: the stored discount
    colSavedBatch = 19,   // the batch code as the last save found it
    colExpiryFlag = 20    // "1" when the item carries an expiry date
};

struct RepackingVoucher {
    voucher::ItemGrid packed{kCols};
    voucher::ItemGrid raw{kCols};

    QString VchType = QStringLiteral("Repacking");  // MVchType
    QString VchNo;            // txtVchNo
    QString ProposedVchNo;    // the number offered to a new voucher
    qint64 InvId = 0;         // txtVchNo's tag: the next free id for a new voucher
    qint64 AutoNumber = 0;    // the running number of a reopened voucher
    bool EditMode = false;    // MblnEditMode
    QDate VchDate;            // dtpVchDate
    QDate LoadedDate;         // dtpVchDate's tool tip
    QDate StockDate;          // dtpStockdate: the packing date
    QDate LoadedStockDate;    // the packing date a reopened voucher had
    QString OrderDet;         // txtOrderDetails
    QString CostFactor;       // txtCostFactor as typed
    bool FillMaterials = false;  // chkFillMaterials
    qint64 lngbatchCode = 0;  // the highest batch id when the voucher was started or opened

    // Totals CalcTotals writes.
    double BillAmt = 0;       // txtBillAmt: packed goods value
    double RawValue = 0;      // txtEsAmount
    double PackedQty = 0, RawQty = 0;
    QString QtyTotals;        // lblQtyTotal
    QString RawQtyHeader = QStringLiteral("Qty");  // the raw grid's column 7 header

    QString LogOldData;       // the summary of the voucher as opened

    RepackingVoucher();
    // Lines: rows 1 .. rows()-2 of each grid.
    static int lastLine(const voucher::ItemGrid& g) { return g.rows() - 2; }
    double costFactor() const;
    // "VchNo : n, Date : d , BillAmt : a" as the user log keeps it.
    QString LogSummary() const;
};

}  // namespace repack
