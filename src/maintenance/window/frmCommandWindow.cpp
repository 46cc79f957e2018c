/*
 * Builds the administrators' maintenance window: five tabs with repair buttons, a statement
 * runner, tools and a self check. The constructor creates the pages, and their buttons lead to
 * private methods that ask what needs asking and then hand the work to the maintenance engine.
 * Repairs go through runLogged, which writes the user log, shows the wait pointer and turns a
 * database error into a message; tellRepair then shows the result. Long repostings also go through
 * withProgress, whose Cancel reaches the engine as false from the progress callback.
 * registerWindows makes the window available and turns away users who are not administrators.
 */
#include "maintenance/window/frmCommandWindow.h"

#include "companydb/Integrity.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/LoginWindows.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/frmInitialize.h"
#include "core/users/Permission.h"
#include "maintenance/engine/AccountsRepairs.h"
#include "maintenance/engine/BatchKeys.h"
#include "maintenance/engine/BatchRepairs.h"
#include "maintenance/engine/ClearTransactions.h"
#include "maintenance/engine/DatabaseOps.h"
#include "maintenance/engine/OpeningRecovery.h"
#include "maintenance/engine/OpeningStockRepairs.h"
#include "maintenance/engine/NumberTaxFixes.h"
#include "maintenance/engine/RepairSupport.h"
#include "companydb/Companies.h"
#include "maintenance/engine/Diagnosis.h"
#include "maintenance/engine/OutsideSystems.h"
#include "maintenance/engine/QueryAnalyser.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// Serves as object name, as form name in the user log and as key in the window registry, so a
// change here changes all three.
const QString kForm = QStringLiteral("frmCommandWindow");
const QString kAction = QStringLiteral("Command Window");

// What one run did, in the user log (a statement with its secrets hidden).
void logRun(int type, const QString& what, const QString& detail = QString())
{
    // The cut to 500 characters keeps a long statement from filling the log. Hiding secrets is the
    // caller's part, as Execute does with MaskSecrets, and has to happen before this call.
    mdlMain::LogUserAction(type, kAction, kForm, what, detail.left(500));
}

// Shows the wait pointer for as long as the object lives. The destructor also runs when an
// exception leaves the block, so the pointer cannot stay stuck; Qt stacks these overrides, so
// nested uses undo in the right order.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

QString kindName(maintenance::StatementRun::Outcome o)
{
    using O = maintenance::StatementRun::Outcome;
    // There is no default, so a compiler that warns about unhandled enum values points here when
    // an outcome is added. A value outside the list ends in the empty string.
    switch (o) {
    case O::Read: return QStringLiteral("read");
    case O::Refused: return QStringLiteral("refused");
    case O::Committed: return QStringLiteral("committed");
    case O::RolledBack: return QStringLiteral("rolled back");
    case O::Failed: return QStringLiteral("failed");
    }
    return QString();
}

}  // namespace

frmCommandWindow::frmCommandWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Command Window"));
    auto* layout = new QVBoxLayout(this);
    sstMain = new QTabWidget(this);
    sstMain->setObjectName(QStringLiteral("sstMain"));
    // The order of these calls sets the tab indexes. Index 2, the advanced page, is hidden below
    // and addressed by number in RevealAdvanced and advancedShown, so a tab put before it means
    // changing the number there too.
    sstMain->addTab(maintenancePage(), QStringLiteral("Maintenance"));
    sstMain->addTab(queryPage(), QStringLiteral("Query analyser"));
    sstMain->addTab(advancedPage(), QStringLiteral("Advanced Maintenance Mode"));
    sstMain->addTab(toolsPage(), QStringLiteral("Tools"));
    sstMain->addTab(diagnosticsPage(), QStringLiteral("Self Diagnostics"));
    sstMain->setCurrentIndex(0);
    layout->addWidget(sstMain);
    // Asks for the password of the signed-in user, whose name is filled in and locked. It leaves
    // two answers: the return value says whether the password matched, and passwordCancelled
    // whether the dialog was dismissed, which Execute needs to tell a cancel from a wrong
    // password.
    passwordPrompt = [this] {
        frmPassword dlg(this);
        dlg.txtUserName->setEditText(AppState.gstrUserName);
        dlg.txtUserName->setEnabled(false);
        passwordCancelled = dlg.exec() != QDialog::Accepted;
        return dlg.matched();
    };
    // The keys reach the window from any of its controls.
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this, [this] { Execute(); });
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    auto* ins = new QShortcut(QKeySequence(Qt::Key_Insert), this, [this] { RevealAdvanced(); });
    ins->setContext(Qt::WidgetWithChildrenShortcut);
    mdlControlManager::ApplyWindowStyle(this);
    // As wide as every page needs, the hidden one's too: inside the main window it keeps the
    // width it opened with when Insert shows that page, and its captions would be cut short.
    resize(qMax(900, sizeHint().width()), 600);
    // Kept out of reach until Insert: the tab bar's arrows pass a hidden page by only when it is
    // disabled as well.
    sstMain->setTabVisible(2, false);
    sstMain->setTabEnabled(2, false);
}

// Runs while the child controls still exist, since QWidget deletes them later in its own
// destructor.
frmCommandWindow::~frmCommandWindow() { mdlControlManager::DetachWindowHandlers(this); }

