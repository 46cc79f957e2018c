// The accounts display's drill-down: which cells of the clicked row name what, by the report's
// kind, and what that opens.
#include "reports/accounts/DrillDown.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "platform/Messages.h"
#include "reports/accounts/DrillStatements.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/engine/GridOps.h"

#include <QSet>
#include <cmath>

namespace reports::accounts {

namespace {

const QString kOpenHistory = QStringLiteral("OpenHistory");
const QString kGroup = QStringLiteral("GROUP");

// Kinds whose column 0 holds no tag.
const QSet<QString>& untagged()
{
    // Matched by exact text, case included. These kinds enter the voucher branch of
    // RouteDrillDown() whatever their column 0 holds.
    static const QSet<QString> k = {"FillDayBook",      "FillDayBookDetail", "FillLedger",          "OUTSTANDINGBILL",
                                    "ProductLedger",    "FillColumnAgeing",  "CustomerTax",         "CustomerTaxPurchase",
                                    "CustomerTaxSales", "TaxSplitPurchase",  "TaxSplitSales",       "ProductLedgerCategoryWise"};
    return k;
}

// The number a cell's text begins with (0 when none).
qint64 val(const QString& text) { return std::llround(LeadingNumber(text)); }

// A cell read as a whole number; a text that is none leaves the value as it was.
void wholeNumber(const QString& text, qint64& value)
{
    // Unlike val(), the whole text must be a number: "12 Nos" or "1,200" changes nothing here,
    // while "12.6" gives 13. Callers set value first, since that is what remains on failure.
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (ok)
        value = std::llround(d);
}

// Gives 0 for a row without data, or with data that is no number.
qint64 rowData(const ReportTable& t, int row) { return t.row(row).rowData.toLongLong(); }

DrillTarget statement(ReportRequest r)
{
    DrillTarget d;
    d.kind = DrillTarget::Kind::Statement;
    d.statement = std::move(r);
    return d;
}

ReportRequest ledger(qint64 id, const QDate& from, const QDate& to, const QString& alias, const QString& combination = {})
{
    ReportRequest r;
    r.kind = QLatin1String(kFillLedger);
    r.ids = {id};
    r.from = from;
    r.to = to;
    r.options.insert(QLatin1String(kOptAliasName), alias);
    // The combination is a list of ledger ids joined by commas. An empty one leaves the option out
    // instead of passing an empty text.
    if (!combination.isEmpty())
        r.options.insert(QLatin1String(kOptCombination), combination);
    return r;
}

ReportRequest accountGroup(qint64 id, const QDate& from, const QDate& to, const QString& name)
{
    ReportRequest r;
    r.kind = QStringLiteral("AccountGroup");
    r.from = from;
    r.to = to;
    r.options.insert(QStringLiteral("GroupID"), id);
    r.options.insert(QStringLiteral("GroupName"), name);
    return r;
}

// The ledgers of the cash and bank groups as the fund flow limits a ledger to them.
QString fundLedgers(sd::Db& db)
{
    QStringList ids;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT l.LID FROM tblAccountGroup g, tblLedger l "
                                                   "WHERE l.AccountGroupID = g.AccountGroupID AND l.AccountGroupID IN (16, 17) "
                                                   "ORDER BY l.LID")))
        ids << QString::number(r.id(QStringLiteral("LID")));
    // Ledgers 3 and 40 give "3,40,-1". With none found the text is empty, and ledger() then sets
    // no combination at all.
    return ids.isEmpty() ? QString() : ids.join(u',') + QStringLiteral(",-1");
}

// Holds the table and the request by reference, so it must not outlive the RouteDrillDown() call
// that makes it.
struct Click {
    const ReportTable& t;
    int row;
    const ReportRequest& shown;
    QString kind;
    QString caption;
    QString cell(int c) const { return t.text(row, c); }
};

