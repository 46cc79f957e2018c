// The typed search of the item cell: a code, part of a name or a batch code and Enter.
#include "sales/engine/SalesLines.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Db.h"
#include "platform/Messages.h"
#include "platform/Tray.h"
#include "sales/engine/SalesCalc.h"
#include "shell/pickers/ItemPickerEngine.h"
#include "shell/pickers/ItemSearchIndex.h"
#include "shell/pickers/PickerSql.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <optional>

namespace sales {

namespace {

// A search that matches thousands of items offers no useful choice beyond these.
constexpr int kMatchesRead = 100;

double num(const sd::Row& r, const char* col)
{
    const QString c = QString::fromLatin1(col);
    return r.has(c) ? r.num(c) : 0;
}
QString text(const sd::Row& r, const char* col)
{
    const QString c = QString::fromLatin1(col);
    return r.has(c) ? r.text(c) : QString();
}
bool isNull(const sd::Row& r, const char* col)
{
    const QString c = QString::fromLatin1(col);
    return !r.has(c) || r.isNull(c);
}

// The item-master rows of items found in memory, in the order found.
QVector<sd::Row> itemRows(sd::Db& db, const QList<qint64>& ids)
{
    if (ids.isEmpty())
        return {};
    sd::Params p;
    const QString in = pickers::IdListCondition(db, QStringLiteral("ItemID"), ids, p);
    QHash<qint64, int> rank;
    for (qint64 id : ids)
        rank.insert(id, rank.size());
    QVector<sd::Row> rows = db.rows(QStringLiteral("SELECT i.*, 0 AS QOH, i.Prate AS CRate FROM tblItemMaster i "
                                                   "WHERE ActiveStatus = 1 AND ") + in, p);
    std::sort(rows.begin(), rows.end(), [&](const sd::Row& a, const sd::Row& b) {
        return rank.value(a.id(QStringLiteral("ItemID"))) < rank.value(b.id(QStringLiteral("ItemID")));
    });
    return rows;
}

// One try of the search: the statement, its values and whether its rows are batches; or rows
// read another way (items found in memory, ItemSearchIndex), as a scan of every item for a text
// anywhere in it would keep the counter waiting.
struct Try {
    QString sql;
    sd::Params params;
    bool stock = false;
    std::function<QVector<sd::Row>()> rows;
};

class Tries {
public:
    Tries(const sd::Db& db, const QString& itemClassIds) : db_(db)
    {
        // The voucher type's item classes limit the items found in the item master only; a batch
        // typed in the cell is found whatever its item's class.
        const QList<qint64> ids = pickers::ParseIdList(itemClassIds);
        if (!itemClassIds.trimmed().isEmpty()) {
            QStringList marks;
            for (qint64 id : ids) {
                marks << QStringLiteral("?");
                classes_ << id;
            }
            classFilter_ = marks.isEmpty() ? QStringLiteral(" AND 1 = 0")
                                           : QStringLiteral(" AND ProductTypeID IN (%1)").arg(marks.join(u','));
        }
    }
    // The item master: tried by code or name. Matches in a fixed order, the searched column's.
    Try master(const QString& condition, const sd::Params& values, const QString& orderBy) const
    {
        Try t;
        t.sql = QStringLiteral("SELECT i.*, 0 AS QOH, i.Prate AS CRate FROM tblItemMaster i WHERE ActiveStatus = 1") +
                classFilter_ + QStringLiteral(" AND ") + condition + QStringLiteral(" ORDER BY ") + orderBy +
                QStringLiteral(", ItemID LIMIT %1").arg(kMatchesRead);
        t.params = classes_ + values;
        return t;
    }
    // The stock view: tried by batch code; the batch's own stock and cost rate.
    Try stock(const QString& condition, const sd::Params& values, const QString& orderBy = QStringLiteral("BatchCode")) const
    {
        Try t;
        t.sql = QStringLiteral("SELECT v.*, 0 AS MaxDiscPer FROM vwStockQty v WHERE active = 1 AND ") + condition +
                QStringLiteral(" ORDER BY ") + orderBy + QStringLiteral(", MRP DESC, StockID LIMIT %1").arg(kMatchesRead);
        t.params = values;
        t.stock = true;
        return t;
    }
    // A text anywhere in a column: every row is read.
    static QString anywhere(const QString& column, const QString& text, sd::Params& params)
    {
        params << pickers::LikeAnywhere(text);
        return column + QStringLiteral(" LIKE ?") + pickers::kEscape;
    }
    // A text at the start of a column, through an index on both engines: SQLite's case-blind
    // column serves a range of it, PostgreSQL an index on the lower-cased text.
    QString starting(const QString& column, const QString& text, sd::Params& params) const
    {
        if (!db_.isPostgres())
            return db_.likeCondition(column, pickers::LikeStarting(text), params);
        params << pickers::LikeStarting(text);
        return QStringLiteral("LOWER(CAST(%1 AS TEXT)) LIKE LOWER(?)").arg(column) + pickers::kEscape;
    }
    // The order of a try by a column's start: the order of the index it is found through, so the
    // first matches come without sorting every match (a single letter matches thousands).
    QString startOrder(const QString& column) const
    {
        return db_.isPostgres() ? QStringLiteral("LOWER(CAST(%1 AS TEXT)) USING ~<~").arg(column) : column;
    }
    // Items whose code (blanks left out) or name holds the text, in code order.
    Try inMemory(sd::Db& db, const QString& text, bool byCode, const QString& itemClassIds) const
    {
        Try t;
        t.rows = [&db, text, byCode, itemClassIds] {
            pickers::ItemFilter f;
            (byCode ? f.code : f.name) = text;
            f.classIds = itemClassIds;
            return itemRows(db, pickers::ItemSearchIndex::instance().search(db, f, kMatchesRead));
        };
        return t;
    }

private:
    const sd::Db& db_;
    QString classFilter_;
    sd::Params classes_;
};

// The tries of a one-word text: exactly, then as the start, then anywhere; each as an item
// code, an item name and a batch code.
QVector<Try> oneWordTries(sd::Db& db, const Tries& t, const QString& s, const QString& itemClassIds)
{
    QVector<Try> out;
    out << t.master(QStringLiteral("ItemCode = ?"), {s}, QStringLiteral("ItemCode"))
        << t.master(QStringLiteral("ItemName = ?"), {s}, QStringLiteral("ItemName"))
        << t.stock(QStringLiteral("BatchCode = ?"), {s});
    for (const char* col : {"ItemCode", "ItemName"}) {
        sd::Params p;
        const QString c = QString::fromLatin1(col);
        const QString cond = t.starting(c, s, p);
        out << t.master(cond, p, t.startOrder(c));
    }
    sd::Params starting;
    const QString cond = t.starting(QStringLiteral("BatchCode"), s, starting);
    out << t.stock(cond, starting, t.startOrder(QStringLiteral("BatchCode")));
    out << t.inMemory(db, s, true, itemClassIds) << t.inMemory(db, s, false, itemClassIds);
    sd::Params anywhere;
    out << t.stock(t.anywhere(QStringLiteral("BatchCode"), s, anywhere), anywhere);
    return out;
}

// The tries of several words: every word in the column, then every word but the last in the
// column and the last one as the MRP. The item-master tries take the items that can match from
// memory first and put the statement to those alone, so its result and order stay the
// statement's own; only when thousands can match is it put to every item (its column's order
// then finds the first hundred early).
QVector<Try> severalWordTries(sd::Db& db, const Tries& t, const QStringList& words, const QString& itemClassIds)
{
    constexpr int kCandidatesChecked = 5000;
    auto contains = [&](const QString& col, const QStringList& ws, sd::Params& p) {
        QStringList parts;
        for (const QString& w : ws)
            parts << t.anywhere(col, w, p);
        return parts;
    };
    QVector<Try> out;
    for (bool withMrp : {false, true}) {
        const QStringList ws = withMrp ? words.mid(0, words.size() - 1) : words;
        const double mrp = fig::value(words.last());
        for (const char* c : {"ItemCode", "ItemName", "BatchCode"}) {
            const QString col = QString::fromLatin1(c);
            sd::Params p;
            QStringList parts = contains(col, ws, p);
            if (withMrp) {
                parts << QStringLiteral("ROUND(MRP, 2) = ROUND(CAST(? AS DOUBLE PRECISION), 2)");
                p << mrp;
            }
            const QString cond = QStringLiteral("(") + parts.join(QStringLiteral(" AND ")) + QStringLiteral(")");
            if (col == u"BatchCode") {
                out << t.stock(cond, p);
                continue;
            }
            const Try all = t.master(cond, p, col);
            const bool byCode = col == u"ItemCode";
            const std::optional<double> mrpFound = withMrp ? std::optional<double>(mrp) : std::nullopt;
            Try narrowed;
            narrowed.rows = [&db, t, all, cond, p, col, ws, byCode, mrpFound, itemClassIds] {
                const QList<qint64> ids =
                    pickers::ItemSearchIndex::instance().containingAll(db, byCode, ws, mrpFound, itemClassIds, -1);
                if (ids.isEmpty())
                    return QVector<sd::Row>();
                if (ids.size() > kCandidatesChecked)
                    return db.rows(all.sql, all.params);
                sd::Params values = p;
                const QString among = pickers::IdListCondition(db, QStringLiteral("ItemID"), ids, values);
                const Try some = t.master(cond + QStringLiteral(" AND ") + among, values, col);
                return db.rows(some.sql, some.params);
            };
            out << narrowed;
        }
    }
    return out;
}

}  // namespace

void SalesLines::clearForSearch(int r, bool noMatch)
{
    ItemGrid& g = b_.msg;
    QList<int> cols{colItemName, colMRP,   colOriginalMRP, colQty,     colFree,        colRate,      colTaxPer,
                    colTaxableAmt, colTaxAmt, colCessAmt,  colRateInclusive, colScheduleNo, colCostRate, colBatchKey,
                    colAgentCommPer};
    if (noMatch) {
        cols << g.colItemCode;
        for (int c : cols)
            g.setText(r, c, QString());
        g.setText(r, colCessPer, QStringLiteral("0"));
        g.setRowData(r, 0);
    } else {
        cols << colItemDiscPer << colItemDiscAmt << colCessPer << colUnit << colPRate;
        for (int c : cols)
            g.setText(r, c, QString());
    }
}

bool SalesLines::fillFromMatch(int r, const sd::Row& m)
{
    ItemGrid& g = b_.msg;
    const qint64 before = g.rowData(r);
    g.setRowData(r, m.id(QStringLiteral("ItemID")));
    g.setText(r, colItemName, text(m, "ItemName"));
    g.setText(r, g.colItemCode, text(m, "ItemCode"));
    g.setText(r, colROL, fig::text(num(m, "ROL")));
    g.setText(r, colUnit, text(m, "Unit"));
    g.setText(r, colPRate, fig::text(num(m, "Prate")));
    g.setText(r, colAgentCommPer, fig::text(num(m, "AgentCommPer")));
    g.setText(r, colProductTypeID, fig::text(num(m, "ProductTypeID")));
    if (g.width(colItemDiscPer) > 0)
        g.setText(r, colItemDiscPer, fig::text(num(m, "DiscPer")));
    const bool stock = m.has(QStringLiteral("BatchUnique"));
    if (!stock && before != g.rowData(r)) {
        // Another item: the batch chosen for the one before is not its.
        for (int c : {g.colBatchCode, int(colBatchCodePart), int(colExpiry), int(colMfgDate)})
            g.setText(r, c, QString());
    }
    if (stock && AppState.gblnBatchCode) {
        // A batch found by its code in the item cell: the line sells from that batch.
        const QString key = text(m, "BatchUnique");
        g.setText(r, g.colBatchCode, key);
        g.setText(r, colBatchCodePart, mdlStock::GetBatchCode(key));
        if (num(m, "BlnExpiry") == 1) {
            const QDate exp = m.date(QStringLiteral("ExpiryDate"));
            const QDate mfg = m.date(QStringLiteral("MfgDate"));
            g.setText(r, colExpiry, exp.isValid() ? exp.toString(QStringLiteral("dd/MMM/yyyy")) : QString());
            g.setText(r, colMfgDate, mfg.isValid() ? mfg.toString(QStringLiteral("dd/MMM/yyyy")) : QString());
        }
    }
    g.setText(r, colBatchKey, g.text(r, g.colBatchCode).trimmed());
    b_.QOHText = QStringLiteral("QtyOnHand=") + fig::text(num(m, "QOH"));
    g.setText(r, colQty, fig::qty(1));
    const double mrp = num(m, "MRP");
    g.setText(r, colMRP, fig::amount(mrp));
    g.setText(r, colOriginalMRP, fig::amount(mrp));
    if (b_.PriceLists.chosen())
        b_.PriceListText = b_.PriceLists.text();
    g.setText(r, colRate, fig::amount(b_.PriceListText == u"MRP=AUTO" ? mrp : num(m, "Srate")));
    setTax(r, num(m, "GstPer"), num(m, "CstPer"));
    g.setText(r, colRateInclusive, num(m, "RateInclusive") == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
    if (!isNull(m, "ScheduleNo"))
        g.setText(r, colScheduleNo, text(m, "ScheduleNo"));
    g.setText(r, colCostRate, fig::amount(num(m, "CRate")));
    // Cess on tax by the item's own flag, as the picker's fill and the tax-mode change read it.
    g.setText(r, colBlnCessOnTax, fig::text(num(m, "BlnTaxONMRP")));
    g.setText(r, colIsExpiryApplicable, fig::text(num(m, "BlnExpiry")));
    g.setText(r, colMaxDiscPer, fig::text(num(m, "MaxDiscPer")));
    setCess(r, b_.TaxModeIdx == TaxVAT || b_.TaxModeIdx == TaxOnMRP, num(m, "ItemCessPer"));
    return applyPriceListToLine(r, nullptr);
}

bool SalesLines::FillItemInteli(int r, const QString& SearchText)
{
    ItemGrid& g = b_.msg;
    b_.BatchChoices.clear();
    b_.BatchChoicesShow = false;
    if (r < 1 || r >= g.rows())
        return false;
    try {
        if (!g.text(r, colItemName).trimmed().isEmpty())
            clearForSearch(r, false);
        const QString s = SearchText.trimmed();
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        const QStringList words = s.split(blanks, Qt::SkipEmptyParts);
        const Tries tries(db_, vch_.ItemClassIDS);
        const QVector<Try> list =
            words.size() > 1 ? severalWordTries(db_, tries, words, vch_.ItemClassIDS) : oneWordTries(db_, tries, s, vch_.ItemClassIDS);
        QVector<sd::Row> found;
        if (!s.isEmpty())
            for (const Try& t : list) {
                found = t.rows ? t.rows() : db_.rows(t.sql, t.params);
                if (!found.isEmpty())
                    break;
            }
        if (found.isEmpty()) {
            clearForSearch(r, true);
            SalesCalc(b_, vch_).CalcAmounts();
            return false;
        }
        // The line takes the first match; a service-charge price list that takes the bill's
        // charge ends the search there, with nothing offered.
        if (fillFromMatch(r, found.first())) {
            g.ensureEntryRow();
            return true;
        }
        for (const sd::Row& m : std::as_const(found)) {
            if (!vch_.BlnShowZeroStockMRP && num(m, "QOH") <= 0)
                continue;
            BatchChoice c;
            c.SRate = num(m, "Srate");
            c.MRP = num(m, "MRP");
            c.CRate = num(m, "CRate");
            c.PRate = num(m, "Prate");
            c.QOH = num(m, "QOH");
            c.ItemID = m.id(QStringLiteral("ItemID"));
            c.BatchUnique = text(m, "BatchUnique");
            const QDate exp = m.has(QStringLiteral("BatchUnique")) ? m.date(QStringLiteral("ExpiryDate")) : QDate();
            c.Expiry = exp.isValid() ? exp.toString(QStringLiteral("dd/MMM/yyyy")) : QString();
            c.FromSearch = true;
            b_.BatchChoices.push_back(c);
        }
        // A single offer is no choice.
        b_.BatchChoicesShow = b_.BatchChoices.size() > 1;
        if (!b_.BatchChoicesShow)
            b_.BatchChoices.clear();
        g.ensureEntryRow();
        SalesCalc(b_, vch_).CalcAmounts();
        return true;
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Information, QStringLiteral("fillbatchdetails"));
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Information,
                   QStringLiteral("fillbatchdetails"));
    }
    return false;
}

bool SalesLines::CheckRepeatedItem(int r, const QString& BatchCode)
{
    const ItemGrid& g = b_.msg;
    const QString code = BatchCode.trimmed().toUpper();
    if (code.isEmpty())
        return false;
    for (int other = 1; other < g.rows(); ++other) {
        if (other == r || g.text(other, g.colBatchCode).trimmed().toUpper() != code)
            continue;
        const QString lineNo = g.text(other, colSlNo).trimmed();
        Module2::ShowTrayInfo(QStringLiteral("Item Repeated. "),
                              QStringLiteral(" The item [") + g.text(other, colItemName) +
                                  QStringLiteral("] is already entered at ") +
                                  (lineNo.isEmpty() ? QString::number(other) : lineNo) + QStringLiteral(" position "));
        return true;
    }
    return false;
}

}  // namespace sales
