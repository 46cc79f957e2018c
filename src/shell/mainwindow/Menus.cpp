// The main window's menus, toolbar and its own commands.
#include "shell/mainwindow/frmMDIMain.h"

#include "companydb/ModelCompany.h"
#include "companydb/window/CompanyTasks.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/ui/LoginWindows.h"
#include "core/ui/MenuLetters.h"
#include "core/ui/WorkArea.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "core/users/Users.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "shell/explorer/Launcher.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/ShellWindows.h"
#include "shell/mainwindow/SiblingPrograms.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

namespace {

// A menu entry: caption, shortcut, launcher key or "!" + own command, and the object name by
// which the Explorer set-up shows or hides it.
struct Entry {
    // Text as Qt shows it, where "&" marks the access letter and "&&" prints one ampersand. It is
    // also the key under which buildMenus files the action in entries_, so a changed caption
    // changes that key too.
    const char* caption;
    // Read by QKeySequence, as in "Ctrl+S". An empty string means no shortcut; it must not be
    // null, because buildMenus looks at its first character.
    const char* shortcut;
    // Handed to launch() exactly as written, spaces and case included. The leading "!" decides the
    // route: "!Logout" runs RunCommand("Logout"), while "Sales" goes to the Explorer.
    const char* action;
    // Empty when the entry cannot be shown or hidden by name; only named entries get into
    // commands_, where ApplyExplorerVisibility looks them up. The lookup compares the whole
    // string.
    const char* objectName;
};
// One top-level menu. Entries appear in vector order, and that order also carries the structure: a
// ">" title takes in the entries after it until the next "-" or the end of the menu.
struct Menu {
    const char* title;
    std::vector<Entry> entries;  // caption "-" is a separator, caption starting ">" a sub-menu title
};

const std::vector<Menu>& menus()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The ampersand rules hold for captions only: "Receipts && &Payments A/C..."
    // shows a single ampersand and takes P as its letter, while its action "Receipts & Payments
    // A/C" is a plain key and keeps one "&".
    static const std::vector<Menu> m = {
        {"S&ettings",
         {{"C&reate Company", "", "CreateCompany", ""},
          {"&Delete Company...", "", "DeleteCompany", ""},
          {"Application &Settings...", "", "ApplicationSettings", ""},
          {"-", "", "", ""},
          {"&End of Year", "", "EndOfYear", ""},
          {"-", "", "", ""},
          {"E&xit", "", "Exit", ""}}},
        {"&Masters",
         {{"C&ategory...", "", "Category", ""},
          {"&Item...", "", "Items", ""},
          {"&Group Items...", "", "GroupItems", "mnuItemgroup"},
          {"&Supplier..", "", "Supplier", ""},
          {"&Ledger...", "", "Ledger", ""},
          {"Cus&tomer...", "", "Customer", ""},
          {"Price&List...", "", "PriceList", "mnupriceList"},
          {"Price Updator...", "", "PriceUpdator", "mnuPriceUpdator"},
          {"Sa&lesman...", "", "SalesMan", ""},
          {"&Agent...", "", "Agent", "mnuAgent"},
          {"SMS Scheme", "", "SmsScheme", "mnuSMSScheme"},
          {"Account &Group...", "", "Account Group", ""},
          {"-", "", "", ""},
          {"Customer Card Scheme...", "", "Customer Card Scheme", "mnuCustomerCardScheme"},
          {"Offers (Buy 1 get 1)", "", "Offers", "mnuoffers"}}},
        {"&Transactions",
         {{"Sales...", "Ctrl+S", "Sales", "Sales"},
          {"&Petty Sales...", "Ctrl+T", "PettySales", "PettySales"},
          {"&Estimate", "Ctrl+Q", "Estimate", "Estimate"},
          {"Quotation...", "", "Quotation", "Quotation"},
          {"Sales Cash...", "", "SalesCash", "SalesCash"},
          {"Sales Credit...", "", "SalesCredit", "SalesCredit"},
          {"Sales Advanced...", "", "SalesAdvanced", "SalesAdvanced"},
          {"POS Billing...", "", "POSBilling", "POSbilling"},
          {"CounterBilling", "", "CounterBilling", "mnuCounterBilling"},
          {"-", "", "", ""},
          {"Sales &Order...", "", "SalesOrder", "SalesOrder"},
          {"Sales Re&turn...", "", "SalesReturn", "SalesReturn"},
          {"Sales Enquiry...", "", "SalesEnquiry", "SalesEnquiry"},
          {"-", "", "", ""},
          {"Purchase ...", "Ctrl+P", "Purchase", "Purchase"},
          {"&Local Purchase...", "", "LocalPurchase", "LocalPurchase"},
          {"&Purchase Cash...", "", "PurchaseCash", "PurchaseCash"},
          {"&Purchase Credit...", "", "PurchaseCredit", "PurchaseCredit"},
          {"-", "", "", ""},
          {"Purchase Or&der...", "", "PurchaseOrder", "PurchaseOrder"},
          {"Purchase R&eturn...", "", "PurchaseReturn", "PurchaseREturn"},
          {"-", "", "", ""},
          {"Service Outsource...", "", "ServiceOutsourcing", "serviceoutsource"},
          {"Ser&vice Receipt...", "", "ServiceReceipt", "ServiceReceipt"},
          {"-", "", "", ""},
          {"&Receipt...", "Ctrl+R", "Receipt", "Receipt"},
          {"Receipt Cheque", "", "ReceiptCheque", "ReceiptCheque"},
          {"Cash Deposit", "", "CashDeposit", "cashDeposit"},
          {"Pay&ment...", "Ctrl+Y", "Payment", "Payment"},
          {"Payment Salary", "", "PaymentSalary", "PaymentSalary"},
          {"Payment Cheque", "", "PaymentCheque", "PaymentCheque"},
          {"Petty Cash Payments", "", "PettyCashPayments", "PettyCashpayments"},
          {"&Debit Note...", "", "DebitNote", "DebitNote"},
          {"Cre&dit Note...", "", "CreditNote", "CreditNote"},
          {"C&ontra...", "", "Contra", "Contra"},
          {"&Journal...", "", "Journal", "Journal"},
          {"Aseets Purchase...", "", "AssetsPurchase", "AssetPurchase"},
          {"-", "", "", ""},
          {"&DeliveryNote...", "", "DeliveryNote", "DeliveryNote"},
          {"ReceiptNote...", "", "ReceiptNote", "ReceiptNote"},
          {"Opening Stock...", "", "Opening", "OpeningStock"},
          {"Stock &Adjustment...", "", "StockAdjustment", "StockAdjustment"},
          {"&Physical Stock...", "", "PhysicalStock", "PhysicalStock"},
          {"&Repacking...", "", "Repacking", "Repacking"},
          {"&Attendance...", "", "AttendanceRegister", "Attendance"},
          {"BarCode Change", "", "BarCodeChanger", "BarCodeChange"},
          {"&SalaryStatement...", "", "SalaryStatement", "SalaryStatement"}}},
        {"Anal&ysis",
         {{"Cheque &Register...", "Ctrl+G", "ChequeRegister", ""},
          {"Qal Search...", "Ctrl+F2", "QalSearch", ""},
          {"Edit Window...", "Ctrl+E", "EditWindow", ""},
          {"Stock History...", "Ctrl+H", "StockHistory", ""},
          {"Item View...", "Ctrl+I", "ItemView", ""},
          {"Customer View...", "Ctrl+W", "CustomerView", ""},
          {"Supplier View...", "Ctrl+K", "SupplierView", ""},
          {"Asset &Register...", "", "Asset Register", ""},
          {"Budget Control...", "Ctrl+B", "BudgetControl", ""},
          {"Anal&ysis Reports...", "", "AnalysisReports", ""}}},
        {"&Accounts",
         {{"&Trial Balance", "", "TrialBalance", ""},
          {"Receipts && &Payments A/C...", "", "Receipts & Payments A/C", ""},
          {"&Profit and Loss Account...", "", "Profit & Loss A/C", ""},
          {"Income && &Expenditure A/C", "", "Income&ExpenditureA/C", ""},
          {"&Balance Sheet...", "", "BalanceSheet", ""},
          {"&Day Book...", "", "DayBook", ""},
          {">&MIS", "", "", ""},
          {"&Negative Ledger...", "", "NegativeLedger", ""},
          {"&Bank Reconciliation...", "", "BankReconciliation", ""},
          {"&Ratio Analysis...", "", "RatioAnalysis", ""},
          {"&Cash Flow..", "", "CashFlow", ""},
          {"&Fund Flow...", "", "FundFlow", ""}}},
        {"&Reports",
         {{"Stoc&k Reports...", "", "StockReports", ""},
          {"Sales &Reports...", "", "SalesReports", ""},
          {"Purchase &Reports...", "", "PurchaseReports", ""},
          {"&Accounts Reports..", "", "AccountReports", ""},
          {"Ser&vice Reports...", "", "ServiceReports", ""},
          {"SalesReturn && PurchaseReturn Reports...", "", "Return Reports", ""},
          {"&Order Reports", "", "OrderReports", ""},
          {"&Stock Movement Report", "", "StockMovementReports", ""},
          {"Report &Designer", "", "ReportDesigner", ""},
          {"Graphical Reports...", "", "GraphicalReports", ""},
          {"-", "", "", ""},
          {"&VAT Return", "", "!VATReturn", "mnuVATReturn"}}},
        {"&User Admin",
         {{"Change User...", "", "ChangeUser", ""},
          {"User &Groups...", "", "UserGroup", ""},
          {"New &User...", "", "User", ""},
          {"Change &Password...", "", "ChangePassword", ""},
          {"Activity &Monitor...", "", "ActivityMonitor", ""},
          {"-", "", "", ""},
          {"Logout", "Shift+F9", "!Logout", ""},
          {"-", "", "", ""},
          {"Exit", "", "!EndNow", ""}}},
        // Every tool has a letter of its own: a letter shared by two entries would run neither.
        {"T&ools",
         {{"&Online Support (Teamviewer)", "", "!OnlineSupport", ""},
          {"Board Rate &Updator...", "", "BoardRateUpdator", ""},
          {"&SMS Sender...", "", "SMSSender", "mnuSMSque"},
          {"&Version History...", "", "Version History", ""},
          {"&Default Report Date Period...", "", "DefaultDatePeriod", ""},
          {"&Transaparent...", "", "!Transaparent", ""},
          {"BarCode &Manager", "", "BarCode Manager", "mnuBarCodeManager"},
          {"&Label Printing...", "", "LabelPrinting", "mnuLabelPrinting"},
          {"&Backup Database...", "", "BackupDatabase", "mnurunbackupZ"},
          {"&Restore Database", "", "RestoreDatabase", "mnucompactZ"},
          {"-", "", "", ""},
          {"Backup &All Companies...", "", "BackupAll", ""},
          {"Restore All Com&panies...", "", "RestoreAll", ""},
          {"Transaction Trans&formation...", "", "!TransactionTransformation", "mnuTransactionTransformation"},
          {"Comma&nd Window...", "", "CommandWindow", ""},
          {"-", "", "", ""},
          {"&Calculator...", "", "Calculator", ""}}},
        {"&Window",
         {{"Tool Bar...", "", "!ToolBar", ""},
          {"Minimize all windows", "", "!Minimize", ""},
          {"Close All Windows", "", "!CloseAll", ""},
          {"-", "", "", ""},
          {"&Cascade", "", "!Cascade", ""},
          {"Tile &Horizontally", "", "!Tile", ""},
          {"Tile Vertically", "", "!Tile", ""}}},
        {"&Help", {{"&Help...", "", "!Help", ""}, {"&About...", "", "!About", ""}}},
    };
    return m;
}