// The two-sided statements: the clicked side's tag, id and name.
void twoSided(const Click& c, const QDate& adjusted, std::vector<DrillTarget>& out, bool& ended)
{
    // The left side has its name, tag and id in columns 0, 3 and 4, the right side in 5, 8 and 9.
    // A click in column 6 therefore reads from 5 on, and a request without the clicked column
    // counts as left.
    const bool right = c.shown.options.value(QLatin1String(kOptClickedColumn)).toInt() > 4;
    const int base = right ? 5 : 0;
    const QString tag = c.cell(base + 3);
    const QString idCell = c.cell(base + 4);
    const QString name = c.cell(base);
    // While ended stays true the caller returns at once and asks for no nested request. That holds
    // for an untagged line and the two stock statements; the other branches set it back to false.
    ended = true;
    if (tag.isEmpty())
        return;
    if (tag == kGroup) {
        qint64 id = 0;
        wholeNumber(idCell, id);
        out.push_back(statement(accountGroup(id, adjusted, c.shown.to, name)));
        ended = false;
    } else if (tag == u"CLOSINGSTOCK" && right) {
        out.push_back(statement(StockStatementRequest(false, c.caption, c.shown.from, c.shown.to, c.cell(9))));
    } else if (tag == u"OPENINGSTOCK" && !right) {
        out.push_back(statement(StockStatementRequest(true, c.caption, c.shown.from, c.shown.to, QString())));
    } else if (tag == u"P&L" && !right) {
        // The period starts with the financial year, not with the adjusted From date the group and
        // ledger branches use.
        ReportRequest r;
        r.kind = QStringLiteral("PandLAccount");
        r.from = AppState.gdtFYStart;
        r.to = c.shown.to;
        r.options.insert(QStringLiteral("blnShowOnly"), true);
        out.push_back(statement(r));
        ended = false;
    } else {
        out.push_back(statement(ledger(val(idCell), adjusted, c.shown.to, name.trimmed())));
        ended = false;
    }
}

}  // namespace

QDate AdjustedStart(const QDate& from, const QDate& yearStart)
{
    // With a year starting on 1 April, a From date of 3 April or earlier moves back one day, so 1
    // April becomes 31 March, while 4 April stays as it is.
    return from > yearStart.addDays(2) ? from : from.addDays(-1);
}

