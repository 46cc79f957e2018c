#pragma once
// The rate code printed on labels in place of a rate, so that staff read the cost and customers
// do not: each digit written as a letter (or a text) of the shop's own table.

#include <QString>

namespace mdlReports {

// The rate text as code: "" for "". With Resources/EncryptPrate.ini (ten lines, the codes of
// the digits 0 to 9 in that order; a line's last character is its digit's code) every digit of
// the text becomes its code and anything else stays; a digit the table has no code for is told
// and gives "". Without the file the whole part of the rate is written backwards, each digit as
// its letter of the default table (DefaultRateCodeTable); a rate that is no number is told and
// gives "".
QString GetPrateCode(const QString& RateText);
// The default table as the tag help says it: "0=X 1=A 2=B ...".
QString DefaultRateCodeTable();

}  // namespace mdlReports
