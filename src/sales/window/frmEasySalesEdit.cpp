// The sales window's grid editing, display and save.
#include "sales/window/frmEasySales.h"
#include "sales/window/frmRecoverFiles.h"
#include "sales/window/SavedBillDelete.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Tray.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/SalesParty.h"
#include "sales/engine/SalesPayment.h"
#include "sales/engine/SalesSave.h"
#include "sales/window/frmCustomerpoints.h"
#include "sales/window/frmOffers.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "voucher/BillRoutines.h"
#include "voucher/SerialText.h"

#include <QComboBox>
#include <QPointer>
#include <QDateEdit>
#include <QApplication>
#include <QKeyEvent>
#include <memory>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QCoreApplication>
#include <QTableWidget>
#include <QBrush>
#include <QTimer>
#include <QColor>

using namespace sales;

namespace {
void postEnter(QWidget* w)
{
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
}
}  // namespace

void frmEasySales::showRow(int r)
{
    const int vr = r - 1;
    if (vr < 0)
        return;
    while (msg_->rowCount() <= vr)
        msg_->insertRow(msg_->rowCount());
    for (int c = 0; c < kGridCols; ++c) {
        const QString t = bill_.msg.text(r, c);
        QTableWidgetItem* it = msg_->item(vr, c);
        if (!it) {
            if (t.isEmpty())
                continue;
            msg_->setItem(vr, c, new QTableWidgetItem(t));
        } else if (it->text() != t) {
            it->setText(t);
        }
    }
}

