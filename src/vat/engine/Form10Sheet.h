#pragma once
// Form 10 as one spreadsheet sheet laid out as the printed return: the rules heading and the
// form's title, the dealer's particulars, every schedule, the tax at credit and the output tax,
// the net-tax lines, the payments, the enclosures, the declaration, the acknowledgement and the
// block for office use. Made from what the window shows; nothing is read from the books.

#include "core/reports/ReportTable.h"
#include "core/reports/SheetModel.h"
#include "vat/engine/VatSheet.h"

#include <QDateTime>
#include <QStringList>
#include <QVector>

namespace vat {

struct Form10Return {
    QString state;
    // The dealer's particulars as typed.
    QString officeAddress, helpline, dealerName, date, dealerAddress, tin, branch, cstNo, phone, place, year,
        returnPeriod;
    // The schedules and the hand-filled grids, heading row first.
    reports::ReportTable sales, transfers, notes, kgst, reverseTax, purchases, specialRebate, capitalGoods, payments;
    QString billNos1, billNos2;
    // The tax-payment grid: its 16 captions and amounts.
    QStringList taxPayCaptions, taxPayAmounts;
    // The net-tax boxes (H) to (N) and the amount in words.
    QString H, I, J, K, L, M, N, inWords;
    QStringList enclosures;
    QVector<bool> enclosed;  // per enclosure line: selected
    QString declaration2;
    GridFont gridFont;
};

// "VATFORMNo.10_" + the working date as DD-MM-YY + "_" + the time as HH-MM-SS.
QString Form10SheetName(const QDate& workingDate, const QTime& now);

mdlReports::SheetModel Form10Sheet(const Form10Return& form, const QString& sheetName);

}  // namespace vat
