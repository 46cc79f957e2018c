// The purchase bills with their lines summed by category or by tax rate, the purchase tax
// statement (rates and the items bought at each) and the three state lists of VAT purchases.
#include "core/db/JitOff.h"
#include "core/reports/BandedReport.h"
#include "core/db/RowCells.h"
#include "reports/engine/CellText.h"
#include "reports/engine/PendingCopies.h"
#include "reports/purchase/PurchaseReportKit.h"

#include <QHash>
#include <QSqlField>
#include <QSqlRecord>
#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace reports::purchase {

namespace {

const QString kRateLines = QStringLiteral(
    " FROM tblPurchaseItem pi JOIN tblPurchase p ON p.InvId = pi.InvID JOIN tblItemMaster i ON i.ItemID = pi.ItemId");

// The lines of one rate ("pi.TaxPer = ? AND "), or of every rate.
QString rate(const ReportRequest& r, sd::Params& p)
{
    const QVariant v = r.options.value(QLatin1String(kOptTaxPercent));
    if (!v.isValid() || v.isNull())
        return {};
    p << v.toDouble();
    return QStringLiteral("pi.TaxPer = ? AND ");
}

QString billColumns(const ReportRequest& r, bool accounts, bool paper)
{
    return QStringLiteral("SELECT p.StockDate AS \"StockDate\", %1 AS \"InvDate\", %4 AS \"InvNo\", l.LAliasName AS \"LAliasName\", "
                          "l.Fax AS \"TinNo\", p.Discount AS \"Discount\", %2%3 AS \"OtherExpense\", p.BillAmount AS \"BillAmount\", "
                          "p.InvNo AS \"VchNo\", p.InvId AS \"InvId\"")
        .arg(paper || !accounts ? DateColumn(r) : QStringLiteral("p.InvDate"),
             accounts && !paper ? QStringLiteral("p.Accounts AS \"Accounts\", ") : QString(), QLatin1String(kOtherExpense),
             kPendingPurchases.number(QStringLiteral("p")));
}

// The bills of the period (with a line of the rate chosen, when one is) and their lines summed.
ReportQuery summedLines(const ReportRequest& r, bool byRate, bool paper)
{
    ReportQuery q;
    q.sql = billColumns(r, byRate, paper) + QStringLiteral(" FROM tblPurchase p JOIN tblLedger l ON p.LedgerId = l.LID WHERE ");
    if (byRate) {
        const QString one = rate(r, q.params);
        if (!one.isEmpty())
            q.sql += QStringLiteral("EXISTS (SELECT 1 FROM tblPurchaseItem pi WHERE pi.InvID = p.InvId AND ") + one.chopped(5) +
                     QStringLiteral(") AND ");
        q.sql += TaxModeCondition(r, q.params);
    }
    q.sql += TypesAndPeriod(r, q.params) + QStringLiteral(" ORDER BY ") + DateColumn(r) + QStringLiteral(", p.InvId");

    ChildQuery c;
    const QString discount = QStringLiteral("SUM(%1) AS \"discount\"").arg(QLatin1String(kLineDiscount));
    QString select, groups;
    if (!paper && !byRate) {
        select = QStringLiteral("'OpenTrans' AS \"opentype\", pi.InvID AS \"tempid\", p.VchType AS \"vchtype\", c.Category AS \"Category\", "
                                "SUM(pi.Qty) AS \"Qty\", pi.TaxPer AS \"TaxRate\", SUM(pi.ItaxableAmount) AS \"Taxable\", "
                                "SUM(pi.TaxAmount) AS \"TAX\", %1, SUM(pi.NetAmount) AS \"Amount\", pi.NetAmount AS \"NetAmount\", "
                                "pi.InvID AS \"InvID\"")
                     .arg(discount);
        // Lines of one category and rate with different net amounts stay apart.
        groups = QStringLiteral("pi.InvID, c.Category, pi.TaxPer, pi.NetAmount, i.GstPer, p.VchType");
    } else if (!paper) {
        select = QStringLiteral("'OpenTrans' AS \"opentype\", p.InvId AS \"tempid\", p.VchType AS \"vchtype\", SUM(pi.Qty) AS \"Qty\", "
                                "pi.TaxPer AS \"TaxRate\", SUM(pi.ItaxableAmount) AS \"Taxable\", SUM(pi.TaxAmount) AS \"TAX\", %1, "
                                "SUM(pi.NetAmount) AS \"Amount\", pi.InvID AS \"InvID\"")
                     .arg(discount);
        groups = QStringLiteral("pi.InvID, pi.TaxPer, p.VchType, p.InvId");
    } else {
        select = QStringLiteral("%1 AS \"Category\", SUM(pi.iCessOnTax) AS \"iCessOnTax\", SUM(pi.ItaxableAmount) AS \"Taxable\", "
                                "SUM(pi.Qty) AS \"Qty\", SUM(pi.TaxAmount) AS \"TAX\", SUM(pi.NetAmount) AS \"Amount\", %2, "
                                "pi.InvID AS \"InvID\", pi.TaxPer AS \"TaxRate\"")
                     .arg(byRate ? QStringLiteral("CAST(NULL AS TEXT)") : QStringLiteral("c.Category"), discount);
        // Lines of one rate whose items carry different tax rates print apart.
        groups = byRate ? QStringLiteral("pi.InvID, pi.TaxPer, i.GstPer") : QStringLiteral("pi.InvID, c.Category, pi.TaxPer, i.GstPer");
    }
    c.sql = QStringLiteral("SELECT ") + select + kRateLines;
    if (!byRate)
        c.sql += QStringLiteral(" JOIN tblCategories c ON c.CategoryID = i.CategoryID");
    c.sql += QStringLiteral(" WHERE ") + VoucherTypes(r, c.params);
    if (byRate)
        c.sql += rate(r, c.params);
    // The lines come bill by bill in the bills' order, so each bill goes out as its lines arrive;
    // grouped and ordered alike, one sort serves both.
    groups = DateColumn(r) + QStringLiteral(", ") + groups;
    c.sql += DateBetween(r, c.params) + QStringLiteral(" GROUP BY ") + groups + QStringLiteral(" ORDER BY ") + groups;
    c.parentColumns = {QStringLiteral("InvId")};
    c.childColumns = {QStringLiteral("InvID")};
    c.byParent = true;
    q.child = c;
    return q;
}

QString categoryTitle(const ReportRequest& r) { return (QStringLiteral("Purchase DayBook Detail Categorywise from ") + Period(r)).toUpper(); }

ReportTable detailCategory(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    const sd::JitOff plainPlans(db);
    GridLayout g;
    g.moves = {{10, 0}, {11, 1}, {12, 2}};
    g.format = QStringLiteral(
        "||||<InvDate|<InvNo|<Supplier|<TinNo|>Discount|>OtherExp|>BillAmount|||<Category|>Qty|>Tax %|>Taxable|>Tax|>Discount|>Amount|"
        ">NetAmount|");
    g.widths = {0, 0, 0, 0, 0.08, 0.08, 0.2, 0.08, 0.08, 0.08, 0.08, 0, 0, 0.2, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0, 0};
    g.totals = {8, 9, 10, 14, 16, 17, 18, 19, 20};
    g.dates = QStringLiteral("3,4");
    g.pendingNumber = QStringLiteral("InvNo");
    return LaidOut(db, ReadInParts(r, [](const ReportRequest& part) { return summedLines(part, false, false); }), r, categoryTitle(r), g,
                   onRows);
}

// The tax statements' title: the tax mode's text, the period and the rate's number.
QString rateTitle(const ReportRequest& r)
{
    return (QStringLiteral("Purchase DayBook Detail Tax : ") + Text(r, sales::kOptTaxModeText) + QStringLiteral("\n  from ") + Period(r) +
            QStringLiteral(" TaxType : ") + Text(r, kOptTaxPercentText))
        .toUpper();
}

ReportTable detailTax(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    const sd::JitOff plainPlans(db);
    GridLayout g;
    g.moves = {{11, 0}, {12, 1}, {13, 2}};
    g.format = QStringLiteral(
        "|||StockDate|<InvDate|<InvNo|<Supplier|<TinNo|>Discount|>Accounts|>OtherExp|>BillAmount|||>Qty|>Tax %|>Taxable|>Tax|>Discount|"
        ">Amount|||");
    g.widths = {0, 0, 0, 0.08, 0.08, 0.08, 0.2, 0.08, 0.08, 0.08, 0.08, 0.08, 0, 0, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0, 0};
    g.totals = {8, 9, 10, 11, 14, 15, 16, 17, 18, 19};
    g.dates = QStringLiteral("3,4");
    g.pendingNumber = QStringLiteral("InvNo");
    return LaidOut(db, ReadInParts(r, [](const ReportRequest& part) { return summedLines(part, true, false); }), r, rateTitle(r), g, onRows);
}

// Every rate ever used on a purchase line of the tax mode (a rate without purchases in the period
// heads no items).
QString ratesInUse(const ReportRequest& r, sd::Params& params)
{
    return sales::RatesInUse(QStringLiteral("tblPurchaseItem pi"), QStringLiteral("pi.TaxPer"),
                             [&](sd::Params& p) {
                                 return QStringLiteral("EXISTS (SELECT 1 FROM tblPurchase p JOIN tblItemMaster i ON i.ItemID = pi.ItemId "
                                                       "WHERE p.InvId = pi.InvID AND ") +
                                        TaxModeCondition(r, p) + QStringLiteral("1 = 1)");
                             },
                             params, true);
}

// The printed statement: the rates, and under each the items bought at it in the period.
ReportQuery taxPaperQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = ratesInUse(r, q.params);
    ChildQuery c;
    c.sql = QStringLiteral("SELECT i.ItemName AS \"ItemName\", i.ItemCode AS \"ItemCode\", SUM(pi.Qty) AS \"Qty\", "
                           "SUM(pi.TaxAmount) AS \"TaxAmount\", 0 AS \"AstAmount\", SUM(pi.NetAmount) AS \"BillAmount\", "
                           "SUM(pi.ItaxableAmount) AS \"Amount\", pi.TaxPer AS \"TaxPer\"");
    // A copy not yet posted is in no sum: its tax is read again as it is posted.
    c.sql += kRateLines + QStringLiteral(" WHERE ") + TaxModeCondition(r, c.params) + kPendingPurchases.posted(QStringLiteral("p")) +
             QStringLiteral(" AND ");
    c.sql += TypesAndPeriod(r, c.params);
    c.sql += QStringLiteral(" GROUP BY i.ItemName, i.ItemCode, pi.TaxPer ORDER BY pi.TaxPer, i.ItemName, i.ItemCode");
    c.parentColumns = {QStringLiteral("GSTPER")};
    c.childColumns = {QStringLiteral("TaxPer")};
    // The items come rate by rate, as the rates do.
    c.ordered = true;
    q.child = c;
    return q;
}

