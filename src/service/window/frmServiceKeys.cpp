// The service receipt window's keys and buttons, its ways to other receipts (stepping, the F3
// list, the searches, snapshots), and its place in the launcher and the Edit Window.
#include "service/window/frmService.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/StepButtons.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "sales/window/frmEasySales.h"
#include "service/engine/ServiceSave.h"
#include "service/window/frmEnquiry.h"
#include "service/window/frmServiceOutSourcing.h"
#include "voucher/window/VoucherNavigator.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

// Ties the window's buttons and keys to shared handlers, so that the save button and F5 both end
// in cmdSave_Click. Moving to another receipt by Shift+F3 or the navigator goes through
// LoadWindow, with a question about unsaved entries available before the shown one is dropped. An
// imported snapshot instead fills the widgets directly, after which r_ is brought in line and
// saving is switched off. registerWindows gives the launcher a way to open this window, and the
// Edit Window a way to delete a receipt through the engine without creating one.
void frmService::wireButtons()
{
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancel_Click(); });
    connect(cmdREfresh, &QPushButton::clicked, this, [this] { cmdREfresh_Click(); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdPRintSettings, &QPushButton::clicked, this, [this] { fraPrintSettings->setVisible(!fraPrintSettings->isVisible()); });
    connect(CmdSettings, &QPushButton::clicked, this, [this] {
        sd::launcher::OpenOrSay({QStringLiteral("frmVoucherType"), QStringLiteral("Voucher Type"), QString(), true,
                                 VchKind::ServiceReceipt, {}});
    });
    connect(cboInvScheme, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings\\") + r_.MVchType,
                                  QStringLiteral("cboInvScheme"), QString::number(i));
    });
    for (QLineEdit* e : {txtStPer, txtcessPer})
        connect(e, &QLineEdit::textEdited, this, [this] { CalcTotal(); });
    connect(chkInclusive, &QCheckBox::toggled, this, [this] { CalcTotal(); });
    // The search window, or with the right button the Edit Window, on this kind of voucher.
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Qal Search")))
            return;
        QVariantMap opts;
        opts.insert(QStringLiteral("Node"), service::kServiceRights);
        sd::launcher::OpenOrSay({QStringLiteral("frmSearch"), QStringLiteral("Search"), service::kServiceRights, false, 0, opts});
    });
    cmdSearch->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmdSearch, &QWidget::customContextMenuRequested, this, [this] {
        QVariantMap opts;
        opts.insert(QStringLiteral("cboVchType"), r_.MVchType);
        sd::launcher::OpenOrSay({QStringLiteral("frmEditWindow"), QStringLiteral("Edit Window"), QString(), false, 0, opts});
    });
    connect(cmdEditWindow, &QPushButton::clicked, this, [this] {
        QVariantMap opts;
        opts.insert(QStringLiteral("cboVchType"), windowTitle());
        sd::launcher::OpenOrSay({QStringLiteral("frmEditWindow"), QStringLiteral("Edit Window"), QString(), false, 0, opts});
    });
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        // Number 12 with id 345 gives the name "12_345". An empty path means nothing to report, so
        // no message follows.
        const QString path = mdlGridPrint::ExportWindowFile(this, r_.VchNo + u'_' + QString::number(r_.VchID), vch_.VchType);
        if (!path.isEmpty())
            sd::MsgBox(QStringLiteral("File uploded to ") + path, sd::MsgButtons::Ok, sd::MsgIcon::Information);
    });
    connect(cmdImport, &QPushButton::clicked, this, [this] { importSnapshot(); });
    sdui::wireStepButtons(UpDInvoiceUp, UpDInvoiceDown, [this](bool up) { UpdownInvoices(up); });
    // Keys of the party and the date reach this window before the focus moves on.
    txtParty->installEventFilter(this);
    dtpVchDate->installEventFilter(this);
}

void frmService::importSnapshot()
{
    // The dialog starts in a folder named after the current database under the temp path;
    // cancelling it leaves the window untouched.
    const auto file = sd::ChooseOpenFile(sd::paths::temp() + u'/' + gstrDatabaseName, QStringLiteral("Voucher files (*.tra)"));
    if (!file)
        return;
    // Held during the import so that dateLeft does not question an imported date, and cleared
    // before the result is tested so that a failed read cannot leave it set.
    filling_ = true;
    const bool read = mdlGridPrint::ImportWindowFile(*file, this, {QStringLiteral("MSG"), QStringLiteral("TXTVCHNO")},
                                                     QStringLiteral("service receipt"));
    filling_ = false;
    if (!read)
        return;
    // Looked at and printed, never saved: the next receipt loaded may be saved again.
    imported_ = true;
    // The id is read from the Tag property of the voucher number box. The navigator's current id
    // and the export's file name both come from r_, so they follow these values.
    r_.VchID = txtVchNo->property("Tag").toLongLong();
    r_.VchNo = txtVchNo->text();
    // Only rows without a header item get one; existing items keep their content, and the table
    // takes ownership of the new ones.
    for (int r = 0; r < msg->rowCount(); ++r)
        if (!msg->verticalHeaderItem(r))
            msg->setVerticalHeaderItem(r, new QTableWidgetItem);
    CalcTotal();
    // Disabling these two buttons also turns off F5 and F7, which buildKeys binds to the buttons'
    // enabled state.
    cmdSave->setEnabled(false);
    cmdcancel->setEnabled(false);
    cmdPrint->setEnabled(true);
}

