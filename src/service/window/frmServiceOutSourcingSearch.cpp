// The job-card window's tab "Search": the filter of its boxes, the short and the wide list, the
// card of a row opened, and the list copied to a spreadsheet.
#include "service/window/frmServiceOutSourcing.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/reports/ExportGrid.h"
#include "core/ui/Controls.h"
#include "core/ui/DropQuestions.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

// Reads the search boxes into a filter without touching the list. The date is always filled in,
// and byDate says whether it counts.
service::JobCardFilter frmServiceOutSourcing::searchFilter() const
{
    service::JobCardFilter f;
    f.byDate = chkSearchDate->isChecked();
    f.date = dtpsearchVchDate->date();
    f.party = txtSearchParty->text();
    f.product = txtSearchProduct->text();
    f.supplier = txtSearchSupplier->text();
    f.jobCardNo = txtSearchJobCardNo->text();
    f.contactNo = txtSearchContactNo->text();
    f.partNo = txtSearchPartNo->text();
    f.serialNo = txtSearchSerialNo->text();
    return f;
}

// Replaces the whole list. The column count comes from the headers, so a row must not hold more
// cells than there are headers, and the first cell of each row must be the card's id, which
// openListRow() reads back.
void frmServiceOutSourcing::showList(const service::JobCardList& list)
{
    // clear() removes the cells and headers but keeps the row and column counts, so both are set
    // anew before the cells are filled.
    msgItemSub->clear();
    msgItemSub->setColumnCount(int(list.headers.size()));
    msgItemSub->setHorizontalHeaderLabels(list.headers);
    msgItemSub->setRowCount(int(list.rows.size()));
    for (int r = 0; r < list.rows.size(); ++r)
        for (int c = 0; c < list.rows[r].size(); ++c)
            msgItemSub->setItem(r, c, new QTableWidgetItem(list.rows[r][c]));
    // The id stays hidden in the first column: a double click opens the card it names.
    msgItemSub->setColumnWidth(0, 0);
    msgItemSub->setColumnHidden(0, true);
}

void frmServiceOutSourcing::cmdFind_Click()
{
    // Kept for cmdExcel_Click(), whose subtitle then tells the filter last searched with, not what
    // the boxes hold by then.
    shownFilter_ = searchFilter();
    try {
        showList(service::FindJobCards(db(), shownFilter_));
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    // Starts at 1 so that the hidden id column gets no width.
    for (int c = 1; c < msgItemSub->columnCount(); ++c)
        msgItemSub->setColumnWidth(c, 100);
    mdlControlManager::FitGridColumns(msgItemSub);
}

// The wide list goes through the same filter and showList() as the short one. The extra true asks
// for it, and its columns are sized to their contents.
void frmServiceOutSourcing::cmdShowReport_Click()
{
    shownFilter_ = searchFilter();
    try {
        showList(service::FindJobCards(db(), shownFilter_, true));
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    msgItemSub->resizeColumnsToContents();
    msgItemSub->setColumnHidden(0, true);
}

void frmServiceOutSourcing::cmdClear_Click()
{
    chkSearchDate->setChecked(false);
    for (QLineEdit* e : {txtSearchParty, txtSearchProduct, txtSearchSupplier, txtSearchJobCardNo, txtSearchContactNo,
                         txtSearchPartNo, txtSearchSerialNo})
        e->clear();
}

void frmServiceOutSourcing::INstasearch()
{
    if (chkInstaSearch->isChecked())
        cmdFind_Click();
}

QString frmServiceOutSourcing::cmdExcel_Click()
{
    return mdlReports::ExportGridToExcel(msgItemSub, QStringLiteral("Service Outsourcing Report"),
                                         service::SearchSubtitle(shownFilter_));
}

// Loads the card only if the row exists, carries an id and the user lets go of unsaved changes.
// The card tab comes to the front in every case.
void frmServiceOutSourcing::openListRow(int row)
{
    if (row >= 0 && row < msgItemSub->rowCount() && msgItemSub->item(row, 0) &&
        sdui::mayDrop(changed_, sdui::closeQuestion())) {
        LoadWindow(true, msgItemSub->item(row, 0)->text().toLongLong());
    }
    tabMain->setCurrentIndex(0);
}
