#pragma once
// Barcode labels of a stock voucher through the shared raw label writer: one label line per
// line of the voucher, counted from quantity in + out + free rounded half to even, the party
// printed as "OPENING" and no party code, a line whose item is gone printing no label.

#include "purchase/engine/PurchaseLabels.h"
#include "stock/engine/StockJournalVoucher.h"

namespace stock {

// A line's manufacturing or expiry date as labels and bills print it: day-wise "dd/MM/yy", else
// "MM/yy"; empty for none.
QString PrintedLineDate(const QString& cell);

QVector<purchase::LabelLine> LabelLines(const StockJournalVoucher& v);
purchase::LabelOptions LabelOptionsOf(const StockJournalVoucher& v);
// The labels printed (purchase::PrintLabels, its refusals and messages); true when printed.
bool PrintBarCode(sd::Db& db, const StockJournalVoucher& v);

}  // namespace stock
