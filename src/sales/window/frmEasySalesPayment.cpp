// The sales window's payment: the mode of payment, the card and mixed payment panel (cash, card
// with its bank and details, coupons, credit), the quick receipt and the receipt button.
#include "sales/window/frmEasySales.h"

#include "books/window/WindowKit.h"
#include "books/window/frmReceipt.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Tray.h"
#include "sales/engine/SalesPayment.h"
#include "sales/engine/SalesSave.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

using namespace sales;

namespace {
// Takes digits with at most one point: "12.5", ".5" and an empty box pass, while a minus sign or a
// thousands comma cannot be typed. The validator is a child of the box and is deleted with it.
QLineEdit* amountBox(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAlignment(Qt::AlignRight);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), e));
    return e;
}
// For codes rather than amounts: leading zeros count and there is no point, so the text is kept as
// typed, up to the given length.
QLineEdit* digitsBox(QWidget* parent, const QString& name, int length)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(length);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*$")), e));
    return e;
}
// Refills a combo with the ids as item data and then asks for the chosen one. The first entry is
// selected beforehand as the starting position; an empty list stays without a selection.
void fillList(QComboBox* combo, const QVector<ListEntry>& entries, qint64 chosen)
{
    combo->clear();
    for (const ListEntry& e : entries)
        combo->addItem(e.text, e.id);
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
    mdlControlManager::SelectComboItem(combo, chosen);
}
// Copies the entries and the selection out of the combo, so that payment::CheckMixedMode can work
// without any widget. The index is -1 when nothing is selected.
PickList pickList(const QComboBox* combo)
{
    PickList l;
    for (int i = 0; i < combo->count(); ++i)
        l.items.push_back({combo->itemData(i).toLongLong(), combo->itemText(i)});
    l.index = combo->currentIndex();
    return l;
}
}  // namespace

