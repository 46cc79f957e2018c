/*
 * Moves an item between ItemRecord and the database, together with its price-list rates, picture
 * and opening stock, and holds the rate arithmetic and checks of the item window. Load, LoadRates,
 * LoadOpeningStock and LoadPicture each read one part. Save writes the parts back in one
 * transaction by deleting the old rows and inserting new ones, so the record passed in must be
 * complete. Save does not run Check, which the caller has to do beforehand. Rates are tied to a
 * list by PLID, and a percentage flag decides which of two columns holds the number.
 */
#include "masters/items/ItemRecord.h"

#include "books/BooksError.h"
#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/Ids.h"
#include "shell/pickers/PickerSql.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace masters {

// A percentage list "Retail" on the purchase rate, shown as a discount, gives "Retail-[%]-P-D".
// The letter P means purchase rate in the third part but price in the fourth.
QString PriceListColumn::heading() const
{
    return Name + (Percentage ? QStringLiteral("-[%]-") : QStringLiteral("-[Amt]-")) +
           (BasedOnPRate ? QStringLiteral("P") : QStringLiteral("S")) + QStringLiteral("-") +
           (ShowAsDiscount ? QStringLiteral("D") : QStringLiteral("P"));
}

// Reverses heading(). The column is left untouched unless the text has exactly four parts. PLID is
// not part of a heading, so it keeps whatever value the caller gave it.
bool ParsePriceListHeading(const QString& heading, PriceListColumn& column)
{
    const QStringList parts = heading.split(u'-');
    if (parts.size() != 4)
        return false;
    column.Name = parts[0];
    column.Percentage = parts[1].contains(u'%');
    column.BasedOnPRate = parts[2] == QStringLiteral("P");
    // Anything but "P" counts as a discount here, while in the part before it anything but "P"
    // means the sales rate.
    column.ShowAsDiscount = parts[3] != QStringLiteral("P");
    return true;
}

void StorePicture(sd::Db& db, const QString& SourceWindow, qint64 TemplateID, const QString& ImageName,
                  const QByteArray& Bytes)
{
    // The old row goes first, so a record keeps at most one picture per SourceWindow after a
    // store. SourceWindow belongs in the key because an item and a ledger can have the same id.
    db.exec(QStringLiteral("DELETE FROM tblImageData WHERE SourceWindow = ? AND TemplateID = ?"), {SourceWindow, TemplateID});
    if (Bytes.isEmpty())
        return;
    db.exec(QStringLiteral("INSERT INTO tblImageData (TemplateID, ImageName, SourceWindow, Picture) VALUES (?, ?, ?, ?)"),
            {TemplateID, ImageName, SourceWindow, Bytes});
}

