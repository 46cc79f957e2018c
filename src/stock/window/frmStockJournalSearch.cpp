// The stock journal's search panel: the voucher list (F3) and the number search over the shared
// navigation, the sales bills a return is taken against, the voucher search and Edit Window
// buttons, the voucher files, and the up-down arrows beside the number.
#include "stock/window/frmStockJournal.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/StepButtons.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "purchase/window/ItemGridTable.h"
#include "stock/engine/StockJournalLoad.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

using namespace stock;
namespace nav = voucher::navigation;

// Creates the panel's widgets and their layout only; signals and event filters are attached by
// wireSearch, which dereferences these pointers and so has to run after this.
void frmStockJournal::buildSearch(QBoxLayout* top, QBoxLayout* head)
{
    UpDInvoiceUp = new QToolButton;
    UpDInvoiceUp->setObjectName(QStringLiteral("UpDInvoiceUp"));
    UpDInvoiceUp->setArrowType(Qt::UpArrow);
    UpDInvoiceDown = new QToolButton;
    UpDInvoiceDown->setObjectName(QStringLiteral("UpDInvoiceDown"));
    UpDInvoiceDown->setArrowType(Qt::DownArrow);
    cmdQS = new QPushButton(QStringLiteral("Search"));
    cmdQS->setObjectName(QStringLiteral("cmdQS"));
    for (QWidget* b : std::initializer_list<QWidget*>{UpDInvoiceUp, UpDInvoiceDown, cmdQS}) {
        // Without a focus policy a click on these buttons leaves the keyboard focus in the field
        // being typed in.
        b->setFocusPolicy(Qt::NoFocus);
        // Each button goes in at the same index and pushes the earlier ones right, so the row
        // reads cmdQS, UpDInvoiceDown, UpDInvoiceUp from index 2 on, the reverse of the list
        // above.
        head->insertWidget(2, b);
    }

    fraSearchSales = new QFrame;
    fraSearchSales->setObjectName(QStringLiteral("fraSearchSales"));
    fraSearchSales->setFrameShape(QFrame::StyledPanel);
    auto* l = new QGridLayout(fraSearchSales);
    txtSearchVchNo = new QLineEdit;
    txtSearchVchNo->setObjectName(QStringLiteral("txtSearchVchNo"));
    auto* vchNoLabel = new QLabel(QStringLiteral("&VchNo:"));
    vchNoLabel->setBuddy(txtSearchVchNo);
    Label5 = new QLabel(QStringLiteral("X"));
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setCursor(Qt::PointingHandCursor);
    txtSalesVchNo = new QLineEdit;
    txtSalesVchNo->setObjectName(QStringLiteral("txtSalesVchNo"));
    lblSalesVchNo = new QLabel(QStringLiteral("&SalesVchNo:"));
    lblSalesVchNo->setBuddy(txtSalesVchNo);
    lstBillNos = new QListWidget;
    lstBillNos->setObjectName(QStringLiteral("lstBillNos"));
    lstSalesInvno = new QListWidget;
    lstSalesInvno->setObjectName(QStringLiteral("lstSalesInvno"));
    // The two lists sit in neighbouring grid rows but are shown one at a time; showList keeps that
    // rule from here on.
    lstSalesInvno->hide();
    for (QListWidget* list : {lstBillNos, lstSalesInvno})
        list->setMaximumHeight(140);
    auto button = [](const char* name, const QString& text) {
        auto* b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    cmdSearch = button("cmdSearch", QStringLiteral("Voucher Search"));
    cmdEditWindow = button("cmdEditWindow", QStringLiteral("Edit Window"));
    cmdExport = button("cmdExport", QStringLiteral("Export"));
    cmdImport = button("cmdImport", QStringLiteral("Import"));
    l->addWidget(vchNoLabel, 0, 0);
    l->addWidget(txtSearchVchNo, 0, 1);
    l->addWidget(lblSalesVchNo, 0, 2);
    l->addWidget(txtSalesVchNo, 0, 3);
    l->addWidget(Label5, 0, 4, Qt::AlignRight);
    l->addWidget(lstBillNos, 1, 0, 1, 5);
    l->addWidget(lstSalesInvno, 2, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSearch, cmdEditWindow, cmdExport, cmdImport})
        buttons->addWidget(b);
    buttons->addStretch();
    l->addLayout(buttons, 3, 0, 1, 5);
    // The panel starts hidden and comes up through showSearch, which also settles which fields and
    // which list are visible.
    fraSearchSales->hide();
    top->addWidget(fraSearchSales);
}

