/*
 * Takes a grid print from a job's settings to a finished document. PrintGridJob finds the printer
 * and its paper, fills the members from the job and starts the run. The run turns the members into
 * layout options, counts the pages, lets the options window change them, settles the scale and
 * only then opens an output and draws. The layout is the state these steps share, so their order
 * matters: orientation and margins come before measuring, and measuring before counting. Once an
 * output is open, a failure discards it.
 */
#include "printing/graphical/GridPrintRun.h"

#include "core/reports/ExportGrid.h"
#include "platform/Messages.h"
#include "printing/graphical/PdfOutline.h"

#include <QLocale>
#include <algorithm>

namespace printing {

// With unit 5, 0.5 becomes 720 twips. With unit 4, 2 becomes 480 for a top or bottom margin but
// 240 for a side one. Units outside 1 to 8, 0 among them, follow usMeasure.
double MarginToTwips(double value, int units, bool usMeasure, bool vertical)
{
    switch (units) {
    case 1:
        return value;
    case 2:
        return value * 20;
    case 3:
        return value * 15;
    case 4:
        return value * (vertical ? 240 : 120);
    case 5:
        return value * 1440;
    case 6:
        return value * kGridMm;
    case 7:
        return value * kGridMm * 10;
    case 8:
        return value * kGridMm / 100;
    default:
        return value * (usMeasure ? 1440 : kGridMm);
    }
}

// The direction is told by the address of margin, so it must be this object's own field: a copy of
// topMargin would be converted as a side margin. marginUnits has to be set first, since the result
// is kept in twips and does not follow a later change of unit.
void GridPrintMembers::setMargin(double& margin, double value, bool usMeasure) const
{
    margin = MarginToTwips(value, marginUnits, usMeasure, &margin == &topMargin || &margin == &bottomMargin);
}

// Rebuilds both bit words from nothing, so applying a word twice gives the same members. 1951 sets
// every bit tested here but 64: setEffects becomes 33 + 2 + 64 = 99, and titlePages becomes 1 + 8
// + 512 + 3072 = 3593.
void ApplySettingsWord(GridPrintMembers& m, int word, int copies, const GridFont& gridFont)
{
    m.allowDialogue = word & 1;
    // At least 32 here, as titlePages ends at 3072 or more, so neither word can be 0 and fall back
    // to the defaults in OptionsFromMembers.
    m.setEffects = (word & 2) || (word & 4) ? 33 : 32;
    m.titlePages = word & 8 ? 1 : 0;
    if (word & 16)
        m.setEffects += 2;
    if (word & 64)
        m.titlePages += 4;
    if (word & 128)
        m.titlePages += 8;
    if (word & 256)
        m.titlePages += 512;
    if (word & 512)
        m.setEffects += 64;
    m.titlePages += 3072;
    m.pageNumbering = 19;
    m.printCopies = copies <= 0 ? 1 : copies;
    // The title takes over the grid font's name but not its size, which applySettings sets.
    m.titleFont.name = gridFont.name;
    m.titleFont.bold = true;
    m.titleFont.underline = false;
}

// Each word at 0 is replaced by its default before its bits are read, so 0 cannot be used to
// switch everything off.
GridPrintOptions OptionsFromMembers(const GridPrintMembers& m, int fixedRows, int fixedCols)
{
    GridPrintOptions o;
    const int tp = m.titlePages == 0 ? 3141 : m.titlePages;
    // When several placement bits are set, the first one tested wins: 16, then 32, 8 and 4. The
    // default 3141 holds only the 4 and gives 1; 3593 holds the 8 and gives 2.
    o.titlePlacement = tp & 16 ? 4 : tp & 32 ? 3 : tp & 8 ? 2 : tp & 4 ? 1 : 0;
    // Without fixed rows there is no heading to repeat, whatever the bit says; row captions depend
    // on fixed columns in the same way.
    o.repeatHeadings = (tp & 512) && fixedRows > 0;
    o.repeatRowCaptions = (tp & 4096) && fixedCols > 0;
    o.titleJustify = tp & 256 ? 2 : tp & 128 ? 1 : 0;
    o.subHeadJustify = m.subHeadJustify;
    o.subTitleRepeat = m.subTitleRepeat;

    const int fx = m.setEffects == 0 ? 99 : m.setEffects;
    o.gridLines = fx & 2;
    // Line colours need lines to colour, so they go off with the grid lines.
    o.lineColours = o.gridLines && (fx & 4);
    o.textColours = fx & 8;
    o.backColours = fx & 16;
    // Background colours bring shaded headings with them, even when bit 32 is off.
    o.shadeHeadings = (fx & 32) || o.backColours;
    o.cellFontStyles = fx & 64;
    o.cellImages = (fx & 128) || m.printCellImages;

    const int pn = m.pageNumbering == 0 ? 19 : m.pageNumbering;
    // Bit 4 wins over bit 2. The default 19 is 16 + 2 + 1, which gives numbering 1 and, having
    // none of the place bits, place 0.
    o.numbering = pn & 4 ? 2 : pn & 2 ? 1 : 0;
    o.numberPlace = pn & 128 ? 5 : pn & 64 ? 4 : pn & 32 ? 3 : pn & 8 ? 2 : pn & 2048 ? 1 : 0;
    o.pageOfN = pn & 256;
    o.aboveTop = pn & 512;
    o.belowBottom = pn & 1024;
    return o;
}

// Only the US system counts; a locale with the UK imperial system gets millimetres.
bool UsMeasure() { return QLocale().measurementSystem() == QLocale::ImperialUSSystem; }

// Both loops in run() repeat their step on Retry alone, so there Ignore ends the print just as
// Abort does.
sd::MsgResult UnexpectedError(const QString& error, const QString& where)
{
    return sd::MsgBox(QStringList{QStringLiteral("Unexpected Error Occured."), QStringLiteral("Please note details."), error, where}
                          .join(u'\n'),
                      sd::MsgButtons::AbortRetryIgnore, sd::MsgIcon::Exclamation, QStringLiteral("Unexpected Error"));
}

// The layout is built from *metrics_, so metrics_ must stay declared before layout_ in the class.
// The table is held by reference and must outlive the run.
GridPrintRun::GridPrintRun(const reports::ReportTable& table, std::unique_ptr<GridMetrics> metrics)
    : table_(table), metrics_(std::move(metrics)), layout_(table, *metrics_)
{
}

// Needs the members complete. The orientation goes to the metrics first because the page is
// measured further down.
void GridPrintRun::applySettings()
{
    GridPageLayout& l = layout_;
    if (members.printerOrientation > 0)
        metrics_->setOrientation(members.printerOrientation);
    if (members.printCopies < 1)
        members.printCopies = 1;
    // This replaces the whole options object, so the merge choices and the checks on the page
    // number's room have to follow it.
    l.options = OptionsFromMembers(members, table_.fixedRows, table_.fixedCols);
    const int merge = table_.mergeCells;
    // mergeCells 1 and 4 merge both ways, 2 only along rows and 3 only down columns.
    l.options.mergesAlongRows = merge == 1 || merge == 4 || merge == 2;
    l.options.mergesDownColumns = merge == 1 || merge == 4 || merge == 3;
    // The default rule 3 lacks bit 4, so merged runs stop at a page break unless the caller asks
    // otherwise.
    l.options.mergeAcrossPages = ((members.mergeRule == 0 ? 3 : members.mergeRule) & 4) != 0;
    l.title = members.reportTitle;
    l.subHeadings = members.subHeadings;
    l.titleFont = members.titleFont;
    // The title prints at 14 points whatever the grid's size; it is measured so too.
    l.titleFont.size = 14;
    l.proportionalCompression = members.proportionalCompression;
    PageMargins u;
    const bool given = members.topMargin > 0 || members.bottomMargin > 0 || members.leftMargin > 0 || members.rightMargin > 0;
    if (given) {
        // Measured once with userSet off, so that the sides the caller left at 0 keep what this
        // pass leaves in userMargins; only margins above 0 are then laid over it.
        l.userMargins.userSet = false;
        l.measurePage();
        u = l.userMargins;
        if (members.topMargin > 0)
            u.top = members.topMargin;
        if (members.bottomMargin > 0)
            u.bottom = members.bottomMargin;
        if (members.leftMargin > 0)
            u.left = members.leftMargin;
        if (members.rightMargin > 0)
            u.right = members.rightMargin;
        u.orientation = 1;
        u.userSet = true;
        l.userMargins = u;
    } else {
        l.userMargins.userSet = false;
    }
    // Measured again, since the margins or their userSet flag have changed by now.
    l.measurePage();
    // Above the top margin and below the bottom one only where the margin leaves room for the number.
    const double numberHeight = metrics_->textHeight(l.gridFont, QStringLiteral("P"));
    // Only the space beyond the printer's own margin counts. A top margin of 720 with a printer
    // margin of 240 leaves 480, enough for a number 200 high; space of exactly the number's height
    // is refused.
    if (l.userMargins.top - l.printerMargins().top <= numberHeight)
        l.options.aboveTop = false;
    if (l.userMargins.bottom - l.printerMargins().bottom <= numberHeight)
        l.options.belowBottom = false;
    l.columnWidthSet();
    l.rowHeightSet();
}

// The answer is left in the layout: pagesWide and pagesHigh hold the last width tried. The
// layout's interactive flag is off during the search and put back at the end.
bool GridPrintRun::fitReadably()
{
    GridPageLayout& l = layout_;
    const bool interactive = l.interactive;
    l.interactive = false;
    // The window opens at a size a clerk reads on paper, not merely the smallest the printer
    // draws (the refusal's 2 points): at least half the grid's own size.
    const double wanted = std::max(2.0, l.gridFont.size / 2);
    // Not a mere test: it sets pagesWide and pagesHigh before asking for the scale. With a grid
    // font of 8 points the scaled text must reach 4; a width that holds all needed pages passes
    // without that check.
    const auto readable = [&](int wide) {
        l.pagesWide = wide;
        l.pagesHigh = std::max(1, l.pagesHighNeeded());
        return wide >= l.pagesWideNeeded() || (l.scaleReadable() && l.calcPageScale(false) >= wanted);
    };
    bool turned = false;
    // Turned only when there is something to print, one page across is unreadable and the paper is
    // not landscape (2) already.
    if (l.pagesWideNeeded() * l.pagesHighNeeded() > 0 && !readable(1) && metrics_->orientation() != 2) {
        metrics_->setOrientation(2);
        l.measurePage();
        turned = l.countPages();
        // When the pages cannot be counted in landscape, the paper is turned back, measured and
        // counted again, so the layout does not keep the failed attempt's numbers.
        if (!turned) {
            metrics_->setOrientation(1);
            l.measurePage();
            l.countPages();
        }
    }
    // Tries the fewest pages across first. The search ends at pagesWideNeeded at the latest, as
    // readable accepts that width outright.
    for (int wide = 1; wide <= l.pagesWideNeeded(); ++wide)
        if (readable(wide))
            break;
    l.interactive = interactive;
    return turned;
}

// A rule of 0 acts as 1, and bit 16 refuses every selection. Rows 2 to 5 of a single column pass
// under bits 1 and 4 but not under bit 2; a single cell passes under none.
bool GridPrintRun::selectionOffered() const
{
    const int rule = selectionRule == 0 ? 1 : selectionRule;
    if (!hasSelection || (rule & 16) || table_.mergeCells > 0)
        return false;
    const GridRange& s = layout_.selection;
    const bool columns = s.lastCol > s.firstCol, rows = s.lastRow > s.firstRow;
    return ((rule & 1) && (columns || rows)) || ((rule & 2) && columns) || ((rule & 4) && rows);
}

// False when a page failed or none was printed; the caller then discards the document.
bool GridPrintRun::draw(PagedOutput& out)
{
    GridPageRenderer r(layout_, &out, log);
    r.selectedPages = selectedPages;
    r.sectionMode = sectionMode;
    r.onNewPageFailed = [] {
        return UnexpectedError(QStringLiteral("The printer did not start a new page."), QStringLiteral("in Function:StartNewPage"));
    };
    const int total = r.totalPages();
    const bool told = members.showProgress && progress;
    if (told)
        progress(0, total);
    // Its destructor reports the end on every way out, early returns included. If page 2 of 3
    // fails, progress hears (0,3), (1,3), (2,3) and (-1,3).
    struct Ended {
        const std::function<void(int, int)>* tell;
        int total;
        ~Ended()
        {
            if (tell)
                (*tell)(-1, total);
        }
    } ended{told ? &progress : nullptr, total};
    for (int page = 1; page <= total; ++page) {
        if (told)
            progress(page, total);
        r.printPage(page);
        if (r.failed())
            return false;
    }
    // Taken from the renderer rather than from total, and a run that printed nothing counts as
    // failed.
    pagesPrinted_ = r.pagesPrinted();
    return pagesPrinted_ > 0;
}

// The results of an earlier run are cleared first. abort is cleared too, so it has to be set while
// the run is under way, as from the options window, to have an effect.
bool GridPrintRun::run()
{
    abort = false;
    pagesPrinted_ = 0;
    writtenPdf_.clear();
    applySettings();
    GridPageLayout& l = layout_;
    // The job's own PDF path or a missing callback suppresses the window even when the settings
    // word asks for it.
    const bool dialogue = members.allowDialogue && pdfPath.isEmpty() && showOptions;
    l.interactive = dialogue;
    l.resetScale();
    const bool counted = l.countPages();
    // With the window, a failed count does not end the run here; the page counts are tested again
    // after it closes. Without it, the layout's problem is told when there is one.
    if (dialogue) {
        if (!showOptions(*this))
            return false;
    } else {
        if (!counted) {
            if (!l.lastProblem().isEmpty())
                sd::MsgBox(QStringLiteral("The report was not printed: ") + l.lastProblem() + QStringLiteral("."),
                           sd::MsgButtons::Ok, sd::MsgIcon::Information);
            return false;
        }
        // Pages asked for mean a scaled print, which ends here if the text would be unreadable.
        // Otherwise the grid prints at full size on all the pages it needs.
        if (members.setPages()) {
            l.pagesWide = members.requestPagesWide();
            l.pagesHigh = members.requestPagesHigh();
            l.scaled = true;
            if (!l.scaleReadable())
                return false;
        } else {
            l.pagesWide = l.pagesWideNeeded();
            l.pagesHigh = l.pagesHighNeeded();
            l.scaled = false;
        }
    }
    if (abort || l.pagesWideNeeded() * l.pagesHighNeeded() == 0)
        return false;
    l.options.forcedGridLines = false;
    // Shaded headings bring grid lines with them; forcedGridLines records that nobody asked for
    // the lines.
    if (l.options.shadeHeadings && !l.options.gridLines) {
        l.options.gridLines = true;
        l.options.forcedGridLines = true;
    }
    if (l.scaled) {
        // The numbers asked for are put aside before the scale is calculated, then capped by the
        // count that follows from it: 3 asked and 2 needed gives 2.
        const int wide = l.pagesWide, high = l.pagesHigh;
        l.calcPageScale(true);
        // The zoomed count may need fewer pages than asked; never more are printed.
        l.pagesWide = std::min(wide, l.pagesWideNeeded());
        l.pagesHigh = std::min(high, l.pagesHighNeeded());
    }

    OutputRequest req;
    req.title = members.reportTitle.trimmed();
    req.landscape = metrics_->orientation() == 2;
    // The paper size is turned here for landscape, so 8.27 by 11.69 inches is requested as 11.69
    // by 8.27.
    const QSizeF paper = metrics_->orientation() == 2 ? metrics_->paper().transposed() : metrics_->paper();
    req.paperInches = paper / kTwipsPerInch;
    req.printerName = pdfPath.isEmpty() ? printerName : QString();
    if (req.printerName.isEmpty()) {
        req.pdfPath = pdfPath;
        if (req.pdfPath.isEmpty()) {
            // Named after the caption as the exports are, so it stays under the data folder.
            const QString caption = members.subHeadings.section(u'\r', 0, 0);
            req.pdfPath = mdlReports::DefaultExportPath(caption.isEmpty() ? req.title : caption, QStringLiteral("pdf"));
        }
    } else {
        PrinterSetup setup;
        // The stored setup is reused only for the same printer, ignoring case; another printer
        // starts from a plain one. Copies and orientation come from this run in either case. The
        // copies travel with the setup, so the pages are drawn only once.
        if (currentPrinterSetup() && currentPrinterSetup()->printerName.compare(req.printerName, Qt::CaseInsensitive) == 0)
            setup = *currentPrinterSetup();
        setup.printerName = req.printerName;
        setup.copies = std::max(1, members.printCopies);
        setup.landscape = req.landscape;
        req.setup = setup;
    }
    const auto open = openOutput ? openOutput : printerPlatform().open;
    std::unique_ptr<PagedOutput> out;
    for (;;) {
        out = open(req);
        // An output without a painter cannot be drawn on and counts as not opened. Retry opens the
        // same request again.
        if (out && out->painter())
            break;
        const sd::MsgResult a = UnexpectedError(QStringLiteral("The document could not be started on ") +
                                                    (req.printerName.isEmpty() ? req.pdfPath : req.printerName) +
                                                    QStringLiteral("."),
                                                QStringLiteral("in Sub:PrintGrid"));
        if (a != sd::MsgResult::Retry) {
            if (out)
                out->discard();
            return false;
        }
    }
    if (!draw(*out)) {
        out->discard();
        pagesPrinted_ = 0;
        return false;
    }
    // Retry repeats only the finishing; the pages are not drawn again.
    while (!out->finish()) {
        const sd::MsgResult a = UnexpectedError(QStringLiteral("The document could not be finished."), QStringLiteral("in Sub:PrintGrid"));
        if (a != sd::MsgResult::Retry) {
            out->discard();
            pagesPrinted_ = 0;
            return false;
        }
    }
    if (req.printerName.isEmpty()) {
        // Set only after finish has succeeded, so a path here means that the file was written. The
        // bookmarks come last for the same reason, one equal entry for each printed page.
        writtenPdf_ = req.pdfPath;
        // A bookmark a page; a file that cannot take them stays as it was written.
        AddPageBookmarks(req.pdfPath, QStringList(pagesPrinted_, QLatin1String(kPageBookmark)));
    }
    return true;
}

// Returns true only when the document was finished. The job's table must stay alive throughout, as
// the run works on it directly.
bool PrintGridJob(const sd::gridprint::GridPrintJob& job, std::function<bool(GridPrintRun&)> showOptions,
                  std::function<void(int page, int total)> progress)
{
    if (!job.table)
        return false;
    const PrinterPlatform& platform = printerPlatform();
    QString printer;
    if (job.pdfPath.isEmpty()) {
        printer = currentPrinterName();
        const QStringList printers = platform.printers ? platform.printers() : QStringList();
        // The program's current printer is kept only while it is still installed. After it come
        // the platform's default and then the first in the list; an empty name at the end leads to
        // a PDF file.
        if (!printers.contains(printer, Qt::CaseInsensitive))
            printer = platform.defaultPrinter ? platform.defaultPrinter() : QString();
        if (printer.isEmpty() && !printers.isEmpty())
            printer = printers.first();
    }
    std::unique_ptr<PaperMetrics> paper = printer.isEmpty() ? PrinterPaperMetrics(printer) : platform.paper(printer);
    if (!paper) {
        sd::MsgBox(QStringLiteral("This program encountered a problem when checking\non the default printer for your system.\n"
                                  "The Error Code was: 484\nThe printer %1 did not report its paper.\n\n"
                                  "This problem must be corrected before printing can continue.")
                       .arg(printer),
                   sd::MsgButtons::Ok, sd::MsgIcon::Critical, QStringLiteral("Printer Problems"));
        return false;
    }
    GridPrintRun run(*job.table, std::move(paper));
    run.printerName = printer;
    run.pdfPath = job.pdfPath;
    run.usMeasure = UsMeasure();
    GridPrintMembers& m = run.members;
    // The title is padded with as many blanks as it has characters, so "ABC" becomes six long.
    // run() trims them off again for the document's name.
    m.reportTitle = job.reportTitle + QString(job.reportTitle.size(), u' ');
    m.subHeadings = job.subHeadings;
    // The job's margins are inches.
    m.marginUnits = 5;
    m.setMargin(m.topMargin, job.topMargin, run.usMeasure);
    m.setMargin(m.bottomMargin, job.bottomMargin, run.usMeasure);
    m.setMargin(m.leftMargin, job.leftMargin, run.usMeasure);
    m.setMargin(m.rightMargin, job.rightMargin, run.usMeasure);
    ApplySettingsWord(m, job.settingsWord, job.copies, run.layout().gridFont);
    // One negative index means no selection. The corners may come in either order: rows 7 and 3 in
    // a table of 6 rows become 3 to 5. A selection wholly past the table's end leaves first above
    // last and is dropped.
    if (job.selectionFirstRow >= 0 && job.selectionFirstCol >= 0 && job.selectionLastRow >= 0 && job.selectionLastCol >= 0) {
        GridRange& s = run.layout().selection;
        s.firstRow = std::min(job.selectionFirstRow, job.selectionLastRow);
        s.lastRow = std::min(std::max(job.selectionFirstRow, job.selectionLastRow), job.table->rowCount() - 1);
        s.firstCol = std::min(job.selectionFirstCol, job.selectionLastCol);
        s.lastCol = std::min(std::max(job.selectionFirstCol, job.selectionLastCol), job.table->columnCount() - 1);
        run.hasSelection = s.firstRow <= s.lastRow && s.firstCol <= s.lastCol;
    }
    run.selectionRule = job.selectionRule;
    run.showOptions = std::move(showOptions);
    run.progress = std::move(progress);
    if (!run.run())
        return false;
    // The user hears the path only when the file stands in for a printer, not when the job named
    // it.
    if (job.pdfPath.isEmpty() && !run.writtenPdf().isEmpty())
        sd::MsgBox(QStringLiteral("No printer is installed. The report was saved as ") + run.writtenPdf(), sd::MsgButtons::Ok,
                   sd::MsgIcon::Information);
    return true;
}

// The empty callback keeps the options window away, whatever the settings word says.
bool PrintGridJob(const sd::gridprint::GridPrintJob& job) { return PrintGridJob(job, {}); }

}  // namespace printing
