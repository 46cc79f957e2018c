/*
 * Builds the windows for users, groups, the user's own password and the activity log. The user and
 * group windows share one pattern: LoadWindow checks the right, resets the record's state and
 * fills the controls, and Save validates, writes inside CheckedAction and hands back a log entry
 * with the old and new data. id_ and editMode_ carry the record from one to the other, and decide
 * between a new record and a change. The password dialog checks and writes in its accept, and the
 * log window only reads, through one shared SELECT with differing conditions. Database errors
 * raised while loading or saving a record end in a message.
 */
#include "core/ui/UserWindows.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "core/users/Users.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTreeWidget>


using sdui::button;
using sdui::named;

namespace {
// Column headings of the rights table, in the order of the flag numbers: the first belongs to flag
// 1, "Print" to flag 6. The table gets kFlagCount flag columns, so this list and that count have
// to change together.
const char* const kFlagNames[] = {"New", "Edit", "Delete", "Cancel", "Open", "Print", "Date", "Current day", "Day restriction"};
}  // namespace

// ---- frmUsers ------------------------------------------------------------------------------

frmUsers::frmUsers(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUsers"));
    setWindowTitle(QStringLiteral("User"));
    auto* form = new QFormLayout(this);
    txtUserName = named(new QLineEdit(this), "txtUserName");
    txtFullName = named(new QLineEdit(this), "txtFullName");
    cboGroup = named(new QComboBox(this), "cboGroup");
    txtPassword = sdui::passwordBox(this, "txtPassword");
    txtConfirm = sdui::passwordBox(this, "txtConfirm");
    chkBlocked = named(new QCheckBox(QStringLiteral("Blocked"), this), "chkBlocked");
    chkChangePwd = named(new QCheckBox(QStringLiteral("Change password at next log-in"), this), "chkChangePwd");
    form->addRow(QStringLiteral("User Name:"), txtUserName);
    form->addRow(QStringLiteral("Full Name:"), txtFullName);
    form->addRow(QStringLiteral("Group:"), cboGroup);
    form->addRow(QStringLiteral("Password:"), txtPassword);
    form->addRow(QStringLiteral("Confirm:"), txtConfirm);
    form->addRow(chkBlocked);
    form->addRow(chkChangePwd);
    cmdSave = button(this, "cmdSave", QStringLiteral("&Save [F5]"));
    cmdClose = button(this, "cmdClose", QStringLiteral("&Close"));
    form->addRow(sdui::buttonRow({cmdSave, cmdClose}));
    connect(cmdSave, &QPushButton::clicked, this, &frmUsers::Save);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // F5 takes the same path as the button, with the same checks.
    new QShortcut(QKeySequence(Qt::Key_F5), this, [this] { Save(); });
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
}

bool frmUsers::LoadWindow(qint64 RefID, bool blnEditMode)
{
    // Checked before anything is touched, so a refusal leaves the window's content as it was.
    if (!mdlControlManager::CheckPermission(blnEditMode ? mdlRights::Edit : mdlRights::New, QStringLiteral("User")))
        return false;
    // Refilled on each load so that groups added meanwhile turn up. It has to come before the
    // user's group is selected further down.
    mdlControlManager::FillControl(cboGroup, QStringLiteral("SELECT ID, GroupName FROM tblUserGroup ORDER BY GroupName"));
    // A stored password is not shown. In edit mode Save accepts both boxes empty; for a new user
    // it insists on an entry.
    txtPassword->clear();
    txtConfirm->clear();
    // 0 stands for a record not saved yet. The state is reset before loading, so a failed load
    // cannot leave the id of the user shown before, which a later Save would overwrite.
    id_ = 0;
    editMode_ = false;
    oldData_.clear();
    if (blnEditMode) {
        std::optional<mdlUsers::UserRecord> u;
        try {
            u = mdlUsers::LoadUser(sd::gcnCompany(), RefID);
        } catch (const sd::DbError& e) {
            sd::ShowError(e.message());
        }
        // Reached with an empty result in two cases: the query failed and its message was shown,
        // or there is no such user.
        if (!u)
            return false;
        id_ = u->id;
        editMode_ = true;
        txtUserName->setText(u->userName);
        txtFullName->setText(u->fullName);
        mdlControlManager::SelectComboItem(cboGroup, u->groupId);
        // The record holds "active" and the box shows "blocked", so the value is turned round here
        // and back again in Save.
        chkBlocked->setChecked(!u->active);
        chkChangePwd->setChecked(u->changePwdOnLogon);
        // Reads the group's name from the combo box, so it must follow the selection above. A user
        // clerk in the group Sales gives "User : clerk, Group : Sales".
        oldData_ = QStringLiteral("User : %1, Group : %2").arg(u->userName, cboGroup->currentText());
    } else {
        txtUserName->clear();
        txtFullName->clear();
        chkBlocked->setChecked(false);
        chkChangePwd->setChecked(false);
    }
    // Taken after the controls are filled and before the user can type, so the log entry made in
    // Save has the state before the changes.
    oldSnapshot_ = mdlGridPrint::SerializeWindow(this);
    txtUserName->setFocus();
    return true;
}

