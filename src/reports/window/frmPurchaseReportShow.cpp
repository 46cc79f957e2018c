// Show [F6] of the purchase report window: the node's report as a request for a display window,
// its printed form on plain paper, the statements other windows build, the two bill printouts
// and the barcode window, with the window's choices.
#include "reports/window/frmPurchaseReport.h"

#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "core/print/BandedViewService.h"
#include "core/reports/BandedReport.h"
#include "core/ui/LauncherHooks.h"
#include "platform/Messages.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/purchase/PurchaseReports.h"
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

namespace rp = reports::purchase;
namespace rs = reports::sales;
namespace st = reports::statements;

// A combo's choice after its first entry ("<ALL>", "<All Item>"): the first is no filter.
QString chosenText(const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); }

QString dated(const QDate& d) { return reports::accounts::DateText(d); }

}  // namespace

bool frmPurchaseReport::missing(bool absent, const char* message, QWidget* focus)
{
    if (!absent)
        return false;
    sd::MsgBox(QLatin1String(message), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    focus->setFocus();
    return true;
}

// Reads the controls without changing them, for whichever node is chosen. Period, voucher types,
// date type and box text go into each request, the rest only for the nodes that use them. The kind
// decides the route later: cmdShowClick() displays or prints a kind the engine finds and hands the
// others to delegated().
reports::ReportRequest frmPurchaseReport::request(const QString& key) const
{
    reports::ReportRequest r;
    r.kind = rp::KindOf(key);
    r.from = dtpFrom->date();
    r.to = dtpTo->date();
    r.vchTypes.names = chosenVoucherTypes();
    QVariantMap& o = r.options;
    const auto opt = [&o](const char* name, const QVariant& v) { o.insert(QLatin1String(name), v); };
    opt(rp::kOptStockDate, cboDateType->currentIndex() == 1);
    opt(rs::kOptBoxText, txtItem->text());
    // The rate's number as the title shows it (0 for an entry that is no number).
    const double rate = cboTaxPercent->currentText().toDouble();
    if (key == QLatin1String(rp::kTaxModeDayBook) || key == QLatin1String(rp::kDetailTax) || key == QLatin1String(rp::kTaxStatement)) {
        // The filter and the wording travel separately: with "<ALL>" chosen the tax mode is empty
        // while its text still says "<ALL>" as on screen.
        opt(rs::kOptTaxMode, chosenText(cboVchType));
        opt(rs::kOptTaxModeText, cboVchType->currentText());
        opt(rp::kOptTaxPercentText, mdlMain::NumberText(rate));
        opt(rs::kOptSummary, chkDosPrint->isChecked());
    }
    // The option is left out for "<ALL>" at index 0, which keeps no filter apart from a rate of 0:
    // an entry "0" further down does send 0. A text that belongs to no entry, index -1, is sent as
    // a rate too.
    if (key == QLatin1String(rp::kDetailTax) && cboTaxPercent->currentIndex() != 0)
        opt(rp::kOptTaxPercent, rate);
    if (key == QLatin1String(rp::kCategoryWise)) {
        // "<All Item>" and no choice at all both become category 0.
        opt(rp::kOptCategoryID, cboVchType->currentIndex() > 0 ? cboVchType->currentData().toLongLong() : 0);
        opt(rp::kOptCategoryText, cboVchType->currentText());
    }
    if (key == QLatin1String(rp::kItemBatch)) {
        // With no entry chosen the box's text is the manufacturer.
        const int i = cboVchType->currentIndex();
        opt(rs::kOptManufacturer, i > 0 || i < 0 ? cboVchType->currentText() : QString());
    }
    // The list gets one id even when nothing is chosen, namely 0. cmdShowClick() stops that for
    // the item node, and for the supplier node when printing; the supplier display goes ahead with
    // it.
    if (key == QLatin1String(rp::kDetailSupplier) || key == QLatin1String(rp::kItemWise))
        r.ids = {tagId()};
    return r;
}

// A report asks for a window of its own unless shared is set, which only the tax ledger does.
void frmPurchaseReport::display(const reports::ReportRequest& r, bool shared)
{
    // Drill-downs from these reports take no local-item condition.
    showReport(r, !shared, QStringLiteral("frmReportsDisplay"),
               {{QStringLiteral("gblnLocal"), false}, {QStringLiteral("gblnLocalVisible"), false}});
}

// The statements of the display windows the purchase choices are handed to.
void frmPurchaseReport::delegated(const QString& key, reports::ReportRequest r)
{
    const QString from = dated(r.from), to = dated(r.to);
    const QString taxType = cboVchType->currentText();
    const bool stockDate = cboDateType->currentIndex() == 1;
    // The request comes by value, so the caller's copy is untouched. Only its options are dropped,
    // as request() chose them for the purchase reports; period and voucher types stay unless a
    // branch below replaces them.
    r.options.clear();
    if (key == QLatin1String("Purchase Ledger")) {
        const QString entry = cboTaxPercent->currentText();
        const st::TaxLedgerChoice c = st::ParseTaxLedgerEntry(entry);
        r.kind = QLatin1String(st::kTaxLedger);
        r.options = {{QLatin1String(st::kOptPercentage), c.percentage},
                     {QLatin1String(st::kOptTaxable), c.taxable},
                     {QLatin1String(st::kOptSales), false},
                     {QLatin1String(st::kOptCess), c.cess}};
        r.title = QStringLiteral("Sales Ledger Report ") + entry + QStringLiteral(" between ") + from + QStringLiteral(" and ") + to;
        display(r, true);
    } else if (key == QLatin1String("SupplierWiseTax")) {
        // A blank box must not carry an id along, so the tag is put back before tagId() reads it
        // below.
        if (txtItem->text().trimmed().isEmpty())
            itemTag = QStringLiteral("0");
        r.kind = QLatin1String(st::kSupplierWiseTax);
        r.options = {{QLatin1String(st::kOptTaxType), taxType},
                     {QLatin1String(st::kOptLedgerID), tagId()},
                     {QLatin1String(st::kOptSummary), chkDosPrint->isChecked()},
                     {QLatin1String(st::kOptStockDate), stockDate}};
        r.title = QStringLiteral("Sales Tax Report Supplier ") + txtItem->text() + QStringLiteral("  ") + taxType;
        display(r);
    } else if (key == QLatin1String("TaxSplitDateWise") || key == QLatin1String("TaxSplitDateCategory") ||
               key == QLatin1String("TaxSplitDayBook") || key == QLatin1String("TaxSplitDayBookSalesTaxWise")) {
        const QString period = QStringLiteral(" \nFROM ") + from + QStringLiteral(" TO ") + to;
        r.options = {{QLatin1String(st::kOptTaxType), taxType}, {QLatin1String(st::kOptStockDate), stockDate}};
        if (key == QLatin1String("TaxSplitDateWise")) {
            r.kind = QLatin1String(st::kTaxSplitPurchase);
            r.title = QStringLiteral("TAX SPLIT-UP OF PURCHASE FOR THE DATE") + period;
        } else if (key == QLatin1String("TaxSplitDateCategory")) {
            // Without a current entry the data would read as 0 and the title would take whatever
            // text the box shows. Choosing the first entry makes the id and the title name the
            // same category.
            if (cboTaxPercent->currentIndex() < 0 && cboTaxPercent->count() > 0)
                cboTaxPercent->setCurrentIndex(0);
            r.kind = QLatin1String(st::kTaxSplitCategoryPurchase);
            r.options.insert(QLatin1String(st::kOptCategoryID), cboTaxPercent->currentData().toLongLong());
            r.title = QStringLiteral("TAX SPLIT-UP CATEGORY ") + cboTaxPercent->currentText() + QStringLiteral(" FOR THE DATE") + period;
        } else {
            // The two day book nodes differ only in their kind; ledger 0 and the title are common
            // to both.
            r.kind = QLatin1String(key == QLatin1String("TaxSplitDayBook") ? st::kTaxSplitDayBookPurchase : st::kTaxSplitPerBill);
            r.options.insert(QLatin1String(st::kOptLedgerID), 0);
            r.title = QStringLiteral("TAX SPLIT-UP DAYBOOK") + period;
        }
        display(r);
    } else if (key == QLatin1String("Outstanding")) {
        r.kind = QLatin1String(st::kOutstanding);
        // The report is asked for a single day, so the To date fills both ends and the disabled
        // From box has no say. The ticked voucher types are dropped as well.
        r.from = r.to;
        r.vchTypes = {};
        r.options = {{QLatin1String(st::kOptSalesSide), false}, {QLatin1String(st::kOptArea), QStringLiteral("<ALL>")}};
        display(r);
    } else if (key == QLatin1String("Supplier Ledger")) {
        // The message names a customer in this window too.
        if (missing(tagId() == 0, "Select a Customer", txtItem))
            return;
        // Past the check the tag is a real id. This statement goes to the accounts display rather
        // than through display(), so it carries neither the ticked voucher types nor the two
        // local-item settings.
        r.kind = QLatin1String(reports::accounts::kFillLedger);
        r.ids = {tagId()};
        r.vchTypes = {};
        r.options = {{QLatin1String(reports::accounts::kOptAliasName), txtItem->text()}};
        showReport(r, false, QStringLiteral("frmAccDisplay"));
    }
}

// One bill by its typed number (the lowest id when two voucher types hold it; none prints the
// report empty) through the report's own command.
void frmPurchaseReport::printBill(const QString& name)
{
    // The number is looked up once, at the press, so later typing in the box does not change which
    // bill the opened view shows.
    const qint64 id = rp::BillIdOfNumber(sd::gcnCompany(), txtItem->text());
    std::optional<reports::BandedReport> report = reports::OpenBandedReport(name);
    if (!report)
        return;
    const reports::BandedReport shown = *report;
    // The fill function can be called after this method has returned, which is why the report and
    // the id are captured by value; references to these locals would dangle.
    sd::bandedview::Show({shown, [shown, id] { return reports::FillBandedReport(sd::gcnCompany(), shown, std::nullopt, {id}); }});
}

// Checks come first, then the nodes with a printout or window of their own, then the engine's
// reports, and last the statements of delegated(). Each check tests the key before calling
// missing(), so a message appears only on the node it belongs to.
void frmPurchaseReport::cmdShowClick()
{
    const QString key = selectedKey();
    // Leaves the date type on the invoice date when nothing is chosen, before request() reads it.
    if (cboDateType->currentIndex() < 0)
        cboDateType->setCurrentIndex(0);
    try {
        // Taken before the checks, which is harmless as a failed check returns without using it.
        const reports::ReportRequest r = request(key);
        const bool paper = optPainPaper->isChecked();
        if (key == QLatin1String(rp::kItemWise) && missing(tagId() == 0, "Select an item", txtItem))
            return;
        // Only the printed form insists on a supplier; on the display the box may stay blank.
        if (paper && key == QLatin1String(rp::kDetailSupplier) && missing(tagId() == 0, "Select a Supplier", txtItem))
            return;
        // Only a list with no current entry counts as missing: "<All Item>" at index 0 passes and
        // prints with category 0.
        if (paper && key == QLatin1String(rp::kCategoryWise) && missing(cboVchType->currentIndex() < 0, "Select a Category", cboVchType))
            return;
        if (key == QLatin1String("Unregistered Dealer")) {
            printBill(QStringLiteral("rptPurchaseBill_Form8"));
        } else if (key == QLatin1String("Batch Code")) {
            printBill(QStringLiteral("rptPurchaseBill"));
        } else if (key == QLatin1String("Barcode Print")) {
            sd::launcher::OpenOrSay({QStringLiteral("frmBarCodePrint"), QStringLiteral("Barcode Manager"), QString(), false, 0, {}});
        } else if (reports::FindReport(r.kind)) {
            // PaperOf() is asked only when plain paper is chosen. Without a form for the report,
            // or when printPaper() returns false, the same request opens on the display instead.
            const std::optional<rs::SalesPaper> form = paper ? rp::PaperOf(sd::gcnCompany(), r) : std::nullopt;
            if (!(form && printPaper(*form)))
                display(r);
        } else {
            // A group node shows nothing.
            delegated(key, r);
        }
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    }
}

}  // namespace reportwin
