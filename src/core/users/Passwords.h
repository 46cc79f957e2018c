#pragma once
// User passwords are kept as salted PBKDF2-SHA256 hashes ("pbkdf2-sha256$<iterations>$<salt>$<hash>",
// salt and hash in base64). Passwords do not depend on letter case (the password dialog has
// always compared them so), so the case-folded form is what is hashed.

#include <QString>

namespace mdlPasswords {

inline constexpr int kIterations = 120000;

QString HashPassword(const QString& plain);
// True when plain matches the stored hash. An empty or unknown stored form never matches.
bool VerifyPassword(const QString& plain, const QString& stored);
bool IsHash(const QString& stored);

}  // namespace mdlPasswords
