// The bill-wise outstanding statement of the accounts report selector: each customer's (or
// supplier's) bills as on a date that the payments, taken oldest bill first, have not covered,
// with the delay in days, the part paid and a running balance; optionally only the bills of
// chosen age periods, or only the parties owing at least an amount.
#include "core/Figures.h"
#include "core/db/EmptyTable.h"
#include "core/db/JitOff.h"
#include "core/db/RowCells.h"
#include "core/reports/CellFormat.h"
#include "reports/accounts/LedgerTotals.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/StatementKit.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace reports::statements {

namespace {

constexpr qint64 kHeadingGrey = 12632256;
constexpr qint64 kPeriodOrange = 8438015;
constexpr int kCols = 11;
// Parties read by their ids in the first run, short so that the statement's first rows show at once.
constexpr qsizetype kFirstRun = 50;

struct Party {
    qint64 id = 0;
    QString name, alias, address, limit;
};

void colour(ReportTable& t, int row, qint64 back)
{
    for (int c = 0; c < t.columnCount(); ++c) {
        t.style(row, c).backColor = back;
        t.style(row, c).foreColor = 0;
    }
}

void copyRow(const ReportTable& from, int fromRow, ReportTable& to, int toRow)
{
    // A row's settings are its own; its texts and looks are the table's cells.
    to.row(toRow) = from.row(fromRow);
    for (int c = 0; c < std::min(from.columnCount(), to.columnCount()); ++c) {
        to.setText(toRow, c, from.textView(fromRow, c));
        to.setStyle(toRow, c, from.style(fromRow, c));
    }
}

// The bills of chosen age periods ("0-45", "180-More": bounds in days, both taken in).
ReportTable agedView(const ReportTable& t, const QStringList& periods)
{
    ReportTable v = t;
    v.setRowCount(std::min(t.rowCount(), 4));
    if (v.rowCount() > 3)
        colour(v, 3, kHeadingGrey);
    for (const QString& period : periods) {
        if (period.trimmed().isEmpty())
            continue;
        const double low = period.section(u'-', 0, 0).toDouble();
        const double high = low >= 180 ? 1000000 : period.section(u'-', 1, 1).toDouble();
        int row = v.addRow();
        v.setText(row, 0, QStringLiteral("Period ") + period);
        colour(v, row, kPeriodOrange);
        row = v.addRow();
        for (int r = 1; r < t.rowCount(); ++r) {
            const QString days = t.text(r, 5).trimmed();
            bool ok = false;
            const double d = days.toDouble(&ok);
            if (!ok || d <= 0 || d < low || d > high)
                continue;
            copyRow(t, r, v, row);
            row = v.addRow();
        }
    }
    return v;
}

// Only the parties whose balance reaches the limit: a block whose Total is below it goes with the
// rule above it; the grand total, which no longer adds up, goes too.
void limitAmounts(ReportTable& t, double limit)
{
    int r = t.rowCount() - 3;
    while (r >= 1) {
        if (t.text(r, 0) == QLatin1String("Total") && LeadingNumber(t.text(r, 8)) < limit) {
            for (int x = r; x >= 1; --x) {
                const bool rule = t.text(x, 1).contains(u'_');
                t.removeRow(x);
                if (rule)
                    break;
            }
            r = t.rowCount() - 3;
            continue;
        }
        --r;
    }
    if (t.rowCount() > 1)
        t.removeRow(t.rowCount() - 1);
}

// The statement's bills older than the as-on date, each with its own balance, in the connection's
// own table: another computer running the statement keeps its rows apart. They are the rows of
// the laid-out statement whose delay is above nil, read back from it: their number, type and
// figures as the rows show them, so nothing held aside for them stays alive while the statement
// grows. `days` is the day of each such row (its text is the statement's own form), by row.
void writeBills(sd::Db& db, const ReportTable& t, const std::vector<std::pair<int, QDate>>& days, const QDate& asOn)
{
    db.execDdl(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS tblOutStandingForReport (LedgerID {INT}, BillNo {TEXT}, "
                              "Vchtype {TEXT}, Vchdate {DATE}, Amount {FLOAT}, paidamount {FLOAT}, Balance {FLOAT}, "
                              "DelayDays {FLOAT})"));
    // A day's text made once for all its bills (a date bound as such is written anew each time).
    std::unordered_map<qint64, QString> dayTexts;
    const auto dayText = [&](const QDate& day) -> const QString& {
        auto [at, added] = dayTexts.try_emplace(day.toJulianDay());
        if (added)
            at->second = day.toString(Qt::ISODate);
        return at->second;
    };
    // A cell's text as written, quoted: an empty cell an empty text, never a Null.
    const auto shown = [&](int row, int column) {
        const QStringView text = t.textView(row, column);
        return text.isEmpty() ? QStringLiteral("") : text.toString();
    };
    // The bills' types are few: the text of the row before serves again while it is the same.
    QString type = QStringLiteral("");
    const auto typeOf = [&](int row) -> const QString& {
        if (t.textView(row, 2) != type)
            type = shown(row, 2);
        return type;
    };
    sd::Transaction tx(db);
    db.write(sd::emptyTableStatement(db, QStringLiteral("tblOutStandingForReport")));
    db.copyRows(QStringLiteral("tblOutStandingForReport"),
                {QStringLiteral("LedgerID"), QStringLiteral("BillNo"), QStringLiteral("Vchtype"), QStringLiteral("Vchdate"),
                 QStringLiteral("Amount"), QStringLiteral("paidamount"), QStringLiteral("Balance"), QStringLiteral("DelayDays")},
                int(days.size()), [&](int i, sd::Params& p) {
                    const auto& [row, day] = days[size_t(i)];
                    const double amount = LeadingNumber(t.textView(row, 6)), paid = LeadingNumber(t.textView(row, 7));
                    p << t.row(row).rowData.toLongLong() << shown(row, 3) << typeOf(row) << dayText(day) << amount << paid
                      << amount - paid << double(day.daysTo(asOn));
                });
    tx.commit();
}

struct Bill {
    QDate day;
    double amount = 0;
    QString type, number, particulars;
};

// What the statement knows of a party's postings up to the as-on date.
struct Paid {
    double sum = 0;
    QString last;  // the latest payment as its text
};

struct Ask {
    bool supplier = false, old = false;
    qint64 salesMan = 0;
    QDate asOn;
};

// The ledgers of the statement's side (one, or those of an area) as a condition on `l`.
// A piece of a statement's text with the values its marks take, in order.
struct SqlPiece {
    QString sql;
    sd::Params params;
};
using PartyScope = SqlPiece;  // the condition on tblLedger l
using PostingsFrom = SqlPiece;  // FROM ... WHERE ... over tblVoucher v

PartyScope partyScope(const Ask& ask, qint64 partyId, const QString& area)
{
    PartyScope s{QStringLiteral("l.AccountGroupID = ? AND l.LID NOT IN (45, 46, 47, 48)"), {ask.supplier ? 11 : 10}};
    if (partyId != 0) {
        s.sql += QStringLiteral(" AND l.LID = ?");
        s.params << partyId;
    }
    if (!area.isEmpty()) {
        s.sql += QStringLiteral(" AND l.Area = ?");
        s.params << area;
    }
    return s;
}

// The postings read: of the parties whose ids are bound (a short run), or of every party of the
// scope joined in; then the rest of the conditions and which side of the postings. Joined for the
// bills, each party of the scope carries its place in the statement's order of parties (l.Place):
// its name compared once a party, not again for each of its bills as they are sorted.
PostingsFrom postingsFrom(const sd::Db& db, const Ask& ask, const QVector<qint64>& ids, const PartyScope* scope, bool bills)
{
    PostingsFrom f;
    if (scope && bills) {
        f.sql = QStringLiteral(" FROM (SELECT l.LID, ROW_NUMBER() OVER (ORDER BY %1, l.LID) AS Place FROM tblLedger l WHERE %2) l "
                               "JOIN tblVoucher v ON v.CrLID = l.LID WHERE v.Optional = 0")
                    .arg(db.sortKey(QStringLiteral("l.LAliasName")), scope->sql);
        f.params = scope->params;
    } else if (scope) {
        f.sql = QStringLiteral(" FROM tblLedger l JOIN tblVoucher v ON v.CrLID = l.LID WHERE ") + scope->sql +
                QStringLiteral(" AND v.Optional = 0");
        f.params = scope->params;
    } else {
        f.sql = QStringLiteral(" FROM tblVoucher v WHERE v.CrLID IN (");
        for (qsizetype i = 0; i < ids.size(); ++i) {
            f.sql += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
            f.params << ids[i];
        }
        f.sql += QStringLiteral(") AND v.Optional = 0");
    }
    if (ask.salesMan != 0) {
        f.sql += QStringLiteral(" AND v.SalesManID = ?");
        f.params << ask.salesMan;
    }
    f.sql += QStringLiteral(" AND v.TrDate <= ? AND ");
    f.params << ask.asOn;
    // A bill is a posting that debits a customer (credits a supplier); a payment the other side.
    f.sql += (bills != ask.supplier) ? QStringLiteral("v.AmountC > 0") : QStringLiteral("v.AmountD > 0");
    return f;
}

// The payments of each party by day, latest first: their sum is what it paid, the first of them
// its last payment.
QHash<qint64, Paid> readPayments(sd::Db& db, const Ask& ask, const QVector<qint64>& ids, const PartyScope* scope)
{
    const PostingsFrom from = postingsFrom(db, ask, ids, scope, false);
    QHash<qint64, Paid> out;
    // Texts by their case-blind keys, as the bills are.
    const QString particulars = db.sortKey(QStringLiteral("v.Particulars")), type = db.sortKey(QStringLiteral("v.TrType"));
    sd::eachCells(db, QStringLiteral("SELECT v.CrLID AS Party, v.TrDate, MIN(v.TrType), MIN(v.Particulars), SUM(v.AmountD + v.AmountC) AS Amount, "
                                 "COALESCE(SUM(v.AmountC), 0) + COALESCE(SUM(v.AmountD), 0) AS Paid") +
                      from.sql +
                      QStringLiteral(" GROUP BY v.CrLID, v.TrDate, %1, %2 ORDER BY v.CrLID, v.TrDate DESC, %1, %2").arg(particulars, type),
                  from.params, [&](const sd::RowCells& r) {
                      Paid& p = out[qint64(r.num(0))];
                      if (p.last.isNull())
                          p.last = r.text(2) + QStringLiteral("  ") + r.text(3) + QStringLiteral(" Dated :  ") + CellText(r.date(1)) +
                                   QStringLiteral(" Amt :: ") + Amount(r.num(4));
                      p.sum += r.num(5);
                      return true;
                  });
    return out;
}

// The bills, a party's after one another in the order they are settled (bills of one day, type
// and place by their number): of the bound parties by party id, of a scope's parties in the
// statement's order of parties. onBill returns false to take no more.
void eachBill(sd::Db& db, const Ask& ask, const QVector<qint64>& ids, const PartyScope* scope,
              const std::function<bool(qint64, Bill&&)>& onBill)
{
    const PostingsFrom from = postingsFrom(db, ask, ids, scope, true);
    // The texts grouped and sorted by their case-blind keys (PostgreSQL sorts those several times
    // faster than its case-blind type), the group's text shown: one sort serves both.
    const auto key = [&](const char* column) { return db.sortKey(QLatin1String(column)); };
    QString keys = QStringLiteral("v.CrLID, v.TrDate, ") + key("v.TrType") + QStringLiteral(", v.SortOrder, ") + key("v.Particulars") +
                   QStringLiteral(", ") + key("v.Narration");
    if (ask.supplier || ask.old)
        keys += QStringLiteral(", ") + key("v.UserNarration");
    // The scope's parties in the order readParties lists them, so that each party's bills come
    // whole and in turn: one read, its first rows handed on while the rest come.
    if (scope)
        keys.prepend(QStringLiteral("l.Place, "));
    // Columns by place: the read is of thousands of rows.
    sd::RepeatedText billType;
    sd::eachCells(db, QStringLiteral("SELECT v.CrLID AS Party, MIN(v.Particulars), v.TrDate, MIN(v.Narration), MIN(v.TrType), "
                                     "SUM(v.AmountC) + SUM(v.AmountD) AS Amount") +
                          from.sql + QStringLiteral(" GROUP BY ") + keys + QStringLiteral(" ORDER BY ") + keys,
                  from.params, [&](const sd::RowCells& b) {
                      const QString number = b.text(3);
                      Bill bill{b.date(2), b.num(5), billType.text(b, 4), number, number};
                      // A bill's particulars are mostly its number: the same text, made once.
                      if (!sd::RepeatedText::same(b, 1, 3))
                          bill.particulars = b.text(1);
                      return onBill(qint64(b.num(0)), std::move(bill));
                  });
}

// The parties of the side (one, or those of an area) whose balance of all time is not nil, in the
// statement's order, with their balance as on the date: both balances from the ledgers' day
// totals, read with the parties in one statement.
QVector<Party> readParties(sd::Db& db, const Ask& ask, qint64 partyId, const PartyScope& scope)
{
    sd::Params p{ask.asOn, ask.supplier ? 11 : 10};
    QString totals = QStringLiteral("SELECT LedgerID, CAST(SUM(CASE WHEN TrDate <= ? THEN Balance ELSE 0 END) AS BIGINT) AS AsOn, "
                                    "CAST(SUM(Balance) AS BIGINT) AS AllTime FROM tblLedgerDayTotal WHERE LedgerID IN "
                                    "(SELECT LID FROM tblLedger WHERE AccountGroupID = ?)");
    if (partyId != 0) {
        totals += QStringLiteral(" AND LedgerID = ?");
        p << partyId;
    }
    p << scope.params;
    QVector<Party> parties;
    // Streamed, as the bills are: on PostgreSQL the driver's record for each of thousands of rows costs more.
    db.eachAsSent(QStringLiteral("SELECT l.LID, l.LName, l.LAliasName, l.CreditDays, l.TargetAmt, l.Address, t.AsOn, t.AllTime FROM (") +
                      totals + QStringLiteral(" GROUP BY LedgerID) t JOIN tblLedger l ON l.LID = t.LedgerID WHERE ") + scope.sql +
                      QStringLiteral(" ORDER BY ") + db.sortKey(QStringLiteral("l.LAliasName")) + QStringLiteral(", l.LID"),
                  p, [&](const sd::Row& r) {
                      // A party nil of all time, or nil as on the date, has no bills to show.
                      const double balance = accounts::FromUnits(r.value(6).toLongLong());
                      if (std::abs(accounts::FromUnits(r.value(7).toLongLong())) < 0.5 || std::round(balance * 100) == 0)
                          return true;
                      Party party;
                      party.id = qint64(r.num(0));
                      party.name = r.text(1);
                      party.alias = r.text(2);
                      party.address = r.text(5).replace(QStringLiteral("\r\n"), QStringLiteral(","));
                      party.limit = ask.supplier ? QStringLiteral("Cr Days: ") + mdlMain::NumberText(r.num(3))
                                                 : QStringLiteral("Cr Limit: ") + mdlMain::NumberText(r.num(4));
                      parties << party;
                      return true;
                  });
    return parties;
}

}  // namespace

