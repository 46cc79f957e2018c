#pragma once
// Barcode labels for the goods of a purchase, printed raw on the label printer: the shop's
// template (Resources/Template.ini) filled once per line with the line's tags, the label rows it
// takes in <N>, sent to the printer of Resources/barCodePrinter.txt (the default printer without
// it), and a copy of what was sent kept in the data folder for the user to look at.

#include "core/db/Db.h"
#include "purchase/engine/PurchaseVoucher.h"

#include <optional>

namespace purchase {

// The labels across one printed row from the setting BARCODELABELS (its leading whole number);
// nothing when that is not a number or not above 0.
std::optional<int> LabelsPerRow(const QString& setting);
// The label rows a line takes: its quantity and free quantity as a whole number of labels over
// perRow labels a row, rounded up.
int LabelRows(double qty, double free, int perRow);

// The template filled for every line of the voucher (lines whose batch code is not from the
// automatic series only with printAll), one after another.
QString BuildLabels(sd::Db& db, const PurchaseVoucher& v, const QString& tmpl, int perRow, bool printAll);

// The whole print: refused with a message without the template, with one that cannot be read or
// is empty, or with no labels per row (nothing printed, nothing written); otherwise the labels go to the label printer ("No data is
// available to print" when there are none) and the copy file is written. True when printed.
bool PrintBarCode(sd::Db& db, const PurchaseVoucher& v);
// The copy of the last labels printed: BarCode.txt under the data folder's SDData.
QString LabelCopyPath();

// The tags of the template as the "BarCodeKeys" button lists them.
QString BarCodeTagHelp();

}  // namespace purchase
