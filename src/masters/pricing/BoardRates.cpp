/*
 * The code proposes daily rates, stores them and writes them out for scales. Fill gathers
 * candidate rates from earlier board rates, purchases, stock and the item master and settles on
 * one pair per item. Save takes the edited pairs back, checks them all before touching the
 * database, then writes the dated rows and copies the rates to stock and item master in slices.
 * SaveRateFile builds its text with RateFileText from the item master, not from the dated rows, so
 * it exports what was last saved there.
 */
#include "masters/pricing/BoardRates.h"

#include "core/Figures.h"
#include "platform/AppPaths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace masters::BoardRates {

namespace {

// Bounds the placeholders of one statement: a full slice binds 400 values in the insert, 300 in
// the stock update and 500 in the item update.
constexpr int kRowsPerStatement = 100;

// "CASE ItemID WHEN ? THEN ? ... END" of one column over a slice of lines.
QString caseOf(const QVector<std::pair<qint64, double>>& values, sd::Params& params)
{
    // Appends its values to params in the order of its question marks, so callers must build the
    // parts of a statement in the order they appear in the SQL. There is no ELSE, so an item not
    // listed would get NULL; the WHERE clause with the same IDs prevents that.
    QString sql = QStringLiteral("CASE ItemID");
    for (const auto& [id, v] : values) {
        sql += QStringLiteral(" WHEN ? THEN CAST(? AS DOUBLE PRECISION)");
        params << id << v;
    }
    return sql + QStringLiteral(" END");
}

// Uses only the IDs of the pairs, and like caseOf adds to the end of params.
QString idList(const QVector<std::pair<qint64, double>>& values, sd::Params& params)
{
    QStringList marks;
    for (const auto& [id, v] : values) {
        marks << QStringLiteral("?");
        params << id;
    }
    return marks.join(u',');
}

// A field of the rate file: no comma inside, nothing for Null, numbers in plain decimals.
QString field(const QVariant& v)
{
    if (v.isNull())
        return QString();
    QString s;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        s = fig::text(v.toDouble());
        break;
    default:
        s = v.toString();
    }
    // A comma would shift every later field of the line, so "Rice,raw" goes out as "Rice raw".
    return s.replace(u',', u' ');
}

}  // namespace

QVector<Line> Fill(sd::Db& db, const QString& Method)
{
    // One row per item: the latest date wins, and between two rows of the same date the higher ID.
    QHash<qint64, std::pair<double, double>> latest;  // item -> sales rate, MRP of its latest board-rate date
    for (const sd::Row& r : db.rows(QStringLiteral(
             "SELECT b.ItemID, b.SRate, b.MRP FROM tblBoardRateMaster b WHERE b.ID = (SELECT x.ID FROM tblBoardRateMaster x "
             "WHERE x.ItemID = b.ItemID ORDER BY x.Vchdate DESC, x.ID DESC LIMIT 1)")))
        latest.insert(r.id(QStringLiteral("ItemID")), {r.num(QStringLiteral("SRate")), r.num(QStringLiteral("MRP"))});
    QHash<qint64, std::pair<double, double>> purchase;
    const bool byPurchase = Method.compare(kMethods[3], Qt::CaseInsensitive) == 0;
    // The table and its InvID column are looked for first, so a database without them falls back
    // on the other rates instead of failing.
    if (byPurchase && db.tableExists(QStringLiteral("tblPurchaseItem")) &&
        db.columnExists(QStringLiteral("tblPurchaseItem"), QStringLiteral("InvID"))) {
        // The latest purchase of each item.
        for (const sd::Row& r : db.rows(QStringLiteral(
                 "SELECT p.ItemID, p.SRate, p.MRP FROM tblPurchaseItem p WHERE p.InvID = (SELECT MAX(x.InvID) FROM tblPurchaseItem x "
                 "WHERE x.ItemID = p.ItemID)")))
            purchase.insert(r.id(QStringLiteral("ItemID")), {r.num(QStringLiteral("SRate")), r.num(QStringLiteral("MRP"))});
    }
    QVector<Line> out;
    // Batches are averaged without regard to quantity: rates 10 and 20 give 15 even if one batch
    // holds nearly all the stock. The HAVING clause drops items whose quantities cancel out to
    // almost nothing but, through ABS, keeps negative stock: -3 stays, 0.000001 goes.
    for (const sd::Row& r : db.rows(QStringLiteral(
             "SELECT i.ItemID, i.ItemCode, i.ItemName, i.PLUNo, i.MRP, i.Srate AS ItemSrate, AVG(s.pRate) AS Prate, "
             "AVG(s.SRate) AS SRate, AVG(s.Crate) AS CRate, SUM(COALESCE(s.Qty, 0)) AS QOH, MIN(s.BatchCode) AS BatchCode "
             "FROM tblItemMaster i INNER JOIN tblStock s ON s.ItemID = i.ItemID WHERE i.BLNbOARDrATE = 1 "
             "GROUP BY i.ItemID, i.ItemCode, i.ItemName, i.PLUNo, i.MRP, i.Srate "
             "HAVING ABS(SUM(COALESCE(s.Qty, 0))) >= 0.000005 ORDER BY i.ItemCode"))) {
        Line l;
        l.ItemID = r.id(QStringLiteral("ItemID"));
        l.Code = r.text(QStringLiteral("ItemCode"));
        l.Name = r.text(QStringLiteral("ItemName"));
        l.Qty = r.num(QStringLiteral("QOH"));
        l.AvgPRate = r.num(QStringLiteral("Prate"));
        l.AvgCRate = r.num(QStringLiteral("CRate"));
        double s = 0, m = 0;
        if (const auto it = latest.constFind(l.ItemID); it != latest.constEnd()) {
            s = it->first;
            m = it->second;
        }
        // Zero means no rate, and each figure falls back alone: a latest row with sales rate 0 and
        // MRP 50 keeps the 50 and takes the average sales rate of the stock.
        if (m == 0)
            m = r.num(QStringLiteral("MRP"));
        if (s == 0)
            s = r.num(QStringLiteral("SRate"));
        // The item master method replaces both figures, even with zeros. The purchase method does
        // so only for items that have a purchase; the others keep the rates found above.
        if (Method.compare(kMethods[2], Qt::CaseInsensitive) == 0) {
            s = r.num(QStringLiteral("ItemSrate"));
            m = r.num(QStringLiteral("MRP"));
        } else if (const auto it = purchase.constFind(l.ItemID); byPurchase && it != purchase.constEnd()) {
            s = it->first;
            m = it->second;
        }
        l.SRate = fig::amount(s);
        l.MRP = fig::amount(m);
        l.BatchCode = r.text(QStringLiteral("BatchCode"));
        l.PLUNo = r.text(QStringLiteral("PLUNo"));
        out << l;
    }
    return out;
}