namespace ItemEngine {

QString ProfitText(double Prate, double Srate)
{
    // Guards the division below.
    if (Prate == 0)
        return QString();
    // Profit is measured on the purchase rate, not on the sales rate: bought at 80 and sold at 100
    // gives 20 / 80, which is 25 percent.
    return mdlMain::NumberText((Srate - Prate) / Prate * 100.0, 2) + QStringLiteral("%");
}

// A base of 200 with 5 percent gives 210.
double AddPercent(double Base, double Percent) { return Base + Base * Percent / 100.0; }
// 200 less 5 percent gives 190. This does not undo AddPercent: 100 plus 10 percent is 110, and 110
// less 10 percent is 99.
double LessPercent(double MRP, double Percent) { return MRP - MRP * Percent / 100.0; }

QVector<PriceListColumn> ActivePriceLists(sd::Db& db)
{
    QVector<PriceListColumn> out;
    // Every row of a list carries the list's settings (the price list window keeps them alike).
    const auto rows = db.rows(QStringLiteral(
        "SELECT DISTINCT PLID, PriceList, blnPercentage, CalculationType, BlnShowAsDiscount FROM tblPricelist "
        "WHERE PLID > 0 AND ActiveStatus = 1 AND PriceList <> 'MRP=AUTO' ORDER BY PriceList, PLID"));
    // DISTINCT brings the many item rows of a list down to one only while their settings agree;
    // rows of one PLID with differing settings would give two columns.
    for (const sd::Row& r : rows) {
        const QString calc = r.text(QStringLiteral("CalculationType"));
        if (calc == QStringLiteral("As Service charge"))
            continue;
        PriceListColumn c;
        c.PLID = r.id(QStringLiteral("PLID"));
        c.Name = r.text(QStringLiteral("PriceList"));
        c.Percentage = r.num(QStringLiteral("blnPercentage")) != 0;
        // Any text other than "BasedonSRate", an empty one included, is taken as based on the
        // purchase rate. insertRates writes these same spellings, so they must change together.
        c.BasedOnPRate = calc != QStringLiteral("BasedonSRate");
        c.ShowAsDiscount = r.num(QStringLiteral("BlnShowAsDiscount")) == 1;
        out.append(c);
    }
    return out;
}

std::optional<ItemRecord> Load(sd::Db& db, qint64 ItemID)
{
    const auto r = db.first(QStringLiteral("SELECT * FROM tblItemMaster WHERE ItemID = ?"), {ItemID});
    if (!r)
        return std::nullopt;
    ItemRecord i;
    i.ItemID = r->id("ItemID");
    i.ItemCode = r->text("ItemCode");
    i.ItemName = r->text("ItemName");
    // A row without a ledger gets 101, the same default that ItemRecord starts with and Save puts
    // in for 0.
    i.LedgerID = r->isNull("LedgerID") ? 101 : r->id("LedgerID");
    i.MalayalamEnglish = r->text("MalayalamEnglish");
    i.Malayalam = r->text("Malayalam");
    i.CategoryID = r->id("CategoryID");
    i.Unit = r->text("Unit");
    i.MRP = r->num("MRP");
    i.ROL = r->num("ROL");
    i.Rack = r->text("Rack");
    i.Description = r->text("Description");
    i.Srate = r->num("Srate");
    i.GSTPER = r->num("GSTPER");
    i.CSTPER = r->num("CSTPER");
    i.Prate = r->num("Prate");
    i.RateInclusive = r->integer("RateInclusive");
    i.Manufacturer = r->text("Manufacturer");
    i.Discount = r->num("Discount");
    i.SratePer = r->num("SratePer");
    i.MrpPer = r->num("MrpPer");
    i.PstPer = r->num("PstPer");
    i.IntLocal = r->integer("IntLocal");
    i.ScheduleNo = r->text("ScheduleNo");
    i.ProductType = r->text("ProductType");
    i.ProductTypeID = r->integer("ProductTypeID");
    // Null means active, so a row that never had a status does not turn inactive when it is loaded
    // and saved.
    i.ActiveStatus = r->isNull("ActiveStatus") ? 1 : r->integer("ActiveStatus");
    i.RateInclusivePurchase = r->integer("RateInclusivePurchase");
    i.BLNTaxONMRP = r->integer("BLNTaxONMRP");
    i.CommCode = r->text("CommCode");
    i.ItemCessPer = r->num("ItemCessPer");
    i.ProductGroupIDs = r->text("ProductGroupIDs");
    i.Schemedetails = r->text("Schemedetails");
    i.AgentCommPer = r->num("AgentCommPer");
    i.Coolie = r->num("Coolie");
    i.sRatePerOnMRP = r->num("sRatePerOnMRP");
    i.blnBoardRate = r->integer("blnBoardRate");
    i.Color = r->text("Color");
    i.Size = r->text("Size");
    i.SubCategory = r->text("SubCategory");
    i.BlnExpiry = r->integer("BlnExpiry");
    i.mfgBarcode = r->text("mfgBarcode");
    i.PLUNo = r->id("PLUNo");
    i.GVInt = r->text("GVInt");
    i.BaseUnit = r->text("BaseUnit");
    i.MaxStock = r->num("MaxStock");
    i.MaxDiscPer = r->num("MaxDiscPer");
    i.DiscPer = r->num("DiscPer");
    i.Expirydays = r->num("Expirydays");
    return i;
}

// The list's flag picks the column, the same way insertRates fills it. The pair does not say which
// kind of number it holds; the caller learns that from the PriceListColumn with the same PLID.
QVector<QPair<qint64, double>> LoadRates(sd::Db& db, qint64 ItemID)
{
    QVector<QPair<qint64, double>> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT PLID, blnPercentage, SrPercent, PLSrate FROM tblPricelist "
                                                   "WHERE ItemID = ? ORDER BY SlNo"),
                                    {ItemID}))
        out.append({r.id("PLID"), r.num("blnPercentage") != 0 ? r.num("SrPercent") : r.num("PLSrate")});
    return out;
}

