// The sales window's line details: the batch combo, the serial-number box, the typed search's
// road into the line, the profit message and the customer's last rates; and the bill fields
// (discount pair, round-off caption, currency rate).
#include "sales/engine/BillFields.h"
#include "sales/window/frmEasySales.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/PickerChoices.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesLines.h"
#include "shell/pickers/frmSerialNo.h"
#include "voucher/SerialText.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace sales;

namespace {
// Passes exactly one ASCII letter or digit. Keys without text, such as the arrows, fail the length
// test, and a letter like é fails the ranges.
bool letterOrDigit(const QString& t)
{
    if (t.size() != 1)
        return false;
    const QChar c = t.at(0);
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}
}  // namespace

// Both editors are children of the grid's viewport, so their positions are in the grid's cell area
// and the viewport destroys them with itself.
void frmEasySales::buildLineEditors()
{
    cboBatch = new QComboBox(msg_->viewport());
    cboBatch->setObjectName(QStringLiteral("cboBatch"));
    cboBatch->setEditable(true);
    // Without NoInsert, Enter would add the typed text to the list, and batchComboKey would then
    // find it there as if it were a real batch.
    cboBatch->setInsertPolicy(QComboBox::NoInsert);
    cboBatch->hide();
    // The user's own choice fills the line; a list filled by the program does not.
    connect(cboBatch, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { batchComboChosen(i); });
    // This signal also fires when code moves the index, hence the flag and the focus test. A
    // single pick can arrive through both connections, so batchComboChosen must tolerate running
    // twice for one choice.
    connect(cboBatch, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (!mblnSyncing && cboBatch->hasFocus())
            batchComboChosen(i);
    });
    // textEdited fires for typing but not for setEditText, so restoring the cell's text in code
    // does not come back here.
    connect(cboBatch->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { batchComboTyped(t); });
    txtSerialNo = new QLineEdit(msg_->viewport());
    txtSerialNo->setObjectName(QStringLiteral("txtSerialNo"));
    txtSerialNo->hide();
}

bool frmEasySales::FillItemInteli(const QString& SearchText)
{
    const int r = msg_->currentRow() + 1;
    if (msg_->currentColumn() != bill_.msg.colItemCode || r < 1)
        return true;
    // Line r must exist before the engine fills it. With 3 rows and r at 5, the loop runs until
    // there are 6.
    while (bill_.msg.rows() <= r)
        bill_.msg.addRow();
    readControls();
    const bool found = SalesLines(*db_, bill_, vch_).FillItemInteli(r, SearchText);
    showBill();
    return found;
}

void frmEasySales::batchComboEntered()
{
    const int r = msg_->currentRow() + 1;
    const QString cell = cboBatch->currentText();
    // The text is read before clear(), which would wipe it.
    cboBatch->setProperty("Tag", cell);
    // The old flag is put back instead of false, so a call made inside another sync leaves that
    // one still guarded.
    const bool was = mblnSyncing;
    mblnSyncing = true;
    cboBatch->clear();
    try {
        if (r >= 1 && r < bill_.msg.rows())
            cboBatch->addItems(SalesLines(*db_, bill_, vch_).BatchKeys(r));
    } catch (const sd::DbError& e) {
        // After a failed read the list stays empty, but the steps below still restore the cell's
        // text.
        sd::ShowWarning(e.message());
    }
    // The cell's batch stays chosen.
    const int at = cboBatch->findText(cell.trimmed(), Qt::MatchFixedString);
    // Setting the index replaces the edit text, so the cell's own text must go back afterwards.
    // The match ignores case: a cell "ab1" selects "AB1" yet still reads "ab1".
    cboBatch->setCurrentIndex(at);
    cboBatch->setEditText(cell);
    cboBatch->lineEdit()->selectAll();
    mblnSyncing = was;
}

// A negative index means that no batch is chosen and clears the line's choice. The amounts are
// recalculated even when the database read fails, because the catch falls through.
void frmEasySales::batchComboChosen(int index)
{
    const int r = msg_->currentRow() + 1;
    if (mblnSyncing || r < 1 || r >= bill_.msg.rows())
        return;
    readControls();
    SalesLines lines(*db_, bill_, vch_);
    try {
        if (index < 0)
            lines.ClearBatchChoice(r);
        else
            lines.ChooseBatch(r, cboBatch->itemText(index));
    } catch (const sd::DbError&) {
        // A batch that cannot be read changes only the cell.
    }
    CalcAmounts();
}

