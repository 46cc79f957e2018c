#pragma once
// What the repacking window's two files share.

#include "core/db/Connections.h"

#include <QKeyEvent>

namespace repack {

inline sd::Db& db()
{
    return sd::gcnCompany();
}

// A letter or digit typed without Ctrl or Alt.
inline bool letterOrDigit(const QKeyEvent* k)
{
    const QString typed = k->text();
    return typed.size() == 1 && typed.at(0).unicode() < 128 && typed.at(0).isLetterOrNumber() &&
           !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace repack
