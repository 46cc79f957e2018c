#pragma once
// Tells open windows that master records changed, so that lists (pickers, combos) patch
// themselves at once. Emitted after the saving transaction has committed.

#include <QObject>

namespace sd {

class DataNotifier : public QObject {
    Q_OBJECT
public:
    static DataNotifier& instance();

signals:
    void itemSaved(qint64 itemId);
    void itemDeleted(qint64 itemId);
    void ledgerSaved(qint64 ledgerId);
    void ledgerDeleted(qint64 ledgerId);
    // Anything else whose lists windows keep (price lists, account groups, ...): the table name.
    void tableChanged(const QString& table);
};

}  // namespace sd
