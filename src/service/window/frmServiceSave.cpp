// What the service receipt window does with a receipt entered: the save and what follows it
// (the hand-back to the sale, the cash desk, the print, the next receipt), the delete and the
// prints.
#include "service/window/frmService.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/print/PrintService.h"
#include "core/ui/SavedNotice.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "sales/window/frmCashDesk.h"
#include "sales/window/frmEasySales.h"
#include "service/engine/ServicePrint.h"
#include "service/engine/ServiceSave.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>

namespace {
// Keeps one value in the user's "Settings" section, where the notes about the last bill below are
// written.
void keepSetting(const QString& key, const QString& value)
{
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), key, value);
}

// A print of the scheme chosen (the first when none is), by its kind's engine.
sd::print::PrintJob schemeJob(QComboBox* schemes, const QString& vchType)
{
    // An empty list stays without a choice, and the job then carries an empty scheme name.
    if (schemes->currentIndex() < 0 && schemes->count() > 0)
        schemes->setCurrentIndex(0);
    sd::print::PrintJob job;
    job.formType = service::kServiceForm;
    job.schemeName = schemes->currentText();
    job.vchType = vchType;
    job.rightsKey = service::kServiceRights;
    // The entry's data tells its kind: 1 is a text-mode scheme, and anything else, including no
    // data, is graphical.
    job.engine = schemes->currentData().toInt() == 1 ? sd::print::EngineKind::TextMode : sd::print::EngineKind::Graphical;
    job.schemeList = schemes;
    return job;
}
}  // namespace

// Saves the receipt on the window. A refused save leaves it on screen for correction, and a
// successful one goes on to afterSave(). A disabled button stops the call too, since it can be
// made without a click.
void frmService::cmdSave_Click()
{
    if (!cmdSave->isEnabled())
        return;
    // Text still in the cell editor is not yet in the grid, so it must be put there before
    // readWindow() reads the lines.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors_.forRow(msg->currentRow()));
    readWindow();
    // Taken before the save, which works on the receipt, so that afterSave() knows how the entry
    // began.
    const bool wasEdit = r_.EditMode;
    service::ServiceSave save(db(), r_);
    // The window takes no clicks or keys while the save runs, so a second save cannot start from
    // inside the first.
    setEnabled(false);
    const auto result = save.cmdSave();
    setEnabled(true);
    if (result != service::ServiceSave::Result::Saved) {
        // The receipt stays as entered, under the number it showed.
        txtVchNo->setText(r_.VchNo);
        txtVchNo->setProperty("Tag", r_.VchID);
        if (save.focusHint == u"msg")
            enterGrid(0);
        return;
    }
    afterSave(save.saved, wasEdit);
}

