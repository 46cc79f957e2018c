#pragma once
// The pairing of this company with the one its bills are copied into (tbltransformation): one row
// per source voucher type naming the type the copy takes, each row carrying the same destination,
// item class, discounts and tax mode. Saved whole or not at all.

#include "core/db/Db.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace transform {

inline const QString kOwnCompany = QStringLiteral("<OWN COMPANY>");
// How a destination company is offered: its name and its code ("Branch Two Stores (BR2)").
inline QString CompanyCaption(const QString& code, const QString& name) { return name + QStringLiteral(" (") + code + u')'; }
inline const QString kSameTaxMode = QStringLiteral("<SAME AS SOURCE>");

// Which lines a copy takes, by the item's IntLocal flag.
enum class ItemClass { All = 0, Default = 1, Local = 2 };
const QStringList& itemClassTexts();  // "TRANSFER ALL ITEMS", "TRANSFER DEFAULT ITEMS", "TRANSFER LOCAL ITEMS"
ItemClass itemClassOf(const QString& text);  // an unknown text takes every line
const QStringList& taxModeTexts();   // "<SAME AS SOURCE>", "<None>", "VAT", "CST", "TaxOnMRP", "CST C Form"
const QStringList& shortKeyTexts();  // the 35 keys that switch to the paired company

// The voucher types the mapping lists and the kinds the source list offers.
inline constexpr const char* kMappedTypesSql =
    "SELECT VchTypeID, VchType, ParentID FROM tblVchType WHERE VchTypeID IN (18, 49, 50, 51, 1006, 1, 12, 52, 53, 2, 13) "
    "ORDER BY ParentID, VchTypeID";

struct TypeMapping {
    qint64 source = 0, destination = 0;
};

struct Pairing {
    QString destCode;  // a company code, or kOwnCompany
    QString items = itemClassTexts().first();
    double pRateDiscount = 0, sRateDiscount = 0, mrpDiscount = 0;
    QString taxMode = kSameTaxMode;
    QVector<TypeMapping> types;
};

// The saved pairing: the types as saved, the window-wide values of the last row read (a Null tax
// mode reads as the same as the source). Nothing saved: no types, the defaults above.
Pairing LoadPairing(sd::Db& db);

// The mapping row of a source type, with the values its row carries; nothing without one.
struct TypeRow {
    QString destCode, items, taxMode;
    qint64 destType = 0;
    double pRateDiscount = 0, sRateDiscount = 0, mrpDiscount = 0;
};
std::optional<TypeRow> MappingOf(sd::Db& db, qint64 sourceType);

// Replaces the pairing and the switching key in one unit of work: a failure leaves the old pairing
// as it was (throws sd::DbError). sourceCode is this company's code.
void SavePairing(sd::Db& db, const Pairing& p, const QString& sourceCode, const QString& shortKey);

// A discount box's text as a percent: blank is 0, anything but a number is refused with a message
// naming the box (nothing when it reads).
std::optional<double> DiscountOf(const QString& text, const QString& box);

// rate less d percent; unchanged when d is 0.
double Discounted(double rate, double d);

}  // namespace transform