// The toolbar: key (as the menu passes it to the launcher, or "!" + own command), caption, tooltip, icon.
struct Button {
    // Null marks a separator row; buildToolbar tests this before it reads the other fields, so
    // those may be null as well. A button's key takes the same route through launch() as a menu
    // entry's action.
    const char* key;
    const char* caption;
    const char* tooltip;
    // Separator rows carry a filler value here, since the enum has no null; it is never turned
    // into an icon.
    QStyle::StandardPixmap icon;
};
// Row order is the order on the bar. A key also supplies the button's object name, so renaming one
// changes "tbl" plus the key as well as what the button opens.
const Button kButtons[] = {
    {"ItemView", "Items", "ItemView", QStyle::SP_FileIcon},
    {"SupplierView", "Supplier", "SupplierView", QStyle::SP_DirIcon},
    {"EditWindow", "Edit", "EditWindow", QStyle::SP_FileDialogDetailedView},
    {"QalSearch", "Search", "Search", QStyle::SP_FileDialogContentsView},
    {"SMSSender", "SMS", "SMS", QStyle::SP_MessageBoxInformation},
    {"AttendanceRegister", "Attend.", "Attendance", QStyle::SP_DialogYesButton},
    {"StockHistory", "Stock", "StockHistory", QStyle::SP_FileDialogListView},
    {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
    {"Sales", "Sales", "Sales", QStyle::SP_FileDialogNewFolder},
    {"Purchase", "Purchase", "Purchase", QStyle::SP_ArrowDown},
    {"Receipt", "Receipt", "Receipt", QStyle::SP_DialogApplyButton},
    {"Payment", "Payment", "Payment", QStyle::SP_DialogCancelButton},
    {"Contra", "Contra", "Contra", QStyle::SP_BrowserReload},
    {"SalesEnquiry", "Enquiry", "Sales Enquiry", QStyle::SP_MessageBoxQuestion},
    {"SalesReturn", "S.Return", "Sales Return", QStyle::SP_ArrowBack},
    {"Purchase Return", "P.Return", "Purchase Return", QStyle::SP_ArrowForward},
    {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
    {"TrialBalance", "Trial Bal", "TrialBalance", QStyle::SP_FileDialogInfoView},
    {"Day Book", "DayBook", "DayBook", QStyle::SP_FileDialogStart},
    {"SalesReports", "Sales Rpt", "SalesReports", QStyle::SP_FileDialogEnd},
    {"StockReports", "Stock Rpt", "StockReports", QStyle::SP_FileDialogToParent},
    {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
    {"BackupAll", "Backup", "BackupAll", QStyle::SP_DriveHDIcon},
    {"!Reconnect", "Reconnect", "Reconnect", QStyle::SP_DriveNetIcon},
    {"DefaultDatePeriod", "Period", "Date Period for Reports", QStyle::SP_ComputerIcon},
    {"!Logout", "LogOut", "LogOut", QStyle::SP_DialogResetButton},
    {"Exit", "Close", "Close", QStyle::SP_DialogCloseButton},
    {"!Switch", "Switch", "Switch to the paired company", QStyle::SP_ArrowRight},
};

}  // namespace

// The common way in for menu entries and toolbar buttons. With "!" the rest of the key is a
// command of this window and needs no Explorer; without it the key goes to FillListBox, and
// nothing happens while explorer_ is null. For example "!Cascade" becomes RunCommand("Cascade"),
// and "Purchase" becomes FillListBox(true, true, "Purchase").
void frmMDIMain::launch(const QString& key)
{
    if (key.startsWith(QLatin1Char('!')))
        RunCommand(key.mid(1));
    else if (explorer_)
        explorer_->FillListBox(true, true, key);
}

// Turns the table from menus() into Qt menus and fills the two lookups on the way: entries_ by
// caption for each real entry, commands_ by object name for the named ones. It must run before
// ApplyExplorerVisibility, which can only reach actions already in commands_.
void frmMDIMain::buildMenus()
{
    for (const Menu& m : menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(m.title));
        // The match is on the raw title, ampersand included, so retitling that menu in the table
        // would stop the open windows from being listed. Qt calls slots in the order they were
        // connected; connecting here, before KeepOwnLetters below, keeps the listing first among
        // the slots for this signal.
        if (menu->title() == QLatin1String("&Window"))
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { listChildWindows(menu); });
        // Where the next entries are added: the menu itself, or the sub-menu opened by the latest
        // ">" title.
        QMenu* target = menu;
        for (const Entry& e : m.entries) {
            const QString caption = QString::fromLatin1(e.caption);
            if (caption == QLatin1String("-")) {
                // A separator goes into the top-level menu even when a sub-menu is being filled,
                // and it ends that sub-menu. In "&Accounts" no "-" follows ">&MIS", so the five
                // entries from Negative Ledger to Fund Flow all land in MIS.
                menu->addSeparator();
                target = menu;
                continue;
            }
            if (caption.startsWith(QLatin1Char('>'))) {
                // Dropping the ">" leaves "&MIS" as the sub-menu's title. The title gets no action
                // of its own and is not entered in entries_.
                target = menu->addMenu(caption.mid(1));
                continue;
            }
            QAction* a = target->addAction(caption);
            if (*e.shortcut)
                a->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
            // Copied into a QString that the lambda holds by value, because the slot runs long
            // after this loop has ended.
            const QString action = QString::fromLatin1(e.action);
            connect(a, &QAction::triggered, this, [this, action] { launch(action); });
            // The name serves both as Qt object name and as key in commands_. Names must be unique
            // across all menus, or a lookup by name could reach only one of the actions sharing
            // it.
            if (*e.objectName) {
                a->setObjectName(QString::fromLatin1(e.objectName));
                commands_.insert(a->objectName(), a);
            }
            // Filed with its ampersands, so a lookup needs the caption as the table spells it.
            // That spelling keeps "E&xit" under Settings apart from "Exit" under User Admin.
            entries_.insert(caption, a);
        }
        // After the Window menu has listed the open windows.
        sdui::KeepOwnLetters(menu);
    }
}

