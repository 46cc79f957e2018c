// The purchase window's printing: the bill through the print engines, barcode labels raw on
// the label printer or through the label window, the test print, the tag help and the label
// tools of the "Print Options" tab.
#include "purchase/window/frmPurchase.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/print/PrintService.h"
#include "core/ui/LauncherHooks.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "purchase/engine/PurchaseLabels.h"
#include "purchase/engine/PurchasePrint.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>

using namespace purchase;

namespace {
sd::Db& db() { return sd::gcnCompany(); }

const QString kBarCode = QStringLiteral("BAR CODE");
const QString kBarCodeAdvanced = QStringLiteral("BAR CODE ADVANCED");
}  // namespace

void frmPurchase::wirePrint()
{
    cboInvScheme->clear();
    cboInvScheme->addItems({kBarCode, QStringLiteral("Purchase Invoice"), kBarCodeAdvanced});
    // Only the user's own choice is remembered, not the window's setting of it.
    connect(cboInvScheme, &QComboBox::activated, this, [this](int index) {
        sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings\\") + vch_.VchType,
                                  QStringLiteral("cboInvScheme"), QString::number(index));
    });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreviewClick(); });
    connect(cmdBarCodeKeys, &QPushButton::clicked, this, [this] { cmdBarCodeKeysClick(); });
    connect(cmdLabelPrinting, &QPushButton::clicked, this, [] { sd::launcher::OpenKey(QStringLiteral("LabelPrinting")); });
    connect(cmdSingleBarCode, &QPushButton::clicked, this, [] {
        sd::launcher::OpenOrSay({QStringLiteral("frmBarCodePrint"), QStringLiteral("Barcode Manager"), QString(), false, 0, {}});
    });
    cmdPreview->setToolTip(QStringLiteral("Preview (Click to watch print preview and adjust settings)"));
}

void frmPurchase::PrintBarCode()
{
    try {
        purchase::PrintBarCode(db(), v_);
    } catch (const std::exception& e) {
        sd::ShowWarning(QString::fromUtf8(e.what()));
    }
}

void frmPurchase::openLabelWindow(bool pressPrint)
{
    // The label window takes the bill by its id on its bill tab, output "Barcode Printer".
    QVariantMap options;
    options.insert(QStringLiteral("Tab"), 2);
    options.insert(QStringLiteral("Output"), 2);
    options.insert(QStringLiteral("PurchaseID"), v_.InvID);
    options.insert(QStringLiteral("Print"), pressPrint);
    sd::launcher::OpenOrSay({QStringLiteral("frmBarCodePrint"), QStringLiteral("Barcode Manager"), vch_.VchType, false,
                             v_.InvID, options});
}

// What prints is what the window shows: its header and the item behind every line.
void frmPurchase::readForPrint()
{
    readHeader();
    for (int r = 1; r < msg->rowCount(); ++r)
        if (const QTableWidgetItem* it = msg->item(r, colItemCode))
            v_.msg.setRowData(r, it->data(Qt::UserRole).toLongLong());
}

bool frmPurchase::cmdPrintClick()
{
    try {
        readForPrint();
        // Every purchase kind prints under its own right.
        if (!mdlControlManager::CheckPermission(mdlRights::Print, vch_.VchType, false, v_.VchDate))
            return false;
        if (v_.Changed) {
            sd::MsgBox(QStringLiteral("This window has been changed. Please save the window and proceed. "),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return false;
        }
        if (vch_.BLNPRINTCONFIRMATION &&
            sd::MsgBox(QStringLiteral("Do you like to print bill."), sd::MsgButtons::YesNo, sd::MsgIcon::Information) !=
                sd::MsgResult::Yes)
            return false;
        if (msg->rowCount() <= 2 || v_.Balance == 0) {
            sd::MsgBox(QStringLiteral("There is no items to print"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
            return false;
        }
        const QString scheme = cboInvScheme->currentText();
        bool printed = false;
        if (scheme == kBarCode) {
            if (vch_.BLNPRINTIMMEDIATELY ||
                sd::MsgBox(QStringLiteral("Make sure Printer is ready and press Yes to proceed"), sd::MsgButtons::YesNo,
                           sd::MsgIcon::Question) == sd::MsgResult::Yes)
                printed = purchase::PrintBarCode(db(), v_);
        } else if (scheme == kBarCodeAdvanced) {
            // The label window prints the bill's labels itself; without printing at once it is
            // left open on the bill for the user to print.
            openLabelWindow(vch_.BLNPRINTIMMEDIATELY);
        } else {
            FillPrintData(db(), v_, {windowTitle(), QTime::currentTime()}, false);
            sd::print::PrintJob job;
            job.formType = QStringLiteral("Purchase");
            job.schemeName = scheme;
            job.vchType = vch_.VchType;
            job.printNow = vch_.BLNPRINTIMMEDIATELY;
            job.preview = vch_.BLNSHOWPREVIEW || !vch_.BLNPRINTIMMEDIATELY;
            job.schemeList = cboInvScheme;
            printed = sd::print::Run(job);
        }
        if (!printed)
            return false;
        const QString amount = txtBalance->text();
        mdlMain::LogUserAction(5, QStringLiteral("Printed ") + vch_.VchType + QStringLiteral(" No : ") + v_.VchNo +
                                      QStringLiteral(" Bill Amt : ") + amount,
                               QStringLiteral("frmPurchase"),
                               QStringLiteral(" No : ") + v_.VchNo + QStringLiteral(" Bill Amt : ") + amount, QString(),
                               QString(), QString(), v_.InvID);
        mdlMain::LogUserAction(5, vch_.VchType, QStringLiteral("frmPurchase"), QString(), v_.LogSummary(), QString(),
                               QString(), v_.InvID);
        return true;
    } catch (const std::exception& e) {
        sd::ShowWarning(QString::fromUtf8(e.what()));
        return false;
    }
}

void frmPurchase::cmdPreviewClick()
{
    try {
        readForPrint();
        // A test print prints too: it needs the right to print.
        if (!mdlControlManager::CheckPermission(mdlRights::Print, vch_.VchType, false, v_.VchDate))
            return;
        const QString scheme = cboInvScheme->currentText();
        if (scheme == kBarCode) {
            purchase::PrintBarCode(db(), v_);
            if (QFile::exists(LabelCopyPath()))
                sd::OpenDocument(LabelCopyPath());
            return;
        }
        if (scheme == kBarCodeAdvanced) {
            openLabelWindow(false);
            return;
        }
        FillPrintData(db(), v_, {windowTitle(), QTime::currentTime()}, true);
        sd::print::PrintJob job;
        job.formType = QStringLiteral("Purchase");
        job.schemeName = scheme;
        job.vchType = vch_.VchType;
        job.design = true;
        job.preview = true;
        job.schemeList = cboInvScheme;
        sd::print::Run(job);
    } catch (const std::exception& e) {
        sd::ShowWarning(QString::fromUtf8(e.what()));
    }
}

void frmPurchase::cmdBarCodeKeysClick()
{
    sd::MsgBox(BarCodeTagHelp(), sd::MsgButtons::Ok, sd::MsgIcon::None, QStringLiteral("Bar code Tags"));
}

void frmPurchase::printAfterSave()
{
    if (!vch_.BLNPRINTIMMEDIATELY && !vch_.BLNSHOWPREVIEW)
        return;
    // The voucher as saved: its number, id and final batch codes, nothing changed since.
    showVoucher();
    txtVchNo->setText(v_.VchNo);
    txtVchNo->setProperty("Tag", v_.InvID);
    v_.Changed = false;
    cmdPrintClick();
}