// All lines are parsed before the transaction opens, so a bad rate returns with nothing changed.
SaveOutcome Save(sd::Db& db, const QDate& Date, const QVector<Line>& Lines, const mdlMain::UserLogEntry& log)
{
    SaveOutcome out;
    QVector<std::pair<qint64, double>> srates, mrps;
    for (int i = 0; i < Lines.size(); ++i) {
        const Line& l = Lines[i];
        if (l.ItemID <= 0)
            continue;
        // A blank cell is saved as 0, which Fill later reads as no rate.
        double v[2] = {0, 0};
        const QString* cells[2] = {&l.SRate, &l.MRP};
        for (int k = 0; k < 2; ++k) {
            if (cells[k]->trimmed().isEmpty())
                continue;
            const auto parsed = fig::parse(*cells[k]);
            if (!parsed) {
                out.message = QStringLiteral("The rate \"%1\" of %2 is not a number.").arg(cells[k]->trimmed(), l.Name);
                out.line = i;
                // The cells are listed in grid order, so k = 0 gives column 6 and k = 1 column 7.
                // The line is the index in Lines, counting those skipped for want of an item.
                out.column = 6 + k;
                return out;
            }
            v[k] = *parsed;
        }
        // Both lists grow together, so one index means the same item in each; the slices below
        // rely on it.
        srates.push_back({l.ItemID, v[0]});
        mrps.push_back({l.ItemID, v[1]});
    }

    sd::Transaction tx(db);
    // A date keeps one set of rates: its earlier rows go first.
    db.exec(QStringLiteral("DELETE FROM tblBoardRateMaster WHERE Vchdate >= ? AND Vchdate < ?"), {Date, Date.addDays(1)});
    // 250 items go in slices of 100, 100 and 50.
    for (int from = 0; from < srates.size(); from += kRowsPerStatement) {
        const int to = std::min<int>(srates.size(), from + kRowsPerStatement);
        const QVector<std::pair<qint64, double>> s = srates.mid(from, to - from), m = mrps.mid(from, to - from);
        QStringList marks;
        sd::Params params;
        for (int k = 0; k < s.size(); ++k) {
            marks << QStringLiteral("(?, ?, ?, ?)");
            params << Date << s[k].first << s[k].second << m[k].second;
        }
        db.exec(QStringLiteral("INSERT INTO tblBoardRateMaster (Vchdate, ItemID, SRate, MRP) VALUES ") + marks.join(QStringLiteral(", ")),
                params);
        sd::Params stock;
        const QString stockCase = caseOf(s, stock);
        db.exec(QStringLiteral("UPDATE tblStock SET SRate = ") + stockCase + QStringLiteral(" WHERE ItemID IN (") + idList(s, stock) +
                    QStringLiteral(")"),
                stock);
        sd::Params item;
        // The MRP case, the sales rate case and the ID list are built in the order they stand in
        // the statement, because the placeholders are bound by position.
        const QString mrpCase = caseOf(m, item);
        const QString srateCase = caseOf(s, item);
        db.exec(QStringLiteral("UPDATE tblItemMaster SET MRP = ") + mrpCase + QStringLiteral(", Srate = ") + srateCase +
                    QStringLiteral(" WHERE ItemID IN (") + idList(s, item) + QStringLiteral(")"),
                item);
    }
    mdlMain::InsertUserLog(2, log.Action, log.FormName, log.OldData, log.NewData, log.RecreateNew, log.RecreateOld,
                           QStringLiteral("0"));
    tx.commit();
    out.saved = true;
    return out;
}

