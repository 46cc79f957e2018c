#pragma once
// Bills copied in from the paired company carry a mark (a sale's WRate, a purchase's VatClass
// "TRANSFER") and no stock or postings until this company's "Update Migrated" saves them again,
// which clears it. Until then the books hold nothing for them: a list of bills shows such a copy
// as pending (its number followed by " (pending)") and leaves it out of the totals the books are
// to agree with. The mark and how every list reads it live here alone.

#include "core/reports/ReportTable.h"

#include <QLatin1String>
#include <QString>
#include <QStringView>

namespace reports {

// Literals, so that statements kept in constants can be made of them at start-up.
inline constexpr QLatin1String kTransferMark("TRANSFER");
inline constexpr QLatin1String kPendingWords(" (pending)");

// One kind of copied bill, by the column its mark is kept in.
struct PendingCopies {
    const char* markColumn;

    // "<alias.>column = 'TRANSFER'": true on a copy not yet posted.
    QString pending(const QString& alias = {}) const
    {
        return column(alias) + QStringLiteral(" = '") + kTransferMark + u'\'';
    }
    // True on every other bill, an empty mark included.
    QString posted(const QString& alias = {}) const
    {
        return QStringLiteral("COALESCE(") + column(alias) + QStringLiteral(", '') <> '") + kTransferMark + u'\'';
    }
    // The bill's number as a list shows it: the words follow it on a copy not yet posted.
    QString number(const QString& alias = {}, const QString& numberColumn = QStringLiteral("InvNo")) const
    {
        const QString n = (alias.isEmpty() ? QString() : alias + u'.') + numberColumn;
        return QStringLiteral("CASE WHEN ") + pending(alias) + QStringLiteral(" THEN ") + n + QStringLiteral(" || '") +
               kPendingWords + QStringLiteral("' ELSE ") + n + QStringLiteral(" END");
    }

private:
    QString column(const QString& alias) const
    {
        return (alias.isEmpty() ? QString() : alias + u'.') + QLatin1String(markColumn);
    }
};

inline constexpr PendingCopies kPendingSales{"WRate"}, kPendingPurchases{"VatClass"};

// A number as number() shows it: a copy not yet posted.
inline bool IsPendingNumber(QStringView shown) { return shown.endsWith(kPendingWords); }

// A copy's row in a report: its cells in italics, in grey.
inline constexpr qint64 kPendingColor = 8421504;
inline void ShowAsPending(ReportTable& t, int row)
{
    for (int c = 0; c < t.columnCount(); ++c) {
        auto look = t.style(row, c);
        look.italic = true;
        look.foreColor = kPendingColor;
    }
}

}  // namespace reports
