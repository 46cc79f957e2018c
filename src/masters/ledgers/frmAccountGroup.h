#pragma once
// The account group window: name, nature (from a base group) and the budget flag.

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QCheckBox;
class QPushButton;

class frmAccountGroup : public QWidget {
    Q_OBJECT
public:
    explicit frmAccountGroup(QWidget* parent = nullptr);
    ~frmAccountGroup() override;
    bool LoadWindow(bool blnEditMode, qint64 RefID);
    void newEntry();
    bool Save();

    // The caller's combo that receives a new group; the window closes after that save.
    QPointer<QComboBox> ObjCtl;
    bool MblnEditMode = false;
    QComboBox* cboAccountGroup;  // base groups by nature; "Tag": the loaded group's id
    QLineEdit* txtAccgroup;
    QCheckBox* chkMaintainBudget;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString oldData_, oldSnapshot_;
};
