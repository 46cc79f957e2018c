/*
 * Decides whether the current user may do an action, runs the action and records it in the user
 * log. CheckPermission tests the rights in AppState and, when they do not suffice, can offer a
 * change to another user, whose login then replaces the current one. CheckedAction puts the three
 * steps in order: permission, work, log row. The logging functions end in one INSERT, which takes
 * the user and computer names from AppState at that moment.
 */
#include "core/users/Permission.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/users/Login.h"
#include "core/users/Users.h"
#include "platform/Messages.h"

namespace mdlControlManager {

namespace {
AuthorisePrompt& promptSlot()
{
    static AuthorisePrompt prompt;
    return prompt;
}

// Either the flag or the built-in name, in whatever letter case, is enough; the rights text is
// then not looked at.
bool isAdmin()
{
    return AppState.gblnAdminUser ||
           AppState.gstrUserName.compare(QLatin1String(mdlUsers::kAdminUserName), Qt::CaseInsensitive) == 0;
}

// The user is changed to another, who logs in; the action goes on when that user may do it, and
// the session then stays theirs. Refused (a wrong password, or that user lacks the right too), it
// says why and the user logged in stays as they were.
bool authoriseByAnotherUser(int action, const QString& formKey, const QDate& vchDate)
{
    // Without a prompt there is no way to ask for another user, so the refusal stands.
    if (!promptSlot())
        return false;
    const std::optional<Credentials> who = promptSlot()(QStringLiteral("Change user"));
    if (!who)
        return false;
    try {
        sd::Db& db = sd::gcnCompany();
        const mdlUsers::LoginCheck check = mdlUsers::CheckUserPassword(db, who->userName, who->password);
        if (!check.ok) {
            sd::ShowWarning(check.message);
            return false;
        }
        // The rights come from the record just read, because AppState still holds the first
        // user's. Testing them before Relogin means that a user who lacks the right does not take
        // over the session.
        const mdlRights::Decision d =
            check.user.admin ? mdlRights::Decision::Allowed
                             : mdlRights::Decide(check.user.rights, action, formKey, vchDate, AppState.gdtAppDate);
        if (d != mdlRights::Decision::Allowed) {
            sd::ShowError(mdlRights::RefusalMessage(action, d == mdlRights::Decision::MissingKey));
            return false;
        }
        QString message;
        // Relogin checks the password again, then sets the user fields and writes the login row.
        if (mdlLogin::Relogin(who->userName, who->password, &message))
            return true;
        sd::ShowWarning(message);
    } catch (const sd::DbError& e) {
        sd::ShowError(e.message());
    }
    return false;
}
}  // namespace

// Hands back the former prompt, so a caller can set its own for a while and restore the old one
// afterwards.
AuthorisePrompt setAuthorisePrompt(AuthorisePrompt prompt)
{
    AuthorisePrompt old = std::move(promptSlot());
    promptSlot() = std::move(prompt);
    return old;
}

// Tests from the cheapest answer on: an administrator passes at once, then the rights decide, then
// a silent check ends without a message. Only what is left reaches the user, so a true result can
// mean that AppState now holds another user.
bool CheckPermission(int Action, const QString& FormKey, bool blnSilent, const QDate& VchDate)
{
    if (isAdmin())
        return true;
    const mdlRights::Decision d =
        mdlRights::Decide(AppState.gstrUserRights, Action, FormKey, VchDate, AppState.gdtAppDate);
    if (d == mdlRights::Decision::Allowed)
        return true;
    // A DateEditable check ends here even when it is not silent: no message and no change of user.
    if (Action == mdlRights::DateEditable || blnSilent)
        return false;
    // RefusedToAuthorise goes straight to the change-user prompt; other refusals are explained
    // first and then lead to the same prompt.
    if (d != mdlRights::Decision::RefusedToAuthorise)
        sd::MsgBox(mdlRights::RefusalMessage(Action, d == mdlRights::Decision::MissingKey), sd::MsgButtons::Ok,
                   sd::MsgIcon::Critical);
    return authoriseByAnotherUser(Action, FormKey, VchDate);
}

// The work runs only once the right is given, and its entry is logged afterwards, under the name
// of the user who authorised it if the user was changed. An exception from work() passes through,
// and no row is written.
bool CheckedAction(int Action, const QString& FormKey, const QDate& VchDate, const std::function<mdlMain::UserLogEntry()>& work)
{
    if (!CheckPermission(Action, FormKey, false, VchDate))
        return false;
    const mdlMain::UserLogEntry e = work();
    // A negative ActionType in the entry means that the type follows from the right: Edit becomes
    // 1, which is stored as "Update".
    mdlMain::LogUserAction(e.ActionType >= 0 ? e.ActionType : mdlMain::ActionTypeOf(Action), e.Action, e.FormName, e.OldData,
                           e.NewData, e.RecreateNew, e.RecreateOld, e.RefID);
    return true;
}

}  // namespace mdlControlManager

