/*
 * Builds the entries of the Explorer's lists and works out which main-menu commands the set-up
 * shows or hides. BuildExplorerLists fills numbered slots from fixed captions, company settings,
 * AppState switches and the active voucher types, and records commands in one of two sets. A slot
 * left empty is a gap that shown() skips, so a fixed caption keeps its slot number whatever the
 * settings say. The voucher commands are first all hidden and then shown again by matching types,
 * so these steps must stay in that order. The last step copies three of the lists into
 * program-wide variables.
 */
#include "shell/explorer/ExplorerLists.h"

#include "core/AppState.h"
#include "core/Settings.h"

#include <QHash>

namespace shell {

namespace {

// Fixed entries are kept left-aligned in a 40-character field and shown trimmed.
QString fixed(const char* text) { return QString::fromLatin1(text).leftJustified(40, QLatin1Char(' ')); }

// Only a value equal to 1 counts as on: "1" and "1.0" pass, while "2" is another number, and an
// empty text or a word reads as 0, so all of these mean off.
bool settingIs1(sd::Db& db, const char* key, const char* def)
{
    return mdlMain::AppSetting(db, QString::fromLatin1(key), false, QString::fromLatin1(def)).trimmed().toDouble() == 1;
}

// Keys match exactly, case and blanks included, and several names may share a command, as "POS"
// and "POS Billing" do. Every command used here must also stand in VoucherCommandNames, or it
// would not be hidden while its type is inactive.
const QHash<QString, QString>& commandOfType()
{
    static const QHash<QString, QString> map = {
        {"Sales", "Sales"}, {"Petty Sales", "PettySales"}, {"Sales Cash", "SalesCash"}, {"Sales Credit", "SalesCredit"},
        {"Estimate", "Estimate"}, {"Quotation", "Quotation"}, {"Sales Advanced", "SalesAdvanced"},
        {"POS", "POSbilling"}, {"POS Billing", "POSbilling"}, {"Purchase", "Purchase"}, {"Purchase Cash", "PurchaseCash"},
        {"Purchase Credit", "PurchaseCredit"}, {"Local Purchase", "LocalPurchase"}, {"Sales Return", "SalesReturn"},
        {"Purchase Return", "PurchaseREturn"}, {"Physical Stock", "PhysicalStock"}, {"Salary Statement", "SalaryStatement"},
        {"Service Outsourcing", "serviceoutsource"}, {"Payment Cheque", "PaymentCheque"}, {"Payment Salary", "PaymentSalary"},
        {"Assets Purchase", "AssetPurchase"}, {"Delivery Note", "DeliveryNote"}, {"Receipt Note", "ReceiptNote"},
        {"Debit Note", "DebitNote"}, {"Credit Note", "CreditNote"}, {"Receipt", "Receipt"}, {"Payment", "Payment"},
        {"Contra", "Contra"}, {"Journal", "Journal"}, {"Service Receipt", "ServiceReceipt"}, {"Sales Order", "SalesOrder"},
        {"Purchase Order", "PurchaseOrder"}, {"Stock Adjustment", "StockAdjustment"}, {"Opening", "OpeningStock"},
        {"OpeningStock", "OpeningStock"}, {"Repacking", "Repacking"}, {"Attendance Register", "Attendance"},
        {"Sales Enquiry", "SalesEnquiry"}, {"Receipt Cheque", "ReceiptCheque"}, {"ReceiptCheque", "ReceiptCheque"},
        {"Cash Deposit", "cashDeposit"}, {"Petty Cash Payments", "PettyCashpayments"}, {"BarCodeChanger", "BarCodeChange"},
    };
    return map;
}

// Puts the command in one set and takes it out of the other, so it is never in both and the last
// call for a command decides. BuildExplorerLists relies on this when it hides first and shows
// later.
void showIf(ExplorerLists& l, const QString& command, bool shown)
{
    (shown ? l.shownCommands : l.hiddenCommands).insert(command);
    (shown ? l.hiddenCommands : l.shownCommands).remove(command);
}

}  // namespace

// Gaps close up, so a position in the result is not a slot number: in the settings list slot 2 is
// empty, and the entry of slot 3 comes out at index 2.
QStringList ExplorerList::shown() const
{
    QStringList out;
    for (int i = 0; i + 1 < entries.size(); ++i) {
        const QString t = entries[i].trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

// The table holds pointers to members, so one static table serves every ExplorerLists object. The
// pointer returned leads into this object and must not outlive it.
const ExplorerList* ExplorerLists::group(const QString& key) const
{
    static const QHash<QString, ExplorerList ExplorerLists::*> members = {
        {"Favourites", &ExplorerLists::favourites}, {"Settings", &ExplorerLists::settings},
        {"Masters", &ExplorerLists::masters},       {"Transactions", &ExplorerLists::transactions},
        {"Analysis", &ExplorerLists::analysis},     {"Accounts", &ExplorerLists::accounts},
        {"Reports", &ExplorerLists::reports},       {"UserAdmin", &ExplorerLists::userAdmin},
        {"Tools", &ExplorerLists::tools},
    };
    const auto it = members.constFind(key);
    return it == members.constEnd() ? nullptr : &(this->*(*it));
}

// Spelling and case must agree with the values of commandOfType(), as in "PurchaseREturn" or
// "cashDeposit", because both feed the same two sets.
QStringList VoucherCommandNames()
{
    return {"Sales", "PettySales", "Estimate", "Quotation", "SalesCash", "SalesCredit", "SalesAdvanced", "POSbilling",
            "SalesOrder", "SalesReturn", "SalesEnquiry", "Purchase", "LocalPurchase", "PurchaseCash", "PurchaseCredit",
            "PurchaseOrder", "PurchaseREturn", "serviceoutsource", "ServiceReceipt", "Receipt", "ReceiptCheque",
            "cashDeposit", "Payment", "PaymentSalary", "PaymentCheque", "PettyCashpayments", "DebitNote", "CreditNote",
            "Contra", "Journal", "AssetPurchase", "DeliveryNote", "ReceiptNote", "OpeningStock", "StockAdjustment",
            "PhysicalStock", "Repacking", "Attendance", "BarCodeChange", "SalaryStatement"};
}

// An unknown name yields an empty string, which BuildExplorerLists takes as "no command to show".
QString VoucherCommandOf(const QString& vchType) { return commandOfType().value(vchType); }

ExplorerLists BuildExplorerLists(sd::Db& db)
{
    ExplorerLists l;
    const auto& s = AppState;

    int i = 0;
    for (const char* g : {"Favourites", "Settings", "Masters", "Transactions"})
        l.groups.set(i++, fixed(g));
    // Slot 4 stays empty, so the ten groups lie in slots 0 to 3 and 5 to 10.
    i = 5;
    for (const char* g : {"Analysis", "Accounts", "Reports", "User Admin", "Tools", "Exit"})
        l.groups.set(i++, fixed(g));

    // A setting that is empty or only blanks falls back to the built-in list, so the favourites
    // are not left bare.
    QString fav = mdlMain::AppSetting(db, QStringLiteral("FAVOURITES"), false, QString());
    if (fav.trimmed().isEmpty())
        fav = QString::fromLatin1(kDefaultFavourites);
    // The pieces are stored as they are, because shown() trims them. set() ignores pieces past
    // slot 35, so a long setting cannot run over the list.
    const QStringList favs = fav.split(QLatin1Char(','));
    for (int n = 0; n < favs.size(); ++n)
        l.favourites.set(n, favs[n]);

    l.settings.set(0, fixed("Create Company"));
    l.settings.set(1, fixed("Delete Company"));
    l.settings.set(3, fixed("Application Settings"));
    l.settings.set(5, fixed("End Of Year"));

    // Each answer is read once and used twice, for the list entry and for the menu command below,
    // which keeps the two in step.
    const bool productGroup = settingIs1(db, "BLNPRODUCTGROUP", "");
    const bool priceList = settingIs1(db, "BLNPRICELIST", "0");
    const bool points = settingIs1(db, "BLNCUSTOMERPOINTS", "");
    l.masters.set(0, fixed("Category"));
    l.masters.set(2, fixed("Items"));
    if (productGroup)
        l.masters.set(3, fixed("Group Items"));
    l.masters.set(6, fixed("Customer"));
    l.masters.set(7, fixed("Supplier"));
    l.masters.set(8, fixed("Ledger"));
    if (priceList) {
        l.masters.set(9, fixed("PriceList"));
        l.masters.set(10, fixed("PriceUpdator"));
    }
    l.masters.set(11, fixed("SalesMan"));
    if (s.gblnAgent)
        l.masters.set(12, fixed("Agent"));
    l.masters.set(13, fixed("Account Group"));
    if (s.gblnSMS)
        l.masters.set(14, fixed("SmsScheme"));
    if (points)
        l.masters.set(15, fixed("Customer Card Scheme"));
    if (s.gblnOffers)
        l.masters.set(16, fixed("Offers"));
    l.masters.set(17, fixed("VoucherType"));
    showIf(l, QStringLiteral("mnuItemgroup"), productGroup);
    showIf(l, QStringLiteral("mnupriceList"), priceList);
    showIf(l, QStringLiteral("mnuPriceUpdator"), priceList);
    showIf(l, QStringLiteral("mnuAgent"), s.gblnAgent);
    showIf(l, QStringLiteral("mnuSMSScheme"), s.gblnSMS);
    showIf(l, QStringLiteral("mnuCustomerCardScheme"), points);
    showIf(l, QStringLiteral("mnuoffers"), s.gblnOffers);

    // Everything is hidden first, so that a command stays hidden unless an active type names it in
    // the loop below.
    for (const QString& c : VoucherCommandNames())
        showIf(l, c, false);
    int n = 0;
    // The slots are filled without gaps in the order of the query, so SortOrder decides the order
    // on screen, with VchTypeID breaking ties.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT VchType, Description FROM tblVchType WHERE ActiveStatus = 1 "
                                                   "ORDER BY SortOrder, VchTypeID"))) {
        if (n > 200)
            break;
        const QString name = r.text(QStringLiteral("VchType"));
        const QString desc = r.text(QStringLiteral("Description"));
        // A description is added only when it tells more than the name: type "Sales" with
        // description "Counter" gives "Sales (Counter)", with a null description or "Sales" again
        // just "Sales".
        l.transactions.set(n++, (r.isNull(QStringLiteral("Description")) || desc == name) ? name
                                                                                         : name + QStringLiteral(" (") + desc + QLatin1Char(')'));
        // The lookup uses the type's name, not the caption with its description. A user-defined
        // type gets its list entry but shows no command.
        const QString c = VoucherCommandOf(name);
        if (!c.isEmpty())
            showIf(l, c, true);
    }

