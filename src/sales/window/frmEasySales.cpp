/*
 * Runs the sales bill entry window: it builds the controls, lays out the item grid for the voucher
 * type, and starts, loads and closes bills. The bill itself lives in bill_ and the type's settings
 * in vch_; the controls are a view of them. User input goes through readControls into bill_,
 * SalesLines or SalesCalc work on it there, and showBill writes the result back. While code
 * changes the grid or its cell, mblnSyncing is set so that the signal handlers do not take this
 * for user input. Grid row r on screen is row r + 1 in bill_.msg, whose row 0 holds the captions.
 */
#include "sales/window/frmEasySales.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/PickerChoices.h"
#include "core/Ids.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/WeighingScale.h"
#include "sales/engine/SalesColumnWidths.h"
#include "sales/engine/SalesLists.h"
#include "platform/TextFile.h"
#include "voucher/window/VoucherQuestions.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace sales;

namespace {
// Converts widths kept in twips, 15 to a pixel at 96 dots per inch, with the fraction dropped: 600
// gives 40 and 500 gives 33. cmdSaveColWidthClick multiplies by the same 15 on the way back, so
// change both together.
int px(int twips)
{
    return twips / 15;
}
// The database name and the voucher type are both part of the file name, so bills of two types or
// two databases do not share a file.
QString unsavedBillFile(const QString& vchType)
{
    return sd::paths::home() + u'/' + gstrDatabaseName + u'_' + vchType + QStringLiteral(".tra");
}
// Unlike the unsaved bill file, this log carries no voucher type: closed bills of different types
// in one database go to the same file.
QString closedBillLog()
{
    return sd::paths::home() + u'/' + gstrDatabaseName + QStringLiteral("ClosedSalesLog.txt");
}
}  // namespace

// A result of 0 or less means the name is not a built-in kind. LoadWindow then looks the type up
// by name, while SetWindow leaves the id already in vch_ as it is.
int frmEasySales::kindId(const QString& VchType)
{
    return VchKind::IdOfName(VchType);
}

frmEasySales::frmEasySales(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEasySales"));
    // The window deletes itself once a close is accepted, so a caller must not use its pointer
    // afterwards unless it is a guarded one.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    buildKeys();
}

// The handlers are detached while the child controls still exist, because QWidget deletes its
// children only after this body has finished.
frmEasySales::~frmEasySales()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// The build methods run first because the placing below needs their widgets to exist. The layouts
// from buildHeader and buildButtons have no owner until they are added to lay, so each must end up
// there.
void frmEasySales::buildControls()
{
    QGridLayout* top = buildHeader();
    buildGrid();
    QGridLayout* totals = buildTotals();
    QHBoxLayout* buttons = buildButtons();
    buildCustomerControls(top);
    buildBillFieldHandlers();
    buildPaymentPanel();
    top->addWidget(lblCardBank, 0, 8);
    totals->addWidget(txtServChargeper, 6, 5);
    totals->addWidget(txtUsAmt, 6, 6);
    totals->addWidget(lblQuickcash, 7, 0);
    totals->addWidget(txtQuickCashReceipt, 7, 1);
    totals->addWidget(cmdReceipt, 7, 2);
    totals->addWidget(lblReceipt, 7, 3);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    // The F3 bill panel opens beside the grid, which keeps its rows and leaves the totals their room.
    auto* gridRow = new QHBoxLayout;
    buildSearchPanel(gridRow);
    // Position 0 puts the options button in front of the Bills button, which buildButtons had
    // placed first.
    buttons->insertWidget(0, CmdOptions);
    totals->addWidget(new QLabel(QStringLiteral("US Rate"), this), 6, 3);
    totals->addWidget(txtUsRate, 6, 4);
    gridRow->addWidget(msg_, 1);
    lay->addLayout(gridRow, 1);
    lay->addWidget(buildTabs(totals));
    lay->addLayout(buttons);
    resize(1000, 600);
    // Tab and Shift+Tab go through the header, past the item grid as one stop, to the amounts
    // and the narration: the grid's own cells are walked with Enter and the arrows.
    mdlControlManager::SetTabOrder({txtVchNo,       dtpVchDate,    cboMOP,         cboTaxMode,    txtParty,
                                    cboSalesMan,    cboAgent,      cboPriceList,   cboInvScheme,  cboInvScheme2,
                                    msg_,           txtDiscPer,    txtDiscountAmt, txtOtherExp,   txtCashDiscPer,
                                    txtCashDisc,    txtSpecialDiscPer, txtSpecialDisc, txtAddnlDiscPer, txtAddnlDisc,
                                    txtRoundOff,    txtNarration,  txtUsRate,      cmdSave,       cmdPrint,
                                    CmdOptions});
    // Function keys act at window level before the focused control (and the grid's editors) sees them.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // Raised at the end because siblings created later lie on top of earlier ones; the payment
    // panel has to cover the controls it opens over.
    FraMixedPaymentMode->raise();
}

