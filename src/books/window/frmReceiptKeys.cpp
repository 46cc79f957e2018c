// The accounts voucher window's keys, navigation between vouchers, the cheque tab's rules and
// the buttons that lead to other windows and to voucher files.
#include "books/Accounts.h"
#include "books/engine/BankReconciliation.h"
#include "books/window/WindowKit.h"
#include "books/window/frmReceipt.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/BillListNavigator.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

// False as well when no widget of the application has the focus.
bool frmReceipt::focusIn(QWidget* w) const
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == w || w->isAncestorOf(focus));
}

// Fills keys_, the table windowKey turns to last, so a key used by a ledger box or another special
// control never gets this far.
void frmReceipt::buildKeys()
{
    using Held = sdui::WindowKey::Held;
    keys_.add(Qt::Key_F2, [this](Held) {
        if (txtRefNo->isEnabled() && txtRefNo->isVisible())
            txtRefNo->setFocus();
    });
    keys_
        .add(Qt::Key_F3,
             [this](Held held) {
                 if (held == Qt::NoModifier) {
                     showVoucherList();
                     return;
                 }
                 lstBillNos->hide();
                 LoadWindow(vch_.VchType, false, 0);
                 txtVchNo->setFocus();
             })
        .onlyWhen([this](Held held) {
            // Shift+F3 starts a new voucher from any control. Plain F3 opens the list only outside
            // the two ledger boxes, where ledgerComboKey uses it to open a new ledger.
            return held == Qt::ShiftModifier || (held == Qt::NoModifier && !focusIn(cbo) && !focusIn(cboLedger));
        });
    // Tied to the button's state: once an import has disabled cmdSave, F5 does not save either.
    keys_.addWhileEnabled(Qt::Key_F5, cmdSave, [this] { cmdSaveClick(); });
    keys_.addWhileEnabled(Qt::Key_F6, cmdcancel, [this] { cmdPrintClick(); });
    keys_.addWhileEnabled(Qt::Key_F7, cmdcancel, [this] { cmdcancelClick(); });
    keys_.addWhileEnabled(Qt::Key_F8, cmdREfresh, [this] { cmdREfreshClick(); });
    keys_.addWhileEnabled(Qt::Key_F10, dtpVchDate, [this] { dtpVchDate->setFocus(); });
    keys_.add(Qt::Key_F11, [this](Held) {
        // Switches between the two tabs and puts the cursor in the first field of each. With the
        // cheque tab hidden for this kind of voucher, F11 always leads to the voucher date.
        if (SSTab1->currentIndex() == 1 || !SSTab1->isTabVisible(1)) {
            SSTab1->setCurrentIndex(0);
            dtpVchDate->setFocus();
        } else {
            SSTab1->setCurrentIndex(1);
            txtChequeNo->setFocus();
        }
    });
    keys_
        .add(Qt::Key_End,
             [this](Held) {
                 // Jumps to the ledger column of the first line and opens its editor at once.
                 msg->setFocus();
                 msg->setCurrentCell(0, 1);
                 GridCellEditor::MoveEditor(msg, GridCellEditor::EnterCell, editors());
             })
        .onlyWhen([this](Held) {
            // Inside the grid End is left to the grid. It is also refused while the grid's tab is
            // not the one in front or the voucher list is open.
            return !focusIn(msg) && SSTab1->currentWidget()->isAncestorOf(msg) && !lstBillNos->isVisible();
        });
    keys_.add(Qt::Key_Escape, [this](Held) {
        // Esc works in two steps: the first press puts an open voucher list away, and only the
        // next one closes the window.
        if (lstBillNos->isVisible()) {
            lstBillNos->hide();
            txtVchNo->setFocus();
            return;
        }
        escape();
    });
    // The keys the buttons show work from every control, grid editors too.
    keys_.takeButtonKeys(this);
}

