/*
 * Turns the active price lists and the items' rates in them into one grid, and writes the edited
 * grid back to tblPricelist. Lists supplies the columns, Items supplies rows whose rates are keyed
 * by PLID, and Save takes cells by their position in the vector of lists. The cells must therefore
 * be laid out in the same order of lists that is handed to Save. No state is kept here between
 * calls: everything passes through the arguments and the database.
 */
#include "masters/pricing/PriceUpdater.h"

#include "books/ValuationRates.h"
#include "core/Figures.h"
#include "masters/pricing/PriceListRecord.h"
#include "reports/accounts/StockValues.h"

#include <QSet>

namespace masters::PriceUpdater {

namespace {

// Each written row binds 10 values, so a full statement carries 1000 of them; 250 writes go out as
// 100, 100 and 50.
constexpr int kRowsPerStatement = 100;
// A delete binds the PLID and up to 500 item ids, 501 values at most.
constexpr int kIdsPerDelete = 500;

// Returns the condition without its WHERE and appends the value for its "?" to params, so text and
// params must be used together. The column names carry no table alias because Items puts the same
// text into a query with the alias i and into a plain subquery. An empty result means no
// restriction.
QString itemCondition(Criteria c, const QVariant& selection, sd::Params& params)
{
    switch (c) {
    case Criteria::All:
        return QString();
    case Criteria::Category:
        params << selection.toLongLong();
        return QStringLiteral("CategoryID = ?");
    case Criteria::Manufacturer:
        params << selection.toString();
        return QStringLiteral("Manufacturer = ?");
    case Criteria::Type:
        params << selection.toInt();
        return QStringLiteral("IntLocal = ?");
    }
    // Reached only by a value outside the enumerators, which then selects like All.
    return QString();
}

}  // namespace

// A percentage list "Retail" based on the sales rate and not shown as a discount gives
// "Retail-[%]-S-P"; a fixed one on the purchase rate shown as a discount gives "Retail-[Amt]-P-D".
// Any type other than BasedonSRate reads as P.
QString ListColumn::Header() const
{
    return Name + QStringLiteral("-[") + (Percentage ? QStringLiteral("%") : QStringLiteral("Amt")) + QStringLiteral("]-") +
           (CalculationType == u"BasedonSRate" ? QStringLiteral("S") : QStringLiteral("P")) + u'-' +
           (ShowAsDiscount ? QStringLiteral("D") : QStringLiteral("P"));
}

// The query yields a row for each item of a list, and the order by PLID and ItemID makes the first
// row met for a PLID the one that describes the column.
QVector<ListColumn> Lists(sd::Db& db)
{
    QVector<ListColumn> out;
    QSet<qint64> seen;
    // The list's header row (item 0) first: it holds what the list is.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT PLID, PriceList, blnPercentage, BlnShowAsDiscount, CalculationType "
                                                   "FROM tblPricelist WHERE ActiveStatus = 1 AND PLID > 0 AND PriceList <> ? "
                                                   "ORDER BY PLID, ItemID"),
                                    {kMrpAutoList})) {
        const qint64 plid = r.id(QStringLiteral("PLID"));
        if (seen.contains(plid))
            continue;
        // Marked before the service-charge test, so that such a list is dropped whole; otherwise a
        // later row of it with another type could bring it back as a column.
        seen.insert(plid);
        ListColumn c{plid, r.text(QStringLiteral("PriceList")), r.integer(QStringLiteral("blnPercentage")) == 1,
                     r.text(QStringLiteral("CalculationType")), r.integer(QStringLiteral("BlnShowAsDiscount")) == 1};
        if (c.CalculationType == u"As Service charge")
            continue;
        out << c;
    }
    return out;
}

// The first of each pair is what Items expects as its selection, the second is the text to show.
// Criteria::All has no choices and gives an empty vector.
QVector<std::pair<QVariant, QString>> Selections(sd::Db& db, Criteria c)
{
    QVector<std::pair<QVariant, QString>> out;
    if (c == Criteria::Category) {
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT CategoryID, Category FROM tblCategories ORDER BY Category")))
            out.push_back({r.id(QStringLiteral("CategoryID")), r.text(QStringLiteral("Category"))});
    } else if (c == Criteria::Manufacturer) {
        // COALESCE leaves out items whose manufacturer is NULL as well as those where it is empty.
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT Manufacturer FROM tblItemMaster "
                                                       "WHERE COALESCE(Manufacturer, '') <> '' ORDER BY Manufacturer")))
            out.push_back({r.text(QStringLiteral("Manufacturer")), r.text(QStringLiteral("Manufacturer"))});
    } else if (c == Criteria::Type) {
        out.push_back({0, QStringLiteral("DEFAULT")});
        out.push_back({1, QStringLiteral("LOCAL")});
    }
    return out;
}

