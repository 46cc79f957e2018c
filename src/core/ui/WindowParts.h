#pragma once
// Building blocks of the core's windows.

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

namespace sdui {

template <typename W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& text, bool autoDefault = true)
{
    auto* b = named(new QPushButton(text, parent), name);
    b->setAutoDefault(autoDefault);
    return b;
}

inline QLineEdit* passwordBox(QWidget* parent, const char* name)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

// The buttons right-aligned in one row.
inline QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

}  // namespace sdui