// Builds the panel as a hidden child of the window, outside its layout; showPaymentPanel centres
// it and brings it up. The receipt controls and the handling of cboMOP are set up here too.
void frmEasySales::buildPaymentPanel()
{
    FraMixedPaymentMode = new QFrame(this);
    FraMixedPaymentMode->setObjectName(QStringLiteral("FraMixedPaymentMode"));
    FraMixedPaymentMode->setFrameShape(QFrame::Box);
    FraMixedPaymentMode->setAutoFillBackground(true);
    auto* g = new QGridLayout(FraMixedPaymentMode);
    auto label = [this](const QString& text, const char* name = nullptr) {
        auto* l = new QLabel(text, FraMixedPaymentMode);
        if (name)
            l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    lblMixedStatusBar = label(QStringLiteral("   Mixed Payment Mode"), "lblMixedStatusBar");
    lblMixedStatusBar->setStyleSheet(QStringLiteral("color: white; background-color: navy; font-weight: bold;"));
    txtBIllAmtForMixed = label(QString(), "txtBIllAmtForMixed");
    txtCashPaid = amountBox(FraMixedPaymentMode, "txtCashPaid");
    txtCardPaid = amountBox(FraMixedPaymentMode, "txtCardPaid");
    txtCouponAmt = amountBox(FraMixedPaymentMode, "txtCouponAmt");
    cboCardBanks = new QComboBox(FraMixedPaymentMode);
    cboCardBanks->setObjectName(QStringLiteral("cboCardBanks"));
    cboCoupons = new QComboBox(FraMixedPaymentMode);
    cboCoupons->setObjectName(QStringLiteral("cboCoupons"));
    txtCardDet[0] = new QLineEdit(FraMixedPaymentMode);
    txtCardDet[0]->setObjectName(QStringLiteral("txtCardDet0"));
    txtCardDet[0]->setMaxLength(50);
    txtCardDet[1] = digitsBox(FraMixedPaymentMode, QStringLiteral("txtCardDet1"), 25);
    txtCardDet[1]->setToolTip(QStringLiteral("(w/o Space or Hypehn)"));
    txtCardDet[2] = digitsBox(FraMixedPaymentMode, QStringLiteral("txtCardDet2"), 2);
    txtCardDet[2]->setToolTip(QStringLiteral("mm format"));
    txtCardDet[3] = digitsBox(FraMixedPaymentMode, QStringLiteral("txtCardDet3"), 5);
    // The security code is typed blind and never kept: it is left out of every snapshot.
    txtCardDet[4] = digitsBox(FraMixedPaymentMode, QStringLiteral("txtCardDet4"), 4);
    txtCardDet[4]->setEchoMode(QLineEdit::Password);
    lblCardType = label(QString(), "lblcardDet7");
    for (int i = 0; i < 4; ++i) {
        // The boxes are made with a shared name and renamed at once with their index, giving
        // txtDenomination0 to txtDenomination3, and the coupon boxes likewise.
        txtDenomination[i] = amountBox(FraMixedPaymentMode, "txtDenomination");
        txtDenomination[i]->setObjectName(QStringLiteral("txtDenomination%1").arg(i));
        txtCouponNos[i] = amountBox(FraMixedPaymentMode, "txtCouponNos");
        txtCouponNos[i]->setObjectName(QStringLiteral("txtCouponNos%1").arg(i));
    }
    lblCredit = label(QStringLiteral("0"), "lblCredit");
    cmdOKMixedMode = new QPushButton(QStringLiteral("Save [F5]"), FraMixedPaymentMode);
    cmdOKMixedMode->setObjectName(QStringLiteral("cmdOKMixedMode"));
    // row goes up inside the call that places the last control of a line. A control added to the
    // end of a line has to take over the row++ from the one before it.
    int row = 0;
    g->addWidget(lblMixedStatusBar, row++, 0, 1, 6);
    g->addWidget(label(QStringLiteral("Bill Amount :")), row, 0);
    g->addWidget(txtBIllAmtForMixed, row++, 1);
    g->addWidget(label(QStringLiteral("Cash Amount :")), row, 0);
    g->addWidget(txtCashPaid, row++, 1);
    g->addWidget(label(QStringLiteral("Card Amount :")), row, 0);
    g->addWidget(txtCardPaid, row, 1);
    g->addWidget(label(QStringLiteral("Bank Ledger for Card Amount:")), row, 2);
    g->addWidget(cboCardBanks, row++, 3, 1, 3);
    g->addWidget(label(QStringLiteral("Name of Card Holder:")), row, 0);
    g->addWidget(txtCardDet[0], row, 1, 1, 2);
    g->addWidget(label(QStringLiteral("Card Number:")), row, 3);
    g->addWidget(txtCardDet[1], row, 4);
    g->addWidget(lblCardType, row++, 5);
    g->addWidget(label(QStringLiteral("ExpiryDate:")), row, 0);
    g->addWidget(txtCardDet[2], row, 1);
    g->addWidget(txtCardDet[3], row, 2);
    g->addWidget(label(QStringLiteral("CV2 No:")), row, 3);
    g->addWidget(txtCardDet[4], row++, 4);
    g->addWidget(label(QStringLiteral("Coupon Provider ledger:")), row, 0);
    g->addWidget(cboCoupons, row++, 1, 1, 3);
    for (int i = 0; i < 4; ++i) {
        g->addWidget(label(QStringLiteral("Denomination:")), row, 0);
        g->addWidget(txtDenomination[i], row, 1);
        g->addWidget(label(QStringLiteral("Qty:")), row, 2);
        g->addWidget(txtCouponNos[i], row++, 3);
    }
    g->addWidget(label(QStringLiteral("Coupon Amount :")), row, 0);
    g->addWidget(txtCouponAmt, row++, 1);
    g->addWidget(label(QStringLiteral("BalanceAmount:")), row, 0);
    g->addWidget(lblCredit, row, 1);
    g->addWidget(cmdOKMixedMode, row, 4, 1, 2);
    FraMixedPaymentMode->adjustSize();
    FraMixedPaymentMode->hide();

    // textEdited reports typing alone. The amounts that the code sets itself do not come back
    // through these connections, so couponsChanged can write txtCouponAmt without setting off a
    // second round.
    for (QLineEdit* e : {txtCashPaid, txtCardPaid, txtCouponAmt})
        connect(e, &QLineEdit::textEdited, this, [this] { panelAmountsChanged(); });
    for (int i = 0; i < 4; ++i)
        for (QLineEdit* e : {txtDenomination[i], txtCouponNos[i]})
            connect(e, &QLineEdit::textEdited, this, [this] { couponsChanged(); });
    // Fires on Enter or when the box is left, so the number is checked as a whole and not digit by
    // digit.
    connect(txtCardDet[1], &QLineEdit::editingFinished, this, [this] { cardNumberLeft(); });
    connect(cmdOKMixedMode, &QPushButton::clicked, this, [this] { SaveMixedMode(false); });
    txtCardPaid->installEventFilter(this);

    // Mode of payment: cash or credit is remembered on this computer.
    connect(cboMOP, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        // activated comes from the user's choice and not from setCurrentIndex, so loading a bill
        // neither marks it as changed nor alters the remembered mode.
        mblnBillChanged = true;
        // A new mode of payment lets partyEntered ask for the party of a credit bill once more.
        setProperty("PartyAsked", false);
        if (i == MopCash || i == MopCredit)
            sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("SalesMOP"),
                                      QString::number(i));
    });

    lblQuickcash = new QLabel(QStringLiteral("Quick Receipt:"), this);
    txtQuickCashReceipt = new QLineEdit(this);
    txtQuickCashReceipt->setObjectName(QStringLiteral("txtQuickCashReceipt"));
    cmdReceipt = new QPushButton(QStringLiteral("Receipt"), this);
    cmdReceipt->setObjectName(QStringLiteral("cmdReceipt"));
    connect(cmdReceipt, &QPushButton::clicked, this, [this] { cmdReceiptClick(); });
    lblReceipt = new QLabel(this);
    lblReceipt->setObjectName(QStringLiteral("lblReceipt"));
    // The Tag holds the id of the linked receipt, with 0 for none. readPaymentPanel copies it to
    // the bill, and cmdReceiptClick uses it to choose between a new receipt and the linked one.
    lblReceipt->setProperty("Tag", 0);
    // The receipt window reports the receipt it saved into this label.
    lblReceipt->installEventFilter(this);
    lblCardBank = new QLabel(this);
    lblCardBank->setObjectName(QStringLiteral("lblCardBank"));
}

