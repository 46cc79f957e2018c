// Beside the purchase lines: the supplier box with the party picker (suppliers only) and the
// supplier's standing discount, a line's serial numbers through the serial-number window, and
// the item's previous purchases shown when the item code column is entered.
#include "purchase/window/frmPurchase.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseCalc.h"
#include "purchase/engine/PurchaseLoad.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSerialNo.h"
#include "voucher/SerialText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

using namespace purchase;

namespace {
sd::Db& db() { return sd::gcnCompany(); }

// Focus and keys of one box handed to the window.
class BoxEvents : public QObject {
public:
    // Either callback may be empty, and eventFilter then leaves that event to the box. The box
    // passed in is also the QObject parent, so the filter is deleted with the box and the caller
    // keeps no pointer to it.
    BoxEvents(QWidget* box, std::function<void()> focusIn, std::function<bool(QKeyEvent*)> key)
        : QObject(box), focusIn_(std::move(focusIn)), key_(std::move(key))
    {
    }
    // For a key press the callback's answer is the filter's answer: true swallows the key, false
    // lets the box handle it as usual. Focus always goes through to the box after the callback,
    // because a swallowed FocusIn would leave it without its normal focus handling.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn && focusIn_)
            focusIn_();
        else if (e->type() == QEvent::KeyPress && key_)
            return key_(static_cast<QKeyEvent*>(e));
        return false;
    }

private:
    std::function<void()> focusIn_;
    std::function<bool(QKeyEvent*)> key_;
};

// Tells a key that begins a serial number from the rest. Arrows give an empty text and Backspace a
// control character, so both fail, as does a letter outside ASCII such as "é"; "a" and "7" pass.
bool letterOrDigit(const QString& t)
{
    return t.size() == 1 && t.at(0).unicode() < 128 && t.at(0).isLetterOrNumber();
}

// Compared with the length of the text shown in the box, not the stored list. 1950 characters pass
// quietly and 1951 bring the message.
constexpr int kSerialWarnChars = 1950;
}  // namespace

void frmPurchase::wireSupplier()
{
    // Focus coming back to a box is the moment a choice made in another window is collected, so
    // both focus callbacks must cope with there being nothing to take.
    cboParty->installEventFilter(new BoxEvents(cboParty, [this] { takeSupplier(); },
                                               [this](QKeyEvent* k) { return supplierKey(k); }));
    txtSerialNo->installEventFilter(new BoxEvents(txtSerialNo, [this] { takeSerialNos(); },
                                                  [this](QKeyEvent* k) { return serialKey(k); }));
    msgMargin->setColumnCount(7);
    msgMargin->setHorizontalHeaderLabels({QStringLiteral("Supplier"), QStringLiteral("Invoice No"),
                                          QStringLiteral("Invoice Date"), QStringLiteral("PRATE"), QStringLiteral("MRP"),
                                          QStringLiteral("Margin"), QStringLiteral("Margin %")});
    msgMargin->setRowCount(0);
    // Needs the column count set above, since showPrevRates fills cells 0 to 6 and an item set
    // outside the grid's columns is not shown.
    connect(msg, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { showPrevRates(row, col); });
}