OpeningStock LoadOpeningStock(sd::Db& db, qint64 ItemID)
{
    OpeningStock s;
    // The types are tried in this order and the first row found wins; the two are not added up.
    for (const char* type : {"OpeningStock", "OpeningStockLocal"}) {
        const auto r = db.first(QStringLiteral("SELECT (QtyIN + QtyOut) AS qty, PvalueIN FROM tblStockHistory "
                                               "WHERE RefId = ? AND VchType = ?"),
                                {ItemID, QString::fromLatin1(type)});
        if (r) {
            // Found tells an opening row with quantity 0 from no row at all.
            s.Found = true;
            s.Qty = r->num("qty");
            s.Value = r->num("PvalueIN");
            break;
        }
    }
    return s;
}

QByteArray LoadPicture(sd::Db& db, const QString& SourceWindow, qint64 TemplateID)
{
    // An id without a picture is absent from the hash, and value() then gives an empty array.
    return LoadPictures(db, SourceWindow, {TemplateID}).value(TemplateID);
}

QHash<qint64, QByteArray> LoadPictures(sd::Db& db, const QString& SourceWindow, const QList<qint64>& TemplateIDs)
{
    QHash<qint64, QByteArray> out;
    if (TemplateIDs.isEmpty())
        return out;
    // SourceWindow is the first parameter because its mark stands before the id condition in the
    // SQL.
    sd::Params params{SourceWindow};
    const QString ids = pickers::IdListCondition(db, QStringLiteral("TemplateID"), TemplateIDs, params);
    db.each(QStringLiteral("SELECT TemplateID, Picture FROM tblImageData WHERE SourceWindow = ? AND ") + ids, params,
            [&](const sd::Row& r) {
                if (!r.isNull("Picture"))
                    out.insert(r.id("TemplateID"), r.value("Picture").toByteArray());
                return true;
            });
    return out;
}

bool HasStockMovements(sd::Db& db, qint64 ItemID)
{
    // Rows whose quantities are zero do not count, so a zero opening row like the one Save posts
    // for a barcode does not lock the item.
    return db.first(QStringLiteral("SELECT ItemID FROM tblStockHistory WHERE QtyIN + QtyOut <> 0 AND ItemID = ? LIMIT 1"),
                    {ItemID})
        .has_value();
}

qint64 BatchCodeOwner(sd::Db& db, const QString& Code, qint64 ExceptItemID)
{
    // The item's own batches are excluded, so an edited item can keep its code.
    const auto r = db.first(QStringLiteral("SELECT ItemID FROM tblStock WHERE BatchCode = ? AND ItemID <> ? LIMIT 1"),
                            {Code, ExceptItemID});
    return r ? r->id("ItemID") : 0;
}

ItemPicture ReadPictureFile(const QString& Path)
{
    ItemPicture p;
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly))
        return p;
    p.Bytes = f.readAll();
    // A path is kept only together with bytes, so an empty or unreadable file looks the same as no
    // picture.
    p.Path = p.Bytes.isEmpty() ? QString() : Path;
    return p;
}

double PictureSizeMB(const ItemPicture& Picture)
{
    // Rounded to two decimals before Check compares it: 1.504 MB becomes 1.50 and passes the limit
    // of 1.5, while 1.506 MB becomes 1.51 and is refused.
    return std::round(Picture.Bytes.size() / 1024.0 / 1024.0 * 100.0) / 100.0;
}

// Returns the first failure only, in the order MRP, barcode, picture, so the window has one
// message and one field to focus.
std::optional<ItemCheckFailure> Check(const ItemRecord& Item, const ItemPicture& Picture)
{
    // MRP is demanded only for blnBoardRate 1 with multi-batch rates on; the barcode below is
    // demanded for 1 and 2 whatever that setting is.
    if (AppState.gblnMultiBatchRates && Item.MRP == 0 && Item.blnBoardRate == 1)
        return ItemCheckFailure{QStringLiteral("Please enter MRP"), ItemCheckFailure::Information, QStringLiteral("txtMRP")};
    if ((Item.blnBoardRate == 1 || Item.blnBoardRate == 2) && Item.mfgBarcode.trimmed().isEmpty())
        return ItemCheckFailure{QStringLiteral("Please enter batchCode"), ItemCheckFailure::Error,
                                QStringLiteral("txtMfgBarCode")};
    if (!Picture.isEmpty() && PictureSizeMB(Picture) > kMaxPictureMB)
        return ItemCheckFailure{QStringLiteral("Picture File is large sized. Please select an image upto 1.5 MB  "),
                                ItemCheckFailure::Information, QStringLiteral("ImgProduct")};
    return std::nullopt;
}

