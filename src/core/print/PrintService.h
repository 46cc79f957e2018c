#pragma once
// The one way windows hand a filled BillPrintRecord to a print engine: the graphical layout
// engine or the text-mode engine, for print, preview, test print, cheque print or mail. The
// printing area installs the engines at start-up; without them the service says plainly that
// printing is not available and reports nothing printed.

#include "core/ui/WindowRegistry.h"

#include <QComboBox>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace sd::print {

enum class EngineKind { Graphical, TextMode };

struct PrintJob {
    QString formType;    // "Sales", "Accounts", "ChequePrinting"
    QString schemeName;
    QString vchType;     // the scheme's voucher type ("CHEQUE" + type for cheque schemes)
    QString rightsKey;   // the voucher type whose edit right guards changes to its schemes; empty: vchType
    EngineKind engine = EngineKind::Graphical;
    bool preview = false;   // shown for the user to look at (and print from)
    bool printNow = false;  // sent to the printer at once
    bool design = false;    // opened for designing the scheme (the voucher's "Test Print")
    bool mail = false;      // the bill mailed as PDF to mailTo (asked for when empty)
    QString mailTo;
    // Set: a mail's outcome is handed here instead of told (a window mailing many bills tells
    // them together).
    std::function<void(const sd::BillMailed&)> mailed;
    // The calling window's scheme list: a scheme saved under a new name is added to it, a
    // deleted one taken out.
    QPointer<QComboBox> schemeList;
    // The window that prints: kept from input while the engine works, then in front again with
    // the control that had the keyboard, a preview the engine left open above it. None: the
    // caller sees to its window itself.
    QPointer<QWidget> window;
};

// True when the job reached an engine.
using PrintHandler = std::function<bool(const PrintJob&)>;
PrintHandler setHandler(PrintHandler handler);  // returns the previous one
bool Run(const PrintJob& job);
// Whether a print engine is installed (windows that print many bills say so once, not per bill).
bool Available();
// The print window an engine left open for the user (a preview) brought to the front with the
// keyboard; false when none of that engine is open.
bool BringPreviewToFront(EngineKind engine);

inline constexpr const char* kNotAvailable =
    "Printing is not available in this version: the bill print engines are not installed yet.";

}  // namespace sd::print
