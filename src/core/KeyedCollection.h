#pragma once
// A keyed collection whose keys match without regard to case, as the pickers hand their choice
// back through (gcolSelectedItem, gcolSelectedParty).

#include "core/Helpers.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace sd {

class KeyedCollection {
public:
    void set(const QString& key, const QVariant& value)
    {
        for (auto& e : entries_)
            if (e.first.compare(key, Qt::CaseInsensitive) == 0) {
                e.second = value;
                return;
            }
        entries_.append({key, value});
    }
    bool contains(const QString& key) const { return find(key) != nullptr; }
    QVariant value(const QString& key) const
    {
        const QVariant* v = find(key);
        return v ? *v : QVariant();
    }
    // A number as the one number-to-text helper writes it (QVariant would give 100000 as "1e+05").
    QString text(const QString& key) const
    {
        const QVariant v = value(key);
        return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float ? mdlMain::NumberText(v.toDouble())
                                                                                 : v.toString();
    }
    int count() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }
    void clear() { entries_.clear(); }
    QStringList keys() const
    {
        QStringList out;
        for (const auto& e : entries_)
            out << e.first;
        return out;
    }

private:
    const QVariant* find(const QString& key) const
    {
        for (const auto& e : entries_)
            if (e.first.compare(key, Qt::CaseInsensitive) == 0)
                return &e.second;
        return nullptr;
    }
    QList<QPair<QString, QVariant>> entries_;
};

}  // namespace sd

// The pickers' hand-back: created anew on every choice, cleared by the caller that reads it.
inline sd::KeyedCollection gcolSelectedItem;
inline sd::KeyedCollection gcolSelectedParty;
inline QStringList gcolSelectedSerialNos;