// Returns true when the key is used up and must not reach the control. The order counts: an open
// popup first, then the ledger boxes, then the single controls with rules of their own, and the
// window's key table at the end.
bool frmReceipt::windowKey(QObject* watched, QKeyEvent* k)
{
    // An open drop-down list keeps its own keys (Esc closes the list, not the window).
    if (QApplication::activePopupWidget())
        return false;
    // The ledger boxes' own keys come first.
    if (watched == cbo || (cbo->isAncestorOf(qobject_cast<QWidget*>(watched)) && focusIn(cbo)))
        if (ledgerComboKey(cbo, k))
            return true;
    if (watched == cboLedger || (cboLedger->isAncestorOf(qobject_cast<QWidget*>(watched)) && focusIn(cboLedger)))
        if (ledgerComboKey(cboLedger, k))
            return true;
    // Enter on a tab goes into its page: the voucher date on the first, the cheque number on the
    // other.
    if (watched == SSTab1->tabBar() && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        (SSTab1->currentIndex() == 0 ? static_cast<QWidget*>(dtpVchDate) : txtChequeNo)->setFocus();
        return true;
    }
    if (watched == cboInvScheme && k->key() == Qt::Key_Insert) {
        cboInvScheme->addItem(QStringLiteral("WINDOWS PRINT"), 0);
        cboInvScheme->addItem(QStringLiteral("DOS PRINT"), 1);
        return true;
    }
    if (watched == txtNotes && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter))
        return mdlControlManager::MultilineEnter(k->key(), k->modifiers(), txtNotes, 10);
    // Home is ignored in the voucher date.
    if (k->key() == Qt::Key_Home && (watched == dtpVchDate || focusIn(dtpVchDate)))
        return true;
    return keys_.keyPress(k);
}

// close() passes through closeEvent, just as the window's own close button does.
void frmReceipt::escape() { close(); }

