#include "books/Accounts.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/Ids.h"
#include "core/db/Connections.h"
#include "platform/Messages.h"

#include <QHash>
#include <cmath>

namespace mdlAccounts {

qint64 PostAccounts(sd::Db& db, const QString& VchType, const QDate& TrDate, qint64 DrLID, qint64 CrLID,
                    const QString& Particulars, const QString& VchNo, double Amount, const QString& UserNarration,
                    qint64 SalesManID, int Optional)
{
    return PostAccountsMany(db, VchType, Particulars, VchNo,
                            {Posting{TrDate, DrLID, CrLID, Amount, UserNarration, SalesManID, Optional}})
        .value(0);
}

QVector<qint64> PostAccountsMany(sd::Db& db, const QString& VchType, const QString& Particulars, const QString& VchNo,
                                 const QVector<Posting>& Postings)
{
    struct Pair {
        int index;
        qint64 trId;
        sd::Params rows;
    };
    QVector<qint64> mainIds(Postings.size(), 0);
    QVector<Pair> pairs;
    qint64 trId = 0;
    for (int i = 0; i < Postings.size(); ++i) {
        const Posting& p = Postings[i];
        // Amounts are kept as currency: four decimals.
        double amount = std::round(p.Amount * 10000.0) / 10000.0;
        if (amount == 0)
            continue;
        if (trId == 0)
            trId = mdlControlManager::GetNextID(db, QStringLiteral("tblVoucher"), QStringLiteral("TrID"),
                                                QStringLiteral("TrType = ?"), {VchType});
        const QString narration = p.UserNarration.size() >= 200 ? p.UserNarration.left(199) : p.UserNarration;
        const qint64 salesMan = p.SalesManID == 0 ? 1 : p.SalesManID;
        qint64 dr = p.DrLID, cr = p.CrLID;
        if (amount < 0) {
            std::swap(dr, cr);
            amount = -amount;
        }
        const sd::Params row1{trId, VchType, p.TrDate, dr, cr, Particulars, VchNo, amount, 0.0, narration, salesMan, p.Optional};
        const sd::Params row2{trId, VchType, p.TrDate, cr, dr, Particulars, VchNo, 0.0, amount, narration, salesMan, p.Optional};
        pairs.push_back({i, trId, row1 + row2});
        ++trId;
    }
    // Both rows of each pair, many pairs per statement; the first row's MainID is the smaller one.
    constexpr int kPairsPerStatement = 100;
    const QString values = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?), (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)");
    for (int from = 0; from < pairs.size(); from += kPairsPerStatement) {
        const int to = std::min<int>(pairs.size(), from + kPairsPerStatement);
        QStringList marks;
        sd::Params params;
        QHash<qint64, int> indexOfTrId;
        for (int k = from; k < to; ++k) {
            marks << values;
            params += pairs[k].rows;
            indexOfTrId.insert(pairs[k].trId, pairs[k].index);
        }
        const auto ids = db.rows(QStringLiteral("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, "
                                                "Narration, AmountD, AmountC, UserNarration, SortOrder, SalesManID, "
                                                "Optional) VALUES ") +
                                     marks.join(QStringLiteral(", ")) + QStringLiteral(" RETURNING MainID, TrID"),
                                 params);
        for (const sd::Row& r : ids) {
            qint64& slot = mainIds[indexOfTrId.value(r.id(QStringLiteral("TrID")))];
            const qint64 id = r.id(QStringLiteral("MainID"));
            slot = slot == 0 ? id : std::min(slot, id);
        }
    }
    return mainIds;
}

qint64 PostAccounts(const QString& VchType, const QDate& TrDate, qint64 DrLID, qint64 CrLID, const QString& Particulars,
                    const QString& VchNo, double Amount, const QString& UserNarration, qint64 SalesManID, int Optional)
{
    return PostAccounts(sd::gcnCompany(), VchType, TrDate, DrLID, CrLID, Particulars, VchNo, Amount, UserNarration,
                        SalesManID, Optional);
}

