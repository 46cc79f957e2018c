// The purchase window's search panel: the bill list of recent purchases, the number search,
// stepping to the next or previous purchase and the voucher search button. The queries are the
// shared navigation's purchase column.
#include "purchase/window/frmPurchase.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/StepButtons.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "voucher/BillNavigation.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace purchase;

namespace {
sd::Db& db() { return sd::gcnCompany(); }

const voucher::navigation::NavigationConfig& cfg()
{
    return voucher::navigation::navigationFor(voucher::navigation::NavWindow::Purchase);
}

void fill(QListWidget* list, const QVector<voucher::navigation::BillEntry>& entries)
{
    list->clear();
    for (const voucher::navigation::BillEntry& e : entries) {
        auto* it = new QListWidgetItem(e.text, list);
        it->setData(Qt::UserRole, e.id);
    }
}

// Enter in the list hides the panel after loading; Escape only hides it.
class BillListKeys : public QObject {
public:
    BillListKeys(QListWidget* list, std::function<void()> enter, std::function<void()> escape)
        : QObject(list), enter_(std::move(enter)), escape_(std::move(escape))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enter_();
            return true;
        }
        if (key == Qt::Key_Escape) {
            escape_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> enter_, escape_;
};
}  // namespace

void frmPurchase::wireNavigation()
{
    // The up-down arrows beside the invoice number.
    UpDInvoiceUp = new QToolButton(this);
    UpDInvoiceUp->setObjectName(QStringLiteral("UpDInvoiceUp"));
    UpDInvoiceUp->setArrowType(Qt::UpArrow);
    UpDInvoiceUp->setToolTip(QStringLiteral("Next purchase"));
    UpDInvoiceDown = new QToolButton(this);
    UpDInvoiceDown->setObjectName(QStringLiteral("UpDInvoiceDown"));
    UpDInvoiceDown->setArrowType(Qt::DownArrow);
    UpDInvoiceDown->setToolTip(QStringLiteral("Previous purchase"));
    for (QGridLayout* g : findChildren<QGridLayout*>())
        if (g->indexOf(txtVchNo) >= 0) {
            const int col = g->columnCount();
            g->addWidget(UpDInvoiceUp, 0, col);
            g->addWidget(UpDInvoiceDown, 1, col);
            break;
        }
    sdui::wireStepButtons(UpDInvoiceUp, UpDInvoiceDown, [this](bool up) { UpdownInvoices(up); });

    connect(cmdQS, &QPushButton::clicked, this, [this] {
        // The panel shown by the button is filled as F3 fills it.
        if (fraSearchSales->isVisible()) {
            fraSearchSales->hide();
            FillBillList(false);
        }
    });
    connect(lstBillNos, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        if (lstBillNos->hasFocus())
            chooseBill(it);
    });
    lstBillNos->installEventFilter(new BillListKeys(
        lstBillNos,
        [this] {
            chooseBill(lstBillNos->currentItem());
            fraSearchSales->hide();
        },
        [this] { fraSearchSales->hide(); }));
    connect(txtSearchVchNo, &QLineEdit::textEdited, this, [this](const QString& t) { searchNumberChanged(t); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearchClick(); });
}

void frmPurchase::FillBillList(bool blnAllComputers)
{
    if (fraSearchSales->isVisible()) {
        lstBillNos->clear();
        fraSearchSales->hide();
        if (txtVchNo->isEnabled() && txtVchNo->isVisible())
            txtVchNo->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        mdlControlManager::FillControl(cboSalesVchType, QStringLiteral("SELECT VchTypeID, VchType FROM tblVchType "
                                                                       "WHERE ParentID IN ('Purchase')"),
                                       true);
        cboSalesVchType->setCurrentIndex(cboSalesVchType->findText(mstrVchType));
        if (cboSalesVchType->currentIndex() < 0)
            cboSalesVchType->setEditText(mstrVchType);
        fill(lstBillNos, voucher::navigation::BillList(db(), cfg(), mstrVchType, dtpVchDate->date(),
                                           blnAllComputers ? QString() : AppState.gstrSystemName));
    } catch (const sd::DbError& e) {
        QApplication::restoreOverrideCursor();
        sd::ShowWarning(e.message());
        return;
    }
    fraSearchSales->raise();
    fraSearchSales->show();
    lstBillNos->setCurrentRow(0);
    lstBillNos->setFocus();
    QApplication::restoreOverrideCursor();
}

void frmPurchase::searchNumberChanged(const QString& typed)
{
    try {
        fill(lstBillNos, voucher::navigation::SearchByNumber(db(), cfg(), mstrVchType, typed));
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

void frmPurchase::chooseBill(QListWidgetItem* entry)
{
    if (!entry || !fraSearchSales->isVisible())
        return;
    const qint64 id = entry->data(Qt::UserRole).toLongLong();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LoadWindow(mstrVchType, id != 0, id);
    QApplication::restoreOverrideCursor();
    if (fraSearchSales->isVisible())
        lstBillNos->setFocus();
}

void frmPurchase::UpdownInvoices(bool BlnUP)
{
    std::optional<qint64> found;
    try {
        found = voucher::navigation::Step(db(), cfg(), mstrVchType, txtVchNo->property("Tag").toLongLong(), BlnUP);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    if (!found && BlnUP)
        sd::MsgBox(QStringLiteral("No bills higher than current bill found"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    LoadWindow(mstrVchType, found.has_value(), found.value_or(0));
}

void frmPurchase::cmdSearchClick()
{
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Qal Search"), false, QDate()))
        return;
    sd::launcher::OpenOrSay({QStringLiteral("frmSearch"), QStringLiteral("Search"), mstrVchType, false, 0, {}});
}