// The grid's lines of one item at one price, rate, cess, taxable value, tax and net amount,
// summed: the lines as a GROUP BY of those would give them.
class TaxLineGroups {
public:
    // Line values: the price, the rate, the cess, the line's taxable value, tax and net amount.
    static constexpr int kKeys = 6;
    struct Group {
        qint64 item = 0;
        std::array<double, kKeys> key{};
        std::array<bool, kKeys> null{};
        double qty = 0, taxable = 0, tax = 0;
        bool anyQty = false, anyTaxable = false, anyTax = false;  // SUM of Nulls alone is Null
        int place = 0;  // the item's in name order
    };

    // Column 0 the item, then the key values in order, then the quantity.
    void add(const sd::RowCells& row)
    {
        if (row.isNull(0))
            return;
        if (types_.empty())
            for (int i = 0; i < row.count(); ++i)
                types_.push_back(row.columns().field(i).metaType());
        Group g;
        g.item = row.id(0);
        for (int k = 0; k < kKeys; ++k) {
            g.null[size_t(k)] = row.isNull(k + 1);
            // -0 and 0 are one value to the database.
            g.key[size_t(k)] = g.null[size_t(k)] ? 0 : row.num(k + 1) + 0.0;
        }
        const auto [at, added] = index_.try_emplace(g, int(groups_.size()));
        if (added) {
            groups_.push_back(g);
            for (int k = 0; k < kKeys; ++k) {
                AppendCellText(texts_, row, k + 1, types_[size_t(k + 1)]);
                ends_.push_back(texts_.size());
            }
        }
        Group& to = groups_[size_t(at->second)];
        const auto sum = [&](int column, double& total, bool& any) {
            if (row.isNull(column))
                return;
            total += row.num(column);
            any = true;
        };
        sum(kKeys + 1, to.qty, to.anyQty);
        sum(4, to.taxable, to.anyTaxable);
        sum(5, to.tax, to.anyTax);
    }

