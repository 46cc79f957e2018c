#include "purchase/engine/PurchaseLookup.h"

#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "purchase/engine/PurchaseBatchCodes.h"
#include "purchase/engine/PurchaseCalc.h"
#include "shell/pickers/ItemSearchIndex.h"
#include "shell/pickers/PickerSql.h"

#include <functional>
#include <optional>

namespace purchase {

namespace {
const QString kItems = QStringLiteral("SELECT i.*, i.Prate AS CRate FROM tblItemMaster i WHERE i.ActiveStatus = 1 AND ");
const QString kBatches = QStringLiteral("SELECT s.* FROM vwStockQty s WHERE s.active = 1 AND ");

}  // namespace

void PurchaseLookup::emptyRow(int r)
{
    voucher::ItemGrid& g = v_.msg;
    for (int c : {colItemName, colMRP, colQty, colFree, colCRate, colTaxPer, colTaxAmt, colTaxable, colRateInclusive,
                  colCessAmt, colExpiryFlag, colItemCode, colBatchHidden})
        g.setText(r, c, QString());
    g.setText(r, colCessPer, QStringLiteral("0"));
    g.setRowData(r, 0);
}

void PurchaseLookup::taxRule(int r, const sd::Row& it, bool cess)
{
    voucher::ItemGrid& g = v_.msg;
    switch (v_.TaxModeIdx) {
    case TaxNone:
        g.setText(r, colTaxPer, QStringLiteral("0"));
        g.setText(r, colTaxAmt, QStringLiteral("0"));
        break;
    case TaxVAT:
    case TaxVATExDuty:
    case TaxOnMRP: g.setText(r, colTaxPer, mdlMain::NumberText(it.num(QStringLiteral("PSTPER")))); break;
    case TaxCST:
    case TaxCSTExDuty: g.setText(r, colTaxPer, mdlMain::NumberText(it.num(QStringLiteral("CstPer")))); break;
    case TaxCSTCForm:
        if (it.num(QStringLiteral("CstPer")) > 0)
            g.setText(r, colTaxPer, mdlMain::NumberText(
                                        mdlMain::ParseNumber(mdlMain::AppSetting(db_, QStringLiteral("DBLCFORMCST"), false,
                                                                                 QStringLiteral("0")))
                                            .value_or(0)));
        break;
    default: break;  // unregistered: the percent typed stays
    }
    if (cess)
        g.setText(r, colCessPer, QStringLiteral("0"));
}

void PurchaseLookup::marginRule(int r, const sd::Row& it)
{
    voucher::ItemGrid& g = v_.msg;
    const double onMrp = it.num(QStringLiteral("sRatePerOnMRP"));
    if (onMrp > 0) {
        g.setText(r, colSRatePer, mdlMain::NumberText(-onMrp));  // the sales rate that much below the MRP
        return;
    }
    g.setText(r, colSRatePer, mdlMain::NumberText(it.num(QStringLiteral("sRatePer"))));
    g.setText(r, colMRPPer, mdlMain::NumberText(it.num(QStringLiteral("MRPPer"))));
}

void PurchaseLookup::boardRule(int r, const sd::Row& it)
{
    voucher::ItemGrid& g = v_.msg;
    const int board = int(it.num(QStringLiteral("BLNbOARDrATE")));
    g.setText(r, colBoardRate, QString::number(board));
    g.setText(r, colMfgBarcode, board == 1 || board == 2 ? it.text(QStringLiteral("mfgBarcode")) : QString());
}

void PurchaseLookup::dateRule(int r)
{
    voucher::ItemGrid& g = v_.msg;
    if (g.num(r, colExpiryFlag) > 0) {
        g.setText(r, colMfgDate, v_.VchDate.toString(v_.ExpiryFormat));
        g.setText(r, colExpiry, v_.VchDate.addDays(qint64(g.num(r, colExpiryDays))).toString(v_.ExpiryFormat));
    } else {
        g.setText(r, colMfgDate, QString());
        g.setText(r, colExpiry, QString());
    }
}

void PurchaseLookup::fillRow(int r, const sd::Row& it)
{
    voucher::ItemGrid& g = v_.msg;
    auto f = [&it](const char* col) { return it.num(QString::fromLatin1(col)); };
    g.setRowData(r, it.id(QStringLiteral("ItemID")));
    g.setText(r, colItemCode, it.text(QStringLiteral("ItemCode")));
    g.setText(r, colItemName, it.text(QStringLiteral("ItemName")));
    g.setText(r, colPRate, fig::amount(f("Prate")));
    g.setText(r, colCRate, fig::amount(f("CRate")));
    g.setText(r, colSRate, fig::amount(f("Srate")));
    g.setText(r, colMRP, fig::amount(f("MRP")));
    g.setText(r, colRateInclusive, f("RateInclusivePurchase") == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
    taxRule(r, it);
    marginRule(r, it);
    // The line takes the automatic series until a code of its own is given it: a line flagged
    // here would post the code shown as one typed by hand, which never moves the series on, so
    // the next purchase would be offered the same codes again.
    g.setText(r, colMnfBatch, QString::number(MnfAuto));
    g.setText(r, colTaxOnMRP, f("BlnTaxONMRP") == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    boardRule(r, it);
    g.setText(r, colExpiryFlag, f("BlnExpiry") == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    g.setText(r, colExpiryDays, mdlMain::NumberText(f("Expirydays") == 0 ? 365 : f("Expirydays")));
}

void PurchaseLookup::fillBatchRecord(int r, const sd::Row& it)
{
    // A batch: the line as the lookup fills it, with the batch's code kept in the line.
    fillRow(r, it);
    const QString batch = it.text(QStringLiteral("BatchCode"));
    v_.msg.setText(r, colBatchCode, batch);
    v_.msg.setText(r, colBatchHidden, batch);
    v_.msg.setText(r, colMnfBatch, QString::number(MnfFixed));
}

bool PurchaseLookup::FillScanned(int r, const QString& code)
{
    auto row = db_.first(QStringLiteral("SELECT s.* FROM vwStockQty s WHERE s.BatchCode = ? LIMIT 1"), {code});
    if (!row)
        row = db_.first(QStringLiteral("SELECT i.*, i.Prate AS CRate, i.mfgBarcode AS BatchCode FROM tblItemMaster i "
                                       "WHERE i.mfgBarcode = ? LIMIT 1"),
                        {code});
    if (!row)
        return false;
    const QString cess = v_.msg.text(r, colCessPer);
    fillBatchRecord(r, *row);
    v_.msg.setText(r, colCessPer, cess);  // the scanned code leaves the cess percent as it was
    return true;
}

QVector<sd::Row> PurchaseLookup::FindBatches(sd::Db& db, const QString& key)
{
    const QString col = key.contains(u'@') ? QStringLiteral("s.BatchUnique") : QStringLiteral("s.BatchCode");
    return db.rows(QStringLiteral("SELECT s.* FROM vwStockQty s WHERE %1 = ? ORDER BY s.StockID").arg(col), {key});
}

bool PurchaseLookup::FillFromBatch(int r, const QString& key)
{
    const QVector<sd::Row> rows = FindBatches(db_, key);
    if (rows.isEmpty())
        return false;
    fillBatchRecord(r, rows.first());
    dateRule(r);
    return true;
}

bool PurchaseLookup::FillFromPicker(int r, qint64 itemId, double PSTPER)
{
    auto row = db_.first(QStringLiteral("SELECT i.*, i.Prate AS CRate FROM tblItemMaster i WHERE i.ItemID = ?"), {itemId});
    if (!row)
        return false;
    voucher::ItemGrid& g = v_.msg;
    fillRow(r, *row);
    g.setText(r, colCRate, fig::amount(row->num(QStringLiteral("Prate"))));
    if (v_.TaxModeIdx == TaxVAT || v_.TaxModeIdx == TaxVATExDuty || v_.TaxModeIdx == TaxOnMRP)
        g.setText(r, colTaxPer, mdlMain::NumberText(PSTPER));
    // An item sold by its manufacturer's barcode takes that barcode as the line's batch code.
    const int board = int(row->num(QStringLiteral("BLNbOARDrATE")));
    if (board == 1 || board == 2) {
        const QString barcode = row->text(QStringLiteral("mfgBarcode"));
        g.setText(r, colBatchCode, barcode);
        g.setText(r, colBatchHidden, barcode);
        if (!barcode.trimmed().isEmpty())
            g.setText(r, colMnfBatch, QString::number(MnfFixed));
    }
    dateRule(r);
    return true;
}

void PurchaseLookup::FillGroupComponentRow(int r, qint64 itemId)
{
    // A component without a category is a component all the same.
    const auto it = db_.first(QStringLiteral("SELECT i.* FROM tblItemMaster i LEFT JOIN tblCategories c ON "
                                             "c.CategoryID = i.CategoryID WHERE i.ItemID = ?"),
                              {itemId});
    if (!it)
        return;
    voucher::ItemGrid& g = v_.msg;
    g.setRowData(r, itemId);
    g.setText(r, colSlNo, QString::number(r));
    g.setText(r, colItemName, it->text(QStringLiteral("ItemName")));
    g.setText(r, colItemCode, it->text(QStringLiteral("ItemCode")));
    g.setText(r, colBatchCode, QString());
    g.setText(r, colPRate, mdlMain::NumberText(it->num(QStringLiteral("Prate"))));
    g.setText(r, colSRate, mdlMain::NumberText(it->num(QStringLiteral("Srate"))));
    g.setText(r, colMRP, mdlMain::NumberText(it->num(QStringLiteral("MRP"))));
    g.setText(r, colRateInclusive,
              it->num(QStringLiteral("RateInclusivePurchase")) == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
    taxRule(r, *it);
    g.setText(r, colExpiryFlag, mdlMain::NumberText(it->num(QStringLiteral("BlnExpiry"))));
    g.setText(r, colTaxOnMRP, mdlMain::NumberText(it->num(QStringLiteral("BlnTaxONMRP"))));
    // The rates it was bought at before, on average, where it was bought before.
    if (const auto avg = AveragePurchaseRates(db_, itemId)) {
        g.setText(r, colPRate, mdlMain::NumberText(avg->PRate));
        g.setText(r, colSRate, mdlMain::NumberText(avg->SRate));
        g.setText(r, colMRP, mdlMain::NumberText(avg->MRP));
    }
}

std::optional<PurchaseLookup::Rates> PurchaseLookup::AveragePurchaseRates(sd::Db& db, qint64 itemId)
{
    const auto avg = db.first(QStringLiteral("SELECT AVG(Prate) AS CPrate, AVG(Srate) AS srate, AVG(MRP) AS mrp "
                                             "FROM tblPurchaseItem WHERE ItemId = ?"),
                              {itemId});
    if (!avg || avg->text(QStringLiteral("CPrate")).isEmpty())
        return std::nullopt;
    return Rates{avg->num(QStringLiteral("CPrate")), avg->num(QStringLiteral("srate")), avg->num(QStringLiteral("mrp"))};
}

QVector<QPair<qint64, QString>> PurchaseLookup::GroupComponents(const QString& productGroupIDs)
{
    QVector<QPair<qint64, QString>> out;
    const QStringList pieces = productGroupIDs.split(QStringLiteral("£"));
    // The last piece follows the last "£" and names nothing.
    for (int i = 0; i + 1 < pieces.size(); ++i) {
        const QStringList part = pieces[i].split(QStringLiteral("å"));
        const qint64 id = part.value(0).trimmed().toLongLong();
        if (id > 0)
            out.push_back({id, part.value(1).trimmed()});
    }
    return out;
}

int PurchaseLookup::FillGroup(int r, const QString& productGroupIDs)
{
    const auto components = GroupComponents(productGroupIDs);
    if (components.isEmpty())
        return 0;
    voucher::ItemGrid& g = v_.msg;
    int written = 0;
    for (const auto& [id, qty] : components) {
        const int row = r + written;
        if (written > 0)
            g.insertRow(row);  // the lines below move down instead of being written over
        FillGroupComponentRow(row, id);
        g.setText(row, colQty, qty);
        ++written;
    }
    g.ensureEntryRow();
    for (int row = 1; row <= v_.lastLine(); ++row)
        g.setText(row, colSlNo, QString::number(row));
    return written;
}

std::optional<sd::Row> PurchaseLookup::FindItem(sd::Db& db, const QString& typed)
{
    const QString text = typed.trimmed();
    // Every query binds what was typed; the first that finds a record wins. A search for a text
    // inside a code or name first takes the items that can match from the in-memory item texts
    // and puts the statement to those alone (LIKE '%x%' reads every item otherwise).
    struct Query {
        QString sql;
        sd::Params p;
        // The items that can match, at most limit of them; none: the statement goes to every row.
        std::function<QList<qint64>(int limit)> candidates;
    };
    QVector<Query> queries;
    const bool pg = db.isPostgres();
    // A text at the start of a column through an index. SQLite's case-blind column serves a range
    // of it. PostgreSQL's case-blind type takes no index for LIKE, and the plan of a prepared
    // statement cannot see a bound pattern (it read every item when nothing matched): the
    // lower-cased text is asked for as a range of its index.
    auto starting = [&](const QString& base, const QString& col, const QString& start) {
        sd::Params p;
        QString cond;
        if (pg) {
            const QString lower = QStringLiteral("LOWER(CAST(%1 AS TEXT))").arg(col);
            const QString from = start.toLower();
            cond = QStringLiteral("(%1 ~>=~ ? AND %1 ~<~ ? AND %1 LIKE ?").arg(lower) + pickers::kEscape + u')';
            p << from << from + QString::fromUcs4(U"\U0010FFFF") << pickers::LikeStarting(from);
        } else {
            cond = db.likeCondition(col, pickers::LikeStarting(start), p);
        }
        queries.push_back({base + cond, p, {}});
    };
    auto anywhere = [](const QString& col, const QString& w, sd::Params& p) {
        p << pickers::LikeAnywhere(w);
        return col + QStringLiteral(" LIKE ?") + pickers::kEscape;
    };
    if (text.isEmpty()) {
    } else if (!text.contains(u' ')) {
        queries.push_back({kItems + QStringLiteral("i.ItemCode = ?"), {text}, {}});
        queries.push_back({kItems + QStringLiteral("i.ItemName = ?"), {text}, {}});
        queries.push_back({kBatches + QStringLiteral("s.BatchCode = ?"), {text}, {}});
        queries.push_back({kItems + QStringLiteral("i.mfgBarcode = ?"), {text}, {}});
        starting(kItems, QStringLiteral("i.ItemCode"), text);
        starting(kItems, QStringLiteral("i.ItemName"), text);
        starting(kBatches, QStringLiteral("s.BatchCode"), text);
        const auto inCodeOrName = [&db, text](int limit) {
            return pickers::ItemSearchIndex::instance().matchCodeOrName(db, pickers::LikeAnywhere(text), false).mid(0, limit);
        };
        for (const char* col : {"i.ItemCode", "i.ItemName"}) {
            sd::Params p;
            const QString cond = anywhere(QString::fromLatin1(col), text, p);
            queries.push_back({kItems + cond, p, inCodeOrName});
        }
        sd::Params p;
        const QString cond = anywhere(QStringLiteral("s.BatchCode"), text, p);
        queries.push_back({kBatches + cond, p, {}});
    } else {
        const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        auto wordsLike = [&](const QStringList& ws, const QString& col, sd::Params& p) {
            QStringList conds;
            for (const QString& w : ws)
                conds << anywhere(col, w, p);
            return QStringLiteral("(") + conds.join(QStringLiteral(" AND ")) + u')';
        };
        auto add = [&](const QStringList& ws, std::optional<double> mrp) {
            for (const char* c : {"i.ItemCode", "i.ItemName", "s.BatchCode"}) {
                const QString col = QString::fromLatin1(c);
                const bool stock = col.startsWith(u's');
                sd::Params p;
                QString cond = ws.isEmpty() ? QStringLiteral("1 = 1") : wordsLike(ws, col, p);
                if (mrp) {
                    cond += stock ? QStringLiteral(" AND s.MRP = ?") : QStringLiteral(" AND i.MRP = ?");
                    p << *mrp;
                }
                std::function<QList<qint64>(int)> among;
                if (!stock && !ws.isEmpty())
                    among = [&db, ws, mrp, byCode = col == u"i.ItemCode"](int limit) {
                        return pickers::ItemSearchIndex::instance().containingAll(db, byCode, ws, mrp, QString(), limit);
                    };
                queries.push_back({(stock ? kBatches : kItems) + cond, p, among});
            }
        };
        add(words, std::nullopt);
        // The last word as an MRP only when it is a number; otherwise those searches are skipped.
        if (const auto mrp = mdlMain::ParseNumber(words.last()))
            add(words.mid(0, words.size() - 1), mrp);
    }
    // The first items that can match are put to the statement; only when none of them passes it
    // and more can match is it put to every item.
    constexpr int kFirstCandidates = 100;
    for (const Query& q : std::as_const(queries)) {
        if (q.candidates) {
            const QList<qint64> ids = q.candidates(kFirstCandidates + 1);
            if (ids.isEmpty())
                continue;
            sd::Params p = q.p;
            const QString among =
                pickers::IdListCondition(db, QStringLiteral("i.ItemID"), ids.mid(0, kFirstCandidates), p);
            if (auto row = db.first(q.sql + QStringLiteral(" AND ") + among + QStringLiteral(" LIMIT 1"), p))
                return row;
            if (ids.size() <= kFirstCandidates)
                continue;
        }
        if (auto row = db.first(q.sql + QStringLiteral(" LIMIT 1"), q.p))
            return row;
    }
    return std::nullopt;
}

bool PurchaseLookup::FillItemInteli(int r, const QString& typed)
{
    voucher::ItemGrid& g = v_.msg;
    if (g.rowData(r) != 0)
        return false;
    const QString text = typed.trimmed();
    if (!g.text(r, colItemName).trimmed().isEmpty())
        for (int c : {colItemName, colMRP, colQty, colFree, colCRate, colItemDiscPer, colItemDisc, colTaxAmt, colTaxPer,
                      colCessPer, colTaxable, colRateInclusive, colCessAmt, colBatchHidden, colPRate})
            g.setText(r, c, QString());
    if (const auto row = FindItem(db_, text)) {
        fillRow(r, *row);
        PurchaseCalc(v_, vch_).CalcAmounts();
        PurchaseCalc(v_, vch_).CalcAmounts();
        return true;
    }
    emptyRow(r);
    PurchaseCalc(v_, vch_).CalcAmounts();
    return false;
}

}  // namespace purchase
