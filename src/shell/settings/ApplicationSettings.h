#pragma once
// The company settings of the settings window ("Application Settings"): read from
// tblAppSettings, written in one unit of work with the user-log row, and what a change brings
// with it: the batches' quantities rebuilt when the batch option changes, AppState loaded again
// (which rebuilds the Explorer), and the lists that windows keep told to reload. Knows no widget.

#include "core/db/Db.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace shell::settings {

struct ApplicationSettings {
    QString favourites;           // "FAVOURITES": Explorer entries joined by ","
    int skin = 2;                 // "EXPLORERSKININDEX": 1 classic with tiles, 2 classic, 3 modern
    bool batchCode = false;       // "BLNBATCHCODE"
    bool expiry = false;          // "BLNEXPIRY"
    bool expiryDateWise = false;  // "BLNEXPIRYDATEWISE": expiry typed as a day, not a month
    bool billwiseAgeing = false;  // "BLNBILLWISEAGEING"
    bool priceList = false;       // "BLNPRICELIST"
    bool agent = false;           // "BLNAGENT"
    bool labelPrinting = false;   // "BLNLABELPRINTING": the Label Printing window in the Tools menu
    int costRate = 0;             // "IntAdvancedCostRateSettings", 0 to 3
    int dayBookFormat = 1;        // "BLNDAYBOOKFORMAT": 0 cash-book columns, 1 day-book columns
    int barcodeLabels = 4;        // "BARCODELABELS": labels across one row; read as 0 when unusable
    bool operator==(const ApplicationSettings&) const = default;
};

// The on/off switches in the order the window shows them.
struct Switch {
    const char* key;
    const char* caption;  // with the window's Alt letter
    bool ApplicationSettings::*field;
    bool number = false;  // on when its number is 1 ("1.0" too), as the Explorer reads it; else only "1"
};
const std::vector<Switch>& Switches();

const QStringList& SkinLabels();           // position = skin - 1
const QStringList& CostRateLabels();       // position = IntAdvancedCostRateSettings
const QStringList& DayBookFormatLabels();  // position = BLNDAYBOOKFORMAT
inline constexpr int kMaxBarcodeLabels = 99;
// The favourites are kept only when shorter than this.
inline constexpr int kFavouritesLimit = 800;

// The stored settings with their defaults.
ApplicationSettings Read(sd::Db& db);

// The voucher types the window lists (in the Explorer's order); one opens in the voucher-type
// editor from there.
struct VoucherTypeRow {
    qint64 id = 0;
    QString name, parent;
    bool active = true;
};
std::vector<VoucherTypeRow> VoucherTypes(sd::Db& db);

// Stores the settings that differ from the stored ones and logs them, after the Edit right of
// "Application Settings" (false when refused or the unit failed, with its message; nothing is
// changed then). Favourites too long to keep are left as they were, with a warning. After the
// commit AppState is loaded again and windows are told ("tblAppSettings") to reload their lists.
bool Apply(sd::Db& db, const ApplicationSettings& wanted);

}  // namespace shell::settings
