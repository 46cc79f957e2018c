// The accounts voucher window's save, delete and printing.
#include "books/Accounts.h"
#include "books/engine/AccountsPrint.h"
#include "books/window/WindowKit.h"
#include "books/window/frmReceipt.h"
#include "books/window/frmReceiptBillWise.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/messaging/Sms.h"
#include "core/print/PrintService.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "voucher/AccountsSave.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

// Runs in a fixed order: leave the cell editor, read the window into a voucher, hand it to
// AccountsSave with the window disabled, then either put the focus on the field at fault or go on
// to afterSave. Returns true only after a completed save; a disabled save button returns false
// before the window is read.
bool frmReceipt::cmdSaveClick()
{
    if (!cmdSave->isEnabled())
        return false;
    // The cell being edited is left before voucher() reads the window, so text still in the editor
    // counts as part of the voucher.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    // A header ledger typed into the box counts when it names a listed entry.
    GridCellEditor::CheckComboLeave(cboLedger);
    books::AccountsVoucher v = voucher();
    // Read before vch_ is handed to the save, so the log row's code follows the mode at the click:
    // 1 for an edit, 2 for a new voucher.
    const bool wasEdit = vch_.blnEditMode;
    books::AccountsSave save(*db_, v, vch_);
    // The log row commits with the voucher, with the window as saved.
    save.writeLogRow = [&](const books::AccountsVoucher& saved) {
        // Number and id go into the box first because SerializeWindow below records the window for
        // the log row; set later, they would be absent from that record.
        txtVchNo->setText(saved.VchNo);
        txtVchNo->setProperty("Tag", saved.VchID);
        mdlMain::InsertUserLog(wasEdit ? 1 : 2, vch_.VchType, QStringLiteral("frmReceipt"), saved.OldLogText,
                               saved.LogText(), mdlGridPrint::SerializeWindow(this), QString(),
                               QString::number(saved.VchID));
    };
    // The disabled window takes no second click while the save runs. It is enabled again before
    // the result is looked at, since Qt gives no focus to a disabled widget.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto result = save.Save();
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    if (result != books::AccountsSave::Result::Saved) {
        // Empty lines are gone and the lines' ledgers resolved; the rest stays as typed.
        if (result == books::AccountsSave::Result::Stopped)
            showVoucher(v);
        else {
            // The log callback may already have put a number and id into the box, so both are set
            // again from the voucher.
            txtVchNo->setText(v.VchNo);
            txtVchNo->setProperty("Tag", v.VchID);
        }
        // The hint is the object name of the control to go to; a name not listed here leaves the
        // focus where it is.
        if (save.focusHint == u"txtVchNo")
            txtVchNo->setFocus();
        else if (save.focusHint == u"cboLedger")
            cboLedger->setFocus();
        else if (save.focusHint == u"cboSalesMan")
            cboSalesMan->setFocus();
        else if (save.focusHint == u"dtpVchDate")
            dtpVchDate->setFocus();
        else if (save.focusHint == u"dtpAccDate") {
            // The tab is brought forward first, so the focus lands on a page the user can see.
            SSTab1->setCurrentIndex(1);
            dtpAccDate->setFocus();
        }
        else if (save.focusHint == u"msg") {
            SSTab1->setCurrentIndex(0);
            msg->setFocus();
            // A line at fault selects column 1 of that line; without one the current row is kept
            // at column 2. So focusLine 3 gives cell (3, 1), while focusLine -1 with no current
            // row gives (0, 2), because qMax lifts -1 to 0.
            const int row = save.focusLine >= 0 ? save.focusLine : qMax(0, msg->currentRow());
            msg->setCurrentCell(row, save.focusLine >= 0 ? 1 : 2);
        }
        return false;
    }
    afterSave(v, save.settlementParty(), save.madeOwnBill(), save.wasNew());
    return true;
}