void DeleteAccounts(sd::Db& db, const QString& TrType, const QString& Particulars)
{
    QString joined = TrType;
    joined.remove(u' ');
    db.exec(QStringLiteral("DELETE FROM tblVoucher WHERE Particulars = ? AND (TrType = ? OR TrType = ? "
                           "OR UPPER(REPLACE(TrType, ' ', '')) = UPPER(?))"),
            {Particulars, TrType, joined, joined});
}

void DeleteAccounts(const QString& TrType, const QString& Particulars)
{
    DeleteAccounts(sd::gcnCompany(), TrType, Particulars);
}

double LedgerBalance(sd::Db& db, qint64 LID, const QDate& AsOnDate)
{
    QString sql = QStringLiteral("SELECT COALESCE(SUM(AmountD - AmountC), 0) FROM tblVoucher WHERE DrLID = ? AND Optional = 0");
    sd::Params p{LID};
    if (AsOnDate.isValid()) {
        sql += QStringLiteral(" AND TrDate <= ?");
        p << AsOnDate;
    }
    return db.scalar(sql, p).toDouble();
}

QString GetLedgerBalanceOn(sd::Db& db, qint64 LID, const QDate& AsOnDate)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT SUM(AmountD - AmountC) FROM tblVoucher WHERE Optional = 0 AND CrLID = ? "
                                                "AND DrLID IN (SELECT LID FROM tblLedger) AND TrDate <= ?"),
                                 {LID, AsOnDate});
    if (v.isNull())
        return QStringLiteral("0.00");
    const double sum = v.toDouble();
    return mdlMain::NumberText(std::fabs(sum), AppState.gintAmountDecimals) + QStringLiteral("  ") +
           (sum < 0 ? QStringLiteral("Dr") : QStringLiteral("Cr"));
}

qint64 GetVchNumber(QString& VchNo, const QString& Prefix)
{
    if (!Prefix.isEmpty()) {
        QString out;
        int pos = 0;
        int removed = 0;
        while (removed < Prefix.size()) {
            const int at = VchNo.indexOf(Prefix, pos);
            if (at < 0)
                break;
            out += VchNo.mid(pos, at - pos);
            pos = at + Prefix.size();
            ++removed;
        }
        VchNo = out + VchNo.mid(pos);
    }
    QString digits;
    for (QChar c : std::as_const(VchNo))
        if (c >= u'0' && c <= u'9')
            digits += c;
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.isEmpty() || digits.size() > 10)
        return 0;
    const qint64 v = digits.toLongLong();
    return v >= 2147483647LL ? 0 : v;
}

qint64 GetVchNumber(const QString& VchNo, const QString& Prefix)
{
    QString copy = VchNo;
    return GetVchNumber(copy, Prefix);
}

QString GetLedgerName(sd::Db& db, qint64 LID)
{
    return db.scalar(QStringLiteral("SELECT LName FROM tblLedger WHERE LID = ?"), {LID}).toString().toUpper();
}

qint64 GetVoucherMainID(sd::Db& db, const QString& TrType, const QString& Particulars)
{
    return db.scalar(QStringLiteral("SELECT MIN(MainID) FROM tblVoucher WHERE TrType = ? AND Particulars = ?"),
                     {TrType, Particulars})
        .toLongLong();
}

bool CheckDupAliasName(sd::Db& db, const QString& AliasName)
{
    if (!db.scalar(QStringLiteral("SELECT 1 FROM tblLedger WHERE LAliasName = ?"), {AliasName.trimmed()}).isValid())
        return false;
    sd::ShowInfo(QStringLiteral("This code is already assigned for another one please choose another aliasname to continue"));
    return true;
}

bool CheckPeriodDate(const QDate& d)
{
    if (d < AppState.gdtFYStart || d > AppState.gdtFYEnd)
        sd::ShowInfo(QStringLiteral("The transaction date must be between the accounting period,Please check the date"));
    return true;
}

}  // namespace mdlAccounts
