#pragma once
// The bulk SMS sender: one free text to many numbers in a single gateway request. Customers are
// ticked in a list (or numbers typed), a text written or taken from the saved ones, the gateway's
// answer and the account's credits shown in the window.

#include "core/messaging/BulkSms.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

namespace messaging {
class GatewayPage;
class CustomerTicks;
}  // namespace messaging

class frmSmsSender : public QWidget {
    Q_OBJECT
public:
    explicit frmSmsSender(QWidget* parent = nullptr);
    ~frmSmsSender() override;

    // Fills the lists and reads the gateway of the first scheme; without one "Send SMS" stays
    // disabled and the window says why.
    bool LoadWindow();
    void cmdsendsmsClick();
    void cmdSaveTemplateClick();
    void cmdcheckcreditClick();
    // Ticks or unticks the customer of a row (as the space bar or the mouse does).
    void setTicked(int row, bool ticked);

    QTreeView* lstCustomers;
    QLineEdit* txtmobileNUmbers;
    QPlainTextEdit* txtMEssage;
    QComboBox* cboformats;
    QLabel* lblSMSHelp;
    QCheckBox* ChkFistMobNo;
    QCheckBox* chkLandPhone;
    QPushButton* cmdsendsms;
    QPushButton* cmdSaveTemplate;
    QPushButton* cmdcheckcredit;
    messaging::GatewayPage* WebBrowser1;

private:
    void fillTexts();
    void collectNumbers();

    messaging::CustomerTicks* customers_;
    messaging::BulkGateway gateway_;
    int timeout_ = 30;
};