QGridLayout* frmEasySales::buildHeader()
{
    auto* top = new QGridLayout;
    txtVchNo = new QLineEdit(this);
    txtVchNo->setObjectName(QStringLiteral("txtVchNo"));
    dtpVchDate = new QDateEdit(this);
    dtpVchDate->setObjectName(QStringLiteral("dtpVchDate"));
    dtpVchDate->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    cboMOP = new QComboBox(this);
    cboMOP->setObjectName(QStringLiteral("cboMOP"));
    // The positions 0 to 3 match the bounds to which cmdREfresh and newEntry hold bill_.MOP.
    // Adding or moving an entry means changing those places too.
    cboMOP->addItems({QStringLiteral("Cash"), QStringLiteral("Credit"), QStringLiteral("Card"), QStringLiteral("Mixed")});
    cboTaxMode = new QComboBox(this);
    cboTaxMode->setObjectName(QStringLiteral("cboTaxMode"));
    // The five entries stand for tax modes 0 to 4, the same range to which the type's default is
    // held wherever bill_.TaxModeIdx is set from it.
    for (int i = 0; i < 5; ++i)
        cboTaxMode->addItem(taxModeText(i));
    txtParty = new QLineEdit(this);
    txtParty->setObjectName(QStringLiteral("txtParty"));
    txtPartyAddress = new QLabel(this);
    txtPartyAddress->setObjectName(QStringLiteral("txtPartyAddress"));
    lblOutStanding = new QLabel(this);
    lblOutStanding->setObjectName(QStringLiteral("lblOutStanding"));
    top->addWidget(new QLabel(QStringLiteral("Bill No"), this), 0, 0);
    top->addWidget(txtVchNo, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Date"), this), 0, 2);
    top->addWidget(dtpVchDate, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("Mode of Payment"), this), 0, 4);
    top->addWidget(cboMOP, 0, 5);
    lblTaxMode = new QLabel(QStringLiteral("Tax Mode"), this);
    top->addWidget(lblTaxMode, 0, 6);
    top->addWidget(cboTaxMode, 0, 7);
    top->addWidget(txtParty, 1, 1, 1, 3);
    top->addWidget(txtPartyAddress, 1, 4, 1, 4);
    top->addWidget(lblOutStanding, 1, 8);
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    cboSalesMan = combo("cboSalesMan");
    cboAgent = combo("cboAgent");
    cboPriceList = combo("cboPriceList");
    cboInvScheme = combo("cboInvScheme");
    cboInvScheme2 = combo("cboInvScheme2");
    lblAgent = new QLabel(QStringLiteral("Agent"), this);
    lblPriceList = new QLabel(QStringLiteral("Price List"), this);
    top->addWidget(new QLabel(QStringLiteral("SalesMan"), this), 2, 0);
    top->addWidget(cboSalesMan, 2, 1);
    top->addWidget(lblAgent, 2, 2);
    top->addWidget(cboAgent, 2, 3);
    top->addWidget(lblPriceList, 2, 4);
    top->addWidget(cboPriceList, 2, 5);
    top->addWidget(new QLabel(QStringLiteral("Print"), this), 2, 6);
    top->addWidget(cboInvScheme, 2, 7);
    top->addWidget(cboInvScheme2, 2, 8);
    buildPrintControls(top);
    // The salesman the user chooses is remembered for the next bills of the type on this computer.
    connect(cboSalesMan, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (mblnSyncing || i < 0)
            return;
        // The voucher type is part of the value name, and the salesman's id is stored rather than
        // the position, so the choice survives a list that is sorted or filled differently.
        // rememberedSalesMan reads the same name.
        sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"),
                                  QStringLiteral("SalesMan") + vch_.VchType, cboSalesMan->itemData(i).toString());
    });
    // Only the user's own choice re-prices or re-taxes the lines, not a value set by code.
    connect(cboPriceList, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (mblnSyncing)
            return;
        // The same list chosen again changes nothing.
        const QVariant tag = cboPriceList->property("Tag");
        // A Tag of 0 and a missing Tag both count as "no list applied". Choosing position 2 when
        // the Tag is 2 stops here, but choosing position 0 re-prices the lines even when it was
        // chosen before.
        const int applied = tag.isValid() && tag.toInt() != 0 ? tag.toInt() : -1;
        if (i == applied)
            return;
        cboPriceList->setProperty("Tag", i);
        // The controls are read first, so that the newly chosen list and the values just typed are
        // in bill_ before the lines are re-priced and showBill rewrites the window.
        readControls();
        SalesLines(*db_, bill_, vch_).GetPriceListRate(0);
        showBill();
    });
    connect(cboTaxMode, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        if (mblnSyncing)
            return;
        mblnBillChanged = true;
        readControls();
        // With no amount on the bill there is nothing to ask about. Either branch ends in
        // showBill, so the totals follow the new mode even when the user keeps the line
        // percentages.
        if (bill_.NetAmt > 0 &&
            sd::AskYesNo(QStringLiteral("Do you want to change tax percentages automatically. it may affect your bill amount")))
            ChangeTaxPercentages();
        else
            CalcAmounts();
    });
    return top;
}

void frmEasySales::buildGrid()
{
    // The single row is the entry line of an empty bill. The captions are in the header here but
    // in row 0 of bill_.msg, so the handlers below add 1 to a screen row before they ask the bill.
    msg_ = new QTableWidget(1, kGridCols, this);
    msg_->setObjectName(QStringLiteral("msg"));
    msg_->verticalHeader()->hide();
    msg_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msg_->setToolTip(GridCellEditor::kKeyHelp);
    // The editors are children of the viewport, not of the table, so that their positions are in
    // cell coordinates and they are clipped at the cell area.
    txtFloat = new QLineEdit(msg_->viewport());
    txtFloat->setObjectName(QStringLiteral("cbo"));
    txtFloat->hide();
    txtFloatNum = new QLineEdit(msg_->viewport());
    txtFloatNum->setObjectName(QStringLiteral("txtFloat"));
    txtFloatNum->hide();
    // The pattern lets unfinished numbers through, such as an empty text, "-" or "12.", because
    // the user passes through them while typing. Code that reads this editor cannot count on a
    // complete number.
    txtFloatNum->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^-?\\d*\\.?\\d*$")), txtFloatNum));
    // The line editors come before the editor table, which takes cboBatch and txtSerialNo as plain
    // pointers and would otherwise keep whatever they held before.
    buildLineEditors();
    buildEditorTable();
    // Arrows move the caret inside a number and go to the next cell at the text's edge.
    GridCellEditor::Options gridKeys = GridCellEditor::GetOptions(msg_);
    gridKeys.plainArrowsMove = true;
    editors_.attach(msg_, gridKeys);
    msg_->setToolTip(GridCellEditor::kKeyHelp +
                     QStringLiteral(" (Use Alt key from batch code to move  qty column)"));
    // textEdited reports typing but not setText, so code can put a value into an editor without
    // starting the preview or the batch lookup.
    connect(txtFloatNum, &QLineEdit::textEdited, this, &frmEasySales::previewTyped);
    connect(txtFloat, &QLineEdit::textEdited, this, &frmEasySales::liveBatchLookup);
    msgItemSub = new QTableWidget(0, 7, this);
    msgItemSub->setObjectName(QStringLiteral("msgItemSub"));
    msgItemSub->setHorizontalHeaderLabels({QStringLiteral("SRate"), QStringLiteral("MRP"), QString(), QString(),
                                           QStringLiteral("Qty"), QStringLiteral("ExpiryDate"), QString()});
    msgItemSub->verticalHeader()->hide();
    msgItemSub->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgItemSub->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgItemSub->setSelectionMode(QAbstractItemView::SingleSelection);
    msgItemSub->setAutoScroll(false);  // a choice out of sight is brought to the top instead
    for (int c : {2, 3, 6})
        msgItemSub->setColumnHidden(c, true);
    msgItemSub->hide();
    connect(msgItemSub, &QTableWidget::cellClicked, this, [this](int, int) { pickBatchChoice(); });
    // Right button: the default widths, when the user wants them back.
    msg_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(msg_, &QWidget::customContextMenuRequested, this, [this](const QPoint&) {
        if (sd::AskYesNo(QStringLiteral("Do you want to restore columwidth to default")))
            restoreDefaultWidths();
    });
    connect(msg_, &QTableWidget::cellClicked, this, [this](int, int) { msg_->setColumnHidden(colDescription, true); });
    // A double click on the item name opens the item master.
    connect(msg_, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        // The row data holds the item's id. An entry line without an item has 0 there, so a double
        // click on it opens nothing.
        if (col != colItemName || bill_.msg.rowData(row + 1) <= 0)
            return;
        if (QWidget* item = sd::openRegisteredWindow({QStringLiteral("frmItem"), QString(), true, bill_.msg.rowData(row + 1)})) {
            item->show();
            item->setFocus();
        }
    });
    connect(msg_, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        // The window sees the editors' keys before the grid's key handling does.
        for (QWidget* e : {static_cast<QWidget*>(txtFloat), static_cast<QWidget*>(txtFloatNum),
                           static_cast<QWidget*>(cboBatch), static_cast<QWidget*>(cboBatch->lineEdit()),
                           static_cast<QWidget*>(txtSerialNo)})
            e->installEventFilter(this);
        setNumberDecimals(col);
        // A row of -1 arrives when code clears the current cell. It must not get further, because
        // the code below reads the bill line that belongs to the row.
        if (mblnSyncing || row < 0)
            return;
        // The editor table locks the lines while offers are applied, so a move into a cell first
        // goes to offersRevertAsked. When that returns true the handler ends; otherwise the editor
        // of the current cell is entered explicitly.
        if (bill_.OffersApplied) {
            if (offersRevertAsked())
                return;
            GridCellEditor::MoveEditor(msg_, GridCellEditor::EnterCell, editorsFor(row));
        }
        if (vch_.MblnShowCustomerRates)
            FillLastRates();
        lblSchemeDetails->setText(bill_.msg.text(row + 1, colSchemeDetails));
        // Moving on past an empty line leaves the item grid.
        if (col == 1 && row >= 1) {
            // The line tested is the one above the cursor: on screen row 3, row 3 of bill_.msg is
            // screen row 2. Screen row 0 is left out by the condition because the bill row there
            // would be the captions.
            bool empty = true;
            for (int c = 1; c <= 8; ++c)
                if (!bill_.msg.text(row, c).trimmed().isEmpty())
                    empty = false;
            // The focus moves only after the event loop is reached again, since the grid is still
            // in the middle of its cell change. With txtNarration as context the call is dropped
            // if that box is gone by then.
            if (empty)
                QTimer::singleShot(0, txtNarration, [this] { txtNarration->setFocus(); });
        }
    });
    connect(msg_, &QTableWidget::cellChanged, this, &frmEasySales::onCellChanged);
    // Lines removed (Alt+Delete) or added by the grid's keys go into the bill as well.
    connect(msg_->model(), &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (mblnSyncing)
            return;
        // Goes from the last row to the first because each removal shifts the rows behind it. For
        // screen rows 2 and 3 it removes bill rows 4 and 3; upwards it would remove 3 and then the
        // line that used to be 5.
        for (int vr = last; vr >= first; --vr)
            bill_.msg.removeRow(vr + 1);
        // Deleting the last line must still leave a row to type in, and it has to be there before
        // CalcAmounts shows the bill again.
        bill_.msg.ensureEntryRow();
        CalcAmounts();
    });
    connect(msg_->model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (mblnSyncing)
            return;
        Q_UNUSED(first);
        // The bill needs one row more than the screen for its captions. If the last inserted
        // screen row is 4, its bill row is 5, which takes 6 rows.
        while (bill_.msg.rows() < last + 2)
            bill_.msg.addRow();
    });
}

