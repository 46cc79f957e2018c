/*
 * Lets the user create or edit an account group and passes the result to AccountGroupEngine.
 * LoadWindow checks the Open right and fills the fields for an edit, or calls newEntry for a blank
 * one; Save checks the right for the current mode, stores the record, announces the change and
 * writes the log. The id of the group being edited travels in the "Tag" property of the base group
 * combo, and the mode in MblnEditMode. When a caller has set ObjCtl, one successful save puts the
 * new group into that combo and closes the window.
 */
#include "masters/ledgers/frmAccountGroup.h"

#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/DataNotifier.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "masters/MasterWidgets.h"
#include "masters/ledgers/LedgerRecord.h"
#include "platform/Messages.h"
#include "core/ui/SavedNotice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace masters;
using masters::ui::named;

frmAccountGroup::frmAccountGroup(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAccountGroup"));
    setWindowTitle(QStringLiteral("AccountGroup"));
    auto* form = new QFormLayout(this);
    cboAccountGroup = named(new QComboBox(this), "cboAccountGroup");
    txtAccgroup = named(new QLineEdit(this), "txtAccgroup");
    chkMaintainBudget = named(new QCheckBox(QStringLiteral("Maintain Budget"), this), "chkMaintainBudget");
    form->addRow(QStringLiteral("&Base Group:"), cboAccountGroup);
    form->addRow(QStringLiteral("&AccountGroup:"), txtAccgroup);
    form->addRow(chkMaintainBudget);
    form->addRow(ui::saveCloseRow(this, QStringLiteral("&Save[F5]"), cmdSave, cmdClose));
    connect(cmdSave, &QPushButton::clicked, this, &frmAccountGroup::Save);
    try {
        mdlControlManager::FillControl(cboAccountGroup, QStringLiteral("SELECT AccountGroupID, Nature FROM tblAccountGroup "
                                                                       "WHERE AccountGroupID < 10 ORDER BY AccountGroup"));
    } catch (const std::exception&) {
        // an empty list still lets the name be entered
    }
    // No base group is chosen beforehand. If it stays that way, Save stores an empty Nature.
    cboAccountGroup->setCurrentIndex(-1);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
}

// Undoes the window's handler wiring before the child controls are destroyed by QWidget.
frmAccountGroup::~frmAccountGroup()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// Returns false only when the Open right is missing. A group that is not found or a database error
// still returns true, with the fields not filled from a record.
bool frmAccountGroup::LoadWindow(bool blnEditMode, qint64 RefID)
{
    MblnEditMode = blnEditMode;
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Account Group")))
        return false;
    if (blnEditMode) {
        try {
            if (const auto g = AccountGroupEngine::Load(sd::gcnCompany(), RefID)) {
                // The saved row keeps the nature as text and not the id of its base group, so the
                // combo is matched by that text. A false result means the text was found in the
                // list.
                if (!GridCellEditor::CheckComboLeave(cboAccountGroup, QString(), g->Nature)) {
                    cboAccountGroup->setProperty("Tag", QString::number(g->AccountGroupID));
                    chkMaintainBudget->setChecked(g->MaintainBudget == 1);
                }
                txtAccgroup->setText(g->AccountGroup);
                // Text for the "before" side of the log row that Save writes.
                oldData_ = QStringLiteral(" AccountGroup :") + g->AccountGroup;
            }
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
        // Taken after the fields are filled, so that the log can set the loaded state against the
        // saved one.
        oldSnapshot_ = mdlGridPrint::SerializeWindow(this);
        txtAccgroup->setFocus();
    } else {
        newEntry();
    }
    return true;
}

// Ends edit mode as well as emptying the name, so the next Save inserts a new group. The base
// group and the budget box keep their values for the next entry.
void frmAccountGroup::newEntry()
{
    txtAccgroup->clear();
    oldData_.clear();
    oldSnapshot_.clear();
    cboAccountGroup->setProperty("Tag", QString());
    MblnEditMode = false;
    cboAccountGroup->setFocus();
}

bool frmAccountGroup::Save()
{
    // The right depends on the mode: changing a group needs Edit, making one needs New.
    if (!mdlControlManager::CheckPermission(MblnEditMode ? mdlRights::Edit : mdlRights::New, QStringLiteral("Account Group")))
        return false;
    if (txtAccgroup->text().trimmed().isEmpty()) {
        sd::ShowInfo(QStringLiteral("Enter the New Account group Name"));
        cboAccountGroup->setFocus();
        return false;
    }
    // A new group goes in with id 0 and gets its real id from the engine, which writes it into g.
    AccountGroupRecord g{MblnEditMode ? cboAccountGroup->property("Tag").toLongLong() : 0, txtAccgroup->text(),
                         cboAccountGroup->currentIndex() >= 0 ? cboAccountGroup->currentText() : QString(),
                         chkMaintainBudget->isChecked() ? 1 : 0};
    try {
        AccountGroupEngine::Save(sd::gcnCompany(), g, MblnEditMode);
    } catch (const sd::DbError& e) {
        // A name clash is told in plain words and the window stays open with its fields intact, so
        // the user can choose another name.
        if (e.isUniqueViolation())
            sd::ShowWarning(QStringLiteral("An Account Group with the same Name already exists. Please choose a different one to continue"));
        else
            sd::ShowInfo(e.message());
        return false;
    }
    emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblAccountGroup"));
    // Every save leaves its log row, also one made for a caller's combo.
    mdlMain::LogUserAction(MblnEditMode ? 1 : 2, QStringLiteral("AccountGroup"), objectName(), oldData_,
                           (MblnEditMode ? QStringLiteral("Updated AccountGroup :") : QStringLiteral("Created AccountGroup :")) +
                               g.AccountGroup,
                           mdlGridPrint::SerializeWindow(this), oldSnapshot_, QString::number(g.AccountGroupID));
    sdui::TellSaved(QStringLiteral("Account group ") + g.AccountGroup);
    if (ObjCtl) {
        // The id goes in as item data, so the caller reads it through currentData just as for the
        // entries loaded from the table.
        ObjCtl->addItem(g.AccountGroup, g.AccountGroupID);
        ObjCtl->setCurrentIndex(ObjCtl->count() - 1);
        if (ObjCtl->isEnabled() && ObjCtl->isVisible())
            ObjCtl->setFocus();
        // Let go of the combo before closing, so a later save in this window can't add to it
        // again.
        ObjCtl.clear();
        close();
    } else if (MblnEditMode) {
        close();
    } else {
        newEntry();
    }
    return true;
}

// F5 saves from any field that passes the key on; the key counts as handled even when the save is
// refused.
void frmAccountGroup::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        Save();
        return;
    }
    QWidget::keyPressEvent(e);
}
