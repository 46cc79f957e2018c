/*
 * Supplies the fixed choice lists of the company pairing and moves the pairing between memory and
 * tbltransformation. SavePairing repeats the shared values on every row, LoadPairing folds the
 * rows back into one Pairing, and MappingOf reads the row of a single source type. Discount texts
 * become percents in DiscountOf, and Discounted applies such a percent to a rate.
 */
#include "maintenance/engine/Pairing.h"

#include "core/CompanySettings.h"
#include "core/Figures.h"
#include "core/Settings.h"
#include "platform/Messages.h"

namespace transform {

const QStringList& itemClassTexts()
{
    // The order must follow the ItemClass values, because itemClassOf casts the position straight
    // to the enum: the third text has index 2, which is Local.
    static const QStringList t{QStringLiteral("TRANSFER ALL ITEMS"), QStringLiteral("TRANSFER DEFAULT ITEMS"),
                               QStringLiteral("TRANSFER LOCAL ITEMS")};
    return t;
}

ItemClass itemClassOf(const QString& text)
{
    // Outer spaces are ignored but case is not; a text that isn't in the list gives -1.
    const qsizetype i = itemClassTexts().indexOf(text.trimmed());
    return i < 0 ? ItemClass::All : ItemClass(i);
}

const QStringList& taxModeTexts()
{
    static const QStringList t{kSameTaxMode,          QStringLiteral("<None>"),   QStringLiteral("VAT"),
                               QStringLiteral("CST"), QStringLiteral("TaxOnMRP"), QStringLiteral("CST C Form")};
    return t;
}

const QStringList& shortKeyTexts()
{
    // Built once, on the first call: 9 digits, 17 letters and 9 function keys make the 35 entries.
    static const QStringList t = [] {
        QStringList k;
        for (int i = 1; i <= 9; ++i)
            k << QStringLiteral("Ctrl+%1").arg(i);
        for (const char* c : {"B", "D", "E", "F", "G", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "W", "Y"})
            k << QStringLiteral("Ctrl+") + QLatin1String(c);
        for (int f : {1, 3, 5, 7, 8, 9, 10, 11, 12})
            k << QStringLiteral("Ctrl+F%1").arg(f);
        return k;
    }();
    return t;
}

namespace {
QString taxModeRead(const sd::Row& r)
{
    // A Null must become the same-as-source text here, since reading it as plain text would lose
    // that meaning. Both readers of the table go through this function.
    return r.isNull(QStringLiteral("TAXMODE")) ? kSameTaxMode : r.text(QStringLiteral("TAXMODE"));
}
}  // namespace

Pairing LoadPairing(sd::Db& db)
{
    Pairing p;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT * FROM tbltransformation ORDER BY TransformID"))) {
        p.types.push_back({r.id(QStringLiteral("SOURCEVCHTYPEID")), r.id(QStringLiteral("DESTINATIONVCHTYPEID"))});
        // Every row of one save carries the same window-wide values; the last row read decides.
        p.destCode = r.text(QStringLiteral("DESTCOMPANYCODE"));
        p.items = r.text(QStringLiteral("ITEMS"));
        p.pRateDiscount = r.num(QStringLiteral("PRATEDISCOUNT"));
        p.sRateDiscount = r.num(QStringLiteral("SRATEDISCOUNT"));
        p.mrpDiscount = r.num(QStringLiteral("MRPDISCOUNT"));
        p.taxMode = taxModeRead(r);
    }
    return p;
}

std::optional<TypeRow> MappingOf(sd::Db& db, qint64 sourceType)
{
    // If a source type had several rows, the lowest TransformID would decide here, whereas
    // LoadPairing takes its shared values from the highest.
    const auto r = db.first(QStringLiteral("SELECT * FROM tbltransformation WHERE SOURCEVCHTYPEID = ? ORDER BY TransformID"),
                            {sourceType});
    if (!r)
        return std::nullopt;
    TypeRow t;
    t.destCode = r->text(QStringLiteral("DESTCOMPANYCODE"));
    t.items = r->text(QStringLiteral("ITEMS"));
    t.taxMode = taxModeRead(*r);
    t.destType = r->id(QStringLiteral("DESTINATIONVCHTYPEID"));
    t.pRateDiscount = r->num(QStringLiteral("PRATEDISCOUNT"));
    t.sRateDiscount = r->num(QStringLiteral("SRATEDISCOUNT"));
    t.mrpDiscount = r->num(QStringLiteral("MRPDISCOUNT"));
    return t;
}

void SavePairing(sd::Db& db, const Pairing& p, const QString& sourceCode, const QString& shortKey)
{
    // Covers the key, the delete and the insert together. An exception before the commit ends the
    // transaction without it, and all three are undone.
    sd::Transaction tx(db);
    mdlMain::WriteAppSetting(db, QString::fromLatin1(mdlMain::keys::SwitchCompanyKey), shortKey);
    db.exec(QStringLiteral("DELETE FROM tbltransformation"));
    sd::Params rows;
    // The values form one flat list, nine per mapping, in the order of the column names below;
    // three mappings give 27. A new column must be added at the same place in both.
    for (const TypeMapping& m : p.types)
        rows << p.destCode << m.source << m.destination << p.items << p.pRateDiscount << p.sRateDiscount << p.mrpDiscount
             << sourceCode << p.taxMode;
    // With no mappings the table stays empty, so the destination, discounts and tax mode are not
    // kept either and the next load returns the defaults.
    if (!p.types.isEmpty())
        db.insertRows(QStringLiteral("tbltransformation"),
                      {"DESTCOMPANYCODE", "SOURCEVCHTYPEID", "DESTINATIONVCHTYPEID", "ITEMS", "PRATEDISCOUNT",
                       "SRATEDISCOUNT", "MRPDISCOUNT", "SOURCECOMPANYCODE", "TAXMODE"},
                      rows);
    tx.commit();
}

// The user has already seen the message when this returns nothing, so a caller only needs to stop.
// Zero is a valid result and must not be taken for a failure.
std::optional<double> DiscountOf(const QString& text, const QString& box)
{
    double d = 0;
    if (fig::parse(text, d))
        return d;
    sd::MsgBox(fig::notANumber(text, box), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    return std::nullopt;
}

// 250 with 10 percent gives 225, and a negative percent raises the rate: 200 with -5 gives 210.
// The result is not rounded.
double Discounted(double rate, double d) { return d == 0 ? rate : rate - rate * d / 100.0; }

}  // namespace transform