void frmEasySales::previewTyped(const QString& text)
{
    // Every keystroke in a number cell shows the bill it would give; the line itself is written
    // (and checked) when the cell is left.
    const int vr = msg_->currentRow(), col = msg_->currentColumn();
    if (vr < 0 || !numericColumn(col) || vr + 1 >= bill_.msg.rows())
        return;
    const int r = vr + 1;
    QString typed = text;
    if (col == colRateDiscPer || col == colItemDiscPer) {
        // The box shows the cap at once.
        typed = SalesLines(*db_, bill_, vch_).CappedDiscountPer(r, typed);
        if (typed != text) {
            txtFloatNum->setText(typed);
            txtFloatNum->setCursorPosition(typed.size());
        }
    }
    if (col == colRate) {
        // A rate below the cost rate is marked while it is typed.
        if (QTableWidgetItem* rate = msg_->item(vr, colRate))
            rate->setBackground(fig::value(typed) < bill_.msg.num(r, colCostRate) ? QBrush(QColor(99, 191, 226)) : QBrush());
    }
    SalesBill preview = bill_;
    static const QRegularExpression whole(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    if ((col == colRateDiscount || col == colItemDiscAmt) && whole.match(typed.trimmed()).hasMatch()) {
        // A discount amount gives its percentage, which the line's amounts follow: shown at once.
        SalesLines(*db_, preview, vch_).NumberTyped(r, col, typed);  // a plain number: no message
        const int per = col == colRateDiscount ? colRateDiscPer : colItemDiscPer;
        const bool was = mblnSyncing;
        mblnSyncing = true;
        if (QTableWidgetItem* it = msg_->item(vr, per))
            it->setText(preview.msg.text(r, per));
        else
            msg_->setItem(vr, per, new QTableWidgetItem(preview.msg.text(r, per)));
        mblnSyncing = was;
    } else {
        preview.msg.setText(r, col, typed);
        SalesCalc(preview, vch_).CalcAmounts();
    }
    showFigures(preview);
    txtBalance->setText(fig::amount(preview.Balance));
}

void frmEasySales::showFigures(const SalesBill& b)
{
    // The cess on tax is shown with the tax, so that the four figures add up.
    txtGrossAmount->setText(fig::amount(b.GrossAmount));
    txtTotalDiscount->setText(fig::amount(b.LineDiscounts));
    txtTaxAmount->setText(fig::amount(fig::roundAmount(b.TaxAmount + b.CessOnTax)));
    txtNetAmt->setText(fig::amount(b.NetAmt));
}

void frmEasySales::showTotals()
{
    showFigures(bill_);
    if (!txtRoundOff->hasFocus())
        txtRoundOff->setText(fig::amount(bill_.RoundOff));
    // An empty bill shows the product's name and version.
    txtBalance->setText(bill_.Balance == 0 ? QStringLiteral("STOREDESK 6.3") : fig::amount(bill_.Balance));
    showPoleRunningText();
    // Lines end CR LF as printed; the label breaks at LF only.
    lblTaxSplit->setText(QString(bill_.TaxSplit).remove(u'\r'));
    // A customer discount shows in bold on a highlighted box.
    QFont discFont = txtDiscPer->font();
    if (discFont.bold() != bill_.DiscPerBold) {
        discFont.setBold(bill_.DiscPerBold);
        txtDiscPer->setFont(discFont);
        txtDiscPer->setStyleSheet(bill_.DiscPerBold ? QStringLiteral("background-color: rgb(255,255,192);") : QString());
    }
    lblDiscount->setText(bill_.lblDiscount);
    if (!txtDiscPer->hasFocus())
        txtDiscPer->setText(bill_.DiscPer == 0 ? QString() : fig::amount(bill_.DiscPer));
    if (!txtDiscountAmt->hasFocus())
        txtDiscountAmt->setText(bill_.DiscountAmt == 0 ? QString() : fig::amount(bill_.DiscountAmt));
    const std::pair<QLineEdit*, double> derived[] = {
        {txtCashDiscPer, bill_.CashDiscPer},     {txtCashDisc, bill_.CashDisc},
        {txtSpecialDiscPer, bill_.SpecialDiscPer}, {txtSpecialDisc, bill_.SpecialDisc},
        {txtAddnlDiscPer, bill_.AddnlDiscPer},   {txtAddnlDisc, bill_.AddnlDisc}};
    for (const auto& [box, value] : derived)
        if (!box->hasFocus())
            box->setText(value == 0 ? QString() : fig::amount(value));
    txtDiscPer->setEnabled(bill_.DiscPerEnabled);
    txtDiscountAmt->setEnabled(bill_.DiscAmtEnabled);
}

void frmEasySales::showBill()
{
    const bool was = mblnSyncing;
    mblnSyncing = true;
    txtVchNo->setText(bill_.VchNo);
    txtVchNo->setEnabled(bill_.VchNoEnabled);
    mdlControlManager::SetVoucherDate(dtpVchDate, bill_.VchDate.isValid() ? bill_.VchDate : AppState.gdtAppDate);
    cboMOP->setCurrentIndex(bill_.MOP);
    cboTaxMode->setCurrentIndex(bill_.TaxModeIdx);
    showParty();
    txtNarration->setText(bill_.Narration);
    txtServChargeper->setText(fig::text(bill_.ServChargePer));
    if (bill_.UsRate != 0)
        txtUsAmt->setText(fig::amount(bill_.UsAmt));
    lblReceipt->setText(bill_.ReceiptAmt);
    lblReceipt->setProperty("Tag", bill_.ReceiptID);
    lblCardBank->setProperty("Tag", bill_.CardBankID);
    if (bill_.CardBankID == 0)
        lblCardBank->clear();
    if (txtQuickCashReceipt && !txtQuickCashReceipt->hasFocus())
        txtQuickCashReceipt->setText(bill_.QuickCashReceipt == 0 ? QString() : fig::amount(bill_.QuickCashReceipt));
    showLists();
    lblQOH->setText(bill_.QOHText);
    txtOtherExp->setText(bill_.OtherExp == 0 ? QString() : fig::amount(bill_.OtherExp));
    const int viewRows = bill_.msg.rows() - 1;
    if (msg_->rowCount() != viewRows)
        msg_->setRowCount(viewRows);
    for (int r = 1; r < bill_.msg.rows(); ++r)
        showRow(r);
    paintOfferLines();
    showTotals();
    showSideGrids();
    showDocumentLists();
    mblnSyncing = was;
}

void frmEasySales::readControls()
{
    bill_.VchNo = txtVchNo->text();
    bill_.VchDate = dtpVchDate->date();
    bill_.MOP = cboMOP->currentIndex();
    bill_.TaxModeIdx = cboTaxMode->currentIndex();
    bill_.Party = txtParty->text();
    bill_.Narration = txtNarration->text();
    bill_.Terms = txtTermsOfDelivery->text();
    bill_.Despatch = txtDespatch->text();
    bill_.OtherExp = fig::value(txtOtherExp->text());
    bill_.OtherExpenseLID = mlngOtherExpenseLID;
    bill_.CashDiscPer = fig::value(txtCashDiscPer->text());
    bill_.CashDisc = fig::value(txtCashDisc->text());
    bill_.SpecialDiscPer = fig::value(txtSpecialDiscPer->text());
    bill_.SpecialDisc = fig::value(txtSpecialDisc->text());
    bill_.AddnlDiscPer = fig::value(txtAddnlDiscPer->text());
    bill_.AddnlDisc = fig::value(txtAddnlDisc->text());
    if (vch_.RoundOffMode == 4)
        bill_.RoundOff = fig::value(txtRoundOff->text());
    bill_.UsRate = fig::value(txtUsRate->text());
    readPaymentPanel();
    readLists();
    const double per = fig::value(txtDiscPer->text());
    const double amt = fig::value(txtDiscountAmt->text());
    if (txtDiscountAmt->hasFocus()) {
        // An amount typed: the percentage follows it, or goes with it when it is emptied.
        bill_.DiscountAmt = amt;
        bill_.DiscPerEnabled = amt == 0;
        if (amt == 0)
            bill_.DiscPer = 0;
    } else if (txtDiscPer->hasFocus() || per != bill_.DiscPer) {
        bill_.DiscPer = per;
        bill_.DiscAmtEnabled = per == 0;
    } else if (amt != bill_.DiscountAmt) {
        bill_.DiscountAmt = amt;
        bill_.DiscPerEnabled = amt == 0;
    }
    readAccounts();
    // Cells the editor wrote without a change signal.
    for (int vr = 0; vr < msg_->rowCount(); ++vr) {
        while (bill_.msg.rows() <= vr + 1)
            bill_.msg.addRow();
    }
}

void frmEasySales::onCellChanged(int viewRow, int col)
{
    if (mblnSyncing)
        return;
    const int r = viewRow + 1;
    while (bill_.msg.rows() <= r)
        bill_.msg.addRow();
    QTableWidgetItem* it = msg_->item(viewRow, col);
    const QString typed = it ? it->text().trimmed() : QString();
    const QString before = bill_.msg.text(r, col);
    if (typed == before.trimmed())
        return;
    ItemGrid& g = bill_.msg;
    SalesLines lines(*db_, bill_, vch_);
    auto restore = [&] {
        mblnSyncing = true;
        if (it)
            it->setText(before);
        mblnSyncing = false;
    };
    if (mblnSkipItemSearch && col == keyColumn()) {
        // Left by Down: nothing is looked up, the line stays as it was.
        restore();
        return;
    }
    if (col == g.colItemCode && !(vch_.BlnUseBatchCodeasBarCode && AppState.gblnBatchCode)) {
        if (typed.isEmpty()) {
            restore();
            return;
        }
        g.setText(r, col, typed);
        if (!lines.FillItemInteli(r, typed)) {
            // Nothing found: the cashier is told and the line waits for another text.
            mblnSyncing = true;
            showBill();
            mblnSyncing = false;
            if (bill_.msg.rowData(r) == 0)
                sd::MsgBox(QStringLiteral("The item code ") + typed + QStringLiteral(" is not found."), sd::MsgButtons::Ok,
                           sd::MsgIcon::Exclamation);
            return;
        }
        if (bill_.BatchChoicesShow) {
            // Several matches with stock: the cashier chooses one.
            readControls();
            CalcAmounts();
            showBatchChoices(r);
            return;
        }
        if (offerLineBatches(r))
            return;
    } else if (col == g.colBatchCode && AppState.gblnBatchCode && !(vch_.BlnUseBatchCodeasBarCode)) {
        // The batch combo chose or emptied the line as it was typed; a key typed whole is chosen here.
        if (typed != g.text(r, colBatchKey).trimmed()) {
            QStringList keys;
            try {
                keys = lines.BatchKeys(r);
            } catch (const sd::DbError&) {
            }
            lines.BatchTyped(r, typed, keys);
        }
    } else if (col == g.colSerialNo && AppState.gintSerialNoMode == 2) {
        // Numbers typed into the cell: kept as the line's serial numbers.
        g.setText(r, col, typed);
        QStringList numbers;
        for (const QString& n : typed.split(u':'))
            if (!n.trimmed().isEmpty())
                numbers << n.trimmed();
        g.setText(r, colHSerialNos, voucher::JoinSerialNos(numbers));
    } else if (col == g.colBatchCode && AppState.gblnBatchCode) {
        g.setText(r, col, typed);
        if (!lines.FillBatchDetails(r) && !typed.isEmpty())
            sd::MsgBox(QStringLiteral("The batch ") + typed + QStringLiteral(" is not found."), sd::MsgButtons::Ok,
                       sd::MsgIcon::Exclamation);
        if (bill_.BatchChoicesShow) {
            readControls();
            CalcAmounts();
            showBatchChoices(r);
            return;
        }
    } else if (numericColumn(col)) {
        if (!lines.NumberTyped(r, col, typed)) {
            restore();
            return;
        }
        // A rate below the cost rate is marked.
        if (QTableWidgetItem* rate = msg_->item(viewRow, colRate))
            rate->setBackground(g.num(r, colRate) < g.num(r, colCostRate) ? QBrush(QColor(99, 191, 226)) : QBrush());
    } else {
        g.setText(r, col, typed);
    }
    g.ensureEntryRow();
    readControls();
    CalcAmounts();
}

void frmEasySales::showBatchChoices(int r)
{
    mintChoiceRow = r;
    const bool was = mblnSyncing;
    mblnSyncing = true;
    msgItemSub->setRowCount(bill_.BatchChoices.size());
    for (int i = 0; i < bill_.BatchChoices.size(); ++i) {
        const BatchChoice& c = bill_.BatchChoices[i];
        const QString cells[] = {fig::amount(c.SRate), fig::amount(c.MRP), fig::text(c.CRate),
                                 fig::text(c.PRate), fig::text(c.QOH), c.Expiry, c.BatchUnique};
        for (int k = 0; k < 7; ++k)
            msgItemSub->setItem(i, k, new QTableWidgetItem(cells[k]));
    }
    msgItemSub->setColumnHidden(5, !AppState.gblnExpiry);
    // Below the line's cell, or above it far down the grid.
    const QRect cell = msg_->visualItemRect(msg_->item(r - 1, bill_.msg.colItemCode) ? msg_->item(r - 1, bill_.msg.colItemCode)
                                                                                        : msg_->item(r - 1, colItemName));
    QPoint at = msg_->viewport()->mapTo(this, cell.bottomRight());
    msgItemSub->resize(420, 30 + 24 * qMin<int>(6, bill_.BatchChoices.size()));
    if (r > 9)
        at.ry() -= cell.height() + msgItemSub->height();
    msgItemSub->move(at + QPoint(1, 0));
    msgItemSub->raise();
    msgItemSub->show();
    msgItemSub->setCurrentCell(0, 0);
    mblnSyncing = was;
    // After the grid's editor has moved on from the cell that was committed.
    QTimer::singleShot(0, msgItemSub, [this] {
        if (msgItemSub->isVisible())
            msgItemSub->setFocus();
    });
}

bool frmEasySales::offerLineBatches(int r)
{
    // With batch codes, one batch in stock fills the line at once; several are offered in the
    // choice list (true: the list is shown and takes the keys).
    ItemGrid& g = bill_.msg;
    if (!AppState.gblnBatchCode || g.rowData(r) <= 0 || !g.text(r, g.colBatchCode).isEmpty())
        return false;
    SalesLines lines(*db_, bill_, vch_);
    const int n = lines.OfferBatches(r);
    if (n == 1)
        lines.PickBatchChoice(r, 0);
    if (n <= 1)
        return false;
    g.ensureEntryRow();
    readControls();
    CalcAmounts();
    showBatchChoices(r);
    return true;
}

void frmEasySales::pickBatchChoice()
{
    const int idx = msgItemSub->currentRow();
    msgItemSub->hide();
    dropEditor();
    if (!SalesLines(*db_, bill_, vch_).PickBatchChoice(mintChoiceRow, idx)) {
        // The batch could not be filled: the list stays for another choice while it has one.
        showBill();
        if (!bill_.BatchChoices.isEmpty()) {
            msgItemSub->show();
            msgItemSub->setFocus();
            return;
        }
    }
    bill_.BatchChoicesShow = false;
    showBill();
    msg_->setFocus();
    msg_->setCurrentCell(mintChoiceRow - 1, colQty);
}

bool frmEasySales::batchChoiceKey(QKeyEvent* k)
{
    // The list's header counts as a row: Up from the first choice reaches it, Up again wraps to the
    // last choice, any other key from it goes to the first choice.
    const int n = msgItemSub->rowCount(), cur = msgItemSub->currentRow();
    if (k->key() == Qt::Key_Escape || n == 0)
        return false;
    auto go = [this](int row) {
        if (row < 0) {
            msgItemSub->clearSelection();
            msgItemSub->setCurrentCell(-1, -1);
        } else {
            scrollChoiceToTop(row);
            msgItemSub->setCurrentCell(row, 0);
            msgItemSub->selectRow(row);
        }
    };
    if (k->key() == Qt::Key_Delete) {
        // The item is not wanted after all: the line is emptied for another code.
        msgItemSub->hide();
        bill_.BatchChoicesShow = false;
        dropEditor();
        readControls();
        const int r = mintChoiceRow;
        if (r > 0 && r < bill_.msg.rows()) {
            for (int c = 1; c < kGridCols; ++c)
                bill_.msg.setText(r, c, QString());
            bill_.msg.setRowData(r, 0);
            // It becomes the entry line again: no second empty line below it.
            const int last = bill_.msg.rows() - 1;
            if (r == last - 1 && bill_.msg.rowEmpty(last))
                bill_.msg.removeRow(last);
        }
        CalcAmounts();
        msg_->setFocus();
        msg_->setCurrentCell(r - 1, keyColumn());
        return true;
    }
    if (cur < 0 || cur >= n) {
        go(k->key() == Qt::Key_Up ? n - 1 : 0);
        return true;
    }
    if (k->key() == Qt::Key_Down) {
        go(cur + 1 >= n ? 0 : cur + 1);
        return true;
    }
    if (k->key() == Qt::Key_Up) {
        go(cur - 1);
        return true;
    }
    return false;
}

void frmEasySales::dropEditor()
{
    // The editor still open on the grid holds the text from before the choice: it is not written back.
    const bool was = mblnSyncing;
    mblnSyncing = true;
    GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(msg_->currentRow()));
    msg_->setCurrentCell(-1, -1);
    mblnSyncing = was;
}

