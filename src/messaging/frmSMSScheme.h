#pragma once
// The SMS scheme master: a scheme's name, its active texts (one per sending scenario and
// voucher type, chosen from the sample texts in the "Help SMS" chooser, never typed into the
// grid), its gateway URLs and the business's values, the gateway tests, and the scheme made the
// default of every customer.

#include "core/grid/ColumnEditors.h"
#include "core/messaging/SmsSchemes.h"
#include "core/ui/KeyTable.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace messaging {
class GatewayPage;
}

class frmSMSScheme : public QWidget {
    Q_OBJECT
public:
    enum Column { colSlNo, colScenario, colText, colTemplateID, colVchType, colVchTypeID, kColumns };

    explicit frmSMSScheme(QWidget* parent = nullptr);
    ~frmSMSScheme() override;

    // New (0, false) or scheme RefID; false when the right to open is refused.
    bool LoadWindow(qint64 RefID, bool blnEditMode);
    bool Save();
    void OpenChooser();                  // any key in the grid's text column
    void cmdAddActiveSMSClick();
    void cmdAddSMSTemplateClick();
    void EditSample(QListWidgetItem* item);  // double click on a sample
    void cmdSaveSMSformatClick();
    void cmdTestSMSClick();
    void Command1Click();                // "Test Balance"
    void cmdDefaultSchemeClick();

    QLineEdit* txtSMSSchemeName;  // "Tag": the loaded scheme's id
    QTableWidget* msgActiveSMS;
    QLineEdit* txtfloat;
    QPushButton* cmdSave;
    QPushButton* cmdcancel;
    QPushButton* cmdDefaultScheme;
    QTabWidget* tabs;
    QLineEdit* txtMobNo;
    QLineEdit* txtProductName;
    QLineEdit* txtSenderCompany;
    QPlainTextEdit* txtSMSAPI;
    QPushButton* cmdTestSMS;
    QPlainTextEdit* txtBalanceAPI;
    QPushButton* Command1;
    messaging::GatewayPage* WebBrowser1;
    QGroupBox* frmSMSDetail;
    QListWidget* lstScenarios;
    QListWidget* lstSMSSample;
    QLabel* lblPreview;
    QComboBox* cboVoucherType;
    QPushButton* cmdAddActiveSMS;
    QPushButton* cmdAddSMSTemplate;
    QGroupBox* fraAddsms;
    QPlainTextEdit* txtNewSMSformat;
    QLineEdit* txtTemplateID;
    QListWidget* lstTags;
    QPushButton* cmdSaveSMSformat;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildChooser();
    void clearGrid();
    void fillSamples();
    void addGridRow(const messaging::SchemeRow& r);
    messaging::SmsScheme scheme() const;
    QString apiText() const;
    QString balanceApiText() const;
    void showGatewayUrls(const QString& api, const QString& balanceApi);

    bool editMode_ = false;
    bool changed_ = false;
    bool loading_ = false;
    qint64 editedSample_ = 0;     // the sample "Save SMS format" rewrites; 0: a new one
    int chooserRow_ = 0;          // the grid row the chooser fills
    bool urlsHidden_ = false;     // the loaded URLs are shown with their keys hidden
    QString storedApi_, storedBalanceApi_;
    GridCellEditor::ColumnEditors editors_;
    sdui::KeyTable keys_;
};
