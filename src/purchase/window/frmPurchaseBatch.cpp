// The purchase window's batch codes: the automatic code a line shows as the user moves through
// the grid, and the "Batch Code Advanced" panel opened by typing on a line's batch cell (an
// existing batch of the item, or the maker's own code with its checks and the item barcode it
// may give the item). The rules are the engine's (PurchaseBatchCodes).
#include "purchase/window/frmPurchase.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseBatchCodes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

using namespace purchase;

namespace {
// Gives purchase lines their batch codes in two ways. Moving onto a line that has none lets the
// engine fill one in through rowHandOver; typing a letter or digit on the batch cell opens a panel
// for an existing batch or the maker's own code. Both ways work on the grid's current row and
// follow one path: the window is read into v_, the engine changes v_, and the result is shown in
// the grid. The panel's OK reads the state that its option buttons, its list and its status label
// hold, so these must be kept up to date while it is open.
sd::Db& db() { return sd::gcnCompany(); }

// Hands the keys of one control to a function; true from it ends the key there.
class KeyHook : public QObject {
public:
    KeyHook(QObject* parent, std::function<bool(QObject*, QEvent*)> f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override { return f_(o, e) || QObject::eventFilter(o, e); }

private:
    std::function<bool(QObject*, QEvent*)> f_;
};

// Exactly one character, A to Z in either case or 0 to 9. So "a" and "7" pass, while "é", "-", an
// empty text and a longer one do not.
bool letterOrDigit(const QString& t)
{
    if (t.size() != 1)
        return false;
    const QChar c = t.at(0).toUpper();
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

QString cell(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* it = g->item(r, c);
    return it ? it->text() : QString();
}

// The item's id is kept as user data on the item code cell; 0 means the line has no item, and
// callers here treat such a line as empty.
qint64 itemOf(const QTableWidget* g, int r)
{
    const QTableWidgetItem* it = g->item(r, colItemCode);
    return it ? it->data(Qt::UserRole).toLongLong() : 0;
}
}  // namespace

void frmPurchase::buildBatchPanel()
{
    fraBatchCode->setAutoFillBackground(true);  // over the grid, whose lines must not show through
    optOwnBatchCode[0]->setText(QStringLiteral("Existing (Auto BatchCode)"));
    cboBatchCode->setEditable(true);
    // Typed text must not become an entry: cmdOKBatchCodeClick takes whatever it finds in the list
    // as a batch of the item.
    cboBatchCode->setInsertPolicy(QComboBox::NoInsert);
    txtMfgBatchCode = new QLineEdit(fraBatchCode);
    txtMfgBatchCode->setObjectName(QStringLiteral("txtMfgBatchCode"));
    lblBatchCodeStatus = new QLabel(fraBatchCode);
    lblBatchCodeStatus->setObjectName(QStringLiteral("lblBatchCodeStatus"));
    lblBatchCodeStatus->setAutoFillBackground(true);  // drawn opaque over the panel
    auto* lblCaption = new QLabel(QStringLiteral("Prate    SRate      MRP    QOH"), fraBatchCode);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    auto label = [this](const char* name) { return sdui::named(new QLabel(fraBatchCode), name); };
    lblBatchPRate = label("lblBatchPRate");
    lblBatchSRate = label("lblBatchSRate");
    lblBatchMRP = label("lblBatchMRP");
    txtBatchQOH = label("txtBatchQOH");
    lblExpiry = label("lblExpiry");
    lblMfgDate = label("lblMfgDate");
    cmdOKBatchCode = new QPushButton(QStringLiteral("OK"), fraBatchCode);
    cmdOKBatchCode->setObjectName(QStringLiteral("cmdOKBatchCode"));
    cmdCancelBatchCode = new QPushButton(QStringLiteral("Close"), fraBatchCode);
    cmdCancelBatchCode->setObjectName(QStringLiteral("cmdCancelBatchCode"));
    // The frame must already have a box layout when this runs; the cast does not check it.
    auto* lay = static_cast<QBoxLayout*>(fraBatchCode->layout());
    lay->addWidget(txtMfgBatchCode);
    lay->addWidget(lblBatchCodeStatus);
    lay->addWidget(lblCaption);
    auto* figures = new QHBoxLayout;
    for (QLabel* l : {lblBatchPRate, lblBatchSRate, lblBatchMRP, txtBatchQOH})
        figures->addWidget(l);
    lay->addLayout(figures);
    auto* dates = new QHBoxLayout;
    dates->addWidget(lblExpiry);
    dates->addWidget(lblMfgDate);
    lay->addLayout(dates);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOKBatchCode);
    buttons->addWidget(cmdCancelBatchCode);
    lay->addLayout(buttons);

