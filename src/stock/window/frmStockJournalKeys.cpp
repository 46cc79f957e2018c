// The stock journal window's keys, and its registration for the launcher and the Edit Window.
#include "stock/window/frmStockJournal.h"
#include "stock/window/frmBatchChanger.h"

#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "stock/engine/StockJournalLoad.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace stock;

namespace {
// Turns keys and outside requests into actions of the stock journal window. buildKeys fills the
// table keys_, which the two key event handlers consult before Qt's own handling. registerWindows
// supplies one callback that opens a window and another that deletes a voucher without showing
// one; both settle the journal's mode through modeOf or the stored voucher type and stop if it has
// no kind.
bool inCombo()
{
    return qobject_cast<QComboBox*>(QApplication::focusWidget()) != nullptr;
}
}  // namespace

void frmStockJournal::buildKeys()
{
    using Held = voucher::WindowKey::Held;
    // A focused combo box keeps its own keys: in Qt, F4 opens its list, so it must not change the
    // tab there.
    const auto notInCombo = [](Held) { return !inCombo(); };
    keys_.addWhileEnabled(Qt::Key_F5, cmdSave_, [this] { cmdSave(); });
    keys_.addWhileEnabled(Qt::Key_F6, cmdPrint, [this] { cmdPrint->click(); });
    keys_.addWhileEnabled(Qt::Key_F7, cmdcancel, [this] { cmdcancelClick(); });
    keys_.addWhileEnabled(Qt::Key_F8, cmdREfresh, [this] { cmdREfreshClick(); });
    // F2 and F11 are not tied to a widget's enabled state as F5 is, so each handler tests its box
    // itself and leaves the focus alone if the box is disabled or hidden.
    keys_.add(Qt::Key_F2, [this](Held) {
        if (txtDiscountAmt->isEnabled() && txtDiscountAmt->isVisible())
            txtDiscountAmt->setFocus();
    });
    keys_.add(Qt::Key_F11, [this](Held) {
        if (txtDiscPer->isEnabled() && txtDiscPer->isVisible())
            txtDiscPer->setFocus();
    });
    keys_.addWhileEnabled(Qt::Key_F10, dtpVchDate, [this] { dtpVchDate->setFocus(); });
    keys_.add(Qt::Key_F12, [this](Held) {
        if (!txtParty->isVisible())
            return;
        txtParty->setFocus();
        // The event is handed straight to partyKey and not posted, so it need only live for this
        // call.
        QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        partyKey(&f12);
    });
    keys_.add(Qt::Key_F4, [this](Held) { nextTab(); }).onlyWhen(notInCombo);
    // A voucher the user has not touched steps at once; one with work on it is asked about.
    sdui::addStepping(keys_, {.step = [this](bool up) { UpdownInvoices(up); },
                              .applies = notInCombo,
                              .unsaved = [this] { return unsaved(); }});
    // F9 goes both ways: from the grid or an editor inside it to the voucher number, and from
    // anywhere else into the grid.
    keys_.add(Qt::Key_F9, [this](Held) {
        if (msg->hasFocus() || msg->isAncestorOf(QApplication::focusWidget())) {
            // The cell editor is left before the focus moves, so no cell stays in edit behind the
            // voucher number box.
            GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(msg->currentRow()));
            txtVchNo->setFocus();
        } else {
            msg->setFocus();
            // Without this reset, a grid already at cell 1,1 would see no change of current cell,
            // and currentCellChanged would not be emitted.
            msg->setCurrentCell(-1, -1);
            msg->setCurrentCell(1, 1);  // the line's first column: its item, or its batch as barcode
        }
    });
    keys_.add(Qt::Key_F3, [this](Held held) {
        if (held & Qt::ShiftModifier) {
            fraSearchSales->hide();
            // Shift+F3 starts afresh with the voucher type now open: edit mode off and id 0.
            LoadWindow(vch_.VchType, false, 0, QString(), false, 0, 0, false);
            txtVchNo->setFocus();
        } else {
            showVoucherList();
        }
    });
    keys_.add(Qt::Key_Escape, [this](Held) { close(); });
    // Ctrl+Enter on a line: its item in the item master, as a double click on its name.
    for (int enter : {Qt::Key_Return, Qt::Key_Enter})
        keys_.add(enter, [this](Held) { openItemMaster(msg->currentRow()); }).onlyWhen([this](Held held) {
            // An exact comparison, so Ctrl+Shift+Enter does not count, and the focus must be
            // inside the grid.
            return held == Qt::ControlModifier && msg->isAncestorOf(QApplication::focusWidget());
        });
    // The keys the buttons show work from every control, grid editors too.
    keys_.takeButtonKeys(this);
}

