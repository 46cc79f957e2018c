#include "books/Stock.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/Ids.h"
#include "core/db/Connections.h"
#include "platform/Messages.h"

#include <cmath>

namespace mdlStock {

namespace {

PickerRatesHook& pickerHook()
{
    static PickerRatesHook hook;
    return hook;
}

double round5(double v)
{
    return std::round(v * 100000.0) / 100000.0;
}

bool purchaseLike(const QString& VchType)
{
    const QString up = VchType.toUpper();
    return up.contains(QLatin1String("PURCHASE")) || up == QLatin1String("REPACKING");
}

QString itemCode(sd::Db& db, qint64 itemId)
{
    return db.scalar(QStringLiteral("SELECT ItemCode FROM tblItemMaster WHERE ItemID = ?"), {itemId}).toString();
}

bool keyTaken(sd::Db& db, const QString& key)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM tblStock WHERE BatchUnique = ?"), {key}).isValid();
}

struct Dates {
    QDate expiry;
    QDate mfg;
};

void rebuildKey(StockItemClass& Line)
{
    Line.BatchUnique = BuildBatchUnique(Line.BatchCode, Line.MRP, Line.BlnExpiry, Line.ExpiryDate);
}

// Asks for a new code while the line's batch key belongs to another item; returns the number of Yes answers.
int resolveForeignBatch(sd::Db& db, StockItemClass& Line, const QDate& VchDate)
{
    int k = 0;
    for (;;) {
        const auto other = db.first(QStringLiteral("SELECT s.ItemID, i.ItemCode FROM tblStock s LEFT JOIN tblItemMaster i "
                                                   "ON i.ItemID = s.ItemID WHERE s.BatchUnique = ? AND s.ItemID <> ?"),
                                    {Line.BatchUnique, Line.ItemID});
        if (!other)
            return k;
        const QString question = QStringLiteral("The batchCode ") + Line.BatchCode +
                                 QStringLiteral(" is already used for another Item [ ") + other->text("ItemCode") +
                                 QStringLiteral(" ] (Manufacturer BarCode). Do you want to auto assign next batch code ");
        if (sd::MsgBox(question, sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes)
            throw books::BatchDeclined(QStringLiteral("The batch code %1 is used for another item [ %2 ]; the voucher was not saved.")
                                           .arg(Line.BatchCode, other->text("ItemCode")));
        ++k;
        Line.BatchCode = FormatBatchCode(QString::number(NextBatchNumber(db) + k), VchDate);
        rebuildKey(Line);
    }
}

// Touches the line's existing batch row; true when the item has it.
bool touchBatchRow(sd::Db& db, const QString& VchType, StockItemClass& Line, const Dates& dt, bool blnUpdateRates)
{
    if (!AppState.gblnBatchCode) {
        // One batch row per item: movements go to the item's first row.
        const auto row = db.first(QStringLiteral("SELECT BatchUnique FROM tblStock WHERE ItemID = ? ORDER BY StockID LIMIT 1"),
                                  {Line.ItemID});
        if (row)
            Line.BatchUnique = row->text("BatchUnique");
        return row.has_value();
    }
    if (blnUpdateRates && AppState.gblnMultiBatchRates)
        return db.exec(QStringLiteral("UPDATE tblStock SET LastEnteredVchtype = ?, LastEnteredVchNo = ?, Active = 1, "
                                      "ExpiryDateDt = ?, MfgDateDt = ?, ExpiryDate = ?, MfgDate = ?, pRate = ?, Crate = ?, "
                                      "SRate = ? WHERE BatchUnique = ? AND ItemID = ?"),
                       {VchType, Line.VchNo, dt.expiry, dt.mfg, Line.ExpiryDate, Line.MfgDate, Line.PRate,
                        round5(Line.CRate), Line.SRate, Line.BatchUnique, Line.ItemID}) > 0;
    if (blnUpdateRates)
        return db.exec(QStringLiteral("UPDATE tblStock SET Active = 1, ExpiryDateDt = ?, MfgDateDt = ?, ExpiryDate = ?, "
                                      "MfgDate = ?, Mrp = ?, Crate = ?, pRate = ?, SRate = ? WHERE BatchCode = ? AND ItemID = ?"),
                       {dt.expiry, dt.mfg, Line.ExpiryDate, Line.MfgDate, Line.MRP, round5(Line.CRate), Line.PRate,
                        Line.SRate, Line.BatchCode, Line.ItemID}) > 0;
    // A batch row of another item is never handed over: its movements would stay with that item.
    if (AppState.gblnMultiBatchRates)
        return db.scalar(QStringLiteral("SELECT 1 FROM tblStock WHERE BatchUnique = ? AND ItemID = ?"),
                         {Line.BatchUnique, Line.ItemID})
            .isValid();
    return db.scalar(QStringLiteral("SELECT 1 FROM tblStock WHERE BatchCode = ? AND ItemID = ?"), {Line.BatchCode, Line.ItemID})
        .isValid();
}

void createBatchRow(sd::Db& db, const QString& VchType, StockItemClass& Line, const QDate& VchDate, const Dates& dt,
                    bool blnAutoBatch, int k)
{
    // Stock is kept for items of the item master only: a line of a deleted item would leave a
    // batch that belongs to nothing.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM tblItemMaster WHERE ItemID = ?"), {Line.ItemID}).isValid())
        throw books::BooksError(QStringLiteral("The item with id %1 is not in the item master; the voucher was not saved.")
                                    .arg(Line.ItemID));
    qint64 number = 0;
    qint64 batchID = 0;
    const qint64 next = NextBatchNumber(db);
    if (AppState.gblnBatchCode) {
        if (purchaseLike(VchType))
            number = next + k;
        else
            number = k > 0 ? next + 2 * k : 0;
        // A generated code always comes from the batch counter, so codes of different items never meet.
        if (blnAutoBatch && number < 1)
            number = next;
        if (number == 1)
            number = 100;
        if (blnAutoBatch) {
            Line.BatchCode = FormatBatchCode(QString::number(number), VchDate);
            batchID = number;
        } else {
            batchID = number < 1 ? 1 : -number;
        }
        rebuildKey(Line);
    } else {
        number = next;
        Line.BatchCode = QString::number(number);
        batchID = number;
        Line.BatchUnique = Line.BatchCode;
    }
    // A taken key: a generated code moves on to the next number; a code typed by hand is refused.
    while (keyTaken(db, Line.BatchUnique)) {
        if (AppState.gblnBatchCode && !blnAutoBatch)
            throw books::BooksError(QStringLiteral("Batch Code  OR SERIAL NUMBER repeated.  ") + itemCode(db, Line.ItemID) +
                                    QStringLiteral("  Please check for a valid batch Number( check Prate And MRP changed in case of MMRP)") +
                                    QStringLiteral("\nThe batch %1 belongs to another item.").arg(Line.BatchUnique));
        ++number;
        if (batchID > 0)
            batchID = number;
        Line.BatchCode = FormatBatchCode(QString::number(number), VchDate);
        if (AppState.gblnBatchCode)
            rebuildKey(Line);
        else
            Line.BatchUnique = Line.BatchCode;
    }
    db.exec(QStringLiteral("INSERT INTO tblStock (ItemID, BAtch, pRate, SRate, Mrp, BatchCode, batchID, Crate, Active, "
                           "ExpiryDateDt, MfgDateDt, ExpiryDate, MfgDate, BatchUnique, LastEnteredVchtype, LastEnteredVchNo, Qty) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, 0)"),
            {Line.ItemID, Line.BatchCode, Line.PRate, Line.SRate, Line.MRP, Line.BatchCode, batchID, round5(Line.CRate),
             dt.expiry, dt.mfg, Line.ExpiryDate, Line.MfgDate, Line.BatchUnique, VchType, Line.VchNo});
}

void removeVoucher(sd::Db& db, const QString& VchType, qint64 RefID, const QString& AdnlRefID)
{
    db.exec(QStringLiteral("DELETE FROM tblItemRates WHERE VchType = ? AND RefID = ?"), {VchType, RefID});
    db.exec(QStringLiteral("DELETE FROM tblStockHistorySerialNo WHERE VchType = ? AND RefId = ?"), {VchType, RefID});
    if (AdnlRefID.isEmpty())
        db.exec(QStringLiteral("DELETE FROM tblStockHistory WHERE VchType = ? AND RefId = ?"), {VchType, RefID});
    else
        db.exec(QStringLiteral("DELETE FROM tblStockHistory WHERE VchType = ? AND RefId = ? AND AdnlRefID = ?"),
                {VchType, RefID, AdnlRefID});
}

}  // namespace

QString GetBatchCode(const QString& Text)
{
    const int at = Text.indexOf(u'@');
    return at < 0 ? Text : Text.left(at);
}

QDate ParseLineDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    for (const char* f : {"dd/MMM/yyyy", "d/MMM/yyyy", "dd-MMM-yyyy", "d-MMM-yyyy", "yyyy-MM-dd", "dd/MM/yyyy", "d/M/yyyy",
                          "dd-MM-yyyy", "dd/MMM/yy", "dd-MMM-yy", "dd/MM/yy"}) {
        QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) {
            if (d.year() < 1950 && QString::fromLatin1(f).endsWith(QLatin1String("yy")) &&
                !QString::fromLatin1(f).endsWith(QLatin1String("yyyy")))
                d = d.addYears(100);
            return d;
        }
    }
    return {};
}

