/*
 * Holds the arithmetic and checks of the payment panel. CouponTotal, CreditPart and CardRest
 * derive amounts from the bill without changing it, and the card functions work on the number's
 * text alone. CardBanks and CouponLedgers supply lists of ledgers to choose from; CheckMixedMode
 * takes such lists, decides whether a mixed payment can be saved and writes the chosen ledgers
 * into the bill.
 */
#include "sales/engine/SalesPayment.h"

#include "core/Figures.h"
#include "core/db/Db.h"
#include "platform/Messages.h"
#include "platform/Tray.h"

namespace sales::payment {

QString SumDigits(const QString& Text)
{
    // Adds the first two characters: "16" gives 1 + 6 = 7.
    if (fig::value(Text) >= 10 && Text.size() >= 2)
        return QString::number(Text.at(1).digitValue() + Text.at(0).digitValue());
    return Text;
}

bool CheckCardNumber(const QString& CardNo, QString* error)
{
    // A failed check sum returns false without touching error; only an empty number or a wrong
    // character writes a reason.
    const QString n = CardNo;
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (n.isEmpty())
        return fail(QStringLiteral("Please enter the card number."));
    // Stops before the last character, which the sum below deals with.
    for (qsizetype i = 0; i + 1 < n.size(); ++i)
        if (!n.at(i).isDigit() || n.at(i).digitValue() < 0)
            return fail(QStringLiteral("The card number may hold digits only."));
    // The last digit as it stands (another character counts 0); going left, every other digit
    // from the one before it doubled.
    int sum = n.back().isDigit() ? n.back().digitValue() : 0;
    bool doubled = true;
    // For "18" the 8 counts as it is and the 1 doubled as 2; the sum 10 ends in 0 and the number
    // passes.
    for (qsizetype i = n.size() - 2; i >= 0; --i, doubled = !doubled) {
        const int d = n.at(i).digitValue();
        sum += doubled ? SumDigits(QString::number(d * 2)).toInt() : d;
    }
    return sum % 10 == 0;
}

QString CardType(const QString& CardNo, const QString& shownBefore)
{
    const QString t = CardNo.trimmed();
    if (t.startsWith(u'4'))
        return QStringLiteral("VISA");
    if (t.startsWith(u'5'))
        return QStringLiteral("MASTERCARD");
    return shownBefore;
}

QString MaskedCardNumber(const QString& CardNo)
{
    // Separators are dropped first, so "1234-5678" gives "XXXX5678".
    QString digits;
    for (QChar ch : CardNo)
        if (ch.isDigit())
            digits += ch;
    return digits.isEmpty() ? QString() : QStringLiteral("XXXX") + digits.right(4);
}

double CouponTotal(const SalesBill& b)
{
    double total = 0;
    // Each kind is rounded before it is added: 3 x 50 and 2 x 20 make 190.
    for (int i = 0; i < 4; ++i)
        total += fig::roundAmount(fig::value(b.Denomination[i]) * fig::value(b.CouponNos[i]));
    return fig::roundAmount(total);
}

double CreditPart(const SalesBill& b)
{
    // A bill of 1000 with 400 cash, 300 card and 100 coupons leaves 200 on credit.
    return fig::roundAmount(b.Balance - (b.CashPaid + b.CardPaid + b.CouponAmt));
}

double CardRest(const SalesBill& b)
{
    return fig::roundAmount(b.Balance - b.CashPaid - b.CouponAmt);
}

namespace {
// The condition goes into the SQL as it stands, so callers pass fixed text only.
QVector<ListEntry> ledgers(sd::Db& db, const QString& where)
{
    QVector<ListEntry> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT LID, LAliasName FROM tblLedger WHERE ") + where +
                                    QStringLiteral(" ORDER BY LAliasName")))
        out.push_back({r.id(QStringLiteral("LID")), r.text(QStringLiteral("LAliasName"))});
    return out;
}
}  // namespace

QVector<ListEntry> CardBanks(sd::Db& db)
{
    return ledgers(db, QStringLiteral("BlnBank = 1 OR LID = 4"));
}

QVector<ListEntry> CouponLedgers(sd::Db& db)
{
    return ledgers(db, QStringLiteral("BlnCoupon = 1"));
}

// The checks run in a fixed order and the first that fails ends the work with its own message.
MixedCheck CheckMixedMode(SalesBill& b, const PickList& banks, const PickList& coupons)
{
    // What is not paid counts as credit: a bill of 500 with no amounts entered is 500 on credit
    // and goes on to the party check.
    const double credit = CreditPart(b);
    if (credit == 0 && b.CashPaid + b.CardPaid + b.CouponAmt == 0) {
        Module2::ShowBalloon(QStringLiteral("You have choosen a Mixed Mode of payment. Please provide amounts to Cash,card "
                                            "and credit"));
        return MixedCheck::NothingPaid;
    }
    if (credit != 0 && b.PartyID <= 101) {
        sd::MsgBox(QStringLiteral("Credit bills can't be processed to One time customer. Please choose a customer to "
                                  "proceed with accounting Rs ") +
                       fig::amount(credit) + QStringLiteral(" as Credit"),
                   sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return MixedCheck::CreditToOneTimeCustomer;
    }
    if (banks.items.isEmpty()) {
        sd::MsgBox(QStringLiteral("Please choose bank ledger properly"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return MixedCheck::NoBank;
    }
    // Without a choice the first ledger of the list is taken. This is written before the coupon
    // check, so it stays on the bill even if that check fails.
    b.CardBankID = banks.chosen() ? banks.id() : banks.items.first().id;
    // Coupons need the ledger of their provider; a bill without them needs none.
    if (b.CouponAmt != 0) {
        if (coupons.items.isEmpty()) {
            sd::MsgBox(QStringLiteral("Please choose coupon ledger properly"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            return MixedCheck::NoCoupon;
        }
        b.CouponLID = coupons.chosen() ? coupons.id() : coupons.items.first().id;
    } else if (!coupons.items.isEmpty()) {
        b.CouponLID = coupons.chosen() ? coupons.id() : coupons.items.first().id;
    }
    return MixedCheck::Ok;
}

}  // namespace sales::payment
