/*
 * Runs the counter's billing window: it builds the controls, passes what is typed, scanned or
 * tapped to the bill engine in c_, and redraws from that engine's bill. Item entry, scanning and
 * batch picking all end in lineAdded, and showBill then copies the bill back into the controls, so
 * c_ and not the widgets holds the truth. A filter on the child controls routes Enter, Escape,
 * taps and returned picker choices before the controls see them. LoadWindow has to run before the
 * window is used, and a successful save prints if the type asks for it and goes straight on to a
 * new entry.
 */
#include "counter/window/frmPOS.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Ids.h"
#include "core/db/Connections.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/Controls.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WorkArea.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "sales/engine/CashDrawer.h"
#include "shell/mainwindow/SiblingPrograms.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSearchItem.h"
#include "shell/pickers/frmSubWindow.h"
#include "sales/engine/SalesLines.h"
#include "voucher/window/VoucherNavigator.h"
#include "voucher/window/VoucherQuestions.h"
#include "core/ui/SavedNotice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
sd::Db& db() { return sd::gcnCompany(); }
const QString kPos = QStringLiteral("POS Billing");
// This computer's on-screen keyboard program (a per-computer setting), started without a shell.
constexpr const char* kKeyboardProgram = "ONSCREENKEYBOARDPROGRAM";
}  // namespace

// Sets up the controls, the engine, the keys and the navigator, but loads no bill. The creator
// follows with LoadWindow and drops the window if that fails, as registerWindows does.
frmPOS::frmPOS(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPOS"));
    setWindowTitle(kPos);
    build();
    c_.Open(db());
    fillSchemes();
    FillCategories();
    fillItemsonCategory(QStringLiteral("<DEMO>"));
    // No summary of an earlier bill is shown until this window saves one.
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("BalanceInfo"), QString());
    keys_.formKey = [] { return kPos; };
    keys_.voucherDate = [this] { return c_.bill.VchDate; };
    // The caption is more than a label: cmdSaveClick looks for "SaveAs" in the button's text to
    // decide whether to save a copy. Only Ctrl by itself gives SaveAs; Ctrl with Shift stays at
    // Update.
    const auto saveCaption = [this](voucher::WindowKey::Held held) {
        if (!c_.vch.blnEditMode)
            return QStringLiteral("Save [F5]");
        return held == Qt::ControlModifier ? QStringLiteral("SaveAs [F5]") : QStringLiteral("Update [F5]");
    };
    keys_.add(Qt::Key_F5, [this](auto) { cmdSaveClick(); }).names(cmdSave, saveCaption);
    // The save on the cash desk is the window's save, captioned alike.
    keys_.names(cmdDeskSave, saveCaption);
    // F7 deletes when Shift is held or the bill is already cancelled, and cancels otherwise. The
    // caption below uses the same test and must stay in step with it, since a click on the button
    // goes by the word "Delete" in its text.
    keys_.add(Qt::Key_F7, [this](voucher::WindowKey::Held held) { cmdcancelClick(held & Qt::ShiftModifier || c_.bill.Cancelled); })
        .names(cmdcancel, [this](voucher::WindowKey::Held held) {
            return held & Qt::ShiftModifier || c_.bill.Cancelled ? QStringLiteral("Delete [F7]") : QStringLiteral("Cancel [F7]");
        });
    keys_.add(Qt::Key_F3, [this](voucher::WindowKey::Held held) { nav_->FillBillList(held & Qt::ShiftModifier); });
    keys_.add(Qt::Key_F8, [this](auto) {
        c_.Refresh(db());
        showBill();
    });
    keys_.add(Qt::Key_F11, [this](auto) { openItemPicker(); });
    keys_.add(Qt::Key_F2, [this](auto) { cboSalesMan->setFocus(); });
    keys_.add(Qt::Key_F10, [this](auto) { dtpVchDate->setFocus(); });
    keys_.add(Qt::Key_F12, [this](auto) { openPartyPicker(); });
    keys_.add(Qt::Key_F6, [this](auto) { cmdPrintClick(); });
    // PageUp the next bill, PageDown the previous one, asked first only when work would be lost;
    // a combo keeps its keys.
    const auto notCombo = [](auto) { return !qobject_cast<QComboBox*>(QApplication::focusWidget()); };
    sdui::addStepping(keys_, {.step = [this](bool up) { nav_->UpdownInvoices(up); },
                              .applies = notCombo,
                              .unsaved = [this] { return unsaved(); }});
    nav_ = new voucher::VoucherNavigator(this, voucher::NavWindow::Counter);
    nav_->typeName = [] { return kPos; };
    nav_->shownDate = [this] { return c_.bill.VchDate; };
    nav_->currentId = [this] { return c_.bill.InvID; };
    // The navigator's own step is copied into the capture before the member is replaced, and still
    // serves an opened bill. A new entry has no saved position to step from, so either direction
    // goes through StepFromNew.
    nav_->step = [this, saved = nav_->step](bool up) {
        return c_.vch.blnEditMode ? saved(up)
                                  : voucher::navigation::StepFromNew(db(), voucher::navigation::navigationFor(voucher::NavWindow::Counter), kPos);
    };
    // An id of 0 asks for a new entry; any other id opens that bill for editing.
    nav_->load = [this](qint64 id) { LoadWindow(kPos, id != 0, id); };
    nav_->mayReplace = [this] { return voucher::mayDropVoucher(unsaved()); };
}

