#pragma once
// What every report selector window shares (accounts, sales, and next the purchase and stock
// reports): the tree of report kinds whose node keys are Show's commands, the period opened from
// the setting "ReportPeriod", the choice combo, the search box, the list and the switch, F6 for
// Show and F9 for the tree, Enter and Shift+Enter between the controls, the combos' type-ahead
// and list check, and the hand-over of a report request to a display window. A window adds its
// own controls and rows, its node settings and its Show.

#include "core/ui/KeyTable.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/sales/SalesReports.h"

#include <QHash>
#include <QList>
#include <QVariantMap>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace reports::sales {
struct SalesPaper;
}

namespace reportwin {

class ReportSelector : public QWidget {
    Q_OBJECT
public:
    ~ReportSelector() override;

    // The selected node's key.
    QString selectedKey() const;
    // Selects the node of the key and applies its settings; false when the tree has none.
    bool selectKey(const QString& key);
    virtual void cmdShowClick() = 0;

    QTreeWidget* trvMain;
    QLabel *LBLfrom, *lblTO, *LBLvCHtYPE, *lblitem, *lblSeelectList;
    QDateEdit *dtpFrom, *dtpTo;
    QComboBox* cboVchType;
    QLineEdit* txtItem;
    QListWidget* lstSelect;
    QCheckBox* chkDosPrint;
    QPushButton *cmdShow, *cmdClose;

    // A node of the tree: its text, its key (Show's command) and the nodes under it.
    struct Node {
        QString text, key;
        QList<Node> children;
    };

protected:
    // What the item picker chose before the window opened: forgotten, or kept for the search box
    // to take when it gets the focus (the purchase window keeps it).
    enum class EarlierItemChoice { Forget, Keep };
    // missingPeriod: the period a missing "ReportPeriod" setting stands for.
    ReportSelector(const QString& objectName, const QString& caption, QWidget* parent, int missingPeriod = 0,
                   EarlierItemChoice earlierItem = EarlierItemChoice::Forget);

    // The right-hand side: the window's rows of options (from, to, ... as it places them), then
    // the buttons; the tree stands on the left. Called once from the window's constructor.
    void layOut(QGridLayout* options, const QList<QWidget*>& tabOrder);
    // Builds the tree (expanded) and selects its first node, whose settings apply.
    void setTree(const QList<Node>& roots);
    // The tree made as wide as its widest caption (again after its nodes change their looks).
    void fitTree();
    // The settings of a node chosen.
    virtual void nodeClick(QTreeWidgetItem* node) = 0;

    // Key releases go to the combo's type-ahead; with a message, leaving it with a text not in its
    // list says so and keeps the focus there.
    void watchCombo(QComboBox* combo, const QString& notListed = {});
    // A combo's list drops this deep when it is entered (0: as the style has it).
    void setChoiceListTwips(int twips) { choiceListTwips_ = twips; }

    // The list of voucher types to tick ("cboMain") and its label "&VoucherType:".
    static QListWidget* voucherTypeList(QLabel*& label);
    // The output choice, "Plain Paper" ("optPainPaper") and "Excel" ("optExcel"), Excel chosen.
    static void outputChoice(QRadioButton*& paper, QRadioButton*& excel);
    // A row of the options: the label in the first column, the control across the other three.
    static void addRow(QGridLayout* options, int& row, QWidget* label, QWidget* control, Qt::Alignment labelAlign = {});
    // The period's row: From and its date, To and its date.
    void addPeriod(QGridLayout* options, int& row);

    // The combo filled from SQL (first column the item data).
    static void fillCombo(QComboBox* combo, const QString& sql);
    // The combo filled from SQL, then "first" put in front (item data 0); chosen when select.
    static void fillWithFirst(QComboBox* combo, const QString& sql, const QString& first, bool select);
    // A rate's two ledgers ("12 % Taxable", "12 % Tax Amount", item data the rate) for every rate of
    // the tax ledger view (vwSalesLedger, vwPurchaseLedger), then "CESS LEDGER"; the first chosen.
    static void fillTaxLedgers(QComboBox* combo, const QString& view);
    // The texts of the list's ticked entries.
    static QStringList tickedEntries(const QListWidget* list);
    // A key that opens a search box's picker: one letter or digit.
    static bool letterOrDigit(const QString& typed);
    // Hands the request to a display window: a new one, or the window class's shared one.
    static void showReport(const reports::ReportRequest& r, bool newWindow, const QString& windowClass, QVariantMap options = {});
    // Shows a report's printed form: its heading, other caption and changes set, a summary's
    // detail band left out, its rows read when the view asks. False when no such banded report.
    static bool printPaper(const reports::sales::SalesPaper& paper);

    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    sdui::KeyTable keys_;

private:
    QList<QComboBox*> watched_;
    QHash<QComboBox*, QString> notListed_;
    int choiceListTwips_ = 0;
};

}  // namespace reportwin
