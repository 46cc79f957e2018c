// The order window's layout in its parts: the header, the item grid and its editors, the tabs,
// the totals, the command buttons, and the wiring of its fields and bill list.
#include "purchase/order/frmOrder.h"

#include "core/AppState.h"
#include "core/Ids.h"
#include "core/db/Connections.h"
#include "core/grid/ColumnEditors.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/StepButtons.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "voucher/window/VoucherNavigator.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace orders;

namespace {
// The position in this list is the column number: "No" is column 0 and "Item Code" is column 1. A
// new column needs its caption at the matching place, or the captions after it shift. Blank
// entries are columns without a heading.
const char* const kCaptions[kCols] = {"No",       "Item Code", "Item Name", "MRP", "Qty", "Free", "Rate", "Dis%",
                                      "Discount", "Tax%",      "Tax Amt",   "NetAmt", "", "",   "",     "",
                                      "",         "",          "",          "",     "", "",   "",     "",
                                      "",         "",          "",          "Amount", "", "",  "",     ""};

// The label starts at "0.00", so a figure reads as zero until one is put into it.
QLabel* valueLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(QStringLiteral("0.00"), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace

// The order of the parts matters. buildGrid installs event filters on the party box and price list
// made by buildHeader, and buildButtons connects the Test Print button made by buildTabs and the
// arrows and Search made by buildHeader. Moving a part ahead of the one it uses would hand it null
// pointers.
void frmOrder::buildLayout()
{
    auto* top = new QVBoxLayout(this);
    top->addLayout(buildHeader());
    // The stretch of 1 gives the grid the extra height when the window grows.
    top->addWidget(buildGrid(), 1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(buildTabs(), 3);
    buildTotals(foot);
    top->addLayout(foot);
    top->addLayout(buildButtons());
    // This comes after all the parts, since the fields it connects are spread over the header, the
    // tabs and the totals.
    wireFields();
    buildNavigator();
    mdlControlManager::WireEntryControls(this);
    // The party box's Enter leads into the lines: the window sees it before the Enter that moves on.
    txtParty->removeEventFilter(this);
    // Qt asks the filter installed last first. buildGrid had already installed this one, so it is
    // taken off and put back after WireEntryControls to get ahead of the filters added there.
    txtParty->installEventFilter(this);
    cboSalesMan->installEventFilter(this);
    // An editable combo box holds a separate line edit that receives its own events, so the filter
    // is needed on both.
    cboSalesMan->lineEdit()->installEventFilter(this);
    txtTermsOfDelivery->installEventFilter(this);
    // The header's boxes in order, then the lines: the arrows and Search beside them are the mouse's.
    for (QWidget* b : std::initializer_list<QWidget*>{UpDInvoiceUp, UpDInvoiceDown, cmdSearch})
        b->setFocusPolicy(Qt::NoFocus);
    mdlControlManager::SetTabOrder({txtVchNo, dtpVchDate, txtParty, cboMOP, cboTaxMode, cboPriceList, cboSalesMan, cboAgent, msg});
    resize(1100, 640);
}

QLayout* frmOrder::buildHeader()
{
    auto* head = new QGridLayout;
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        // The buddy makes the letter after "&" a shortcut to the box: Alt+N in "Inv &No:" moves
        // the focus to the number.
        l->setBuddy(buddy);
        return l;
    };
    txtVchNo = new QLineEdit(this);
    txtVchNo->setObjectName(QStringLiteral("txtVchNo"));
    txtVchNo->setMaximumWidth(140);
    // Digits and Backspace only.
    mdlControlManager::InstallKeyFilter(txtVchNo, [](int& key, QWidget* box) {
        mdlControlManager::AllowNumericKey(key, box, true);
    });
    dtpVchDate = new QDateEdit(this);
    dtpVchDate->setObjectName(QStringLiteral("dtpVchDate"));
    dtpVchDate->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    dtpVchDate->setCalendarPopup(true);
    txtParty = new QLineEdit(this);
    txtParty->setObjectName(QStringLiteral("txtParty"));
    lblAddress = new QLabel(this);
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    cboMOP = new QComboBox(this);
    cboMOP->setObjectName(QStringLiteral("cboMOP"));
    // The chosen row number is what wireFields saves as OrderMOP, so a changed order here would
    // give a stored number another meaning.
    cboMOP->addItems({mopText(MopCash), mopText(MopCredit), mopText(MopCard)});
    cboTaxMode = new QComboBox(this);
    cboTaxMode->setObjectName(QStringLiteral("cboTaxMode"));
    cboTaxMode->addItems({taxModeText(TaxNone), taxModeText(TaxVAT), taxModeText(TaxCST)});
    cboPriceList = new QComboBox(this);
    cboPriceList->setObjectName(QStringLiteral("cboPriceList"));
    cboSalesMan = new QComboBox(this);
    cboSalesMan->setObjectName(QStringLiteral("cboSalesMan"));
    // A salesman is typed and completed from the list; a name is at most 50 characters.
    cboSalesMan->setEditable(true);
    // Qt must not add a typed name to the list: the row number is used to look the salesman up in
    // v_.SalesMen, and an extra row would have no entry there.
    cboSalesMan->setInsertPolicy(QComboBox::NoInsert);
    // This takes off the completer that Qt gives an editable combo box, so Qt does not complete
    // the typed text by itself.
    cboSalesMan->setCompleter(nullptr);
    cboSalesMan->lineEdit()->setMaxLength(50);
    cboAgent = new QComboBox(this);
    cboAgent->setObjectName(QStringLiteral("cboAgent"));
    lblParty = label(QStringLiteral("C&ustomer [F12]"), txtParty);
    head->addWidget(label(QStringLiteral("Inv &No:"), txtVchNo), 0, 0);
    head->addWidget(txtVchNo, 0, 1);
    head->addWidget(label(QStringLiteral("Date"), dtpVchDate), 0, 2);
    head->addWidget(dtpVchDate, 0, 3);
    head->addWidget(lblParty, 0, 4);
    // The party box spans columns 5 to 7, and the address below spans 4 to 7. Column 8 stays free
    // for the arrows and Search.
    head->addWidget(txtParty, 0, 5, 1, 3);
    head->addWidget(label(QStringLiteral("Mode of Payment"), cboMOP), 1, 0);
    head->addWidget(cboMOP, 1, 1);
    head->addWidget(label(QStringLiteral("Tax Mode"), cboTaxMode), 1, 2);
    head->addWidget(cboTaxMode, 1, 3);
    head->addWidget(lblAddress, 1, 4, 1, 4);
    lblPriceList = label(QStringLiteral("Price List"), cboPriceList);
    head->addWidget(lblPriceList, 2, 0);
    head->addWidget(cboPriceList, 2, 1);
    head->addWidget(label(QStringLiteral("Salesman"), cboSalesMan), 2, 2);
    head->addWidget(cboSalesMan, 2, 3);
    head->addWidget(label(QStringLiteral("Agent"), cboAgent), 2, 4);
    head->addWidget(cboAgent, 2, 5);
    UpDInvoiceUp = new QToolButton(this);
    UpDInvoiceUp->setObjectName(QStringLiteral("UpDInvoiceUp"));
    UpDInvoiceUp->setArrowType(Qt::UpArrow);
    UpDInvoiceDown = new QToolButton(this);
    UpDInvoiceDown->setObjectName(QStringLiteral("UpDInvoiceDown"));
    UpDInvoiceDown->setArrowType(Qt::DownArrow);
    cmdSearch = new QPushButton(QStringLiteral("Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setToolTip(QStringLiteral("Left button: voucher search; other buttons: Edit Window"));
    // With this policy a right click raises customContextMenuRequested and no menu of Qt's own.
    // The left click is connected in buildButtons.
    cmdSearch->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmdSearch, &QWidget::customContextMenuRequested, this, [this] {
        QVariantMap opts;
        // The type is read at the click, so it is that of the order shown then.
        opts.insert(QStringLiteral("cboVchType"), v_.MVchType);
        sd::launcher::OpenOrSay({QStringLiteral("frmEditWindow"), QStringLiteral("Edit Window"), QString(), false, 0, opts});
    });
    head->addWidget(UpDInvoiceUp, 0, 8);
    head->addWidget(UpDInvoiceDown, 1, 8);
    head->addWidget(cmdSearch, 2, 8);
    return head;
}

QWidget* frmOrder::buildGrid()
{
    msg = new QTableWidget(2, kCols, this);
    msg->setObjectName(QStringLiteral("msg"));
    QStringList caps;
    for (const char* c : kCaptions)
        caps << QString::fromLatin1(c);
    msg->setHorizontalHeaderLabels(caps);
    msg->verticalHeader()->hide();
    // Qt's own cell editing is switched off because the line editors made below do the typing, as
    // editors_ assigns them to columns.
    msg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A line's tax, net and amount are money: shown in the amount format, while the cells keep
    // the finer figures the calculation goes on with.
    mdlControlManager::ShowAsAmounts(msg, {colTaxShown, colNetAmt, colAmount});
    msg->setToolTip(QStringLiteral("Enter -  Move Forward | Shift+Enter - Move Backward |  Alt+Del - Remove | Alt + "
                                   "ArrowKeys - Navigate (Use Alt key from batch code to move  qty column)"));
    msg->setContextMenuPolicy(Qt::CustomContextMenu);
    // Three editors serve the whole grid: cbo for the item code, txtfloat for figures and
    // txtSerialNo for serial numbers.
    cbo = GridCellEditor::NewLineEditor(msg, "cbo");
    txtfloat = GridCellEditor::NewLineEditor(msg, "txtfloat");
    txtSerialNo = GridCellEditor::NewLineEditor(msg, "txtSerialNo");
    // Digits, "-", "." and Backspace reach a figure's editor.
    mdlControlManager::InstallKeyFilter(txtfloat, [](int& key, QWidget*) {
        // The key arrives by reference, and setting it to 0 is how a character is refused. 8 is
        // Backspace, which must pass or typed figures could not be corrected.
        if (!(key == 8 || key == '-' || key == '.' || (key >= '0' && key <= '9')))
            key = 0;
    });
    cbo->installEventFilter(this);
    txtParty->installEventFilter(this);
    cboPriceList->installEventFilter(this);
    GridCellEditor::Options gridKeys;
    gridKeys.plainArrowsMove = true;
    // Enter does not leave a line with its item but no quantity: no line of quantity 0 stays behind.
    gridKeys.unfinishedColumn = [this](int row) {
        readHeader();
        const voucher::ItemGrid& g = v_.msg;
        return g.rowData(row) != 0 && g.num(row, colQty) + g.num(row, colFree) == 0 ? int(colQty) : -1;
    };
    // The optional last argument decides whether a column can be edited at the moment. It reads
    // the settings on each call, so settings loaded later apply without building the editors
    // again. Line discounts can be typed only while InvoiceDiscount is off.
    editors_.add({colItemCode}, cbo)
        .add({colQty}, txtfloat)
        .add({colFree}, txtfloat, [this](int) { return s_.FreeSales; })
        .add({colRate}, txtfloat, [this](int) { return s_.EditSaleRate; })
        .add({colDiscPer, colDiscAmt}, txtfloat, [this](int) { return !s_.InvoiceDiscount; })
        // With serial numbers tracked, a line's numbers are typed into their own column.
        .add({colSerialNos}, txtSerialNo, [](int) { return AppState.gintSerialNoMode >= 1; });
    editors_.attach(msg, gridKeys);
    // textEdited is raised by typing and not by setText, so floatTyped does not run when code
    // places a cell's value in the editor.
    connect(txtfloat, &QLineEdit::textEdited, this, [this](const QString& t) { floatTyped(t); });
    connect(msg->model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        // Rows that code removes while it fills the window must not start a calculation on a
        // half-filled order.
        if (!filling_)
            CalcAmounts();  // Alt+Delete took a line away
    });
    connect(msg, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        // Qt reports row -1 when no cell is current, for example after the table has been emptied.
        if (filling_ || row < 0)
            return;
        // Column 1 below an empty line: line entry is over.
        if (col == colItemCode && row >= 1) {
            bool empty = true;
            // The test starts at column 1 because a line number in column 0 does not make a line
            // filled. A cell without an item object counts as empty, and so does one holding only
            // spaces.
            for (int c = 1; c <= colDiscAmt; ++c)
                if (QTableWidgetItem* it = msg->item(row, c); it && !it->text().trimmed().isEmpty())
                    empty = false;
            // The row must have at least two more below it. With 10 rows, row 7 passes (8 < 9) and
            // moves on to the narration, while row 8 does not (9 < 9) and stays in the grid.
            if (empty && row + 1 < msg->rowCount() - 1) {
                txtNarration->setFocus();
                return;
            }
        }
        showItemHistory();
    });
    // The item name opens the item, unless serial numbers are tracked.
    connect(msg, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        // The item's id is kept as user data on the item code cell, so it is read from there
        // although the click is on the name. A row without that cell, or with id 0, opens nothing.
        const QTableWidgetItem* it = msg->item(row, colItemCode);
        const qint64 item = it ? it->data(Qt::UserRole).toLongLong() : 0;
        if (col != colItemName || item == 0 || AppState.gintSerialNoMode != 0)
            return;
        sd::launcher::OpenOrSay({QStringLiteral("frmItem"), QStringLiteral("Item"), QString(), true, item, {}});
    });
    // The right button brings back the default widths; widths the user drags are kept for the
    // next opening on this computer.
    connect(msg, &QWidget::customContextMenuRequested, this, [this] { resetColumnWidths(); });
    // Qt raises this signal for widths set by code as well as for dragged ones, for example when
    // F11 brings the PRate column back.
    connect(msg->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { saveColumnLayout(); });
    // Mouse events over the cells go to the table's viewport and not to the table, so the filter
    // has to sit there.
    msg->viewport()->installEventFilter(this);

