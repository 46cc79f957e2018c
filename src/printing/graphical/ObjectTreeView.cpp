/*
 * Mirrors an object tree in a tree widget, keeping the existing entries when the keys still match
 * and then bringing the ticks into line.
 */
#include "printing/graphical/ObjectTreeView.h"

#include <QTreeWidget>

namespace printing {

bool ShowObjectTree(QTreeWidget* view, QVector<QTreeWidgetItem*>& items, const ObjectTree& t)
{
    // One slot more than nodes, because slot 0 is unused; a new, empty list therefore never
    // matches and the entries are made. Only keys are compared, position by position.
    bool same = items.size() == t.count() + 1;
    for (int i = 1; same && i <= t.count(); ++i)
        same = items[i]->data(0, Qt::UserRole + 1).toString() == t.node(i).key;
    if (!same) {
        view->clear();
        items = QVector<QTreeWidgetItem*>(t.count() + 1, nullptr);
        for (int i = 1; i <= t.count(); ++i) {
            const TreeNode& n = t.node(i);
            // A section comes before its objects, so its entry is already in items when they need
            // it.
            QTreeWidgetItem* item = n.parent && items.value(n.parent) ? new QTreeWidgetItem(items[n.parent])
                                                                     : new QTreeWidgetItem(view);
            item->setText(0, n.text);
            item->setData(0, Qt::UserRole, i);
            item->setData(0, Qt::UserRole + 1, n.key);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // An entry without a tick state shows no tick box: the user could never tick it.
            item->setCheckState(0, n.checked ? Qt::Checked : Qt::Unchecked);
            items[i] = item;
        }
        view->expandAll();
    }
    for (int i = 1; i <= t.count(); ++i) {
        const Qt::CheckState want = t.node(i).checked ? Qt::Checked : Qt::Unchecked;
        // Entries that already show the right tick are left alone.
        if (items[i]->checkState(0) != want)
            items[i]->setCheckState(0, want);
    }
    return !same;
}

}  // namespace printing
