#pragma once
// The group item window: the raw-material list (components and quantities) of one item.

#include "masters/items/GroupItems.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QLabel;

class frmGroupItems : public QWidget {
    Q_OBJECT
public:
    explicit frmGroupItems(QWidget* parent = nullptr);
    ~frmGroupItems() override;
    // Edit the list of item lngItemID (blnEditMode) or a new list; false when refused.
    bool LoadWindow(bool blnEditMode, qint64 lngItemID);
    bool Save();
    void ClearGroupWindow();
    // The members as the grid holds them (rows with an item).
    QVector<masters::GroupMember> members() const;

    bool blnEditMode = false;
    qint64 lngItemID = 0;

    QLineEdit* txtItemCode;  // "Tag" property: the group item's id
    QLineEdit* txtItemName;
    QTableWidget* msgGroupItems;
    QLineEdit* cbo;       // in-cell item code
    QLineEdit* txtfloat;  // in-cell quantity
    QPushButton* cmdSave;
    QPushButton* cmdRefresh;
    QPushButton* cmdClose;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FillComponentRow(int row, qint64 id);
    bool chooseGroupItem();
    bool chooseComponent();
    QString oldSnapshot_;
};
