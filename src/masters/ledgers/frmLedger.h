/*
 * Declares a QWidget that shows one ledger's fields through public control pointers, so code
 * outside the class can read and fill them directly. The current view, the edit flag, a text
 * snapshot and the picture bytes are private state shared by its methods. LoadWindow takes the
 * ledger id, mode and view together and returns whether the view may be opened, so a caller has to
 * test the result.
 */
#pragma once
// The ledger window in its three views (0 Ledger, 1 Supplier, 2 Customer).

#include <QByteArray>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QCheckBox;
class QRadioButton;
class QPushButton;
class QLabel;
class QTimer;

class frmLedger : public QWidget {
    Q_OBJECT
public:
    // The numbers are fixed because LoadWindow takes the view as a plain int; callers passing 0, 1
    // or 2 depend on them.
    enum View { LedgerView = 0, SupplierView = 1, CustomerView = 2 };
    explicit frmLedger(QWidget* parent = nullptr);
    ~frmLedger() override;
    // False when the user may not open the view.
    bool LoadWindow(qint64 LedgerID, bool blnEditMode, int INTLedgerView);
    void Clear();
    void newEntry();
    bool Save();
    void setPicture(const QByteArray& bytes);
    QByteArray picture() const { return picture_; }
    void choosePictureFile(const QString& path);
    bool startCamera();
    void pollCamera();

    // Turns null by itself when the combo box is destroyed, so test it before use.
    QPointer<QComboBox> CtlPassed;
    bool mblnUnloadafterwork = false;

    QLineEdit* txtLedgerName;  // "Tag": the ledger id
    QLineEdit* txtAliasName;
    QComboBox* cboAccountGroup;
    QRadioButton* optDebit;
    QRadioButton* optCredit;
    QLineEdit* txtOpeningBalance;
    QLabel* lblDifference;
    QPlainTextEdit* txtAddress;
    QLineEdit* txtcrdays;
    QLineEdit* txtPhone;
    QLineEdit* txtFax;
    QLineEdit* txtEmail;
    QLineEdit* txtMobileNo;
    QLineEdit* txtDiscPer;
    QComboBox* cboArea;
    QLineEdit* txtNotes;
    QComboBox* cboSMSScheme;
    QCheckBox* chkWelcome;
    QLineEdit* txtCreditLimit;
    QLineEdit* txtInterestRates;
    QCheckBox* chkBank;
    QComboBox* cboCustomerCard;
    QCheckBox* chkActAsCouponLedger;
    QLineEdit* txtcardopening;
    QLabel* ImgProduct;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
    QPushButton* cmdCamera;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void setPartyDetailsEnabled(bool on);
    bool editMode_ = false;
    int view_ = LedgerView;
    QString oldSnapshot_;
    QByteArray picture_;
    QTimer* cameraTimer_;
};
