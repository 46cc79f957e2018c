#pragma once
// What the console prepares for programs outside StoreDesk: the two server roles of a backup
// tool and a weighing-machine system, and one saved bill copied into the weighing log.

#include "core/db/Db.h"

#include <QStringList>

namespace maintenance {

struct RoleMade {
    QString name;
    QString password;  // made afresh, shown once, never stored or logged
};
struct BackupRoles {
    QVector<RoleMade> roles;
    QStringList errors;  // a statement that failed, and the run went on
    QString refusal;     // why nothing was made (an embedded database has no logins)
};
// "bkpuser" (reads the item and stock views) and "sd" (adds and reads the weighing log), each with
// a random password; on SQLite nothing.
BackupRoles CreateBackupRoles(sd::Db& db);
// The message that shows what was made.
QString BackupRolesMessage(const BackupRoles& made);

// "Push Weighing Machine data": the lines of the sale numbered invoiceNo (digits only) written
// into KPRT_Logs as machine 10's; returns the rows written (0 for a number no bill has). A text
// that is no number writes nothing and returns -1.
int PushWeighingBill(sd::Db& db, const QString& invoiceNo);

}  // namespace maintenance
