// The purchase window's controls, its set-up for a voucher type and the item grid's widths.
#include "purchase/window/frmPurchase.h"

#include "core/AppState.h"
#include "core/Settings.h"
#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/TypeColours.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "purchase/engine/PurchaseLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace purchase;

namespace {
// Creates the purchase window's widgets, adapts them to a voucher type and controls the item
// grid's column widths. buildLayout runs first and calls the builders of the tabs and the search
// panel; SetWindow then loads the type's settings into vch_ and shows, hides or captions widgets
// by them. SetWindow also uses mskdate and txtfloat, which the builders here do not create, so
// they must exist by then. Widths pass between methods in twips, with 0 for a hidden column.
// applyingWidths_ is raised while code resizes columns, so that saveGridLayout ignores those
// changes.
sd::Db& db() { return sd::gcnCompany(); }

// Returns the pointer it was given, with its own type, so a widget can be created, named and
// stored in its member in one expression. The name is read as Latin-1.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A calculated total is a label, not an edit box, so the user cannot type over it. It starts at
// "0" and has to be refreshed by code.
QLabel* figure(QWidget* parent, const char* name)
{
    auto* l = named(new QLabel(QStringLiteral("0"), parent), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(80);
    return l;
}

// A figure the user types: digits and one point, a leading minus only where the amount may be
// negative (freight, entry tax, round-off, cost factor).
QLineEdit* amountBox(QWidget* parent, const char* name, bool negative = false)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    // The lower limit is 0 unless the caller passes negative = true, which lowers it to -1e12; the
    // upper limit is 1e12 either way.
    mdlControlManager::AcceptPlainNumbers(e, negative ? -1e12 : 0, 1e12);
    return e;
}

// The hourglass while the window is set up, reset however the set-up ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // Qt keeps override cursors on a stack, so this takes off the one the constructor put on. It
    // also runs when an exception leaves the scope. A copy of the struct would restore twice for
    // one set.
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Only text for the "Shortcut" tab: no key is bound from it, so a changed shortcut has to be
// changed here as well.
const QString kHelp = QStringLiteral(
    "F3 - Show Prev Bills, F5 - To save vouchers, F8  - To refresh the window, Ctrl P  - To Open Purchase Voucher, "
    "F9- Focus to ItemWindow, F2-SalesMan, F10 -VchDate,F12 - Supplier, F6 - Print, F7-Cancel,    Shift+F7 - Delete, "
    "Escape -Close, barcode keys= insert key (double click on batch) to enter manufacturer or custom barcodes, Enter to "
    "navigate forward, Shift Enter to navigate backward, Alt+Delete to delete a  row from item list. Pageup to move to "
    "next bill, Pagedown to Previous bill,  Double click on ItemName to edit ItemMaster, F4 to navigate Bottom pane tabs");
}  // namespace