// Copies the panel and the receipt controls into bill_. The payment functions calculate from
// bill_, so this has to run before them whenever a box has changed.
void frmEasySales::readPaymentPanel()
{
    bill_.CashPaid = fig::value(txtCashPaid->text());
    bill_.CardPaid = fig::value(txtCardPaid->text());
    bill_.CouponAmt = fig::value(txtCouponAmt->text());
    for (int i = 0; i < 4; ++i) {
        bill_.Denomination[i] = txtDenomination[i]->text();
        bill_.CouponNos[i] = txtCouponNos[i]->text();
    }
    // Must come before the card details are copied just below, or the whole number would reach
    // bill_.
    maskCardNumber();
    for (int i = 0; i < 4; ++i)
        bill_.CardDet[i] = txtCardDet[i]->text();
    bill_.CardDet[4].clear();  // the security code stays in its box only
    bill_.QuickCashReceipt = fig::value(txtQuickCashReceipt->text());
    bill_.ReceiptID = lblReceipt->property("Tag").toLongLong();
    bill_.ReceiptAmt = lblReceipt->text();
}

// Shows the part of the bill that the amounts now in the boxes leave as credit.
void frmEasySales::panelAmountsChanged()
{
    readPaymentPanel();
    lblCredit->setText(fig::amount(payment::CreditPart(bill_)));
}

void frmEasySales::couponsChanged()
{
    readPaymentPanel();
    // The total is written to the box while bill_.CouponAmt still holds the figure read before it.
    // setText raises no textEdited, so panelAmountsChanged is called directly to read the new
    // total and renew the credit.
    txtCouponAmt->setText(fig::amount(payment::CouponTotal(bill_)));
    panelAmountsChanged();
}

void frmEasySales::cardNumberLeft()
{
    const QString number = txtCardDet[1]->text().trimmed();
    // A number already masked has lost its digits and can no longer be checked, so leaving the box
    // a second time does nothing.
    if (number.isEmpty() || number.startsWith(QStringLiteral("XXXX")))
        return;
    lblCardType->setText(payment::CardType(number, lblCardType->text()));
    QString error;
    // A failed check warns but does not empty the box or hold the focus. The number is masked
    // afterwards in either case.
    if (!payment::CheckCardNumber(number, &error)) {
        if (!error.isEmpty())
            sd::ShowWarning(error);
        Module2::ShowBalloon(QStringLiteral("Please check the card number . It seems an Invalid card"));
    }
    maskCardNumber();
}

