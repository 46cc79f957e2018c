/*
 * Reads and rewrites the rows of tblAssetRegister that belong to one fixed-asset ledger.
 * AssetLedgers offers the ledgers to choose from, Load turns the chosen ledger's rows into text
 * cells laid out by the Column enum, and Save takes cells in the same layout back. Save checks
 * ledger, numbers and rights before it touches the table, then deletes and inserts inside one
 * transaction, so the grid must be handed over whole: a row left out is a row removed.
 */
#include "books/engine/AssetRegister.h"

#include "core/Figures.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"

#include <QHash>

namespace books::assets {

// These are the columns Save parses; a numeric column added here needs its place in Save's loop
// and name table too.
bool NumericColumn(int col)
{
    return col == colQty || col == colValue || col == colDepreciation || col == colLifeTime || col == colMarketValue;
}

QVector<ListEntry> AssetLedgers(sd::Db& db)
{
    QVector<ListEntry> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT LID, LName FROM tblLedger WHERE AccountGroupID IN "
                                                   "(SELECT AccountGroupID FROM tblAccountGroup WHERE Nature = 'Fixed Asset') "
                                                   "ORDER BY LName")))
        out.push_back({r.id(QStringLiteral("LID")), r.text(QStringLiteral("LName"))});
    // The placeholder keeps the list from being empty; its id 0 is what Save refuses as no ledger.
    if (out.isEmpty())
        out.push_back({0, QStringLiteral("<NO ASSETS>")});
    return out;
}

QVector<QStringList> Load(sd::Db& db, qint64 LedgerID)
{
    QVector<QStringList> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT * FROM tblAssetRegister WHERE LedgerID = ? ORDER BY AssetID"),
                                    {LedgerID})) {
        // All kColumns cells exist from the start, so the enum values can serve as indexes and a
        // column not filled below stays an empty text.
        QStringList c(kColumns);
        c[colDescription] = r.text(QStringLiteral("AssetDescription"));
        c[colQty] = fig::textUpTo(r.num(QStringLiteral("Qty")), 6);
        c[colValue] = fig::textUpTo(r.num(QStringLiteral("Value")), 6);
        c[colSerialNo] = r.text(QStringLiteral("SerialNo"));
        c[colLocation] = r.text(QStringLiteral("Location"));
        // Taken as stored text, because Save uses the parsed percent as a check and writes the
        // typed text.
        c[colDepreciation] = r.text(QStringLiteral("DepreciationPercent"));
        c[colRemarks] = r.text(QStringLiteral("Remarks"));
        c[colAcquiredOn] = r.text(QStringLiteral("AcquiredOn"));
        c[colLifeTime] = fig::textUpTo(r.num(QStringLiteral("LifeTime")), 6);
        c[colMarketValue] = fig::textUpTo(r.num(QStringLiteral("MarketValue")), 6);
        c[colLedgerID] = r.text(QStringLiteral("LedgerID"));
        c[colAssetID] = r.text(QStringLiteral("AssetID"));
        out.push_back(c);
    }
    return out;
}

bool Save(sd::Db& db, qint64 LedgerID, const QString& LedgerName, const QVector<QStringList>& rows)
{
    if (LedgerID <= 0) {
        sd::MsgBox(QStringLiteral("Asset Ledger is not selected Properly"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
    static const QHash<int, QString> names = {{colQty, QStringLiteral("No of Qty")},
                                              {colValue, QStringLiteral("Total Value")},
                                              {colDepreciation, QStringLiteral("Depreciation %")},
                                              {colLifeTime, QStringLiteral("LifeTime")},
                                              {colMarketValue, QStringLiteral("Market Value")}};
    struct Asset {
        QStringList cells;
        double qty, value, life, market;
    };
    QVector<Asset> assets;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& c = rows[i];
        // A row without a description is dropped before its numbers are checked, so clearing the
        // description of a loaded asset deletes it on save.
        if (c.value(colDescription).trimmed().isEmpty())
            continue;
        Asset a{c, 0, 0, 0, 0};
        for (int col : {int(colQty), int(colValue), int(colDepreciation), int(colLifeTime), int(colMarketValue)}) {
            double v = 0;
            if (!fig::parse(c.value(col), v)) {
                sd::MsgBox(QStringLiteral("%1 of line %2 is not a number.").arg(names.value(col)).arg(i + 1),
                           sd::MsgButtons::Ok, sd::MsgIcon::Critical);
                return false;
            }
            if (col == colQty)
                a.qty = v;
            else if (col == colValue)
                a.value = v;
            else if (col == colLifeTime)
                a.life = v;
            else if (col == colMarketValue)
                a.market = v;
        }
        assets.push_back(a);
    }
    if (!mdlControlManager::CheckPermission(mdlRights::New, QStringLiteral("Asset Register"), false, QDate()))
        return false;
    try {
        const bool replacing =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblAssetRegister WHERE LedgerID = ?"), {LedgerID}).toInt() > 0;
        if (replacing && !mdlControlManager::CheckPermission(mdlRights::Edit, QStringLiteral("Asset Register"), false, QDate()))
            return false;
        sd::Transaction tx(db);
        // With no described rows the loop below inserts nothing, and the save leaves the ledger
        // without assets.
        db.exec(QStringLiteral("DELETE FROM tblAssetRegister WHERE LedgerID = ?"), {LedgerID});
        for (const Asset& a : std::as_const(assets)) {
            auto text = [&a](int col) { return a.cells.value(col).trimmed(); };
            // LedgerID comes from the argument and not from the row's cell, and AssetID isn't in
            // the column list, so the loaded id isn't carried over to the new row.
            db.exec(QStringLiteral("INSERT INTO tblAssetRegister (AssetDescription, Qty, Value, SerialNo, Location, "
                                   "DepreciationPercent, Remarks, LedgerID, AcquiredOn, LifeTime, MarketValue) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {text(colDescription), a.qty, a.value, text(colSerialNo), text(colLocation), text(colDepreciation),
                     text(colRemarks), LedgerID, text(colAcquiredOn), a.life, a.market});
        }
        mdlMain::InsertUserLog(2, QStringLiteral("Asset Register"), QStringLiteral("frmAssetRegister"),
                               QStringLiteral("ledger : ") + LedgerName, QString(), QString(), QString(), QStringLiteral("0"));
        // Reached after the delete, the inserts and the log call; a DbError from one of them skips
        // it and goes to the message below.
        tx.commit();
    } catch (const sd::DbError& e) {
        sd::MsgBox(QStringLiteral("The assets could not be saved; the saved assets are unchanged.\r\n") + e.message(),
                   sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return false;
    }
    return true;
}

}  // namespace books::assets
