/*
 * Translates between the company's stored setting texts and one ApplicationSettings value. Read
 * fetches each text by its key and forces it into the range the rest of the code accepts. Apply
 * limits the wanted values in the same way, reads the stored ones inside its transaction, turns
 * both into parallel Entry lists and writes and logs just the positions that differ. The table
 * from Switches() drives the reading, the storing and the log lines of the on/off settings, so the
 * three stay in step. Reloading the settings and telling other windows come after the commit.
 */
#include "shell/settings/ApplicationSettings.h"

#include "books/Stock.h"
#include "core/CompanySettings.h"
#include "core/Settings.h"
#include "core/ui/DataNotifier.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"

namespace shell::settings {

namespace {

const QString kFavourites = QStringLiteral("FAVOURITES");
const QString kSkin = QStringLiteral("EXPLORERSKININDEX");
const QString kDayBookFormat = QStringLiteral("BLNDAYBOOKFORMAT");
const QString kBarcodeLabels = QStringLiteral("BARCODELABELS");
const QString kCostRate = QString::fromLatin1(mdlMain::keys::AdvancedCostRate);
const QString kRightsKey = QStringLiteral("Application Settings");

// Trimmed here so that the exact comparisons and number conversions in Read are not upset by
// blanks around a stored text.
QString stored(sd::Db& db, const QString& key, const QString& def)
{
    return mdlMain::AppSetting(db, key, false, def).trimmed();
}

// The leading whole number of a text ("4 across" gives 4); def when there is none.
int leadingNumber(const QString& text, int def)
{
    int digits = 0;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    bool ok = false;
    // The conversion also fails on an empty run of digits and on one too large for an int, and
    // both end in def. A sign is no digit, so "-1" gives def too.
    const int n = text.left(digits).toInt(&ok);
    return ok ? n : def;
}

// The log wants the caption without its Alt letter mark: "Use &Batch Codes" becomes "Use Batch
// Codes".
QString plain(const char* caption)
{
    return QString::fromLatin1(caption).remove(u'&');
}

QString yesNo(bool on)
{
    return on ? QStringLiteral("Yes") : QStringLiteral("No");
}

// One setting as stored and as the log shows it.
struct Entry {
    QString key;
    QString caption;
    QString value;  // as stored
    QString shown;  // as the log names it
};

// The order and length of the list depend on the code alone, not on the values in s, which lets
// Apply compare two lists position by position. A label position out of range gives an empty text
// through value().
std::vector<Entry> entriesOf(const ApplicationSettings& s)
{
    std::vector<Entry> e;
    e.push_back({kFavourites, QStringLiteral("Favourites"), s.favourites, s.favourites});
    e.push_back({kSkin, QStringLiteral("Style"), QString::number(s.skin), SkinLabels().value(s.skin - 1)});
    // A switch is stored as "1" or "0", texts that both ways of reading in Read understand.
    for (const Switch& sw : Switches())
        e.push_back({QString::fromLatin1(sw.key), plain(sw.caption), s.*sw.field ? QStringLiteral("1") : QStringLiteral("0"),
                     yesNo(s.*sw.field)});
    e.push_back({kCostRate, QStringLiteral("Cost Rate"), QString::number(s.costRate), CostRateLabels().value(s.costRate)});
    e.push_back({kDayBookFormat, QStringLiteral("Day Book Format"), QString::number(s.dayBookFormat),
                 DayBookFormatLabels().value(s.dayBookFormat)});
    e.push_back({kBarcodeLabels, QStringLiteral("Bar Code Labels Per Row"), QString::number(s.barcodeLabels),
                 QString::number(s.barcodeLabels)});
    return e;
}

}  // namespace

// One row here is enough to have a switch read, stored, logged and shown as a check box, given a
// bool field to point at. The list is built once and its order fixed, because frmOptions pairs its
// boxes with it by position.
const std::vector<Switch>& Switches()
{
    static const std::vector<Switch> list = {
        {mdlMain::keys::BatchCode, "Use &Batch Codes", &ApplicationSettings::batchCode},
        {mdlMain::keys::Expiry, "Use E&xpiry Dates", &ApplicationSettings::expiry},
        {mdlMain::keys::ExpiryDateWise, "Expiry &Date-wise (day, month and year)", &ApplicationSettings::expiryDateWise},
        {mdlMain::keys::BillwiseAgeing, "Bill-wise A&geing", &ApplicationSettings::billwiseAgeing},
        {mdlMain::keys::PriceList, "Use &Price Lists", &ApplicationSettings::priceList},
        {mdlMain::keys::Agent, "Use Age&nts", &ApplicationSettings::agent},
        {"BLNLABELPRINTING", "Use Label Pr&inting", &ApplicationSettings::labelPrinting, true},
    };
    return list;
}

const QStringList& SkinLabels()
{
    // The position is what gets stored (plus one), so a new style belongs at the end, and the
    // upper limit 3 in Read and Apply must grow with it.
    static const QStringList l = {QStringLiteral("Classic with tiles"), QStringLiteral("Classic"), QStringLiteral("Modern")};
    return l;
}

const QStringList& CostRateLabels()
{
    // The stored number is the position itself. Reordering would change the meaning of values
    // already stored.
    static const QStringList l = {QStringLiteral("<Default> Exclude Tax for CRate , Exclude BillExp for SRate"),
                                  QStringLiteral("Include Tax for CRate , Include BillExp for SRate"),
                                  QStringLiteral("Include Tax for CRate , Exclude BillExp for SRate"),
                                  QStringLiteral("Ignore Tax for CRate , Include BillExp for SRate")};
    return l;
}

const QStringList& DayBookFormatLabels()
{
    static const QStringList l = {QStringLiteral("CashBook format"), QStringLiteral("DayBookFormat")};
    return l;
}

ApplicationSettings Read(sd::Db& db)
{
    ApplicationSettings s;
    QStringList favourites;
    // Blank parts are dropped and the rest trimmed, so " A ,, B" is read as "A,B". That is the
    // form frmOptions::favouritesText builds, so equal favourites compare as equal.
    for (const QString& f : stored(db, kFavourites, QString()).split(u','))
        if (!f.trimmed().isEmpty())
            favourites << f.trimmed();
    s.favourites = favourites.join(u',');
    bool ok = false;
    const int skin = stored(db, kSkin, QStringLiteral("2")).toInt(&ok);
    // A text that is no whole number gives 2. Numbers are pulled into 1 to 3: 0 gives 1 and 7
    // gives 3.
    s.skin = ok ? qBound(1, skin == 0 ? 1 : skin, 3) : 2;
    for (const Switch& sw : Switches()) {
        const QString value = stored(db, QString::fromLatin1(sw.key), QStringLiteral("0"));
        // With number set, "1.0" counts as on, while for the other switches that text is off. Text
        // that is no number converts to 0 and so is off either way.
        s.*sw.field = sw.number ? value.toDouble() == 1 : value == u"1";
    }
    // Takes "2 something" as 2, limits 9 to 3, and gives 0 when the text does not start with a
    // digit.
    s.costRate = qBound(0, leadingNumber(stored(db, kCostRate, QStringLiteral("0")), 0), 3);
    // A failed conversion also returns 0, so ok must be tested after it to tell a real zero from
    // unreadable text. "0" and "0.0" give 0; "2" and "abc" give 1.
    s.dayBookFormat = stored(db, kDayBookFormat, QStringLiteral("1")).toDouble(&ok) == 0 && ok ? 0 : 1;
    // As label printing reads it: a text without a leading number gives none (0), which the
    // printing refuses and the next Apply replaces.
    s.barcodeLabels = leadingNumber(stored(db, kBarcodeLabels, QStringLiteral("4")), 0);
    return s;
}

std::vector<VoucherTypeRow> VoucherTypes(sd::Db& db)
{
    std::vector<VoucherTypeRow> out;
    // VchTypeID settles the order of types that share a SortOrder, so the list does not shuffle
    // between two readings.
    db.each(QStringLiteral("SELECT VchTypeID, VchType, ParentID, ActiveStatus FROM tblVchType ORDER BY SortOrder, VchTypeID"), {},
            [&](const sd::Row& r) {
                out.push_back({r.id(QStringLiteral("VchTypeID")), r.text(QStringLiteral("VchType")),
                               r.text(QStringLiteral("ParentID")), r.integer(QStringLiteral("ActiveStatus")) == 1});
                return true;
            });
    return out;
}

bool Apply(sd::Db& db, const ApplicationSettings& wanted)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Edit, kRightsKey, false))
        return false;
    // The limits are put on a copy before anything is compared, so an out-of-range wish is neither
    // stored nor logged: 0 labels become 1 and 150 become 99.
    ApplicationSettings next = wanted;
    next.skin = qBound(1, next.skin, 3);
    next.costRate = qBound(0, next.costRate, 3);
    next.dayBookFormat = next.dayBookFormat == 0 ? 0 : 1;
    next.barcodeLabels = qBound(1, next.barcodeLabels, kMaxBarcodeLabels);
    try {
        sd::Transaction tx(db);
        // Read inside the transaction, so the comparison uses what is stored now and not what the
        // window loaded earlier.
        const ApplicationSettings was = Read(db);
        // 799 characters pass and 800 do not. Putting the stored favourites back makes that entry
        // equal on both sides, so it is skipped below while the other settings are still applied.
        if (next.favourites.size() >= kFavouritesLimit) {
            sd::ShowWarning(QStringLiteral("The favourites are too many to keep (fewer than %1 characters in all). "
                                           "Untick some and apply again; the favourites are left as they were.")
                                .arg(kFavouritesLimit));
            next.favourites = was.favourites;
        }
        const std::vector<Entry> before = entriesOf(was);
        const std::vector<Entry> after = entriesOf(next);
        QStringList oldData, newData;
        // For a style going from 2 to 3, "3" is written, the old side of the log gets "Style :
        // Classic" and the new side "Style : Modern".
        for (size_t i = 0; i < after.size(); ++i) {
            if (before[i].value == after[i].value)
                continue;
            mdlMain::WriteAppSetting(db, after[i].key, after[i].value);
            oldData << before[i].caption + QStringLiteral(" : ") + before[i].shown;
            newData << after[i].caption + QStringLiteral(" : ") + after[i].shown;
        }
        // Nothing has been written at this point, so leaving without a commit loses nothing. It
        // counts as success, with no log row, reload or signal.
        if (newData.isEmpty())
            return true;
        // The batches' quantities and the stock triggers follow the batch option; the stored
        // valuation rates were reckoned the other way and are reckoned again.
        if (was.batchCode != next.batchCode) {
            // Runs after the loop has written the new option and before the commit, so a DbError
            // here also drops the option and it is not kept without its triggers.
            mdlStock::CreateStockTriggers(db);
            mdlStock::MarkStockChanged(db);
        }
        // Written in the same unit as the settings, so a failed log row undoes the change as well.
        // Old and new texts list the settings in the same order.
        mdlMain::InsertUserLog(db, 1, kRightsKey, QStringLiteral("frmOptions"), oldData.join(QStringLiteral(", ")),
                               newData.join(QStringLiteral(", ")), QString(), QString(), QStringLiteral("0"));
        tx.commit();
    } catch (const sd::DbError& e) {
        sd::ShowWarning(QStringLiteral("The settings were not applied.\n") + e.message());
        return false;
    }
    // A try of its own, because the settings are already committed: a failure here must not be
    // reported as "not applied", so it only warns and the result stays true.
    try {
        mdlMain::LoadCompanySettings(db);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(QStringLiteral("The settings were applied; they take effect at the next log-in.\n") + e.message());
    }
    // Sent even when the reload above failed, since the stored rows have changed in either case.
    emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblAppSettings"));
    return true;
}

}  // namespace shell::settings
