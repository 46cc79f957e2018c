/*
 * Lets the user pick a sales report from a tree and arranges the filter controls that go with it.
 * A click on a node runs commonReset and then applyRow, with the row number that rows() gives for
 * the node's key. One set of controls serves all nodes: the same combo box may hold voucher types,
 * payment modes or manufacturers, so captions, contents and visibility belong to the node clicked
 * last. In the search box a key press opens a picker, whose choice is collected from a global when
 * the box gets the focus again and kept as text plus the ID in itemTag. The window is opened by
 * name through the window registry, which hands out a single instance.
 */
#include "reports/window/frmSalesReport.h"

#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/print/BandedViewService.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "platform/Messages.h"
#include "platform/Screen.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Registers.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/sales/SalesReports.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/Statements.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSubWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace reportwin {

namespace rs = reports::sales;

namespace {

// First entry of most lists filled by applyRow; some rows use another text, such as ALL or <None>.
const QString kAllEntries = QStringLiteral("<ALL>");
// Height of lstSelect without and with the focus.
constexpr int kListTwips = 860, kListFocusTwips = 960;

// What each node arranges (the settings rows R0 to R28).
const QHash<QString, int>& rows()
{
    // The key is a node's key in salesTree, the number a case in applyRow. Nodes that need the
    // same controls share a number, as Customer Ledger and Customer History share 7. A key not
    // listed here is looked up as 0, which arranges nothing of its own.
    static const QHash<QString, int> r = {
        {"Sales Reports", 1}, {"Sales DayBook", 2}, {"Sales DayBook Split", 5}, {"Sales DayBook Detail Customer", 7},
        {"Sales DayBook Detail", 3}, {"Sales DayBook Detail Customer wise", 7}, {"Sales DayBook Detail Manufacturer", 12},
        {"Sales DayBook Detail Category", 3}, {"Sales Item wise", 9}, {"Sales Item wise Summary", 8}, {"Sales Item BatchCode", 13},
        {"Sales Category wise Summary", 1}, {"Sales Category wise Detail", 14}, {"Sales Manufacturer wise Summary", 1},
        {"Sales Manufacturer wise Detail", 13}, {"Sales Manufacturer Wise Free", 13}, {"Sales Manufacturer Wise Customer & Item", 13},
        {"Sales Manufacturer Wise Customer", 13}, {"Customer Ledger", 7}, {"Customer History", 7}, {"Outstanding", 16},
        {"Ageing Analysis", 15}, {"Top Customer", 1}, {"Cancelled Sales", 2}, {"SalesMan", 1}, {"SalesManCommission", 1},
        {"SalesManItem", 17}, {"Counter Report", 0}, {"User Wise", 27}, {"User Wise Item", 0}, {"User Wise Detail", 27},
        {"Computer Wise", 28}, {"Computer Wise Detail", 28}, {"DiscountedBills", 1}, {"Agent", 1}, {"AgentItem", 18},
        {"Price List", 10}, {"Price ListAll", 24}, {"Price ListCategory", 25}, {"Price ListManufacturer", 26},
        {"Sales Tax Reports", 1}, {"Sales DayBook Tax Type", 6}, {"Sales Ledger", 20}, {"CustomerWiseTax", 11},
        {"Sales Customer-Item", 11}, {"VAT Sales", 4}, {"Sales DayBook Detail Tax", 3}, {"TaxSplitDateWise", 22},
        {"TaxSplitDateCategory", 23}, {"TaxSplitDayBook", 22}, {"Sales DayBook TaxSplit Row wise", 6}, {"TaxSummary", 0},
        {"Sales Tax Statemnt", 21}, {"Details of Sales (TNVAT)", 22}, {"Details of Sales (MHVAT) J1", 22},
        {"Details of Sales (KARNATAKA)", 22}, {"Sales CashDesk Reports", 0}, {"CashDesk Detail", 1},
        {"SalesManwise CashDesk Detail", 19},
    };
    return r;
}

// The arguments come key first, but Node takes the caption first and the key second. The key is
// what rows(), customerBox and the picker code compare, so a caption can be reworded freely while
// a key cannot.
ReportSelector::Node leaf(const char* key, const char* text) { return {QLatin1String(text), QLatin1String(key), {}}; }
// For nodes whose caption is also their key.
ReportSelector::Node same(const char* key) { return leaf(key, key); }

// Builds the branches in the order they are shown. The two flags add nodes that depend on the
// installation's settings; each key used here needs its entry in rows() to get controls of its
// own.
QList<ReportSelector::Node> salesTree(bool batchCodes, bool cashDesk)
{
    using Node = ReportSelector::Node;
    QList<Node> sales = {leaf("Sales DayBook", "DayBook"),
                         leaf("Sales DayBook Split", "DayBook Split"),
                         leaf("Sales DayBook Detail Customer", "DayBook Customer wise"),
                         leaf("Sales DayBook Detail", "DayBook Detail"),
                         leaf("Sales DayBook Detail Customer wise", "DayBook Detail Customer wise"),
                         leaf("Sales DayBook Detail Manufacturer", "DayBook Detail Manufacturer"),
                         leaf("Sales DayBook Detail Category", "DayBook Detail Category wise"),
                         leaf("Sales Item wise", "Item wise"),
                         leaf("Sales Item wise Summary", "Item wise Summary")};
    // Appended between the two halves of the list, so that it stands right after the item wise
    // reports.
    if (batchCodes)
        sales << same("Sales Item BatchCode");
    // Price List is a branch and a report node at once: it has row 10 itself, and its three
    // children have rows 24 to 26.
    sales << leaf("Sales Category wise Summary", "Category wise Summary") << leaf("Sales Category wise Detail", "Category wise Detail")
          << leaf("Sales Manufacturer wise Summary", "Manufacturer wise Summary")
          << leaf("Sales Manufacturer wise Detail", "Manufacturer wise Detail")
          << leaf("Sales Manufacturer Wise Free", "Manufacturer Wise Free")
          << leaf("Sales Manufacturer Wise Customer & Item", "Manufacturer Wise Customer & Item")
          << leaf("Sales Manufacturer Wise Customer", "Manufacturer Wise Customer") << same("Customer Ledger")
          << same("Customer History") << same("Outstanding") << same("Ageing Analysis") << same("Top Customer")
          << leaf("Cancelled Sales", "Cancelled Bills") << same("SalesMan") << same("SalesManCommission")
          << leaf("SalesManItem", "SalesMan ItemWise") << same("Agent") << leaf("AgentItem", "Agent ItemWise")
          << Node{QStringLiteral("Price List"), QStringLiteral("Price List"),
                  {leaf("Price ListAll", "Price List All"), leaf("Price ListCategory", "Price List Category"),
                   leaf("Price ListManufacturer", "Price List Manufacturer")}};
    QList<Node> counter = {same("User Wise"), same("User Wise Item"), same("User Wise Detail"),
                           same("Computer Wise"), same("Computer Wise Detail"), same("DiscountedBills")};
    // The key Sales Tax Statemnt is spelled the same way in rows(). Changed in one place only, the
    // node would fall back to row 0 and no longer get the controls of row 21.
    QList<Node> tax = {leaf("Sales DayBook Tax Type", "DayBook Tax Mode"),
                       same("Sales Ledger"),
                       leaf("CustomerWiseTax", "CustomerTax"),
                       same("Sales Customer-Item"),
                       same("VAT Sales"),
                       leaf("Sales DayBook Detail Tax", "DayBook Detail Tax wise"),
                       leaf("TaxSplitDateWise", "Tax Split-Up of Sales"),
                       leaf("TaxSplitDateCategory", "Tax Split-Up of CategoryWise"),
                       leaf("TaxSplitDayBook", "Tax Split-Up Day Book"),
                       same("Sales DayBook TaxSplit Row wise"),
                       same("TaxSummary"),
                       leaf("Sales Tax Statemnt", "Sales Tax Statement"),
                       same("Details of Sales (TNVAT)"),
                       same("Details of Sales (MHVAT) J1"),
                       same("Details of Sales (KARNATAKA)")};
    // The roots carry keys too, so a click on a root also goes through applyRow: Sales Reports and
    // Sales Tax Reports show just the period and the voucher types, Counter Report has row 0.
    QList<Node> roots = {{QStringLiteral("Sales Reports"), QStringLiteral("Sales Reports"), sales},
                         {QStringLiteral("Counter Report"), QStringLiteral("Counter Report"), counter},
                         {QStringLiteral("Sales Tax Reports"), QStringLiteral("Sales Tax Reports"), tax}};
    if (cashDesk)
        roots << Node{QStringLiteral("Sales CashDesk Reports"), QStringLiteral("Sales CashDesk Reports"),
                      {same("CashDesk Detail"), same("SalesManwise CashDesk Detail")}};
    return roots;
}

// The nodes whose search box opens the customer picker.
bool customerBox(const QString& key)
{
    // Asked both when a key is typed and when the choice is collected. A node missing here would
    // neither open the picker from its box nor, Ageing Analysis apart, take a party from it.
    static const QStringList keys = {"Sales DayBook Detail Manufacturer", "Sales DayBook Detail Customer", "Customer History",
                                     "Customer Ledger", "CustomerWiseTax", "Sales DayBook Detail Customer wise",
                                     "Sales Customer-Item", "Sales Item wise Summary"};
    return keys.contains(key);
}

}  // namespace

