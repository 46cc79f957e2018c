// The job-card window's wiring: the pickers of the customer, the service centre and the product,
// the balance, the print choices kept per user, the keys, the question before work is lost, and
// its place in the launcher and the Edit Window.
#include "service/window/frmServiceOutSourcing.h"

#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/ui/BillListNavigator.h"
#include "core/ui/Controls.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "service/engine/JobCardSave.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSubWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace {
// The print check boxes are kept in "Settings" + the window's key, the scheme lists' positions
// in "Settings\" + the key.
QString boxesSection()
{
    return QStringLiteral("Settings") + service::kJobCardKind;
}
// Both the writes in wire() and the reads in restorePrintChoices() take their section from these
// two functions, so changing either text leaves the choices users have already stored unread.
QString listsSection()
{
    return QStringLiteral("Settings\\") + service::kJobCardKind;
}
// The focus moves on from box, as Enter moves it.
void moveOn(QWidget* box)
{
    // The zero timer runs once the current event is handled, because the focus-in being processed
    // must finish before the focus leaves again. With box as the context, the call lapses if box
    // is destroyed first, and nothing moves if the focus has already gone elsewhere.
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus())
            mdlControlManager::ChangeFocus(Qt::Key_Return, Qt::NoModifier, box);
    });
}
}  // namespace

