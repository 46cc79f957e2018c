/*
 * Prepares a bulk SMS to customers and keeps its records in the database. Customers with a mobile
 * or phone number are loaded, the ticked ones are turned into a comma-separated number list, and
 * that list and the message are filled into the gateway's address template. Message texts can be
 * stored for reuse, and a send is noted in the user log.
 */
#include "core/messaging/BulkSms.h"

#include "core/messaging/SmsGateway.h"
#include "core/messaging/SmsSchemes.h"
#include "core/users/Permission.h"

#include <QSqlQuery>

namespace messaging {

QVector<BulkCustomer> BulkCustomers(sd::Db& db)
{
    QVector<BulkCustomer> out;
    // The lambda reads columns by position, so the SELECT order must stay in step with it.
    // COALESCE makes a NULL number count as blank.
    db.eachValues(QStringLiteral("SELECT LName, LAliasName, MobileNo, Phone, Email, Area FROM tblLedger "
                                 "WHERE AccountGroupID = 10 AND (LENGTH(TRIM(COALESCE(MobileNo, ''))) > 0 "
                                 "OR LENGTH(TRIM(COALESCE(Phone, ''))) > 0) ORDER BY LName"),
                  {}, [&out](const QSqlQuery& q) {
                      out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                     q.value(3).toString(), q.value(4).toString(), q.value(5).toString()});
                      return true;
                  });
    return out;
}

// Mobile wins when both flags are set; with neither, the result is empty. Each customer adds a
// trailing comma, even one with no number at all.
QString CollectNumbers(const QVector<const BulkCustomer*>& ticked, bool mobileFirst, bool phoneFirst)
{
    if (!mobileFirst && !phoneFirst)
        return QString();
    QString out;
    for (const BulkCustomer* c : ticked) {
        const QString& first = mobileFirst ? c->mobile : c->phone;
        const QString& second = mobileFirst ? c->phone : c->mobile;
        out += (first.trimmed().isEmpty() ? second : first) + u',';
    }
    return out;
}

BulkRecipients Recipients(const QString& numbersBox, const QVector<const BulkCustomer*>& ticked, bool mobileFirst,
                          bool phoneFirst)
{
    BulkRecipients r;
    // The numbers come from the box, not from the ticked customers: "111, ,222," gives 111 and
    // 222.
    for (const QString& n : numbersBox.split(u',', Qt::SkipEmptyParts))
        if (!n.trimmed().isEmpty())
            r.numbers << n.trimmed();
    // Reuses the choice made by CollectNumbers for one customer at a time. If only the comma is
    // left, the customer is listed as without a number, by alias or else by name.
    for (const BulkCustomer* c : ticked)
        if (CollectNumbers({c}, mobileFirst, phoneFirst).remove(u',').trimmed().isEmpty())
            r.without << (c->alias.trimmed().isEmpty() ? c->name : c->alias);
    return r;
}

QString MessageCount(const QString& message)
{
    // Counts code points, so an emoji held as two UTF-16 units is one character.
    const qsizetype chars = message.toUcs4().size();
    return QStringLiteral("Chars in message %1 No of Messages %2").arg(chars).arg(chars / 120 + 1);
}

QStringList SavedTexts(sd::Db& db)
{
    QStringList out;
    // SaveText inserts without looking for an equal text, so DISTINCT keeps repeats out of the
    // list.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT message FROM tblSMSformats ORDER BY message")))
        out << r.text(QStringLiteral("message"));
    return out;
}

void SaveText(sd::Db& db, const QString& message)
{
    db.exec(QStringLiteral("INSERT INTO tblSMSformats (message) VALUES (?)"), {message});
}

BulkGateway ReadBulkGateway(sd::Db& db)
{
    BulkGateway g;
    const auto r = db.first(QStringLiteral("SELECT APIString, BalanceAPI FROM tbltransSMSScheme ORDER BY ID LIMIT 1"));
    // Without a scheme row, found is not set and both addresses stay unfilled.
    if (!r)
        return g;
    g.found = true;
    g.api = SchemeUrl(r->text(QStringLiteral("APIString")));
    g.balanceApi = SchemeUrl(r->text(QStringLiteral("BalanceAPI")));
    return g;
}

QString BulkUrl(const QString& apiTemplate, const QString& numbers, const QString& message)
{
    return FillUrl(apiTemplate, {{{QStringLiteral("MOBILENO")}, numbers},
                                 {{QStringLiteral("MESSAGE")}, DecodeStoredEscapes(message), true}});
}

void LogBulkSend(sd::Db& db, const QString& numbers, const QString& message)
{
    const qsizetype count = numbers.split(u',', Qt::SkipEmptyParts).size();
    // The message is filled in last, so a "%1" in its own text is not replaced. The log keeps its
    // first 400 characters.
    mdlMain::InsertUserLog(db, 2, QStringLiteral("SMS Sender"), QStringLiteral("frmSmsSender"), QString(),
                           QStringLiteral("Bulk SMS to %1 numbers : %2").arg(count).arg(message.left(400)), QString(),
                           QString(), QStringLiteral("0"));
}

}  // namespace messaging