    std::vector<Group>& groups() { return groups_; }
    // The lines are all read: the index goes before the statement's rows are made beside the groups.
    void allRead() { std::unordered_map<Group, int, Hash, Same>().swap(index_); }
    QStringView text(size_t group, int key) const
    {
        const size_t at = group * kKeys + size_t(key);
        const qsizetype from = at == 0 ? 0 : ends_[at - 1];
        return QStringView(texts_).mid(from, ends_[at] - from);
    }

private:
    struct Hash {
        size_t operator()(const Group& g) const
        {
            size_t h = std::hash<qint64>()(g.item);
            for (int k = 0; k < kKeys; ++k)
                h = h * 1000003u ^ (g.null[size_t(k)] ? 0x9e3779b9u : std::hash<double>()(g.key[size_t(k)]));
            return h;
        }
    };
    struct Same {
        bool operator()(const Group& a, const Group& b) const { return a.item == b.item && a.key == b.key && a.null == b.null; }
    };
    std::vector<QMetaType> types_;
    std::vector<Group> groups_;
    std::unordered_map<Group, int, Hash, Same> index_;
    QString texts_;
    std::vector<qsizetype> ends_;  // group g's key k ends at ends_[g * kKeys + k]
};

// The grid statement: each rate, and under it the items bought at it in the period, in the order
// of their names. The period's lines are read once as they are stored and summed and ordered
// here: a GROUP BY and an ORDER BY of every line cost either engine more than reading them, and
// the items' names are compared only among themselves, in the server's order.
void taxStatementRows(sd::Db& db, const ReportRequest& r, const QueryRows& sink)
{
    TaxLineGroups lines;
    sd::Params p;
    QString sql = QStringLiteral("SELECT pi.ItemId, pi.Prate, pi.TaxPer, pi.iCessOnTax, pi.ItaxableAmount, pi.TaxAmount, pi.NetAmount, "
                                 "pi.Qty FROM tblPurchaseItem pi JOIN tblPurchase p ON p.InvId = pi.InvID WHERE ") +
                  TaxModeCondition(r, p) + kPendingPurchases.posted(QStringLiteral("p")) + QStringLiteral(" AND ");
    sql += TypesAndPeriod(r, p);
    sd::eachCells(db, sql, p, [&](const sd::RowCells& row) {
        lines.add(row);
        return true;
    });
    lines.allRead();
    std::vector<TaxLineGroups::Group>& groups = lines.groups();

    // The items' names and codes, each item's place in the order of its name; a line whose item
    // is gone is left out, as a join leaves it.
    struct Item {
        int place = 0;
        QString id, name, code;
    };
    std::unordered_map<qint64, Item> items;
    {
        QList<qint64> ids;
        for (const TaxLineGroups::Group& g : groups)
            if (items.try_emplace(g.item).second)
                ids << g.item;
        items.clear();
        if (!ids.isEmpty()) {
            sd::Params q;
            const QString among = db.inIds(QStringLiteral("i.ItemID"), ids, q);
            int place = 0;
            std::vector<QMetaType> types;
            sd::eachCells(db, QStringLiteral("SELECT i.ItemID, i.ItemName, i.ItemCode FROM tblItemMaster i WHERE ") + among +
                                  QStringLiteral(" ORDER BY i.ItemName, i.ItemID"),
                          q, [&](const sd::RowCells& row) {
                              if (types.empty())
                                  for (int i = 0; i < row.count(); ++i)
                                      types.push_back(row.columns().field(i).metaType());
                              Item& it = items[row.id(0)];
                              it.place = place++;
                              AppendCellText(it.id, row, 0, types[0]);
                              AppendCellText(it.name, row, 1, types[1]);
                              AppendCellText(it.code, row, 2, types[2]);
                              return true;
                          });
        }
    }
    std::vector<size_t> order;
    for (size_t g = 0; g < groups.size(); ++g)
        if (const auto it = items.find(groups[g].item); it != items.end()) {
            groups[g].place = it->second.place;
            order.push_back(g);
        }
    // By rate, the item's name, price, net amount, then the rest of the line's values; a Null
    // where its engine sorts one (first on SQLite, last on the server).
    const bool nullLast = db.isPostgres();
    const auto compare = [&](const TaxLineGroups::Group& a, const TaxLineGroups::Group& b, int k) {
        if (a.null[size_t(k)] != b.null[size_t(k)])
            return a.null[size_t(k)] == nullLast ? 1 : -1;
        return a.key[size_t(k)] < b.key[size_t(k)] ? -1 : (b.key[size_t(k)] < a.key[size_t(k)] ? 1 : 0);
    };
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        const TaxLineGroups::Group &a = groups[x], &b = groups[y];
        if (const int c = compare(a, b, 1))
            return c < 0;
        if (a.place != b.place)
            return a.place < b.place;
        for (const int k : {0, 5, 2, 3, 4})
            if (const int c = compare(a, b, k))
                return c < 0;
        return false;
    });
    // Each rate's groups, in that order, by the rate's text as its cells show it.
    QHash<QString, std::vector<size_t>> byRate;
    for (const size_t g : order)
        byRate[lines.text(g, 1).toString()].push_back(g);

    sink.columns({QStringLiteral("GSTPER")},
                 {QStringLiteral("opentype"), QStringLiteral("itemid"), QStringLiteral("vchtype"), QStringLiteral("ItemName"),
                  QStringLiteral("ItemCode"), QStringLiteral("Qty"), QStringLiteral("Rate"), QStringLiteral("TaxPer"),
                  QStringLiteral("iCessOnTax"), QStringLiteral("Taxable"), QStringLiteral("TaxAmount"), QStringLiteral("NetAmount")});
    const QString opentype = QStringLiteral("OpenHistory"), vchtype = QStringLiteral("Purchase");
    QString sums;
    std::vector<qsizetype> sumEnds;
    std::vector<QStringView> cells;
    const auto sumText = [&](double value, bool any) {
        if (any)
            AppendCellText(sums, QVariant(value));
        sumEnds.push_back(sums.size());
    };
    sd::Params rateParams;
    const QString rates = ratesInUse(r, rateParams);
    QString rateText;
    QMetaType rateType;
    bool stopped = false;
    sd::eachCells(db, rates, rateParams, [&](const sd::RowCells& row) {
        if (!rateType.isValid())
            rateType = row.columns().field(0).metaType();
        rateText.resize(0);
        AppendCellText(rateText, row, 0, rateType);
        const auto it = byRate.constFind(rateText);
        if (it == byRate.constEnd()) {
            cells.assign(13, QStringView());
            cells[0] = rateText;
            stopped = !sink.row(cells, true);
            return !stopped;
        }
        bool first = true;
        for (const size_t g : *it) {
            const TaxLineGroups::Group& line = groups[g];
            const Item& item = items.at(line.item);
            sums.resize(0);
            sumEnds.clear();
            sumText(line.qty, line.anyQty);
            sumText(line.taxable, line.anyTaxable);
            sumText(line.tax, line.anyTax);
            const auto sum = [&](int k) { return QStringView(sums).mid(k == 0 ? 0 : sumEnds[size_t(k - 1)], sumEnds[size_t(k)] - (k == 0 ? 0 : sumEnds[size_t(k - 1)])); };
            cells = {rateText, opentype, item.id, vchtype, item.name, item.code, sum(0), lines.text(g, 0), lines.text(g, 1),
                     lines.text(g, 2), sum(1), sum(2), lines.text(g, 5)};
            stopped = !sink.row(cells, first);
            first = false;
            if (stopped)
                return false;
        }
        return true;
    });
}