void frmEasySales::maskCardNumber()
{
    // Once checked, only "XXXX" and the last four digits stay: the bill, its log and snapshots
    // never hold a whole card number.
    const QString number = txtCardDet[1]->text().trimmed();
    if (!number.isEmpty() && !number.startsWith(QStringLiteral("XXXX"))) {
        // The digits-only validator does not accept the X's, so it is taken off while the text is
        // set, and its successor also allows the XXXX prefix. An input that its validator refuses
        // would keep the box from sending editingFinished.
        txtCardDet[1]->setValidator(nullptr);
        txtCardDet[1]->setText(payment::MaskedCardNumber(number));
        txtCardDet[1]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^(XXXX)?\\d*$")), txtCardDet[1]));
    }
}

// First step of a save while the panel is closed. Cash and credit bills are saved straight away;
// for card and mixed the panel opens and the save waits for SaveMixedMode.
void frmEasySales::SelectPaymentMode(bool blnWithConvert)
{
    // The cell being edited is left first, so the bill is read with no editor still open over the
    // grid.
    GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(msg_->currentRow()));
    readControls();
    const QString mop = cboMOP->currentText().trimmed().toUpper();
    if (mop != u"CARD" && mop != u"MIXED") {
        // Amounts left from an earlier card or mixed attempt are zeroed, since readPaymentPanel
        // would otherwise read them into a cash or credit bill.
        for (QLineEdit* e : {txtCashPaid, txtCardPaid, txtCouponAmt})
            e->setText(QStringLiteral("0"));
        for (int i = 0; i < 4; ++i) {
            txtCouponNos[i]->setText(QStringLiteral("0"));
            txtDenomination[i]->setText(QStringLiteral("0"));
        }
        FraMixedPaymentMode->hide();
        SaveupdateTrans(blnWithConvert);
        return;
    }
    // Both modes share one panel. For a card the cash and coupon boxes are shut, so that the bank
    // and the card details are what remains to be filled in.
    const bool card = mop == u"CARD";
    txtCashPaid->setEnabled(!card);
    txtCardPaid->setEnabled(true);
    cboCardBanks->setEnabled(true);
    txtCouponAmt->setEnabled(!card);
    for (int i = 0; i < 4; ++i) {
        txtCouponNos[i]->setEnabled(!card);
        txtDenomination[i]->setEnabled(!card);
    }
    if (card) {
        // The card takes the whole bill.
        txtCashPaid->clear();
        txtCardPaid->setText(fig::amount(bill_.Balance));
        lblMixedStatusBar->setText(QStringLiteral("  CARD PAYMENT MODE"));
    } else {
        lblMixedStatusBar->setText(QStringLiteral("  MIXED PAYMENT MODE ( CARD & CASH & CREDIT &  COUPON) "));
    }
    // The method ends with the panel open and nothing saved yet.
    showPaymentPanel();
}

