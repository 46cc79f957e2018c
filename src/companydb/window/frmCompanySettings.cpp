/*
 * Builds and runs one window with two modes: creating a company, or managing the listed companies
 * and the open company's backup settings. The constructor makes all three tabs, and SetMode shows
 * those of the mode and fills them. The list's buttons hand the chosen code to the companydb::ui
 * tasks and read the list again when a task reports success. savedSettings_ keeps the settings as
 * last loaded or saved, and closing compares the controls with it to decide whether to ask. The
 * registered opener keeps track of a single window and replaces it at each opening.
 */
#include "companydb/window/frmCompanySettings.h"

#include "companydb/AdminError.h"
#include "companydb/Backup.h"
#include "companydb/Companies.h"
#include "companydb/LastEntry.h"
#include "companydb/window/CompanyTasks.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowParts.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using sdui::button;
using sdui::named;

namespace {
// Used as the window's object name and as the form name in its log rows.
const QString kForm = QStringLiteral("frmCompanySettings");
}

// Every control is made whatever the mode, so the other methods can use them without null checks.
// SetMode addresses the tabs by index, so the order of the addTab calls (create, list, settings)
// must stay.
frmCompanySettings::frmCompanySettings(QWidget* parent) : QWidget(parent)
{
    setObjectName(kForm);
    tabCompany = named(new QTabWidget(this), "tabCompany");

    auto* create = new QWidget(tabCompany);
    auto* form = new QFormLayout(create);
    txtCompCode = named(new QLineEdit(create), "txtCompCode");
    // The same limit of 50 that the message in CreateCompany names.
    txtCompCode->setMaxLength(50);
    txtCompName = named(new QLineEdit(create), "txtCompName");
    txtAddress = named(new QLineEdit(create), "txtAddress");
    dtpYearStart = named(new QDateEdit(companydb::defaultFinancialYearStart(QDate::currentDate()), create), "dtpYearStart");
    dtpYearStart->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    form->addRow(QStringLiteral("Company Co&de:"), txtCompCode);
    form->addRow(QStringLiteral("Company &Name:"), txtCompName);
    form->addRow(QStringLiteral("&Address:"), txtAddress);
    form->addRow(QStringLiteral("Financial &Year from:"), dtpYearStart);
    cmdCreate = button(create, "cmdCreate", QStringLiteral("&Create"));
    // A company made elsewhere is added to the list here too, where companies are added.
    cmdAttachNew = button(create, "cmdAttachNew", QStringLiteral("A&ttach..."));
    form->addRow(sdui::buttonRow({cmdCreate, cmdAttachNew}));
    tabCompany->addTab(create, QStringLiteral("Create Co&mpany"));

    auto* list = new QWidget(tabCompany);
    auto* listLayout = new QVBoxLayout(list);
    lvwCompanyList = named(new QTreeWidget(list), "lvwCompanyList");
    lvwCompanyList->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Company"), QStringLiteral("Last Entry")});
    lvwCompanyList->setRootIsDecorated(false);
    lvwCompanyList->setAllColumnsShowFocus(true);
    // The company name takes the width left over; the code column is fitted to its contents after
    // each fill.
    lvwCompanyList->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lvwCompanyList->setMinimumWidth(560);
    listLayout->addWidget(lvwCompanyList);
    cmdDelete = button(list, "cmdDelete", QStringLiteral("&Delete"));
    cmdBackup = button(list, "cmdBackup", QStringLiteral("&Backup"));
    cmdRestore = button(list, "cmdRestore", QStringLiteral("Restor&e..."));
    cmdAttach = button(list, "cmdAttach", QStringLiteral("A&ttach..."));
    listLayout->addLayout(sdui::buttonRow({cmdDelete, cmdBackup, cmdRestore, cmdAttach}));
    tabCompany->addTab(list, QStringLiteral("Com&panies"));

    auto* settings = new QWidget(tabCompany);
    auto* settingsForm = new QFormLayout(settings);
    chkAutoBackup = named(new QCheckBox(QStringLiteral("A&utomatic backup at login and at exit"), settings), "chkAutoBackup");
    txtBackupFolder = named(new QLineEdit(settings), "txtBackupFolder");
    txtBackupFolder->setPlaceholderText(QStringLiteral("Backup (in the data folder)"));
    spnBackupsKept = named(new QSpinBox(settings), "spnBackupsKept");
    // A spin box forces values into its range, so a stored 0 would show as 1.
    spnBackupsKept->setRange(1, 999);
    spnSizeLimit = named(new QSpinBox(settings), "spnSizeLimit");
    spnSizeLimit->setRange(1, 100000000);
    spnSizeLimit->setSuffix(QStringLiteral(" MB"));
    settingsForm->addRow(chkAutoBackup);
    settingsForm->addRow(QStringLiteral("Backup &folder:"), txtBackupFolder);
    settingsForm->addRow(QStringLiteral("Automatic backups &kept:"), spnBackupsKept);
    settingsForm->addRow(QStringLiteral("Size &limit:"), spnSizeLimit);
    cmdSaveSettings = button(settings, "cmdSaveSettings", QStringLiteral("&Save Settings"));
    settingsForm->addRow(sdui::buttonRow({cmdSaveSettings}));
    tabCompany->addTab(settings, QStringLiteral("Backup Settin&gs"));

    cmdClose = button(this, "cmdClose", QStringLiteral("Cl&ose"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(tabCompany);
    outer->addLayout(sdui::buttonRow({cmdClose}));

    connect(cmdCreate, &QPushButton::clicked, this, &frmCompanySettings::CreateCompany);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdSaveSettings, &QPushButton::clicked, this, &frmCompanySettings::SaveSettings);
    // The list is read again only when a company was really removed; a refusal or failure leaves
    // it and the chosen row as they are.
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        if (companydb::ui::DeleteCompanyAsked(selectedCode()))
            FillCompanyList();
    });
    connect(cmdBackup, &QPushButton::clicked, this, [this] {
        if (!selectedCode().isEmpty())
            companydb::ui::BackupListedCompany(selectedCode());
    });
    connect(cmdRestore, &QPushButton::clicked, this, [this] {
        // Becomes null if the window is destroyed during the restore. It must be tested after the
        // call, as the order of the condition does, because this would then point to a deleted
        // window.
        const QPointer<frmCompanySettings> self(this);
        // Restoring the open company closes every window, this one too.
        if (companydb::ui::RestoreCompanyAsked(selectedCode()) && self)
            FillCompanyList();
    });
    connect(cmdAttach, &QPushButton::clicked, this, [this] {
        if (companydb::ui::AttachCompanyAsked())
            FillCompanyList();
    });
    // No refill here: the list is hidden in Create mode, and SetMode reads it afresh when Delete
    // mode is shown.
    connect(cmdAttachNew, &QPushButton::clicked, this, [] { companydb::ui::AttachCompanyAsked(); });
    // A double click or Enter on a row only moves the focus to Delete; nothing is removed until
    // that button is pressed.
    connect(lvwCompanyList, &QTreeWidget::itemActivated, cmdDelete, [this] { cmdDelete->setFocus(); });
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    // A starting state, so the window is usable before its opener picks a mode; the opener calls
    // SetMode again.
    SetMode(Mode::Create);
}

