#pragma once
// What the return reports' files share: a report of the window with its grid and printed form,
// the side it reads (sales returns take stock in at the selling rate, purchase returns take it
// out at the purchase rate) and the request's filters as bound conditions.

#include "reports/analysis/ReturnReports.h"

#include <functional>
#include <vector>

namespace reports::analysis::returns {

struct Side {
    bool sales = true;
    QString kind;  // "Sales Return" or "Purchase Return"
    QString qty;   // d.QtyIN or d.QtyOut
    QString rate;  // d.SRate or d.PRate
};
Side SideOf(bool sales);

struct Report {
    QString key;
    std::function<ReportTable(sd::Db&, const ReportRequest&)> grid;
    std::function<std::optional<sales::SalesPaper>(const ReportRequest&)> paper;  // none: grid only
};

// " AND sj.MOP = ?" for a chosen payment mode, else nothing.
QString MopFilter(const ReportRequest& r, sd::Params& params);
// " AND sj.LedgerID = ?" for the request's party when it has one (or always), else nothing.
QString PartyFilter(const ReportRequest& r, sd::Params& params, bool always = false);
// The lines of the side's returns with their vouchers and items (d, sj, i).
QString ReturnLines();

// Each file's reports.
std::vector<Report> DayBookReports();
std::vector<Report> SummaryReports();

}  // namespace reports::analysis::returns