void frmEasySales::showPaymentPanel()
{
    // The size has to be settled before the centring, which uses it: a panel 600 wide in a window
    // 1000 wide is put at x = 200.
    FraMixedPaymentMode->adjustSize();
    FraMixedPaymentMode->move((width() - FraMixedPaymentMode->width()) / 2, (height() - FraMixedPaymentMode->height()) / 2);
    FraMixedPaymentMode->raise();
    FraMixedPaymentMode->show();
    txtBIllAmtForMixed->setText(fig::amount(bill_.Balance));
    // Reads the amounts just set by SelectPaymentMode, so the credit shown next belongs to them
    // and not to the figures bill_ held before.
    readPaymentPanel();
    lblCredit->setText(fig::text(payment::CreditPart(bill_)));
    try {
        // The lists are read again on each showing. The bill's own bank and coupon ledger are
        // passed along, so an earlier choice can be selected again.
        fillList(cboCardBanks, payment::CardBanks(*db_), bill_.CardBankID);
        fillList(cboCoupons, payment::CouponLedgers(*db_), bill_.CouponLID);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // In card mode the cash box is disabled and cannot take the focus, so entry starts at the
    // bank.
    if (txtCashPaid->isEnabled())
        txtCashPaid->setFocus();
    else
        cboCardBanks->setFocus();
}

// Second step of a card or mixed save, reached from the panel's button or from F5 while the panel
// is open. Any result other than Ok ends it before the save.
void frmEasySales::SaveMixedMode(bool blnWithConvert)
{
    readControls();
    if (payment::CheckMixedMode(bill_, pickList(cboCardBanks), pickList(cboCoupons)) != payment::MixedCheck::Ok)
        return;
    // The bank's id and name are put on lblCardBank ahead of the save, the id as its Tag and the
    // name as its text.
    lblCardBank->setProperty("Tag", bill_.CardBankID);
    lblCardBank->setText(cboCardBanks->currentText());
    // After a failed save the focus is not sent to the grid, so the user stays where the entry can
    // be corrected.
    if (!SaveupdateTrans(blnWithConvert))
        return;
    if (vch_.BLNFOCUSTOFIRSTCOLUMNAFTERSAVE && msg_->isEnabled() && msg_->isVisible()) {
        msg_->setFocus();
        msg_->setCurrentCell(0, 1);
    }
}

// A card or mixed bill takes F5 twice: the first press opens the panel through SelectPaymentMode,
// the second finds it visible and saves. Shift is handed on as blnWithConvert.
void frmEasySales::saveKey(bool shift)
{
    if (!cmdSave->isEnabled())
        return;
    // Saving may show messages, and keys are still handled while they are open. With the button
    // disabled, a second F5 returns at the test above instead of starting another save.
    cmdSave->setEnabled(false);
    if (FraMixedPaymentMode->isVisible())
        SaveMixedMode(shift);
    else
        SelectPaymentMode(shift);
    cmdSave->setEnabled(true);
}

// Escape closes the panel without saving. The typed amounts stay in their boxes, and the mode of
// payment is not changed.
bool frmEasySales::paymentKey(QKeyEvent* k)
{
    if (k->key() == Qt::Key_Escape && FraMixedPaymentMode->isVisible()) {
        FraMixedPaymentMode->hide();
        msg_->setFocus();
        return true;
    }
    return false;
}

// Opens the receipt window for this bill, either on the linked receipt or on a new one, and fills
// in what the bill already knows. The window gets lblReceipt itself, so the saved receipt can be
// reported back into it.
void frmEasySales::cmdReceiptClick()
{
    readControls();
    const qint64 linked = lblReceipt->property("Tag").toLongLong();
    QVariantMap opts;
    opts.insert(QStringLiteral("FromSales"), true);
    opts.insert(QStringLiteral("ObjControl"), QVariant::fromValue<QObject*>(lblReceipt));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget* opened = sd::launcher::OpenOrSay(
        {QStringLiteral("frmReceipt"), QStringLiteral("Receipt"), QStringLiteral("Receipt"), vch_.blnEditMode || linked > 0,
         linked, opts});
    QApplication::restoreOverrideCursor();
    // Gives null when no window was opened or when it is of another class; there is then nothing
    // to fill in.
    auto* r = qobject_cast<frmReceipt*>(opened);
    if (!r)
        return;
    // The receipt takes the bill's date, or the application's date when the bill has no valid one.
    // The box is then disabled so that the two dates stay together.
    r->dtpVchDate->setDate(bill_.VchDate.isValid() ? bill_.VchDate : AppState.gdtAppDate);
    r->dtpVchDate->setEnabled(false);
    r->cmdcancel->setEnabled(false);
    r->txtVchNo->setFocus();
    const QString ref = QStringLiteral(" Receipt Against Sales : ") + bill_.VchNo;
    if (vch_.blnEditMode) {
        r->txtRefNo->setText(ref);
        r->CalcTotal();
    }
    // A linked receipt has its own lines, so the party and its balance are filled in only when
    // there is none yet and the bill has a party.
    if (bill_.PartyID > 0 && linked == 0) {
        double balance = 0;
        try {
            balance = mdlAccounts::GetLedgerBalance(*db_, bill_.PartyID, r->dtpVchDate->date(), QString(), QString());
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
            // Without a balance no line is filled in, but the receipt window stays open for entry
            // by hand.
            return;
        }
        // Two rows: the first takes the party and its balance, the second stays blank for the next
        // entry.
        r->msg->setRowCount(2);
        r->msg->setItem(0, 1, new QTableWidgetItem(txtParty->text()));
        r->msg->setItem(0, 2, new QTableWidgetItem(fig::amount(balance)));
        // The ledger id is stored as row data, because the cell holds just the text of the party
        // box, which may be a code or a name.
        books::ui::setRowData(r->msg, 0, bill_.PartyID);
        if (!vch_.blnEditMode)
            r->CalcTotal();
        r->txtRefNo->setText(ref);
    }
}