    // A switch between the two options toggles both buttons, one off and one on; only the one
    // going on is acted upon.
    for (int i : {0, 1})
        connect(optOwnBatchCode[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optOwnBatchCodeClick(i);
        });
    // This signal comes from the user's choice only, so filling and resetting the list in
    // openBatchFrame starts no lookup.
    connect(cboBatchCode, &QComboBox::activated, this, [this] { cboBatchCodeClick(); });
    // Sent for text set by code as well, so the key that opened the panel is checked at once.
    connect(txtMfgBatchCode, &QLineEdit::textChanged, this, [this] { checkTypedBatchCode(); });
    connect(cmdOKBatchCode, &QPushButton::clicked, this, [this] { cmdOKBatchCodeClick(); });
    connect(cmdCancelBatchCode, &QPushButton::clicked, this, [this] { cmdCancelBatchCodeClick(); });
    cboBatchCode->installEventFilter(new KeyHook(cboBatchCode, [this](QObject*, QEvent* e) {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            mdlControlManager::FocusTo(cboBatchCode, e->type() == QEvent::FocusIn, true, false);
        if (e->type() == QEvent::FocusOut && fraBatchCode->isVisible()) {
            // The list's text must be one of its batches before the focus may go.
            bool cancel = false;
            GridCellEditor::ComboValidate(cboBatchCode, QStringLiteral("Select an existing Batch Code from the list"),
                                          QString(), cancel);
            if (cancel)
                QTimer::singleShot(0, cboBatchCode, [this] { cboBatchCode->setFocus(); });
        }
        return false;
    }));
    // The panel is worked from the keyboard as a window of its own: Tab and Enter go round its
    // controls and never out to the window behind, Enter on a button presses it, Escape closes.
    QList<QWidget*> panelControls{optOwnBatchCode[0], optOwnBatchCode[1], cboBatchCode, txtMfgBatchCode,
                                  cmdOKBatchCode, cmdCancelBatchCode};
    // The editable list's inner line edit is a widget of its own, so it gets a hook too;
    // batchPanelKey treats it as the list.
    if (cboBatchCode->lineEdit())
        panelControls << cboBatchCode->lineEdit();
    for (QWidget* w : std::as_const(panelControls))
        w->installEventFilter(new KeyHook(w, [this](QObject* o, QEvent* e) {
            return e->type() == QEvent::KeyPress && batchPanelKey(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e));
        }));

