// The accounts voucher window: controls, set-up for a voucher type, loading and the entry grid.
#include "books/window/frmReceipt.h"

#include "books/Accounts.h"
#include "books/window/WindowKit.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/FocusMemory.h"
#include "core/ui/StepButtons.h"
#include "core/ui/TypeColours.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using books::ui::cell;
using books::ui::rowData;
using books::ui::setCell;
using books::ui::setRowData;

namespace {

// Returns the pointer it was given with its own type kept, so a control can be made, named and
// stored in its member in one expression.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// A caption whose "&" letter takes the focus to its box.
QLabel* caption(const QString& text, QWidget* buddy)
{
    // The caption starts under the same parent as its box; when a layout holding both is installed
    // on a page, Qt moves both to that page. A caption without "&", such as "Dr/Cr", gets a buddy
    // but no shortcut key.
    auto* l = new QLabel(text, buddy->parentWidget());
    l->setBuddy(buddy);
    return l;
}

// Gives the three date boxes of the window one display format and a popup calendar. The caller
// still has to put the box in a layout.
QDateEdit* dateBox(QWidget* parent, const char* name)
{
    auto* d = named(new QDateEdit(parent), name);
    d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

}  // namespace

// The order matters: wireGrid connects to controls that buildControls makes, and preview_ comes
// after both, which is why the grid's cell handler tests it before use.
frmReceipt::frmReceipt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmReceipt"));
    // An accepted close also deletes the window, so a caller must not keep using its pointer
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    wireGrid();
    buildKeys();
    preview_ = new books::ui::KeyPreview(this, [this](QObject* w, QKeyEvent* k) { return windowKey(w, k); });
    preview_->watch(this);
    SSTab1->setCurrentIndex(0);
    // The list belongs to no layout, so unless hidden it would appear over the other controls as
    // soon as the window is shown.
    lstBillNos->hide();
    resize(860, 600);
}

frmReceipt::~frmReceipt()
{
    // Runs while the child controls still exist; QWidget's own destructor deletes them only after
    // this body has ended.
    mdlControlManager::DetachWindowHandlers(this);
}

// The steps depend on each other. The header layout has no owner until buildGeneralTab takes it,
// that method also places the grid and creates SSTab1, buildChequeTab adds a page to SSTab1, and
// buildButtons puts the tabs in the window's outer layout. Signals are connected last, when each
// control they name exists.
void frmReceipt::buildControls()
{
    QGridLayout* top = buildHeader();
    buildGrid();
    buildGeneralTab(top);
    buildChequeTab();
    buildButtons();
    wireControls();
}

// Builds the top rows and returns their layout without a parent; buildGeneralTab must add it to
// its page, which also moves these controls there.
QGridLayout* frmReceipt::buildHeader()
{
    auto* top = new QGridLayout;
    dtpVchDate = dateBox(this, "dtpVchDate");
    txtVchNo = named(new QLineEdit(this), "txtVchNo");
    // Accepts digits only, and also an empty box, so code that reads the number must expect an
    // empty string.
    txtVchNo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*$")), txtVchNo));
    cmdUp = named(new QToolButton(this), "cmdUp");
    cmdUp->setArrowType(Qt::UpArrow);
    cmdDown = named(new QToolButton(this), "cmdDown");
    cmdDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {cmdUp, cmdDown})
        b->setToolTip(QStringLiteral("Click to navigate between Transactions...."));
    cboDrCr = named(new QComboBox(this), "cboDrCr");
    cboDrCr->addItems({QStringLiteral("Dr"), QStringLiteral("Cr")});
    cboLedger = named(new QComboBox(this), "cboLedger");
    cboLedger->setEditable(true);
    // With NoInsert, typed text never becomes an entry, so the text can differ from the entry
    // still selected. voucher() checks for exactly that.
    cboLedger->setInsertPolicy(QComboBox::NoInsert);
    top->addWidget(caption(QStringLiteral("&Date:"), dtpVchDate), 0, 0);
    top->addWidget(dtpVchDate, 0, 1);
    top->addWidget(caption(QStringLiteral("&VchNo:"), txtVchNo), 0, 2);
    auto* no = new QHBoxLayout;
    no->addWidget(txtVchNo, 1);
    no->addWidget(cmdUp);
    no->addWidget(cmdDown);
    top->addLayout(no, 0, 3);
    top->addWidget(caption(QStringLiteral("Dr/Cr"), cboDrCr), 1, 0);
    top->addWidget(cboDrCr, 1, 1);
    top->addWidget(caption(QStringLiteral("&Ledger:"), cboLedger), 1, 2);
    top->addWidget(cboLedger, 1, 3);
    top->setColumnStretch(3, 1);
    return top;
}

