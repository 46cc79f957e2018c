// The scheme master's "Help SMS" chooser, its sample texts and the gateway tests.
#include "messaging/frmSMSScheme.h"

#include "core/db/Connections.h"
#include "core/messaging/Sms.h"
#include "core/messaging/SmsGateway.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "messaging/GatewayPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>

using sdui::named;

// Called once by the constructor. Makes the chooser and, nested in it, the frame for writing
// samples, fills the lists from the database and connects them. Both start hidden: OpenChooser
// shows the first, cmdAddSMSTemplateClick and EditSample the second.
void frmSMSScheme::buildChooser()
{
    frmSMSDetail = named(new QGroupBox(QStringLiteral("Help SMS"), this), "frmSMSDetail");
    auto* g = new QGridLayout(frmSMSDetail);
    lstScenarios = named(new QListWidget(frmSMSDetail), "lstScenarios");
    lstScenarios->addItems(SMSSendingScenario::All());
    // Rows count from 0, so this preselects the second scenario.
    lstScenarios->setCurrentRow(1);
    lstSMSSample = named(new QListWidget(frmSMSDetail), "lstSMSSample");
    lstSMSSample->setWordWrap(true);
    lblPreview = named(new QLabel(frmSMSDetail), "lblPreview");
    lblPreview->setWordWrap(true);
    lblPreview->setMinimumHeight(48);
    lblPreview->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    cboVoucherType = named(new QComboBox(frmSMSDetail), "cboVoucherType");
    cmdAddActiveSMS = sdui::button(frmSMSDetail, "cmdAddActiveSMS", QStringLiteral("Add to Active &SMS"));
    cmdAddSMSTemplate = sdui::button(frmSMSDetail, "cmdAddSMSTemplate", QStringLiteral("Add SMS Templat&es"));
    auto* lblScenarios = new QLabel(QStringLiteral("SMS Sendin&g Scenarios:"), frmSMSDetail);
    lblScenarios->setBuddy(lstScenarios);
    auto* lblSamples = new QLabel(QStringLiteral("Sample SMS &formats "), frmSMSDetail);
    lblSamples->setBuddy(lstSMSSample);
    auto* lblType = new QLabel(QStringLiteral("&Voucher Type:"), frmSMSDetail);
    lblType->setBuddy(cboVoucherType);
    g->addWidget(lblScenarios, 0, 0, 1, 2);
    g->addWidget(lstScenarios, 1, 0, 1, 2);
    g->addWidget(lblSamples, 2, 0, 1, 2);
    g->addWidget(lstSMSSample, 3, 0, 1, 2);
    g->addWidget(lblPreview, 4, 0, 1, 2);
    g->addWidget(lblType, 5, 0);
    g->addWidget(cboVoucherType, 5, 1);
    g->addLayout(sdui::buttonRow({cmdAddActiveSMS, cmdAddSMSTemplate}), 6, 0, 1, 2);

    // A child of the chooser, so hiding frmSMSDetail takes this frame out of sight with it.
    fraAddsms = named(new QGroupBox(QStringLiteral("New SMS Format"), frmSMSDetail), "fraAddsms");
    auto* f = new QGridLayout(fraAddsms);
    txtNewSMSformat = named(new QPlainTextEdit(fraAddsms), "txtNewSMSformat");
    txtNewSMSformat->setTabChangesFocus(true);
    txtNewSMSformat->setMaximumHeight(80);
    txtTemplateID = named(new QLineEdit(fraAddsms), "txtTemplateID");
    lstTags = named(new QListWidget(fraAddsms), "lstTags");
    lstTags->addItems(SMSTemplateTags::Reference());
    // The tags are there to be read. Without focus, a click on the list leaves the cursor in the
    // text being written.
    lstTags->setFocusPolicy(Qt::NoFocus);
    lstTags->setMaximumHeight(80);
    cmdSaveSMSformat = sdui::button(fraAddsms, "cmdSaveSMSformat", QStringLiteral("Save SMS fo&rmat"));
    f->addWidget(txtNewSMSformat, 0, 0, 1, 2);
    f->addWidget(new QLabel(QStringLiteral("TemplateID:"), fraAddsms), 1, 0);
    f->addWidget(txtTemplateID, 1, 1);
    f->addWidget(new QLabel(QStringLiteral("Available Tags:"), fraAddsms), 2, 0, 1, 2);
    f->addWidget(lstTags, 3, 0, 1, 2);
    f->addLayout(sdui::buttonRow({cmdSaveSMSformat}), 4, 0, 1, 2);
    g->addWidget(fraAddsms, 7, 0, 1, 2);
    fraAddsms->hide();
    frmSMSDetail->hide();

    // Carries id 0 and stands first, so index 0 means no particular voucher type; EditSample goes
    // back to it by that index.
    cboVoucherType->addItem(messaging::kNotApplicable, 0);
    try {
        // DISTINCT looks at id and name together: two ids sharing one name give two entries, each
        // with its own id. If the query fails, the entry above is still there and the window opens
        // after a warning.
        for (const sd::Row& r : sd::gcnCompany().rows(QStringLiteral("SELECT DISTINCT VchTypeID, VchType FROM tblVchType "
                                                                      "ORDER BY VchType")))
            cboVoucherType->addItem(r.text(QStringLiteral("VchType")), r.id(QStringLiteral("VchTypeID")));
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    cboVoucherType->setCurrentIndex(0);
    fillSamples();

    // The casts give the list one common type; the loop could not deduce it from two kinds of
    // widget.
    for (QWidget* w : {static_cast<QWidget*>(lstScenarios), static_cast<QWidget*>(lstSMSSample),
                       static_cast<QWidget*>(txtNewSMSformat)})
        w->installEventFilter(this);
    // The item is null when no sample is current, as after the list is emptied, and the preview is
    // then blank.
    connect(lstSMSSample, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* it) { lblPreview->setText(it ? it->text() : QString()); });
    connect(lstSMSSample, &QListWidget::itemDoubleClicked, this, &frmSMSScheme::EditSample);
    connect(cmdAddActiveSMS, &QPushButton::clicked, this, &frmSMSScheme::cmdAddActiveSMSClick);
    connect(cmdAddSMSTemplate, &QPushButton::clicked, this, &frmSMSScheme::cmdAddSMSTemplateClick);
    connect(cmdSaveSMSformat, &QPushButton::clicked, this, &frmSMSScheme::cmdSaveSMSformatClick);
    mdlControlManager::SetTabOrder({lstScenarios, lstSMSSample, cboVoucherType, cmdAddActiveSMS, cmdAddSMSTemplate,
                                    txtNewSMSformat, txtTemplateID, cmdSaveSMSformat});
}