void frmStockJournal::wireSearch()
{
    sdui::wireStepButtons(UpDInvoiceUp, UpDInvoiceDown, [this](bool up) { UpdownInvoices(up); });
    connect(cmdQS, &QPushButton::clicked, this, [this] {
        if (fraSearchSales->isVisible())
            hideSearch();
        else
            showSearch(false);
    });
    // A QLabel has no clicked signal, so the closing X is caught as a mouse release in
    // searchEvent.
    Label5->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{lstBillNos, lstSalesInvno, txtSearchVchNo, txtSalesVchNo})
        w->installEventFilter(this);
    // A click loads the voucher and leaves the panel open for another pick, while Enter in the
    // same list loads it and closes the panel.
    connect(lstBillNos, &QListWidget::itemClicked, this, [this] { openListed(false); });
    // textEdited fires for the user's typing and not for setText, so filling the box from code
    // starts no query. If the query fails, the entries already listed stay, since fillBillNos is
    // reached only after a good read.
    connect(txtSearchVchNo, &QLineEdit::textEdited, this, [this](const QString& typed) {
        QVector<nav::BillEntry> entries;
        try {
            entries = nav::SearchByNumber(sd::gcnCompany(), navigation(), vch_.VchType, typed);
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
            return;
        }
        fillBillNos(entries);
        showList(lstBillNos);
    });
    connect(txtSalesVchNo, &QLineEdit::textEdited, this, [this](const QString& typed) {
        // Cleared before the query, unlike the voucher list: after a database error no bill from
        // an earlier text can still be picked.
        lstSalesInvno->clear();
        try {
            for (const nav::BillEntry& e : StockJournalLoad(sd::gcnCompany(), v_, vch_).salesBills(typed)) {
                auto* item = new QListWidgetItem(e.text, lstSalesInvno);
                // The bill's id travels in the item's user data; takeSalesBill reads it back from
                // there, not from the text.
                item->setData(Qt::UserRole, e.id);
            }
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
            return;
        }
        showList(lstSalesInvno);
    });
    // Only the user's own click takes a bill: a selection made by code loads nothing.
    connect(lstSalesInvno, &QListWidget::itemClicked, this, [this] { takeSalesBill(); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Qal Search"), false, QDate()))
            return;
        sd::launcher::OpenOrSay({QStringLiteral("frmSearch"), QStringLiteral("Search"), vch_.VchType, false, 0, {}});
    });
    connect(cmdEditWindow, &QPushButton::clicked, this, [this] {
        QVariantMap opts;
        // The option carries this window's title, not the vch_.VchType that the voucher search is
        // given.
        opts.insert(QStringLiteral("cboVchType"), windowTitle());
        sd::launcher::OpenOrSay({QStringLiteral("frmEditWindow"), QStringLiteral("Edit Window"), QString(), false, 0, opts});
    });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExportClick(); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImportClick(); });
}

void frmStockJournal::showSearch(bool withList)
{
    // The sales-bill search is the sales return's only.
    const bool bills = mEnumWinMode == ModeSalesReturn;
    lblSalesVchNo->setVisible(bills);
    txtSalesVchNo->setVisible(bills);
    // The frame is shown before any focus call, because a widget inside a hidden parent cannot
    // take the focus yet.
    fraSearchSales->show();
    fraSearchSales->raise();
    showList(lstBillNos);
    if (withList)
        lstBillNos->setFocus();
    else
        txtSearchVchNo->setFocus();
}

void frmStockJournal::hideSearch()
{
    fraSearchSales->hide();
    // The number box is skipped while it is disabled, as a disabled widget cannot hold the focus.
    if (txtVchNo->isEnabled())
        txtVchNo->setFocus();
}

void frmStockJournal::showList(QListWidget* list)
{
    // Comparing each list with the argument shows one and hides the other in a single step. The
    // frame's own visibility is not touched, so a list shown here stays unseen until showSearch
    // has run.
    lstBillNos->setVisible(list == lstBillNos);
    lstSalesInvno->setVisible(list == lstSalesInvno);
}

