/*
 * Finds customers and carries what a chosen customer brings into the bill. SearchParty and
 * FindCustomerCode only read and return hits; the caller puts the chosen ledger on the bill.
 * FillCustomerDiscount then works from the bill's PartyID: it resets the points, reads the ledger,
 * settles the discount, lets fillPoints add the loyalty card and recalculates the bill. ClearParty
 * takes the party and its discount off again.
 */
#include "sales/engine/SalesParty.h"

#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/db/Db.h"
#include "platform/Messages.h"
#include "sales/engine/SalesCalc.h"
#include "shell/pickers/PickerSql.h"

namespace sales {

namespace {
// Both queries that feed this must select all six of these columns.
PartyHit hitOf(const sd::Row& r)
{
    PartyHit h;
    h.LID = r.id(QStringLiteral("LID"));
    h.Code = r.text(QStringLiteral("LAliasName"));
    h.Name = r.text(QStringLiteral("LName"));
    h.Address = r.text(QStringLiteral("Address"));
    h.Mobile = r.text(QStringLiteral("MobileNo"));
    h.Phone = r.text(QStringLiteral("Phone"));
    return h;
}
}  // namespace

QVector<PartyHit> SearchParty(sd::Db& db, const QString& SearchText, int limit)
{
    const QString like = pickers::LikeAnywhere(SearchText);
    // One LIKE test is built per column and the same pattern bound for each, four in all; the
    // limit is bound last because its placeholder stands last.
    QStringList any;
    sd::Params p;
    for (const char* col : {"LAliasName", "LName", "MobileNo", "Phone"}) {
        any << QString::fromLatin1(col) + QStringLiteral(" LIKE ?") + pickers::kEscape;
        p << like;
    }
    p << limit;
    QVector<PartyHit> out;
    // The brackets around the OR tests keep the account group condition in force for all four
    // columns.
    db.each(QStringLiteral("SELECT LID, LAliasName, LName, Address, MobileNo, Phone FROM tblLedger "
                           "WHERE AccountGroupID = 10 AND (") +
                any.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY LAliasName, LID LIMIT ?"),
            p, [&](const sd::Row& r) {
                out << hitOf(r);
                return true;
            });
    return out;
}

// Matches the whole code after trimming, and unlike SearchParty sets no condition on the account
// group.
std::optional<PartyHit> FindCustomerCode(sd::Db& db, const QString& Code)
{
    const auto r = db.first(QStringLiteral("SELECT LID, LAliasName, LName, Address, MobileNo, Phone FROM tblLedger "
                                           "WHERE LAliasName = ?"),
                            {Code.trimmed()});
    if (!r)
        return std::nullopt;
    return hitOf(*r);
}

// Sets fields only; the bill's amounts are not recalculated here.
void SalesCustomer::ClearParty()
{
    b_.Party.clear();
    b_.PartyLocked = false;
    b_.PartyID = 0;
    b_.PartyAddress.clear();
    b_.PartyMobile.clear();
    b_.PartyCaption = QStringLiteral("Party [F12]:");
    b_.DiscPerTag = 0;
    b_.DiscPer = 0;
    b_.DiscPerEnabled = true;
    b_.DiscPerBold = false;
    b_.DiscountAmt = 0;
    b_.DiscAmtEnabled = false;
    b_.lblDiscount.clear();
}

void SalesCustomer::FillCustomerDiscount()
{
    const auto l = db_.first(QStringLiteral("SELECT DiscPer, SMSSchID, MobileNo, CustomerCardID, LName, LAliasName "
                                            "FROM tblLedger WHERE LID = ?"),
                             {b_.PartyID});
    // The card of the party before stays with it.
    b_.PointsBalance = b_.TargetPoints = b_.PointsPercent = 0;
    b_.PointsCaption.clear();
    b_.CustomerPointsCaption.clear();
    b_.PointsReached = false;
    b_.CustomerCardID = 0;
    if (l) {
        b_.SMSSchID = l->id(QStringLiteral("SMSSchID"));
        // A null mobile number is kept as the text "0".
        b_.PartyMobile = l->isNull(QStringLiteral("MobileNo")) ? QStringLiteral("0") : l->text(QStringLiteral("MobileNo"));
        // A real party shows its name, unless the box shows the code it was found by.
        if (b_.PartyID > 101 && b_.Party.trimmed().compare(l->text(QStringLiteral("LAliasName")).trimmed(),
                                                           Qt::CaseInsensitive) != 0)
            b_.Party = l->text(QStringLiteral("LName"));
        const double disc = l->num(QStringLiteral("DiscPer"));
        // Nothing is asked or changed when the bill already has the customer's percentage.
        bool change = b_.DiscPer != disc;
        // An entered amount is replaced only with consent. With 25 off on the bill and a 5%
        // customer, Yes clears the 25 and sets 5%; No keeps the 25 and the old percentage.
        if (change && b_.DiscountAmt > 0)
            change = sd::MsgBox(QStringLiteral("Already a discount is affected on your bill. do you want to  change bill "
                                               "discount percentage from ") +
                                    fig::text(b_.DiscPer) + QStringLiteral("% to  ") + fig::text(disc) +
                                    QStringLiteral("%"),
                                sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes;
        if (change) {
            b_.DiscPer = 0;
            b_.DiscountAmt = 0;
            b_.DiscPerTag = 0;
            // Modes 0 and 2 let the customer's percentage in. In the other modes the discount
            // stays at zero, and the user is told if the customer has one.
            if (vch_.DiscountMode == 0 || vch_.DiscountMode == 2) {
                b_.DiscPerTag = disc;
                b_.DiscPer = disc;
            } else if (disc > 0) {
                sd::MsgBox(QStringLiteral("This customer is entitled to get ") + fig::text(disc) +
                               QStringLiteral("% of BillDiscount. Software is currently unable to apply the discount "
                                              "percentage as bill discount is disabled in settings. "),
                           sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            }
        }
        const qint64 card = l->id(QStringLiteral("CustomerCardID"));
        // Points need both the voucher setting and a card id of at least 1.
        if (vch_.BLNCUSTOMERPOINTS && card >= 1)
            fillPoints(b_.PartyID, card);
    }
    b_.DiscPerEnabled = true;
    b_.DiscAmtEnabled = false;
    // Follows DiscPerTag, so bold type and caption mark a discount that came from the customer,
    // also after a No above.
    b_.DiscPerBold = b_.DiscPerTag > 0;
    b_.lblDiscount = b_.DiscPerTag > 0 ? QStringLiteral("Customer Discount:") : QStringLiteral("Invoice Discount:");
    SalesCalc(b_, vch_).CalcAmounts();
}

void SalesCustomer::fillPoints(qint64 ledger, qint64 cardId)
{
    // A card that no longer exists leaves the cleared points fields as they are.
    const auto s = db_.first(QStringLiteral("SELECT * FROM tblCustomerCard WHERE CustomerCardID = ?"), {cardId});
    if (!s)
        return;
    // The balance is points debited less points credited: 120 earned and 50 used leave 70.
    b_.PointsBalance =
        db_.scalar(QStringLiteral("SELECT COALESCE(SUM(DrPoint - CrPoint), 0) FROM tblCCardLedger WHERE CustomerID = ?"),
                   {ledger})
            .toDouble();
    b_.TargetPoints = s->num(QStringLiteral("targetPoints"));
    b_.PointsCaption = QStringLiteral("Points : ") + mdlMain::NumberText(b_.PointsBalance, 2);
    // A balance equal to the target counts as reached.
    b_.PointsReached = !(b_.TargetPoints > b_.PointsBalance);
    const QDate from = s->date(QStringLiteral("ValidFrom")), to = s->date(QStringLiteral("ValidTo"));
    const double salesValue = s->num(QStringLiteral("SalesValue")), perValue = s->num(QStringLiteral("PointforSV"));
    const QString fmt = QStringLiteral("dd/MMM/yyyy");
    b_.CustomerCardID = cardId;
    b_.CustomerPointsCaption = from.toString(fmt) + u'-' + to.toString(fmt) + QStringLiteral("\r\nSales Value : ") +
                               mdlMain::NumberText(salesValue) + QStringLiteral("Points per Sales Value : ") +
                               mdlMain::NumberText(perValue) + QStringLiteral(" target points : ") +
                               mdlMain::NumberText(b_.TargetPoints);
    const QDate billDate = b_.VchDate;
    // The card is valid on both its first and its last day.
    if (billDate.isValid() && from.isValid() && to.isValid() && billDate >= from && billDate <= to)
        b_.PointsPercent = salesValue > 0 ? perValue / salesValue * 100 : 0;
    else
        b_.PointsCaption = QStringLiteral("No Valid card Schemes");
}

}  // namespace sales
