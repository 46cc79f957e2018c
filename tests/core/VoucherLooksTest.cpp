// The voucher windows' arrows and colours from the window kit: the arrows rest while a step loads,
// and a type's stored colours reach the window and its grid ("0" keeps the grid's own look).
#include "core/ui/StepButtons.h"
#include "core/ui/TypeColours.h"

#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The handler runs inside the click, so it can note the state of both buttons in the middle of a
// step. Each click must find the two at 0, not only the one pressed, and both must be enabled
// again once the handler has returned.
TEST(VoucherLooksTest, BothArrowsRestWhileAStepLoads)
{
    QWidget w;
    auto* up = new QToolButton(&w);
    auto* down = new QToolButton(&w);
    QStringList seen;
    sdui::wireStepButtons(up, down, [&](bool toUp) {
        seen << QStringLiteral("%1 up:%2 down:%3").arg(toUp ? "next" : "previous").arg(up->isEnabled()).arg(down->isEnabled());
    });
    up->click();
    down->click();
    EXPECT_EQ(seen, (QStringList{"next up:0 down:0", "previous up:0 down:0"}));
    EXPECT_TRUE(up->isEnabled() && down->isEnabled());
}

TEST(VoucherLooksTest, StoredColoursReachTheWindowAndItsGrid)
{
    struct Case {
        const char* stored;
        QColor colour;
    };
    // A stored number holds red in its lowest byte and blue in its third: 255 is pure red and
    // 16711680, which is 255 * 65536, is pure blue. 16777216 is one more than three bytes can
    // hold, so it gives an invalid colour, as do "0", the empty text, a negative number and a
    // colour's name.
    const Case cases[] = {{"255", QColor(255, 0, 0)}, {"16711680", QColor(0, 0, 255)}, {"#00ff00", QColor(0, 255, 0)},
                          {"0", QColor()},           {"", QColor()},                  {"-2147483633", QColor()},
                          {"red", QColor()},         {"16777216", QColor()}};
    for (const Case& c : cases)
        EXPECT_EQ(sdui::typeColour(QString::fromLatin1(c.stored)), c.colour) << c.stored;

    QWidget w;
    auto* grid = new QTableWidget(2, 2, &w);
    const QColor ownBase = grid->palette().color(QPalette::Base);
    sdui::applyTypeColours(&w, grid, QStringLiteral("255"), QStringLiteral("65280"), QStringLiteral("16711680"));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(grid->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(grid->palette().color(QPalette::Text), QColor(0, 0, 255));

    QWidget plain;
    auto* own = new QTableWidget(2, 2, &plain);
    // With "0" as the grid's ground the stored text colour is left out too, although 16711680 is a
    // valid blue.
    sdui::applyTypeColours(&plain, own, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("16711680"));
    EXPECT_EQ(own->palette().color(QPalette::Base), ownBase);
    EXPECT_NE(own->palette().color(QPalette::Text), QColor(0, 0, 255));
}

}  // namespace
