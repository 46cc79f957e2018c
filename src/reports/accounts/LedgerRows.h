#pragma once
// A ledger's plain journal rows merged into its statement's postings: a voucher's rows against
// one other ledger, alike in date, kind, order, numbers and narration, are one posting, their
// amounts summed. The rows come from the server in the statement's order (date, kind from the
// last, order, then as written); the merging is done here, not by a GROUP BY, which on a busy
// ledger cost the server more than the read itself.
//
// Texts are told apart as their case-blind columns compare them: a text of ASCII alone is folded
// here; beside a text with other characters the server sends its own fold of it, used in its
// place, so every script compares as the engine's own lower() has it.

#include "core/db/Db.h"

#include <QDate>
#include <QHash>
#include <functional>
#include <vector>

namespace reports::accounts {

// One posting of the statement: the first row's texts, the rows' amounts summed.
struct LedgerPosting {
    qint64 otherLedger = 0;
    QString alias, refNo, userNarration, trType, vchNo, trId;
    QDate date;
    qint64 credit = 0, debit = 0;  // the journal's fields, in its units
};

// The select list and order of the plain read LedgerRowGroups takes, for the journal as `v` and
// the other ledger as `l`.
QString LedgerRowColumns(const sd::Db& db);
QString LedgerRowOrder(const sd::Db& db);

class LedgerRowGroups {
public:
    explicit LedgerRowGroups(std::function<void(const LedgerPosting&)> onPosting) : onPosting_(std::move(onPosting)) {}
    void add(const sd::Row& r);
    // Hands on the postings still held (those of the last date and kind read).
    void flush();

private:
    // A text as its column compares it.
    struct Blind {
        QString text, folded;  // folded: the server's, for a text with letters beyond ASCII
        bool null = true;
        bool operator==(const Blind& o) const;
    };
    struct Part {
        LedgerPosting posting;
        qint64 trId = 0;
        bool trIdNull = false;
        Blind ref, user, vch;
        int nextOfVoucher = -1;  // the bucket's previous part of the same voucher
    };
    static Blind blindAt(const sd::Row& r, int text, int folded);

    std::function<void(const LedgerPosting&)> onPosting_;
    // The bucket: rows of one date, kind and order; its parts in the order first written.
    bool open_ = false;
    QDate date_;  // invalid for rows without a date
    QVariant sortOrder_;
    Blind type_;
    std::vector<Part> parts_;
    QHash<qint64, int> lastOfVoucher_;
};

}  // namespace reports::accounts