ReportTable taxStatement(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    const sd::JitOff plainPlans(db);
    GridLayout g;
    g.moves = {{1, 0}, {2, 1}, {3, 2}};
    g.format = QStringLiteral("|||<Tax%|<ItemName|<ItemCode|>Qty|>Rate||>iCessOnTax|>Taxable|>TaxAmount|>NetAmount");
    g.widths = {0, 0, 0, 0.08, 0.2, 0.2, 0.08, 0.08, 0, 0.08, 0.08, 0.08, 0.08, 0};
    g.totals = {6, 7, 9, 10, 11, 12};
    return LaidOut([&](const QueryRows& sink) { taxStatementRows(db, r, sink); }, true, r, rateTitle(r), g, onRows);
}

QString vatBills(const ReportRequest& r, const QString& select, const QString& from, sd::Params& p)
{
    return QStringLiteral("SELECT ") + select + from + QStringLiteral(" WHERE ") + VoucherTypes(r, p) + QLatin1String(kVatOnly) +
           DateBetween(r, p);
}

const QString kSupplierBills = QStringLiteral(" FROM tblLedger l JOIN tblPurchase p ON l.LID = p.LedgerId");

ReportTable karnataka(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    q.sql = vatBills(r,
                     QStringLiteral("l.Fax AS \"TIN\", l.LAliasName AS \"Party\", %2 AS \"InvNo\", %1 AS \"InvDate\", "
                                    "p.TaxableAmount AS \"TaxableAmount\", p.TAx AS \"Tax\", p.OtherExpense AS \"OtherExpense\", "
                                    "p.BillAmount AS \"billAmount\"")
                         .arg(DateColumn(r), kPendingPurchases.number(QStringLiteral("p"))),
                     kSupplierBills, q.params) +
            QStringLiteral(" ORDER BY l.LAliasName, p.InvId");
    GridLayout g;
    g.dates = QStringLiteral("3");
    g.totals = {4, 5, 6, 7};
    g.pendingNumber = QStringLiteral("InvNo");
    return LaidOut(db, q, r, (QStringLiteral("Details of Sales (KARNATAKA) from ") + Period(r)).toUpper(), g, onRows);
}

