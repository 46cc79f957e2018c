#pragma once
// The item grid of a voucher as the window and the engine share it: text columns (as many as the
// voucher kind keeps), row 0 the captions, lines in rows 1 .. rows()-2, the last row the empty
// entry row; each row's data is its item id. Amounts stay text, as typed and as the calculation
// writes them back.

#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

namespace voucher {

class ItemGrid {
public:
    explicit ItemGrid(int columns);
    int columns() const { return cols_; }
    // Column positions: batch code as barcode puts batch 1, serial 2, item code 3.
    int colItemCode = 1, colBatchCode = 2, colSerialNo = 3;
    void setLayout(bool batchCodeAsBarcode);

    int rows() const { return cells_.size(); }
    int lineCount() const { return qMax(0, rows() - 2); }  // rows 1 .. rows()-2
    QString text(int r, int c) const;
    // The cell's number, parsed once per text: the calculation and the save read each cell many times.
    double num(int r, int c) const;
    void setText(int r, int c, const QString& t);
    // The text with the number it holds, which must be what fig::value(t) gives: num() then reads it
    // without parsing the text (NaN: num() parses it, as after the form above).
    void setText(int r, int c, const QString& t, double number);
    // The same from Latin-1 characters, written into the cell's own text where it can hold them:
    // a bill calculated again rewrites its figures without making new texts.
    void setText(int r, int c, QLatin1StringView t, double number);
    qint64 rowData(int r) const { return r >= 0 && r < data_.size() ? data_[r] : 0; }
    void setRowData(int r, qint64 id);
    int width(int c) const { return widths_.value(c); }
    void setWidth(int c, int twips) { if (c >= 0 && c < cols_) widths_[c] = twips; }

    void clearLines();          // header and one empty row
    void addRow();              // a new empty last row
    void insertRow(int r);      // a new empty row at r; the rows from r on move down
    void removeRow(int r);      // keeps at least header and one row
    void ensureEntryRow();      // the last row empty: add one when a line was typed into it
    bool rowEmpty(int r) const; // no item and nothing typed in the entry columns

private:
    QStringList emptyRow() const;
    int cols_;
    QVector<QStringList> cells_;
    // cells_' numbers as parsed, NaN until read; row after row, columns() to a row.
    mutable std::vector<double> nums_;
    double& numAt(int r, int c) const { return nums_[static_cast<size_t>(r) * cols_ + c]; }
    bool has(int r, int c) const { return r >= 0 && r < cells_.size() && c >= 0 && c < cols_; }
    QVector<qint64> data_;
    QVector<int> widths_;
};

}  // namespace voucher
