// Show [F6] of the sales report window: the node's report as a request for a display window
// (a new one per report, the tax ledger in the shared one), its printed form on plain paper, the
// delegated statements and the counter registers with the window's choices.
#include "reports/window/frmSalesReport.h"

#include "core/db/Connections.h"
#include "core/print/BandedViewService.h"
#include "core/ui/LauncherHooks.h"
#include "platform/Messages.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Registers.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/sales/SalesReports.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/Statements.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>

namespace reportwin {

namespace {

namespace rs = reports::sales;

// The cash desk choice is compared with this text and not by index, so it has to match the list's
// entry exactly.
const QString kEveryEntry = QStringLiteral("<ALL>");

// The keys this window's Show hands to the day book operation: those of no report family.
bool dayBookKey(const QString& key)
{
    // The entries are compared letter by letter with the node's key. The list is consulted last in
    // Show: a key found here that no earlier branch took gets the "not available" message, while
    // one not found, such as a group node, passes in silence. A respelt entry would therefore turn
    // the message into no reaction at all.
    static const QStringList families = {
        "Sales Ledger", "TaxSummary", "CashDesk Detail", "SalesManwise CashDesk Detail", "Sales Customer-Item", "CustomerWiseTax",
        "Outstanding", "Sales DayBook Tax Type", "Sales DayBook TaxSplit Row wise", "Sales DayBook Detail",
        "Sales DayBook Detail Customer wise", "Sales DayBook Detail Category", "Sales DayBook Detail Tax", "SalesManItem", "SalesMan",
        "SalesManCommission", "AgentItem", "Agent", "VAT Sales", "Top Customer", "Sales DayBook Detail Manufacturer",
        "Sales DayBook Detail Customer", "Sales Item wise", "Sales Item BatchCode", "Sales Item wise Summary", "TaxSplitDateWise",
        "Details of Sales (KARNATAKA)", "Details of Sales (MHVAT) J1", "Details of Sales (TNVAT)", "TaxSplitDayBook",
        "TaxSplitDateCategory", "Sales Tax Statemnt", "Customer Ledger", "Customer History", "Ageing Analysis",
        "Sales Category wise Summary", "Sales Category wise Detail", "Sales Manufacturer wise Summary",
        "Sales Manufacturer Wise Customer", "Sales Manufacturer Wise Free", "Sales Manufacturer Wise Customer & Item",
        "Sales Manufacturer wise Detail", "Price ListAll", "Price ListCategory", "Price ListManufacturer"};
    return !families.contains(key);
}

// A combo's choice after its first entry ("<ALL>", "All", "<None>"): the first is no filter.
QString chosenText(const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); }
// An entry whose item data is no number also gives 0, the same value as no filter.
qint64 chosenId(const QComboBox* c) { return c->currentIndex() > 0 ? c->currentData().toLongLong() : 0; }

}  // namespace

