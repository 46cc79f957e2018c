#pragma once
// The statement of one bank ledger for reconciliation: one line per voucher (the bank's
// postings against several ledgers of one voucher netted into one line), the running book
// balance, totals and the closing balance; and the save of the typed clearing dates onto the
// vouchers' journal rows.

#include "books/engine/AccountsVoucher.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace books::bankrec {

enum Column {
    colVchDate = 0, colReconcileDate = 1, colParticulars = 2, colVchType = 3, colVchNo = 4, colTrID = 5, colRef = 6,
    colDebit = 7, colCredit = 8, colBalance = 9, colSpare = 10, kColumns = 11
};

// The six listing criteria, in the list's order.
QStringList Criteria();

struct StatementRow {
    QStringList cells = QStringList(kColumns);  // as shown
    qint64 mainId = 0;  // the voucher's first journal row; 0 for rows that are not voucher lines
    bool bold = false;
};

// Banks: group 16 or ledgers marked as banks.
QVector<ListEntry> Banks(sd::Db& db);

// The statement of LedgerID from FromDate to ToDate under criterion (0 to 5).
QVector<StatementRow> FillLedger(sd::Db& db, qint64 LedgerID, const QDate& FromDate, const QDate& ToDate, int criterion);

struct Totals {
    double reconciled = 0;
    double notReconciled = 0;
    double balance = 0;  // not reconciled less reconciled
};
Totals CalcTotal(const QVector<StatementRow>& rows);

// A typed reconcile date: the date, or nothing for text that is no date. *beforeVoucher is set
// when the date comes before the line's voucher date.
std::optional<QDate> ReadReconcileDate(const QString& text, const QDate& vchDate, bool* beforeVoucher = nullptr);
QDate ReadShownDate(const QString& text);

// Stores every voucher line's date (Null and not reconciled when undated) on all journal rows of
// its voucher, in one transaction, after the Edit right on "Bank Reconciliation". Returns the
// number of lines that carry a date, or -1 (after a message, nothing changed).
int Save(sd::Db& db, const QVector<StatementRow>& rows, const QString& bankName);

// The kind and id of the voucher behind a journal row.
struct VoucherRef {
    QString trType;
    QString particulars;
};
std::optional<VoucherRef> VoucherOfLine(sd::Db& db, qint64 MainID);

}  // namespace books::bankrec
