/*
 * Loads the settings of one voucher type into a VchTypeClass and maps the names of the fixed
 * voucher kinds to their ids. FillVchTypeClass reads the tblVchType row, copies its columns with a
 * default for Null, then clears the token members and sets those named in GeneralSettings. The
 * token functions all work from the table kTokens, which ties a settings name to a bool member, so
 * its order is also the order of tokenNames and of the comparison. Clearing has to come before
 * applying, because applying only ever switches members on.
 */
#include "books/VchTypeClass.h"

#include "core/AppState.h"
#include "core/db/Connections.h"

#include <QHash>

namespace {

// Pairs a settings name with the member it switches. The member may be null for a name that is
// known but has no switch (blnSimpleInterface), so whoever goes through the table tests the
// pointer before using it.
struct Token {
    const char* name;
    bool VchTypeClass::*member;
};
const Token kTokens[] = {
#include "books/VchTokens.inc"
};

// Only Null is replaced; an empty text stored in the column is returned as it is.
QString textOr(const sd::Row& r, const QString& col, const QString& whenNull)
{
    return r.isNull(col) ? whenNull : r.text(col);
}
int intOr(const sd::Row& r, const QString& col, int whenNull)
{
    return r.isNull(col) ? whenNull : r.integer(col);
}

}  // namespace

namespace VchKind {
int IdOfName(const QString& name)
{
    // The keys are compared exactly, so "sales" or "Sales " gives 0. Names with an inner blank
    // have an entry for each spelling, and a new kind needs both.
    static const QHash<QString, int> ids = {
        {"Sales", Sales}, {"Purchase", Purchase}, {"Receipt", Receipt}, {"Payment", Payment}, {"Contra", Contra},
        {"Journal", Journal}, {"Petty Sales", PettySales}, {"PettySales", PettySales},
        {"Local Purchase", LocalPurchase}, {"LocalPurchase", LocalPurchase}, {"Quotation", Quotation},
        {"Sales Cash", SalesCash}, {"SalesCash", SalesCash}, {"Sales Credit", SalesCredit},
        {"SalesCredit", SalesCredit}, {"Estimate", Estimate}, {"Purchase Cash", PurchaseCash},
        {"PurchaseCash", PurchaseCash}, {"Purchase Credit", PurchaseCredit}, {"PurchaseCredit", PurchaseCredit},
        {"Receipt Cheque", ReceiptCheque}, {"ReceiptCheque", ReceiptCheque}, {"Payment Cheque", PaymentCheque},
        {"PaymentCheque", PaymentCheque}, {"CashDeposit", CashDeposit}, {"Cash Deposit", CashDeposit},
        {"Payment Salary", PaymentSalary}, {"PaymentSalary", PaymentSalary},
        {"Petty Cash Payments", PettyCashPayments}, {"PettyCashPayments", PettyCashPayments},
        {"Assets Purchase", AssetsPurchase}, {"AssetsPurchase", AssetsPurchase}, {"Debit Note", DebitNote},
        {"DebitNote", DebitNote}, {"Credit Note", CreditNote}, {"CreditNote", CreditNote},
        {"Sales Advanced", SalesAdvanced}, {"SalesAdvanced", SalesAdvanced},
    };
    return ids.value(name, 0);
}
}  // namespace VchKind

const QStringList& VchTypeClass::tokenNames()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const QStringList names = [] {
        QStringList out;
        for (const Token& t : kTokens)
            out << QString::fromLatin1(t.name);
        return out;
    }();
    return names;
}

// The pointer leads into this very object, so writing through it changes the switch, and it must
// not be kept longer than the object lives. Unlike applySettings, the name has to match in case
// too.
bool* VchTypeClass::token(const QString& exactName)
{
    for (const Token& t : kTokens)
        if (t.member && exactName == QLatin1String(t.name))
            return &(this->*t.member);
    return nullptr;
}

void VchTypeClass::clearTokens()
{
    for (const Token& t : kTokens)
        if (t.member)
            this->*t.member = false;
}

// Members are set to true and never to false: tokens missing from the text keep the value they
// had. The empty piece after the last ";" is skipped, as are names not in the table.
void VchTypeClass::applySettings(const QString& generalSettings)
{
    // Pieces are compared untrimmed and without regard to case; the first matching token wins.
    static const QStringList upper = [] {
        // Keeps the order of kTokens, so index i means the same token in both lists.
        QStringList out;
        for (const Token& t : kTokens)
            out << QString::fromLatin1(t.name).toUpper();
        return out;
    }();
    const QStringList pieces = generalSettings.split(u';');
    for (const QString& piece : pieces) {
        if (piece.isEmpty())
            continue;
        const QString p = piece.toUpper();
        for (int i = 0; i < upper.size(); ++i) {
            if (p == upper[i]) {
                if (kTokens[i].member)
                    this->*kTokens[i].member = true;
                break;
            }
        }
    }
}

