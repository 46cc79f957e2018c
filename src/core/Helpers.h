#pragma once
// Small shared routines of every window that know no widget: one-value lookups, amounts,
// text lines for pole displays and weighing-scale barcodes.

#include "core/db/Db.h"

#include <optional>

namespace mdlMain {

// "SELECT FieldExpr AS Field1 FROM Table Tail" on gcnCompany with Tail's '?' bound from params:
// Field1 of the first row; an empty text when there is no row or the value is Null. An error
// shows its text and gives the empty text. FieldExpr and Table are the program's own texts.
QVariant GetFieldValue(const QString& Table, const QString& FieldExpr, const QString& Tail = QString(),
                       const sd::Params& params = {});
QVariant GetFieldValue(sd::Db& db, const QString& Table, const QString& FieldExpr, const QString& Tail = QString(),
                       const sd::Params& params = {});

// The value of the first "Initial Catalog" or "Data Source" item of a connection string (with
// a Replacement, the string with that item's value replaced).
QString GetConnectionItem(const QString& ConnectionString, const QString& Replacement = QString());

// Amount / (1 + TaxPer/100 + TaxPer * CessPer/10000).
double GetTaxExclusiveAmount(double Amount, double TaxPer, double CessPer);

// Services billed with service tax on their gross and a cess on that tax: the gross of the line
// amounts (brought down to their value without tax when they include it), and the tax and the
// cess (a share of the tax as worked out), each to three decimals; none when taxPer is not above 0.
struct ServiceTaxes {
    double gross = 0, tax = 0, cess = 0;
};
ServiceTaxes ServiceTaxesOf(const QVector<double>& amounts, double taxPer, double cessPer, bool inclusive);

// The amount rounded by Mode (1 normal, 2 upward, 3 downward) to a multiple of RoundTo (0 is
// 0.5), written with Decimals decimals; Mode 5 takes FallbackMode with 2 decimals and 0.50;
// any other mode only formats. A zero amount gives "0".
QString RoundAmount(double Amount, int Mode, double RoundTo, int Decimals, int FallbackMode = 0);
// Rounds half away from zero to decimals places (money figures).
double RoundTo(double value, int decimals);
// A number as text for a cell, a box or stored text: plain decimals, never exponent form (a
// reader of "1e+05" stops at the "e"), at most 15 significant digits, trailing zeros dropped,
// never "-0"; what is no finite number is "0".
QString NumberText(double value);
// The same with exactly decimals decimals, rounded half away from zero.
QString NumberText(double value, int decimals);
// The same, with the number the text reads back as (what ParseNumber gives for it) in *readBack,
// for a figure that is written and then read again.
QString NumberText(double value, int decimals, double* readBack);
// The same text written into buf (32 characters at least, Latin-1, not terminated) for the
// figures of every day (at most 15 decimals, below 2^52 units of the last one); returns how many
// characters it wrote, or 0 for a figure only NumberText writes.
int NumberChars(double value, int decimals, char* buf, double* readBack);
// The number a text holds: an optional sign, digits and at most one decimal point, blanks around
// it ignored. Anything else is no number and gives nothing: "", "NaN", "inf", "12,50", "1e5", "12kg".
std::optional<double> ParseNumber(const QString& text);
// The whole number count digits of t spell from from on; -1 where one of them is no digit. For
// the fixed shapes of dates read by hand, a date a row in long reads.
int DigitsAt(QStringView t, qsizetype from, qsizetype count);
// Formats with the "#0.00" style format of AppState (the number of zeros after the point).
QString FormatNumber(double value, const QString& format);
// Integer part grouped 12,34,567.89; a negative amount as "(-)" + its absolute value.
QString FormatAmountGrouped(double Amount, const QString& Format);

// Each CR-separated line (LF removed) cut to Width; Align 2 centred, 3 left, 4 right. One line
// is padded to Width; several are joined by CR LF (left-aligned ones cut, not padded).
// blnDoubleWidth halves Width and puts ESC SO before each line.
QString AlignTextLines(const QString& Text, int Width, int Align, bool blnDoubleWidth = false);

// Splits a weighing-scale label by Pattern ("222/111,Bcode=4,Weight=5,Rate=6"): returns the item
// code with Qty (weight / Factor unless the label has the quantity prefix) and Rate; a label
// without either prefix comes back unchanged; a bad pattern gives "" (with its message).
QString ParseWeighingBarcode(const QString& Barcode, double& Qty, double& Rate, const QString& Pattern, double& Factor);

// The program's short date format, "dd-MMM-yyyy" from start-up on (the program keeps its own
// rather than changing the computer's). A format that does not read back its own dates, the
// empty text among them, is refused and changes nothing.
bool SetShortDateFormat(const QString& Format);
QString ShortDateFormat();
inline constexpr const char* kShortDateFormat = "dd-MMM-yyyy";

}  // namespace mdlMain

namespace mCommon {
// Deletes the file when it exists, read-only or not; nothing otherwise.
void DeleteFileIfExists(const QString& Path);
}  // namespace mCommon
