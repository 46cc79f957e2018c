// Bill output of the sales window: print (F6), the two test prints and the bill mailed as PDF.
// The print copy and the print record are the engine's (sales::SalesPrint); the print engines
// are reached through the print service.

#include "sales/window/frmEasySales.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/grid/GridCellEditor.h"
#include "core/print/PrintService.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "core/ui/Controls.h"
#include "core/ui/WorkArea.h"
#include "core/ui/WindowSnapshot.h"
#include "platform/Messages.h"
#include "sales/engine/SalesPrint.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

using namespace sales;

// Prints the bill on one or two schemes, opens a scheme for a test print, and hands the bill to
// the graphical engine for mailing. The paths share an order: readControls brings the screen into
// the bill, FillGridForPrint builds msgClone_, FillPrintData writes the print record from that
// copy, and a PrintJob goes to sd::print::Run. Real prints and mailing need the Print right and
// disable the window while the engine runs; the test prints do neither.
void frmEasySales::buildPrintControls(QGridLayout* into)
{
    cmdPreview = new QPushButton(QStringLiteral("Test Print"), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    CmdTestPrint2 = new QPushButton(QStringLiteral("Test Print"), this);
    CmdTestPrint2->setObjectName(QStringLiteral("CmdTestPrint2"));
    into->addWidget(cmdPreview, 3, 7);
    into->addWidget(CmdTestPrint2, 3, 8);
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreviewClick(); });
    connect(CmdTestPrint2, &QPushButton::clicked, this, [this] { CmdTestPrint2Click(); });
}

void frmEasySales::FillGridForPrint()
{
    // The lines of an attached service receipt follow the items.
    msgClone_ = SalesPrint::FillGridForPrint(bill_.msg, vch_, bill_.ServiceLines);
}

// Has to run after FillGridForPrint, because it passes on the msgClone_ built there. The scheme
// name is read from cboInvScheme at this moment, also when the job that follows uses the second
// list.
void frmEasySales::FillPrintData(bool blnTestPrint)
{
    PrintScreen s;
    s.caption = windowTitle();
    s.userName = AppState.gstrUserName;
    s.schemeName = cboInvScheme->currentText();
    s.serviceTaxPer = bill_.ServiceTaxPer;
    s.serviceCessPer = bill_.ServiceCessPer;
    // The two captions are filled only for a bill with a service receipt attached; otherwise they
    // stay as PrintScreen starts them, while the percentages above are passed in either case.
    if (bill_.ServiceRefID > 0) {
        s.serviceTaxCaption = mdlMain::NumberText(bill_.ServiceTax);
        s.serviceCessCaption = mdlMain::NumberText(bill_.Cess);
    }
    SalesPrint::FillPrintData(*db_, bill_, vch_, s, msgClone_, blnTestPrint);
}

// Turns the selected row of a scheme list into a job and returns what Run reports. An unselected
// list falls back to its first scheme; an empty list still runs, with an empty scheme name. With
// test set, the job asks for design and both preview and immediate printing are off, whatever the
// voucher type says.
bool frmEasySales::runScheme(QComboBox* schemes, const QString& vchType, bool test)
{
    if (schemes->currentIndex() < 0 && schemes->count() > 0)
        schemes->setCurrentIndex(0);
    sd::print::PrintJob job;
    job.formType = QStringLiteral("Sales");
    job.schemeName = schemes->currentText();
    job.vchType = vchType;
    // Rights stay with the plain voucher type while vchType may carry the suffix: a second copy of
    // "Sales" runs with vchType "SalesDUP" and rightsKey "Sales".
    job.rightsKey = vch_.VchType;
    // The item data of the list decides the engine: 1 is text mode, and anything else, including
    // the missing data of an empty list, reads as graphical.
    job.engine = schemes->currentData().toInt() == 1 ? sd::print::EngineKind::TextMode : sd::print::EngineKind::Graphical;
    job.design = test;
    job.preview = !test && vch_.BLNSHOWPREVIEW;
    job.printNow = !test && vch_.BLNPRINTIMMEDIATELY;
    job.schemeList = schemes;
    return sd::print::Run(job);
}

namespace {
// The second copy's schemes are kept under the voucher type followed by "DUP", for the list and
// for the engines alike.
QString secondCopyType(const QString& vchType) { return vchType + QStringLiteral("DUP"); }
}  // namespace

void frmEasySales::cmdPrintClick()
{
    // A disabled button sends no clicks, so this stops calls that arrive another way, such as by
    // key.
    if (!cmdPrint->isEnabled())
        return;
    // Only a saved bill (InvID above 0) opened in edit mode is held back. The test sits here and
    // not in printBill, so a direct call of printBill does not meet it.
    if (vch_.blnRestrictreprint && vch_.blnEditMode && bill_.InvID > 0) {
        sd::ShowWarning(QStringLiteral("Print in edit mode disabled"));
        return;
    }
    printBill();
}

