/*
 * Edits one agent or one item category in the same set of boxes, with type_ deciding their
 * captions, which engine loads and saves, and which table is announced as changed. LoadWindow has
 * to run before Save, because it sets type_, editMode_ and the record id that travels in txtCode's
 * "Tag" property. The loaded text and window snapshot wait in oldData_ and oldSnapshot_ until Save
 * puts them in the user log entry. A successful Save either hands the record to ObjCtl and closes,
 * or calls LoadWindow again for a blank entry.
 */
#include "masters/payroll/frmAgent.h"

#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/DataNotifier.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "masters/MasterWidgets.h"
#include "masters/payroll/AgentCategory.h"
#include "platform/Messages.h"
#include "core/ui/SavedNotice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace masters;
using masters::ui::named;

frmAgent::frmAgent(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAgent"));
    // Closing also deletes the window. Qt defers that deletion to the event loop, so Save can
    // still return after close(), but a caller must not use a plain pointer to the window later.
    setAttribute(Qt::WA_DeleteOnClose);
    txtCode = named(new QLineEdit(this), "txtCode");
    txtName = named(new QLineEdit(this), "txtName");
    txtCommission = named(new QLineEdit(this), "txtCommission");
    ui::numericBox(txtCommission);
    cboArea = named(new QComboBox(this), "cboArea");
    // The combo must be editable before the next line, since lineEdit() is null on a combo that is
    // not. It also lets the user type an area that no agent has yet.
    cboArea->setEditable(true);
    cboArea->lineEdit()->setMaxLength(50);
    chkPOstAccounts = named(new QCheckBox(QStringLiteral("&Post Accounts Entries Automatically"), this), "chkPOstAccounts");
    for (QLineEdit* e : {txtCode, txtName})
        e->setMaxLength(50);
    lblCode = named(new QLabel(QStringLiteral("Agent Code:"), this), "lblCode");
    lblnAME = named(new QLabel(QStringLiteral("Agent Name:"), this), "lblnAME");
    lblCommission = new QLabel(QStringLiteral("C&ommission%:"), this);
    lblArea = new QLabel(QStringLiteral("A&rea:"), this);
    lblCode->setBuddy(txtCode);
    lblnAME->setBuddy(txtName);
    lblCommission->setBuddy(txtCommission);
    lblArea->setBuddy(cboArea);
    auto* g = new QGridLayout;
    g->addWidget(lblnAME, 0, 0);
    g->addWidget(txtName, 0, 1);
    g->addWidget(lblCode, 1, 0);
    g->addWidget(txtCode, 1, 1);
    g->addWidget(lblCommission, 2, 0);
    g->addWidget(txtCommission, 2, 1);
    g->addWidget(lblArea, 3, 0);
    g->addWidget(cboArea, 3, 1);
    g->addWidget(chkPOstAccounts, 4, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(ui::saveCloseRow(this, QStringLiteral("Save[F5]"), cmdSave, cmdclose));
    cmdclose->setText(QStringLiteral(" &Close"));
    cmdclose->setObjectName(QStringLiteral("cmdclose"));
    // Enter and Tab go down the boxes as they stand, the name first.
    mdlControlManager::SetTabOrder({txtName, txtCode, txtCommission, cboArea, chkPOstAccounts, cmdSave, cmdclose});
    connect(cmdSave, &QPushButton::clicked, this, &frmAgent::Save);
    try {
        // An area is only text on the agent and has no id of its own, so each row gets the
        // constant 0. Being constant, it also leaves DISTINCT to work on the area alone. Save
        // reads the combo's text, not its data.
        mdlControlManager::FillControl(cboArea, QStringLiteral("SELECT DISTINCT 0 AS id, Area FROM tblAgent "
                                                               "WHERE COALESCE(Area, '') <> '' ORDER BY Area"));
    } catch (const std::exception&) {
        // the area is typed then
    }
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    // Without this filter, eventFilter would not see txtCode gain focus and the code would not be
    // filled from the name.
    txtCode->installEventFilter(this);
}

frmAgent::~frmAgent()
{
    mdlControlManager::DetachWindowHandlers(this);
}

void frmAgent::applyLayout()
{
    // For a category the same two boxes change meaning: txtCode holds the remarks and txtName the
    // category. LoadWindow and Save rely on the same mapping, so all three must change together.
    const bool agent = type_ == u"Agent", category = type_ == u"Category";
    if (agent) {
        lblCode->setText(QStringLiteral("A&gentCode:"));
        lblnAME->setText(QStringLiteral("&AgentName:"));
        txtCode->setMinimumHeight(325 / 15);
    } else if (category) {
        lblCode->setText(QStringLiteral("&Remarks:"));
        lblnAME->setText(QStringLiteral("C&ategory:"));
        // Integer division: 1080 / 15 gives 72 pixels, against 21 for an agent (325 / 15), so the
        // remarks box is the taller one.
        txtCode->setMinimumHeight(1080 / 15);
    } else {
        lblCode->setText(QStringLiteral("Agent Code:"));
        lblnAME->setText(QStringLiteral("Agent Name:"));
    }
    // The casts give the list one element type, which the loop needs to deduce it. Visibility is
    // set both ways, so the boxes return when the window goes from a category to another type.
    for (QWidget* w : {static_cast<QWidget*>(lblCommission), static_cast<QWidget*>(txtCommission), static_cast<QWidget*>(lblArea),
                       static_cast<QWidget*>(cboArea), static_cast<QWidget*>(chkPOstAccounts)})
        w->setVisible(!category);
}

bool frmAgent::LoadWindow(qint64 RefID, bool blnEditMode, const QString& MasterType)
{
    editMode_ = blnEditMode;
    type_ = MasterType;
    setWindowTitle(MasterType);
    // The id, old text and snapshot of an earlier record are dropped first, so that they cannot
    // reach the next save or its log entry.
    txtCode->setProperty("Tag", 0);
    oldData_.clear();
    oldSnapshot_.clear();
    cmdSave->setEnabled(true);
    try {
        sd::Db& db = sd::gcnCompany();
        if (blnEditMode && MasterType == u"Agent") {
            if (const auto a = AgentEngine::Load(db, RefID)) {
                txtCode->setProperty("Tag", a->AgentID);
                // The default agent is still shown, but with Save off. Save() tests the button
                // itself, so F5 is stopped as well.
                if (a->AgentID == AgentEngine::kDefaultAgent) {
                    sd::ShowWarning(QStringLiteral("Default Agent can't be modified"));
                    cmdSave->setEnabled(false);
                }
                txtCode->setText(a->AgentCode);
                txtName->setText(a->AgentName);
                cboArea->setEditText(a->Area);
                txtCommission->setText(fig::text(a->Commission));
                chkPOstAccounts->setChecked(a->PostAccounts);
                // Taken once the boxes are filled, so the log's old state is the record as loaded
                // and not what the user typed later.
                oldSnapshot_ = mdlGridPrint::SerializeWindow(this);
            }
            oldData_ = txtCode->text() + QStringLiteral(", ") + txtName->text();
        } else if (blnEditMode && MasterType == u"Category") {
            if (const auto c = CategoryEngine::Load(db, RefID)) {
                txtCode->setProperty("Tag", c->CategoryID);
                txtName->setText(c->Category);
                txtCode->setText(c->Remarks);
                oldData_ = c->Remarks + QStringLiteral(", ") + c->Category;
                oldSnapshot_ = mdlGridPrint::SerializeWindow(this);
            }
        } else {
            // A type other than the two above lands here even when editing was asked for, so the
            // flag is lowered and the window behaves as a new entry.
            editMode_ = false;
            txtCode->clear();
            txtName->clear();
            cboArea->setEditText(QStringLiteral("<None>"));
            txtCommission->clear();
            chkPOstAccounts->setChecked(false);
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // Runs after a database error too, so the captions still match the type.
    applyLayout();
    if (!editMode_ && txtName->isEnabled())
        txtName->setFocus();
    return true;
}

bool frmAgent::Save()
{
    // F5 calls Save directly and would otherwise get past a disabled button.
    if (!cmdSave->isEnabled())
        return false;
    const bool agent = type_ == u"Agent";
    // Only an agent needs a code. For a category this box is the remarks, which may stay empty.
    if (agent && txtCode->text().trimmed().isEmpty()) {
        sd::ShowWarning(QStringLiteral("Enter ") + type_ + QStringLiteral(" Code"));
        txtCode->setFocus();
        return false;
    }
    if (txtName->text().trimmed().isEmpty()) {
        sd::ShowWarning(QStringLiteral("Enter ") + type_ + QStringLiteral(" Name"));
        txtName->setFocus();
        return false;
    }
    // Reached by a type such as "Size" once it has a name: the user is told, the boxes are emptied
    // and false is returned, before any right is checked or engine called.
    if (!agent && type_ != u"Category") {
        sd::ShowInfo(QStringLiteral("Sizes are not kept as a list in this version: type the size in the item window. "
                                    "Nothing was saved."));
        LoadWindow(0, false, type_);
        return false;
    }
    if (!mdlControlManager::CheckPermission(editMode_ ? mdlRights::Edit : mdlRights::New, type_))
        return false;
    mdlMain::UserLogEntry log;
    log.Action = type_;
    log.FormName = windowTitle();
    log.OldData = oldData_;
    log.NewData = (agent ? QStringLiteral("Agent ") : QStringLiteral("Category ")) + txtCode->text() + txtName->text();
    log.RecreateNew = mdlGridPrint::SerializeWindow(this);
    log.RecreateOld = oldSnapshot_;
    MasterOutcome r;
    QString shown;
    try {
        if (agent) {
            // The values go in by position, so their order must follow the record's members. A new
            // record carries id 0, an edited one the id LoadWindow left in "Tag".
            AgentRecord a{editMode_ ? txtCode->property("Tag").toLongLong() : 0, txtCode->text(), txtName->text(),
                          cboArea->currentText(), fig::value(txtCommission->text()), chkPOstAccounts->isChecked()};
            r = AgentEngine::Save(sd::gcnCompany(), a, !editMode_, log);
            shown = a.AgentCode;
        } else {
            // The boxes swap places here: the name box gives the category and the code box its
            // remarks.
            CategoryRecord c{editMode_ ? txtCode->property("Tag").toLongLong() : 0, txtName->text(), txtCode->text()};
            r = CategoryEngine::Save(sd::gcnCompany(), c, !editMode_, log);
            shown = c.Category;
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return false;
    }
    if (!r.saved) {
        sd::ShowWarning(r.message);
        // findChild matches on objectName, so the names given to the boxes in the constructor must
        // agree with those the engine returns in focus.
        if (QWidget* w = findChild<QWidget*>(r.focus))
            w->setFocus();
        return false;
    }
    // An agent save announces a ledger besides its table, while a category save announces only its
    // table.
    if (agent) {
        emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblAgent"));
        emit sd::DataNotifier::instance().ledgerSaved(r.id);
    } else {
        emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblCategories"));
    }
    sdui::TellSaved((agent ? QStringLiteral("Agent ") : QStringLiteral("Category ")) + shown.trimmed());
    // The caller's box takes the new record (an edited category starts a new one instead).
    if (ObjCtl && (agent || !editMode_)) {
        // ObjCtl is a QPointer and turns null if the caller's combo is destroyed first, so the
        // test above also covers a caller that has gone.
        ObjCtl->addItem(shown, r.id);
        ObjCtl->setCurrentIndex(ObjCtl->count() - 1);
        if (ObjCtl->isVisible() && ObjCtl->isEnabled())
            ObjCtl->setFocus();
        ObjCtl.clear();
        close();
        return true;
    }
    // type_ is passed by reference and assigned to itself inside LoadWindow, which QString allows.
    // The window stays open for the next entry.
    LoadWindow(0, false, type_);
    return true;
}

bool frmAgent::eventFilter(QObject* watched, QEvent* event)
{
    // An agent's code starts as its name.
    if (watched == txtCode && event->type() == QEvent::FocusIn && type_ == u"Agent" && txtCode->text().isEmpty())
        txtCode->setText(txtName->text());
    // The box still gets its focus event, as the filter only adds text beforehand. With the name
    // "North" typed and the code empty, moving to the code box puts "North" there; a code already
    // present is kept.
    return QWidget::eventFilter(watched, event);
}

void frmAgent::keyPressEvent(QKeyEvent* e)
{
    // Key presses arrive here when the focused child leaves them unhandled, so both shortcuts work
    // from the boxes.
    if (e->key() == Qt::Key_F5) {
        Save();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
