#pragma once
// Moving between a window's saved vouchers without leaving the window: the list of recent
// vouchers (F3, shown and put away again by the same key), a choice from it, and stepping to the
// next or previous voucher. The window says where its vouchers come from and how one is loaded;
// the list is the window's own (in its search panel) or one floating over the window.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

class QListWidget;
class QWidget;

namespace sdui {

struct ListedVoucher {
    qint64 id = 0;  // 0: a new voucher ("<New>")
    QString text;
};

// An engine's list entries (each with an id and a text) as the list shows them.
template <class Entries>
QVector<ListedVoucher> listed(const Entries& entries)
{
    QVector<ListedVoucher> out;
    out.reserve(entries.size());
    for (const auto& e : entries)
        out.push_back({e.id, e.text});
    return out;
}

class BillListNavigator : public QObject {
    Q_OBJECT
public:
    // list: the window's own list, shown and put away with panel (the list itself when none);
    // without one the navigator makes a list floating at the window's right edge.
    BillListNavigator(QWidget* window, QListWidget* list = nullptr, QWidget* panel = nullptr);

    // The sources; a database error is told as a warning.
    std::function<QVector<ListedVoucher>(bool allComputers)> entries;
    std::function<std::optional<qint64>(bool up)> step;  // none: nothing that way
    std::function<void(qint64 id)> load;                 // a saved voucher (id) or a new one (0)
    // Asked before a chosen voucher replaces one with unsaved changes; false keeps it.
    std::function<bool()> mayReplace;

    // The window's ways.
    std::function<void()> beforeShow;  // runs before the list is read (the panel's own boxes)
    std::function<void()> place;       // where a floating list comes up
    std::function<void()> afterEnter;  // Enter put the list away
    QWidget* backTo = nullptr;         // takes the focus when F3 puts the list away
    bool browse = false;               // the entry the arrows reach is loaded at once
    bool escapeHides = true;           // Esc in the list puts it away
    QString noneHigher;                // said when stepping up finds no voucher

    QListWidget* lstBillNos = nullptr;
    QWidget* panel() const { return panel_; }

    // Shows the list, or puts it away when it is shown.
    void FillBillList(bool blnAllComputers);
    // Shows the next (up) or the previous voucher.
    void UpdownInvoices(bool BlnUP);
    // Loads the entry of the list at row.
    virtual void choose(int row);
    // Lists these entries in place of what is shown (a typed search).
    void list(const QVector<ListedVoucher>& shown);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void hidePanel();

    QPointer<QWidget> window_;
    QWidget* panel_ = nullptr;
    bool filling_ = false;
    int browsed_ = -1;  // the entry of the list shown last
};

}  // namespace sdui