QGridLayout* frmEasySales::buildTotals()
{
    auto* totals = new QGridLayout;
    // Figures made here are results and cannot be typed over, in contrast to those from box below,
    // which feed back into the bill.
    auto label = [this](const char* name) {
        auto* l = new QLabel(QStringLiteral("0"), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto box = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        mdlControlManager::AcceptPlainNumbers(e);
        e->setAlignment(Qt::AlignRight);
        // The bill is recalculated on Enter or on leaving the box, not at each keystroke.
        // readControls has to come first, or CalcAmounts would show the old figure over the one
        // just typed.
        connect(e, &QLineEdit::editingFinished, this, [this] {
            readControls();
            CalcAmounts();
        });
        return e;
    };
    lblDiscount = new QLabel(QStringLiteral("Invoice Discount:"), this);
    lblDiscount->setObjectName(QStringLiteral("lblDiscount"));
    txtDiscPer = box("txtDiscPer");
    txtDiscountAmt = box("txtDiscountAmt");
    txtOtherExp = box("txtOtherExp");
    txtCashDiscPer = box("txtCashDiscPer");
    txtCashDisc = box("txtCashDisc");
    txtSpecialDiscPer = box("txtSpecialDiscPer");
    txtSpecialDisc = box("txtSpecialDisc");
    txtAddnlDiscPer = box("txtAddnlDiscPer");
    txtAddnlDisc = box("txtAddnlDisc");
    lblCashDisc = new QLabel(QStringLiteral("Cash Disc %"), this);
    lblSpecialDisc = new QLabel(QStringLiteral("Special Disc %"), this);
    lblAddnlDisc = new QLabel(QStringLiteral("Addnl Disc %"), this);
    txtNarration = new QLineEdit(this);
    txtNarration->setObjectName(QStringLiteral("txtNarration"));
    txtGrossAmount = label("txtGrossAmount");
    txtTotalDiscount = label("txtTotalDiscount");
    txtTaxAmount = label("txtTaxAmount");
    txtNetAmt = label("txtNetAmt");
    txtRoundOff = box("txtRoundOff");
    txtBalance = label("txtBalance");
    QFont big = txtBalance->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    txtBalance->setFont(big);
    lblTaxSplit = new QLabel(this);
    lblTaxSplit->setObjectName(QStringLiteral("lblTaxSplit"));
    lblLastbill = new QLabel(this);
    lblLastbill->setObjectName(QStringLiteral("lblLastbill"));
    lblBalanceInfo = new QLabel(this);
    lblBalanceInfo->setObjectName(QStringLiteral("lblBalanceInfo"));
    lblQOH = new QLabel(this);
    lblQOH->setObjectName(QStringLiteral("lblQOH"));
    lblSchemeDetails = new QLabel(this);
    lblSchemeDetails->setObjectName(QStringLiteral("lblSchemeDetails"));
    totals->addWidget(lblCashDisc, 5, 0);
    totals->addWidget(txtCashDiscPer, 5, 1);
    totals->addWidget(txtCashDisc, 5, 2);
    totals->addWidget(lblSpecialDisc, 5, 3);
    totals->addWidget(txtSpecialDiscPer, 5, 4);
    totals->addWidget(txtSpecialDisc, 5, 5);
    totals->addWidget(lblAddnlDisc, 6, 0);
    totals->addWidget(txtAddnlDiscPer, 6, 1);
    totals->addWidget(txtAddnlDisc, 6, 2);
    totals->addWidget(lblQOH, 4, 0, 1, 2);
    totals->addWidget(lblSchemeDetails, 4, 2, 1, 4);
    totals->addWidget(lblDiscount, 0, 0);
    totals->addWidget(txtDiscPer, 0, 1);
    totals->addWidget(txtDiscountAmt, 0, 2);
    lblOtherExpense = new QLabel(QStringLiteral("Other Expense:"), this);
    lblOtherExpense->setObjectName(QStringLiteral("lblOtherExpense"));
    totals->addWidget(lblOtherExpense, 0, 3);
    totals->addWidget(txtOtherExp, 0, 4);
    // Gross less Discount plus Tax is the Net, left to right.
    totals->addWidget(new QLabel(QStringLiteral("Gross"), this), 1, 0);
    totals->addWidget(txtGrossAmount, 1, 1);
    totals->addWidget(new QLabel(QStringLiteral("Discount"), this), 1, 2);
    totals->addWidget(txtTotalDiscount, 1, 3);
    lblTaxAmount = new QLabel(QStringLiteral("Tax"), this);
    totals->addWidget(lblTaxAmount, 1, 4);
    totals->addWidget(txtTaxAmount, 1, 5);
    totals->addWidget(new QLabel(QStringLiteral("Net"), this), 1, 6);
    totals->addWidget(txtNetAmt, 1, 7);
    // The caption can be replaced through the registry. LoadWindow reads it again, so a changed
    // caption appears with the next bill without a new window.
    lblRoundOff = new QLabel(sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"),
                                                             QStringLiteral("RoundOffCaption"),
                                                             QStringLiteral("RoundOff(+/-)")),
                                   this);
    lblRoundOff->setObjectName(QStringLiteral("lblRoundOff"));
    totals->addWidget(lblRoundOff, 1, 8);
    totals->addWidget(txtRoundOff, 1, 9);
    totals->addWidget(new QLabel(QStringLiteral("Narration"), this), 2, 0);
    totals->addWidget(txtNarration, 2, 1, 1, 3);
    totals->addWidget(txtBalance, 2, 5, 1, 5);
    totals->addWidget(lblTaxSplit, 3, 0, 1, 4);
    totals->addWidget(lblLastbill, 3, 4, 1, 4);
    totals->addWidget(lblBalanceInfo, 4, 6, 1, 2);
    return totals;
}