// Returns true when at least one copy was reported as printed; only then is the log row written. A
// refusal or a database error before the first copy gives false.
bool frmEasySales::printBill()
{
    // Set to PRINTNOTOK before the checks so that each early return leaves it that way. PRINTOK
    // further down means the checks passed, not that a copy came out.
    cmdPrint->setProperty("Tag", QStringLiteral("PRINTNOTOK"));
    if (!mdlControlManager::CheckPermission(mdlRights::Print, vch_.VchType))
        return false;
    if (mblnBillChanged) {
        sd::ShowError(QStringLiteral("This window has been changed. Please save the window"));
        return false;
    }
    GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(msg_->currentRow()));
    readControls();
    cmdPrint->setProperty("Tag", QStringLiteral("PRINTOK"));
    bool printed = false;
    // Taken before the window is disabled, since disabling moves the focus away. The QPointer
    // turns null if the control is destroyed while printing.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    setEnabled(false);
    try {
        FillGridForPrint();
        FillPrintData(false);
        if (cboInvScheme2->currentIndex() < 0 && cboInvScheme2->count() > 0)
            cboInvScheme2->setCurrentIndex(0);
        printed = runScheme(cboInvScheme, vch_.VchType, false);
        // Row 0 of the second list means no second copy. runScheme stands left of the || so that
        // it runs even when the first copy succeeded; first true and second false still gives
        // true. Both copies use the one print record filled above.
        if (cboInvScheme2->currentIndex() >= 1)
            printed = runScheme(cboInvScheme2, secondCopyType(vch_.VchType), false) || printed;
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::AbortRetryIgnore, sd::MsgIcon::Exclamation);
    }
    setEnabled(true);
    // The bill's window comes back in front with its control, unless a preview stays open.
    if (!vch_.BLNSHOWPREVIEW)
        sd::ui::BringToFront(this, focused);
    if (!printed)
        return false;
    // The log row follows a print that reached its engine.
    const QString figures = QStringLiteral(" No : ") + bill_.VchNo + QStringLiteral(" Bill Amt : ") + txtBalance->text();
    // For type "Sales", number 12 and balance text 500.00 the row reads "Printed Sales No : 12
    // Bill Amt : 500.00"; the part from " No" on is also passed separately.
    mdlMain::LogUserAction(5, vch_.VchType, QStringLiteral("frmEasySales"),
                           QStringLiteral("Printed ") + vch_.VchType + figures, vch_.strOldLogText, figures,
                           mdlGridPrint::SerializeWindow(this), bill_.InvID);
    return true;
}

void frmEasySales::cmdPreviewClick()
{
    readControls();
    try {
        FillGridForPrint();
        // Selected before FillPrintData, which reads the scheme name from this list.
        if (cboInvScheme->currentIndex() < 0 && cboInvScheme->count() > 0)
            cboInvScheme->setCurrentIndex(0);
        FillPrintData(true);
        runScheme(cboInvScheme, vch_.VchType, true);
    } catch (const sd::DbError& e) {
        qWarning("test print: %s", qPrintable(e.message()));
    }
}

void frmEasySales::CmdTestPrint2Click()
{
    readControls();
    try {
        FillGridForPrint();
        // Row 0 stands for no second copy, as in printBill, so there is no scheme to open. No
        // default is chosen here for the same reason.
        if (cboInvScheme2->currentIndex() <= 0) {
            sd::ShowError(QStringLiteral("print Disabled"));
            return;
        }
        FillPrintData(true);
        runScheme(cboInvScheme2, secondCopyType(vch_.VchType), true);
    } catch (const sd::DbError& e) {
        qWarning("test print: %s", qPrintable(e.message()));
    }
}

// With tell set, refusals are shown in a message box; without it they come back silently in why,
// and the engine's result is collected through the mailed callback. The address is looked up
// before the print data is built, so a party without one is refused early.
sd::BillMailed frmEasySales::SendBillEmail(bool tell)
{
    sd::BillMailed out;
    auto refuse = [&](const QString& why, sd::MsgIcon icon) {
        out.why = why;
        if (tell)
            sd::MsgBox(why, sd::MsgButtons::Ok, icon);
        return out;
    };
    // Mailing a bill hands it out as surely as printing it.
    if (!mdlControlManager::CheckPermission(mdlRights::Print, vch_.VchType, !tell)) {
        out.why = mdlRights::RefusalMessage(mdlRights::Print, false);
        return out;
    }
    readControls();
    try {
        out.address = db_->scalar(QStringLiteral("SELECT Email FROM tblLedger WHERE LID = ?"), {bill_.PartyID}).toString().trimmed();
    } catch (const sd::DbError& e) {
        return refuse(e.message(), sd::MsgIcon::Exclamation);
    }
    if (out.address.isEmpty())
        return refuse(QStringLiteral("Invalid or No Email ID"), sd::MsgIcon::Critical);
    try {
        FillGridForPrint();
        FillPrintData(false);
    } catch (const sd::DbError& e) {
        return refuse(e.message(), sd::MsgIcon::Exclamation);
    }
    if (cboInvScheme->currentIndex() < 0 && cboInvScheme->count() > 0)
        cboInvScheme->setCurrentIndex(0);
    // Mailing goes through the graphical engine alone, so a text mode scheme (item data 1) is
    // refused rather than swapped for another.
    if (cboInvScheme->currentData().toInt() == 1)
        return refuse(QStringLiteral("Please choose windows print format"), sd::MsgIcon::Information);
    sd::print::PrintJob job;
    job.formType = QStringLiteral("Sales");
    job.schemeName = cboInvScheme->currentText();
    job.vchType = vch_.VchType;
    job.rightsKey = vch_.VchType;
    job.engine = sd::print::EngineKind::Graphical;
    job.mail = true;
    job.mailTo = out.address;
    job.schemeList = cboInvScheme;
    bool handed = false;
    if (!tell)
        job.mailed = [&out, &handed](const sd::BillMailed& m) {
            out = m;
            handed = true;
        };
    setEnabled(false);
    const bool ran = sd::print::Run(job);
    setEnabled(true);
    // Without a callback from the engine the reason depends on Run: true means it ran but reported
    // no mail, false means the service was not available.
    if (!tell && !handed)
        out.why = ran ? QStringLiteral("The print engine did not mail the bill.") : QString::fromLatin1(sd::print::kNotAvailable);
    return out;
}
