/*
 * Loads and saves SMS schemes and sample texts, and assigns a scheme to customer ledgers. A scheme
 * has no row of its own: its common values are copied into each of its text rows, so saving an
 * edit replaces the whole set. Gateway URLs are sealed on the way into the table and opened
 * through SchemeUrl on the way out. The methods that save or assign run in a transaction, and
 * those for schemes write their log row before the commit.
 */
#include "core/messaging/SmsSchemes.h"

#include "core/Ids.h"
#include "core/Secrets.h"
#include "core/users/Permission.h"

namespace messaging {

namespace {
const QString kForm = QStringLiteral("frmSMSScheme");
const QString kAction = QStringLiteral("SMS Scheme");
}  // namespace

qint64 TemplateNumber(const QString& text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    // Letters, a number too large for 64 bits, zero and negatives all give 0: " 1007 " is 1007,
    // "12a" is 0.
    return ok && n > 0 ? n : 0;
}

std::optional<SmsScheme> LoadScheme(sd::Db& db, qint64 id)
{
    // The left join keeps rows whose voucher type has no match, such as 0 for not applicable.
    // Ordering by the row's own ID brings the texts back in the order they were inserted.
    const auto rows = db.rows(QStringLiteral("SELECT s.*, v.VchType FROM tbltransSMSScheme s "
                                             "LEFT JOIN tblVchType v ON v.VchTypeID = s.VchTypeID "
                                             "WHERE s.SMSSchID = ? ORDER BY s.ID"),
                              {id});
    if (rows.isEmpty())
        return std::nullopt;
    SmsScheme s;
    s.id = id;
    // The scheme's values are set again on each pass, which is harmless because SaveScheme writes
    // the same ones to each row.
    for (const sd::Row& r : rows) {
        s.name = r.text(QStringLiteral("SMSName"));
        s.senderCompany = r.text(QStringLiteral("SenderCompany"));
        s.productName = r.text(QStringLiteral("productName"));
        s.mobileNumber = r.text(QStringLiteral("MobileNUmber"));
        s.api = SchemeUrl(r.text(QStringLiteral("APIString")));
        s.balanceApi = SchemeUrl(r.text(QStringLiteral("BalanceAPI")));
        SchemeRow row;
        row.scenarioNumber = r.integer(QStringLiteral("SendingScenarioID"));
        row.scenario = r.text(QStringLiteral("SendingScenario"));
        row.text = r.text(QStringLiteral("SMSTemplate"));
        // NULL reads as blank, but SaveScheme stores a blank number as 0, so such a row comes back
        // as "0".
        row.approvalID = r.isNull(QStringLiteral("ApprovalID"))
                             ? QString()
                             : QString::number(r.value(QStringLiteral("ApprovalID")).toLongLong());
        row.vchTypeID = r.id(QStringLiteral("VchTypeID"));
        row.vchTypeName = row.vchTypeID == 0 ? kNotApplicable : r.text(QStringLiteral("VchType"));
        s.rows << row;
    }
    return s;
}

qint64 SaveScheme(sd::Db& db, const SmsScheme& scheme, bool editMode)
{
    // Covers the delete, the inserts and the log row together, so an edited scheme is not left
    // with its old texts gone and the new ones half written.
    sd::Transaction tx(db);
    qint64 id = scheme.id;
    if (editMode)
        db.exec(QStringLiteral("DELETE FROM tbltransSMSScheme WHERE SMSSchID = ?"), {id});
    else
        id = mdlControlManager::GetNextID(db, QStringLiteral("tbltransSMSScheme"), QStringLiteral("SMSSchID"));
    int saved = 0;
    // Rows without a scenario are dropped. If an edited scheme has no other rows, nothing remains
    // in the table and LoadScheme then finds no scheme under this id.
    for (const SchemeRow& r : scheme.rows) {
        if (r.scenarioNumber < 1)
            continue;
        db.exec(QStringLiteral("INSERT INTO tbltransSMSScheme (SMSSchID, SMSName, SenderCompany, productName, "
                               "SendingScenario, SMSTemplate, MobileNUmber, APIString, SendingScenarioID, ApprovalID, "
                               "VchTypeID, BalanceAPI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, scheme.name, scheme.senderCompany, scheme.productName, r.scenario, r.text, scheme.mobileNumber,
                 sd::secrets::Seal(scheme.api), r.scenarioNumber, TemplateNumber(r.approvalID), r.vchTypeID,
                 sd::secrets::Seal(scheme.balanceApi)});
        // Counts written rows, not offered ones: five rows with two unused are logged as 3 active
        // SMS.
        ++saved;
    }
    // The log names the scheme and its texts, never its gateway URLs: they carry the keys.
    mdlMain::InsertUserLog(db, editMode ? 1 : 2, kAction, kForm, QString(),
                           QStringLiteral("SMS Scheme : %1, %2 active SMS").arg(scheme.name).arg(saved), QString(), QString(),
                           QString::number(id));
    tx.commit();
    return id;
}

QString SchemeUrl(const QString& stored)
{
    return sd::secrets::Opened(stored);
}

int SealSchemeUrls(sd::Db& db)
{
    int sealed = 0;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT ID, APIString, BalanceAPI FROM tbltransSMSScheme"))) {
        const QString api = r.text(QStringLiteral("APIString"));
        const QString balance = r.text(QStringLiteral("BalanceAPI"));
        // A URL counts as clear when it has text and Unseal yields nothing for it; an empty one
        // needs no sealing.
        auto inClear = [](const QString& url) { return !url.isEmpty() && !sd::secrets::Unseal(url); };
        // Rows without a clear URL are passed over, so running the step again does not rewrite
        // what it has already sealed.
        if (!inClear(api) && !inClear(balance))
            continue;
        // Both columns are written even if just one was clear. Opening each through SchemeUrl
        // first keeps the one already sealed from being sealed twice.
        db.exec(QStringLiteral("UPDATE tbltransSMSScheme SET APIString = ?, BalanceAPI = ? WHERE ID = ?"),
                {sd::secrets::Seal(SchemeUrl(api)), sd::secrets::Seal(SchemeUrl(balance)), r.id(QStringLiteral("ID"))});
        ++sealed;
    }
    return sealed;
}

