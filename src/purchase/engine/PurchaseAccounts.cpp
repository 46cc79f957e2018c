/*
 * Ties each extra-account base to a purchase total and hands the voucher's lines to mdlAccounts
 * for the sums. In a recalculation FillAccountsTags goes first and CalcAccounts after it, so the
 * amounts rest on fresh bases. Loading calls CalcAccounts alone, on the lines just read. The
 * ledger setting stands apart and touches no voucher.
 */
#include "purchase/engine/PurchaseAccounts.h"

#include "core/Figures.h"
#include "core/Settings.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"

namespace purchase {

QStringList ApplyOnBases()
{
    return {QStringLiteral("<Custom>"), QStringLiteral("Taxable"),        QStringLiteral("Tax"),
            QStringLiteral("PurchaseValue"), QStringLiteral("DiscountAmount"), QStringLiteral("Cess")};
}

std::optional<QString> BaseAmountOf(const PurchaseVoucher& v, const QString& applyOn)
{
    const QString on = applyOn.trimmed();
    if (on == u"Taxable")
        return fig::amount(v.TaxableAmt);
    if (on == u"Tax")
        return fig::amount(v.TaxAmount);
    // SaleAmtTag is the bill's value before the accounts' balance, so a line on this base does not
    // feed on its own result.
    if (on == u"PurchaseValue")
        return fig::amount(v.SaleAmtTag);
    // DiscountAmt is box text, so it is parsed before it is put in the common form.
    if (on == u"DiscountAmount")
        return fig::amount(fig::value(v.DiscountAmt));
    if (on == u"Cess")
        return fig::amount(v.CessOnTax);
    return std::nullopt;
}

void FillAccountsTags(PurchaseVoucher& v)
{
    mdlAccounts::FillExtraAccountBases(v.Accounts, [&v](const QString& on) { return BaseAmountOf(v, on); });
}

void CalcAccounts(PurchaseVoucher& v)
{
    const auto t = mdlAccounts::CalcExtraAccounts(v.Accounts, fig::roundAmount);
    v.AccountsAdd = t.Add;
    v.AccountsMinus = t.Minus;
    v.AccountsBalance = t.Balance;
}

void LoadAccounts(sd::Db& db, const VchTypeClass& vch, PurchaseVoucher& v, qint64 InvID)
{
    v.Accounts.clear();
    // The old lines are gone by now, so a type without extra accounts ends with an empty list.
    if (!vch.blnExtraAccounts)
        return;
    v.Accounts = InvID > 0 ? mdlAccounts::LoadExtraAccounts(db, vch.VchType, InvID)
                           : mdlAccounts::LoadLastExtraAccounts(db, vch.VchType);
    CalcAccounts(v);
}

bool SetExpenseLedger(sd::Db& db, const QString& settingKey, qint64 LID)
{
    // A company setting every later purchase and report reads: not for any user who buys.
    if (LID <= 0 || !mdlControlManager::CheckPermission(mdlRights::Edit, QStringLiteral("Application Settings"), false))
        return false;
    mdlMain::AppSetting(db, settingKey, true, QString::number(LID));
    return true;
}

}  // namespace purchase
