#pragma once
// The rights check of every window, the user log, and the two together.
//
//   if (!mdlControlManager::CheckPermission(mdlRights::New, "Sales", false, QDate())) return;
//   ... save ...
//   mdlMain::LogUserAction(2, "Sales", "frmEasySales", old, newText, snapshotNew, snapshotOld, id);
//
// or in one call (the log row is written only when work returns without throwing):
//
//   mdlControlManager::CheckedAction(mdlRights::Delete, "Sales", billDate, [&] {
//       deleteTheBill();
//       return mdlMain::UserLogEntry{"Sales", "frmEasySales", old, QString(), QString(), snapOld, id};
//   });

#include "core/db/Db.h"
#include "core/users/Rights.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace mdlControlManager {

// Whether the logged-in user may do Action (mdlRights::Action) in the window FormKey.
// Administrators pass. A refusal, unless blnSilent, shows the action's message and offers a
// change of user: a user who may do the action logs in and the session is theirs from then on;
// one refused is told why and the user logged in stays. Action 7 (date editable) is answered
// without a message.
bool CheckPermission(int Action, const QString& FormKey, bool blnSilent = false, const QDate& VchDate = QDate());

// The log-in of the user changed to: user name and password, or nothing when the user cancels. The program shows frmInterimPwd ("Change user"); tests install a script.
struct Credentials {
    QString userName;
    QString password;
};
using AuthorisePrompt = std::function<std::optional<Credentials>(const QString& caption)>;
AuthorisePrompt setAuthorisePrompt(AuthorisePrompt prompt);  // returns the previous one

}  // namespace mdlControlManager

namespace mdlMain {

// ActionType: 0 Login, 1 Update, 2 New, 3 Cancel, 4 Delete, 5 Print, 6 Refresh, 7 Logout.
QString ActionTypeWord(int ActionType);
// The log type that belongs to a rights action (New -> 2, Edit -> 1, Delete -> 4, Cancel -> 3, Print -> 5).
int ActionTypeOf(int rightsAction);

// One tblUserLog row on gcnCompany: computer, user, date and time, Action (100 characters),
// the type's word, OldData and NewData (500 characters each), the two snapshots, FormName and
// RefID. An empty FormName first shows "PLease pass name of form"; the row is written all the same.
void LogUserAction(int ActionType, const QString& Action, const QString& FormName, const QString& OldData = QString(),
                   const QString& NewData = QString(), const QString& RecreateNew = QString(),
                   const QString& RecreateOld = QString(), const QString& RefID = QStringLiteral("0"));

// The same row written inside the caller's unit of work: a failure throws sd::DbError so the
// caller's save rolls back with it.
void InsertUserLog(int ActionType, const QString& Action, const QString& FormName, const QString& OldData,
                   const QString& NewData, const QString& RecreateNew, const QString& RecreateOld, const QString& RefID);
// The same on the connection that holds the unit of work (a save on another connection than gcnCompany).
void InsertUserLog(sd::Db& db, int ActionType, const QString& Action, const QString& FormName, const QString& OldData,
                   const QString& NewData, const QString& RecreateNew, const QString& RecreateOld, const QString& RefID);

inline void LogUserAction(int ActionType, const QString& Action, const QString& FormName, const QString& OldData,
                          const QString& NewData, const QString& RecreateNew, const QString& RecreateOld, qint64 RefID)
{
    LogUserAction(ActionType, Action, FormName, OldData, NewData, RecreateNew, RecreateOld, QString::number(RefID));
}

struct UserLogEntry {
    QString Action;
    QString FormName;
    QString OldData;
    QString NewData;
    QString RecreateNew;
    QString RecreateOld;
    QString RefID = QStringLiteral("0");
    int ActionType = -1;  // -1: the type that belongs to the checked right
};

}  // namespace mdlMain

namespace mdlControlManager {

// Checks the right (not silent), runs work and logs the entry it returns. False when the right
// is refused (nothing runs). An exception from work passes to the caller and nothing is logged.
bool CheckedAction(int Action, const QString& FormKey, const QDate& VchDate,
                   const std::function<mdlMain::UserLogEntry()>& work);

}  // namespace mdlControlManager