// Builds from the top down, and the order matters: the search panel must exist before it joins the
// grid's row, msg before the batch frame that lies in it, and tabPurchase before buildOtherTabs
// adds to it. Run it once, before anything that uses the widget members.
void frmPurchase::buildLayout()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);
    // Header
    auto* head = new QGridLayout;
    lblInvNo = named(new QLabel(QStringLiteral("Inv. no:"), this), "lblInvNo");
    txtVchNo = named(new QLineEdit(this), "txtVchNo");
    Label5 = named(new QLabel(QStringLiteral("Ref. No(Internal No) :"), this), "Label5");
    txtRefNo = named(new QLineEdit(this), "txtRefNo");
    Label7 = named(new QLabel(QStringLiteral("Date:"), this), "Label7");
    dtpVchDate = named(new QDateEdit(this), "dtpVchDate");
    Label4 = named(new QLabel(QStringLiteral("StockDate: *"), this), "Label4");
    dtpStockdate = named(new QDateEdit(this), "dtpStockdate");
    for (QDateEdit* d : {dtpVchDate, dtpStockdate}) {
        d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
        d->setCalendarPopup(true);
    }
    lblTaxMode = named(new QLabel(QStringLiteral("TaxMode:"), this), "lblTaxMode");
    cboTaxMode = named(new QComboBox(this), "cboTaxMode");
    // The entries are added in mode order, so the combo's index is the tax mode itself. The width
    // methods rely on this when they pass currentIndex() as the mode.
    for (int i = 0; i < kTaxModes; ++i)
        cboTaxMode->addItem(taxModeText(i));
    Label13 = named(new QLabel(QStringLiteral("MOP:"), this), "Label13");
    cboMOP = named(new QComboBox(this), "cboMOP");
    cboMOP->addItems({mopText(MopCash), mopText(MopCredit)});
    lblPArty = named(new QLabel(QStringLiteral("Supplier[F12]:"), this), "lblPArty");
    // A plain line edit in spite of its prefix: it has no list or current index of its own.
    cboParty = named(new QLineEdit(this), "cboParty");
    cboParty->setProperty("Tag", 101);
    cboParty->setMinimumWidth(220);
    lblBalanceAmt = named(new QLabel(QStringLiteral("Bill Amount:"), this), "lblBalanceAmt");
    txtBalance = named(new QLabel(QStringLiteral("0"), this), "txtBalance");
    txtBalance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSearchMode = named(new QLabel(this), "lblSearchMode");
    head->addWidget(lblInvNo, 0, 0);
    head->addWidget(txtVchNo, 0, 1);
    head->addWidget(Label7, 0, 2);
    head->addWidget(dtpVchDate, 0, 3);
    head->addWidget(lblPArty, 0, 4);
    head->addWidget(cboParty, 0, 5);
    // The bill amount and its caption span both header rows, which leaves room for the large font
    // SetWindow gives the figure.
    head->addWidget(lblBalanceAmt, 0, 6, 2, 1);
    head->addWidget(txtBalance, 0, 7, 2, 1);
    head->addWidget(Label5, 1, 0);
    head->addWidget(txtRefNo, 1, 1);
    head->addWidget(Label4, 1, 2);
    head->addWidget(dtpStockdate, 1, 3);
    // Tax mode and payment mode share one grid cell across columns 4 and 5, under the supplier, so
    // hiding the tax pair does not disturb the header's columns.
    auto* modes = new QHBoxLayout;
    modes->addWidget(lblTaxMode);
    modes->addWidget(cboTaxMode);
    modes->addWidget(Label13);
    modes->addWidget(cboMOP);
    head->addLayout(modes, 1, 4, 1, 2);
    head->setColumnStretch(5, 1);
    top->addLayout(head);
    top->addWidget(lblSearchMode);

    // Must come before the middle row is filled, because it creates fraSearchSales, which is added
    // there beside the grid.
    buildSearchPanel();
    auto* middle = new QHBoxLayout;
    // Two rows is the empty state: the print code reads items from row 1 on and takes a grid of
    // two rows or fewer as having nothing to print.
    msg = named(new QTableWidget(2, kCols, this), "msg");
    msg->setHorizontalHeaderLabels(GridCaptions());
    msg->verticalHeader()->hide();
    // Qt's own cell editors are not opened by a click or a key, so typing into a cell depends on
    // other code.
    msg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msg->setToolTip(GridCellEditor::kKeyHelp);
    middle->addWidget(msg, 1);
    middle->addWidget(fraSearchSales);
    top->addLayout(middle, 1);

    // The batch-code frame, over the grid while open.
    fraBatchCode = named(new QGroupBox(QStringLiteral("Batch Code Advanced"), msg), "fraBatchCode");
    // The frame is a child of msg and belongs to no layout, so opening it takes no space from the
    // grid or the window. The layout made here only arranges what is inside it.
    auto* batchLay = new QVBoxLayout(fraBatchCode);
    // Radio buttons with the same parent exclude each other by default, so both must stay children
    // of fraBatchCode for the choice to be one or the other.
    optOwnBatchCode[0] = named(new QRadioButton(QStringLiteral("Own Batch Code"), fraBatchCode), "optOwnBatchCode0");
    optOwnBatchCode[1] = named(new QRadioButton(QStringLiteral("MNF Batch Code"), fraBatchCode), "optOwnBatchCode1");
    cboBatchCode = named(new QComboBox(fraBatchCode), "cboBatchCode");
    batchLay->addWidget(optOwnBatchCode[0]);
    batchLay->addWidget(optOwnBatchCode[1]);
    batchLay->addWidget(cboBatchCode);
    // Without this the frame would appear together with the grid, since a child widget is shown
    // with its parent unless it was hidden explicitly.
    fraBatchCode->hide();

    tabPurchase = named(new QTabWidget(this), "tabPurchase");
    // "General" must be added first. Tabs are numbered in the order they are added: General 0,
    // Prev Rates 1, Print Options 2, Advanced 3, Accounts 4, Shortcut 5. TabGeneral, TabPrevRates
    // and TabAccounts in SetWindow have to agree with that order.
    tabPurchase->addTab(buildGeneralTab(), QStringLiteral("General"));
    buildOtherTabs();
    top->addWidget(tabPurchase);

    auto* buttons = new QHBoxLayout;
    cmdSave_ = named(new QPushButton(QStringLiteral("Save [F5]"), this), "cmdSave");
    cmdPrint = named(new QPushButton(QStringLiteral(" &Print [F6]"), this), "cmdPrint");
    cmdcancel = named(new QPushButton(QStringLiteral("Delete [F7]"), this), "cmdcancel");
    cmdREfresh = named(new QPushButton(QStringLiteral("Refresh [F8]"), this), "cmdREfresh");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    cmdQS = named(new QPushButton(QStringLiteral("Search"), this), "cmdQS");
    buttons->addWidget(cmdQS);
    buttons->addStretch();
    for (QPushButton* b : {cmdSave_, cmdPrint, cmdcancel, cmdREfresh, cmdClose})
        buttons->addWidget(b);
    top->addLayout(buttons);
}