frmPOS::~frmPOS()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// Creates the controls and connects them to the bill. The handlers mostly listen to activated and
// textEdited, which Qt sends for the user's own actions only, so showBill can set the same
// controls without its values coming back as input.
void frmPOS::build()
{
    auto* top = new QGridLayout;
    auto label = [this](const QString& t) { return new QLabel(t, this); };
    txtVchNo = new QLineEdit(this);
    txtVchNo->setObjectName(QStringLiteral("txtVchNo"));
    dtpVchDate = new QDateEdit(this);
    dtpVchDate->setObjectName(QStringLiteral("dtpVchDate"));
    dtpVchDate->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    txtParty = new QLineEdit(this);
    txtParty->setObjectName(QStringLiteral("txtParty"));
    cboMOP = new QComboBox(this);
    cboMOP->setObjectName(QStringLiteral("cboMOP"));
    cboMOP->addItems({QStringLiteral("CASH"), QStringLiteral("CREDIT"), QStringLiteral("CARD")});
    cboSalesMan = new QComboBox(this);
    cboSalesMan->setObjectName(QStringLiteral("cboSalesMan"));
    cboTaxMode = new QComboBox(this);
    cboTaxMode->setObjectName(QStringLiteral("cboTaxMode"));
    // Entries are added from 0 upwards without gaps, so the combo's index is the tax mode itself
    // and can go straight into TaxModeIdx.
    for (int i = 0; i <= sales::TaxOnMRP; ++i)
        cboTaxMode->addItem(sales::taxModeText(i));
    cboPriceList = new QComboBox(this);
    cboPriceList->setObjectName(QStringLiteral("cboPriceList"));
    cboAgent = new QComboBox(this);
    cboAgent->setObjectName(QStringLiteral("cboAgent"));
    connect(cboAgent, &QComboBox::activated, this, [this](int i) {
        c_.bill.Agents.index = i;
        c_.bill.AgentID = c_.bill.Agents.id();
    });
    connect(cboSalesMan, &QComboBox::activated, this, [this](int i) { c_.bill.SalesMen.index = i; });
    connect(cboPriceList, &QComboBox::activated, this, [this](int i) { c_.bill.PriceLists.index = i; });
    // A list the price list window adds (F3) joins the bill's lists, chosen.
    connect(cboPriceList, &QComboBox::currentIndexChanged, this, [this](int i) {
        auto& lists = c_.bill.PriceLists;
        // Copies only the entries the bill's list lacks: with three in the bill and four in the
        // combo, just index 3 is added. This signal also comes for changes made in code, which is
        // why showBill blocks it while refilling the combo.
        for (int k = lists.items.size(); k < cboPriceList->count(); ++k)
            lists.items.push_back({cboPriceList->itemData(k).toLongLong(), cboPriceList->itemText(k)});
        lists.index = i;
    });
    connect(cboTaxMode, &QComboBox::activated, this, [this](int i) {
        changed_ = true;
        c_.bill.TaxModeIdx = i;
        // The question comes only when the bill has a positive balance. With no balance, or on a
        // No, the lines keep their percentages and the amounts are recalculated under the new
        // mode.
        if (c_.bill.Balance > 0 &&
            sd::MsgBox(QStringLiteral("Do you want to change tax percentages automatically. it may affect your bill amount"),
                       sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes)
            c_.ChangeTaxPercentages(db());
        else
            c_.CalcAmounts();
        showBill();
    });
    connect(txtParty, &QLineEdit::textEdited, this, [this](const QString& t) { partyEdited(t); });
    lblPartyName = new QLabel(this);
    lblPartyName->setObjectName(QStringLiteral("lblPartyName"));
    lblDiscount = new QLabel(this);
    lblDiscount->setObjectName(QStringLiteral("lblDiscount"));
    txtQty = new QLineEdit(this);
    txtQty->setObjectName(QStringLiteral("txtQty"));
    txtItem = new QLineEdit(this);
    txtItem->setObjectName(QStringLiteral("txtItem"));
    txtBarCode = new QLineEdit(this);
    txtBarCode->setObjectName(QStringLiteral("txtBarCode"));
    cbo = new QLineEdit(this);
    cbo->setObjectName(QStringLiteral("cbo"));
    top->addWidget(label(QStringLiteral("Inv No:")), 0, 0);
    top->addWidget(txtVchNo, 0, 1);
    top->addWidget(label(QStringLiteral("Date:")), 0, 2);
    top->addWidget(dtpVchDate, 0, 3);
    top->addWidget(label(QStringLiteral("Party [F12]")), 0, 4);
    top->addWidget(txtParty, 0, 5);
    top->addWidget(cboMOP, 0, 6);
    top->addWidget(lblPartyName, 0, 7);
    top->addWidget(label(QStringLiteral("Sales Man [F2]:")), 2, 0);
    top->addWidget(cboSalesMan, 2, 1);
    top->addWidget(label(QStringLiteral("Tax Mode:")), 2, 2);
    top->addWidget(cboTaxMode, 2, 3);
    top->addWidget(label(QStringLiteral("Price List:")), 2, 4);
    top->addWidget(cboPriceList, 2, 5);
    top->addWidget(cboAgent, 2, 6);
    top->addWidget(label(QStringLiteral("Qty:")), 1, 0);
    top->addWidget(txtQty, 1, 1);
    top->addWidget(label(QStringLiteral("Item Code[F11]: ")), 1, 2);
    top->addWidget(txtItem, 1, 3, 1, 2);
    top->addWidget(label(QStringLiteral("Bar Code:")), 1, 5);
    top->addWidget(txtBarCode, 1, 6);
    top->addWidget(label(QStringLiteral("Batch:")), 2, 7);
    top->addWidget(cbo, 2, 8);

    msg = new QTableWidget(this);
    msg->setObjectName(QStringLiteral("msg"));
    msg->setColumnCount(counter::kCounterCols);
    msg->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
    msg->verticalHeader()->hide();
    // A line's quantity is changed in the grid; the bill follows.
    connect(msg, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (it->column() != kQtyColumn)
            return;
        c_.bill.msg.setText(it->row() + 1, sales::colQty, it->text().trimmed());
        c_.CalcAmounts();
        changed_ = true;
        showBill();
    });

    // The batch box over a line's batch cell: a code typed there gives the line that batch.
    // (Taken into the grid the first time a batch cell becomes current.)
    cboBatch = new QComboBox(this);
    cboBatch->setObjectName(QStringLiteral("cboBatch"));
    cboBatch->setEditable(true);
    cboBatch->setInsertPolicy(QComboBox::NoInsert);
    cboBatch->hide();
    connect(cboBatch->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { batchBoxTyped(t); });
    connect(msg, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        cboBatch->hide();
        if (row < 0 || col != c_.bill.msg.colBatchCode || !AppState.gblnBatchCode || msg->isColumnHidden(col))
            return;
        // visualRect answers in the viewport's coordinates, so the box has to be the viewport's
        // child to land on the cell. Changing a widget's parent hides it, so the show below must
        // come afterwards.
        if (cboBatch->parentWidget() != msg->viewport())
            cboBatch->setParent(msg->viewport());
        cboBatch->setGeometry(msg->visualRect(msg->model()->index(row, col)));
        // setEditText does not send textEdited, so filling the box with the line's present batch
        // does not count as typing a new one.
        cboBatch->setEditText(c_.bill.msg.text(row + 1, c_.bill.msg.colBatchCode));
        cboBatch->show();
        cboBatch->setFocus();
        cboBatch->lineEdit()->selectAll();
    });
    // A double click on a line's item name opens the item.
    connect(msg, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        // The line's row data is the item's id, handed to the item window as the record to edit; a
        // line without one opens nothing.
        const qint64 item = c_.bill.msg.rowData(row + 1);
        if (col != kItemNameColumn || item <= 0)
            return;
        if (QWidget* w = sd::launcher::OpenOrSay({QStringLiteral("frmItem"), QStringLiteral("Item"), QString(), true, item, {}}))
            w->setFocus();
    });

    // The item's batches, offered over the bill under the item box: a touch on a batch's arrow
    // (or Enter on its row) adds the item in that batch.
    msgshowbatch = new QTableWidget(this);
    msgshowbatch->setObjectName(QStringLiteral("msgshowbatch"));
    msgshowbatch->setColumnCount(3);
    msgshowbatch->setHorizontalHeaderLabels({QStringLiteral("BatchCode"), QStringLiteral("MRP"), QString()});
    msgshowbatch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgshowbatch->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgshowbatch->verticalHeader()->hide();
    // Widths given in twips are divided by 15 to get pixels, 1440 twips to the inch at 96 pixels
    // to the inch. The division drops the remainder, so 2000 becomes 133 and 1000 becomes 66.
    msgshowbatch->setColumnWidth(0, 2000 / 15);
    msgshowbatch->setColumnWidth(1, 1000 / 15);
    msgshowbatch->setColumnWidth(2, 60);
    msgshowbatch->hide();
    connect(msgshowbatch, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (c == 2)
            pickBatch(r);
    });
    // textChanged also comes when code clears the box, so the batch list goes away after a line is
    // added as well as when the user empties the box.
    connect(txtItem, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.trimmed().isEmpty())
            msgshowbatch->hide();
    });

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblBalanceInfo = new QLabel(this);
    lblBalanceInfo->setObjectName(QStringLiteral("lblBalanceInfo"));
    txtBalance = new QLabel(this);
    txtBalance->setObjectName(QStringLiteral("txtBalance"));
    QFont big = txtBalance->font();
    big.setPointSize(20);
    big.setBold(true);
    txtBalance->setFont(big);

    cmdSave = new QPushButton(QStringLiteral("Save [F5]"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdcancel = new QPushButton(QStringLiteral("Cancel [F7]"), this);
    cmdcancel->setObjectName(QStringLiteral("cmdcancel"));
    cmdCashDesk = new QPushButton(QStringLiteral("Cash Desk"), this);
    cmdCashDesk->setObjectName(QStringLiteral("cmdCashDesk"));
    auto* cmdOSK = new QPushButton(QStringLiteral("Keyboard"), this);
    cmdOSK->setObjectName(QStringLiteral("cmdOSK"));
    connect(cmdOSK, &QPushButton::clicked, this, [] {
        shell::siblings::Start(QString::fromLatin1(kKeyboardProgram), QStringLiteral("On-screen Keyboard"), {});
    });
    // Without a focus policy a click leaves the cursor in the box being filled, so the on-screen
    // keyboard has a box to type into and a save can still tell whether the party box had the
    // focus.
    for (QPushButton* b : {cmdSave, cmdcancel, cmdCashDesk, cmdOSK})
        b->setFocusPolicy(Qt::NoFocus);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSaveClick(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancelClick(cmdcancel->text().contains(u"Delete")); });
    connect(cmdCashDesk, &QPushButton::clicked, this, [this] { openDesk(); });
    auto* buttons = new QHBoxLayout;
    auto* notes = new QVBoxLayout;
    notes->addWidget(lblMessage);
    notes->addWidget(lblBalanceInfo);
    buttons->addLayout(notes, 1);
    buttons->addWidget(txtBalance);
    buttons->addWidget(cmdOSK);
    buildPrint(buttons);
    buttons->addWidget(cmdCashDesk);
    buttons->addWidget(cmdcancel);
    buttons->addWidget(cmdSave);

    buildDesk();
    buildButtons();
    buildPad();
    // The bill with its buttons under it, its totals and the pad beside it; the cash desk comes
    // up over the window. At 1366x768 the grid keeps eight lines in sight.
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(3);
    lay->addLayout(top);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(msg, 1);
    left->addWidget(touchPanel);
    body->addLayout(left, 1);
    body->addWidget(buildTotals());
    body->addWidget(fraNUmberPAD, 0, Qt::AlignTop);
    lay->addLayout(body, 1);
    lay->addLayout(buildFields());
    lay->addLayout(buttons);
    msg->verticalHeader()->setDefaultSectionSize(24);
    // The minimum is the header, eight rows of 24 pixels (192), the frame at top and bottom and
    // the horizontal scroll bar. Change the 24 here together with the section size set above.
    msg->setMinimumHeight(msg->horizontalHeader()->sizeHint().height() + 8 * 24 + 2 * msg->frameWidth() +
                          msg->horizontalScrollBar()->sizeHint().height());
    resize(1200, 650);
    sd::ui::FillWorkAreaWhenShown(this);

    // Every control shows the window the keys it is given, Shift and Ctrl among them.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    connect(txtVchNo, &QLineEdit::textEdited, this, [this](const QString& t) { c_.bill.VchNo = t; });
    // dateChanged also comes when showBill sets the date from the bill. Comparing with the bill
    // first keeps a mere redraw from marking it as changed.
    connect(dtpVchDate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (c_.bill.VchDate != d) {
            c_.bill.VchDate = d;
            changed_ = true;
        }
    });
    connect(cboMOP, &QComboBox::activated, this, [this](int i) {
        c_.bill.MOP = i;
        changed_ = true;
    });
}

