#pragma once
// The one way windows hand a filled BillPrintRecord to a print engine: the graphical layout
// engine or the text-mode engine, for print, preview or cheque print. Until the engines are
// installed the service says plainly that printing is not available and reports nothing printed.

#include <QString>
#include <functional>

namespace sd::print {

enum class EngineKind { Graphical, TextMode };

struct PrintJob {
    QString formType;    // "Sales", "Accounts", "ChequePrinting"
    QString schemeName;
    QString vchType;     // the scheme's voucher type ("CHEQUE" + type for cheque schemes)
    EngineKind engine = EngineKind::Graphical;
    bool preview = false;   // shown for the user to look at (and print from)
    bool printNow = false;  // sent to the printer at once
};

// True when the job reached an engine.
using PrintHandler = std::function<bool(const PrintJob&)>;
PrintHandler setHandler(PrintHandler handler);  // returns the previous one
bool Run(const PrintJob& job);
// Whether a print engine is installed (windows that print many bills say so once, not per bill).
bool Available();

inline constexpr const char* kNotAvailable =
    "Printing is not available in this version: the bill print engines are not installed yet.";

}  // namespace sd::print