QString BuildBatchUnique(const QString& BatchCode, double MRP, bool BlnExpiry, const QString& ExpiryDate)
{
    if (!AppState.gblnMultiBatchRates)
        return BatchCode;
    QString key = BatchCode + u'@' + mdlMain::NumberText(MRP, 2);
    if (BlnExpiry) {
        const QDate d = ParseLineDate(ExpiryDate);
        key += u'@' + (d.isValid() ? d.toString(QStringLiteral("ddMMyy")) : QString());
    }
    return key;
}

QString FormatBatchCode(const QString& Number, const QDate& InvDate)
{
    const QDate work = AppState.gdtAppDate.isValid() ? AppState.gdtAppDate : QDate::currentDate();
    auto part = [&](const QString& s) {
        const QString t = s.trimmed();
        if (t.compare(QLatin1String("<YEARMONTH>"), Qt::CaseInsensitive) == 0)
            return QString(QChar(65 + work.year() % 1000)) + QStringLiteral("%1").arg(work.month(), 2, 10, QLatin1Char('0'));
        if (t.compare(QLatin1String("<INVDATE>"), Qt::CaseInsensitive) == 0)
            return InvDate.toString(QStringLiteral("dd/MM/yy"));
        return t;
    };
    return part(AppState.gstrBatchPrefix) + Number.trimmed() + part(AppState.gstrBatchSuffix);
}

