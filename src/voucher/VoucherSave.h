#pragma once
// The save every voucher kind shares: the voucher's identity kept and given back when the save
// fails, the checks (with every question) before anything is written, then one unit of work: an
// edited voucher's old rows removed or a new one's ids drawn, the kind's rows, stock and postings
// through the books engine, the running number (RunningNumber), the user-log row and the commit,
// which names the voucher so that a commit whose answer the connection loses is told by what the
// server holds. A failure rolls the whole unit back (a caller's unit with it) and is told once,
// in the kind's words: a busy server, a number found taken, a lost connection; the save runs
// again where saving again is the cure. A kind supplies its dates, its checks, its rows and its
// number table.

#include "books/Accounts.h"
#include "core/VoucherChecks.h"
#include "platform/Messages.h"
#include "voucher/LineFigures.h"
#include "voucher/RunningNumber.h"

#include <QDate>
#include <QString>
#include <functional>

namespace voucher {

enum class SaveResult { Saved, Stopped, Failed };

// How a kind names what it saves in the messages of a save.
struct KindWords {
    QString voucher;  // what was not saved: "bill", "purchase", "order", "voucher"
    QString number;   // what is already used: "bill number"
    QString other;    // by what: "another bill"
};

// Thrown by a kind's part once the unit began: the unit rolls back, the voucher stays as entered,
// the user is told text and the window focuses `focus` (a grid line: row, col).
struct SaveStop {
    QString text;
    sd::MsgIcon icon = sd::MsgIcon::Exclamation;
    QString focus;
    int row = 0, col = 1;
    SaveResult result = SaveResult::Stopped;
};

// Thrown by a kind's part: the unit rolls back and the save runs again once `before` (run outside
// the unit; false stops the save) says so.
struct SaveAgain {
    std::function<bool()> before;
};

class VoucherSave {
public:
    using Result = SaveResult;
    virtual ~VoucherSave() = default;

    // What stopped the save: the control the window should focus and, for the grid, the cell.
    QString focusHint;
    int focusRow = 0, focusCol = 0;
    // The caller has settled the right already: a run over many vouchers asks once, and the
    // administrators' console re-posts vouchers as they stand.
    bool rightChecked = false;

protected:
    VoucherSave(sd::Db& db, const NumberTable& numbers, KindWords words);

    // The save, in the order above.
    Result run();

    // ---- the kind's parts, in the order the save takes them
    // The identity a failed save gives back (id, number, mode).
    virtual void keep() = 0;
    virtual void restore() = 0;
    // The dates the voucher carries, each held to the days its kind takes (the financial year; an
    // opening stock's days) unless it is the date a reopened voucher already had. The save checks
    // them first, with one message for every kind, and focuses the refused date's box.
    struct VoucherDate {
        QDate date;
        QDate kept;     // the reopened voucher's own date; invalid for a new voucher
        QString focus;  // its box: "dtpVchDate", "dtpStockdate"
        mdlMain::VoucherDays days = mdlMain::VoucherDays::Year;
    };
    virtual QVector<VoucherDate> dates() const { return {}; }
    // Before the unit: the checks and questions; false stops the save. May read the database.
    virtual bool checks() = 0;
    virtual bool editing() const = 0;
    // In the unit: an edited voucher's rows locked, checked and removed; a new voucher's ids.
    virtual void removeOld() = 0;
    virtual void drawIds() = 0;
    // The voucher's rows, stock and postings; the number through number_ (draw, writeNumbered).
    virtual void writeRows() = 0;
    // The user-log row, in the unit.
    virtual void logRow() = 0;
    // The commit's proof (sd::Db::setCommitProof): a row of table whose column holds value; none
    // when table is empty.
    struct Proof {
        QString table, column;
        QVariant value;
    };
    virtual Proof proof() const = 0;
    // Whether the number of a new voucher may be drawn by the server (see RunningNumber); on a
    // server, in a unit of its own, the save then draws it there unless a retry draws it here.
    virtual bool numberOnServer() const { return false; }
    // A failure the kind cures by saving again (the unit rolled back, the identity restored).
    virtual bool again(const sd::DbError&) { return false; }
    // A failure told: by default as every save tells it, with the kind's name.
    virtual void tellFailure(const sd::DbError& e);
    // After the commit (the number the server drew is in number_ by then).
    virtual void afterCommit() {}

    // ---- checks every kind makes, each telling the user when it refuses
    // The voucher's dates (dates()), in order; the first refused is told and its box focused.
    bool datesTaken();
    // The figures of the lines of `grid` (voucher/LineFigures.h): the first refused is told and its
    // cell focused.
    bool figuresTaken(const ItemGrid& g, const QVector<FigureColumn>& columns, const QString& negativeText = QString(),
                      const QString& grid = QStringLiteral("msg"));
    // The right for what the save finally does (a new voucher, or an edit of one dated `date`).
    bool allowed(bool edit, const QString& rightsKey, const QDate& date) const;
    // Whether the running part of a number (its digits once the prefix is gone) is one the books
    // can hold; numberFits tells the user (with the number as `shown`) when not, and focuses
    // `focus` when given.
    static bool runningFits(const QString& number, const QString& prefix);
    bool numberFits(const QString& number, const QString& prefix, const QString& shown, const QString& focus = QString());
    // An edited voucher whose running number the books cannot hold is told so (and takes another).
    static bool loadedNumberFits(qint64 running);
    // Extra-accounts lines without a ledger are taken off the voucher and told with `text` (the
    // kind's wording); true when some went, and the voucher must be calculated and looked at again.
    static bool extraAccountsDropped(QVector<mdlAccounts::ExtraAccountLine>& accounts, const QString& text);

    // The voucher's postings, written before its number is drawn and under the number as it reads
    // then: on the server the statement that draws the number fills it into their narration.
    void postBeforeNumber(const QString& type, qint64 id, const QString& number, const QVector<mdlAccounts::Posting>& posts);

    sd::Db& db_;
    RunningNumber number_;
    KindWords words_;
};

// One value a save reads but needs only after its next read: inside a unit of work on the server
// it goes in the message of that read rather than in a round trip of its own. `sql` yields exactly
// one row (a sub-select's value), so none means no read has carried it yet; value() then sends
// what the unit holds back.
class LaterValue {
public:
    LaterValue(sd::Db& db, const QString& sql, const sd::Params& params);
    QVariant value();

private:
    sd::Db& db_;
    std::shared_ptr<const QVector<sd::Row>> rows_;
};

}  // namespace voucher
