/*
 * Loads and saves ledger and account group records. Load turns a row into a record, and Save takes
 * such a record back, normalises a ledger in place, then replaces the row under its id. A ledger's
 * opening balance also lives in postings, an ageing bill and card points, so Save rewrites those
 * next to the row and commits them together. The small helpers settle the usual side for a group
 * and the stored form of name and alias.
 */
#include "masters/ledgers/LedgerRecord.h"

#include "books/Accounts.h"
#include "core/AppState.h"
#include "core/Ids.h"
#include "masters/items/ItemRecord.h"
#include "platform/Messages.h"

namespace masters {
namespace LedgerEngine {

// Group 10 gives "Dr" and group 11 "Cr". A group in neither list, such as 4 or 18, gives an empty
// string, and the ledger window then leaves its Dr/Cr buttons as they are.
QString DefaultSide(qint64 g)
{
    switch (g) {
    case 1: case 3: case 5: case 7: case 11: case 13: case 14: case 24:
        return QStringLiteral("Cr");
    case 2: case 6: case 8: case 9: case 10: case 12: case 15: case 16: case 17: case 19: case 20:
        return QStringLiteral("Dr");
    default:
        return QString();
    }
}

// The test for "<" keeps an edit from wrapping twice: for ledger 100 "Cash" becomes "<Cash>", and
// "<Cash>" read back and saved again stays as it is. Other ids pass through unchanged.
QString WrapReserved(qint64 LID, const QString& Text)
{
    if ((LID == 100 || LID == 101) && !Text.contains(u'<'))
        return QStringLiteral("<") + Text + QStringLiteral(">");
    return Text;
}

// Must build the same text as the UPDATE in frmLedger::Clear, which refreshes this column for the
// whole table.
QString DummyName(const QString& Alias, const QString& Name)
{
    return Alias == Name ? QString() : QStringLiteral("\u00a0-\u00a0") + Name;
}

std::optional<LedgerRecord> Load(sd::Db& db, qint64 LID)
{
    const auto r = db.first(QStringLiteral("SELECT * FROM tblLedger WHERE LID = ?"), {LID});
    if (!r)
        return std::nullopt;
    LedgerRecord l;
    l.LID = r->id("LID");
    l.LName = r->text("LName");
    l.LAliasName = r->text("LAliasName");
    l.GroupName = r->text("GroupName");
    l.AccountGroupID = r->id("AccountGroupID");
    // Only "dr" in some letter case counts as debit; an empty or other value becomes "Cr". Save
    // compares with exactly "Dr", so the spelling is settled here.
    l.Type = r->text("Type").toUpper() == QStringLiteral("DR") ? QStringLiteral("Dr") : QStringLiteral("Cr");
    l.OpBalance = r->num("OpBalance");
    if (l.OpBalance == 0) {
        // An opening kept only as postings shows their amount and side.
        const double sum = db.scalar(QStringLiteral("SELECT SUM(AmountD - AmountC) FROM tblVoucher "
                                                    "WHERE TrType = 'Opening' AND DrLID = ?"),
                                     {LID})
                               .toDouble();
        // Debits of 500 and credits of 200 sum to 300 and load as 300 Dr; a lone credit of 250
        // sums to -250 and loads as 250 Cr. No postings, or postings that cancel out, leave the
        // side from the row.
        if (sum != 0) {
            l.OpBalance = std::abs(sum);
            l.Type = sum > 0 ? QStringLiteral("Dr") : QStringLiteral("Cr");
        }
    }
    l.Address = r->text("Address");
    l.CreditDays = r->num("CreditDays");
    l.Phone = r->text("Phone");
    l.Fax = r->text("Fax");
    l.Email = r->text("Email");
    l.MobileNo = r->text("MobileNo");
    l.DiscPer = r->num("DiscPer");
    l.Area = r->text("Area");
    l.Notes = r->text("Notes");
    l.SMSSchID = r->id("SMSSchID");
    l.TargetAmt = r->num("TargetAmt");
    l.InterestPer = r->num("InterestPer");
    l.BlnBank = r->integer("BlnBank");
    l.CustomerCardID = r->id("CustomerCardID");
    l.BlnCoupon = r->integer("BlnCoupon");
    l.openingpoint = r->num("openingpoint");
    l.Picture = ItemEngine::LoadPicture(db, QStringLiteral("LEDGER"), LID);
    return l;
}

// Trims the alias as Save does, so " ABC " is found as "ABC". LID leaves out the ledger's own row
// in an edit; a new ledger passes 0.
bool AliasTaken(sd::Db& db, const QString& Alias, qint64 LID)
{
    return db.first(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LAliasName = ? AND LID <> ?"), {Alias.trimmed(), LID})
        .has_value();
}

qint64 Save(sd::Db& db, LedgerRecord& l, bool blnEditMode)
{
    l.LName = l.LName.trimmed();
    l.LAliasName = l.LAliasName.trimmed();
    l.GroupName = l.GroupName.trimmed();
    l.Address = l.Address.trimmed();
    l.Phone = l.Phone.trimmed();
    l.Fax = l.Fax.trimmed();
    // The side is carried by Type alone, so a typed -500 with Dr is stored as 500 Dr.
    l.OpBalance = std::abs(l.OpBalance);
    const bool party = l.AccountGroupID == kCustomers || l.AccountGroupID == kSuppliers;

    sd::Transaction tx(db);
    // Edit mode with id 0 is handled as a new ledger. The delete drops the whole row, so a column
    // of tblLedger that is not in the INSERT below loses its value on each edit; a new column
    // needs a place there and in Load.
    if (blnEditMode && l.LID != 0) {
        db.exec(QStringLiteral("DELETE FROM tblLedger WHERE LID = ?"), {l.LID});
        db.exec(QStringLiteral("DELETE FROM tblCCardLedger WHERE VchType = 'Opening' AND InvID = ?"), {l.LID});
        // With a zero balance the posting block further down is skipped, so the opening ageing
        // bill of a customer or supplier is dealt with here, with amount 0 and the flag set to
        // true. This does not depend on gblnBillwiseAgeing.
        if (party && l.OpBalance == 0)
            mdlAccounts::SaveAgeingBill(db, QString::number(l.LID), l.LID, kOpeningAgeingType, 0, true, l.LID,
                                        AppState.gdtFYStart, 1, l.AccountGroupID == kCustomers);
    } else {
        l.LID = mdlControlManager::GetNextID(db, QStringLiteral("tblLedger"), QStringLiteral("LID"));
    }
    // Wrapping needs the final id, so it waits until a new ledger has one, and it comes before the
    // INSERT so that DummyName compares the stored forms.
    l.LAliasName = WrapReserved(l.LID, l.LAliasName);
    l.LName = WrapReserved(l.LID, l.LName);
    db.exec(QStringLiteral("INSERT INTO tblLedger (LID, LName, LAliasName, GroupName, Type, OpBalance, Address, CreditDays, "
                           "Phone, Fax, AccountGroupID, Email, MobileNo, DiscPer, Area, Notes, SMSSchID, TargetAmt, "
                           "InterestPer, BlnBank, CustomerCardID, BlnCoupon, openingpoint, DummyLName) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {l.LID, l.LName, l.LAliasName, l.GroupName, l.Type, l.OpBalance, l.Address, l.CreditDays, l.Phone, l.Fax,
             l.AccountGroupID, l.Email, l.MobileNo, l.DiscPer, l.Area, l.Notes, l.SMSSchID, l.TargetAmt, l.InterestPer,
             l.BlnBank, l.CustomerCardID, l.BlnCoupon, l.openingpoint, DummyName(l.LAliasName, l.LName)});

    const QString id = QString::number(l.LID);
    QString warning;  // shown once the transaction is over
    // Old opening postings go before new ones are made; otherwise an edit would count the opening
    // twice. With a zero balance nothing is posted again.
    mdlAccounts::DeleteAccounts(db, QStringLiteral("Opening"), id);
    if (l.OpBalance != 0) {
        const bool dr = l.Type == QStringLiteral("Dr");
        // The ledger goes on one side and 0 on the other: ledger 57 with 500 Dr is posted as debit
        // 57, credit 0. For a year that starts on 1 April the posting is dated 31 March, so it
        // precedes all entries of the year.
        mdlAccounts::PostAccounts(db, QStringLiteral("Opening"), AppState.gdtFYStart.addDays(-1), dr ? l.LID : 0,
                                  dr ? 0 : l.LID, id, QStringLiteral("Opening Balance"), l.OpBalance);
        if (AppState.gblnBillwiseAgeing && party) {
            mdlAccounts::SaveAgeingBill(db, id, l.LID, kOpeningAgeingType, l.OpBalance, false, l.LID, AppState.gdtFYStart,
                                        1, l.AccountGroupID == kCustomers);
            if (l.AccountGroupID == kSuppliers && dr)
                warning = QStringLiteral("YOu have given debit balance to a supplier. BillWise ageing won't work.");
            if (l.AccountGroupID == kCustomers && !dr)
                warning = QStringLiteral("YOu have given CRedit balance to a Customer. BillWise ageing won't work.");
        }
    }
    if (l.openingpoint > 0)
        mdlAccounts::PostCustomerPoints(db, l.LID, l.CustomerCardID, true, l.LID, AppState.gdtFYStart, 0, 0,
                                        QStringLiteral("Opening"), l.openingpoint);
    StorePicture(db, QStringLiteral("LEDGER"), l.LID, l.LAliasName, l.Picture);
    tx.commit();
    // The box waits for the user, so it comes after the commit; shown earlier it would hold the
    // transaction open for as long as nobody answers.
    if (!warning.isEmpty())
        sd::MsgBox(warning, sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    return l.LID;
}

}  // namespace LedgerEngine

namespace AccountGroupEngine {

std::optional<AccountGroupRecord> Load(sd::Db& db, qint64 ID)
{
    const auto r = db.first(QStringLiteral("SELECT * FROM tblAccountGroup WHERE AccountGroupID = ?"), {ID});
    if (!r)
        return std::nullopt;
    // Any budget value other than 1 is read as 0, so the record holds just 0 or 1.
    return AccountGroupRecord{r->id("AccountGroupID"), r->text("AccountGroup"), r->text("Nature"),
                              r->integer("MaintainBudget") == 1 ? 1 : 0};
}

// Writes the chosen or new id back into g, which the window uses afterwards for its log row and
// the caller's combo.
qint64 Save(sd::Db& db, AccountGroupRecord& g, bool blnEditMode)
{
    sd::Transaction tx(db);
    if (blnEditMode && g.AccountGroupID != 0) {
        db.exec(QStringLiteral("DELETE FROM tblAccountGroup WHERE AccountGroupID = ?"), {g.AccountGroupID});
    } else {
        // Ids below 20 stay out of reach for groups made here: a next id of 12 becomes 20, while
        // 27 stays 27.
        g.AccountGroupID = std::max(kFirstUserGroup, mdlControlManager::GetNextID(db, QStringLiteral("tblAccountGroup"),
                                                                                  QStringLiteral("AccountGroupID")));
    }
    db.exec(QStringLiteral("INSERT INTO tblAccountGroup (AccountGroupID, Nature, AccountGroup, MaintainBudget) "
                           "VALUES (?, ?, ?, ?)"),
            {g.AccountGroupID, g.Nature, g.AccountGroup, g.MaintainBudget});
    tx.commit();
    return g.AccountGroupID;
}

}  // namespace AccountGroupEngine
}  // namespace masters
