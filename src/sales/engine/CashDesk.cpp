/*
 * Holds the payment of one bill as display text and turns it into numbers for totals and storage.
 * LoadWindow comes first: it resets the fields and, in edit mode, fills them from the stored
 * record. Tap and CalcTotals then keep the denomination rows, the paid total and the balance in
 * step. Save recalculates, refuses an underpaid bill and has Write replace the stored record in
 * one transaction. The rows and the text fields are the state all of them share.
 */
#include "sales/engine/CashDesk.h"

#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Ids.h"
#include "core/Settings.h"

#include <QRegularExpression>
#include <algorithm>

namespace sales {

// Splits the setting at its commas, trims the parts and drops empty ones, so "100, 50,,10" gives
// three denominations in the order written.
QStringList CashDesk::Denominations(sd::Db& db)
{
    const QString list = mdlMain::AppSetting(db, QStringLiteral("DENOMINATIONS"), false,
                                             QStringLiteral("1000,500,100,50,20,10,5,.50,.25,.20,.10"));
    QStringList out;
    for (const QString& d : list.split(u','))
        if (!d.trimmed().isEmpty())
            out << d.trimmed();
    return out;
}

// Keeps the last four digits of a card number and leaves the other text alone: "4111 1111 1111
// 1111" becomes "XXXX1111". Fewer than 12 digits do not match and stay as typed.
QString CashDesk::MaskedCardNo(const QString& text)
{
    // Runs of 12 to 19 digits (blanks and dashes between them allowed) are card numbers.
    static const QRegularExpression number(QStringLiteral("\\d(?:[ -]?\\d){11,18}"));
    QString out = text;
    auto it = number.globalMatch(text);
    QVector<QRegularExpressionMatch> found;
    while (it.hasNext())
        found << it.next();
    // Works from the last match back to the first. The replacement is shorter than the number, so
    // going forward would shift the text and spoil the positions of the later matches.
    for (auto m = found.crbegin(); m != found.crend(); ++m) {
        QString digits = m->captured(0);
        digits.remove(QRegularExpression(QStringLiteral("[ -]")));
        out.replace(m->capturedStart(0), m->capturedLength(0), QStringLiteral("XXXX") + digits.right(4));
    }
    return out;
}

void CashDesk::fillDenominations(sd::Db& db)
{
    rows.clear();
    // The leading blank is for display only; code that needs the value trims it off first.
    for (const QString& d : Denominations(db))
        rows.push_back({u' ' + d, QString(), QString()});
}

// Returns true only when a stored record was found. Every field is cleared first, the bill amount
// included, so a caller must set billAmount after this call for a new bill.
bool CashDesk::LoadWindow(sd::Db& db, const QString& VchType, bool blnEditMode, qint64 InvIDValue)
{
    vchType = VchType;
    editMode = blnEditMode;
    InvID = InvIDValue;
    error.clear();
    loadedID = 0;
    cash.clear();
    cardAmount.clear();
    cardNo.clear();
    cardAmount2.clear();
    cardNo2.clear();
    cheque.clear();
    parking.clear();
    gift.clear();
    misc.clear();
    billAmount.clear();
    cardTotal.clear();
    total.clear();
    balance.clear();
    fillDenominations(db);
    if (!blnEditMode) {
        CalcTotals();
        return false;
    }
    const auto r = db.first(QStringLiteral("SELECT * FROM tblCashDesk WHERE VchType = ? AND InvID = ? ORDER BY SlNo, ID"),
                             {VchType, InvIDValue});
    // The window stays in edit mode with loadedID at 0, so a later Save assigns a new id.
    if (!r)
        return false;
    const auto amt = [&](const char* col) { return fig::amount(r->num(QLatin1String(col))); };
    loadedID = r->id(QStringLiteral("ID"));
    cash = amt("CashValueTotal");
    cardAmount = amt("CardAmount");
    cardNo = r->text(QStringLiteral("cardNUmber"));
    // This column holds text, so it is parsed to a number before being formatted like the other
    // amounts.
    cardAmount2 = fig::amount(fig::value(r->text(QStringLiteral("CardAmount2"))));
    cardNo2 = r->text(QStringLiteral("cardNUmber2"));
    billAmount = amt("BillAmount");
    total = amt("PaidTotal");
    balance = amt("BalanceCash");
    cheque = amt("ChequeAmount");
    parking = amt("ParkingAmount");
    gift = amt("GiftAmount");
    misc = amt("MiscAmount");
    // The card total has no column of its own and is rebuilt from the two card amounts.
    cardTotal = fig::amount(fig::value(cardAmount) + fig::value(cardAmount2));
    const auto lines = db.rows(QStringLiteral("SELECT Denomination, Pieces, Amount FROM tblCashDeskDetail WHERE ID = ? ORDER BY SLNo"),
                                {loadedID});
    // Stored lines replace the rows built from the setting, so an old record shows the
    // denominations it was saved with. Without stored lines the rows from the setting remain.
    if (!lines.isEmpty()) {
        rows.clear();
        for (const auto& l : lines)
            rows.push_back({u' ' + mdlMain::NumberText(l.num(QStringLiteral("Denomination"))),
                            mdlMain::NumberText(l.num(QStringLiteral("Pieces"))),
                            fig::amount(l.num(QStringLiteral("Amount")))});
    }
    return true;
}

// Recomputes row amounts, cash, card total, paid total and balance from the text fields. Two notes
// of 500 make cash 1000; against a bill of 950 with no other payment, the balance is -50, which is
// the change to give.
void CashDesk::CalcTotals()
{
    double sum = 0;
    for (CashDeskRow& r : rows) {
        const double a = fig::roundAmount(fig::value(r.denomination.trimmed()) * fig::value(r.pieces));
        r.amount = fig::amount(a);
        sum += a;
    }
    // A grid that adds up to nothing leaves the typed cash as it is.
    if (sum != 0)
        cash = fig::amount(sum);
    // Both card amounts are added singly; cardTotal is for display and must not be added as well,
    // or cards would count twice.
    const double t = fig::value(cash) + fig::value(cheque) + fig::value(misc) + fig::value(cardAmount) +
                     fig::value(cardAmount2) + fig::value(gift) + fig::value(parking);
    cardTotal = fig::amount(fig::value(cardAmount) + fig::value(cardAmount2));
    total = fig::amount(t);
    balance = fig::amount(fig::value(billAmount) - t);
}

// Builds two fields of width 10 followed by one of width 20, so the bill and the paid amount share
// the first 20 characters and the balance takes the next 20.
QString CashDesk::PoleText() const
{
    return mdlMain::AlignTextLines(QStringLiteral("B:") + billAmount, 10, 3) +
           mdlMain::AlignTextLines(QStringLiteral("P:") + total, 10, 4) +
           mdlMain::AlignTextLines(QStringLiteral("Balance : ") + balance, 20, 2);
}

// Adds or takes one piece in row i and refreshes the totals; an index outside the rows is ignored.
void CashDesk::Tap(int i, bool up)
{
    if (i < 0 || i >= rows.size())
        return;
    const double n = fig::value(rows[i].pieces) + (up ? 1 : -1);
    // The count stops at zero, so tapping down on an empty row leaves 0 and not a negative
    // payment.
    rows[i].pieces = mdlMain::NumberText(std::max(0.0, n));
    CalcTotals();
}

// Short means that nothing was written because money is still owed; Failed leaves the database
// message in error. Only sd::DbError is turned into a result, and other exceptions pass through.
CashDesk::SaveResult CashDesk::Save(sd::Db& db)
{
    CalcTotals();
    // The balance is bill less paid, so a positive one is unpaid: 950 against 900 leaves 50 and is
    // refused, while zero or change due goes on.
    if (fig::value(balance) > 0)
        return SaveResult::Short;
    error.clear();
    try {
        sd::Transaction tx(db);
        const qint64 id = Write(db, editMode ? loadedID : 0);
        tx.commit();
        // Set only after the commit. A second Save then replaces this record under the same id,
        // while a failed one leaves the earlier state in place.
        loadedID = id;
        editMode = true;
        return SaveResult::Saved;
    } catch (const sd::DbError& e) {
        error = e.message();
        return SaveResult::Failed;
    }
}

// Replaces the record and returns the id used; 0 asks for a new one. It opens no transaction
// itself, so the caller must hold one for the deletes and inserts to stand or fall together.
qint64 CashDesk::Write(sd::Db& db, qint64 id)
{
    // The record's id is the engine's: no lock on the table that every counter would hold to its
    // commit. Its unique key fails a clash instead of keeping two records under one id.
    if (id != 0) {
        db.write(QStringLiteral("DELETE FROM tblCashDeskDetail WHERE ID = ?"), {id});
        db.write(QStringLiteral("DELETE FROM tblCashDesk WHERE ID = ?"), {id});
    }
    // Clears what the bill may have stored under another id, so one record per voucher type and
    // bill remains. The detail lines go first because their ids are looked up in the header rows
    // deleted next.
    db.write(QStringLiteral("DELETE FROM tblCashDeskDetail WHERE ID IN (SELECT ID FROM tblCashDesk WHERE VchType = ? AND InvID = ?)"),
             {vchType, InvID});
    db.write(QStringLiteral("DELETE FROM tblCashDesk WHERE VchType = ? AND InvID = ?"), {vchType, InvID});
    if (id == 0)
        id = db.nextId(QStringLiteral("tblCashDesk"), QStringLiteral("ID"));
    // CardAmount2 is a text column: it keeps the amount as a plain number.
    db.write(QStringLiteral("INSERT INTO tblCashDesk (ID, SlNo, VchType, VchTypeID, InvID, CashValueTotal, cardNUmber, "
                            "CardAmount, cardNUmber2, CardAmount2, BillAmount, PaidTotal, BalanceCash, ChequeAmount, "
                            "ParkingAmount, GiftAmount, MiscAmount) VALUES (?, 0, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, vchType, InvID, fig::value(cash), MaskedCardNo(cardNo), fig::value(cardAmount), MaskedCardNo(cardNo2),
              mdlMain::NumberText(fig::value(cardAmount2)), fig::value(billAmount), fig::value(total), fig::value(balance),
              fig::value(cheque), fig::value(parking), fig::value(gift), fig::value(misc)});
    // One line per denomination row, rows without pieces included.
    sd::Params values;
    int n = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const CashDeskRow& r = rows[i];
        if (r.denomination.trimmed().isEmpty())
            continue;
        // Values are appended flat, five to a row, in the order of the column names passed to
        // insertRows. SLNo comes from the grid position, so skipping a blank row leaves a gap but
        // keeps the order for reloading.
        values << id << fig::value(r.denomination.trimmed()) << fig::value(r.pieces) << fig::value(r.amount) << (i + 1);
        ++n;
    }
    // Without a usable denomination row there are no values to insert, and the header is stored
    // alone.
    if (n > 0)
        db.insertRows(QStringLiteral("tblCashDeskDetail"),
                      {QStringLiteral("ID"), QStringLiteral("Denomination"), QStringLiteral("Pieces"), QStringLiteral("Amount"),
                       QStringLiteral("SLNo")},
                      values);
    return id;
}

}  // namespace sales
