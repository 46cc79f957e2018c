/*
 * Runs the dialogs around logging in: a timed splash, the choice of database engine, the company
 * login and two prompts for a user name and password. The four form dialogs build their controls,
 * connect the buttons and then apply the shared styling and entry wiring; key filters go on after
 * that wiring so that they see Enter first. Input is mostly checked in accept(), which returns
 * without calling QDialog::accept() when something is refused, so the dialog stays open.
 * frmPassword instead closes on OK either way and leaves its outcome in a button property.
 */
#include "core/ui/LoginWindows.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "core/users/Users.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using sdui::button;
using sdui::named;

namespace {
// Enter in a dialog's password box presses its OK: the password is what the user types last.
// Installed after the entry wiring, so that it is asked before the wiring moves the focus on.
class EnterPressesOk : public QObject {
public:
    // The box is the parent of its filter, so the filter is deleted with it and the bare new at
    // the call sites needs no matching delete.
    EnterPressesOk(QLineEdit* box, QPushButton* ok) : QObject(box), ok_(ok) { box->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* ev) override
    {
        if (ev->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(ev)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // click() does nothing on a disabled button, yet the key is still consumed, so Enter does
        // not go on to the box or to filters installed earlier.
        ok_->click();
        return true;
    }

private:
    // Not owned: the button belongs to the same dialog as the box.
    QPushButton* ok_;
};
}  // namespace

// ---- frmSplash -------------------------------------------------------------------------

frmSplash::frmSplash(int milliseconds, QWidget* parent) : QDialog(parent, Qt::SplashScreen)
{
    setObjectName(QStringLiteral("frmSplash"));
    auto* lay = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("<h1>StoreDesk 6.3</h1><p>Retail, pharmacy and distribution</p>"), this);
    title->setAlignment(Qt::AlignCenter);
    lay->addWidget(title);
    resize(420, 220);
    const QString help = sd::paths::home() + QStringLiteral("/Help/StoreDesk6.3.chm");
    // The property is set only when the file exists, so code reading HelpFile gets an invalid
    // value where no help is installed.
    if (QFile::exists(help))
        qApp->setProperty("HelpFile", help);
    // Only prepared here. Starting it in the constructor would use up the display time before the
    // splash is on the screen; showEvent starts it.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(milliseconds);
    connect(timer_, &QTimer::timeout, this, &QDialog::accept);
}

void frmSplash::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    timer_->start();
}

int frmSplash::exec()
{
    // A slow machine may finish the splash inside show(), before any loop runs; the loop is
    // then never entered instead of waiting for an end that has already come.
    QEventLoop loop;
    // This must be connected before show(), so that an end of the dialog at any later moment
    // reaches the loop. A quit() sent before the loop runs has no effect, which is why visibility
    // is tested below.
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    // QDialog::exec() is bypassed here, so the modality it would have set has to be set by hand,
    // and before the window is shown.
    setWindowModality(Qt::ApplicationModal);
    show();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    // Accepted when the timer ran out, Rejected when the user dismissed the splash earlier.
    return result();
}

// ---- frmServerName ---------------------------------------------------------------------

