// The Explorer's look: the still artwork with its command buttons, the tiles, the wallpaper,
// the two sizes and the day summary panel.
#include "shell/explorer/frmExplorer.h"

#include "core/AppState.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "shell/mainwindow/SiblingPrograms.h"
#include "shell/mainwindow/Wallpaper.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Integer division drops the remainder: the small window is 936 by 622 pixels, and a tile below is
// 131 by 69.
constexpr int kSmallWidth = 14040 / 15, kSmallHeight = 9330 / 15;
constexpr int kTileWidth = 1970 / 15, kTileHeight = 1040 / 15;

// The eight tile colours; 9 counts as 1.
const QColor kTileColours[] = {{0, 155, 173}, {221, 85, 47},  {191, 73, 196}, {146, 121, 210},
                               {190, 30, 76}, {46, 138, 239}, {0, 158, 1},    {95, 140, 207}};

// The artwork's buttons: caption, command, icon.
struct SkinButton {
    const char* caption;
    // The text passed to RunSkinCommand on a click; it also ends the button's object name, such as
    // "cmdSkin27".
    const char* command;
    QStyle::StandardPixmap icon;
};
// The order here is the order on screen, filled row by row in two columns. The numbers need not be
// in sequence, but each must be one that RunSkinCommand handles.
const SkinButton kSkinButtons[] = {
    {"Sales", "1", QStyle::SP_FileDialogNewFolder},
    {"Purchase", "2", QStyle::SP_ArrowDown},
    {"Receipt", "3", QStyle::SP_DialogApplyButton},
    {"Payment", "4", QStyle::SP_DialogCancelButton},
    {"Search", "0", QStyle::SP_FileDialogContentsView},
    {"Edit Window", "5", QStyle::SP_FileDialogDetailedView},
    {"Items", "6", QStyle::SP_FileIcon},
    {"Customers", "7", QStyle::SP_DirHomeIcon},
    {"Day Book", "27", QStyle::SP_FileDialogListView},
    {"Reports", "9", QStyle::SP_FileDialogInfoView},
    {"Backup", "8", QStyle::SP_DriveHDIcon},
};
// These commands are words: RunSkinCommand matches them by exact case, so "New" and "Back" must
// keep their spelling.
const SkinButton kNavButtons[] = {
    {"Open", "New", QStyle::SP_ArrowForward},
    {"Back", "Back", QStyle::SP_ArrowBack},
    {"Edit", "Edit", QStyle::SP_FileDialogStart},
    {"Logout", "Logout", QStyle::SP_BrowserReload},
    {"Exit", "Exit", QStyle::SP_TitleBarCloseButton},
};

}  // namespace

