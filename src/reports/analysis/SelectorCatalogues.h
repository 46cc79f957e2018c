#pragma once
// What the analysis, stock movement, return, order and service report windows offer, as data:
// each window's tree of reports (keys, captions, groups and the order window's group tags) and,
// per report key, the filters a click shows with their captions, the statements that fill the
// lists and the entries chosen. The windows lay this out; nothing here needs a window.

#include "core/db/Db.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace reports::analysis {

// The windows, by their class names.
inline constexpr char kAnalysisWindow[] = "frmAnalysisReport";
inline constexpr char kStockMovementWindow[] = "frmStockJournalReport";
inline constexpr char kReturnWindow[] = "frmSalesReturnReport";
inline constexpr char kOrderWindow[] = "frmOrderReport";
inline constexpr char kServiceWindow[] = "frmServiceReport";

struct CatalogueNode {
    QString key;
    QString text;  // the caption shown
    QString tag;   // the order window's groups: the voucher type their reports cover
    bool group = false;
    QList<CatalogueNode> children;
};

// A list filled on a click: from a statement (first column the item data, the second the text)
// or from fixed entries (item data 0), with an entry put on top (item data 0) that is chosen or
// leaves the first row chosen. An empty list has nothing chosen.
struct ListFill {
    QString sql;
    sd::Params params;
    QStringList fixed;
    QString top;
    bool topChosen = false;
};

enum class Picker { None, Customers, Suppliers, Item };

// The filters a click shows (bits of Settings::shown).
enum Filter : unsigned {
    kPeriod = 1,
    kList = 2,        // cboVchType
    kSearch = 4,      // txtItem
    kMain = 8,        // cboMain
    kSalesMan = 16,   // cboSalesMan
    kTaxPercent = 32, // cboTaxPercent
    kCheck = 64,      // chkDosPrint
};

// What a click on a report key does after the window's resets.
struct Settings {
    // The key names nothing for the window (a group, a report shown elsewhere): the previous
    // report's filters stay.
    bool keep = false;
    unsigned shown = 0;
    QString listCaption;
    std::optional<ListFill> list;
    QString salesManCaption;
    std::optional<ListFill> salesMan;
    QString taxCaption;
    std::optional<ListFill> taxPercent;
    QString searchCaption;
    Picker picker = Picker::None;
    QString layoutKey;   // the picker's list layout
    bool emptyText = false;
    std::optional<QString> tag;  // the box's id the click sets; none: it keeps the last
    QString checkCaption;
    bool fromYearStart = false;  // From set to the financial year's start
    bool hideOutput = false;     // the output choice hidden
};

// What every click of a window does first.
struct Resets {
    bool showMain = false;         // cboMain shown
    bool hideLists = false;        // cboVchType, cboSalesMan and cboTaxPercent hidden
    bool periodOnly = false;       // the period shown, every other filter hidden
    bool showOutput = false;       // the output choice shown
    QString checkCaption;          // chkDosPrint's caption; empty: as it is
    QString salesManCaption;       // lblSalesStaff's caption; empty: as it is
};

struct Catalogue {
    QString windowClass;
    QString caption;
    QList<CatalogueNode> tree;
    QString selectKey;  // the node selected when the window opens
    QString clickKey;   // the node whose settings it opens with
    bool escapeCloses = false;
    bool deleteEmptiesSearch = false;
    bool stockVoucherTypes = false;  // cboVchType opens on the voucher types of the stock movements
    std::optional<ListFill> mainList;  // cboMain's entries: the sales voucher types, or fixed ones
    bool mainByFilter = false;         // cboMain shown or hidden by each report, else always shown
    bool fillOrderAmounts = false;
    bool hasMain = false, hasSalesMan = false, hasTaxPercent = false, hasCheck = false;
    Resets resets;
    QString searchTip;
    // The settings of a report key.
    Settings (*settings)(const QString& key) = nullptr;
};

// The catalogue of a window class; the analysis tree holds the batch reports and the version-2
// profit group only with batch codes in use. Throws std::invalid_argument for another class.
Catalogue CatalogueOf(const QString& windowClass, bool batchCodes);
QStringList CatalogueWindows();

// Every voucher type the stock movements hold, in order: one index seek per type rather than a
// pass over every movement.
QStringList StockVoucherTypes(sd::Db& db);
// Fills the empty one of each order's two amount columns from the other, in one unit of work.
void FillOrderAmounts(sd::Db& db);

}  // namespace reports::analysis
