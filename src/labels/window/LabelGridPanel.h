#pragma once
// The label grid as both label printing windows show it: the bill list, the grid with its code
// and count boxes edited in place, the rate list of a code held by several batches (barcode
// window), the dot-matrix print settings kept per computer and the text-sheet preview. The
// windows add their outputs and options around it; the grid's logic is labels/engine.

#include "labels/engine/LabelGrid.h"
#include "labels/engine/TextSheet.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace labels {

class LabelGridPanel : public QWidget {
    Q_OBJECT
public:
    enum class Kind { BarCode, LabelPrinting };
    explicit LabelGridPanel(Kind kind, QWidget* parent = nullptr);
    ~LabelGridPanel() override;

    QComboBox* cboPurchase;
    QTableWidget* msgDetails;
    QLineEdit *cbo, *txtFloat;   // code box (column 1), count box (column 4)
    QTableWidget* msgItemSub = nullptr;  // rate list, barcode window only
    QGroupBox* fraPrintSettings;
    QLineEdit *txtCaption, *txtWidth, *txtSpacing, *txtReverseFeed, *txtLeftMargin;
    QComboBox *cboFontSize, *cboFormat;
    QPlainTextEdit* txtPreview;
    QHBoxLayout* outputRow;  // the window's output options and buttons

    LabelGrid grid;
    bool blnBatchFound = false;
    QString rateListTag;  // "SHOW" while the rate list offers a choice
    // The barcode window in "Barcode Printer": the text sheet is not rebuilt.
    std::function<bool()> sheetOff = [] { return false; };
    // The grid of the bill chosen (id 0: none).
    std::function<LabelGrid(qint64 id)> billGrid;

    void fillBillList(BillList kind);
    void chooseBill(qint64 id);
    bool selectBill(qint64 id);  // the entry of id chosen and its grid filled; false when not listed
    void loadSettings();
    void showGrid();

    QByteArray sheet() const { return sheet_; }
    void FILLmsgDetails();
    void togglePreview();
    bool previewIsEmpty() const;
    // The text-mode print: the sheet rebuilt, the reverse feed, cancel condensed and the sheet
    // with its left margin as one job to the default printer.
    bool printTextSheet();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void codeChanged(const QString& text);
    void countChanged(const QString& text);
    bool codeKey(QKeyEvent* e);
    void openLookup();
    void showRow(int row);
    void storeNumber(QLineEdit* box, const QString& key);
    SheetSettings sheetSettings() const;
    QList<QWidget*> editors() const;

    Kind kind_;
    QByteArray sheet_;
    bool filling_ = false;
};

}  // namespace labels