// Returns a page without a parent; the caller's addTab hands it to the tab widget, which then owns
// it and the controls on it. The controls are made first and placed afterwards from a table, with
// a few cells filled by hand.
QWidget* frmPurchase::buildGeneralTab()
{
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(2);
    auto label = [page](const char* name, const char* caption) {
        return named(new QLabel(QString::fromUtf8(caption), page), name);
    };
    Label15 = label("Label15", "Qty Tot:");
    txtQtyTot = figure(page, "txtQtyTot");
    txtRoundOffLabel = label("txtRoundOffLabel", "(+/-)Round Off:");
    txtRoundOff = amountBox(page, "txtRoundOff", true);
    lblFreightLedger = label("lblFreightLedger", "(+)Freight:");
    txtOtherExp = amountBox(page, "txtOtherExp", true);
    lblEntryTax = label("lblEntryTax", "(+)Entry Tax:");
    txtEntryTax = amountBox(page, "txtEntryTax", true);
    Label1 = label("Label1", "CashDiscount");
    txtCashDisc = amountBox(page, "txtCashDisc");
    lblDiscount = label("lblDiscount", "&InvoiceDiscount(-):");
    txtDiscPer = amountBox(page, "txtDiscPer");
    txtDiscountAmt = amountBox(page, "txtDiscountAmt");
    lblDiscount->setBuddy(txtDiscPer);
    lblSalesTaxCaption = label("lblSalesTaxCaption", "PurchaseTax");
    txtTaxAmount = figure(page, "txtTaxAmount");
    lblTaxableCaption = label("lblTaxableCaption", "TaxableAmt:");
    txtTaxableAmt = figure(page, "txtTaxableAmt");
    lblNonTaxAmtCaption = label("lblNonTaxAmtCaption", "NonTaxAmt:");
    txtNTaxableAmt = figure(page, "txtNTaxableAmt");
    lblItemDiscount = label("lblItemDiscount", "Item Discount:");
    txtItemDisc = figure(page, "txtItemDisc");
    lblCessOnTax = label("lblCessOnTax", "CessAmt");
    // Two boxes share the cess cell: this one is typed into, while txtCessDisp beside it only
    // shows a figure. SetWindow shows them under different conditions.
    txtCessOnTax = amountBox(page, "txtCessOnTax");
    txtCessDisp = figure(page, "txtCessDisp");
    Label2 = label("Label2", "GrossAmount:");
    txtGrossAmount = figure(page, "txtGrossAmount");
    LblNetamt = label("LblNetamt", "Net Amt");
    txtNetAmt = figure(page, "txtNetAmt");
    Label10 = label("Label10", "Purchase Amt");
    Label11 = label("Label11", "Amount:");
    txtAmount = figure(page, "txtAmount");
    txtSaleAmt = figure(page, "txtSaleAmt");
    Label3 = label("Label3", "Cost Factor:");
    txtCostFactor = amountBox(page, "txtCostFactor", true);
    Label8 = label("Label8", "Narration / Order Details:");
    txtOrderDetails = named(new QLineEdit(page), "txtOrderDetails");
    chkAutoCalcSRate = named(new QCheckBox(QStringLiteral("Auto Calc SRate"), page), "chkAutoCalcSRate");
    chkeditSratePer = named(new QCheckBox(QStringLiteral("Edit SRate %"), page), "chkeditSratePer");
    CmdSettings = named(new QPushButton(QStringLiteral("Settings"), page), "CmdSettings");
    cmdUserLogs = named(new QPushButton(QStringLiteral("User Logs"), page), "cmdUserLogs");
    fraLedgers = named(new QGroupBox(QStringLiteral("Ledger"), page), "fraLedgers");
    auto* ledgers = new QHBoxLayout(fraLedgers);
    ledgers->setContentsMargins(2, 2, 2, 2);
    cboExpense = named(new QComboBox(fraLedgers), "cboExpense");
    Label12 = named(new QLabel(QStringLiteral("<<-"), fraLedgers), "Label12");
    ledgers->addWidget(cboExpense, 1);
    ledgers->addWidget(Label12);

    // Four rows: what the user types on the left, the totals on the right.
    auto* discounts = new QHBoxLayout;
    discounts->addWidget(txtDiscPer);
    discounts->addWidget(txtDiscountAmt);
    auto* cess = new QHBoxLayout;
    cess->addWidget(txtCessOnTax);
    cess->addWidget(txtCessDisp);
    auto* amount = new QHBoxLayout;
    amount->addWidget(txtAmount);
    amount->addWidget(txtSaleAmt);
    // The position in this table is the grid cell: outer index the row, inner index the column. A
    // nullptr keeps a column free for a pair of boxes placed below, so dropping one would shift
    // the rest of its row to the left. The fourth row, index 3, is not in the table and is placed
    // by hand.
    const QList<QList<QWidget*>> rows = {
        {lblDiscount, nullptr, Label1, txtCashDisc, lblFreightLedger, txtOtherExp, Label2, txtGrossAmount, lblItemDiscount,
         txtItemDisc},
        {Label15, txtQtyTot, txtRoundOffLabel, txtRoundOff, lblEntryTax, txtEntryTax, lblTaxableCaption, txtTaxableAmt,
         lblNonTaxAmtCaption, txtNTaxableAmt},
        {Label3, txtCostFactor, lblCessOnTax, nullptr, lblSalesTaxCaption, txtTaxAmount, LblNetamt, txtNetAmt, Label11,
         nullptr},
    };
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (QWidget* w = rows[r][c])
                g->addWidget(w, r, c);
    // The pairs go into the cells left as nullptr: the discounts at row 0, column 1, the cess at
    // row 2, column 3, and the amounts at row 2, column 9. If the table's columns change, these
    // numbers must change too.
    g->addLayout(discounts, 0, 1);
    g->addLayout(cess, 2, 3);
    g->addLayout(amount, 2, 9);
    g->addWidget(Label10, 3, 8);
    g->addWidget(Label8, 3, 0);
    g->addWidget(txtOrderDetails, 3, 1, 1, 3);
    auto* checks = new QHBoxLayout;
    checks->addWidget(chkAutoCalcSRate);
    checks->addWidget(chkeditSratePer);
    checks->addWidget(CmdSettings);
    checks->addWidget(cmdUserLogs);
    g->addLayout(checks, 3, 4, 1, 3);
    g->addWidget(fraLedgers, 3, 7);
    // Columns 0 to 9 hold the controls. The empty column 10 takes the spare width, so the fields
    // stay together on the left when the window is widened.
    g->setColumnStretch(10, 1);
    return page;
}

