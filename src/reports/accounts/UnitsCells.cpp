/*
 * Writes an amount held in whole units to a grid cell, either as a number or as text with a
 * suffix.
 */
#include "reports/accounts/UnitsCells.h"

#include "core/Helpers.h"
#include "reports/accounts/LedgerLines.h"

namespace reports::accounts {

void SetUnits(ReportTable& t, int r, int c, qint64 units, int decimals) { t.setNumber(r, c, UnitsAmount(units), decimals); }

void SetUnitsWith(ReportTable& t, int r, int c, qint64 units, int decimals, QLatin1StringView suffix)
{
    char digits[48];
    double unused = 0;
    const int n = mdlMain::NumberChars(UnitsAmount(units), decimals, digits, &unused);
    // The text buffer holds 64 characters; a longer result, or no digits at all, takes the string
    // route instead.
    if (n == 0 || n + suffix.size() > 64) {
        t.setText(r, c, mdlMain::NumberText(UnitsAmount(units), decimals) + suffix);
        return;
    }
    char16_t text[64];
    // Going through unsigned char keeps bytes above 127 from turning negative where char is
    // signed.
    for (int i = 0; i < n; ++i)
        text[i] = static_cast<unsigned char>(digits[i]);
    for (qsizetype i = 0; i < suffix.size(); ++i)
        text[n + i] = static_cast<unsigned char>(suffix.data()[i]);
    t.setText(r, c, QStringView(text, n + suffix.size()));
}

}  // namespace reports::accounts
