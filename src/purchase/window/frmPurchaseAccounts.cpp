// The purchase window's extra accounts (the shared grid of the voucher windows, with the
// purchase's own bases) and the chooser of the freight and entry-tax ledgers.
#include "purchase/window/frmPurchase.h"

#include "books/window/ExtraAccountsGrid.h"
#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseAccounts.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using namespace purchase;

namespace {
// Ties the window's extra-accounts grid and its ledger chooser to the voucher v_. A change in the
// grid calls CalcAmounts; FillAccountsTags and CalcAccounts copy the grid's lines into v_, let the
// engine function of the same name work on them, then show lines and totals again. Apart from
// that, a click on the freight or entry-tax label opens fraLedgers, whose "Tag" remembers which
// ledger is being chosen until Label12Click stores the choice.
sd::Db& db() { return sd::gcnCompany(); }

// Clicks on a label (which has no click of its own) and Enter in a box, handed to the window.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<bool(QObject*, QEvent*)> f) : QObject(parent), f_(std::move(f)) {}

protected:
    // The function sees the event first; true from it ends the event here, so the watched control
    // never receives it.
    bool eventFilter(QObject* watched, QEvent* event) override { return f_(watched, event) || QObject::eventFilter(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> f_;
};
}  // namespace

void frmPurchase::buildAccountsGrid(QWidget* page)
{
    books::ui::ExtraAccountsGrid::Options o;
    o.ledgerSql = QStringLiteral("SELECT LID, LAliasName FROM tblLedger WHERE AccountGroupID IN (6, 7, 9, 1) "
                                 "ORDER BY LAliasName");
    // Carries the same group filter as the list above. Change both together, or a name could
    // resolve to a ledger the list does not offer.
    o.ledgerOfNameSql = QStringLiteral("SELECT LID FROM tblLedger WHERE LAliasName = ? AND AccountGroupID IN (6, 7, 9, 1)");
    o.applyOn = ApplyOnBases();
    // A function rather than a value, so the grid gets filling_ as it stands at the moment it
    // asks.
    o.busy = [this] { return filling_; };
    o.changed = [this] { CalcAmounts(); };
    accountsGrid_ = new books::ui::ExtraAccountsGrid(page, o);
    msgAccounts = accountsGrid_->msgAccounts;
}

void frmPurchase::readAccounts()
{
    // With extra accounts switched off for the type the voucher gets an empty list, so lines still
    // standing in the grid do not count.
    v_.Accounts = vch_.blnExtraAccounts ? accountsGrid_->lines() : QVector<mdlAccounts::ExtraAccountLine>{};
}

void frmPurchase::showAccounts()
{
    accountsGrid_->show(v_.Accounts);
    txtAccountsAdd->setText(mdlMain::NumberText(v_.AccountsAdd));
    txtAccountsMinus->setText(mdlMain::NumberText(v_.AccountsMinus));
    txtAccountsBalance->setText(mdlMain::NumberText(v_.AccountsBalance));
}

void frmPurchase::FillAccountsTags()
{
    readAccounts();
    // The namespace must be written out: inside the class the bare name finds this method, which
    // takes no argument.
    purchase::FillAccountsTags(v_);
    showAccounts();
}

void frmPurchase::CalcAccounts()
{
    readAccounts();
    purchase::CalcAccounts(v_);
    showAccounts();
}

void frmPurchase::wireAccountsAndPrint()
{
    fraLedgers->hide();
    auto* filter = new ClickFilter(this, [this](QObject* watched, QEvent* e) {
        const bool click = e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick;
        if (click && (watched == lblFreightLedger || watched == lblEntryTax)) {
            chooseExpenseLedger(static_cast<QLabel*>(watched));
            return true;
        }
        if (click && watched == Label12) {
            Label12Click();
            return true;
        }
        if (e->type() == QEvent::KeyPress && watched == cboExpense) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Label12Click();
                return true;
            }
        }
        return false;
    });
    // One filter serves all four controls, so its function tells them apart by the watched
    // pointer; they must exist before this runs.
    for (QWidget* w : std::initializer_list<QWidget*>{lblFreightLedger, lblEntryTax, Label12, cboExpense})
        w->installEventFilter(filter);
    lblFreightLedger->setCursor(Qt::PointingHandCursor);
    lblEntryTax->setCursor(Qt::PointingHandCursor);
    lblFreightLedger->setToolTip(QStringLiteral("Click to choose the freight ledger"));
    lblEntryTax->setToolTip(QStringLiteral("Click to choose the entry tax ledger"));
    wirePrint();
}

void frmPurchase::chooseExpenseLedger(QLabel* label)
{
    fraLedgers->setProperty("Tag", label == lblFreightLedger ? QStringLiteral("FREIGHT") : QStringLiteral("ENTRYTAX"));
    fraLedgers->show();
    try {
        mdlControlManager::FillControl(cboExpense, QStringLiteral("SELECT DISTINCT LID, LAliasName FROM tblLedger WHERE "
                                                                  "COALESCE(GroupName, '') NOT IN ('NONE') AND LID NOT IN "
                                                                  "(45, 46, 47, 48) ORDER BY LAliasName"));
    } catch (const sd::DbError&) {
    }
    // The label's own "Tag" holds its ledger id. An unset tag reads as 0 and falls back to ledger
    // 41, which is then preselected.
    qint64 lid = label->property("Tag").toLongLong();
    if (lid == 0) {
        lid = 41;
        label->setProperty("Tag", QString::number(lid));
    }
    mdlControlManager::SelectComboItem(cboExpense, lid);
    cboExpense->setFocus();
}

void frmPurchase::Label12Click()
{
    fraLedgers->hide();
    const bool freight = fraLedgers->property("Tag").toString() == u"FREIGHT";
    QLabel* label = freight ? lblFreightLedger : lblEntryTax;
    (freight ? txtOtherExp : txtEntryTax)->setFocus();
    // With nothing selected the ledger stays as it was; the chooser is already hidden and the
    // focus already back in the amount box.
    if (cboExpense->currentIndex() < 0)
        return;
    const qint64 lid = cboExpense->currentData().toLongLong();
    try {
        // The choice is stored first; when that returns false, the label, its tag and the voucher
        // keep the old ledger.
        if (!SetExpenseLedger(db(), freight ? QStringLiteral("FreightLedger") : QStringLiteral("EntryTaxLedger"), lid))
            return;
        label->setProperty("Tag", QString::number(lid));
        // Only the first 15 characters of the name are shown; the id in the tag is what identifies
        // the ledger.
        label->setText(db().scalar(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"), {lid}).toString().left(15));
        (freight ? v_.FreightLedger : v_.EntryTaxLedger) = lid;
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}
