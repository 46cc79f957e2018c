/*
 * Stores a voucher's extra charge lines, works out their amounts and posts them against the party,
 * and keeps the customers' points ledger. A line's base comes from FillExtraAccountBases,
 * CalcExtraAccounts turns base and percentage into an amount, and SaveExtraAccounts writes lines
 * that have a ledger and a positive amount. The loaders share lineOf to read rows back. No
 * function here opens a transaction itself, so a caller must hold one for a failed save to undo
 * the rows already deleted.
 */
#include "books/Accounts.h"

#include "core/Helpers.h"

#include <cmath>

namespace mdlAccounts {

namespace {

// Blank texts get the defaults the rest of the code compares against: "<Custom>" for ApplyOn and
// "+" for AddSub. The ledger name is looked up anew, since the row is read only for its id.
ExtraAccountLine lineOf(sd::Db& db, const sd::Row& r)
{
    ExtraAccountLine l;
    l.LedgerID = r.id("LedgerID");
    l.LedgerName = GetLedgerName(db, l.LedgerID);
    l.ApplyOn = r.text("ApplyOn").trimmed();
    if (l.ApplyOn.isEmpty())
        l.ApplyOn = QStringLiteral("<Custom>");
    l.BaseValue = r.text("BaseValue").trimmed();
    l.AddSub = r.text("AddSub").trimmed();
    if (l.AddSub.isEmpty())
        l.AddSub = QStringLiteral("+");
    l.Percentage = r.num("Percentage");
    l.Amount = r.num("Amount");
    return l;
}

}  // namespace

// Replaces the voucher's saved lines and makes one posting for each line kept. PartyLID is changed
// in place, so the caller sees which ledger stood in for a missing party.
void SaveExtraAccounts(sd::Db& db, const QString& VchType, qint64 InvID, const QVector<ExtraAccountLine>& Lines,
                       qint64& PartyLID, qint64 FallbackLID, const QDate& VchDate, const QString& VchNo,
                       qint64 SalesManID, bool blnReverse, QVector<Posting>* Postings)
{
    // Nothing is read back: on the server it goes with the save's next read or its commit.
    db.write(QStringLiteral("DELETE FROM tblExtraAccounts WHERE VchType = ? AND InvID = ?"), {VchType, InvID});
    if (PartyLID == 0)
        PartyLID = FallbackLID;
    sd::Params rows;
    QVector<Posting> posts;
    for (const ExtraAccountLine& l : Lines) {
        // With neither party nor fallback, the first line's ledger becomes the party, even if that
        // line is skipped below. If the line has an amount, it then meets itself as party and the
        // save is refused.
        if (PartyLID == 0)
            PartyLID = l.LedgerID;
        if (l.LedgerID <= 0 || !(l.Amount > 0))
            continue;
        // Posting a charge against its own ledger would change nothing in the books and hide the
        // missing party: the voucher is refused instead of saved half-right.
        if (l.LedgerID == PartyLID)
            throw books::BooksError(QStringLiteral("Ledgers nullified"));
        // Eight values a line, in the order of the column list given to insertRows. A base that
        // does not parse is stored as 0.
        rows << l.LedgerID << l.ApplyOn << l.AddSub << mdlMain::NumberText(mdlMain::ParseNumber(l.BaseValue).value_or(0))
             << l.Percentage << l.Amount << VchType << InvID;
        // With party 10 and ledger 20, a "+" line debits 20 and credits 10; with blnReverse it
        // debits 10 and credits 20.
        const bool lineDebited = blnReverse ? l.AddSub == QLatin1String("-") : l.AddSub == QLatin1String("+");
        Posting p;
        p.TrDate = VchDate;
        p.DrLID = lineDebited ? l.LedgerID : PartyLID;
        p.CrLID = lineDebited ? PartyLID : l.LedgerID;
        p.Amount = l.Amount;
        p.SalesManID = SalesManID;
        posts << p;
    }
    db.insertRows(QStringLiteral("tblExtraAccounts"),
                  {QStringLiteral("LedgerID"), QStringLiteral("ApplyOn"), QStringLiteral("AddSub"), QStringLiteral("BaseValue"),
                   QStringLiteral("Percentage"), QStringLiteral("Amount"), QStringLiteral("VchType"), QStringLiteral("InvID")},
                  rows);
    // A caller that passes Postings gets these appended and must post them itself; otherwise they
    // are posted here.
    if (Postings)
        *Postings += posts;
    else
        PostAccountsMany(db, VchType, QString::number(InvID), VchNo, posts);
}

QVector<ExtraAccountLine> LoadExtraAccounts(sd::Db& db, const QString& VchType, qint64 InvID)
{
    QVector<ExtraAccountLine> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT * FROM tblExtraAccounts WHERE InvID = ? AND VchType = ? ORDER BY AccID"),
                                    {InvID, VchType}))
        if (r.num("Amount") > 0)
            out.push_back(lineOf(db, r));
    return out;
}

