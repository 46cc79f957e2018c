#pragma once
// The tags a text template of one voucher kind may hold, as the tree of the text-mode window
// offers them: section nodes ("Header", "PageHeader", "ItemDetails", "ReportFooter",
// "FormatingTags") with their tags under them, in a fixed order, addressed by 1-based position.
// A node's text is what a double click inserts into the template, up to its first ">" when
// the text carries a hint in "[...]"; the renderer replaces that placeholder by its value.

#include "printing/graphical/ObjectTree.h"

#include <QString>

namespace printing {

// The three node ranges the expansion walks: header and page header (section nodes included),
// item columns, report footer. A kind without items has 0-0 as its item range.
struct TagRanges {
    int MintHeaderStart = 0, MintHeaderEnd = 0, MintItemStart = 0, MintItemEnd = 0, MintFooterStart = 0,
        MintFooterEnd = 0;
};

// Builds the tree of StrFormtype ("Sales", "SalesOrder", "PurchaseOrder", "Return", "Accounts",
// "Service", "ServiceOutsourcing"; compared exactly). Another kind gets the Header section with
// TINNo, CSTNo and InvoiceHeader and the formatting tags, and no ranges (all 0).
void BuildTagTree(const QString& StrFormtype, ObjectTree& tree, TagRanges& ranges);

// The placeholder of a node text: up to and including its first ">" when the text holds "[",
// otherwise the whole text ("<TxblT>[TaxableTotal]" gives "<TxblT>").
QString GetTagText(const QString& nodeText);

}  // namespace printing
