#pragma once
// A voucher's running number: the next of its voucher type, drawn as late as a save can and under
// a lock of that type alone (sd::Db::lockTable with the type), so counters billing on other types
// never wait for each other and the numbers of a type stay gap-free.
//
// On PostgreSQL, in a unit of its own, the server draws the number in the unit's commit message:
// the statement that writes the voucher's numbered rows takes the lock and the number, and the
// lock is never held across a round trip or the program's own work. Until then the program knows
// the number only as a stand-in: rows written before the draw carry it and are filled in by the
// drawing statement (fill()), rows written after it carry the unit's ServerNumber placeholder
// (sd::Db::valueMark). Elsewhere (SQLite, whose writer holds the database from the unit's start;
// a caller's unit; a save drawing again after a number was found taken) the number is drawn on
// this side: the lock, then the type's highest number read. Internal ids never come from here:
// they are the engine's (sd::Db::nextIds, drawIdsAhead).

#include "core/db/Db.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace voucher {

// Where a kind keeps its numbers: its voucher table, the voucher's id, the number as the user
// sees it (prefix included) and the running number, per voucher type (column VchType); sort, when
// given, repeats the running number. A table without a type column (typed false) is one series
// for all its vouchers, under the table's lock; its numbers are always drawn on this side.
struct NumberTable {
    const char* table;
    const char* id;
    const char* number;
    const char* running;
    const char* sort = nullptr;
    bool typed = true;
};
inline constexpr NumberTable kSalesNumbers{"tblSales", "InvId", "InvNo", "AutoNum", "SortNUmber"};
inline constexpr NumberTable kPurchaseNumbers{"tblPurchase", "InvId", "InvNo", "AutoNumber", "SortNumber"};
inline constexpr NumberTable kOrderNumbers{"tblOrder", "InvId", "InvNo", "AutoNum"};
inline constexpr NumberTable kAccountsNumbers{"tblNotes", "VchId", "VchNo", "AutoNum"};

// The largest running number the books hold; a number above it counts as 0.
inline constexpr qint64 kMaxRunningNumber = 2147483647;

// How a new voucher takes its number. By default it shows prefix + the type's next running number.
struct NumberRule {
    QString prefix;
    // Off: the voucher shows `typed` (the number stays as typed).
    bool showsNext = true;
    QString typed;
    // Off: the running number is `typedRunning` instead of the next.
    bool runsNext = true;
    qint64 typedRunning = 0;
    // The number the type's first voucher takes (when no voucher of the type holds a running
    // number yet), with its running number: a number the user typed or gave when asked.
    std::optional<QString> first;
    qint64 firstRunning = 0;
    // A typed number another voucher of the type holds is refused (Taken); so is the next number
    // when a voucher typed by hand holds it. With copyOf, a copy still showing the number of the
    // voucher it was copied from takes the next number instead.
    bool refuseTaken = false;
    qint64 copyOf = 0;
    // The voucher keeps the number it already holds (an edit saved again under its own number):
    // nothing is read, the lock goes with the unit's next message, and the type's unique number
    // refuses it should another voucher have taken it meanwhile (the save may then draw again
    // with the number checked, which tells it).
    bool kept = false;

    bool drawsNext() const { return showsNext || runsNext || first.has_value(); }
};

class RunningNumber {
public:
    RunningNumber(sd::Db& db, const NumberTable& table);

    // The type's next running number as it stands now, for a window to offer (nothing is locked).
    static qint64 Offered(sd::Db& db, const NumberTable& table, const QString& vchType);
    // A subquery of the type's highest running number (NULL when it has none), the type its one
    // parameter (none for a table that is one series): read from the end of the index that keys
    // the numbers by type, never from all the type's vouchers.
    static QString highestSql(const NumberTable& table);

    // A unit begins: whether its number is drawn by the server with its commit (decided by the
    // save, see VoucherSave). Nothing of an earlier unit is kept.
    void start(bool server);
    bool onServer() const { return server_; }

    // The text rows written before the draw carry where the number goes.
    static const QString& standIn();
    // A statement that puts the number into rows written before the draw: given the SQL of the
    // number (its parameters already in params), the statement with its own parameters appended.
    using Fill = std::function<QString(const QString& number, sd::Params& params)>;
    void fill(Fill f) { fills_.push_back(std::move(f)); }

    // Draws the voucher's number under the type's lock. On this side: the number as the rule
    // gives it (the unit holds the lock to its commit), or Taken for a number the rule refuses.
    // On the server: nothing is drawn yet; the number reads as the unit's placeholder from here on
    // (ServerNumber, read back from the voucher's row), and writeNumbered draws it.
    struct Taken {
        QString number;
    };
    void draw(const QString& vchType, const NumberRule& rule, qint64 id);
    // The number the voucher shows from here on: drawn, or the placeholder on the server until
    // the commit (then finish()).
    QString number() const { return number_; }
    qint64 running() const { return running_; }

    // Writes the voucher's rows that carry the number (names, and values holding names.size() per
    // row, the number's and the running number's columns among them) with the fills; on the server
    // this statement draws the number. Without a draw in the unit (an edit) the rows are written
    // as given.
    void writeNumbered(const QStringList& names, const sd::Params& values);
    // The same for a voucher whose number stands in one row.
    using Columns = QList<QPair<QString, QVariant>>;
    void writeNumbered(const Columns& columns);
    // After the commit: the number and running number the server drew, as the rows hold them.
    void finish();

private:
    QString numberSql(const QString& next, sd::Params& params) const;
    QString runningSql(const QString& next, sd::Params& params) const;

    sd::Db& db_;
    NumberTable table_;
    QString type_;
    bool server_ = false;
    bool drawing_ = false;  // draw() was called in this unit
    NumberRule rule_;
    qint64 id_ = 0;
    QString number_;
    qint64 running_ = 0;
    QVector<Fill> fills_;
    std::shared_ptr<const QVector<sd::Row>> drawn_;  // the server's answer, once committed
};

}  // namespace voucher
