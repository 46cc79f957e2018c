/*
 * Lets a cashier work the bill by touch: one grid chooses which items are shown, the second bills
 * an item, and the pad types for whichever box is its target. Two labels hold state: lblCategory's
 * text is the mode of the first grid, and lblNumPadCaption's text decides whether the pad searches
 * and takes letters. mobjPadTarget says where Enter sends the pad's text. Pad keys run through
 * padKey, which has ExecuteAction store the text and then recalculates and redraws the bill. The
 * builders run first, and buildPad needs the entry boxes already made.
 */
#include "counter/window/frmPOS.h"

// The counter window's touch parts: the category and item buttons, the number pad and the line buttons.

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "counter/engine/ItemButtons.h"
#include "masters/items/ItemRecord.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

namespace {

// The buttons' colours as the type stores them (blue-green-red numbers).
const unsigned kPalette[] = {11377408, 3102173, 12863935, 13793682, 4988606, 15698478, 105984, 13601887};

// The lowest byte is red: 11377408 is 173 * 65536 + 155 * 256 + 0, so it gives red 0, green 155,
// blue 173.
QColor paletteColour(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// An item button: its picture at the top centre, its caption at the bottom centre.
class ButtonDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the whole cell itself without the base class, so a role not read here has no effect.
    // The caption is drawn after the picture and stays readable where the two overlap.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        p->save();
        p->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
        const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
        if (!picture.isNull())
            p->drawPixmap(option.rect.x() + (option.rect.width() - picture.width()) / 2, option.rect.y(), picture);
        p->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        p->drawText(option.rect.adjusted(2, 2, -2, -2), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                    index.data(Qt::DisplayRole).toString());
        // The outline uses the caption's pen, so it is black on a picture button and white on a
        // plain one.
        if (option.state & QStyle::State_Selected)
            p->drawRect(option.rect.adjusted(1, 1, -2, -2));
        p->restore();
    }
};

// 1440 twips to the inch at 96 pixels to the inch. Divisions by it drop the rest: 700 twips become
// 46 pixels.
constexpr int kTwipsPerPixel = 15;
// The letter buttons are 700 twips square.
const QSize kLetterTwips(700, 700);

}  // namespace

