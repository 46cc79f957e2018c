#pragma once
// The reports of the order and service report windows. Show's choices become a report request
// (the dispatch), each report is a definition registered by its kind (the order lists by the
// builder's own name, the service reports by the window's caption and the report key), and the
// service lists print on plain paper through the banded reports. Nothing here needs a window.

#include "reports/analysis/AnalysisDispatch.h"

#include <optional>

namespace reports::analysis {

// The order lists' kinds.
inline constexpr char kCustomerWiseOrderList[] = "CustomerWiseOrderList";
inline constexpr char kItemWiseOrderList[] = "ItemWiseOrderList";
// The service reports' kinds are the window's caption followed by the report key.
inline constexpr char kServiceCaption[] = "Service  Report";
QString ServiceKind(const QString& key);

// Options of the order lists: the words the caption starts with (the report key, or the node's
// caption when a party or an item is chosen) and the search box's text.
inline constexpr char kOptCriteria[] = "Criteria";
inline constexpr char kOptChosenText[] = "ChosenText";

// The order window's choices when Show is pressed.
struct OrderChoices {
    QString key, caption;  // the selected node
    QString groupTag;      // its parent's tag: the orders' voucher type; empty on a root
    QDate from, to;
    QString searchText;    // txtItem as picked or typed
    QString searchTag;     // its id as text ("-1": none chosen)
};
// The order list the choices ask for, on a display of its own; nothing for a group or a root.
std::optional<Dispatch> DispatchOrder(const OrderChoices& choices);

// The service window's choices when Show is pressed.
struct ServiceChoices {
    QString key;
    QDate from, to;
    QString listText;    // cboVchType's text
    int listIndex = -1;  // its chosen entry (0: the entry put on top, "<ALL>" or "<None>")
    qint64 listId = 0;   // the entry's item data
    bool plainPaper = false;
};
struct ServiceDispatch {
    std::optional<Dispatch> shown;  // nothing: no report
    QString refusal;                // told with the exclamation icon, the list then takes the focus
};
// What Show runs: a report key outside the window's shows nothing; a list report with an empty
// list text is refused.
ServiceDispatch DispatchService(const ServiceChoices& choices);

// Registers the order lists and the service reports, and the service reports' printed forms
// (AnalysisPaperOf finds them by kind).
void RegisterOrderServiceReports();
// Each file's share of it.
void RegisterOrderReports();

}  // namespace reports::analysis