// Adds the five tabs after "General". Each page starts without a parent and passes to tabPurchase
// with addTab. A new tab put between these would move the index of those after it, so the tab
// constants would have to follow.
void frmPurchase::buildOtherTabs()
{
    auto* rates = new QWidget;
    msgMargin = named(new QTableWidget(1, 5, rates), "msgMargin");
    msgMargin->verticalHeader()->hide();
    msgMargin->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(rates))->addWidget(msgMargin);
    tabPurchase->addTab(rates, QStringLiteral("Prev Rates"));

    auto* print = new QWidget;
    // Kept in a local variable only: later code can reach this panel by its object name but not
    // through a member.
    auto* picSettings = named(new QWidget(print), "picSettings");
    auto* pl = new QHBoxLayout(picSettings);
    cmdLabelPrinting = named(new QPushButton(QStringLiteral("Label Printing"), picSettings), "cmdLabelPrinting");
    cmdSingleBarCode = named(new QPushButton(QStringLiteral("Single Barcode"), picSettings), "cmdSingleBarCode");
    Label18 = named(new QLabel(QStringLiteral("Invo&ice Scheme1:"), picSettings), "Label18");
    cboInvScheme = named(new QComboBox(picSettings), "cboInvScheme");
    Label18->setBuddy(cboInvScheme);
    cmdPreview = named(new QPushButton(QStringLiteral("Test Print"), picSettings), "cmdPreview");
    cmdBarCodeKeys = named(new QPushButton(QStringLiteral("BarCodeKeys"), picSettings), "cmdBarCodeKeys");
    // The list's type is written out because the controls are of different classes, and a bare
    // braced list of mixed pointers gives the loop no single type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdLabelPrinting, cmdSingleBarCode, Label18, cboInvScheme,
                                                      cmdPreview, cmdBarCodeKeys})
        pl->addWidget(w);
    pl->addStretch();
    (new QVBoxLayout(print))->addWidget(picSettings);
    tabPurchase->addTab(print, QStringLiteral("Print Options"));

    auto* adv = new QWidget;
    auto* al = new QGridLayout(adv);
    Label6 = named(new QLabel(QStringLiteral("PurchaseOrder:"), adv), "Label6");
    lstOrderProcessing = named(new QListWidget(adv), "lstOrderProcessing");
    cmdRefreshOrder = named(new QPushButton(QStringLiteral("Refresh Order"), adv), "cmdRefreshOrder");
    lblReceiptNoteList = named(new QLabel(QStringLiteral("Receipt Note:"), adv), "lblReceiptNoteList");
    lstReceiptNote = named(new QListWidget(adv), "lstReceiptNote");
    // Several receipt notes can be marked at once, each click switching one on or off. The order
    // list above keeps Qt's default of a single selection.
    lstReceiptNote->setSelectionMode(QAbstractItemView::MultiSelection);
    cmdFill = named(new QPushButton(QStringLiteral("Refresh Receipt Note"), adv), "cmdFill");
    lblAccessValue = named(new QLabel(QStringLiteral("Asseable Value:"), adv), "lblAccessValue");
    txtAsseableValue = figure(adv, "txtAsseableValue");
    lblExciseDutyTot = named(new QLabel(QStringLiteral("Excise Duty:"), adv), "lblExciseDutyTot");
    txtExciseDutyTot = figure(adv, "txtExciseDutyTot");
    lblCessonED = named(new QLabel(QStringLiteral("Cess On ED:"), adv), "lblCessonED");
    txtEDCessTot = figure(adv, "txtEDCessTot");
    // Both lists span two rows of the tab; the limit keeps them from making the whole tab pane
    // taller at the item grid's expense.
    for (QListWidget* l : {lstOrderProcessing, lstReceiptNote})
        l->setMaximumHeight(70);
    al->addWidget(Label6, 0, 0);
    al->addWidget(lstOrderProcessing, 0, 1, 2, 1);
    al->addWidget(cmdRefreshOrder, 0, 2);
    al->addWidget(lblReceiptNoteList, 0, 3);
    al->addWidget(lstReceiptNote, 0, 4, 2, 1);
    al->addWidget(cmdFill, 0, 5);
    al->addWidget(lblAccessValue, 0, 6);
    al->addWidget(txtAsseableValue, 0, 7);
    al->addWidget(lblExciseDutyTot, 1, 6);
    al->addWidget(txtExciseDutyTot, 1, 7);
    al->addWidget(lblCessonED, 2, 6);
    al->addWidget(txtEDCessTot, 2, 7);
    tabPurchase->addTab(adv, QStringLiteral("Advanced"));

    auto* acc = new QWidget;
    auto* accLay = new QHBoxLayout(acc);
    // Has to run before msgAccounts is added to the layout below, since that member is what it is
    // called here to provide.
    buildAccountsGrid(acc);
    auto* totals = new QFormLayout;
    txtAccountsAdd = figure(acc, "txtAccountsAdd");
    txtAccountsMinus = figure(acc, "txtAccountsMinus");
    txtAccountsBalance = figure(acc, "txtAccountsBalance");
    totals->addRow(QStringLiteral("Add:"), txtAccountsAdd);
    totals->addRow(QStringLiteral("Less:"), txtAccountsMinus);
    totals->addRow(QStringLiteral("Accounts :"), txtAccountsBalance);
    accLay->addWidget(msgAccounts, 1);
    accLay->addLayout(totals);
    tabPurchase->addTab(acc, QStringLiteral("Accounts"));

    auto* keys = new QWidget;
    lblHelp = named(new QLabel(kHelp, keys), "lblHelp");
    // The help is one long string; without wrapping, its single line would demand a very wide
    // window.
    lblHelp->setWordWrap(true);
    (new QVBoxLayout(keys))->addWidget(lblHelp);
    tabPurchase->addTab(keys, QStringLiteral("Shortcut"));
}

