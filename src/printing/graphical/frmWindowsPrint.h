#pragma once
// The print window "Dudav Odode": the bill's pages as rendered by the graphical engine, page
// buttons, zoom, Print (F6), PDF and mail, and the scheme's store buttons. The engine does the
// work; the window shows its pages and passes its buttons on. Its designer half (the object
// tree, the property boxes, the selection box on the page, the column widths) is built in
// frmWindowsPrintDesign.cpp and edits the engine's records in place.

#include "printing/graphical/WindowsPrint.h"

#include <QEvent>
#include <QVector>
#include <QWidget>

class QHBoxLayout;

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QCheckBox;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace printing {

class frmWindowsPrint : public QWidget {
    Q_OBJECT
public:
    explicit frmWindowsPrint(QWidget* parent = nullptr);
    ~frmWindowsPrint() override;

    WindowsPrint engine;

    // True: the settings beside the preview; false: the preview alone. Both render again.
    void picSplit_Click(bool blnExpand);
    void cmdApply_Click();
    bool cmdPrint_Click();
    void SetPages(int page);  // shows page (1-based), the pages staying as rendered
    void refresh();           // the page in view and the boxes from the engine

    QPushButton *cmdPrint, *cmdAdobe, *cmdApply, *cmdELeft, *cmdLeft, *cmdRight, *cmdERight, *cmdSavePicture;
    QPushButton *cmdSave, *cmdSaveScheme, *cmdSchemeDelete, *cmdRestore, *cmdExport, *cmdImport, *cmdClose;
    QLineEdit *txtPage, *txtSave, *txtPrintCopies;
    QComboBox *cboZoom, *cboPrinters;
    QCheckBox *chkSelectPrinter, *chkLandScape;
    QLabel* picPage;
    QScrollArea* fraPreview;
    QTabWidget* SSTab1;  // "Page", "Printer", "Settings"

    // ---- designer
    // Selecting a node of the tree fills the boxes only while a mouse button is down on it.
    bool trvPrint_NodeClick(int node);
    // Ticking or unticking a node: selected, boxes filled, record stored with the new tick.
    void trvPrint_NodeCheck(int node, bool checked);
    void cmdFont_Click();
    void shpFontColor_Click();
    void shpBackColor_Click();
    void cmdPicBrowse_Click(int which);  // 1 "Logo 1 path:", 2 "Logo 2 path:"
    void tabMain_Click(int tab);         // 0 Design, 1 Preview
    // The page's selection box from the engine's (device units at 100 %).
    void showObjResize();
    // After a scheme was loaded, restored or imported: the tree, the boxes of its selected node.
    void schemeLoaded();

    QTabBar* tabMain;
    QTreeWidget* trvPrint;
    QWidget *fraSettings, *fraResize, *PicToolBar;
    QPlainTextEdit* txtCaption;
    QLineEdit *txtFont, *txtSize, *txtTop, *txtLeft, *txtWidth, *txtHeight, *txtNoOfLines, *txtItemHeight, *txtItemTop,
        *txtItemHeadHeight;
    QLabel *lblHeight, *lblHelp;
    QCheckBox *chkBold, *chkResize;
    QComboBox *cboAlignment, *cboSymbology;
    QPushButton *cmdFont, *shpFontColor, *shpBackColor, *cmdPicBrowse, *cmdPicBrowse2;
    QLineEdit *txtPaperWidth, *txtPaperHeight, *txtLeftMargin, *txtLineThickNess, *txtLogoPath, *txtLogoPath2,
        *txtDescCharWidth, *txtArabAlignment;
    QCheckBox *chkShowDescription, *chkShowSLNoOnBottom, *chkHideBorder, *chkVariable, *chkPaperTear,
        *chklinesbetweenItems, *chkLanguageUNderItem;
    QTableWidget* msgResize;
    QLineEdit* objResize;

    bool MblnNodeClickEnabled = false;
    SelectionMouse pageMouse;  // the mouse on the page and on the selection box

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settingsToEngine();
    void buildDesigner(QWidget* pageTab, QWidget* printerTab, QHBoxLayout* tools);
    void wireDesigner();
    void refreshDesigner();
    void syncTree();
    void boxesFromEngine();
    void fillResizeGrid();
    bool selectObject(int node);
    void storeFromBoxes();
    void storeFromObjResize();
    void regionalFont();
    bool applyMouse(const SelectionMouse::Effect& effect, QWidget* under);
    void applyPaperLimit(QLineEdit* box);

    QVector<QTreeWidgetItem*> items_;  // by node position (index 0 unused)
    int filling_ = 0;                  // boxes being filled by code: nothing is stored
};

// Installs the graphical and the text-mode engine behind the print service, and the banded
// reports' window behind its service.
void InstallPrintEngines();

}  // namespace printing
