/*
 * Lays out the bill-level boxes and carries what is typed in them into c_.bill. An edit goes
 * through fieldEdited, which stores the value, recalculates the bill and redraws it, while
 * showFields copies the bill's figures back into the boxes not in use. One small ledger frame
 * serves both the expense ledger and the card's bank: openLedgers marks it with a Tag property,
 * and takeLedger reads that mark to know which one was chosen.
 */
#include "counter/window/frmPOS.h"

// The counter window's bill-level fields: bill discount as percent and amount, cash discount,
// other expense with its ledger, round-off with its caption, the card's bank and the rate button.

#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "platform/Messages.h"
#include "sales/engine/BillFields.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using sales::BillFields::LedgerChoice;

// Needs lblDiscount and cboMOP to exist already, as it puts the one in the row and connects to the
// other. The row it returns has no parent, so the caller must add it to a layout.
QLayout* frmPOS::buildFields()
{
    const auto box = [this](const char* name, double bottom) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMaximumWidth(90);
        mdlControlManager::AcceptPlainNumbers(b, bottom);
        // textEdited fires for the user's typing but not for setText, so filling a box from the
        // bill does not count as an edit.
        connect(b, &QLineEdit::textEdited, this, [this, b] { fieldEdited(b); });
        return b;
    };
    const auto flat = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    txtDiscPer = box("txtDiscPer", 0);
    txtDiscountAmt = box("txtDiscountAmt", 0);
    txtCashDisc = box("txtCashDisc", 0);
    // Other expense and round-off may be taken off the bill as well as put on it.
    txtOtherExp = box("txtOtherExp", -1e12);
    txtRoundOff = box("txtRoundOff", -1e12);
    // Hidden and left out of the row: it is the target handed to the pad when the Rate button
    // opens it.
    txtFloat = new QLineEdit(this);
    txtFloat->setObjectName(QStringLiteral("txtFloat"));
    txtFloat->hide();
    lblOtherExpense = flat("lblOtherExpense", QStringLiteral("Other Exp(+/-):"));
    lblCardBank = flat("lblCardBank", QString());
    lblRoundOff = new QLabel(sales::BillFields::RoundOffCaption(QStringLiteral("RoundOff(-/+):")), this);
    lblRoundOff->setObjectName(QStringLiteral("lblRoundOff"));
    // A QLabel has no click signal, so its mouse events are taken through the window's
    // eventFilter.
    lblRoundOff->installEventFilter(this);
    txtRoundOffLabel = new QLineEdit(this);
    txtRoundOffLabel->setObjectName(QStringLiteral("txtRoundOffLabel"));
    txtRoundOffLabel->hide();
    // The caption is saved at each keystroke, so there is nothing left to store when the box
    // closes.
    connect(txtRoundOffLabel, &QLineEdit::textEdited, this, [this](const QString& t) {
        lblRoundOff->setText(t);
        sales::BillFields::SaveRoundOffCaption(t);
    });
    // Enter or the loss of focus ends the editing and hides the box again.
    connect(txtRoundOffLabel, &QLineEdit::editingFinished, txtRoundOffLabel, &QWidget::hide);
    cmdMOP = flat("cmdMOP", QStringLiteral("Payment"));
    cmdMOP->setFlat(false);
    cmdRate = flat("cmdRate", QStringLiteral("Rate"));
    cmdRate->setFlat(false);
    connect(lblOtherExpense, &QPushButton::clicked, this, [this] { openLedgers(false); });
    connect(lblCardBank, &QPushButton::clicked, this, [this] { openLedgers(true); });
    connect(cmdMOP, &QPushButton::clicked, this, [this] {
        // Choosing a payment brings up the pad and closes the desk; a second press hides the
        // payment list again.
        fraNUmberPAD->setVisible(true);
        FraCashDesk->hide();
        cboMOP->setVisible(!cboMOP->isVisible());
    });
    connect(cmdRate, &QPushButton::clicked, this, [this] {
        if (!hasLines())
            sd::MsgBox(QStringLiteral("Please add an item and select a row"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        openPad(txtFloat, QStringLiteral("Rate"));
    });
    // A card bill asks for its bank as the payment list is left or chosen.
    connect(cboMOP, &QComboBox::activated, this, [this](int i) {
        // activated fires on the user's choice and not when code sets the index, so showing a
        // saved card bill opens no chooser. The list position is compared with MopCard, so the
        // entries must stay in the order of the payment values.
        if (i == sales::MopCard && c_.bill.CardBankID == 0)
            openLedgers(true);
    });
    // A tap on an amount box makes it the pad's target.
    for (auto [b, mode] : {std::pair{txtDiscountAmt, "Discount"}, std::pair{txtCashDisc, "Cash Discount"},
                           std::pair{txtOtherExp, "Other Expense"}}) {
        b->installEventFilter(this);
        b->setProperty("padMode", QString::fromLatin1(mode));
    }

    fraLedgers = new QFrame(this);
    fraLedgers->setObjectName(QStringLiteral("fraLedgers"));
    fraLedgers->setFrameShape(QFrame::Box);
    fraLedgers->setAutoFillBackground(true);
    cboExpense = new QComboBox(fraLedgers);
    cboExpense->setObjectName(QStringLiteral("cboExpense"));
    lblLedgerReturn = new QPushButton(QStringLiteral("OK"), fraLedgers);
    lblLedgerReturn->setObjectName(QStringLiteral("lblLedgerReturn"));
    connect(lblLedgerReturn, &QPushButton::clicked, this, [this] { takeLedger(); });
    auto* fl = new QHBoxLayout(fraLedgers);
    fl->addWidget(cboExpense, 1);
    fl->addWidget(lblLedgerReturn);
    // The frame belongs to no layout; openLedgers sizes and places it each time.
    fraLedgers->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(lblDiscount);
    row->addWidget(txtDiscPer);
    row->addWidget(new QLabel(QStringLiteral("%"), this));
    row->addWidget(txtDiscountAmt);
    row->addWidget(new QLabel(QStringLiteral("Cash Disc:"), this));
    row->addWidget(txtCashDisc);
    row->addWidget(lblOtherExpense);
    row->addWidget(txtOtherExp);
    row->addWidget(lblRoundOff);
    row->addWidget(txtRoundOff);
    row->addWidget(lblCardBank);
    row->addStretch(1);
    row->addWidget(cmdRate);
    row->addWidget(cmdMOP);
    return row;
}

// Runs for each keystroke in a box made by buildFields. The box keeps its text while the rest of
// the window follows the new amounts, because showFields passes over the box that has the focus.
void frmPOS::fieldEdited(QLineEdit* box)
{
    auto& b = c_.bill;
    const double v = fig::value(box->text());
    // Makes unsaved() true, also for a reopened bill.
    changed_ = true;
    if (box == txtDiscPer) {
        // When DiscPerTyped returns true the box is set to 100, with the cursor behind the third
        // digit so that typing goes on at the end.
        if (sales::BillFields::DiscPerTyped(b, c_.vch, v)) {
            txtDiscPer->setText(QStringLiteral("100"));
            txtDiscPer->setCursorPosition(3);
        }
    } else if (box == txtDiscountAmt) {
        sales::BillFields::DiscAmtTyped(b, c_.vch, v);
    } else {
        if (box == txtCashDisc)
            b.CashDisc = v;
        else if (box == txtOtherExp)
            b.OtherExp = v;
        else if (box == txtRoundOff && c_.vch.RoundOffMode == 4)
            b.RoundOff = v;
    }
    // The amounts must be worked out anew before showBill, or the window would show the new
    // discount beside the old totals.
    c_.CalcAmounts();
    showBill();
}

// Zero is shown in different ways: a discount of 0 reads "0", while a cash discount or other
// expense of 0 leaves its box empty. A negative expense such as -5 is still shown, since that test
// is for zero and not for sign.
void frmPOS::showFields()
{
    const auto& b = c_.bill;
    // The box being typed in keeps its text; the others show the bill's figures.
    const std::pair<QLineEdit*, QString> shown[] = {
        {txtDiscPer, b.DiscPer > 0 ? fig::amount(b.DiscPer) : QStringLiteral("0")},
        {txtDiscountAmt, b.DiscountAmt > 0 ? fig::amount(b.DiscountAmt) : QStringLiteral("0")},
        {txtCashDisc, b.CashDisc == 0 ? QString() : fig::amount(b.CashDisc)},
        {txtOtherExp, b.OtherExp == 0 ? QString() : fig::amount(b.OtherExp)},
        {txtRoundOff, fig::amount(b.RoundOff)},
    };
    // The pad's target is passed over as well as the focused box, since the pad may be filling a
    // box that does not have the focus.
    for (const auto& [box, text] : shown)
        if (!box->hasFocus() && box != mobjPadTarget) {
            const QSignalBlocker quiet(box);
            box->setText(text);
        }
    txtDiscPer->setEnabled(b.DiscPerEnabled);
    txtDiscountAmt->setEnabled(b.DiscAmtEnabled);
    // A customer's standing discount shows bold and is not typed over.
    QFont f = txtDiscPer->font();
    f.setBold(b.DiscPerBold);
    txtDiscPer->setFont(f);
    // The percentage can be typed only while DiscPerTag is not above zero.
    txtDiscPer->setReadOnly(b.DiscPerTag > 0);
    lblDiscount->setText(b.lblDiscount);
    // Mode 4 is the one in which fieldEdited accepts a typed round-off; in the others the box just
    // displays the bill's figure.
    txtRoundOff->setReadOnly(c_.vch.RoundOffMode != 4);
    lblCardBank->setVisible(b.MOP == sales::MopCard);
    // Only a missing bank resets the caption; otherwise the text set by takeLedger stays.
    if (b.CardBankID == 0)
        lblCardBank->setText(QStringLiteral("<Bank>"));
}

// Fills the list, preselects the bill's present ledger and places the frame by its anchor. If the
// ledgers can't be read, a warning appears and the frame still opens, perhaps with an empty list,
// which takeLedger allows for.
void frmPOS::openLedgers(bool cardBank)
{
    const auto what = cardBank ? LedgerChoice::CardBank : LedgerChoice::Expense;
    fraLedgers->setProperty("Tag", cardBank ? QStringLiteral("MOP") : QStringLiteral("EXPENSES"));
    cboExpense->clear();
    try {
        for (const sales::ListEntry& e : sales::BillFields::ChooserLedgers(sd::gcnCompany(), what))
            cboExpense->addItem(e.text, e.id);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    if (cboExpense->count() > 0)
        cboExpense->setCurrentIndex(0);
    // An expense ledger of 0 counts as not chosen and preselects id 23; a card bank of 0 has no
    // such default.
    const qint64 current = cardBank ? c_.bill.CardBankID : (c_.bill.OtherExpenseLID == 0 ? 23 : c_.bill.OtherExpenseLID);
    mdlControlManager::SelectComboItem(cboExpense, current);
    QWidget* anchor = cardBank ? static_cast<QWidget*>(cboMOP) : static_cast<QWidget*>(lblOtherExpense);
    fraLedgers->resize(300, fraLedgers->sizeHint().height());
    const QPoint at = anchor->mapTo(this, QPoint(0, 0));
    // Keeps the 300 pixel frame inside the window, 4 pixels above the anchor where there is room.
    // With a width of 800, an anchor at x = 50 gives 0, and one at 700 gives 600, held to 500. The
    // inner qMax keeps the upper bound from falling below 0 in a narrow window.
    fraLedgers->move(qBound(0, at.x() - 100, qMax(0, width() - 300)), qMax(0, at.y() - fraLedgers->height() - 4));
    fraLedgers->show();
    fraLedgers->raise();
    cboExpense->setFocus();
}

void frmPOS::takeLedger()
{
    fraLedgers->hide();
    // The focus goes to the expense box first, so it has a place even when nothing was chosen; a
    // card bank moves it on further down.
    txtOtherExp->setFocus();
    if (cboExpense->currentIndex() < 0)
        return;
    const qint64 lid = cboExpense->currentData().toLongLong();
    // Must match the text openLedgers writes, or a bank would be stored as an expense ledger.
    const bool card = fraLedgers->property("Tag").toString() == u"MOP";
    try {
        // The caption changes only once TakeLedger has returned; after a database error the old
        // one stays and the bill is still redrawn.
        const QString caption = sales::BillFields::TakeLedger(sd::gcnCompany(), c_.bill, card ? LedgerChoice::CardBank : LedgerChoice::Expense,
                                                              lid, cboExpense->currentText());
        (card ? lblCardBank : lblOtherExpense)->setText(caption);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    if (card)
        (cboTaxMode->isVisible() ? static_cast<QWidget*>(cboTaxMode) : static_cast<QWidget*>(txtParty))->setFocus();
    showBill();
}

void frmPOS::editRoundOffCaption()
{
    // The label's position is mapped to the window because the edit box is the window's child; the
    // box covers the label and is 4 pixels wider.
    txtRoundOffLabel->setGeometry(QRect(lblRoundOff->mapTo(this, QPoint(0, 0)), lblRoundOff->size() + QSize(4, 0)));
    txtRoundOffLabel->setText(lblRoundOff->text());
    txtRoundOffLabel->show();
    txtRoundOffLabel->raise();
    // The box needs the focus not only for typing: losing it is one of the ways the box closes.
    txtRoundOffLabel->setFocus();
}