void frmEasySales::restoreDefaultWidths()
{
    ItemGrid& g = bill_.msg;
    const int dm = vch_.DiscountMode;
    const bool tax = AppState.gblnTaxEnabled, cess = tax && AppState.gintCessMode != 0;
    const QList<QPair<int, int>> widths = {
        {0, 400}, {g.colSerialNo, AppState.gintSerialNoMode > 0 ? 1500 : 0}, {g.colItemCode, 2000}, {colItemName, 2500},
        {g.colBatchCode, AppState.gblnBatchCode ? 1000 : 0}, {colMRP, 1000}, {colQty, 500},
        {colFree, vch_.BLNFREE ? 500 : 0}, {colRate, 500}, {colRateDiscPer, vch_.BlnrateDiscount ? 500 : 0},
        {colRateDiscount, vch_.BlnrateDiscount ? 1000 : 0}, {colItemDiscPer, dm > 0 && dm != 4 ? 500 : 0},
        {colItemDiscAmt, dm > 0 && dm != 4 ? 1000 : 0}, {colAmount, 1000}, {colBillDiscount, dm == 4 ? 0 : 1000},
        {colTaxPer, tax ? 500 : 0}, {colTaxAmt, tax ? 1000 : 0}, {colCessAmt, cess ? 1000 : 0},
        {colCessPer, cess ? 500 : 0}, {colTaxableAmt, 1000}, {colNetAmt, 1500}};
    for (int c : {20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 35, 39, 40, 42, 43, 44, 46})
        g.setWidth(c, 0);
    for (const auto& [c, w] : widths)
        g.setWidth(c, w);
    showGridWidths();
    mdlControlManager::FitGridColumns(msg_);
}