// Runs at every keystroke and hands the engine the text together with the keys now in the list. On
// a database error it returns before the grid is redrawn.
void frmEasySales::batchComboTyped(const QString& text)
{
    const int r = msg_->currentRow() + 1;
    if (mblnSyncing || r < 1 || r >= bill_.msg.rows() || msg_->currentColumn() != bill_.msg.colBatchCode)
        return;
    QStringList keys;
    for (int i = 0; i < cboBatch->count(); ++i)
        keys << cboBatch->itemText(i);
    readControls();
    try {
        SalesLines(*db_, bill_, vch_).BatchTyped(r, text, keys);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    // Redrawing may move the combo's index; the flag keeps that from counting as a choice by the
    // user.
    const bool was = mblnSyncing;
    mblnSyncing = true;
    showBill();
    mblnSyncing = was;
}

bool frmEasySales::batchComboKey(QKeyEvent* k)
{
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & Qt::ShiftModifier))
        return false;
    // Enter takes the entry the text names; a text that names none leaves the cell empty.
    const QString typed = cboBatch->currentText().trimmed();
    // The whole text must match, ignoring case and outer spaces. With "B10" and "B20" listed, "
    // b20 " gives index 1 and the box then shows "B20", while "b2" gives -1 and the box is
    // emptied.
    const int at = typed.isEmpty() ? -1 : cboBatch->findText(typed, Qt::MatchFixedString);
    const bool was = mblnSyncing;
    mblnSyncing = true;
    cboBatch->setCurrentIndex(at);
    mblnSyncing = was;
    const int r = msg_->currentRow() + 1;
    if (at >= 0) {
        // The flag silenced the index change above, so the choice is applied here by hand, and
        // skipped when the line already holds that batch.
        if (bill_.msg.text(r, colBatchKey).trimmed() != cboBatch->itemText(at))
            batchComboChosen(at);
        cboBatch->setEditText(cboBatch->itemText(at));
    } else {
        cboBatch->setEditText(QString());
    }
    return false;  // the grid moves on
}

