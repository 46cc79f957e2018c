// What follows a committed sales save: the sale SMS, the cash desk, the last-bill figures, the
// drawer pulse, printing as the voucher type says, a new bill and where the focus goes. The
// bill is already in the books here; nothing below can undo it, and a failure is told without
// leaving the saved bill on screen as new (F5 would save it twice).

#include "sales/window/frmEasySales.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/db/Db.h"
#include "core/grid/GridCellEditor.h"
#include "core/messaging/Sms.h"
#include "core/print/PrintService.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "sales/engine/CashDrawer.h"
#include "sales/engine/SalesSave.h"
#include "sales/window/frmCashDesk.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>
#include <exception>

using namespace sales;

namespace {

QString setting(const QString& key) { return sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), key); }
void saveSetting(const QString& key, const QString& value)
{
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), key, value);
}

}  // namespace

void frmEasySales::afterSave(bool blnWithConvert, bool wasEdit)
{
    const QString savedNo = bill_.VchNo;
    const double amount = bill_.Balance;
    const QString amountText = txtBalance->text();
    const qint64 invID = bill_.InvID;
    const bool interactive = !mblnSupressBeginTrans;
    bool printed = false;
    try {
        if (AppState.gblnSMS && fig::value(bill_.PartyMobile.trimmed()) > 0) {
            SMSTagData d;
            d.Amount = amountText;
            d.BillNo = savedNo;
            d.InvDate = bill_.VchDate.toString(QStringLiteral("dd-MMM-yyyy"));
            d.MOP = cboMOP->currentText();
            d.MobileNo = d.JobcardMobNo = bill_.PartyMobile.trimmed();
            d.Party = txtParty->text();
            d.PartyName = bill_.Party;
            d.Narration = txtNarration->text();
            d.CurBalance = fig::amount(mdlAccounts::GetLedgerBalance(*db_, bill_.PartyID, bill_.VchDate, QString(), QString()));
            // Without the bill's own rows: also right when the bill updates an older one.
            d.PrevBalance = fig::amount(
                mdlAccounts::GetLedgerBalance(*db_, bill_.PartyID, bill_.VchDate, QString::number(invID), vch_.VchType));
            mdlSMS::SendVoucherSMS(d, bill_.PartyID, QStringLiteral("Send SMS On Making  Sale"), vch_.VchTypeID);
        }
        mblnBillChanged = false;

        if (vch_.BLNCASHDESK && cboMOP->currentText().toUpper() == u"CASH" && interactive) {
            frmCashDesk::ShowForBill(this, vch_.VchType, wasEdit, invID, amountText,
                                     [this](const QString& text) { WriteToPoleDisplay(text, false); });
            saveSetting(QStringLiteral("BalanceInfo"), QStringLiteral("InvNo : ") + savedNo +
                                                           QStringLiteral("           Amount : ") + fig::amount(std::fabs(amount)));
        } else {
            saveSetting(QStringLiteral("BalanceInfo"), QString());
            saveSetting(QStringLiteral("CashDesk"), QString());
        }
        lblLastbill->setText(QStringLiteral("Prev InvNo : ") + savedNo + QStringLiteral(", Prev Bill Amount : ") +
                             fig::amount(std::fabs(amount)));
        lblBalanceInfo->setText(setting(QStringLiteral("BalanceInfo")));

        if (interactive) {
            if (vch_.BLNOPENCASHDRAWER)
                OpenCashDrawer();
            if ((vch_.BLNPRINTIMMEDIATELY || vch_.BLNSHOWPREVIEW) &&
                (!vch_.BLNPRINTCONFIRMATION ||
                 sd::MsgBox(QStringLiteral("Do you like to print bill."), sd::MsgButtons::YesNo, sd::MsgIcon::Information) ==
                     sd::MsgResult::Yes)) {
                printed = true;
                // An updated bill printed again is a reprint, which the type may forbid.
                if (vch_.blnRestrictreprint && wasEdit)
                    sd::ShowWarning(QStringLiteral("Print in edit mode disabled"));
                else
                    printBill();
            }
        }
    } catch (const sd::DbError& e) {
        sd::ShowError(QStringLiteral("The bill is saved. ") + e.message());
    } catch (const std::exception& e) {
        sd::ShowError(QStringLiteral("The bill is saved. ") + QString::fromLocal8Bit(e.what()));
    }
    const bool printOk = printed && cmdPrint->property("Tag").toString() == u"PRINTOK";
    const bool textScheme = cboInvScheme->currentData().toInt() == 1;

    if (blnWithConvert && interactive) {
        // Shift+F5: the window goes with the saved bill; no new bill is opened only to be closed.
        mblnSavedAndClosing = true;
        close();
        return;
    }
    vch_.strOldLogText.clear();
    vch_.strOldWindowData.clear();
    newEntry(false);
    LoadWindow(mstrVchType.isEmpty() ? vch_.VchType : mstrVchType, false, 0, {}, false, 0, false);
    cmdPrint->setEnabled(false);
    msg_->setCurrentCell(0, keyColumn());
    setEnabled(true);
    // The customer sees the bill just saved until the next one starts.
    if (interactive)
        poleAfterSave(savedNo, amountText);
    cmdSave->setEnabled(true);
    if (!interactive)
        return;
    // The next bill starts in the first line's item cell: the next code typed goes there.
    if (msg_->isEnabled() && msg_->isVisible())
        GridCellEditor::WaitInCell(msg_, 0, keyColumn(), editorsFor(0));
    if (vch_.BLNSHOWPREVIEW && printOk)
        sd::print::BringPreviewToFront(textScheme ? sd::print::EngineKind::TextMode : sd::print::EngineKind::Graphical);
}
