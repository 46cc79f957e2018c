// The purchase window's keys, closing, deleting and its small tools (export and import of the
// window file, voucher-type settings, user log, Edit Window).
#include "purchase/window/frmPurchase.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/UserWindows.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "purchase/engine/PurchaseSave.h"
#include "shell/pickers/frmSerialNo.h"
#include "voucher/window/VoucherQuestions.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QStringDecoder>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace purchase;

namespace {
// Maps the window's keys to its actions and carries out closing, deletion, export and import, and
// the opening of related windows. buildKeys fills keys_, which keyPressEvent consults before the
// default handling. Some keys are tied to a control and work while it is enabled, so switching off
// cmdSave_ after an import stops F5 as well. Escape and a successful deletion both end in close(),
// so closeEvent puts askBeforeClosing first on either path. Deletion passes from cmdcancelClick,
// which checks mode, permission and consent, to DeleteEntry, which calls the engine without checks
// of its own.
sd::Db& db() { return sd::gcnCompany(); }

// The parent is tested too because in an editable combo box the focus can sit on its inner line
// edit, which is not a QComboBox itself.
bool inCombo()
{
    QWidget* f = QApplication::focusWidget();
    return f && (qobject_cast<QComboBox*>(f) || qobject_cast<QComboBox*>(f->parentWidget()));
}
}  // namespace

void frmPurchase::buildKeys()
{
    using Held = voucher::WindowKey::Held;
    // A focused combo box needs stepping keys and F4 for its own list, so these bindings stand
    // aside there.
    const auto notInCombo = [](Held) { return !inCombo(); };
    keys_.add(Qt::Key_F3, [this](Held held) {
        // The comparison is exact: Shift alone reloads the window for its voucher type, while F3
        // with other modifiers, even Shift with Ctrl, fills the bill list.
        if (held == Qt::ShiftModifier)
            LoadWindow(mstrVchType);
        else
            FillBillList(false);
    });
    sdui::addStepping(keys_, {.step = [this](bool up) { UpdownInvoices(up); }, .applies = notInCombo});
    keys_.add(Qt::Key_F4, [this](Held) { nextTab(); }).onlyWhen(notInCombo);
    keys_.addWhileEnabled(Qt::Key_F5, cmdSave_, [this] { cmdSave(); });
    keys_.addWhileEnabled(Qt::Key_F6, cmdSave_, [this] { cmdPrint->click(); });
    keys_.addWhileEnabled(Qt::Key_F7, cmdcancel, [this] { cmdcancelClick(); });
    keys_.addWhileEnabled(Qt::Key_F8, cmdREfresh, [this] { cmdREfreshClick(); });
    keys_.add(Qt::Key_F9, [this](Held) {
        // F9 goes back and forth: from the grid or an editor inside it to the voucher number,
        // otherwise to the first line. With the number box disabled it goes to the first line from
        // the grid as well.
        if ((msg->hasFocus() || msg->isAncestorOf(QApplication::focusWidget())) && txtVchNo->isEnabled()) {
            GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(msg->currentRow()));
            txtVchNo->setFocus();
        } else {
            msg->setFocus();
            // Clearing the current cell first makes the next call a real change, so the grid
            // signals it even when the cursor was already on row 1. Row 0 is the hidden header
            // row.
            msg->setCurrentCell(-1, -1);
            msg->setCurrentCell(1, colItemCode);
        }
    });
    keys_.addWhileEnabled(Qt::Key_F10, dtpVchDate, [this] { dtpVchDate->setFocus(); });
    keys_.add(Qt::Key_F12, [this](Held held) {
        if (cboParty->isVisible()) {
            cboParty->setFocus();
            // The key is handed straight to supplierKey with the modifiers held, so that handler
            // sees the same F12 as if it had been pressed in the supplier box.
            QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, held);
            supplierKey(&f12);
        }
    });
    // Alt has to be the only modifier, which leaves plain Delete for editing text.
    keys_.add(Qt::Key_Delete, [this](Held) { removeLine(); }).onlyWhen([](Held held) { return held == Qt::AltModifier; });
    keys_.add(Qt::Key_Escape, [this](Held) {
        // With nothing on the voucher an open batch-code frame is closed first.
        if (!vch_.blnEditMode && !hasLines() && fraBatchCode->isVisible()) {
            fraBatchCode->hide();
            msg->setCurrentCell(msg->currentRow(), colSerialNos);
            return;
        }
        close();
    });
    // The keys the buttons show work from every control, grid editors too.
    keys_.takeButtonKeys(this);
}

void frmPurchase::keyPressEvent(QKeyEvent* e)
{
    if (!keys_.keyPress(e))
        QWidget::keyPressEvent(e);
}

void frmPurchase::nextTab()
{
    const int n = tabPurchase->count();
    // Hidden tabs are skipped and the search wraps round: with 4 tabs, tab 2 current and tab 3
    // hidden, step 1 gives 3 and step 2 gives (2 + 2) % 4 = 0. The last step comes back to the
    // current tab, so a single visible tab stays selected.
    for (int step = 1; step <= n; ++step) {
        const int i = (tabPurchase->currentIndex() + step) % n;
        if (tabPurchase->isTabVisible(i)) {
            tabPurchase->setCurrentIndex(i);
            return;
        }
    }
}