bool frmEasySales::serialBoxKey(QKeyEvent* k)
{
    // Mode 1: a letter or digit opens the serial-number window with the line's numbers chosen.
    if (AppState.gintSerialNoMode != 1 || !letterOrDigit(k->text()) ||
        (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int r = msg_->currentRow() + 1;
    // The key is still reported as handled on a line with no item data, so the character does not
    // land in the box.
    if (r < 1 || r >= bill_.msg.rows() || bill_.msg.rowData(r) <= 0)
        return true;
    frmSerialNo& w = frmSerialNo::Open(txtSerialNo, QStringLiteral("Sales"));
    try {
        w.ShowSerialNo(bill_.msg.rowData(r), bill_.msg.text(r, colHSerialNos), vch_.blnEditMode,
                       vch_.VchType != u"Sales", 0);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // The key that opened the window is passed on in upper case, so the first character typed is
    // not lost.
    w.startTyping(k->text().toUpper());
    return true;
}

// Three chosen numbers set the quantity to 3. The joined text kept in colHSerialNos is what
// serialBoxKey hands back to the window next time; the shown form is for display. An empty choice
// leaves the line untouched.
void frmEasySales::serialBoxEntered()
{
    const QStringList chosen = frmSerialNo::TakeChosen();
    if (chosen.isEmpty())
        return;
    const int r = msg_->currentRow() + 1;
    if (r < 1 || r >= bill_.msg.rows())
        return;
    const QString stored = voucher::JoinSerialNos(chosen);
    readControls();
    bill_.msg.setText(r, colQty, fig::qty(chosen.size()));
    bill_.msg.setText(r, colHSerialNos, stored);
    bill_.msg.setText(r, bill_.msg.colSerialNo, voucher::ShownSerialNos(stored));
    // QLineEdit cuts text to its maximum length, so the limit is raised before the text is set.
    txtSerialNo->setMaxLength(32767);
    txtSerialNo->setText(voucher::ShownSerialNos(stored));
    CalcAmounts();
}

// The engine's calculation runs either way; the flag decides just whether its lines are shown.
void frmEasySales::GetExactProfit(bool blnWithMessage)
{
    readControls();
    const QStringList lines = SalesLines(*db_, bill_, vch_).GetExactProfit();
    if (blnWithMessage)
        sd::MsgBox(lines.join(QStringLiteral("\r\n")));
}

void frmEasySales::FillLastRates()
{
    const int r = msg_->currentRow() + 1;
    QVector<QStringList> rows{{}};
    try {
        rows = SalesLines(*db_, bill_, vch_).FillLastRates(r);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    // Entry 0 holds the headings and the rest are data; value(0) gives an empty list if there are
    // no entries at all.
    const QStringList head = rows.value(0);
    msgMargin->clear();
    msgMargin->setColumnCount(static_cast<int>(head.size()));
    msgMargin->setHorizontalHeaderLabels(head);
    // Headings alone would give 0 rows, so one blank row is kept; 4 entries give 3 rows, with
    // entry 1 in grid row 0.
    msgMargin->setRowCount(qMax(1, static_cast<int>(rows.size()) - 1));
    for (int i = 1; i < rows.size(); ++i)
        for (int c = 0; c < rows[i].size(); ++c)
            msgMargin->setItem(i - 1, c, new QTableWidgetItem(rows[i][c]));
    msgMargin->setColumnHidden(0, true);
}

void frmEasySales::buildBillFieldHandlers()
{
    // The two discount boxes rewrite each other with setText, which does not raise textEdited, so
    // the handlers cannot call each other in a loop.
    connect(txtDiscPer, &QLineEdit::textEdited, this, [this](const QString& t) { discPerEdited(t); });
    connect(txtDiscountAmt, &QLineEdit::textEdited, this, [this](const QString& t) { discAmtEdited(t); });
    txtRoundOffLabel = new QLineEdit(this);
    txtRoundOffLabel->setObjectName(QStringLiteral("txtRoundOffLabel"));
    txtRoundOffLabel->hide();
    // A QLabel has no click signal, so its events are taken through this form's event filter.
    lblRoundOff->installEventFilter(this);
    connect(txtRoundOffLabel, &QLineEdit::textEdited, this, [this](const QString& t) {
        lblRoundOff->setText(t);
        BillFields::SaveRoundOffCaption(t);
    });
    // The caption is saved as it is typed, so leaving the box needs nothing more than hiding it.
    connect(txtRoundOffLabel, &QLineEdit::editingFinished, txtRoundOffLabel, &QWidget::hide);
    txtUsAmt = new QLabel(this);
    txtUsAmt->setObjectName(QStringLiteral("txtUsAmt"));
    txtUsRate = new QLineEdit(this);
    txtUsRate->setObjectName(QStringLiteral("txtUsRate"));
    mdlControlManager::AcceptPlainNumbers(txtUsRate, 0, 1e9, 6);
    connect(txtUsRate, &QLineEdit::textEdited, this, [this](const QString& t) {
        const double rate = fig::value(t);
        readControls();
        // A zero rate would divide by zero, so the last amount stays shown. A balance of 1500 at
        // rate 75 gives 20. The typed text is saved in both cases.
        if (rate != 0)
            txtUsAmt->setText(fig::amount(bill_.Balance / rate));
        sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("UsConversion"), t);
    });
    txtServChargeper = new QLabel(QStringLiteral("0"), this);
    txtServChargeper->setObjectName(QStringLiteral("txtServChargeper"));
}

void frmEasySales::editRoundOffCaption()
{
    // The new parent comes first, since the geometry is relative to it and setParent hides the
    // widget until show().
    txtRoundOffLabel->setParent(lblRoundOff->parentWidget());
    txtRoundOffLabel->setGeometry(lblRoundOff->x(), lblRoundOff->y(), lblRoundOff->width() + 3, lblRoundOff->height());
    txtRoundOffLabel->setText(lblRoundOff->text());
    txtRoundOffLabel->show();
    txtRoundOffLabel->raise();
    txtRoundOffLabel->setFocus();
}

// The percent box is rewritten only when DiscPerTyped returns true; otherwise the user's text and
// cursor are left alone. The amount box, the figures and both enabled states then follow from
// bill_.
void frmEasySales::discPerEdited(const QString& text)
{
    readControls();
    if (BillFields::DiscPerTyped(bill_, vch_, fig::value(text))) {
        txtDiscPer->setText(QStringLiteral("100"));
        txtDiscPer->setCursorPosition(3);
    }
    txtDiscountAmt->setText(bill_.DiscPer > 0 ? fig::amount(bill_.DiscountAmt) : QStringLiteral("0"));
    showFigures(bill_);
    txtBalance->setText(fig::amount(bill_.Balance));
    txtDiscountAmt->setEnabled(bill_.DiscAmtEnabled);
    txtDiscPer->setEnabled(bill_.DiscPerEnabled);
}

void frmEasySales::discAmtEdited(const QString& text)
{
    readControls();
    const double amount = fig::value(text);
    BillFields::DiscAmtTyped(bill_, vch_, amount);
    // An amount of zero or less shows the percentage as 0. The amount box itself is not rewritten,
    // so typing in it is undisturbed.
    txtDiscPer->setText(amount > 0 ? fig::amount(bill_.DiscPer) : QStringLiteral("0"));
    txtDiscPer->setEnabled(bill_.DiscPerEnabled);
    showFigures(bill_);
    txtBalance->setText(fig::amount(bill_.Balance));
}