void frmEasySales::setNumberDecimals(int col)
{
    // Quantities take the quantity decimals, every other number the amount decimals.
    const int decimals = col == colQty || col == colFree ? AppState.gintQtyDecimals : AppState.gintAmountDecimals;
    const QString neg = col == colQty && !vch_.BlnNegativeQtyRequired ? QString() : QStringLiteral("-?");
    const QRegularExpression re(QStringLiteral("^") + neg + QStringLiteral("\\d*\\.?\\d{0,%1}$").arg(decimals));
    if (auto* v = qobject_cast<const QRegularExpressionValidator*>(txtFloatNum->validator()))
        const_cast<QRegularExpressionValidator*>(v)->setRegularExpression(re);
    else
        txtFloatNum->setValidator(new QRegularExpressionValidator(re, txtFloatNum));
}

void frmEasySales::takePickedItem()
{
    // The picker's choice fills the line (or the line the picker named in the editor's Tag).
    if (!gcolSelectedItem || (vch_.BlnUseBatchCodeasBarCode && AppState.gblnBatchCode))
        return;
    const int tagRow = txtFloat->property("Tag").toInt();
    txtFloat->setProperty("Tag", QVariant());
    if (tagRow > 0 && tagRow < bill_.msg.rows())
        msg_->setCurrentCell(tagRow - 1, bill_.msg.colItemCode);
    const int r = qMax(0, msg_->currentRow()) + 1;
    while (bill_.msg.rows() <= r)
        bill_.msg.addRow();
    const QString code = gcolSelectedItem->ItemCode;
    readControls();
    SalesLines(*db_, bill_, vch_).FillRowFromPicker(r, [this](const QString& m) { return rowFillFailed(m); });
    msg_->setToolTip(QStringLiteral("Click Alt to focus to QtyColumn , Ctrl/ Space To Search Item"));
    // A picked item sells from a batch as a typed one does.
    if (offerLineBatches(r))
        return;
    showBill();
    txtFloat->setText(bill_.msg.text(r, bill_.msg.colItemCode).isEmpty() ? code
                                                                          : bill_.msg.text(r, bill_.msg.colItemCode));
    // The line waits for its quantity (an MRP the type lets be changed is a Shift+Enter back), once
    // this focus change is done.
    const int row = r - 1;
    QMetaObject::invokeMethod(
        this,
        [this, row] {
            if (msg_->isColumnHidden(colQty) || msg_->columnWidth(colQty) <= 0 || row >= msg_->rowCount()) {
                postEnter(txtFloat);
                return;
            }
            GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(row));
            msg_->setFocus();
            msg_->setCurrentCell(row, colQty);
        },
        Qt::QueuedConnection);
}

