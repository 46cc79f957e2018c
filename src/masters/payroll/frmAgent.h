#pragma once
// The agent and category window: commission agents ("Agent", each with its own ledger) or item
// categories ("Category"), chosen by the type the caller passes; "Size" takes a name and keeps
// nothing. A window that hands over its combo (ObjCtl) receives a new record and this closes.

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmAgent : public QWidget {
    Q_OBJECT
public:
    explicit frmAgent(QWidget* parent = nullptr);
    ~frmAgent() override;
    // A new record, or record RefID of the type; always true (the callers check the rights).
    bool LoadWindow(qint64 RefID, bool blnEditMode, const QString& MasterType);
    bool Save();

    QPointer<QComboBox> ObjCtl;
    QString masterType() const { return type_; }

    QLabel *lblCode, *lblnAME, *lblCommission, *lblArea;
    QLineEdit *txtCode, *txtName, *txtCommission;
    QComboBox* cboArea;
    QCheckBox* chkPOstAccounts;
    QPushButton *cmdSave, *cmdclose;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLayout();
    QString type_;
    bool editMode_ = false;
    QString oldData_, oldSnapshot_;
};
