#pragma once
// The SMS gateway as the messaging windows ask it: URL templates with their values put in,
// the confirmation prompt, what may be shown of a URL, the installation's gateway settings
// (company settings) and the words for the gateway's answer.

#include "core/db/Db.h"
#include "platform/Http.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace messaging {

// A stored text's percent escapes ("%20", "%0A") as the characters they stand for, so texts
// written for a gateway that took them raw send as before; a "%" not followed by two hex
// digits stays as it is.
QString DecodeStoredEscapes(const QString& text);

// The question before a voucher SMS goes: the text with "%20", then "%0", then every other
// "%" read as a blank (so an escaped line feed "%0A" shows as a blank and "A").
QString ConfirmationPrompt(const QString& text);

// A value of a gateway URL: the first of its tags that the template holds is replaced
// (every occurrence, case-sensitive) by the value percent-encoded as one query value; when the
// template holds none of them the value is appended at its end, or left out.
struct UrlValue {
    QStringList tags;
    QString value;
    bool appendWhenMissing = false;
};
// The tags are sought in the template only, in the order given, never in a value put in
// before: "&", "#", "=" or a tag's name in a value cannot change the request. The template's
// line breaks and tabs are left out, as a browser leaves them out of an address.
QString FillUrl(const QString& apiTemplate, const QVector<UrlValue>& values);

// The URL as it may be shown or written to a log: the value of every key-like field ("key",
// "password", "pwd", "token", "secret", "auth", "hash", "sign" in its name) and a password in
// the address read "****".
QString MaskSecrets(const QString& url);

// Company settings of the gateway that the scheme rows do not hold.
struct GatewaySettings {
    QString creditsHost, creditsUser, creditsPassword;  // "Balance Credit" of the SMS window
    QString bulkCreditsHost, bulkApiKey;                // "Check SMS Credit" of the bulk sender
    QString providerName;  // a provider whose sample URL carries no working key
    QString startPage;     // what the bulk sender shows first
    QString testNumber;    // the number "Test SMS" proposes
    int timeoutSeconds = 30;
};
namespace settingkeys {
inline const QString CreditsHost = QStringLiteral("SMSCREDITSHOST");
inline const QString CreditsUser = QStringLiteral("SMSCREDITSUSER");
inline const QString CreditsPassword = QStringLiteral("SMSCREDITSPWD");
inline const QString BulkCreditsHost = QStringLiteral("SMSBULKCREDITSHOST");
inline const QString BulkApiKey = QStringLiteral("SMSBULKAPIKEY");
inline const QString ProviderName = QStringLiteral("SMSPROVIDERNAME");
inline const QString StartPage = QStringLiteral("SMSSTARTPAGE");
inline const QString TestNumber = QStringLiteral("SMSTESTNUMBER");
inline const QString TimeoutSeconds = QStringLiteral("SMSTIMEOUTSECONDS");
}  // namespace settingkeys
GatewaySettings ReadGatewaySettings(sd::Db& db);

// The two fixed credits queries on their hosts ("" when the host is not set).
QString CreditsUrl(const GatewaySettings& s);      // /api/credits.php?username=..&password=..
QString BulkCreditsUrl(const GatewaySettings& s);  // /api/v3/index.php?method=account.credits&api_key=..&format=XML

// What the window shows of the gateway's answer to url: its status and its page as plain text,
// or why there is none in words the user can act on (the address to check, the host that was
// not found or did not answer). libcurl's own words are for the log, not here.
QString AnswerText(const sd::http::Response& r, int timeoutSeconds, const QString& url);

// What a balance test says when the scheme has no balance URL.
inline const QString kNoBalanceAddress = QStringLiteral("This SMS scheme has no balance address: put the gateway's "
                                                        "balance URL in the Balance API tab.");

}  // namespace messaging
