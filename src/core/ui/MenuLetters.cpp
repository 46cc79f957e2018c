#include "core/ui/MenuLetters.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace sdui {

namespace {

const char* const kCaption = "sdCaption";

// The caption's marked letter ("&Purchase Cash..." gives P), a null character when none; "&&" is
// an ampersand shown.
QChar markedLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return {};
}

// The caption as shown, with its letter marked at position `at` of the shown text (-1: none).
QString withLetterAt(const QString& shown, qsizetype at)
{
    QString out;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (i == at)
            out += u'&';
        out += shown[i] == u'&' ? QStringLiteral("&&") : QString(shown[i]);
    }
    return out;
}

QString shownText(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

}  // namespace

void GiveOwnLetters(QMenu* menu)
{
    QList<QAction*> entries;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || a->text().isEmpty())
            continue;
        if (!a->property(kCaption).isValid())
            a->setProperty(kCaption, a->text());
        entries << a;
    }
    QSet<QChar> used;
    QList<QAction*> lettered;
    for (QAction* a : entries) {
        const QString caption = a->property(kCaption).toString();
        const QChar letter = markedLetter(caption);
        if (!letter.isNull() && !used.contains(letter)) {
            used.insert(letter);
            a->setText(caption);
            lettered << a;
        }
    }
    // A long menu has more entries than letters. Those whose caption marked a letter taken above
    // choose first, then the entries of a kind of their own, and last the variants of a kind
    // above them ("Sales Cash..." under "Sales...": the same first word) and the entries a
    // shortcut runs anyway.
    auto firstWord = [](const QAction* a) { return shownText(a->property(kCaption).toString()).section(u' ', 0, 0).toLower(); };
    auto variant = [&](const QAction* a) {
        for (const QAction* above : entries) {
            if (above == a)
                return false;
            if (firstWord(above) == firstWord(a))
                return true;
        }
        return false;
    };
    QList<QAction*> rest;
    for (const int round : {0, 1, 2})
        for (QAction* a : entries) {
            if (lettered.contains(a) || rest.contains(a))
                continue;
            const bool marked = !markedLetter(a->property(kCaption).toString()).isNull();
            if ((round == 0 && marked) || (round == 1 && a->shortcut().isEmpty() && !variant(a)) || round == 2)
                rest << a;
        }
    for (QAction* a : rest) {
        const QString shown = shownText(a->property(kCaption).toString());
        qsizetype at = -1;
        for (const bool wordStart : {true, false}) {
            for (qsizetype i = 0; i < shown.size() && at < 0; ++i) {
                const bool starts = i == 0 || !shown[i - 1].isLetterOrNumber();
                if (shown[i].isLetterOrNumber() && starts == wordStart && !used.contains(shown[i].toUpper()))
                    at = i;
            }
            if (at >= 0)
                break;
        }
        if (at >= 0)
            used.insert(shown[at].toUpper());
        a->setText(withLetterAt(shown, at));
    }
}

void KeepOwnLetters(QMenu* menu)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { GiveOwnLetters(menu); });
    for (QAction* a : menu->actions())
        if (QMenu* sub = a->menu())
            KeepOwnLetters(sub);
}

}  // namespace sdui
