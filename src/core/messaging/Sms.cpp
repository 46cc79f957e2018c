/*
 * Fills voucher texts and passes voucher messages on to an installed sender. The scenario list
 * fixes the number of each event by position, and one table links each tag to the field of
 * SMSTagData that supplies its value. FillText walks that table for each "<" it meets, and
 * TextTags gives out the same tags as names. Sending goes through a single stored function, which
 * SetSender has to put in place before SendVoucherSMS does anything.
 */
#include "core/messaging/Sms.h"

#include <QVector>
#include <utility>

namespace SMSSendingScenario {

const QStringList& All()
{
    // The order is data: Number turns a position into the scenario number of a scheme's rows. An
    // entry inserted or moved shifts the numbers after it, so rows already stored would point to
    // another event. As it stands OnSale is 1, OnReceipt 4 and Welcome 13.
    static const QStringList all{OnSale,
                                 QStringLiteral("Send SMS When the Account Balance is Changed"),
                                 QStringLiteral("Send SMS On Making  Credit Sale Only"),
                                 OnReceipt,
                                 QStringLiteral("Send SMS Jobcard Estimate"),
                                 QStringLiteral("Send SMS On Making Service"),
                                 QStringLiteral("Send SMS On Making Sales Order"),
                                 QStringLiteral("Send SMS On Saving a JobCard Associated Sales"),
                                 QStringLiteral("Send SMS On updating Jobcard Status"),
                                 QStringLiteral("Send SMS On Saving a JobCard"),
                                 QStringLiteral("Send SMS On Service Due"),
                                 QStringLiteral("Send SMS On Insurance Due"),
                                 Welcome,
                                 QStringLiteral("Birthday Wish")};
    return all;
}

int Number(const QString& scenario)
{
    // indexOf gives -1 for an unknown text, so the sum is 0, a number SaveScheme skips.
    return int(All().indexOf(scenario)) + 1;
}

}  // namespace SMSSendingScenario