QPushButton* frmCommandWindow::repairButton(QWidget* parent, const QString& caption, const char* name,
                                           const std::function<void()>& run)
{
    auto* b = new QPushButton(caption, parent);
    // Without a given name the caption supplies one: "cmd" plus its letters and digits, so "Fix
    // Sales" would give cmdFixSales. Captions that are the same, or differ just in signs or
    // spaces, would give equal names; such buttons need a name of their own.
    b->setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("cmd") + QString(caption).remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]"))));
    connect(b, &QPushButton::clicked, this, run);
    return b;
}

// Returns the button it was given, so that creating, naming and storing fit in one expression.
static QPushButton* named(QPushButton* b, const char* name)
{
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QWidget* frmCommandWindow::maintenancePage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    cmdUpdateDatabase = named(new QPushButton(QStringLiteral("Update Database"), page), "cmdUpdateDatabase");
    cmdFixCollation = named(new QPushButton(QStringLiteral("FixCollation"), page), "cmdFixCollation");
    // The object name differs from the member's name; a lookup by name has to use cmdSQL1.
    cmdDbCheck = named(new QPushButton(QStringLiteral("DB Check"), page), "cmdSQL1");
    cmdBackupUser = named(new QPushButton(QStringLiteral("Backup user creation"), page), "cmdBackupUser");
    cmdUpgradeQuery = named(new QPushButton(QStringLiteral("Upgrade to Release II (Query Method)"), page), "cmdUpgradeQuery");
    cmdUpgradeProgress =
        named(new QPushButton(QStringLiteral("Upgrade to Release II (Progress Method)"), page), "cmdUpgradeProgress");
    // The place in this list is the place on the page. Buttons from repairButton arrive already
    // connected, one of them also being stored in cmdClearTransactions on the way; the others are
    // connected after the grid is filled.
    const QList<QPushButton*> buttons = {repairButton(page, QStringLiteral("New Version"), "cmdNewVersion",
                                                      [this] { numberFix(maintenance::NumberFix::NewVersion); }),
                                         cmdClearTransactions = repairButton(page, QStringLiteral("Clear Transactions"), "cmdClearTransactions",
                                                                             [this] { clearTransactions(maintenance::ClearKind::All); }),
                                         repairButton(page, QStringLiteral("Clear Transactions Without Batch"), "cmdClearWithoutBatch",
                                                      [this] { clearTransactions(maintenance::ClearKind::WithoutBatch); }),
                                         repairButton(page, QStringLiteral("Clear Transactions Except Openng"), "cmdClearExceptOpening",
                                                      [this] { clearTransactions(maintenance::ClearKind::ExceptOpening); }),
                                         repairButton(page, QStringLiteral("Cust Card Patch"), "cmdCustCardPatch", [this] { custCardPatch(); }),
                                         repairButton(page, QStringLiteral("Update Migrated"), "cmdUpdateMigrated", [this] { repostMigrated(); }),
                                         cmdFixCollation,
                                         cmdBackupUser,
                                         cmdDbCheck,
                                         cmdUpdateDatabase,
                                         cmdUpgradeQuery,
                                         cmdUpgradeProgress};
    // Three to a row: index 7, Backup user creation, lands in row 2, column 1, both counted from
    // zero.
    for (int i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons[i], i / 3, i % 3);
    // Gives the spare height to an empty row below the last one, so the buttons stay together at
    // the top.
    grid->setRowStretch(grid->rowCount(), 1);
    connect(cmdUpdateDatabase, &QPushButton::clicked, this, [this] { updateDatabase(); });
    connect(cmdFixCollation, &QPushButton::clicked, this, [this] { fixCollation(); });
    connect(cmdDbCheck, &QPushButton::clicked, this, [this] { dbCheck(); });
    connect(cmdBackupUser, &QPushButton::clicked, this, [this] { backupUsers(); });
    connect(cmdUpgradeQuery, &QPushButton::clicked, this, [this] { upgradeKeys(true); });
    connect(cmdUpgradeProgress, &QPushButton::clicked, this, [this] { upgradeKeys(false); });
    return page;
}

// Lays out the statement box, its buttons and the result grid. The box is capped at 140 pixels and
// the grid has the stretch, so added height goes to the results.
QWidget* frmCommandWindow::queryPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    txtSql = new QPlainTextEdit(page);
    txtSql->setObjectName(QStringLiteral("txtSql"));
    txtSql->setMaximumHeight(140);
    v->addWidget(txtSql);
    auto* row = new QHBoxLayout;
    chkAllowChanges = new QCheckBox(QStringLiteral("&Allow changes"), page);
    chkAllowChanges->setObjectName(QStringLiteral("chkAllowChanges"));
    cmdSQL = named(new QPushButton(QStringLiteral("Execute"), page), "cmdSQL");
    Command1 = named(new QPushButton(QStringLiteral("Close"), page), "Command1");
    cmdMSE = named(new QPushButton(QStringLiteral("MSE"), page), "cmdMSE");
    row->addWidget(chkAllowChanges);
    row->addStretch(1);
    row->addWidget(cmdSQL);
    row->addWidget(cmdMSE);
    row->addWidget(Command1);
    v->addLayout(row);
    lvwHistory = new QTableWidget(page);
    lvwHistory->setObjectName(QStringLiteral("lvwHistory"));
    lvwHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(lvwHistory, 1);
    connect(cmdSQL, &QPushButton::clicked, this, [this] { Execute(); });
    connect(Command1, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdMSE, &QPushButton::clicked, this, [this] { openManagementTool(); });
    return page;
}