// Creates the entry grid with its two floating editors and the balance labels. Each row shows a
// number, a ledger name and an amount, while the ledger's ID is kept apart from the text as row
// data.
void frmReceipt::buildGrid()
{
    msg = named(new QTableWidget(1, 3, this), "msg");
    msg->setHorizontalHeaderLabels({QStringLiteral("No"), QStringLiteral("Ledger"), QStringLiteral("Amount")});
    msg->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    msg->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    msg->verticalHeader()->hide();
    msg->setColumnWidth(0, 40);
    msg->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    msg->setColumnWidth(2, 140);
    msg->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both editors are children of the viewport, not of the window, so they share the cells'
    // coordinates and are clipped and scrolled with them. They stay hidden until a cell is edited.
    cbo = named(new QComboBox(msg->viewport()), "cbo");
    cbo->setEditable(true);
    cbo->setInsertPolicy(QComboBox::NoInsert);
    cbo->setToolTip(QStringLiteral("Press F9 to see ledger balance"));
    cbo->hide();
    txtfloat = named(new QLineEdit(msg->viewport()), "txtfloat");
    // Digits with at most one point: "12.5" can be typed, "-5" and "1,000" cannot. An empty box or
    // a lone "." also passes, so CalcTotal still has to parse the text.
    txtfloat->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), txtfloat));
    txtfloat->setAlignment(Qt::AlignRight);
    txtfloat->hide();
    lblBalance = named(new QLabel(this), "lblBalance");
    txtBalance = named(new QLabel(QStringLiteral("0000"), this), "txtBalance");
    txtBalance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont big(QStringLiteral("Square721 BT"), 14);
    big.setBold(true);
    txtBalance->setFont(big);
}

// Must run after buildGrid, whose grid and labels it places, and before buildChequeTab, which
// needs SSTab1.
void frmReceipt::buildGeneralTab(QGridLayout* top)
{
    cboSalesMan = named(new QComboBox(this), "cboSalesMan");
    cboSalesMan->setEditable(true);
    cboSalesMan->setInsertPolicy(QComboBox::NoInsert);
    txtRefNo = named(new QLineEdit(this), "txtRefNo");
    txtNarration = named(new QLineEdit(this), "txtNarration");
    // Kept as a member, unlike the other captions, because SetWindow hides it together with its
    // box.
    lblRefNo = caption(QStringLiteral("&Ref No[F2]:"), txtRefNo);

    SSTab1 = named(new QTabWidget(this), "SSTab1");
    auto* general = new QWidget;
    auto* g = new QVBoxLayout(general);
    // Adding the layout to this page gives it an owner and makes the header controls, created on
    // the window, children of the page.
    g->addLayout(top);
    g->addWidget(msg, 1);
    auto* totals = new QHBoxLayout;
    totals->addWidget(lblBalance, 1);
    totals->addWidget(txtBalance);
    g->addLayout(totals);
    auto* lower = new QGridLayout;
    lower->addWidget(caption(QStringLiteral("Sales&Man:"), cboSalesMan), 0, 0);
    lower->addWidget(cboSalesMan, 0, 1);
    lower->addWidget(lblRefNo, 0, 2);
    lower->addWidget(txtRefNo, 0, 3);
    lower->addWidget(caption(QStringLiteral("&Narration:"), txtNarration), 1, 0);
    lower->addWidget(txtNarration, 1, 1, 1, 3);
    g->addLayout(lower);
    SSTab1->addTab(general, QStringLiteral("General [F11]"));
}

// Adds the second page. It must be added after the general page, because SetWindow shows or hides
// it by its index, 1.
void frmReceipt::buildChequeTab()
{
    auto* cheque = new QWidget;
    auto* c = new QGridLayout(cheque);
    txtChequeNo = named(new QLineEdit(cheque), "txtChequeNo");
    cboBank = named(new QComboBox(cheque), "cboBank");
    cboBank->setEditable(true);
    cboBank->setInsertPolicy(QComboBox::NoInsert);
    dtpChequeDate = dateBox(cheque, "dtpChequeDate");
    cboStatus = named(new QComboBox(cheque), "cboStatus");
    txtColDate = named(new QLineEdit(cheque), "txtColDate");
    txtNotes = named(new QPlainTextEdit(cheque), "txtNotes");
    chkAccountsPosting = named(new QCheckBox(QStringLiteral("Post Accounts On Date:"), cheque), "chkAccountsPosting");
    dtpAccDate = dateBox(cheque, "dtpAccDate");
    txtBillWiseDetails = named(new QPlainTextEdit(cheque), "txtBillWiseDetails");
    // The text comes from ShowSettledBills, not from typing. The string that goes with it sits in
    // the box's "Tag" property, and voucher() reads both, so they have to be set and cleared
    // together.
    txtBillWiseDetails->setReadOnly(true);
    txtBillWiseDetails->setFont(QFont(QStringLiteral("Courier New")));
    lblhelp = named(new QLabel(cheque), "lblhelp");
    lblhelp->setWordWrap(true);
    c->addWidget(new QLabel(QStringLiteral("Cheque No :"), cheque), 0, 0);
    c->addWidget(txtChequeNo, 0, 1);
    c->addWidget(new QLabel(QStringLiteral("Issuing Bank :"), cheque), 1, 0);
    c->addWidget(cboBank, 1, 1);
    c->addWidget(new QLabel(QStringLiteral("Cheque Date :"), cheque), 2, 0);
    c->addWidget(dtpChequeDate, 2, 1);
    c->addWidget(new QLabel(QStringLiteral("Status. Cheque :"), cheque), 3, 0);
    c->addWidget(cboStatus, 3, 1);
    c->addWidget(new QLabel(QStringLiteral("Collected Date :"), cheque), 4, 0);
    c->addWidget(txtColDate, 4, 1);
    c->addWidget(new QLabel(QStringLiteral("Notes:"), cheque), 5, 0);
    c->addWidget(txtNotes, 5, 1);
    c->addWidget(chkAccountsPosting, 6, 0);
    c->addWidget(dtpAccDate, 6, 1);
    c->addWidget(txtBillWiseDetails, 7, 0, 1, 2);
    c->addWidget(lblhelp, 8, 0, 1, 2);
    SSTab1->addTab(cheque, QStringLiteral("Cheque [F11]"));
}

