/*
 * Turns payment and tax modes into their texts and back, resets a bill for the next entry, and
 * builds the texts in which its card, coupon and log details are kept. The two name tables are
 * indexed by the Mop and TaxMode values, so their order must follow those enums.
 */
#include "sales/engine/SalesBill.h"

#include "core/Figures.h"

#include <cstdlib>

namespace sales {

QString mopText(int mop)
{
    static const char* names[] = {"Cash", "Credit", "Card", "Mixed"};
    return mop >= 0 && mop < 4 ? QString::fromLatin1(names[mop]) : QString();
}

QString taxModeText(int mode)
{
    static const char* names[] = {"<None>", "VAT", "CST", "TaxOnMRP", "CST C Form"};
    return mode >= 0 && mode < 5 ? QString::fromLatin1(names[mode]) : QString();
}

int taxModeOfText(const QString& t)
{
    const QString s = t.trimmed();
    // "KGST" is not in the name table, so it is matched before the loop.
    if (s == u"KGST")
        return TaxVAT;
    for (int i = 0; i < 5; ++i)
        if (s == taxModeText(i))
            return i;
    return -1;
}

bool PickList::select(qint64 id)
{
    // Ids may be negative, so 7 also finds an entry with -7; the first match wins.
    for (int i = 0; i < items.size(); ++i)
        if (std::llabs(items[i].id) == std::llabs(id)) {
            index = i;
            return true;
        }
    return false;
}

void SalesBill::clear()
{
    // Whatever must outlive the reset is copied out and put back; a new field that should survive
    // has to be added to both halves.
    ItemGrid grid = msg;
    grid.clearLines();
    const PickList agents = Agents, salesMen = SalesMen, priceLists = PriceLists, schemes = InvSchemes,
                   schemes2 = InvSchemes2;
    const bool loaded = ListsLoaded;
    *this = SalesBill();
    msg = grid;
    Agents = agents;
    SalesMen = salesMen;
    PriceLists = priceLists;
    InvSchemes = schemes;
    InvSchemes2 = schemes2;
    ListsLoaded = loaded;
}

QString SalesBill::CardDetailsForStorage() const
{
    // "12-34 567" is stored as "XXXX4567". CardDet[4] is not read.
    QString digits;
    for (QChar ch : CardDet[1])
        if (ch.isDigit())
            digits += ch;
    const QString masked = digits.isEmpty() ? QString() : QStringLiteral("XXXX") + digits.right(4);
    return CardDet[0] + u'|' + masked + u'|' + CardDet[2] + u'|' + CardDet[3] + u'|' + u'|';
}

QString SalesBill::CouponDenominationsText() const
{
    QStringList pairs;
    // Unused pairs keep their place: "500|2/100|1/|/|".
    for (int k = 0; k < 4; ++k)
        pairs << Denomination[k] + u'|' + CouponNos[k];
    return pairs.join(u'/');
}

QString SalesBill::LogSummary(const QString& dateFormat) const
{
    return QStringLiteral("VchNo : ") + VchNo + QStringLiteral(",Party : ") + Party + QStringLiteral(" , Date : ") +
           VchDate.toString(dateFormat) + QStringLiteral(" , BillAmt : ") + fig::amount(Balance);
}

}  // namespace sales
