// Show of the stock movement and return windows: the choices on screen become the report key's
// request (src/reports/analysis), shown in a display of its own or printed on plain paper.
#include "reports/analysis/ReturnReports.h"
#include "reports/analysis/StockMovementReports.h"
#include "reports/window/CatalogueSelector.h"

#include "platform/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace reportwin {

namespace ra = reports::analysis;

namespace {

// The first entry of a list that has some but none chosen.
void chooseFirst(QComboBox* combo)
{
    if (combo->currentIndex() < 0 && combo->count() > 0)
        combo->setCurrentIndex(0);
}

}  // namespace

void CatalogueSelector::carryOut(const std::optional<ra::SelectorShow>& show)
{
    if (!show)
        return;
    if (!show->refusal.isEmpty()) {
        sd::MsgBox(show->refusal, sd::MsgButtons::Ok, sd::MsgIcon::Information);
        txtItem->setFocus();
        return;
    }
    if (show->paper && printPaper(*show->paper))
        return;
    showReport(show->request, true, QStringLiteral("frmReportsDisplay"));
}

void frmStockJournalReport::cmdShowClick()
{
    try {
        const QTreeWidgetItem* node = trvMain->currentItem();
        if (!node)
            return;
        chooseFirst(cboVchType);
        ra::AnalysisChoices c;
        c.key = selectedKey();
        c.caption = node->text(0);
        c.from = dtpFrom->date();
        c.to = dtpTo->date();
        c.listText = cboVchType->currentText();
        // The first entry ("<All Item>") is every category.
        c.listId = cboVchType->currentIndex() > 0 ? cboVchType->currentData().toLongLong() : 0;
        c.searchText = txtItem->text();
        c.searchId = itemTag.toLongLong();
        c.plainPaper = optPainPaper->isChecked();
        carryOut(ra::DispatchStockMovement(c));
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    }
}

void frmSalesReturnReport::cmdShowClick()
{
    try {
        const QTreeWidgetItem* node = trvMain->currentItem();
        if (!node)
            return;
        chooseFirst(cboVchType);
        chooseFirst(cboSalesMan);
        ra::ReturnChoices c;
        c.key = selectedKey();
        c.caption = node->text(0);
        c.from = dtpFrom->date();
        c.to = dtpTo->date();
        if (cboMainCombo) {
            c.kindIndex = std::max(cboMainCombo->currentIndex(), 0);
            c.kindText = cboMainCombo->currentText();
        }
        c.mopIndex = cboVchType->currentIndex();
        c.mop = cboVchType->currentText();
        c.taxModeIndex = cboSalesMan->currentIndex();
        c.taxMode = cboSalesMan->currentText();
        c.taxPercentIndex = cboTaxPercent->currentIndex();
        c.taxPercent = cboTaxPercent->currentText();
        // A box of blanks names no party; the party still comes from the box's id.
        if (txtItem->text().trimmed().isEmpty())
            txtItem->clear();
        c.searchText = txtItem->text();
        c.searchId = itemTag.toLongLong();
        c.plainPaper = optPainPaper->isChecked();
        c.summary = chkDosPrint->isChecked();
        carryOut(ra::DispatchReturn(c));
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    }
}

}  // namespace reportwin
