/*
 * Shows one SMS scheme for entry and writes it back to the company database. LoadWindow fills the
 * boxes and the grid from a stored scheme or with the samples; scheme() gathers them again, and
 * Save checks and stores the result. Grid texts come from the chooser at the right, which a key in
 * the scenario column opens. While loading_ is set, the change handlers stay quiet, so changed_
 * stands for the user's own edits and decides whether closing asks first. When urlsHidden_ is set,
 * the gateway boxes show masked text and the real URLs live in storedApi_ and storedBalanceApi_.
 */
#include "messaging/frmSMSScheme.h"

#include "core/db/Connections.h"
#include "core/messaging/Sms.h"
#include "core/messaging/SmsGateway.h"
#include "core/ui/Controls.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/SavedNotice.h"
#include "core/ui/WindowParts.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "messaging/GatewayPage.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>

using messaging::SchemeRow;
using messaging::SmsScheme;
using sdui::named;

namespace {

// The key under which the rights to open, add and edit schemes are looked up; the permission
// checks below all pass it.
const QString kRightsKey = QStringLiteral("SmsScheme");

// The samples the gateway boxes start with; the user writes the gateway's own over them.
const QString kSampleApi = QStringLiteral("http://<SMS_Service_URL>/api/web2sms.php?\nworkingkey=XXXXXWKEYXXXX"
                                          "&sender=SENDERID\n&to=MOBILENO\n&message=MESSAGE");
const QString kSampleBalanceApi = QStringLiteral("http://<SMS_Service_URL>/api/credits.php?\nworkingkey=<WorkingKey>");

// The "&" in a label's text works as a shortcut into the box only because the box is set as the
// label's buddy. Without a buddy, Alt and the letter would lead nowhere.
QLabel* buddyLabel(const QString& text, QWidget* box, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(box);
    return l;
}

}  // namespace