// Builds the child widgets in dependency order: both side panels must exist before the main layout
// takes them in, and the list and the resize button before the window is resized, since
// resizeEvent uses both. The summary labels must also carry their "total" property before the
// style sheet is set.
frmExplorer::frmExplorer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmExplorer"));
    setWindowTitle(QStringLiteral("Explorer"));
    setAutoFillBackground(false);

    lsvExplorer = new QTreeWidget;
    lsvExplorer->setObjectName(QStringLiteral("lsvExplorer"));
    lsvExplorer->setColumnCount(1);
    lsvExplorer->setHeaderHidden(true);
    lsvExplorer->setRootIsDecorated(false);
    lsvExplorer->setUniformRowHeights(true);
    lsvExplorer->setMinimumWidth(4500 / 15);
    lsvExplorer->installEventFilter(this);
    // The lambda ignores the clicked item, so a double click runs the same action as the Open
    // button, RunExplorerAction(0).
    connect(lsvExplorer, &QTreeWidget::itemDoubleClicked, this, [this] { RunExplorerAction(0); });

    Frame1 = new QFrame;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblListTitle = new QLabel;
    lblListTitle->setObjectName(QStringLiteral("lblListTitle"));
    auto* hint = new QLabel(QStringLiteral("Enter opens  \u2022  Esc goes back  \u2022  F2 edits"));
    hint->setObjectName(QStringLiteral("lblHint"));
    auto* fl = new QVBoxLayout(Frame1);
    fl->setContentsMargins(12, 10, 12, 10);
    fl->addWidget(lblListTitle);
    fl->addWidget(lsvExplorer, 1);
    fl->addWidget(hint);
    // Leaves 40 pixels beyond the list's minimum width of 300, of which the layout margins take
    // 24.
    Frame1->setFixedWidth(4500 / 15 + 40);

    msgMetro = new QTableWidget;
    msgMetro->setObjectName(QStringLiteral("msgMetro"));
    msgMetro->horizontalHeader()->hide();
    msgMetro->verticalHeader()->hide();
    msgMetro->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgMetro->setWordWrap(true);
    msgMetro->setShowGrid(true);
    msgMetro->setStyleSheet(QStringLiteral("QTableWidget{background:black;gridline-color:black;color:white;}"));
    msgMetro->hide();
    // The last row of tiles may be only partly filled, and item() returns null for a cell without
    // a tile, so both the pointer and the text are checked before the caption is passed on.
    connect(msgMetro, &QTableWidget::cellClicked, this, [this](int r, int c) {
        const QTableWidgetItem* it = msgMetro->item(r, c);
        if (it && !it->text().trimmed().isEmpty())
            FillListBox(true, true, it->text());
    });

    buildSkinPanel();
    buildSummaryPanel();

    auto* centre = new QVBoxLayout;
    centre->addStretch(1);
    centre->addWidget(Frame1, 6, Qt::AlignHCenter);
    centre->addWidget(msgMetro, 0, Qt::AlignHCenter);
    centre->addStretch(1);

    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(24, 24, 24, 24);
    main->setSpacing(24);
    main->addWidget(fraSkin);
    main->addStretch(1);
    main->addLayout(centre);
    main->addStretch(1);
    main->addWidget(fraSummary, 0, Qt::AlignTop);

    // Not part of the layout: it floats over the window, and placeResizeButton puts it in the
    // corner after each resize.
    cmdResize = new QToolButton(this);
    cmdResize->setObjectName(QStringLiteral("cmdResize"));
    cmdResize->setToolTip(QStringLiteral("Full size / small size"));
    cmdResize->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
    // The Tag property holds the current size mode. sizeMode() reads it and SaveSize stores it, so
    // whoever changes the size must update it too.
    cmdResize->setProperty("Tag", QStringLiteral("FULL"));
    // A press switches to the opposite of the Tag: "FULL" gives "SMALL", and any other value gives
    // "FULL".
    connect(cmdResize, &QToolButton::pressed, this, [this] {
        const QString mode = cmdResize->property("Tag").toString() == QLatin1String("FULL") ? QStringLiteral("SMALL")
                                                                                           : QStringLiteral("FULL");
        ResizeWindow(mode);
        cmdResize->setProperty("Tag", mode);
    });

    // Only the interval of 30 seconds is set here; ShowTansactionView starts and stops the timer.
    Timer1.setInterval(30000);
    connect(&Timer1, &QTimer::timeout, this, &frmExplorer::RefreshDaySummary);

    installEventFilter(this);
    applySkinLook();
    // The window can be created before a company is open, and then the lists are not filled here.
    if (sd::hasCompanyConnection())
        InitExplorer();
    resize(kSmallWidth, kSmallHeight);
}