// Opens a saved bill or starts a new one, and returns false when the user may not open the window
// or the bill cannot be loaded. RefID and SelItemID matter only in edit mode. On false the caller
// should not go on with the window.
bool frmPOS::LoadWindow(const QString& VchType, bool blnEditMode, qint64 RefID, qint64* SelItemID)
{
    Q_UNUSED(VchType);
    if (!mdlControlManager::CheckPermission(mdlRights::Open, kPos, false, QDate()))
        return false;
    dtpVchDate->setEnabled(mdlControlManager::CheckPermission(mdlRights::DateEditable, kPos, true, QDate()));
    if (!blnEditMode) {
        newEntry();
        return true;
    }
    if (!c_.LoadWindow(db(), RefID, SelItemID))
        return false;
    if (c_.bill.Cancelled)
        sd::MsgBox(QStringLiteral("This is a cancelled Sales."), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    changed_ = false;
    showBill();
    // Set after showBill, whose caption refresh would otherwise write over it; the next refresh
    // replaces it in turn.
    cmdSave->setText(QStringLiteral("Update [F5].."));
    return true;
}

// Also runs after each save, so it clears the message and puts the cash desk away. It leaves
// lblBalanceInfo alone, which lets the summary of the bill just saved stay readable while the next
// one is entered.
void frmPOS::newEntry()
{
    c_.newEntry(db());
    changed_ = false;
    lblMessage->clear();
    FraCashDesk->hide();
    showBill();
    if (c_.bill.VchNoEnabled)
        txtVchNo->setFocus();
    else
        txtQty->setFocus();
}

void frmPOS::fitColumns()
{
    // The line number keeps its narrow column; the other shown columns are stretched in
    // proportion across the grid.
    msg->setColumnWidth(0, msg->fontMetrics().horizontalAdvance(QStringLiteral("999")) + 8);
    // The present widths serve as weights. With 600 pixels in use and room for 900, a column of
    // 100 grows to 150 and one of 200 to 300.
    int sum = 0;
    for (int i = 1; i < msg->columnCount(); ++i)
        if (!msg->isColumnHidden(i))
            sum += msg->columnWidth(i);
    const int room = msg->viewport()->width() - 2 - msg->columnWidth(0);
    // A difference below two pixels is taken as already fitted. A grid without shown columns or
    // without room is left alone, which also keeps the division below from dividing by zero.
    if (sum <= 0 || room <= 0 || std::abs(room - sum) < 2)
        return;
    // Dividing last keeps the proportion in whole numbers, and rounding down keeps the sum within
    // the room unless the 20-pixel minimum widens a column.
    for (int i = 1; i < msg->columnCount(); ++i)
        if (!msg->isColumnHidden(i))
            msg->setColumnWidth(i, qMax(20, msg->columnWidth(i) * room / sum));
}

void frmPOS::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    fitColumns();
}