void frmEasySales::openPartyPicker()
{
    if (vch_.blnFromDeliveryNote) {
        Module2::ShowBalloon(QStringLiteral("This customer is associated with delivery notes. unable to change the customer."));
        return;
    }
    // A name typed but not yet taken as the party is what the picker looks for.
    const QString typed = txtParty->text().trimmed();
    const bool search = !typed.isEmpty() && (bill_.PartyID <= 101 || typed != bill_.Party.trimmed());
    txtParty->setFocus();
    frmLedgerSubWindow::instance().OpenFor(txtParty, QStringLiteral("Sales"), false, search ? typed : QString(),
                                           frmLedgerSubWindow::SearchBox::Name);
}

bool frmEasySales::offerParties()
{
    const QString typed = txtParty->text().trimmed();
    if (typed.isEmpty() || typed == bill_.Party.trimmed())
        return false;
    try {
        if (db_->scalar(QStringLiteral("SELECT LID FROM tblLedger WHERE LAliasName = ? OR LName = ?"), {typed, typed})
                .isValid())
            return false;
        pickers::PartyFilter f;
        f.name = typed;
        f.limit = 1;
        if (pickers::FilterLedgers(*db_, f).isEmpty())
            return false;
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return false;
    }
    openPartyPicker();
    return true;
}

