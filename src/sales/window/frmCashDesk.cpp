/*
 * Lets the cashier enter how a bill was paid; the figures live in desk_ and the controls only
 * mirror them. Typing in a box runs CalcTotals, which copies the boxes into desk_, has it reckon
 * and writes the results back. While code itself writes to the controls, syncing_ is raised and
 * the handlers that test it stay idle. Pieces are typed into one line edit, txtfloat, which
 * GridCellEditor places over the grid. LoadWindow has to come before setBill, which replaces the
 * loaded amount and empties cash and total.
 */
#include "sales/window/frmCashDesk.h"

#include "core/Figures.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "platform/Messages.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace {
constexpr int kNarrow = 552;  // the tender boxes alone
constexpr int kWide = 848;    // with the denominations
}  // namespace

// Builds the controls in code. The order at the end matters: the event filter goes on after all
// children exist, since findChildren sees only those present at that moment.
frmCashDesk::frmCashDesk(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCashDesk"));
    setWindowTitle(QStringLiteral("Cash Desk"));
    setModal(true);
    auto box = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    txtBillAmount = label("txtBillAmount");
    txtCashTotal = box("txtCashTotal");
    QFont big = txtCashTotal->font();
    big.setPointSize(20);
    txtCashTotal->setFont(big);
    txtCardAmount = box("txtCardAmount");
    txtCardNo = box("txtCardNo");
    txtChequeAmt = box("txtChequeAmt");
    txtParking = box("txtParking");
    txtGiftCoupon = box("txtGiftCoupon");
    txtMiscAmount = box("txtMiscAmount");
    txtTotal = label("txtTotal");
    txtBalance = label("txtBalance");
    QFont bold = txtTotal->font();
    bold.setBold(true);
    txtTotal->setFont(bold);
    txtBalance->setFont(bold);
    // Every amount box takes a number with decimals (a card paid 99.50 is 99.50); letters are refused.
    const QRegularExpression amount(QStringLiteral("^\\d*\\.?\\d*$"));
    // The pattern also accepts an empty box: "99.50" and "" pass, "1.2.3" and "-5" do not.
    for (QLineEdit* e : {txtCashTotal, txtCardAmount, txtChequeAmt, txtParking, txtGiftCoupon, txtMiscAmount})
        e->setValidator(new QRegularExpressionValidator(amount, e));

    auto* form = new QGridLayout;
    int row = 0;
    auto add = [&](const char* caption, QWidget* w) {
        form->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        form->addWidget(w, row++, 1);
    };
    add("Amount:", txtBillAmount);
    add("Cash:", txtCashTotal);
    add("Card Amount :", txtCardAmount);
    add("Card No /Coupon Details :", txtCardNo);
    add("Cheque Amt :", txtChequeAmt);
    add("(-) Parking :", txtParking);
    add("(-) Gift Coupon:", txtGiftCoupon);
    add("Misc :", txtMiscAmount);
    add("Total:", txtTotal);
    add("Balance:", txtBalance);
    form->addWidget(new QLabel(QStringLiteral("Press [F9] to Enter Denomination"), this), row++, 0, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Press [F6] to Activate"), this), row++, 0, 1, 2);

    fraDenomination = new QFrame(this);
    fraDenomination->setObjectName(QStringLiteral("fraDenomination"));
    auto* fraLay = new QVBoxLayout(fraDenomination);
    fraLay->addWidget(new QLabel(QStringLiteral("Cash Denomination"), fraDenomination));
    msgCash = new QTableWidget(0, 4, fraDenomination);
    msgCash->setObjectName(QStringLiteral("msgCash"));
    msgCash->setHorizontalHeaderLabels({QStringLiteral("Denomination "), QStringLiteral("Number of Pieces "),
                                        QStringLiteral(" Amount         "), QString()});
    msgCash->setColumnHidden(3, true);
    for (int c = 0; c < 3; ++c)
        msgCash->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    msgCash->verticalHeader()->hide();
    // The table's own cell editing stays off, because txtfloat does the editing.
    msgCash->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fraLay->addWidget(msgCash);
    // A child of the viewport, so its position is in the same coordinates as the cells it covers.
    txtfloat = new QLineEdit(msgCash->viewport());
    txtfloat->setObjectName(QStringLiteral("txtfloat"));
    txtfloat->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*$")), txtfloat));
    txtfloat->hide();
    // Rows are neither added nor removed by the user, since a grid row is used as the index into
    // desk_.rows.
    GridCellEditor::Options opts;
    opts.addRowAtEnd = false;
    opts.allowRemoveRow = false;
    GridCellEditor::SetOptions(msgCash, opts);
    GridCellEditor::Attach(msgCash, [this](int r) { return editors(r); });
    // textEdited fires for typing only, so text set by code does not count as a new entry. The
    // range test covers a moment when no valid row is being edited.
    connect(txtfloat, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int r = GridCellEditor::EditingRow(msgCash);
        if (r < 0 || r >= desk_.rows.size())
            return;
        desk_.rows[r].pieces = t;
        CalcTotals();
    });
    // A move made by code under syncing_ leaves the focus where it is.
    connect(msgCash, &QTableWidget::currentCellChanged, this, [this](int r, int) {
        // The header or an empty row has nothing to count: the cash box takes over.
        if (!syncing_ && (r < 0 || r >= desk_.rows.size() || fig::value(desk_.rows[r].denomination) == 0))
            txtCashTotal->setFocus();
    });

    cmdSave = new QPushButton(QStringLiteral("Save [F5]"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdSplit = new QPushButton(QStringLiteral("\u25B6"), this);
    cmdSplit->setObjectName(QStringLiteral("cmdSplit"));
    // Enter in a QDialog would press an auto-default button; switched off, Enter keeps to what
    // eventFilter gives it.
    for (QPushButton* b : {cmdSave, cmdClose, cmdSplit})
        b->setAutoDefault(false);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSaveClick(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdSplit, &QPushButton::clicked, this, [this] { cmdSplitClick(); });
    for (QLineEdit* e : {txtCashTotal, txtCardAmount, txtCardNo, txtChequeAmt, txtParking, txtGiftCoupon, txtMiscAmount})
        connect(e, &QLineEdit::textEdited, this, [this] { CalcTotals(); });
    // A card number typed here stays in sight only by its last four digits.
    connect(txtCardNo, &QLineEdit::editingFinished, this, [this] {
        const QString masked = sales::CashDesk::MaskedCardNo(txtCardNo->text());
        // setText does not emit textEdited, so desk_ is given the masked number by hand; otherwise
        // it would keep the full one until the boxes are next read.
        if (masked != txtCardNo->text()) {
            txtCardNo->setText(masked);
            desk_.cardNo = masked;
        }
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSplit);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* body = new QHBoxLayout;
    body->addLayout(form);
    body->addWidget(fraDenomination);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(body);
    lay->addLayout(buttons);
    // Hidden before sizeHint is asked, so the starting height leaves the denominations out.
    fraDenomination->hide();
    resize(kNarrow, sizeHint().height());

    mdlControlManager::ApplyWindowStyle(this);
    // With the filter on every child, the window's keys work wherever the focus is. A control
    // created later would need it installed separately.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    fillGrid();
}

frmCashDesk::~frmCashDesk()
{
    // The grid still exists here: child widgets are deleted by the base destructor, after this
    // body.
    GridCellEditor::Detach(msgCash);
    mdlControlManager::DetachWindowHandlers(this);
}

// One entry per column, the same for every row: only the number of pieces can be edited.
QList<QWidget*> frmCashDesk::editors(int) const { return {nullptr, txtfloat, nullptr, nullptr}; }

// Returns true even when reading fails: the error is shown and the window goes on with what desk_
// holds. Whether a saved desk was found only decides if the denominations open.
bool frmCashDesk::LoadWindow(const QString& VchType, bool blnEditMode, qint64 InvID)
{
    bool saved = false;
    try {
        saved = desk_.LoadWindow(*db_, VchType, blnEditMode, InvID);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    // The rows are rebuilt first, because showDesk only refreshes amounts in rows that already
    // exist.
    fillGrid();
    showDesk();
    txtfloat->hide();
    // cmdSplitClick is a toggle; called with the frame already in view, it would hide it.
    if (saved && !fraDenomination->isVisible()) {
        bool anyPieces = false;
        for (const auto& r : desk_.rows)
            anyPieces = anyPieces || fig::value(r.pieces) != 0;
        if (anyPieces)
            cmdSplitClick();
    }
    return true;
}

void frmCashDesk::setBill(const QString& amount, qint64 InvID)
{
    desk_.billAmount = amount;
    desk_.InvID = InvID;
    desk_.cash.clear();
    desk_.total.clear();
    // The emptied cash must reach its box before CalcTotals below, which reads the boxes back and
    // would otherwise restore the old figure.
    showDesk();
    // Keeps the cell change from sending the focus to the cash box. It is lowered again before
    // CalcTotals, which returns at once while it is raised.
    syncing_ = true;
    msgCash->setCurrentCell(0, 2);
    syncing_ = false;
    txtfloat->hide();
    CalcTotals();
}

void frmCashDesk::fillGrid()
{
    syncing_ = true;
    // The floating editor leaves its cell before the rows change beneath it.
    GridCellEditor::MoveEditor(msgCash, GridCellEditor::LeaveCell, editors(0));
    msgCash->setRowCount(desk_.rows.size());
    for (int r = 0; r < desk_.rows.size(); ++r) {
        const auto& d = desk_.rows[r];
        const QString texts[] = {d.denomination, d.pieces, d.amount, QString()};
        for (int c = 0; c < 4; ++c) {
            auto* item = msgCash->item(r, c);
            // Existing items are reused; a new one is made only for an empty cell, and the table
            // then owns it.
            if (!item)
                msgCash->setItem(r, c, item = new QTableWidgetItem);
            item->setText(texts[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    syncing_ = false;
}

void frmCashDesk::showDesk()
{
    syncing_ = true;
    txtBillAmount->setText(desk_.billAmount);
    // setText puts the cursor at the end, so a focused box that already shows the right text is
    // left alone and the user can type in the middle of it. The boxes below are spared in the same
    // way.
    if (!txtCashTotal->hasFocus() || txtCashTotal->text() != desk_.cash)
        txtCashTotal->setText(desk_.cash);
    const std::pair<QLineEdit*, QString*> boxes[] = {{txtCardAmount, &desk_.cardAmount}, {txtCardNo, &desk_.cardNo},
                                                     {txtChequeAmt, &desk_.cheque},      {txtParking, &desk_.parking},
                                                     {txtGiftCoupon, &desk_.gift},       {txtMiscAmount, &desk_.misc}};
    for (const auto& [box, value] : boxes)
        if (box->text() != *value)
            box->setText(*value);
    txtTotal->setText(desk_.total);
    txtBalance->setText(desk_.balance);
    // Refreshes the amounts only; denominations and pieces are written by fillGrid. The second
    // bound covers a grid that has fewer rows than desk_.
    for (int r = 0; r < desk_.rows.size() && r < msgCash->rowCount(); ++r)
        if (auto* item = msgCash->item(r, 2))
            item->setText(desk_.rows[r].amount);
    syncing_ = false;
}

// Pieces are not read here: they reach desk_ as they are typed in txtfloat. Total and balance are
// results and flow only the other way.
void frmCashDesk::readBoxes()
{
    desk_.cash = txtCashTotal->text();
    desk_.cardAmount = txtCardAmount->text();
    desk_.cardNo = txtCardNo->text();
    desk_.cheque = txtChequeAmt->text();
    desk_.parking = txtParking->text();
    desk_.gift = txtGiftCoupon->text();
    desk_.misc = txtMiscAmount->text();
}

void frmCashDesk::CalcTotals()
{
    if (syncing_)
        return;
    readBoxes();
    desk_.CalcTotals();
    showDesk();
    // Sent after the reckoning, so the pole gets the new figures; without a receiver the step is
    // skipped.
    if (frmEasySalesNew)
        frmEasySalesNew(desk_.PoleText());
}

void frmCashDesk::cmdSaveClick()
{
    // Ends any count still open in the grid, then takes the boxes afresh, so that the save works
    // on what is on screen.
    GridCellEditor::MoveEditor(msgCash, GridCellEditor::LeaveCell, editors(0));
    readBoxes();
    // Short and Failed leave the dialog open for a correction; only Saved accepts it, which is
    // what makes ShowForBill return true.
    switch (desk_.Save(*db_)) {
    case sales::CashDesk::SaveResult::Short:
        showDesk();
        sd::MsgBox(QString::fromLatin1(sales::kPaymentInsufficient), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return;
    case sales::CashDesk::SaveResult::Failed:
        sd::MsgBox(desk_.error, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    case sales::CashDesk::SaveResult::Saved:
        accept();
        return;
    }
}

void frmCashDesk::cmdSplitClick()
{
    if (!fraDenomination->isVisible()) {
        fraDenomination->show();
        resize(kWide, height());
        msgCash->setFocus();
        // Goes to the first row's pieces. If that row has no denomination, the cell-change handler
        // passes the focus on to the cash box.
        msgCash->setCurrentCell(0, 1);
    } else {
        GridCellEditor::MoveEditor(msgCash, GridCellEditor::LeaveCell, editors(0));
        fraDenomination->hide();
        resize(kNarrow, height());
        if (txtCashTotal->isEnabled())
            txtCashTotal->setFocus();
    }
    // The width has just changed, so the window is centred again.
    place();
}

// Centres the window over its parent, and leaves it where it is without one. A parent 1000 wide
// and a desk of 552 give an offset of 224; with a parent of 800 and a desk of 848 it is -24, an
// equal overhang on both sides.
void frmCashDesk::place()
{
    if (QWidget* p = parentWidget())
        move(p->mapToGlobal(QPoint((p->width() - width()) / 2, (p->height() - height()) / 2)));
}

void frmCashDesk::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F5: cmdSaveClick(); return;
    case Qt::Key_F9: cmdSplitClick(); return;
    case Qt::Key_Escape: reject(); return;
    // From the cash box to the cheque box, from anywhere else to the cash box.
    case Qt::Key_F6:
        (txtCashTotal->hasFocus() ? static_cast<QWidget*>(txtChequeAmt) : txtCashTotal)->setFocus();
        return;
    default: QDialog::keyPressEvent(e);
    }
}

bool frmCashDesk::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // The window's keys come before its controls'.
        if (k->key() == Qt::Key_F5 || k->key() == Qt::Key_F6 || k->key() == Qt::Key_F9 || k->key() == Qt::Key_Escape) {
            // Handled here and reported as consumed, so the control with the focus never sees the
            // key.
            keyPressEvent(k);
            return true;
        }
        // Enter in the cash box saves at once, the short way for a bill paid in cash; in the other
        // tender boxes it is handed to ChangeFocus.
        if (watched == txtCashTotal && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            cmdSaveClick();
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (watched == txtCardAmount || watched == txtCardNo || watched == txtChequeAmt || watched == txtParking ||
             watched == txtGiftCoupon || watched == txtMiscAmount)) {
            mdlControlManager::ChangeFocus(k->key(), k->modifiers(), static_cast<QWidget*>(watched));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Runs the desk from loading to closing on a local dialog. False means it was closed without a
// save of the desk; it says nothing about the bill.
bool frmCashDesk::ShowForBill(QWidget* parent, const QString& VchType, bool blnEditMode, qint64 InvID,
                              const QString& billAmount, std::function<void(const QString&)> pole)
{
    frmCashDesk desk(parent);
    desk.LoadWindow(VchType, blnEditMode, InvID);
    desk.setBill(billAmount, InvID);
    // Handed over after setBill, so the reckoning done while preparing sends nothing to the pole;
    // the first text goes out with the next one.
    desk.frmEasySalesNew = std::move(pole);
    desk.place();
    return desk.exec() == QDialog::Accepted;
}