// Redraws the window from the bill and is called after changes to its lines, party or tax mode.
// The grid is refilled completely, so anything shown in it has to be in c_.bill first.
void frmPOS::showBill()
{
    const auto cols = counter::counterColumns(c_.bill.msg, AppState.gblnBatchCode);
    const auto& g = c_.bill.msg;
    QStringList heads;
    for (const auto& col : cols)
        heads << col.caption;
    msg->setHorizontalHeaderLabels(heads);
    for (int i = 0; i < cols.size(); ++i)
        msg->setColumnHidden(i, cols[i].width == 0);
    // The type's widths (twips) of item code, batch, name, quantity, rate and net amount.
    QStringList widths = c_.vch.Colwidthstr.mid(1);
    // The built-in text also splits into seven parts, because its closing semicolon leaves an
    // empty one at the end; the loop below reads just the first six.
    if (widths.size() < 7)
        widths = QStringLiteral("1500;1000;2200;800;800;800;").split(u';');
    // These grid columns stand in the order of the width entries, so the two must be changed
    // together. A width of 1500 becomes 100 pixels before fitColumns stretches it.
    const int shown[] = {c_.bill.msg.colItemCode, c_.bill.msg.colBatchCode, 4, kQtyColumn, 8, 19};
    for (int k = 0; k < 6; ++k)
        if (!msg->isColumnHidden(shown[k]))
            msg->setColumnWidth(shown[k], widths.value(k).toInt() / 15);
    fitColumns();
    // Blocks the grid's signals to the end of the method. Without it each item set below would
    // reach the itemChanged handler, which recalculates the bill and calls showBill again.
    const QSignalBlocker quiet(msg);
    msg->setRowCount(g.lineCount());
    for (int r = 1; r <= g.lineCount(); ++r)
        for (int i = 0; i < cols.size(); ++i) {
            // The column's sales member gives the matching column in the bill's own grid, as the
            // two need not be numbered alike.
            auto* it = new QTableWidgetItem(g.text(r, cols[i].sales));
            if (i == 19)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (i != kQtyColumn)
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            msg->setItem(r - 1, i, it);
        }
    txtVchNo->setText(c_.bill.VchNo);
    txtVchNo->setReadOnly(!c_.bill.VchNoEnabled);
    mdlControlManager::SetVoucherDate(dtpVchDate, c_.bill.VchDate);
    txtParty->setText(c_.bill.Party);
    cboMOP->setCurrentIndex(c_.bill.MOP);
    // The lists with the type's defaults, each locked when the type says so.
    const std::pair<QComboBox*, const sales::PickList*> lists[] = {{cboSalesMan, &c_.bill.SalesMen},
                                                                   {cboPriceList, &c_.bill.PriceLists},
                                                                   {cboAgent, &c_.bill.Agents}};
    for (const auto& [box, list] : lists) {
        // Clearing a combo moves its index to -1. For the price list that would reach the
        // currentIndexChanged handler and wipe the bill's choice before it is read back below.
        const QSignalBlocker quietList(box);
        box->clear();
        for (const sales::ListEntry& e : list->items)
            box->addItem(e.text, e.id);
        box->setCurrentIndex(list->index);
        box->setEnabled(list->enabled);
    }
    cboPriceList->setVisible(c_.vch.BLNPRICELLIST);
    cboAgent->setVisible(AppState.gblnAgent);
    cboTaxMode->setCurrentIndex(c_.bill.TaxModeIdx);
    cboTaxMode->setEnabled(!c_.vch.BLNLOCKTAXMODE);
    cboTaxMode->setVisible(AppState.gblnTaxEnabled);
    cboMOP->setEnabled(!c_.vch.BLNLOCKMOP);
    // This can only take the date away, never give it back: a date box locked by the rights check
    // in LoadWindow stays locked whatever the type allows.
    dtpVchDate->setEnabled(dtpVchDate->isEnabled() && !c_.vch.BLNDisableDateEditing);
    // A bill without lines shows a fixed text in the large label rather than a zero amount.
    txtBalance->setText(hasLines() ? fig::amount(c_.bill.Balance) : QStringLiteral("SD 6.3"));
    showTotals();
    showFields();
    // Runs at each redraw because the captions depend on whether a saved bill is open and whether
    // it is cancelled, and both may just have changed.
    keys_.refreshCaptions();
    showDesk();
}