bool frmEasySales::rowFillFailed(const QString& message)
{
    return sd::MsgBox(message, sd::MsgButtons::AbortRetryIgnore, sd::MsgIcon::Exclamation,
                      QStringLiteral("cBO_GOTFOCUS_MOD")) == sd::MsgResult::Ignore;
}

bool frmEasySales::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label30 && event->type() == QEvent::MouseButtonRelease) {
        fraSearch->hide();  // "X"
        return true;
    }
    if (watched == lblOtherExpense && event->type() == QEvent::MouseButtonRelease) {
        lblOtherExpenseClick();
        return true;
    }
    if (watched == lblRoundOff && event->type() == QEvent::MouseButtonDblClick) {
        editRoundOffCaption();
        return true;
    }
    if (watched == lblPoints && event->type() == QEvent::MouseButtonRelease) {
        lblPointsClick();
        return true;
    }
    if (watched == lblReceipt && event->type() == QEvent::DynamicPropertyChange) {
        // The receipt window reported the receipt it saved for this bill.
        bill_.ReceiptID = lblReceipt->property("Tag").toLongLong();
        bill_.ReceiptAmt = lblReceipt->text();
    }
    if (watched == txtCardPaid && event->type() == QEvent::FocusIn && fig::value(txtCardPaid->text()) == 0) {
        // The card takes what cash and coupons leave.
        readPaymentPanel();
        txtCardPaid->setText(fig::amount(payment::CardRest(bill_)));
        panelAmountsChanged();
    }
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (paymentKey(k))
            return true;
        // Shift and Ctrl held with any key: the item table's widths may be adjusted and saved.
        if ((k->modifiers() & Qt::ShiftModifier) && (k->modifiers() & Qt::ControlModifier)) {
            if (sd::AskYesNo(QStringLiteral("Do you want to proceed with colum width adjustment of Item table (Item Grid)"))) {
                cmdSaveColWidth->show();
                sd::MsgBox(QStringLiteral("Adjust grid colum widths as required and click button '*' located right top "
                                          "of grid."),
                           sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            } else {
                cmdSaveColWidth->hide();
            }
            return true;
        }
        if (cmdSaveColWidth->isVisible() && k->key() != Qt::Key_Shift && k->key() != Qt::Key_Control)
            cmdSaveColWidth->hide();
        if (watched == txtParty && partyKey(k))
            return true;
        if (headerEnter(watched, k))
            return true;
        if (watched == cboBatch->lineEdit())
            batchComboKey(k);
        if (watched == txtSerialNo && serialBoxKey(k))
            return true;
        if (watched == msgItemSub && batchChoiceKey(k))
            return true;
        if (watched == msgItemSub && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            pickBatchChoice();
            return true;
        }
        if (watched == msgItemSub && k->key() == Qt::Key_Escape) {
            // The line keeps the batch it was filled with.
            msgItemSub->hide();
            bill_.BatchChoicesShow = false;
            dropEditor();
            showBill();
            msg_->setFocus();
            msg_->setCurrentCell(mintChoiceRow - 1, colQty);
            return true;
        }
        if (accountsKey(watched, k))
            return true;
        // The table sees a key once, at the first control it reaches.
        const bool seen = mKeySeen.event == k && mKeySeen.key == k->key() && mKeySeen.mods == k->modifiers() &&
                          !k->isAutoRepeat();
        if (!seen) {
            mKeySeen = {k, k->key(), k->modifiers()};
            if (keys_.keyPress(k)) {
                mKeySeen.event = nullptr;
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyRelease) {
        mKeySeen.event = nullptr;
        keys_.keyRelease(static_cast<QKeyEvent*>(event));
    }
    if (event->type() == QEvent::KeyPress && gridEditorKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == txtParty && event->type() == QEvent::FocusIn)
        partyEntered();
    if ((watched == cboBatch || watched == cboBatch->lineEdit()) && event->type() == QEvent::FocusIn &&
        !mblnSyncing && msg_->currentColumn() == bill_.msg.colBatchCode)
        batchComboEntered();
    if (watched == txtSerialNo && event->type() == QEvent::FocusIn)
        serialBoxEntered();
    if (watched == txtFloat && event->type() == QEvent::FocusIn && !mblnSyncing)
        takePickedItem();
    if ((watched == txtFloat || watched == txtFloatNum) && event->type() == QEvent::FocusIn && !mblnSyncing)
        scaleQuantityEntered();
    const bool barcode = vch_.BlnUseBatchCodeasBarCode && AppState.gblnBatchCode;
    if (watched == txtFloat && event->type() == QEvent::KeyPress && msg_->currentColumn() == keyColumn() &&
        itemCellKey(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == txtFloat && event->type() == QEvent::KeyPress && AppState.gblnBatchCode &&
        msg_->currentColumn() == (barcode ? bill_.msg.colBatchCode : bill_.msg.colItemCode)) {
        auto* k = static_cast<QKeyEvent*>(event);
        const int row = msg_->currentRow();
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier && barcode &&
            vch_.blnFocustoNextRow) {
            // A scanned code moves down to the same column of the next line.
            GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(row));
            if (row + 1 < msg_->rowCount())
                msg_->setCurrentCell(row + 1, bill_.msg.colBatchCode);
            return true;
        }
        if (k->key() == Qt::Key_Alt && row > 0) {
            // Alt from a scanned code returns to the quantity of the line just filled.
            GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(row));
            msg_->setCurrentCell(row - 1, colQty);
            return true;
        }
    }
    if (watched == txtFloat && event->type() == QEvent::KeyPress && itemCellArrow(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == txtParty && event->type() == QEvent::FocusOut && !mblnSyncing) {
        // A typed name that is no ledger is a one-time customer.
        const QString name = txtParty->text().trimmed();
        if (name != bill_.Party.trimmed()) {
            try {
                const auto lid = db_->scalar(QStringLiteral("SELECT LID FROM tblLedger WHERE LAliasName = ? OR LName = ?"),
                                             {name, name});
                SalesLines(*db_, bill_, vch_).SetParty(name.isEmpty() ? 100 : (lid.isValid() ? lid.toLongLong() : 101), name);
                if (bill_.PartyID > 101)
                    SalesCustomer(*db_, bill_, vch_).FillCustomerDiscount();
            } catch (const sd::DbError& e) {
                sd::ShowWarning(e.message());
            }
            const bool was = mblnSyncing;
            mblnSyncing = true;
            showParty();
            showTotals();
            mblnSyncing = was;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool frmEasySales::gridEditorKey(QObject* watched, QKeyEvent* k)
{
    const int key = k->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == msg_ && enter && !GridCellEditor::ShownEditor(msg_)) {
        // Enter on the grid itself: the first line's cell of the column is entered again.
        const int col = msg_->currentColumn() < 0 ? keyColumn() : msg_->currentColumn();
        if (msg_->currentRow() == 0 && msg_->currentColumn() == col)
            GridCellEditor::MoveEditor(msg_, GridCellEditor::EnterCell, editorsFor(0));
        else
            msg_->setCurrentCell(0, col);
        return true;
    }
    if (watched == txtFloatNum && enter && msg_->currentColumn() == colRate) {
        // The line sells below its purchase rate: told, and Enter still moves on. A rate typed
        // just now is told by the line's own check when the cell takes it.
        const int r = msg_->currentRow() + 1;
        const QString typed = txtFloatNum->text().trimmed();
        if (r > 0 && typed == bill_.msg.text(r, colRate).trimmed() && bill_.msg.num(r, colPRate) > fig::value(typed))
            Module2::ShowBalloon(QStringLiteral("Please check rates of this Item . This item is selling on loss. ignore "
                                                "if u are already aware of it. ") +
                                 bill_.msg.text(r, colPRate));
        return false;
    }
    return false;
}

bool frmEasySales::headerEnter(QObject* watched, QKeyEvent* k)
{
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return false;
    // A box's own line edit (an editable list, a date's text) stands for the box.
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QDateEdit*>(w->parentWidget())))
        w = w->parentWidget();
    // The party box moves on by its own keys; the rest of the header as Tab and Shift+Tab do.
    const QList<QWidget*> header{txtVchNo,    dtpVchDate,   cboMOP,       cboTaxMode,   cboSalesMan,
                                 cboAgent,    cboPriceList, cboInvScheme, cboInvScheme2};
    if (!w || !header.contains(w))
        return false;
    if (auto* c = qobject_cast<QComboBox*>(w))
        return mdlControlManager::ComboChangeFocus(c, k->key(), k->modifiers());
    return mdlControlManager::ChangeFocus(k->key(), k->modifiers(), w);
}

