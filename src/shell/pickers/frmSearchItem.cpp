/*
 * Lets the user find a stock item and hands the choice to the control that asked for it. Both
 * windows follow one path: Open stores the target control, load prepares the boxes, the user's
 * picks run database lookups, and Ok writes into the target before finish closes the window and
 * returns the focus. The first window narrows down from category to item to batch, each step
 * filling the next box. The second searches again whenever its text changes and shows the hits in
 * a grid, with its search mode and stock display kept in the registry.
 */
#include "shell/pickers/frmSearchItem.h"
#include "platform/Screen.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Tray.h"
#include "shell/pickers/StockLookupEngine.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace pickers;

namespace {

// Writes a value into the caller's control, whatever kind of box it is.
void putText(QWidget* ctl, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(ctl))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(ctl))
        c->setEditText(text);
    else if (ctl)
        ctl->setProperty("text", text);
}

void giveFocus(QWidget* ctl)
{
    if (!ctl)
        return;
    // setFocus alone would only mark the widget within its own window, so that window is activated
    // first.
    ctl->activateWindow();
    ctl->setFocus();
}

const QString kSettings = QStringLiteral("Settings");
}  // namespace

// ======================= batch chooser =======================

frmSearchItem* frmSearchItem::Open(QWidget* ctl, const QString& fromWindow)
{
    // The window deletes itself on closing, so the returned pointer is good only while it is open.
    auto* w = new frmSearchItem();
    // Held through a QPointer: if the caller's control is destroyed meanwhile, this turns null and
    // Ok writes nothing.
    w->objCtlPassed = ctl;
    w->MFromWindowName = fromWindow;
    w->load();
    w->show();
    w->activateWindow();
    w->cboItemName->setFocus();
    return w;
}

frmSearchItem::frmSearchItem(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmSearchItem"));
    setWindowTitle(QStringLiteral("Search Item"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* g = new QGridLayout(this);
    // Builds one labelled, editable row. The event filter goes on the box itself because an
    // editable QComboBox takes the keyboard focus for its line edit.
    auto combo = [&](const char* name, const char* label, int row) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        auto* l = new QLabel(QString::fromLatin1(label), this);
        g->addWidget(l, row, 0);
        g->addWidget(c, row, 1);
        c->installEventFilter(this);
        return std::make_pair(c, l);
    };
    std::tie(cbocategory, lblCategory) = combo("cbocategory", "Categor&y:", 0);
    cboItemName = combo("cboItemName", "Item Name:", 1).first;
    cboItemCode = combo("cboItemCode", "Item Code:", 2).first;
    cboBatchCode = combo("cboBatchCode", "Batch Code:", 3).first;
    lblrateDisp = new QLabel(this);
    lblrateDisp->setObjectName(QStringLiteral("lblrateDisp"));
    g->addWidget(lblrateDisp, 4, 0, 1, 2);
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    g->addWidget(cmdOK, 5, 0);
    g->addWidget(cmdCancel, 5, 1);
    connect(cmdOK, &QPushButton::clicked, this, &frmSearchItem::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearchItem::cmdCancel_Click);
    // activated fires only for the user's own choice, so the index changes made in fillItems and
    // itemChosen start no further lookup.
    connect(cbocategory, QOverload<int>::of(&QComboBox::activated), this, &frmSearchItem::categoryChosen);
    connect(cboItemName, QOverload<int>::of(&QComboBox::activated), this, [this] { itemChosen(cboItemName); });
    connect(cboItemCode, QOverload<int>::of(&QComboBox::activated), this,
            [this](int i) { cboItemName->setCurrentIndex(i); });
    // Unlike activated, this also fires when the code refills the box or the user types, so the
    // rate follows the text shown.
    connect(cboBatchCode, &QComboBox::currentTextChanged, this, &frmSearchItem::batchChosen);
    mdlControlManager::ApplyWindowStyle(this);
}

void frmSearchItem::load()
{
    try {
        sd::Db& db = sd::gcnCompany();
        // Up to and including the limit, the items are listed at once and the category row
        // disappears; above it the item boxes stay empty until categoryChosen runs.
        if (ActiveItemCount(db) <= kBatchChooserItemLimit) {
            cbocategory->hide();
            lblCategory->hide();
            fillItems(-1);
        } else {
            mdlControlManager::FillControl(cbocategory, QStringLiteral("SELECT CategoryID, Category FROM tblCategories ORDER BY Category"));
            cbocategory->setCurrentIndex(-1);
        }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message());
    }
}

