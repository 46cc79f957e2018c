/*
 * Builds the totals panel and the cash desk frame, then refills their widgets from c_.bill and
 * c_.desk on demand. A tap or a typed amount changes c_.desk first and then calls showDesk, which
 * copies the desk's texts back into the widgets. openDesk is the way in: it hands the bill's
 * balance to the desk and shows the frame, or saves at once when the voucher type has no cash
 * desk. The build methods must run before the show methods, which use the widget pointers
 * unchecked.
 */
#include "counter/window/frmPOS.h"

// The counter window's totals beside the bill and its cash desk, a frame over the window where
// the cashier counts the notes, types the cash received and the cards, and saves.

#include "core/Figures.h"
#include "core/ui/Controls.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The totals as the window lays them out: the value's name, its caption, and how the bill holds it.
struct TotalRow {
    const char* name;
    const char* caption;
    // A pointer to member, so one loop can read a different field for each row: the first row
    // yields c_.bill.GrossAmount.
    double sales::SalesBill::*value;
    // Picks fig::qty instead of fig::amount for the text; only the TotQty row sets it.
    bool quantity = false;
};
// The order here is both the order on screen and the index into totals_, so a total is added or
// moved in this table alone.
const TotalRow kTotals[] = {
    {"txtGrossAmount", "GrossAmount:", &sales::SalesBill::GrossAmount},
    {"txtAmount", "Amount:", &sales::SalesBill::Amount},
    {"txtItemDisc", "Item Discount:", &sales::SalesBill::ItemDisc},
    {"txtTaxableAmt", "TaxableAmt:", &sales::SalesBill::TaxableAmt},
    {"txtNTaxableAmt", "NonTaxAmt:", &sales::SalesBill::NTaxableAmt},
    {"txtTaxAmount", "SalesTax :", &sales::SalesBill::TaxAmount},
    {"txtCessOnTax", "Cess On Tax :", &sales::SalesBill::CessOnTax},
    {"txtNetAmt", "Net Amount", &sales::SalesBill::NetAmt},
    {"txtSaleAmt", "Sales Amount :", &sales::SalesBill::SaleAmt},
    {"txtTotQty", "Qty:", &sales::SalesBill::TotQty, true},
    // The MRP value without tax (the bill keeps MRP x quantity beside it).
    {"lblMRPValue", "MRPValue", &sales::SalesBill::MRPValueTag},
};

}  // namespace