namespace mdlMain {

QString ActionTypeWord(int ActionType)
{
    // The position is the action type, so 1 is "Update" and 7 is "Logout". A word added at the end
    // needs the upper bound below raised with it.
    static const char* const words[] = {"Login", "Update", "New", "Cancel", "Delete", "Print", "Refresh", "Logout"};
    if (ActionType < 0 || ActionType > 7)
        return QString();
    return QString::fromLatin1(words[ActionType]);
}

// The numbers are positions in ActionTypeWord's list; a right without a case of its own is logged
// as 6, "Refresh".
int ActionTypeOf(int rightsAction)
{
    switch (rightsAction) {
    case mdlRights::New: return 2;
    case mdlRights::Edit: return 1;
    case mdlRights::Delete: return 4;
    case mdlRights::Cancel: return 3;
    case mdlRights::Print: return 5;
    default: return 6;
    }
}

// For use after work that is already done: a database error is shown and goes no further, so the
// caller carries on. InsertUserLog lets the error through instead.
void LogUserAction(int ActionType, const QString& Action, const QString& FormName, const QString& OldData,
                   const QString& NewData, const QString& RecreateNew, const QString& RecreateOld, const QString& RefID)
{
    try {
        InsertUserLog(ActionType, Action, FormName, OldData, NewData, RecreateNew, RecreateOld, RefID);
    } catch (const sd::DbError& e) {
        sd::ShowError(e.message());
    }
}

void InsertUserLog(int ActionType, const QString& Action, const QString& FormName, const QString& OldData,
                   const QString& NewData, const QString& RecreateNew, const QString& RecreateOld, const QString& RefID)
{
    InsertUserLog(sd::gcnCompany(), ActionType, Action, FormName, OldData, NewData, RecreateNew, RecreateOld, RefID);
}

void InsertUserLog(sd::Db& db, int ActionType, const QString& Action, const QString& FormName, const QString& OldData,
                   const QString& NewData, const QString& RecreateNew, const QString& RecreateOld, const QString& RefID)
{
    if (FormName.isEmpty())
        sd::MsgBox(QStringLiteral("PLease pass name of form"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    // Read once, so that the date and the time of a row cannot fall on two sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    sd::Params params{AppState.gstrSystemName, AppState.gstrUserName, now.date(), Action.left(100), now,
                      ActionTypeWord(ActionType)};
    // A text that holds a voucher number the server draws with the commit is completed there, from
    // the row that drew the number, and only then cut to its length.
    const sd::Db::ServerNumber* drawn = db.serverNumber();
    // Returns the SQL for one column and adds its parameters as it goes, so the calls have to
    // follow the column order. A length of 0 means uncut. A plain text of 600 characters with
    // length 500 is cut here and gives "?"; one with the placeholder is cut by LEFT in the
    // statement.
    auto value = [&](const QString& text, int length) {
        if (!drawn || !text.contains(drawn->placeholder)) {
            params << (length > 0 ? text.left(length) : text);
            return QStringLiteral("?");
        }
        const QString filled = db.valueMark(text, params);
        return length > 0 ? QStringLiteral("LEFT(%1, %2)").arg(filled, QString::number(length)) : filled;
    };
    // The elements of a braced list are evaluated from left to right, which keeps the parameters
    // in step with the marks; the form name and RefID may be added only after them.
    const QStringList texts = {value(OldData, 500), value(NewData, 500), value(RecreateNew, 0), value(RecreateOld, 0)};
    params << FormName << RefID;
    db.write(QStringLiteral("INSERT INTO tblUserLog (SystemName, LoginName, DateOf, Action, TimeOF, TypeofAction, OldData, "
                            "NewData, RECREATEDATANEW, RECREATEDATAOLD, FormName, RefID) VALUES (?, ?, ?, ?, ?, ?, %1, ?, ?)")
                 .arg(texts.join(QStringLiteral(", "))),
             params);
}

}  // namespace mdlMain