// Ends in one of three ways: report to objcontrol and close, close after an edit, or clear the
// window for the next new voucher. Settlement, SMS and printing stand before the last two because
// printing reads the voucher back from the controls.
void frmReceipt::afterSave(const books::AccountsVoucher& saved, qint64 party, bool ownBill, bool wasNew)
{
    txtVchNo->setText(saved.VchNo);
    txtVchNo->setProperty("Tag", saved.VchID);
    // A receipt taken for another window reports back into its label and closes.
    if (objcontrol) {
        objcontrol->setText(fig::amount(saved.Total()));
        objcontrol->setProperty("Tag", saved.VchID);
        QPalette p = objcontrol->palette();
        p.setColor(QPalette::Window, books::ui::kReportedBack);
        objcontrol->setPalette(p);
        // Without this the label would not paint the Window colour just set in its palette.
        objcontrol->setAutoFillBackground(true);
        closeQuietly();
        // Bill settlement, SMS and printing are skipped for a receipt taken this way.
        return;
    }
    sd::Db& db = *db_;
    if (AppState.gblnBillwiseAgeing) {
        // ownBill skips the settlement window, but the ageing ids are still read back below.
        if (!ownBill)
            mdlAccounts::ShowBillWiseSettlement(saved.VchNo, saved.VchID, vch_.VchTypeID, saved.Total(), party,
                                                saved.PostingDate(), QStringLiteral("tblNotes"), QStringLiteral("VchID"),
                                                txtBillWiseDetails->toPlainText(),
                                                txtBillWiseDetails->property("Tag").toString());
        try {
            // Read after the settlement step, so ids stored during it are the ones shown. A null
            // result leaves mstrAgeingIDs as it was.
            const QVariant ids = db.scalar(QStringLiteral("SELECT AgeingIDs FROM tblNotes WHERE VchId = ? AND AgeingIDs IS NOT NULL"),
                                           {saved.VchID});
            if (!ids.isNull()) {
                mstrAgeingIDs = ids.toString();
                ShowSettledBills(mstrAgeingIDs, true);
            }
        } catch (const sd::DbError& e) {
            // The voucher is already saved at this point, so a failed read only warns, and SMS and
            // printing still follow.
            sd::ShowWarning(e.message());
        }
    }
    if (AppState.gblnSMS)
        sendSms(saved);
    // Either flag starts the print; cmdPrintClick then reads both to set preview and immediate
    // printing on the job.
    if (vch_.BLNPRINTIMMEDIATELY || vch_.BLNSHOWPREVIEW)
        cmdPrintClick();
    if (!wasNew) {
        closeQuietly();
        return;
    }
    clearItem();
    LoadWindow(vch_.VchType, false, 0, QString(), false, false);
    // The next voucher starts at its first line's ledger.
    GridCellEditor::WaitInCell(msg, 0, 1, editors());
}