QHBoxLayout* frmEasySales::buildButtons()
{
    auto* buttons = new QHBoxLayout;
    cmdSave = new QPushButton(QStringLiteral("Save [F5]"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdPrint = new QPushButton(QStringLiteral("Print [F6]"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    // Printing needs a bill that is in the books. LoadWindow switches the button on for a stored
    // bill and off again for a new entry.
    cmdPrint->setEnabled(false);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrintClick(); });
    cmdSaveColWidth = new QPushButton(QStringLiteral("*"), this);
    cmdSaveColWidth->setObjectName(QStringLiteral("cmdSaveColWidth"));
    cmdSaveColWidth->hide();
    connect(cmdSaveColWidth, &QPushButton::clicked, this, [this] { cmdSaveColWidthClick(); });
    cmdcancel = new QPushButton(QStringLiteral("Cancel [F7]"), this);
    cmdcancel->setObjectName(QStringLiteral("cmdcancel"));
    cmdQS = new QPushButton(QStringLiteral("Bills [F3]"), this);
    cmdQS->setObjectName(QStringLiteral("cmdQS"));
    cmdUserLogs = new QPushButton(QStringLiteral("User Logs"), this);
    cmdUserLogs->setObjectName(QStringLiteral("cmdUserLogs"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancelClick(); });
    connect(cmdQS, &QPushButton::clicked, this, [this] { FillBillList(false); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdUserLogs, &QPushButton::clicked, this, [this] {
        QVariantMap opts;
        opts.insert(QStringLiteral("VchNo"), txtVchNo->text());
        sd::launcher::OpenOrSay({QStringLiteral("frmHistory"), QStringLiteral("User Logs"), vch_.VchType, false, 0, opts});
    });
    buttons->addWidget(cmdQS);
    buttons->addWidget(cmdUserLogs);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdcancel);
    buttons->addWidget(cmdClose);
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        // The button stays off while SelectPaymentMode runs, so a second click cannot enter it
        // again should it wait for the user. It is switched on afterwards whatever the outcome.
        cmdSave->setEnabled(false);
        SelectPaymentMode(false);
        cmdSave->setEnabled(true);
    });
    return buttons;
}

// Asked by the editor table at the time of a move, not when the table is built, so a changed
// voucher type takes effect without rebuilding anything.
bool frmEasySales::numericColumn(int col) const
{
    // The number columns that take the number editor under this voucher type.
    switch (col) {
    case colMRP: return vch_.BLNEDITMRP;
    case colQty:
    case colRateDiscPer:
    case colRateDiscount:
    case colItemDiscPer: return true;
    case colFree: return vch_.BLNFREE;
    case colRate: return vch_.BLNEDITSRATE;
    // Under discount mode 1 the item discount amount is shown but not typed; the percentage is the
    // entry there. Mode 4 passes this test too, but applyGridLayout gives the column no width
    // then, and hidden columns are not entered.
    case colItemDiscAmt: return vch_.DiscountMode != 1;
    default: return false;
    }
}

void frmEasySales::buildEditorTable()
{
    // The code columns trade places under the barcode layout: each is asked where it is at each move.
    const auto barcode = [this] { return vch_.BlnUseBatchCodeasBarCode && AppState.gblnBatchCode; };
    const auto batchCode = [this] { return bill_.msg.colBatchCode; };
    // The batch code column is listed twice: first with cboBatch, which needs batches on and the
    // barcode layout off, then with txtFloat as the plain editor for the barcode layout. The
    // condition on width and visibility keeps the cursor out of columns that the type or the user
    // has hidden.
    editors_.lockRowsWhen([this](int) { return bill_.OffersApplied; })  // edited once the offers are reverted
        .onlyColumnsWhere([this](int c) { return c < kGridCols && msg_->columnWidth(c) > 0 && !msg_->isColumnHidden(c); })
        .add(batchCode, cboBatch, [barcode](int) { return AppState.gblnBatchCode && !barcode(); })
        .add([this] { return bill_.msg.colItemCode; }, txtFloat, [barcode](int) { return !barcode(); })
        .add(batchCode, txtFloat)
        .add([this] { return bill_.msg.colSerialNo; }, txtSerialNo, [](int) { return AppState.gintSerialNoMode > 0; });
    // Each condition keeps its own copy of c, because it is called long after this loop has ended;
    // a reference would point to a variable that is gone.
    for (const int c : {colMRP, colQty, colFree, colRate, colRateDiscPer, colRateDiscount, colItemDiscPer, colItemDiscAmt})
        editors_.add({c}, txtFloatNum, [this, c](int) { return numericColumn(c); });
}