// Keys of the grid's ledger box and of the header's. True means the key was used here; false lets
// windowKey go on to its later rules and the key table. A chosen id of 0 or less is treated as no
// ledger chosen.
bool frmReceipt::ledgerComboKey(QComboBox* combo, QKeyEvent* k)
{
    const qint64 chosen = books::ui::chosenId(combo);
    switch (k->key()) {
    case Qt::Key_F3:
        // With Shift held the key has to go on to the key table, where it starts a new voucher.
        if (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return false;
        openLedgerWindow(combo, false);
        return true;
    case Qt::Key_F4:
        openLedgerWindow(combo, true);
        return true;
    case Qt::Key_F9:
        // The statement belongs to the grid's box only; from the header ledger F9 goes on as an
        // ordinary key.
        if (combo != cbo)
            return false;
        if (chosen > 0) {
            sd::launcher::OpenArgs a;
            a.windowClass = QStringLiteral("frmAccDisplay");
            a.title = QStringLiteral("Ledger Statement");
            a.options.insert(QStringLiteral("Statement"), QStringLiteral("FillLedger"));
            a.options.insert(QStringLiteral("LedgerID"), chosen);
            // One month back from the application date. addMonths keeps to the end of a shorter
            // month, so 31 March gives the last day of February.
            a.options.insert(QStringLiteral("FromDate"), AppState.gdtAppDate.addMonths(-1));
            a.options.insert(QStringLiteral("ToDate"), AppState.gdtAppDate);
            a.options.insert(QStringLiteral("AliasName"), combo->currentText());
            sd::launcher::OpenOrSay(a);
        }
        // Used up even when no ledger is chosen, so F9 then does nothing at all.
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The typed text chooses its entry before the grid moves on.
        GridCellEditor::CheckComboLeave(combo);
        // The header box moves the focus on itself. For the grid's box the key is passed on, as
        // the move to the next cell is not made here.
        if (combo == cboLedger)
            return mdlControlManager::ComboChangeFocus(cboLedger, k->key(), k->modifiers());
        return false;
    default:
        // Ctrl with a key not handled above refreshes the balance label for the chosen ledger. The
        // key itself is not used up and still has its usual effect.
        if (combo == cbo && (k->modifiers() & Qt::ControlModifier) && chosen > 0) {
            try {
                lblBalance->setText(mdlAccounts::GetLedgerBalanceOn(*db_, chosen, AppState.gdtAppDate));
            } catch (const sd::DbError& e) {
                sd::ShowWarning(e.message());
            }
        }
        // Stops typing once the text is longer than 4000 characters: at 4000 one more is accepted,
        // at 4001 the next is swallowed. Backspace and keys that produce no text, such as the
        // arrows, still work.
        if (combo->lineEdit() && combo->lineEdit()->text().size() > 4000 && !k->text().isEmpty() &&
            k->key() != Qt::Key_Backspace)
            return true;
        return false;
    }
}

// Opens the ledger window for the chosen ledger, or with id 0 for a new one. Editing without a
// chosen ledger does nothing.
void frmReceipt::openLedgerWindow(QComboBox* combo, bool edit)
{
    const qint64 id = books::ui::chosenId(combo);
    if (edit && id <= 0)
        return;
    if (!sd::isWindowRegistered(QStringLiteral("frmLedger"))) {
        sd::ShowInfo(sd::launcher::NotAvailableText(QStringLiteral("Ledger")));
        return;
    }
    sd::OpenRequest r;
    r.windowClass = QStringLiteral("frmLedger");
    r.editMode = edit;
    r.id = edit ? id : 0;
    r.options.insert(QStringLiteral("View"), 0);
    // The box itself is handed over as a plain pointer, which gives the ledger window no ownership
    // of it.
    r.options.insert(QStringLiteral("CtlPassed"), QVariant::fromValue<QObject*>(combo));
    if (QWidget* w = sd::openRegisteredWindow(r)) {
        sd::launcher::Show(w);
        w->setFocus();
    }
}

// Gives the shared list navigator what it needs from this window: what to list, how to find the
// neighbouring voucher, how to load one and when the present one may be replaced.
void frmReceipt::wireNavigator()
{
    nav_ = new sdui::BillListNavigator(this, lstBillNos);
    nav_->entries = [this](bool) {
        // The first entry has id 0, which the load callback below turns into a new voucher instead
        // of an edit.
        return QVector<sdui::ListedVoucher>{{0, QStringLiteral("<New>")}} +
               sdui::listed(books::AccountsEngine::VoucherList(*db_, vch_.VchType, dtpVchDate->date()));
    };
    nav_->step = [this](bool up) -> std::optional<qint64> {
        // Starts from the id kept in the number box's Tag. An answer of 0 or less means there is
        // no voucher to step to and becomes an empty optional.
        const qint64 id = books::AccountsEngine::UpdownInvoices(*db_, vch_.VchType, txtVchNo->property("Tag").toLongLong(), up);
        return id > 0 ? std::optional(id) : std::nullopt;
    };
    nav_->load = [this](qint64 id) { LoadWindow(vch_.VchType, id > 0, id); };
    nav_->mayReplace = [this] { return mayLeave(); };
    // The list drops down under the number; the arrows show each voucher they reach.
    nav_->place = [this] {
        const QPoint under = txtVchNo->mapTo(this, QPoint(0, txtVchNo->height()));
        lstBillNos->setGeometry(under.x(), under.y(), txtVchNo->width() + 60, 200);
    };
    nav_->browse = true;
    nav_->escapeHides = false;  // the window's Esc puts it away from any control
    nav_->backTo = txtVchNo;
    nav_->afterEnter = [this] { txtVchNo->setFocus(); };
}

void frmReceipt::UpdownInvoices(bool blnUp)
{
    // The question about unsaved work comes before any step; a refusal leaves the voucher on
    // screen as it is.
    if (mayLeave())
        nav_->UpdownInvoices(blnUp);
}

void frmReceipt::showVoucherList() { nav_->FillBillList(false); }

// Offers to load the saved voucher that already has the number typed for a new one. Saying no
// keeps the typed number.
void frmReceipt::checkTypedNumber()
{
    const QString typed = txtVchNo->text().trimmed();
    // Asked once per number typed (Enter and leaving the box both end the typing).
    if (vch_.blnEditMode || mblnLoading || typed.isEmpty() || typed == mstrLoadedVchNo.trimmed() || typed == mstrAskedVchNo)
        return;
    // Noted before the question, because the message box takes the focus away and leaving the box
    // would ask again. Only the last number is remembered: after typing 7, then 8, then 7 again, 7
    // is looked up a second time.
    mstrAskedVchNo = typed;
    try {
        const qint64 id = books::AccountsEngine::FindNumber(*db_, vch_.VchType, txtVchNo->text().trimmed());
        if (id <= 0)
            return;
        if (sd::MsgBox(QStringLiteral("A ") + vch_.VchType + QStringLiteral(" with Similar Number Already Exists. Do you want to load that ") +
                           vch_.VchType,
                       sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes)
            LoadWindow(vch_.VchType, true, id);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

// A date up to and including the application date passes without a word. A later one needs a yes;
// otherwise the application date is put back and the cursor returns to the box.
void frmReceipt::voucherDateLeft()
{
    if (mblnLoading || dtpVchDate->date() <= AppState.gdtAppDate)
        return;
    if (sd::MsgBox(QStringLiteral("Voucher date is Greater than the Current date. Are you sure to Proceed with this date."),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes)
        return;
    dtpVchDate->setDate(AppState.gdtAppDate);
    dtpVchDate->setFocus();
}

void frmReceipt::statusChanged()
{
    const QString s = cboStatus->currentText().trimmed().toUpper();
    // The collection date can be typed only once the cheque is collected or paid. Only the typing
    // is barred; a date already in the box stays.
    txtColDate->setReadOnly(s != QLatin1String("COLLECTED") && s != QLatin1String("PAID"));
}

void frmReceipt::colDateLeft()
{
    const QString t = txtColDate->text().trimmed();
    // The marker for an unreconciled cheque is not a date, and the parsing below could wipe it
    // out.
    if (t == QLatin1String(books::kNotReconciled))
        return;
    const QDate d = books::bankrec::ReadShownDate(t);
    // A readable date is rewritten in the application's format; text that cannot be read as a date
    // empties the box.
    txtColDate->setText(d.isValid() ? d.toString(AppState.gstrDateFormat) : QString());
}

// A separate posting date is for saved vouchers only. On a new voucher the tick is taken back, the
// date stays disabled and the user is told why.
void frmReceipt::postingDateClicked()
{
    if (vch_.blnEditMode) {
        const bool on = chkAccountsPosting->isChecked();
        dtpAccDate->setEnabled(on);
        // Posted on a day of the financial year; the box shows 1900 for none.
        mdlControlManager::SetVoucherDate(dtpAccDate, on ? AppState.gdtAppDate : QDate(1900, 1, 1));
        return;
    }
    chkAccountsPosting->setChecked(false);
    dtpAccDate->setEnabled(false);
    sd::MsgBox(QStringLiteral(" This option is applicable in edit mode"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
}

void frmReceipt::cmdSearchClick()
{
    // The right is checked before anything is opened; a refusal ends here.
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Qal Search")))
        return;
    sd::launcher::OpenArgs a;
    a.windowClass = QStringLiteral("frmSearch");
    a.title = QStringLiteral("Search");
    a.vchType = vch_.VchType;
    a.options.insert(QStringLiteral("Node"), vch_.VchType);
    sd::launcher::OpenOrSay(a);
}

void frmReceipt::cmdEditWindowClick()
{
    sd::launcher::OpenArgs a;
    a.windowClass = QStringLiteral("frmEditWindow");
    a.title = QStringLiteral("Edit Window");
    a.options.insert(QStringLiteral("cboVchType"), windowTitle());
    sd::launcher::OpenOrSay(a);
}

// Opens the voucher type behind this window for editing, found by its id and not by its name.
void frmReceipt::CmdSettingsClick()
{
    sd::launcher::OpenArgs a;
    a.windowClass = QStringLiteral("frmVoucherType");
    a.title = QStringLiteral("Voucher Type");
    a.editMode = true;
    a.id = vch_.VchTypeID;
    sd::launcher::OpenOrSay(a);
}

void frmReceipt::cmdExportClick()
{
    // Closes the cell editor first, so that an amount still being typed is in the grid when the
    // file is written.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    // The suggested name joins number and id: voucher 25 with id 310 gives "25_310". An empty path
    // coming back ends the export without a message.
    const QString path = mdlGridPrint::ExportWindowFile(
        this, txtVchNo->text() + u'_' + txtVchNo->property("Tag").toString(), vch_.VchType);
    if (!path.isEmpty())
        sd::MsgBox(QStringLiteral("File uploded to ") + path, sd::MsgButtons::Ok, sd::MsgIcon::Information);
}

void frmReceipt::cmdImportClick()
{
    const QString folder = sd::paths::temp() + u'/' + gstrDatabaseName;
    const auto file = sd::ChooseOpenFile(folder, QStringLiteral("Voucher files (*.tra)"));
    if (!file)
        return;
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors());
    // While the file fills the controls, the checks on the typed number and the voucher date stand
    // back, so no question comes up halfway through.
    mblnLoading = true;
    const bool filled = mdlGridPrint::ImportWindowFile(*file, this);
    mblnLoading = false;
    if (!filled)
        return;
    // The grid needs its empty line for further entries again, and the total has to follow the
    // lines just read.
    ensureSpareRow();
    CalcTotal();
    // An imported voucher can be looked at and printed, not saved.
    mblnImported = true;
    cmdSave->setEnabled(false);
}
