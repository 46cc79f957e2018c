/*
 * Shows the card of one ledger: six text lines, a picture and a grid of figures, with buttons
 * leading to the ledger, SMS and mail windows. Open creates or reuses the single card held in
 * gCard, shows it and lets FillCustomerDetails read the data and lay it out. The ledger id is kept
 * as the Tag property of the first label, where editLedger finds it, while the SMS and mail
 * buttons read the label texts. The buttons therefore depend on a fill that ran to its end.
 */
#include "shell/pickers/frmSummary.h"
#include "platform/Screen.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Messages.h"
#include "shell/pickers/PickerWidgets.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

using namespace pickers;

namespace {
// The card deletes itself when closed. QPointer then turns null by itself, so Open makes a new
// card and current() returns null instead of a dangling pointer.
QPointer<frmSummary> gCard;
const QString kHighlight = QStringLiteral("9556688");
}  // namespace

frmSummary* frmSummary::current()
{
    return gCard;
}

// With a card already open, the new ledger replaces the old one in the same window.
frmSummary* frmSummary::Open(qint64 ledgerId)
{
    if (!gCard)
        gCard = new frmSummary();
    gCard->show();
    gCard->FillCustomerDetails(ledgerId);
    return gCard;
}

frmSummary::frmSummary(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmSummary"));
    setWindowTitle(QStringLiteral("Summary"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* g = new QGridLayout(this);
    for (int i = 0; i < 6; ++i) {
        lblDetails[i] = new QLabel(this);
        lblDetails[i]->setObjectName(QStringLiteral("lblDetails%1").arg(i));
        g->addWidget(lblDetails[i], i, 0, 1, 2);
    }
    ImgProduct = new QLabel(this);
    ImgProduct->setScaledContents(true);
    ImgProduct->setFixedSize(96, 96);
    PICTURE1 = new QLabel(QStringLiteral("[no picture]"), this);
    // Both labels share one place in the layout; ShowLedgerPicture shows one and hides the other.
    g->addWidget(ImgProduct, 0, 2, 6, 1);
    g->addWidget(PICTURE1, 0, 2, 6, 1);
    msgdetails = new QTableWidget(this);
    msgdetails->setObjectName(QStringLiteral("msgdetails"));
    msgdetails->horizontalHeader()->hide();
    msgdetails->verticalHeader()->hide();
    msgdetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->addWidget(msgdetails, 6, 0, 1, 3);
    cmdEdit = new QPushButton(QStringLiteral("Edit"), this);
    cmdSMS = new QPushButton(QStringLiteral("SMS"), this);
    cmdEmail = new QPushButton(QStringLiteral("Email"), this);
    g->addWidget(cmdEdit, 7, 0);
    g->addWidget(cmdSMS, 7, 1);
    g->addWidget(cmdEmail, 7, 2);
    connect(cmdEdit, &QPushButton::clicked, this, &frmSummary::editLedger);
    connect(cmdSMS, &QPushButton::clicked, this, &frmSummary::sendSms);
    // Mailing the card needs the mail-a-grid service, which its own window registers.
    cmdEmail->setEnabled(sd::isWindowRegistered(QStringLiteral("SendReportEmail")));
    connect(cmdEmail, &QPushButton::clicked, this, [this] {
        // The cell is blanked in the grid on screen, which is the very object handed over below,
        // and stays blank until the next fill.
        if (msgdetails->rowCount() > 3 && msgdetails->item(3, 1))
            msgdetails->item(3, 1)->setText(QString());
        sd::OpenRequest req = pickers::Request(QStringLiteral("SendReportEmail"));
        req.options.insert(QStringLiteral("Grid"), QVariant::fromValue<QObject*>(msgdetails));
        req.options.insert(QStringLiteral("Title"), lblDetails[0]->text());
        req.options.insert(QStringLiteral("ReportKind"), QStringLiteral("CustomerInfo"));
        req.options.insert(QStringLiteral("Email"), lblDetails[5]->text());
        sd::openRegisteredWindow(req);
    });
    mdlControlManager::ApplyWindowStyle(this);
    resize(700, 600);
    pickers::CentreInWorkArea(this, 1000, -950);
}

void frmSummary::Stylegrid(QTableWidget* grid, int StartColum, int row, int EndColum, const QString& CellBackcolor, bool BlnBold,
                           bool blnItalics)
{
    // The colour is a number in the BGR order of the old colour values.
    const uint v = CellBackcolor.toUInt();
    // The lowest byte is red. 9556688 is 145 * 65536 + 210 * 256 + 208, which gives red 208, green
    // 210 and blue 145; 16777215 gives white.
    const QColor back(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
    // EndColum is included, and columns beyond the grid are ignored.
    for (int c = StartColum; c <= EndColum && c < grid->columnCount(); ++c) {
        QTableWidgetItem* it = grid->item(row, c);
        // A missing cell is created here, which lets FillCustomerDetails use the cell right after
        // styling it without a null test.
        if (!it) {
            it = new QTableWidgetItem();
            grid->setItem(row, c, it);
        }
        it->setBackground(back);
        QFont f = it->font();
        f.setBold(BlnBold);
        f.setItalic(blnItalics);
        it->setFont(f);
    }
}

void frmSummary::FillCustomerDetails(qint64 ledgerId)
{
    // The data is read in full before a widget is touched, so a database error leaves the card as
    // it was.
    CustomerCardData card;
    try {
        card = BuildCustomerCard(sd::gcnCompany(), ledgerId, AppState.gdtAppDate, AppState.gdtFYStart, AppState.gstrAmountFormat);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    if (!card.hasSales) {
        sd::MsgBox(QStringLiteral("No transactions to show"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        close();
        return;
    }
    // Set only once the data is known to be good, so the edit button belongs to the ledger whose
    // texts are shown.
    lblDetails[0]->setProperty("Tag", ledgerId);
    const QString texts[6] = {card.name, card.alias, card.address, card.phone, card.mobile, card.email};
    for (int i = 0; i < 6; ++i)
        lblDetails[i]->setText(texts[i]);
    ShowLedgerPicture(ledgerId);
    msgdetails->clear();
    msgdetails->setColumnCount(10);
    msgdetails->setRowCount(card.lines.size());
    // Each line has ten cells but only the first five columns are seen; the others are still in
    // the grid passed to the mail window.
    for (int c = 5; c < 10; ++c)
        msgdetails->setColumnHidden(c, true);
    for (int r = 0; r < card.lines.size(); ++r) {
        const CardLine& l = card.lines[r];
        // Empty texts get no item, so whoever reads a cell must allow for null, as the mail button
        // does.
        for (int c = 0; c < 10; ++c)
            if (!l.cells[c].isEmpty())
                msgdetails->setItem(r, c, new QTableWidgetItem(l.cells[c]));
        switch (l.style) {
        case CardLine::Balance: {
            // This call must come before the font is read, since it makes sure the cell exists.
            Stylegrid(msgdetails, 1, r, 1, kHighlight, true, false);
            QFont f = msgdetails->item(r, 1)->font();
            f.setUnderline(true);
            msgdetails->item(r, 1)->setFont(f);
            break;
        }
        case CardLine::Header: Stylegrid(msgdetails, 0, r, 5, kHighlight, true, false); break;
        case CardLine::Narration: {
            Stylegrid(msgdetails, 1, r, 1, QStringLiteral("16777215"), false, true);
            QFont f = msgdetails->item(r, 1)->font();
            f.setPointSize(8);
            msgdetails->item(r, 1)->setFont(f);
            // Whole-number division: at 15 twips per pixel 200 / 15 gives a row 13 pixels high, to
            // go with the 8 point text.
            msgdetails->setRowHeight(r, 200 / sd::screen::TwipsPerPixelInt());
            break;
        }
        default: break;
        }
    }
    mdlControlManager::FitGridColumns(msgdetails);
}

void frmSummary::ShowLedgerPicture(qint64 ledgerId)
{
    // Drops the former ledger's picture first, so that it cannot remain if the query fails.
    ImgProduct->clear();
    try {
        const QVariant pic = sd::gcnCompany().scalar(
            QStringLiteral("SELECT Picture FROM tblImageData WHERE SourceWindow = 'LEDGER' AND TemplateID = ?"), {ledgerId});
        QPixmap pm;
        // No record, a null value and bytes that are not a readable image all end at the
        // placeholder.
        if (!pic.isNull() && pm.loadFromData(pic.toByteArray())) {
            ImgProduct->setPixmap(pm);
            ImgProduct->show();
            PICTURE1->hide();
        } else {
            ImgProduct->hide();
            PICTURE1->show();
        }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

void frmSummary::editLedger()
{
    sd::OpenRequest req = pickers::Request(QStringLiteral("frmLedger"));
    req.editMode = true;
    req.id = lblDetails[0]->property("Tag").toLongLong();
    req.options.insert(QStringLiteral("View"), QStringLiteral("Supplier"));
    req.options.insert(QStringLiteral("LockGroup"), true);
    pickers::ShowOpened(sd::openRegisteredWindow(req));
}

void frmSummary::sendSms()
{
    sd::OpenRequest req = pickers::Request(QStringLiteral("frmSmsSender"));
    // Index 4 is the mobile number and index 5 the mail address, by the order of texts in
    // FillCustomerDetails.
    req.options.insert(QStringLiteral("txtmobileNUmbers"), lblDetails[4]->text());
    pickers::ShowOpened(sd::openRegisteredWindow(req));
}