QWidget* frmCommandWindow::advancedPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    lblWarning = new QLabel(QStringLiteral("Please make sure the backup has been taken before applying these fixes.using this "
                                           "options  should be according to the advice of a SD Technician. it may create "
                                           "wrong results if not properly used. "),
                            page);
    lblWarning->setObjectName(QStringLiteral("lblWarning"));
    lblWarning->setWordWrap(true);
    lblWarning->setStyleSheet(QStringLiteral("color: red"));
    v->addWidget(lblWarning);
    auto* grid = new QGridLayout;
    cmdFixBatchUnique = named(new QPushButton(QStringLiteral("Fix batch Unique"), page), "cmdFixBatchUnique");
    cmdActivateIntegrity = named(new QPushButton(QStringLiteral("Activate Integrity checking"), page), "cmdActivateIntegrity");
    // The doubled ampersand shows as a single one; Qt would take a lone one as the marker of a
    // keyboard mnemonic.
    cmdCheckStockSalesPurchase =
        named(new QPushButton(QStringLiteral("Check Stock && Sales Purchase"), page), "cmdCheckStockSalesPurchase");
    cmdPushWeighing = named(new QPushButton(QStringLiteral("Push Weighing Machine data"), page), "cmdPushWeighing");
    // Holds the buttons in display order, four to a row: Bar Code is entry 3 and closes row 0,
    // Missing stock is entry 4 and opens row 1. Inserting a button moves all that follow.
    QList<QPushButton*> buttons = {cmdFixBatchUnique};
    // This button and the next carry the same caption but run different methods: this one leads to
    // patchSharedBatches, the next to patchDuplicateBatches. The object names tell them apart.
    buttons << repairButton(page, QStringLiteral("Find and Patch Duplicate Batches"), "cmdpatchdupbatch",
                            [this] { patchSharedBatches(); });
    buttons << repairButton(page, QStringLiteral("Find and Patch Duplicate Batches"), "cmdupdateBatches",
                            [this] { patchDuplicateBatches(); });
    buttons << repairButton(page, QStringLiteral("Bar Code"), "cmdBarCode", [this] { sharedBatchReport(); });
    buttons << repairButton(page, QStringLiteral("Missing stock"), "cmdMissingStock", [this] { missingStock(); });
    using maintenance::StockRepair;
    // The loop variable is captured by value, because the click comes after the loop has ended.
    // With nullptr as name, the caption also supplies the object name.
    for (StockRepair which : {StockRepair::UnusedBatches, StockRepair::OneBatchPerMrp})
        buttons << repairButton(page, maintenance::StockRepairCaption(which), nullptr, [this, which] { stockRepair(which); });
    buttons << repairButton(page, QStringLiteral("Batch Active status fro prev"), "cmdBatchActive", [this] { batchActiveFromPrevious(); });
    for (StockRepair which : {StockRepair::BatchReset, StockRepair::BatchFixingWhenBatchDisabled, StockRepair::CRateFromPRate,
                              StockRepair::MovementsOfMissingSales, StockRepair::PhysicalStockErrors})
        buttons << repairButton(page, maintenance::StockRepairCaption(which), nullptr, [this, which] { stockRepair(which); });
    buttons << repairButton(page, QStringLiteral("Fixopeningstock"), "cmdFixOpeningStock", [this] { fixOpeningStock(); });
    buttons << repairButton(page, QStringLiteral("Recreate Opening Stock"), "cmdRecreateOpening", [this] { recreateOpeningStock(); });
    buttons << repairButton(page, QStringLiteral("RecreateOPStockVoucher"), "cmdRecreateOPStockVoucher",
                            [this] { recreateOpeningVoucher(); });
    buttons << repairButton(page, QStringLiteral("Fix Sales"), "cmdFixSales", [this] { fixSales(); });
    buttons << repairButton(page, QStringLiteral("Fix Sales Return"), "cmdFixSalesReturn", [this] { fixReturns(); });
    buttons << repairButton(page, QStringLiteral("Sales Discount"), "cmdSalesDiscount", [this] { repostEvery(); });
    buttons << repairButton(page, QStringLiteral("Fix Lost Sales from StockHistory"), "cmdFixLostSales", [this] { fixLostSales(); });
    buttons << repairButton(page, QStringLiteral("fix Voucher (recept credit note)"), "cmdFixVoucher", [this] { fixNoteVouchers(); });
    using maintenance::NumberFix;
    for (NumberFix which : {NumberFix::InvoiceNumbers, NumberFix::SalesPrefix, NumberFix::DateWithoutTime, NumberFix::CessInSales,
                            NumberFix::CessItems, NumberFix::MrpPriceList, NumberFix::VersionHistory, NumberFix::LocalSettings,
                            NumberFix::PrintSchemeKinds})
        buttons << repairButton(page, maintenance::NumberFixCaption(which), nullptr, [this, which] { numberFix(which); });
    buttons << cmdActivateIntegrity << cmdCheckStockSalesPurchase << cmdPushWeighing;
    for (int i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons[i], i / 4, i % 4);
    v->addLayout(grid);
    v->addStretch(1);
    connect(cmdFixBatchUnique, &QPushButton::clicked, this, [this] { fixBatchUnique(); });
    connect(cmdActivateIntegrity, &QPushButton::clicked, this, [this] { activateIntegrity(); });
    connect(cmdCheckStockSalesPurchase, &QPushButton::clicked, this, [this] { checkStockSalesPurchase(); });
    connect(cmdPushWeighing, &QPushButton::clicked, this, [this] { pushWeighing(); });
    return page;
}

