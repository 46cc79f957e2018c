// The stock journal's printing: Print (F6) after the print rights, the outcome flag the save
// reads, and the routes by scheme (the bill through the print service's graphical or text-mode
// engine, the raw barcode labels, the advanced labels through the window registry); Preview; the
// print after a save; the scheme list, its remembered choice and its added entries.
#include "stock/window/frmStockJournal.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/print/BillPrintRecord.h"
#include "core/print/PrintService.h"
#include "core/ui/LauncherHooks.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "purchase/engine/PurchaseLabels.h"
#include "stock/engine/StockJournalLabels.h"
#include "stock/engine/StockJournalPrint.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace stock;

namespace {
const QString kBarCode = QStringLiteral("BAR CODE");
const QString kBarCodeAdvanced = QStringLiteral("BAR CODE ADVANCED");

QString schemeSection(const QString& vchType) { return QStringLiteral("Settings\\") + vchType; }
}  // namespace

void frmStockJournal::wirePrint()
{
    cmdPreview = new QPushButton(QStringLiteral("Preview"));
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdPreview->setToolTip(QStringLiteral("Preview (a test print of the chosen scheme)"));
    if (auto* row = qobject_cast<QBoxLayout*>(cboInvScheme->parentWidget()->layout()))
        row->insertWidget(row->indexOf(cboInvScheme) + 1, cmdPreview);
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreviewClick(); });
    // Only the user's own choice is remembered, not the window's setting of it.
    connect(cboInvScheme, &QComboBox::activated, this, [this](int index) {
        sd::registry::SaveSetting(AppState.gstrAppExeName, schemeSection(vch_.VchType), QStringLiteral("cboInvScheme"),
                                  QString::number(index));
    });
    keys_.add(Qt::Key_Insert, [this](voucher::WindowKey::Held) {
        cboInvScheme->addItem(QStringLiteral("WINDOWS PRINT"), 0);
        cboInvScheme->addItem(QStringLiteral("DOS PRINT"), 1);
        cboInvScheme->addItem(kBarCode, 2);
    }).onlyWhen([this](voucher::WindowKey::Held) { return cboInvScheme->hasFocus(); });
}

void frmStockJournal::selectRememberedScheme()
{
    const int index = sd::registry::GetSetting(AppState.gstrAppExeName, schemeSection(vch_.VchType),
                                               QStringLiteral("cboInvScheme"), QStringLiteral("0"))
                          .toInt();
    cboInvScheme->setCurrentIndex(index >= 0 && index < cboInvScheme->count() ? index : 0);
}

void frmStockJournal::selectDefaultScheme()
{
    // The type's own scheme; "<MEM LAST ENTERED>" (a negative default) keeps the one remembered.
    if (vch_.DEFPRINTID < 0)
        selectRememberedScheme();
    else
        cboInvScheme->setCurrentIndex(vch_.DEFPRINTID < cboInvScheme->count() ? vch_.DEFPRINTID : 0);
}

void frmStockJournal::fillPrintRecord(bool test)
{
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(msg->currentRow()));
    readHeader();
    if (cboInvScheme->currentIndex() < 0 && cboInvScheme->count() > 0)
        cboInvScheme->setCurrentIndex(0);
    stock::FillPrintData(sd::gcnCompany(), v_, vch_, {windowTitle(), cboInvScheme->currentText(), cboSalesMan->currentText()},
                         test);
}

bool frmStockJournal::runScheme(bool test)
{
    sd::print::PrintJob job;
    job.formType = QStringLiteral("Sales");
    job.schemeName = cboInvScheme->currentText();
    job.vchType = vch_.VchType;
    job.engine = cboInvScheme->currentData().toInt() == 1 ? sd::print::EngineKind::TextMode : sd::print::EngineKind::Graphical;
    job.schemeList = cboInvScheme;
    lastPrintEngine_ = job.engine;
    if (test) {
        job.design = true;
        job.preview = true;
    } else {
        job.printNow = vch_.BLNPRINTIMMEDIATELY;
        // A print that neither goes out at once nor is previewed would do nothing.
        job.preview = vch_.BLNSHOWPREVIEW || !vch_.BLNPRINTIMMEDIATELY;
    }
    job.window = this;
    return sd::print::Run(job);
}

