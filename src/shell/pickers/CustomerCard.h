#pragma once
// What the customer card shows of one party: its details, a summary of its sales by payment
// mode, its balance and its ledger statement from the start of the financial year.

#include "core/db/Db.h"

#include <QDate>
#include <QStringList>
#include <QVector>

namespace pickers {

struct CardLine {
    enum Style { Plain, Balance, Header, Narration };
    QStringList cells;  // ten cells; 5 to 9 hidden (6 TrID, 7 TrType, 8 reference)
    Style style = Plain;
};

struct CustomerCardData {
    bool hasSales = false;  // false: "No transactions to show"
    qint64 ledgerId = 0;
    QString name, alias, address, phone, mobile, email;
    QVector<CardLine> lines;  // grid rows from row 0
};

CustomerCardData BuildCustomerCard(sd::Db& db, qint64 ledgerId, const QDate& appDate, const QDate& fyStart,
                                   const QString& amountFormat);

}  // namespace pickers