void frmPOS::buildButtons()
{
    touchPanel = new QWidget(this);
    for (auto [grid, name] : {std::pair{&msgcategory, "msgcategory"}, std::pair{&msgItems, "msgItems"}}) {
        *grid = new QTableWidget(touchPanel);
        (*grid)->setObjectName(QString::fromLatin1(name));
        (*grid)->horizontalHeader()->hide();
        (*grid)->verticalHeader()->hide();
        (*grid)->setEditTriggers(QAbstractItemView::NoEditTriggers);
        (*grid)->setFocusPolicy(Qt::NoFocus);
        (*grid)->setWordWrap(true);
        (*grid)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        (*grid)->setMaximumHeight(220);
        (*grid)->setItemDelegate(new ButtonDelegate(*grid));
    }
    msgcategory->verticalScrollBar()->setObjectName(QStringLiteral("VScrollCategory"));
    msgItems->verticalScrollBar()->setObjectName(QStringLiteral("VScrollItem"));
    lblCategory = new QLabel(touchPanel);
    lblCategory->setObjectName(QStringLiteral("lblCategory"));
    txtItemSearch = new QLineEdit(touchPanel);
    txtItemSearch->setObjectName(QStringLiteral("txtItemSearch"));
    fraIcodeIname = new QFrame(touchPanel);
    fraIcodeIname->setObjectName(QStringLiteral("fraIcodeIname"));
    opticodeName = new QRadioButton(QStringLiteral("ItemCode"), fraIcodeIname);
    opticodeName->setObjectName(QStringLiteral("opticodeName0"));
    // Radio buttons with one parent exclude each other, so only this one is kept as a member:
    // unchecked means the search goes by name.
    opticodeName->setChecked(true);
    auto* byName = new QRadioButton(QStringLiteral("Item Name"), fraIcodeIname);
    byName->setObjectName(QStringLiteral("opticodeName1"));
    auto* codeName = new QHBoxLayout(fraIcodeIname);
    codeName->setContentsMargins(0, 0, 0, 0);
    codeName->addWidget(opticodeName);
    codeName->addWidget(byName);
    // The three modes of the category buttons: categories, first letters, a letter keyboard.
    auto* cmdCategory = new QPushButton(QStringLiteral("Categories"), touchPanel);
    cmdCategory->setObjectName(QStringLiteral("cmdCategory"));
    auto* CMDaTOz = new QPushButton(QStringLiteral("A - Z"), touchPanel);
    CMDaTOz->setObjectName(QStringLiteral("CMDaTOz"));
    auto* cmdABCD = new QPushButton(QStringLiteral("ABCD.."), touchPanel);
    cmdABCD->setObjectName(QStringLiteral("cmdABCD"));
    for (QWidget* b : std::initializer_list<QWidget*>{cmdCategory, CMDaTOz, cmdABCD, opticodeName, byName})
        b->setFocusPolicy(Qt::NoFocus);
    connect(cmdCategory, &QPushButton::clicked, this, [this] { FillCategories(); });
    connect(CMDaTOz, &QPushButton::clicked, this, [this] { fillLetters(false); });
    connect(cmdABCD, &QPushButton::clicked, this, [this] { fillLetters(true); });
    auto* bar = new QHBoxLayout;
    bar->addWidget(lblCategory);
    bar->addWidget(txtItemSearch);
    bar->addWidget(fraIcodeIname);
    bar->addStretch(1);
    bar->addWidget(cmdCategory);
    bar->addWidget(CMDaTOz);
    bar->addWidget(cmdABCD);
    auto* grids = new QHBoxLayout;
    grids->addWidget(msgcategory, 1);
    grids->addWidget(msgItems, 3);
    auto* lay = new QVBoxLayout(touchPanel);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addLayout(bar);
    lay->addLayout(grids);

    // A touch on a category button acts by the mode; a touch on an item bills it.
    connect(msgcategory, &QTableWidget::cellClicked, this, [this](int r, int c) {
        const auto* it = msgcategory->item(r, c);
        // A last row that is not full has cells without an item, which are null here.
        if (!it || it->text().isEmpty())
            return;
        // The label's text is the mode itself. These strings must match those set in
        // FillCategories and fillLetters and tested in fillButtons and refitButtons.
        const QString mode = lblCategory->text();
        if (mode == u"Category:")
            fillItemsonCategory(it->text(), 0);
        else if (mode == u"First Letter")
            fillItemsonCategory(it->text(), 1);
        else if (mode == u"keyBoard")
            txtItemSearch->setText(txtItemSearch->text() + it->text());
    });
    // A letter touched in keyboard mode only extends this box; the change signal then fetches the
    // items. Clearing a filled box from code fetches them too.
    connect(txtItemSearch, &QLineEdit::textChanged, this, [this](const QString& t) { fillItemsonCategory(t, 2); });
    connect(msgItems, &QTableWidget::cellClicked, this, [this](int r, int c) {
        const auto* it = msgItems->item(r, c);
        if (!it || it->data(Qt::UserRole).toString().isEmpty())
            return;
        // The code comes from the user role, because the caption may have been replaced by the
        // regional name.
        txtItem->setText(it->data(Qt::UserRole).toString());
        mobjPadTarget = txtQty;
        addItem();
    });
}

