#include "counter/window/frmPOS.h"

// The counter window's touch parts: the category and item buttons, the number pad and the line buttons.

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "counter/engine/ItemButtons.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

void frmPOS::buildButtons()
{
    for (auto [grid, name] : {std::pair{&msgcategory, "msgcategory"}, std::pair{&msgItems, "msgItems"}}) {
        *grid = new QTableWidget(this);
        (*grid)->setObjectName(QString::fromLatin1(name));
        (*grid)->horizontalHeader()->hide();
        (*grid)->verticalHeader()->hide();
        (*grid)->setEditTriggers(QAbstractItemView::NoEditTriggers);
        (*grid)->setFocusPolicy(Qt::NoFocus);
        (*grid)->setWordWrap(true);
        (*grid)->setMaximumHeight(220);
    }
    // A touch on a category shows its items; a touch on an item bills it.
    connect(msgcategory, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (const auto* it = msgcategory->item(r, c))
            fillItemsonCategory(it->text());
    });
    connect(msgItems, &QTableWidget::cellClicked, this, [this](int r, int c) {
        const auto* it = msgItems->item(r, c);
        if (!it || it->text().isEmpty())
            return;
        txtItem->setText(it->text());
        addItem();
    });
}

void frmPOS::fillButtons(QTableWidget* grid, const QStringList& texts)
{
    // The buttons' colours, spread over the palette, the first button's always the first.
    static const unsigned colours[] = {11377408, 3102173, 12863935, 13793682, 4988606, 15698478, 105984, 13601887};
    const QSize size = counter::ButtonSize(c_.vch.POSCellWidth);
    const int perRow = qMax(0, c_.vch.ColumPerRow) + 1;
    grid->clear();
    grid->setColumnCount(qMin<int>(perRow, qMax<int>(1, texts.size())));
    grid->setRowCount((texts.size() + perRow - 1) / perRow);
    for (int i = 0; i < texts.size(); ++i) {
        auto* it = new QTableWidgetItem(texts[i]);
        it->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // The stored colours are blue-green-red numbers.
        const unsigned bgr = colours[(i * 5) % 8];
        it->setBackground(QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
        it->setForeground(Qt::white);
        grid->setItem(i / perRow, i % perRow, it);
    }
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnWidth(c, size.width() / 15);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowHeight(r, grid == msgItems ? size.height() / 15 : size.height() / 15 / 2);
}

void frmPOS::buildPad()
{
    fraNUmberPAD = new QFrame(this);
    fraNUmberPAD->setObjectName(QStringLiteral("fraNUmberPAD"));
    fraNUmberPAD->setFrameShape(QFrame::Box);
    txtNumericPad = new QLineEdit(fraNUmberPAD);
    txtNumericPad->setObjectName(QStringLiteral("txtNumericPad"));
    txtNumericPad->setFocusPolicy(Qt::NoFocus);
    auto* g = new QGridLayout(fraNUmberPAD);
    g->addWidget(txtNumericPad, 0, 0, 1, 4);
    // The pad's keys by their index: the digits, backspace, close, Enter, ".", Back, Tab, Del / Hide.
    const QStringList captions = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "<-", "x", "Enter", ".", "Back", "Tab",
                                  "Del / Hide"};
    const int places[][2] = {{4, 1}, {3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1},
                             {1, 2}, {1, 3}, {0, 4}, {3, 3}, {4, 0}, {2, 3}, {4, 2}, {4, 3}};
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QPushButton(captions[i], fraNUmberPAD);
        b->setObjectName(QStringLiteral("CMDnums%1").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { padKey(i); });
        g->addWidget(b, places[i][0] + 1, places[i][1]);
    }
    // The line buttons act on the selected bill line.
    const std::pair<const char*, std::function<void()>> lineButtons[] = {
        {"cmd1X", [this] { lineQty(1); }},
        {"cmd100X", [this] { lineQty(100); }},
        {"cmdLess1", [this] { lineQty(-1); }},
        {"cmdDelItem", [this] {
             const int r = msg->currentRow() + 1;
             if (r >= 1 && r <= c_.bill.msg.lineCount()) {
                 c_.bill.msg.removeRow(r);
                 changed_ = true;
             }
             c_.CalcAmounts();
             showBill();
         }},
    };
    const QStringList lineCaptions = {"+1", "+100", "-1", "Del Item"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(lineCaptions[i], fraNUmberPAD);
        b->setObjectName(QString::fromLatin1(lineButtons[i].first));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, lineButtons[i].second);
        g->addWidget(b, 6, i);
    }
    // The pad types into the box that had the keyboard last.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == txtParty || now == txtItem || now == txtQty)
            mobjPadTarget = now;
    });
}

void frmPOS::padKey(int key)
{
    lblMessage->clear();
    auto* target = qobject_cast<QLineEdit*>(mobjPadTarget.data());
    const QString pad = txtNumericPad->text();
    if (key <= 9 || key == 13)
        txtNumericPad->setText(pad + (key == 13 ? QStringLiteral(".") : QString::number(key)));
    else if (key == 10)
        txtNumericPad->setText(pad.chopped(qMin<qsizetype>(1, pad.size())));
    else if (key == 11 || key == 16) {
        if (target && !pad.isEmpty())
            target->clear();
        txtNumericPad->clear();
    } else if (key == 12)
        ExecuteAction();
    else if (key == 14 && target)
        target->setText(target->text().chopped(qMin<qsizetype>(1, target->text().size())));
    else if (key == 15 && target) {
        target->setFocus();
        focusNextChild();
    }
}

void frmPOS::ExecuteAction()
{
    QWidget* target = mobjPadTarget ? mobjPadTarget.data() : txtItem;
    const QString pad = txtNumericPad->text();
    if (target == txtParty) {
        txtParty->setText(pad);
        partyEdited(pad);
    } else if (target == txtQty) {
        txtQty->setText(pad);
        txtItem->setFocus();
    } else {
        txtItem->setText(pad);
        addItem();
    }
    txtNumericPad->clear();
}

void frmPOS::lineQty(double step, bool set)
{
    const int r = msg->currentRow() + 1;
    if (r < 1 || r > c_.bill.msg.lineCount())
        return;
    const double q = set ? step : c_.bill.msg.num(r, sales::colQty) + step;
    c_.bill.msg.setText(r, sales::colQty, fig::qty(q));
    c_.CalcAmounts();
    changed_ = true;
    showBill();
    msg->setCurrentCell(r - 1, kQtyColumn);
}

void frmPOS::FillCategories()
{
    fillButtons(msgcategory, counter::ButtonCategories(sd::gcnCompany()));
}

void frmPOS::fillItemsonCategory(const QString& Category)
{
    fillButtons(msgItems, counter::ButtonItems(sd::gcnCompany(), Category, counter::ItemsBy::Category));
}
