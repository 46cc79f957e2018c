// The stock journal's Print (F6): the print rights, the outcome flag the save reads, and the
// routes by scheme. The raw barcode labels print here; the advanced labels go through the window
// registry; the bill schemes are not printed by this version.
#include "stock/window/frmStockJournal.h"

#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "core/ui/LauncherHooks.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "stock/engine/StockJournalLabels.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace stock;

bool frmStockJournal::cmdPrintClick()
{
    cmdPrint->setProperty("Tag", QStringLiteral("PRINTNOTOK"));
    const Kind* kind = kindOf(mEnumWinMode);
    if (!kind || !mdlControlManager::CheckPermission(mdlRights::Print, QLatin1String(kind->rightsKey), false, QDate()) ||
        !mdlControlManager::CheckPermission(mdlRights::Print, vch_.VchType, false, QDate()))
        return false;
    readHeader();
    if (cboInvScheme->currentIndex() < 0 && cboInvScheme->count() > 0)
        cboInvScheme->setCurrentIndex(0);
    const QString scheme = cboInvScheme->currentText();
    bool printed = false;
    if (cboInvScheme->currentData().toInt() != 1 && scheme == u"BAR CODE") {
        cmdPrint->setProperty("Tag", QStringLiteral("PRINTOK"));
        if (!vch_.BLNPRINTIMMEDIATELY &&
            sd::MsgBox(QStringLiteral("Make sure Printer is ready and press Yes to proceed"), sd::MsgButtons::YesNo,
                       sd::MsgIcon::Question) != sd::MsgResult::Yes)
            return false;
        printed = stock::PrintBarCode(sd::gcnCompany(), v_);
    } else if (scheme == u"BAR CODE ADVANCED" && vch_.BLNPRINTIMMEDIATELY) {
        // The label window is asked for this voucher by its kind, never by a purchase bill's id.
        QVariantMap options;
        options.insert(QStringLiteral("Tab"), 2);
        options.insert(QStringLiteral("Output"), 2);
        options.insert(QStringLiteral("StockJournalID"), v_.VchID);
        options.insert(QStringLiteral("Print"), true);
        sd::launcher::OpenOrSay({QStringLiteral("frmBarCodePrint"), QStringLiteral("Barcode Manager"), vch_.VchType, false,
                                 v_.VchID, options});
        return false;
    } else {
        sd::MsgBox(QStringLiteral("Printing of stock vouchers comes with a later version."), sd::MsgButtons::Ok,
                   sd::MsgIcon::Information);
        return false;
    }
    if (!printed)
        return false;
    // A print that reached the printer is logged, as every print is.
    mdlMain::LogUserAction(5, vch_.VchType, QStringLiteral("frmStockJournal"), QString(), v_.LogSummary(), QString(),
                           QString(), v_.VchID);
    return true;
}