// Runs each time the Window menu is about to open, and rebuilds the list from nothing rather than
// tracking windows as they open and close. The dynamic property "childWindow" tells the listed
// entries from the table's own.
void frmMDIMain::listChildWindows(QMenu* menu)
{
    // The open windows follow the menu's own entries, numbered, the one in front ticked.
    for (QAction* a : menu->actions())
        if (a->property("childWindow").toBool())
            delete a;
    int n = 0;
    for (QMdiSubWindow* sub : mdiArea->subWindowList()) {
        // Hidden windows and empty frames are passed over before the count goes up, so the numbers
        // run without gaps.
        if (!sub->isVisible() || !sub->widget())
            continue;
        // The separator waits for the first window that qualifies, so an empty work area leaves no
        // stray line at the end of the menu. It carries the mark too, or one more line would pile
        // up at each opening.
        if (n == 0) {
            QAction* line = menu->addSeparator();
            line->setProperty("childWindow", true);
        }
        ++n;
        QString title = sub->widget()->windowTitle().trimmed();
        // An ampersand in a window title would otherwise be taken as an access letter and vanish
        // from the text.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Only the first nine get their digit as access key, since two-digit numbers would repeat
        // a digit already used. The third window, titled "Stock & Sales", becomes "&3 Stock &&
        // Sales"; a tenth starts with a plain "10 ".
        QAction* a = menu->addAction((n < 10 ? QStringLiteral("&%1 ").arg(n) : QString::number(n) + u' ') + title);
        a->setProperty("childWindow", true);
        a->setCheckable(true);
        a->setChecked(sub == mdiArea->activeSubWindow());
        // The entry outlives the opening of the menu and stays until the next rebuild, while its
        // window may be destroyed in between. QPointer then turns null and choosing the entry does
        // nothing.
        QPointer<QMdiSubWindow> target = sub;
        connect(a, &QAction::triggered, this, [target] {
            if (target && target->widget())
                sd::ui::BringToFront(target->widget());
        });
    }
}