// Creates the panel as a child of the window but does not place it: buildLayout puts it to the
// right of the grid. It ends hidden, so the grid has the full width until the panel is shown.
void frmPurchase::buildSearchPanel()
{
    fraSearchSales = named(new QFrame(this), "fraSearchSales");
    fraSearchSales->setFrameShape(QFrame::StyledPanel);
    auto* l = new QGridLayout(fraSearchSales);
    Label28 = named(new QLabel(QStringLiteral("  Search Purchase"), fraSearchSales), "Label28");
    Label30 = named(new QLabel(QStringLiteral("X"), fraSearchSales), "Label30");
    lblSalesVchtypes = named(new QLabel(QStringLiteral("Vouchertypes:"), fraSearchSales), "lblSalesVchtypes");
    cboSalesVchType = named(new QComboBox(fraSearchSales), "cboSalesVchType");
    Label29 = named(new QLabel(QStringLiteral("&VchNo:"), fraSearchSales), "Label29");
    txtSearchVchNo = named(new QLineEdit(fraSearchSales), "txtSearchVchNo");
    // Alt+V moves the focus to the number box, through the & in the label's caption.
    Label29->setBuddy(txtSearchVchNo);
    lstBillNos = named(new QListWidget(fraSearchSales), "lstBillNos");
    CmdOopenHere = named(new QPushButton(QStringLiteral("Open"), fraSearchSales), "CmdOopenHere");
    cmdOPenasNew = named(new QPushButton(QStringLiteral("Convert"), fraSearchSales), "cmdOPenasNew");
    cmdExport = named(new QPushButton(QStringLiteral("Export"), fraSearchSales), "cmdExport");
    cmdImport = named(new QPushButton(QStringLiteral("Import"), fraSearchSales), "cmdImport");
    cmdEditWindow = named(new QPushButton(QStringLiteral("Edit Window"), fraSearchSales), "cmdEditWindow");
    cmdSearch = named(new QPushButton(QStringLiteral("Search"), fraSearchSales), "cmdSearch");
    l->addWidget(Label28, 0, 0, 1, 2);
    l->addWidget(Label30, 0, 2);
    l->addWidget(lblSalesVchtypes, 1, 0);
    l->addWidget(cboSalesVchType, 1, 1, 1, 2);
    l->addWidget(Label29, 2, 0);
    l->addWidget(txtSearchVchNo, 2, 1);
    l->addWidget(cmdSearch, 2, 2);
    l->addWidget(lstBillNos, 3, 0, 1, 3);
    l->addWidget(CmdOopenHere, 4, 0);
    l->addWidget(cmdOPenasNew, 4, 1);
    l->addWidget(cmdEditWindow, 4, 2);
    l->addWidget(cmdExport, 5, 0);
    l->addWidget(cmdImport, 5, 1);
    // The limit leaves the width to the item grid, which carries the stretch in the row they
    // share.
    fraSearchSales->setMaximumWidth(260);
    fraSearchSales->hide();
}