// Creates and lays out the controls first, then fills the lists, and sets the tree last. The first
// fills stand until a node is clicked; applyRow then refills the lists its row needs.
frmSalesReport::frmSalesReport(QWidget* parent) : ReportSelector(QStringLiteral("frmSalesReport"), QStringLiteral("Sales Report"), parent)
{
    cboMain = voucherTypeList(lblMain);
    LBLvCHtYPE->setText(QStringLiteral("&VoucherType:"));
    cboSalesMan = new QComboBox;
    cboTaxPercent = new QComboBox;
    cbouserName = new QComboBox;
    // The user may type into these boxes, but NoInsert keeps typed text from becoming an entry of
    // the list.
    for (QComboBox* c : {cboSalesMan, cboTaxPercent, cbouserName}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    cboSalesMan->setObjectName(QStringLiteral("cboSalesMan"));
    cboTaxPercent->setObjectName(QStringLiteral("cboTaxPercent"));
    cbouserName->setObjectName(QStringLiteral("cbouserName"));
    lblSalesStaff = new QLabel(QStringLiteral("&Sales Man:"));
    lblSalesStaff->setBuddy(cboSalesMan);
    lblTaxPercent = new QLabel(QStringLiteral("&TaxPercent:"));
    lblTaxPercent->setBuddy(cboTaxPercent);
    lbluserName = new QLabel(QStringLiteral("&User Name:"));
    lbluserName->setBuddy(cbouserName);
    lblitem->setText(QStringLiteral("&ItemName:"));
    txtItem->setToolTip(QStringLiteral("Keep the text blank to view all ..."));
    outputChoice(optPainPaper, optExcel);
    lstSelect->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSelect->setFixedHeight(sd::screen::TwipsToPixels(kListTwips));

    auto* options = new QGridLayout;
    int row = 0;
    addRow(options, row, lblMain, cboMain, Qt::AlignTop);
    addPeriod(options, row);
    addRow(options, row, lblitem, txtItem);
    addRow(options, row, LBLvCHtYPE, cboVchType);
    addRow(options, row, lblSalesStaff, cboSalesMan);
    addRow(options, row, lblTaxPercent, cboTaxPercent);
    addRow(options, row, lbluserName, cbouserName);
    addRow(options, row, lblSeelectList, lstSelect, Qt::AlignTop);
    // The three output options share one grid row, so only the last of them moves the counter on.
    // The stretch then goes to the empty row below, which keeps the filters together at the top
    // when the window grows.
    options->addWidget(optPainPaper, row, 1);
    options->addWidget(optExcel, row, 2);
    options->addWidget(chkDosPrint, row++, 3);
    options->setRowStretch(row, 1);
    layOut(options, {trvMain, cboMain, dtpFrom, dtpTo, txtItem, cboVchType, cboSalesMan, cboTaxPercent, cbouserName, lstSelect,
                     optPainPaper, optExcel, chkDosPrint, cmdShow, cmdClose});
    resize(900, 600);
    watchCombo(cboVchType, QStringLiteral("Select from the list"));
    watchCombo(cboSalesMan);
    // These are the three controls eventFilter handles itself: keys and focus in the search box,
    // focus in the tick list, Enter in the voucher types.
    for (QWidget* w : std::initializer_list<QWidget*>{txtItem, lstSelect, cboMain})
        w->installEventFilter(this);

    // Load: the types to tick, the lists as the first node leaves them, the tree.
    try {
        // An exception in one of these fills skips the ones after it, but the tree below is still
        // built and the window still opens.
        mdlControlManager::FillControl(
            cboMain, QStringLiteral("SELECT VchTypeID, VchType FROM tblVchType WHERE ParentID IN ('Sales', 'POS Billing', 'POS')"));
        cboVchType->clear();
        // The type name is selected twice, so it also stands in the column where other queries
        // have an ID.
        fillCombo(cboVchType, QStringLiteral("SELECT DISTINCT VchType, VchType FROM tblStockHistory"));
        fillWithFirst(cbouserName, QStringLiteral("SELECT DISTINCT UserID, UserName FROM tblUserMaster ORDER BY UserName"),
                      QStringLiteral("<All Users>"), true);
        // Added after the fill, so that it stands above the types read from the table.
        cboVchType->insertItem(0, QStringLiteral("<All Vouchers>"), 0);
        cboVchType->setCurrentIndex(0);
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    // Hidden until a node with a tick list is clicked, which are the nodes of rows 15 and 24 to
    // 26.
    lstSelect->setVisible(false);
    // Only the value 1 turns the cash desk branch on; a setting that is absent reads as 0, and
    // text that is no number converts to 0.
    const bool cashDesk = mdlMain::AppSetting(QStringLiteral("BLNCASHDESK"), false, QStringLiteral("0")).toInt() == 1;
    setTree(salesTree(AppState.gblnBatchCode, cashDesk));
    // The same entries as row 15 sets, so the list has its ageing steps before any node was
    // clicked.
    tickAllButLast({QStringLiteral("45"), QStringLiteral("30"), QStringLiteral("15"), QStringLiteral("8"), QStringLiteral("Rest"),
                    QStringLiteral("Credit")});
}

// Sets all five groups, the hidden ones too, so nothing of the previous node shows through. A row
// that departs from these groups has to change visibility after this call, as rows 2, 4 and 11 do.
// The sales man and tax combo boxes, the check box and the voucher type list are not touched here;
// commonReset looks after those.
void frmSalesReport::ShowFilterControls(bool vchType, bool dates, bool item, bool list, bool user)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblitem, txtItem})
        w->setVisible(item);
    for (QWidget* w : std::initializer_list<QWidget*>{LBLvCHtYPE, cboVchType})
        w->setVisible(vchType);
    for (QWidget* w : std::initializer_list<QWidget*>{lstSelect, lblSeelectList})
        w->setVisible(list);
    for (QWidget* w : std::initializer_list<QWidget*>{dtpFrom, LBLfrom, dtpTo, lblTO})
        w->setVisible(dates);
    for (QWidget* w : std::initializer_list<QWidget*>{lbluserName, cbouserName})
        w->setVisible(user);
}

