#pragma once
// The item record (one tblItemMaster row as the item window edits it), its price-list rates,
// picture and opening stock, the rate rules of the window and the save. Nothing here knows a
// widget: frmItem fills an ItemRecord from its boxes and calls ItemEngine::Save.

#include "core/db/Db.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <optional>

namespace masters {

// Item classes in the order of the class box (ProductTypeID is the position).
inline const QStringList kItemClasses = {"STOCK ITEM", "NON-STOCK ITEM", "LABOUR", "SERVICE", "DESCRIPTION ONLY"};
inline const QStringList kItemKinds = {"Default", "Local"};
inline const QStringList kProductTypes = {"Normal Product", "Board Rate Product", "MnfBarcodeProduct"};

struct ItemRecord {
    qint64 ItemID = 0;
    QString ItemCode, ItemName;
    qint64 LedgerID = 101;
    QString MalayalamEnglish, Malayalam;
    qint64 CategoryID = 0;
    QString Unit;
    double MRP = 0, ROL = 0;
    QString Rack, Description;
    double Srate = 0, GSTPER = 0, CSTPER = 0, Prate = 0;
    int RateInclusive = 0;
    QString Manufacturer;
    double Discount = 0;  // the opening-stock quantity shown in the window
    double SratePer = 0, MrpPer = 0, PstPer = 0;
    int IntLocal = 0;
    QString ScheduleNo;
    QString ProductType = QStringLiteral("STOCK ITEM");
    int ProductTypeID = 0;
    int ActiveStatus = 1;
    int RateInclusivePurchase = 0;
    int BLNTaxONMRP = 0;
    QString CommCode;
    double ItemCessPer = 0;
    QString ProductGroupIDs;
    QString Schemedetails;
    double AgentCommPer = 0, Coolie = 0, sRatePerOnMRP = 0;
    int blnBoardRate = 0;
    QString Color, Size, SubCategory;
    int BlnExpiry = 0;
    QString mfgBarcode;
    qint64 PLUNo = 0;
    QString GVInt, BaseUnit;
    double MaxStock = 0, MaxDiscPer = 0, DiscPer = 0, Expirydays = 0;
};

// One active price list as a column of the item window's grid.
struct PriceListColumn {
    qint64 PLID = 0;
    QString Name;
    bool Percentage = false;
    bool BasedOnPRate = false;   // "BasedonPRate"; otherwise on the sales rate
    bool ShowAsDiscount = false;
    QString heading() const;     // Name-[Amt|%]-S|P-D|P
};
// The parts of a heading; false when it is not one.
bool ParsePriceListHeading(const QString& heading, PriceListColumn& column);

struct ItemPriceRate {
    PriceListColumn List;
    QString Cell;  // as typed; empty means no rate under this list
};

// A picture held by the window: its bytes (from a chosen file, a capture or the database) and,
// for a file, its path.
struct ItemPicture {
    QByteArray Bytes;
    QString Path;
    bool isEmpty() const { return Bytes.isEmpty(); }
};

struct OpeningStock {
    double Qty = 0;
    double Value = 0;
    bool Found = false;
};

// A check that stops the save: the message, its icon kind and the field to focus.
struct ItemCheckFailure {
    QString Message;
    enum Icon { Information, Error } Kind = Information;
    QString Field;  // "txtMRP", "txtMfgBarCode", "ImgProduct"
};

namespace ItemEngine {

inline constexpr double kMaxPictureMB = 1.5;

// Rates and profit (the window's rules).
// "#0.00%" of (sales - purchase) / purchase; empty when the purchase rate is 0 (the label keeps its text).
QString ProfitText(double Prate, double Srate);
// Base plus Percent % of it; the base itself when Percent is 0.
double AddPercent(double Base, double Percent);
// MRP less Percent % of it.
double LessPercent(double MRP, double Percent);

// Lists and rows.
QVector<PriceListColumn> ActivePriceLists(sd::Db& db);
std::optional<ItemRecord> Load(sd::Db& db, qint64 ItemID);
// Rates per PLID (the percentage or the fixed rate) of the item.
QVector<QPair<qint64, double>> LoadRates(sd::Db& db, qint64 ItemID);
OpeningStock LoadOpeningStock(sd::Db& db, qint64 ItemID);
// The stored picture of a record of SourceWindow ("ITEM", "LEDGER"); empty when none.
QByteArray LoadPicture(sd::Db& db, const QString& SourceWindow, qint64 TemplateID);
// The stored pictures of several records in one read, by record id; records without one are left out.
QHash<qint64, QByteArray> LoadPictures(sd::Db& db, const QString& SourceWindow, const QList<qint64>& TemplateIDs);
// True when the item has stock movements (its class, expiry, product type and barcode lock).
bool HasStockMovements(sd::Db& db, qint64 ItemID);
// The item that owns batch code Code, or 0.
qint64 BatchCodeOwner(sd::Db& db, const QString& Code, qint64 ExceptItemID);
// A picture file read for the window; Bytes empty when the file cannot be read.
ItemPicture ReadPictureFile(const QString& Path);
double PictureSizeMB(const ItemPicture& Picture);

// The save's checks after the mandatory boxes (board rate MRP, barcode, picture size).
std::optional<ItemCheckFailure> Check(const ItemRecord& Item, const ItemPicture& Picture);

// Replaces the item row, its price-list rates, its picture, its zero-quantity opening rows and
// its barcode batch in one transaction of its own. A new item (or an edited one without id)
// takes its id inside the transaction; PLUNo 0 takes the next number. An edited item keeps
// the raw-material list stored now (the group item window may have saved one meanwhile), and
// its rates under lists the window does not show (inactive lists, "MRP=AUTO").
// Returns the item id. Throws sd::DbError (a unique violation: the code is taken) or
// books::BooksError; nothing is written then.
qint64 Save(sd::Db& db, ItemRecord& Item, bool blnEditMode, const QVector<ItemPriceRate>& Rates,
            const ItemPicture& Picture);

// The picker row text: eighteen fields joined by "£".
QString ItemListRowText(const ItemRecord& Item);

}  // namespace ItemEngine

// Stores a picture of a record (SourceWindow "ITEM" or "LEDGER"), replacing the old one; with
// empty bytes only removes it. Runs in the caller's transaction.
void StorePicture(sd::Db& db, const QString& SourceWindow, qint64 TemplateID, const QString& ImageName,
                  const QByteArray& Bytes);

}  // namespace masters
