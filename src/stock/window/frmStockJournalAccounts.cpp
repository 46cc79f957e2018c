// The stock journal's "Accounts" tab: the extra-accounts grid of the voucher windows with the
// stock journal's ledgers and bases, its four totals, and the settled bills of a reopened return.
#include "stock/window/frmStockJournal.h"

#include "books/window/ExtraAccountsGrid.h"
#include "core/Figures.h"
#include "stock/engine/StockJournalCalc.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Sets up the tab's widgets and moves the account lines between the grid and the voucher v_.
// buildAccounts has to run first, because readAccounts and showAccounts use the grid and labels it
// creates. An edit in the grid reaches CalcAmounts through a callback, and showAccounts then
// displays the totals held in v_ without working anything out itself.
void frmStockJournal::buildAccounts(QWidget* page)
{
    auto* al = new QVBoxLayout(page);
    books::ui::ExtraAccountsGrid::Options o;
    // Expense and income ledgers, not freight, round-off and the tax ledgers the voucher posts itself.
    const QString ledgers = QStringLiteral("AccountGroupID IN (6, 9, 15) AND LID NOT IN (44, 23, 35, 36)");
    o.ledgerSql = QStringLiteral("SELECT LID, LAliasName FROM tblLedger WHERE ") + ledgers +
                  QStringLiteral(" ORDER BY LAliasName");
    // Shares its filter with the list above, so a ledger the list leaves out cannot be found by
    // its name either.
    o.ledgerOfNameSql = QStringLiteral("SELECT LID FROM tblLedger WHERE LAliasName = ? AND ") + ledgers;
    o.applyOn = stock::StockJournalCalc::ApplyOnBases();
    // Read through this at each call, so the grid sees the flag as it stands then, not as it was
    // when the tab was built.
    o.busy = [this] { return filling_; };
    o.changed = [this] { CalcAmounts(); };
    accountsGrid_ = new books::ui::ExtraAccountsGrid(page, o);
    msgAccounts = accountsGrid_->msgAccounts;
    al->addWidget(msgAccounts);
    auto* totals = new QGridLayout;
    auto label = [page](const char* name) {
        auto* l = new QLabel(page);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    txtAccountsAdd = label("txtAccountsAdd");
    txtAccountsMinus = label("txtAccountsMinus");
    txtAccountsBalance = label("txtAccountsBalance");
    totals->addWidget(new QLabel(QStringLiteral("Add:")), 0, 0);
    totals->addWidget(txtAccountsAdd, 0, 1);
    totals->addWidget(new QLabel(QStringLiteral("Less:")), 0, 2);
    totals->addWidget(txtAccountsMinus, 0, 3);
    totals->addWidget(new QLabel(QStringLiteral("Balance:")), 0, 4);
    totals->addWidget(txtAccountsBalance, 0, 5);
    al->addLayout(totals);
    txtBillWiseDetails = new QLabel;
    txtBillWiseDetails->setObjectName(QStringLiteral("txtBillWiseDetails"));
    txtBillWiseDetails->setFont(QFont(QStringLiteral("Courier New")));
    al->addWidget(txtBillWiseDetails);
}

void frmStockJournal::readAccounts()
{
    // With extra accounts off for the voucher type the voucher gets an empty list, whatever rows
    // the grid still holds.
    v_.Accounts = vch_.blnExtraAccounts ? accountsGrid_->lines() : QVector<mdlAccounts::ExtraAccountLine>{};
}

void frmStockJournal::showAccounts()
{
    accountsGrid_->show(v_.Accounts);
    txtAccountsAdd->setText(fig::amount(v_.AccountsAdd));
    txtAccountsMinus->setText(fig::amount(v_.AccountsMinus));
    txtAccountsBalance->setText(fig::amount(v_.AccountsBalance));
    // Copied from the label, so both places show the balance with the same formatting.
    txtAccBalDisplay->setText(txtAccountsBalance->text());
}