// The first statement makes the rows and the second hangs the rates on them. An item without a
// rate in a list still gets its row; its Rates just has no entry for that PLID.
QVector<ItemRow> Items(sd::Db& db, Criteria c, const QVariant& selection, const QVector<ListColumn>& lists)
{
    // Holds each list's method and doubles as the set of wanted lists: rates of a PLID missing
    // here are passed over below.
    QHash<qint64, bool> percentage;
    for (const ListColumn& l : lists)
        percentage.insert(l.PLID, l.Percentage);
    sd::Params params;
    const QString cond = itemCondition(c, selection, params);
    const QString where = cond.isEmpty() ? QString() : QStringLiteral(" WHERE ") + cond;
    QVector<ItemRow> out;
    // Maps an ItemID to its position in out, so the rates may arrive in any order.
    QHash<qint64, int> at;
    // The cost rate shown: this connection's valuation rate, of the company's costing.
    reports::accounts::CompanyValuationRates(db);
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT i.ItemID AS ItemID, %1 AS TempRate, i.Prate AS Prate, i.Srate AS Srate, "
                                                   "i.MRP AS MRP, i.ItemCode AS ItemCode, i.ItemName AS ItemName FROM tblItemMaster i%2")
                                            .arg(mdlStock::ValuationRate(), mdlStock::ValuationRateJoin()) +
                                        where + QStringLiteral(" ORDER BY i.ItemCode"),
                                    params)) {
        // The values follow the order of the fields in ItemRow: TempRate lands in CRate and Prate
        // in PRate. The rates are all doubles, so reordering the struct would swap them without a
        // compile error.
        ItemRow i{r.id(QStringLiteral("ItemID")),  r.text(QStringLiteral("ItemCode")), r.text(QStringLiteral("ItemName")),
                  r.num(QStringLiteral("MRP")),     r.num(QStringLiteral("Srate")),   r.num(QStringLiteral("TempRate")),
                  r.num(QStringLiteral("Prate")),   {}};
        at.insert(i.ItemID, static_cast<int>(out.size()));
        out << i;
    }
    if (out.isEmpty())
        return out;
    // Uses the same condition and the same params as the first statement, so the items need not be
    // passed back as a list of ids.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT PLID, ItemID, SrPercent, PLSrate FROM tblPricelist "
                                                   "WHERE PLID > 0 AND ItemID IN (SELECT ItemID FROM tblItemMaster") +
                                        where + QStringLiteral(")"),
                                    params)) {
        // An item can turn up here without a row above, for instance when it was added between the
        // two statements.
        const auto it = at.constFind(r.id(QStringLiteral("ItemID")));
        if (it == at.constEnd())
            continue;
        const qint64 plid = r.id(QStringLiteral("PLID"));
        if (!percentage.contains(plid))
            continue;
        out[*it].Rates.insert(plid, percentage.value(plid) ? r.num(QStringLiteral("SrPercent")) : r.num(QStringLiteral("PLSrate")));
    }
    return out;
}

