#pragma once
// The sales return report window's reports on sales and purchase returns: day books, day book
// details of a tax mode or of a party, item-wise summaries, tax statements, and category and
// manufacturer summaries. Each is a report definition of the kind "Sales Return Report" followed
// by the report key, on the grid or as a printed form; the window's choices enter the SQL bound.

#include "reports/analysis/SelectorReportKit.h"

namespace reports::analysis {

inline constexpr char kReturnCaption[] = "Sales Return Report";
QString ReturnKind(const QString& key);

// The window's choices when Show is pressed.
struct ReturnChoices {
    QString key, caption;
    QDate from, to;
    int kindIndex = 0;  // cboMain: "All", "Sales", "Petty Sales", "Quotation"
    QString kindText;
    int mopIndex = 0;   // cboVchType: "All", "Cash", "Credit"
    QString mop;
    QString taxMode;    // cboSalesMan's text: the details' tax mode ("ALL" first for the statements)
    int taxModeIndex = 0;
    QString taxPercent;  // cboTaxPercent's text ("ALL" first)
    int taxPercentIndex = 0;
    QString searchText;  // txtItem and its Tag as a number (0 or less: none chosen)
    qint64 searchId = 0;
    bool plainPaper = false;
    bool summary = false;  // chkDosPrint, "Summary/Detail"
};

// The sales voucher types of cboMain's entry, which the display's nested statements take.
QStringList ReturnVoucherKinds(int kindIndex);

QStringList ReturnKeys();
// What Show does for the choices; nothing for a group or any other key.
std::optional<SelectorShow> DispatchReturn(const ReturnChoices& choices);

void RegisterReturnReports();

}  // namespace reports::analysis