frmServerName::frmServerName(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmServerName"));
    setWindowTitle(QStringLiteral("Database Server"));
    auto* form = new QFormLayout(this);
    // Radio buttons with the same parent exclude each other, so config() needs to look at only one
    // of the two.
    optSQLite = named(new QRadioButton(QStringLiteral("SQLite (this computer)"), this), "optSQLite");
    optPostgreSQL = named(new QRadioButton(QStringLiteral("PostgreSQL server"), this), "optPostgreSQL");
    txtDataFolder = named(new QLineEdit(this), "txtDataFolder");
    txtServer = named(new QLineEdit(this), "txtServer");
    txtServer->setPlaceholderText(QStringLiteral("host=shopserver dbname=storedesk user=counter1"));
    cboInstallType = named(new QComboBox(this), "cboInstallType");
    cboInstallType->addItems({QStringLiteral("SERVER"), QStringLiteral("CLIENT")});
    form->addRow(optSQLite);
    form->addRow(QStringLiteral("Data folder:"), txtDataFolder);
    form->addRow(optPostgreSQL);
    form->addRow(QStringLiteral("Connection:"), txtServer);
    form->addRow(QStringLiteral("Installation:"), cboInstallType);
    form->addRow(new QLabel(QStringLiteral("The database password is never kept here: use ~/.pgpass or PGPASSWORD."), this));
    cmdOK = button(this, "cmdOK", QStringLiteral("&OK"));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
    form->addRow(sdui::buttonRow({cmdOK, cmdCancel}));
    connect(cmdOK, &QPushButton::clicked, this, &frmServerName::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    sd::ServerConfig cur;
    QString why;
    // A failed load may leave cur partly filled, so it is replaced by a default configuration. The
    // window then opens with those defaults and the reason in why is not shown.
    if (sd::ServerConfig::load(cur, &why) != sd::ServerConfig::Status::Ok)
        cur = sd::ServerConfig{};
    (cur.engine == sd::Engine::SQLite ? optSQLite : optPostgreSQL)->setChecked(true);
    txtDataFolder->setText(cur.dataFolder);
    txtServer->setText(cur.pgConnInfo);
    // Any stored text other than CLIENT, whatever its case, selects SERVER: "client" gives index
    // 1, an empty text gives index 0.
    cboInstallType->setCurrentIndex(cur.installType.compare(QLatin1String("CLIENT"), Qt::CaseInsensitive) == 0 ? 1 : 0);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
}

sd::ServerConfig frmServerName::config() const
{
    sd::ServerConfig c;
    c.engine = optPostgreSQL->isChecked() ? sd::Engine::PostgreSQL : sd::Engine::SQLite;
    // Both texts are taken whichever engine is chosen, so switching the engine does not drop the
    // settings of the other one.
    c.dataFolder = txtDataFolder->text().trimmed();
    c.pgConnInfo = txtServer->text().trimmed();
    c.installType = cboInstallType->currentText();
    return c;
}

void frmServerName::accept()
{
    const sd::ServerConfig c = config();
    if (c.engine == sd::Engine::PostgreSQL && c.pgConnInfo.isEmpty()) {
        sd::ShowWarning(QStringLiteral("Please enter the connection of the PostgreSQL server."));
        txtServer->setFocus();
        return;
    }
    // Checked for either engine, because the connection text is saved even when SQLite is chosen.
    // The check has to come before save() so that a refused password is not written.
    if (c.passwordInConnInfo()) {
        sd::ShowWarning(QStringLiteral("Do not write the password into the connection: keep it in ~/.pgpass or PGPASSWORD."));
        txtServer->setFocus();
        return;
    }
    QString why;
    // When saving fails the reason is shown and the window stays open with the entries intact, so
    // the user can correct them or cancel.
    if (!c.save(&why)) {
        sd::ShowError(why);
        return;
    }
    // Off by default; a caller that opens this window while the program is already running on a
    // server has to set it before OK is pressed.
    if (blnShowREstartMessageonok)
        sd::ShowInfo(QStringLiteral("The database server is changed. Please restart StoreDesk."));
    QDialog::accept();
}

// ---- frmLogin --------------------------------------------------------------------------

frmLogin::frmLogin(const sd::ServerConfig& server, const QVector<mdlLogin::CompanyEntry>& companies, QWidget* parent)
    : QDialog(parent), server_(server), companies_(companies)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("StoreDesk 6.3 - Login"));
    auto* form = new QFormLayout(this);
    cboCompany = named(new QComboBox(this), "cboCompany");
    // Items are added in the order of the list, so a combo index is also an index into companies_;
    // accept() relies on this for the company name. Sorting or filtering the combo would break
    // that match. The code travels as item data, apart from the displayed text.
    for (const auto& c : companies)
        cboCompany->addItem(c.name + QStringLiteral(" (") + c.code + u')', c.code);
    txtUserName = named(new QLineEdit(this), "txtUserName");
    txtPassword = sdui::passwordBox(this, "txtPassword");
    dtpDate = named(new QDateEdit(QDate::currentDate(), this), "dtpDate");
    dtpDate->setCalendarPopup(true);
    form->addRow(QStringLiteral("&Company:"), cboCompany);
    form->addRow(QStringLiteral("&User Name:"), txtUserName);
    form->addRow(QStringLiteral("&Password:"), txtPassword);
    form->addRow(QStringLiteral("&Date:"), dtpDate);
    cmdOK = button(this, "cmdOK", QStringLiteral("&OK"));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"), false);
    form->addRow(sdui::buttonRow({cmdOK, cmdCancel}));
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(cboCompany, txtUserName);
    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, dtpDate);
    setTabOrder(dtpDate, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    // Enter on the last box logs in (after a date typed there is taken).
    dtpDate->installEventFilter(this);
    (companies.size() == 1 ? static_cast<QWidget*>(txtUserName) : cboCompany)->setFocus();
    // The login starts where the user left: the company last logged into, the name to be typed.
    chooseCompany(mdlLogin::LastCompany());
}

