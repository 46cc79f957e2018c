#pragma once
// Secrets the program keeps in a company database (a mail password, a gateway's key) stored
// sealed: "sd1:" and, in base64, a random nonce, the text enciphered with a keystream of
// SHA-256 over the key, the nonce and a counter, and an HMAC-SHA256 tag over both.
//
// What this protects: the secret cannot be read off the table, by the query analyser, a SQL
// tool, a backup opened by hand or a glance over a shoulder, and a changed value is refused.
// What it does not: every computer of the shop must send mail, so the key is the program's own,
// the same on every computer; whoever has the program and the database and sets out to unseal
// the value can.

#include <QString>
#include <optional>

namespace sd::secrets {

// The text sealed; each call gives another sealed text for the same secret. "" stays "".
QString Seal(const QString& plain);
// The secret of a sealed text; nothing when the text is not one sealed by Seal (or was changed).
std::optional<QString> Unseal(const QString& stored);
// The secret of a sealed text, or the text as it stands (stored before it was sealed).
QString Opened(const QString& stored);

}  // namespace sd::secrets