    return msg;
}

// The tabs are numbered in the order they are added, from General at 0 to Accounts at 6. One tab
// is hidden by its number further down, so a tab inserted ahead of it needs that number changed
// too.
QWidget* frmOrder::buildTabs()
{
    tabSales = new QTabWidget(this);
    tabSales->setObjectName(QStringLiteral("tabSales"));
    tabSales->setMaximumHeight(170);
    auto* general = new QWidget;
    auto* g = new QGridLayout(general);
    // The figures are created on the window but move to the General page when its layout takes
    // them in, and are then owned by that page.
    txtEsAmount = valueLabel(this, "txtEsAmount");
    txtItemDiscount = valueLabel(this, "txtItemDiscount");
    txtTaxableAmt = valueLabel(this, "txtTaxableAmt");
    txtNTaxableAmt = valueLabel(this, "txtNTaxableAmt");
    txtSTamt = valueLabel(this, "txtSTamt");
    txtCessOnTax = valueLabel(this, "txtCessOnTax");
    txtNetEsAmt = valueLabel(this, "txtNetEsAmt");
    txtTotQty = valueLabel(this, "txtTotQty");
    lblMRPValue = valueLabel(this, "lblMRPValue");
    lblOutStanding = valueLabel(this, "lblOutStanding");
    const std::pair<const char*, QLabel*> amounts[] = {
        {"Gross", txtEsAmount},       {"Item Discount", txtItemDiscount}, {"Taxable", txtTaxableAmt},
        {"Non Taxable", txtNTaxableAmt}, {"Tax", txtSTamt},             {"Cess on Tax", txtCessOnTax},
        {"Net", txtNetEsAmt},         {"Total Qty", txtTotQty},          {"MRP Value", lblMRPValue},
        {"Outstanding", lblOutStanding}};
    int i = 0;
    for (const auto& [caption, value] : amounts) {
        // The figures fill four rows and then start a new pair of columns, caption first. "Cess on
        // Tax" has i = 5, so it goes to row 1, columns 2 and 3. The last one, i = 9, ends in
        // column 5.
        g->addWidget(new QLabel(QString::fromLatin1(caption), general), i % 4, (i / 4) * 2);
        g->addWidget(value, i % 4, (i / 4) * 2 + 1);
        ++i;
    }
    txtNarration = new QPlainTextEdit(general);
    txtNarration->setObjectName(QStringLiteral("txtNarration"));
    txtNarration->setPlaceholderText(QStringLiteral("Narration"));
    // Column 6 is the first one free of figures. With more than 12 figures a fourth pair would run
    // into the narration.
    g->addWidget(txtNarration, 0, 6, 4, 1);
    tabSales->addTab(general, QStringLiteral("General"));
    msgMargin = new QTableWidget(1, 8, this);
    msgMargin->setObjectName(QStringLiteral("msgMargin"));
    msgMargin->setHorizontalHeaderLabels({"InvNo", "InvDate", "BatchCode", "Rate", "MRP", "ItemDiscount", "Qty", "Free"});
    msgMargin->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabSales->addTab(msgMargin, QStringLiteral("CustomerRates"));
    msgFIFORates = new QTableWidget(1, 6, this);
    msgFIFORates->setObjectName(QStringLiteral("msgFIFORates"));
    msgFIFORates->setHorizontalHeaderLabels({"", "Qty", "Cost", "PRate", "SRate", "MRP"});
    // Hides the unnamed column, Cost and PRate, which leaves Qty, SRate and MRP in view.
    for (int c : {0, 2, 3})
        msgFIFORates->setColumnHidden(c, true);
    msgFIFORates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabSales->addTab(msgFIFORates, QStringLiteral("Fifo"));
    for (QTableWidget* t : {msgMargin, msgFIFORates})
        t->viewport()->installEventFilter(this);
    tabSales->addTab(new QWidget, QStringLiteral("Advanced"));
    // A hidden tab keeps its number, so Order stays at 4. F4 skips hidden tabs.
    tabSales->setTabVisible(3, false);
    auto* orderTab = new QWidget;
    auto* ot = new QVBoxLayout(orderTab);
    txtTermsOfDelivery = new QPlainTextEdit(orderTab);
    txtTermsOfDelivery->setObjectName(QStringLiteral("txtTermsOfDelivery"));
    ot->addWidget(new QLabel(QStringLiteral("Terms of Delivery If any:"), orderTab));
    ot->addWidget(txtTermsOfDelivery);
    tabSales->addTab(orderTab, QStringLiteral("Order"));
    auto* printTab = new QWidget;
    auto* pt = new QHBoxLayout(printTab);
    cboInvScheme = new QComboBox(printTab);
    cboInvScheme->setObjectName(QStringLiteral("cboInvScheme"));
    // This button is only placed here; its click is connected in buildButtons, which therefore has
    // to run later.
    cmdPreview_ = new QPushButton(QStringLiteral("Test Print"), printTab);
    cmdPreview_->setObjectName(QStringLiteral("cmdPreview"));
    pt->addWidget(new QLabel(QStringLiteral("Print Scheme"), printTab));
    pt->addWidget(cboInvScheme, 1);
    pt->addWidget(cmdPreview_);
    pt->addStretch();
    tabSales->addTab(printTab, QStringLiteral("Print "));
    tabSales->addTab(new QWidget, QStringLiteral("Accounts"));

    return tabSales;
}

