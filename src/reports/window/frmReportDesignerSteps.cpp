/*
 * Runs the report designer's tree, its page-by-page entry and the actions on stored reports. A
 * report chosen in the tree is read into the window's controls, and definition() supplies what is
 * shown, previewed or saved. A new or edited report passes through pages 1 to 3 by way of
 * ProcessStep, whose step 0 is the save. loadedId_ holds the id last chosen in the tree, or 0, and
 * edit_ says whether the pages are changing a stored report; together they decide between an
 * update and an addition. Database errors are caught in the handlers and shown as messages.
 */
#include "reports/window/frmReportDesigner.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/SavedNotice.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "reports/engine/designer/ReportPackage.h"
#include "reports/engine/designer/ReportStore.h"
#include "reports/window/QueryReport.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include "reports/window/frmReportDesignerParts.h"

namespace reportwin {

using namespace designerwin;

// Rebuilds the tree from the database, types on top and reports beneath them. A failed read is
// shown and then handled like an empty list: with no type in the tree there is nothing to choose,
// so the window goes on to page 1.
void frmReportDesigner::LoadReports(const QString& type)
{
    trvMain->clear();
    try {
        const ReportList list = ListReports(*sd::CompanyDb(), type);
        for (const QString& t : list.types) {
            auto* top = new QTreeWidgetItem(trvMain, {t});
            // Id 0 marks a type node. The load, edit, export and delete handlers take an id of 0
            // or less as no report.
            top->setData(0, kIdRole, 0);
        }
        for (const ReportEntry& e : list.reports) {
            // MatchFixedString compares the whole text without regard to case, and without the
            // recursive flag it looks at top-level nodes alone. So a type stored as " stock "
            // still lands under "Stock", while a report whose type is not listed is left out of
            // the tree.
            const auto found = trvMain->findItems(e.type.trimmed(), Qt::MatchFixedString);
            if (found.isEmpty())
                continue;
            auto* n = new QTreeWidgetItem(found.front(), {e.name});
            n->setData(0, kIdRole, e.id);
        }
        if (trvMain->topLevelItemCount() > 0)
            trvMain->topLevelItem(0)->setExpanded(true);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    if (trvMain->topLevelItemCount() == 0)
        goToPage(1);
}

// Reads the chosen report into the controls. A type node has id 0, so choosing one after a report
// clears the controls and stops there.
void frmReportDesigner::nodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    const qint64 id = node->data(0, kIdRole).toLongLong();
    // Choosing the same report again skips the clearing and reads it over what is there. Code that
    // needs a clean reload sets loadedId_ to 0 first, as the save does.
    if (id != loadedId_)
        clearData();
    loadedId_ = id;
    if (id <= 0)
        return;
    // The tree takes no input until the controls are filled. It is enabled again after the catch,
    // so a failed read does not leave it locked.
    trvMain->setEnabled(false);
    try {
        Definition d;
        if (LoadReport(*sd::CompanyDb(), id, d)) {
            cboreportType->setCurrentText(d.type);
            typeTag_ = d.type;
            chkDeactivated->setVisible(d.type == QLatin1String("Stock"));
            txtReportName->setText(d.name);
            txtHeading->setText(d.heading);
            chkDistinct->setChecked(d.distinct);
            chkDeactivated->setChecked(d.showDeactivated);
            customGrouping_ = d.customGrouping;
            showFieldRows(d.rows);
            subTotalTag_ = SubTotalText(d.subTotals);
            FillSubTotals(subTotalTag_, d.subMode);
            buildFilterGrid();
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    cmdBack->hide();
    cmdNext->hide();
    trvMain->setEnabled(true);
    // Disabling the tree took the keyboard focus from it, so it is given back for moving on with
    // the arrow keys.
    trvMain->setFocus();
}

void frmReportDesigner::cmdShowClick()
{
    const QTreeWidgetItem* n = trvMain->currentItem();
    // A type node has no parent, so this refuses it along with an empty selection.
    if (!n || !n->parent()) {
        sd::ShowInfo(QStringLiteral("Please select a report to display."));
        return;
    }
    // The cell being edited is left before the filter texts are read below; keep this ahead of the
    // loop.
    GridCellEditor::MoveEditor(msgwhere, GridCellEditor::LeaveCell, {});
    RunOptions run;
    // The entered values go into a copy, so filters_ itself is unchanged by a run. Row r of the
    // filter grid belongs to filter r, so the two must stay in the same order.
    run.filters = filters_;
    for (int r = 0; r < static_cast<int>(run.filters.size()); ++r) {
        run.filters[r].value1 = filterText(r, 1);
        run.filters[r].value2 = filterText(r, 2);
    }
    // checkedTexts gives nothing for a hidden list, so ticks left in a list that the present type
    // does not show have no part in the run.
    run.voucherTypes = checkedTexts(lstVchtype);
    run.itemClasses = checkedTexts(lstItemClass);
    run.showDeactivatedShown = chkDeactivated->isVisibleTo(this) || cboreportType->currentText() == QLatin1String("Stock");
    run.reportName = n->text(0);
    reports::DesignedQuery q;
    if (const std::optional<Failure> f = ShowQuery(definition(), run, q)) {
        tell(*f, sd::MsgIcon::Exclamation);
        return;
    }
    lblInputcaption->setText(q.displayName);
    FillQueryReport(q);
}

void frmReportDesigner::cmdPreviewClick()
{
    reports::DesignedQuery q;
    const QTreeWidgetItem* n = trvMain->currentItem();
    if (const std::optional<Failure> f = PreviewQuery(definition(), n ? n->text(0) : txtReportName->text(), q)) {
        tell(*f, sd::MsgIcon::Exclamation);
        return;
    }
    FillQueryReport(q);
}

// Permission is asked before anything is cleared, so a refusal leaves the loaded report on screen.
// Clearing edit_ and loadedId_ is what makes the later save an addition.
void frmReportDesigner::cmdNewClick()
{
    if (!mdlControlManager::CheckPermission(mdlRights::New, kForm))
        return;
    edit_ = false;
    loadedId_ = 0;
    clearData();
    goToPage(1);
    TabMain->setCurrentIndex(0);
    subTotalTag_.clear();
    cboreportType->setFocus();
}

// Edits what is already in the controls, without reading it again. That is why the selected node
// must also be the loaded one: otherwise one report's data could be saved under another's
// selection.
void frmReportDesigner::cmdEditClick()
{
    // A type node names no report: saving it would write a report under id 0.
    if (selectedId() <= 0 || loadedId_ != selectedId()) {
        sd::ShowInfo(QStringLiteral("Please select a report to edit."));
        return;
    }
    if (!mdlControlManager::CheckPermission(mdlRights::Edit, kForm))
        return;
    edit_ = true;
    goToPage(1);
    cboreportType->setFocus();
}

// Does the work of one page, or the save for step 0, and returns true when the caller may go on.
// Steps 1 and 2 check their page before it is left; steps 2 and 3 also prepare their page when it
// is entered.
bool frmReportDesigner::ProcessStep(int step)
{
    showStepButtons();
    try {
        switch (step) {
        case 0: {
            Definition d = definition();
            QueryParts q;
            // The query is built here as a check and is not itself stored. A definition that gives
            // no query, or one with no view fields, sends the user back to the field grid on page
            // 2.
            if (const std::optional<Failure> f = BuildQuery(d, q)) {
                tell(*f, sd::MsgIcon::Critical);
                goToPage(2);
                return false;
            }
            if (q.select.isEmpty()) {
                sd::MsgBox(QStringLiteral("Please check the view fields"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
                goToPage(2);
                return false;
            }
            // Both boxes are on the first page: the user is taken back to the one to fill.
            if (d.name.isEmpty() || d.heading.isEmpty()) {
                sd::ShowWarning(d.name.isEmpty() ? QStringLiteral("Enter Report Name") : QStringLiteral("Enter Report Heading"));
                goToPage(1);
                (d.name.isEmpty() ? txtReportName : txtHeading)->setFocus();
                return false;
            }
            // On the first tab the sub total grid is cut to one row and applied again. d was read
            // before that, so it is read once more; without this the save would use the earlier
            // sub totals.
            if (TabMain->currentIndex() == 0) {
                msgSubTotal->setRowCount(1);
                msgSubTotal->setCurrentCell(0, 0);
                applySubTotals();
                d = definition();
            }
            // Both are needed: with edit_ set but loadedId_ at 0 there is no stored report to
            // change, so the save counts as new.
            const bool edit = edit_ && loadedId_ > 0;
            if (!mdlControlManager::CheckPermission(edit ? mdlRights::Edit : mdlRights::New, kForm))
                return false;
            // Caught here and not by the outer handler, so after a failed save the user stays on
            // the page with the entries intact and can try again.
            try {
                SaveReport(*sd::CompanyDb(), d, edit);
            } catch (const sd::DbError& e) {
                sd::ShowWarning(e.message());
                return false;
            }
            mdlMain::LogUserAction(edit ? 1 : 2, kForm, kWindow, QString(), d.name, QString(), QString(), d.id);
            sdui::TellSaved(QStringLiteral("Report ") + d.name);
            subTotalTag_ = SubTotalText(d.subTotals);
            edit_ = false;
            goToPage(0);
            LoadReports();
            for (QTreeWidgetItemIterator it(trvMain); *it; ++it)
                if ((*it)->data(0, kIdRole).toLongLong() == d.id) {
                    trvMain->setCurrentItem(*it);
                    // nodeClick clears the controls when the id differs from loadedId_. Setting 0
                    // forces that, so the window shows the report as stored and not as last typed.
                    loadedId_ = 0;
                    nodeClick(*it);
                    break;
                }
            return true;
        }
        case 1: {
            const QString name = txtReportName->text().trimmed();
            if (name.isEmpty()) {
                sd::ShowInfo(QStringLiteral("Please enter reportname to continue."));
                cmdNext->setEnabled(true);
                return false;
            }
            // An edited report passes its own id, so that keeping its name need not count as a
            // clash; a new one passes 0.
            if (NameTaken(*sd::CompanyDb(), name, edit_ ? selectedId() : 0)) {
                sd::ShowInfo(QStringLiteral("This reportname already exists. Please use another reportname."));
                cmdNext->setEnabled(true);
                return false;
            }
            if (cboreportType->currentIndex() < 0 || cboreportType->currentText().isEmpty())
                return false;
            // A heading never typed is the report's name, as the box takes it when met.
            if (txtHeading->text().trimmed().isEmpty())
                txtHeading->setText(name);
            typeChosen();
            return true;
        }
        case 2:
            // Fewer than two rows is taken as a grid not yet filled, so the field list of the
            // chosen type is read. Otherwise the rows stay, which keeps the user's choices when
            // going back and forward. After a fill validate() runs but its answer is ignored,
            // since the user has had no chance to choose.
            if (msgFields->rowCount() < 2) {
                showFieldRows(ReadFieldList(*sd::CompanyDb(), cboreportType->currentText()));
                for (int r = 0; r < msgFields->rowCount(); ++r)
                    styleCheckCells(r);
                validate();
                applyRowFilter();
                return true;
            }
            applyRowFilter();
            msgFields->setFocus();
            return validate();
        case 3:
            // The tab index counts from 0 and the mode from 1: the first tab passes 1. nodeClick
            // passes the stored subMode in the same place.
            FillSubTotals(subTotalTag_, TabMain->currentIndex() + 1);
            return true;
        default:
            return false;
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        if (trvMain->isEnabled() && trvMain->isVisible())
            trvMain->setFocus();
        return false;
    }
}

// Step work runs on both sides of a page change. From page 1, ProcessStep(1) checks the name and
// type, page 2 is shown and ProcessStep(2) fills it; the next click runs ProcessStep(2) again, now
// as the check, before page 3. On page 3 the button saves instead.
void frmReportDesigner::cmdNextClick()
{
    cmdNext->setEnabled(false);
    const int page = sstMain->currentIndex();
    if (page == kLastStep) {
        ProcessStep(0);
    } else if (page > 0 && page < kLastStep && ProcessStep(page)) {
        goToPage(page + 1);
        ProcessStep(page + 1);
        // The next page is met in its first box.
        if (sstMain->currentIndex() == 2)
            msgFields->setFocus();
        else if (sstMain->currentIndex() == kLastStep)
            (TabMain->currentIndex() == 0 ? static_cast<QWidget*>(lstConditionValues) : msgSubTotal)->setFocus();
    }
    cmdNext->setEnabled(true);
}

void frmReportDesigner::cmdBackClick()
{
    const int page = sstMain->currentIndex();
    // The question comes up just when page 3 has something selected in either list. Going back
    // from any other page is silent.
    if (page == 3 && (!lstConditionValues->selectedItems().isEmpty() || !lstSubTotalValue->selectedItems().isEmpty()) &&
        sd::MsgBox(QStringLiteral("Are you sure to navigate back. The changes made in this section will be lost."),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Information) != sd::MsgResult::Yes)
        return;
    if (page > 0)
        goToPage(page - 1);
}

void frmReportDesigner::cmdCloseClick()
{
    if (sstMain->currentIndex() != 0 &&
        sd::MsgBox(QStringLiteral("You are in the middle of a report creation, Do you want to close it now"),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes)
        return;
    // close() delivers the close event before it returns, so the flag has to be set first.
    closing_ = true;
    close();
}

void frmReportDesigner::deleteSelected()
{
    const qint64 id = selectedId();
    if (id <= 0)
        return;
    if (sd::MsgBox(QStringLiteral("Do you want to Delete this report"), sd::MsgButtons::YesNo) != sd::MsgResult::Yes)
        return;
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, kForm))
        return;
    try {
        if (DeleteReport(*sd::CompanyDb(), id)) {
            QTreeWidgetItem* n = trvMain->currentItem();
            // The log entry reads the report's name from the node, so it must come before the
            // delete. Deleting the item also takes it out of the tree.
            mdlMain::LogUserAction(4, kForm, kWindow, n->text(0), QString(), QString(), QString(), id);
            delete n;
            if (loadedId_ == id) {
                loadedId_ = 0;
                clearData();
            }
        }
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    }
    trvMain->setFocus();
}

void frmReportDesigner::cmdExportClick()
{
    const QTreeWidgetItem* n = trvMain->currentItem();
    if (!n || selectedId() <= 0) {
        sd::ShowInfo(QStringLiteral("Please select a report to export."));
        return;
    }
    const std::optional<QString> path = sd::ChooseSaveFile(PackagePath(ImportExportFolder() + u'/' + n->text(0)), PackageFilter());
    if (!path)
        return;
    QString error;
    try {
        const QString written =
            ExportReport(*sd::CompanyDb(), selectedId(), *path,
                         {AppState.gstrCompanyCode, AppState.gstrSystemName, AppState.gstrUserName, QDateTime::currentDateTime()},
                         &error);
        // An empty path means no package was written, and error then holds the text to show.
        sd::ShowInfo(written.isEmpty() ? error
                                       : QStringLiteral("The report %1 is exported as %2").arg(n->text(0), QDir::toNativeSeparators(written)));
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    }
}

void frmReportDesigner::cmdImportClick()
{
    if (sd::MsgBox(QStringLiteral("Do you want to import a report."), sd::MsgButtons::YesNo, sd::MsgIcon::Question) !=
        sd::MsgResult::Yes)
        return;
    if (!mdlControlManager::CheckPermission(mdlRights::New, kForm))
        return;
    const std::optional<QString> path = sd::ChooseOpenFile(ImportExportFolder(), PackageFilter());
    if (!path || !QFileInfo::exists(*path))
        return;
    try {
        const ImportResult r = ImportReports(*sd::CompanyDb(), *path);
        if (!r.message.isEmpty())
            sd::MsgBox(r.message, sd::MsgButtons::Ok, r.warning ? sd::MsgIcon::Exclamation : sd::MsgIcon::Information);
        // An import can bring in nothing and still have a message, so the message and the log
        // entry are decided separately.
        if (r.imported > 0)
            mdlMain::LogUserAction(2, kForm, kWindow, QString(), QFileInfo(*path).fileName());
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    }
    // The tree is read again after a failed import too, so it shows what the database now holds.
    LoadReports();
}

void frmReportDesigner::cmdWebReportsClick()
{
    const QString address =
        sd::registry::GetSetting(sd::applicationTitle(), QStringLiteral("ReportDesigner"), QStringLiteral("WebReports")).trimmed();
    const QUrl url(address);
    // Only web addresses go on to openUrl, which would otherwise hand a file path or another
    // scheme to whatever program the desktop has for it.
    if (address.isEmpty() || !(url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))) {
        sd::ShowInfo(QStringLiteral("No address is set for Web Reports."));
        return;
    }
    QDesktopServices::openUrl(url);
}

}  // namespace reportwin
