#pragma once
// The day book's postings a date at a time, in the day book's order, each seen from its
// credit-side ledger. Only dates that hold postings are read, so a period of centuries costs what
// the days with postings cost. The detailed rows of a date are put in order here, not by the
// server: a busy date's rows need no sort on the server's disk, and the voucher kinds' order is
// still the server's own (it ranks the kinds the dates name).

#include "core/db/Db.h"
#include "reports/engine/VoucherTypeFilter.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <vector>

namespace reports::accounts {

struct DayBookRow {
    QDate date;
    QString trType, vchNo, particulars, name, narration;  // name: the debit-side ledger's alias
    qint64 debit = 0, credit = 0;                         // of the credit-side ledger, in the journal's units
    bool cash = false;                                    // the credit-side ledger is the cash ledger
    // The detailed order within a date.
    bool noSortOrder = true;
    qint64 sortOrder = 0, mainId = 0;
    int typeRank = 0;
};

class DayBookRows {
public:
    // Detailed: a row per posting row; condensed: rows summed per ledger pair and narration.
    DayBookRows(sd::Db& db, bool detail, const VoucherTypeFilter& types);
    // The rows of the first date from from to to that holds postings the day book lists, in
    // order; the date, or none when no date is left.
    QDate next(const QDate& from, const QDate& to, std::vector<DayBookRow>& rows);

    // Detailed rows of the first date read ahead of the rest of it, in the server's order, so a
    // busy first date's first page need not wait for the whole date.
    static constexpr int kHeadRows = 120;

private:
    void rankTypes(std::vector<DayBookRow>& rows);
    void take(const sd::Row& r, const QDate& date, std::vector<DayBookRow>& into) const;

    sd::Db& db_;
    bool detail_;
    QString sql_, headSql_, vchCondition_;
    sd::Params typeParams_;
    QHash<QString, int> ranks_;
    std::vector<DayBookRow> read_;
    std::vector<int> order_;
    bool headRead_ = false;
    QDate rest_;               // a date whose head was handed on, its other rows still to come
    QSet<qint64> handed_;      // the head's rows
};

}  // namespace reports::accounts