namespace SMSTemplateTags {

namespace {

// A tag and the field that fills it; no field: the scheme's own mobile number.
struct Tag {
    QString tag;
    // A pointer to a member, not to a value: it is applied to the SMSTagData of each call, so one
    // table serves all messages.
    QString SMSTagData::*field;
};

const QVector<Tag>& tags()
{
    // Several spellings share a field because the comparison is case-sensitive: "<AMOUNT>" and
    // "<Amount>" need an entry each.
    static const QVector<Tag> all{
        {QStringLiteral("<BILLNO>"), &SMSTagData::BillNo},
        {QStringLiteral("<TransNo>"), &SMSTagData::BillNo},
        {QStringLiteral("<BILL>"), &SMSTagData::BillNo},
        {QStringLiteral("<INVNO>"), &SMSTagData::BillNo},
        {QStringLiteral("<AMOUNT>"), &SMSTagData::Amount},
        {QStringLiteral("<Amount>"), &SMSTagData::Amount},
        {QStringLiteral("<MobNo>"), nullptr},
        {QStringLiteral("<MOBNO>"), nullptr},
        {QStringLiteral("<Measurement1>"), &SMSTagData::Measurement1},
        {QStringLiteral("<REGNO>"), &SMSTagData::RegNo},
        {QStringLiteral("<JobcardStatus>"), &SMSTagData::JobcardStatus},
        {QStringLiteral("<PARTY>"), &SMSTagData::Party},
        {QStringLiteral("<PARTYNAME>"), &SMSTagData::PartyName},
        {QStringLiteral("<JOBCARDMOBNO>"), &SMSTagData::JobcardMobNo},
        {QStringLiteral("<SERVICENAME>"), &SMSTagData::ServiceName},
        {QStringLiteral("<DUEDATE>"), &SMSTagData::DueDate},
        {QStringLiteral("<NARRATION>"), &SMSTagData::Narration},
        {QStringLiteral("<REFNO>"), &SMSTagData::RefNo},
        {QStringLiteral("<INVDATE>"), &SMSTagData::InvDate},
        {QStringLiteral("<CHEQDATE>"), &SMSTagData::ChequeDate},
        {QStringLiteral("<CHEQNO>"), &SMSTagData::ChequeNo},
        {QStringLiteral("<MOP>"), &SMSTagData::MOP},
        {QStringLiteral("<PREVBALAMOUNT>"), &SMSTagData::PrevBalance},
        {QStringLiteral("<CURBALAMT>"), &SMSTagData::CurBalance},
    };
    return all;
}

}  // namespace

const QStringList& TextTags()
{
    // Derived from the table once, on the first call, so a tag added there appears here without a
    // second edit.
    static const QStringList names = [] {
        QStringList out;
        for (const Tag& t : tags())
            out << t.tag;
        return out;
    }();
    return names;
}

const QStringList& Reference()
{
    // Kept by hand apart from the table: a tag added to one does not show up in the other.
    static const QStringList list{
        QStringLiteral("<BILLNO>"),        QStringLiteral("<TransNo>"),     QStringLiteral("<INVNO>"),
        QStringLiteral("<AMOUNT>"),        QStringLiteral("<MOBNO>"),       QStringLiteral("<REGNO>"),
        QStringLiteral("<JobcardStatus>"), QStringLiteral("<PARTY>"),       QStringLiteral("<PARTYNAME>"),
        QStringLiteral("<PREVBALAMOUNT>"), QStringLiteral("<CURBALAMT>"),   QStringLiteral("<ToMobNo>"),
        QStringLiteral("<JOBCARDMOBNO>"),  QStringLiteral("<SERVICENAME>"), QStringLiteral("<DUEDATE>"),
        QStringLiteral("<NARRATION>"),     QStringLiteral("<MOP>")};
    return list;
}

QString FillText(const QString& text, const SMSTagData& data, const QString& schemeMobile)
{
    // One pass over the text: at each "<" the first tag of the list that stands there is
    // replaced. No tag is the start of another (each ends in ">"), so this is the list's order
    // of replacement, and a value (a party called "<AMOUNT>") is never taken for a tag.
    QString out;
    out.reserve(text.size() + 64);
    qsizetype i = 0;
    while (i < text.size()) {
        // With "Bill <BILLNO> <b>" and bill number 7, the first "<" gives "7" and the second
        // stays, so the result is "Bill 7 <b>".
        const qsizetype lt = text.indexOf(u'<', i);
        if (lt < 0) {
            out += QStringView(text).mid(i);
            break;
        }
        out += QStringView(text).mid(i, lt - i);
        i = lt;
        const Tag* hit = nullptr;
        for (const Tag& t : tags())
            if (QStringView(text).mid(lt).startsWith(t.tag)) {
                hit = &t;
                break;
            }
        if (hit) {
            // A null member pointer must not be applied to data, so it is tested first and stands
            // for the scheme's mobile number.
            out += hit->field ? data.*(hit->field) : schemeMobile;
            i += hit->tag.size();
        } else {
            // Moves on by one character only, so a tag directly behind a stray bracket is still
            // found: "<<MOP>" becomes "<" and the value.
            out += u'<';
            ++i;
        }
    }
    return out;
}

}  // namespace SMSTemplateTags

namespace mdlSMS {

namespace {
Sender& slot()
{
    // Created on first use, so a sender can be installed even while other static objects are still
    // being set up.
    static Sender s;
    return s;
}
}  // namespace

Sender SetSender(Sender sender)
{
    // The old sender is moved out before the slot is overwritten; the caller can hand it back
    // later to restore it. An empty Sender switches sending off.
    Sender old = std::move(slot());
    slot() = std::move(sender);
    return old;
}

QString SendVoucherSMS(const SMSTagData& data, qint64 ledgerID, const QString& sendingScenario, int vchTypeID)
{
    if (!slot())
        return QString();
    return slot()(data, ledgerID, sendingScenario, vchTypeID);
}

}  // namespace mdlSMS
