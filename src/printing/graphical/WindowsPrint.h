#pragma once
// The graphical bill engine behind the print window frmWindowsPrint ("Dudav Odode"), without a
// widget: the object tree of a voucher kind, the scheme loaded into it and its settings, the
// bill rendered page by page from BillPrintRecord onto page pictures or a printer, printing with
// numbered copies, the PDF and the mailed bill. The window shows the pages and passes its
// buttons on; voucher windows reach it through the print service (printing::RunGraphical).

#include "core/db/Connections.h"
#include "core/ui/WindowRegistry.h"
#include "printing/PrintSchemeStore.h"
#include "printing/graphical/DesignerBoxes.h"
#include "printing/graphical/ObjectTree.h"
#include "printing/graphical/PrintObjectRecord.h"
#include "printing/graphical/PrintOutput.h"
#include "printing/graphical/Surface.h"
#include "printing/graphical/SurfaceDrawing.h"

#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace printing {

// The scheme's settings, as the boxes of the window's settings panel hold them (text as typed).
struct PrintSettings {
    QString txtLineThickNess = QStringLiteral("1");
    bool chkShowDescription = false;   // "Show Description Under Item Name"
    bool chkShowSLNoOnBottom = false;  // "Show Serial No Under Item Name"
    QString txtLeftMargin = QStringLiteral("0");
    QString txtLogoPath, txtLogoPath2;
    QString txtPaperHeight = QStringLiteral("12");
    QString txtPaperWidth = QStringLiteral("8.5");
    QString txtNoOfLines = QStringLiteral("36");
    bool chkLandScape = false;
    QString txtItemHeight = QStringLiteral(".2");
    QString txtItemTop = QStringLiteral("2");
    bool chkSelectPrinter = false;     // "Enable Printer Selection during print"
    bool chkHideBorder = false;
    bool chkVariable = false;          // "Variable Items Line"
    bool chkPaperTear = false;
    QString txtPrintCopies = QStringLiteral("1");
    int cboSymbology = -1;             // position in SymbologyList(); -1 none chosen
    QString txtItemHeadHeight = QStringLiteral(".2");
    bool chklinesbetweenItems = false;
    bool chkLanguageUNderItem = false; // "Show Regional Language"
    QString cboPrinters;               // the scheme's printer; empty prints on the default printer
    QString txtDescCharWidth = QStringLiteral("43");
};

// One column of the item-column width grid: heading, record, width at 1000 to the inch.
struct ResizeColumn {
    QString text;
    QString tag;
    int width = 0;
};

const QStringList& CopyWords();       // "", "Duplicate", ... "Decuplicate"
QString CopyWord(int copy);           // 1-based; 11 and later "Decuplicate"

class WindowsPrint : public PrintSchemeStore {
public:
    WindowsPrint();

    // ---- object tree
    void setFormType(const QString& StrFormtype, const QString& PrintSchemeName = QString(),
                     const QString& VchType = QString());
    ObjectTree trvPrint;
    int MintHeaderStart = 0, MintHeaderEnd = 0, MintItemStart = 0, MintItemEnd = 0;
    QString StrFormtype;
    bool isItemDetails(int node) const;

    // ---- scheme store
    void loadPrintTemplate(const QString& SchemeName, const QString& VchType, bool BlnRestore,
                           const QString& ExternalFileName = QString());
    void CheckScheme();
    QString SaveSchemeText();              // composes and writes under MstrSchemeName; "" after a failure
    QString ComposeSchemeText() const;     // the PrintSchemeText of the tree and settings
    bool cmdSave_Click();
    bool cmdSaveScheme_Click();            // "Save as" under txtSave
    bool cmdExport_Click();
    bool cmdImport_Click();  // only a whole export of this kind (ReadSchemeFile); else told, nothing changed
    void SaveInTreTag();
    void SaveInTreTagFromObjResize();
    void FillResizeGrid();
    QString FillTemplateStrValue(const QString& VchType, const QString& TemplateName);

    PrintSettings settings;
    PropertyBoxes props;
    SelectionBox objResize;
    QVector<ResizeColumn> msgResize;
    bool chkResize = false;
    bool MblnSchemeMissing = false;
    bool MblnSchemeDamaged = false;  // the last load found a scheme that does not read back whole
    bool cmdSaveEnabled = true, cmdRestoreEnabled = true;
    bool cmdSaveSchemeEnabled() const { return !txtSave.trimmed().isEmpty(); }

    // ---- rendering
    void cmdApply_Click();
    // Renders in print mode onto out, the pages of the last preview rendering.
    bool renderToOutput(PagedOutput& out);
    void SetPages(int PageCount, int CurrentActivePage);
    void LayoutPage();
    double GetMaxFooterTop() const;
    void DrawBarcode(const QString& text, double left, double top, double width, double height);
    void ApplyColumnResize();
    int pageCount() const { return int(PicDocument.size()); }
    QString caption() const { return caption_; }