QStringList frmSalesReport::tickedVoucherTypes() const { return tickedEntries(cboMain); }

// Turns the voucher type box into a choice of payment mode. addItems stores no data with the
// entries, so a choice can only be told by its text or position.
void frmSalesReport::paymentModes()
{
    LBLvCHtYPE->setText(QStringLiteral("&MOP"));
    cboVchType->clear();
    cboVchType->addItems({QStringLiteral("All"), QStringLiteral("Cash"), QStringLiteral("Credit"), QStringLiteral("Card")});
    cboVchType->setCurrentIndex(0);
}

// Every entry ticked but the last, on which the list's current entry stays.
void frmSalesReport::tickAllButLast(const QStringList& entries)
{
    lstSelect->clear();
    for (const QString& e : entries) {
        // Built with the list as parent, the item is appended to it and owned by it; clear() above
        // deletes the previous ones.
        auto* it = new QListWidgetItem(e, lstSelect);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state, so the entry that stays
        // unticked needs one as well.
        it->setCheckState(Qt::Unchecked);
    }
    // With PRate, SRate and MRP the first two are ticked and MRP is not. A list of one entry gets
    // no tick, and an empty list runs through without a step.
    for (int i = 0; i + 1 < lstSelect->count(); ++i)
        lstSelect->item(i)->setCheckState(Qt::Checked);
    lstSelect->setCurrentRow(lstSelect->count() - 1);
}