// The handlers are detached while the child controls still exist: QWidget deletes its children
// only after this body has run.
frmCompanySettings::~frmCompanySettings() { mdlControlManager::DetachWindowHandlers(this); }

// Switching to Delete reads the list and, with a company open, the settings again, so settings
// edited but not saved are overwritten.
void frmCompanySettings::SetMode(Mode mode)
{
    // Tells changed() and closeEvent() which of the two kinds of unsaved work to look for.
    MblnEditMode = mode == Mode::Delete;
    tabCompany->setTabVisible(0, mode == Mode::Create);
    tabCompany->setTabVisible(1, mode == Mode::Delete);
    tabCompany->setTabVisible(2, mode == Mode::Delete);
    if (mode == Mode::Create) {
        setWindowTitle(QStringLiteral("Create Company"));
        tabCompany->setCurrentIndex(0);
        txtCompCode->setFocus();
    } else {
        setWindowTitle(QStringLiteral("Delete Company"));
        tabCompany->setCurrentIndex(1);
        FillCompanyList();
        loadSettings();
        lvwCompanyList->setFocus();
    }
}

QString frmCompanySettings::selectedCode() const
{
    // Nothing is current in an empty list, and callers then get an empty code.
    const QTreeWidgetItem* it = lvwCompanyList->currentItem();
    return it ? it->text(0) : QString();
}

