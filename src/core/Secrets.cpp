/*
 * Turns a secret into a storable text and back. Seal draws a nonce, XORs the text with a keystream
 * derived from it and appends a tag; Unseal takes the three parts apart by their fixed lengths and
 * checks the tag before it deciphers. Prefix, lengths, key and block layout are all part of the
 * stored format: changing one makes values already sealed unreadable.
 */
#include "core/Secrets.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace sd::secrets {

namespace {

constexpr char kPrefix[] = "sd1:";
constexpr int kNonce = 16;
constexpr int kTag = 16;

const QByteArray& sealKey()
{
    // The program's own key (see the header for what that protects and what not).
    static const QByteArray key = QCryptographicHash::hash(
        QByteArrayLiteral("StoreDesk settings seal 1|7f3c9a2e5b18d4c6a0e91f27b8d35c4e|company secrets"),
        QCryptographicHash::Sha256);
    return key;
}

// Each SHA-256 block yields 32 bytes and the counter makes the blocks differ. A text of 40 bytes
// takes two blocks, 64 bytes, cut to 40.
QByteArray keystream(const QByteArray& nonce, qsizetype length)
{
    QByteArray out;
    for (quint32 block = 0; out.size() < length; ++block) {
        QCryptographicHash h(QCryptographicHash::Sha256);
        h.addData(sealKey());
        h.addData(nonce);
        const char counter[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        h.addData(QByteArrayView(counter, 4));
        out += h.result();
    }
    out.truncate(length);
    return out;
}

// The 32-byte HMAC is cut to its first 16 bytes, the length Unseal splits off.
QByteArray tagOf(const QByteArray& nonce, const QByteArray& cipher)
{
    return QMessageAuthenticationCode::hash(QByteArray(kPrefix) + nonce + cipher, sealKey(), QCryptographicHash::Sha256)
        .left(kTag);
}

// XOR undoes itself, so the same call enciphers and deciphers; stream must be at least as long as
// data.
QByteArray xored(QByteArray data, const QByteArray& stream)
{
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(data[i] ^ stream[i]);
    return data;
}

}  // namespace

QString Seal(const QString& plain)
{
    if (plain.isEmpty())
        return QString();
    // Left uninitialized because the generator fills all of it on the next line.
    QByteArray nonce(kNonce, Qt::Uninitialized);
    QRandomGenerator::system()->generate(nonce.begin(), nonce.end());
    const QByteArray text = plain.toUtf8();
    const QByteArray cipher = xored(text, keystream(nonce, text.size()));
    return QLatin1String(kPrefix) + QString::fromLatin1((nonce + cipher + tagOf(nonce, cipher)).toBase64());
}

std::optional<QString> Unseal(const QString& stored)
{
    if (!stored.startsWith(QLatin1String(kPrefix)))
        return std::nullopt;
    // sizeof counts the terminating zero of the prefix, hence the minus 1: 5 - 1 skips the four
    // characters "sd1:".
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(int(sizeof kPrefix) - 1).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Nonce and tag alone take 32 bytes, so anything shorter cannot be split; a five-byte secret
    // decodes to 37.
    if (!decoded || decoded.decoded.size() < kNonce + kTag)
        return std::nullopt;
    const QByteArray& all = decoded.decoded;
    const QByteArray nonce = all.left(kNonce);
    const QByteArray cipher = all.mid(kNonce, all.size() - kNonce - kTag);
    if (tagOf(nonce, cipher) != all.right(kTag))
        return std::nullopt;
    return QString::fromUtf8(xored(cipher, keystream(nonce, cipher.size())));
}

QString Opened(const QString& stored)
{
    return Unseal(stored).value_or(stored);
}

}  // namespace sd::secrets
