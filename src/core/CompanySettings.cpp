/*
 * Fills the program-wide AppState record from the first row of tblCompanyMaster and the key/value
 * rows of tblAppSettings. SettingMap reads the whole settings table once and then turns each text
 * into a flag, integer or number, falling back to a default. Number formats are derived from the
 * decimals just read, and the hook runs last, over the finished record. GetSourceDestCompany is a
 * separate step that depends on a switch loaded here, so it has to follow the load.
 */
#include "core/CompanySettings.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "platform/Messages.h"
#include "platform/Registry.h"

#include <QHash>

namespace mdlMain {

namespace {
// A static inside a function is built on first use, so a hook can be set even while other files'
// globals are still being initialised.
std::function<void()>& hookSlot()
{
    static std::function<void()> hook;
    return hook;
}

// All settings in one read; keys compare in upper case.
class SettingMap {
public:
    explicit SettingMap(sd::Db& db)
    {
        // Where two rows differ only in the case of KeyName, the one read later replaces the
        // earlier.
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT KeyName, ValueName FROM tblAppSettings")))
            map_.insert(r.text(QStringLiteral("KeyName")).toUpper(), r.text(QStringLiteral("ValueName")));
    }
    QString text(const char* key, const QString& def = QString()) const
    {
        // An empty value counts as a missing one: a blank STRMAJORCURRENCY gives "Rupees", not an
        // empty name.
        const QString v = map_.value(QString::fromLatin1(key).toUpper());
        return v.isEmpty() ? def : v;
    }
    // Only "1", blanks around it ignored, is true. The default serves a missing or empty value
    // alone, so "True" or "Y" reads as false even where the default is true.
    bool flag(const char* key, bool def = false) const { return text(key, def ? QStringLiteral("1") : QStringLiteral("0")).trimmed() == u"1"; }
    int integer(const char* key, int def = 0) const
    {
        // Empty text fails the conversion too, so a missing key and an unreadable value such as
        // "2.5" both end at def.
        bool ok = false;
        const int v = text(key).trimmed().toInt(&ok);
        return ok ? v : def;
    }
    double number(const char* key, double def = 0) const
    {
        bool ok = false;
        const double v = text(key).trimmed().toDouble(&ok);
        return ok ? v : def;
    }

private:
    QHash<QString, QString> map_;
};
}  // namespace

QString NumberFormat(int decimals)
{
    // Figures.cpp gets the decimals back by counting the characters after the point, so nothing
    // but the zeros may follow it.
    return decimals <= 0 ? QStringLiteral("#0") : QStringLiteral("#0.") + QString(decimals, u'0');
}

std::function<void()> setCompanySettingsLoadedHook(std::function<void()> hook)
{
    // The previous hook is moved out before the slot is overwritten and goes back to the caller,
    // who can set it again later.
    std::function<void()> old = std::move(hookSlot());
    hookSlot() = std::move(hook);
    return old;
}

// The server name, database name and gstrAppExeName must be set beforehand, as they are used here
// but not loaded. Settings without a row return to their defaults, so none linger from the company
// open before; the company fields stay as they were if tblCompanyMaster has no row. A DbError
// passes to the caller.
void LoadCompanySettings(sd::Db& db)
{
    AppStateRecord& s = AppState;
    if (auto r = db.first(QStringLiteral("SELECT CompanyCode, CompanyName, Address, KGST, CST, FYStartDate, FYEndDate "
                                         "FROM tblCompanyMaster ORDER BY CompanyID LIMIT 1"))) {
        // An empty code in the row leaves the code already held in place.
        if (!r->text(QStringLiteral("CompanyCode")).isEmpty())
            s.gstrCompanyCode = r->text(QStringLiteral("CompanyCode"));
        s.gstrCompanyName = r->text(QStringLiteral("CompanyName"));
        s.gstrCompanyAddress = r->text(QStringLiteral("Address"));
        s.gdtFYStart = r->date(QStringLiteral("FYStartDate"));
        s.gdtFYEnd = r->date(QStringLiteral("FYEndDate"));
        // A year with a start but no end runs twelve months: from 1 April 2024 it ends on 31 March
        // 2025.
        if (s.gdtFYStart.isValid() && !s.gdtFYEnd.isValid())
            s.gdtFYEnd = s.gdtFYStart.addYears(1).addDays(-1);
        // The print windows read the tax numbers from the registry.
        if (!s.gstrAppExeName.isEmpty()) {
            sd::registry::SaveSetting(s.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("KGST"), r->text(QStringLiteral("KGST")));
            sd::registry::SaveSetting(s.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("CST"), r->text(QStringLiteral("CST")));
        }
    }
    const SettingMap m(db);
    s.gstrCompanyState = m.text(keys::CompanyState).toUpper();
    s.gintAmountDecimals = qBound(0, m.integer(keys::AmountDecimals, 2), 6);
    s.gintQtyDecimals = qBound(0, m.integer(keys::QtyDecimals, 2), 6);
    // Must follow the amount decimals, whose bounded value supplies the default: 2 gives 3, while
    // 6 would give 7 and is held at 6.
    s.gintRateDecimals = qBound(0, m.integer(keys::RateDecimals, s.gintAmountDecimals + 1), 6);
    s.gstrAmountFormat = NumberFormat(s.gintAmountDecimals);
    s.gstrQtyFormat = NumberFormat(s.gintQtyDecimals);
    s.gstrRateFormat = NumberFormat(s.gintRateDecimals);
    s.gstrDateFormat = QStringLiteral("dd/MMM/yyyy");

    s.gblnTaxEnabled = m.flag(keys::TaxEnabled, true);
    s.gblnAgent = m.flag(keys::Agent);
    s.gblnPriceList = m.flag(keys::PriceList);
    s.gblnOffers = m.flag(keys::Offers);
    s.gblnBatchCode = m.flag(keys::BatchCode);
    s.gblnMultiBatchRates = m.flag(keys::MultiBatchRates);
    s.gblnExpiry = m.flag(keys::Expiry);
    s.gblnExpiryDateWise = m.flag(keys::ExpiryDateWise);
    s.gblnShowItemCombined = m.flag(keys::ShowItemCombined);
    s.gblnItemsPreloaded = m.flag(keys::ItemsPreloaded);
    s.gblnHideProfit = m.flag(keys::HideProfit);
    s.gblnBillwiseAgeing = m.flag(keys::BillwiseAgeing);
    s.gblnSMS = m.flag(keys::SMS);
    s.gblnTransTransform = m.flag(keys::TransTransform);
    s.gstrSwitchCompanyKey = m.text(keys::SwitchCompanyKey);
    // Out-of-range numbers move to the nearest bound instead of the default: 7 becomes 2 and -1
    // becomes 0.
    s.gintCessMode = qBound(0, m.integer(keys::CessMode), 2);
    s.gdblCessPer = m.number(keys::CessPer);
    s.gintSerialNoMode = m.integer(keys::SerialNoMode);
    s.gintAdvancedCostRate = qBound(0, m.integer(keys::AdvancedCostRate), 3);
    s.gintLanguageID = qBound(0, m.integer(keys::LanguageID), 5);
    s.gintPriceListOptions = m.integer(keys::PriceListOptions);
    s.gstrBatchPrefix = m.text(keys::BatchPrefix);
    s.gstrBatchSuffix = m.text(keys::BatchSuffix);
    s.gstrMajorCurrency = m.text(keys::MajorCurrency, QStringLiteral("Rupees"));
    s.gstrMinorCurrency = m.text(keys::MinorCurrency, QStringLiteral("Paise"));
    s.gblnArabCurrency = m.flag(keys::ArabCurrency);
    // A negative figure becomes 0, which switches the idle limit off.
    s.gintIdleMinutes = qMax(0, m.integer(keys::IdleMinutes));

    s.gstrFontName = m.text(keys::FontName);
    s.gintFontSize = qMax(0, m.integer(keys::FontSize));
    s.gblnFontBold = m.flag(keys::FontBold);
    s.gstrForeColor = m.text(keys::ForeColor);
    s.gstrFocusBackColor = m.text(keys::FocusBackColor, QStringLiteral("#ffffc0"));
    s.gstrFocusForeColor = m.text(keys::FocusForeColor, QStringLiteral("#000000"));
    s.gstrGridBackColor = m.text(keys::GridBackColor);
    s.gstrGridHeaderColor = m.text(keys::GridHeaderColor);
    s.gintCaseRule = m.integer(keys::CaseRule);

    gblnLakhsCrores = m.flag(keys::LakhsCrores, true);
    gstrFormBackColor = m.text(keys::WindowBackColor);
    // Never holds a password: the server's connection text refuses one.
    s.gstrConnectionString = QStringLiteral("Data Source=%1;Initial Catalog=%2").arg(s.gstrServerName, gstrDatabaseName);

    // Calling an empty std::function throws, hence the test.
    if (hookSlot())
        hookSlot()();
}

void LoadCompanySettings() { LoadCompanySettings(sd::gcnCompany()); }

void GetSourceDestCompany(sd::Db& db)
{
    // Cleared before the switch is looked at, so a company without the pairing doesn't keep the
    // previous company's codes.
    AppState.gstrDestCompany.clear();
    AppState.gstrSourceCompany.clear();
    if (!AppState.gblnTransTransform)
        return;
    try {
        if (auto r = db.first(QStringLiteral("SELECT DESTCOMPANYCODE, SOURCECOMPANYCODE FROM tbltransformation LIMIT 1"))) {
            AppState.gstrDestCompany = r->text(QStringLiteral("DESTCOMPANYCODE"));
            AppState.gstrSourceCompany = r->text(QStringLiteral("SOURCECOMPANYCODE"));
        }
    } catch (const sd::DbError& e) {
        // The failure is shown and goes no further; when the query itself fails, both codes stay
        // empty.
        sd::ShowError(e.message());
    }
}

}  // namespace mdlMain
