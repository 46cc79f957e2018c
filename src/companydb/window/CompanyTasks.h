#pragma once
// What the company window and the main window's Tools menu do with companies: back up, restore,
// attach and delete. Each checks the user's right, asks what it must, tells what it did and
// writes a user-log row.

#include <QString>

namespace companydb::ui {

// "&Backup Database...": the open company into its backup folder; the path told.
void BackupOpenCompany();
// A listed company (the company window's Backup).
void BackupListedCompany(const QString& code);
// "Backup All Companies...": every active company; what was written and what failed told.
void BackupAllCompanies();
// "&Restore Database": the question of every computer, the backup file, the code to restore it
// as (suggested: the backup's own), a question naming the company. Restoring the open company
// closes every window and ends at the login window. True when restored.
bool RestoreCompanyAsked(const QString& suggested = QString());
// SQLite: a database file chosen and a code for it; PostgreSQL: a company of the server that is
// not listed. True when attached.
bool AttachCompanyAsked();
// Asked twice, backed up, then removed with its catalogue row; never the open company.
bool DeleteCompanyAsked(const QString& code);
// At exit, for a company that asks for it: the automatic backup. A failure is told and the
// program goes on ending.
void BackupAtExit();

// The company window's opener (the launcher's "CreateCompany" and "DeleteCompany").
void registerWindows();

}  // namespace companydb::ui