namespace mdlStock {

void FillVchTypeClass(sd::Db& db, int VchTypeID, VchTypeClass& rec)
{
    // A query that fails throws here, before anything in rec has been changed.
    const auto row = db.first(QStringLiteral("SELECT * FROM tblVchType WHERE VchTypeID = ?"), {VchTypeID});
    QString settings;
    if (row) {
        const sd::Row& r = *row;
        // A Null in a column the program needs reads as its empty value instead of leaving the
        // record half filled.
        rec.blnFound = true;
        rec.VchType = r.text(QStringLiteral("VchType"));
        rec.ParentID = r.text(QStringLiteral("ParentID"));
        // A negative code is stored as 0.
        rec.numberingCode = std::max(0, r.integer(QStringLiteral("numberingCode")));
        rec.Description = r.text(QStringLiteral("Description"));
        rec.Prefix = r.text(QStringLiteral("Prefix"));
        rec.ItemClassIDS = r.text(QStringLiteral("ItemClassIDS"));
        rec.IntAccountsPosting = intOr(r, QStringLiteral("IntAccountsPosting"), 1);
        rec.ItemSearchMode = intOr(r, QStringLiteral("ItemSearchMode"), 0);
        rec.RoundOffMode = r.integer(QStringLiteral("RoundOffMode"));
        rec.RoundOffBlock = r.num(QStringLiteral("RoundOffBlock"));
        rec.NegativeBalance = r.integer(QStringLiteral("NegativeBalance"));
        rec.CreditLImit = r.integer(QStringLiteral("CreditLImit"));
        settings = r.text(QStringLiteral("GeneralSettings"));
        rec.DiscountMode = r.integer(QStringLiteral("DiscountMode"));
        // Null counts as posting stock; only a stored 0 switches it off.
        rec.IntStockPosting = r.isNull(QStringLiteral("IntStockPosting")) || r.num(QStringLiteral("IntStockPosting")) != 0;
        rec.StaffIDS = r.text(QStringLiteral("StaffIDS"));
        // A list of more than 100 characters is dropped whole, not cut, since a cut could end in
        // the middle of an id.
        if (rec.StaffIDS.size() > 100)
            rec.StaffIDS.clear();
        rec.DEFMOPID = r.integer(QStringLiteral("DEFMOPID"));
        rec.BLNLOCKMOP = r.integer(QStringLiteral("BLNLOCKMOP")) != 0;
        rec.DEFTAXMODEID = r.integer(QStringLiteral("DEFTAXMODEID"));
        rec.BLNLOCKTAXMODE = r.integer(QStringLiteral("BLNLOCKTAXMODE")) != 0;
        rec.DEFAGENTID = r.integer(QStringLiteral("DEFAGENTID"));
        rec.BLNLOCKAGENT = r.integer(QStringLiteral("BLNLOCKAGENT")) != 0;
        rec.DEFPRICELISTID = r.integer(QStringLiteral("DEFPRICELISTID"));
        rec.BLNLOCKPRICELIST = r.integer(QStringLiteral("BLNLOCKPRICELIST")) != 0;
        rec.DEFSALESMANID = r.integer(QStringLiteral("DEFSALESMANID"));
        rec.BLNLOCKSALESMAN = r.integer(QStringLiteral("BLNLOCKSALESMAN")) != 0;
        rec.DEFPRINTID = r.integer(QStringLiteral("DEFPRINTID"));
        rec.BLNLOCKPRINT = r.integer(QStringLiteral("BLNLOCKPRINT")) != 0;
        rec.CreditGroupIDs = r.text(QStringLiteral("CreditGroupIDs"));
        rec.DebitGroupIDs = r.text(QStringLiteral("DebitGroupIDs"));
        // The leading "0" makes index n the n-th saved width: "120;80;" becomes "0", "120", "80"
        // and an empty last element. Null becomes "0", "0".
        rec.Colwidthstr = (QStringLiteral("0;") + textOr(r, QStringLiteral("Colwidthstr"), QStringLiteral("0"))).split(u';');
        rec.GridColor = textOr(r, QStringLiteral("GridColor"), QStringLiteral("0"));
        rec.windowColor = textOr(r, QStringLiteral("windowColor"), QStringLiteral("0"));
        rec.textcolor = textOr(r, QStringLiteral("textcolor"), QStringLiteral("0"));
        rec.POSCellWidth = textOr(r, QStringLiteral("POSCellWidth"), QStringLiteral("1500X1500"));
        rec.ColumPerRow = intOr(r, QStringLiteral("ColumPerRow"), 15);
    }
    // Runs without a row too: settings is then empty, and all token members end up false.
    rec.clearTokens();
    rec.applySettings(settings);
    // The program-wide batch switch overrules the token, so this has to follow applySettings,
    // which could set the member again.
    if (!AppState.gblnBatchCode)
        rec.BlnUseBatchCodeasBarCode = false;
}

void FillVchTypeClass(int VchTypeID, VchTypeClass& rec)
{
    FillVchTypeClass(sd::gcnCompany(), VchTypeID, rec);
}

}  // namespace mdlStock
