// The sales report window's choices for the detail day books, the customer, salesman and agent
// reports, the tax listings, the category and manufacturer sales and the price lists, and the
// tax splits it hands to the display's own statements.
#include "reports/window/frmSalesReport.h"

#include "platform/Messages.h"
#include "reports/accounts/Statement.h"
#include "reports/sales/SalesReports.h"
#include "reports/statements/Statements.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace reportwin {

namespace {

namespace rf = reports::sales;

// A list's choice after its first entry ("<ALL>", "All", "ALL"); the first is no filter.
QString familyChoice(const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); }

// The comparison is exact and case-sensitive, so a key that differs in one letter matches no
// family and its options are left out.
bool keyIn(const QString& key, std::initializer_list<const char*> keys)
{
    for (const char* k : keys)
        if (key == QLatin1String(k))
            return true;
    return false;
}

}  // namespace

// Called at the end of request(), so it adds to options that already hold the search box text. The
// same combo carries different lists by node: cboSalesMan gives the tax mode for the detail day
// books but the salesman or the agent for others, which is why the branch has to be found by key
// before a combo is read. A key of no family leaves the request as it was.
void frmSalesReport::familyOptions(const QString& key, reports::ReportRequest& r) const
{
    QVariantMap& o = r.options;
    const auto opt = [&o](const char* name, const QVariant& v) { o.insert(QLatin1String(name), v); };
    // The tag can outlast the text it was chosen for, so a blank box counts as no customer (0)
    // whatever itemTag still holds.
    const qint64 customer = txtItem->text().trimmed().isEmpty() ? 0 : itemTag;
    if (keyIn(key, {rf::kDetailDayBook, rf::kDetailCategory, rf::kDetailTax})) {
        // Filter and caption travel separately: with the first entry "<ALL>" shown, the filter is
        // an empty string while the text option still carries "<ALL>".
        opt(rf::kOptMop, familyChoice(cboVchType));
        opt(rf::kOptListText, cboVchType->currentText());
        opt(rf::kOptTaxMode, familyChoice(cboSalesMan));
        opt(rf::kOptTaxModeText, cboSalesMan->currentText());
        opt(rf::kOptTaxRate, familyChoice(cboTaxPercent));
        // The list can be without a current row, and currentItem() is then null.
        opt(rf::kOptTypesText, cboMain->currentItem() ? cboMain->currentItem()->text() : QString());
    } else if (keyIn(key, {rf::kDetailCustomer, rf::kDetailManufacturer})) {
        // The list gets one id even when no customer is chosen, so a reader has to test the id for
        // 0 and not the list for emptiness.
        r.ids = {customer};
        opt(rf::kOptListText, cboVchType->currentText());
        if (key == QLatin1String(rf::kDetailManufacturer))
            opt(rf::kOptManufacturer, familyChoice(cboVchType));
    } else if (key == QLatin1String(rf::kCustomerItem)) {
        r.ids = {customer};
        opt(rf::kOptTaxMode, familyChoice(cboVchType));
        opt(rf::kOptSecondText, cboSalesMan->currentText());
    } else if (key == QLatin1String(rf::kSalesManItem)) {
        opt(rf::kOptSalesMan, familyChoice(cboSalesMan));
        opt(rf::kOptSummary, chkDosPrint->isChecked());
    } else if (key == QLatin1String(rf::kAgentItem)) {
        opt(rf::kOptAgentID, cboSalesMan->currentIndex() > 0 ? cboSalesMan->currentData().toLongLong() : 0);
        opt(rf::kOptSummary, chkDosPrint->isChecked());
    } else if (key == QLatin1String(rf::kTaxStatement)) {
        opt(rf::kOptTaxRate, familyChoice(cboTaxPercent));
        opt(rf::kOptTaxMode, familyChoice(cboSalesMan));
        opt(rf::kOptSummary, chkDosPrint->isChecked());
    } else if (key == QLatin1String(rf::kCategoryDetail)) {
        // The first entry stands for every category and is sent as id 0; a later entry sends the
        // id stored in its item data.
        opt(rf::kOptCategoryID, cboVchType->currentIndex() > 0 ? cboVchType->currentData().toLongLong() : 0);
        opt(rf::kOptCategoryText, cboVchType->currentText());
    } else if (keyIn(key, {rf::kManufacturerDetail, rf::kManufacturerCustomer, rf::kManufacturerFree, rf::kManufacturerCustomerItem})) {
        opt(rf::kOptManufacturer, familyChoice(cboVchType));
    } else if (keyIn(key, {rf::kPriceListAll, rf::kPriceListCategory, rf::kPriceListManufacturer})) {
        // These lists have no entry for every value: the one shown is the one listed.
        opt(rf::kOptCategoryID, cboVchType->currentData().toLongLong());
        opt(rf::kOptManufacturer, cboVchType->currentText());
        // With three rows of which the first and third are ticked, the option holds those two
        // texts in list order; with no tick it is an empty list.
        QStringList ticked;
        for (int i = 0; i < lstSelect->count(); ++i)
            if (lstSelect->item(i)->checkState() == Qt::Checked)
                ticked << lstSelect->item(i)->text();
        opt(rf::kOptPriceFields, ticked);
    }
}

// True means the key is dealt with, by a display or by a message, and cmdShowClick goes no
// further; false lets it try the registered reports. The request is changed in place.
bool frmSalesReport::familyShow(const QString& key, reports::ReportRequest& r, bool paper)
{
    namespace st = reports::statements;
    const QString dates = QStringLiteral(" FOR THE DATE \nFROM ") + reports::accounts::DateText(r.from) + QStringLiteral(" TO ") +
                          reports::accounts::DateText(r.to);
    // The options are replaced as a whole, dropping what request() gathered, so a branch that
    // needs a further option has to insert it after this call. Period and voucher types stay as
    // they were.
    const auto split = [&](const char* kind, const QString& title) {
        r.kind = QLatin1String(kind);
        r.title = title + dates;
        r.options = {{QLatin1String(st::kOptTaxType), cboSalesMan->currentText()}};
    };
    if (key == QLatin1String("TaxSplitDateWise")) {
        split(st::kTaxSplitSales, QStringLiteral("TAX SPLIT-UP OF SALES"));
    } else if (key == QLatin1String("TaxSplitDayBook")) {
        split(st::kTaxSplitDayBookSales, QStringLiteral("TAX SPLIT-UP DAYBOOK"));
        r.options.insert(QLatin1String(st::kOptLedgerID), 0);
    } else if (key == QLatin1String("TaxSplitDateCategory")) {
        // No category chosen: the list's first.
        if (cboVchType->count() > 0 && cboVchType->currentIndex() < 0)
            cboVchType->setCurrentIndex(0);
        split(st::kTaxSplitCategorySales, QStringLiteral("TAX SPLIT-UP OF CATEGORY ") + cboVchType->currentText());
        r.options.insert(QLatin1String(st::kOptCategoryID), cboVchType->currentData().toLongLong());
    } else if (key == QLatin1String(rf::kCustomerItem) && paper && r.ids.value(0) <= 0) {
        // The printed list is of one customer.
        sd::MsgBox(QStringLiteral("Select the party"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        txtItem->setFocus();
        // True although nothing was shown: false would send cmdShowClick on to print without a
        // party.
        return true;
    } else {
        return false;
    }
    // Reached by the three tax splits alone, since the other branches have returned; they go to
    // the grid even when plain paper is chosen.
    display(r);
    return true;
}

}  // namespace reportwin