void frmReceipt::sendSms(const books::AccountsVoucher& saved)
{
    try {
        sd::Db& db = *db_;
        QList<qint64> ids{saved.LedgerID};
        for (const books::AccountsLine& l : saved.Lines)
            ids << l.LedgerID;
        SMSTagData tags;
        tags.Amount = fig::amount(saved.Total());
        tags.BillNo = saved.VchNo;
        tags.Narration = saved.Narration;
        tags.ChequeNo = saved.ChequeNo;
        tags.ChequeDate = saved.ChequeDate.toString(QStringLiteral("dd/MMM/yyyy"));
        tags.RefNo = saved.RefNo;
        // Stays 0 when no ledger qualifies; the send call below is then made with 0 and the party
        // tags unset.
        qint64 to = 0;
        for (qint64 id : ids) {
            const auto r = db.first(QStringLiteral("SELECT LID, LAliasName, LName, MobileNo FROM tblLedger WHERE LID = ? "
                                                   "AND SMSSchID > 0 AND MobileNo <> ''"),
                                    {id});
            if (!r)
                continue;
            to = id;
            tags.Party = r->text(QStringLiteral("LAliasName"));
            tags.PartyName = r->text(QStringLiteral("LName"));
            tags.MobileNo = tags.JobcardMobNo = r->text(QStringLiteral("MobileNo"));
            // The balance is taken on the application's date, not on the voucher's.
            tags.CurBalance = mdlAccounts::GetLedgerBalanceOn(db, id, AppState.gdtAppDate);
            break;
        }
        cboLedger->setProperty("Tag", to);
        mdlSMS::SendVoucherSMS(tags, to, QStringLiteral("Send SMS On Receipt"), vch_.VchTypeID);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

// Deletes the voucher. The question is passed as a callback, so Delete decides when to ask it.
// Declining closes the window just as deleting does; other results leave it open.
void frmReceipt::cmdcancelClick()
{
    if (!cmdcancel->isEnabled())
        return;
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    const books::AccountsVoucher v = voucher();
    const auto result = books::AccountsSave::Delete(*db_, v, vch_, [] {
        return sd::AskYesNo(QStringLiteral("Are you sure to delete this Voucher"));
    });
    if (result == books::AccountsSave::DeleteResult::Deleted || result == books::AccountsSave::DeleteResult::Declined)
        closeQuietly();
}

// The Tag on cmdPrint records the outcome of the preparation: PRINTNOTOK from the start, PRINTOK
// once the print data is filled. A refused permission or a database error therefore leaves it at
// PRINTNOTOK.
void frmReceipt::cmdPrintClick()
{
    cmdPrint->setProperty("Tag", QStringLiteral("PRINTNOTOK"));
    if (!mdlControlManager::CheckPermission(mdlRights::Print, books::AccountsRightsKey(vch_)))
        return;
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    const books::AccountsVoucher v = voucher();
    try {
        books::AccountsPrint::FillPrintData(*db_, v, {windowTitle(), cboSalesMan->currentText()}, false);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    // With no scheme chosen the first one is used; an empty list leaves the scheme name empty.
    if (cboInvScheme->currentIndex() < 0 && cboInvScheme->count() > 0)
        cboInvScheme->setCurrentIndex(0);
    cmdPrint->setProperty("Tag", QStringLiteral("PRINTOK"));
    sd::print::PrintJob job;
    job.formType = QStringLiteral("Accounts");
    job.schemeName = cboInvScheme->currentText();
    job.vchType = vch_.VchType;
    // Item data 1 selects the text engine; other values, and an entry without data, give the
    // graphical one.
    job.engine = cboInvScheme->currentData().toInt() == 1 ? sd::print::EngineKind::TextMode : sd::print::EngineKind::Graphical;
    job.preview = vch_.BLNSHOWPREVIEW;
    job.printNow = vch_.BLNPRINTIMMEDIATELY;
    if (!sd::print::Run(job))
        return;
    // The log row follows a print that reached its engine.
    const QString text = QStringLiteral(" No : ") + v.VchNo + QStringLiteral(" Bill Amt : ") + fig::amount(v.Total());
    mdlMain::LogUserAction(5, vch_.VchType, QStringLiteral("frmReceipt"),
                           QStringLiteral("Printed ") + vch_.VchType + text, mstrOldLogText, text, QString(),
                           QStringLiteral("0"));
}

// Differs from cmdPrintClick in that the job is a preview whatever the voucher type's flags say,
// no scheme is picked for the user, and no log row is written.
void frmReceipt::cmdPreviewClick()
{
    if (!mdlControlManager::CheckPermission(mdlRights::Print, books::AccountsRightsKey(vch_)))
        return;
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    try {
        books::AccountsPrint::FillPrintData(*db_, voucher(), {windowTitle(), cboSalesMan->currentText()}, true);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    if (cboInvScheme->currentIndex() < 0)
        return;
    sd::print::PrintJob job;
    job.formType = QStringLiteral("Accounts");
    job.schemeName = cboInvScheme->currentText();
    job.vchType = vch_.VchType;
    job.engine = cboInvScheme->currentData().toInt() == 1 ? sd::print::EngineKind::TextMode : sd::print::EngineKind::Graphical;
    job.preview = true;
    sd::print::Run(job);
}

void frmReceipt::cmdPrintChequeClick()
{
    if (!mdlControlManager::CheckPermission(mdlRights::Print, books::AccountsRightsKey(vch_)))
        return;
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    books::AccountsPrint::FillChequeData(voucher());
    sd::print::PrintJob job;
    job.formType = QStringLiteral("ChequePrinting");
    job.schemeName = cboInvSchemeCheque->currentText();
    // The job's type is the voucher type with CHEQUE put in front, so "Payment" becomes
    // "CHEQUEPayment".
    job.vchType = QStringLiteral("CHEQUE") + vch_.VchType;
    job.preview = true;
    sd::print::Run(job);
}
