#pragma once
// Building blocks of the core's windows.

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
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

// A caption whose letter (Alt) goes to its box.
inline QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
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

// The part of a window that scrolls where the screen is too small for it: it asks for all the
// room its content wants, so the window takes that size where it fits and scrolls only where
// it does not.
class ScrollPart : public QScrollArea {
public:
    explicit ScrollPart(QWidget* content, QWidget* parent) : QScrollArea(parent)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setWidget(content);
    }
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
    }
};

}  // namespace sdui
