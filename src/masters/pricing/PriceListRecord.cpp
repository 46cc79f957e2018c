/*
 * The code reads and writes the head data of a price list, which may span several rows of
 * tblPricelist under one PLID. Load takes the data from the first row, and Save puts the name
 * through StoredName and then adds a row or updates all rows of the PLID.
 */
#include "masters/pricing/PriceListRecord.h"

#include "core/Ids.h"

namespace masters::PriceListEngine {

// The suffix is removed before it is added, so saving a loaded name again does not double it, and
// changing to another calculation type drops it.
QString StoredName(const QString& Name, const QString& CalculationType)
{
    QString n = Name;
    n.remove(kServChargeSuffix);
    if (CalculationType == kCalculationTypes.at(2))
        n += kServChargeSuffix;
    return n;
}

std::optional<PriceListRecord> Load(sd::Db& db, qint64 PLID)
{
    // The lowest SlNo speaks for the whole list.
    const auto r = db.first(QStringLiteral("SELECT * FROM tblPricelist WHERE PLID = ? ORDER BY SlNo LIMIT 1"), {PLID});
    if (!r)
        return std::nullopt;
    PriceListRecord p;
    p.PLID = r->id("PLID");
    p.PriceList = r->text("PriceList");
    p.Percentage = r->num("blnPercentage") != 0;
    p.Active = r->num("ActiveStatus") == 1;
    p.Description = r->text("Description");
    p.CalculationType = r->text("CalculationType");
    p.ShowAsDiscount = r->num("BlnShowAsDiscount") == 1;
    p.ServChargePer = r->num("ServChargePer");
    return p;
}

// Expects the name as StoredName returns it. No PLID is left out, so a list already saved finds
// itself.
bool NameExists(sd::Db& db, const QString& StoredName)
{
    return db.first(QStringLiteral("SELECT PLID FROM tblPricelist WHERE PriceList = ? LIMIT 1"), {StoredName}).has_value();
}

// Changes the caller's record: p comes back with the stored name and, for a new list, its PLID.
qint64 Save(sd::Db& db, PriceListRecord& p, bool blnEditMode)
{
    p.PriceList = StoredName(p.PriceList, p.CalculationType);
    sd::Transaction tx(db);
    // A record with PLID 0 is inserted even in edit mode, as there is no row to update.
    if (!blnEditMode || p.PLID == 0) {
        p.PLID = mdlControlManager::GetNextID(db, QStringLiteral("tblPricelist"), QStringLiteral("PLID"));
        db.exec(QStringLiteral("INSERT INTO tblPricelist (PLID, PriceList, blnPercentage, ItemID, Srate, SrPercent, PLSrate, "
                               "MRP, MRPPercent, PLMRP, CatchAll, ActiveStatus, Description, CalculationType, "
                               "BlnShowAsDiscount, ServChargePer) VALUES (?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?)"),
                {p.PLID, p.PriceList, p.Percentage ? 1 : 0, p.Active ? 1 : 0, p.Description, p.CalculationType,
                 p.ShowAsDiscount ? 1 : 0, p.ServChargePer});
    } else {
        // Item and rate columns are left alone, so the list's rates survive a change to its head
        // data.
        db.exec(QStringLiteral("UPDATE tblPricelist SET PriceList = ?, blnPercentage = ?, ActiveStatus = ?, Description = ?, "
                               "CalculationType = ?, BlnShowAsDiscount = ?, ServChargePer = ? WHERE PLID = ?"),
                {p.PriceList, p.Percentage ? 1 : 0, p.Active ? 1 : 0, p.Description, p.CalculationType,
                 p.ShowAsDiscount ? 1 : 0, p.ServChargePer, p.PLID});
    }
    tx.commit();
    return p.PLID;
}

}  // namespace masters::PriceListEngine