bool frmPurchase::askBeforeClosing()
{
    // A loaded voucher asks when it was changed; a new one as soon as anything was typed into it
    // (a supplier, a figure on a line without an item) or it holds a line.
    return voucher::mayDropVoucher(v_.Changed || (!vch_.blnEditMode && hasLines()));
}

void frmPurchase::closeEvent(QCloseEvent* e)
{
    // A refusal leaves before anything is closed or stored, so the window and its serial number
    // window stay as they were.
    if (!askBeforeClosing()) {
        e->ignore();
        return;
    }
    frmSerialNo::CloseIfOpen();
    // The two check boxes are the user's own from one purchase to the next.
    const QString app = AppState.gstrAppExeName;
    sd::registry::SaveSetting(app, QStringLiteral("Settings"), QStringLiteral("EditSratePer"),
                              chkeditSratePer->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    sd::registry::SaveSetting(app, QStringLiteral("Settings"), QStringLiteral("AutocalcSrate"),
                              chkAutoCalcSRate->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    e->accept();
}

void frmPurchase::cmdcancelClick()
{
    if (!vch_.blnEditMode) {
        sd::MsgBox(QStringLiteral("Please select an existing purchase"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return;
    }
    // The right is checked against the date the voucher was loaded with, so changing the date box
    // does not change which date counts. The voucher's present date serves when no loaded date is
    // known.
    const QDate date = v_.LoadedDate.isValid() ? v_.LoadedDate : v_.VchDate;
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, mstrVchType, false, date))
        return;
    if (sd::MsgBox(QStringLiteral("Are  you sure to Delete this purchase"), sd::MsgButtons::YesNo, sd::MsgIcon::Question,
                   QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return;
    if (DeleteEntry()) {
        v_.Changed = false;
        vch_.blnEditMode = false;
        close();
    }
}

bool frmPurchase::DeleteEntry()
{
    // v_ has to match the boxes before the engine gets it, together with a serialized copy of the
    // window as it stands at deletion.
    readHeader();
    return PurchaseSave::DeleteEntry(db(), vch_, v_, mdlGridPrint::SerializeWindow(this));
}

void frmPurchase::cmdExportClick()
{
    // The file name joins the voucher number and its Tag: number 15 with tag 3 gives 15_3.
    const QString path = mdlGridPrint::ExportWindowFile(this, txtVchNo->text() + u'_' + txtVchNo->property("Tag").toString(),
                                                        mstrVchType);
    if (!path.isEmpty())
        sd::MsgBox(QStringLiteral("File uploded to ") + path, sd::MsgButtons::Ok, sd::MsgIcon::Information);
}

void frmPurchase::cmdImportClick()
{
    const auto chosen = sd::ChooseOpenFile(sd::paths::temp() + u'/' + gstrDatabaseName,
                                           QStringLiteral("Voucher files (*.tra)"));
    if (!chosen)
        return;
    filling_ = true;
    const bool filled = mdlGridPrint::ImportWindowFile(*chosen, this, {QStringLiteral("msg"), QStringLiteral("txtVchNo")},
                                                       QStringLiteral("purchase window"));
    // Lowered before the result is tested, so a failed import does not leave the window in its
    // filling state.
    filling_ = false;
    if (!filled)
        return;
    msg->setRowHidden(0, true);
    readHeader();
    // Viewed and printed, never saved: it is another computer's voucher.
    cmdSave_->setEnabled(false);
}

void frmPurchase::CmdSettingsClick()
{
    if (!sd::isWindowRegistered(QStringLiteral("frmVoucherType"))) {
        sd::ShowWarning(QStringLiteral("The voucher type settings cannot be opened here."));
        return;
    }
    QVariantMap opts;
    opts.insert(QStringLiteral("inherited"), false);
    if (QWidget* editor = sd::openRegisteredWindow({QStringLiteral("frmVoucherType"), mstrVchType, true, vch_.VchTypeID, opts})) {
        sd::launcher::Show(editor);
        editor->setFocus();
    }
}

void frmPurchase::cmdUserLogsClick()
{
    // Being static, the pointer is shared by all purchase windows, so the button in one closes a
    // log opened from another. QPointer turns null once the log window is destroyed, and a new one
    // is then made; one that was merely hidden is shown again.
    static QPointer<frmHistory> history;
    if (history && history->isVisible()) {
        history->close();
        return;
    }
    if (!history)
        history = new frmHistory;
    sd::launcher::Show(history);
    history->TestFunction(mstrVchType, txtVchNo->text(), 0);
}

void frmPurchase::cmdEditWindowClick()
{
    QVariantMap opts;
    opts.insert(QStringLiteral("cboVchType"), mstrVchType);
    sd::launcher::OpenOrSay({QStringLiteral("frmEditWindow"), QStringLiteral("Edit Window"), mstrVchType, false, 0, opts});
}
