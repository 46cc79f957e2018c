/*
 * Opens a report in its own window and leafs through its laid-out pages. ShowReport closes an open
 * window of the same name, reads the rows, lays them out into pages_ and registers the window
 * under the report's lower-case name; the constructor just builds the controls, so pages_ must be
 * filled before showPage runs. Page buttons, paging keys and the zoom box all end in showPage.
 * Printing and export take the same pages_ that the preview draws, and closeEvent takes the window
 * off the register.
 */
#include "printing/graphical/frmBandedReport.h"

#include "core/reports/GridWorkbook.h"
#include "core/reports/ReportLayout.h"
#include "core/ui/Controls.h"
#include "core/ui/WorkArea.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Screen.h"
#include "printing/graphical/BandedPrint.h"
#include "printing/graphical/WindowsPrint.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace printing {

namespace {

// A position in ZoomList(), not a percentage: reordering that list means moving this number with
// it.
constexpr int kDefaultZoom = 2;  // "100%"

// Keys are lower-case report names. A QPointer turns null when its window is deleted, so Find
// gives nullptr rather than a dangling pointer even if an entry outlives its window.
QHash<QString, QPointer<frmBandedReport>>& openReports()
{
    static QHash<QString, QPointer<frmBandedReport>> all;
    return all;
}

// Tool buttons: the bar stays narrow enough for the smallest screen.
QToolButton* reportButton(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// Why the rows cannot be shown: what reading them threw, or a field they lack; "" when none.
QString readRows(const sd::bandedview::BandedViewJob& job, reports::ReportTable& rows)
{
    try {
        if (job.rows)
            rows = job.rows();
    } catch (const std::exception& e) {
        rows = reports::ReportTable();
        return QString::fromUtf8(e.what());
    }
    const QString missing = reports::MissingBandField(job.report, rows);
    if (missing.isEmpty())
        return QString();
    // Rows that lack a field of the report are dropped whole, as after an exception, so the layout
    // gets an empty table if the report still opens.
    rows = reports::ReportTable();
    return QStringLiteral("The data field '%1' was not found in the report's rows.").arg(missing);
}

}  // namespace

frmBandedReport::frmBandedReport(reports::BandedReport report) : QWidget(nullptr, Qt::Window), report_(std::move(report))
{
    setObjectName(report_.name);
    // The window deletes itself after closing, so a pointer from ShowReport or Find must not be
    // kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    QString caption = report_.caption;
    if (caption.isEmpty())
        if (reports::BandControl* heading = report_.control(QStringLiteral("lblHeading")))
            caption = heading->caption.trimmed();
    setWindowTitle(caption.isEmpty() ? report_.name : caption);
    // The window fits the work area (1366x768 and up) whatever the page.
    resize(std::min(1000, sd::screen::TwipsToPixels(mdlPrinter::GetWorkAreaWidth()) - 20),
           std::min(700, sd::screen::TwipsToPixels(mdlPrinter::GetWorkAreaHeight()) - 40));

    cmdPrint = reportButton(QStringLiteral("&Print"), "cmdPrint", this);
    cmdExport = reportButton(QStringLiteral("E&xport"), "cmdExport", this);
    cmdFirst = reportButton(QStringLiteral("&First"), "cmdFirst", this);
    cmdPrevious = reportButton(QStringLiteral("P&revious"), "cmdPrevious", this);
    cmdNext = reportButton(QStringLiteral("&Next"), "cmdNext", this);
    cmdLast = reportButton(QStringLiteral("&Last"), "cmdLast", this);
    cmdClose = reportButton(QStringLiteral("&Close"), "cmdClose", this);
    lblPages = new QLabel(this);
    lblPages->setObjectName(QStringLiteral("lblPages"));
    cboZoom = new QComboBox(this);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    cboZoom->addItems(ZoomList());
    // Set before the signal is connected further down: showPage uses picPage, which does not exist
    // yet here.
    cboZoom->setCurrentIndex(kDefaultZoom);
    auto* zoomLabel = new QLabel(QStringLiteral("&Zoom:"), this);
    zoomLabel->setBuddy(cboZoom);
    mnuExport = new QMenu(cmdExport);
    mnuExport->setObjectName(QStringLiteral("mnuExport"));
    for (const reports::ExportFormat& f : report_.exportFormats) {
        QAction* a = mnuExport->addAction(f.caption);
        a->setData(f.key);
        connect(a, &QAction::triggered, this, [this, key = f.key] { Export(key); });
    }
    cmdExport->setMenu(mnuExport);
    cmdExport->setPopupMode(QToolButton::InstantPopup);
    cmdExport->setEnabled(!report_.exportFormats.empty());

    auto* tools = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdPrint, cmdExport, cmdFirst, cmdPrevious, lblPages, cmdNext, cmdLast,
                                                      zoomLabel, cboZoom})
        tools->addWidget(w);
    tools->addStretch(1);
    tools->addWidget(cmdClose);
    fraPreview = new QScrollArea(this);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    fraPreview->setAlignment(Qt::AlignHCenter);
    fraPreview->setBackgroundRole(QPalette::Dark);
    fraPreview->setFocusPolicy(Qt::StrongFocus);
    picPage = new QLabel;
    picPage->setObjectName(QStringLiteral("picPage"));
    // The scroll area takes ownership of the label but leaves its size alone, so showPage has to
    // resize it after each new picture.
    fraPreview->setWidget(picPage);
    auto* root = new QVBoxLayout(this);
    root->addLayout(tools);
    root->addWidget(fraPreview, 1);

    connect(cmdPrint, &QToolButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdFirst, &QToolButton::clicked, this, [this] { SetPage(1); });
    connect(cmdPrevious, &QToolButton::clicked, this, [this] { SetPage(page_ - 1); });
    connect(cmdNext, &QToolButton::clicked, this, [this] { SetPage(page_ + 1); });
    connect(cmdLast, &QToolButton::clicked, this, [this] { SetPage(pageCount()); });
    connect(cmdClose, &QToolButton::clicked, this, &QWidget::close);
    connect(cboZoom, &QComboBox::currentIndexChanged, this, [this] { showPage(); });

    // The keys work from every control of the window.
    key(QKeySequence(Qt::Key_PageDown), [this] { SetPage(page_ + 1); });
    key(QKeySequence(Qt::Key_PageUp), [this] { SetPage(page_ - 1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { SetPage(1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_End), [this] { SetPage(pageCount()); });
    key(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { cmdPrint_Click(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_E), [this] {
        if (cmdExport->isEnabled())
            cmdExport->showMenu();
    });
    // Plus goes one entry towards the start of the zoom list, minus one towards its end; SetZoom
    // stops at both.
    key(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { SetZoom(cboZoom->currentIndex() - 1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { SetZoom(cboZoom->currentIndex() - 1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { SetZoom(cboZoom->currentIndex() + 1); });
    key(QKeySequence(Qt::Key_Escape), [this] { close(); });
}

frmBandedReport::~frmBandedReport()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// The shortcut is matched before the focused control gets the key, so Page Down turns the page
// instead of scrolling the preview.
void frmBandedReport::key(const QKeySequence& keys, const std::function<void()>& action)
{
    auto* s = new QShortcut(keys, this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, action);
}

frmBandedReport* frmBandedReport::Find(const QString& reportName) { return openReports().value(reportName.toLower()).data(); }

// close() runs closeEvent at once, so the old window is off the register before the new one goes
// in; its deletion follows later. A report that then fails to load and unloads on errors leaves
// neither window open.
frmBandedReport* frmBandedReport::ShowReport(const sd::bandedview::BandedViewJob& job)
{
    // One window a report: the one open gives way to the new one.
    if (frmBandedReport* old = Find(job.report.name))
        old->close();
    reports::ReportTable rows;
    const QString error = readRows(job, rows);
    if (!error.isEmpty()) {
        sd::MsgBox(error, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        if (job.report.unloadOnError) {
            // No window was made, so no closeEvent will report the closing; it is done here.
            BandedReportClosed(job.report);
            return nullptr;
        }
    }
    auto* w = new frmBandedReport(job.report);
    w->pages_ = reports::LayoutBandedReport(w->report_, rows);
    openReports().insert(job.report.name.toLower(), w);
    w->showPage();
    w->show();
    if (w->report_.centred)
        sd::ui::CentreInWorkArea(w);
    w->raise();
    w->activateWindow();
    w->fraPreview->setFocus(Qt::OtherFocusReason);
    return w;
}

void frmBandedReport::SetPage(int page)
{
    // The upper bound is at least 1, as std::clamp needs low not above high; with no pages page_
    // stays 1. Next on page 5 of 5 asks for 6, gets 5 and returns without redrawing.
    page = std::clamp(page, 1, std::max(1, pageCount()));
    if (page == page_)
        return;
    page_ = page;
    showPage();
}

void frmBandedReport::SetZoom(int index)
{
    // The box's change signal does the redrawing, so an index clamped to the current entry draws
    // nothing.
    cboZoom->setCurrentIndex(std::clamp(index, 0, static_cast<int>(cboZoom->count()) - 1));
}

void frmBandedReport::showPage()
{
    const int count = pageCount();
    lblPages->setText(QStringLiteral("Page %1 of %2").arg(page_).arg(count));
    cmdFirst->setEnabled(page_ > 1);
    cmdPrevious->setEnabled(page_ > 1);
    cmdNext->setEnabled(page_ < count);
    cmdLast->setEnabled(page_ < count);
    if (count == 0) {
        picPage->clear();
        return;
    }
    // The percent sign is cut off: "100%" gives 1.0 and so 96 dpi. Text that is no number gives 0
    // and counts as 100%; the resolution does not fall below 10 dpi.
    const double zoom = ZoomList().value(cboZoom->currentIndex()).chopped(1).toDouble() / 100;
    const int dpi = std::max(10, static_cast<int>(96 * (zoom > 0 ? zoom : 1)));
    // page_ counts from 1, pages_ from 0.
    picPage->setPixmap(QPixmap::fromImage(PreviewBandedPage(report_, pages_[static_cast<size_t>(page_ - 1)], page_, dpi)));
    picPage->adjustSize();
}

bool frmBandedReport::cmdPrint_Click() { return PrintBandedReportOnChosenPrinter(report_, pages_); }

// An unknown key, a cancelled or blank path and a write that returns no path all give an empty
// string; the success message needs a path.
QString frmBandedReport::Export(const QString& formatKey)
{
    for (const reports::ExportFormat& f : report_.exportFormats) {
        if (f.key != formatKey)
            continue;
        const QString extension = f.filter.section(u'.', -1);
        const std::optional<QString> path =
            sd::ChooseSaveFile(mdlReports::DefaultExportPath(windowTitle(), extension),
                               QStringLiteral("%1 (%2)").arg(f.caption, f.filter), QStringLiteral("Export"));
        if (!path || path->trimmed().isEmpty())
            return QString();
        const QString written = mdlReports::ExportBandedReport(report_, pages_, f.key, *path);
        if (!written.isEmpty())
            sd::MsgBox(QStringLiteral("The report was written to ") + written, sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return written;
    }
    return QString();
}

void frmBandedReport::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A newer window may hold the name by now, so the entry goes only if it still points to this
    // one.
    if (openReports().value(report_.name.toLower()) == this)
        openReports().remove(report_.name.toLower());
    BandedReportClosed(report_);
}

void InstallBandedReportWindow()
{
    // The caller gets false just when an error unloaded the report.
    sd::bandedview::setHandler([](const sd::bandedview::BandedViewJob& job) { return frmBandedReport::ShowReport(job) != nullptr; });
}

}  // namespace printing