// The two button groups share one layout with a stretch between them, which keeps the large
// artwork buttons at the top and the navigation buttons at the bottom.
void frmExplorer::buildSkinPanel()
{
    fraSkin = new QFrame;
    fraSkin->setObjectName(QStringLiteral("fraSkin"));
    auto* v = new QVBoxLayout(fraSkin);
    v->setContentsMargins(10, 10, 10, 10);
    v->setSpacing(6);
    auto* heading = new QLabel(QStringLiteral("StoreDesk"));
    heading->setObjectName(QStringLiteral("lblSkinTitle"));
    v->addWidget(heading);
    // Two columns of buttons, each running one artwork command.
    auto addButtons = [this, v](const auto& buttons, const char* prefix, bool large) {
        auto* grid = new QGridLayout;
        grid->setSpacing(large ? 6 : 4);
        int n = 0;
        for (const SkinButton& b : buttons) {
            auto* btn = new QToolButton;
            // A QString of its own, so that the click handler can capture it by value and still
            // hold it after the loop has moved on.
            const QString command = QString::fromLatin1(b.command);
            btn->setObjectName(QString::fromLatin1(prefix) + command);
            btn->setText(QString::fromLatin1(b.caption));
            btn->setIcon(style()->standardIcon(b.icon));
            btn->setToolButtonStyle(large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
            if (large)
                btn->setIconSize(QSize(28, 28));
            btn->setMinimumSize(92, large ? 64 : 0);
            // Without focus on a click, the buttons leave the keyboard where it was, so Enter, Esc
            // and F2 keep working in the list.
            btn->setFocusPolicy(Qt::NoFocus);
            connect(btn, &QToolButton::clicked, this, [this, command] { RunSkinCommand(command); });
            // Two buttons to a row: the fifth, with n = 4, goes to row 2, column 0.
            grid->addWidget(btn, n / 2, n % 2);
            ++n;
        }
        v->addLayout(grid);
    };
    addButtons(kSkinButtons, "cmdSkin", true);
    v->addStretch(1);
    addButtons(kNavButtons, "cmdNav", false);
}

// Creates a caption and a value label for each figure, then for the two totals. RefreshDaySummary
// later finds the value labels by the same index in lblSummary.
void frmExplorer::buildSummaryPanel()
{
    fraSummary = new QFrame;
    fraSummary->setObjectName(QStringLiteral("fraSummary"));
    auto* g = new QGridLayout(fraSummary);
    g->setContentsMargins(14, 12, 14, 12);
    g->setHorizontalSpacing(18);
    g->setVerticalSpacing(6);
    auto* heading = new QLabel(QStringLiteral("Today's Cash"));
    heading->setObjectName(QStringLiteral("lblSummaryTitle"));
    g->addWidget(heading, 0, 0, 1, 2);
    // One name for each DayFigure in the order of the enum, then the two totals. A new figure
    // needs its name at the matching place, or the names shift and the loop reads past the end.
    static const char* names[] = {"lblOpeningCash",      "lblCashSales",           "lblCreditSales", "lblCashPurchase",
                                  "lblCreditPurchase",   "lblPurchaseReturnCash",  "lblSalesReturnCash",
                                  "lblReceipts",         "lblPayments",            "lblServiceReceipt",
                                  "lblCopiesPending",    "lblCashBalance",         "lblTotalCashBalance"};
    for (int f = 0; f < shell::kDayFigureCount + 2; ++f) {
        const QString caption = f < shell::kDayFigureCount ? shell::DayFigureCaption(f)
                                                          : (f == shell::kDayFigureCount ? QStringLiteral("Daily Cash Balance")
                                                                                        : QStringLiteral("Total Cash Balance"));
        auto* c = new QLabel(caption);
        auto* v = new QLabel(QStringLiteral("000"));
        // The suffix _0 marks the caption and _1 the value, matching their positions in
        // lblSummary.
        c->setObjectName(QString::fromLatin1(names[f]) + QStringLiteral("_0"));
        v->setObjectName(QString::fromLatin1(names[f]) + QStringLiteral("_1"));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setMinimumWidth(90);
        lblSummary[f] = {c, v};
        // Row 0 is the heading. With 11 figures, f = 0 to 10 fill rows 1 to 11, row 12 is left for
        // the rule, and the totals go to rows 13 and 14.
        const int row = f + 1 + (f >= shell::kDayFigureCount ? 1 : 0);
        g->addWidget(c, row, 0);
        g->addWidget(v, row, 1);
        if (f >= shell::kDayFigureCount) {
            // The style sheet's QLabel[total="true"] rule picks these labels out and makes them
            // bold.
            c->setProperty("total", true);
            v->setProperty("total", true);
        }
    }
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    g->addWidget(rule, shell::kDayFigureCount + 1, 0, 1, 2);
    // The row after the last total, 15 with 11 figures, takes up spare height, so the rows above
    // stay close together.
    g->setRowStretch(shell::kDayFigureCount + 4, 1);
    // Stays hidden until ShowTansactionView decides whether the panel is wanted.
    fraSummary->hide();
}

// Replaces the whole style sheet, so it can be called again whenever SkinID changes.
void frmExplorer::applySkinLook()
{
    // Skins 1 and 2 share one set of colours and any other number gets the second. paintEvent
    // makes the same split, so change both together.
    const bool modern = SkinID != 1 && SkinID != 2;
    const QString panel = modern ? QStringLiteral("rgba(32,33,36,215)") : QStringLiteral("rgba(10,52,74,200)");
    const QString accent = modern ? QStringLiteral("#f0a030") : QStringLiteral("#4fc3d9");
    setStyleSheet(QStringLiteral(
                      "QFrame#Frame1, QFrame#fraSkin, QFrame#fraSummary{background:%1;border:1px solid rgba(255,255,255,60);border-radius:8px;}"
                      "QLabel{color:white;background:transparent;}"
                      "QLabel#lblListTitle, QLabel#lblSkinTitle, QLabel#lblSummaryTitle{font-size:15pt;font-weight:bold;color:%2;}"
                      "QLabel#lblHint{color:rgba(255,255,255,170);}"
                      "QLabel[total=\"true\"]{font-weight:bold;}"
                      "QTreeWidget#lsvExplorer{background:transparent;color:white;border:none;font-size:12pt;}"
                      "QTreeWidget#lsvExplorer::item{padding:4px;}"
                      "QTreeWidget#lsvExplorer::item:selected{background:%2;color:black;}"
                      "QFrame#fraSkin QToolButton{color:white;background:rgba(255,255,255,28);border:1px solid rgba(255,255,255,50);border-radius:6px;padding:3px;}"
                      "QFrame#fraSkin QToolButton:hover{background:rgba(255,255,255,70);}"
                      "QToolButton#cmdResize{background:rgba(255,255,255,120);border-radius:3px;}")
                      .arg(panel, accent));
}

// Paints behind the child widgets: the wallpaper if one is loaded, otherwise a diagonal gradient
// chosen by the skin.
void frmExplorer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!wallpaper_.isNull()) {
        // The picture is stretched to the whole window without keeping its proportions.
        p.drawPixmap(rect(), wallpaper_);
        return;
    }
    // No wallpaper: the skin's own still background.
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    if (SkinID == 1 || SkinID == 2) {
        g.setColorAt(0, QColor(8, 62, 92));
        g.setColorAt(1, QColor(0, 128, 140));
    } else {
        g.setColorAt(0, QColor(40, 42, 48));
        g.setColorAt(1, QColor(80, 84, 92));
    }
    p.fillRect(rect(), g);
}

