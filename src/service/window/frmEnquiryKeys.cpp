// The enquiry window's keys and buttons, the save and the delete, the ways to other enquiries,
// and its place in the launcher and the Edit Window.
#include "service/window/frmEnquiry.h"

#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/SavedNotice.h"
#include "core/ui/StepButtons.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "platform/Messages.h"
#include "service/engine/EnquirySave.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

// Connects the buttons to the same methods the function keys call, so both ways share one set of
// checks.
void frmEnquiry::wireButtons()
{
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancel_Click(); });
    connect(cmdREfresh, &QPushButton::clicked, this, [this] { cmdREfresh_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdSplit, &QPushButton::clicked, this, [this] { cmdSplit_Click(); });
    sdui::wireStepButtons(UpDInvoiceUp, UpDInvoiceDown, [this](bool up) {
        // UpdownInvoices replaces the enquiry shown without asking, so the question about unsaved
        // entries has to come before it.
        if (sdui::mayDrop(unsaved(), sdui::stepQuestion(up, sd::MsgResult::No)))
            UpdownInvoices(up);
    });
    // F3 in the salesman or agent list makes a new one.
    cboSalesMan->installEventFilter(this);
    cboAgent->installEventFilter(this);
}

// Must run after the grids and their editors are built, because findChildren sees only what exists
// at that moment. Changes made while filling_ is up come from the program and do not count as the
// user's.
void frmEnquiry::watchChanges()
{
    auto changed = [this] {
        if (!filling_)
            dirty_ = true;
    };
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this, changed);
    for (QComboBox* c : findChildren<QComboBox*>())
        connect(c, QOverload<int>::of(&QComboBox::activated), this, changed);
    for (QCheckBox* c : findChildren<QCheckBox*>())
        connect(c, &QCheckBox::clicked, this, changed);
    for (QDateEdit* d : {dtpEnqDate, dtpNextFollowUpDate})
        connect(d, &QDateEdit::dateChanged, this, changed);
    for (QTableWidget* g : {msgItems, msgFollowUp})
        connect(g, &QTableWidget::itemChanged, this, [changed](QTableWidgetItem* it) {
            // Column 0 is the row number, which is written by merely moving through the grid.
            if (it && it->column() != 0)
                changed();
        });
}

void frmEnquiry::buildKeys()
{
    using Held = sdui::WindowKey::Held;
    keys_.addWhileEnabled(Qt::Key_F5, cmdSave, [this] { cmdSave_Click(); });
    // Enquiries are not printed: the key presses the button, which stays off.
    keys_.addWhileEnabled(Qt::Key_F6, cmdPrint, [this] { cmdPrint->click(); });
    keys_.addWhileEnabled(Qt::Key_F7, cmdcancel, [this] { cmdcancel_Click(); });
    keys_.addWhileEnabled(Qt::Key_F8, cmdREfresh, [this] { cmdREfresh_Click(); });
    sdui::Stepping stepping;
    stepping.step = [this](bool up) { UpdownInvoices(up); };
    // In a combo box the arrow keys belong to its list, so stepping does not apply there. The
    // parent is tested too, because in an editable combo the focus lies in the line edit inside
    // it.
    stepping.applies = [](Held) {
        QWidget* f = QApplication::focusWidget();
        return !(f && (qobject_cast<QComboBox*>(f) || qobject_cast<QComboBox*>(f->parentWidget())));
    };
    stepping.unsaved = [this] { return unsaved(); };
    sdui::addStepping(keys_, stepping);
    // Escape takes the same way out as the Close button.
    keys_.add(Qt::Key_Escape, [this](Held) { close(); });
    keys_.takeButtonKeys(this);
}

void frmEnquiry::keyPressEvent(QKeyEvent* e)
{
    if (!keys_.keyPress(e))
        QWidget::keyPressEvent(e);
}

void frmEnquiry::keyReleaseEvent(QKeyEvent* e)
{
    keys_.keyRelease(e);
    QWidget::keyReleaseEvent(e);
}

// Sees the events of the grid editors and of the salesman and agent lists before those widgets do.
// Returning true ends the event here; everything else goes on to the base class.
bool frmEnquiry::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == cbo && itemKey(k))
            return true;
        // Only the bare F3 counts; with Shift, Ctrl or Alt it goes on to the list.
        if (k->key() == Qt::Key_F3 && k->modifiers() == Qt::NoModifier && (o == cboSalesMan || o == cboAgent)) {
            if (o == cboSalesMan) {
                sd::launcher::OpenOrSay({QStringLiteral("frmEmployee"), QStringLiteral("Salesman"), QString(), false, 0, {}});
            } else {
                QVariantMap opts;
                opts.insert(QStringLiteral("Mode"), QStringLiteral("Agent"));
                opts.insert(QStringLiteral("NewInstance"), true);
                sd::launcher::OpenOrSay({QStringLiteral("frmAgent"), QStringLiteral("Agent"), QString(), false, 0, opts});
            }
            return true;
        }
    } else if (o == cbo && e->type() == QEvent::FocusIn && gcolSelectedItem) {
        // The picker gave the focus back with its choice.
        QTimer::singleShot(0, this, [this] { takePickedItem(); });
    }
    // The FocusIn is not swallowed either: the code box takes its focus normally, and
    // takePickedItem runs afterwards from the event loop.
    return QWidget::eventFilter(o, e);
}

