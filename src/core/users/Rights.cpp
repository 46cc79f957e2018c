/*
 * Turns a group's rights string into flags for each window and decides from them whether an action
 * may go ahead. Decide parses the string afresh on each call, finds the window by its normalised
 * key and tests single flags through Flag, while FormatRights writes the form that ParseRights
 * reads back. The window keys at the end are a separate matter: one list for the whole process,
 * extended by RegisterRightsKey and handed out by KnownRightsKeys.
 */
#include "core/users/Rights.h"

#include <QStringList>

namespace mdlRights {

QString NormaliseKey(const QString& key)
{
    QString out;
    for (QChar c : key)
        if (!c.isSpace())
            out += c.toUpper();
    return out;
}

QMap<QString, QString> ParseRights(const QString& rights)
{
    QMap<QString, QString> out;
    for (const QString& entry : rights.split(u';', Qt::SkipEmptyParts)) {
        // The last "=" splits the entry, so a key may contain one itself. An entry without "=", or
        // with nothing before it, is skipped.
        const qsizetype eq = entry.lastIndexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = NormaliseKey(entry.left(eq));
        QString flags = entry.mid(eq + 1).trimmed().left(kFlagCount);
        // Anything but "1" counts as no right, and short flags are filled up with "0": "Sales =
        // 11x" gives the key SALES with "110000000".
        for (QChar& c : flags)
            if (c != u'1')
                c = u'0';
        // When a key occurs twice, the later entry replaces the earlier one.
        out.insert(key, flags.leftJustified(kFlagCount, u'0'));
    }
    return out;
}

QString FormatRights(const QMap<QString, QString>& rights)
{
    QString out;
    for (auto it = rights.cbegin(); it != rights.cend(); ++it) {
        const QString key = NormaliseKey(it.key());
        if (key.isEmpty())
            continue;
        out += key + u'=' + it.value().left(kFlagCount).leftJustified(kFlagCount, u'0') + u';';
    }
    return out;
}

bool Flag(const QString& flags, int position)
{
    // The range check makes a position outside the flags a plain no instead of a read past the
    // end.
    return position >= 1 && position <= flags.size() && flags.at(position - 1) == u'1';
}

QString SetFlag(QString flags, int position, bool on)
{
    flags = flags.leftJustified(kFlagCount, u'0');
    if (position >= 1 && position <= kFlagCount)
        flags[position - 1] = on ? u'1' : u'0';
    return flags;
}

Decision Decide(const QString& rights, int action, const QString& formKey, const QDate& vchDate, const QDate& workingDate)
{
    const QMap<QString, QString> map = ParseRights(rights);
    const auto it = map.constFind(NormaliseKey(formKey));
    if (it == map.cend())
        return Decision::MissingKey;
    const QString& flags = it.value();
    if (Flag(flags, action))
        return Decision::Allowed;
    if (action == Edit || action == Delete) {
        // Tested before the current-day flag, so flag 9 outweighs flag 8: "100000011" sends an
        // edit to another log-in even on the working date.
        if (Flag(flags, kDayRestriction))
            return Decision::RefusedToAuthorise;
        // Two invalid dates compare equal, so without isValid a caller that passes no date could
        // be let through.
        if (Flag(flags, kCurrentDay) && vchDate.isValid() && vchDate == workingDate)
            return Decision::Allowed;
    }
    return Decision::Refused;
}

QString RefusalMessage(int action, bool missingKey)
{
    if (missingKey)
        return QStringLiteral("User Permission denied for all Activities.");
    switch (action) {
    case New: return QStringLiteral("User Permission denied for Creating New.");
    case Edit: return QStringLiteral("User Permission denied for Updation.");
    case Delete: return QStringLiteral("User Permission denied for Deletion.");
    case Cancel: return QStringLiteral("User Permission denied for Cancellation.");
    case Print: return QStringLiteral("User Permission denied for printing.");
    default: return QStringLiteral("User Permission denied for all Activities.");
    }
}

namespace {
QStringList& keySlot()
{
    // Built on the first call, so a key registered during static initialisation already finds the
    // list.
    static QStringList keys{QStringLiteral("User"), QStringLiteral("User Group"), QStringLiteral("Change Password"),
                            QStringLiteral("Activity Monitor"), QStringLiteral("VoucherType"), QStringLiteral("Item"),
                            QStringLiteral("Ledger"), QStringLiteral("Settings"), QStringLiteral("Restore Database")};
    return keys;
}
}  // namespace
void RegisterRightsKey(const QString& key)
{
    if (!keySlot().contains(key, Qt::CaseInsensitive))
        keySlot() << key;
}
QStringList KnownRightsKeys() { return keySlot(); }
}  // namespace mdlRights
