/*
 * Puts tags into a text template and scales the ruler above it, working on plain strings.
 * InsertTagEdit only works out a change, ApplyTagEdit carries it out, and trvPrint_DblClick chains
 * the two for a tree node. The caret kept in txtDesignTag links one double click to the next: an
 * insertion moves it to the end of the new tag, so tags picked in a row land side by side.
 */
#include "printing/text/TemplateEditing.h"

#include "printing/text/PrintDesigner.h"

#include "printing/graphical/PrintObjectRecord.h"
#include "printing/text/TagTree.h"

#include <algorithm>

namespace printing {

QString RulerText()
{
    static const QString ruler = [] {
        QString r;
        r.reserve(kRulerColumns);
        for (int column = 1; column <= kRulerColumns; ++column) {
            if (column % 10 == 0)
                r += QChar(u'0' + (column / 10) % 10);
            else if (column % 5 == 0)
                r += u'!';
            else
                r += u'\'';
        }
        return r;
    }();
    return ruler;
}

QString RulerSelectText(const QString& txtWidth)
{
    const double width = numberIn(txtWidth);
    // The comparison is made on the double, so a huge width never reaches the cast to int; 80.9
    // gives 80 columns and a negative width none.
    const int columns = width >= kRulerColumns ? kRulerColumns : std::max(0, int(width));
    return RulerText().left(columns);
}

TagEdit InsertTagEdit(const QString& text, int caret, const QString& nodeText)
{
    TagEdit e;
    e.at = std::clamp(caret, 0, int(text.size()));
    e.inserted = GetTagText(nodeText);
    const int room = int(text.size()) - e.at;
    int blanks = 0;
    // With "<InvNo>" (7 characters) put before 4 blanks, 4 are removed and the text to the right
    // moves 3 columns.
    while (blanks < e.inserted.size() && blanks < room) {
        const QChar c = text[e.at + blanks];
        if (c != u' ' && c != QChar(kShownBlankChar))
            break;
        ++blanks;
    }
    e.removed = blanks;
    e.caretAfter = e.at + int(e.inserted.size());
    return e;
}

QString ApplyTagEdit(QString text, const TagEdit& edit)
{
    return text.replace(edit.at, edit.removed, edit.inserted);
}

QString ShowSpaces(QString text, bool shown)
{
    if (shown)
        return text.replace(u' ', QChar(kShownBlankChar));
    return text.replace(QChar(kShownBlankChar), u' ');
}

}  // namespace printing

namespace printing {

void PrintDesigner::rememberCaret(int SelStart)
{
    // A caret of 0 is ignored, so the last position above 0 stays in force.
    if (SelStart > 0)
        txtDesignTag = SelStart;
}

bool PrintDesigner::hasChildren(int node) const
{
    // Starts after the node, which relies on children standing behind their parent in the tree.
    for (int i = node + 1; i <= trvPrint.count(); ++i)
        if (trvPrint.node(i).parent == node)
            return true;
    return false;
}

bool PrintDesigner::trvPrint_DblClick(int node, QString& text, TagEdit* edit)
{
    if (!trvPrint.valid(node) || hasChildren(node) || trvPrint.node(node).parent == 0)
        return false;
    const TagEdit e = InsertTagEdit(text, txtDesignTag, trvPrint.node(node).text);
    text = ApplyTagEdit(text, e);
    rememberCaret(e.caretAfter);
    if (edit)
        *edit = e;
    return true;
}

QString PrintDesigner::newTagSection(int node) const
{
    if (!trvPrint.valid(node))
        return QString();
    const TreeNode& n = trvPrint.node(node);
    return n.parent ? trvPrint.node(n.parent).key : n.key;
}

}  // namespace printing