void frmOrder::buildTotals(QHBoxLayout* foot)
{
    auto* boxes = new QFormLayout;
    // The name given to a box becomes its object name, by which it can be found among the window's
    // children.
    auto box = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(120);
        return e;
    };
    txtDiscPer = box("txtDiscPer");
    txtDiscountAmt = box("txtDiscountAmt");
    txtOtherExp = box("txtOtherExp");
    txtRoundOff = box("txtRoundOff");
    txtRoundOff->setToolTip(QStringLiteral("Roundoff is External and wil not affect any where exept Bill PrintOut"));
    for (QLineEdit* e : {txtDiscPer, txtDiscountAmt})
        mdlControlManager::InstallKeyFilter(e, [](int& key, QWidget* b) { mdlControlManager::AllowNumericKey(key, b); });
    // Other expense and round-off may be negative, so "-" goes past the numeric filter untouched.
    // The two discount boxes above send every key through that filter.
    for (QLineEdit* e : {txtOtherExp, txtRoundOff})
        mdlControlManager::InstallKeyFilter(e, [](int& key, QWidget* b) {
            if (key != '-')
                mdlControlManager::AllowNumericKey(key, b);
        });
    // Percentage and amount share one row of the form, so they are put into a layout of their own
    // first.
    auto* discRow = new QHBoxLayout;
    discRow->addWidget(txtDiscPer);
    discRow->addWidget(new QLabel(QStringLiteral("%"), this));
    discRow->addWidget(txtDiscountAmt);
    boxes->addRow(QStringLiteral("Discount"), discRow);
    boxes->addRow(QStringLiteral("Other Expense:"), txtOtherExp);
    boxes->addRow(QStringLiteral("Round Off"), txtRoundOff);
    // The service figures of an order come with it; this window does not compute them.
    lblServiceDetails = valueLabel(this, "lblServiceDetails");
    txtServiceTax = valueLabel(this, "txtServiceTax");
    txtCess = valueLabel(this, "txtCess");
    lblServiceAmtCaption = new QLabel(QStringLiteral("Service Amt:"), this);
    lblServiceAmtCaption->setObjectName(QStringLiteral("lblServiceAmtCaption"));
    lblServiceTax = new QLabel(QStringLiteral("Service Tax:"), this);
    lblServiceTax->setObjectName(QStringLiteral("lblServiceTax"));
    lblCess = new QLabel(QStringLiteral("Cess:"), this);
    lblCess->setObjectName(QStringLiteral("lblCess"));
    boxes->addRow(lblServiceAmtCaption, lblServiceDetails);
    boxes->addRow(lblServiceTax, txtServiceTax);
    boxes->addRow(lblCess, txtCess);
    txtBalance = valueLabel(this, "txtBalance");
    // font() returns a copy, so the changes take effect only with setFont below. A 9 point font
    // becomes 17 point and bold.
    QFont big = txtBalance->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    txtBalance->setFont(big);
    foot->addLayout(boxes);
    // The tabs have stretch 3 and the balance 1, so spare width goes mostly to the tabs.
    foot->addWidget(txtBalance, 1);
}