void frmSearchItem::fillItems(qint64 categoryId)
{
    cboItemName->clear();
    cboItemCode->clear();
    // Name and code are added in step, so one index means the same item in both boxes. itemChosen
    // relies on this; sorting just one box would pair a name with another item's code.
    for (const ItemEntry& it : ActiveItems(sd::gcnCompany(), categoryId)) {
        cboItemName->addItem(it.name, it.itemId);
        cboItemCode->addItem(it.code, it.itemId);
    }
    cboItemName->setCurrentIndex(-1);
    cboItemCode->setCurrentIndex(-1);
}

void frmSearchItem::categoryChosen()
{
    if (cbocategory->currentIndex() < 0)
        return;
    // Locked while the query and a possible message box run, and unlocked after the catch, so a
    // failed lookup does not leave the box disabled.
    cbocategory->setEnabled(false);
    try {
        fillItems(cbocategory->currentData().toLongLong());
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    cbocategory->setEnabled(true);
}

// Puts both item boxes on the same index, then replaces the batches with those of that item. The
// box passed in is the one the user acted on and supplies the index.
void frmSearchItem::itemChosen(QComboBox* from)
{
    const int i = from->currentIndex();
    cboItemCode->setCurrentIndex(i);
    if (from != cboItemName)
        cboItemName->setCurrentIndex(i);
    if (i < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cboItemName->setEnabled(false);
    try {
        // Clearing and refilling change the batch text, so batchChosen can run during these lines,
        // not only after them.
        cboBatchCode->clear();
        for (const BatchEntry& b : ItemBatches(sd::gcnCompany(), cboItemName->itemData(i).toLongLong()))
            cboBatchCode->addItem(b.batchCode, b.stockId);
        // An item without batches still gets one entry, and Ok hands this text to the caller.
        if (cboBatchCode->count() == 0)
            cboBatchCode->addItem(QStringLiteral("<NONE>"));
        cboBatchCode->setCurrentIndex(0);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message());
    }
    // Reached after success and after a database error alike. Override cursors are stacked, so the
    // one set above needs its own restore.
    cboItemName->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void frmSearchItem::batchChosen()
{
    // Emptied first, so a failed lookup does not leave the previous batch's rate on screen.
    lblrateDisp->clear();
    try {
        lblrateDisp->setText(BatchRateText(sd::gcnCompany(), cboBatchCode->currentText()));
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

void frmSearchItem::cmdOK_Click()
{
    putText(objCtlPassed, cboBatchCode->currentText());
    finish();
}

void frmSearchItem::cmdCancel_Click()
{
    finish();
}

void frmSearchItem::finish()
{
    // Copied so that the focus step does not depend on a member of the closing window. The focus
    // is given after close, since closing the active window can move the activation elsewhere.
    QPointer<QWidget> target = objCtlPassed;
    close();
    giveFocus(target);
}

void frmSearchItem::keyPressEvent(QKeyEvent* e)
{
    // Takes Esc when a button or the window itself has the focus; in the boxes eventFilter has
    // already taken it.
    if (e->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool frmSearchItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->key() == Qt::Key_Escape) {
            cmdCancel_Click();
            return true;
        }
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            if (watched == cboItemName || watched == cboItemCode) {
                auto* c = static_cast<QComboBox*>(watched);
                // Typed text must match a whole entry, but case is ignored: "abc" selects "ABC",
                // while "ab" does not.
                const int i = c->findText(c->currentText(), Qt::MatchFixedString);
                if (i >= 0)
                    c->setCurrentIndex(i);
                // setCurrentIndex does not emit activated, so the batches are loaded by a direct
                // call.
                itemChosen(c);
            }
            if (watched == cboBatchCode) {
                cmdOK->setFocus();
                return true;
            }
            mdlControlManager::ChangeFocus(e->key(), e->modifiers(), static_cast<QWidget*>(watched));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ======================= stock lookup =======================

frmSearchItem2* frmSearchItem2::Open(QWidget* ctl, const QString& fromWindow)
{
    auto* w = new frmSearchItem2();
    w->objCtlPassed = ctl;
    w->MFromWindowName = fromWindow;
    w->load();
    w->show();
    w->activateWindow();
    w->cbo->setFocus();
    return w;
}

frmSearchItem2::frmSearchItem2(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmSearchItem2"));
    setWindowTitle(QStringLiteral("Search Item"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("ItemName/Code/Batch :"), this), 0, 0);
    cbo = new QComboBox(this);
    cbo->setObjectName(QStringLiteral("cbo"));
    cbo->setEditable(true);
    cbo->setInsertPolicy(QComboBox::NoInsert);
    cbo->lineEdit()->setMaxLength(4000);
    g->addWidget(cbo, 0, 1, 1, 3);
    const char* modes[3] = {"Search Anywhere[F3]", "Search Starting [F3]", "Search From List[F3]"};
    auto* group = new QButtonGroup(this);
    // The button id, the array index, the result of searchMode and the stored SearchModeBatch are
    // the same number. Reordering the labels would change the meaning of saved settings.
    for (int i = 0; i < 3; ++i) {
        Optsearchmode[i] = new QRadioButton(QString::fromLatin1(modes[i]), this);
        group->addButton(Optsearchmode[i], i);
        g->addWidget(Optsearchmode[i], 1, i);
    }
    chkShowStock = new QCheckBox(QStringLiteral("Show Stock [F4]"), this);
    g->addWidget(chkShowStock, 1, 3);
    msgItemSub = new QTableWidget(this);
    msgItemSub->setObjectName(QStringLiteral("msgItemSub"));
    msgItemSub->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgItemSub->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgItemSub->verticalHeader()->hide();
    g->addWidget(msgItemSub, 2, 0, 1, 4);
    lblrateDisp = new QLabel(this);
    g->addWidget(lblrateDisp, 3, 0, 1, 2);
    lblKeepInMemory = new QLabel(QStringLiteral("Keep In Memory"), this);
    lblKeepInMemory->installEventFilter(this);
    g->addWidget(lblKeepInMemory, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("Press F2 To show Stock of Selected Item"), this), 4, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Enter ItemName, ItemCode, BatchCode  to search . Use * for wild Card Payments (eg *150Gm*). "),
                            this),
                 5, 0, 1, 4);
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    g->addWidget(cmdOK, 6, 2);
    g->addWidget(cmdCancel, 6, 3);
    connect(cmdOK, &QPushButton::clicked, this, &frmSearchItem2::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearchItem2::finish);
    // A lambda is needed because a direct connection cannot supply the defaults of ShowSubwindow's
    // last two parameters.
    connect(cbo, &QComboBox::editTextChanged, this, [this](const QString& t) { ShowSubwindow(t); });
    connect(group, &QButtonGroup::idClicked, this, &frmSearchItem2::modeChosen);
    // Must follow the creation of the controls, since findChildren sees only widgets that exist.
    // It also reaches inner ones such as the combo's line edit, so the window keys work wherever
    // the focus is.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    mdlControlManager::ApplyWindowStyle(this);
}

void frmSearchItem2::load()
{
    // A stored value outside the range goes to the nearest mode: "7" gives 2 and "-1" gives 0.
    // Text that is no number also gives 0.
    const int mode = qBound(0, sd::registry::GetSetting(AppState.gstrAppExeName, kSettings, "SearchModeBatch", "0").toInt(), 2);
    Optsearchmode[mode]->setChecked(true);
    // setChecked does not raise idClicked, so modeChosen has not run and the list must be filled
    // here.
    if (mode == 2)
        fillCodeList();
}

int frmSearchItem2::searchMode() const
{
    for (int i = 0; i < 3; ++i)
        if (Optsearchmode[i]->isChecked())
            return i;
    return 0;
}

void frmSearchItem2::fillCodeList()
{
    // Refilling can change the edit text; blocking the signals keeps that from starting searches.
    // The typed text is saved and put back afterwards.
    const QSignalBlocker block(cbo);
    const QString text = cbo->currentText();
    mdlControlManager::FillControl(cbo, QStringLiteral("SELECT DISTINCT ItemID, ItemCode FROM tblItemMaster ORDER BY ItemCode"), true);
    cbo->setEditText(text);
}

void frmSearchItem2::modeChosen(int mode)
{
    // Reached through idClicked, so a mode the user clicks is saved, while F3 switches with
    // setChecked and leaves the stored mode as it was.
    sd::registry::SaveSetting(AppState.gstrAppExeName, kSettings, "SearchModeBatch", QString::number(mode));
    if (mode == 2)
        fillCodeList();
}

void frmSearchItem2::ShowSubwindow(const QString& SearchStr, int, bool)
{
    // A setting of "1", also the default, ticks the box again before each search, while "0" leaves
    // it as it is. Code that unticks the box must therefore save "0" before searching.
    if (sd::registry::GetSetting(AppState.gstrAppExeName, kSettings, "ShowStock", "1") == QLatin1String("1"))
        chkShowStock->setChecked(true);
    const bool stock = chkShowStock->isChecked();
    msgItemSub->clear();
    // clear empties the cells but keeps the grid's size, so the rows are cut to one. That blank
    // row remains when nothing is found.
    msgItemSub->setRowCount(1);
    try {
        const QVector<StockRow> rows = SearchStock(sd::gcnCompany(), SearchStr, searchMode(), stock);
        if (rows.isEmpty())
            return;
        const QStringList heads = {"ItemCode", "ItemName", "BatchCode", "MRP", "Srate", "Prate", " QOH "};
        msgItemSub->setColumnCount(heads.size());
        msgItemSub->setHorizontalHeaderLabels(heads);
        // One blank row follows the hits: 3 hits give 4 rows. It holds no cell objects, so code
        // reading the grid must test item for null.
        msgItemSub->setRowCount(rows.size() + 1);
        for (int r = 0; r < rows.size(); ++r) {
            const StockRow& s = rows[r];
            // The order must match heads. cmdOK_Click, moveRow and showBatchQty read the code and
            // batch by column numbers 0 and 2, so moving columns means changing them too. A
            // missing quantity gives an empty cell, not a zero.
            const QStringList cells = {s.code, s.name, s.batchUnique,
                                       mdlMain::FormatNumber(s.mrp, AppState.gstrAmountFormat),
                                       mdlMain::FormatNumber(s.srate, AppState.gstrAmountFormat),
                                       mdlMain::FormatNumber(s.prate, AppState.gstrAmountFormat),
                                       stock && s.qoh ? mdlMain::FormatNumber(*s.qoh, AppState.gstrQtyFormat) : QString()};
            for (int c = 0; c < cells.size(); ++c) {
                auto* it = new QTableWidgetItem(cells[c]);
                if (c >= 3)
                    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (c == 0)
                    it->setData(Qt::UserRole, s.itemId);
                msgItemSub->setItem(r, c, it);
            }
        }
        // Column visibility survives clear, so the stock column is set both ways each time rows
        // are shown.
        msgItemSub->setColumnHidden(5, true);
        msgItemSub->setColumnHidden(6, !stock);
        if (stock)
            msgItemSub->setColumnWidth(6, 1000 / sd::screen::TwipsPerPixelInt());
        mdlControlManager::FitGridColumns(msgItemSub);
        // The first hit becomes current, so Enter takes it without an arrow key.
        msgItemSub->setCurrentCell(0, 0);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

void frmSearchItem2::moveRow(int step)
{
    const int n = msgItemSub->rowCount();
    if (n == 0)
        return;
    // The step wraps round, blank row included. With 4 rows, Down from row 3 gives 4 and so 0; Up
    // from row 0 gives -1 and so 3.
    int r = msgItemSub->currentRow() + step;
    if (r >= n)
        r = 0;
    if (r < 0)
        r = n - 1;
    msgItemSub->setCurrentCell(r, 0);
    msgItemSub->selectRow(r);
    msgItemSub->scrollToItem(msgItemSub->item(r, 0), QAbstractItemView::PositionAtTop);
    // The count includes the blank row, so 3 means at least two hits. The blank row has no batch
    // cell, and the label then keeps its former text.
    if (n >= 3 && msgItemSub->columnCount() >= 5 && msgItemSub->item(r, 2))
        lblrateDisp->setText(msgItemSub->item(r, 2)->text());
}

void frmSearchItem2::cmdOK_Click()
{
    const int r = msgItemSub->currentRow();
    // Gives an empty text when no row is current or the blank row is, so Ok then empties the
    // target in both branches below.
    auto cell = [&](int c) {
        QTableWidgetItem* it = r >= 0 ? msgItemSub->item(r, c) : nullptr;
        return it ? it->text().trimmed() : QString();
    };
    static const QStringList purchase = {"Purchase", "Purchase Cash", "PurchaseCash", "Purchase Credit", "PurchaseCredit"};
    if (MFromWindowName.isEmpty() || MFromWindowName == QLatin1String("Sales")) {
        // Setting an unchanged text emits no change signal. Emptying the box first makes the
        // caller see a change even when it already holds this batch.
        putText(objCtlPassed, QString());
        putText(objCtlPassed, cell(2));
    } else if (purchase.contains(MFromWindowName)) {
        // Tag is written after the text, so a handler of the text change still sees its former
        // value. A window name outside both branches gets nothing written, but the window closes
        // all the same.
        putText(objCtlPassed, cell(0));
        if (objCtlPassed)
            objCtlPassed->setProperty("Tag", cell(2));
    }
    finish();
}

void frmSearchItem2::finish()
{
    QPointer<QWidget> target = objCtlPassed;
    close();
    giveFocus(target);
}

void frmSearchItem2::showBatchQty()
{
    const int r = msgItemSub->currentRow();
    if (r < 0 || !msgItemSub->item(r, 2))
        return;
    try {
        const auto qty = BatchQty(sd::gcnCompany(), msgItemSub->item(r, 2)->text());
        if (!qty) {
            Module2::ShowBalloon(QStringLiteral("Zero QOH "));
            return;
        }
        // The sign is added separately so that the padding counts only the figure: 5.5 gives
        // "05.500" and -5.5 gives "-05.500".
        const QString digits = QStringLiteral("%1").arg(std::abs(*qty), 6, 'f', 3, QLatin1Char('0'));
        Module2::ShowBalloon(QStringLiteral("Qty in hand of Item is : ") + (*qty < 0 ? QStringLiteral("-") : QString()) + digits +
                             QStringLiteral(" . "));
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message());
    }
}

// Handles the keys that work anywhere in the window. True means the key is used up, and both
// callers then pass it no further.
bool frmSearchItem2::windowKey(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: finish(); return true;
    case Qt::Key_F2: showBatchQty(); return true;
    case Qt::Key_F3:
        // F3 swaps modes 0 and 1; in mode 2 the key is consumed without effect. setChecked starts
        // no search, so it is repeated here.
        if (searchMode() != 2) {
            Optsearchmode[searchMode() == 0 ? 1 : 0]->setChecked(true);
            ShowSubwindow(cbo->currentText());
        }
        return true;
    case Qt::Key_F4:
        chkShowStock->setEnabled(false);
        chkShowStock->setChecked(!chkShowStock->isChecked());
        // Must come before the search, because ShowSubwindow would read the old "1" and tick the
        // box again.
        sd::registry::SaveSetting(AppState.gstrAppExeName, kSettings, "ShowStock", chkShowStock->isChecked() ? "1" : "0");
        ShowSubwindow(cbo->currentText());
        chkShowStock->setEnabled(true);
        return true;
    default: return false;
    }
}

void frmSearchItem2::keyPressEvent(QKeyEvent* e)
{
    if (!windowKey(e))
        QWidget::keyPressEvent(e);
}

bool frmSearchItem2::eventFilter(QObject* watched, QEvent* event)
{
    // Clicking the label stores the present state of the stock box, which a click on the box
    // itself does not do.
    if (event->type() == QEvent::MouseButtonPress && watched == lblKeepInMemory) {
        sd::registry::SaveSetting(AppState.gstrAppExeName, kSettings, "ShowStock", chkShowStock->isChecked() ? "1" : "0");
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* e = static_cast<QKeyEvent*>(event);
    if (windowKey(e))
        return true;
    // The grid is steered while the cursor stays in the text box. Taking Up and Down here keeps
    // the combo from stepping through its own entries and changing the search text.
    const bool inBox = watched == cbo || watched == cbo->lineEdit();
    if (inBox && msgItemSub->isVisible()) {
        switch (e->key()) {
        case Qt::Key_Down: moveRow(1); return true;
        case Qt::Key_Up: moveRow(-1); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: cmdOK_Click(); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
