/*
 * Turns a password into one text that holds what is needed to check it later, and checks passwords
 * against such texts. VerifyPassword derives the hash again with the salt and count read from the
 * stored text, so hashes made with another kIterations still match.
 */
#include "core/users/Passwords.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace mdlPasswords {

namespace {
const QString kScheme = QStringLiteral("pbkdf2-sha256");

// Hashing and checking both come through here; a change to the case folding or the 32-byte length
// would stop stored hashes from matching.
QByteArray derive(const QString& plain, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, plain.toCaseFolded().toUtf8(), salt,
                                              iterations, 32);
}

// Compares without an early exit, so the time taken tells nothing about the hash.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
}  // namespace

QString HashPassword(const QString& plain)
{
    // The 16 bytes are filled as four 32-bit numbers, so the size has to stay a multiple of 4.
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    return QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(plain, salt, kIterations).toBase64())}
        .join(u'$');
}

bool IsHash(const QString& stored)
{
    // Base64 has no '$', so the split gives four pieces. A count that is no number reads as 0 and
    // is refused.
    const QStringList parts = stored.split(u'$');
    return parts.size() == 4 && parts[0] == kScheme && parts[1].toInt() > 0;
}

bool VerifyPassword(const QString& plain, const QString& stored)
{
    if (!IsHash(stored))
        return false;
    const QStringList parts = stored.split(u'$');
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray want = QByteArray::fromBase64(parts[3].toLatin1());
    return sameBytes(derive(plain, salt, parts[1].toInt()), want);
}

}  // namespace mdlPasswords