// Lays texts out row by row as coloured buttons of the given size, replacing what the grid held.
// lblCategory must already carry the new mode, since it decides the buttons per row for
// msgcategory.
void frmPOS::fillButtons(QTableWidget* grid, const QStringList& texts, const QSize& twips)
{
    // The type's buttons a row, as many as the grid shows whole (none cut at its right edge).
    const int fits = qMax(1, grid->viewport()->width() / qMax(1, twips.width() / kTwipsPerPixel));
    // Items and categories use ColumPerRow + 1, cut to what fits once the grid is visible; a
    // hidden grid has no dependable width yet. Letters take all that fit. With ColumPerRow 4,
    // buttons of 100 pixels and a viewport of 430, fits is 4 and so perRow is 4, not 5.
    const int perRow = grid == msgItems || grid == msgcategory && lblCategory->text() == u"Category:"
                           ? (grid->isVisible() ? qMin(qMax(0, c_.vch.ColumPerRow) + 1, fits) : qMax(0, c_.vch.ColumPerRow) + 1)
                           : fits;
    grid->clear();
    // Fewer texts than perRow shrink the grid to one row without spare columns; an empty list
    // leaves one column and no rows. Eleven texts at 4 a row need (11 + 3) / 4 = 3 rows.
    grid->setColumnCount(qMin<int>(perRow, qMax<int>(1, texts.size())));
    grid->setRowCount((texts.size() + perRow - 1) / perRow);
    for (int i = 0; i < texts.size(); ++i) {
        auto* it = new QTableWidgetItem(texts[i]);
        // Keeps the code for billing when fillItemsonCategory changes the visible text.
        it->setData(Qt::UserRole, texts[i]);
        // The first button takes the palette's first colour, the others one at random.
        const unsigned bgr = i == 0 ? kPalette[0] : kPalette[QRandomGenerator::global()->bounded(8)];
        it->setBackground(paletteColour(bgr));
        it->setForeground(Qt::white);
        grid->setItem(i / perRow, i % perRow, it);
    }
    grid->horizontalHeader()->setDefaultSectionSize(twips.width() / kTwipsPerPixel);
    grid->verticalHeader()->setDefaultSectionSize(twips.height() / kTwipsPerPixel);
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnWidth(c, twips.width() / kTwipsPerPixel);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowHeight(r, twips.height() / kTwipsPerPixel);
    grid->verticalScrollBar()->setSingleStep(grid == msgItems ? 4 : 1);
    grid->scrollToTop();
}

// Sets the mode label before fillButtons reads it. Category buttons are half as high as item
// buttons, and the items shown stay as they are until a category is touched.
void frmPOS::FillCategories()
{
    lblCategory->setText(QStringLiteral("Category:"));
    txtItemSearch->hide();
    fraIcodeIname->hide();
    const QSize size = counter::ButtonSize(c_.vch.POSCellWidth);
    fillButtons(msgcategory, counter::ButtonCategories(sd::gcnCompany()), QSize(size.width(), size.height() / 2));
}

void frmPOS::fillLetters(bool keyboard)
{
    lblCategory->setText(keyboard ? QStringLiteral("keyBoard") : QStringLiteral("First Letter"));
    txtItemSearch->setVisible(keyboard);
    fraIcodeIname->show();
    // If the box held text, this also refreshes msgItems through textChanged, with an empty start.
    if (keyboard)
        txtItemSearch->clear();
    const QString keys = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QStringList letters;
    if (keyboard)
        for (QChar k : keys)
            letters << QString(k);
    else
        letters = counter::ButtonFirstLetters(sd::gcnCompany());
    fillButtons(msgcategory, letters, kLetterTwips);
}

// Does nothing unless the column count would really change, which spares a database read on each
// small resize. With ColumPerRow 5 and room for only 4 buttons, wanted is 4, so a grid of 6
// columns is filled again.
void frmPOS::refitButtons()
{
    // The grids' width changed: the buttons are laid out again to as many a row as it shows whole.
    const int wide = counter::ButtonSize(c_.vch.POSCellWidth).width() / kTwipsPerPixel;
    const int fits = qMax(1, msgItems->viewport()->width() / qMax(1, wide));
    const int wanted = qMin(qMax(0, c_.vch.ColumPerRow) + 1, fits);
    // A single row with fewer items than wanted is complete already; its column count is the
    // number of items, not a sign of a narrow grid.
    if (!msgItems->isVisible() || wanted == msgItems->columnCount() || msgItems->rowCount() <= 1 && msgItems->columnCount() < wanted)
        return;
    // shownItems_ holds the last request, so the same list comes back in the new layout.
    fillItemsonCategory(shownItems_.first, shownItems_.second);
    if (lblCategory->text() == u"Category:")
        FillCategories();
}

