// The display's report: asked of the engine by kind, read on a worker, put on the screen page by
// page, re-run from the toolbar.
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/frmInitialize.h"
#include "platform/Messages.h"
#include "platform/Screen.h"
#include "reports/accounts/DrillDown.h"
#include "reports/engine/ReportQuery.h"
#include "reports/window/QueryReport.h"
#include "reports/window/ReportFill.h"
#include "reports/window/ReportModel.h"
#include "reports/window/ReportStatements.h"
#include "reports/window/frmReportsDisplay.h"

#include <QApplication>
#include <QScopeGuard>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace reportwin {

namespace {
const QString kTrialBalance = QStringLiteral("TrialBalance");
const QString kTrialBalanceOpening = QStringLiteral("TrialBalanceOpening");

// A title laid out in lines for the printed page reads as one line in the title bar, where a
// second line would be cut off.
QString titleBarText(QString caption)
{
    caption.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    caption.replace(u'\n', u' ');
    return caption;
}
}  // namespace

void frmReportsDisplay::ShowReport(reports::ReportRequest request)
{
    if (!reports::FindReport(request.kind)) {
        sd::ShowInfo(sd::launcher::NotAvailableText(StatementOf(request.kind).name));
        return;
    }
    request.options.insert(QStringLiteral("GridStyle"), static_cast<int>(options_.style));
    request.options.insert(QStringLiteral("gblnLocal"), gblnLocal);
    request.options.insert(QStringLiteral("gblnLocalVisible"), gblnLocalVisible);
    if (!request.from.isValid())
        request.from = AppState.gdtAppDate;
    if (!request.to.isValid())
        request.to = AppState.gdtAppDate;
    dtpFrom->setDate(request.from);
    DtpTo->setDate(request.to);
    // The Detail button stands at the view asked for, which its next press changes.
    cmdDetail->setChecked(request.detail);
    cmdDetail->setText(request.detail ? QStringLiteral("Con&densed") : QStringLiteral("&Detail"));
    requested_ = request;
    pageShown_ = false;
    progress_ = std::make_unique<frmInitialize>();
    progress_->lblCAption->setText(QStringLiteral("Reading from disk. Please be patient....."));
    progress_->prg->setMaximum(100);
    progress_->prg->setValue(20);
    progress_->cmdSkip->setVisible(true);
    beforeProgress_ = QApplication::activeWindow();
    connect(progress_->cmdSkip, &QPushButton::clicked, this, [this] {
        // The rows read so far stay on the screen; nothing more is read. A designed query's
        // report is dropped whole, and its window with it.
        fill_->abandon();
        model_->markComplete();
        fillEnded();
        if (requested_.options.value(QLatin1String(kSkipCloses)).toBool())
            close();
    });
    progress_->show();
    try {
        fill_->start(requested_, sd::gcnCompany().config());
    } catch (const sd::DbError& e) {
        onFailed(e.message());
        return;
    }
    refreshOutputButtons();
}

void frmReportsDisplay::installTable(std::shared_ptr<reports::ReportTable> table, bool complete)
{
    // A statement may come in another form than the one asked (the profit and loss account in
    // vertical form): Refresh, the drill-down and the saved widths go by the form shown.
    if (!table->kind.isEmpty() && table->kind != requested_.kind && reports::FindReport(table->kind))
        requested_.kind = table->kind;
    if (table->helpContext >= 0)
        setProperty("HelpContext", table->helpContext);
    shownRequest_ = requested_;
    shown_ = true;
    mlngSearchRow = mlngSearchCol = 0;
    const QString caption = table->title.isEmpty() ? requested_.title : table->title;
    QPalette p = msgDetails->palette();
    if (table->backColor)
        p.setColor(QPalette::Base, GridColor(*table->backColor));
    else
        p = QPalette();
    msgDetails->setPalette(p);
    msgDetails->setWordWrap(table->wordWrap);
    model_->setTable(std::move(table), complete);
    applyColumns();
    applyRowHeights(0, model_->rowCount() - 1);
    RestoreColumnLayout();
    if (!caption.isEmpty())
        setWindowTitle(titleBarText(caption));
    showToolbarOf(shownRequest_.kind);
}

