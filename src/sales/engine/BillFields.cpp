/*
 * Applies entries that concern a whole bill and keeps the fields that depend on them in step. The
 * two discount handlers change the bill in memory, set which of the two boxes may be typed in, and
 * end with a recalculation. The ledger functions read the choices from the database and put the
 * chosen id on the bill, and for permitted users into the company settings too. The round-off
 * caption goes through the registry instead.
 */
#include "sales/engine/BillFields.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Settings.h"
#include "core/db/Db.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Registry.h"
#include "sales/engine/SalesCalc.h"

namespace sales::BillFields {

bool DiscPerTyped(SalesBill& b, const VchTypeClass& vch, double per)
{
    const bool capped = per > 100;
    if (capped)
        per = 100;
    b.DiscPer = per;
    // With an amount of 250, typing 10 gives a discount of 25; zero or a negative percent gives 0.
    b.DiscountAmt = per > 0 ? fig::roundAmount(b.Amount * per / 100) : 0;
    b.DiscAmtEnabled = per <= 0;
    b.DiscPerEnabled = true;
    // Comes after the general rule above and overrides it, so a standing percent keeps its own box
    // locked and the amount box open even when per is above 0.
    if (b.DiscPerTag > 0) {
        b.DiscAmtEnabled = true;
        b.DiscPerEnabled = false;
    }
    // Runs last, because the totals have to be worked out from the new discount.
    SalesCalc(b, vch).CalcAmounts();
    return capped;
}

void DiscAmtTyped(SalesBill& b, const VchTypeClass& vch, double amount)
{
    b.DiscountAmt = amount;
    b.DiscPerEnabled = amount <= 0;
    b.DiscAmtEnabled = true;
    // Without an amount to take it of, the percent stays as it was.
    if (amount <= 0)
        b.DiscPer = 0;
    else if (b.Amount != 0)
        b.DiscPer = fig::roundAmount(amount / b.Amount * 100);
    SalesCalc(b, vch).CalcAmounts();
}

QVector<ListEntry> ChooserLedgers(sd::Db& db, LedgerChoice what)
{
    // COALESCE keeps ledgers whose GroupName is null; without it NOT IN would yield null for them
    // and drop them from the list.
    const QString sql = what == LedgerChoice::Expense
                            ? QStringLiteral("SELECT DISTINCT LID, LAliasName FROM tblLedger WHERE COALESCE(GroupName, '') NOT IN ('NONE') "
                                             "ORDER BY LAliasName")
                            : QStringLiteral("SELECT DISTINCT LID, LAliasName FROM tblLedger WHERE BlnBank = 1 OR LID = 4 "
                                             "ORDER BY LAliasName");
    QVector<ListEntry> out;
    db.each(sql, {}, [&](const sd::Row& r) {
        out.push_back({r.id(QStringLiteral("LID")), r.text(QStringLiteral("LAliasName"))});
        return true;
    });
    return out;
}

QString TakeLedger(sd::Db& db, SalesBill& b, LedgerChoice what, qint64 lid, const QString& listText)
{
    // The company's default changes only for a user who may edit voucher types; anyone else
    // chooses for this bill.
    const bool companyWide = mdlControlManager::CheckPermission(mdlRights::Edit, QStringLiteral("VoucherType"), true);
    if (what == LedgerChoice::Expense) {
        if (companyWide)
            mdlMain::AppSetting(db, QStringLiteral("OtherExpense"), true, QString::number(lid));
        b.OtherExpenseLID = lid;
        // The alias is read afresh from the ledger, so listText plays no part for an expense; the
        // bank branch returns it unchanged.
        return db.scalar(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"), {lid}).toString().left(15);
    }
    if (companyWide)
        mdlMain::AppSetting(db, QStringLiteral("BankLedger"), true, QString::number(lid));
    b.CardBankID = lid;
    return listText;
}

QString RoundOffCaption(const QString& fallback)
{
    // Reads the same section and key that SaveRoundOffCaption writes; the two must change together
    // or a saved caption is no longer found.
    return sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("RoundOffCaption"), fallback);
}

void SaveRoundOffCaption(const QString& caption)
{
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("RoundOffCaption"), caption);
}

}  // namespace sales::BillFields
