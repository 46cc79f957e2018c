// Show's branches of the stock value reports: the window's choices read into a request, then the
// report in the display window (the rate checks and the listings in the accounts display, the
// dated batch statements there whatever the output), or its printed form on plain paper.
#include "reports/window/frmStockReport.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "platform/Messages.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockValueReports.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace reportwin {

namespace rst = reports::stock;

// Turns a tree key and the window's widgets into one report run. registerStockValueBranches binds
// each key to show with an Output and a usesItem flag; show checks the choices, builds the request
// once and hands that same request to the paper or to the display.
struct StockValueShow {
    // How a branch treats the plain paper option. Grid tries paper first and falls back to the
    // display; Accounts and GridAlways ignore the option and differ only in the display window
    // they open; GridOnly shows nothing while paper is chosen.
    enum class Output { Grid, Accounts, GridAlways, GridOnly };

    // Reads the widgets as they stand, so show must settle the group list and check the item
    // before calling it.
    static reports::ReportRequest request(frmStockReport& w, const QString& key)
    {
        reports::ReportRequest r;
        r.kind = rst::KindOf(key);
        r.from = w.dtpFrom->date();
        r.to = w.dtpTo->date();
        r.ids = {w.itemTag};
        QVariantMap& o = r.options;
        o.insert(QLatin1String(rst::kOptItemClasses), w.itemClassText());
        // A partially checked box means no preference: the option is left out altogether, which is
        // different from sending 0. A box hidden for this report is left out the same way, so a
        // tick remaining from another report has no effect. isVisibleTo asks about the box
        // relative to the window, so it does not depend on the window itself being on screen.
        if (w.chkConversion->isVisibleTo(&w) && w.chkConversion->checkState() != Qt::PartiallyChecked)
            o.insert(QLatin1String(rst::kOptLocal), w.chkConversion->checkState() == Qt::Checked ? 1 : 0);
        if (w.chkDamagedStock->isVisibleTo(&w) && w.chkDamagedStock->checkState() != Qt::PartiallyChecked)
            o.insert(QLatin1String(rst::kOptDamaged), w.chkDamagedStock->checkState() == Qt::Checked ? 1 : 0);
        o.insert(QLatin1String(rst::kOptCosting), w.cboCosting->currentIndex());
        o.insert(QLatin1String(rst::kOptChoice), w.cboVchType->currentText());
        o.insert(QLatin1String(rst::kOptChoiceIndex), w.cboVchType->currentIndex());
        o.insert(QLatin1String(rst::kOptChoiceId), w.cboVchType->currentData().toLongLong());
        o.insert(QLatin1String(rst::kOptAll), w.cboVchType->currentIndex() <= 0);
        // Both the first entry and no selection send 0; a later entry sends the id stored with it.
        o.insert(QLatin1String(rst::kOptSelectId), w.cboSelect->currentIndex() > 0 ? w.cboSelect->currentData().toLongLong() : 0);
        o.insert(QLatin1String(rst::kOptBoxText), w.txtItem->text());
        o.insert(QLatin1String(rst::kOptCompany), AppState.gstrCompanyName);
        return r;
    }

    static void show(frmStockReport& w, const QString& key, Output output, bool usesItem)
    {
        // A member without "<ALL>" applies its first group when none is chosen.
        if (w.cboVchType->currentIndex() < 0 && w.cboVchType->count() > 0)
            w.cboVchType->setCurrentIndex(0);
        // Only branches that use the item are stopped here; for the others the text in the box
        // does not matter. An empty box passes and leaves the item open.
        if (usesItem && !w.txtItem->text().isEmpty() && w.itemTag <= 0) {
            // A typed name that was never picked names no item: it would list every one.
            QApplication::restoreOverrideCursor();
            sd::MsgBox(QStringLiteral("Please select the item properly"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            // The wait cursor is lifted for the message and set again, so the stack of override
            // cursors is as deep on return as it was on entry.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            w.txtItem->setFocus();
            return;
        }
        const reports::ReportRequest r = request(w, key);
        const bool paper = w.optPainPaper->isChecked();
        if (paper && output == Output::GridOnly)
            return;
        if (paper && (output == Output::Grid)) {
            // An empty result from ValuePaperOf or a false from printPaper does not end the run:
            // it goes on to the display below with the same request.
            if (const std::optional<reports::sales::SalesPaper> p = rst::ValuePaperOf(sd::gcnCompany(), r); p && frmStockReport::printPaper(*p))
                return;
        }
        // Here partially checked counts as false, since the display takes a plain yes or no where
        // the request could leave the option out.
        const bool local = w.chkConversion->isVisibleTo(&w) && w.chkConversion->checkState() == Qt::Checked;
        frmStockReport::showReport(r, true, output == Output::Accounts ? QStringLiteral("frmAccDisplay") : QStringLiteral("frmReportsDisplay"),
                                   {{QStringLiteral("gblnLocal"), local}, {QStringLiteral("gblnLocalVisible"), local}});
    }
};

void registerStockValueBranches()
{
    using O = StockValueShow::Output;
    const struct {
        const char* key;
        O output;
        bool usesItem;
    } branches[] = {
        {rst::kValueAllItems, O::Grid, false},       {rst::kValueTaxInclusive, O::GridOnly, false},
        {rst::kValueCommodity, O::Grid, false},      {rst::kValueOpening, O::Grid, false},
        {rst::kStockNegative, O::Grid, false},       {rst::kStockZero, O::Grid, false},
        {rst::kValueCategory, O::Grid, false},       {rst::kValueCategoryMaker, O::Grid, false},
        {rst::kValueMaker, O::Grid, false},          {rst::kValueMakerCategory, O::Grid, false},
        {rst::kValueBatch, O::Grid, true},           {rst::kValueBatchExpiry, O::GridAlways, true},
        {rst::kValueExpired, O::GridAlways, true},   {rst::kBelowPrate, O::Accounts, false},
        {rst::kBelowCrate, O::Accounts, false},      {rst::kValueTax, O::Grid, false},
        {rst::kReorderItem, O::Grid, true},          {rst::kReorderMaker, O::Grid, false},
        {rst::kReorderCategory, O::Grid, false},     {rst::kFastMoving, O::Grid, false},
        {rst::kNonMoving, O::Grid, false},           {rst::kStockMigration, O::Accounts, false},
        {rst::kAccountsMigration, O::Accounts, false},
    };
    // The key is copied into a QString and the other two members are captured by value, because
    // the lambda is kept after this function and its local table are gone.
    for (const auto& b : branches) {
        const QString key = QLatin1String(b.key);
        frmStockReport::addBranch(key, [key, output = b.output, usesItem = b.usesItem](frmStockReport& w) {
            StockValueShow::show(w, key, output, usesItem);
        });
    }
}

}  // namespace reportwin