bool frmEasySales::itemCellArrow(QKeyEvent* k)
{
    const int key = k->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (!arrow || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || msg_->currentRow() < 0)
        return false;
    if (key == Qt::Key_Down)
        return true;  // the item cell's own key (picker, or the cell entered again)
    // In the item cell the other arrows move to the next cell, as Alt with the arrow does.
    int code = key, shift = GridCellEditor::kAlt;
    GridCellEditor::EditorKeyDown(msg_, code, shift, 1, editorsFor(msg_->currentRow()));
    return true;
}


bool frmEasySales::SaveupdateTrans(bool blnWithConvert)
{
    // The cell being typed goes into the bill first.
    GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(msg_->currentRow()));
    readControls();
    if (!voucher::CheckDupIngrid(bill_.msg))
        return false;
    bill_.SaveAs = cmdSave->text().contains(QStringLiteral("SaveAs"));
    const bool wasEdit = vch_.blnEditMode;
    SalesSave save(*db_, bill_, vch_);
    save.mblnSupressBeginTrans = mblnSupressBeginTrans;
    save.openPartyPicker = [this] { openPartyPicker(); };
    // The log row commits with the bill: drawn number, party, date and amount as saved.
    save.writeLogRow = [&] {
        showBill();
        mdlMain::InsertUserLog(wasEdit && vch_.blnEditMode ? 1 : 2, vch_.VchType, QStringLiteral("frmEasySales"),
                               vch_.strOldLogText, bill_.LogSummary(QStringLiteral("dd-MMM-yyyy")), mdlGridPrint::SerializeWindow(this), vch_.strOldWindowData,
                               QString::number(bill_.InvID));
    };
    const auto result = save.SaveupdateTrans(blnWithConvert);
    showBill();
    if (result != SalesSave::Result::Saved) {
        if (save.focusHint == u"txtVchNo")
            txtVchNo->setFocus();
        else if (save.focusHint == u"txtParty")
            txtParty->setFocus();
        else if (save.focusHint == u"dtpVchDate")
            dtpVchDate->setFocus();
        else if (save.focusHint == u"msg" && save.focusRow > 0)
            msg_->setCurrentCell(save.focusRow - 1, save.focusCol);
        return false;
    }
    afterSave(blnWithConvert, wasEdit);
    return true;
}