// Mode 0 lists a category, 1 a first letter and 2 a typed start; the text "<DEMO>" overrides the
// mode. The buttons are made first with the codes, then captions and pictures are put on the same
// cells.
void frmPOS::fillItemsonCategory(const QString& Category, int mode)
{
    // Category can be a reference to shownItems_.first, as in refitButtons, so it must be stored
    // unchanged here.
    shownItems_ = {Category, mode};
    const auto by = Category == u"<DEMO>" ? counter::ItemsBy::Opening
                    : mode == 1           ? counter::ItemsBy::FirstLetter
                    : mode == 2           ? counter::ItemsBy::Starting
                                          : counter::ItemsBy::Category;
    const auto items = counter::ButtonItemList(sd::gcnCompany(), Category, by, opticodeName->isChecked());
    QStringList codes;
    QList<qint64> ids;
    for (const counter::ButtonItem& b : items) {
        codes << b.code;
        ids << b.id;
    }
    const QSize twips = counter::ButtonSize(c_.vch.POSCellWidth);
    fillButtons(msgItems, codes, twips);
    // The shown items' pictures in one read, decoded here, each fitted above its caption.
    const auto pictures = masters::ItemEngine::LoadPictures(sd::gcnCompany(), QStringLiteral("ITEM"), ids);
    // Finds each cell again from the column count, which matches fillButtons' placing even when
    // the grid shrank to one row: with 5 columns, item 7 is in row 1, column 2.
    const int perRow = qMax(1, msgItems->columnCount());
    // 250 twips of the height are left for the caption: a button 1200 twips high gives a picture
    // of 950 / 15 = 63 pixels. The lower bound of 1 keeps the size valid for very low buttons.
    const QSize cell(twips.width() / kTwipsPerPixel, qMax(1, (twips.height() - 250) / kTwipsPerPixel));
    for (int i = 0; i < items.size(); ++i) {
        QTableWidgetItem* it = msgItems->item(i / perRow, i % perRow);
        if (c_.vch.BLNSHOWLANGUAGE)
            it->setText(items[i].regional);
        // An id without a picture yields empty data and so a null image; that button keeps its
        // colour and white caption.
        const QImage picture = QImage::fromData(pictures.value(items[i].id));
        if (picture.isNull())
            continue;
        // The picture is stretched to the cell, so its proportions may change.
        it->setData(Qt::DecorationRole, QPixmap::fromImage(picture.scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        it->setForeground(Qt::black);
    }
}

// Builds the pad, its letter table, the search list and the line buttons. txtParty, txtItem, cbo
// and txtQty must exist before this runs, because their pointers are copied into the handlers
// below.
void frmPOS::buildPad()
{
    fraNUmberPAD = new QFrame(this);
    fraNUmberPAD->setObjectName(QStringLiteral("fraNUmberPAD"));
    fraNUmberPAD->setFrameShape(QFrame::Box);
    lblNumPadCaption = new QLabel(fraNUmberPAD);
    lblNumPadCaption->setObjectName(QStringLiteral("lblNumPadCaption"));
    txtNumericPad = new QLineEdit(fraNUmberPAD);
    txtNumericPad->setObjectName(QStringLiteral("txtNumericPad"));
    txtNumericPad->setFocusPolicy(Qt::NoFocus);
    auto* g = new QGridLayout(fraNUmberPAD);
    g->setSpacing(2);
    g->addWidget(lblNumPadCaption, 0, 0, 1, 2);
    g->addWidget(txtNumericPad, 0, 2, 1, 3);
    // The pad's keys by their index: the digits, backspace, close, Enter, ".", Back, Tab, Del / Hide.
    const QStringList captions = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "<-", "x", "Enter", ".", "Back", "Tab",
                                  "Del / Hide"};
    // Row and column by key index, parallel to captions and to the numbers padKey tests. The grid
    // row is one more, as row 0 holds the caption and the pad's text: Enter, index 12, is at {3,
    // 3} and lands in row 4, column 3.
    const int places[][2] = {{4, 1}, {3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1},
                             {1, 2}, {1, 3}, {0, 4}, {3, 3}, {4, 0}, {2, 3}, {4, 2}, {4, 3}};
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QPushButton(captions[i], fraNUmberPAD);
        b->setObjectName(QStringLiteral("CMDnums%1").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { padKey(i); });
        g->addWidget(b, places[i][0] + 1, places[i][1]);
    }
    // What the pad types into: the party, the item, the batch or the quantity box.
    const std::pair<const char*, const char*> options[] = {{"Customer", "Customer"}, {"Item", "Itemcode"},
                                                           {"Batch", "Batchcode"}, {"Qty", "Qty"}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(options[i].first), fraNUmberPAD);
        b->setObjectName(QStringLiteral("optFocus%1").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        QLineEdit* targets[] = {txtParty, txtItem, cbo, txtQty};
        // Target and mode are captured by value, since targets lives only for this pass of the
        // loop.
        connect(b, &QPushButton::clicked, this,
                [this, t = targets[i], mode = QString::fromLatin1(options[i].second)] { openPad(t, mode); });
        g->addWidget(b, 2 + i, 4);
    }
    // The letters and signs of codes, and the list of what the typed start finds.
    msgABCD = new QTableWidget(fraNUmberPAD);
    msgABCD->setObjectName(QStringLiteral("msgABCD"));
    const QString keys = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_-()*\"'/\\,.@");
    constexpr int perRow = 12;
    msgABCD->setColumnCount(perRow);
    msgABCD->setRowCount((keys.size() + perRow - 1) / perRow);
    for (int k = 0; k < keys.size(); ++k) {
        auto* it = new QTableWidgetItem(QString(keys[k]));
        it->setTextAlignment(Qt::AlignCenter);
        msgABCD->setItem(k / perRow, k % perRow, it);
    }
    msgABCD->horizontalHeader()->hide();
    msgABCD->verticalHeader()->hide();
    msgABCD->horizontalHeader()->setDefaultSectionSize(700 / 15 / 2 + 4);
    msgABCD->verticalHeader()->setDefaultSectionSize(700 / 15 / 2 + 4);
    msgABCD->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgABCD->setFocusPolicy(Qt::NoFocus);
    // Room for four rows of 700 / 15 / 2 + 4 = 27 pixels, 112 in all with the margin. The 48 keys
    // fill exactly four rows of 12, so one more key would start a row that needs scrolling.
    msgABCD->setFixedHeight(4 * (700 / 15 / 2 + 4) + 4);
    connect(msgABCD, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (const auto* it = msgABCD->item(r, c))
            keyboardKey(it->text());
    });
    g->addWidget(msgABCD, 6, 0, 1, 5);
    // A child of the window, not of the pad, because it is shown beside the pad and would be
    // clipped inside it.
    lstSearchDisplay = new QListWidget(this);
    lstSearchDisplay->setObjectName(QStringLiteral("lstSearchDisplay"));
    lstSearchDisplay->setFocusPolicy(Qt::NoFocus);
    lstSearchDisplay->hide();
    // Takes the part before the first " - ", so "A12 - Tea" puts "A12" on the pad. Nothing is
    // billed until Enter.
    connect(lstSearchDisplay, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        txtNumericPad->setText(it->text().section(QStringLiteral(" - "), 0, 0).trimmed());
    });
    // The line buttons act on the selected bill line; the right button (a long press) on +1 sets 1.
    cmdQty = new QPushButton(QStringLiteral("Qty"), fraNUmberPAD);
    cmdQty->setObjectName(QStringLiteral("cmdQty"));
    connect(cmdQty, &QPushButton::clicked, this, [this] {
        if (!hasLines())
            sd::MsgBox(QStringLiteral("Please add an item and select a row"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        openPad(cmdQty, QStringLiteral("QTYITEM"));
    });
    // connect copies each function, so this local array may end with the method.
    const std::pair<const char*, std::function<void()>> lineButtons[] = {
        {"cmd1X", [this] { lineQty(1); }},
        {"cmd100X", [this] { lineQty(100); }},
        {"cmdLess1", [this] { lineQty(-1); }},
        {"cmdDelItem", [this] {
             // The grid counts rows from 0 and the bill from 1. With no selection currentRow is
             // -1, r becomes 0 and no line is removed.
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
    g->addWidget(cmdQty, 7, 0);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(lineCaptions[i], fraNUmberPAD);
        b->setObjectName(QString::fromLatin1(lineButtons[i].first));
        connect(b, &QPushButton::clicked, this, lineButtons[i].second);
        g->addWidget(b, 7, i + 1);
    }
    // Found by object name, so the name in lineButtons and this one must stay equal.
    auto* cmd1X = fraNUmberPAD->findChild<QPushButton*>(QStringLiteral("cmd1X"));
    cmd1X->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmd1X, &QWidget::customContextMenuRequested, this, [this] { lineQty(1, true); });
    // Must come after the last button is made: cmdQty and the line buttons get their focus policy
    // only here.
    for (auto* b : fraNUmberPAD->findChildren<QPushButton*>())
        b->setFocusPolicy(Qt::NoFocus);
    // The pad types into the box that had the keyboard last.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        const std::pair<QWidget*, const char*> boxes[] = {{txtParty, "Customer"}, {txtItem, "Itemcode"}, {cbo, "Batchcode"},
                                                          {txtQty, "Qty"}, {txtCard1, "CreditCard1"},
                                                          {txtCard2, "CreditCard2"}, {txtCashTotal, "CashReceived"}};
        for (const auto& [box, mode] : boxes)
            if (now == box && mobjPadTarget != box) {
                mobjPadTarget = box;
                lblNumPadCaption->setText(QStringLiteral("Enter ") + QString::fromLatin1(mode));
                lstSearchDisplay->hide();
            }
    });
}