// Builds the bar from kButtons, with each button calling launch() as the menus do. The actions are
// separate from those in the menus and are not put in commands_, so ApplyExplorerVisibility does
// not hide or show them.
void frmMDIMain::buildToolbar()
{
    tblMain = new QToolBar(QStringLiteral("Toolbar"), this);
    tblMain->setObjectName(QStringLiteral("tblMain"));
    tblMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tblMain->setIconSize(QSize(20, 20));
    QFont small = tblMain->font();
    // Scaled from the inherited font instead of fixed, so the captions follow the application's
    // font: 10 points becomes 8.5.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    tblMain->setFont(small);
    tblMain->setStyleSheet(QStringLiteral("QToolBar{spacing:0px;} QToolButton{padding:0px 2px;margin:0px;}"));
    tblMain->setMovable(true);
    for (const Button& b : kButtons) {
        if (!b.key) {
            tblMain->addSeparator();
            continue;
        }
        QAction* a = tblMain->addAction(style()->standardIcon(b.icon), QString::fromLatin1(b.caption));
        a->setToolTip(QString::fromLatin1(b.tooltip));
        // Spaces and "!" are removed to give a plain identifier: "Purchase Return" becomes
        // "tblPurchaseReturn" and "!Logout" becomes "tblLogout". The key passed to launch() keeps
        // them.
        a->setObjectName(QStringLiteral("tbl") + QString::fromLatin1(b.key).remove(QLatin1Char(' ')).remove(QLatin1Char('!')));
        const QString key = QString::fromLatin1(b.key);
        // Once the launch returns, one override cursor is taken off, so a wait cursor set on the
        // way does not stay on the screen. Qt ignores the call when none is set.
        connect(a, &QAction::triggered, this, [this, key] {
            launch(key);
            QApplication::restoreOverrideCursor();
        });
    }
    // From here on the bar's events pass through this window's eventFilter before the bar handles
    // them.
    tblMain->installEventFilter(this);
}

