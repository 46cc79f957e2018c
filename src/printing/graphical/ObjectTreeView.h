#pragma once
// An object tree shown in a tree widget: one entry per node under its section, with a tick box
// for the node's tick.

#include "printing/graphical/ObjectTree.h"

#include <QVector>

class QTreeWidget;
class QTreeWidgetItem;

namespace printing {

// Shows tree in view: the entries made afresh when the nodes differ from those shown (items holds
// them by node position, index 0 unused; each entry's data holds its position), then every tick
// as the node has it. True when the entries were made afresh. Signals of the view still fire.
bool ShowObjectTree(QTreeWidget* view, QVector<QTreeWidgetItem*>& items, const ObjectTree& tree);

}  // namespace printing
