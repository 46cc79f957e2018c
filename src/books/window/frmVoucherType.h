#pragma once
// The voucher-type editor: one row of tblVchType, with the switches, lists, defaults, colours and
// widths its parent kind offers. Edit mode from the voucher windows' settings buttons; new mode
// from the launcher, where the user picks the kind the new type comes under.

#include "core/db/Connections.h"
#include "books/engine/VoucherTypeCatalogue.h"
#include "books/engine/VoucherTypeEditor.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;

class frmVoucherType : public QWidget {
    Q_OBJECT
public:
    explicit frmVoucherType(QWidget* parent = nullptr);
    ~frmVoucherType() override;

    // Fills the window for type RefID (edit) or a new type. False when the right to open the
    // editor is refused. BlnInherit has no effect.
    bool LoadWindow(bool blnEditMode, qint64 RefID = 0, bool BlnInherit = false);
    void LoadCustomisationDet(const QString& VchType, qint64 ParentVchType = 0);
    // Save: true when the row was written.
    bool cmdSaveClick();
    void cmdEResetClick();
    void chooseColor(QLabel* label);

    bool editMode() const { return mblnEditMode; }
    const books::vchtype::Offer& offer() const { return offer_; }

    QTabWidget* tabVoucherType = nullptr;
    QLineEdit *txtVchType = nullptr, *txtDescription = nullptr, *txtPrefix = nullptr;
    QComboBox* cboParentKind = nullptr;  // new mode: the kind the type comes under
    QLabel* lblParentKind = nullptr;
    QComboBox* cboNumberMode = nullptr;
    QCheckBox* chkActiveStatus = nullptr;
    QListWidget* lstSettings = nullptr;
    QPushButton* cmdERset = nullptr;
    QComboBox *cboAccountsPosting = nullptr, *cboItemSearch = nullptr;
    QCheckBox* chkStockPosting = nullptr;
    QLineEdit *txtPOSCellWidth = nullptr, *txtPOSColumnsPerRow = nullptr;
    QLabel *lblPOSCellWidth = nullptr, *lblPOSColumnsPerRow = nullptr;
    QFrame* PicRoundOffSettings = nullptr;
    QSlider* sldRoundOff = nullptr;
    QLineEdit* txtRoundOffBlock = nullptr;
    QComboBox *cboCreditLimit = nullptr, *cboDiscountMode = nullptr, *cboNegativeBalance = nullptr;
    QLabel *lblDiscountMode = nullptr, *lblNegativeBalance = nullptr;
    QComboBox *cboMOP = nullptr, *cboTaxMode = nullptr, *cboAgent = nullptr, *cboPriceList = nullptr,
              *cboSalesMan = nullptr, *cboPrintScheme = nullptr;
    QLabel *lblMOP = nullptr, *lblTaxMode = nullptr, *lblAgent = nullptr, *lblPriceList = nullptr, *lblSalesMan = nullptr;
    QCheckBox *chkLockMOP = nullptr, *chkLockTaxMode = nullptr, *chklockAgent = nullptr, *chkLockPriceList = nullptr,
              *chklockSalesMan = nullptr, *chkLockPrintScheme = nullptr;
    QListWidget* LstSalesStaff = nullptr;
    QLabel *shogridColor = nullptr, *windowColor = nullptr, *textcolor = nullptr;
    QLabel* lblColwidth = nullptr;
    QTableWidget* msgColwidth = nullptr;
    QListWidget *lstItemClass = nullptr, *lstAccgroup1 = nullptr, *lstAccgroup2 = nullptr;
    QLabel *lblItemClass = nullptr, *lblAccgroup1 = nullptr, *lblAccgroup2 = nullptr;
    QPushButton *cmdSave = nullptr, *cmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    sd::CompanyDb db_;
    void buildControls();
    void fillDatabaseLists();
    void applyRecord(const books::vchtype::VoucherTypeRecord& r);
    books::vchtype::VoucherTypeRecord readRecord() const;
    void setColor(QLabel* label, const QString& stored);
    void showWidths();
    // With a text: its widths into the width grid's rows 1, 2, ... (rows added as needed), "";
    // without: the width text of rows 1 to the last.
    QString ColwidthStrGrid(const QString& Text);
    bool widthKey(int key, const QString& text);

    bool mblnEditMode = false;
    books::vchtype::VoucherTypeRecord rec_;  // the row as read (ParentID and the stored tokens kept)
    books::vchtype::Offer offer_;
};
