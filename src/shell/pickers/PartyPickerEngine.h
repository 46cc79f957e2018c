#pragma once
// The party picker's database side: customers (group 10) and suppliers (group 11), never the
// technical ledgers 45 to 48.

#include "core/db/Db.h"

#include <QVector>
#include <optional>

namespace pickers {

struct PartyRow {
    qint64 lid = 0;
    int groupId = 0;
    QString alias, name, address, phone, taxNo, creditDays;
    QString credit;  // the credit limit, "0" when Null
    bool isCustomer() const { return groupId == 10; }
};

// Full load: every party by group and alias (the first ten when top10); the address is its
// first 200 characters followed by the phone, line breaks removed.
QVector<PartyRow> LoadParties(sd::Db& db, bool top10);

// The search of the four boxes; codeAsName compares the code box with the names (field-search
// mode) instead of the aliases. At most `limit` rows.
struct PartyFilter {
    QString code, name, address, mobile;
    bool codeAsName = false;
    int limit = 200;
    bool isBlank() const;
};
QVector<PartyRow> FilterLedgers(sd::Db& db, const PartyFilter& f);

// The first party of the list (suppliers or customers) whose fields contain the texts; 0 when none.
qint64 FindFirstParty(sd::Db& db, bool supplier, const PartyFilter& f);

// One party as a search load shows it (for the patch after a ledger save); nullopt when it is
// not a party or is a technical ledger.
std::optional<PartyRow> ReadParty(sd::Db& db, qint64 lid);

}  // namespace pickers
