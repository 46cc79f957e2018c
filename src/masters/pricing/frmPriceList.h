#pragma once
// The price list window: a list's name, method, calculation type and flags.

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QCheckBox;
class QRadioButton;
class QPushButton;
class QLabel;

class frmPriceList : public QWidget {
    Q_OBJECT
public:
    explicit frmPriceList(QWidget* parent = nullptr);
    ~frmPriceList() override;
    // New list, or list RefID for editing; false when refused or the list is not found.
    bool LoadWindow(bool blnEditMode, qint64 RefID);
    bool Save();

    // The caller's price-list box that receives a new list; the window closes after that save.
    QPointer<QComboBox> CtlPassed;
    bool MblnEditMode = false;
    QLineEdit* txtPriceList;  // "Tag": the PLID being edited
    QLineEdit* txtDescription;
    QRadioButton* optPercentage;
    QRadioButton* optFixedRates;
    QCheckBox* chkActivate;
    QComboBox* cboCalculationType;
    QLabel* lblServCharge;
    QLineEdit* txtServCharge;
    QCheckBox* chkShowAsDiscount;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void applyRules();
    QString summary_;
    QString oldSnapshot_;
};