// Builds the window empty, in an order that matters: the widgets first, then the chooser, then
// filters and signals, which need the widgets to exist. What it shows is decided later by
// LoadWindow.
frmSMSScheme::frmSMSScheme(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSMSScheme"));
    setWindowTitle(QStringLiteral("SMS Scheme"));
    auto* main = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    main->addLayout(left, 3);

    txtSMSSchemeName = named(new QLineEdit(this), "txtSMSSchemeName");
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(buddyLabel(QStringLiteral("SMS Scheme &Name:"), txtSMSSchemeName, this));
    nameRow->addWidget(txtSMSSchemeName, 1);
    left->addLayout(nameRow);

    // The grid starts with one blank row, and the code keeps a blank row at the end as the place
    // for the next text.
    msgActiveSMS = named(new QTableWidget(1, kColumns, this), "msgActiveSMS");
    msgActiveSMS->setHorizontalHeaderLabels({QStringLiteral("SlNo"), QStringLiteral("SMS Sending Scenarios"),
                                             QStringLiteral("Approved Templates"), QStringLiteral("TemplateID"), QString(),
                                             QString()});
    // The header items exist only after setHorizontalHeaderLabels has made them; asked for earlier
    // they would be null.
    for (int c : {colScenario, colText, colTemplateID})
        msgActiveSMS->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    msgActiveSMS->verticalHeader()->hide();
    // Qt's own cell editors stay shut. The cells are written by addGridRow and by the chooser.
    msgActiveSMS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgActiveSMS->setSelectionMode(QAbstractItemView::SingleSelection);
    // Hidden from the user, but not spare: scheme() reads the voucher type's id back from this
    // column, while the visible column beside it holds just the name.
    msgActiveSMS->setColumnHidden(colVchTypeID, true);
    msgActiveSMS->setColumnWidth(colSlNo, 40);
    msgActiveSMS->setColumnWidth(colScenario, 230);
    msgActiveSMS->setColumnWidth(colText, 300);
    msgActiveSMS->setColumnWidth(colTemplateID, 90);
    msgActiveSMS->horizontalHeader()->setStretchLastSection(true);
    msgActiveSMS->setToolTip(QStringLiteral("Type any key in a scenario cell to choose its SMS | Alt+Del - Remove"));
    left->addWidget(new QLabel(QStringLiteral("Active SMS:"), this));
    left->addWidget(msgActiveSMS, 2);

    tabs = named(new QTabWidget(this), "SSTab1");
    // The pages are made without a parent because addTab hands them to the tab widget, which then
    // owns and deletes them.
    auto* params = new QWidget;
    auto* pf = new QFormLayout(params);
    txtMobNo = named(new QLineEdit(params), "txtMobNo");
    txtProductName = named(new QLineEdit(params), "txtProductName");
    txtSenderCompany = named(new QLineEdit(params), "txtSenderCompany");
    pf->addRow(buddyLabel(QStringLiteral("&Mob No:"), txtMobNo, params), txtMobNo);
    pf->addRow(buddyLabel(QStringLiteral("Pr&oductName:"), txtProductName, params), txtProductName);
    pf->addRow(buddyLabel(QStringLiteral("Sender&Company:"), txtSenderCompany, params), txtSenderCompany);
    tabs->addTab(params, QStringLiteral("&Parameters"));

    auto* api = new QWidget;
    auto* af = new QVBoxLayout(api);
    txtSMSAPI = named(new QPlainTextEdit(api), "txtSMSAPI");
    cmdTestSMS = sdui::button(api, "cmdTestSMS", QStringLiteral("&Test SMS"));
    af->addWidget(buddyLabel(QStringLiteral("SMS &API :"), txtSMSAPI, api));
    af->addWidget(txtSMSAPI, 1);
    af->addLayout(sdui::buttonRow({cmdTestSMS}));
    tabs->addTab(api, QStringLiteral("AP&I Setting"));

    auto* balance = new QWidget;
    auto* bf = new QVBoxLayout(balance);
    txtBalanceAPI = named(new QPlainTextEdit(balance), "txtBalanceAPI");
    Command1 = sdui::button(balance, "Command1", QStringLiteral("Test Ba&lance"));
    bf->addWidget(buddyLabel(QStringLiteral("Balance &URL :"), txtBalanceAPI, balance));
    bf->addWidget(txtBalanceAPI, 1);
    bf->addLayout(sdui::buttonRow({Command1}));
    tabs->addTab(balance, QStringLiteral("&Balance API"));

    WebBrowser1 = new messaging::GatewayPage;
    tabs->addTab(WebBrowser1, QStringLiteral("&Web"));
    left->addWidget(tabs, 1);

    cmdDefaultScheme = sdui::button(this, "cmdDefaultScheme", QStringLiteral("Set as &Default for All customers"));
    cmdSave = sdui::button(this, "cmdSave", QStringLiteral("Save [F5]"));
    cmdcancel = sdui::button(this, "cmdcancel", QStringLiteral("Close"));
    left->addLayout(sdui::buttonRow({cmdDefaultScheme, cmdSave, cmdcancel}));

    // Creates frmSMSDetail and everything in it, so it has to run before the layout takes that box
    // on the next line.
    buildChooser();
    main->addWidget(frmSMSDetail, 2);

    // Tab leaves these boxes instead of writing a tab into a URL. The samples are set here before
    // textChanged is connected, so they do not count as a change.
    for (QPlainTextEdit* box : {txtSMSAPI, txtBalanceAPI}) {
        box->setTabChangesFocus(true);
        box->installEventFilter(this);
        box->setPlainText(box == txtSMSAPI ? kSampleApi : kSampleBalanceApi);
    }
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    txtSMSSchemeName->installEventFilter(this);

    // The grid's scenario column takes no typing: any key there opens the chooser.
    txtfloat = GridCellEditor::NewLineEditor(msgActiveSMS, "txtfloat");
    // Read-only, so no text can land in the cell; key presses still reach eventFilter, which turns
    // them into OpenChooser.
    txtfloat->setReadOnly(true);
    txtfloat->installEventFilter(this);
    GridCellEditor::Options gridKeys;
    // Rows are added by addGridRow and cmdAddActiveSMSClick, which know when the last one is
    // filled, so the grid keys are told not to add any.
    gridKeys.addRowAtEnd = false;
    gridKeys.plainArrowsMove = true;
    // The scenario column is the sole one with an editor, so it is the one from which keys open
    // the chooser.
    editors_.add({colScenario}, txtfloat);
    editors_.attach(msgActiveSMS, gridKeys);
    // Runs after rows were removed from the grid. loading_ keeps it out of clearGrid, whose
    // emptying would otherwise count as an edit by the user.
    connect(msgActiveSMS->model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        if (loading_)
            return;
        changed_ = true;
        // With the last row gone there would be no cell left from which to open the chooser.
        if (msgActiveSMS->rowCount() == 0)
            msgActiveSMS->setRowCount(1);
        // Closes the gap in the serial numbers: after the second of three texts is removed, 1 and
        // 3 become 1 and 2. The blank last row has no number and stays without one.
        for (int r = 0; r < msgActiveSMS->rowCount(); ++r)
            if (QTableWidgetItem* it = msgActiveSMS->item(r, colSlNo); it && !it->text().isEmpty())
                it->setText(QString::number(r + 1));
    });

    // textEdited fires for typing and not for setText, so filling these boxes in LoadWindow leaves
    // changed_ alone.
    for (QLineEdit* e : {txtSMSSchemeName, txtMobNo, txtProductName, txtSenderCompany})
        connect(e, &QLineEdit::textEdited, this, [this] { changed_ = true; });
    // QPlainTextEdit has no signal for typing alone; textChanged also fires for setPlainText,
    // hence the test of loading_.
    for (QPlainTextEdit* e : {txtSMSAPI, txtBalanceAPI})
        connect(e, &QPlainTextEdit::textChanged, this, [this] {
            if (!loading_)
                changed_ = true;
        });
    connect(cmdSave, &QPushButton::clicked, this, &frmSMSScheme::Save);
    connect(cmdcancel, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdDefaultScheme, &QPushButton::clicked, this, &frmSMSScheme::cmdDefaultSchemeClick);
    connect(cmdTestSMS, &QPushButton::clicked, this, &frmSMSScheme::cmdTestSMSClick);
    connect(Command1, &QPushButton::clicked, this, &frmSMSScheme::Command1Click);

    keys_.add(Qt::Key_F5, [this](sdui::WindowKey::Held) { Save(); });
    // Escape first puts the chooser away, then closes the window (asking before dropping changes).
    keys_.add(Qt::Key_Escape, [this](sdui::WindowKey::Held) {
        if (frmSMSDetail->isVisible()) {
            frmSMSDetail->hide();
            msgActiveSMS->setFocus();
            // Rows may have been removed since the chooser was opened, so the remembered row is
            // held within the grid: row 4 in a grid of 3 rows becomes row 2, the last.
            msgActiveSMS->setCurrentCell(std::min(chooserRow_, msgActiveSMS->rowCount() - 1), colScenario);
            return;
        }
        close();
    });
    keys_.add(Qt::Key_F2, [](sdui::WindowKey::Held) {
        sd::launcher::OpenOrSay({QStringLiteral("frmEditWindow"), QStringLiteral("Edit Window"), QString(), false, 0,
                                 {{QStringLiteral("DisplayEditData"), QStringLiteral("SmsScheme")}}});
    });
    mdlControlManager::SetTabOrder({txtSMSSchemeName, msgActiveSMS, tabs, txtMobNo, txtProductName, txtSenderCompany,
                                    cmdDefaultScheme, cmdSave, cmdcancel});
    resize(1150, 620);
}

