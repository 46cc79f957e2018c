/*
 * Turns dates and amounts into cell texts for one report and keeps what does not change between
 * cells: the decimals read at construction, the month names built on first use and the text of the
 * last date.
 */
#include "core/reports/CellFormat.h"

#include "core/Figures.h"
#include "core/Helpers.h"

#include <QLocale>
#include <array>

namespace reports {

namespace {

// The months' short names of the form's own language, as QDate writes them.
const std::array<QString, 12>& monthNames()
{
    static const std::array<QString, 12> names = [] {
        std::array<QString, 12> n;
        for (int m = 1; m <= 12; ++m)
            n[static_cast<size_t>(m - 1)] = QLocale::c().monthName(m, QLocale::ShortFormat);
        return n;
    }();
    return names;
}

void twoDigits(QChar* at, int v)
{
    at[0] = QChar(u'0' + v / 10);
    at[1] = QChar(u'0' + v % 10);
}

}  // namespace

CellFormat::CellFormat() : decimals_(fig::amountDecimals()) {}

// The reference is to lastText_, so the next call with another date changes the text behind it.
const QString& CellFormat::date(const QDate& d)
{
    if (d == last_ && !lastText_.isNull())
        return lastText_;
    last_ = d;
    // The hand-built form below has room for exactly four year digits, so other years and invalid
    // dates go through QDate.
    if (!d.isValid() || d.year() < 1 || d.year() > 9999) {
        lastText_ = d.toString(QLatin1String(mdlMain::kShortDateFormat));
        return lastText_;
    }
    const QString& month = monthNames()[static_cast<size_t>(d.month() - 1)];
    // Eight is two day digits, two dashes and four year digits. The dash filling stays visible at
    // index 2 and just after the month, as in "05-Apr-2026".
    QString s(8 + month.size(), u'-');
    QChar* p = s.data();
    twoDigits(p, d.day());
    std::copy(month.cbegin(), month.cend(), p + 3);
    QChar* y = p + 4 + month.size();
    twoDigits(y, d.year() / 100);
    twoDigits(y + 2, d.year() % 100);
    lastText_ = s;
    return lastText_;
}

QString CellFormat::amount(double value) const { return mdlMain::NumberText(value, decimals_); }

}  // namespace reports