void frmPOS::openPartyPicker()
{
    txtParty->setFocus();
    frmLedgerSubWindow::instance().OpenFor(txtParty, QStringLiteral("Sales"), false);
}

// Runs each time the party box gets the focus, which is also how a choice made in the ledger
// picker comes back: the picker leaves it in gcolSelectedParty.
void frmPOS::partyEntered()
{
    // Ids up to 100 mean no customer of the books and are brought to the single value 100: 0 and
    // 57 both become 100, while 101 stays. The credit check below relies on the same border.
    if (c_.bill.PartyID < 101)
        c_.bill.PartyID = 100;
    if (!gcolSelectedParty) {
        // A credit bill needs a customer of the books.
        if (cboMOP->currentIndex() == 1 && c_.bill.PartyID < 101)
            openPartyPicker();
        return;
    }
    // The choice is copied and the global emptied before it is used, so the next focus on the box
    // does not take the same party again.
    const PartyChoice choice = *gcolSelectedParty;
    gcolSelectedParty.reset();
    changed_ = true;
    c_.TakeParty(db(), choice);
    showBill();
}

// Runs at every keystroke, so the code is looked up while still incomplete; the name and message
// labels show what the engine found for the text so far.
void frmPOS::partyEdited(const QString& text)
{
    changed_ = true;
    setWindowTitle(kPos + u'(' + c_.vch.Description + QStringLiteral(")") + QStringLiteral(" [ ") + text + QStringLiteral(" ] "));
    c_.LookupCustomerCode(db(), text);
    lblPartyName->setText(c_.PartyName);
    lblMessage->setText(c_.Message);
}