// Offers the charges of the voucher with the highest InvID of this type as a template: ledgers,
// signs and percentages stay, while base and amount restart at 0.
QVector<ExtraAccountLine> LoadLastExtraAccounts(sd::Db& db, const QString& VchType)
{
    QVector<ExtraAccountLine> out;
    const QVariant last = db.scalar(QStringLiteral("SELECT MAX(InvID) FROM tblExtraAccounts WHERE VchType = ?"), {VchType});
    if (last.isNull())
        return out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT * FROM tblExtraAccounts WHERE InvID = ? AND VchType = ? ORDER BY AccID"),
                                    {last, VchType})) {
        ExtraAccountLine l = lineOf(db, r);
        l.BaseValue = QStringLiteral("0");
        l.Amount = 0;
        out.push_back(l);
    }
    return out;
}

// Rewrites each Amount in place and returns the additions, the deductions and their net. The net
// is rounded from the unrounded sums, so it can differ slightly from the difference of the two
// rounded totals.
ExtraAccountTotals CalcExtraAccounts(QVector<ExtraAccountLine>& Lines, const std::function<double(double)>& Round)
{
    double add = 0, minus = 0;
    for (ExtraAccountLine& a : Lines) {
        const double base = mdlMain::ParseNumber(a.BaseValue).value_or(0), pct = a.Percentage;
        const QString sign = a.AddSub.trimmed();
        // A line with neither base nor percentage keeps the amount it came with. For base 1000 and
        // 5 percent, "+ +" gives 1050, "- -" gives 950 and a single sign gives 50.
        if (base + pct != 0) {
            if (sign == u"+ +")
                a.Amount = Round(base + base * pct / 100);
            else if (sign == u"- -")
                a.Amount = Round(base - base * pct / 100);
            else
                a.Amount = Round(base * pct / 100);
        }
        (sign == u"-" ? minus : add) += a.Amount;
    }
    return {Round(add), Round(minus), Round(add - minus)};
}

// Belongs before CalcExtraAccounts, which reads BaseValue. Where BaseOf returns nothing, the line
// keeps the base it has.
void FillExtraAccountBases(QVector<ExtraAccountLine>& Lines,
                           const std::function<std::optional<QString>(const QString& ApplyOn)>& BaseOf)
{
    for (ExtraAccountLine& a : Lines)
        if (const auto base = BaseOf(a.ApplyOn.trimmed()))
            a.BaseValue = *base;
}

// Points given by the caller win over the percentage. Returns nothing only when both are 0; a
// result that is not positive is returned but writes no row.
std::optional<double> PostCustomerPoints(sd::Db& db, qint64 CustomerID, qint64 CustomerCardID, bool blnDr, qint64 InvID,
                                         const QDate& InvDate, double BillAmount, double PointPercent,
                                         const QString& VchType, double Points)
{
    if (Points == 0) {
        if (PointPercent == 0)
            return std::nullopt;
        // Rounds to two decimals: a bill of 250.50 at 1.5 percent makes 375.75, rounded to 376, so
        // 3.76 points.
        Points = std::round(BillAmount * PointPercent) / 100.0;
    }
    if (Points > 0)
        db.write(QStringLiteral("INSERT INTO tblCCardLedger (CustomerCardID, InvID, DrPoint, CrPoint, CustomerID, InvDate, VchType) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {CustomerCardID, InvID, blnDr ? Points : 0.0, blnDr ? 0.0 : Points, CustomerID, InvDate, VchType});
    return Points;
}

// Debits less credits over all the customer's cards, so points posted with blnDr raise the
// balance; 0 for a customer without rows.
double CustomerPointBalance(sd::Db& db, qint64 CustomerID)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(SUM(DrPoint - CrPoint), 0) FROM tblCCardLedger WHERE CustomerID = ?"),
                     {CustomerID})
        .toDouble();
}

}  // namespace mdlAccounts
