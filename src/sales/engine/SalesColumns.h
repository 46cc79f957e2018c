#pragma once
// The columns of the sales bill's item grid.

#include "voucher/ItemGrid.h"

namespace sales {

using voucher::ItemGrid;

inline constexpr int kGridCols = 47;

// Fixed column positions; item code, batch and serial number move with the voucher type
// (ItemGrid::colItemCode etc.).
enum Col {
    colSlNo = 0, colItemName = 4, colMRP = 5, colQty = 6, colFree = 7, colRate = 8, colRateDiscPer = 9,
    colRateDiscount = 10, colItemDiscPer = 11, colItemDiscAmt = 12, colAmount = 13, colBillDiscount = 14,
    colTaxPer = 15, colTaxableAmt = 16, colTaxAmt = 17, colCessAmt = 18, colCessPer = 19, colFreeTaxAmt = 20,
    colNetAmt = 21, colRateInclusive = 22, colScheduleNo = 23, colCostRate = 24, colHSerialNos = 25, colUnit = 26,
    colDescription = 27, colSaleRate = 28, colProductTypeID = 29, colBlnCessOnTax = 30, colBatchKey = 31,
    colSchemeDetails = 32, colAgentCommPer = 33, colAgentCommAmt = 34, colBatchCodePart = 35, colPRate = 36,
    colCostValue = 37, colSaleValue = 38, colCoolie = 39, colROL = 40, colOfferLine = 41, colExpiry = 42, colMfgDate = 43,
    colIsExpiryApplicable = 44, colMaxDiscPer = 45, colOriginalMRP = 46
};


}  // namespace sales