// Rebuilds the list from the database, at the start and after each saved sample. clear() deletes
// the old items, so a pointer to one must not be kept across this call.
void frmSMSScheme::fillSamples()
{
    lstSMSSample->clear();
    lblPreview->clear();
    try {
        for (const messaging::SampleText& s : messaging::SampleTexts(sd::gcnCompany())) {
            // Naming the list as parent both appends the item and gives the list ownership. The id
            // stored on the item is how the other methods find the sample again.
            auto* it = new QListWidgetItem(s.text, lstSMSSample);
            it->setData(Qt::UserRole, s.id);
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

// Remembers which grid row is to be filled, then shows the chooser. The row is fixed now because
// the focus leaves the grid.
void frmSMSScheme::OpenChooser()
{
    const int row = GridCellEditor::EditingRow(msgActiveSMS);
    // The row under the cell editor wins, otherwise the current row. With neither, both are
    // negative and max gives row 0. This has to be read before the editor leaves its cell below.
    chooserRow_ = row >= 0 ? row : std::max(0, msgActiveSMS->currentRow());
    GridCellEditor::MoveEditor(msgActiveSMS, GridCellEditor::LeaveCell, editors_.forRow(chooserRow_));
    frmSMSDetail->show();
    lstScenarios->setFocus();
}

// Writes the chosen scenario, sample and voucher type into the remembered row, replacing what it
// held. Nothing goes to the database here; Save stores the grid.
void frmSMSScheme::cmdAddActiveSMSClick()
{
    QListWidgetItem* sample = lstSMSSample->currentItem();
    if (!sample) {
        sd::MsgBox(QStringLiteral("Please choose your message"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        lstSMSSample->setFocus();
        return;
    }
    QListWidgetItem* scenario = lstScenarios->currentItem();
    if (!scenario) {
        sd::MsgBox(QStringLiteral("Please choose your Scenarios"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        lstScenarios->setFocus();
        return;
    }
    // Put away only when both choices are there; after either message above, the chooser stays
    // open for the missing one.
    frmSMSDetail->hide();
    // The grid may have lost rows while the chooser was open, so the remembered row is limited to
    // the last one.
    const int row = std::min(chooserRow_, msgActiveSMS->rowCount() - 1);
    // An existing item gets new text, and one is made only for an empty cell, such as those of the
    // blank last row.
    auto set = [this, row](int col, const QString& text) {
        if (QTableWidgetItem* it = msgActiveSMS->item(row, col))
            it->setText(text);
        else
            msgActiveSMS->setItem(row, col, new QTableWidgetItem(text));
    };
    set(colSlNo, QString::number(row + 1));
    set(colScenario, scenario->text());
    set(colText, sample->text());
    // Has to follow the writing of the serial number, which makes this item on a blank row.
    // Without the number, scheme() would skip the row and the text would not be saved.
    msgActiveSMS->item(row, colSlNo)->setData(Qt::UserRole, SMSSendingScenario::Number(scenario->text()));
    try {
        // The list item holds just the text and the id, so the template id is read from the
        // database. If that fails, the user is warned and the rest of the row is still filled.
        if (const auto s = messaging::LoadSampleText(sd::gcnCompany(), sample->data(Qt::UserRole).toLongLong()))
            set(colTemplateID, s->approvalID);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    set(colVchType, cboVoucherType->currentText());
    set(colVchTypeID, QString::number(cboVoucherType->currentData().toLongLong()));
    // Set by hand, since no signal reports cells written by code.
    changed_ = true;
    // The next text goes on the row below, which the grid gets when the last one is filled.
    if (row == msgActiveSMS->rowCount() - 1)
        msgActiveSMS->setRowCount(row + 2);
    msgActiveSMS->setFocus();
    // The row below exists in either case. Filling row 0 of a one-row grid makes it 2 rows and
    // moves to row 1; refilling row 0 of 3 adds none and also moves to row 1.
    msgActiveSMS->setCurrentCell(row + 1, colScenario);
}

void frmSMSScheme::cmdAddSMSTemplateClick()
{
    fraAddsms->show();
    txtNewSMSformat->setFocus();
}

// Fetches a sample into the frame for rewriting. Ctrl+Enter may pass null when no sample is
// current; that is tested first, so no question appears.
void frmSMSScheme::EditSample(QListWidgetItem* item)
{
    if (!item || sd::MsgBox(QStringLiteral("Do you want to edit message template"), sd::MsgButtons::YesNo,
                            sd::MsgIcon::Question) != sd::MsgResult::Yes)
        return;
    try {
        // Read afresh by id, as the list does not hold the template id. A sample no longer found
        // ends the method with the frame unchanged.
        const auto s = messaging::LoadSampleText(sd::gcnCompany(), item->data(Qt::UserRole).toLongLong());
        if (!s)
            return;
        txtNewSMSformat->setPlainText(s->text);
        // From here until it is set back to 0, "Save SMS format" rewrites this sample instead of
        // adding one.
        editedSample_ = s->id;
        txtTemplateID->setText(s->approvalID);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    cboVoucherType->setCurrentIndex(0);
    fraAddsms->show();
    txtNewSMSformat->setFocus();
}

// Stores the text under editedSample_, where 0 adds a new sample. Rows already in the grid hold
// their own copy of a text, so rewriting a sample does not alter them.
void frmSMSScheme::cmdSaveSMSformatClick()
{
    const QString text = txtNewSMSformat->toPlainText();
    if (text.trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Enter Format"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        txtNewSMSformat->setFocus();
        return;
    }
    try {
        messaging::SaveSampleText(sd::gcnCompany(), editedSample_, text, txtTemplateID->text());
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        // Leaves the text and editedSample_ as they are, so a second try goes to the same sample.
        return;
    }
    // The sample just written is done with: the next "Save SMS format" adds a new one.
    editedSample_ = 0;
    txtNewSMSformat->clear();
    txtTemplateID->clear();
    // Reads the list again so that the saved text can be chosen at once.
    fillSamples();
    fraAddsms->hide();
    lstSMSSample->setFocus();
}

// Sends one message through the URL as it stands in the window, saved or not, so a gateway can be
// tried before the scheme is stored. Cancelling either question ends it with nothing sent.
void frmSMSScheme::cmdTestSMSClick()
{
    const auto message = sd::InputBox(QStringLiteral("Please enter Message to sent"), QStringLiteral("SMS Test"),
                                      QStringLiteral("Sample SMS Text"));
    if (!message)
        return;
    try {
        const messaging::GatewaySettings s = messaging::ReadGatewaySettings(sd::gcnCompany());
        const auto number = sd::InputBox(QStringLiteral("Please enter Message to sent"), QStringLiteral("SMS Test"), s.testNumber);
        if (!number)
            return;
        // Fills the words MESSAGE and MOBILENO, the same ones the sample URL carries. apiText
        // gives the real URL even when the box shows it masked.
        const QString url = messaging::FillUrl(apiText(), {{{QStringLiteral("MESSAGE")}, messaging::DecodeStoredEscapes(*message)},
                                                           {{QStringLiteral("MOBILENO")}, *number}});
        WebBrowser1->open(url, s.timeoutSeconds);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    // The outcome of open() is not known here, so the message speaks of an attempt and points to
    // the Web tab for the answer.
    sd::MsgBox(QStringLiteral("Attenmpted to send SMS. Click Web Tab to know status"), sd::MsgButtons::Ok,
               sd::MsgIcon::Exclamation);
}

// Opens the balance URL in the Web tab's page. An empty one is reported there as well as in a
// message, so the page does not go on showing an earlier answer.
void frmSMSScheme::Command1Click()
{
    if (balanceApiText().trimmed().isEmpty()) {
        WebBrowser1->showNote(messaging::kNoBalanceAddress);
        sd::MsgBox(messaging::kNoBalanceAddress, sd::MsgButtons::Ok, sd::MsgIcon::Information);
        txtBalanceAPI->setFocus();
        return;
    }
    try {
        // No values are handed over to fill in: a balance query has neither a message nor a
        // number.
        WebBrowser1->open(messaging::FillUrl(balanceApiText(), {}), messaging::ReadGatewaySettings(sd::gcnCompany()).timeoutSeconds);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}
