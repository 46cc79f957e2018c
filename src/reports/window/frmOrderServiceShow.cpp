// Show of the order and service report windows: the choices on screen become the report's
// request (reports/analysis/OrderServiceReports.h), shown on its display or printed on plain paper.
#include "reports/analysis/OrderServiceReports.h"
#include "reports/window/CatalogueSelector.h"

#include "platform/Messages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace reportwin {

namespace ra = reports::analysis;

void frmOrderReport::cmdShowClick()
{
    try {
        const QTreeWidgetItem* node = trvMain->currentItem();
        if (!node)
            return;
        // With no entry chosen the list takes its first, and unlike in the service window below
        // this press carries on to the report.
        if (cboVchType->currentIndex() < 0 && cboVchType->count() > 0)
            cboVchType->setCurrentIndex(0);
        ra::OrderChoices c;
        c.key = selectedKey();
        c.caption = node->text(0);
        c.groupTag = selectedGroupTag();
        c.from = dtpFrom->date();
        c.to = dtpTo->date();
        c.searchText = txtItem->text();
        c.searchTag = itemTag;
        // An empty dispatch leaves the screen as it is, with no message. This window has no paper
        // branch: a dispatch that comes back goes straight to its display.
        if (const std::optional<ra::Dispatch> d = ra::DispatchOrder(c))
            showReport(d->request, d->newWindow, d->windowClass);
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    }
}

void frmServiceReport::cmdShowClick()
{
    try {
        if (!trvMain->currentItem())
            return;
        // A list with nothing chosen takes its first entry, and this press shows nothing.
        if (cboVchType->currentIndex() < 0 && cboVchType->count() > 0) {
            cboVchType->setCurrentIndex(0);
            return;
        }
        ra::ServiceChoices c;
        c.key = selectedKey();
        c.from = dtpFrom->date();
        c.to = dtpTo->date();
        c.listText = cboVchType->currentText();
        c.listIndex = cboVchType->currentIndex();
        // An empty list leaves the index at -1 and gives id 0. The index travels along, so the two
        // can be told apart from an entry whose own id is 0.
        c.listId = c.listIndex >= 0 ? cboVchType->currentData().toLongLong() : 0;
        c.plainPaper = optPainPaper->isChecked();
        const ra::ServiceDispatch d = ra::DispatchService(c);
        // A refusal is tested first: its text is shown, the focus goes to the list for another
        // choice, and nothing opens.
        if (!d.refusal.isEmpty()) {
            sd::MsgBox(d.refusal, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            cboVchType->setFocus();
            return;
        }
        // Neither a refusal nor a report: the press ends in silence. The test also guards the
        // reads through d.shown that follow.
        if (!d.shown)
            return;
        // One request serves both outputs: the display opens when paper was not asked for, when
        // there is no paper form, or when printPaper() returns false.
        if (d.shown->paper)
            if (const std::optional<reports::sales::SalesPaper> paper = ra::AnalysisPaperOf(d.shown->request); paper && printPaper(*paper))
                return;
        showReport(d.shown->request, d.shown->newWindow, d.shown->windowClass);
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok);
    }
}

}  // namespace reportwin
