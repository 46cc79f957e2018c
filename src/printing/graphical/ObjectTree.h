#pragma once
// The print objects a graphical scheme of one voucher kind may place on the page, as the tree
// of the print window keeps them: section nodes ("Header", "PageHeader", "ItemDetails",
// "ReportFooter") with their objects under them, in a fixed order. Nodes are addressed by their
// 1-based position in that order; the renderer walks header objects and item columns by range.

#include <QHash>
#include <QString>
#include <QVector>

namespace printing {

struct TreeNode {
    QString key;
    QString text;    // the caption shown in the tree
    int parent = 0;  // position of the section node; 0 for a section
    QString tag;     // the object's record (PrintObjectRecord), empty when it has none
    bool checked = false;  // printed
};

class ObjectTree {
public:
    void clear();
    int add(const QString& key, const QString& text, int parent);  // returns the new position
    int count() const { return nodes_.size(); }
    TreeNode& node(int index) { return nodes_[index - 1]; }  // 1-based
    const TreeNode& node(int index) const { return nodes_[index - 1]; }
    bool valid(int index) const { return index >= 1 && index <= nodes_.size(); }
    int indexOf(const QString& key) const { return byKey_.value(key, 0); }  // exact key; 0 none
    QString parentKey(int index) const;
    int selected = 0;  // the selected node

private:
    QVector<TreeNode> nodes_;
    QHash<QString, int> byKey_;
};

// The index ranges of one kind: header and page-header objects, then the item columns.
struct TreeRanges {
    int MintHeaderStart = 0, MintHeaderEnd = 0, MintItemStart = 0, MintItemEnd = 0;
};

// Builds the tree of StrFormtype ("Sales", "SalesOrder", "PurchaseOrder", "Purchase", "Return",
// "Service", "Accounts", "ChequePrinting", "ServiceOutsourcing"; compared exactly). Node 2 is
// selected. An unknown kind leaves the tree empty and ranges unchanged; false then.
bool BuildObjectTree(const QString& StrFormtype, ObjectTree& tree, TreeRanges& ranges);

}  // namespace printing
