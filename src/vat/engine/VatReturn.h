#pragma once
// What the two VAT return windows share without a widget: the return's period, the texts their
// load writes (headings, the tax-payment captions, the enclosures, the declaration), the
// dealer's particulars from the company, Form 10's net-tax computation and the Enter movement
// of their grids.

#include "core/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace vat {

// Both ends included.
struct Period {
    QDate from, to;
    bool valid() const { return from.isValid() && to.isValid() && from <= to; }
    // The day after the last, which bounds the period whatever time a voucher carries; throws
    // std::invalid_argument with the reports' own message for dates no report can read.
    QDate dayAfter() const;
};
// The calendar month of a day.
Period MonthOf(const QDate& day);

inline constexpr char kDatesWrong[] = "Select dates correctly. 'From' Date is greater than 'To' date.";

// "THE <STATE> VALUE ADDED TAX RULES, 2005".
QString RulesHeading(const QString& state);
// The second declaration with every "Kerala" replaced by the company's state.
QString Declaration2(const QString& state);
extern const char* const kDeclaration1;
extern const char* const kDeclaration3;

// The tax-payment grid: 16 rows of a caption (each begins with one no-break space) and an amount.
inline constexpr int kTaxPayRows = 16;
inline constexpr int kTaxPayInputTotalRow = 7, kTaxPayBlankRow = 8, kTaxPayOutputHeadRow = 9,
                     kTaxPayOutputTaxRow = 10, kTaxPayOutputTotalRow = 15;
QStringList TaxPayCaptions();

// The 17 enclosure lines.
QStringList Enclosures();

// The dealer's particulars of the company master (empty texts without a row).
struct Dealer {
    QString name, address, tin, cst;
};
Dealer ReadDealer(sd::Db& db);

// Form 10's net tax from the input tax at credit F and the output tax G, with the amounts
// adjusted towards arrears (L) and towards CST (M) as typed.
struct NetTax {
    QString H;        // net tax payable (G - F); 0 while credit remains
    QString K;        // net tax creditable (F - G); 0 while tax is payable
    QString N;        // credit carried forward: K - (L + M)
    QString row7;     // tax-payment row 7: F as plain decimals
    QString row15;    // tax-payment row 15: the net tax or credit
    QString inWords;  // the net tax or credit in words, blanks single
};
NetTax CalculateTax(double F, double G, double L, double M);

// Enter (shift false) and Shift+Enter (shift true) inside a grid of rows x cols at (row, col):
// the cell to go to, or a row to add (addRow) before going to its column 0.
struct GridMove {
    int row = 0, col = 0;
    bool addRow = false;
};
GridMove NavigateCtrl(bool shift, int rows, int cols, int row, int col, bool rowAdd);
// The tax-payment editor's movement in column 1: Enter goes down (past the blank row to the
// output tax), Shift+Enter up (past the output heading to the input total); the first and last
// rows stay.
int TaxPayMove(bool shift, int row);

}  // namespace vat
