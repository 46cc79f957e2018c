#pragma once
// A physical stock count as the count window shows it, without a widget: the count lines (17 text
// columns: book quantity, counted quantity, the difference the save posts and its value at the
// purchase rate) and the header (number, date, salesman). Kept in the stock journal's tables under
// the voucher type "PhysicalStock" (type id 41).

#include "voucher/ItemGrid.h"

#include <QDate>
#include <QString>

namespace physical {

// 17 columns shown and one hidden more: a batch's expiry as stored, so that a line posts to the
// batch it names even where the grid shows the expiry by month.
inline constexpr int kCols = 18;
inline constexpr int kVchTypeID = 41;
inline constexpr int kLedgerID = 101;
inline const QString kRightsKey = QStringLiteral("Physical Stock");
inline const QString kFormName = QStringLiteral("frmPhysicalStock");

// The columns of the count grid.
enum Col {
    pcSlNo = 0, pcItemCode = 1, pcItemName = 2, pcBatch = 3, pcSerialNo = 4, pcMfgDate = 5, pcExpiry = 6, pcQOH = 7,
    pcActual = 8, pcDiff = 9, pcPRate = 10, pcSRate = 11, pcMRP = 12, pcAmount = 13, pcHSerialNos = 14,
    pcBatchHidden = 15, pcExpiryFlag = 16, pcExpiryKept = 17
};

struct CountVoucher {
    CountVoucher();

    voucher::ItemGrid msg{kCols};
    QString VchType = QStringLiteral("PhysicalStock");  // MVchType
    QString VchNo;          // txtVchNo
    QString ProposedVchNo;  // the number offered to a new count
    qint64 VchID = 0;       // txtVchNo's tag
    qint64 AutoNum = 0;
    bool EditMode = false;  // MblnEditMode
    QDate VchDate;          // dtpVchDate: the count date
    QDate LoadedDate;       // the date a reopened count had
    qint64 SalesManID = 0;  // cboSalesMan's item data
    QString Narration;      // txtOrderDetails: not stored

    // A new count: lines cleared, edit mode off.
    void clear();
    int lastLine() const { return msg.rows() - 2; }
    // "VchNo : n , Date : d" as the user log keeps it (a new count with two blanks before the comma).
    QString LogSummary(bool newCount) const;
};

// The expiry and manufacturing dates as the grid shows them: "dd-MMM-yy", or "MMM-yy" by month.
QString GridDate(const QDate& d);
// A grid date read back (either form, or a stored text); invalid when the text is no date.
QDate CellDate(const QString& text);
// A line date as the tables keep it ("dd/MMM/yyyy"), by month the month's last day; empty for none.
QString StoredDate(const QString& cell);
// The expiry a line posts under: the batch's own as stored, else the grid's.
QString LineExpiry(const voucher::ItemGrid& g, int r);

}  // namespace physical