void frmStockJournal::keyPressEvent(QKeyEvent* e)
{
    // Only a key the table did not take goes on to Qt; a release, below, goes to both.
    if (!keys_.keyPress(e))
        QWidget::keyPressEvent(e);
}

void frmStockJournal::keyReleaseEvent(QKeyEvent* e)
{
    keys_.keyRelease(e);
    QWidget::keyReleaseEvent(e);
}

namespace stock {

namespace {
// The mode of the request: "WinMode", else the kind of the voucher type named.
int modeOf(const sd::OpenRequest& r)
{
    // A missing or non-numeric option converts to 0. A number for which kindOf finds nothing is
    // ignored, and the type name decides instead.
    if (const int m = r.options.value(QStringLiteral("WinMode")).toInt(); kindOf(m))
        return m;
    const int id = VchKind::IdOfName(r.vchType);
    if (const int m = modeOfType(id))
        return m;
    // Reached only when the name led to no mode; OpeningStock is matched in any letter case, and
    // anything else gives ModeNone.
    return r.vchType.compare(QLatin1String("OpeningStock"), Qt::CaseInsensitive) == 0 ? ModeOpeningStock : ModeNone;
}
}  // namespace

void registerWindows()
{
    registerBatchWindows();
    sd::registerWindow(QStringLiteral("frmStockJournal"), [](const sd::OpenRequest& req) -> QWidget* {
        auto* w = new frmStockJournal;
        const int mode = modeOf(req);
        // The window has no parent yet, so each failing path must delete it before returning null.
        if (!kindOf(mode)) {
            delete w;
            return nullptr;
        }
        // The layout for the mode is set before the voucher is loaded, and SetWindow runs only
        // after a successful load.
        w->SetFormLayout(mode);
        if (!w->LoadWindow(req.vchType, req.editMode, req.id, QString(),
                           req.options.value(QStringLiteral("blnSupressUserPermission")).toBool(),
                           req.options.value(QStringLiteral("SelItemID")).toLongLong(), mode,
                           req.options.value(QStringLiteral("supressTransaction")).toBool())) {
            delete w;
            return nullptr;
        }
        w->SetWindow();
        return w;
    });
    // Deleted for the Edit Window: the kind's right, the question, the voucher whole in one unit.
    sd::registerVoucherDeleter(QStringLiteral("frmStockJournal"), [](const sd::OpenRequest& r) {
        sd::Db& d = sd::gcnCompany();
        // The type is taken from the stored voucher, so a request naming another type cannot
        // choose which kind's right is checked.
        const auto type = d.first(QStringLiteral("SELECT VchTypeID, VchType FROM tblStockJournal WHERE VchID = ?"), {r.id});
        sd::OpenRequest req = r;
        if (type)
            req.vchType = type->text(QStringLiteral("VchType"));
        // If the stored type id gives mode 0, the next line tries modeOf again with the stored
        // type name put into req.
        const int mode = type ? modeOfType(int(type->id(QStringLiteral("VchTypeID")))) : modeOf(r);
        const Kind* kind = kindOf(mode ? mode : modeOf(req));
        // A voucher id with no row ends here even if the request itself named a usable mode.
        if (!type || !kind) {
            sd::MsgBox(QStringLiteral("Entry deletion terminated abnormally"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            return sd::DeleteOutcome::NotDeleted;
        }
        if (!mdlControlManager::CheckPermission(mdlRights::Delete, QLatin1String(kind->rightsKey), false, QDate()))
            return sd::DeleteOutcome::NotDeleted;
        // Anything but Yes, including a closed box, leaves the voucher as it is.
        if (sd::MsgBox(QStringLiteral("Are you sure to delete this entry"), sd::MsgButtons::YesNo, sd::MsgIcon::Question,
                       QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
            return sd::DeleteOutcome::NotDeleted;
        StockJournalVoucher v(kind->mode);
        VchTypeClass vch;
        vch.VchTypeID = kind->vchTypeID;
        // The type's settings are filled in before the load, as both StockJournalLoad and
        // DeleteEntry are given vch.
        mdlStock::FillVchTypeClass(d, vch.VchTypeID, vch);
        // DeleteEntry is given the loaded voucher, not the id, so a failed load has to stop the
        // deletion.
        if (!StockJournalLoad(d, v, vch).open(r.id))
            return sd::DeleteOutcome::NotDeleted;
        return StockJournalLoad::DeleteEntry(d, vch, v) ? sd::DeleteOutcome::Deleted : sd::DeleteOutcome::NotDeleted;
    });
}

}  // namespace stock
