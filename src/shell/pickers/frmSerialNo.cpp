/*
 * Collects the serial numbers of one line and leaves them in gcolSelectedSerialNos for the caller.
 * Open reuses or creates the single window and empties that list; then ShowSerialNo loads an
 * item's numbers for selection, or ShowEntry sets up typing. eventFilter routes key presses to the
 * handler of the focused box, which on Enter gathers the result before finish closes the window
 * and returns the focus. TakeChosen then hands the numbers over and empties the shared list.
 */
#include "shell/pickers/frmSerialNo.h"

#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "platform/Messages.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace pickers {

// Grouping the stock history gives one row per serial number. Kind 1 applies no stock balance, so
// numbers that have left the stock can appear; blnShowAll counts only for kinds other than 1 and
// 2.
QStringList SerialNumbersOf(sd::Db& db, qint64 ItemID, bool blnShowAll, int intNoneSretPret)
{
    QString where = QStringLiteral(" WHERE ItemID = ?");
    QString having;
    if (intNoneSretPret == 1) {
        where += QStringLiteral(" AND VchType IN ('POS Billing','Sales','Quotation','Sales Cash','Sales Credit','Estimate',"
                                "'Sales Advanced')");
    } else if (intNoneSretPret == 2) {
        where += QStringLiteral(" AND VchType IN ('OpeningStock','Purchase','Local Purchase','Purchase Cash',"
                                "'Purchase Credit')");
        having = QStringLiteral(" HAVING SUM(QtyIN) - SUM(QtyOut) > 0");
    } else if (!blnShowAll) {
        // Incoming less outgoing must be positive: one in and one out give 0, and the number is
        // left out.
        having = QStringLiteral(" HAVING SUM(QtyIN) - SUM(QtyOut) > 0");
    }
    QStringList out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT SerialNo FROM tblStockHistorySerialNo") + where +
                                        QStringLiteral(" GROUP BY ItemID, SerialNo") + having +
                                        QStringLiteral(" ORDER BY SerialNo"),
                                    {ItemID}))
        out << r.text(QStringLiteral("SerialNo"));
    return out;
}

}  // namespace pickers

namespace {
// Follows each number in a stored text, the last one too: A1 and B2 are stored as "A1æB2æ".
const QChar kMark = QChar(0x00E6);
// Turns null by itself once the closed window is deleted, which tells Open to make a new one.
QPointer<frmSerialNo> current;
}  // namespace

frmSerialNo& frmSerialNo::Open(QWidget* focusControl, const QString& callerKind)
{
    if (!current)
        current = new frmSerialNo;
    current->focusControl_ = focusControl;
    current->cboSerialNO->setProperty("Tag", callerKind);
    // A reused window may still hold numbers of the previous line, so both lists are emptied
    // before new ones are taken.
    current->added_.clear();
    gcolSelectedSerialNos.clear();
    current->show();
    current->activateWindow();
    return *current;
}

bool frmSerialNo::IsOpen()
{
    // Deletion after close is deferred, so the pointer can still be set for a window already
    // closed; visibility decides.
    return current && current->isVisible();
}

void frmSerialNo::CloseIfOpen()
{
    if (current)
        current->close();
}