// Applies the Explorer's shown and hidden command names to the menu actions. An action named in
// neither list keeps its present state, and a name without an action is skipped because value()
// returns null for it. Calling it again after the lists change is enough to bring the menus up to
// date.
void frmMDIMain::ApplyExplorerVisibility()
{
    if (!explorer_)
        return;
    const auto& l = explorer_->lists();
    // Showing comes before hiding, so a name found in both lists ends up hidden.
    for (const QString& name : l.shownCommands)
        if (QAction* a = commands_.value(name))
            a->setVisible(true);
    for (const QString& name : l.hiddenCommands)
        if (QAction* a = commands_.value(name))
            a->setVisible(false);
    // Set last so that the tax setting overrules whatever the two lists said about the VAT entry.
    if (QAction* vat = commands_.value(QStringLiteral("mnuVATReturn")))
        vat->setVisible(AppState.gblnTaxEnabled);
}

// Switches between opaque and see-through. Both 0 and 255 count as opaque, so from either the
// first call gives 190, and the next call goes back to 255.
void frmMDIMain::ToggleTransparency()
{
    opacity_ = (opacity_ != 0 && opacity_ != 255) ? 255 : 190;
    // Qt expects a fraction from 0.0 to 1.0; 190 gives about 0.745. The divisor is a
    // floating-point number because integer division would turn 190 into 0.
    setWindowOpacity(opacity_ / 255.0);
}