// Puts the cursor where the save found something to correct. The name is a widget's object name,
// so renaming a widget breaks its hint. Only the item grid also uses the row and column.
void frmEnquiry::focusHint(const QString& name, int row, int col)
{
    if (name.isEmpty())
        return;
    if (name == u"msgItems") {
        msgItems->setFocus();
        msgItems->setCurrentCell(row, col);
        return;
    }
    if (auto* w = findChild<QWidget*>(name); w && w->isEnabled() && w->isVisible())
        w->setFocus();
}

// Also reached by F5, hence the check of the button. A failed save leaves the entries standing; a
// saved edit closes the window, and a saved new enquiry makes room for the next.
void frmEnquiry::cmdSave_Click()
{
    if (!cmdSave->isEnabled())
        return;
    // Both grids are left first, so that readWindow finds the cells in their final state.
    for (QTableWidget* g : {msgItems, msgFollowUp})
        GridCellEditor::MoveEditor(g, GridCellEditor::LeaveCell, {});
    readWindow();
    e_.Snapshot = mdlGridPrint::SerializeWindow(this);
    // Noted before the save, which works on e_ and may change it.
    const bool wasEdit = e_.EditMode;
    service::EnquirySave save(db(), e_);
    // The window takes no input while the save runs, so a second click or F5 cannot start another
    // one.
    setEnabled(false);
    const auto result = save.cmdSave();
    setEnabled(true);
    if (result != service::EnquirySave::Result::Saved) {
        // The number is shown again from the record, so that the box and e_ agree before the next
        // attempt.
        txtEnquiryNo->setText(e_.EnqNo);
        focusHint(save.focusHint, save.focusRow, save.focusCol);
        return;
    }
    dirty_ = false;
    sdui::TellSaved(QStringLiteral("Enquiry ") + e_.EnqNo.trimmed());
    if (wasEdit) {
        closingAsked_ = true;
        close();
        return;
    }
    // The next enquiry waits where entry starts.
    LoadWindow(false, 0);
    txtCustomerName->setFocus();
}

void frmEnquiry::cmdcancel_Click()
{
    if (!cmdcancel->isEnabled())
        return;
    if (service::DeleteEnquiry(db(), e_, QStringLiteral("Are you sure to delete this entry")) !=
        service::EnquiryDeleteResult::Deleted)
        return;
    closingAsked_ = true;
    close();
}

// Deletes only the stored enquiry that this window is showing; another id, or a new enquiry, gives
// false.
bool frmEnquiry::DeleteEntry(qint64 RefID, bool)
{
    if (!e_.EditMode || e_.EnqID != RefID)
        return false;
    return service::DeleteEntry(db(), e_);
}

// A new enquiry has no place among the stored ones, so 0 is passed as the starting point. If the
// search itself fails, the enquiry on screen stays as it is.
void frmEnquiry::UpdownInvoices(bool blnUp)
{
    std::optional<qint64> id;
    try {
        id = service::NeighbourEnquiry(db(), e_.EditMode ? e_.EnqID : 0, blnUp);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    // An enquiry deleted meanwhile is told, and a new one shown.
    if (!id || !LoadWindow(true, *id))
        LoadWindow(false, 0);
    txtCustomerName->setFocus();
}

namespace service {

// Gives the launcher two functions: one that makes and loads a window, and one that deletes an
// enquiry without any window.
void registerEnquiryWindow()
{
    sd::registerWindow(kEnquiryWindow, [](const sd::OpenRequest& req) -> QWidget* {
        auto* w = new frmEnquiry;
        // A window that could not load is deleted here, and nullptr reports the failure. Otherwise
        // the caller receives the window.
        if (!w->LoadWindow(req.editMode, req.id)) {
            delete w;
            return nullptr;
        }
        // The text box is the timer's context: if the window is gone before the timer fires, Qt
        // drops the call and w is not touched.
        QTimer::singleShot(0, w->txtCustomerName, [w] { w->txtCustomerName->setFocus(); });
        return w;
    });
    // Deleted for the Edit Window with its own question, as the window deletes it.
    sd::registerVoucherDeleter(kEnquiryWindow, [](const sd::OpenRequest& req) {
        sd::Db& db = sd::gcnCompany();
        Enquiry e;
        try {
            // The enquiry is loaded into a local record, since DeleteEnquiry needs the whole
            // record and not just its id.
            if (!LoadEnquiry(db, req.id, e)) {
                sd::MsgBox(kEnquiryMissingText, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
                return sd::DeleteOutcome::NotDeleted;
            }
        } catch (const sd::DbError& err) {
            sd::MsgBox(err.message());
            return sd::DeleteOutcome::NotDeleted;
        }
        return DeleteEnquiry(db, e, QStringLiteral("Are you sure to delete this Sales enquiry")) == EnquiryDeleteResult::Deleted
                   ? sd::DeleteOutcome::Deleted
                   : sd::DeleteOutcome::NotDeleted;
    });
}

}  // namespace service