// Connects the built widgets to their handlers, so each widget used here must exist before the
// call. The choice of signal matters: textEdited, activated and clicked are not sent when code
// sets a value, while textChanged, toggled and dateChanged are, which is why some handlers look at
// filling_.
void frmServiceOutSourcing::wire()
{
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    connect(CmdTestPrint2, &QPushButton::clicked, this, [this] { CmdTestPrint2_Click(); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdShowReport, &QPushButton::clicked, this, [this] { cmdShowReport_Click(); });
    connect(cmdExcel, &QPushButton::clicked, this, [this] { cmdExcel_Click(); });

    // textChanged also comes when code fills these boxes, so the balance follows a loaded card as
    // well as typing.
    for (QLineEdit* e : {txtAdvance, txtFinalServicecharge})
        connect(e, &QLineEdit::textChanged, this, [this] { CalcAmount(); });
    // A name typed, not picked, is no ledger or item.
    connect(txtParty, &QLineEdit::textEdited, this, [this] { r_.LedgerID = 0; });
    connect(txtSupplier, &QLineEdit::textEdited, this, [this] { r_.SupplierLedgerID = 0; });
    connect(txtProduct, &QLineEdit::textEdited, this, [this] { r_.ItemID = 0; });
    // What the user changes on the card, for the question before it is dropped.
    auto changed = [this] {
        // dateChanged comes for dates set by code too, so code that fills the card must hold
        // filling_ true or the card counts as changed by the user.
        if (!filling_)
            changed_ = true;
    };
    // Only the first tab holds the card. Taking its children alone keeps typing in the search
    // boxes from marking the card as changed.
    QWidget* receipt = tabMain->widget(0);
    for (QLineEdit* e : receipt->findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this, changed);
    for (QComboBox* c : receipt->findChildren<QComboBox*>())
        connect(c, QOverload<int>::of(&QComboBox::activated), this, changed);
    for (QDateEdit* d : receipt->findChildren<QDateEdit*>())
        connect(d, &QDateEdit::dateChanged, this, changed);

    // clicked is not sent by setChecked(), so restoring the choice does not write it back. The
    // stored text is "1" or "0", and restorePrintChoices() takes only "1" as ticked.
    connect(chkAutoPrint, &QCheckBox::clicked, this, [](bool on) {
        sd::registry::SaveSetting(AppState.gstrAppExeName, boxesSection(), QStringLiteral("chkAutoPrint"), on ? "1" : "0");
    });
    connect(chkPrintPriview, &QCheckBox::clicked, this, [](bool on) {
        sd::registry::SaveSetting(AppState.gstrAppExeName, boxesSection(), QStringLiteral("chkPrintPriview"), on ? "1" : "0");
    });
    connect(cboInvScheme, QOverload<int>::of(&QComboBox::activated), this, [](int i) {
        sd::registry::SaveSetting(AppState.gstrAppExeName, listsSection(), QStringLiteral("cboInvScheme"), QString::number(i));
    });

    for (QLineEdit* e : {txtSearchParty, txtSearchProduct, txtSearchSupplier, txtSearchJobCardNo, txtSearchContactNo,
                         txtSearchPartNo, txtSearchSerialNo})
        connect(e, &QLineEdit::textChanged, this, [this] { INstasearch(); });
    // Unticking the box in cmdClear_Click() also arrives here, so with the instant search on the
    // list is searched again.
    connect(chkSearchDate, &QCheckBox::toggled, this, [this] {
        if (!filling_)
            INstasearch();
    });
    connect(dtpsearchVchDate, &QDateEdit::dateChanged, this, [this] {
        if (!filling_)
            INstasearch();
    });
    connect(msgItemSub, &QTableWidget::cellDoubleClicked, this, [this](int row) { openListRow(row); });

    // eventFilter() takes a picker's choice and the special keys only from the widgets listed
    // here. Another box that needs either must be added here too.
    for (QWidget* w : std::initializer_list<QWidget*>{txtParty, txtSupplier, txtProduct, msgItemSub})
        w->installEventFilter(this);
    txtParty->setFocus();
}

// Restores what wire() stored. The keys read are the widgets' object names, so those must equal
// the key texts that wire() writes. The scheme lists must be filled before this runs, because a
// position is checked against the entries present.
void frmServiceOutSourcing::restorePrintChoices()
{
    const QString app = AppState.gstrAppExeName;
    for (QComboBox* schemes : {cboInvScheme, cboInvScheme2}) {
        // Text that is no number reads as 0. A position outside the list falls back to the first
        // scheme: with 3 schemes a stored 4 gives 0.
        const int at = sd::registry::GetSetting(app, listsSection(), schemes->objectName(), QStringLiteral("0")).toInt();
        schemes->setCurrentIndex(at >= 0 && at < schemes->count() ? at : 0);
    }
    for (QCheckBox* b : {chkAutoPrint, chkPrintPriview})
        b->setChecked(sd::registry::GetSetting(app, boxesSection(), b->objectName(), QStringLiteral("0")) == u"1");
}

// Takes over the party chosen in the ledger picker when the focus comes back to box. The choice
// waits in gcolSelectedParty and is used up here, so a later focus-in finds none and leaves the
// card alone. box decides whether the choice becomes the customer or the service centre.
void frmServiceOutSourcing::takePickedParty(QLineEdit* box)
{
    if (!gcolSelectedParty)
        return;
    // Copied before the reset, which destroys the choice held in the optional.
    const PartyChoice c = *gcolSelectedParty;
    gcolSelectedParty.reset();
    if (box == txtParty) {
        txtParty->setText(c.Name);
        r_.LedgerID = c.LedgerID;
        txtPartyAddress->setText(c.Address);
        // The ledger's own numbers: the picker's column beside the address is no phone for a customer.
        try {
            // A failed read is told, but the name, the id and the address already taken stay on
            // the card, and the contact box keeps what it held.
            txtContactNo->setText(service::PartyContactNos(db(), c.LedgerID));
        } catch (const sd::DbError& e) {
            sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        }
    } else {
        txtSupplier->setText(c.Name);
        r_.SupplierLedgerID = c.LedgerID;
        txtShippingAddress->setText(c.Address + QStringLiteral("  ") + c.Phone);
    }
    // setText() sends no textEdited, so the change must be marked here. For the same reason the id
    // just set is not zeroed by the handlers in wire().
    changed_ = true;
    box->setCursorPosition(box->text().size());
    moveOn(box);
}

// The product's counterpart of takePickedParty(). The choice is used up before the box is tested,
// so one that is not wanted cannot turn up at a later focus-in.
void frmServiceOutSourcing::takePickedItem()
{
    if (!gcolSelectedItem)
        return;
    const ItemChoice c = *gcolSelectedItem;
    gcolSelectedItem.reset();
    // Only a choice made for what the box holds: the picker closed empty-handed leaves it.
    if (txtProduct->text().isEmpty())
        return;
    txtProduct->setText(c.ItemCode);
    r_.ItemID = c.ItemID;
    changed_ = true;
    txtProduct->setCursorPosition(txtProduct->text().size());
    moveOn(txtProduct);
}

// Sees the events of the watched widgets before they do. Returning true keeps a key from the
// widget, and returning false or passing the event on lets the widget handle it as usual.
bool frmServiceOutSourcing::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (o == txtParty || o == txtSupplier)
            takePickedParty(static_cast<QLineEdit*>(o));
        else if (o == txtProduct)
            takePickedItem();
    } else if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((o == txtParty || o == txtSupplier) && k->key() == Qt::Key_F12) {
            // A choice left from earlier is dropped first, so closing the picker without choosing
            // cannot bring an old party into the box.
            gcolSelectedParty.reset();
            auto* box = static_cast<QLineEdit*>(o);
            frmLedgerSubWindow::instance().OpenFor(box, QStringLiteral("ServiceOutSourcing"), box == txtSupplier);
            return true;
        }
        // A letter or a digit starting a product looks it up in the item picker; the character
        // stays in the box too, so a product of no list is typed on after closing the picker.
        if (o == txtProduct && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !k->text().isEmpty() &&
            k->text().front().isLetterOrNumber() &&
            (txtProduct->text().isEmpty() || txtProduct->selectedText() == txtProduct->text())) {
            // A box whose whole text is selected counts as empty, since the character typed
            // replaces that text. Keys with Ctrl or Alt do not get here, so shortcuts keep working
            // in the box.
            gcolSelectedItem.reset();
            frmSubWindow::instance().OpenFor(txtProduct, QStringLiteral("ServiceOutSourcing"), k->text());
            return false;
        }
        if (o == msgItemSub && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // With no current cell the row is -1, which openListRow() does not load.
            openListRow(msgItemSub->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Gives the bill-list navigator what it needs to list, step through and load job cards. Each
// function reads the window's state when it is called, so the navigator follows the card shown at
// that moment.
void frmServiceOutSourcing::buildNavigator()
{
    nav_ = new sdui::BillListNavigator(this);
    nav_->entries = [this](bool) {
        // Id 0 stands for a new card. Choosing this entry reaches showStored(0), which loads
        // nothing and takes the next number.
        QVector<sdui::ListedVoucher> out{{0, QStringLiteral("<New>")}};
        return out + sdui::listed(service::JobCardEntries(db()));
    };
    // A card not yet saved steps from id 0, since its r_.VchID names no stored card.
    nav_->step = [this](bool up) { return service::NeighbourJobCard(db(), r_.EditMode ? r_.VchID : 0, up); };
    nav_->load = [this](qint64 id) { showStored(id); };
    nav_->mayReplace = [this] { return sdui::mayDrop(changed_, sdui::closeQuestion()); };
    nav_->backTo = txtParty;
    nav_->afterEnter = [this] { txtParty->setFocus(); };
}

void frmServiceOutSourcing::showStored(qint64 id)
{
    // A card gone meanwhile, or none that way: a new one.
    if (id == 0 || !LoadWindow(true, id))
        GetNextAutoNum();
    tabMain->setCurrentIndex(0);
    txtParty->setFocus();
}

// Sets the window's keys on top of nav_, which the handlers use when a key is pressed, so the
// navigator must exist by then. The card keys call the same handlers as the buttons, so both ways
// behave alike.
void frmServiceOutSourcing::buildKeys()
{
    using Held = sdui::WindowKey::Held;
    // F5 finds on the search tab and saves elsewhere.
    keys_.add(Qt::Key_F5, [this](Held) {
        if (tabMain->currentIndex() == 1)
            cmdFind_Click();
        else
            cmdSave_Click();
    });
    keys_.add(Qt::Key_F6, [this](Held) { cmdPrint_Click(); });
    keys_.add(Qt::Key_F7, [this](Held) { cmdcancel_Click(); });
    keys_.add(Qt::Key_F3, [this](Held) { nav_->FillBillList(false); });
    sdui::addStepping(keys_, {.step = [this](bool up) { nav_->UpdownInvoices(up); },
                              .enter = sd::MsgResult::No,
                              .applies =
                                  [](Held) {
                                      // Stepping is off while the focus is in a combo box, in the
                                      // edit part of one (whose parent is the combo box) or in a
                                      // date box, so the keys stay with that widget.
                                      QWidget* f = QApplication::focusWidget();
                                      return !(f && (qobject_cast<QComboBox*>(f) || qobject_cast<QComboBox*>(f->parentWidget()) ||
                                                     qobject_cast<QDateEdit*>(f)));
                                  },
                              .unsaved = [this] { return changed_; }});
    keys_.add(Qt::Key_Escape, [this](Held) { close(); });
    keys_.takeButtonKeys(this);
}

void frmServiceOutSourcing::keyPressEvent(QKeyEvent* e)
{
    if (!keys_.keyPress(e))
        QWidget::keyPressEvent(e);
}

// A release goes to keys_ and to QWidget alike, while a press reaches QWidget only when keys_ did
// not take it.
void frmServiceOutSourcing::keyReleaseEvent(QKeyEvent* e)
{
    keys_.keyRelease(e);
    QWidget::keyReleaseEvent(e);
}

// The close button and Escape both end here through close(). The question comes only for a changed
// card and is skipped when closingAsked_ says it is already settled. Ignoring the event keeps the
// window open with its card.
void frmServiceOutSourcing::closeEvent(QCloseEvent* e)
{
    if (!closingAsked_ && changed_ && !sdui::mayDrop(true, sdui::closeQuestion())) {
        e->ignore();
        return;
    }
    e->accept();
}

// Puts the focus on the widget with this object name, as cmdSave_Click() needs after a refused
// save. An empty or unknown name does nothing.
void frmServiceOutSourcing::focusHint(const QString& name)
{
    QWidget* w = name.isEmpty() ? nullptr : findChild<QWidget*>(name);
    if (!w)
        return;
    // The page holding the widget is brought to the front first, in the outer and the inner tabs,
    // since a widget on a hidden page cannot visibly take the focus.
    for (QTabWidget* tabs : {tabMain, tabStages})
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(w))
                tabs->setCurrentIndex(i);
    w->setFocus();
}

namespace service {

void registerJobCardWindow()
{
    sd::registerWindow(kJobCardWindow, [](const sd::OpenRequest& req) -> QWidget* {
        auto* w = new frmServiceOutSourcing;
        // An edit whose card cannot be loaded yields no window: the one just made is deleted and
        // null is returned.
        if (req.editMode && !w->LoadWindow(true, req.id)) {
            delete w;
            return nullptr;
        }
        return w;
    });
    // Deleted for the Edit Window as its own window deletes it.
    sd::registerVoucherDeleter(kJobCardWindow, [](const sd::OpenRequest& req) {
        // No job-card window is needed for this, so the company connection is used directly. Any
        // result other than Deleted is reported as NotDeleted.
        return DeleteJobCard(sd::gcnCompany(), req.id, req.options.value(QStringLiteral("Question")).toString()) == DeleteResult::Deleted ? sd::DeleteOutcome::Deleted
                                                                                : sd::DeleteOutcome::NotDeleted;
    });
}

}  // namespace service