// The database name is part of the key, so each company database can have its own wallpaper.
QString frmExplorer::wallpaperKey() const { return QStringLiteral("EXPLORERWALLPAPER") + gstrDatabaseName; }

// Applies the stored look in one pass: wallpaper, skin number, style and tiles, then window size.
// SkinID must be read before applySkinLook and the tiles, because both depend on it.
void frmExplorer::ScreenSet()
{
    const QString path = sd::registry::GetSetting(QStringLiteral("SD632014"), QStringLiteral("Settings"), wallpaperKey(),
                                                  sd::paths::graphics() + QStringLiteral("/SD63Explorer.jpg"));
    // Loaded into a separate pixmap, so that an empty path or an unreadable picture leaves the
    // present wallpaper in place.
    QPixmap pic;
    if (!path.isEmpty() && pic.load(path))
        wallpaper_ = pic;
    if (sd::hasCompanyConnection()) {
        bool ok = false;
        // A text that is not a whole number leaves SkinID as it was, since ok is then false. 0 is
        // taken as skin 1, and an absent setting gives 2.
        const int skin = mdlMain::AppSetting(QStringLiteral("EXPLORERSKININDEX"), false, QStringLiteral("2")).trimmed().toInt(&ok);
        if (ok)
            SkinID = skin == 0 ? 1 : skin;
    }
    applySkinLook();
    msgMetro->setVisible(SkinID == 1);
    if (SkinID == 1)
        fillTiles(lists_.groups);  // refilled with the shown list at the next fill
    // The same section and key that SaveSize writes. Without a stored value the window opens at
    // full size.
    const QString size = sd::registry::GetSetting(QApplication::applicationName(), QStringLiteral("Settings"),
                                                  QStringLiteral("ERPExplorerSize"), QStringLiteral("FULL"));
    cmdResize->setProperty("Tag", size);
    ResizeWindow(size);
    update();
}

QString frmExplorer::sizeMode() const { return cmdResize->property("Tag").toString(); }

