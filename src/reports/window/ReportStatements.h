#pragma once
// The requests the program sends to the display windows, as they are: the launcher's statements
// ("Statement" with "FromDate", "ToDate", "NewInstance" or "SingleInstance", "HelpContext",
// "VchTypeSql", "blnDetail", "blnShowOnly"), a ledger's statement ("Statement" "FillLedger" with
// "LedgerID", the dates and "AliasName"), a report by name ("Report") and a caption ("Title").
// Each names a statement procedure; here it becomes the report kind the engine computes.

#include "core/ui/WindowRegistry.h"
#include "reports/engine/ReportRegistry.h"

namespace reportwin {

struct Statement {
    QString kind;  // the report kind the engine registers
    QString name;  // the window's name in "The ... window is not available in this version."
};

// The kind and name of a statement procedure, a report name or a kind ("FillCashFlow" is the kind
// "CashFlow", named "Cash Flow"); a name not listed is its own kind and name.
Statement StatementOf(const QString& statement);

// The statement a request names ("Statement", else "Report"); empty when it names none.
QString StatementNamed(const sd::OpenRequest& open);

// The report a request asks for: its kind, period (the working date where none is given), the
// ledger ("LedgerID", else the request's id), voucher types, detail and caption; every other
// option goes with it as it came.
reports::ReportRequest RequestOf(const sd::OpenRequest& open);

}  // namespace reportwin