// Works in two passes: the first parses every cell and sorts it into writes or removals without
// touching the database, the second applies both inside one transaction. An sd::DbError leaves
// before the commit, and the caller then gets no outcome at all.
SaveOutcome Save(sd::Db& db, const QVector<ListColumn>& lists, const QVector<RowCells>& rows, const mdlMain::UserLogEntry& log,
                 const std::function<void()>& beforeCommit)
{
    SaveOutcome out;
    // The member list is an index into lists, not a PLID.
    struct Write {
        int list;
        qint64 item;
        double mrp, srate, value;
    };
    QVector<Write> writes;
    QHash<int, QVector<qint64>> removals;  // list -> items
    for (int r = 0; r < rows.size(); ++r) {
        const RowCells& row = rows[r];
        // Rows without an item are skipped but still counted, so out.row is an index into rows as
        // the caller passed them.
        if (row.ItemID <= 0)
            continue;
        for (int c = 0; c < lists.size(); ++c) {
            // value(c) gives an empty text past the end of Cells, so a row with fewer cells than
            // lists removes the item from the remaining lists.
            const QString text = row.Cells.value(c).trimmed();
            double value = 0;
            if (!text.isEmpty()) {
                const auto v = fig::parse(text);
                if (!v) {
                    out.message = QStringLiteral("The rate \"%1\" in the list %2 is not a number.").arg(text, lists[c].Name);
                    out.row = r;
                    out.column = c;
                    return out;
                }
                value = *v;
            }
            // An empty cell keeps the value 0 from above and ends up with the typed zeros as a
            // removal.
            if (value != 0)
                writes.push_back({c, row.ItemID, row.MRP, row.Srate, value});
            else
                removals[c] << row.ItemID;
        }
    }

    sd::Transaction tx(db);
    for (auto it = removals.constBegin(); it != removals.constEnd(); ++it) {
        const QVector<qint64>& items = it.value();
        // 1200 items of one list are deleted in runs of 500, 500 and 200.
        for (int from = 0; from < items.size(); from += kIdsPerDelete) {
            QStringList marks;
            // The PLID goes in first because its placeholder stands before the item ids.
            sd::Params params{lists[it.key()].PLID};
            for (int k = from; k < std::min<int>(items.size(), from + kIdsPerDelete); ++k) {
                marks << QStringLiteral("?");
                params << items[k];
            }
            out.removed += db.exec(QStringLiteral("DELETE FROM tblPricelist WHERE PLID = ? AND ItemID IN (") + marks.join(u',') +
                                       QStringLiteral(")"),
                                   params);
        }
    }
    // A row that exists keeps its MRP and name; a new one records the item's MRP.
    for (int from = 0; from < writes.size(); from += kRowsPerStatement) {
        // The writes of all lists share the statements, so one batch may mix several PLIDs.
        QStringList marks;
        sd::Params params;
        for (int k = from; k < std::min<int>(writes.size(), from + kRowsPerStatement); ++k) {
            const Write& w = writes[k];
            const ListColumn& l = lists[w.list];
            marks << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            // The order must match the column list of the INSERT. The value goes into one rate
            // column and 0 into the other: 12.5 in a percentage list stores SrPercent 12.5 and
            // PLSrate 0, which also clears a fixed rate left from before.
            params << l.PLID << l.Name << (l.Percentage ? 1 : 0) << w.item << w.mrp << w.srate
                   << (l.Percentage ? w.value : 0.0) << (l.Percentage ? 0.0 : w.value)
                   << (l.CalculationType == u"BasedonSRate" ? QStringLiteral("BasedonSRate") : QStringLiteral("BasedonPRate"))
                   << (l.ShowAsDiscount ? 1 : 0);
        }
        // The conflict clause relies on a unique key over PLID and ItemID; "excluded" is the row
        // that was offered for insertion.
        db.exec(QStringLiteral("INSERT INTO tblPricelist (PLID, PriceList, blnPercentage, ItemID, MRP, Srate, SrPercent, PLSrate, "
                               "CalculationType, BlnShowAsDiscount) VALUES ") +
                    marks.join(QStringLiteral(", ")) +
                    QStringLiteral(" ON CONFLICT (PLID, ItemID) DO UPDATE SET blnPercentage = excluded.blnPercentage, "
                                   "Srate = excluded.Srate, SrPercent = excluded.SrPercent, PLSrate = excluded.PLSrate, "
                                   "CalculationType = excluded.CalculationType, BlnShowAsDiscount = excluded.BlnShowAsDiscount"),
                params);
    }
    // Counts cells, not items: three items with rates in two lists make 6.
    out.written = static_cast<int>(writes.size());
    // Logged even when nothing was written or removed.
    mdlMain::InsertUserLog(2, log.Action, log.FormName, log.OldData, log.NewData, log.RecreateNew, log.RecreateOld,
                           QStringLiteral("0"));
    if (beforeCommit)
        beforeCommit();
    tx.commit();
    // Set only once the commit has returned, so true means the rates are stored.
    out.saved = true;
    return out;
}

}  // namespace masters::PriceUpdater
