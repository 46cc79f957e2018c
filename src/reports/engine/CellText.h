#pragma once
// How a value read by a report query shows in a cell, the same on both engines: numbers
// plainly (never in exponent form), dates as dd-MMM-yyyy (a time after them when there is one),
// Null as nothing.

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace sd {
class RowCells;
}

namespace reports {

// fieldType is the column's type as the driver reports it (a number column whose value came
// as text is still shown as a number).
QString CellText(const QVariant& value, QMetaType fieldType = QMetaType());
// The same text appended to out, with no string made for the cell on the way: a report reads
// each row's cells into one text.
void AppendCellText(QString& out, const QVariant& value, QMetaType fieldType = QMetaType());
// The same for column i of a row read in place (sd::eachCells): the text its value would give.
void AppendCellText(QString& out, const sd::RowCells& row, int i, QMetaType fieldType);

// Whether values of the type are numbers (integers or decimals).
bool IsNumberType(int typeId);

// A date written as yyyy-MM-dd, dd-MMM-yyyy, dd/MMM/yyyy, dd/MM/yyyy or dd-MM-yyyy; invalid otherwise.
QDate ParseDateText(const QString& text);

}  // namespace reports
