#pragma once
// "Customer Card Scheme": the loyalty-card schemes customers are linked to in the ledger window.
// Stays open for a series of schemes; opened from a ledger's scheme list (ObjCtl) it gives the
// new scheme to that list and closes.

#include "core/db/Connections.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class frmCustomerpoints : public QWidget {
    Q_OBJECT
public:
    explicit frmCustomerpoints(QWidget* parent = nullptr);
    // A new scheme, or scheme RefID; false when the user may not open the window.
    bool LoadWindow(bool blnEditMode, qint64 RefID);
    // F5: true when the scheme was saved.
    bool cmdSaveClick();

    QPointer<QComboBox> ObjCtl;
    QLineEdit* txtCardName = nullptr;
    QDateEdit *dtpFrom = nullptr, *dtpTo = nullptr;
    QLineEdit *txtSalesValue = nullptr, *txtPointsperSalesvalue = nullptr, *txtTargetpoints = nullptr;
    QPushButton *cmdSave = nullptr, *cmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    sd::CompanyDb db_;
    bool mblnEditMode = false;
    QString mstrOldSnapshot;
};