void frmService::buildKeys()
{
    using Held = sdui::WindowKey::Held;
    keys_.addWhileEnabled(Qt::Key_F5, cmdSave, [this] { cmdSave_Click(); });
    keys_.addWhileEnabled(Qt::Key_F6, cmdPrint, [this] { cmdPrint_Click(); });
    keys_.addWhileEnabled(Qt::Key_F7, cmdcancel, [this] { cmdcancel_Click(); });
    keys_.addWhileEnabled(Qt::Key_F8, cmdREfresh, [this] { cmdREfresh_Click(); });
    keys_.add(Qt::Key_F9, [this](Held) {
        // The line editors inside the grid count as being in it, so F9 does not throw the user
        // from the line being entered back to the first row.
        if (QApplication::focusWidget() != msg && !msg->isAncestorOf(QApplication::focusWidget()))
            enterGrid(0);
    });
    keys_.add(Qt::Key_F10, [this](Held) {
        if (dtpVchDate->isEnabled())
            dtpVchDate->setFocus();
    });
    keys_.add(Qt::Key_F11, [this](Held) {
        if (txtRefNo->isEnabled() && txtRefNo->isVisible())
            txtRefNo->setFocus();
    });
    keys_.add(Qt::Key_F3, [this](Held held) {
        // Shift+F3 starts a new receipt, with edit mode off and id 0, once the unsaved one may be
        // dropped; plain F3 opens the bill list.
        if (held & Qt::ShiftModifier) {
            if (sdui::mayDrop(unsaved(), sdui::closeQuestion())) {
                LoadWindow(r_.MVchType, false, 0, QString(), false, true, false);
                txtVchNo->setFocus();
            }
            return;
        }
        // In the service combo F3 belongs to the item master, which eventFilter opens, so the bill
        // list must not come up over it.
        if (QApplication::focusWidget() == cbo || cbo->isAncestorOf(QApplication::focusWidget()))
            return;
        nav_->FillBillList(false);
    });
    sdui::addStepping(keys_, {.step = [this](bool up) { UpdownInvoices(up); },
                              .enter = sd::MsgResult::No,
                              .applies = [this](Held) { return !comboActive(); }});
    // The party caption's key, from any control.
    keys_.add(Qt::Key_F12, [this](Held) { openPartyPicker(); });
    keys_.add(Qt::Key_Escape, [this](Held) { close(); });
    keys_.takeButtonKeys(this);
}

void frmService::keyPressEvent(QKeyEvent* e)
{
    if (!keys_.keyPress(e))
        QWidget::keyPressEvent(e);
}

void frmService::keyReleaseEvent(QKeyEvent* e)
{
    // Releases go both to the key table and to the base class, unlike presses, which the base
    // class sees only when the table has no use for them.
    keys_.keyRelease(e);
    QWidget::keyReleaseEvent(e);
}

void frmService::buildNavigator()
{
    nav_ = new voucher::VoucherNavigator(this, voucher::NavWindow::ServiceReceipt);
    // These callbacks read r_ and the date box when called, so the navigator follows whichever
    // receipt is loaded at that moment and needs no update after a load.
    nav_->typeName = [this] { return r_.MVchType; };
    nav_->shownDate = [this] { return dtpVchDate->date(); };
    nav_->currentId = [this] { return r_.VchID; };
    // An id of 0 asks for a new receipt, so it also turns edit mode off; any other id opens the
    // stored one.
    nav_->load = [this](qint64 id) { LoadWindow(r_.MVchType, id != 0, id, QString(), false, true, false); };
    nav_->mayReplace = [this] { return sdui::mayDrop(unsaved(), sdui::closeQuestion()); };
    nav_->backTo = txtVchNo;
}

void frmService::UpdownInvoices(bool BlnUP)
{
    nav_->UpdownInvoices(BlnUP);
}

namespace service {

void registerWindows()
{
    registerEnquiryWindow();
    registerJobCardWindow();
    sd::registerWindow(QStringLiteral("frmService"), [](const sd::OpenRequest& req) -> QWidget* {
        auto* w = new frmService;
        const bool fromSales = req.options.value(QStringLiteral("FromSales")).toBool();
        // The window still belongs to this function when loading is refused, so it is deleted here
        // and the caller gets a null pointer.
        if (!w->LoadWindow(req.vchType, req.editMode, req.id, QString(),
                           req.options.value(QStringLiteral("SuppressPermission")).toBool(), false, fromSales)) {
            delete w;
            return nullptr;
        }
        // Attached only after LoadWindow, so that the sale's date and party are put over the
        // loaded values. Without a sale in ObjWindow the cast gives null and the receipt stands
        // alone.
        if (auto* sale = qobject_cast<frmEasySales*>(req.options.value(QStringLiteral("ObjWindow")).value<QObject*>()))
            w->attachToSale(sale, req.options);
        return w;
    });
    // Deleted for the Edit Window as its own window deletes it; a receipt attached to a sale goes
    // only with the sale.
    sd::registerVoucherDeleter(QStringLiteral("frmService"), [](const sd::OpenRequest& req) {
        sd::Db& db = sd::gcnCompany();
        ServiceReceipt r;
        try {
            // The receipt is loaded first because both the lock check and DeleteReceipt work on
            // its stored content, not just on the id.
            if (!LoadReceipt(db, req.id, r)) {
                sd::MsgBox(kMissingText, sd::MsgButtons::Ok, sd::MsgIcon::Critical);
                return sd::DeleteOutcome::NotDeleted;
            }
        } catch (const sd::DbError& e) {
            sd::MsgBox(e.message());
            return sd::DeleteOutcome::NotDeleted;
        }
        if (r.locked()) {
            sd::MsgBox(kLockedText, sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            return sd::DeleteOutcome::NotDeleted;
        }
        // Any result other than Deleted is reported as NotDeleted, so the Edit Window counts only
        // a completed delete.
        return DeleteReceipt(db, r) == DeleteResult::Deleted ? sd::DeleteOutcome::Deleted : sd::DeleteOutcome::NotDeleted;
    });
}

}  // namespace service