// Sizes the MDI subwindow around the Explorer, or the Explorer itself when it has no such parent.
// Any mode other than "SMALL" is treated as full size. The caller keeps the Tag of cmdResize in
// step.
void frmExplorer::ResizeWindow(const QString& mode)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    QWidget* frame = sub ? static_cast<QWidget*>(sub) : this;
    // The fixed 1280 by 800 stands in for the work area when there is no MDI area to measure.
    const QSize work = area ? area->viewport()->size() : QSize(1280, 800);
    if (mode == QLatin1String("SMALL")) {
        // The flags are changed only when they differ, because setWindowFlags hides the window and
        // sets it up anew.
        if (sub && (sub->windowFlags() & Qt::FramelessWindowHint))
            sub->setWindowFlags(Qt::SubWindow);
        // Capped to the work area, so the centred position below cannot turn negative. In an area
        // of 1280 by 800 the window is 936 by 622 and sits at 172, 89.
        const QSize s(qMin(kSmallWidth, work.width()), qMin(kSmallHeight, work.height()));
        frame->setGeometry((work.width() - s.width()) / 2, (work.height() - s.height()) / 2, s.width(), s.height());
    } else {
        // Full size fills the work area without a frame, as the home screen under the other windows.
        if (sub && !(sub->windowFlags() & Qt::FramelessWindowHint))
            sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
        frame->setGeometry(0, 0, work.width(), work.height());
    }
    // Needed after a change of flags, which leaves the window hidden.
    frame->show();
}

// The button and the list height are set by hand rather than by the layout, so both must follow
// each new size.
void frmExplorer::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    placeResizeButton();
    fitListHeight();
}

void frmExplorer::fitListHeight()
{
    // Whole rows only: as many as the window holds, no more than the list has.
    const int row = qMax(lsvExplorer->sizeHintForRow(0), fontMetrics().height() + 8);
    // 190 pixels are kept for what surrounds the list. At a height of 622 and rows of 30 pixels,
    // 432 / 30 leaves room for 14 rows. The minimum of 5 also keeps the upper bound of the next
    // line from falling below its lower bound.
    const int room = qMax(5, (height() - 190) / row);
    // With room for 14, a list of 31 entries shows 14 rows and scrolls, one of 8 shows 8, and one
    // of 3 still takes the height of 5.
    const int rows = qBound(5, lsvExplorer->topLevelItemCount(), room);
    lsvExplorer->setFixedHeight(rows * row + 2 * lsvExplorer->frameWidth() + 2);
}

void frmExplorer::placeResizeButton()
{
    cmdResize->adjustSize();
    cmdResize->move(width() - cmdResize->width() - 4, 4);
    // Keeps the button above sibling widgets that may cover the same corner.
    cmdResize->raise();
}

void frmExplorer::SaveSize()
{
    sd::registry::SaveSetting(QApplication::applicationName(), QStringLiteral("Settings"), QStringLiteral("ERPExplorerSize"),
                              sizeMode());
}

// Saves the size mode on closing, so that the next ScreenSet restores it.
void frmExplorer::closeEvent(QCloseEvent* e)
{
    SaveSize();
    QWidget::closeEvent(e);
}

void frmExplorer::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click that a label or frame does not handle is passed on to this window, so only a
    // click with no child under it counts as one on the wallpaper.
    if (childAt(e->position().toPoint()) == nullptr)
        chooseWallpaper();
}

void frmExplorer::chooseWallpaper()
{
    // Uses the same application name and key from which ScreenSet reads the wallpaper path.
    wallpaper_ = shell::ChooseWallpaper(this, QStringLiteral("SD632014"), wallpaperKey());
    update();
}