// Sets the window up for one voucher type and may be called again for another. The type's settings
// are loaded first, because the colours, visible controls and widths below are taken from them. An
// exception ends the set-up with a warning, and the steps already done stay in effect.
void frmPurchase::SetWindow(const QString& VchType)
{
    try {
        const WaitCursor wait;
        mstrVchType = VchType;
        // The kinds by their names; a user type by its own name (its kind's id alone would be 0).
        int id = VchKind::IdOfName(VchType);
        // An id of 0 means the name is not one of the built-in kinds, so it is looked up in the
        // table. The second condition removes spaces from the stored name: "PurchaseImport" finds
        // a type stored as "Purchase Import".
        if (id == 0) {
            const QVariant found = db().scalar(QStringLiteral("SELECT VchTypeID FROM tblVchType WHERE VchType = ? OR "
                                                              "REPLACE(VchType, ' ', '') = ?"),
                                               {VchType, VchType});
            // When the query gives no valid value, the type id already in vch_ stays in use.
            id = found.isValid() ? found.toInt() : vch_.VchTypeID;
        }
        // Edit mode describes the open voucher, not its type, so it is carried past the call that
        // fills vch_ from the type's record.
        const bool editMode = vch_.blnEditMode;
        vch_.VchTypeID = id;
        mdlStock::FillVchTypeClass(db(), id, vch_);
        vch_.blnEditMode = editMode;
        // Later code uses this name as a key, for instance for the remembered print scheme, so an
        // empty one is replaced with the name passed in.
        if (vch_.VchType.isEmpty())
            vch_.VchType = VchType;

        mskdate->hide();
        sdui::applyTypeColours(this, msg, vch_.windowColor, vch_.GridColor, vch_.textcolor);
        for (QPushButton* b : {cmdLabelPrinting, cmdSingleBarCode, cmdBarCodeKeys})
            b->setVisible(AppState.gblnBatchCode);
        cmdREfreshClick();
        QFont big(QStringLiteral("Square721 BT"), 18);
        big.setBold(true);
        txtBalance->setFont(big);
        // Measured with the same font object, so the width also fits if the system substitutes
        // another typeface. The sample, 999,999,999.00 in Indian grouping, keeps the header from
        // shifting for amounts up to that length.
        txtBalance->setMinimumWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("99,99,99,999.00")));
        lblFreightLedger->setVisible(vch_.BLNOTHEREXPENSE);
        txtOtherExp->setVisible(vch_.BLNOTHEREXPENSE);
        // Expiry typed by day or by month and year only.
        mskdate->setInputMask(AppState.gblnExpiryDateWise ? QStringLiteral("99-AAA-99;_") : QStringLiteral("AAA-99;_"));
        // The format has to follow the mask set above: 05-Mar-27 fits 99-AAA-99, and Mar-27 fits
        // AAA-99. A change to one needs the same change to the other.
        mstrExpiryFormat = AppState.gblnExpiryDateWise ? QStringLiteral("dd-MMM-yy") : QStringLiteral("MMM-yy");
        mdlControlManager::SetVoucherDate(dtpVchDate, AppState.gdtAppDate);
        showCaption();
        txtfloat->setProperty("decimals", AppState.gintAmountDecimals);
        // Hiding a tab this way keeps its index, so the constants for the other tabs remain right.
        tabPurchase->setTabVisible(TabPrevRates, vch_.MblnShowCustomerRates);
        cmdFill->setVisible(vch_.BLNDELIVERYNOTE);
        tabPurchase->setCurrentIndex(TabGeneral);
        // Captions can be changed while the window is in use, as restoreDefaultWidths does for
        // colMnfBatch, so the set is written again here.
        const QStringList caps = GridCaptions();
        msg->setHorizontalHeaderLabels(caps);
        const QString app = AppState.gstrAppExeName;
        // Only a stored "1" ticks the box; a missing entry reads as "0". Both boxes must be set
        // before the widths are worked out, since AutoCalcSRate is taken from the second one.
        chkeditSratePer->setChecked(sd::registry::GetSetting(app, QStringLiteral("Settings"), QStringLiteral("EditSratePer"),
                                                             QStringLiteral("0")) == u"1");
        chkAutoCalcSRate->setChecked(sd::registry::GetSetting(app, QStringLiteral("Settings"), QStringLiteral("AutocalcSrate"),
                                                              QStringLiteral("0")) == u"1");

        // Widths: the defaults, then what the user left on this grid, then the switches' columns again.
        LayoutInputs in;
        in.TaxModeIdx = cboTaxMode->currentIndex();
        in.AutoCalcSRate = chkAutoCalcSRate->isChecked();
        QVector<bool> fixed;
        const QVector<int> defaults = DefaultWidths(vch_, in, &fixed);
        applyWidths(defaults);
        // Loading the stored widths resizes columns, and the flag stops saveGridLayout from
        // storing that as if the user had done it.
        applyingWidths_ = true;
        GridCellEditor::GridLayout(app, msg, QStringLiteral("frmPurchase"), false);
        applyingWidths_ = false;
        // Merges the two sets. A column with default 1000 and stored 1500 keeps 1500 if it is not
        // fixed. With default 0 it stays hidden whatever was stored, and a fixed one with default
        // 600 goes back to 600.
        QVector<int> widths = shownWidths();
        for (int c = 0; c < kCols; ++c)
            if (fixed[c] || defaults[c] == 0)
                widths[c] = defaults[c];
        applyWidths(widths);

        const bool tax = AppState.gblnTaxEnabled;
        // With tax off, the tax mode box beside it is hidden and the payment box gets a set width
        // instead of its natural one: 2775 twips, which is 185 pixels at 96 dpi.
        cboMOP->setFixedWidth(tax ? cboMOP->sizeHint().width() : sd::screen::TwipsToPixels(2775));
        for (QWidget* w : std::initializer_list<QWidget*>{lblTaxMode, cboTaxMode, lblSalesTaxCaption, lblCessOnTax, txtCessOnTax})
            w->setVisible(tax);
        const DiscountLook d = DiscountModeLook(vch_.DiscountMode);
        for (QWidget* w : std::initializer_list<QWidget*>{lblDiscount, txtDiscountAmt, txtDiscPer})
            w->setVisible(d.InvoiceDiscount);
        // Unchanged leaves the box as the previous set-up left it. Otherwise the colour follows
        // the enabled state and comes from the application's palette, not the box's own, so
        // enabling it again brings back the normal background.
        if (d.CashDiscount != DiscountLook::Unchanged) {
            txtCashDisc->setEnabled(d.CashDiscount == DiscountLook::Enabled);
            QPalette p = txtCashDisc->palette();
            p.setColor(QPalette::Base, d.CashDiscount == DiscountLook::Enabled ? QApplication::palette().color(QPalette::Base)
                                                                               : QApplication::palette().color(QPalette::Button));
            txtCashDisc->setPalette(p);
        }
        // Must follow the tax step above, because it decides again for two of the same controls.
        // The typed cess box and its label need both cess and tax; txtCessDisp needs only a cess
        // mode. With mode 1 and tax off, just txtCessDisp is shown.
        const bool cess = AppState.gintCessMode != 0;
        for (QWidget* w : std::initializer_list<QWidget*>{lblCessOnTax, txtCessOnTax, txtCessDisp})
            w->setVisible(cess && (w == txtCessDisp || tax));
        for (QWidget* w : std::initializer_list<QWidget*>{lstReceiptNote, lblReceiptNoteList, cmdFill})
            w->setVisible(vch_.BLNDELIVERYNOTE);
        chkeditSratePer->setVisible(true);

        // The freight and entry-tax boxes are captioned with their ledgers.
        const QString freight = mdlMain::AppSetting(QStringLiteral("FreightLedger"), false, QStringLiteral("41"));
        // The ledger id is kept twice: as text in the label's Tag and as a number in v_. Text that
        // is not a number becomes 0 in v_.
        lblFreightLedger->setProperty("Tag", freight);
        lblFreightLedger->setText(LedgerCaption(db(), freight.toLongLong(), QStringLiteral("Freight:")));
        v_.FreightLedger = freight.toLongLong();
        const QString entryTax = mdlMain::AppSetting(QStringLiteral("EntryTaxLedger"), false, QStringLiteral("41"));
        lblEntryTax->setProperty("Tag", entryTax);
        lblEntryTax->setText(LedgerCaption(db(), entryTax.toLongLong(), QStringLiteral("EntryTax:")));
        v_.EntryTaxLedger = entryTax.toLongLong();
        tabPurchase->setTabVisible(TabAccounts, vch_.blnExtraAccounts);
        mdlControlManager::FillControl(cboSalesVchType, QStringLiteral("SELECT VchTypeID, VchType FROM tblVchType "
                                                                       "WHERE ParentID IN ('Purchase')"));
        QPalette white = Label30->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        Label30->setPalette(white);
        Label28->setAutoFillBackground(true);
        // Copied from the white palette, so Label28 gets white text as well as a black background.
        // The background is painted only because autofill was switched on for that label.
        QPalette black = white;
        black.setColor(QPalette::Window, Qt::black);
        Label28->setPalette(black);
        QFont bold = Label28->font();
        bold.setBold(true);
        Label28->setFont(bold);
        // Comes after the columns have been shown or hidden, so the fit works with the final set.
        fitColumns();
        SetBatchSearchMode();
    } catch (const std::exception& e) {
        sd::ShowWarning(QString::fromUtf8(e.what()));
    }
}