// Aims the pad at target and starts with empty text. The caption built from mode is read again by
// keyboardKey and fillSearchList: "Itemcode" and "Customer" turn the search on.
void frmPOS::openPad(QWidget* target, const QString& mode)
{
    mobjPadTarget = target;
    lblNumPadCaption->setText(QStringLiteral("Enter ") + mode);
    lstSearchDisplay->clear();
    lstSearchDisplay->hide();
    txtNumericPad->clear();
    fraNUmberPAD->show();
    fraNUmberPAD->raise();
}

// Ends the entry but leaves the frame itself showing. With no target, the next Enter takes the
// pad's text as an item.
void frmPOS::closePad()
{
    mobjPadTarget = nullptr;
    lblNumPadCaption->clear();
    lstSearchDisplay->hide();
}

void frmPOS::keyboardKey(const QString& key)
{
    const QString caption = lblNumPadCaption->text().trimmed();
    // A quantity or rate takes no letters.
    if (!caption.contains(u"Qty") && !caption.contains(u"Rate"))
        txtNumericPad->setText(txtNumericPad->text() + key);
    fillSearchList();
}

// Searches only for the two exact captions of the item and customer boxes; with any other the list
// is hidden.
void frmPOS::fillSearchList()
{
    const QString caption = lblNumPadCaption->text().trimmed();
    const bool items = caption == u"Enter Itemcode";
    if (!items && caption != u"Enter Customer") {
        lstSearchDisplay->hide();
        return;
    }
    lstSearchDisplay->clear();
    for (const counter::PadEntry& e : counter::PadSearch(
             sd::gcnCompany(), txtNumericPad->text(), items ? counter::PadSearchFor::Items : counter::PadSearchFor::Customers))
        lstSearchDisplay->addItem(e.text);
    // The list's geometry is in window coordinates, so the pad's corner is mapped first. It sits
    // 320 pixels to the left, or at the window's edge if there is less room: a pad at x 200 gives
    // 0, and the list overlaps it.
    const QPoint at = fraNUmberPAD->mapTo(this, QPoint(0, 0));
    lstSearchDisplay->setGeometry(qMax(0, at.x() - 320), at.y(), 320, fraNUmberPAD->height());
    lstSearchDisplay->show();
    lstSearchDisplay->raise();
}