// The order of the selected columns is the order of the fields in the file. The column aliases are
// not written, so reordering a SELECT changes the format.
QString RateFileText(sd::Db& db, int Layout)
{
    // Takes the batch of the item's lowest StockID.
    const QString batch = QStringLiteral("(SELECT s.BatchCode FROM tblStock s WHERE s.ItemID = i.ItemID ORDER BY s.StockID LIMIT 1)");
    QString sql;
    switch (Layout) {
    case 0:
        sql = QStringLiteral("SELECT i.ItemCode, i.ItemName, '' AS UnitDisplay, i.Srate, CASE WHEN i.Unit = 'KG' THEN 1 ELSE 2 END "
                             "AS Unit, i.PLUNo, %1 AS Batch FROM tblItemMaster i WHERE i.BLNbOARDrATE = 1 ORDER BY i.ItemCode")
                  .arg(batch);
        break;
    case 1:
        sql = QStringLiteral("SELECT i.ItemCode, i.ItemName, i.Rack AS BaseUnit, i.Srate, 1 AS GVInt, i.Description AS PLUNo "
                             "FROM tblItemMaster i WHERE i.BLNbOARDrATE = 1 ORDER BY i.ItemCode");
        break;
    case 2:
        sql = QStringLiteral("SELECT 0 AS SerialNo, i.ItemCode, i.ItemName, i.Rack, 0 AS Dummy1, 0 AS Dummy2, i.MRP, i.Srate, %1 "
                             "AS Batch, i.PLUNo FROM tblItemMaster i WHERE i.BLNbOARDrATE = 1 ORDER BY i.ItemID")
                  .arg(batch);
        break;
    default:
        return QString();
    }
    QString text;
    int serial = 0;
    db.each(sql, {}, [&](const sd::Row& r) {
        QStringList fields;
        // The 0 selected as SerialNo only holds the place; layout 2 numbers its lines here from 1.
        for (int c = 0; c < r.count(); ++c)
            fields << (Layout == 2 && c == 0 ? QString::number(++serial) : field(r.value(c)));
        text += fields.join(u',') + QStringLiteral("\r\n");
        return true;
    });
    return text;
}

std::optional<QString> RateFileLocation(const QString& Path, QString* message)
{
    // The message is written only on refusal, and the caller may pass null for it.
    const auto local = sd::textfile::localPathInHome(Path);
    if (!local && message)
        *message = QStringLiteral("The weighing machine file %1 is outside the data folder %2. Please choose a file "
                                  "in the data folder.")
                       .arg(Path.trimmed(), QDir::toNativeSeparators(sd::paths::home()));
    return local;
}

FileOutcome SaveRateFile(sd::Db& db, int Layout, const QString& Path)
{
    FileOutcome out;
    if (Layout < 0 || Layout > 2 || Path.trimmed().isEmpty())
        return out;
    // The text is built before the path is checked, so without board-rate items even a path
    // outside the data folder brings no message.
    const QString text = RateFileText(db, Layout);
    if (text.isEmpty())
        return out;
    QByteArray bytes;
    bytes.reserve(text.size());
    // Encoding one QChar at a time confines a failure to that character and adds exactly one byte
    // for each, so the byte count equals text.size().
    for (QChar ch : text) {
        bool ok = false;
        const QByteArray one = sd::textfile::encode(QString(ch), &ok);
        bytes += ok && one.size() == 1 ? one : QByteArray("?");
    }
    const auto local = RateFileLocation(Path, &out.message);
    if (!local)
        return out;
    const QString path = *local;
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves the earlier rate file whole.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        out.message = QStringLiteral("The rate file could not be written to %1: %2").arg(QDir::toNativeSeparators(path), f.errorString());
        return out;
    }
    out.written = true;
    out.message = QStringLiteral("Exported to ") + QDir::toNativeSeparators(path);
    return out;
}

}  // namespace masters::BoardRates
