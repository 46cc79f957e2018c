// The sales window's grid editing, display and save.
#include "sales/window/frmEasySales.h"

#include "core/AppState.h"
#include "core/KeyedCollection.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Tray.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/SalesSave.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

using namespace sales;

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

void frmEasySales::showTotals()
{
    txtGrossAmount->setText(money::fmtAmt(bill_.GrossAmount));
    txtTaxAmount->setText(money::fmtAmt(bill_.TaxAmount));
    txtNetAmt->setText(money::fmtAmt(bill_.NetAmt));
    txtRoundOff->setText(money::fmtAmt(bill_.RoundOff));
    txtBalance->setText(money::fmtAmt(bill_.Balance));
    lblTaxSplit->setText(bill_.TaxSplit);
    lblDiscount->setText(bill_.lblDiscount);
    if (!txtDiscPer->hasFocus())
        txtDiscPer->setText(bill_.DiscPer == 0 ? QString() : money::fmtAmt(bill_.DiscPer));
    if (!txtDiscountAmt->hasFocus())
        txtDiscountAmt->setText(bill_.DiscountAmt == 0 ? QString() : money::fmtAmt(bill_.DiscountAmt));
    txtDiscPer->setEnabled(bill_.DiscPerEnabled);
    txtDiscountAmt->setEnabled(bill_.DiscAmtEnabled);
}

void frmEasySales::showBill()
{
    const bool was = mblnSyncing;
    mblnSyncing = true;
    txtVchNo->setText(bill_.VchNo);
    txtVchNo->setEnabled(bill_.VchNoEnabled);
    dtpVchDate->setDate(bill_.VchDate.isValid() ? bill_.VchDate : AppState.gdtAppDate);
    if (AppState.gdtFYStart.isValid())
        dtpVchDate->setDateRange(AppState.gdtFYStart, AppState.gdtFYEnd);
    cboMOP->setCurrentIndex(bill_.MOP);
    cboTaxMode->setCurrentIndex(bill_.TaxModeIdx);
    txtParty->setText(bill_.Party);
    txtPartyAddress->setText(bill_.PartyAddress);
    txtNarration->setText(bill_.Narration);
    txtOtherExp->setText(bill_.OtherExp == 0 ? QString() : money::fmtAmt(bill_.OtherExp));
    const int viewRows = bill_.msg.rows() - 1;
    if (msg_->rowCount() != viewRows)
        msg_->setRowCount(viewRows);
    for (int r = 1; r < bill_.msg.rows(); ++r)
        showRow(r);
    showTotals();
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
    bill_.OtherExp = val(txtOtherExp->text());
    const double per = val(txtDiscPer->text());
    const double amt = val(txtDiscountAmt->text());
    if (txtDiscPer->hasFocus() || per != bill_.DiscPer) {
        bill_.DiscPer = per;
        bill_.DiscAmtEnabled = per == 0;
    } else if (txtDiscountAmt->hasFocus() || amt != bill_.DiscountAmt) {
        bill_.DiscountAmt = amt;
        bill_.DiscPerEnabled = amt == 0;
    }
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
    if (col == g.colItemCode && !(vch_.BlnUseBatchCodeasBarCode && AppState.gblnBatchCode)) {
        if (typed.isEmpty()) {
            restore();
            return;
        }
        g.setText(r, col, typed);
        if (!lines.FillRowFromItemCode(r, typed)) {
            g.setText(r, col, before);
            restore();
            return;
        }
        if (AppState.gblnBatchCode && g.text(r, g.colBatchCode).isEmpty()) {
            // One batch in stock fills the line at once; several wait for the batch cell.
            const auto batches = db_->rows(QStringLiteral("SELECT BatchCode FROM vwStockQty WHERE active = 1 AND "
                                                          "ItemID = ? AND QOH > 0"),
                                           {g.rowData(r)});
            if (batches.size() == 1) {
                g.setText(r, g.colBatchCode, batches.first().text(QStringLiteral("BatchCode")));
                lines.FillBatchDetails(r);
            }
        }
    } else if (col == g.colBatchCode && AppState.gblnBatchCode) {
        g.setText(r, col, typed);
        if (!lines.FillBatchDetails(r) && !typed.isEmpty())
            sd::MsgBox(QStringLiteral("The batch ") + typed + QStringLiteral(" is not found."), sd::MsgButtons::Ok,
                       sd::MsgIcon::Exclamation);
    } else if (numericColumn(col)) {
        static const QRegularExpression number(QStringLiteral("^[-+]?\\d*\\.?\\d*$"));
        if (!typed.isEmpty() && (!number.match(typed).hasMatch() || typed == u"-" || typed == u".")) {
            sd::MsgBox(QStringLiteral("Please enter a number."), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            restore();
            return;
        }
        double v = val(typed);
        if (v < 0 && !(col == colQty && vch_.BlnNegativeQtyRequired)) {
            sd::MsgBox(QStringLiteral("Negative values are not allowed here."), sd::MsgButtons::Ok,
                       sd::MsgIcon::Exclamation);
            restore();
            return;
        }
        if ((col == colRateDiscPer || col == colItemDiscPer) && v > 100)
            v = 100;
        QString text = typed;
        if (v == 100 && val(typed) > 100)
            text = QStringLiteral("100");
        g.setText(r, col, text);
        if (col == colItemDiscAmt)
            g.setText(r, colItemDiscPer, QStringLiteral("0"));
        if (col == colRate && g.num(r, colPRate) > v)
            Module2::ShowBalloon(QStringLiteral("Please check rates of this Item . This item is selling on loss. ignore "
                                                "if u are already aware of it. ") +
                                 g.text(r, colPRate));
    } else {
        g.setText(r, col, typed);
    }
    g.ensureEntryRow();
    readControls();
    CalcAmounts();
}

void frmEasySales::takePickedParty()
{
    if (gcolSelectedParty.isEmpty())
        return;
    bill_.PartyID = static_cast<qint64>(val(gcolSelectedParty.text(QStringLiteral("LID"))));
    bill_.Party = gcolSelectedParty.text(QStringLiteral("LName"));
    bill_.PartyAddress = SalesLines(*db_, bill_, vch_).partyAddress(bill_.PartyID);
    gcolSelectedParty.clear();
    showBill();
}

bool frmEasySales::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F5) {
            SaveupdateTrans(k->modifiers() & Qt::ShiftModifier);
            return true;
        }
        if (k->key() == Qt::Key_Control && bill_.InvID > 0 && vch_.blnEditMode)
            cmdSave->setText(QStringLiteral("SaveAs [F5]"));
    }
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control)
        cmdSave->setText(vch_.blnEditMode ? QStringLiteral("Update [F5]") : QStringLiteral("Save [F5]"));
    if (watched == txtParty && event->type() == QEvent::FocusIn)
        takePickedParty();
    if (watched == txtParty && event->type() == QEvent::FocusOut && !mblnSyncing) {
        // A typed name that is no ledger is a one-time customer.
        const QString name = txtParty->text().trimmed();
        if (name != bill_.Party.trimmed()) {
            const auto lid = db_->scalar(QStringLiteral("SELECT LID FROM tblLedger WHERE LAliasName = ? OR LName = ?"),
                                         {name, name});
            bill_.Party = name;
            bill_.PartyID = name.isEmpty() ? 100 : (lid.isValid() ? lid.toLongLong() : 101);
            bill_.PartyAddress = SalesLines(*db_, bill_, vch_).partyAddress(bill_.PartyID);
            txtPartyAddress->setText(bill_.PartyAddress);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmEasySales::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        SaveupdateTrans(e->modifiers() & Qt::ShiftModifier);
        return;
    }
    if (e->key() == Qt::Key_Control && bill_.InvID > 0 && vch_.blnEditMode)
        cmdSave->setText(QStringLiteral("SaveAs [F5]"));
    QWidget::keyPressEvent(e);
}

