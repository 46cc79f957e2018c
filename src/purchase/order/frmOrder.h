/*
 * Keeps one order in memory and shows it through a set of Qt controls that it builds itself.
 * buildLayout creates the controls part by part and connects them. After that a typed figure marks
 * the order as changed and runs CalcAmounts, while keys and buttons lead to the same public
 * methods. Stepping to another order goes through the navigator, which calls LoadWindow again on
 * this same window. The order, its settings and the filling_ flag are shared by these paths, so
 * handlers read them when they run and not when they are connected.
 */
#pragma once
// The sales and purchase order window: a priced list of items for one party, entered line by
// line, saved with F5, reopened, cancelled, deleted and printed; it posts nothing. A thin window
// over the order engine (OrderVoucher, OrderCalc, OrderLines, OrderSave, OrderPrint) and the
// shared voucher navigation.

#include "books/VchTypeClass.h"
#include "purchase/order/OrderVoucher.h"
#include "core/grid/ColumnEditors.h"
#include "voucher/window/KeyTable.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace voucher {
class VoucherNavigator;
}

class frmOrder : public QWidget {
    Q_OBJECT
public:
    explicit frmOrder(QWidget* parent = nullptr);
    ~frmOrder() override;

    // "SalesOrder" or "PurchaseOrder" (blanks allowed): a new order, or with blnEditMode the
    // saved order RefID. False when the window must not be shown.
    bool LoadWindow(const QString& VchType, bool blnEditMode = false, qint64 RefID = 0, const QString& AdnlRefNO = {},
                    bool blnSupressUserPermission = false);
    void newEntry();
    void CalcAmounts();
    bool cmdSave();
    void cmdPrint();
    void cmdPreview();
    void cmdcancel();
    void cmdREfresh();
    void FillBillList(bool blnAllComputers);
    void UpdownInvoices(bool BlnUP);

    // The table itself is private, so outside code reaches it here. The pointer is null until
    // buildGrid has run.
    QTableWidget* grid() const { return msg; }
    // This hands out the live order, not a copy: a change made through it changes what the window
    // works on, and the accessor does not redraw the controls.
    orders::OrderVoucher& voucher() { return v_; }
    const orders::OrderSettings& settings() const { return s_; }
    voucher::VoucherNavigator* navigator() const { return nav_; }

    // The controls stay null until buildLayout has created them, so nothing may use them earlier.
    QLineEdit *txtVchNo = nullptr, *txtParty = nullptr, *txtDiscPer = nullptr, *txtDiscountAmt = nullptr,
              *txtOtherExp = nullptr, *txtRoundOff = nullptr;
    QDateEdit* dtpVchDate = nullptr;
    QComboBox *cboMOP = nullptr, *cboTaxMode = nullptr, *cboPriceList = nullptr, *cboSalesMan = nullptr,
              *cboAgent = nullptr, *cboInvScheme = nullptr;
    // Several of these carry a txt name but are labels: they show figures and cannot be typed
    // into.
    QLabel *lblParty = nullptr, *lblPriceList = nullptr, *lblAddress = nullptr, *txtBalance = nullptr, *txtNetEsAmt = nullptr,
           *txtEsAmount = nullptr, *txtSTamt = nullptr, *txtTaxableAmt = nullptr, *txtNTaxableAmt = nullptr,
           *txtItemDiscount = nullptr, *txtCessOnTax = nullptr, *txtTotQty = nullptr, *lblMRPValue = nullptr,
           *lblOutStanding = nullptr;
    QLabel *lblServiceTax = nullptr, *txtServiceTax = nullptr, *lblCess = nullptr, *txtCess = nullptr,
           *lblServiceAmtCaption = nullptr, *lblServiceDetails = nullptr;
    QPlainTextEdit *txtNarration = nullptr, *txtTermsOfDelivery = nullptr;
    QLineEdit *cbo = nullptr, *txtfloat = nullptr, *txtSerialNo = nullptr;
    // The trailing underscore keeps a button apart from the method of the same name, such as
    // cmdSave_ and cmdSave().
    QPushButton *cmdSave_ = nullptr, *cmdPrint_ = nullptr, *cmdcancel_ = nullptr, *cmdREfresh_ = nullptr,
                *cmdClose = nullptr, *cmdPreview_ = nullptr, *cmdSearch = nullptr, *CmdSettings = nullptr,
                *cmdExport = nullptr, *cmdImport = nullptr, *cmdEditWindow = nullptr;
    QToolButton *UpDInvoiceUp = nullptr, *UpDInvoiceDown = nullptr;
    QTabWidget* tabSales = nullptr;
    QTableWidget *msgMargin = nullptr, *msgFIFORates = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The layout in its parts (frmOrderLayout.cpp).
    void buildLayout();
    QLayout* buildHeader();
    QWidget* buildGrid();
    QWidget* buildTabs();
    // Writing class in the parameter declares QHBoxLayout on the spot, so this header needs no
    // include for it.
    void buildTotals(class QHBoxLayout* foot);
    QLayout* buildButtons();
    void wireFields();
    void buildNavigator();
    void buildKeys();
    void readHeader();
    void showVoucher();
    void showLists();
    QList<QWidget*> editorsFor(int row);
    void floatTyped(const QString& text);
    void openItemPicker(const QString& typed);
    void takePickedItem();
    void openPartyPicker();
    void takePickedParty();
    void showItemHistory();
    void applyWidths(const QVector<int>& twips);
    QVector<int> shownWidths() const;
    void setUpColumnWidths();
    void fitColumns();
    void saveColumnLayout();
    void resetColumnWidths();
    bool hasLines() const;
    void loadNew();

    orders::OrderVoucher v_;
    orders::OrderSettings s_;
    VchTypeClass vch_;
    bool vchLoaded_ = false;
    QTableWidget* msg = nullptr;
    voucher::VoucherNavigator* nav_ = nullptr;
    voucher::KeyTable keys_;
    GridCellEditor::ColumnEditors editors_;  // which control edits which column of msg
    // True while code, not the user, changes the controls. The date, current-cell and removed-row
    // handlers then return without acting. It must be set back to false afterwards, or those
    // handlers stay silent.
    bool filling_ = false;
    bool closingAsked_ = false;
    bool applyingWidths_ = false;
    bool columnsSetUp_ = false;
};

namespace orders {
void registerWindows();
}