// Takes one width in twips for each column: 0 hides it, a positive value shows and sizes it, and a
// negative one would show it at its present width. Columns beyond the end of a short list are left
// alone. It lowers applyingWidths_ when done, whatever it was before, so do not call it inside a
// block that still needs the flag.
void frmPurchase::applyWidths(const QVector<int>& twips)
{
    applyingWidths_ = true;
    for (int c = 0; c < kCols && c < twips.size(); ++c) {
        msg->setColumnHidden(c, twips[c] == 0);
        if (twips[c] > 0)
            msg->setColumnWidth(c, sd::screen::TwipsToPixels(twips[c]));
    }
    applyingWidths_ = false;
}

// The reverse of applyWidths: a hidden column reads as 0, so passing the result back keeps it
// hidden. Adding 0.5 before the cut to int rounds to the nearest twip: 33 pixels at 14.4 twips
// each is 475.2, giving 475.
QVector<int> frmPurchase::shownWidths() const
{
    QVector<int> w(kCols, 0);
    const double perPixel = sd::screen::TwipsPerPixel();
    for (int c = 0; c < kCols; ++c)
        w[c] = msg->isColumnHidden(c) ? 0 : int(msg->columnWidth(c) * perPixel + 0.5);
    return w;
}

void frmPurchase::fitColumns()
{
    // Only a grid on the screen has its real width; a hidden one is fitted when it is shown.
    if (!msg->isVisible())
        return;
    // The fitted widths depend on the window's present size, so the flag keeps them from being
    // stored as the user's choice.
    applyingWidths_ = true;
    mdlControlManager::FitGridColumns(msg);
    applyingWidths_ = false;
}