bool frmLogin::eventFilter(QObject* o, QEvent* e)
{
    if (o == dtpDate && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Shift+Enter is left to the normal handling. A plain Enter is consumed even when accept()
        // refuses the entries, so it does not act a second time in the date box.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier)) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmLogin::chooseCompany(const QString& code)
{
    if (code.isEmpty())
        return;
    // Codes are compared without regard to case and the first match wins. Without a match, the
    // selection and the focus stay as they were.
    for (int i = 0; i < cboCompany->count(); ++i)
        if (cboCompany->itemData(i).toString().compare(code, Qt::CaseInsensitive) == 0) {
            cboCompany->setCurrentIndex(i);
            txtUserName->setFocus();
            return;
        }
}

int frmLogin::exec()
{
    if (companies_.isEmpty()) {
        sd::ShowWarning(QStringLiteral("No company is listed on the database server (%1). A company has to be created "
                                       "or restored there before anyone can log in.")
                            .arg(server_.serverDisplayName()));
        // The dialog is never shown on this path, so the result is stored by hand to make result()
        // agree with the returned value.
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void frmLogin::accept()
{
    mdlLogin::LoginRequest req;
    const int i = cboCompany->currentIndex();
    // The index is -1 when the combo has no selection, and there is then no item data to read a
    // code from.
    if (i < 0) {
        sd::ShowWarning(QStringLiteral("Please select a company"));
        cboCompany->setFocus();
        return;
    }
    req.companyCode = cboCompany->itemData(i).toString();
    req.companyName = companies_.value(i).name;
    req.userName = txtUserName->text().trimmed();
    // Unlike the user name, the password is taken untrimmed, since spaces at its ends may belong
    // to it.
    req.password = txtPassword->text();
    req.workingDate = dtpDate->date();
    if (req.userName.isEmpty()) {
        mdlControlManager::CheckMandatory(txtUserName);
        return;
    }
    QString message;
    // A refused login clears only the password; company, name and date stay for the next try.
    // QDialog::accept() is reached only after Login succeeds, so an Accepted result means that the
    // user is logged in.
    if (!mdlLogin::Login(server_, req, &message)) {
        sd::ShowWarning(message);
        txtPassword->clear();
        txtPassword->setFocus();
        return;
    }
    QDialog::accept();
}

// ---- frmPassword -----------------------------------------------------------------------

frmPassword::frmPassword(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("Password"));
    auto* form = new QFormLayout(this);
    txtUserName = named(new QComboBox(this), "txtUserName");
    txtUserName->setEditable(true);
    TXTPASSWORD = sdui::passwordBox(this, "TXTPASSWORD");
    // The list of names is only a convenience: if the database cannot supply it, the box stays
    // empty and a name can still be typed, because the combo is editable.
    try {
        txtUserName->addItems(mdlUsers::ListUserNames(sd::gcnCompany()));
    } catch (const sd::DbError&) {
    }
    // Set after the items are added, because filling an empty combo selects its first entry and
    // would replace the text.
    txtUserName->setEditText(AppState.gstrUserName);
    form->addRow(QStringLiteral("User Name:"), txtUserName);
    form->addRow(QStringLiteral("Password:"), TXTPASSWORD);
    CmdOk = button(this, "CmdOk", QStringLiteral("&OK"));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"), false);
    form->addRow(sdui::buttonRow({CmdOk, cmdCancel}));
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        // Starts as false, so an unknown user, a wrong password and a database error all end as
        // Tag "0".
        bool ok = false;
        try {
            const auto user = mdlUsers::FindUser(sd::gcnCompany(), txtUserName->currentText());
            ok = user && mdlUsers::PasswordMatches(sd::gcnCompany(), *user, TXTPASSWORD->text());
        } catch (const sd::DbError& e) {
            sd::ShowError(e.message());
        }
        CmdOk->setProperty("Tag", ok ? QStringLiteral("1") : QStringLiteral("0"));
        // The dialog is accepted even when the password did not match. Callers must therefore ask
        // matched(), not the dialog result, whether the check succeeded.
        QDialog::accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // Clears an outcome left by an earlier OK, so that matched() is false after this button is
        // used.
        CmdOk->setProperty("Tag", QString());
        QDialog::reject();
    });
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    new EnterPressesOk(TXTPASSWORD, CmdOk);
    TXTPASSWORD->setFocus();
}

// ---- frmInterimPwd ---------------------------------------------------------------------

frmInterimPwd::frmInterimPwd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInterimPwd"));
    auto* form = new QFormLayout(this);
    lblCaption = named(new QLabel(this), "lblCaption");
    txtUserName = named(new QLineEdit(this), "txtUserName");
    txtPassword = sdui::passwordBox(this, "txtPassword");
    form->addRow(lblCaption);
    form->addRow(QStringLiteral("User Name:"), txtUserName);
    form->addRow(QStringLiteral("Password:"), txtPassword);
    cmdOK = button(this, "cmdOK", QStringLiteral("&OK"));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"), false);
    form->addRow(sdui::buttonRow({cmdOK, cmdCancel}));
    connect(cmdOK, &QPushButton::clicked, this, &frmInterimPwd::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmInterimPwd::reject);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    new EnterPressesOk(txtPassword, cmdOK);
    txtUserName->setFocus();
}