qint64 NextBatchNumber(sd::Db& db)
{
    return mdlControlManager::GetNextID(db, QStringLiteral("tblStock"), QStringLiteral("batchID"), QStringLiteral("batchID > 0"));
}

void MarkStockChanged(sd::Db& db)
{
    // Written only when it changes, so saves on several computers do not queue on the setting's row.
    db.exec(QStringLiteral("UPDATE tblAppSettings SET ValueName = '1' WHERE KeyName = 'DATACHANGED' "
                           "AND (ValueName IS NULL OR ValueName <> '1')"));
}

void SetPickerRatesHook(PickerRatesHook hook)
{
    pickerHook() = std::move(hook);
}

void PostStockEntry(sd::Db& db, const QString& VchType, int Mode, qint64 RefID, const QString& AdnlRefID,
                    StockItemClass& Line, const QDate& VchDate, bool blnKeepRows, bool blnAutoBatch,
                    bool blnSkipBatchCheck, bool blnUpdateRates)
{
    if (Mode != StockIn && Mode != StockOut && Mode != StockRemove)
        return;
    Dates dt;
    dt.expiry = ParseLineDate(Line.ExpiryDate);
    if (!dt.expiry.isValid())
        dt.expiry = QDate(2020, 12, 31);
    dt.mfg = ParseLineDate(Line.MfgDate);
    if (!dt.mfg.isValid())
        dt.mfg = QDate::currentDate();
    if (!AppState.gblnBatchCode)
        Line.BatchCode.clear();

    if (Mode == StockIn || Mode == StockOut) {
        int k = 0;
        if (AppState.gblnBatchCode) {
            Line.BatchCode = GetBatchCode(Line.BatchCode);
            rebuildKey(Line);
            if (!blnSkipBatchCheck)
                k = resolveForeignBatch(db, Line, VchDate);
        }
        if (!touchBatchRow(db, VchType, Line, dt, blnUpdateRates))
            createBatchRow(db, VchType, Line, VchDate, dt, blnAutoBatch, k);
    }

    if (!blnKeepRows && Line.ItemID != 0) {
        if (AdnlRefID.isEmpty())
            db.exec(QStringLiteral("DELETE FROM tblStockHistory WHERE ItemID = ? AND VchType = ? AND RefId = ?"),
                    {Line.ItemID, VchType, RefID});
        else
            db.exec(QStringLiteral("DELETE FROM tblStockHistory WHERE ItemID = ? AND VchType = ? AND RefId = ? AND AdnlRefID = ?"),
                    {Line.ItemID, VchType, RefID, AdnlRefID});
    }

    MarkStockChanged(db);
    if (Mode == StockRemove) {
        removeVoucher(db, VchType, RefID, AdnlRefID);
        return;
    }

    const bool in = Mode == StockIn;
    const double qtyIn = in ? Line.Qty : 0;
    const double qtyOut = in ? 0 : Line.Qty;
    const qint64 hisId = mdlControlManager::GetNextID(db, QStringLiteral("tblStockHistory"), QStringLiteral("StockHisId"));
    db.exec(QStringLiteral("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, AdnlRefID, ItemID, QtyIN, "
                           "QtyOut, BAtch, PvalueIN, PvalueOut, SValueIN, SValueOut, MrpValueIN, MrpValueOut, FreeQtyIn, "
                           "FreeQtyOut, BatchCode, Prate, Srate, MRP, blnDamaged, BatchUnique, Expirydate) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {hisId, VchDate, VchType, RefID, AdnlRefID, Line.ItemID, qtyIn, qtyOut, Line.BatchCode,
             in ? Line.Qty * Line.PRate : 0.0, in ? 0.0 : Line.Qty * Line.CRate, in ? Line.Qty * Line.SRate : 0.0,
             in ? 0.0 : Line.Qty * Line.SRate, in ? Line.Qty * Line.MRP : 0.0, in ? 0.0 : Line.Qty * Line.MRP,
             in ? Line.FreeQty : 0.0, in ? 0.0 : Line.FreeQty, Line.BatchCode, Line.PRate, Line.SRate, Line.MRP,
             Line.blnDamaged, Line.BatchUnique, dt.expiry});
    if (qtyIn > 0) {
        if (Line.CRate == 0)
            Line.CRate = Line.PRate;
        db.exec(QStringLiteral("INSERT INTO tblItemRates (ItemID, Vchdate, VchType, RefID, Qty, Prate, Crate, SRate, MRP) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {Line.ItemID, VchDate, VchType, RefID, qtyIn, Line.PRate, Line.CRate, Line.SRate, Line.MRP});
    }

    for (int i = 0; i + 1 < Line.SerialNos.size(); ++i) {
        const QString serial = Line.SerialNos.at(i).trimmed();
        if (serial.isEmpty())
            continue;
        db.exec(QStringLiteral("INSERT INTO tblStockHistorySerialNo (StkHisID, VchType, RefId, SerialNo, QtyIN, QtyOut, ItemID) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {hisId, VchType, RefID, serial, in ? 1 : 0, in ? 0 : 1, Line.ItemID});
    }

    if (Line.ItemID > 0 && blnUpdateRates && qtyIn > 0) {
        const int changed = db.exec(QStringLiteral("UPDATE tblItemMaster SET LCrate = ?, Prate = ?, Srate = ?, MRP = ? WHERE ItemID = ?"),
                                    {Line.CRate, Line.PRate, Line.SRate, Line.MRP, Line.ItemID});
        if (changed > 0 && pickerHook()) {
            try {
                pickerHook()(Line.ItemID, Line.PRate, Line.SRate, Line.MRP);
            } catch (...) {
                // The picker only shows rates; it must never fail a save.
            }
        }
    }

    Line.ItemID = 0;
    Line.Qty = 0;
    Line.PRate = 0;
    Line.SRate = 0;
    Line.MRP = 0;
    Line.FreeQty = 0;
    Line.blnDamaged = 0;
}

void PostStockEntry(const QString& VchType, int Mode, qint64 RefID, const QString& AdnlRefID, StockItemClass& Line,
                    const QDate& VchDate, bool blnKeepRows, bool blnAutoBatch, bool blnSkipBatchCheck, bool blnUpdateRates)
{
    PostStockEntry(sd::gcnCompany(), VchType, Mode, RefID, AdnlRefID, Line, VchDate, blnKeepRows, blnAutoBatch,
                   blnSkipBatchCheck, blnUpdateRates);
}

}  // namespace mdlStock