// Creates the buttons, the print preview frame and the bill list, then installs the window's outer
// layout, with the tabs on top taking the spare height.
void frmReceipt::buildButtons()
{
    auto button = [this](const char* name, const QString& text) {
        auto* b = named(new QPushButton(text, this), name);
        b->setAutoDefault(false);
        return b;
    };
    cmdSave = button("cmdSave", QStringLiteral("Save [F5]"));
    cmdPrint = button("cmdPrint", QStringLiteral(" &Print [F6]"));
    cmdcancel = button("cmdcancel", QStringLiteral("Delete [F7]"));
    cmdREfresh = button("cmdREfresh", QStringLiteral("Refresh [F8]"));
    cmdClose = button("cmdClose", QStringLiteral("Close"));
    cmdSearch = button("cmdSearch", QStringLiteral("Search"));
    cmdEditWindow = button("cmdEditWindow", QStringLiteral("Edit Window"));
    cmdImport = button("cmdImport", QStringLiteral("Import"));
    cmdExport = button("cmdExport", QStringLiteral("Export"));
    CmdSettings = button("CmdSettings", QStringLiteral("Settings"));
    cmdPrintCheque = button("cmdPrintCheque", QStringLiteral("PrintCheque"));
    cmdPRintSettings = button("cmdPRintSettings", QStringLiteral("Print Setting"));

    fraPreview = named(new QFrame(this), "fraPreview");
    fraPreview->setFrameShape(QFrame::StyledPanel);
    cboInvScheme = named(new QComboBox(fraPreview), "cboInvScheme");
    cboInvSchemeCheque = named(new QComboBox(fraPreview), "cboInvSchemeCheque");
    cmdPreview = named(new QPushButton(QStringLiteral("Preview"), fraPreview), "cmdPreview");
    cmdPreviewCheque = named(new QPushButton(QStringLiteral("Preview CP"), fraPreview), "cmdPreviewCheque");
    auto* pv = new QGridLayout(fraPreview);
    pv->addWidget(new QLabel(QStringLiteral("Print Preview"), fraPreview), 0, 0, 1, 3);
    pv->addWidget(new QLabel(QStringLiteral("Print Scheme"), fraPreview), 1, 0);
    pv->addWidget(cboInvScheme, 1, 1);
    pv->addWidget(cmdPreview, 1, 2);
    pv->addWidget(new QLabel(QStringLiteral("Print Scheme Cheque Printing"), fraPreview), 2, 0);
    pv->addWidget(cboInvSchemeCheque, 2, 1);
    pv->addWidget(cmdPreviewCheque, 2, 2);
    // Hidden at the start; the "Print Setting" button switches it on and off.
    fraPreview->hide();

    lstBillNos = named(new QListWidget(this), "lstBillNos");

    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {cmdSearch, cmdEditWindow, cmdImport, cmdExport, CmdSettings, cmdPRintSettings, cmdPrintCheque})
        tools->addWidget(b);
    tools->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {cmdSave, cmdPrint, cmdcancel, cmdREfresh, cmdClose})
        buttons->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addWidget(SSTab1, 1);
    v->addWidget(fraPreview);
    v->addLayout(tools);
    v->addLayout(buttons);
}

// Connects controls to their handlers. The choice of signal matters here: some fire only when the
// user acts, others also when the loading code sets a value.
void frmReceipt::wireControls()
{
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSaveClick(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrintClick(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancelClick(); });
    connect(cmdREfresh, &QPushButton::clicked, this, [this] { cmdREfreshClick(); });
    // Goes through closeEvent, so the question about unsaved changes is asked here too.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreviewClick(); });
    connect(cmdPrintCheque, &QPushButton::clicked, this, [this] { cmdPrintChequeClick(); });
    connect(cmdPreviewCheque, &QPushButton::clicked, this, [this] { cmdPrintChequeClick(); });
    connect(cmdPRintSettings, &QPushButton::clicked, this, [this] { fraPreview->setVisible(!fraPreview->isVisible()); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExportClick(); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImportClick(); });
    // Reacts to the press, not the click, so the search starts before the mouse button is
    // released.
    connect(cmdSearch, &QPushButton::pressed, this, [this] { cmdSearchClick(); });
    connect(cmdEditWindow, &QPushButton::clicked, this, [this] { cmdEditWindowClick(); });
    connect(CmdSettings, &QPushButton::clicked, this, [this] { CmdSettingsClick(); });
    sdui::wireStepButtons(cmdUp, cmdDown, [this](bool up) { UpdownInvoices(up); });
    wireNavigator();
    // editingFinished comes on Enter and again when the focus leaves, so the handler can run more
    // than once for the same number.
    connect(txtVchNo, &QLineEdit::editingFinished, this, [this] { checkTypedNumber(); });
    connect(dtpVchDate, &QDateEdit::editingFinished, this, [this] { voucherDateLeft(); });
    // Also fires when code changes the index, so LoadWindow blocks the box while it refills the
    // list.
    connect(cboStatus, &QComboBox::currentIndexChanged, this, [this] { statusChanged(); });
    connect(txtColDate, &QLineEdit::editingFinished, this, [this] { colDateLeft(); });
    // clicked is not sent by setChecked, so loading a voucher does not run this handler;
    // showVoucher therefore enables or disables the posting date itself.
    connect(chkAccountsPosting, &QCheckBox::clicked, this, [this] { postingDateClicked(); });
    // activated comes only from a choice by the user, so filling the list or restoring the saved
    // scheme writes nothing back. The position in the list is stored under the voucher type's
    // name, and LoadWindow reads it from the same place.
    connect(cboInvScheme, &QComboBox::activated, this, [this](int i) {
        sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings\\") + vch_.VchType,
                                  QStringLiteral("cboInvScheme"), QString::number(i));
    });
    mdlControlManager::WireEntryControls(this);
    // Installed after WireEntryControls because Qt calls the latest filter first, so this check
    // comes ahead of filters already on the box.
    cboLedger->installEventFilter(this);
}

