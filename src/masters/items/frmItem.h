#pragma once
// The item master window: one item row with its price-list rates, opening stock, barcode and
// picture. The rules and the save live in ItemEngine; this window moves values between its
// boxes and an ItemRecord.

#include "masters/items/ItemRecord.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QComboBox;
class QCheckBox;
class QPushButton;
class QTableWidget;
class QListWidget;
class QTimer;
class QGridLayout;

class frmItem : public QWidget {
    Q_OBJECT
public:
    explicit frmItem(QWidget* parent = nullptr);
    ~frmItem() override;

    // New item (blnISNEw) or item RefID for editing; false only when the user may not open items.
    bool LoadWindow(bool blnISNEw, qint64 RefID);
    // "&Save[F5]": true when the item was saved.
    bool Save();
    void calculateprofit();
    // Opening stock of an edited item; the rate rules of the boxes.
    void ApplyItemClassRules();
    void ApplyProductTypeRules();
    void ApplyFieldSettings(const QString& settings);
    QString CurrentFieldSettings() const;

    // The caller's combo that receives the saved item (text = name, item data = id); the window
    // closes after that save.
    QPointer<QWidget> ObjCtl;

    QLineEdit* txtItemID;
    QLineEdit* txtItemCode;
    QLineEdit* txtItemName;
    QComboBox* cboProductTYpe;
    QComboBox* cbocategory;
    QCheckBox* chkMore;  // opens the category window for a new category
    QComboBox* cboManufacturer;
    QLineEdit* cboParty;  // the regular supplier; its "Tag" property holds the ledger id
    QLineEdit* txtUnit;
    QLineEdit* txtPrate;
    QLineEdit* txtsRatePer;
    QLineEdit* txtSRate;
    QLineEdit* txtMrpPer;
    QLineEdit* txtMRP;
    QLineEdit* txtsRatePerOnMRP;
    QLabel* lblProfit;
    QLabel* lblHelp;
    QTableWidget* msgPricelist;
    QLineEdit* txtfloat;
    QCheckBox* chkRateInclusive;
    QCheckBox* chkRateInclusivePurchase;
    QLineEdit* txtGst;
    QLineEdit* txtCST;
    QLineEdit* txtPGST;
    QLineEdit* txtCess;
    QCheckBox* chkCessOnTax;
    QComboBox* cboTrType;
    QComboBox* cboBoardRateProduct;
    QLineEdit* txtMfgBarCode;
    QCheckBox* chkExpiry;
    QLineEdit* txtExpriyDays;
    QLineEdit* txtOpeningStock;
    QLineEdit* txtOpeningValue;
    QLineEdit* txtRol;
    QLineEdit* txtMaxStock;
    QLineEdit* txtRAck;
    QComboBox* txtDescription;
    QLineEdit* txtSchemeDetails;
    QComboBox* cboCommodityCode;
    QComboBox* cboScheduleNo;
    QLineEdit* txtAgentComm;
    QLineEdit* txtCoolie;
    QComboBox* cboColor;
    QComboBox* cboSize;
    QComboBox* cboSubcategory;
    QLineEdit* txtMalEngLish;
    QLineEdit* txtMalayalam;
    QLineEdit* txtPLUNo;
    QLineEdit* txtGVInt;
    QLineEdit* txtBaseUnit;
    QLineEdit* txtMaxDiscount;
    QLineEdit* txtItemDiscount;
    QCheckBox* chkDeactivate;
    QCheckBox* chkMemory;
    QLabel* ImgProduct;
    QListWidget* lstSimilar;
    QListWidget* lstSettings;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
    QPushButton* cmdGroupItems;
    QPushButton* cmdCamera;
    QPushButton* cmdSettings;

    masters::ItemPicture picture() const { return picture_; }
    void setPicture(const masters::ItemPicture& p);
    // Chooses a picture file (what the picture click does after its dialog).
    void choosePictureFile(const QString& path);
    // Camera: starts the program of the setting "CAMERACOMMAND" with the item code as its last
    // argument; false (after saying so) when none is set or it cannot start.
    bool startCamera();
    void pollCamera();
    // The barcode check on leaving its box.
    void validateBarcode();

    // The category window for a new category, which lands chosen in cbocategory.
    void openCategoryMaster();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build();
    void buildPriceGrid();
    void clearRates();
    void fillLists();
    void resetNewItem();
    void showRecord(const masters::ItemRecord& r);
    masters::ItemRecord record() const;
    QVector<masters::ItemPriceRate> rates() const;
    void applyStockLock(qint64 itemId);
    void onRatePercent(QLineEdit* changed);
    void onMrpMinus();
    void onPrateTyped();
    void fillSimilar();
    void enterPriceGrid();
    void floatKey(int key, Qt::KeyboardModifiers mods);
    void handBack(qint64 id, const QString& name);
    QGridLayout* grid_ = nullptr;
    QHash<QWidget*, QWidget*> labels_;
    QVector<masters::PriceListColumn> lists_;
    masters::ItemPicture picture_;
    bool editMode_ = false;
    QString oldData_;
    QString oldSnapshot_;
    QTimer* similarTimer_;
    QTimer* cameraTimer_;
};
