#pragma once
// "Qal Search": the active voucher types as a tree, the criteria of the chosen kind, the vouchers
// found, and each found voucher opened in its own window. The ticked sales bills can be printed.
// The queries are shell::search's; this is the view.

#include "core/db/Connections.h"
#include "core/ui/WindowRegistry.h"
#include "shell/search/VoucherSearch.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmSearch : public QWidget {
    Q_OBJECT
public:
    explicit frmSearch(QWidget* parent = nullptr);
    ~frmSearch() override;

    // Switches the criteria to the node's kind (a click on the root takes the first type).
    void treVchtype_NodeClick(QTreeWidgetItem* node);
    // A voucher window's search button: its kind's node is chosen when the tree has one.
    void SelectKind(const QString& vchType);
    void Find();
    void Clear();
    void Print();
    void Email();
    void ExportList();
    // Double click or Enter in the list.
    void OpenSelected();
    shell::search::Criteria criteria() const;

    QString mstrVchType;

    QTreeWidget* treVchType;
    QGroupBox* fraCriteria;
    QComboBox *cboVchNoCriteria, *cboDateCriteria, *cboAmtCriteria, *cboTaxCriteria, *cboPartyCriteria, *cboMOPCriteria,
        *cboNarration;
    QLineEdit *txtFromVchNo, *txtToVchNo, *txtFromAmt, *txtToAmt, *txtParty, *txtNarration;
    QDateEdit *dtpFrom, *dtpTo;
    QComboBox *cboTaxMode, *cboDrLedger, *cboMOP;
    QLabel *lblVch, *lblTaxMode, *lblParty, *lblMOP;
    QPushButton *cmdFind, *cmdClear, *cmdPrint, *CmdEmail, *cmdDelete, *cmdExcel, *cmdClose;
    QTreeWidget* lsvMain;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildTree();
    void criterionChanged(QComboBox* criterion);
    void enable(QWidget* control, bool on);
    bool ledgerKind() const;
    bool salesKind() const;
    void openPartyPicker();
    QList<QTreeWidgetItem*> tickedRows() const;
    // The ticked bills once the right to hand them out is checked and an engine can draw them.
    QList<QTreeWidgetItem*> billsToPrint() const;
    sd::OpenRequest billRequest(const QTreeWidgetItem* row) const;

    sd::CompanyDb db_;
};
