/*
 * Turns the bill held in c_ into a job for the print service. The scheme combo carries each
 * scheme's id as item data, and the print button and the test print meet in runPrint, which reads
 * that combo and the type's settings. buildPrint has to run first, since the other methods use its
 * combo.
 */
#include "counter/window/frmPOS.h"

// The counter window's printing: the scheme list, the print button (F6, and the save when the
// type asks for it) and the test print, through the print service.

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/print/PrintService.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "counter/engine/CounterPrint.h"
#include "platform/Messages.h"
#include "sales/engine/SalesLists.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
sd::Db& companyDb() { return sd::gcnCompany(); }
}  // namespace

void frmPOS::buildPrint(QLayout* into)
{
    cboInvScheme = new QComboBox(this);
    cboInvScheme->setObjectName(QStringLiteral("cboInvScheme"));
    cmdPrint = new QPushButton(QStringLiteral("Print [F6]"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPreview = new QPushButton(QStringLiteral("Test Print"), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    // Without focus the buttons leave the keyboard in the box being typed in.
    for (QPushButton* b : {cmdPrint, cmdPreview})
        b->setFocusPolicy(Qt::NoFocus);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrintClick(); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreviewClick(); });
    into->addWidget(cboInvScheme);
    into->addWidget(cmdPreview);
    into->addWidget(cmdPrint);
}

void frmPOS::fillSchemes()
{
    cboInvScheme->clear();
    sales::SalesLists::RefreshPrintSchemes(companyDb(), c_.bill, c_.vch, -1, -1);
    for (const sales::ListEntry& e : c_.bill.InvSchemes.items)
        cboInvScheme->addItem(e.text, e.id);
    cboInvScheme->setCurrentIndex(c_.bill.InvSchemes.index);
}

bool frmPOS::runPrint(bool test)
{
    // A list without a choice falls back to its first scheme before the name is read below.
    if (cboInvScheme->currentIndex() < 0 && cboInvScheme->count() > 0)
        cboInvScheme->setCurrentIndex(0);
    counter::FillPrintData(companyDb(), c_, {windowTitle(), AppState.gstrUserName, cboInvScheme->currentText()}, test);
    sd::print::PrintJob job;
    job.formType = QStringLiteral("Sales");
    job.schemeName = cboInvScheme->currentText();
    job.vchType = c_.vch.VchType;
    // Scheme id 1 means text mode. An empty list has no current data, which reads as 0 and so
    // gives the graphical engine.
    job.engine = cboInvScheme->currentData().toInt() == 1 ? sd::print::EngineKind::TextMode : sd::print::EngineKind::Graphical;
    job.schemeList = cboInvScheme;
    if (test) {
        job.design = true;
        job.preview = true;
    } else {
        job.printNow = c_.vch.BLNPRINTIMMEDIATELY;
        // With immediate printing off, the preview opens whatever BLNSHOWPREVIEW says, so a job at
        // least prints or previews.
        job.preview = c_.vch.BLNSHOWPREVIEW || !c_.vch.BLNPRINTIMMEDIATELY;
    }
    job.window = this;
    return sd::print::Run(job);
}

bool frmPOS::cmdPrintClick()
{
    FraCashDesk->hide();
    cmdPrint->setProperty("Tag", QStringLiteral("PRINTNOTOK"));
    if (!mdlControlManager::CheckPermission(mdlRights::Print, c_.vch.VchType, false, QDate()))
        return false;
    // A caller that prints after a save must have reset changed_ by now, or the print is refused
    // here.
    if (changed_) {
        sd::MsgBox(QStringLiteral("This window has been changed. Please save the window and proceed. "), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return false;
    }
    // Tells that the checks passed; it stays so even when runPrint then fails.
    cmdPrint->setProperty("Tag", QStringLiteral("PRINTOK"));
    const QString summary = QStringLiteral(" No : ") + c_.bill.VchNo + QStringLiteral(" Bill Amt : ") + txtBalance->text();
    if (!runPrint(false))
        return false;
    // Logged once the bill reached a print engine.
    mdlMain::LogUserAction(5, windowTitle(), QStringLiteral("frmPOS"),
                           QStringLiteral("Printed ") + c_.vch.VchType + summary, c_.OldLogText, summary, QString(), qint64(0));
    return true;
}

// Unlike cmdPrintClick this does not look at changed_, so an unsaved bill can be tested; nothing
// is logged and the result of the run is dropped.
void frmPOS::cmdPreviewClick()
{
    // A test print shows the bill as well: it asks the print right too.
    if (!mdlControlManager::CheckPermission(mdlRights::Print, c_.vch.VchType, false, QDate()))
        return;
    runPrint(true);
}
