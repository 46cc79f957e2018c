/*
 * Carries out the company tasks as dialogs: the user's right is checked, questions are asked, the
 * work runs inside told(), and the outcome is logged and shown. told() turns an AdminError or
 * sd::DbError into a message and a false result, so a task stops at its first failed step. What a
 * step yields is handed out through variables its lambda captures by reference. Steps that need
 * the open company's connection, such as reading its backup folder or comparing codes with it,
 * must come before a restore lets that connection go. BackupAtExit asks nothing and checks no
 * right.
 */
#include "companydb/window/CompanyTasks.h"

#include "companydb/AdminError.h"
#include "companydb/Attach.h"
#include "companydb/Backup.h"
#include "companydb/Companies.h"
#include "companydb/Restore.h"
#include "companydb/Upkeep.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/LauncherHooks.h"
#include "core/users/Permission.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QFileInfo>

namespace companydb::ui {

namespace {

const QString kForm = QStringLiteral("frmCompanySettings");

// The hourglass while a long task runs.
class Busy {
public:
    // Qt stacks override cursors, so each Busy must take off exactly the one it put on. The
    // destructor does that also when the task throws.
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
};

// Runs a task; its failure told. False then.
template <typename Fn>
bool told(Fn&& fn)
{
    // Busy lives inside the try block, so the hourglass is gone before a handler shows its
    // message. Exceptions of other types pass through to the caller.
    try {
        Busy busy;
        fn();
        return true;
    } catch (const AdminError& e) {
        Tell(e);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    return false;
}

// The open company's backup folder (its setting), or the data folder's Backup.
QString backupFolder()
{
    // The folder setting is read over the company's connection, so with no company open the data
    // folder's Backup is used.
    if (!sd::hasCompanyConnection())
        return sd::paths::backup();
    // A setting that yields no folder falls back to the same default as having no company open.
    const std::optional<QString> f = BackupFolderOf(ReadBackupSettings(sd::gcnCompany()).folder);
    return f ? *f : sd::paths::backup();
}

void log(int type, const QString& action, const QString& newData)
{
    // With no company open the row is skipped; the task itself still counts as done.
    if (sd::hasCompanyConnection())
        mdlMain::LogUserAction(type, action, kForm, QString(), newData);
}

bool isOpenCompany(const QString& code)
{
    // gstrDatabaseName alone is not enough: the connection must be there as well. Case is ignored,
    // so "SHOP1" and "shop1" are the same company.
    return sd::hasCompanyConnection() && code.compare(gstrDatabaseName, Qt::CaseInsensitive) == 0;
}

QString companyName(const QString& code)
{
    // A code missing from the list is returned as its own name, so messages always have something
    // to show.
    for (const CompanyInfo& c : ListCompanies(sd::gcnStartup()))
        if (c.code.compare(code, Qt::CaseInsensitive) == 0)
            return c.name;
    return code;
}

void backupOf(const sd::ConnectionConfig& cfg, const QString& code)
{
    // Filled by the lambda below. After a failure the function returns first, so no log row or
    // message carries an empty path.
    QString path;
    // backupFolder() is called inside the lambda so that a database error while reading the
    // setting is told like one from the backup.
    if (!told([&] { path = BackupCompany(cfg, code, BackupKind::Manual, backupFolder()); }))
        return;
    log(2, QStringLiteral("Backup Database"), QStringLiteral("Backup : ") + path);
    sd::ShowInfo(QStringLiteral("The company %1 was backed up to\n%2").arg(code, path));
}

}  // namespace

void BackupOpenCompany()
{
    // The connection is tested first because gcnCompany() is used below for the configuration to
    // back up.
    if (!sd::hasCompanyConnection() || !mdlControlManager::CheckPermission(mdlRights::New, QStringLiteral("Backup Database")))
        return;
    backupOf(sd::gcnCompany().config(), gstrDatabaseName);
}

void BackupListedCompany(const QString& code)
{
    if (!mdlControlManager::CheckPermission(mdlRights::New, QStringLiteral("Backup Database")))
        return;
    // The listed company need not be open, so its configuration is built from the server and the
    // code.
    backupOf(sd::currentServer().company(code), code);
}

void BackupAllCompanies()
{
    if (!mdlControlManager::CheckPermission(mdlRights::New, QStringLiteral("Backup Database")))
        return;
    QStringList done, failed;
    // The result is not needed: if listing the companies fails, both lists stay empty and the
    // function ends quietly after the message.
    told([&] {
        // Read once, so every company's backup goes to the same folder: the open company's, or the
        // default.
        const QString folder = backupFolder();
        for (const CompanyInfo& c : ListCompanies(sd::gcnStartup())) {
            // Caught per company, so one failure does not stop the rest. With three companies and
            // the second failing, done holds two paths and failed one line.
            try {
                done << BackupCompany(sd::currentServer().company(c.code), c.code, BackupKind::Manual, folder);
            } catch (const AdminError& e) {
                failed << c.code + QStringLiteral(": ") + e.message();
            } catch (const sd::DbError& e) {
                failed << c.code + QStringLiteral(": ") + e.message();
            }
        }
    });
    QString text = done.isEmpty() ? QString() : QStringLiteral("Backed up:\n") + done.join(u'\n');
    if (!failed.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) + QStringLiteral("Not backed up:\n") + failed.join(u'\n');
    // Nothing was backed up and nothing failed: either the list was empty or its error has been
    // told already.
    if (text.isEmpty())
        return;
    log(2, QStringLiteral("Backup All Companies"), done.join(u';'));
    if (failed.isEmpty())
        sd::ShowInfo(text);
    else
        sd::ShowWarning(text);
}

bool RestoreCompanyAsked(const QString& suggested)
{
    if (!mdlControlManager::CheckPermission(mdlRights::New, QStringLiteral("Restore Database")))
        return false;
    if (sd::MsgBox(QStringLiteral("Restore operation requires to close the application in Server andall client systems. "
                                  "Click Yes after closing client systems"),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes)
        return false;
    // Kept for the whole restore. Once the company's connection is let go below, backupFolder()
    // would give the default folder instead of the company's own.
    const QString folder = backupFolder();
    const std::optional<QString> file =
        sd::ChooseOpenFile(folder, QStringLiteral("StoreDesk backups (*.zip)"), QStringLiteral("Restore Database"));
    if (!file)
        return false;
    const sd::ServerConfig& server = sd::currentServer();
    BackupManifest m;
    // The manifest is read before anything changes; its name, code, time and computer fill the
    // questions that follow.
    if (!told([&] { m = ReadBackup(*file, server.engine); }))
        return false;
    const QString made = m.made.toString(QStringLiteral("dd-MMM-yyyy hh:mm"));
    // The code offered is the caller's suggestion if there is one, else the backup's own; the user
    // may type another.
    const std::optional<QString> asked =
        sd::InputBox(QStringLiteral("Restore the backup of %1 (%2, made %3 on %4) as the company code:")
                         .arg(m.name, m.code, made, m.computer),
                     QStringLiteral("Restore Database"), suggested.isEmpty() ? m.code : suggested);
    if (!asked)
        return false;
    const QString code = asked->trimmed();
    std::optional<QString> listed;
    // A malformed code is thrown as an AdminError so that told() shows it like any other failure.
    // If listed stays empty, the code is new and nothing is replaced.
    if (!told([&] {
            if (!sd::isValidCompanyCode(code))
                throw AdminError(QStringLiteral("\"%1\" is not a company code: a code holds only letters, digits and _ "
                                                "and begins with a letter (at most 50 characters).")
                                     .arg(code));
            listed = ListedCode(sd::gcnStartup(), code);
        }))
        return false;
    const QString question =
        listed ? QStringLiteral("The company %1 (%2) will be replaced by the backup made %3. A backup of the company as it "
                                "is now is made first.\n\nRestore the backup over %1?")
                     .arg(companyName(*listed), *listed, made)
               : QStringLiteral("The backup of %1 made %2 will be restored as the new company %3.\n\nRestore it?")
                     .arg(m.name, made, code);
    if (sd::MsgBox(question, sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) !=
        sd::MsgResult::Yes)
        return false;
    // Worked out now because isOpenCompany() needs the connection that is about to be let go.
    const bool open = listed && isOpenCompany(*listed);
    if (open) {
        // The company is restored alone: every window closed and this computer's connection let go.
        if (!sd::launcher::CloseAllWindows())
            return false;
        sd::takeCompanyConnection().reset();
    }
    RestoreOutcome out;
    // The result is kept rather than acted on at once, because the connection must be reopened
    // after a failure too.
    const bool ok = told([&] { out = RestoreCompany(server, sd::gcnStartup(), *file, code, folder); });
    // After a failure the session goes on with its company; after a success the log row below
    // needs the connection.
    if (open)
        told([] { mdlConnection::OpenCompanyConnection(); });
    if (!ok)
        return false;
    log(2, QStringLiteral("Restore Database"),
        QStringLiteral("Restore : %1 as %2%3").arg(*file, out.code, out.replaced ? QStringLiteral(" (over)") : QString()));
    QString text = QStringLiteral("The backup was restored as the company %1.").arg(out.code);
    if (!out.safetyBackup.isEmpty())
        text += QStringLiteral("\nThe company as it was is kept in\n%1").arg(out.safetyBackup);
    sd::ShowInfo(text);
    if (open) {
        // The session's company was replaced under it: work goes on only after a login.
        sd::takeCompanyConnection().reset();
        sd::launcher::LogInAgain(out.code);
    }
    return true;
}

bool AttachCompanyAsked()
{
    // Attaching adds a company to the list, so it asks for the same right as creating one.
    if (!mdlControlManager::CheckPermission(mdlRights::New, QStringLiteral("Create Company")))
        return false;
    const sd::ServerConfig& server = sd::currentServer();
    QString code;
    QString name;
    if (server.engine == sd::Engine::SQLite) {
        const std::optional<QString> file = sd::ChooseOpenFile(
            sd::paths::home(), QStringLiteral("StoreDesk company databases (*.db)"), QStringLiteral("Attach Company"));
        if (!file)
            return false;
        // The file's name is offered only if it can be a code: "shop1.db" offers "shop1", while
        // "shop.old.db" gives "shop.old", whose dot is not allowed, and the box starts empty.
        const QString base = QFileInfo(*file).completeBaseName();
        const std::optional<QString> asked =
            sd::InputBox(QStringLiteral("Attach %1 as the company code:").arg(*file), QStringLiteral("Attach Company"),
                         sd::isValidCompanyCode(base) ? base : QString());
        if (!asked)
            return false;
        code = asked->trimmed();
        if (!told([&] { name = AttachSqliteFile(server, sd::gcnStartup(), *file, code); }))
            return false;
    } else {
        QStringList unlisted;
        if (!told([&] { unlisted = UnlistedCompanies(sd::gcnStartup()); }))
            return false;
        if (unlisted.isEmpty()) {
            sd::ShowInfo(QStringLiteral("Every company database on the server is listed already."));
            return false;
        }
        const std::optional<QString> asked =
            sd::InputBox(QStringLiteral("Companies on the server that are not listed: %1\n\nAttach which one?")
                             .arg(unlisted.join(QStringLiteral(", "))),
                         QStringLiteral("Attach Company"), unlisted.first());
        if (!asked)
            return false;
        // The answer is free text, so " Shop1 " is looked for as "shop1". The code AttachSchema
        // returns is the one used from here on, and the name is then read from the list.
        if (!told([&] {
                code = AttachSchema(server, sd::gcnStartup(), asked->trimmed().toLower());
                name = companyName(code);
            }))
            return false;
    }
    log(2, QStringLiteral("Attach Company"), QStringLiteral("Company : %1, %2").arg(code, name));
    sd::ShowInfo(QStringLiteral("The company %1 is attached as %2.").arg(name, code));
    return true;
}

bool DeleteCompanyAsked(const QString& code)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, QStringLiteral("Delete Company")))
        return false;
    if (isOpenCompany(code)) {
        sd::ShowWarning(QStringLiteral("The company %1 is open. Log in to another company to delete this one.").arg(code));
        return false;
    }
    QString name;
    // Looked up before the questions, which name the company; if the list cannot be read, nothing
    // is deleted.
    if (!told([&] { name = companyName(code); }))
        return false;
    if (sd::MsgBox(QStringLiteral("Delete the company %1 (%2)? Its database is removed after a backup of it.").arg(name, code),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return false;
    if (sd::MsgBox(QStringLiteral("Are you sure? The company %1 (%2) with all its books is removed; only its backup is "
                                  "kept.")
                       .arg(name, code),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Exclamation, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return false;
    QString backup;
    // The open company's name is passed along with the code to delete. The path that comes back
    // may be empty, and the message then leaves the backup out.
    if (!told([&] { backup = DeleteCompany(sd::currentServer(), sd::gcnStartup(), code, gstrDatabaseName, backupFolder()); }))
        return false;
    log(4, QStringLiteral("Delete Company"), QStringLiteral("Company : %1, %2; backup %3").arg(code, name, backup));
    sd::ShowInfo(backup.isEmpty() ? QStringLiteral("The company %1 was deleted.").arg(code)
                                  : QStringLiteral("The company %1 was deleted. Its backup is\n%2").arg(code, backup));
    return true;
}

void BackupAtExit()
{
    if (!sd::hasCompanyConnection())
        return;
    // Held to the end of the function, so the hourglass covers the whole backup.
    Busy busy;
    AutomaticBackupOrSay(sd::gcnCompany(), gstrDatabaseName);
}

}  // namespace companydb::ui
