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

#include <map>
#include <set>
#include <optional>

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

// What a run over many vouchers reads once rather than per voucher: a voucher type's settings and
// the sales window's lists made for it. A re-post saves vouchers, never types, staff, agents or
// price lists, so neither changes while the run goes on. Without a run each voucher reads its own.
struct RunCache {
    std::map<QString, int> typeIds;  // a type name's id, for a user type a read of its own
    std::map<int, VchTypeClass> types;
    struct Lists {
        sales::PickList agents, salesMen, priceLists;
    };
    std::map<int, Lists> salesLists;
    // The type of each sale and purchase of the run, read for a stretch of the run at a time
    // rather than once a bill; a bill's type is not what a re-post changes.
    struct Head {
        bool found = false;
        QString type;
        int typeId = 0;
    };
    const QVector<VoucherRef>* run = nullptr;
    int at = 0;  // the voucher being re-posted
    std::map<std::pair<VoucherFamily, qint64>, Head> heads;
};

// The voucher's type from the run's stretch read (not found when the read did not find the bill);
// nullopt without a run, the caller then reads its own.
std::optional<RunCache::Head> headOf(sd::Db& db, RunCache* cache, VoucherFamily family, qint64 id)
{
    if (!cache || !cache->run)
        return std::nullopt;
    auto it = cache->heads.find({family, id});
    if (it == cache->heads.end()) {
        constexpr int kStretch = 400;
        QStringList marks;
        sd::Params ids;
        std::set<qint64> asked;
        for (int i = cache->at; i < cache->run->size() && ids.size() < kStretch; ++i) {
            const VoucherRef& v = (*cache->run)[i];
            if (v.family != family || cache->heads.count({family, v.id}) || !asked.insert(v.id).second)
                continue;
            marks << QStringLiteral("?");
            ids << v.id;
        }
        const QString sql = family == VoucherFamily::Sales
                                ? QStringLiteral("SELECT InvId, VchType, 0 AS TypeId FROM tblSales WHERE InvId IN (%1)")
                                : QStringLiteral("SELECT InvId, VchType, VchTypeID AS TypeId FROM tblPurchase WHERE InvId IN (%1)");
        // A read that failed (it may carry the voucher before's commit) leaves nothing known, so
        // the voucher tried again reads them again.
        const QVector<sd::Row> found = db.rows(sql.arg(marks.join(u',')), ids);
        for (const qint64 id : asked)
            cache->heads[{family, id}] = {};  // none unless the read found it
        for (const sd::Row& r : found)
            cache->heads[{family, r.id(QStringLiteral("InvId"))}] = {true, r.text(QStringLiteral("VchType")), r.integer(QStringLiteral("TypeId"))};
        it = cache->heads.find({family, id});
    }
    RunCache::Head h = it->second;
    cache->heads.erase(it);
    return h;
}

int typeIdOf(sd::Db& db, RunCache* cache, const QString& name)
{
    if (!cache)
        return VoucherTypeId(db, name);
    const auto it = cache->typeIds.find(name);
    return it != cache->typeIds.end() ? it->second : cache->typeIds.emplace(name, VoucherTypeId(db, name)).first->second;
}

VchTypeClass typeOf(sd::Db& db, RunCache* cache, int typeId)
{
    if (cache)
        if (const auto it = cache->types.find(typeId); it != cache->types.end())
            return it->second;
    VchTypeClass vch;
    vch.VchTypeID = typeId;
    mdlStock::FillVchTypeClass(db, typeId, vch);
    if (cache)
        cache->types.emplace(typeId, vch);
    return vch;
}

// The lists as SalesLists::Refresh makes them for the type; a copy per bill, since choosing a saved
// bill's entries may append to them.
void refreshLists(sd::Db& db, RunCache* cache, sales::SalesBill& bill, const VchTypeClass& vch)
{
    if (!cache) {
        sales::SalesLists::Refresh(db, bill, vch);
        return;
    }
    auto it = cache->salesLists.find(vch.VchTypeID);
    if (it == cache->salesLists.end()) {
        sales::SalesLists::Refresh(db, bill, vch);
        it = cache->salesLists.emplace(vch.VchTypeID, RunCache::Lists{bill.Agents, bill.SalesMen, bill.PriceLists}).first;
    }
    bill.Agents = it->second.agents;
    bill.SalesMen = it->second.salesMen;
    bill.PriceLists = it->second.priceLists;
    bill.ListsLoaded = true;
}