frmSerialNo::frmSerialNo(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmSerialNo"));
    setWindowTitle(QStringLiteral("Serial No..."));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(this);
    auto* caption = lblCaption_ = new QLabel(QStringLiteral("&Serial No:"), this);
    txtSerialNo = new QLineEdit(this);
    txtSerialNo->setObjectName(QStringLiteral("txtSerialNo"));
    caption->setBuddy(txtSerialNo);
    lstSerialNo = new QListWidget(this);
    lstSerialNo->setObjectName(QStringLiteral("lstSerialNo"));
    // A click or Space toggles one row without dropping the others, so no Ctrl key is needed.
    lstSerialNo->setSelectionMode(QAbstractItemView::MultiSelection);
    cboSerialNO = new QComboBox(this);
    cboSerialNO->setObjectName(QStringLiteral("cboSerialNO"));
    cboSerialNO->setEditable(true);
    cboSerialNO->setInsertPolicy(QComboBox::NoInsert);
    // A number of 51 characters is the longest the stock keeps apart.
    cboSerialNO->lineEdit()->setMaxLength(51);
    lblHint = new QLabel(QStringLiteral("Press [Enter] to Accept/ Return/ Select to Main Window."), this);
    lay->addWidget(caption);
    lay->addWidget(txtSerialNo);
    lay->addWidget(lstSerialNo, 1);
    lay->addWidget(cboSerialNO);
    lay->addWidget(lblHint);
    // Entry mode shows only the entry combo until a selection list is asked for.
    lstSerialNo->hide();
    txtSerialNo->hide();
    caption->hide();
    for (QWidget* w : {static_cast<QWidget*>(txtSerialNo), static_cast<QWidget*>(lstSerialNo),
                       static_cast<QWidget*>(cboSerialNO), static_cast<QWidget*>(cboSerialNO->lineEdit())})
        w->installEventFilter(this);
    resize(320, 360);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void frmSerialNo::ShowSerialNo(qint64 ItemID, const QString& SelectedSerialNos, bool blnShowAll, bool blnLocal,
                               int intNoneSretPret)
{
    Q_UNUSED(blnLocal);
    lstSerialNo->clear();
    for (const QString& n : pickers::SerialNumbersOf(sd::gcnCompany(), ItemID, blnShowAll, intNoneSretPret)) {
        auto* it = new QListWidgetItem(n, lstSerialNo);
        it->setData(Qt::UserRole, ItemID);
    }
    if (!SelectedSerialNos.trimmed().isEmpty()) {
        QStringList pieces = SelectedSerialNos.split(kMark);
        // The closing mark leaves an empty last piece: "A1æB2æ" splits into A1, B2 and "". A text
        // without that mark would lose its last number here.
        pieces.removeLast();
        // Matches exactly and selects the rows only; the key handlers later build the result from
        // the selection.
        for (const QString& p : pieces)
            for (int i = 0; i < lstSerialNo->count(); ++i)
                if (lstSerialNo->item(i)->text() == p)
                    lstSerialNo->item(i)->setSelected(true);
    }
    lstSerialNo->show();
    txtSerialNo->show();
    lblCaption_->show();
    cboSerialNO->hide();
    txtSerialNo->setFocus();
}

void frmSerialNo::ShowEntry(const QString& StoredSerialNos)
{
    FillCollection(cboSerialNO, StoredSerialNos, {}, 2);
    // Filling makes the first stored number current and shows it, so the text is blanked for a new
    // number. The index can still point at that entry, which entryKey allows for.
    cboSerialNO->setEditText(QString());
    cboSerialNO->setFocus();
}

void frmSerialNo::startTyping(const QString& text)
{
    // The cursor ends up behind the text, so the next keys continue the number. The box is visible
    // only after ShowSerialNo.
    txtSerialNo->setText(text);
    txtSerialNo->setFocus();
}

// With a control that is neither list nor combo, the count is 0 and no entry is read. Modes 0 and
// 1 append to LoadString, so text passed in stays in front of the result.
QString frmSerialNo::FillCollection(QWidget* ListBox, QString LoadString, const QStringList& MyCollection, int WorkMode)
{
    auto* list = qobject_cast<QListWidget*>(ListBox);
    auto* combo = qobject_cast<QComboBox*>(ListBox);
    auto count = [&] { return list ? list->count() : combo ? combo->count() : 0; };
    auto textAt = [&](int i) { return list ? list->item(i)->text() : combo->itemText(i); };
    switch (WorkMode) {
    case 0:
        gcolSelectedSerialNos.clear();
        for (int i = 0; i < count(); ++i) {
            gcolSelectedSerialNos << textAt(i);
            LoadString += textAt(i) + kMark;
        }
        return LoadString;
    case 1:
        for (const QString& n : MyCollection)
            LoadString += n + kMark;
        return LoadString;
    case 2: {
        if (list)
            list->clear();
        if (combo)
            combo->clear();
        QStringList pieces = LoadString.split(kMark);
        // Drops the empty piece after the last mark; an empty stored text consists of that piece
        // alone and gives no entries.
        pieces.removeLast();
        for (const QString& p : pieces) {
            if (list)
                list->addItem(p);
            if (combo)
                combo->addItem(p);
        }
        return {};
    }
    default: return LoadString;
    }
}

void frmSerialNo::rebuildResult()
{
    // Built anew each time, so a deselected number disappears. Added numbers come first, then the
    // selected rows in list order, not in the order of selection.
    gcolSelectedSerialNos = added_;
    for (int i = 0; i < lstSerialNo->count(); ++i)
        if (lstSerialNo->item(i)->isSelected())
            gcolSelectedSerialNos << lstSerialNo->item(i)->text();
}

void frmSerialNo::finish()
{
    QPointer<QWidget> back = focusControl_;
    close();
    if (back) {
        // The caller collects the result when it gets the focus, so gcolSelectedSerialNos must be
        // complete before finish is called.
        back->activateWindow();
        back->setFocus();
    }
}

bool frmSerialNo::textKey(QKeyEvent* k)
{
    // Runs before the key is judged, so selections changed with the mouse are included when
    // Ctrl+Enter, or Enter in an empty box, finishes at once.
    rebuildResult();
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (!enter)
        return false;
    if (k->modifiers() & Qt::ControlModifier) {
        finish();
        return true;
    }
    if (k->modifiers() & Qt::ShiftModifier)
        return false;
    const QString typed = txtSerialNo->text().trimmed();
    if (typed.isEmpty()) {
        finish();
        return true;
    }
    // Surrounding spaces are ignored in the comparison, but case is not.
    bool found = false;
    for (int i = 0; i < lstSerialNo->count(); ++i)
        if (lstSerialNo->item(i)->text().trimmed() == typed) {
            lstSerialNo->item(i)->setSelected(true);
            found = true;
        }
    if (found) {
        rebuildResult();
        // The window stays open with an empty box, so several numbers can be entered in a row.
        txtSerialNo->clear();
        return true;
    }
    if (sd::MsgBox(QStringLiteral("Stock for this serial number is not yet entered. Do you want to add this serial number "
                                  "anyway. It may affect your serial number wise stock position."),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes) {
        // X9 is kept as [X9]. Unlike a match in the list, this closes the window; any answer but
        // Yes just clears the box.
        added_ << u'[' + typed + u']';
        rebuildResult();
        txtSerialNo->clear();
        finish();
    } else {
        txtSerialNo->clear();
    }
    return true;
}

bool frmSerialNo::listKey(QKeyEvent* k)
{
    // A key handled here voids the earlier result, and Enter builds it anew from the selection.
    // Space and the arrows return false, so the list acts on them itself.
    gcolSelectedSerialNos.clear();
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return false;
    for (int i = 0; i < lstSerialNo->count(); ++i)
        if (lstSerialNo->item(i)->isSelected())
            gcolSelectedSerialNos << lstSerialNo->item(i)->text();
    finish();
    return true;
}

bool frmSerialNo::entryKey(QKeyEvent* k)
{
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enter) {
        const QString typed = cboSerialNO->currentText().trimmed();
        if (typed.isEmpty()) {
            // Called for its side effect of copying the entries into gcolSelectedSerialNos; the
            // returned text is not needed.
            FillCollection(cboSerialNO, QString(), {}, 0);
            finish();
            return true;
        }
        // The same number twice stays one entry.
        if (cboSerialNO->findText(typed, Qt::MatchFixedString) < 0) {
            // The search above ignores case, so "ab1" is not added after "AB1".
            cboSerialNO->addItem(typed);
            // The first entry added to an empty combo becomes current; the reset leaves none
            // chosen.
            cboSerialNO->setCurrentIndex(-1);
            cboSerialNO->setEditText(QString());
        }
        return true;
    }
    // The index can stay on an entry while the text differs, so both are compared. Delete removes
    // an entry only while its own text is shown; otherwise it edits the text.
    if (k->key() == Qt::Key_Delete && cboSerialNO->currentIndex() >= 0 &&
        cboSerialNO->currentText() == cboSerialNO->itemText(cboSerialNO->currentIndex())) {
        if (sd::AskYesNo(QStringLiteral("Are you sure to remove the selected item")))
            cboSerialNO->removeItem(cboSerialNO->currentIndex());
        return true;
    }
    return false;
}

bool frmSerialNo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Handled before the routing, so Esc leaves gcolSelectedSerialNos as the last key handler
        // left it.
        if (k->key() == Qt::Key_Escape) {
            finish();
            return true;
        }
        if (watched == txtSerialNo)
            return textKey(k);
        if (watched == lstSerialNo) {
            // The list takes no characters, only its moves, selections and Enter.
            if (!k->text().isEmpty() && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter &&
                k->key() != Qt::Key_Space)
                return true;
            return listKey(k);
        }
        if (watched == cboSerialNO || watched == cboSerialNO->lineEdit())
            return entryKey(k);
    }
    return QWidget::eventFilter(watched, event);
}

void frmSerialNo::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        finish();
        return;
    }
    QWidget::keyPressEvent(e);
}

QStringList frmSerialNo::TakeChosen()
{
    // With nothing gathered, the window stays open, so a caller that gets the focus early does not
    // close it.
    if (gcolSelectedSerialNos.isEmpty())
        return {};
    CloseIfOpen();
    const QStringList chosen = gcolSelectedSerialNos;
    gcolSelectedSerialNos.clear();
    return chosen;
}
