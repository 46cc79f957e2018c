#pragma once
// Users (tblUserMaster) and their groups (tblUserGroup): the login check, the saving of users
// and groups, and password changes. Passwords are stored as hashes (Passwords.h) only.
//
// The seeded administrator ADMIN has no stored password until one is set: until then its
// password is the company setting kAdminPasswordKey (default kAdminPasswordDefault).

#include "core/db/Db.h"

#include <QVector>
#include <optional>

namespace mdlUsers {

inline constexpr const char* kAdminUserName = "ADMIN";
inline constexpr const char* kAdminPasswordKey = "DEFAULTADMINPASSWORD";
inline constexpr const char* kAdminPasswordDefault = "tulip";

struct UserRecord {
    qint64 id = 0;
    QString userName;
    QString fullName;
    qint64 groupId = 0;
    bool active = true;             // status 1; 0 is a blocked user
    bool changePwdOnLogon = false;
    QString groupName;
    QString rights;
    bool admin = false;             // the group is an administrators' group, or the user is ADMIN
};

struct GroupRecord {
    qint64 id = 0;
    QString name;
    QString rights;
    bool admin = false;
};

std::optional<UserRecord> FindUser(sd::Db& db, const QString& userName);
std::optional<UserRecord> LoadUser(sd::Db& db, qint64 id);
std::optional<GroupRecord> LoadGroup(sd::Db& db, qint64 id);
QVector<GroupRecord> ListGroups(sd::Db& db);
QStringList ListUserNames(sd::Db& db);

// The password check of a log-in. On failure, message is what the user is told; nothing is written.
struct LoginCheck {
    bool ok = false;
    QString message;
    UserRecord user;
};
LoginCheck CheckUserPassword(sd::Db& db, const QString& userName, const QString& password);
bool PasswordMatches(sd::Db& db, const UserRecord& user, const QString& password);

// Saves a new user (id 0: gets the next id) or an existing one; a non-empty password replaces
// the stored one. Throws sd::DbError (a user name in use is a unique violation).
qint64 SaveUser(sd::Db& db, UserRecord& user, const QString& newPassword);
void SetPassword(sd::Db& db, qint64 userId, const QString& newPassword);
qint64 SaveGroup(sd::Db& db, GroupRecord& group);

}  // namespace mdlUsers