    // The batch cell is never typed into: a letter or a digit opens the panel, a batch that other
    // vouchers used is refused.
    txtBatch->installEventFilter(new KeyHook(txtBatch, [this](QObject*, QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Arrows, Tab, Enter and function keys carry no printable text, so they pass on and keep
        // their usual work. Backspace and Delete are named because they would change the cell
        // without printing anything.
        const bool edits = (!t.isEmpty() && t.at(0).isPrint()) || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete;
        if (!edits || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const int r = msg->currentRow();
        // Tested before the kind of key is looked at, so Backspace or a punctuation mark on a used
        // batch also brings the message.
        if (cell(msg, r, colUsedBatch).trimmed() == u"-1") {
            sd::MsgBox(QStringLiteral("This Batch is associated with transactions. You can't modify now."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return true;
        }
        // True ends the key: in another column, on a line without an item, or for a character such
        // as "-", nothing happens and nothing reaches the cell.
        if (msg->currentColumn() != colBatchCode || itemOf(msg, r) == 0 || !letterOrDigit(t))
            return true;
        if (int(fig::value(cell(msg, r, colMnfBatch))) == MnfNoteLine) {
            // Its goods are in the note's batch already; another batch would take them in twice.
            sd::MsgBox(QStringLiteral("This line came from a receipt note: its goods are in the note's batch."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return true;
        }
        openBatchFrame(r, t);
        return true;
    }));
    connect(msg, &QTableWidget::currentCellChanged, this, [this](int row) { rowHandOver(row); });
}

// Lets the engine propose a code when the current cell moves to a line with an item and an empty
// hidden batch cell. A line whose hidden cell has text is left alone, so coming back to it does
// not change its code. Rows below 1 are not treated as lines.
void frmPurchase::rowHandOver(int row)
{
    if (filling_ || !AppState.gblnBatchCode || row < 1 || itemOf(msg, row) == 0 ||
        !cell(msg, row, colBatchHidden).trimmed().isEmpty())
        return;
    // The engine works on v_ and not on the widgets, so the boxes and the row's item id must be in
    // v_ before RowColChange.
    readHeader();
    v_.msg.setRowData(row, itemOf(msg, row));
    RowColChange(db(), v_, row);
    // Raised only while the cells are written, so that code testing filling_, as the guard above
    // does, stands back. Just the cells whose text differs are touched.
    filling_ = true;
    for (int c : {int(colBatchCode), int(colMnfBatch), int(colBatchHidden)})
        if (QTableWidgetItem* it = msg->item(row, c); it && it->text() != v_.msg.text(row, c))
            it->setText(v_.msg.text(row, c));
    filling_ = false;
}

// Returns true when the key was used up here. Escape and the confirming Enters are settled first;
// what remains of Tab and Enter moves the focus, and other keys go on to the control.
bool frmPurchase::batchPanelKey(QWidget* from, QKeyEvent* k)
{
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Shift turns Enter into a step back as well, so Shift+Enter on OK or Close moves to the
    // control before it and does not press the button.
    const bool back = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier);
    if (k->key() == Qt::Key_Escape) {
        cmdCancelBatchCodeClick();
        return true;
    }
    // The maker's code box is not among these: Enter there goes on to OK, and a second Enter
    // confirms.
    if (enter && (from == cboBatchCode || from == cboBatchCode->lineEdit() || from == cmdOKBatchCode) && !back) {
        cmdOKBatchCodeClick();
        return true;
    }
    if (enter && from == cmdCancelBatchCode && !back) {
        cmdCancelBatchCodeClick();
        return true;
    }
    if (!enter && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab)
        return false;
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    QList<QWidget*> order;
    for (QWidget* w : std::initializer_list<QWidget*>{optOwnBatchCode[0], optOwnBatchCode[1], cboBatchCode,
                                                      txtMfgBatchCode, cmdOKBatchCode, cmdCancelBatchCode})
        if (w->isVisibleTo(fraBatchCode) && w->isEnabled())
            order << w;
    QWidget* at = from == cboBatchCode->lineEdit() ? cboBatchCode : from;
    const int i = int(order.indexOf(at));
    if (order.isEmpty() || i < 0)
        return false;
    const int n = int(order.size());
    // Wraps round at both ends. With five controls shown, forward from the last is (4 + 1) % 5 = 0
    // and back from the first is (0 + 4) % 5 = 4; adding n - 1 instead of subtracting 1 keeps the
    // index from going negative.
    order[(i + (back ? n - 1 : 1)) % n]->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

void frmPurchase::openBatchFrame(int row, const QString& typed)
{
    const qint64 id = itemOf(msg, row);
    if (row < 1 || id == 0)
        return;
    // Adds up to the right edge of the batch column; hidden columns take no room.
    int x = 0;
    for (int c = 0; c <= colBatchCode; ++c)
        x += msg->isColumnHidden(c) ? 0 : msg->columnWidth(c);
    fraBatchCode->adjustSize();
    // Kept inside the grid's width: with a grid of 800 and a panel of 300, an edge at 620 becomes
    // 500. A panel wider than the grid starts at 0.
    fraBatchCode->move(qMin(x, qMax(0, msg->width() - fraBatchCode->width())), msg->horizontalHeader()->height());
    fraBatchCode->show();
    fraBatchCode->raise();
    optOwnBatchCode[1]->setChecked(true);
    // Called directly as well, because setChecked sends no signal when the option is already on,
    // as it may be from the last time.
    optOwnBatchCodeClick(1);
    // The maker's code is typed at once, beginning with the key that opened the panel.
    txtMfgBatchCode->setText(typed);
    txtMfgBatchCode->setFocus();
    txtMfgBatchCode->setCursorPosition(int(typed.size()));
    // Emptied before the lookup, so that a failed one cannot leave another item's batches on
    // offer; the maker's code can still be typed then.
    cboBatchCode->clear();
    try {
        for (const auto& [batchId, key] : ItemBatches(db(), id))
            cboBatchCode->addItem(key, batchId);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // The first entry added to an empty list becomes the current one; this takes the selection
    // away so that no batch looks chosen.
    cboBatchCode->setCurrentIndex(-1);
    cboBatchCode->setEditText(QString());
}

// Index 0 shows the list of existing batches, any other index the maker's code box.
void frmPurchase::optOwnBatchCodeClick(int index)
{
    cboBatchCode->setVisible(index == 0);
    txtMfgBatchCode->setVisible(index != 0);
    // The status belongs to the code box and follows it. Plain isVisible would be false whenever
    // the panel itself is hidden.
    lblBatchCodeStatus->setVisible(txtMfgBatchCode->isVisibleTo(fraBatchCode));
}

void frmPurchase::cboBatchCodeClick()
{
    for (QLabel* l : {lblBatchPRate, lblBatchSRate, lblBatchMRP, lblExpiry, lblMfgDate})
        l->clear();
    // Set back to 0 before the lookup, so it becomes 1 only when a batch is found that has an
    // expiry.
    lblExpiry->setProperty("Tag", 0);
    const int r = msg->currentRow();
    try {
        const auto b = ExistingBatch(db(), itemOf(msg, r), cboBatchCode->currentText());
        if (!b)
            return;
        lblBatchPRate->setText(fig::amount(b->PRate));
        lblBatchSRate->setText(fig::amount(b->SRate));
        lblBatchMRP->setText(fig::amount(b->MRP));
        if (b->QOH)
            txtBatchQOH->setText(fig::amount(*b->QOH));
        lblExpiry->setProperty("Tag", b->Expiry ? 1 : 0);
        // Both dates appear only for a batch with an expiry, and an invalid date shows as blank.
        // With the format "MMM-yy", 15 March 2026 reads "Mar-26", without the day.
        if (b->Expiry) {
            lblExpiry->setText(b->ExpiryDate.isValid() ? b->ExpiryDate.toString(mstrExpiryFormat) : QString());
            lblMfgDate->setText(b->MfgDate.isValid() ? b->MfgDate.toString(mstrExpiryFormat) : QString());
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

// The label is more than display: cmdOKBatchCodeClick takes any text in it as a clash and refuses
// the code, so it must stay blank for a code that is free.
void frmPurchase::checkTypedBatchCode()
{
    lblBatchCodeStatus->clear();
    try {
        lblBatchCodeStatus->setText(CodeClashStatus(db(), itemOf(msg, msg->currentRow()), txtMfgBatchCode->text()));
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message());
    }
}

// Applies the panel's choice to the current line: an existing batch when the first option is on,
// otherwise the typed maker's code. Either way the engine writes the batch into v_, recalc shows
// it, and the cursor goes on to the quantity.
void frmPurchase::cmdOKBatchCodeClick()
{
    const int r = msg->currentRow();
    if (r < 1 || itemOf(msg, r) == 0) {
        closeBatchPanel();
        return;
    }
    // The panel goes before the grid is read: the focus it hands back may recompute the window.
    auto hideAndRead = [this, r] {
        closeBatchPanel();
        readHeader();
        // The row was fixed when OK was pressed, so a move of the current cell while the panel
        // closes cannot redirect the batch to another line.
        v_.msg.setRowData(r, itemOf(msg, r));
    };
    try {
        if (optOwnBatchCode[0]->isChecked()) {
            // This match ignores case, so "ab12" finds "AB12"; the list's own spelling is used
            // from here on.
            const int chosen = cboBatchCode->findText(cboBatchCode->currentText().trimmed(), Qt::MatchFixedString);
            const auto b = chosen >= 0 ? ExistingBatch(db(), itemOf(msg, r), cboBatchCode->itemText(chosen)) : std::nullopt;
            // The panel stays open after the message, so that another batch can be picked.
            if (!b) {
                sd::MsgBox(QStringLiteral("This is not an existing BatchCode"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
                return;
            }
            hideAndRead();
            ApplyExistingBatch(v_, r, cboBatchCode->itemText(chosen), *b);
            recalc();
            // The cell's editor is brought into line with the code the engine wrote.
            txtBatch->setText(v_.msg.text(r, colBatchCode));
            msg->setCurrentCell(r, colQty);
            return;
        }
        const QString code = txtMfgBatchCode->text().trimmed();
        // OK on a blank code does the same as Close.
        if (code.isEmpty()) {
            cmdCancelBatchCodeClick();
            return;
        }
        // Looked up again although typing did so already, so the decision below rests on the
        // database as it is now.
        checkTypedBatchCode();
        // The series check needs the voucher up to date, but the panel must still be open: after a
        // conflict the user corrects the code in place. That is why hideAndRead comes only later.
        readHeader();
        v_.msg.setRowData(r, itemOf(msg, r));
        if (ConflictsWithAutoSeries(v_, r, code)) {
            sd::MsgBox(QStringLiteral("Manufacturing Batch Code conflicts with Auto batch Series ,Please Verify"),
                       sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            return;
        }
        // Unlike the series conflict, a clash throws the typed code away and closes the panel,
        // leaving the line's batch as it was.
        if (!lblBatchCodeStatus->text().trimmed().isEmpty()) {
            sd::MsgBox(QStringLiteral("The batch Code Already Exists. Please use software unique instead of Manufacturer Batch Code"),
                       sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            txtMfgBatchCode->clear();
            closeBatchPanel();
            CalcAmounts();
            return;
        }
        // The box can be emptied here because code holds its own copy of the text.
        txtMfgBatchCode->clear();
        hideAndRead();
        ApplyManufacturerCode(v_, r, code);
        // The code may become the item's barcode; the save writes it with the purchase.
        if (const auto offer = ItemBarcodeOffer(db(), v_, vch_, r)) {
            // Asked only when the item already has a barcode; an item without one takes the new
            // barcode unasked, with replace left false.
            const bool replace =
                !offer->Current.isEmpty() &&
                sd::MsgBox(QStringLiteral("DO YOU WANT TO REPLACE THE BARCODE OF ITEM ") + v_.msg.text(r, colItemName) +
                               QStringLiteral(" TO ") + offer->Barcode,
                           sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes;
            if (offer->Current.isEmpty() || replace) {
                auto& list = v_.ItemBarcodes;
                // Keeps one entry per item. When two lines of the same item are each given a code,
                // the later accepted barcode replaces the earlier one.
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [&](const PurchaseVoucher::ItemBarcode& b) { return b.ItemID == offer->ItemID; }),
                           list.end());
                list.push_back({offer->ItemID, offer->Barcode, replace});
            }
        }
        recalc();
        txtBatch->setText(v_.msg.text(r, colBatchCode));
        msg->setCurrentCell(r, colQty);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

void frmPurchase::closeBatchPanel()
{
    // The grid takes the focus before the panel goes: a hidden control's focus would pass on to
    // the next control in the window and that would move the grid's current cell.
    msg->setFocus(Qt::OtherFocusReason);
    fraBatchCode->hide();
}

// Also reached by Escape and by OK on a blank code. The line's batch is not touched; the cursor
// steps one column to the right.
void frmPurchase::cmdCancelBatchCodeClick()
{
    closeBatchPanel();
    txtMfgBatchCode->clear();
    const int r = msg->currentRow();
    if (r >= 0)
        msg->setCurrentCell(r, qMin(msg->currentColumn() + 1, kCols - 1));
}