// The checks run from the mandatory fields to the blocked box. The first that fails ends the call
// with false, before anything is written.
bool frmUsers::Save()
{
    if (!mdlControlManager::CheckMandatory(txtUserName) || !mdlControlManager::CheckMandatory(cboGroup))
        return false;
    // Only a new user must be given a password here; an edit with both boxes empty passes this
    // check and the comparison below.
    if (!editMode_ && txtPassword->text().isEmpty()) {
        sd::MsgBox(QStringLiteral("Please enter Password"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        txtPassword->setFocus();
        return false;
    }
    if (txtPassword->text() != txtConfirm->text()) {
        sd::ShowWarning(QStringLiteral("The password and its confirmation differ."));
        txtConfirm->clear();
        txtConfirm->setFocus();
        return false;
    }
    // Record 1 is the default user. A new user still has id 0 at this point, so the rule touches
    // only an existing record.
    if (id_ == 1 && chkBlocked->isChecked()) {
        sd::ShowWarning(QStringLiteral("You can't block the default User"));
        return false;
    }
    try {
        // The right asked for follows the mode, as in LoadWindow. The lambda does the writing and
        // returns the entry for the user log; it works on the window's own fields by reference,
        // and a DbError thrown in it lands in the catch below.
        return mdlControlManager::CheckedAction(editMode_ ? mdlRights::Edit : mdlRights::New, QStringLiteral("User"), QDate(), [&] {
            mdlUsers::UserRecord u;
            u.id = id_;
            u.userName = txtUserName->text().trimmed();
            u.fullName = txtFullName->text().trimmed();
            u.groupId = cboGroup->currentData().toLongLong();
            u.active = !chkBlocked->isChecked();
            u.changePwdOnLogon = chkChangePwd->isChecked();
            // Keeping the returned id and switching to edit mode make a second Save change this
            // same user instead of adding another. If SaveUser throws, neither is changed and the
            // user can correct the entry and try again.
            id_ = mdlUsers::SaveUser(sd::gcnCompany(), u, txtPassword->text());
            editMode_ = true;
            mdlMain::UserLogEntry e{QStringLiteral("USER"), QStringLiteral("frmUsers"), oldData_,
                                    QStringLiteral("User : %1, Group : %2").arg(u.userName, cboGroup->currentText()),
                                    mdlGridPrint::SerializeWindow(this), oldSnapshot_, QString::number(id_)};
            txtPassword->clear();
            txtConfirm->clear();
            sd::ShowInfo(QStringLiteral("Saved"));
            return e;
        });
    } catch (const sd::DbError& e) {
        // A unique violation is reported as a user name in use, with the name as typed; other
        // database errors show their own text.
        sd::ShowError(e.isUniqueViolation() ? QStringLiteral("The user name %1 is in use already.").arg(txtUserName->text().trimmed())
                                            : e.message());
        return false;
    }
}

// ---- frmUserGroups -------------------------------------------------------------------------

frmUserGroups::frmUserGroups(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUserGroups"));
    setWindowTitle(QStringLiteral("User Groups"));
    auto* outer = new QHBoxLayout(this);
    lstGroups = named(new QListWidget(this), "lstGroups");
    outer->addWidget(lstGroups, 1);
    auto* right = new QVBoxLayout;
    auto* form = new QFormLayout;
    txtGroupName = named(new QLineEdit(this), "txtGroupName");
    chkAdmin = named(new QCheckBox(QStringLiteral("Administrators (every right)"), this), "chkAdmin");
    txtNewKey = named(new QLineEdit(this), "txtNewKey");
    txtNewKey->setPlaceholderText(QStringLiteral("window key, Enter adds it"));
    form->addRow(QStringLiteral("Group Name:"), txtGroupName);
    form->addRow(chkAdmin);
    right->addLayout(form);
    // Column 0 holds the window key and columns 1 to kFlagCount the flags, so a flag's number is
    // also its column.
    msgRights = named(new QTableWidget(0, 1 + mdlRights::kFlagCount, this), "msgRights");
    QStringList headers{QStringLiteral("Window")};
    for (const char* n : kFlagNames)
        headers << QString::fromLatin1(n);
    msgRights->setHorizontalHeaderLabels(headers);
    msgRights->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    right->addWidget(msgRights, 1);
    right->addWidget(txtNewKey);
    cmdNew = button(this, "cmdNew", QStringLiteral("&New"));
    cmdSave = button(this, "cmdSave", QStringLiteral("&Save [F5]"));
    cmdClose = button(this, "cmdClose", QStringLiteral("&Close"));
    right->addLayout(sdui::buttonRow({cmdNew, cmdSave, cmdClose}));
    outer->addLayout(right, 3);
    resize(900, 520);
    connect(cmdNew, &QPushButton::clicked, this, [this] { LoadWindow(0, false); });
    connect(cmdSave, &QPushButton::clicked, this, &frmUserGroups::Save);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Enter or the platform's activating click on a group opens it for editing; the group's id is
    // read from the item's user data.
    connect(lstGroups, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* it) { LoadWindow(it->data(Qt::UserRole).toLongLong(), true); });
    connect(txtNewKey, &QLineEdit::returnPressed, this, [this] {
        // The key is normalised before the search, so different spellings of one key meet the same
        // row. An empty key or one already listed adds nothing, and the box is emptied in each
        // case.
        const QString key = mdlRights::NormaliseKey(txtNewKey->text());
        if (!key.isEmpty() && msgRights->findItems(key, Qt::MatchFixedString).isEmpty())
            addKeyRow(key, QString());
        txtNewKey->clear();
    });
    new QShortcut(QKeySequence(Qt::Key_F5), this, [this] { Save(); });
    mdlControlManager::ApplyWindowStyle(this);
    fillGroups();
    // Starts with the known keys and voucher types unticked; the group's own rights come in with
    // LoadWindow.
    showRights(QString());
}

void frmUserGroups::fillGroups()
{
    mdlControlManager::FillControl(lstGroups, QStringLiteral("SELECT ID, GroupName FROM tblUserGroup ORDER BY GroupName"));
}

void frmUserGroups::addKeyRow(const QString& key, const QString& flags)
{
    const int r = msgRights->rowCount();
    msgRights->insertRow(r);
    auto* k = new QTableWidgetItem(key);
    // The key must not be edited in place, because rightsFromGrid reads it back from this cell's
    // text.
    k->setFlags(k->flags() & ~Qt::ItemIsEditable);
    msgRights->setItem(r, 0, k);
    for (int f = 1; f <= mdlRights::kFlagCount; ++f) {
        auto* it = new QTableWidgetItem;
        // Without the editable flag the cell offers just its tick box, the part rightsFromGrid
        // looks at.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        it->setCheckState(mdlRights::Flag(flags, f) ? Qt::Checked : Qt::Unchecked);
        msgRights->setItem(r, f, it);
    }
}

void frmUserGroups::showRights(const QString& rights)
{
    // Removes the former group's rows with their items; addKeyRow only appends, so they would
    // otherwise stay mixed in with the new ones.
    msgRights->setRowCount(0);
    QMap<QString, QString> map = mdlRights::ParseRights(rights);
    QStringList keys;
    for (const QString& k : mdlRights::KnownRightsKeys())
        keys << mdlRights::NormaliseKey(k);
    // The voucher types are keys as well. If they cannot be read, the table is still built from
    // the known keys and those in the group's rights.
    try {
        for (const sd::Row& r : sd::gcnCompany().rows(QStringLiteral("SELECT VchType FROM tblVchType ORDER BY SortOrder")))
            keys << mdlRights::NormaliseKey(r.text(QStringLiteral("VchType")));
    } catch (const sd::DbError&) {
    }
    // Keys that occur only in the group's stored rights get a row too. Without one they would be
    // lost at the next Save, which collects the rights from the rows alone.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        keys << it.key();
    // The first occurrence stays, so the order holds: known keys, voucher types by SortOrder, then
    // the remaining stored keys.
    keys.removeDuplicates();
    for (const QString& k : keys)
        addKeyRow(k, map.value(k));
}

// The reverse of showRights: each row's ticks become a string of flags, and the strings are joined
// by FormatRights.
QString frmUserGroups::rightsFromGrid() const
{
    QMap<QString, QString> map;
    for (int r = 0; r < msgRights->rowCount(); ++r) {
        // One character per flag, all "0" to begin with. With nine flags, ticks under New and
        // Print give "100001000".
        QString flags(mdlRights::kFlagCount, u'0');
        bool any = false;
        for (int f = 1; f <= mdlRights::kFlagCount; ++f)
            if (msgRights->item(r, f)->checkState() == Qt::Checked) {
                // Flags count from 1 and string positions from 0, hence the shift by one.
                flags[f - 1] = u'1';
                any = true;
            }
        // A row without a tick is left out. A key typed in by hand and left unticked is therefore
        // not stored with the group.
        if (any)
            map.insert(msgRights->item(r, 0)->text(), flags);
    }
    return mdlRights::FormatRights(map);
}

bool frmUserGroups::LoadWindow(qint64 RefID, bool blnEditMode)
{
    if (!mdlControlManager::CheckPermission(blnEditMode ? mdlRights::Edit : mdlRights::New, QStringLiteral("User Group")))
        return false;
    // Reset before the load, so that a group that cannot be loaded does not leave the former
    // group's id for Save to write to.
    id_ = 0;
    editMode_ = false;
    oldData_.clear();
    if (blnEditMode) {
        std::optional<mdlUsers::GroupRecord> g;
        try {
            g = mdlUsers::LoadGroup(sd::gcnCompany(), RefID);
        } catch (const sd::DbError& e) {
            sd::ShowError(e.message());
        }
        // Covers both a failed query and a group that no longer exists.
        if (!g)
            return false;
        id_ = g->id;
        editMode_ = true;
        txtGroupName->setText(g->name);
        chkAdmin->setChecked(g->admin);
        showRights(g->rights);
        // Keeps the rights as stored, not as shown in the table, for the "before" side of the log
        // entry.
        oldData_ = QStringLiteral("Group : %1, Rights : %2").arg(g->name, g->rights);
    } else {
        txtGroupName->clear();
        chkAdmin->setChecked(false);
        showRights(QString());
    }
    txtGroupName->setFocus();
    return true;
}

bool frmUserGroups::Save()
{
    if (!mdlControlManager::CheckMandatory(txtGroupName))
        return false;
    try {
        return mdlControlManager::CheckedAction(editMode_ ? mdlRights::Edit : mdlRights::New, QStringLiteral("User Group"), QDate(), [&] {
            // The rights are collected from the table at this moment, ticked rows only; id 0 marks
            // a new group.
            mdlUsers::GroupRecord g{id_, txtGroupName->text().trimmed(), rightsFromGrid(), chkAdmin->isChecked()};
            // The id returned here and edit mode turn further saves into changes of this group.
            id_ = mdlUsers::SaveGroup(sd::gcnCompany(), g);
            editMode_ = true;
            const QString newData = QStringLiteral("Group : %1, Rights : %2").arg(g.name, g.rights);
            mdlMain::UserLogEntry e{QStringLiteral("UserGroup"), QStringLiteral("frmUserGroups"), oldData_, newData,
                                    QString(), QString(), QString::number(id_)};
            // Comes after the entry has taken the old text. The window stays open, so the next
            // Save must log its change against what was just stored.
            oldData_ = newData;
            // Brings a new or renamed group into the list at the left.
            fillGroups();
            sd::ShowInfo(QStringLiteral("Saved"));
            return e;
        });
    } catch (const sd::DbError& e) {
        // A unique violation is taken to mean that the group's name exists; other errors show
        // their own text.
        sd::ShowError(e.isUniqueViolation() ? QStringLiteral("The group %1 exists already.").arg(txtGroupName->text().trimmed())
                                            : e.message());
        return false;
    }
}

// ---- frmUserPasswordChange -----------------------------------------------------------------

frmUserPasswordChange::frmUserPasswordChange(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUserPasswordChange"));
    setWindowTitle(QStringLiteral("Change Password"));
    auto* form = new QFormLayout(this);
    // Shows the logged-in user and cannot be changed or focused. accept looks the user up by
    // AppState again, not by this box.
    txtUserName = named(new QLineEdit(AppState.gstrUserName, this), "txtUserName");
    txtUserName->setReadOnly(true);
    txtUserName->setFocusPolicy(Qt::NoFocus);
    txtOldPassword = sdui::passwordBox(this, "txtOldPassword");
    txtNewPassword = sdui::passwordBox(this, "txtNewPassword");
    txtConfirm = sdui::passwordBox(this, "txtConfirm");
    form->addRow(QStringLiteral("User Name:"), txtUserName);
    form->addRow(QStringLiteral("Old Password:"), txtOldPassword);
    form->addRow(QStringLiteral("New Password:"), txtNewPassword);
    form->addRow(QStringLiteral("Confirm:"), txtConfirm);
    cmdOK = button(this, "cmdOK", QStringLiteral("&OK"));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"), false);
    form->addRow(sdui::buttonRow({cmdOK, cmdCancel}));
    connect(cmdOK, &QPushButton::clicked, this, &frmUserPasswordChange::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    txtOldPassword->setFocus();
}

// Replaces the dialog's own accept, so OK closes it only after the password has been stored. Each
// failed check returns early and leaves the dialog open with the cursor in the box concerned.
void frmUserPasswordChange::accept()
{
    try {
        sd::Db& db = sd::gcnCompany();
        const auto user = mdlUsers::FindUser(db, AppState.gstrUserName);
        // An unknown user and a wrong password give the same message.
        if (!user || !mdlUsers::PasswordMatches(db, *user, txtOldPassword->text())) {
            sd::ShowWarning(QStringLiteral("The old password is not correct."));
            txtOldPassword->clear();
            txtOldPassword->setFocus();
            return;
        }
        if (txtNewPassword->text().isEmpty()) {
            sd::MsgBox(QStringLiteral("Please enter New Password"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
            txtNewPassword->setFocus();
            return;
        }
        if (txtNewPassword->text() != txtConfirm->text()) {
            sd::ShowWarning(QStringLiteral("The new password and its confirmation differ."));
            txtConfirm->clear();
            txtConfirm->setFocus();
            return;
        }
        {
            // The new password and the cleared flag belong together: commit is reached only when
            // both statements have succeeded. The block ends the transaction before the log entry
            // and the message box.
            sd::Transaction tx(db);
            mdlUsers::SetPassword(db, user->id, txtNewPassword->text());
            // Start-up looks at this flag after each log-in; left set, it would bring this dialog
            // up again next time.
            db.exec(QStringLiteral("UPDATE tblUserMaster SET changepwdonlogon = 0 WHERE UserID = ?"), {user->id});
            tx.commit();
        }
        mdlMain::LogUserAction(1, QStringLiteral("Change Password"), QStringLiteral("frmUserPasswordChange"),
                               QString(), QStringLiteral("Password changed for ") + user->userName);
        sd::ShowInfo(QStringLiteral("Password changed"));
        // The base class closes the dialog with the accepted result; an unqualified call would
        // enter this method again.
        QDialog::accept();
    } catch (const sd::DbError& e) {
        sd::ShowError(e.message());
    }
}

// ---- frmUserActivityMonitor ----------------------------------------------------------------

namespace {
// Shared by both queries of the log window. The blank at the end is needed, since the WHERE is
// appended directly.
const QString kLogColumns = QStringLiteral(
    "SELECT ID, LoginName AS \"User\", SystemName AS \"Computer\", DateOf AS \"Date\", TimeOF AS \"Time\", "
    "TypeofAction AS \"Type\", Action AS \"Action\", FormName AS \"Window\", OldData AS \"Old Data\", "
    "NewData AS \"New Data\", RefID AS \"Ref\" FROM tblUserLog ");
}

frmUserActivityMonitor::frmUserActivityMonitor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUserActivityMonitor"));
    setWindowTitle(QStringLiteral("Activity Monitor"));
    auto* lay = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // Starts on the program's date, or today's when that is not set; the second box copies it, so
    // the period is first a single day.
    dtpFrom = named(new QDateEdit(AppState.gdtAppDate.isValid() ? AppState.gdtAppDate : QDate::currentDate(), this), "dtpFrom");
    dtpTo = named(new QDateEdit(dtpFrom->date(), this), "dtpTo");
    cboUser = named(new QComboBox(this), "cboUser");
    cmdRefresh = button(this, "cmdRefresh", QStringLiteral("&Show"));
    top->addWidget(dtpFrom);
    top->addWidget(dtpTo);
    top->addWidget(cboUser, 1);
    top->addWidget(cmdRefresh);
    lay->addLayout(top);
    lsvLog = named(new QTreeWidget(this), "lsvLog");
    lsvLog->setRootIsDecorated(false);
    lay->addWidget(lsvLog, 1);
    resize(1000, 560);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmUserActivityMonitor::Refresh);
    connect(lsvLog->header(), &QHeaderView::sectionClicked, this, [this](int c) { mdlControlManager::SortListView(lsvLog, c); });
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    // The added entry with ID 0 stands for all users. The log itself stays empty until Refresh or
    // TestFunction is called.
    mdlControlManager::FillControl(cboUser, QStringLiteral("SELECT 0 AS ID, '<All>' AS UserName UNION ALL "
                                                           "SELECT UserID, UserName FROM tblUserMaster"));
}

void frmUserActivityMonitor::Refresh()
{
    // Both ends are included: the same date twice gives that one day, and a first date after the
    // second gives no rows.
    QString sql = kLogColumns + QStringLiteral("WHERE DateOf BETWEEN ? AND ? ");
    sd::Params p{dtpFrom->date(), dtpTo->date()};
    // The name's condition and its parameter are added together, so the values keep the order of
    // the question marks. With the first entry or none selected, no name is asked for.
    if (cboUser->currentIndex() > 0) {
        sql += QStringLiteral("AND LoginName = ? ");
        p << cboUser->currentText();
    }
    lsvLog->clear();
    // The sorting goes on last, after the optional condition; by ID the entries come in the order
    // of their numbers.
    mdlControlManager::FillControl(lsvLog, sql + QStringLiteral("ORDER BY ID"), false, false, false, QString(), QStringLiteral("0"), p);
}

// Lists the log entries of one voucher, whatever their date or user, in place of the period's
// entries.
void frmUserActivityMonitor::TestFunction(const QString& VchType, const QString& VchNo, qint64 RefID)
{
    lsvLog->clear();
    // Looks for the number in the wording of the logged text: " 15 " is trimmed and becomes
    // "%VchNo : 15%".
    const QString no = QStringLiteral("%VchNo : ") + VchNo.trimmed() + u'%';
    // An entry matches by its reference or by the number in its new or old text. References of "0"
    // are kept out of the first test, or a RefID of 0 would bring in all entries of that action
    // without a record. The pattern is passed twice, once for each text column.
    mdlControlManager::FillControl(lsvLog,
                                   kLogColumns + QStringLiteral("WHERE Action = ? AND ((RefID = ? AND RefID <> '0') OR NewData LIKE ? OR OldData LIKE ?) "
                                                                "ORDER BY ID"),
                                   false, false, false, QString(), QStringLiteral("0"),
                                   {VchType, QString::number(RefID), no, no});
}
