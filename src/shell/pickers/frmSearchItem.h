#pragma once
// The two "Search Item" dialogs of the item cell: the batch chooser (frmSearchItem: item, then
// one of its batches) and the stock lookup (frmSearchItem2: code, name or batch text with an
// optional MRP term). Each is made for one use (Open) and deletes itself on Ok, Cancel or Esc;
// the focus then returns to objCtlPassed.
//
//   frmSearchItem2::Open(itemCell, "Sales");     // Ok: itemCell's text = the batch key
//   frmSearchItem2::Open(itemCell, "Purchase");  // Ok: text = item code, property "Tag" = batch key
//   frmSearchItem::Open(itemCell);               // Ok: text = batch code or "<NONE>"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

class frmSearchItem : public QWidget {
    Q_OBJECT
public:
    static frmSearchItem* Open(QWidget* objCtlPassed, const QString& fromWindow = QString());

    QPointer<QWidget> objCtlPassed;
    QString MFromWindowName;

    QComboBox *cbocategory, *cboItemName, *cboItemCode, *cboBatchCode;
    QLabel *lblCategory, *lblrateDisp;
    QPushButton *cmdOK, *cmdCancel;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmSearchItem(QWidget* parent = nullptr);
    void load();
    void fillItems(qint64 categoryId);
    void categoryChosen();
    void itemChosen(QComboBox* from);
    void batchChosen();
    void finish();
};

class frmSearchItem2 : public QWidget {
    Q_OBJECT
public:
    static frmSearchItem2* Open(QWidget* objCtlPassed, const QString& fromWindow = QString());

    QPointer<QWidget> objCtlPassed;
    QString MFromWindowName;

    QComboBox* cbo;
    QRadioButton* Optsearchmode[3];
    QCheckBox* chkShowStock;
    QTableWidget* msgItemSub;
    QLabel *lblrateDisp, *lblKeepInMemory;
    QPushButton *cmdOK, *cmdCancel;

    // Fills the grid for the search text; the last two arguments have no effect.
    void ShowSubwindow(const QString& SearchStr, int KeyAscii = 0, bool blnSmartsearch = false);
    void cmdOK_Click();
    int searchMode() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmSearchItem2(QWidget* parent = nullptr);
    void load();
    bool windowKey(QKeyEvent* e);
    void moveRow(int step);
    void modeChosen(int mode);
    void fillCodeList();
    void showBatchQty();
    void finish();
};