namespace sales {

namespace {
// One window of the class: the open one, else a new one.
template <class W>
W* single()
{
    static QPointer<W> w;
    if (!w) {
        w = new W;
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
    return w;
}
}  // namespace

void registerWindows()
{
    for (const char* key : {"CustomerCardScheme", "Offers"})
        mdlRights::RegisterRightsKey(QString::fromLatin1(key));
    sd::registerWindow(QStringLiteral("frmCustomerpoints"), [](const sd::OpenRequest& req) -> QWidget* {
        auto* w = single<frmCustomerpoints>();
        if (!w->LoadWindow(req.editMode, req.id)) {
            w->close();
            return nullptr;
        }
        w->ObjCtl = qobject_cast<QComboBox*>(req.options.value(QStringLiteral("ObjCtl")).value<QObject*>());
        return w;
    });
    sd::registerWindow(QStringLiteral("frmRecoverFiles"), [](const sd::OpenRequest&) -> QWidget* {
        auto* w = single<frmRecoverFiles>();
        w->ShowOpenedWindows();
        return w;
    });
    sd::registerWindow(QStringLiteral("frmOffers"), [](const sd::OpenRequest& req) -> QWidget* {
        auto* w = single<frmOffers>();
        w->LoadWindow(req.id, req.editMode);
        return w;
    });
    registerBillDeleter();
    sd::registerWindow(QStringLiteral("frmEasySales"), [](const sd::OpenRequest& req) -> QWidget* {
        // The launcher keys a user type by its name without blanks; the stored name finds its row.
        const QString vchType = req.options.value(QStringLiteral("VchTypeName"), req.vchType).toString();
        auto* w = new frmEasySales;
        if (!w->LoadWindow(vchType, req.editMode, req.id)) {
            delete w;
            return nullptr;
        }
        w->SetWindow(vchType);
        return w;
    });
    // A saved bill mailed for another window: loaded as for its print, mailed, the window gone.
    sd::registerBillMailer(QStringLiteral("frmEasySales"), [](const sd::OpenRequest& req) {
        const QString vchType = req.options.value(QStringLiteral("VchTypeName"), req.vchType).toString();
        const std::unique_ptr<frmEasySales> w = std::make_unique<frmEasySales>();
        if (!w->LoadWindow(vchType, true, req.id)) {
            sd::BillMailed none;
            none.why = QStringLiteral("The bill could not be opened.");
            return none;
        }
        w->SetWindow(vchType);
        return w->SendBillEmail(false);
    });
}

}  // namespace sales

void frmEasySales::scrollChoiceToTop(int row)
{
    // A choice out of sight comes to the top of the list.
    QTableWidgetItem* it = msgItemSub->item(row, 0);
    if (!it)
        return;
    const QRect shown = msgItemSub->visualItemRect(it);
    if (!msgItemSub->viewport()->rect().intersects(shown))
        msgItemSub->scrollToItem(it, QAbstractItemView::PositionAtTop);
}
