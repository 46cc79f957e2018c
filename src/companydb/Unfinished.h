#pragma once
// What a backup or restore works under before its result has its final name, and the clearing of
// what one that never finished left (a kill, a power cut): company-sized copies that nothing else
// removes. A work folder carries a mark its program holds while it runs; the system lets go of
// the mark when the program ends, however it ends. On PostgreSQL a staging schema is worked on
// by sessions that name it (sd::sessionName), and one that no session names is left over.

#include "core/db/ServerConfig.h"

#include <QStringList>

namespace companydb {

// The mark of a work folder (made when missing), held by this program until destroyed.
class WorkMark {
public:
    explicit WorkMark(const QString& folder);
    ~WorkMark();
    WorkMark(const WorkMark&) = delete;
    WorkMark& operator=(const WorkMark&) = delete;
    bool held() const { return fd_ >= 0; }  // false: another program holds it
    static QString fileName();              // the mark's file in the folder

private:
    int fd_ = -1;
};

// Empties a work folder whose mark this program holds, the mark left in place.
void EmptyWorkFolder(const QString& folder);

// Names of what a restore or a year end builds before the company has its final name: SQLite
// folders of the data folder (".restore-CODE", ".split-CODE"), PostgreSQL schemas
// ("sdrestore_x", "sdsplit_x", and the company a swap retires, "sdold_x").
bool IsStagingName(const QString& name);
// Whether a SQLite file lies in such a folder.
bool InStagingFolder(const QString& file);

// Each clears what an unfinished one of this computer left and returns what it removed.
QStringList ClearUnfinishedBackups(const QString& backupFolder);
QStringList ClearUnfinishedRestores(const sd::ServerConfig& server, sd::Db& catalogue);
// At start-up: both, in the data folder's own backup folder.
QStringList ClearUnfinished(const sd::ServerConfig& server, sd::Db& catalogue);

}  // namespace companydb