// True means there is no customer and the caller must stop; the message has been shown and the
// focus is back in the search box. An emptied box first clears the tag, so a customer chosen
// earlier is not used again by accident.
bool frmSalesReport::needCustomer()
{
    if (txtItem->text().isEmpty())
        itemTag = 0;
    if (itemTag != 0)
        return false;
    sd::MsgBox(QStringLiteral("Select a Customer"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    txtItem->setFocus();
    return true;
}

// Builds the request from the window's present state without changing the window. A key with no
// branch of its own still gets kind, period, voucher types and box text, and cmdShowClick may then
// replace kind, options or period for the statements it delegates.
reports::ReportRequest frmSalesReport::request(const QString& key) const
{
    namespace la = reports::accounts;
    reports::ReportRequest r;
    r.kind = rs::KindOf(key);
    r.from = dtpFrom->date();
    r.to = dtpTo->date();
    // With no type ticked this is the full list of types, not an empty one.
    r.vchTypes.names = tickedVoucherTypes();
    QVariantMap& o = r.options;
    const auto opt = [&o](const char* name, const QVariant& v) { o.insert(QLatin1String(name), v); };
    opt(rs::kOptBoxText, txtItem->text());
    if (key == QLatin1String(rs::kDayBook) || key == QLatin1String(rs::kCancelled)) {
        opt(rs::kOptMop, chosenText(cboVchType));
        opt(rs::kOptSalesManID, chosenId(cboSalesMan));
        opt(rs::kOptSalesMan, chosenText(cboSalesMan));
        opt(rs::kOptArea, chosenText(cboTaxPercent));
        opt(rs::kOptAreaText, cboTaxPercent->currentText());
        opt(rs::kOptUserID, chosenId(cbouserName));
        // The check box serves as the summary switch here; the choice of paper comes from
        // optPainPaper.
        opt(rs::kOptSummary, chkDosPrint->isChecked());
    } else if (key == QLatin1String(rs::kDayBookSplit) || key == QLatin1String(rs::kUserWiseItem)) {
        opt(rs::kOptUserID, chosenId(cbouserName));
        opt(rs::kOptUserText, cbouserName->currentText());
    } else if (key == QLatin1String(rs::kTaxTypeDayBook) || key == QLatin1String(rs::kTaxSplitRows)) {
        opt(rs::kOptTaxMode, chosenText(cboSalesMan));
        opt(rs::kOptTaxModeText, cboSalesMan->currentText());
    } else if (key == QLatin1String(rs::kItemWise)) {
        // The ids stay empty unless the box has text and an item was really chosen, so a leftover
        // tag does not narrow the report.
        if (!txtItem->text().trimmed().isEmpty() && itemTag > 0)
            r.ids = {itemTag};
    } else if (key == QLatin1String(rs::kItemSummary)) {
        if (!txtItem->text().isEmpty())
            r.ids = {itemTag};
    } else if (key == QLatin1String(rs::kItemBatch)) {
        opt(rs::kOptManufacturer, chosenText(cboVchType));
    } else if (key == QLatin1String(rs::kCustomerDayBook)) {
        r.ids = {itemTag};
    } else if (key == QLatin1String(rs::kCashDesk) || key == QLatin1String(rs::kCashDeskSalesMan)) {
        // The ticked voucher types are dropped, as the cash desk reports do not take them from
        // this window.
        r.vchTypes = {};
        if (key == QLatin1String(rs::kCashDeskSalesMan) && cboVchType->currentText() != kEveryEntry)
            opt(rs::kOptSalesMan, cboVchType->currentText());
    } else if (key == QLatin1String("User Wise") || key == QLatin1String("Computer Wise") || key == QLatin1String("User Wise Detail") ||
               key == QLatin1String("Computer Wise Detail")) {
        // Two tests on the key select among four registers: "Computer Wise Detail" starts with
        // "Computer" and ends with "Detail", so it becomes the detail register by computer, while
        // "User Wise" becomes the plain one by user.
        const bool computer = key.startsWith(QLatin1String("Computer"));
        r.kind = QLatin1String(key.endsWith(QLatin1String("Detail")) ? la::kSalesCounterReportDetail : la::kSalesCounterReport);
        // Removes the box text stored above; it has to come before the register's own options,
        // which would otherwise be lost.
        o.clear();
        opt(la::kOptComputerName, computer ? cbouserName->currentText() : QString());
        // The same combo lists computers or users by node. One of the two filters is filled and
        // the other is left blank or 0.
        opt(la::kOptUserID, computer ? 0 : cbouserName->currentData().toLongLong());
        opt(la::kOptReportType, computer ? QStringLiteral("COMPUTERWISE") : QStringLiteral("USERWISE"));
        opt(la::kOptInvRange, txtItem->text());
    }
    // Comes last, after the clearing above, so that the family's options survive.
    familyOptions(key, r);
    return r;
}

// A report that fails says so as this window's Show does, with the information icon.
void frmSalesReport::display(const reports::ReportRequest& r, bool shared, const QStringList& hiddenButtons)
{
    // Every report opens a display of its own (the tax ledger the shared one), whose drill-downs
    // take no local-item condition.
    showReport(r, !shared, QStringLiteral("frmReportsDisplay"),
               {{QStringLiteral("gblnLocal"), false},
                {QStringLiteral("gblnLocalVisible"), false},
                {QStringLiteral("InformationOnFailure"), true},
                {QStringLiteral("HiddenButtons"), hiddenButtons}});
}

// The false asks for no new window, where display() asks for one unless told to share. Successive
// statements therefore go to the shared accounts display.
void frmSalesReport::accountsDisplay(const reports::ReportRequest& r)
{
    showReport(r, false, QStringLiteral("frmAccDisplay"), {{QStringLiteral("InformationOnFailure"), true}});
}

// The report's printed form; false when it has none.
bool frmSalesReport::printed(const reports::ReportRequest& r)
{
    // False comes back both when the request has no paper form and when printPaper reports false;
    // the callers then fall back to the grid.
    const std::optional<rs::SalesPaper> paper = rs::PaperOf(r);
    return paper && printPaper(*paper);
}

// Tests run from the special to the general: the delegated statements by key, then familyShow,
// then any kind the engine has registered, then the counter registers. A new node that needs its
// own options or title must be placed before the FindReport test, or the general branch will take
// it if its kind is registered.
void frmSalesReport::cmdShowClick()
{
    namespace st = reports::statements;
    const QString key = selectedKey();
    // Has to precede request(), which reads the combo: with no current entry, its text would be
    // empty and its data invalid.
    if (cboVchType->count() > 0 && cboVchType->currentIndex() < 0)
        cboVchType->setCurrentIndex(0);
    try {
        reports::ReportRequest r = request(key);
        // Plain paper matters to the customer day book, the customer-item list and the registered
        // reports; the other branches show a display whatever is chosen.
        const bool paper = optPainPaper->isChecked();
        if (key == QLatin1String("Sales Ledger")) {
            const QString entry = cboTaxPercent->currentText();
            // The combo entry is split into percentage, taxable and cess for the options, while
            // the title keeps the entry as the user saw it.
            const st::TaxLedgerChoice c = st::ParseTaxLedgerEntry(entry);
            r.kind = QLatin1String(st::kTaxLedger);
            r.options = {{QLatin1String(st::kOptPercentage), c.percentage},
                         {QLatin1String(st::kOptTaxable), c.taxable},
                         {QLatin1String(st::kOptSales), true},
                         {QLatin1String(st::kOptCess), c.cess}};
            r.title = QStringLiteral("Sales Ledger Report ") + entry + QStringLiteral(" between ") + reports::accounts::DateText(r.from) +
                      QStringLiteral(" and ") + reports::accounts::DateText(r.to);
            // True selects the shared display, so a second tax ledger does not open another
            // window.
            display(r, true);
        } else if (key == QLatin1String("TaxSummary")) {
            r.kind = QStringLiteral("TaxSummary");
            // Drops the box text that request() put in; period and voucher types remain.
            r.options.clear();
            display(r);
        } else if (key == QLatin1String("CustomerWiseTax")) {
            // Clears a tag left from an earlier choice, so that a blank box sends LedgerID 0.
            if (txtItem->text().trimmed().isEmpty())
                itemTag = 0;
            r.kind = QStringLiteral("CustomerWiseTax");
            r.options = {{QStringLiteral("TaxType"), cboVchType->currentText()},
                         {QStringLiteral("LedgerID"), itemTag},
                         {QStringLiteral("Summary"), chkDosPrint->isChecked()}};
            r.title = QStringLiteral("Sales Tax Report Customer ") + txtItem->text() + QStringLiteral("  ") + cboSalesMan->currentText();
            display(r);
        } else if (key == QLatin1String("Outstanding")) {
            r.kind = QLatin1String(st::kOutstanding);
            // The statement is as on one date: with a period of the 1st to the 31st, both ends
            // become the 31st. The voucher types are emptied for the same reason that they play no
            // part in the choice.
            r.from = r.to;
            r.vchTypes = {};
            r.options = {{QLatin1String(st::kOptSalesSide), true}, {QLatin1String(st::kOptArea), cboSalesMan->currentText()}};
            display(r);
        } else if (key == QLatin1String("Customer Ledger") || key == QLatin1String("Customer History")) {
            if (needCustomer())
                return;
            // Read after needCustomer(), which may reset the tag; from here it is known not to be
            // 0.
            r.ids = {itemTag};
            r.vchTypes = {};
            if (key == QLatin1String("Customer Ledger")) {
                r.kind = QLatin1String(reports::accounts::kFillLedger);
                // The options are replaced, so the ledger receives the box text as its alias name
                // and nothing else from the window.
                r.options = {{QLatin1String(reports::accounts::kOptAliasName), txtItem->text()}};
                accountsDisplay(r);
            } else {
                r.kind = QLatin1String(st::kCustomerHistory);
                r.options.clear();
                display(r);
            }
        } else if (key == QLatin1String("Ageing Analysis")) {
            // The ageing is as on the To date, over every area (the node offers no area list).
            QVariantList bands;
            // Every row is passed on with its tick as a flag, unlike the price lists, which send
            // the ticked rows alone. Three rows with one tick give three entries, one of them with
            // Ticked true.
            for (int i = 0; i < lstSelect->count(); ++i)
                bands << QVariantMap{{QStringLiteral("Value"), lstSelect->item(i)->text()},
                                     {QStringLiteral("Ticked"), lstSelect->item(i)->checkState() == Qt::Checked}};
            r.kind = QLatin1String(st::kColumnAgeing);
            r.from = r.to;
            r.vchTypes = {};
            r.options = {{QLatin1String(st::kOptAgeingBands), bands}, {QLatin1String(st::kOptAgeingForm), QLatin1String(st::kAgeingTorma)}};
            // As on one date, the ageing cannot be refreshed over a period nor opened as a day book.
            display(r, false, {QStringLiteral("Refresh"), QStringLiteral("DayBook")});
        } else if (key == QLatin1String(rs::kCustomerDayBook)) {
            if (needCustomer())
                return;
            r.ids = {itemTag};
            // The grid opens in two cases: the user did not choose plain paper, or the printed
            // form did not come about.
            if (!(paper && printed(r)))
                display(r);
        } else if (familyShow(key, r, paper)) {
            // Shown, or stopped with its message.
        } else if (reports::FindReport(r.kind)) {
            if (!(paper && printed(r)))
                display(r);
        } else if (r.kind == QLatin1String(reports::accounts::kSalesCounterReport) ||
                   r.kind == QLatin1String(reports::accounts::kSalesCounterReportDetail)) {
            // request() has already put in the register's kind and options, so nothing is added
            // here.
            accountsDisplay(r);
        } else if (!dayBookKey(key)) {
            sd::ShowInfo(sd::launcher::NotAvailableText(trvMain->currentItem()->text(0)));
        }
        // A group node shows nothing.
    } catch (const std::exception& e) {
        // Covers building the request as well as showing and printing it, so a failure in any of
        // these ends in a message and leaves the window open for another try.
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    }
}

}  // namespace reportwin
