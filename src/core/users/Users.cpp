/*
 * Reads and saves users and their groups, and answers whether a name and password may log in. A
 * log-in runs through CheckUserPassword, which finds the user, has PasswordMatches compare the
 * password and looks at the blocked state last. Users are read together with their group, so one
 * UserRecord carries the rights string and the administrator flag. The stored password stays out
 * of that record; PasswordMatches reads it by user id when it is needed. Each save runs in one
 * transaction.
 */
#include "core/users/Users.h"

#include "core/Ids.h"
#include "core/Settings.h"
#include "core/users/Passwords.h"

namespace mdlUsers {

namespace {
// The LEFT JOIN keeps a user whose group does not exist; the group columns are then null. FindUser
// and LoadUser append their WHERE directly, so the blank at the end has to stay.
const QString kUserSelect = QStringLiteral(
    "SELECT u.UserID, u.UserName, u.FullName, u.GroupID, u.status, u.changepwdonlogon, g.GroupName, g.Rights, g.blnAdmin "
    "FROM tblUserMaster u LEFT JOIN tblUserGroup g ON g.ID = u.GroupID ");

UserRecord userFrom(const sd::Row& r)
{
    UserRecord u;
    u.id = r.id(QStringLiteral("UserID"));
    u.userName = r.text(QStringLiteral("UserName"));
    u.fullName = r.text(QStringLiteral("FullName"));
    u.groupId = r.id(QStringLiteral("GroupID"));
    // A null status counts as active; a stored 0 blocks the user.
    u.active = r.isNull(QStringLiteral("status")) || r.integer(QStringLiteral("status")) != 0;
    u.changePwdOnLogon = r.integer(QStringLiteral("changepwdonlogon")) != 0;
    u.groupName = r.text(QStringLiteral("GroupName"));
    u.rights = r.text(QStringLiteral("Rights"));
    // The name alone is enough for ADMIN, so it stays an administrator whatever group it is put
    // in.
    u.admin = r.integer(QStringLiteral("blnAdmin")) != 0 || u.userName.compare(QLatin1String(kAdminUserName), Qt::CaseInsensitive) == 0;
    return u;
}
}  // namespace

std::optional<UserRecord> FindUser(sd::Db& db, const QString& userName)
{
    // SaveUser stores the name trimmed, so the typed one is trimmed the same way before the
    // comparison.
    if (auto r = db.first(kUserSelect + QStringLiteral("WHERE u.UserName = ?"), {userName.trimmed()}))
        return userFrom(*r);
    return std::nullopt;
}

std::optional<UserRecord> LoadUser(sd::Db& db, qint64 id)
{
    if (auto r = db.first(kUserSelect + QStringLiteral("WHERE u.UserID = ?"), {id}))
        return userFrom(*r);
    return std::nullopt;
}

std::optional<GroupRecord> LoadGroup(sd::Db& db, qint64 id)
{
    auto r = db.first(QStringLiteral("SELECT ID, GroupName, Rights, blnAdmin FROM tblUserGroup WHERE ID = ?"), {id});
    if (!r)
        return std::nullopt;
    // The values follow the member order of GroupRecord (id, name, rights, admin). Moving a member
    // means changing this line and ListGroups too.
    return GroupRecord{r->id(QStringLiteral("ID")), r->text(QStringLiteral("GroupName")), r->text(QStringLiteral("Rights")),
                       r->integer(QStringLiteral("blnAdmin")) != 0};
}

QVector<GroupRecord> ListGroups(sd::Db& db)
{
    QVector<GroupRecord> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT ID, GroupName, Rights, blnAdmin FROM tblUserGroup ORDER BY GroupName")))
        out.push_back({r.id(QStringLiteral("ID")), r.text(QStringLiteral("GroupName")), r.text(QStringLiteral("Rights")),
                       r.integer(QStringLiteral("blnAdmin")) != 0});
    return out;
}

QStringList ListUserNames(sd::Db& db)
{
    QStringList out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT UserName FROM tblUserMaster ORDER BY UserName")))
        out << r.text(QStringLiteral("UserName"));
    return out;
}

bool PasswordMatches(sd::Db& db, const UserRecord& user, const QString& password)
{
    const QString stored = db.scalar(QStringLiteral("SELECT pwd FROM tblUserMaster WHERE UserID = ?"), {user.id}).toString();
    // Once a password is stored it alone decides; the company setting below no longer counts, even
    // for ADMIN.
    if (!stored.isEmpty())
        return mdlPasswords::VerifyPassword(password, stored);
    // The seeded administrator before its first password change: the company's setting.
    if (user.userName.compare(QLatin1String(kAdminUserName), Qt::CaseInsensitive) == 0) {
        const QString builtIn =
            mdlMain::SecretSetting(db, QLatin1String(kAdminPasswordKey), QLatin1String(kAdminPasswordDefault));
        // An empty setting refuses the log-in; otherwise an empty typed password would match it.
        return !builtIn.isEmpty() && builtIn.toCaseFolded() == password.toCaseFolded();
    }
    return false;  // a user without a password cannot log in
}

LoginCheck CheckUserPassword(sd::Db& db, const QString& userName, const QString& password)
{
    LoginCheck out;
    if (userName.trimmed().isEmpty()) {
        out.message = QStringLiteral("Please enter User Name");
        return out;
    }
    const std::optional<UserRecord> user = FindUser(db, userName);
    // An unknown name and a wrong password get the same message, so the answer does not tell which
    // names exist.
    if (!user || !PasswordMatches(db, *user, password)) {
        out.message = QStringLiteral("Invalid User Name or Password");
        return out;
    }
    // Tested after the password, so the blocked message is shown only to someone who gave the
    // right one.
    if (!user->active) {
        out.message = QStringLiteral("This user is blocked. Please contact your administrator.");
        return out;
    }
    out.ok = true;
    out.user = *user;
    return out;
}

void SetPassword(sd::Db& db, qint64 userId, const QString& newPassword)
{
    // Only the hash is written. The flag that asks for a change at the next log-on is left as it
    // is, and an id without a row changes nothing.
    db.exec(QStringLiteral("UPDATE tblUserMaster SET pwd = ? WHERE UserID = ?"), {mdlPasswords::HashPassword(newPassword), userId});
}

qint64 SaveUser(sd::Db& db, UserRecord& user, const QString& newPassword)
{
    // The user's row and the password belong to one transaction, so a failure in SetPassword does
    // not leave a half-saved user committed.
    sd::Transaction tx(db);
    if (user.id == 0) {
        user.id = mdlControlManager::GetNextID(db, QStringLiteral("tblUserMaster"), QStringLiteral("UserID"));
        db.exec(QStringLiteral("INSERT INTO tblUserMaster (UserID, UserName, GroupID, status, changepwdonlogon, FullName, CreatedOn) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {user.id, user.userName.trimmed(), user.groupId, user.active ? 1 : 0, user.changePwdOnLogon ? 1 : 0,
                 user.fullName, QDateTime::currentDateTime()});
    } else {
        db.exec(QStringLiteral("UPDATE tblUserMaster SET UserName = ?, GroupID = ?, status = ?, changepwdonlogon = ?, FullName = ? "
                               "WHERE UserID = ?"),
                {user.userName.trimmed(), user.groupId, user.active ? 1 : 0, user.changePwdOnLogon ? 1 : 0, user.fullName, user.id});
    }
    // The INSERT above does not set pwd, so a new user needs a password here: PasswordMatches
    // refuses an empty stored one for everybody but ADMIN.
    if (!newPassword.isEmpty())
        SetPassword(db, user.id, newPassword);
    tx.commit();
    return user.id;
}

qint64 SaveGroup(sd::Db& db, GroupRecord& group)
{
    sd::Transaction tx(db);
    if (group.id == 0) {
        // The new id is also written into the caller's record, so saving the same record again
        // takes the UPDATE branch.
        group.id = mdlControlManager::GetNextID(db, QStringLiteral("tblUserGroup"), QStringLiteral("ID"));
        db.exec(QStringLiteral("INSERT INTO tblUserGroup (ID, GroupName, Rights, blnAdmin) VALUES (?, ?, ?, ?)"),
                {group.id, group.name.trimmed(), group.rights, group.admin ? 1 : 0});
    } else {
        db.exec(QStringLiteral("UPDATE tblUserGroup SET GroupName = ?, Rights = ?, blnAdmin = ? WHERE ID = ?"),
                {group.name.trimmed(), group.rights, group.admin ? 1 : 0, group.id});
    }
    tx.commit();
    return group.id;
}

}  // namespace mdlUsers