void frmReportsDisplay::onFirstPage(std::shared_ptr<reports::ReportTable> table)
{
    pageShown_ = true;
    installTable(std::move(table), false);
    if (progress_) {
        progress_->lblCAption->setText(QStringLiteral("Processing Data. Please be patient....."));
        progress_->prg->setValue(50);
    }
}

void frmReportsDisplay::onMorePages(std::shared_ptr<reports::ReportTable> rows)
{
    reports::ReportTable* t = model_->table();
    if (!t)
        return;
    t->appendRows(*rows, 1, rows->rowCount() - 1);
    model_->rowsAppended();
}

void frmReportsDisplay::onFinished(std::shared_ptr<reports::ReportTable> table)
{
    const bool empty = table->rowCount() <= 1;
    if (pageShown_) {
        const QString caption = table->title.isEmpty() ? requested_.title : table->title;
        msgDetails->setWordWrap(table->wordWrap);
        model_->finish(std::move(table));
        applyColumns();
        applyRowHeights(0, model_->rowCount() - 1);
        RestoreColumnLayout();
        if (!caption.isEmpty())
            setWindowTitle(titleBarText(caption));
    } else {
        installTable(std::move(table), true);
    }
    if (progress_) {
        progress_->prg->setValue(100);
        progress_->lblCAption->setText(QStringLiteral("Finished"));
    }
    fillEnded();
    if (empty && options_.sayWhenEmpty && !requested_.options.value(QLatin1String(reports::kOptQuietWhenEmpty)).toBool())
        sd::MsgBox(QString::fromLatin1(reports::kNoReportData), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    if (model_->rowCount() > 0) {
        msgDetails->setCurrentIndex(model_->index(0, 0));
        msgDetails->setFocus();
    }
}

void frmReportsDisplay::onFailed(const QString& message)
{
    fill_->abandon();
    // The rows of a report that failed half way are no report: they go, as do those of a report
    // left half read for this one.
    if (pageShown_ || !model_->isComplete()) {
        model_->clear();
        shown_ = false;
        shownRequest_ = {};
    }
    fillEnded();
    sd::MsgBox(message, sd::MsgButtons::Ok, failureAsInformation ? sd::MsgIcon::Information : sd::MsgIcon::Exclamation);
}

void frmReportsDisplay::HideButtons(const QStringList& keys)
{
    for (QToolButton* b : {cmdDayBook, cmdRefresh, cmdDetail, cmdPrint, cmdExcel, cmdAdvanced, cmdFittoscreen, cmdSearchShow, cmdEmail})
        if (keys.contains(b->property("Key").toString()))
            b->setVisible(false);
}

void frmReportsDisplay::fillEnded()
{
    pageShown_ = false;
    // The progress window took the keyboard when it showed; it goes back where the user was,
    // whether or not the window system hands it on.
    const bool hadKeyboard = progress_ && QApplication::activeWindow() == progress_.get();
    progress_.reset();
    QWidget* back = beforeProgress_ ? beforeProgress_.data() : window();
    if (hadKeyboard && back->isVisible())
        back->activateWindow();
    refreshOutputButtons();
}

void frmReportsDisplay::showToolbarOf(const QString& kind)
{
    const reports::ReportDefinition* def = kind.isEmpty() ? nullptr : reports::FindReport(kind);
    const QStringList offered = def ? def->toolbar : QStringList();
    // Without a re-run there is nothing for DayBook or Refresh to do: they stay hidden.
    const bool rerunnable = def && def->rerun;
    cmdDayBook->setVisible(rerunnable && offered.contains(QStringLiteral("DayBook")));
    cmdRefresh->setVisible(rerunnable && offered.contains(QStringLiteral("Refresh")));
    cmdDetail->setVisible(offered.contains(QStringLiteral("Detail")));
    cmdAdvanced->setVisible(options_.advanced && offered.contains(QStringLiteral("Advanced")));
    const bool period = rerunnable && (!cmdDayBook->isHidden() || !cmdRefresh->isHidden() || !cmdDetail->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, dtpFrom, Text2, DtpTo})
        w->setVisible(period);
}