// Appends one value label to totals_ for each row of kTotals. Call it once per window: a second
// run would make totals_ longer than kTotals, and showTotals would then index past the table's
// end.
QWidget* frmPOS::buildTotals()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("fraTotals"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(2);
    int row = 0;
    for (const TotalRow& t : kTotals) {
        auto* value = new QLabel(panel);
        value->setObjectName(QString::fromLatin1(t.name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(new QLabel(QString::fromLatin1(t.caption), panel), row, 0);
        // row moves on after the value is placed, so caption and value share a row. The eleven
        // totals take rows 0 to 10 and leave row at 11.
        g->addWidget(value, row++, 1);
        totals_.push_back(value);
    }
    lblTaxSplit = new QLabel(panel);
    lblTaxSplit->setObjectName(QStringLiteral("lblTaxSplit"));
    lblTaxSplit->setWordWrap(true);
    lblTaxSplit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The tax split spans both columns below the totals. The stretch then falls on the next, empty
    // row, which takes up the spare height and keeps the rows above together.
    g->addWidget(lblTaxSplit, row++, 0, 1, 2);
    g->setRowStretch(row, 1);
    panel->setFixedWidth(230);
    return panel;
}

// Shows the bill's amounts as they stand, so they must be calculated before the call. totals_[i]
// is read through kTotals[i].
void frmPOS::showTotals()
{
    const auto& b = c_.bill;
    for (int i = 0; i < totals_.size(); ++i) {
        const double v = b.*kTotals[i].value;
        totals_[i]->setText(kTotals[i].quantity ? fig::qty(v) : fig::amount(v));
    }
    // One rate a line, the trailing line end left out.
    lblTaxSplit->setText(c_.GetTaxSplitString().trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Wires the desk's widgets to c_.desk and leaves the frame hidden for openDesk. The handlers keep
// pointers to fields inside c_.desk, which stay valid because c_ is a member of this window.
void frmPOS::buildDesk()
{
    FraCashDesk = new QFrame(this);
    FraCashDesk->setObjectName(QStringLiteral("FraCashDesk"));
    FraCashDesk->setFrameShape(QFrame::Box);
    FraCashDesk->setAutoFillBackground(true);
    msgCash = new QTableWidget(FraCashDesk);
    msgCash->setObjectName(QStringLiteral("msgCash"));
    msgCash->setColumnCount(3);
    msgCash->horizontalHeader()->hide();
    msgCash->verticalHeader()->hide();
    msgCash->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgCash->setContextMenuPolicy(Qt::CustomContextMenu);
    // The divisions are in whole numbers: the columns get 66, 100 and 133 pixels, 299 together.
    // The grid is fixed at 300 + 24 = 324, which leaves some room beside them.
    msgCash->setColumnWidth(0, 1000 / 15);
    msgCash->setColumnWidth(1, 1500 / 15);
    msgCash->setColumnWidth(2, 2000 / 15);
    msgCash->setFixedWidth((1000 + 1500 + 2000) / 15 + 24);
    // Room for eleven rows of the height showDesk sets: 1000 / 15 / 2 gives 33, and 11 * 33 + 4
    // makes 367 pixels.
    msgCash->setMinimumHeight(11 * (1000 / 15 / 2) + 4);
    QFont money = msgCash->font();
    money.setPointSize(15);
    msgCash->setFont(money);
    // A tap counts a piece more, the right button (a long press) one less.
    connect(msgCash, &QTableWidget::cellClicked, this, [this](int r, int) {
        // The grid row serves directly as the desk's row index, because showDesk fills the grid in
        // the order of desk.rows.
        c_.desk.Tap(r, true);
        showDesk();
    });
    connect(msgCash, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // For a scroll area this signal gives the position in viewport coordinates, which is what
        // rowAt expects.
        c_.desk.Tap(msgCash->rowAt(p.y()), false);
        showDesk();
    });
    const auto box = [this](const char* name) {
        auto* b = new QLineEdit(FraCashDesk);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    txtCreditcardNo1 = box("txtCreditcardNo1");
    txtCreditcardNo2 = box("txtCreditcardNo2");
    // The cash received and the card amounts: typed, or a tap brings the pad.
    txtCashTotal = box("txtCashTotal");
    txtCard1 = box("cmdCreditcard");
    txtCard2 = box("cmdCreditCard2");
    for (auto [b, mode] : {std::pair{txtCashTotal, "CashReceived"}, std::pair{txtCard1, "CreditCard1"},
                           std::pair{txtCard2, "CreditCard2"}}) {
        mdlControlManager::AcceptPlainNumbers(b, 0);
        b->setProperty("padMode", QString::fromLatin1(mode));
    }
    // The card numbers are kept masked once the box is left.
    for (auto [b, text] : {std::pair{txtCreditcardNo1, &c_.desk.cardNo}, std::pair{txtCreditcardNo2, &c_.desk.cardNo2}})
        connect(b, &QLineEdit::editingFinished, this, [this, b = b, text = text] {
            *text = sales::CashDesk::MaskedCardNo(b->text());
            // setText does not emit textEdited, so writing the masked number back is not taken for
            // typing.
            b->setText(*text);
        });
    for (auto [b, text] : {std::pair{txtCashTotal, &c_.desk.cash}, std::pair{txtCard1, &c_.desk.cardAmount},
                           std::pair{txtCard2, &c_.desk.cardAmount2}})
        connect(b, &QLineEdit::textEdited, this, [this, text = text](const QString& t) {
            *text = t;
            // The totals must be recalculated before showDesk, which merely copies stored texts.
            // Its setText calls emit no textEdited, so this handler does not set itself off again.
            c_.desk.CalcTotals();
            showDesk();
        });
    const auto figure = [this](const char* name) {
        auto* l = new QLabel(FraCashDesk);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    txtCreditCardTotal = figure("txtCreditCardTotal");
    txtTotalReceived = figure("txtTotalReceived");
    txtBalancePayable = figure("txtBalancePayable");
    auto* cmdCloseCashDesk = new QPushButton(QStringLiteral("CloseCashDesk"), FraCashDesk);
    cmdCloseCashDesk->setObjectName(QStringLiteral("cmdCloseCashDesk"));
    connect(cmdCloseCashDesk, &QPushButton::clicked, FraCashDesk, &QWidget::hide);
    cmdDeskSave = new QPushButton(QStringLiteral("Save [F5]"), FraCashDesk);
    cmdDeskSave->setObjectName(QStringLiteral("cmdDeskSave"));
    connect(cmdDeskSave, &QPushButton::clicked, this, [this] { cmdSaveClick(); });
    for (QPushButton* b : {cmdCloseCashDesk, cmdDeskSave})
        b->setFocusPolicy(Qt::NoFocus);

    auto* g = new QGridLayout(FraCashDesk);
    auto* title = new QLabel(QStringLiteral("Cash Desk"), FraCashDesk);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    g->addWidget(title, 0, 0);
    g->addWidget(cmdCloseCashDesk, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Tap to increase number, Long Press to Change to Zero"), FraCashDesk), 1, 0);
    // Spans rows 2 to 9, so the notes stand beside the amounts and the save button.
    g->addWidget(msgCash, 2, 0, 8, 1);
    const auto caption = [this](const char* text) { return new QLabel(QString::fromLatin1(text), FraCashDesk); };
    g->addWidget(caption("Cash Total :"), 2, 1);
    g->addWidget(txtCashTotal, 2, 3);
    g->addWidget(caption("Credit Card 1 :"), 3, 1);
    g->addWidget(txtCreditcardNo1, 3, 2);
    g->addWidget(txtCard1, 3, 3);
    g->addWidget(caption("Credit Card 2 :"), 4, 1);
    g->addWidget(txtCreditcardNo2, 4, 2);
    g->addWidget(txtCard2, 4, 3);
    g->addWidget(caption("Credit Card Total :"), 5, 1);
    g->addWidget(txtCreditCardTotal, 5, 3);
    g->addWidget(caption("Total Cash+ Credit :"), 6, 1);
    g->addWidget(txtTotalReceived, 6, 3);
    g->addWidget(caption("Balance :"), 7, 1);
    g->addWidget(txtBalancePayable, 7, 3);
    g->addWidget(new QLabel(QStringLiteral("Tap to increase Value, long Tap top decrease"), FraCashDesk), 8, 1, 1, 3);
    g->addWidget(cmdDeskSave, 9, 3);
    FraCashDesk->hide();
}

// Calls no CalcTotals itself, so code that changes an amount has to do that first.
void frmPOS::showDesk()
{
    const auto& d = c_.desk;
    msgCash->setRowCount(d.rows.size());
    for (int r = 0; r < d.rows.size(); ++r) {
        // setItem takes ownership and deletes the item it replaces, so the grid can be refilled
        // with new items on every call.
        msgCash->setItem(r, 0, new QTableWidgetItem(d.rows[r].denomination));
        msgCash->setItem(r, 1, new QTableWidgetItem(d.rows[r].pieces));
        msgCash->setItem(r, 2, new QTableWidgetItem(d.rows[r].amount));
        msgCash->setRowHeight(r, 1000 / 15 / 2);
    }
    // The box being typed in keeps its text.
    const std::pair<QLineEdit*, QString> boxes[] = {{txtCreditcardNo1, d.cardNo}, {txtCreditcardNo2, d.cardNo2},
                                                    {txtCashTotal, d.cash},       {txtCard1, d.cardAmount},
                                                    {txtCard2, d.cardAmount2}};
    // A refill would throw the cursor to the end in the middle of typing. It would also wipe a
    // card number, which reaches c_.desk only when editing finishes.
    for (const auto& [b, text] : boxes)
        if (!b->hasFocus())
            b->setText(text);
    txtCreditCardTotal->setText(d.cardTotal);
    txtTotalReceived->setText(d.total);
    txtBalancePayable->setText(d.balance);
}

void frmPOS::openDesk()
{
    FraCashDesk->hide();
    if (!c_.vch.BLNCASHDESK) {
        cmdSaveClick();
        return;
    }
    // The desk holds its figures as text, so the balance is formatted here. It has to be in place
    // before CalcTotals, or the desk would be worked out against the previous bill's figure.
    c_.desk.billAmount = fig::amount(c_.bill.Balance);
    c_.desk.CalcTotals();
    showDesk();
    // Over the window, centred across it, just below its top; moved left of the number pad when
    // it would cover it, the pad typing the cash and card amounts.
    FraCashDesk->adjustSize();
    // In a window 1000 wide a desk of 600 starts at 200. With the pad at x = 700 the limit is 700
    // - 600 - 4 = 96, so the desk moves to 96.
    int left = (width() - FraCashDesk->width()) / 2;
    if (fraNUmberPAD->isVisible())
        left = qMin(left, fraNUmberPAD->x() - FraCashDesk->width() - 4);
    // A pad further left can make the position negative, as 500 - 600 - 4 = -104; qMax then keeps
    // the desk's left edge, with its grid, in the window.
    FraCashDesk->move(qMax(0, left), 100 / 15);
    FraCashDesk->show();
    FraCashDesk->raise();
}