// Brings the shared controls to a known state before a row is applied. The item box, period, tick
// list and user box keep their visibility here, because ShowFilterControls sets it in every row
// but 0.
void frmSalesReport::commonReset()
{
    chkDosPrint->setVisible(false);
    // Row 2 changes this caption to Summary, while the other rows that show the box rely on the
    // text set here.
    chkDosPrint->setText(QStringLiteral("Summary/Detail"));
    // Row 16 disables the start date, and this makes it usable again for the next node.
    dtpFrom->setEnabled(true);
    // Rows 16, 19 and 24 hide the voucher types; the others count on finding them shown.
    cboMain->setVisible(true);
    lblMain->setVisible(true);
    lblSalesStaff->setVisible(false);
    cboSalesMan->setVisible(false);
    lblSalesStaff->setText(QStringLiteral("SalesMan:"));
    lblTaxPercent->setVisible(false);
    cboTaxPercent->setVisible(false);
    lblTaxPercent->setText(QStringLiteral("Tax Percentage:"));
    // The ID goes together with the text, or a party or item picked for the previous node would
    // remain in effect behind an empty box.
    itemTag = 0;
    txtItem->clear();
    cboVchType->setVisible(false);
    LBLvCHtYPE->setVisible(false);
    lstSelect->setFixedHeight(sd::screen::TwipsToPixels(kListTwips));
}

