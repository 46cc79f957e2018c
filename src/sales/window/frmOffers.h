#pragma once
// "Offers": item offers on stock batches. The buy batches and the free batches are ticked in two
// lists found by a search; Save writes one row per ticked buy batch.

#include "core/db/Connections.h"
#include "sales/engine/OfferSchemes.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

class frmOffers : public QWidget {
    Q_OBJECT
public:
    explicit frmOffers(QWidget* parent = nullptr);
    // A new offer (blnEdit false) or offer RefID with its batches ticked.
    bool LoadWindow(qint64 RefID, bool blnEdit);
    void Clear();
    // Save [F5]: true when the offer was written.
    bool cmdSaveClick();

    QLineEdit* txtOfferName = nullptr;
    QDateEdit *dtpFrom = nullptr, *dtpTo = nullptr;
    QLineEdit* txtSearch = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QTreeWidget *lsvMainbuy = nullptr, *lsvMainGet = nullptr;
    QLineEdit *txtBuyQty = nullptr, *txtOfferQty = nullptr, *txtRateDiscount = nullptr, *txtRateFixed = nullptr;
    QComboBox* cboBuyType = nullptr;
    QPushButton *cmdSave = nullptr, *cmdClose = nullptr;

private:
    void search(const QString& text);
    static void fill(QTreeWidget* list, const QVector<sales::offers::StockBatch>& rows);
    static QVector<sales::offers::StockBatch> rowsOf(const QTreeWidget* list);

    sd::CompanyDb db_;
    bool mblnEditMode = false;
};
