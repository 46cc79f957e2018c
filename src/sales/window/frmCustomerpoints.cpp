/*
 * Provides the entry window for one customer card scheme: a name, a validity period and three
 * numbers. LoadWindow either fills the controls from a stored scheme or clears them for a new one;
 * cmdSaveClick reads them back into a CardScheme, has it checked by Refusal and then saves it. The
 * id of the scheme on screen travels in the Tag property of the name box, and mstrOldSnapshot
 * holds the window as it was loaded, so that a save can pass on both the old and the new state.
 * After a save the window either hands the scheme to ObjCtl and closes, or clears itself for the
 * next one.
 */
#include "sales/window/frmCustomerpoints.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "sales/window/NumberBox.h"
#include "sales/engine/CardSchemes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmCustomerpoints::frmCustomerpoints(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCustomerpoints"));
    setWindowTitle(QStringLiteral("Customer Card Scheme"));
    auto* g = new QGridLayout(this);
    txtCardName = new QLineEdit(this);
    txtCardName->setObjectName(QStringLiteral("txtCardName"));
    dtpFrom = new QDateEdit(this);
    dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    dtpTo = new QDateEdit(this);
    dtpTo->setObjectName(QStringLiteral("dtpTo"));
    for (QDateEdit* d : {dtpFrom, dtpTo}) {
        d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
        d->setCalendarPopup(true);
    }
    txtSalesValue = sales::window::numberBox(this, "txtSalesValue");
    txtPointsperSalesvalue = sales::window::numberBox(this, "txtPointsperSalesvalue");
    txtTargetpoints = sales::window::numberBox(this, "txtTargetpoints");
    for (QLineEdit* e : {txtSalesValue, txtPointsperSalesvalue, txtTargetpoints})
        e->setAlignment(Qt::AlignRight);
    cmdSave = new QPushButton(QStringLiteral("&Save [F5]"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    const std::pair<const char*, QWidget*> rows[] = {
        {"Card Name:", txtCardName},       {"&Valid From:", dtpFrom},
        {"Valid &To:", dtpTo},             {"Sales Value :", txtSalesValue},
        {"Points per Sales Value :", txtPointsperSalesvalue}, {"Points to get Discount:", txtTargetpoints}};
    int r = 0;
    for (const auto& [caption, w] : rows) {
        auto* l = new QLabel(QString::fromLatin1(caption), this);
        // The buddy link makes the & letter of a caption work: Alt+V in "&Valid From:" moves the
        // focus to dtpFrom.
        l->setBuddy(w);
        g->addWidget(l, r, 0);
        // The row number advances here, so after the six entries r is 6, the first free row, and
        // the buttons go there.
        g->addWidget(w, r++, 1, 1, 2);
    }
    g->addWidget(cmdSave, r, 1);
    g->addWidget(cmdClose, r, 2);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSaveClick(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    dtpFrom->setDate(AppState.gdtAppDate);
    dtpTo->setDate(AppState.gdtAppDate.addDays(365));
}

bool frmCustomerpoints::LoadWindow(bool blnEditMode, qint64 RefID)
{
    mblnEditMode = blnEditMode;
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("CustomerCardScheme")))
        return false;
    try {
        if (blnEditMode) {
            // A scheme removed meanwhile leaves the window as it is.
            if (const auto s = sales::cards::Load(*db_, RefID)) {
                txtCardName->setText(s->Customercard);
                // The Tag tells cmdSaveClick which stored scheme to update; a value of 0 or none
                // makes it save a new one.
                txtCardName->setProperty("Tag", s->CustomerCardID);
                dtpFrom->setDate(s->ValidFrom);
                dtpTo->setDate(s->ValidTo);
                txtSalesValue->setText(mdlMain::NumberText(s->SalesValue));
                txtPointsperSalesvalue->setText(mdlMain::NumberText(s->PointforSV));
                txtTargetpoints->setText(mdlMain::NumberText(s->targetPoints));
                // Taken after the last control is filled, so that it shows the complete scheme as
                // stored; taken earlier it would report untouched fields as changes.
                mstrOldSnapshot = mdlGridPrint::SerializeWindow(this);
            }
            return true;
        }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message());
        return false;
    }
    txtCardName->clear();
    txtCardName->setProperty("Tag", 0);
    dtpFrom->setDate(AppState.gdtAppDate);
    dtpTo->setDate(AppState.gdtAppDate);
    for (QLineEdit* e : {txtSalesValue, txtPointsperSalesvalue, txtTargetpoints})
        e->clear();
    // A new scheme has no earlier state, so the snapshot of the scheme shown before must not reach
    // its save.
    mstrOldSnapshot.clear();
    return true;
}

bool frmCustomerpoints::cmdSaveClick()
{
    // Edit mode alone is not enough. If LoadWindow(true, 7) finds no scheme 7 in a fresh window,
    // the Tag is unset and reads as 0, so the entry is saved as a new scheme under the New right.
    const bool edit = mblnEditMode && txtCardName->property("Tag").toLongLong() > 0;
    if (!mdlControlManager::CheckPermission(edit ? mdlRights::Edit : mdlRights::New, QStringLiteral("CustomerCardScheme")))
        return false;
    sales::cards::CardScheme s;
    s.CustomerCardID = edit ? txtCardName->property("Tag").toLongLong() : 0;
    s.Customercard = txtCardName->text().trimmed();
    s.ValidFrom = dtpFrom->date();
    s.ValidTo = dtpTo->date();
    s.SalesValue = sales::window::boxNumber(txtSalesValue);
    s.PointforSV = sales::window::boxNumber(txtPointsperSalesvalue);
    s.targetPoints = sales::window::boxNumber(txtTargetpoints);
    // Refusal gives the reason as text, and an empty text means the scheme is accepted. The focus
    // then goes to the name if that is blank, otherwise to the sales value, whichever rule was
    // broken.
    const QString refusal = sales::cards::Refusal(s);
    if (!refusal.isEmpty()) {
        sd::MsgBox(refusal, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        (s.Customercard.isEmpty() ? txtCardName : txtSalesValue)->setFocus();
        return false;
    }
    try {
        sales::cards::Save(*db_, s, windowTitle(), mdlGridPrint::SerializeWindow(this), mstrOldSnapshot);
    } catch (const sd::DbError& e) {
        // Nothing was written; the window keeps what was typed.
        sd::MsgBox(e.message());
        return false;
    }
    // ObjCtl is a QPointer and turns null when the list is destroyed, so a ledger window closed in
    // the meantime is no danger here. An edited scheme is not added, as that would list it twice.
    if (!edit && ObjCtl) {
        ObjCtl->addItem(s.Customercard, s.CustomerCardID);
        ObjCtl->setCurrentIndex(ObjCtl->count() - 1);
        if (ObjCtl->isVisible() && ObjCtl->isEnabled())
            ObjCtl->setFocus();
        close();
        return true;
    }
    // Besides emptying the boxes this sets the Tag to 0 and leaves edit mode, so the next save
    // creates a scheme instead of overwriting the one just saved.
    LoadWindow(false, 0);
    return true;
}

void frmCustomerpoints::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        cmdSaveClick();
        // Returning without the base call leaves the key event accepted, so F5 does not travel on
        // to a parent widget.
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
