// Show of the analysis window: the choices on screen become the key's request (the dispatch of
// the analysis engine), shown in the display it names or printed on plain paper.
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/window/CatalogueSelector.h"

#include "core/ui/Controls.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>

namespace reportwin {

namespace ra = reports::analysis;

// The window name handed to the base is the dispatch's own kAnalysisWindow constant, so selector
// and dispatch share one spelling.
frmAnalysisReport::frmAnalysisReport(QWidget* parent) : CatalogueSelector(QLatin1String(ra::kAnalysisWindow), parent) {}

QStringList frmAnalysisReport::tickedVoucherTypes() const { return tickedEntries(cboMainList); }

void frmAnalysisReport::cmdShowClick()
{
    try {
        const QTreeWidgetItem* node = trvMain->currentItem();
        if (!node)
            return;
        // A list with entries but none chosen falls back to its first, and the press goes on, so
        // the text and id read below belong to a real entry.
        if (cboVchType->currentIndex() < 0 && cboVchType->count() > 0)
            cboVchType->setCurrentIndex(0);
        ra::AnalysisChoices c;
        c.key = selectedKey();
        c.caption = node->text(0);
        c.voucherTypes = tickedVoucherTypes();
        c.from = dtpFrom->date();
        c.to = dtpTo->date();
        c.listText = cboVchType->currentText();
        // The id is 0 when the list has no entries; currentData() is read only for a chosen one.
        c.listId = cboVchType->currentIndex() >= 0 ? cboVchType->currentData().toLongLong() : 0;
        c.searchText = txtItem->text();
        // A tag that is empty or holds no number converts to 0.
        c.searchId = itemTag.toLongLong();
        c.plainPaper = optPainPaper->isChecked();
        c.check = chkDosPrint->isChecked();
        const std::optional<ra::Dispatch> d = ra::DispatchAnalysis(c);
        // Without a dispatch for these choices the press ends here, with no message.
        if (!d)
            return;
        // If the request has no paper form, or printPaper() returns false, control drops to
        // showReport() and the same request goes to the display.
        if (d->paper)
            if (const std::optional<reports::sales::SalesPaper> paper = ra::AnalysisPaperOf(d->request); paper && printPaper(*paper))
                return;
        showReport(d->request, d->newWindow, d->windowClass);
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok);
    }
}

}  // namespace reportwin
