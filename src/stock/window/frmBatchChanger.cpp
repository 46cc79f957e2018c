/*
 * Moves stock of one item from an old batch to a new one through an entry window. The record c_ is
 * the shared state: showChange copies it into the boxes, and read copies the boxes back before a
 * batch lookup, a check of the new code or a save. Choosing an item fills the batch list, and a
 * batch code picked or typed there is looked up and redraws the window. Saving and deleting are
 * handed to the stock engine together with the voucher class vch_. The flag dirty_ marks edits
 * that would be lost, and showing_ keeps the batch lookup quiet while the window fills itself.
 */
#include "stock/window/frmBatchChanger.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "stock/window/BatchWindowParts.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "shell/pickers/frmSubWindow.h"
#include "stock/engine/StockJournalStore.h"
#include "voucher/window/VoucherQuestions.h"
#include "core/ui/SavedNotice.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>

using sdui::named;
using stockui::captioned;

namespace {

QLineEdit* numberBox(QWidget* parent, const char* name)
{
    auto* b = named(new QLineEdit(parent), name);
    mdlControlManager::AcceptPlainNumbers(b);
    return b;
}

QDateEdit* dateBox(QWidget* parent, const char* name)
{
    auto* d = named(new QDateEdit(parent), name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    return d;
}

}  // namespace

frmBatchChanger::frmBatchChanger()
{
    setObjectName(QStringLiteral("frmBatchChanger"));
    setWindowTitle(QStringLiteral("BarCode"));
    txtVchNo = named(new QLineEdit(this), "txtVchNo");
    dtpVchDate = dateBox(this, "dtpVchDate");
    cboSalesMan = named(new QComboBox(this), "cboSalesMan");
    txtNarration = named(new QLineEdit(this), "txtNarration");
    txtNarration->setMaxLength(50);
    txtItemName = named(new QLineEdit(this), "txtItemName");
    txtItemCode = named(new QLabel(this), "txtItemCode");
    CboBatch = named(new QComboBox(this), "CboBatch");
    // Editable, so a code that isn't in the list can be typed; the lookup works on the text, not
    // on the chosen entry.
    CboBatch->setEditable(true);
    txtQty = numberBox(this, "txtQty");
    txtPrate = numberBox(this, "txtPrate");
    txtRate = numberBox(this, "txtRate");
    txtMRP = numberBox(this, "txtMRP");
    txtExpiryDate = named(new QLineEdit(this), "txtExpiryDate");
    txtmfgdate = named(new QLineEdit(this), "txtmfgdate");
    lblExpiry = named(new QLabel(this), "lblExpiry");
    txtNewBatchCode = named(new QLineEdit(this), "txtNewBatchCode");
    txtNewBatchCode->setMaxLength(50);
    txtNewQty = numberBox(this, "txtNewQty");
    txtNewPrate = numberBox(this, "txtNewPrate");
    txtNewSrate = numberBox(this, "txtNewSrate");
    txtNewMRP = numberBox(this, "txtNewMRP");
    dtpNewExpiry = dateBox(this, "dtpNewExpiry");
    txtnewMfgDate = named(new QLineEdit(this), "txtnewMfgDate");
    cmdSave = sdui::button(this, "cmdSave", QStringLiteral("Save [F5]"));
    cmdcancel = sdui::button(this, "cmdcancel", QStringLiteral("Delete [F7]"));
    cmdREfresh = sdui::button(this, "cmdREfresh", QStringLiteral("Refresh [F8]"));
    cmdClose = sdui::button(this, "cmdClose", QStringLiteral("&Close"));

    auto* head = new QGridLayout;
    captioned(head, 0, 0, QStringLiteral("&VchNo:"), txtVchNo);
    captioned(head, 0, 2, QStringLiteral("&Date:"), dtpVchDate);
    captioned(head, 1, 0, QStringLiteral("SalesMan:"), cboSalesMan);
    captioned(head, 1, 2, QStringLiteral("Reason for changing Rates:"), txtNarration);
    auto* oldBox = new QGroupBox(this);
    auto* o = new QGridLayout(oldBox);
    captioned(o, 0, 0, QStringLiteral("&Item Name :"), txtItemName);
    captioned(o, 0, 2, QStringLiteral("Item Code :"), txtItemCode);
    captioned(o, 1, 0, QStringLiteral("&BatchCode :"), CboBatch);
    captioned(o, 1, 2, QStringLiteral("&Qty :"), txtQty);
    captioned(o, 2, 0, QStringLiteral("PRat&e :"), txtPrate);
    captioned(o, 2, 2, QStringLiteral("SRa&te :"), txtRate);
    captioned(o, 3, 0, QStringLiteral("M&RP :"), txtMRP);
    captioned(o, 3, 2, QStringLiteral("E&xpiry :"), txtExpiryDate);
    captioned(o, 4, 0, QStringLiteral("Mfg Date :"), txtmfgdate);
    o->addWidget(lblExpiry, 4, 3);
    auto* newBox = new QGroupBox(QStringLiteral("New BatchCode Details"), this);
    auto* n = new QGridLayout(newBox);
    captioned(n, 0, 0, QStringLiteral("&New BatchCode :"), txtNewBatchCode);
    captioned(n, 0, 2, QStringLiteral("Qty :"), txtNewQty);
    captioned(n, 1, 0, QStringLiteral("PRate :"), txtNewPrate);
    captioned(n, 1, 2, QStringLiteral("SRate :"), txtNewSrate);
    captioned(n, 2, 0, QStringLiteral("MRP :"), txtNewMRP);
    captioned(n, 2, 2, QStringLiteral("Expiry :"), dtpNewExpiry);
    captioned(n, 3, 0, QStringLiteral("Mfg Date :"), txtnewMfgDate);
    auto* all = new QVBoxLayout(this);
    all->addLayout(head);
    all->addWidget(oldBox);
    all->addWidget(newBox);
    all->addLayout(sdui::buttonRow({cmdSave, cmdcancel, cmdREfresh, cmdClose}));

    // txtVchNo isn't in the chain: showChange disables it, so it can't take the focus.
    mdlControlManager::SetTabOrder({dtpVchDate, cboSalesMan, txtNarration, txtItemName, CboBatch, txtQty, txtPrate, txtRate,
                                    txtMRP, txtExpiryDate, txtmfgdate, txtNewBatchCode, txtNewQty, txtNewPrate, txtNewSrate,
                                    txtNewMRP, dtpNewExpiry, txtnewMfgDate, cmdSave, cmdcancel, cmdREfresh, cmdClose});
    mdlControlManager::WireEntryControls(this);
    // Installed after WireEntryControls because Qt runs the last installed filter first: the item
    // box gets its keys here before the general entry handling does.
    txtItemName->installEventFilter(this);
    // textEdited fires for typing but not for setText, so filling the boxes from c_ doesn't mark
    // the entry as changed.
    for (QLineEdit* b : {txtNarration, txtQty, txtPrate, txtRate, txtMRP, txtExpiryDate, txtmfgdate, txtNewBatchCode, txtNewQty,
                         txtNewPrate, txtNewSrate, txtNewMRP, txtnewMfgDate})
        connect(b, &QLineEdit::textEdited, this, [this] { dirty_ = true; });
    // The signal comes on each keystroke as well as on a choice from the list. showChange sets
    // this text too, and without the showing_ test it would start a lookup in the middle of
    // filling the window.
    connect(CboBatch, &QComboBox::currentTextChanged, this, [this] {
        if (!showing_)
            ShowBatchDetails();
    });
    // Leaving the box only tells: the code stays and the save refuses it.
    connect(txtNewBatchCode, &QLineEdit::editingFinished, this, [this] {
        read();
        // A database error is swallowed, so a failed check doesn't hold the user up when leaving
        // the box.
        try {
            stock::NewCodeRefused(db(), c_);
        } catch (const sd::DbError&) {
        }
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmBatchChanger::cmdSave_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &frmBatchChanger::cmdcancel_Click);
    connect(cmdREfresh, &QPushButton::clicked, this, [this] {
        if (voucher::mayDropVoucher(dirty_))
            newEntry();
    });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The keys the buttons name.
    keys_.addWhileEnabled(Qt::Key_F5, cmdSave, [this] { cmdSave->click(); });
    keys_.addWhileEnabled(Qt::Key_F7, cmdcancel, [this] { cmdcancel->click(); });
    keys_.addWhileEnabled(Qt::Key_F8, cmdREfresh, [this] { cmdREfresh->click(); });
    keys_.takeButtonKeys(this);

    mdlControlManager::FillControl(cboSalesMan, QStringLiteral("SELECT DISTINCT Empid, EmpCode FROM tblEmployeeMaster"));
    mdlStock::FillVchTypeClass(db(), VchKind::BarCodeChanger, vch_);
    // Set again after the fill, so vch_ carries this voucher type whatever the fill left in it;
    // save and delete both work with vch_.
    vch_.VchTypeID = VchKind::BarCodeChanger;
    mdlControlManager::ApplyWindowStyle(this);
}

// The handlers come off here while the child controls still exist: QWidget's own destructor
// deletes them after this body has run.
frmBatchChanger::~frmBatchChanger()
{
    mdlControlManager::DetachWindowHandlers(this);
}

sd::Db& frmBatchChanger::db()
{
    return sd::gcnCompany();
}

// The right to open is checked before anything is read. A blank entry is then set up even in edit
// mode, so a RefID that can't be loaded leaves the window on a usable new entry instead of old
// data. A database error is told to the user and returns false like a missing right.
bool frmBatchChanger::LoadWindow(qint64 RefID, bool blnEditMode)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Open, stock::batchChangeKind(), false, QDate()))
        return false;
    try {
        newEntry();
        if (blnEditMode && RefID > 0 && stock::LoadBatchChange(db(), RefID, c_))
            showChange(c_);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return false;
    }
    return true;
}