// The final true writes the layout; SetWindow reads it with false under the same app and window
// names, so the two calls must keep those alike. No voucher type is passed with them. Nothing is
// written while code is resizing columns.
void frmPurchase::saveGridLayout()
{
    if (!applyingWidths_)
        GridCellEditor::GridLayout(AppState.gstrAppExeName, msg, QStringLiteral("frmPurchase"), true);
}

// Unlike SetWindow, it ignores the stored widths, but it hands the present ones to ResetWidths.
// The save comes last, when the flag is down again, so the reset and fitted widths replace what
// was stored.
void frmPurchase::restoreDefaultWidths()
{
    LayoutInputs in;
    in.TaxModeIdx = cboTaxMode->currentIndex();
    in.AutoCalcSRate = chkAutoCalcSRate->isChecked();
    applyWidths(ResetWidths(vch_, in, shownWidths()));
    // Needs a header item to exist for this column, which buildLayout ensures by setting the
    // captions.
    msg->horizontalHeaderItem(colMnfBatch)->setText(QStringLiteral("MnfBCode"));
    fitColumns();
    saveGridLayout();
}

void frmPurchase::showExciseColumns()
{
    const QVector<int> excise = ExciseWidths(cboTaxMode->currentIndex());
    QVector<int> widths = shownWidths();
    // Lays the excise widths over consecutive columns starting at colAssValue: a list of three
    // would change that column and the next two. The others keep the widths just read. The list
    // must not run past kCols.
    for (int i = 0; i < excise.size(); ++i)
        widths[colAssValue + i] = excise[i];
    applyWidths(widths);
    fitColumns();
}

void frmPurchase::showSRatePerColumn()
{
    // The margin column is there with automatic sales rates; it is edited with "Edit SRate %".
    const bool shown = chkAutoCalcSRate->isChecked();
    // Only this one column is touched and the grid is not fitted again. 500 twips is about 33
    // pixels at 96 dpi; when the column is hidden no width is set.
    applyingWidths_ = true;
    msg->setColumnHidden(colSRatePer, !shown);
    if (shown)
        msg->setColumnWidth(colSRatePer, sd::screen::TwipsToPixels(500));
    applyingWidths_ = false;
}
