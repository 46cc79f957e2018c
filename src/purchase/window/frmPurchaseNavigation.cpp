// The purchase window's search panel: the bill list of recent purchases, the number search,
// stepping to the next or previous purchase and the voucher search button, on the shared
// navigator's purchase column.
#include "purchase/window/frmPurchase.h"

#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/StepButtons.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "voucher/window/VoucherNavigator.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace purchase;

// Connects the purchase window's search panel and step arrows to a voucher::VoucherNavigator. The
// navigator is given small functions that read the window's current type, date and bill id when
// called, and one that loads a bill through LoadWindow. FillBillList and UpdownInvoices only pass
// their call to nav_, so wireNavigation must run before them, and after buildLayout has made the
// widgets it uses. cmdSearchClick does not use the navigator: after a permission check it opens a
// separate search window.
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
            // Read once, before either arrow is added, so both land in the same new column. The
            // header uses columns 0 to 7, which makes this 8; a second reading after the first
            // arrow would give 9.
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
    nav_ = new voucher::VoucherNavigator(this, voucher::NavWindow::Purchase, lstBillNos, fraSearchSales);
    nav_->typeName = [this] { return mstrVchType; };
    nav_->shownDate = [this] { return dtpVchDate->date(); };
    // The bill's id travels in the number box's Tag property, apart from the visible number. A box
    // without a Tag gives 0.
    nav_->currentId = [this] { return txtVchNo->property("Tag").toLongLong(); };
    // An id of 0 stands for no existing bill, so LoadWindow is then told false instead of true.
    nav_->load = [this](qint64 id) { LoadWindow(mstrVchType, id != 0, id); };
    nav_->backTo = txtVchNo;
    nav_->beforeShow = [this] {
        mdlControlManager::FillControl(cboSalesVchType, QStringLiteral("SELECT VchTypeID, VchType FROM tblVchType "
                                                                       "WHERE ParentID IN ('Purchase')"),
                                       true);
        // Done after the refill, as the index depends on the new list. A type that is not in it
        // gives -1, which the next test catches.
        cboSalesVchType->setCurrentIndex(cboSalesVchType->findText(mstrVchType));
        if (cboSalesVchType->currentIndex() < 0)
            cboSalesVchType->setEditText(mstrVchType);
    };
    connect(txtSearchVchNo, &QLineEdit::textEdited, nav_, &voucher::VoucherNavigator::search);
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearchClick(); });
}

void frmPurchase::FillBillList(bool blnAllComputers) { nav_->FillBillList(blnAllComputers); }

void frmPurchase::UpdownInvoices(bool BlnUP) { nav_->UpdownInvoices(BlnUP); }

void frmPurchase::cmdSearchClick()
{
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Qal Search"), false, QDate()))
        return;
    sd::launcher::OpenOrSay({QStringLiteral("frmSearch"), QStringLiteral("Search"), mstrVchType, false, 0, {}});
}
