#pragma once
// A caption and its box side by side in a grid, the caption's Alt letter leading to the box.

#include <QGridLayout>
#include <QLabel>

namespace stockui {

inline void captioned(QGridLayout* g, int r, int c, const QString& caption, QWidget* w)
{
    auto* l = new QLabel(caption);
    l->setBuddy(w);
    g->addWidget(l, r, c);
    g->addWidget(w, r, c + 1);
}

}  // namespace stockui