// Summed with no bill to mark, a copy not yet posted is left out: its tax is read again as it is posted.
ReportTable maharashtra(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    q.sql = vatBills(r,
                     QStringLiteral("l.Fax AS \"TINNO\", SUM(p.TaxableAmount) AS \"Taxable\", SUM(p.TAx) AS \"TaxAmount\", "
                                    "SUM(p.TAx + p.TaxableAmount) AS \"GrossTotal\""),
                     kSupplierBills, q.params) +
            QStringLiteral(" AND ") + kPendingPurchases.posted(QStringLiteral("p")) + QStringLiteral(" GROUP BY l.Fax ORDER BY l.Fax DESC");
    GridLayout g;
    g.totals = {1, 2, 3};
    return LaidOut(db, q, r, (QStringLiteral("Details of Sales (MHVAT) J2 from ") + Period(r)).toUpper(), g, onRows);
}

ReportTable tamilNadu(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    const QString d = DateColumn(r);
    ReportQuery q;
    q.sql = vatBills(r,
                     QStringLiteral("p.Party AS \"Party\", l.Fax AS \"TINNo\", i.CommCode AS \"CommCode\", %2 AS \"InvNo\", %1 AS \"InvDate\", "
                                    "SUM(pi.ItaxableAmount) AS \"TaxableAmount\", SUM(pi.TaxAmount) AS \"TaxAmount\", pi.TaxPer AS \"TaxPer\", "
                                    "SUM(pi.ItaxableAmount + pi.TaxAmount) AS \"TotalValue\", c.Category AS \"Category\"")
                         .arg(d, kPendingPurchases.number(QStringLiteral("p"))),
                     QStringLiteral(" FROM tblPurchase p JOIN tblPurchaseItem pi ON p.InvId = pi.InvID JOIN tblItemMaster i ON "
                                    "pi.ItemId = i.ItemID JOIN tblLedger l ON p.LedgerId = l.LID JOIN tblCategories c ON "
                                    "i.CategoryID = c.CategoryID"),
                     q.params) +
            QStringLiteral(" GROUP BY p.Party, l.Fax, i.CommCode, p.InvNo, p.VatClass, %1, pi.TaxPer, c.Category ORDER BY %1, p.InvNo, pi.TaxPer, c.Category")
                .arg(d);
    GridLayout g;
    g.dates = QStringLiteral("4");
    g.totals = {5, 6, 8};
    g.pendingNumber = QStringLiteral("InvNo");
    return LaidOut(db, q, r, (QStringLiteral("Details of Purchases (TNVAT) from ") + Period(r)).toUpper(), g, onRows);
}

}  // namespace