void frmBatchChanger::newEntry()
{
    stock::NewBatchChange(db(), c_);
    showChange(c_);
    // A new entry starts with the first salesman. showChange leaves the box alone when StaffID is
    // 0, so without this the previous entry's salesman could stay selected.
    if (cboSalesMan->count() > 0)
        cboSalesMan->setCurrentIndex(0);
    dtpVchDate->setFocus();
}

// Fills the boxes from c and sets which of them are open or visible. It ends with dirty_ false, so
// a caller for whom the new content is itself an edit must set dirty_ again afterwards, as
// ShowBatchDetails does.
void frmBatchChanger::showChange(const stock::BatchChange& c)
{
    // Must be set before CboBatch gets its text: the lookup would otherwise call read on
    // half-filled boxes, overwrite c_, and come back into this method.
    showing_ = true;
    txtVchNo->setText(c.VchNo);
    txtVchNo->setProperty("Tag", c.VchID);
    txtVchNo->setEnabled(false);
    mdlControlManager::SetVoucherDate(dtpVchDate, c.VchDate);
    txtNarration->setText(c.Narration);
    if (c.StaffID)
        mdlControlManager::SelectComboItem(cboSalesMan, c.StaffID);
    txtItemName->setText(c.ItemName);
    txtItemName->setProperty("Tag", c.ItemID);
    txtItemCode->setText(c.ItemCode);
    CboBatch->setEditText(c.BatchText);
    txtQty->setText(fig::qty(c.Qty));
    txtPrate->setText(fig::amount(c.PRate));
    txtRate->setText(fig::amount(c.SRate));
    txtMRP->setText(fig::amount(c.MRP));
    // Once the old batch has a stored key, its rates and dates are shown but locked. Without a key
    // they stay open for typing.
    const bool shown = !c.StoredKey.isEmpty();
    for (QLineEdit* b : {txtPrate, txtRate, txtMRP, txtExpiryDate, txtmfgdate})
        b->setEnabled(!shown);
    // "NA" stands for an item without expiry. It is a display word that read recognises and keeps
    // out of c_.ExpiryDate, so the two places must use the same text.
    txtExpiryDate->setText(c.ItemID && !c.BlnExpiry ? QStringLiteral("NA") : c.ExpiryDate);
    txtmfgdate->setText(c.MfgDate);
    // With no item chosen yet the boxes stay visible; they are hidden once an item without expiry
    // is known.
    txtExpiryDate->setVisible(!c.ItemID || c.BlnExpiry);
    for (QWidget* w : {static_cast<QWidget*>(txtmfgdate), static_cast<QWidget*>(txtnewMfgDate)})
        w->setVisible(!c.ItemID || c.BlnExpiry);
    lblExpiry->setText(!c.ItemID ? QString() : c.BlnExpiry ? QStringLiteral("EXPIRY YES") : QStringLiteral("NO EXPIRY"));
    txtNewBatchCode->setText(c.NewBatchCode);
    txtNewQty->setText(fig::qty(c.NewQty));
    txtNewPrate->setText(fig::amount(c.NewPRate));
    txtNewSrate->setText(fig::amount(c.NewSRate));
    txtNewMRP->setText(fig::amount(c.NewMRP));
    // A QDateEdit can't be empty, so a missing new expiry shows as the voucher date, and the next
    // read takes that date into c_.
    dtpNewExpiry->setDate(c.NewExpiry.isValid() ? c.NewExpiry : c.VchDate);
    txtnewMfgDate->setText(c.NewMfgDate);
    dirty_ = false;
    showing_ = false;
}

