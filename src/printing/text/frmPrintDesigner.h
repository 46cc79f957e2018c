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
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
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
    QWidget* tabPrint;  // tags and settings, shown with the Design tab
    QLineEdit *txtWidth, *txtLeft, *txtNoOfLines, *txtPaperFeeder, *txtReverseFeed, *txtfooterLines,
        *txtPrintCopies, *txtDescCharWidth, *txtSave;
    QRadioButton *optCondensed, *Option1;
    QComboBox *cboPrinters, *cboFont, *cboFontSize, *cboPrinterType;
    QCheckBox *chkShowDescription, *chkShowSLNoOnBottom;
    QPushButton *cmdSaveas, *cmdExport, *cmdImport, *cmdSave, *cmdPrint, *CmdClose, *cmdRestore, *cmdSaveScheme,
        *cmdSchemeDelete;
    QFrame* fraScheme;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void boxesToEngine();
    void fillTree();
};

// Runs a print job on the text-mode engine: opened for a look or a design, printed at once
// when asked; a print without preview runs on the engine alone, with no window.
bool RunTextMode(const sd::print::PrintJob& job);

}  // namespace printing