// The order matters here. setLayout decides where the three code columns are, captions and default
// widths follow from that, and the widths stored for the type are applied last so that they win
// over the defaults.
void frmEasySales::applyGridLayout()
{
    ItemGrid& g = bill_.msg;
    g.setLayout(vch_.BlnUseBatchCodeasBarCode && AppState.gblnBatchCode);
    const QString incl = AppState.gintAdvancedCostRate != 0 ? QStringLiteral(" INCL") : QStringLiteral(" EXCL");
    QStringList caps;
    for (int c = 0; c < kGridCols; ++c)
        caps << QString();
    // These three captions go through the grid's own column members because the code columns
    // change places with the layout; the fixed list below uses constant numbers.
    caps[g.colBatchCode] = QStringLiteral("Batch Code");
    caps[g.colSerialNo] = QStringLiteral("Serial Number");
    caps[g.colItemCode] = QStringLiteral("Item Code");
    const QList<QPair<int, const char*>> fixed = {
        {4, "Item Name"},     {5, "MRP"},           {6, "Qty"},            {7, "Free"},
        {8, "Rate"},          {9, "RateDisc%"},     {10, "Rate Discount"}, {11, "Item Disc%"},
        {12, "Item Disc Amount"}, {13, "Amount"},   {14, "Bill Discount"}, {15, "Tax %"},
        {16, "Taxable Amount"}, {17, "Tax Amount"}, {18, "CessAmt onTax"}, {19, "Cess %"},
        {20, "Free TaxAmt"},  {21, "Net Amount"},   {25, "HSerialNos"},    {26, "unit"},
        {27, "Description"},  {29, "cProductTypeID"}, {30, "CBlnCessOntax"}, {33, "Agent Comm%"},
        {34, "Agent CommAmt"}, {36, "PRate"},       {37, "CostValue"},     {38, "SaleValue"},
        {42, "Expiry"},       {43, "MfgDate"},      {44, "IsExpiryApplicabile"}, {46, "OriginalMRP"}};
    for (const auto& f : fixed)
        caps[f.first] = QString::fromLatin1(f.second);
    caps[24] = QStringLiteral("CostRate") + incl;
    caps[28] = QStringLiteral("SaleRate") + incl;
    // The captions also go into row 0 of the bill's grid, which is why its item lines start at 1.
    for (int c = 0; c < kGridCols; ++c)
        g.setText(0, c, caps[c]);
    msg_->setHorizontalHeaderLabels(caps);

    // Width 0 means hidden, so a column not given a width below stays out of sight. The unit and
    // serial number helper columns, 26 and 25, rely on this.
    for (int c = 0; c < kGridCols; ++c)
        g.setWidth(c, 0);
    // Cess is tied to tax: with tax switched off its columns stay hidden even if a cess mode is
    // set.
    const bool tax = AppState.gblnTaxEnabled, cess = tax && AppState.gintCessMode != 0;
    g.setWidth(0, 600);
    g.setWidth(g.colBatchCode, AppState.gblnBatchCode ? 1500 : 0);
    g.setWidth(g.colSerialNo, AppState.gintSerialNoMode > 0 ? 1500 : 0);
    g.setWidth(g.colItemCode, 2000);
    g.setWidth(colItemName, 2500);
    g.setWidth(colMRP, 1000);
    g.setWidth(colQty, 500);
    g.setWidth(colFree, vch_.BLNFREE ? 500 : 0);
    g.setWidth(colRate, 500);
    g.setWidth(colRateDiscPer, vch_.BlnrateDiscount ? 800 : 0);
    g.setWidth(colRateDiscount, vch_.BlnrateDiscount ? 1200 : 0);
    g.setWidth(colAmount, 1000);
    g.setWidth(colTaxPer, tax ? 500 : 0);
    g.setWidth(colTaxableAmt, 1000);
    g.setWidth(colTaxAmt, tax ? 1000 : 0);
    g.setWidth(colCessAmt, cess ? 1000 : 0);
    g.setWidth(colCessPer, cess ? 500 : 0);
    g.setWidth(colNetAmt, 1500);
    g.setWidth(colAgentCommPer, vch_.BLNSALESSTAFF ? 1000 : 0);
    g.setWidth(colAgentCommAmt, vch_.BLNSALESSTAFF ? 1000 : 0);
    const int dm = vch_.DiscountMode;
    // Without this right the discount columns, the bill discount boxes and the other expense box
    // are shut off, whatever the discount mode says.
    const bool discRight = mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("AllowDiscountInSales"), true);
    // Item and bill discount columns by the mode; a mode outside 0 to 4 shows the bill discount and
    // the item discounts when it is above 0.
    const bool known = dm >= 0 && dm <= 4;
    // Mode 0 shows the bill discount alone, 1 item percentage and amount, 2 those and the bill
    // discount, 3 item amount and bill discount, 4 none. An unknown 7 shows all three columns, an
    // unknown -1 just the bill discount.
    const bool itemPer = known ? dm == 1 || dm == 2 : dm > 0;
    const bool itemAmt = known ? dm == 1 || dm == 2 || dm == 3 : dm > 0;
    const bool billDisc = known ? dm == 0 || dm == 2 || dm == 3 : true;
    g.setWidth(colItemDiscPer, discRight && itemPer ? 1000 : 0);
    g.setWidth(colItemDiscAmt, discRight && itemAmt ? 1000 : 0);
    g.setWidth(colBillDiscount, discRight && billDisc ? 1000 : 0);
    txtOtherExp->setEnabled(discRight && dm != 4);
    // Cash discount: by the mode (unchanged under mode 0); special and additional: off under mode 4.
    if (dm >= 1 && dm <= 3)
        txtCashDisc->setEnabled(true);
    // Comes after the enabling above, so a missing discount right overrides modes 1 to 3.
    if (dm == 4 || !discRight)
        txtCashDisc->setEnabled(false);
    // A mode outside 0 to 4 matches neither branch and leaves both boxes as they were.
    if (dm == 4) {
        txtSpecialDisc->setEnabled(false);
        txtAddnlDisc->setEnabled(false);
    } else if (dm >= 0 && dm <= 3) {
        txtSpecialDisc->setEnabled(true);
        txtAddnlDisc->setEnabled(true);
    }
    const std::pair<bool, QList<QWidget*>> shown[] = {
        {vch_.BLNCASHDISCOUNT, {lblCashDisc, txtCashDiscPer, txtCashDisc}},
        {vch_.BLNSPECIALDISCOUNT, {lblSpecialDisc, txtSpecialDiscPer, txtSpecialDisc}},
        {vch_.BLNADDITIONALDISCOUNT, {lblAddnlDisc, txtAddnlDiscPer, txtAddnlDisc}}};
    for (const auto& [on, widgets] : shown)
        for (QWidget* wdg : widgets)
            wdg->setVisible(on);
    lblDiscount->setVisible(discRight && dm != 4);
    txtDiscPer->setVisible(discRight && dm != 4);
    txtDiscountAmt->setVisible(discRight && dm != 4);
    showGridWidths();
    // The user's own widths, kept per voucher type.
    GridCellEditor::RememberColumnLayout(AppState.gstrAppExeName, msg_, mstrVchType + QStringLiteral("MSGWidthSettings"));
    // Comes last because it changes the widths in bill_.msg and shows them again; a default set
    // after this call would replace what the file holds.
    SetMsgColwdithsfromFile(mstrVchType);
}

void frmEasySales::showGridWidths()
{
    // A shown column is never narrower than its caption or an amount, whatever the stored width.
    const QFontMetrics fm = msg_->horizontalHeader()->fontMetrics();
    const int amount = fm.horizontalAdvance(QStringLiteral("00000.00")) + 14;
    for (int c = 0; c < kGridCols; ++c) {
        // Example: the quantity column's 500 twips make 33 pixels. If the sample amount measures
        // 50 pixels, the minimum is 64 with the margin, and the column becomes 64 wide. A stored 0
        // stays 0 and hides the column.
        const int stored = px(bill_.msg.width(c));
        const QTableWidgetItem* head = msg_->horizontalHeaderItem(c);
        const int caption = head ? fm.horizontalAdvance(head->text()) + 14 : 0;
        msg_->setColumnWidth(c, stored == 0 ? 0 : std::max({stored, caption, amount}));
        msg_->setColumnHidden(c, bill_.msg.width(c) == 0);
    }
}