// Copies the boxes into c_. The voucher number and the item's ID, code and name are left out: text
// typed into the item box doesn't change the item, which takeItem alone sets in this window's
// code.
void frmBatchChanger::read()
{
    c_.VchDate = dtpVchDate->date();
    // With nothing selected the index is -1 and StaffID becomes 0, the value showChange treats as
    // no salesman.
    c_.StaffID = cboSalesMan->currentIndex() >= 0 ? cboSalesMan->currentData().toLongLong() : 0;
    c_.Narration = txtNarration->text();
    c_.BatchText = CboBatch->currentText();
    c_.Qty = fig::value(txtQty->text());
    c_.PRate = fig::value(txtPrate->text());
    c_.SRate = fig::value(txtRate->text());
    c_.MRP = fig::value(txtMRP->text());
    if (txtExpiryDate->text() != u"NA")
        c_.ExpiryDate = txtExpiryDate->text();
    c_.MfgDate = txtmfgdate->text();
    c_.NewBatchCode = txtNewBatchCode->text();
    c_.NewQty = fig::value(txtNewQty->text());
    c_.NewPRate = fig::value(txtNewPrate->text());
    c_.NewSRate = fig::value(txtNewSrate->text());
    c_.NewMRP = fig::value(txtNewMRP->text());
    c_.NewExpiry = dtpNewExpiry->date();
    c_.NewMfgDate = txtnewMfgDate->text();
}