    const char* analysis[] = {"Cheque Register", "Qal Search", "Edit Window", "Stock History", "Item View",
                              "Customer View", "Supplier View", "Asset Register", "BudgetControl", "AnalysisReports"};
    for (int k = 0; k < 10; ++k)
        l.analysis.set(k, fixed(analysis[k]));
    const char* accounts[] = {"Trial Balance", "Profit & Loss A/C", "Income & Expenditure A/C", "Balance Sheet",
                              "Receipts & Payments A/C", "Day Book"};
    for (int k = 0; k < 6; ++k)
        l.accounts.set(k, fixed(accounts[k]));
    i = 7;
    for (const char* a : {"Negative Ledger", "Bank Reconciliation", "Ratio Analysis", "Fund Flow", "Cash Flow"})
        l.accounts.set(i++, fixed(a));
    const char* reports[] = {"Stock Reports", "Purchase Reports", "Sales Reports", "Account Reports", "Return Reports"};
    for (int k = 0; k < 5; ++k)
        l.reports.set(k, fixed(reports[k]));
    i = 6;
    for (const char* r : {"Order Reports", "StockMovement Reports", "Report Designer", "Graphical Reports"})
        l.reports.set(i++, fixed(r));

    l.userAdmin.set(0, fixed("User Group"));
    l.userAdmin.set(1, fixed("User"));
    i = 3;
    for (const char* u : {"Change Password", "Activity Monitor", "Logout", "Exit"})
        l.userAdmin.set(i++, fixed(u));
    showIf(l, QStringLiteral("mnurunbackupZ"), true);
    showIf(l, QStringLiteral("mnucompactZ"), true);

