#pragma once
// The dealer's particulars and hand-entered figures of the VAT return windows, kept per scheme
// (a name the user types), key and computer in tblVatSettings. Both return windows read and write
// the same rows; a scheme carries no mark of the window that saved it.

#include "core/db/Db.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <utility>

namespace vat {

inline constexpr char kDefaultScheme[] = "<DEFAULT>";

// The keys, upper case as stored.
namespace keys {
inline constexpr char OfficeAddress[] = "VAT_OFFICE_ADDRESS";
inline constexpr char Helpline[] = "VAT_HELPLINE";
inline constexpr char Name[] = "VAT_NAME";
inline constexpr char Address[] = "VAT_ADDRESS";
inline constexpr char Branch[] = "VAT_BRANCH";
inline constexpr char Phone[] = "VAT_PHONE";
inline constexpr char Place[] = "VAT_PLACE";
inline constexpr char Date[] = "VAT_DATE";
inline constexpr char Tin[] = "VAT_TIN";
inline constexpr char Year[] = "VAT_YEAR";
inline constexpr char ReturnPeriod[] = "VAT_RETURN_PERIOD";
// Tax-payment grid cells by row number (the rows' captions do not match the names: stored rows
// depend on this numbering).
inline constexpr char TaxCredit[] = "VAT_TAX_CREDIT";        // row 1
inline constexpr char CapitalGoods[] = "VAT_CAPITAL_GOODS";  // row 3
inline constexpr char SalesReturns[] = "VAT_SALES_RETURNS";  // row 4
inline constexpr char SpecialRebate[] = "VAT_SPECIAL_REBATE";  // row 5
inline constexpr char ReverseTax[] = "VAT_REVERSE_TAX";      // row 11
}  // namespace keys

// Form 10's eleven text keys in the order they are saved; then its grid keys with their rows.
QStringList Form10TextKeys();
QVector<std::pair<QString, int>> Form10GridKeys();
// Form 100's six keys.
QStringList Form100Keys();

// Save: this computer's row of scheme and key takes the value (made when missing); returns "".
// Read: this computer's value, or, with no row yet, Value stored as the row and returned.
// Every value is bound; a failing statement leaves the row as it was.
QString ManageVATSettings(sd::Db& db, const QString& Scheme, const QString& Key, const QString& Value, bool Save);
// Saves this computer's values of a scheme (key, value) as one unit of work: all of them or, when
// a statement fails, none (the error is thrown).
void SaveScheme(sd::Db& db, const QString& Scheme, const QVector<std::pair<QString, QString>>& values);
// Key and value of every row of the scheme, written by any computer, in the order read: a key
// in several rows takes the last one read.
QVector<std::pair<QString, QString>> SchemeValues(sd::Db& db, const QString& Scheme);
// A grid cell as stored: its leading number as plain decimal text ("0" when it has none).
QString StoredCell(const QString& text);

}  // namespace vat
