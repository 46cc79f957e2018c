#pragma once
// What the stock movement and return report windows' reports share: what Show does for a report
// key (a grid report, a printed form, or a message instead), the request options they read, and
// the shaped reports' layout (the child's three key columns moved to the front).

#include "reports/engine/ReportRegistry.h"
#include "reports/sales/SalesReports.h"
#include "reports/sales/SalesReportKit.h"

#include <optional>

namespace reports::analysis {

// What Show does: the message instead of any report, else the printed form on plain paper
// (which opens no display), else the grid report of the request in a display of its own.
struct SelectorShow {
    ReportRequest request;
    QString refusal;
    std::optional<sales::SalesPaper> paper;
};

// Options of the requests, by name.
inline constexpr char kOptCategoryId[] = "CategoryID";    // a category (0: every item)
inline constexpr char kOptListCaption[] = "ListText";     // the chosen list entry, for titles
inline constexpr char kOptPartyId[] = "PartyID";          // a party's ledger (0: none chosen)
inline constexpr char kOptParty[] = "PartyText";          // the search box's text, for titles
inline constexpr char kOptMop[] = "MOP";                  // a payment mode; empty: every mode
inline constexpr char kOptMopText[] = "MOPText";          // the payment mode list's text, for titles
inline constexpr char kOptTaxMode[] = "TaxMode";          // a tax mode; empty: every mode
inline constexpr char kOptTaxPercent[] = "TaxPercent";    // a tax rate; missing: every rate
inline constexpr char kOptKindText[] = "KindText";        // cboMain's text, for printed headings
inline constexpr char kOptSummary[] = "Summary";          // the printed tax statement as totals per rate

// The grid layout of a report: the moves of a shaped query whose parent has parentColumns
// columns (the child's first three to 0, 1 and 2), the captions, widths, totals and dates.
sales::GridLayout ShapedLayout(int parentColumns, const QString& format, std::vector<double> widths, std::vector<int> totals,
                               const QString& dates = {});
sales::GridLayout FlatLayout(const QString& format, std::vector<double> widths, std::vector<int> totals, const QString& dates = {});
// Widths: the leading ones, then `share` for columns first to last, then the trailing ones.
std::vector<double> Shares(std::vector<double> lead, double share, int first, int last, std::initializer_list<double> tail = {});

// "<column> BETWEEN ? AND ?" with the request's period bound.
QString PeriodBetween(const ReportRequest& r, const QString& column, sd::Params& params);
// "<column> IN (SELECT VchTypeID FROM tblVchType WHERE ParentID = ?)": every voucher type of a
// kind, the user's own included.
QString OfParentKind(const QString& column, const QString& parentKind, sd::Params& params);

// The vouchers of the stock journal (sj) by date: the distinct dates of the period as the parent
// ("InvDate"), each with its vouchers from their parties (l) as the child: opentype 'OpenTrans',
// vchid, vchtype, InvDate, InvNo, then the child's columns. The child reads the dates in the
// parent's order, so the first dates show while the rest is read.
struct DatedVouchers {
    QString parentWhere;  // a condition on sj, its values in parentParams
    sd::Params parentParams;
    bool withLines = false;  // the parent lists only vouchers that have lines
    QString childColumns;
    QString childWhere;
    sd::Params childParams;
};
ReportQuery DatedVoucherQuery(const ReportRequest& r, const DatedVouchers& s);

}  // namespace reports::analysis
