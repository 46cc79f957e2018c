#pragma once
// The stock history window in its two modes: an item's movements over a period (the list is
// filled by the stock history's own fill, not yet in this version) and the cheque register. A
// double click or Enter on a row opens the voucher behind it; Export writes the list to a workbook.

#include "core/reports/ReportTable.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace reportwin {

class frmStockHistory : public QWidget {
    Q_OBJECT
public:
    explicit frmStockHistory(bool chequeRegister, QWidget* parent = nullptr);
    ~frmStockHistory() override;

    const bool mblnChequeRegister;
    // Prepares the combos, captions and labels for the mode.
    void SetWindow();
    // The item whose history Show lists.
    void SetItem(qint64 itemId, const QString& itemName);
    void cmdShow_Click();
    void FillChequeRegister();
    void ExportHistoryToExcel();
    // The voucher behind the current row opened in its window (nothing for the opening row).
    void OpenCurrentRow();

    QLineEdit* txtItem = nullptr;
    QComboBox *cboVchType = nullptr, *cboSerialNO = nullptr, *CboBatch = nullptr;
    QDateEdit *dtpFrom = nullptr, *dtpTo = nullptr;
    QPushButton *cmdShow = nullptr, *cmdExport = nullptr;
    QTreeWidget* lvwHistory = nullptr;
    QLabel *lblitem = nullptr, *lblSerialNo = nullptr, *lblBatch = nullptr;
    QLabel *lblQtyIN = nullptr, *lblQtyOut = nullptr, *lblQtyBalance = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void stockColumns();
    void takePickedItem();
    void fillItemLists();
    void exportClicked();
};

// Registers "frmStockHistory" with the window registry.
void registerStockHistory();

}  // namespace reportwin
