#pragma once
// The cash figures of one day shown on the Explorer, and the day-end text sent by SMS.

#include "core/db/Db.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace shell {

// CopiesPending: how many sales and purchases of the day copied in from the paired company wait
// for "Update Migrated"; they are in none of the figures before it (the books hold nothing for them).
enum DayFigure {
    OpeningCash, CashSales, CreditSales, CashPurchase, CreditPurchase, PurchaseReturnCash, SalesReturnCash,
    CashIn, CashOut, ServiceReceipt, CopiesPending, kDayFigureCount
};

struct DaySummary {
    std::array<std::optional<double>, kDayFigureCount> figures;  // empty: no amount
    std::array<QString, kDayFigureCount> texts;                  // the value labels
    QString dailyCashBalance;                                    // plain number text
    QString totalCashBalance;
    QString dayEndText;                                          // lines each preceded by CR LF
};

// Caption of a figure's label ("Opening Cash", ...).
QString DayFigureCaption(int figure);

// The figures of day on db; amounts formatted with amountFormat ("#0.00"). A table that does not
// exist yet counts as no amount; other failures go to onError and the next figure follows.
DaySummary ComputeDaySummary(sd::Db& db, const QDate& day, const QString& amountFormat,
                             const std::function<void(const QString&)>& onError = {});

}  // namespace shell