namespace {

void insertItem(sd::Db& db, const ItemRecord& i)
{
    // Columns, question marks and the values below match by position alone, so a new field must go
    // into all three at the same place, and into Load. An edit deletes the row and inserts it
    // again here, so a table column missing from this list would lose its stored value on every
    // edit.
    static const QString sql = QStringLiteral(
        "INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, LedgerID, MalayalamEnglish, Malayalam, CategoryID, Unit, "
        "MRP, ROL, Rack, Description, Srate, GSTPER, CSTPER, Prate, RateInclusive, Manufacturer, Discount, SratePer, "
        "MrpPer, PstPer, IntLocal, ScheduleNo, ProductType, ProductTypeID, ActiveStatus, RateInclusivePurchase, "
        "BLNTaxONMRP, CommCode, ItemCessPer, ProductGroupIDs, Schemedetails, AgentCommPer, Coolie, sRatePerOnMRP, "
        "blnBoardRate, Color, Size, SubCategory, BlnExpiry, mfgBarcode, PLUNo, GVInt, BaseUnit, MaxStock, MaxDiscPer, "
        "DiscPer, Expirydays) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    db.exec(sql, {i.ItemID, i.ItemCode, i.ItemName, i.LedgerID, i.MalayalamEnglish, i.Malayalam, i.CategoryID, i.Unit,
                  i.MRP, i.ROL, i.Rack, i.Description, i.Srate, i.GSTPER, i.CSTPER, i.Prate, i.RateInclusive,
                  i.Manufacturer, i.Discount, i.SratePer, i.MrpPer, i.PstPer, i.IntLocal, i.ScheduleNo, i.ProductType,
                  i.ProductTypeID, i.ActiveStatus, i.RateInclusivePurchase, i.BLNTaxONMRP, i.CommCode, i.ItemCessPer,
                  i.ProductGroupIDs, i.Schemedetails, i.AgentCommPer, i.Coolie, i.sRatePerOnMRP, i.blnBoardRate, i.Color,
                  i.Size, i.SubCategory, i.BlnExpiry, i.mfgBarcode, i.PLUNo, i.GVInt, i.BaseUnit, i.MaxStock,
                  i.MaxDiscPer, i.DiscPer, i.Expirydays});
}

void insertRates(sd::Db& db, const ItemRecord& i, const QVector<ItemPriceRate>& Rates)
{
    for (const ItemPriceRate& r : Rates) {
        // An empty cell means no rate under the list: a 0 row would sell the item at 0.
        if (r.Cell.trimmed().isEmpty())
            continue;
        const auto number = mdlMain::ParseNumber(r.Cell);
        // The exception leaves Save before its commit, so one bad cell stops the whole item and
        // not just that rate.
        if (!number)
            throw books::BooksError(QStringLiteral("The rate \"") + r.Cell.trimmed() + QStringLiteral("\" under the price list ") +
                                    r.List.Name + QStringLiteral(" is not a number."));
        const double v = *number;
        // The number goes into one column and the other gets 0: 12.5 under a percentage list is
        // stored as SrPercent 12.5 and PLSrate 0, under a fixed list the other way round.
        db.exec(QStringLiteral("INSERT INTO tblPricelist (PLID, PriceList, blnPercentage, ItemID, Srate, SrPercent, PLSrate, "
                               "MRP, MRPPercent, PLMRP, CalculationType, BlnShowAsDiscount) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?)"),
                {r.List.PLID, r.List.Name, r.List.Percentage ? 1 : 0, i.ItemID, i.Srate, r.List.Percentage ? v : 0.0,
                 r.List.Percentage ? 0.0 : v,
                 r.List.BasedOnPRate ? QStringLiteral("BasedonPRate") : QStringLiteral("BasedonSRate"),
                 r.List.ShowAsDiscount ? 1 : 0});
    }
}

}  // namespace