    const bool labels = settingIs1(db, "BLNLABELPRINTING", "0");
    l.tools.set(0, fixed("Online Support"));
    l.tools.set(1, fixed("Board Rate Updator"));
    l.tools.set(2, fixed("Transaparent"));
    if (labels)
        l.tools.set(3, fixed("LabelPrinting"));
    l.tools.set(4, fixed("Version History"));
    if (s.gblnSMS)
        l.tools.set(5, fixed("SMS Sender"));
    if (s.gblnBatchCode)
        l.tools.set(6, fixed("BarCode Manager"));
    // The start is fixed at 7 whether or not the optional slots 3, 5 and 6 were filled.
    i = 7;
    for (const char* t : {"Backup Database", "Restore Database", "Backup All", "Restore All", "Default Date Period",
                          "Calculator", "Command Window"})
        l.tools.set(i++, fixed(t));
    showIf(l, QStringLiteral("mnuLabelPrinting"), labels);
    showIf(l, QStringLiteral("mnuSMSque"), s.gblnSMS);
    showIf(l, QStringLiteral("mnuBarCodeManager"), s.gblnBatchCode);
    // Unlike settingIs1, any number other than 0 shows this command, so "2" counts as on.
    showIf(l, QStringLiteral("mnuTransactionTransformation"),
           mdlMain::AppSetting(db, QStringLiteral("BLNTransTransform"), false, QStringLiteral("0")).trimmed().toDouble() != 0);

    // These are the raw slots, with padding and empty entries, not the result of shown(). Each
    // build replaces them.
    gstrMasterItems = l.masters.entries;
    gstrTransactionItems = l.transactions.entries;
    gstrUserAdminItems = l.userAdmin.entries;
    return l;
}

}  // namespace shell
