// The sales window's devices: the customer pole display and the weighing scale. The ports and
// the texts are the engine's (sales::pole, sales::WeighingScale).

#include "sales/window/frmEasySales.h"

#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "sales/engine/PoleDisplay.h"
#include "sales/engine/WeighingScale.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using namespace sales;

// Ties the bill in the window to the pole display and the scale, each switched on by its own flag
// in vch_. While a bill is typed, the display gets the current line and the net amount; after a
// save, it gets the bill's number and amount. mstrPoleShown holds the net amount dealt with last,
// so an unchanged one is not sent again. A scale reading goes the other way, into the quantity
// editor.
void frmEasySales::setUpDevices()
{
    if (vch_.blnEnablePoleDisplay) {
        mstrWelcomeNote =
            mdlMain::SystemSetting(QStringLiteral("WelcomeNote"), false, QStringLiteral("StoreDesk 6.3")).trimmed();
        OpenpoleDisplay();
    }
    if (vch_.blnEnableWeighitReading)
        OpenWeighingMachine();
}

void frmEasySales::OpenpoleDisplay()
{
    if (!vch_.blnEnablePoleDisplay)
        return;
    pole::OpenpoleDisplay(mstrWelcomeNote);
    // Forgets the last amount, so the next one is sent even if its text is the same.
    mstrPoleShown.clear();
}

void frmEasySales::WriteToPoleDisplay(const QString& StringTowrite, bool BlnSlidingText)
{
    if (vch_.blnEnablePoleDisplay)
        pole::WriteToPoleDisplay(StringTowrite, BlnSlidingText, mstrWelcomeNote);
}

void frmEasySales::showPoleRunningText()
{
    // Only a changed net amount is shown, and only on a display that is there.
    if (!vch_.blnEnablePoleDisplay || !pole::isOpen() || txtBalance->text() == mstrPoleShown)
        return;
    mstrPoleShown = txtBalance->text();
    const int r = msg_->currentRow() + 1;  // grid rows are bill rows less the caption row
    // Row 0 is the caption: with no current cell, currentRow() is -1, r is 0 and both texts stay
    // empty.
    const bool onLine = r >= 1 && r < bill_.msg.rows();
    const QString item = onLine ? bill_.msg.text(r, colItemName) : QString();
    const QString amount = onLine ? bill_.msg.text(r, colNetAmt) : QString();
    WriteToPoleDisplay(pole::RunningText(item, amount, bill_.Balance == 0 ? QString() : fig::amount(bill_.Balance)), false);
}

void frmEasySales::poleAfterSave(const QString& number, const QString& amount)
{
    if (!vch_.blnEnablePoleDisplay)
        return;
    WriteToPoleDisplay(mdlMain::AlignTextLines(QStringLiteral("InvNo : ") + number, 20, 2) +
                           mdlMain::AlignTextLines(QStringLiteral("BillAmt : ") + amount, 20, 2),
                       false);
    // Marks the amount now in the window as shown, so showPoleRunningText leaves the saved bill on
    // the display until that amount changes.
    mstrPoleShown = txtBalance->text();
}

void frmEasySales::OpenWeighingMachine()
{
    if (!scale_)
        scale_ = new WeighingScale(this);
    scale_->close();
    scale_->OpenWeighingMachine();
}

QString frmEasySales::ScanValue() { return scale_ ? scale_->ScanValue() : QString(); }

void frmEasySales::scaleQuantityEntered()
{
    if (!vch_.blnEnableWeighitReading || !scale_)
        return;
    // A reading belongs in the quantity column; elsewhere the scan is dropped and the editor keeps
    // its text.
    if (msg_->currentColumn() != colQty) {
        scale_->cancelScan();
        return;
    }
    if (scale_->scanWaiting())
        return;
    const QString reading = ScanValue();
    txtFloatNum->setText(ScaleQuantityText(reading, txtFloatNum->text(), vch_.blnEnableWeighingmachine, vch_.blnEditMode));
    scale_->cancelScan();
}