QWidget* frmCommandWindow::toolsPage()
{
    auto* page = new QWidget(this);
    auto* h = new QHBoxLayout(page);
    auto* tax = new QGroupBox(QStringLiteral("Change Tax Percentages"), page);
    taxRateFrame(tax);
    auto* vch = new QGroupBox(QStringLiteral("Re Index Voucher Numbers"), page);
    reindexFrame(vch);
    h->addWidget(tax);
    h->addWidget(vch);
    return page;
}

QWidget* frmCommandWindow::diagnosticsPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    txtDiagnostic = new QPlainTextEdit(page);
    txtDiagnostic->setObjectName(QStringLiteral("txtDiagnostic"));
    txtDiagnostic->setReadOnly(true);
    cmdStartChecking = named(new QPushButton(QStringLiteral("Start Checking"), page), "cmdStartChecking");
    v->addWidget(txtDiagnostic, 1);
    v->addWidget(cmdStartChecking, 0, Qt::AlignRight);
    connect(cmdStartChecking, &QPushButton::clicked, this, [this] { startChecking(); });
    return page;
}

void frmCommandWindow::RevealAdvanced()
{
    // Undoes both parts of the hiding done in the constructor. The current tab stays as it is, and
    // pressing Insert again changes nothing more.
    sstMain->setTabEnabled(2, true);
    sstMain->setTabVisible(2, true);
}

bool frmCommandWindow::advancedShown() const { return sstMain->isTabVisible(2); }

// Common frame for the repairs: log entry, wait pointer, work, and a message for a database error.
// The work is called before this returns, so callers may capture their locals by reference.
// Exceptions other than DbError pass through.
void frmCommandWindow::runLogged(const QString& what, const std::function<void()>& work)
{
    // Logged before the work starts, so a run that fails or breaks off still leaves its entry.
    logRun(6, what);
    try {
        // Declared inside the try block, so the normal pointer is back before the handler shows
        // the error.
        BusyPointer busy;
        work();
    } catch (const sd::DbError& e) {
        sd::ShowError(e.message());
    }
}