void frmStockJournal::showVoucherList()
{
    // Works as a toggle: a second call while the panel is open closes it and reads nothing.
    if (fraSearchSales->isVisible()) {
        hideSearch();
        return;
    }
    QVector<nav::BillEntry> entries;
    try {
        // The read comes before showSearch, so a database error leaves the panel closed with just
        // the warning. The list is taken for the window's voucher type and the date in dtpVchDate.
        entries = nav::BillList(sd::gcnCompany(), navigation(), vch_.VchType, dtpVchDate->date(), QString());
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    fillBillNos(entries);
    showSearch(true);
    // Picks the first row so that Enter works at once. On an empty list there is still no current
    // item, and openListed then returns. Setting the row from code emits no itemClicked, so
    // nothing is loaded yet.
    lstBillNos->setCurrentRow(0);
}

void frmStockJournal::fillBillNos(const QVector<nav::BillEntry>& entries)
{
    // clear() deletes the old items, so no QListWidgetItem pointer may be kept across this call.
    // The new items belong to the list through their constructor.
    lstBillNos->clear();
    for (const nav::BillEntry& e : entries) {
        auto* item = new QListWidgetItem(e.text, lstBillNos);
        item->setData(Qt::UserRole, e.id);
    }
}

void frmStockJournal::openListed(bool andHide)
{
    const QListWidgetItem* it = lstBillNos->currentItem();
    // isVisible() is also false when the frame around the list is hidden, so a leftover current
    // item cannot load a voucher from a closed panel.
    if (!it || !lstBillNos->isVisible())
        return;
    const qint64 id = it->data(Qt::UserRole).toLongLong();
    // Hides the frame directly instead of through hideSearch, because the focus is to be set after
    // the load, below.
    if (andHide)
        fraSearchSales->hide();
    // The id was copied out first, so the item is not touched again whatever the load does to the
    // list. An entry with id 57 passes true and 57; an entry with id 0 passes false and 0.
    LoadWindow(vch_.VchType, id != 0, id, QString(), false, 0, 0, false);
    if (!andHide)
        lstBillNos->setFocus();
    else if (txtVchNo->isEnabled())
        txtVchNo->setFocus();
}

void frmStockJournal::takeSalesBill()
{
    const QListWidgetItem* it = lstSalesInvno->currentItem();
    if (!it)
        return;
    // The loader works on v_ and vch_, and the window is redrawn from them only when it reports
    // that the bill was taken.
    if (StockJournalLoad(sd::gcnCompany(), v_, vch_).takeSalesBill(it->data(Qt::UserRole).toLongLong()))
        showVoucher();
}

// Handles the filtered events of the panel's widgets. True means the event is used up here; false
// lets the widget go on with its own handling.
bool frmStockJournal::searchEvent(QObject* o, QEvent* e)
{
    if (o == Label5 && e->type() == QEvent::MouseButtonRelease) {
        hideSearch();
        return true;
    }
    if ((o == txtSearchVchNo || o == txtSalesVchNo) && e->type() == QEvent::FocusIn) {
        showList(o == txtSearchVchNo ? lstBillNos : lstSalesInvno);
        // Returns false so that the box still processes its FocusIn; only the list beneath it is
        // switched to match.
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // Key_Return is the main key and Key_Enter the one on the keypad; both have to count.
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == lstBillNos && enter) {
        openListed(true);
        return true;
    }
    if (o == lstSalesInvno && enter) {
        takeSalesBill();
        return true;
    }
    // Down from a search box goes into its list.
    if (k->key() == Qt::Key_Down && (o == txtSearchVchNo || o == txtSalesVchNo)) {
        QListWidget* list = o == txtSearchVchNo ? lstBillNos : lstSalesInvno;
        // An empty list does not get the focus, yet the key is still consumed, so the cursor stays
        // in the search box. A row already current is kept, and the first is chosen only when
        // there is none.
        if (list->count() > 0) {
            list->setFocus();
            if (list->currentRow() < 0)
                list->setCurrentRow(0);
        }
        return true;
    }
    return false;
}

void frmStockJournal::cmdExportClick()
{
    // The name joins the shown number and the voucher id: number 15 with id 208 gives 15_208. An
    // empty path coming back means no message is shown.
    const QString path =
        mdlGridPrint::ExportWindowFile(this, txtVchNo->text() + u'_' + QString::number(v_.VchID), vch_.VchType);
    if (!path.isEmpty())
        sd::MsgBox(QStringLiteral("File uploded to ") + path, sd::MsgButtons::Ok, sd::MsgIcon::Information);
}

void frmStockJournal::cmdImportClick()
{
    const auto file = sd::ChooseOpenFile(sd::paths::temp() + u'/' + gstrDatabaseName, QStringLiteral("Voucher files (*.tra)"));
    if (!file)
        return;
    filling_ = true;
    const bool filled =
        mdlGridPrint::ImportWindowFile(*file, this, {QStringLiteral("msg"), QStringLiteral("txtVchNo")});
    // Lowered before the result is tested, so an import that returns false does not leave the
    // window marked as filling.
    filling_ = false;
    if (!filled)
        return;
    // The import filled the widgets; from here the voucher in v_ is brought into line with them,
    // and CalcAmounts must wait until that is done.
    purchase::ReadItemGrid(msg, v_.msg, kCols);
    // The file keeps each line's item id as its row data.
    for (int r = 1; r < msg->rowCount() && r < v_.msg.rows(); ++r)
        if (const QTableWidgetItem* h = msg->verticalHeaderItem(r))
            v_.msg.setRowData(r, h->data(Qt::UserRole).toLongLong());
    // A Tag that is missing or not a number converts to 0, so only a positive one replaces the
    // party id held before.
    v_.PartyID = txtParty->property("Tag").toLongLong() > 0 ? txtParty->property("Tag").toLongLong() : v_.PartyID;
    v_.Party = txtParty->text();
    CalcAmounts();
    // Looked at and printed, not saved: it is another computer's voucher, until a voucher is loaded.
    cmdSave_->setEnabled(false);
}
