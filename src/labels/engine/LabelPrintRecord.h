#pragma once
// The texts of the labels to print, filled by the label printing windows before each preview
// and only read by the label print window: twelve lists with one entry per label position.
// Position 0 is the first label of the first page; positions run along a row of labels, then
// row by row, then page by page. The number of positions is the number of CompanyName entries.

#include <QStringList>

namespace labels {

struct LabelPrintRecordType {
    QStringList CompanyName;  // the heading of each label
    QStringList ItemName, ItemCode;
    QStringList Rate;         // selling rate, formatted
    QStringList MRP;          // formatted
    QStringList BarCode;      // the barcode text (the BatchCode object prints it too)
    QStringList PRate;        // purchase rate, formatted
    QStringList Mnf;          // manufacturer
    QStringList PrateENC;     // purchase rate already in the label rate code
    QStringList SerialNo, ExpiryDate, MfgDate;
    int perRow = 0;    // labels a row as the printing window chose them; 0: the company's setting
    QString source;    // what the labels are of ("Purchase 12"), for the PDF's name

    int count() const { return int(CompanyName.size()); }
    // A position whose entries are all empty: a label skipped on a part-used sheet.
    bool isBlank(int position) const;
    // Every list of the record, in the order above.
    QList<const QStringList*> lists() const;
};

// The program's one record; single-threaded like the windows that fill and read it.
inline LabelPrintRecordType LabelPrintRecord;

}  // namespace labels