// Lays the shown entries out as coloured tiles, six to a row, and fits the grid around them. It
// also hides the grid when the skin has no tiles, so it can be called under any skin.
void frmExplorer::fillTiles(const shell::ExplorerList& list)
{
    // Only skin 1 has tiles.
    if (SkinID == 2 || SkinID == 3 || SkinID != 1) {
        msgMetro->hide();
        return;
    }
    // The grid starts again from one cell and grows as tiles are added, so nothing of a longer
    // earlier list remains.
    msgMetro->clear();
    msgMetro->setRowCount(1);
    msgMetro->setColumnCount(1);
    int row = 0, col = 0, colour = 1;
    QFont f = msgMetro->font();
    f.setPointSize(12);
    for (const QString& text : list.shown()) {
        auto* item = new QTableWidgetItem(text);
        item->setBackground(kTileColours[colour - 1]);
        item->setForeground(Qt::white);
        item->setFont(f);
        item->setTextAlignment(Qt::AlignCenter);
        msgMetro->setItem(row, col, item);
        msgMetro->setColumnWidth(col, kTileWidth);
        msgMetro->setRowHeight(row, kTileHeight);
        // The upper bound is exclusive, so next is 1 to 9. Turning 9 into 1 keeps colour - 1
        // within the eight colours and makes the first colour twice as likely as the others.
        const int next = QRandomGenerator::global()->bounded(1, 10);
        colour = next == 9 ? 1 : next;
        // Column 5 is the sixth tile of a row, after which a new row is opened ready for the next
        // tile.
        if (col >= 5) {
            col = 0;
            msgMetro->setRowCount(++row + 1);
        } else {
            ++col;
            if (col >= msgMetro->columnCount())
                msgMetro->setColumnCount(col + 1);
        }
    }
    // When the last tile exactly fills its row, the row opened after it is empty and is removed:
    // 12 tiles end with row = 2 and three rows, cut back to two.
    if (col == 0 && row > 0)
        msgMetro->setRowCount(row);
    int w = 2, h = 2;
    for (int c = 0; c < msgMetro->columnCount(); ++c)
        w += msgMetro->columnWidth(c);
    for (int r = 0; r < msgMetro->rowCount(); ++r)
        h += msgMetro->rowHeight(r);
    // The width fits all columns, while the height stops at four rows, 4 * 69 + 2 = 278 pixels;
    // further rows are reached by scrolling.
    msgMetro->setFixedSize(w, qMin(h, 4 * kTileHeight + 2));
    msgMetro->show();
}

// Turns an artwork command into an Explorer action. The command "1" is tested first, then the
// table of entry names, then the words with their own branches. Comparison is by exact case, which
// is why some words appear in two spellings, and a command that matches nothing is shown in a
// message box.
void frmExplorer::RunSkinCommand(const QString& command)
{
    static const QHash<QString, QString> keys = {
        {"0", "Qal Search"},      {"2", "Purchase"},           {"3", "Receipt"},
        {"4", "Payment"},         {"5", "Edit Window"},        {"6", "Items"},
        {"7", "Customer"},        {"8", "BackupDatabase"},     {"9", "AccountReports"},
        {"11", "Masters"},        {"12", "Transactions"},      {"13", "Accounts"},
        {"14", "Reports"},        {"15", "Favourites"},        {"16", "Category"},
        {"17", "Supplier"},       {"18", "Ledger"},            {"19", "AccountGroup"},
        {"20", "SalesMan"},       {"21", "Agent"},             {"22", "Quotation"},
        {"24", "SalesReturn"},    {"25", "PhysicalStock"},     {"26", "Journal"},
        {"27", "DayBook"},        {"28", "TrialBalance"},      {"29", "Profit&LossA/C"},
        {"30", "BalanceSheet"},   {"31", "NegativeLedger"},    {"32", "BankReconciliation"},
        {"33", "Receipts&PaymentsA/C"}, {"34", "Income&ExpenditureA/C"}, {"35", "StockReports"},
        {"36", "SalesReports"},   {"37", "AnalysisReports"},   {"38", "PurchaseReports"},
        {"39", "Graphical Reports"}, {"40", "ReportDesigner"}, {"41", "CustomerView"},
        {"42", "ItemView"},       {"LOGOUT", "Logout"},        {"Logout", "Logout"},
        {"EXIT", "Exit"},         {"Exit", "Exit"},            {"Setting", "ApplicationSettings"},
    };
    const QString c = command.trimmed();
    if (c == QLatin1String("1")) {
        // The setting needs an open company. Without one, or with the value 0, the button leads to
        // plain Sales.
        const bool pos = sd::hasCompanyConnection() &&
                         mdlMain::AppSetting(QStringLiteral("BLNSALESPOS"), false, QStringLiteral("0")).toDouble() != 0;
        FillListBox(true, true, pos ? QStringLiteral("POS Billing") : QStringLiteral("Sales"));
    } else if (keys.contains(c)) {
        FillListBox(true, true, keys.value(c));
    } else if (c == QLatin1String("NEW") || c == QLatin1String("New")) {
        RunExplorerAction(0);
    } else if (c == QLatin1String("BACK") || c == QLatin1String("Back")) {
        RunExplorerAction(1);
    } else if (c == QLatin1String("EDIT") || c == QLatin1String("Edit")) {
        EditExplorerItem();
    } else if (c == QLatin1String("Camera")) {
        shell::siblings::Start(QString::fromLatin1(shell::siblings::kCamera), QStringLiteral("Camera"), {}, true);
    } else if (c == QLatin1String("Soft Info")) {
        sd::ShowInfo(QStringList{QStringLiteral("StoreDesk Standard "), QStringLiteral("Major Version  6"), QStringLiteral("Minor 3"),
                                 QStringLiteral("Revision 0"), QStringLiteral(" SQL SERVER : ") + AppState.gstrServerName,
                                 QStringLiteral(" ComputerName : ") + AppState.gstrSystemName}
                         .join(QLatin1Char('\n')));
    } else if (c == QLatin1String("Help Line")) {
        sd::ShowInfo(sd::hasCompanyConnection()
                         ? mdlMain::AppSetting(QStringLiteral("SUPPORTCONTACT"), false,
                                               QStringLiteral("Please call your StoreDesk dealer for support."))
                         : QStringLiteral("Please call your StoreDesk dealer for support."));
    } else if (c == QLatin1String("Help")) {
    } else if (c == QLatin1String("Day End SMS")) {
        // Brings mstrDayEndSMS up to date first, so that the message carries the present figures
        // rather than those of the last timer tick.
        RefreshDaySummary();
        sd::OpenRequest req{QStringLiteral("frmSmsSender"), {}, false, 0, {{QStringLiteral("txtMessage"), mstrDayEndSMS}}};
        if (sd::isWindowRegistered(req.windowClass))
            openWindow(QStringLiteral("SMS Sender"), req);
        sd::ShowInfo(QStringLiteral("Please configure SMS Settings to send Day end SMS"));
    } else if (c == QLatin1String("S M S")) {
        FillListBox(true, true, QStringLiteral("SMSSender"));
    } else if (c == QLatin1String("Backup")) {
        FillListBox(true, true, QStringLiteral("BackupDatabase"));
    } else if (c == QLatin1String("Updates")) {
        sd::ShowInfo(QStringLiteral("Please ask your StoreDesk dealer for updates."));
    } else {
        sd::MsgBox(c);
    }
}

