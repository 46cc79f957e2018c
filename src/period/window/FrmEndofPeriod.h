#pragma once
// The end-of-period window: the split date (the new period's first day), the new company's code
// and name and the capital ledger that takes the period's result; Start runs the split with its
// progress, Cancel stops it (nothing of the new company is kept) or closes the window.

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class FrmEndofPeriod : public QWidget {
    Q_OBJECT
public:
    explicit FrmEndofPeriod(QWidget* parent = nullptr);
    ~FrmEndofPeriod() override;

    QDateEdit* dtpSplitDate;
    QLabel* lblDateNote;  // why the split would refuse the date shown, before Start is pressed
    QLineEdit* txtCompCode;
    QLineEdit* txtCompName;
    QComboBox* cmbCapital;  // the ledger's id as item data
    QProgressBar* prgSplit;
    QLabel* lblStep;
    QPushButton* cmdStart;
    QPushButton* cmdCancel;

    // Runs the split as Start does; true when the new company was made.
    bool SplitDB();
    bool running() const { return running_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void fillCapitalLedgers();
    void sayDate();
    bool running_ = false;
    bool cancelled_ = false;
};

namespace period {
// Registers "FrmEndofPeriod" with the launcher.
void registerWindows();
}  // namespace period
