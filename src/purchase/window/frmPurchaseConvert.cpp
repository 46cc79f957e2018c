// The purchase window's "Advanced" tab conversions: a pending purchase order of the supplier
// into the window, and the supplier's receipt notes listed, ticked and merged into it (a note
// opened from the list by the right button). The rules are the engine's (PurchaseConversion).
#include "purchase/window/frmPurchase.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseConversion.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace purchase;

namespace {
// Turns a supplier's pending order or ticked receipt notes into the voucher held in v_, then puts
// the result back on the window. Both routes run alike: readHeader takes the boxes into v_, the
// convert engine fills v_, and showConvertedHeader writes it out and recalculates. The supplier's
// id travels in the Tag property of cboParty, and each list row carries its own id in
// Qt::UserRole. The order and note handlers share converting_, so that ticks changed by code
// during a conversion or a refill do not start another.
sd::Db& db() { return sd::gcnCompany(); }
}  // namespace

void frmPurchase::wireConversions()
{
    for (QListWidget* l : {lstOrderProcessing, lstReceiptNote})
        l->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(cmdRefreshOrder, &QPushButton::clicked, this, [this] { cmdRefreshOrderClick(); });
    // Only the user's own choice converts; the entry a new voucher selects converts nothing.
    connect(lstOrderProcessing, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* it) { lstOrderProcessingClick(it); });
    connect(lstOrderProcessing, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { lstOrderProcessingClick(it); });
    connect(cmdFill, &QPushButton::clicked, this, [this] { cmdFillClick(); });
    connect(lstReceiptNote, &QListWidget::itemChanged, this, [this](QListWidgetItem*) { lstReceiptNoteItemCheck(); });
    lstReceiptNote->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on empty space leaves the current item as it was, so openReceiptNote then
    // works on that note, or does nothing when there is none.
    connect(lstReceiptNote, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QListWidgetItem* it = lstReceiptNote->itemAt(at))
            lstReceiptNote->setCurrentItem(it);
        openReceiptNote();
    });
}