frmSMSScheme::~frmSMSScheme()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// Brings the window to a known state for a new or a stored scheme. RefID counts only with
// blnEditMode. A scheme that cannot be read or is not found leaves the window as for a new one,
// and the result is still true.
bool frmSMSScheme::LoadWindow(qint64 RefID, bool blnEditMode)
{
    // Asked before anything is touched, so a refusal leaves the window's contents as they were.
    if (!mdlControlManager::CheckPermission(mdlRights::Open, kRightsKey))
        return false;
    loading_ = true;
    clearGrid();
    cmdDefaultScheme->hide();
    frmSMSDetail->hide();
    // Set again only once a scheme has really been loaded. Save relies on it to choose between
    // adding and rewriting, so a failed load must not leave it on.
    editMode_ = false;
    std::optional<SmsScheme> s;
    if (blnEditMode) {
        try {
            s = messaging::LoadScheme(sd::gcnCompany(), RefID);
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
    }
    if (s) {
        editMode_ = true;
        cmdDefaultScheme->show();
        txtSMSSchemeName->setText(s->name);
        // The id travels as text in the "Tag" property. scheme() turns it back into a number, and
        // the empty Tag of a new scheme gives 0.
        txtSMSSchemeName->setProperty("Tag", QString::number(s->id));
        for (const SchemeRow& r : s->rows)
            addGridRow(r);
        txtSenderCompany->setText(s->senderCompany);
        txtProductName->setText(s->productName);
        txtMobNo->setText(s->mobileNumber);
        showGatewayUrls(s->api, s->balanceApi);
    } else {
        txtSMSSchemeName->clear();
        txtSMSSchemeName->setProperty("Tag", QString());
        txtMobNo->clear();
        txtProductName->clear();
        txtSenderCompany->clear();
        // A new scheme starts from the samples, never from the last scheme's URLs and keys.
        urlsHidden_ = false;
        // These hold the last scheme's real URLs with their keys, and apiText would hand them out
        // if urlsHidden_ were still set.
        storedApi_.clear();
        storedBalanceApi_.clear();
        for (QPlainTextEdit* box : {txtSMSAPI, txtBalanceAPI}) {
            // The scheme shown before may have left the boxes locked by showGatewayUrls.
            box->setReadOnly(false);
            box->setPlainText(box == txtSMSAPI ? kSampleApi : kSampleBalanceApi);
        }
    }
    txtNewSMSformat->clear();
    txtTemplateID->clear();
    // A sample opened for editing under the last scheme is forgotten, so the next "Save SMS
    // format" adds a new one rather than rewriting that one.
    editedSample_ = 0;
    msgActiveSMS->setCurrentCell(0, colScenario);
    loading_ = false;
    // The boxes now show what was loaded, so from here on a change is one made by the user.
    changed_ = false;
    txtSMSSchemeName->setFocus();
    return true;
}

void frmSMSScheme::showGatewayUrls(const QString& api, const QString& balanceApi)
{
    // The URLs carry the gateway's key: shown whole only to a user who may edit the scheme.
    urlsHidden_ = !mdlControlManager::CheckPermission(mdlRights::Edit, kRightsKey, true);
    // Kept whole beside the display: with the keys masked, the boxes no longer hold a usable URL,
    // and saving or testing has to take it from here.
    storedApi_ = api;
    storedBalanceApi_ = balanceApi;
    txtSMSAPI->setPlainText(urlsHidden_ ? messaging::MaskSecrets(api) : api);
    txtBalanceAPI->setPlainText(urlsHidden_ ? messaging::MaskSecrets(balanceApi) : balanceApi);
    // Masked text must not be edited, since what is typed over it would be ignored by apiText and
    // balanceApiText.
    txtSMSAPI->setReadOnly(urlsHidden_);
    txtBalanceAPI->setReadOnly(urlsHidden_);
}

// The real gateway URL, whatever the box shows. scheme() and the SMS test go through here, so a
// masked key is neither stored nor sent.
QString frmSMSScheme::apiText() const
{
    return urlsHidden_ ? storedApi_ : txtSMSAPI->toPlainText();
}

QString frmSMSScheme::balanceApiText() const
{
    return urlsHidden_ ? storedBalanceApi_ : txtBalanceAPI->toPlainText();
}

// Empties the grid down to its one blank row without counting as an edit. addGridRow needs that
// row, as it fills the last one.
void frmSMSScheme::clearGrid()
{
    // The editor leaves its cell first, while the row it sits on still exists.
    GridCellEditor::MoveEditor(msgActiveSMS, GridCellEditor::LeaveCell, editors_.forRow(0));
    // LoadWindow calls this with loading_ already set. Putting back the old value, rather than
    // false, keeps the rest of that load from being taken for edits.
    const bool was = loading_;
    loading_ = true;
    msgActiveSMS->setRowCount(0);
    msgActiveSMS->setRowCount(1);
    loading_ = was;
}

// Fills the blank last row and puts a new blank one below it. On a cleared grid the first text
// goes to row 0 with number 1 and the grid grows to 2 rows; the second goes to row 1 and makes 3.
void frmSMSScheme::addGridRow(const SchemeRow& r)
{
    const int row = msgActiveSMS->rowCount() - 1;
    // In the order of the Column enum, since the index into this array is the grid column.
    const QString texts[kColumns] = {QString::number(row + 1), r.scenario, r.text, r.approvalID, r.vchTypeName,
                                     QString::number(r.vchTypeID)};
    for (int c = 0; c < kColumns; ++c)
        msgActiveSMS->setItem(row, c, new QTableWidgetItem(texts[c]));
    // The scenario's number rides on the serial number cell. It is what marks the row as filled:
    // scheme() passes over rows whose number is below 1.
    msgActiveSMS->item(row, colSlNo)->setData(Qt::UserRole, r.scenarioNumber);
    msgActiveSMS->setRowCount(row + 2);
}

// Gathers the window into one value for Save and changes nothing. An empty list of rows is
// possible; Save refuses it.
SmsScheme frmSMSScheme::scheme() const
{
    SmsScheme s;
    s.id = txtSMSSchemeName->property("Tag").toLongLong();
    s.name = txtSMSSchemeName->text();
    s.senderCompany = txtSenderCompany->text();
    s.productName = txtProductName->text();
    s.mobileNumber = txtMobNo->text();
    s.api = apiText();
    s.balanceApi = balanceApiText();
    // A cell that was not filled has no item at all, so it is read as empty text instead of
    // through a null pointer.
    auto cell = [this](int r, int c) {
        const QTableWidgetItem* it = msgActiveSMS->item(r, c);
        return it ? it->text() : QString();
    };
    for (int r = 0; r < msgActiveSMS->rowCount(); ++r) {
        const QTableWidgetItem* first = msgActiveSMS->item(r, colSlNo);
        SchemeRow row;
        // The blank last row has no item here and yields 0, which drops it from the scheme.
        row.scenarioNumber = first ? first->data(Qt::UserRole).toInt() : 0;
        if (row.scenarioNumber < 1)
            continue;
        row.scenario = cell(r, colScenario);
        row.text = cell(r, colText);
        row.approvalID = cell(r, colTemplateID);
        row.vchTypeName = cell(r, colVchType);
        // The voucher type id was stored as text; "0" is the chooser's entry for no particular
        // voucher type.
        row.vchTypeID = cell(r, colVchTypeID).toLongLong();
        s.rows << row;
    }
    return s;
}

// Checks, stores and then moves on: after an edit the window closes, after a new scheme it is
// emptied for the next. Any refusal or database error returns false and leaves the entries in
// place for another try.
bool frmSMSScheme::Save()
{
    // The cell editor is put away before the grid is read.
    GridCellEditor::MoveEditor(msgActiveSMS, GridCellEditor::LeaveCell, editors_.forRow(msgActiveSMS->currentRow()));
    if (!mdlControlManager::CheckPermission(editMode_ ? mdlRights::Edit : mdlRights::New, kRightsKey))
        return false;
    // Spaces alone do not make a name. The trimming serves this test; scheme() passes the name on
    // as typed.
    if (txtSMSSchemeName->text().trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Enter SMS Scheme Name"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        txtSMSSchemeName->setFocus();
        return false;
    }
    const SmsScheme s = scheme();
    if (s.rows.isEmpty()) {
        // A scheme is its texts: saved without one it would be stored as nothing (or, edited, removed).
        sd::MsgBox(QStringLiteral("Nothing was saved: the scheme has no active SMS. Choose at least one text: type any "
                                  "key in a cell of \"SMS Sending Scenarios\" under Active SMS."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        msgActiveSMS->setFocus();
        msgActiveSMS->setCurrentCell(0, colScenario);
        return false;
    }
    try {
        messaging::SaveScheme(sd::gcnCompany(), s, editMode_);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    sdui::TellSaved(QStringLiteral("SMS Scheme %1 with %2 active SMS").arg(s.name.trimmed()).arg(s.rows.size()));
    // Must come before close(): closeEvent would otherwise ask about dropping changes that have
    // just been stored.
    changed_ = false;
    if (editMode_)
        close();
    else
        LoadWindow(0, false);
    return true;
}

// Works on the stored scheme by its id, so it needs one that was loaded for editing. LoadWindow
// hides the button for a new scheme, and the test here holds even if the click arrives some other
// way.
void frmSMSScheme::cmdDefaultSchemeClick()
{
    if (!editMode_ || !mdlControlManager::CheckPermission(mdlRights::Edit, kRightsKey))
        return;
    // Any answer but Yes leaves the customers' schemes alone.
    if (sd::MsgBox(QStringLiteral("Do you want to change SMS schemes of all customers to this Scheme"), sd::MsgButtons::YesNo,
                   sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return;
    try {
        messaging::SetSchemeForAllCustomers(sd::gcnCompany(), txtSMSSchemeName->property("Tag").toLongLong(),
                                            txtSMSSchemeName->text());
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// Window keys such as F5 and Escape are tried first; what the table does not take goes on to Qt as
// usual.
void frmSMSScheme::keyPressEvent(QKeyEvent* e)
{
    if (!keys_.keyPress(e))
        QWidget::keyPressEvent(e);
}

// Reached from the Close button, Escape, the title bar and Save alike, so the question about
// unsaved changes is asked in one place. Ignoring the event keeps the window open.
void frmSMSScheme::closeEvent(QCloseEvent* e)
{
    if (!sdui::mayDrop(changed_, sdui::closeQuestion())) {
        e->ignore();
        return;
    }
    changed_ = false;
    QWidget::closeEvent(e);
}

// Catches keys before the watched widgets see them. Returning true swallows the key; whatever no
// branch takes goes on to the widget through the base class at the end.
bool frmSMSScheme::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtfloat && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // A key that writes something: "a" counts, Ctrl+C does not. Arrows carry no text and Enter
        // and Tab trim to nothing, so they stay free for moving in the grid. Space trims to
        // nothing too and is therefore named separately below.
        const bool typed = !k->text().trimmed().isEmpty() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (typed || k->key() == Qt::Key_Space || k->key() == Qt::Key_F4) {
            OpenChooser();
            return true;
        }
    } else if ((o == txtSMSAPI || o == txtBalanceAPI) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (mdlControlManager::ChangeFocus(k->key(), k->modifiers(), static_cast<QWidget*>(o)))
            return true;
    } else if (o == txtSMSSchemeName && e->type() == QEvent::FocusOut) {
        // No return here: the box must still get its FocusOut to finish losing the focus.
        mdlControlManager::FocusTo(txtSMSSchemeName, false, true);
    } else if (o == lstScenarios || o == lstSMSSample) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Ctrl+Enter is the keyboard's double click on a sample. It is tested before
            // ChangeFocus, which would otherwise see the Enter first.
            if (o == lstSMSSample && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                (k->modifiers() & Qt::ControlModifier)) {
                EditSample(lstSMSSample->currentItem());
                return true;
            }
            if (mdlControlManager::ChangeFocus(k->key(), k->modifiers(), static_cast<QWidget*>(o)))
                return true;
        }
    } else if (o == txtNewSMSformat && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (mdlControlManager::MultilineEnter(k->key(), k->modifiers(), txtNewSMSformat, 8))
            return true;
    }
    return QWidget::eventFilter(o, e);
}
