#pragma once
// The bill's customer: the smart search under the party box, a scanned customer code, and what
// the chosen customer brings to the bill (standing discount, SMS scheme, loyalty card and points).

#include "sales/engine/SalesBill.h"

#include <QVector>
#include <optional>

namespace sd {
class Db;
}

namespace sales {

struct PartyHit {
    qint64 LID = 0;
    QString Code, Name, Address, Mobile, Phone;
};

// Customers (account group 10) whose code, name, mobile or phone holds the text, by code; at
// most limit of them. The text is searched as typed: quotes and wild cards are plain characters.
QVector<PartyHit> SearchParty(sd::Db& db, const QString& SearchText, int limit = 100);
// The ledger whose code is the scanned or typed text; none when no ledger has it.
std::optional<PartyHit> FindCustomerCode(sd::Db& db, const QString& Code);

class SalesCustomer {
public:
    SalesCustomer(sd::Db& db, SalesBill& bill, const VchTypeClass& vch) : db_(db), b_(bill), vch_(vch) {}
    // After the party box took a ledger: its standing bill discount (asked before an entered
    // discount is replaced), its SMS scheme and mobile number, and its loyalty card's points.
    void FillCustomerDiscount();
    // Delete in the party box: no party, and the discount boxes as without a customer discount.
    void ClearParty();

private:
    void fillPoints(qint64 ledger, qint64 cardId);
    sd::Db& db_;
    SalesBill& b_;
    const VchTypeClass& vch_;
};

}  // namespace sales
