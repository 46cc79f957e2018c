/*
 * Keeps the return windows' entries as rows of tblVatSettings. Both ways of saving go through
 * saveValue, which updates first and inserts when nothing was updated. ManageVATSettings handles
 * one value and swallows a database error, while SaveScheme handles a whole set and lets the error
 * out. Writes carry this computer's name, but SchemeValues reads a scheme's rows without regard to
 * it.
 */
#include "vat/engine/VatSettings.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "reports/engine/GridOps.h"

namespace vat {

QStringList Form10TextKeys()
{
    return {keys::OfficeAddress, keys::Helpline, keys::Name, keys::Address, keys::Branch, keys::Phone,
            keys::Place,         keys::Date,     keys::Tin,  keys::Year,    keys::ReturnPeriod};
}

QVector<std::pair<QString, int>> Form10GridKeys()
{
    return {{keys::TaxCredit, 1}, {keys::CapitalGoods, 3}, {keys::SalesReturns, 4}, {keys::SpecialRebate, 5},
            {keys::ReverseTax, 11}};
}

QStringList Form100Keys()
{
    // Each of these is also among Form 10's text keys, so saving one return under a scheme changes
    // what the other finds there.
    return {keys::OfficeAddress, keys::Name, keys::Address, keys::Date, keys::Tin, keys::ReturnPeriod};
}

namespace {

void insertRow(sd::Db& db, const QString& scheme, const QString& key, const QString& value)
{
    db.exec(QStringLiteral("INSERT INTO tblVatSettings (KeyName, ValueName, SystemName, SchemeName) VALUES (?, ?, ?, ?)"),
            {key, value, AppState.gstrSystemName, scheme});
}

// This computer's row of scheme and key takes the value, made when missing.
void saveValue(sd::Db& db, const QString& scheme, const QString& key, const QString& value)
{
    // A result of 0 is taken to mean that the row does not exist yet, and only then is one
    // inserted.
    if (db.exec(QStringLiteral("UPDATE tblVatSettings SET ValueName = ? WHERE SchemeName = ? AND KeyName = ? AND "
                               "SystemName = ?"),
                {value, scheme, key, AppState.gstrSystemName}) == 0)
        insertRow(db, scheme, key, value);
}

}  // namespace

QString ManageVATSettings(sd::Db& db, const QString& Scheme, const QString& Key, const QString& Value, bool Save)
{
    try {
        if (Save) {
            saveValue(db, Scheme, Key, Value);
            return QString();
        }
        const auto row = db.first(QStringLiteral("SELECT ValueName FROM tblVatSettings WHERE SchemeName = ? AND KeyName = ? "
                                                 "AND SystemName = ?"),
                                  {Scheme, Key, AppState.gstrSystemName});
        if (row)
            return row->text(QStringLiteral("ValueName"));
        // Reached only by a read that found no row; a later read then finds this stored value,
        // even if its caller passes another default.
        insertRow(db, Scheme, Key, Value);
    } catch (const sd::DbError&) {
        // A particular that cannot be kept stays as it was; the return itself goes on.
    }
    // A read also ends here when a statement failed, so the caller still gets the Value it passed
    // in.
    return Save ? QString() : Value;
}

void SaveScheme(sd::Db& db, const QString& Scheme, const QVector<std::pair<QString, QString>>& values)
{
    // The loop calls saveValue and not ManageVATSettings, because the latter would swallow the
    // error that has to leave this function before the commit.
    sd::Transaction tx(db);
    for (const auto& [key, value] : values)
        saveValue(db, Scheme, key, value);
    tx.commit();
}

QVector<std::pair<QString, QString>> SchemeValues(sd::Db& db, const QString& Scheme)
{
    QVector<std::pair<QString, QString>> out;
    db.each(QStringLiteral("SELECT KeyName, ValueName FROM tblVatSettings WHERE SchemeName = ?"), {Scheme},
            [&](const sd::Row& r) {
                // Upper case lets a row whose key was stored in another case still match the
                // constants in keys.
                out.push_back({r.text(QStringLiteral("KeyName")).toUpper(), r.text(QStringLiteral("ValueName"))});
                return true;
            });
    return out;
}

QString StoredCell(const QString& text) { return mdlMain::NumberText(reports::LeadingNumber(text)); }

}  // namespace vat