void frmCompanySettings::FillCompanyList()
{
    // Remembered before clear(), which destroys the items and the selection with them.
    const QString keep = selectedCode();
    lvwCompanyList->clear();
    if (!sd::hasStartupConnection())
        return;
    // The open company's entries of today count: the catalogue hears of them as the list is read.
    companydb::RecordOpenCompanysLastEntry();
    try {
        for (const companydb::CompanyInfo& c : companydb::ListCompanies(sd::gcnStartup())) {
            // Giving the tree as parent appends the row and makes the tree its owner. A company
            // without a valid last entry date gets an empty cell.
            auto* it = new QTreeWidgetItem(lvwCompanyList, {c.code, c.name,
                                                            c.lastEntryDate.isValid()
                                                                ? c.lastEntryDate.date().toString(QStringLiteral("dd-MMM-yyyy"))
                                                                : QString()});
            // On the first fill keep is empty and the first row becomes current. If the kept
            // company is gone, say just deleted, the loop picks no row, so the buttons do not move
            // on to another company by themselves.
            if (c.code == keep || (keep.isEmpty() && !lvwCompanyList->currentItem()))
                lvwCompanyList->setCurrentItem(it);
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    lvwCompanyList->resizeColumnToContents(0);
}

void frmCompanySettings::loadSettings()
{
    if (!sd::hasCompanyConnection())
        return;
    const companydb::BackupSettings s = companydb::ReadBackupSettings(sd::gcnCompany());
    chkAutoBackup->setChecked(s.automatic);
    txtBackupFolder->setText(s.folder);
    spnBackupsKept->setValue(s.kept);
    // The 64-bit limit is capped before it is narrowed to int: a stored 5000000000 becomes
    // 100000000 instead of wrapping round.
    spnSizeLimit->setValue(int(qMin<qint64>(s.sizeLimitMb, spnSizeLimit->maximum())));
    // Taken from the controls, not from s, so a value the spin boxes had to adjust does not count
    // as a change by the user.
    savedSettings_ = settingsText();
}

QString frmCompanySettings::settingsText() const
{
    // One string serves both the comparison and the log, for example "1|D:/Backups|10|2048" for
    // automatic, folder, number kept and size in MB. The folder is trimmed as in SaveSettings, so
    // a stray blank is no change.
    return QStringLiteral("%1|%2|%3|%4")
        .arg(chkAutoBackup->isChecked())
        .arg(txtBackupFolder->text().trimmed())
        .arg(spnBackupsKept->value())
        .arg(spnSizeLimit->value());
}

bool frmCompanySettings::changed() const
{
    // In Create mode only the three texts count. The date always holds a value, so it says nothing
    // about whether work was begun.
    if (!MblnEditMode)
        return !txtCompCode->text().trimmed().isEmpty() || !txtCompName->text().trimmed().isEmpty() ||
               !txtAddress->text().trimmed().isEmpty();
    return settingsText() != savedSettings_;
}

bool frmCompanySettings::SaveSettings()
{
    if (!sd::hasCompanyConnection() ||
        !mdlControlManager::CheckPermission(mdlRights::Edit, QStringLiteral("Backup Database")))
        return false;
    companydb::BackupSettings s;
    s.automatic = chkAutoBackup->isChecked();
    s.folder = txtBackupFolder->text().trimmed();
    s.kept = spnBackupsKept->value();
    s.sizeLimitMb = spnSizeLimit->value();
    try {
        companydb::WriteBackupSettings(sd::gcnCompany(), s);
    } catch (const companydb::AdminError& e) {
        // An AdminError here is treated as an objection to the folder, so the focus goes there; a
        // database error leaves the focus alone.
        companydb::Tell(e);
        txtBackupFolder->setFocus();
        return false;
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return false;
    }
    // Logged before savedSettings_ is replaced, because the row records the old settings beside
    // the new ones.
    mdlMain::LogUserAction(1, QStringLiteral("Backup Settings"), kForm, savedSettings_, settingsText());
    savedSettings_ = settingsText();
    sd::ShowInfo(QStringLiteral("The backup settings were saved."));
    return true;
}

bool frmCompanySettings::CreateCompany()
{
    companydb::NewCompany c;
    c.code = txtCompCode->text().trimmed();
    c.name = txtCompName->text().trimmed();
    c.address = txtAddress->text().trimmed();
    c.fyStart = dtpYearStart->date();
    // The entries are checked before the right, so a wrong code or missing name is pointed out
    // with the focus on its field.
    if (!sd::isValidCompanyCode(c.code)) {
        sd::ShowWarning(QStringLiteral("Please enter a company code: letters, digits and _, beginning with a letter (at "
                                       "most 50 characters)."));
        txtCompCode->setFocus();
        return false;
    }
    if (c.name.isEmpty()) {
        sd::ShowWarning(QStringLiteral("Please enter the company name."));
        txtCompName->setFocus();
        return false;
    }
    if (!mdlControlManager::CheckPermission(mdlRights::New, QStringLiteral("Create Company")))
        return false;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        companydb::CreateCompany(sd::currentServer(), sd::gcnStartup(), c);
        QApplication::restoreOverrideCursor();
    } catch (const sd::DbError& e) {
        // The hourglass is taken off before the message, and the entries stay so that the user can
        // correct them and try again.
        QApplication::restoreOverrideCursor();
        sd::ShowWarning(e.message());
        txtCompCode->setFocus();
        return false;
    }
    // A company can be created while none is open; no row is written then.
    if (sd::hasCompanyConnection())
        mdlMain::LogUserAction(2, QStringLiteral("Create Company"), kForm, QString(),
                               QStringLiteral("Company : %1, %2").arg(c.code, c.name));
    // Emptied before the login below closes the windows: with text left in them, closeEvent would
    // ask whether to close without creating the company just made.
    txtCompCode->clear();
    txtCompName->clear();
    txtAddress->clear();
    sd::launcher::LogInAgain(c.code);
    return true;
}

void frmCompanySettings::closeEvent(QCloseEvent* e)
{
    if (changed() && sd::MsgBox(MblnEditMode ? QStringLiteral("The backup settings were changed and not saved. Close without "
                                                              "saving them?")
                                             : QStringLiteral("The new company is not created yet. Close without creating it?"),
                                sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(),
                                sd::MsgResult::No) != sd::MsgResult::Yes) {
        // Ignoring the event keeps the window open and makes close() return false, which the
        // opener in registerWindows relies on.
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

namespace companydb::ui {

void registerWindows()
{
    sd::registerWindow(QStringLiteral("frmCompanySettings"), [](const sd::OpenRequest& r) -> QWidget* {
        // Shared by all openings. It turns null when the closed window is deleted, so the test
        // below never meets a dangling pointer.
        static QPointer<frmCompanySettings> w;
        // Each opening starts clean: the one open goes first, unless it keeps work the user kept.
        if (w && !w->close())
            return w.data();
        w = new frmCompanySettings;
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Any Mode other than "Delete", a missing one included, opens the window for creating.
        w->SetMode(r.options.value(QStringLiteral("Mode")).toString() == QLatin1String("Delete")
                       ? frmCompanySettings::Mode::Delete
                       : frmCompanySettings::Mode::Create);
        return w;
    });
}

}  // namespace companydb::ui
