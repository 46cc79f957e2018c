#pragma once
// An amount in words for bills and messages, in lakhs and crores or in millions and billions.

#include <QString>

namespace AmountInWords {

// The largest amount written in words (kept where a double still holds every paisa); above
// it, or for a value that is no number, the result is empty.
inline constexpr double kMaxAmount = 99999999999.99;

// blnLakhsCrores: true "One Crore Twenty Three Lakh ...", false "Twelve Million ...".
// MajorCurrency goes with the whole part, MinorCurrency with the two decimals (rounded).
// The usual style leads with the major name ("Rupees One Hundred and Fifty Paise Only");
// blnArabCurrency puts each name after its figure ("One Hundred Dirhams and Fifty Fils Only").
// Negative amounts begin with "Minus". Empty names are left out.
QString ToWords(double Amount, bool blnLakhsCrores, const QString& MajorCurrency = QString(),
                const QString& MinorCurrency = QString(), bool blnArabCurrency = false);

// The same with the company's choices: gblnLakhsCrores and AppState's currency names.
QString ToWords(double Amount);

// As printed on a voucher: the company's choices, every run of blanks made one.
QString PrintedWords(double Amount);

}  // namespace AmountInWords
