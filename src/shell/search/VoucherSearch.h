#pragma once
// The voucher search: the criteria of the search window turned into one query for a voucher
// kind, its rows as the result list shows them, and the window a found voucher opens in.
// Every value is a bound parameter; texts searched for "contains" match the user's % and _ as
// themselves; amounts and running numbers compare as numbers. Knows no widget.

#include "core/db/Db.h"
#include "core/ui/LauncherHooks.h"
#include "shell/editwindow/EditList.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace shell::search {

enum class Family { None, Sales, Purchase, Order, Enquiry, StockJournal, Service, Accounts };
Family FamilyOf(const QString& kind);

// Operators by their place in the criterion lists.
enum Op { None = 0, Equals = 1, NotEqual = 2, Less = 3, Greater = 4, Between = 5 };
inline constexpr int kContains = 3;  // the narration list's third entry

struct Criteria {
    int numberOp = None;
    QString numberFrom, numberTo;
    int dateOp = None;
    QDate dateFrom, dateTo;
    int amountOp = None;
    QString amountFrom, amountTo;  // a text that is no number counts as 0
    int taxOp = None;
    QString tax;
    int partyOp = None;
    qint64 partyId = 0;    // the party; for accounts vouchers the debit ledger (0: none chosen)
    int mopOp = None;
    QString mop;           // mode of payment, or an enquiry's status
    qint64 creditLedgerId = 0;  // accounts vouchers: the credit ledger (0: none chosen)
    int narrationOp = None;
    QString narration;
};

struct Query {
    QString sql;
    sd::Params params;
    QStringList tables;  // all must exist, else nothing is found
    QStringList headers;  // the visible columns after the key
    QVector<editwin::ColType> types;
};

// Nothing for a kind outside the five families.
std::optional<Query> BuildQuery(const QString& kind, const Criteria& c);

struct FoundRow {
    QString key;  // first column + "Key" (cash vouchers: voucher id, "Key", line id)
    qint64 id = 0;  // the voucher id: the key's leading digits
    QStringList cells;
};
struct Found {
    QStringList headers;
    QVector<FoundRow> rows;
};
Found Find(sd::Db& db, const QString& kind, const Criteria& c);

// The leading digits of a key ("12Key34" gives 12).
qint64 IdOfKey(const QString& key);

// The active voucher types in their order, as the tree lists them.
QStringList ActiveTypes(sd::Db& db);

// The window a found voucher of the kind opens in (edit mode on its id); nothing when the kind
// opens none. typeName: the selected type's name as the tree shows it.
std::optional<sd::launcher::OpenArgs> OpenFound(const QString& kind, const QString& typeName, qint64 id);

}  // namespace shell::search
