// The sales window's party box (picker, smart search, scanned customer codes, a new customer),
// the customer's discount and loyalty points, and the shop's offers applied to the bill.
#include "sales/window/frmEasySales.h"

#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "platform/Messages.h"
#include "platform/Tray.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/SalesOffers.h"
#include "sales/engine/SalesParty.h"
#include "shell/pickers/frmLedgerSubWindow.h"

#include <QComboBox>
#include <algorithm>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace sales;

// Needs txtParty to exist already, since its signal is connected here. msgPartyList is a child of
// the window and stays out of the layout, so it can float over the other controls; showPartyList
// places it.
void frmEasySales::buildCustomerControls(QGridLayout* into)
{
    lblPArty = new QLabel(QStringLiteral("Party [F12]:"), this);
    lblPArty->setObjectName(QStringLiteral("lblPArty"));
    into->addWidget(lblPArty, 1, 0);
    msgPartyList = new QTableWidget(0, 5, this);
    msgPartyList->setObjectName(QStringLiteral("msgPartyList"));
    // The column order is shared with partyEdited, which fills the cells in this order, and with
    // takePartyFromList, which reads the code from column 0 and the address from column 2.
    msgPartyList->setHorizontalHeaderLabels({QStringLiteral("Customer Code "), QStringLiteral("Customer Name "),
                                             QStringLiteral("Address "), QStringLiteral(" MobileNo  "), QStringLiteral(" Phone  ")});
    msgPartyList->verticalHeader()->hide();
    msgPartyList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgPartyList->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgPartyList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list must not take the focus: typing goes on in txtParty while partyKey moves the
    // selected row from there.
    msgPartyList->setFocusPolicy(Qt::NoFocus);
    msgPartyList->setStyleSheet(QStringLiteral("QTableWidget { font-weight: bold; background-color: #7CB3EF; } "
                                               "QHeaderView::section { background-color: #FFFFC0; }"));
    msgPartyList->hide();
    connect(msgPartyList, &QTableWidget::cellClicked, this, [this](int row, int) { takePartyFromList(row); });
    // textEdited comes from typing and not from setText, so showParty can refill the box without
    // starting a search.
    connect(txtParty, &QLineEdit::textEdited, this, [this](const QString& t) { partyEdited(t); });

    cmdOffers = new QPushButton(QStringLiteral("Offers"), this);
    cmdOffers->setObjectName(QStringLiteral("cmdOffers"));
    connect(cmdOffers, &QPushButton::clicked, this, [this] { cmdOffersClick(); });
    lblPoints = new QLabel(this);
    lblPoints->setObjectName(QStringLiteral("lblPoints"));
    lblPoints->installEventFilter(this);
    lblCustomerPoints = new QLabel(this);
    lblCustomerPoints->setObjectName(QStringLiteral("lblCustomerPoints"));
    lblCustomerPoints->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    into->addWidget(cmdOffers, 3, 0);
    into->addWidget(lblPoints, 3, 1);
    into->addWidget(lblCustomerPoints, 3, 2, 1, 4);
}

// Carries the party part of bill_ to the controls. Code that changes the party changes bill_ first
// and then has the bill shown.
void frmEasySales::showParty()
{
    txtParty->setText(bill_.Party);
    // A locked party can still be typed over when customer cards are scanned, because the next
    // card's code arrives in this same box.
    txtParty->setReadOnly(bill_.PartyLocked && !vch_.EnableScanCustomerCard);
    txtPartyAddress->setText(bill_.PartyAddress);
    txtPartyAddress->setToolTip(bill_.PartyMobile);
    lblPArty->setText(bill_.PartyCaption);
    lblOutStanding->setText(bill_.OutStanding);
    lblPoints->setText(bill_.PointsCaption);
    lblPoints->setAutoFillBackground(bill_.PointsReached);
    lblPoints->setStyleSheet(bill_.PointsReached && !bill_.PointsCaption.isEmpty()
                                 ? QStringLiteral("background-color: rgb(0,255,0);")
                                 : QString());
    // remove works in place, so it is given a copy; the caption in bill_ keeps its carriage
    // returns.
    lblCustomerPoints->setText(QString(bill_.CustomerPointsCaption).remove(u'\r'));
}