bool frmEasySales::SaveupdateTrans(bool blnWithConvert)
{
    // The cell being typed goes into the bill first.
    GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(msg_->currentRow()));
    readControls();
    bill_.SaveAs = cmdSave->text().contains(QStringLiteral("SaveAs"));
    const bool wasEdit = vch_.blnEditMode;
    SalesSave save(*db_, bill_, vch_);
    save.mblnSupressBeginTrans = mblnSupressBeginTrans;
    const auto result = save.SaveupdateTrans(blnWithConvert);
    showBill();
    if (result != SalesSave::Result::Saved) {
        if (save.focusHint == u"txtVchNo")
            txtVchNo->setFocus();
        else if (save.focusHint == u"txtParty")
            txtParty->setFocus();
        else if (save.focusHint == u"msg" && save.focusRow > 0)
            msg_->setCurrentCell(save.focusRow - 1, save.focusCol);
        return false;
    }
    const QString newLog = QStringLiteral("VchNo : ") + bill_.VchNo + QStringLiteral(",Party : ") + bill_.Party +
                           QStringLiteral(" , Date : ") + bill_.VchDate.toString(QStringLiteral("dd/MMM/yyyy")) +
                           QStringLiteral(" , BillAmt : ") + money::fmtAmt(bill_.Balance);
    mdlMain::LogUserAction(wasEdit && vch_.blnEditMode ? 1 : 2, vch_.VchType, QStringLiteral("frmEasySales"),
                           vch_.strOldLogText, newLog, mdlGridPrint::SerializeWindow(this), vch_.strOldWindowData,
                           QString::number(bill_.InvID));
    lblLastbill->setText(QStringLiteral("Prev InvNo : ") + bill_.VchNo + QStringLiteral(", Prev Bill Amount : ") +
                         money::fmtAmt(bill_.Balance));
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("BalanceInfo"),
                              lblLastbill->text());
    if (blnWithConvert) {
        close();
        return true;
    }
    vch_.strOldLogText.clear();
    vch_.strOldWindowData.clear();
    newEntry(false);
    cmdPrint->setEnabled(false);
    msg_->setCurrentCell(0, bill_.msg.colItemCode);
    return true;
}

namespace sales {

void registerWindows()
{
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
}

}  // namespace sales
