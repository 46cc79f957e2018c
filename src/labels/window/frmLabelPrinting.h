#pragma once
// "Label Printing": the labels of a purchase or repacking voucher, or of batches typed at the
// desk, as Windows labels (from a starting point on a part-used sheet) or as dot-matrix sheets.

#include "core/ui/KeyTable.h"
#include "labels/window/LabelGridPanel.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace labels {

// Hands the label record to the label print window ("Label Print") and shows its pages.
void OpenLabelPrint();

class frmLabelPrinting : public QWidget {
    Q_OBJECT
public:
    frmLabelPrinting();
    ~frmLabelPrinting() override;
    bool LoadWindow();
    // The bill of RefID chosen, and its labels printed on the dot-matrix printer when the user agrees.
    void LoadWindow(qint64 RefID);

    LabelGridPanel* panel;
    QRadioButton *optPurchase, *OptRepacking;
    QRadioButton* optDosWindows[2];  // "Windows", "DOS"
    QLineEdit *txtLabelsPerRow, *txtStartingPoint;
    QPushButton *cmdWindowsPrint, *cmdPreview, *cmdPrint, *cmdClose;

    void cmdWindowsPrint_Click();
    void cmdPreview_Click();
    void cmdPrint_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void voucherOption();
    void outputOption();
    sdui::KeyTable keys_;
};

}  // namespace labels
