// What the job-card window does with a card: the save and what follows it (the print, the next
// card), the delete, the job sheet and the delivery receipt.
#include "service/window/frmServiceOutSourcing.h"

#include "core/db/Connections.h"
#include "core/print/PrintService.h"
#include "core/ui/SavedNotice.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "service/engine/JobCardPrint.h"
#include "service/engine/JobCardSave.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

void frmServiceOutSourcing::cmdSave_Click()
{
    readWindow();
    const QString chosen = r_.ServiceStatus;
    r_.Snapshot = mdlGridPrint::SerializeWindow(this);
    service::JobCardSave save(db(), r_);
    setEnabled(false);
    const auto result = save.cmdSave();
    setEnabled(true);
    if (result != service::JobCardSave::Result::Saved) {
        focusHint(save.focusHint);
        return;
    }
    // The card as saved: its number and the status its stages gave it.
    filling_ = true;
    txtVchNo->setText(r_.VchNo);
    cboStatus->setCurrentText(r_.ServiceStatus);
    filling_ = false;
    changed_ = false;
    sdui::TellSaved(QStringLiteral("Job Card ") + r_.VchNo.trimmed());
    // The next card clears the status the stages gave: the clerk who chose another is told.
    if (const QString note = service::StatusReplacedNote(r_.VchNo, chosen, r_.ServiceStatus); !note.isEmpty())
        sd::MsgBox(note, sd::MsgButtons::Ok, sd::MsgIcon::Information);
    if (chkAutoPrint->isChecked() || chkPrintPriview->isChecked())
        cmdPrint_Click();
    GetNextAutoNum();
    // The next card starts at its customer; a preview left open stays in front of the window.
    txtParty->setFocus();
}

void frmServiceOutSourcing::cmdcancel_Click()
{
    if (r_.EditMode && r_.VchID > 0) {
        DeleteEntry(r_.VchID);
        return;
    }
    // A card never saved: nothing to remove, the window starts afresh.
    if (sd::MsgBox(QStringLiteral("Do you want to Delete this voucher"), sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(),
                   sd::MsgResult::No) == sd::MsgResult::Yes) {
        GetNextAutoNum();
        txtParty->setFocus();
    }
}

bool frmServiceOutSourcing::DeleteEntry(qint64 vchID)
{
    if (service::DeleteJobCard(db(), vchID) != service::DeleteResult::Deleted)
        return false;
    GetNextAutoNum();
    txtParty->setFocus();
    return true;
}

void frmServiceOutSourcing::FillPrintData(bool blnTestPrint)
{
    readWindow();
    service::FillJobCardPrint(r_, windowTitle(), QTime::currentTime(), blnTestPrint);
}

bool frmServiceOutSourcing::printScheme(QComboBox* schemes, const QString& vchType, bool test, bool design)
{
    cmdPrint->setProperty("Tag", QStringLiteral("PRINTNOTOK"));
    if (!mdlControlManager::CheckPermission(mdlRights::Print, service::kJobCardRights))
        return false;
    readWindow();
    const QString figures = QStringLiteral(" No : ") + r_.VchNo + QStringLiteral(" Bill Amt : ") + r_.balanceText();
    mdlMain::LogUserAction(5, QString(), objectName(), QStringLiteral("Printed ") + vchType + figures, QString(), figures,
                           QString(), qint64(0));
    FillPrintData(test);
    if (schemes->currentIndex() < 0 && schemes->count() > 0)
        schemes->setCurrentIndex(0);
    if (schemes->currentIndex() < 0)
        return false;
    cmdPrint->setProperty("Tag", QStringLiteral("PRINTOK"));
    sd::print::PrintJob job;
    job.formType = service::kJobCardForm;
    job.schemeName = schemes->currentText();
    job.vchType = vchType;
    job.rightsKey = service::kJobCardRights;
    job.engine = schemes->currentData().toInt() == 1 ? sd::print::EngineKind::TextMode : sd::print::EngineKind::Graphical;
    job.schemeList = schemes;
    job.window = this;
    job.design = design;
    if (!design) {
        // Either engine prints at once with "Auto Print" and stays open with "Preview".
        job.printNow = chkAutoPrint->isChecked();
        job.preview = chkPrintPriview->isChecked();
    }
    sd::print::Run(job);
    return true;
}

bool frmServiceOutSourcing::cmdPrint_Click()
{
    return printScheme(cboInvScheme, service::kJobCardKind, false, false);
}

void frmServiceOutSourcing::cmdPreview_Click()
{
    printScheme(cboInvScheme, service::kJobCardKind, true, true);
}

void frmServiceOutSourcing::CmdTestPrint2_Click()
{
    printScheme(cboInvScheme2, service::kJobCardDelivery, true, true);
}
