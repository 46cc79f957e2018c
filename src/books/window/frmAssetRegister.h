#pragma once
// The asset register: the physical assets behind a fixed-asset ledger, edited in a grid and
// saved for the ledger as a whole.

#include "core/db/Connections.h"
#include "books/engine/AssetRegister.h"
#include "core/ui/FocusMemory.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmAssetRegister : public QWidget {
    Q_OBJECT
public:
    explicit frmAssetRegister(QWidget* parent = nullptr);
    ~frmAssetRegister() override;

    void loadLedger();      // the chosen ledger's assets into the grid
    bool cmdsaveClick();    // true when saved
    void cmdExcelClick();

    QComboBox* cboLedger = nullptr;
    QTableWidget* msgAsset = nullptr;
    QLineEdit* txtfloat = nullptr;
    QPushButton *cmdsave = nullptr, *cmdExcel = nullptr, *cmdclose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    sd::CompanyDb db_;
    void ensureSpareRow();
    sdui::FocusMemory focusMemory_;  // focus kept while the window is not active
    bool loading_ = false;
};