// Creates the command row and also connects buttons made in other parts. A disabled button sends
// no click, so the handlers here need no test of their own, unlike the key handlers for the same
// commands.
QLayout* frmOrder::buildButtons()
{
    auto* buttons = new QHBoxLayout;
    cmdSave_ = new QPushButton(QStringLiteral("Save [F5]"), this);
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    cmdPrint_ = new QPushButton(QStringLiteral(" &Print [F6]"), this);
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdcancel_ = new QPushButton(QStringLiteral("Cancel [F7]"), this);
    cmdcancel_->setObjectName(QStringLiteral("cmdcancel"));
    cmdcancel_->setToolTip(QStringLiteral("Press Shift Key to Delete"));
    cmdREfresh_ = new QPushButton(QStringLiteral("Refresh [F8]"), this);
    cmdREfresh_->setObjectName(QStringLiteral("cmdREfresh"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    CmdSettings = new QPushButton(QStringLiteral("Settings"), this);
    CmdSettings->setObjectName(QStringLiteral("CmdSettings"));
    cmdExport = new QPushButton(QStringLiteral("Export"), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdImport = new QPushButton(QStringLiteral("Import"), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    cmdEditWindow = new QPushButton(QStringLiteral("EditWindow"), this);
    cmdEditWindow->setObjectName(QStringLiteral("cmdEditWindow"));
    for (QPushButton* b : {CmdSettings, cmdExport, cmdImport, cmdEditWindow})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {cmdSave_, cmdPrint_, cmdcancel_, cmdREfresh_, cmdClose})
        buttons->addWidget(b);

    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave(); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { cmdPrint(); });
    connect(cmdPreview_, &QPushButton::clicked, this, [this] { cmdPreview(); });
    connect(cmdcancel_, &QPushButton::clicked, this, [this] { cmdcancel(); });
    connect(cmdREfresh_, &QPushButton::clicked, this, [this] { cmdREfresh(); });
    // The button and Escape both go through close(), so closeEvent handles either way out.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdSettings, &QPushButton::clicked, this, [this] {
        sd::launcher::OpenOrSay({QStringLiteral("frmVoucherType"), QStringLiteral("Voucher Type"), QString(), true,
                                 vch_.VchTypeID, {}});
    });
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        // The suggested name joins voucher number and id: number 12 with id 7 gives "12_7". An
        // empty path in return means there is no file to report, and no message is shown.
        const QString path = mdlGridPrint::ExportWindowFile(this, v_.VchNo + u'_' + QString::number(v_.InvID), vch_.VchType);
        if (!path.isEmpty())
            sd::MsgBox(QStringLiteral("File uploded to ") + path, sd::MsgButtons::Ok, sd::MsgIcon::Information);
    });
    // An imported order is only looked at: it cannot be saved.
    connect(cmdImport, &QPushButton::clicked, this, [this] {
        // The file dialog starts from the temp folder and the database name. When no file is
        // chosen, the window stays as it is.
        const auto file = sd::ChooseOpenFile(sd::paths::temp() + u'/' + gstrDatabaseName,
                                             QStringLiteral("Voucher files (*.tra)"));
        if (!file)
            return;
        // Save is switched off only when the import reports success; otherwise the button keeps
        // its state.
        if (mdlGridPrint::ImportWindowFile(*file, this))
            cmdSave_->setEnabled(false);
    });
    connect(cmdEditWindow, &QPushButton::clicked, this, [this] {
        QVariantMap opts;
        opts.insert(QStringLiteral("cboVchType"), windowTitle());
        sd::launcher::OpenOrSay({QStringLiteral("frmEditWindow"), QStringLiteral("Edit Window"), QString(), false, 0, opts});
    });
    // The arrows call the same method as the stepping keys, so both ways of moving behave alike.
    sdui::wireStepButtons(UpDInvoiceUp, UpDInvoiceDown, [this](bool up) { UpdownInvoices(up); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        // The right to open is checked before the search window is asked for, and a refusal ends
        // the click here.
        if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Qal Search"), false, QDate()))
            return;
        sd::launcher::OpenOrSay({QStringLiteral("frmSearch"), QStringLiteral("Search"), v_.MVchType, false, 0, {}});
    });
    return buttons;
}

