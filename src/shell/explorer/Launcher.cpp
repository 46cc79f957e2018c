/*
 * Turns the text of a launcher entry into a description of what to open, without opening it. The
 * text is normalised and looked up among the voucher types, which gives a ResolvedKey;
 * FindLaunchTarget then searches a static table for that key and fills in the row's placeholders,
 * options and dates. The lookup has to come first, because a voucher type is found in the table
 * under its parent kind and not under its own name. The table is built on first use and stays
 * constant, and the two listing functions read it too. Separately, a key press is turned into
 * short-key text.
 */
#include "shell/explorer/Launcher.h"

#include "core/users/Rights.h"

#include <QVariantMap>

namespace shell {

namespace {

using mdlRights::Delete;
using mdlRights::Edit;
using mdlRights::New;
using mdlRights::Open;

// Placeholders in the table: "$T" the voucher type name, "$K" the key itself.
struct Row {
    // Spelled as NormaliseLauncherKey leaves them, without blanks and with exact case. A key
    // written here with a blank would not match a normalised one. The first key is the one
    // LauncherKeys reports.
    QStringList keys;
    // The group as the Explorer shows it, blanks included ("User Admin"), because the way back
    // looks it up among the shown group entries. GroupKeys has the same name without blanks.
    const char* group;
    // 0 means the caller skips the permission check, and rightKey is then left empty.
    int right;
    QString rightKey;
    QString title;
    LaunchKind kind;
    QString target;   // window class or command
    QString vchType;  // voucher windows
    QVariantMap options;
    // Lets the row open even when the caller passes bNew as false; other rows are dropped in that
    // case.
    bool opensWithoutNew = false;
};

// Builds a window row. The options come before the voucher type here but after it in Row, so the
// initialiser swaps them. Row is filled by position: a field added in the middle of the struct has
// to be added at the same place in win, cmd and the rows written out as Row{...}.
Row win(QStringList keys, const char* group, int right, QString rightKey, QString title, QString cls,
        QVariantMap options = {}, QString vchType = {}, bool withoutNew = false)
{
    return Row{std::move(keys), group, right, std::move(rightKey), std::move(title), LaunchKind::Window,
               std::move(cls), std::move(vchType), std::move(options), withoutNew};
}

// Builds a command row. The command name takes the target field that holds the window class in
// window rows, and FindLaunchTarget tells the two apart by kind. Voucher type and options stay
// empty.
Row cmd(QStringList keys, const char* group, int right, QString rightKey, QString title, QString command,
        bool withoutNew = false)
{
    return Row{std::move(keys), group, right, std::move(rightKey), std::move(title), LaunchKind::Command,
               std::move(command), {}, {}, withoutNew};
}

// Lets a row write its options inline as name and value pairs. A name given twice keeps the later
// value, since insert replaces.
QVariantMap opt(std::initializer_list<std::pair<QString, QVariant>> list)
{
    QVariantMap m;
    for (const auto& [k, v] : list)
        m.insert(k, v);
    return m;
}

// A stock-journal voucher: the window's mode and caption go with the request.
Row stockJournal(const QString& key, const QString& right, int mode, const QString& caption, const QString& vchType)
{
    // The right key doubles as the title used in messages, while the caption goes to the window on
    // its own. The two can differ: DeliveryNote has the title "Delivery Note" and the caption
    // "DeliveryNote".
    return win({key}, "Transactions", New, right, right, QStringLiteral("frmStockJournal"),
               opt({{"WinMode", mode}, {"Caption", caption}, {"NewInstance", true}}), vchType);
}

// Builds a row for frmAccDisplay, where one window class serves many statements and the operation
// tells them apart. The map is taken by value, so the additions below stay in this row.
Row statement(const QString& key, const QString& right, const QString& title, const QString& operation,
              QVariantMap more = {}, bool withoutNew = false)
{
    // This entry also marks the row as a statement: FindLaunchTarget adds FromDate and ToDate
    // wherever it finds the option.
    more.insert(QStringLiteral("Statement"), operation);
    // A statement gets NewInstance unless the row asks for SingleInstance. Only the presence of
    // the name counts, not its value. TrialBalance therefore carries NewInstance, while
    // RatioAnalysis carries SingleInstance alone.
    if (!more.contains(QStringLiteral("SingleInstance")))
        more.insert(QStringLiteral("NewInstance"), true);
    return win({key}, "Accounts", Open, right, title, QStringLiteral("frmAccDisplay"), more, {}, withoutNew);
}

// Hands out one shared table. The lambda runs once, on the first call, and later calls return the
// same rows, so references to them stay valid. Order matters in two ways: FindLaunchTarget takes
// the first row that holds a key, and both listing functions keep the order of the rows.
const QVector<Row>& table()
{
    static const QVector<Row> rows = [] {
        // Shared by many rows below. Each row keeps its own QVariantMap value, so adding an option
        // to one row does not reach the others.
        const QVariantMap fresh = opt({{"NewInstance", true}});
        const QVariantMap closeFirst = opt({{"CloseFirst", true}});
        QVector<Row> t;
        // Settings
        t << win({"CreateCompany"}, "Settings", New, "Create Company", "Create Company", "frmCompanySettings",
                 opt({{"Mode", "Create"}, {"CloseFirst", true}}))
          << win({"DeleteCompany"}, "Settings", Delete, "Delete Company", "Delete Company", "frmCompanySettings",
                 opt({{"Mode", "Delete"}, {"CloseFirst", true}}))
          << win({"ApplicationSettings"}, "Settings", Edit, "Application Settings", "Application Settings", "frmOptions")
          << win({"EndOfYear"}, "Accounts", Open, "End of Year", "End of Year", "FrmEndofPeriod");
        // Masters
        t << win({"Category"}, "Masters", New, "Category", "Category", "frmAgent", opt({{"Mode", "Category"}, {"NewInstance", true}}))
          << win({"Size"}, "Masters", New, "Size", "Size", "frmAgent", opt({{"Mode", "Size"}, {"NewInstance", true}}))
          << win({"Agent"}, "Masters", New, "Agent", "Agent", "frmAgent", opt({{"Mode", "Agent"}, {"NewInstance", true}}))
          << win({"GroupItems"}, "Masters", New, "Group Item", "Group Items", "frmGroupItems")
          << win({"Items"}, "Masters", New, "Item", "Item", "frmItem", closeFirst)
          << win({"PriceUpdator"}, "Masters", New, "PriceList", "Price Updator", "frmPriceListColumnar")
          << win({"PriceList"}, "Masters", New, "PriceList", "Price List", "frmPriceList")
          << win({"Ledger"}, "Masters", New, "Ledger", "Ledger", "frmLedger", opt({{"View", 0}, {"CloseFirst", true}}))
          << win({"Supplier"}, "Masters", New, "Supplier", "Supplier", "frmLedger",
                 opt({{"View", 1}, {"AccountGroupID", 11}, {"LockAccountGroup", true}, {"CloseFirst", true}}))
          << win({"Customer"}, "Masters", New, "Customer", "Customer", "frmLedger", opt({{"View", 2}, {"CloseFirst", true}}))
          << win({"CustomerCardScheme"}, "Masters", New, "Customer Card Scheme", "Customer Card Scheme", "frmCustomerpoints")
          << win({"SmsScheme"}, "Masters", New, "SmsScheme", "SMS Scheme", "frmSMSScheme")
          << win({"VoucherType"}, "Masters", Open, "VoucherType", "Voucher Type", "frmVoucherType")
          << win({"Offers"}, "Masters", New, "Offers", "Offers", "frmOffers")
          << win({"SalesMan"}, "Masters", New, "SalesMan", "Salesman", "frmEmployee")
          << win({"AccountGroup"}, "Masters", New, "Account Group", "Account Group", "frmAccountGroup");
        // Transactions: every sales and purchase type arrives as "Sales" or "Purchase" with T.
        t << win({"Sales"}, "Transactions", New, "$T", "Sales", "frmEasySales", fresh, "$T")
          << win({"Purchase"}, "Transactions", New, "$T", "Purchase", "frmPurchase", fresh, "$T")
          << win({"POSBilling", "POS"}, "Transactions", New, "POS Billing", "POS Billing", "frmPOS", fresh, "POS Billing")
          << Row{{"CounterBilling"}, "Transactions", 0, {}, "Counter Billing", LaunchKind::Nothing, {}, {}, {}, true}
          << win({"SalesOrder"}, "Transactions", New, "Sales Order", "Sales Order", "frmOrder", fresh, "SalesOrder")
          << win({"PurchaseOrder"}, "Transactions", New, "Purchase Order", "Purchase Order", "frmOrder", fresh, "PurchaseOrder")
          << stockJournal("SalesReturn", "Sales Return", 5, "Sales Return", "Sales Return")
          << stockJournal("PurchaseReturn", "Purchase Return", 6, "Purchase Return", "Purchase Return")
          << stockJournal("ReceiptNote", "Receipt Note", 3, "ReceiptNote", "ReceiptNote")
          << stockJournal("DeliveryNote", "Delivery Note", 4, "DeliveryNote", "DeliveryNote")
          << stockJournal("StockAdjustment", "Stock Adjustment", 2, "Stock Adjustment", "Stock Adjustment")
          << win({"OpeningStock", "Opening"}, "Transactions", New, "Opening Stock", "Opening Stock", "frmStockJournal",
                 opt({{"WinMode", 7}, {"Caption", "OpeningStock"}, {"NewInstance", true}}), "OpeningStock")
          << win({"PhysicalStock"}, "Transactions", New, "Physical Stock", "Physical Stock", "frmPhysicalStock",
                 opt({{"Caption", "Physical Stock"}, {"NewInstance", true}}), "PhysicalStock")
          << win({"Repacking"}, "Transactions", New, "Repacking", "Repacking", "frmRepacking", {}, "Repacking")
          << win({"ServiceReceipt"}, "Transactions", New, "Service Receipt", "Service Receipt", "frmService", {}, "ServiceReceipt")
          << win({"ServiceOutsourcing"}, "Transactions", New, "Service Outsourcing", "Service Outsourcing", "frmServiceOutSourcing")
          << win({"SalesEnquiry"}, "Transactions", New, "Sales Enquiry", "Sales Enquiry", "frmEnquiry")
          << win({"BarCodeChanger"}, "Transactions", New, "BarCodeChanger", "Barcode Changer", "frmBatchChanger")
          << win({"Receipt", "Payment", "Contra", "Journal", "CreditNote", "DebitNote", "ReceiptCheque", "PaymentCheque",
                  "CashDeposit", "PaymentSalary", "PettyCashPayments", "AssetsPurchase"},
                 "Transactions", New, "$K", "$K", "frmReceipt", fresh, "$K")
          << win({"SalaryStatement"}, "Transactions", Open, "SalaryStatement", "Salary Statement", "frmSalaryStatement")
          << win({"AttendanceRegister"}, "Transactions", Open, "AttendanceRegister", "Attendance", "frmattendance")
          // Reached only when no voucher type of the name exists.
          << win({"Estimate"}, "Transactions", New, "Estimate", "Estimate", "frmEasySales", fresh, "Estimate")
          << win({"Quotation"}, "Transactions", New, "Quotation", "Quotation", "frmEasySales", fresh, "Quotation")
          << win({"PettySales"}, "Transactions", New, "Petty Sales", "Petty Sales", "frmEasySales", fresh, "Petty Sales")
          << win({"LocalPurchase"}, "Transactions", New, "Local Purchase", "Local Purchase", "frmPurchase", fresh, "Local Purchase");
        // Analysis
        t << win({"StockHistory"}, "Analysis", Open, "Stock History", "Stock History", "frmStockHistory",
                 opt({{"ChequeRegister", false}, {"CloseFirst", true}}))
          << win({"ChequeRegister"}, "Analysis", Open, "Cheque Register", "Cheque Register", "frmStockHistory",
                 opt({{"ChequeRegister", true}, {"CloseFirst", true}}))
          << win({"QalSearch"}, "Analysis", Open, "Qal Search", "Search", "frmSearch")
          << win({"EditWindow"}, "Analysis", Open, "Edit Window", "Edit Window", "frmEditWindow")
          << win({"ItemView"}, "Analysis", Open, "Item View", "Item View", "frmSubWindow", opt({{"Browse", true}}))
          << win({"CustomerView"}, "Analysis", Open, "Customer View", "Customer View", "frmLedgerSubWindow",
                 opt({{"Browse", true}, {"Suppliers", false}}))
          << win({"SupplierView"}, "Analysis", Open, "Supplier View", "Supplier View", "frmLedgerSubWindow",
                 opt({{"Browse", true}, {"Suppliers", true}}))
          << win({"AssetRegister"}, "Analysis", Open, "Asset Register", "Asset Register", "frmAssetRegister")
          << win({"BudgetControl"}, "Analysis", Open, "BudgetControl", "Budget Control", "frmBudget")
          << win({"AnalysisReports"}, "Analysis", Open, "Analysis Reports", "Analysis Reports", "frmAnalysisReport", {}, {}, true);
        // Accounts
        t << statement("TrialBalance", "Trial Balance", "Trial Balance", "TrialBalance")
          << statement("Profit&LossA/C", "Profit and Loss Account", "Profit and Loss Account", "PandLAccount",
                       opt({{"blnDetail", false}, {"blnShowOnly", true}}))
          << statement("Income&ExpenditureA/C", "Income & Expenditure A/C", "Income & Expenditure A/C", "IncomeExpenditure")
          << statement("BalanceSheet", "Balance Sheet", "Balance Sheet", "BalanceSheet")
          << statement("Receipts&PaymentsA/C", "RECEIPT & PAYMENT A/C", "Receipts & Payments A/C", "ReceiptPayment")
          << statement("DayBook", "Day Book", "Day Book", "FillDayBook", opt({{"VchTypeSql", QString()}}))
          << statement("NegativeLedger", "Negative Ledger", "Negative Ledger", "FillNegativeBalance", opt({{"HelpContext", 145}}))
          << win({"BankReconciliation"}, "Accounts", Open, "Bank Reconciliation", "Bank Reconciliation", "frmBankReconciliation")
          << statement("RatioAnalysis", "Ratio Analysis", "Ratio Analysis", "FillRatioz", opt({{"SingleInstance", true}}))
          << statement("FundFlow", "Fund Flow", "Fund Flow", "FillFundFlow", opt({{"SingleInstance", true}}))
          << statement("CashFlow", "Cash Flow", "Cash Flow", "FillCashFlow", opt({{"SingleInstance", true}}));
        // Reports
        t << win({"StockReports"}, "Reports", Open, "Stock Reports", "Stock Reports", "frmStockReport")
          << win({"PurchaseReports"}, "Reports", Open, "Purchase Reports", "Purchase Reports", "frmPurchaseReport")
          << win({"SalesReports"}, "Reports", Open, "Sales Reports", "Sales Reports", "frmSalesReport")
          << win({"ReturnReports"}, "Reports", Open, "Return Reports", "Return Reports", "frmSalesReturnReport", {}, {}, true)
          << win({"AccountReports"}, "Reports", Open, "Accounts Reports", "Accounts Reports", "frmAccountsReport", {}, {}, true)
          << win({"ServiceReports"}, "Reports", Open, "Service Reports", "Service Reports", "frmServiceReport", {}, {}, true)
          << win({"OrderReports"}, "Reports", Open, "Order Reports", "Order Reports", "frmOrderReport", {}, {}, true)
          << win({"StockMovementReports"}, "Reports", Open, "Stock Movement Reports", "Stock Movement Reports",
                 "frmStockJournalReport", {}, {}, true)
          << win({"ReportDesigner"}, "Reports", Open, "Report Designer", "Report Designer", "frmReportDesigner",
                 opt({{"LoadReports", true}}))
          << cmd({"GraphicalReports"}, "Reports", Open, "Graphical Reports", "Graphical Reports", "GraphicalReports", true)
          << win({"VATReturn"}, "Reports", Open, "VAT Return", "VAT Return", "frmVATForm10", {}, {}, true);
        // User Admin
        t << win({"UserGroup"}, "User Admin", Open, "User Group", "User Groups", "frmUserGroups")
          << win({"User"}, "User Admin", Open, "User", "Users", "frmUsers")
          << win({"ChangePassword"}, "User Admin", Open, "Change Password", "Change Password", "frmUserPasswordChange")
          << win({"ActivityMonitor"}, "User Admin", Open, "Activity Monitor", "Activity Monitor", "frmUserActivityMonitor")
          << cmd({"ChangeUser"}, "User Admin", 0, {}, "Change User", "ChangeUser")
          << cmd({"Logout"}, "User Admin", 0, {}, "Logout", "Logout");
        // Tools. Backup, restore and the command window change data or run free SQL: they check a right.
        t << win({"DefaultDatePeriod"}, "Tools", 0, {}, "Date Period", "frmDisplayPeriod")
          << win({"BarCodeManager"}, "Tools", Open, "BarCodeManager", "Barcode Manager", "frmBarCodePrint")
          << win({"LabelPrinting"}, "Tools", 0, {}, "Label Printing", "frmLabelPrinting")
          << win({"VersionHistory"}, "Tools", 0, {}, "Version History", "frmVersionHistory")
          << win({"SMSSender"}, "Tools", 0, {}, "SMS Sender", "frmSmsSender")
          << cmd({"Calculator"}, "Tools", 0, {}, "Calculator", "Calculator")
          << cmd({"BackupDatabase"}, "Tools", New, "Backup Database", "Backup Database", "BackupDatabase")
          << cmd({"RestoreDatabase"}, "Tools", New, "Restore Database", "Restore Database", "RestoreDatabase")
          << cmd({"BackupAll"}, "Tools", New, "Backup Database", "Backup All", "BackupAll")
          << cmd({"RestoreAll"}, "Tools", New, "Restore Database", "Restore All", "RestoreAll")
          << cmd({"FastPrint"}, "Tools", 0, {}, "Fast Print", "FastPrint")
          << cmd({"StoreDeskApplicationRecovery"}, "Tools", 0, {}, "Application Recovery", "StoreDeskApplicationRecovery")
          << Row{{"AdminConsole"}, "Tools", 0, {}, "Admin Console", LaunchKind::Nothing, {}, {}, {}, false}
          << win({"CommandWindow"}, "Tools", Edit, "Command Window", "Command Window", "frmCommandWindow")
          << cmd({"Transaparent"}, "Tools", 0, {}, "Transparency", "Transaparent")
          // Explorer entries the original left without a key: they do what their menu entries do.
          << cmd({"OnlineSupport"}, "Tools", 0, {}, "Online Support", "OnlineSupport")
          << win({"BoardRateUpdator"}, "Tools", 0, {}, "Board Rate Updator", "frmBoardRateFixer");
        // The group is empty because Exit belongs to no list. FillListBox handles this key before
        // it looks at the direction, the group or the right, so the empty group is not searched
        // for.
        t << cmd({"Exit"}, "", 0, {}, "Exit", "Exit", true);
        return t;
    }();
    return rows;
}

// Replaces a placeholder when it is the whole text; "$T" inside a longer text stays as it is.
// Texts without a placeholder pass through, so the function can be applied to each field that may
// hold one.
QString fill(QString text, const ResolvedKey& k)
{
    // T is empty when no voucher type matched, and the field then becomes empty too.
    if (text == QLatin1String("$T"))
        return k.T;
    // By now the key of a matched voucher type has been replaced by its parent kind. For a type
    // "Bank Receipt" under "Receipt", "$K" gives "Receipt".
    if (text == QLatin1String("$K"))
        return k.key;
    return text;
}

}  // namespace

// Brings menu captions and table keys to one spelling. " Sales Order (F8)" is trimmed, cut to
// "Sales Order" and returned as "SalesOrder"; "Profit & Loss A/C" becomes "Profit&LossA/C", which
// is how the table spells it. Case is kept, and the later comparisons depend on it.
QString NormaliseLauncherKey(const QString& raw)
{
    QString key = raw.trimmed();
    const int bracket = key.indexOf(QLatin1Char('('));
    // A bracket at position 0 counts as well, so a text such as "(F8)" leaves an empty key, which
    // the callers treat as no entry.
    if (bracket >= 0)
        key = key.left(bracket).trimmed();
    // Takes out the blanks inside the name; the trimming above dealt with the ends alone.
    key.remove(QLatin1Char(' '));
    return key;
}

// Finds out whether the text names a voucher type. For a type "Cash Sales" whose ParentID is
// "Sales", the result is key "Sales", T "CashSales" and vchTypeName "Cash Sales": the key picks
// the table row, and the other two say which type was meant. Without a match the key stays as
// normalised and the other two stay empty. Database errors are not caught here and reach the
// caller.
ResolvedKey ResolveLauncherKey(sd::Db& db, const QString& raw)
{
    ResolvedKey r;
    r.key = NormaliseLauncherKey(raw);
    // An empty key has nothing to look up, so the query is skipped. No table row holds an empty
    // key, so such a result opens nothing.
    if (r.key.isEmpty())
        return r;
    // Names compare exactly, with case, whatever the column's collation.
    for (const sd::Row& row : db.rows(QStringLiteral("SELECT VchType, ParentID FROM tblVchType WHERE REPLACE(VchType, ' ', '') = ?"),
                                      {r.key})) {
        // The stored name is kept unchanged beside the blank-free copy, because both go into the
        // result.
        QString name = row.text(QStringLiteral("VchType"));
        QString bare = name;
        bare.remove(QLatin1Char(' '));
        // The query may return names that differ in case under a case-insensitive collation. Such
        // rows are passed over, and the loop goes on to look for an exact one.
        if (bare != r.key)
            continue;
        r.vchTypeName = name;
        r.T = bare;
        // The blanks go so that a parent kind such as "Sales Order" meets the table key
        // "SalesOrder". This overwrites the key the loop compares with, so the loop has to end
        // right after it.
        r.key = row.text(QStringLiteral("ParentID")).remove(QLatin1Char(' '));
        // The first exact match wins. The query sets no order, so if two stored names differ in
        // blanks alone, the database decides which one comes first.
        break;
    }
    return r;
}

// FillListBox tests a resolved key against this list before it searches the table, so a key named
// here leads to a list and not to a window. The names are blank-free ("UserAdmin") because they
// are compared with normalised keys.
QStringList GroupKeys()
{
    return {QStringLiteral("Favourites"), QStringLiteral("Settings"), QStringLiteral("Masters"), QStringLiteral("Transactions"),
            QStringLiteral("PayRoll"), QStringLiteral("Analysis"), QStringLiteral("Accounts"), QStringLiteral("Reports"),
            QStringLiteral("UserAdmin"), QStringLiteral("Tools")};
}

// Copies the first matching row into a LaunchTarget and fills in what depends on the request: the
// voucher type and the dates. It checks no right and does not ask whether the window exists; the
// caller does both.
std::optional<LaunchTarget> FindLaunchTarget(const ResolvedKey& k, const QDate& fyStart, const QDate& appDate)
{
    const QString key = k.key.trimmed();
    for (const Row& row : table()) {
        // The match is exact and case-sensitive, on any key of the row: "POS" finds the same row
        // as "POSBilling".
        if (!row.keys.contains(key))
            continue;
        LaunchTarget t;
        t.kind = row.kind;
        t.key = key;
        t.group = QString::fromLatin1(row.group);
        t.right = row.right;
        // For "$T" rows the right is asked for the voucher type itself, so "Cash Sales" is checked
        // as "CashSales". For "$K" rows it is asked for the parent kind.
        t.rightKey = fill(row.rightKey, k);
        // A "$K" title prefers the stored name, since it is shown to the user. A type "Bank
        // Receipt" under "Receipt" gets the title "Bank Receipt", while its right key is
        // "Receipt". Without a type the title is the key.
        t.title = row.title == QLatin1String("$K") && !k.vchTypeName.isEmpty() ? k.vchTypeName : fill(row.title, k);
        t.opensWithoutNew = row.opensWithoutNew;
        // The target field means a command here and a window class below. For LaunchKind::Nothing
        // neither branch runs, and the command and the request stay at their defaults.
        if (row.kind == LaunchKind::Command)
            t.command = row.target;
        if (row.kind == LaunchKind::Window) {
            t.request.windowClass = row.target;
            t.request.vchType = fill(row.vchType, k);
            // A copy, so the inserts below change this request and leave the shared table as it
            // was.
            t.request.options = row.options;
            // Added for any window row reached through a voucher type. In "$K" rows the vchType is
            // the parent kind, so this option is what carries the type's own name.
            if (!k.vchTypeName.isEmpty())
                t.request.options.insert(QStringLiteral("VchTypeName"), k.vchTypeName);
            if (row.options.contains(QStringLiteral("Statement"))) {
                // Statements run from the start of the financial year to the application date
                // unless the operation says otherwise. With a year starting on 1 April and an
                // application date of 15 August, the trial balance covers 1 April to 15 August,
                // the day book 15 August alone, and FillNegativeBalance 31 March to 15 August.
                QDate from = fyStart, to = appDate;
                const QString op = row.options.value(QStringLiteral("Statement")).toString();
                if (op == QLatin1String("FillDayBook"))
                    from = appDate;
                else if (op == QLatin1String("FillNegativeBalance"))
                    from = fyStart.addDays(-1);
                t.request.options.insert(QStringLiteral("FromDate"), from);
                t.request.options.insert(QStringLiteral("ToDate"), to);
            }
        }
        return t;
    }
    // An unknown key is not an error: the caller gets no target and does nothing.
    return std::nullopt;
}

// Lists each class once, at its first place in the table. frmLedger serves Ledger, Supplier and
// Customer but appears a single time. Command rows are left out because their target is not a
// class.
QStringList LauncherWindowClasses()
{
    QStringList out;
    for (const Row& row : table())
        if (row.kind == LaunchKind::Window && !out.contains(row.target))
            out << row.target;
    return out;
}

// Takes one key per row, so the further keys of a row, such as "POS" after "POSBilling", do not
// appear.
QStringList LauncherKeys()
{
    QStringList out;
    for (const Row& row : table())
        if (!row.keys.isEmpty())
            out << row.keys.first();
    return out;
}

QString NotAvailableMessage(const QString& title)
{
    return QStringLiteral("The %1 window is not available in this version.").arg(title);
}

QString SwitchKeyText(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys on the number pad carry KeypadModifier. Removing it lets Ctrl with a keypad digit give
    // the same text as Ctrl with the digit row.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    QString text;
    // The modifiers are compared as a whole, not tested bit by bit, so Ctrl+Alt+G fails both
    // comparisons and gives an empty text.
    if (held == Qt::ControlModifier)
        text = QStringLiteral("Ctrl+");
    else if (held == (Qt::ControlModifier | Qt::ShiftModifier))
        text = QStringLiteral("Ctrl+Shift+");
    else
        return {};
    // Qt's codes for these keys equal the character codes of the capital letters and digits, so
    // the key converts directly and a letter comes out as a capital.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return text + QChar(key);
    // The function key codes are consecutive, so the distance from F1 gives the number: Key_F5 -
    // Key_F1 + 1 is 5, which makes "F5".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return text + u'F' + QString::number(key - Qt::Key_F1 + 1);
    return {};
}

}  // namespace shell