int SetSchemeForAllCustomers(sd::Db& db, qint64 schemeID, const QString& schemeName)
{
    sd::Transaction tx(db);
    // Overwrites whatever scheme a customer had before; the count of changed ledgers goes into the
    // log and back to the caller.
    const int n = db.exec(QStringLiteral("UPDATE tblLedger SET SMSSchID = ? WHERE AccountGroupID = 10"), {schemeID});
    mdlMain::InsertUserLog(db, 1, kAction, kForm, QString(),
                           QStringLiteral("SMS Scheme of all customers : %1 (%2 ledgers)").arg(schemeName).arg(n), QString(),
                           QString(), QString::number(schemeID));
    tx.commit();
    return n;
}

QVector<SampleText> SampleTexts(sd::Db& db)
{
    QVector<SampleText> out;
    for (const sd::Row& r :
         db.rows(QStringLiteral("SELECT SMSTemplateID, ApprovalID, SMSText FROM tblSMSTemplates ORDER BY SMSTemplateID")))
        out.push_back({r.id(QStringLiteral("SMSTemplateID")), r.text(QStringLiteral("ApprovalID")),
                       r.text(QStringLiteral("SMSText"))});
    return out;
}

std::optional<SampleText> LoadSampleText(sd::Db& db, qint64 id)
{
    const auto r = db.first(QStringLiteral("SELECT SMSTemplateID, ApprovalID, SMSText FROM tblSMSTemplates "
                                           "WHERE SMSTemplateID = ?"),
                            {id});
    if (!r)
        return std::nullopt;
    return SampleText{id, r->text(QStringLiteral("ApprovalID")), r->text(QStringLiteral("SMSText"))};
}

qint64 SaveSampleText(sd::Db& db, qint64 id, const QString& text, const QString& templateNumber)
{
    // The number is normalised before it is stored as text: " 0042 " becomes "42" and "abc"
    // becomes "0".
    const QString number = QString::number(TemplateNumber(templateNumber));
    sd::Transaction tx(db);
    // An update for an id that has no row changes nothing, and the id is still returned.
    if (id > 0) {
        db.exec(QStringLiteral("UPDATE tblSMSTemplates SET SMSText = ?, ApprovalID = ? WHERE SMSTemplateID = ?"),
                {text, number, id});
    } else {
        // The id is drawn inside the transaction that inserts the row, so both belong to one unit.
        id = mdlControlManager::GetNextID(db, QStringLiteral("tblSMSTemplates"), QStringLiteral("SMSTemplateID"));
        db.exec(QStringLiteral("INSERT INTO tblSMSTemplates (SMSTemplateID, ApprovalID, SMSText) VALUES (?, ?, ?)"),
                {id, number, text});
    }
    tx.commit();
    return id;
}

}  // namespace messaging