// Runs what follows a save in order: a receipt entered from a sale hands its totals back and ends
// there, while any other is announced, passed to the cash desk, printed, and then closed or
// followed by a new one.
void frmService::afterSave(const service::ReceiptTotals& saved, bool wasEdit)
{
    // Entered from a sale: its totals go back into the sale, and the window goes.
    if (QPointer<frmEasySales> sale = ObjWindow) {
        // The link is cut before closing, and the local pointer still reaches the sale afterwards.
        ObjWindow.clear();
        frmEasySales::ServiceReceiptTotals t;
        t.id = r_.VchID;
        t.taxPer = r_.STPer;
        t.cessPer = r_.CessPer;
        t.tax = saved.SavedTax;
        t.cess = saved.SavedCess;
        t.gross = saved.SavedGross;
        // Lines without an amount are not handed to the sale.
        for (const service::ServiceLine& l : std::as_const(r_.Lines))
            if (l.amount() != 0)
                t.lines.push_back({l.Service, l.Narration, l.amount(), l.ItemID});
        // Set before close() so that closing asks no question about a receipt already saved.
        closingAsked_ = true;
        close();
        sale->TakeServiceReceipt(t);
        return;
    }
    sdui::TellSaved(QStringLiteral("Service Receipt ") + r_.VchNo.trimmed());
    // The receipt is already stored here. A database error in these steps is told together with
    // that fact, so the user does not enter it again.
    try {
        if (mdlMain::AppSetting(db(), QStringLiteral("BLNCASHDESKSERVICE"), false, QStringLiteral("0")) == u"1" &&
            r_.MOP.trimmed().toUpper() == u"CASH") {
            // The net amount is passed unless it is zero, in which case the gross amount is.
            frmCashDesk::ShowForBill(this, r_.MVchType, wasEdit, r_.VchID,
                                     saved.SavedNet != 0 ? saved.netText() : saved.grossText());
            keepSetting(QStringLiteral("BalanceInfo"), QStringLiteral("InvNo : ") + r_.VchNo + QStringLiteral("           Amount : ") +
                                                           fig::amount(std::fabs(saved.SavedGross)));
        } else {
            keepSetting(QStringLiteral("BalanceInfo"), QString());
            keepSetting(QStringLiteral("CashDesk"), QString());
        }
        if (vch_.BLNPRINTIMMEDIATELY || vch_.BLNSHOWPREVIEW)
            cmdPrint_Click();
    } catch (const sd::DbError& e) {
        sd::MsgBox(QStringLiteral("The receipt is saved. ") + e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    if (wasEdit) {
        closingAsked_ = true;
        close();
        return;
    }
    // The next receipt waits where entry starts.
    LoadWindow(r_.MVchType, false, 0, QString(), false, true, false);
    // A disabled date box cannot take the focus, so entry then starts at the customer.
    if (dtpVchDate->isEnabled())
        dtpVchDate->setFocus();
    else
        txtParty->setFocus();
}

// Deletes the receipt unless it is locked. NotDone leaves the window as it is, and any other
// result closes it.
void frmService::cmdcancel_Click()
{
    if (!cmdcancel->isEnabled() || r_.locked())
        return;
    const service::DeleteResult done = service::DeleteReceipt(db(), r_);
    if (done == service::DeleteResult::NotDone)
        return;
    // The sale gets empty totals, which replace those of the receipt that is gone.
    if (done == service::DeleteResult::Deleted && ObjWindow)
        ObjWindow->TakeServiceReceipt({});
    closingAsked_ = true;
    close();
}

void frmService::FillPrintData(bool test)
{
    readWindow();
    service::FillPrintData(db(), r_, {windowTitle(), AppState.gstrUserName, QTime::currentTime()}, test);
}

// Prints the receipt as the window shows it. The Tag starts as PRINTNOTOK, so a refused right or a
// zero gross amount leaves that mark, and only after both checks does it become PRINTOK.
void frmService::cmdPrint_Click()
{
    cmdPrint->setProperty("Tag", QStringLiteral("PRINTNOTOK"));
    if (!mdlControlManager::CheckPermission(mdlRights::Print, service::kServiceRights, false, r_.VchDate))
        return;
    readWindow();
    const service::ReceiptTotals t = r_.totals();
    if (t.Gross == 0)
        return;
    cmdPrint->setProperty("Tag", QStringLiteral("PRINTOK"));
    sd::print::PrintJob job = schemeJob(cboInvScheme, r_.MVchType);
    try {
        FillPrintData(false);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    job.printNow = vch_.BLNPRINTIMMEDIATELY;
    // Without either switch the receipt is shown, not left unprinted.
    job.preview = vch_.BLNSHOWPREVIEW || !vch_.BLNPRINTIMMEDIATELY;
    // The log row is written only when the print ran.
    if (!sd::print::Run(job))
        return;
    const QString figures = QStringLiteral(" No : ") + r_.VchNo + QStringLiteral(" Bill Amt : ") + t.grossText();
    mdlMain::LogUserAction(5, vch_.VchType, objectName(), QStringLiteral("Printed ") + r_.MVchType + figures,
                           r_.OpeningSummary.isEmpty() ? r_.LogSummary() : r_.OpeningSummary, figures, QString(), qint64(0));
}

// Opens the scheme for design, filled with test data by FillPrintData(true).
void frmService::cmdPreview_Click()
{
    sd::print::PrintJob job = schemeJob(cboInvScheme, r_.MVchType);
    try {
        FillPrintData(true);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    job.design = true;
    sd::print::Run(job);
}
