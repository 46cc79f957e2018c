#pragma once
// One grid print from start to end: the members a caller sets (title pages, effects, page
// numbers, margins in their units, copies, pages asked for), the settings word the report windows
// pass, the pass that turns them into the print's choices, and the run itself: measure, count,
// show the options (when asked), zoom, draw the pages and hand the document to the printer or
// its PDF file. A print that is cancelled, aborted or fails sends nothing: its document is dropped.

#include "core/print/GridPrintService.h"
#include "printing/graphical/GridPageLayout.h"
#include "printing/graphical/GridPageRender.h"
#include "printing/graphical/PrintOutput.h"

#include <functional>
#include <memory>

namespace printing {

struct GridPrintMembers {
    int titlePages = 0;      // 0 means 3141
    int setEffects = 0;      // 0 means 99
    int pageNumbering = 0;   // 0 means 19
    int multiColumnPrint = 0;
    int mergeRule = 0;       // 4: runs along a row go on over page breaks; 0 means 3
    bool allowDialogue = false;
    bool showProgress = false;
    int printCopies = 1;
    int printerOrientation = 0;
    QString setPrinter;      // a printer's name; empty: the program's printer
    int marginUnits = 0;
    // Margins in twips, as they were converted when set; 0: the printer's.
    double topMargin = 0, bottomMargin = 0, leftMargin = 0, rightMargin = 0;
    bool proportionalCompression = false;
    bool printCellImages = false;
    QString reportTitle, subHeadings;
    GridFont titleFont{QStringLiteral("Tahoma"), 14, true};
    int subHeadJustify = 0;
    bool subTitleRepeat = false;

    int requestPagesWide() const { return requestWide_; }
    int requestPagesHigh() const { return requestHigh_; }
    bool setPages() const { return setPages_; }
    void setRequestPagesWide(int n) { requestWide_ = std::max(0, n); }
    void setRequestPagesHigh(int n) { requestHigh_ = std::max(0, n); }
    // Taken only while both requests are above 0.
    void setSetPages(bool on) { setPages_ = on && requestWide_ > 0 && requestHigh_ > 0; }
    // A margin given in the members' unit, kept in twips.
    void setMargin(double& margin, double value, bool usMeasure) const;

private:
    int requestWide_ = 0, requestHigh_ = 0;
    bool setPages_ = false;
};

// value in a printer scale unit (1 twips ... 8 himetric; any other: inches on US measure, else mm)
// as twips; vertical selects the height of a character for unit 4.
double MarginToTwips(double value, int units, bool usMeasure, bool vertical = false);

// The settings word of the report windows (1951): which choices the print starts with.
void ApplySettingsWord(GridPrintMembers& m, int word, int copies, const GridFont& gridFont);

// The print's choices as the members' bit words give them.
GridPrintOptions OptionsFromMembers(const GridPrintMembers& m, int fixedRows, int fixedCols);

// Whether this computer measures in inches (the margin boxes then show inches).
bool UsMeasure();

class GridPrintRun {
public:
    // metrics: the printer's, or a fake; owned by the run.
    GridPrintRun(const reports::ReportTable& table, std::unique_ptr<GridMetrics> metrics);

    GridPrintMembers members;
    bool usMeasure = false;
    QString pdfPath;           // not empty: written there, without the options
    QString printerName;       // the printer the print goes to; empty: a PDF file
    std::vector<int> selectedPages;
    bool sectionMode = false;
    bool abort = false;
    // Shown between the count and the print when the members allow it; false cancels.
    std::function<bool(GridPrintRun&)> showOptions;
    // Opens the document; the printer platform's when not set.
    std::function<std::unique_ptr<PagedOutput>(const OutputRequest&)> openOutput;
    std::vector<DrawOp>* log = nullptr;
    // With members.showProgress: told (0, total) before the first page, (i, total) as page i is
    // reached and (-1, total) when the pages end, however they end.
    std::function<void(int page, int total)> progress;

    // The user's selection (the layout's selection when it is printed) and the rule offering it.
    bool hasSelection = false;
    int selectionRule = 0;
    // Whether the options window offers "Selected &Range": a selection the rule takes, on a grid
    // that merges no cells.
    bool selectionOffered() const;

    GridPageLayout& layout() { return layout_; }
    GridMetrics& metrics() { return *metrics_; }

    // The members made the print's choices, the paper measured and the pages counted.
    void applySettings();
    // "Scale To Fit" as the options window opens: one page wide when its text can still be read
    // there; else the paper turned to landscape, and as many pages across as keep the text
    // readable (all that are needed: full size). True when the paper was turned.
    bool fitReadably();
    bool count() { return layout_.countPages(); }
    // The whole job: true when the document reached its printer or file.
    bool run();
    int pagesPrinted() const { return pagesPrinted_; }
    QString writtenPdf() const { return writtenPdf_; }

private:
    bool draw(PagedOutput& out);

    const reports::ReportTable& table_;
    std::unique_ptr<GridMetrics> metrics_;
    GridPageLayout layout_;
    int pagesPrinted_ = 0;
    QString writtenPdf_;
};

// The error box of a print's steps: Abort, Retry or Ignore.
sd::MsgResult UnexpectedError(const QString& error, const QString& where);

// A grid print by the job's settings word: showOptions, when its bit 1 asks for them, is shown
// before the print (never before a PDF file of the job's own); progress as GridPrintRun's.
bool PrintGridJob(const sd::gridprint::GridPrintJob& job, std::function<bool(GridPrintRun&)> showOptions,
                  std::function<void(int page, int total)> progress = {});
// The same without the options window.
bool PrintGridJob(const sd::gridprint::GridPrintJob& job);

}  // namespace printing
