#pragma once
// The old period's closing as the split reads it, and the proof that the new company opens with
// it: every ledger's opening, every batch's stock, the closing stock's value and the balance
// sheet's totals, and the new company's books checked whole.

#include "core/db/Db.h"
#include "period/engine/CarryOver.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVector>

namespace period {

struct SheetFigures {
    double liabilities = 0, assets = 0, closingStock = 0;
};

struct OldClosing {
    double profit = 0;                 // the period's net profit (a loss negative)
    QHash<qint64, double> openings;    // the new period's debit openings of the balance-sheet ledgers
    QList<qint64> income;              // ledgers of the profit and loss account: nothing to open
    QVector<BatchClosing> stock;
    SheetFigures sheet;                // the old balance sheet on the last day
};

// The balance sheet's totals and closing stock as it shows them (either form).
SheetFigures ReadSheet(sd::Db& db, const QDate& from, const QDate& to);

// Reads the old period (from its first day to lastDay) on `old`, the result added to capitalLedger.
OldClosing ReadOldClosing(sd::Db& old, const QDate& periodStart, const QDate& lastDay, qint64 capitalLedger);

// What does not agree in the new company, whose period starts on `start` (AppState holding it); a
// line each, naming the ledger or the item; empty when everything does.
QStringList ProveAgreement(sd::Db& created, const OldClosing& closing, const QDate& start);

// Tests: the agreement's own figures, for the new company's balance sheet.
SheetFigures NewSheet(sd::Db& created, const QDate& start);

}  // namespace period