// Returns true when the key has been dealt with here and must not reach the box. The order of the
// tests matters: plain Enter is finished first, so the later test of Enter together with Tab sees
// it only with Shift held.
bool frmPurchase::supplierKey(QKeyEvent* k)
{
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const bool shift = k->modifiers() & Qt::ShiftModifier;
    auto openPicker = [this](const QString& typed) {
        // The search starts with the letter typed, in the picker's code box.
        frmLedgerSubWindow::instance().OpenFor(cboParty, QStringLiteral("Purchase"), true, typed);
    };
    if (enter && !shift) {
        if (cboParty->text().trimmed().isEmpty()) {
            openPicker(QString());
        } else {
            // A supplier is there: on to the entry row of the grid.
            msg->setFocus();
            msg->setCurrentCell(msg->rowCount() - 1, colItemName);
            // The detour through the name column makes the current cell change even if the entry
            // row's code cell was current already. Without a change Qt sends no
            // currentCellChanged, and showPrevRates would not run.
            msg->setCurrentCell(msg->rowCount() - 1, colItemCode);
        }
        return true;
    }
    if (k->key() == Qt::Key_F12) {
        openPicker(QString());
        return true;
    }
    const QString t = k->text().toUpper();
    // Only a plain letter A to Z, in either case, opens the picker with a search text. A digit
    // matches nothing here and is swallowed by the last line.
    if (t.size() == 1 && t.at(0) >= u'A' && t.at(0) <= u'Z' && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        openPicker(t);
        return true;
    }
    if (enter || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
        return mdlControlManager::ChangeFocus(k->key(), k->modifiers(), cboParty);
    // The name is the picker's: typed text never stands for a supplier.
    return !k->text().isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete;
}

// Runs at each focus on the supplier box and does nothing unless a choice is waiting in
// gcolSelectedParty. The supplier is put in place first; the discount lookup after it may return
// early or fail without undoing that.
void frmPurchase::takeSupplier()
{
    if (!gcolSelectedParty)
        return;
    // Copied before the reset, which destroys the held value. The reset keeps the next focus from
    // taking the same choice again and asking about the discount a second time.
    const PartyChoice c = *gcolSelectedParty;
    gcolSelectedParty.reset();
    cboParty->setProperty("Tag", c.LedgerID);
    cboParty->setText(c.Name);
    showCaption(c.Name);
    v_.Changed = true;
    if (c.LedgerID <= 101)
        return;
    try {
        const auto l = db().first(QStringLiteral("SELECT DiscPer, LName FROM tblLedger WHERE LID = ?"), {c.LedgerID});
        // A missing ledger row or a discount of zero or less leaves the bill's discount as it
        // stands.
        if (!l || l->num(QStringLiteral("DiscPer")) <= 0)
            return;
        cboParty->setText(l->text(QStringLiteral("LName")));
        const double standing = l->num(QStringLiteral("DiscPer"));
        const double current = fig::value(txtDiscPer->text());
        if (current == standing)
            return;
        const double amount = fig::value(txtDiscountAmt->text());
        const QString per = mdlMain::NumberText(standing);
        // The question comes only when a discount amount is already on the bill. With 2% giving
        // 100 and a standing 5%, it asks about going from 2 to 5; with an amount of 0 the 5% goes
        // in unasked. No is the default, and then the old discount stays and only the totals are
        // worked out again.
        if (amount > 0 &&
            sd::MsgBox(QStringLiteral("Already a discount is affected on your bill. do you want to  change bill discount "
                                      "percentage from ") +
                           mdlMain::NumberText(current) + QStringLiteral("% to  ") + per + u'%',
                       sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes) {
            CalcAmounts();
            return;
        }
        txtDiscountAmt->setText(QStringLiteral("0"));
        txtDiscPer->setText(per);
        txtDiscPer->setEnabled(true);
        txtDiscountAmt->setEnabled(true);
        txtDiscPer->setProperty("Tag", per);
        readHeader();
        v_.DiscPerEnabled = v_.DiscAmtEnabled = true;
        PurchaseCalc(v_, vch_).discountPercentTyped(per);
        CalcAmounts();
    } catch (const sd::DbError&) {
        // The standing discount is a convenience: the supplier is taken either way.
    }
}

// Returns false to let the box have the key, true to swallow it. A letter or digit opens the
// serial-number window when the current row holds an item; with no item (id 0) the key is dropped,
// so no serial number is typed against an empty line.
bool frmPurchase::serialKey(QKeyEvent* k)
{
    if (AppState.gintSerialNoMode != 1 || !letterOrDigit(k->text()) ||
        (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int r = msg->currentRow();
    const QTableWidgetItem* item = r >= 1 ? msg->item(r, colItemCode) : nullptr;
    if (!item || item->data(Qt::UserRole).toLongLong() == 0)
        return true;
    const QTableWidgetItem* stored = msg->item(r, colHSerialNos);
    frmSerialNo& w = frmSerialNo::Open(txtSerialNo, QStringLiteral("Purchase"));
    // The line's stored numbers are shown before the typed key is handed on, so that the key which
    // opened the window is not lost and comes on top of the existing entry.
    w.ShowEntry(stored ? stored->text() : QString());
    w.startTyping(k->text());
    return true;
}

// Writes the numbers chosen in the serial-number window to the current row. An empty choice
// changes nothing, so it cannot clear a line's numbers.
void frmPurchase::takeSerialNos()
{
    const QStringList chosen = frmSerialNo::TakeChosen();
    if (chosen.isEmpty())
        return;
    const int r = msg->currentRow();
    if (r < 1 || r >= msg->rowCount())
        return;
    const QString stored = voucher::JoinSerialNos(chosen);
    const QString shown = voucher::ShownSerialNos(stored);
    // Marks the writes below as the window's own, the same flag loadSaved raises while it fills
    // the boxes. It must be lowered again before CalcAmounts.
    filling_ = true;
    auto put = [this, r](int c, const QString& t) {
        QTableWidgetItem* it = msg->item(r, c);
        if (!it)
            msg->setItem(r, c, it = new QTableWidgetItem);
        it->setText(t);
    };
    // The quantity follows the count of serial numbers and replaces what was typed: three numbers
    // make it 3.
    put(colQty, fig::qty(chosen.size()));
    put(colHSerialNos, stored);
    put(colSerialNos, shown);
    filling_ = false;
    // QLineEdit cuts text to its maximum length, so the limit is raised before the text is set.
    txtSerialNo->setMaxLength(32767);
    txtSerialNo->setText(shown);
    if (shown.size() > kSerialWarnChars)
        sd::MsgBox(QStringLiteral("Please note that the serial numbers you have entered is more than 2000 chars. it may "
                                  "create issues while saving. please split the item to two or more."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    CalcAmounts();
}

// Follows the current cell. The item code column lists previous purchases, the serial number and
// manufacturing date columns leave the list as it is, and other columns empty it. The first two
// early exits also set how many decimals txtfloat takes.
void frmPurchase::showPrevRates(int row, int col)
{
    if (filling_)
        return;
    if (col == colSerialNos || col == colMfgDate) {
        txtfloat->setProperty("decimals", AppState.gintQtyDecimals);
        return;
    }
    if (col != colItemCode) {
        txtfloat->setProperty("decimals", AppState.gintAmountDecimals);
        msgMargin->setRowCount(0);
        return;
    }
    const QTableWidgetItem* it = row >= 1 ? msg->item(row, colItemCode) : nullptr;
    const qint64 item = it ? it->data(Qt::UserRole).toLongLong() : 0;
    QVector<PreviousPurchase> rows;
    try {
        rows = PurchaseLoad::PreviousPurchases(db(), item);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    // One row more than was found, filled with empty cells below, so an item without earlier
    // purchases still shows a single blank line.
    msgMargin->setRowCount(int(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i) {
        const PreviousPurchase& p = rows[i];
        const QStringList cells = {p.Supplier,  p.InvoiceNo, p.InvoiceDate.toString(QStringLiteral("dd/MMM/yyyy")),
                                   fig::amount(p.PRate), fig::amount(p.MRP), fig::amount(p.Margin), fig::amount(p.MarginPer)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* cell = new QTableWidgetItem(cells[c]);
            if (c >= 3)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            msgMargin->setItem(i, c, cell);
        }
    }
    for (int c = 0; c < 7; ++c)
        msgMargin->setItem(int(rows.size()), c, new QTableWidgetItem);
    msgMargin->setVisible(true);
}
