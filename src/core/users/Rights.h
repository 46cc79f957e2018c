#pragma once
// A group's rights string: one entry per window key, "KEY=flags;", the key upper-cased
// without blanks and the flags one "0"/"1" per action in this order:
//   1 New, 2 Edit, 3 Delete, 4 Cancel, 5 Open, 6 Print, 7 Date editable,
//   8 Current day (edits and deletes of vouchers dated the working date pass without 2 and 3),
//   9 Day restriction (a refused edit or delete goes straight to another user's log-in).
// A key missing from the string has no right at all.

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

namespace mdlRights {

enum Action { New = 1, Edit = 2, Delete = 3, Cancel = 4, Open = 5, Print = 6, DateEditable = 7 };
inline constexpr int kCurrentDay = 8;
inline constexpr int kDayRestriction = 9;
inline constexpr int kFlagCount = 9;

QString NormaliseKey(const QString& key);                 // upper case, blanks removed
QMap<QString, QString> ParseRights(const QString& rights);  // normalised key -> flags (kFlagCount long)
QString FormatRights(const QMap<QString, QString>& rights);
bool Flag(const QString& flags, int position);              // position 1-based
QString SetFlag(QString flags, int position, bool on);

enum class Decision { Allowed, Refused, RefusedToAuthorise, MissingKey };
// The decision of a rights string alone (administrators are the caller's matter).
Decision Decide(const QString& rights, int action, const QString& formKey, const QDate& vchDate, const QDate& workingDate);

// The refusal message of an action.
QString RefusalMessage(int action, bool missingKey);

// Window keys offered by the group window besides the voucher types; each area adds its own.
void RegisterRightsKey(const QString& key);
QStringList KnownRightsKeys();

}  // namespace mdlRights