// Works out the targets without opening them. One row can give several, and their order counts, as
// AccountsDrillDown() opens them in turn: an ageing row gives a voucher first and then a ledger
// statement. The heading row and rows outside the table give none.
std::vector<DrillTarget> RouteDrillDown(sd::Db& db, const ReportTable& t, int row, const ReportRequest& shown)
{
    std::vector<DrillTarget> out;
    if (row < 1 || row >= t.rowCount())
        return out;
    const QString kind = shown.kind;
    const Click c{t, row, shown, kind, t.title.isEmpty() ? shown.title : t.title};
    const QDate adjusted = AdjustedStart(shown.from, AppState.gdtFYStart);

    // Kinds are compared as exact texts, so the two spaces in this one matter.
    if (kind == u"Analysis  ReportCustomerWisePointLedger") {
        DrillTarget m;
        m.message = QString::fromLatin1(kNoDrillDown);
        out.push_back(m);
        return out;
    }
    // Has to come before the voucher branch, which would read this total line as a posting and
    // take its id from column 5.
    if (kind == QLatin1String(kFillLedger) && c.cell(1).toUpper() == u"TOTAL UNCLEARED BALANCE") {
        out.push_back(statement(UnclearedRequest(shown.ids.value(0), c.caption, shown.from, shown.to)));
        return out;
    }

    // The voucher or item the row names.
    const bool taxDayBook = kind == u"TaxSplitDayBookPurchase" || kind == u"TaxSplitDayBookSales";
    const bool cashDesk = kind == u"Sales ReportCashDesk Detail" || kind == u"Sales ReportSalesManwise CashDesk Detail";
    QString tag = untagged().contains(kind) ? QString() : c.cell(taxDayBook ? 16 : cashDesk ? 3 : 0);
    // Stock ageing gets in even with an empty column 0, because its tag is set further down.
    if (untagged().contains(kind) || kind == u"StockAgeing" || !tag.isEmpty()) {
        QString vchKind = c.cell(2);
        qint64 key = 0;
        // This picks only a first guess at the id. The blocks after it replace the id, kind and
        // tag for particular reports, and the last one to match wins, so their order must be kept.
        if (kind == u"FillDayBook" || kind == u"FillDayBookDetail" || kind == QLatin1String(kFillLedger)) {
            key = val(c.cell(5));
        } else if (kind == QLatin1String(kBankReconciliation)) {
            key = val(c.cell(3));
            vchKind = c.cell(1);
        } else if (kind == u"Stock ReportStock Report Category Wise Consolidated") {
            key = val(c.cell(1));
        } else {
            key = val(c.cell(4));
        }
        if (kind == u"ProductLedgerCategoryWise" || kind == u"ProductLedger" || kind == u"FillColumnAgeing")
            key = rowData(t, row);
        if (kind == u"CustomerTaxPurchase" || kind == u"CustomerTaxSales") {
            key = rowData(t, row);
            vchKind = kind == u"CustomerTaxPurchase" ? QStringLiteral("Purchase") : QStringLiteral("Sales");
            if (key == 0)
                return out;
            // A party line (no bill date) carries the party's id: it opens the party's ledger.
            if (c.cell(1).isEmpty()) {
                out.push_back(statement(ledger(key, adjusted, shown.to, c.cell(0).section(QStringLiteral(", "), 0, 0).trimmed())));
                return out;
            }
        }
        if (kind == u"TaxSplitCategoryPurchase" || kind == u"TaxSplitCategorySales")
            key = rowData(t, row);
        // On a tagged row the id is in column 1. If that is no number, the earlier value stands:
        // with 57 in column 4, a column 1 of "812" gives 812, but a text there leaves 57.
        if (!tag.isEmpty() && kind != QLatin1String(kBankReconciliation)) {
            vchKind = c.cell(2);
            wholeNumber(c.cell(1), key);
        }
        if (kind == u"StockAgeing") {
            key = rowData(t, row);
            vchKind.clear();
            tag = kOpenHistory;
        }
        if (kind == u"Customer History") {
            key = val(c.cell(1));
            vchKind = c.cell(4);
            tag = c.cell(0);
        }
        if (taxDayBook) {
            key = rowData(t, row);
            vchKind = tag = c.cell(16);
        }
        if (cashDesk) {
            // Cleared first, as wholeNumber() would otherwise leave the id taken from another
            // column when column 0 holds no number.
            key = 0;
            wholeNumber(c.cell(0), key);
            vchKind = tag = c.cell(3);
        }
        if (kind == u"SERIALNOSTOCK") {
            key = val(c.cell(1));
            vchKind = c.cell(6);
            tag = c.cell(0);
        }
        // Stock history is the row's only target: neither the statements below nor a nested
        // request is added to it.
        if (tag == kOpenHistory) {
            DrillTarget h;
            h.kind = DrillTarget::Kind::StockHistory;
            h.id = key;
            h.vchKind = vchKind.trimmed();
            h.from = shown.from;
            h.to = shown.to;
            out.push_back(h);
            return out;
        }
        if (kind == u"SalesCounterReportDetail") {
            key = val(c.cell(0));
            vchKind = QStringLiteral("Sales");
        }
        // There is no return after this, so the branches below can still add a statement for the
        // same row.
        DrillTarget v;
        v.kind = DrillTarget::Kind::Voucher;
        v.vchKind = vchKind;
        v.id = key;
        out.push_back(v);
    }

    // Both flow reports open the ledger for the exact period shown, without the adjusted start.
    // The fund flow limits it to the cash and bank ledgers, the cash flow to ledger 3, the day
    // book's cash ledger.
    if (kind == u"FundFlow")
        out.push_back(statement(ledger(val(c.cell(3)), shown.from, shown.to, c.cell(0).trimmed(), fundLedgers(db))));
    if (kind == u"CashFlow")
        out.push_back(statement(ledger(val(c.cell(3)), shown.from, shown.to, c.cell(0).trimmed(), QStringLiteral("3"))));

    // A subgroup line is not opened here but left to NestedRequest() below.
    if (kind == u"AccountGroup" && c.cell(4) != kGroup) {
        out.push_back(statement(ledger(val(c.cell(3)), adjusted, shown.to, c.cell(0).trimmed())));
    } else if (kind == u"TrialBalance") {
        if (c.cell(4) == kGroup) {
            qint64 id = 0;
            wholeNumber(c.cell(3), id);
            out.push_back(statement(accountGroup(id, adjusted, shown.to, c.cell(0))));
        } else {
            out.push_back(statement(ledger(val(c.cell(3)), adjusted, shown.to, c.cell(0).trimmed())));
        }
    } else if (kind == u"TrialBalanceOpening") {
        // The same choice as for the trial balance, but with tag and id two columns further right
        // and the From date unadjusted.
        if (c.cell(6) == kGroup) {
            qint64 id = 0;
            wholeNumber(c.cell(5), id);
            out.push_back(statement(accountGroup(id, shown.from, shown.to, c.cell(0))));
        } else {
            out.push_back(statement(ledger(val(c.cell(5)), shown.from, shown.to, c.cell(0).trimmed())));
        }
    } else if (kind == u"OUTSTANDING") {
        // Opens from the start of the financial year, whatever period the list was shown for.
        out.push_back(statement(ledger(val(c.cell(4)), AppState.gdtFYStart, shown.to, c.cell(1).trimmed())));
    } else if (kind.toUpper() == u"PANDLACCOUNT" || kind.toUpper() == u"BALANCESHEET") {
        bool ended = false;
        twoSided(c, adjusted, out, ended);
        if (ended)
            return out;
    } else if (kind == u"FillColumnAgeing") {
        out.push_back(statement(ledger(rowData(t, row), shown.from, shown.to, c.cell(0).trimmed())));
    }

    // Gets the tag as the blocks above left it, which for some kinds is not the text of column 0.
    if (auto nested = NestedRequest(db, t, row, shown, tag))
        out.push_back(statement(std::move(*nested)));
    return out;
}