bool frmReceipt::eventFilter(QObject* watched, QEvent* event)
{
    // The header ledger is one of the list: typed text that names none keeps the focus.
    if (watched == cboLedger && event->type() == QEvent::FocusOut && !mblnLoading) {
        // Only Tab, Shift+Tab and the mouse count as leaving the box. Opening its popup or
        // switching to another window also takes the focus away, but must not bring up the
        // message.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if ((why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::MouseFocusReason) &&
            GridCellEditor::CheckComboLeave(cboLedger, QStringLiteral("Select The ledger from the list")))
            QTimer::singleShot(0, cboLedger, [this] { cboLedger->setFocus(); });
    }
    // The event is passed on even when the check fails, so the combo box still finishes its own
    // focus-out work before the timer brings the focus back. Setting the focus directly here would
    // interfere with the change in progress.
    return QWidget::eventFilter(watched, event);
}

// One entry per grid column, in column order. The null for column 0 means that the row number has
// no editor.
QList<QWidget*> frmReceipt::editors() const { return {nullptr, cbo, txtfloat}; }

// Keeps the grid consistent while it is edited: typing reaches the cells at once, a spare row
// follows the last used one, and the numbers and total are kept up. Handlers that react to loading
// as well as typing test mblnLoading.
void frmReceipt::wireGrid()
{
    GridCellEditor::Attach(msg, [this](int) { return editors(); });
    connect(msg, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        // Clears a read-only state left over from the previous cell, so each newly entered cell
        // starts with a writable amount box.
        txtfloat->setReadOnly(false);
        // The window sees the editors' keys before the grid's key handling does.
        if (preview_) {
            preview_->watch(cbo);
            preview_->watch(txtfloat);
        }
    });
    // This signal comes from the model, so the QSignalBlocker on msg in clearItem and showVoucher
    // does not stop it. Without the mblnLoading test, emptying the grid there would add a spare
    // row halfway through.
    connect(msg->model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        if (mblnLoading)
            return;
        ensureSpareRow();
        CalcTotal();
    });
    // Setting the alignment changes the item and so raises cellChanged again. Comparing first ends
    // that after one extra round, where an unconditional call would recurse without end.
    connect(msg, &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (col == 2)
            if (QTableWidgetItem* it = msg->item(row, col);
                it && it->textAlignment() != static_cast<int>(Qt::AlignRight | Qt::AlignVCenter))
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!mblnLoading)
            ensureSpareRow();
    });
    // textEdited reports typing only, so the "0" that clearItem puts in the box never reaches a
    // cell. Each keystroke is written at once: typing 250 makes the cell 2, 25, then 250, with the
    // total following.
    connect(txtfloat, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int row = GridCellEditor::EditingRow(msg);
        if (row < 0)
            return;
        // In the last row this write raises cellChanged, which adds the spare row. renumber has to
        // come after it so that the new row gets its number too.
        setCell(msg, row, 2, text);
        renumber();
        CalcTotal();
    });
    connect(cbo, &QComboBox::currentIndexChanged, this, [this] { lineLedgerChosen(); });
}

// Stores the chosen ledger's ID on the row being edited. Resetting the list to -1, as
// cmdREfreshClick and showVoucher do, only clears the balance label and leaves the row's ID alone.
void frmReceipt::lineLedgerChosen()
{
    lblBalance->clear();
    const int row = GridCellEditor::EditingRow(msg);
    if (cbo->currentIndex() < 0 || row < 0)
        return;
    const qint64 id = cbo->currentData().toLongLong();
    setRowData(msg, row, id);
    // The balance is taken at the application date, not at the date of the voucher.
    if (vch_.BLNSHOWLEDGERBALANCES)
        lblBalance->setText(mdlAccounts::GetLedgerBalanceOn(*db_, id, AppState.gdtAppDate));
}

// Appends one row when the last is in use, so there is somewhere to type the next line. A ledger
// name, an amount or a stored ledger ID makes a row used; the number in column 0 does not, since
// renumber writes it on blank rows as well.
void frmReceipt::ensureSpareRow()
{
    const int last = msg->rowCount() - 1;
    // An empty grid counts as used and so gets its first row. It also skips the tests below, which
    // would otherwise ask for row -1.
    bool used = last < 0;
    for (int c = 1; c < 3 && !used; ++c)
        used = !cell(msg, last, c).isEmpty();
    if (used || rowData(msg, last) != 0) {
        // The former value is put back rather than false, so a call made during a load does not
        // end the loading state early.
        const bool was = mblnLoading;
        mblnLoading = true;
        msg->insertRow(msg->rowCount());
        mblnLoading = was;
    }
}

