/*
 * Runs one entry window for several kinds of stock voucher: receipt and delivery notes, sales and
 * purchase returns, stock adjustments and opening stock. The voucher lives in v_ and its type in
 * vch_: readHeader copies the boxes into v_, the calculation and line classes work on v_, and
 * showVoucher writes it back to the window. Cell edits reach v_ through cellChanged, and filling_
 * is up while the window fills itself, so that its own writes are not taken for typing. LoadWindow
 * sets the mode, lays the window out for a new type, then opens or starts a voucher. Pickers leave
 * their choice aside, and eventFilter collects it when the focus returns.
 */
#include "stock/window/frmStockJournal.h"

#include "books/engine/AccountsVoucher.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "books/window/frmReceiptBillWise.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WorkArea.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "core/Settings.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "purchase/window/ItemGridTable.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSerialNo.h"
#include "shell/pickers/frmSubWindow.h"
#include "voucher/SerialText.h"
#include "stock/engine/StockJournalCalc.h"
#include "stock/engine/StockJournalLines.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"
#include "voucher/BillNavigation.h"
#include "voucher/window/VoucherQuestions.h"
#include "core/ui/SavedNotice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace stock;

namespace {
sd::Db& db() { return sd::gcnCompany(); }

// The position in this list is the column number, so the order must follow the column constants.
// trimForMode writes the captions of the quantity, item code and batch columns again, as they
// depend on the kind of voucher and the layout.
const char* const kCaptions[kCols] = {
    "SlNo", "ItemCode", "ItemName", "BatchCode", "SerialNo", "MfgDate", "Expiry", "QtyIn", "QtyOut", "Free", "PRate",
    "SRate", "MRP", "DiscountPer", "ItemDiscount", "Amount", "BillDisc", "TaxPer", "TaxableAmount", "TaxAmount",
    "CessAmt", "CessPer", "FreeTax", "NetAmount", "RateInclusive", "ScheduleNo", "SerialNo", "Unit", "Description",
    "SRateTaxExclusive", "ProductType", "CessOnTax", "BatchCodeHidden", "", ""};

// The buddy is what makes the letter after & in the text work: Alt with that letter moves the
// focus to the widget given here.
QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}
}  // namespace

// wire connects widgets that build creates, so the order of these calls matters. The window
// deletes itself when it is closed.
frmStockJournal::frmStockJournal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmStockJournal"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Stock Journal"));
    build();
    buildLineParts();
    wire();
    buildKeys();
    wirePrint();
    // The freight ledger comes from a setting, with 23 when none is stored. SetFormLayout reads it
    // again, because a change of mode replaces the whole of v_.
    v_.FreightLedger = fig::value(mdlMain::AppSetting(QStringLiteral("OtherExpense"), false, QStringLiteral("23")));
    resize(sd::screen::TwipsToPixels(15360), sd::screen::TwipsToPixels(8925));
    sd::ui::FillWorkAreaWhenShown(this);
}

// This body runs before Qt destroys the child widgets, so the handlers and the grid's editors are
// detached while the widgets they refer to still exist.
frmStockJournal::~frmStockJournal()
{
    mdlControlManager::DetachWindowHandlers(this);
    GridCellEditor::Detach(msg);
}

