#pragma once
// Barcode labels printed raw on the label printer: the shop's template (Resources/Template.ini)
// filled once per label line with the line's tags, the label rows it takes in <N>, sent to the
// printer of Resources/barCodePrinter.txt (the default printer without it), and a copy of what
// was sent kept in the data folder for the user to look at. One writer for every voucher that
// prints labels: the caller turns its lines into LabelLine and says what differs in LabelOptions.

#include "core/db/Db.h"
#include "purchase/engine/PurchaseVoucher.h"

#include <QDate>
#include <QVector>
#include <optional>

namespace purchase {

// One line of goods to label, as its voucher shows it.
struct LabelLine {
    qint64 itemId = 0;  // the item master row of <UNIT>, <MNF>, <DESC> and the like; below 1: no label
    QString slNo;       // <SLNO>
    QString itemCode;   // <ItemCode> (the batch code where the type scans batch codes)
    QString itemName;   // <ItemName>
    QString batchCode;  // <BCODE>
    QString serialNos;  // <SERIALNO>
    double salesRate = 0, purchaseRate = 0, mrp = 0;  // <PRICE>, <PRATE>, <MRP> in the amount format
    QString mfgDate, expiryDate;  // <MFGDATE>, <EXPIRYDATE> as printed
    double count = 0;   // the goods the labels are counted from (quantity and free quantity)
};

// What differs between the vouchers that print labels.
struct LabelOptions {
    QDate date;          // <PKDATE> "MM/yy", <PKDATE2> "dd/MM/yy"
    QDate stockDate;     // <STOCKDATE> "dd-MMM-yyyy"
    QString party;       // <PARTY>
    QString partyCode;   // <PARTYCODE>
    bool countHalfEven = false;   // the label count rounded half to even; else its whole part
    bool knownItemsOnly = false;  // a line whose item is not in the item master prints no label
    QString ownTemplate;  // a template of the voucher's own under Resources, used when it is there
    QString blockLead;    // written before every line's block (CR LF for repacking)
    bool printerFile = true;  // the printer of barCodePrinter.txt; else the default printer
    std::optional<QString> packedText;  // <PKDATE> and <PKDATE2> as typed, in place of the date
    bool plainNames = false;  // item name and code trimmed and in upper case, not cut or squeezed
};

// The template filled for every line, one after another.
QString BuildLabels(sd::Db& db, const QVector<LabelLine>& lines, const LabelOptions& o, const QString& tmpl, int perRow);
// The whole print: refused with a message without a whole number above 0 in BARCODELABELS, without
// the template ("Template File not found"), or with one that cannot be read or is empty (nothing
// printed, nothing written); otherwise the labels go to the label printer as one raw job ("No data
// is available to print" when there are none) and the copy file is written. True when printed.
bool PrintLabels(sd::Db& db, const QVector<LabelLine>& lines, const LabelOptions& o);

// The label rows a line takes: its quantity and free quantity as a whole number of labels (the
// whole part, or rounded half to even) over perRow labels a row, rounded up.
int LabelRows(double qty, double free, int perRow, bool halfEven = false);

// A purchase's label lines (lines whose batch code is not from the automatic series only with
// printAll) and its options: the supplier, the stock date, the count's whole part.
QVector<LabelLine> PurchaseLabelLines(const PurchaseVoucher& v, bool printAll);
LabelOptions PurchaseLabelOptions(sd::Db& db, const PurchaseVoucher& v);
QString BuildLabels(sd::Db& db, const PurchaseVoucher& v, const QString& tmpl, int perRow, bool printAll);
// PrintLabels for the purchase; BLNPrintUserBarCodes prints every line.
bool PrintBarCode(sd::Db& db, const PurchaseVoucher& v);
// The copy of the last labels printed: BarCode.txt under the data folder's SDData.
QString LabelCopyPath();

// One batch's labels from the barcode window's panel: Template.ini filled with the panel's values,
// <N> the label rows of its quantity, to the printer of barCodePrinter.txt.
struct SingleBatchLabel {
    qint64 itemId = 0;
    QString itemName, itemCode, batchText, qty, packed, salesRate, purchaseRate, mrp, mfgDate, expiryDate;
};
bool PrintSingleBatch(sd::Db& db, const SingleBatchLabel& b);

// The tags of the template as the "BarCodeKeys" button lists them.
QString BarCodeTagHelp();

}  // namespace purchase
