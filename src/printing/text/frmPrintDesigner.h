#pragma once
// The text-mode bill window "Bill Preview": the expanded bill on the Preview tab, the template
// and its printer settings on the Design tab, the store's buttons and Print (F6). The engine
// does the work; the window shows what it holds and passes its buttons on.

#include "core/print/PrintService.h"
#include "printing/text/PrintDesigner.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;
class QTreeWidgetItem;
class QTreeWidget;

namespace printing {

class frmPrintDesigner : public QWidget {
    Q_OBJECT
public:
    explicit frmPrintDesigner(QWidget* parent = nullptr);
    ~frmPrintDesigner() override;

    PrintDesigner engine;

    // Builds the tree, loads the template and shows the Preview tab with the expanded bill.
    bool setFormType(const QString& StrFormtype, const QString& PrintSchemeName, const QString& VchType);
    void tabMain_Click();  // the chosen tab shown; the Preview tab expands the template again
    bool cmdPrint_Click();
    void refresh();        // the boxes, tree and texts from the engine

    QTabBar* tabMain;
    QPlainTextEdit *txtDesign, *txtPreview;
    QTreeWidget* trvPrint;
    QTabWidget* tabPrint;  // "Tags" and "Settings", shown with the Design tab
    QLineEdit *txtWidth, *txtLeft, *txtNoOfLines, *txtPaperFeeder, *txtReverseFeed, *txtfooterLines,
        *txtPrintCopies, *txtDescCharWidth, *txtSave;
    QRadioButton *optCondensed, *Option1;
    QComboBox *cboPrinters, *cboFont, *cboFontSize, *cboPrinterType;
    QCheckBox *chkShowDescription, *chkShowSLNoOnBottom;
    QPushButton *cmdSaveas, *cmdExport, *cmdImport, *cmdSave, *cmdPrint, *CmdClose, *cmdRestore, *cmdSaveScheme,
        *cmdSchemeDelete;
    QFrame* fraScheme;
    QCheckBox* chkDotted;  // Show/Hide Spaces
    QLabel *lblRuler, *lblRulerSelect;
    QPushButton* cmdCreateNewTag;  // "InheritedTags": shows and hides franewTags
    QGroupBox *franewTags, *Frame1;
    QLineEdit *txtNewTagName, *Text1;
    QLabel* txtUnder;

    // The tag of a double-clicked node into the design at the remembered caret.
    void trvPrint_DblClick(QTreeWidgetItem* item);
    void chkDotted_Click();
    void txtWidth_Change();  // the green part of the ruler up to the print width

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void boxesToEngine();
    void fillTree();
    void placeRuler();
    void txtDesign_Change();
    bool keyDown(QKeyEvent* e);  // Esc and F6 wherever the focus is
    bool changingDesign_ = false;
};

// Runs a print job on the text-mode engine: opened for a look or a design, printed at once
// when asked; a print without preview runs on the engine alone, with no window.
bool RunTextMode(const sd::print::PrintJob& job);

}  // namespace printing