void frmReportsDisplay::applyColumns()
{
    const reports::ReportTable* t = model_->table();
    QHeaderView* h = msgDetails->horizontalHeader();
    if (!t)
        return;
    for (int c = 0; c < t->columnCount(); ++c) {
        const reports::Column& col = t->column(c);
        h->setSectionHidden(c, col.hidden || col.width <= 0);
        if (!col.hidden && col.width > 0)
            h->resizeSection(c, sd::screen::TwipsToPixels(col.width));
    }
}

void frmReportsDisplay::applyRowHeights(int firstModelRow, int lastModelRow)
{
    const reports::ReportTable* t = model_->table();
    if (!t)
        return;
    for (int m = firstModelRow; m <= lastModelRow; ++m) {
        const int height = t->row(ReportModel::tableRow(m)).height;
        msgDetails->setRowHidden(m, height == 0);
        if (height > 0)
            msgDetails->setRowHeight(m, sd::screen::TwipsToPixels(height));
    }
}

void frmReportsDisplay::rerun()
{
    reports::ReportRequest current = requested_;
    current.detail = cmdDetail->isChecked();
    current.options.insert(QStringLiteral("Advanced"), cmdAdvanced->isChecked());
    if (const auto again = reports::RerunRequest(current, dtpFrom->date(), DtpTo->date()))
        ShowReport(*again);
    const bool condensed = cmdDetail->isChecked();
    cmdDetail->setText(condensed ? QStringLiteral("Con&densed") : QStringLiteral("&Detail"));
}

void frmReportsDisplay::advanced()
{
    const QString kind = requested_.kind;
    if (kind != kTrialBalance && kind != kTrialBalanceOpening)
        return;
    reports::ReportRequest other = requested_;
    other.kind = kind == kTrialBalance ? kTrialBalanceOpening : kTrialBalance;
    other.from = dtpFrom->date();
    other.to = DtpTo->date();
    ShowReport(other);
}

void frmReportsDisplay::OpenRow(int tableRow, int column)
{
    reports::ReportTable* t = table();
    const reports::ReportDefinition* def = reports::FindReport(shownRequest_.kind);
    if (!t || isFilling() || tableRow < 1 || tableRow >= t->rowCount())
        return;
    // A kind without a drill-down of its own goes through the one route both displays share.
    std::function<bool(const reports::ReportTable&, int, const reports::ReportRequest&)> drill;
    if (def && def->drillDown)
        drill = def->drillDown;
    else
        drill = reports::accounts::AccountsDrillDown;
    // A second double click is not taken while the first one works; the grid is back on every way out.
    const bool hadFocus = msgDetails->hasFocus();
    msgDetails->setEnabled(false);
    const auto enable = qScopeGuard([this, hadFocus] {
        msgDetails->setEnabled(true);
        QWidget* f = QApplication::focusWidget();
        if (hadFocus && (!f || f == this || isAncestorOf(f)))
            msgDetails->setFocus();
    });
    {
        const reports::accounts::RowToggle toggle = reports::accounts::ToggledRows(*t, tableRow, shownRequest_.kind);
        for (const int r : toggle.rows)
            t->row(r).height = t->row(r).height == 0 ? -1 : 0;
        if (!toggle.rows.empty())
            applyRowHeights(0, model_->rowCount() - 1);
        if (!toggle.goOn)
            return;
    }
    reports::ReportRequest shown = shownRequest_;
    shown.options.insert(QLatin1String(reports::accounts::kOptClickedColumn), column);
    drill(*t, tableRow, shown);
}

}  // namespace reportwin
