#include "books/Accounts.h"

#include "companydb/steps/Steps.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "platform/Messages.h"

#include <algorithm>
#include <cmath>

namespace mdlAccounts {

// Posts a list of one and returns its MainID. The result is 0 when the amount rounds to zero at
// four decimals, since no rows are written then.
qint64 PostAccounts(sd::Db& db, const QString& VchType, const QDate& TrDate, qint64 DrLID, qint64 CrLID,
                    const QString& Particulars, const QString& VchNo, double Amount, const QString& UserNarration,
                    qint64 SalesManID, int Optional)
{
    return PostAccountsMany(db, VchType, Particulars, VchNo,
                            {Posting{TrDate, DrLID, CrLID, Amount, UserNarration, SalesManID, Optional}})
        .value(0);
}

namespace {
// Amounts are kept as currency: four decimals.
double currency(double amount) { return std::round(amount * 10000.0) / 10000.0; }
}  // namespace

void DrawTrIDs(sd::Db& db, QVector<Posting>& Postings)
{
    // These point into Postings itself, so the list must not grow or shrink until the ids are
    // filled in.
    QVector<Posting*> need;
    for (Posting& p : Postings)
        if (p.TrID == 0 && currency(p.Amount) != 0)
            need << &p;
    const QVector<qint64> ids = db.nextIds(QStringLiteral("tblVoucher"), QStringLiteral("TrID"), static_cast<int>(need.size()));
    for (int i = 0; i < need.size(); ++i)
        need[i]->TrID = ids.value(i);
}

// Counts by the same test as DrawTrIDs, so that the number asked for ahead matches what that
// function will draw. The two conditions must be changed together. The postings themselves stay as
// they are.
void DrawTrIDsAhead(sd::Db& db, const QVector<Posting>& Postings)
{
    const auto n = std::count_if(Postings.cbegin(), Postings.cend(),
                                 [](const Posting& p) { return p.TrID == 0 && currency(p.Amount) != 0; });
    db.drawIdsAhead(QStringLiteral("tblVoucher"), QStringLiteral("TrID"), static_cast<int>(n));
}

// The result has one entry per posting, in the caller's order. An entry stays 0 where the posting
// was skipped or no id came back.
QVector<qint64> PostAccountsMany(sd::Db& db, const QString& VchType, const QString& Particulars, const QString& VchNo,
                                 const QVector<Posting>& Postings, bool blnReturnIds)
{
    // A posting on its own is a unit of its own: on SQLite its TrID is drawn under the write lock.
    sd::Transaction tx(db);
    // The drawn TrIDs go into this copy and do not reach the caller. A caller that needs them
    // afterwards, as NumberPostings does to find rows by id, has to run DrawTrIDs on its own list
    // first.
    QVector<Posting> posts = Postings;
    DrawTrIDs(db, posts);
    QVector<qint64> mainIds(posts.size(), 0);
    QVector<int> written;
    sd::Params values;
    for (int i = 0; i < posts.size(); ++i) {
        const Posting& p = posts[i];
        double amount = currency(p.Amount);
        if (amount == 0)
            continue;
        // A narration of 200 characters or more is cut to 199; one of exactly 199 is kept whole.
        const QString narration = p.UserNarration.size() >= 200 ? p.UserNarration.left(199) : p.UserNarration;
        const qint64 salesMan = p.SalesManID == 0 ? 1 : p.SalesManID;
        qint64 dr = p.DrLID, cr = p.CrLID;
        // A negative amount is posted the other way round, so the amount columns never hold a
        // minus: -250 with debit 5 and credit 9 is written as 250 with debit 9 and credit 5.
        if (amount < 0) {
            std::swap(dr, cr);
            amount = -amount;
        }
        // For 100 with debit 5 and credit 9 the first row holds 5, 9, 100, 0 and the second 9, 5,
        // 0, 100. The values must follow the order of the column list below, where VchNo lands in
        // Narration and the plain 0 in SortOrder.
        values << p.TrID << VchType << p.TrDate << dr << cr << Particulars << VchNo << amount << 0.0 << narration << 0
               << salesMan << p.Optional;
        values << p.TrID << VchType << p.TrDate << cr << dr << Particulars << VchNo << 0.0 << amount << narration << 0
               << salesMan << p.Optional;
        written << i;
    }
    // Both rows of every pair in one go; the first row of a pair has the smaller MainID.
    const QStringList columns = {
        QStringLiteral("TrID"),    QStringLiteral("TrType"),        QStringLiteral("TrDate"),    QStringLiteral("DrLID"),
        QStringLiteral("CrLID"),   QStringLiteral("Particulars"),   QStringLiteral("Narration"), QStringLiteral("AmountD"),
        QStringLiteral("AmountC"), QStringLiteral("UserNarration"), QStringLiteral("SortOrder"), QStringLiteral("SalesManID"),
        QStringLiteral("Optional")};
    const QVector<qint64> ids =
        db.insertRows(QStringLiteral("tblVoucher"), columns, values, blnReturnIds ? QStringLiteral("MainID") : QString());
    // Ids come back two per written posting, so the k-th pair starts at 2 * k. With amounts 10, 0
    // and 20, written is {0, 2}, and the third posting takes the id at position 2 while the second
    // keeps 0.
    for (int k = 0; k < written.size() && 2 * k < ids.size(); ++k)
        mainIds[written[k]] = ids.value(2 * k);
    tx.commit();
    return mainIds;
}

void NumberPostings(sd::Db& db, const QString& VchType, const QString& Particulars, const QString& StandIn,
                    const QString& VchNo, const QVector<Posting>& Postings)
{
    sd::Params params;
    // This comes before NumberPostingsText because the number is the first mark in the statement
    // and parameters are bound in order.
    const QString number = db.valueMark(VchNo, params);
    db.write(NumberPostingsText(number, VchType, Particulars, StandIn, Postings, params), params);
}

// Number goes into the text as SQL, so it must be a mark or an expression and not the bare voucher
// number. The other values are appended to params in the order of their marks, after whatever the
// caller has put there for Number.
QString NumberPostingsText(const QString& Number, const QString& VchType, const QString& Particulars,
                           const QString& StandIn, const QVector<Posting>& Postings, sd::Params& params)
{
    params << VchType;
    // The rows are found by their TrIDs where all are known: by the voucher alone, a server that
    // has not yet counted a new company's journal walks every row of the type under the lock. The
    // range goes first as the server's index reads a list only on a leading column.
    const bool allIds = !Postings.isEmpty() &&
                        std::all_of(Postings.begin(), Postings.end(), [](const Posting& p) { return p.TrID > 0; });
    QString byIds;
    if (allIds) {
        QVector<qint64> ids;
        for (const Posting& p : Postings)
            ids << p.TrID;
        const auto [low, high] = std::minmax_element(ids.cbegin(), ids.cend());
        // TrIDs 12, 15 and 13 give the range 12 to 15, and the IN list then leaves out 14. Both
        // ends must be added before idMarks is called.
        params << *low << *high;
        byIds = QStringLiteral(" AND TrID BETWEEN ? AND ? AND TrID IN (%1)").arg(sd::idMarks(ids, params));
    }
    params << Particulars << StandIn;
    return QStringLiteral("UPDATE tblVoucher SET Narration = %1 WHERE TrType = ?%2 AND Particulars = ? AND Narration = ?")
        .arg(Number, byIds);
}

qint64 PostAccounts(const QString& VchType, const QDate& TrDate, qint64 DrLID, qint64 CrLID, const QString& Particulars,
                    const QString& VchNo, double Amount, const QString& UserNarration, qint64 SalesManID, int Optional)
{
    return PostAccounts(sd::gcnCompany(), VchType, TrDate, DrLID, CrLID, Particulars, VchNo, Amount, UserNarration,
                        SalesManID, Optional);
}

// Matches the type as given, without its spaces, and regardless of spaces and case: "Sales Return"
// also removes rows stored as "SalesReturn" or "SALES RETURN", for the same Particulars only.
void DeleteAccounts(sd::Db& db, const QString& TrType, const QString& Particulars)
{
    QString joined = TrType;
    joined.remove(u' ');
    db.write(QStringLiteral("DELETE FROM tblVoucher WHERE Particulars = ? AND (TrType = ? OR TrType = ? "
                            "OR UPPER(REPLACE(TrType, ' ', '')) = UPPER(?))"),
             {Particulars, TrType, joined, joined});
}

void DeleteAccounts(const QString& TrType, const QString& Particulars)
{
    DeleteAccounts(sd::gcnCompany(), TrType, Particulars);
}

// Sums stay whole numbers until this one division, so no rounding error builds up over many rows.
// A null value gives 0.
double FromUnits(const QVariant& units)
{
    return static_cast<double>(units.toLongLong()) / companydb::steps::kJournalUnitsPerAmount;
}

double LedgerBalance(sd::Db& db, qint64 LID, const QDate& AsOnDate)
{
    if (AsOnDate.isValid())
        return FromUnits(db.scalar(QStringLiteral("SELECT CAST(COALESCE(SUM(Balance), 0) AS BIGINT) FROM tblLedgerDayTotal "
                                                  "WHERE LedgerID = ? AND TrDate <= ?"),
                                   {LID, AsOnDate}));
    // Every date, and the rows without one (the totals keep none of them), read by the ledger index.
    return FromUnits(db.scalar(QStringLiteral("SELECT CAST((SELECT COALESCE(SUM(Balance), 0) FROM tblLedgerDayTotal WHERE "
                                              "LedgerID = ?) + (SELECT COALESCE(SUM(%1), 0) FROM tblVoucher v WHERE "
                                              "v.DrLID = ? AND v.Optional = 0 AND v.TrDate IS NULL) AS BIGINT)")
                                   .arg(companydb::steps::journalUnits(QStringLiteral("v"))),
                               {LID, LID}));
}

// Balance up to and including the date, leaving out one voucher: a total of 500 of which the
// voucher makes up 120 gives 380. ExcludeVchType counts only when ExcludeVchNo is given, and must
// match the stored type exactly.
double GetLedgerBalance(sd::Db& db, qint64 LedgerID, const QDate& AsOnDate, const QString& ExcludeVchNo,
                        const QString& ExcludeVchType)
{
    // The ledger's totals per day, which the database keeps from the journal's rows.
    const QString ledger = QStringLiteral("SELECT COALESCE(SUM(Balance), 0) FROM tblLedgerDayTotal WHERE LedgerID = ? "
                                          "AND TrDate <= ?");
    // No date counts nothing, as a comparison with no date is never true.
    if (ExcludeVchNo.isEmpty())
        return AsOnDate.isValid() ? LedgerBalance(db, LedgerID, AsOnDate) : 0.0;
    // Less the voucher's own rows, read from the voucher's index. "+DrLID" keeps SQLite (which has
    // no statistics to go by) on that index.
    return FromUnits(
        db.scalar(QStringLiteral("SELECT CAST((") + ledger +
                      QStringLiteral(") - (SELECT COALESCE(SUM(%1), 0) FROM tblVoucher v WHERE v.TrType = ? AND "
                                     "v.Particulars = ? AND v.Optional = 0 AND +v.DrLID = ? AND v.TrDate <= ?) AS BIGINT)")
                          .arg(companydb::steps::journalUnits(QStringLiteral("v"))),
                  {LedgerID, AsOnDate, ExcludeVchType, ExcludeVchNo, LedgerID, AsOnDate}));
}

QString GetLedgerBalanceOn(sd::Db& db, qint64 LID, const QDate& AsOnDate)
{
    const auto r = db.first(QStringLiteral("SELECT CAST(COALESCE(SUM(Contra), 0) AS BIGINT) AS Contra, "
                                           "CAST(COALESCE(SUM(ContraRows), 0) AS BIGINT) AS ContraRows "
                                           "FROM tblLedgerDayTotal WHERE LedgerID = ? AND TrDate <= ?"),
                            {LID, AsOnDate});
    // The row count tells a ledger without entries from one whose entries cancel out. The first
    // gives a plain "0.00", the second a formatted zero followed by Cr.
    if (!r || r->value(QStringLiteral("ContraRows")).toLongLong() == 0)
        return QStringLiteral("0.00");
    const double sum = FromUnits(r->value(QStringLiteral("Contra")));
    return mdlMain::NumberText(std::fabs(sum), AppState.gintAmountDecimals) + QStringLiteral("  ") +
           (sum < 0 ? QStringLiteral("Dr") : QStringLiteral("Cr"));
}

// Changes the caller's VchNo by removing the prefix, then joins all remaining digits into one
// number: "SR-0045/2" with prefix "SR-" becomes "0045/2" and returns 452. Returns 0 when no usable
// number is left.
qint64 GetVchNumber(QString& VchNo, const QString& Prefix)
{
    if (!Prefix.isEmpty()) {
        QString out;
        int pos = 0;
        int removed = 0;
        // The prefix is removed at most as many times as it has characters. "A1A2" with prefix "A"
        // loses only the first A and becomes "1A2".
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
    // Leading zeros go before the length test, so a long zero-padded number still counts by its
    // real digits. The last digit stays, even if it is 0.
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.isEmpty() || digits.size() > 10)
        return 0;
    const qint64 v = digits.toLongLong();
    // The largest number returned is 2147483646; anything above gives 0, like a text without
    // digits.
    return v >= 2147483647LL ? 0 : v;
}

qint64 GetVchNumber(const QString& VchNo, const QString& Prefix)
{
    // The other overload edits its argument, so it works on a copy here and the caller's text
    // stays whole.
    QString copy = VchNo;
    return GetVchNumber(copy, Prefix);
}

QString GetLedgerName(sd::Db& db, qint64 LID)
{
    return db.scalar(QStringLiteral("SELECT LName FROM tblLedger WHERE LID = ?"), {LID}).toString().toUpper();
}

// The lowest MainID is the voucher's first row. Without any rows MIN yields null, which becomes 0.
qint64 GetVoucherMainID(sd::Db& db, const QString& TrType, const QString& Particulars)
{
    return db.scalar(QStringLiteral("SELECT MIN(MainID) FROM tblVoucher WHERE TrType = ? AND Particulars = ?"),
                     {TrType, Particulars})
        .toLongLong();
}

// True means the alias is taken, and the user has then already been told. Only the input is
// trimmed, not the stored alias.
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
