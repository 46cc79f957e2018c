#pragma once
// "Serial No...": the serial numbers of one line. In selection mode (sales, orders, returns) it
// lists the item's numbers and the user picks them, or adds one that has no stock (kept in
// brackets); in entry mode (purchases, receipts, opening stock) it collects typed numbers. The
// choice goes back through gcolSelectedSerialNos, which the calling box takes when it gets the
// focus back. One window at a time, not modal.
//
//   frmSerialNo& w = frmSerialNo::Open(lineBox, "Sales");
//   w.ShowSerialNo(itemId, storedNumbers, blnShowAll, false, 0);   // selection mode
//   frmSerialNo::Open(lineBox, "Purchase").ShowEntry(storedNumbers); // entry mode

#include "core/db/Db.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace pickers {
// An item's serial numbers for the selection list: intNoneSretPret 0 ordinary (in stock, or
// every number it ever had with blnShowAll), 1 a sales return (numbers that went out on a sale),
// 2 a purchase return (numbers bought and still in stock). By number.
QStringList SerialNumbersOf(sd::Db& db, qint64 ItemID, bool blnShowAll, int intNoneSretPret);
}  // namespace pickers

class frmSerialNo : public QWidget {
    Q_OBJECT
public:
    // The open window, or a new one that returns the focus to focusControl; the result starts empty.
    static frmSerialNo& Open(QWidget* focusControl, const QString& callerKind);
    static bool IsOpen();
    static void CloseIfOpen();
    // The numbers the window handed over (empty when none), taken once: the window is closed and
    // the hand-over emptied, so a second focus on the caller's box takes nothing.
    static QStringList TakeChosen();

    // Selection mode for one item, the stored numbers (each followed by the mark) chosen.
    void ShowSerialNo(qint64 ItemID, const QString& SelectedSerialNos, bool blnShowAll, bool blnLocal, int intNoneSretPret);
    // Entry mode with the stored numbers as entries.
    void ShowEntry(const QString& StoredSerialNos);
    // The first character typed in the caller's box starts the number.
    void startTyping(const QString& text);

    // Moves numbers between a list control, a stored text and a collection: WorkMode 0 makes
    // gcolSelectedSerialNos every entry of the list and returns them as stored text; 1 returns
    // the collection as stored text; 2 fills the list from the stored text and returns "".
    static QString FillCollection(QWidget* ListBox, QString LoadString, const QStringList& MyCollection, int WorkMode);

    QLineEdit* txtSerialNo = nullptr;
    QListWidget* lstSerialNo = nullptr;
    QComboBox* cboSerialNO = nullptr;
    QLabel* lblHint = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    explicit frmSerialNo(QWidget* parent = nullptr);
    void rebuildResult();
    void finish();
    bool textKey(QKeyEvent* k);
    bool listKey(QKeyEvent* k);
    bool entryKey(QKeyEvent* k);

    QLabel* lblCaption_ = nullptr;
    QPointer<QWidget> focusControl_;
    QStringList added_;  // numbers taken without stock, in brackets, in the order added
};