// Numbers the rows from 1, the spare one included. mblnLoading is set meanwhile because each write
// raises cellChanged, which would otherwise run ensureSpareRow for every row.
void frmReceipt::renumber()
{
    const bool was = mblnLoading;
    mblnLoading = true;
    for (int r = 0; r < msg->rowCount(); ++r)
        setCell(msg, r, 0, QString::number(r + 1));
    mblnLoading = was;
}

// Adds up the amounts that can be read as numbers; other cells count as nothing, so "100", "" and
// "50.5" give 150.5. The result is for display only, as voucher() hands over the lines without a
// total.
void frmReceipt::CalcTotal()
{
    double sum = 0;
    for (int r = 0; r < msg->rowCount(); ++r) {
        double v = 0;
        if (fig::parse(cell(msg, r, 2), v, false))
            sum += v;
    }
    txtBalance->setText(fig::amount(sum));
}

// A database error is shown here and comes back as 0, the value voucher() also uses where no
// ledger is chosen, so callers must treat 0 as no result.
qint64 frmReceipt::getLedgerIDFromName(const QString& LedgerName)
{
    try {
        return books::AccountsEngine::getLedgerIDFromName(*db_, LedgerName);
    } catch (const sd::DbError& e) {
        sd::ShowError(e.message());
        return 0;
    }
}

// Prepares the window for a voucher type, then shows either the voucher RefID or a blank one with
// the next number. It returns false only when the right to open is refused. Database errors are
// shown and loading goes on, so true does not prove that everything was read.
bool frmReceipt::LoadWindow(const QString& VchType, bool blnEditMode, qint64 RefID, const QString&,
                            bool blnSupressUserPermission, bool BlnfromSales)
{
    sd::Db& db = *db_;
    mstrKind = VchType;
    try {
        const int kind = books::AccountsKindId(VchType);
        // Built-in kinds bring their own ID; a result of 0 or less means the name has to be looked
        // up in the database.
        const int id = kind > 0 ? kind : books::VoucherTypeIdOf(db, VchType);
        // A different type makes the settings held in vch_ out of date, so they are read again.
        // Loading the same type once more reuses them.
        if (id != vch_.VchTypeID)
            vch_.blnFound = false;
        vch_.VchTypeID = id;
        if (!vch_.blnFound)
            mdlStock::FillVchTypeClass(db, vch_.VchTypeID, vch_);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message() + QStringLiteral("LoadWindow "));
    }
    // Covers settings that could not be read. The name is needed further on for the rights key,
    // the status list, the numbering and the registry path.
    if (vch_.VchType.isEmpty())
        vch_.VchType = VchType;
    const QString rights = books::AccountsRightsKey(vch_);
    // The date right applies even with blnSupressUserPermission, which only skips the check of the
    // right to open.
    dtpVchDate->setEnabled(mdlControlManager::CheckPermission(mdlRights::DateEditable, rights, true));
    if (!blnSupressUserPermission && !mdlControlManager::CheckPermission(mdlRights::Open, rights))
        return false;
    SetWindow();
    // Set after SetWindow, because that call may fill vch_ again.
    vch_.blnEditMode = blnEditMode;
    {
        const QSignalBlocker block(cboStatus);
        cboStatus->clear();
        cboStatus->addItems(books::AccountsLists::ChequeStatuses(vch_.VchType));
        cboStatus->setCurrentIndex(0);
    }
    lblhelp->setText(books::AccountsLists::ChequeHelp(vch_.VchType));
    // No input is taken while the boxes are being filled. Every way out from here has to enable
    // the window again.
    setEnabled(false);
    // The lists are read here only while the line ledgers are empty; later loads reuse what is
    // there. This comes before showVoucher, which selects entries in these lists.
    if (cbo->count() == 0)
        cmdREfreshClick();
    mblnImported = false;
    mblnSalesLocked = false;
    mstrAskedVchNo.clear();
    bool loaded = false;
    if (blnEditMode) {
        books::AccountsVoucher v;
        try {
            loaded = books::AccountsEngine::Load(db, vch_, VchType, RefID, v);
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message() + QStringLiteral("LoadWindow "));
        }
        if (!loaded) {
            // A voucher that cannot be loaded turns into a new one of the same type. The second
            // call passes false for blnEditMode, so it cannot come back here and repeat.
            setEnabled(true);
            return LoadWindow(VchType, false, 0, QString(), blnSupressUserPermission, BlnfromSales);
        }
        if (v.ConnectedSalesID > 0 && !BlnfromSales) {
            sd::MsgBox(QStringLiteral("The voucher you are trying to edit is entered from a Sales, PettySales or Quatation. "
                                      "Please open the same from sales window for modification."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            // The voucher is still shown, but setButtons then disables saving and deleting. This
            // has to follow the reset above and precede setButtons.
            mblnSalesLocked = true;
        }
        showVoucher(v);
        // The values as loaded are kept beside the boxes, so voucher() can hand over both the
        // original number, date and version and what the user has made of them.
        mstrLoadedVchNo = v.LoadedVchNo;
        mdtLoadedDate = v.LoadedDate;
        mlngLoadedVersion = v.Version;
        mdtLoadedAccDate = v.LoadedAccDate;
        mstrAgeingIDs = v.AgeingIDs;
        mstrOldLogText = v.OldLogText;
        mlngConnectedSalesID = v.ConnectedSalesID;
        // Needs the voucher ID that showVoucher has just stored on txtVchNo. The false keeps the
        // message about settled bills quiet during a load.
        ShowSettledBills(mstrAgeingIDs, false);
        CalcTotal();
        setButtons(true);
    } else {
        // Comes before the numbering, because it empties txtVchNo.
        clearItem();
        mdtLoadedDate = mdtLoadedAccDate = QDate();
        mlngLoadedVersion = 0;
        mstrAgeingIDs.clear();
        mstrOldLogText.clear();
        mlngConnectedSalesID = 0;
        try {
            // The voucher's ID travels in the "Tag" property of the number box; voucher() reads it
            // from there as VchID.
            txtVchNo->setProperty("Tag", books::AccountsEngine::NextVchID(db));
            txtVchNo->setText(QString::number(books::AccountsEngine::NextNumber(db, vch_.VchType)));
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message() + QStringLiteral("LoadWindow "));
        }
        // For a new voucher the proposed number counts as the loaded one, so a number typed over
        // it can be told from the one offered.
        mstrLoadedVchNo = txtVchNo->text();
        setButtons(false);
    }
    const int scheme = sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings\\") + vch_.VchType,
                                                QStringLiteral("cboInvScheme"), QStringLiteral("0"))
                           .toInt();
    // Schemes may have been removed since the position was stored: a saved 7 with three schemes in
    // the list leaves the present selection as it is.
    if (scheme >= 0 && scheme < cboInvScheme->count())
        cboInvScheme->setCurrentIndex(scheme);
    setEnabled(true);
    // Must come after the window is enabled again, since a control in a disabled window reports
    // itself disabled and cannot take the focus.
    if (!blnEditMode && dtpVchDate->isEnabled() && dtpVchDate->isVisible())
        dtpVchDate->setFocus();
    // Taken last, when the boxes hold their loaded values, because unsaved() relies on loaded_ to
    // tell whether anything has changed since.
    loaded_.take(this);
    return true;
}

