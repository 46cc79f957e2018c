#pragma once
// A price list (its header row and the list fields every row of its PLID shares) and its save.

#include "core/db/Db.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace masters {

inline const QStringList kCalculationTypes = {"BasedonSRate", "BasedonPRate", "As Service charge"};
inline const QString kServChargeSuffix = QStringLiteral("-ServCharge");
inline const QString kMrpAutoList = QStringLiteral("MRP=AUTO");

struct PriceListRecord {
    qint64 PLID = 0;
    QString PriceList;
    bool Percentage = true;
    bool Active = true;
    QString Description;
    QString CalculationType = kCalculationTypes.first();
    bool ShowAsDiscount = false;
    double ServChargePer = 0;
};

namespace PriceListEngine {

// The name as stored: every "-ServCharge" removed, then one added for a service-charge list.
QString StoredName(const QString& Name, const QString& CalculationType);
std::optional<PriceListRecord> Load(sd::Db& db, qint64 PLID);
bool NameExists(sd::Db& db, const QString& StoredName);
// New: one header row under the next PLID. Edit: the list fields of every row of the PLID.
// The name is stored by StoredName. One transaction; returns the PLID; throws sd::DbError.
qint64 Save(sd::Db& db, PriceListRecord& List, bool blnEditMode);

}  // namespace PriceListEngine
}  // namespace masters
