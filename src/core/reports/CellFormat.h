#pragma once
// Dates and amounts of one report as cell texts. What their forms need is read once, when the
// report starts (the company's amount decimals, the months' names), not again for every cell.

#include <QDate>
#include <QString>

namespace reports {

class CellFormat {
public:
    CellFormat();
    // dd-MMM-yyyy, the short date form ("05-Apr-2026"); statements come date by date, so the
    // last date's text is kept for the next row.
    const QString& date(const QDate& d);
    // In the company's amount format, as fig::amount writes it.
    QString amount(double value) const;

private:
    int decimals_ = 2;
    QDate last_;
    QString lastText_;
};

}  // namespace reports