// Printing and deleting need a saved voucher, while Refresh is for new ones. A saved voucher
// locked to its sale is left with Print as the only one of these four enabled.
void frmReceipt::setButtons(bool saved)
{
    cmdPrint->setEnabled(saved);
    cmdcancel->setEnabled(saved && !mblnSalesLocked);
    cmdSave->setEnabled(!mblnSalesLocked);
    cmdREfresh->setEnabled(!saved);
}

// Applies the type's settings to the window: colours, title, the optional boxes and the Dr/Cr
// default. If LoadWindow could not read the settings, they are tried once more first.
void frmReceipt::SetWindow()
{
    if (!vch_.blnFound) {
        try {
            mdlStock::FillVchTypeClass(*db_, vch_.VchTypeID, vch_);
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
    }
    sdui::applyTypeColours(this, msg, vch_.windowColor, vch_.GridColor, vch_.textcolor);
    setWindowTitle(vch_.VchType + u'(' + vch_.Description + u')');
    QFont big(QStringLiteral("Square721 BT"), 14);
    big.setBold(true);
    txtBalance->setFont(big);
    txtRefNo->setVisible(vch_.BLNREFNO);
    lblRefNo->setVisible(vch_.BLNREFNO);
    cmdPrintCheque->setVisible(vch_.BLNCHEQUEPRINTING);
    // The box has two entries, so the setting is held to 0 or 1: a stored 3 selects Cr and a
    // stored -1 selects Dr.
    cboDrCr->setCurrentIndex(qBound(0, vch_.DEFMOPID, 1));
    cboDrCr->setEnabled(!vch_.BLNLOCKMOP);
    SSTab1->setTabVisible(1, vch_.BLNCHEQUEDETAILS);
}

// Refills the lists from the database, the header ledgers from the type's debit groups and the
// line ledgers from its credit groups. One try covers them all, so an error leaves the lists after
// it as they were.
void frmReceipt::cmdREfreshClick()
{
    sd::Db& db = *db_;
    try {
        books::ui::fill(cboLedger, books::AccountsLists::Ledgers(db, vch_.DebitGroupIDs));
        books::ui::fill(cbo, books::AccountsLists::Ledgers(db, vch_.CreditGroupIDs));
        if (vch_.VchType == QLatin1String("Receipt") || vch_.VchType == QLatin1String("Payment")) {
            mdlControlManager::SelectComboItem(cboLedger, 3);
            // Receipts go to Dr and payments to Cr, replacing the default SetWindow chose. When an
            // existing voucher is loaded, showVoucher sets its own side afterwards.
            cboDrCr->setCurrentIndex(vch_.VchType == QLatin1String("Receipt") ? books::kDr : books::kCr);
        }
        // The bank may be free text that is not in the list, so it is saved before the refill and
        // written back after it.
        const QString bank = cboBank->currentText();
        books::ui::fill(cboBank, books::AccountsLists::Banks(db));
        cboBank->setEditText(bank);
        books::ui::fill(cboSalesMan, books::AccountsLists::SalesMen(db, vch_.StaffIDS));
        // The type's salesman, else the first: a voucher is saved under some salesman.
        if (!mdlControlManager::SelectComboItem(cboSalesMan, vch_.DEFSALESMANID) && cboSalesMan->count() > 0)
            cboSalesMan->setCurrentIndex(0);
        books::ui::fill(cboInvScheme, books::AccountsLists::PrintSchemes(db, vch_.VchType));
        books::ui::fill(cboInvSchemeCheque, books::AccountsLists::ChequeSchemes(db, vch_.VchType));
        // No line ledger is preselected, so a row gets one only when the user chooses it.
        cbo->setCurrentIndex(-1);
        if (cboInvSchemeCheque->currentIndex() < 0 && cboInvSchemeCheque->count() > 0)
            cboInvSchemeCheque->setCurrentIndex(0);
        if (cboInvScheme->currentIndex() < 0 && cboInvScheme->count() > 0)
            cboInvScheme->setCurrentIndex(0);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

// Brings the window to the state of a blank voucher. It sets no number or ID; LoadWindow does that
// afterwards.
void frmReceipt::clearItem()
{
    mblnLoading = true;
    // The editor leaves its cell before the rows go, so that it is not left open on a row that no
    // longer exists.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    {
        const QSignalBlocker block(msg);
        msg->setRowCount(0);
        // Going through 0 rows drops all texts and ledger IDs; the one new row is the spare row to
        // type in.
        msg->setRowCount(1);
    }
    mblnLoading = false;
    for (QDateEdit* d : {dtpAccDate, dtpChequeDate})
        d->setDate(AppState.gdtAppDate);
    mdlControlManager::SetVoucherDate(dtpVchDate, AppState.gdtAppDate);
    dtpVchDate->setToolTip(QString());
    for (QLineEdit* e : {txtNarration, txtChequeNo, txtRefNo, txtVchNo})
        e->clear();
    txtNotes->clear();
    cboBank->setCurrentIndex(-1);
    cboBank->setEditText(QString());
    cboStatus->setCurrentIndex(0);
    txtColDate->clear();
    txtBillWiseDetails->clear();
    // Cleared with the text, since voucher() would otherwise pass on the settlement string of the
    // voucher shown before.
    txtBillWiseDetails->setProperty("Tag", QString());
    if (!mdlControlManager::SelectComboItem(cboLedger, 3))
        cboLedger->setCurrentIndex(-1);
    txtBalance->setText(QStringLiteral("0.00"));
    // The side already chosen is kept. It can be empty after a voucher whose side was below 0, and
    // then Dr is taken.
    if (cboDrCr->currentIndex() < 0)
        cboDrCr->setCurrentIndex(0);
    txtfloat->setText(QStringLiteral("0"));
    cbo->hide();
    txtfloat->hide();
    SSTab1->setCurrentIndex(0);
    lblBalance->clear();
    // Column 1 current without an editor shown: the date has the focus on a new voucher.
    const QSignalBlocker block(msg);
    msg->setCurrentCell(0, 1, QItemSelectionModel::NoUpdate);
}

// Fills the boxes and the grid from a loaded voucher. mblnLoading and the blocked grid signals
// keep the entry handlers out, so the spare row is made here and the total is worked out at the
// end.
void frmReceipt::showVoucher(const books::AccountsVoucher& v)
{
    mblnLoading = true;
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    mdlControlManager::SetVoucherDate(dtpVchDate, v.VchDate);
    dtpVchDate->setToolTip(v.LoadedDate.isValid() ? v.LoadedDate.toString(QStringLiteral("dd/MMM/yyyy")) : QString());
    txtVchNo->setText(v.VchNo);
    txtVchNo->setProperty("Tag", v.VchID);
    cboDrCr->setCurrentIndex(v.DrCr < 0 ? -1 : v.DrCr);
    // A voucher without a salesman leaves the selection as it is.
    if (v.SalesManID != 0)
        mdlControlManager::SelectComboItem(cboSalesMan, v.SalesManID);
    if (!mdlControlManager::SelectComboItem(cboLedger, v.LedgerID)) {
        // A header ledger the list does not offer (another type's groups) is shown all the same.
        cboLedger->addItem(v.LedgerText, v.LedgerID);
        cboLedger->setCurrentIndex(cboLedger->count() - 1);
    }
    txtNarration->setText(v.Narration);
    txtRefNo->setText(v.RefNo);
    cbo->setCurrentIndex(-1);
    txtChequeNo->setText(v.ChequeNo);
    cboBank->setEditText(v.BankName);
    // The match ignores case. A status that this type's list does not have falls back to the first
    // entry.
    const int status = cboStatus->findText(v.ChequeStatus, Qt::MatchFixedString);
    cboStatus->setCurrentIndex(status >= 0 ? status : 0);
    txtNotes->setPlainText(v.Notes);
    chkAccountsPosting->setChecked(v.PostOnDate);
    // A date box cannot be empty, so a missing posting date is shown as 1 January 1900.
    mdlControlManager::SetVoucherDate(dtpAccDate, v.AccDate.isValid() ? v.AccDate : QDate(1900, 1, 1));
    dtpAccDate->setEnabled(v.PostOnDate);
    // Written after the status, whose change runs statusChanged, so the saved date is what the box
    // ends up with.
    txtColDate->setText(v.ColDate);
    if (v.ChequeDate.isValid())
        dtpChequeDate->setDate(v.ChequeDate);
    const QSignalBlocker block(msg);
    msg->setRowCount(0);
    // One row more than the lines: three lines give four rows, the last being the spare one.
    msg->setRowCount(v.Lines.size() + 1);
    for (int r = 0; r < v.Lines.size(); ++r) {
        setCell(msg, r, 0, QString::number(r + 1));
        setCell(msg, r, 1, v.Lines[r].LedgerText);
        setCell(msg, r, 2, v.Lines[r].Amount);
        setRowData(msg, r, v.Lines[r].LedgerID);
    }
    mblnLoading = false;
    CalcTotal();
}

// Collects the window's contents for the engine without checking them; amounts stay as typed text.
// It changes nothing, so unsaved() can call it as well.
books::AccountsVoucher frmReceipt::voucher() const
{
    books::AccountsVoucher v;
    v.VchID = txtVchNo->property("Tag").toLongLong();
    v.VchNo = txtVchNo->text();
    v.LoadedVchNo = mstrLoadedVchNo;
    v.VchDate = dtpVchDate->date();
    v.LoadedDate = mdtLoadedDate;
    v.Version = mlngLoadedVersion;
    v.DrCr = cboDrCr->currentIndex();
    // An editable list keeps its selected entry while other text is typed: with "Cash" chosen and
    // "Cash A" typed, the ID would still be that of "Cash". The comparison below sets it to 0
    // then.
    v.LedgerID = books::ui::chosenId(cboLedger);
    v.LedgerText = cboLedger->currentText();
    // Text typed over the chosen entry names no ledger of the list.
    if (cboLedger->currentIndex() >= 0 &&
        cboLedger->currentText().trimmed() != cboLedger->itemText(cboLedger->currentIndex()).trimmed())
        v.LedgerID = 0;
    v.SalesManID = books::ui::chosenId(cboSalesMan);
    v.RefNo = txtRefNo->text();
    v.Narration = txtNarration->text();
    v.ChequeNo = txtChequeNo->text();
    v.BankName = cboBank->currentText();
    v.ChequeStatus = cboStatus->currentText();
    v.Notes = txtNotes->toPlainText();
    v.ChequeDate = dtpChequeDate->date();
    v.PostOnDate = chkAccountsPosting->isChecked();
    v.AccDate = dtpAccDate->date();
    v.LoadedAccDate = mdtLoadedAccDate;
    v.ColDate = txtColDate->text();
    v.AgeingIDs = mstrAgeingIDs;
    v.BillWiseDetails = txtBillWiseDetails->toPlainText();
    v.IDPassString = txtBillWiseDetails->property("Tag").toString();
    v.ConnectedSalesID = mlngConnectedSalesID;
    v.OldLogText = mstrOldLogText;
    // Every row is taken first, and only blank ones at the end are dropped. A blank row between
    // two filled ones stays, so a line's position still matches its grid row.
    for (int r = 0; r < msg->rowCount(); ++r) {
        books::AccountsLine l;
        l.LedgerID = rowData(msg, r);
        l.LedgerText = cell(msg, r, 1);
        l.Amount = cell(msg, r, 2);
        v.Lines.push_back(l);
    }
    // The spare row at the end is no line.
    while (!v.Lines.isEmpty() && v.Lines.last().LedgerID == 0 && v.Lines.last().LedgerText.trimmed().isEmpty() &&
           v.Lines.last().Amount.trimmed().isEmpty())
        v.Lines.removeLast();
    return v;
}

// Shows the bills settled by the given ageing IDs. The box and its "Tag" are emptied first, so an
// empty list, no bills found or a database error leaves nothing from an earlier voucher.
void frmReceipt::ShowSettledBills(const QString& AgeingIDs, bool blnTell)
{
    txtBillWiseDetails->clear();
    txtBillWiseDetails->setProperty("Tag", QString());
    QString ids = AgeingIDs.trimmed();
    // The list may end in a comma: "12,15," becomes "12,15" before it goes to the engine.
    if (ids.endsWith(u','))
        ids.chop(1);
    if (ids.isEmpty())
        return;
    try {
        const auto s = books::AccountsEngine::ShowSettledBills(*db_, ids,
                                                               txtVchNo->property("Tag").toLongLong(), vch_.VchTypeID);
        if (s.bills == 0)
            return;
        txtBillWiseDetails->setPlainText(s.text);
        txtBillWiseDetails->setProperty("Tag", s.passString);
        // Told only on request and only for an existing voucher; LoadWindow passes false.
        if (blnTell && vch_.blnEditMode)
            sd::MsgBox(QStringLiteral("Bill Wise ageing settled in this voucher"), sd::MsgButtons::Ok,
                       sd::MsgIcon::Information);
    } catch (const sd::DbError& e) {
        sd::ShowError(e.message());
    }
}

// voucher() drops blank rows at the end, so a grid with just its spare row counts as having no
// lines.
bool frmReceipt::unsaved() const
{
    return loaded_.unsaved(this, {msg}, vch_.blnEditMode, !voucher().Lines.isEmpty());
}

// Closes without the question about unsaved changes.
void frmReceipt::closeQuietly()
{
    quietClose_ = true;
    close();
    // Still valid after the close, because delete-on-close removes the window later from the event
    // loop, not inside close().
    quietClose_ = false;
}

// Leaves the cell editor first, so unsaved() judges the grid with no edit open. The result is true
// when the window may go.
bool frmReceipt::mayLeave()
{
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    return sdui::mayDrop(unsaved(), sdui::closeQuestion(std::nullopt));
}

void frmReceipt::closeEvent(QCloseEvent* e)
{
    // Esc, the Close button and the window's own close alike; Yes at Enter.
    if (!quietClose_ && !mayLeave()) {
        // Ignoring the event keeps the window open with its contents.
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// focusMemory_ is told of each change before QWidget handles it, and the event always goes on to
// the base class.
void frmReceipt::changeEvent(QEvent* e)
{
    focusMemory_.changed(this, e);
    QWidget::changeEvent(e);
}