// Lists the item's batch codes and puts the first in the box, or empties it when there are none.
// Signals are blocked throughout, so no lookup follows by itself and the caller has to run
// ShowBatchDetails. A database error goes to the caller.
void frmBatchChanger::fillBatches()
{
    QSignalBlocker quiet(CboBatch);
    CboBatch->clear();
    for (const sd::Row& r : db().rows(QStringLiteral("SELECT DISTINCT BatchUnique FROM vwStockQty WHERE ItemID = ? ORDER BY BatchUnique"),
                                      {c_.ItemID}))
        CboBatch->addItem(r.text(QStringLiteral("BatchUnique")));
    CboBatch->setEditText(CboBatch->count() ? CboBatch->itemText(0) : QString());
}

// Looks up the code in the batch box. The boxes are read first so that the redraw gives back what
// was typed elsewhere, such as the narration. A code that isn't found returns without touching the
// boxes, which lets a half-typed code be finished undisturbed.
void frmBatchChanger::ShowBatchDetails()
{
    read();
    try {
        const auto b = stock::FindBatch(db(), c_.BatchText);
        if (!b)
            return;
        c_.takeBatch(*b);
        const QString text = c_.BatchText;
        showChange(c_);
        QSignalBlocker quiet(CboBatch);
        CboBatch->setEditText(text);
        // showChange has just cleared the flag, but taking over a batch is a change the user could
        // lose.
        dirty_ = true;
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message());
    }
}

// Takes the item the picker left in the global gcolSelectedItem; with no choice there, nothing
// changes. c_.ItemID must be set before fillBatches, whose query uses it.
void frmBatchChanger::takeItem()
{
    if (!gcolSelectedItem)
        return;
    const ItemChoice choice = *gcolSelectedItem;
    // Emptied once copied, so the same choice can't be taken a second time.
    gcolSelectedItem.reset();
    c_.ItemID = choice.ItemID;
    c_.ItemCode = choice.ItemCode;
    c_.ItemName = choice.ItemName;
    txtItemName->setText(choice.ItemName);
    txtItemName->setProperty("Tag", choice.ItemID);
    txtItemCode->setText(choice.ItemCode);
    try {
        fillBatches();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message());
        return;
    }
    // fillBatches put the first code in the box silently, so its details are fetched here.
    ShowBatchDetails();
}

void frmBatchChanger::cmdSave_Click()
{
    read();
    stock::BatchChangeSave s(db(), c_, vch_);
    // Taken before the save, while the window still shows the entry as it was typed.
    s.windowSnapshot = mdlGridPrint::SerializeWindow(this);
    if (s.cmdSave() == stock::BatchChangeSave::Result::Saved) {
        // newEntry replaces c_, so the number for the notice is kept first.
        const QString saved = c_.VchNo;
        newEntry();
        sdui::TellSaved(QStringLiteral("Batch change ") + saved);
        // The next change starts with its item.
        txtItemName->setFocus();
        return;
    }
    // focusHint is matched against object names, so renaming a control's object breaks this jump
    // to the box to correct.
    if (QWidget* w = findChild<QWidget*>(s.focusHint))
        w->setFocus();
}

void frmBatchChanger::cmdcancel_Click()
{
    if (stock::DeleteBatchChange(db(), c_, vch_)) {
        // Cleared before close, because closeEvent would otherwise ask about edits to an entry
        // that is already deleted.
        dirty_ = false;
        close();
    }
}

// A true result from the item box handling stops the event there; takeItem is handed over as the
// step that follows a choice.
bool frmBatchChanger::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtItemName && stockui::itemBoxEvent(txtItemName, e, stock::batchChangeKind(), [this] { takeItem(); }))
        return true;
    return QWidget::eventFilter(o, e);
}

void frmBatchChanger::keyPressEvent(QKeyEvent* e)
{
    if (keys_.keyPress(e))
        return;
    QWidget::keyPressEvent(e);
}

// Typed text counts as a loss only once an item is chosen. With ItemID 0 the question gets false,
// whatever dirty_ says.
void frmBatchChanger::closeEvent(QCloseEvent* e)
{
    if (!voucher::mayDropVoucher(dirty_ && c_.ItemID != 0)) {
        e->ignore();
        return;
    }
    e->accept();
}
