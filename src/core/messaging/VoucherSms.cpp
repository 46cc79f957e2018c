/*
 * Builds the SMS for one event of one ledger, up to the point where the user is asked. The ledger
 * names the scheme and the number, the scheme's row for the event holds template and URL, and the
 * same tags fill both message texts. Every early return leaves the outcome to tell why it stopped;
 * recipient, texts and URL are filled only on the way to Ready.
 */
#include "core/messaging/VoucherSms.h"

#include "core/messaging/SmsGateway.h"
#include "core/messaging/SmsSchemes.h"

namespace messaging {

VoucherSms PrepareVoucherSms(sd::Db& db, SMSTagData& tags, qint64 ledgerID, const QString& scenario, int vchTypeID,
                             const QString& providerName)
{
    VoucherSms out;
    const auto ledger = db.first(QStringLiteral("SELECT SMSSchID, MobileNo FROM tblLedger WHERE LID = ?"), {ledgerID});
    if (!ledger)
        return out;
    const qint64 scheme = ledger->id(QStringLiteral("SMSSchID"));
    // The caller's tags change here even when the result then stays silent.
    tags.MobileNo = ledger->text(QStringLiteral("MobileNo"));
    if (tags.MobileNo.isEmpty())
        tags.MobileNo = tags.JobcardMobNo;
    if (scheme == 0)
        return out;
    // Tested after the scheme, so a ledger without a scheme stays silent even if its number is too
    // short.
    if (tags.MobileNo.size() < 10) {
        out.outcome = VoucherSms::Outcome::BadNumber;
        return out;
    }

    // Text compares without case in the database; the scenario must match exactly, so it is
    // compared here.
    QString sql = QStringLiteral("SELECT SendingScenario, SMSTemplate, MobileNUmber, APIString, ApprovalID "
                                 "FROM tbltransSMSScheme WHERE SMSSchID = ?");
    sd::Params params{scheme};
    if (vchTypeID != 0) {
        sql += QStringLiteral(" AND VchTypeID = ?");
        params << vchTypeID;
    }
    // The loop below takes the first match, so the lowest ID wins when several rows share the
    // scenario.
    sql += QStringLiteral(" ORDER BY ID");
    std::optional<sd::Row> row;
    for (const sd::Row& r : db.rows(sql, params))
        if (r.text(QStringLiteral("SendingScenario")) == scenario) {
            row = r;
            break;
        }
    if (!row)
        return out;

    const QString text = row->text(QStringLiteral("SMSTemplate"));
    const QString schemeMobile = row->text(QStringLiteral("MobileNUmber"));
    const QString api = SchemeUrl(row->text(QStringLiteral("APIString")));
    if (!providerName.isEmpty() && api.toUpper().contains(providerName.toUpper())) {
        out.outcome = VoucherSms::Outcome::NoWorkingKey;
        return out;
    }
    const QString approval =
        row->isNull(QStringLiteral("ApprovalID")) ? QString()
                                                  : QString::number(row->value(QStringLiteral("ApprovalID")).toLongLong());
    out.recipient = tags.MobileNo;
    out.prompt = ConfirmationPrompt(SMSTemplateTags::FillText(text, tags, schemeMobile));
    // Escapes are decoded in the template before the tags go in, so a backslash in a customer's
    // name is not decoded. The prompt is filled from the undecoded template.
    out.text = SMSTemplateTags::FillText(DecodeStoredEscapes(text), tags, schemeMobile);
    out.url = FillUrl(api, {{{QStringLiteral("<ToMobNo>")}, out.recipient},
                            {{QStringLiteral("MOBILENO")}, out.recipient},
                            {{QStringLiteral("<TemplateID>")}, approval},
                            {{QStringLiteral("<TEMPLATEID>")}, approval},
                            {{QStringLiteral("<JOBCARDMOBNO>")}, tags.JobcardMobNo},
                            {{QStringLiteral("<MESSAGE>"), QStringLiteral("MESSAGE")}, out.text, true}});
    out.outcome = VoucherSms::Outcome::Ready;
    return out;
}

}  // namespace messaging
