#pragma once
// The transformation window: the pairing with another company (destination, voucher-type mapping,
// item class, tax mode, discounts, switching key), the bills listed and chosen by hand, all at
// once or toward a target value, and "Transfer" into the paired company with its log. The work
// is the transformation engine's (maintenance/engine); the window only shows and asks.

#include "maintenance/engine/Migration.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QTableWidget;

class FrmtransactionTransformation : public QWidget {
    Q_OBJECT
public:
    explicit FrmtransactionTransformation(QWidget* parent = nullptr);
    ~FrmtransactionTransformation() override;

    QLabel* lblWarning;
    QComboBox* cboCompanyDisp;  // names; item data the catalogue's CompanyID
    QComboBox* cbocompany;      // the same list by code, kept at the same index
    QTableWidget* msgTransferSettings;
    QComboBox* cbo;  // editor of the destination-type cell
    QComboBox* cboItems;
    QComboBox* cboTaxMode;
    QLabel* lblTaxMode;
    QLineEdit* txtPRateDiscount;
    QLineEdit* txtSRateDiscount;
    QLineEdit* txtMRPDiscount;
    QComboBox* cboShortKey;
    QPushButton* cmdSaveSettings;
    QTabBar* Tabtrans;
    QComboBox* cboSourceVoucher;
    QComboBox* cboDestination;
    QDateEdit* dtpVchDate;
    QDateEdit* dtpto;
    QListWidget* lstSource;  // checkable entries; item data the bill id, the amount beside it
    QListWidget* lstDestimation;
    QCheckBox* chkCheckAll;
    QLineEdit* txttotVal;
    QLineEdit* txtSelVal;
    QLabel* Label4;
    QPushButton* cmdTransfer;  // ">>"
    QPushButton* cmdTransferToCompany;
    QPushButton* cmdverifyledger;
    QPushButton* cmdStop;
    QPushButton* cmdApply;         // "Save": the listed bills as bills of the destination type
    QPushButton* CmdDeleteSource;  // "Delete Checked Source Vouchers"

    // "Save Settings": the pairing and the switching key in one unit; false when refused or failed.
    bool SaveSettings();
    // "Transfer": saves the pairing, asks, then masters, their check and the chosen bills.
    void TransferToCompany();
    void VerifyLedger();
    // The target value asked for and the bills chosen toward it (the entry's double click).
    void SelectToTarget(double target);
    // Lists the bills of the source type and dates.
    void ListSource();
    // The Insert key of the company box: every other company of the catalogue, names descending.
    void ListEveryCompany();
    // "Save" in this company: every bill of the destination list saved again as a new bill of the
    // type the source type is mapped to.
    void SaveInOwnCompany();
    // "Delete Checked Source Vouchers": the checked bills of the source list, after the question.
    void DeleteSourceVouchers();
    double GetBillAmount(bool blnCheckedonly) const;
    double GetBillAmountDestination() const;
    bool running() const { return running_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void wireSelection();
    void askTarget();
    void fillCompanies(bool everyCompany);
    void fillMapping();
    void fillTypes(transform::BillKind kind);
    void applyMode();
    void fillCellEditor(int row);
    void showSelected();
    QVector<qint64> chosenBills() const;
    transform::BillKind kind() const;
    QString destName() const;
    std::optional<transform::Pairing> pairingFromBoxes();
    transform::RunLog runLog();

    bool running_ = false;
    bool cancelled_ = false;
    bool dirty_ = false;  // the pairing's boxes changed since it was loaded or saved
};

namespace transform {
// Registers "FrmtransactionTransformation" with the launcher.
void registerWindows();
// The file under the data folder that remembers the picked destination.
QString rememberedCompanyFile();
}  // namespace transform