qint64 Save(sd::Db& db, ItemRecord& Item, bool blnEditMode, const QVector<ItemPriceRate>& Rates,
            const ItemPicture& Picture)
{
    // Item is the caller's own record, so the trimmed texts, the defaults and the new numbers are
    // visible there afterwards.
    Item.ItemCode = Item.ItemCode.trimmed();
    Item.ItemName = Item.ItemName.trimmed();
    if (Item.LedgerID == 0)
        Item.LedgerID = 101;
    // The class name follows from its position; a position outside the list falls back to "STOCK
    // ITEM".
    if (Item.ProductType.isEmpty())
        Item.ProductType = kItemClasses.value(Item.ProductTypeID, kItemClasses.first());

    sd::Transaction tx(db);
    // An edit without an id counts as new: it takes a fresh id and deletes nothing.
    const bool replace = blnEditMode && Item.ItemID != 0;
    if (!replace)
        Item.ItemID = mdlControlManager::GetNextID(db, QStringLiteral("tblItemMaster"), QStringLiteral("ItemID"));
    if (Item.PLUNo == 0)
        Item.PLUNo = mdlControlManager::GetNextID(db, QStringLiteral("tblItemMaster"), QStringLiteral("PLUNo"));
    if (replace) {
        // Must be read before the DELETE below, since the row that holds the list is then gone.
        // The list in the passed record is overwritten.
        const auto stored = db.first(QStringLiteral("SELECT ProductGroupIDs FROM tblItemMaster WHERE ItemID = ?"), {Item.ItemID});
        if (stored)
            Item.ProductGroupIDs = stored->text(QStringLiteral("ProductGroupIDs"));
        db.exec(QStringLiteral("DELETE FROM tblItemMaster WHERE ItemID = ?"), {Item.ItemID});
        // Only the lists handed in are cleared. An emptied cell therefore removes its rate,
        // because insertRates skips it after this delete.
        for (const ItemPriceRate& r : Rates)
            db.exec(QStringLiteral("DELETE FROM tblPricelist WHERE ItemID = ? AND PLID = ?"), {Item.ItemID, r.List.PLID});
    }
    insertItem(db, Item);
    // Needs the final Item.ItemID, as does everything below, so it comes after the id has been
    // settled.
    insertRates(db, Item, Rates);
    // Empty bytes delete the stored picture, so on an edit the caller must pass the loaded picture
    // back to keep it.
    StorePicture(db, QStringLiteral("ITEM"), Item.ItemID, Item.ItemCode, Picture.Bytes);

    // Has to run before the posting below, whose line is itself an opening row with quantity 0.
    // Opening rows with a real quantity are left alone.
    db.exec(QStringLiteral("DELETE FROM tblStockHistory WHERE QtyIN = 0 AND QtyOut = 0 AND ItemID = ? "
                           "AND VchType IN ('OpeningStock', 'OpeningStockLocal')"),
            {Item.ItemID});
    if (AppState.gblnBatchCode && !Item.mfgBarcode.trimmed().isEmpty()) {
        StockItemClass line;
        line.ItemID = Item.ItemID;
        line.BatchCode = Item.mfgBarcode;
        // The line introduces the batch code with its rates and adds no stock. Purchase and cost
        // rate both take Prate.
        line.Qty = 0;
        line.FreeQty = 0;
        line.PRate = Item.Prate;
        line.CRate = Item.Prate;
        line.SRate = Item.Srate;
        line.MRP = Item.MRP;
        line.Tag = QString::number(Item.ItemID);
        line.VchNo = QString::number(Item.ItemID);
        // Discount holds the opening quantity here, so a quantity above 0 posts as stock in and
        // anything else as stock out. The date is the day before the financial year starts: for a
        // start on 1 April, 31 March.
        mdlStock::PostStockEntry(db, QStringLiteral("OpeningStock"), Item.Discount > 0 ? mdlStock::StockIn : mdlStock::StockOut,
                                 Item.ItemID, QString(), line, AppState.gdtFYStart.addDays(-1), false, false, true, true);
    }
    // The last step, so that an exception anywhere above leaves the item, rates, picture and batch
    // uncommitted together.
    tx.commit();
    return Item.ItemID;
}

// The fields carry no names, so their position is all that identifies them and the order must stay
// as it is. The tax flag is written as "1" only for exactly 1, otherwise "0".
QString ItemListRowText(const ItemRecord& i)
{
    auto n = [](double v) { return mdlMain::NumberText(v); };
    return QStringList{QString::number(i.ItemID), i.ItemCode, i.ItemName, i.BLNTaxONMRP == 1 ? "1" : "0", i.Unit,
                       n(i.MRP), n(i.ROL), i.Rack, i.Description, n(i.Srate), n(i.GSTPER),
                       QString::number(i.ProductTypeID), n(i.Prate), QString::number(i.RateInclusive), i.Manufacturer,
                       i.ScheduleNo, n(i.PstPer), n(i.MrpPer)}
        .join(QStringLiteral("£"));
}

}  // namespace ItemEngine
}  // namespace masters