// Shows or hides the day summary and runs its timer only while the panel is shown. If the setting
// cannot be read because of a DbError, or no company is open, the present value of
// gblnTransactionGadget stands.
void frmExplorer::ShowTansactionView()
{
    if (sd::hasCompanyConnection()) {
        try {
            gblnTransactionGadget =
                mdlMain::SystemSetting(QStringLiteral("BLNTransactionGadget"), false, QStringLiteral("1")).trimmed().toDouble() != 0;
        } catch (const sd::DbError&) {
        }
    }
    if (gblnTransactionGadget)
        Timer1.start();
    else
        Timer1.stop();
    fraSummary->setVisible(gblnTransactionGadget);
    // Fills the panel at once, since the first timer tick comes only after 30 seconds.
    if (gblnTransactionGadget)
        RefreshDaySummary();
}

// Runs on each timer tick, when the panel is shown and before a day-end SMS. Without a company
// connection it returns early and leaves the labels and the SMS text as they were.
void frmExplorer::RefreshDaySummary()
{
    if (!sd::hasCompanyConnection())
        return;
    // The date is the program's working date from AppState, which need not be today's, so the
    // title below names it.
    const shell::DaySummary s = shell::ComputeDaySummary(sd::gcnCompany(), AppState.gdtAppDate, AppState.gstrAmountFormat,
                                                         [](const QString& m) { sd::MsgBox(m); });
    for (int f = 0; f < shell::kDayFigureCount; ++f)
        lblSummary[f][1]->setText(s.texts[f]);
    // The two totals follow the figures in lblSummary, at indexes 11 and 12 while there are 11
    // figures.
    lblSummary[shell::kDayFigureCount][1]->setText(s.dailyCashBalance);
    lblSummary[shell::kDayFigureCount + 1][1]->setText(s.totalCashBalance);
    // The title label has no member variable, so it is found by the object name that
    // buildSummaryPanel gave it.
    if (auto* t = findChild<QLabel*>(QStringLiteral("lblSummaryTitle")))
        t->setText(QStringLiteral("Cash on ") + AppState.gdtAppDate.toString(QStringLiteral("dd-MMM-yyyy")));
    // Kept for the "Day End SMS" command, which uses it as the message text.
    mstrDayEndSMS = s.dayEndText;
}
