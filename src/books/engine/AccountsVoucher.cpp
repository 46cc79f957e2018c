/*
 * Holds the reading side of accounts vouchers: totals and log text of a voucher in memory, the
 * lists its window offers, and the queries that load, find and step through saved ones. A voucher
 * is stored in tblNotes as one row per line, each with a debit and a credit ledger; Load turns
 * these rows back into one header ledger and the lines opposite it. Line amounts are kept as text
 * and parsed by Total whenever a sum is needed. Lists are returned as pairs of id and text, and
 * searches that find nothing return 0.
 */
#include "books/engine/AccountsVoucher.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Ids.h"
#include "platform/Messages.h"

#include <QLocale>
#include <algorithm>

namespace books {

namespace {

QString dateText(const QDate& d) { return d.toString(QStringLiteral("dd/MMM/yyyy")); }

// "?, ?, ?" for n values.
QString marks(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// The query must select the id first and the text second, since both are read by position; the
// callers' ORDER BY 2 therefore sorts by the text shown.
QVector<ListEntry> entries(sd::Db& db, const QString& sql, const sd::Params& p)
{
    QVector<ListEntry> out;
    for (const sd::Row& r : db.rows(sql, p))
        out.push_back({r.value(0).toLongLong(), r.value(1).toString()});
    return out;
}

// Wildcards of LIKE taken as plain characters.
QString likeEscaped(const QString& text)
{
    // For example "5%_A" becomes "5\%\_A". The backslash is itself escaped, and the query has to
    // name it with ESCAPE '\' for this to work.
    QString out;
    for (QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}

}  // namespace

// An amount that cannot be parsed, such as an empty cell, adds nothing. Rounding to six decimals
// removes the remainders of binary fractions, so 0.1 + 0.2 gives 0.3 and can be compared.
double AccountsVoucher::Total() const
{
    double sum = 0;
    for (const AccountsLine& l : Lines) {
        double v = 0;
        if (fig::parse(l.Amount, v))
            sum += v;
    }
    return mdlMain::RoundTo(sum, 6);
}

QString AccountsVoucher::LogText() const
{
    return QStringLiteral("VchNo : ") + VchNo + QStringLiteral(",Party : ") + LedgerText + QStringLiteral(" , Date : ") +
           dateText(VchDate) + QStringLiteral(" , BillAmt : ") + fig::amount(Total());
}

// Returns an invalid date for "not collected": an empty text, the kNotReconciled mark, a text in
// none of the formats, or a year up to 1900. Load writes ColDate in AppState.gstrDateFormat, so a
// date format used there has to be in this list to be read back.
QDate AccountsVoucher::CollectedDate() const
{
    const QString t = ColDate.trimmed();
    if (t.isEmpty() || t == QLatin1String(kNotReconciled))
        return QDate();
    // The first format that fits wins. Those with slashes take the day first, so "05/03/2024" is 5
    // March. The C locale keeps the month names English on every computer.
    for (const char* f : {"dd/MMM/yyyy", "dd-MMM-yyyy", "d/M/yyyy", "dd/MM/yyyy", "yyyy-MM-dd", "d-M-yyyy"}) {
        const QDate d = QLocale::c().toDate(t, QString::fromLatin1(f));
        if (d.isValid())
            return d.year() <= 1900 ? QDate() : d;
    }
    return QDate();
}

// Lets only the accounts kinds through: "PaymentCheque" gives 81, while "Sales", though a fixed
// kind, gives 0 just like an unknown name.
int AccountsKindId(const QString& kindName)
{
    switch (VchKind::IdOfName(kindName)) {
    case VchKind::Receipt:
    case VchKind::Payment:
    case VchKind::Contra:
    case VchKind::Journal:
    case VchKind::ReceiptCheque:
    case VchKind::PaymentCheque:
    case VchKind::CashDeposit:
    case VchKind::PaymentSalary:
    case VchKind::PettyCashPayments:
    case VchKind::AssetsPurchase:
    case VchKind::DebitNote:
    case VchKind::CreditNote:
        return VchKind::IdOfName(kindName);
    default:
        return 0;
    }
}

int VoucherTypeIdOf(sd::Db& db, const QString& name)
{
    // Fixed accounts kinds are answered without the database; any other name is looked up in
    // tblVchType, and one not found there gives 0.
    const int kind = AccountsKindId(name);
    if (kind > 0)
        return kind;
    return db.scalar(QStringLiteral("SELECT VchTypeID FROM tblVchType WHERE VchType = ?"), {name}).toInt();
}

QString AccountsRightsKey(const VchTypeClass& vch)
{
    // A user type is opened as its parent kind: whoever may use the kind may use its types.
    const QString parent = vch.ParentID.trimmed();
    return parent.isEmpty() ? vch.VchType : parent;
}

namespace AccountsLists {

// Parts that are not whole numbers are skipped, so "3, x,7," gives 3 and 7. Order and duplicates
// are kept, and an empty text gives an empty list.
QVector<qint64> IdList(const QString& commaList)
{
    QVector<qint64> out;
    for (const QString& part : commaList.split(u',')) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok)
            out << id;
    }
    return out;
}

QVector<ListEntry> Ledgers(sd::Db& db, const QString& groupIds)
{
    // Without COALESCE a Null DummyLName would make the whole joined text Null.
    QString sql = QStringLiteral("SELECT DISTINCT LID, TRIM(LAliasName || '  ' || COALESCE(DummyLName, '')) AS LAliasName "
                                 "FROM tblLedger WHERE LID NOT IN (45, 46, 47, 48)");
    sd::Params p;
    // A blank groupIds means ledgers of all groups. A text that is not blank but holds no usable
    // id becomes IN (NULL), which matches no row, so a broken list does not open up every ledger.
    if (!groupIds.trimmed().isEmpty()) {
        const QVector<qint64> ids = IdList(groupIds);
        sql += QStringLiteral(" AND AccountGroupID IN (") + (ids.isEmpty() ? QStringLiteral("NULL") : marks(ids.size())) +
               u')';
        for (qint64 id : ids)
            p << id;
    }
    return entries(db, sql + QStringLiteral(" ORDER BY 2"), p);
}

// The names are gathered from earlier vouchers. Every entry has the id 0, so an entry can be told
// from another only by its text.
QVector<ListEntry> Banks(sd::Db& db)
{
    return entries(db,
                   QStringLiteral("SELECT DISTINCT 0 AS ID, BankName FROM tblNotes WHERE BankName IS NOT NULL "
                                  "AND BankName <> '' ORDER BY 2"),
                   {});
}

QVector<ListEntry> SalesMen(sd::Db& db, const QString& staffIds)
{
    QString sql = QStringLiteral("SELECT DISTINCT EmpID, EmpCode FROM tblEmployeeMaster WHERE active = 1");
    sd::Params p;
    const QVector<qint64> ids = IdList(staffIds);
    // Differs from Ledgers: a list without any usable id means no restriction here, and all active
    // employees are returned.
    if (!ids.isEmpty()) {
        sql += QStringLiteral(" AND EmpID IN (") + marks(ids.size()) + u')';
        for (qint64 id : ids)
            p << id;
    }
    return entries(db, sql + QStringLiteral(" ORDER BY 2"), p);
}

// The id of an entry is the scheme's BlnDoS value, not a key, so several entries may share it.
// With fewer than two saved schemes both standard entries are added after them: one saved scheme
// gives a list of three.
QVector<ListEntry> PrintSchemes(sd::Db& db, const QString& vchType)
{
    QVector<ListEntry> out = entries(
        db, QStringLiteral("SELECT DISTINCT BlnDoS, SchemeName FROM tblPrintScheme WHERE VchType = ? ORDER BY 2"), {vchType});
    if (out.size() < 2) {
        out.push_back({0, QStringLiteral("WINDOWS PRINT")});
        out.push_back({1, QStringLiteral("DOS PRINT")});
    }
    return out;
}

// Cheque layouts are stored under the type name with "CHEQUE" before it, such as "CHEQUEPayment".
// The default entry appears only when there is none.
QVector<ListEntry> ChequeSchemes(sd::Db& db, const QString& vchType)
{
    QVector<ListEntry> out = entries(
        db, QStringLiteral("SELECT DISTINCT BlnDoS, SchemeName FROM tblPrintScheme WHERE VchType = ? ORDER BY 2"),
        {QStringLiteral("CHEQUE") + vchType});
    if (out.isEmpty())
        out.push_back({0, QStringLiteral("DEFAULT")});
    return out;
}

// The type is compared exactly, so only "Receipt" and "Payment" get a list of their own; every
// other type, "Receipt Cheque" included, gets the combined one with both Collected and Paid.
QStringList ChequeStatuses(const QString& vchType)
{
    QStringList out{QStringLiteral("<UNKNOWN>")};
    if (vchType == QLatin1String("Receipt"))
        out << QStringList{"Collected", "Discounted", "ReSubmitted", "Holding", "Presented to Bank", "Bounced"};
    else if (vchType == QLatin1String("Payment"))
        out << QStringList{"Paid", "Discounted", "ReSubmitted", "Holding", "Presented to Bank", "Bounced", "Cancelled"};
    else
        out << QStringList{"Paid",    "Discounted",        "Collected", "ReSubmitted",
                           "Holding", "Presented to Bank", "Bounced",   "Cancelled"};
    return out;
}

QString ChequeHelp(const QString& vchType)
{
    if (vchType == QLatin1String("Receipt"))
        return QStringLiteral("Cheques with Collected status will only appear in the books of accounts.");
    if (vchType == QLatin1String("Payment"))
        return QStringLiteral("Cheques with Paid status will only appear in the books of accounts.");
    return QStringLiteral("Cheques with Collected / Paid status will only appear in the books of accounts.");
}

}  // namespace AccountsLists

namespace AccountsEngine {

qint64 NextVchID(sd::Db& db) { return mdlControlManager::GetNextID(db, QStringLiteral("tblNotes"), QStringLiteral("VchId")); }

// Numbers are drawn among the rows of one voucher type, whereas NextVchID looks at all of
// tblNotes. Two types can therefore share a number but not be told apart by it.
qint64 NextNumber(sd::Db& db, const QString& vchType)
{
    return mdlControlManager::GetNextID(db, QStringLiteral("tblNotes"), QStringLiteral("AutoNum"),
                                        QStringLiteral("VchType = ?"), {vchType});
}

// Returns false with v untouched when no row is found. Otherwise v is replaced completely: the row
// with the lowest ID supplies the header, and each row supplies one line.
bool Load(sd::Db& db, const VchTypeClass& vch, const QString& kindArg, qint64 RefID, AccountsVoucher& v)
{
    // l is the credit ledger and lc the debit ledger, so LaliasName is the text for CrLid and
    // lAliasNamec the one for DrLid. Swapping them would show the right ids with the wrong names.
    const auto rows = db.rows(
        QStringLiteral("SELECT n.*, TRIM(l.LAliasName || '  ' || COALESCE(l.DummyLName, '')) AS LaliasName, "
                       "TRIM(lc.LAliasName || '  ' || COALESCE(lc.DummyLName, '')) AS lAliasNamec "
                       "FROM tblNotes n INNER JOIN tblLedger l ON l.LID = n.CrLid INNER JOIN tblLedger lc ON lc.LID = n.DrLid "
                       "WHERE n.VchId = ? ORDER BY n.ID"),
        {RefID});
    if (rows.isEmpty())
        return false;
    const sd::Row& h = rows.first();
    // Starts from an empty voucher, so that no lines and no Version of the one shown before
    // remain.
    v = AccountsVoucher{};
    v.ConnectedSalesID = h.id(QStringLiteral("ConnectedSalesID"));
    v.VchDate = v.LoadedDate = h.date(QStringLiteral("Vchdate"));
    v.VchNo = h.text(QStringLiteral("VchNo"));
    v.VchID = h.id(QStringLiteral("VchId"));
    v.LoadedVchNo = QString::number(h.id(QStringLiteral("AutoNum")));
    const QString drcr = h.text(QStringLiteral("DRCR")).trimmed();
    // The stored side decides; only when it is neither Dr nor Cr does the kind the window was
    // opened for supply one.
    if (drcr.compare(QLatin1String("Dr"), Qt::CaseInsensitive) == 0)
        v.DrCr = kDr;
    else if (drcr.compare(QLatin1String("Cr"), Qt::CaseInsensitive) == 0)
        v.DrCr = kCr;
    else
        v.DrCr = kindArg == QLatin1String("DebitNote") ? kDr : kCr;
    // A debited header takes DrLid and its text, and the lines below then take CrLid; otherwise it
    // is the other way round.
    const bool headerDebited = drcr.compare(QLatin1String("DR"), Qt::CaseInsensitive) == 0;
    v.SalesManID = h.id(QStringLiteral("SalesManID"));
    v.LedgerID = headerDebited ? h.id(QStringLiteral("DrLid")) : h.id(QStringLiteral("CrLid"));
    v.LedgerText = headerDebited ? h.text(QStringLiteral("lAliasNamec")) : h.text(QStringLiteral("LaliasName"));
    v.Narration = h.text(QStringLiteral("narration"));
    v.RefNo = h.text(QStringLiteral("RefNo"));
    v.ChequeNo = h.text(QStringLiteral("ChequeNo"));
    v.BankName = h.text(QStringLiteral("BankName"));
    v.ChequeStatus = h.text(QStringLiteral("ChequeStatus"));
    v.Notes = h.text(QStringLiteral("Notes"));
    const QDate pass = h.date(QStringLiteral("PASSDATE"));
    // A date before 2000 counts as none: AccDate still carries it, but PostOnDate stays false and
    // LoadedAccDate is not set. A missing date puts 1 January 1900 into AccDate.
    v.PostOnDate = pass.isValid() && pass >= QDate(2000, 1, 1);
    v.AccDate = pass.isValid() ? pass : QDate(1900, 1, 1);
    if (v.PostOnDate)
        v.LoadedAccDate = pass;
    // The collected date is kept with the postings, not in tblNotes. They are found by type name
    // and by the voucher id, which Particulars holds as text.
    const QVariant col = db.scalar(QStringLiteral("SELECT ReconcileDate FROM tblVoucher WHERE TrType = ? AND Particulars = ? "
                                                  "AND ReconcileDate IS NOT NULL"),
                                   {vch.VchType, QString::number(v.VchID)});
    const QDate colDate = col.isNull() ? QDate() : col.toDate();
    v.ColDate = colDate.isValid() ? colDate.toString(AppState.gstrDateFormat) : QString::fromLatin1(kNotReconciled);
    v.ChequeDate = h.date(QStringLiteral("ChequeDate"));
    v.AgeingIDs = h.text(QStringLiteral("AgeingIDs"));
    // The line ledger always stands on the side opposite the header.
    for (const sd::Row& r : rows) {
        // Ends as the highest row ID of the voucher, whatever the number of lines.
        v.Version = std::max(v.Version, r.id(QStringLiteral("ID")));
        AccountsLine line;
        const bool dr = r.text(QStringLiteral("DRCR")).compare(QLatin1String("Dr"), Qt::CaseInsensitive) == 0;
        line.LedgerText = dr ? r.text(QStringLiteral("LaliasName")) : r.text(QStringLiteral("lAliasNamec"));
        line.LedgerID = dr ? r.id(QStringLiteral("CrLid")) : r.id(QStringLiteral("DrLid"));
        line.Amount = fig::amount(r.num(QStringLiteral("amount")));
        v.Lines.push_back(line);
    }
    // Has to follow the loop, because the log text contains the total of the lines.
    v.OldLogText = v.LogText();
    return true;
}

// Tries from strict to loose: the full text as listed, then the alias alone, then the alias
// containing the text. Returns 0 for an empty text or when nothing fits.
qint64 getLedgerIDFromName(sd::Db& db, const QString& LedgerName)
{
    QString text = LedgerName.trimmed();
    if (text.isEmpty())
        return 0;
    // The text exactly as the lists show it.
    const QVariant listed =
        db.scalar(QStringLiteral("SELECT LID FROM tblLedger WHERE %1 = UPPER(?)").arg(QLatin1String(kListedLedgerText)), {text});
    if (!listed.isNull())
        return listed.toLongLong();
    // Cuts off what follows the alias, one separator after the other: "ABC - X  Town" becomes "ABC
    // - X" and then "ABC". The full text was tried before, so a ledger whose own name has such a
    // separator is still found by its listed text.
    for (const QString& cut : {QStringLiteral("  "), QStringLiteral(" - "), QStringLiteral("\u00a0-\u00a0")}) {
        const int at = text.indexOf(cut);
        if (at > 0)
            text = text.left(at).trimmed();
    }
    const QVariant exact = db.scalar(QStringLiteral("SELECT LID FROM tblLedger WHERE UPPER(TRIM(LAliasName)) = UPPER(?)"), {text});
    if (!exact.isNull())
        return exact.toLongLong();
    // Two rows are enough to tell a single hit from several. With several the user gets a message,
    // and the lowest LID is returned all the same.
    const auto like = db.rows(QStringLiteral("SELECT LID FROM tblLedger WHERE UPPER(TRIM(LAliasName)) LIKE UPPER(?) ESCAPE '\\' "
                                             "ORDER BY LID LIMIT 2"),
                              {QStringLiteral("%") + likeEscaped(text) + QStringLiteral("%")});
    if (like.isEmpty())
        return 0;
    if (like.size() > 1)
        sd::MsgBox(QStringLiteral("Duplicates LedgerNames found"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    return like.first().value(0).toLongLong();
}

// Steps to the nearest voucher of the same type by id, so gaps left by deleted ones do not matter.
// At either end MIN or MAX is Null, which becomes 0.
qint64 UpdownInvoices(sd::Db& db, const QString& vchType, qint64 currentId, bool blnUp)
{
    const QString sql = blnUp ? QStringLiteral("SELECT MIN(VchId) FROM tblNotes WHERE VchType = ? AND VchId > ?")
                              : QStringLiteral("SELECT MAX(VchId) FROM tblNotes WHERE VchType = ? AND VchId < ?");
    return db.scalar(sql, {vchType, currentId}).toLongLong();
}

QVector<ListEntry> VoucherList(sd::Db& db, const QString& vchType, const QDate& fromDate)
{
    // The grouping turns the rows of a voucher, one per line, into a single entry; the highest
    // number comes first.
    return entries(db,
                   QStringLiteral("SELECT VchId, VchNo FROM tblNotes WHERE Vchdate >= ? AND VchType = ? "
                                  "GROUP BY VchId, VchNo ORDER BY MAX(AutoNum) DESC, VchNo DESC"),
                   {fromDate, vchType});
}

qint64 FindNumber(sd::Db& db, const QString& vchType, const QString& vchNo)
{
    // If a number was used more than once within the type, the voucher with the lowest id is
    // returned; 0 means the number is free.
    return db.scalar(QStringLiteral("SELECT MIN(VchId) FROM tblNotes WHERE VchType = ? AND VchNo = ?"), {vchType, vchNo})
        .toLongLong();
}

// Builds a text table of the bills this voucher settled, along with passString, which holds one
// "id|settled amount/" piece per bill. Without ids or matching rows the result stays empty.
SettledBills ShowSettledBills(sd::Db& db, const QString& AgeingIDs, qint64 VchID, int VchTypeID)
{
    SettledBills out;
    const QVector<qint64> ids = AccountsLists::IdList(AgeingIDs);
    if (ids.isEmpty())
        return out;
    QStringList slotCols;
    // A bill row has ten settlement slots. The first has no number in its column names and the
    // others have 1 to 9: SA, SA1 up to SA9. The reading loop below builds the names the same way.
    for (int i = 0; i < 10; ++i) {
        const QString n = i == 0 ? QString() : QString::number(i);
        slotCols << QStringLiteral("a.SA%1, a.SInvID%1, a.SBvchTypeID%1").arg(n);
    }
    sd::Params p;
    for (qint64 id : ids)
        p << id;
    const auto rows = db.rows(QStringLiteral("SELECT a.AgeingID, a.InvDate, a.InvNo, l.LAliasName, t.VchType, a.BIllAmount, ") +
                                  slotCols.join(QStringLiteral(", ")) +
                                  QStringLiteral(" FROM tblAgeingSettlement a LEFT JOIN tblLedger l ON l.LID = a.LedgerID "
                                                 "LEFT JOIN tblVchType t ON t.VchTypeID = a.VchTypeID WHERE a.AgeingID IN (") +
                                  marks(ids.size()) + QStringLiteral(") ORDER BY a.AgeingID"),
                              p);
    if (rows.isEmpty())
        return out;
    auto al = [](const QString& t, int w, int a) { return mdlMain::AlignTextLines(t, w, a); };
    QString text = al(QStringLiteral("InvDate"), 10, 3) + u'|' + al(QStringLiteral("InvNo"), 10, 2) + QStringLiteral(" |") +
                   al(QStringLiteral("CustomerName"), 20, 3) + u'|' + al(QStringLiteral("VchType"), 10, 3) + u'|' +
                   al(QStringLiteral("BillAmount"), 10, 4) + u'|' + al(QStringLiteral("OS Amount"), 10, 4) + u'|' +
                   al(QStringLiteral("SettledAmt"), 10, 4) + QStringLiteral("\r\n");
    double total = 0;
    for (const sd::Row& r : rows) {
        double settled = 0;
        double pending = r.num(QStringLiteral("BIllAmount"));
        bool found = false;
        for (int i = 0; i < 10; ++i) {
            const QString n = i == 0 ? QString() : QString::number(i);
            const double sa = r.num(QStringLiteral("SA") + n);
            // Every slot is subtracted, also after the voucher's own is found, so pending ends as
            // what is open after all settlements. A bill of 1000 with 300 from this voucher and
            // 200 from another leaves 500; the OS Amount column adds the 300 back and shows 800,
            // the amount open without this voucher.
            pending -= sa;
            // The voucher's own slot: its id and its kind (ids of different kinds repeat).
            if (!found && r.id(QStringLiteral("SInvID") + n) == VchID &&
                r.integer(QStringLiteral("SBvchTypeID") + n) == VchTypeID) {
                settled = sa;
                found = true;
            }
        }
        // A bill in which the voucher has no slot adds 0 but is still listed and counted.
        total += settled;
        text += al(r.date(QStringLiteral("InvDate")).toString(QStringLiteral("dd/MM/yyyy")), 10, 3) + u'|' +
                al(r.text(QStringLiteral("InvNo")), 10, 2) + u'|' + al(r.text(QStringLiteral("LAliasName")), 20, 3) + u'|' +
                al(r.text(QStringLiteral("VchType")), 10, 3) + u'|' + al(fig::text(r.num(QStringLiteral("BIllAmount")), 3), 10, 4) +
                u'|' + al(fig::text(settled + pending, 3), 10, 4) + u'|' + al(fig::text(settled, 3), 10, 4) +
                QStringLiteral("\r\n");
        out.passString += QString::number(r.id(QStringLiteral("AgeingID"))) + u'|' + fig::textUpTo(settled, 6) + u'/';
        ++out.bills;
    }
    text += QString(10, u' ') + u' ' + QString(10, u' ') + u' ' + QString(20, u' ') + u' ' + QString(10, u' ') + u' ' +
            QString(8, u' ') + al(QStringLiteral("Total  :   "), 10, 4) + QStringLiteral("  ") + al(fig::text(total, 3), 10, 4) +
            QStringLiteral("\r\n");
    out.text = text;
    return out;
}

}  // namespace AccountsEngine

}  // namespace books