// Bills the code in the item box with the quantity typed. Returns false for an empty box, a
// refused quantity or an unknown item, and true otherwise, even when the batch has yet to be
// chosen and no line exists so far.
bool frmPOS::addItem()
{
    if (txtItem->text().trimmed().isEmpty())
        return false;
    const auto entry = c_.addItem(db(), txtItem->text(), txtQty->text());
    lblMessage->setText(c_.Message);
    if (entry == counter::CounterBill::Entry::QtyRefused) {
        // The item stays; the quantity is corrected where it was typed.
        txtQty->setFocus();
        txtQty->selectAll();
        return false;
    }
    if (entry == counter::CounterBill::Entry::NotFound) {
        txtItem->clear();
        txtQty->clear();
        return false;
    }
    // While a batch is being chosen the item and quantity boxes keep their text, because pickBatch
    // reads the quantity from its box later.
    if (entry == counter::CounterBill::Entry::Added)
        lineAdded();
    else if (entry == counter::CounterBill::Entry::ChooseBatch)
        showBatches();
    return true;
}

void frmPOS::openItemPicker()
{
    // The shell's item picker on its global list, its search boxes empty; the item chosen comes
    // back into the item box.
    txtItem->setFocus();
    frmSubWindow::instance().OpenFor(txtItem, c_.vch.VchType, QString());
}

void frmPOS::takePickedItem()
{
    // The event filter queues this call at each focus on the item box, so an earlier one may have
    // used up the choice already.
    if (!gcolSelectedItem)
        return;
    const QString code = gcolSelectedItem->ItemCode;
    gcolSelectedItem.reset();
    // The picked item is billed as its code typed with Enter; the cursor then waits on the quantity.
    txtItem->setText(code);
    addItem();
}

// Lists the batches the engine left in BatchChoices, one row for each in the same order, so that
// pickBatch can use the row number as its index.
void frmPOS::showBatches()
{
    const auto& choices = c_.bill.BatchChoices;
    msgshowbatch->setRowCount(choices.size());
    for (int r = 0; r < choices.size(); ++r) {
        msgshowbatch->setItem(r, 0, new QTableWidgetItem(choices[r].BatchUnique));
        msgshowbatch->setItem(r, 1, new QTableWidgetItem(fig::amount(choices[r].MRP)));
        msgshowbatch->setItem(r, 2, new QTableWidgetItem(QStringLiteral("\u25B6")));
        msgshowbatch->setRowHeight(r, 1500 / 15);
    }
    if (choices.isEmpty()) {
        msgshowbatch->hide();
        return;
    }
    const QPoint at = txtItem->mapTo(this, QPoint(0, txtItem->height()));
    // The width is 133 + 66 + 60 pixels for the columns and 4 for the frame, 263 in all. The
    // height is the header, 4 and 100 a row, 304 and the header for three batches, cut at the
    // window's lower edge.
    msgshowbatch->setGeometry(at.x(), at.y(), 2000 / 15 + 1000 / 15 + 60 + 4,
                              qMin(height() - at.y(), msgshowbatch->horizontalHeader()->height() + 4 + int(choices.size()) * 100));
    msgshowbatch->show();
    msgshowbatch->raise();
    // With the first row current and the focus on the list, Enter takes the first batch without
    // any arrow key.
    msgshowbatch->setCurrentCell(0, 0);
    msgshowbatch->setFocus();
}

// Adds the item in the batch of the given row. A row outside the choices, such as -1 when none is
// current, or a blank batch code adds nothing and returns to the item box.
void frmPOS::pickBatch(int row)
{
    const QString code = row >= 0 && row < c_.bill.BatchChoices.size() ? c_.bill.BatchChoices[row].BatchUnique.trimmed() : QString();
    msgshowbatch->hide();
    if (code.isEmpty()) {
        txtItem->setFocus();
        return;
    }
    if (!c_.FillItemByCode(db(), 0, code, txtQty->text())) {
        lblMessage->setText(c_.Message);
        txtItem->setFocus();
        return;
    }
    lineAdded();
}

// Bills the barcode with the quantity from the quantity box. It goes directly to FillItemByCode,
// so unlike addItem it does not offer a list of batches.
void frmPOS::scanCode()
{
    if (!c_.FillItemByCode(db(), 0, txtBarCode->text(), txtQty->text())) {
        // The code stays for a second look, with the message.
        lblMessage->setText(c_.Message);
        txtBarCode->selectAll();
        return;
    }
    txtBarCode->clear();
    lineAdded();
}

// The common ending of addItem, pickBatch and scanCode once the bill has a new line. Clearing the
// item box here also hides the batch list through its textChanged handler.
void frmPOS::lineAdded()
{
    changed_ = true;
    lblMessage->clear();
    txtItem->clear();
    txtQty->clear();
    showBill();
    // A scale bill leaves its last line current at the batch, the cursor staying for the next item.
    if (c_.CurrentLine > 0 && c_.CurrentLine <= msg->rowCount()) {
        const int batch = c_.bill.msg.colBatchCode;
        // Moving the current cell would otherwise run the currentCellChanged handler, which opens
        // the batch box over the cell and takes the focus.
        const QSignalBlocker quiet(msg);
        msg->setCurrentCell(c_.CurrentLine - 1, msg->isColumnHidden(batch) ? kItemNameColumn : batch);
    }
    txtQty->setFocus();
}

void frmPOS::batchBoxTyped(const QString& text)
{
    // Text counts only while the box has the focus and stands over a batch cell. With no current
    // row currentRow is -1, which makes r 0 and is turned away below.
    const int r = msg->currentRow() + 1;
    if (!cboBatch->hasFocus() || msg->currentColumn() != c_.bill.msg.colBatchCode || r < 1)
        return;
    c_.BatchTyped(db(), r, text);
    changed_ = true;
    // The redraw blocks the grid's signals, so the batch box is not placed or filled anew between
    // two keystrokes.
    showBill();
}