RowToggle ToggledRows(const ReportTable& t, int row, const QString& kind)
{
    RowToggle out;
    // The purchase window's supplier day book detail is such a list too.
    const bool bills = kind == u"PurchaseDayBookDetailSupplier" || kind == u"Purchase ReportPurchase DayBook Detail Supplier";
    if (!bills || row < 1 || row >= t.rowCount())
        return out;
    const QVariant head = t.row(row).rowData;
    // The bill's lines are the unbroken run below the clicked row with the same row data. With
    // data 7, 7, 7, 9 in rows 1 to 4, a click on row 1 gives rows 2 and 3. A run that reaches the
    // end of the table returns through the last line instead, with the flag at its default.
    for (int r = row + 1; r < t.rowCount(); ++r) {
        if (t.row(r).rowData != head)
            return {out.rows, false};
        out.rows.push_back(r);
    }
    return out;
}

namespace {
DrillOpener& opener()
{
    // Made on first use, so an opener can be set while other static objects are still being
    // initialised.
    static DrillOpener o;
    return o;
}
}  // namespace

// Hands the earlier opener back, so that a caller can restore it later.
DrillOpener setDrillOpener(DrillOpener o)
{
    DrillOpener old = std::move(opener());
    opener() = std::move(o);
    return old;
}

// Routes the click and passes the targets to the registered opener. A database error is shown to
// the user and gives false, as does having no opener set. True means that at least one target was
// passed on, which may be just a message, not that a window was opened.
bool AccountsDrillDown(const ReportTable& table, int row, const ReportRequest& shown)
{
    std::vector<DrillTarget> targets;
    try {
        targets = RouteDrillDown(sd::gcnCompany(), table, row, shown);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    if (!opener())
        return false;
    for (const DrillTarget& d : targets)
        opener()(d);
    return !targets.empty();
}

}  // namespace reports::accounts
