#pragma once
// The cash desk of a cash bill: the notes and coins handed over and the other tenders, the total
// tendered and the balance, kept as one tblCashDesk row per bill with its denomination lines in
// tblCashDeskDetail. No widget: frmCashDesk shows it.

#include "core/db/Db.h"

#include <QString>
#include <QVector>

namespace sales {

struct CashDeskRow {
    QString denomination;  // as listed, " 500"
    QString pieces;
    QString amount;        // denomination x pieces in the amount format
};

class CashDesk {
public:
    // The company's denominations (DENOMINATIONS, default "1000,500,100,50,20,10,5,.50,.25,.20,.10").
    static QStringList Denominations(sd::Db& db);

    // Prepares the desk for one bill: a new one with the company's denominations, or the bill's
    // saved row and lines when editing (true when a saved row was read).
    bool LoadWindow(sd::Db& db, const QString& VchType, bool blnEditMode, qint64 InvID);

    // Amounts of the lines, the cash from them (when they add up to more than 0), the total
    // tendered and the balance.
    void CalcTotals();
    // The pole display's text: bill, paid and balance.
    QString PoleText() const;

    // Counting on the desk: a tap adds a piece to row i, a long press (up false) takes one off,
    // never below none; the totals follow.
    void Tap(int i, bool up);

    enum class SaveResult { Saved, Short, Failed };
    // Refuses while the balance is above 0. Replaces the bill's row and lines in one unit of work.
    SaveResult Save(sd::Db& db);
    // The one writer of the desk's rows, inside the caller's unit: the record as id (a new id from
    // the engine when 0; the record of that id and the bill's record go first) with one line per
    // denomination row, the card numbers masked. Returns the id written.
    qint64 Write(sd::Db& db, qint64 id);

    // What the window shows and the user types.
    QString billAmount;  // txtBalance's bill amount caption
    qint64 InvID = 0;
    QString cash, cardAmount, cardNo, cheque, parking, gift, misc;
    QString cardAmount2, cardNo2;  // the second card of the counter's desk
    QString cardTotal;  // the two cards together
    QString total, balance;
    qint64 loadedID = 0;  // the row read for an edited bill; 0 for none
    QVector<CashDeskRow> rows;  // rows of the denomination grid (the header is the window's)
    QString vchType;
    bool editMode = false;
    QString error;  // why a save failed

    // A card number in the card box is stored with all but its last four digits hidden.
    static QString MaskedCardNo(const QString& text);

private:
    void fillDenominations(sd::Db& db);
};

inline constexpr const char* kPaymentInsufficient = "payment insufficient. Please provide complete payment details";

}  // namespace sales
