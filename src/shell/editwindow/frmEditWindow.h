#pragma once
// The Edit Window: a tree of every kind of record and every launcher entry on the left, the
// records of the chosen kind on the right (a master's whole table, a voucher kind's vouchers of
// a period), and a toolbar that opens, creates, deletes, merges (by dragging one row onto
// another) and exports them. The lists and actions are shell::editwin's; this is the view.

#include "shell/editwindow/EditActions.h"
#include "shell/editwindow/EditListModel.h"

#include <QPointer>
#include <QTreeView>
#include <QWidget>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// The list: dragging one row onto another asks the window to merge them.
class EditListView : public QTreeView {
    Q_OBJECT
public:
    explicit EditListView(QWidget* parent = nullptr);
signals:
    void rowDragged(int sourceRow);
    void rowDropped(int sourceRow, int targetRow);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int pressRow_ = -1;
    QPoint pressAt_;
    bool dragging_ = false;
};

class frmEditWindow : public QWidget {
    Q_OBJECT
public:
    explicit frmEditWindow(QWidget* parent = nullptr);
    ~frmEditWindow() override;

    // Lists the records of a kind (the text of a tree entry, a combo entry or a window's kind).
    void DisplayEditData(const QString& strMenuText);
    // The voucher-number condition of the kind in the combo for a number, as a where-clause piece.
    QString GetVoucherNoSearch(const QString& StrvouchrNo, sd::Params& params) const;
    void AddForms();
    void tbToolBar_ButtonClick(const QString& key);
    // The record ids of the selected rows, each as " " + id, in list order.
    QStringList GetSelectedKeys() const;
    void MergeRecords(const QString& kind, qint64 source, qint64 destination);
    void ExportEditListToExcel();

    QString mstrMenuText;
    qint64 mlngRefID = 0;

    QTreeWidget* trvMain;
    QComboBox* cboVchType;
    EditListView* lsvMain;
    QWidget* picboxDateHolder;
    QLabel* Label2;
    QLineEdit* txtSearch;
    QDateEdit* dtpFrom;
    QDateEdit* dtpTo;
    QToolBar* tbToolBar;
    QAction* action(const QString& key) const;

    shell::editwin::EditListModel* model() const { return model_; }
    // The selected row (the current one, else the first), -1 for an empty list.
    int selectedRow() const;
    // The last spreadsheet written (tests read it).
    QString lastExport() const { return lastExport_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildTree();
    void kindChosen(int index);
    void nodeClicked(QTreeWidgetItem* item);
    void launchNode(QTreeWidgetItem* item);
    void enterNode(QTreeWidgetItem* item);
    void sortBy(int column);
    void editRecord();
    void newRecord();
    void deleteRecord();
    void runPlan(const shell::editwin::OpenPlan& plan);
    void listKeys();
    bool windowKey(QObject* watched, QKeyEvent* k);
    QString treeEntry() const;

    shell::editwin::EditListModel* model_;
    sd::CompanyDb db_;
    QString treeTag_;
    int sortColumn_ = -1;
    bool sortDescending_ = false;
    bool comboBusy_ = false;
    bool treeKey_ = false;  // a key pressed in the tree is being handled
    QString lastExport_;
};

namespace shell {
// Registers the Edit Window and the voucher search with the launcher.
void registerEditAndSearch();
}  // namespace shell
