#include "maintenance/engine/Repost.h"

#include "books/VchTypeClass.h"
#include "books/engine/AccountsVoucher.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseAccounts.h"
#include "purchase/engine/PurchaseLoad.h"
#include "purchase/engine/PurchaseSave.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/SalesLists.h"
#include "sales/engine/SalesSave.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"
#include "voucher/AccountsSave.h"

namespace maintenance {

namespace {

// The messages a save gives while it re-posts: kept to name a failure, not shown one by one. A
// question takes its default answer, as a message without a window does.
class QuietMessages {
public:
    QuietMessages()
    {
        previous_ = sd::setMessageSink([this](const sd::Message& m) {
            if (!m.text.trimmed().isEmpty())
                texts.push_back(m.text.trimmed());
            if (m.defaultButton)
                return *m.defaultButton;
            switch (m.buttons) {
            case sd::MsgButtons::YesNo:
            case sd::MsgButtons::YesNoCancel: return sd::MsgResult::Yes;
            case sd::MsgButtons::AbortRetryIgnore: return sd::MsgResult::Abort;
            case sd::MsgButtons::RetryCancel: return sd::MsgResult::Retry;
            case sd::MsgButtons::Ok:
            case sd::MsgButtons::OkCancel: break;
            }
            return sd::MsgResult::Ok;
        });
    }
    ~QuietMessages() { sd::setMessageSink(previous_); }
    QStringList texts;

private:
    sd::MessageSink previous_;
};

QString refused(const QuietMessages& m, const QString& fallback)
{
    return m.texts.isEmpty() ? fallback : m.texts.join(QStringLiteral(" / "));
}

QString repostSale(sd::Db& db, qint64 id, const RepostOptions& o, QuietMessages& m)
{
    const QString type = db.scalar(QStringLiteral("SELECT VchType FROM tblSales WHERE InvId = ?"), {id}).toString();
    VchTypeClass vch;
    vch.VchTypeID = VoucherTypeId(db, type);
    mdlStock::FillVchTypeClass(db, vch.VchTypeID, vch);
    if (vch.VchType.isEmpty())
        vch.VchType = type;
    vch.blnEditMode = true;
    sales::SalesBill bill;
    sales::SalesLists::Refresh(db, bill, vch);
    if (type.isEmpty() || !sales::SalesLines(db, bill, vch).LoadBill(id))
        return refused(m, QStringLiteral("not found"));
    sales::SalesLists::SelectSaved(db, bill);
    if (o.rereadTax)
        sales::SalesLines(db, bill, vch).ChangeTaxPercentages();
    if (o.adjustSale)
        o.adjustSale(bill);
    sales::SalesSave save(db, bill, vch);
    save.mblnSupressBeginTrans = true;
    save.rightChecked = true;
    if (save.SaveupdateTrans() != sales::SalesSave::Result::Saved)
        return refused(m, QStringLiteral("not saved"));
    return QString();
}

QString repostPurchase(sd::Db& db, qint64 id, const RepostOptions& o, QuietMessages& m)
{
    const auto h = db.first(QStringLiteral("SELECT VchType, VchTypeID FROM tblPurchase WHERE InvId = ?"), {id});
    if (!h)
        return QStringLiteral("not found");
    VchTypeClass vch;
    vch.VchTypeID = h->integer(QStringLiteral("VchTypeID")) > 0 ? h->integer(QStringLiteral("VchTypeID"))
                                                                 : VoucherTypeId(db, h->text(QStringLiteral("VchType")));
    mdlStock::FillVchTypeClass(db, vch.VchTypeID, vch);
    if (vch.VchType.isEmpty())
        vch.VchType = h->text(QStringLiteral("VchType"));
    vch.blnEditMode = true;
    purchase::PurchaseVoucher v;
    if (!purchase::PurchaseLoad(db, v, vch).LoadVoucher(id))
        return refused(m, QStringLiteral("not found"));
    purchase::LoadAccounts(db, vch, v, id);
    if (o.adjustPurchase)
        o.adjustPurchase(v);
    purchase::PurchaseSave save(db, v, vch);
    save.bLNsUPRESSbEGINTRANS = true;
    save.rightChecked = true;
    if (save.cmdSave() != purchase::PurchaseSave::Result::Saved)
        return refused(m, QStringLiteral("not saved"));
    return QString();
}

QString repostNote(sd::Db& db, qint64 id, QuietMessages& m)
{
    const auto h = db.first(QStringLiteral("SELECT VchType, vchtypeid FROM tblNotes WHERE VchId = ? ORDER BY ID LIMIT 1"), {id});
    if (!h)
        return QStringLiteral("not found");
    const QString type = h->text(QStringLiteral("VchType"));
    VchTypeClass vch;
    vch.VchTypeID = h->integer(QStringLiteral("vchtypeid")) > 0 ? h->integer(QStringLiteral("vchtypeid")) : VoucherTypeId(db, type);
    mdlStock::FillVchTypeClass(db, vch.VchTypeID, vch);
    if (vch.VchType.isEmpty())
        vch.VchType = type;
    vch.blnEditMode = true;
    books::AccountsVoucher v;
    if (!books::AccountsEngine::Load(db, vch, QString(type).remove(u' '), id, v))
        return refused(m, QStringLiteral("not found"));
    books::AccountsSave save(db, v, vch);
    save.rightChecked = true;
    if (save.Save() != books::AccountsSave::Result::Saved)
        return refused(m, QStringLiteral("not saved"));
    return QString();
}

QString repostStockJournal(sd::Db& db, qint64 id, QuietMessages& m)
{
    const int typeId = db.scalar(QStringLiteral("SELECT VchTypeID FROM tblStockJournal WHERE VchID = ?"), {id}).toInt();
    if (typeId <= 0)
        return QStringLiteral("not found");
    VchTypeClass vch;
    vch.VchTypeID = typeId;
    mdlStock::FillVchTypeClass(db, typeId, vch);
    vch.blnEditMode = true;
    stock::StockJournalVoucher v(stock::modeOfType(typeId));
    stock::StockJournalLoad load(db, v, vch);
    if (!load.open(id))
        return refused(m, QStringLiteral("not found"));
    stock::StockJournalSave save(db, v, vch);
    save.rightChecked = true;
    if (save.cmdSave() != stock::StockJournalSave::Result::Saved)
        return refused(m, QStringLiteral("not saved"));
    return QString();
}

QString nameOf(sd::Db& db, const VoucherRef& v)
{
    if (!v.name.isEmpty())
        return v.name;
    std::optional<sd::Row> r;
    switch (v.family) {
    case VoucherFamily::Sales:
        r = db.first(QStringLiteral("SELECT VchType, InvNo AS Num FROM tblSales WHERE InvId = ?"), {v.id});
        break;
    case VoucherFamily::Purchase:
        r = db.first(QStringLiteral("SELECT VchType, InvNo AS Num FROM tblPurchase WHERE InvId = ?"), {v.id});
        break;
    case VoucherFamily::Notes:
        r = db.first(QStringLiteral("SELECT VchType, VchNo AS Num FROM tblNotes WHERE VchId = ? ORDER BY ID LIMIT 1"), {v.id});
        break;
    case VoucherFamily::StockJournal:
        r = db.first(QStringLiteral("SELECT VchType, VchNo AS Num FROM tblStockJournal WHERE VchID = ?"), {v.id});
        break;
    }
    if (!r)
        return QStringLiteral("voucher id ") + QString::number(v.id);
    return r->text(QStringLiteral("VchType")) + u' ' + r->text(QStringLiteral("Num"));
}

}  // namespace

int VoucherTypeId(sd::Db& db, const QString& vchType)
{
    if (const int id = VchKind::IdOfName(vchType); id > 0)
        return id;
    return db
        .scalar(QStringLiteral("SELECT VchTypeID FROM tblVchType WHERE VchType = ? OR REPLACE(VchType, ' ', '') = ?"),
                {vchType, QString(vchType).remove(u' ')})
        .toInt();
}

QString RepostVoucher(sd::Db& db, const VoucherRef& v, const RepostOptions& options)
{
    QuietMessages quiet;
    QString why;
    try {
        // The save joins this unit: alone it is the voucher's own, in a caller's unit it is the caller's.
        sd::Transaction tx(db);
        switch (v.family) {
        case VoucherFamily::Sales: why = repostSale(db, v.id, options, quiet); break;
        case VoucherFamily::Purchase: why = repostPurchase(db, v.id, options, quiet); break;
        case VoucherFamily::Notes: why = repostNote(db, v.id, quiet); break;
        case VoucherFamily::StockJournal: why = repostStockJournal(db, v.id, quiet); break;
        }
        if (why.isEmpty() && db.inTransaction())
            tx.commit();
        else if (why.isEmpty())
            why = refused(quiet, QStringLiteral("not saved"));
    } catch (const sd::DbError& e) {
        why = e.message();
    }
    return why.isEmpty() ? QString() : nameOf(db, v) + QStringLiteral(": ") + why;
}

void RepostOrThrow(sd::Db& db, const VoucherRef& v, const RepostOptions& options)
{
    const QString why = RepostVoucher(db, v, options);
    if (!why.isEmpty())
        throw sd::DbError(sd::DbError::Kind::Other, why);
}

RepostRun RepostVouchers(sd::Db& db, const QVector<VoucherRef>& vouchers, const RepostOptions& options,
                         const RepostProgress& progress)
{
    RepostRun run;
    const int total = static_cast<int>(vouchers.size());
    for (int i = 0; i < total; ++i) {
        if (progress && !progress(i, total)) {
            run.cancelled = true;
            break;
        }
        const QString why = RepostVoucher(db, vouchers[i], options);
        if (why.isEmpty())
            ++run.reposted;
        else
            run.failed << why;
    }
    if (progress && !run.cancelled)
        progress(total, total);
    return run;
}

}  // namespace maintenance
