#pragma once
// The text-mode bill engine behind the window frmPrintDesigner ("Bill Preview"), without a
// widget: the tag tree of a voucher kind, the template and its printer settings as stored in
// tblPrintScheme (BlnDoS 1), the built-in templates, the bill expanded from BillPrintRecord into
// the preview text, and that text turned into raw dot-matrix (ESC/P) or thermal (ESC/POS) jobs,
// one per copy. The designer window shows and edits what it holds; voucher windows reach it
// through the print service (EngineKind::TextMode).

#include "core/db/Connections.h"
#include "printing/PrintSchemeStore.h"
#include "printing/graphical/ObjectTree.h"
#include "printing/graphical/WindowsPrint.h"
#include "printing/text/TagTree.h"
#include "printing/text/TemplateEditing.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace printing {

// The settings boxes of the window, as typed (read when used).
struct TextSettings {
    QString txtWidth = QStringLiteral("80");      // "Width:" (ruler only)
    bool optCondensed = false;                    // "Condensed" against "Normal"
    QString txtLeft = QStringLiteral("0");        // left margin in blanks
    QString txtNoOfLines = QStringLiteral("0");   // "Item Lines" per page; 0 all on one page
    QString txtPaperFeeder = QStringLiteral("10");  // "Forward:" lines fed after the bill
    QString txtReverseFeed = QStringLiteral("10");  // "Reverse:" lines fed back first (dot matrix)
    QString cboPrinters;                          // blank (or "0") is the default printer
    QString cboFont;                              // TextFontList() or typed; base typeface (dot matrix)
    QString cboFontSize;                          // pitch (dot matrix)
    QString txtfooterLines = QStringLiteral("10");  // blank lines after a page's "continued" line
    int cboPrinterType = -1;                      // 0 "Dot Matrix", 1 "Thermal Printer", -1 none chosen
    QString txtPrintCopies = QStringLiteral("1");
    QString txtDescCharWidth = QStringLiteral("43");  // stored only
    bool chkShowDescription = false, chkShowSLNoOnBottom = false;  // stored only
};

// A bill value as the preview holds it: its "<" and its letters are held as kValueBase + the
// character until the preview is shown or encoded, so no value can open a printer tag or be
// taken for a placeholder; characters of that private range in a value become "?".
QString protectValue(const QString& value);
// A text with its held values given back their own characters.
QString releaseValues(const QString& text);

const QStringList& TextFontList();      // "DRAFT", "SANS SERIEF", "ROMAN", "<DEFAULT>"
const QStringList& TextFontSizeList();  // "8", "10", "12"
const QStringList& PrinterTypeList();   // "Dot Matrix", "Thermal Printer"

// What became of one job: sent to the printer, or written to savedTo because this computer has
// no printer; otherwise message says why nothing was sent.
struct TextJobResult {
    bool ok = false;
    QString savedTo;
    QString message;
};
// Sends one job's bytes unchanged to printer (blank: the default printer) as a job named "SDBill".
TextJobResult SendTextJob(const QString& printer, const QByteArray& bytes);
// The printers a raw job can go to, in the order the system lists them.
QStringList AddPRinterNames();

class PrintDesigner : public PrintSchemeStore {
public:
    PrintDesigner();

    // ---- tag tree and opening: builds the tree, loads the scheme, builds the preview
    bool setFormType(const QString& StrFormtype, const QString& PrintSchemeName, const QString& VchType);
    void BuildTree(const QString& StrFormtype);
    ObjectTree trvPrint;
    TagRanges ranges;
    QString StrFormtype;
    bool isItemDetails(int node) const;

    // ---- variables
    // The value of a header placeholder ("<" and ">" dropped from StrKey) fitted to
    // AvailableLength: align 3 left, 4 right, other centred; a value of several lines whole.
    QString GetVariableString(const QString& StrKey, const QString& StrFillVariable, int AvailableLength,
                              int align) const;
    // The page count; with an item row (ItemKey), every occurrence of it in StrDetails replaced
    // by the item lines of page CurrentPageNo.
    int FillItemDetails(const QString& ItemKey, QString& StrDetails, int CurrentPageNo,
                        const QString& FirstRowString = QString(), const QString& SecondRowString = QString()) const;

    // ---- store
    bool loadPrintTemplate(const QString& SchemeName, qint64 ParentVchTypeID, bool BlnRestore,
                           const QString& REstorefilename, const QString& VchType);
    // The built-in template of MVchType: a stock voucher (its type's name holds a return, a note, an
    // opening or an adjustment) its own layout under that name; sales, accounts, service kinds theirs.
    QString FillTemplateStrValue(const QString& ParentVchType, const QString& TemplateName) const;
    QString ComposeTextSchemeText() const;
    // Writes the template under MstrSchemeName (and to Path when given); "" after a failure.
    QString SaveTextSchemeText(const QString& Path = QString());
    bool cmdSave_Click();
    bool cmdSaveScheme_Click();  // "Save as" under txtSave; the window moves to the new name
    bool cmdExport_Click();
    bool cmdImport_Click();  // only a whole export of this kind (ReadSchemeFile); else told, nothing changed
    // The selected node's tag: key, font, size and its tick, "£"-separated (an item tag's also
    // under "ItemDetails" in that node). Stored with the template, never read back.
    void SaveInTreTag();
    // Applies one settings section ("key=value" items joined by "ƒ").
    void applySettings(const QString& section);

    QString txtDesign;   // the template
    TextSettings settings;
    QString MstrOpenedSchemeName;

    // ---- designing
    // The remembered caret (the design box's Tag): a click, a key or a change at a position above
    // 0 moves it; the start of the text leaves it where it was.
    int txtDesignTag = 0;
    void rememberCaret(int SelStart);
    // A double click on node: its placeholder into text (the design as the box holds it) at the
    // remembered caret, which moves to the end of the tag. A section heading, or no node, changes
    // nothing and gives false. edit, when given, says what changed.
    bool trvPrint_DblClick(int node, QString& text, TagEdit* edit = nullptr);
    bool hasChildren(int node) const;
    // The section a new tag would go under: the selected node's section (a heading its own key),
    // empty with nothing selected.
    QString newTagSection(int node) const;

    // ---- renderer
    bool FillPreview();
    QString FindReplaceString(const QString& FindString, const QString& basestring) const;
    void setPrintVariable(QString& basestring, const QString& TreTag, int align) const;
    // One job's bytes from the preview; empty with error set when a setting cannot be used.
    QByteArray RenderTextBill(bool blnThermal, QString* error = nullptr) const;
    // Prints every copy, each its own job; true when every copy reached the printer.
    bool cmdPrint_Click();
    // The preview as the user reads it.
    QString previewText() const;
    // The preview as the paper shows it: without the template's printer tags.
    QString paperText() const;
    QString caption() const { return caption_; }
    QString lastJobFile;  // the job file written when no printer is installed

    // The internal preview, bill values held by protectValue.
    QString txtPreview;
    static constexpr char16_t kValueBase = 0xE000;
    // Printer code bytes ride in the text as kCodeBase + byte until the job is encoded.
    static constexpr char16_t kCodeBase = 0xF700;

protected:
    bool restoreBuiltIn() override;
    SchemeColumnBoxes columnBoxes() override;

private:
    static const SchemeFormat& schemeFormat();
    QString cellText(const QString& key, int line, int& align, bool& known) const;

    QString caption_;
};

}  // namespace printing