// The node must not be null. Its key is read from Qt::UserRole, and a key unknown to rows() gives
// row 0.
void frmSalesReport::nodeClick(QTreeWidgetItem* node)
{
    commonReset();
    try {
        // If a list cannot be filled, the message is shown and the controls stay as far as the row
        // had arranged them; the next click starts again from commonReset.
        applyRow(rows().value(node->data(0, Qt::UserRole).toString(), 0));
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// Arranges the controls for one row number of rows() and expects commonReset to have run just
// before. Each case sets visibility, captions and list contents together, since any of these may
// still be those of another node.
void frmSalesReport::applyRow(int row)
{
    // Each query gives an ID first and the text second. Where the table has no ID for the value, a
    // constant 0 fills the first column, so those entries can be told apart only by their text.
    const QString employees = QStringLiteral("SELECT EmpID, EmpCode FROM tblEmployeeMaster ORDER BY EmpCode");
    const QString taxTypes = QStringLiteral("SELECT DISTINCT 0 AS ID, TaxType FROM tblSales ORDER BY TaxType");
    const QString manufacturers = QStringLiteral("SELECT DISTINCT 0 AS ID, Manufacturer FROM tblItemMaster ORDER BY Manufacturer");
    const QString categories = QStringLiteral("SELECT CategoryID, Category FROM tblCategories ORDER BY Category");
    const QStringList prices = {QStringLiteral("PRate"), QStringLiteral("SRate"), QStringLiteral("MRP")};
    // The sales man box serves as the tax mode box here, caption included. ShowFilterControls
    // leaves it alone, so a row may call the two in either order.
    const auto taxMode = [&] {
        lblSalesStaff->setText(QStringLiteral("Tax Mode"));
        lblSalesStaff->setVisible(true);
        cboSalesMan->setVisible(true);
        fillWithFirst(cboSalesMan, taxTypes, kAllEntries, false);
    };
    const auto priceFields = [&] {
        lblSeelectList->setText(QStringLiteral("Price Fields"));
        tickAllButLast(prices);
    };
    // Used for items and suppliers as well as customers: it sets the caption of the search box and
    // drops any earlier choice, text and ID alike.
    const auto customer = [&](const char* caption) {
        lblitem->setText(QLatin1String(caption));
        txtItem->clear();
        itemTag = 0;
    };
    switch (row) {
    // Only the reset applies, so the period, search box, tick list and user box stay as the
    // previous node left them.
    case 0:
        break;
    case 1:
        ShowFilterControls(false, true, false, false, false);
        break;
    // Three boxes change their meaning in this row: cboTaxPercent lists areas, cboSalesMan the
    // employees and cboVchType the payment modes.
    case 2:
        ShowFilterControls(true, true, false, false, false);
        lblSalesStaff->setText(QStringLiteral("Sales Man:"));
        lblSalesStaff->setVisible(true);
        cboTaxPercent->setVisible(true);
        fillWithFirst(cboTaxPercent, QStringLiteral("SELECT DISTINCT 0 AS id, Area FROM tblLedger ORDER BY Area"),
                      QStringLiteral("<None>"), true);
        lblTaxPercent->setText(QStringLiteral("Area"));
        lblTaxPercent->setVisible(true);
        cboSalesMan->setVisible(true);
        fillWithFirst(cboSalesMan, employees, kAllEntries, true);
        chkDosPrint->setVisible(true);
        chkDosPrint->setText(QStringLiteral("Summary"));
        // Shown by hand because the call above has just hidden the user group.
        cbouserName->setVisible(true);
        lbluserName->setVisible(true);
        paymentModes();
        break;
    case 3:
        ShowFilterControls(true, true, false, false, false);
        taxMode();
        lblTaxPercent->setText(QStringLiteral("TaxPercent:"));
        lblTaxPercent->setVisible(true);
        cboTaxPercent->setVisible(true);
        fillWithFirst(cboTaxPercent, QStringLiteral("SELECT DISTINCT 0 AS ID, TaxPer FROM tblSalesItem"), QStringLiteral("ALL"), true);
        paymentModes();
        break;
    // The payment modes are loaded and then hidden, so the box stands at All and not at an entry
    // left over from another node.
    case 4:
        ShowFilterControls(true, true, false, false, false);
        paymentModes();
        cboVchType->setVisible(false);
        LBLvCHtYPE->setVisible(false);
        break;
    case 5:
        ShowFilterControls(true, true, false, false, true);
        break;
    case 6:
        taxMode();
        ShowFilterControls(false, true, false, false, false);
        break;
    case 7:
    case 8:
        ShowFilterControls(false, true, true, false, false);
        customer("Cust&omer");
        break;
    case 9:
        ShowFilterControls(false, true, true, false, false);
        customer("Item &Name");
        break;
    case 10:
        ShowFilterControls(false, false, true, false, false);
        customer("Sup&plier");
        break;
    // The call hides the voucher type box, which is then shown again to hold the tax modes. Made
    // later, the call would hide it for good.
    case 11:
        ShowFilterControls(false, true, true, false, false);
        cboVchType->setVisible(true);
        LBLvCHtYPE->setVisible(true);
        LBLvCHtYPE->setText(QStringLiteral("Tax Modes:"));
        customer("Cust&omer");
        chkDosPrint->setVisible(true);
        fillWithFirst(cboVchType, taxTypes, kAllEntries, false);
        break;
    // The one row that shows both the search box, for the customer, and the voucher type box, for
    // the manufacturer.
    case 12:
        ShowFilterControls(true, true, true, false, false);
        customer("Cust&omer");
        fillWithFirst(cboVchType, manufacturers, kAllEntries, true);
        LBLvCHtYPE->setText(QStringLiteral("Ma&nufacturer:"));
        break;
    case 13:
        ShowFilterControls(true, true, false, false, false);
        fillWithFirst(cboVchType, manufacturers, kAllEntries, true);
        LBLvCHtYPE->setText(QStringLiteral("Ma&nufacturer:"));
        break;
    case 14:
        ShowFilterControls(true, true, false, false, false);
        fillWithFirst(cboVchType, categories, kAllEntries, false);
        LBLvCHtYPE->setText(QStringLiteral("C&ategory:"));
        break;
    case 15:
        tickAllButLast({QStringLiteral("45"), QStringLiteral("30"), QStringLiteral("15"), QStringLiteral("8"), QStringLiteral("Rest"),
                        QStringLiteral("Credit")});
        lblitem->setText(QStringLiteral("&Outstanding Days"));
        LBLvCHtYPE->setText(QStringLiteral("&Mode:"));
        ShowFilterControls(false, true, false, true, false);
        break;
    // The start date is shown but cannot be changed, which leaves the end date as the only one to
    // choose. The area goes into the sales man box, with the entry for all areas put on top after
    // the fill.
    case 16:
        ShowFilterControls(false, true, false, false, false);
        dtpFrom->setEnabled(false);
        fillCombo(cboSalesMan, QStringLiteral("SELECT DISTINCT 0 AS ID, Area FROM tblLedger ORDER BY Area"));
        lblSalesStaff->setVisible(true);
        cboSalesMan->setVisible(true);
        cboSalesMan->insertItem(0, kAllEntries, 0);
        lblSalesStaff->setText(QStringLiteral("Area:"));
        cboMain->setVisible(false);
        lblMain->setVisible(false);
        break;
    // Sales men and agents share one layout; the row number picks the caption and the query,
    // employees for 17 and agents for 18.
    case 17:
    case 18:
        ShowFilterControls(false, true, false, false, false);
        chkDosPrint->setVisible(true);
        lblSalesStaff->setText(row == 17 ? QStringLiteral("Sales Man:") : QStringLiteral("Agent:"));
        lblSalesStaff->setVisible(true);
        cboSalesMan->setVisible(true);
        fillWithFirst(cboSalesMan, row == 17 ? employees : QStringLiteral("SELECT AgentID, AgentCode FROM tblAgent ORDER BY AgentCode"),
                      kAllEntries, true);
        break;
    // Here the employees go into the voucher type box and not into cboSalesMan, which commonReset
    // has hidden.
    case 19:
        fillWithFirst(cboVchType, employees, kAllEntries, true);
        LBLvCHtYPE->setText(QStringLiteral("&Sales Man:"));
        ShowFilterControls(true, true, false, false, false);
        lblMain->setVisible(false);
        cboMain->setVisible(false);
        break;
    // The tax box lists ledgers in this row, not percentages.
    case 20:
        fillTaxLedgers(cboTaxPercent, QStringLiteral("vwSalesLedger"));
        ShowFilterControls(false, true, false, false, false);
        lblTaxPercent->setText(QStringLiteral("Tax ledgers:"));
        lblTaxPercent->setVisible(true);
        cboTaxPercent->setVisible(true);
        break;
    // Sets up the tax mode box itself and does not call taxMode, because its first entry reads ALL
    // here and not <ALL>.
    case 21:
        ShowFilterControls(false, true, false, false, false);
        lblTaxPercent->setText(QStringLiteral("TaxPercent:"));
        lblTaxPercent->setVisible(true);
        cboTaxPercent->setVisible(true);
        fillWithFirst(cboTaxPercent, QStringLiteral("SELECT DISTINCT 0 AS ID, TaxPer FROM tblSalesItem ORDER BY TaxPer"),
                      QStringLiteral("ALL"), true);
        chkDosPrint->setVisible(true);
        lblSalesStaff->setText(QStringLiteral("Tax Mode"));
        lblSalesStaff->setVisible(true);
        cboSalesMan->setVisible(true);
        fillWithFirst(cboSalesMan, taxTypes, QStringLiteral("ALL"), false);
        break;
    case 22:
        ShowFilterControls(false, true, false, false, false);
        taxMode();
        break;
    // ORDER BY 2 sorts by the second column selected, the category name.
    case 23:
        ShowFilterControls(true, true, false, false, false);
        taxMode();
        LBLvCHtYPE->setText(QStringLiteral("Category"));
        fillCombo(cboVchType, QStringLiteral("SELECT CategoryID, Category FROM tblCategories ORDER BY 2"));
        break;
    // A price list has no period and no voucher type, so just the tick list with the price fields
    // remains.
    case 24:
        ShowFilterControls(false, false, false, true, false);
        cboMain->setVisible(false);
        lblMain->setVisible(false);
        priceFields();
        break;
    // Like row 24, with the voucher type box added to choose a category; row 26 does the same for
    // a manufacturer.
    case 25:
        ShowFilterControls(true, false, false, true, false);
        LBLvCHtYPE->setText(QStringLiteral("Category"));
        fillCombo(cboVchType, categories);
        priceFields();
        break;
    case 26:
        ShowFilterControls(true, false, false, true, false);
        fillCombo(cboVchType, manufacturers);
        LBLvCHtYPE->setText(QStringLiteral("M&anufacturer:"));
        priceFields();
        break;
    // The search box takes a range of invoices here, and its caption is set directly; commonReset
    // has already emptied it.
    case 27:
        ShowFilterControls(false, true, true, false, true);
        lbluserName->setText(QStringLiteral("User:"));
        fillWithFirst(cbouserName, QStringLiteral("SELECT UserID, UserName FROM tblUserMaster ORDER BY UserName"), kAllEntries, true);
        lblitem->setText(QStringLiteral("Invoice Range:"));
        break;
    // Same layout as row 27, but the user box lists the computer names found in the sales, which
    // have no ID.
    case 28:
        ShowFilterControls(false, true, true, false, true);
        lbluserName->setText(QStringLiteral("Computer"));
        lblitem->setText(QStringLiteral("Invoice Range:"));
        fillWithFirst(cbouserName, QStringLiteral("SELECT DISTINCT 0 AS ID, ComputerName FROM tblSales ORDER BY ComputerName"), kAllEntries,
                      true);
        break;
    default:
        break;
    }
}

// Just one case swallows an event: Enter in the voucher types, and only if ChangeFocus reports
// that it dealt with the key. Everything else goes on to the base class.
bool frmSalesReport::eventFilter(QObject* o, QEvent* e)
{
    const auto type = e->type();
    if (o == cboMain && type == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mdlControlManager::ChangeFocus(k->key(), k->modifiers(), cboMain))
            return true;
    } else if (o == txtItem && type == QEvent::KeyPress) {
        searchKey(static_cast<QKeyEvent*>(e));
    } else if (o == txtItem && type == QEvent::FocusIn) {
        // The pickers leave their choice in a global, and the return of the focus to the box is
        // the moment to collect it.
        takePickerChoice();
    } else if (o == lstSelect && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        // The list is 960 twips high while it has the focus and 860 otherwise.
        lstSelect->setFixedHeight(sd::screen::TwipsToPixels(type == QEvent::FocusIn ? kListFocusTwips : kListTwips));
    }
    return ReportSelector::eventFilter(o, e);
}

// A letter or digit in the box opens the node's picker with it; the box takes the key too.
void frmSalesReport::searchKey(QKeyEvent* k)
{
    const QString key = selectedKey();
    // Keys such as the arrows give no text, so they do not count as a letter or digit and open
    // nothing.
    const QString typed = k->text();
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    try {
        if (key == QLatin1String(rs::kItemWise)) {
            if (letterOrDigit(typed))
                frmSubWindow::instance().OpenFor(txtItem, QStringLiteral("Sales"), typed);
        } else if (customerBox(key) || key == QLatin1String("Price List")) {
            // Enter opens the picker only while the box is blank. Its own text is a control
            // character, so an empty start text is passed in its place. The third argument is true
            // for Price List alone, whose box asks for a supplier.
            if (letterOrDigit(typed) || (enter && txtItem->text().trimmed().isEmpty()))
                frmLedgerSubWindow::instance().OpenFor(txtItem, QStringLiteral("Sales"), key == QLatin1String("Price List"),
                                                       enter ? QString() : typed);
        }
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::AbortRetryIgnore, sd::MsgIcon::Exclamation);
    }
}