void frmInterimPwd::setCaption(const QString& caption)
{
    setWindowTitle(caption);
    lblCaption->setText(caption);
    // ShowType is read at this moment, so it must be set before setCaption() is called; otherwise
    // Cancel keeps the visibility that the earlier type gave it.
    cmdCancel->setVisible(ShowType != u"SESSIONEXPIRED");
}

void frmInterimPwd::accept()
{
    if (txtUserName->text().trimmed().isEmpty()) {
        mdlControlManager::CheckMandatory(txtUserName);
        return;
    }
    // For these two types the window closes only once Relogin succeeds. With any other type the
    // name and password are accepted unchecked, and the caller has to read the boxes and verify
    // them.
    if (ShowType == u"SESSIONEXPIRED" || ShowType == u"CHANGEUSER") {
        QString message;
        if (!mdlLogin::Relogin(txtUserName->text().trimmed(), txtPassword->text(), &message)) {
            sd::ShowWarning(message);
            txtPassword->clear();
            txtPassword->setFocus();
            return;
        }
    }
    QDialog::accept();
}

// Hiding Cancel would not be enough: Esc and closing the window also end up here in a QDialog, so
// the refusal has to be made in this override.
void frmInterimPwd::reject()
{
    // An expired session is left only by logging in again.
    if (ShowType == u"SESSIONEXPIRED")
        return;
    QDialog::reject();
}

// Only "1" converts to a non-zero number; "0", an empty Tag and one that was never set all give
// false.
bool frmPassword::matched() const { return CmdOk->property("Tag").toInt() != 0; }