// Handles one key by its index in buildPad. Digits and backspace change only the pad's text; Back
// and Tab act on the target box directly.
void frmPOS::padKey(int key)
{
    lblMessage->clear();
    // Null when there is no target or when it is a button such as cmdQty, hence the tests of
    // target below.
    auto* target = qobject_cast<QLineEdit*>(mobjPadTarget.data());
    const QString pad = txtNumericPad->text();
    // Works in two stages: with text on the pad it empties the pad and the target box, without
    // text it closes the pad.
    const auto delHide = [&] {
        if (!txtNumericPad->text().isEmpty()) {
            if (target)
                target->clear();
            txtNumericPad->clear();
        } else {
            closePad();
        }
    };
    if (key <= 9 || key == 13)
        txtNumericPad->setText(pad + (key == 13 ? QStringLiteral(".") : QString::number(key)));
    else if (key == 10)
        txtNumericPad->setText(pad.chopped(qMin<qsizetype>(1, pad.size())));
    else if (key == 11) {
        // The first call clears any text, so the second finds the pad empty and closes it. On an
        // empty pad the second merely repeats the close.
        delHide();
        delHide();
    } else if (key == 16)
        delHide();
    else if (key == 12) {
        ExecuteAction();
        // ExecuteAction has emptied the pad's text, so what decides here is whether a target is
        // left.
        if (txtNumericPad->text().trimmed().isEmpty() && !mobjPadTarget)
            closePad();
    } else if (key == 14 && target)
        target->setText(target->text().chopped(qMin<qsizetype>(1, target->text().size())));
    else if (key == 15 && target) {
        // The move to the next widget starts from the one with the focus, so the target gets it
        // first. The focusChanged handler then aims the pad at the new box if it is one of its
        // list.
        target->setFocus();
        focusNextChild();
    }
    // After Enter or Del the caption may still name the item box, and a refresh would open the
    // list again.
    if (key != 12 && key != 11 && key != 16)
        fillSearchList();
    // Runs after every key, so ExecuteAction need not recalculate after changing a line.
    c_.CalcAmounts();
    showBill();
}

