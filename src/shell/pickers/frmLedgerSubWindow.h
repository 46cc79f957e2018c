#pragma once
// The party picker: customers (account group 10, list lsvSupList) and suppliers (group 11, list
// lsvGlobalList; the names run opposite to the contents). One instance for the login.
//
// Calling sequence (F12 in a party box):
//   auto& p = frmLedgerSubWindow::instance();
//   p.lsvGlobalList->setProperty("Tag", "Sales");   // caller key: column layout
//   p.FocusControl = partyBox;
//   p.ShowMe(); p.lblBalance->clear(); p.txtItem->clear();
//   p.SetDisplay(false);                             // true: suppliers
// (OpenFor() does all of that, and takes what the caller's box had typed.) Ok fills gcolSelectedParty (core/PickerChoices.h) from the
// selected row; the party box takes it on getting the focus and empties it.

#include "shell/pickers/PartyPickerEngine.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QFrame;

class frmLedgerSubWindow : public QWidget {
    Q_OBJECT
public:
    static frmLedgerSubWindow& instance();
    static void destroy();

    QPointer<QWidget> FocusControl;

    // The search box a caller's typed text goes into.
    enum class SearchBox { Code, Name };
    // The whole calling sequence; typed (what the caller's box took) goes into the given search
    // box, which then has the keyboard.
    void OpenFor(QWidget* focusControl, const QString& callerKey, bool blnSupplier, const QString& typed = QString(),
                 SearchBox box = SearchBox::Code);
    void SetDisplay(bool blnSupplier);
    void ShowMe(int topval = -1);
    QString KeypressSearchItem(const QString& SrchStr);
    void FilterLedgers();
    void SelectionInListView(QTreeWidget* MylistView);
    void cmdRefresh_Click();
    void CmdOk_Click();
    void cmdClose_Click();
    // The patch after a ledger save: the row keyed id + "Key" in its list gets alias, name and
    // address (further columns emptied), or is appended; the code box gets the alias.
    void UpdateLedgerList(bool blnCustomer, qint64 LedgerID, const QString& Alias, const QString& Name, const QString& Address);

    QTreeWidget* shownList() const;
    bool fieldSearchMode() const { return mblnFieldMode; }

    QLineEdit *txtItem, *txtPartyName, *txtAddress, *txtPhone;
    QTreeWidget *lsvSupList, *lsvGlobalList;
    QLabel *Label1, *lblPArty, *lblBalance;
    QPushButton *CmdOk, *cmdClose, *cmdRefresh, *cmdNew, *cmdEdit, *xpButton1, *cmdCustCard;
    QFrame *fraPointer, *fraPointerTop;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    explicit frmLedgerSubWindow(QWidget* parent = nullptr);
    bool windowKey(QKeyEvent* e);
    bool searchBoxKey(QKeyEvent* e);
    void boxChanged(QLineEdit* box);
    void addRow(const pickers::PartyRow& row);
    void itemClick(QTreeWidgetItem* row);
    void switchLists();
    void openLedger(bool isNew);
    void statement();
    void customerCard();
    void ledgerSaved(qint64 id);
    void ledgerDeleted(qint64 id);
    void saveLayout();
    void restoreLayout();

    bool mblnFieldMode = false;
    bool mblnBusy = false;  // "LOADING"
    bool mblnSuppress = false;
    QPoint mDragFrom;
};
