#pragma once
// The accounts report selector: a tree of the ledger, day-book, outstanding and ageing reports,
// the period and the one or two options each needs, and Show [F6], which checks the choice and
// hands the report to a display window. It holds no report logic of its own.

#include "core/ui/KeyTable.h"
#include "reports/engine/ReportRegistry.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace reportwin {

class frmAccountsReport : public QWidget {
    Q_OBJECT
public:
    explicit frmAccountsReport(QWidget* parent = nullptr);
    ~frmAccountsReport() override;

    // Shows or hides, as groups: the choice with its label, the period, the amount box, the list
    // and the days box.
    void SetOptionVisibility(bool showChoice, bool showDates, bool showAmount, bool showList, bool showDays);
    // The selected node's key ("Ledger", "Supplier BillWise Ageing", ...).
    QString selectedKey() const;
    // Selects the node of the key and applies its options; false when the tree has none.
    bool selectKey(const QString& key);
    void cmdShowClick();

    QTreeWidget* trvMain;
    QLabel *LBLfrom, *lblTO, *LBLvCHtYPE, *lblitem, *lblSeelectList, *lbldays;
    QDateEdit *dtpFrom, *dtpTo;
    QComboBox* cboVchType;
    QLineEdit *txtItem, *txtDays;
    QListWidget* lstSelect;
    QCheckBox* chkDosPrint;
    QPushButton *cmdShow, *cmdClose;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildTree();
    void nodeClick(QTreeWidgetItem* node);
    // The combo filled from SQL (first column the item data); with all, "<ALL>" of data allId
    // first and chosen, else nothing chosen.
    void fillChoice(const QString& label, const QString& sql, bool all, qint64 allId = 0);
    void showReport(const reports::ReportRequest& r, bool newWindow, const QString& windowClass = QStringLiteral("frmAccDisplay"));
    void showOutstanding(const QVariantMap& options);

    sdui::KeyTable keys_;
};

}  // namespace reportwin
