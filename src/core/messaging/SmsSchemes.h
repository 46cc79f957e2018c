#pragma once
// SMS schemes as the scheme master keeps them: one tbltransSMSScheme row per active text
// (scenario and voucher type), each repeating the scheme's gateway values; the sample texts of
// tblSMSTemplates the active texts are chosen from.

#include "core/db/Db.h"

#include <QString>
#include <QVector>
#include <optional>

namespace messaging {

struct SchemeRow {
    int scenarioNumber = 0;  // 0: the row holds nothing and is not saved
    QString scenario;        // one of SMSSendingScenario::All()
    QString text;            // the SMS text with its tags
    QString approvalID;      // the gateway's approved-template number
    qint64 vchTypeID = 0;    // 0: "<Not Applicable>"
    QString vchTypeName;
};

// The gateway URLs carry the account's key: they are stored sealed (core/Secrets.h) and read
// through SchemeUrl, so no read of the table shows them.
struct SmsScheme {
    qint64 id = 0;
    QString name, senderCompany, productName, mobileNumber, api, balanceApi;
    QVector<SchemeRow> rows;
};

inline const QString kNotApplicable = QStringLiteral("<Not Applicable>");

// The scheme with its rows in the order they were saved; the scheme values of the last row.
std::optional<SmsScheme> LoadScheme(sd::Db& db, qint64 id);

// One unit of work: an edited scheme's rows taken out (a new scheme draws the next id), every
// row with a scenario written, the log row. Returns the scheme's id. A second text for one
// scenario and voucher type fails the unit on the table's key.
qint64 SaveScheme(sd::Db& db, const SmsScheme& scheme, bool editMode);

// A stored gateway URL (APIString, BalanceAPI) as the gateway is asked it.
QString SchemeUrl(const QString& stored);
// Seals every gateway URL stored in clear (the schema step); how many rows were.
int SealSchemeUrls(sd::Db& db);

// Every customer ledger (account group 10) takes the scheme, with a log row. Returns how many.
int SetSchemeForAllCustomers(sd::Db& db, qint64 schemeID, const QString& schemeName);

struct SampleText {
    qint64 id = 0;
    QString approvalID;
    QString text;
};
QVector<SampleText> SampleTexts(sd::Db& db);
std::optional<SampleText> LoadSampleText(sd::Db& db, qint64 id);
// id 0: a new sample under the next id; else that sample rewritten. templateNumber is stored as
// its number (0 when it is none). Returns the sample's id.
qint64 SaveSampleText(sd::Db& db, qint64 id, const QString& text, const QString& templateNumber);

// A typed template number as the number stored: its digits, 0 when it is no number.
qint64 TemplateNumber(const QString& text);

}  // namespace messaging
