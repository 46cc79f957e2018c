#pragma once
// How a bill is paid: cash, credit, card or a mix of cash, card, coupons and credit. The card
// panel's arithmetic and checks; the save stores and posts what they leave in the bill.

#include "sales/engine/SalesBill.h"

namespace sd {
class Db;
}

namespace sales::payment {

// The mod-10 check of a card number as the counter has always run it. False for an empty number
// or one with other characters than digits (error then says so).
bool CheckCardNumber(const QString& CardNo, QString* error = nullptr);
// The digit sum of a doubled digit: "10" to "18" give "1" to "9"; smaller values come back as they are.
QString SumDigits(const QString& Text);
// "VISA" for a number starting with 4, "MASTERCARD" with 5; otherwise the type shown before.
QString CardType(const QString& CardNo, const QString& shownBefore);
// The card number as it may be kept: "XXXX" and its last four digits (empty without digits).
QString MaskedCardNumber(const QString& CardNo);

// The coupons: denomination x count of the four kinds, each rounded to the amount decimals.
double CouponTotal(const SalesBill& b);
// What is left on credit: the bill less cash, card and coupons (negative when more was paid).
double CreditPart(const SalesBill& b);
// Tabbing into the card amount: an empty card amount takes what cash and coupons leave.
double CardRest(const SalesBill& b);

// The ledgers that take card money (bank ledgers and the seeded BANK) and coupon providers.
QVector<ListEntry> CardBanks(sd::Db& db);
QVector<ListEntry> CouponLedgers(sd::Db& db);

// The panel's save button: what stops the save (after its message), or Ok with the bank and
// coupon ledgers chosen on the bill. A bill without coupons needs no coupon ledger.
enum class MixedCheck { Ok, NothingPaid, CreditToOneTimeCustomer, NoBank, NoCoupon };
MixedCheck CheckMixedMode(SalesBill& b, const PickList& banks, const PickList& coupons);

}  // namespace sales::payment