bool frmStockJournal::cmdPrintClick()
{
    cmdPrint->setProperty("Tag", QStringLiteral("PRINTNOTOK"));
    const Kind* kind = kindOf(mEnumWinMode);
    if (!kind || !mdlControlManager::CheckPermission(mdlRights::Print, QLatin1String(kind->rightsKey), false, QDate()) ||
        !mdlControlManager::CheckPermission(mdlRights::Print, vch_.VchType, false, QDate()))
        return false;
    bool printed = false;
    try {
        fillPrintRecord(false);
        // A number that did not load leaves an empty window: an empty bill is no print.
        if (BillPrintRecord.LineCount == 0) {
            sd::MsgBox(QStringLiteral("There is nothing to print: no voucher is loaded and no item line is entered."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Information);
            return false;
        }
        cmdPrint->setProperty("Tag", QStringLiteral("PRINTOK"));
        const QString scheme = cboInvScheme->currentText();
        if (cboInvScheme->currentData().toInt() != 1 && scheme == kBarCode) {
            if (!vch_.BLNPRINTIMMEDIATELY &&
                sd::MsgBox(QStringLiteral("Make sure Printer is ready and press Yes to proceed"), sd::MsgButtons::YesNo,
                           sd::MsgIcon::Question) != sd::MsgResult::Yes)
                return false;
            printed = stock::PrintBarCode(sd::gcnCompany(), v_);
        } else if (scheme == kBarCodeAdvanced && vch_.BLNPRINTIMMEDIATELY) {
            // The label window is asked for this voucher by its kind, never by a purchase bill's id.
            QVariantMap options;
            options.insert(QStringLiteral("Tab"), 2);
            options.insert(QStringLiteral("Output"), 2);
            options.insert(QStringLiteral("StockJournalID"), v_.VchID);
            options.insert(QStringLiteral("Print"), true);
            sd::launcher::OpenOrSay({QStringLiteral("frmBarCodePrint"), QStringLiteral("Barcode Manager"), vch_.VchType,
                                     false, v_.VchID, options});
            return false;
        } else {
            printed = runScheme(false);
        }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    if (!printed)
        return false;
    // A print that reached the printer or a print engine is logged, as every print is.
    mdlMain::LogUserAction(5, vch_.VchType, QStringLiteral("frmStockJournal"), QString(), v_.LogSummary(), QString(),
                           QString(), v_.VchID);
    return true;
}

void frmStockJournal::cmdPreviewClick()
{
    // A test print may print (the labels go to the label printer): it needs the print right too.
    const Kind* kind = kindOf(mEnumWinMode);
    if (!kind || !mdlControlManager::CheckPermission(mdlRights::Print, QLatin1String(kind->rightsKey), false, QDate()) ||
        !mdlControlManager::CheckPermission(mdlRights::Print, vch_.VchType, false, QDate()))
        return;
    try {
        const QString scheme = cboInvScheme->currentText();
        if (scheme == kBarCode || scheme == u"BARCODE") {
            readHeader();
            if (stock::PrintBarCode(sd::gcnCompany(), v_))
                mdlMain::LogUserAction(5, vch_.VchType, QStringLiteral("frmStockJournal"), QString(), v_.LogSummary(),
                                       QString(), QString(), v_.VchID);
            if (QFile::exists(purchase::LabelCopyPath()))
                sd::OpenDocument(purchase::LabelCopyPath());
            return;
        }
        fillPrintRecord(true);
        runScheme(true);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

bool frmStockJournal::printAfterSave()
{
    if (!vch_.BLNPRINTIMMEDIATELY && !vch_.BLNSHOWPREVIEW)
        return false;
    if (vch_.BLNPRINTCONFIRMATION &&
        sd::MsgBox(QStringLiteral("Do you like to print bill."), sd::MsgButtons::YesNo, sd::MsgIcon::Information) !=
            sd::MsgResult::Yes)
        return false;
    // The voucher as saved, under the number and id the save drew.
    showVoucher();
    cmdPrintClick();
    return true;
}

void frmStockJournal::previewToFront(bool printed)
{
    if (printed && vch_.BLNSHOWPREVIEW && cmdPrint->property("Tag").toString() == u"PRINTOK")
        sd::print::BringPreviewToFront(lastPrintEngine_);
}