void frmPOS::openPriceLists()
{
    // A new list; the price list window adds it to this list, chosen, when it is saved.
    QVariantMap opts;
    // The price list window receives the combo itself. An entry it adds there reaches the bill
    // through the currentIndexChanged handler connected in build.
    opts.insert(QStringLiteral("CtlPassed"), QVariant::fromValue<QObject*>(cboPriceList));
    sd::launcher::OpenOrSay({QStringLiteral("frmPriceList"), QStringLiteral("Price List"), QString(), false, 0, opts});
}

void frmPOS::cmdSaveClick()
{
    const bool copy = cmdSave->text().contains(u"SaveAs");
    c_.bill.SaveAs = copy;
    c_.bill.VchNo = txtVchNo->text();
    counter::CounterBill::SaveHooks hooks;
    // The focus on the party box opens the picker for a credit bill; already there, it is opened here.
    hooks.openPartyPad = [this] {
        if (txtParty->hasFocus())
            openPartyPicker();
        else
            txtParty->setFocus();
    };
    const auto result = c_.Save(db(), hooks);
    // A save that did not go through keeps the bill on screen and puts the cursor where the
    // engine's focusHint points. For the grid, focusRow is a bill line counted from 1.
    if (result != sales::SalesSave::Result::Saved) {
        showBill();
        if (c_.focusHint == u"txtVchNo")
            txtVchNo->setFocus();
        else if (c_.focusHint == u"txtParty")
            txtParty->setFocus();
        else if (c_.focusHint == u"msg" && c_.focusRow >= 1)
            msg->setCurrentCell(c_.focusRow - 1, 1);
        return;
    }
    // The summary travels through the settings: the constructor empties this entry, and it is read
    // back after a successful save.
    lblBalanceInfo->setText(sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("BalanceInfo")));
    if (c_.vch.BLNOPENCASHDRAWER)
        sales::OpenCashDrawer();
    // The bill as saved is printed before the next one starts.
    changed_ = false;
    sdui::TellSaved(c_.vch.VchType + u' ' + c_.bill.VchNo);
    // Either setting leads to cmdPrintClick, and just once when both are on.
    if (c_.vch.BLNPRINTIMMEDIATELY || c_.vch.BLNSHOWPREVIEW)
        cmdPrintClick();
    newEntry();
}