// Most of these signals, textEdited and activated, come only from the user, so filling the window
// by code does not mark the order as changed. dateChanged also comes from code, which is why its
// handler alone tests filling_.
void frmOrder::wireFields()
{
    for (QLineEdit* e : {txtDiscPer, txtDiscountAmt, txtOtherExp, txtRoundOff})
        connect(e, &QLineEdit::textEdited, this, [this] {
            v_.Changed = true;
            CalcAmounts();
        });
    // Typing in the party box marks the order as changed but starts no calculation.
    connect(txtParty, &QLineEdit::textEdited, this, [this] { v_.Changed = true; });
    connect(dtpVchDate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (filling_)
            return;
        v_.Changed = true;
        // A future date on a new order is asked once.
        if (!v_.EditMode && d > AppState.gdtAppDate &&
            sd::MsgBox(QStringLiteral("Voucher date is Greater than the Current date. Are you sure to Proceed with this date."),
                       sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes) {
            // Any answer but Yes puts the application date back. The flag is set around setDate
            // because that call raises dateChanged again and would run this handler a second time.
            // The order stays marked as changed.
            filling_ = true;
            dtpVchDate->setDate(AppState.gdtAppDate);
            filling_ = false;
            dtpVchDate->setFocus();
        }
    });
    for (QComboBox* c : {cboMOP, cboTaxMode})
        connect(c, &QComboBox::activated, this, [this] {
            v_.Changed = true;
            CalcAmounts();
        });
    // This is a second handler on the same signal and runs after the one above. The row number is
    // stored under one name, whatever the order type.
    connect(cboMOP, &QComboBox::activated, this, [this](int index) {
        sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("OrderMOP"),
                                  QString::number(index));
    });
    // Here the name includes the order type, so sales and purchase orders each remember their own
    // salesman. The id is stored and not the row, since rows move when the list changes. For a row
    // without an entry, value() gives a default one.
    connect(cboSalesMan, &QComboBox::activated, this, [this](int index) {
        sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("SalesMan") + v_.MVchType,
                                  QString::number(v_.SalesMen.value(index).id));
    });
    // The print scheme is remembered by row number, with the order type in the settings path
    // instead of in the name.
    connect(cboInvScheme, &QComboBox::activated, this, [this](int index) {
        sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings\\") + v_.MVchType,
                                  QStringLiteral("cboInvScheme"), QString::number(index));
    });

}

// The navigator knows nothing of this window's fields and works through these functions. They look
// at the order when called, so they stay right after another one is loaded.
void frmOrder::buildNavigator()
{
    nav_ = new voucher::VoucherNavigator(this, voucher::NavWindow::Order);
    nav_->typeName = [this] { return v_.MVchType; };
    nav_->shownDate = [this] { return dtpVchDate->date(); };
    nav_->currentId = [this] {
        // A new order has no saved id to step from, so the next id for tblOrder takes its place.
        return v_.EditMode ? v_.InvID : mdlControlManager::GetNextID(sd::gcnCompany(), QStringLiteral("tblOrder"), QStringLiteral("InvId"));
    };
    // Id 0 asks for a new order: load(0) calls LoadWindow with edit mode off, and load(5) opens
    // saved order 5.
    nav_->load = [this](qint64 id) { LoadWindow(v_.MVchType, id != 0, id); };
    nav_->mayReplace = [this] {
        // There is something to lose when the order was changed, or when a new order already has
        // lines. A saved order that was opened and left alone passes false here. The question's
        // preset answer is No.
        return sdui::mayDrop(v_.Changed || (hasLines() && !v_.EditMode), sdui::stepQuestion(true, sd::MsgResult::No));
    };
}