void RegisterPurchaseTaxReports()
{
    DefinePurchaseReport(kDetailCategory, detailCategory);
    DefinePurchaseReport(kDetailTax, detailTax);
    DefinePurchaseReport(kTaxStatement, taxStatement);
    DefinePurchaseReport(kKarnataka, karnataka);
    DefinePurchaseReport(kMaharashtra, maharashtra);
    DefinePurchaseReport(kTamilNadu, tamilNadu);
}

std::optional<SalesPaper> TaxPaper(sd::Db&, const ReportRequest& r)
{
    const QString catwise = QStringLiteral("rptPurchaseDaybookDetailCatwise");
    if (IsKind(r, kDetailCategory))
        return SalesPaper{catwise, categoryTitle(r), summedLines(r, false, true), false, {}, {}, {}};
    if (IsKind(r, kDetailTax))
        return SalesPaper{catwise, rateTitle(r), summedLines(r, true, true), false, {}, {}, {}};
    if (IsKind(r, kTaxStatement)) {
        // The heading names the month of the start date only; the summary prints the rate totals.
        const QString heading = QStringLiteral("PURCHASE TAX STATEMENT FOR THE MONTH OF  ") + r.from.toString(QStringLiteral("MMMM.  yyyy"));
        return SalesPaper{QStringLiteral("rptTaxStatement"), heading, taxPaperQuery(r),
                          r.options.value(QLatin1String(sales::kOptSummary)).toBool(), {}, {}, {}};
    }
    return std::nullopt;
}

}  // namespace reports::purchase
