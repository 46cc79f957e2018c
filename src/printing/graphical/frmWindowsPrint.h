#pragma once
// The print window "Dudav Odode": the bill's pages as rendered by the graphical engine, page
// buttons, zoom, Print (F6), PDF and mail, and the scheme's store buttons. The engine does the
// work; the window shows its pages and passes its buttons on.

#include "printing/graphical/WindowsPrint.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QCheckBox;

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
    QPushButton *cmdSave, *cmdSaveScheme, *cmdSchemeDelete, *cmdRestore, *cmdExport, *cmdImport;
    QLineEdit *txtPage, *txtSave, *txtPrintCopies;
    QComboBox *cboZoom, *cboPrinters;
    QCheckBox *chkSelectPrinter, *chkLandScape;
    QLabel* picPage;
    QScrollArea* fraPreview;
    QWidget* SSTab1;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void settingsToEngine();
};

// Installs the graphical and the text-mode engine behind the print service.
void InstallPrintEngines();

}  // namespace printing
