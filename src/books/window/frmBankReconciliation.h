#pragma once
// Bank reconciliation: the postings of one bank for the year to the working date, one line per
// voucher, with the date each cleared the bank typed in; saved onto the vouchers' journal rows.

#include "core/db/Connections.h"
#include "books/engine/BankReconciliation.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmBankReconciliation : public QWidget {
    Q_OBJECT
public:
    explicit frmBankReconciliation(QWidget* parent = nullptr);
    ~frmBankReconciliation() override;

    void FillLedger(qint64 LedgerID, const QDate& FromDate, const QDate& Todate);
    void CalcTotal();
    void cmdShowClick();
    // Save: the number of dated lines, or -1 when nothing was saved.
    int cmdSaveClick();
    void cmdExportClick();
    // Opens the voucher behind a line in its own window.
    void openLine(int row);

    QComboBox *cboLedger = nullptr, *cboSelection = nullptr;
    QTableWidget* msgDetails = nullptr;
    QLineEdit* txtFloat = nullptr;
    QLabel *txtReconciled = nullptr, *txtNotReconciled = nullptr, *txtBalance = nullptr;
    QPushButton *cmdShow = nullptr, *cmdSave = nullptr, *cmdExport = nullptr, *cmdReceipt = nullptr, *cmdPayment = nullptr,
                *cmdContra = nullptr, *cmdJournal = nullptr, *cmdChequeRegister = nullptr, *cmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    sd::CompanyDb db_;
    void showRows();
    void checkDate(int row);
    void fitColumns();
    QVector<books::bankrec::StatementRow> rows_;
    bool loading_ = false;
};