ReportTable OutstandingBills(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    const QVariantMap& o = request.options;
    Ask ask;
    ask.supplier = o.value(QLatin1String(kOptSupplier)).toBool();
    ask.salesMan = o.value(QLatin1String(kOptSalesMan)).toLongLong();
    ask.asOn = request.to;
    // The older form: a customer's bill is one per voucher and narration, as a supplier's; its
    // rows carry no party and the bills are written nowhere.
    ask.old = o.value(QLatin1String(kOptOldForm)).toBool();
    const bool supplier = ask.supplier, old = ask.old;
    const QDate asOn = ask.asOn;
    ReportTable t;
    t.kind = QLatin1String(kOutstandingBills);
    t.title = QStringLiteral("Customer OutStanding :") + o.value(QLatin1String(kOptCriteria)).toString() +
              QStringLiteral("  as on   ") + asOn.toString(QStringLiteral("dd/MMM/yyyy"));
    t.setColumnCount(kCols);
    const char* const captions[kCols] = {"VchDate", "Particulars", "VchType", "VchNo", "", "DelayDays",
                                         "Amount",  "Paid",        "Balance", "",      "Last Transaction Details"};
    const QChar aligns[kCols] = {u'<', u'<', u'<', u'>', u'<', u'^', u'>', u'>', u'>', u'<', u'<'};
    for (int c = 0; c < kCols; ++c) {
        t.setCaption(c, QString::fromLatin1(captions[c]));
        t.column(c).align = aligns[c];
    }
    MangeColumnWidth(t, true, {0.2, 0, 0.1, 0.12, 0, 0.12, 0.1, 0.1, 0.1, 0, 0.2});
    try {
        const qint64 partyId = o.value(QLatin1String(kOptLedger)).toLongLong();
        const PartyScope scope = partyScope(ask, partyId, o.value(QLatin1String(kOptArea)).toString().trimmed());
        // Reads of every party's rows: compiling their plans costs the server more than it saves.
        const sd::JitOff plainPlans(db);
        const QVector<Party> parties = readParties(db, ask, partyId, scope);
        std::vector<std::pair<int, QDate>> kept;  // the rows of bills older than the as-on date, with their day
        double sumAmount = 0, sumPaid = 0, sumBalance = 0;
        Pager pager(onRows, 1);
        t.addRow();  // the blank row under the heading
        // Each party's caption row: the captions on the heading colour.
        QStringList captionTexts;
        for (int c = 0; c < kCols; ++c)
            captionTexts << t.caption(c);
        reports::CellStyle heading, strong, strongLined;
        heading.backColor = kHeadingGrey;
        heading.foreColor = 0;
        strong.bold = true;
        strongLined = strong;
        strongLined.underline = true;
        // Dates and figures turned into text as the statement starts, not again per cell.
        reports::CellFormat format;
        const int decimals = fig::amountDecimals();
        // One party's block: heading, bills the payments leave open, Total and rule. False when
        // the reader wants no more.
        const auto layParty = [&](const Party& party, const QVector<Bill>& bills, const Paid& payments) {
            // First in, first out: the payments cover the oldest bills; the bills up to the last
            // run of them the payments cover in full leave the statement.
            double paid = payments.sum, running = 0;
            qsizetype open = 0;
            for (qsizetype i = 0; i < bills.size(); ++i) {
                running += bills[i].amount;
                if (running <= paid + 1e-9) {
                    paid -= running;
                    running = 0;
                    open = i + 1;
                }
            }

            int row = t.addRow();
            t.setText(row, 0, party.name + QStringLiteral(" [") + party.alias + u']');
            t.setText(row, 2, party.address);
            t.setText(row, 3, party.limit);
            t.row(row).rowData = party.id;
            for (const int c : {0, 2, 3})
                t.setStyle(row, c, strong);
            row = t.addRow();
            for (int c = 0; c < kCols; ++c)
                t.setText(row, c, captionTexts[c]);
            t.row(row).rowData = -100;
            t.setStyle(row, 0, kCols - 1, heading);
            const int firstOpen = t.rowCount();
            const QString toParty = (supplier ? QStringLiteral("By ") : QStringLiteral("To ")) + party.alias;
            const QVariant rowData = old ? QVariant(0) : QVariant(party.id);
            double owed = 0;
            for (qsizetype i = open; i < bills.size(); ++i) {
                const Bill& b = bills[i];
                row = t.addRow();
                const qint64 days = b.day.daysTo(asOn);
                t.setText(row, 0, b.day.isValid() ? format.date(b.day) : CellText(b.day));
                t.setText(row, 1, toParty);
                t.setText(row, 2, b.type);
                t.setText(row, 3, b.number);
                t.setText(row, 4, b.particulars);
                t.setNumber(row, 5, double(days), 0);
                t.setNumber(row, 6, b.amount, decimals);
                t.row(row).rowData = rowData;
                if (i == open)
                    t.setNumber(row, 7, paid, decimals);
                owed += b.amount;
                t.setNumber(row, 8, owed - paid, decimals);
                if (!old && days > 0)
                    kept.emplace_back(row, b.day);
            }
            row = t.addRow();
            if (!payments.last.isEmpty())
                t.setText(firstOpen, 10, payments.last);
            t.setText(row, 0, QStringLiteral("Total"));
            t.setNumber(row, 6, running, decimals);
            t.setNumber(row, 7, paid, decimals);
            t.setNumber(row, 8, running - paid, decimals);
            t.row(row).rowData = -200;
            for (const int c : {0, 1, 3, 6, 7})
                t.setStyle(row, c, strong);
            t.setStyle(row, 8, strongLined);
            sumAmount += running;
            sumPaid += paid;
            sumBalance += running - paid;
            if (running + paid != 0) {
                row = t.addRow();
                DrawLineOnGrid(t, row, 0);
                t.row(row).rowData = -200;
            } else {
                // Bills and payments that cancel exactly leave no trace.
                for (int i = 0; i < 3; ++i)
                    t.removeRow(t.rowCount() - 1);
                // The table keeps only rows the statement shows.
                while (!kept.empty() && kept.back().first >= t.rowCount())
                    kept.pop_back();
            }
            return pager.added(t);
        };

        // Parties by their ids in runs, the first short so that its rows show at once. On
        // PostgreSQL the rest in one read of every party's bills in the statement's order, which
        // spares the server a plan and a round trip per run; SQLite reads a run as fast.
        qsizetype laid = 0;
        for (qsizetype run = kFirstRun; laid < parties.size() && (laid == 0 || !db.isPostgres());
             run = std::min<qsizetype>(run * 4, 2000)) {
            const qsizetype to = std::min(parties.size(), laid + run);
            QVector<qint64> ids;
            for (qsizetype i = laid; i < to; ++i)
                ids << parties[i].id;
            const QHash<qint64, Paid> payments = readPayments(db, ask, ids, nullptr);
            QHash<qint64, QVector<Bill>> billsOf;
            eachBill(db, ask, ids, nullptr, [&](qint64 party, Bill&& b) {
                billsOf[party].push_back(std::move(b));
                return true;
            });
            for (; laid < to; ++laid)
                if (!layParty(parties[laid], billsOf.value(parties[laid].id), payments.value(parties[laid].id)))
                    return t;
        }
        if (laid < parties.size()) {
            const QHash<qint64, Paid> payments = readPayments(db, ask, {}, &scope);
            QHash<qint64, qsizetype> place;
            for (qsizetype i = laid; i < parties.size(); ++i)
                place.insert(parties[i].id, i);
            qsizetype next = laid, current = -1;
            QVector<Bill> bills;
            bool going = true;
            // Parties from `next` up to `to` laid out, `current` with the bills gathered.
            const auto layTo = [&](qsizetype to) {
                for (; going && next < to; ++next) {
                    going = layParty(parties[next], next == current ? bills : QVector<Bill>(), payments.value(parties[next].id));
                    if (next == current)
                        bills.clear();
                }
                return going;
            };
            eachBill(db, ask, {}, &scope, [&](qint64 party, Bill&& b) {
                const auto at = place.constFind(party);
                // A party nil as on the date, or one already laid out (its name changed while
                // the statement read).
                if (at == place.constEnd() || *at < next)
                    return true;
                if (*at != current) {
                    if (!layTo(*at))
                        return false;
                    current = *at;
                }
                bills.push_back(std::move(b));
                return true;
            });
            if (!layTo(parties.size()))
                return t;
        }
        const int total = t.addRow();
        t.setNumber(total, 6, sumAmount, decimals);
        t.setNumber(total, 7, sumPaid, decimals);
        t.setNumber(total, 8, sumBalance, decimals);
        const bool aged = o.contains(QLatin1String(kOptPeriods));
        const double limit = o.value(QLatin1String(kOptAmountLimit)).toDouble();
        // The table keeps the bills of every block, read from the rows before a view narrows them.
        const bool narrowed = aged || limit > 0;
        if (!old && narrowed)
            writeBills(db, t, kept, asOn);
        if (aged)
            t = agedView(t, o.value(QLatin1String(kOptPeriods)).toStringList());
        else if (limit > 0)
            limitAmounts(t, limit);
        FillStyletoFlexGrid(t);
        pager.end(t);
        // Nothing reads the table back while the statement is on view: it is written after its rows went out.
        if (!old && !narrowed)
            writeBills(db, t, kept, asOn);
    } catch (const std::exception& e) {
        Tell(e);
    }
    return t;
}

}  // namespace reports::statements