// Cancels or deletes the opened bill. Rights are checked first, then that a saved bill is open,
// and only then is the user asked, with No as the default answer. Both go through DeleteEntry,
// whose flag is true for a cancel.
void frmPOS::cmdcancelClick(bool deleting)
{
    if (!mdlControlManager::CheckPermission(deleting ? mdlRights::Delete : mdlRights::Cancel, kPos, false, QDate()))
        return;
    if (!c_.vch.blnEditMode) {
        sd::MsgBox(QStringLiteral("Select the entry at edit mode and try to delete"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return;
    }
    const QString ask = deleting ? QStringLiteral("Are you sure to delete this entry") : QStringLiteral("Are you sure to Cancel this entry");
    if (sd::MsgBox(ask, sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes) {
        // The question takes the keyboard, so a Shift released while it was up may go unseen here
        // and leave the button reading "Delete".
        keys_.refreshCaptions();
        return;
    }
    if (c_.DeleteEntry(db(), !deleting)) {
        changed_ = false;
        // Must be set before close, as closeEvent reads it to skip the question about unsaved
        // work.
        closing_ = true;
        close();
    }
}

// Refreshes the captions when Shift or Ctrl goes down or up, and returns true for those two keys
// only. The event filter ignores the result, so the control still receives the key.
bool frmPOS::modifierKey(const QKeyEvent* k)
{
    // Shift and Ctrl change the captions while they are held, whatever control has the focus.
    if (k->key() != Qt::Key_Control && k->key() != Qt::Key_Shift)
        return false;
    // The key's own flag is set or cleared by hand, because what modifiers() says about the very
    // key that is changing is not dependable. Pressing Shift with Ctrl held gives both; letting go
    // of Ctrl then leaves Shift.
    auto held = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const auto flag = k->key() == Qt::Key_Control ? Qt::ControlModifier : Qt::ShiftModifier;
    held = k->type() == QEvent::KeyPress ? held | flag : held & ~flag;
    keys_.refreshCaptions(held);
    return true;
}

void frmPOS::keyPressEvent(QKeyEvent* e)
{
    if (modifierKey(e))
        return;
    if (e->key() == Qt::Key_Escape) {
        // The first Escape only puts the cash desk away; a second one closes the window.
        if (FraCashDesk->isVisible()) {
            FraCashDesk->hide();
            return;
        }
        close();
        return;
    }
    if (keys_.keyPress(e))
        return;
    QWidget::keyPressEvent(e);
}

void frmPOS::keyReleaseEvent(QKeyEvent* e)
{
    if (!modifierKey(e))
        keys_.keyRelease(e);
    QWidget::keyReleaseEvent(e);
}

void frmPOS::closeEvent(QCloseEvent* e)
{
    // A reopened bill that was changed asks too; one closed by its cancel or delete does not.
    if (!closing_ && !voucher::mayDropVoucher(unsaved())) {
        e->ignore();
        return;
    }
    e->accept();
}

// Sees the events of the child controls ahead of them. Returning true ends the event there, while
// the blocks before the KeyPress part only react and let the control have it too. Within that part
// the order counts, as the special cases have to come before the general Enter rules at the end.
bool frmPOS::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
        modifierKey(static_cast<QKeyEvent*>(e));
    // The grid's cell editors take Enter as the end of the entry.
    if (o == msg->viewport() && e->type() == QEvent::ChildAdded)
        if (auto* editor = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()))
            editor->installEventFilter(this);
    // Queued so that the buttons are laid out again after the resize has finished, not from inside
    // it.
    if (o == msgItems->viewport() && e->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, [this] { refitButtons(); }, Qt::QueuedConnection);
    if (o == txtParty && e->type() == QEvent::FocusIn)
        partyEntered();
    // Queued so that the focus change is complete before addItem bills the item and moves the
    // focus on to the quantity.
    if (o == txtItem && e->type() == QEvent::FocusIn && gcolSelectedItem)
        QMetaObject::invokeMethod(this, [this] { takePickedItem(); }, Qt::QueuedConnection);
    // A tap on the bill number lists every computer's bills (a second tap puts the list away).
    if (o == txtVchNo && e->type() == QEvent::MouseButtonPress)
        nav_->FillBillList(true);
    if (o == lblRoundOff && e->type() == QEvent::MouseButtonDblClick)
        editRoundOffCaption();
    // A tap on an amount box makes it the pad's target.
    if (e->type() == QEvent::MouseButtonPress && o->property("padMode").isValid())
        openPad(static_cast<QWidget*>(o), o->property("padMode").toString());
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        auto* editor = qobject_cast<QWidget*>(o);
        if (o == cboPriceList && k->key() == Qt::Key_F3) {
            openPriceLists();
            return true;
        }
        if (o == cboPriceList && mdlControlManager::ChangeFocus(k->key(), k->modifiers(), cboPriceList))
            return true;
        // Enter leaves the batch box for the next item, Escape for the grid.
        if ((o == cboBatch || o == cboBatch->lineEdit()) &&
            (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape)) {
            // Both keys end here with true. An Escape passed on could reach keyPressEvent and
            // close the whole window.
            cboBatch->hide();
            if (k->key() == Qt::Key_Escape)
                msg->setFocus();
            else
                txtQty->setFocus();
            return true;
        }
        // The commit has to come before the close: it writes the typed quantity into the grid,
        // from where itemChanged takes it to the bill. NoHint keeps the grid from opening an
        // editor on another cell.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && editor && editor->parent() == msg->viewport()) {
            emit msg->itemDelegate()->commitData(editor);
            emit msg->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
        if (o == msgshowbatch) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                pickBatch(msgshowbatch->currentRow());
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                msgshowbatch->hide();
                txtItem->setFocus();
                return true;
            }
        }
        // Back from the quantity is the bill number, as Enter there comes on to the quantity.
        if (o == txtQty && (k->key() == Qt::Key_Backtab || ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                                                            (k->modifiers() & Qt::ShiftModifier)))) {
            // Handled before the plain Enter rule below, which does not look at Shift and would
            // send the cursor on to the item box instead.
            txtVchNo->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        // Space in the barcode box looks the batch up instead of typing a blank.
        if (o == txtBarCode && k->key() == Qt::Key_Space) {
            frmSearchItem2::Open(txtBarCode, QStringLiteral("Sales"));
            return true;
        }
        // Enter leads from the bill number to the quantity and on to the item. Enter there adds
        // the line and lineAdded returns to the quantity, so a whole bill can be typed without the
        // mouse.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == txtItem) {
                addItem();
                return true;
            }
            if (o == txtBarCode) {
                scanCode();
                return true;
            }
            if (o == txtQty) {
                txtItem->setFocus();
                return true;
            }
            if (o == txtVchNo) {
                txtQty->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

namespace counter {

// Registers under the name frmPOS how the window is opened and how a bill is deleted without it.
// Requests for that name depend on this having run first.
void registerWindows()
{
    sd::registerWindow(QStringLiteral("frmPOS"), [](const sd::OpenRequest& req) -> QWidget* {
        auto* w = new frmPOS;
        w->setAttribute(Qt::WA_DeleteOnClose);
        qint64 sel = req.options.value(QStringLiteral("SelItemID")).toLongLong();
        // A refused or failed load deletes the window before it is ever shown, and the null result
        // tells the caller that nothing was opened.
        if (!w->LoadWindow(kPos, req.editMode, req.id, &sel)) {
            delete w;
            return nullptr;
        }
        return w;
    });
    // Deleted from the Edit Window through the same unit as the window's own delete.
    sd::registerVoucherDeleter(QStringLiteral("frmPOS"), [](const sd::OpenRequest& r) {
        // Works on a bill of its own with no window. It is loaded before the rights check because
        // that check needs the bill's date.
        CounterBill c;
        c.Open(db());
        if (!c.LoadWindow(db(), r.id))
            return sd::DeleteOutcome::NotDeleted;
        if (!mdlControlManager::CheckPermission(mdlRights::Delete, kPos, false, c.bill.VchDate))
            return sd::DeleteOutcome::NotDeleted;
        if (sd::MsgBox(r.options.value(QStringLiteral("Question"), QStringLiteral("Are you sure to delete this entry")).toString(),
                       sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
            return sd::DeleteOutcome::NotDeleted;
        // The false asks for a real delete rather than a cancel, matching the !deleting that
        // cmdcancelClick passes.
        return c.DeleteEntry(db(), false) ? sd::DeleteOutcome::Deleted : sd::DeleteOutcome::NotDeleted;
    });
}

}  // namespace counter