// Without a waiting choice the box and itemTag stay as they are. itemTag holds an item's ID or a
// party's ledger ID depending on the node, so it has to be read together with the selected key.
void frmSalesReport::takePickerChoice()
{
    const QString key = selectedKey();
    if (key == QLatin1String(rs::kItemWise)) {
        if (gcolSelectedItem) {
            txtItem->setText(gcolSelectedItem->ItemCode);
            itemTag = gcolSelectedItem->ItemID;
        }
    } else if ((customerBox(key) || key == QLatin1String("Ageing Analysis")) && gcolSelectedParty) {
        // Code A1 with address Main Road shows as A1 - Main Road; the ID beside it identifies the
        // party, not this text.
        txtItem->setText(gcolSelectedParty->Code + QStringLiteral(" - ") + gcolSelectedParty->Address);
        itemTag = gcolSelectedParty->LedgerID;
        // Taken once only, or the next time the box gets the focus the same party would overwrite
        // what was typed since.
        gcolSelectedParty.reset();
    }
}

void registerSalesReport()
{
    sd::registerWindow(QStringLiteral("frmSalesReport"), [](const sd::OpenRequest&) -> QWidget* {
        // The same window is handed out as long as it exists. QPointer turns null when the widget
        // is destroyed, so the next request creates a new one; it is created without a parent that
        // would delete it.
        static QPointer<frmSalesReport> selector;
        if (!selector)
            selector = new frmSalesReport;
        return selector;
    });
}

}  // namespace reportwin
