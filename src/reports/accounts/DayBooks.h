#pragma once
// The day books of the accounts display, each computed without a window into a report table and
// registered as a report definition of its kind: the day book (condensed or detailed, every
// posting of a period date by date beside the cash account), the cash book (the day book summed
// per date and ledger), the day book with each trading document split into its accounting
// components, and the daily sales sheet.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "reports/engine/ReportRegistry.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace reports::accounts {

// Report kinds.
inline constexpr char kDayBook[] = "FillDayBook";              // condensed
inline constexpr char kDayBookDetail[] = "FillDayBookDetail";  // detailed
inline constexpr char kCashBook[] = "FillDayBookSummarised";
inline constexpr char kDayBookAccountsSplit[] = "FillDayBookAccountsSplit";
inline constexpr char kSalesCashFlow[] = "FillSalesCashFlow";
// The accounts vouchers of one voucher type (the request's first type name) in the period.
inline constexpr char kVoucherTypeWiseReport[] = "VoucherType Wise Report";

// Request option: the answer to "Do you want to Summarise Duplicate Ledger" given ahead (a bool);
// without it the question is asked when the day book runs past ten rows.
inline constexpr char kOptSummarise[] = "Summarise";

// The day book's two public forms: the one every caller runs, and the second one nothing calls,
// which differs in its kind, caption, summarising and column headings.
enum class DayBookForm { Standard, New };

// The day book of the period, detailed (a line per posting row) or condensed (summed per date,
// ledger pair and narration); vchTypes limits the postings, never the cash brought forward.
// onRows (may be empty) receives the rows drawn so far as they are read.
ReportTable FillDayBook(sd::Db& db, const QDate& from, const QDate& to, const VoucherTypeFilter& vchTypes, bool detail,
                        const RowsArrived& onRows = {}, DayBookForm form = DayBookForm::Standard,
                        std::optional<bool> summarise = std::nullopt);
// Cash received from (Debit) or paid to (Credit) each ledger, per date.
ReportTable FillSummarisedDayBook(sd::Db& db, const QDate& from, const QDate& to, const RowsArrived& onRows = {});
// Sales, purchases and returns split into their components, with the cash vouchers.
ReportTable FillDayBookAccountsSplit(sd::Db& db, const QDate& from, const QDate& to, bool detail,
                                     std::optional<bool> summarise = std::nullopt);
// Every sales bill of the period with its party's balance, the cash vouchers by type and the
// cash summary. The analysis window's form leaves cancelled bills out, shows every component of a
// bill, and sums card sales too.
ReportTable FillSalesCashFlow(sd::Db& db, const QDate& from, const QDate& to, bool analysisForm = false);

QStringList DayBookKinds();
// The kinds above as report definitions, with their re-runs and toolbar buttons.
void RegisterDayBooks();

}  // namespace reports::accounts
