#pragma once
// The label print window's engine, without a widget: the label positions of LabelPrintRecord
// drawn page by page after the scheme (each ticked object over every label of a page, in tree
// order), the page in view as a picture, printing on the current printer or the printer the
// user picks, the PDF file, the zoom, and the label window's own Code 39 routine. Drawing goes
// through the graphical engine's surface, so every text, bar and picture can be recorded.

#include "labels/engine/LabelSchemeStore.h"
#include "labels/engine/LabelSheet.h"
#include "printing/graphical/PrintOutput.h"
#include "printing/graphical/Surface.h"

#include <QHash>
#include <QImage>
#include <functional>
#include <vector>

namespace labels {

class LabelPreview : public LabelSchemeStore {
public:
    // Renders every page; the page in view is painted. False after a failure the user was told
    // of (labels a row unusable), the pages then as they were.
    bool cmdApply_Click();
    // The pages of the last preview in print mode onto out, without the page border.
    bool renderToOutput(printing::PagedOutput& out);
    // Shows page (from 1, kept within the pages), its picture painted afresh.
    void SetPages(int CurrentActivePage);
    int pageCount() const { return pages_; }

    // The value an object shows at a label position (its caption first).
    QString GetVariableString(const QString& StrKey, const QString& StrFillVariable, int Position) const;

    // Print (F6): on the current printer, or the one picked when "Enable Printer Selection during
    // print" is ticked (told by name); the orientation from "Landscape Printing". Without a
    // printer the labels go to a PDF file under the data folder, and the user is told where.
    bool cmdPrint_Click();
    bool ChoosePrinter();
    // The labels as a PDF file under the data folder, named after what the labels are of (the
    // time when that is not known) and never over an earlier file; titled with the print file.
    bool cmdAdobe_Click();
    QString pdfPath() const;
    QString lastPdf;

    // Code 39 drawn on s from leftside (device units), bars 450 units high from linetop, 17 units a
    // module; leftside ends just after the symbol. Nothing for a blank text.
    void ConvertPrintBarcode(printing::Surface& s, const QString& InputString, double& leftside, double linetop) const;

    static constexpr int kZoom100 = 2;  // "100%" in the zoom list
    QImage PicDocument;             // the page in view
    int txtPage = 1;
    int cboZoom = -1;               // entry of the zoom list; -1 none ("100%" then)
    double MdblZoom = 1;
    bool MblnPrinting = false, MblnRendering = false;
    double MdblPageWidth = 8.5, MdblPageHeight = 12.5;  // the preview's page, inches
    std::vector<printing::DrawOp>* drawLog = nullptr;   // every drawing recorded here when set
    std::function<void(int page)> pageShown;  // the window shows page (from 1) as it prints

protected:
    void schemeChanged() override { cmdApply_Click(); }

private:
    bool renderPages(printing::PagedOutput* out);
    bool drawPage(int page, printing::Surface& s, bool preview);
    void paintPage(int page);
    QImage logo();

    LabelSheet sheet_;
    int pages_ = 0;
    QString barcodeProblem_;  // the first barcode of a render that could not be drawn
    QHash<QString, QImage> logos_;
};

}  // namespace labels
