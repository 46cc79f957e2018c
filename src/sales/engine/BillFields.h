#pragma once
// The fields that act on a whole bill, as the sales and the counter window take them: the bill
// discount's percent and amount following each other, the ledger chooser of the other expense and
// of a card's bank, and the round-off line's caption. No widget.

#include "books/VchTypeClass.h"
#include "sales/engine/SalesBill.h"

namespace sd {
class Db;
}

namespace sales::BillFields {

// A percent typed into the bill discount (above 100 it is 100: true then): the amount follows on
// the bill's amount, the amount box is enabled only without a percent (a customer's standing
// percent is changed through the amount only); the bill is recomputed.
bool DiscPerTyped(SalesBill& b, const VchTypeClass& vch, double per);
// An amount typed: the percent follows on the bill's amount, its box enabled only without an
// amount; the bill is recomputed.
void DiscAmtTyped(SalesBill& b, const VchTypeClass& vch, double amount);

enum class LedgerChoice { Expense, CardBank };
// The chooser's ledgers: any ledger of a group for the other expense, the banks and ledger 4 for a card.
QVector<ListEntry> ChooserLedgers(sd::Db& db, LedgerChoice what);
// The chosen ledger becomes this bill's; the company's default ("OtherExpense", "BankLedger") too
// for a user who may edit voucher types, whom the sales window asks the same. Returns the caption
// shown for it: the expense ledger's alias cut to 15 characters, the bank's list text.
QString TakeLedger(sd::Db& db, SalesBill& b, LedgerChoice what, qint64 lid, const QString& listText);

// The round-off line's caption, kept for this user in the registry.
QString RoundOffCaption(const QString& fallback);
void SaveRoundOffCaption(const QString& caption);

}  // namespace sales::BillFields