    QVector<QImage> PicDocument;     // the page pictures of the last preview rendering
    int txtPage = 1;                 // the page in view
    int cboZoom = -1;                // chosen entry of ZoomList(); -1 none
    double MdblZoom = 1;
    bool MblnPreview = false, MblnToPrinter = false, MblnVariableLines = false, MblnRendering = false;
    double MsngLeftMargin = 0, MdblLineThickness = 1, MdblItemsBottom = 0, MdblFooterShift = 0;
    double MdblPageWidth = 8.5, MdblPageHeight = 12.5;
    QString MstrCopyCaption;
    std::vector<DrawOp>* drawLog = nullptr;  // every drawing recorded here when set

    // ---- variables and drawing (the current surface is MobjPrn)
    QString GetVariableString(const QString& StrKey, const QString& StrFillVariable);
    int FillItemDetails(const QString& ItemKey, const QStringList& SplitVar, qint64 Mycolor, int CurrentPageNo);
    bool PaintPictureBox(double left, double top, double width, double height, const QImage& picture);
    bool DrawText(const QString& sText, double Ileft, double Itop, double Iwidth, double iHeight, qint64 IfColor,
                  qint64 IbColor, int iAlignMent, const QString& sFontName, double SFontSize, bool BlnBold,
                  bool BlnFooter);
    bool DrawTextUNI(const QString& sText, double Ileft, double Itop, double Iwidth, double iHeight, qint64 IfColor,
                     qint64 IbColor, int iAlignMent, const QString& sFontName, double SFontSize, bool BlnBold,
                     bool BlnFooter);
    void SetFont(const QString& FaceName, double& Size, bool Bold, bool Italics = false, bool Underline = false,
                 bool StrikeThru = false);
    bool DrawBox(double Ileft, double Itop, double Iwidth, double iHeight);
    bool drawLine(double Ileft, double Itop, double iHeight, double Iwidth);
    Surface* MobjPrn = nullptr;

    // ---- printing
    bool cmdPrint_Click();
    bool cmdAdobe_Click();
    bool ChoosePrinter();
    QStringList AddPRinterNames();
    // Where the PDF button and a computer without printers write the bill.
    QString pdfPath() const;
    QString lastPdf;                 // the last PDF written by printing

    // ---- mail and pictures
    // The bill as a PDF mailed to emailID (asked for when empty and nobody takes the outcome);
    // the outcome told, or handed to mailed when set.
    void SendBillByEmail(const QString& emailID, const std::function<void(const sd::BillMailed&)>& mailed = {});
    bool SavePagesAsImages();
    // The page pictures (JPEG files) one to an A4 page of pdfFile, titled voucher type and number.
    bool CreatePDF(const QString& pdfFile, const QStringList& jpegs);
    QString mailPdfPath() const;     // the data folder + voucher type + bill number + ".pdf"

protected:
    bool restoreBuiltIn() override;
    SchemeColumnBoxes columnBoxes() override;

private:
    static const SchemeFormat& schemeFormat();
    bool drawTextIn(const QString& sText, double Ileft, double Itop, double Iwidth, double iHeight, qint64 IfColor,
                    qint64 IbColor, int iAlignMent, const QString& sFontName, double size, bool BlnBold,
                    bool BlnFooter, double leftInset, double rightInset);
    bool renderPages(PagedOutput* out);
    bool drawHeaderPass(int page, int pages);
    void drawFooterPass();
    QRectF objectBox(const PrintObjectRecord& r) const;
    QString cellText(const QString& key, int line) const;
    QImage itemPicture(qint64 itemId);
    QString companyField(const QString& column);
    QString placeholders(QString caption);
    void applySettings(const QString& section);
    bool printCopies(const std::function<std::unique_ptr<PagedOutput>(int copy)>& open, bool oneDocument);
    QImage logo(const QString& path);

    bool clipCells_ = false;
    QString caption_;
    QHash<qint64, QImage> pictures_;
    QHash<QString, QString> company_;
    QHash<QString, QImage> logos_;
};

// mdlWindowsPrint: the module routines of the graphical engine.
namespace mdlWindowsPrint {
// How many times find occurs in text (case-sensitive, overlapping occurrences count).
int CountOccurrences(const QString& text, const QString& find);
// Wraps text into the box, shrinking the font from size until it fits, and draws it aligned.
bool DrawTextBlock(Surface* surface, const QString& text, double left, double top, double width, double height,
                   qint64 foreColor, qint64 backColor, int alignment, const QString& fontName, double fontSize,
                   bool bold, double zoom);
}  // namespace mdlWindowsPrint

}  // namespace printing
