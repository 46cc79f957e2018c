// Reopening a saved purchase in the window: the voucher shown with its checks (a batch sold
// elsewhere, later purchases of a batch at other rates, lines of deleted items), "Open" from the
// search panel, the duplicate invoice number, and "Convert" into another purchase type.
#include "purchase/window/frmPurchase.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "platform/Messages.h"
#include "platform/Screen.h"
#include "platform/Tray.h"
#include "purchase/engine/PurchaseAccounts.h"
#include "purchase/engine/PurchaseLayout.h"
#include "purchase/engine/PurchaseLoad.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>

using namespace purchase;

namespace {
sd::Db& db() { return sd::gcnCompany(); }

QString boxText(double v)
{
    return v == 0 ? QString() : fig::amount(v);
}
}  // namespace

void frmPurchase::wireReopen()
{
    connect(CmdOopenHere, &QPushButton::clicked, this, [this] { CmdOopenHereClick(); });
    connect(cmdOPenasNew, &QPushButton::clicked, this, [this] {
        if (cboSalesVchType->currentText().trimmed().isEmpty()) {
            sd::MsgBox(QStringLiteral("Please select a voucher type to convert to"), sd::MsgButtons::Ok,
                       sd::MsgIcon::Information);
            return;
        }
        OpenAsNewVoucher(cboSalesVchType->currentText().trimmed());
    });
    connect(txtVchNo, &QLineEdit::editingFinished, this, [this] { txtVchNoValidate(); });
    // A batch that has left stock by another kind of voucher keeps its code.
    mdlControlManager::InstallKeyFilter(txtBatch, [this](int& key, QWidget*) {
        const int r = msg->currentRow();
        if (r < 1 || key == 0)
            return;
        const QTableWidgetItem* used = msg->item(r, colUsedBatch);
        if (used && used->text().trimmed() == u"-1") {
            key = 0;
            sd::MsgBox(QStringLiteral("This Batch is associated with transactions. You can't modify now."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        }
    });
}

bool frmPurchase::loadSaved(qint64 id, qint64 SelItemID)
{
    PurchaseLoad load(db(), v_, vch_);
    const qint64 party = v_.PartyID;
    if (!load.LoadVoucher(id)) {
        v_.PartyID = party;
        return false;
    }
    // An editor still open on a cell of the voucher shown would write that voucher's text over
    // the loaded line as it leaves.
    GridCellEditor::DiscardEditor(msg);
    vch_.blnEditMode = true;
    filling_ = true;
    txtVchNo->setText(v_.VchNo);
    txtVchNo->setProperty("Tag", v_.InvID);
    txtVchNo->setEnabled(v_.VchNoEnabled);
    txtRefNo->setText(v_.RefNo);
    cboTaxMode->setCurrentIndex(v_.TaxModeIdx);
    // A voucher dated outside the year keeps its dates: the boxes widen to take them.
    mdlControlManager::SetVoucherDate(dtpVchDate, v_.VchDate);
    dtpVchDate->setToolTip(v_.VchDate.toString(QStringLiteral("dd/MMM/yyyy")));
    mdlControlManager::SetVoucherDate(dtpStockdate, v_.StockDate);
    cboMOP->setCurrentIndex(v_.MOP);
    txtOtherExp->setText(boxText(v_.OtherExp));
    txtDiscountAmt->setText(v_.DiscountAmt);
    txtDiscPer->setText(v_.DiscPer);
    cboParty->setProperty("Tag", v_.PartyID);
    cboParty->setText(v_.Party);
    txtCostFactor->setText(boxText(v_.CostFactor));
    txtOrderDetails->setText(v_.OrderDetails);
    txtEntryTax->setText(boxText(v_.EntryTax));
    txtRoundOff->setText(fig::amount(v_.RoundOff));
    txtCashDisc->setText(boxText(v_.CashDisc));
    txtCessOnTax->setText(boxText(v_.CessOnTax));
    if (v_.CessOnTax > 0)
        txtCessOnTax->setVisible(true);
    txtTaxableAmt->setProperty("Tag", v_.NTaxableAmt);
    // The notes the purchase was made from, ticked; ticks set here convert nothing.
    const QScopedValueRollback<bool> quiet(converting_, true);
    lstReceiptNote->clear();
    for (const ReceiptNoteEntry& n : std::as_const(load.ReceiptNotes)) {
        auto* it = new QListWidgetItem(n.text, lstReceiptNote);
        it->setData(Qt::UserRole, n.id);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
    }
    lstReceiptNote->setProperty("Tag", v_.NoteIDs);
    setWindowTitle(vch_.VchType + u'(' + vch_.Description + QStringLiteral(") [ ") + v_.Party + QStringLiteral(" ] "));
    filling_ = false;
    showExciseColumns();
    // The extra accounts as saved (none for a type without them).
    LoadAccounts(db(), vch_, v_, v_.InvID);
    showAccounts();
    showLoaded(load.LaterPurchaseRows);
    if (!load.MissingItems.isEmpty())
        sd::MsgBox(QStringLiteral("The items of these lines are no longer in the item master: ") +
                       load.MissingItems.join(QStringLiteral(", ")) +
                       QStringLiteral(". The lines are kept as they were saved."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    CalcAmounts();
    v_.OldLogText = v_.LogSummary();
    v_.Changed = false;
    // The line of the item the caller came for is made current.
    for (int r = 1; SelItemID != 0 && r < msg->rowCount() - 1; ++r)
        if (v_.msg.rowData(r) == SelItemID) {
            msg->setCurrentCell(r, colItemCode);
            break;
        }
    return true;
}

void frmPurchase::showLoaded(const QVector<int>& flaggedRows)
{
    // The lines into the grid in one pass, the view told once rather than once per cell.
    const voucher::ItemGrid& g = v_.msg;
    filling_ = true;
    msg->setRowCount(g.rows());
    msg->setRowHidden(0, true);
    {
        const QSignalBlocker quiet(msg->model());
        for (int r = 1; r < g.rows(); ++r)
            for (int c = 0; c < kCols; ++c) {
                auto* it = new QTableWidgetItem(g.text(r, c));
                it->setData(Qt::UserRole, g.rowData(r));
                msg->setItem(r, c, it);
            }
        for (int r : flaggedRows)
            if (QTableWidgetItem* name = msg->item(r, colItemName))
                name->setBackground(QColor(255, 0, 0));
    }
    filling_ = false;
    msg->viewport()->update();
    showVoucher();
    for (int r : flaggedRows)
        Module2::ShowBalloon(QStringLiteral("The item  ") + g.text(r, colItemName) +
                             QStringLiteral(" Should not be edited. There are other Purchase Entries after this purchase. "
                                            "Saving this Purchase will affect the Sales Rate And MRP of the Item"));
}

void frmPurchase::CmdOopenHereClick()
{
    QListWidgetItem* it = lstBillNos->currentItem();
    if (!it || !it->isSelected()) {
        sd::MsgBox(QStringLiteral("Please Select Voucher to open"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return;
    }
    const qint64 id = it->data(Qt::UserRole).toLongLong();
    LoadWindow(mstrVchType, id != 0, id);
}

bool frmPurchase::txtVchNoValidate()
{
    static bool asking = false;
    if (asking || vch_.blnEditMode || filling_)
        return false;
    const QString typed = txtVchNo->text().trimmed();
    if (typed.isEmpty() || typed == txtVchNo->property("checkedNo").toString())
        return false;
    txtVchNo->setProperty("checkedNo", typed);
    try {
        const auto found = PurchaseLoad::SimilarNumber(db(), mstrVchType, typed);
        if (!found)
            return false;
        asking = true;
        const bool yes = sd::MsgBox(QStringLiteral("A Purchase with Similar Invoice Number Already Exists. Do you want to "
                                                   "load that purchase"),
                                    sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes;
        asking = false;
        if (yes) {
            LoadWindow(mstrVchType, true, *found);
            return true;
        }
    } catch (const sd::DbError& e) {
        asking = false;
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    return false;
}

frmPurchase* frmPurchase::OpenAsNewVoucher(const QString& VchType)
{
    auto* other = new frmPurchase;
    if (!other->LoadWindow(VchType)) {
        delete other;
        return nullptr;
    }
    sd::launcher::Show(other);
    mdlControlManager::CopyGrid(msg, other->msg, false);
    other->msg->setHorizontalHeaderLabels(GridCaptions());
    other->msg->setRowHidden(0, true);
    // A new voucher: no later purchases and no sold batch of its own yet.
    for (int r = 1; r < other->msg->rowCount(); ++r)
        for (int c : {int(colUsedBatch), int(colLocked)})
            if (QTableWidgetItem* it = other->msg->item(r, c))
                it->setText(QString());
    for (int r = 1; r < other->msg->rowCount(); ++r)
        for (int c = 0; c < kCols; ++c)
            if (!other->msg->item(r, c))
                other->msg->setItem(r, c, new QTableWidgetItem);
    other->msg->setCurrentCell(1, colItemName);
    other->CalcAmounts();
    other->move(sd::screen::TwipsToPixels(100), sd::screen::TwipsToPixels(100));
    other->activateWindow();
    other->setFocus();
    return other;
}
