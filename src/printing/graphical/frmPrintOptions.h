#pragma once
// "Print Options": the modal window in which a grid print is adjusted before it starts (size and
// scaling, paper and orientation, the pages, the title, the printer and copies, colours and grid
// lines, margins and page numbers, and the fast text print). Every change counts the pages again
// and shows them in the status bar. It works on a GridPrintRun and draws nothing itself.

#include "printing/graphical/GridPrintRun.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QFrame;
class QGroupBox;

namespace printing {

class frmPrintOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintOptions(GridPrintRun& run, QWidget* parent = nullptr);
    ~frmPrintOptions() override;

    // Shows the window modally; true when Print was chosen (the run then prints).
    static bool Ask(GridPrintRun& run);

    QTabWidget* tabs = nullptr;
    // Selection
    QRadioButton *optFullSize = nullptr, *optScaleToFit = nullptr, *optSections = nullptr;
    QLineEdit *txtWide = nullptr, *txtHigh = nullptr;
    QLabel *lblSheetsWide = nullptr, *lblSheetsHigh = nullptr;
    QRadioButton *optPortrait = nullptr, *optLandscape = nullptr;
    QComboBox* cboPaper = nullptr;
    QLabel *lblPaperCaption = nullptr, *lblPaperWidth = nullptr, *lblPaperHeight = nullptr;
    QFrame* picPaper = nullptr;
    QRadioButton *optAll = nullptr, *optSelectedRange = nullptr, *optPages = nullptr;
    QLineEdit* txtPages = nullptr;
    // Title
    QPushButton* cmdFont = nullptr;
    QCheckBox *chkRowCaptions = nullptr, *chkColumnHeadings = nullptr;
    QRadioButton* optPlacement[5] = {};
    QRadioButton* optJustify[3] = {};
    QLineEdit* txtTitle = nullptr;
    // Printer
    QLineEdit* txtCopies = nullptr;
    QPushButton* cmdSetup = nullptr;
    QListWidget* lstPrinters = nullptr;
    // Effects
    QCheckBox *chkCellGraphics = nullptr, *chkBackColours = nullptr, *chkTextColours = nullptr, *chkGridLines = nullptr,
              *chkLineColours = nullptr, *chkShade = nullptr;
    QGroupBox* fraMerged = nullptr;
    QRadioButton *optWithinPage = nullptr, *optAcrossPages = nullptr;
    // Page
    QRadioButton* optNumbering[3] = {};
    QCheckBox *chkAboveTop = nullptr, *chkBelowBottom = nullptr, *chkPageOfN = nullptr;
    QComboBox* cboLocation = nullptr;
    QLineEdit* txtMargin[4] = {};  // top, bottom, left, right
    QLabel* lblUnits = nullptr;
    QPushButton* cmdDefault = nullptr;
    // Fast
    QRadioButton *optWindows = nullptr, *optDos = nullptr;
    QComboBox* cboFastPrinter = nullptr;
    QLineEdit *txtFastPages = nullptr, *txtLinesPerPage = nullptr, *txtBottomMargin = nullptr;
    // Outside the tabs
    QCheckBox* chkProgress = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdCancel = nullptr;
    QLabel* panel[3] = {};

    void cmdPrint_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void loadSettings();
    void openReadable();
    void countPages();
    void showPageCounts();
    void showPageStatus();
    void showPaperInfo();
    void showMargins();
    void fillPaperList();
    void choosePrinter(const QString& name);
    void applyMarginText(int side);
    void arrow(QLineEdit* box, int step);
    void leaveWideHigh(QLineEdit* box);
    void readPageList();
    void printSizeChosen();
    void readChoices();
    void saveFastBoxes();
    double& marginOf(int side);

    GridPrintRun& run_;
    bool initialising_ = true;
    bool settingsEdited_ = false;
    bool printChosen_ = false;
    double arrowStep_ = kGridMm;
};

// Installs the grid print with this window as the service's handler.
void InstallGridPrint();

}  // namespace printing