// Reads the type's width file (true as second argument reads, false writes) into bill_.msg. The
// grid is redrawn before the result is checked, so the widths that were taken over are in place
// even when the message about the rest appears.
void frmEasySales::SetMsgColwdithsfromFile(const QString& VchType)
{
    QString error;
    const bool whole =
        ColumnWidths::Apply(bill_.msg, mdlSalesPrint::ReadWriteTextFile(ColumnWidths::FilePath(VchType), true), &error);
    showGridWidths();
    if (!whole)
        sd::MsgBox(error, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
}

void frmEasySales::cmdSaveColWidthClick()
{
    if (!sd::AskYesNo(QStringLiteral("Do you want to save colum widths of Item Gird (Item Table)")))
        return;
    // Stores the widths as seen on screen, in twips: 40 pixels become 600, and a hidden column
    // becomes 0 so that it stays hidden after loading. Column 0 is left out and keeps its default.
    for (int c = 1; c < kGridCols; ++c)
        bill_.msg.setWidth(c, msg_->isColumnHidden(c) ? 0 : msg_->columnWidth(c) * 15);
    // On failure the method ends before the button is hidden, so the user can try again.
    if (!ColumnWidths::Save(bill_.msg, mstrVchType)) {
        sd::MsgBox(QStringLiteral("The column widths could not be written to ") + ColumnWidths::FilePath(mstrVchType),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    sd::MsgBox(QStringLiteral("Saved colm width details to file. You can manualy edit colum widths by editing this file "
                              "name ") +
                   QDir::toNativeSeparators(ColumnWidths::FilePath(mstrVchType)),
               sd::MsgButtons::Ok, sd::MsgIcon::Information);
    cmdSaveColWidth->hide();
}

// Fits the window to a voucher type: settings, lists, visible fields and grid layout, in that
// order, because each step uses the one before. In edit mode it keeps the bill's own date, staff,
// modes and rates; otherwise these come from the type's defaults.
void frmEasySales::SetWindow(const QString& VchType)
{
    mstrVchType = VchType;
    const int id = kindId(VchType);
    if (id > 0)
        vch_.VchTypeID = id;
    // The settings are read once and then reused. LoadWindow clears blnFound after loading a
    // stored bill, which makes the next call read them again.
    if (!vch_.blnFound)
        mdlStock::FillVchTypeClass(*db_, vch_.VchTypeID, vch_);
    setWindowTitle(vch_.VchType + u'(' + vch_.Description + u')');
    applyTypeStyle();
    if (!vch_.blnEditMode) {
        bill_.VchDate = AppState.gdtAppDate;
        // The bound keeps a stray setting within the five modes of the box: 7 becomes 4 and -1
        // becomes 0.
        bill_.TaxModeIdx = qBound(0, vch_.DEFTAXMODEID, 4);
    }
    bill_.BlnCessIncl = false;
    cmdREfresh();
    // The refill must not change a saved bill's staff, nor a new bill's remembered salesman.
    if (vch_.blnEditMode)
        SalesLists::SelectSaved(*db_, bill_);
    else
        SalesLists::ApplyDefaults(bill_, vch_, rememberedSalesMan());
    lblAgent->setVisible(AppState.gblnAgent);
    cboAgent->setVisible(AppState.gblnAgent);
    // Without tax the tax mode is not asked (the bill stays on the first mode).
    lblTaxMode->setVisible(AppState.gblnTaxEnabled);
    cboTaxMode->setVisible(AppState.gblnTaxEnabled);
    lblPriceList->setVisible(vch_.BLNPRICELLIST);
    cboPriceList->setVisible(vch_.BLNPRICELLIST);
    // Other expense: its ledger from the company setting (23 when none), shown by the type.
    const qint64 other = static_cast<qint64>(
        fig::value(mdlMain::AppSetting(*db_, QStringLiteral("OtherExpense"), false, QStringLiteral("0"))));
    mlngOtherExpenseLID = other == 0 ? 23 : other;
    const QString alias = db_->scalar(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"),
                                      {mlngOtherExpenseLID})
                              .toString()
                              .left(15);
    // The ledger's alias, cut to its first 15 characters, serves as the caption; a blank alias
    // falls back to the standard wording.
    lblOtherExpense->setText(alias.trimmed().isEmpty() ? QStringLiteral("Other Expense:") : alias);
    lblOtherExpense->setVisible(vch_.BLNOTHEREXPENSE);
    // Round-off: typed under mode 4, shown locked under 1 to 3, hidden without round-off.
    txtRoundOff->setEnabled(vch_.RoundOffMode == 4);
    txtRoundOff->setReadOnly(vch_.RoundOffMode != 4);
    txtRoundOff->setVisible(vch_.RoundOffMode != 0);
    lblRoundOff->setVisible(vch_.RoundOffMode != 0);
    txtOtherExp->setVisible(vch_.BLNOTHEREXPENSE);
    cmdOffers->setVisible(AppState.gblnOffers);
    lblPoints->setVisible(vch_.BLNCUSTOMERPOINTS);
    lblCustomerPoints->setVisible(vch_.BLNCUSTOMERPOINTS);
    txtQuickCashReceipt->setVisible(vch_.MblnShowQuickReceipt);
    lblQuickcash->setVisible(vch_.MblnShowQuickReceipt);
    txtRoundOffLabel->hide();
    applyGridLayout();
    applyTabs();
    // Prices a new bill from the list that ApplyDefaults has chosen, so it must follow that call.
    // A stored bill is left out because it has to keep the rates it was saved with.
    if (!vch_.blnEditMode)
        SalesLines(*db_, bill_, vch_).GetPriceListRate(0);
    showBill();
    if (!vch_.blnEditMode) {
        // The key column may have moved with the type's layout: enter it afresh.
        dropEditor();
        msg_->setCurrentCell(0, keyColumn());
    }
    setUpDevices();
    // A bill loaded before the window was set up is as it was read once the type's controls are filled.
    if (vch_.blnEditMode)
        loadedEntries_.take(this);
}

// The first cell to fill in a line: the batch code when the type uses it as barcode and batches
// are on, otherwise the item code. The column is looked up at each call because setLayout can move
// it.
int frmEasySales::keyColumn() const
{
    return vch_.BlnUseBatchCodeasBarCode && AppState.gblnBatchCode ? bill_.msg.colBatchCode : bill_.msg.colItemCode;
}

// Fills the lists again without losing what is on screen: the controls are read into bill_ first,
// since showBill at the end rewrites them from there.
void frmEasySales::cmdREfresh()
{
    readControls();
    SalesLists::Refresh(*db_, bill_, vch_);
    // The print scheme positions are kept per voucher type. closeEvent writes cboInvScheme under
    // this same section and name; with nothing stored the values are -1 for the first scheme and 0
    // for the second.
    const QString section = QStringLiteral("Settings\\") + vch_.VchType;
    SalesLists::RefreshPrintSchemes(
        *db_, bill_, vch_,
        sd::registry::GetSetting(AppState.gstrAppExeName, section, QStringLiteral("cboInvScheme"), QStringLiteral("-1")).toInt(),
        sd::registry::GetSetting(AppState.gstrAppExeName, section, QStringLiteral("cboInvScheme2"), QStringLiteral("0")).toInt());
    if (!vch_.blnEditMode) {  // a loaded bill keeps its own mode of payment and tax mode
        bill_.MOP = qBound(0, vch_.DEFMOPID, 3);
        bill_.TaxModeIdx = AppState.gblnTaxEnabled ? qBound(0, vch_.DEFTAXMODEID, 4) : 0;
    }
    cboTaxMode->setEnabled(!vch_.BLNLOCKTAXMODE);
    cboMOP->setEnabled(!vch_.BLNLOCKMOP);
    dtpVchDate->setEnabled(!vch_.BLNDisableDateEditing);
    showBill();
}

// The percentages are changed in bill_, so values still in the controls are read in first and the
// new lines and totals are shown afterwards.
void frmEasySales::ChangeTaxPercentages()
{
    readControls();
    SalesLines(*db_, bill_, vch_).ChangeTaxPercentages();
    showBill();
}

void frmEasySales::showLists()
{
    const std::pair<QComboBox*, const PickList*> lists[] = {
        {cboSalesMan, &bill_.SalesMen},     {cboAgent, &bill_.Agents},          {cboPriceList, &bill_.PriceLists},
        {cboInvScheme, &bill_.InvSchemes}, {cboInvScheme2, &bill_.InvSchemes2}};
    for (const auto& [combo, list] : lists) {
        // The comparison stops at the first difference in id or text. A box that already matches
        // is not cleared and gets only its selection and enabled state.
        bool same = combo->count() == list->items.size();
        for (int i = 0; same && i < combo->count(); ++i)
            same = combo->itemData(i).toLongLong() == list->items[i].id && combo->itemText(i) == list->items[i].text;
        if (!same) {
            combo->clear();
            for (const ListEntry& e : list->items)
                combo->addItem(e.text, e.id);
        }
        // With nothing chosen the index is -1, which shows an empty box instead of the first
        // entry.
        combo->setCurrentIndex(list->chosen() ? list->index : -1);
        combo->setEnabled(list->enabled);
    }
}

// Copies positions, not ids, so it is right only while the boxes show the same entries as the
// lists in bill_. After a list has changed, showLists must run before this does.
void frmEasySales::readLists()
{
    bill_.SalesMen.index = cboSalesMan->currentIndex();
    bill_.Agents.index = cboAgent->currentIndex();
    bill_.PriceLists.index = cboPriceList->currentIndex();
    bill_.InvSchemes.index = cboInvScheme->currentIndex();
    bill_.InvSchemes2.index = cboInvScheme2->currentIndex();
    // Without a chosen price list the id and text already in the bill are kept, not cleared.
    if (bill_.PriceLists.chosen()) {
        bill_.PriceListID = bill_.PriceLists.id();
        bill_.PriceListText = bill_.PriceLists.text();
    }
}

// Opens the window for a new bill or for the stored bill RefID. It returns false when the user
// lacks the right, when a new bill's type is not found or when the bill cannot be loaded; the
// new-bill path goes through newEntry, the other through SalesLines::LoadBill.
bool frmEasySales::LoadWindow(const QString& VchType, bool blnEditMode, qint64 RefID, const QString&,
                              bool blnSupressUserPermission, qint64 SelItemID, bool bLNsUPRESSbEGINTRANS)
{
    vch_.blnFromDeliveryNote = false;
    mblnSupressBeginTrans = bLNsUPRESSbEGINTRANS;
    mstrVchType = VchType;
    const int id = kindId(VchType);
    if (id > 0) {
        vch_.VchTypeID = id;
    } else {
        // A user type: its own row by name.
        const auto v = db_->scalar(QStringLiteral("SELECT VchTypeID FROM tblVchType WHERE VchType = ?"), {VchType});
        vch_.VchTypeID = v.toInt();
    }
    if (!blnSupressUserPermission && !mdlControlManager::CheckPermission(mdlRights::Open, VchType, false))
        return false;
    cmdSave->setText(QStringLiteral("Save [F5]"));
    vch_.blnEditMode = blnEditMode;
    lblRoundOff->setText(sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"),
                                                  QStringLiteral("RoundOffCaption"), QStringLiteral("RoundOff(+/-)")));
    if (!blnEditMode) {
        if (!vch_.blnFound)
            mdlStock::FillVchTypeClass(*db_, vch_.VchTypeID, vch_);
        if (!bill_.ListsLoaded)
            SalesLists::Refresh(*db_, bill_, vch_);
        // FillVchTypeClass supplies the type's name, so a name still empty here means that the id
        // led to no type, and no entry may start.
        if (vch_.VchType.isEmpty()) {
            sd::ShowError(QStringLiteral("The voucher type ") + VchType + QStringLiteral(" is not found."));
            return false;
        }
        newEntry(false);
        cmdPrint->setEnabled(false);
        const QString file = unsavedBillFile(VchType);
        if (QFile::exists(file)) {
            if (sd::AskYesNo(QStringLiteral("an un saved bill is present. Do you want to load it now")))
                CalcAmounts();
            else
                QFile::remove(file);
        }
        return true;
    }
    mdlStock::FillVchTypeClass(*db_, vch_.VchTypeID, vch_);
    // Set once more after the fill, so that edit mode holds whatever FillVchTypeClass has put into
    // vch_.
    vch_.blnEditMode = true;
    applyGridLayout();
    cmdPrint->setEnabled(true);
    cmdSave->setText(QStringLiteral("Update [F5].."));
    if (!bill_.ListsLoaded)
        SalesLists::Refresh(*db_, bill_, vch_);
    // The editor where the cursor waited covers a cell that now holds the loaded bill's line.
    mblnSyncing = true;
    GridCellEditor::DiscardEditor(msg_);
    // Leaves no current cell, so that choosing one later counts as a move and brings up its
    // editor. mblnSyncing keeps the cell handler from working on the old line meanwhile.
    msg_->setCurrentCell(-1, -1);
    mblnSyncing = false;
    qint64 sel = SelItemID;
    // sel works both ways: it goes in as the item to look for and comes back negative when a line
    // is found. For bill row 3 it is -3, and the code below then selects screen row 2.
    if (!SalesLines(*db_, bill_, vch_).LoadBill(RefID, &sel))
        return false;
    SalesLists::SelectSaved(*db_, bill_);
    loadDocumentLists();
    // Makes the next new entry or SetWindow read the type's settings afresh instead of going on
    // with those of this bill.
    vch_.blnFound = false;
    vch_.strOldLogText = bill_.LogSummary(QStringLiteral("dd/MMM/yyyy"));
    showBill();
    // The bill as read, for the user log of its next save.
    vch_.strOldWindowData = mdlGridPrint::SerializeWindow(this);
    // The entries are taken after showBill has filled the controls, because changedSinceLoad
    // compares with this state; taken earlier, the filling itself would look like a change by the
    // user.
    loadedEntries_.take(this);
    if (sel < 0)
        msg_->setCurrentCell(static_cast<int>(-sel) - 1, 1);
    return true;
}

// Starts an empty bill under the current type. The editor is closed first, then the bill is
// cleared and given its defaults, then the controls outside the bill are reset, and only at the
// end are the amounts calculated and the first cell entered.
void frmEasySales::newEntry(bool blnFromDeliveryNote)
{
    // Whatever an editor still holds belongs to the bill that is going.
    mblnSyncing = true;
    GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(msg_->currentRow()));
    msg_->setCurrentCell(-1, -1);
    mblnSyncing = false;
    // Typed numbering: the box keeps the last number for the user to overtype.
    const QString keptNo = vch_.numberingCode >= 2 ? txtVchNo->text() : QString();
    // A bill built from delivery notes keeps their party.
    const qint64 keptPartyID = bill_.PartyID;
    const QString keptParty = bill_.Party, keptAddress = bill_.PartyAddress;
    // What is to be kept has been copied out above, because clear empties the number and the party
    // along with the lines.
    bill_.clear();
    bill_.VchNo = keptNo;
    bill_.VchDate = AppState.gdtAppDate;
    // A fresh bill begins with party 100; the party saved above replaces it only when the bill
    // comes from delivery notes.
    bill_.PartyID = 100;
    if (blnFromDeliveryNote) {
        bill_.PartyID = keptPartyID;
        bill_.Party = keptParty;
        bill_.PartyAddress = keptAddress;
    } else {
        clearDocumentLists();
    }
    vch_.blnFromDeliveryNote = false;
    // The type's last charges, when it keeps them for the next bill.
    if (vch_.blnExtraAccounts && vch_.BLNSAVEEXTRAACCOUNTS && db_) {
        try {
            // A failed read is no reason to refuse the bill: the user gets a warning and the entry
            // goes on without the last charges.
            bill_.Accounts = mdlAccounts::LoadLastExtraAccounts(*db_, vch_.VchType);
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
    }
    bill_.MOP = qBound(0, vch_.DEFMOPID, 3);
    // The tax mode box is hidden without tax: its default must not tax the bill behind the user's back.
    bill_.TaxModeIdx = AppState.gblnTaxEnabled ? qBound(0, vch_.DEFTAXMODEID, 4) : 0;
    // Numbering code 0 gives a number that cannot be changed, 1 proposes one that can, and 2 or
    // more leaves numbering to the user.
    bill_.VchNoEnabled = vch_.numberingCode >= 1;
    // The proposal is the type's prefix and the next free number of this type: with prefix "S" and
    // 58 as the next number it is "S58".
    if (vch_.numberingCode <= 1 && db_)
        bill_.VchNo = vch_.Prefix + QString::number(mdlControlManager::GetNextID(
                                        *db_, QStringLiteral("tblSales"), QStringLiteral("AutoNum"),
                                        QStringLiteral("VchType = ?"), {vch_.VchType}));
    // The offered number is kept apart from VchNo, which the user may overtype.
    bill_.ProposedVchNo = bill_.VchNo;
    SalesLists::ApplyDefaults(bill_, vch_, rememberedSalesMan());
    vch_.blnEditMode = false;
    gcolSelectedItem.reset();
    gcolSelectedParty.reset();
    cmdSave->setText(QStringLiteral("Save [F5]"));
    txtParty->setReadOnly(false);
    // The payment panel, the linked receipt, the card bank and the offers start afresh.
    FraMixedPaymentMode->hide();
    for (QLineEdit* e : {txtCashPaid, txtCardPaid, txtCouponAmt, txtQuickCashReceipt})
        e->clear();
    for (int i = 0; i < 5; ++i)
        txtCardDet[i]->clear();
    for (int i = 0; i < 4; ++i) {
        txtDenomination[i]->clear();
        txtCouponNos[i]->clear();
    }
    lblCardType->clear();
    lblCredit->setText(QStringLiteral("0"));
    lblReceipt->clear();
    // The Tag goes back to 0 together with the text, so the new bill does not stay tied to the
    // previous bill's receipt; the card bank below is handled the same way.
    lblReceipt->setProperty("Tag", 0);
    lblReceipt->setAutoFillBackground(false);
    lblCardBank->clear();
    lblCardBank->setProperty("Tag", 0);
    msgPartyList->hide();
    setProperty("PartyAsked", false);
    mblnBillChanged = false;
    // Cost rates and descriptions are never left in sight for the next customer.
    for (int c : {int(colDescription), int(colCostRate)}) {
        // Both places are needed: hiding the column on screen alone would last only until
        // showGridWidths next takes the width from the bill.
        bill_.msg.setWidth(c, 0);
        msg_->setColumnHidden(c, true);
    }
    txtTaxAmount->setVisible(AppState.gblnTaxEnabled);
    lblTaxAmount->setVisible(AppState.gblnTaxEnabled);
    tabSales->setCurrentIndex(TabGeneral);
    CalcAmounts();
    // The cell is entered after the calculation, when the empty entry line is in place; screen row
    // 0 is the first item line.
    msg_->setCurrentCell(0, keyColumn());
    showBill();
}

// Sets name and id only. The type's settings are not read here, and blnFound is left as it is.
void frmEasySales::setVchType(const QString& VchType, int VchTypeID)
{
    vch_.VchType = VchType;
    vch_.VchTypeID = VchTypeID;
}

// Works on bill_, not on the controls. A caller that reacts to typing has to call readControls
// first, because showBill afterwards overwrites the boxes with what the bill holds.
void frmEasySales::CalcAmounts()
{
    SalesCalc(bill_, vch_).CalcAmounts();
    showBill();
}

// Has meaning only after loadedEntries_.take has run, which LoadWindow and SetWindow do for a
// stored bill; confirmClose therefore asks it in edit mode only.
bool frmEasySales::changedSinceLoad() const
{
    return loadedEntries_.changed(this, {msg_});
}

// Returns true when the window may close. A stored bill leads to a question only if it was
// changed, a new one only if it has a line with an item; a bill just saved passes without asking.
bool frmEasySales::confirmClose()
{
    if (mblnSavedAndClosing)
        return true;
    // A saved bill is still in the books: only its changes would be lost.
    if (vch_.blnEditMode)
        return !changedSinceLoad() || voucher::mayDropVoucher(true);
    // A new one with lines would be lost.
    bool lines = false;
    // Starts at 1 to skip the captions and stops at the first line with an item id. Typed text
    // without an item does not count as a line.
    for (int r = 1; r < bill_.msg.rows() && !lines; ++r)
        lines = bill_.msg.rowData(r) > 0;
    if (!lines)
        return true;
    if (!voucher::mayDropVoucher(true))
        return false;
    // Reached only when the user agrees to drop a new bill with lines; the note records the amount
    // on screen, the time and the date.
    mdlSalesPrint::ReadWriteTextFile(closedBillLog(), false,
                                     QStringLiteral("Bill With amount ") + txtBalance->text() + QStringLiteral(" is closed ") +
                                         QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP")) +
                                         QDate::currentDate().toString(QStringLiteral("dd-MMM-yyyy")));
    return true;
}

// Saves the position of the first print scheme, where cmdREfresh looks for it, and closes the
// scale port. Both wait for the user's consent, since a window that stays open still needs its
// scale.
void frmEasySales::closeEvent(QCloseEvent* e)
{
    // Every way out (Esc, the frame's button, Ctrl+F4, the program's end) asks here.
    if (!confirmClose()) {
        // Ignoring the event keeps the window open and, as it deletes itself on closing, also
        // alive.
        e->ignore();
        return;
    }
    // The scheme used last on this computer, for types that restore it.
    if (!vch_.VchType.isEmpty())
        sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings\\") + vch_.VchType,
                                  QStringLiteral("cboInvScheme"), QString::number(cboInvScheme->currentIndex()));
    // The window's own scale port goes with it; the pole display stays for the other windows.
    if (scale_)
        scale_->close();
    QWidget::closeEvent(e);
}

// Gives the salesman id that the handler in buildHeader stored for this voucher type, or 0 when
// none was. The name contains vch_.VchType, so the type has to be set before the call.
qint64 frmEasySales::rememberedSalesMan() const
{
    return sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"),
                                    QStringLiteral("SalesMan") + vch_.VchType, QStringLiteral("0"))
        .toLongLong();
}

// Taken straight from the label, so the text is empty until something has been shown there.
QString frmEasySales::lastBillText() const
{
    return lblLastbill->text();
}
