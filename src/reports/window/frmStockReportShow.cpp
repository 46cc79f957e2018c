// Show [F6] of the stock report window: the filters read once into the request's options, then
// the node's report: a display window of its own, a printed report on plain paper, or the
// statements the display builds (ledgers, ageing, the serial-number register). The value
// reports come as branches of their own (frmStockReportValues.cpp).
#include "reports/window/frmStockReport.h"

#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/print/BandedViewService.h"
#include "platform/Messages.h"
#include "reports/accounts/Registers.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/stock/StockReports.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTreeWidget>

namespace reportwin {

namespace rst = reports::stock;

namespace {

const QString kEveryStockEntry = QStringLiteral("<ALL>");

QHash<QString, frmStockReport::Branch>& stockBranches()
{
    // Created on first use, so branches can be added before any window exists and regardless of
    // the order in which files are initialised.
    static QHash<QString, frmStockReport::Branch> b;
    return b;
}

}  // namespace

// A second branch for the same key replaces the first.
void frmStockReport::addBranch(const QString& key, Branch branch) { stockBranches().insert(key, std::move(branch)); }

// What one Show reads of the window.
struct StockShow {
    frmStockReport& w;
    // Both stay false for a clear, greyed or hidden "LOCAL" box; Show sets the two together when
    // it is ticked.
    bool local = false, localVisible = false;

