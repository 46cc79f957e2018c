#pragma once
// The two settings stores of a company database.
//  - tblAppSettings: company-wide key/value settings. A read of a missing or empty key gives
//    the caller's default and stores nothing.
//  - tblSettings: settings of one computer (keyed by key and computer name). A read of a
//    missing key stores the default for this computer and returns it.
// Keys compare without regard to case.

#include "core/db/Db.h"

#include <QString>

namespace mdlMain {

// Read (blnWrite false): the stored value, or ValueName when missing or empty.
// Write (blnWrite true): stores ValueName under KeyName; returns "".
QString AppSetting(const QString& KeyName, bool blnWrite, const QString& ValueName);
QString AppSetting(sd::Db& db, const QString& KeyName, bool blnWrite, const QString& ValueName);
// The write alone, for a unit of work: a failure throws sd::DbError instead of being told.
void WriteAppSetting(sd::Db& db, const QString& KeyName, const QString& ValueName);

// Company settings that hold a secret: the mail account's password "SenderPWD", the gateway
// account's "SMSCREDITSPWD" and "SMSBULKAPIKEY", the built-in administrator's
// "DEFAULTADMINPASSWORD". A write of one (AppSetting, WriteAppSetting) stores it sealed
// (core/Secrets.h), so no read of tblAppSettings shows it; it is read only through SecretSetting.
bool IsSecretSetting(const QString& KeyName);
// The secret in clear, or def when it is not set or cannot be unsealed. A value stored in clear
// (typed into the table by hand) is read as it stands and sealed in its place, unless a unit of
// work is under way.
QString SecretSetting(sd::Db& db, const QString& KeyName, const QString& def = QString());
// Seals every secret setting stored in clear; how many were.
int SealSecretSettings(sd::Db& db);

// Per-computer setting of this computer (AppState.gstrSystemName). A write keeps 800 characters.
QString SystemSetting(const QString& KeyName, bool blnWrite, const QString& ValueName);
QString SystemSetting(sd::Db& db, const QString& KeyName, bool blnWrite, const QString& ValueName);

// Removes this computer's setting of KeyName (throws sd::DbError).
void DeleteSystemSetting(sd::Db& db, const QString& KeyName);

// Creates tblAppSettings when it is missing.
void CreateAppSettings(sd::Db& db);

inline constexpr int kSystemSettingMaxLength = 800;

}  // namespace mdlMain