QString repostSale(sd::Db& db, qint64 id, const RepostOptions& o, QuietMessages& m, RunCache* cache)
{
    const std::optional<RunCache::Head> head = headOf(db, cache, VoucherFamily::Sales, id);
    const QString type =
        head ? head->type : db.scalar(QStringLiteral("SELECT VchType FROM tblSales WHERE InvId = ?"), {id}).toString();
    VchTypeClass vch = typeOf(db, cache, typeIdOf(db, cache, type));
    if (vch.VchType.isEmpty())
        vch.VchType = type;
    vch.blnEditMode = true;
    sales::SalesBill bill;
    refreshLists(db, cache, bill, vch);
    if (type.isEmpty() || !sales::SalesLines(db, bill, vch).LoadBill(id))
        return refused(m, QStringLiteral("not found"));
    sales::SalesLists::SelectSaved(db, bill);
    // A bill saved without a salesman keeps none: the save would hand it to the list's first one,
    // and its postings with it.
    if (bill.SalesManID == 0 && !bill.SalesMen.select(0)) {
        bill.SalesMen.items.push_back({0, QString()});
        bill.SalesMen.select(0);
    }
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

QString repostPurchase(sd::Db& db, qint64 id, const RepostOptions& o, QuietMessages& m, RunCache* cache)
{
    std::optional<RunCache::Head> h = headOf(db, cache, VoucherFamily::Purchase, id);
    if (!h) {
        if (const auto r = db.first(QStringLiteral("SELECT VchType, VchTypeID FROM tblPurchase WHERE InvId = ?"), {id}))
            h = RunCache::Head{true, r->text(QStringLiteral("VchType")), r->integer(QStringLiteral("VchTypeID"))};
    }
    if (!h || !h->found)
        return QStringLiteral("not found");
    VchTypeClass vch = typeOf(db, cache, h->typeId > 0 ? h->typeId : typeIdOf(db, cache, h->type));
    if (vch.VchType.isEmpty())
        vch.VchType = h->type;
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

QString repostNote(sd::Db& db, qint64 id, QuietMessages& m, RunCache* cache)
{
    const auto h = db.first(QStringLiteral("SELECT VchType, vchtypeid FROM tblNotes WHERE VchId = ? ORDER BY ID LIMIT 1"), {id});
    if (!h)
        return QStringLiteral("not found");
    const QString type = h->text(QStringLiteral("VchType"));
    VchTypeClass vch =
        typeOf(db, cache, h->integer(QStringLiteral("vchtypeid")) > 0 ? h->integer(QStringLiteral("vchtypeid")) : typeIdOf(db, cache, type));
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

QString repostStockJournal(sd::Db& db, qint64 id, QuietMessages& m, RunCache* cache)
{
    const int typeId = db.scalar(QStringLiteral("SELECT VchTypeID FROM tblStockJournal WHERE VchID = ?"), {id}).toInt();
    if (typeId <= 0)
        return QStringLiteral("not found");
    VchTypeClass vch = typeOf(db, cache, typeId);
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

namespace {

QString repostOne(sd::Db& db, const VoucherRef& v, const RepostOptions& options, RunCache* cache)
{
    QuietMessages quiet;
    QString why;
    try {
        // The save joins this unit: alone it is the voucher's own, in a caller's unit it is the caller's.
        sd::Transaction tx(db);
        switch (v.family) {
        case VoucherFamily::Sales: why = repostSale(db, v.id, options, quiet, cache); break;
        case VoucherFamily::Purchase: why = repostPurchase(db, v.id, options, quiet, cache); break;
        case VoucherFamily::Notes: why = repostNote(db, v.id, quiet, cache); break;
        case VoucherFamily::StockJournal: why = repostStockJournal(db, v.id, quiet, cache); break;
        }
        // In a run the commit goes with the next voucher's first read (RepostVouchers tells
        // whether it went in).
        if (why.isEmpty() && db.inTransaction() && cache)
            tx.commitLater();
        else if (why.isEmpty() && db.inTransaction())
            tx.commit();
        else if (why.isEmpty())
            why = refused(quiet, QStringLiteral("not saved"));
    } catch (const sd::DbError& e) {
        why = e.message();
    }
    if (why.isEmpty())
        return QString();
    // A voucher before whose commit is still held (this one sent nothing) goes in, or is told
    // failed, before this one's name is read.
    try {
        db.sendHeldCommit();
    } catch (const sd::DbError&) {
    }
    return nameOf(db, v) + QStringLiteral(": ") + why;
}

}  // namespace

QString RepostVoucher(sd::Db& db, const VoucherRef& v, const RepostOptions& options)
{
    return repostOne(db, v, options, nullptr);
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
    RunCache cache;
    cache.run = &vouchers;
    const int total = static_cast<int>(vouchers.size());
    // A voucher's commit goes with the next one's first read: should it not go in, the voucher
    // before is told as failed, and the one whose read carried it is posted again on its own.
    int held = -1;  // the voucher whose commit is held, if any
    auto heldFailed = [&]() {
        const QString why = db.takeHeldCommitFailure();
        if (held >= 0 && !why.isEmpty()) {
            --run.reposted;
            run.failed << nameOf(db, vouchers[held]) + QStringLiteral(": ") + why;
        }
        const bool failed = !why.isEmpty();
        held = -1;
        return failed;
    };
    struct SendAtEnd {
        sd::Db& db;
        ~SendAtEnd()
        {
            try {
                db.sendHeldCommit();
            } catch (const sd::DbError&) {
            }
        }
    } atEnd{db};
    for (int i = 0; i < total; ++i) {
        cache.at = i;
        if (progress && !progress(i, total)) {
            run.cancelled = true;
            break;
        }
        QString why = repostOne(db, vouchers[i], options, &cache);
        if (heldFailed())
            why = repostOne(db, vouchers[i], options, &cache);
        if (why.isEmpty()) {
            ++run.reposted;
            held = db.inTransaction() ? -1 : i;
        } else {
            run.failed << why;
        }
    }
    try {
        db.sendHeldCommit();
    } catch (const sd::DbError&) {
        // Told by the failure kept for it.
    }
    heldFailed();
    if (progress && !run.cancelled)
        progress(total, total);
    return run;
}

}  // namespace maintenance