    reports::ReportRequest request(const QString& kind) const
    {
        reports::ReportRequest r;
        r.kind = kind;
        r.from = w.dtpFrom->date();
        r.to = w.dtpTo->date();
        QVariantMap& o = r.options;
        o.insert(QLatin1String(rst::kOptItemClasses), w.itemClassText());
        // Three outcomes: ticked sends 1, clear sends 0, and greyed or hidden sends no option at
        // all, which means no filter. isVisibleTo asks about the box within its window, so the
        // answer does not depend on the window itself being on screen.
        if (w.chkConversion->isVisibleTo(&w) && w.chkConversion->checkState() != Qt::PartiallyChecked)
            o.insert(QLatin1String(rst::kOptLocal), w.chkConversion->checkState() == Qt::Checked ? 1 : 0);
        // A tick left over from another node does not count while the box is hidden.
        o.insert(QLatin1String(rst::kOptRefresh), w.chkrefresh->isVisibleTo(&w) && w.chkrefresh->isChecked());
        o.insert(QLatin1String(rst::kOptCosting), w.cboCosting->currentIndex());
        o.insert(QLatin1String(rst::kOptChoice), w.cboVchType->currentText());
        // Index 0 is the place of the all entry and -1 means nothing chosen; both set the flag. At
        // index 3 it is false and the text above names the choice.
        o.insert(QLatin1String(rst::kOptAll), w.cboVchType->currentIndex() <= 0);
        o.insert(QLatin1String(rst::kOptBoxText), w.txtItem->text());
        return r;
    }
    void display(const reports::ReportRequest& r, const QString& windowClass = QStringLiteral("frmReportsDisplay")) const
    {
        frmStockReport::showReport(r, true, windowClass,
                                   {{QStringLiteral("gblnLocal"), local}, {QStringLiteral("gblnLocalVisible"), localVisible}});
    }
    // The movement statement on plain paper (rptStock).
    bool printed(const reports::ReportRequest& r) const
    {
        // Either step may come back empty: no paper form for this request, or no report of that
        // name. Both give false, and the caller then opens the display instead.
        const std::optional<rst::StockPaper> paper = rst::PaperOf(sd::gcnCompany(), r);
        std::optional<reports::BandedReport> report = paper ? reports::OpenBandedReport(paper->report) : std::nullopt;
        if (!report)
            return false;
        // The heading must be set before the copy below is taken, because the copy is what gets
        // filled and shown.
        if (reports::BandControl* heading = report->control(QStringLiteral("lblHeading")))
            heading->caption = paper->heading;
        const reports::ReportQuery query = paper->query;
        const reports::BandedReport shown = *report;
        // Report and query are captured by value, so the fill does not depend on this function's
        // locals.
        sd::bandedview::Show({shown, [shown, query] { return reports::FillBandedReport(sd::gcnCompany(), shown, query); }});
        return true;
    }
};

void frmStockReport::cmdShowClick()
{
    const QString key = selectedKey();
    // Some rows show the combo without filling it, and a fill may have failed. The added entry
    // becomes the current one, so the request has a choice text and counts as all.
    if (cboVchType->count() == 0)
        cboVchType->addItem(kEveryStockEntry, 0);
    StockShow s{*this};
    if (chkConversion->isVisibleTo(this) && chkConversion->checkState() == Qt::Checked)
        s.local = s.localVisible = true;
    // A blank box means no item, so the id of an earlier pick is dropped; spaces alone count as
    // blank.
    if (txtItem->text().trimmed().isEmpty()) {
        txtItem->clear();
        itemTag = 0;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the pointer on every normal way out. The paths that show a message dismiss it and
    // restore by hand first, so the message does not appear under the wait cursor and the restore
    // does not run twice.
    auto pointer = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QString from = reports::accounts::DateText(dtpFrom->date()), to = reports::accounts::DateText(dtpTo->date());
    const bool paper = optPainPaper->isChecked();
    try {
        // A registered branch goes before the cases below, so adding one under an existing key
        // replaces the built-in report.
        if (const auto b = stockBranches().constFind(key); b != stockBranches().constEnd()) {
            (*b)(*this);
        } else if (key == QLatin1String("Stock Serial No Wise")) {
            reports::ReportRequest r = s.request(QLatin1String(reports::accounts::kSerialNoStock));
            r.ids = {itemTag};
            // The register is sent only the item, the period and the title, so the filters that
            // request() gathered are removed.
            r.options.clear();
            r.title = QStringLiteral("Stock Report Serial number Wise ") + txtItem->text() + QStringLiteral(" between ") + from +
                      QStringLiteral(" - ") + to;
            s.display(r, QStringLiteral("frmAccDisplay"));
        } else if (key == QLatin1String(rst::kStockAndSales)) {
            // Marks the summaries as stale before the display is opened.
            if (chkrefresh->isVisibleTo(this) && chkrefresh->isChecked())
                mdlMain::AppSetting(QStringLiteral("STOCKCHANGED"), true, QStringLiteral("1"));
            // A grid only: on plain paper it shows nothing.
            if (!paper)
                s.display(s.request(rst::KindOf(key)));
        } else if (key == QLatin1String("ProductLedger")) {
            s.display(rst::ProductLedgerRequest(itemTag, dtpFrom->date(), dtpTo->date(), txtItem->text()));
        } else if (key == QLatin1String("ProductLedgerCategory")) {
            // With no current entry the id would come out as 0 and name no category.
            if (cboVchType->currentIndex() < 0)
                cboVchType->setCurrentIndex(0);
            s.display(rst::ProductLedgerCategoryRequest(cboVchType->currentData().toLongLong(), dtpFrom->date(), dtpTo->date(),
                                                        cboVchType->currentText()));
        } else if (key == QLatin1String("Item Ageing") || key == QLatin1String("Item Ageing BatchWise")) {
            if (cboSelect->currentIndex() < 0)
                cboSelect->setCurrentIndex(0);
            // The ending tells the two ageing nodes apart. The category's id is sent only from
            // index 1 on; the all entry at index 0 goes out as 0.
            s.display(rst::StockAgeingRequest(key.endsWith(QLatin1String("BatchWise")), dtpTo->date(),
                                              cboSelect->currentIndex() > 0 ? cboSelect->currentData().toLongLong() : 0,
                                              cboVchType->currentText(), cboSelect->currentText()));
        } else if (key == QLatin1String(rst::kItemWise) || key == QLatin1String(rst::kCategoryWise) ||
                   key == QLatin1String(rst::kManufacturerWise)) {
            reports::ReportRequest r = s.request(rst::KindOf(key));
            if (key == QLatin1String(rst::kItemWise) && !txtItem->text().isEmpty()) {
                // A typed name that was never picked names no item: it would list every one.
                if (itemTag <= 0) {
                    // This return leaves before the report is opened, so the pointer is put back
                    // ahead of the message.
                    pointer.dismiss();
                    QApplication::restoreOverrideCursor();
                    sd::MsgBox(QStringLiteral("Please select the item properly"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
                    txtItem->setFocus();
                    return;
                }
                r.ids = {itemTag};
            }
            // A category is named by its id, 0 for "<ALL>". Manufacturers have no id in their
            // list, so that report relies on the choice text alone.
            if (key == QLatin1String(rst::kCategoryWise)) {
                if (cboVchType->currentIndex() < 0)
                    cboVchType->setCurrentIndex(0);
                r.options.insert(QLatin1String(rst::kOptAll), cboVchType->currentIndex() <= 0);
                r.ids = {cboVchType->currentData().toLongLong()};
            }
            // Printing is tried only for plain paper. If there is no printed form, the same
            // request opens in the grid.
            if (!(paper && s.printed(r)))
                s.display(r);
        }
        // A group heading, or a node of no report, shows nothing.
    } catch (const std::exception& e) {
        pointer.dismiss();
        QApplication::restoreOverrideCursor();
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    }
}

}  // namespace reportwin
