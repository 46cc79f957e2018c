#pragma once
// A ledger's plain journal rows merged into its statement's postings: a voucher's rows against
// one other ledger, alike in date, kind, order, numbers and narration, are one posting, their
// amounts summed. The server sends a slice's rows as it finds them and the program puts them in
// the statement's order (date, kind from the last, order, then as written) and merges them: the
// server's sort by the lowered kind, compared by its collation row against row, cost more than
// the read itself. Only the order of the slice's few kinds is asked of the server, so that the
// kinds follow each other as its collation has them.
//
// Texts are told apart as their case-blind columns compare them: texts alike to the letter are
// the same, texts of printable ASCII alone are folded here, and a text with any other character
// is folded by the server's own lower() (asked once a text, and only when two texts that differ
// are compared), so every script compares as the engine has it and the read carries no fold.

#include "core/db/Db.h"
#include "core/db/RowCells.h"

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

// A text as read, told apart by BlindFolds.
struct BlindText {
    QString text;
    bool null = true;
};

// Compares texts as their case-blind columns do.
class BlindFolds {
public:
    explicit BlindFolds(sd::Db& db) : db_(db) {}
    bool same(const BlindText& a, const BlindText& b);

private:
    // The fold of a text with characters beyond printable ASCII, as the server's own would be.
    const QString& serverFold(const QString& text);

    sd::Db& db_;
    QString sql_;
    QHash<QString, QString> folds_;
};

// One plain journal row of the ledger, as read.
struct LedgerRow {
    qint64 otherLedger = 0, trId = 0, mainId = 0, sortOrder = 0;
    bool trIdNull = false, sortOrderNull = false;
    QDate date;  // invalid for rows without a date
    QString alias;
    BlindText type, ref, user, vch;
    qint64 credit = 0, debit = 0;
    int kindRank = 0;  // the kind's place among the slice's kinds in the server's descending order
};

// The select list of the plain read LedgerRows takes, for the journal as `v` and the other
// ledger as `l`.
QString LedgerRowColumns();

// Rows merged into postings in groups of one date, kind and order, handed on in order.
class LedgerRowGroups {
public:
    LedgerRowGroups(sd::Db& db, std::function<void(const LedgerPosting&)> onPosting) : folds_(db), onPosting_(std::move(onPosting)) {}
    // Rows in the statement's order.
    void add(const LedgerRow& r);
    // Hands on the postings still held (those of the last date and kind read).
    void flush();
    BlindFolds& folds() { return folds_; }

private:
    struct Part {
        LedgerPosting posting;
        qint64 trId = 0;
        bool trIdNull = false;
        BlindText ref, user, vch;
        int nextOfVoucher = -1;  // the bucket's previous part of the same voucher
    };

    BlindFolds folds_;
    std::function<void(const LedgerPosting&)> onPosting_;
    // The bucket: rows of one date, kind and order; its parts in the order first written.
    bool open_ = false;
    QDate date_;
    qint64 sortOrder_ = 0;
    bool sortOrderNull_ = false;
    BlindText type_;
    std::vector<Part> parts_;
    QHash<qint64, int> lastOfVoucher_;
};

// The rows of one read, taken as they come and handed to the groups in the statement's order
// once the read is over.
class LedgerRows {
public:
    LedgerRows(sd::Db& db, LedgerRowGroups& groups);
    void take(const sd::RowCells& r);
    // Orders the rows taken, hands them on and the groups' last postings with them.
    void finish();

private:
    void rankKinds();

    sd::Db& db_;
    LedgerRowGroups& groups_;
    bool nullsFirst_;
    std::vector<LedgerRow> rows_;
    sd::RepeatedText alias_, type_;  // the last row's, shared with the rows that repeat them
    QString dateText_;  // the last date read as text, and its date
    QDate dateRead_;
    // Each kind met so far (a few): its place in the server's descending order, and one row that
    // has it (the server orders the rows' own texts).
    struct Kind {
        BlindText type;
        int rank = -1;
        qint64 mainId = 0;
    };
    std::vector<Kind> kinds_;
    size_t lastKind_ = 0;
    int kindOf(const LedgerRow& r);
};

}  // namespace reports::accounts
