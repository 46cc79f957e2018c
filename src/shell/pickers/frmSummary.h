#pragma once
// The customer card ("Summary"): one party at a glance, opened from the party picker (F2).

#include "shell/pickers/CustomerCard.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

class frmSummary : public QWidget {
    Q_OBJECT
public:
    // Shows the card and fills it; nullptr when the party has no sales (the card then said so
    // and closed).
    static frmSummary* Open(qint64 ledgerId);
    static frmSummary* current();

    void FillCustomerDetails(qint64 ledgerId);
    void FillItemDetails() {}
    static void Stylegrid(QTableWidget* grid, int StartColum, int row, int EndColum, const QString& CellBackcolor, bool BlnBold,
                          bool blnItalics);

    QLabel* lblDetails[6];
    QLabel *ImgProduct, *PICTURE1;
    QTableWidget* msgdetails;
    QPushButton *cmdEdit, *cmdSMS, *cmdEmail;

private:
    explicit frmSummary(QWidget* parent = nullptr);
    void ShowLedgerPicture(qint64 ledgerId);
    void editLedger();
    void sendSms();
};