// Creates the widgets without regard to the kind of voucher; trimForMode later shows and hides
// them. The object names matter: cmdSave finds the box to go to by the name the save gives back,
// and trimForMode finds the accounts label by its name.
void frmStockJournal::build()
{
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    txtVchNo = new QLineEdit;
    txtVchNo->setObjectName(QStringLiteral("txtVchNo"));
    txtVchNo->setMaximumWidth(110);
    lblInvNo = buddyLabel(QStringLiteral("Vch &No:"), txtVchNo);
    dtpVchDate = new QDateEdit;
    dtpVchDate->setObjectName(QStringLiteral("dtpVchDate"));
    dtpVchDate->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    Label7 = buddyLabel(QStringLiteral("&Date:"), dtpVchDate);
    txtParty = new QLineEdit;
    txtParty->setObjectName(QStringLiteral("txtParty"));
    // The name cannot be typed. It comes from the ledger picker through takeParty, and partyKey
    // turns the keys pressed here into picker calls.
    txtParty->setReadOnly(true);
    lblParty = buddyLabel(QStringLiteral("&Party [F12]:"), txtParty);
    lblAddress = new QLabel;
    cboMOP = new QComboBox;
    cboMOP->setObjectName(QStringLiteral("cboMOP"));
    // The index of the choice is what v_.MOP holds, so the order of these entries is part of the
    // voucher's data.
    cboMOP->addItems({QStringLiteral("Cash"), QStringLiteral("Credit")});
    lblmop = buddyLabel(QStringLiteral("&MOP:"), cboMOP);
    cboTaxMode = new QComboBox;
    cboTaxMode->setObjectName(QStringLiteral("cboTaxMode"));
    // As with the mode of payment, the index goes straight into v_.TaxModeIdx. SetWindow also
    // accepts only 0 to 2 as a remembered mode, so an entry added here needs that range changed
    // too.
    cboTaxMode->addItems({QStringLiteral("<None>"), QStringLiteral("VAT"), QStringLiteral("CST")});
    lblTaxMode = buddyLabel(QStringLiteral("Ta&xMode:"), cboTaxMode);
    for (QWidget* w : std::initializer_list<QWidget*>{lblInvNo, txtVchNo, Label7, dtpVchDate, lblParty, txtParty, lblAddress,
                                                      lblmop, cboMOP, lblTaxMode, cboTaxMode})
        head->addWidget(w);
    head->addStretch();
    top->addLayout(head);

    // Row 0 is not used for entry: cellChanged ignores it, and the first line is row 1. The grid
    // therefore starts with two rows.
    msg = new QTableWidget(2, kCols);
    msg->setObjectName(QStringLiteral("msg"));
    msg->setToolTip(GridCellEditor::kKeyHelp);
    QStringList caps;
    for (const char* c : kCaptions)
        caps << QString::fromLatin1(c);
    msg->setHorizontalHeaderLabels(caps);
    msg->verticalHeader()->hide();
    msg->setColumnWidth(colItemName, 220);
    msg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    top->addWidget(msg, 1);
    // The cell editors are children of the grid's viewport, so they sit and scroll in the grid's
    // own area. They stay hidden until the cell editor places one of them; editorsFor says which
    // column gets which.
    cbo = new QLineEdit(msg->viewport());
    cbo->setObjectName(QStringLiteral("cbo"));
    cbo->hide();
    CboBatch = new QComboBox(msg->viewport());
    CboBatch->setObjectName(QStringLiteral("CboBatch"));
    CboBatch->setEditable(true);
    CboBatch->setInsertPolicy(QComboBox::NoInsert);
    CboBatch->hide();
    txtSerialNo = new QLineEdit(msg->viewport());
    txtSerialNo->setObjectName(QStringLiteral("txtSerialNo"));
    txtSerialNo->setMaxLength(32767);
    txtSerialNo->hide();
    txtFloat = new QLineEdit(msg->viewport());
    txtFloat->setObjectName(QStringLiteral("txtFloat"));
    txtFloat->hide();

    buildSearch(top, head);

    TabAccounts = new QTabWidget;
    TabAccounts->setObjectName(QStringLiteral("TabAccounts"));
    auto* general = new QWidget;
    auto* g = new QGridLayout(general);
    cboSalesMan = new QComboBox;
    cboSalesMan->setObjectName(QStringLiteral("cboSalesMan"));
    txtUserNarration = new QLineEdit;
    txtUserNarration->setObjectName(QStringLiteral("txtUserNarration"));
    txtRefNo = new QLineEdit;
    txtRefNo->setObjectName(QStringLiteral("txtRefNo"));
    chkDamagedStock = new QCheckBox(QStringLiteral("Damaged Stock"));
    chkDamagedStock->setObjectName(QStringLiteral("chkDamagedStock"));
    chkProcessed = new QCheckBox(QStringLiteral("Processed"));
    chkProcessed->setObjectName(QStringLiteral("chkProcessed"));
    CmdSettings = new QPushButton(QStringLiteral("Settings"));
    CmdSettings->setObjectName(QStringLiteral("CmdSettings"));
    g->addWidget(new QLabel(QStringLiteral("SalesMan:")), 0, 0);
    g->addWidget(cboSalesMan, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Narration / Order Details:")), 1, 0);
    g->addWidget(txtUserNarration, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("RefNo")), 2, 0);
    g->addWidget(txtRefNo, 2, 1);
    g->addWidget(chkDamagedStock, 3, 0);
    g->addWidget(chkProcessed, 3, 1);
    g->addWidget(CmdSettings, 4, 0);
    auto figure = [](const char* name) {
        auto* l = new QLabel(QStringLiteral("0.00"));
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(80);
        return l;
    };
    auto box = [](const char* name) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(90);
        return e;
    };
    txtAmount = figure("txtAmount");
    txtItemDisc = figure("txtItemDisc");
    txtNTaxableAmt = figure("txtNTaxableAmt");
    txtTaxableAmt = figure("txtTaxableAmt");
    txtTaxAmount = figure("txtTaxAmount");
    txtGrossAmount = figure("txtGrossAmount");
    txtSales = figure("txtSales");
    txtNetAmt = figure("txtNetAmt");
    txtAccBalDisplay = figure("txtAccBalDisplay");
    auto* lblAccounts = new QLabel(QStringLiteral("Accounts:"));
    lblAccounts->setObjectName(QStringLiteral("lblAccounts"));
    txtDiscPer = box("txtDiscPer");
    txtDiscountAmt = box("txtDiscountAmt");
    txtCessOnTax = box("txtCessOnTax");
    txtOtherExp = box("txtOtherExp");
    txtCashDisc = box("txtCashDisc");
    txtRoundOff = box("txtRoundOff");
    lblGross = new QLabel(QStringLiteral("Amount:"));
    lblItemDisc = new QLabel(QStringLiteral("ItemDisc:"));
    // F11 and F2 reach the discount boxes; its letter would be the date's.
    lblDiscount = new QLabel(QStringLiteral("(-)Discount [F11]:"));
    lblNonTaxableAmt = new QLabel(QStringLiteral("NTaxable:"));
    lblTaxableAmt = new QLabel(QStringLiteral("Taxable Amt:"));
    lblTaxAmount = new QLabel(QStringLiteral("Tax Amt:"));
    lblCessOnTax = new QLabel(QStringLiteral("Cess:"));
    lblOtherExpense = buddyLabel(QStringLiteral("(+)&Freight:"), txtOtherExp);
    lblCashDisc = buddyLabel(QStringLiteral("&(-)CashDiscount:"), txtCashDisc);
    lblRoundOff = buddyLabel(QStringLiteral("&RoundOff(-/+):"), txtRoundOff);
    Label4 = new QLabel(QStringLiteral("GrossAmount:"));
    lblNetAmt = new QLabel(QStringLiteral("Return Amount"));
    Label10 = new QLabel(QStringLiteral("Net Amount"));
    auto* discBoxes = new QHBoxLayout;
    discBoxes->addWidget(txtDiscPer);
    discBoxes->addWidget(txtDiscountAmt);
    // One table drives the placing of the figures. The entry without a widget marks the discount,
    // which has two boxes in a layout of their own.
    const QList<QPair<QLabel*, QWidget*>> figures = {
        {Label4, txtGrossAmount},       {lblItemDisc, txtItemDisc},   {lblGross, txtAmount},
        {lblDiscount, nullptr},          {lblNonTaxableAmt, txtNTaxableAmt}, {lblTaxableAmt, txtTaxableAmt},
        {lblTaxAmount, txtTaxAmount},   {lblCessOnTax, txtCessOnTax}, {Label10, txtNetAmt},
        {lblOtherExpense, txtOtherExp}, {lblCashDisc, txtCashDisc},   {lblNetAmt, txtSales},
        {lblRoundOff, txtRoundOff},     {lblAccounts, txtAccBalDisplay}};
    int row = 0, col = 2;
    for (const auto& [label, value] : figures) {
        g->addWidget(label, row, col);
        if (value)
            g->addWidget(value, row, col + 1);
        else
            g->addLayout(discBoxes, row, col + 1);
        // Five pairs go under each other, then the next two columns begin. The sixth pair, the
        // taxable amount, lands in row 0 of column 4, and the fourteenth, the accounts, in row 3
        // of column 6. Column 8 stays free for the balance and the labels placed below.
        if (++row == 5) {
            row = 0;
            col += 2;
        }
    }
    txtBalance = figure("txtBalance");
    QFont big(QStringLiteral("Square721 BT"), 18);
    big.setBold(true);
    txtBalance->setFont(big);
    g->addWidget(txtBalance, 3, 8, 2, 2);
    lblQOH = new QLabel;
    lblQOH->setObjectName(QStringLiteral("lblQOH"));
    g->addWidget(lblQOH, 0, 8);
    lblTaxSplit = new QLabel;
    lblTaxSplit->setObjectName(QStringLiteral("lblTaxSplit"));
    g->addWidget(lblTaxSplit, 1, 8, 2, 2);
    TabAccounts->addTab(general, QStringLiteral("General"));
    auto* print = new QWidget;
    auto* pl = new QHBoxLayout(print);
    cboInvScheme = new QComboBox;
    cboInvScheme->setObjectName(QStringLiteral("cboInvScheme"));
    pl->addWidget(new QLabel(QStringLiteral("Invoice Scheme:")));
    pl->addWidget(cboInvScheme);
    pl->addStretch();
    TabAccounts->addTab(print, QStringLiteral("Print Options"));
    auto* accounts = new QWidget;
    buildAccounts(accounts);
    TabAccounts->addTab(accounts, QStringLiteral("Accounts"));
    auto* shortcut = new QWidget;
    auto* sl = new QVBoxLayout(shortcut);
    lblHelp = new QLabel(QStringLiteral(
        "F3 - Show Prev Bills, F5 - To save vouchers, F8  - To refresh the window, F9- Focus to ItemWindow, F10 -VchDate,F12 "
        "- Customer/Supplier, F6 - Print, F7-Cancel,    Shift+F7 - Delete, Escape -Close,  Enter to navigate forward, "
        "Shift Enter to navigate backward, Alt+Delete to delete a  row from item list. Pageup to move to next bill, "
        "Pagedown to Previous bill,  Double click on ItemName to edit ItemMaster, F4 to navigate between bottom pane tabs"));
    lblHelp->setWordWrap(true);
    sl->addWidget(lblHelp);
    TabAccounts->addTab(shortcut, QStringLiteral("Shortcut"));
    top->addWidget(TabAccounts);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text));
        b->setObjectName(QString::fromLatin1(name));
        // A click leaves the focus where it is, so a cell may still be open in its editor when a
        // button's handler runs. cmdSave makes the editor leave the cell for that reason.
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
        return b;
    };
    buttons->addStretch();
    cmdSave_ = button("cmdSave", "Save [F5]");
    cmdPrint = button("cmdPrint", "Print [F6]");
    cmdcancel = button("cmdcancel", "Delete [F7]");
    cmdREfresh = button("cmdREfresh", "Refresh [F8]");
    cmdClose = button("cmdClose", "&Close");
    top->addLayout(buttons);
}

