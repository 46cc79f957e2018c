#pragma once
// The label print window "Label Print": the pages of labels as LabelPreview draws them, with page
// buttons, zoom, Refresh, Print (F6), PDF, Save and Restore, and beside them the designer: the
// tree of the label's objects with their ticks, the settings panel ("Page", "Printer",
// "Settings", "Save") and the selected object's box on the page, moved and sized with the mouse.
// The label printing windows fill LabelPrintRecord and call, in this order: show,
// loadPrintTemplate("Label-Printing", false), engine.MblnTestPrint = true, CheckScheme, show,
// cmdApply_Click, and give it the focus.

#include "labels/window/LabelPreview.h"
#include "printing/graphical/DesignerBoxes.h"

#include <QVector>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace labels {

class frmLabelPreview : public QWidget {
    Q_OBJECT
public:
    explicit frmLabelPreview(QWidget* parent = nullptr);
    ~frmLabelPreview() override;

    LabelPreview engine;

    // The public operations of the window.
    bool loadPrintTemplate(const QString& PrintFileName, bool BlnRestore, const QString& ExternalFileName = QString());
    void CheckScheme();
    bool cmdApply_Click();
    QString FillTemplateStrValue(const QString& VchType, const QString& TemplateName);

    bool cmdPrint_Click();
    // Opens or closes the design panel (the tree and the settings), then renders.
    void picSplit_Click();
    // A click on a tree entry: its record into the property panel (at 100 % zoom only, which the
    // user is asked to switch to); acts only while a mouse button is down on the tree.
    bool trvPrint_NodeClick(int node);
    // An entry ticked or unticked: by the mouse it is loaded first; by the keyboard the boxes as
    // they stand become its record.
    void trvPrint_NodeCheck(int node, bool checked);
    void SetPages(int page);
    void refresh();  // the page, the boxes and the buttons from the engine

    // Tool bar
    QWidget* PicToolBar;
    QPushButton *cmdAdobe, *cmdClose, *cmdRestore, *cmdSave, *cmdELeft, *cmdLeft, *cmdRight, *cmdERight, *cmdApply,
        *cmdPrint;
    QComboBox* cboZoom;
    QLineEdit* txtPage;
    QLabel* lblHelp;
    // Design panel
    QWidget* fraDesign;
    QToolButton* picSplit;
    QTreeWidget* trvPrint;
    QTabWidget* SSTab1;
    QWidget* fraSettings;
    QLineEdit *txtCaption, *txtFont, *txtSize, *txtTop, *txtLeft, *txtWidth, *txtHeight, *txtNoOfLines, *txtItemHeight,
        *txtItemTop, *txtLogoPath;
    QLabel *lblCaption, *lblHeight, *lblLogoPath;
    QCheckBox* chkBold;
    QComboBox *cboAlignment, *cboSymbology;
    QPushButton *cmdFont, *shpFontColor, *cmdPicBrowse;
    QCheckBox *chkSelectPrinter, *chkLandScape;
    QLineEdit *txtLineThickNess, *txtLeftMargin, *txtPaperHeight, *txtPaperWidth;
    QPushButton* cmdPRintTemplate;
    QLineEdit* txtSave;
    QPushButton *cmdSaveScheme, *cmdSchemeDelete, *cmdExport, *cmdImport;
    // Preview
    QScrollArea* fraPreview;
    QLabel* picPage;
    QLineEdit* objResize;

    bool MblnTreeClick = false;  // a mouse button is down on the tree
    printing::SelectionMouse pageMouse;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar();
    void buildDesign();
    void wireDesign();
    void settingsToEngine();
    void boxesFromEngine();
    void syncTree();
    void showObjResize();
    bool selectObject(int node);
    void storeFromBoxes();
    void storeFromObjResize();
    void applyTypedLimit(QLineEdit* box);
    bool applyMouse(const printing::SelectionMouse::Effect& effect, QWidget* under);
    void cmdFont_Click();
    void cmdPicBrowse_Click();
    void cmdSaveScheme_Click();
    void cmdSchemeDelete_Click();

    QVector<QTreeWidgetItem*> items_;  // by tree position (index 0 unused)
    int filling_ = 0;                  // boxes being filled by code: nothing is stored
    bool keyPreview_ = false;          // F6 and Esc act once the pages were rendered
};

}  // namespace labels