void frmPurchase::cmdRefreshOrderClick()
{
    // Emptied before the query runs, so a database error leaves an empty list and not the orders
    // of a supplier chosen earlier.
    lstOrderProcessing->clear();
    try {
        for (const sales::ListEntry& e : convert::PendingOrders(db(), cboParty->property("Tag").toLongLong())) {
            auto* it = new QListWidgetItem(e.text, lstOrderProcessing);
            it->setData(Qt::UserRole, e.id);
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

void frmPurchase::lstOrderProcessingClick(QListWidgetItem* it)
{
    const qint64 id = it ? it->data(Qt::UserRole).toLongLong() : 0;
    if (id == 0 || converting_)
        return;
    // Held to the end of the handler because the setCheckState calls below raise itemChanged. With
    // two notes ticked, unticking the first would otherwise merge the second again over the
    // order's lines.
    converting_ = true;
    try {
        readHeader();
        if (convert::FillFromOrder(db(), v_, vch_, id)) {
            // The order's lines replaced any notes' lines: those notes are not taken over.
            for (int i = 0; i < lstReceiptNote->count(); ++i)
                lstReceiptNote->item(i)->setCheckState(Qt::Unchecked);
            lstReceiptNote->setProperty("Tag", QString());
            v_.NoteIDs.clear();
            v_.ReceiptNotes.clear();
            v_.FromReceiptNote = false;
            showConvertedHeader();
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    converting_ = false;
}

void frmPurchase::showConvertedHeader()
{
    // The boxes take the voucher's header, then everything is computed again from them.
    filling_ = true;
    // The cell editor is put away before showVoucher redraws the grid, and under filling_, since
    // eventFilter would otherwise answer a focus-in on the item box by taking a picker choice.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(msg->currentRow()));
    mdlControlManager::SetVoucherDate(dtpVchDate, v_.VchDate);
    cboMOP->setCurrentIndex(v_.MOP);
    cboTaxMode->setCurrentIndex(v_.TaxModeIdx);
    // Without a party id the supplier already in the box stays. Id and name are set together
    // because the lookups here go by the Tag, not by the text.
    if (v_.PartyID > 0) {
        cboParty->setProperty("Tag", v_.PartyID);
        cboParty->setText(v_.Party);
    }
    txtDiscPer->setText(v_.DiscPer);
    txtDiscountAmt->setText(v_.DiscountAmt);
    txtOtherExp->setText(fig::amount(v_.OtherExp));
    txtCashDisc->setText(fig::amount(v_.CashDisc));
    txtRoundOff->setText(fig::amount(v_.RoundOff));
    txtCessOnTax->setText(fig::amount(v_.CessOnTax));
    txtOrderDetails->setText(v_.OrderDetails);
    filling_ = false;
    showExciseColumns();
    showVoucher();
    CalcAmounts();
    msg->setCurrentCell(msg->rowCount() - 1, colItemCode);
}

void frmPurchase::cmdFillClick()
{
    try {
        if (vch_.blnEditMode) {
            if (sd::MsgBox(QStringLiteral("Are you sure to reload Receipt Notes in edit mode"), sd::MsgButtons::YesNo,
                           sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
                return;
            // Edit mode ends here, so the notes go into a new voucher and not the loaded one. It
            // is not restored when a refusal or a database error follows.
            vch_.blnEditMode = false;
            newEntry(true);
        }
        const QString refusal = convert::ReceiptNoteRefusal(cboParty->property("Tag").toLongLong());
        if (!refusal.isEmpty()) {
            sd::MsgBox(refusal, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            if (cboParty->isEnabled() && cboParty->isVisible())
                cboParty->setFocus();
            return;
        }
        const auto notes = convert::OpenReceiptNotes(db(), cboParty->property("Tag").toLongLong());
        // Each item is in the list as soon as it is constructed, so setting its data, flags and
        // tick raises itemChanged; the flag keeps those from converting. The notes were read just
        // before, so a failed query leaves the old list standing.
        converting_ = true;
        lstReceiptNote->clear();
        for (const sales::ListEntry& e : notes) {
            auto* it = new QListWidgetItem(e.text, lstReceiptNote);
            it->setData(Qt::UserRole, e.id);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
        converting_ = false;
    } catch (const sd::DbError& e) {
        converting_ = false;
        sd::ShowWarning(e.message());
    }
}

void frmPurchase::lstReceiptNoteItemCheck()
{
    if (converting_)
        return;  // ticks set by the window itself convert nothing
    // The tag covers the ticked notes together, not the one just changed, so the whole set is
    // converted again on each change: with notes 4 and 7 ticked, unticking 4 converts 7 alone.
    const QString tag = mdlControlManager::GetCheckedList(lstReceiptNote);
    lstReceiptNote->setProperty("Tag", tag);
    converting_ = true;
    try {
        if (!tag.isEmpty()) {
            // No further tick can be made by hand while the conversion runs. A throw skips the
            // line that enables the list again, which is why the catch does it too.
            lstReceiptNote->setEnabled(false);
            readHeader();
            v_.NoteIDs = tag;
            convert::ConvertReceiptNote(db(), v_, vch_);
            showConvertedHeader();
            lstReceiptNote->setEnabled(true);
        } else {
            // Nothing ticked: a new voucher for the supplier, its lines typed ones that bring stock.
            newEntry(true);
            v_.NoteIDs.clear();
            v_.ReceiptNotes.clear();
            v_.FromReceiptNote = false;
        }
    } catch (const sd::DbError& e) {
        lstReceiptNote->setEnabled(true);
        sd::MsgBox(e.message());
    }
    converting_ = false;
}

void frmPurchase::openReceiptNote()
{
    const QListWidgetItem* it = lstReceiptNote->currentItem();
    if (!it)
        return;
    if (!mdlControlManager::CheckPermission(mdlRights::Edit, QStringLiteral("ReceiptNote")))
        return;
    QVariantMap opts;
    opts.insert(QStringLiteral("WinMode"), 3);
    // The note's id from its list row goes along, so the window opens on that existing note.
    sd::launcher::OpenOrSay({QStringLiteral("frmStockJournal"), QStringLiteral("Receipt Note"), QStringLiteral("Receipt Note"),
                             true, it->data(Qt::UserRole).toLongLong(), opts});
}