void frmStockJournal::wire()
{
    mdlControlManager::InstallKeyFilter(txtVchNo, [](int& key, QWidget* box) {
        mdlControlManager::AllowNumericKey(key, box, true);
    });
    // Digits, one point and Backspace in a cell's figure: no letters in a quantity or a rate.
    mdlControlManager::InstallKeyFilter(txtFloat, [](int& key, QWidget* box) {
        mdlControlManager::AllowNumericKey(key, box);
    });
    for (QLineEdit* e : {txtDiscPer, txtDiscountAmt, txtOtherExp, txtCashDisc, txtCessOnTax})
        mdlControlManager::AcceptPlainNumbers(e, 0);
    mdlControlManager::AcceptPlainNumbers(txtRoundOff);
    GridCellEditor::Options opts;
    opts.noNegativeColumns = {colQtyIn, colQtyOut, colFree, colPRate, colSRate, colMRP, colDiscPer, colItemDisc, colTaxPer};
    // The arrows reach every cell of the lines, from the item cell too; Down there opens the picker.
    opts.plainArrowsMove = true;
    opts.keepsArrow = [this](int col, int key) { return key == Qt::Key_Down && col == v_.colItemCode(); };
    GridCellEditor::SetOptions(msg, opts);
    GridCellEditor::Attach(msg, [this](int row) { return editorsFor(row); });
    connect(msg, &QTableWidget::cellChanged, this, &frmStockJournal::cellChanged);
    // Removing a row changes the table but not v_, so the lines are read back from the table
    // before the amounts are calculated. Rows that go while the window fills itself are skipped,
    // since v_ is the source then.
    connect(msg->model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        if (filling_)
            return;
        purchase::ReadItemGrid(msg, v_.msg, kCols, colItemName);
        CalcAmounts();
    });
    txtParty->installEventFilter(this);
    cbo->installEventFilter(this);
    CboBatch->installEventFilter(this);
    txtSerialNo->installEventFilter(this);
    wireSearch();
    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancelClick(); });
    connect(cmdREfresh, &QPushButton::clicked, this, [this] { cmdREfreshClick(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrintClick(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // textEdited comes only from the user's typing and not from setText. The boxes showVoucher
    // fills therefore do not start another calculation.
    for (QLineEdit* e : {txtOtherExp, txtCashDisc, txtRoundOff, txtCessOnTax})
        connect(e, &QLineEdit::textEdited, this, [this] { CalcAmounts(); });
    // The percentage and the amount depend on each other, so each box tells the calculation which
    // of the two was typed. The header is read first because showVoucher writes it all back at the
    // end.
    connect(txtDiscPer, &QLineEdit::textEdited, this, [this](const QString& t) {
        readHeader();
        StockJournalCalc(v_, vch_).discountPercentTyped(t);
        showVoucher();
    });
    connect(txtDiscountAmt, &QLineEdit::textEdited, this, [this](const QString& t) {
        readHeader();
        StockJournalCalc(v_, vch_).discountAmountTyped(t);
        showVoucher();
    });
    // readHeader has already taken the new choice from the box, but taxModeChosen needs the mode
    // that was in force before. That one is put back from the "shown" property for the call. Going
    // from VAT to CST, v_.TaxModeIdx is 2 after readHeader, 1 during the call and 2 again after
    // it.
    connect(cboTaxMode, &QComboBox::activated, this, [this](int index) {
        readHeader();
        v_.TaxModeIdx = cboTaxMode->property("shown").toInt();
        StockJournalCalc(v_, vch_).taxModeChosen(db(), index);
        v_.TaxModeIdx = index;
        showVoucher();
    });
    connect(CmdSettings, &QPushButton::clicked, this, [this] {
        QVariantMap opts;
        opts.insert(QStringLiteral("inherited"), false);
        if (QWidget* editor = sd::openRegisteredWindow({QStringLiteral("frmVoucherType"), vch_.VchType, true, vch_.VchTypeID, opts})) {
            sd::launcher::Show(editor);
            editor->setFocus();
        }
    });
    // A date after the working day is asked about once it is left; opening stock never asks.
    connect(dtpVchDate, &QDateEdit::editingFinished, this, [this] {
        // Dates set by the window itself are not asked about. The "asking" property stops a second
        // question: the message box takes the focus from the date box, which can finish its
        // editing once more while the first question is still open.
        if (filling_ || v_.mode == ModeOpeningStock || dtpVchDate->date() <= AppState.gdtAppDate ||
            dtpVchDate->property("asking").toBool())
            return;
        dtpVchDate->setProperty("asking", true);
        if (sd::MsgBox(QStringLiteral("Voucher date is Greater than the Current date. Are you sure to Proceed with this date."),
                       sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes) {
            // Without a Yes the date falls back to the working day and the cursor returns to the
            // box.
            dtpVchDate->setDate(AppState.gdtAppDate);
            dtpVchDate->setFocus();
        }
        dtpVchDate->setProperty("asking", false);
    });
    // Runs before this window's own filter goes onto the number box. Qt calls the filter installed
    // last first, so openTypedNumber sees Enter before a filter wired here can.
    mdlControlManager::WireEntryControls(this);
    // Enter on a number typed over the shown one reopens that voucher (seen before Enter moves on).
    txtVchNo->installEventFilter(this);
}

// True means that Enter is used up, false that it moves on as usual. It moves on when the box is
// empty or unchanged, when no voucher has the number, which may then be the new voucher's own, or
// when the number belongs to the voucher already open.
bool frmStockJournal::openTypedNumber()
{
    const QString typed = txtVchNo->text().trimmed();
    if (typed.isEmpty() || typed == v_.VchNo.trimmed())
        return false;
    std::optional<qint64> id;
    try {
        id = voucher::navigation::FindByNumber(db(), navigation(), vch_.VchType, typed);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        // The number could not be looked up, so the cursor stays in the box instead of moving on
        // with an unchecked number.
        return true;
    }
    if (!id || (v_.EditMode && *id == v_.VchID))
        return false;
    // The number typed is not work to keep: asked only when the voucher holds other changes.
    bool lose = false;
    {
        const QSignalBlocker quiet(txtVchNo);
        txtVchNo->setText(v_.VchNo);
        lose = unsaved();
        txtVchNo->setText(typed);
    }
    // If the user keeps the present voucher, nothing is loaded and the typed number stays in the
    // box.
    if (voucher::mayDropVoucher(lose))
        LoadWindow(vch_.VchType, true, *id, QString(), false, 0, mEnumWinMode, false);
    return true;
}

// Gives one entry for each column, and a null entry means the column has no editor. The list is
// built anew at each call, so it follows the present settings and hidden columns. The row makes no
// difference.
QList<QWidget*> frmStockJournal::editorsFor(int) const
{
    QList<QWidget*> e(kCols, nullptr);
    // With batch codes as barcodes the item comes from the batch scanned in column 1.
    if (!batchAsBarcode())
        e[v_.colItemCode()] = cbo;
    // In the ordinary layout the batch stands in column 3 and gets the combo box with the item's
    // batches. In the barcode layout it stands elsewhere and gets the plain box, since the code is
    // scanned.
    if (AppState.gblnBatchCode)
        e[v_.colBatch()] = v_.colBatch() == 3 ? static_cast<QWidget*>(CboBatch) : cbo;
    // A hidden column gets no editor. trimForMode decides what is hidden, so a delivery note, for
    // instance, offers no box for the quantity coming in.
    for (int c : {int(colQtyIn), int(colQtyOut), int(colFree), int(colPRate), int(colSRate), int(colMRP),
                  int(colDiscPer), int(colItemDisc), int(colTaxPer)})
        if (!msg->isColumnHidden(c))
            e[c] = txtFloat;
    // Each mode above 0 lets the cell be edited, but serialKey opens the picker in mode 1 only. In
    // the other modes the numbers are typed straight into the cell.
    if (AppState.gintSerialNoMode > 0)
        e[colSerialNo] = txtSerialNo;
    if (AppState.gblnExpiry) {
        e[colExpiry] = cbo;
        e[colMfgDate] = cbo;
    }
    return e;
}

// Takes one changed cell of the table into v_, looks up what depends on it, then calculates and
// shows the voucher again. The lookups come before the calculation because they may change the
// line's figures.
void frmStockJournal::cellChanged(int r, int c)
{
    if (filling_ || r < 1 || c < 0 || c >= kCols)
        return;
    const QTableWidgetItem* it = msg->item(r, c);
    const QString text = it ? it->text() : QString();
    // The line typed into may lie beyond the last row v_ knows, and setText needs it to exist.
    while (v_.msg.rows() <= r)
        v_.msg.addRow();
    // A cell left without a change stops here. No lookup runs again, so rates changed by hand are
    // not replaced just because the cursor passed through the batch cell.
    if (v_.msg.text(r, c) == text)
        return;
    v_.msg.setText(r, c, text);
    // A line moves stock one way.
    if ((c == colQtyIn || c == colQtyOut) && v_.msg.num(r, c) > 0)
        v_.msg.setText(r, c == colQtyIn ? colQtyOut : colQtyIn, QStringLiteral("0"));
    // A scanned code is handed over whole to batchScanned, and none of the steps below run for it.
    if (c == v_.colBatch() && batchAsBarcode()) {
        batchScanned(r, text);
        return;
    }
    // The row data holds the line's item. Batch details are looked up only when there is one, as a
    // batch alone does not name the item in this layout.
    if (c == v_.colBatch() && AppState.gblnBatchCode && v_.msg.rowData(r) != 0) {
        readHeader();
        StockJournalLines(db(), v_, vch_).FillBatchDetails(r, text);
    }
    // Only a line without an item is filled from the typed text. Once a line has its item, a
    // change of the code cell looks nothing up here; takeItem clears the row data first when it
    // replaces an item.
    if (c == v_.colItemCode() && v_.msg.rowData(r) == 0 && !text.trimmed().isEmpty()) {
        readHeader();
        StockJournalLines(db(), v_, vch_).FillItemInteli(r, text);
    }
    // Done before the calculation, because CalcAmounts ends by drawing the grid from v_, and any
    // row added here must be in that drawing.
    v_.msg.ensureEntryRow();
    CalcAmounts();
    if (c == colMRP)
        questionMRP(r);
}

void frmStockJournal::questionMRP(int r)
{
    // An MRP below what the line is bought or sold at is a typing slip as a rule (a code typed
    // into the rates): asked, and No puts the cursor back into it.
    const double mrp = v_.msg.num(r, colMRP);
    // The MRP is held against the higher of the two rates, counting only the columns on show, so
    // that a rate the user cannot see raises no question. With a purchase rate of 80 and a sales
    // rate of 100, an MRP of 90 is asked about and one of 100 is not. An MRP of 0 counts as not
    // given.
    double rate = 0;
    for (const int c : {int(colPRate), int(colSRate)})
        if (!msg->isColumnHidden(c))
            rate = qMax(rate, v_.msg.num(r, c));
    if (mrp <= 0 || mrp >= rate)
        return;
    if (sd::MsgBox(QStringLiteral("The MRP %1 is below the rate %2. Keep this MRP?").arg(fig::amount(mrp), fig::amount(rate)),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) == sd::MsgResult::Yes)
        return;
    // The editor is still on its way out of the cell at this point, so the return to it waits
    // until the present event is done. By then the line may be gone, hence the check of the row.
    QTimer::singleShot(0, this, [this, r] {
        if (r < msg->rowCount())
            GridCellEditor::WaitInCell(msg, r, colMRP, editorsFor(r));
    });
}

// The counterpart of showVoucher. It must run before work on v_ that ends in showVoucher, or the
// header typed since would be overwritten with the old values. The party is not read here, because
// takeParty writes it to v_ directly.
void frmStockJournal::readHeader()
{
    v_.VchNo = txtVchNo->text();
    v_.VchDate = dtpVchDate->date();
    v_.MOP = cboMOP->currentIndex();
    v_.TaxModeIdx = cboTaxMode->currentIndex();
    v_.SalesManID = cboSalesMan->currentData().toLongLong();
    v_.RefNo = txtRefNo->text();
    v_.UserNarration = txtUserNarration->text();
    v_.Damaged = chkDamagedStock->isChecked();
    v_.Processed = chkProcessed->isChecked();
    // The two discounts stay as text, just as typed, while the boxes below are turned into
    // figures.
    v_.DiscPer = txtDiscPer->text();
    v_.DiscountAmt = txtDiscountAmt->text();
    v_.OtherExp = fig::value(txtOtherExp->text());
    v_.CashDisc = fig::value(txtCashDisc->text());
    v_.RoundOff = fig::value(txtRoundOff->text());
    // The cess can be typed on a receipt note only. For the other kinds it is a calculated figure
    // that showVoucher writes into the box, so reading it back would take the shown amount for an
    // entry.
    if (v_.mode == ModeReceiptNote)
        v_.CessBox = fig::value(txtCessOnTax->text());
    readAccounts();
}

// The full round that follows an edit: boxes into v_, figures worked out, v_ back into the window.
void frmStockJournal::CalcAmounts()
{
    readHeader();
    StockJournalCalc(v_, vch_).CalcAmounts();
    showVoucher();
}

// Raises filling_ itself and lowers it at the end, so the cells written here do not come back
// through cellChanged.
void frmStockJournal::showLines()
{
    filling_ = true;
    purchase::ShowItemGrid(msg, v_.msg, kCols);
    // Row data goes into a voucher file with the row.
    for (int r = 0; r < msg->rowCount(); ++r) {
        auto* h = msg->verticalHeaderItem(r);
        if (!h) {
            h = new QTableWidgetItem(QString::number(r));
            msg->setVerticalHeaderItem(r, h);
        }
        // Table rows beyond the lines in v_ get 0, the value that stands for no item.
        h->setData(Qt::UserRole, r < v_.msg.rows() ? v_.msg.rowData(r) : 0);
    }
    filling_ = false;
}

// Writes v_ into the window and changes nothing in v_. The lines go last, through showLines.
void frmStockJournal::showVoucher()
{
    filling_ = true;
    txtVchNo->setText(v_.VchNo);
    mdlControlManager::SetVoucherDate(dtpVchDate, v_.VchDate, voucherDaysOf(mEnumWinMode));
    txtParty->setText(v_.Party);
    txtParty->setProperty("Tag", v_.PartyID);
    txtVchNo->setProperty("Tag", v_.VchID);
    lblAddress->setText(v_.Address);
    cboMOP->setCurrentIndex(v_.MOP);
    cboTaxMode->setCurrentIndex(v_.TaxModeIdx);
    // The mode on show is kept beside the box, because by the time the user's choice is reported
    // the box already holds the new one.
    cboTaxMode->setProperty("shown", v_.TaxModeIdx);
    mdlControlManager::SelectComboItem(cboSalesMan, v_.SalesManID);
    txtRefNo->setText(v_.RefNo);
    txtUserNarration->setText(v_.UserNarration);
    chkDamagedStock->setChecked(v_.Damaged);
    chkProcessed->setChecked(v_.Processed);
    // A box the user is typing in is left alone. Otherwise each key press would replace the
    // half-typed figure and move the cursor to its end.
    auto setBox = [](QLineEdit* e, const QString& t) {
        if (!e->hasFocus() && e->text() != t)
            e->setText(t);
    };
    setBox(txtDiscPer, v_.DiscPer);
    setBox(txtDiscountAmt, v_.DiscountAmt);
    txtDiscPer->setEnabled(v_.DiscPerEnabled);
    txtDiscountAmt->setEnabled(v_.DiscAmtEnabled);
    // A round-off of zero is shown as an empty box, which readHeader takes as a figure again.
    setBox(txtRoundOff, v_.RoundOff != 0 ? fig::amount(v_.RoundOff) : QString());
    if (v_.mode != ModeReceiptNote)
        txtCessOnTax->setText(fig::amount(v_.CessBox));
    txtAmount->setText(fig::amount(v_.Amount));
    txtItemDisc->setText(fig::amount(v_.ItemDisc));
    txtNTaxableAmt->setText(fig::amount(v_.NTaxableAmt));
    txtTaxableAmt->setText(fig::amount(v_.TaxableAmt));
    txtTaxAmount->setText(fig::amount(v_.TaxAmount));
    txtGrossAmount->setText(fig::amount(v_.GrossAmount));
    txtSales->setText(fig::amount(v_.Sales));
    txtNetAmt->setText(fig::amount(v_.NetAmt));
    txtBalance->setText(fig::amount(v_.Balance));
    lblQOH->setText(v_.QtyTotals);
    lblTaxSplit->setText(v_.TaxSplit);
    txtBillWiseDetails->setText(v_.BillWiseDetails);
    showAccounts();
    // filling_ is a plain switch and not a count. showLines sets and clears it for itself, so
    // nothing that still needs the flag may follow that call.
    filling_ = false;
    showLines();
}

// An unknown mode is reported and leaves the present one in place. A different mode drops the
// voucher held in v_ and starts an empty one; asking for the same mode again keeps it.
void frmStockJournal::SetFormLayout(int currentWinMode)
{
    const Kind* kind = kindOf(currentWinMode);
    if (!kind) {
        sd::MsgBox(QStringLiteral("Unknown"));
        return;
    }
    mEnumWinMode = currentWinMode;
    if (v_.mode != currentWinMode) {
        v_ = StockJournalVoucher(currentWinMode);
        v_.FreightLedger = fig::value(mdlMain::AppSetting(QStringLiteral("OtherExpense"), false, QStringLiteral("23")));
    }
    if (vch_.VchTypeID != kind->vchTypeID) {
        // Starting over with only the ID known makes LoadWindow call SetWindow, which reads the
        // rest of the type from the database.
        vch_ = VchTypeClass();
        vch_.VchTypeID = kind->vchTypeID;
    }
}

// Lays the window out for a voucher type, and LoadWindow calls it when the type has not been read
// yet. The type comes first, since the title, the column layout, the lists and the hidden parts
// all depend on it.
void frmStockJournal::SetWindow()
{
    try {
        if (!vch_.blnFound)
            mdlStock::FillVchTypeClass(db(), vch_.VchTypeID, vch_);
        vch_.blnCessOnTaxIncl = mdlMain::AppSetting(QStringLiteral("BLNCessOnTaxIncl"), false, QStringLiteral("0")) == u"1";
        setWindowTitle(vch_.VchType + u'(' + vch_.Description + u')');
        // The scanned layout needs both the general batch setting and the type's own. It must be
        // set before trimForMode, which asks v_ where the item code and batch columns are.
        v_.setLayout(AppState.gblnBatchCode && vch_.BlnUseBatchCodeasBarCode);
        // Only sales returns round by the settings. For the other kinds the mode is put back to 0,
        // as v_ may be used again for another voucher.
        if (v_.mode == ModeSalesReturn) {
            v_.RoundOffUnit = fig::value(mdlMain::AppSetting(QStringLiteral("DBLRoundOffBlock"), false, QStringLiteral("0.5")));
            v_.RoundOffMode = int(fig::value(mdlMain::AppSetting(QStringLiteral("DBLRoundOffMode"), false, QStringLiteral("0"))));
        } else {
            v_.RoundOffMode = 0;
        }
        cmdREfreshClick();
        trimForMode();
        // The user's widths for the voucher type, kept as the columns are dragged.
        if (!widthsKept_) {
            widthsKept_ = true;
            GridCellEditor::RememberColumnLayout(AppState.gstrAppExeName, msg, vch_.VchType);
        }
        // The tax mode chosen last on this computer; before any, the voucher type's default.
        const QString kept = sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"),
                                                      QStringLiteral("ReturnTaxMode"), QString());
        const int tax = !kept.isEmpty() ? kept.toInt() : AppState.gblnTaxEnabled ? vch_.DEFTAXMODEID : int(TaxNone);
        // Applies to a new voucher with a party only, as a saved one has its own mode. The range
        // check keeps a stored number outside the three entries from emptying the box.
        if (!v_.EditMode && tax >= 0 && tax <= 2 && hasParty(v_.mode))
            cboTaxMode->setCurrentIndex(tax);
        // This also carries the tax mode just selected into v_, since the calculation starts with
        // readHeader.
        CalcAmounts();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// Shows and hides the parts for the kind, the type and the program's settings. Each part is set
// outright and does not depend on what was shown before, so it can run again at any time;
// LoadWindow calls it for each voucher.
void frmStockJournal::trimForMode()
{
    const int m = v_.mode;
    const bool party = hasParty(m), returns = hasMopAndTaxMode(m), plain = !party;
    for (QWidget* w : std::initializer_list<QWidget*>{lblParty, txtParty, lblAddress})
        w->setVisible(party);
    lblmop->setVisible(returns);
    cboMOP->setVisible(returns);
    lblTaxMode->setVisible(party && AppState.gblnTaxEnabled);
    cboTaxMode->setVisible(party && AppState.gblnTaxEnabled);
    chkProcessed->setVisible(m == ModeReceiptNote || m == ModeDeliveryNote);
    switch (m) {
    case ModeReceiptNote: lblNetAmt->setText(QStringLiteral("RecNoteAmt:")); break;
    case ModeSalesReturn: lblNetAmt->setText(QStringLiteral("ReturnAmt:")); break;
    case ModeStockAdjustment:
    case ModeOpeningStock: lblNetAmt->setText(QStringLiteral("VchAmount:")); break;
    default: lblNetAmt->setText(QStringLiteral("Return Amount")); break;
    }
    // Adjustments and opening stock carry quantities and values only.
    for (QWidget* w : std::initializer_list<QWidget*>{lblNetAmt, txtSales, lblItemDisc, txtItemDisc, lblGross, txtAmount,
                                                      lblNonTaxableAmt, txtNTaxableAmt, lblTaxableAmt, txtTaxableAmt,
                                                      lblTaxAmount, txtTaxAmount, lblOtherExpense, txtOtherExp, lblCashDisc,
                                                      txtCashDisc, Label4, txtGrossAmount, Label10, txtNetAmt})
        w->setVisible(!plain);
    // The bill discount belongs to discount modes 0, 2 and 3. The line's own discount columns are
    // settled further down for modes 1, 2 and 3, so mode 2 shows both kinds and mode 1 the line's
    // only.
    const bool discount = vch_.DiscountMode == 0 || vch_.DiscountMode == 2 || vch_.DiscountMode == 3;
    for (QWidget* w : std::initializer_list<QWidget*>{lblDiscount, txtDiscPer, txtDiscountAmt})
        w->setVisible(discount);
    lblSpecialDisc->setVisible(vch_.BLNSPECIALDISCOUNT);
    txtSpecialDisc->setVisible(vch_.BLNSPECIALDISCOUNT);
    lblAddnlDisc->setVisible(vch_.BLNADDITIONALDISCOUNT);
    txtAddnlDisc->setVisible(vch_.BLNADDITIONALDISCOUNT);
    if (vch_.DiscountMode >= 0 && vch_.DiscountMode <= 4) {
        txtSpecialDisc->setEnabled(vch_.DiscountMode != 4);
        txtAddnlDisc->setEnabled(vch_.DiscountMode != 4);
    }
    const bool cess = !plain && AppState.gintCessMode != 0 && AppState.gblnTaxEnabled;
    lblCessOnTax->setVisible(cess);
    txtCessOnTax->setVisible(cess);
    // Must agree with readHeader and showVoucher, which take the cess as typed for receipt notes
    // and as calculated for the rest.
    txtCessOnTax->setEnabled(m == ModeReceiptNote);
    // A round-off is either typed or worked out. A sales return in mode 4 has it typed, in another
    // mode except 0 it is shown but cannot be changed, and in mode 0 it is hidden.
    const bool typedRoundOff = m == ModeReceiptNote || m == ModeDeliveryNote || m == ModePurchaseReturn ||
                               (m == ModeSalesReturn && v_.RoundOffMode == 4);
    const bool roundOff = typedRoundOff || (m == ModeSalesReturn && v_.RoundOffMode != 0);
    lblRoundOff->setVisible(roundOff);
    txtRoundOff->setVisible(roundOff);
    txtRoundOff->setEnabled(typedRoundOff);
    // Tab 2 is the Accounts tab by the order in which build adds the tabs. If a tab is put before
    // it, this number has to move with it.
    TabAccounts->setTabVisible(2, returns && vch_.blnExtraAccounts);
    txtAccBalDisplay->setVisible(returns && vch_.blnExtraAccounts);
    findChild<QLabel*>(QStringLiteral("lblAccounts"))->setVisible(returns && vch_.blnExtraAccounts);

    // The grid's columns for the kind.
    for (int c = 0; c < kCols; ++c)
        msg->setColumnHidden(c, true);
    // All columns were hidden just above, so a column appears only if it is listed here or added
    // below. The item code and batch columns are asked from v_, since the barcode layout moves
    // them.
    QList<int> shown = {colSlNo, v_.colItemCode(), colItemName, colMRP, colNetAmt};
    if (AppState.gblnBatchCode)
        shown << v_.colBatch();
    if (AppState.gintSerialNoMode != 0)
        shown << colSerialNo;
    if (AppState.gblnExpiry)
        shown << colExpiry << colMfgDate;
    if (vch_.BLNFREE)
        shown << colFree;
    switch (m) {
    case ModeStockAdjustment:
    case ModeOpeningStock: shown << colQtyIn << colQtyOut << colPRate << colAmount; break;
    case ModeReceiptNote: shown << colQtyIn << colPRate; break;
    // The type decides whether a delivery note shows the purchase rate or the sales rate.
    case ModeDeliveryNote: shown << colQtyOut << (vch_.BLNSHOWITEMPRATE ? colPRate : colSRate); break;
    case ModeSalesReturn: shown << colQtyIn << colSRate; break;
    case ModePurchaseReturn: shown << colQtyOut << colPRate; break;
    default: break;
    }
    if (!plain) {
        shown << colAmount << colTaxable;
        if (AppState.gblnTaxEnabled)
            shown << colTaxPer << colTaxAmt;
        if (AppState.gblnTaxEnabled && AppState.gintCessMode != 0)
            shown << colCessPer << colCessAmt;
        if (vch_.DiscountMode == 1 || vch_.DiscountMode == 2)
            shown << colDiscPer << colItemDisc;
        if (vch_.DiscountMode == 3)
            shown << colItemDisc;
        if (discount)
            shown << colBillDisc;
    }
    for (int c : shown)
        msg->setColumnHidden(c, false);
    auto caption = [this](int c, const char* text) { msg->horizontalHeaderItem(c)->setText(QString::fromLatin1(text)); };
    // Adjustments and opening stock show both quantity columns and must tell them apart. The other
    // kinds show one, which is then simply called Qty.
    caption(colQtyIn, m == ModeStockAdjustment || m == ModeOpeningStock ? "QtyIn" : "Qty");
    caption(colQtyOut, m == ModeStockAdjustment || m == ModeOpeningStock ? "QtyOut" : "Qty");
    caption(v_.colItemCode(), "ItemCode");
    caption(v_.colBatch(), "BatchCode");
    // Opening stock is dated before the year begins; the date asks nothing there.
    mdlControlManager::SetVoucherDate(dtpVchDate, QDate(), voucherDaysOf(m));
}


// Returns false only when the kind is unknown or the user may not open it. A database error is
// shown and still gives true, so the window stays. Zero for EnumWinModes keeps the present mode.
// The permission is asked before anything is loaded, and the callers that reload after a save or a
// failed search may skip it.
bool frmStockJournal::LoadWindow(const QString& VchType, bool blnEditMode, qint64 RefID, const QString&,
                                 bool blnSupressUserPermission, qint64 SelItemID, int EnumWinModes, bool supressTransaction)
{
    supressTransaction_ = supressTransaction;
    if (EnumWinModes > 0)
        SetFormLayout(EnumWinModes);
    const Kind* kind = kindOf(mEnumWinMode);
    if (!kind)
        return false;
    if (!blnSupressUserPermission) {
        if (!mdlControlManager::CheckPermission(mdlRights::Open, QLatin1String(kind->rightsKey), false, QDate()))
            return false;
        dtpVchDate->setEnabled(
            mdlControlManager::CheckPermission(mdlRights::DateEditable, QLatin1String(kind->rightsKey), true, QDate()));
        if (mEnumWinMode == ModeSalesReturn)
            v_.CustomerRates = mdlMain::AppSetting(QStringLiteral("BLNCUSTOMERRATESSR"), false, QStringLiteral("0")) != u"0";
    }
    lblInvNo->setText(QStringLiteral("Vch &No:"));
    // Needed on the first call and after SetFormLayout has changed the type. For the next voucher
    // of the same type the layout stands.
    if (!vch_.blnFound)
        SetWindow();
    // Whatever an editor shows belongs to the voucher that goes.
    GridCellEditor::DiscardEditors(this);
    try {
        StockJournalLoad load(db(), v_, vch_);
        if (blnEditMode) {
            if (!load.open(RefID, SelItemID)) {
                sd::MsgBox(QStringLiteral("The voucher you are trying to edit Could not be located. Changing to New Mode."),
                           sd::MsgButtons::Ok, sd::MsgIcon::Critical);
                // The same call again, now for a new voucher. It cannot come round a second time,
                // since only the edit branch leads here. The mode of 0 keeps the layout already
                // set.
                return LoadWindow(VchType, false, 0, QString(), blnSupressUserPermission, 0, 0, supressTransaction);
            }
            if (load.processed) {
                sd::MsgBox(QStringLiteral("This is a processed Voucher. modifying will affect Related Vouchers."),
                           sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            }
            chkProcessed->setEnabled(!load.processed);
            showVoucher();
            // A row is selected only when the load found one for the item asked for.
            if (load.selectedRow > 0)
                msg->setCurrentCell(load.selectedRow, v_.colItemCode());
        } else {
            load.newVoucher();
            chkProcessed->setEnabled(true);
            showVoucher();
        }
        // Records the voucher as it was opened, before the user can change it.
        v_.OpenedSnapshot = v_.LogSummary();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    selectDefaultScheme();
    cmdSave_->setEnabled(true);
    txtSpecialDisc->clear();
    txtAddnlDisc->clear();
    trimForMode();
    if (txtVchNo->isEnabled())
        txtVchNo->setFocus();
    // Taken last, when the boxes, the scheme and the hidden parts are settled. unsaved compares
    // with this state, so a field filled after it would look like the user's own change.
    loaded_.take(this);
    return true;
}

bool frmStockJournal::unsaved() const
{
    return loaded_.unsaved(this, {msg}, v_.EditMode, hasLines());
}

void frmStockJournal::newEntry()
{
    // An editor left open still holds text of the old voucher and could write it into a cell of
    // the new one.
    GridCellEditor::DiscardEditors(this);
    StockJournalLoad(db(), v_, vch_).newEntry();
    showVoucher();
}

// True lets the save go on. That is the case at once for other kinds, for a chosen tax mode and
// when tax is switched off, and otherwise when no item is taxed or the user agrees.
bool frmStockJournal::untaxedReturnTaken()
{
    // A return with no tax mode carries no tax whatever its items' rates: said before it is saved.
    if ((v_.mode != ModeSalesReturn && v_.mode != ModePurchaseReturn) || v_.TaxModeIdx != TaxNone ||
        !AppState.gblnTaxEnabled)
        return true;
    QStringList taxed;
    try {
        taxed = StockJournalLines(db(), v_, vch_).taxedItems();
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        // If the items' rates cannot be read, the question cannot be put, so the save stops.
        return false;
    }
    if (taxed.isEmpty() ||
        sd::MsgBox(QStringLiteral("The Tax Mode is <None>: this %1 carries no tax, though its items are taxed (%2). Save it "
                                  "without tax?")
                       .arg(vch_.VchType, taxed.join(QStringLiteral(", "))),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) == sd::MsgResult::Yes)
        return true;
    cboTaxMode->setFocus();
    return false;
}

// Saves the voucher and goes on to a new one. The order matters at both ends: typed text must
// reach v_ before the save, and what needs the saved voucher must be done before LoadWindow
// replaces it.
bool frmStockJournal::cmdSave()
{
    // The buttons do not take the focus, so the last cell may still be open. Leaving it brings its
    // text through cellChanged into v_ before the save reads the lines.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(msg->currentRow()));
    readHeader();
    if (!untaxedReturnTaken())
        return false;
    StockJournalSave save(db(), v_, vch_);
    const auto result = save.cmdSave();
    if (result != StockJournalSave::Result::Saved) {
        // The save works on v_ itself, so the window is drawn again to show it as it now stands.
        // The cursor then goes where the save points: to the party picker, to a cell of the grid
        // or to a box found by its name.
        showVoucher();
        if (save.partyPickerWanted && txtParty->isVisible()) {
            txtParty->setFocus();
            frmLedgerSubWindow::instance().OpenFor(txtParty, QStringLiteral("Sales"), partyIsSupplier(v_.mode));
        } else if (save.focusHint == u"msg" && save.focusRow > 0) {
            msg->setFocus();
            msg->setCurrentCell(save.focusRow, save.focusCol);
        } else if (QWidget* w = findChild<QWidget*>(save.focusHint)) {
            w->setFocus();
        }
        return false;
    }
    // Settlement against bills is offered only for a credit voucher of a kind with a mode of
    // payment, with bill-wise ageing switched on and a type that posts to the accounts. It uses
    // the number, party and balance in v_, so it comes before the reload.
    const bool settle = hasMopAndTaxMode(v_.mode) && v_.MOP == MopCredit && AppState.gblnBillwiseAgeing &&
                        vch_.IntAccountsPosting > 0;
    if (settle)
        mdlAccounts::ShowBillWiseSettlement(v_.VchNo, v_.VchID, vch_.VchTypeID, v_.Balance, v_.PartyID, v_.VchDate,
                                            QStringLiteral("tblStockJournal"), QStringLiteral("VchID"), v_.BillWiseDetails,
                                            v_.BillWiseTag);
    const bool printed = printAfterSave();
    // Kept for the notice below, because LoadWindow puts the next voucher's number into v_.
    const QString saved = v_.VchNo;
    // The permission to open is not asked again, as the window is already in use.
    LoadWindow(vch_.VchType, false, 0, QString(), true, 0, 0, supressTransaction_);
    sdui::TellSaved(vch_.VchType + u' ' + saved);
    GridCellEditor::WaitInCell(msg, 1, v_.colItemCode(), editorsFor(1));
    // Comes after LoadWindow and WaitInCell, which both move the focus within this window.
    previewToFront(printed);
    return true;
}

// Fills the salesman and print scheme lists again from the database, without loading the voucher
// itself.
void frmStockJournal::cmdREfreshClick()
{
    try {
        {
            // The list passes through states that are nobody's choice while it is emptied and
            // refilled, so its signals are held back until the end of this block.
            const QSignalBlocker quiet(cboSalesMan);
            cboSalesMan->clear();
            for (const books::ListEntry& e : books::AccountsLists::SalesMen(db(), vch_.StaffIDS))
                cboSalesMan->addItem(e.text, e.id);
        }
        // The box always has something to choose: with no salesmen on file it offers <ADMIN> with
        // the ID 0.
        if (cboSalesMan->count() == 0)
            cboSalesMan->addItem(QStringLiteral("<ADMIN>"), 0);
        cboInvScheme->clear();
        for (const sd::Row& r : db().rows(QStringLiteral("SELECT DISTINCT blnDos, SchemeName FROM tblPrintScheme WHERE "
                                                         "VchType = ? ORDER BY SchemeName"),
                                          {vch_.VchType}))
            cboInvScheme->addItem(r.text(QStringLiteral("SchemeName")), r.num(QStringLiteral("blnDos")));
        // With no stored scheme, or only one, the general ones are offered too. The number beside
        // each name takes the place of blnDos in the stored schemes.
        if (cboInvScheme->count() <= 1) {
            cboInvScheme->addItem(QStringLiteral("DOS PRINT"), 1);
            cboInvScheme->addItem(QStringLiteral("WINDOWS PRINT"), 0);
            cboInvScheme->addItem(QStringLiteral("BAR CODE"), 2);
        }
        cboInvScheme->addItem(QStringLiteral("BAR CODE"), 0);
        selectRememberedScheme();
    } catch (const sd::DbError&) {
        // The lists stay as they were; the voucher is not touched.
    }
}

// Applies to a saved voucher only; a new one has nothing to delete. The delete right is checked
// before the question, and the question's default answer is No.
void frmStockJournal::cmdcancelClick()
{
    const Kind* kind = kindOf(v_.mode);
    if (!kind || !v_.EditMode)
        return;
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, QLatin1String(kind->rightsKey), false, QDate()))
        return;
    if (sd::MsgBox(QStringLiteral("Are you sure to delete this entry"), sd::MsgButtons::YesNo, sd::MsgIcon::Question,
                   QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return;
    DeleteEntry(v_.VchID);
    v_.EditMode = false;  // nothing is left to keep: the window goes without asking
    v_.msg.clearLines();
    close();
}

// The engine takes the voucher to delete from v_, so the ID is written there first. Called with
// another voucher's ID, it leaves that ID in v_.
bool frmStockJournal::DeleteEntry(qint64 RefID)
{
    v_.VchID = RefID;
    return StockJournalLoad::DeleteEntry(db(), vch_, v_);
}

// A saved voucher steps from its own place in the order. A new one has no place yet, so
// StepFromNew decides and the direction makes no difference.
void frmStockJournal::UpdownInvoices(bool BlnUP)
{
    std::optional<qint64> id;
    try {
        id = v_.EditMode ? voucher::navigation::Step(db(), navigation(), vch_.VchType, v_.stepFrom(), BlnUP)
                         : voucher::navigation::StepFromNew(db(), navigation(), vch_.VchType);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    // When there is no voucher to step to, the ID is empty and the same call starts a new voucher.
    LoadWindow(vch_.VchType, id.has_value(), id.value_or(0), QString(), false, 0, mEnumWinMode, false);
}

// Goes round the tabs and skips hidden ones. With four tabs and the Accounts tab hidden, the step
// from tab 1 tries 2, finds it hidden and stops at 3; the step after that wraps to 0. The last try
// is the present tab itself, so the loop ends even if it is the only one on show.
void frmStockJournal::nextTab()
{
    const int n = TabAccounts->count();
    for (int step = 1; step <= n; ++step) {
        const int i = (TabAccounts->currentIndex() + step) % n;
        if (TabAccounts->isTabVisible(i)) {
            TabAccounts->setCurrentIndex(i);
            return;
        }
    }
}

// Runs when the party box gets the focus, and acts only if the ledger picker left a choice. The
// choice is reset as it is taken, so the next focus does not apply it again over a party loaded
// since.
void frmStockJournal::takeParty()
{
    if (!gcolSelectedParty)
        return;
    const PartyChoice c = *gcolSelectedParty;
    gcolSelectedParty.reset();
    v_.PartyID = c.LedgerID;
    v_.Party = c.Name;
    v_.Address = c.Address;
    txtParty->setText(c.Name);
    lblAddress->setText(c.Address);
}

// True means the key is used up. In the barcode layout the batch cell has its own keys: a space
// looks up the stock while the list is closed and the search mode is 0, and the rest go to the
// rate list. Otherwise only the item code cell is served here.
bool frmStockJournal::itemKey(QKeyEvent* k)
{
    if (batchAsBarcode() && GridCellEditor::EditingColumn(msg) == v_.colBatch()) {
        if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier && vch_.ItemSearchMode == 0 &&
            !msgItemSub->isVisible()) {
            lookUpStock();
            return true;
        }
        return rateListKey(k);
    }
    if (GridCellEditor::EditingColumn(msg) != v_.colItemCode())
        return false;
    const QString typed = k->text();
    const bool character = typed.size() == 1 && typed.at(0).unicode() < 128 && typed.at(0).isLetterOrNumber();
    const bool down = k->key() == Qt::Key_Down && k->modifiers() == Qt::NoModifier;
    // Down opens the picker in each search mode. A typed character opens it in mode 0 only; in the
    // others it stays in the cell as text.
    if (!down && !(character && vch_.ItemSearchMode == 0))
        return false;
    // Returns and stock adjustments keep to the type's item classes. The other kinds do so only
    // when the picker is opened with Down: on a receipt note, typing "a" searches for "A" with no
    // class given.
    const bool byClass = v_.mode == ModePurchaseReturn || v_.mode == ModeSalesReturn || v_.mode == ModeStockAdjustment;
    frmSubWindow::instance().OpenFor(cbo, vch_.VchType, down ? QString() : typed.toUpper(), false,
                                     byClass || down ? vch_.ItemClassIDS : QString());
    return true;
}

// Runs when the item box gets the focus back and puts the picker's choice into the line being
// edited. The choice is used up even if no line is open.
void frmStockJournal::takeItem()
{
    if (!gcolSelectedItem)
        return;
    const ItemChoice choice = *gcolSelectedItem;
    gcolSelectedItem.reset();
    const int r = GridCellEditor::EditingRow(msg);
    if (r < 1)
        return;
    try {
        readHeader();
        while (v_.msg.rows() <= r)
            v_.msg.addRow();
        // The line gives up its old item before the new one is filled in.
        v_.msg.setRowData(r, 0);
        // The group is tried first. A count of 0 means there were no components, and the choice is
        // then taken as a single item. If that fails too, the line is left without the steps
        // below.
        StockJournalLines lines(db(), v_, vch_);
        // A group item comes as its components, a line each.
        if (lines.FillGroup(r, choice.ProductGroupIDs) == 0 && !lines.FillFromPicker(r, choice.ItemID))
            return;
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    v_.msg.ensureEntryRow();
    // The editor must leave the cell with the code the line now holds and not with the text typed
    // for the search. filling_ keeps cellChanged out of the move, so the item just filled in is
    // not looked up again.
    cbo->setText(v_.msg.text(r, v_.colItemCode()));
    filling_ = true;
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(r));
    filling_ = false;
    CalcAmounts();
    // On to the line's quantity, as Enter would go.
    const int qty = v_.mode == ModeDeliveryNote || v_.mode == ModePurchaseReturn ? colQtyOut : colQtyIn;
    // Delivery notes and purchase returns go to the quantity going out, the other kinds to the one
    // coming in, which is the column those kinds show.
    msg->setCurrentCell(r, qty);
}

// Opens the serial number picker with the typed character, in serial mode 1 only. A character
// typed on a line without an item is swallowed, since there is no item to give numbers to.
bool frmStockJournal::serialKey(QKeyEvent* k)
{
    const QString typed = k->text();
    const bool character = typed.size() == 1 && typed.at(0).unicode() < 128 && typed.at(0).isLetterOrNumber();
    if (AppState.gintSerialNoMode != 1 || !character || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int r = GridCellEditor::EditingRow(msg);
    if (r < 1 || v_.msg.rowData(r) == 0)
        return true;
    frmSerialNo& w = frmSerialNo::Open(txtSerialNo, vch_.VchType);
    // The full list is kept in a column of its own. The visible column holds only the form made
    // for showing and cannot serve as the source.
    const QString stored = v_.msg.text(r, colHSerialNos);
    // Goods coming in bring new numbers; the others choose among the item's own.
    const QString type = vch_.VchType;
    if (type == u"Receipt Note" || type == u"Stock Adjustment" || type == u"OpeningStock" || type == u"Opening")
        w.ShowEntry(stored);
    else
        w.ShowSerialNo(v_.msg.rowData(r), stored, v_.EditMode, false,
                       v_.mode == ModePurchaseReturn ? 2 : v_.mode == ModeSalesReturn ? 1 : 0);
    w.startTyping(typed.toUpper());
    return true;
}

// Takes the numbers the picker left when the box gets the focus back. An empty choice changes
// nothing, so the numbers already on the line remain.
void frmStockJournal::takeSerialNos()
{
    const QStringList chosen = frmSerialNo::TakeChosen();
    if (chosen.isEmpty())
        return;
    const int r = GridCellEditor::EditingRow(msg);
    if (r < 1)
        return;
    const QString stored = voucher::JoinSerialNos(chosen);
    // The line's quantity is the count of its numbers.
    const int qty = v_.mode == ModeDeliveryNote || v_.mode == ModePurchaseReturn ? colQtyOut : colQtyIn;
    v_.msg.setText(r, qty, fig::qty(chosen.size()));
    v_.msg.setText(r, colHSerialNos, stored);
    v_.msg.setText(r, colSerialNo, voucher::ShownSerialNos(stored));
    // The open editor gets the new text too, or it would still hold the old one when it leaves the
    // cell.
    txtSerialNo->setText(v_.msg.text(r, colSerialNo));
    CalcAmounts();
}

// The box is read-only, so a letter opens the ledger picker and is passed on as the start of the
// search. F12, or Enter while the box is empty, opens it with no search text. Enter with a party
// in place goes to the last line of the grid, and the remaining keys move the focus.
void frmStockJournal::partyKey(QKeyEvent* k)
{
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const QString typed = k->text();
    const bool letter = typed.size() == 1 && typed.at(0).isLetter();
    if (k->key() == Qt::Key_F12 || letter || (enter && txtParty->text().trimmed().isEmpty())) {
        frmLedgerSubWindow::instance().OpenFor(txtParty, QStringLiteral("Sales"), partyIsSupplier(v_.mode),
                                               letter ? typed : QString());
    } else if (enter && !(k->modifiers() & Qt::ShiftModifier)) {
        msg->setFocus();
        msg->setCurrentCell(msg->rowCount() - 1, 1);
    } else {
        mdlControlManager::ChangeFocus(k->key(), k->modifiers(), txtParty);
    }
}

// Collects picker choices when the focus comes in and offers key presses to the handlers above.
// Focus events still go on to Qt; a key returns true only when it was used, so the widget does not
// act on it a second time.
bool frmStockJournal::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtParty) {
        if (e->type() == QEvent::FocusIn)
            takeParty();
        else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Tab and Shift+Tab keep Qt's own meaning. Other keys are used up here, even those
            // partyKey only passes on as a move of the focus.
            if (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) {
                partyKey(k);
                return true;
            }
        }
    } else if (o == cbo) {
        if (e->type() == QEvent::FocusIn)
            takeItem();
        else if (e->type() == QEvent::KeyPress && itemKey(static_cast<QKeyEvent*>(e)))
            return true;
    } else if (o == txtSerialNo) {
        if (e->type() == QEvent::FocusIn)
            takeSerialNos();
        else if (e->type() == QEvent::KeyPress && serialKey(static_cast<QKeyEvent*>(e)))
            return true;
    } else if (o == txtVchNo && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier) &&
            openTypedNumber())
            return true;
    } else if (o == CboBatch && e->type() == QEvent::FocusIn) {
        // The line's item's batches to choose from; the cell's text stays as it is.
        const QString text = CboBatch->currentText();
        const int r = GridCellEditor::EditingRow(msg);
        // Refilling the box is not a choice by the user, so its signals are held back.
        QSignalBlocker quiet(CboBatch);
        CboBatch->clear();
        try {
            if (r > 0)
                CboBatch->addItems(StockJournalLines(db(), v_, vch_).batchesOf(r));
        } catch (const sd::DbError&) {
            // A new code may still be typed.
        }
        // Filling an empty combo box makes its first entry current, which would put another batch
        // into the cell. The text from before is set again, also when the batches could not be
        // read.
        CboBatch->setEditText(text);
    } else if (searchEvent(o, e)) {
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void frmStockJournal::changeEvent(QEvent* e)
{
    focus_.changed(this, e);
    QWidget::changeEvent(e);
}

// Asks before unsaved work is lost, and ignoring the event keeps the window open. Accepting it
// destroys the window, because it is set to delete itself on closing.
void frmStockJournal::closeEvent(QCloseEvent* e)
{
    if (!voucher::mayDropVoucher(unsaved())) {
        e->ignore();
        return;
    }
    // SetWindow offers this mode again for the next new voucher. Kinds without a party do not show
    // the box, so they leave the stored value alone.
    if (hasParty(v_.mode))
        sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("ReturnTaxMode"),
                                  QString::number(cboTaxMode->currentIndex()));
    e->accept();
}
