#pragma once
// Loading the company's settings into AppState, at login and at a company switch.

#include "core/db/Db.h"

#include <functional>

namespace mdlMain {

// Keys of tblAppSettings read into AppState, with their defaults.
namespace keys {
inline constexpr const char* TaxEnabled = "BLNTAXENABLED";            // "1"
inline constexpr const char* Agent = "BLNAGENT";                      // "0"
inline constexpr const char* PriceList = "BLNPRICELIST";              // "0"
inline constexpr const char* Offers = "BLNOFFERS";                    // "0"
inline constexpr const char* BatchCode = "BLNBATCHCODE";              // "0"
inline constexpr const char* MultiBatchRates = "BLNMULTIBATCHRATES";  // "0"
inline constexpr const char* Expiry = "BLNEXPIRY";                    // "0"
inline constexpr const char* ExpiryDateWise = "BLNEXPIRYDATEWISE";    // "0"
inline constexpr const char* ShowItemCombined = "BlnShowItemCombined";  // "0"
inline constexpr const char* ItemsPreloaded = "BLNITEMSPRELOADED";    // "0"
inline constexpr const char* HideProfit = "BLNHIDEPROFIT";            // "0"
inline constexpr const char* BillwiseAgeing = "BLNBILLWISEAGEING";    // "0"
inline constexpr const char* SMS = "BLNSMS";                          // "0"
inline constexpr const char* TransTransform = "BLNTransTransform";    // "0"
inline constexpr const char* SwitchCompanyKey = "AlterCompanyCodeKey";  // ""
inline constexpr const char* CessMode = "INTCESSMODE";                // "0"
inline constexpr const char* CessPer = "DBLCESSPER";                  // "0"
inline constexpr const char* SerialNoMode = "INTSERIALNOMODE";        // "0"
inline constexpr const char* AdvancedCostRate = "IntAdvancedCostRateSettings";  // "0"
inline constexpr const char* LanguageID = "BLNLANGUAGE";              // "0"
inline constexpr const char* PriceListOptions = "INTPRICELISTOPTIONS";  // "0"
inline constexpr const char* BatchPrefix = "STRBATCHPREFIX";          // ""
inline constexpr const char* BatchSuffix = "STRBATCHSUFFIX";          // ""
inline constexpr const char* MajorCurrency = "STRMAJORCURRENCY";      // "Rupees"
inline constexpr const char* MinorCurrency = "STRMINORCURRENCY";      // "Paise"
inline constexpr const char* ArabCurrency = "BLNARABCURRENCY";        // "0"
inline constexpr const char* LakhsCrores = "BLNLAKHSCRORES";          // "1"
inline constexpr const char* AmountDecimals = "INTAMOUNTDECIMALS";    // "2"
inline constexpr const char* QtyDecimals = "INTQTYDECIMALS";          // "2"
inline constexpr const char* RateDecimals = "INTRATEDECIMALS";        // amount decimals + 1
inline constexpr const char* IdleMinutes = "INTIDLEMINUTES";          // "0"
inline constexpr const char* CompanyState = "STRCOMPANYSTATE";        // ""
inline constexpr const char* FontName = "STRFONTNAME";                // ""
inline constexpr const char* FontSize = "INTFONTSIZE";                // "0"
inline constexpr const char* FontBold = "BLNFONTBOLD";                // "0"
inline constexpr const char* ForeColor = "STRFORECOLOR";              // ""
inline constexpr const char* FocusBackColor = "STRFOCUSBACKCOLOR";    // "#ffffc0"
inline constexpr const char* FocusForeColor = "STRFOCUSFORECOLOR";    // "#000000"
inline constexpr const char* WindowBackColor = "STRWINDOWBACKCOLOR";  // ""
inline constexpr const char* GridBackColor = "STRGRIDBACKCOLOR";      // ""
inline constexpr const char* GridHeaderColor = "STRGRIDHEADERCOLOR";  // ""
inline constexpr const char* CaseRule = "INTCASERULE";                // "0"
}  // namespace keys

// "#0." followed by one "0" per decimal ("#0" for none).
QString NumberFormat(int decimals);

// Reads the company row of tblCompanyMaster and every tblAppSettings row into AppState
// (and gblnLakhsCrores, gstrFormBackColor beside it); keeps the login's user, date and server.
// Then runs the hook the main window sets (VAT menu, day summary).
void LoadCompanySettings(sd::Db& db);
void LoadCompanySettings();
std::function<void()> setCompanySettingsLoadedHook(std::function<void()> hook);

// The transformation pairing of tbltransformation when the company uses it.
void GetSourceDestCompany(sd::Db& db);

}  // namespace mdlMain
