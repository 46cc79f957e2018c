#pragma once
// The item picker: the pop-up through which voucher, master and report windows choose one
// item. Loaded once (instance()) and then only shown and hidden.
//
// Calling sequence of a voucher window (letter typed into its item cell):
//   auto& p = frmSubWindow::instance();
//   p.STRITEMS = ":12:40:7:";                       // ids of the grid rows, header row first
//   p.lsvGlobalList->setProperty("Tag", "Sales");   // layout key, both lists
//   p.lsvLocal->setProperty("Tag", "Sales");
//   p.FocusControl = itemCellEditor;
//   p.ShowMe(); clear the four search boxes; p.SetVisibleList(local); p.StrItemClassIds = ...;
//   p.MIntPlID = priceListId; if (priceListId) p.cmdRate_Click();
//   p.txtItem->setText(typed); p.KeypressSearchItem(typed); p.FixColwidth(); p.txtItem->setFocus();
// (OpenFor() does all of that.) The choice arrives in gcolSelectedItem; FocusControl's
// property "Tag" holds 0 or the grid row of the line that already has the item.

#include "shell/pickers/ItemPickerEngine.h"

#include <QPointer>
#include <QWidget>

class QAbstractItemView;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class frmSubWindow : public QWidget {
    Q_OBJECT
public:
    static frmSubWindow& instance();
    // Whether instance() has been made (the main window's close empties the Tag only then).
    static bool exists();
    // Unloads the window for good (the program's end, a fresh start in tests).
    static void destroy();

    // Public properties set by the callers.
    QPointer<QWidget> FocusControl;
    bool blnLocal = false;
    QString StrItemClassIds;
    QString STRITEMS;
    qint64 MIntPlID = 0;

    // The whole calling sequence in one call.
    void OpenFor(QWidget* focusControl, const QString& layoutKey, const QString& typed, bool local = false,
                 const QString& classIds = QString(), const QString& strItems = QString(), qint64 priceListId = 0);

    void FixColwidth();
    QString KeypressSearchItem(const QString& ItemCode, bool BlnLoad = false);
    void FilterItems(bool blnLimit, int top, const QString& name, const QString& manufacturer, const QString& mrp);
    void FillPriceLists();
    void cmdRate_Click();
    void SwitchRates();
    void cmdREfresh_Click();
    void cmdOK_Click();
    void ShowMe(int topval = 0);
    void SelectionInListView(QTreeWidget* list);
    void MemGridListColPos(const QString& appName, QAbstractItemView* view, const QString& FormName, bool BlnSave);
    void lsvGlobalList_ColumnClick(int column);
    // Makes one list visible (true: the local list).
    void SetVisibleList(bool local);

    // Row writers used by the item save and the stock routines.
    void PutItemRow(const pickers::ItemRow& row);
    void UpdateItemRates(qint64 itemId, double prate, double srate, double mrp);
    void ClearLists();
    // The row of an item in either list, or nullptr.
    QTreeWidgetItem* FindRow(qint64 itemId) const;

    // Controls.
    QLineEdit *txtItem, *txtItemName, *txtManufacturer, *txtMRP;
    QCheckBox *chkSearchAnywhere, *ChkloadAll;
    QTreeWidget *lsvGlobalList, *lsvLocal;
    QLabel *lblQty, *lblSRate, *lblHelp, *Label1;
    QTableWidget* msgPricelist;
    QFrame* FraPurchaseDet;
    QTableWidget* msgPurchaseDetails;
    QLabel *txtPurchaseRates, *txtSalesRates;
    QFrame *fraPointer, *fraPointerTop;
    QTimer* Timer1;
    QPushButton *CmdOK, *cmdClose, *cmdNew, *cmdEdit, *cmdRefresh, *cmdItemNames, *cmdSwapItem, *cmdPricelistRates,
        *cmdPurchDet, *cmdHistory;

    bool nameMode() const { return mblnNameMode; }
    qint64 shownItemId() const { return mlngShownItemID; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    explicit frmSubWindow(QWidget* parent = nullptr);
    void buildUi();
    void wireSignals();
    bool windowKey(QKeyEvent* e);
    bool searchBoxKey(QLineEdit* box, QKeyEvent* e);
    void addRow(const pickers::ItemRow& row);
    void fillRow(QTreeWidgetItem* it, const pickers::ItemRow& row);
    QTreeWidget* visibleList() const;
    void showDetails(QTreeWidgetItem* row);
    void showRates(QTreeWidgetItem* row, bool local);
    void closeWithoutChoice();
    void toggleNameMode();
    void swapLists();
    void purchaseDetails();
    void newItem(bool linked);
    void editItem();
    void showHistory();
    void codeChanged();
    void boxChanged(QLineEdit* box);
    void timerFired();
    void applyWindowHeight();
    void itemSaved(qint64 itemId);
    void itemDeleted(qint64 itemId);

    qint64 mlngShownItemID = 0;
    bool mblnNameMode = false;
    bool mblnSuppressSearch = false;
    int mintRateColumn = 0;
    int mintMarkedColumn = -1;
    QPointer<QTreeWidget> mFoundList;
    QTreeWidgetItem* mobjFoundRow = nullptr;
    bool mblnBusy = false;  // "LOADING"
    QPoint mDragFrom;
};