void frmMDIMain::Backup() { companydb::ui::BackupOpenCompany(); }

void frmMDIMain::Restore() { companydb::ui::RestoreCompanyAsked(); }

// Carries out this window's own commands. Names arrive without the "!", which launch() has cut
// off, and are compared with regard to case; an unknown name falls through the chain and does
// nothing. A new command needs a branch here as well as its "!" entry in a table.
void frmMDIMain::RunCommand(const QString& name)
{
    // Gives an empty string when no window is active or the active frame has no content, so the
    // result can be tested without a null check.
    auto activeName = [this] {
        QMdiSubWindow* sub = mdiArea->activeSubWindow();
        return sub && sub->widget() ? sub->widget()->objectName() : QString();
    };
    if (name == QLatin1String("Exit")) {
        close();
    } else if (name == QLatin1String("EndNow")) {
        // Has to be set before close(), which delivers the close event before it returns; set
        // afterwards, the flag would come too late for that event.
        ending_ = true;
        close();
    } else if (name == QLatin1String("Switch")) {
        SwitchDatabase();
    } else if (name == QLatin1String("Logout")) {
        // The toolbar restores the cursor only after launch() returns, which is after the whole
        // logout. Doing it here first keeps an override cursor from staying over whatever Logout
        // shows.
        QApplication::restoreOverrideCursor();
        Logout();
    } else if (name == QLatin1String("ChangeUser")) {
        frmInterimPwd dlg(this);
        // The mode and caption are set before exec(), which does not return until the dialog is
        // closed. The status bar is refreshed afterwards whether or not the user was changed.
        dlg.ShowType = QStringLiteral("CHANGEUSER");
        dlg.setCaption(QStringLiteral("Change user"));
        dlg.exec();
        RefreshStatusBar();
    } else if (name == QLatin1String("Calculator")) {
        shell::siblings::Start(QString::fromLatin1(shell::siblings::kCalculator), QStringLiteral("Calculator"), {});
    } else if (name == QLatin1String("BackupDatabase")) {
        Backup();
    } else if (name == QLatin1String("RestoreDatabase")) {
        Restore();
    } else if (name == QLatin1String("BackupAll") || name == QLatin1String("RestoreAll")) {
        // "Restore All Companies..." has always run what "Backup All Companies..." runs.
        companydb::ui::BackupAllCompanies();
    } else if (name == QLatin1String("GraphicalReports")) {
        // The other program gets one argument with the fields joined by "£" and a "£" at the end
        // as well. Database Shop1 on server PC1 gives "Shop1£PC1£", then the application date and
        // a last "£". Order and closing separator are part of what is passed, so keep both when
        // adding a field.
        const QString arg = gstrDatabaseName + QStringLiteral("£") + AppState.gstrServerName + QStringLiteral("£") +
                            AppState.gdtAppDate.toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral("£");
        shell::siblings::Start(QString::fromLatin1(shell::siblings::kGraphReports), QStringLiteral("Graphical Reports"), {arg});
    } else if (name == QLatin1String("OnlineSupport")) {
        shell::siblings::Start(QString::fromLatin1(shell::siblings::kRemoteHelp), QStringLiteral("Online Support"), {});
    } else if (name == QLatin1String("FastPrint")) {
        if (!activeName().startsWith(QLatin1String("rpt"), Qt::CaseInsensitive))
            sd::ShowInfo(QStringLiteral("Please activate a valid report"));
    } else if (name == QLatin1String("Transaparent")) {
        ToggleTransparency();
    } else if (name == QLatin1String("StoreDeskApplicationRecovery")) {
        // Tells Cancel, which ends the command silently, from an empty entry confirmed with OK,
        // which is compared like any other.
        bool ok = false;
        const QString code = QInputDialog::getText(this, QStringLiteral("StoreDesk Administrative Console"),
                                                   QStringLiteral("Enter the administrative console password"),
                                                   QLineEdit::Password, QString(), &ok);
        if (!ok)
            return;
        const QString expected = mdlMain::SecretSetting(sd::gcnCompany(), QString::fromLatin1(mdlUsers::kAdminPasswordKey),
                                                        QString::fromLatin1(mdlUsers::kAdminPasswordDefault));
        if (code != expected) {
            sd::ShowWarning(QStringLiteral("The administrator rejected the password."));
            return;
        }
        try {
            // The stored value is blanked before the update starts, and the catch below does not
            // put it back if the update fails with a DbError.
            sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("UPDATEINFO"), QString());
            companydb::databaseupdation(sd::gcnCompany());
            sd::ShowInfo(QStringLiteral("updated"));
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
    } else if (name == QLatin1String("VATReturn")) {
        // The right is checked before the window class is chosen or looked up. A refusal ends the
        // command here without a message from this method.
        if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("VAT Return"), false, QDate()))
            return;
        sd::OpenRequest req;
        // The state's name decides the form, regardless of case: "Karnataka" and "KARNATAKA" both
        // give frmVATForm10BANG, and every other value, an empty one included, gives frmVATForm10.
        req.windowClass = AppState.gstrCompanyState.toUpper() == QLatin1String("KARNATAKA") ? QStringLiteral("frmVATForm10BANG")
                                                                                           : QStringLiteral("frmVATForm10");
        // Asking the registry first separates a window that is not registered, which is reported,
        // from an opener that returns null, which is not an error. Some openers return null
        // because they have already shown their window or dialog themselves, so showChild is
        // called only for a real widget.
        if (!sd::isWindowRegistered(req.windowClass))
            sd::ShowInfo(shell::NotAvailableMessage(QStringLiteral("VAT Return")));
        else if (QWidget* w = sd::openRegisteredWindow(req))
            showChild(w);
    } else if (name == QLatin1String("TransactionTransformation")) {
        sd::OpenRequest req{QStringLiteral("FrmtransactionTransformation")};
        // Follows the same steps as the VAT return, with a fixed window class: report if
        // unregistered, otherwise show what the opener returns.
        if (!sd::isWindowRegistered(req.windowClass))
            sd::ShowInfo(shell::NotAvailableMessage(QStringLiteral("Transaction Transformation")));
        else if (QWidget* w = sd::openRegisteredWindow(req))
            showChild(w);
    } else if (name == QLatin1String("ToolBar")) {
        // Flips the present state, so the same menu entry both hides the bar and brings it back.
        tblMain->setVisible(!tblMain->isVisible());
    } else if (name == QLatin1String("Minimize")) {
        if (QMdiSubWindow* sub = mdiArea->activeSubWindow())
            sub->showMinimized();
    } else if (name == QLatin1String("CloseAll")) {
        // The result is dropped here, unlike in the closeAll hook, which passes it on to its
        // caller: nothing follows in this command that would depend on it.
        CloseAllWindows();
    } else if (name == QLatin1String("Cascade")) {
        mdiArea->cascadeSubWindows();
    } else if (name == QLatin1String("Tile")) {
        mdiArea->tileSubWindows();
    } else if (name == QLatin1String("Help")) {
        // The path is built from the program's home folder and tested before it is handed to the
        // desktop, so a missing file gives a clear message instead of depending on how the desktop
        // reacts.
        const QString help = sd::paths::home() + QStringLiteral("/Help/StoreDesk6.3.html");
        if (QFileInfo::exists(help))
            QDesktopServices::openUrl(QUrl::fromLocalFile(help));
        else
            sd::ShowWarning(QStringLiteral("The help file is not installed on this computer."));
    } else if (name == QLatin1String("About")) {
        frmAbout about(this);
        about.exec();
    } else if (name == QLatin1String("Reconnect")) {
        // The success message is reached only if opening the connection did not throw. A DbError
        // is shown as a warning and goes no further; other exceptions would pass to the caller.
        try {
            mdlConnection::OpenCompanyConnection();
            sd::MsgBox(QStringLiteral("Database Connection  Re-Established"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
    }
}