void frmEasySales::FillCustomerDiscount()
{
    // The engine works on bill_, so what stands in the controls has to be read into it first. The
    // bill is shown again after a database error too, so the screen matches whatever bill_ then
    // holds.
    readControls();
    try {
        SalesCustomer(*db_, bill_, vch_).FillCustomerDiscount();
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    showBill();
}

void frmEasySales::openNewCustomer()
{
    QVariantMap opts;
    opts.insert(QStringLiteral("View"), 2);
    sd::launcher::OpenOrSay({QStringLiteral("frmLedger"), QStringLiteral("Customer"), {}, false, -1, opts});
}

void frmEasySales::partyEntered()
{
    mdlControlManager::FocusTo(txtParty, true);
    // Ids below 101 are brought to the one value 100, which the rest of the window treats as no
    // party of the books.
    if (bill_.PartyID < 101)
        bill_.PartyID = 100;
    // gcolSelectedParty holds a choice made in the picker and not yet taken. When it is empty, the
    // box was entered without one.
    if (!gcolSelectedParty) {
        // A credit bill needs a party of the books: the picker asks for one (once for the bill).
        if (cboMOP->currentIndex() == MopCredit && bill_.PartyID < 101 && !property("PartyAsked").toBool()) {
            // Set before the picker opens, so that coming back to the box without a choice does
            // not open it again. Choosing a mode of payment clears the mark.
            setProperty("PartyAsked", true);
            openPartyPicker();
        }
        return;
    }
    takePickedParty();
}

void frmEasySales::takePickedParty()
{
    if (!gcolSelectedParty)
        return;
    const PartyChoice c = *gcolSelectedParty;
    // The choice is copied and then emptied before the database work, so it is used once even if
    // that work fails.
    gcolSelectedParty.reset();
    readControls();
    try {
        SalesLines(*db_, bill_, vch_).SetParty(c.LedgerID, c.Name);
        // A choice without an address leaves the bill's present address as it is.
        bill_.PartyAddress = c.Address.isEmpty() ? bill_.PartyAddress : c.Address;
        // Ids up to 100 stay open for typing; from 101 on the name is locked.
        bill_.PartyLocked = c.LedgerID > 100;
        bill_.PartyCaption = QStringLiteral("Party [F12]:");
        // The discount belongs to the party, so it is looked up after SetParty has put the new one
        // on the bill.
        SalesCustomer(*db_, bill_, vch_).FillCustomerDiscount();
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    showBill();
}

// Runs on each edit of the text. Without the smart list it just marks the bill as changed and
// renews the title.
void frmEasySales::partyEdited(const QString& text)
{
    mblnBillChanged = true;
    setWindowTitle(vch_.VchType + u'(' + vch_.Description + u')');
    if (!vch_.BlnSmartSearchAssistantParty)
        return;
    QVector<PartyHit> hits;
    try {
        // Blank text is not searched; it gives no hits, and the list is hidden below. After a
        // database error the method returns before the rows are cleared, so the earlier hits stay
        // in the list.
        if (!text.trimmed().isEmpty())
            hits = SearchParty(*db_, text);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    msgPartyList->setRowCount(0);
    if (hits.isEmpty()) {
        msgPartyList->hide();
        return;
    }
    // One row more than the hits: three customers make four rows, and row 3 is the blank one. It
    // carries no id, so it reads as 0 and cannot be taken as a customer.
    msgPartyList->setRowCount(static_cast<int>(hits.size()) + 1);
    for (int i = 0; i < hits.size(); ++i) {
        const PartyHit& h = hits[i];
        const QString cells[] = {h.Code, h.Name, h.Address, h.Mobile, h.Phone};
        for (int c = 0; c < 5; ++c)
            msgPartyList->setItem(i, c, new QTableWidgetItem(cells[c]));
        // The ledger id travels with the code cell. takePartyFromList and the Enter branch of
        // partyKey both look for it in column 0.
        msgPartyList->item(i, 0)->setData(Qt::UserRole, h.LID);
    }
    // The list always ends with an empty row.
    for (int c = 0; c < 5; ++c)
        msgPartyList->setItem(static_cast<int>(hits.size()), c, new QTableWidgetItem());
    // No row is current after a search, so Enter does not take a customer until an arrow key has
    // chosen one.
    msgPartyList->setCurrentCell(-1, -1);
    showPartyList();
    mdlControlManager::FitGridColumns(msgPartyList);
}

void frmEasySales::showPartyList()
{
    // The list starts 3 pixels inside the lower edge of the box: under a box 24 pixels high it
    // begins 21 below the box's top. mapTo gives window coordinates, which setGeometry needs as
    // the list is the window's child.
    const QPoint at = txtParty->mapTo(this, QPoint(0, txtParty->height() - 3));
    msgPartyList->setGeometry(at.x(), at.y(), txtParty->width() + txtPartyAddress->width(), 180);
    msgPartyList->raise();
    msgPartyList->show();
}

void frmEasySales::takePartyFromList(int row)
{
    QTableWidgetItem* it = msgPartyList->item(row, 0);
    const qint64 lid = it ? it->data(Qt::UserRole).toLongLong() : 0;
    // Covers a row without an item and the blank last row; both give 0 and leave the bill and the
    // list untouched.
    if (lid <= 0)
        return;
    readControls();
    try {
        // From the list the box shows the customer's code.
        SalesLines(*db_, bill_, vch_).SetParty(lid, it->text().trimmed());
        bill_.PartyAddress = msgPartyList->item(row, 2)->text().trimmed();
        bill_.PartyLocked = true;
        bill_.PartyCaption = QStringLiteral("Party [F12]:");
        SalesCustomer(*db_, bill_, vch_).FillCustomerDiscount();
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    msgPartyList->hide();
    showBill();
}

// True means the key was used up here. The smart list is served first, then a scanned card, then
// the choice of parties; an Enter that none of them ends moves to the item grid.
bool frmEasySales::partyKey(QKeyEvent* k)
{
    const int key = k->key();
    // Shift+Enter does not count as Enter here, so none of the branches below acts on it.
    const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier);
    if (vch_.BlnSmartSearchAssistantParty) {
        if (key == Qt::Key_F3) {
            openNewCustomer();
            return true;
        }
        // With the smart list on, Delete takes the whole party off the bill, not one character out
        // of the box.
        if (key == Qt::Key_Delete) {
            readControls();
            SalesCustomer(*db_, bill_, vch_).ClearParty();
            bill_.OutStanding.clear();
            msgPartyList->hide();
            showBill();
            return true;
        }
        // Brings back the hits of the last search without searching again.
        if (key == Qt::Key_Insert && msgPartyList->rowCount() > 0) {
            showPartyList();
            return true;
        }
        if (msgPartyList->isVisible() && msgPartyList->rowCount() > 0) {
            const int n = msgPartyList->rowCount(), cur = msgPartyList->currentRow();
            auto go = [this](int row) {
                msgPartyList->setCurrentCell(row, 0);
                msgPartyList->selectRow(row);
                msgPartyList->scrollToItem(msgPartyList->item(row, 0), QAbstractItemView::EnsureVisible);
            };
            // With three customers and the blank row, n is 4: Down from row 3 goes to 0 and Up
            // from row 0 goes to 3. With no current row, both keys go to row 0.
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                // The heading goes to the first customer; the empty last row wraps to the first.
                if (cur < 0)
                    go(0);
                else if (key == Qt::Key_Down)
                    go(cur + 1 >= n ? 0 : cur + 1);
                else
                    go(cur <= 0 ? n - 1 : cur - 1);
                return true;
            }
            // Enter on a customer takes it and ends here with the list hidden, so a second Enter
            // is needed to go on to the grid. On the blank row, or with no row chosen, Enter falls
            // through to the steps below.
            if (enter && cur >= 0) {
                if (msgPartyList->item(cur, 0) && msgPartyList->item(cur, 0)->data(Qt::UserRole).toLongLong() > 0) {
                    takePartyFromList(cur);
                    return true;
                }
            }
            if (key == Qt::Key_Escape) {
                msgPartyList->hide();
                return true;
            }
        }
    }
    if (vch_.EnableScanCustomerCard && enter) {
        readControls();
        try {
            if (const auto hit = FindCustomerCode(*db_, txtParty->text())) {
                // The box is given the code, as it was scanned, so the customer's name is shown in
                // the caption beside it instead.
                SalesLines(*db_, bill_, vch_).SetParty(hit->LID, hit->Code);
                bill_.PartyCaption = QStringLiteral("Party [F12]:") + hit->Name;
                bill_.PartyAddress = hit->Address;
            } else {
                // A card no ledger carries: a one-time customer under the typed name.
                bill_.Party = txtParty->text();
                // 101 is the lowest id that partyEntered does not bring back to 100, so the
                // one-time customer survives entering the box again.
                bill_.PartyID = 101;
                bill_.PartyCaption = QStringLiteral("Party [F12]:");
                bill_.PartyAddress.clear();
            }
            SalesCustomer(*db_, bill_, vch_).FillCustomerDiscount();
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
        // There is no return here: after a scan the same Enter goes on to the item grid below.
        showBill();
    } else if (enter && !vch_.BlnSmartSearchAssistantParty && offerParties()) {
        return true;
    }
    if (enter) {
        // On to the item grid, at the line after the last one with an amount.
        int row = 1;
        for (int r = bill_.msg.rows() - 1; r >= 1; --r)
            if (bill_.msg.num(r, colTaxableAmt) > 0) {
                row = r + 1;
                break;
            }
        msg_->setFocus();
        msg_->setCurrentCell(qMin(row, bill_.msg.rows() - 1) - 1, 1);
        return true;
    }
    return false;
}

void frmEasySales::cmdOffersClick()
{
    dropEditor();
    readControls();
    // While the grid is disabled, offersRevertAsked returns at once, so applying offers cannot
    // raise the question about reverting them.
    msg_->setEnabled(false);
    try {
        SalesOffers(*db_, bill_, vch_).ApplyOffers();
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    msg_->setEnabled(true);
    CalcAmounts();
    // The former value is put back instead of a plain false, so a caller that was already syncing
    // stays so. While the flag is set, moving the current cell does not start a batch lookup.
    const bool was = mblnSyncing;
    mblnSyncing = true;
    msg_->setCurrentCell(0, colItemName);
    mblnSyncing = was;
}

void frmEasySales::paintOfferLines()
{
    // The lines an offer added show their amount in yellow.
    for (int r = 1; r < bill_.msg.rows(); ++r) {
        QTableWidgetItem* it = msg_->item(r - 1, colAmount);
        const bool offer = bill_.msg.text(r, colOfferLine).trimmed() == u"1";
        if (!it && offer) {
            it = new QTableWidgetItem(bill_.msg.text(r, colAmount));
            msg_->setItem(r - 1, colAmount, it);
        }
        // The other lines get an empty brush, or a line would stay yellow after its offer was
        // reverted.
        if (it)
            it->setBackground(offer ? QBrush(QColor(255, 255, 0)) : QBrush());
    }
}

// True tells the caller to leave the line alone. False means it may be edited, either because
// there is nothing to revert or because the offers have just been reverted.
bool frmEasySales::offersRevertAsked()
{
    // Lines changed by offers are not edited until the offers are reverted.
    if (!bill_.OffersApplied || !msg_->isEnabled() || !cmdSave->isEnabled())
        return false;
    if (!sd::AskYesNo(QStringLiteral("Do you want to revert offers applied")))
        return true;
    SalesOffers(*db_, bill_, vch_).RevertOffers();
    showBill();
    return false;
}

void frmEasySales::lblPointsClick()
{
    // The customer's points ledger, in the report display: the analysis window's point ledger of
    // this customer ("PartyText" names it, as the analysis window's search box does), every entry
    // to this day.
    QVariantMap opts;
    opts.insert(QStringLiteral("Statement"), QStringLiteral("CustomerPointLedger"));
    opts.insert(QStringLiteral("LedgerID"), bill_.PartyID);
    opts.insert(QStringLiteral("PartyText"), txtParty->text());
    // The latest of the three dates is taken, so that a bill dated ahead still falls inside the
    // ledger: if it is two days after today and after the application date, the ledger runs to the
    // bill's day.
    const QDate to = std::max({QDate::currentDate(), AppState.gdtAppDate, bill_.VchDate});
    opts.insert(QStringLiteral("ToDate"), to);
    opts.insert(QStringLiteral("Title"), QStringLiteral("Customer Wise Point Ledger from  Customer : ") + txtParty->text());
    sd::launcher::OpenOrSay({QStringLiteral("frmAccDisplay"), QStringLiteral("Customer Wise Point Ledger"), {}, false, 0, opts});
}
