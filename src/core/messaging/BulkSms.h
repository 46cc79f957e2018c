#pragma once
// The bulk sender's engine: the customers that can be texted, the numbers of those ticked, the
// message counter, the saved texts and the one request that sends a text to many numbers.

#include "core/db/Db.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace messaging {

struct BulkCustomer {
    QString name, alias, mobile, phone, email, area;
};

// Customers (account group 10) with a mobile or phone number, by name.
QVector<BulkCustomer> BulkCustomers(sd::Db& db);

// The numbers of the ticked customers in list order, each followed by ",": mobileFirst takes a
// customer's mobile number unless it is blank, else the phone; phoneFirst the other way round
// (mobileFirst wins when both are set); neither takes nothing.
QString CollectNumbers(const QVector<const BulkCustomer*>& ticked, bool mobileFirst, bool phoneFirst);

// The numbers a send goes to: those of the numbers box (separated by ","), and the ticked
// customers for whom the two choices take no number, by their short names.
struct BulkRecipients {
    QStringList numbers;
    QStringList without;
};
BulkRecipients Recipients(const QString& numbersBox, const QVector<const BulkCustomer*>& ticked, bool mobileFirst,
                          bool phoneFirst);

// "Chars in message N No of Messages M": one message per started 120 characters, so 120 make 2.
QString MessageCount(const QString& message);

// The saved texts: distinct, in text order.
QStringList SavedTexts(sd::Db& db);
void SaveText(sd::Db& db, const QString& message);

// The gateway of the first scheme row (its URL template and balance URL); found false when
// there is no scheme.
struct BulkGateway {
    bool found = false;
    QString api, balanceApi;
};
BulkGateway ReadBulkGateway(sd::Db& db);

// The request: "MOBILENO" takes the numbers, "MESSAGE" the text (at the end when the template
// has no "MESSAGE"), each percent-encoded as one value.
QString BulkUrl(const QString& apiTemplate, const QString& numbers, const QString& message);

// The log row of a bulk send: how many numbers, never the URL.
void LogBulkSend(sd::Db& db, const QString& numbers, const QString& message);

}  // namespace messaging