// Runs the text of the statement box and shows what came of it. RunStatement calls back through
// the guards for permission and for a row count to confirm; this method supplies the dialogs, the
// log entry and the display.
void frmCommandWindow::Execute()
{
    const QString sql = txtSql->toPlainText();
    if (sql.trimmed().isEmpty())
        return;
    // Compared with the untrimmed text, so a space or line break around the word makes it an
    // ordinary statement.
    if (sql == maintenance::RecoveryWord()) {
        recoverOpeningStock();
        return;
    }
    maintenance::StatementGuards guards;
    // The Allow changes box is the first gate and the password the second. An unticked box answers
    // NotAllowed without showing the prompt.
    guards.allowChange = [this] {
        using maintenance::Leave;
        if (!chkAllowChanges->isChecked())
            return Leave::NotAllowed;
        // Reset first, so a prompt that does not set the flag, or no prompt at all, ends as
        // WrongPassword and not as a cancel left from before.
        passwordCancelled = false;
        if (passwordPrompt && passwordPrompt())
            return Leave::Given;
        return passwordCancelled ? Leave::Cancelled : Leave::WrongPassword;
    };
    // The count from the engine goes into the question. No is the preselected button, so Enter
    // alone does not agree to the change.
    guards.confirmAffected = [](int n) {
        return sd::MsgBox(maintenance::AffectQuestion(n), sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(),
                          sd::MsgResult::No) == sd::MsgResult::Yes;
    };
    // clear() empties the cells but keeps the grid's size, so rows and columns are set to zero as
    // well. Doing it before the run means that a refused or failed statement leaves no older
    // result on view.
    lvwHistory->clear();
    lvwHistory->setRowCount(0);
    lvwHistory->setColumnCount(0);
    maintenance::StatementRun run;
    {
        // The inner block ends the wait pointer before a message box of the switch below appears.
        BusyPointer busy;
        run = maintenance::RunStatement(sd::gcnCompany(), sql, guards);
    }
    using O = maintenance::StatementRun::Outcome;
    const bool changed = run.outcome == O::Committed;
    // The row count is added for committed statements, as in "Query analyser: committed, 3 rows",
    // and these alone are logged under type 1. The statement goes through MaskSecrets before it
    // reaches the log.
    logRun(changed ? 1 : 6, QStringLiteral("Query analyser: ") + kindName(run.outcome) +
                                (changed ? QStringLiteral(", %1 rows").arg(run.affected) : QString()),
           maintenance::MaskSecrets(sql));
    switch (run.outcome) {
    case O::Read:
        if (run.rows.isEmpty()) {
            // No row found: the columns still show, over an empty grid.
            lvwHistory->setColumnCount(static_cast<int>(run.columns.size()));
            lvwHistory->setHorizontalHeaderLabels(run.columns);
        } else {
            mdlControlManager::FillControlRows(lvwHistory, run.rows, true);
        }
        break;
    case O::Refused:
        sd::ShowWarning(run.message);
        break;
    case O::Failed:
        sd::MsgBox(run.message, sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        break;
    // Neither outcome shows a message here; the user sees the emptied grid, and the outcome is in
    // the log.
    case O::Committed:
    case O::RolledBack:
        break;
    }
}

// Reached from Execute when the text is the recovery word. It posts opening entries from an older
// company into the current one. The steps before RecoverOpeningStock just find and open that older
// company, so cancelling the prompt ends it before any posting.
void frmCommandWindow::recoverOpeningStock()
{
    logRun(6, QStringLiteral("Command Window-Recover OP"));
    sd::MsgBox(QStringLiteral("Click ok to start processing"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    // The older company is one of the catalogue's, named by its code; it is read through its own connection.
    QStringList codes;
    // The codes are a hint for the prompt, without the current company's own. If the catalogue
    // cannot be read, the error is dropped and the prompt appears without the list, so a code can
    // still be typed.
    try {
        for (const companydb::CompanyInfo& c : companydb::ListCompanies(sd::gcnStartup()))
            if (c.code.compare(AppState.gstrCompanyCode, Qt::CaseInsensitive) != 0)
                codes << c.code;
    } catch (const sd::DbError&) {
    }
    const auto code = sd::InputBox(QStringLiteral("Please enter Old database code") +
                                   (codes.isEmpty() ? QString() : QStringLiteral(" (") + codes.join(QStringLiteral(", ")) + u')'));
    if (!code)
        return;
    QString why;
    // A null pointer means the company could not be opened, with the reason in why. The connection
    // belongs to this method and is given up when it returns.
    const std::unique_ptr<sd::Db> older = maintenance::OpenOtherCompany(*code, &why);
    if (!older) {
        sd::ShowWarning(why + QStringLiteral("\nNothing was changed."));
        return;
    }
    // Declared outside the block so that the result outlives the wait pointer and the messages
    // appear with the normal one.
    maintenance::OpeningRecovery r;
    {
        BusyPointer busy;
        r = maintenance::RecoverOpeningStock(sd::gcnCompany(), *older);
    }
    if (!r.error.isEmpty()) {
        sd::ShowWarning(r.error + QStringLiteral("\nNothing was changed."));
        return;
    }
    sd::ShowInfo(QStringLiteral("DONE\n%1 opening movements removed, %2 opening entries posted from %3 (%4 of them stock out).\n"
                                "Backup taken first: %5")
                     .arg(r.removed)
                     .arg(r.posted)
                     .arg(code->trimmed())
                     .arg(r.outward)
                     .arg(r.backup));
}

// Shows a repair's result in one manner for its callers. A failed result is a warning whatever
// warnIcon says; the flag picks the icon for success alone.
void frmCommandWindow::tellRepair(const maintenance::RepairResult& r, const QString& doneWord, bool warnIcon)
{
    const QString text = r.told(doneWord);
    if (!r.ok())
        sd::ShowWarning(text);
    else
        sd::MsgBox(text, sd::MsgButtons::Ok, warnIcon ? sd::MsgIcon::Exclamation : sd::MsgIcon::Information);
}

void frmCommandWindow::stockRepair(maintenance::StockRepair which)
{
    // An empty question means that this repair starts without asking.
    const QString question = maintenance::StockRepairQuestion(which);
    if (!question.isEmpty() &&
        sd::MsgBox(question, sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return;
    runLogged(maintenance::StockRepairCaption(which), [&] {
        const maintenance::RepairResult r = maintenance::RunStockRepair(sd::gcnCompany(), which);
        tellRepair(r, maintenance::StockRepairDoneWord(which), which == maintenance::StockRepair::PhysicalStockErrors);
    });
}

void frmCommandWindow::batchActiveFromPrevious()
{
    const auto code = sd::InputBox(
        QStringLiteral("Enter Previous year company code to catch Stock decativeation status from previous company"), QString(),
        AppState.gstrCompanyCode);
    if (!code)
        return;
    // The typed code is cut to 20 characters for the log entry; the lookup below uses the full
    // text.
    runLogged(QStringLiteral("Batch Active status fro prev ") + code->left(20), [&] {
        // A code that names no other company of the catalogue changes nothing.
        const std::unique_ptr<sd::Db> older = maintenance::OpenOtherCompany(*code, nullptr);
        const maintenance::RepairResult r = maintenance::BatchActiveFromPrevious(sd::gcnCompany(), older.get());
        tellRepair(r, QStringLiteral("DONE"));
    });
}

void frmCommandWindow::patchSharedBatches()
{
    if (sd::MsgBox(QStringLiteral("Do you want to Patch Duplicate Batch"), sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(),
                   sd::MsgResult::No) != sd::MsgResult::Yes)
        return;
    runLogged(QStringLiteral("Find and Patch Duplicate Batches"),
              [&] { tellRepair(maintenance::PatchSharedBatchCodes(sd::gcnCompany()), QStringLiteral("Done")); });
}

void frmCommandWindow::sharedBatchReport()
{
    const QString file = maintenance::SharedBatchReportFile();
    sd::ShowInfo(QStringLiteral("This is to find duplicate batch codes and update those batches to ") + file +
                 QStringLiteral(" for identification purpose only"));
    runLogged(QStringLiteral("Bar Code"), [&] {
        const maintenance::RepairResult r = maintenance::WriteSharedBatchReport(sd::gcnCompany());
        if (!r.ok())
            sd::ShowWarning(r.error);
        else
            sd::ShowInfo(QStringLiteral("Done, wrote duplicate batch details to ") + r.file);
    });
}

// Runs under a progress window of its own, in the manner of withProgress. Cancel reaches the
// engine as false from the callback, and the window is closed before the result is told.
void frmCommandWindow::missingStock()
{
    runLogged(QStringLiteral("Missing stock"), [&] {
        frmInitialize progress(this);
        progress.cmdSkip->setText(QStringLiteral("Cancel"));
        progress.cmdSkip->setVisible(true);
        progress.show();
        const maintenance::RepairResult r = maintenance::RecreateMissingStock(sd::gcnCompany(), [&](int done, int total) {
            // A maximum of zero would turn a QProgressBar into its endless busy display, so an
            // empty run counts as one step.
            progress.prg->setMaximum(qMax(total, 1));
            progress.lblCAption->setText(QStringLiteral("Posting bills again: %1 of %2").arg(done).arg(total));
            progress.step(done);
            return !progress.skipped();
        });
        progress.close();
        tellRepair(r, QStringLiteral("Done"));
    });
}

void frmCommandWindow::fixOpeningStock()
{
    // The refusal is tested before the question, so the user is not asked to agree to something
    // that will not run.
    if (const QString refusal = maintenance::FixOpeningStockRefusal(); !refusal.isEmpty()) {
        sd::MsgBox(refusal, sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return;
    }
    if (sd::MsgBox(maintenance::FixOpeningStockQuestion(), sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(),
                   sd::MsgResult::No) != sd::MsgResult::Yes)
        return;
    runLogged(QStringLiteral("Fixopeningstock"),
              [&] { tellRepair(maintenance::FixOpeningStock(sd::gcnCompany()), QStringLiteral("Done"), true); });
}

void frmCommandWindow::recreateOpeningStock()
{
    if (sd::MsgBox(maintenance::RecreateOpeningQuestion(), sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(),
                   sd::MsgResult::No) != sd::MsgResult::Yes)
        return;
    runLogged(QStringLiteral("Recreate Opening Stock"),
              [&] { tellRepair(maintenance::RecreateOpeningStock(sd::gcnCompany()), QStringLiteral("Done")); });
}

void frmCommandWindow::recreateOpeningVoucher()
{
    if (const QString refusal = maintenance::OpeningVoucherRefusal(); !refusal.isEmpty()) {
        sd::ShowWarning(refusal);
        return;
    }
    if (sd::MsgBox(maintenance::OpeningVoucherQuestion(), sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(),
                   sd::MsgResult::No) != sd::MsgResult::Yes)
        return;
    runLogged(QStringLiteral("RecreateOPStockVoucher"),
              [&] { tellRepair(maintenance::RecreateOpeningVoucher(sd::gcnCompany()), QStringLiteral("Done")); });
}

// Runs a reposting under a progress window and returns its result for the caller to tell. The
// engine calls back with done and total: 3 and 10 with the caption "Posting sales again" read
// "Posting sales again: 3 of 10". Returning false after Cancel asks the run to stop.
maintenance::RepairResult frmCommandWindow::withProgress(const QString& caption,
                                                         const std::function<maintenance::RepairResult(const maintenance::RepostProgress&)>& run)
{
    frmInitialize progress(this);
    progress.cmdSkip->setText(QStringLiteral("Cancel"));
    progress.cmdSkip->setVisible(true);
    progress.show();
    const maintenance::RepairResult r = run([&](int done, int total) {
        progress.prg->setMaximum(qMax(total, 1));
        progress.lblCAption->setText(caption + QStringLiteral(": %1 of %2").arg(done).arg(total));
        progress.step(done);
        return !progress.skipped();
    });
    // Closed before the result is returned, so it is gone when the caller's message appears. When
    // run throws, the local window goes away as the stack unwinds.
    progress.close();
    return r;
}

// True for an explicit Yes; No is preselected, and any other ending counts as No.
bool frmCommandWindow::asked(const QString& question)
{
    return sd::MsgBox(question, sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) == sd::MsgResult::Yes;
}

void frmCommandWindow::fixSales()
{
    if (!asked(maintenance::FixSalesQuestion()))
        return;
    runLogged(QStringLiteral("Fix Sales"), [&] { tellRepair(maintenance::FixSalesPostings(sd::gcnCompany()), QStringLiteral("Done")); });
}

void frmCommandWindow::fixReturns()
{
    if (!asked(maintenance::FixReturnsQuestion()))
        return;
    runLogged(QStringLiteral("Fix Sales Return"),
              [&] { tellRepair(maintenance::FixReturnPostings(sd::gcnCompany()), QStringLiteral("Done")); });
}

void frmCommandWindow::repostEvery()
{
    // Starts without a question. withProgress is an argument of tellRepair, so the whole reposting
    // and its window are finished before the message is shown.
    runLogged(QStringLiteral("Sales Discount"), [&] {
        tellRepair(withProgress(QStringLiteral("Posting vouchers again"),
                                [](const maintenance::RepostProgress& p) { return maintenance::RepostEveryVoucher(sd::gcnCompany(), p); }),
                   QStringLiteral("dONE"));
    });
}

void frmCommandWindow::repostMigrated()
{
    runLogged(QStringLiteral("Update Migrated"), [&] {
        tellRepair(withProgress(QStringLiteral("Posting migrated bills again"),
                                [](const maintenance::RepostProgress& p) { return maintenance::RepostMigrated(sd::gcnCompany(), p); }),
                   QStringLiteral("Done"));
    });
}

void frmCommandWindow::fixLostSales()
{
    if (!asked(maintenance::FixLostSalesQuestion()))
        return;
    runLogged(QStringLiteral("Fix Lost Sales from StockHistory"), [&] {
        // The last argument, true, gives a successful result the exclamation icon.
        tellRepair(withProgress(QStringLiteral("Posting sales again"),
                                [](const maintenance::RepostProgress& p) { return maintenance::FixLostSales(sd::gcnCompany(), p); }),
                   QStringLiteral("Done ...."), true);
    });
}

void frmCommandWindow::custCardPatch()
{
    if (!asked(maintenance::CustCardQuestion()))
        return;
    runLogged(QStringLiteral("Cust Card Patch"), [&] {
        tellRepair(withProgress(QStringLiteral("Posting card bills again"),
                                [](const maintenance::RepostProgress& p) { return maintenance::CustCardPatch(sd::gcnCompany(), p); }),
                   QStringLiteral("Updations over"));
    });
}

void frmCommandWindow::fixNoteVouchers()
{
    runLogged(QStringLiteral("fix Voucher (recept credit note)"),
              [&] { tellRepair(maintenance::FixNoteVouchers(sd::gcnCompany()), QStringLiteral("END")); });
}

void frmCommandWindow::updateDatabase()
{
    runLogged(QStringLiteral("Update Database"), [this] {
        cmdUpdateDatabase->setEnabled(false);
        // Turns the button back on when the lambda is left, also when UpdateDatabase throws;
        // runLogged handles that error afterwards. The message below still appears with the button
        // off.
        struct Enable {
            QPushButton* b;
            ~Enable() { b->setEnabled(true); }
        } enable{cmdUpdateDatabase};
        maintenance::UpdateDatabase(sd::gcnCompany());
        sd::ShowInfo(QStringLiteral("updated"));
    });
}

void frmCommandWindow::fixCollation()
{
    runLogged(QStringLiteral("FixCollation"), [] {
        // Asks the engine for the columns that compare by case and shows their names, one to a
        // line. An empty list goes straight to the closing message.
        const QStringList columns = maintenance::CaseSensitiveColumns(sd::gcnCompany());
        if (!columns.isEmpty())
            sd::ShowWarning(QStringLiteral("These text columns compare letters with regard to case:\n") + columns.join(u'\n'));
        sd::ShowInfo(QStringLiteral("Done"));
    });
}

void frmCommandWindow::dbCheck()
{
    runLogged(QStringLiteral("DB Check"), [this] {
        const maintenance::DbCheckResult r = maintenance::CheckDatabase(sd::gcnCompany(), AppState.gstrCompanyCode);
        // An empty logFile means there is no log to show. Otherwise its text opens in a read-only
        // modal window, and the closing message waits until that is dismissed.
        if (!r.logFile.isEmpty()) {
            QDialog view(this);
            view.setWindowTitle(r.logFile);
            auto* lay = new QVBoxLayout(&view);
            auto* text = new QPlainTextEdit(&view);
            text->setReadOnly(true);
            text->setPlainText(mdlSalesPrint::ReadWriteTextFile(r.logFile, true));
            lay->addWidget(text);
            view.resize(700, 400);
            view.exec();
        }
        sd::MsgBox(QStringLiteral("Check db completed "), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    });
}

void frmCommandWindow::backupUsers()
{
    runLogged(QStringLiteral("Backup user creation"), [] {
        const maintenance::BackupRoles made = maintenance::CreateBackupRoles(sd::gcnCompany());
        sd::ShowInfo(maintenance::BackupRolesMessage(made));
    });
}

// Both upgrade buttons end here: true stands for KeyMethod::Query, false for KeyMethod::Progress.
// The caption of the matching button becomes the log entry.
void frmCommandWindow::upgradeKeys(bool queryMethod)
{
    if (sd::MsgBox(maintenance::MajorUpdateQuestion(), sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(),
                   sd::MsgResult::No) != sd::MsgResult::Yes)
        return;
    runLogged(queryMethod ? cmdUpgradeQuery->text() : cmdUpgradeProgress->text(), [&] {
        cmdUpgradeQuery->setEnabled(false);
        frmInitialize progress(this);
        progress.cmdSkip->setText(QStringLiteral("Cancel"));
        progress.cmdSkip->setVisible(true);
        progress.show();
        const maintenance::KeyRun run = maintenance::UpgradeBatchKeys(
            sd::gcnCompany(), queryMethod ? maintenance::KeyMethod::Query : maintenance::KeyMethod::Progress,
            [&](int done, int total, const QString& caption) {
                progress.prg->setMaximum(total);
                progress.lblCAption->setText(caption);
                progress.step(done);
                return !progress.skipped();
            });
        progress.close();
        cmdUpgradeQuery->setEnabled(true);
        // The order matters: refused and cancelled have texts of their own and are tested before
        // the error, and the done message is left for a run with none of the three.
        if (run.refused)
            sd::MsgBox(maintenance::NoMrpRefusal(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        else if (run.cancelled)
            sd::ShowInfo(QStringLiteral("Cancelled: nothing was changed."));
        else if (!run.error.isEmpty())
            sd::ShowWarning(run.error + QStringLiteral("\nNothing was changed."));
        else
            sd::ShowInfo(QStringLiteral("Done...."));
    });
}

void frmCommandWindow::fixBatchUnique()
{
    runLogged(QStringLiteral("Fix batch Unique"), [this] {
        cmdFixBatchUnique->setEnabled(false);
        // Progress is shown as the button's caption, so events are processed to let it repaint.
        // The callback returns true every time, so this run offers no way to cancel.
        const maintenance::KeyRun run = maintenance::FixBatchUnique(sd::gcnCompany(), [this](int, int, const QString& caption) {
            cmdFixBatchUnique->setText(caption);
            QCoreApplication::processEvents();
            return true;
        });
        cmdFixBatchUnique->setEnabled(true);
        if (!run.error.isEmpty())
            sd::ShowWarning(run.error + QStringLiteral("\nNothing was changed."));
        sd::ShowInfo(QStringLiteral("Done"));
    });
}

void frmCommandWindow::activateIntegrity()
{
    runLogged(QStringLiteral("Activate Integrity checking"), [] { companydb::integrity::CreateIntegrityTriggers(sd::gcnCompany()); });
}

void frmCommandWindow::checkStockSalesPurchase()
{
    runLogged(QStringLiteral("Check Stock & Sales Purchase"), [] {
        // The two checks are independent; answering No to this one still leads to the next.
        if (sd::AskYesNo(QStringLiteral("Do you want to check Sales & Stock Integrity"))) {
            // The input box shows the numbers in a field they can be copied from, and its answer
            // is not used. Numbers 12 and 15 appear as "12 - 15".
            const QStringList numbers = maintenance::SalesWithoutStock(sd::gcnCompany());
            if (!numbers.isEmpty())
                sd::InputBox(QStringLiteral("Update the sales vouchers : "), QString(), numbers.join(QStringLiteral(" - ")));
        }
        if (sd::AskYesNo(QStringLiteral("Do you want to check Purchase & Stock Integrity"))) {
            // The cells of a movement are joined with commas and the movements with a bar, which
            // puts them all on a single line: two movements read "a, b|c, d".
            QStringList rows;
            for (const QStringList& m : maintenance::MovementsWithoutBatch(sd::gcnCompany()))
                rows << m.join(QStringLiteral(", "));
            if (!rows.isEmpty())
                sd::InputBox(QStringLiteral("Update the These vouchers : "), QString(), rows.join(u'|'));
        }
    });
}

void frmCommandWindow::pushWeighing()
{
    const auto number = sd::InputBox(QStringLiteral("Enter Invoice number.(Numeric only)"));
    if (!number)
        return;
    runLogged(QStringLiteral("Push Weighing Machine data ") + number->left(20), [&] {
        // A negative result stands for a number that is not plain digits; any other result passes
        // without a message here.
        if (maintenance::PushWeighingBill(sd::gcnCompany(), *number) < 0)
            sd::ShowWarning(QStringLiteral("Enter the invoice number in digits only."));
    });
}

void frmCommandWindow::startChecking()
{
    runLogged(QStringLiteral("Start Checking"), [this] {
        // The alarm and the red background of an earlier check are cleared first, so they do not
        // remain if this check breaks off with an error.
        alarm_ = false;
        txtDiagnostic->setStyleSheet(QStringLiteral("background-color: white"));
        // True when batch codes are in use or the serial number mode is 1; the engine receives it
        // along with the connection.
        const bool opening = AppState.gblnBatchCode || AppState.gintSerialNoMode == 1;
        const maintenance::Diagnosis d = maintenance::StartChecking(sd::gcnCompany(), opening);
        txtDiagnostic->setPlainText(d.lines.join(u'\n'));
        alarm_ = d.alarm;
        if (d.alarm)
            txtDiagnostic->setStyleSheet(QStringLiteral("background-color: red"));
    });
}

void frmCommandWindow::openManagementTool()
{
    // The tool is this computer's own choice; no password goes on its command line (the server
    // tool asks, or reads the user's own password file).
    const QString tool = sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("MSETOOL"));
    if (tool.trimmed().isEmpty()) {
        sd::ShowInfo(QStringLiteral("No database tool is set for this computer (setting MSETOOL)."));
        return;
    }
    const sd::ConnectionConfig& cfg = sd::gcnCompany().config();
    QStringList args;
    // SQLite gets the file path as the sole argument; otherwise the tool gets host, port and
    // database name as options.
    if (cfg.engine == sd::Engine::SQLite) {
        args << cfg.sqliteFile;
    } else {
        QString host, port, dbname;
        // From "host=db1 port=5432 dbname=shop" this picks db1, 5432 and shop. Other keys are
        // passed over, which keeps the rule above about passwords. The value is everything after
        // the first equal sign, further equal signs included.
        for (const QString& part : cfg.pgConnInfo.split(u' ', Qt::SkipEmptyParts)) {
            const QString key = part.section(u'=', 0, 0), value = part.section(u'=', 1);
            if (key == QLatin1String("host"))
                host = value;
            else if (key == QLatin1String("port"))
                port = value;
            else if (key == QLatin1String("dbname"))
                dbname = value;
        }
        args << QStringLiteral("--host") << host << QStringLiteral("--port") << port << QStringLiteral("--dbname") << dbname;
    }
    logRun(6, QStringLiteral("MSE"), tool);
    // The tool runs on its own and can outlive this program; a false return means it could not be
    // started.
    if (!QProcess::startDetached(tool, args))
        sd::ShowWarning(QStringLiteral("The database tool could not be started: ") + tool);
}

namespace maintenance {

void registerWindows()
{
    // The factory runs when the window is requested, so the administrator check is made at that
    // moment and not at registration. A refusal is logged and yields nullptr in place of a window.
    sd::registerWindow(kForm, [](const sd::OpenRequest&) -> QWidget* {
        if (!AppState.gblnAdminUser) {
            sd::ShowWarning(QStringLiteral("The Command Window is open to administrators only."));
            mdlMain::LogUserAction(6, kAction, kForm, QStringLiteral("refused: not an administrator"));
            return nullptr;
        }
        logRun(6, QStringLiteral("opened"));
        return sd::singleWindow<frmCommandWindow>(false);
    });
}

}  // namespace maintenance