// Sends the pad's text where the target wants it: into a box and its handler, or into the selected
// bill line. Branches that close the pad are finished; the others keep it for a further entry.
void frmPOS::ExecuteAction()
{
    QWidget* target = mobjPadTarget ? mobjPadTarget.data() : txtItem;
    const QString pad = txtNumericPad->text();
    const int row = msg->currentRow() + 1;
    const bool lineChosen = row >= 1 && row <= c_.bill.msg.lineCount();
    if (target == txtParty) {
        txtParty->setText(pad);
        partyEdited(pad);
        // The pad stays open unless the message is the party's name, so the text can be entered
        // again.
        if (c_.Message == c_.PartyName && !pad.isEmpty())
            closePad();
    } else if (target == txtQty) {
        txtQty->setText(pad);
        // The focus change retargets the pad, so the next number or code goes to the item box.
        txtItem->setFocus();
    } else if (target == cbo) {
        cbo->setText(pad);
        // batchEntered reads cbo itself, so the text is set before the call and cleared after it.
        batchEntered();
        cbo->clear();
        closePad();
    } else if (target == txtCard1 || target == txtCard2 || target == txtCashTotal) {
        auto* box = static_cast<QLineEdit*>(target);
        box->setText(pad);
        (target == txtCard1 ? c_.desk.cardAmount : target == txtCard2 ? c_.desk.cardAmount2 : c_.desk.cash) = pad;
        c_.desk.CalcTotals();
        showDesk();
        closePad();
    } else if (target == cmdQty) {
        closePad();
        if (lineChosen) {
            c_.bill.msg.setText(row, sales::colQty, pad);
            changed_ = true;
        }
    } else if (target == txtCashDisc || target == txtOtherExp || target == txtDiscountAmt) {
        auto* box = static_cast<QLineEdit*>(target);
        box->setText(pad);
        closePad();
        // setText sends no textEdited signal, so the handler is called directly.
        fieldEdited(box);
    } else if (target == txtFloat) {
        // With txtFloat as the target the text becomes the selected line's rate; the box itself is
        // not filled.
        closePad();
        if (lineChosen) {
            c_.bill.msg.setText(row, sales::colRate, pad);
            changed_ = true;
        }
    } else if (target == txtItem) {
        txtItem->setText(pad);
        // A failed add keeps the target, so another code can be typed at once.
        if (addItem())
            closePad();
    }
    txtNumericPad->clear();
}

// Adds step to the selected line's quantity, or replaces the quantity when set is true: from 5, a
// step of 1 gives 6, and with set it gives 1. Without a selected bill line nothing happens.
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
    // Selects the line again after the redraw, so repeated touches keep changing the same one.
    msg->setCurrentCell(r - 1, kQtyColumn);
}


// Applies the batch text in cbo to the selected line; the caller must have filled cbo. The row
// counts from 1 and is 0 without a selection.
void frmPOS::batchEntered()
{
    const int row = msg->currentRow() + 1;
    if (!c_.FillBatchDetails(sd::gcnCompany(), row, cbo->text()))
        lblMessage->setText(c_.Message);
    changed_ = true;
    showBill();
}
